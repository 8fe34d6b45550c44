#include "institutions/ustan/UstanRecords.h"
#include "institutions/ustan/CachedRowCommands.h"
#include "shell/forms/DialogButtons.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/widgets/TypingPause.h"

#include "core/db/DataSet.h"
#include "shell/errors/ExceptionHandler.h"
#include "core/db/DataSetModel.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/ui/DateBoxChecks.h"
#include "core/rules/GridRules.h"
#include "core/state/RegisterState.h"
#include "core/ui/GridRoutines.h"
#include "core/ui/HeaderSort.h"
#include "institutions/dictionaries/InstitutionDictionaries.h"
#include "institutions/ustan/UstanData.h"
#include "shell/forms/WorkingDate.h"
#include "shell/framework/TableListForm.h"
#include "shell/widgets/DateEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace vc::ustan {

namespace {

enum class FieldKind { Text, Date, Category, Commission };
struct FieldDef {
    const char* column;
    const char* caption;
    FieldKind kind;
    int maxLength;
};

const FieldDef kLicenceFields[] = {
    {"LICENSE_NUMBER", "Серія та номер ліцензії", FieldKind::Text, 100},
    {"ISSUED_BY", "Ким видано", FieldKind::Text, 1000},
    {"ACTIVE_FROM_DATE", "Термін дії ліцензії з", FieldKind::Date, 0},
    {"EXPIRY_DATE", "по", FieldKind::Date, 0},
    {"WHAT_LICENSED", "Тип ліцензії", FieldKind::Text, 1000},
    {"ORDER_NO", "Номер наказу", FieldKind::Text, 32},
    {"ISSUED_DATE", "Дата видачі ліцензії", FieldKind::Date, 0},
};

const FieldDef kCertificateFields[] = {
    {"SERT_DATE_FROM", "Дата видачі сертифіката", FieldKind::Date, 0},
    {"SERT_DATE_FROM1", "Термін дії сертифіката з", FieldKind::Date, 0},
    {"SERT_DATE_TO", "по", FieldKind::Date, 0},
    {"SERT_NOM", "Реєстраційний номер", FieldKind::Text, 32},
    {"SERT_BLANK_SER", "Сертифікат (бланк): Серія", FieldKind::Text, 10},
    {"SERT_BLANK_NOM", "№", FieldKind::Text, 32},
    {"DIC_AKRED_ID", "Акредитаційна комісія", FieldKind::Commission, 0},
    {"PROTOCOL_DATE", "Протокол МОЗ: Дата", FieldKind::Date, 0},
    {"PROTOCOL_NOM", "№", FieldKind::Text, 32},
    {"KATEG", "Категорія закладу", FieldKind::Category, 0},
};

template <size_t N>
QList<FieldDef> fields(const FieldDef (&a)[N]) {
    return QList<FieldDef>(a, a + N);
}
QList<FieldDef> fieldsOf(TUstanRecordKind kind) {
    return kind == TUstanRecordKind::Licence ? fields(kLicenceFields) : fields(kCertificateFields);
}
QString idColumn(TUstanRecordKind kind) {
    return kind == TUstanRecordKind::Licence ? QStringLiteral("REG_USTAN_LICENSE_ID") : QStringLiteral("REG_USTAN_SERT_ID");
}
const QStringList kCategories{QStringLiteral("вища"), QStringLiteral("перша"), QStringLiteral("друга")};

// The grid columns: field, title, width (0: fitted).
struct ColumnDef {
    const char* field;
    const char* title;
    int width;
};
const ColumnDef kLicenceColumns[] = {
    {"license_number", QT_TRANSLATE_NOOP("vc::ustan::TUstanRecordList", "Серія та номер"), 160},
    {"issued_by", QT_TRANSLATE_NOOP("vc::ustan::TUstanRecordList", "Ким видано"), 152},
    {"active_from_date", QT_TRANSLATE_NOOP("vc::ustan::TUstanRecordList", "Термін дії з"), 138},
    {"expiry_date", QT_TRANSLATE_NOOP("vc::ustan::TUstanRecordList", "Термін дії по"), 81},
    {"what_licensed", QT_TRANSLATE_NOOP("vc::ustan::TUstanRecordList", "Тип ліцензії"), 239},
    {"issued_date", QT_TRANSLATE_NOOP("vc::ustan::TUstanRecordList", "Дата видачі"), 0},
    {"order_no", QT_TRANSLATE_NOOP("vc::ustan::TUstanRecordList", "Номер наказу"), 0},
};
const ColumnDef kCertificateColumns[] = {
    {"sert_date_from", QT_TRANSLATE_NOOP("vc::ustan::TUstanRecordList", "Дата видачі"), 90},
    {"sert_date_from1", QT_TRANSLATE_NOOP("vc::ustan::TUstanRecordList", "Термін дії з"), 90},
    {"sert_date_to", QT_TRANSLATE_NOOP("vc::ustan::TUstanRecordList", "Термін дії по"), 90},
    {"sert_nom", QT_TRANSLATE_NOOP("vc::ustan::TUstanRecordList", "Реєстраційний номер"), 130},
    {"sert_blank_ser", QT_TRANSLATE_NOOP("vc::ustan::TUstanRecordList", "Серія"), 60},
    {"sert_blank_nom", QT_TRANSLATE_NOOP("vc::ustan::TUstanRecordList", "№"), 80},
    {"nazva", QT_TRANSLATE_NOOP("vc::ustan::TUstanRecordList", "Акредитаційна комісія"), 250},
    {"protocol_date", QT_TRANSLATE_NOOP("vc::ustan::TUstanRecordList", "Протокол МОЗ: Дата"), 90},
    {"protocol_nom", QT_TRANSLATE_NOOP("vc::ustan::TUstanRecordList", "№ протоколу"), 80},
    {"kateg", QT_TRANSLATE_NOOP("vc::ustan::TUstanRecordList", "Категорія закладу"), 110},
};

} // namespace

