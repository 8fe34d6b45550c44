#include "service/ui/UpdateNotice.h"

#include "core/hooks/MessageDialog.h"
#include "core/rules/WaitWindow.h"
#include "core/settings/SettingsFiles.h"
#include "core/ui/SystemDialogs.h"
#include "service/database/ProgramUpdate.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace vc::service {

namespace {

void download(TUpgrade& upgrade)
{
    QString folder = GetArchiveDir(false);
    if (!BrowseForFolder(nullptr, folder, QCoreApplication::translate("vc::service::UpdateNotice", "Оберіть папку для файлу нової версії")))
        return;
    QString saved;
    {
        WaitWindowScope wait(0);
        saved = upgrade.DownloadFile(folder);
    }
    if (saved.isEmpty()) {
        ShowError(upgrade.Error);
        return;
    }
    ShowInfo(QCoreApplication::translate("vc::service::UpdateNotice", "Файл нової версії збережено: %1\r\n"
                                                                     "Встановіть його засобами керування пакетами системи.")
                 .arg(saved));
}

} // namespace

void CheckNewVersion()
{
    TUpgrade& upgrade = TUpgrade::GetInstance();
    upgrade.SiteAddress = TUpgrade::ConfiguredSiteAddress();
    int answer = TUpgrade::NothingNewer;
    {
        WaitWindowScope wait(0);
        answer = upgrade.IsExistNewVersion();
    }
    if (!upgrade.Error.isEmpty()) {
        ShowInfo(QCoreApplication::translate("vc::service::UpdateNotice", "Не вдається з'єднатися з web-сайтом програми") + QStringLiteral("\r\n") +
                 upgrade.Error);
        return;
    }
    switch (answer) {
    case TUpgrade::NewerVersion:
        if (AskYesNo(QCoreApplication::translate("vc::service::UpdateNotice", "Знайдено нову версію %1 \r\n"
                                                                             "Зберегти файл нової версії в папку, щоб встановити його?")
                         .arg(upgrade.SiteVersion)))
            download(upgrade);
        break;
    case TUpgrade::SameVersion:
        if (AskYesNo(QCoreApplication::translate("vc::service::UpdateNotice", "Ви використовуєте найновішу версію.\r\n"
                                                                             "Все одно зберегти файл програми в папку?"),
                     TMsgDlgBtn::mbNo))
            download(upgrade);
        break;
    default: ShowInfo(QCoreApplication::translate("vc::service::UpdateNotice", "Нову версію програми не знайдено")); break;
    }
}

TFCopyPrg::TFCopyPrg(QWidget* parent) : TFParentEd(parent)
{
    setObjectName(QStringLiteral("FCopyPrg"));
    setWindowTitle(tr("Поновлення програмного комплексу"));
    auto* top = new QVBoxLayout(this);
    lNetHeader = new QLabel(tr("Оновлення за допомогою мережі Інтернет"));
    lNetHeader->setObjectName(QStringLiteral("lNetHeader"));
    lNetDescription = new QLabel(tr("Перевіряється наявність нової версії на сайті програми -") + QStringLiteral("\n") +
                                 QUrl(TUpgrade::ConfiguredSiteAddress()).host() + QStringLiteral(".\n") +
                                 tr("Нову версію встановлюють засобами керування пакетами системи.") + QStringLiteral("\n") +
                                 tr("Необхідне підключення до мережі Інтернет."));
    lNetDescription->setObjectName(QStringLiteral("lNetDescription"));
    top->addWidget(lNetHeader);
    top->addWidget(lNetDescription);
    auto* buttons = new QHBoxLayout;
    bCheckNewVersion = new QPushButton(tr("Пошук нової версії на сайті програми"));
    bCheckNewVersion->setObjectName(QStringLiteral("bCheckNewVersion"));
    bCancel = new QPushButton(tr("Скасувати"));
    bCancel->setObjectName(QStringLiteral("bCancel"));
    buttons->addWidget(bCheckNewVersion);
    buttons->addStretch();
    buttons->addWidget(bCancel);
    top->addLayout(buttons);
    connect(bCheckNewVersion, &QPushButton::clicked, this, [] { CheckNewVersion(); });
    connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ShowProgramUpdateDialog()
{
    TFCopyPrg dialog;
    dialog.exec();
}

} // namespace vc::service

#include "moc_UpdateNotice.cpp"
