#include "verification/RegisterVerification.h"

#include "verification/RegisterVerificationPrivate.h"
#include "core/settings/ProgramTuning.h"
#include "core/settings/Settings.h"

namespace vc {

QString RemovedValue() { return QCoreApplication::translate("TRegisterVerification", "вилучено"); }

TRegisterVerification::TRegisterVerification(db::Database& database) : m_db(database) {}

QString TRegisterVerification::scopeCondition(const QString& prefix) const {
    return m_opt.institution ? QStringLiteral(" and ") + keyCondition(prefix) : QString();
}

QVariantMap TRegisterVerification::scopeParams() const {
    return m_opt.institution ? institutionParams(*m_opt.institution) : QVariantMap();
}

bool TRegisterVerification::Failed() const {
    return PersonnelErrors.Failed() || StaffErrors.Failed() ||
           (m_opt.showWarnings && (PersonnelWarnings.Failed() || StaffWarnings.Failed()));
}

void TRegisterVerification::Run(const TRegisterVerifyOptions& options) {
    m_opt = options;
    PersonnelErrors.Clear();
    PersonnelWarnings.Clear();
    StaffErrors.Clear();
    StaffWarnings.Clear();
    InstitutionErrors.Clear();
    InstitutionWarnings.Clear();
    m_lines.clear();
    m_changes.clear();
    m_badRules.clear();
    m_workers = m_staffRows = m_institutions = 0;
    db::Transaction tr(m_db);
    tr.start();
    m_tr = &tr;
    try {
        TSettings* settings = TSettings::GetInstance();
        m_categoriesBySpeciality = settings && settings->boolValue(TIniSetting::isGetSpecForAttest);
        m_verifyIdentNumber = m_opt.verifyIdentNumber.value_or(!settings || settings->boolValue(TIniSetting::isVerifyIdentNumber));
        if (!m_opt.workingDate.isValid()) {
            m_opt.workingDate = GetSystemDate(m_db);
            if (!m_opt.workingDate.isValid())
                m_opt.workingDate = QDate::currentDate();
        }
        m_workerRules = PrepareCheckField(m_db, tr, QStringLiteral("REG_KADR_PD"));
        m_postRules = PrepareCheckField(m_db, tr, QStringLiteral("REG_KADR_RABOTA"));
        m_staffRules = PrepareCheckField(m_db, tr, QStringLiteral("REG_SHTAT"));
        m_educationRules = PrepareCheckField(m_db, tr, QStringLiteral("REG_KADR_OBRAZ"));
        m_qualificationRules = PrepareCheckField(m_db, tr, QStringLiteral("REG_KADR_KVAL"));
        m_attestationRules = PrepareCheckField(m_db, tr, QStringLiteral("REG_KADR_ATTEST"));
        if (m_opt.personnel) {
            noteBadRules(m_workerRules);
            noteBadRules(m_postRules);
            noteBadRules(m_educationRules);
            noteBadRules(m_qualificationRules);
            noteBadRules(m_attestationRules);
            loadDictionaries(tr);
        }
        if (m_opt.staff)
            noteBadRules(m_staffRules);
        if (m_opt.personnel || m_opt.staff)
            loadPostDictionaries(tr);
        // the repairs of the posts come before they are read; the workers then come first: their
        // repairs (statuses, posts) come before the rate counters
        if (m_opt.personnel || m_opt.staff)
            repairPosts(tr);
        if (m_opt.personnel)
            checkPersonnel(tr);
        if (m_opt.staff)
            checkStaff(tr);
        if (m_opt.institutions)
            checkInstitutions(tr);
        if (m_opt.checkOnly) {
            tr.rollback();
        } else {
            writeAudit(tr);
            tr.commit();
        }
    } catch (...) {
        if (tr.isActive())
            tr.rollback();
        m_changes.clear();
        throw;
    }
}

void TRegisterVerification::noteBadRules(const TCheckFieldList& rules) {
    for (const TCheckFields& rule : rules)
        if (!rule.Problem().isEmpty() && !m_badRules.contains(rule.ProblemMessage()))
            m_badRules.append(rule.ProblemMessage());
}

void TRegisterVerification::change(const QString& table, const QString& record, const QString& column,
                                   const QVariant& oldValue, const QVariant& newValue) {
    m_changes.append({table, record, column, valueText(oldValue),
                      newValue.metaType().id() == QMetaType::QString ? newValue.toString() : valueText(newValue)});
}

void TRegisterVerification::appendProtocol(const TVerifyProtocolLine& record, const QString& key, const TVerifyResult& errors,
                                           const TVerifyResult& warnings, bool withWarnings) {
    auto lines = [&](const TVerifyResult& list, bool warning) {
        for (int code : list.CodesError(key)) {
            TVerifyProtocolLine l = record;
            l.code = code;
            l.text = list.MessageLine(key, code);
            l.warning = warning;
            m_lines.append(l);
        }
    };
    lines(errors, false);
    if (withWarnings)
        lines(warnings, true);
}

void TRegisterVerification::addWorker(const TVerifyRow& card, int code, const QString& text, bool warning) {
    TVerifyResult& list = warning ? PersonnelWarnings : PersonnelErrors;
    list.Add(integer(card, "DIC_OBLAST_ID"), integer(card, "GRUPPA"), integer(card, "TERRITORIY"), integer(card, "NOM_USTAN"),
             integer(card, "REG_KADR_PD_ID"), code, text);
}

void TRegisterVerification::reportRuleFindings(const TVerifyRow& subject, int code, const std::optional<TRuleFindings>& findings,
                                               const QString& prefix, bool staff) {
    if (!findings)
        return;
    auto add = [&](const QString& fields, bool warning) {
        if (fields.isEmpty())
            return;
        if (staff)
            addStaff(subject, code, prefix + fields, warning);
        else
            addWorker(subject, code, prefix + fields, warning);
    };
    add(findings->errors, false);
    add(findings->warnings, true);
}

void TRegisterVerification::addStaff(const TVerifyRow& row, int code, const QString& text, bool warning) {
    TVerifyResult& list = warning ? StaffWarnings : StaffErrors;
    list.Add(integer(row, "DIC_OBLAST_ID"), integer(row, "GRUPPA"), integer(row, "TERRITORIY"), integer(row, "NOM_USTAN"),
             integer(row, "REG_SHTAT_ID"), code, text);
}

// -------------------------------------------------------------------------------------- audit

void TRegisterVerification::writeAudit(db::Transaction& tr) {
    if (m_changes.isEmpty())
        return;
    const QVariant state = select(m_db, tr, QStringLiteral("select first 1 is_reg_log from prg_tuning2"), {})
                               .value(0)
                               .value(QStringLiteral("IS_REG_LOG"));
    if (state.toInt() != 1)
        return;
    QString scope;
    if (m_opt.institution)
        scope = QCoreApplication::translate("TRegisterVerification", "установа %1.%2.%3.%4")
                    .arg(m_opt.institution->Region)
                    .arg(m_opt.institution->Group)
                    .arg(m_opt.institution->Territory)
                    .arg(m_opt.institution->Institution);
    else
        scope = QCoreApplication::translate("TRegisterVerification", "всі установи");
    QStringList registers;
    if (m_opt.personnel)
        registers << QCoreApplication::translate("TRegisterVerification", "кадри");
    if (m_opt.staff)
        registers << QCoreApplication::translate("TRegisterVerification", "штатний розпис");
    QVariantMap p = m_opt.institution ? institutionParams(*m_opt.institution)
                                      : QVariantMap{{QStringLiteral("r"), QVariant()},
                                                    {QStringLiteral("g"), QVariant()},
                                                    {QStringLiteral("t"), QVariant()},
                                                    {QStringLiteral("n"), QVariant()}};
    p.insert(QStringLiteral("name"), QCoreApplication::translate("TRegisterVerification", "Перевірка реєстрів (%1; %2): змінено значень: %3")
                                         .arg(registers.join(QStringLiteral(", ")), scope)
                                         .arg(m_changes.size()));
    exec(m_db, tr,
         QStringLiteral("insert into reg_log (dic_oblast_id, gruppa, territoriy, nom_ustan, table_name, operation, name, "
                        "user_name, date_time) values (:r, :g, :t, :n, 'VERIFICATION', 1, :name, current_user, "
                        "current_timestamp)"),
         p);
}

QStringList PersonnelProtocolTitles() {
    return {QCoreApplication::translate("TRegisterVerification", "Заклад"), QCoreApplication::translate("TRegisterVerification", "Код"), QCoreApplication::translate("TRegisterVerification", "П.І.Б."), QCoreApplication::translate("TRegisterVerification", "Статус працівника"), QCoreApplication::translate("TRegisterVerification", "Тип мед. персоналу"), QCoreApplication::translate("TRegisterVerification", "Текст помилки"),
            QCoreApplication::translate("TRegisterVerification", "Примітка")};
}

QStringList StaffProtocolTitles() {
    return {QCoreApplication::translate("TRegisterVerification", "Заклад"), QCoreApplication::translate("TRegisterVerification", "Підрозділ"), QCoreApplication::translate("TRegisterVerification", "№ рядка"), QCoreApplication::translate("TRegisterVerification", "Назва посади в штатному розписі"), QCoreApplication::translate("TRegisterVerification", "Спец-ть шт. р."),
            QCoreApplication::translate("TRegisterVerification", "Текст помилки"), QCoreApplication::translate("TRegisterVerification", "Вид помилки")};
}

} // namespace vc
