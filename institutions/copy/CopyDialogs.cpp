#include "institutions/copy/CopyDialogs.h"

#include "core/ui/GridRoutines.h"

#include "core/connection/MainConnection.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/InstitutionPicker.h"
#include "core/hooks/MessageDialog.h"
#include "core/objects/Institution.h"
#include "core/state/RegisterNavigation.h"
#include "core/state/RegisterState.h"
#include "institutions/podrazd/SubdivisionUtil.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vc {

namespace {

QTableWidget* makeGrid(const QStringList& titles, QWidget* parent) {
    auto* grid = new QTableWidget(0, int(titles.size()), parent);
    grid->setHorizontalHeaderLabels(titles);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSortingEnabled(true);
    grid->horizontalHeader()->setSectionsMovable(false);
    grid->verticalHeader()->hide();
    KeepColumnTitlesWhole(grid);
    return grid;
}

} // namespace

TCopyDialog::TCopyDialog(db::Database& database, bool toInstitution, QWidget* parent)
    : QDialog(parent), m_db(database), m_toInstitution(toInstitution) {
    setObjectName(toInstitution ? QStringLiteral("FormPodrazd2Ustan") : QStringLiteral("FormUstan2Podrazd"));
    setWindowTitle(toInstitution
                       ? QCoreApplication::translate("InstitutionCopy", "Копіювання: Підрозділ -> ЛПЗ")
                       : QCoreApplication::translate("InstitutionCopy", "Копіювання: ЛПЗ -> Підрозділ"));
    setMinimumSize(1000, 711);
    auto* layout = new QVBoxLayout(this);

    // The subdivision dialog's institution edits only show the names, and its select buttons
    // carry no hints and its actions no shortcuts.
    auto institutionGroup = [&](const QString& title, const QString& suffix, QList<QLineEdit*>& edits,
                                QToolButton*& pick, void (TCopyDialog::*select)()) {
        auto* box = new QGroupBox(title, this);
        auto* form = new QFormLayout(box);
        const char* names[] = {"eRegion", "eGroup", "eTerritory", "eInstitution"};
        int i = 0;
        for (const QString& label : {QCoreApplication::translate("InstitutionCopy", "Область"),
                                     QCoreApplication::translate("InstitutionCopy", "Група"),
                                     QCoreApplication::translate("InstitutionCopy", "Територiя"),
                                     QCoreApplication::translate("InstitutionCopy", "Номер закладу")}) {
            auto* e = new QLineEdit(box);
            e->setObjectName(QLatin1String(names[i++]) + suffix);
            e->setReadOnly(true);
            e->setEnabled(!toInstitution);
            edits << e;
            form->addRow(label, e);
        }
        pick = new QToolButton(box);
        pick->setObjectName(suffix == QLatin1String("Old") ? QStringLiteral("SBOSelect") : QStringLiteral("SBNSelect"));
        pick->setText(QStringLiteral("..."));
        if (!toInstitution)
            pick->setToolTip(QCoreApplication::translate("InstitutionCopy", "Вибрати (Ctrl+F1)"));
        connect(pick, &QToolButton::clicked, this, select);
        form->addRow(QString(), pick);
        return box;
    };
    auto* institutions = new QHBoxLayout;
    institutions->addWidget(
        institutionGroup(QCoreApplication::translate("InstitutionCopy", " Старий медичний заклад "),
                         QStringLiteral("Old"), m_oldEdits, m_selectOld, &TCopyDialog::selectOld));
    institutions->addWidget(
        institutionGroup(QCoreApplication::translate("InstitutionCopy", " Новий медичний заклад "),
                         QStringLiteral("New"), m_newEdits, m_selectNew, &TCopyDialog::selectNew));
    layout->addLayout(institutions);

    auto* subdivision = new QGroupBox(QCoreApplication::translate("InstitutionCopy", " Підрозділ "), this);
    auto* row = new QHBoxLayout(subdivision);
    row->addWidget(
        new QLabel(QCoreApplication::translate("InstitutionCopy", "Назва підрозділу"), subdivision));
    m_subdivisionEdit = new QLineEdit(subdivision);
    m_subdivisionEdit->setObjectName(QStringLiteral("eSubdivision"));
    m_subdivisionEdit->setReadOnly(true);
    m_selectSubdivision = new QToolButton(subdivision);
    m_selectSubdivision->setObjectName(QStringLiteral("SBPodrazdSelect"));
    m_selectSubdivision->setText(QStringLiteral("..."));
    if (!toInstitution)
        m_selectSubdivision->setToolTip(QCoreApplication::translate("InstitutionCopy", "Вибрати (Ctrl+F1)"));
    connect(m_selectSubdivision, &QToolButton::clicked, this, &TCopyDialog::selectSubdivision);
    row->addWidget(m_subdivisionEdit);
    row->addWidget(m_selectSubdivision);
    layout->addWidget(subdivision);

    m_newCards = new QCheckBox(
        QCoreApplication::translate("InstitutionCopy", "Створювати нову картку працівника"), this);
    m_newCards->setObjectName(QStringLiteral("CheckBox1"));
    m_newCards->setChecked(true);
    m_newCards->setVisible(!toInstitution);
    layout->addWidget(m_newCards);
    m_delShtat =
        new QCheckBox(QCoreApplication::translate(
                          "InstitutionCopy", "Вилучати підрозділ і записи штатного розпису  зі старого ЛПЗ"),
                      this);
    m_delShtat->setObjectName(QStringLiteral("CBDelShtat"));
    m_delPD = new QCheckBox(
        QCoreApplication::translate("InstitutionCopy", "Вилучати особові картки працівників зі старого ЛПЗ"),
        this);
    m_delPD->setObjectName(QStringLiteral("CBDelPD"));
    for (QCheckBox* box : {m_delShtat, m_delPD}) {
        box->setChecked(false);
        box->setVisible(toInstitution);
        layout->addWidget(box);
    }

    auto* protocolBox =
        new QGroupBox(QCoreApplication::translate("InstitutionCopy", " Протокол копіювання "), this);
    auto* protocolLayout = new QVBoxLayout(protocolBox);
    auto* split = new QSplitter(protocolBox);
    split->setObjectName(QStringLiteral("spltrGrids"));
    split->setChildrenCollapsible(false);
    m_protocol = makeGrid({QCoreApplication::translate("InstitutionCopy", "Назва таблиці"),
                           QCoreApplication::translate("InstitutionCopy", "Кількість записів"),
                           QCoreApplication::translate("InstitutionCopy", "Скопійовано")},
                          split);
    m_protocol->setObjectName(QStringLiteral("grdProtocol"));
    m_protocol->setMinimumWidth(200);
    auto* personnelPanel = new QWidget(split);
    personnelPanel->setObjectName(QStringLiteral("pPersonnel"));
    personnelPanel->setMinimumWidth(200);
    auto* personnelLayout = new QVBoxLayout(personnelPanel);
    personnelLayout->setContentsMargins(0, 0, 0, 0);
    m_merged = makeGrid({QCoreApplication::translate("InstitutionCopy", "Прізвище"),
                         QCoreApplication::translate("InstitutionCopy", "Ім'я"),
                         QCoreApplication::translate("InstitutionCopy", "По-батькові"),
                         QCoreApplication::translate("InstitutionCopy", "Дата народж.")},
                        personnelPanel);
    m_merged->setObjectName(QStringLiteral("grdPersonnel"));
    personnelLayout->addWidget(m_merged);
    connect(m_merged, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { openMergedCard(row); });
    protocolLayout->addWidget(split);
    layout->addWidget(protocolBox, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_start = new QPushButton(QCoreApplication::translate("InstitutionCopy", "Копіювати"), this);
    m_start->setObjectName(QStringLiteral("BStart"));
    m_start->setToolTip(QStringLiteral("F2"));
    auto* cancel = new QPushButton(QCoreApplication::translate("InstitutionCopy", "Скасувати"), this);
    cancel->setObjectName(QStringLiteral("bCancel"));
    cancel->setToolTip(QStringLiteral("Esc"));
    connect(m_start, &QPushButton::clicked, this, [this] { Start(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(m_start);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // Ctrl+F1 clicks the select button of the edit that has the focus; F2 starts the copy.
    auto* select = new QAction(this);
    select->setObjectName(QStringLiteral("actSelect"));
    connect(select, &QAction::triggered, this, &TCopyDialog::selectByFocus);
    auto* execute = new QAction(this);
    execute->setObjectName(QStringLiteral("actExecute"));
    connect(execute, &QAction::triggered, m_start, &QPushButton::click);
    if (!toInstitution) {
        select->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1));
        execute->setShortcut(QKeySequence(Qt::Key_F2));
    }
    addAction(select);
    addAction(execute);
    auto* print = new QAction(QCoreApplication::translate("InstitutionCopy", "Друк"), this);
    print->setObjectName(QStringLiteral("actPrint"));
    connect(print, &QAction::triggered, this, &TCopyDialog::Print);
    for (QTableWidget* grid : {m_protocol, m_merged}) {
        grid->setContextMenuPolicy(Qt::ActionsContextMenu);
        grid->addAction(print);
    }
}

void TCopyDialog::selectByFocus() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return;
    if (m_oldEdits.contains(focus))
        m_selectOld->click();
    else if (m_newEdits.contains(focus))
        m_selectNew->click();
    else if (focus == m_subdivisionEdit)
        m_selectSubdivision->click();
}

void TCopyDialog::Print() {
    // The merged-worker grid when it has the focus and rows, else the protocol.
    QTableWidget* grid = nullptr;
    if (m_merged->hasFocus() && m_merged->rowCount() > 0)
        grid = m_merged;
    else if (m_protocol->rowCount() > 0)
        grid = m_protocol;
    if (!grid) {
        ShowInfo(QCoreApplication::translate("InstitutionCopy", "Відсутні дані для друку"));
        return;
    }
    THeadedTable table;
    for (int c = 0; c < grid->columnCount(); ++c)
        if (!grid->isColumnHidden(c))
            table.header << TSheetHeading(grid->horizontalHeaderItem(c)->text());
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->columnCount(); ++c)
            if (!grid->isColumnHidden(c))
                cells << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
        table.rows << cells;
    }
    SpreadsheetOutput()->PrintTable(table);
}

