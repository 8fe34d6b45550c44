#pragma once
// Form 6-ПВ (the yearly staff report to the statistics office): the workers of the chosen
// institutions as of 31 December of the report year for seven indicators, and by staff category
// the workers who upgraded their qualification during that year; 22 rows of "Всього" and
// "З них жінки", the persons behind each row, and the document.
//
// The window gives the filter of personal cards (alias p, its values bound) and the parameters
// rep_date (31 December of the year) and rep_year; the report adds the current posts (r), their
// staff rows (s), posts (dd) and subdivisions (sd). A worker counts once however many posts he
// holds. A cancel in the wait window stops the run between two rows and leaves the table empty;
// a statement that fails stops it with the row's name. Persons the rules cannot judge (no birth
// date for the age row, no post or no classifier code for the staff categories) are named in the
// report's protocol.

#include "reports/engine/StatReport.h"

#include "core/keys/Keys.h"

namespace vc {
class IOfficeTextDocumentExport;
}

namespace vc::stat {

struct TForm6PVRowDef {
    int rowCode = 0;
    int colCode = -1;    // 1 all, 2..5 a staff category of the qualification rows; -1 other rows
    QString title;
    QString join;        // after the post joins
    QString condition;   // after the filter
};

// The 22 rows in the form's order.
QList<TForm6PVRowDef> Form6PVRows();

// The institution's data a document header shows: found only when the report covers exactly
// one institution and its row was read.
struct TInstitutionHeader {
    bool found = false;
    QString name, edrpou, address1, address2, phone, fax, email;
};

// The institution's name, code, legal (address1) and actual (address2) address and contacts;
// not found when it has no row.
TInstitutionHeader ReadInstitutionHeader(db::Database& database, const TInstitutionKey& key);
// An address as the documents write it: "<zip>, <region> обл., <district> р-н, м. <settlement>,
// <street type> <street>, <building>, <apartment>" with the parts that are empty left out.
QString ComposeAddress(const QString& zip, const QString& region, const QString& district, int settlementKind,
                       const QString& settlement, const QString& streetType, const QString& street, const QString& building,
                       const QString& apartment);

// The figures of the form as the document takes them: by row code and staff category.
struct TForm6PVFigure {
    int rowCode = 0;
    int colCode = -1;
    int total = 0;
    int women = 0;
};

// Fills the form's template (created by the caller's document from `templatePath`): the header
// and the figures into tables kIndicatorsTable and kQualificationTable. False when the template
// could not be made.
inline constexpr int kForm6PVCodeTable = 0;
inline constexpr int kForm6PVIndicatorsTable = 1;
inline constexpr int kForm6PVQualificationTable = 2;
bool WriteForm6PV(IOfficeTextDocumentExport& doc, const QString& templatePath, const TInstitutionHeader& header,
                  int year, const QList<TForm6PVFigure>& figures);

// The document of form 10-ПОІ: the header and the two rows of the report (their 13 figures,
// fields WorkerCount, WorkerCount1 .. WorkerCount12) into the template's table from its third row.
inline constexpr int kForm10POITable = 0;
bool WriteForm10POI(IOfficeTextDocumentExport& doc, const QString& templatePath, const TInstitutionHeader& header,
                    int year, const QList<QList<int>>& rows);

} // namespace vc::stat
