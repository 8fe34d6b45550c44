// The field checks of the register check as rows (code, record, field, condition, ranges by staff
// type, importance, message, whether the repair may change the field, whom the row applies to and
// how it is reported), and the one loop that applies them to a record: the diplomas (each against
// the birth date; the main one's speciality, qualification, school, level and data), the courses
// (their fields, and against the worker's other courses and attestations) and the staff rows
// (rates, speciality, post and name).

#include "verification/RegisterVerificationPrivate.h"

#include <algorithm>
#include <cmath>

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
    ReservedRange,    // a code of the ranges is kept for the records the row leaves out (exceptColumn)
    StaffTypeMatch,   // the type of medical staff the dictionary gives the chosen value is the record's
    Filled,           // a value given (a text not blank)
    Chosen,           // a code chosen: neither none nor the dictionaries' "-" (0)
    NotChosen,        // no code chosen: the record takes none here
    SameAs,           // the chosen code is the one the other column gives (none or 0 there: not checked)
    YoungerThan,      // the date before the worker's birthday of `limit` years
    OlderThan,        // the date after the worker's birthday of `limit` years
    Above,            // the value above the other column's (none named: above `limit`)
    Below,            // the value below the other column's (none named: below `limit`)
    Steps,            // the value a whole number of steps of `limit`
    OneOf,            // the value one of `values`
    AllowedByOther,   // the chosen code one of those the other column's code allows at the education's level
    ServesStaffType,  // the kind of course (its staff type in the other column) serves the staff type of the
                      // chosen speciality (here): doctors and pharmacists, middle medical staff, other staff
                      // (who may take a doctors' course in a speciality counted with doctors)
    // conditions over the worker's other records
    Repeated,         // another of his records of the kind holds the same chosen code (both chosen), and where
                      // the row names whenColumn, one of whenValues there too; with otherColumn: a later date there
    FollowedByRelated,// one of his related records of the code, of one of related.kinds, is dated within the window
                      // the record's dates open (compared as whole numbers: none is 0 on both sides)
    NoRecord          // over his records of the kind as a whole: none (where the row names whenColumn, none of
                      // whenValues there)
};

// Whether the condition looks at the worker's records of the kind as a whole, not at one record.
bool overRecords(FieldCondition c) { return c == FieldCondition::NoRecord; }

// What the row asks of the worker beside his record; all of them hold.
enum class WorkerFact {
    Doctor,          // the type of medical staff the checks take is of doctors or pharmacists
    OwnDoctor,       // the card's own type of medical staff is
    DoctorLikeOther, // other staff on a main post of a speciality counted with doctors, not in a listed institution
    NotIntern,       // not on an intern's main post
    NotListed,       // not in an institution of a kind the attestation rules leave out
    Young            // his main diploma less than ten whole years before the working date
};

// A date moved by whole days, months or years (the day clipped to the month's length).
struct DateShift {
    int days = 0, months = 0, years = 0;
};

QDate shifted(const QDate& d, const DateShift& by) { return d.addYears(by.years).addMonths(by.months).addDays(by.days); }

// Whole years of 365.25 days between two dates, truncated.
int wholeYears(const QDate& from, const QDate& to) { return int(std::floor(double(from.daysTo(to)) / 365.25)); }

// The related records a FollowedByRelated row looks for: of the record's code in `match`, of one
// of `kinds` in `kind`, dated in `date`.
struct RelatedRecords {
    const char* match = nullptr;
    const char* kind = nullptr;
    QList<int> kinds = {};
    const char* date = nullptr;
};

// The window a record's dates open: from the date in `from` (none named or no date there: the
// one in `to`) moved by `before`, to the date in `to` moved by `after`, both days in.
struct DateWindow {
    const char* from = nullptr;
    DateShift before = {};
    const char* to = nullptr;
    DateShift after = {};
};

// Whom a row applies to, by the worker's type of medical staff and the record's diploma.
enum class FieldApplies {
    Everyone,
    MedicalStaff,                // medical staff (doctors, middle medical staff, pharmacists)
    MedicalDiploma,              // a medical diploma
    MedicalDiplomaOfMedicalStaff,
    OtherDiploma                 // a diploma that is not medical
};

