#include "service/security/ui/SecurityWindows.h"

#include "core/data/ImagesDatabase.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/SelectRows.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/log/Log.h"
#include "core/objects/Institution.h"
#include "core/ui/GridRoutines.h"
#include "service/ui/NamedButtons.h"
#include "shell/forms/FormStorage.h"
#include "shell/forms/Glyphs.h"
#include "shell/forms/RegisterBars.h"
#include "shell/mainwindow/Dispatcher.h"

#include <algorithm>
#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <exception>

namespace vc::security {

namespace {

// The denied-area items the editor offers, in this order: checked = allowed.
struct TAccessItem {
    const char* caption;
    TSecurityRoleAccess area;
    TSecurityAccessAction action;
};
const TAccessItem kAccessItems[] = {
    {QT_TRANSLATE_NOOP("vc::security", "Перегляд реєстру працівників"), TSecurityRoleAccess::raWorkers, TSecurityAccessAction::saView},
    {QT_TRANSLATE_NOOP("vc::security", "Обмежений перегляд реєстру працівників"), TSecurityRoleAccess::raWorkers,
     TSecurityAccessAction::saRestrictedView},
    {QT_TRANSLATE_NOOP("vc::security", "Перегляд штатного розпису"), TSecurityRoleAccess::raStaff, TSecurityAccessAction::saView},
    {QT_TRANSLATE_NOOP("vc::security", "Перегляд наказів"), TSecurityRoleAccess::raOrders, TSecurityAccessAction::saView},
    {QT_TRANSLATE_NOOP("vc::security", "Перегляд графіку роботи"), TSecurityRoleAccess::raWorkSchedule, TSecurityAccessAction::saView},
    {QT_TRANSLATE_NOOP("vc::security", "Перегляд графіку відпусток"), TSecurityRoleAccess::raVacationSchedule,
     TSecurityAccessAction::saView},
};

QTableWidget* makeGrid(QWidget* parent, const QStringList& headers, const char* name)
{
    auto* grid = new QTableWidget(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setColumnCount(int(headers.size()));
    grid->setHorizontalHeaderLabels(headers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

QAction* addCommand(QWidget* window, QToolBar* bar, const QString& text, const char* name, const QKeySequence& key,
                   const std::function<void()>& run)
{
    auto* a = new QAction(text, window);
    a->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty())
        a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(a, &QAction::triggered, window, run);
    window->addAction(a);
    bar->addAction(a);
    return a;
}

// Reads the users, roles and descriptions again as they stand, with what other administrators
// changed meanwhile; a failed read is told and the lists keep what they held.
bool ReloadSecurityLists(TSecurityService& service)
{
    try {
        service.Reload();
        return true;
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("TFSecurity: ") + QString::fromUtf8(e.what()));
        ShowError(QCoreApplication::translate("vc::security", "Не вдалося прочитати список користувачів."));
        return false;
    }
}

} // namespace

void RegisterSecurityWindows()
{
    TCommandDispatcher::instance().RegisterTarget(QStringLiteral("TFSecurity"), [](QObject* sender, const QVariant&) {
        TFSecurity::ShowInstance(qobject_cast<QWidget*>(sender));
    });
}

// ---- the users

TFSecurity::TFSecurity(TSecurityService& service, QWidget* parent) : TFParent(parent), m_service(service)
{
    setObjectName(QStringLiteral("FSecurity"));
    setWindowTitle(tr("Настройка прав користувачів"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar"));
    m_toolBar = bar;
    layout->addWidget(bar);
    addCommand(this, bar, tr("Новий"), "NewZ", QKeySequence(Qt::Key_F7), [this] { NewUser(); });
    addCommand(this, bar, tr("Змінити"), "EditZ", QKeySequence(Qt::Key_F4), [this] { EditUser(); });
    QAction* remove = addCommand(this, bar, tr("Вилучити"), "DeleteZ", QKeySequence(Qt::Key_F8), [this] { DeleteUser(); });
    // the users of a server are the server's: they are not deleted from here
    remove->setVisible(TSecurityService::CurrentCaller().local);
    remove->setEnabled(TSecurityService::CurrentCaller().local);
    addCommand(this, bar, tr("Ролі користувачів"), "actRoles", {}, [this] { ShowRoles(); });
    addCommand(this, bar, tr("Оновити користувачів"), "acUpdateUsers", {}, [this] { UpdateUsers(); });
    m_grid = makeGrid(this, {tr("Користувач"), tr("Надавач прав"), tr("Має права")}, "rxdbgUser");
    // the grid's own commands, in its context menu
    m_grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    // the tool bar on or off (kept with the window's layout); here, since the bar may be hidden
    auto* panel = new QAction(tr("Панель інструментів"), this);
    panel->setObjectName(QStringLiteral("VidPanelZ"));
    panel->setCheckable(true);
    panel->setChecked(true);
    connect(panel, &QAction::toggled, bar, &QToolBar::setVisible);
    addAction(panel);
    m_grid->addAction(panel);
    for (auto [text, name, key, run] :
         {std::tuple{tr("Автопідбір ширини колонок"), "acFitColumns", QKeySequence(Qt::Key_F10), &FitColumnWidths},
          std::tuple{tr("Автопідбір ширини поточної колонки"), "acFitCurrentColumn", QKeySequence(), &FitCurrentColumnWidth}}) {
        auto* a = new QAction(text, this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, [this, run] { run(m_grid); });
        addAction(a);
        m_grid->addAction(a);
    }
    layout->addWidget(m_grid);
    // On a server the users are the server's: who made them is not known there.
    m_grid->setColumnHidden(1, !TSecurityService::CurrentCaller().local);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { EditUser(); });
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(close);
    resize(640, 420);
    FormStorage1().AddCheckable(panel);
    fill();
}

void TFSecurity::ShowInstance(QWidget* parent)
{
    TVellData* data = VellData();
    if (!data)
        return;
    TSecurityService service(data->pFIBDatabase(), TSecurityService::CurrentCaller());
    if (!service.MayAdminister()) {
        ShowError(tr("Відсутні права!"));
        return;
    }
    if (!ReloadSecurityLists(service))
        return;
    TFSecurity window(service, parent);
    window.exec();
}

void TFSecurity::fill()
{
    const QString current = CurrentUser();
    m_grid->setRowCount(0);
    for (const TUserRow& r : m_service.Users()) {
        const int row = m_grid->rowCount();
        m_grid->insertRow(row);
        m_grid->setItem(row, 0, new QTableWidgetItem(r.user));
        m_grid->setItem(row, 1, new QTableWidgetItem(r.grantor));
        auto* flag = new QTableWidgetItem;
        flag->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        flag->setCheckState(r.hasPrivilege ? Qt::Checked : Qt::Unchecked);
        m_grid->setItem(row, 2, flag);
    }
    if (!SelectUser(current) && m_grid->rowCount() > 0)
        m_grid->selectRow(0);
    m_grid->resizeColumnsToContents();
}

QString TFSecurity::CurrentUser() const
{
    const int row = m_grid->currentRow();
    return row >= 0 && m_grid->item(row, 0) ? m_grid->item(row, 0)->text() : QString();
}

bool TFSecurity::SelectUser(const QString& user)
{
    for (int i = 0; i < m_grid->rowCount(); ++i)
        if (m_grid->item(i, 0)->text().compare(user, Qt::CaseInsensitive) == 0) {
            m_grid->selectRow(i);
            m_grid->setCurrentCell(i, 0);
            return true;
        }
    return false;
}

void TFSecurity::NewUser()
{
    if (!editUser(true) && !m_service.LastError().isEmpty())
        ShowError(tr("Помилка під час створення користувача") + QStringLiteral("\n") + m_service.LastError());
}

void TFSecurity::EditUser()
{
    const QString user = changeableUser();
    if (user.isEmpty())
        return;
    if (!editUser(false) && !m_service.LastError().isEmpty())
        ShowError(tr("Помилка під час редагування користувача!") + QStringLiteral("\n") + m_service.LastError());
}

QString TFSecurity::changeableUser()
{
    const QString user = CurrentUser();
    if (user.isEmpty() || m_service.MayChange(user))
        return user;
    ShowError(tr("Відсутні права!"));
    return QString();
}

bool TFSecurity::editUser(bool creating)
{
    TFSecurityEd editor(m_service, creating ? QString() : CurrentUser(), this);
    if (editor.exec() != QDialog::Accepted)
        return true;
    const TUserChange change = editor.Change();
    const bool ok = creating ? m_service.AddUser(editor.Login(), editor.Password().value_or(QString()), change)
                             : m_service.ModifyUser(editor.Login(), change);
    ReloadSecurityLists(m_service);
    fill();
    SelectUser(editor.Login());
    if (ok)
        UpdateUsers(true);
    return ok;
}

void TFSecurity::UpdateUsers(bool quiet)
{
    // the users as they stand, with those another administrator made meanwhile: the list shows
    // them and the attachments database gets them too
    if (!quiet && ReloadSecurityLists(m_service))
        fill(); // keeps the chosen user
    TVellData* data = VellData();
    if (!data || !ConnectImagesDatabase(data->ImagesDatabase(), data->pFIBDatabase().params()))
        return;
    try {
        SyncImagesDatabaseUsers(data->ImagesDatabase(), m_service.Users());
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("TFSecurity: the attachments database's users: ") + QString::fromUtf8(e.what()));
        if (!quiet) {
            const auto* d = dynamic_cast<const db::DbError*>(&e);
            ShowError(d ? d->text() : QString::fromUtf8(e.what()));
        }
    }
}

void TFSecurity::DeleteUser()
{
    const QString user = changeableUser();
    if (user.isEmpty())
        return;
    if (MessageDialog(tr("Ви дійсно бажаєте вилучити цей запис?"), TMsgDlgType::mtWarning,
                      {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0, TMsgDlgBtn::mbNo) != mrYes)
        return;
    if (!m_service.DeleteUser(user))
        ShowError(tr("Помилка під час видалення користувача!") + QStringLiteral("\n") + m_service.LastError());
    fill();
}

void TFSecurity::ShowRoles()
{
    // the roles as they stand now: another administrator may have made or removed one since this
    // window read them
    ReloadSecurityLists(m_service);
    TFRole window(m_service, this);
    window.exec();
    // the users' rights may have changed with a role
    ReloadSecurityLists(m_service);
    fill();
}

// ---- the user editor

TFSecurityEd::TFSecurityEd(TSecurityService& service, const QString& user, QWidget* parent)
    : QDialog(parent), m_service(service), m_creating(user.isEmpty())
{
    setObjectName(QStringLiteral("FSecurityEd"));
    setWindowTitle(tr("Користувач"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    m_user = new QLineEdit(user, this);
    m_user->setObjectName(QStringLiteral("eUser"));
    m_user->setMaxLength(31);
    m_user->setEnabled(m_creating);
    connect(m_user, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = m_user->cursorPosition();
        m_user->setText(t.toUpper());
        m_user->setCursorPosition(pos);
    });
    form->addRow(tr("Користувач"), m_user);

    // The password is never shown and has no short cap; in edit mode "Змінити" unlocks it.
    m_pswd = new QLineEdit(this);
    m_pswd->setObjectName(QStringLiteral("ePswd"));
    m_pswd->setEchoMode(QLineEdit::Password);
    m_pswd->setMaxLength(128);
    m_confirm = new QLineEdit(this);
    m_confirm->setObjectName(QStringLiteral("ePswdConfirm"));
    m_confirm->setEchoMode(QLineEdit::Password);
    m_confirm->setMaxLength(128);
    m_unlock = new QPushButton(tr("Змінити"), this);
    m_unlock->setObjectName(QStringLiteral("sbUnlock"));
    m_unlock->setEnabled(!m_creating);
    m_pswd->setEnabled(m_creating);
    m_confirm->setEnabled(m_creating);
    connect(m_unlock, &QPushButton::clicked, this, [this] {
        m_pswd->setEnabled(true);
        m_confirm->setEnabled(true);
        m_pswd->setFocus();
    });
    auto* pswdRow = new QHBoxLayout;
    pswdRow->addWidget(m_pswd);
    pswdRow->addWidget(m_unlock);
    form->addRow(tr("Пароль"), pswdRow);
    form->addRow(tr("Підтвердження"), m_confirm);

    auto* lists = new QHBoxLayout;
    layout->addLayout(lists);
    auto* rolesBox = new QGroupBox(tr("Ролі"), this);
    auto* rolesLayout = new QVBoxLayout(rolesBox);
    m_roles = new QListWidget(rolesBox);
    m_roles->setObjectName(QStringLiteral("clbRoles"));
    rolesLayout->addWidget(m_roles);
    lists->addWidget(rolesBox);
    auto* accessBox = new QGroupBox(tr("Доступ"), this);
    auto* accessLayout = new QVBoxLayout(accessBox);
    m_access = new QListWidget(accessBox);
    m_access->setObjectName(QStringLiteral("AccessListView"));
    accessLayout->addWidget(m_access);
    lists->addWidget(accessBox);

    m_subdivisionsButton = new QPushButton(tr("Настроїти доступ до підрозділів"), this);
    m_subdivisionsButton->setObjectName(QStringLiteral("bSubdivision"));
    connect(m_subdivisionsButton, &QPushButton::clicked, this, [this] { SetupSubdivisions(); });
    rolesLayout->addWidget(m_subdivisionsButton);

    m_bound = service::NamedButton<QCheckBox>(tr("Обмежений доступ за медичним закладом"),
                                              QStringLiteral("cbInstitutionAccess"), this);
    layout->addWidget(m_bound);
    auto* institutionRow = new QHBoxLayout;
    m_institutionName = new QLineEdit(this);
    m_institutionName->setObjectName(QStringLiteral("eInstitution"));
    m_institutionName->setReadOnly(true);
    m_pick = new QPushButton(QStringLiteral("..."), this);
    m_pick->setObjectName(QStringLiteral("bInstitutionSelect"));
    institutionRow->addWidget(m_institutionName);
    institutionRow->addWidget(m_pick);
    layout->addLayout(institutionRow);
    connect(m_bound, &QCheckBox::toggled, this, [this](bool on) {
        m_institutionName->setEnabled(on);
        m_pick->setEnabled(on);
    });
    connect(m_pick, &QPushButton::clicked, this, [this] {
        TInstitutionKey key = m_institution;
        if (TInstitutionUtil::Select(key))
            SetInstitution(key);
    });

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("Зберегти"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("bOk"));
    ok->setShortcut(QKeySequence(Qt::Key_F2));
    QPushButton* cancel = buttons->addButton(tr("Скасувати"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("bCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (validate())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // What the user holds now.
    try {
        if (!m_creating) {
            m_rolesBefore = m_service.UserRoles(user);
            m_deniedBefore = m_service.DeniedAccess(user);
            m_institutionBefore = m_service.InstitutionBinding(user);
        }
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("TFSecurityEd: ") + QString::fromUtf8(e.what()));
    }
    for (const QString& role : m_service.Roles()) {
        auto* item = new QListWidgetItem(m_service.RoleDescriptionByName(role), m_roles);
        item->setData(Qt::UserRole, role);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(m_rolesBefore.contains(role) ? Qt::Checked : Qt::Unchecked);
    }
    for (const TAccessItem& a : kAccessItems) {
        auto* item = new QListWidgetItem(QCoreApplication::translate("vc::security", a.caption), m_access);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(m_deniedBefore.contains(std::pair{a.area, a.action}) ? Qt::Unchecked : Qt::Checked);
    }
    // the subdivisions only for a scheduler
    const auto schedulerChecked = [this] {
        for (int i = 0; i < m_roles->count(); ++i)
            if (m_roles->item(i)->data(Qt::UserRole).toString() == QLatin1String("SCHEDULER"))
                return m_roles->item(i)->checkState() == Qt::Checked;
        return false;
    };
    m_subdivisionsButton->setEnabled(schedulerChecked());
    connect(m_roles, &QListWidget::itemChanged, this,
            [this, schedulerChecked] { m_subdivisionsButton->setEnabled(schedulerChecked()); });
    m_institution = m_institutionBefore;
    m_bound->setChecked(!m_institution.IsEmpty());
    m_institutionName->setEnabled(m_bound->isChecked());
    m_pick->setEnabled(m_bound->isChecked());
    updateInstitutionName();
    resize(620, 460);
}

void TFSecurityEd::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_shown)
        return;
    m_shown = true;
    QStringList checked;
    for (int i = 0; i < m_roles->count(); ++i)
        if (m_roles->item(i)->checkState() == Qt::Checked)
            checked << m_roles->item(i)->data(Qt::UserRole).toString();
    if (!m_creating && m_service.ServerUserWithoutRights(Login(), checked))
        ShowWarning(tr("Користувач заведений на сервері, але не має прав в поточній базі даних!"));
}

void TFSecurityEd::SetupSubdivisions()
{
    TVellData* data = VellData();
    if (!data)
        return;
    QList<TSubdivisionKey> chosen;
    QList<std::pair<TSubdivisionKey, QString>> all;
    try {
        chosen = m_subdivisions ? *m_subdivisions : (m_creating ? QList<TSubdivisionKey>{} : m_service.Subdivisions(Login()));
        db::Database& d = data->pFIBDatabase();
        db::Transaction tr(d, db::TransactionParams::readOnly());
        for (const QVariantList& row :
             db::SelectRows(tr, QStringLiteral("select p.dic_oblast_id, p.gruppa, p.territoriy, p.nom_ustan, p.dic_podrazd_id, u.nazva, p.nazva "
                                               "from dic_podrazd p join reg_ustan u on u.dic_oblast_id = p.dic_oblast_id and u.gruppa = p.gruppa "
                                               "and u.territoriy = p.territoriy and u.nom_ustan = p.nom_ustan order by 6, p.prioritet, 7")))
            all.append({{{row.at(0).toInt(), row.at(1).toInt(), row.at(2).toInt(), row.at(3).toInt()}, row.at(4).toInt()},
                        row.at(5).toString().trimmed() + QStringLiteral(": ") + row.at(6).toString().trimmed()});
        tr.commit();
    } catch (const std::exception& e) {
        ShowError(QString::fromUtf8(e.what()));
        return;
    }
    QDialog pick(this);
    pick.setObjectName(QStringLiteral("FSubdivisionAccess"));
    pick.setWindowTitle(tr("Доступ до підрозділів"));
    auto* layout = new QVBoxLayout(&pick);
    auto* list = new QListWidget(&pick);
    list->setObjectName(QStringLiteral("lvSubdivisions"));
    for (const auto& [key, name] : all) {
        auto* item = new QListWidgetItem(name, list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(chosen.contains(key) ? Qt::Checked : Qt::Unchecked);
    }
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &pick);
    connect(buttons, &QDialogButtonBox::accepted, &pick, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &pick, &QDialog::reject);
    layout->addWidget(buttons);
    pick.resize(520, 420);
    if (pick.exec() != QDialog::Accepted)
        return;
    QList<TSubdivisionKey> out;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            out << all[i].first;
    m_subdivisions = out;
}

QString TFSecurityEd::Login() const { return m_user->text().trimmed().toUpper(); }

std::optional<QString> TFSecurityEd::Password() const
{
    if (!m_pswd->isEnabled())
        return std::nullopt;
    return m_pswd->text();
}

void TFSecurityEd::SetInstitution(const TInstitutionKey& key)
{
    m_institution = key;
    m_bound->setChecked(!key.IsEmpty());
    updateInstitutionName();
}

void TFSecurityEd::updateInstitutionName()
{
    QString name;
    if (!m_institution.IsEmpty()) {
        try {
            name = TInstitutionUtil::GetInstitutionName(m_institution);
        } catch (const std::exception& e) {
            WriteLog(QStringLiteral("TFSecurityEd: ") + QString::fromUtf8(e.what()));
        }
    }
    m_institutionName->setText(name);
}

bool TFSecurityEd::validate()
{
    const QString login = Login();
    if (!IsValidSqlName(login)) {
        ShowError(tr("Ім'я користувача повинно складатися лише з латинських літер, цифр або символу '_'") +
                  QStringLiteral("\n") + tr("та починатися з латинської літери!"));
        m_user->setFocus();
        return false;
    }
    if (m_pswd->isEnabled() && m_pswd->text().trimmed() != m_confirm->text().trimmed()) {
        ShowError(tr("Паролі не співпадають!"));
        m_pswd->setFocus();
        return false;
    }
    if (m_pswd->isEnabled() && m_pswd->text().trimmed().isEmpty()) {
        ShowError(tr("Пароль не може бути порожнім!"));
        m_pswd->setFocus();
        return false;
    }
    if (m_creating && (m_service.Roles().contains(login) || BuiltInRoles().contains(login))) {
        ShowError(tr("Не можливо створити користувача з таким ім'ям як вже існуюча роль"));
        m_user->setFocus();
        return false;
    }
    return true;
}

TUserChange TFSecurityEd::Change() const
{
    TUserChange c;
    c.password = Password();
    for (int i = 0; i < m_roles->count(); ++i) {
        const QListWidgetItem* item = m_roles->item(i);
        const QString role = item->data(Qt::UserRole).toString();
        const bool now = item->checkState() == Qt::Checked;
        if (now != m_rolesBefore.contains(role))
            c.roles.insert(role, now ? TGrantMode::grantOn : TGrantMode::grantOff);
    }
    // the stored pairs the editor does not offer stay as they are
    TDeniedAccess denied;
    for (const auto& pair : m_deniedBefore)
        if (std::none_of(std::begin(kAccessItems), std::end(kAccessItems),
                         [&](const TAccessItem& a) { return std::pair{a.area, a.action} == pair; }))
            denied.append(pair);
    for (int i = 0; i < m_access->count(); ++i)
        if (m_access->item(i)->checkState() != Qt::Checked)
            denied.append({kAccessItems[i].area, kAccessItems[i].action});
    c.denied = denied;
    c.institution = m_bound->isChecked() ? m_institution : TInstitutionKey{-1, -1, -1, -1};
    if (!m_creating) {
        // only what this editor changes is written, while it is as read here
        c.deniedRead = m_deniedBefore;
        c.institutionRead = m_institutionBefore;
    }
    c.subdivisions = m_subdivisions;
    return c;
}

// ---- the roles

namespace {

// A cell of the role list: the titles sort it without regard to letter case.
class TRoleItem : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;
    bool operator<(const QTableWidgetItem& other) const override
    {
        return text().compare(other.text(), Qt::CaseInsensitive) < 0;
    }
};

} // namespace

TFRole::TFRole(TSecurityService& service, QWidget* parent) : TFParent(parent), m_service(service)
{
    setObjectName(QStringLiteral("FRole"));
    setWindowTitle(tr("Ролі користувачів"));
    auto* layout = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("MainMenu"));
    layout->setMenuBar(menu);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    layout->addWidget(bar);
    const auto command = [&](const QString& text, const char* name, const QKeySequence& key, const char* glyph,
                             const std::function<void()>& run) {
        QAction* a = addCommand(this, bar, text, name, key, run);
        if (glyph)
            a->setIcon(GlyphIcon(QString::fromLatin1(glyph)));
        if (!key.isEmpty())
            a->setToolTip(text + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) + u')');
        return a;
    };
    QAction* add = command(tr("Новий"), "NewZ", QKeySequence(Qt::Key_F7), "bt_new", [this] { NewRole(false); });
    QAction* copy = command(tr("Копія"), "CopyZ", QKeySequence(Qt::Key_F5), "bt_copy", [this] { NewRole(true); });
    QAction* edit = command(tr("Змінити"), "EditZ", QKeySequence(Qt::Key_F4), "bt_edit", [this] { EditRole(); });
    QAction* del = command(tr("Вилучити"), "DeleteZ", QKeySequence(Qt::Key_F8), "bt_delete", [this] { DeleteRole(); });
    bar->addSeparator();
    QAction* filter = command(tr("Фiльтр"), "FilterZ", QKeySequence(Qt::Key_F12), "bt_filter", [this] { fill(); });
    QAction* cancelFilter = command(tr("Скасувати фільтр"), "CancelFilterZ", QKeySequence(Qt::Key_F9), "bt_kill_filter", [this] {
        m_filter->clear();
        fill();
    });
    bar->addSeparator();
    QAction* print = command(tr("Друк"), "PrintZ", QKeySequence(Qt::Key_F11), "bt_print", [this] {
        ExportTableToOffice(m_grid, 0, windowTitle());
    });
    // the view: tool bar, filter panel, column widths (not on the tool bar)
    QAction* panel = new QAction(tr("Панель інструментів"), this);
    panel->setObjectName(QStringLiteral("VidPanelZ"));
    panel->setCheckable(true);
    panel->setChecked(true);
    connect(panel, &QAction::toggled, bar, &QToolBar::setVisible);
    QAction* vidFilter = new QAction(tr("Фільтрація записів"), this);
    vidFilter->setObjectName(QStringLiteral("VidFilterZ"));
    vidFilter->setCheckable(true);
    vidFilter->setChecked(true);
    QAction* fit = new QAction(tr("Автопідбір ширини колонок"), this);
    fit->setObjectName(QStringLiteral("AutoGridZ"));
    fit->setShortcut(QKeySequence(Qt::Key_F10));
    fit->setShortcutContext(Qt::WindowShortcut);
    QAction* fitOne = new QAction(tr("Автопідбір ширини поточної колонки"), this);
    fitOne->setObjectName(QStringLiteral("AutoGridColZ"));
    for (QAction* a : {panel, vidFilter, fit, fitOne})
        addAction(a);
    QMenu* editMenu = AddBarMenu(menu, tr("Правка"), QStringLiteral("EditMenu"), {add, copy, edit, del});
    editMenu->addSeparator();
    editMenu->addActions({filter, cancelFilter});
    AddBarMenu(menu, tr("Документи"), QStringLiteral("DocumentsMenu"), {print});
    AddBarMenu(menu, tr("Вид"), QStringLiteral("ViewMenu"), {panel, vidFilter, fit, fitOne});

