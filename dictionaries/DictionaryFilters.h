#pragma once
// The filters of the dictionary windows beyond code and name, as conditions with bound
// parameters appended to the list's query; and the dependent-tables search of the posts
// classifier and the specialities.
#include "core/rules/RecordRights.h"

#include <QString>
#include <QStringList>

namespace vc::dictionaries {

// The posts classifier: speciality, staff type and medical staff type names (each matches the
// names that begin with the text, any letter case) and the tariff grade range (posts without a
// grade always pass).
struct TPostFilter {
    QString specialityName;
    QString staffTypeName;
    QString medStaffTypeName;
    int tariffFrom = 1;
    int tariffTo = 25;
};
void AddPostFilterConditions(TFilterStatement& statement, const TPostFilter& filter);

// The specialities by medical staff type: "молодший медперсонал" and "інші" list exactly that
// type and speciality 0 (none); any other text the types whose names begin with it.
void AddSpecialityFilterConditions(TFilterStatement& statement, const QString& medStaffTypeName);

// The marital statuses of a sex and those for both ("-"); an empty sex adds nothing.
void AddSexFilterCondition(TFilterStatement& statement, const QString& sex);

// A payment kind's calculation list ("Ознака розрахунку"): codes, codes with "%" and ranges
// "a-b", separated by commas.
bool IsCalculationListValid(const QString& text);
// The checks of a payment kind before saving: empty text when it may be saved, else the message
// (and in `field` the column to focus). `columnMatchesType` says whether the tariff-list column
// belongs to the payment type (asked only when both are set).
QString CheckPaymentKind(const QVariant& type, const QVariant& column, const QString& necessary,
                         const QString& calculation, bool columnMatchesType, QString* field);

// The titles (DIC_TABLES.NAZVA_RUS, else the name) of the tables that hold the record `code` of
// `table` through a foreign key, sorted; for the posts classifier also the vacation records.
QStringList DependentTableTitles(const QString& table, int code);

} // namespace vc::dictionaries
