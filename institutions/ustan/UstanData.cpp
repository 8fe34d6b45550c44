#include "institutions/ustan/UstanData.h"
#include "verification/VerifyInstitution.h"

#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/SelectRows.h"
#include "core/db/Transaction.h"
#include "core/keys/KeyParams.h"
#include "core/log/Log.h"
#include "core/rules/Dates.h"
#include "core/rules/DictionaryCodes.h"
#include "core/rules/Formatting.h"
#include "core/settings/Settings.h"
#include "core/state/RegisterState.h"
#include "verification/VerifyPhone.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>

namespace vc::ustan {

namespace {

const char* const kKeyFields[] = {"dic_oblast_id", "gruppa", "territoriy", "nom_ustan"};

QString quoted(const QString& caption) { return QStringLiteral("\"") + caption + QStringLiteral("\""); }

QString fillField(const QString& caption) {
    return QStringLiteral("Заповніть поле ") + quoted(caption) + QStringLiteral(".");
}

bool blank(const db::DataSet& row, const char* field) {
    return !row.value(QLatin1String(field)).isValid() || row.value(QLatin1String(field)).toString().trimmed().isEmpty();
}

int nextId(db::Transaction& tr, const QString& table, const QString& idField, const TInstitutionKey& key) {
    const QVariant v = db::SelectValue(
        tr,
        QStringLiteral("select max(%1) from %2 where dic_oblast_id = :dic_oblast_id and gruppa = :gruppa"
                       " and territoriy = :territoriy and nom_ustan = :nom_ustan")
            .arg(idField, table),
        InstitutionColumnParams(key));
    return v.isValid() ? v.toInt() + 1 : 1;
}

} // namespace

QString DeletionCode() {
    return TSettings::GetInstance()->GetValue(TIniSetting::vlDeleteCode).toString();
}

bool IsDeletionCode(const QString& typed) {
    const QString code = DeletionCode();
    return !code.isEmpty() && typed == code;
}

QString RegisterBaseSql() {
    return QStringLiteral(
        "select ustan.*, shtat.nazva nach_nazva, tip_zakladu.dod2 tip_zakladu_dod2, 0 as isselect from reg_ustan ustan "
        " left join dic_tip_zakladu tip_zakladu on ustan.dic_tip_zakladu_id = tip_zakladu.dic_tip_zakladu_id "
        " left join reg_shtat shtat on  ustan.nach_dic_oblast_id = shtat.dic_oblast_id and "
        " ustan.nach_gruppa = shtat.gruppa and  ustan.nach_territoriy = shtat.territoriy and "
        " ustan.nach_nom_ustan = shtat.nom_ustan and  ustan.nach_reg_shtat_id = shtat.reg_shtat_id where 1=1 ");
}

QString RegisterOrderBy() {
    return GetInstitutionOrderBy(TSettings::GetInstance()->intValue(TIniSetting::isGetUstanSort));
}

bool IsBoundInstitution(const TInstitutionKey& key) {
    return !(key.Region == -1 && key.Group == -1 && key.Territory == -1 && key.Institution == -1);
}

TConditions RegisterConditions(const TRegisterFilter& f, const TInstitutionKey& user) {
    TConditions c;
    const QString end = f.percent ? QStringLiteral("%") : QString();
    const struct {
        const QString& text;
        const char* expr;
        const char* param;
    } fields[] = {
        {f.region, "ustan.nazva_obl", "f_region"},
        {f.group, "ustan.nazva_grp", "f_group"},
        {f.territory, "ustan.nazva_ter", "f_territory"},
        {f.number, "cast(ustan.nom_ustan as varchar(1000))", "f_number"},
        {f.fullType, "ustan.NAZVA_TIP_ZAKLADU", "f_full_type"},
        {f.fullName, "ustan.povna_nazva", "f_full_name"},
        {f.shortType, "ustan.NAZVA_TIP_USTAN", "f_short_type"},
    };
    for (const auto& fld : fields) {
        if (fld.text.trimmed().isEmpty())
            continue;
        c.sql += QStringLiteral("  and (upper(%1 COLLATE WIN1251_UA) like upper(cast(:%2 as varchar(1000)) COLLATE WIN1251_UA))\r")
                     .arg(QLatin1String(fld.expr), QLatin1String(fld.param));
        c.params.insert(QLatin1String(fld.param), fld.text + end);
    }
    if (IsBoundInstitution(user)) {
        c.sql += QStringLiteral(" and (ustan.dic_oblast_id = :u_region and ustan.gruppa = :u_group and "
                                "ustan.territoriy = :u_territory and ustan.nom_ustan = :u_number)\r");
        c.params.insert(QStringLiteral("u_region"), user.Region);
        c.params.insert(QStringLiteral("u_group"), user.Group);
        c.params.insert(QStringLiteral("u_territory"), user.Territory);
        c.params.insert(QStringLiteral("u_number"), user.Institution);
    }
    return c;
}

void ApplyRegisterQuery(db::DataSet& ds, const TConditions& conditions, const QString& orderBy) {
    ds.setSelectSql(RegisterBaseSql() + conditions.sql + orderBy);
    ds.clearParams();
    for (auto it = conditions.params.begin(); it != conditions.params.end(); ++it)
        ds.setParam(it.key(), it.value());
    ds.setUpdateTable(QStringLiteral("REG_USTAN"),
                      {QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("GRUPPA"), QStringLiteral("TERRITORIY"),
                       QStringLiteral("NOM_USTAN")});
    ds.setUpdateChangedFieldsOnly(true);
}

int NextInstitutionNumber(db::Database&, db::Transaction& tr) {
    const QVariant v = db::SelectValue(tr, QStringLiteral("select max(nom_ustan) from reg_ustan"));
    return v.isValid() ? v.toInt() + 1 : 1;
}

int NextInstitutionNumberInTerritory(db::Database&, db::Transaction& tr, const TInstitutionKey& key) {
    // The statement names no institution number: only the territory's three parts are bound.
    const QVariant v = db::SelectValue(tr,
                                       QStringLiteral("select max(nom_ustan) from reg_ustan where dic_oblast_id = :dic_oblast_id"
                                                      " and gruppa = :gruppa and territoriy = :territoriy"),
                                       InstitutionColumnParams(key));
    return v.isValid() ? v.toInt() + 1 : 1;
}

void PrepareNewInstitution(db::DataSet& ds, const TInstitutionKey& place) {
    db::Database& db = ds.database();
    db::Transaction& tr = ds.transaction();
    ds.setValue(QStringLiteral("dic_subordinate_id"), 1);
    ds.setValue(QStringLiteral("ownership_patterns"), QStringLiteral("комунальна"));
    ds.setValue(QStringLiteral("dic_nach_id"), 0);
    auto name = [&](const QString& sql, const QVariantMap& params) { return db::SelectValue(tr, sql, params); };
    if (place.Region > 0) {
        ds.setValue(QStringLiteral("dic_oblast_id"), place.Region);
        ds.setValue(QStringLiteral("nazva_obl"),
                    name(QStringLiteral("select nazva from dic_oblast where dic_oblast_id = :o"), {{"o", place.Region}}));
        if (place.Group >= 0) {
            ds.setValue(QStringLiteral("gruppa"), place.Group);
            const QVariant g = name(QStringLiteral("select nazva from dic_gruppa where dic_oblast_id = :o and dic_gruppa_id = :g"),
                                    {{"o", place.Region}, {"g", place.Group}});
            if (g.isValid())
                ds.setValue(QStringLiteral("nazva_grp"), g);
            if (place.Territory >= 0) {
                ds.setValue(QStringLiteral("territoriy"), place.Territory);
                const QVariant t = name(QStringLiteral("select nazva from dic_territoriy where dic_oblast_id = :o "
                                                       "and dic_gruppa_id = :g and dic_territoriy_id = :t"),
                                        {{"o", place.Region}, {"g", place.Group}, {"t", place.Territory}});
                if (t.isValid())
                    ds.setValue(QStringLiteral("nazva_ter"), t);
            }
        }
    }
    for (const char* c : {"adres", "nam_gl_vrach", "nam_nach_kadr", "nam_sekr", "tel_gl_vrach", "tel_nach_kadr",
                          "tel_sekr", "fax_sekr", "priznak", "povna_nazva", "nazva"})
        ds.setValue(QLatin1String(c), QStringLiteral("-"));
    ds.setValue(QStringLiteral("address_equals"), 1);
    ds.setValue(QStringLiteral("nom_ustan"), NextInstitutionNumber(db, tr));
}

void SaveInstitutionChanges(db::DataSet& ds, int autoNumber) {
    const QString number = QStringLiteral("NOM_USTAN");
    if (autoNumber <= 0 || ds.isEmpty() || ds.updateKind() != db::UpdateKind::Inserted ||
        ds.asInt(number) != autoNumber) {
        ds.applyAndCommitUpdates();
        return;
    }
    WriteWithNewNumber(
        autoNumber, [&] { return QVariant(NextInstitutionNumber(ds.database(), ds.transaction())); },
        [&](const QVariant& n) {
            if (ds.asInt(number) != n.toInt()) {
                ds.edit();
                ds.setValue(number, n);
                ds.post();
            }
            ds.applyAndCommitUpdates();
        },
        QCoreApplication::translate("vc::ustan", "Нова установа"));
}

TUstanInfo GetUstanInfo(db::Database& db, db::Transaction& tr, const TInstitutionKey& key) {
    db::Query q(db, tr);
    q.prepare(QStringLiteral("select * from GET_USTAN_INFO(:dic_oblast_id, :gruppa, :territoriy, :nom_ustan)"));
    BindInstitutionColumns(q, key);
    tr.startIfNeeded();
    q.execute();
    TUstanInfo info;
    if (q.next()) {
        info.found = true;
        info.podrazdCount = q.asInt(QStringLiteral("podrazd_count"));
        info.shtatCount = q.asInt(QStringLiteral("shtat_count"));
        info.shtatZamCount = q.asInt(QStringLiteral("shtat_zam_count"));
        info.pdCount = q.asInt(QStringLiteral("pd_count"));
        info.nakazCount = q.asInt(QStringLiteral("nakaz_count"));
    }
    q.close();
    return info;
}

TInstitutionKey RowKey(const db::DataSet& ds) {
    return {ds.asInt(QLatin1String(kKeyFields[0])), ds.asInt(QLatin1String(kKeyFields[1])),
            ds.asInt(QLatin1String(kKeyFields[2])), ds.asInt(QLatin1String(kKeyFields[3]))};
}

QStringList DeletedRowTexts(const db::DataSet& ds) {
    QStringList out;
    for (const char* f : {"dic_oblast_id", "gruppa", "territoriy", "nom_ustan", "NAZVA_RAYON_USTAN", "POVNA_NAZVA",
                          "KOD_EDRPOU", "NAZVA_TIP_ZAKLADU", "NAZVA", "NAZVA_TIP_USTAN"})
        out << ds.asString(QLatin1String(f));
    return out;
}

int DeleteAllInstitutions(db::DataSet& ds, const std::function<void(int)>& progress) {
    db::Transaction& tr = ds.updateTransaction();
    int done = 0;
    int deleted = 0;
    ds.disableControls();
    ds.first();
    const int total = ds.recordCount();
    for (int i = 0; i < total && !ds.isEmpty(); ++i) {
        try {
            tr.startIfNeeded();
            ds.remove();
            ds.applyUpdates();
            tr.commit();
            ds.commitUpdates();
            ++deleted;
        } catch (const std::exception& e) {
            WriteLog(QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) +
                     QStringLiteral("\r\n: ") + QString::fromUtf8(e.what()));
            if (tr.isActive())
                tr.rollback();
            ds.cancel();
            ds.cancelUpdates();
            ds.next();
        }
        ++done;
        if (progress)
            progress(done);
    }
    ds.enableControls();
    return deleted;
}

