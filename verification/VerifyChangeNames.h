#pragma once
// The repairs of a register check as the user knows their records: the institution, the worker
// with his tab number, his post, vacation or attestation, the staff row's subdivision and post;
// and the values of dictionary references by the dictionary's names.

#include "core/db/Forward.h"
#include "verification/RegisterVerification.h"

#include <QHash>
#include <QVariant>

#include <memory>
#include <QString>

namespace vc {

struct TVerifyChangeText {
    QString institution; // the institution's name (empty when the key names none)
    QString record;      // the record in the user's words; the stored key when it is not found
    QString oldValue;
    QString newValue;
};

// Reads the names in its own read-only transaction; the answers of one reader are kept, so a
// list of changes costs a query per record and value met, not per line.
class TVerifyChangeNames {
public:
    explicit TVerifyChangeNames(db::Database& database);
    ~TVerifyChangeNames();
    TVerifyChangeNames(const TVerifyChangeNames&) = delete;
    TVerifyChangeNames& operator=(const TVerifyChangeNames&) = delete;

    TVerifyChangeText Describe(const TVerifyChange& change);

private:
    QString institutionName(const QList<int>& key);
    QString worker(const QList<int>& key);
    QString post(const QList<int>& key, int id);
    QString vacation(const QList<int>& key, int id);
    QString attestation(const QList<int>& key, int id);
    QString staffRow(const QList<int>& key, int id);
    QString staffChange(const QList<int>& key, int list, int id);
    QString value(const TVerifyChange& change, const QList<int>& key, const QString& value);
    // "TABLE.KEY" of the dictionary a column refers to by a one-column foreign key, one with a
    // NAZVA to show; empty when it refers to none.
    QString dictionaryOf(const QString& table, const QString& column);
    QString dictionaryName(const QString& dictionary, int code);
    QVariantList row(const QString& sql, const QVariantMap& params);
    // The columns of one of the worker's own records (a post, a vacation...) by its number in
    // `idColumn`; empty when there is no such record any more.
    QVariantList workerRecord(const QList<int>& key, const QString& table, const QString& idColumn, const QString& columns,
                              int id);

    db::Database& m_db;
    std::unique_ptr<db::Transaction> m_tr;
    QHash<QString, QString> m_names;         // by kind and key
    QHash<QString, QString> m_dictionaries;  // by "TABLE.COLUMN"
};

} // namespace vc
