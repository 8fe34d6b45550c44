#include "reports/ui/Form5PNForm.h"

#include "core/connection/MainConnection.h"
#include "core/db/Database.h"
#include "core/hooks/InstitutionPicker.h"
#include "core/hooks/MessageDialog.h"
#include "core/objects/Institution.h"
#include "core/rules/WaitWindow.h"
#include "core/settings/ProgramTuning.h"
#include "core/state/RegisterNavigation.h"
#include "core/state/RegisterState.h"
#include "office/export/SuiteChoice.h"
#include "reports/engine/Form5PN.h"
#include "reports/engine/Form6PV.h"
#include "reports/lists/ui/WindowKeys.h"
#include "reports/ui/ReportConditionPanel.h"
#include "reports/ui/TextDocuments.h"
#include "shell/forms/FormBases.h"
#include "shell/forms/ScreenFit.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/widgets/DateEdit.h"

#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace vc::stat {

void TForm5PNForm::ShowReport(QWidget* parent)
{
    TForm5PNForm window(parent);
    window.exec();
}

TForm5PNForm::TForm5PNForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfForm5PN"));
    setWindowTitle(tr("Форма 5-ПН"));
    auto* top = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(tr("Медичний заклад")));
    m_name = new QLineEdit;
    m_name->setObjectName(QStringLiteral("eInstitution"));
    m_name->setReadOnly(true);
    bar->addWidget(m_name, 1);
    auto* pick = new QPushButton(tr("Вибрати (Ctrl+F1)"));
    pick->setObjectName(QStringLiteral("sbInstitutionSelect"));
    auto* reset = new QPushButton(tr("Скинути"));
    reset->setObjectName(QStringLiteral("sbInstitutionClear"));
    connect(pick, &QPushButton::clicked, this, [this] {
        RunGuarded(this, [this] {
            if (RunInstitutionPicker(m_institution.Region > 0 ? &m_institution : nullptr))
                setInstitution(RegisterState::instance().CurrentInstitution);
        });
    });
    connect(reset, &QPushButton::clicked, this, [this] { setInstitution({-1, -1, -1, -1}); });
    bar->addWidget(pick);
    bar->addWidget(reset);
    top->addLayout(bar);
    m_conditions = new TReportConditionPanel;
    top->addWidget(m_conditions);

    QDate working;
    if (db::Database* database = mainConnection())
        RunGuarded(this, [&] { working = GetSystemDate(*database); });
    if (!working.isValid())
        working = QDate::currentDate();
    auto* dates = new QHBoxLayout;
    auto* dateLabel = new QLabel(tr("Дата звіту"));
    m_date = new TDateEdit;
    m_date->setObjectName(QStringLiteral("deReportDate"));
    m_date->setDate(working);
    dateLabel->setBuddy(m_date);
    auto* periodLabel = new QLabel(tr("Період   з"));
    m_from = new TDateEdit;
    m_from->setObjectName(QStringLiteral("dePeriodFrom"));
    m_from->setDate(working.addDays(-10));
    periodLabel->setBuddy(m_from);
    m_till = new TDateEdit;
    m_till->setObjectName(QStringLiteral("dePeriodTill"));
    m_till->setDate(working);
    dates->addWidget(dateLabel);
    dates->addWidget(m_date);
    dates->addSpacing(24);
    dates->addWidget(periodLabel);
    dates->addWidget(m_from);
    dates->addWidget(new QLabel(tr("по")));
    dates->addWidget(m_till);
    dates->addStretch();
    top->addLayout(dates);

    auto* buttons = new QHBoxLayout;
    auto* make = new QPushButton(tr("Сформувати"));
    make->setObjectName(QStringLiteral("ExecuteButton"));
    make->setToolTip(QStringLiteral("F2"));
    m_print = new QPushButton(tr("Друк звіту"));
    m_print->setObjectName(QStringLiteral("bPrintReport"));
    m_print->setEnabled(false);
    auto* close = new QPushButton(tr("Скасувати"));
    close->setObjectName(QStringLiteral("CancelButton"));
    close->setToolTip(QStringLiteral("Esc"));
    connect(make, &QPushButton::clicked, this, [this, make] {
        make->setEnabled(false);
        RunGuarded(this, [this] { Build(); });
        make->setEnabled(true);
    });
    connect(m_print, &QPushButton::clicked, this, [this] { RunGuarded(this, [this] { PrintReport(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(make);
    buttons->addWidget(m_print);
    buttons->addStretch();
    buttons->addWidget(close);
    top->addLayout(buttons);

    m_grid = new QTableWidget(0, 0);
    m_grid->setObjectName(QStringLiteral("dsReport"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setMinimumHeight(80);
    top->addWidget(m_grid, 1);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { RunGuarded(this, [&] { openWorker(row); }); });
    setInstitution(RegisterState::instance().CurrentInstitution);
    OpenOverFreeScreen(this);
}

void TForm5PNForm::setInstitution(const TInstitutionKey& key)
{
    m_institution = key.Region > 0 ? key : TInstitutionKey{-1, -1, -1, -1};
    QString name = tr("Усі заклади");
    if (m_institution.Region > 0 && m_institution.Institution >= 0) {
        RunGuarded(this, [&] {
            TInstitution inst;
            if (inst.Load(m_institution))
                name = inst.FullName().trimmed();
        });
    }
    m_name->setText(name);
    if (m_conditions)
        m_conditions->SetInstitution(m_institution);
}

bool TForm5PNForm::Build()
{
    db::Database* database = mainConnection();
    if (!database)
        return false;
    if (!AcceptTypedDate(m_from, tr("Період   з")) || !AcceptTypedDate(m_till, tr("по")) || !AcceptTypedDate(m_date, tr("Дата звіту")))
        return false;
    const QDate from = m_from->date(), till = m_till->date();
    const QString problem = Form5PNPeriodProblem(from, till);
    if (!problem.isEmpty() &&
        !AskYesNo(problem + QLatin1Char('\n') + tr("Ви дійсно бажаєте сформувати звіт з заданими параметрами?"), TMsgDlgBtn::mbNo))
        return false;
    QVariantMap key{{QStringLiteral("dic_oblast_id"), m_institution.Region},
                          {QStringLiteral("gruppa"), m_institution.Group},
                          {QStringLiteral("territoriy"), m_institution.Territory},
                          {QStringLiteral("nom_ustan"), m_institution.Institution}};
    try {
        const WaitWindowScope wait(0);
        const QString condition = InstitutionCondition(m_institution) + m_conditions->Condition(key);
        m_rows = Form5PNRows(*database, condition, key, from, till);
    } catch (const TStatReportError& e) {
        m_rows = {};
        m_grid->setRowCount(0);
        m_print->setEnabled(false);
        ShowError(e.Text());
        return false;
    }
    m_grid->clear();
    m_grid->setColumnCount(int(m_rows.fields.size()));
    m_grid->setHorizontalHeaderLabels(m_rows.captions);
    m_grid->setRowCount(int(m_rows.rows.size()));
    for (int r = 0; r < m_rows.rows.size(); ++r)
        for (int c = 0; c < m_rows.fields.size(); ++c) {
            const QVariant v = m_rows.rows[r].value(c);
            m_grid->setItem(r, c, new QTableWidgetItem(v.typeId() == QMetaType::QDate ? v.toDate().toString(QStringLiteral("dd.MM.yyyy"))
                                                                                      : v.toString().trimmed()));
        }
    for (int c = 0; c < m_rows.captions.size(); ++c)
        m_grid->setColumnHidden(c, m_rows.captions[c].isEmpty());
    m_grid->resizeColumnsToContents();
    // the empty result still makes a document with its header
    m_print->setEnabled(true);
    return true;
}

void TForm5PNForm::openWorker(int row)
{
    if (row < 0 || row >= m_rows.rows.size())
        return;
    const QVariantList& r = m_rows.rows[row];
    OpenWorkerCard(r.value(0).toInt(), r.value(1).toInt(), r.value(2).toInt(), r.value(3).toInt(), r.value(4).toInt());
}

bool TForm5PNForm::PrintReport()
{
    db::Database* database = mainConnection();
    if (!database)
        return false;
    TForm5PNHeader header;
    header.single = m_institution.Region > 0 && m_institution.Institution >= 0;
    if (header.single) {
        const TInstitutionHeader h = ReadInstitutionHeader(*database, m_institution);
        header.found = h.found;
        header.name = h.name;
        header.edrpou = h.edrpou;
        header.address = h.address1;
        header.phone = h.phone;
        header.fax = h.fax;
        header.email = h.email;
        TInstitution inst;
        if (inst.Load(m_institution))
            header.chief = inst.Chief();
    }
    const QString templ = reports::FormTemplate(QStringLiteral("F5-PN"));
    if (templ.isEmpty())
        return false;
    const int suite = ChooseTextApplication();
    const WaitWindowScope wait(0);
    return reports::WriteTextDocument(
        suite, [&](IOfficeTextDocumentExport& doc) { return WriteForm5PN(doc, templ, header, m_date->date(), m_rows); });
}

void TForm5PNForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // wider than its owner: kept on the screen with its frame
    FitWindowToScreen(this, true);
}

void TForm5PNForm::keyPressEvent(QKeyEvent* e)
{
    if (lists::RunWindowKey(this, e,
                            {{Qt::Key_F2, Qt::NoModifier, [this] { Build(); }},
                             {Qt::Key_F1, Qt::ControlModifier, [this] {
                                  if (!m_conditions->PickFocused() &&
                                      RunInstitutionPicker(m_institution.Region > 0 ? &m_institution : nullptr))
                                      setInstitution(RegisterState::instance().CurrentInstitution);
                              }}}))
        return;
    QDialog::keyPressEvent(e);
}

} // namespace vc::stat

#include "moc_Form5PNForm.cpp"
