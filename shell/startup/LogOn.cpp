#include "shell/startup/LogOn.h"
#include "shell/startup/Appearance.h"

#include "core/connection/DBProperties.h"
#include "core/connection/ConnectionSettings.h"
#include "core/connection/DatabaseEncryptActivator.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Services.h"
#include "core/db/Transaction.h"
#include "core/db/SelectRows.h"
#include "core/files/AtomicWrite.h"
#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"
#include "core/hooks/MessageDialog.h"
#include "core/log/AppVersion.h"
#include "core/log/Log.h"
#include "core/settings/Settings.h"
#include "core/settings/SettingsFiles.h"
#include "core/rules/PasswordHash.h"

#include <QCheckBox>
#include <cerrno>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextStream>
#include <QToolButton>
#include <thread>
#include <QVBoxLayout>

namespace vc {

namespace {
const QString DefaultDbName = QStringLiteral("VELLUMCARE.GDB");
const QString SchedulerDescription = QStringLiteral("Табель і графік");
int g_repairRestartState = 0;

} // namespace

// ---- roles

const QStringList& LogOnRoleDescriptions()
{
    static const QStringList list{QStringLiteral("SIMPLYUSER"), QStringLiteral("POWERUSER"),
                                  QStringLiteral("SIMPLYADMIN"), QStringLiteral("POWERADMIN"),
                                  SchedulerDescription};
    return list;
}

QString GetRoleNameByDescription(const QString& description)
{
    if (description.trimmed().compare(SchedulerDescription, Qt::CaseInsensitive) == 0)
        return QStringLiteral("SCHEDULER");
    return description;
}

QString GetRoleDescriptionByName(const QString& roleName)
{
    if (roleName.trimmed().compare(QStringLiteral("SCHEDULER"), Qt::CaseInsensitive) == 0)
        return SchedulerDescription;
    return roleName;
}

// ---- user.ini

QString RecentUsersFilePath() { return workFilePath(QStringLiteral("user.ini")); }

TRecentUsers ReadRecentUsers(const QStringList& lines)
{
    TRecentUsers r;
    r.roles << QString() << LogOnRoleDescriptions();
    QString firstRole;
    bool first = true;
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        QString role;
        if (colon < 0) {
            r.users << line;
        } else {
            r.users << line.left(colon);
            role = line.mid(colon + 1).trimmed();
            if (!role.isEmpty()) {
                bool known = false;
                for (const QString& x : std::as_const(r.roles))
                    known = known || x.compare(role, Qt::CaseInsensitive) == 0;
                if (!known)
                    r.roles << role;
            }
        }
        if (first) {
            r.selectedUser = r.users.last();
            firstRole = role;
            first = false;
        }
    }
    if (!firstRole.isEmpty())
        r.selectedRole = int(r.roles.indexOf(firstRole));
    return r;
}

QStringList UpdateRecentUsers(const QStringList& lines, const QString& user, const QString& role)
{
    const QString u = user.toUpper();
    QStringList out;
    for (const QString& line : lines) {
        const QString l = line.toUpper();
        if (line.isEmpty() || l == u || l.startsWith(u + QLatin1Char(':')))
            continue;
        out << line;
    }
    out.prepend(u + QLatin1Char(':') + role.toUpper());
    return out;
}

