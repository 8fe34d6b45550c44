#include "reports/universal/ui/UniversSel.h"

#include "core/settings/Settings.h"
#include "core/connection/MainConnection.h"
#include "core/data/SqlText.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/InstitutionPicker.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/Dates.h"
#include "core/rules/Numbers.h"
#include "core/rules/GridRules.h"
#include "core/rules/WaitWindow.h"
#include "core/state/RegisterState.h"
#include "institutions/podrazd/SubdivisionRegister.h"
#include "institutions/podrazd/SubdivisionUtil.h"
#include "core/keys/SelectionLists.h"
#include "institutions/ustan/UstanRegister.h"
#include "orders/DicOrderItem.h"
#include "orders/ui/OrderEditors.h"
#include "staff/ui/StaffRowPicker.h"
#include "core/ui/ControlRoutines.h"
#include "core/ui/GridRoutines.h"
#include "reports/universal/Definitions.h"
#include "reports/universal/ui/DefinitionList.h"
#include "personnel/objects/PersonnelRights.h"
#include "service/exchange/DbExport.h"
#include "service/exchange/ui/DbExportConfirmation.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/framework/TableDef.h"
#include "shell/framework/TableListForm.h"
#include "shell/mainwindow/DrillDown.h"
#include "shell/widgets/CheckFrames.h"
#include "shell/widgets/DateEdit.h"
#include "shell/pickers/WorkerSelect.h"
#include "shell/widgets/SelectViewDialogs.h"
#include "reports/universal/ui/PostStatusPicker.h"
#include "reports/output/ReportQuery.h"

#include <QAction>
#include <QDir>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace vc::universal {

SelectionLookups TUnivers_Sel::lookups()
{
    SelectionLookups l;
    db::Database* database = mainConnection();
    if (!database)
        return l;
    db::Transaction tr(*database, db::TransactionParams::readOnly());
    db::Query q(*database, tr);
    q.prepare(QStringLiteral("select dic_stan_zapisi_id, nazva3 from dic_stan_zapisi"));
    q.execute();
    while (q.next())
        l.workerStatuses << qMakePair(q.value(0).toInt(), q.value(1).toString().trimmed());
    q.close();
    q.prepare(QStringLiteral("select dic_med_prac_id, nazva from dic_med_prac"));
    q.execute();
    while (q.next())
        l.medPrac << qMakePair(q.value(0).toInt(), q.value(1).toString().trimmed());
    l.inDictionary = [database](const QString& table, const QString& column, const QString& value) {
        try {
            // the table and column come from the catalogue, the value is bound
            return reports::ReadFirstRow(*database, QStringLiteral("select first 1 1 from %1 where %2 = :value").arg(table, column),
                                         {{QStringLiteral("value"), value}});
        } catch (const std::exception&) {
            return false;
        }
    };
    return l;
}

