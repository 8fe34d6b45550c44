#include "reports/ui/ReportForm.h"

#include "core/connection/MainConnection.h"
#include "core/db/DbError.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/WaitWindow.h"
#include "office/export/SuiteChoice.h"
#include "office/office/GridData.h"
#include "reports/lists/ui/ReportGrids.h"
#include "reports/output/FormPrint.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/widgets/DateEdit.h"
#include "shell/widgets/SelectViewDialogs.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include <QToolButton>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vc::reports {

namespace {

QTableWidget* newGrid(const char* name)
{
    auto* g = new QTableWidget;
    g->setObjectName(QString::fromLatin1(name));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setSelectionBehavior(QAbstractItemView::SelectItems);
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
    g->horizontalHeader()->setSectionsMovable(false);
    return g;
}

QString shownText(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
    if (v.metaType().id() == QMetaType::Double)
        return QLocale::c().toString(v.toDouble(), 'g', 15);
    return v.toString();
}

// Captions of the drill-down lists' columns by field name, and their widths.
struct DetailColumn {
    const char* field;
    const char* title;
    int width;
};
const DetailColumn kDetailColumns[] = {
    {"postname", QT_TRANSLATE_NOOP("TReportForm", "Назва посади в шт.розписі."), 128},
    {"stavka", QT_TRANSLATE_NOOP("TReportForm", "Ставка"), 42},
    {"stavka_zan", QT_TRANSLATE_NOOP("TReportForm", "Зайнято ставок"), 42},
    {"stavka_fiz", QT_TRANSLATE_NOOP("TReportForm", "Фіз.осіб"), 42},
    {"instname", QT_TRANSLATE_NOOP("TReportForm", "Назва установи"), 128},
    {"subdivisionname", QT_TRANSLATE_NOOP("TReportForm", "Підрозділ"), 128},
    {"tab_nom", QT_TRANSLATE_NOOP("TReportForm", "Таб. №"), 42},
    {"fio", QT_TRANSLATE_NOOP("TReportForm", "П.І.Б."), 128},
    {"narodg_date", QT_TRANSLATE_NOOP("TReportForm", "Дата народження"), 68},
    {"sex", QT_TRANSLATE_NOOP("TReportForm", "Стать"), 42},
    {"sumisname", QT_TRANSLATE_NOOP("TReportForm", "Вид працевлаштування"), 128},
    {"noviy", QT_TRANSLATE_NOOP("TReportForm", "Осн.пос."), 128},
    {"staffname", QT_TRANSLATE_NOOP("TReportForm", "Назва посади в шт.розписі."), 128},
    {"priyiom_date_on", QT_TRANSLATE_NOOP("TReportForm", "З якого часу"), 72},
    {"priyiom_date_off", QT_TRANSLATE_NOOP("TReportForm", "Звільнений"), 72},
    {"poststatus", QT_TRANSLATE_NOOP("TReportForm", "Статус посади"), 72},
    {"postiyno", QT_TRANSLATE_NOOP("TReportForm", "Термін працевлаштування"), 128},
    {"za_osn", QT_TRANSLATE_NOOP("TReportForm", "На час відсутності осн.прац."), 128},
};

} // namespace

TReportForm::TReportForm(int reportId, QWidget* parent) : TReportConditionsForm(parent), m_id(reportId)
{
    setObjectName(QStringLiteral("TReportForm"));
    db::Database* database = mainConnection();
    if (!database)
        throw db::DbError(tr("Немає з'єднання з базою даних."));
    const TStoredReport stored = ReadStoredReport(*database, reportId);
    m_report = std::make_unique<TReport>(std::make_unique<TReportConfiguration>(stored.json));
    m_report->SetTitle(stored.title);
    setWindowTitle(stored.title);

    m_pages = new QTabWidget;
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->addTab(conditionsPage(), tr("Умови звіту"));
    m_pages->addTab(reportPage(), tr("Звіт"));
    m_pages->setTabEnabled(1, false);
    auto* l = new QVBoxLayout(this);
    l->addWidget(m_pages);
    resize(1000, 640);
}

TReportForm::~TReportForm() = default;

void TReportForm::ShowReport(int reportId, QWidget* parent)
{
    std::unique_ptr<TReportForm> window;
    try {
        window = std::make_unique<TReportForm>(reportId, parent);
    } catch (const TJsonError& e) {
        ShowError(e.text());
        return;
    }
    window->exec();
}

