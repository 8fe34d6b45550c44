#include "staff/SalaryRecalc.h"

#include "core/data/SqlText.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/keys/KeyParams.h"
#include "core/objects/DefaultTransaction.h"
#include "core/rules/Money.h"
#include "core/rules/PaySupplements.h"
#include "core/rules/StaffTypeRules.h"
#include "core/settings/Settings.h"
#include "staff/Payment.h"
#include "staff/PaymentRows.h"
#include "staff/SalaryRules.h"
#include "staff/StaffSql.h"
#include "staff/StaffUtil.h"
#include "staff/QualificationCategory.h"

#include <QCoreApplication>

#include <functional>
#include <utility>

namespace vc::staff {

namespace {

int setting(TIniSetting s) { return TSettings::GetInstance()->intValue(s); }

struct Subdivision {
    int id;
    QString name;
};

class Run {
public:
    Run(const TRecalcOptions& o, db::Transaction& t) : m_o(o), m_tr(t) {}

    TRecalcResult result;

    int total = 0;
    int done = 0;
    bool cancelled = false;

    int modeCount() const
    {
        return int(m_o.StaffSalaries) + int(m_o.StaffPayments) + int(m_o.WorkerPercents) + int(m_o.WorkerAmounts) +
               int(m_o.HeadSalaries);
    }

    // false when the user cancelled
    bool subdivision(const Subdivision& sub)
    {
        if (m_o.StaffSalaries && !(staffSalaries(sub), step()))
            return false;
        if (m_o.StaffPayments && !(staffPayments(sub), step()))
            return false;
        if (m_o.WorkerPercents && !(workerPercents(sub), step()))
            return false;
        if (m_o.WorkerAmounts && !(workerAmounts(sub), step()))
            return false;
        if (m_o.HeadSalaries && !(headSalaries(sub), step()))
            return false;
        return true;
    }

private:
    const TRecalcOptions& m_o;
    db::Transaction& m_tr;
    int m_savepoint = 0;

    bool step()
    {
        ++done;
        if (m_o.Progress && !m_o.Progress(done, total))
            cancelled = true;
        return !cancelled;
    }

    QString savepoint()
    {
        const QString name = QStringLiteral("SP_RECALC_%1").arg(++m_savepoint);
        m_tr.database().executeImmediate(m_tr, QStringLiteral("SAVEPOINT ") + name);
        return name;
    }
    void rollbackTo(const QString& sp)
    {
        m_tr.database().executeImmediate(m_tr, QStringLiteral("ROLLBACK TO SAVEPOINT ") + sp);
    }
    void release(const QString& sp) { m_tr.database().executeImmediate(m_tr, QStringLiteral("RELEASE SAVEPOINT ") + sp); }

    // Decides a change by the save mode; `write` runs the write (pending in the run's
    // transaction). Returns the note of the outcome.
    QString decide(const QString& question, const std::function<void()>& write)
    {
        switch (m_o.SaveMode) {
        case TSaveMode::SaveChanges:
            write();
            ++result.Written;
            return QString();
        case TSaveMode::ConfirmSave:
            if (m_o.Confirm && m_o.Confirm(question)) {
                write();
                ++result.Written;
                return QString();
            }
            return QCoreApplication::translate("vc::staff::SalaryRecalc", "не перераховано");
        case TSaveMode::NoSave:
            break;
        }
        return QString();
    }

    // The note of rows recalculated after a head salary changed.
    static QString followUp(const QString& extra, const QString& note)
    {
        return extra.isEmpty() ? note : note + QCoreApplication::translate("vc::staff::SalaryRecalc", "(після перерахунку окладу керівника)");
    }
    bool writes() const { return m_o.SaveMode != TSaveMode::NoSave; }
    QString payName(int kind)
    {
        const auto name = scalarValue(m_tr, QStringLiteral("select nazva from dic_opl where dic_opl_id = :k"),
                                      {{QStringLiteral("k"), kind}});
        return name && !isNullValue(*name) ? name->toString() : QString();
    }

    static QString questionFor(const QString& what, const QString& post, const QString& subdivision,
                               const QString& middle, const QString& last)
    {
        return what + u'"' + post + QStringLiteral("\",\r\n") + QCoreApplication::translate("vc::staff::SalaryRecalc", "з підрозділу ") + u'"' + subdivision +
               QStringLiteral("\",\r\n") + middle + last;
    }

    struct StaffRowData {
        TStaffKey key;
        QString name;
        int grade = 0, staffType = 0, calcType = 0, postCode = 0, category = 0;
        double percent = 0;
        db::Decimal s0, s2, s1, sv, rates;
    };

    // The question before a staff row's salary is replaced.
    static QString salaryQuestion(const StaffRowData& r, const Subdivision& sub, const db::Decimal& newValue)
    {
        return questionFor(QCoreApplication::translate("vc::staff::SalaryRecalc", "Для посади "), r.name, sub.name,
                           QCoreApplication::translate("vc::staff::SalaryRecalc", "оклад ") + NumberText(r.s0) +
                               QCoreApplication::translate("vc::staff::SalaryRecalc", " грн. буде замінено на ") +
                               NumberText(newValue) + QStringLiteral(" грн.\r\n"),
                           QCoreApplication::translate("vc::staff::SalaryRecalc", "Провести перерахунок даної посади?"));
    }