bool TUnivers_Sel::RunSelection()
{
    if (m_frame && !validateRanges())
        return false;
    ShowTab(1);
    frameToMatrix();
    freeFrame();
    Matrix& m = SharedMatrix();
    m.addPercent = m_checkPercent->isChecked();
    m.onlyWithData = m_checkData->isChecked();
    const SelectionLookups names = lookups();
    const Cell& status = m.at(4, 35);
    if (m.at(19, 10).checked && status.checked && !status.value1.trimmed().isEmpty() &&
        status.value1 != QStringLiteral("всі кадри") && !status.value1.contains(QStringLiteral("звільнені")) &&
        AskYesNo(tr("Відмічено дату звільнення але статус працівника не є \"звільнені\".\r\nДля більш коректного результату "
                    "бажано включити у вибірку звільнених працівників.\r\nЗмінити статус працівника?"))) {
        // the dismissed workers join the statuses chosen, by their name in the dictionary
        QString dismissed = QStringLiteral("звільнені");
        for (const auto& [id, name] : names.workerStatuses)
            if (id == 9 && !name.isEmpty())
                dismissed = name;
        m.at(4, 35).value1 += QStringLiteral(", ") + dismissed;
    }
    m_selection = BuildSelection(m, names, QDate::currentDate());
    for (int t : TabOrder())
        updateTabCaption(t);
    if (m_selection.isEmpty()) {
        ResetConditions();
        return false;
    }
    db::Database& database = *mainConnection();
    WaitWindowScope wait(0);
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    q.prepare(m_selection.Sql());
    const QVariantList params = m_selection.Params();
    for (int i = 0; i < params.size(); ++i)
        q.setParam(i, params[i]);
    q.execute();
    QList<QVariantList> rows;
    while (q.next())
        rows << q.takeRow();
    ApplyServiceAsOf(m_selection, rows);
    if (SharedMatrix().isMainDepartment) {
        QHash<QString, QString> names;
        db::Query above(database, tr);
        above.prepare(QStringLiteral("select nazva from dic_podrazd where dic_oblast_id = :r and gruppa = :g and territoriy = :t "
                                     "and nom_ustan = :u and prioritet = :p"));
        PrefixMainSubdivisions(m_selection, rows, [&](const QVariantList& row, const QString& prioritet) {
            const QString key = QStringLiteral("%1/%2/%3/%4/").arg(row[0].toInt()).arg(row[1].toInt()).arg(row[2].toInt()).arg(row[3].toInt()) + prioritet;
            if (!names.contains(key)) {
                above.setParams({{QStringLiteral("r"), row[0]}, {QStringLiteral("g"), row[1]}, {QStringLiteral("t"), row[2]},
                                 {QStringLiteral("u"), row[3]}, {QStringLiteral("p"), prioritet}});
                above.execute();
                names.insert(key, above.next() ? above.value(0).toString().trimmed() : QString());
                above.close();
            }
            return names.value(key);
        });
    }
    showResult(std::move(rows), q.fieldCount());
    return true;
}

void TUnivers_Sel::titleClicked(int column)
{
    QList<QPair<int, bool>> sort = m_sort;
    const auto at = std::find_if(sort.begin(), sort.end(), [column](const QPair<int, bool>& s) { return s.first == column; });
    if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) {
        if (at != sort.end())
            at->second = !at->second;
        else
            sort.append({column, true});
    } else {
        const bool ascending = sort.size() == 1 && at != sort.end() ? !at->second : true;
        sort = {{column, ascending}};
    }
    SortResult(sort);
}

void TUnivers_Sel::SortResult(const QList<QPair<int, bool>>& wanted)
{
    const QList<QPair<int, bool>> columns = wanted; // may be m_sort itself
    m_sort.clear();
    for (const QPair<int, bool>& c : columns)
        if (c.first >= 0 && c.first < m_columnCount)
            m_sort.append(c);
    if (!m_sort.isEmpty()) {
        const db::FieldInfo field;
        std::stable_sort(m_rows.begin(), m_rows.end(), [this, &field](const QVariantList& a, const QVariantList& b) {
            for (const QPair<int, bool>& c : std::as_const(m_sort)) {
                const int r = CompareDataSetValues(field, a.value(c.first), b.value(c.first));
                if (r != 0)
                    return c.second ? r < 0 : r > 0;
            }
            return false;
        });
    }
    fillGrid();
}

void TUnivers_Sel::showResult(QList<QVariantList> rows, int columnCount)
{
    m_rows = std::move(rows);
    if (columnCount != m_columnCount)
        m_sort.clear();
    m_columnCount = columnCount;
    SortResult(m_sort);
    m_grid->resizeColumnsToContents();
    for (int c = 5; c < columnCount; ++c)
        m_grid->setColumnWidth(c, qMin(qMax(m_grid->columnWidth(c), 100), 400));
    m_count->setText(tr("Кількість: %1").arg(m_rows.size()));
}