QWidget* TReportForm::conditionsPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    auto* form = new QFormLayout;
    form->addRow(tr("Назва закладу"), institutionPicker());
    QWidget* subdivision = subdivisionPicker(-1);
    form->addRow(tr("Підрозділ"), subdivision);
    form->addRow(tr("Дата формування звіту"), m_reportDate);
    m_nonZero = new QCheckBox(tr("Показувати лише ненульові рядки"));
    m_nonZero->setObjectName(QStringLiteral("cbNonZero"));
    form->addRow(QString(), m_nonZero);
    if (m_id == 10) {
        // the military-registration list: the persons by status, periods and sex
        m_status = new QComboBox;
        m_status->setObjectName(QStringLiteral("cbStatus"));
        m_status->setEditable(true);
        m_status->addItem(QString());
        if (db::Database* database = mainConnection()) {
            db::Transaction tr(*database, db::TransactionParams::readOnly());
            tr.start();
            db::Query q(*database, tr);
            q.prepare(QStringLiteral("select distinct nazva3 nazva from DIC_STAN_ZAPISI order by nazva"));
            q.execute();
            while (q.next())
                m_status->addItem(q.value(0).toString());
        }
        m_status->setEditText(QStringLiteral("основні працівники, тимч. відсутні працівники, працюючі декретниці"));
        auto* pick = new QToolButton;
        pick->setObjectName(QStringLiteral("sbStatus"));
        pick->setText(QStringLiteral("..."));
        pick->setToolTip(tr("Вибрати (Ctrl+F1)"));
        connect(pick, &QToolButton::clicked, this, [this] {
            RunGuarded(this, [this] {
                const QString chosen = TFormSelectViewStatus::Select(m_status->currentText(), false, this);
                if (!chosen.isEmpty())
                    m_status->setEditText(chosen);
            });
        });
        auto* statusBox = new QHBoxLayout;
        statusBox->addWidget(m_status, 1);
        statusBox->addWidget(pick);
        form->addRow(tr("Статус працівника"), statusBox);
        auto period = [this, form](const QString& caption, TDateEdit*& from, TDateEdit*& to, const char* name) {
            from = new TDateEdit;
            from->setObjectName(QString::fromLatin1(name) + QStringLiteral("From"));
            from->clearDate();
            to = new TDateEdit;
            to->setObjectName(QString::fromLatin1(name) + QStringLiteral("To"));
            to->clearDate();
            auto* box = new QHBoxLayout;
            box->addWidget(from);
            box->addWidget(new QLabel(tr("по")));
            box->addWidget(to);
            box->addStretch();
            form->addRow(caption, box);
        };
        period(tr("Дата прийому"), m_hiredFrom, m_hiredTo, "deHired");
        period(tr("Дата звільнення"), m_dismissedFrom, m_dismissedTo, "deDismissed");
        m_sex = new QComboBox;
        m_sex->setObjectName(QStringLiteral("cbSex"));
        m_sex->addItems({QString(), QStringLiteral("чоловіча"), QStringLiteral("жіноча")});
        form->addRow(tr("Стать"), m_sex);
    }
    // report 5 is one for the whole institution, report 10 one of persons
    if (m_id == 5 || m_id == 10) {
        subdivision->hide();
        if (QWidget* label = form->labelForField(subdivision))
            label->hide();
    }

    auto* buttons = new QHBoxLayout;
    auto* make = new QPushButton(tr("Сформувати"));
    make->setObjectName(QStringLiteral("bExecute"));
    make->setToolTip(QStringLiteral("F5"));
    auto* cancel = new QPushButton(tr("Скасувати"));
    cancel->setObjectName(QStringLiteral("bCancel"));
    cancel->setToolTip(QStringLiteral("Esc"));
    buttons->addWidget(make);
    buttons->addStretch();
    buttons->addWidget(cancel);
    connect(make, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { Execute(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* l = new QVBoxLayout(page);
    l->addLayout(form);
    l->addStretch();
    l->addLayout(buttons);
    return page;
}

QWidget* TReportForm::reportPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet2"));
    auto* buttons = new QHBoxLayout;
    auto* print = new QPushButton(tr("Друк звіту"));
    print->setObjectName(QStringLiteral("bPrintReport"));
    m_detail = new QCheckBox(tr("Роз'яснення звіту"));
    m_detail->setObjectName(QStringLiteral("cbDetail"));
    m_detail->setToolTip(QStringLiteral("Ctrl+D"));
    auto* tablePrint = new QPushButton(tr("Друк таблиці"));
    tablePrint->setObjectName(QStringLiteral("bPrintTable"));
    auto* printDetail = new QPushButton(tr("Друк роз'яснень"));
    printDetail->setObjectName(QStringLiteral("bPrintDetail"));
    buttons->addWidget(print);
    buttons->addWidget(m_detail);
    buttons->addWidget(tablePrint);
    buttons->addWidget(printDetail);
    buttons->addStretch();

    m_grid = newGrid("DBGrid1");
    m_posts = newGrid("DBGridStaff");
    m_workers = newGrid("DBGridWorkers");
    m_detailPanel = new QSplitter(Qt::Horizontal);
    m_detailPanel->setObjectName(QStringLiteral("DetailPanel"));
    m_detailPanel->addWidget(m_posts);
    m_detailPanel->addWidget(m_workers);
    m_detailPanel->hide();
    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(m_grid);
    split->addWidget(m_detailPanel);

    connect(print, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { printReport(); }); });
    connect(tablePrint, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { printTable(m_grid); }); });
    connect(printDetail, &QPushButton::clicked, this, [this] {
        RunGuarded(this, [this] { printTable(m_lastDetail ? m_lastDetail : m_workers); });
    });
    connect(m_detail, &QCheckBox::toggled, this, [this](bool on) { RunGuarded(this, [this, on] { toggleDetail(on); }); });
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this] {
        if (m_detail->isChecked())
            RunGuarded(this, [this] { RefreshDetail(); });
    });
    for (QTableWidget* g : {m_posts, m_workers})
        connect(g, &QTableWidget::itemSelectionChanged, this, [this, g] { m_lastDetail = g; });

    auto* l = new QVBoxLayout(page);
    l->addLayout(buttons);
    l->addWidget(split, 1);
    return page;
}

