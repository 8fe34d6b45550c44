#include "service/exchange/ui/DbExportConfirmation.h"

#include "core/files/WorkFolder.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/DictionaryCodes.h"
#include "service/exchange/DbExport.h"
#include "service/exchange/ui/ArchivePasswordRow.h"
#include "service/ui/NamedButtons.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vc::service {

std::function<QString(QWidget*, const QString&)>& TFDbExportConfirmation::FileChooser()
{
    static std::function<QString(QWidget*, const QString&)> chooser = [](QWidget* parent, const QString& current) {
        return QFileDialog::getSaveFileName(parent, QCoreApplication::translate("vc::service::TFDbExportConfirmation",
                                                                                "Файл експорту"),
                                            current,
                                            QCoreApplication::translate("vc::service::TFDbExportConfirmation",
                                                                        "Архіви обміну (*.7z)"));
    };
    return chooser;
}

TFDbExportConfirmation::TFDbExportConfirmation(QWidget* parent) : TFParentEd(parent)
{
    setObjectName(QStringLiteral("TFDbExportConfirmation"));
    setWindowTitle(tr("Експорт інформації"));
    auto* l = new QVBoxLayout(this);
    cbPersonnelPhoto = NamedButton<QCheckBox>(tr("Експортувати фотографії працівників"),
                                              QStringLiteral("cbPersonnelPhoto"), this);
    cbOrderRegistry = NamedButton<QCheckBox>(tr("Експортувати реєстр наказів"),
                                             QStringLiteral("cbOrderRegistry"), this, true);
    cbPersonnelInfo = NamedButton<QCheckBox>(tr("Експортувати персональні дані працівників"),
                                             QStringLiteral("cbPersonnelInfo"), this, true);
    l->addWidget(cbPersonnelInfo);
    l->addWidget(cbPersonnelPhoto);
    l->addWidget(cbOrderRegistry);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Файл"), this));
    eFilePath = new QLineEdit(this);
    eFilePath->setObjectName(QStringLiteral("eFilePath"));
    eFilePath->setMinimumWidth(360);
    eFilePath->setText(QDir(workFilePath(QStringLiteral("Archiv"))).filePath(QStringLiteral("exp") + GetInstallationCodePrefix() +
                                                                                QStringLiteral(".7z")));
    row->addWidget(eFilePath, 1);
    auto* browse = new QToolButton(this);
    browse->setObjectName(QStringLiteral("sbFilePath"));
    browse->setText(QStringLiteral("..."));
    connect(browse, &QToolButton::clicked, this, [this] {
        const QString chosen = FileChooser()(this, eFilePath->text());
        if (!chosen.isEmpty())
            eFilePath->setText(chosen);
    });
    row->addWidget(browse);
    l->addLayout(row);
    ePassword = AddArchivePasswordRow(this, l, tr("Пароль архіву"));
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("Експорт"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("bOk"));
    QPushButton* cancel = buttons->addButton(tr("Скасувати"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("bCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TFDbExportConfirmation::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TFDbExportConfirmation::reject);
    l->addWidget(buttons);
}

void TFDbExportConfirmation::accept()
{
    QString path = eFilePath->text().trimmed();
    if (!path.isEmpty() && !path.endsWith(QLatin1String(".7z"), Qt::CaseInsensitive)) {
        path += QStringLiteral(".7z");
        eFilePath->setText(path);
    }
    const QFileInfo info(path);
    if (path.isEmpty() || info.fileName().isEmpty()) {
        ShowWarning(tr("Вкажіть файл експорту."));
        eFilePath->setFocus();
        return;
    }
    if (!QDir().mkpath(info.absolutePath())) {
        ShowWarning(tr("Неможливо створити папку %1").arg(info.absolutePath()));
        return;
    }
    // the archive carries passports, addresses and tax codes: never without the user knowing
    if (cbPersonnelInfo->isChecked() && ePassword->text().isEmpty() &&
        !AskYesNo(tr("Персональні дані працівників (паспорти, адреси, ідентифікаційні коди) буде збережено в архіві без "
                     "пароля, і їх зможе прочитати кожен, хто отримає файл. Продовжити без пароля?"),
                  TMsgDlgBtn::mbNo)) {
        ePassword->setFocus();
        return;
    }
    TFParentEd::accept();
}

void TFDbExportConfirmation::Apply(TDbExport& exporter) const
{
    exporter.isExportPersonnelInfo = cbPersonnelInfo->isChecked();
    exporter.isExportPersonnelPhoto = cbPersonnelPhoto->isChecked();
    if (cbOrderRegistry->isVisibleTo(this))
        exporter.isExportOrderRegistry = cbOrderRegistry->isChecked();
    exporter.filePath = eFilePath->text().trimmed();
    exporter.password = ePassword->text();
}

} // namespace vc::service

#include "moc_DbExportConfirmation.cpp"
