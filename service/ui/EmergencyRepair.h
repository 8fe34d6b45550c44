#pragma once
// The two dialogs that lead the user out of a database the program cannot work with:
// "Аварійне відновлення" puts back one of the copies the program keeps (the restore point, the
// newest maintenance backup) or an archive the user picks; "Несумісна версія бази даних" is shown
// when the database is newer than the program.
#include "shell/forms/FormBases.h"
#include "shell/widgets/WidgetClasses.h"

#include <QString>

namespace vc::service {

class TFEmergencyRepair : public TFParentEd {
    Q_OBJECT
public:
    explicit TFEmergencyRepair(QWidget* parent = nullptr);

    // Shows the window modally; "Відновити" runs DoRepair (true), "Скасувати" gives false.
    static bool ShowForm();
    bool DoRepair();

    QGroupBox* RadioGroup1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* bOk = nullptr;
    QPushButton* bCancel = nullptr;

    // The options listed (in this order when present).
    QRadioButton* ArchiveOption = nullptr;
    QRadioButton* BackupFileOption = nullptr;
    QRadioButton* ChosenArchiveOption = nullptr;
    QString ArchiveFileName; // "gdb_old.7z" or "gdb_old.rar" in the work folder
    QString GBKFileName;     // the newest maintenance backup

private:
    void okClicked();
};

enum class TUpgradeResult { urCancel, urDbRestoreSuccess, urDbRestoreFail, urAppUpgrade };

class TFUpgrade : public TFParent {
    Q_OBJECT
public:
    explicit TFUpgrade(const QString& dbCurrent, QWidget* parent = nullptr);
    static TUpgradeResult ShowForm(const QString& dbCurrent);

    QLabel* lApplication = nullptr;
    QLabel* lSupportVersion = nullptr;
    QLabel* lCurrentVersion = nullptr;
    QLabel* lMgsg = nullptr;
    QPushButton* bUpgrade = nullptr;
    QPushButton* bRestoreDb = nullptr;
    QPushButton* bExit = nullptr;
    TUpgradeResult Result = TUpgradeResult::urCancel;

private:
    void restoreClicked();
};

} // namespace vc::service
