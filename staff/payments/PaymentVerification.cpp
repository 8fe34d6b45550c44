#include "staff/payments/PaymentVerification.h"

#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/objects/DefaultTransaction.h"
#include "core/rules/Formatting.h"
#include "core/rules/PaySupplements.h"
#include "core/rules/StaffTypeRules.h"
#include "staff/PaymentRows.h"
#include "staff/SalaryRules.h"
#include "staff/StaffSql.h"
#include "staff/QualificationCategory.h"

#include <QCoreApplication>
#include <QSet>

namespace vc::staff {

namespace {

// the one validity rule of the pay rows, for the alias
QString validOn(const QString& alias)
{
    return QStringLiteral("(%1opl_from is null or %1opl_from <= :d) and (%1opl_to is null or %1opl_to > :d)").arg(alias);
}

struct PayRow {
    int kind = 0;
    QString name;
    db::Decimal amount{0, 2};
    double percent = 0;
};

class Verification {
public:
    Verification(db::Transaction& tr, const TInstitutionKey& institution, const QDate& date)
        : m_tr(tr), m_inst(institution), m_date(date)
    {
    }
    QList<TVerifyLine> lines;

    void subdivision(int id)
    {
        int number = 1;
        struct StaffRow {
            int id;
            QList<PayRow> pays;
        };
        QList<int> rows;
        {
            db::Query q(m_tr.database(), m_tr);
            q.prepare(QStringLiteral("select s.reg_shtat_id from reg_shtat s where ") +
                      institutionWhere(QStringLiteral("s.")) +
                      QStringLiteral(" and s.dic_podrazd_id = :sub order by s.prioritet, s.reg_shtat_id"));
            q.setParams(institutionParams(m_inst));
            q.setParam(QStringLiteral("sub"), id);
            q.execute();
            while (q.next())
                rows.append(intValue(q.value(0)));
        }
        for (int row : rows) {
            QVariantMap p = staffParams({m_inst, row});
            p.insert(QStringLiteral("d"), m_date);
            const QList<PayRow> staffPays = payRows(
                QStringLiteral("select o.dic_opl_id, d.nazva, o.summa, o.procent from reg_shtat_opl o left join dic_opl d "
                               "on d.dic_opl_id = o.dic_opl_id where ") +
                    staffWhere(QStringLiteral("o.")) + QStringLiteral(" and ") + validOn(QStringLiteral("o.")) +
                    QStringLiteral(" order by o.dic_opl_id, o.reg_shtat_opl_id"),
                p);
            struct Holder {
                TPostKey post;
                QString postName, fio, headCategory;
                db::Decimal rates;
                int postCode, staffType, combination;
            };
            QList<Holder> holders;
            {
                db::Query q(m_tr.database(), m_tr);
                q.prepare(QStringLiteral(
                              "select r.dic_oblast_id, r.gruppa, r.territoriy, r.nom_ustan, r.reg_kadr_pd_id, "
                              "r.reg_kadr_rabota_id, r.nazva_pos_shtat, p.fio, r.stavka, s.k4_prof, s.k_sklad, "
                              "s.dic_med_prac_id, r.dic_tip_sumis_id from reg_kadr_rabota r left join reg_kadr_pd p on "
                              "p.dic_oblast_id = r.dic_oblast_id and p.gruppa = r.gruppa and "
                              "p.territoriy = r.territoriy and p.nom_ustan = r.nom_ustan and "
                              "p.reg_kadr_pd_id = r.reg_kadr_pd_id left join reg_shtat s on "
                              "s.dic_oblast_id = r.org_dic_oblast_id and s.gruppa = r.org_gruppa and "
                              "s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan and "
                              "s.reg_shtat_id = r.reg_shtat_id where r.stan_zapisi <> '2' and ") +
                          institutionWhere(QStringLiteral("r.org_")) +
                          QStringLiteral(" and r.reg_shtat_id = :reg_shtat_id order by p.fio, r.reg_kadr_pd_id, "
                                         "r.reg_kadr_rabota_id"));
                q.setParams(staffParams({m_inst, row}));
                q.execute();
                while (q.next()) {
                    Holder h;
                    h.post = PostKeyAt(q);
                    h.postName = q.value(6).toString().trimmed();
                    h.fio = q.value(7).toString().trimmed();
                    h.rates = moneyValue(q.value(8));
                    h.postCode = intValue(q.value(9));
                    h.headCategory = q.value(10).toString().trimmed();
                    h.staffType = intValue(q.value(11));
                    h.combination = intValue(q.value(12));
                    holders.append(h);
                }
            }
            for (const Holder& h : holders) {
                QVariantMap wp = workerParams(h.post.Worker);
                wp.insert(QStringLiteral("post"), h.post.Post);
                wp.insert(QStringLiteral("d"), m_date);
                const QList<PayRow> own = payRows(
                    QStringLiteral("select o.dic_opl_id, d.nazva, o.summa, o.procent from reg_kadr_opl o left join "
                                   "dic_opl d on d.dic_opl_id = o.dic_opl_id where ") +
                        workerWhere(QStringLiteral("o.")) + QStringLiteral(" and o.reg_kadr_rabota_id = :post and ") +
                        validOn(QStringLiteral("o.")) + QStringLiteral(" order by o.dic_opl_id, o.reg_kadr_opl_id"),
                    wp);
                auto line = [&](const QString& payName, int kind) {
                    TVerifyLine l;
                    l.Kind = kind;
                    l.Number = number++;
                    l.Worker = h.post.Worker;
                    l.Post = h.postName;
                    l.PostName = h.fio;
                    l.PaymentName = payName;
                    l.Rates = h.rates;
                    return l;
                };
                QSet<int> kinds;
                for (const PayRow& r : own) {
                    TVerifyLine l = line(r.name, r.kind);
                    l.WorkerAmount = r.amount;
                    if (qFuzzyIsNull(r.percent))
                        l.Notes = QCoreApplication::translate("vc::staff::PaymentVerification", "На вказаний відсоток");
                    for (const PayRow& s : staffPays)
                        if (s.kind == r.kind) {
                            l.StaffAmount = s.amount;
                            break;
                        }
                    kinds.insert(r.kind);
                    lines.append(l);
                }
                for (const PayRow& s : staffPays) {
                    if (kinds.contains(s.kind))
                        continue;
                    TVerifyLine l = line(s.name, s.kind);
                    l.StaffAmount = s.amount;
                    l.Notes = QCoreApplication::translate("vc::staff::PaymentVerification", "у штатному розписі");
                    lines.append(l);
                }
                const bool mainOrInner = h.combination == 0 || h.combination == 2;
                const bool doctor = h.staffType == 1 || h.staffType == 4;
                const bool intern = h.postCode == 1035 || h.postCode == 4006;
                int category = -1;
                TQualificationCategory::Get(category, h.post.Worker, row, h.postCode, h.staffType, m_date, &m_tr);
                auto entitlement = [&](int kind, const TSupplement& s) {
                    if (!s.Applies || s.Value.units <= 0)
                        return;
                    TVerifyLine l = line(kindName(kind), kind);
                    l.StaffAmount = s.Value;
                    l.Notes = QCoreApplication::translate("vc::staff::PaymentVerification", "розраховано");
                    lines.append(l);
                };
                if (!kinds.contains(paykind::Category) && h.headCategory == QStringLiteral("керівник") && !intern &&
                    mainOrInner)
                    entitlement(paykind::Category,
                                TPaymentRows::SetHeadPayment(&m_tr, h.post, m_date, category, true));
                if (!kinds.contains(paykind::MedicalSeniority) && (doctor || IsDoctorLikePost(h.postCode)) &&
                    mainOrInner && !intern)
                    entitlement(paykind::MedicalSeniority,
                                TPaymentRows::SetExperienceDoctorPayment(&m_tr, h.post, m_date, category, true));
                if (!kinds.contains(paykind::FixedPercent) && mainOrInner && doctor)
                    entitlement(paykind::FixedPercent,
                                TPaymentRows::SetDiplomPayment(&m_tr, h.post, m_date, category, true));
            }
        }
    }

private:
    db::Transaction& m_tr;
    TInstitutionKey m_inst;
    QDate m_date;

