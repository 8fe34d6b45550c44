#pragma once
// An item of a personnel order. The records made or changed by an order keep its link in four
// columns (DIC_GR_NAKAZ_ID, REG_NAKAZ_ID, REG_NAKAZ_TXT_ID, REG_NAKAZ_TXT_P_ID: order group,
// order, paragraph and item, optionally with a suffix such as "0" for a second link of the row)
// and copies of the order's number and date. The item is read from the order tables within the
// worker's institution; a link to another institution's item, or to an item that is gone, loads
// nothing.
//
// An item belongs to a paragraph of its order (one paragraph per order type) and has a kind
// (TDicOrderItem) whose template gives its text. A new item is appended to the paragraph of its
// type (made when the order has none); deleting one moves the later items and paragraphs, with
// the links of their records, up without gaps. Each save and each deletion is one transaction.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "orders/DicOrderItem.h"
#include "orders/Order.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <QHash>
#include <QPair>

#include <functional>

namespace vc::orders {

// The four link column names, each followed by `suffix`.
QStringList OrderLinkColumns(const QString& suffix = {});

class TOrderItem {
public:
    TOrderItem() = default;
    // A new item of `order` (not yet stored): numbers -1, the manual state.
    explicit TOrderItem(const TOrder& order);

    // Reads the item (and its order and kind) of `institution`; false, and nothing loaded, when
    // there is none.
    bool Load(db::Database& db, const TInstitutionKey& institution, int group, int order, int paragraph, int item);
    // The item `paragraph`.`item` of the item's own order.
    bool Load(int paragraph, int item);
    // Reloads the item's own key.
    bool Load();
    // Loads the item linked from the current row of `ds` by its link columns (each followed by
    // `suffix`); a row without a link loads nothing.
    bool LoadFromRow(const db::DataSet& ds, const TInstitutionKey& institution, const QString& suffix = {});
    // Every item of an order (merged ones too), by paragraph and item, each as Load reads it, with
    // one statement in one transaction: for a run over an order's items.
    static QList<TOrderItem> LoadOrderItems(db::Database& db, const TOrderKey& order);

    bool Loaded() const { return m_loaded; }
    TInstitutionKey Institution() const { return m_order.Institution(); }
    int Group() const { return m_order.Registry(); }
    int Order() const { return m_order.Order(); }
    int Paragraph() const { return m_paragraph; }
    int Item() const { return m_item; }
    void SetParagraph(int v) { m_paragraph = v; }
    void SetItem(int v) { m_item = v; }
    TOrderItemKey Key() const { return {m_order.Key(), m_paragraph, m_item}; }
    // The item's order and kind.
    TOrder& OrderObject() { return m_order; }
    const TOrder& OrderObject() const { return m_order; }
    TDicOrderItem& DicOrderItem() { return m_kind; }
    const TDicOrderItem& DicOrderItem() const { return m_kind; }
    // The order's number ("12-к") and date.
    QString Number() const { return m_order.Number(); }
    QDate OrderDate() const { return m_order.OrderDate(); }
    // The item's text: the stored one, or (when empty) the text its kind's template gives,
    // followed by the ending. Empty for an item not loaded.
    QString Text();
    // The item text followed by an ending: an ending that begins with its separating sign
    // (".", ",", ":", ";", "-") follows directly, any other after one space.
    static QString JoinEnding(const QString& text, const QString& ending);
    // The stored text alone.
    QString StoredText() const { return m_text; }
    // The item's number: the order's number, ", п." and the paragraph, "." and the item; the
    // paragraph and item parts are left out when they are negative ("12-к, п.1.2").
    QString OrderNumber() const;
    // Takes the part before ", п." as the order's number.
    void SetOrderNumber(const QString& text);

    QString EndingText() const { return m_endingText; }
    void SetEndingText(const QString& v) { m_endingText = v; }
    QString ReasonText() const { return m_reasonText; }
    void SetReasonTextValue(const QString& v) { m_reasonText = v; }
    bool ReasonStd() const { return m_reasonStd; }
    void SetReasonStd(bool v) { m_reasonStd = v; }
    QDate NoticeDate() const { return m_noticeDate; }
    void SetNoticeDate(const QDate& d) { m_noticeDate = d; }
    bool MergeItems() const { return m_merged; }
    void SetMergeItems(bool v) { m_merged = v; }

