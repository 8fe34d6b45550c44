#pragma once
// Clearing the old institution after a subdivision has been copied into another one: the
// moved staff-schedule rows and subdivisions, and the moved worker cards (a card whose worker
// still holds a post in the old institution stays and is re-stated as a part-time worker, in
// the old or in the new institution). Every removal and status change is written to the
// correction protocol, a sheet described here and shown by the caller.
//
// The clearing runs inside the copy's transaction, so the copy and the clearing are committed
// together or not at all. Each step works like a batch of cached changes: the step's rows are
// read and written to the protocol first, then its changes are applied under a savepoint; when
// the database refuses any of them, the step is rolled back as a whole, its section leaves the
// protocol, and the following steps still run.

#include "core/db/Forward.h"
#include "core/hooks/SpreadsheetOutput.h"
#include "core/keys/Keys.h"
#include "institutions/copy/OldNewKeys.h"

#include <QVariantMap>

namespace vc {

// What the clearing removes: the staff schedule and subdivisions of the moved subtree
// (CBDelShtat), the moved cards (CBDelPD).
struct TClearOptions {
    bool delShtat = false;
    bool delPD = false;
    bool any() const { return delShtat || delPD; }
};

// What becomes of a moved worker's old card: 0 it is deleted (no post left in the old
// institution), 1 it becomes a part-time worker's card there (posts left, none of them the
// main one), 2 it stays as it is and the new card becomes the part-time one (the main post
// stays in the old institution).
int GetOldCardFate(db::Database& db, db::Transaction& tr, const TInstitutionKey& oldInstitution, int oldWorkerId);

// The action texts of the card section.
QString CardActionText(int fate, bool failed, bool newInstitution = false);

class TOldInstitutionClearing {
public:
    TOldInstitutionClearing(db::Database& db, db::Transaction& tr, const TInstitutionKey& oldInstitution,
                            const TInstitutionKey& newInstitution, const QString& subdivisionPrioritet);

    // The steps the options ask for, in their order: staff rows (when any were copied), then
    // subdivisions; then the cards (when any were copied), then the status of new cards.
    void Run(const TClearOptions& options, const TOldNewKeyValueList& shtat, const TOldNewKeyValueList& personnel);

    void DeleteOldStaff();
    void DeleteOldSubdivisions();
    void DeleteOldCards(const TOldNewKeyValueList& personnel);
    void SetNewCardsStatus(const QList<int>& newWorkerIds);

    // The correction protocol "Протокол корегування" and its next free row (1: nothing written).
    const TPlainSheet& Protocol() const { return m_sheet; }
    int ProtocolRow() const { return m_row; }
    bool HasLines() const { return m_row > 1; }

private:
    struct Change {
        QString sql;
        QVariantMap params;
    };
    void title(int row, const QString& text, const QStringList& header, bool mergeHeaderTail, bool mergeHeaderHead);
    // Logs the step's start and puts the section's title and header at the current row; the
    // lines follow them. The section's first row.
    int beginSection(const QString& step, const QString& caption, const QStringList& header, bool mergeHeaderTail,
                     bool mergeHeaderHead);
    // A section that got no line loses its title and header.
    void dropEmptySection(int s);
    // Applies the step's changes under a savepoint: borders over rows s..m_row-1 on success,
    // the section cleared and m_row back to s on a database error. True when applied.
    bool apply(const QString& step, int s, const QList<Change>& changes);
    QVariantMap oldKeyParams() const;

    db::Database& m_db;
    db::Transaction& m_tr;
    TInstitutionKey m_old, m_new;
    QString m_prioritet;
    TPlainSheet m_sheet;
    int m_row = 1;
    bool m_cardSection = false; // the card section's title and header stand on the sheet
};

} // namespace vc
