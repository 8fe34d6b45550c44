#include "core/db/StoredSelect.h"

#include "core/db/Query.h"
#include "core/db/Transaction.h"

#include <QCoreApplication>
#include <QRegularExpression>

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

namespace {

// The text with its string literals ('..' with '' inside, the engine's q'{..}' form), quoted
// names ("..") and comments (-- to the line's end, /* .. */) each replaced by one blank: what is
// left is what the engine reads as words. An unclosed literal or comment runs to the end.
QString withoutLiterals(const QString& sql)
{
    QString out;
    out.reserve(sql.size());
    const int n = int(sql.size());
    int i = 0;
    while (i < n) {
        const QChar c = sql[i];
        const QChar next = i + 1 < n ? sql[i + 1] : QChar();
        if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            while (i < n && sql[i] != QLatin1Char('\n'))
                ++i;
            out += QLatin1Char(' ');
            continue;
        }
        if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            const int end = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
            out += QLatin1Char(' ');
            continue;
        }
        // q'<delimiter>text<closing delimiter>' (a word character before the q makes it a name)
        if ((c == QLatin1Char('q') || c == QLatin1Char('Q')) && next == QLatin1Char('\'') && i + 2 < n &&
            (i == 0 || !(sql[i - 1].isLetterOrNumber() || sql[i - 1] == QLatin1Char('_') || sql[i - 1] == QLatin1Char('$')))) {
            QChar close = sql[i + 2];
            if (close == QLatin1Char('(')) close = QLatin1Char(')');
            else if (close == QLatin1Char('[')) close = QLatin1Char(']');
            else if (close == QLatin1Char('{')) close = QLatin1Char('}');
            else if (close == QLatin1Char('<')) close = QLatin1Char('>');
            int j = i + 3;
            while (j < n && !(sql[j] == close && j + 1 < n && sql[j + 1] == QLatin1Char('\'')))
                ++j;
            i = j < n ? j + 2 : n;
            out += QLatin1Char(' ');
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            int j = i + 1;
            for (;;) {
                if (j >= n)
                    break;
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) { // a doubled quote stays inside
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            i = j < n ? j + 1 : n;
            out += QLatin1Char(' ');
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

} // namespace

bool MovesSequence(const QString& sql)
{
    static const QRegularExpression re(QStringLiteral("(?<![\\w$])(GEN_ID(?![\\w$])|NEXT\\s+VALUE\\s+FOR(?![\\w$]))"),
                                       QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return re.match(withoutLiterals(sql)).hasMatch();
}

QString MovesSequenceMessage()
{
    return QCoreApplication::translate("vc::db::StoredSelect",
                                       "Збережений запит змінює значення генератора (GEN_ID або NEXT VALUE FOR): "
                                       "такий запит може змінити дані, тому його не виконано.");
}

bool PrepareStoredSelect(Query& q, const QString& sql, QString* why)
{
    if (why)
        why->clear();
    const QStringList& words = q.transaction().params().words;
    const bool readOnly = words.contains(QStringLiteral("read"), Qt::CaseInsensitive) &&
                          !words.contains(QStringLiteral("write"), Qt::CaseInsensitive);
    if (!readOnly || !LooksLikeSelect(sql))
        return false;
    if (MovesSequence(sql)) {
        if (why)
            *why = MovesSequenceMessage();
        return false;
    }
    q.prepare(sql);
    return q.isSelect();
}

} // namespace vc::db