    // A statement of the subdivision run: the institution's key, :sub and, when `dated`, the
    // calculation date as :sDate.
    void runForSubdivision(db::Query& q, const Subdivision& sub, bool dated = false)
    {
        q.prepare();
        q.setParams(institutionParams(m_o.Institution));
        q.setParam(QStringLiteral("sub"), sub.id);
        if (dated)
            q.setParam(QStringLiteral("sDate"), m_o.Date);
        q.execute();
    }

    std::optional<db::Decimal> baseRowSalary(int calcType)
    {
        const QVariantMap p = institutionParams(m_o.Institution);
        std::optional<QVariant> v;
        if (calcType == 2)
            v = scalarValue(m_tr,
                            QStringLiteral("select s.oklad_shtat from reg_shtat s inner join reg_ustan u on "
                                           "u.nach_dic_oblast_id = s.dic_oblast_id and u.nach_gruppa = s.gruppa and "
                                           "u.nach_territoriy = s.territoriy and u.nach_nom_ustan = s.nom_ustan and "
                                           "u.nach_reg_shtat_id = s.reg_shtat_id where ") +
                                institutionWhere(QStringLiteral("u.")),
                            p);
        else
            v = scalarValue(m_tr,
                            QStringLiteral("select first 1 s.oklad_shtat from reg_shtat s where ") +
                                institutionWhere(QStringLiteral("s.")) +
                                QStringLiteral(" and s.k4_prof = 201 order by s.reg_shtat_id"),
                            p);
        if (!v)
            return std::nullopt;
        return moneyValue(*v);
    }

    void staffSalaries(const Subdivision& sub, const QString& extra = QString())
    {
        QList<StaffRowData> rows;
        {
            db::Query q(m_tr.database(), m_tr);
            q.setSql(QStringLiteral("select s.nazva, s.dic_tarif_id, s.reg_shtat_id, s.dic_med_prac_id, s.oklad_shtat_2, "
                                    "s.oklad_shtat_1, s.oklad_shtat_v, s.oklad_shtat, s.stavka, "
                                    "s.is_percent_chief_salar1, s.percent_chief_salary, s.k4_prof from reg_shtat s where ") +
                     institutionWhere(QStringLiteral("s.")) +
                     QStringLiteral(" and s.dic_podrazd_id = :sub and s.stavka > 0 and "
                                    "coalesce(s.is_percent_chief_salar1, 0) <> 1 and "
                                    "coalesce(s.is_percent_chief_salar1, 0) <> 4 ") +
                     extra + QStringLiteral(" order by s.prioritet, s.nazva"));
            runForSubdivision(q, sub);
            while (q.next()) {
                StaffRowData r;
                r.key = {m_o.Institution, intValue(q.value(2))};
                r.name = q.value(0).toString();
                r.grade = intValue(q.value(1));
                r.staffType = intValue(q.value(3));
                r.s2 = moneyValue(q.value(4));
                r.s1 = moneyValue(q.value(5));
                r.sv = moneyValue(q.value(6));
                r.s0 = moneyValue(q.value(7));
                r.rates = moneyValue(q.value(8));
                r.calcType = intValue(q.value(9));
                r.percent = doubleValue(q.value(10));
                r.postCode = intValue(q.value(11));
                rows.append(r);
            }
        }
        const int others60 = setting(TIniSetting::vl4OthersVacanciesCalculatingMethod);
        for (const StaffRowData& r : rows) {
            // heading a department: kind 105 on the head's staff row, written in the run's
            // transaction (so "no save" shows it and keeps nothing)
            if (m_o.Pay105 && (r.staffType == 1 || r.staffType == 4) && r.postCode == 301) {
                TRecalcLine line = newLine(1, sub, r.name, r.rates);
                line.PaymentName = payName(paykind::HeadOfSubdivision);
                line.Tariff = r.grade;
                line.Staff = r.key;
                listAdded(line, TPaymentRows::SetHeadSubdivisionStaffPayment(&m_tr, r.key, m_o.Date, 0, false));
            }
            const bool percentRow = r.calcType == 2 || r.calcType == 3;
            const bool flat = IsFlatSalaryRow(r.staffType, r.postCode);
            const bool others = IsOthersTariffRow(r.staffType, r.postCode);
            // the new salary; nullopt when its base is missing
            std::optional<db::Decimal> newSalary;
            QString missing;
            if (percentRow) {
                const auto base = baseRowSalary(r.calcType);
                if (base)
                    newSalary = RoundSalaryAmount(PercentOf(*base, r.percent, 2));
                else
                    missing = r.calcType == 2 ? QCoreApplication::translate("vc::staff::SalaryRecalc", "не знайдено рядок окладу головного лікаря")
                                              : QCoreApplication::translate("vc::staff::SalaryRecalc", "не знайдено рядок окладу головного бухгалтера");
            } else if (r.grade >= 1) {
                const auto v = scalarValue(m_tr, QStringLiteral("select oklad from dic_tarif where dic_tarif_id = :g"),
                                           {{QStringLiteral("g"), r.grade}});
                if (v && !isNullValue(*v))
                    newSalary = moneyValue(*v);
                else
                    missing = QCoreApplication::translate("vc::staff::SalaryRecalc", "тарифного розряду немає в тарифній сітці");
            }
            const db::Decimal newValue = newSalary.value_or(db::Decimal(0, 2));
            const bool mismatch =
                (r.staffType == 6 || percentRow) ? false : !CompareSalaryByTariff(r.key, m_o.Date, &m_tr);
            bool correction = mismatch;
            auto anyDiffers = [&] { return r.s2 != r.s0 || r.s1 != r.s0 || r.sv != r.s0; };
            if (flat && !percentRow && anyDiffers())
                correction = true;
            if (others) {
                // a row paid within a grade range keeps the range, a percentage row too
                if (others60 != 0) {
                    if (anyDiffers())
                        correction = true;
                } else if (r.s2.units < 0 || r.s2 > db::Decimal(25, 0) || r.s1.units < 0 || r.s1 > db::Decimal(25, 0) ||
                           r.sv.units != 0) {
                    correction = true;
                }
            }
            const bool same = SameKopecks(newValue, r.s0);
            if (m_o.OnlyChanges && missing.isEmpty() && ((same && !correction) || (r.grade == 0 && !percentRow)))
                continue;
            TRecalcLine line = salaryLine(1, sub, r, newValue);
            if (mismatch && same)
                line.Notes = QCoreApplication::translate("vc::staff::SalaryRecalc", "Оклад не відповідає значенню тарифної сітки на дату розрахунку");
            if (same && !correction && missing.isEmpty()) {
                line.Notes = QCoreApplication::translate("vc::staff::SalaryRecalc", "не змінено");
            } else if (r.grade == 0 && !percentRow) {
                line.Notes = QCoreApplication::translate("vc::staff::SalaryRecalc", "заповніть тарифний розряд");
            } else if (!missing.isEmpty()) {
                line.Notes = missing;
            } else {
                const QString question = salaryQuestion(r, sub, newValue);
                const QString note = decide(question, [&] { writeStaffSalary(r, percentRow, flat, others, newValue); });
                if (!note.isEmpty() || !line.Notes.isEmpty())
                    line.Notes = note.isEmpty() ? line.Notes : note;
            }
            line.Notes = followUp(extra, line.Notes);
            result.Lines.append(line);
        }
        if (others60 == 0 && m_o.SaveMode != TSaveMode::NoSave)
            UpdateStaffTariff(m_o.Institution, m_tr);
    }

