#include "core/data/SqlText.h"

#include <QRegularExpression>
#include <QStringList>

namespace vc {

QString EscapeQuotes(const QString& text) {
    QString out = text;
    out.replace(QLatin1Char('\''), QLatin1String("''"));
    return out;
}

QString UnescapeQuotes(const QString& text) {
    QString out = text;
    out.replace(QLatin1String("''"), QLatin1String("'"));
    return out;
}

QString QuoteSqlLiteral(const QString& text) {
    return QLatin1Char('\'') + EscapeQuotes(text) + QLatin1Char('\'');
}

QString EscapeRegexChars(const QString& text) {
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == QLatin1Char('.') || c == QLatin1Char('(') || c == QLatin1Char(')'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

QString LineBreaksToSpaces(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return out;
}

QString PriorityToDisplay(const QString& code) {
    QString out;
    QString group;
    bool started = false; // a non-zero character went into the current group
    for (const QChar c : code) {
        if (c == QLatin1Char('.')) {
            out += group + QLatin1Char('.');
            group.clear();
            started = false;
        } else if (c != QLatin1Char('0') || started) {
            group += c;
            started = true;
        }
    }
    return out + group;
}

QString PriorityToStorage(const QString& code) {
    if (code.isEmpty())
        return QString();
    QStringList groups;
    for (const QString& g : code.split(QLatin1Char('.')))
        groups << (QStringLiteral("000") + g).right(3);
    return groups.join(QLatin1Char('.'));
}

SqlCondition GetParentPriorityCondition(const QString& code, const QString& alias,
                                        const QString& paramPrefix) {
    SqlCondition c;
    if (code.size() <= 6)
        return c;
    const QString cr = QStringLiteral("\r");
    int n = 0;
    auto term = [&](const QString& parent) {
        const QString name = paramPrefix + QString::number(++n);
        c.params.insert(name, parent);
        return alias + QStringLiteral("prioritet=:") + name;
    };
    QString p = code.left(code.size() - 4);
    c.text = QStringLiteral("  and ((") + term(p) + QStringLiteral(") ") + cr;
    while (p.size() > 3) {
        p.chop(4);
        if (p.size() > 2)
            c.text += QStringLiteral("  or (") + term(p) + QStringLiteral(") ") + cr;
    }
    c.text += QStringLiteral(") ") + cr;
    return c;
}

QString BuildPriorityOrCondition(const QString& format, const QString& codeList) {
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    const QStringList codes = codeList.split(separators, Qt::SkipEmptyParts);
    QStringList pieces;
    for (const QString& code : codes)
        pieces << format.arg(QuoteSqlLiteral(PriorityToStorage(code)));
    if (pieces.isEmpty())
        return QString();
    const QString joined = pieces.join(QStringLiteral(" or "));
    return pieces.size() > 1 ? QLatin1Char('(') + joined + QLatin1Char(')') : joined;
}

} // namespace vc