void TCopyDialog::openMergedCard(int row) {
    // The merged rows are kept in their grid's order by an index stored with the first cell.
    const QTableWidgetItem* item = m_merged->item(row, 0);
    if (!item)
        return;
    const int index = item->data(Qt::UserRole).toInt();
    if (index < 0 || index >= m_mergedWorkers.size())
        return;
    const TMergedWorker& m = m_mergedWorkers.at(index);
    OpenWorkerCard(m.Institution.Region, m.Institution.Group, m.Institution.Territory, m.Institution.Institution,
                   m.WorkerId);
}

void TCopyDialog::fillInstitution(const TInstitutionKey& key, const QList<QLineEdit*>& edits) {
    auto inst = TInstitution::GetInstitution(key);
    const QStringList texts = inst ? QStringList{inst->RegionName(), inst->GroupName(), inst->TerritoryName(), inst->FullName()}
                                   : QStringList{QString(), QString(), QString(), QString()};
    for (int i = 0; i < edits.size(); ++i)
        edits[i]->setText(texts.value(i));
}

void TCopyDialog::SetOldInstitution(const TInstitutionKey& key) {
    m_old = key;
    fillInstitution(key, m_oldEdits);
    if (m_toInstitution)
        SetSubdivision(-1); // the chosen subdivision belonged to the old institution
}

