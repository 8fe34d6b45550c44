#include "reports/lists/ui/ReportConditions.h"

#include "core/connection/MainConnection.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/InstitutionPicker.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/Dates.h"
#include "core/rules/Lookups.h"
#include "core/settings/ProgramTuning.h"
#include "core/state/RegisterState.h"
#include "reports/lists/MilitaryPersons.h"
#include "institutions/podrazd/SubdivisionUtil.h"
#include "office/engine/WaitWindow.h"
#include "reports/output/ReportQuery.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/mainwindow/MainServices.h"
#include "shell/widgets/DateEdit.h"
#include "shell/widgets/WaitForm.h"
#include "staff/StaffSql.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vc::lists {

TReportConditionsForm::TReportConditionsForm(QWidget* parent) : TFParent(parent)
{
    // no current institution yet: the one last chosen on this workstation, when the register
    // still knows it
    if (RegisterState::instance().CurrentInstitution.IsEmpty())
        SelectLastInstitution();
    m_institution = RegisterState::instance().CurrentInstitution;
    if (!m_institution.IsEmpty())
        m_institutionName = GetInstitutionFullName(m_institution).trimmed();
    m_institutionLabel = new QLabel(m_institutionName);
    m_institutionLabel->setObjectName(QStringLiteral("InstitutionLabel"));
    m_institutionLabel->setWordWrap(true);
    m_reportDate = new TDateEdit;
    m_reportDate->setObjectName(QStringLiteral("ReportDate"));
    if (db::Database* database = mainConnection()) {
        const QDate today = GetSystemDate(*database);
        m_reportDate->setDate(today.isValid() ? today : QDate::currentDate());
    }
}

QWidget* TReportConditionsForm::institutionPicker()
{
    auto* box = new QWidget;
    auto* l = new QHBoxLayout(box);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_institutionLabel, 1);
    m_pickInstitution = pickerButton("SpeedButton5", tr("Вибрати (Ctrl+F1)"));
    l->addWidget(m_pickInstitution);
    connect(m_pickInstitution, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { chooseInstitution(); }); });
    m_pickInstitution->installEventFilter(this);
    return box;
}

QToolButton* TReportConditionsForm::wholeDatabaseButton()
{
    m_scopeAllowed = true;
    auto* reset = new QToolButton;
    reset->setObjectName(QStringLiteral("sbInstitutionCancel"));
    reset->setText(tr("Скинути"));
    reset->setToolTip(tr("Скинути"));
    connect(reset, &QToolButton::clicked, this, [this] {
        m_institution = TInstitutionKey{-1, -1, -1, -1};
        m_institutionName.clear();
        m_institutionLabel->clear();
        if (m_subdivision)
            fillSubdivisions();
        institutionChanged();
    });
    return reset;
}

void TReportConditionsForm::chooseInstitution()
{
    // the register stands on the institution of the conditions when there is one
    const TInstitutionKey at = m_institution;
    if (!RunInstitutionPicker(at.Region > 0 ? &at : nullptr))
        return;
    m_institution = RegisterState::instance().CurrentInstitution;
    m_institutionName = m_institution.IsEmpty() ? QString() : GetInstitutionFullName(m_institution).trimmed();
    m_institutionLabel->setText(m_institutionName);
    if (m_scopeAllowed && m_institution.IsEmpty()) {
        // a region, group or territory: the parts not chosen stand for all
        const TInstitutionScope scope = TInstitutionScope::Of(m_institution);
        m_institution = TInstitutionKey{scope.Region, scope.Group, scope.Territory, scope.Institution};
        if (db::Database* database = mainConnection(); database && !scope.Whole()) {
            QString names[4];
            ScopeNames(*database, scope, names);
            QStringList shown;
            for (const QString& n : names)
                if (!n.trimmed().isEmpty())
                    shown << n.trimmed();
            m_institutionLabel->setText(shown.join(QStringLiteral(", ")));
        }
    }
    if (m_subdivision)
        fillSubdivisions();
    institutionChanged();
}

QComboBox* TReportConditionsForm::subdivisionCombo(const QVariant& whole)
{
    m_subdivision = new QComboBox;
    m_subdivision->setObjectName(QStringLiteral("SubdivisionCombo"));
    m_subdivision->setMinimumContentsLength(30);
    m_subdivision->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_whole = whole;
    fillSubdivisions();
    return m_subdivision;
}

QToolButton* TReportConditionsForm::pickerButton(const char* name, const QString& hint)
{
    auto* b = new QToolButton;
    b->setObjectName(QLatin1String(name));
    b->setText(QStringLiteral("..."));
    b->setToolTip(hint);
    return b;
}

