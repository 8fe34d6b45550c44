#pragma once
// What the two windows of the change statements share: a read-only grid over a list of their own
// transaction, the tool bar and pop-up menu of their commands, the filter panel below the grid
// with "авто", "Фiльтр (F12)" and "Скасувати фільтр (F9)", and the view switches.

#include "core/db/DataSetModel.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"
#include "staff/ChangeStatements.h"

#include <QKeySequence>
#include <functional>
#include <memory>

namespace vc::staff {

class TChangeListForm : public TFParent {
    Q_OBJECT
public:
    QAction* Action(const QString& name) const;
    db::DataSet& DataSet() const { return *m_list; }
    QTableView* Grid() const { return m_grid; }
    // The current row's value of a field (null without a row).
    QVariant Current(const QString& field) const;
    bool IsEmpty() const;

    virtual void FilterZ() = 0;
    virtual void CancelFilterZ() = 0;
    // "Друк": the list as the grid shows it, to the office program.
    void PrintZ();

protected:
    TChangeListForm(db::Database& database, QWidget* parent);
    ~TChangeListForm() override;

    // A command of the window: in the tool bar and the pop-up menu unless said otherwise.
    QAction* addCommand(const QString& caption, const char* name, const QKeySequence& key, std::function<void()> run,
                        bool toolbar = true);
    // The commands both statement lists have, in this order: "Вибрати" (hidden, shown where the
    // window opens a statement), "Новий" (F7), "Копія" (F5), "Змінити" (F4), "Вилучити" (F8),
    // "Фiльтр" (F12), "Скасувати фільтр" (F9) and "Друк" (F11, PrintZ). Answers "Вибрати".
    struct TListCommands {
        std::function<void()> select, create, copy, edit, remove;
    };
    QAction* addListCommands(const TListCommands& run);
    // The menu "Правка" of `bar`: "Вибрати", "Новий", "Копія", "Змінити", "Вилучити".
    QMenu* addEditMenu(QMenuBar* bar);
    // A filter row of `filters`: `caption`, then "з" m_dateFrom "по" m_dateTo.
    void addDateRangeRow(QGridLayout* filters, int row, const QString& caption);
    // The grid with its columns, then the filter panel holding `filters` and the buttons.
    void buildBody(const QList<db::DataSetColumn>& columns, QGridLayout* filters, int buttonColumn);
    // The view switches and the column-width commands (added to `view`).
    void addViewCommands(QMenu* view);
    // The view switches, "авто" and the grid's columns kept in the layout file under the window's
    // name: VellumCare.ini for the registers of statements and rows, else jvVellumCare.ini.
    void keepLayout(bool programLayoutFile);
    // The date range of the filter panel ("з" and "по": m_dateFrom, m_dateTo).
    void makeDateRange();
    // The filter: the date range checked ("<dateCaption> з" before "по"; on a wrong order the
    // focus goes to the first date and the list stays), then the list of `statement` reopened on
    // the row it stood on (by `keyField`). False when the dates refused.
    bool refilter(const QString& dateCaption, const TChangeSql& statement, const QString& keyField);
    // Runs the filter when "авто" is ticked and nothing is being reset.
    void autoFilter();
    // Opens the list of the statement, back on the row whose `keyField` is `key` (the first row
    // when it is gone).
    void reload(const TChangeSql& statement, const QString& keyField, const QVariant& key);
    void locate(const QString& keyField, const QVariant& key);
    // Enter or a double click in the grid.
    std::function<void()> m_gridEnter;

    db::Database& m_db;
    std::unique_ptr<db::Transaction> m_tr;
    std::unique_ptr<db::DataSet> m_list;
    db::DataSetModel* m_model = nullptr;
    QTableView* m_grid = nullptr;
    QToolBar* m_toolbar = nullptr;
    QMenu* m_popup = nullptr;
    QWidget* m_filterPanel = nullptr;
    QCheckBox* m_auto = nullptr;
    TDateEdit* m_dateFrom = nullptr;
    TDateEdit* m_dateTo = nullptr;
    bool m_resetting = false;

    bool eventFilter(QObject* watched, QEvent* e) override;
};

// What the two editors of the change statements share: "Зберегти" (F2), which keeps the editor
// open with what was typed when the store fails, and "Скасувати" (Esc).
class TChangeEditForm : public TFParentEd {
    Q_OBJECT
protected:
    explicit TChangeEditForm(QWidget* parent) : TFParentEd(parent) {}
    // The button row below `top`, then the fixed size of the dialog.
    void addButtons(QBoxLayout* top);
};

} // namespace vc::staff
