#pragma once
// The work-record book of a worker (REG_KADR_TRUD). The worker operations make the entries of a
// hiring and a dismissal through IWorkBookEntries inside their own transaction (the work history
// registers its implementation at start-up; until then the built-in body makes no entry). The
// classes below hold entries in memory: new entries with their defaults, entries made from a
// post's hiring or dismissal, copies, the lookup of a post's entry, and the book text of a post.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "personnel/workhistory/Experience.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <array>
#include <memory>

namespace vc::personnel {

class TNWorkBookRecord;

class IWorkBookEntries {
public:
    virtual ~IWorkBookEntries() = default;
    // The entry of a hiring onto the post (kind "прийом"), written in `tr`, not committed.
    virtual void AccedeEntry(db::Database& database, db::Transaction& tr, const TPostKey& post) = 0;
    // The entry of a dismissal from the post (kind "звільнення"; fromWork: dismissal from work,
    // "звільнення з роботи"), written in `tr`, not committed.
    virtual void DiscardEntry(db::Database& database, db::Transaction& tr, const TPostKey& post, bool fromWork) = 0;
    // The dismissal entry of the post as the user wrote it (already checked), written in `tr` in
    // place of the one DiscardEntry makes: over the entry it edited, else over the post's entry
    // of that date and names, else as a new entry.
    virtual void EditedDiscardEntry(db::Database& database, db::Transaction& tr, const TPostKey& post,
                                    const TNWorkBookRecord& entry) = 0;
};

class TNoWorkBookEntries final : public IWorkBookEntries {
public:
    void AccedeEntry(db::Database&, db::Transaction&, const TPostKey&) override {}
    void DiscardEntry(db::Database&, db::Transaction&, const TPostKey&, bool) override {}
    void EditedDiscardEntry(db::Database&, db::Transaction&, const TPostKey&, const TNWorkBookRecord&) override {}
};

inline std::unique_ptr<IWorkBookEntries>& workBookEntriesSlot() {
    static std::unique_ptr<IWorkBookEntries> slot = std::make_unique<TNoWorkBookEntries>();
    return slot;
}
inline IWorkBookEntries& workBookEntries() { return *workBookEntriesSlot(); }
inline void setWorkBookEntries(std::unique_ptr<IWorkBookEntries> entries) {
    workBookEntriesSlot() = entries ? std::move(entries) : std::make_unique<TNoWorkBookEntries>();
}

// The entry a caller means: the hiring entry of a post ("прийом"), its dismissal entry
// ("звільнення"), or a new entry for a full dismissal from the institution ("звільнення з роботи").
enum class TWorkBookEntryKind { Accede, Discard, FullDiscard };
QString WorkBookEntryKindText(TWorkBookEntryKind kind);

// The order item behind an entry: its link (-1 parts for none) and the number and date shown.
struct TWorkBookOrder {
    int group = -1, order = -1, paragraph = -1, item = -1; // DIC_GR_NAKAZ_ID, REG_NAKAZ_ID, _TXT_ID, _TXT_P_ID
    QString number;   // the order's own number
    QDate date;
    bool manual = true; // typed by hand, not linked to the order register
    // The number as an entry shows it: the order's number, with ", п." and the paragraph and
    // item when the item is known.
    QString entryNumber() const;
    bool isLinked() const { return !manual && group > 0 && order > 0; }
};

// What the book takes of a post (REG_KADR_RABOTA): dates, names, state and its two order items
// with their kinds (group, type, kind; -1 for none).
struct TWorkBookPost {
    TPostKey key;
    bool loaded = false;
    bool dismissed = false; // STAN_ZAPISI 2
    QDate accedeDate, discardDate;
    QString subdivision, staffPost, speciality;
    TWorkBookOrder accedeOrder, discardOrder;
    std::array<int, 3> accedeKind{-1, -1, -1}, discardKind{-1, -1, -1};

    static TWorkBookPost Load(TExperienceSource src, const TPostKey& key);
    // The same of a post row in memory (upper-case column names), such as one being edited.
    static TWorkBookPost FromRow(TExperienceSource src, const TPostKey& key, const QVariantMap& row);
};

// One entry of the book.
class TNWorkBookRecord {
public:
    explicit TNWorkBookRecord(const TWorkerKey& worker) : m_worker(worker) {}

