#pragma once
// The length-of-service prints: the computation protocol of one worker and kind, and the list of
// the length-of-service report, in the office suite the user chose (ODS from the templates
// stag and zvit_stag of the Dot folder, or XLSX from the same templates).

#include "core/keys/Keys.h"
#include "personnel/workhistory/Experience.h"
#include "personnel/workhistory/ExperienceReport.h"

#include <QDate>
#include <vector>

namespace vc::personnel {

// What the protocol shows: the header and one row per book entry the computation used (the
// entries of the kind that begin on or before the date, the deducted ones marked).
struct TExperienceProtocol {
    QString institution, institutionFull, subdivision, name, post, kindName;
    QDate baseDate, date;
    QString storedText, resultText;
    struct Row {
        QDate from, to;
        QString text;
        bool deducted = false;
        TExperienceAmount length; // the calendar difference from the begin to the end (or the date)
    };
    std::vector<Row> rows;
};

// The protocol of a worker and kind at a date (an invalid date: the working date).
TExperienceProtocol BuildExperienceProtocol(TExperienceSource src, const TWorkerKey& worker, int kind, QDate date);

// Prints the protocol in the chosen suite; false when nothing was shown.
bool PrintExperienceProtocol(TExperienceSource src, const TWorkerKey& worker, int kind, const QDate& date);

// Prints the report's list: kind 0 for all kinds; abegin and aend the dates of the report (aend
// invalid in mode 1); version 1, 2 or 3.
bool PrintExperienceReport(TExperienceSource src, const std::vector<TExperienceReportRow>& rows,
                           const TInstitutionKey& institution, int kind, const QDate& abegin, const QDate& aend,
                           int version);

} // namespace vc::personnel