    auto* filterPanel = new QWidget(this);
    filterPanel->setObjectName(QStringLiteral("FilterPanel"));
    auto* filterRow = new QHBoxLayout(filterPanel);
    filterRow->setContentsMargins(0, 0, 0, 0);
    auto* nameLabel = new QLabel(tr("Назва"), filterPanel);
    filterRow->addWidget(nameLabel);
    m_filter = new QLineEdit(filterPanel);
    m_filter->setObjectName(QStringLiteral("eFilter"));
    nameLabel->setBuddy(m_filter);
    filterRow->addWidget(m_filter, 1);
    m_auto = service::NamedButton<QCheckBox>(tr("авто"), QStringLiteral("cbAuto"), filterPanel, true);
    filterRow->addWidget(m_auto);
    layout->addWidget(filterPanel);
    connect(vidFilter, &QAction::toggled, filterPanel, &QWidget::setVisible);
    // with "авто" every change of the text filters at once; else "Фiльтр" (F12 or Enter) does
    connect(m_filter, &QLineEdit::textChanged, this, [this] {
        if (m_auto->isChecked())
            fill();
    });
    connect(m_filter, &QLineEdit::returnPressed, this, [this] { fill(); });
    m_grid = makeGrid(this, {tr("Назва"), tr("Опис")}, "grRole");
    // a click on a column title sorts on it, either way
    m_grid->setSortingEnabled(true);
    m_grid->horizontalHeader()->setSortIndicatorShown(true);
    m_grid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_grid->addActions({fit, fitOne});
    connect(fit, &QAction::triggered, this, [this] { FitColumnWidths(m_grid); });
    connect(fitOne, &QAction::triggered, this, [this] { FitCurrentColumnWidth(m_grid); });
    layout->addWidget(m_grid);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] { EditRole(); });
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(close);
    resize(520, 400);
    fill();
    // the placement and the ticks of the view are kept with the window's layout
    FormStorage1().AddCheckable(panel);
    FormStorage1().AddCheckable(vidFilter);
    FormStorage1().AddCheckable(m_auto);
}

