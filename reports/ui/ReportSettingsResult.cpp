#include "reports/ui/ReportSettingsForm.h"

#include "core/connection/MainConnection.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/InstitutionPicker.h"
#include "core/hooks/MessageDialog.h"
#include "core/data/SqlText.h"
#include "core/state/RegisterState.h"
#include "core/rules/Formatting.h"
#include "core/rules/Lookups.h"
#include "core/ui/GridRoutines.h"
#include "dictionaries/ui/Pickers.h"
#include "institutions/podrazd/SubdivisionData.h"
#include "institutions/podrazd/SubdivisionUtil.h"
#include "office/office/GridData.h"
#include "reports/output/FormPrint.h"
#include "reports/ui/TervolkExportForm.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/pickers/WorkerSelect.h"
#include "shell/widgets/DateEdit.h"
#include "staff/ui/StaffRowPicker.h"
#include "core/rules/Dates.h"

#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace vc::reports {

namespace {

double numberOf(const QVariant& v)
{
    if (v.userType() == qMetaTypeId<db::Decimal>())
        return v.value<db::Decimal>().toDouble();
    return v.toDouble();
}

QString cellText(const QVariant& v, TFieldKind kind, bool zeroEmpty)
{
    if (!v.isValid() || v.isNull())
        return QString();
    if (kind == TFieldKind::Float) {
        const double d = numberOf(v);
        return zeroEmpty && d == 0 ? QString() : QLocale().toString(d, 'f', 2);
    }
    if (kind == TFieldKind::Date)
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    const QString text = v.toString();
    return zeroEmpty && text.trimmed() == QLatin1String("0") ? QString() : text;
}

// The order of two cells of a field: an empty cell first, numbers by value, dates by day, texts
// letter by letter (capitals before small letters).
int compareCells(const QVariant& x, const QVariant& y, TFieldKind kind)
{
    const bool xNull = !x.isValid() || x.isNull(), yNull = !y.isValid() || y.isNull();
    if (xNull || yNull)
        return int(yNull) - int(xNull) == 0 ? 0 : (xNull ? -1 : 1);
    if (kind == TFieldKind::Integer || kind == TFieldKind::Float) {
        const double a = numberOf(x), b = numberOf(y);
        return a < b ? -1 : (b < a ? 1 : 0);
    }
    if (kind == TFieldKind::Date) {
        const QDate a = x.toDate(), b = y.toDate();
        return a < b ? -1 : (b < a ? 1 : 0);
    }
    const int c = x.toString().compare(y.toString(), Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// The grid column of a field (-1 when it is not shown) and the field of a grid column.
int shownColumnOf(const TReportTable& table, int field)
{
    if (field < 0 || field >= table.fields.size() || !table.fields[field].visible)
        return -1;
    int column = 0;
    for (int i = 0; i < field; ++i)
        if (table.fields[i].visible)
            ++column;
    return column;
}

int fieldOfColumn(const TReportTable& table, int column)
{
    for (int i = 0, shown = 0; i < table.fields.size(); ++i)
        if (table.fields[i].visible && shown++ == column)
            return i;
    return -1;
}

} // namespace

// ---- commands

bool TZvitTuning::Form()
{
    // a list asks for at least one grouping level when all eight are offered; a statutory form
    // has its own rows and needs none
    bool allShown = true, anyTicked = false;
    for (QCheckBox* b : m_levels) {
        allShown = allShown && m_proc.shown.contains(b->objectName());
        anyTicked = anyTicked || b->isChecked();
    }
    if (!windowTitle().startsWith(QStringLiteral("Форма ")) && allShown && !anyTicked) {
        ShowInfo(tr("Треба вибрати хоча б один реквізит"));
        return false;
    }
    // a typed text that is no date, and a period ending before it starts, are refused by the
    // rules every window's dates follow
    auto *periodEnd = findChild<QLabel*>(QStringLiteral("Label6"));
    if (m_date1->isVisible() && !AcceptTypedDate(m_date1, m_dateLabel->text().simplified()))
        return false;
    if (m_date2->isVisible() && !AcceptTypedDate(m_date2, periodEnd->text().simplified()))
        return false;
    if (m_date1->isVisible() && m_date2->isVisible() &&
        !CheckDatesOrder(m_dateLabel->text().simplified(), periodEnd->text().simplified(), m_date1->date(), m_date2->date())) {
        m_date1->setFocus();
        return false;
    }
    if (m_dateLabel->isVisible() && m_dateLabel->text() == tr("Звітний рік") && m_date1->isVisible() &&
        !m_date1->date().isValid()) {
        m_date1->setFocus();
        ShowError(tr("Необхідно заповнити \"Звітний рік\""));
        return false;
    }
    // forms 17 tables 1000 and 1001 offer to compute the cards' data first; the answer never stops
    if ((m_proc.reportId == 7 || m_proc.reportId == 8) && !Option(QStringLiteral("CheckBox16")) &&
        AskYesNo(tr("Зробити розрахунок даних для звіту?")))
        SetOption(QStringLiteral("CheckBox16"), true);
    saveState();
    if (!m_proc.compute)
        return false;
    m_result = {};
    m_protocol = {};
    ConditionTxt.clear();
    if (!m_proc.compute(*this))
        return false;
    m_formed = true;
    showResult();
    return true;
}

void TZvitTuning::fillTable(QTableWidget* grid, const TReportTable& table, TCells cells)
{
    QStringList captions;
    QList<int> shown;
    for (int i = 0; i < table.fields.size(); ++i)
        if (table.fields[i].visible) {
            shown << i;
            captions << (table.fields[i].caption.isEmpty() ? table.fields[i].name : table.fields[i].caption);
        }
    const QStringList placeWords{tr("стаціонар"), tr("поліклініка"), QStringLiteral("-"), tr("відділ проф.дезинфекції (для СЕС)")};
    grid->clear();
    grid->setColumnCount(int(shown.size()));
    grid->setHorizontalHeaderLabels(captions);
    grid->setRowCount(int(table.rows.size()));
    for (int r = 0; r < table.rows.size(); ++r)
        for (int c = 0; c < shown.size(); ++c) {
            const TListField& f = table.fields[shown[c]];
            QVariant v = table.rows[r].value(shown[c]);
            QString text = cellText(v, f.kind, cells == TCells::Result);
            // the staff posts' codes in words
            if (cells == TCells::Explanation && f.name.compare(QLatin1String("ST_POL"), Qt::CaseInsensitive) == 0) {
                bool ok = false;
                const int code = v.toString().trimmed().toInt(&ok);
                if (ok && code >= 0 && code < 4)
                    text = placeWords[code];
            } else if (cells == TCells::Explanation && f.name.compare(QLatin1String("BUD_HOZ"), Qt::CaseInsensitive) == 0) {
                const QString code = v.toString().trimmed();
                if (code == QLatin1String("0"))
                    text = tr("бюджет");
                else if (code == QLatin1String("1"))
                    text = tr("госпрозрахунок");
            }
            auto* item = new QTableWidgetItem(text);
            item->setData(CellValueRole, v);
            if (f.kind == TFieldKind::Integer || f.kind == TFieldKind::Float)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->setItem(r, c, item);
        }
    grid->resizeColumnsToContents();
    for (int c = 0; c < grid->columnCount(); ++c)
        grid->setColumnWidth(c, std::min(grid->columnWidth(c), 420));
    // the partial-rates list hides its keys' columns
    if (cells == TCells::Result && m_proc.isEmployeesAtPartialRates && grid->columnCount() > 10)
        for (int c = 8; c < 12 && c < grid->columnCount(); ++c)
            grid->setColumnHidden(c, true);
}

QList<int> TZvitTuning::sortFields(const TReportTable& table, QTableWidget* grid, int field) const
{
    QList<int> fields{field};
    if (grid != m_personsGrid)
        return fields;
    // the persons of a subdivision by their posts' names
    const QString name = table.fields[field].name;
    int then = -1;
    if (name.compare(QLatin1String("nazva1"), Qt::CaseInsensitive) == 0)
        then = table.FieldIndex(QStringLiteral("NAZVA"));
    else if (name.compare(QLatin1String("podr_nazva"), Qt::CaseInsensitive) == 0)
        then = table.FieldIndex(QStringLiteral("shtat_nazva"));
    if (then >= 0 && then != field)
        fields << then;
    return fields;
}

bool TZvitTuning::effectiveDescending(const TReportTable& table, QTableWidget* grid, const TTitleSort& sort) const
{
    Q_UNUSED(table);
    // the staff posts' places (stationary, polyclinic, ...) go the other way round
    const bool reversed = grid == m_postsGrid && sort.field.compare(QLatin1String("ST_POL"), Qt::CaseInsensitive) == 0;
    return sort.descending != reversed;
}

void TZvitTuning::titleClicked(TReportTable& table, QTableWidget* grid, TTitleSort& sort, int column, TCells cells)
{
    if (grid == m_postsGrid)
        m_postsArmed = false;
    else if (grid == m_personsGrid)
        m_personsArmed = false;
    const int field = fieldOfColumn(table, column);
    if (field < 0)
        return;
    const QString name = table.fields[field].name;
    if (!sort.field.isEmpty() && sort.field.compare(name, Qt::CaseInsensitive) == 0) {
        sort.descending = !sort.descending;
    } else {
        sort.field = name;
        sort.descending = false;
    }
    applySort(table, grid, sort, cells);
}

void TZvitTuning::applySort(TReportTable& table, QTableWidget* grid, const TTitleSort& sort, TCells cells)
{
    const int field = sort.field.isEmpty() ? -1 : table.FieldIndex(sort.field);
    const int current = grid->currentRow(), currentColumn = std::max(0, grid->currentColumn());
    int at = current;
    bool descending = false;
    if (field >= 0) {
        const QList<int> fields = sortFields(table, grid, field);
        descending = effectiveDescending(table, grid, sort);
        // the posts' place and financing go by their codes, whether a breakdown gives the codes
        // or their words
        const QStringList placeWords{tr("стаціонар"), tr("поліклініка"), QStringLiteral("-"), tr("відділ проф.дезинфекції (для СЕС)")};
        const QStringList financeWords{tr("бюджет"), tr("госпрозрахунок")};
        auto key = [&](int f, const QVariant& v) -> QVariant {
            if (cells != TCells::Explanation || !v.isValid() || v.isNull())
                return v;
            const QString& name = table.fields[f].name;
            const QStringList* words = name.compare(QLatin1String("ST_POL"), Qt::CaseInsensitive) == 0    ? &placeWords
                                       : name.compare(QLatin1String("BUD_HOZ"), Qt::CaseInsensitive) == 0 ? &financeWords
                                                                                                          : nullptr;
            if (!words)
                return v;
            const QString text = v.toString().trimmed();
            const int code = int(words->indexOf(text));
            return code >= 0 ? QVariant(QString::number(code)) : QVariant(text);
        };
        QList<int> order(table.rows.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            for (int f : fields) {
                const int c = compareCells(key(f, table.rows[a].value(f)), key(f, table.rows[b].value(f)), table.fields[f].kind);
                if (c != 0)
                    return descending ? c > 0 : c < 0;
            }
            return false;
        });
        QList<QVariantList> rows;
        rows.reserve(order.size());
        for (int i : order)
            rows << table.rows[i];
        table.rows = std::move(rows);
        at = int(order.indexOf(current));
    }
    {
        // the current line stays the same: nothing to explain anew
        const QSignalBlocker quiet(grid);
        fillTable(grid, table, cells);
        if (at >= 0 && at < grid->rowCount())
            grid->setCurrentCell(at, std::min(currentColumn, grid->columnCount() - 1));
    }
    const int column = field >= 0 ? shownColumnOf(table, field) : -1;
    grid->horizontalHeader()->setSortIndicatorShown(column >= 0);
    if (column >= 0)
        grid->horizontalHeader()->setSortIndicator(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

bool TZvitTuning::openWorker(const TReportTable& table, int row)
{
    const int region = table.FieldIndex(QStringLiteral("DIC_OBLAST_ID"));
    const int worker = table.FieldIndex(QStringLiteral("REG_KADR_PD_ID"));
    if (region < 0 || worker < 0 || row < 0 || row >= table.rows.size())
        return false;
    const QVariantList& r = table.rows[row];
    const int group = table.FieldIndex(QStringLiteral("GRUPPA")), territory = table.FieldIndex(QStringLiteral("TERRITORIY")),
              institution = table.FieldIndex(QStringLiteral("NOM_USTAN"));
    if (group < 0 || territory < 0 || institution < 0 || !r.value(worker).isValid())
        return false;
    const TWorkerKey key{{r.value(region).toInt(), r.value(group).toInt(), r.value(territory).toInt(), r.value(institution).toInt()},
                         r.value(worker).toInt()};
    return OpenWorkerCardThroughOpener(key, this);
}

void TZvitTuning::openExplainedPerson(int row)
{
    if (!m_personsArmed)
        return;
    m_inUse = true;
    RunGuarded(this, [this, row] {
        const TReportTable& t = m_explained.persons;
        const int worker = t.FieldIndex(QStringLiteral("REG_KADR_PD_ID"));
        const QVariant key = row >= 0 && row < t.rows.size() && worker >= 0 ? t.rows[row].value(worker) : QVariant();
        QVariantList place;
        for (const char* f : {"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN"})
            place << t.Value(row, QLatin1String(f));
        const int line = m_resultGrid->currentRow();
        if (!openWorker(t, row))
            return;
        // the card may have changed what the line counts: explained anew in the grid's order,
        // standing on the same worker
        {
            const QSignalBlocker quiet(m_resultGrid);
            m_resultGrid->setCurrentCell(line, std::max(0, m_resultGrid->currentColumn()));
        }
        Explain();
        const TReportTable& now = m_explained.persons;
        const int nowWorker = now.FieldIndex(QStringLiteral("REG_KADR_PD_ID"));
        for (int r = 0; nowWorker >= 0 && key.isValid() && r < now.rows.size(); ++r) {
            if (now.rows[r].value(nowWorker) != key)
                continue;
            QVariantList at;
            for (const char* f : {"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN"})
                at << now.Value(r, QLatin1String(f));
            if (at == place) {
                m_personsGrid->setCurrentCell(r, std::max(0, m_personsGrid->currentColumn()));
                break;
            }
        }
    });
}

void TZvitTuning::openExplainedPost(int row)
{
    if (!m_postsArmed)
        return;
    const TReportTable& t = m_explained.posts;
    const int staff = t.FieldIndex(QStringLiteral("REG_SHTAT_ID"));
    const int parts[4] = {t.FieldIndex(QStringLiteral("DIC_OBLAST_ID")), t.FieldIndex(QStringLiteral("GRUPPA")),
                          t.FieldIndex(QStringLiteral("TERRITORIY")), t.FieldIndex(QStringLiteral("NOM_USTAN"))};
    if (row < 0 || row >= t.rows.size() || staff < 0 || std::find(std::begin(parts), std::end(parts), -1) != std::end(parts))
        return;
    const QVariantList& r = t.rows[row];
    if (!r.value(staff).isValid() || r.value(staff).toInt() <= 0)
        return;
    const TStaffKey post{{r.value(parts[0]).toInt(), r.value(parts[1]).toInt(), r.value(parts[2]).toInt(), r.value(parts[3]).toInt()},
                         r.value(staff).toInt()};
    // the post's institution becomes the current one of the registers, as when the user goes
    // to it in the staff schedule
    RegisterState::instance().CurrentInstitution = post.Institution;
    RunGuarded(this, [this, post] { staff::ShowStaffRow(this, post); });
}

void TZvitTuning::explainBoxChanged()
{
    const bool on = m_explainBox->isChecked();
    m_explainPanel->setVisible(on);
    if (!on)
        return;
    m_inUse = true;
    RunGuarded(this, [this] { Explain(); });
}

void TZvitTuning::showResult()
{
    // a new result comes in the report's own order
    m_resultSort = {};
    m_protocolSort = {};
    {
        const QSignalBlocker quiet(m_resultGrid);
        applySort(m_result, m_resultGrid, m_resultSort, TCells::Result);
        if (!m_result.rows.isEmpty())
            m_resultGrid->setCurrentCell(0, 0);
    }
    applySort(m_protocol, m_protocolGrid, m_protocolSort, TCells::Plain);
    updateProtocolTab();
    m_pages->setTabVisible(1, true);
    m_pages->setCurrentIndex(1);
    if (m_explainBox->isChecked() && !m_explainBox->isHidden())
        RunGuarded(this, [this] { Explain(); });
    if (m_result.rows.isEmpty())
        ShowInfo(tr("Звіт пустий. Відсутні дані для заданих умов"));
}

void TZvitTuning::updateProtocolTab() { m_pages->setTabVisible(2, !m_protocol.rows.isEmpty()); }

bool TZvitTuning::PrintReport()
{
    if (m_result.rows.isEmpty()) {
        ShowInfo(tr("Відсутні дані для друку"));
        return false;
    }
    // a report that prints itself (the report date in its heading, ...) before the print table
    if (m_proc.print)
        return m_proc.print(*this);
    if (const TFormPrintEntry* e = FindFormPrintEntry(m_proc.reportId)) {
        TMemoryGrid grid;
        for (const TListField& f : m_result.fields) {
            TFieldType t = TFieldType::ftString;
            if (f.kind == TFieldKind::Integer)
                t = TFieldType::ftInteger;
            else if (f.kind == TFieldKind::Float)
                t = TFieldType::ftFloat;
            else if (f.kind == TFieldKind::Date)
                t = TFieldType::ftDate;
            grid.addField(f.name, t, f.caption, f.visible);
        }
        grid.rows = m_result.rows;
        TFormPrintJob job;
        job.firstDataRow = e->firstRow;
        job.templatePath = QString::fromLatin1(e->templateName);
        job.conditionRow = e->conditionRow;
        job.conditionText = ConditionTxt;
        job.institutionName = headingInstitution();
        job.centre = e->centre;
        job.rowList = RowNumbers();
        job.levelFonts = LevelFonts();
        return PrintFormReport(grid, job);
    }
    return false;
}

bool TZvitTuning::PrintTable()
{
    QTableWidget* grid = m_resultGrid;
    if (m_postsGrid->hasFocus() && m_postsGrid->rowCount() > 0)
        grid = m_postsGrid;
    else if (m_personsGrid->hasFocus() && m_personsGrid->rowCount() > 0)
        grid = m_personsGrid;
    m_inUse = true;
    if (grid->rowCount() == 0) {
        ShowInfo(tr("Відсутні дані для друку"));
        return false;
    }
    return ExportTableToOffice(grid, 0);
}

void TZvitTuning::ShowHelp()
{
    const QString text = ReportHelpText(m_proc.resultName);
    QDialog d(this);
    d.setObjectName(QStringLiteral("FormHelp"));
    d.setWindowTitle(tr("Допомога"));
    auto* l = new QVBoxLayout(&d);
    auto* memo = new QPlainTextEdit(text);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setReadOnly(true);
    l->addWidget(memo);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(close, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    l->addWidget(close);
    d.resize(700, 450);
    d.exec();
}

int TZvitTuning::CurrentResultField() const
{
    // the grid shows the visible fields only
    const int column = m_resultGrid->currentColumn();
    for (int f = 0, shown = 0; f < m_result.fields.size(); ++f)
        if (m_result.fields[f].visible && shown++ == column)
            return f;
    return -1;
}

void TZvitTuning::Explain()
{
    const int row = m_resultGrid->currentRow();
    m_explained = {};
    if (row >= 0 && row < m_result.rows.size()) {
        if (m_proc.explain) {
            m_explained = m_proc.explain(*this, row);
        } else if (db::Database* database = mainConnection()) {
            TExplainRequest r;
            r.reportId = m_proc.reportId;
            r.subReportId = m_proc.subReportId;
            r.resultName = m_proc.resultName;
            r.result = &m_result;
            r.row = row;
            r.column = CurrentResultField();
            r.conditions = Conditions();
            r.marked = Marked();
            r.rowNumbers = RowNumbers();
            r.financing = r.conditions.financing;
            r.reportDate = Date1();
            m_explained = DecryptReport(*database, r);
        }
    }
    m_explainNote->setText(m_explained.note);
    m_explainNote->setVisible(!m_explained.note.isEmpty());
    // in the order the user chose by the titles
    applySort(m_explained.posts, m_postsGrid, m_postsSort, TCells::Explanation);
    applySort(m_explained.persons, m_personsGrid, m_personsSort, TCells::Explanation);
    m_postsGrid->setVisible(!m_explained.posts.fields.isEmpty());
    m_personsGrid->setVisible(!m_explained.persons.fields.isEmpty());
}

void TZvitTuning::ExportTervolk()
{
    if (m_result.rows.isEmpty()) {
        ShowInfo(tr("Відсутні дані для експортування"));
        return;
    }
    if (!m_formed) {
        ShowInfo(tr("Спочатку сформуйте звіт"));
        return;
    }
    if (m_marked.size() > 1) {
        ShowInfo(tr("Експортування можливе лише для вибраного рівня або однієї установи"));
        return;
    }
    if (!RowNumbers().isEmpty()) {
        ShowInfo(tr("Експортування неможливе для розроблювальних таблиць"));
        return;
    }
    // the levels of the one marked institution, else those of the condition; the subdivision
    // when one is picked
    const TInstitutionKey levels = m_marked.size() == 1 ? *m_marked.begin() : m_level;
    const TSubdivisionKey subdivision = m_subdivisions.size() == 1 ? m_subdivisions.first() : TSubdivisionKey{levels, -1};
    int figureCount = 0;
    const QList<TTervolkRow> rows = TTervolkExportForm::TableRows(m_result, &figureCount);
    TTervolkExportForm window(m_proc.zvitTemplate, levels, subdivision, rows, figureCount, this);
    window.exec();
}

void TZvitTuning::keyPressEvent(QKeyEvent* e)
{
    const bool plain = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && e->key() == Qt::Key_F1) {
        ShowHelp();
        return;
    }
    if (plain && e->key() == Qt::Key_F2 && m_pages->currentIndex() == 0) {
        RunGuarded(this, [this] { Form(); });
        return;
    }
    if (plain && e->key() == Qt::Key_F11 && m_pages->currentIndex() == 1 && m_prnTable->isVisible() && m_prnTable->isEnabled()) {
        RunGuarded(this, [this] { PrintTable(); });
        return;
    }
    if (plain && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        auto* combo = qobject_cast<QComboBox*>(focusWidget());
        if (!(combo && combo->view()->isVisible()) && !qobject_cast<QAbstractButton*>(focusWidget()) &&
            !qobject_cast<QTableWidget*>(focusWidget())) {
            focusNextChild();
            return;
        }
    }
    if (e->key() == Qt::Key_D && e->modifiers() == Qt::ControlModifier && m_explainBox->isVisible()) {
        m_explainBox->setChecked(!m_explainBox->isChecked());
        return;
    }
    TFParent::keyPressEvent(e);
}

bool TZvitTuning::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool enter = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
                           (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        // the current line moved by the keys: Enter opens it again
        static const int kMoves[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        if (std::find(std::begin(kMoves), std::end(kMoves), k->key()) != std::end(kMoves)) {
            if (watched == m_postsGrid)
                m_postsArmed = true;
            else if (watched == m_personsGrid)
                m_personsArmed = true;
        }
        if (enter && watched == m_postsGrid) {
            openExplainedPost(m_postsGrid->currentRow());
            return true;
        }
        if (enter && watched == m_personsGrid) {
            openExplainedPerson(m_personsGrid->currentRow());
            return true;
        }
        if (k->key() == Qt::Key_F1 && (k->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
            RunGuarded(this, [this, watched] {
                if (watched == m_podrEdit)
                    pickSubdivision();
                else if (watched == m_postEdit)
                    pickNames(true);
                else if (watched == m_specEdit)
                    pickNames(false);
                else if (watched == m_rows)
                    pickRows();
                else
                    chooseInstitutionLevel();
            });
            return true;
        }
    }
    return TFParent::eventFilter(watched, e);
}

} // namespace vc::reports
