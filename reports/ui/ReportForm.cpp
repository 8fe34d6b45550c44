#include "reports/ui/ReportForm.h"

#include "core/connection/MainConnection.h"
#include "core/db/DbError.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/WaitWindow.h"
#include "core/ui/WrappedTitles.h"
#include "office/export/SuiteChoice.h"
#include "office/office/GridData.h"
#include "reports/lists/MilitaryPersons.h"
#include "reports/lists/ui/ReportGrids.h"
#include "reports/output/FormPrint.h"
#include "shell/forms/FormBases.h"
#include "shell/forms/ScreenFit.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/widgets/DateEdit.h"
#include "shell/widgets/SelectViewDialogs.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/data/SqlText.h"
#include "core/keys/KeyParams.h"
#include "core/state/RegisterState.h"
#include "personnel/ui/PersonnelWindows.h"
#include "reports/lists/ui/WindowKeys.h"
#include "reports/output/ReportQuery.h"
#include "shell/forms/DialogButtons.h"
#include "shell/forms/FormStorage.h"
#include "staff/ui/StaffRowPicker.h"

#include <QLineEdit>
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
    // a report over institutions: without one chosen it counts every institution, and a region,
    // group or territory from the picker counts theirs
    m_scopeAllowed = true;
    if (m_institution.IsEmpty()) {
        const lists::TInstitutionScope scope = lists::TInstitutionScope::Of(m_institution);
        m_institution = TInstitutionKey{scope.Region, scope.Group, scope.Territory, scope.Institution};
    }
    db::Database* database = mainConnection();
    if (!database)
        throw db::DbError(tr("Немає з'єднання з базою даних."));
    const TStoredReport stored = ReadStoredReport(*database, reportId);
    m_report = std::make_unique<TReport>(std::make_unique<TReportConfiguration>(stored.json));
    m_report->SetTitle(stored.title);
    setWindowTitle(stored.title);

    QWidget* conditions = conditionsPage();
    m_pages = reportTabs(conditions, reportPage());
    OpenOverFreeScreen(this);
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
    const auto nameField = [](const char* name) {
        auto* e = new QLineEdit;
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(true);
        return e;
    };
    m_regionName = nameField("eRegion");
    m_groupName = nameField("eGroup");
    m_territoryName = nameField("eTerritory");
    m_ustanName = nameField("eInstitution");
    form->addRow(tr("Область"), m_regionName);
    form->addRow(tr("Група"), m_groupName);
    form->addRow(tr("Територія"), m_territoryName);
    QWidget* picker = institutionPicker();
    // the institution's own name in the field, its full name kept for the print's title
    m_institutionLabel->hide();
    static_cast<QHBoxLayout*>(picker->layout())->insertWidget(0, m_ustanName, 1);
    // "Скинути": no institution, the report is built over every institution of the database
    picker->layout()->addWidget(wholeDatabaseButton());
    form->addRow(tr("Назва закладу"), picker);
    QWidget* subdivision = subdivisionPicker(-1);
    m_subdivisionBox = subdivision;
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
        if (db::Database* database = mainConnection())
            reports::ReadEachRow(*database, QStringLiteral("select distinct nazva3 nazva from DIC_STAN_ZAPISI order by nazva"), {},
                                 [&](const db::Query& q) { m_status->addItem(q.value(0).toString()); });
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
    m_instListButton = new QPushButton(tr("Список закладів"));
    m_instListButton->setObjectName(QStringLiteral("bInstitutionList"));
    m_instListButton->setToolTip(tr("показати заклади для вибору зі списку"));
    m_subListButton = new QPushButton(tr("Список підрозділів"));
    m_subListButton->setObjectName(QStringLiteral("bSubdivisionList"));
    m_subListButton->setToolTip(tr("показати заклади для вибору зі списку"));
    m_subListButton->hide(); // shown with the institution list
    buttons->addWidget(m_instListButton);
    buttons->addWidget(m_subListButton);
    connect(m_instListButton, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { toggleInstitutionList(); }); });
    connect(m_subListButton, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { showSubdivisionList(); }); });
    AddBuildButtons(this, buttons, "bExecute", "bCancel", "F5", [this] { Execute(); });

    // the lists, in one place below the buttons
    m_instList = newGrid("DBGridInstitutions");
    m_instList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_instList->setColumnCount(10);
    m_instList->setHorizontalHeaderLabels({QString(), tr("Область"), tr("Група"), tr("Територія"), tr("№ закладу"),
                                           tr("Район"), tr("Повна назва"), tr("Назва закладу"),
                                           tr("Тип закладу (скорочений)"), tr("Тип закладу (повний)")});
    m_instList->setColumnHidden(5, true);
    m_instList->setColumnHidden(7, true);
    m_subList = newGrid("DBGridSubdivisions");
    m_subList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_subList->setColumnCount(3);
    m_subList->setHorizontalHeaderLabels({QString(), tr("№ підрозділу"), tr("Назва підрозділу")});
    for (QTableWidget* list : {m_instList, m_subList}) {
        list->setColumnWidth(0, 28);
        list->horizontalHeader()->setSectionsClickable(true);
        list->horizontalHeader()->setStretchLastSection(true);
        list->hide();
        const bool institutions = list == m_instList;
        connect(list->horizontalHeader(), &QHeaderView::sectionClicked, this, [this, list, institutions](int column) {
            RunGuarded(this, [&] {
                if (column == 0)
                    selectAll(institutions);
                else
                    list->sortItems(column);
            });
        });
        const auto toggle = [this, list, institutions](int row, bool checkColumn) {
            QTableWidgetItem* mark = list->item(row, 0);
            if (!mark)
                return;
            const int index = mark->data(Qt::UserRole).toInt();
            RunGuarded(this, [&] {
                if (institutions)
                    toggleInstitution(index);
                else
                    toggleSubdivision(index, checkColumn || m_subRows.value(index).key.Subdivision < 0);
            });
        };
        connect(list, &QTableWidget::cellClicked, this, [toggle](int row, int column) {
            if (column == 0)
                toggle(row, true);
        });
        connect(list, &QTableWidget::cellDoubleClicked, this, [toggle](int row, int column) {
            if (column != 0)
                toggle(row, false);
        });
    }
    FormStorage1().AddGrid(m_instList);
    FormStorage1().AddGrid(m_subList);

    auto* l = new QVBoxLayout(page);
    l->addLayout(form);
    l->addLayout(buttons);
    l->addWidget(m_instList, 1);
    l->addWidget(m_subList, 1);
    l->addStretch();
    refreshInstitution();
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
    auto* tervolk = new QPushButton(tr("Експорт у \"Терволк\""));
    tervolk->setObjectName(QStringLiteral("bExportTervolk"));
    tervolk->setEnabled(bool(TervolkExporter()));
    tervolk->setVisible(m_id != 10);
    auto* tablePrint = new QPushButton(tr("Друк таблиці"));
    tablePrint->setObjectName(QStringLiteral("bPrintTable"));
    auto* printDetail = new QPushButton(tr("Друк роз'яснень"));
    printDetail->setObjectName(QStringLiteral("bPrintDetail"));
    buttons->addWidget(print);
    buttons->addWidget(tervolk);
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
    if (m_id == 10)
        m_posts->hide(); // the list of persons has no staff posts behind its figures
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
    connect(tervolk, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { exportTervolk(); }); });
    for (QTableWidget* g : {m_posts, m_workers}) {
        connect(g, &QTableWidget::itemSelectionChanged, this, [this, g] { m_lastDetail = g; });
        const bool workers = g == m_workers;
        connect(g, &QTableWidget::cellDoubleClicked, this, [this, g, workers](int row, int) {
            RunGuarded(this, [&] { openDetail(g, workers, row); });
        });
    }

    auto* l = new QVBoxLayout(page);
    l->addLayout(buttons);
    l->addWidget(split, 1);
    return page;
}

