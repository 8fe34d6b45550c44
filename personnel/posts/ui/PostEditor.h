#pragma once
// "Посадa": the editor of one post of a worker, for hiring, dismissal from the post, correction,
// and the detail editing of a post inside the transfer dialog. Its fields stand in four groups
// (conditions of employment, hiring, dismissal, the post) switched on and off by the action and
// the post's state. "Зберегти" checks the row and stores it in one transaction (PostStore); a
// refused check puts the focus on the field it names and keeps the editor open.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "orders/LinkedOrderItem.h"
#include "personnel/posts/PostStore.h"
#include "personnel/workhistory/WorkBookEntries.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <QDate>
#include <QMap>
#include <QVariantMap>
#include <initializer_list>
#include <optional>

namespace vc::personnel {

enum class TPostEditMode { emFromTab, emFromGrid, emFromButton };

class TFormPost : public TFParentEd {
    Q_OBJECT
public:
    TFormPost(db::Database& database, const QVariantMap& row, TFPostAction action, bool inserting, QWidget* parent = nullptr);

    TPostEditMode EditMode = TPostEditMode::emFromTab;
    TFPostAction PostAction() const { return m_action; }

    // The row with the values of the controls.
    QVariantMap Row() const;
    // The outcome of the last "Зберегти".
    const TPostStoreResult& Result() const { return m_result; }
    // The control the check's result code points at (nullptr: none).
    QWidget* FieldOfCode(int code) const;
    // Whether a group (1 conditions, 2 hiring, 3 dismissal, 4 post) is switched on.
    bool GroupEnabled(int group) const;

    // The handlers of the type, term and main-worker fields (run on change, and on showing).
    void TypeChanged();
    void TermChanged();
    void MainWorkerChanged();
    // "Вибрати" of the post group: the staff row picker, then the free-rate question.
    void PickStaff();
    // The button beside "Графік роботи" (Ctrl+F1 in the field): the list of work-time types shown
    // for picking; the picked type chosen in the field.
    void PickWorkType();
    QToolButton* WorkTypeButton() const { return m_workTypeButton; }

    bool Save() override;
    // Closing without storing deletes the order items made by the order buttons meanwhile.
    void reject() override;

    // The order button of the hiring (suffix "") or dismissal (suffix "0") group: "Перегляд"
    // shows the post's order item; "Створити" chooses or makes one in the order register and
    // links the post to it (stored with the post, whose saving then renews the item's text).
    void OrderButton(const QString& suffix);
    // The order item of the hiring or dismissal group (not loaded: the order is typed by hand).
    const orders::TOrderItem& OrderItem(const QString& suffix) const { return suffix.isEmpty() ? m_accedeOrder : m_discardOrder; }

    // The checks of a date field when it is left: false (after the message, the focus back in the
    // field) when the date cannot stand.
    bool CheckLeftDate(TDateEdit* edit);

    // The fixed values of the order kind of the current action ("FIELD=value;..."): each field
    // the row has takes its value and is switched off, unless the value ends in "+" (the field
    // stays editable). Applied on opening.
    QString FieldParameters;
    void ApplyFieldParameters(const QString& parameters);

    // "Вид наказу" of the hiring (suffix "") or dismissal ("0") group: the kind picked in the
    // order kinds (hiring: the kinds of posts and transfers; dismissal: of dismissals) goes into
    // the row's kind columns and the order item.
    void PickOrderKind(const QString& suffix);
    // The distribution of an intern: "Вибрати" picks the staff row of any institution the intern
    // is sent to (after a question when it is not a doctors' row), "Скинути" clears it.
    void PickInternPost();
    void ResetInternPost();
    // "Перегляд" of "Атестація по посаді": the order of the attestation the post refers to.
    void ShowAttestationOrder();
    // "Прикріплені файли": the files attached to this post.
    void ShowFiles();
    // "Запис в труд.к." of the hiring (discard false) or dismissal group: the book's entry of the
    // post's hiring or dismissal ("прийом", "звільнення") is edited in the entry editor, or a new
    // one made from the post as the editor holds it; the entry is stored by that editor and its
    // text shown in the line. Cancelling the post afterwards asks whether to delete the entries
    // written so.
    void WorkBookButton(bool discard);
    // The entries written by "Запис в труд.к." (none: nothing written from this editor).
    const std::optional<TNWorkBookRecord>& WrittenBookEntry(bool discard) const { return discard ? m_discardEntry : m_accedeEntry; }

private:
    void build();
    void load();
    void setGroup(int group, bool on);
    void fillNames();
    void setRate(double rate);
    double rate() const;
    void showOrderButtons();
    void showOrderKinds();
    void showAttestation();
    void showInternPanel();
    void fillInternNames();
    void relockFields();