    void writeStaffSalary(const StaffRowData& r, bool percentRow, bool flat, bool others, const db::Decimal& value)
    {
        const QString where = QStringLiteral(" where s.dic_oblast_id = :_dic_oblast_id and s.gruppa = :_gruppa and "
                                             "s.territoriy = :_territoriy and s.nom_ustan = :_nom_ustan and "
                                             "s.reg_shtat_id = :_reg_shtat_id");
        const int others60 = setting(TIniSetting::vl4OthersVacanciesCalculatingMethod);
        QString sql;
        // an other-staff row keeps its grade range (setting 60 not 1), a percentage row too
        const bool keepsRange = others && others60 != 1;
        if ((percentRow || flat || others) && !keepsRange) {
            sql = QStringLiteral("update reg_shtat s set s.oklad_shtat = :SalaryNew, s.oklad_shtat_2 = :SalaryNew, "
                                 "s.oklad_shtat_1 = :SalaryNew, s.oklad_shtat_v = :SalaryNew") +
                  where +
                  QStringLiteral(" and (s.oklad_shtat is distinct from :SalaryNew or s.oklad_shtat_2 is distinct from "
                                 ":SalaryNew or s.oklad_shtat_1 is distinct from :SalaryNew or s.oklad_shtat_v is "
                                 "distinct from :SalaryNew)");
        } else if (others) {
            // the grade range in the two category columns stays
            sql = QStringLiteral("update reg_shtat s set s.oklad_shtat = :SalaryNew, s.oklad_shtat_v = 0") + where +
                  QStringLiteral(" and (s.oklad_shtat is distinct from :SalaryNew or (s.oklad_shtat_2 > 0 and "
                                 "s.oklad_shtat_2 < 25) or (s.oklad_shtat_1 > 0 and s.oklad_shtat_1 < 25) or "
                                 "s.oklad_shtat_v is distinct from 0)");
        } else {
            sql = QStringLiteral(
                      "update reg_shtat s set s.oklad_shtat = (select t.oklad from dic_tarif t where t.dic_tarif_id = "
                      "s.dic_tarif_id), s.oklad_shtat_2 = (select t.oklad from dic_tarif t where t.dic_tarif_id = "
                      "s.dic_tarif_id + 1), s.oklad_shtat_1 = (select t.oklad from dic_tarif t where t.dic_tarif_id = "
                      "s.dic_tarif_id + 2), s.oklad_shtat_v = (select t.oklad from dic_tarif t where t.dic_tarif_id = "
                      "s.dic_tarif_id + 3)") +
                  where;
        }
        db::Query q(m_tr.database(), m_tr);
        q.prepare(sql);
        q.setParams(staffParams(r.key, QStringLiteral("_")));
        if (q.hasParam(QStringLiteral("SalaryNew")))
            q.setParam(QStringLiteral("SalaryNew"), QVariant::fromValue(value.rescaled(2)));
        q.execute();
    }