// ---------------------------------------------------------------- list

TUstanRecordList::TUstanRecordList(TUstanRecordKind kind, db::Database& db, db::Transaction& trans,
                                   const TInstitutionKey& key, QWidget* parent)
    : TFLanguage(parent), m_kind(kind), m_db(db), m_tr(trans), m_key(key),
      m_ds(std::make_unique<db::DataSet>(db, trans)) {
    const bool licence = kind == TUstanRecordKind::Licence;
    setObjectName(licence ? QStringLiteral("TFormReg_Ustan_License") : QStringLiteral("TFormReg_Ustan_Sert"));
    runEditor = [](TUstanRecordEditor& e) { e.exec(); };
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    auto* bar = m_bar = new QToolBar;
    bar->setObjectName(QStringLiteral("ToolBar1"));
    top->addWidget(bar);
    auto* popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("PopupMenu1"));
    auto act = [this, bar, popup](const char* name, const QString& caption, const QKeySequence& key,
                                  const std::function<void()>& run, bool onBar = true) {
        auto* a = new QAction(caption, this);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        if (run)
            connect(a, &QAction::triggered, this, run);
        addAction(a);
        if (onBar)
            bar->addAction(a);
        popup->addAction(a);
        return a;
    };
    act("NewZ", tr("Новий"), Qt::Key_F7, [this] { NewRecord(); });
    act("CopyZ", tr("Копія"), Qt::Key_F5, [this] { CopyRecord(); });
    act("EditZ", tr("Змінити"), Qt::Key_F4, [this] { EditRecord(); });
    act("DeleteZ", tr("Вилучити"), Qt::Key_F8, [this] { DeleteRecord(); });
    act("FilterZ", tr("Фiльтр"), Qt::Key_F12, [this] { Filter(); });
    act("CancelFilterZ", tr("Скасувати фільтр"), Qt::Key_F9, [this] { CancelFilter(); });
    act("PrintZ", tr("Друк"), Qt::Key_F11, [this] { ExportGridToOffice(m_ds.get(), m_grid, 0); });
    QAction* vidPanel = act("VidPanelZ", tr("Панель інструментів"), {}, {}, false);
    vidPanel->setCheckable(true);
    vidPanel->setChecked(true);
    connect(vidPanel, &QAction::toggled, bar, &QToolBar::setVisible);
    QAction* vidFilter = act("VidFilterZ", tr("Фільтрація записів"), {}, {}, false);
    vidFilter->setCheckable(true);
    vidFilter->setChecked(true);
    connect(vidFilter, &QAction::toggled, this, [this](bool on) { m_panel->setVisible(on); });
    act("AutoGridZ", tr("Автопідбір ширини колонок"), Qt::Key_F10, [this] { FitColumnWidths(m_grid); }, false);
    act("AutoGridColZ", tr("Автопідбір ширини поточної колонки"), {}, [this] { FitCurrentColumnWidth(m_grid); }, false);

    m_grid = new QTableView;
    m_grid->setObjectName(QStringLiteral("RxDBGrid1"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this, popup](const QPoint& p) { popup->popup(m_grid->viewport()->mapToGlobal(p)); });
    m_model = new db::DataSetModel(m_ds.get(), this);
    QList<db::DataSetColumn> columns;
    const ColumnDef* first = licence ? std::begin(kLicenceColumns) : std::begin(kCertificateColumns);
    const ColumnDef* last = licence ? std::end(kLicenceColumns) : std::end(kCertificateColumns);
    for (const ColumnDef* c = first; c != last; ++c)
        columns.append(db::DataSetColumn(QLatin1String(c->field), tr(c->title), c->width));
    m_model->setColumns(columns);
    m_model->setReadOnly(true);
    m_grid->setModel(m_model);
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].width > 0)
            SetDescribedColumnWidth(m_grid, i, columns[i].width);
    KeepColumnTitlesWhole(m_grid);
    connect(m_grid, &QTableView::doubleClicked, this, &TUstanRecordList::EditRecord);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
        if (i.isValid() && i.row() != m_ds->currentRow())
            m_ds->setCurrentRow(i.row());
    });
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, &TUstanRecordList::sortOnColumn);
    m_grid->installEventFilter(this);
    top->addWidget(m_grid, 1);

    m_panel = new QWidget;
    m_panel->setObjectName(QStringLiteral("PanelFilter"));
    auto* panel = new QFormLayout(m_panel);
    m_filter = new QLineEdit;
    m_filter->setMaxLength(140);
    m_filter->setObjectName(licence ? QStringLiteral("eWhatLicensed") : QStringLiteral("eAkredName"));
    panel->addRow(licence ? tr("Тип ліцензії") : tr("Назва акред. комісії"), m_filter);
    m_pause = new TTypingPause(this, [this] { RunGuarded(this, [this] { Filter(); }); });
    connect(m_filter, &QLineEdit::textChanged, this, [this] {
        if (m_auto->isChecked())
            m_pause->Restart();
    });
    m_filter->installEventFilter(this);
    if (!licence) {
        m_category = new QComboBox;
        m_category->setObjectName(QStringLiteral("cbKateg"));
        m_category->addItem(QString());
        m_category->addItems(kCategories);
        panel->addRow(tr("Категорія закладу"), m_category);
        connect(m_category, &QComboBox::currentIndexChanged, this, &TUstanRecordList::autoFilter);
        m_category->installEventFilter(this);
    }
    m_auto = new QCheckBox(tr("авто"));
    m_auto->setObjectName(QStringLiteral("CheckBoxAuto"));
    m_auto->setChecked(true);
    connect(m_auto, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            Filter();
    });
    panel->addRow(QString(), m_auto);
    top->addWidget(m_panel);
    Filter();
}

