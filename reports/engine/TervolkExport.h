#pragma once
// The export of a statutory report into the dBase tables the regional statistics program
// ("Терволк") imports: one table per form code (F201100, F171000, ...), the file <code>.dbf.
// One record per result row that holds a figure: report year, cut, the codes of region, group,
// territory, institution and (in the current version of the tables) subdivision, the row code
// and the figures in the order of the result's columns. The file is written directly, with typed
// numbers, into a work copy beside the target that then replaces it in one rename, so a failed
// export leaves the target as it was.
//
// The tables' columns (dBase type N, numeric; all names upper case):
//   OGOD N(4,0) year, ROZ N(3,0) cut, OBL N(4,0), NGR N(4,0), TER N(4,0), NLPU N(9,0),
//   NPODRAZD N(9,0) (current version only), NSTR N(8,0) row code, GR1..GRn N(15,2) figures.

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QVariant>

namespace vc::reports {

// A cut ("Розріз") the form offers: its label and the number written into the records.
struct TTervolkCut {
    QString label;
    int number = 0;
};
// The cuts of a form code: those of Form 20 (codes "F20..." but "F201001"), of Form 17 ("F17..."),
// or only "0 Форма в цілому (0)".
QList<TTervolkCut> TervolkCuts(const QString& code);

// The year box's rule: four digits beginning with "20".
bool IsValidTervolkYear(const QString& text);

// The row code of a result row's number: a floating-point number (rows 36.01, 62.08 of Form 20
// table 1001, and 62 beside them) times 100 rounded (3601, 6208, 6200); an integer (or a text
// holding one) as it is (27). -1 when the value is neither.
int TervolkRowCode(const QVariant& rowNumber);

// One result row: its number (as the result holds it: a double for fractional row numbers) and its
// figures in the order of the result's columns (numbers, or texts holding them; empty = 0).
struct TTervolkRow {
    QVariant rowNumber;
    QList<QVariant> figures;
};

struct TTervolkExportRequest {
    QString code;          // the form code: the table's and the file's name
    QString folder;        // the target folder (created when missing)
    int year = 0;
    int cut = 0;
    int region = 0, group = 0, territory = 0, institution = 0, subdivision = 0; // 0: not chosen
    bool withSubdivision = true; // the current version (NPODRAZD); false: the 1.x tables
    bool append = true;          // "Додати записи у файл"; false: "Перезаписати файл"
    int figureCount = 0;         // the result's figure columns (the table's GR columns)
    QList<TTervolkRow> rows;
};

enum class TTervolkOutcome {
    Written,         // the target holds the new records
    NothingToWrite,  // no row holds a figure: the target was not touched
    Duplicate,       // the target already holds records of this year, cut and levels
    VersionMismatch, // appending to a table of the other version (with or without NPODRAZD)
    Failed           // the file could not be read or written (message says why)
};

struct TTervolkResult {
    TTervolkOutcome outcome = TTervolkOutcome::Failed;
    int written = 0;  // records added
    QString file;     // the target's path
    QString message;  // the text for the user
};

// The per-user default folder: <work folder>/ExportTervolk.
QString DefaultTervolkFolder();

// Writes the records of the request into <folder>/<code>.dbf: appended to the file's records
// (append, the file of the same version), or into a new file. The file names no folder of its own:
// a code holding a path separator or nothing but dots is refused.
TTervolkResult ExportTervolk(const TTervolkExportRequest& request);

// The layout of an existing table, for the caller's question before an append.
struct TTervolkTableInfo {
    bool exists = false;
    bool readable = false;
    bool withSubdivision = false;
    int figureCount = 0;
    int records = 0;
};
TTervolkTableInfo ReadTervolkTableInfo(const QString& path);

} // namespace vc::reports
