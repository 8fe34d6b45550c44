#pragma once
// Copying between institutions: a whole institution into a subdivision of another one, and a
// subdivision with its subtree into another institution. Every copied row gets a new identifier
// in the target institution and every reference between the copied rows follows it.
//
// A copy runs in one transaction: when any table fails, everything is rolled back and the
// target institution is left as it was.
#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "institutions/copy/CopyClearing.h"
#include "institutions/copy/OldNewKeys.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

namespace vc {

// --- shared helpers (read only)

// The next child code under `parent` (direct children only); "<parent>.001" when it has none.
// An empty parent gives NextPriorityAfterLast.
QString NextChildPriority(db::Database& database, db::Transaction& tr, const TInstitutionKey& key,
                          const QString& parent);
// A code after the greatest code of the institution: its last group raised by one; "001" when
// the greatest code is empty; empty when the institution has no subdivisions.
QString NextPriorityAfterLast(db::Database& database, db::Transaction& tr, const TInstitutionKey& key);
// The card of the institution with this identity (in a transaction of its own); -1 when none.
int FindExistingWorker(db::Database& database, const TInstitutionKey& key, const QVariant& identKod,
                       const QVariant& prizvische, const QVariant& imya, const QVariant& pobatkovi,
                       const QVariant& narodgDate);

// --- the copy

// One line of the copy protocol per table.
struct TCopyProtocolRow {
    QString Table;     // the table's name
    QString TableName; // its display name (the table's name when it has none)
    int RCount = 0;    // rows of the source
    int RCopied = 0;   // rows copied
    bool Err = false;
};

// A card that was not copied because the worker already has one in the target institution:
// its rows were added to that card.
struct TMergedWorker {
    TInstitutionKey Institution;
    int WorkerId = -1;
    QString FName, LName, SName;
    QDate BirthDate;
};

struct TCopyResult {
    bool Succeeded = false; // every table copied and the transaction committed
    QList<TCopyProtocolRow> Protocol;
    QList<TMergedWorker> Merged;
    // The mappings of the run (kept for the clearing of the old institution).
    TOldNewKeyValueList department, shtat, personnel, attest;
    // The clearing of the old institution ran (in the same transaction, before the commit) and
    // its correction protocol; the protocol is worth showing when HasProtocolLines.
    bool Cleared = false;
    bool HasProtocolLines = false;
    TPlainSheet ClearingProtocol;
};

// The checks before a copy: 0 when the copy may run, else the code of the first failure.
int CheckCopyParams(const TInstitutionKey& oldInstitution, const TInstitutionKey& newInstitution,
                    int subdivision, const QString& subdivisionPrioritet);
// The message of a check code (empty for 0).
QString GetCopyCheckMessage(int code);

// The tables copied, in order.
QStringList InstitutionToSubdivisionTables();
QStringList SubdivisionToInstitutionTables();

class TInstitutionCopier {
public:
    explicit TInstitutionCopier(db::Database& database);

    // Called after each source row and each table (the wait window's gauges): table index,
    // row, rows of the table.
    void SetProgress(std::function<void(int table, int row, int rows)> progress) { m_progress = std::move(progress); }

    // Copies everything of `oldInstitution` into `newInstitution`: its subdivisions under the
    // subdivision `subdivision` (code `subdivisionPrioritet`), the institution's certificates
    // as certificates of that subdivision, the staff schedule and every card with its
    // sub-registers. With createNewCards off a worker who already has a card in the new
    // institution is merged into it.
    TCopyResult CopyInstitutionToSubdivision(const TInstitutionKey& oldInstitution,
                                             const TInstitutionKey& newInstitution, int subdivision,
                                             const QString& subdivisionPrioritet, bool createNewCards);
    // Copies the subdivision with code `subdivisionPrioritet` of `oldInstitution` with its
    // subtree, their staff schedule and the cards of the workers holding a post there into
    // `newInstitution`. Workers who already have a card there are always merged. When every
    // table was copied, the clearing the options ask for runs before the one commit.
    TCopyResult CopySubdivisionToInstitution(const TInstitutionKey& oldInstitution, const QString& subdivisionPrioritet,
                                             const TInstitutionKey& newInstitution, const TClearOptions& clear = {});

private:
    struct Run;
    TCopyResult runCopy(Run& run);
    bool copyTable(Run& run, int index, const QString& table);
    void relinkCopiedRows(Run& run);

    db::Database& m_db;
    std::function<void(int, int, int)> m_progress;
};

} // namespace vc
