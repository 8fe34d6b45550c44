#include "vacations/schedules/ui/ScheduleWindows.h"
#include "shell/widgets/DateEdit.h"
#include "vacations/schedules/ui/ScheduleSession.h"
#include "vacations/schedules/ui/SheetWindows.h"
#include "vacations/schedules/ui/WorkTypeWindows.h"
#include "vacations/ui/InstitutionPane.h"

#include "core/connection/DBProperties.h"
#include "core/data/SqlText.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/keys/KeyParams.h"
#include "core/objects/Institution.h"
#include "core/ui/GridRoutines.h"
#include "institutions/podrazd/SubdivisionAccess.h"
#include "institutions/podrazd/SubdivisionUtil.h"
#include "institutions/ustan/RegisterMenuCopy.h"
#include "core/log/Log.h"
#include "core/files/WorkFolder.h"
#include "core/files/IniFile.h"
#include "core/ui/HeaderSort.h"
#include "institutions/ustan/UstanTree.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/FormStorage.h"
#include "shell/pickers/WorkerSelect.h"
#include "vacations/schedules/SchedulePrint.h"
#include "shell/forms/WorkingDate.h"
#include "shell/mainwindow/Dispatcher.h"

#include <QAction>
#include <QTreeView>
#include <QStackedWidget>
#include <QSplitter>
#include <QMenu>
#include <QActionGroup>
#include <QCheckBox>
#include <QShortcut>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vc::schedules {

namespace {

QStringList schedMonthNames() {
    return {QCoreApplication::translate("Schedule", "Січень"),   QCoreApplication::translate("Schedule", "Лютий"),
            QCoreApplication::translate("Schedule", "Березень"), QCoreApplication::translate("Schedule", "Квітень"),
            QCoreApplication::translate("Schedule", "Травень"),  QCoreApplication::translate("Schedule", "Червень"),
            QCoreApplication::translate("Schedule", "Липень"),   QCoreApplication::translate("Schedule", "Серпень"),
            QCoreApplication::translate("Schedule", "Вересень"), QCoreApplication::translate("Schedule", "Жовтень"),
            QCoreApplication::translate("Schedule", "Листопад"), QCoreApplication::translate("Schedule", "Грудень")};
}

// The fills offered for the printout's days off and duties, as colour values with the blue byte
// first (-1: no fill).
QComboBox* colourBox(QWidget* parent, const QString& name, int colour) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    const QList<QPair<QString, int>> colours{
        {QCoreApplication::translate("Schedule", "Без заливки"), -1},
        {QCoreApplication::translate("Schedule", "Світло-сірий"), 0xE0E0E0},
        {QCoreApplication::translate("Schedule", "Сірий"), 0xC2C2C2},
        {QCoreApplication::translate("Schedule", "Темно-сірий"), 0xA2A2A2},
        {QCoreApplication::translate("Schedule", "Світло-жовтий"), 0xCCFFFF},
        {QCoreApplication::translate("Schedule", "Світло-зелений"), 0xCCFFCC},
        {QCoreApplication::translate("Schedule", "Світло-блакитний"), 0xFFFFCC},
        {QCoreApplication::translate("Schedule", "Рожевий"), 0xCC99FF},
    };
    for (const auto& [caption, value] : colours)
        box->addItem(caption, value);
    box->setCurrentIndex(std::max(0, box->findData(colour)));
    return box;
}

// A period cell of the register ("2024 Квітень") that sorts by its month.
class MonthItem : public QTableWidgetItem {
public:
    MonthItem(const QString& text, int month) : QTableWidgetItem(text) { setData(Qt::UserRole + 1, month); }
    bool operator<(const QTableWidgetItem& other) const override {
        return data(Qt::UserRole + 1).toInt() < other.data(Qt::UserRole + 1).toInt();
    }
};

QTableWidget* schedGrid(QWidget* parent, const QString& name) {
    auto* g = new QTableWidget(parent);
    g->setObjectName(name);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    return g;
}

} // namespace

// ---------------------------------------------------------------- the working-day dialog

