#include "staff/ui/ChangeStatementRegister.h"

#include "core/db/DataSet.h"
#include "core/db/Transaction.h"
#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/Dates.h"
#include "core/rules/Lookups.h"
#include "core/settings/ProgramTuning.h"
#include "core/state/RegisterState.h"
#include "core/ui/DateBoxChecks.h"
#include "core/ui/GridRoutines.h"
#include "institutions/ustan/UstanMenu.h"
#include "office/export/SuiteChoice.h"
#include "shell/forms/RegisterBars.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/mainwindow/MenuCopy.h"
#include "shell/mainwindow/MenuTable.h"
#include "shell/widgets/DateEdit.h"
#include "staff/StaffSql.h"
#include "staff/ui/ChangeStatementContent.h"

#include <QAction>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace vc::staff {

namespace {

constexpr int kNumberMax = 999999999;

// Entries of the main menu this register's copy leaves out: they belong to other registers or to
// the staff schedule's own window.
const QStringList& leftOut()
{
    static const QStringList names{
        QStringLiteral("actPodrazd20"),   QStringLiteral("acForm17t1000"),      QStringLiteral("Action4"),
        QStringLiteral("Action7"),        QStringLiteral("Action6"),            QStringLiteral("Action5"),
        QStringLiteral("Action3"),        QStringLiteral("actF44_1001"),        QStringLiteral("acForm10poi"),
        QStringLiteral("actFormMilitaryRecord"), QStringLiteral("acReportDodatok12"), QStringLiteral("AVerify"),
        QStringLiteral("Action2"),        QStringLiteral("actShtatSalaryRecalc")};
    return names;
}

bool enabledAsInMainMenu(const QString& action)
{
    if (TFMain* main = TFMain::Instance())
        if (QAction* same = main->Action(action))
            return same->isEnabled();
    return true;
}

// The main menu's entries: a register entry stores its code and closes the window, a command its
// command code; dictionaries open on top of it. "Відомість замін штатного розпису" is this window.
void addEntries(QMenu* menu, const std::vector<TMenuEntry>& entries, QDialog* window)
{
    TMenuCopy copy;
    copy.leaveOut = [](const TMenuEntry& e) { return e.hidden || leftOut().contains(e.action); };
    copy.submenuFilled = [](QMenu* sub, const TMenuEntry&) {
        if (sub->actions().isEmpty())
            delete sub->menuAction(), delete sub;
    };
    copy.command = [window](QMenu* menu, const TMenuEntry& e) {
        QAction* a = menu->addAction(MenuCaption(e.caption));
        const QString name = e.action;
        a->setObjectName(name);
        if (name == QLatin1String("N122z")) {
            a->setCheckable(true);
            a->setChecked(true);
            return;
        }
        a->setEnabled(enabledAsInMainMenu(name));
        QObject::connect(a, &QAction::triggered, window, [name, window] { ustan::RunUstanMenuCommand(name, window); });
    };
    AddMenuCopy(menu, entries, copy);
}

// The ADMIN menu and its "Звіти" and "Таблиці" shown as the main window shows its own (which
// its role gating decides at log-on); without a main window they stay hidden.
void mirrorAdminMenu(QMenuBar* bar)
{
    const TFMain* main = TFMain::Instance();
    const auto shownInMain = [main](const char* name) {
        const QAction* a = main ? main->Action(QLatin1String(name)) : nullptr;
        return a && a->isVisible();
    };
    for (const char* name : {"ADMIN", "N91z", "N110z"})
        if (QMenu* m = bar->findChild<QMenu*>(QLatin1String(name)))
            m->menuAction()->setVisible(shownInMain(name));
}

} // namespace

