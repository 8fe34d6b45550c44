#include "orders/OrderLists.h"
#include "core/data/SqlDateRange.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "orders/DicOrderItem.h"
#include "orders/LinkedOrderItem.h"
#include "orders/OrderLinks.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace vc::orders {

bool FilterTextMatches(const QString& typed, const QString& value) {
    if (typed.isEmpty())
        return true;
    if (!typed.contains(QLatin1Char('%')) && !typed.contains(QLatin1Char('_')))
        return value.startsWith(typed, Qt::CaseInsensitive);
    QString pattern;
    for (const QChar c : typed) {
        if (c == QLatin1Char('%'))
            pattern += QStringLiteral(".*");
        else if (c == QLatin1Char('_'))
            pattern += QLatin1Char('.');
        else
            pattern += QRegularExpression::escape(QString(c));
    }
    const QRegularExpression re(QRegularExpression::anchoredPattern(pattern),
                                QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return re.match(value).hasMatch();
}

QList<TOrderGroupRow> LoadOrderGroups(db::Database& db, const QStringList& forms) {
    QList<TOrderGroupRow> rows;
    db::Transaction tr(db, db::TransactionParams::readOnly());
    db::Query q(db, tr);
    sql::Run(q, QStringLiteral("select dic_gr_nakaz_id, nazva, skor from dic_gr_nakaz order by dic_gr_nakaz_id"), {});
    while (q.next())
        rows.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString()});
    q.close();
    QStringList names;
    for (const QString& f : forms)
        if (!f.trimmed().isEmpty())
            names << f.trimmed();
    if (!names.isEmpty()) {
        QSet<int> fitting;
        sql::Run(q, QStringLiteral("select dic_gr_nakaz_id, forms from dic_tip_dogov where forms is not null"), {});
        while (q.next()) {
            const QString list = q.value(1).toString();
            for (const QString& n : names)
                if (list.contains(n, Qt::CaseInsensitive))
                    fitting.insert(q.value(0).toInt());
        }
        q.close();
        rows.erase(std::remove_if(rows.begin(), rows.end(), [&](const TOrderGroupRow& r) { return !fitting.contains(r.Id); }),
                   rows.end());
    }
    tr.commit();
    return rows;
}

QList<TOrderRow> LoadOrders(db::Database& db, const TInstitutionKey& institution, int group, const TOrderListFilter& filter) {
    QString text = QStringLiteral("select n.reg_nakaz_id, n.number, g.skor, n.nakaz_date, n.pidpis, n.primitka, g.dic_gr_nakaz_id "
                                  "from reg_nakaz n left join dic_gr_nakaz g on (g.dic_gr_nakaz_id = n.dic_gr_nakaz_id) where ") +
                   sql::InstitutionCondition(QStringLiteral("n.")) + QStringLiteral(" and n.dic_gr_nakaz_id = :g");
    QVariantMap p;
    sql::BindInstitution(p, institution);
    p.insert(QStringLiteral("g"), group);
    if (filter.NumberFrom > 0) {
        text += QStringLiteral(" and n.reg_nakaz_id >= :nfrom");
        p.insert(QStringLiteral("nfrom"), filter.NumberFrom);
    }
    if (filter.NumberTo > 0) {
        text += QStringLiteral(" and n.reg_nakaz_id <= :nto");
        p.insert(QStringLiteral("nto"), filter.NumberTo);
    }
    AddDateRange(text, p, QStringLiteral("n.nakaz_date"), filter.DateFrom, QStringLiteral("dfrom"), filter.DateTo,
                 QStringLiteral("dto"));
    if (filter.Signed == 1)
        text += QStringLiteral(" and n.pidpis = '1'");
    else if (filter.Signed == 2)
        text += QStringLiteral(" and (n.pidpis is null or n.pidpis <> '1')");
    text += QStringLiteral(" order by n.reg_nakaz_id");
    return sql::ReadRows<TOrderRow>(db, text, p, [&](const db::Query& q) {
        TOrderRow r;
        r.Group = group;
        r.Order = q.value(0).toInt();
        r.Number = OrderNumberText(q.value(1), q.value(2), !q.value(6).isNull());
        r.Date = q.value(3).toDate();
        r.Signed = q.value(4).toString().trimmed() == QStringLiteral("1");
        r.Note = q.value(5).toString();
        return r;
    });
}