bool TReportForm::Execute()
{
    if (!conditionsGiven())
        return false;
    db::Database* database = mainConnection();
    if (!database)
        return false;
    TReportChoice choice;
    choice.institution = m_institution;
    if (m_id == 10) {
        if (!periodGiven(m_hiredFrom, tr("Дата прийому"), m_hiredTo, tr("по")) ||
            !periodGiven(m_dismissedFrom, tr("Дата звільнення"), m_dismissedTo, tr("по")))
            return false;
        choice.hiredFrom = m_hiredFrom->date();
        choice.hiredTo = m_hiredTo->date();
        choice.dismissedFrom = m_dismissedFrom->date();
        choice.dismissedTo = m_dismissedTo->date();
        choice.sex = m_sex->currentText();
        // the statuses' condition is made by the program from the chosen names
        choice.statusCondition =
            TFormSelectViewStatus::Condition(m_status->currentText(), QStringLiteral("dic_stan_zapisi_id"), QStringLiteral("pd"));
    }
    choice.subdivision = m_id != 5 && m_id != 10 && m_subdivision && m_subdivision->currentData().isValid()
                             ? m_subdivision->currentData().toInt()
                             : -1;
    choice.date = m_reportDate->date();
    FillSelectionConditions(m_report->Conditions(), m_id, choice);
    m_detailRow = m_detailCol = -1;
    try {
        WaitWindowScope wait(0);
        m_report->Execute(*database);
    } catch (const TReportError& e) {
        m_executed = false;
        m_shown = TReportTable();
        showResult();
        ShowError(e.text());
        return false;
    }
    m_executed = true;
    m_shown = m_nonZero->isChecked() ? NonZeroRows(m_report->DataSet()) : m_report->DataSet();
    showResult();
    m_pages->setTabEnabled(1, true);
    m_pages->setCurrentIndex(1);
    return true;
}

void TReportForm::showResult()
{
    const auto& columns = m_report->Configuration().Columns();
    const QSignalBlocker block(m_grid);
    m_grid->clear();
    m_grid->setColumnCount(int(columns.size()));
    m_grid->setRowCount(int(m_shown.rows.size()));
    for (int c = 0; c < int(columns.size()); ++c) {
        m_grid->setHorizontalHeaderItem(c, new QTableWidgetItem(ColumnTitle(columns[size_t(c)].Title, m_reportDate->date())));
        m_grid->setColumnWidth(c, std::max(24, columns[size_t(c)].Width));
    }
    for (int r = 0; r < int(m_shown.rows.size()); ++r)
        for (int c = 0; c < int(columns.size()); ++c) {
            const QVariant v = m_shown.rows[r].value(c);
            QString text = shownText(v);
            if (text == QLatin1String("0"))
                text.clear(); // zeros are shown empty
            auto* item = new QTableWidgetItem(text);
            item->setData(Qt::UserRole, v);
            if (m_shown.fields.value(c).kind != TFieldKind::Text)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_grid->setItem(r, c, item);
        }
    if (m_grid->rowCount() > 0)
        m_grid->setCurrentCell(0, 0);
}

