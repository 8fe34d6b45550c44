#include "core/log/Log.h"

#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/files/WorkFolder.h"
#include "core/log/AppVersion.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QThread>

namespace vc {

namespace {

QMutex g_logMutex; // one entry at a time within the program
QMutex g_sourceMutex;
std::function<std::optional<QString>()> g_dbVersionSource;

const QLatin1String kCrLf("\r\n");

QString toCrLf(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), kCrLf);
    return text;
}

std::optional<QString> databaseVersion() {
    // The version is read through the program's own connection, which belongs to the main thread:
    // a line written from another thread (a background check, one that ends while the program
    // closes) goes without it rather than touching that connection from the wrong thread.
    if (const QCoreApplication* app = QCoreApplication::instance(); !app || QThread::currentThread() != app->thread())
        return std::nullopt;
    std::function<std::optional<QString>()> source;
    {
        QMutexLocker lock(&g_sourceMutex);
        source = g_dbVersionSource;
    }
    if (!source)
        return std::nullopt;
    try {
        return source();
    } catch (...) {
        return std::nullopt;
    }
}

struct Redaction {
    QRegularExpression re;
    QString replacement;
};

const QList<Redaction> &redactions() {
    using RE = QRegularExpression;
    const auto opts = RE::CaseInsensitiveOption | RE::UseUnicodePropertiesOption;
    static const QList<Redaction> list{
        // create/alter user ... password 'x'
        {RE(QStringLiteral("\\b(PASSWORD\\s+)'(?:[^']|'')*'"), opts), QStringLiteral("\\1'***'")},
        // password=x, pwd: "x", pass_word = 'x', "password": "x", пароль: x
        {RE(QStringLiteral("\\b(password|passwd|pass_word|pswd\\d*|pwd|пароль)\\b([\"']?\\s*[=:]\\s*)"
                           "('(?:[^']|'')*'|\"(?:[^\"\\\\]|\\\\.)*\"|[^\\s;,&\"'}]+)"),
            opts),
         QStringLiteral("\\1\\2***")},
        // scheme://user:secret@host
        {RE(QStringLiteral("(://[^/\\s:@]+):[^@\\s/]+@"), opts), QStringLiteral("\\1:***@")},
        // command-line switches of the engine's tools: -pas x, -password x, -p x
        {RE(QStringLiteral("(^|\\s)(-pa\\w*|-p)(\\s+)(\"[^\"]*\"|\\S+)"), opts), QStringLiteral("\\1\\2\\3***")},
        // data values quoted by engine messages
        {RE(QStringLiteral("(Problematic key value is )\\(.*\\)"), opts), QStringLiteral("\\1(...)")},
        {RE(QStringLiteral("(conversion error from string )\"[^\"]*\""), opts), QStringLiteral("\\1\"...\"")},
    };
    return list;
}

} // namespace

QString RedactLogText(const QString &text) {
    QString out = text;
    for (const Redaction &r : redactions())
        out.replace(r.re, r.replacement);
    return out;
}

QString BlankSqlLiterals(const QString &sql) {
    QString out;
    out.reserve(sql.size());
    qsizetype i = 0;
    const qsizetype n = sql.size();
    while (i < n) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'')) {
            // skip to the closing quote; '' inside the literal is a quote character
            ++i;
            while (i < n) {
                if (sql[i] == QLatin1Char('\'')) {
                    if (i + 1 < n && sql[i + 1] == QLatin1Char('\'')) {
                        i += 2;
                        continue;
                    }
                    break;
                }
                ++i;
            }
            ++i; // past the closing quote (or the end)
            out += QLatin1String("'?'");
        } else if (c == QLatin1Char('"')) {
            // a quoted name stays as it is
            const qsizetype end = sql.indexOf(QLatin1Char('"'), i + 1);
            const qsizetype stop = end < 0 ? n : end + 1;
            out += sql.mid(i, stop - i);
            i = stop;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            const qsizetype end = sql.indexOf(QLatin1Char('\n'), i);
            const qsizetype stop = end < 0 ? n : end;
            out += sql.mid(i, stop - i);
            i = stop;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            out += sql.mid(i, stop - i);
            i = stop;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

void SetLogDatabaseVersionSource(std::function<std::optional<QString>()> source) {
    QMutexLocker lock(&g_sourceMutex);
    g_dbVersionSource = std::move(source);
}

QString LogEntryHeader() {
    QString header = QStringLiteral("app: \"%1\"; ").arg(AppVersionText());
    if (const auto gdb = databaseVersion())
        header += QStringLiteral("gdb: \"%1\"").arg(*gdb);
    return header;
}

bool TrimLogFile(const QString &fileName) {
    const QFileInfo info(fileName);
    if (!info.exists() || info.size() < LogSizeLimit)
        return true;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const QByteArray all = file.readAll();
    if (all.size() < LogSizeLimit)
        return true;
    qsizetype start = all.size() - LogKeepSize;
    // begin at a whole character: skip UTF-8 continuation bytes
    while (start < all.size() && (static_cast<unsigned char>(all[start]) & 0xC0) == 0x80)
        ++start;
    const QByteArray tail = all.mid(start);
    if (!file.seek(0) || file.write(tail) != tail.size() || !file.resize(tail.size()))
        return false;
    return true;
}

bool WriteLogFile(const QString &text, const QString &fileName) {
    try {
        // The header is made before taking the lock: the database-version source may log.
        const QString entry = kCrLf + LogEntryHeader() + kCrLf + toCrLf(RedactLogText(text)) + kCrLf;
        const QByteArray bytes = entry.toUtf8();

        QMutexLocker lock(&g_logMutex);
        TrimLogFile(fileName); // a failure here does not stop the entry

        QFile file(fileName);
        const bool existed = file.exists();
        if (!existed) {
            const QString folder = QFileInfo(fileName).absolutePath();
            QDir().mkpath(folder);
        }
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            return false;
        if (!existed)
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const bool written = file.write(bytes) == bytes.size();
        file.close();
        return written && file.error() == QFileDevice::NoError;
    } catch (...) {
        return false;
    }
}

bool WriteLog(const QString &text) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    return WriteLogFile(stamp + kCrLf + text, logFilePath());
}

namespace {

std::function<bool()> &debugLogSwitch() {
    static std::function<bool()> isOn;
    return isOn;
}

} // namespace

void SetDebugLogSwitch(std::function<bool()> isOn) { debugLogSwitch() = std::move(isOn); }

void WriteDebugLog(const QString &text) {
    bool on = false;
    try {
        const auto &isOn = debugLogSwitch();
        on = isOn && isOn();
    } catch (...) {
        on = false;
    }
    if (on)
        WriteLog(text);
}

void WriteSqlErrorLog(const QString &where, const QString &sql, const QStringList &paramNames,
                      const QString &errorText) {
    QString text = where + QLatin1String(": ") + errorText.trimmed();
    text += kCrLf + QLatin1String("SQL: ") + BlankSqlLiterals(sql.trimmed());
    if (!paramNames.isEmpty()) {
        QStringList names;
        for (const QString &name : paramNames)
            names << (name.isEmpty() ? QStringLiteral("?") : QLatin1Char(':') + name);
        text += kCrLf + QLatin1String("parameters: ") + names.join(QLatin1String(", "));
    }
    WriteLog(text);
}

void WriteSqlErrorLog(const QString &where, const db::Query &query, const std::exception &error) {
    const auto *dbError = dynamic_cast<const db::DbError *>(&error);
    WriteSqlErrorLog(where, query.sql(), query.paramNames(),
                     dbError ? dbError->text() : QString::fromUtf8(error.what()));
}

} // namespace vc
