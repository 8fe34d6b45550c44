#pragma once
// The lists the order windows show: the order groups (all, or those with a kind that opens one
// of the named record editors), the orders of a group within an institution narrowed by number,
// date and signed state, the order items that concern a worker, and the merge of a worker's
// vacation items of one paragraph into one. Every value reaches the database as a bound
// parameter; the typed filter texts of the lists are matched here, never written into SQL.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace vc::orders {

// A typed filter text against a shown value, without regard to letter case: the value begins
// with the text; when the text holds "%" (any run) or "_" (one character) it is a like pattern
// that must match the whole value. Every other character stands for itself. An empty text
// matches everything.
bool FilterTextMatches(const QString& typed, const QString& value);

struct TOrderGroupRow {
    int Id = 0;
    QString Name;
    QString Abbreviation;
};
// The order groups by id; with `forms` only the groups that have a kind whose FORMS holds one of
// the names (compared without regard to case, as a part of the list).
QList<TOrderGroupRow> LoadOrderGroups(db::Database& db, const QStringList& forms = {});

struct TOrderListFilter {
    int NumberFrom = 0;
    int NumberTo = 99999999;
    QDate DateFrom, DateTo;
    int Signed = 0; // 0 all, 1 signed, 2 unsigned
};

struct TOrderRow {
    int Group = 0, Order = 0;
    QString Number; // with the group's abbreviation
    QDate Date;
    bool Signed = false;
    QString Note;
};
// The orders of the group within the institution, by id.
QList<TOrderRow> LoadOrders(db::Database& db, const TInstitutionKey& institution, int group, const TOrderListFilter& filter = {});

// One item of any order of an institution, as "По всіх наказах" searches them.
struct TInstitutionItemRow {
    int Group = 0, Order = 0;
    QString ParagraphName; // dic_gr_pitan.nazva_2
    QString Text;          // txt_punkt
};
// Every item row (merged ones left out) of every order of the institution.
QList<TInstitutionItemRow> LoadInstitutionItems(db::Database& db, const TInstitutionKey& institution);

struct TWorkerOrderRow {
    TOrderItemKey Key;
    int Number = 0; // the order's own number (not its key)
    QString Abbreviation;
    QDate Date;
    bool Signed = false;
    QString Text;
};
// The order items the worker's personnel records are linked to (either link set), by order
// date, order, paragraph and item; an empty list for a worker without any.
QList<TWorkerOrderRow> LoadWorkerOrders(db::Database& db, const TWorkerKey& worker);

// Merges the vacation items of the worker of the item `key` within its paragraph: the first
// of them takes the text of all (generated in merged form), the others are marked as merged into
// it. One transaction. False when there is nothing to merge (the item has no vacation, the
// worker has one item in the paragraph) or a statement failed.
bool MergeWorkerItems(db::Database& db, const TOrderItemKey& key);

} // namespace vc::orders
