#include "personnel/cardtabs/EducationRules.h"

#include "core/rules/Formatting.h"

#include "core/ui/DateBoxChecks.h"

#include <QCoreApplication>
#include <QLocale>

#include <initializer_list>

namespace vc::cardtabs {

namespace {


const QString kMedical = QStringLiteral("медична");
const QString kLevel = QStringLiteral("DIC_RIVEN_OSVIT_ID");
const QString kInstitution = QStringLiteral("NAZVA_INSTITUT");
const QString kIssue = QStringLiteral("DIPLOM_VID_DATE");
const QString kSpeciality = QStringLiteral("NAZVA_SPEC_DIPL");
const QString kQualification = QStringLiteral("NAZVA_KVAL_DIPL");
const QString kNumber = QStringLiteral("DIPLOM_NOM");

bool within(int v, int from, int to) { return v >= from && v <= to; }
bool oneOf(int v, std::initializer_list<int> set) {
    for (int x : set)
        if (x == v)
            return true;
    return false;
}
bool blankOrDash(const QString& s) {
    const QString t = s.trimmed();
    return t.isEmpty() || t == QLatin1String("-");
}

struct TFitRow {
    int base;
    std::initializer_list<int> specialities;
    std::initializer_list<int> accepted;
};

// The qualifications each speciality accepts at each base level; a speciality not listed (and
// 11, 12 at level 1 for the picker only) accepts any.
const TFitRow kFit[] = {
    {1, {1, 40}, {1, 2, 3}},   {1, {2}, {1, 4}},        {1, {3, 4}, {6}},     {1, {5}, {1}},
    {1, {6}, {10}},            {1, {7}, {11}},          {1, {8}, {12}},       {1, {9}, {13}},
    {1, {10}, {14}},           {1, {11, 12}, {6}},      {1, {41}, {5}},       {1, {42}, {1, 8}},
    {1, {43}, {7}},            {1, {44}, {9}},          {1, {45}, {15}},
    {2, {40, 62}, {61, 54}},   {2, {41}, {76, 77, 78}}, {2, {42}, {68, 69}},  {2, {43, 70}, {68}},
    {2, {44, 73}, {71, 52}},   {2, {45}, {74, 75, 53}}, {2, {60, 61}, {60}},  {2, {63}, {62}},
    {2, {64, 65}, {63, 51, 50}}, {2, {66}, {64}},       {2, {67}, {65}},      {2, {68}, {66}},
    {2, {69}, {67}},           {2, {71, 72}, {70}},     {2, {74}, {72, 73}},  {2, {75}, {74, 53}},
    {2, {77}, {76}},           {2, {78}, {75}},         {2, {79}, {74}},
};

} // namespace

QDate BirthPlusYears(const QDate& birth, int years) {
    // QDate::addYears already moves 29 February to the 28th of a common year.
    return birth.isValid() ? birth.addYears(years) : QDate();
}

QString IssueDateRefusal(const QDate& birth, const QDate& issued) {
    if (!birth.isValid() || !issued.isValid())
        return {};
    if (issued < BirthPlusYears(birth, 14))
        return QCoreApplication::translate("EducationRules", "Дата видачі диплому повинна бути \r\nбільша на 14 років за дату народження. ");
    if (issued > BirthPlusYears(birth, 80))
        return QCoreApplication::translate("EducationRules", "Дата видачі диплому повинна бути \r\nне більша на 80 років за дату народження. ");
    return {};
}

QString DocumentKindLabel(const QString& kindName) {
    const QString name = kindName.trimmed();
    if (name.isEmpty() || name == QStringLiteral("-")) // no kind chosen
        return QCoreApplication::translate("EducationRules", "Вид документу");
    if (name.toUpper().startsWith(QStringLiteral("ДОВІДКА")))
        return QCoreApplication::translate("EducationRules", "Довідка:");
    return UpperFirstChar(name) + u':';
}

QList<int> AcceptedQualifications(int baseLevel, int speciality) {
    for (const TFitRow& row : kFit)
        if (row.base == baseLevel && oneOf(speciality, row.specialities))
            return QList<int>(row.accepted.begin(), row.accepted.end());
    return {};
}

QList<int> OfferedQualifications(int baseLevel, int speciality) {
    // The picker offers what the save accepts, except for two rows of wider offers.
    if (baseLevel == 1 && oneOf(speciality, {11, 12}))
        return {};
    if (baseLevel == 2 && oneOf(speciality, {64, 65}))
        return {63, 51, 50, 90, 91};
    return AcceptedQualifications(baseLevel, speciality);
}

namespace {
struct TSpecialityFit {
    int base;
    std::initializer_list<int> qualifications;
    std::initializer_list<int> offered;
};
const TSpecialityFit kSpecialities[] = {
    {1, {1}, {1, 2, 5, 42, 40}}, {1, {2, 3}, {1, 40}},  {1, {4}, {2}},          {1, {5}, {41}},      {1, {6}, {3, 4}},
    {1, {7}, {43}},              {1, {8}, {42}},        {1, {9}, {44}},         {1, {10}, {6}},      {1, {11}, {7}},
    {1, {12}, {8}},              {1, {13}, {9}},        {1, {14}, {10}},        {1, {15}, {45}},
    {2, {50, 51, 63}, {64, 65}}, {2, {52, 71}, {44, 73}}, {2, {53}, {75, 45}},  {2, {54, 61}, {40, 62}},
    {2, {60}, {60, 61}},         {2, {62}, {63}},       {2, {64}, {66}},        {2, {65}, {67}},     {2, {66}, {68}},
    {2, {67}, {69}},             {2, {68}, {42, 43, 70}}, {2, {69}, {42}},      {2, {70}, {71, 72}}, {2, {72, 73}, {74}},
    {2, {74}, {75, 45, 79}},     {2, {75}, {45, 78}},   {2, {76}, {41, 77}},    {2, {77, 78}, {41}},
};
} // namespace

QList<int> OfferedSpecialities(int baseLevel, int qualification) {
    for (const TSpecialityFit& row : kSpecialities)
        if (row.base == baseLevel && oneOf(qualification, row.qualifications))
            return QList<int>(row.offered.begin(), row.offered.end());
    return {};
}

std::optional<TDiplomaCodeRange> DiplomaSpecialityRange(int baseLevel) {
    if (baseLevel == 1)
        return TDiplomaCodeRange{1, 59};
    if (baseLevel == 2)
        return TDiplomaCodeRange{40, 99};
    return std::nullopt;
}

std::optional<TDiplomaCodeRange> DiplomaQualificationRange(int baseLevel) {
    if (baseLevel == 1)
        return TDiplomaCodeRange{1, 19};
    if (baseLevel == 2)
        return TDiplomaCodeRange{50, 99};
    return std::nullopt;
}

QList<TEducationFinding> CheckEducationRow(const TEducationCheckInput& in) {
    using K = TEducationFindingKind;
    QList<TEducationFinding> out;
    auto error = [&](const QString& field, const QString& message) {
        out.append({K::Error, field, message});
        return out;
    };
    auto ask = [&](K kind, const QString& field, const QString& message) { out.append({kind, field, message}); };

    const bool medical = in.medNot == kMedical;
    const bool higher = in.baseLevel == QLatin1String("1") || in.baseLevel == QLatin1String("2");
    const int t = in.staffType;
    const QString typeName = in.staffTypeName;
    const int s = in.specialityId;
    const int q = in.qualificationId;

    if (in.levelId == 0)
        return error(kLevel, QCoreApplication::translate("EducationRules", "Заповніть рівень освіти!"));
    if (!higher && medical)
        return error(QString(), QCoreApplication::translate("EducationRules", "Вид освіти - \"медична\" не відповідає \r\nрівню освіти - \"") + in.levelName +
                                    QLatin1Char('"'));
    if (medical && !in.haveInstitutionId) {
        if (oneOf(t, {1, 2, 4, 5}))
            ask(K::ConfirmAsk, kInstitution,
                QCoreApplication::translate("EducationRules", "Значення поля \"Навчальний заклад\" для типу мед. персоналу - \"") + typeName +
                    QCoreApplication::translate("EducationRules", "\" повинно вибиратись з довідника.\r\n") +
                    QCoreApplication::translate("EducationRules", "Ви впевнені, що поле \"Навчальний заклад\" коректно заповнене?"));
        else
            ask(K::ConfirmAsk, kInstitution, QCoreApplication::translate("EducationRules", "Ви впевнені, що поле \"Навчальний заклад\" коректно заповнене?"));
    }
    if (higher && in.institution.isEmpty())
        return error(kInstitution, QCoreApplication::translate("EducationRules", "Заповніть навчальний заклад!"));
    const bool issued = in.issueDate.isValid();
    if (issued && in.birthDate.isValid() && in.issueDate < in.birthDate)
        return error(kIssue, DateBeforeBirthMessage(in.birthDate));
    if (issued && in.birthDate.isValid()) {
        if (in.issueDate < BirthPlusYears(in.birthDate, 14))
            return error(kIssue, QCoreApplication::translate("EducationRules", "Дата видачі диплому повинна бути \r\nбільша на 14 років за дату народження. "));
        if (in.issueDate > BirthPlusYears(in.birthDate, 70))
            return error(kIssue, QCoreApplication::translate("EducationRules", "Дата видачі диплому повинна бути \r\nне більша на 70 років за дату народження."));
    }
    if (in.speciality.isEmpty())
        return error(kSpeciality, QCoreApplication::translate("EducationRules", "Заповніть спеціальність по диплому!"));
    if (in.main && s != -1) {
        const QString text = QCoreApplication::translate("EducationRules", "Значення поля \"Спеціальність по диплому\" не відповідає \r\nтипу мед. персоналу працівника - \"") + typeName + QLatin1Char('"');
        if (oneOf(t, {1, 4}) && !within(s, 1, 50) && !within(s, 80, 82))
            return error(kSpeciality, text);
        if (oneOf(t, {2, 5}) && !within(s, 40, 99))
            ask(K::WarnAsk, kSpeciality, text + QCoreApplication::translate("EducationRules", "\r\nПродовжити?"));
    }
    if (in.qualification.isEmpty())
        return error(kQualification, QCoreApplication::translate("EducationRules", "Заповніть кваліфікацію по диплому!"));
    if (in.main && q != -1) {
        if (oneOf(t, {1, 4}) && !within(q, 1, 50) && !within(q, 79, 80))
            return error(kQualification, QCoreApplication::translate("EducationRules", "Значення поля \"Кваліфікація по диплому\" не відповідає \r\nтипу мед. персоналу працівника - \"") +
                                             typeName + QLatin1Char('"'));
        if (oneOf(t, {2, 5}) && !within(q, 50, 99))
            ask(K::WarnAsk, kQualification,
                QCoreApplication::translate("EducationRules", "Значення поля \"Кваліфікація по диплому\" не відповідає\r\nтипу мед. персоналу працівника - \"") +
                    typeName + QCoreApplication::translate("EducationRules", "\"\r\nПродовжити?"));
    }
    if ((oneOf(t, {1, 4}) && in.levelId != 1) || (t == 3 && higher))
        ask(K::WarnAsk, kLevel,
            QCoreApplication::translate("EducationRules", "Базовий рівень освіти - \"") + in.levelName + QCoreApplication::translate("EducationRules", "\" не відповідає\r\n") + QCoreApplication::translate("EducationRules", "типу мед. персоналу – \"") +
                typeName + QCoreApplication::translate("EducationRules", "\"\r\nПродовжити?"));
    if (higher && blankOrDash(in.institution))
        ask(K::WarnAsk, kInstitution, QCoreApplication::translate("EducationRules", "Не заповнене поле \"Навчальний заклад\"\r\nПродовжити?"));
    if (higher && (blankOrDash(in.documentNumber) || in.documentNumber.trimmed() == QLatin1String("0")))
        ask(K::WarnAsk, kNumber, QCoreApplication::translate("EducationRules", "Не заповнене поле \"№ документу\"\r\nПродовжити?"));
    if (higher && !issued)
        ask(K::WarnAsk, kIssue, QCoreApplication::translate("EducationRules", "Не заповнене поле \"Дата видачі документу\"\r\nПродовжити?"));
    if (issued && in.birthDate.isValid()) {
        if (in.levelId != 1 && in.issueDate < BirthPlusYears(in.birthDate, 17))
            ask(K::ConfirmAsk, kIssue, QCoreApplication::translate("EducationRules", "Дата видачі диплому повинна бути \r\nбільша на 17 років за дату народження. \r\nПродовжити? "));
        if (in.levelId == 1 && in.issueDate < BirthPlusYears(in.birthDate, 21))
            ask(K::ConfirmAsk, kIssue, QCoreApplication::translate("EducationRules", "Дата видачі диплому повинна бути \r\nбільша на 21 рік за дату народження. \r\nПродовжити? "));
        if (in.issueDate > BirthPlusYears(in.birthDate, 50))
            ask(K::ConfirmAsk, kIssue, QCoreApplication::translate("EducationRules", "Дата видачі диплому \r\n більша на 50 років за дату народження. \r\nПродовжити? "));
    }
    if (oneOf(t, {1, 2, 4, 5}) && medical) {
        if (s == -1 || blankOrDash(in.speciality))
            ask(K::ConfirmAsk, kSpeciality,
                QCoreApplication::translate("EducationRules", "Значення поля \"Спеціальність по диплому\" для \r\nтипу мед. персоналу - \"") + typeName +
                    QCoreApplication::translate("EducationRules", "\" повинно вибиратись з довідника") + QStringLiteral("\r\n") + QCoreApplication::translate("EducationRules", "Продовжити? "));
        if (q == -1 || blankOrDash(in.qualification))
            ask(K::ConfirmAsk, kQualification,
                QCoreApplication::translate("EducationRules", "Значення поля \"Кваліфікація по диплому\" для \r\nтипу мед. персоналу - \"") + typeName +
                    QCoreApplication::translate("EducationRules", "\" повинно вибиратись з довідника") + QStringLiteral("\r\n") + QCoreApplication::translate("EducationRules", "Продовжити? "));
    }
    if (higher) {
        const QList<int> accepted = AcceptedQualifications(in.baseLevel.toInt(), s);
        if (!accepted.isEmpty() && !accepted.contains(q))
            ask(K::ConfirmAsk, kQualification,
                QCoreApplication::translate("EducationRules", "Значення поля \"Кваліфікація по диплому\" не відповідає \r\nзначенню поля \"Спеціальність по диплому\".\r\nКоректні значення: ") +
                    (in.qualificationNames ? in.qualificationNames(accepted) : QString()) + QStringLiteral("\r\n") +
                    QCoreApplication::translate("EducationRules", "Продовжити? "));
    }
    return out;
}

} // namespace vc::cardtabs
