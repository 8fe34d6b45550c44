#pragma once
// The administrator's windows over the users and roles of the database: "Настройка прав
// користувачів" (the users, their creator and whether they hold a role), its editor "Користувач"
// (login, password, roles, denied areas, binding to an institution) and the role windows "Ролі
// користувачів" with the role editor (description and rights per privilege group). Every change
// goes through TSecurityService, which checks the caller's rights itself.
#include "service/security/SecurityService.h"
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <QDialog>

namespace vc::security {

// Registers the main window's command "Права користувачів".
void RegisterSecurityWindows();

// The list keeps its place and size and whether its tool bar shows ("Панель інструментів").
class TFSecurity : public TFParent {
    Q_OBJECT
public:
    explicit TFSecurity(TSecurityService& service, QWidget* parent = nullptr);
    // Opens the window for the logged-on user ("Відсутні права!" for one who may not).
    static void ShowInstance(QWidget* parent = nullptr);

    QString CurrentUser() const;
    bool SelectUser(const QString& user);
    void NewUser();
    void EditUser();
    void DeleteUser();
    void ShowRoles();
    // The attachments database's users brought up to date; `quiet`: a failure only logged.
    void UpdateUsers(bool quiet = false);

private:
    void fill();
    bool editUser(bool creating);
    // The chosen user when the current user may change him (else told "Відсутні права!"); empty
    // when none is chosen or he may not.
    QString changeableUser();

    TSecurityService& m_service;
    QTableWidget* m_grid = nullptr;
    QToolBar* m_toolBar = nullptr;
};

class TFSecurityEd : public QDialog {
    Q_OBJECT
public:
    // `user` empty: a new user.
    TFSecurityEd(TSecurityService& service, const QString& user, QWidget* parent = nullptr);

    QString Login() const;
    // The password typed (edits unlocked), else nothing.
    std::optional<QString> Password() const;
    TUserChange Change() const;
    // The institution the user is bound to (what "..." chooses).
    void SetInstitution(const TInstitutionKey& key);
    // "Настроїти доступ до підрозділів": the subdivisions a scheduler may see, ticked in a list.
    void SetupSubdivisions();

protected:
    // Warns once when the user is one of the server's without rights in this database.
    void showEvent(QShowEvent* e) override;

private:
    bool validate();
    void updateInstitutionName();

    TSecurityService& m_service;
    bool m_creating;
    QLineEdit* m_user = nullptr;
    QLineEdit* m_pswd = nullptr;
    QLineEdit* m_confirm = nullptr;
    QPushButton* m_unlock = nullptr;
    QListWidget* m_roles = nullptr;
    QListWidget* m_access = nullptr;
    QCheckBox* m_bound = nullptr;
    QLineEdit* m_institutionName = nullptr;
    QPushButton* m_pick = nullptr;
    QPushButton* m_subdivisionsButton = nullptr;
    std::optional<QList<TSubdivisionKey>> m_subdivisions; // set once edited
    QStringList m_rolesBefore;
    TDeniedAccess m_deniedBefore;
    TInstitutionKey m_institution{-1, -1, -1, -1};
    TInstitutionKey m_institutionBefore{-1, -1, -1, -1};
    bool m_shown = false;
};

class TFRole : public TFParent {
    Q_OBJECT
public:
    explicit TFRole(TSecurityService& service, QWidget* parent = nullptr);
    QString CurrentRole() const;
    bool SelectRole(const QString& role);
    void NewRole(bool copy);
    void EditRole();
    void DeleteRole();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void fill();

    TSecurityService& m_service;
    QTableWidget* m_grid = nullptr;
    QLineEdit* m_filter = nullptr;
    QCheckBox* m_auto = nullptr;
    bool m_fitted = false;
};

class TFRoleEd : public QDialog {
    Q_OBJECT
public:
    // `role` empty: a new role; `creating` with a role: a copy of it.
    TFRoleEd(TSecurityService& service, const QString& role, bool creating, QWidget* parent = nullptr);
    QString RoleName() const;

private:
    void save();

    TSecurityService& m_service;
    bool m_creating;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_description = nullptr;
    QTableWidget* m_rights = nullptr;
    std::optional<TSecurityService::TRoleRead> m_read; // the role as this editor read it
    QString m_shownDescription;                         // the description as first shown
};

} // namespace vc::security
