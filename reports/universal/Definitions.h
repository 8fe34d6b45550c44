#pragma once
// Saved universal report definitions: a name, the three window options and one row per ticked
// criterion. A definition is always run by generating its statement again from its criteria;
// the statement text kept with it is for reading only.
#include "core/db/Forward.h"
#include "reports/universal/Selection.h"

#include <QList>
#include <QString>

namespace vc::universal {

struct Definition {
    int id = 0;
    QString name;
};

// The saved definitions whose names begin with `prefix` (any letter case), by name.
QList<Definition> ListDefinitions(db::Database& db, const QString& prefix = {});
// Saves the matrix under a name: the header (its key from the definitions' generator) and its
// criteria in one transaction. Returns the new key.
int SaveDefinition(db::Database& db, const QString& name, const Matrix& m, const QString& statement);
// A copy of a definition with its criteria under a new key and name, in one transaction.
int CopyDefinition(db::Database& db, int id, const QString& name);
void RenameDefinition(db::Database& db, int id, const QString& name);
// Whether the attachment's user may delete saved definitions: the administrator, or the delete
// right of his role on them (the role editor's "Вилучення").
bool MayDeleteDefinitions(db::Database& db);
// "Ви не маєте прав для вилучення цього запису!"
QString NoDeleteRightMessage();
// Deletes a definition with its criteria, in one transaction; without the delete right refused
// (DbError for the user) before anything is deleted.
void DeleteDefinition(db::Database& db, int id);
// Puts a definition into the matrix (reset first). False when it holds no criteria (nothing to
// run: a stored statement is never run as it stands).
bool LoadDefinition(db::Database& db, int id, Matrix& m);

} // namespace vc::universal
