#include "service/ui/EmergencyRepair.h"

#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/files/WorkFolder.h"
#include "core/hooks/MessageDialog.h"
#include "core/log/AppVersion.h"
#include "core/log/Log.h"
#include "core/rules/WaitWindow.h"
#include "core/settings/SettingsFiles.h"
#include "service/database/GBak.h"
#include "service/database/RestorePoint.h"
#include "service/database/Update.h"
#include "service/ui/BackupRestore.h"
#include "service/ui/UpdateNotice.h"
#include "shell/mainwindow/MainServices.h"
#include "shell/startup/LogOn.h"
#include "shell/startup/StartUp.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vc::service {

namespace {

QString fileTime(const QString& path) { return QFileInfo(path).lastModified().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")); }

bool runUpdate(db::Database& database)
{
    const auto& update = StartupHooks().runDatabaseUpdate;
    return update ? update(database, true) : RunDatabaseUpdate(database, true);
}

} // namespace

TFEmergencyRepair::TFEmergencyRepair(QWidget* parent) : TFParentEd(parent)
{
    setObjectName(QStringLiteral("FEmergencyRepair"));
    setWindowTitle(tr("Аварійне відновлення"));
    auto* top = new QVBoxLayout(this);
    RadioGroup1 = new QGroupBox(tr(" Параметри відновлення "));
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* options = new QVBoxLayout(RadioGroup1);

    // the restore point, else its older RAR form
    for (const char* name : {"gdb_old.7z", "gdb_old.rar"}) {
        const QString path = workFilePath(QString::fromLatin1(name));
        if (!QFileInfo::exists(path))
            continue;
        ArchiveFileName = path;
        ArchiveOption = new QRadioButton(
            (qstrcmp(name, "gdb_old.7z") == 0 ? tr("Відновити з архіву gdb_old.7z. Створений: ") : tr("Відновити з архіву gdb_old.rar. Створений: ")) +
            fileTime(path));
        ArchiveOption->setObjectName(QStringLiteral("ArchiveOption"));
        options->addWidget(ArchiveOption);
        break;
    }
    // the newest maintenance backup, by file time, beside the database (where the maintenance
    // writes it; the work folder when the database lies elsewhere)
    QString folder = QFileInfo(workFilePath(QStringLiteral("x"))).absolutePath();
    if (TVellData* data = VellData())
        if (const QString file = LocalDatabaseFile(data->pFIBDatabase().params().databaseName); !file.isEmpty())
            folder = QFileInfo(file).absolutePath();
    const QFileInfoList found = QDir(folder).entryInfoList({QStringLiteral("vellumcare*.gbk")}, QDir::Files, QDir::Time);
    if (!found.isEmpty()) {
        GBKFileName = found.first().fileName();
        BackupFileOption = new QRadioButton(tr("Відновити з файлу корегування %1. Створений: %2")
                                                .arg(GBKFileName, fileTime(found.first().absoluteFilePath())));
        BackupFileOption->setObjectName(QStringLiteral("BackupFileOption"));
        options->addWidget(BackupFileOption);
    }
    ChosenArchiveOption = new QRadioButton(tr("Відновити з вказаного архіву"));
    ChosenArchiveOption->setObjectName(QStringLiteral("ChosenArchiveOption"));
    options->addWidget(ChosenArchiveOption);
    (ArchiveOption ? ArchiveOption : BackupFileOption ? BackupFileOption : ChosenArchiveOption)->setChecked(true);
    top->addWidget(RadioGroup1);

    CheckBox1 = new QCheckBox(tr("Резервувати  поточну базу"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    top->addWidget(CheckBox1);

    auto* panel = new QHBoxLayout;
    panel->addStretch();
    bOk = new QPushButton(tr("Відновити"));
    bOk->setObjectName(QStringLiteral("bOk"));
    bOk->setToolTip(QStringLiteral("F2"));
    bCancel = new QPushButton(tr("Скасувати"));
    bCancel->setObjectName(QStringLiteral("bCancel"));
    bCancel->setToolTip(QStringLiteral("Esc"));
    panel->addWidget(bOk);
    panel->addWidget(bCancel);
    top->addLayout(panel);
    connect(bOk, &QPushButton::clicked, this, &TFEmergencyRepair::okClicked);
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFEmergencyRepair::okClicked()
{
    if (!CheckBox1->isChecked() &&
        !AskYesNo(tr("Пункт \"Резервувати поточну базу\" не відмічений!\r\nЯкщо ви продовжите, не зарезервувавши існуючі "
                     "дані, подальше відновлення може стати неможливим.\r\nПродовжити?")))
        return;
    accept();
}

bool TFEmergencyRepair::ShowForm()
{
    TFEmergencyRepair form;
    if (form.exec() != QDialog::Accepted)
        return false;
    return form.DoRepair();
}

bool TFEmergencyRepair::DoRepair()
{
    WriteLog(QStringLiteral("TFEmergencyRepair.DoRepair"));
    if (CheckBox1->isChecked())
        BackupDatabase(false); // its failure was told; the repair goes on
    SetRepairRestartState(2);
    TVellData* data = VellData();
    if (!data)
        return true;
    db::Database& database = data->pFIBDatabase();
    const QString failed = tr("Під час відновлення виникла помилка");
    if (ArchiveOption && ArchiveOption->isChecked()) {
        TRestorePointResult back;
        {
            WaitWindowScope wait(0);
            back = ArchToGdb(database, ArchiveFileName);
        }
        if (!back.Ok) {
            ShowError(failed + QStringLiteral("\r\n") + back.Error);
            return true;
        }
        if (LogOnAgain(database))
            runUpdate(database);
        return true;
    }
    if (BackupFileOption && BackupFileOption->isChecked()) {
        bool ok = false;
        QString why;
        {
            WaitWindowScope wait(0);
            TGBak gbak(database);
            ok = gbak.ValidateRestore(GBKFileName);
            if (!ok)
                why = gbak.GetError();
            if (database.isAttached())
                gbak.SetExecuteData();
        }
        if (!ok) {
            ShowError(failed + QStringLiteral("\r\n") + why);
            return true;
        }
        if (LogOnAgain(database))
            runUpdate(database);
        ShowInfo(tr("Відновлення виконано успішно"));
        if (RepairRestartState() == 2)
            SetRepairRestartState(1);
        return true;
    }
    Un_Rar(false);
    return true;
}

TFUpgrade::TFUpgrade(const QString& dbCurrent, QWidget* parent) : TFParent(parent)
{
    setObjectName(QStringLiteral("FUpgrade"));
    setWindowTitle(tr("Несумісна версія бази даних"));
    auto* top = new QVBoxLayout(this);
    lApplication = new QLabel(GetProgramCaption() + QLatin1Char(' ') + GetAppVersion());
    lApplication->setObjectName(QStringLiteral("lApplication"));
    lSupportVersion = new QLabel(tr("підтримує бази даних версії %1").arg(GetAppBuild()));
    lSupportVersion->setObjectName(QStringLiteral("lSupportVersion"));
    lCurrentVersion = new QLabel(tr("Версія вашої бази даних: %1").arg(dbCurrent));
    lCurrentVersion->setObjectName(QStringLiteral("lCurrentVersion"));
    lMgsg = new QLabel(tr("Для подальшої роботи необхідно оновити\r\nпрограмний   комплекс  або   відновити  з\r\nархіву базу даних сумісної версії.")
                           .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    lMgsg->setObjectName(QStringLiteral("lMgsg"));
    for (QLabel* l : {lApplication, lSupportVersion, lCurrentVersion, lMgsg})
        top->addWidget(l);
    bUpgrade = new QPushButton(tr("Поновлення програмного комплексу"));
    bUpgrade->setObjectName(QStringLiteral("bUpgrade"));
    bRestoreDb = new QPushButton(tr("Відновлення бази даних"));
    bRestoreDb->setObjectName(QStringLiteral("bRestoreDb"));
    bExit = new QPushButton(tr("Вихід"));
    bExit->setObjectName(QStringLiteral("bExit"));
    for (QPushButton* b : {bUpgrade, bRestoreDb, bExit})
        top->addWidget(b);
    connect(bUpgrade, &QPushButton::clicked, this, [] { ShowProgramUpdateDialog(); });
    connect(bRestoreDb, &QPushButton::clicked, this, &TFUpgrade::restoreClicked);
    connect(bExit, &QPushButton::clicked, this, &QDialog::reject);
}

void TFUpgrade::restoreClicked()
{
    // the repair runs over this window, which stays for a second attempt or "Вихід"
    if (TFEmergencyRepair::ShowForm()) {
        Result = TUpgradeResult::urDbRestoreSuccess;
        accept();
        return;
    }
    Result = TUpgradeResult::urDbRestoreFail;
}

TUpgradeResult TFUpgrade::ShowForm(const QString& dbCurrent)
{
    TFUpgrade form(dbCurrent);
    form.exec();
    return form.Result;
}

} // namespace vc::service

#include "moc_EmergencyRepair.cpp"
