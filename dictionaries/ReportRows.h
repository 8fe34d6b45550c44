#pragma once
// The report-row definitions (DIC_ZVIT) as the statutory reports read them. A row may carry its
// own base SELECT (PRIM), free SQL written by an administrator; the reports run it, with their
// conditions appended, only through RunReportRowSql: in a read-only transaction, so that the
// server refuses any statement that would write, whoever runs the report.
#include "core/db/Forward.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <utility>

namespace vc::dictionaries {

struct TReportRowDef {
    int reportId = 0;  // DIC_ZVIT_ID
    int rowCode = 0;   // KOD_STR
    int rowNumber = 0; // NOM_STR
    QString name;
    QString opFrom, codeFrom, opTo, codeTo;   // U_KOD_Z, KOD_Z, U_KOD_PO, KOD_PO
    QString opSpeciality;                     // U_DIC_SPEC_ID
    QVariant speciality;                      // DIC_SPEC_ID
    QString opMedStaffType;                   // U_DIC_MED_PRAC_ID
    QVariant medStaffType;                    // DIC_MED_PRAC_ID
    QString ownSelect;                        // PRIM; empty: the report's default base SELECT
};

// The rows of a report in row-number order. Database errors are raised.
QList<TReportRowDef> ReportRowsOf(db::Database& db, int reportId);

// The comparison operator to store with a condition value of a report row: none without a
// value, "=" for a value without one, else the operator given.
QVariant ReportRowOperator(const QVariant& op, const QVariant& value);
// The condition columns of a report row, each with its operator column.
const QList<std::pair<QString, QString>>& ReportRowConditionColumns();
// The condition columns holding post codes (K4_PROF of the post classifier, as text).
const QStringList& ReportRowPostCodeColumns();
// The row number a new definition of the report gets: the greatest one + 100 (rows count in
// hundreds); null when the report has no rows yet. Database errors are raised.
QVariant NextReportRowNumber(db::Database& db, int reportId);
// The code a new definition of the report gets: the greatest one + 1, 1 for the first.
int NextReportRowCode(db::Database& db, int reportId);

// The report's default base SELECT, which a row without its own (PRIM null) stands for and
// which the row editor offers; one clause per line. Empty for reports without one.
QString DefaultReportRowSelect(int reportId);

// Runs a report row's statement in a read-only transaction and returns every row. A statement
// that writes is refused by the server (raised as DbError) and changes nothing.
QList<QVariantList> RunReportRowSql(db::Database& db, const QString& sql, const QVariantMap& params = {});

} // namespace vc::dictionaries
