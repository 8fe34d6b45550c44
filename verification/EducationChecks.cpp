// The education and qualification part of the register check: the diplomas against the birth
// date and the post, the qualification a diploma speciality allows, and the courses against the
// attestations they lead to.

#include "verification/RegisterVerificationPrivate.h"

namespace vc {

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
    f.ownType = integer(card, "DIC_MED_PRAC_ID");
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
    // the courses by the rows of the field checks: as a whole, then each record's fields and its
    // worker's other courses and attestations; other and junior staff type the speciality, and so
    // do doctors for a course of kind 17
    FieldSubject subject;
    subject.type = type;
    subject.typeName = facts.typeName;
    subject.institutionKind = integer(card, "VC_TIP_ZAKLADU");
    subject.worker = &facts;
    subject.records = &rows;
    subject.related = &attestations;
    QMap<int, TVerifyRow> once; // the rows of the field checks reported once for the worker
    applyFieldChecks(card, FieldRecord::Qualification, subject, &once);
    for (const TVerifyRow& k : rows) {
        const int kind = isNull(k.value(QStringLiteral("DIC_VID_PIDG_ID"))) ? -1 : integer(k, "DIC_VID_PIDG_ID");
        subject.typedAsText = type == 3 || type == 6 || (isDoctorType(type) && kind == 17);
        applyFieldChecks(card, FieldRecord::Qualification, k, subject, &once);
    }
    reportOnceFieldChecks(card, once, subject);
    reportRuleFindings(card, 71, ruleFailure(m_qualificationRules, rows));
}

} // namespace vc