void TCopyDialog::SetNewInstitution(const TInstitutionKey& key) {
    m_new = key;
    fillInstitution(key, m_newEdits);
    if (!m_toInstitution)
        SetSubdivision(-1); // the chosen subdivision belonged to the new institution
}

void TCopyDialog::SetSubdivision(int id) {
    m_subdivision = id;
    m_subdivisionCode.clear();
    m_subdivisionEdit->clear();
    if (id < 0)
        return;
    const TInstitutionKey owner = m_toInstitution ? m_old : m_new;
    db::Transaction tr(m_db, db::TransactionParams::readOnly());
    db::Query q(m_db, tr);
    q.prepare(QStringLiteral("select nazva, prioritet from dic_podrazd where dic_oblast_id = :dic_oblast_id and gruppa = "
                             ":gruppa and territoriy = :territoriy and nom_ustan = :nom_ustan and dic_podrazd_id = :id"));
    TInstitutionUtil::SetKeyParams(q, owner);
    q.setParam(QStringLiteral("id"), id);
    q.execute();
    if (q.next()) {
        m_subdivisionEdit->setText(q.asString(QStringLiteral("NAZVA")));
        m_subdivisionCode = q.asString(QStringLiteral("PRIORITET"));
    }
    q.close();
    tr.commit();
}