    QList<PayRow> payRows(const QString& sql, const QVariantMap& params)
    {
        QList<PayRow> out;
        db::Query q(m_tr.database(), m_tr);
        q.prepare(sql);
        q.setParams(params);
        q.execute();
        while (q.next())
            out.append({intValue(q.value(0)), q.value(1).toString().trimmed(), moneyValue(q.value(2)),
                        RoundToDecimals(doubleValue(q.value(3)), 2)});
        return out;
    }
    QString kindName(int kind)
    {
        const auto v = scalarValue(m_tr, QStringLiteral("select nazva from dic_opl where dic_opl_id = :k"),
                                   {{QStringLiteral("k"), kind}});
        return v && !isNullValue(*v) ? v->toString().trimmed() : QString();
    }
};

} // namespace

QList<TVerifyLine> VerifyPayments(const TInstitutionKey& institution, int subdivision, const QDate& date)
{
    db::Transaction tr(requireMainConnection(), db::TransactionParams::readOnly());
    tr.start();
    TStatementCache statements(tr.database());
    struct Sub {
        int id;
        QString code, name;
    };
    QList<Sub> subs;
    {
        db::Query q(tr.database(), tr);
        QVariantMap p = institutionParams(institution);
        QString sql = QStringLiteral("select dic_podrazd_id, prioritet, nazva from dic_podrazd where ") +
                      institutionWhere();
        if (subdivision > 0) {
            const auto code = scalarValue(tr, QStringLiteral("select prioritet from dic_podrazd where ") +
                                                  institutionWhere() + QStringLiteral(" and dic_podrazd_id = :sub"),
                                          [&] {
                                              QVariantMap m = p;
                                              m.insert(QStringLiteral("sub"), subdivision);
                                              return m;
                                          }());
            sql += QStringLiteral(" and (dic_podrazd_id = :sub or prioritet like :below)");
            p.insert(QStringLiteral("sub"), subdivision);
            p.insert(QStringLiteral("below"),
                     (code && !isNullValue(*code) ? code->toString().trimmed() : QString()) + QStringLiteral(".%"));
        }
        q.prepare(sql + QStringLiteral(" order by prioritet, dic_podrazd_id"));
        q.setParams(p);
        q.execute();
        while (q.next())
            subs.append({intValue(q.value(0)), q.value(1).toString().trimmed(), q.value(2).toString().trimmed()});
    }
    Verification v(tr, institution, date);
    for (const Sub& s : subs) {
        TVerifyLine header;
        header.Header = true;
        header.Priority = s.code;
        header.Post = QStringLiteral("    ") + s.name;
        v.lines.append(header);
        v.subdivision(s.id);
    }
    tr.commit();
    return v.lines;
}

} // namespace vc::staff
