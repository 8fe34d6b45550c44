#pragma once
// A worker's pay at a date as the pay components tab sums it up: the salary of the worker's
// working and temporarily absent posts (one salary per run of posts on the same staff row and
// combination type, on their summed rates), the stored amounts of the increases, surcharges and
// allowances in force, the main post's category and the tariff grade; the components the staff
// schedule recommends for the worker's posts, and granting them.
//
// Every value reaches SQL bound. Reads run in the given transaction (one of their own, read-only,
// when none is given); a database error is raised, never read as zero.
#include "core/db/Decimal.h"
#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QList>
#include <QString>

namespace vc::cardtabs {

struct TPaySummary {
    db::Decimal salary{0, 2};    // оклад
    db::Decimal increase{0, 2};  // підвищення (payment type 2)
    db::Decimal surcharge{0, 2}; // доплати (type 3)
    db::Decimal perks{0, 2};     // надбавки (type 4)
    QString category;            // the short name of the main post's category; empty when none
    int tariff = 0;              // the grade of the last post with a staff row, raised by its category

    db::Decimal SalaryWithIncrease() const;
    db::Decimal Total() const;    // salary + increases + surcharges + allowances
    db::Decimal WageFund() const; // the total × 12
};

// The summary of the worker at `date` (invalid: the working date). `postName` blank: every post;
// otherwise the posts whose name begins with it, case-insensitively (as the tab's post filter).
// `tr` null: a read-only transaction of the function's own. The personnel register's payment view
// calls it per worker with no post name and no transaction.
TPaySummary ReCalcSummary(db::Database& database, const TWorkerKey& worker, const QString& postName = QString(),
                          db::Transaction* tr = nullptr, const QDate& date = QDate());

// The summary labels' texts, in their order: "Оклад: …", "Підвищення: …", "Оклад + підвищ.: …",
// "Доплати: …", "Надбавки: …", "Всього: …", "ФЗП за рік: …".
QStringList PaySummaryTexts(const TPaySummary& s);

// "Показувати": the rows in force at the date, the rows withdrawn before it, or all rows.
enum class TPayRowsShown { InForce = 0, Ended = 1, All = 2 };
// The list's condition for the choice over the alias "k_opl" with the bound parameter :SHOW_DATE
// (empty for all rows).
QString PayRowsShownCondition(TPayRowsShown shown);

// A component the staff schedule attaches to the staff row of one of the worker's posts.
struct TRecommendedPayment {
    int post = 0;        // REG_KADR_RABOTA_ID
    QString postName;    // the staff row's name with the post's combination suffix
    int kind = 0;        // DIC_OPL_ID
    QString typeName;
    QString kindName;
    double percent = 0;
    QDate assignDate;    // the staff schedule's OPL_FROM (may be empty)
};
// The staff schedule's components in force at `date` of the worker's working and temporarily
// absent posts (`postName` as for ReCalcSummary), sorted by post name and kind.
QList<TRecommendedPayment> RecommendedPayments(db::Transaction& tr, const TWorkerKey& worker, const QString& postName,
                                               const QDate& date);

// Grants one recommended component to the worker in `tr` (not committed): from its assignment
// date, not before the post's hiring date (the working date when it has none), with the amount the
// kind's calculation list gives; nothing when a component of the post and kind is in force. True
// when a row was written.
bool GrantRecommendedPayment(db::Transaction& tr, const TWorkerKey& worker, const TRecommendedPayment& p,
                             const QDate& date);

// What the record editor shows of a row's post: the tariff grade raised by the worker's category
// (unless the staff row is a head's or has a percentage salary), the category's short name ("б/к"
// without one), the staff row's salary for the category per full rate and on the post's rate, and
// the row's amount on the rate.
struct TPaySalaryFields {
    bool found = false;   // the post and its staff row exist
    QString tariff;       // empty when the staff row has no grade
    QString category;
    db::Decimal rate{0, 2};
    db::Decimal fullSalary{0, 2};
    db::Decimal salary{0, 2};
    db::Decimal amountOnRate{0, 2};
};
TPaySalaryFields PaySalaryFields(db::Transaction& tr, const TWorkerKey& worker, int post, const db::Decimal& amount,
                                 const QDate& date);

// The worker's components in force at `date`: one entry per post and kind, for the recalculation.
struct TPayRecalcItem {
    int post = 0;
    QString postName;
    int staffRow = 0;
    int postCode = 0;
    int staffType = 0;
    int kind = 0;
};
QList<TPayRecalcItem> PayRecalcItems(db::Transaction& tr, const TWorkerKey& worker, const QDate& date);

} // namespace vc::cardtabs
