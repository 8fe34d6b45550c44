#pragma once
// The editors of the work-record book: the entry editor (TFormReg_Kadr_TrudEd) and its reduced
// service-period form (TFormReg_Kadr_TrudExEd), the picker of the worker's post records
// (TFormTrud_Rabota) and the check list of kinds of service (TFormSelectExperienceType).
//
// An editor edits a TNWorkBookRecord in memory; "Зберегти" runs SaveWorkBookEntry, which checks,
// asks and stores the entry with the stored service records in one transaction (or, for an entry
// an operation is to write, only checks and asks).

#include "orders/LinkedOrderItem.h"
#include "personnel/workhistory/WorkBookEntrySave.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <optional>

namespace vc {
namespace db {
class DataSet;
}
} // namespace vc

namespace vc::personnel {

// The choices of the last entry saved in the card, the defaults of its next new entry.
struct TWorkBookCardMemory {
    int InTrud = -1;   // 1 shown in the book, 0 not, -1 nothing remembered
    int InP2 = -1;     // 1 "так", 0 "ні"
    QString Experiencies; // short names of the ticked kinds
};

// "Вид стажу": the kinds of service as a check list.
class TFormSelectExperienceType : public TFParentEd {
    Q_OBJECT
public:
    TFormSelectExperienceType(const QList<TServiceKind>& kinds, const QStringList& checked, QWidget* parent = nullptr);
    QListWidget* List() const { return m_list; }
    QStringList Checked() const;
    void SetChecked(const QStringList& names);
    // Shows the list modally; the names ticked on OK, nullopt when cancelled.
    static std::optional<QStringList> Select(const QList<TServiceKind>& kinds, const QStringList& checked,
                                             QWidget* parent = nullptr);

private:
    QListWidget* m_list = nullptr;
};

// What the post-record picker hands back.
struct TPickedPost {
    int id = -1; // REG_KADR_RABOTA_ID; -1 nothing picked
    bool discard = false;
    TWorkBookPost post;
};

// "Посади": the worker's post records, to fill an entry from a hiring or a dismissal.
class TFormTrud_Rabota : public TFParent {
    Q_OBJECT
public:
    TFormTrud_Rabota(TExperienceSource src, const TWorkerKey& worker, QWidget* parent = nullptr);
    ~TFormTrud_Rabota() override;

    bool fulldiscard = false; // a full dismissal: only the dismissal can be picked

    QComboBox* ShowBox() const { return m_show; }
    QTableView* Grid() const { return m_grid; }
    db::DataSet& Posts() const { return *m_posts; }
    QPushButton* AccedeButton() const { return m_accede; }
    QPushButton* DiscardButton() const { return m_discard; }

    void ApplyFilter();
    // "Вибрати (прийом)" / "Вибрати (звільнення)" on the current row; false without rows.
    bool PickAccede();
    bool PickDiscard();
    const TPickedPost& Picked() const { return m_picked; }

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool pick(bool discard);
    void updateButtons();

    TExperienceSource m_src;
    TWorkerKey m_worker;
    std::unique_ptr<db::DataSet> m_posts;
    QComboBox* m_show = nullptr;
    QTableView* m_grid = nullptr;
    QPushButton* m_accede = nullptr;
    QPushButton* m_discard = nullptr;
    TPickedPost m_picked;
};

// "Трудова діяльність": the entry editor, or with serviceOnly the service-period editor.
class TFormReg_Kadr_TrudEd : public TFParentEd {
    Q_OBJECT
public:
    // `rec` is the entry being edited (new, copied or loaded); isNew: not stored yet.
    TFormReg_Kadr_TrudEd(TExperienceSource src, TNWorkBookRecord& rec, bool isNew, bool serviceOnly,
                         TWorkBookCardMemory* memory = nullptr, QWidget* parent = nullptr);
    ~TFormReg_Kadr_TrudEd() override;

