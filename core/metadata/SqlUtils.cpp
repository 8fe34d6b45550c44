#include "core/metadata/SqlUtils.h"

#include <QRegularExpression>
#include <stdexcept>

namespace vc {

void TSqlUtil::SplitTableAlias(const QString &atable, QString *table, QString *alias) {
    const QString text = atable.trimmed();
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    if (blank < 0) {
        *table = text.toUpper();
        alias->clear();
    } else {
        *table = text.left(blank).toUpper();
        *alias = text.mid(blank + 1).trimmed();
    }
}

QString TSqlUtil::CreateSelect(const QString &atable, const QString &afields, const QString &acondition,
                               const QString &ajoin, const QString &aorder) {
    QString table, alias;
    SplitTableAlias(atable, &table, &alias);
    return QStringLiteral("select %1  from %2%3%4%5%6")
        .arg(afields.isEmpty() ? QStringLiteral("*") : afields, table,
             alias.isEmpty() ? QString() : QLatin1Char(' ') + alias,
             ajoin.isEmpty() ? QString() : QLatin1Char(' ') + ajoin,
             acondition.isEmpty() ? QString() : QStringLiteral(" where (") + acondition + QLatin1Char(')'),
             aorder.isEmpty() ? QString() : QStringLiteral(" order by ") + aorder);
}

QString TSqlUtil::CreateSelect(const QString &atable, const QStringList &afields, const QString &acondition,
                               const QString &ajoin, const QString &aorder) {
    QString table, alias;
    SplitTableAlias(atable, &table, &alias);
    QStringList fields;
    fields.reserve(afields.size());
    for (const QString &f : afields)
        fields << ((alias.isEmpty() || f.contains(QLatin1Char('.'))) ? f : alias + QLatin1Char('.') + f);
    return CreateSelect(atable, fields.join(QStringLiteral(", ")), acondition, ajoin, aorder);
}

QString TSqlUtil::CreateFieldsCondition(const QStringList &afields) {
    QStringList terms;
    terms.reserve(afields.size());
    for (const QString &f : afields)
        terms << f + QStringLiteral(" = :") + f;
    return terms.join(QStringLiteral(" and "));
}

QString TSqlUtil::CreateJoin(const QString &afirst, const QString &asecond, const QStringList &afirstFields,
                             const QStringList &asecondFields, const QString &ajoinKind) {
    QString table1, alias1, table2, alias2;
    SplitTableAlias(afirst, &table1, &alias1);
    SplitTableAlias(asecond, &table2, &alias2);
    const QString q1 = alias1.isEmpty() ? table1 : alias1;
    const QString q2 = alias2.isEmpty() ? table2 : alias2;

    QStringList terms;
    for (qsizetype j = 0; j < afirstFields.size(); ++j) {
        const QString &c = afirstFields.at(j);
        const QString v = j < asecondFields.size() ? asecondFields.at(j) : c;
        if (v.contains(QLatin1Char('\'')))
            terms << QStringLiteral("%1.%2 = %3").arg(q1, c, v);
        else if (c.contains(QLatin1Char('\'')))
            terms << QStringLiteral("%1.%2 = %3").arg(q2, v, c);
        else
            terms << QStringLiteral("%1.%2 = %3.%4").arg(q1, c, q2, v);
    }
    const QString aliasPart = (!alias2.isEmpty() && alias2 != table2) ? QLatin1Char(' ') + alias2 : QString();
    if (terms.isEmpty())
        return QStringLiteral(" %1 %2%3 ").arg(ajoinKind.toUpper(), table2, aliasPart);
    return QStringLiteral(" %1 %2%3 on (%4)")
        .arg(ajoinKind.toUpper(), table2, aliasPart, terms.join(QStringLiteral(" and ")));
}

QString QuoteSqlIdentifier(const QString &name) {
    QString n = name;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

} // namespace vc