QList<QStringList> DeleteEmptyInstitutions(db::DataSet& ds) {
    QList<QStringList> list;
    if (ds.isEmpty())
        return list;
    db::Transaction& tr = ds.updateTransaction();
    ds.disableControls();
    ds.first();
    while (!ds.eof() && !ds.isEmpty()) {
        const TInstitutionKey key = RowKey(ds);
        const TUstanInfo info = GetUstanInfo(ds.database(), ds.transaction(), key);
        if (!info.isEmpty()) {
            if (ds.recNo() == ds.recordCount())
                break;
            ds.next();
            continue;
        }
        const QStringList texts = DeletedRowTexts(ds);
        const int before = ds.recordCount();
        const bool last = ds.recNo() == before;
        ds.remove();
        list << texts;
        if (last)
            break;
    }
    ds.enableControls();
    if (list.isEmpty())
        return list;
    try {
        tr.startIfNeeded();
        ds.applyUpdates();
        tr.commit();
        ds.commitUpdates();
    } catch (const db::DbError& e) {
        WriteLog(QString::fromUtf8(e.what()));
        if (tr.isActive())
            tr.rollback();
        ds.cancelUpdates();
        throw;
    }
    return list;
}

bool IsEdrpouUsed(db::Database&, db::Transaction& tr, const QString& code, const TInstitutionKey& exclude) {
    QVariantMap params = InstitutionColumnParams(exclude);
    params.insert(QStringLiteral("kod_edrpou"), code);
    return !db::SelectRows(tr,
                           QStringLiteral("select first 1 nom_ustan from reg_ustan where not (dic_oblast_id = :dic_oblast_id"
                                          " and gruppa = :gruppa and territoriy = :territoriy and nom_ustan = :nom_ustan)"
                                          " and kod_edrpou = :kod_edrpou"),
                           params)
                .isEmpty();
}