bool TReportForm::Execute()
{
    // the lists' choice stands for the institution's; without one an institution is needed
    const bool listed = !m_chosenInstitutions.isEmpty() || (m_id != 5 && m_id != 10 && !m_chosenSubdivisions.isEmpty());
    if (!listed && !conditionsGiven())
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
    choice.institutions = m_chosenInstitutions.items();
    choice.subdivisions = m_chosenSubdivisions.items();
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
    // the configured widths are narrower than most titles: the titles are read on several lines
    WrapColumnTitles(m_grid);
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
        // the split bar just above the panel: the result keeps the upper part
        if (auto* split = qobject_cast<QSplitter*>(m_detailPanel->parentWidget())) {
            const int total = split->height();
            split->setSizes({total * 3 / 5, total - total * 3 / 5});
        }
    }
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

void TReportForm::fillDetail(QTableWidget* grid, const TSqlPart& statement, bool workers)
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
    // the key of the staff row or the worker of each line, when the list gives it: its columns
    // are not shown, a double click opens what they name
    const QString idName = workers ? QStringLiteral("reg_kadr_pd_id") : QStringLiteral("reg_shtat_id");
    const QStringList keyNames = {QStringLiteral("dic_oblast_id"), QStringLiteral("gruppa"), QStringLiteral("territoriy"),
                                  QStringLiteral("nom_ustan"), idName};
    QList<int> keyColumns;
    for (const QString& name : keyNames)
        for (int c = 0; c < result.columns.size(); ++c)
            if (result.columns[c].compare(name, Qt::CaseInsensitive) == 0) {
                keyColumns << c;
                break;
            }
    if (keyColumns.size() != keyNames.size())
        return;
    for (int c : keyColumns)
        grid->setColumnHidden(c, true);
    for (int r = 0; r < result.rows.size(); ++r) {
        QVariantList key;
        for (int c : keyColumns)
            key << result.rows[r].value(c);
        if (QTableWidgetItem* first = grid->item(r, 0))
            first->setData(Qt::UserRole + 1, key);
    }
}

