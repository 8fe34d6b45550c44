#pragma once
// A monthly work schedule printed into the spreadsheet template "schedule.xlt": the title block,
// two sheet rows for each post (the start times over the finish times of its days), a line for
// each subdivision of a schedule over several, and the three signatures under the table.
#include "vacations/schedules/ScheduleDays.h"

#include <QDate>
#include <QString>

#include <array>

namespace vc {
class IOfficeSpreadSheetDocumentExport;
}

namespace vc::schedules {

// The rows of the schedule's grid in order: the index of a post in the month's posts, or -1 for
// the line naming the subdivision of the posts that follow (only when the posts belong to more
// than one subdivision).
QList<int> ScheduleGridRows(const TScheduleMonth& month);
// The text of a subdivision line: "1.2. Терапевтичне відділення".
QString ScheduleSubdivisionLine(const TSchedulePost& post);

struct TSchedulePrintSigner {
    QString PostName;
    QString Name;
    bool IsEmpty() const { return PostName.trimmed().isEmpty() && Name.trimmed().isEmpty(); }
};

struct TSchedulePrintHead {
    QString InstitutionName;
    QString SubdivisionText; // the settings' "Підрозділ"
    QString Edrpou;
    QDate RepDate;           // the date of forming
    QString DayOffCaption = QStringLiteral("ВХ");
    int DayOffColor = 0xC2C2C2; // -1: no fill
    int DutyColor = 0xA2A2A2;   // -1: no fill
    // the responsible person, the head of the subdivision, the worker of the personnel service
    std::array<TSchedulePrintSigner, 3> Signers;
};

// The two printed values of day `day` (1 … 31) of a post in a month of `days` days: the start over
// the finish of a working time ("8:00" over "17:00"), "X" beyond the month or for a day the worker
// was not employed, "В" for a vacation, the day-off caption for a day off, nothing for a blank.
QPair<QString, QString> ScheduleDayPrint(const TScheduleCell& cell, int day, int days, const QString& dayOffCaption);
// Column 3 of a post: "Name, post", with ", ставка: 0,5" when the rate is not 1.
QString SchedulePostText(const TSchedulePost& post);

// Where the print put things (rows from 0).
struct TSchedulePrintLayout {
    QList<int> PostRows;  // the first sheet row of each post, in the grid's order
    QList<int> LineRows;  // the row of each subdivision line
    int SignaturesRow = 0; // T: the row after the table
};

// Writes the schedule into `doc` (not shown yet); false when the office refused a step.
bool WriteSchedulePrint(IOfficeSpreadSheetDocumentExport& doc, const TScheduleMonth& month,
                        const TSchedulePrintHead& head, TSchedulePrintLayout* layout = nullptr);
// Into the spreadsheet program the user chooses, shown; false when nothing was printed (none
// chosen, or the office refused).
bool PrintSchedule(const TScheduleMonth& month, const TSchedulePrintHead& head);

} // namespace vc::schedules
