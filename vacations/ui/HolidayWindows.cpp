#include "vacations/ui/HolidayWindows.h"

#include "core/db/DataSet.h"
#include "core/db/DataSetModel.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/Dates.h"
#include "core/rules/RecordRights.h"
#include "shell/forms/WorkingDate.h"
#include "shell/widgets/DateEdit.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QSplitter>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace vc::vacations {

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

TFieldDef dateField(const char* field, const char* label, bool required = false) {
    return TFieldDef::of(TFieldKind::Date, QString::fromLatin1(field), u(label), required);
}

bool isFocusIn(const QWidget* w) {
    const QWidget* f = QApplication::focusWidget();
    return w && f && (f == w || w->isAncestorOf(f));
}

} // namespace

const TTableDef& FormDic_Svyata() {
    static const TTableDef def = [] {
        TTableDef d;
        d.name = QStringLiteral("TFormDic_Svyata");
        d.editorName = QStringLiteral("TFormDic_SvyataEd");
        d.caption = u(QT_TRANSLATE_NOOP("TableDef", "Святкові і неробочі дні"));
        d.menuCommand = u(QT_TRANSLATE_NOOP("TableDef", "Святкові та неробочі дні"));
        d.table = QStringLiteral("DIC_SVYATA");
        d.codeField = QStringLiteral("DIC_SVYATA_ID");
        // every user may add a holiday or a copy of one (with the installation's own code)
        d.addRight = TAddRight::Always;
        d.baseSql = QStringLiteral("select * from dic_svyata ");
        d.rangeFormat = QStringLiteral("where (dic_svyata_id>=%D and dic_svyata_id<=%D) ");
        d.nameFormat = QStringLiteral("  and (upper(nazva COLLATE WIN1251_UA) like upper(%S  COLLATE WIN1251_UA)) ");
        const char* const date = QT_TRANSLATE_NOOP("TableDef", "Дата");
        const char* const from = QT_TRANSLATE_NOOP("TableDef", "Діє з");
        const char* const to = QT_TRANSLATE_NOOP("TableDef", "Діє по");
        d.columns = {{d.codeField, u(QT_TRANSLATE_NOOP("TableDef", "Код")), 70},
                     {QStringLiteral("NAZVA"), u(QT_TRANSLATE_NOOP("TableDef", "Назва")), 300},
                     {QStringLiteral("SVYATA_DATE"), u(date), 90, QStringLiteral("dd.MM.yyyy")},
                     {QStringLiteral("DIE_FROM"), u(from), 90, QStringLiteral("dd.MM.yyyy")},
                     {QStringLiteral("DIE_TO"), u(to), 90, QStringLiteral("dd.MM.yyyy")}};
        d.fields = {TFieldDef::text(QStringLiteral("NAZVA"), u(QT_TRANSLATE_NOOP("TableDef", "Назва")), 140, true),
                    TFieldDef::code(d.codeField, u(QT_TRANSLATE_NOOP("TableDef", "Код"))), dateField("SVYATA_DATE", date, true),
                    dateField("DIE_FROM", from), dateField("DIE_TO", to)};
        return d;
    }();
    return def;
}

const TTableDef& FormDic_Day_Transfer() {
    static const TTableDef def = [] {
        TTableDef d;
        d.name = QStringLiteral("TFormDic_Day_Transfer");
        d.editorName = QStringLiteral("TFormDic_Day_TransferEd");
        d.caption = u(QT_TRANSLATE_NOOP("TableDef", "Графік перенесення робочих днів"));
        d.table = QStringLiteral("DIC_DAY_TRANSFER");
        d.codeField = QStringLiteral("DIC_DAY_TRANSFER_ID");
        d.nameField = QString();
        d.baseSql = QStringLiteral("select * from DIC_DAY_TRANSFER where dic_svyata_id = :dic_svyata_id ");
        const char* const from = QT_TRANSLATE_NOOP("TableDef", "Перенести з");
        const char* const to = QT_TRANSLATE_NOOP("TableDef", "Перенести на");
        d.columns = {{QStringLiteral("DATE_FROM"), u(from), 110, QStringLiteral("dd.MM.yyyy")},
                     {QStringLiteral("DATE_TO"), u(to), 110, QStringLiteral("dd.MM.yyyy")}};
        TFieldDef code = TFieldDef::code(d.codeField, u(QT_TRANSLATE_NOOP("TableDef", "Код")));
        code.readOnly = true;
        code.skipTab = true;
        d.fields = {code, dateField("DATE_FROM", from, true), dateField("DATE_TO", to, true)};
        return d;
    }();
    return def;
}