void TUnivers_Sel::fillGrid()
{
    const QList<QVariantList>& rows = m_rows;
    const int columnCount = m_columnCount;
    m_grid->clear();
    m_grid->setColumnCount(columnCount);
    m_grid->setRowCount(int(rows.size()));
    QStringList titles;
    for (int c = 0; c < columnCount; ++c)
        titles << (c >= 5 && c - 5 < m_selection.captions.size() ? m_selection.captions[c - 5] : QString());
    m_grid->setHorizontalHeaderLabels(titles);
    // a subdivision's priority code is shown in its display form ("001.012" as "1.12"), at the right
    QList<bool> priority;
    for (int c = 0; c < columnCount; ++c) {
        const QString expr = m_selection.branches.value(0).columns.value(c).text.trimmed();
        const QString field = expr.mid(std::max(expr.lastIndexOf(QLatin1Char('.')), expr.lastIndexOf(QLatin1Char(' '))) + 1);
        priority << (field.compare(QLatin1String("PRIORITET"), Qt::CaseInsensitive) == 0);
    }
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < columnCount && c < rows[r].size(); ++c) {
            const QVariant& v = rows[r][c];
            QString text;
            if (v.typeId() == QMetaType::QDate)
                text = v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
            else if (v.isValid())
                text = v.toString();
            auto* item = new QTableWidgetItem(priority[c] ? PriorityToDisplay(text.trimmed()) : text);
            if (priority[c])
                item->setTextAlignment(Qt::AlignRight | Qt::AlignTop);
            m_grid->setItem(r, c, item);
        }
    for (int c = 0; c < columnCount; ++c)
        m_grid->setColumnHidden(c, c < 5 || c >= columnCount - m_selection.hiddenTrailing);
    QHeaderView* header = m_grid->horizontalHeader();
    header->setSortIndicatorShown(!m_sort.isEmpty());
    if (!m_sort.isEmpty())
        header->setSortIndicator(m_sort.first().first, m_sort.first().second ? Qt::AscendingOrder : Qt::DescendingOrder);
}

bool TUnivers_Sel::Print()
{
    if (m_grid->rowCount() == 0)
        return false;
    return ExportTableToOffice(m_grid, 0);
}

bool TUnivers_Sel::Export()
{
    // the file carries whole cards: a user who may see workers only in part exports none
    if (personnel::IsRestrictedView()) {
        ShowError(personnel::NoRightsMessage());
        return false;
    }
    if (m_selection.isEmpty()) {
        ShowInfo(tr("Експорт неможливий!"));
        return false;
    }
    db::Database& database = *mainConnection();
    service::TDbExport exporter(database);
    exporter.CheckAll(service::TTableKind::ttRegistry, true);
    for (const ExportSelect& e : ExportSelects(m_selection)) {
        QVariantMap params;
        // the exporter binds by name: the markers become numbered names
        QString sql;
        int n = 0;
        for (const QChar ch : e.select.text) {
            if (ch == u'?') {
                const QString name = QStringLiteral("p%1").arg(n);
                sql += u':' + name;
                params.insert(name, e.select.params.value(n));
                ++n;
            } else {
                sql += ch;
            }
        }
        exporter.SetSQLString(e.table, sql, e.alias, params);
    }
    service::TFDbExportConfirmation confirmation(this);
    if (confirmation.cbOrderRegistry)
        confirmation.cbOrderRegistry->setVisible(false);
    if (confirmation.exec() != QDialog::Accepted)
        return false;
    confirmation.Apply(exporter);
    exporter.isExportOrderRegistry = false;
    bool done = false;
    {
        WaitWindowScope wait(0);
        done = exporter.DoExport();
    }
    if (!done) {
        ShowError(tr("Експорт не виконано:\n%1").arg(exporter.LastError()));
        return false;
    }
    ShowInfo(tr("Експорт завершено: працівників %1, файл %2")
                 .arg(exporter.ExportedRows(QStringLiteral("REG_KADR_PD")))
                 .arg(QDir::toNativeSeparators(exporter.filePath)));
    return true;
}

bool TUnivers_Sel::SaveDefinition(const QString& givenName)
{
    ShowTab(1);
    if (m_selection.isEmpty())
        return false;
    QString name = givenName;
    if (name.isEmpty()) {
        bool ok = false;
        name = QInputDialog::getText(this, tr("Універсальна звітність"), tr("Назва"), QLineEdit::Normal, {}, &ok).trimmed();
        if (!ok || name.isEmpty())
            return false;
    }
    Matrix& m = SharedMatrix();
    m.addPercent = m_checkPercent->isChecked();
    m.onlyWithData = m_checkData->isChecked();
    universal::SaveDefinition(*mainConnection(), name, m, m_selection.Sql());
    return true;
}

