#include "reports/output/ReportExport.h"

#include "office/engine/Templates.h"
#include "office/export/SuiteChoice.h"
#include "office/office/Excel.h"
#include "office/office/OpenOffice.h"

#include "core/log/Log.h"

namespace vc::reports {

TReportExport::TReportExport(bool isNeedExport, std::optional<int> suite) : m_isNeedExport(isNeedExport)
{
    if (suite)
        m_suite = *suite == 1 || *suite == 2 ? *suite : 0;
    else
        m_suite = isNeedExport ? ChooseExportApplication() : 1;
    if (m_suite == 1)
        m_oo = std::make_unique<TOpenOffice>();
    else if (m_suite == 2)
        m_excel = std::make_unique<TExcel>();
    // Excel counts its cells from 1
    StartCol = StartRow = m_suite == 2 ? 1 : 0;
}

TReportExport::~TReportExport() = default;

bool TReportExport::addField(const QString& name, TFieldType type)
{
    QString n = name;
    while (m_table.fieldIndex(n) >= 0) // two columns of one caption: the second gets a blank
        n += QLatin1Char(' ');
    m_table.addField(n, type);
    return true;
}

void TReportExport::ClearAll()
{
    m_table = TMemoryGrid();
    m_hat.reset();
    m_formats.clear();
    CurrentRow.clear();
}

QStringList TReportExport::FieldNames() const
{
    QStringList r;
    for (const auto& f : m_table.fields)
        r << f.name;
    return r;
}

bool TReportExport::AssignHat(const TTreeView& hat)
{
    ClearAll();
    m_hat = hat;
    std::function<void(const TTreeView&)> walk = [&](const TTreeView& nodes) {
        for (const THatNode& n : nodes) {
            if (!n.children.isEmpty()) {
                walk(n.children);
                continue;
            }
            const TFieldType t = n.format && n.format->IsDataType() ? n.format->DataType() : TFieldType::ftString;
            addField(n.text, t);
        }
    };
    walk(hat);
    CurrentRow = QVariantList(ColumnCount());
    return true;
}

bool TReportExport::AddMDFields(const QStringList& names)
{
    for (const QString& n : names)
        addField(n, TFieldType::ftString);
    CurrentRow = QVariantList(ColumnCount());
    return true;
}

bool TReportExport::AssignGrid(TGridData& grid, int additionalCount, int additionalStart)
{
    try {
        QList<int> source; // the grid's field of each column; -1 for an additional one
        for (const TGridColumn& c : grid.columns()) {
            if (!c.visible)
                continue;
            if (additionalCount > 0 && ColumnCount() == additionalStart)
                for (int i = 0; i < additionalCount; ++i) {
                    addField(QStringLiteral("TmpAdditional%1").arg(ColumnCount() - additionalStart), TFieldType::ftString);
                    source << -1;
                }
            const int f = grid.fieldIndex(c.fieldName);
            addField(c.fieldName, f >= 0 ? grid.fieldType(f) : TFieldType::ftString);
            source << f;
        }
        for (int r = 0; r < grid.recordCount(); ++r) {
            QVariantList row;
            for (int f : source)
                row << (f >= 0 ? grid.value(r, f) : QVariant());
            m_table.rows << row;
        }
        CurrentRow = QVariantList(ColumnCount());
        return true;
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("TReportExport.AssignGrid: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

bool TReportExport::AddMDRecord(const QVariantList& values)
{
    QVariantList row = values.mid(0, ColumnCount());
    while (row.size() < ColumnCount())
        row << QVariant();
    m_table.rows << row;
    return true;
}

void TReportExport::AssignData(const QList<QVariantList>& rows)
{
    for (const QVariantList& r : rows)
        AddMDRecord(r);
}

bool TReportExport::CurrentRowPost()
{
    AddMDRecord(CurrentRow);
    CurrentRow = QVariantList(ColumnCount());
    return true;
}

bool TReportExport::EditMDRecord(int row, int fieldIndex, const QVariant& value)
{
    if (row < 0 || row >= RecordCount() || fieldIndex < 0 || fieldIndex >= ColumnCount())
        return false;
    m_table.rows[row][fieldIndex] = value;
    return true;
}

bool TReportExport::AssignColumnsWidth(const QList<double>& widths)
{
    m_widths = widths;
    return true;
}

bool TReportExport::AddCellFormat(const TOpenOfficeCF& f, int rowIndex, int colIndex)
{
    m_formats << TCellFormat(f, rowIndex, colIndex);
    return true;
}

bool TReportExport::AddRangeFormat(const TOpenOfficeCF& f, int top, int left, int bottom, int right)
{
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            AddCellFormat(f, r, c);
    return true;
}

bool TReportExport::DoExport(int scaleToPageWidth)
{
    if (!m_isNeedExport || m_table.rows.isEmpty() || m_suite == 0)
        return true;
    QVariant data = toVariant(GridToReportArray(m_table, IsReplaceZero));
    const TTreeView* hat = m_hat ? &*m_hat : nullptr;
    if (m_suite == 1) {
        if (m_sheetIndex == 0) {
            const bool opened = Template.isEmpty() ? m_oo->CreateDocumentCalc()
                                                   : m_oo->CreateDocumentFromTemplate(output::dotTemplate(Template));
            if (!opened)
                throw std::runtime_error("the report's document could not be opened");
        }
        m_oo->TableToCalc(data, hat, &m_formats, m_sheetIndex, m_sheetName, PaperOrientation, scaleToPageWidth, false,
                          StartRow, StartCol, TableFontSize);
    } else {
        if (m_sheetIndex == 0) {
            const bool opened = Template.isEmpty() ? m_excel->CreateDocument()
                                                   : m_excel->CreateDocumentFromTemplate(output::dotTemplate(Template));
            if (!opened)
                throw std::runtime_error("the report's document could not be opened");
        }
        m_excel->TableToExcel(data, hat, &m_formats, m_widths, StartRow, StartCol, IsMultiSheet ? m_sheetIndex : 0,
                              m_sheetName, PaperOrientation, scaleToPageWidth, false, TableFontSize);
    }
    if (IsMultiSheet)
        StartRow = 0;
    else
        m_sheetName.clear();
    ++m_sheetIndex;
    return true;
}

bool TReportExport::InsertIntoCell(int col, int row, const QVariant& value)
{
    if (m_sheetIndex == 0)
        return false;
    if (m_suite == 1)
        return m_oo->InsertIntoCell(col, row, value);
    if (m_suite == 2)
        return m_excel->InsertIntoCell(col, row, value);
    return false;
}

bool TReportExport::ShowReport()
{
    if (!CanShow())
        return false;
    try {
        return m_suite == 1 ? m_oo->DocumentVisible() : m_excel->DocumentVisible();
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("TReportExport.ShowReport: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

bool TReportExport::CloseDocument()
{
    if (m_suite == 1)
        return m_oo->CloseDocument();
    if (m_suite == 2)
        return m_excel->CloseDocument();
    return false;
}

} // namespace vc::reports
