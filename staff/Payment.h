#pragma once
// The salary calculator of one date: the post salaries and pay-component amounts of staff rows
// and worker posts as the staff and tariff lists and the salary recalculation compute them.
//
// It applies the salary rules of TPaymentUtil with its own deliberate differences: it reads a
// staff row once, keeps the minimum wage of its date, takes the averaging of vacant rates from
// the two settings read when it is made, gives a head's row no raise for a category, decides
// equal head-salary dates by the highest id, and rounds a salary to whole hryvnias (or tens),
// never to kopecks. With CalculateSalary on it computes salaries from the grid and amounts from
// their calculation lists recursively; off, it takes the salaries and amounts stored.
//
// Percentage rows and calculation lists that refer to each other in a cycle give 0 for the part
// that cannot be computed and a line in the log. Database errors are raised.

#include "core/db/Decimal.h"
#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "core/rules/PayServices.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <map>
#include <memory>
#include <tuple>

namespace vc::staff {

class TPayment {
public:
    // Reads the two averaging settings and takes the working date; reads run in `tr` (the
    // default transaction when none is given), which must outlive the calculator.
    explicit TPayment(db::Transaction* tr = nullptr);

    QDate Date() const { return FDate; }
    void SetDate(const QDate& date); // also loads the minimum wage of the date
    bool CalculateSalary() const { return FCalculateSalary; }
    void SetCalculateSalary(bool on) { FCalculateSalary = on; }
    const TMinimalWage& MinimalWage();
    // In a run that writes nothing (a list), each staff row, grade salary of a date, calculation
    // list, post's staff row and row's doctor count is read once and kept for the calculator's
    // life; off (the default), every call reads afresh.
    void SetKeepReads(bool on);
    // The staff row a post stands on, as the caller found it (a list that read the post by its
    // row); kept only while the calculator keeps its reads.
    void KnowPostStaffRow(const TPostKey& post, const TStaffKey& staff);

    // The row's salary on the date for a worker of `category` (a DIC_KATEG id); `vacant` for
    // vacant rates.
    db::Decimal StaffSalary(const TStaffKey& staff, int category, bool vacant);
    // The row's ADDPAYMENT rounded like a salary; 0 when empty.
    db::Decimal StaffMinimalSalary(const TStaffKey& staff);
    // The amount per rate of one component (REG_KADR_OPL_ID `paymentId`) of a worker's post.
    db::Decimal CalculatePayment(const TPostKey& post, int paymentId, int category, int payKind, double percent);
    // The amount per rate of one component of a vacant staff row.
    db::Decimal CalculateVacantPayment(const TStaffKey& staff, int category, int payKind, double percent);
    // The grade's salary: computed (tariff list, built-in amounts, coefficient) with
    // CalculateSalary, the stored DIC_TARIF.OKLAD without.
    db::Decimal TariffSalary(int grade);

    static TMinimalWage GetMinimalWage(const QDate& date, db::Transaction* tr = nullptr);
    // Whole hryvnias (half away from zero), tens when vlRoundSalaryMethod is 1; never kopecks.
    static db::Decimal RoundSalary(const db::Decimal& value);
    // The head salary in force for the institution on the date (latest date, then highest id); 0.
    static db::Decimal HeadSalaryInForce(const QDate& date, const TInstitutionKey& institution,
                                         db::Transaction* tr = nullptr);
    // The institution's head salary in force on the date equals `value` in kopecks.
    static bool EqualHeadSalary(const QDate& date, const TStaffKey& staff, const db::Decimal& value,
                                db::Transaction* tr = nullptr);
    // Adds a head-salary row valid from the date, in `tr` (committed by the caller's action).
    static void SetHeadSalaryIntoDictionary(const QDate& date, const TInstitutionKey& institution,
                                            const db::Decimal& value, db::Transaction& tr);
    // The salary the head's row should have on the date: the head's own salary with his category
    // supplement (kind 101), unless a head of a subdivision whose category does not exceed his
    // earns more with his supplements (kinds 102, 105): then that sum in whole hryvnias (halves
    // to even) and `decidedBy` names that worker, his post and subdivision. A row nobody holds
    // gives the grid salary of its grade. Database errors are raised.
    static db::Decimal GetCalculatedHeadSalary(const QDate& date, const TStaffKey& staff, QString& decidedBy,
                                               db::Transaction* tr = nullptr);
    // The category (DIC_KATEG id, -1 none) of the worker holding a post, on the calculator's date.
    int PostCategory(const TPostKey& post, const TStaffKey& staff);

private:
    struct Row;
    bool readRow(const TStaffKey& staff, Row& row);
    db::Decimal staffSalary(const TStaffKey& staff, int category, bool vacant, QList<TStaffKey>& path);
    db::Decimal averageGradeSalary(const Row& row);
    db::Decimal gradeSalary(int grade);
    bool countsWithDoctors(const TStaffKey& staff);
    db::Decimal postPayment(const TPostKey& post, int paymentId, int category, int payKind, double percent,
                            QSet<int>& visiting);
    db::Decimal vacantPayment(const TStaffKey& staff, int category, int payKind, double percent, QSet<int>& visiting);
    QString calculationList(int payKind);
    TStaffKey postStaffRow(const TPostKey& post);
    struct Kept;

    db::Transaction* FTransaction;
    TMinimalWage FMinimalWage;
    bool FCalculateSalary = false;
    bool FAverageOthersSalary = true;
    bool FAverageMedicalSalary = true;
    QDate FDate;
    std::shared_ptr<Kept> FKept; // the reads kept with SetKeepReads
};

} // namespace vc::staff
