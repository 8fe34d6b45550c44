#include "reports/universal/Definitions.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"

#include <QCoreApplication>

namespace vc::universal {

namespace {

QString flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

void insertCriteria(db::Query& q, int id, const Matrix& m)
{
    q.prepare(QStringLiteral("insert into dic_univers_cond (dic_univers_id, ind1, ind2, val1, val2, val3, last1) "
                             "values (:id, :ind1, :ind2, :val1, :val2, :val3, :last1)"));
    for (int t = 1; t <= kLastTab; ++t)
        for (int f = 0; f < kFields; ++f) {
            const Cell& c = m.at(t, f);
            if (!c.checked)
                continue;
            q.setParams({{QStringLiteral("id"), id},
                         {QStringLiteral("ind1"), t},
                         {QStringLiteral("ind2"), f},
                         {QStringLiteral("val1"), c.kind},
                         {QStringLiteral("val2"), c.value1},
                         {QStringLiteral("val3"), c.value2},
                         {QStringLiteral("last1"), flag(m.lastRecord[t])}});
            q.execute();
        }
}

int nextKey(db::Query& q)
{
    q.prepare(QStringLiteral("select next value for GEN_DIC_UNIVERS_ID from rdb$database"));
    q.execute();
    q.next();
    return q.value(0).toInt();
}

} // namespace

QList<Definition> ListDefinitions(db::Database& database, const QString& prefix)
{
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    QString sql = QStringLiteral("select dic_univers_id, nazva from dic_univers ");
    if (!prefix.trimmed().isEmpty())
        sql += QStringLiteral("where upper(nazva collate WIN1251_UA) like upper(cast(:p as varchar(1000) character set WIN1251) "
                              "collate WIN1251_UA) escape '\\' ");
    sql += QStringLiteral("order by nazva");
    q.prepare(sql);
    if (!prefix.trimmed().isEmpty()) {
        QString p = prefix;
        p.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('%'), QStringLiteral("\\%")).replace(QLatin1Char('_'), QStringLiteral("\\_"));
        q.setParam(QStringLiteral("p"), p + QLatin1Char('%'));
    }
    q.execute();
    QList<Definition> r;
    while (q.next())
        r << Definition{q.value(0).toInt(), q.value(1).toString()};
    return r;
}

int SaveDefinition(db::Database& database, const QString& name, const Matrix& m, const QString& statement)
{
    db::Transaction tr(database);
    db::Query q(database, tr);
    const int id = nextKey(q);
    q.prepare(QStringLiteral("insert into dic_univers (dic_univers_id, nazva, s_text, chbox1, chbox3, chbox4) "
                             "values (:id, :nazva, :s_text, :c1, :c3, :c4)"));
    bool allLast = true;
    for (int t = kFirstTab; t <= kLastTab; ++t)
        allLast = allLast && m.lastRecord[t];
    q.setParams({{QStringLiteral("id"), id},
                 {QStringLiteral("nazva"), name},
                 {QStringLiteral("s_text"), statement},
                 {QStringLiteral("c1"), flag(allLast)},
                 {QStringLiteral("c3"), flag(m.addPercent)},
                 {QStringLiteral("c4"), flag(m.onlyWithData)}});
    q.execute();
    insertCriteria(q, id, m);
    tr.commit();
    return id;
}

int CopyDefinition(db::Database& database, int id, const QString& name)
{
    db::Transaction tr(database);
    db::Query q(database, tr);
    const int copy = nextKey(q);
    q.prepare(QStringLiteral("insert into dic_univers (dic_univers_id, nazva, s_text, chbox1, chbox3, chbox4) "
                             "select :copy, :nazva, s_text, chbox1, chbox3, chbox4 from dic_univers where dic_univers_id = :id"));
    q.setParams({{QStringLiteral("copy"), copy}, {QStringLiteral("nazva"), name}, {QStringLiteral("id"), id}});
    q.execute();
    q.prepare(QStringLiteral("insert into dic_univers_cond (dic_univers_id, ind1, ind2, val1, val2, val3, last1) "
                             "select :copy, ind1, ind2, val1, val2, val3, last1 from dic_univers_cond where dic_univers_id = :id"));
    q.setParams({{QStringLiteral("copy"), copy}, {QStringLiteral("id"), id}});
    q.execute();
    tr.commit();
    return copy;
}

