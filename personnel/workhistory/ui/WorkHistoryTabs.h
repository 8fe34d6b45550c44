#pragma once
// The work-history tabs of the personnel card: the work-record book (TFormReg_Kadr_Trud), the
// service tab (TFormReg_Kadr_Experience) with its record editor, and the surname changes
// (TFormReg_Kadr_Prizv) with theirs. The card docks the first two into its page "Трудова
// книжка, стаж" with CreateWorkBookPage and the third into "Зміна прізвища"; the command
// "TFormReg_Kadr_Trud.ShowWorkHistory" shows all three for a worker chosen in the worker picker.

#include "orders/LinkedOrderItem.h"
#include "core/db/Transaction.h"
#include "personnel/cardtabs/ui/CardTabForm.h"
#include "personnel/workhistory/SurnameChange.h"
#include "personnel/workhistory/ui/WorkBookEditors.h"
#include "shell/widgets/WidgetClasses.h"

#include <QPointer>
#include <QStandardItemModel>

namespace vc::personnel {

const cardtabs::TCardTabDef& Reg_Kadr_Trud();
const cardtabs::TCardTabDef& Reg_Kadr_Prizv();

// "Трудова книжка": the worker's entries, loaded once per showing and filtered in memory.
class TFormReg_Kadr_Trud : public cardtabs::TCardTabForm {
    Q_OBJECT
public:
    explicit TFormReg_Kadr_Trud(QWidget* parent = nullptr);
    ~TFormReg_Kadr_Trud() override;
    // "Перегляд наказу": the order item of the current entry in the item editor (nothing for an
    // entry without one, or one whose item is gone).
    bool ShowRowOrder();

    // Filter controls.
    QLineEdit* TextFilter() const { return FilterEdit(0); }
    QLineEdit* ArticleFilter() const { return FilterEdit(1); }
    TDateEdit* DateFromFilter() const { return m_dateFrom; }
    TDateEdit* DateToFilter() const { return m_dateTo; }
    QComboBox* KindFilter() const { return m_kind; }
    QComboBox* ShowFilter() const { return m_show; }
    QString KindShortNameFilter() const { return m_kindShort; }

    // The choices of the last saved entry (the card's memory).
    TWorkBookCardMemory& Memory() { return m_memory; }
    // The transaction the editors read and save in.
    TExperienceSource Source();

    void ApplyFilter() override;
    bool NewRecord() override;
    bool CopyRecord() override;
    bool EditRecord() override;
    // Reads the worker's entries again at the next filtering.
    void Reload() { m_loaded = false; }

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void ClearFilterControls() override;

private:
    bool runEditor(TNWorkBookRecord& rec, bool isNew, bool isCopy);
    QDate birthDate();

    db::Transaction m_saveTr;
    TWorkBookCardMemory m_memory;
    TDateEdit* m_dateFrom = nullptr;
    TDateEdit* m_dateTo = nullptr;
    QComboBox* m_kind = nullptr;
    QComboBox* m_show = nullptr;
    QString m_kindShort;
    bool m_loaded = false;
};

// The record editor of the service tab ("Стаж").
class TFormReg_Kadr_ExperienceEd : public TFParentEd {
    Q_OBJECT
public:
    TFormReg_Kadr_ExperienceEd(TExperienceSource src, TExperience& record, const QDate& birthDate, QWidget* parent = nullptr);
    QComboBox* KindBox() const { return m_kind; }
    TDateEdit* BaseDate() const { return m_date; }
    QLineEdit* Speciality() const { return m_speciality; }
    QSpinBox* Years() const { return m_years; }
    QSpinBox* Months() const { return m_months; }
    QSpinBox* Days() const { return m_days; }
    // "Зберегти": the checks, then the record written in the source's transaction, committed.
    bool Save() override;

private:
    TExperienceSource m_src;
    TExperience& m_rec;
    QDate m_birth;
    QComboBox* m_kind = nullptr;
    TDateEdit* m_date = nullptr;
    QLineEdit* m_speciality = nullptr;
    QSpinBox *m_years = nullptr, *m_months = nullptr, *m_days = nullptr;
};

// "Стаж": the entries that count for a kind of service and the stored records with their
// length of service at a date.
class TFormReg_Kadr_Experience : public TFParent {
    Q_OBJECT
public:
    explicit TFormReg_Kadr_Experience(const TWorkerKey& worker, QWidget* parent = nullptr);
    ~TFormReg_Kadr_Experience() override;

    QTableView* LinksGrid() const { return m_linksGrid; }
    QTableView* ExperienceGrid() const { return m_expGrid; }
    db::DataSet& Links() const { return *m_links; }
    QStandardItemModel* Records() const { return m_records; }
    TDateEdit* DateEdit() const { return m_date; }
    QComboBox* KindFilter() const { return m_kind; }
    QComboBox* ShowFilter() const { return m_show; }