TFormReg_Shtat_Zam_N::TFormReg_Shtat_Zam_N(db::Database& database, QWidget* parent) : TChangeListForm(database, parent)
{
    setObjectName(QStringLiteral("TFormReg_Shtat_Zam_N"));
    setWindowTitle(tr("Реєстр відомостей замін"));
    auto* top = new QVBoxLayout(this);
    m_menu = new QMenuBar;
    top->setMenuBar(m_menu);

    QAction* select = addListCommands({[this] { SelectZ(); }, [this] { NewZ(); }, [this] { CopyZ(); },
                                       [this] { EditZ(); }, [this] { DeleteZ(); }});
    QAction* zamPrn = addCommand(tr("Відомість замін штатного розпису"), "ZamPrn", {}, [this] { ZamPrn(); });
    addCommand(tr("Поновити"), "RefreshDS", {}, [this] { FilterZ(); }, false);
    // Opened as a register, "Вибрати" opens the content of the statement.
    select->setVisible(true);
    m_gridEnter = [this, select] { select->isVisible() ? SelectZ() : EditZ(); };

    // Правка, the main menu's copy, Вид and Вихід
    addEditMenu(m_menu);
    const TMenuEntry* adminEntry = nullptr;
    for (const TMenuEntry& topEntry : FullMenuBar()) {
        const QString caption = QString(topEntry.caption).remove(QLatin1Char('&'));
        if (caption == QStringLiteral("ADMIN"))
            adminEntry = &topEntry;
        if (topEntry.children.empty() || caption == QStringLiteral("ADMIN"))
            continue;
        QMenu* m = AddBarMenu(m_menu, MenuCaption(topEntry.caption), topEntry.action, {});
        addEntries(m, topEntry.children, this);
        if (caption == QStringLiteral("Документи")) {
            m->addSeparator();
            m->addAction(Action(QStringLiteral("PrintZ")));
            m->addAction(zamPrn);
            addViewCommands(AddBarMenu(m_menu, tr("Вид"), QStringLiteral("ViewMenu"), {}));
        }
    }
    QAction* exit = m_menu->addAction(tr("Вихід"));
    exit->setObjectName(QStringLiteral("ExitZ"));
    connect(exit, &QAction::triggered, this, [this] { ustan::RunUstanMenuCommand(QStringLiteral("ExitZ"), this); });
    if (adminEntry) {
        // last on the bar, shown or hidden on every showing as the main window's
        QMenu* admin = AddBarMenu(m_menu, MenuCaption(adminEntry->caption), QStringLiteral("ADMIN"), {});
        addEntries(admin, adminEntry->children, this);
        admin->menuAction()->setVisible(false);
    }

    auto* filters = new QGridLayout;
    m_numberFrom = new QSpinBox;
    m_numberFrom->setObjectName(QStringLiteral("NumberFrom"));
    m_numberTo = new QSpinBox;
    m_numberTo->setObjectName(QStringLiteral("NumberTo"));
    for (QSpinBox* s : {m_numberFrom, m_numberTo}) {
        s->setRange(0, kNumberMax);
        connect(s, &QSpinBox::valueChanged, this, [this] { autoFilter(); });
    }
    m_numberTo->setValue(kNumberMax);
    makeDateRange();
    m_note = new QLineEdit;
    m_note->setObjectName(QStringLiteral("NoteEdit"));
    m_note->setMaxLength(140);
    connect(m_note, &QLineEdit::textEdited, this, [this] { autoFilter(); });
    m_count = new QLabel;
    m_count->setObjectName(QStringLiteral("CountLabel"));
    filters->addWidget(new QLabel(tr("Номер")), 0, 0);
    filters->addWidget(new QLabel(tr("з")), 0, 1);
    filters->addWidget(m_numberFrom, 0, 2);
    filters->addWidget(new QLabel(tr("по")), 0, 3);
    filters->addWidget(m_numberTo, 0, 4);
    addDateRangeRow(filters, 1, tr("Дата документа"));
    filters->addWidget(new QLabel(tr("Примітка")), 2, 0);
    filters->addWidget(m_note, 2, 1, 1, 4);
    filters->addWidget(m_count, 3, 0, 1, 5);
    buildBody({{QStringLiteral("DOKUM_NOM"), tr("Номер")},
               {QStringLiteral("DOKUM_DATE_ON"), tr("Дата документа"), 0, QStringLiteral("dd.MM.yyyy")},
               {QStringLiteral("PRIMITKA"), tr("Примітка")}},
              filters, 5);
    keepLayout(true);
    resize(900, 560);
}