TFScheduleDetailsEd::TFScheduleDetailsEd(const TScheduleCell& cell, bool dayOff, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFScheduleDetailsEd"));
    setWindowTitle(tr("Робочий день"));
    auto* form = new QFormLayout;
    m_dayOff = new QComboBox(this);
    m_dayOff->addItems({tr("ні"), tr("так")});
    m_dayOff->setCurrentIndex(dayOff ? 1 : 0);
    form->addRow(tr("Вихідний"), m_dayOff);
    auto spin = [this](int max, int value) {
        auto* s = new QSpinBox(this);
        s->setRange(0, max);
        s->setValue(std::clamp(value, 0, max));
        connect(s, &QSpinBox::valueChanged, this, [this] { recalc(); });
        return s;
    };
    const bool time = cell.IsWorkTime();
    m_sh = spin(23, time ? cell.StartH : 0);
    m_sm = spin(59, time ? cell.StartM : 0);
    m_fh = spin(24, time ? cell.FinishH : 0);
    m_fm = spin(59, time ? cell.FinishM : 0);
    m_bh = spin(12, time ? cell.BreakH : 0);
    m_bm = spin(59, time ? cell.BreakM : 0);
    auto pair = [this](QWidget* a, QWidget* b) {
        auto* w = new QWidget(this);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(a);
        l->addWidget(new QLabel(tr("год."), w));
        l->addWidget(b);
        l->addWidget(new QLabel(tr("хв."), w));
        return w;
    };
    form->addRow(tr("Початок"), pair(m_sh, m_sm));
    form->addRow(tr("Кінець"), pair(m_fh, m_fm));
    form->addRow(tr("Тривалість перерви"), pair(m_bh, m_bm));
    m_length = new QLineEdit(this);
    m_length->setReadOnly(true);
    form->addRow(tr("Тривалість робочого дня"), m_length);
    auto* buttons = new QDialogButtonBox(this);
    auto* saveButton = buttons->addButton(tr("Зберегти"), QDialogButtonBox::AcceptRole);
    saveButton->setToolTip(tr("F2"));
    saveButton->setShortcut(QKeySequence(Qt::Key_F2));
    buttons->addButton(tr("Скасувати"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { save(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_dayOff, &QComboBox::currentIndexChanged, this, [this] { recalc(); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    recalc();
}

TScheduleCell TFScheduleDetailsEd::Cell() const {
    return TScheduleCell::Time(m_sh->value(), m_sm->value(), m_fh->value(), m_fm->value(), m_bh->value(), m_bm->value());
}

bool TFScheduleDetailsEd::DayOff() const { return m_dayOff->currentIndex() == 1; }

void TFScheduleDetailsEd::recalc() {
    const bool off = DayOff();
    for (QSpinBox* s : {m_sh, m_sm, m_fh, m_fm, m_bh, m_bm})
        s->setEnabled(!off);
    const int m = off ? 0 : TScheduleEditor::ManualMinutes(Cell());
    m_length->setText(QStringLiteral("%1 %2 %3 %4").arg(m / 60).arg(tr("год.")).arg(m % 60).arg(tr("хв.")));
}

void TFScheduleDetailsEd::save() {
    if (!DayOff()) {
        const QString error = TScheduleEditor::CheckManual(Cell());
        if (!error.isEmpty()) {
            ShowError(error);
            return;
        }
    }
    accept();
}

// ---------------------------------------------------------------- the month's schedule

TFScheduleDetails::TFScheduleDetails(const TScheduleHeader& header, bool isNew, QWidget* parent)
    : QDialog(parent), m_header(header), m_isNew(isNew) {
    setObjectName(QStringLiteral("TFScheduleDetails"));
    setWindowTitle(tr("Графік роботи"));
    auto* layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    layout->addWidget(m_pages);

    // "Умови"
    auto* settings = new QWidget(m_pages);
    auto* form = new QFormLayout(settings);
    auto* period = new QWidget(settings);
    auto* pl = new QHBoxLayout(period);
    pl->setContentsMargins(0, 0, 0, 0);
    m_monthBox = new QComboBox(period);
    m_monthBox->setObjectName(QStringLiteral("MonthBox"));
    m_monthBox->addItems(schedMonthNames());
    m_monthBox->setCurrentIndex(std::clamp(header.Month, 1, 12) - 1);
    m_year = new QSpinBox(period);
    m_year->setObjectName(QStringLiteral("YearBox"));
    m_year->setRange(2010, 2050);
    m_year->setValue(std::clamp(header.Year, 2010, 2050));
    pl->addWidget(m_monthBox);
    pl->addWidget(m_year);
    pl->addStretch();
    // "Дата формування": the date the schedule is drawn up on, printed under it
    m_repDate = NewDateBox(header.RepDate.isValid() ? header.RepDate : WorkingDate(), settings);
    m_repDate->setObjectName(QStringLiteral("RepDateEdit"));
    m_repDate->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_repDate->setCalendarPopup(true);
    form->addRow(tr("Дата формування"), m_repDate);
    form->addRow(tr("Період"), period);
    m_subdivision = new QComboBox(settings);
    m_subdivision->setObjectName(QStringLiteral("SubdivisionBox"));
    form->addRow(tr("Підрозділ"), m_subdivision);
    const QString signers[3] = {tr("Відповідальна особа"), tr("Керівник підрозділу"), tr("Працівник кадр. служби")};
    const vacations::TSignerNames signerNames{QStringLiteral("eSignerPost%1"), QStringLiteral("eSignerName%1"),
                                              QStringLiteral("bSignerSelect%1"), QStringLiteral("bSignerClear%1")};
    for (int i = 0; i < 3; ++i) {
        const vacations::TSignerLine line = vacations::SignerLine(
            settings, signerNames, i, tr("Посада"), [this, i] { RunGuarded(this, [this, i] { PickSigner(i); }); },
            [this, i] { ClearSigner(i); });
        m_signerPost[size_t(i)] = line.post;
        m_signerName[size_t(i)] = line.name;
        m_signerClear[size_t(i)] = line.clear;
        form->addRow(signers[i], line.line);
        // typed text is the signature as printed and stored
        connect(line.post, &QLineEdit::textEdited, this, [this, i](const QString& t) { signer(i).PostName = t; });
        connect(line.name, &QLineEdit::textEdited, this, [this, i](const QString& t) { signer(i).Name = t; });
        showSigner(i);
    }
    // "Статус працівника": the statuses of the workers a schedule is formed for (not stored)
    form->addRow(tr("Статус працівника"),
                 vacations::WorkerStatusLine(settings, QStringLiteral("StatusEdit"), QStringLiteral("StatusPick"), &m_status));
    const QStringList rateCaptions{tr("Графік роб. для 1 ставки"), tr("Графік роб. для 0.75 ст."),
                                   tr("Графік роб. для 0.5 ст."), tr("Графік роб. для 0.25 ст.")};
    for (int i = 0; i < 4; ++i) {
        m_rateTypes[size_t(i)] = new QComboBox(settings);
        form->addRow(rateCaptions[i], m_rateTypes[size_t(i)]);
    }
    m_dutyType = new QComboBox(settings);
    form->addRow(tr("Чергування за змовч."), m_dutyType);
    m_sort = new QComboBox(settings);
    m_sort->addItems({tr("Номером рядка у штатному розписі"), tr("Табельним номером"), tr("ПІБ")});
    form->addRow(tr("Сортувати за"), m_sort);
    m_group = new QComboBox(settings);
    m_group->addItems({tr("так"), tr("ні")});
    form->addRow(tr("Групувати записи що стосуються одного працівника"), m_group);
    m_dayOffCaption = new QLineEdit(tr("ВХ"), settings);
    m_dayOffCaption->setMaxLength(2);
    m_dayOffColor = colourBox(settings, QStringLiteral("DayOffColor"), 0xC2C2C2);
    {
        auto* line = new QWidget(settings);
        auto* ll = new QHBoxLayout(line);
        ll->setContentsMargins(0, 0, 0, 0);
        ll->addWidget(m_dayOffCaption);
        ll->addWidget(m_dayOffColor, 1);
        form->addRow(tr("Позначати вихідні дні при друку звіту"), line);
    }
    m_dutyColor = colourBox(settings, QStringLiteral("DutyColor"), 0xA2A2A2);
    form->addRow(tr("Позначати добові чергування при друку звіту"), m_dutyColor);
    auto* formButton = new QPushButton(tr("Сформувати"), settings);
    formButton->setObjectName(QStringLiteral("FormButton"));
    form->addRow(QString(), formButton);
    connect(formButton, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { FormSchedule(); }); });
    m_pages->addTab(settings, tr("Умови"));

    // "Графік"
    auto* gridPage = new QWidget(m_pages);
    auto* gl = new QVBoxLayout(gridPage);
    gl->setContentsMargins(0, 0, 0, 0);
    auto* menu = new QMenuBar(gridPage);
    auto* bar = new QToolBar(gridPage);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    gl->addWidget(menu);
    gl->addWidget(bar);
    auto* edit = menu->addMenu(tr("Правка"));
    auto action = [&](const QString& text, const QString& hint, const QKeySequence& key, auto slot) {
        auto* a = new QAction(text, this);
        a->setToolTip(hint);
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
        gridPage->addAction(a);
        edit->addAction(a);
        bar->addAction(a);
        connect(a, &QAction::triggered, this, [this, slot] { RunGuarded(this, [this, slot] { (this->*slot)(); }); });
        return a;
    };
    m_save = action(tr("Зберегти"), tr("Зберегти зміни до БД"), QKeySequence(), &TFScheduleDetails::SaveSchedule);
    action(tr("Довідник"), tr("Встановити значення з довідника \"Графік роботи\""), QKeySequence(), &TFScheduleDetails::SetWorkType)
        ->setObjectName(QStringLiteral("actSetWorkType"));
    action(tr("Змінити"), tr("Встановити значення вручну"), QKeySequence(), &TFScheduleDetails::SetManual);
    action(tr("Чергування"), tr("Добове чергування"), QKeySequence(), &TFScheduleDetails::SetDuty);
    action(tr("Вихідний"), tr("Встановити вихідний день"), QKeySequence(), &TFScheduleDetails::SetDayOff);
    action(tr("Відпустка"), tr("Відпустка"), QKeySequence(), &TFScheduleDetails::SetVacation);
    action(tr("Копіювати"), tr("Копіювати значення комірки"), QKeySequence(Qt::CTRL | Qt::Key_C), &TFScheduleDetails::CopyCell);
    m_paste = action(tr("Вставити"), tr("Вставити у виділену область"), QKeySequence(Qt::CTRL | Qt::Key_V),
                     &TFScheduleDetails::PasteCell);
    m_paste->setEnabled(false);
    auto* card = action(tr("Картка"), tr("Особова картка"), QKeySequence(), &TFScheduleDetails::ShowPersonnelCard);
    card->setObjectName(QStringLiteral("actPersonnelCard"));
    card->setVisible(!SessionIsScheduler());
    // selection: a single cell, or (extended) rectangles; a whole row's days; a whole column
    auto* select = menu->addMenu(tr("Виділення"));
    auto* expert = new QAction(tr("Виділення"), this);
    expert->setObjectName(QStringLiteral("actExpertSelect"));
    expert->setToolTip(tr("розширене виділення"));
    expert->setCheckable(true);
    expert->setChecked(true);
    connect(expert, &QAction::toggled, this, [this](bool on) {
        m_grid->setSelectionMode(on ? QAbstractItemView::ContiguousSelection : QAbstractItemView::SingleSelection);
        if (!on && m_grid->currentItem())
            m_grid->setCurrentCell(m_grid->currentRow(), m_grid->currentColumn());
    });
    auto* rowSelect = new QAction(tr("Рядок"), this);
    rowSelect->setObjectName(QStringLiteral("actRowSelect"));
    rowSelect->setToolTip(tr("Виділити рядок"));
    connect(rowSelect, &QAction::triggered, this, [this] {
        if (!m_month || m_grid->currentRow() < 0)
            return;
        m_grid->clearSelection();
        m_grid->setRangeSelected(QTableWidgetSelectionRange(m_grid->currentRow(), 7, m_grid->currentRow(), 6 + m_month->Days()), true);
    });
    auto* colSelect = new QAction(tr("Стовбець"), this);
    colSelect->setObjectName(QStringLiteral("actColSelect"));
    colSelect->setToolTip(tr("Виділити стовбець"));
    connect(colSelect, &QAction::triggered, this, [this] {
        if (m_grid->rowCount() == 0 || m_grid->currentColumn() < 0)
            return;
        m_grid->clearSelection();
        m_grid->setRangeSelected(
            QTableWidgetSelectionRange(0, m_grid->currentColumn(), m_grid->rowCount() - 1, m_grid->currentColumn()), true);
    });
    for (QAction* a : {expert, rowSelect, colSelect}) {
        select->addAction(a);
        bar->addAction(a);
        gridPage->addAction(a);
    }
    auto* docs = menu->addMenu(tr("Документи"));
    m_print = new QAction(tr("Друк"), this);
    m_print->setObjectName(QStringLiteral("actPrintReport"));
    m_print->setToolTip(tr("Друк графіку роботи"));
    docs->addAction(m_print);
    bar->addAction(m_print);
    connect(m_print, &QAction::triggered, this, [this] { RunGuarded(this, [this] { PrintSchedule(); }); });
    m_print->setEnabled(false);
    auto* p5 = new QAction(tr("Форма П-5"), this);
    docs->addAction(p5);
    bar->addAction(p5);
    connect(p5, &QAction::triggered, this, [this] { RunGuarded(this, [this] { OpenP5(); }); });
    auto* help = new QAction(tr("Допомога"), this);
    help->setObjectName(QStringLiteral("actHelp"));
    help->setShortcut(QKeySequence(Qt::Key_F1));
    help->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    gridPage->addAction(help);
    menu->addAction(help);
    connect(help, &QAction::triggered, this, [] {
        ShowInfo(tr("Під час редагування графіку можливе виділення більш ніж однієї комірки:\r\n"
                    "Для цього потрібно увімкнути розширений режим, натиснувши кнопку 'Виділення' на панелі інструментів\r\n"
                    "Ctrl - виділення рядка\r\nShift - виділення прямокутної області\r\n"
                    "При виділенні комірок на рівні підрозділу - виділяються відповідні стовбці для всього підрозділу."));
    });
    bar->addSeparator();
    bar->addWidget(new QLabel(tr("Ширина колонок") + QLatin1Char(' '), bar));
    m_columnWidth = new QSpinBox(bar);
    m_columnWidth->setObjectName(QStringLiteral("eColWidth"));
    m_columnWidth->setRange(30, 99);
    m_columnWidth->setValue(60);
    bar->addWidget(m_columnWidth);
    m_grid = schedGrid(gridPage, QStringLiteral("ScheduleGrid"));
    m_grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    QStringList captions{tr("Таб.№"), tr("Стать"), tr("ПІБ"), tr("Посада"), tr("Ставка"), tr("Всього"), QStringLiteral("0")};
    for (int d = 1; d <= 32; ++d)
        captions << QString::number(d);
    m_grid->setColumnCount(int(captions.size()));
    m_grid->setHorizontalHeaderLabels(captions);
    m_grid->horizontalHeader()->setSectionsMovable(false);
    m_grid->horizontalHeader()->setSectionsClickable(true);
    // a click on a title sorts; it does not select the column
    disconnect(m_grid->horizontalHeader(), SIGNAL(sectionPressed(int)), m_grid, SLOT(selectColumn(int)));
    disconnect(m_grid->horizontalHeader(), SIGNAL(sectionEntered(int)), m_grid, SLOT(_q_selectColumn(int)));
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { RunGuarded(this, [this, column] { SortByColumn(column); }); });
    // the day columns as wide as "Ширина колонок" says
    auto widths = [this] {
        for (int c = 6; c < m_grid->columnCount(); ++c)
            m_grid->setColumnWidth(c, m_columnWidth->value());
    };
    widths();
    connect(m_columnWidth, &QSpinBox::valueChanged, this, widths);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { RunGuarded(this, [this] { SetManual(); }); });
    gl->addWidget(m_grid, 1);
    m_pages->addTab(gridPage, tr("Графік"));

    // the day-off caption and fills of the printout and the grouping are kept between openings
    m_storage = std::make_unique<TFormStorage>(this);
    m_storage->SetStorePlacement(false);
    m_storage->AddValue(QStringLiteral("DayOffCaption"), [this] { return m_dayOffCaption->text(); },
                        [this](const QString& v) { m_dayOffCaption->setText(v.left(2)); });
    m_storage->AddValue(QStringLiteral("DayOffColor"), [this] { return m_dayOffColor->currentData().toString(); },
                        [this](const QString& v) { m_dayOffColor->setCurrentIndex(std::max(0, m_dayOffColor->findData(v.toInt()))); });
    m_storage->AddValue(QStringLiteral("DutyColor"), [this] { return m_dutyColor->currentData().toString(); },
                        [this](const QString& v) { m_dutyColor->setCurrentIndex(std::max(0, m_dutyColor->findData(v.toInt()))); });
    m_storage->AddValue(QStringLiteral("eColWidth"), [this] { return QString::number(m_columnWidth->value()); },
                        [this](const QString& v) { m_columnWidth->setValue(std::clamp(v.toInt(), 30, 99)); });
    m_storage->AddValue(QStringLiteral("Group"), [this] { return QString::number(m_group->currentIndex()); },
                        [this](const QString& v) { m_group->setCurrentIndex(std::clamp(v.toInt(), 0, 1)); });
    m_storage->RestoreFormPlacement();

    // the settings' lists
    RunGuarded(this, [this] { readSettings(); });
    m_pages->setTabEnabled(1, !m_isNew);
    if (!m_isNew)
        RunGuarded(this, [this] {
            m_month = std::make_unique<TScheduleMonth>(TScheduleStore::Form(SessionDatabase(), m_header, false, scope()));
            m_editor = std::make_unique<TScheduleEditor>(*m_month);
            TScheduleStore::Sort(*m_month, TScheduleSort(m_sort->currentIndex()), m_group->currentIndex() == 0);
            fillGrid();
            m_pages->setCurrentIndex(1);
        });
    // as wide as its conditions' row asks (the longer texts of another language included)
    resize(QSize(1200, 640).expandedTo(sizeHint()));
}

TScheduleScope TFScheduleDetails::scope() const {
    TScheduleScope s;
    if (m_status)
        s.Statuses = vacations::WorkerStatusCodes(m_status->text());
    s.SchedulerUser = SessionIsScheduler();
    s.User = SessionUser();
    s.AccessCondition = TSubdivisionAccess::GetInstance().GetCondition(QStringLiteral("sd."), QString(), s.SchedulerUser);
    return s;
}

void TFScheduleDetails::readSettings() {
    db::Database& db = SessionDatabase();
    db::Transaction tr(db, db::TransactionParams::readOnly());
    tr.start();
    db::Query q(db, tr);
    q.setSql(QStringLiteral("select dic_work_type_id, nazva, rec_type from dic_work_type order by dic_work_type_id"));
    q.execute();
    while (q.next()) {
        const int id = q.value(0).toInt();
        const QString name = q.value(1).toString();
        if (q.value(2).toInt() == 1) {
            m_dutyType->addItem(name, id);
        } else {
            for (auto* box : m_rateTypes)
                box->addItem(name, id);
        }
    }
    q.close();
    for (int i = 0; i < 4; ++i)
        m_rateTypes[size_t(i)]->setCurrentIndex(std::max(0, m_rateTypes[size_t(i)]->findData(m_header.RateTypes[size_t(i)])));
    m_dutyType->setCurrentIndex(std::max(0, m_dutyType->findData(m_header.DutyType)));
    // the institution's subdivisions the user may see
    m_subdivision->addItem(QString());
    m_subdivisionIds << -1;
    const QString access = scope().AccessCondition;
    q.setSql(QStringLiteral("select sd.dic_podrazd_id, sd.nazva from dic_podrazd sd where sd.dic_oblast_id = :r"
                            " and sd.gruppa = :g and sd.territoriy = :t and sd.nom_ustan = :n") +
             access + QStringLiteral(" order by sd.prioritet, sd.nazva"));
    BindInstitutionKey(q, m_header.Institution, "r", "g", "t", "n");
    q.execute();
    while (q.next()) {
        m_subdivision->addItem(q.value(1).toString());
        m_subdivisionIds << q.value(0).toInt();
    }
    if (m_header.Subdivision)
        m_subdivision->setCurrentIndex(std::max(0, int(m_subdivisionIds.indexOf(m_header.Subdivision->Subdivision))));
    // a stored schedule keeps its month, subdivision and types
    for (QWidget* w : std::initializer_list<QWidget*>{m_monthBox, m_year, m_subdivision, m_rateTypes[0], m_rateTypes[1],
                                                      m_rateTypes[2], m_rateTypes[3], m_dutyType})
        w->setEnabled(m_isNew);
}

int TFScheduleDetails::workTypeOf(QComboBox* box) const { return box->currentData().toInt(); }

bool TFScheduleDetails::FormSchedule() {
    m_header.RepDate = m_repDate->date();
    m_header.Month = m_monthBox->currentIndex() + 1;
    m_header.Year = m_year->value();
    const int sub = m_subdivisionIds.value(m_subdivision->currentIndex(), -1);
    if (sub >= 0)
        m_header.Subdivision = TSubdivisionKey{m_header.Institution, sub};
    else
        m_header.Subdivision.reset();
    for (int i = 0; i < 4; ++i)
        m_header.RateTypes[size_t(i)] = workTypeOf(m_rateTypes[size_t(i)]);
    m_header.DutyType = workTypeOf(m_dutyType);
    if (sub < 0 && !AskYesNo(tr("Не вибраний підрозділ. Ви дійсно бажаєте сформувати графік для всього закладу?"),
                             TMsgDlgBtn::mbNo))
        return false;
    if (TScheduleStore::ExistsForPeriod(SessionDatabase(), m_header) &&
        !AskYesNo(tr("Графік роботи для заданого періоду вже існує. Створити новий?"), TMsgDlgBtn::mbYes))
        return false;
    m_month = std::make_unique<TScheduleMonth>(TScheduleStore::Form(SessionDatabase(), m_header, m_isNew, scope()));
    m_editor = std::make_unique<TScheduleEditor>(*m_month);
    TScheduleStore::Sort(*m_month, TScheduleSort(m_sort->currentIndex()), m_group->currentIndex() == 0);
    fillGrid();
    m_pages->setTabEnabled(1, true);
    m_pages->setCurrentIndex(1);
    m_grid->setFocus();
    return true;
}

bool TFScheduleDetails::SaveSchedule() {
    if (!m_month)
        return false;
    m_header.RepDate = m_repDate->date();
    try {
        TScheduleStore::Save(SessionDatabase(), m_header, *m_month);
    } catch (const db::DbError& e) {
        // a schedule another workstation deleted or stored meanwhile: said why; the grid keeps its cells
        WriteLog(e.text());
        ShowError(e.isForUser() ? e.text() : tr("Помилка під час збереження"));
        return false;
    } catch (const std::exception& e) {
        WriteLog(QString::fromUtf8(e.what()));
        ShowError(tr("Помилка під час збереження"));
        return false;
    }
    m_isNew = false;
    // a stored schedule keeps its month, subdivision and types
    for (QWidget* w : std::initializer_list<QWidget*>{m_monthBox, m_year, m_subdivision, m_rateTypes[0], m_rateTypes[1],
                                                      m_rateTypes[2], m_rateTypes[3], m_dutyType})
        w->setEnabled(false);
    return true;
}

void TFScheduleDetails::fillGrid() {
    m_grid->setRowCount(0);
    m_rowPost.clear();
    if (!m_month)
        return;
    const int n = m_month->Days();
    for (int d = 1; d <= 32; ++d)
        m_grid->setColumnHidden(6 + d, d > n + 1);
    const QDate next = m_month->Till().addDays(1), prev = m_month->From().addDays(-1);
    m_grid->horizontalHeaderItem(6 + n + 1)->setText(next.toString(QStringLiteral("dd.MM")));
    m_grid->horizontalHeaderItem(6)->setText(prev.toString(QStringLiteral("dd.MM")));
    const QList<int> rows = ScheduleGridRows(*m_month);
    for (int k = 0; k < rows.size(); ++k) {
        const int row = m_grid->rowCount();
        m_grid->insertRow(row);
        m_rowPost << rows[k];
        if (rows[k] >= 0) {
            showRow(row);
            continue;
        }
        // the line of the subdivision of the posts that follow it
        auto* item = new QTableWidgetItem(ScheduleSubdivisionLine(m_month->Posts[rows[k + 1]]));
        QFont f = item->font();
        f.setBold(true);
        item->setFont(f);
        m_grid->setItem(row, 2, item);
    }
    m_print->setEnabled(m_grid->rowCount() > 0);
}

void TFScheduleDetails::showRow(int row) {
    const int i = m_rowPost.value(row, -1);
    if (i < 0 || !m_month)
        return;
    const auto& p = m_month->Posts[i];
    auto put = [&](int col, const QString& text) { m_grid->setItem(row, col, new QTableWidgetItem(text)); };
    put(0, p.TabNumber);
    put(1, p.Sex);
    put(2, p.Name);
    put(3, p.PostName);
    put(4, QString::number(p.Rate));
    put(5, MinutesTotalText(p.MinutesTotal));
    const QString caption = m_dayOffCaption->text();
    put(6, p.Days[33].Text(caption));
    for (int d = 1; d <= m_month->Days() + 1; ++d)
        put(6 + d, p.Days[size_t(d)].Text(caption));
}

void TFScheduleDetails::showRows() {
    for (int r = 0; r < m_grid->rowCount(); ++r)
        showRow(r);
}

TScheduleSelection TFScheduleDetails::selection() const {
    TScheduleSelection sel;
    const auto ranges = m_grid->selectedRanges();
    int top = m_grid->currentRow(), bottom = top, left = m_grid->currentColumn(), right = left;
    if (!ranges.isEmpty()) {
        top = ranges.first().topRow();
        bottom = ranges.first().bottomRow();
        left = ranges.first().leftColumn();
        right = ranges.first().rightColumn();
    }
    // a subdivision's line alone stands for the same columns of every post of the subdivision
    if (top == bottom && top >= 0 && m_rowPost.value(top, 0) < 0)
        while (bottom + 1 < m_rowPost.size() && m_rowPost[bottom + 1] >= 0)
            ++bottom;
    for (int r = top; r <= bottom && r >= 0; ++r)
        if (m_rowPost.value(r, -1) >= 0)
            sel.Posts << m_rowPost[r];
    sel.FirstDay = std::max(1, left - 6);
    sel.LastDay = right - 6;
    if (right < 7)
        sel.Posts.clear();
    return sel;
}

namespace {

TScheduleQuestions schedQuestions() {
    TScheduleQuestions q;
    q.ReplaceVacation = [] {
        return AskYesNo(QCoreApplication::translate(
                            "Schedule", "Виділений період у працівника містить відпустку.\r\nЗамінити її новим значанням?"),
                        TMsgDlgBtn::mbNo);
    };
    q.ReplaceDaysOff = [] {
        return AskYesNo(
            QCoreApplication::translate("Schedule", "Виділена область містить вихідні дні. Замінити їх новим значенням?"),
            TMsgDlgBtn::mbNo);
    };
    return q;
}

} // namespace

void TFScheduleDetails::SetManual() {
    const TScheduleSelection sel = selection();
    if (!m_month || sel.Posts.isEmpty())
        return;
    const TSchedulePost& p = m_month->Posts[sel.Posts.first()];
    const TScheduleCell& c = p.Days[size_t(sel.FirstDay)];
    const bool mark = c.IsMark();
    TFScheduleDetailsEd dialog(mark ? p.Days[0] : c, mark, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_editor->SetManual(sel, dialog.Cell(), dialog.DayOff(), schedQuestions());
    showRows();
}

void TFScheduleDetails::SetDuty() {
    const TScheduleSelection sel = selection();
    if (!m_month || sel.Posts.isEmpty())
        return;
    db::Transaction tr(SessionDatabase(), db::TransactionParams::readOnly());
    const auto type = TWorkType::Read(SessionDatabase(), tr, m_header.DutyType);
    if (!type)
        return;
    const QString message = m_editor->SetDuty(sel, *type, schedQuestions());
    if (!message.isEmpty())
        ShowInfo(message);
    showRows();
}

void TFScheduleDetails::SetWorkType() {
    const TScheduleSelection sel = selection();
    if (!m_month || sel.Posts.isEmpty())
        return;
    int id = 0;
    if (!TFWorkType::ShowInstance(true, TWorkTypeKind::All, this, &id))
        return;
    db::Transaction tr(SessionDatabase(), db::TransactionParams::readOnly());
    const auto type = TWorkType::Read(SessionDatabase(), tr, id);
    if (!type)
        return;
    const QString message = m_editor->ApplyType(sel, *type, schedQuestions());
    if (!message.isEmpty())
        ShowInfo(message);
    showRows();
}

void TFScheduleDetails::SortByColumn(int column) {
    if (!m_month || m_month->Posts.isEmpty())
        return;
    NextHeaderSort(column, m_sortColumn, m_sortAscending);
    // the grid stays on the post it stood on
    const int current = m_rowPost.value(m_grid->currentRow(), -1);
    const std::optional<TPostKey> kept = current >= 0 ? std::optional(m_month->Posts[current].Post) : std::nullopt;
    const int col = m_grid->currentColumn();
    TScheduleStore::SortByColumn(*m_month, column, m_sortAscending, m_group->currentIndex() == 0, m_dayOffCaption->text());
    fillGrid();
    ShowHeaderSort(m_grid, column, m_sortAscending);
    if (kept)
        for (int r = 0; r < m_rowPost.size(); ++r)
            if (m_rowPost[r] >= 0 && m_month->Posts[m_rowPost[r]].Post == *kept) {
                m_grid->setCurrentCell(r, std::max(0, col));
                break;
            }
}

void TFScheduleDetails::ShowPersonnelCard() {
    if (!m_month || SessionIsScheduler())
        return;
    const int i = m_rowPost.value(m_grid->currentRow(), -1);
    if (i < 0)
        return;
    OpenWorkerCardThroughOpener(m_month->Posts[i].Post.Worker, this);
}

void TFScheduleDetails::SetDayOff() {
    if (!m_month)
        return;
    m_editor->SetDayOff(selection(), schedQuestions());
    showRows();
}

void TFScheduleDetails::SetVacation() {
    if (!m_month)
        return;
    m_editor->SetVacation(selection());
    showRows();
}

void TFScheduleDetails::CopyCell() {
    if (!m_month || m_grid->currentColumn() <= 6)
        return;
    if (!m_editor->Copy(selection())) {
        ShowInfo(tr("Копіювання можливе лише для однієї комірки"));
        return;
    }
    m_paste->setEnabled(true);
}

void TFScheduleDetails::PasteCell() {
    if (!m_month)
        return;
    m_editor->Paste(selection(), schedQuestions());
    showRows();
}

void TFScheduleDetails::OpenP5() {
    if (m_month && m_month->NeedSave() &&
        AskYesNo(tr("Ви не зберегли зміни.\r\nНезбережені дані не будуть брати участь у формуванні форми П-5.\r\nЗберегти зміни перед переходом?"),
                 TMsgDlgBtn::mbYes))
        SaveSchedule();
    TfP5Tuning::ShowInstance(std::make_pair(m_header.Institution, m_header.Id), this);
}

void TFScheduleDetails::done(int result) {
    if (m_month && m_month->NeedSave() &&
        AskYesNo(tr("Ви не зберегли зміни. Зберегти зміни перед закриттям графіку?"), TMsgDlgBtn::mbYes))
        RunGuarded(this, [this] { SaveSchedule(); });
    m_storage->SaveFormPlacement();
    QDialog::done(result);
}

TFScheduleDetails::~TFScheduleDetails() = default;

TScheduleSignatory& TFScheduleDetails::signer(int which) {
    return which == 0 ? m_header.Responsible : which == 1 ? m_header.SubdivisionHead : m_header.HR;
}

void TFScheduleDetails::showSigner(int which) {
    const TScheduleSignatory& s = signer(which);
    m_signerPost[size_t(which)]->setText(s.PostName);
    m_signerName[size_t(which)]->setText(s.Name);
    m_signerClear[size_t(which)]->setEnabled(s.Worker.has_value() || !s.Name.isEmpty() || !s.PostName.isEmpty());
}

void TFScheduleDetails::PickSigner(int which) {
    const QString captions[3] = {tr("Вибір відповідальної особи"), tr("Вибір керівника підрозділу"),
                                 tr("Вибір працівника кадрової служби")};
    TWorkerSelectForm picker(this);
    picker.setWindowTitle(captions[which]);
    if (const auto& held = signer(which).Worker) {
        picker.Worker = *held;
        picker.WorkerSet = true;
    } else {
        picker.Institution = m_header.Institution;
        picker.InstitutionSet = true;
    }
    if (picker.exec() != QDialog::Accepted || !picker.WorkerSet)
        return;
    const auto chosen = TScheduleStore::Signatory(SessionDatabase(), picker.Worker);
    if (!chosen)
        return;
    signer(which) = *chosen;
    showSigner(which);
}

void TFScheduleDetails::ClearSigner(int which) {
    signer(which) = TScheduleSignatory{};
    showSigner(which);
}

bool TFScheduleDetails::PrintSchedule() {
    if (!m_month || m_month->Posts.isEmpty()) {
        ShowWarning(tr("Відсутні дані для друку форми"));
        return false;
    }
    TSchedulePrintHead head;
    head.RepDate = m_repDate->date().isValid() ? m_repDate->date() : WorkingDate();
    head.SubdivisionText = m_subdivision->currentText();
    head.DayOffCaption = m_dayOffCaption->text();
    head.DayOffColor = m_dayOffColor->currentData().toInt();
    head.DutyColor = m_dutyColor->currentData().toInt();
    const TScheduleSignatory* signers[3] = {&m_header.Responsible, &m_header.SubdivisionHead, &m_header.HR};
    for (int i = 0; i < 3; ++i)
        head.Signers[size_t(i)] = {signers[i]->PostName, signers[i]->Name};
    std::tie(head.InstitutionName, head.Edrpou) = TScheduleStore::InstitutionHead(SessionDatabase(), m_header.Institution);
    // the grid stays on its cell while the document is written
    const int row = m_grid->currentRow(), column = m_grid->currentColumn();
    const bool printed = schedules::PrintSchedule(*m_month, head);
    if (row >= 0)
        m_grid->setCurrentCell(row, column);
    return printed;
}

// ---------------------------------------------------------------- the register

TFSchedule::TFSchedule(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TFSchedule"));
    setWindowTitle(tr("Графік роботи працівників"));
    auto* layout = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    layout->setMenuBar(menu);
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(bar);
    QList<QAction*> own;
    // each command named as in the other registers, whatever the language of its caption
    auto action = [&](const char* name, const QString& text, const QKeySequence& key, const std::function<void()>& run,
                      bool onBar = true) {
        auto* a = new QAction(text, this);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        own << a;
        if (onBar)
            bar->addAction(a);
        connect(a, &QAction::triggered, this, [this, run] { RunGuarded(this, run); });
        return a;
    };
    action("NewZ", tr("Новий"), QKeySequence(Qt::Key_F7), [this] { NewSchedule(); });
    action("CopyZ", tr("Копія"), QKeySequence(Qt::Key_F5), [this] { CopySchedule(); });
    action("EditZ", tr("Змінити"), QKeySequence(Qt::Key_F4), [this] { EditSchedule(); });
    action("DeleteZ", tr("Вилучити"), QKeySequence(Qt::Key_F8), [this] { DeleteSchedule(); });
    bar->addSeparator();
    own << nullptr;
    action("FilterZ", tr("Фiльтр"), QKeySequence(Qt::Key_F12), [this] { Filter(); });
    action("CancelFilterZ", tr("Скасувати фільтр"), QKeySequence(Qt::Key_F9), [this] { CancelFilter(); });
    bar->addSeparator();
    own << nullptr;
    m_printAction = action("PrintZ", tr("Друк"), QKeySequence(Qt::Key_F11), [this] { Print(); });
    // the view: the tool bar, the filter panel, the fitting of the columns
    m_toolBarAction = vacations::ViewToggle(this, QStringLiteral("VidPanelZ"), tr("Панель інструментів"), bar);
    m_filterPanelAction = vacations::ViewToggle(this, QStringLiteral("VidFilterZ"), tr("Фільтрація записів"), nullptr);
    auto* fitAll = new QAction(tr("Автопідбір ширини колонок"), this);
    fitAll->setObjectName(QStringLiteral("AutoGridZ"));
    fitAll->setShortcut(QKeySequence(Qt::Key_F10));
    fitAll->setShortcutContext(Qt::WindowShortcut);
    addAction(fitAll);
    connect(fitAll, &QAction::triggered, this, [this] { m_grid->resizeColumnsToContents(); });
    auto* fitOne = new QAction(tr("Автопідбір ширини поточної колонки"), this);
    fitOne->setObjectName(QStringLiteral("AutoGridColZ"));
    addAction(fitOne);
    connect(fitOne, &QAction::triggered, this, [this] {
        if (m_grid->currentColumn() >= 0)
            m_grid->resizeColumnToContents(m_grid->currentColumn());
    });
    // the copy of the main menu, or the reduced menu of the schedule-only role
    menu->setObjectName(QStringLiteral("ActionMainMenuBar1"));
    if (SessionIsScheduler()) {
        ustan::BuildSchedulerRegisterMenu(menu, this, 7);
    } else {
        ustan::TRegisterMenuCopyOwn copy;
        copy.edit = own;
        copy.view = {m_toolBarAction, m_filterPanelAction, nullptr, fitAll, fitOne};
        ustan::BuildRegisterMenuCopy(menu, this, 7, copy);
    }

    // the institutions on the left, as a tree (region, group, territory, institution) or a list
    m_split = new QSplitter(Qt::Horizontal, this);
    layout->addWidget(m_split, 1);
    m_pane = new vacations::TInstitutionPane(m_split, this);
    auto* right = new QWidget(m_split);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    m_split->setStretchFactor(1, 2);
    m_split->setSizes({255, 845});
    if (QMenu* view = menu->findChild<QMenu*>(QStringLiteral("mnView")); view && !SessionIsScheduler()) {
        view->addSeparator();
        view->addActions({m_pane->PaneAction(), m_pane->TreeModeAction(), m_pane->ListModeAction()});
    }
    // the filter panel: the period and the subdivision
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("FilterPanel"));
    auto* filter = new QHBoxLayout(panel);
    filter->setContentsMargins(0, 0, 0, 0);
    const QDate today = WorkingDate();
    m_from = NewDateBox(QDate(today.year(), 1, 1), panel);
    m_till = NewDateBox(QDate(today.year(), 12, 31).addYears(1), panel);
    m_from->setObjectName(QStringLiteral("FromDate"));
    m_till->setObjectName(QStringLiteral("TillDate"));
    for (auto* d : {m_from, m_till}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    }
    filter->addWidget(new QLabel(tr("Період з"), panel));
    filter->addWidget(m_from);
    filter->addWidget(new QLabel(tr("по"), panel));
    filter->addWidget(m_till);
    m_subdivision = new vacations::TSubdivisionFilter(filter, this, QStringLiteral("SubdivisionFilter"), SessionDatabase());
    m_subdivision->Box()->setMinimumContentsLength(24);
    m_subdivision->Box()->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    rightLayout->addWidget(panel);
    connect(m_filterPanelAction, &QAction::toggled, panel, &QWidget::setVisible);
    m_grid = schedGrid(right, QStringLiteral("ScheduleRegisterGrid"));
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setColumnCount(3);
    m_grid->setHorizontalHeaderLabels({tr("Медичний заклад"), tr("Підрозділ"), tr("Період")});
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->horizontalHeader()->setSortIndicatorShown(true);
    m_grid->setColumnWidth(0, 420);
    m_grid->setColumnWidth(1, 320);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { RunGuarded(this, [this] { EditSchedule(); }); });
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { RunGuarded(this, [this, column] { SortBy(column); }); });
    rightLayout->addWidget(m_grid, 1);

    RunGuarded(this, [this] { m_pane->Load(SessionDatabase()); });
    connect(m_pane, &vacations::TInstitutionPane::chosen, this, [this] {
        fillSubdivisions();
        Filter();
    });
    RunGuarded(this, [this] { fillSubdivisions(); });
    const auto autoFilter = [this] {
        if (m_armed && m_subdivision->AutoBox()->isChecked())
            RunGuarded(this, [this] { Filter(); });
    };
    connect(m_from, &QDateEdit::dateChanged, this, autoFilter);
    connect(m_till, &QDateEdit::dateChanged, this, autoFilter);
    connect(m_subdivision, &vacations::TSubdivisionFilter::changed, this, [this] {
        if (m_armed)
            RunGuarded(this, [this] { Filter(); });
    });
    // the view's ticks and "авто" kept for the next opening
    m_storage = std::make_unique<TFormStorage>(this);
    m_storage->SetStorePlacement(false);
    m_storage->AddCheckable(m_toolBarAction);
    m_storage->AddCheckable(m_filterPanelAction);
    m_storage->AddCheckable(m_subdivision->AutoBox());
    m_pane->KeepViewIn(*m_storage);
    m_storage->RestoreFormPlacement();
    RunGuarded(this, [this] { Filter(); });
    m_armed = true;
    resize(1100, 600);
}

