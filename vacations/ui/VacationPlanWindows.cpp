#include "vacations/ui/VacationPlanWindows.h"
#include "core/db/DbError.h"

#include "core/connection/DBProperties.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/keys/KeyParams.h"
#include "core/log/Log.h"
#include "core/rules/Dates.h"
#include "core/ui/GridRoutines.h"
#include "institutions/podrazd/SubdivisionAccess.h"
#include "institutions/podrazd/SubdivisionUtil.h"
#include "institutions/ustan/RegisterMenuCopy.h"
#include "shell/forms/DialogButtons.h"
#include "shell/forms/FormStorage.h"
#include "shell/widgets/SelectViewDialogs.h"
#include "vacations/schedules/ui/ScheduleSession.h"
#include "shell/pickers/WorkerSelect.h"
#include "personnel/ui/PersonnelWindows.h"
#include "vacations/schedules/ScheduleStore.h"
#include "institutions/ustan/UstanTree.h"
#include "core/objects/Institution.h"
#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/forms/WorkingDate.h"
#include "shell/framework/WindowCommands.h"
#include "shell/widgets/DateEdit.h"
#include "vacations/VacationPlanPrint.h"
#include "vacations/ui/InstitutionPane.h"
#include "vacations/ui/VacationGrids.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeView>
#include <QActionGroup>
#include <QResizeEvent>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vc::vacations {

namespace {

db::Database& database() { return requireVellData().pFIBDatabase(); }

// The worker statuses a new schedule lists: the names as the status dictionary spells them (data,
// not a caption, so the same under every language of the program).
QString DefaultPlanStatuses() {
    return QStringLiteral("основні працівники, зовнішні сумісники, тимч. відсутні працівники, працюючі декретниці, кандидати");
}

// The subdivisions a scheduler may see, as a condition on the subdivision alias `dp.` (empty for
// the other roles); the keys are numbers.
QString accessCondition() {
    return schedules::SessionSubdivisionAccess(QStringLiteral("dp.")).trimmed();
}

QTableWidget* grid(QWidget* parent, const QString& name, const QStringList& captions) {
    QTableWidget* g = VacationGrid(parent, name, captions);
    // every column at least as wide as its title
    g->resizeColumnsToContents();
    return g;
}


QComboBox* monthBox(QWidget* parent, const QString& name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItem(QString(), 0);
    for (int m = 1; m <= 12; ++m)
        box->addItem(MonthName(m), m);
    return box;
}

bool mainKindCountsHolidays(db::Database& db, db::Transaction& tr) {
    db::Query q(db, tr);
    const auto v = q.firstValue(QStringLiteral("select holiday from dic_vidpustka_vid where dic_vidpustka_vid_id = 1"));
    return v && CountsHolidays(v->toString());
}

} // namespace

// ---- the planned vacation

