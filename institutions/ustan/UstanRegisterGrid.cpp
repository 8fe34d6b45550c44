// The institution register's grid and checks: the painter, multi-select, sorting, the rows the
// other registers follow, the full-type picker, the printout and the institution checks.
#include "institutions/ustan/UstanRegister.h"
#include "shell/widgets/TypingPause.h"

#include "core/data/MemoryTable.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/DataSetModel.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"
#include "core/hooks/MessageDialog.h"
#include "core/log/AppVersion.h"
#include "core/rules/GridRules.h"
#include "core/rules/WaitWindow.h"
#include "core/settings/Settings.h"
#include "core/state/RegisterNavigation.h"
#include "core/state/RegisterState.h"
#include "core/ui/HeaderSort.h"
#include "institutions/ustan/UstanEditor.h"
#include "institutions/ustan/UstanInfo.h"
#include "institutions/ustan/UstanMenu.h"
#include "institutions/ustan/UstanTree.h"
#include "institutions/dictionaries/InstitutionDictionaries.h"
#include "shell/framework/GridRowSync.h"
#include "shell/framework/MultiSelectModel.h"
#include "shell/framework/TableListForm.h"
#include "shell/forms/FormStorage.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/mainwindow/MainServices.h"
#include "shell/mainwindow/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace vc::ustan {

TUstanRegisterHooks& UstanRegisterHooks() {
    static TUstanRegisterHooks hooks;
    return hooks;
}

// ---- the grid's painter

TUstanGridDelegate::TUstanGridDelegate(QTableView* grid, const TVerifyInstitution& verify)
    : TGridCellDelegate(grid, true, true), m_ustanGrid(grid), m_verify(verify) {}

QStyleOptionViewItem TUstanGridDelegate::ustanCellOption(const QStyleOptionViewItem& option,
                                                         const QModelIndex& index) const {
    QStyleOptionViewItem opt = cellOption(option, index);
    const auto* select = qobject_cast<const TMultiSelectModel*>(index.model());
    if (select && index.column() == select->checkColumn())
        return opt; // the box alone
    const db::DataSetModel* model = GridDataSetModel(m_ustanGrid);
    db::DataSet* ds = GridDataSet(m_ustanGrid);
    if (!model || !ds || !ds->isOpen())
        return opt;
    const bool current = index.row() == model->currentRow();
    if (current || opt.state.testFlag(QStyle::State_Selected))
        return opt;
    const TInstitutionKey key{ds->valueAt(index.row(), ds->fieldIndex(QStringLiteral("dic_oblast_id"))).toInt(),
                              ds->valueAt(index.row(), ds->fieldIndex(QStringLiteral("gruppa"))).toInt(),
                              ds->valueAt(index.row(), ds->fieldIndex(QStringLiteral("territoriy"))).toInt(),
                              ds->valueAt(index.row(), ds->fieldIndex(QStringLiteral("nom_ustan"))).toInt()};
    switch (m_verify.ColorOf(key)) {
    case 1:
        opt.backgroundBrush = ErrorColor();
        break;
    case 2:
        opt.backgroundBrush = WarningColor();
        break;
    default:
        break;
    }
    return opt;
}

void TUstanGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QStyleOptionViewItem opt = ustanCellOption(option, index);
    QStyle* style = opt.widget ? opt.widget->style() : nullptr;
    if (style)
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    else
        QStyledItemDelegate::paint(painter, opt, index);
}

bool TUstanGridDelegate::editorEvent(QEvent*, QAbstractItemModel*, const QStyleOptionViewItem&, const QModelIndex&) {
    return false; // the register ticks the boxes on its own click
}


// ---- grid and data set

// the check column stays out of the way
void TFormReg_Ustan::syncGridToDataSet() { MoveGridToDataSetRow(m_grid, *m_ds, m_syncing, 1); }

// While a row is being edited the grid follows the data set, never the other way round.
void TFormReg_Ustan::syncDataSetToGrid() { MoveDataSetToGridRow(m_grid, *m_ds, m_syncing); }

QStringList TFormReg_Ustan::MultiSelectList() const { return m_select->selectedNames(); }

void TFormReg_Ustan::SetMultiSelectList(const QStringList& names) { m_select->setSelectedNames(names); }

void TFormReg_Ustan::GridClicked(const QModelIndex& index) {
    if (!index.isValid() || !IsMultiSelect || index.column() != m_select->checkColumn())
        return;
    m_select->toggle(index.row());
}

void TFormReg_Ustan::GridDoubleClicked(const QModelIndex& index) {
    if (IsMultiSelect) {
        if (index.isValid() && index.column() == m_select->checkColumn())
            return; // the click has ticked the box
        if (MultiSelectList().isEmpty() && m_ds->currentRow() >= 0)
            m_select->setSelected(m_ds->currentRow(), true);
        Select();
        return;
    }
    activateRow();
}