    void staffPayments(const Subdivision& sub, const QString& extra = QString())
    {
        struct PayRow {
            StaffRowData row;
            int kind;
        };
        QList<PayRow> rows;
        {
            db::Query q(m_tr.database(), m_tr);
            q.setSql(QStringLiteral(
                         "select distinct case o.dic_opl_id when 102 then 125 else o.dic_opl_id end as case1, "
                         "o.reg_shtat_id, s.nazva, s.oklad_shtat_2, s.oklad_shtat_1, s.oklad_shtat_v, s.oklad_shtat, "
                         "s.dic_tarif_id, s.stavka, s.k4_prof, s.dic_med_prac_id, s.dic_kateg_id, o.dic_opl_id, "
                         "s.prioritet from reg_shtat_opl o inner join reg_shtat s on s.dic_oblast_id = o.dic_oblast_id "
                         "and s.gruppa = o.gruppa and s.territoriy = o.territoriy and s.nom_ustan = o.nom_ustan and "
                         "s.reg_shtat_id = o.reg_shtat_id where ") +
                     institutionWhere(QStringLiteral("o.")) +
                     QStringLiteral(" and s.dic_podrazd_id = :sub and (o.OPL_FROM <= :sDate or o.OPL_FROM is null) "
                                    "and (o.OPL_TO > :sDate or o.OPL_TO is null) ") +
                     extra + QStringLiteral(" order by s.prioritet, s.nazva, 1"));
            runForSubdivision(q, sub, true);
            while (q.next()) {
                PayRow p;
                p.row.key = {m_o.Institution, intValue(q.value(1))};
                p.row.name = q.value(2).toString();
                p.row.s2 = moneyValue(q.value(3));
                p.row.s1 = moneyValue(q.value(4));
                p.row.sv = moneyValue(q.value(5));
                p.row.s0 = moneyValue(q.value(6));
                p.row.grade = intValue(q.value(7));
                p.row.rates = moneyValue(q.value(8));
                p.row.postCode = intValue(q.value(9));
                p.row.staffType = intValue(q.value(10));
                p.row.category = intValue(q.value(11));
                p.kind = intValue(q.value(12));
                rows.append(p);
            }
        }
        db::Query work(m_tr.database(), m_tr);
        for (const PayRow& p : rows) {
            const StaffRowData& r = p.row;
            int category = 6;
            if (r.staffType != 3 && r.staffType != 6 && r.category >= 2 && r.category <= 4)
                category = r.category;
            db::Decimal base;
            if (IsOthersTariffRow(r.staffType, r.postCode)) {
                const int others60 = setting(TIniSetting::vl4OthersVacanciesCalculatingMethod);
                base = others60 == 1 ? r.s0
                                     : TPaymentUtil::GetStaffSalary(r.key, m_o.Date, 0, others60 == 0, false, false, &m_tr);
            } else if (setting(TIniSetting::vlVacanciesCalculatingMethod) == 1) {
                base = category == 2 ? r.s2 : category == 3 ? r.s1 : category == 4 ? r.sv : r.s0;
            } else {
                const db::Decimal sum = DecimalAdd(DecimalAdd(r.s0, r.s2), DecimalAdd(r.s1, r.sv));
                base = RoundDecimal(db::Decimal(sum.rescaled(2).units * 25, 4), 0).rescaled(2); // sum / 4
            }
            const db::Decimal oldValue = SumStaffPaymentAmount(r.key, p.kind, m_o.Date, &m_tr);
            // computed inside a savepoint: the pay routine writes what changed, and a refusal
            // or "no save" takes it back
            const QString sp = savepoint();
            QString report;
            const db::Decimal newValue =
                RecalcStaffPaymentAmounts(false, r.key, p.kind, base, work, m_tr, report, m_o.Date);
            const auto name = scalarValue(m_tr, QStringLiteral("select nazva from dic_opl where dic_opl_id = :k"),
                                          {{QStringLiteral("k"), p.kind}});
            const bool same = SameKopecks(oldValue, newValue);
            if (m_o.OnlyChanges && same) {
                rollbackTo(sp);
                release(sp);
                continue;
            }
            TRecalcLine line = newLine(2, sub, r.name, r.rates);
            line.SalaryOld = oldValue;
            line.SalaryNew = newValue;
            line.PaymentName = name && !isNullValue(*name) ? name->toString() : QString();
            line.Tariff = r.grade;
            line.Staff = r.key;
            if (same) {
                line.Notes = QCoreApplication::translate("vc::staff::SalaryRecalc", "не змінено");
                rollbackTo(sp);
            } else {
                bool keep = false;
                const QString question = questionFor(QCoreApplication::translate("vc::staff::SalaryRecalc", "Для працівника "), r.name, sub.name, report,
                                                     QCoreApplication::translate("vc::staff::SalaryRecalc", "Провести перерахунок для даної особи?"));
                line.Notes = decide(question, [&] { keep = true; });
                if (!keep)
                    rollbackTo(sp);
            }
            release(sp);
            line.Notes = followUp(extra, line.Notes);
            result.Lines.append(line);
        }
    }

    // Whether modes 3 and 4 touch a component of the kind on a post of the code.
    bool kindChosen(int kind, int postCode, bool percents) const
    {
        switch (kind) {
        case paykind::Category:
            return m_o.Pay101;
        case paykind::FixedPercent:
            return m_o.Pay103;
        case paykind::MedicalSeniority:
            return m_o.Pay320;
        case paykind::HeadOfSubdivision:
            return percents ? (m_o.Pay105 && postCode == 301) : true;
        case paykind::DriverContinuity:
            return (postCode == 6017 || postCode == 6147) ? m_o.Pay301 : true;
        default:
            return true;
        }
    }