QWidget* TReportConditionsForm::subdivisionPicker(const QVariant& whole)
{
    auto* box = new QWidget;
    auto* l = new QHBoxLayout(box);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(subdivisionCombo(whole), 1);
    auto* pick = pickerButton("SpeedButton6", tr("Вибрати (Ctrl+F1)"));
    auto* reset = pickerButton("sbDepartmentCancel", tr("Скинути"));
    reset->setText(QStringLiteral("X"));
    l->addWidget(pick);
    l->addWidget(reset);
    connect(pick, &QToolButton::clicked, this, [this] { RunGuarded(this, [this] { pickSubdivision(); }); });
    connect(reset, &QToolButton::clicked, this, [this] { m_subdivision->setCurrentIndex(0); });
    m_subdivision->installEventFilter(this);
    return box;
}

void TReportConditionsForm::pickSubdivision()
{
    if (m_institution.IsEmpty()) {
        conditionsGiven();
        return;
    }
    // the subdivision register of the institution, standing on the chosen subdivision
    TSubdivisionKey key{m_institution, m_subdivision->currentData().toInt()};
    if (!TSubdivisionUtil::Select(key, this) || key.Institution != m_institution)
        return;
    const int at = m_subdivision->findData(key.Subdivision);
    if (at >= 0)
        m_subdivision->setCurrentIndex(at);
}

bool TReportConditionsForm::eventFilter(QObject* watched, QEvent* e)
{
    if ((watched == m_subdivision || (watched == m_pickInstitution && m_pickInstitution)) &&
        e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_F1 && (k->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
            if (watched == m_subdivision)
                RunGuarded(this, [this] { pickSubdivision(); });
            else
                RunGuarded(this, [this] { chooseInstitution(); });
            return true;
        }
    }
    return TFParent::eventFilter(watched, e);
}

void TReportConditionsForm::fillSubdivisions()
{
    m_subdivision->clear();
    m_subdivision->addItem(QString(), m_whole);
    db::Database* database = mainConnection();
    if (m_institution.IsEmpty() || !database)
        return;
    RunGuarded(this, [&] {
        reports::ReadEachRow(*database,
                             QStringLiteral("select dic_podrazd_id, nazva from dic_podrazd where ") +
                                 staff::institutionWhere() + QStringLiteral(" order by prioritet"),
                             staff::institutionParams(m_institution),
                             [&](const db::Query& q) { m_subdivision->addItem(q.value(1).toString().trimmed(), q.value(0)); });
    });
}

QTabWidget* TReportConditionsForm::reportTabs(QWidget* conditions, QWidget* report)
{
    auto* pages = new QTabWidget;
    pages->setObjectName(QStringLiteral("PageControl1"));
    pages->addTab(conditions, tr("Умови звіту"));
    pages->addTab(report, tr("Звіт"));
    pages->setTabEnabled(1, false);
    auto* l = new QVBoxLayout(this);
    l->addWidget(pages);
    return pages;
}

QVBoxLayout* TReportConditionsForm::conditionsPage(QTabWidget*& pages, QWidget*& page)
{
    auto* top = new QVBoxLayout(this);
    pages = new QTabWidget;
    pages->setObjectName(QStringLiteral("PageControl1"));
    top->addWidget(pages);
    page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet1"));
    return new QVBoxLayout(page);
}

