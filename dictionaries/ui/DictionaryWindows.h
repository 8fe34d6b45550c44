#pragma once
// The dictionary list windows with rules of their own, on the generic list window.
#include "dictionaries/DictionaryFilters.h"
#include "shell/framework/TableEditForm.h"
#include "shell/framework/TableListForm.h"
#include "shell/widgets/WidgetClasses.h"

#include <memory>

namespace vc {
struct TFilterStatement;
}
namespace vc::db {
class Transaction;
}

namespace vc::dictionaries {

// The period filter of a dated dictionary list: a date box that may stand empty (its lowest
// date, shown blank), and the conditions "from" and "to" on `column` of the dates given.
QDateEdit* PeriodFilterDate(const char* name);
bool PeriodFilterDateGiven(const QDateEdit* date);
void ClearPeriodFilterDate(QDateEdit* date);
void AddPeriodConditions(TFilterStatement& st, const QString& column, const QDateEdit* from, const QDateEdit* to);
// The begin date of the row of `table` in force at the working date (invalid when none), read in
// `tr`; `from` is set to the beginning of the working year, or to that date when it is earlier.
QDate StartPeriodAtRowInForce(db::Transaction& tr, const char* table, QDateEdit* from);

// What a post choice gives (the shared post values of the posts classifier).
struct TPostChoice {
    bool chosen = false;
    int postCode = -1;       // K4_PROF
    QString postName;        // NAZVA
    int specialityId = 0;    // DIC_SPEC_ID
    QString specialityName;  // the speciality's name
    int staffTypeId = -11;   // DIC_TIP_PRAC_ID, -11 when empty
    int medStaffTypeId = -11; // DIC_MED_PRAC_ID, -11 when empty
    int tariffGrade = -11;   // DIC_TARIF_ID, -11 when empty
    QString baseLevel;       // RIVEN_BASE, "-11" when empty
    QString headStaff;       // K_SKLAD
};

// "Посади": the posts classifier with its filter by speciality, staff type, medical staff type
// and tariff grade, the choice that fills the post values, and "Залежні таблиці".
class TFormDic_Dolgnost : public TTableListForm {
    Q_OBJECT
public:
    explicit TFormDic_Dolgnost(QWidget* parent = nullptr);
    // A picker starts on this post (when not -1) instead of the one named SelectedRecordName.
    void SetStartPostCode(int code) { m_startCode = code; }
    const TPostChoice& Choice() const { return m_choice; }
    bool SelectRecord() override;
    bool NewRecord() override;
    void ShowDependentTables();