bool IsKvedListValid(const QString& kveds) { return vc::IsKvedListValid(kveds); }

std::optional<TCheckFailure> CheckInstitutionMainPage(const db::DataSet& row, const QString& settlementName,
                                                      const TInstitutionKey& keptKey, db::Database& db,
                                                      db::Transaction& tr,
                                                      const std::function<bool(const TCheckFailure&)>& answer) {
    auto ask = [&](TCheckFailure f) -> std::optional<TCheckFailure> {
        f.question = true;
        if (answer && answer(f))
            return std::nullopt;
        return f;
    };
    if (row.isNull(QStringLiteral("dic_oblast_id")) || row.asInt(QStringLiteral("dic_oblast_id")) == 0)
        return TCheckFailure{QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("Вкажіть область")};
    if (blank(row, "gruppa") || blank(row, "territoriy"))
        return TCheckFailure{QStringLiteral("GRUPPA"), QStringLiteral("Вкажіть групу та територію")};
    if (row.isNull(QStringLiteral("nom_ustan")))
        return TCheckFailure{QStringLiteral("NOM_USTAN"), QStringLiteral("Вкажіть номер закладу")};
    const QString code = row.asString(QStringLiteral("kod_edrpou"));
    if (code.size() < 8)
        return TCheckFailure{QStringLiteral("KOD_EDRPOU"), QStringLiteral("Поле \"Код ЄДРПОУ\" повинно мати 8 цифр!")};
    const int shortType = row.isNull(QStringLiteral("dic_tip_ustan_id")) ? -1 : row.asInt(QStringLiteral("dic_tip_ustan_id"));
    if (shortType != 8 && shortType != 14) {
        if (code == QLatin1String("00000000"))
            return TCheckFailure{QStringLiteral("KOD_EDRPOU"),
                                 QStringLiteral("Поле \"Код ЄДРПОУ\" не може бути 00000000.")};
        if (IsEdrpouUsed(db, tr, code, keptKey)) {
            if (auto f = ask({QStringLiteral("KOD_EDRPOU"),
                              QStringLiteral("Поле \"Код ЄДРПОУ\" повинно мати унікальне значення!\r\nПродовжити?")}))
                return f;
        }
    }
    if (row.asString(QStringLiteral("priznak")) == QLatin1String("-"))
        return TCheckFailure{QStringLiteral("PRIZNAK"), QStringLiteral("Поле \"Ознака\" не може бути \"-\"")};
    const QString full = row.asString(QStringLiteral("povna_nazva")).trimmed();
    if (full.isEmpty() || full == QLatin1String("-"))
        return TCheckFailure{QStringLiteral("POVNA_NAZVA"), QStringLiteral("Вкажіть повну назву закладу")};
    const QString shortName = row.asString(QStringLiteral("nazva")).trimmed();
    if (shortName.isEmpty() || shortName == QLatin1String("-"))
        return TCheckFailure{QStringLiteral("NAZVA"), QStringLiteral("Вкажіть скорочену назву закладу")};
    if (row.isNull(QStringLiteral("dic_tip_zakladu_id")))
        return TCheckFailure{QStringLiteral("DIC_TIP_ZAKLADU_ID"), QStringLiteral("Вкажіть тип закладу (повний)")};
    if (row.isNull(QStringLiteral("dic_tip_ustan_id")))
        return TCheckFailure{QStringLiteral("DIC_TIP_USTAN_ID"), QStringLiteral("Вкажіть тип закладу (скорочений)")};
    if (settlementName.trimmed().isEmpty())
        return TCheckFailure{QStringLiteral("DIC_NAS_PUNKT_ID"), QStringLiteral("Вкажіть населений пункт")};
    if (!IsEmailValid(row.asString(QStringLiteral("e_mail"))))
        return TCheckFailure{QStringLiteral("E_MAIL"), QStringLiteral("Невірне значення, спробуйте ще раз")};
    if (row.isNull(QStringLiteral("dic_nach_id")) || row.asInt(QStringLiteral("dic_nach_id")) == 0) {
        if (auto f = ask({QStringLiteral("DIC_NACH_ID"),
                          QStringLiteral("Не заповнено поле \"Посада керівника\"\r\nПродовжити?")}))
            return f;
    }
    if (TSettings::GetInstance()->boolValue(TIniSetting::isVerifyPhone)) {
        // The head's phone is required; a missing phone of the others only asks.
        const struct {
            const char* column;
            const char* prefix;
            bool required;
        } phones[] = {{"TEL_GL_VRACH", "Тел. керівника: ", true},
                      {"TEL_SEKR", "Тел. секретаря: ", false},
                      {"FAX_SEKR", "Факс: ", false},
                      {"TEL_NACH_KADR", "Тел. нач. від. кадрів: ", false}};
        for (const auto& p : phones) {
            const TVerifyPhoneError e = CheckPhoneNumber(row.value(QLatin1String(p.column)), 0, false);
            if (e == TVerifyPhoneError::vpeNoError)
                continue;
            const QString message = QString::fromUtf8(p.prefix) + TFVerifyPhone::GetErrorMessage(e);
            if (e == TVerifyPhoneError::vpeEmpty && !p.required) {
                if (auto f = ask({QLatin1String(p.column), message + QStringLiteral("\r\nПродовжити?")}))
                    return f;
                continue;
            }
            return TCheckFailure{QLatin1String(p.column), message};
        }
    }
    return std::nullopt;
}