TFVacationScheduleDetailsEd::TFVacationScheduleDetailsEd(TVacationPlanRow& row, TPlanKind kind, int year,
                                                         const TVacationCalendar& calendar, bool countsHolidays,
                                                         QWidget* parent)
    : TFParent(parent), m_row(row), m_kind(kind), m_year(year), m_calendar(calendar), m_counts(countsHolidays) {
    setObjectName(QStringLiteral("TFVacationScheduleDetailsEd"));
    setWindowTitle(tr("Планування відпустки"));
    auto* outer = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    outer->addLayout(form);
    const bool byDates = kind == TPlanKind::Dates;
    auto* period = new QGroupBox(tr("Період відпустки"), this);
    auto* pl = new QHBoxLayout(period);
    auto* transfer = new QGroupBox(byDates ? tr("Період у зв'язку") : tr("Період відпустки у зв'язку з перенесенням"), this);
    auto* tl = new QHBoxLayout(transfer);
    if (byDates) {
        m_from = new TDateEdit(period);
        m_from->setObjectName(QStringLiteral("dePeriodFrom"));
        m_till = new TDateEdit(period);
        m_till->setObjectName(QStringLiteral("dePeriodTill"));
        m_till->setEnabled(false);
        m_tFrom = new TDateEdit(transfer);
        m_tFrom->setObjectName(QStringLiteral("deTransferFrom"));
        m_tTill = new TDateEdit(transfer);
        m_tTill->setObjectName(QStringLiteral("deTransferTill"));
        m_tTill->setEnabled(false);
        pl->addWidget(new QLabel(tr("з"), period));
        pl->addWidget(m_from);
        pl->addWidget(new QLabel(tr("по"), period));
        pl->addWidget(m_till);
        tl->addWidget(new QLabel(tr("з"), transfer));
        tl->addWidget(m_tFrom);
        tl->addWidget(new QLabel(tr("по"), transfer));
        tl->addWidget(m_tTill);
        m_from->setDate(row.periodFrom);
        m_till->setDate(row.periodTill);
        m_tFrom->setDate(row.transferFrom);
        m_tTill->setDate(row.transferTill);
    } else {
        m_fromM = monthBox(period, QStringLiteral("cbPeriodFromM"));
        m_tillM = monthBox(period, QStringLiteral("cbPeriodTillM"));
        m_tFromM = monthBox(transfer, QStringLiteral("cbTransferFromM"));
        m_tTillM = monthBox(transfer, QStringLiteral("cbTransferTillM"));
        pl->addWidget(new QLabel(tr("з"), period));
        pl->addWidget(m_fromM);
        pl->addWidget(new QLabel(tr("по"), period));
        pl->addWidget(m_tillM);
        tl->addWidget(new QLabel(tr("з"), transfer));
        tl->addWidget(m_tFromM);
        tl->addWidget(new QLabel(tr("по"), transfer));
        tl->addWidget(m_tTillM);
        m_fromM->setCurrentIndex(std::clamp(row.periodFromM, 0, 12));
        m_tillM->setCurrentIndex(std::clamp(row.periodTillM, 0, 12));
        m_tFromM->setCurrentIndex(std::clamp(row.transferFromM, 0, 12));
        m_tTillM->setCurrentIndex(std::clamp(row.transferTillM, 0, 12));
        // a start month chosen fills an empty end month with the same month
        const auto follow = [](QComboBox* start, QComboBox* end) {
            QObject::connect(start, &QComboBox::currentIndexChanged, end, [start, end] {
                if (end->currentIndex() == 0)
                    end->setCurrentIndex(start->currentIndex());
            });
        };
        follow(m_fromM, m_tillM);
        follow(m_tFromM, m_tTillM);
    }
    m_days = new QSpinBox(this);
    m_days->setObjectName(QStringLiteral("seDays"));
    m_days->setRange(0, 1000);
    m_days->setValue(row.days);
    form->addRow(tr("Тривалість"), m_days);
    outer->addWidget(period);
    outer->addWidget(transfer);
    auto* basis = new QHBoxLayout();
    m_order = new QLineEdit(row.reasonOrder, this);
    m_order->setObjectName(QStringLiteral("eReasonOrder"));
    m_order->setMaxLength(32);
    m_orderDate = new TDateEdit(this);
    m_orderDate->setObjectName(QStringLiteral("deReasonOrderDate"));
    m_orderDate->setDate(row.reasonOrderDate);
    basis->addWidget(new QLabel(tr("Підстава перенесення (наказ  №, дата:)"), this));
    basis->addWidget(m_order);
    basis->addWidget(m_orderDate);
    outer->addLayout(basis);
    auto* sub = new QHBoxLayout();
    m_substitute = new QLineEdit(row.substituteName, this);
    m_substitute->setObjectName(QStringLiteral("eSubstitute"));
    m_substitute->setReadOnly(true);
    auto* reset = new QPushButton(tr("Скинути"), this);
    reset->setObjectName(QStringLiteral("bSubstituteReset"));
    connect(reset, &QPushButton::clicked, this, [this] {
        m_substitute->clear();
        m_substituteCleared = true;
    });
    sub->addWidget(new QLabel(tr("Відповідальна особа"), this));
    sub->addWidget(m_substitute, 1);
    sub->addWidget(reset);
    outer->addLayout(sub);
    const TDialogButtons buttons = AddDialogButtons(outer);
    connect(buttons.ok, &QPushButton::clicked, this, [this] {
        RunGuarded(this, [this] {
            if (Save())
                accept();
        });
    });
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    if (byDates) {
        connect(m_from, &TDateEdit::dateChanged, this, [this] { recount(); });
        connect(m_tFrom, &TDateEdit::dateChanged, this, [this] { recount(); });
        connect(m_days, &QSpinBox::valueChanged, this, [this] { recount(); });
    }
}

void TFVacationScheduleDetailsEd::recount() {
    // the end by the one vacation calendar, as every window counts a vacation
    m_till->setDate(PlannedEnd(m_calendar, m_counts, m_from->date(), m_days->value()));
    m_tTill->setDate(PlannedEnd(m_calendar, m_counts, m_tFrom->date(), m_days->value()));
}

bool TFVacationScheduleDetailsEd::Save() {
    if (m_kind == TPlanKind::Months) {
        if ((m_fromM->currentIndex() > 0 && m_tillM->currentIndex() == 0) ||
            (m_tFromM->currentIndex() > 0 && m_tTillM->currentIndex() == 0)) {
            ShowError(tr("Не вказаний місяць закінчення відпустки"));
            return false;
        }
        m_row.periodFromM = m_fromM->currentIndex();
        m_row.periodTillM = m_tillM->currentIndex();
        m_row.transferFromM = m_tFromM->currentIndex();
        m_row.transferTillM = m_tTillM->currentIndex();
        SetDatesFromMonths(m_row, m_year);
    } else {
        recount();
        m_row.periodFrom = m_from->date();
        m_row.periodTill = m_till->date();
        m_row.transferFrom = m_tFrom->date();
        m_row.transferTill = m_tTill->date();
        SetMonthsFromDates(m_row);
    }
    m_row.days = m_days->value();
    m_row.reasonOrder = m_order->text().trimmed();
    m_row.reasonOrderDate = m_orderDate->date();
    if (m_substituteCleared) {
        m_row.substitute = TWorkerKey();
        m_row.substituteName.clear();
    }
    return true;
}

// ---- one schedule

