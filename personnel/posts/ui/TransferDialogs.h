#pragma once
// "Переведення працівника": a worker leaves one post and takes a new one from the day after;
// "Ротація посад": two workers on posts of equal rates take each other's posts. Both carry the
// change out in one transaction (WorkerOperations); a refused check keeps the dialog open.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "orders/LinkedOrderItem.h"
#include "personnel/posts/WorkerOperations.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <QList>
#include <QVariantMap>

namespace vc::personnel {

class TTransferPostForm : public TFParentEd {
    Q_OBJECT
public:
    TTransferPostForm(db::Database& database, const TPostKey& post, QWidget* parent = nullptr);

    // The new post after a successful save.
    TPostKey NewPost() const { return m_made; }
    // The rates offered for the new post (stored values).
    QStringList OfferedRates() const;
    void TypeChanged();
    void TermChanged();
    void MainWorkerChanged();
    void PickStaff();
    // "Перегляд" shows the transfer's order item; "Створити" takes one from the order register
    // (the kinds of "Переведення"): it becomes the new post's hiring order and the old post's
    // dismissal order.
    void OrderButton();
    // The transfer made by an order item of the register (its record editor): the item's number
    // and date are shown and both posts are linked to it; the item stays its maker's.
    void SetOrderItem(const orders::TOrderItem& item);
    bool Save() override;
    void reject() override;

private:
    QVariantMap newRow() const;
    void showNewRow();
    void showOrderButton();

    db::Database& m_db;
    TPostKey m_post;
    QVariantMap m_old;
    QVariantMap m_new;
    TWorker m_worker;
    TPostKey m_made;
    bool m_shown = false;

    TDateEdit* m_discard;
    QComboBox* m_type;
    QComboBox* m_term;
    QComboBox* m_zaOsn;
    TDateEdit* m_tempDate;
    QComboBox* m_rate;
    QComboBox* m_noviy;
    QLineEdit* m_noviyText;
    QLineEdit* m_subdivision;
    QLineEdit* m_postName;
    QLineEdit* m_staffPostName;
    QLineEdit* m_speciality;
    QLineEdit* m_staffType;
    QLineEdit* m_medType;
    QComboBox* m_mainWorker;
    TDateEdit* m_accede;
    QLineEdit* m_orderNo;
    TDateEdit* m_orderDate;
    QPushButton* m_orderButton;
    orders::TOrderItem m_order; // the transfer's order item: the old post's dismissal order as it stands
    bool m_kept = false;        // the transfer was stored: an item made here stays
    bool m_itemGiven = false;   // the item came from the order register's new item
};

class TExchangePostForm : public TFParentEd {
    Q_OBJECT
public:
    TExchangePostForm(db::Database& database, const TPostKey& post, QWidget* parent = nullptr);

    // The second worker's candidates (worker id, post id) in the order of the "Працівник" list.
    QList<TPostKey> Candidates() const { return m_candidates; }
    // Fills the "Працівник" list with the workers on that staff row holding the first post's rate;
    // false (after the message) when there is none.
    bool TakeStaffRow(const TStaffKey& staff);
    // The same with the posts of one worker.
    bool TakeWorker(const TWorkerKey& worker);
    bool Save() override;

private:
    void fillRight();
    bool fillCandidates(const QString& condition, const QVariantMap& params, const QString& emptyMessage);

    db::Database& m_db;
    TPostKey m_first;
    QVariantMap m_firstRow;
    QList<TPostKey> m_candidates;
    QVariantMap m_secondRow; // the chosen second post as this window read it
    TDateEdit* m_discard;
    QComboBox* m_secondWorker;
    QLineEdit* m_secondSubdivision;
    QLineEdit* m_secondPost;
    QLineEdit* m_secondRate;
    TDateEdit* m_accede;
    QLineEdit* m_orderNo;
    TDateEdit* m_orderDate;
};

// The commands of the posts windows: the dialog shown and the change made; true when data
// changed (`made`: the new post of a transfer).
bool TransferPostCommand(db::Database& database, const TPostKey& post, QWidget* parent = nullptr, TPostKey* made = nullptr,
                         const orders::TOrderItem* item = nullptr);
bool ExchangePostCommand(db::Database& database, const TPostKey& post, QWidget* parent = nullptr);

} // namespace vc::personnel
