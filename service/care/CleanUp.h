#pragma once
// The clean-up of old records: cards of dismissed workers, card records of posts the worker has
// left, old rows of the staff-replacement list and old orders, of one institution or of all.
// What each choice would delete is counted first; the deletion runs after a backup that must
// succeed, in one transaction, with the audit log suspended for this attachment only, and leaves
// one audit entry of its own per kind.
#include "core/keys/Keys.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>

namespace vc::db {
class Database;
}

namespace vc::care {

enum class TCleanKind { Dismissed, PostsLeft, ChangeList, Orders };

struct TCleanScope {
    std::optional<TInstitutionKey> institution; // none: every institution
    QDate from;                                 // invalid: 30.12.1899
    QDate till;                                 // invalid: 31.12.2099
    bool dismissedByStatus = false;             // dismissed workers whatever their dismissal date
};

// The rows a kind would delete.
int CountCleanUp(db::Database& database, TCleanKind kind, const TCleanScope& scope);

struct TCleanResult {
    bool ok = false;
    QString error;                 // why nothing was deleted
    QMap<TCleanKind, int> deleted; // rows deleted by kind
    // The kinds the database refused, in the order they ran, each with the database's reason
    // (`error` tells them all, with CleanUpFailureText).
    QList<std::pair<TCleanKind, QString>> failures;
};

// Backs the database up through `backup` (false with its reason: nothing is deleted), then
// deletes the kinds in one transaction. Nothing chosen is refused. A kind the database refuses is
// told by CleanUpFailureText with the database's reason, the later kinds are still tried (so that
// every failure is told at once), and then nothing at all is deleted. `deletedKind`, when given,
// hears of each kind deleted (nothing is committed before the last one).
TCleanResult RunCleanUp(db::Database& database, const QList<TCleanKind>& kinds, const TCleanScope& scope,
                        const std::function<bool(QString* error)>& backup,
                        const std::function<void(TCleanKind kind, int deleted)>& deletedKind = {});

// What the user is told when the deletion of a kind fails.
QString CleanUpFailureText(TCleanKind kind);

} // namespace vc::care