void TReportForm::toggleDetail(bool on)
{
    m_detailPanel->setVisible(on);
    if (on) {
        m_detailRow = m_detailCol = -1;
        RefreshDetail();
    }
}

void TReportForm::RefreshDetail()
{
    const int r = m_grid->currentRow();
    const int c = m_grid->currentColumn();
    if (r < 0 || c < 0 || r >= m_shown.rows.size())
        return;
    const int rowno = m_shown.rows[r].value(m_shown.FieldIndex(RowNoField())).toInt();
    if (rowno == m_detailRow && c == m_detailCol)
        return;
    m_detailRow = rowno;
    m_detailCol = c;
    m_posts->clear();
    m_posts->setRowCount(0);
    m_workers->clear();
    m_workers->setRowCount(0);
    fillDetail(m_posts, m_report->DetailSql(c, rowno, false), false);
    fillDetail(m_workers, m_report->DetailSql(c, rowno, true), true);
}

void TReportForm::fillDetail(QTableWidget* grid, const TSqlPart& statement, bool)
{
    if (statement.sql.isEmpty())
        return;
    db::Database* database = mainConnection();
    if (!database)
        return;
    TSelectResult result;
    try {
        result = RunStoredSelect(*database, statement,
                                 tr("Звіт «%1»: текст SQL роз'яснення не є одним запитом SELECT, його не виконано.")
                                     .arg(m_report->Title()));
    } catch (const TReportError& e) {
        ShowError(e.text());
        return;
    } catch (const db::DbError& e) {
        ShowError(tr("Звіт «%1»: помилка запиту роз'яснення: %2").arg(m_report->Title(), e.text()));
        return;
    }
    grid->setColumnCount(int(result.columns.size()));
    grid->setRowCount(int(result.rows.size()));
    for (int c = 0; c < result.columns.size(); ++c) {
        QString title = result.columns[c];
        int width = 96;
        for (const DetailColumn& d : kDetailColumns)
            if (title.compare(QLatin1String(d.field), Qt::CaseInsensitive) == 0) {
                title = tr(d.title);
                width = d.width * 3 / 2;
                break;
            }
        grid->setHorizontalHeaderItem(c, new QTableWidgetItem(title));
        grid->setColumnWidth(c, width);
    }
    for (int r = 0; r < result.rows.size(); ++r)
        for (int c = 0; c < result.columns.size(); ++c)
            grid->setItem(r, c, new QTableWidgetItem(shownText(result.rows[r].value(c))));
}

void TReportForm::printReport()
{
    if (!m_executed)
        return;
    TMemoryGrid data = lists::memoryGrid(m_grid);
    const int firstRow = m_id == 2 ? 10 : m_id == 10 ? 7 : 9;
    const QString tmpl = m_report->Configuration().Template.trimmed();
    QString title = m_institution.IsEmpty() ? QString() : m_institutionName;
    if (!title.isEmpty() && m_subdivision && m_subdivision->currentData().isValid() && m_subdivision->currentData().toInt() >= 0)
        title += tr(". Підрозділ: ") + m_subdivision->currentText();
    printTold([&] {
        return PrintConfigurableReportCalc(data, firstRow,
                                           tmpl.isEmpty() ? QString() : QStringLiteral("Dot/") + tmpl, title);
    });
}

void TReportForm::printTable(QTableWidget* grid)
{
    if (!grid || grid->rowCount() == 0)
        return;
    TMemoryGrid data = lists::memoryGrid(grid);
    printTold([&] { return ExportGridToSpreadsheet(data, nullptr, 0, tr("Звіт")); });
}

void TReportForm::keyPressEvent(QKeyEvent* e)
{
    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (e->key() == Qt::Key_F5 && mods == Qt::NoModifier) {
        RunGuarded(this, [this] { Execute(); });
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_D && mods == Qt::ControlModifier) {
        if (m_pages->currentIndex() == 1)
            m_detail->toggle();
        e->accept();
        return;
    }
    TReportConditionsForm::keyPressEvent(e);
}

} // namespace vc::reports

#include "moc_ReportForm.cpp"
