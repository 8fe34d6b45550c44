#pragma once
// The order-text engine: the text of an order item (and the work-book entry it leaves) is made
// from its kind's template, ordinary Ukrainian text with placeholders such as
// [REG_KADR_PD.PRIZVISCHE<ZLU>] that name a table and a column (optionally through one or two
// link tables: [REG_KADR_OPL.DIC_OPL.NAZVA<ZU>]) and the case (N G D Z A L V), the kind of word
// (L surname, N first name or patronymic, U other words, M dates) and capitals (U).
// Placeholders stand in sections: [NAKAZ]...[NAKAZEnd] reads the records linked to the item,
// [NAKAZ0] those the item ended, [COMMON] the worker's current data; [IF](cond)text blocks
// choose texts. One statement per section reads the records of each worker; names and titles
// are declined through the overrides of DICTIONARYALTER or the declension service.
//
// Only tables and columns the database has may be named; names reach the statements quoted as
// identifiers and every value is bound. A template naming something unknown is refused with a
// message that gives the placeholder and its position.
//
// One engine is one run of texts (the items of an order one after another): its statements are
// prepared once and kept, and what it read stays as read for its later texts: the catalogue,
// the workers linked to the items of an order (all its items in one read per link set) and the
// forms of DICTIONARYALTER. Make a new engine after changing the records or the overrides.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace vc::orders {

class TOrderItem;

class TOrderText {
public:
    explicit TOrderText(db::Database& db);
    ~TOrderText();
    TOrderText(const TOrderText&) = delete;
    TOrderText& operator=(const TOrderText&) = delete;

    bool MergeItems() const { return m_mergeItems; }
    void SetMergeItems(bool v) { m_mergeItems = v; }

    // The item's text for all its workers: the heading, then per worker its number (when there
    // are several) and the rendered sections. Empty, with LastError set, for a bad template.
    QString GetText(TOrderItem& item);
    // The item's text for one worker: its sections joined by spaces, no heading or number.
    QString GetText(TOrderItem& item, int worker);
    // The work-book entry (VIDOM_ROB) of the item for one worker: the template as one section
    // NAKAZ<postfix> ("" for the accepting order, "0" for the ending one); with `post` the
    // records of that post instead of the order links.
    QString GetTrudText(TOrderItem& item, int worker, const QString& postfix, const TPostKey* post = nullptr);
    // Renders `text` with given names instead of columns: NAZVA_POS_SHTAT gets `post`,
    // NAZVA_PODR `subdivision`, every other placeholder nothing. Only the worker's sex is read.
    QString GetTrudText(const QString& text, const TWorkerKey& worker, const QString& subdivision, const QString& post);
    // Renders `text` whose placeholders name only a column ([FIO<GL>]) with the first row of
    // `select` (a statement of the program with its bound `params`).
    QString GetText(const QString& text, const QString& select, const QVariantMap& params, const TWorkerKey& worker);

    // Part `part` (from 1) of an acting-duties template: the text up to the end of the part's
    // top-level bracket group, without the group's first "[".
    static QString GetChargeTemplate(const QString& text, int part);
    // The built-in acting-duties texts: 0 during a vacation, 1 during an absence, 2 the pay
    // clause (the first two in parts form).
    static QString DefaultChargeTemplate(int which);
    // Splits one placeholder (with or without brackets) into table, column and modifier letters.
    static void ParseAlterField(const QString& placeholder, QString& table, QString& field, QString& modifiers);

    // Checks every placeholder of `text` against the database; empty when all are known,
    // otherwise the message telling the first bad one and its position.
    QString Check(const QString& text);
    // The message of the last refusal or failure; empty after a success.
    QString LastError() const { return m_lastError; }

    // The number of statements the engine has run, from its start (for the benchmarks).
    int StatementCount() const { return m_statements; }

    struct Impl;
    struct Run;

private:
    Run& run();
    // Makes a text by `make` on the engine's state: a refusal or a failure leaves its message in
    // LastError (a database failure's as "Текст наказу не сформовано: …" when `toldAsOrder`) and
    // makes an empty text.
    QString guarded(const std::function<QString(Impl&)>& make, bool toldAsOrder);
    // guarded() for a text the caller gives: none for an empty one, a failure's message as is.
    QString typedText(const QString& text, const std::function<QString(Impl&)>& make);

    db::Database* m_db;
    bool m_mergeItems = false;
    QString m_lastError;
    int m_statements = 0;
    QHash<QString, QSet<QString>> m_catalogue; // table -> columns, read once
    std::unique_ptr<Run> m_run;                // the kept statements and reads of the run
};

} // namespace vc::orders
