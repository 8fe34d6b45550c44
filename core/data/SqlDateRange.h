#pragma once
// A period as the condition of a statement, its dates bound parameters.
#include <QDate>
#include <QString>
#include <QVariantMap>

namespace vc {

// Appends " and <column> >= :<fromName>" when `from` is a date and " and <column> <= :<toName>"
// when `to` is one, each date bound under its name.
inline void AddDateRange(QString& sql, QVariantMap& params, const QString& column, const QDate& from, const QString& fromName,
                         const QDate& to, const QString& toName) {
    if (from.isValid()) {
        sql += QStringLiteral(" and ") + column + QStringLiteral(" >= :") + fromName;
        params.insert(fromName, from);
    }
    if (to.isValid()) {
        sql += QStringLiteral(" and ") + column + QStringLiteral(" <= :") + toName;
        params.insert(toName, to);
    }
}

} // namespace vc