void TReportForm::openDetail(QTableWidget* grid, bool workers, int row)
{
    const QTableWidgetItem* first = grid->item(row, 0);
    const QVariantList key = first ? first->data(Qt::UserRole + 1).toList() : QVariantList();
    if (key.size() != 5 || key[4].isNull())
        return;
    const TInstitutionKey institution{key[0].toInt(), key[1].toInt(), key[2].toInt(), key[3].toInt()};
    if (workers)
        personnel::openCard(TWorkerKey{institution, key[4].toInt()}, this);
    else
        staff::ShowStaffRow(this, TStaffKey{institution, key[4].toInt()});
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
                                           m_id == 10         ? QStringLiteral("Dot/millist.xlt")
                                           : tmpl.isEmpty() ? QString()
                                                            : QStringLiteral("Dot/") + tmpl,
                                           title, std::nullopt, QDateTime::currentDateTime(), m_reportDate->date(),
                                           m_id == 10, windowTitle());
    });
}

void TReportForm::printTable(QTableWidget* grid)
{
    if (!grid || grid->rowCount() == 0)
        return;
    TMemoryGrid data = lists::memoryGrid(grid);
    printTold([&] { return ExportGridToSpreadsheet(data, nullptr, 0, tr("Звіт")); });
}

std::function<void(const TReportForm::TTervolkExport&, QWidget*)>& TReportForm::TervolkExporter()
{
    static std::function<void(const TTervolkExport&, QWidget*)> exporter;
    return exporter;
}

void TReportForm::exportTervolk()
{
    if (m_shown.rows.isEmpty()) {
        ShowInfo(tr("Відсутні дані для експортування"));
        return;
    }
    if (!TervolkExporter())
        return;
    TTervolkExport request;
    request.templateDbf = m_report->Configuration().TemplateDbf;
    request.subdivision = {m_institution, m_subdivision && m_subdivision->currentData().isValid()
                                              ? m_subdivision->currentData().toInt()
                                              : -1};
    request.grid = m_grid;
    TervolkExporter()(request, this);
}

