#pragma once
// The operational lists printed into their own templates: the list's columns read from the
// window's grid under the template's column titles, group-heading rows merged and bold, the
// title, the institution's name and the print date in the first three rows of column A.

#include "core/db/Forward.h"
#include "office/office/GridData.h"
#include "office/office/OfficeTypes.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace vc::reports {

enum class TReportOperationalType {
    roAgeList,
    roBirthList,
    roTemporarilyAway,
    roTemporarilyWork,
    roChildren,
    roChangeList,
    roAttestation,
    roQualification
};

struct TOperationalList {
    QString title;        // A3 (the children's list adds the report date)
    QString templateName; // "ro_age_list.xlt": a template of the Dot folder
    QStringList fields;   // the grid's fields, in column order
    TOpenPO orientation = opoPortrait;
    int startRow = 4;     // the data go to the row below it
};

TOperationalList OperationalList(TReportOperationalType kind, const QDate& reportDate = {});

// The full name of the institution (bound key); empty for a negative institution number.
QString OperationalInstitutionName(db::Database& database, db::Transaction& tr, int region, int group, int territory,
                                   int institution);

// Prints the grid with the suite (asked when not given). A grid field "style" of 1 marks a
// group-heading row. Numbers stay numbers; a value whose shown text differs from its stored text
// (a formatted date) is printed as shown. Any failure shows "Помилка під час експорту звіту" and
// returns false.
bool PrintOperationalReport(TGridData& grid, const QString& institutionName, TReportOperationalType kind,
                            const QDate& reportDate, std::optional<int> suite = std::nullopt,
                            const QDateTime& printedAt = QDateTime::currentDateTime());

} // namespace vc::reports