    // The worker (read again by the next Refresh).
    void SetWorker(const TWorkerKey& worker) { m_worker = worker; }
    const TWorkerKey& Worker() const { return m_worker; }
    // Reads both lists again and computes the service at the date.
    void Refresh();
    void Calculate();
    // The actions on the stored records (lower grid) and on the entries (upper grid).
    bool NewExperience();
    bool EditExperience(int row);
    bool CopyExperience(int row);
    bool DeleteExperience(int row);
    bool NewEntry(bool full);
    // Копія of the current entry in the service-period editor.
    bool CopyEntry();
    bool EditEntry();
    bool DeleteEntry();
    bool PrintCalculation(int row);
    // Which grid the actions act on (the one entered last).
    bool LowerActive() const { return m_lowerActive; }
    void SetLowerActive(bool on) { m_lowerActive = on; }

    // The card's memory of the last saved entry, shared with the book tab of the same page.
    void SetMemory(TWorkBookCardMemory* memory) { m_sharedMemory = memory; }

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Shows an entry editor of the service tab and reads the tab again; true when it stored.
    bool runEntryEditor(TFormReg_Kadr_TrudEd& editor);
    TExperienceSource source() { return {m_db, m_tr}; }
    bool runRecordEditor(TExperience& rec);
    // The stored record of the lower grid's row `row`, read again; false for no such row or record.
    bool loadRecord(int row, TExperience& rec);
    void filterLinks();
    int currentRecordRow() const;

    TWorkerKey m_worker;
    db::Database& m_db;
    db::Transaction m_tr;
    std::unique_ptr<db::DataSet> m_links;
    QStandardItemModel* m_records = nullptr;
    QTableView* m_linksGrid = nullptr;
    QTableView* m_expGrid = nullptr;
    TDateEdit* m_date = nullptr;
    QComboBox* m_kind = nullptr;
    QComboBox* m_show = nullptr;
    QList<TServiceKind> m_kinds;
    TWorkBookCardMemory m_memory;
    TWorkBookCardMemory* m_sharedMemory = nullptr;
    bool m_lowerActive = false;
};

// "Зміна прізвища": the worker's earlier surnames.
class TFormReg_Kadr_Prizv : public cardtabs::TCardTabForm {
    Q_OBJECT
public:
    explicit TFormReg_Kadr_Prizv(QWidget* parent = nullptr);
    // "Перегляд наказу": the order point of the current row in the paragraph window (a row
    // without an order: nothing).
    bool ShowRowOrder();
    bool NewRecord() override;
    bool CopyRecord() override;
    bool EditRecord() override;
    // A new change recorded by the order item (its number, date and link).
    bool NewRecordByOrder(const orders::TOrderItem& item) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool runEditor(int id, const QString& previous, const TWorkBookOrder& order);
};

// The editor of a surname change.
class TFormReg_Kadr_PrizvEd : public TFParentEd {
    Q_OBJECT
public:
    TFormReg_Kadr_PrizvEd(TExperienceSource src, TSurnameChange& change, QWidget* parent = nullptr);
    QLineEdit* OrderNumber() const { return m_number; }
    TDateEdit* OrderDate() const { return m_date; }
    // "Перегляд" shows the order item the change was recorded by; "Створити" offers to choose or
    // make one (Ctrl+F1 in the order number presses it).
    QPushButton* OrderButton() const { return m_orderButton; }
    QLineEdit* Previous() const { return m_previous; }
    QLineEdit* LastNameEdit() const { return m_lastName; }
    // "Зберегти": the order questions, then "Змінити прізвище у паспортній частині?" before
    // anything is written; "Скасувати" there stores nothing and keeps the editor open.
    bool Save() override;

private:
    TExperienceSource m_src;
    TSurnameChange& m_change;
    QLineEdit *m_number = nullptr, *m_previous = nullptr, *m_lastName = nullptr;
    TDateEdit* m_date = nullptr;
    QPushButton* m_orderButton = nullptr;
    orders::TOrderItem m_orderItem;

    void orderButtonClicked();
};

// Docks the book tab and the service tab of the worker of `workerRow` into the card page `page`
// as the vertical tabs "Трудова діяльність" and "Розрахунок стажу"; returns the tab widget.
QTabWidget* CreateWorkBookPage(QWidget* page, db::DataSet* workerRow);
// The same for a worker key.
QTabWidget* CreateWorkBookPage(QWidget* page, const TWorkerKey& worker);

// "Трудова книжка, стаж" of one worker: the book, the service and the surname tabs.
class TFormWorkHistory : public TFParent {
    Q_OBJECT
public:
    explicit TFormWorkHistory(const TWorkerKey& worker, QWidget* parent = nullptr);
    QTabWidget* Pages() const { return m_pages; }
    TFormReg_Kadr_Trud* BookTab() const;
    TFormReg_Kadr_Experience* ServiceTab() const;
    TFormReg_Kadr_Prizv* SurnameTab() const;

    // The worker picker, then this window for the chosen worker.
    static void ShowWorkHistory();

private:
    QTabWidget* m_pages = nullptr;
    QTabWidget* m_book = nullptr;
};

} // namespace vc::personnel