// A guard's mark: a row of it is never reported, the rows that name it in `unless` give way to it.
constexpr int kUndatedDiploma = -1;
constexpr int kLaterCourse = -2;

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
// text typed beside it) and the name of the staff type; None: the code's own text. Level: no
// message, the level of education the value names in quotes; FieldName: no message, the field's
// name in the field dictionary (the rows gathered into one finding join their names); Allowed:
// the names of the chosen value and of the other column's, then those of the values allowed.
// TitleAndName: the title of the worker's staff type ("лікар", for pharmacists "провізор") and
// the name.
enum class FieldArgs { None, NameAndType, Name, Type, Level, FieldName, Allowed, TitleAndName };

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
    FieldApplies applies = FieldApplies::Everyone;
    QList<WorkerFact> facts = {};      // applied only to a worker of whom all these hold
    QList<int> exemptInstitutionKinds = {};
    QList<int> unless = {};            // not applied when the record (a row reported once: the worker) failed one of these codes
    const char* exceptColumn = nullptr; // not applied to a record whose value here is exceptValue
    int exceptValue = 0;
    const char* whenColumn = nullptr;  // applied only to a record whose value here is one of whenValues
    QList<int> whenValues = {};
    const char* whenTextColumn = nullptr; // applied only to a record whose text here is whenText
    const char* whenText = nullptr;
    bool onPostSpeciality = false;     // applied only to a record whose code is the speciality of one of the worker's current posts
    const char* datedColumn = nullptr; // applied only to a record dated here within the working date moved by notBefore
    std::optional<DateShift> notBefore = std::nullopt; // and notAfter (none: no bound)
    std::optional<DateShift> notAfter = std::nullopt;
    int chain = 0;                     // of the rows of one chain the first whose condition holds ends it
    QList<const char*> needs = {};     // reported only when these are filled (the condition held all the same)
    // the right side
    const char* otherColumn = nullptr; // DateOrder: the later date (none: the working date); StaffTypeMatch: the type;
                                       // SameAs, Above, Below, AllowedByOther: the other value
    bool unknownTypePasses = false;    // StaffTypeMatch: a value the dictionary gives no type is not checked (else its type is 0)
    double limit = 0;                  // YoungerThan, OlderThan: years; Above, Below: the bound; Steps: the step
    QList<int> values = {};            // OneOf
    RelatedRecords related = {};       // FollowedByRelated: what is looked for
    DateWindow window = {};            // and within which dates
    // how it is reported
    bool once = false;                 // reported once for the worker, after all his records of the kind
    bool silent = false;               // never reported: a guard the rows name in `unless`
    bool gather = false;               // the rows of the code that fail join their names in one finding
};

// The qualifications a diploma speciality allows, by the base level of the education (none:
// any).
QList<int> allowedQualifications(int base, int speciality) {
    struct Row {
        int base;
        QList<int> specialities;
        QList<int> allowed;
    };
    static const QList<Row> table = {
        {1, {1, 40}, {1, 2, 3}}, {1, {2}, {1, 4}},      {1, {3, 4, 11, 12}, {6}}, {1, {5}, {1}},       {1, {6}, {10}},
        {1, {7}, {11}},          {1, {8}, {12}},        {1, {9}, {13}},           {1, {10}, {14}},     {1, {41}, {5}},
        {1, {42}, {1, 8}},       {1, {43}, {7}},        {1, {44}, {9}},           {1, {45}, {15}},     {2, {40, 62}, {61, 54}},
        {2, {41}, {76, 77, 78}}, {2, {42}, {68, 69}},   {2, {43, 70}, {68}},      {2, {44, 73}, {71, 52}},
        {2, {45}, {74, 75, 53}}, {2, {60, 61}, {60}},   {2, {63}, {62}},          {2, {64, 65}, {63, 51, 50}},
        {2, {66}, {64}},         {2, {67}, {65}},       {2, {68}, {66}},          {2, {69}, {67}},     {2, {71, 72}, {70}},
        {2, {74}, {72, 73}},     {2, {75}, {74, 53}},   {2, {77}, {76}},          {2, {78}, {75}},     {2, {79}, {74}}};
    for (const Row& r : table)
        if (r.base == base && r.specialities.contains(speciality))
            return r.allowed;
    return {};
}

// The base level of the education a record names (-1: none).
int baseLevel(const TVerifyRow& row) {
    const QString base = str(row, "VC_RIVEN_BASE");
    return base.isEmpty() ? -1 : base.toInt();
}