    QString postName(const TPostKey& post)
    {
        QVariantMap p = workerParams(post.Worker);
        p.insert(QStringLiteral("post"), post.Post);
        const auto v = scalarValue(m_tr, QStringLiteral("select nazva_pos_shtat from reg_kadr_rabota where ") +
                                             workerWhere() + QStringLiteral(" and reg_kadr_rabota_id = :post"),
                                   p);
        return v && !isNullValue(*v) ? v->toString() : QString();
    }

    // The common outcome of a worker's component: written, refused or taken back in its savepoint.
    void workerOutcome(TRecalcLine& line, const QString& sp, const QString& report, const QString& subName,
                       bool failed)
    {
        if (failed) {
            line.Notes = QCoreApplication::translate("vc::staff::SalaryRecalc", "помилка під час перерахунку");
            rollbackTo(sp);
        } else if (SameKopecks(line.SalaryOld, line.SalaryNew)) {
            line.Notes = QCoreApplication::translate("vc::staff::SalaryRecalc", "не змінено");
            rollbackTo(sp);
        } else {
            bool keep = false;
            const QString question = questionFor(QCoreApplication::translate("vc::staff::SalaryRecalc", "Для працівника "), line.Post, subName, report,
                                                 QCoreApplication::translate("vc::staff::SalaryRecalc", "Провести перерахунок для даної особи?"));
            line.Notes = decide(question, [&] { keep = true; });
            if (!keep)
                rollbackTo(sp);
        }
        release(sp);
    }

    // A line of the list: its number, subdivision, staff row's or worker's name and rates.
    TRecalcLine newLine(int mode, const Subdivision& sub, const QString& name, const db::Decimal& rates) const
    {
        TRecalcLine line;
        line.Mode = mode;
        line.Number = int(result.Lines.size()) + 1;
        line.Subdivision = sub.name;
        line.Post = name;
        line.Rates = rates;
        return line;
    }

    // The line of a staff row's salary, from its stored salary to `newValue`.
    TRecalcLine salaryLine(int mode, const Subdivision& sub, const StaffRowData& r, const db::Decimal& newValue) const
    {
        TRecalcLine line = newLine(mode, sub, r.name, r.rates);
        line.SalaryOld = r.s0;
        line.SalaryNew = newValue;
        line.Tariff = r.grade;
        line.Staff = r.key;
        return line;
    }

    // A supplement the run wrote in its transaction ("no save" lists it and keeps nothing):
    // listed as added, and counted when the run saves.
    void listAdded(TRecalcLine line, const TSupplement& added)
    {
        if (!added.Applies || added.Outcome != TWriteOutcome::Written)
            return;
        line.SalaryNew = added.Value;
        line.Notes = writes() ? QCoreApplication::translate("vc::staff::SalaryRecalc", "додано")
                              : QCoreApplication::translate("vc::staff::SalaryRecalc", "буде додано");
        result.Lines.append(line);
        if (writes()) {
            ++result.Added;
            ++result.Written;
        }
    }

    // A line of a worker's post and component kind.
    TRecalcLine workerLine(int mode, const Subdivision& sub, const QString& fio, const db::Decimal& rates, const TPostKey& post,
                           int staffRowId, int kind)
    {
        TRecalcLine line = newLine(mode, sub, fio, rates);
        line.PostName = postName(post);
        line.PaymentName = payName(kind);
        line.Staff = {m_o.Institution, staffRowId};
        line.Worker = post.Worker;
        return line;
    }

    // One component of a worker's post recalculated in a savepoint of its own (`recalc` gives
    // the new value and whether the calculation failed): listed on the line `makeLine` gives with
    // the old and new value (unless only changes are listed and it stays the same), then kept or
    // taken back.
    void recalcWorkerComponent(const std::function<TRecalcLine()>& makeLine, const QString& extra, const db::Decimal& oldValue,
                               const std::function<std::pair<db::Decimal, bool>(QString& report)>& recalc)
    {
        const QString sp = savepoint();
        QString report;
        const auto [newValue, failed] = recalc(report);
        if (m_o.OnlyChanges && SameKopecks(oldValue, newValue)) {
            rollbackTo(sp);
            release(sp);
            return;
        }
        TRecalcLine line = makeLine();
        line.SalaryOld = oldValue;
        line.SalaryNew = newValue;
        workerOutcome(line, sp, report, line.Subdivision, failed);
        line.Notes = followUp(extra, line.Notes);
        result.Lines.append(line);
    }