QAction* TUstanRecordList::Action(const QString& name) const {
    for (QAction* a : actions())
        if (a->objectName() == name)
            return a;
    return nullptr;
}

void TUstanRecordList::autoFilter() {
    if (m_auto->isChecked())
        Filter();
}

void TUstanRecordList::sortOnColumn(int column) {
    const int field = m_model->fieldOfColumn(column);
    if (!m_ds->isOpen() || field < 0)
        return;
    NextHeaderSort(column, m_sortColumn, m_sortAscending);
    SortDataSetOnFields(*m_ds, {db::SortField{m_ds->field(field).name, m_sortAscending}});
    ShowHeaderSort(m_grid, column, m_sortAscending);
}

bool TUstanRecordList::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
                           (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (enter && watched == m_grid) {
            EditRecord();
            return true;
        }
        if (enter && (watched == m_filter || watched == m_category)) {
            if (m_auto->isChecked())
                Filter();
            focusNextChild();
            return true;
        }
    }
    return TFLanguage::eventFilter(watched, e);
}

TUstanRecordList::~TUstanRecordList() = default;

void TUstanRecordList::Filter() {
    m_pause->Cancel();
    const QVariant remembered = m_ds->isOpen() ? m_ds->value(idColumn(m_kind)) : QVariant();
    m_ds->close();
    if (m_kind == TUstanRecordKind::Licence)
        SetupLicenceDataSet(*m_ds, m_key, m_filter->text());
    else
        SetupCertificateDataSet(*m_ds, m_key, m_filter->text(),
                                m_category ? TFLanguage::GetDataWord(m_category->currentText()) : QString());
    m_tr.startIfNeeded();
    m_ds->open();
    if (m_sortColumn >= 0) { // the user's sort stays across filterings
        const int field = m_model->fieldOfColumn(m_sortColumn);
        if (field >= 0)
            SortDataSetOnFields(*m_ds, {db::SortField{m_ds->field(field).name, m_sortAscending}});
    }
    if (remembered.isValid())
        m_ds->locate(idColumn(m_kind), remembered);
    if (m_ds->currentRow() >= 0)
        m_grid->selectRow(m_ds->currentRow());
}