const QList<FieldCheck>& fieldChecks() {
    using R = TRegisterVerification::FieldRecord;
    using C = FieldCondition;
    using A = FieldArgs;
    static const QList<FieldCheck> rows = {
        // the main diploma
        {.code = 112, .record = R::MainEducation, .idColumn = "DIC_SPEC_DIPL_ID", .textColumn = "NAZVA_SPEC_DIPL",
         .dictionary = DiplomaSpecialities, .condition = C::RangeByStaffType,
         .ranges = {{{1, 4}, 1, 59, false}, {{2, 5}, 40, 99, true}, {{3, 6}, 1, 0, false}}, .args = A::NameAndType,
         .message = QT_TRANSLATE_NOOP("TRegisterVerification", "Значення поля \"Спеціальність по диплому\" - \"%1\" не відповідає "
                                                               "типу мед. персоналу працівника - \"%2\".")},
        {.code = 114, .record = R::MainEducation, .idColumn = "DIC_SPEC_DIPL_ID", .textColumn = "NAZVA_SPEC_DIPL",
         .dictionary = DiplomaSpecialities, .condition = C::FromDictionary, .warning = true, .args = A::NameAndType,
         .message = QT_TRANSLATE_NOOP("TRegisterVerification", "Значення поля \"Спеціальність по диплому\" - \"%1\" для "
                                                               "типу мед. персоналу - \"%2\" повинно вибиратись з довідника."),
         .applies = FieldApplies::MedicalDiplomaOfMedicalStaff},
        {.code = 115, .record = R::MainEducation, .idColumn = "DIC_SPEC_DIPL_ID", .textColumn = "NAZVA_SPEC_DIPL",
         .dictionary = DiplomaSpecialities, .condition = C::TextOnly, .args = A::NameAndType,
         .message = QT_TRANSLATE_NOOP("TRegisterVerification", "Значення поля \"Спеціальність по диплому\" - \"%1\" для "
                                                               "типу мед. персоналу - \"%2\" повинно вводитись текстом.")},
        {.code = 116, .record = R::MainEducation, .idColumn = "DIC_SPEC_DIPL_ID", .textColumn = "NAZVA_SPEC_DIPL",
         .dictionary = DiplomaSpecialities, .condition = C::SystemCode, .args = A::Name,
         .message = QT_TRANSLATE_NOOP("TRegisterVerification",
                                      "Некоректне значення поля \"Спеціальність по диплому\" - \"%1\". З довідника повинні "
                                      "вибиратись лише значення з системними (менше 10000) кодами.")},
        {.code = 117, .record = R::MainEducation, .idColumn = "DIC_KVAL_DIPL_ID", .textColumn = "NAZVA_KVAL_DIPL",
         .dictionary = DiplomaQualifications, .condition = C::RangeByStaffType,
         .ranges = {{{1, 4}, 1, 59, false}, {{2, 5}, 50, 99, true}, {{3, 6}, 1, 0, false}}, .args = A::NameAndType,
         .message = QT_TRANSLATE_NOOP("TRegisterVerification", "Значення поля \"Кваліфікація по диплому\" - \"%1\" не відповідає "
                                                               "типу мед. персоналу працівника - \"%2\".")},
        {.code = 119, .record = R::MainEducation, .idColumn = "DIC_KVAL_DIPL_ID", .textColumn = "NAZVA_KVAL_DIPL",
         .dictionary = DiplomaQualifications, .condition = C::FromDictionary, .warning = true, .args = A::NameAndType,
         .message = QT_TRANSLATE_NOOP("TRegisterVerification", "Значення поля \"Кваліфікація по диплому\" - \"%1\" для "
                                                               "типу мед. персоналу - \"%2\" повинно вибиратись з довідника."),
         .applies = FieldApplies::MedicalDiplomaOfMedicalStaff},
        {.code = 120, .record = R::MainEducation, .idColumn = "DIC_KVAL_DIPL_ID", .textColumn = "NAZVA_KVAL_DIPL",
         .dictionary = DiplomaQualifications, .condition = C::TextOnly, .args = A::NameAndType,
         .message = QT_TRANSLATE_NOOP("TRegisterVerification", "Значення поля \"Кваліфікація по диплому\" - \"%1\" для "
                                                               "типу мед. персоналу - \"%2\" повинно вводитись текстом.")},
        {.code = 121, .record = R::MainEducation, .idColumn = "DIC_KVAL_DIPL_ID", .textColumn = "NAZVA_KVAL_DIPL",
         .dictionary = DiplomaQualifications, .condition = C::SystemCode, .args = A::Name,
         .message = QT_TRANSLATE_NOOP("TRegisterVerification",
                                      "Некоректне значення поля \"Кваліфікація по диплому\" - \"%1\". З довідника повинні "
                                      "вибиратись лише значення з системними (менше 10000) кодами.")},
        {.code = 181, .record = R::MainEducation, .idColumn = "DIC_INSTITUT_ID", .condition = C::Required, .warning = true,
         .args = A::Type,
         .message = QT_TRANSLATE_NOOP("TRegisterVerification", "Значення поля \"Навчальний заклад\" для типу мед. "
                                                               "персоналу - \"%1\" повинно вибиратись з довідника."),
         .applies = FieldApplies::MedicalDiplomaOfMedicalStaff},
        // the qualification the diploma's speciality allows at the education's level
        {.code = 122, .record = R::MainEducation, .idColumn = "DIC_KVAL_DIPL_ID", .dictionary = DiplomaQualifications,
         .condition = C::AllowedByOther, .warning = true, .args = A::Allowed,
         .message = QT_TRANSLATE_NOOP("TRegisterVerification",
                                      "Значення поля \"Кваліфікація по диплому\" - \"%1\" не відповідає значенню "
                                      "поля \"Спеціальність по диплому\" - \"%2\". Коректні значення: "),
         .otherColumn = "DIC_SPEC_DIPL_ID"},
        // every diploma of medical staff against the birth date, once for the worker (none while
        // one of his diplomas has no date); a diploma before 14 or after 70 is not also one before
        // 17 or after 50, and a diploma of the level 1 may come before 17
        {.code = kUndatedDiploma, .record = R::Education, .idColumn = "DIPLOM_VID_DATE", .condition = C::Required,
         .applies = FieldApplies::MedicalStaff, .once = true, .silent = true},
        {.code = 77, .record = R::Education, .idColumn = "DIPLOM_VID_DATE", .condition = C::YoungerThan, .warning = true,
         .applies = FieldApplies::MedicalStaff, .unless = {kUndatedDiploma, 103}, .exceptColumn = "DIC_RIVEN_OSVIT_ID",
         .exceptValue = 1, .limit = 17, .once = true},
        {.code = 78, .record = R::Education, .idColumn = "DIPLOM_VID_DATE", .condition = C::OlderThan, .warning = true,
         .applies = FieldApplies::MedicalStaff, .unless = {kUndatedDiploma, 104}, .limit = 50, .once = true},
        {.code = 103, .record = R::Education, .idColumn = "DIPLOM_VID_DATE", .condition = C::YoungerThan,
         .applies = FieldApplies::MedicalStaff, .unless = {kUndatedDiploma}, .limit = 14, .once = true},
        {.code = 104, .record = R::Education, .idColumn = "DIPLOM_VID_DATE", .condition = C::OlderThan,
         .applies = FieldApplies::MedicalStaff, .unless = {kUndatedDiploma}, .limit = 70, .once = true},
        // the main diploma's level: a medical one is of a higher or a secondary special level
        {.code = 128, .record = R::MainEducation, .idColumn = "VC_RIVEN_BASE", .condition = C::OneOf, .args = A::Level,
         .applies = FieldApplies::MedicalDiploma, .values = {1, 2}, .once = true},
        // the main diploma's data: all of it for a medical diploma of medical staff, the number and
        // date for a higher one that is not medical
        {.code = 106, .record = R::MainEducation, .idColumn = "NAZVA_INSTITUT", .condition = C::Filled, .args = A::FieldName,
         .applies = FieldApplies::MedicalDiplomaOfMedicalStaff, .whenColumn = "VC_RIVEN_BASE", .whenValues = {1, 2},
         .once = true, .gather = true},
        {.code = 106, .record = R::MainEducation, .idColumn = "DIPLOM_NOM", .condition = C::Filled, .args = A::FieldName,
         .applies = FieldApplies::MedicalDiplomaOfMedicalStaff, .whenColumn = "VC_RIVEN_BASE", .whenValues = {1, 2},
         .once = true, .gather = true},
        {.code = 106, .record = R::MainEducation, .idColumn = "DIPLOM_VID_DATE", .condition = C::Filled, .args = A::FieldName,
         .applies = FieldApplies::MedicalDiplomaOfMedicalStaff, .whenColumn = "VC_RIVEN_BASE", .whenValues = {1, 2},
         .once = true, .gather = true},
        {.code = 106, .record = R::MainEducation, .idColumn = "DIPLOM_NOM", .condition = C::Filled, .warning = true,
         .args = A::FieldName, .applies = FieldApplies::OtherDiploma, .whenColumn = "VC_RIVEN_BASE", .whenValues = {1},
         .once = true, .gather = true},
        {.code = 106, .record = R::MainEducation, .idColumn = "DIPLOM_VID_DATE", .condition = C::Filled, .warning = true,
         .args = A::FieldName, .applies = FieldApplies::OtherDiploma, .whenColumn = "VC_RIVEN_BASE", .whenValues = {1},
         .once = true, .gather = true},
        // the courses as a whole: a doctor (or other staff on a post counted with doctors) has some;
        // a young doctor by the card's own type has an internship, told after his records
        {.code = 187, .record = R::Qualification, .idColumn = "REG_KADR_KVAL_ID", .condition = C::NoRecord,
         .facts = {WorkerFact::Doctor}},
        {.code = 187, .record = R::Qualification, .idColumn = "REG_KADR_KVAL_ID", .condition = C::NoRecord,
         .facts = {WorkerFact::DoctorLikeOther}},
        {.code = 188, .record = R::Qualification, .idColumn = "DIC_VID_PIDG_ID", .condition = C::NoRecord,
         .facts = {WorkerFact::OwnDoctor, WorkerFact::Young}, .whenColumn = "DIC_VID_PIDG_ID", .whenValues = {2, 3},
         .once = true},
        // the courses: each record as it comes
        {.code = 148, .record = R::Qualification, .idColumn = "DIC_SPEC_ID", .textColumn = "NAZVA_SPEC",
         .condition = C::ReservedRange, .ranges = {{{}, 180, 184, false}}, .args = A::Name,
         .message = QT_TRANSLATE_NOOP("TRegisterVerification",
                                      "В закладці кваліфікація cпеціальність \"%1\"дозволено використовувати лише для "
                                      "інтернатури."),
         .exceptColumn = "DIC_VID_PIDG_ID", .exceptValue = 2},
        {.code = 123, .record = R::Qualification, .idColumn = "DIC_SPEC_ID", .condition = C::StaffTypeMatch, .warning = true,
         .args = A::Type,
         .message = QT_TRANSLATE_NOOP("TRegisterVerification", "Значення поля \"Спеціальність (кваліфікація)\" не "
                                                               "відповідає типу мед. персоналу працівника - \"%1\"."),
         .exemptInstitutionKinds = {208, 209}, .otherColumn = "VC_MED_PRAC_SPEC"},
        // the courses against the worker's others: a basic course (specialisation or internship)
        // of a doctor by the card's own type is the only one of its speciality
        {.code = 184, .record = R::Qualification, .idColumn = "DIC_SPEC_ID", .textColumn = "NAZVA_SPEC",
         .condition = C::Repeated, .warning = true, .args = A::Name,
         .message = QT_TRANSLATE_NOOP("TRegisterVerification",
                                      "У закладці \"Кваліфікація\" внесено два або більше записів з видом "
                                      "підготовки: інтернатура, магістратура або спеціалізація за спеціальністю "
                                      "\"%1\""),
         .facts = {WorkerFact::OwnDoctor}, .whenColumn = "DIC_VID_PIDG_ID", .whenValues = {1, 2, 3},
         .whenTextColumn = "VC_BAZOVA", .whenText = "базовий"},
        // against his attestations: a young doctor's basic course ended more than 90 days ago
        // brings the specialist title within 90 days of its end
        {.code = 185, .record = R::Qualification, .idColumn = "DIC_SPEC_ID", .textColumn = "NAZVA_SPEC",
         .condition = C::FollowedByRelated, .warning = true, .args = A::TitleAndName,
         .message = QT_TRANSLATE_NOOP("TRegisterVerification",
                                      "У закладці \"Атестація\" не внесено запис про присвоєння звання \"%1-спеціаліст\" по "
                                      "спеціальності \"%2\" після закінчення інтернатури або спеціалізації, або дата "
                                      "атестації відрізняється більш ніж на 90 днів від дати закінчення кваліфікації"),
         .facts = {WorkerFact::Doctor, WorkerFact::NotIntern, WorkerFact::Young}, .whenColumn = "DIC_VID_PIDG_ID",
         .whenValues = {1, 2, 3}, .datedColumn = "PROHOD_DATE_TO", .notAfter = DateShift{.days = -91},
         .related = {.match = "DIC_SPEC_ID", .kind = "DIC_KATEG_ID", .kinds = {1}, .date = "ATTEST_DATE"},
         .window = {.before = {.days = -90}, .to = "PROHOD_DATE_TO", .after = {.days = 90}}},
        // a doctor's pre-attestation cycle in the speciality of one of his posts, ended one to six
        // years ago with no later course in its speciality, brings a category within a year
        {.code = kLaterCourse, .record = R::Qualification, .idColumn = "DIC_SPEC_ID", .condition = C::Repeated,
         .otherColumn = "PROHOD_DATE_TO", .silent = true},
        {.code = 190, .record = R::Qualification, .idColumn = "DIC_SPEC_ID", .textColumn = "NAZVA_SPEC",
         .condition = C::FollowedByRelated, .warning = true, .args = A::Name,
         .message = QT_TRANSLATE_NOOP("TRegisterVerification",
                                      "У закладці \"Атестація\" не внесено запис про присвоєння категорії за "
                                      "спеціальністю \"%1\" на протязі одного року після закінчення ПАЦ"),
         .facts = {WorkerFact::Doctor, WorkerFact::NotIntern, WorkerFact::NotListed}, .unless = {kLaterCourse},
         .whenColumn = "DIC_VID_PIDG_ID", .whenValues = {10}, .onPostSpeciality = true, .datedColumn = "PROHOD_DATE_TO",
         .notBefore = DateShift{.years = -6}, .notAfter = DateShift{.years = -1},
         .related = {.match = "DIC_SPEC_ID", .kind = "DIC_KATEG_ID", .kinds = {2, 3, 4}, .date = "ATTEST_DATE"},
         .window = {.from = "PROHOD_DATE_FROM", .to = "PROHOD_DATE_TO", .after = {.months = 12}}},
        // the courses: once for the worker, whichever record fails
        {.code = 168, .record = R::Qualification, .idColumn = "VC_MED_PRAC_SPEC", .condition = C::ServesStaffType,
         .otherColumn = "VC_MED_PRAC_VID", .once = true},
        {.code = 46, .record = R::Qualification, .idColumn = "DIC_VID_PIDG_ID", .condition = C::NotDash, .once = true},
        {.code = 47, .record = R::Qualification, .idColumn = "PROHOD_DATE_FROM", .condition = C::Required, .once = true},
        {.code = 47, .record = R::Qualification, .idColumn = "PROHOD_DATE_TO", .condition = C::Required, .once = true},
        {.code = 118, .record = R::Qualification, .idColumn = "DIC_SPEC_ID", .textColumn = "NAZVA_SPEC", .condition = C::Required,
         .once = true},
        {.code = 45, .record = R::Qualification, .idColumn = "DIC_SPEC_ID", .textColumn = "NAZVA_SPEC", .condition = C::NotDash,
         .once = true},
        {.code = 206, .record = R::Qualification, .idColumn = "PROHOD_DATE_FROM", .condition = C::DateOrder, .warning = true,
         .once = true},
        // the staff rows: the rates in quarters, against what the posts occupy (VC_OCCUPIED), keep
        // free for absent workers less their substitutes (VC_TEMP_FREE) and leave (VC_FREE)
        {.code = 126, .record = R::Staff, .idColumn = "STAVKA", .condition = C::Steps, .limit = 0.25},
        {.code = 73, .record = R::Staff, .idColumn = "VC_OCCUPIED", .condition = C::Above, .chain = 1, .otherColumn = "STAVKA"},
        {.code = 74, .record = R::Staff, .idColumn = "VC_TEMP_FREE", .condition = C::Above, .chain = 1, .otherColumn = "VC_FREE"},
        {.code = 75, .record = R::Staff, .idColumn = "VC_TEMP_FREE", .condition = C::Below, .limit = 0},
        // the speciality against the type the speciality dictionary gives it (VC_SPEC_TYPE, when
        // the speciality has a name there) and against the post in the post dictionary
        // (VC_POST_NAME, VC_POST_SPEC and its VC_POST_SPEC_NAME; VC_INTERN: an intern's post)
        {.code = 53, .record = R::Staff, .idColumn = "VC_SPEC_TYPE", .textColumn = "VC_SPEC_TYPE_NAME",
         .condition = C::StaffTypeMatch, .args = A::Name,
         .message = QT_TRANSLATE_NOOP("TRegisterVerification",
                                      "Тип мед. персоналу \"%1\" встановлений для даної спеціальності в довіднику "
                                      "спеціальностей не відповідає типу мед. персоналу встановленому в даному рядку "
                                      "штатного розпису"),
         .otherColumn = "VC_SPEC_TYPE", .unknownTypePasses = true},
        {.code = 148, .record = R::Staff, .idColumn = "DIC_SPEC_ID", .textColumn = "VC_SPEC", .condition = C::ReservedRange,
         .ranges = {{{}, 180, 184, false}}, .args = A::Name,
         .message = QT_TRANSLATE_NOOP("TRegisterVerification",
                                      "Cпеціальність \"%1\" дозволено використовувати лише в кваліфікації для "
                                      "інтернатури або в атестації для категорії \"лікар-спеціаліст\""),
         .chain = 2},
        {.code = 127, .record = R::Staff, .idColumn = "DIC_SPEC_ID", .textColumn = "VC_POST_NAME", .condition = C::NotChosen,
         .args = A::Name,
         .message = QT_TRANSLATE_NOOP("TRegisterVerification", "Для посади \"%1\" спеціальність задавати не потрібно"),
         .whenColumn = "VC_INTERN", .whenValues = {1}, .chain = 2, .needs = {"VC_POST_NAME"}},
        {.code = 107, .record = R::Staff, .idColumn = "DIC_SPEC_ID", .textColumn = "VC_POST_NAME", .condition = C::Chosen,
         .args = A::NameAndType,
         .message = QT_TRANSLATE_NOOP("TRegisterVerification",
                                      "Для посади \"%1\", тип медичного персоналу \"%2\" не задана спеціальність"),
         .applies = FieldApplies::MedicalStaff, .exceptColumn = "VC_INTERN", .exceptValue = 1, .chain = 2,
         .needs = {"VC_POST_NAME", "VC_TYPE_NAME"}},
        {.code = 54, .record = R::Staff, .idColumn = "DIC_SPEC_ID", .condition = C::SameAs,
         .message = QT_TRANSLATE_NOOP("TRegisterVerification", "Спеціальність не відповідає посаді, вибраній з Класифікатора "),
         .chain = 2, .needs = {"VC_POST_SPEC_NAME"}, .otherColumn = "VC_POST_SPEC"},
        // the speciality's range and the post and speciality the reports count the row under
        {.code = 131, .record = R::Staff, .idColumn = "DIC_SPEC_ID", .condition = C::RangeByStaffType,
         .ranges = {{{2}, 500, 599, false}}, .args = A::Type,
         .message = QT_TRANSLATE_NOOP("TRegisterVerification", "Для типу медичного персоналу \"%1\" задана застаріла спеціальність")},
        {.code = 57, .record = R::Staff, .idColumn = "K4_PROF_Z", .condition = C::Required},
        {.code = 57, .record = R::Staff, .idColumn = "DIC_SPEC_ID_Z", .condition = C::Required},
        {.code = 55, .record = R::Staff, .idColumn = "K4_PROF_Z", .condition = C::StaffTypeMatch, .unless = {57},
         .otherColumn = "VC_POST_Z_TYPE", .unknownTypePasses = true},
        {.code = 56, .record = R::Staff, .idColumn = "DIC_SPEC_ID_Z", .condition = C::StaffTypeMatch, .unless = {57},
         .otherColumn = "VC_SPEC_Z_TYPE", .unknownTypePasses = true},
        // a row with rates whose name another row with rates of its subdivision and kind of
        // schedule bears (VC_SAME_NAME: how many such rows bear it)
        {.code = 170, .record = R::Staff, .idColumn = "VC_SAME_NAME", .condition = C::Above, .limit = 1},
    };
    return rows;
}