QString StaffRowWorkerName(db::Database&, db::Transaction& tr, const TInstitutionKey& key, int staffId) {
    QVariantMap params = InstitutionColumnParams(key);
    params.insert(QStringLiteral("reg_shtat_id"), staffId);
    for (const bool mainPost : {true, false}) {
        const QString sql = QStringLiteral(
                      "select first 1 pd.fio from reg_kadr_rabota r join reg_kadr_pd pd on pd.dic_oblast_id = r.dic_oblast_id "
                      " and pd.gruppa = r.gruppa and pd.territoriy = r.territoriy and pd.nom_ustan = r.nom_ustan "
                      " and pd.reg_kadr_pd_id = r.reg_kadr_pd_id "
                      "where r.dic_oblast_id = :dic_oblast_id and r.gruppa = :gruppa and r.territoriy = :territoriy "
                      " and r.nom_ustan = :nom_ustan and r.reg_shtat_id = :reg_shtat_id "
                      " and (r.stan_zapisi is null or r.stan_zapisi <> '2') %1 order by pd.fio")
                      .arg(mainPost ? QStringLiteral(" and r.noviy = 'так'") : QString());
        const QString name = db::SelectValue(tr, sql, params).toString().trimmed();
        if (!name.isEmpty())
            return name;
    }
    return {};
}