void TUstanRecordList::CancelFilter() {
    m_filter->blockSignals(true);
    m_filter->clear();
    m_filter->blockSignals(false);
    if (m_category) {
        m_category->blockSignals(true);
        m_category->setCurrentIndex(0);
        m_category->blockSignals(false);
    }
    Filter();
}

void TUstanRecordList::setKey() {
    m_ds->setValue("dic_oblast_id", m_key.Region);
    m_ds->setValue("gruppa", m_key.Group);
    m_ds->setValue("territoriy", m_key.Territory);
    m_ds->setValue("nom_ustan", m_key.Institution);
}

void TUstanRecordList::runEditorOnRow() {
    TUstanRecordEditor editor(m_kind, *m_ds, m_key, this);
    runEditor(editor);
}

void TUstanRecordList::NewRecord() {
    m_ds->append();
    setKey();
    const QDate today = WorkingDate();
    if (m_kind == TUstanRecordKind::Licence) {
        m_ds->setValue("issued_date", today);
        m_ds->setValue("active_from_date", today);
    } else {
        m_ds->setValue("sert_date_from", today);
        m_ds->setValue("sert_date_from1", today);
    }
    runEditorOnRow();
    Filter();
}

void TUstanRecordList::CopyRecord() {
    QStringList columns;
    for (const FieldDef& f : fieldsOf(m_kind))
        columns << QLatin1String(f.column);
    if (!AppendCopyOfCurrentRow(*m_ds, columns, [this] { setKey(); }))
        return;
    runEditorOnRow();
    Filter();
}

void TUstanRecordList::EditRecord() {
    if (m_ds->isEmpty())
        return;
    m_ds->edit();
    runEditorOnRow();
    Filter();
}