QStringList LoadRecentUsersFile()
{
    QFile f(RecentUsersFilePath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Older versions wrote it in Windows-1251: read as every settings file is.
    QStringList lines = DecodeIniText(f.readAll()).split(QLatin1Char('\n'));
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool SaveRecentUsersFile(const QStringList& lines)
{
    const QString path = RecentUsersFilePath();
    QString error;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!WriteFileAtomically(path, (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8(), &error)) {
        ReportFileWriteFailure(path, error);
        return false;
    }
    ForgetFileWriteFailure(path);
    return true;
}

// ---- database location

QString ConfiguredDatabasePath()
{
    return OpenedDatabaseName(); // the start-up check of the program's files looks at the same one
}

bool IsRemoteDatabasePath(const QString& path)
{
    static const QRegularExpression re(QStringLiteral("^.{2,}:"));
    return re.match(path).hasMatch();
}

namespace {

std::thread& engineWarmUpThread()
{
    static std::thread t;
    return t;
}

} // namespace

void FinishDatabaseEngineWarmUp()
{
    if (engineWarmUpThread().joinable())
        engineWarmUpThread().join();
}

void StartDatabaseEngineWarmUp()
{
    FinishDatabaseEngineWarmUp();
    const QString path = ConfiguredDatabasePath();
    if (path.isEmpty() || IsRemoteDatabasePath(path) || !QFileInfo(path).isFile())
        return;
    static bool waitedAtExit = false;
    if (!waitedAtExit) {
        qAddPostRoutine(FinishDatabaseEngineWarmUp);
        waitedAtExit = true;
    }
    db::ConnectParams p;
    p.databaseName = path;
    p.user = QStringLiteral("SYSDBA");
    p.charset = QStringLiteral("WIN1251");
    p.clientLibrary = GetClientLibraryPath(30);
    p.noDbTriggers = true;
    engineWarmUpThread() = std::thread([p] {
        try {
            db::Database d(p);
            d.attach();
            d.detach();
        } catch (const std::exception&) {
            // The log-on's own attach meets the same cause and reports it.
        }
    });
}

// ---- TLogOn

TLogOn::TLogOn(QWidget* parent)
    : TFParent(parent)
{
    setObjectName(QStringLiteral("LogOn"));
    setWindowTitle(tr("Вхід до системи"));
    auto* form = new QFormLayout;
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setEchoMode(QLineEdit::Password);
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setEditable(true);
    ComboBox2->addItem(QString());
    ComboBox2->addItems(LogOnRoleDescriptions());
    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    form->addRow(label("Label1", tr("Ім'я користувача")), ComboBox1);
    form->addRow(label("Label2", tr("Пароль")), Edit2);
    form->addRow(label("Label3", tr("Роль")), ComboBox2);
    auto* link = new QLabel(QStringLiteral("<a href=\"db\">%1</a>").arg(tr("Розташування файлу бази даних")), this);
    link->setObjectName(QStringLiteral("lConfigDBLbl"));
    connect(link, &QLabel::linkActivated, this, [this] { TConfigDBForm::show_form(this); });
    bOk = new QPushButton(tr("Вхід"), this);
    bOk->setObjectName(QStringLiteral("bOk"));
    bOk->setDefault(true);
    bCancel = new QPushButton(tr("Скасувати"), this);
    bCancel->setObjectName(QStringLiteral("bCancel"));
    connect(bOk, &QPushButton::clicked, this, &TLogOn::bOkClick);
    // Enter in any field logs on: the user name and the role are typed into editable lists, whose
    // own Enter would only take the text into the list
    connect(Edit2, &QLineEdit::returnPressed, this, &TLogOn::bOkClick);
    for (QComboBox* box : {ComboBox1, ComboBox2}) {
        box->setInsertPolicy(QComboBox::NoInsert);
        connect(box->lineEdit(), &QLineEdit::returnPressed, this, &TLogOn::bOkClick);
    }
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(link);
    buttons->addStretch();
    buttons->addWidget(bOk);
    buttons->addWidget(bCancel);
    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addLayout(buttons);
    top->setSizeConstraint(QLayout::SetFixedSize);
}

void TLogOn::setRecentUsers(const TRecentUsers& recent)
{
    ComboBox1->clear();
    ComboBox1->addItems(recent.users);
    ComboBox1->setEditText(recent.selectedUser);
    ComboBox2->clear();
    ComboBox2->addItems(recent.roles);
    ComboBox2->setCurrentIndex(recent.selectedRole < 0 ? 0 : recent.selectedRole);
    if (recent.selectedRole < 0)
        ComboBox2->setEditText(QString());
}

void TLogOn::showEvent(QShowEvent* e)
{
    TFParent::showEvent(e);
    m_cancelled = true;
    Edit2->clear();
    if (!ComboBox1->currentText().trimmed().isEmpty())
        Edit2->setFocus();
}

void TLogOn::bOkClick()
{
    ComboBox1->setEditText(QLocale().toUpper(ComboBox1->currentText()));
    m_cancelled = false;
    accept();
}

bool TLogOn::Run(TLogOnInput& input)
{
    if (!input.user.isEmpty())
        ComboBox1->setEditText(input.user);
    exec();
    input.user = ComboBox1->currentText().trimmed();
    input.password = Edit2->text();
    input.role = ComboBox2->currentText().trimmed();
    return !m_cancelled;
}

// ---- TConfigDBForm

TConfigDBForm::TConfigDBForm(QWidget* parent)
    : TFParent(parent)
{
    setObjectName(QStringLiteral("ConfigDBForm"));
    setWindowTitle(tr("База даних"));
    auto& s = *TSettings::GetInstance();
    const bool inAppDir = s.boolValue(TIniSetting::isDbInAppDir);
    const QString appDbPath = workFilePath(DefaultDbName);
    const QString path = inAppDir ? appDbPath : s.stringValue(TIniSetting::isDbPath);

    DBComboEdit = new QLineEdit(path, this);
    DBComboEdit->setObjectName(QStringLiteral("DBComboEdit"));
    DBComboEdit->setReadOnly(true);
    auto* browse = new QToolButton(this);
    browse->setText(QStringLiteral("..."));
    ProgDirDBChckBx = new QCheckBox(tr("Папка програми"), this);
    ProgDirDBChckBx->setObjectName(QStringLiteral("ProgDirDBChckBx"));
    const QString up = path.toUpper();
    ProgDirDBChckBx->setChecked(inAppDir || up == DefaultDbName || up == appDbPath.toUpper());
    auto sync = [this, browse, appDbPath] {
        const bool on = ProgDirDBChckBx->isChecked();
        if (on)
            DBComboEdit->setText(appDbPath);
        browse->setEnabled(!on);
    };
    sync();
    connect(ProgDirDBChckBx, &QCheckBox::toggled, this, sync);
    connect(browse, &QToolButton::clicked, this, [this] {
        const QString dir = QFileInfo(DBComboEdit->text()).absolutePath();
        const QString f = QFileDialog::getOpenFileName(
            this, QString(), QDir(dir).exists() ? dir : QString(),
            tr("БД формату Firebird, Interbase (*.fdb, *.gdb)") + QStringLiteral(" (*.fdb *.gdb *.FDB *.GDB)"));
        if (!f.isEmpty())
            DBComboEdit->setText(f);
    });
    auto* ok = new QPushButton(tr("Зберегти"), this);
    ok->setObjectName(QStringLiteral("OkBtn"));
    auto* cancel = new QPushButton(tr("Скасувати"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    connect(ok, &QPushButton::clicked, this, [this] { save(); accept(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* row = new QHBoxLayout;
    row->addWidget(DBComboEdit, 1);
    row->addWidget(browse);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* top = new QVBoxLayout(this);
    top->addWidget(new QLabel(tr("Ім'я файлу (повне)"), this));
    top->addLayout(row);
    top->addWidget(ProgDirDBChckBx);
    top->addLayout(buttons);
    resize(480, sizeHint().height());
}

void TConfigDBForm::save()
{
    auto& s = *TSettings::GetInstance();
    s.SetValue(TIniSetting::isDbPath, DBComboEdit->text());
    s.SetValue(TIniSetting::isDbInAppDir, ProgDirDBChckBx->isChecked());
}

int TConfigDBForm::show_form(QWidget* parent)
{
    TConfigDBForm f(parent);
    return f.exec() == QDialog::Accepted ? mrOk : mrCancel;
}

// ---- connection loop

int RepairRestartState() { return g_repairRestartState; }
void SetRepairRestartState(int state) { g_repairRestartState = state; }

QString ConnectErrorStateText(int state)
{
    switch (state) {
    case 1:
        return QCoreApplication::translate("LogOn", "Невірний пароль або ім'я користувача");
    case 2:
        return QCoreApplication::translate("LogOn", "Помилка при вводі імені користувача або ролі");
    case 3:
    case 7:
        return QCoreApplication::translate("LogOn", "Помилка при вводі імені, паролю або ролі користувача");
    case 4:
        return QCoreApplication::translate("LogOn",
                                           "Не вдалося отримати доступ до бази, оскільки її використовує "
                                           "інший процес.\r\nНапевно програма вже запущена.");
    case 8:
        return QCoreApplication::translate("LogOn", "Не вдалося знайти файл з базою даних!");
    default: return {};
    }
}

TConnectFailure DescribeConnectError(const db::DbError& error, const QString& path)
{
    TConnectFailure f;
    const qint64 code = error.gdsCode();
    const QString file = QDir::toNativeSeparators(path.isEmpty() ? QString() : DatabaseFilePathOf(path));
    // The engine says "no permission for read-write access to database" when the file itself
    // cannot be written: not a wrong user name or role.
    const bool readOnlyFile = code == 335544352 &&
                              (error.text().contains(QStringLiteral("read-write")) ||
                               (!path.isEmpty() && !IsRemoteDatabasePath(path) && QFileInfo::exists(path) &&
                                !QFileInfo(path).isWritable()));
    // Another program (another embedded engine) holds the file open: in use, not damaged.
    const bool openedElsewhere = error.text().contains(QStringLiteral("already opened with engine instance"),
                                                       Qt::CaseInsensitive);
    if (openedElsewhere)
        f.state = 4;
    else if (readOnlyFile || error.isReadOnlyDatabase() || error.isAccessDenied())
        f.state = 10;
    else if (code == 335544352)
        f.state = 2;
    else if (code == db::DbError::Login || code == db::DbError::LockConflict)
        f.state = 3;
    else if (error.isMissingDatabase())
        f.state = 8; // a file that is not there is not "used by another process"
    else if (error.hasGds(db::DbError::WrongOds) && IsRemoteDatabasePath(path))
        f.state = 12; // the server is of a version that cannot open this database
    else if (error.isCorruption())
        f.state = 9;
    else if (code == db::DbError::IoError &&
             (error.osError() == EAGAIN || error.osError() == EWOULDBLOCK || error.osError() == EBUSY))
        f.state = 4; // the file is locked by another process
    else if (code == db::DbError::IoError)
        f.state = 11;
    else
        f.state = 5;
    switch (f.state) {
    case 5:
        f.message = QCoreApplication::translate("LogOn", "Помилка при спробі з`єднання з базою.");
        break;
    case 9:
        f.message =
            QCoreApplication::translate(
                "LogOn", "Файл бази даних %1 пошкоджено (можливо, його скопійовано не повністю).\r\n"
                         "Зробіть копію файла і виконайте «Відновлення бази даних» або відновіть базу з "
                         "резервної копії.")
                .arg(file);
        break;
    case 10:
        f.message =
            QCoreApplication::translate(
                "LogOn",
                "Немає дозволу на запис у файл бази даних %1.\r\nФайл або його папка доступні лише для "
                "читання: надайте права на запис і спробуйте ще раз.")
                .arg(file);
        break;
    case 12:
        f.message = QCoreApplication::translate("LogOn", "Сервер Firebird не підтримує роботу з данною версією бази даних!");
        f.final = true;
        break;
    case 11:
        f.message =
            QCoreApplication::translate("LogOn", "Не вдалося прочитати або записати файл бази даних %1: %2")
                .arg(file, error.osError()
                               ? FileErrorReason(error.osError())
                               : QCoreApplication::translate("LogOn", "помилка введення-виведення"));
        break;
    default:
        f.message = ConnectErrorStateText(f.state);
        break;
    }
    // The engine's own text goes to the log and the message's details, not the sentence shown.
    f.details = error.text();
    return f;
}

namespace {

// Converts a local database to SQL dialect 3 through the service manager.
bool convertToDialect3(db::Database& database)
{
    const db::ConnectParams params = database.params();
    database.detach();
    try {
        QString path;
        db::ServiceParams sp = db::Services::forConnection(params, &path);
        sp.user = QStringLiteral("SYSDBA");
        sp.password = sysdbaPassword();
        sp.role.clear();
        db::Services svc(sp);
        svc.setSqlDialect(path, 3);
    } catch (const db::DbError& e) {
        WriteLog(QStringLiteral("EFIBError code = %1 - %2").arg(e.gdsCode()).arg(e.text()));
    }
    database.attach();
    return database.isAttached();
}

int readDialect(db::Database& database)
{
    db::Transaction tr(database, db::TransactionParams::readOnly());
    const int d = db::SelectValue(tr, QStringLiteral("select MON$SQL_DIALECT from MON$DATABASE")).toInt();
    tr.commit();
    return d;
}

bool hasSettingsRow(db::Database& database)
{
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    q.setSql(QStringLiteral("select PRG_TUNING_ID from prg_tuning"));
    q.execute();
    const bool row = q.next();
    q.close();
    tr.commit();
    return row;
}

// The key of an encrypted database goes to the encryption kit before the attach; without the
// kit's library there is nothing to hand over.
void handOverEncryptionKey(db::Database& database)
{
    auto& activator = TDatabaseEncryptActivator::Instance();
    if (!activator.Init(&database))
        return;
    activator.OnError = [](const QString& text) { ShowError(text); };
    activator.OnProcess = [](bool, bool) { QCoreApplication::processEvents(); };
    activator.OnEndProcess = [](bool encrypting) {
        ShowInfo((encrypting ? QCoreApplication::translate("LogOn", "Шифрування")
                             : QCoreApplication::translate("LogOn", "Розшифрування")) +
                 QCoreApplication::translate("LogOn", " інформації заверешно"));
    };
    activator.Activate();
}

void restoreDataModuleHook(db::Database& database)
{
    if (TVellData* dm = VellData(); dm && &dm->pFIBDatabase() == &database)
        database.setErrorHook([dm](const db::DbError& e) { dm->ErrorHandler(dm->pFIBDatabase(), e); });
}

} // namespace

TLogOnResult ConnectDatabase(db::Database& database, TLogOnInput& input, const TLogOnEnvironment& env)
{
    {
        IniFile keyReg(workFilePath(QStringLiteral("KeyReg.ini")));
        if (keyReg.readString(QStringLiteral("TPrgTuning"), QStringLiteral("ZVIT_ATTEST_ItemIndex"),
                              QStringLiteral("empty")) == QStringLiteral("empty"))
            keyReg.writeInteger(QStringLiteral("TPrgTuning"), QStringLiteral("ZEBRA_ItemIndex"), 7);
    }

    int attempt = 1;
    bool cancelled = !(env.prompt && env.prompt(input));
    QCoreApplication::processEvents();
    bool dialectFailed = false;

    for (;;) {
        bool success = false;
        if (attempt > 3 || cancelled || dialectFailed) {
            restoreDataModuleHook(database);
            return TLogOnResult::Failed;
        }
        // Read at every pass: the log-on dialog's location link may have changed it since.
        const QString path = ConfiguredDatabasePath();
        const bool remote = IsRemoteDatabasePath(path);
        database.setErrorHook({});
        database.detach();
        const QString user = input.user.trimmed();
        db::ConnectParams p;
        p.databaseName = path;
        p.user = user;
        p.password = input.password;
        // Every user, SYSDBA too, logs on with the role chosen: the server grants it or not, and
        // the administrator's windows ask the server for the attachment's role.
        p.role = GetRoleNameByDescription(input.role);
        p.sqlDialect = 3;
        p.charset = QStringLiteral("WIN1251");
        p.clientLibrary = GetClientLibraryPath(30);
        database.setParams(p);

        TConnectFailure failure;
        try {
            FinishDatabaseEngineWarmUp();
            handOverEncryptionKey(database);
            database.attach();
            if (remote) {
                success = true;
            } else {
                if (readDialect(database) != 3 && !convertToDialect3(database)) {
                    dialectFailed = true;
                } else if (!CheckLocalUser(database, user, input.password)) {
                    failure.state = 1;
                    failure.message = ConnectErrorStateText(1);
                } else {
                    success = true;
                }
            }
        } catch (const db::DbError& e) {
            WriteLog(QStringLiteral("EFIBError code = %1 - %2").arg(e.gdsCode()).arg(e.text()));
            failure = DescribeConnectError(e, path);
        } catch (const std::exception& e) {
            const QString msg = QString::fromLocal8Bit(e.what());
            WriteLog(QStringLiteral("Error: %1\r\n message: %2\r\n sender:  MainForm")
                         .arg(QStringLiteral("std::exception"), QString(msg).replace(QLatin1Char('\n'), QLatin1Char(' '))));
            failure.state = 6;
            failure.message = QCoreApplication::translate("LogOn", "Помилка при спробі з`єднання з базою.");
            failure.details = msg;
        }

        if (success) {
            bool row = false;
            try {
                row = hasSettingsRow(database);
            } catch (const db::DbError& e) {
                WriteLog(QStringLiteral("EFIBError code = %1 - %2").arg(e.gdsCode()).arg(e.text()));
            }
            if (!row) {
                success = false;
                failure.state = 7;
                failure.message = ConnectErrorStateText(7);
            }
        }
        if (!success) {
            database.detach();
            if (failure.final) {
                ShowErrorWithDetails(failure.message, failure.details);
                restoreDataModuleHook(database);
                return TLogOnResult::Failed;
            }
            if (failure.state > 0) {
                // a file in use by another program is not offered the repair: it is not damaged, and
                // a repair would work on a file the other program is writing
                if (env.emergencyRepair && failure.state != 4) {
                    const QString question =
                        failure.message + QStringLiteral("\r\n") +
                        QCoreApplication::translate("LogOn", "Якщо ви впевнені у вірності введених імені "
                                                             "користувача та паролю але не вдається ") +
                        QStringLiteral("\r\n") +
                        QCoreApplication::translate(
                            "LogOn", "виконати вхід до програми - можливо, ваша база пошкоджена.") +
                        QStringLiteral("\r\n") +
                        QCoreApplication::translate("LogOn", "Виконати процедуру аварійного відновлення?");
                    if (AskYesNoError(question, TMsgDlgBtn::mbNo)) {
                        env.emergencyRepair();
                        failure.state = -1;
                    }
                } else {
                    ShowErrorWithDetails(failure.message, failure.details);
                }
            }
            if (attempt < 3 && failure.state != -1 && !dialectFailed)
                cancelled = !(env.prompt && env.prompt(input));
        }
        if (g_repairRestartState == 1)
            return TLogOnResult::RepairFinished;
        if (success)
            break;
        ++attempt;
    }

    restoreDataModuleHook(database);
    TDBProperties::FreeInstance();
    TDBProperties::GetInstance()->setClientLibVersion(30);
    WriteLog(input.user.trimmed() + QStringLiteral(" is log in..."));
    ReassertStopSignals();
    try {
        TDBProperties::GetInstance()->FullNameUser();
    } catch (const db::DbError& e) {
        WriteLog(QStringLiteral("EFIBError code = %1 - %2").arg(e.gdsCode()).arg(e.text()));
    }
    return TLogOnResult::Connected;
}

TLogOnResult LogIn(db::Database& database, const TLogOnEnvironment& env,
                   const std::function<void(const QString&, const QString&)>& statusText)
{
    const QStringList lines = LoadRecentUsersFile();
    TLogOnInput input;
    TLogOnEnvironment e = env;
    std::unique_ptr<TLogOn> dialog;
    if (!e.prompt) {
        dialog = std::make_unique<TLogOn>();
        dialog->setRecentUsers(ReadRecentUsers(lines));
        e.prompt = [&dialog](TLogOnInput& in) { return dialog->Run(in); };
    } else {
        input.user = ReadRecentUsers(lines).selectedUser;
    }
    const TLogOnResult result = ConnectDatabase(database, input, e);
    if (result != TLogOnResult::Connected)
        return result;
    SaveRecentUsersFile(UpdateRecentUsers(lines, input.user, input.role));
    if (statusText) {
        const QString role = database.params().role;
        const QString who =
            role.isEmpty()
                ? QCoreApplication::translate("LogOn", "Користувач") + QStringLiteral(": %1").arg(input.user)
                : QCoreApplication::translate("LogOn", "Користувач") +
                      QStringLiteral(": %1, роль: %2").arg(input.user, GetRoleDescriptionByName(role));
        statusText(GetAppVersion() + QStringLiteral(" - ") + GetAppBuild(), who);
    }
    return result;
}

} // namespace vc

#include "moc_LogOn.cpp"
