#include "personnel/interns/ui/FormInternPostLink.h"

#include "core/data/VellData.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/DictionaryCodes.h"
#include "core/rules/WaitWindow.h"
#include "core/settings/SettingsFiles.h"
#include "core/ui/SystemDialogs.h"
#include "personnel/objects/PersonnelRights.h"
#include "office/export/SuiteChoice.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <optional>

namespace vc::personnel {

namespace {

// Shown as wide as its contents ask once they are laid out (the Russian captions are longer).
class TArchiveDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void showEvent(QShowEvent* e) override
    {
        QFileDialog::showEvent(e);
        resize(size().expandedTo(sizeHint()));
    }
};

// A file dialog of our own (not the desktop's), so that it looks the same everywhere.
QString ChooseArchive(QWidget* parent, bool save)
{
    TArchiveDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("InternPostArchiveDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDirectory(GetArchiveDir(false));
    dialog.setNameFilter(QCoreApplication::translate("vc::personnel::TFormInternPostLink", "7-Zip архіви (*.7z *.001)"));
    if (save) {
        dialog.setWindowTitle(QCoreApplication::translate("vc::personnel::TFormInternPostLink", "Вкажіть файл для резервування"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("7z"));
        dialog.selectFile(QStringLiteral("rez") + GetInstallationCodePrefix() + QStringLiteral(".7z"));
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

// The archive the user chooses (to write when `save`) and `run` on it with the interns' archive
// password, behind the wait window; nothing when no archive is chosen or the run fails (the user
// is told its error).
template <class Result>
std::optional<Result> RunOnArchive(QWidget* parent, bool save, Result (*run)(db::Database&, const QString&, const QString&),
                                   QString* archive = nullptr)
{
    const QString path = ChooseArchive(parent, save);
    if (path.isEmpty())
        return std::nullopt;
    Result result;
    {
        WaitWindowScope wait(0);
        result = run(requireVellData().pFIBDatabase(), path, InternPostLinkPassword());
    }
    if (!result.Ok) {
        ShowError(result.Error);
        return std::nullopt;
    }
    if (archive)
        *archive = path;
    return result;
}

} // namespace

TFormInternPostLink::TFormInternPostLink(const QList<TInternPostRejection>& rejected, QWidget* parent)
    : TFParentEd(parent), m_rejected(rejected)
{
    setObjectName(QStringLiteral("FormInternPostLink"));
    setWindowTitle(tr("Експорт призначень інтернів"));
    auto* top = new QVBoxLayout(this);
    auto* toolbar = new QHBoxLayout;
    auto* print = new QPushButton(tr("Друк"));
    print->setObjectName(QStringLiteral("PrintButton"));
    connect(print, &QPushButton::clicked, this, &TFormInternPostLink::Print);
    toolbar->addWidget(print);
    toolbar->addStretch();
    top->addLayout(toolbar);
    m_grid = new QTableWidget(int(rejected.size()), 4);
    m_grid->setObjectName(QStringLiteral("ReportGrid"));
    m_grid->setHorizontalHeaderLabels({tr("Працівник"), tr("Дата народження"), tr("Посада"), tr("Помилка")});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setAlternatingRowColors(true);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < rejected.size(); ++r) {
        const TInternPostRejection& x = rejected[r];
        m_grid->setItem(r, 0, new QTableWidgetItem(x.Name));
        m_grid->setItem(r, 1, new QTableWidgetItem(x.Birthday.toString(QStringLiteral("dd.MM.yyyy"))));
        m_grid->setItem(r, 2, new QTableWidgetItem(x.Post));
        m_grid->setItem(r, 3, new QTableWidgetItem(x.Note));
    }
    m_grid->resizeColumnsToContents();
    top->addWidget(m_grid, 1);
    resize(800, 520);
}

void TFormInternPostLink::Print()
{
    TMemoryGrid grid;
    grid.addField(QStringLiteral("NAME"), TFieldType::ftString, tr("Працівник"));
    grid.addField(QStringLiteral("BIRTHDAY"), TFieldType::ftDate, tr("Дата народження"));
    grid.addField(QStringLiteral("POST"), TFieldType::ftString, tr("Посада"));
    grid.addField(QStringLiteral("NOTE"), TFieldType::ftString, tr("Помилка"));
    for (const TInternPostRejection& x : m_rejected)
        grid.rows << QVariantList{x.Name, x.Birthday.isValid() ? QVariant(x.Birthday) : QVariant(), x.Post, x.Note};
    ExportGridToSpreadsheet(grid, nullptr, 0, tr("Звіт"));
}

void TFormInternPostLink::ExportInternPostLink(QWidget* parent)
{
    QString path;
    if (!RunOnArchive(parent, true, &ExportInternPostLinks, &path))
        return;
    if (AskYesNo(tr("Резервування завершено успішно! Відкрити папку, що містить збережений файл?")))
        OpenFolder(QFileInfo(path).absolutePath());
}

void TFormInternPostLink::ImportInternPostLink(QWidget* parent)
{
    if (!MayChangeWorkers())
        return;
    const std::optional<TInternPostImport> result = RunOnArchive(parent, false, &ImportInternPostLinks);
    if (!result)
        return;
    if (result->Rejected.isEmpty()) {
        ShowInfo(tr("Імпорт виконано успішно"));
        return;
    }
    TFormInternPostLink report(result->Rejected, parent);
    report.exec();
}

} // namespace vc::personnel

#include "moc_FormInternPostLink.cpp"