    // Mode 3: the percents of the automatic components (101, 103, 105, 301, 320) of the workers.
    void workerPercents(const Subdivision& sub, const QString& extra = QString())
    {
        struct Item {
            TPostKey post;
            int componentId, kind, postCode, staffType, staffRowId;
            QString fio;
            db::Decimal rates;
        };
        QList<Item> items;
        {
            db::Query q(m_tr.database(), m_tr);
            q.setSql(QStringLiteral(
                         "select distinct o.dic_oblast_id, o.gruppa, o.territoriy, o.nom_ustan, o.reg_kadr_pd_id, "
                         "o.reg_kadr_opl_id, k.fio, r.stavka, r.reg_kadr_rabota_id, r.reg_shtat_id, s.k4_prof, "
                         "s.dic_med_prac_id, o.dic_opl_id from reg_kadr_opl o inner join reg_kadr_rabota r on "
                         "r.dic_oblast_id = o.org_dic_oblast_id and r.gruppa = o.org_gruppa and "
                         "r.territoriy = o.org_territoriy and r.nom_ustan = o.org_nom_ustan and "
                         "r.reg_kadr_pd_id = o.org_reg_kadr_pd_id and r.reg_kadr_rabota_id = o.reg_kadr_rabota_id "
                         "inner join reg_kadr_pd k on k.dic_oblast_id = o.dic_oblast_id and k.gruppa = o.gruppa and "
                         "k.territoriy = o.territoriy and k.nom_ustan = o.nom_ustan and "
                         "k.reg_kadr_pd_id = o.reg_kadr_pd_id inner join reg_shtat s on "
                         "s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa and "
                         "s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan and "
                         "s.reg_shtat_id = r.reg_shtat_id where ") +
                     institutionWhere(QStringLiteral("s.")) +
                     QStringLiteral(" and s.dic_podrazd_id = :sub and (o.opl_from <= :sDate or o.opl_from is null) "
                                    "and (o.opl_to > :sDate or o.opl_to is null) and o.dic_opl_id in "
                                    "(101, 320, 301, 103, 105) ") +
                     extra + QStringLiteral(" order by k.fio, o.dic_opl_id, o.reg_kadr_opl_id"));
            runForSubdivision(q, sub, true);
            while (q.next()) {
                Item it;
                it.post = PostKeyAt(q, 8);
                it.componentId = intValue(q.value(5));
                it.fio = q.value(6).toString();
                it.rates = moneyValue(q.value(7));
                it.staffRowId = intValue(q.value(9));
                it.postCode = intValue(q.value(10));
                it.staffType = intValue(q.value(11));
                it.kind = intValue(q.value(12));
                items.append(it);
            }
        }
        db::Query work(m_tr.database(), m_tr);
        for (const Item& it : items) {
            if (!kindChosen(it.kind, it.postCode, true))
                continue;
            recalcWorkerComponent([&] { return workerLine(3, sub, it.fio, it.rates, it.post, it.staffRowId, it.kind); }, extra,
                                  Kopecks(SumWorkerBonusPercents(it.post, it.componentId)), [&](QString& report) {
                                      // only this component: the others of the post keep what their options say
                                      const double computed = RecalcWorkerBonusPercents(false, it.post, work, m_tr, report,
                                                                                        it.componentId, m_o.EmergencyCare);
                                      return std::make_pair(Kopecks(computed), computed < 0);
                                  });
        }
    }

    // Mode 4: the amounts of the workers' components, after adding the supplements they lack.
    void workerAmounts(const Subdivision& sub, const QString& extra = QString())
    {
        struct PostRow {
            TPostKey post;
            QString fio, headCategory;
            db::Decimal rates;
            int staffRowId, postCode, staffType, combination;
        };
        QList<PostRow> posts;
        {
            db::Query q(m_tr.database(), m_tr);
            q.setSql(QStringLiteral(
                         "select distinct r.dic_oblast_id, r.gruppa, r.territoriy, r.nom_ustan, r.reg_kadr_pd_id, "
                         "k.fio, r.stavka, r.reg_kadr_rabota_id, r.reg_shtat_id, s.k4_prof, s.dic_med_prac_id, "
                         "s.k_sklad, r.dic_tip_sumis_id from reg_kadr_rabota r inner join reg_kadr_pd k on "
                         "k.dic_oblast_id = r.dic_oblast_id and k.gruppa = r.gruppa and "
                         "k.territoriy = r.territoriy and k.nom_ustan = r.nom_ustan and "
                         "k.reg_kadr_pd_id = r.reg_kadr_pd_id inner join reg_shtat s on "
                         "s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa and "
                         "s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan and "
                         "s.reg_shtat_id = r.reg_shtat_id where ") +
                     institutionWhere(QStringLiteral("s.")) +
                     QStringLiteral(" and s.dic_podrazd_id = :sub and r.stan_zapisi <> '2' ") + extra +
                     QStringLiteral(" order by k.fio, r.reg_kadr_pd_id, r.reg_kadr_rabota_id"));
            runForSubdivision(q, sub);
            while (q.next()) {
                PostRow p;
                p.post = PostKeyAt(q, 7);
                p.fio = q.value(5).toString();
                p.rates = moneyValue(q.value(6));
                p.staffRowId = intValue(q.value(8));
                p.postCode = intValue(q.value(9));
                p.staffType = intValue(q.value(10));
                p.headCategory = q.value(11).toString().trimmed();
                p.combination = intValue(q.value(12));
                posts.append(p);
            }
        }
        db::Query work(m_tr.database(), m_tr);
        for (const PostRow& p : posts) {
            int category = -1;
            TQualificationCategory::Get(category, p.post.Worker, p.staffRowId, p.postCode, p.staffType, m_o.Date,
                                        &m_tr);
            const bool mainOrInner = p.combination == 0 || p.combination == 2;
            const bool doctor = p.staffType == 1 || p.staffType == 4;
            if (m_o.AddMissing) {
                auto added = [&](int kind, const TSupplement& s) {
                    listAdded(workerLine(4, sub, p.fio, p.rates, p.post, p.staffRowId, kind), s);
                };
                // written in the run's transaction: "no save" lists them and keeps nothing
                const bool calcOnly = false;
                if (m_o.Pay101 && p.headCategory == QStringLiteral("керівник") && p.postCode != 1035 &&
                    p.postCode != 4006 && mainOrInner)
                    added(paykind::Category, TPaymentRows::SetHeadPayment(&m_tr, p.post, m_o.Date, category, calcOnly));
                if (m_o.Pay103 && mainOrInner && doctor)
                    added(paykind::FixedPercent,
                          TPaymentRows::SetDiplomPayment(&m_tr, p.post, m_o.Date, category, calcOnly));
                if (m_o.Pay105 && mainOrInner && doctor && p.postCode == 301)
                    added(paykind::HeadOfSubdivision,
                          TPaymentRows::SetHeadSubdivisionPayment(&m_tr, p.post, m_o.Date, category, calcOnly));
                if (m_o.Pay320 && (doctor || IsDoctorLikePost(p.postCode)) && mainOrInner && p.postCode != 1035 &&
                    p.postCode != 4006)
                    added(paykind::MedicalSeniority,
                          TPaymentRows::SetExperienceDoctorPayment(&m_tr, p.post, m_o.Date, category, calcOnly));
            }
            QList<int> kinds;
            {
                db::Query q(m_tr.database(), m_tr);
                q.prepare(QStringLiteral("select distinct case o.dic_opl_id when 102 then 125 else o.dic_opl_id end, "
                                         "o.dic_opl_id from reg_kadr_opl o where ") +
                          workerWhere(QStringLiteral("o.org_"), QStringLiteral("w_")) +
                          QStringLiteral(" and o.reg_kadr_rabota_id = :post and (o.opl_from <= :sDate or "
                                         "o.opl_from is null) and (o.opl_to > :sDate or o.opl_to is null) order by 1"));
                q.setParams(workerParams(p.post.Worker, QStringLiteral("w_")));
                q.setParam(QStringLiteral("post"), p.post.Post);
                q.setParam(QStringLiteral("sDate"), m_o.Date);
                q.execute();
                while (q.next())
                    kinds.append(intValue(q.value(1)));
            }
            for (int kind : kinds) {
                if (!kindChosen(kind, p.postCode, false))
                    continue;
                recalcWorkerComponent([&] { return workerLine(4, sub, p.fio, p.rates, p.post, p.staffRowId, kind); }, extra,
                                      SumWorkerPaymentAmount(p.post, kind, m_o.Date, &m_tr), [&](QString& report) {
                                          const db::Decimal newValue = RecalcWorkerPaymentAmounts(
                                              false, p.post, p.staffRowId, qMax(category, 0), kind, work, m_tr, report, m_o.Date);
                                          return std::make_pair(newValue, newValue.units < 0);
                                      });
            }
        }
    }

