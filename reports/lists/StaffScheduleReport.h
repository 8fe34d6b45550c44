#pragma once
// The staff schedule of the window "Звіти за штатним розписом": its conditions set up the staff
// list builder, and its view decides which print of the staff list serves it.

#include "core/keys/Keys.h"
#include "staff/PaymentReport.h"
#include "staff/StaffListPrint.h"

#include <QDate>
#include <QString>

namespace vc::lists {

enum class TStaffReportView { Ordinary, Short, Extended, Extended2 };

struct TStaffScheduleConditions {
    TSubdivisionKey subdivision;        // Subdivision 0: the whole institution
    QString institutionName;            // the institution's full name, printed above the list
    QDate reportDate, endDate;          // the fund for the period from the one to the other
    TStaffReportView view = TStaffReportView::Ordinary;
    bool calculate = true;              // "Використовувати довідник мінімальної заробітної плати"
    bool numberBySubdivision = true;    // "Нумерація по підрозділам"
    bool allPostTypes = true;           // "Враховувати всі види сумісництв"
    bool onePostName = true;            // "Виводити назви посад для всіх рядків" not ticked
    bool useFinalTerm = false;          // "Враховувати кінцевий термін працевлаштування"
    bool diff = false;                  // "Виводити доплату до мінімальної заробітної плати"
    bool commonSummary = true;          // "Формувати підсумки"
    bool allowanceOnRate = true;        // "Розрахунок доплат та надбавок:" "на зайняту ставку"
    bool salarySummaryOnRate = false;   // "Розрах. оклада та підвищ.:" "на повну ставку з підсумками по зайнятим"
    int sortType = 0;                   // "Сортувати за:": 1 by the row number in the staff schedule
    QString financing;                  // "Бюджет/госпрозрах.": "бюджет", "госпрозрахунок", empty: both
    bool summaryOnOwnSheet = false;     // "Друкувати підсумки на різних аркушах"
    // "Групувати за:": 0 "-", 1 by staff type, 2 with professionals and specialists apart, 3 with
    // the other specialists of higher education apart; "Згрупувати посади".
    int groupBy = 0;
    bool groupPosts = false;
    // "Друкувати на кожній сторінці:": 0 nothing, 1 "шапку" (the column titles), 2 "номери стовпців"
    int printOnEachPage = 2;
    // "Шапка звіту" and "Підпис звіту": 0 none, 1 the standard block, 2 from the file
    int head = 0, end = 0;
    QString headFile, endFile;
};

// The builder in the staff mode with the conditions.
void SetUpStaffSchedule(staff::TPaymentReport& report, const TStaffScheduleConditions& c);
// "ФЗП за період з <from> по <to>" (dd.MM.yyyy).
QString FundPeriodCaption(const QDate& from, const QDate& to);
// Prints the built rows with the print of the view (standard approval and signature blocks; the
// staff posts and the fund left for hand-filling).
bool PrintStaffSchedule(const QList<staff::TReportRow>& rows, const TStaffScheduleConditions& c, int suite);

} // namespace vc::lists