QString StaffRowPostName(db::Database&, db::Transaction& tr, const TInstitutionKey& key, int staffId) {
    QVariantMap params = InstitutionColumnParams(key);
    params.insert(QStringLiteral("reg_shtat_id"), staffId);
    return db::SelectValue(tr,
                           QStringLiteral("select shtat.nazva nach_nazva from reg_shtat shtat where shtat.dic_oblast_id = :dic_oblast_id "
                                          "  and shtat.gruppa = :gruppa   and shtat.territoriy = :territoriy   and shtat.nom_ustan = :nom_ustan "
                                          "  and shtat.reg_shtat_id = :reg_shtat_id "),
                           params)
        .toString()
        .trimmed();
}

std::optional<TCheckFailure> CheckInstitutionExtraPage(const db::DataSet& row) {
    if (!IsKvedListValid(row.asString(QStringLiteral("kveds"))))
        return TCheckFailure{
            QStringLiteral("KVEDS"),
            QStringLiteral("Класи видів економічної діяльності повинні мати формат коду у вигляді ХХ.ХХ,\r\nде Х - "
                           "десяткова цифра, наприклад: 35.30\r\n і розділятися за допомогою крапки з комою")};
    return std::nullopt;
}

std::optional<TCheckFailure> CheckLicence(const db::DataSet& row) {
    if (blank(row, "license_number"))
        return TCheckFailure{QStringLiteral("LICENSE_NUMBER"), fillField(QStringLiteral("Серія та номер ліцензії"))};
    if (blank(row, "issued_by"))
        return TCheckFailure{QStringLiteral("ISSUED_BY"), fillField(QStringLiteral("Ким видано"))};
    if (row.isNull(QStringLiteral("active_from_date")))
        return TCheckFailure{QStringLiteral("ACTIVE_FROM_DATE"), QStringLiteral("Заповніть дату початку дії ліцензії")};
    if (blank(row, "what_licensed"))
        return TCheckFailure{QStringLiteral("WHAT_LICENSED"), fillField(QStringLiteral("Тип ліцензії"))};
    if (blank(row, "order_no"))
        return TCheckFailure{QStringLiteral("ORDER_NO"), fillField(QStringLiteral("Номер наказу"))};
    if (row.isNull(QStringLiteral("issued_date")))
        return TCheckFailure{QStringLiteral("ISSUED_DATE"), QStringLiteral("Заповніть дату видачі ліцензії")};
    // A licence cannot end before it starts.
    const QDate from = row.asDate(QStringLiteral("active_from_date"));
    const QDate to = row.asDate(QStringLiteral("expiry_date"));
    if (to.isValid() && to < from)
        return TCheckFailure{QStringLiteral("ACTIVE_FROM_DATE"),
                             DatesOrderMessage(QStringLiteral("Термін дії ліцензії з"), QStringLiteral("Термін дії ліцензії по"))};
    return std::nullopt;
}