void TFRole::showEvent(QShowEvent* e)
{
    TFParent::showEvent(e);
    if (!m_fitted) {
        m_fitted = true;
        FitColumnWidths(m_grid);
    }
}

void TFRole::fill()
{
    const QString current = CurrentRole();
    // A text beginning with "%" is looked for anywhere in the name, else at its beginning.
    const QString f = m_filter->text().trimmed().toUpper();
    const bool sorted = m_grid->isSortingEnabled();
    m_grid->setSortingEnabled(false); // rows are put in whole, then sorted as the title asks
    m_grid->setRowCount(0);
    for (const QString& role : m_service.Roles()) {
        if (!f.isEmpty() && (f.startsWith(QLatin1Char('%')) ? !role.contains(f.mid(1)) : !role.startsWith(f)))
            continue;
        const int row = m_grid->rowCount();
        m_grid->insertRow(row);
        m_grid->setItem(row, 0, new TRoleItem(role));
        m_grid->setItem(row, 1, new TRoleItem(m_service.RoleDescriptionByName(role)));
    }
    m_grid->setSortingEnabled(sorted);
    if (!SelectRole(current) && m_grid->rowCount() > 0)
        m_grid->selectRow(0);
}

QString TFRole::CurrentRole() const
{
    const int row = m_grid->currentRow();
    return row >= 0 && m_grid->item(row, 0) ? m_grid->item(row, 0)->text() : QString();
}