QStringList InstitutionLevelNames(const TInstitutionKey& key)
{
    QStringList names(4);
    db::Database* database = mainConnection();
    if (!database || key.Region <= 0)
        return names;
    reports::ReadFirstRow(
        *database,
        QStringLiteral("select first 1 o.nazva, g.nazva, t.nazva, u.nazva from dic_oblast o "
                       "left join dic_gruppa g on (g.dic_oblast_id = o.dic_oblast_id and g.dic_gruppa_id = :g) "
                       "left join dic_territoriy t on (t.dic_oblast_id = o.dic_oblast_id and t.dic_gruppa_id = :g and "
                       "t.dic_territoriy_id = :t) "
                       "left join reg_ustan u on (u.dic_oblast_id = o.dic_oblast_id and u.gruppa = :g and u.territoriy = :t and "
                       "u.nom_ustan = :u) where o.dic_oblast_id = :r"),
        InstitutionKeyMap(key), [&](const db::Query& q) {
            for (int i = 0; i < 4; ++i)
                names[i] = q.value(i).toString().trimmed();
        });
    return names;
}

void TReportForm::institutionChanged()
{
    refreshInstitution();
}

void TReportForm::refreshInstitution()
{
    // the names of the parts given; a part of -1 (a whole region, group or territory) has none
    const QStringList names = InstitutionLevelNames(m_institution);
    m_regionName->setText(names[0]);
    m_groupName->setText(m_institution.Group >= 0 ? names[1] : QString());
    m_territoryName->setText(m_institution.Group >= 0 && m_institution.Territory >= 0 ? names[2] : QString());
    m_ustanName->setText(m_institution.IsEmpty() ? QString() : names[3]);
    m_subdivisionBox->setEnabled(!m_institution.IsEmpty());
    if (!m_instList->isHidden())
        fillInstitutionList();
}

void TReportForm::toggleInstitutionList()
{
    if (!m_subList->isHidden()) {
        m_subList->hide();
        m_instList->show();
    } else {
        m_instList->setVisible(m_instList->isHidden());
    }
    // the subdivisions are chosen from the ticked institutions
    const bool subdivisions = !m_instList->isHidden() && m_id != 5 && m_id != 10;
    m_subListButton->setVisible(subdivisions);
    if (m_instList->isHidden())
        m_subList->hide();
    if (!m_instList->isHidden() && !m_instListFilled)
        fillInstitutionList();
}

void TReportForm::fillInstitutionList()
{
    db::Database* database = mainConnection();
    if (!database)
        return;
    // the institutions under the current node of the institution register
    const TInstitutionKey& at = RegisterState::instance().CurrentInstitution;
    const int parts[4] = {at.Region, at.Group, at.Territory, at.Institution};
    const char* const columns[4] = {"dic_oblast_id", "gruppa", "territoriy", "nom_ustan"};
    QStringList where;
    QVariantMap params;
    for (int i = 0; i < 4 && parts[i] >= 0; ++i) {
        where << QStringLiteral("u.%1 = :p%2").arg(QLatin1String(columns[i])).arg(i);
        params.insert(QStringLiteral("p%1").arg(i), parts[i]);
    }
    QList<TInstitutionRow> rows;
    reports::ReadEachRow(
        *database,
        QStringLiteral("select u.dic_oblast_id, u.gruppa, u.territoriy, u.nom_ustan, "
                       "coalesce(nullif(trim(u.nazva_obl), ''), o.nazva), coalesce(nullif(trim(u.nazva_grp), ''), g.nazva), "
                       "coalesce(nullif(trim(u.nazva_ter), ''), t.nazva), u.nazva_rayon_ustan, u.povna_nazva, u.nazva, "
                       "u.nazva_tip_ustan, u.nazva_tip_zakladu from reg_ustan u "
                       "left join dic_oblast o on (o.dic_oblast_id = u.dic_oblast_id) "
                       "left join dic_gruppa g on (g.dic_oblast_id = u.dic_oblast_id and g.dic_gruppa_id = u.gruppa) "
                       "left join dic_territoriy t on (t.dic_oblast_id = u.dic_oblast_id and t.dic_gruppa_id = u.gruppa and "
                       "t.dic_territoriy_id = u.territoriy)") +
            (where.isEmpty() ? QString() : QStringLiteral(" where ") + where.join(QStringLiteral(" and "))) +
            QStringLiteral(" order by u.dic_oblast_id, u.gruppa, u.territoriy, u.nom_ustan"),
        params, [&](const db::Query& q) {
            TInstitutionRow row;
            row.key = {q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
            for (int i = 4; i < 12; ++i)
                row.names << q.value(i).toString().trimmed();
            // the marks follow the chosen institutions
            row.marked = m_chosenInstitutions.Exists(row.key);
            rows << row;
        });
    m_instListFilled = true;
    if (rows.isEmpty())
        return; // the list stays as it was
    m_instRows = rows;
    const QSignalBlocker block(m_instList);
    m_instList->setSortingEnabled(false);
    m_instList->clearContents();
    m_instList->setRowCount(int(m_instRows.size()));
    for (int r = 0; r < m_instRows.size(); ++r) {
        const TInstitutionRow& row = m_instRows[r];
        auto* mark = new QTableWidgetItem;
        mark->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable); // ticked by the window, not by Qt
        mark->setData(Qt::UserRole, r);
        m_instList->setItem(r, 0, mark);
        const QStringList texts = {row.names[0], row.names[1], row.names[2], QString::number(row.key.Institution),
                                   row.names[3], row.names[4], row.names[5], row.names[6], row.names[7]};
        for (int c = 0; c < texts.size(); ++c)
            m_instList->setItem(r, c + 1, new QTableWidgetItem(texts[c]));
    }
    showInstitutionMarks();
}