TFVacationScheduleDetails::TFVacationScheduleDetails(const TVacationPlanHeader& header, bool isNew, QWidget* parent)
    : TFParent(parent), m_header(header), m_isNew(isNew) {
    setObjectName(QStringLiteral("TFVacationScheduleDetails"));
    setWindowTitle(tr("Графік відпусток"));
    resize(1100, 640);
    {
        db::Transaction tr(database(), db::TransactionParams::readOnly());
        tr.start();
        m_calendar = TVacationCalendar::Read(database(), tr);
        m_counts = mainKindCountsHolidays(database(), tr);
        tr.commit();
    }
    auto* outer = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("Pages"));
    outer->addWidget(m_pages);

    // conditions
    auto* cond = new QWidget(m_pages);
    auto* cl = new QFormLayout(cond);
    m_repDate = new TDateEdit(cond);
    m_repDate->setObjectName(QStringLiteral("deRepDate"));
    m_repDate->setDate(header.repDate.isValid() ? header.repDate : WorkingDate());
    cl->addRow(tr("Дата формування"), m_repDate);
    m_year = new QSpinBox(cond);
    m_year->setObjectName(QStringLiteral("seYear"));
    m_year->setRange(2010, 2050);
    m_year->setValue(std::clamp(header.year, 2010, 2050));
    cl->addRow(tr("Рік"), m_year);
    m_subdivision = new QComboBox(cond);
    m_subdivision->setObjectName(QStringLiteral("cbSubdivision"));
    m_subdivision->addItem(QString(), -1);
    {
        db::Transaction tr(database(), db::TransactionParams::readOnly());
        tr.start();
        db::Query q(database(), tr);
        // a scheduler's list holds the subdivisions he may see
        q.setSql(QStringLiteral("select dp.dic_podrazd_id, dp.nazva, dp.prioritet from dic_podrazd dp where dp.dic_oblast_id = :r"
                                " and dp.gruppa = :g and dp.territoriy = :t and dp.nom_ustan = :u ") +
                 accessCondition() + QStringLiteral(" order by dp.prioritet, dp.nazva"));
        BindInstitutionKey(q, header.institution);
        q.execute();
        while (q.next())
            m_subdivision->addItem(q.value(1).toString(), q.value(0).toInt());
        tr.commit();
    }
    m_subdivision->setCurrentIndex(std::max(0, m_subdivision->findData(header.subdivisionId)));
    // the subdivision also picked in the subdivision register (the button, Ctrl+F1 in the list) or reset
    m_subdivisionPick = new QToolButton(cond);
    m_subdivisionPick->setObjectName(QStringLiteral("sbSubdivision"));
    m_subdivisionPick->setText(QStringLiteral("..."));
    m_subdivisionPick->setToolTip(tr("Вибрати (Ctrl+F1)"));
    m_subdivisionReset = new QToolButton(cond);
    m_subdivisionReset->setObjectName(QStringLiteral("sbSubdivisionReset"));
    m_subdivisionReset->setText(QStringLiteral("X"));
    m_subdivisionReset->setToolTip(tr("Скинути"));
    connect(m_subdivisionPick, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { PickSubdivision(); }); });
    connect(m_subdivisionReset, &QToolButton::clicked, this, [this] { m_subdivision->setCurrentIndex(0); });
    {
        auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), m_subdivision);
        key->setContext(Qt::WidgetShortcut);
        connect(key, &QShortcut::activated, m_subdivisionPick, &QToolButton::click);
    }
    auto* subLine = new QHBoxLayout();
    subLine->addWidget(m_subdivision, 1);
    subLine->addWidget(m_subdivisionPick);
    subLine->addWidget(m_subdivisionReset);
    cl->addRow(tr("Підрозділ"), subLine);
    const QString signers[3] = {tr("Відповідальна особа"), tr("Керівник підрозділу"), tr("Працівник кадр. служби")};
    const TPlanSigner* stored[3] = {&header.responsible, &header.head, &header.hr};
    const TSignerNames signerNames{QStringLiteral("eSignerPost%1"), QStringLiteral("eSignerName%1"),
                                   QStringLiteral("sbSigner%1"), QStringLiteral("sbSignerClear%1")};
    for (int i = 0; i < 3; ++i) {
        // picked from the workers (the button, Ctrl+F1 in either field) or cleared
        const TSignerLine line =
            SignerLine(cond, signerNames, i, tr("Посада"), [this, i] { RunGuarded(this, [this, i] { PickSigner(i); }); });
        m_signerPost[i] = line.post;
        m_signerName[i] = line.name;
        m_signerPost[i]->setText(stored[i]->post);
        m_signerName[i]->setText(stored[i]->name);
        cl->addRow(signers[i], line.line);
    }
    // the statuses' names are the dictionary's own (never translated): the forming reads their
    // codes back from them
    m_statuses = new QLineEdit(header.statuses.isEmpty() ? DefaultPlanStatuses() : header.statuses, cond);
    m_statuses->setObjectName(QStringLiteral("eStatuses"));
    // the status dialog ("..." or Ctrl+F1 in the field)
    m_statusPick = new QToolButton(cond);
    m_statusPick->setObjectName(QStringLiteral("sbStatuses"));
    m_statusPick->setText(QStringLiteral("..."));
    m_statusPick->setToolTip(tr("Вибрати (Ctrl+F1)"));
    connect(m_statusPick, &QToolButton::clicked, this, [this] {
        RunGuarded(this, [this] {
            const QString chosen = TFormSelectViewStatus::Select(m_statuses->text(), false, this);
            if (!chosen.isEmpty())
                m_statuses->setText(chosen);
        });
    });
    auto* statusKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), m_statuses);
    statusKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(statusKey, &QShortcut::activated, m_statusPick, &QToolButton::click);
    auto* statusLine = new QHBoxLayout();
    statusLine->addWidget(m_statuses, 1);
    statusLine->addWidget(m_statusPick);
    cl->addRow(tr("Статус працівника"), statusLine);
    m_sort = new QComboBox(cond);
    m_sort->setObjectName(QStringLiteral("cbSort"));
    m_sort->addItems({tr("Номером рядка у штатному розписі"), tr("Табельним номером"), tr("ПІБ")});
    m_sort->setCurrentIndex(int(header.sort));
    cl->addRow(tr("Сортувати за"), m_sort);
    m_kind = new QComboBox(cond);
    m_kind->setObjectName(QStringLiteral("cbKind"));
    m_kind->addItems({tr("Місяць"), tr("Дата")});
    m_kind->setCurrentIndex(int(header.kind));
    cl->addRow(tr("Період надання відпуст."), m_kind);
    auto* formButton = new QPushButton(tr("Сформувати"), cond);
    formButton->setObjectName(QStringLiteral("bForm"));
    formButton->setToolTip(QStringLiteral("F2"));
    cl->addRow(QString(), formButton);
    m_pages->addTab(cond, tr("     Умови           "));

    // the schedule
    auto* page = new QWidget(m_pages);
    auto* pl = new QVBoxLayout(page);
    auto* bar = new QToolBar(page);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    pl->addWidget(bar);
    m_grid = grid(page, QStringLiteral("ScheduleGrid"),
                  {tr("Таб.№"), tr("Стать"), tr("ПІБ"), tr("Посада"), tr("Ставка"), tr("Тривалість"), tr("з"), tr("по"),
                   tr("перенес. з"), tr("перенес. по"), tr("Місяць з"), tr("Місяць по"), tr("Перенес. з"), tr("Перенес. по"),
                   tr("Підстава"), tr("Особа, що заміщує")});
    pl->addWidget(m_grid, 1);
    m_pages->addTab(page, tr("     Графік           "));

    m_formAction = AddWindowCommand(this, QStringLiteral("actForm"), tr("Сформувати"), QKeySequence(), [this] { Form(); });
    connect(formButton, &QPushButton::clicked, m_formAction, &QAction::trigger);
    m_printAction = AddWindowCommand(this, QStringLiteral("actPrint"), tr("Друк"), QKeySequence(Qt::Key_F11), [this] { Print(); });
    m_saveAction = AddWindowCommand(this, QStringLiteral("actSave"), tr("Зберегти"), QKeySequence(), [this] { SaveSchedule(); });
    m_saveAction->setToolTip(tr("Зберегти зміни до БД"));
    m_editAction = AddWindowCommand(this, QStringLiteral("actEdit"), tr("Змінити"), QKeySequence(Qt::Key_F4), [this] { EditRow(); });
    m_splitAction = AddWindowCommand(this, QStringLiteral("actSplit"), tr("Розділити"), QKeySequence(), [this] { SplitRow(); });
    m_clearAction = AddWindowCommand(this, QStringLiteral("actClear"), tr("Вилучити"), QKeySequence(Qt::Key_F8), [this] { ClearRow(); });
    m_clearAction->setToolTip(tr("Вилучити відпустку"));
    m_cardAction = AddWindowCommand(this, QStringLiteral("actCard"), tr("Картка"), QKeySequence(), [this] { OpenCard(); });
    m_cardAction->setToolTip(tr("Особова картка"));
    bar->addActions({m_printAction, m_saveAction});
    bar->addSeparator();
    bar->addActions({m_cardAction, m_editAction, m_splitAction, m_clearAction});
    m_grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_grid->addActions({m_printAction, m_saveAction, m_cardAction, m_editAction, m_splitAction, m_clearAction});
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { RunGuarded(this, [this] { EditRow(); }); });
    connect(m_kind, &QComboBox::currentIndexChanged, this, [this] { switchColumns(); });
    switchColumns();

    if (m_isNew) {
        m_pages->setTabEnabled(1, false);
    } else {
        lockConditions();
        RunGuarded(this, [this] { Form(); });
    }
}