TFSchedule::~TFSchedule() = default;

QTreeView* TFSchedule::InstitutionTree() const { return m_pane->Tree(); }
QTableWidget* TFSchedule::InstitutionList() const { return m_pane->List(); }
QAction* TFSchedule::TreeModeAction() const { return m_pane->TreeModeAction(); }
QAction* TFSchedule::ListModeAction() const { return m_pane->ListModeAction(); }
TInstitutionKey TFSchedule::Institution() const { return m_pane->Key(); }
QComboBox* TFSchedule::SubdivisionFilter() const { return m_subdivision->Box(); }
QToolButton* TFSchedule::SubdivisionPickButton() const { return m_subdivision->PickButton(); }

void TFSchedule::done(int result) {
    if (m_storage)
        m_storage->SaveFormPlacement();
    // the institution (or tree node) kept for the next opening of the registers
    m_pane->KeepChoice();
    QDialog::done(result);
}

void TFSchedule::ChooseInstitution(const TInstitutionKey& key) {
    m_pane->Choose(key);
    fillSubdivisions();
    Filter();
}

void TFSchedule::fillSubdivisions() { m_subdivision->Fill(Institution()); }

void TFSchedule::PickSubdivision() { m_subdivision->Pick(); }

void TFSchedule::CancelFilter() {
    const bool armed = m_armed;
    m_armed = false;
    const QDate today = WorkingDate();
    m_from->setDate(QDate(today.year(), 1, 1));
    m_till->setDate(QDate(today.year(), 12, 31));
    m_subdivision->Reset();
    m_armed = armed;
    Filter();
}