void RenameDefinition(db::Database& database, int id, const QString& name)
{
    db::Transaction tr(database);
    db::Query q(database, tr);
    q.prepare(QStringLiteral("update dic_univers set nazva = :nazva where dic_univers_id = :id"));
    q.setParams({{QStringLiteral("nazva"), name}, {QStringLiteral("id"), id}});
    q.execute();
    if (q.rowsAffected() == 0) {
        tr.rollback();
        throw db::DbError::forUser(QCoreApplication::translate(
            "vc::universal", "Збережений звіт не перейменовано: його вже вилучив інший користувач."));
    }
    tr.commit();
}

bool MayDeleteDefinitions(db::Database& database)
{
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    // the administrator and the table's owner, or the delete right ("Вилучення") of the
    // attachment's role, of the user or of everybody
    q.prepare(QStringLiteral(
        "select case when current_user = 'SYSDBA' or current_role = 'RDB$ADMIN' "
        "or exists (select 1 from rdb$relations r where r.rdb$relation_name = 'DIC_UNIVERS' "
        "and trim(r.rdb$owner_name) = current_user) "
        "or exists (select 1 from rdb$user_privileges p where p.rdb$relation_name = 'DIC_UNIVERS' "
        "and p.rdb$privilege = 'D' and p.rdb$field_name is null "
        "and ((p.rdb$user_type = 13 and trim(p.rdb$user) = current_role) "
        "or (p.rdb$user_type = 8 and trim(p.rdb$user) in (current_user, 'PUBLIC')))) then 1 else 0 end "
        "from rdb$database"));
    const bool may = q.scalar().toInt() == 1;
    tr.commit();
    return may;
}

QString NoDeleteRightMessage()
{
    return QCoreApplication::translate("vc::universal", "Ви не маєте прав для вилучення цього запису!");
}

void DeleteDefinition(db::Database& database, int id)
{
    if (!MayDeleteDefinitions(database))
        throw db::DbError::forUser(NoDeleteRightMessage());
    db::Transaction tr(database);
    db::Query q(database, tr);
    // the criteria first: a database whose key does not cascade keeps no orphans either
    q.prepare(QStringLiteral("delete from dic_univers_cond where dic_univers_id = :id"));
    q.setParam(QStringLiteral("id"), id);
    q.execute();
    q.prepare(QStringLiteral("delete from dic_univers where dic_univers_id = :id"));
    q.setParam(QStringLiteral("id"), id);
    q.execute();
    tr.commit();
}

bool LoadDefinition(db::Database& database, int id, Matrix& m)
{
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select s_text, chbox1, chbox3, chbox4 from dic_univers where dic_univers_id = :id"));
    q.setParam(QStringLiteral("id"), id);
    q.execute();
    if (!q.next())
        return false;
    const QString text = q.value(0).toString();
    const QVariant c1 = q.value(1), c3 = q.value(2), c4 = q.value(3);
    q.close();
    q.prepare(QStringLiteral("select ind1, ind2, val1, val2, val3, last1 from dic_univers_cond where dic_univers_id = :id "
                             "order by ind1, ind2"));
    q.setParam(QStringLiteral("id"), id);
    q.execute();
    Matrix loaded;
    for (int t = 0; t <= kLastTab; ++t)
        for (int f = 0; f < kFields; ++f)
            loaded.at(t, f).checked = false;
    bool any = false;
    while (q.next()) {
        const int t = q.value(0).toInt(), f = q.value(1).toInt();
        if (t < 1 || t > kLastTab || f < 0 || f >= kFields)
            continue;
        Cell& c = loaded.at(t, f);
        c.checked = true;
        c.kind = q.value(2).toString();
        c.value1 = q.value(3).toString();
        c.value2 = q.value(4).toString();
        const CriterionRow* row = FindCriterion(t, f);
        c.caption = row ? QCoreApplication::translate("UniversalCriteria", row->caption) : QString();
        loaded.lastRecord[t] = q.value(5).toString() == QLatin1String("1");
        any = true;
    }
    if (!any)
        return false;
    loaded.isGroupStavka = text.contains(QStringLiteral("sum(REG_KADR_RABOTAm.STAVKA)"));
    if (c3.isValid())
        loaded.addPercent = c3.toString() == QLatin1String("1");
    if (c4.isValid())
        loaded.onlyWithData = c4.toString() == QLatin1String("1");
    if (c1.isValid() && c1.toString() != QLatin1String("1"))
        for (bool& l : loaded.lastRecord)
            l = false;
    m = loaded;
    return true;
}

} // namespace vc::universal