void TFVacationScheduleDetails::switchColumns() {
    const bool byDates = m_kind->currentIndex() == int(TPlanKind::Dates);
    for (int c = 6; c <= 9; ++c)
        m_grid->setColumnHidden(c, !byDates);
    for (int c = 10; c <= 13; ++c)
        m_grid->setColumnHidden(c, byDates);
}

void TFVacationScheduleDetails::lockConditions() {
    for (QWidget* w : std::initializer_list<QWidget*>{m_year, m_subdivision, m_subdivisionPick, m_subdivisionReset, m_kind,
                                                      m_statuses, m_statusPick})
        w->setEnabled(false);
}

void TFVacationScheduleDetails::PickSubdivision() {
    if (!m_subdivisionPick->isEnabled())
        return;
    TSubdivisionKey chosen{m_header.institution, m_subdivision->currentData().toInt()};
    if (!TSubdivisionUtil::Select(chosen, this))
        return;
    // a subdivision of another institution (or one the list leaves out) is not this schedule's
    const int at = m_subdivision->findData(chosen.Subdivision);
    if (chosen.Institution == m_header.institution && at >= 0)
        m_subdivision->setCurrentIndex(at);
}

void TFVacationScheduleDetails::takeConditions() {
    m_header.repDate = m_repDate->date();
    m_header.year = m_year->value();
    m_header.subdivisionId = m_subdivision->currentData().toInt();
    m_header.subdivisionName = m_subdivision->currentIndex() > 0 ? m_subdivision->currentText() : QString();
    m_header.kind = TPlanKind(m_kind->currentIndex());
    m_header.sort = TPlanSort(m_sort->currentIndex());
    m_header.statuses = m_statuses->text();
    m_header.statusCodes = TFormSelectViewStatus::Codes(m_header.statuses);
    TPlanSigner* signers[3] = {&m_header.responsible, &m_header.head, &m_header.hr};
    for (int i = 0; i < 3; ++i) {
        if (signers[i]->name != m_signerName[i]->text())
            signers[i]->worker = TWorkerKey(); // a name typed anew is no longer the picked worker
        signers[i]->name = m_signerName[i]->text().trimmed();
        signers[i]->post = m_signerPost[i]->text().trimmed();
    }
}

