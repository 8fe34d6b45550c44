#include "service/exchange/ui/DbExportConfirmation.h"

#include "core/files/WorkFolder.h"
#include "core/hooks/MessageDialog.h"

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
                                                                        "Файли обміну (*.xml)"));
    };
    return chooser;
}

TFDbExportConfirmation::TFDbExportConfirmation(QWidget* parent) : TFParentEd(parent)
{
    setObjectName(QStringLiteral("TFDbExportConfirmation"));
    setWindowTitle(tr("Експорт інформації"));
    auto* l = new QVBoxLayout(this);
    cbPersonnelPhoto = new QCheckBox(tr("Експортувати фотографії працівників"), this);
    cbPersonnelPhoto->setObjectName(QStringLiteral("cbPersonnelPhoto"));
    cbOrderRegistry = new QCheckBox(tr("Експортувати реєстр наказів"), this);
    cbOrderRegistry->setObjectName(QStringLiteral("cbOrderRegistry"));
    cbOrderRegistry->setChecked(true);
    l->addWidget(cbPersonnelPhoto);
    l->addWidget(cbOrderRegistry);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Файл"), this));
    eFilePath = new QLineEdit(this);
    eFilePath->setObjectName(QStringLiteral("eFilePath"));
    eFilePath->setMinimumWidth(360);
    eFilePath->setText(QDir(workFilePath(QStringLiteral("Archiv"))).filePath(QStringLiteral("export.xml")));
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
    const QString path = eFilePath->text().trimmed();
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
    TFParentEd::accept();
}

} // namespace vc::service

#include "moc_DbExportConfirmation.cpp"