QString HolidayDateText(const QDate& date, const QDate& dieFrom, const QDate& dieTo) {
    if (!date.isValid())
        return QString();
    if (!dieFrom.isValid() && !dieTo.isValid())
        return QLocale(QLocale::Ukrainian, QLocale::Ukraine).toString(date, QStringLiteral("dd MMMM"));
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

// ---- the date column

THolidayDateDelegate::THolidayDateDelegate(QTableView* grid, db::DataSet& ds) : TGridCellDelegate(grid, true, true), m_ds(ds) {}

QString THolidayDateDelegate::DisplayText(int row) const {
    if (row < 0 || row >= m_ds.recordCount())
        return QString();
    const auto at = [&](const char* name) {
        const int f = m_ds.fieldIndex(QString::fromLatin1(name));
        return f < 0 ? QDate() : m_ds.valueAt(row, f).toDate();
    };
    return HolidayDateText(at("SVYATA_DATE"), at("DIE_FROM"), at("DIE_TO"));
}

void THolidayDateDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    TGridCellDelegate::initStyleOption(option, index);
    if (index.row() >= 0 && index.row() < m_ds.recordCount())
        option->text = DisplayText(index.row());
}

// ---- the transfer list

TFormDic_Day_Transfer::TFormDic_Day_Transfer(QWidget* parent) : TTableListForm(FormDic_Day_Transfer(), parent) {
    m_from = new TDateEdit(this);
    m_from->setObjectName(QStringLiteral("deFrom"));
    m_till = new TDateEdit(this);
    m_till->setObjectName(QStringLiteral("deTill"));
    auto* fromLabel = new QLabel(tr("з"), this);
    auto* tillLabel = new QLabel(tr("по"), this);
    fromLabel->setBuddy(m_from);
    tillLabel->setBuddy(m_till);
    AddFilterControl(fromLabel, m_from);
    AddFilterControl(tillLabel, m_till);
    connect(m_from, &TDateEdit::dateChanged, this, [this] { FilterControlChanged(); });
    connect(m_till, &TDateEdit::dateChanged, this, [this] { FilterControlChanged(); });
    // the period filter is off until the user asks for it
    if (QAction* filter = Action(QStringLiteral("VidFilterZ")); filter && !HasFormStorage())
        filter->setChecked(false);
}

void TFormDic_Day_Transfer::Dock(QWidget* host) {
    m_docked = true;
    setWindowFlags(Qt::Widget);
    setParent(host);
    for (const char* name : {"ActionMainMenuBar1", "ActionToolBar1", "Panel1"})
        if (auto* w = findChild<QWidget*>(QString::fromLatin1(name)))
            w->hide();
    if (auto* bar = findChild<QMenuBar*>())
        bar->setVisible(false);
    if (QAction* filter = Action(QStringLiteral("VidFilterZ")))
        filter->setChecked(false);
    // the keys belong to the host window, which hands its commands over
    for (QAction* a : actions())
        a->setShortcut(QKeySequence());
    for (QShortcut* s : findChildren<QShortcut*>())
        s->setEnabled(false);
    setMinimumHeight(100);
}

void TFormDic_Day_Transfer::SetParentId(qint64 id) {
    m_parentId = id;
    if (isVisible() && d_s().isOpen())
        ApplyFilter();
}

void TFormDic_Day_Transfer::ClearFilterControls() {
    // the program's working year
    const QDate today = WorkingDate();
    const QSignalBlocker b1(m_from), b2(m_till);
    m_from->setDate(QDate(today.year(), 1, 1));
    m_till->setDate(QDate(today.year(), 12, 31));
}

void TFormDic_Day_Transfer::AddFilterConditions(TFilterStatement& st) const {
    st.params.insert(QStringLiteral("dic_svyata_id"), m_parentId);
    const QAction* filter = Action(QStringLiteral("VidFilterZ"));
    if (m_docked || !filter || !filter->isChecked())
        return;
    if (m_from->date().isValid()) {
        st.sql += QStringLiteral(" and ((date_from >= :PERIOD_FROM) or (date_to >= :PERIOD_FROM))");
        st.params.insert(QStringLiteral("PERIOD_FROM"), m_from->date());
    }
    if (m_till->date().isValid()) {
        st.sql += QStringLiteral(" and ((date_from <= :PERIOD_TILL) or (date_to <= :PERIOD_TILL))");
        st.params.insert(QStringLiteral("PERIOD_TILL"), m_till->date());
    }
}

