#include "reports/ui/Form4640Window.h"

#include "core/connection/MainConnection.h"
#include "core/hooks/MessageDialog.h"
#include "core/settings/Settings.h"
#include "office/export/SuiteChoice.h"
#include "office/office/GridData.h"
#include "reports/output/FormPrint.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/widgets/DateEdit.h"
#include "shell/widgets/WaitForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace vc::reports {

TForm4640Window::TForm4640Window(int reportId, QWidget* parent)
    : TReportConditionsForm(parent), m_form(*FindSesForm(reportId))
{
    setObjectName(QStringLiteral("TZvitTuning"));
    setWindowTitle(m_form.title);
    setWhatsThis(m_form.hint);
    auto* top = new QVBoxLayout(this);
    m_pages = new QTabWidget;
    m_pages->setObjectName(QStringLiteral("PageControl1"));

    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    auto* pageLayout = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    form->addRow(tr("Медичний заклад"), institutionPicker());
    form->addRow(tr("Підрозділ"), subdivisionPicker(-1));
    m_rows = new QLineEdit;
    m_rows->setObjectName(QStringLiteral("DBEdit3"));
    m_rows->setToolTip(tr("Номери рядків через кому, наприклад: 1,2,3"));
    m_rows->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9, ]*")), m_rows));
    form->addRow(tr("Номер рядка"), m_rows);
    if (m_form.isForm40()) {
        m_reportDate->setObjectName(QStringLiteral("DateEdit1"));
        form->addRow(m_form.table <= TSesTable::f40t7a ? tr("Звітний рік") : tr("Дата звіту"), m_reportDate);
    } else {
        m_reportDate->hide();
        m_financing = new QComboBox;
        m_financing->setObjectName(QStringLiteral("RxDBCB_Shtat"));
        m_financing->addItem(QString(), QString());
        m_financing->addItem(tr("бюджет"), QStringLiteral("бюджет"));
        m_financing->addItem(tr("госпрозрахунок"), QStringLiteral("госпрозрахунок"));
        form->addRow(tr("Бюджет/госпрозрах."), m_financing);
    }
    pageLayout->addLayout(form);
    const QString levels[5] = {tr("формувати підсумки по області"), tr("формувати підсумки по групам"),
                               tr("формувати підсумки по територіям"), tr("формувати підсумки по закладам"),
                               tr("формувати підсумки по підрозділам")};
    const char* names[5] = {"cbOblast", "cbGruppa", "cbTerritoriy", "cbNomUstan", "cbPodrazd"};
    for (int i = 0; i < 5; ++i) {
        m_levels[i] = new QCheckBox(levels[i]);
        m_levels[i]->setObjectName(QString::fromLatin1(names[i]));
        pageLayout->addWidget(m_levels[i]);
    }
    m_nonZero = new QCheckBox(tr("Показувати лише ненульові рядки"));
    m_nonZero->setObjectName(QStringLiteral("CheckBox5"));
    pageLayout->addWidget(m_nonZero);
    pageLayout->addStretch();
    m_pages->addTab(page, tr("Умови звіту"));

    auto* result = new QWidget;
    result->setObjectName(QStringLiteral("TabSheet2"));
    auto* resultLayout = new QVBoxLayout(result);
    m_empty = new QLabel(tr("Звіт пустий. Відсутні дані для заданих умов"));
    m_empty->hide();
    resultLayout->addWidget(m_empty);
    m_grid = new QTableWidget;
    m_grid->setObjectName(QStringLiteral("RxDBGrid2"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setDefaultSectionSize(90);
    resultLayout->addWidget(m_grid, 1);
    m_pages->addTab(result, tr("Звіт"));

    m_protocol = new QTableWidget(0, 3);
    m_protocol->setObjectName(QStringLiteral("RxDBGrid5"));
    m_protocol->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_protocol->verticalHeader()->hide();
    m_protocol->setHorizontalHeaderLabels({tr("Табельний №"), tr("П.І.Б."), tr("Примітка")});
    m_protocol->horizontalHeader()->setStretchLastSection(true);
    m_pages->addTab(m_protocol, tr("Протокол"));
    top->addWidget(m_pages, 1);

    auto* print = new QPushButton(tr("Друк звіту"));
    print->setObjectName(QStringLiteral("BitBtn15"));
    top->addLayout(commandButtons("bOk", print, [this] { Build(); }, [this] { Print(); }));
    resize(900, 600);
}

void TForm4640Window::ShowForm(int reportId, QWidget* parent)
{
    TForm4640Window w(reportId, parent);
    w.exec();
}

TSesChoice TForm4640Window::Choice() const
{
    TSesChoice c;
    if (!m_institution.IsEmpty()) {
        c.conditions.region = m_institution.Region;
        c.conditions.group = m_institution.Group;
        c.conditions.territory = m_institution.Territory;
        c.conditions.institution = m_institution.Institution;
    }
    if (m_subdivision && m_subdivision->currentData().isValid() && m_subdivision->currentData().toInt() >= 0)
        c.conditions.subdivision = m_subdivision->currentData().toInt();
    if (m_financing)
        c.conditions.financing = m_financing->currentData().toString();
    c.rowList = m_rows->text().remove(QLatin1Char(' '));
    for (int i = 0; i < 5; ++i)
        c.levels[i] = m_levels[i]->isChecked();
    c.nonZeroOnly = m_nonZero->isChecked();
    if (m_form.isForm40())
        c.date = m_reportDate->date();
    c.specialityForAttestation = TSettings::GetInstance()->boolValue(TIniSetting::isGetSpecForAttest);
    c.printGrouping = TSettings::GetInstance()->boolValue(TIniSetting::isPrintGrouping);
    return c;
}

bool TForm4640Window::Build()
{
    if (m_institution.IsEmpty()) {
        ShowWarning(tr("Необхідно вибрати установу!"));
        chooseInstitution();
        return false;
    }
    if (m_form.isForm40()) {
        const QString caption = m_form.table <= TSesTable::f40t7a ? tr("Звітний рік") : tr("Дата звіту");
        if (!AcceptTypedDate(m_reportDate, caption))
            return false;
        if (!m_reportDate->date().isValid()) {
            m_reportDate->setFocus();
            ShowWarning(tr("Необхідно вказати дату звіту!"));
            return false;
        }
    }
    const TSesChoice c = Choice();
    // totals asked for: the lines must be chosen
    if (std::find(c.levels.begin(), c.levels.end(), true) != c.levels.end() && c.rowList.isEmpty()) {
        ShowInfo(tr("Треба вибрати хоча б один рядок!"));
        m_pages->setCurrentIndex(0);
        m_rows->setFocus();
        return false;
    }
    db::Database* database = mainConnection();
    if (!database)
        return false;
    TWaitForm* wait = TWaitForm::Instance();
    wait->Show();
    QCoreApplication::processEvents();
    try {
        m_result = TSesFormBuilder::Build(*database, m_form.reportId, c);
        m_built = c;
    } catch (const TReportError& e) {
        wait->Close();
        m_result = TSesResult{};
        fillGrid();
        ShowError(e.text());
        return false;
    }
    wait->Close();
    fillGrid();
    m_pages->setCurrentIndex(m_result.protocol.isEmpty() ? 1 : 2);
    return true;
}

void TForm4640Window::fillGrid()
{
    const TReportTable& t = m_result.table;
    QStringList captions;
    for (const TListField& f : t.fields)
        captions << f.caption;
    m_grid->clear();
    m_grid->setColumnCount(int(t.fields.size()));
    m_grid->setHorizontalHeaderLabels(captions);
    m_grid->setRowCount(int(t.rows.size()));
    for (int r = 0; r < t.rows.size(); ++r)
        for (int col = 0; col < t.fields.size(); ++col) {
            const QVariant v = t.rows[r].value(col);
            const TFieldKind kind = t.fields[col].kind;
            auto* item = new QTableWidgetItem(kind == TFieldKind::Float ? QLocale().toString(v.toDouble(), 'f', 2)
                                                                          : v.toString());
            if (kind != TFieldKind::Text)
                item->setTextAlignment(Qt::AlignCenter);
            m_grid->setItem(r, col, item);
        }
    m_grid->setColumnWidth(0, 320);
    m_empty->setVisible(t.rows.isEmpty() && !t.fields.isEmpty());
    m_protocol->setRowCount(int(m_result.protocol.size()));
    for (int r = 0; r < m_result.protocol.size(); ++r) {
        const TSesProtocolLine& p = m_result.protocol[r];
        m_protocol->setItem(r, 0, new QTableWidgetItem(p.tabNom));
        m_protocol->setItem(r, 1, new QTableWidgetItem(p.fio));
        m_protocol->setItem(r, 2, new QTableWidgetItem(p.note));
    }
}

bool TForm4640Window::Print()
{
    if (m_result.table.rows.isEmpty()) {
        ShowWarning(tr("Відсутні дані для друку"));
        return false;
    }
    const int suite = ChooseExportApplication();
    if (suite == 0)
        return false;
    TMemoryGrid grid;
    for (const TListField& f : m_result.table.fields)
        grid.addField(f.name,
                      f.kind == TFieldKind::Text    ? TFieldType::ftString
                      : f.kind == TFieldKind::Float ? TFieldType::ftFloat
                                                    : TFieldType::ftInteger,
                      f.caption);
    grid.rows = m_result.table.rows;
    TFormPrintJob job;
    job.firstDataRow = m_form.firstDataRow;
    job.templatePath = m_form.templateName;
    job.conditionRow = 4;
    job.conditionText = m_result.conditionText;
    job.institutionName = m_institutionName;
    job.dateShown = m_form.isForm40();
    job.date1 = m_built.date;
    job.rowList = m_built.rowList;
    job.centre = true;
    job.prefixes = ListLevelPrefixes(m_built.printGrouping);
    return printTold([&] { return PrintFormReport(grid, job, suite); });
}

void RegisterForm4640Windows()
{
    for (const TSesForm& f : SesForms()) {
        const int id = f.reportId;
        TCommandDispatcher::instance().RegisterCommand(QString::fromLatin1(f.action), [id](QObject*) {
            TForm4640Window::ShowForm(id, TCommandDispatcher::instance().OwnerWindow());
        });
    }
}

} // namespace vc::reports