// Whether the record holds the values the row asks of its columns (whenColumn, whenTextColumn).
bool whenHolds(const FieldCheck& c, const TVerifyRow& row) {
    if (c.whenColumn) {
        const QString kind = valueText(row.value(QLatin1String(c.whenColumn)));
        if (kind.isEmpty() || !c.whenValues.contains(kind.toInt()))
            return false;
    }
    return !c.whenTextColumn || str(row, c.whenTextColumn) == QString::fromUtf8(c.whenText);
}

// What a row's condition sees beside the record.
struct FieldContext {
    int type = 0;             // the type of medical staff
    bool typedAsText = false; // the record's fields may be typed
    QDate today, birth;       // the working date, the worker's birth date
    const QList<TVerifyRow>* records = nullptr; // the worker's records of the kind
    const QList<TVerifyRow>* related = nullptr; // and those the rows look for
};

// Whether the record fails the check, and with which importance.
std::optional<bool> fieldCheckFails(const FieldCheck& c, const TVerifyRow& row, const FieldContext& x) {
    const int type = x.type;
    const bool typedAsText = x.typedAsText;
    const QDate &today = x.today, &birth = x.birth;
    const QVariant raw = row.value(QLatin1String(c.idColumn));
    const int v = dictionaryCode(row, c.idColumn);
    const QString text = c.textColumn ? str(row, c.textColumn) : QString();
    const QVariant other = c.otherColumn ? row.value(QLatin1String(c.otherColumn)) : QVariant();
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
    case FieldCondition::ReservedRange:
        for (const TypeRange& r : c.ranges)
            if (v != -1 && v >= r.low && v <= r.high)
                return r.warning;
        break;
    case FieldCondition::StaffTypeMatch:
        if (isNull(raw) || (isNull(other) && c.unknownTypePasses))
            break;
        if ((isNull(other) ? 0 : other.toInt()) != type)
            return c.warning;
        break;
    case FieldCondition::Filled:
        if (valueText(raw).isEmpty())
            return c.warning;
        break;
    case FieldCondition::Chosen:
        if (isNull(raw) || raw.toInt() == 0)
            return c.warning;
        break;
    case FieldCondition::NotChosen:
        if (!isNull(raw) && raw.toInt() != 0)
            return c.warning;
        break;
    case FieldCondition::SameAs: {
        const int wanted = isNull(other) ? 0 : other.toInt();
        if (wanted != 0 && wanted != (isNull(raw) ? 0 : raw.toInt()))
            return c.warning;
        break;
    }
    case FieldCondition::YoungerThan:
    case FieldCondition::OlderThan: {
        const QDate d = date(row, c.idColumn);
        if (!d.isValid() || !birth.isValid())
            break;
        const QDate birthday = birth.addYears(int(c.limit));
        if (c.condition == FieldCondition::YoungerThan ? d < birthday : d > birthday)
            return c.warning;
        break;
    }
    case FieldCondition::Above:
    case FieldCondition::Below: {
        const qint64 value = cents(num(raw)), bound = c.otherColumn ? cents(num(other)) : cents(c.limit);
        if (c.condition == FieldCondition::Above ? value > bound : value < bound)
            return c.warning;
        break;
    }
    case FieldCondition::Steps:
        if (cents(num(raw)) % cents(c.limit) != 0)
            return c.warning;
        break;
    case FieldCondition::OneOf: {
        const QString t = valueText(raw);
        if (t.isEmpty() || !c.values.contains(t.toInt()))
            return c.warning;
        break;
    }
    case FieldCondition::AllowedByOther: {
        const QList<int> allowed = allowedQualifications(baseLevel(row), dictionaryCode(row, c.otherColumn));
        if (!allowed.isEmpty() && !allowed.contains(v))
            return c.warning;
        break;
    }
    case FieldCondition::ServesStaffType: {
        if (isNull(raw) || isNull(other))
            break;
        const int st = raw.toInt(), kt = other.toInt();
        auto doctors = [](int t) { return t == 1 || t == 4; };
        if ((doctors(st) && !doctors(kt)) || ((st == 2 || st == 5) && kt != 2 && kt != 5) ||
            (st == 6 && kt != 6 && !(doctors(kt) && isDoctorLikeSpeciality(integer(row, "DIC_SPEC_ID")))))
            return c.warning;
        break;
    }
    case FieldCondition::Repeated: {
        if (isNull(raw) || !x.records)
            break;
        const QDate own = c.otherColumn ? date(row, c.otherColumn) : QDate();
        for (const TVerifyRow& r : *x.records) {
            const QVariant code = r.value(QLatin1String(c.idColumn));
            if (&r == &row || !whenHolds(c, r) || isNull(code) || code.toInt() != raw.toInt())
                continue;
            if (c.otherColumn) {
                const QDate d = date(r, c.otherColumn);
                if (!own.isValid() || !d.isValid() || d <= own)
                    continue;
            }
            return c.warning;
        }
        break;
    }
    case FieldCondition::FollowedByRelated: {
        const QDate end = date(row, c.window.to);
        const QDate opens = c.window.from && date(row, c.window.from).isValid() ? date(row, c.window.from) : end;
        const QDate from = shifted(opens, c.window.before), to = shifted(end, c.window.after);
        const int code = integer(row, c.idColumn);
        if (x.related)
            for (const TVerifyRow& r : *x.related) {
                const QDate on = date(r, c.related.date);
                if (integer(r, c.related.match) == code && c.related.kinds.contains(integer(r, c.related.kind)) && on.isValid() &&
                    on >= from && on <= to)
                    return std::nullopt;
            }
        return c.warning;
    }
    case FieldCondition::NoRecord:
        if (x.records)
            for (const TVerifyRow& r : *x.records)
                if (whenHolds(c, r))
                    return std::nullopt;
        return c.warning;
    }
    return std::nullopt;
}

