#include "service/exchange/ui/GdbImport.h"

#include "core/files/WorkFolder.h"
#include "core/hooks/MessageDialog.h"
#include "core/hooks/SpreadsheetOutput.h"
#include "office/engine/OfficeService.h"
#include "core/log/Log.h"
#include "core/objects/Institution.h"
#include "core/rules/WaitWindow.h"
#include "core/settings/SettingsFiles.h"
#include "service/ui/NamedButtons.h"

#include <QButtonGroup>
#include <climits>
#include <QCheckBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>

#include <algorithm>
#include <QKeyEvent>
#include <QShortcut>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace vc::service {

std::function<QStringList(QWidget*, const QString&)>& TGdbImport::FileChooser()
{
    static std::function<QStringList(QWidget*, const QString&)> chooser = [](QWidget* parent, const QString& current) {
        return QFileDialog::getOpenFileNames(parent, QCoreApplication::translate("vc::service::TGdbImport", "Виберіть файл"),
                                             current.isEmpty() ? GetArchiveDir(true) : current,
                                             QCoreApplication::translate("vc::service::TGdbImport", "7-Zip архіви (*.7z)"));
    };
    return chooser;
}

std::function<void(const QString&)>& TGdbImport::ShowSpreadsheet()
{
    static std::function<void(const QString&)> show = [](const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    return show;
}

namespace {

QTableWidget* makeGrid(QWidget* parent, const char* name, const QStringList& titles)
{
    auto* g = new QTableWidget(parent);
    g->setObjectName(QLatin1String(name));
    g->setColumnCount(int(titles.size()));
    g->setHorizontalHeaderLabels(titles);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

QTableWidgetItem* cellOf(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

TGdbImport::TGdbImport(db::Database& database, QWidget* parent) : TFParentEd(parent), m_db(database)
{
    setObjectName(QStringLiteral("TGdbImport"));
    setWindowTitle(tr("Імпорт інформації"));
    m_engine = std::make_unique<TDbImport>(m_db);
    m_engine->chooseInstitution = [this](TInstitutionKey* key) {
        if (!AskYesNo(tr("Необхідно вибрати медичний заклад в яку імпортується перелік студентів. Продовжити?")))
            return false;
        TInstitutionKey k = m_engine->SelectedInstitution;
        if (!TInstitutionUtil::Select(k))
            return false;
        *key = k;
        return true;
    };
    auto* l = new QVBoxLayout(this);
    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    l->addWidget(pcMain, 1);

    // the parameters
    auto* tsParams = new QWidget(pcMain);
    tsParams->setObjectName(QStringLiteral("tsParams"));
    auto* lp = new QVBoxLayout(tsParams);
    auto* fileRow = new QHBoxLayout;
    auto* fileLabel = new QLabel(tr("Файл імпорту:"), tsParams);
    eInputFile = new QLineEdit(tsParams);
    eInputFile->setObjectName(QStringLiteral("eInputFile"));
    fileLabel->setBuddy(eInputFile);
    auto* browse = new QToolButton(tsParams);
    browse->setObjectName(QStringLiteral("sbInputFile"));
    browse->setText(QStringLiteral("..."));
    auto* passwordLabel = new QLabel(tr("Пароль архіву:"), tsParams);
    ePassword = new QLineEdit(tsParams);
    ePassword->setObjectName(QStringLiteral("ePassword"));
    ePassword->setEchoMode(QLineEdit::Password);
    passwordLabel->setBuddy(ePassword);
    auto* open = new QPushButton(tr("Відкрити"), tsParams);
    open->setObjectName(QStringLiteral("bOpen"));
    fileRow->addWidget(fileLabel);
    fileRow->addWidget(eInputFile, 2);
    fileRow->addWidget(browse);
    fileRow->addWidget(passwordLabel);
    fileRow->addWidget(ePassword, 1);
    fileRow->addWidget(open);
    lp->addLayout(fileRow);
    connect(browse, &QToolButton::clicked, this, [this] {
        const QStringList chosen = FileChooser()(this, eInputFile->text());
        if (chosen.size() == 1) {
            m_engine->IsMultiImport = false;
            eInputFile->setText(chosen.first());
            ePassword->setFocus();
        } else if (chosen.size() > 1) {
            ImportFiles(chosen);
        }
    });
    connect(open, &QPushButton::clicked, this, [this] { OpenArchive(); });
    connect(ePassword, &QLineEdit::returnPressed, this, [this] { OpenArchive(); });

    auto* optionsRow = new QHBoxLayout;
    auto* compare = new QGroupBox(tr(" Показувати в протоколі порівняння "), tsParams);
    auto* lc = new QVBoxLayout(compare);
    const auto box = [&](QCheckBox*& cb, const char* name, const QString& caption, bool checked, QBoxLayout* into, QWidget* owner) {
        cb = new QCheckBox(caption, owner);
        cb->setObjectName(QLatin1String(name));
        cb->setChecked(checked);
        into->addWidget(cb);
    };
    box(cbNotInDb, "cbNotInDb", tr("Записи відсутні в базі"), true, lc, compare);
    box(cbNotInInputFile, "cbNotInInputFile", tr("Записи відсутні в файлі імпорту"), true, lc, compare);
    box(cbDifferences, "cbDifferences", tr("Відмінності "), true, lc, compare);
    box(cbCaseSensitive, "cbCaseSensitive", tr("Порiвняння чутливе до регiстру"), false, lc, compare);
    optionsRow->addWidget(compare);
    const auto radios = [&](QButtonGroup*& group, const char* name, const QString& title, const QStringList& captions, int checked) {
        auto* g = new QGroupBox(title, tsParams);
        g->setObjectName(QLatin1String(name));
        auto* lg = new QVBoxLayout(g);
        group = new QButtonGroup(g);
        for (int i = 0; i < captions.size(); ++i) {
            auto* r = new QRadioButton(captions.at(i), g);
            r->setChecked(i == checked);
            group->addButton(r, i);
            lg->addWidget(r);
        }
        optionsRow->addWidget(g);
    };
    radios(rgImportMode, "rgImportMode", tr(" Режим імпорту "), {tr("Дописати"), tr("Поновити та дописати"), tr("Порівняти")}, 1);
    radios(rgViewMode, "rgViewMode", tr(" Показувати "), {tr("Довідники"), tr("Реєстри"), tr("Всі таблиці")}, 2);
    lp->addLayout(optionsRow);
    box(cbClearInstitution, "cbClearInstitution", tr("Перед імпортом вилучити з бази медичні заклади, що присутні в файлі імпорту"), false, lp,
        tsParams);
    box(cbEmptyTerritories, "cbEmptyTerritories",
        tr("Імпортувати недіючі записи довідників ") + QStringLiteral("\"%1\"").arg(tr("Группа")) + tr(" та ") +
            QStringLiteral("\"%1\"").arg(tr("Територія")),
        false, lp, tsParams);
    box(cbRecodeDictionaries, "cbRecodeDictionaries", tr("Перекодування значень в довідниках"), true, lp, tsParams);
    connect(rgImportMode, &QButtonGroup::idClicked, this, [this] { modeChanged(); });
    connect(rgViewMode, &QButtonGroup::idClicked, this, [this] { showTables(); });

    grdTable = makeGrid(tsParams, "grdTable", {QString(), tr("Назва"), tr("Вид таблиці")});
    grdTable->setColumnWidth(0, 28);
    grdTable->setColumnWidth(1, 520);
    lp->addWidget(grdTable, 1);
    connect(grdTable, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (m_filling || item->column() != 0)
            return;
        m_engine->Select(item->data(Qt::UserRole).toString(), item->checkState() == Qt::Checked);
    });
    cbSelectAll = NamedButton<QCheckBox>(tr("Вибрати всі"), QStringLiteral("cbSelectAll"), tsParams);
    lp->addWidget(cbSelectAll);
    connect(cbSelectAll, &QCheckBox::toggled, this, [this](bool on) {
        if (m_filling)
            return;
        m_engine->SelectAll(on);
        showTables();
    });
    pcMain->addTab(tsParams, tr("Параметри імпорту"));

    // the protocol
    auto* tsProtocol = new QWidget(pcMain);
    tsProtocol->setObjectName(QStringLiteral("tsProtocol"));
    auto* lr = new QVBoxLayout(tsProtocol);
    auto* split = new QSplitter(Qt::Vertical, tsProtocol);
    grdProtocol = makeGrid(split, "grdProtocol", {tr("Назва таблиці"), tr("Тип таблиці"), tr("Записів додано"), tr("Записів оновлено"), tr("Помилка")});
    grdProtocol->setColumnWidth(0, 400);
    grdIssues = makeGrid(split, "grdIssues", {tr("Таблиця"), tr("Запис"), tr("Причина")});
    grdIssues->setColumnWidth(1, 300);
    grdInstitutions = makeGrid(split, "grdInstitutions", {tr("Область"), tr("Група"), tr("Територія"), tr("Назва закладу")});
    split->addWidget(grdProtocol);
    split->addWidget(grdIssues);
    split->addWidget(grdInstitutions);
    lr->addWidget(split, 1);
    sbExportProtocol = new QPushButton(tr("Друк"), tsProtocol);
    sbExportProtocol->setObjectName(QStringLiteral("sbExportProtocol"));
    sbExportProtocol->setToolTip(QStringLiteral("F11"));
    auto* printRow = new QHBoxLayout;
    printRow->addWidget(sbExportProtocol);
    printRow->addStretch(1);
    lr->addLayout(printRow);
    connect(sbExportProtocol, &QPushButton::clicked, this, [this] { PrintProtocol(); });
    auto* f11 = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(f11, &QShortcut::activated, this, [this] {
        if (pcMain->currentIndex() == 1)
            PrintProtocol();
    });
    pcMain->addTab(tsProtocol, tr("Протокол імпорту"));

    auto* buttons = new QDialogButtonBox(this);
    bOk = buttons->addButton(tr("Виконати"), QDialogButtonBox::ActionRole);
    bOk->setObjectName(QStringLiteral("bOk"));
    bOk->setEnabled(false);
    QPushButton* cancel = buttons->addButton(tr("Скасувати"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("bCancel"));
    connect(bOk, &QPushButton::clicked, this, [this] { Run(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    l->addWidget(buttons);
    modeChanged();
    resize(992, 613);
}

TGdbImport::~TGdbImport() = default;

void TGdbImport::modeChanged()
{
    const bool comparing = rgImportMode->checkedId() == 2;
    for (QCheckBox* cb : {cbNotInDb, cbNotInInputFile, cbDifferences, cbCaseSensitive})
        cb->setEnabled(comparing);
    cbClearInstitution->setEnabled(!comparing);
}

bool TGdbImport::OpenArchive()
{
    m_engine->ClearProtocol();
    showProtocol();
    bool ok = false;
    {
        WaitWindowScope wait(0);
        ok = m_engine->Assign(eInputFile->text().trimmed(), ePassword->text());
    }
    bOk->setEnabled(ok);
    if (!ok) {
        grdTable->setRowCount(0);
        ShowError(m_engine->GetError());
        return false;
    }
    m_engine->SelectAll(true);
    showTables();
    return true;
}

void TGdbImport::showTables()
{
    m_filling = true;
    const auto mode = static_cast<TDbTableViewMode>(rgViewMode->checkedId());
    QList<TDbImportTable*> rows = m_engine->IsAssigned() ? m_engine->View(mode) : QList<TDbImportTable*>();
    std::sort(rows.begin(), rows.end(), [](const TDbImportTable* a, const TDbImportTable* b) {
        return QString::localeAwareCompare(a->description, b->description) < 0;
    });
    grdTable->setRowCount(int(rows.size()));
    int selected = 0;
    for (int r = 0; r < rows.size(); ++r) {
        const TDbImportTable* t = rows.at(r);
        auto* check = new QTableWidgetItem;
        check->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        check->setCheckState(t->isSelect ? Qt::Checked : Qt::Unchecked);
        check->setData(Qt::UserRole, t->name);
        grdTable->setItem(r, 0, check);
        grdTable->setItem(r, 1, cellOf(t->description));
        grdTable->item(r, 1)->setToolTip(t->name);
        grdTable->setItem(r, 2, cellOf(t->isDirectory ? tr("Довідник") : tr("Реєстр")));
        selected += t->isSelect;
    }
    cbSelectAll->setCheckState(selected == 0 ? Qt::Unchecked : selected == rows.size() ? Qt::Checked : Qt::PartiallyChecked);
    m_filling = false;
}

void TGdbImport::showProtocol()
{
    const auto& p = m_engine->Protocol();
    grdProtocol->setRowCount(int(p.size()));
    for (int r = 0; r < p.size(); ++r) {
        grdProtocol->setItem(r, 0, cellOf(p.at(r).description));
        grdProtocol->setItem(r, 1, cellOf(p.at(r).tableType));
        grdProtocol->setItem(r, 2, cellOf(QString::number(p.at(r).appendCount)));
        grdProtocol->setItem(r, 3, cellOf(QString::number(p.at(r).updateCount)));
        grdProtocol->setItem(r, 4, cellOf(p.at(r).errorMsg));
        for (int c = 0; c < 5; ++c) {
            if (p.at(r).isError)
                grdProtocol->item(r, c)->setForeground(Qt::red);
            if (p.at(r).style > 0) { // an archive's heading in a several-file import
                QFont f = grdProtocol->item(r, c)->font();
                f.setBold(true);
                grdProtocol->item(r, c)->setFont(f);
            }
        }
    }
    // the type and the two counts at least as wide as their titles ("Записів оновлено" whole)
    for (int c = 1; c <= 3; ++c)
        grdProtocol->setColumnWidth(c, std::max(grdProtocol->columnWidth(c), grdProtocol->horizontalHeader()->sectionSizeHint(c)));
    const auto& issues = m_engine->Issues();
    grdIssues->setRowCount(int(issues.size()));
    for (int r = 0; r < issues.size(); ++r) {
        grdIssues->setItem(r, 0, cellOf(issues.at(r).table));
        grdIssues->setItem(r, 1, cellOf(issues.at(r).key));
        grdIssues->setItem(r, 2, cellOf(issues.at(r).text));
    }
    const auto& inst = m_engine->Institutions();
    grdInstitutions->setRowCount(int(inst.size()));
    for (int r = 0; r < inst.size(); ++r) {
        grdInstitutions->setItem(r, 0, cellOf(inst.at(r).region));
        grdInstitutions->setItem(r, 1, cellOf(inst.at(r).group));
        grdInstitutions->setItem(r, 2, cellOf(inst.at(r).territory));
        grdInstitutions->setItem(r, 3, cellOf(inst.at(r).name));
    }
}

bool TGdbImport::Run()
{
    m_comparisonFile.clear();
    if (!m_engine->IsAssigned() && !OpenArchive())
        return false;
    if (m_engine->SelectedCount() == 0) {
        ShowInfo(tr("Оберіть таблиці для імпорту"));
        return false;
    }
    const int mode = rgImportMode->checkedId();
    if (mode == 2) {
        // the protocol is a spreadsheet: without the office's spreadsheet nothing can show it
        if (!output::OfficeService::isInstalled(output::OfficeComponent::Calc)) {
            ShowError(tr("Формування протоколу не можливе!\r\nВ системі не знайдено MS Excel або OpenOffice.org Calc"));
            return false;
        }
        QList<TComparisonRow> rows;
        bool ok = false;
        {
            WaitWindowScope wait(0);
            ok = m_engine->Compare(&rows, cbCaseSensitive->isChecked(), cbNotInDb->isChecked(), cbDifferences->isChecked(),
                                   cbNotInInputFile->isChecked());
        }
        if (!ok) {
            ShowError(m_engine->GetError());
            return false;
        }
        if (rows.isEmpty()) {
            ShowInfo(tr("Порівняння завершено\r\nРозбіжності відсутні"));
            return true;
        }
        const QString dir = workFilePath(QStringLiteral("tmp"));
        QDir().mkpath(dir);
        const QString path =
            QDir(dir).filePath(QStringLiteral("порівняння-%1.fods").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
        QString error;
        if (!WriteComparisonSpreadsheet(rows, path, &error)) {
            ShowError(tr("Не вдалося записати протокол порівняння: %1").arg(error));
            return false;
        }
        m_comparisonFile = path;
        ShowSpreadsheet()(path);
        return true;
    }
    if (!AskYesNo(tr("Імпортувати вибрані таблиці в базу даних?")))
        return false;
    m_engine->ImportMode = mode == 0 ? TDbImportMode::imAppend : TDbImportMode::imUpdate;
    m_engine->IsMultiImport = false;
    const bool ok = execute(eInputFile->text().trimmed());
    showProtocol();
    pcMain->setCurrentIndex(1);
    if (!ok) {
        ShowError(m_engine->GetError());
        return false;
    }
    tellSuccess(m_engine->CountMismatches());
    return true;
}

// Success, or success with the tables whose row files held another number of rows than the
// archive lists: the archive may have been written only in part, which the user must know.
void TGdbImport::tellSuccess(const QStringList& mismatches)
{
    if (mismatches.isEmpty()) {
        ShowInfo(tr("Імпорт виконано успішно"));
        return;
    }
    ShowWarning(tr("Імпорт виконано, але в архіві файли деяких таблиць містять іншу кількість рядків, ніж указано "
                   "в його переліку: архів, можливо, записано не повністю. Перевірте імпортовані дані або "
                   "візьміть архів ще раз.") +
                QStringLiteral("\n\n") + mismatches.join(QLatin1Char('\n')));
}

bool TGdbImport::execute(const QString& file)
{
    WriteLog(QStringLiteral("Імпорт файлу ") + file);
    m_engine->IsClearInstituttion = cbClearInstitution->isChecked();
    m_engine->EmptyTerritories = cbEmptyTerritories->isChecked();
    m_engine->RecodeDictionaries = cbRecodeDictionaries->isChecked();
    bool ok = false;
    {
        WaitWindowScope wait(0);
        // two gauges: the rows of the table being imported, and the tables
        IWaitWindow* w = WaitWindow();
        QString current;
        if (w) {
            w->setProgressCount(2);
            w->setProgressParams(2, 0, std::max(1, m_engine->SelectedCount()));
        }
        m_engine->progress = [this, w, &current](const QString& table, qint64 rows) {
            if (!w)
                return;
            if (table != current) {
                if (!current.isEmpty())
                    w->incProgress(2, 1);
                current = table;
                for (const TDbImportTable& t : std::as_const(m_engine->Tables()))
                    if (t.name == table) {
                        w->setCaption(tr("Імпорт:") + u' ' + (t.fullDescription.isEmpty() ? t.name : t.fullDescription));
                        w->setProgressParams(1, 0, int(std::max<qint64>(1, t.recordCount)));
                    }
            }
            if (rows % 64 == 0)
                w->setProgress(1, int(std::min<qint64>(rows, INT_MAX)));
        };
        ok = m_engine->Execute();
        m_engine->progress = nullptr;
        if (w) {
            w->setProgressCount(0);
            w->setCaption(QString());
        }
    }
    if (m_engine->InternPostsRemoved())
        ShowInfo(tr("Вилучено інформацію про посади на які планувалось розподілення інтернів після закінчення інтернатури, \r\nлише про ті "
                    "посади по яким відсутній заклад в файлі експорту."));
    return ok;
}

bool TGdbImport::ImportFiles(const QStringList& files)
{
    m_engine->ClearProtocol();
    m_engine->IsMultiImport = true;
    rgViewMode->button(2)->setChecked(true);
    rgImportMode->button(1)->setChecked(true);
    modeChanged();
    m_engine->ImportMode = TDbImportMode::imUpdate;
    bool all = true;
    QStringList failed, mismatches;
    for (const QString& file : files) {
        eInputFile->setText(file);
        bool ok = false;
        {
            WaitWindowScope wait(0);
            ok = m_engine->Assign(file, ePassword->text());
        }
        if (!ok) { // told, and the next archive goes on
            ShowError(QFileInfo(file).fileName() + QStringLiteral(":\n") + m_engine->GetError());
            all = false;
            continue;
        }
        m_engine->SelectAll(true);
        if (!execute(file)) {
            all = false;
            failed << QFileInfo(file).fileName() + QStringLiteral(":\n") + m_engine->GetError();
        } else {
            for (const QString& m : m_engine->CountMismatches())
                mismatches << QFileInfo(file).fileName() + QStringLiteral(", ") + m;
        }
    }
    m_engine->IsMultiImport = false;
    showTables();
    bOk->setEnabled(m_engine->IsAssigned());
    showProtocol();
    pcMain->setCurrentIndex(1);
    if (all)
        tellSuccess(mismatches);
    else
        ShowError(tr("Імпорт виконано з помилками.\r\nТаблиці, в яких виникли помилки, відмічені в протоколі червоним кольором") +
                  (failed.isEmpty() ? QString() : QStringLiteral("\n\n") + failed.join(QStringLiteral("\n\n"))));
    return all;
}

bool TGdbImport::PrintProtocol()
{
    if (m_engine->Protocol().isEmpty()) {
        ShowInfo(tr("Відсутні дані для друку"));
        return false;
    }
    // the institutions when their grid has the focus and rows, else the protocol
    QTableWidget* grid = grdInstitutions->hasFocus() && grdInstitutions->rowCount() > 0 ? grdInstitutions : grdProtocol;
    THeadedTable table;
    table.sheetName = pcMain->tabText(1);
    for (int c = 0; c < grid->columnCount(); ++c)
        table.header << TSheetHeading(grid->horizontalHeaderItem(c) ? grid->horizontalHeaderItem(c)->text() : QString());
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < grid->columnCount(); ++c)
            row << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
        table.rows << row;
    }
    return SpreadsheetOutput()->PrintTable(table);
}

} // namespace vc::service

#include "moc_GdbImport.cpp"
