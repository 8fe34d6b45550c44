#pragma once
#include <QList>
#include <QString>
#include <functional>

namespace vc::db {

class Database;
class DbError;
class Transaction;

struct ScriptStatement {
    QString text;
    int line = 0; // 1-based line of the statement's first character
};

// Runs a script of statements separated by a terminator ("#" by default): DDL, PSQL bodies with
// their own ";", and COMMIT / ROLLBACK, which end and restart the script's transaction.
class Script {
public:
    enum class OnError { Continue, RollbackAndStop };

    Script(Database& db, Transaction& tr);

    void setTerminator(const QString& t) { m_terminator = t; }
    QString terminator() const { return m_terminator; }

    // The script's text. loadFile reads Windows-1251 unless the file starts with a UTF-8
    // byte-order mark, and drops a first line naming "DIC_VERSION" (dictionary scripts).
    void setText(const QString& text) { m_text = text; }
    QString text() const { return m_text; }
    void loadFile(const QString& path); // throws DbError when the file cannot be read
    static QString decodeFile(const QByteArray& bytes);

    static QList<ScriptStatement> parse(const QString& text, const QString& terminator);

    // Called for each failing statement; the default stops after rolling back.
    void setErrorHandler(std::function<OnError(const DbError&, const ScriptStatement&)> h) {
        m_onError = std::move(h);
    }
    // Called before each statement (for progress).
    void setProgress(std::function<void(int index, int count)> p) { m_progress = std::move(p); }

    // Runs every statement. When a statement fails and the handler says stop, the transaction is
    // rolled back and the error is raised again with the statement's line. Commits at the end.
    void execute();
    int errorCount() const { return m_errors; }

private:
    Database& m_db;
    Transaction& m_tr;
    QString m_terminator = QStringLiteral("#");
    QString m_text;
    std::function<OnError(const DbError&, const ScriptStatement&)> m_onError;
    std::function<void(int, int)> m_progress;
    int m_errors = 0;
};

} // namespace vc::db