    // Mode 5: the rows that take the head salary, then what depends on it.
    void headSalaries(const Subdivision& sub)
    {
        QList<StaffRowData> rows;
        {
            db::Query q(m_tr.database(), m_tr);
            q.setSql(QStringLiteral("select s.nazva, s.dic_tarif_id, s.reg_shtat_id, s.oklad_shtat, s.stavka from "
                                    "reg_shtat s where ") +
                     institutionWhere(QStringLiteral("s.")) +
                     QStringLiteral(" and s.dic_podrazd_id = :sub and s.stavka > 0 and "
                                    "s.is_percent_chief_salar1 = 4 order by s.prioritet, s.nazva"));
            runForSubdivision(q, sub);
            while (q.next()) {
                StaffRowData r;
                r.name = q.value(0).toString();
                r.grade = intValue(q.value(1));
                r.key = {m_o.Institution, intValue(q.value(2))};
                r.s0 = moneyValue(q.value(3));
                r.rates = moneyValue(q.value(4));
                rows.append(r);
            }
        }
        db::Decimal changedHeadSalary(0, 2);
        TStaffKey changedRow;
        int listed = 0;
        for (const StaffRowData& r : rows) {
            QString decidedBy;
            const db::Decimal newValue = TPayment::GetCalculatedHeadSalary(m_o.Date, r.key, decidedBy, &m_tr);
            const bool same = SameKopecks(newValue, r.s0);
            if (m_o.OnlyChanges && same)
                continue;
            TRecalcLine line = salaryLine(5, sub, r, newValue);
            ++listed;
            if (same) {
                line.Notes = QCoreApplication::translate("vc::staff::SalaryRecalc", "не змінено");
            } else if (r.grade == 0) {
                line.Notes = QCoreApplication::translate("vc::staff::SalaryRecalc", "заповніть тарифний розряд");
            } else {
                const QString question = salaryQuestion(r, sub, newValue);
                bool written = false;
                line.Notes = decide(question, [&] {
                    writeHeadSalary(r.key, newValue);
                    written = true;
                });
                if (written) {
                    changedHeadSalary = newValue;
                    changedRow = r.key;
                }
            }
            result.Lines.append(line);
        }
        if (listed == 0)
            return;
        if (m_o.StaffSalaries)
            staffSalaries(sub, QStringLiteral(" and s.is_percent_chief_salar1 in (2, 3) "));
        if (m_o.StaffPayments)
            staffPayments(sub, QStringLiteral(" and s.is_percent_chief_salar1 in (2, 3, 4) "));
        if (m_o.WorkerAmounts)
            workerAmounts(sub, QStringLiteral(" and s.is_percent_chief_salar1 in (2, 3, 4) "));
        if (m_o.WorkerPercents)
            workerPercents(sub, QStringLiteral(" and s.is_percent_chief_salar1 in (2, 3, 4) "));
        // the dictionary question only when the run writes and a head salary was written
        if (writes() && changedHeadSalary.units > 0 && m_o.AskHeadDictionary &&
            !TPayment::EqualHeadSalary(m_o.Date, changedRow, changedHeadSalary, &m_tr)) {
            const QString question = QCoreApplication::translate("vc::staff::SalaryRecalc", "Значення окладу не відповідає значенню з довідника.") +
                                     QStringLiteral("\r\n") + QCoreApplication::translate("vc::staff::SalaryRecalc", "Внести у довідник оклад керівника ") +
                                     NumberText(changedHeadSalary) + QCoreApplication::translate("vc::staff::SalaryRecalc", " на ") +
                                     m_o.Date.toString(QStringLiteral("dd.MM.yyyy")) + u'?';
            if (m_o.AskHeadDictionary(question)) {
                TPayment::SetHeadSalaryIntoDictionary(m_o.Date, changedRow.Institution, changedHeadSalary, m_tr);
                ++result.Written;
            }
        }
    }