bool TFormDic_Day_Transfer::parentStored() const {
    if (m_parentId <= 0)
        return false;
    db::DataSet& ds = d_s();
    db::Transaction tr(ds.database(), db::TransactionParams::readOnly());
    tr.start();
    db::Query q(ds.database(), tr);
    const auto v = q.firstValue(QStringLiteral("select count(*) from dic_svyata where dic_svyata_id = :id"),
                                {{QStringLiteral("id"), m_parentId}});
    tr.commit();
    return v && v->toInt() > 0;
}

bool TFormDic_Day_Transfer::NewRecord() {
    db::DataSet& ds = d_s();
    if (!ds.isOpen())
        return false;
    // a transfer belongs to a stored holiday
    if (!parentStored()) {
        ShowWarning(tr("Спочатку збережіть святковий день."));
        return false;
    }
    if (!NewRecordWithRights(ds, Def().codeField, Def().table, Def().keyColumns(), {}, 1, false))
        return false;
    ds.setValue(QStringLiteral("DIC_SVYATA_ID"), m_parentId);
    return ShowEditor();
}

bool TFormDic_Day_Transfer::CopyRecord() {
    if (!parentStored())
        return false;
    return TTableListForm::CopyRecord();
}

bool TFormDic_Day_Transfer::SelectRecord() {
    db::DataSet& ds = d_s();
    if (!ds.isOpen() || ds.isEmpty()) {
        ShowWarning(tr("Записи відсутні!"));
        return false;
    }
    aID = ds.value(Def().codeField).toLongLong();
    aNazva = ds.value(QStringLiteral("DATE_FROM")).toDate().toString(QStringLiteral("dd.MM.yyyy"));
    accept();
    return true;
}

TTableEditForm* TFormDic_Day_Transfer::CreateEditor() {
    auto* ed = new TTableEditForm(Def(), d_s(), Context(), this);
    ed->setObjectName(Def().editorName);
    return ed;
}

// ---- the holiday list

TFormDic_Svyata::TFormDic_Svyata(QWidget* parent) : TTableListForm(FormDic_Svyata(), parent) {
    resize(760, 560);
    if (db::DataSetModel* model = qobject_cast<db::DataSetModel*>(RxDBGrid1()->model())) {
        const int col = model->columnOfField(QStringLiteral("SVYATA_DATE"));
        if (col >= 0)
            RxDBGrid1()->setItemDelegateForColumn(col, new THolidayDateDelegate(RxDBGrid1(), d_s()));
    }
    auto* splitter = findChild<QSplitter*>(QStringLiteral("rxSplitter1"));
    m_transferPanel = new QWidget(this);
    m_transferPanel->setObjectName(QStringLiteral("pDayTransfer"));
    auto* lay = new QVBoxLayout(m_transferPanel);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(tr("  Графік  перенесення робочих днів"), m_transferPanel);
    lay->addWidget(title);
    m_transfers = new TFormDic_Day_Transfer();
    m_transfers->Dock(m_transferPanel);
    lay->addWidget(m_transfers, 1);
    if (splitter)
        splitter->insertWidget(1, m_transferPanel);

    m_viewTransfers = new QAction(tr("Графік  перенесення робочих днів"), this);
    m_viewTransfers->setObjectName(QStringLiteral("actViewDayTransfer"));
    m_viewTransfers->setCheckable(true);
    m_viewTransfers->setChecked(true);
    addAction(m_viewTransfers);
    if (auto* view = findChild<QMenu*>(QStringLiteral("ViewMenu")))
        view->addAction(m_viewTransfers);
    if (auto* popup = findChild<QMenu*>(QStringLiteral("PopupActionBarEx1")))
        popup->addAction(m_viewTransfers);
    connect(m_viewTransfers, &QAction::toggled, this, [this](bool on) { Guarded([this, on] { setTransfersVisible(on); }); });
    connect(&d_s(), &db::DataSet::currentRowChanged, this, [this] { Guarded([this] { followCurrent(); }); });
}

void TFormDic_Svyata::showEvent(QShowEvent* e) {
    TTableListForm::showEvent(e);
    setTransfersVisible(m_viewTransfers->isChecked());
}

void TFormDic_Svyata::setTransfersVisible(bool on) {
    m_transferPanel->setVisible(on);
    if (on)
        followCurrent();
}