bool TFVacationScheduleDetails::Form() {
    takeConditions();
    if (m_isNew && m_header.subdivisionId < 0 &&
        !AskYesNo(tr("Не вибраний підрозділ. Ви дійсно бажаєте сформувати графік для всього закладу?"), TMsgDlgBtn::mbNo))
        return false;
    db::Transaction tr(database(), db::TransactionParams::readOnly());
    tr.start();
    m_rows = m_isNew ? FormPlan(database(), tr, m_header) : ReadPlanRows(database(), tr, m_header);
    tr.commit();
    if (m_isNew)
        m_needSave = true;
    switchColumns();
    showRows();
    m_pages->setTabEnabled(1, true);
    m_pages->setCurrentIndex(1);
    m_grid->setFocus();
    return true;
}

void TFVacationScheduleDetails::showRows() {
    const int keep = m_grid->currentRow();
    m_grid->setRowCount(0);
    m_grid->setRowCount(int(m_rows.size()));
    for (int i = 0; i < m_rows.size(); ++i) {
        const TVacationPlanRow& r = m_rows[i];
        if (r.heading) {
            PutTextCell(m_grid, i, 2, r.name, true);
            continue;
        }
        PutTextCell(m_grid, i, 0, r.tabNumber);
        PutTextCell(m_grid, i, 1, r.sex);
        PutTextCell(m_grid, i, 2, r.name);
        PutTextCell(m_grid, i, 3, r.postName);
        PutTextCell(m_grid, i, 4, QString::number(r.rate));
        PutTextCell(m_grid, i, 5, QString::number(r.days));
        PutTextCell(m_grid, i, 6, DateText(r.periodFrom));
        PutTextCell(m_grid, i, 7, DateText(r.periodTill));
        PutTextCell(m_grid, i, 8, DateText(r.transferFrom));
        PutTextCell(m_grid, i, 9, DateText(r.transferTill));
        PutTextCell(m_grid, i, 10, MonthName(r.periodFromM));
        PutTextCell(m_grid, i, 11, MonthName(r.periodTillM));
        PutTextCell(m_grid, i, 12, MonthName(r.transferFromM));
        PutTextCell(m_grid, i, 13, MonthName(r.transferTillM));
        PutTextCell(m_grid, i, 14, r.reasonOrder);
        PutTextCell(m_grid, i, 15, r.substituteName);
    }
    const bool has = !m_rows.isEmpty();
    if (has && !m_columnsFitted) {
        // names, posts and months readable at once; the user's own widths stay after that
        m_columnsFitted = true;
        const int most = m_grid->fontMetrics().averageCharWidth() * 60;
        for (int c = 0; c < m_grid->columnCount(); ++c) {
            m_grid->resizeColumnToContents(c);
            m_grid->setColumnWidth(c, std::min(m_grid->columnWidth(c), most));
        }
    }
    for (QAction* a : {m_printAction, m_saveAction, m_editAction, m_splitAction, m_clearAction})
        a->setEnabled(has);
    if (has)
        m_grid->selectRow(std::clamp(keep, 0, int(m_rows.size()) - 1));
}

int TFVacationScheduleDetails::currentIndex() const {
    const int row = m_grid->currentRow();
    return row >= 0 && row < m_rows.size() && !m_rows[row].heading ? row : -1;
}

void TFVacationScheduleDetails::PickSigner(int which) {
    const QString captions[3] = {tr("Вибір відповідальної особи"), tr("Вибір керівника підрозділу"),
                                 tr("Вибір працівника кадрової служби")};
    TWorkerSelectForm picker(this);
    picker.setWindowTitle(captions[which]);
    picker.Institution = m_header.institution;
    picker.InstitutionSet = true;
    if (picker.exec() != QDialog::Accepted || !picker.WorkerSet)
        return;
    // the worker's full name and the staff post of the main post
    const auto chosen = schedules::TScheduleStore::Signatory(database(), picker.Worker);
    if (!chosen)
        return;
    TPlanSigner* signers[3] = {&m_header.responsible, &m_header.head, &m_header.hr};
    signers[which]->worker = picker.Worker;
    signers[which]->name = chosen->Name;
    signers[which]->post = chosen->PostName;
    m_signerPost[which]->setText(chosen->PostName);
    m_signerName[which]->setText(chosen->Name);
}

void TFVacationScheduleDetails::OpenCard() {
    const int i = currentIndex();
    if (i < 0 || m_rows[i].worker.Worker <= 0)
        return;
    personnel::openCard(m_rows[i].worker, this);
}

void TFVacationScheduleDetails::EditRow() {
    const int i = currentIndex();
    if (i < 0)
        return;
    TVacationPlanRow row = m_rows[i];
    editAt(i, row, [this, i](TVacationPlanRow& edited) {
        edited.changed = true;
        m_rows[i] = edited;
    });
}

void TFVacationScheduleDetails::SplitRow() {
    const int i = currentIndex();
    if (i < 0)
        return;
    TVacationPlanRow part = m_rows[i];
    part.detailsId = 0;
    part.changed = true;
    // a cancelled editor drops the copy
    editAt(i, part, [this, i](TVacationPlanRow& edited) { m_rows.insert(i, edited); });
}

void TFVacationScheduleDetails::editAt(int i, TVacationPlanRow& row, const std::function<void(TVacationPlanRow&)>& take) {
    TFVacationScheduleDetailsEd ed(row, m_header.kind, m_header.year, m_calendar, m_counts, this);
    if (ed.exec() != QDialog::Accepted)
        return;
    take(row);
    m_needSave = true;
    showRows();
    m_grid->selectRow(i);
}

