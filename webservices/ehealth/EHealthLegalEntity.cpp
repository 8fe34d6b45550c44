#include "webservices/ehealth/EHealthLegalEntity.h"

#include "core/db/DbError.h"
#include "core/log/Log.h"
#include "webservices/ehealth/EHealth.h"
#include "webservices/ehealth/EHealthConfig.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace vc::webservices {

namespace {
QString val(const QVariantMap& row, const char* name) { return row.value(QString::fromLatin1(name)).toString().trimmed(); }
QString isoDay(const QVariant& v) { return v.toDate().isValid() ? v.toDate().toString(QStringLiteral("yyyy-MM-dd")) : QString(); }

// An address of the institution's row, its columns named with `prefix` ("" the registration,
// "REAL_" the actual address) but the street's; the settlement resolved when asked.
void readAddress(db::Database& database, const QVariantMap& r, const char* prefix, const char* streetColumn, bool resolve,
                 TEHealthAddress& a)
{
    const auto column = [&](const char* name) { return QLatin1String(prefix) + QLatin1String(name); };
    const auto text = [&](const char* name) { return r.value(column(name)).toString().trimmed(); };
    if (resolve)
        EHealthResolveSettlement(database, r.value(column("DIC_OBLAST_NAS_ID")), r.value(column("DIC_RAYON_USTAN_ID")),
                                 r.value(column("DIC_NAS_PUNKT_ID")), a);
    a.zip = text("ZIP_CODE");
    a.street = r.value(QString::fromLatin1(streetColumn)).toString();
    a.building = text("BUILDING");
    a.apartment = text("APARTMENT");
    a.streetTypeName = text("STREET_TYPE_NAME");
}
} // namespace

QString EHealthConsentText()
{
    return QCoreApplication::translate(
        "vc::webservices",
        "Відповідно до Закону України “Про захист персональних даних” надаю згоду на обробку персональних даних, "
        "зазначених у цій заяві, з метою ведення реєстрів електронної системи охорони здоров'я в період її дослідної "
        "експлуатації обраним оператором і адміністратором системи, а також на доступ до них уповноважених третіх осіб "
        "у межах, необхідних для ведення цих реєстрів. Підтверджую, що надані дані є достовірними, повними та наданими "
        "добровільно. Розумію, що подання недостовірних або неповних даних може бути підставою для відмови в реєстрації "
        "закладу в електронній системі охорони здоров'я. Зобов'язуюсь дотримуватися регламенту роботи електронної системи "
        "охорони здоров'я та своєчасно повідомляти про зміну наданих даних.");
}

QString EHealthHeadPosition(int k4prof)
{
    switch (k4prof) {
    case 1: return QStringLiteral("P3");
    case 2: return QStringLiteral("P1");
    case 3: return QStringLiteral("P2");
    case 20: return QStringLiteral("P4");
    case 40: return QStringLiteral("P5");
    case 42:
    case 43: return QStringLiteral("P19");
    default: return QString();
    }
}