void TReportForm::showSubdivisionList()
{
    m_instList->hide();
    m_subList->show();
    if (!m_subListFilled)
        fillSubdivisionList();
}

void TReportForm::fillSubdivisionList()
{
    db::Database* database = mainConnection();
    if (!database)
        return;
    m_subSelectAll = false;
    QList<TSubdivisionRow> rows;
    {
        db::Transaction tr(*database, db::TransactionParams::readOnly());
        tr.start();
        db::Query q(*database, tr);
        q.prepare(QStringLiteral("select dic_podrazd_id, nazva, prioritet from DIC_PODRAZD where DIC_OBLAST_ID = :r "
                                 "and GRUPPA = :g and TERRITORIY = :t and NOM_USTAN = :u order by PRIORITET"));
        for (const TInstitutionRow& institution : std::as_const(m_instRows)) {
            if (!institution.marked)
                continue;
            const TInstitutionKey& k = institution.key;
            q.setParams(InstitutionKeyMap(k));
            q.execute();
            bool first = true;
            while (q.next()) {
                if (first) {
                    // the institution's header line
                    rows << TSubdivisionRow{{k, -1}, institution.names.value(4), QString(), false};
                    first = false;
                }
                TSubdivisionRow row;
                row.key = {k, q.value(0).toInt()};
                row.name = q.value(1).toString().trimmed();
                row.priority = PriorityToDisplay(q.value(2).toString());
                row.marked = m_chosenSubdivisions.Exists(row.key);
                rows << row;
            }
            q.close();
        }
        tr.commit();
    }
    m_subRows = rows;
    m_subListFilled = true;
    const QSignalBlocker block(m_subList);
    m_subList->setSortingEnabled(false);
    m_subList->clearContents();
    m_subList->setRowCount(int(m_subRows.size()));
    for (int r = 0; r < m_subRows.size(); ++r) {
        auto* mark = new QTableWidgetItem;
        mark->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable); // ticked by the window, not by Qt
        mark->setData(Qt::UserRole, r);
        m_subList->setItem(r, 0, mark);
        m_subList->setItem(r, 1, new QTableWidgetItem(m_subRows[r].priority));
        auto* name = new QTableWidgetItem(m_subRows[r].name);
        if (m_subRows[r].key.Subdivision < 0) {
            QFont bold = name->font();
            bold.setBold(true);
            name->setFont(bold);
        }
        m_subList->setItem(r, 2, name);
    }
    showSubdivisionMarks();
}