void TCopyDialog::selectOld() {
    if (RunInstitutionPicker(m_old.Institution >= 0 ? &m_old : nullptr))
        SetOldInstitution(RegisterState::instance().CurrentInstitution);
}

void TCopyDialog::selectNew() {
    if (RunInstitutionPicker(m_new.Institution >= 0 ? &m_new : nullptr))
        SetNewInstitution(RegisterState::instance().CurrentInstitution);
}

void TCopyDialog::selectSubdivision() {
    const TInstitutionKey owner = m_toInstitution ? m_old : m_new;
    if (TInstitutionUtil::EmptyInstitution(owner)) {
        ShowError(m_toInstitution ? GetCopyCheckMessage(1)
                                  : QCoreApplication::translate("InstitutionCopy",
                                                                "Потрібно вказати новий медичний заклад"));
        return;
    }
    TSubdivisionKey key{owner, m_subdivision};
    if (!TSubdivisionUtil::Select(key, this))
        return;
    if (m_toInstitution)
        m_old = key.Institution;
    else
        m_new = key.Institution;
    fillInstitution(key.Institution, m_toInstitution ? m_oldEdits : m_newEdits);
    SetSubdivision(key.Subdivision);
}

TCopyResult TCopyDialog::Start() {
    const int check = CheckCopyParams(m_old, m_new, m_subdivision, m_subdivisionCode);
    if (check != 0) {
        ShowError(GetCopyCheckMessage(check));
        return {};
    }
    TClearOptions clear;
    if (m_toInstitution) {
        clear.delShtat = m_delShtat->isChecked();
        clear.delPD = m_delPD->isChecked();
    }
    if (clear.any()) {
        // Removing from the old institution cannot be undone: ask once before the run.
        QString text = QCoreApplication::translate("InstitutionCopy", "Увага!") + QStringLiteral("\r\n") +
                       QCoreApplication::translate("InstitutionCopy",
                                                   "Після копіювання зі старого ЛПЗ будуть вилучені:");
        if (clear.delShtat)
            text += QStringLiteral("\r\n") +
                    QCoreApplication::translate(
                        "InstitutionCopy",
                        "- підрозділ, його підпорядковані підрозділи і записи штатного розпису;");
        if (clear.delPD)
            text += QStringLiteral("\r\n") +
                    QCoreApplication::translate("InstitutionCopy",
                                                "- особові картки працівників (картки працівників з іншими "
                                                "посадами в старому ЛПЗ змінять статус).");
        text += QStringLiteral("\r\n") + QCoreApplication::translate("InstitutionCopy", "Продовжити?");
        if (MessageDialog(text, TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 0,
                          TMsgDlgBtn::mbNo) != mrYes)
            return {};
    }
    m_start->setEnabled(false);
    TCopyResult result;
    try {
        TInstitutionCopier copier(m_db);
        result = m_toInstitution ? copier.CopySubdivisionToInstitution(m_old, m_subdivisionCode, m_new, clear)
                                 : copier.CopyInstitutionToSubdivision(m_old, m_new, m_subdivision, m_subdivisionCode,
                                                                       m_newCards->isChecked());
    } catch (...) {
        m_start->setEnabled(true);
        throw;
    }
    m_protocol->setSortingEnabled(false);
    m_protocol->setRowCount(int(result.Protocol.size()));
    for (int r = 0; r < result.Protocol.size(); ++r) {
        const TCopyProtocolRow& line = result.Protocol.at(r);
        const QStringList cells{line.TableName, QString::number(line.RCount), QString::number(line.RCopied)};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells.at(c));
            if (line.Err)
                item->setForeground(Qt::red);
            m_protocol->setItem(r, c, item);
        }
    }
    m_protocol->setSortingEnabled(true);
    m_merged->setSortingEnabled(false);
    m_mergedWorkers = result.Succeeded ? result.Merged : QList<TMergedWorker>();
    m_merged->setRowCount(int(m_mergedWorkers.size()));
    for (int r = 0; r < m_mergedWorkers.size(); ++r) {
        const TMergedWorker& m = m_mergedWorkers.at(r);
        const QStringList cells{m.LName, m.FName, m.SName, m.BirthDate.toString(QStringLiteral("dd.MM.yyyy"))};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells.at(c));
            if (c == 0)
                item->setData(Qt::UserRole, r);
            m_merged->setItem(r, c, item);
        }
    }
    m_merged->setSortingEnabled(true);

    if (result.Succeeded)
        ShowInfo(QCoreApplication::translate("InstitutionCopy", "Копіювання завершено успішно"));
    else if (clear.any())
        ShowError(QCoreApplication::translate(
            "InstitutionCopy",
            "Копіювання завершено \r\nПід час копіювання виникли помилки\r\nТаблиці в яких виникли помилки "
            "виділені в протоколі червоним кольором\r\nЧерез винекнення помилок при копіюванні, записи зі "
            "cтарого ЛПЗ не видалялись\r\nЖодних змін до реєстру не внесено."));
    else
        ShowError(QCoreApplication::translate(
            "InstitutionCopy",
            "Копіювання завершено \r\nПід час копіювання виникли помилки\r\nТаблиці в яких виникли помилки "
            "виділені в протоколі червоним кольором\r\nЖодних змін до реєстру не внесено."));
    // The correction protocol of the clearing, when anything was written to it.
    if (result.Succeeded && result.Cleared && result.HasProtocolLines) {
        try {
            SpreadsheetOutput()->ShowSheet(result.ClearingProtocol);
        } catch (const std::exception& e) {
            ShowError(
                QCoreApplication::translate("InstitutionCopy", "Не вдалося показати протокол корегування:") +
                QStringLiteral("\r\n") + QString::fromUtf8(e.what()));
        }
    }
    if (result.Succeeded && !result.Merged.isEmpty())
        ShowWarning(QCoreApplication::translate(
            "InstitutionCopy",
            "Деякі картки працівників не було скопійовано, \r\nінформація про них вже була присутня в "
            "реєстрі "
            "кадрів. \r\nУся інформація була додана до вже існуючих карток. \r\nПерелік вказаних працівників "
            "міститься у протоколі."));
    m_start->setEnabled(true);
    return result;
}

void ShowInstitutionToSubdivisionCopy(QWidget* parent) {
    TCopyDialog dialog(*mainConnection(), false, parent);
    dialog.exec();
}

void ShowSubdivisionToInstitutionCopy(QWidget* parent) {
    TCopyDialog dialog(*mainConnection(), true, parent);
    dialog.exec();
}

} // namespace vc

#include "moc_CopyDialogs.cpp"
