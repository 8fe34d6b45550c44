#pragma once
// The holidays and non-working days (DIC_SVYATA) and, under each holiday, its schedule of
// transferred working days (DIC_DAY_TRANSFER): the holiday list with the transfers of the current
// holiday docked under it, the holiday editor with the same transfer list docked in it, the
// transfer list (also a window of its own, with a period filter) and the transfer editor.
#include "core/ui/GridRoutines.h"
#include "shell/framework/TableEditForm.h"
#include "shell/framework/TableListForm.h"
#include "shell/widgets/WidgetClasses.h"

#include <QDate>

namespace vc::vacations {

const TTableDef& FormDic_Svyata();
const TTableDef& FormDic_Day_Transfer();

// The holiday's date as the list shows it: the day and month only ("01 січня") for a holiday
// that repeats every year without validity bounds, the full date otherwise; empty without a date.
QString HolidayDateText(const QDate& date, const QDate& dieFrom, const QDate& dieTo);

class TFormDic_Day_Transfer : public TTableListForm {
    Q_OBJECT
public:
    explicit TFormDic_Day_Transfer(QWidget* parent = nullptr);

    // Docks the list into `host` (no menu bar, tool bar or filter panel; every transfer of the
    // holiday shown; the keys are the host's, which hands its commands over).
    void Dock(QWidget* host);
    bool IsDocked() const { return m_docked; }
    // The holiday whose transfers are shown; the list is filtered again when it is showing.
    void SetParentId(qint64 id);
    qint64 ParentId() const { return m_parentId; }
    // The picked record.
    qint64 aID = 0;
    QString aNazva;

    TDateEdit* PeriodFromEdit() const { return m_from; }
    TDateEdit* PeriodTillEdit() const { return m_till; }

    bool NewRecord() override;
    bool CopyRecord() override;
    bool SelectRecord() override;

protected:
    void AddFilterConditions(TFilterStatement& statement) const override;
    void ClearFilterControls() override;
    TTableEditForm* CreateEditor() override;

private:
    bool parentStored() const;

    qint64 m_parentId = 0;
    bool m_docked = false;
    TDateEdit* m_from = nullptr;
    TDateEdit* m_till = nullptr;
};

class TFormDic_Svyata : public TTableListForm {
    Q_OBJECT
public:
    explicit TFormDic_Svyata(QWidget* parent = nullptr);

    TFormDic_Day_Transfer* DayTransfer() const { return m_transfers; }
    // "Графік  перенесення робочих днів": shows or hides the transfers under the grid.
    QAction* ViewDayTransferAction() const { return m_viewTransfers; }

    // The commands go to the transfer list while its grid has the focus.
    bool NewRecord() override;
    bool CopyRecord() override;
    bool EditRecord() override;
    bool DeleteRecord() override;
    void PrintGrid() override;
    // New and copied holidays are allowed to every user.
    bool HasAddRight(bool forCopy) const override;

protected:
    TTableEditForm* CreateEditor() override;
    void AfterFilter() override;
    void showEvent(QShowEvent* e) override;

private:
    bool transfersFocused() const;
    void followCurrent();
    void setTransfersVisible(bool on);

    TFormDic_Day_Transfer* m_transfers = nullptr;
    QWidget* m_transferPanel = nullptr;
    QAction* m_viewTransfers = nullptr;
};

// The holiday editor: the generic fields, an empty validity bound stored as null, and the
// transfers of the holiday docked under them.
class TFormDic_SvyataEd : public TTableEditForm {
    Q_OBJECT
public:
    TFormDic_SvyataEd(db::DataSet& dataSet, QWidget* parent = nullptr);
    TFormDic_Day_Transfer* DayTransfer() const { return m_transfers; }

protected:
    bool CheckRecord() override;

private:
    TFormDic_Day_Transfer* m_transfers = nullptr;
};

// The date column of the holiday list (the day and month only for a yearly holiday).
class THolidayDateDelegate : public TGridCellDelegate {
    Q_OBJECT
public:
    THolidayDateDelegate(QTableView* grid, db::DataSet& ds);
    // The text of the row's date cell.
    QString DisplayText(int row) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    db::DataSet& m_ds;
};

} // namespace vc::vacations