    const TWorkerKey& Worker() const { return m_worker; }
    int WBRecord = 0; // REG_KADR_TRUD_ID; 0 when no entry was found
    std::array<int, 3> Kind{-1, -1, -1}; // DIC_GR_NAKAZ_ID2, DIC_GR_PITAN_ID, DIC_TIP_DOGOV_ID
    QString Text, KZOT, PodrName, PostName, SpecName;
    int Number = 0;
    int InExperience = 1;
    QDate DateFrom, DateTo;
    QString InP2 = QStringLiteral("так");
    // The kinds of service the period counts for (short names joined by ", "; empty: none) and
    // whether it is deducted from them (SUBSTRACT "1") or added ("0"; empty: not set).
    QString Experiencies;
    QString Substract;
    TWorkBookOrder Order;
    bool Loaded = false;
    // The entry's columns as read or last stored (upper case); empty for an entry not stored. A
    // store of a read entry writes the changed columns only while they still hold these values.
    mutable QVariantMap Stored;

    // Loads the entry with the id; false when there is none.
    bool Load(TExperienceSource src, int id);
    // Loads the entry of a post: the one with the post's date (the dismissal date for Discard,
    // the hiring date otherwise) and the post's staff names. WBRecord stays as it was when none.
    bool Load(TExperienceSource src, const TWorkBookPost& post, TWorkBookEntryKind kind);
    // The defaults of a new entry and a new id (read in src.tr, which is to insert it).
    void NewRecord(TExperienceSource src);
    // The values of another entry (not its order), a new id and the next number.
    void CopyRecord(TExperienceSource src, const TNWorkBookRecord& other);
    // Date, order, kind, article, names and text from a post: its dismissal side when the post is
    // dismissed or the kind is a dismissal, its hiring side otherwise.
    void SetPost(TExperienceSource src, const TWorkBookPost& post, TWorkBookEntryKind kind);
    // Writes the entry into the current row of a data set (put into edit state when browsing).
    void SetDataSet(db::DataSet& ds) const;
    // Inserts the entry, or updates it when its id is stored, in src.tr (not committed). An entry
    // read earlier that another workstation changed or deleted meanwhile is refused (DbError for
    // the user), never written over nor made again.
    void Store(TExperienceSource src) const;
    // Deletes the stored entry in src.tr (not committed); false when there was none.
    bool Delete(TExperienceSource src) const;

private:
    TWorkerKey m_worker;
};

// The book of one worker.
class TNWorkBook {
public:
    explicit TNWorkBook(const TWorkerKey& worker) : m_worker(worker) {}
    const TWorkerKey& Worker() const { return m_worker; }

    // The header in the worker row.
    QString Series, BookNumber;
    QDate Date;
    TExperienceAmount Before; // service before the hiring (STAG_YEAR, STAG_MONTH, STAG_DAY)
    bool Load(TExperienceSource src);

    // The select of the entry list of a worker (ordered by number and date when `ordered`).
    static QString ListSql(bool ordered = true);
    // Opens the worker's entries in the data set (parameters bound); false when it cannot be
    // opened (it stays closed).
    bool LoadDataSet(db::DataSet& ds) const;

    // The order of the worker's entry with this order number and date; a manual one holding the
    // number and date when no entry carries them.
    TWorkBookOrder FindOrder(TExperienceSource src, const QString& number, const QDate& date) const;

private:
    TWorkerKey m_worker;
};

class TWorkBook {
public:
    // The book text of the post's hiring entry (adiscard false) or dismissal entry (adiscard
    // true; only of a dismissed post); empty when there is none.
    static QString GetWorkBookNote(TExperienceSource src, const TPostKey& apost, bool adiscard);
};

// The text of a work-book template for a post's names: every [REG_KADR_RABOTA.NAZVA_POS_SHTAT],
// [REG_KADR_RABOTA.NAZVA_PODR] and [REG_KADR_RABOTA.NAZVA_SPEC], also with a case mark such as
// <GU> (genitive) or <ZU> (accusative), is replaced by the name in that case.
QString RenderWorkBookTemplate(const QString& text, const QString& subdivision, const QString& post,
                               const QString& speciality);

// The implementation of the work history: the entry of the post (found again by its date and
// names, or new) is written from the post's current values.
class TWorkBookEntries final : public IWorkBookEntries {
public:
    void AccedeEntry(db::Database& database, db::Transaction& tr, const TPostKey& post) override;
    void DiscardEntry(db::Database& database, db::Transaction& tr, const TPostKey& post, bool fromWork) override;
    void EditedDiscardEntry(db::Database& database, db::Transaction& tr, const TPostKey& post,
                            const TNWorkBookRecord& entry) override;
};

} // namespace vc::personnel
