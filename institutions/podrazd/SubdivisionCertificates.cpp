#include "institutions/podrazd/SubdivisionCertificates.h"
#include "shell/widgets/TypingPause.h"

#include "core/db/DataSet.h"
#include "core/db/DataSetModel.h"
#include "core/db/Database.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/state/RegisterState.h"
#include "core/ui/DateBoxChecks.h"
#include "core/ui/GridRoutines.h"
#include "institutions/podrazd/SubdivisionCertificateData.h"
#include "institutions/ustan/CachedRowCommands.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/FormStorage.h"
#include "shell/widgets/DateEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <QTimer>
#include <QVBoxLayout>

namespace vc::podrazd {

namespace {

const char* const kCopied[] = {"AKRED_NAZVA", "SERT_DATE_FROM", "SERT_DATE_TO", "SERT_SER", "SERT_NOM"};
const QString kId = QStringLiteral("REG_PODRAZD_SERT_ID");

TDateEdit* dateBox(const char* name) {
    auto* d = new TDateEdit;
    d->setObjectName(QLatin1String(name));
    d->setDateRange(QDate(1890, 1, 1), QDate(3000, 12, 31));
    return d;
}

QLineEdit* textBox(const char* name, int maxLength) {
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(name));
    e->setMaxLength(maxLength);
    return e;
}

} // namespace

// ---------------------------------------------------------------- list