bool TFRole::SelectRole(const QString& role)
{
    for (int i = 0; i < m_grid->rowCount(); ++i)
        if (m_grid->item(i, 0)->text() == role) {
            m_grid->selectRow(i);
            m_grid->setCurrentCell(i, 0);
            return true;
        }
    return false;
}

void TFRole::NewRole(bool copy)
{
    TFRoleEd editor(m_service, copy ? CurrentRole() : QString(), true, this);
    const bool made = editor.exec() == QDialog::Accepted;
    // read again whatever the editor's end: another administrator's roles and descriptions too
    ReloadSecurityLists(m_service);
    fill();
    if (made)
        SelectRole(editor.RoleName());
}

void TFRole::EditRole()
{
    if (CurrentRole().isEmpty())
        return;
    TFRoleEd editor(m_service, CurrentRole(), false, this);
    editor.exec();
    ReloadSecurityLists(m_service);
    fill();
}

void TFRole::DeleteRole()
{
    const QString role = CurrentRole();
    if (role.isEmpty() || !AskYesNo(tr("Ви дійсно бажаєте вилучити цей запис?")))
        return;
    if (BuiltInRoles().contains(role)) {
        ShowInfo(tr("Ви не маєте прав для вилучення цього запису!"));
        return;
    }
    if (!m_service.DeleteRole(role))
        ShowError(m_service.LastError());
    ReloadSecurityLists(m_service);
    fill();
}