void TFormDic_Svyata::followCurrent() {
    if (!m_viewTransfers || !m_viewTransfers->isChecked() || !m_transferPanel->isVisible())
        return;
    const qint64 id = d_s().isOpen() && !d_s().isEmpty() ? d_s().value(Def().codeField).toLongLong() : 0;
    if (id != m_transfers->ParentId() || !m_transfers->d_s().isOpen())
        m_transfers->SetParentId(id);
}

void TFormDic_Svyata::AfterFilter() { followCurrent(); }

bool TFormDic_Svyata::transfersFocused() const {
    return m_transferPanel->isVisible() && isFocusIn(m_transfers);
}

bool TFormDic_Svyata::NewRecord() {
    return transfersFocused() ? m_transfers->NewRecord() : TTableListForm::NewRecord();
}
bool TFormDic_Svyata::CopyRecord() {
    if (transfersFocused())
        return m_transfers->CopyRecord();
    // a copy of any holiday is a new record of this installation's own
    if (!d_s().isOpen() ||
        !CopyRecordWithRights(d_s(), Def().codeField, Def().table, Def().keyColumns(), {}, 1, true))
        return false;
    return ShowEditor();
}
bool TFormDic_Svyata::HasAddRight(bool) const { return true; }
bool TFormDic_Svyata::EditRecord() {
    return transfersFocused() ? m_transfers->EditRecord() : TTableListForm::EditRecord();
}
bool TFormDic_Svyata::DeleteRecord() {
    if (transfersFocused()) {
        const bool deleted = DeleteRecordInTransaction(m_transfers->d_s(), m_transfers->Def().codeField);
        return deleted;
    }
    return TTableListForm::DeleteRecord();
}
void TFormDic_Svyata::PrintGrid() {
    if (transfersFocused())
        m_transfers->PrintGrid();
    else
        TTableListForm::PrintGrid();
}

TTableEditForm* TFormDic_Svyata::CreateEditor() { return new TFormDic_SvyataEd(d_s(), this); }

// ---- the holiday editor

TFormDic_SvyataEd::TFormDic_SvyataEd(db::DataSet& dataSet, QWidget* parent)
    : TTableEditForm(FormDic_Svyata(), dataSet, {}, parent) {
    setObjectName(FormDic_Svyata().editorName);
    const qint64 id = dataSet.isOpen() ? dataSet.value(QStringLiteral("DIC_SVYATA_ID")).toLongLong() : 0;
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pAdditional"));
    auto* lay = new QVBoxLayout(panel);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(new QLabel(tr("  Графік  перенесення робочих днів"), panel));
    m_transfers = new TFormDic_Day_Transfer();
    m_transfers->Dock(panel);
    // in the editor the transfer list keeps its own keys
    m_transfers->SetParentId(id);
    lay->addWidget(m_transfers, 1);
    if (auto* box = qobject_cast<QBoxLayout*>(layout()))
        box->insertWidget(box->count() - 1, panel, 1);
    else if (layout())
        layout()->addWidget(panel);
    for (QAction* a : m_transfers->actions()) {
        const QString n = a->objectName();
        const QKeySequence key = n == QLatin1String("NewZ")      ? QKeySequence(Qt::Key_F7)
                                 : n == QLatin1String("CopyZ")   ? QKeySequence(Qt::Key_F5)
                                 : n == QLatin1String("EditZ")   ? QKeySequence(Qt::Key_F4)
                                 : n == QLatin1String("DeleteZ") ? QKeySequence(Qt::Key_F8)
                                                                 : QKeySequence();
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
    }
    resize(520, 480);
}

bool TFormDic_SvyataEd::CheckRecord() {
    // an emptied validity bound is stored as no date
    db::DataSet& ds = DataSet();
    for (const char* name : {"DIE_FROM", "DIE_TO"}) {
        const QString f = QString::fromLatin1(name);
        const QVariant v = ds.value(f);
        if (v.isValid() && (!v.toDate().isValid() || v.toDate() == QDate(1899, 12, 30)))
            ds.setValue(f, QVariant());
    }
    // the validity ends no earlier than it begins
    if (!CheckDatesOrder(tr("Діє з"), tr("Діє по"), ds.asDate(QStringLiteral("DIE_FROM")), ds.asDate(QStringLiteral("DIE_TO")))) {
        if (QWidget* w = Editor(QStringLiteral("DIE_TO")))
            w->setFocus();
        return false;
    }
    return true;
}

} // namespace vc::vacations

#include "moc_HolidayWindows.cpp"
