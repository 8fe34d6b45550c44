#pragma once
// Forms 46 "Звіт про штати СЕС" and 40 "Звіт про роботу СЕС" of the sanitary-epidemiological
// service, 2013 edition: Form 46 tables 1 (staff) and 2 (posts), each for the main
// administrations (institution types 225..229, "ГУ") and the laboratory centres (230..234, "ЛЦ");
// Form 40 tables 7 and 7a (qualification improvement) and 8 and 8a (attestation), each counting
// both kinds of institution side by side.
//
// One run reads the form's lines from the report-row dictionary (DIC_ZVIT), selects the staff
// posts (Form 46) or the workers on their main posts (Form 40) of every line, computes each
// record's figures and builds the result: one row per line, or with grouping levels a heading
// block per line followed by the total rows of region, group, territory, institution and
// subdivision (a subdivision's total holds the subdivisions below it).
//
// Every value reaches SQL as a bound parameter, dates included. A line's own select (PRIM) runs
// only when it prepares as one SELECT in a read-only transaction; it gives the columns of the
// built-in select and ends in its where-part, so that the same conditions can be appended.
// Totals by subdivision list every subdivision of the chosen institutions: those that no record
// of a line reached get a record of zeros (built as a query of its own, never by rewriting the
// line's select). A statement that fails stops the run with TReportError naming the form's table
// and the line; a person whose data a rule cannot judge is listed in the protocol.

#include "core/db/Forward.h"
#include "reports/engine/ReportEngine.h"
#include "reports/output/ListTable.h"
#include "reports/output/ReportConditions.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace vc::reports {

enum class TSesTable { f46t1, f46t2, f40t7, f40t7a, f40t8, f40t8a };

// One of the eight forms: its report id (DIC_ZVIT_ID of its lines), menu command and texts.
struct TSesForm {
    int reportId = 0;
    TSesTable table = TSesTable::f46t1;
    bool laboratory = false;  // Form 46: the laboratory-centre edition
    const char* action = "";  // the main menu's command
    QString title;            // the settings window's caption
    QString templateName;     // the spreadsheet template (Dot folder)
    int firstDataRow = 9;
    QString hint;             // the command's hint (Form 40)
    bool isForm40() const { return table >= TSesTable::f40t7; }
};

// The forms in menu order; nullptr for an id that is not one of them.
const QList<TSesForm>& SesForms();
const TSesForm* FindSesForm(int reportId);

// The choices of one run.
struct TSesChoice {
    TConditionRecord conditions;       // institutions, types, subdivision, financing (Form 46)
    QString rowList;                   // the chosen line numbers "1,2,3"; empty: every line
    // grouping levels: region, group, territory, institution, subdivision
    std::array<bool, 5> levels{false, false, false, false, false};
    bool nonZeroOnly = false;          // "Показувати лише ненульові рядки"
    QDate date;                        // Form 40: the report date (tables 7, 7a: only its year)
    bool specialityForAttestation = false; // isGetSpecForAttest: middle staff in the post's speciality only
    bool printGrouping = false;        // isPrintGrouping: the level words in the total rows
};

// A person the run could not judge, for the protocol.
struct TSesProtocolLine {
    QString tabNom, fio, note;
};

struct TSesResult {
    TReportTable table;               // NAZVA, NOM_STR and the form's figures, in the printed order
    QList<TSesProtocolLine> protocol;
    QString conditionText;            // the readable conditions for the printout
};

class TSesFormBuilder {
    Q_DECLARE_TR_FUNCTIONS(TSesFormBuilder)
public:
    // The result table's fields (captions as the result grid titles them) of a form.
    static QList<TListField> ResultFields(const TSesForm& form);
    // Runs form `reportId`; TReportError (nothing kept) when the choices are wrong or a
    // statement fails.
    static TSesResult Build(db::Database& db, int reportId, const TSesChoice& choice);
    // The line numbers of a list "1, 2,3"; TReportError for an item that is not a number.
    static QList<int> ParseRowList(const QString& list);
};

} // namespace vc::reports