// Whether the row applies to the record by the values of its columns, its speciality among the
// worker's posts' (`postSpecialities`) and its date against the working date.
bool appliesByColumns(const FieldCheck& c, const TVerifyRow& row, const QList<int>* postSpecialities, const QDate& today) {
    if (c.exceptColumn) {
        const QVariant kind = row.value(QLatin1String(c.exceptColumn));
        if (!isNull(kind) && kind.toInt() == c.exceptValue)
            return false;
    }
    if (!whenHolds(c, row))
        return false;
    if (c.onPostSpeciality && (!postSpecialities || !postSpecialities->contains(integer(row, c.idColumn))))
        return false;
    if (c.datedColumn) {
        const QDate d = date(row, c.datedColumn);
        if (!d.isValid() || (c.notBefore && d < shifted(today, *c.notBefore)) || (c.notAfter && d > shifted(today, *c.notAfter)))
            return false;
    }
    return true;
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
                                             const FieldSubject& s, QMap<int, TVerifyRow>* once) {
    applyFieldRows(subject, record, &row, s, once);
}

void TRegisterVerification::applyFieldChecks(const TVerifyRow& subject, FieldRecord record, const FieldSubject& s,
                                             QMap<int, TVerifyRow>* once) {
    applyFieldRows(subject, record, nullptr, s, once);
}