namespace {

// A marked line: its check box ticked and its texts red.
void showMark(QTableWidget* list, int row, bool marked)
{
    const QSignalBlocker block(list);
    for (int c = 0; c < list->columnCount(); ++c)
        if (QTableWidgetItem* item = list->item(row, c)) {
            if (c == 0)
                item->setCheckState(marked ? Qt::Checked : Qt::Unchecked);
            item->setForeground(marked ? QBrush(Qt::red) : QBrush());
        }
}

} // namespace

void TReportForm::showInstitutionMarks()
{
    for (int r = 0; r < m_instList->rowCount(); ++r)
        if (QTableWidgetItem* mark = m_instList->item(r, 0))
            showMark(m_instList, r, m_instRows.value(mark->data(Qt::UserRole).toInt()).marked);
}

void TReportForm::showSubdivisionMarks()
{
    for (int r = 0; r < m_subList->rowCount(); ++r)
        if (QTableWidgetItem* mark = m_subList->item(r, 0))
            showMark(m_subList, r, m_subRows.value(mark->data(Qt::UserRole).toInt()).marked);
}

void TReportForm::toggleInstitution(int index)
{
    if (index < 0 || index >= m_instRows.size())
        return;
    TInstitutionRow& row = m_instRows[index];
    row.marked = !row.marked;
    if (row.marked) {
        m_chosenInstitutions.Add(row.key);
    } else {
        // an institution no longer chosen takes its subdivisions with it
        m_chosenInstitutions.Remove(row.key);
        m_chosenSubdivisions.ClearInstitution(row.key);
    }
    m_instSelectAll = false;
    showInstitutionMarks();
    if (!m_subList->isHidden())
        fillSubdivisionList();
    else
        m_subListFilled = false;
}

void TReportForm::toggleSubdivision(int index, bool wholeInstitution)
{
    if (index < 0 || index >= m_subRows.size())
        return;
    const bool marked = !m_subRows[index].marked;
    const TSubdivisionKey at = m_subRows[index].key;
    for (TSubdivisionRow& row : m_subRows) {
        const bool affected = wholeInstitution && at.Subdivision < 0 ? row.key.Institution == at.Institution : row.key == at;
        if (!affected)
            continue;
        row.marked = marked;
        if (row.key.Subdivision < 0)
            continue; // the header line is no subdivision
        if (marked)
            m_chosenSubdivisions.Add(row.key);
        else
            m_chosenSubdivisions.Remove(row.key);
    }
    showSubdivisionMarks();
}

void TReportForm::selectAll(bool institutions)
{
    if (institutions) {
        m_instSelectAll = !m_instSelectAll;
        for (TInstitutionRow& row : m_instRows) {
            row.marked = m_instSelectAll;
            if (m_instSelectAll) {
                m_chosenInstitutions.Add(row.key);
            } else {
                m_chosenInstitutions.Remove(row.key);
                m_chosenSubdivisions.ClearInstitution(row.key);
            }
        }
        showInstitutionMarks();
        if (!m_subList->isHidden())
            fillSubdivisionList();
        else
            m_subListFilled = false;
        return;
    }
    m_subSelectAll = !m_subSelectAll;
    for (TSubdivisionRow& row : m_subRows) {
        row.marked = m_subSelectAll;
        if (row.key.Subdivision < 0)
            continue;
        if (m_subSelectAll)
            m_chosenSubdivisions.Add(row.key);
        else
            m_chosenSubdivisions.Remove(row.key);
    }
    showSubdivisionMarks();
}

void TReportForm::keyPressEvent(QKeyEvent* e)
{
    if (lists::RunWindowKey(this, e,
                            {{Qt::Key_F5, Qt::NoModifier, [this] { Execute(); }}, {Qt::Key_D, Qt::ControlModifier, [this] {
                                                                                       if (m_pages->currentIndex() == 1)
                                                                                           m_detail->toggle();
                                                                                   }}}))
        return;
    TReportConditionsForm::keyPressEvent(e);
}

} // namespace vc::reports

#include "moc_ReportForm.cpp"