void TFormReg_Shtat_Zam_N::showEvent(QShowEvent* e)
{
    TChangeListForm::showEvent(e);
    TRegisterState& state = RegisterState::instance();
    state.NextCommandCode = 0;
    mirrorAdminMenu(m_menu);
    resetFilters();
    m_grid->setFocus();
    m_institution = state.CurrentInstitution;
    setWindowTitle(tr("Реєстр відомостей замін.") + QString(11, QLatin1Char(' ')) +
                   GetInstitutionFullName(m_institution).trimmed());
    RunGuarded(this, [this] { FilterZ(); });
}

void TFormReg_Shtat_Zam_N::resetFilters()
{
    m_resetting = true;
    m_numberFrom->setValue(0);
    m_numberTo->setValue(kNumberMax);
    m_dateFrom->clearDate();
    m_dateTo->clearDate();
    m_note->clear();
    m_resetting = false;
}

TChangeStatementFilter TFormReg_Shtat_Zam_N::Filter() const
{
    TChangeStatementFilter f;
    f.numberFrom = m_numberFrom->value();
    f.numberTo = m_numberTo->value();
    f.dateFrom = m_dateFrom->date();
    f.dateTo = m_dateTo->date();
    f.note = m_note->text();
    return f;
}

void TFormReg_Shtat_Zam_N::FilterZ()
{
    if (!refilter(tr("Дата документа"), ChangeStatementListSql(m_institution, Filter()), QStringLiteral("REG_SHTAT_ZAM_N_ID")))
        return;
    m_count->setText(tr("Кількість відомостей:") + QLatin1Char(' ') + QString::number(m_list->recordCount()));
}

void TFormReg_Shtat_Zam_N::CancelFilterZ()
{
    resetFilters();
    FilterZ();
}

void TFormReg_Shtat_Zam_N::NewZ()
{
    TChangeStatement s;
    s.institution = m_institution;
    s.date = GetSystemDate(m_db);
    edit(s, true);
}

void TFormReg_Shtat_Zam_N::CopyZ()
{
    if (IsEmpty())
        return;
    TChangeStatement s;
    s.institution = m_institution;
    s.date = Current(QStringLiteral("DOKUM_DATE_ON")).toDate();
    edit(s, true);
}

void TFormReg_Shtat_Zam_N::EditZ()
{
    if (IsEmpty())
        return;
    TChangeStatement s;
    s.institution = m_institution;
    s.id = intValue(Current(QStringLiteral("REG_SHTAT_ZAM_N_ID")));
    s.number = Current(QStringLiteral("DOKUM_NOM"));
    s.date = Current(QStringLiteral("DOKUM_DATE_ON")).toDate();
    s.note = Current(QStringLiteral("PRIMITKA")).toString();
    edit(s, false);
}

void TFormReg_Shtat_Zam_N::edit(TChangeStatement statement, bool inserting)
{
    if (inserting) {
        // the number the statement will get unless the user types another
        statement.number = db::RunInTransaction(m_db, [&](db::Transaction& tr) {
            return NextChangeStatementNumber(tr, m_institution);
        }, db::TransactionParams::readOnly());
    }
    TFormReg_Shtat_Zam_NEd editor(m_db, statement, this);
    const bool stored = editor.exec() == QDialog::Accepted;
    const TChangeStatement result = editor.Statement();
    reload(ChangeStatementListSql(m_institution, Filter()), QStringLiteral("REG_SHTAT_ZAM_N_ID"),
           stored ? QVariant(result.id) : Current(QStringLiteral("REG_SHTAT_ZAM_N_ID")));
    m_count->setText(tr("Кількість відомостей:") + QLatin1Char(' ') + QString::number(m_list->recordCount()));
    if (stored && inserting)
        SelectZ();
}

void TFormReg_Shtat_Zam_N::DeleteZ()
{
    if (IsEmpty())
        return;
    if (!AskYesNo(tr("Ви дійсно бажаєте вилучити цей запис?"), TMsgDlgBtn::mbNo))
        return;
    DeleteChangeStatement(m_db, m_institution, intValue(Current(QStringLiteral("REG_SHTAT_ZAM_N_ID"))));
    FilterZ();
}

