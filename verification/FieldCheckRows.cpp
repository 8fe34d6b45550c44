// The field checks of the register check as rows (code, record, field, condition, ranges by staff
// type, importance, message, whether the repair may change the field), and the one loop that
// applies them to a record.

#include "verification/RegisterVerificationPrivate.h"

namespace vc {

namespace {

// What a field check holds a field to.
enum class FieldCondition {
    Required,         // filled: a chosen code, or where the field may be typed, a typed text
    NotDash,          // not the dictionaries' "-": neither the code 0 nor, where typed, the text "-"
    RangeByStaffType, // a chosen code lies in the range of the worker's type of medical staff
    FromDictionary,   // chosen from the dictionary: a code and the name beside it
    TextOnly,         // typed as text where the field is typed: a chosen code fails
    SystemCode,       // only the dictionary's own codes (up to 10000) may be chosen
    DateOrder,        // the date not after the other one (the working date when none is named)
    ReservedRange,    // a code of the ranges is kept for one kind of record (kindColumn = kindValue)
    StaffTypeMatch    // the type of medical staff the dictionary gives the chosen value is the record's
};

// The range of codes one group of staff types may choose; low above high: none. A reserved
// range names no types.
struct TypeRange {
    QList<int> types;
    int low, high;
    bool warning;
};

// The dictionary whose names a message quotes.
enum FieldDictionary { NoDictionary, DiplomaSpecialities, DiplomaQualifications };

// What the message's %1 and %2 take: the name of the chosen value (from its dictionary, else the
// text typed beside it) and the name of the staff type; None: the code's own text.
enum class FieldArgs { None, NameAndType, Name, Type };

// One field check: the left side is the field of the record, the operator the condition, the
// right side the ranges (or the dictionary, the other date, the type column); then its
// importance and text.
struct FieldCheck {
    int code;
    TRegisterVerification::FieldRecord record;
    const char* idColumn;             // the chosen code (the date of a date order)
    const char* textColumn = nullptr; // the typed text beside it, where the field may be typed
    FieldDictionary dictionary = NoDictionary;
    FieldCondition condition;
    QList<TypeRange> ranges = {};     // RangeByStaffType and ReservedRange
    bool warning = false;             // the others: warning or error
    FieldArgs args = FieldArgs::None;
    const char* message = nullptr;
    bool repairable = false;          // whether the repair may change the field (never: the user chooses these)
    // who the row applies to
    bool medicalOnly = false;         // medical staff with a medical diploma only
    QList<int> exemptInstitutionKinds = {};
    int unless = 0;                   // not applied when the record already failed this code
    // the right side's columns
    const char* otherColumn = nullptr; // DateOrder: the later date (none: the working date); StaffTypeMatch: the type
    const char* kindColumn = nullptr;  // ReservedRange: the record's kind that may use the range
    int kindValue = 0;
    bool unknownTypePasses = false;    // StaffTypeMatch: a value the dictionary gives no type is not checked (else its type is 0)
    bool once = false;                 // reported once for the worker, after all his records of the kind
};

const QList<FieldCheck>& fieldChecks() {
    using R = TRegisterVerification::FieldRecord;
    using C = FieldCondition;
    using A = FieldArgs;
    static const QList<FieldCheck> rows = {
        // the main diploma
        {.code = 112, .record = R::Education, .idColumn = "DIC_SPEC_DIPL_ID", .textColumn = "NAZVA_SPEC_DIPL",
         .dictionary = DiplomaSpecialities, .condition = C::RangeByStaffType,
         .ranges = {{{1, 4}, 1, 59, false}, {{2, 5}, 40, 99, true}, {{3, 6}, 1, 0, false}}, .args = A::NameAndType,
         .message = QT_TRANSLATE_NOOP("TRegisterVerification", "Значення поля \"Спеціальність по диплому\" - \"%1\" не відповідає "
                                                               "типу мед. персоналу працівника - \"%2\".")},
        {.code = 114, .record = R::Education, .idColumn = "DIC_SPEC_DIPL_ID", .textColumn = "NAZVA_SPEC_DIPL",
         .dictionary = DiplomaSpecialities, .condition = C::FromDictionary, .warning = true, .args = A::NameAndType,
         .message = QT_TRANSLATE_NOOP("TRegisterVerification", "Значення поля \"Спеціальність по диплому\" - \"%1\" для "
                                                               "типу мед. персоналу - \"%2\" повинно вибиратись з довідника."),
         .medicalOnly = true},
        {.code = 115, .record = R::Education, .idColumn = "DIC_SPEC_DIPL_ID", .textColumn = "NAZVA_SPEC_DIPL",
         .dictionary = DiplomaSpecialities, .condition = C::TextOnly, .args = A::NameAndType,
         .message = QT_TRANSLATE_NOOP("TRegisterVerification", "Значення поля \"Спеціальність по диплому\" - \"%1\" для "
                                                               "типу мед. персоналу - \"%2\" повинно вводитись текстом.")},
        {.code = 116, .record = R::Education, .idColumn = "DIC_SPEC_DIPL_ID", .textColumn = "NAZVA_SPEC_DIPL",
         .dictionary = DiplomaSpecialities, .condition = C::SystemCode, .args = A::Name,
         .message = QT_TRANSLATE_NOOP("TRegisterVerification",
                                      "Некоректне значення поля \"Спеціальність по диплому\" - \"%1\". З довідника повинні "
                                      "вибиратись лише значення з системними (менше 10000) кодами.")},
        {.code = 117, .record = R::Education, .idColumn = "DIC_KVAL_DIPL_ID", .textColumn = "NAZVA_KVAL_DIPL",
         .dictionary = DiplomaQualifications, .condition = C::RangeByStaffType,
         .ranges = {{{1, 4}, 1, 59, false}, {{2, 5}, 50, 99, true}, {{3, 6}, 1, 0, false}}, .args = A::NameAndType,
         .message = QT_TRANSLATE_NOOP("TRegisterVerification", "Значення поля \"Кваліфікація по диплому\" - \"%1\" не відповідає "
                                                               "типу мед. персоналу працівника - \"%2\".")},
        {.code = 119, .record = R::Education, .idColumn = "DIC_KVAL_DIPL_ID", .textColumn = "NAZVA_KVAL_DIPL",
         .dictionary = DiplomaQualifications, .condition = C::FromDictionary, .warning = true, .args = A::NameAndType,
         .message = QT_TRANSLATE_NOOP("TRegisterVerification", "Значення поля \"Кваліфікація по диплому\" - \"%1\" для "
                                                               "типу мед. персоналу - \"%2\" повинно вибиратись з довідника."),
         .medicalOnly = true},
        {.code = 120, .record = R::Education, .idColumn = "DIC_KVAL_DIPL_ID", .textColumn = "NAZVA_KVAL_DIPL",
         .dictionary = DiplomaQualifications, .condition = C::TextOnly, .args = A::NameAndType,
         .message = QT_TRANSLATE_NOOP("TRegisterVerification", "Значення поля \"Кваліфікація по диплому\" - \"%1\" для "
                                                               "типу мед. персоналу - \"%2\" повинно вводитись текстом.")},
        {.code = 121, .record = R::Education, .idColumn = "DIC_KVAL_DIPL_ID", .textColumn = "NAZVA_KVAL_DIPL",
         .dictionary = DiplomaQualifications, .condition = C::SystemCode, .args = A::Name,
         .message = QT_TRANSLATE_NOOP("TRegisterVerification",
                                      "Некоректне значення поля \"Кваліфікація по диплому\" - \"%1\". З довідника повинні "
                                      "вибиратись лише значення з системними (менше 10000) кодами.")},
        {.code = 181, .record = R::Education, .idColumn = "DIC_INSTITUT_ID", .condition = C::Required, .warning = true,
         .args = A::Type,
         .message = QT_TRANSLATE_NOOP("TRegisterVerification", "Значення поля \"Навчальний заклад\" для типу мед. "
                                                               "персоналу - \"%1\" повинно вибиратись з довідника."),
         .medicalOnly = true},
        // the courses: each record as it comes
        {.code = 148, .record = R::Qualification, .idColumn = "DIC_SPEC_ID", .textColumn = "NAZVA_SPEC",
         .condition = C::ReservedRange, .ranges = {{{}, 180, 184, false}}, .args = A::Name,
         .message = QT_TRANSLATE_NOOP("TRegisterVerification",
                                      "В закладці кваліфікація cпеціальність \"%1\"дозволено використовувати лише для "
                                      "інтернатури."),
         .kindColumn = "DIC_VID_PIDG_ID", .kindValue = 2},
        {.code = 123, .record = R::Qualification, .idColumn = "DIC_SPEC_ID", .condition = C::StaffTypeMatch, .warning = true,
         .args = A::Type,
         .message = QT_TRANSLATE_NOOP("TRegisterVerification", "Значення поля \"Спеціальність (кваліфікація)\" не "
                                                               "відповідає типу мед. персоналу працівника - \"%1\"."),
         .exemptInstitutionKinds = {208, 209}, .otherColumn = "VC_MED_PRAC_SPEC"},
        // the courses: once for the worker, whichever record fails
        {.code = 46, .record = R::Qualification, .idColumn = "DIC_VID_PIDG_ID", .condition = C::NotDash, .once = true},
        {.code = 47, .record = R::Qualification, .idColumn = "PROHOD_DATE_FROM", .condition = C::Required, .once = true},
        {.code = 47, .record = R::Qualification, .idColumn = "PROHOD_DATE_TO", .condition = C::Required, .once = true},
        {.code = 118, .record = R::Qualification, .idColumn = "DIC_SPEC_ID", .textColumn = "NAZVA_SPEC", .condition = C::Required,
         .once = true},
        {.code = 45, .record = R::Qualification, .idColumn = "DIC_SPEC_ID", .textColumn = "NAZVA_SPEC", .condition = C::NotDash,
         .once = true},
        {.code = 206, .record = R::Qualification, .idColumn = "PROHOD_DATE_FROM", .condition = C::DateOrder, .warning = true,
         .once = true},
        // the staff rows: the speciality's range and the post and speciality the reports count the row under
        {.code = 131, .record = R::Staff, .idColumn = "DIC_SPEC_ID", .condition = C::RangeByStaffType,
         .ranges = {{{2}, 500, 599, false}}, .args = A::Type,
         .message = QT_TRANSLATE_NOOP("TRegisterVerification", "Для типу медичного персоналу \"%1\" задана застаріла спеціальність")},
        {.code = 57, .record = R::Staff, .idColumn = "K4_PROF_Z", .condition = C::Required},
        {.code = 57, .record = R::Staff, .idColumn = "DIC_SPEC_ID_Z", .condition = C::Required},
        {.code = 55, .record = R::Staff, .idColumn = "K4_PROF_Z", .condition = C::StaffTypeMatch, .unless = 57,
         .otherColumn = "VC_POST_Z_TYPE", .unknownTypePasses = true},
        {.code = 56, .record = R::Staff, .idColumn = "DIC_SPEC_ID_Z", .condition = C::StaffTypeMatch, .unless = 57,
         .otherColumn = "VC_SPEC_Z_TYPE", .unknownTypePasses = true},
    };
    return rows;
}

// Whether the record fails the check, and with which importance.
std::optional<bool> fieldCheckFails(const FieldCheck& c, const TVerifyRow& row, int type, bool typedAsText, const QDate& today) {
    const QVariant raw = row.value(QLatin1String(c.idColumn));
    const int v = dictionaryCode(row, c.idColumn);
    const QString text = c.textColumn ? str(row, c.textColumn) : QString();
    switch (c.condition) {
    case FieldCondition::Required:
        if (isNull(raw) && (!c.textColumn || !typedAsText || text.isEmpty()))
            return c.warning;
        break;
    case FieldCondition::NotDash:
        if ((!isNull(raw) && raw.toInt() == 0) || (c.textColumn && typedAsText && isNull(raw) && text == QStringLiteral("-")))
            return c.warning;
        break;
    case FieldCondition::RangeByStaffType:
        if (v != -1)
            for (const TypeRange& r : c.ranges)
                if (r.types.contains(type))
                    return v < r.low || v > r.high ? std::optional<bool>(r.warning) : std::nullopt;
        break;
    case FieldCondition::FromDictionary:
        if (v == -1 || text.isEmpty() || text == QStringLiteral("-"))
            return c.warning;
        break;
    case FieldCondition::TextOnly:
        if (typedAsText && v != -1)
            return c.warning;
        break;
    case FieldCondition::SystemCode:
        if (v > 10000)
            return c.warning;
        break;
    case FieldCondition::DateOrder: {
        const QDate d = date(row, c.idColumn), later = c.otherColumn ? date(row, c.otherColumn) : today;
        if (d.isValid() && later.isValid() && d > later)
            return c.warning;
        break;
    }
    case FieldCondition::ReservedRange: {
        const QVariant kind = c.kindColumn ? row.value(QLatin1String(c.kindColumn)) : QVariant();
        if (c.kindColumn && !isNull(kind) && kind.toInt() == c.kindValue)
            break;
        for (const TypeRange& r : c.ranges)
            if (v != -1 && v >= r.low && v <= r.high)
                return r.warning;
        break;
    }
    case FieldCondition::StaffTypeMatch: {
        const QVariant given = row.value(QLatin1String(c.otherColumn));
        if (isNull(raw) || (isNull(given) && c.unknownTypePasses))
            break;
        if ((isNull(given) ? 0 : given.toInt()) != type)
            return c.warning;
        break;
    }
    }
    return std::nullopt;
}

} // namespace

QString TRegisterVerification::fieldName(int dictionary, int code) const {
    switch (dictionary) {
    case DiplomaSpecialities:
        return m_diplomaSpecialities.value(code);
    case DiplomaQualifications:
        return m_diplomaQualifications.value(code);
    default:
        return {};
    }
}

void TRegisterVerification::applyFieldChecks(const TVerifyRow& subject, FieldRecord record, const TVerifyRow& row,
                                             const FieldSubject& s, QSet<int>* once) {
    const QList<FieldCheck>& checks = fieldChecks();
    QList<int> failed; // the codes this record failed so far
    for (qsizetype i = 0; i < checks.size(); ++i) {
        const FieldCheck& c = checks[i];
        if (c.record != record || (c.unless != 0 && failed.contains(c.unless)) ||
            (c.medicalOnly && !(s.medical && isMedicalType(s.type))) || c.exemptInstitutionKinds.contains(s.institutionKind))
            continue;
        const std::optional<bool> warning = fieldCheckFails(c, row, s.type, s.typedAsText, m_opt.workingDate);
        if (!warning)
            continue;
        failed.append(c.code);
        if (c.once) {
            if (once)
                once->insert(int(i));
            continue;
        }
        reportFieldCheck(subject, int(i), row, s, *warning);
    }
}

void TRegisterVerification::reportOnceFieldChecks(const TVerifyRow& subject, const QSet<int>& failed, const FieldSubject& s) {
    const QList<FieldCheck>& checks = fieldChecks();
    for (qsizetype i = 0; i < checks.size(); ++i)
        if (failed.contains(int(i)))
            reportFieldCheck(subject, int(i), TVerifyRow(), s, checks[i].warning);
}

void TRegisterVerification::reportFieldCheck(const TVerifyRow& subject, int index, const TVerifyRow& row, const FieldSubject& s,
                                             bool warning) {
    const FieldCheck& c = fieldChecks()[index];
    QString text;
    if (c.message) {
        const QString name = c.dictionary != NoDictionary ? fieldName(c.dictionary, dictionaryCode(row, c.idColumn))
                                                         : (c.textColumn ? str(row, c.textColumn) : QString());
        text = QCoreApplication::translate("TRegisterVerification", c.message);
        switch (c.args) {
        case FieldArgs::None:
            break;
        case FieldArgs::NameAndType:
            text = text.arg(name, s.typeName);
            break;
        case FieldArgs::Name:
            text = text.arg(name);
            break;
        case FieldArgs::Type:
            text = text.arg(s.typeName);
            break;
        }
    }
    if (c.record == FieldRecord::Staff)
        addStaff(subject, c.code, text, warning);
    else
        addWorker(subject, c.code, text, warning);
}

} // namespace vc
