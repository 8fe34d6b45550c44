#pragma once
// Change statements of the staff schedule ("відомість замін штатного розпису"): numbered, dated
// documents of one institution (reg_shtat_zam_n) whose rows (reg_shtat_zam) add rates to staff
// rows (positive) or remove them (negative) from a date. Here: the list statements of the three
// windows (every typed value bound), storing and deleting statements and rows (one user action,
// one transaction), the totals of a statement and its printed document.
//
// The rows carry the change flag TRG for the database's own logic: '1' written or changed by the
// program, '2' about to be deleted.

#include "core/db/Decimal.h"
#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace vc::staff {

// A select with its parameters.
struct TChangeSql {
    QString sql;
    QVariantMap params;
};

// ---- statements (reg_shtat_zam_n)

struct TChangeStatementFilter {
    int numberFrom = 0;          // both at their ends (0, 999999999): no number condition
    int numberTo = 999999999;
    QDate dateFrom, dateTo;      // invalid: open
    QString note;                // the beginning of the note, any letter case
};

// The statements of an institution, by date and identifier.
TChangeSql ChangeStatementListSql(const TInstitutionKey& institution, const TChangeStatementFilter& filter);

struct TChangeStatement {
    TInstitutionKey institution;
    int id = 0;                  // 0 for a new statement: numbered when stored
    QVariant number;             // DOKUM_NOM; null for a new statement: the next number
    QDate date;
    QString note;
};

// The next identifier (within this workstation's block in remote mode) and the next number of a
// statement of the institution, read in `tr`.
int NextChangeStatementId(db::Transaction& tr, const TInstitutionKey& institution);
int NextChangeStatementNumber(db::Transaction& tr, const TInstitutionKey& institution);

// Stores the statement in one transaction (a new one gets its identifier, and its number when it
// has none, inside it) and answers the identifier.
int StoreChangeStatement(db::Database& database, TChangeStatement& statement);

// Deletes a statement with its rows in one transaction: the rows get TRG '2' first (so the
// database's own logic sees them leave), then they and the statement go. On an error nothing is
// changed and the error is raised.
void DeleteChangeStatement(db::Database& database, const TInstitutionKey& institution, int statementId);

// ---- rows of a statement (reg_shtat_zam)

struct TChangeRowFilter {
    QDate dateFrom, dateTo;
    QString post;                // the beginning of the staff row's post name
    QString subdivision;         // the beginning of the subdivision's name
};

// The rows of a statement with their staff row (PRIORITET, NAZVA), subdivision (NAZVA1) and
// salary change FOND = rates × staff-row salary rounded to 3 decimals (0 when either is empty),
// by row identifier. Rows whose staff row or subdivision is gone are not listed.
TChangeSql ChangeRowListSql(const TInstitutionKey& institution, int statementId, const TChangeRowFilter& filter);

struct TChangeRow {
    TInstitutionKey institution;
    int statementId = 0;
    int id = 0;                  // 0 for a new row: the next identifier within the statement
    int staffId = 0;             // REG_SHTAT_ID of a staff row of the same institution
    db::Decimal rates;           // STAVKA: + added, - removed
    QDate date;                  // ZAM_DATE_ON
};

// Stores the row with TRG '1' in one transaction and answers its identifier.
int StoreChangeRow(db::Database& database, TChangeRow& row);
// Deletes one row in one transaction: TRG '2', then the deletion.
void DeleteChangeRow(db::Database& database, const TInstitutionKey& institution, int statementId, int rowId);

// One listed row as the content window and the print use it.
struct TChangeLine {
    int id = 0;
    QString subdivision;         // NAZVA1
    QString post;                // NAZVA
    db::Decimal rates;           // STAVKA
    db::Decimal fund;            // FOND
};

struct TChangeTotals {
    db::Decimal removedRates, removedFund; // absolute values
    db::Decimal addedRates, addedFund;     // rows with rates >= 0
    db::Decimal totalRates, totalFund;     // net (may be negative)
};
TChangeTotals SumChangeLines(const QList<TChangeLine>& lines);

QList<TChangeLine> ReadChangeLines(db::Database& database, const TInstitutionKey& institution, int statementId,
                                   const TChangeRowFilter& filter = {});

// ---- the change statements of one staff row

// The staff row whose statements are listed: by its key, or (key's Staff 0) every staff row of
// the institution in the subdivision named `subdivision` whose post (the classifier's name or
// the staff row's own) is named `post`.
struct TPostChangeRef {
    TStaffKey staffRow;
    QString subdivision, post;
};
// Every row of every statement that concerns the staff row, with its statement's columns;
// `order` one of the fixed order texts of PostChangeStatementOrder.
TChangeSql PostChangeStatementsSql(const TPostChangeRef& ref, const QString& order);
// The order text for a grid column's field (statement columns of zam_n, the rest of zam), with
// " desc" when asked; the default order for an unknown field.
QString PostChangeStatementOrder(const QString& field, bool descending);

// ---- the printed statement

// What goes into the template Dot/shtat_zam (flat ODF): the markers and the two five-column
// tables (added rates, removed rates as absolute values), each numbered from 1 and closed by its
// bold total row "Всього:".
struct TChangeStatementDocument {
    QList<QPair<QString, QString>> markers;  // marker with its angle brackets, text
    QList<QStringList> added, removed;       // number, subdivision, post, rates, fund
    QStringList addedTotal, removedTotal;    // "", "Всього:", "", rates, fund
};
inline QString ChangeStatementTemplateName() { return QStringLiteral("shtat_zam.dot"); }

TChangeStatementDocument BuildChangeStatementDocument(const QList<TChangeLine>& lines, const QString& number,
                                                      const QString& dateText, const QString& headPost,
                                                      const QString& headName);
// The institution's head post (dic_nach) and head's name (reg_ustan.nam_gl_vrach).
void ReadInstitutionHead(db::Database& database, const TInstitutionKey& institution, QString& headPost,
                         QString& headName);

// Prints the statement with the suite `suite` (1 OpenOffice: ODT, 2 Microsoft: DOCX); the document
// is stored and shown. False when the office failed.
bool PrintChangeStatement(db::Database& database, const TInstitutionKey& institution, int statementId,
                          const QString& number, const QString& dateText, int suite,
                          const TChangeRowFilter& filter = {});

} // namespace vc::staff
