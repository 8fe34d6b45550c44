#pragma once
// Form 5-ПН (the report to the employment service on the workers hired during a period of at
// most ten days): one row per worker hired in the period with name, identification code or
// passport, place of registration, post, post code, hiring order and subdivision, and the
// document with the institution's header.
//
// The period's bounds are bound dates; a bound left empty is an omitted condition.

#include "reports/engine/StatReport.h"

#include <QDate>

namespace vc {
class IOfficeTextDocumentExport;
}

namespace vc::stat {

// The problem of a period the user is asked about before the run ("Не заповнена дата початку
// періоду звіту", "Не заповнена дата кінця періоду звіту", "Період звіту не може бути більше 10
// днів"); empty when there is none.
QString Form5PNPeriodProblem(const QDate& from, const QDate& till);

// The workers hired in the period: `condition` is the filter "where ..." of personal cards p
// (with the post's subdivision sd and the institution u) with its parameters; the period is
// added here. Columns as Form5PNColumns names them. Throws TStatReportError when the statement
// fails.
TPersonList Form5PNRows(db::Database& database, const QString& condition, const QVariantMap& params, const QDate& from,
                        const QDate& till);

// Column 3 of the document: the identification code, or the passport when the code is blank.
QString Form5PNIdentity(const QString& code, const QString& series, const QString& number);
// Column 4: the place of registration.
QString Form5PNRegistrationPlace(const QVariant& regionId, const QString& region, const QString& district,
                                 const QVariant& districtSign, const QString& settlement);
// Column 7: the hiring order, "№<number> від <date>".
QString Form5PNHiringOrder(const QString& number, const QDate& date);

struct TForm5PNHeader {
    bool single = false; // the report covers exactly one institution
    bool found = false;  // its row was read
    QString name, edrpou, address, phone, fax, email, chief;
};

// The document: the header, the report date and the table of workers (the rows in their order).
inline constexpr int kForm5PNTable = 1;
bool WriteForm5PN(IOfficeTextDocumentExport& doc, const QString& templatePath, const TForm5PNHeader& header,
                  const QDate& reportDate, const TPersonList& rows);

} // namespace vc::stat