bool EHealthLoadLegalEntity(db::Database& database, const TInstitutionKey& key, TEHealthLegalEntityData& d)
{
    const QVariantMap k{{QStringLiteral("o"), key.Region}, {QStringLiteral("g"), key.Group}, {QStringLiteral("t"), key.Territory},
                        {QStringLiteral("u"), key.Institution}};
    const QString of = QStringLiteral(" where dic_oblast_id = :o and gruppa = :g and territoriy = :t and nom_ustan = :u");
    const QList<QVariantMap> rows = EHealthSelect(
        database,
        QStringLiteral("select u.*, s.nazva street_type_name, rs.nazva real_street_type_name from reg_ustan u "
                       "left join dic_tip_street s on s.dic_tip_street_id = u.dic_tip_street_id "
                       "left join dic_tip_street rs on rs.dic_tip_street_id = u.real_dic_tip_street_id "
                       "where u.dic_oblast_id = :o and u.gruppa = :g and u.territoriy = :t and u.nom_ustan = :u"),
        k);
    if (rows.isEmpty())
        return false;
    const QVariantMap& r = rows.first();
    d.key = key;
    d.fullName = val(r, "POVNA_NAZVA");
    d.shortName = val(r, "NAZVA");
    d.publicName = val(r, "PUBLIC_NAME");
    d.edrpou = val(r, "KOD_EDRPOU").left(8);
    d.email = val(r, "E_MAIL");
    d.phone = val(r, "TEL_SEKR");
    d.entityTypeId = r.value(QStringLiteral("DIC_TIP_USTAN_ID")).toInt() == 9 ? QStringLiteral("PHARMACY") : QStringLiteral("MSP");
    d.ownerPropertyTypeId = val(r, "OWNERSHIP_PATTERNS") == QStringLiteral("Приватна") ? QStringLiteral("PRIVATE") : QStringLiteral("STATE");
    d.legalFormId = val(r, "LEGAL_FORM");
    static const QRegularExpression kved(QStringLiteral("\\d{2}\\.\\d+"));
    auto it = kved.globalMatch(val(r, "KVEDS"));
    if (it.hasNext())
        d.kved1 = it.next().captured();
    if (it.hasNext())
        d.kved2 = it.next().captured();
    d.addressEquals = r.value(QStringLiteral("ADDRESS_EQUALS")).isValid() ? r.value(QStringLiteral("ADDRESS_EQUALS")).toInt() : 1;
    readAddress(database, r, "", "ADRES", true, d.registration);
    // the actual address's settlement is looked up only once the registration's is found
    readAddress(database, r, "REAL_", "REAL_STREET_NAME", d.registration.found, d.actual);

    // the head
    TEHealthHead& h = d.head;
    const QString tel = val(r, "TEL_GL_VRACH");
    if (!tel.isEmpty() && tel != QLatin1String("-"))
        h.phone1 = tel;
    h.email = val(r, "MAIL_GL_VRACH");
    if (r.value(QStringLiteral("NACH_REG_SHTAT_ID")).isValid()) {
        const QList<QVariantMap> heads = EHealthSelect(
            database,
            QStringLiteral("select first 1 p.prizvische, p.imya, p.pobatkovi, p.email, p.ident_kod, p.narodg_date, p.pasport_ser, p.pasport_nom, "
                           "p.tel_mob, p.tel_rab1, p.tel_rab2, p.sex, s.k4_prof from reg_kadr_rabota r "
                           "join reg_kadr_pd p on p.dic_oblast_id = r.dic_oblast_id and p.gruppa = r.gruppa and p.territoriy = r.territoriy "
                           "and p.nom_ustan = r.nom_ustan and p.reg_kadr_pd_id = r.reg_kadr_pd_id "
                           "left join reg_shtat s on s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa "
                           "and s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id "
                           "where r.org_dic_oblast_id = :o and r.org_gruppa = :g and r.org_territoriy = :t and r.org_nom_ustan = :u "
                           "and r.reg_shtat_id = :s and coalesce(r.stan_zapisi, '') <> '2' and r.dic_tip_sumis_id in (0, 1) "
                           "order by r.stan_zapisi, r.dic_tip_sumis_id, r.priyiom_date_on desc"),
            {{QStringLiteral("o"), r.value(QStringLiteral("NACH_DIC_OBLAST_ID"))}, {QStringLiteral("g"), r.value(QStringLiteral("NACH_GRUPPA"))},
             {QStringLiteral("t"), r.value(QStringLiteral("NACH_TERRITORIY"))}, {QStringLiteral("u"), r.value(QStringLiteral("NACH_NOM_USTAN"))},
             {QStringLiteral("s"), r.value(QStringLiteral("NACH_REG_SHTAT_ID"))}});
        if (!heads.isEmpty() && !val(heads.first(), "PRIZVISCHE").isEmpty()) {
            const QVariantMap& p = heads.first();
            h.lastName = val(p, "PRIZVISCHE");
            h.firstName = val(p, "IMYA");
            h.secondName = val(p, "POBATKOVI");
            if (h.email.isEmpty())
                h.email = val(p, "EMAIL");
            h.birthDate = p.value(QStringLiteral("NARODG_DATE")).toDate();
            if (p.value(QStringLiteral("SEX")).isValid())
                h.genderId = val(p, "SEX") == QStringLiteral("жіноча") ? QStringLiteral("FEMALE") : QStringLiteral("MALE");
            if (p.value(QStringLiteral("PASPORT_NOM")).isValid()) {
                h.passport = val(p, "PASPORT_SER") + val(p, "PASPORT_NOM");
                if (h.passport == QLatin1String("0"))
                    h.passport.clear();
            }
            h.taxNumber = val(p, "IDENT_KOD");
            if (h.taxNumber == QLatin1String("0"))
                h.taxNumber = h.passport;
            const QString mob = val(p, "TEL_MOB"), work = val(p, "TEL_RAB1").isEmpty() ? val(p, "TEL_RAB2") : val(p, "TEL_RAB1");
            if (!h.phone1.isEmpty()) {
                if (p.value(QStringLiteral("TEL_MOB")).isValid())
                    h.phone2 = mob;
            } else if (!p.value(QStringLiteral("TEL_MOB")).isValid()) {
                h.phone1 = work;
            } else {
                h.phone1 = mob;
                h.phone1Type = QStringLiteral("MOBILE");
                h.phone2 = work;
                h.phone2Type = QStringLiteral("LAND_LINE");
            }
            h.positionId = EHealthHeadPosition(p.value(QStringLiteral("K4_PROF")).toInt());
        }
    }
    try {
        const QList<QVariantMap> sert = EHealthSelect(database, QStringLiteral("select first 1 * from reg_ustan_sert") + of +
                                                                    QStringLiteral(" order by sert_date_from"), k);
        if (!sert.isEmpty()) {
            const QVariantMap& s = sert.first();
            d.accreditation.categoryText = val(s, "KATEG") + QStringLiteral(" категорія");
            d.accreditation.issued = s.value(QStringLiteral("SERT_DATE_FROM")).toDate();
            d.accreditation.expiry = s.value(QStringLiteral("SERT_DATE_TO")).toDate();
            d.accreditation.orderNumber = val(s, "PROTOCOL_NOM");
            d.accreditation.orderDate = s.value(QStringLiteral("PROTOCOL_DATE")).toDate();
        }
    } catch (const db::DbError& e) {
        WriteLog(QStringLiteral("FillAccreditation: ") + e.text());
    }
    try {
        d.licences = EHealthSelect(database, QStringLiteral("select license_number, issued_by, issued_date, expiry_date, active_from_date, "
                                                            "what_licensed, order_no from reg_ustan_license") + of +
                                                 QStringLiteral(" and (expiry_date >= current_date or expiry_date is null)"),
                                   k);
    } catch (const db::DbError& e) {
        WriteLog(QStringLiteral("FillLicencesControls: ") + e.text());
    }
    return true;
}