    db::Database& m_db;
    QVariantMap m_row;
    // The post as stored when the editor opened (empty for a new post): a store writes only while
    // the columns it changes still hold these values.
    QVariantMap m_stored;
    TFPostAction m_action;
    bool m_inserting;
    bool m_shown = false;
    TPostStoreResult m_result;
    TStaffKey m_prevStaff;
    double m_prevRate = 0;
    int m_workerStatus = -1;
    QDate m_birth;
    QDate m_t2;
    bool m_checkingDate = false;
    QMap<int, QList<QWidget*>> m_groups;

    QComboBox* m_type;
    QComboBox* m_term;
    QComboBox* m_zaOsn;
    QComboBox* m_mainWorker;
    QLabel* m_mainWorkerLabel;
    QComboBox* m_noviy;
    QLineEdit* m_noviyText;
    QComboBox* m_rate;
    QComboBox* m_probation;
    QComboBox* m_partTime;
    QComboBox* m_inP2;
    QComboBox* m_state;
    QComboBox* m_workType;
    QToolButton* m_workTypeButton = nullptr;
    QLineEdit* m_tabNum;
    TDateEdit* m_accede;
    QLineEdit* m_orderNo;
    TDateEdit* m_orderDate;
    TDateEdit* m_tempDate;
    QLineEdit* m_accedeBook;
    QLineEdit* m_discardBook;
    QPushButton* m_accedeBookButton = nullptr;
    QPushButton* m_discardBookButton = nullptr;
    std::optional<TNWorkBookRecord> m_accedeEntry, m_discardEntry;
    QLabel* m_tempDateLabel;
    TDateEdit* m_discard;
    QLineEdit* m_orderNo0;
    TDateEdit* m_orderDate0;
    QLineEdit* m_subdivision;
    QLineEdit* m_postName;
    QLineEdit* m_staffPostName;
    QLineEdit* m_speciality;
    QLineEdit* m_staffType;
    QLineEdit* m_medType;
    QLineEdit* m_executive;
    QPushButton* m_staffButton;
    QComboBox* m_conditions;
    QCheckBox* m_intern;
    QPushButton* m_ok;
    QPushButton* m_orderButton = nullptr;
    QPushButton* m_orderButton0 = nullptr;
    QLineEdit* m_orderKind = nullptr;
    QLineEdit* m_orderKind0 = nullptr;
    QToolButton* m_orderKindButton = nullptr;
    QToolButton* m_orderKindButton0 = nullptr;
    QWidget* m_attestationPanel = nullptr;
    QLineEdit* m_attCategory = nullptr;
    QLineEdit* m_attOrderNo = nullptr;
    QLineEdit* m_attOrderDate = nullptr;
    QLineEdit* m_attTerm = nullptr;
    QPushButton* m_attOrderButton = nullptr;
    QVariantList m_attOrder; // the attestation's order link (group, order, paragraph, item)
    QWidget* m_internPanel = nullptr;
    QLineEdit* m_internSubdivision = nullptr;
    QLineEdit* m_internPost = nullptr;
    QPushButton* m_internPick = nullptr;
    QPushButton* m_internReset = nullptr;
    QPushButton* m_filesButton = nullptr;
    int m_workerMedType = 0;
    QList<QWidget*> m_locked; // controls the order kind's fixed values hold
    orders::TOrderItem m_accedeOrder;
    orders::TOrderItem m_discardOrder;
    bool m_kept = false; // the post was stored: the items made stay
};

// Shows the editor for the row and stores it; true when stored (for paAccedeEdit and
// paDiscardEdit: when the row passed the check; `row` then carries the checked values). After a
// dismissal that closed pay records, tells so once the transaction is committed.
bool EditPostRow(db::Database& database, QVariantMap& row, TFPostAction action, bool inserting, QWidget* parent = nullptr,
                 TPostEditMode mode = TPostEditMode::emFromTab);

// The post commands of the posts windows and the register; each checks the rights itself and
// answers true when data changed.
// A new post of the worker in the editor ("Прийняти", "Новий"): asks first for a dismissed worker.
// With an order item of the register (an item's record editor) the new post is linked to it.
bool NewPostCommand(db::Database& database, const TWorkerKey& worker, TFPostAction action, QWidget* parent = nullptr,
                    const orders::TOrderItem* item = nullptr);
// The post in the editor for correction (a left post in the dismissal mode).
bool EditPostCommand(db::Database& database, const TPostKey& post, QWidget* parent = nullptr);
// The dismissal from the post, the working date proposed.
bool DismissPostCommand(db::Database& database, const TPostKey& post, QWidget* parent = nullptr,
                        const orders::TOrderItem* item = nullptr);
// The removal of the post after the question naming the work-book entry and the pay records.
bool DeletePostCommand(db::Database& database, const TPostKey& post, QWidget* parent = nullptr);

// Each of the post's name boxes shows the row's text (trimmed) of the column it is named after
// ("NAZVA_PODR", "NAZVA_POS", …).
void ShowPostNames(std::initializer_list<QLineEdit*> boxes, const QVariantMap& row);

} // namespace vc::personnel
