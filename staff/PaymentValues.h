#pragma once
// Pay components turned into money on a date: the amount of one component of a worker's post or
// of a staff row, and the totals of a post or row split into increases (type 2), surcharges
// (type 3) and allowances (type 4), with the amounts per kind that the reports use.
//
// A component is valid on a date when OPL_FROM is empty or not after it and OPL_TO is empty or
// after it (the one validity rule of the pay rows). Money is exact; each amount is rounded as the
// rules say: a post component to kopecks, the totals by vlRoundBonusesMethod.

#include "core/db/Decimal.h"
#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QList>
#include <QString>
#include <memory>

namespace vc::staff {

struct TPaymentValue {
    int PaymentType = 0; // the kind (DIC_OPL_ID)
    db::Decimal Value;
};

// Amounts per kind, one item per kind.
class TPaymentValueList {
public:
    int AddValue(int kind, const db::Decimal& value); // adds to the kind's item; its index
    void Append(const TPaymentValueList& other);
    void Clear() { m_items.clear(); }
    int Count() const { return int(m_items.size()); }
    TPaymentValue Item(int index) const { return m_items.at(index); }
    // The sum of the kinds listed.
    db::Decimal GetValue(const QList<int>& kinds) const;

private:
    QList<TPaymentValue> m_items;
};

// The totals of a post or row on a date: increases, surcharges and allowances for all the rates
// held, increases for one rate, and the amounts per kind when asked for.
struct TPaymentTotals {
    db::Decimal Surcharge{0, 2};
    db::Decimal Allowance{0, 2};
    db::Decimal Increase{0, 2};
    db::Decimal IncreaseOnRate{0, 2};
    std::shared_ptr<TPaymentValueList> Values;
};

namespace payments {

// The amount per rate of one component of a post: (the post's other listed components, stored
// amounts + the base when the list names the salary) × percent / 100, to kopecks. For kind 101
// the base is the calculation minimum wage on a doctor's, pharmacist's, nursing head's or
// post-2006 row, the stored grade-1 salary otherwise.
db::Decimal CalcPostPaymentAmount(const QString& calculationList, const TPostKey& post, bool useDic, const QDate& date,
                                  double percent, int payKind, int category, int staffRowId, int componentId,
                                  db::Transaction* tr = nullptr);
// Increases, surcharges and allowances of the post on the date (the category of its worker; a
// newly hired worker without one takes his highest valid attestation for 36 months).
TPaymentTotals GetPaymentValues(const TPostKey& post, const QDate& date, bool useDic, bool byType,
                                db::Transaction* tr = nullptr);
// The post's total of one kind (-1: every kind) on the date, computed from the calculation lists:
// increases (type 2) per rate with `increaseOnRate`, surcharges and allowances (types 3, 4) per
// rate with `surchargeOnRate`, every other row for the rates held.
db::Decimal GetCurrentWorkerPaymentByPost(const TPostKey& post, const QDate& date, int kind, bool increaseOnRate,
                                          bool surchargeOnRate, db::Transaction* tr = nullptr);
// The sum over one rate of the post's components of one type (2, 3, 4).
db::Decimal GetTypeSum(const TPostKey& post, const QDate& date, int paymentType, db::Transaction* tr = nullptr);
// The amount per rate of one component of a staff row on the working date.
db::Decimal GetStaffPaymentValue(const TStaffKey& staff, int payKind, double percent, db::Transaction* tr = nullptr);
// The totals of the row's components shown in the tariff list on the date, for `rates` rates
// (-1: the row's own).
TPaymentTotals GetStaffPaymentValues(const TStaffKey& staff, const QDate& date, bool byType, double rates = -1,
                                     db::Transaction* tr = nullptr);

} // namespace payments

} // namespace vc::staff