// The one loop: with `one` null, the rows over the worker's records as a whole, else those of
// the record `one`.
void TRegisterVerification::applyFieldRows(const TVerifyRow& subject, FieldRecord record, const TVerifyRow* one,
                                           const FieldSubject& s, QMap<int, TVerifyRow>* once) {
    static const TVerifyRow kNoRecord;
    const TVerifyRow& row = one ? *one : kNoRecord;
    const QList<FieldCheck>& checks = fieldChecks();
    QList<int> failed; // the codes this record failed so far
    QSet<int> chains;  // the chains a row of which held
    const bool medicalStaff = isMedicalType(s.type);
    const QDate today = m_opt.workingDate;
    const WorkerFacts* worker = s.worker;
    auto holds = [&](WorkerFact fact) {
        switch (fact) {
        case WorkerFact::Doctor:
            return isDoctorType(s.type);
        case WorkerFact::OwnDoctor:
            return worker && isDoctorType(worker->ownType);
        case WorkerFact::DoctorLikeOther:
            return worker && worker->special6;
        case WorkerFact::NotIntern:
            return worker && !worker->intern;
        case WorkerFact::NotListed:
            return worker && !worker->listed;
        case WorkerFact::Young:
            return worker && worker->graduated.isValid() && wholeYears(worker->graduated, today) < 10;
        }
        return false;
    };
    const FieldContext context{s.type, s.typedAsText, today, s.birth, s.records, s.related};
    for (qsizetype i = 0; i < checks.size(); ++i) {
        const FieldCheck& c = checks[i];
        if (c.record != record || overRecords(c.condition) != (one == nullptr) || (c.chain != 0 && chains.contains(c.chain)) ||
            std::any_of(c.unless.begin(), c.unless.end(), [&](int code) { return failed.contains(code); }) ||
            c.exemptInstitutionKinds.contains(s.institutionKind) || !std::all_of(c.facts.begin(), c.facts.end(), holds) ||
            (one && !appliesByColumns(c, row, worker ? &worker->postSpecialities : nullptr, today)))
            continue;
        switch (c.applies) {
        case FieldApplies::Everyone:
            break;
        case FieldApplies::MedicalStaff:
            if (!medicalStaff)
                continue;
            break;
        case FieldApplies::MedicalDiploma:
            if (!s.medical)
                continue;
            break;
        case FieldApplies::MedicalDiplomaOfMedicalStaff:
            if (!s.medical || !medicalStaff)
                continue;
            break;
        case FieldApplies::OtherDiploma:
            if (s.medical)
                continue;
            break;
        }
        const std::optional<bool> warning = fieldCheckFails(c, row, context);
        if (!warning)
            continue;
        if (c.chain != 0)
            chains.insert(c.chain);
        if (std::any_of(c.needs.begin(), c.needs.end(), [&](const char* column) { return str(row, column).isEmpty(); }))
            continue;
        failed.append(c.code);
        if (c.once) {
            if (once && !once->contains(int(i)))
                once->insert(int(i), row);
            continue;
        }
        if (c.silent)
            continue;
        reportFieldCheck(subject, int(i), row, s, *warning);
    }
}