void TFVacationScheduleDetails::ClearRow() {
    const int i = currentIndex();
    if (i < 0)
        return;
    TVacationPlanRow& r = m_rows[i];
    r.periodFrom = r.periodTill = r.transferFrom = r.transferTill = QDate();
    r.periodFromM = r.periodTillM = r.transferFromM = r.transferTillM = 0;
    r.changed = true;
    m_needSave = true;
    showRows();
}

bool TFVacationScheduleDetails::SaveSchedule() {
    takeConditions();
    try {
        SavePlan(database(), m_header, m_rows);
    } catch (const db::DbError& e) {
        // a schedule another workstation deleted or stored meanwhile: said why; the rows keep their changes
        WriteLog(QStringLiteral("Vacation schedule: ") + e.text());
        ShowError(e.isForUser() ? e.text() : tr("Помилка під час збереження"));
        return false;
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("Vacation schedule: ") + QString::fromUtf8(e.what()));
        ShowError(tr("Помилка під час збереження"));
        return false;
    }
    m_isNew = false;
    m_needSave = false;
    lockConditions();
    showRows();
    return true;
}

bool TFVacationScheduleDetails::Print() {
    if (m_rows.isEmpty()) {
        ShowWarning(tr("Відсутні дані для друку форми"));
        return false;
    }
    takeConditions();
    return PrintVacationPlan(m_header, m_rows);
}

void TFVacationScheduleDetails::offerSave() {
    if (!m_closing && m_needSave) {
        m_closing = true;
        if (AskYesNo(tr("Ви не зберегли зміни. Зберегти зміни перед закриттям графіку?"), TMsgDlgBtn::mbYes))
            RunGuarded(this, [this] { SaveSchedule(); });
    }
}

void TFVacationScheduleDetails::closeEvent(QCloseEvent* e) {
    offerSave();
    TFParent::closeEvent(e);
}

void TFVacationScheduleDetails::reject() {
    offerSave();
    TFParent::reject();
}

// ---- the register

TFVacationSchedule::TFVacationSchedule(QWidget* parent) : TFParent(parent) {
    setObjectName(QStringLiteral("TFVacationSchedule"));
    setWindowTitle(tr("Графік відпусток працівників"));
    resize(1000, 600);
    auto* outer = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("ActionMainMenuBar1"));
    outer->setMenuBar(menu);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ActionToolBar1"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    outer->addWidget(bar);
    auto* split = new QSplitter(Qt::Horizontal, this);
    m_split = split;
    outer->addWidget(split, 1);
    // the institutions: a tree (region, group, territory, institution) or a list
    m_pane = new TInstitutionPane(split, this);
    auto* right = new QWidget(split);
    auto* rl = new QVBoxLayout(right);
    rl->setContentsMargins(0, 0, 0, 0);
    m_grid = grid(right, QStringLiteral("ScheduleGrid"), {tr("Медичний заклад"), tr("Підрозділ"), tr("Рік")});
    m_grid->horizontalHeader()->setStretchLastSection(true);
    rl->addWidget(m_grid, 1);
    auto* panel = new QWidget(right);
    panel->setObjectName(QStringLiteral("FilterPanel"));
    auto* fl = new QHBoxLayout(panel);
    m_subdivision = new TSubdivisionFilter(fl, this, QStringLiteral("cbSubdivision"), database());
    m_subdivision->Box()->setMinimumWidth(260);
    rl->addWidget(panel);
    split->setStretchFactor(1, 2);
    split->setSizes({255, 745});

    QAction* add = AddWindowCommand(this, QStringLiteral("NewZ"), tr("Новий"), QKeySequence(Qt::Key_F7), [this] { NewSchedule(); });
    QAction* copy = AddWindowCommand(this, QStringLiteral("CopyZ"), tr("Копія"), QKeySequence(Qt::Key_F5), [this] { CopySchedule(); });
    QAction* edit = AddWindowCommand(this, QStringLiteral("EditZ"), tr("Змінити"), QKeySequence(Qt::Key_F4), [this] { EditSchedule(); });
    QAction* del = AddWindowCommand(this, QStringLiteral("DeleteZ"), tr("Вилучити"), QKeySequence(Qt::Key_F8), [this] { DeleteSchedule(); });
    QAction* filter = AddWindowCommand(this, QStringLiteral("FilterZ"), tr("Фiльтр"), QKeySequence(Qt::Key_F12), [this] { ApplyFilter(); });
    QAction* cancel =
        AddWindowCommand(this, QStringLiteral("CancelFilterZ"), tr("Скасувати фільтр"), QKeySequence(Qt::Key_F9), [this] { CancelFilter(); });
    QAction* print = AddWindowCommand(this, QStringLiteral("PrintZ"), tr("Друк"), QKeySequence(Qt::Key_F11), [this] { Print(); });
    QAction* fitAll = AddWindowCommand(this, QStringLiteral("AutoGridZ"), tr("Автопідбір ширини колонок"), QKeySequence(Qt::Key_F10),
                              [this] { focusedGrid()->resizeColumnsToContents(); });
    QAction* fitOne = AddWindowCommand(this, QStringLiteral("AutoGridColZ"), tr("Автопідбір ширини поточної колонки"), QKeySequence(), [this] {
        QTableWidget* g = focusedGrid();
        if (g->currentColumn() >= 0)
            g->resizeColumnToContents(g->currentColumn());
    });
    m_toolBarAction = ViewToggle(this, QStringLiteral("VidPanelZ"), tr("Панель інструментів"), bar);
    m_filterPanelAction = ViewToggle(this, QStringLiteral("VidFilterZ"), tr("Фільтрація записів"), panel);
    // the copy of the main menu, or the reduced menu of the schedule-only role
    if (schedules::SessionIsScheduler()) {
        ustan::BuildSchedulerRegisterMenu(menu, this, 8);
    } else {
        ustan::TRegisterMenuCopyOwn own;
        own.edit = {add, copy, edit, del, nullptr, filter, cancel, nullptr, print};
        own.view = {m_toolBarAction, m_filterPanelAction, nullptr, PaneAction(), TreeModeAction(), ListModeAction(), nullptr, fitAll, fitOne};
        ustan::BuildRegisterMenuCopy(menu, this, 8, own);
    }
    bar->addActions({add, copy, edit, del});
    bar->addSeparator();
    bar->addActions({filter, cancel});
    bar->addSeparator();
    bar->addAction(print);
    // a title click sorts the list on the column (again: the other way round)
    m_grid->horizontalHeader()->setSortIndicatorShown(true);
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { RunGuarded(this, [this, column] { SortBy(m_grid, column); }); });
    // the view's ticks and the tree or list are kept for the next opening
    TFormStorage& storage = FormStorage1();
    storage.SetStorePlacement(false);
    storage.AddCheckable(m_toolBarAction);
    storage.AddCheckable(m_filterPanelAction);
    storage.AddCheckable(m_subdivision->AutoBox());
    m_pane->KeepViewIn(storage);

    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { RunGuarded(this, [this] { EditSchedule(); }); });
    connect(m_pane, &TInstitutionPane::chosen, this, [this] {
        fillSubdivisions();
        ApplyFilter();
    });
    connect(m_subdivision, &TSubdivisionFilter::changed, this, [this] {
        if (m_armed)
            RunGuarded(this, [this] { ApplyFilter(); });
    });
    RunGuarded(this, [this] {
        m_pane->Load(database());
        fillSubdivisions();
        ApplyFilter();
    });
    m_armed = true;
}

