#include "reports/engine/ReportConfiguration.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstddef>

namespace vc::reports {

namespace {

// The words of the kinds in a configuration, by the kinds' values (the first one, "const", also
// for a value not listed).
const char* const kCellKindWords[] = {"const", "sqldata", "sql"};
const char* const kRowKindWords[] = {"const", "sqldata", "sql", "condition"};

template <std::size_t N> QString kindWord(const char* const (&words)[N], int kind) {
    return QLatin1String(kind >= 0 && kind < int(N) ? words[kind] : words[0]);
}

// Kind words compare exactly; anything else means "const".
template <typename Kind, std::size_t N> Kind kindOfWord(const char* const (&words)[N], const QString& t) {
    for (std::size_t i = 0; i < N; ++i)
        if (t == QLatin1String(words[i]))
            return Kind(i);
    return Kind(0);
}

} // namespace

QString CellKindText(TReportCellKind k)
{
    return kindWord(kCellKindWords, int(k));
}

QString RowKindText(TReportRowKind k)
{
    return kindWord(kRowKindWords, int(k));
}

TReportCellKind CellKindFromText(const QString& t)
{
    return kindOfWord<TReportCellKind>(kCellKindWords, t);
}

TReportRowKind RowKindFromText(const QString& t)
{
    return kindOfWord<TReportRowKind>(kRowKindWords, t);
}

// ---- rows

TReportRow::TReportRow(TReportRowKind kind, TReportRow* owner) : m_kind(kind), m_owner(owner) {}

TReportRow* TReportRow::AppendRow(TReportRowKind kind)
{
    m_rows.push_back(std::make_unique<TReportRow>(kind, this));
    return m_rows.back().get();
}

QString TReportRow::Name() const
{
    if (!m_name.isEmpty())
        return m_name;
    if (m_cells.empty() || m_cells[0].Kind != TReportCellKind::rckConst)
        return {};
    QString n = m_cells[0].Value.toString();
    if (m_cells.size() > 1 && m_cells[1].Kind == TReportCellKind::rckConst)
        n += QLatin1Char(' ') + m_cells[1].Value.toString();
    return n;
}

const TReportCell* TReportRow::GetColumn(int index) const
{
    for (const TReportCell& c : m_cells)
        if (c.ColumnIndex == index)
            return &c;
    return m_owner ? m_owner->GetColumn(index) : nullptr;
}

QString TReportRow::ParentConditions(TSqlParams* params) const
{
    QStringList parts;
    for (const TReportRow* r = m_owner; r; r = r->m_owner) {
        const QString t = params ? r->m_conditions.Sql(*params) : r->m_conditions.Text();
        if (!t.isEmpty())
            parts.prepend(t);
    }
    return parts.join(QStringLiteral(" and "));
}

// ---- reading

namespace {


[[noreturn]] void fail(const QString& text) { throw TJsonError(text); }

QString text(const TDataObjectItem& o, const char* key, const QString& def = {})
{
    const QVariant v = o.DefaultValue(QString::fromLatin1(key), QVariant());
    if (!v.isValid() || IsJsonNull(v))
        return def;
    return v.toString();
}

// A number of the configuration: a JSON number, or a text holding an integer (the older writer
// kept every value as a text).
int number(const TDataObjectItem& o, const char* key, int def)
{
    const QVariant v = o.DefaultValue(QString::fromLatin1(key), QVariant());
    if (!v.isValid() || IsJsonNull(v))
        return def;
    if (v.metaType().id() == QMetaType::QString) {
        bool ok = false;
        const int n = v.toString().trimmed().toInt(&ok);
        if (!ok)
            fail(QCoreApplication::translate("ReportConfiguration", "Значення \"%1\" конфігурації звіту має бути числом.").arg(QString::fromLatin1(key)));
        return n;
    }
    if (v.metaType().id() == QMetaType::Bool)
        return v.toBool() ? 1 : 0;
    return int(v.toLongLong());
}

TDataArrayItem* array(const TDataObjectItem& o, const char* key, bool required)
{
    TDataItem* item = o.GetData(QString::fromLatin1(key));
    auto* a = dynamic_cast<TDataArrayItem*>(item);
    if (!a && (required || item))
        fail(QCoreApplication::translate("ReportConfiguration", "Конфігурація звіту: \"%1\" має бути масивом.").arg(QString::fromLatin1(key)));
    return a;
}

const TDataObjectItem& objectAt(const TDataArrayItem& a, int i, const char* key)
{
    auto* o = dynamic_cast<const TDataObjectItem*>(a.GetData(i));
    if (!o)
        fail(QCoreApplication::translate("ReportConfiguration", "Конфігурація звіту: елемент %1 масиву \"%2\" має бути об'єктом.").arg(i).arg(QString::fromLatin1(key)));
    return *o;
}

void readCellKeys(TReportCell& c, const TDataObjectItem& o)
{
    c.SqlIndex = number(o, "sqlindex", -1);
    c.SqlText = text(o, "sql");
    c.Ignore = number(o, "ignore", -1);
    c.IgnoreCondition = text(o, "ignorecondition");
    c.DetailIndex = number(o, "detail", -1);
    c.DetailSql = text(o, "detailsql");
    c.DetailSecondIndex = number(o, "detailsecond", -1);
    c.DetailSecondSql = text(o, "detailsecondsql");
}

QVariant valueOf(const TDataObjectItem& o, const char* key)
{
    auto* v = dynamic_cast<const TDataValueItem*>(o.GetData(QString::fromLatin1(key)));
    return v ? v->Value() : QVariant();
}

} // namespace

TReportConfiguration::TReportConfiguration() : m_main(std::make_unique<TReportRow>()) {}

TReportConfiguration::TReportConfiguration(const QString& json) : TReportConfiguration()
{
    SetJson(json);
}

QStringList TReportConfiguration::Sqls() const
{
    QStringList out;
    for (const auto& q : m_queries)
        out << q.Value;
    return out;
}

const TReportVisibleCondition* TReportConfiguration::FindVisibleCondition(const QString& name) const
{
    for (const auto& v : m_visible)
        if (QString::compare(v.Name, name, Qt::CaseInsensitive) == 0)
            return &v;
    return nullptr;
}

QString TReportConfiguration::SqlAt(int index) const
{
    return index >= 0 && index < int(m_queries.size()) ? m_queries[size_t(index)].Value : QString();
}

QString TReportConfiguration::ConditionAt(int index) const
{
    return index >= 0 && index < int(m_conditions.size()) ? m_conditions[size_t(index)].Value : QString();
}

void TReportConfiguration::setHandler(TReportRow& row)
{
    row.Conditions().SetOnCondition([this](int i) { return ConditionAt(i); });
}

void TReportConfiguration::readRow(TReportRow& row, const TDataObjectItem& from)
{
    row.Ignore = number(from, "ignore", -1);
    if (row.IsQueryRow()) {
        row.SqlIndex = number(from, "sqlindex", -1);
        row.SqlText = text(from, "sql");
    }
    const TDataArrayItem* cells = array(from, "columns", true);
    for (int i = 0; i < cells->Count(); ++i) {
        const TDataObjectItem& c = objectAt(*cells, i, "columns");
        TReportCell cell;
        cell.ColumnIndex = c.GetData(QStringLiteral("parent")) ? number(c, "parent", 0) : number(c, "index", 0);
        cell.Kind = CellKindFromText(text(c, "kind"));
        if (cell.Kind == TReportCellKind::rckConst) {
            const QVariant v = valueOf(c, "value");
            cell.Value = v.isValid() ? v : JsonNull();
        }
        readCellKeys(cell, c);
        row.Cells().push_back(cell);
    }
    if (TDataItem* cond = from.GetData(QStringLiteral("conditions"))) {
        row.Conditions().SetConditions(cond);
        setHandler(row);
    }
    if (const TDataArrayItem* rows = array(from, "rows", false))
        for (int i = 0; i < rows->Count(); ++i) {
            const TDataObjectItem& r = objectAt(*rows, i, "rows");
            readRow(*row.AppendRow(RowKindFromText(text(r, "kind"))), r);
        }
}

void TReportConfiguration::SetJson(const QString& json)
{
    if (json.trimmed().isEmpty())
        fail(QCoreApplication::translate("ReportConfiguration", "Конфігурація звіту порожня."));
    TDataObject doc;
    TJSONDataSerialize::Load(doc, json);

    Code = text(doc, "code");
    Name = text(doc, "name", QStringLiteral("<report>"));
    Template = text(doc, "template");
    TemplateDbf = text(doc, "dbf");
    DbfExport = number(doc, "exportdbf", -1) > 0;

    auto* main = dynamic_cast<TDataObjectItem*>(doc.GetData(QStringLiteral("main")));
    if (!main)
        fail(QCoreApplication::translate("ReportConfiguration", "Конфігурація звіту не має головного рядка \"main\"."));
    m_main = std::make_unique<TReportRow>(RowKindFromText(text(*main, "kind")));

    const TDataArrayItem* sqls = array(doc, "sqls", true);
    for (int i = 0; i < sqls->Count(); ++i) {
        TDataItem* e = sqls->GetData(i);
        if (auto* o = dynamic_cast<TDataObjectItem*>(e)) {
            m_queries.push_back({text(*o, "value"), text(*o, "name")});
        } else {
            const QString s = static_cast<TDataValueItem*>(e)->Value().toString();
            m_queries.push_back({s, s.left(32)});
        }
    }
    if (const TDataArrayItem* conds = array(doc, "conditions", false))
        for (int i = 0; i < conds->Count(); ++i) {
            TDataItem* e = conds->GetData(i);
            if (auto* o = dynamic_cast<TDataObjectItem*>(e)) {
                m_conditions.push_back({text(*o, "value"), text(*o, "name")});
            } else {
                const QString s = static_cast<TDataValueItem*>(e)->Value().toString();
                m_conditions.push_back({s, s.left(32)});
            }
        }

    const TDataArrayItem* columns = array(*main, "columns", true);
    for (int i = 0; i < columns->Count(); ++i) {
        const TDataObjectItem& c = objectAt(*columns, i, "columns");
        TReportColumn col;
        col.FieldName = text(c, "field");
        col.Title = text(c, "caption");
        col.Width = number(c, "width", 64);
        col.DataType = number(c, "type", 0);
        col.Kind = CellKindFromText(text(c, "kind"));
        col.ColumnIndex = number(c, "index", int(m_columns.size()));
        readCellKeys(col, c);
        m_columns.push_back(col);
    }
    if (const TDataArrayItem* visible = array(doc, "visible", false))
        for (int i = 0; i < visible->Count(); ++i) {
            const TDataObjectItem& v = objectAt(*visible, i, "visible");
            m_visible.push_back({text(v, "name"), text(v, "alias"), text(v, "condition")});
        }
    readRow(*m_main, *main);
}

// ---- writing

namespace {

void putValue(TDataObjectItem& o, const QString& key, const QVariant& v)
{
    o.Append(std::make_unique<TDataValueItem>(key, v));
}

void putConfValues(TDataObject& doc, const char* key, const std::vector<TReportConfValue>& values)
{
    auto* a = static_cast<TDataArrayItem*>(doc.Append(std::make_unique<TDataArrayItem>(QString::fromLatin1(key))));
    for (const auto& v : values) {
        if (!v.Name.isEmpty() && v.Name != v.Value.left(32)) {
            auto o = std::make_unique<TDataObjectItem>();
            putValue(*o, QStringLiteral("name"), v.Name);
            putValue(*o, QStringLiteral("value"), v.Value);
            a->Append(std::move(o));
        } else {
            a->Append(std::make_unique<TDataValueItem>(QString(), v.Value));
        }
    }
}

void putDetail(TDataObjectItem& o, const TReportCell& c)
{
    if (c.Ignore >= 0)
        putValue(o, QStringLiteral("ignore"), c.Ignore);
    if (!c.IgnoreCondition.isEmpty())
        putValue(o, QStringLiteral("ignorecondition"), c.IgnoreCondition);
    if (c.DetailIndex >= 0)
        putValue(o, QStringLiteral("detail"), c.DetailIndex);
    if (c.DetailSecondIndex >= 0)
        putValue(o, QStringLiteral("detailsecond"), c.DetailSecondIndex);
    if (!c.DetailSql.isEmpty())
        putValue(o, QStringLiteral("detailsql"), c.DetailSql);
    if (!c.DetailSecondSql.isEmpty())
        putValue(o, QStringLiteral("detailsecondsql"), c.DetailSecondSql);
}

} // namespace

void TReportConfiguration::writeRow(const TReportRow& row, TDataObjectItem& into, bool main) const
{
    if (!into.GetData(QStringLiteral("kind")))
        putValue(into, QStringLiteral("kind"), RowKindText(row.Kind()));
    if (row.Ignore >= 0)
        putValue(into, QStringLiteral("ignore"), row.Ignore);
    if (row.IsQueryRow()) {
        if (row.SqlIndex >= 0)
            putValue(into, QStringLiteral("sqlindex"), row.SqlIndex);
        if (!row.SqlText.isEmpty())
            putValue(into, QStringLiteral("sql"), row.SqlText);
    }
    if (!main && !row.Cells().empty()) {
        auto* a = static_cast<TDataArrayItem*>(into.Append(std::make_unique<TDataArrayItem>(QStringLiteral("columns"))));
        for (const TReportCell& c : row.Cells()) {
            auto o = std::make_unique<TDataObjectItem>();
            putValue(*o, QStringLiteral("parent"), c.ColumnIndex);
            if (c.Kind == TReportCellKind::rckConst)
                putValue(*o, QStringLiteral("value"), c.Value.isValid() ? c.Value : JsonNull());
            const TReportColumn* col = c.ColumnIndex >= 0 && c.ColumnIndex < int(m_columns.size())
                                           ? &m_columns[size_t(c.ColumnIndex)]
                                           : nullptr;
            if (!col || col->Kind != c.Kind)
                putValue(*o, QStringLiteral("kind"), CellKindText(c.Kind));
            if (!c.FieldName.isEmpty() && (!col || QString::compare(col->FieldName, c.FieldName, Qt::CaseInsensitive) != 0))
                putValue(*o, QStringLiteral("field"), c.FieldName);
            if (!c.SqlText.isEmpty() && (!col || col->SqlText != c.SqlText))
                putValue(*o, QStringLiteral("sql"), c.SqlText);
            if (!col || col->SqlIndex != c.SqlIndex)
                putValue(*o, QStringLiteral("sqlindex"), c.SqlIndex);
            putDetail(*o, c);
            a->Append(std::move(o));
        }
    }
    if (!m_conditions.empty() || row.Conditions().Conditions().Count() > 0) {
        auto c = row.Conditions().DataConditions();
        into.SetData(QStringLiteral("conditions"), *c);
    }
    if (!row.Rows().empty()) {
        auto* a = static_cast<TDataArrayItem*>(into.Append(std::make_unique<TDataArrayItem>(QStringLiteral("rows"))));
        for (const auto& child : row.Rows()) {
            auto o = std::make_unique<TDataObjectItem>();
            writeRow(*child, *o, false);
            a->Append(std::move(o));
        }
    }
}

std::unique_ptr<TDataObject> TReportConfiguration::Data() const
{
    auto doc = std::make_unique<TDataObject>();
    putValue(*doc, QStringLiteral("code"), Code);
    putValue(*doc, QStringLiteral("name"), Name);
    if (!Template.isEmpty())
        putValue(*doc, QStringLiteral("template"), Template);
    if (!TemplateDbf.isEmpty())
        putValue(*doc, QStringLiteral("dbf"), TemplateDbf);
    if (DbfExport)
        putValue(*doc, QStringLiteral("exportdbf"), 1);
    putConfValues(*doc, "sqls", m_queries); // "sqls" is required when read back
    if (!m_conditions.empty())
        putConfValues(*doc, "conditions", m_conditions);
    if (!m_visible.empty()) {
        auto* a = static_cast<TDataArrayItem*>(doc->Append(std::make_unique<TDataArrayItem>(QStringLiteral("visible"))));
        for (const auto& v : m_visible) {
            auto o = std::make_unique<TDataObjectItem>();
            putValue(*o, QStringLiteral("name"), v.Name);
            putValue(*o, QStringLiteral("alias"), v.Alias);
            putValue(*o, QStringLiteral("condition"), v.Condition);
            a->Append(std::move(o));
        }
    }
    auto main = std::make_unique<TDataObjectItem>(QStringLiteral("main"));
    putValue(*main, QStringLiteral("kind"), RowKindText(m_main->Kind()));
    auto* cols = static_cast<TDataArrayItem*>(main->Append(std::make_unique<TDataArrayItem>(QStringLiteral("columns"))));
    for (const TReportColumn& c : m_columns) {
        auto o = std::make_unique<TDataObjectItem>();
        putValue(*o, QStringLiteral("kind"), CellKindText(c.Kind));
        putValue(*o, QStringLiteral("index"), c.ColumnIndex);
        putValue(*o, QStringLiteral("field"), c.FieldName);
        putValue(*o, QStringLiteral("type"), c.DataType);
        putValue(*o, QStringLiteral("caption"), c.Title);
        putValue(*o, QStringLiteral("width"), c.Width);
        if (c.SqlIndex >= 0)
            putValue(*o, QStringLiteral("sqlindex"), c.SqlIndex);
        if (!c.SqlText.isEmpty())
            putValue(*o, QStringLiteral("sql"), c.SqlText);
        putDetail(*o, c);
        cols->Append(std::move(o));
    }
    writeRow(*m_main, *main, true);
    doc->Append(std::move(main));
    return doc;
}

QString TReportConfiguration::Json() const { return Data()->Json(); }

// ---- row numbers

namespace {

void walk(const TReportRow& row, std::vector<const TReportRow*>& out)
{
    for (const auto& child : row.Rows()) {
        out.push_back(child.get());
        walk(*child, out);
    }
}

} // namespace

TReportRow* TReportConfiguration::GetRow(int index) const
{
    std::vector<const TReportRow*> rows;
    walk(*m_main, rows);
    return index >= 0 && index < int(rows.size()) ? const_cast<TReportRow*>(rows[size_t(index)]) : nullptr;
}

int TReportConfiguration::RowCount() const
{
    std::vector<const TReportRow*> rows;
    walk(*m_main, rows);
    return int(rows.size());
}

int TReportConfiguration::RowNumber(const TReportRow* row) const
{
    std::vector<const TReportRow*> rows;
    walk(*m_main, rows);
    if (row == m_main.get())
        return int(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == row)
            return int(i);
    return -1;
}

QString TReportConfiguration::GetConditionValueList(const TReportRow& row, const QString& field) const
{
    QStringList parts;
    const QString own = row.Conditions().AllValues(field);
    if (!own.isEmpty())
        parts << own;
    for (const auto& child : row.Rows()) {
        const QString c = GetConditionValueList(*child, field);
        if (!c.isEmpty())
            parts << c;
    }
    return parts.join(QStringLiteral(", "));
}

// ---- storage

TStoredReport ReadStoredReport(db::Database& db, int id)
{
    db::Transaction tr(db, db::TransactionParams::readOnly());
    tr.start();
    db::Query q(db, tr);
    TStoredReport out;
    const auto title = q.firstValue(
        QStringLiteral("select CONFIGURATION from REPORTS where reportid = :id and recordtype = 0"), {{QStringLiteral("id"), id}});
    if (title)
        out.title = title->toString();
    q.prepare(QStringLiteral("select CONFIGURATION from REPORTS where reportid = :id and recordtype = 1 order by part"));
    q.setParam(QStringLiteral("id"), id);
    q.execute();
    while (q.next())
        out.json += q.value(0).toString();
    q.close();
    tr.commit();
    if (out.json.trimmed().isEmpty())
        throw TJsonError(QCoreApplication::translate("ReportConfiguration", "Звіт №%1 не має конфігурації в таблиці REPORTS.")
                             .arg(id));
    return out;
}

} // namespace vc::reports
