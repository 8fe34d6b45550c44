// The institutions' part of the register check, shared with the institution register's own
// check.

#include "verification/RegisterVerificationPrivate.h"

#include "core/settings/Settings.h"

namespace vc {

TInstitutionChecks CheckInstitutionRows(db::Database& database, db::Transaction& tr,
                                        const std::optional<TInstitutionKey>& institution, const QDate& workingDate,
                                        TVerifyResult& errors, TVerifyResult& warnings) {
    TInstitutionChecks out;
    auto scopeCondition = [&](const QString& prefix) {
        return institution ? QStringLiteral(" and ") + keyCondition(prefix) : QString();
    };
    const QVariantMap scopeParams = institution ? institutionParams(*institution) : QVariantMap();
    // kinds of institution whose secretary and head of personnel need not be named
    static const QList<int> smallKinds = {1, 2, 144, 173, 174};
    const TCheckFieldList allRules = PrepareCheckField(database, tr, QStringLiteral("REG_USTAN"));
    const TCheckFieldList smallRules =
        PrepareCheckField(database, tr, QStringLiteral("REG_USTAN"),
                          {QStringLiteral("NAM_SEKR"), QStringLiteral("TEL_SEKR"), QStringLiteral("FAX_SEKR"),
                           QStringLiteral("NAM_NACH_KADR"), QStringLiteral("TEL_NACH_KADR")});
    for (const TCheckFields& rule : allRules)
        if (!rule.Problem().isEmpty() && !out.badRules.contains(rule.ProblemMessage()))
            out.badRules.append(rule.ProblemMessage());
    const QSet<QString> columns = tableColumns(database, tr, QStringLiteral("REG_USTAN"));
    out.rows = selectMaps(
        database, tr,
        QStringLiteral("select ") +
            columnList(QStringLiteral("u"),
                       columnNames("DIC_OBLAST_ID GRUPPA TERRITORIY NOM_USTAN POVNA_NAZVA DIC_TIP_ZAKLADU_ID "
                                   "DIC_TIP_USTAN_ID SES_KATEG NACH_DIC_OBLAST_ID NACH_GRUPPA NACH_TERRITORIY "
                                   "NACH_NOM_USTAN NACH_REG_SHTAT_ID NACH_FIO NAM_GL_VRACH STAVKA STAVKA_MED1 "
                                   "STAVKA_MED2 STAVKA_MED3 STAVKA_MED4 STAVKA_MED5 STAVKA_MED6"),
                       allRules, columns) +
            QStringLiteral(", z.dod2 vc_dod2, o.nazva vc_oblast from reg_ustan u left join dic_tip_zakladu z on "
                           "z.dic_tip_zakladu_id = u.dic_tip_zakladu_id left join dic_oblast o on o.dic_oblast_id = "
                           "u.dic_oblast_id where 1 = 1") +
            scopeCondition(QStringLiteral("u.")) +
            QStringLiteral(" order by u.dic_oblast_id, u.gruppa, u.territoriy, u.nom_ustan"),
        scopeParams);
    // institutions with an accreditation valid after the working date
    QSet<QString> accredited;
    {
        QVariantMap p = scopeParams;
        p.insert(QStringLiteral("d"), workingDate);
        for (const QVariantMap& r :
             selectMaps(database, tr,
                    QStringLiteral("select distinct c.dic_oblast_id, c.gruppa, c.territoriy, c.nom_ustan from reg_ustan_sert c "
                                   "where c.sert_date_to > :d") +
                        scopeCondition(QStringLiteral("c.")),
                    p))
            accredited.insert(TVerifyResult::RecordKey(integer(r, "DIC_OBLAST_ID"), integer(r, "GRUPPA"), integer(r, "TERRITORIY"),
                                                       integer(r, "NOM_USTAN"), 0));
    }
    // the staff schedule's rates by institution and type of medical staff (when asked for)
    TSettings* settings = TSettings::GetInstance();
    const bool rates = settings && settings->boolValue(TIniSetting::isUstanRateVerify);
    QMap<TInstitutionKey, QMap<int, qint64>> rateSums; // type -1: all rows
    if (rates)
        for (const QVariantMap& r :
             selectMaps(database, tr,
                    QStringLiteral("select s.dic_oblast_id, s.gruppa, s.territoriy, s.nom_ustan, s.dic_med_prac_id, "
                                   "sum(s.stavka) rates from reg_shtat s where s.stavka > 0") +
                        scopeCondition(QStringLiteral("s.")) +
                        QStringLiteral(" group by s.dic_oblast_id, s.gruppa, s.territoriy, s.nom_ustan, s.dic_med_prac_id"),
                    scopeParams)) {
            QMap<int, qint64>& sums = rateSums[institutionOf(r)];
            const qint64 sum = cents(num(r.value(QStringLiteral("RATES"))));
            sums[-1] += sum;
            if (!isNull(r.value(QStringLiteral("DIC_MED_PRAC_ID"))))
                sums[integer(r, "DIC_MED_PRAC_ID")] += sum;
        }
    static const char* const typeNames[6] = {QT_TRANSLATE_NOOP("TRegisterVerification", "лікарі"),
                                             QT_TRANSLATE_NOOP("TRegisterVerification", "середній медперсонал"),
                                             QT_TRANSLATE_NOOP("TRegisterVerification", "молодший медперсонал"),
                                             QT_TRANSLATE_NOOP("TRegisterVerification", "провізори"),
                                             QT_TRANSLATE_NOOP("TRegisterVerification", "фармацевти"),
                                             QT_TRANSLATE_NOOP("TRegisterVerification", "інші")};
    for (const QVariantMap& row : out.rows) {
        const TInstitutionKey k = institutionOf(row);
        auto add = [&](int code, const QString& text, bool warning) {
            (warning ? warnings : errors)
                .Add(k.Region, k.Group, k.Territory, k.Institution, 0, code, text);
        };
        // required fields
        QString missing, advised;
        if (!VerifyCheckFields(smallKinds.contains(integer(row, "DIC_TIP_ZAKLADU_ID")) ? smallRules : allRules, missing, advised,
                               row)) {
            if (!missing.isEmpty())
                add(69, QStringLiteral(": ") + missing, false);
            if (!advised.isEmpty())
                add(69, QStringLiteral(": ") + advised, true);
        }
        // a valid accreditation (institutions of type 13 need none)
        const QString key = TVerifyResult::RecordKey(k.Region, k.Group, k.Territory, k.Institution, 0);
        if (integer(row, "DIC_TIP_USTAN_ID") != 13 && !accredited.contains(key))
            add(76, {}, false);
        // the category of a sanitary-epidemiological station
        if (str(row, "VC_DOD2") == QStringLiteral("СЕС") && isNull(row.value(QStringLiteral("SES_KATEG"))))
            add(130, {}, false);
        // the head on the staff schedule
        bool headPlaced = true;
        for (const char* c : {"NACH_DIC_OBLAST_ID", "NACH_GRUPPA", "NACH_TERRITORIY", "NACH_NOM_USTAN", "NACH_REG_SHTAT_ID"})
            headPlaced = headPlaced && !isNull(row.value(QLatin1String(c)));
        if (!headPlaced) {
            add(145, {}, true);
        } else {
            if (str(row, "NACH_FIO").isEmpty())
                add(146, {}, true);
            if (str(row, "NACH_FIO").toUpper() != str(row, "NAM_GL_VRACH").toUpper())
                add(147, {}, true);
        }
        // the institution's rates against its staff schedule
        if (rates) {
            const QMap<int, qint64> sums = rateSums.value(k);
            const qint64 total = sums.value(-1);
            if (cents(num(row.value(QStringLiteral("STAVKA")))) != total)
                add(202,
                    QCoreApplication::translate("TRegisterVerification", "Загальна кількість ставок закладу (%1) не відповідає "
                                                                         "кількості ставок у штатному розписі (%2)")
                        .arg(str(row, "STAVKA"), rateText(double(total) / 100.0)),
                    true);
            for (int t = 1; t <= 6; ++t) {
                const QString column = QStringLiteral("STAVKA_MED%1").arg(t);
                const qint64 sum = sums.value(t);
                if (cents(num(row.value(column))) != sum)
                    add(196 + t - 1,
                        QCoreApplication::translate("TRegisterVerification", "Кількість ставок за типом медперсоналу \"%1\" (%2) "
                                                                             "не відповідає кількості ставок у штатному розписі (%3)")
                            .arg(QCoreApplication::translate("TRegisterVerification", typeNames[t - 1]),
                                 valueText(row.value(column)).isEmpty() ? QStringLiteral("0") : valueText(row.value(column)),
                                 rateText(double(sum) / 100.0)),
                        true);
            }
        }
    }
    return out;
}

void TRegisterVerification::checkInstitutions(db::Transaction& tr) {
    const TInstitutionChecks checked =
        CheckInstitutionRows(m_db, tr, m_opt.institution, m_opt.workingDate, InstitutionErrors, InstitutionWarnings);
    for (const QString& problem : checked.badRules)
        if (!m_badRules.contains(problem))
            m_badRules.append(problem);
    for (const QVariantMap& row : checked.rows) {
        ++m_institutions;
        const TInstitutionKey k = institutionOf(row);
        const QString key = TVerifyResult::RecordKey(k.Region, k.Group, k.Territory, k.Institution, 0);
        // the protocol lines of the institution: errors, then warnings
        TVerifyProtocolLine record;
        record.reg = TVerifyProtocolLine::Institution;
        record.institution = k;
        record.id = 0;
        record.institutionName = str(row, "POVNA_NAZVA");
        record.number = str(row, "VC_OBLAST");
        record.name = QStringLiteral("%1.%2.%3").arg(k.Group).arg(k.Territory).arg(k.Institution);
        appendProtocol(record, key, InstitutionErrors, InstitutionWarnings, true);
    }
}

} // namespace vc
