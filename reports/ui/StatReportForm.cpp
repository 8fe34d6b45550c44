#include "reports/ui/StatReportForm.h"

#include "core/connection/MainConnection.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/InstitutionPicker.h"
#include "core/hooks/MessageDialog.h"
#include "core/keys/KeyParams.h"
#include "core/rules/WaitWindow.h"
#include "core/settings/ProgramTuning.h"
#include "core/state/RegisterState.h"
#include "office/engine/WaitWindow.h"
#include "office/export/SuiteChoice.h"
#include "reports/engine/Form6PV.h"
#include "reports/lists/ui/WindowKeys.h"
#include "reports/output/ReportQuery.h"
#include "reports/ui/MilitaryListConditions.h"
#include "reports/ui/ReportConditionPanel.h"
#include "reports/ui/TextDocuments.h"
#include "shell/forms/FormBases.h"
#include "shell/forms/ScreenFit.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/widgets/DateEdit.h"

#include <QCheckBox>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QScreen>
#include <QStyle>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace vc::stat {

namespace {

// Every shown column at least as wide as its title.
void fitTitles(QTableView* grid)
{
    QHeaderView* header = grid->horizontalHeader();
    for (int i = 0; i < header->count(); ++i) {
        const int title = header->fontMetrics().horizontalAdvance(grid->model()->headerData(i, Qt::Horizontal).toString()) + 12;
        if (header->sectionSize(i) < title)
            header->resizeSection(i, title);
    }
}

} // namespace

bool TStatReportForm::Built(int kind)
{
    // every kind with a report, built in or provided from elsewhere
    return HasStatReport(kind);
}

int TStatReportForm::ProposedYear(const QDate& workingDate)
{
    const QDate d = workingDate.isValid() ? workingDate : QDate::currentDate();
    return d.month() == 1 ? d.year() - 1 : d.year();
}

void TStatReportForm::ShowReport(int kind, QWidget* parent)
{
    if (!Built(kind))
        return;
    TStatReportForm window(TReportType(kind), parent);
    window.exec();
}