TFormReg_Podrazd_Sert::TFormReg_Podrazd_Sert(db::Database& db, db::Transaction& trans, const TSubdivisionKey& key,
                                             QWidget* parent)
    : TFLanguage(parent), m_db(db), m_tr(trans), m_key(key), m_ds(std::make_unique<db::DataSet>(db, trans)) {
    setObjectName(QStringLiteral("TFormReg_Podrazd_Sert"));
    runEditor = [](TFormReg_Podrazd_SertEd& e) { e.exec(); };
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    m_bar = new QToolBar;
    m_bar->setObjectName(QStringLiteral("ToolBar1"));
    top->addWidget(m_bar);

    m_grid = new QTableView;
    m_grid->setObjectName(QStringLiteral("RxDBGrid1"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setAlternatingRowColors(true);
    m_model = new db::DataSetModel(m_ds.get(), this);
    m_model->setReadOnly(true);
    m_model->setColumns(
        {{QStringLiteral("SERT_DATE_FROM"),
          QCoreApplication::translate("SubdivisionCertificates", "Дата видачі свідоцтва"), 100,
          QStringLiteral("dd.MM.yyyy")},
         {QStringLiteral("SERT_DATE_TO"),
          QCoreApplication::translate("SubdivisionCertificates", "Термін дії свідоцтва до"), 100,
          QStringLiteral("dd.MM.yyyy")},
         {QStringLiteral("SERT_SER"), QCoreApplication::translate("SubdivisionCertificates", "серія"), 60},
         {QStringLiteral("SERT_NOM"), QCoreApplication::translate("SubdivisionCertificates", "№"), 80},
         {QStringLiteral("AKRED_NAZVA"),
          QCoreApplication::translate("SubdivisionCertificates", "Орган з атестації"), 250}});
    m_grid->setModel(m_model);
    ApplyDescribedColumnWidths(m_grid);
    top->addWidget(m_grid, 1);

    QAction* select =
        addAction_("SelectZ", QCoreApplication::translate("SubdivisionCertificates", "Вибрати"), {}, [this] {
            if (m_ds->isEmpty())
                return;
            TRegisterState::instance().SelectedRecordId = m_ds->asInt(kId);
            accept();
        });
    select->setVisible(false);
    QAction* add = addAction_("NewZ", QCoreApplication::translate("SubdivisionCertificates", "Новий"),
                              Qt::Key_F7, [this] { NewRecord(); });
    QAction* copy = addAction_("CopyZ", QCoreApplication::translate("SubdivisionCertificates", "Копія"),
                               Qt::Key_F5, [this] { CopyRecord(); });
    QAction* edit = addAction_("EditZ", QCoreApplication::translate("SubdivisionCertificates", "Змінити"),
                               Qt::Key_F4, [this] { EditRecord(); });
    QAction* del = addAction_("DeleteZ", QCoreApplication::translate("SubdivisionCertificates", "Вилучити"),
                              Qt::Key_F8, [this] { DeleteRecord(); });
    QAction* filter = addAction_("FilterZ", QCoreApplication::translate("SubdivisionCertificates", "Фiльтр"),
                                 Qt::Key_F12, [this] { Filter(); });
    QAction* cancel = addAction_("CancelFilterZ",
                                 QCoreApplication::translate("SubdivisionCertificates", "Скасувати фільтр"),
                                 Qt::Key_F9, [this] { CancelFilter(); });
    QAction* print = addAction_("PrintZ", QCoreApplication::translate("SubdivisionCertificates", "Друк"),
                                Qt::Key_F11, [this] { ExportGridToOffice(m_ds.get(), m_grid, 0); });
    QAction* panel =
        addAction_("VidPanelZ", QCoreApplication::translate("SubdivisionCertificates", "Панель інструментів"),
                   {}, nullptr);
    QAction* vidFilter =
        addAction_("VidFilterZ", QCoreApplication::translate("SubdivisionCertificates", "Фільтрація записів"),
                   {}, nullptr);
    QAction* fit = addAction_(
        "AutoGridZ", QCoreApplication::translate("SubdivisionCertificates", "Автопідбір ширини колонок"),
        Qt::Key_F10, [this] { FitColumnWidths(m_grid); });
    QAction* fitOne = addAction_(
        "AutoGridColZ",
        QCoreApplication::translate("SubdivisionCertificates", "Автопідбір ширини поточної колонки"), {},
        [this] { FitCurrentColumnWidth(m_grid); });
    m_bar->addActions({select, add, copy, edit, del});
    m_bar->addSeparator();
    m_bar->addActions({filter, cancel});
    m_bar->addSeparator();
    m_bar->addAction(print);
    auto* popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("PopupMenu1"));
    popup->addActions({select, add, copy, edit, del});
    popup->addSeparator();
    popup->addActions({filter, cancel, print});
    popup->addSeparator();
    popup->addActions({panel, vidFilter, fit, fitOne});
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this, popup](const QPoint& p) { popup->popup(m_grid->viewport()->mapToGlobal(p)); });
    connect(m_grid, &QTableView::doubleClicked, this, [this, select, edit] {
        (select->isVisible() ? select : edit)->trigger();
    });

    // The filter panel.
    m_panel = new QWidget;
    m_panel->setObjectName(QStringLiteral("PanelFilter"));
    auto* form = new QFormLayout(m_panel);
    m_issuedFrom = dateBox("eDateFrom");
    m_issuedTo = dateBox("eDateTo");
    auto* dates = new QHBoxLayout;
    dates->addWidget(new QLabel(QCoreApplication::translate("SubdivisionCertificates", "з")));
    dates->addWidget(m_issuedFrom);
    dates->addWidget(new QLabel(QCoreApplication::translate("SubdivisionCertificates", "по")));
    dates->addWidget(m_issuedTo);
    form->addRow(QCoreApplication::translate("SubdivisionCertificates", "Дата видачі"), dates);
    m_body = textBox("eAkredNazva", 140);
    form->addRow(QCoreApplication::translate("SubdivisionCertificates", "Орган з атестації"), m_body);
    m_series = textBox("eSertSer", 10);
    m_number = textBox("eSertNom", 32);
    auto* numbers = new QHBoxLayout;
    numbers->addWidget(m_series);
    numbers->addWidget(new QLabel(QCoreApplication::translate("SubdivisionCertificates", "№")));
    numbers->addWidget(m_number);
    form->addRow(QCoreApplication::translate("SubdivisionCertificates", "Серія"), numbers);
    m_pause = new TTypingPause(this, [this] { RunGuarded(this, [this] { Filter(); }); });
    m_auto = new QCheckBox(QCoreApplication::translate("SubdivisionCertificates", "авто"));
    m_auto->setObjectName(QStringLiteral("CheckBoxAuto"));
    m_auto->setChecked(true);
    form->addRow(QString(), m_auto);
    top->addWidget(m_panel);

    for (QLineEdit* e : {static_cast<QLineEdit*>(m_issuedFrom), static_cast<QLineEdit*>(m_issuedTo), m_body, m_series,
                         m_number}) {
        connect(e, &QLineEdit::textChanged, this, [this] { autoFilter(); });
        connect(e, &QLineEdit::returnPressed, this, [this] { Filter(); });
    }
    connect(m_auto, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            RunGuarded(this, [this] { Filter(); });
    });
    panel->setCheckable(true);
    panel->setChecked(true);
    connect(panel, &QAction::toggled, m_bar, &QWidget::setVisible);
    vidFilter->setCheckable(true);
    vidFilter->setChecked(true);
    connect(vidFilter, &QAction::toggled, m_panel, &QWidget::setVisible);

    // The switches and the columns are kept in the layout file under the window's name.
    m_storage = std::make_unique<TFormStorage>(this);
    m_storage->SetStorePlacement(false);
    m_storage->AddCheckable(panel);
    m_storage->AddCheckable(vidFilter);
    m_storage->AddCheckable(m_auto);
    m_storage->AddGrid(m_grid, [this](int column) { return m_model->column(column).field; });
    {
        const QSignalBlocker b(m_auto); // the first filtering follows
        m_storage->RestoreFormPlacement();
    }
    m_bar->setVisible(panel->isChecked());
    m_panel->setVisible(vidFilter->isChecked());

    Filter();
}