bool TFSchedule::Print() { return ExportTableToOffice(m_grid, 0); }

void TFSchedule::SortBy(int column) {
    m_sortOrder = column == m_sortColumn && m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_sortColumn = column;
    sortRows();
}

void TFSchedule::sortRows() {
    if (m_sortColumn < 0)
        return;
    const int keep = m_rows.value(m_grid->currentRow()).Id;
    m_grid->sortItems(m_sortColumn, m_sortOrder);
    m_grid->horizontalHeader()->setSortIndicator(m_sortColumn, m_sortOrder);
    // the rows' schedules follow their rows
    QList<Row> sorted;
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        const int index = m_grid->item(r, 0)->data(Qt::UserRole).toInt();
        sorted << m_rowsByIndex.value(index);
        m_grid->item(r, 0)->setData(Qt::UserRole, r);
    }
    m_rows = sorted;
    m_rowsByIndex = sorted;
    for (int r = 0; r < m_rows.size(); ++r)
        if (m_rows[r].Id == keep)
            m_grid->setCurrentCell(r, 0);
}

void TFSchedule::Filter() {
    const int keep = m_rows.value(m_grid->currentRow()).Id;
    m_grid->setRowCount(0);
    m_rows.clear();
    const TInstitutionKey inst = Institution();
    if (inst.Region == -1)
        return;
    db::Database& db = SessionDatabase();
    db::Transaction tr(db, db::TransactionParams::readOnly());
    tr.start();
    db::Query q(db, tr);
    QString sql = QStringLiteral(
        "select rs.reg_schedule_id, ru.povna_nazva, sd.nazva, rs.report_year, rs.report_month, rs.dic_oblast_id, rs.gruppa,"
        " rs.territoriy, rs.nom_ustan from reg_schedule rs"
        " left join reg_ustan ru on ru.dic_oblast_id = rs.dic_oblast_id and ru.gruppa = rs.gruppa"
        " and ru.territoriy = rs.territoriy and ru.nom_ustan = rs.nom_ustan"
        " left join dic_podrazd sd on sd.dic_oblast_id = rs.sub_dic_oblast_id and sd.gruppa = rs.sub_gruppa"
        " and sd.territoriy = rs.sub_territoriy and sd.nom_ustan = rs.sub_nom_ustan"
        " and sd.dic_podrazd_id = rs.dic_podrazd_id"
        " where 0 = 0");
    // the period and the subdivision only while the filter panel is shown and ticked
    const bool filtered = m_filterPanelAction->isChecked();
    QVariantMap p;
    if (filtered) {
        sql += QStringLiteral(" and rs.report_year * 12 + rs.report_month between :m1 and :m2");
        p.insert(QStringLiteral("m1"), m_from->date().year() * 12 + m_from->date().month());
        p.insert(QStringLiteral("m2"), m_till->date().year() * 12 + m_till->date().month());
    }
    sql += vacations::ScheduleRecordCondition(inst, QStringLiteral("rs."), QStringLiteral("sd."),
                                              filtered ? m_subdivision->Chosen() : QString(), p);
    sql += QStringLiteral(" order by rs.report_year, rs.report_month, sd.prioritet, rs.reg_schedule_id");
    q.setSql(sql);
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        q.setParam(it.key(), it.value());
    q.execute();
    const QStringList months = schedMonthNames();
    while (q.next()) {
        const int row = m_grid->rowCount();
        m_grid->insertRow(row);
        m_grid->setItem(row, 0, new QTableWidgetItem(q.value(1).toString()));
        m_grid->item(row, 0)->setData(Qt::UserRole, row);
        m_grid->setItem(row, 1, new QTableWidgetItem(q.value(2).toString()));
        // the period sorts by its month, not by its name
        auto* period = new MonthItem(QStringLiteral("%1 %2").arg(q.value(3).toInt()).arg(months.value(q.value(4).toInt() - 1)),
                                     q.value(3).toInt() * 12 + q.value(4).toInt());
        m_grid->setItem(row, 2, period);
        m_rows << Row{TInstitutionKey{q.value(5).toInt(), q.value(6).toInt(), q.value(7).toInt(), q.value(8).toInt()},
                      q.value(0).toInt(), q.value(3).toInt() * 12 + q.value(4).toInt()};
        if (m_rows.last().Id == keep)
            m_grid->setCurrentCell(row, 0);
    }
    m_rowsByIndex = m_rows;
    sortRows();
    if (m_grid->currentRow() < 0 && m_grid->rowCount() > 0)
        m_grid->setCurrentCell(0, 0);
}