TStatReportForm::TStatReportForm(TReportType kind, QWidget* parent) : QDialog(parent), m_kind(kind)
{
    setObjectName(QStringLiteral("TfReportForm6PV"));
    m_report = TCommonReport::GetReport(kind, m_table);
    setWindowTitle(m_report ? m_report->GetName() : QString());

    auto* top = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(tr("Заклад:")));
    m_name = new QLineEdit;
    m_name->setObjectName(QStringLiteral("povna_nazva"));
    m_name->setReadOnly(true);
    bar->addWidget(m_name, 1);
    auto* pick = new QPushButton(tr("Вибрати (Ctrl+F1)"));
    pick->setObjectName(QStringLiteral("SpeedButton5"));
    auto* reset = new QPushButton(tr("Скинути"));
    reset->setObjectName(QStringLiteral("sbCancel"));
    connect(pick, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { pickInstitution(); }); });
    connect(reset, &QPushButton::clicked, this, [this] { setInstitution({-1, -1, -1, -1}); });
    bar->addWidget(pick);
    bar->addWidget(reset);
    top->addLayout(bar);
    m_conditions = new TReportConditionPanel;
    // the budget kind and the subdivision ask the post's subdivision (sd) the forms 6-ПВ and 6-Б join
    m_conditions->ShowParts(kind != formWorkerByYear, kind <= form10poi || kind == formAttestReport, kind <= form6bt2, kind <= form6bt2);
    m_conditions->ShowInstitutionChoice(kind <= form10poi || kind == formAttestReport);
    top->addWidget(m_conditions);
    if (kind == formMilitaryRecord) {
        m_military = new TMilitaryListConditions;
        top->addWidget(m_military);
    }
    // the attestations listed end after this date
    auto* dateBar = new QHBoxLayout;
    m_dateLabel = new QLabel(kind == formAttestReport ? tr("Перевірка кінця періоду атестації") : tr("Станом на:"));
    m_date = new TDateEdit;
    m_date->setObjectName(QStringLiteral("ReportDate"));
    m_date->setDate(QDate::currentDate());
    m_dateLabel->setBuddy(m_date);
    dateBar->addWidget(m_dateLabel);
    dateBar->addWidget(m_date);
    // the forms counted as of the end of a year
    m_yearLabel = new QLabel(tr("Звітний рік"));
    m_year = new QSpinBox;
    m_year->setObjectName(QStringLiteral("eYear"));
    m_year->setRange(2005, 2040);
    {
        QDate working;
        if (db::Database* database = mainConnection())
            RunGuarded(this, [&] { working = GetSystemDate(*database); });
        m_year->setValue(ProposedYear(working));
    }
    m_yearLabel->setBuddy(m_year);
    auto* yearNote = new QLabel(tr("Дані станом на  31 грудня"));
    dateBar->addWidget(m_yearLabel);
    dateBar->addWidget(m_year);
    dateBar->addWidget(yearNote);
    dateBar->addStretch();
    // form 10-ПОІ prints the year into its document
    const bool yearly = m_report && (m_report->NeedsYear() || kind == form10poi);
    m_yearLabel->setVisible(yearly);
    m_year->setVisible(yearly);
    yearNote->setVisible(yearly);
    top->addLayout(dateBar);
    const bool dated = m_report && m_report->NeedsDate();
    m_dateLabel->setVisible(dated);
    m_date->setVisible(dated);

    auto* buttons = new QHBoxLayout;
    auto* make = new QPushButton(tr("Сформувати"));
    make->setObjectName(QStringLiteral("btCreate"));
    make->setToolTip(QStringLiteral("F2"));
    // the table as the window shows it; the military list prints its own document only
    m_printTable = new QPushButton(tr("Друк таблиці (F11)"));
    m_printTable->setObjectName(QStringLiteral("SpeedButton1"));
    m_printTable->setFocusPolicy(Qt::NoFocus); // the grid printed is the one the user is in
    m_printTable->setVisible(m_report && kind != formMilitaryRecord);
    m_printTable->setEnabled(false);
    m_print = new QPushButton(tr("Друк звіту"));
    m_print->setObjectName(QStringLiteral("SpeedButton4"));
    m_print->setVisible(m_report && (m_report->CanPrint() || kind == form6pv || kind == form10poi));
    m_print->setEnabled(false);
    auto* close = new QPushButton(tr("Закрити"));
    close->setObjectName(QStringLiteral("sbCancelForm"));
    close->setToolTip(QStringLiteral("Esc"));
    connect(make, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { Build(); }); });
    connect(m_printTable, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { PrintTable(); }); });
    connect(m_print, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { PrintReport(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    m_describe = new QCheckBox(tr("Роз'яснення звіту"));
    m_describe->setObjectName(QStringLiteral("cbDescription"));
    m_describe->setVisible(m_report && m_report->HasDescription());
    buttons->addWidget(make);
    buttons->addWidget(m_printTable);
    buttons->addWidget(m_print);
    buttons->addWidget(m_describe);
    buttons->addStretch();
    buttons->addWidget(close);
    top->addLayout(buttons);

    auto* split = new QSplitter(Qt::Vertical);
    m_grid = new QTableView;
    m_grid->setObjectName(QStringLiteral("RxDBGrid1"));
    m_grid->setModel(&m_table);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setWordWrap(false);
    m_grid->setMinimumHeight(80);
    split->addWidget(m_grid);
    auto* detailPane = m_detailPane = new QWidget;
    auto* dl = new QVBoxLayout(detailPane);
    dl->setContentsMargins(0, 0, 0, 0);
    m_detail = new QTableWidget(0, 0);
    m_detail->setObjectName(QStringLiteral("gridDetail"));
    m_detail->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_detail->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_detail->setMinimumHeight(60);
    dl->addWidget(m_detail, 1);
    split->addWidget(detailPane);
    detailPane->setVisible(false);
    // the persons the report's rules could not judge
    auto* protocolPane = new QWidget;
    auto* pl = new QVBoxLayout(protocolPane);
    pl->setContentsMargins(0, 0, 0, 0);
    m_protocolLabel = new QLabel(tr("Протокол: дані, за якими правила звіту не можуть визначити показник"));
    m_protocol = new QPlainTextEdit;
    m_protocol->setObjectName(QStringLiteral("mProtocol"));
    m_protocol->setReadOnly(true);
    m_protocol->setMinimumHeight(40);
    pl->addWidget(m_protocolLabel);
    pl->addWidget(m_protocol, 1);
    split->addWidget(protocolPane);
    protocolPane->setVisible(false);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    top->addWidget(split, 1);
    // the list follows the current figure while the box is ticked (not while printing)
    connect(m_describe, &QCheckBox::toggled, this, [this](bool on) {
        m_detailPane->setVisible(on);
        if (on)
            describeCurrent();
    });
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { describeCurrent(); });
    showColumns();
    setInstitution(RegisterState::instance().CurrentInstitution);
    OpenOverFreeScreen(this);
}

TStatReportForm::~TStatReportForm()
{
    // the grid lets go of the table before the table goes
    m_grid->setModel(nullptr);
    m_report.reset();
}

void TStatReportForm::setInstitution(const TInstitutionKey& key)
{
    m_institution = key.Region > 0 ? key : TInstitutionKey{-1, -1, -1, -1};
    m_institutionName.clear();
    m_edrpou.clear();
    db::Database* database = mainConnection();
    if (m_institution.Region > 0 && database) {
        RunGuarded(this, [&] {
            reports::ReadFirstRow(*database,
                                  QStringLiteral("select povna_nazva, kod_edrpou from reg_ustan where dic_oblast_id = :r and "
                                                 "gruppa = :g and territoriy = :t and nom_ustan = :u"),
                                  InstitutionKeyMap(m_institution), [&](const db::Query& q) {
                                      m_institutionName = q.value(0).toString().trimmed();
                                      m_edrpou = q.value(1).toString().trimmed();
                                  });
        });
    }
    m_name->setText(m_institution.Region > 0 ? m_institutionName : tr("Усі заклади"));
    if (m_conditions)
        m_conditions->SetInstitution(m_institution);
}

void TStatReportForm::pickInstitution()
{
    if (!RunInstitutionPicker(m_institution.Region > 0 ? &m_institution : nullptr))
        return;
    setInstitution(RegisterState::instance().CurrentInstitution);
}

void TStatReportForm::showColumns()
{
    const QList<TStatField>& fields = m_table.Fields();
    for (int i = 0; i < fields.size(); ++i) {
        m_grid->setColumnHidden(i, fields[i].hidden);
        if (fields[i].width >= 0)
            m_grid->setColumnWidth(i, fields[i].width);
    }
    fitTitles(m_grid);
}

bool TStatReportForm::Build()
{
    db::Database* database = mainConnection();
    if (!m_report || !database)
        return false;
    m_persons = {};
    m_detail->setRowCount(0);
    m_detail->setColumnCount(0);
    m_printTable->setEnabled(false);
    m_print->setEnabled(false);
    m_protocol->clear();
    m_protocol->parentWidget()->setVisible(false);
    QVariantMap params;
    QString condition = InstitutionCondition(m_institution) + m_conditions->Condition(params);
    if (m_military && !m_military->Condition(condition, params))
        return false;
    if (m_report->NeedsYear() || m_kind == form10poi) {
        // the workers hired by 31 December of the year
        params.insert(QStringLiteral("rep_date"), QDate(m_year->value(), 12, 31));
        params.insert(QStringLiteral("rep_year"), m_year->value());
        condition += QStringLiteral(" and (p.prin_date <= :rep_date)");
    }
    if (m_report->NeedsDate()) {
        if (!AcceptTypedDate(m_date))
            return false;
        if (!m_date->date().isValid()) {
            m_date->setFocus();
            ShowError(tr("Необхідно вказати дату"));
            return false;
        }
        params.insert(QStringLiteral("termin_date_to"), m_date->date());
    }
    m_report->SetCondition(condition);
    m_report->SetJoin(QString::fromUtf8(kMainPostJoin));
    params.insert({{QStringLiteral("dic_oblast_id"), m_institution.Region},
                   {QStringLiteral("gruppa"), m_institution.Group},
                   {QStringLiteral("territoriy"), m_institution.Territory},
                   {QStringLiteral("nom_ustan"), m_institution.Institution}});
    try {
        const WaitWindowScope wait(0);
        m_report->Execute(*database, &params);
    } catch (const TStatReportError& e) {
        showColumns();
        ShowError(e.Text());
        return false;
    }
    showColumns();
    m_printTable->setEnabled(m_table.rowCount() > 0);
    m_print->setEnabled(m_table.rowCount() > 0);
    const QStringList protocol = m_report->Protocol();
    if (!protocol.isEmpty()) {
        m_protocol->setPlainText(protocol.join(QLatin1Char('\n')));
        m_protocol->parentWidget()->setVisible(true);
    }
    if (m_table.rowCount() > 0)
        m_grid->setCurrentIndex(m_table.index(0, 0));
    return true;
}

void TStatReportForm::describeCurrent()
{
    if (!m_describe->isChecked() || m_printing || !m_report || !m_report->HasDescription())
        return;
    const QModelIndex i = m_grid->currentIndex();
    if (!i.isValid()) {
        m_persons = {};
        m_detail->setRowCount(0);
        return;
    }
    RunGuarded(this, [&] { Describe(i.row(), i.column()); });
}

void TStatReportForm::Describe(int row, int column)
{
    db::Database* database = mainConnection();
    if (!m_report || !database || row < 0)
        return;
    m_persons = m_report->GetDescription(*database, row, column);
    m_detail->setRowCount(0);
    m_detail->setColumnCount(int(m_persons.fields.size()));
    m_detail->setHorizontalHeaderLabels(m_persons.captions);
    const QLocale uk(QLocale::Ukrainian);
    m_detail->setRowCount(int(m_persons.rows.size()));
    for (int r = 0; r < m_persons.rows.size(); ++r)
        for (int c = 0; c < m_persons.fields.size(); ++c) {
            const QVariant v = m_persons.rows[r].value(c);
            const QString text = v.typeId() == QMetaType::QDate ? uk.toString(v.toDate(), QStringLiteral("dd.MM.yyyy"))
                                                                : v.toString().trimmed();
            m_detail->setItem(r, c, new QTableWidgetItem(text));
        }
    // the institution's key parts are not shown
    for (int c = 0; c < m_persons.captions.size(); ++c)
        m_detail->setColumnHidden(c, m_persons.captions[c].isEmpty());
    m_detail->resizeColumnsToContents();
    fitTitles(m_detail);
}

bool TStatReportForm::PrintReport()
{
    m_printing = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_printing};
    if ((m_kind == form6pv || m_kind == form10poi) && m_report && m_table.rowCount() > 0)
        return printTextForm();
    if (!m_report || !m_report->CanPrint() || m_table.rowCount() == 0)
        return false;
    const QLocale uk(QLocale::Ukrainian);
    const QStringList replacements{
        QStringLiteral("<lpz_name>=") + (m_institution.Region > 0 ? m_institutionName : tr("Усі заклади")),
        QStringLiteral("<edrpou>=") + m_edrpou,
        QStringLiteral("<date_time>=") +
            uk.toString(m_report->NeedsDate() ? m_date->date() : QDate::currentDate(), QStringLiteral("dd.MM.yyyy")),
        QStringLiteral("<conditions>=")};
    return m_report->Print(replacements);
}