void TUstanRecordList::DeleteRecord() { DeleteCurrentRowAsked(*m_ds, tr("Ви дійсно бажаєте вилучити цей запис?")); }

// ---------------------------------------------------------------- editor

TUstanRecordEditor::TUstanRecordEditor(TUstanRecordKind kind, db::DataSet& ds, const TInstitutionKey& key,
                                       QWidget* parent)
    : TFParentEd(parent), m_kind(kind), m_ds(ds), m_key(key) {
    const bool licence = kind == TUstanRecordKind::Licence;
    setObjectName(licence ? QStringLiteral("TFormReg_Ustan_LicenseEd") : QStringLiteral("TFormReg_Ustan_SertEd"));
    setWindowTitle(licence ? tr("Ліцензія медичного закладу") : tr("Акредитаційний сертифікат"));
    // The framework's binding: stored values shown as stored (a category or commission the lists
    // lack included), only what the user changes written back.
    m_binding = new TDataBinding(ds, this);
    connect(m_binding, &TDataBinding::valueRefused, this, [this](const QString& field, const QString& message) {
        if (QWidget* w = ControlOf(field))
            w->setFocus(Qt::OtherFocusReason);
        ShowError(message.isEmpty() ? tr("Невірне значення") : message);
    });
    auto* top = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    top->addLayout(form);
    for (const FieldDef& f : fieldsOf(kind)) {
        const QString column = QLatin1String(f.column);
        QWidget* w = nullptr;
        switch (f.kind) {
        case FieldKind::Date: {
            auto* d = new TDateEdit;
            d->setDateRange(QDate(1890, 1, 1), QDate(3000, 12, 31));
            if (column == QLatin1String("SERT_DATE_FROM1")) {
                // A validity start with an empty end: the end is three years later.
                connect(d, &QLineEdit::editingFinished, this, [this, d] {
                    auto* end = static_cast<TDateEdit*>(ControlOf(QStringLiteral("SERT_DATE_TO")));
                    if (!d->isWrong() && !d->isEmpty() && end->isEmpty())
                        end->setDate(DefaultCertificateEnd(d->date()));
                });
            }
            w = d;
            break;
        }
        case FieldKind::Category: {
            auto* c = new QComboBox;
            c->addItem(QString());
            c->addItems(kCategories);
            w = c;
            break;
        }
        case FieldKind::Commission: {
            auto* c = new QComboBox;
            c->addItem(QString(), QVariant());
            try {
                db::Query q(m_ds.database(), m_ds.transaction());
                q.prepare(QStringLiteral("select dic_akred_id, nazva from dic_akred order by nazva"));
                m_ds.transaction().startIfNeeded();
                q.execute();
                while (q.next())
                    c->addItem(q.value(1).toString(), q.value(0));
                q.close();
            } catch (const std::exception&) {
            }
            connect(c, &QComboBox::currentIndexChanged, c, [c] { c->setToolTip(c->currentText()); });
            w = c;
            break;
        }
        case FieldKind::Text: {
            auto* e = new QLineEdit;
            e->setMaxLength(f.maxLength);
            w = e;
            break;
        }
        }
        w->setObjectName(column);
        m_controls.insert(column, w);
        m_binding->bind(w, column,
                        f.kind == FieldKind::Date   ? TFieldKind::Date
                        : f.kind == FieldKind::Text ? TFieldKind::Text
                                                    : TFieldKind::List);
        m_ds.setFieldLabel(column, tr(f.caption));
        if (f.kind == FieldKind::Commission) {
            auto* row = new QWidget;
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(0, 0, 0, 0);
            auto* pick = new QPushButton(tr("Вибрати"));
            pick->setObjectName(QStringLiteral("sbAkred"));
            pick->setToolTip(tr("Вибрати (Ctrl+F1)"));
            connect(pick, &QPushButton::clicked, this, &TUstanRecordEditor::PickCommission);
            line->addWidget(w, 1);
            line->addWidget(pick);
            form->addRow(tr(f.caption), row);
            continue;
        }
        form->addRow(tr(f.caption), w);
    }
    const auto [ok, cancel] = AddDialogButtons(top);
    connect(ok, &QPushButton::clicked, this, [this] {
        if (Save())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_binding->load();
    // The first field has the focus when the editor opens.
    if (QWidget* first = ControlOf(QLatin1String(fieldsOf(kind).first().column)))
        first->setFocus(Qt::OtherFocusReason);
}

void TUstanRecordEditor::PickCommission() {
    auto* box = qobject_cast<QComboBox*>(ControlOf(QStringLiteral("DIC_AKRED_ID")));
    if (!box)
        return;
    TRegisterState& s = TRegisterState::instance();
    s.SelectedRecordId = picker::NothingChosen;
    s.LocateRecordId = box->currentData().isValid() ? box->currentData().toInt() : 1;
    const TPickResult r = TTableListForm::Pick(FormDic_Akred(), box->currentText(), this);
    const std::pair<bool, int> chosen{r.chosen, r.id};
    if (!chosen.first || chosen.second == picker::NothingChosen)
        return;
    int i = box->findData(chosen.second);
    if (i < 0) { // a commission added in the list meanwhile
        box->addItem(s.SelectedRecordName, chosen.second);
        i = box->count() - 1;
    }
    box->setCurrentIndex(i);
}

void TUstanRecordEditor::keyPressEvent(QKeyEvent* e) {
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (e->key() == Qt::Key_F1 && mods == Qt::ControlModifier) {
        QWidget* box = ControlOf(QStringLiteral("DIC_AKRED_ID"));
        QWidget* focus = focusWidget();
        if (box && focus && (focus == box || focus->objectName() == QLatin1String("sbAkred")))
            PickCommission();
        e->accept();
        return;
    }
    TFParentEd::keyPressEvent(e);
}

void TUstanRecordEditor::SetText(const QString& column, const QString& text) {
    QWidget* w = ControlOf(column);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        c->setCurrentIndex(c->findText(text));
}

bool TUstanRecordEditor::Save() {
    for (const FieldDef& f : fieldsOf(m_kind))
        if (f.kind == FieldKind::Date && IsDateEditWrong(ControlOf(QLatin1String(f.column))))
            return false;
    if (!m_binding->store()) // a value a field cannot hold has been told, its field focused
        return false;
    const auto failure = m_kind == TUstanRecordKind::Licence
                             ? CheckLicence(m_ds)
                             : CheckCertificate(m_ds, [](const TCheckFailure& f) { return AskYesNo(f.message); });
    if (failure) {
        if (QWidget* w = ControlOf(failure->field))
            w->setFocus(Qt::OtherFocusReason);
        if (!failure->question)
            ShowError(failure->message);
        return false;
    }
    const QString id = idColumn(m_kind);
    if (m_ds.state() == db::DataSetState::Insert)
        m_ds.setValue(id, m_kind == TUstanRecordKind::Licence ? NextLicenceId(m_ds.database(), m_ds.transaction(), m_key)
                                                              : NextCertificateId(m_ds.database(), m_ds.transaction(), m_key));
    const QVariant remembered = m_ds.value(id);
    try {
        m_ds.post();
        m_ds.applyAndCommitUpdates();
    } catch (const std::exception& e) {
        MyExcept(this, &e);
        return false;
    }
    m_ds.locate(id, remembered);
    m_saved = true;
    return true;
}

void TUstanRecordEditor::done(int result) {
    // A row that was not saved disappears.
    DropUnstoredChanges(m_ds);
    TFParentEd::done(m_saved ? QDialog::Accepted : result);
}

} // namespace vc::ustan

#include "moc_UstanRecords.cpp"
