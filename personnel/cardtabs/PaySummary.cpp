#include "personnel/cardtabs/PaySummary.h"
#include "personnel/cardtabs/TabHelpers.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/Lookups.h"
#include "core/rules/Money.h"
#include "core/rules/PayServices.h"
#include "core/rules/PaySupplements.h"
#include "personnel/cardtabs/CardTabRows.h"
#include "personnel/cardtabs/PayTab.h"
#include "staff/PaymentRows.h"
#include "staff/PaymentValues.h"
#include "staff/SalaryRules.h"

#include <QCoreApplication>
#include <algorithm>
#include <memory>

namespace vc::cardtabs {

namespace {

db::Decimal money(const QVariant& v) { return PayAmountOf(v).value_or(db::Decimal(0, 2)); }
QString msg(const char* text) { return QCoreApplication::translate("TFormReg_Kadr_Opl", text); }

// The worker's post :post (r) with the staff row it stands on (s), the worker bound as :r, :g,
// :t, :n, :w.
const QString kPostWithStaffRow = QStringLiteral(
    " from reg_kadr_rabota r left join reg_shtat s on s.dic_oblast_id = r.org_dic_oblast_id "
    "and s.gruppa = r.org_gruppa and s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan "
    "and s.reg_shtat_id = r.reg_shtat_id where r.dic_oblast_id = :r and r.gruppa = :g "
    "and r.territoriy = :t and r.nom_ustan = :n and r.reg_kadr_pd_id = :w and r.reg_kadr_rabota_id = :post");


const char* kWorkerPosts = "r.dic_oblast_id = :r and r.gruppa = :g and r.territoriy = :t and r.nom_ustan = :n "
                           "and r.reg_kadr_pd_id = :w and (r.stan_zapisi = '1' or r.stan_zapisi = '3')";

// The post-name condition (a prefix, case-insensitive) when a name is given.
QString postNameCondition(const QString& postName) {
    if (postName.trimmed().isEmpty())
        return QString();
    return QStringLiteral(" and (upper(r.nazva_pos_shtat collate WIN1251_UA) like upper(cast(:POST_NAME as varchar(1010) "
                          "character set WIN1251) collate WIN1251_UA))");
}
void bindPostName(db::Query& q, const QString& postName) {
    if (!postName.trimmed().isEmpty())
        q.setParam(QStringLiteral("POST_NAME"), postName.trimmed() + QLatin1Char('%'));
}

struct SummaryPost {
    db::Decimal rate{0, 2};
    int combination = 0;
    int post = 0;
    int staffRow = 0;
    bool main = false;
};

} // namespace

db::Decimal TPaySummary::SalaryWithIncrease() const { return DecimalAdd(salary, increase); }
db::Decimal TPaySummary::Total() const { return DecimalAdd(DecimalAdd(SalaryWithIncrease(), surcharge), perks); }
db::Decimal TPaySummary::WageFund() const { return RoundDecimal(DecimalMul(Total(), db::Decimal(12, 0)), 2).rescaled(2); }

TPaySummary ReCalcSummary(db::Database& database, const TWorkerKey& worker, const QString& postName,
                          db::Transaction* tr, const QDate& date) {
    std::unique_ptr<db::Transaction> own;
    if (!tr) {
        own = std::make_unique<db::Transaction>(database, db::TransactionParams::readOnly());
        tr = own.get();
    }
    tr->startIfNeeded();
    const QDate on = date.isValid() ? date : PayWorkingDate();
    TPaySummary s;

    QList<SummaryPost> posts;
    {
        db::Query q(database, *tr);
        q.prepare(QStringLiteral("select distinct r.stavka, r.dic_tip_sumis_id, r.reg_kadr_rabota_id, r.reg_shtat_id, "
                                 "r.noviy from reg_kadr_rabota r where ") +
                  QString::fromLatin1(kWorkerPosts) + postNameCondition(postName) +
                  QStringLiteral(" order by r.reg_shtat_id, r.dic_tip_sumis_id, r.reg_kadr_rabota_id"));
        BindWorkerKey(q, worker);
        bindPostName(q, postName);
        q.open();
        while (q.next())
            posts << SummaryPost{money(q.value(0)), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(),
                                 q.value(4).toString().trimmed() == QStringLiteral("так")};
        q.close();
    }
    if (posts.isEmpty()) {
        if (own)
            own->commit();
        return s;
    }

    db::Query sums(database, *tr);
    sums.prepare(QStringLiteral(
        "select sum(o.summa) from reg_kadr_opl o "
        "inner join dic_opl dic_o on dic_o.dic_opl_id = o.dic_opl_id "
        "where o.dic_oblast_id = :r and o.gruppa = :g and o.territoriy = :t and o.nom_ustan = :n and o.reg_kadr_pd_id = :w "
        "and o.org_dic_oblast_id = o.dic_oblast_id and o.org_gruppa = o.gruppa and o.org_territoriy = o.territoriy "
        "and o.org_nom_ustan = o.nom_ustan and o.org_reg_kadr_pd_id = o.reg_kadr_pd_id "
        "and o.reg_kadr_rabota_id = :post and dic_o.dic_tip_opl_id = :tip "
        "and (o.opl_from <= :d or o.opl_from is null) and (o.opl_to > :d or o.opl_to is null)"));
    db::Query staff(database, *tr);
    staff.prepare(QStringLiteral("select dic_tarif_id, k4_prof, dic_med_prac_id, is_percent_chief_salar1, k_sklad "
                                 "from reg_shtat where dic_oblast_id = :r and gruppa = :g and territoriy = :t "
                                 "and nom_ustan = :n and reg_shtat_id = :s"));

    // Consecutive posts on the same staff row with the same combination type share one salary,
    // taken on their summed rates.
    int prevStaffRow = posts.first().staffRow;
    int prevCombination = posts.first().combination;
    int prevCategory = 0;
    db::Decimal rates(0, 2);
    const auto closeGroup = [&] {
        const db::Decimal salary =
            RoundSalaryAmount(GetStaffPostSalary(TStaffKey{worker.Institution, prevStaffRow}, prevCategory));
        s.salary = DecimalAdd(s.salary, RoundDecimal(DecimalMul(salary, rates), 2)).rescaled(2);
        rates = db::Decimal(0, 2);
    };
    for (const SummaryPost& p : posts) {
        staff.setParam(QStringLiteral("r"), worker.Institution.Region);
        staff.setParam(QStringLiteral("g"), worker.Institution.Group);
        staff.setParam(QStringLiteral("t"), worker.Institution.Territory);
        staff.setParam(QStringLiteral("n"), worker.Institution.Institution);
        staff.setParam(QStringLiteral("s"), p.staffRow);
        staff.open();
        const bool haveRow = staff.next();
        const QVariant grade = haveRow ? staff.value(0) : QVariant();
        const int postCode = haveRow ? staff.value(1).toInt() : 0;
        const int staffType = haveRow ? staff.value(2).toInt() : 0;
        const int salaryType = haveRow ? staff.value(3).toInt() : 0;
        const QString staffCategory = haveRow ? staff.value(4).toString().trimmed() : QString();
        staff.close();

        const int category = GetQualificationCategory(worker, on, staffType, postCode, p.staffRow);
        if (haveRow) {
            s.tariff = isNone(grade) ? 0 : grade.toInt();
            if (!isNone(grade) && salaryType == 0 && staffCategory != QStringLiteral("керівник"))
                s.tariff += staff::GradesForCategory(category);
        }
        if (p.main && category >= 0)
            s.category = GetCategoryShortName(category);
        if (p.staffRow != prevStaffRow || p.combination != prevCombination)
            closeGroup();
        for (int type : {2, 3, 4}) {
            BindWorkerKey(sums, worker);
            sums.setParam(QStringLiteral("post"), p.post);
            sums.setParam(QStringLiteral("tip"), type);
            sums.setParam(QStringLiteral("d"), on);
            sums.open();
            const db::Decimal sum = sums.next() ? money(sums.value(0)) : db::Decimal(0, 2);
            sums.close();
            const db::Decimal amount = RoundBonusAmount(DecimalMul(p.rate, sum));
            db::Decimal& out = type == 2 ? s.increase : (type == 3 ? s.surcharge : s.perks);
            out = DecimalAdd(out, amount).rescaled(2);
        }
        rates = DecimalAdd(rates, p.rate);
        prevCategory = category;
        prevStaffRow = p.staffRow;
        prevCombination = p.combination;
    }
    closeGroup();
    if (own)
        own->commit();
    return s;
}

QStringList PaySummaryTexts(const TPaySummary& s) {
    return {msg(QT_TRANSLATE_NOOP("TFormReg_Kadr_Opl", "Оклад: ")) + NumberText(s.salary),
            msg(QT_TRANSLATE_NOOP("TFormReg_Kadr_Opl", "Підвищення: ")) + NumberText(s.increase),
            msg(QT_TRANSLATE_NOOP("TFormReg_Kadr_Opl", "Оклад + підвищ.: ")) + NumberText(s.SalaryWithIncrease()),
            msg(QT_TRANSLATE_NOOP("TFormReg_Kadr_Opl", "Доплати: ")) + NumberText(s.surcharge),
            msg(QT_TRANSLATE_NOOP("TFormReg_Kadr_Opl", "Надбавки: ")) + NumberText(s.perks),
            msg(QT_TRANSLATE_NOOP("TFormReg_Kadr_Opl", "Всього: ")) + NumberText(s.Total()),
            msg(QT_TRANSLATE_NOOP("TFormReg_Kadr_Opl", "ФЗП за рік: ")) + NumberText(s.WageFund())};
}

QString PayRowsShownCondition(TPayRowsShown shown) {
    switch (shown) {
    case TPayRowsShown::InForce:
        return QStringLiteral(" and not (k_opl.opl_to is not null and k_opl.opl_to < :SHOW_DATE)");
    case TPayRowsShown::Ended:
        return QStringLiteral(" and (k_opl.opl_to is not null and k_opl.opl_to < :SHOW_DATE)");
    case TPayRowsShown::All:
        break;
    }
    return QString();
}

QList<TRecommendedPayment> RecommendedPayments(db::Transaction& tr, const TWorkerKey& worker, const QString& postName,
                                               const QDate& date) {
    tr.startIfNeeded();
    db::Query q(tr.database(), tr);
    q.prepare(QStringLiteral(
                  "select r.reg_kadr_rabota_id, r.dic_tip_sumis_id, s.nazva, k_opl.dic_opl_id, o.nazva, t.nazva, "
                  "k_opl.procent, k_opl.opl_from "
                  "from reg_kadr_rabota r "
                  "inner join reg_shtat_opl k_opl on k_opl.dic_oblast_id = r.org_dic_oblast_id and k_opl.gruppa = r.org_gruppa "
                  "and k_opl.territoriy = r.org_territoriy and k_opl.nom_ustan = r.org_nom_ustan "
                  "and k_opl.reg_shtat_id = r.reg_shtat_id "
                  "inner join reg_shtat s on s.dic_oblast_id = k_opl.dic_oblast_id and s.gruppa = k_opl.gruppa "
                  "and s.territoriy = k_opl.territoriy and s.nom_ustan = k_opl.nom_ustan and s.reg_shtat_id = k_opl.reg_shtat_id "
                  "inner join dic_opl o on o.dic_opl_id = k_opl.dic_opl_id "
                  "inner join dic_tip_opl t on t.dic_tip_opl_id = o.dic_tip_opl_id where ") +
              QString::fromLatin1(kWorkerPosts) + postNameCondition(postName) +
              QStringLiteral(" and (k_opl.opl_from <= :d or k_opl.opl_from is null) and (k_opl.opl_to > :d or k_opl.opl_to is null)"));
    BindWorkerKey(q, worker);
    bindPostName(q, postName);
    q.setParam(QStringLiteral("d"), date);
    q.open();
    QList<TRecommendedPayment> out;
    while (q.next()) {
        TRecommendedPayment p;
        p.post = q.value(0).toInt();
        p.postName = q.value(2).toString().trimmed() + GetCombinationSuffix(q.value(1).toInt());
        p.kind = q.value(3).toInt();
        p.kindName = q.value(4).toString();
        p.typeName = q.value(5).toString();
        p.percent = q.value(6).toDouble();
        p.assignDate = q.value(7).toDate();
        out << p;
    }
    q.close();
    std::stable_sort(out.begin(), out.end(), [](const TRecommendedPayment& a, const TRecommendedPayment& b) {
        const int c = a.postName.compare(b.postName, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.kind < b.kind;
    });
    return out;
}

bool GrantRecommendedPayment(db::Transaction& tr, const TWorkerKey& worker, const TRecommendedPayment& p,
                             const QDate& date) {
    tr.startIfNeeded();
    db::Query q(tr.database(), tr);
    q.prepare(QStringLiteral("select r.reg_shtat_id, s.k4_prof, s.dic_med_prac_id, "
                             "(select calculation_method from dic_opl where dic_opl_id = :kind)") +
              kPostWithStaffRow);
    BindWorkerKey(q, worker);
    q.setParam(QStringLiteral("kind"), p.kind);
    q.setParam(QStringLiteral("post"), p.post);
    q.open();
    if (!q.next()) {
        q.close();
        return false;
    }
    const int staffRow = q.value(0).toInt();
    const int postCode = q.value(1).toInt();
    const int staffType = q.value(2).toInt();
    const QString list = q.value(3).toString();
    q.close();
    const TPostKey post{worker, p.post};
    const int category = staffRow ? GetQualificationCategory(worker, date, staffType, postCode, staffRow) : -1;
    const db::Decimal amount =
        staff::payments::CalcPostPaymentAmount(list, post, false, date, p.percent, p.kind, category, staffRow, 0, &tr);
    return staff::TPaymentRows::SetPayment(&tr, post, p.kind, p.assignDate, QDate(), p.percent, amount) ==
           staff::TWriteOutcome::Written;
}

TPaySalaryFields PaySalaryFields(db::Transaction& tr, const TWorkerKey& worker, int post, const db::Decimal& amount,
                                 const QDate& date) {
    tr.startIfNeeded();
    db::Query q(tr.database(), tr);
    q.prepare(QStringLiteral("select r.stavka, r.reg_shtat_id, r.org_dic_oblast_id, r.org_gruppa, r.org_territoriy, r.org_nom_ustan, "
                             "s.dic_tarif_id, s.is_percent_chief_salar1, s.k_sklad, s.k4_prof, s.dic_med_prac_id, s.reg_shtat_id") +
              kPostWithStaffRow);
    BindWorkerKey(q, worker);
    q.setParam(QStringLiteral("post"), post);
    q.open();
    TPaySalaryFields f;
    if (!q.next() || isNone(q.value(11))) {
        q.close();
        return f;
    }
    f.found = true;
    f.rate = money(q.value(0));
    const int staffRow = q.value(1).toInt();
    const TStaffKey staff{{q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt(), q.value(5).toInt()}, staffRow};
    const QVariant grade = q.value(6);
    const bool raised = q.value(7).toInt() == 0 && q.value(8).toString().trimmed() != QStringLiteral("керівник");
    const int postCode = q.value(9).toInt();
    const int staffType = q.value(10).toInt();
    q.close();
    const int category = GetQualificationCategory(worker, date, staffType, postCode, staffRow);
    f.category = GetCategoryShortName(category >= 1 ? category : 6);
    if (!isNone(grade))
        f.tariff = QString::number(grade.toInt() + (raised ? staff::GradesForCategory(category) : 0));
    const db::Decimal s = GetStaffPostSalary(staff, category);
    f.fullSalary = RoundDecimal(s, 2).rescaled(2);
    f.salary = RoundSalaryAmount(DecimalMul(f.rate, s));
    f.amountOnRate = RoundBonusAmount(DecimalMul(amount, f.rate));
    return f;
}

QList<TPayRecalcItem> PayRecalcItems(db::Transaction& tr, const TWorkerKey& worker, const QDate& date) {
    tr.startIfNeeded();
    db::Query q(tr.database(), tr);
    q.prepare(QStringLiteral(
        "select distinct o.reg_kadr_rabota_id, r.nazva_pos_shtat, r.reg_shtat_id, s.k4_prof, s.dic_med_prac_id, o.dic_opl_id "
        "from reg_kadr_opl o inner join reg_kadr_rabota r on r.dic_oblast_id = o.org_dic_oblast_id "
        "and r.gruppa = o.org_gruppa and r.territoriy = o.org_territoriy and r.nom_ustan = o.org_nom_ustan "
        "and r.reg_kadr_pd_id = o.org_reg_kadr_pd_id and r.reg_kadr_rabota_id = o.reg_kadr_rabota_id "
        "inner join reg_shtat s on r.org_dic_oblast_id = s.dic_oblast_id and r.org_gruppa = s.gruppa "
        "and r.org_territoriy = s.territoriy and r.org_nom_ustan = s.nom_ustan and r.reg_shtat_id = s.reg_shtat_id "
        "where o.dic_oblast_id = :r and o.gruppa = :g and o.territoriy = :t and o.nom_ustan = :n and o.reg_kadr_pd_id = :w "
        "and (o.opl_from <= :d or o.opl_from is null) and (o.opl_to > :d or o.opl_to is null) "
        "order by 1, 6"));
    BindWorkerKey(q, worker);
    q.setParam(QStringLiteral("d"), date);
    q.open();
    QList<TPayRecalcItem> out;
    while (q.next())
        out << TPayRecalcItem{q.value(0).toInt(), q.value(1).toString().trimmed(), q.value(2).toInt(),
                              q.value(3).toInt(), q.value(4).toInt(), q.value(5).toInt()};
    q.close();
    return out;
}

} // namespace vc::cardtabs