    bool isFromPost = false;
    bool fulldiscard = false;
    bool IsCopyRecord = false;
    // "Зберегти" checks the entry and hands it back in Record() with its ticked kinds, storing
    // nothing: the caller writes it within its own operation.
    bool KeepUnstored = false;
    // The worker's birth date (the dates are not to be earlier); invalid: unchecked.
    QDate BirthDate;

    // Controls by their field (TRUD_DATE_FROM, NAZVA_VIDOM_ROB...), for the keys and the tests.
    QWidget* Control(const QString& field) const;
    TDateEdit* DateFrom() const { return m_dateFrom; }
    TDateEdit* DateTo() const { return m_dateTo; }
    QLineEdit* Subdivision() const { return m_podr; }
    QLineEdit* Post() const { return m_pos; }
    QLineEdit* Speciality() const { return m_speciality; }
    QPlainTextEdit* Text() const { return m_text; }
    QLineEdit* Article() const { return m_kzot; }
    QLineEdit* OrderNumber() const { return m_orderNumber; }
    TDateEdit* OrderDate() const { return m_orderDate; }
    QComboBox* InP2Box() const { return m_inP2; }
    QComboBox* InBookBox() const { return m_inBook; }
    QComboBox* SubstractBox() const { return m_substract; }
    QLabel* SubstractLabel() const { return m_label9; }
    QListWidget* KindList() const { return m_kinds; }
    QLineEdit* KindText() const { return m_kindText; }
    QLineEdit* NumberEdit() const { return m_number; }
    QLineEdit* OrderKindEdit() const { return m_orderKind; }

    QStringList TickedKinds() const;
    void SetTickedKinds(const QStringList& names);

    // The post-record picker (BitBtn_All3): shows it and takes its choice.
    void PickPostRecord();
    // What a choice of the picker writes into the entry.
    void ApplyPostPick(const TPickedPost& picked);
    // "Шаблон".
    void ApplyTemplate();
    // "Перегляд" beside the order: the entry's order item in the item editor; "Створити" for an
    // entry without one: an item chosen or made in the order register becomes the entry's order.
    void OrderButton();
    // The order-kind picker (BitBtn1): the kind, its name, article and work-book template.
    void PickOrderKind();
    QPushButton* OrderViewButton() const { return m_orderButton; }
    const orders::TOrderItem& MadeOrderItem() const { return m_orderItem; }
    // The kinds dialog (BitBtn5).
    void SelectKinds();
    // "Зберегти": true when the entry was stored (the editor then closes with OK).
    bool Save() override;

    const TNWorkBookRecord& Record() const { return m_rec; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void build();
    void load();
    void toRecord();
    void updateKindText();
    void updateLabel9();
    void pickDictionary(const QString& className, QLineEdit* target);
    void pickText(const QString& className, bool append);
    void takeKind(orders::TDicOrderItem& kind);

    TExperienceSource m_src;
    TNWorkBookRecord& m_rec;
    bool m_isNew;
    bool m_serviceOnly;
    TWorkBookCardMemory* m_memory;
    QList<TServiceKind> m_kindList;
    int m_postId = -1;
    QString m_textTemplate, m_kzotTemplate;

    TDateEdit *m_dateFrom = nullptr, *m_dateTo = nullptr, *m_orderDate = nullptr;
    QLineEdit *m_podr = nullptr, *m_pos = nullptr, *m_speciality = nullptr, *m_kzot = nullptr, *m_orderNumber = nullptr;
    QLineEdit *m_orderKind = nullptr, *m_number = nullptr, *m_kindText = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QComboBox *m_inP2 = nullptr, *m_inBook = nullptr, *m_substract = nullptr;
    QLabel* m_label9 = nullptr;
    QPushButton* m_orderButton = nullptr;
    orders::TOrderItem m_orderItem;
    QListWidget* m_kinds = nullptr;
    QToolButton *m_pickPodr = nullptr, *m_pickPos = nullptr, *m_pickSpeciality = nullptr, *m_pickPost = nullptr,
                *m_resetNames = nullptr;
};

} // namespace vc::personnel