void TRegisterVerification::reportOnceFieldChecks(const TVerifyRow& subject, const QMap<int, TVerifyRow>& failed,
                                                  const FieldSubject& s) {
    const QList<FieldCheck>& checks = fieldChecks();
    QSet<int> codes;
    for (auto it = failed.begin(); it != failed.end(); ++it)
        codes.insert(checks[it.key()].code);
    QSet<int> gathered; // the codes of gathered rows already reported
    for (auto it = failed.begin(); it != failed.end(); ++it) {
        const FieldCheck& c = checks[it.key()];
        if (c.silent || std::any_of(c.unless.begin(), c.unless.end(), [&](int code) { return codes.contains(code); }))
            continue;
        if (!c.gather) {
            reportFieldCheck(subject, it.key(), it.value(), s, c.warning);
            continue;
        }
        if (gathered.contains(c.code))
            continue;
        gathered.insert(c.code);
        QStringList names;
        for (auto other = it; other != failed.end(); ++other)
            if (checks[other.key()].code == c.code && checks[other.key()].gather)
                names << m_diplomaFieldNames.value(QString::fromLatin1(checks[other.key()].idColumn));
        addWorker(subject, c.code, names.join(QStringLiteral(", ")), c.warning);
    }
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
        case FieldArgs::Level:
        case FieldArgs::FieldName:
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
        case FieldArgs::TitleAndName:
            text = text.arg(s.type == 4 ? QCoreApplication::translate("TRegisterVerification", "провізор")
                                        : QCoreApplication::translate("TRegisterVerification", "лікар"),
                            name);
            break;
        case FieldArgs::Allowed: {
            QStringList names;
            for (int id : allowedQualifications(baseLevel(row), dictionaryCode(row, c.otherColumn)))
                names << fieldName(c.dictionary, id);
            text = text.arg(name, fieldName(DiplomaSpecialities, dictionaryCode(row, c.otherColumn))) +
                   names.join(QStringLiteral("; ")) + QLatin1Char('.');
            break;
        }
        }
    } else if (c.args == FieldArgs::Level) {
        text = QStringLiteral("\"") + (baseLevel(row) == 3 ? QStringLiteral("-") : QString()) + QStringLiteral("\"");
    } else if (c.args == FieldArgs::FieldName) {
        text = m_diplomaFieldNames.value(QString::fromLatin1(c.idColumn));
    }
    if (c.record == FieldRecord::Staff)
        addStaff(subject, c.code, text, warning);
    else
        addWorker(subject, c.code, text, warning);
}

} // namespace vc