TFormReg_Podrazd_Sert::~TFormReg_Podrazd_Sert() {
    try {
        m_storage->SaveFormPlacement();
    } catch (const std::exception&) {
        // an unwritable layout file loses the switches, nothing else
    }
}

void TFormReg_Podrazd_Sert::keyPressEvent(QKeyEvent* e) {
    // Embedded in a page, Esc and Enter belong to the window around the list.
    if (parentWidget() && !isWindow() && (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return ||
                                          e->key() == Qt::Key_Enter)) {
        if (e->key() != Qt::Key_Escape && m_grid->hasFocus()) {
            QAction* select = Action(QStringLiteral("SelectZ"));
            RunGuarded(this, [this, select] { select->isVisible() ? select->trigger() : EditRecord(); });
            return;
        }
        e->ignore();
        return;
    }
    TFLanguage::keyPressEvent(e);
}

QAction* TFormReg_Podrazd_Sert::addAction_(const char* name, const QString& caption, const QKeySequence& key,
                                           const std::function<void()>& run) {
    auto* a = new QAction(caption, this);
    a->setObjectName(QLatin1String(name));
    if (!key.isEmpty()) {
        a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    if (run)
        connect(a, &QAction::triggered, this, [this, run] { RunGuarded(this, run); });
    addAction(a);
    m_actions.insert(QLatin1String(name), a);
    return a;
}

void TFormReg_Podrazd_Sert::autoFilter() {
    if (m_auto->isChecked())
        m_pause->Restart();
}

void TFormReg_Podrazd_Sert::Filter() {
    m_pause->Cancel();
    const QVariant remembered = m_ds->isOpen() && !m_ds->isEmpty() ? m_ds->value(kId) : QVariant();
    // The window is shut while the list is read; the field typed into gets its focus back.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    auto* focusedEdit = qobject_cast<QLineEdit*>(focused.data());
    const int caret = focusedEdit ? focusedEdit->cursorPosition() : -1;
    const auto reopen = [this, focused, focusedEdit, caret] {
        setEnabled(true);
        if (focused && QApplication::focusWidget() != focused) {
            focused->setFocus(Qt::OtherFocusReason);
            if (focusedEdit && caret >= 0)
                focusedEdit->setCursorPosition(caret);
        }
    };
    setEnabled(false);
    m_ds->close();
    TCertificateFilter f;
    if (!m_issuedFrom->isWrong() && !m_issuedTo->isWrong()) {
        f.issuedFrom = m_issuedFrom->date();
        f.issuedTo = m_issuedTo->date();
    }
    f.body = m_body->text();
    f.series = m_series->text();
    f.number = m_number->text();
    SetupSubdivisionCertificates(*m_ds, m_key, f);
    m_tr.startIfNeeded();
    try {
        m_ds->open();
    } catch (...) {
        reopen();
        throw;
    }
    if (remembered.isValid())
        m_ds->locate(kId, remembered);
    reopen();
}

void TFormReg_Podrazd_Sert::CancelFilter() {
    for (QLineEdit* e : {static_cast<QLineEdit*>(m_issuedFrom), static_cast<QLineEdit*>(m_issuedTo), m_body, m_series,
                         m_number}) {
        const QSignalBlocker b(e);
        e->clear();
    }
    Filter();
}

void TFormReg_Podrazd_Sert::setKey() {
    m_ds->setValue(QStringLiteral("DIC_OBLAST_ID"), m_key.Institution.Region);
    m_ds->setValue(QStringLiteral("GRUPPA"), m_key.Institution.Group);
    m_ds->setValue(QStringLiteral("TERRITORIY"), m_key.Institution.Territory);
    m_ds->setValue(QStringLiteral("NOM_USTAN"), m_key.Institution.Institution);
    m_ds->setValue(QStringLiteral("DIC_PODRAZD_ID"), m_key.Subdivision);
}

void TFormReg_Podrazd_Sert::runEditorOnRow() {
    TFormReg_Podrazd_SertEd editor(*m_ds, m_key, this);
    runEditor(editor);
}

void TFormReg_Podrazd_Sert::NewRecord() {
    m_ds->append();
    setKey();
    runEditorOnRow();
}

void TFormReg_Podrazd_Sert::CopyRecord() {
    QStringList columns;
    for (const char* column : kCopied)
        columns << QLatin1String(column);
    if (ustan::AppendCopyOfCurrentRow(*m_ds, columns, [this] { setKey(); }))
        runEditorOnRow();
}

void TFormReg_Podrazd_Sert::EditRecord() {
    if (m_ds->isEmpty())
        return;
    m_ds->edit();
    runEditorOnRow();
}

void TFormReg_Podrazd_Sert::DeleteRecord() {
    ustan::DeleteCurrentRowAsked(
        *m_ds, QCoreApplication::translate("SubdivisionCertificates", "Ви дійсно бажаєте вилучити цей запис?"));
}

// ---------------------------------------------------------------- editor

TFormReg_Podrazd_SertEd::TFormReg_Podrazd_SertEd(db::DataSet& ds, const TSubdivisionKey& key, QWidget* parent)
    : TFParentEd(parent), m_ds(ds), m_key(key) {
    setObjectName(QStringLiteral("TFormReg_Podrazd_SertEd"));
    setWindowTitle(QCoreApplication::translate("SubdivisionCertificates", "Свідоцтво про атестацію"));
    auto* top = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    top->addLayout(form);
    auto* issued = dateBox("SERT_DATE_FROM");
    auto* validTo = dateBox("SERT_DATE_TO");
    auto* series = textBox("SERT_SER", 10);
    auto* number = textBox("SERT_NOM", 32);
    auto* body = textBox("AKRED_NAZVA", 1000);
    form->addRow(QCoreApplication::translate("SubdivisionCertificates", "Дата видачі свідоцтва"), issued);
    form->addRow(QCoreApplication::translate("SubdivisionCertificates", "Термін дії свідоцтва до"), validTo);
    auto* numbers = new QHBoxLayout;
    numbers->addWidget(series);
    numbers->addWidget(new QLabel(QCoreApplication::translate("SubdivisionCertificates", "№")));
    numbers->addWidget(number);
    form->addRow(QCoreApplication::translate("SubdivisionCertificates", "серія"), numbers);
    form->addRow(QCoreApplication::translate("SubdivisionCertificates", "Орган з атестації"), body);
    // The framework's binding: every value shown as stored, only what the user changes written
    // back; after a failed store the row waits in the cache and a change reopens it.
    m_binding = new TDataBinding(ds, this);
    m_binding->setEditOnChange(true);
    connect(m_binding, &TDataBinding::valueRefused, this, [this](const QString& field, const QString& message) {
        if (QWidget* w = ControlOf(field))
            w->setFocus(Qt::OtherFocusReason);
        ShowError(message.isEmpty() ? QCoreApplication::translate("SubdivisionCertificates", "Невірне значення") : message);
    });
    for (QWidget* w : std::initializer_list<QWidget*>{issued, validTo, series, number, body}) {
        m_controls.insert(w->objectName(), w);
        m_binding->bind(w, w->objectName(), qobject_cast<TDateEdit*>(w) ? TFieldKind::Date : TFieldKind::Text);
    }
    m_ds.setFieldLabel(QStringLiteral("SERT_SER"), QCoreApplication::translate("SubdivisionCertificates", "серія"));
    m_ds.setFieldLabel(QStringLiteral("SERT_NOM"), QCoreApplication::translate("SubdivisionCertificates", "№"));
    m_ds.setFieldLabel(QStringLiteral("AKRED_NAZVA"), QCoreApplication::translate("SubdivisionCertificates", "Орган з атестації"));
    m_binding->load();
    // Leaving a date box checks its date (the check reports a wrong one itself).
    issued->installEventFilter(this);
    validTo->installEventFilter(this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(QCoreApplication::translate("SubdivisionCertificates", "Зберегти"));
    ok->setObjectName(QStringLiteral("bOk"));
    ok->setAutoDefault(false);
    auto* cancel = new QPushButton(QCoreApplication::translate("SubdivisionCertificates", "Скасувати"));
    cancel->setObjectName(QStringLiteral("bCancel"));
    cancel->setAutoDefault(false);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    top->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] {
        RunGuarded(this, [this] {
            if (Save())
                accept();
        });
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    issued->setFocus(Qt::OtherFocusReason);
}

void TFormReg_Podrazd_SertEd::SetText(const QString& column, const QString& text) {
    if (auto* e = qobject_cast<QLineEdit*>(ControlOf(column)))
        e->setText(text);
}

bool TFormReg_Podrazd_SertEd::Save() {
    for (const char* column : {"SERT_DATE_FROM", "SERT_DATE_TO"})
        if (IsDateEditWrong(ControlOf(QLatin1String(column))))
            return false;
    if (!m_binding->store()) // a value a field cannot hold has been told, its field focused
        return false;
    if (const auto failure = CheckSubdivisionCertificate(m_ds)) {
        if (QWidget* w = ControlOf(failure->field); w && w->isEnabled())
            w->setFocus(Qt::OtherFocusReason);
        ShowError(failure->message);
        return false;
    }
    // A new certificate is numbered within its subdivision.
    if (m_ds.state() == db::DataSetState::Insert)
        m_ds.setValue(kId, NextSubdivisionCertificateId(m_ds.database(), m_ds.transaction(), m_key));
    const QVariant remembered = m_ds.value(kId);
    m_ds.post();
    m_ds.applyAndCommitUpdates(); // an error is rolled back and reported; the editor stays open
    if (!m_ds.isOpen())
        m_ds.open();
    m_ds.locate(kId, remembered);
    m_saved = true;
    return true;
}

bool TFormReg_Podrazd_SertEd::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusOut && !m_closing && isVisible())
        if (auto* d = qobject_cast<TDateEdit*>(watched))
            QTimer::singleShot(0, this, [this, d] {
                if (!m_closing && isVisible())
                    IsDateEditWrong(d);
            });
    return TFParentEd::eventFilter(watched, e);
}

void TFormReg_Podrazd_SertEd::done(int result) {
    m_closing = true;
    // Whatever was not stored disappears.
    ustan::DropUnstoredChanges(m_ds);
    TFParentEd::done(m_saved ? QDialog::Accepted : result);
}

} // namespace vc::podrazd

#include "moc_SubdivisionCertificates.cpp"