QList<TWorkerOrderRow> LoadWorkerOrders(db::Database& db, const TWorkerKey& worker) {
    QList<TWorkerOrderRow> rows;
    db::Transaction tr(db, db::TransactionParams::readOnly());
    db::Query q(db, tr);
    QVariantMap p;
    sql::BindInstitution(p, worker.Institution);
    p.insert(QStringLiteral("w"), worker.Worker);
    QList<TOrderItemKey> keys;
    for (const TOrderLinkSet& set : OrderLinkSets()) {
        const QString s = set.suffix;
        sql::Run(q,
                 QStringLiteral("select distinct dic_gr_nakaz_id%1, reg_nakaz_id%1, reg_nakaz_txt_id%1, reg_nakaz_txt_p_id%1 from ")
                         .arg(s) +
                     set.table.table + QStringLiteral(" where ") + sql::InstitutionCondition() +
                     QStringLiteral(" and reg_kadr_pd_id = :w and dic_gr_nakaz_id%1 is not null and reg_nakaz_id%1 is not null and "
                                    "reg_nakaz_txt_id%1 is not null and reg_nakaz_txt_p_id%1 is not null")
                         .arg(s),
                 p);
        while (q.next()) {
            TOrderItemKey k{{worker.Institution, q.value(0).toInt(), q.value(1).toInt()}, q.value(2).toInt(), q.value(3).toInt()};
            if (!keys.contains(k))
                keys.append(k);
        }
        q.close();
    }
    for (const TOrderItemKey& k : keys) {
        const QVariantMap ip = sql::ItemKeyParams(k);
        sql::Run(
            q,
            QStringLiteral("select n.nakaz_date, n.pidpis, g.skor, t.txt_punkt, n.number from reg_nakaz_txt_p t "
                           "join reg_nakaz n on (n.dic_oblast_id = t.dic_oblast_id and n.gruppa = t.gruppa and "
                           "n.territoriy = t.territoriy and n.nom_ustan = t.nom_ustan and n.dic_gr_nakaz_id = t.dic_gr_nakaz_id "
                           "and n.reg_nakaz_id = t.reg_nakaz_id) "
                           "left join dic_gr_nakaz g on (g.dic_gr_nakaz_id = t.dic_gr_nakaz_id) where ") +
                sql::InstitutionCondition(QStringLiteral("t.")) +
                QStringLiteral(" and t.dic_gr_nakaz_id = :g and t.reg_nakaz_id = :o and t.reg_nakaz_txt_id = :p and "
                               "t.reg_nakaz_txt_p_id = :i"),
            ip);
        if (q.next()) {
            TWorkerOrderRow r;
            r.Key = k;
            r.Date = q.value(0).toDate();
            r.Signed = q.value(1).toString().trimmed() == QStringLiteral("1");
            r.Abbreviation = q.value(2).toString();
            r.Text = q.value(3).toString();
            r.Number = q.value(4).toInt();
            rows.append(r);
        }
        q.close();
    }
    tr.commit();
    std::sort(rows.begin(), rows.end(), [](const TWorkerOrderRow& a, const TWorkerOrderRow& b) {
        return std::tie(a.Date, a.Key) < std::tie(b.Date, b.Key);
    });
    return rows;
}