void TFormReg_Ustan::PickFullType() {
    TRegisterState& s = TRegisterState::instance();
    const QString old = m_fullType->currentText();
    s.SelectedFullTypeId = picker::NothingChosen;
    s.SelectedRecordName = old;
    bool chosen = false;
    if (fullTypePicker) {
        chosen = fullTypePicker();
    } else {
        TTableListForm list(FormDic_Tip_Zakladu(), this);
        s.SelectedRecordId = picker::NothingChosen;
        list.SetPickerMode(true);
        chosen = list.exec() == QDialog::Accepted && s.SelectedRecordId != picker::NothingChosen;
        if (chosen)
            s.SelectedFullTypeId = s.SelectedRecordId;
    }
    refillNames(m_fullType, {QStringLiteral("select nazva from dic_tip_zakladu order by nazva"), {}});
    // A chosen type filters like a typed one; otherwise the field keeps its text.
    m_fullType->setEditText(chosen ? s.SelectedRecordName : old);
    // A chosen type filters at once, without waiting for a pause in typing.
    if (chosen)
        m_pause->Flush();
}

void TFormReg_Ustan::activateRow() {
    if (m_actions.value("SelectZ")->isVisible())
        Select();
    else
        EditRecord();
}

void TFormReg_Ustan::FitTreePanel() {
    // A tree panel and details list wider than Panel4 together: the tree takes a third.
    if (!m_details->isVisible() || !m_panel4->isVisible())
        return;
    const int width = m_detailsSplitter->width();
    if (m_treePanel->width() + m_details->minimumSizeHint().width() + m_detailsSplitter->handleWidth() >= width)
        m_detailsSplitter->setSizes({width / 3, width - width / 3 - m_detailsSplitter->handleWidth()});
}

void TFormReg_Ustan::ApplyFilterPanelHeight() {
    // On: the panel's own height; off: none.
    const bool on = m_actions.value(QStringLiteral("VidFilterZ"))->isChecked();
    m_filterPanel->setVisible(on);
    if (on) {
        const int height = m_filterPanel->maximumHeight() < QWIDGETSIZE_MAX ? m_filterPanel->maximumHeight()
                                                                            : m_filterPanel->sizeHint().height();
        const int total = m_filterSplitter->height();
        m_filterSplitter->setSizes({std::max(0, total - height - m_filterSplitter->handleWidth()), height});
    }
}

void TFormReg_Ustan::FilterSplitterMoved() {
    // A panel pushed down to (almost) nothing turns the filtering panel off; any other move
    // turns it on at its full height.
    const bool on = m_filterPanel->isVisible() && m_filterPanel->height() > 2;
    QAction* filter = m_actions.value(QStringLiteral("VidFilterZ"));
    if (filter->isChecked() != on)
        filter->setChecked(on); // applies the height
    else
        ApplyFilterPanelHeight();
}

bool TFormReg_Ustan::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_panel4 && e->type() == QEvent::Resize) // once the splitter has its new width
        QMetaObject::invokeMethod(this, &TFormReg_Ustan::FitTreePanel, Qt::QueuedConnection);
    if (e->type() == QEvent::KeyPress && (watched == m_fullType || watched == m_fullType->lineEdit())) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_F1 && k->modifiers() == Qt::ControlModifier) {
            PickFullType();
            return true;
        }
    }
    if (e->type() == QEvent::KeyPress && (watched == m_grid || watched == m_treeView)) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
                           (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (enter) {
            const QModelIndex node = m_treeView->currentIndex();
            if (watched == m_grid || (node.isValid() && !m_tree->hasChildren(node)))
                activateRow();
            return true;
        }
    }
    return TFParent::eventFilter(watched, e);
}

void TFormReg_Ustan::SortOnColumn(int column) {
    if (!m_ds->isOpen() || column == m_select->checkColumn())
        return;
    const int field = m_model->fieldOfColumn(column);
    if (field < 0)
        return;
    NextHeaderSort(column, m_sortColumn, m_sortAscending);
    SortInstitutionsOnFields(*m_ds, {db::SortField{m_ds->field(field).name, m_sortAscending}});
    ShowHeaderSort(m_grid, column, m_sortAscending);
    syncGridToDataSet();
}

void TFormReg_Ustan::dataSetScrolled() {
    if (m_walking || !m_ds->isOpen() || m_ds->isEmpty())
        return;
    const TUstanRegisterHooks& h = UstanRegisterHooks();
    if (h.createFollowers)
        h.createFollowers();
    if (h.staffScheduleFollows && h.staffScheduleFollows())
        SyncStaffScheduleWithInstitution(RowKey(*m_ds));
    if (h.personnelFollows && h.personnelFollows()) {
        SetCurrentInstitution(*m_ds);
        if (h.personnelAutoRefresh && h.personnelAutoRefresh() && h.personnelRefilter)
            h.personnelRefilter();
    }
}