    // Inserts the item (appended to the paragraph of its kind's type, the paragraph made when
    // the order has none) or updates it: the texts and dates that differ from the item as last
    // read, only while the stored item still holds what was read (another workstation's change of
    // another text stays; an item changed, moved or deleted meanwhile is refused with LastError). A new item's number is the paragraph's next one; when
    // another workstation takes that number meanwhile the save takes the next. One transaction:
    // false, with nothing stored, when a statement fails. A signed order takes no new item.
    bool Save();
    // Regenerates the text from the template and stores it.
    bool SaveText();
    // Stores `text` as the item's text.
    bool SaveText(const QString& text);
    // Adds the worker's text (the template rendered for that worker) to the stored text.
    bool SaveWithText(int worker);
    // Adds a worker to a basis of personal applications ("Особиста заява ... від <date> р.").
    void SetReasonText(const QString& fio);
    // Deletes the item: see TOrder::Delete for `full` and `savelink`; the later items and
    // paragraphs move up. One transaction; false (nothing changed) on a signed order or a
    // failing statement.
    bool Delete(bool full, bool savelink);
    // Unlinks every record linked to `key` (both link sets), in one transaction.
    static bool DeleteOrderLinks(db::Database& db, const TOrderItemKey& key);

    // The workers of the records linked to the item (second link sets first), then those added
    // by SaveWithText; distinct.
    QList<int> Workers() const;
    // Their names (fio), in the same order.
    QStringList WorkersFio() const;
    // The workers of every item of an order, read with one statement per link set (for a run
    // over the order's items): (paragraph, item) -> the ids as Workers() gives them, without
    // the added ones. `statement` gives the query to run a text on (kept prepared by the caller).
    using TOrderWorkers = QHash<QPair<int, int>, QList<int>>;
    static TOrderWorkers OrderWorkers(const TOrderKey& order, const std::function<db::Query&(const QString&)>& statement);
    static TOrderWorkers OrderWorkers(db::Database& db, const TOrderKey& order);
    // This item's workers out of its order's (OrderWorkers), then those added by SaveWithText.
    QList<int> Workers(const TOrderWorkers& orderWorkers) const;
    // The names (fio) of workers of an institution by id, through one prepared statement.
    static QHash<int, QString> WorkerNames(db::Database& db, const TInstitutionKey& institution, const QList<int>& workers);
    // The generated text with the merge flag `merged`, ignoring the stored one.
    QString GetDefaultText(bool merged);
    // The work-book entry of the loaded item for the worker: by the records the item began
    // (`accede`) or ended; empty for an item not loaded.
    QString GetTrudText(int worker, bool accede);
    // The work-book entry of a kind for the worker's current posts (the kind read as a register
    // kind); empty when the kind does not exist. Hiring (1, 1, 1) and dismissal (1, 3, 3).
    static QString ManualTrudText(db::Database& db, const TInstitutionKey& institution, int registry, int type, int kind,
                                  int worker);
    static QString DefaultAccedeWorkText(db::Database& db, const TWorkerKey& worker) {
        return ManualTrudText(db, worker.Institution, 1, 1, 1, worker.Worker);
    }
    static QString DefaultDicardWorkText(db::Database& db, const TWorkerKey& worker) {
        return ManualTrudText(db, worker.Institution, 1, 3, 3, worker.Worker);
    }

    // Writes the link into the current row of `ds` (put into edit state unless it is being
    // edited or inserted): the order date and the item's number into the date and number
    // columns, the group (when the row has that column), order, paragraph and item into the
    // link columns, every name followed by `suffix`; negative ids are written as empty.
    void SetDataset(db::DataSet& ds, const QString& suffix = {}, const QString& numberField = QStringLiteral("NAKAZ_NOM"),
                    const QString& dateField = QStringLiteral("NAKAZ_DATA")) const;

    // The item is hand-typed (no register row backs it): neither created nor loaded.
    bool IsManual() const { return !Created && !m_stateLoaded; }
    // Sets a hand-typed order's date and number.
    void Manual(const QDate& date, const QString& number);
    // Prepares the next item of the same paragraph (kind and order stay).
    void Reset();
    void Clear();
    // Copies kind, order, numbers and texts (the stored text emptied so that it is generated
    // afresh), the state and ManualCreated.
    void SetValues(const TOrderItem& other);

    // The database's message of the last failed operation.
    QString LastError() const { return m_lastError; }

    // The item was made through a record editor's order button.
    bool ManualCreated = false;
    // The item chosen there already existed in the order register.
    bool Existing = false;
    // The item is being made by the order machinery (its editors' order buttons are disabled).
    bool Created = false;

private:
    void clear();
    // Takes the item from the current row of the item read (its order and kind with it); false
    // when its order is gone.
    bool takeItemRow(const db::Query& q, const TInstitutionKey& institution, int group, int order);
    db::Database* database() const { return m_order.Database(); }

    TOrder m_order;
    TDicOrderItem m_kind;
    bool m_loaded = false;
    bool m_stateLoaded = false;
    int m_paragraph = -1, m_item = -1;
    QString m_text, m_endingText, m_reasonText;
    QDate m_noticeDate;
    bool m_reasonStd = false;
    bool m_merged = false;
    QList<int> m_addedWorkers;
    QString m_lastError;
    // TXT_PUNKT, TXT_PIDSTAVA, TXT_END, ZAYAVA_DATE, DIC_PIDSTAVA_ID as last read or stored: a save
    // writes what differs from them, only while the item still holds them.
    QVariantMap m_read;
};

} // namespace vc::orders