    void writeHeadSalary(const TStaffKey& key, const db::Decimal& value)
    {
        db::Query q(m_tr.database(), m_tr);
        q.prepare(QStringLiteral("update reg_shtat s set s.oklad_shtat = :SalaryNew, s.oklad_shtat_v = 0 where ") +
                  staffWhere(QStringLiteral("s."), QStringLiteral("_")) +
                  QStringLiteral(" and (s.oklad_shtat is distinct from :SalaryNew or s.oklad_shtat_2 <> 0 or "
                                 "s.oklad_shtat_1 <> 0 or s.oklad_shtat_v <> 0)"));
        q.setParams(staffParams(key, QStringLiteral("_")));
        q.setParam(QStringLiteral("SalaryNew"), QVariant::fromValue(value.rescaled(2)));
        q.execute();
    }
};

// The protocol's running numbers: each mode its own count through the institution, or started
// again in every subdivision.
void numberLines(QList<TRecalcLine>& lines, bool bySubdivision)
{
    QHash<int, int> counters;
    QHash<int, QString> subdivisions;
    for (TRecalcLine& l : lines) {
        if (bySubdivision && (!subdivisions.contains(l.Mode) || subdivisions.value(l.Mode) != l.Subdivision)) {
            counters[l.Mode] = 0;
            subdivisions[l.Mode] = l.Subdivision;
        }
        l.Number = ++counters[l.Mode];
    }
}

} // namespace

TRecalcResult RunSalaryRecalc(const TRecalcOptions& options)
{
    db::Database& database = requireMainConnection();
    db::Transaction tr(database);
    tr.start();
    TStatementCache statements(database);
    QList<Subdivision> subs;
    {
        db::Query q(database, tr);
        // a chosen subdivision: it and every subdivision below it (its code and a point begin
        // theirs)
        q.setSql(QStringLiteral("select dic_podrazd_id, nazva from dic_podrazd where ") + institutionWhere() +
                 (options.Subdivision > 0
                      ? QStringLiteral(" and (dic_podrazd_id = :sub or prioritet starting with (select p.prioritet || '.' "
                                       "from dic_podrazd p where ") +
                            institutionWhere(QStringLiteral("p.")) +
                            QStringLiteral(" and p.dic_podrazd_id = :sub))")
                      : QString()) +
                 QStringLiteral(" order by prioritet, nazva"));
        q.prepare();
        q.setParams(institutionParams(options.Institution));
        if (options.Subdivision > 0)
            q.setParam(QStringLiteral("sub"), options.Subdivision);
        q.execute();
        while (q.next())
            subs.append({intValue(q.value(0)), q.value(1).toString()});
    }
    Run run(options, tr);
    run.total = int(subs.size()) * run.modeCount();
    if (options.Progress && !options.Progress(0, run.total))
        run.cancelled = true;
    for (const Subdivision& s : subs)
        if (run.cancelled || !run.subdivision(s))
            break;
    TRecalcResult result = std::move(run.result);
    numberLines(result.Lines, options.NumberBySubdivision);
    if (run.cancelled) {
        tr.rollback();
        result.Written = 0;
        result.Added = 0;
        result.Cancelled = true;
        return result;
    }
    if (options.SaveMode == TSaveMode::NoSave || result.Written == 0) {
        tr.rollback();
        result.Written = 0;
        return result;
    }
    // one audit entry for the run (the procedure writes it while the audit log is on)
    db::Query audit(database, tr);
    audit.prepare(QStringLiteral("execute procedure PR_REG_LOG_WRITE('REG_SHTAT', 1, :r, :g, :t, :i, null, null, :name)"));
    BindInstitutionKey(audit, options.Institution, "r", "g", "t", "i");
    QStringList modes;
    if (options.StaffSalaries)
        modes << QStringLiteral("1");
    if (options.StaffPayments)
        modes << QStringLiteral("2");
    if (options.WorkerPercents)
        modes << QStringLiteral("3");
    if (options.WorkerAmounts)
        modes << QStringLiteral("4");
    if (options.HeadSalaries)
        modes << QStringLiteral("5");
    audit.setParam(QStringLiteral("name"),
                   QCoreApplication::translate("vc::staff::SalaryRecalc", "Розрахунок по оплаті праці на %1, режими %2, підрозділ %3, змінено рядків: %4")
                       .arg(options.Date.toString(QStringLiteral("dd.MM.yyyy")), modes.join(QStringLiteral(", ")))
                       .arg(options.Subdivision > 0 ? QString::number(options.Subdivision) : QCoreApplication::translate("vc::staff::SalaryRecalc", "усі"))
                       .arg(result.Written));
    audit.execute();
    tr.commit();
    result.Committed = true;
    return result;
}

} // namespace vc::staff
