#include "core/db/Script.h"
#include "core/db/Cp1251.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Transaction.h"

#include <QFile>
#include <QRegularExpression>

namespace vc::db {

Script::Script(Database& db, Transaction& tr) : m_db(db), m_tr(tr) {}

QString Script::decodeFile(const QByteArray& bytes) {
    QString text = bytes.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(bytes.mid(3)) : fromCp1251(bytes);
    const qsizetype nl = text.indexOf(u'\n');
    if (nl >= 0 && text.left(nl).contains(QLatin1String("DIC_VERSION")))
        text = text.mid(nl + 1);
    return text;
}

void Script::loadFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw DbError(QStringLiteral("Не вдалося прочитати файл %1").arg(path));
    m_text = decodeFile(f.readAll());
}

QList<ScriptStatement> Script::parse(const QString& text, const QString& terminator) {
    QList<ScriptStatement> out;
    QString cur;
    int line = 1;
    int startLine = 0; // line of the first significant character of `cur`, 0 while none
    const qsizetype n = text.size();
    auto flush = [&]() {
        const QString s = cur.trimmed();
        if (!s.isEmpty() && startLine > 0)
            out.append({s, startLine});
        cur.clear();
        startLine = 0;
    };
    for (qsizetype i = 0; i < n;) {
        const QChar c = text[i];
        if (text.mid(i, terminator.size()) == terminator) {
            flush();
            i += terminator.size();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            if (!startLine)
                startLine = line;
            const qsizetype start = i++;
            while (i < n && text[i] != c) {
                if (text[i] == u'\n')
                    ++line;
                ++i;
            }
            ++i; // the closing quote (a doubled quote re-enters the loop as a new literal)
            cur += QStringView(text).mid(start, qMin(i, n) - start);
            continue;
        }
        if (c == u'-' && i + 1 < n && text[i + 1] == u'-') {
            while (i < n && text[i] != u'\n')
                ++i;
            continue;
        }
        if (c == u'/' && i + 1 < n && text[i + 1] == u'*') {
            const qsizetype end = text.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            if (startLine) // keep comments inside a statement (PSQL bodies), skip them between
                cur += QStringView(text).mid(i, stop - i);
            line += int(QStringView(text).mid(i, stop - i).count(u'\n'));
            i = stop;
            continue;
        }
        if (c == u'\n')
            ++line;
        else if (!startLine && !c.isSpace())
            startLine = line;
        cur += c;
        ++i;
    }
    flush();
    return out;
}

void Script::execute() {
    static const QRegularExpression commitRe(QStringLiteral("^COMMIT(\\s+WORK)?$"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression rollbackRe(QStringLiteral("^ROLLBACK(\\s+WORK)?$"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression ignoredRe(QStringLiteral("^SET\\s+(SQL\\s+DIALECT|NAMES|AUTODDL)\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    m_errors = 0;
    const QList<ScriptStatement> statements = parse(m_text, m_terminator);
    for (int i = 0; i < statements.size(); ++i) {
        const ScriptStatement& s = statements[i];
        if (m_progress)
            m_progress(i, int(statements.size()));
        try {
            if (commitRe.match(s.text).hasMatch()) {
                m_tr.commit();
                continue;
            }
            if (rollbackRe.match(s.text).hasMatch()) {
                m_tr.rollback();
                continue;
            }
            if (ignoredRe.match(s.text).hasMatch())
                continue;
            m_db.executeImmediate(m_tr, s.text);
        } catch (const DbError& e) {
            ++m_errors;
            const OnError action = m_onError ? m_onError(e, s) : OnError::RollbackAndStop;
            if (action == OnError::Continue)
                continue;
            try {
                m_tr.rollback();
            } catch (const DbError&) {
                // the connection may be gone; the original error is the one to report
            }
            DbError withLine(QStringLiteral("Рядок %1: %2").arg(s.line).arg(e.text()), e.gdsCodes(), e.sqlCode(),
                             e.sqlState());
            withLine.setLine(s.line);
            withLine.setOsError(e.osError());
            throw withLine;
        }
    }
    m_tr.commit();
}

} // namespace vc::db