// ---- the role editor

TFRoleEd::TFRoleEd(TSecurityService& service, const QString& role, bool creating, QWidget* parent)
    : QDialog(parent), m_service(service), m_creating(creating)
{
    setObjectName(QStringLiteral("FRoleEd"));
    setWindowTitle(tr("Ролі користувачів"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    m_name = new QLineEdit(creating ? QString() : role, this);
    m_name->setObjectName(QStringLiteral("eName"));
    m_name->setMaxLength(31);
    m_name->setReadOnly(!creating);
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = m_name->cursorPosition();
        m_name->setText(t.toUpper());
        m_name->setCursorPosition(pos);
    });
    form->addRow(tr("Назва"), m_name);
    auto* hint = new QLabel(tr("Лише латинські літери, цифри та символ '_'"), this);
    form->addRow(QString(), hint);
    m_description = new QLineEdit(this);
    m_description->setObjectName(QStringLiteral("eDescription"));
    m_description->setMaxLength(255);
    form->addRow(tr("Опис"), m_description);
    m_rights = makeGrid(this, {tr("Права"), tr("Додавання"), tr("Редагування"), tr("Вилучення")}, "grPrivileges");
    layout->addWidget(m_rights);
    // The role as stored now, not as the list read it: another administrator may have changed it
    // since, and what is shown here is what the save compares with.
    QList<TSecurityService::TGroupRights> rights;
    try {
        const TSecurityService::TRoleRead read = m_service.ReadRole(role);
        rights = read.rights;
        // a role without a description shows its name, which is not stored unless changed
        m_shownDescription = read.description.isEmpty() ? role : read.description;
        m_description->setText(m_shownDescription);
        if (!m_creating)
            m_read = read;
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("TFRoleEd: ") + QString::fromUtf8(e.what()));
    }
    for (const auto& r : rights) {
        const int row = m_rights->rowCount();
        m_rights->insertRow(row);
        m_rights->setItem(row, 0, new QTableWidgetItem(r.group));
        int col = 1;
        for (bool on : {r.insert, r.update, r.remove}) {
            auto* flag = new QTableWidgetItem;
            flag->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            flag->setCheckState(on ? Qt::Checked : Qt::Unchecked);
            m_rights->setItem(row, col++, flag);
        }
    }
    m_rights->resizeColumnsToContents();
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("Зберегти"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("bOk"));
    ok->setShortcut(QKeySequence(Qt::Key_F2));
    buttons->addButton(tr("Скасувати"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { save(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(600, 460);
}

QString TFRoleEd::RoleName() const { return m_name->text().trimmed().toUpper(); }

void TFRoleEd::save()
{
    QList<TSecurityService::TGroupRights> rights;
    for (int i = 0; i < m_rights->rowCount(); ++i)
        rights.append({m_rights->item(i, 0)->text(), m_rights->item(i, 1)->checkState() == Qt::Checked,
                       m_rights->item(i, 2)->checkState() == Qt::Checked,
                       m_rights->item(i, 3)->checkState() == Qt::Checked});
    QString description = m_description->text().trimmed();
    if (m_read && description == m_shownDescription)
        description = m_read->description;
    if (m_service.SaveRole(RoleName(), description, rights, m_creating, m_read))
        accept();
    else
        ShowError(m_service.LastError());
}

} // namespace vc::security

#include "moc_SecurityWindows.cpp"
