#include "core/db/StoredSelect.h"

#include "core/db/Query.h"
#include "core/db/Transaction.h"

namespace vc::db {

bool LooksLikeSelect(const QString& sql)
{
    int i = 0;
    const int n = int(sql.size());
    for (;;) {
        while (i < n && sql[i].isSpace())
            ++i;
        if (i + 1 < n && sql[i] == QLatin1Char('-') && sql[i + 1] == QLatin1Char('-')) {
            while (i < n && sql[i] != QLatin1Char('\n'))
                ++i;
            continue;
        }
        if (i + 1 < n && sql[i] == QLatin1Char('/') && sql[i + 1] == QLatin1Char('*')) {
            const int end = sql.indexOf(QStringLiteral("*/"), i + 2);
            if (end < 0)
                return false;
            i = end + 2;
            continue;
        }
        break;
    }
    int j = i;
    while (j < n && sql[j].isLetter())
        ++j;
    const QString word = sql.mid(i, j - i).toLower();
    return word == QLatin1String("select") || word == QLatin1String("with");
}

bool PrepareStoredSelect(Query& q, const QString& sql)
{
    const QStringList& words = q.transaction().params().words;
    const bool readOnly = words.contains(QStringLiteral("read"), Qt::CaseInsensitive) &&
                          !words.contains(QStringLiteral("write"), Qt::CaseInsensitive);
    if (!readOnly || !LooksLikeSelect(sql))
        return false;
    q.prepare(sql);
    return q.isSelect();
}

} // namespace vc::db