bool MergeWorkerItems(db::Database& db, const TOrderItemKey& key) {
    QVariantMap p = sql::ItemKeyParams(key);
    QList<int> items;
    {
        db::Transaction tr(db, db::TransactionParams::readOnly());
        db::Query q(db, tr);
        sql::Run(q,
                 QStringLiteral("select first 1 reg_kadr_pd_id from reg_kadr_vidp where ") + sql::InstitutionCondition() +
                     QStringLiteral(" and dic_gr_nakaz_id = :g and reg_nakaz_id = :o and reg_nakaz_txt_id = :p and "
                                    "reg_nakaz_txt_p_id = :i"),
                 p);
        if (!q.next())
            return false;
        p.insert(QStringLiteral("w"), q.value(0).toInt());
        q.close();
        sql::Run(
            q,
            QStringLiteral("select distinct tp.reg_nakaz_txt_p_id from reg_nakaz_txt_p tp join reg_kadr_vidp v on ("
                           "v.dic_oblast_id = tp.dic_oblast_id and v.gruppa = tp.gruppa and v.territoriy = tp.territoriy and "
                           "v.nom_ustan = tp.nom_ustan and v.dic_gr_nakaz_id = tp.dic_gr_nakaz_id and "
                           "v.reg_nakaz_id = tp.reg_nakaz_id and v.reg_nakaz_txt_id = tp.reg_nakaz_txt_id and "
                           "v.reg_nakaz_txt_p_id = tp.reg_nakaz_txt_p_id) where ") +
                sql::InstitutionCondition(QStringLiteral("v.")) +
                QStringLiteral(" and v.reg_kadr_pd_id = :w and tp.dic_gr_nakaz_id = :g and tp.reg_nakaz_id = :o and "
                               "tp.reg_nakaz_txt_id = :p and tp.merged_p_id is null order by tp.reg_nakaz_txt_p_id"),
            p);
        while (q.next())
            items << q.value(0).toInt();
        q.close();
        tr.commit();
    }
    if (items.size() < 2)
        return false;
    TOrderItem merged;
    if (!merged.Load(db, key.Order.Institution, key.Order.Group, key.Order.Order, key.Paragraph, items.first()))
        return false;
    const QString text = merged.GetDefaultText(true);
    if (text.isEmpty())
        return false;
    db::Transaction tr(db);
    try {
        tr.start();
        db::Query q(db, tr);
        p.insert(QStringLiteral("i"), items.first());
        p.insert(QStringLiteral("txt"), text);
        sql::Run(q,
                 QStringLiteral("update reg_nakaz_txt_p set txt_punkt = :txt where ") + sql::InstitutionCondition() +
                     QStringLiteral(" and dic_gr_nakaz_id = :g and reg_nakaz_id = :o and reg_nakaz_txt_id = :p and "
                                    "reg_nakaz_txt_p_id = :i"),
                 p);
        p.remove(QStringLiteral("txt"));
        p.insert(QStringLiteral("mid"), items.first());
        for (int i = 1; i < items.size(); ++i) {
            p.insert(QStringLiteral("i"), items[i]);
            sql::Run(q,
                     QStringLiteral("update reg_nakaz_txt_p set merged_p_id = :mid where ") + sql::InstitutionCondition() +
                         QStringLiteral(" and dic_gr_nakaz_id = :g and reg_nakaz_id = :o and reg_nakaz_txt_id = :p and "
                                        "reg_nakaz_txt_p_id = :i"),
                     p);
        }
        q.close();
        tr.commit();
        return true;
    } catch (const db::DbError&) {
        if (tr.isActive())
            tr.rollback();
        return false;
    }
}

QList<TInstitutionItemRow> LoadInstitutionItems(db::Database& db, const TInstitutionKey& institution) {
    QVariantMap p;
    sql::BindInstitution(p, institution);
    return sql::ReadRows<TInstitutionItemRow>(
        db,
        QStringLiteral("select txt.dic_gr_nakaz_id, txt.reg_nakaz_id, par.nazva_2, txt.txt_punkt from reg_nakaz_txt_p txt "
                       "left join dic_gr_pitan par on (txt.dic_gr_pitan_id = par.dic_gr_pitan_id and "
                       "txt.dic_gr_nakaz_id = par.dic_gr_nakaz_id) where ") +
            sql::InstitutionCondition(QStringLiteral("txt.")) +
            QStringLiteral(" and txt.merged_p_id is null order by txt.dic_gr_nakaz_id, txt.reg_nakaz_id"),
        p, [](const db::Query& q) {
            TInstitutionItemRow r;
            r.Group = q.value(0).toInt();
            r.Order = q.value(1).toInt();
            r.ParagraphName = q.value(2).toString();
            r.Text = q.value(3).toString();
            return r;
        });
}

} // namespace vc::orders