bool TStatReportForm::PrintTable()
{
    if (!m_printTable->isVisible() || !m_printTable->isEnabled())
        return false;
    m_printing = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_printing};
    TMemoryGrid grid;
    QWidget* focus = focusWidget(); // the window's, also while another window is active
    if (m_detail->isVisible() && m_detail->rowCount() > 0 && focus && (focus == m_detail || m_detail->isAncestorOf(focus))) {
        // the persons behind the figure, the columns the list shows
        for (int c = 0; c < m_persons.fields.size(); ++c) {
            TFieldType type = TFieldType::ftString;
            for (const QVariantList& row : m_persons.rows)
                if (const QVariant v = row.value(c); v.isValid()) {
                    type = v.typeId() == QMetaType::QDate ? TFieldType::ftDate
                           : v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong ? TFieldType::ftInteger
                                                                                             : TFieldType::ftString;
                    break;
                }
            const QString caption = m_persons.captions.value(c);
            grid.addField(m_persons.fields[c], type, caption, !caption.isEmpty());
        }
        grid.rows = m_persons.rows;
        grid.current = std::max(0, m_detail->currentRow());
    } else {
        if (m_table.rowCount() == 0)
            return false;
        for (const TStatField& f : m_table.Fields())
            grid.addField(f.name, f.type, f.caption, !f.hidden);
        grid.rows = m_table.Rows();
        grid.current = std::max(0, m_grid->currentIndex().row());
    }
    return output::PrintOrTell([&] { return ExportGridToSpreadsheet(grid, nullptr, 0, tr("Звіт")); },
                               tr("Помилка під час експорту звіту"));
}

