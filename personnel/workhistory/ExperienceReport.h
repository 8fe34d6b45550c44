#pragma once
// The length-of-service report: the workers with stored records of service and their service at
// a date (mode 1), or the workers whose whole years reach one of the given numbers within a period
// (mode 2), or the same for the long-service bonus kind over the month before a chosen month
// (mode 3). Built into a plain list that the report window shows and the print writes.

#include "core/keys/Keys.h"
#include "personnel/workhistory/Experience.h"

#include <QDate>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace vc::personnel {

struct TExperienceReportConditions {
    TInstitutionKey institution{-1, -1, -1, -1}; // a part -1 means any
    int subdivision = -1;                          // dic_podrazd_id, -1 none
    int kind = 0;                                  // dic_experience_type_id, 0 all (mode 3: always 2)
    // A condition on the staff type of the worker row (alias p) made by the program from the
    // chosen staff types (numbers only); empty for all.
    QString medTypeCondition;
    int minYears = 0; // "Стаж більше за"
    bool groupBySubdivision = true;
    bool numberBySubdivision = false;
    bool groupByMedType = false;
    bool showSubdivision = false;
    int mode = 1;
    QDate p, q;          // the dates of the computation (see ReportDates)
    QStringList years;   // modes 2 and 3: the whole years that count as a change
};

struct TExperienceReportRow {
    int style = 0; // 1 on a group row
    QString nomPP, name, tabNumber, subdivision, postname, experienceType;
    int years = 0, months = 0, days = 0;
    QDate changeDate;
    int recId = 0;
    std::optional<TWorkerKey> worker; // none on group rows
    int kind = 0;
};

struct TExperienceReportResult {
    std::vector<TExperienceReportRow> rows;
    int sourceRows = 0;
    int listed = 0;
    bool cancelled = false;
};

class TExperienceReport {
public:
    // The dates of a mode: mode 1 P := the date (else the working date); mode 2 P := the begin
    // (else the working date) and Q := the end (else P plus a month); mode 3 P := the first day of
    // the month before the chosen month and Q := the last day of that month.
    static void ReportDates(int mode, const QDate& date1, const QDate& date2, int month, int year,
                            const QDate& working, QDate* p, QDate* q);
    // "01.<month>.<year>" of mode 3 is a valid date.
    static bool IsValidMonth(int month, int year) { return QDate(year, month, 1).isValid(); }
    // The title of mode 3 in the print.
    static QString BonusTitle(const QDate& p, const QDate& q);

    // Builds the list. The program's wait window (when one is registered) shows the progress over
    // the source rows with a cancel button; a cancelled build gives an empty list.
    static TExperienceReportResult Build(TExperienceSource src, const TExperienceReportConditions& c);
};

} // namespace vc::personnel
