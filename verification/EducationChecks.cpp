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

// The qualifications a diploma speciality allows, by the base level of the education.
QString allowedQualifications(int base, int speciality) {
    struct Row {
        int base;
        QList<int> specialities;
        const char* allowed;
    };
    static const QList<Row> table = {
        {1, {1, 40}, "1, 2, 3"}, {1, {2}, "1, 4"},      {1, {3, 4, 11, 12}, "6"}, {1, {5}, "1"},       {1, {6}, "10"},
        {1, {7}, "11"},          {1, {8}, "12"},        {1, {9}, "13"},           {1, {10}, "14"},     {1, {41}, "5"},
        {1, {42}, "1, 8"},       {1, {43}, "7"},        {1, {44}, "9"},           {1, {45}, "15"},     {2, {40, 62}, "61, 54"},
        {2, {41}, "76, 77, 78"}, {2, {42}, "68, 69"},   {2, {43, 70}, "68"},      {2, {44, 73}, "71, 52"},
        {2, {45}, "74, 75, 53"}, {2, {60, 61}, "60"},   {2, {63}, "62"},          {2, {64, 65}, "63, 51, 50"},
        {2, {66}, "64"},         {2, {67}, "65"},       {2, {68}, "66"},          {2, {69}, "67"},     {2, {71, 72}, "70"},
        {2, {74}, "72, 73"},     {2, {75}, "74, 53"},   {2, {77}, "76"},          {2, {78}, "75"},     {2, {79}, "74"}};
    for (const Row& r : table)
        if (r.base == base && r.specialities.contains(speciality))
            return QString::fromLatin1(r.allowed);
    return {};
}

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
    const char* fields[3] = {"NAZVA_INSTITUT", "DIPLOM_NOM", "DIPLOM_VID_DATE"};
    for (int i = 0; i < 3; ++i) {
        const QList<TVerifyRow> r = select(
            m_db, tr,
            QStringLiteral("select first 1 f.nazva_rus from dic_fields f join dic_tables t on t.dic_tables_id = f.dic_tables_id "
                           "where upper(trim(t.nazva)) = 'REG_KADR_OBRAZ' and upper(trim(f.nazva)) = :f"),
            {{QStringLiteral("f"), QString::fromLatin1(fields[i])}});
        m_diplomaFieldNames[i] = r.isEmpty() || str(r.front(), "NAZVA_RUS").isEmpty() ? QString::fromLatin1(fields[i])
                                                                                      : str(r.front(), "NAZVA_RUS");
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
    const int type = facts.type;
    const QString typeName = facts.typeName;
    const QDate birth = date(card, "NARODG_DATE");
    const int mainId = integer(card, "REG_KADR_OBRAZ_ID");
    bool fieldsFailed = false, d14 = false, d70 = false, d17 = false, d50 = false, dnull = false, levelWrong = false;
    bool missingAsError = false;
    QString fieldErrors, fieldWarnings, levelName;
    QStringList missing;
    for (const TVerifyRow& o : rows) {
        if (!fieldsFailed) {
            QString e, w;
            if (!VerifyCheckFields(m_educationRules, e, w, o)) {
                fieldsFailed = true;
                fieldErrors = e;
                fieldWarnings = w;
            }
        }
        const QDate diploma = date(o, "DIPLOM_VID_DATE");
        if (isMedicalType(type)) {
            if (!diploma.isValid()) {
                dnull = true;
            } else if (birth.isValid()) {
                d14 = d14 || diploma < birth.addYears(14);
                d70 = d70 || diploma > birth.addYears(70);
                d17 = d17 || (integer(o, "DIC_RIVEN_OSVIT_ID") != 1 && diploma < birth.addYears(17));
                d50 = d50 || diploma > birth.addYears(50);
            }
        }
        if (mainId <= 0 || integer(o, "REG_KADR_OBRAZ_ID") != mainId)
            continue;
        facts.graduated = diploma;
        const bool medical = str(o, "MED_NOT") == QStringLiteral("медична");
        const QString baseText = str(o, "VC_RIVEN_BASE");
        const int base = baseText.isEmpty() ? -1 : baseText.toInt();
        if (medical && base != 1 && base != 2) {
            levelWrong = true;
            levelName = base == 3 ? QStringLiteral("-") : QString();
        }
        // the diploma's data
        const bool noNumber = str(o, "DIPLOM_NOM").isEmpty(), noDate = !diploma.isValid();
        if (medical && isMedicalType(type) && (base == 1 || base == 2)) {
            missingAsError = true;
            if (str(o, "NAZVA_INSTITUT").isEmpty())
                missing << m_diplomaFieldNames[0];
            if (noNumber)
                missing << m_diplomaFieldNames[1];
            if (noDate)
                missing << m_diplomaFieldNames[2];
        } else if (!medical && base == 1) {
            if (noNumber)
                missing << m_diplomaFieldNames[1];
            if (noDate)
                missing << m_diplomaFieldNames[2];
        }
        // the diploma's speciality, qualification and school, by the rows of the field checks
        FieldSubject subject;
        subject.type = type;
        subject.typeName = typeName;
        subject.medical = medical;
        subject.typedAsText = type == 3 || type == 6;
        applyFieldChecks(card, FieldRecord::Education, o, subject);
        const int s = dictionaryCode(o, "DIC_SPEC_DIPL_ID");
        const QString sName = m_diplomaSpecialities.value(s);
        const int q = dictionaryCode(o, "DIC_KVAL_DIPL_ID");
        const QString qName = m_diplomaQualifications.value(q);
        // the qualification the speciality allows
        const QString allowed = allowedQualifications(base, s);
        if (!allowed.isEmpty()) {
            QStringList ids = allowed.split(QStringLiteral(", "));
            if (!ids.contains(QString::number(q))) {
                QStringList names;
                for (const QString& id : ids)
                    names << m_diplomaQualifications.value(id.toInt());
                addWorker(card, 122,
                          QCoreApplication::translate("TRegisterVerification",
                                                      "Значення поля \"Кваліфікація по диплому\" - \"%1\" не відповідає значенню "
                                                      "поля \"Спеціальність по диплому\" - \"%2\". Коректні значення: ")
                                  .arg(qName, sName) +
                              names.join(QStringLiteral("; ")) + QLatin1Char('.'),
                          true);
            }
        }
    }
    if (d17 && !dnull && !d14)
        addWorker(card, 77, {}, true);
    if (d50 && !dnull && !d70)
        addWorker(card, 78, {}, true);
    if (d14 && !dnull)
        addWorker(card, 103, {}, false);
    if (d70 && !dnull)
        addWorker(card, 104, {}, false);
    if (levelWrong)
        addWorker(card, 128, QStringLiteral("\"") + levelName + QStringLiteral("\""), false);
    if (!missing.isEmpty())
        addWorker(card, 106, missing.join(QStringLiteral(", ")), !missingAsError);
    if (fieldsFailed) {
        if (!fieldErrors.isEmpty())
            addWorker(card, 106, fieldErrors, false);
        if (!fieldWarnings.isEmpty())
            addWorker(card, 106, fieldWarnings, true);
    }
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
    QSet<int> once; // the rows of the field checks reported once for the worker
    bool fieldsFailed = false, f168 = false, internship = false;
    QString fieldErrors, fieldWarnings;
    for (const TVerifyRow& k : rows) {
        if (!fieldsFailed) {
            QString e, w;
            if (!VerifyCheckFields(m_qualificationRules, e, w, k)) {
                fieldsFailed = true;
                fieldErrors = e;
                fieldWarnings = w;
            }
        }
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
        const QVariant specType = k.value(QStringLiteral("VC_MED_PRAC_SPEC")), kindType = k.value(QStringLiteral("VC_MED_PRAC_VID"));
        if (!isNull(specType) && !isNull(kindType)) {
            const int st = specType.toInt(), kt = kindType.toInt();
            if ((isDoctorType(st) && !isDoctorType(kt)) || ((st == 2 || st == 5) && kt != 2 && kt != 5) ||
                (st == 6 && kt != 6 && !(isDoctorType(kt) && isDoctorLikeSpeciality(speciality))))
                f168 = true;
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
    if (f168)
        addWorker(card, 168, {}, false);
    reportOnceFieldChecks(card, once, subject);
    if (fieldsFailed) {
        if (!fieldErrors.isEmpty())
            addWorker(card, 71, QStringLiteral(": ") + fieldErrors, false);
        if (!fieldWarnings.isEmpty())
            addWorker(card, 71, QStringLiteral(": ") + fieldWarnings, true);
    }
}

} // namespace vc