QDate DefaultCertificateEnd(const QDate& validFrom) {
    return validFrom.isValid() ? validFrom.addYears(3) : QDate();
}

std::optional<TCheckFailure> CheckCertificate(const db::DataSet& row,
                                              const std::function<bool(const TCheckFailure&)>& answer) {
    const QDate issued = row.asDate(QStringLiteral("sert_date_from"));
    const QDate from = row.asDate(QStringLiteral("sert_date_from1"));
    const QDate to = row.asDate(QStringLiteral("sert_date_to"));
    if (!issued.isValid())
        return TCheckFailure{QStringLiteral("SERT_DATE_FROM"), QStringLiteral("Заповніть дату видачі сертифіката")};
    if (!from.isValid())
        return TCheckFailure{QStringLiteral("SERT_DATE_FROM1"), QStringLiteral("Заповніть \"Термін дії сертифіката з\"")};
    if (!to.isValid())
        return TCheckFailure{QStringLiteral("SERT_DATE_TO"), QStringLiteral("Заповніть \"Термін дії сертифіката по\"")};
    if (to < issued)
        return TCheckFailure{QStringLiteral("SERT_DATE_FROM"),
                             DatesOrderMessage(QStringLiteral("Дата видачі сертифіката"),
                                               QStringLiteral("Термін дії сертифіката по"))};
    if (to < from)
        return TCheckFailure{QStringLiteral("SERT_DATE_FROM1"),
                             DatesOrderMessage(QStringLiteral("Термін дії сертифіката з"),
                                               QStringLiteral("Термін дії сертифіката по"))};
    if (from.daysTo(to) < 365) {
        TCheckFailure f{QStringLiteral("SERT_DATE_FROM1"),
                        QStringLiteral("Термін дії сертифіката менше ніж рік. Продовжити?"), true};
        if (!answer || !answer(f))
            return f;
    }
    if (blank(row, "sert_nom"))
        return TCheckFailure{QStringLiteral("SERT_NOM"), QStringLiteral("Заповніть реєстраційний номер.")};
    if (blank(row, "kateg"))
        return TCheckFailure{QStringLiteral("KATEG"), QStringLiteral("Необхідно вибрати категорію закладу.")};
    if (row.isNull(QStringLiteral("dic_akred_id")))
        return TCheckFailure{QStringLiteral("DIC_AKRED_ID"), QStringLiteral("Необхідно вибрати акредитаційну комісію.")};
    return std::nullopt;
}