QHBoxLayout* TReportConditionsForm::commandButtons(const char* buildName, QPushButton* print, std::function<void()> build,
                                                   std::function<void()> printIt)
{
    auto* buttons = new QHBoxLayout;
    auto* make = new QPushButton(tr("Сформувати"));
    make->setObjectName(QString::fromLatin1(buildName));
    auto* close = new QPushButton(tr("Закрити"));
    close->setObjectName(QStringLiteral("bCancel"));
    buttons->addWidget(make);
    buttons->addWidget(print);
    buttons->addStretch();
    buttons->addWidget(close);
    connect(make, &QPushButton::clicked, this, [this, build = std::move(build)] { RunGuarded(this, build); });
    connect(print, &QPushButton::clicked, this, [this, printIt = std::move(printIt)] { RunGuarded(this, printIt); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    return buttons;
}

TReportConditionsForm::TScopeButtons TReportConditionsForm::scopeFields(QGridLayout* grid, QLineEdit* (&names)[4],
                                                                         const QString& institutionCaption, int span)
{
    const QString labels[4] = {tr("Область"), tr("Група"), tr("Територія"), institutionCaption};
    const char* fieldNames[4] = {"obl_nazva", "grp_nazva", "ter_nazva", "povna_nazva"};
    for (int i = 0; i < 4; ++i) {
        names[i] = new QLineEdit;
        names[i]->setObjectName(QLatin1String(fieldNames[i]));
        names[i]->setReadOnly(true);
        grid->addWidget(new QLabel(labels[i]), i, 0);
        grid->addWidget(names[i], i, 1, 1, span);
    }
    TScopeButtons buttons;
    buttons.pick = new QPushButton(tr("Вибрати (Ctrl+F1)"));
    buttons.pick->setObjectName(QStringLiteral("SpeedButton5"));
    buttons.reset = new QPushButton(tr("Скинути"));
    buttons.reset->setObjectName(QStringLiteral("sbCancel"));
    auto* bar = new QHBoxLayout;
    bar->addWidget(buttons.pick);
    bar->addWidget(buttons.reset);
    bar->addStretch();
    grid->addLayout(bar, 4, 1, 1, span);
    return buttons;
}

void TReportConditionsForm::showScopeNames(const TInstitutionScope& scope, QLineEdit* const (&fields)[4], QString (&names)[4])
{
    for (QString& n : names)
        n.clear();
    if (db::Database* database = mainConnection())
        RunGuarded(this, [&] { ScopeNames(*database, scope, names); });
    for (int i = 0; i < 4; ++i)
        fields[i]->setText(names[i]);
}

void TReportConditionsForm::resultPage(QWidget* page, const char* printName, std::function<void()> printGrid,
                                       std::initializer_list<QPushButton*> prints, QTableWidget* grid)
{
    auto* l = new QVBoxLayout(page);
    auto* gridPrint = new QPushButton(tr("Друк"));
    gridPrint->setObjectName(QString::fromLatin1(printName));
    gridPrint->setToolTip(tr("Друк (F11)"));
    connect(gridPrint, &QPushButton::clicked, this, [this, printGrid = std::move(printGrid)] { RunGuarded(this, printGrid); });
    auto* bar = new QHBoxLayout;
    bar->addWidget(gridPrint);
    for (QPushButton* print : prints)
        bar->addWidget(print);
    bar->addStretch();
    l->addLayout(bar);
    l->addWidget(grid, 1);
}

bool TReportConditionsForm::conditionsGiven()
{
    if (m_institution.IsEmpty() && !(m_scopeAllowed && ScopeOfSeveral())) {
        ShowWarning(tr("Необхідно вибрати установу!"));
        chooseInstitution();
        return false;
    }
    if (!AcceptTypedDate(m_reportDate, tr("Дата звіту")))
        return false;
    if (!m_reportDate->date().isValid()) {
        m_reportDate->setFocus();
        ShowWarning(tr("Необхідно вказати дату звіту!"));
        return false;
    }
    return true;
}

bool TReportConditionsForm::periodGiven(TDateEdit* from, const QString& fromCaption, TDateEdit* to,
                                        const QString& toCaption)
{
    if (!AcceptTypedDate(from, fromCaption) || !AcceptTypedDate(to, toCaption))
        return false;
    if (from && to && !CheckDatesOrder(fromCaption, toCaption, from->date(), to->date())) {
        from->setFocus();
        return false;
    }
    return true;
}

bool TReportConditionsForm::printTold(const std::function<bool()>& print)
{
    return output::PrintOrTell(print, tr("Помилка під час експорту звіту"));
}

bool TReportConditionsForm::enterMovesOn(QKeyEvent* e)
{
    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if ((e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) || mods != Qt::NoModifier)
        return false;
    QWidget* focus = focusWidget();
    if (qobject_cast<QPushButton*>(focus) || qobject_cast<QToolButton*>(focus))
        return false;
    focusNextChild();
    e->accept();
    return true;
}

bool TReportConditionsForm::enterOpensRow(QKeyEvent* e, QTableWidget* grid, const std::function<void(int)>& open)
{
    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if ((e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) || mods != Qt::NoModifier || !grid || focusWidget() != grid)
        return false;
    open(grid->currentRow());
    e->accept();
    return true;
}

void TReportConditionsForm::runWithProgress(TWaitForm* wait,
                                            const std::function<void(const std::function<bool(int, int)>&)>& work)
{
    try {
        work([wait](int done, int total) {
            wait->SetProgressParams(1, 0, total);
            wait->SetProgress(1, done);
            QCoreApplication::processEvents();
            return !wait->isCancel();
        });
    } catch (...) {
        wait->Close();
        throw;
    }
    wait->Close();
}

} // namespace vc::lists

#include "moc_ReportConditions.cpp"
