// The education and qualification part of the register check: the diplomas against the birth
// date and the post, the qualification a diploma speciality allows, and the courses against the
// attestations they lead to.

#include "verification/RegisterVerificationPrivate.h"

#include <cmath>

namespace vc {

namespace {

// Whole years of 365.25 days between two dates, truncated.
int wholeYears(const QDate& from, const QDate& to) { return int(std::floor(double(from.daysTo(to)) / 365.25)); }

bool isDoctorType(int type) { return type == 1 || type == 4; }

} // namespace

void TRegisterVerification::loadDictionaries(db::Transaction& tr) {
    m_typeNames.clear();
    m_diplomaSpecialities.clear();
    m_diplomaQualifications.clear();
    for (const TVerifyRow& r : select(m_db, tr, QStringLiteral("select dic_med_prac_id id, nazva from dic_med_prac"), {}))
        m_typeNames.insert(integer(r, "ID"), str(r, "NAZVA"));
    for (const TVerifyRow& r : select(m_db, tr, QStringLiteral("select dic_spec_dipl_id id, nazva from dic_spec_dipl"), {}))
        m_diplomaSpecialities.insert(integer(r, "ID"), str(r, "NAZVA"));
    for (const TVerifyRow& r : select(m_db, tr, QStringLiteral("select dic_kval_dipl_id id, nazva from dic_kval_dipl"), {}))
        m_diplomaQualifications.insert(integer(r, "ID"), str(r, "NAZVA"));
    m_diplomaFieldNames.clear();
    for (const QString& field : {QStringLiteral("NAZVA_INSTITUT"), QStringLiteral("DIPLOM_NOM"), QStringLiteral("DIPLOM_VID_DATE")}) {
        const QList<TVerifyRow> r = select(
            m_db, tr,
            QStringLiteral("select first 1 f.nazva_rus from dic_fields f join dic_tables t on t.dic_tables_id = f.dic_tables_id "
                           "where upper(trim(t.nazva)) = 'REG_KADR_OBRAZ' and upper(trim(f.nazva)) = :f"),
            {{QStringLiteral("f"), field}});
        m_diplomaFieldNames.insert(field, r.isEmpty() || str(r.front(), "NAZVA_RUS").isEmpty() ? field : str(r.front(), "NAZVA_RUS"));
    }
}

TRegisterVerification::WorkerFacts TRegisterVerification::workerFacts(const TVerifyRow& card, const QList<TVerifyRow>& posts) {
    WorkerFacts f;
    f.type = integer(card, "DIC_MED_PRAC_ID2");
    f.typeName = m_typeNames.value(f.type);
    f.listed = isListedInstitutionKind(integer(card, "VC_TIP_ZAKLADU"));
    int mainSpec = 0;
    for (const TVerifyRow& post : posts) {
        const bool main = str(post, "NOVIY") == QStringLiteral("так");
        const int speciality = integer(post, "VC_SHTAT_SPEC");
        if (main && isInternCode(post.value(QStringLiteral("VC_K4_PROF"))))
            f.intern = true;
        if (main && mainSpec == 0)
            mainSpec = speciality;
        if (speciality > 0 && !f.postSpecialities.contains(speciality))
            f.postSpecialities.append(speciality);
    }
    f.special6 = f.type == 6 && isDoctorLikeSpeciality(mainSpec) && !f.listed;
    return f;
}

void TRegisterVerification::checkWorkerEducation(const TVerifyRow& card, const QList<TVerifyRow>& rows, WorkerFacts& facts) {
    const int mainId = integer(card, "REG_KADR_OBRAZ_ID");
    // every diploma against the birth date, the main one's speciality, qualification, school,
    // level and data, by the rows of the field checks
    FieldSubject subject;
    subject.type = facts.type;
    subject.typeName = facts.typeName;
    subject.typedAsText = facts.type == 3 || facts.type == 6;
    subject.birth = date(card, "NARODG_DATE");
    QMap<int, TVerifyRow> once;
    for (const TVerifyRow& o : rows) {
        subject.medical = str(o, "MED_NOT") == QStringLiteral("медична");
        applyFieldChecks(card, FieldRecord::Education, o, subject, &once);
        if (mainId <= 0 || integer(o, "REG_KADR_OBRAZ_ID") != mainId)
            continue;
        facts.graduated = date(o, "DIPLOM_VID_DATE");
        applyFieldChecks(card, FieldRecord::MainEducation, o, subject, &once);
    }
    reportOnceFieldChecks(card, once, subject);
    reportRuleFindings(card, 106, ruleFailure(m_educationRules, rows), QString());
}

void TRegisterVerification::checkWorkerQualification(const TVerifyRow& card, const QList<TVerifyRow>& rows,
                                                     const QList<TVerifyRow>& attestations, const WorkerFacts& facts) {
    const int type = facts.type;
    const int ownType = integer(card, "DIC_MED_PRAC_ID");
    const QDate today = m_opt.workingDate;
    const bool young = facts.graduated.isValid() && wholeYears(facts.graduated, today) < 10;
    if (rows.isEmpty() && (isDoctorType(type) || facts.special6))
        addWorker(card, 187, {}, false);
    auto attested = [&](int speciality, const QList<int>& categories, const QDate& from, const QDate& to) {
        for (const TVerifyRow& a : attestations) {
            const QDate on = date(a, "ATTEST_DATE");
            if (integer(a, "DIC_SPEC_ID") == speciality && categories.contains(integer(a, "DIC_KATEG_ID")) && on.isValid() && on >= from &&
                on <= to)
                return true;
        }
        return false;
    };
    FieldSubject subject;
    subject.type = type;
    subject.typeName = facts.typeName;
    subject.institutionKind = integer(card, "VC_TIP_ZAKLADU");
    QMap<int, TVerifyRow> once; // the rows of the field checks reported once for the worker
    bool internship = false;
    for (const TVerifyRow& k : rows) {
        const bool specNull = isNull(k.value(QStringLiteral("DIC_SPEC_ID")));
        const int speciality = integer(k, "DIC_SPEC_ID");
        const bool kindNull = isNull(k.value(QStringLiteral("DIC_VID_PIDG_ID")));
        const int kind = kindNull ? -1 : integer(k, "DIC_VID_PIDG_ID");
        const QString specText = str(k, "NAZVA_SPEC");
        const QDate from = date(k, "PROHOD_DATE_FROM"), to = date(k, "PROHOD_DATE_TO");
        // the record's fields, by the rows of the field checks (other and junior staff type the
        // speciality, and so do doctors for a course of kind 17)
        subject.typedAsText = type == 3 || type == 6 || (isDoctorType(type) && kind == 17);
        applyFieldChecks(card, FieldRecord::Qualification, k, subject, &once);
        const bool basicKind = kind == 1 || kind == 2 || kind == 3;
        if (isDoctorType(ownType) && str(k, "VC_BAZOVA") == QStringLiteral("базовий") && !specNull && basicKind) {
            for (const TVerifyRow& other : rows)
                if (integer(other, "REG_KADR_KVAL_ID") != integer(k, "REG_KADR_KVAL_ID") &&
                    !isNull(other.value(QStringLiteral("DIC_SPEC_ID"))) && integer(other, "DIC_SPEC_ID") == speciality &&
                    QList<int>{1, 2, 3}.contains(integer(other, "DIC_VID_PIDG_ID"))) {
                    addWorker(card, 184,
                              QCoreApplication::translate("TRegisterVerification",
                                                          "У закладці \"Кваліфікація\" внесено два або більше записів з видом "
                                                          "підготовки: інтернатура, магістратура або спеціалізація за спеціальністю "
                                                          "\"%1\"")
                                  .arg(specText),
                              true);
                    break;
                }
        }
        if (isDoctorType(type) && !facts.intern && basicKind && young && to.isValid() && to.daysTo(today) > 90 &&
            !attested(speciality, {1}, to.addDays(-90), to.addDays(90)))
            addWorker(card, 185,
                      QCoreApplication::translate("TRegisterVerification",
                                                  "У закладці \"Атестація\" не внесено запис про присвоєння звання \"%1-спеціаліст\" по "
                                                  "спеціальності \"%2\" після закінчення інтернатури або спеціалізації, або дата "
                                                  "атестації відрізняється більш ніж на 90 днів від дати закінчення кваліфікації")
                          .arg(type == 4 ? QCoreApplication::translate("TRegisterVerification", "провізор")
                                         : QCoreApplication::translate("TRegisterVerification", "лікар"),
                               specText),
                      true);
        if (kind == 2 || kind == 3)
            internship = true;
        if (!facts.listed && !facts.intern && isDoctorType(type) && facts.postSpecialities.contains(speciality) && kind == 10 &&
            to.isValid() && to >= today.addYears(-6) && to <= today.addYears(-1)) {
            bool later = false;
            for (const TVerifyRow& other : rows)
                if (!isNull(other.value(QStringLiteral("DIC_SPEC_ID"))) && integer(other, "DIC_SPEC_ID") == speciality &&
                    date(other, "PROHOD_DATE_TO").isValid() && date(other, "PROHOD_DATE_TO") > to)
                    later = true;
            if (!later && !attested(speciality, {2, 3, 4}, from.isValid() ? from : to, to.addMonths(12)))
                addWorker(card, 190,
                          QCoreApplication::translate("TRegisterVerification",
                                                      "У закладці \"Атестація\" не внесено запис про присвоєння категорії за "
                                                      "спеціальністю \"%1\" на протязі одного року після закінчення ПАЦ")
                              .arg(specText),
                          true);
        }
    }
    if (isDoctorType(ownType) && !internship && young)
        addWorker(card, 188, {}, false);
    reportOnceFieldChecks(card, once, subject);
    reportRuleFindings(card, 71, ruleFailure(m_qualificationRules, rows));
}

} // namespace vc