TFVacationSchedule::~TFVacationSchedule() = default;

QTableWidget* TFVacationSchedule::InstitutionList() const { return m_pane->List(); }
QTreeView* TFVacationSchedule::InstitutionTree() const { return m_pane->Tree(); }
ustan::TUstanTreeModel* TFVacationSchedule::TreeModel() const { return m_pane->TreeModel(); }
QAction* TFVacationSchedule::PaneAction() const { return m_pane->PaneAction(); }
QAction* TFVacationSchedule::TreeModeAction() const { return m_pane->TreeModeAction(); }
QAction* TFVacationSchedule::ListModeAction() const { return m_pane->ListModeAction(); }
TInstitutionKey TFVacationSchedule::Institution() const { return m_pane->Key(); }
QToolButton* TFVacationSchedule::SubdivisionPickButton() const { return m_subdivision->PickButton(); }
QComboBox* TFVacationSchedule::SubdivisionFilter() const { return m_subdivision->Box(); }
QCheckBox* TFVacationSchedule::AutoBox() const { return m_subdivision->AutoBox(); }

void TFVacationSchedule::done(int result) {
    // the institution (or tree node) kept for the next opening of the registers
    m_pane->KeepChoice();
    TFParent::done(result);
}

void TFVacationSchedule::resizeEvent(QResizeEvent* e) {
    TFParent::resizeEvent(e);
    // the institutions and the schedules no longer side by side: the pane takes a third
    if (m_split && m_pane && m_pane->isVisible()) {
        const QList<int> sizes = m_split->sizes();
        if (sizes.size() == 2 && sizes[1] < m_grid->minimumSizeHint().width())
            m_split->setSizes({m_split->width() / 3, m_split->width() - m_split->width() / 3});
    }
}

void TFVacationSchedule::ChooseInstitution(const TInstitutionKey& key) {
    m_pane->Choose(key);
    fillSubdivisions();
    ApplyFilter();
}

void TFVacationSchedule::fillSubdivisions() { m_subdivision->Fill(Institution()); }

