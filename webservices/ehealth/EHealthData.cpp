#include "webservices/ehealth/EHealthData.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/log/Log.h"
#include "webservices/ehealth/EHealth.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

namespace vc::webservices {

namespace {
QString text(const QVariantMap& row, const char* name) { return row.value(QString::fromLatin1(name)).toString(); }
} // namespace

QList<QVariantMap> EHealthSelect(db::Database& database, const QString& sql, const QVariantMap& params)
{
    QList<QVariantMap> rows;
    db::Transaction t(database, db::TransactionParams::readOnly());
    t.start();
    db::Query q(database, t);
    q.setSql(sql);
    q.setParams(params);
    q.execute();
    while (q.next()) {
        QVariantMap row;
        for (int i = 0; i < q.fieldCount(); ++i)
            row.insert(q.field(i).name.toUpper(), q.value(i));
        rows.append(row);
    }
    q.close();
    t.commit();
    return rows;
}

bool EHealthExecute(db::Database& database, const QString& sql, const QVariantMap& params, QString& error)
{
    try {
        db::Transaction t(database);
        t.start();
        db::Query q(database, t);
        q.setSql(sql);
        q.setParams(params);
        q.execute();
        const bool found = q.rowsAffected() > 0;
        t.commit();
        if (!found) {
            error = QCoreApplication::translate("vc::webservices", "Запис не знайдено в базі даних.");
        }
        return found;
    } catch (const db::DbError& e) {
        error = e.text();
        WriteLog(QStringLiteral("EHealthExecute: ") + error);
        return false;
    }
}

void EHealthResolveSettlement(db::Database& database, const QVariant& regionId, const QVariant& districtId,
                              const QVariant& settlementId, TEHealthAddress& a)
{
    a.regionId.clear();
    a.districtId.clear();
    a.placeId.clear();
    a.found = false;
    if (!regionId.isValid() || !districtId.isValid() || !settlementId.isValid())
        return;
    const QList<QVariantMap> rows = EHealthSelect(
        database,
        QStringLiteral("select o.nazva oblast, r.nazva rayon, r.priznak rayon_type, n.nazva nas_punkt, n.dic_tip_nas_punkt_id tip "
                       "from dic_nas_punkt n "
                       "join dic_oblast o on o.dic_oblast_id = n.dic_oblast_id "
                       "join dic_rayon_ustan r on r.dic_oblast_id = n.dic_oblast_id and r.dic_rayon_ustan_id = n.dic_rayon_ustan_id "
                       "where n.dic_oblast_id = :o and n.dic_rayon_ustan_id = :r and n.dic_nas_punkt_id = :n"),
        {{QStringLiteral("o"), regionId}, {QStringLiteral("r"), districtId}, {QStringLiteral("n"), settlementId}});
    if (rows.isEmpty())
        return;
    a.found = true;
    const QVariantMap& row = rows.first();
    QString region = text(row, "OBLAST"), district = text(row, "RAYON"), settlement = text(row, "NAS_PUNKT");
    a.area = region;
    a.districtType = row.value(QStringLiteral("RAYON_TYPE")).toInt();
    const int typeCode = row.value(QStringLiteral("TIP")).toInt();
    EHealthNormalizeCity(region, district, settlement);
    a.placeName = settlement;
    EHealthGetRegionId(region, a.regionId);
    a.district.clear();
    a.settlement.clear();
    if (EHealthGetDistrictId(a.regionId, district, a.districtId)) {
        a.district = district;
        if (EHealthGetSettlementId(a.regionId, a.districtId, settlement, a.placeType, a.placeId, typeCode))
            a.settlement = settlement;
    } else {
        a.districtId.clear();
        const int local = regionId.toInt();
        if ((local == 26 || local == 27 || a.districtType == 1) &&
            EHealthGetSettlementId(region, QString(), settlement, a.placeType, a.placeId, typeCode))
            a.settlement = settlement;
    }
}

bool EHealthAddressJson(const TEHealthAddress& a, const QString& type, TOrderedJson& out)
{
    if (a.placeId.trimmed().isEmpty())
        return false;
    out = TOrderedJson::object();
    out.set(QStringLiteral("type"), type).set(QStringLiteral("country"), "UA").set(QStringLiteral("area"), a.area);
    if (!a.districtId.isEmpty())
        out.set(QStringLiteral("region"), a.district);
    out.set(QStringLiteral("settlement"), a.settlement)
        .set(QStringLiteral("settlement_type"), a.placeType)
        .set(QStringLiteral("settlement_id"), a.placeId);
    if (!a.street.isEmpty() && !a.streetTypeId.isEmpty())
        out.set(QStringLiteral("street_type"), a.streetTypeId);
    if (!a.street.isEmpty())
        out.set(QStringLiteral("street"), a.street);
    out.set(QStringLiteral("building"), a.building);
    if (!a.apartment.isEmpty())
        out.set(QStringLiteral("apartment"), a.apartment);
    if (!a.zip.isEmpty())
        out.set(QStringLiteral("zip"), a.zip);
    return true;
}

bool EHealthBuildingValid(const QString& building)
{
    static const QRegularExpression re(QStringLiteral(
        "^[1-9]([0-9]{1,3})?(([ \\-]{1})?[А-ЕЖ-ЩЮЯЬа-еж-щюяьҐЇЄґїє]{1})?((\\s)?(\\\\|/)(\\s)?[1-9]([0-9]{1,3})?(([ \\-]{1})?[А-ЕЖ-ЩЮЯЬа-еж-щюяьҐЇЄґїє]{1})?)?$"));
    return re.match(building).hasMatch();
}

int EHealthDivisionTypeIndex(const QVariant& subdivisionType)
{
    const int t = subdivisionType.toInt();
    if (t == 106)
        return 2;
    if (t == 103 || t == 104 || t == 105)
        return 1;
    return 0;
}

bool EHealthLoadDivision(db::Database& database, const TSubdivisionKey& key, TEHealthDivisionData& d)
{
    const QList<QVariantMap> rows = EHealthSelect(
        database,
        QStringLiteral("select p.*, u.povna_nazva povna_nazva_ustan, s.nazva street_type_name "
                       "from dic_podrazd p "
                       "join reg_ustan u on u.dic_oblast_id = p.dic_oblast_id and u.gruppa = p.gruppa "
                       "and u.territoriy = p.territoriy and u.nom_ustan = p.nom_ustan "
                       "left join dic_tip_street s on s.dic_tip_street_id = p.real_dic_tip_street_id "
                       "where p.dic_oblast_id = :o and p.gruppa = :g and p.territoriy = :t and p.nom_ustan = :u "
                       "and p.dic_podrazd_id = :p"),
        {{QStringLiteral("o"), key.region}, {QStringLiteral("g"), key.group}, {QStringLiteral("t"), key.territory},
         {QStringLiteral("u"), key.institution}, {QStringLiteral("p"), key.subdivision}});
    if (rows.isEmpty())
        return false;
    const QVariantMap& r = rows.first();
    d.key = key;
    d.name = text(r, "NAZVA");
    d.clinic = text(r, "POVNA_NAZVA_USTAN");
    d.typeIndex = EHealthDivisionTypeIndex(r.value(QStringLiteral("DIC_TIP_PODRAZD_ID")));
    d.email = text(r, "EMAIL");
    d.phone = text(r, "SEATPHONE").trimmed();
    d.eHealthId = text(r, "E_HEALTH_ID").trimmed();
    const QString pending = EHealthPendingId(QStringLiteral("division"), EHealthKeyText({key.region, key.group, key.territory, key.institution, key.subdivision}));
    if (!pending.isEmpty())
        d.eHealthId = pending;
    if (r.value(QStringLiteral("LATITUDE")).isValid()) {
        d.latitude = r.value(QStringLiteral("LATITUDE")).toString().toDouble();
        d.longitude = r.value(QStringLiteral("LONGITUDE")).toString().toDouble();
    }
    EHealthResolveSettlement(database, r.value(QStringLiteral("REAL_DIC_OBLAST_NAS_ID")), r.value(QStringLiteral("REAL_DIC_RAYON_USTAN_ID")),
                             r.value(QStringLiteral("REAL_DIC_NAS_PUNKT_ID")), d.address);
    d.address.zip = text(r, "REAL_ZIP_CODE");
    d.address.street = text(r, "REAL_STREET_NAME");
    d.address.building = text(r, "REAL_BUILDING");
    d.address.apartment = text(r, "REAL_APARTMENT");
    d.address.streetTypeName = d.address.found ? text(r, "STREET_TYPE_NAME") : QString();
    return true;
}

bool EHealthBuildDivision(const TEHealthDivisionData& d, TOrderedJson& division)
{
    static const char* types[] = {"CLINIC", "AMBULANT_CLINIC", "FAP"};
    TOrderedJson address;
    if (!EHealthAddressJson(d.address, QStringLiteral("RESIDENCE"), address) || d.phoneTypeId.isEmpty() || d.typeIndex < 0 ||
        d.typeIndex > 2)
        return false;
    division = TOrderedJson::object();
    division.set(QStringLiteral("name"), d.name);
    division.set(QStringLiteral("addresses"), TOrderedJson::array().append(address));
    TOrderedJson phone = TOrderedJson::object();
    phone.set(QStringLiteral("type"), d.phoneTypeId).set(QStringLiteral("number"), EHealthNormalizePhone(d.phone));
    division.set(QStringLiteral("phones"), TOrderedJson::array().append(phone));
    division.set(QStringLiteral("email"), d.email);
    division.set(QStringLiteral("type"), types[d.typeIndex]);
    if (d.latitude) {
        TOrderedJson location = TOrderedJson::object();
        location.set(QStringLiteral("latitude"), TOrderedJson::number(*d.latitude))
            .set(QStringLiteral("longitude"), TOrderedJson::number(d.longitude.value_or(0)));
        division.set(QStringLiteral("location"), location);
    }
    return true;
}

namespace {
QHash<QString, QString>& pendingIds()
{
    static QHash<QString, QString> ids;
    return ids;
}
} // namespace

QString EHealthKeyText(const QList<int>& parts)
{
    QStringList s;
    for (int p : parts)
        s << QString::number(p);
    return s.join(QLatin1Char('.'));
}

QString EHealthPendingId(const QString& kind, const QString& key) { return pendingIds().value(kind + QLatin1Char(':') + key); }

void EHealthSetPendingId(const QString& kind, const QString& key, const QString& id)
{
    if (id.isEmpty())
        pendingIds().remove(kind + QLatin1Char(':') + key);
    else
        pendingIds().insert(kind + QLatin1Char(':') + key, id);
}

bool EHealthWithToken(const TInstitutionKey& institution, const std::function<bool(const QString&, int&)>& call, bool* noToken)
{
    if (noToken)
        *noToken = false;
    QString token = EHealthAcquireToken(institution);
    if (token.isEmpty()) {
        if (noToken)
            *noToken = true;
        return false;
    }
    int status = 0;
    if (call(token, status))
        return true;
    if (status != 401)
        return false;
    // the register no longer takes the token: a new one by the refresh token, then once more
    if (!TEHealthAuthTokens::GetInstance().Refresh(institution, token)) {
        TEHealthAuthTokens::GetInstance().Remove(institution);
        return false;
    }
    return call(token, status);
}

TEHealthSendResult EHealthSendDivisionData(db::Database& database, TEHealthDivisionData& d)
{
    TEHealthSendResult result;
    TOrderedJson division;
    if (!EHealthBuildDivision(d, division)) {
        result.message = QCoreApplication::translate("vc::webservices", "Під час генерації даних виникли помилки");
        return result;
    }
    QString error, id;
    bool noToken = false;
    const bool ok = EHealthWithToken(
        d.key.institutionKey(),
        [&](const QString& token, int& status) {
            id = d.eHealthId.trimmed();
            error.clear();
            return EHealthSendDivision(division, token, error, id, &status);
        },
        &noToken);
    if (noToken) {
        result.message = QCoreApplication::translate("vc::webservices", "Помилка авторизації в системі eHealth");
        return result;
    }
    if (!ok) {
        result.message = QCoreApplication::translate("vc::webservices", "Під час відправки даних виникли помилки:\r\n") + EHealthErrorForUser(error);
        return result;
    }
    result.sent = true;
    result.id = id;
    d.eHealthId = id;
    const QString keyText = EHealthKeyText({d.key.region, d.key.group, d.key.territory, d.key.institution, d.key.subdivision});
    QString dbError;
    result.stored = EHealthExecute(
        database,
        QStringLiteral("update dic_podrazd set e_health = 1, e_health_id = :id where dic_oblast_id = :o and gruppa = :g "
                       "and territoriy = :t and nom_ustan = :u and dic_podrazd_id = :p"),
        {{QStringLiteral("id"), id}, {QStringLiteral("o"), d.key.region}, {QStringLiteral("g"), d.key.group},
         {QStringLiteral("t"), d.key.territory}, {QStringLiteral("u"), d.key.institution}, {QStringLiteral("p"), d.key.subdivision}},
        dbError);
    if (result.stored) {
        EHealthSetPendingId(QStringLiteral("division"), keyText, QString());
        result.message = QCoreApplication::translate("vc::webservices", "Дані відправлені успішно");
    } else {
        EHealthSetPendingId(QStringLiteral("division"), keyText, id);
        WriteLog(QStringLiteral("EHealthSendDivisionData: the division id ") + id + QStringLiteral(" not stored: ") + dbError);
        result.message = QCoreApplication::translate("vc::webservices",
                                                     "Підрозділ прийнято системою eHealth (ідентифікатор %1), але зберегти ідентифікатор у базі даних "
                                                     "не вдалося (причина записана в журнал програми).\r\n"
                                                     "Програма пам'ятає його до кінця роботи: повторна відправка оновить цей самий підрозділ.")
                             .arg(id);
    }
    return result;
}

} // namespace vc::webservices