int NextLicenceId(db::Database&, db::Transaction& tr, const TInstitutionKey& key) {
    return nextId(tr, QStringLiteral("reg_ustan_license"), QStringLiteral("reg_ustan_license_id"), key);
}

int NextCertificateId(db::Database&, db::Transaction& tr, const TInstitutionKey& key) {
    return nextId(tr, QStringLiteral("reg_ustan_sert"), QStringLiteral("reg_ustan_sert_id"), key);
}

namespace {
void setKeyParams(db::DataSet& ds, const TInstitutionKey& key) {
    ds.clearParams();
    BindInstitutionKey(ds, key, "k_region", "k_group", "k_territory", "k_number");
}
} // namespace

void SetupLicenceDataSet(db::DataSet& ds, const TInstitutionKey& key, const QString& typeFilter) {
    QString sql = QStringLiteral(
        "select license.* from reg_ustan_license license where license.dic_oblast_id = :k_region "
        " and license.gruppa = :k_group  and license.territoriy = :k_territory  and license.nom_ustan = :k_number ");
    const bool filtered = !typeFilter.trimmed().isEmpty();
    if (filtered)
        sql += QStringLiteral(" and (upper(license.what_licensed COLLATE WIN1251_UA) like "
                              "upper(cast(:f_type as varchar(1000)) COLLATE WIN1251_UA)) ");
    sql += QStringLiteral("order by license.issued_date");
    ds.setSelectSql(sql);
    setKeyParams(ds, key);
    if (filtered)
        ds.setParam(QStringLiteral("f_type"), typeFilter + QStringLiteral("%"));
    ds.setUpdateTable(QStringLiteral("REG_USTAN_LICENSE"),
                      {QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("GRUPPA"), QStringLiteral("TERRITORIY"),
                       QStringLiteral("NOM_USTAN"), QStringLiteral("REG_USTAN_LICENSE_ID")});
    ds.setCachedUpdates(true);
}

void SetupCertificateDataSet(db::DataSet& ds, const TInstitutionKey& key, const QString& commissionFilter,
                             const QString& categoryFilter) {
    QString sql = QStringLiteral(
        "select sert.*, akred.nazva from reg_ustan_sert sert, dic_akred akred where sert.dic_oblast_id = :k_region "
        " and sert.gruppa = :k_group  and sert.territoriy = :k_territory  and sert.nom_ustan = :k_number "
        " and (sert.dic_akred_id = akred.dic_akred_id) ");
    if (!commissionFilter.trimmed().isEmpty())
        sql += QStringLiteral(" and (upper(akred.nazva COLLATE WIN1251_UA) like upper(cast(:f_name as varchar(1000)) "
                              "COLLATE WIN1251_UA)) ");
    if (!categoryFilter.trimmed().isEmpty())
        sql += QStringLiteral(" and (upper(sert.kateg COLLATE WIN1251_UA) like upper(cast(:f_kateg as varchar(1000)) "
                              "COLLATE WIN1251_UA)) ");
    sql += QStringLiteral("order by sert.sert_date_from");
    ds.setSelectSql(sql);
    setKeyParams(ds, key);
    if (!commissionFilter.trimmed().isEmpty())
        ds.setParam(QStringLiteral("f_name"), commissionFilter + QStringLiteral("%"));
    if (!categoryFilter.trimmed().isEmpty())
        ds.setParam(QStringLiteral("f_kateg"), categoryFilter + QStringLiteral("%"));
    ds.setUpdateTable(QStringLiteral("REG_USTAN_SERT"),
                      {QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("GRUPPA"), QStringLiteral("TERRITORIY"),
                       QStringLiteral("NOM_USTAN"), QStringLiteral("REG_USTAN_SERT_ID")});
    ds.setCachedUpdates(true);
}

} // namespace vc::ustan