void TFSchedule::openDetails(const TScheduleHeader& header, bool isNew) {
    TFScheduleDetails details(header, isNew, this);
    details.exec();
    Filter();
    for (int r = 0; r < m_rows.size(); ++r)
        if (m_rows[r].Id == details.Header().Id)
            m_grid->setCurrentCell(r, 0);
}

void TFSchedule::NewSchedule() {
    // a node above the institutions: the institution the list stands on
    const TInstitutionKey inst = m_pane->TargetInstitution();
    if (inst.IsEmpty())
        return;
    const int id = TScheduleStore::NextId(SessionDatabase());
    if (id <= 0)
        return;
    openDetails(TScheduleHeader::New(inst, id, WorkingDate()), true);
}

void TFSchedule::CopySchedule() {
    const int row = m_grid->currentRow();
    if (row < 0 || row >= m_rows.size())
        return;
    db::Transaction tr(SessionDatabase(), db::TransactionParams::readOnly());
    auto header = TScheduleHeader::Read(SessionDatabase(), tr, m_rows[row].Institution, m_rows[row].Id);
    tr.commit();
    const int id = TScheduleStore::NextId(SessionDatabase());
    if (!header || id <= 0)
        return;
    header->Id = id;
    openDetails(*header, true);
}

void TFSchedule::EditSchedule() {
    const int row = m_grid->currentRow();
    if (row < 0 || row >= m_rows.size())
        return;
    db::Transaction tr(SessionDatabase(), db::TransactionParams::readOnly());
    const auto header = TScheduleHeader::Read(SessionDatabase(), tr, m_rows[row].Institution, m_rows[row].Id);
    tr.commit();
    if (header)
        openDetails(*header, false);
}

void TFSchedule::DeleteSchedule() {
    const int row = m_grid->currentRow();
    if (row < 0 || row >= m_rows.size() || !AskYesNo(tr("Ви дійсно бажаєте вилучити цей запис?"), TMsgDlgBtn::mbNo))
        return;
    TScheduleStore::Delete(SessionDatabase(), m_rows[row].Institution, m_rows[row].Id);
    Filter();
}

void RegisterScheduleWindows() {
    TCommandDispatcher::instance().RegisterRegisterWindow(7, [] { return std::make_unique<TFSchedule>(); });
    RegisterSheetWindows();
    RegisterWorkTypeWindows();
}

} // namespace vc::schedules

#include "moc_ScheduleWindows.cpp"
