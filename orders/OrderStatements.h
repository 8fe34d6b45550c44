#pragma once
// The statements that keep the personnel links of orders right, run inside the caller's
// transaction (through `q`): the callers commit or roll back the whole. Every value is bound.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QString>

namespace vc::orders::statements {

// The number text of an item as personnel records keep it: "15-к, п.2.3".
QString ItemNumberText(const QString& orderNumber, int paragraph, int item);

// Rewrites every link to the order (both link sets): id `previousId` becomes `newId`, the number
// copies become the item numbers of `number`, the date copies `date`.
void RewriteOrderLinks(db::Query& q, const TOrderKey& order, int previousId, int newId, const QString& number,
                       const QDate& date);

// The records linked to the item: with `full` those of the first link set are deleted, the
// others unlinked; without it all are unlinked, with `savelink` keeping the item's number
// ("15-к, пар.2, п.3") and the order date as text.
void UnlinkItem(db::Query& q, const TOrderItemKey& item, bool full, bool savelink, const QString& orderNumber,
                const QDate& date);

// Deletes the item's row and moves the later items of its paragraph (and their links) up by
// one; a paragraph left empty is deleted and the later paragraphs (with their items and links)
// move up. `orderNumber` renews the number copies of the moved links.
void DeleteItemRow(db::Query& q, const TOrderItemKey& item, const QString& orderNumber);

} // namespace vc::orders::statements