void TFormReg_Shtat_Zam_N::SelectZ()
{
    if (IsEmpty())
        return;
    RegisterState::instance().CurrentInstitution = m_institution;
    TFormReg_Shtat_Zam content(m_db, m_institution, intValue(Current(QStringLiteral("REG_SHTAT_ZAM_N_ID"))),
                               Current(QStringLiteral("DOKUM_NOM")).toString(),
                               Current(QStringLiteral("DOKUM_DATE_ON")).toDate().toString(QStringLiteral("dd.MM.yyyy")), 0, this);
    content.exec();
}


void TFormReg_Shtat_Zam_N::ZamPrn()
{
    if (IsEmpty())
        return;
    const int suite = ChooseExportApplication();
    if (suite == 0)
        return;
    PrintChangeStatement(m_db, m_institution, intValue(Current(QStringLiteral("REG_SHTAT_ZAM_N_ID"))),
                         Current(QStringLiteral("DOKUM_NOM")).toString(),
                         Current(QStringLiteral("DOKUM_DATE_ON")).toDate().toString(QStringLiteral("dd.MM.yyyy")), suite);
}

void TFormReg_Shtat_Zam_N::rememberInstitution()
{
    if (IsEmpty())
        return;
    IniFile ini(workFilePath(QStringLiteral("position.ini")));
    ini.writeString(QStringLiteral("LastUstan"), QStringLiteral("obl_u"), QString::number(m_institution.Region));
    ini.writeString(QStringLiteral("LastUstan"), QStringLiteral("grp_u"), QString::number(m_institution.Group));
    ini.writeString(QStringLiteral("LastUstan"), QStringLiteral("ter_u"), QString::number(m_institution.Territory));
    ini.writeString(QStringLiteral("LastUstan"), QStringLiteral("nom_u"), QString::number(m_institution.Institution));
}

void TFormReg_Shtat_Zam_N::closeEvent(QCloseEvent* e)
{
    rememberInstitution();
    TChangeListForm::closeEvent(e);
}

void TFormReg_Shtat_Zam_N::done(int r)
{
    if (isVisible())
        rememberInstitution();
    m_list->close();
    TChangeListForm::done(r);
}

TFormReg_Shtat_Zam_NEd::TFormReg_Shtat_Zam_NEd(db::Database& database, const TChangeStatement& statement, QWidget* parent)
    : TChangeEditForm(parent), m_db(database), m_statement(statement)
{
    setObjectName(QStringLiteral("TFormReg_Shtat_Zam_NEd"));
    setWindowTitle(tr("Відомість замін"));
    auto* top = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_number = new QSpinBox;
    m_number->setObjectName(QStringLiteral("DOKUM_NOM"));
    m_number->setRange(0, kNumberMax);
    m_number->setValue(intValue(statement.number));
    m_date = new TDateEdit;
    m_date->setObjectName(QStringLiteral("DOKUM_DATE_ON"));
    m_date->setDate(statement.date);
    m_note = new QLineEdit;
    m_note->setObjectName(QStringLiteral("PRIMITKA"));
    m_note->setMaxLength(1000);
    m_note->setText(statement.note);
    m_note->setMinimumWidth(m_note->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 30);
    form->addRow(tr("Номер документа"), m_number);
    form->addRow(tr("Дата документа"), m_date);
    form->addRow(tr("Примітка"), m_note);
    top->addLayout(form);
    addButtons(top);
    m_note->setFocus();
}

TChangeStatement TFormReg_Shtat_Zam_NEd::Statement() const { return m_statement; }

bool TFormReg_Shtat_Zam_NEd::Save()
{
    if (IsDateEditWrong(m_date))
        return false;
    TChangeStatement s = m_statement;
    // A new statement keeps a number the user typed; the offered one is taken afresh, so that a
    // statement stored meanwhile at another workstation does not share it.
    s.number = s.id <= 0 && m_number->value() == intValue(m_statement.number) ? QVariant() : QVariant(m_number->value());
    s.date = m_date->date();
    s.note = m_note->text().trimmed();
    StoreChangeStatement(m_db, s);
    m_statement = s;
    return true;
}

} // namespace vc::staff

#include "moc_ChangeStatementRegister.cpp"