bool TUnivers_Sel::LoadDefinition(int id)
{
    ShowTab(1);
    if (id < 0) {
        TFormDic_Univers list(this);
        if (list.exec() != QDialog::Accepted || list.SelectedRecordId() < 0)
            return false;
        id = list.SelectedRecordId();
    }
    Matrix& m = SharedMatrix();
    if (!universal::LoadDefinition(*mainConnection(), id, m)) {
        ShowWarning(tr("Збережений звіт не містить умов відбору."));
        return false;
    }
    m_checkPercent->setChecked(m.addPercent);
    m_checkData->setChecked(m.onlyWithData);
    bool allLast = true;
    for (int t = kFirstTab; t <= kLastTab; ++t)
        allLast = allLast && m.lastRecord[t];
    m_checkLast->setChecked(allLast);
    return RunSelection();
}

bool TUnivers_Sel::OpenRow()
{
    const int r = m_grid->currentRow();
    if (r < 0 || m_grid->columnCount() < 5)
        return false;
    const auto key = [&](int c) { return m_grid->item(r, c) ? m_grid->item(r, c)->text().toInt() : 0; };
    const QString fifth = m_selection.branches.value(0).columns.value(4).text;
    if (fifth.contains(QLatin1String("NOM_USTAN"))) {
        // an institution row: the institutions register, opened on that institution
        const TInstitutionKey institution{key(0), key(1), key(2), key(3)};
        ustan::TFormReg_Ustan& reg = ustan::InstitutionRegister();
        reg.SetPickMode(false);
        reg.aKey = institution;
        TRegisterState& state = TRegisterState::instance();
        state.CurrentInstitution = institution;
        state.SelectedRecordId = picker::FromGivenKey;
        reg.exec();
        state.SelectedRecordId = picker::NothingChosen;
        return true;
    }
    if (!fifth.contains(QLatin1String("REG_KADR_PD_ID")))
        return false;
    const TWorkerKey worker{{key(0), key(1), key(2), key(3)}, key(4)};
    if (!OpenWorkerCardThroughOpener(worker, this))
        return false;
    // the card may have changed the worker: the same selection again, on the same worker
    RunSelection();
    for (int i = 0; i < m_grid->rowCount(); ++i)
        if (m_grid->item(i, 4) && m_grid->item(i, 4)->text().toInt() == worker.Worker && m_grid->item(i, 3)->text().toInt() == worker.Institution.Institution) {
            m_grid->setCurrentCell(i, 5);
            break;
        }
    return true;
}

void TUnivers_Sel::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && m_grid->hasFocus()) {
        RunGuarded(this, [this] { OpenRow(); });
        return;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // Enter in a frame moves to the next control; the value of a number box left goes into
        // the number box reached ("з" into "по")
        QWidget* from = focusWidget();
        if (m_frame && from && m_frame->isAncestorOf(from) && !QApplication::activePopupWidget()) {
            const auto spinOf = [](QWidget* w) -> QAbstractSpinBox* {
                for (; w; w = w->parentWidget())
                    if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
                        return s;
                    else if (!qobject_cast<QLineEdit*>(w))
                        return nullptr;
                return nullptr;
            };
            std::optional<double> kept;
            if (QAbstractSpinBox* left = spinOf(from)) {
                left->interpretText();
                if (auto* i = qobject_cast<QSpinBox*>(left))
                    kept = i->value();
                else if (auto* d = qobject_cast<QDoubleSpinBox*>(left))
                    kept = d->value();
            }
            // the next control of the focus chain that takes the focus by Tab
            for (QWidget* next = from->nextInFocusChain(); next && next != from; next = next->nextInFocusChain())
                if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisibleTo(m_frame) && !next->focusProxy()) {
                    next->setFocus(Qt::TabFocusReason);
                    break;
                }
            if (kept)
                if (QAbstractSpinBox* reached = spinOf(focusWidget())) {
                    if (auto* i = qobject_cast<QSpinBox*>(reached))
                        i->setValue(int(*kept));
                    else if (auto* d = qobject_cast<QDoubleSpinBox*>(reached))
                        d->setValue(*kept);
                    reached->selectAll();
                }
            return;
        }
    }
    if (e->key() == Qt::Key_Escape) {
        // a list or a calendar of the frame open: Esc closes that only
        if (QWidget* popup = QApplication::activePopupWidget(); popup && m_frame && m_frame->isAncestorOf(popup))
            return;
    }
    TFParent::keyPressEvent(e);
}

} // namespace vc::universal
