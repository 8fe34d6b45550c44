#pragma once
// The rows of the order-kind dictionary as its windows read and store them: the list of kinds
// (with the types that have none), one kind's row, the look-up lists of the kind editor, and the
// storing of a kind (a new one drawing its code within its group and type in the storing
// transaction). Every value is a bound parameter.

#include "core/db/Forward.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace vc::orders {

// One row of dic_tip_dogov.
struct TDicOrderKindRow {
    int registry = -1, paragraph = -1, item = -1;
    QString name, text, kzot, trudText, action, forms, parameters, sample;
    int reason = 0, endText = 0; // 0: none
    QVariant ratio;              // 2 often, 1 medium, 0 rarely, null unset
};

// One line of the kinds list; a type without kinds has item 0 and an empty kind name.
struct TDicOrderKindLine {
    int registry = 0, paragraph = 0, item = 0;
    QString groupName, typeName, subTypeName, kindName, kzot, sample, forms;
    QVariant ratio;
};

using TCodeNames = QList<QPair<int, QString>>;

namespace kinds {
// The kinds of one group (all when group <= 0), ordered by group, type and kind; withTypes adds
// a line for every type that has no kind of its own.
QList<TDicOrderKindLine> List(db::Database& db, int group, bool withTypes);
// False when there is no such kind.
bool Read(db::Database& db, int registry, int paragraph, int item, TDicOrderKindRow& row);
// Stores the kind in one transaction. A new kind (asNew, or item <= 0) gets a new dictionary
// code within its group and type; its key is then written into `row`. False (nothing stored)
// when no code can be drawn; a database error is raised. A stored kind given with `asRead` (the
// kind as read before the edit) is written only in the fields changed since, and only while
// the row still holds what was read: DbError::forUser when another workstation changed or
// deleted it meanwhile.
bool Store(db::Database& db, TDicOrderKindRow& row, bool asNew, const TDicOrderKindRow* asRead = nullptr);
// The order groups, the types of one group (list name nazva_2), the basis and ending texts.
TCodeNames Groups(db::Database& db);
TCodeNames Types(db::Database& db, int group);
TCodeNames BasisTexts(db::Database& db);
TCodeNames EndingTexts(db::Database& db);
// The types of a group that may be the parent of `type`: top-level ones other than itself
// (id, list name nazva_2, text in orders nazva).
struct TTypeChoice {
    int id;
    QString name, text;
};
QList<TTypeChoice> ParentTypes(db::Database& db, int group, int type);
// "Використання" of a ratio: 0 empty, 1 "часто" (2), 2 "середньо" (1), 3 "рідко" (0).
int UsageIndex(const QVariant& ratio);
QVariant RatioOfUsage(int index);
} // namespace kinds

} // namespace vc::orders