// ---- printouts and checks

namespace {
struct TFlagSet {
    bool& flag;
    explicit TFlagSet(bool& f) : flag(f) { flag = true; }
    ~TFlagSet() { flag = false; }
};
} // namespace

void TFormReg_Ustan::Print() {
    TFlagSet walking(m_walking);
    ExportGridToOffice(m_ds.get(), m_grid, 0);
}

TMemoryTable& TFormReg_Ustan::CheckProtocol() const {
    if (TFMain* main = TFMain::Instance())
        if (TMemoryTable* t = main->ReportTables().Table(QStringLiteral("jvMDInstitutionCheck")))
            return *t;
    if (!m_ownProtocol)
        const_cast<TFormReg_Ustan*>(this)->m_ownProtocol = std::make_unique<TMemoryTable>();
    return *m_ownProtocol;
}

void TFormReg_Ustan::Verify() {
    if (!m_ds->isOpen())
        return;
    TFlagSet walking(m_walking);
    if (m_verify.Verify(*m_ds, true)) {
        m_grid->viewport()->update();
        ShowInfo(tr("Помилки не знайдені!"));
        return;
    }
    WaitWindowScope wait(0);
    QStringList fields;
    {
        m_verify.SetColor(*m_ds);
        TMemoryTable& md = CheckProtocol();
        if (!md.isOpen())
            md.open();
        m_verify.Protocol(*m_ds, md);
        // The protocol as the grid the printout takes: a data set of the rows, kept in memory.
        m_protocolDs = std::make_unique<db::DataSet>(m_db, m_tr);
        m_protocolDs->setSelectSql(QStringLiteral(
            "select cast(null as integer) dic_oblast_id, cast(null as integer) gruppa, cast(null as integer) territoriy, "
            "cast(null as integer) nom_ustan, cast(null as varchar(1000)) povna_nazva, "
            "cast(null as varchar(1000)) error_text, cast(null as varchar(20)) error_kind from rdb$database where 1 = 0"));
        m_protocolDs->setCachedUpdates(true);
        m_tr.startIfNeeded();
        m_protocolDs->open();
        for (md.first(); md.recordCount() > 0; md.next()) {
            m_protocolDs->append();
            for (const TMemField& f : md.fields())
                m_protocolDs->setValue(f.name, md.value(f.name));
            m_protocolDs->post();
            if (md.recNo() == md.recordCount())
                break;
        }
        m_protocolDs->first();
        if (!m_protocolGrid) {
            m_protocolGrid = new QTableView(this);
            m_protocolGrid->setObjectName(QStringLiteral("RxDBGridProtocol"));
            m_protocolGrid->hide();
        }
        auto* model = new db::DataSetModel(m_protocolDs.get(), m_protocolGrid);
        const QStringList titles = InstitutionProtocolTitles();
        const QStringList names{"dic_oblast_id", "gruppa", "territoriy", "nom_ustan", "povna_nazva", "error_text", "error_kind"};
        QList<db::DataSetColumn> columns;
        for (int i = 0; i < names.size(); ++i)
            columns << db::DataSetColumn(names[i], titles[i]);
        model->setColumns(columns);
        QAbstractItemModel* old = m_protocolGrid->model();
        m_protocolGrid->setModel(model);
        delete old;
        fields = GridVisibleFields(m_protocolGrid);
    }
    wait.release();
    const int application = TSettings::GetInstance()->intValue(TIniSetting::isPrintApplication);
    if (application == 0 || application == 1) {
        if (!HasGridExportHandler())
            ShowError(application == 0 ? tr("MS Excel в системі не знайдено")
                                       : tr("OpenOffice.org Calc в системі не знайдено"));
        else
            ExportGridToOffice(m_protocolDs.get(), m_protocolGrid, application == 1 ? 990 : 0, tr("Медичні заклади"));
    }
    m_verify.SetColor(*m_ds);
    m_grid->viewport()->update();
}

void TFormReg_Ustan::EHealthExport() {
    const TUstanRegisterHooks& h = UstanRegisterHooks();
    // (a negative count: the dictionaries could not be looked for, and the user has been told why)
    const int dictionaries = h.eHealthDictionaryCount ? h.eHealthDictionaryCount() : 0;
    if (dictionaries < 0)
        return;
    if (dictionaries == 0) {
        ShowWarning(tr("Не знайдено довідники для eHealth\r\nПеревірте з'єднання з мережею Internet"));
        return;
    }
    if (h.eHealthEditor && m_ds->isOpen() && !m_ds->isEmpty())
        h.eHealthEditor(*m_ds);
}

bool TFormReg_Ustan::TreeViewOn() const { return m_views->currentWidget() != m_grid; }

} // namespace vc::ustan