    QLineEdit* SpecialityEdit() const { return m_spec; }
    QComboBox* StaffTypeBox() const { return m_staffType; }
    QComboBox* MedStaffTypeBox() const { return m_medType; }
    QSpinBox* TariffFromEdit() const { return m_tariffFrom; }
    QSpinBox* TariffToEdit() const { return m_tariffTo; }
    void PickSpecialityFilter();

protected:
    void AddFilterConditions(TFilterStatement& statement) const override;
    void ClearFilterControls() override;
    void LocateStartRecord() override;
    TTableEditForm* CreateEditor() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QLineEdit* m_spec;
    QToolButton* m_specButton;
    QComboBox* m_staffType;
    QComboBox* m_medType;
    QSpinBox* m_tariffFrom;
    QSpinBox* m_tariffTo;
    int m_startCode = -1;
    TPostChoice m_choice;
};

// A post of the classifier, starting on `startCode` (-1: on the post whose name begins with
// `name`).
TPostChoice PickPost(QWidget* parent = nullptr, int startCode = -1, const QString& name = {});

// "Спеціальність": the filter by medical staff type (a caller may preset it) and the start on a
// speciality by code.
class TFormDic_Spec : public TTableListForm {
    Q_OBJECT
public:
    explicit TFormDic_Spec(QWidget* parent = nullptr);
    void SetMedNameFilter(const QString& name) { m_medNameFilter = name; }
    void SetStartSpecialityId(int id) { m_startId = id; }
    QComboBox* MedStaffTypeBox() const { return m_medType; }
    void ShowDependentTables();

protected:
    void AddFilterConditions(TFilterStatement& statement) const override;
    void ClearFilterControls() override;
    void LocateStartRecord() override;
    TTableEditForm* CreateEditor() override;

private:
    QComboBox* m_medType;
    QString m_medNameFilter;
    int m_startId = -1;
};

// "Категорія" for the medical staff types of the caller.
class TFormDic_Kateg : public TTableListForm {
    Q_OBJECT
public:
    TFormDic_Kateg(const QStringList& medTypeIds, bool forStaffPost, QWidget* parent = nullptr);
    ~TFormDic_Kateg() override;

private:
    TFormDic_Kateg(std::unique_ptr<TTableDef> def, QWidget* parent);
    std::unique_ptr<TTableDef> m_ownDef;
};

// "Родинний стан" narrowed to the statuses of a sex (the open card's) and those for both.
class TFormDic_Rod_Stan : public TTableListForm {
    Q_OBJECT
public:
    explicit TFormDic_Rod_Stan(const QString& sex = {}, QWidget* parent = nullptr);
    QString Sex() const { return m_sex; }
    bool NewRecord() override;

protected:
    void AddFilterConditions(TFilterStatement& statement) const override;
    TTableEditForm* CreateEditor() override;

private:
    QString m_sex;
};

// The military registration offices of the region SelectedRegionId.
class TFormDic_Viyskomat : public TTableListForm {
    Q_OBJECT
public:
    explicit TFormDic_Viyskomat(QWidget* parent = nullptr);

protected:
    QVariantList ParentKeyValues() const override;
    void AddFilterConditions(TFilterStatement& statement) const override;
    bool ShowEditor() override;
};

// "Назва звіту": a choice becomes CurrentReportId (the report-row list then shows its rows).
class TFormDic_Zvit_N : public TTableListForm {
    Q_OBJECT
public:
    explicit TFormDic_Zvit_N(QWidget* parent = nullptr);
    bool SelectRecord() override;
};

// "Звіти": the row definitions of CurrentReportId. Their own base SELECT (PRIM) runs in every
// user's statutory reports, so only administrators (the server's role) may change the rows.
//
// Picking (a window made for it, SelectZ shown): one definition per report row; a click on a row
// ticks its row number or takes the tick off again (the ticked rows are named under the list),
// and "Вибрати" chooses the current definition together with the ticked rows.
class TFormDic_Zvit : public TTableListForm {
    Q_OBJECT
public:
    explicit TFormDic_Zvit(QWidget* parent = nullptr, bool picking = false);
    ~TFormDic_Zvit() override;
    bool IsEditingAllowed() const { return m_admin; }
    // The row numbers ticked in picking mode (stored numbers, NOM_STR), in the order ticked.
    QStringList ChosenRows() const { return m_chosenRows; }
    // Ticks (or unticks) the current row's number.
    bool ToggleCurrentRow();
    bool SelectRecord() override;
    // After "Вибрати": the chosen definition's KOD_STR and NOM_STR (-1 when nothing was chosen).
    int SelectedRowCode() const { return m_rowCode; }
    int SelectedRowNumber() const { return m_rowNumber; }
    bool NewRecord() override;
    bool CopyRecord() override;
    bool EditRecord() override;
    bool DeleteRecord() override;

protected:
    QVariantList ParentKeyValues() const override;
    void showEvent(QShowEvent* e) override;
    TTableEditForm* CreateEditor() override;

private:
    // Only the administrator changes the definitions (else the error); `needsRow`: the list must
    // also have a current row.
    bool adminChanges(bool needsRow);
    TFormDic_Zvit(std::unique_ptr<TTableDef> def, bool picking, QWidget* parent);
    void applyRights();
    void showChosenRows();
    std::unique_ptr<TTableDef> m_ownDef;
    bool m_admin = false;
    bool m_picking = false;
    QStringList m_chosenRows;
    class QLabel* m_chosenLabel = nullptr;
    int m_rowCode = -1;
    int m_rowNumber = -1;
};

// "Правова база": documents with their issuer; the editor chooses the attached file by path and
// checks the issue date; "Відкрити файл" opens the attached file in the desktop's program.
class TFormDic_Zakon : public TTableListForm {
    Q_OBJECT
public:
    explicit TFormDic_Zakon(QWidget* parent = nullptr);
    // Hands the current document's file to the desktop; false when it has none.
    bool OpenAttachedFile();

protected:
    TTableEditForm* CreateEditor() override;
};

// "Статті КЗпП": the article editor picks the work-book entry text ("Вибрати (Ctrl+F1)" beside
// the field, or Ctrl+F1 in it) from "Відомості про роботу в трудовій книжці"; a choice replaces
// the text, a picker closed without one leaves it.
class TFormDic_Kzot : public TTableListForm {
    Q_OBJECT
public:
    explicit TFormDic_Kzot(QWidget* parent = nullptr);

protected:
    TTableEditForm* CreateEditor() override;
};

class TKzotEditor : public TTableEditForm {
    Q_OBJECT
public:
    TKzotEditor(const TTableDef& def, db::DataSet& ds, const TEditorContext& context, QWidget* parent);
    bool PickWorkBookEntry();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};

// A work-book entry text.
TPickResult PickWorkBookText(QWidget* parent = nullptr, const QString& name = {});

// The issue date of a legal document: empty text when acceptable, else the message.
QString CheckLawDate(const QDate& date);

// "Вид оплати праці": its editor checks the column against the type, a compulsory kind's column
// and the calculation list.
// "Графа тарифікаційного списку": the tariff list's columns with their payment type; the box
// "Тип оплати праці" narrows the list (the payment kind's editor opens it on the kind's type).
class TFormDic_Vid_Opl : public TTableListForm {
    Q_OBJECT
public:
    explicit TFormDic_Vid_Opl(QWidget* parent = nullptr);
    // The type the box starts on when the window is shown (none: every type).
    void SetTypeNameFilter(const QString& name) { m_typeNameFilter = name; }
    QComboBox* TypeBox() const { return m_type; }

protected:
    void AddFilterConditions(TFilterStatement& statement) const override;
    void ClearFilterControls() override;

private:
    QComboBox* m_type;
    QString m_typeNameFilter;
};

// "Вид оплати праці": besides the code range and the name ("Назва виду оплати") the list is
// narrowed by the payment type ("Тип"), the description ("Опис") and the tariff-list column
// ("Графа тариф. списку"), each matched from its beginning, letter case aside.
class TFormDic_Opl : public TTableListForm {
    Q_OBJECT
public:
    explicit TFormDic_Opl(QWidget* parent = nullptr);
    QComboBox* TypeBox() const { return m_type; }
    QLineEdit* DescriptionEdit() const { return m_description; }
    QComboBox* ColumnBox() const { return m_column; }

protected:
    TTableEditForm* CreateEditor() override;
    void AddFilterConditions(TFilterStatement& statement) const override;
    void ClearFilterControls() override;

private:
    QComboBox* m_type;
    QLineEdit* m_description;
    QComboBox* m_column;
};

// "Вид відпустки": a new kind starts with "+" in both period columns.
class TFormDic_Vidpustka_Vid : public TTableListForm {
    Q_OBJECT
public:
    explicit TFormDic_Vidpustka_Vid(QWidget* parent = nullptr);
    bool NewRecord() override;
};

// A dictionary whose records may be changed only while system codes may be edited ("Тип мед.
// персоналу", "Статус працівника"), or never ("Тарифна сітка", whose salaries the recalculation
// writes): the editing actions follow that, and while they are disabled their keys, Enter and a
// double click outside picking do nothing.
class TSystemCodeDictionary : public TTableListForm {
    Q_OBJECT
public:
    explicit TSystemCodeDictionary(const TTableDef& def, QWidget* parent = nullptr, bool neverEditable = false);
    bool IsEditable() const;
    bool NewRecord() override;
    bool CopyRecord() override;
    bool EditRecord() override;
    bool DeleteRecord() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool m_never;
};

// "Тарифна сітка": read only; its filter is the range of tariff grades ("Тарифний розряд:" з, по,
// each from 1 to 25, those two when the filter is cleared).
TSystemCodeDictionary* NewTariffGridList(QWidget* parent = nullptr);

// The viewer of the dependent tables ("Назва таблиці").
class TFZalTables : public TFParent {
    Q_OBJECT
public:
    explicit TFZalTables(const QStringList& titles, QWidget* parent = nullptr);
    class QTableView* Grid() const { return m_grid; }

private:
    class QTableView* m_grid;
};

} // namespace vc::dictionaries