// The text documents: form 6-ПВ and form 10-ПОІ.
bool TStatReportForm::printTextForm()
{
    TInstitutionHeader header;
    db::Database* database = mainConnection();
    if (m_institution.Institution >= 0 && database)
        header = ReadInstitutionHeader(*database, m_institution);
    const int suite = ChooseTextApplication();
    if (m_kind == form10poi) {
        QList<QList<int>> rows;
        for (int r = 0; r < m_table.rowCount(); ++r) {
            QList<int> row;
            for (int c = 0; c < 13; ++c)
                row << m_table.Value(r, c == 0 ? QStringLiteral("WorkerCount") : QStringLiteral("WorkerCount%1").arg(c)).toInt();
            rows << row;
        }
        const QString templ = reports::FormTemplate(QStringLiteral("f10poi"));
        if (templ.isEmpty())
            return false;
        const WaitWindowScope wait(0);
        return reports::WriteTextDocument(
            suite, [&](IOfficeTextDocumentExport& doc) { return WriteForm10POI(doc, templ, header, m_year->value(), rows); });
    }
    QList<TForm6PVFigure> figures;
    for (int r = 0; r < m_table.rowCount(); ++r)
        figures << TForm6PVFigure{m_table.Value(r, QStringLiteral("RowCode")).toInt(), m_table.Value(r, QStringLiteral("ColCode")).toInt(),
                                  m_table.Value(r, QStringLiteral("PersonnelCount")).toInt(),
                                  m_table.Value(r, QStringLiteral("WomanCount")).toInt()};
    const QString templ = reports::FormTemplate(QStringLiteral("form_6PV"));
    if (templ.isEmpty())
        return false;
    const WaitWindowScope wait(0);
    return reports::WriteTextDocument(
        suite, [&](IOfficeTextDocumentExport& doc) { return WriteForm6PV(doc, templ, header, m_year->value(), figures); });
}

void TStatReportForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // wider than its owner: kept on the screen with its frame
    FitWindowToScreen(this, true);
}

void TStatReportForm::keyPressEvent(QKeyEvent* e)
{
    if (lists::RunWindowKey(this, e,
                            {{Qt::Key_F2, Qt::NoModifier, [this] { Build(); }},
                             {Qt::Key_F11, Qt::NoModifier, [this] { PrintTable(); }},
                             {Qt::Key_F1, Qt::ControlModifier, [this] {
                                  if (!m_conditions->PickFocused())
                                      pickInstitution();
                              }}}))
        return;
    QDialog::keyPressEvent(e);
}

} // namespace vc::stat

#include "moc_StatReportForm.cpp"