void TFVacationSchedule::ApplyFilter() {
    const int keep = m_grid->currentRow() >= 0 && m_grid->currentRow() < m_ids.size() ? m_ids[m_grid->currentRow()] : 0;
    const TInstitutionKey k = Institution();
    QString sql = QStringLiteral(
        "select rvs.dic_oblast_id, rvs.gruppa, rvs.territoriy, rvs.nom_ustan, rvs.reg_vacation_id, ru.povna_nazva, dp.nazva,"
        " rvs.report_year from reg_vacation rvs left join reg_ustan ru on ru.dic_oblast_id = rvs.dic_oblast_id"
        " and ru.gruppa = rvs.gruppa and ru.territoriy = rvs.territoriy and ru.nom_ustan = rvs.nom_ustan"
        " left join dic_podrazd dp on dp.dic_oblast_id = rvs.sub_dic_oblast_id and dp.gruppa = rvs.sub_gruppa"
        " and dp.territoriy = rvs.sub_territoriy and dp.nom_ustan = rvs.sub_nom_ustan and dp.dic_podrazd_id = rvs.dic_podrazd_id"
        " where 0 = 0");
    // the subdivision only while the filter panel is shown and ticked
    QVariantMap p;
    sql += ScheduleRecordCondition(k, QStringLiteral("rvs."), QStringLiteral("dp."),
                                   m_filterPanelAction->isChecked() ? m_subdivision->Chosen() : QString(), p);
    sql += QStringLiteral(" order by rvs.reg_vacation_id");
    db::Transaction tr(database(), db::TransactionParams::readOnly());
    tr.start();
    db::Query q(database(), tr);
    q.setSql(sql);
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        q.setParam(it.key(), it.value());
    q.execute();
    m_ids.clear();
    m_idKeys.clear();
    m_grid->setRowCount(0);
    while (q.next()) {
        const int i = m_grid->rowCount();
        m_grid->insertRow(i);
        m_idKeys << TInstitutionKey{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
        m_ids << q.value(4).toInt();
        PutTextCell(m_grid, i, 0, q.value(5).toString());
        PutTextCell(m_grid, i, 1, q.value(6).toString());
        PutTextCell(m_grid, i, 2, q.value(7).toString());
        m_grid->item(i, 0)->setData(Qt::UserRole, q.value(4).toInt());
        m_grid->item(i, 0)->setData(Qt::UserRole + 1, QVariantList{q.value(0), q.value(1), q.value(2), q.value(3)});
        m_grid->item(i, 2)->setData(CellValueRole, q.value(7).toInt());
    }
    tr.commit();
    if (m_gridSort >= 0)
        sortRows(m_gridSort, m_gridOrder);
    m_grid->resizeColumnsToContents(); // the titles whole
    const int row = int(m_ids.indexOf(keep));
    if (!m_ids.isEmpty())
        m_grid->selectRow(row >= 0 ? row : 0);
}

QTableWidget* TFVacationSchedule::focusedGrid() const {
    return m_pane->HasInputFocus() ? m_pane->List() : m_grid;
}

bool TFVacationSchedule::Print() {
    // the institutions when they have the focus, else the schedules
    QTableWidget* g = focusedGrid();
    return ExportTableToOffice(g, 0);
}

void TFVacationSchedule::SortBy(QTableWidget* g, int column) {
    if (g != m_grid) {
        m_pane->SortListBy(column);
        return;
    }
    m_gridOrder = m_gridSort == column && m_gridOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_gridSort = column;
    sortRows(column, m_gridOrder);
}

void TFVacationSchedule::sortRows(int column, Qt::SortOrder order) {
    const int keep = m_ids.value(m_grid->currentRow());
    m_grid->sortItems(column, order);
    m_grid->horizontalHeader()->setSortIndicator(column, order);
    // the schedules' ids and institutions follow their rows
    m_ids.clear();
    m_idKeys.clear();
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        const QVariantList l = m_grid->item(r, 0)->data(Qt::UserRole + 1).toList();
        m_ids << m_grid->item(r, 0)->data(Qt::UserRole).toInt();
        m_idKeys << (l.size() == 4 ? TInstitutionKey{l[0].toInt(), l[1].toInt(), l[2].toInt(), l[3].toInt()}
                                   : TInstitutionKey{-1, -1, -1, -1});
    }
    if (const int row = int(m_ids.indexOf(keep)); keep > 0 && row >= 0)
        m_grid->selectRow(row);
}

void TFVacationSchedule::PickSubdivision() { m_subdivision->Pick(); }

void TFVacationSchedule::CancelFilter() {
    m_subdivision->Reset();
    ApplyFilter();
}

TInstitutionKey TFVacationSchedule::scheduleInstitution(int row) const { return m_idKeys.value(row); }

void TFVacationSchedule::openSchedule(const TVacationPlanHeader& header, bool isNew) {
    TFVacationScheduleDetails details(header, isNew, this);
    details.exec();
    const int id = details.Header().id;
    ApplyFilter();
    if (const int row = int(m_ids.indexOf(id)); row >= 0)
        m_grid->selectRow(row);
}

void TFVacationSchedule::NewSchedule() {
    // a node above the institutions: the institution the list stands on
    const TInstitutionKey k = m_pane->TargetInstitution();
    if (k.IsEmpty())
        return;
    db::Transaction tr(database(), db::TransactionParams::readOnly());
    tr.start();
    const TVacationPlanHeader h = NewPlanHeader(database(), tr, k, WorkingDate());
    tr.commit();
    openSchedule(h, true);
}

void TFVacationSchedule::CopySchedule() {
    const int row = m_grid->currentRow();
    if (row < 0 || row >= m_ids.size())
        return;
    db::Transaction tr(database(), db::TransactionParams::readOnly());
    tr.start();
    TVacationPlanHeader h = ReadPlanHeader(database(), tr, scheduleInstitution(row), m_ids[row]);
    tr.commit();
    h.id = 0; // a copy is formed anew from the registers
    openSchedule(h, true);
}

void TFVacationSchedule::EditSchedule() {
    const int row = m_grid->currentRow();
    if (row < 0 || row >= m_ids.size())
        return;
    db::Transaction tr(database(), db::TransactionParams::readOnly());
    tr.start();
    const TVacationPlanHeader h = ReadPlanHeader(database(), tr, scheduleInstitution(row), m_ids[row]);
    tr.commit();
    openSchedule(h, false);
}

void TFVacationSchedule::DeleteSchedule() {
    const int row = m_grid->currentRow();
    if (row < 0 || row >= m_ids.size())
        return;
    if (!AskYesNo(tr("Ви дійсно бажаєте вилучити цей запис?"), TMsgDlgBtn::mbNo))
        return;
    DeletePlan(database(), scheduleInstitution(row), m_ids[row]);
    ApplyFilter();
}

} // namespace vc::vacations

#include "moc_VacationPlanWindows.cpp"