bool EHealthBuildLegalEntity(const TEHealthLegalEntityData& d, TOrderedJson& e)
{
    if (d.entityTypeId.isEmpty() || d.ownerPropertyTypeId.isEmpty() || d.legalFormId.isEmpty() || d.phoneType.isEmpty() ||
        d.head.genderId.isEmpty() || d.head.positionId.isEmpty())
        return false;
    e = TOrderedJson::object();
    e.set(QStringLiteral("type"), d.entityTypeId);
    e.set(QStringLiteral("name"), d.fullName);
    if (!d.shortName.trimmed().isEmpty())
        e.set(QStringLiteral("short_name"), d.shortName);
    if (!d.publicName.trimmed().isEmpty())
        e.set(QStringLiteral("public_name"), d.publicName);
    e.set(QStringLiteral("edrpou"), d.edrpou);
    e.set(QStringLiteral("owner_property_type"), d.ownerPropertyTypeId);
    e.set(QStringLiteral("legal_form"), d.legalFormId);
    TOrderedJson kveds = TOrderedJson::array();
    for (const QString& k : {d.kved1, d.kved2})
        if (!k.isEmpty())
            kveds.append(TOrderedJson::string(k));
    e.set(QStringLiteral("kveds"), kveds);
    TOrderedJson addresses = TOrderedJson::array(), a;
    if (!EHealthAddressJson(d.registration, QStringLiteral("REGISTRATION"), a))
        return false;
    addresses.append(a);
    if (d.addressEquals == 0) {
        if (!EHealthAddressJson(d.actual, QStringLiteral("RESIDENCE"), a))
            return false;
        addresses.append(a);
    }
    e.set(QStringLiteral("addresses"), addresses);
    e.set(QStringLiteral("phones"), TOrderedJson::array().append(TOrderedJson::object()
                                                                      .set(QStringLiteral("type"), d.phoneType)
                                                                      .set(QStringLiteral("number"), EHealthNormalizePhone(d.phone))));
    e.set(QStringLiteral("email"), d.email);
    const TEHealthHead& h = d.head;
    TOrderedJson owner = TOrderedJson::object();
    owner.set(QStringLiteral("first_name"), h.firstName)
        .set(QStringLiteral("last_name"), h.lastName)
        .set(QStringLiteral("second_name"), h.secondName)
        .set(QStringLiteral("tax_id"), h.taxNumber)
        .set(QStringLiteral("birth_date"), isoDay(h.birthDate))
        .set(QStringLiteral("gender"), h.genderId)
        .set(QStringLiteral("email"), h.email)
        .set(QStringLiteral("documents"), TOrderedJson::array().append(
                                              TOrderedJson::object().set(QStringLiteral("type"), "PASSPORT").set(QStringLiteral("number"), h.passport)));
    TOrderedJson phones = TOrderedJson::array();
    for (const auto& [number, type] : {std::pair{h.phone1, h.phone1Type}, std::pair{h.phone2, h.phone2Type}}) {
        if (number.trimmed().isEmpty())
            continue;
        if (type.isEmpty())
            return false;
        phones.append(TOrderedJson::object().set(QStringLiteral("type"), type).set(QStringLiteral("number"), EHealthNormalizePhone(number)));
    }
    owner.set(QStringLiteral("phones"), phones).set(QStringLiteral("position"), h.positionId);
    e.set(QStringLiteral("owner"), owner);
    TOrderedJson licences = TOrderedJson::array();
    for (const QVariantMap& l : d.licences) {
        TOrderedJson o = TOrderedJson::object();
        o.set(QStringLiteral("license_number"), val(l, "LICENSE_NUMBER"))
            .set(QStringLiteral("issued_by"), val(l, "ISSUED_BY"))
            .set(QStringLiteral("issued_date"), isoDay(l.value(QStringLiteral("ISSUED_DATE"))));
        if (l.value(QStringLiteral("EXPIRY_DATE")).toDate().isValid())
            o.set(QStringLiteral("expiry_date"), isoDay(l.value(QStringLiteral("EXPIRY_DATE"))));
        o.set(QStringLiteral("active_from_date"), isoDay(l.value(QStringLiteral("ACTIVE_FROM_DATE"))))
            .set(QStringLiteral("what_licensed"), val(l, "WHAT_LICENSED"))
            .set(QStringLiteral("order_no"), val(l, "ORDER_NO"));
        licences.append(o);
    }
    TOrderedJson provider = TOrderedJson::object();
    provider.set(QStringLiteral("licenses"), licences);
    if (d.accreditation.any()) {
        if (d.accreditation.categoryId.isEmpty())
            return false;
        TOrderedJson acc = TOrderedJson::object();
        acc.set(QStringLiteral("category"), d.accreditation.categoryId);
        if (d.accreditation.issued.isValid())
            acc.set(QStringLiteral("issued_date"), isoDay(d.accreditation.issued));
        if (d.accreditation.expiry.isValid())
            acc.set(QStringLiteral("expiry_date"), isoDay(d.accreditation.expiry));
        acc.set(QStringLiteral("order_no"), d.accreditation.orderNumber).set(QStringLiteral("order_date"), isoDay(d.accreditation.orderDate));
        provider.set(QStringLiteral("accreditation"), acc);
    }
    e.set(QStringLiteral("medical_service_provider"), provider);
    e.set(QStringLiteral("security"), TOrderedJson::object().set(QStringLiteral("redirect_uri"), EHealthConfig().redirectUrl));
    e.set(QStringLiteral("public_offer"),
          TOrderedJson::object().set(QStringLiteral("consent"), true).set(QStringLiteral("consent_text"), EHealthConsentText()));
    return true;
}

QByteArray EHealthLegalEntityFileBytes(const TOrderedJson& entity)
{
    QByteArray text = entity.toUtf8(true);
    text.replace("\n", "\r\n");
    return QByteArray("\xEF\xBB\xBF") + text + "\r\n";
}

} // namespace vc::webservices
