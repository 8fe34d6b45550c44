#include "reports/engine/StatReport.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/log/Log.h"
#include "core/objects/Institution.h"
#include "core/rules/Formatting.h"
#include "core/rules/WaitWindow.h"
#include "office/engine/Templates.h"
#include "office/office/GridData.h"
#include "office/statistical/SpreadSheet.h"

#include <QLocale>

#include <map>

namespace vc::stat {

// ---- the memory table

TMemoryTable::TMemoryTable(QObject* parent) : QAbstractTableModel(parent) {}

void TMemoryTable::SetFields(QList<TStatField> fields)
{
    beginResetModel();
    m_fields = std::move(fields);
    m_rows.clear();
    endResetModel();
}

int TMemoryTable::FieldIndex(const QString& name) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].name == name)
            return i;
    return -1;
}

void TMemoryTable::Clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void TMemoryTable::Append(const QVariantList& row)
{
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size()));
    QVariantList r = row;
    while (r.size() < m_fields.size())
        r << QVariant();
    m_rows << r;
    endInsertRows();
}

QVariant TMemoryTable::Value(int row, const QString& field) const
{
    const int f = FieldIndex(field);
    return row >= 0 && row < m_rows.size() && f >= 0 ? m_rows[row].value(f) : QVariant();
}

int TMemoryTable::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TMemoryTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_fields.size());
}

QVariant TMemoryTable::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_fields.size())
        return {};
    const QVariant v = m_rows[index.row()].value(index.column());
    const TStatField& f = m_fields[index.column()];
    if (role == Qt::DisplayRole) {
        if (!v.isValid())
            return QString();
        if (f.type == TFieldType::ftDate)
            return QLocale(QLocale::Ukrainian).toString(v.toDate(), QStringLiteral("dd.MM.yyyy"));
        if (f.type == TFieldType::ftFloat)
            return QLocale(QLocale::Ukrainian).toString(v.toDouble(), 'f', 2);
        return v.toString();
    }
    if (role == Qt::EditRole)
        return v;
    if (role == Qt::TextAlignmentRole && (isIntegerType(f.type) || f.type == TFieldType::ftFloat))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant TMemoryTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_fields.size())
        return m_fields[section].caption;
    return QAbstractTableModel::headerData(section, orientation, role);
}

namespace {

// The memory table as the spreadsheet layer reads a grid: the fields as columns, hidden ones
// not shown.
class TTableGrid : public TGridData {
public:
    explicit TTableGrid(const TMemoryTable& md) : m_md(md) {}
    QList<TGridColumn> columns() const override
    {
        QList<TGridColumn> c;
        for (const TStatField& f : m_md.Fields())
            c << TGridColumn{f.name, f.caption, !f.hidden, {}};
        return c;
    }
    int recordCount() const override { return int(m_md.Rows().size()); }
    int fieldCount() const override { return int(m_md.Fields().size()); }
    QString fieldName(int field) const override { return m_md.Fields().value(field).name; }
    int fieldIndex(const QString& name) const override
    {
        for (int i = 0; i < m_md.Fields().size(); ++i)
            if (m_md.Fields()[i].name.compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
    TFieldType fieldType(int field) const override { return m_md.Fields().value(field).type; }
    QVariant value(int row, int field) const override { return m_md.Rows().value(row).value(field); }
    QString text(int row, int field) const override
    {
        const QVariant v = value(row, field);
        if (!v.isValid())
            return {};
        if (fieldType(field) == TFieldType::ftDate)
            return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
        return v.toString();
    }
    QString displayText(int row, int field) const override { return text(row, field); }
    int currentRow() const override { return m_row; }
    void setCurrentRow(int row) override { m_row = row; }

private:
    const TMemoryTable& m_md;
    int m_row = -1;
};

QString DateText(const QVariant& v)
{
    return v.isValid() ? QLocale(QLocale::Ukrainian).toString(v.toDate(), QStringLiteral("dd.MM.yyyy")) : QString();
}

TStatField Int(const char* name, const QString& caption = {}, int width = -1)
{
    return TStatField{QString::fromLatin1(name), TFieldType::ftInteger, caption, width, false};
}
TStatField Str(const char* name, const QString& caption = {}, int width = -1)
{
    return TStatField{QString::fromLatin1(name), TFieldType::ftString, caption, width, false};
}
TStatField Dat(const char* name, const QString& caption = {}, int width = -1)
{
    return TStatField{QString::fromLatin1(name), TFieldType::ftDate, caption, width, false};
}
TStatField Hidden(TStatField f)
{
    f.hidden = true;
    return f;
}

// The key of the person a row lists, hidden.
QList<TStatField> PersonKeyFields()
{
    return {Hidden(Int("DIC_OBLAST_ID")), Hidden(Int("GRUPPA")), Hidden(Int("TERRITORIY")), Hidden(Int("NOM_USTAN")),
            Hidden(Int("REG_KADR_PD_ID"))};
}

// A count column of a form: its field, caption and the condition that makes a person count
// there. The count statement sums the condition and the drill-down appends the same text, so
// the persons listed behind a figure are exactly those counted.
struct TCountColumn {
    const char* field;
    const char* caption;
    QString condition; // empty: every person of the row
};

QString CountSelect(const QList<TCountColumn>& columns, const QString& militaryJoin)
{
    QString sql = QStringLiteral("select count(p.rdb$db_key) as WorkerCount");
    for (const TCountColumn& c : columns)
        sql += QStringLiteral(",\r\n  sum(case when (%1) then 1 else 0 end) as %2").arg(c.condition, QLatin1String(c.field));
    return sql + QStringLiteral("\r\nfrom reg_kadr_pd p\r\n") + militaryJoin;
}

// The forms count persons: each person joins one military record at most. Table 1 reads the
// record on the register (the latest, should a card hold two); table 2 the record on the
// register, else the person's latest record, so that a record closed long ago beside the current
// one neither counts the person twice nor lists him twice.
const char* const kViyskJoinT1 =
    "  left join reg_kadr_viysk v on (p.dic_oblast_id = v.dic_oblast_id and p.gruppa = v.gruppa and p.territoriy = "
    "v.territoriy and p.nom_ustan = v.nom_ustan and p.reg_kadr_pd_id = v.reg_kadr_pd_id and v.status ='Перебуває на обліку' "
    "and v.reg_kadr_viysk_id = (select max(v1.reg_kadr_viysk_id) from reg_kadr_viysk v1 where v1.dic_oblast_id = "
    "p.dic_oblast_id and v1.gruppa = p.gruppa and v1.territoriy = p.territoriy and v1.nom_ustan = p.nom_ustan and "
    "v1.reg_kadr_pd_id = p.reg_kadr_pd_id and v1.status = 'Перебуває на обліку')) ";
const char* const kViyskJoinT2 =
    "  left join reg_kadr_viysk v on (p.dic_oblast_id = v.dic_oblast_id and p.gruppa = v.gruppa and p.territoriy = "
    "v.territoriy and p.nom_ustan = v.nom_ustan and p.reg_kadr_pd_id = v.reg_kadr_pd_id "
    "and v.reg_kadr_viysk_id = (select first 1 v1.reg_kadr_viysk_id from reg_kadr_viysk v1 where v1.dic_oblast_id = "
    "p.dic_oblast_id and v1.gruppa = p.gruppa and v1.territoriy = p.territoriy and v1.nom_ustan = p.nom_ustan and "
    "v1.reg_kadr_pd_id = p.reg_kadr_pd_id order by case when v1.status = 'Перебуває на обліку' then 0 else 1 end, "
    "v1.reg_kadr_viysk_id desc)) ";

QString MilitaryDetailSelect(const QString& militaryJoin)
{
    return QStringLiteral(
               "select p.dic_oblast_id, p.gruppa, p.territoriy, p.nom_ustan, p.reg_kadr_pd_id, p.tab_nom, p.fio, p.sex, "
               "p.narodg_date,\r\n  sz.nazva2 as status, mp.nazva_short as medtype, r.nazva_org, r.nazva_podr, r.nazva_pos,\r\n"
               "  v.vidnoshennya, sklad.nazva as sklad_name, viysk_zvan.nazva as viysk_zvan_nazva, v.mp, v.vos, v.status as vstatus\r\n"
               "from reg_kadr_pd p\r\n") +
           militaryJoin +
           QStringLiteral(
               "\r\n  left join dic_sklad sklad on (v.dic_rid_viysk_id = sklad.dic_rid_viysk_id and v.dic_sklad_id = sklad.dic_sklad_id) "
               "\r\n  left join dic_viysk_zvan viysk_zvan on (v.dic_viysk_zvan_id = viysk_zvan.dic_viysk_zvan_id) "
               "\r\n  left join dic_stan_zapisi sz on (p.dic_stan_zapisi_id = sz.dic_stan_zapisi_id) "
               "\r\n  left join dic_med_prac mp on (p.dic_med_prac_id2 = mp.dic_med_prac_id) ");
}

QString MilitaryRelationText(const QVariant& v)
{
    if (!v.isValid())
        return {};
    switch (v.toInt()) {
    case 0: return QCoreApplication::translate("TCommonReport", "Військовозобов'язаний");
    case 1: return QCoreApplication::translate("TCommonReport", "Невійськовозобов'язаний");
    case 2: return QCoreApplication::translate("TCommonReport", "Призовник");
    default: return {};
    }
}

// The persons of a drill-down statement: the worker's key, then the shown columns.
TPersonList PersonRows(const QList<QVariantList>& rows, const QStringList& names, const QStringList& captions)
{
    TPersonList list;
    list.fields = names;
    list.captions = captions;
    list.rows = rows;
    const int rel = names.indexOf(QStringLiteral("VIDNOSHENNYA"));
    if (rel >= 0)
        for (QVariantList& r : list.rows)
            r[rel] = MilitaryRelationText(r[rel]);
    return list;
}

QStringList MilitaryDetailCaptions()
{
    return {QString(), QString(), QString(), QString(), TCommonReport::tr("Код"), TCommonReport::tr("Таб. №"),
            TCommonReport::tr("Прізвище, ім'я, по батькові"), TCommonReport::tr("Стать"), TCommonReport::tr("Дата народження"),
            TCommonReport::tr("Стан"), TCommonReport::tr("Тип мед. персоналу"), TCommonReport::tr("Установа"),
            TCommonReport::tr("Підрозділ"), TCommonReport::tr("Посада"), TCommonReport::tr("Від. до військ.сл."),
            TCommonReport::tr("Склад"), TCommonReport::tr("Військ. звання"), TCommonReport::tr("Наявність \"СО\",\"МП\""),
            TCommonReport::tr("ВОС"), TCommonReport::tr("Статус")};
}

} // namespace

// ---- the framework

// What the window's own report kinds differ in besides their computation: the spreadsheet
// template and the cells their data start at, the figures' decimals, whether the persons behind
// a figure are listed, whether the window prints them into the template, and whether a run asks
// a date or a year.
struct TStatReportParams {
    TReportType kind;
    const char* templateName = ""; // none: the report is not printed into a template
    int firstRow = 0, firstCol = 0, firstDataField = 0, precision = 0;
    bool hasDescription = false;
    bool canPrint = true;
    bool needsDate = false;
    bool needsYear = false;
};

namespace {

const TStatReportParams kStatReports[] = {
    {.kind = form6b, .templateName = "f6b_t1.xlt", .firstRow = 11, .firstCol = 1, .firstDataField = 1, .hasDescription = true},
    // the window prints table 1 of the form only
    {.kind = form6bt2, .templateName = "f6b_t2.xlt", .firstRow = 10, .firstCol = 2, .firstDataField = 2, .hasDescription = true,
     .canPrint = false},
    // a text document the report settings fill from the two rows
    {.kind = form10poi, .hasDescription = true, .canPrint = false},
    {.kind = formMilitaryRecord, .templateName = "fmilrecord.xlt", .firstRow = 5},
    {.kind = formQualReqDoc, .templateName = "qualreqdoc.xlt", .firstRow = 5},
    {.kind = formQualReqNurse, .templateName = "qualreqnurse.xlt", .firstRow = 5},
    {.kind = formWorkerByYear, .templateName = "yearwork.xlt", .firstRow = 1, .precision = 2},
    {.kind = formAttestReport, .templateName = "attestdoc.xlt", .firstRow = 5, .needsDate = true},
};

} // namespace

TCommonReport::TCommonReport(TMemoryTable& md, TReportType kind) : _md(md)
{
    for (const TStatReportParams& p : kStatReports)
        if (p.kind == kind)
            m_params = &p;
}

bool TCommonReport::HasDescription() const { return m_params && m_params->hasDescription; }
bool TCommonReport::NeedsDate() const { return m_params && m_params->needsDate; }
bool TCommonReport::NeedsYear() const { return m_params && m_params->needsYear; }
bool TCommonReport::CanPrint() const { return !m_params || m_params->canPrint; }

void TCommonReport::PrepareForPrint()
{
    if (!m_params)
        return;
    _template = QString::fromLatin1(m_params->templateName);
    _first_xlt_row = m_params->firstRow;
    _first_xlt_col = m_params->firstCol;
    _first_data_field = m_params->firstDataField;
    _precision = m_params->precision;
}

void TCommonReport::Init()
{
    _md.SetFields(CreateFields());
}

void TCommonReport::SetColumnTitle(const QString& fieldName, const QString& caption, int width)
{
    const int f = _md.FieldIndex(fieldName);
    if (f < 0)
        return;
    _md.Field(f).caption = caption;
    if (width >= 0)
        _md.Field(f).width = width;
}

void TCommonReport::HideColumn(const QString& fieldName)
{
    const int f = _md.FieldIndex(fieldName);
    if (f >= 0)
        _md.Field(f).hidden = true;
}

void TCommonReport::Select(db::Database& database, const QString& sql, const QVariantMap& extra,
                           const std::function<void(const QVariantList&, const QStringList&)>& row) const
{
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    db::Query q(database, tr);
    // A form's statements stay prepared on the connection: the engine's preparing of the joins
    // took most of one institution's time, and forming the form again (another institution,
    // another date) takes them as they are.
    q.setKeepPrepared(true);
    q.prepare(sql);
    q.setParams(_params);
    q.setParams(extra);
    q.execute();
    QStringList names;
    for (int i = 0; i < q.fieldCount(); ++i)
        names << q.field(i).name.toUpper();
    QList<QVariantList> rows;
    while (q.next())
        rows << q.row();
    q.close();
    tr.commit();
    for (const QVariantList& r : rows)
        row(r, names);
}

TCommonReport::TSelected TCommonReport::SelectAll(db::Database& database, const QString& sql, const QVariantMap& extra) const
{
    TSelected out;
    Select(database, sql, extra, [&](const QVariantList& v, const QStringList& n) {
        out.rows << v;
        out.names = n;
    });
    return out;
}

TCommonReport::TSelected TCommonReport::SelectAllOrFail(db::Database& database, const QString& sql, const QString& all) const
{
    try {
        return SelectAll(database, sql);
    } catch (const std::exception& e) {
        Fail(all, all, e);
    }
}

void TCommonReport::Fail(const QString& rowName, const QString& column, const std::exception& e) const
{
    WriteLog(QStringLiteral("%1: %2 / %3: %4").arg(GetName(), rowName, column, QString::fromUtf8(e.what())));
    _md.Clear();
    throw TStatReportError(tr("Звіт «%1» не сформовано: не обчислено рядок «%2», графу «%3».\n%4")
                               .arg(GetName(), rowName, column, QString::fromUtf8(e.what())));
}

void TCommonReport::Execute(db::Database& database, const QVariantMap* params)
{
    if (params)
        _params = *params;
    _md.Clear();
    Fill(database);
    SetGridColums();
}

TPersonList TCommonReport::GetDescription(db::Database&, int, int)
{
    return {};
}

// The persons behind a figure of a form 6-Б: the detail statement over the military record
// joined by `militaryJoin`, the row's condition and, for a count column, the column's.
TPersonList TCommonReport::MilitaryDescription(db::Database& database, const QString& militaryJoin, int row, int column)
{
    const int id = _md.Value(row, QStringLiteral("RecId")).toInt();
    if (row < 0 || id < 0 || id >= _rowConditions.size())
        return {};
    QString sql = MilitaryDetailSelect(militaryJoin) + _join + QLatin1Char(' ') + _condition + _rowConditions[id];
    if (column > 3 && column - 4 < _colConditions.size())
        sql += QStringLiteral("\r\n and (") + _colConditions[column - 4] + QLatin1Char(')');
    const TSelected s = SelectAll(database, sql);
    return PersonRows(s.rows, s.names, MilitaryDetailCaptions());
}

bool TCommonReport::Print(const QStringList& replacements)
{
    PrepareForPrint();
    const QString templ = _template.trimmed();
    const bool withTemplate = !templ.isEmpty();
    TTableGrid grid(_md);
    const WaitWindowScope wait(0);
    QVariant data;
    const bool titles = !withTemplate;
    std::unique_ptr<uOffice::TSpreadSheet> engine;
    if (!uOffice::ExportGridToArray(grid, data, titles, _first_data_field, -1) || !uOffice::ChooseSpreadsheetEngine(engine))
        return false;
    try {
        if (withTemplate) {
            const QString path = output::resolveTemplatePath(templ);
            if (path.isEmpty() || !engine->OpenDocument(path, false)) {
                WriteLog(QStringLiteral("%1: no template %2").arg(GetName(), templ));
                return false;
            }
        } else if (!engine->CreateDocument()) {
            return false;
        }
        const QString sep = engine->GetDecimalSeparator();
        const int col0 = _first_xlt_col;
        int row0 = _first_xlt_row;
        QList<TStatField> exported;
        int seen = 0;
        for (const TStatField& f : _md.Fields())
            if (!f.hidden && seen++ >= _first_data_field)
                exported << f;
        const int C = std::max(0, int(exported.size()) - 1);
        const int R = std::max(0, int(_md.Rows().size()) - 1) + (titles ? 1 : 0);
        if (!withTemplate) {
            engine->SetSheetName(0, QStringLiteral("Звіт"));
            uOffice::TOfficeFormat bold;
            uOffice::TOfficeFontStyle boldStyle;
            boldStyle << uOffice::ofsBold;
            bold.SetFontStyle(true, boldStyle);
            engine->FormatRange(col0, row0, col0 + C, row0, bold);
            QVariant title = GetName();
            engine->InsertIntoCell(0, 1, title);
            uOffice::TOfficeFormat head = bold;
            head.SetFontSize(true, 14);
            head.SetMergeCells(true, true);
            head.SetHorAlignment(true, uOffice::ohaLeft);
            engine->FormatRange(col0, 1, col0 + C, 1, head);
        }
        engine->FillRange(col0, row0, data);
        engine->SetRangeBorder(col0, row0, col0 + C, row0 + R, uOffice::allBorders());
        for (int k = 0; k < exported.size(); ++k) {
            uOffice::TOfficeFormat f;
            if (exported[k].type == TFieldType::ftFloat) {
                const QString zeros(_precision, QLatin1Char('0'));
                f.SetNumberFormat(true, QStringLiteral("0") + sep + zeros + QStringLiteral(";-0") + sep + zeros + QStringLiteral(";;@"));
            } else if (exported[k].type != TFieldType::ftDate) {
                f.SetNumberFormat(true, QStringLiteral("0;-0;;@"));
            }
            if (exported[k].type == TFieldType::ftString)
                f.SetWrapText(true, true);
            engine->FormatRange(col0 + k, row0, col0 + k, row0 + R, f);
        }
        if (!withTemplate) {
            QVariant a = QStringLiteral("<lpz_name>"), b = QStringLiteral("<date_time>"), c = QStringLiteral("<conditions>");
            engine->InsertIntoCell(0, 0, a);
            engine->InsertIntoCell(3, 0, b);
            engine->InsertIntoCell(1, 2, c);
        }
        if (!replacements.isEmpty())
            engine->ReplaceData(replacements);
        return engine->DocumentVisible();
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("%1: %2").arg(GetName(), QString::fromUtf8(e.what())));
        return false;
    }
}

QString InstitutionCondition(const TInstitutionKey& key)
{
    return QStringLiteral("where ") + TInstitutionUtil::GetScopeCondition(key, QStringLiteral("p.")).text;
}

QString CardCondition(const TInstitutionKey& key)
{
    return InstitutionCondition(key) + QStringLiteral(" and p.dic_stan_zapisi_id in (0, 4, 6)");
}

QString JoinFullName(const QString& surname, const QString& name, const QString& patronymic)
{
    QString s = surname.trimmed();
    for (const QString& part : {name.trimmed(), patronymic.trimmed()})
        if (!part.isEmpty())
            s += QLatin1Char(' ') + part;
    return s;
}

// ---- form 6-Б, table 1

namespace {

const QString kBooked = QStringLiteral("v.mp = 'Спецоблік'");
QString Age(int from, int to)
{
    QString s = QStringLiteral("v.mp = 'Спецоблік' and v.dic_rid_viysk_id <> 1");
    if (from > 0)
        s += QStringLiteral(" and dateadd(year, %1, p.narodg_date) <= current_date").arg(from);
    return s + QStringLiteral(" and dateadd(year, %1, p.narodg_date) > current_date").arg(to);
}

// A table of form 6-Б: a row a group of workers (its condition), a figure the workers of the group
// and then those of each count column (the columns' conditions); a figure opens the persons
// behind it.
class TMilitaryCountReport : public TCommonReport {
protected:
    // `militaryJoin`: how a person's military record is joined; `workers`: the caption of the
    // column of all the group's workers, in the table's words.
    TMilitaryCountReport(TMemoryTable& md, TReportType type, const char* militaryJoin, const QList<TCountColumn>& columns,
                         const QString& workers)
        : TCommonReport(md, type), m_join(QString::fromUtf8(militaryJoin)), m_columns(columns), m_workers(workers)
    {
        for (const TCountColumn& c : columns)
            _colConditions << c.condition;
    }
    // The cells of row `id` before its figures (its id first), and its name where it failed.
    virtual QVariantList RowHead(int id) const = 0;
    virtual QString RowName(int id) const = 0;

    void Fill(db::Database& database) override
    {
        const QString select = CountSelect(m_columns, m_join);
        for (int id = 0; id < _rowConditions.size(); ++id) {
            QVariantList row = RowHead(id);
            try {
                Select(database, select + _join + QLatin1Char(' ') + _condition + _rowConditions[id], {},
                       [&](const QVariantList& v, const QStringList&) {
                           for (const QVariant& x : v)
                               row << (x.isValid() ? x.toInt() : 0);
                       });
            } catch (const std::exception& e) {
                Fail(RowName(id), m_workers, e);
            }
            _md.Append(row);
        }
    }
    TPersonList GetDescription(db::Database& database, int row, int column) override
    {
        return MilitaryDescription(database, m_join, row, column);
    }

private:
    QString m_join;
    QList<TCountColumn> m_columns;
    QString m_workers;
};

class TReport6B : public TMilitaryCountReport {
    Q_DECLARE_TR_FUNCTIONS(TReport6B)
public:
    explicit TReport6B(TMemoryTable& md)
        : TMilitaryCountReport(md, form6b, kViyskJoinT1, Columns(), tr("Ч-ть працюючих"))
    {
        Init();
        const char* const rows[] = {
            " and ((dd.ZKPPTR like '1%') or (dd.k4_prof in (20, 100)))",
            " and ((dd.ZKPPTR like '2%') or (dd.k4_prof in (606, 701, 2034)))",
            " and ((dd.ZKPPTR like '3%') or (dd.k4_prof in (305, 2035, 2037, 2038, 2052, 2053, 2101, 6183)))",
            " and (dd.ZKPPTR like '4%')",
            " and ((dd.ZKPPTR like '5%'))",
            " and ((dd.ZKPPTR like '6%'))",
            " and ((dd.ZKPPTR like '7%'))",
            " and (dd.ZKPPTR like '8%')",
            " and ((dd.ZKPPTR like '9%') or (dd.k4_prof in (6260)))",
            " and (0=1)",
            "",
        };
        for (const char* r : rows)
            _rowConditions << QString::fromUtf8(r);
    }
    QString GetName() const override { return tr("Форма 6-Б. Про чисельність працюючих та військовозобов'язаних"); }

    static QList<TCountColumn> Columns()
    {
        return {
            {"MilitaryGeneralCount", QT_TR_NOOP("Ч-ть військ-х"), QStringLiteral("v.vidnoshennya = 0")},
            {"MilitaryOfficerGeneralCount", QT_TR_NOOP("Ч-ть офіцер."), QStringLiteral("v.vidnoshennya = 0 and v.dic_rid_viysk_id = 1")},
            {"MilitarySergeantGeneralCount", QT_TR_NOOP("Ч-ть серж."),
             QStringLiteral("v.vidnoshennya = 0 and v.dic_viysk_zvan_id in (3, 4, 5, 6, 7, 8, 19, 20, 21, 22, 23, 24, 31, 33)")},
            {"MilitaryPrivateGeneralCount", QT_TR_NOOP("Ч-ть ряд-х"),
             QStringLiteral("v.vidnoshennya = 0 and v.dic_viysk_zvan_id in (1, 2, 17, 18, 30, 34)")},
            {"MilitaryBookingCount", QT_TR_NOOP("К-ть забр."), kBooked},
            {"MilitaryOfficerBookingCount", QT_TR_NOOP("К-ть забр. офіц."), kBooked + QStringLiteral(" and v.dic_rid_viysk_id = 1")},
            {"MilitaryPrivate1BookingCount", QT_TR_NOOP("К-ть забр. ряд. до 35"), Age(0, 35)},
            {"MilitaryPrivate2BookingCount", QT_TR_NOOP("К-ть забр. ряд. 35-40"), Age(35, 40)},
            {"MilitaryPrivate3BookingCount", QT_TR_NOOP("К-ть забр. ряд. 40-45"), Age(40, 45)},
            {"MilitaryPrivate4BookingCount", QT_TR_NOOP("К-ть забр. ряд. 45-60"), Age(45, 60)},
            {"MilitaryNonBookingCount", QT_TR_NOOP("Ч-ть незабр. без м.п."),
             QStringLiteral("v.vidnoshennya = 0 and v.mp <> 'Спецоблік' and v.mp <> 'Мобілізаційне предписання'")},
        };
    }

protected:
    QList<TStatField> CreateFields() override
    {
        QList<TStatField> f{Hidden(Int("RecId")), Str("Name", tr("Назва"), 400), Int("RecNumber", tr("№п/п")),
                            Int("WorkerCount", tr("Ч-ть працюючих"))};
        for (const TCountColumn& c : Columns())
            f << Int(c.field, tr(c.caption));
        return f;
    }
    QVariantList RowHead(int id) const override { return {id, RowName(id), id + 1}; }
    QString RowName(int id) const override
    {
        const QString names[] = {tr("Керівники"), tr("Професіонали"), tr("Фахівці"), tr("Технічні службовці"),
                                 tr("Працівники сфери торгівлі та послуг"),
                                 tr("Кваліфіковані робітники сільського та лісового господарства, риборозведення та рибальства"),
                                 tr("Кваліфіковані робітники"),
                                 tr("Робітники з обслуговування, експлуатації та контролювання за роботою технологічного "
                                    "устаткування, складання устаткування та машин"),
                                 tr("Найпростіші професії"), tr("Студенти"), tr("Всього")};
        return names[id];
    }
};

// ---- form 6-Б, table 2

class TReport6BT2 : public TMilitaryCountReport {
    Q_DECLARE_TR_FUNCTIONS(TReport6BT2)
public:
    explicit TReport6BT2(TMemoryTable& md)
        : TMilitaryCountReport(md, form6bt2, kViyskJoinT2, Columns(), tr("Всього працюючих"))
    {
        Init();
        const QString n = QStringLiteral(" and (r.k_sklad <> 'керівник') and (p.dic_med_prac_id2 = 1)");
        const auto vos = [&](const char* code) { return n + QStringLiteral(" and (v.vos='%1')").arg(QLatin1String(code)); };
        add("I", tr("Керівний склад (всього)"), QStringLiteral(" and r.k_sklad = 'керівник'"));
        add("I", tr("з них лікарів"), QStringLiteral(" and (r.k_sklad = 'керівник') and (p.dic_med_prac_id2 = 1)"));
        add("IV.1", tr("Лікарі (всього)"), n);
        add("IV.1", tr("з них Хірурги (всього)"), n + QStringLiteral(" and (s.dic_spec_id in (28, 40, 69, 75, 103, 116, 124, 125, 126))"));
        const struct {
            const char* code;
            const char* text;
        } surgeons[] = {{"901301", QT_TR_NOOP("хір.загальн.")},       {"901303", QT_TR_NOOP("нейрохірург")},
                        {"901304", QT_TR_NOOP("торок.хірург")},       {"901305", QT_TR_NOOP("серд.-судинна хір.")},
                        {"901306", QT_TR_NOOP("хірург.леген.-туб.")}, {"901307", QT_TR_NOOP("хірург.уролог.")},
                        {"901308", QT_TR_NOOP("хірург-гінеколог")},   {"901309", QT_TR_NOOP("хірург-проктолог")},
                        {"901310", QT_TR_NOOP("хірург-онголог")},     {"901311", QT_TR_NOOP("хірург-дитяч.")},
                        {"901312", QT_TR_NOOP("хірург.щел. лицев. ")}, {"901313", QT_TR_NOOP("хірург-травм.ортоп.")},
                        {"901314", QT_TR_NOOP("хірург терміч.враж.")}, {"902702", QT_TR_NOOP("хірург-офтальмолог")},
                        {"902802", QT_TR_NOOP("хірург-лор")},         {"902902", QT_TR_NOOP("хірург стоматолог")}};
        for (const auto& s : surgeons)
            add("IV.1", tr("в т.ч.маючих ВОС: ") + QLatin1String(s.code) + QStringLiteral(" (") + tr(s.text) + QLatin1Char(')'),
                vos(s.code));
        add("IV.2", tr("902401 (невропатолог)"), vos("902401"));
        add("IV.3", tr("902001 (терапевти)"), vos("902001"));
        add("IV.4", tr("Педіатри "), QStringLiteral(" and (r.k_sklad <> 'керівник') and (s.dic_spec_id = 84)"));
        add("IV.5", tr("902901 (стоматол. лікувальн.)"), vos("902901"));
        add("IV.6", tr("901400 (анестез. реанімат.)"), vos("901400"));
        add("IV.7", tr("905000 (епідеміологи)-всього"), vos("905000"));
        add("IV.8", tr("905200 (бактеріологи і вірусологи)"), n + QStringLiteral(" and (v.vos in ('905200', '905300'))"));
        add("IV.8", tr(" - з них маючих ВОС 905300 (ОНІ)"), vos("905300"));
        add("IV.9", tr("902300 (інфекціоністи)"), n + QStringLiteral(" and (v.vos in ('902300', '902302'))"));
        add("IV.9", tr(" - з них маючих ВОС 902302 (ОНІ)"), vos("902302"));
        add("IV.10", tr("904300 (лікарі-лаборанти)"), n + QStringLiteral(" and (v.vos in ('904300', '905500'))"));
        add("IV.10", tr(" - з них маючих ВОС: 904300 (клін.лаб.)"), vos("904300"));
        add("IV.10", tr(" - з них маючих ВОС: 905500 (бак.лаб.)"), vos("905500"));
        add("IV.11", tr("в т.ч.маючих ВОС: 904500 (токсикологи)"), vos("904500"));
        add("IV.12", tr("Інші лікарі"),
            n + QStringLiteral(" and (not (s.dic_spec_id in (28, 40, 69, 75, 84, 103, 116, 124, 125, 126)))\r\n"
                               " and (not v.vos in ('902401', '902001', '902901', '901400', '905000', '905200', '905300', "
                               "'902300', '902302', '904300', '905500', '904500'))"));
        add("V", tr("Середній медичний персонал (всього)"), QStringLiteral(" and (p.dic_med_prac_id2 = 2)"));
        add("V", tr("в т.ч. 879544 (операц. сестри)"), QStringLiteral(" and (p.dic_med_prac_id2 = 2) and (v.vos='879544')"));
        add("VI", tr("909000 (провізори )"),
            QStringLiteral(" and (r.k_sklad <> 'керівник') and (p.dic_med_prac_id2 = 4) and (v.vos='909000')"));
        add("VII", tr("879959 (фармацевти)"), QStringLiteral(" and (p.dic_med_prac_id2 = 5) and (v.vos='879959')"));
    }
    QString GetName() const override
    {
        return tr("Таблиця щодо окремих лікарських і військово-облікових спеціальностей співробітників");
    }

    static QList<TCountColumn> Columns()
    {
        return {
            {"MilitaryGeneralCount", QT_TR_NOOP("Кількість в/зобов’яз."), QStringLiteral("v.vidnoshennya = 0")},
            {"MilitaryManCount", QT_TR_NOOP("в т.ч.чол."), QStringLiteral("v.vidnoshennya = 0 and p.sex='чоловіча'")},
            {"MilitaryBookingCount", QT_TR_NOOP("Заброньовано"), QStringLiteral("v.vidnoshennya = 0 and v.mp = 'Спецоблік'")},
            {"MilitaryManBookingCount", QT_TR_NOOP("в т.ч.чол."),
             QStringLiteral("v.vidnoshennya = 0 and v.mp = 'Спецоблік' and p.sex='чоловіча'")},
            {"MilitaryNonBookingCount", QT_TR_NOOP("К-ть незабр. без моб.р."), QStringLiteral("v.vidnoshennya = 0 and v.mp = '-'")},
            {"MilitaryWithOrderCount", QT_TR_NOOP("К-ть маючих моб.р."),
             QStringLiteral("v.vidnoshennya = 0 and v.mp = 'Мобілізаційне предписання'")},
        };
    }

protected:
    QList<TStatField> CreateFields() override
    {
        QList<TStatField> f{Hidden(Int("RecId")), Str("RecNumber", tr("№п/п")), Str("Name", tr("Назва спеціальностей і ВОС"), 400),
                            Int("WorkerCount", tr("Всього працюючих"))};
        for (const TCountColumn& c : Columns())
            f << Int(c.field, tr(c.caption));
        return f;
    }
    QVariantList RowHead(int id) const override { return {id, m_numbers[id], m_names[id]}; }
    QString RowName(int id) const override { return m_numbers[id] + QLatin1Char(' ') + m_names[id]; }

private:
    void add(const char* number, const QString& name, const QString& condition)
    {
        m_numbers << QString::fromLatin1(number);
        m_names << name;
        _rowConditions << condition;
    }
    QStringList m_numbers, m_names;
};

// ---- form 10-ПОІ

// A disability record of the worker in force today, of category 30, 31 or 32.
const char* const kDisabled =
    "k.dic_oblast_id = p.dic_oblast_id and k.gruppa = p.gruppa and k.territoriy = p.territoriy and k.nom_ustan = "
    "p.nom_ustan and k.reg_kadr_pd_id = p.reg_kadr_pd_id and k.dic_invalidnist_id in (30,31,32) and (k.inval_date_from < "
    ":date) and (k.inval_date_to is null or (k.inval_date_to > :date))";
const char* const kSettlementJoin =
    "left join dic_nas_punkt np on (p.adres_dic_oblast_id = np.dic_oblast_id and p.adres_dic_rayon_ustan_id = "
    "np.dic_rayon_ustan_id and p.adres_dic_nas_punkt_id = np.dic_nas_punkt_id) ";

class TReport10POI : public TCommonReport {
    Q_DECLARE_TR_FUNCTIONS(TReport10POI)
public:
    explicit TReport10POI(TMemoryTable& md) : TCommonReport(md, form10poi)
    {
        Init();
        _rowConditions << QStringLiteral(" and p.DIC_STAN_ZAPISI_ID in (0,4,6)")
                       << QStringLiteral(" and p.DIC_STAN_ZAPISI_ID in (0,4,6) and exists (select 1 from reg_kadr_kateg k where ") +
                              QString::fromUtf8(kDisabled) + QLatin1Char(')');
        const QString a = QStringLiteral(" and (dateadd(year, -18, current_date) >= p.narodg_date) and (dateadd(year, -35, current_date) < p.narodg_date)");
        const QString b = QStringLiteral(" and (dateadd(year, -35, current_date) >= p.narodg_date) and (dateadd(year, -60, current_date) < p.narodg_date)");
        const QString c = QStringLiteral(" and (dateadd(year, -60, current_date) >= p.narodg_date)");
        const QString m = QStringLiteral("and p.sex = 'чоловіча'"), w = QStringLiteral("and p.sex = 'жіноча'");
        _colConditions << QString() << m << w << m + QStringLiteral(" and np.priznak = 'місто'")
                       << w + QStringLiteral(" and np.priznak = 'місто'") << m + QStringLiteral(" and np.priznak = 'село'")
                       << w + QStringLiteral(" and np.priznak = 'село'") << m + a << w + a << m + b << w + b << m + c << w + c;
    }
    QString GetName() const override { return tr("Звіт про зайнятість і працевлаштування осіб з інвалідністю"); }

protected:
    QList<TStatField> CreateFields() override
    {
        const char* const captions[] = {
            QT_TR_NOOP("Фактично за рік"), QT_TR_NOOP("з них чоловіків"), QT_TR_NOOP("з них жінок"),
            QT_TR_NOOP("місце проживання у місті чоловіків"), QT_TR_NOOP("місце проживання у місті жінок"),
            QT_TR_NOOP("місце проживання у сільских н.п. чоловіків"), QT_TR_NOOP("місце проживання у сільских н.п. жінок"),
            QT_TR_NOOP("за віком (18-35) чоловіків"), QT_TR_NOOP("за віком (18-35) жінок"),
            QT_TR_NOOP("за віком (36-60) чоловіків"), QT_TR_NOOP("за віком (36-60) жінок"),
            QT_TR_NOOP("за віком (понад 60) чоловіків"), QT_TR_NOOP("за віком (понад 60) жінок")};
        QList<TStatField> f{Hidden(Int("RecId")), Str("RecNumber", tr("№п/п")), Str("Name", QString(), 400)};
        for (int i = 0; i < 13; ++i)
            f << TStatField{i == 0 ? QStringLiteral("WorkerCount") : QStringLiteral("WorkerCount%1").arg(i),
                            TFieldType::ftInteger, tr(captions[i]), -1, false};
        return f;
    }
    void Fill(db::Database& database) override
    {
        const QString names[] = {tr("Середньооблікова кількість штатних працівників облікового складу, осіб"),
                                 tr("з них: середньооблікова кількість штатних працівників, яким відповідно до чинного "
                                    "законодавства встановлено інвалідність, осіб")};
        const QVariantMap today{{QStringLiteral("date"), QDate::currentDate()}};
        for (int id = 0; id < 2; ++id) {
            QVariantList row{id, QStringLiteral("0%1").arg(id + 1), names[id]};
            for (int i = 0; i < 13; ++i) {
                const QString sql = QStringLiteral("select \r\n  count(p.rdb$db_key) as WorkerCount \r\nfrom reg_kadr_pd p \r\n") +
                                    QString::fromUtf8(kSettlementJoin) + _condition + _rowConditions[id] + QLatin1Char(' ') +
                                    _colConditions[i];
                try {
                    Select(database, sql, today, [&](const QVariantList& v, const QStringList&) { row << v.value(0).toInt(); });
                } catch (const std::exception& e) {
                    Fail(names[id], _md.Fields()[3 + i].caption, e);
                }
            }
            _md.Append(row);
        }
    }
    TPersonList GetDescription(db::Database& database, int row, int column) override
    {
        const int id = _md.Value(row, QStringLiteral("RecId")).toInt();
        if (row < 0 || column <= 2 || column - 3 >= _colConditions.size() || id < 0 || id > 1)
            return {};
        QString sql = QStringLiteral(
            "select p.dic_oblast_id, p.gruppa, p.territoriy, p.nom_ustan, p.reg_kadr_pd_id, p.tab_nom, p.fio, p.sex, "
            "p.narodg_date, r.NAZVA_ORG, r.NAZVA_PODR, r.NAZVA_POS, sz.nazva2 as status, mp.nazva_short as medtype");
        QStringList captions{QString(), QString(), QString(), QString(), tr("Код"), tr("Таб. №"), tr("Прізвище, ім'я, по батькові"),
                             tr("Стать"), tr("Дата народження"), tr("Установа"), tr("Підрозділ"), tr("Посада"), tr("Стан"),
                             tr("Тип мед. персоналу")};
        if (id == 1) {
            sql += QStringLiteral(", (select first 1 i.NAZVA from reg_kadr_kateg k join DIC_INVALIDNIST i on "
                                  "(i.DIC_INVALIDNIST_ID = k.DIC_INVALIDNIST_ID) where ") +
                   QString::fromUtf8(kDisabled) + QStringLiteral(" order by k.inval_date_from desc) INVALIDNISTNZVA");
            captions << tr("Категорія");
        }
        sql += QStringLiteral(
                   "\r\nfrom reg_kadr_pd p\r\nleft join reg_kadr_rabota r on (p.dic_oblast_id = r.dic_oblast_id and p.gruppa = "
                   "r.gruppa and p.territoriy = r.territoriy and p.nom_ustan = r.nom_ustan and p.reg_kadr_pd_id = "
                   "r.reg_kadr_pd_id and p.reg_kadr_rabota_id = r.reg_kadr_rabota_id and r.noviy = 'так' and r.stan_zapisi <> '2') "
                   "left join dic_stan_zapisi sz on (p.dic_stan_zapisi_id = sz.dic_stan_zapisi_id) left join dic_med_prac mp on "
                   "(p.dic_med_prac_id2 = mp.dic_med_prac_id) ") +
               QString::fromUtf8(kSettlementJoin) + _condition + _rowConditions[id] + QLatin1Char(' ') + _colConditions[column - 3];
        const TSelected s = SelectAll(database, sql, {{QStringLiteral("date"), QDate::currentDate()}});
        return PersonRows(s.rows, s.names, captions);
    }
};

// ---- the personal military-registration list

class TReportPersonMilitaryRecord : public TCommonReport {
    Q_DECLARE_TR_FUNCTIONS(TReportPersonMilitaryRecord)
public:
    explicit TReportPersonMilitaryRecord(TMemoryTable& md) : TCommonReport(md, formMilitaryRecord) { Init(); }
    QString GetName() const override { return tr("Списки персонального військового обліку"); }

protected:
    QList<TStatField> CreateFields() override
    {
        return QList<TStatField>{Hidden(Int("RecId")),
                Str("RecNumber", tr("Порядковий номер"), 54),
                Str("CategoryName", tr("Категорія військового обов'язку"), 128),
                Str("MilitaryName", tr("Військове звання"), 128),
                Str("Name", tr("Прізвище, власне ім’я та по батькові (за наявності)"), 255),
                Dat("BirthDay", tr("Число, місяць, рік народження"), 72),
                Str("RegistryNumber", tr("Реєстраційний номер облікового запису в Єдиному державному реєстрі призовників, "
                                         "військовозобов’язаних та резервістів"), 128),
                Str("IdNumber", tr("Реєстраційний номер облікової картки платника податків (за наявності)"), 128),
                Str("SpecName", tr("Військово-облікова спеціальність"), 128),
                Str("DOC", tr("Реквізити військово-облікового документа (серія(за наявності), номер, ким та коли видано, час "
                              "та дата формування)"), 128),
                Str("Passport", tr("Реквізити паспорта громадянина України(серія (за наявності), номер, ким та коли видано)"), 128),
                Str("AddressMain", tr("Адреса задекларованого/зареєстрованого або фактичного місця проживання"), 128),
                Str("OrganName", tr("Найменування територіального центру комплектування та соціальної підтримки, органу "
                                    "СБУ, відповідного підрозділу розвідувального ограну, в якому перебуває на військовому обліку"),
                    128),
                Str("Delay", tr("Відомості про наявність відстрочки від призиву на військову службу (направлення для "
                                "проходження базової військової служби)"), 128),
                Str("SpecOblik", tr("Відомості про перебування на спеціальному військовому обліку"), 128),
                Str("PASSERVICE", tr("Відомості про проходження військової служби"), 128),
                Str("MPName", tr("Відомості про наявність мобілізаційного розпорядження (дата видачі)"), 128),
                Str("PostName", tr("Посада, реквізити акта про призначення на посаду/звільнення з посади"), 128),
                Str("NotifyBegin", tr("Реквізити повідомлення про призначення на посаду/звільнення з посади"), 128)} +
               PersonKeyFields();
    }
    void Fill(db::Database& database) override
    {
        const QString sql = QStringLiteral(
            "select rod.nazva rodnazva, rb.nazva_pos_shtat, rb.NAKAZ_NOM, rb.NAKAZ_DATA, rp.nazva rpnazva, rv.nazva as rvname, "
            "v.VOS, v.kateg_oblik, v.*,\r\n"
            "case v.dic_gr_oblik_id when 100 then 'призовник' else zv.nazva end zvnazva, sk.nazva as sknazva, vk.nazva as vknazva, \r\n"
            "prid.nazva pridatnistnazva, \r\np.* \r\n"
            "from REG_KADR_PD p left join reg_kadr_viysk v on (p.dic_oblast_id = v.dic_oblast_id and\r\n"
            "p.gruppa = v.gruppa and p.territoriy = v.territoriy and p.nom_ustan = v.nom_ustan and\r\n"
            "p.reg_kadr_pd_id = v.reg_kadr_pd_id)\r\n"
            "left join DIC_RID_VIYSK rv on (rv.dic_rid_viysk_id = v.DIC_RID_VIYSK_ID)\r\n"
            "left join DIC_VIYSK_ZVAN zv on (zv.dic_viysk_zvan_id = v.dic_viysk_zvan_id)\r\n"
            "left join dic_sklad sk on (v.dic_rid_viysk_id = sk.dic_rid_viysk_id and v.dic_sklad_id = sk.dic_sklad_id)\r\n"
            "left join DIC_VIYSKOMAT vk on (v.VIYSKOMAT_DIC_OBLAST_ID = vk.dic_oblast_id and v.dic_viyskomat_id = vk.dic_viyskomat_id)\r\n"
            "left join DIC_ROZDIL_PUNKT rp on (v.dic_rozdil_punkt_id = rp.dic_rozdil_punkt_id)\r\n"
            "left join DIC_PRIDATNIST prid on (v.DIC_PRIDATNIST_ID = prid.DIC_PRIDATNIST_ID)\r\n"
            "left join reg_kadr_rabota rb on (p.dic_oblast_id = rb.dic_oblast_id and\r\n"
            "p.gruppa = rb.gruppa and p.territoriy  = rb.territoriy and\r\n"
            "p.nom_ustan = rb.nom_ustan and p.reg_kadr_pd_id  = rb.reg_kadr_pd_id and\r\n"
            "p.reg_kadr_rabota_id = rb.reg_kadr_rabota_id)\r\n"
            "left join DIC_ROD_STAN rod on (rod.dic_rod_stan_id = p.dic_rod_stan_id)\r\n") +
                            _condition +
                            QStringLiteral(" and (v.status = 'Перебуває на обліку') order by PRIZVISCHE, IMYA, POBATKOVI");
        const TSelected records = SelectAllOrFail(database, sql, tr("усі"));
        int current = 0;
        try {
            for (; current < records.rows.size(); ++current)
                _md.Append(Row(database, records.rows[current], records.names));
        } catch (const std::exception& e) {
            Fail(QString::number(current + 1), tr("Адреса задекларованого/зареєстрованого або фактичного місця проживання"), e);
        }
    }

private:
    QVariantList Row(db::Database& database, const QVariantList& rec, const QStringList& names)
    {
        // the first column of that name (v.* comes before p.*)
        const auto val = [&](const char* n) { return rec.value(names.indexOf(QString::fromLatin1(n))); };
        const auto txt = [&](const char* n) { return val(n).toString().trimmed(); };
        const QLocale uk(QLocale::Ukrainian);
        QString category;
        if (val("VIDNOSHENNYA").isValid()) {
            switch (val("VIDNOSHENNYA").toInt()) {
            case 0: category = tr("Військовозобов'язаний"); break;
            case 2: category = tr("Призовник"); break;
            case 3: category = tr("Резервіст"); break;
            default: break;
            }
        }
        QString doc;
        if (!txt("POSV_SER").isEmpty())
            doc = txt("POSV_SER") + QLatin1Char(' ');
        if (!txt("POSV_NOM").isEmpty() && txt("POSV_NOM") != u"0")
            doc += QStringLiteral("№") + txt("POSV_NOM");
        const QString sep = doc.isEmpty() ? QString() : QStringLiteral(", ");
        const QDate docDate = val("DOCDATE").toDate();
        if (docDate.isValid()) {
            doc += sep + tr("виданий ") + DateText(docDate);
            if (val("VODTIME").isValid())
                doc += QLatin1Char(' ') + val("VODTIME").toTime().toString(QStringLiteral("hh:mm"));
            if (!txt("DOCISSUED").isEmpty())
                doc += QLatin1Char(' ') + txt("DOCISSUED");
        } else if (!txt("DOCISSUED").isEmpty()) {
            doc += sep + tr("виданий ") + txt("DOCISSUED");
        }
        QString delay = txt("VIDST_TERMIN");
        if (!txt("DELAYREASON").isEmpty())
            delay += (delay.isEmpty() ? QString() : QStringLiteral(", ")) + txt("DELAYREASON");
        QString mp = tr("ні");
        if (txt("MP").compare(QStringLiteral("Мобілізаційне предписання"), Qt::CaseInsensitive) == 0) {
            mp = tr("так");
            if (val("MPDATE").toDate().isValid())
                mp += QStringLiteral(", ") + DateText(val("MPDATE"));
            if (!txt("MPNUMBER").isEmpty())
                mp += QStringLiteral(", №") + txt("MPNUMBER");
        }
        QString passport = txt("PASPORT_SER");
        passport += QStringLiteral(" №") + txt("PASPORT_NOM") + tr(", дата: ") + DateText(val("PASPORT_VID_DATE")) +
                    tr(", виданий ") + txt("PASPORT_VID_KIM");
        QString post = txt("NAZVA_POS_SHTAT");
        if (!txt("PRIN_NAKAZ_NOM").isEmpty()) {
            post += tr(", наказ №") + txt("PRIN_NAKAZ_NOM");
            if (val("PRIN_NAKAZ_DATA").isValid())
                post += tr(" від ") + DateText(val("PRIN_NAKAZ_DATA"));
        }
        const QVariantMap key{{QStringLiteral("r"), val("DIC_OBLAST_ID")}, {QStringLiteral("g"), val("GRUPPA")},
                              {QStringLiteral("t"), val("TERRITORIY")},    {QStringLiteral("u"), val("NOM_USTAN")},
                              {QStringLiteral("w"), val("REG_KADR_PD_ID")}};
        QString notify;
        Select(database,
               QStringLiteral("select MESSAGEDATE, MESSAGENUM from REG_KADR_VIYSK_CHANGE where dic_oblast_id = :r and gruppa = :g "
                              "and territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w order by MESSAGEDATE"),
               key, [&](const QVariantList& v, const QStringList&) {
                   QString s;
                   if (v[0].isValid())
                       s = DateText(v[0]) + QStringLiteral("  ");
                   if (v[1].isValid())
                       s += QStringLiteral(" №") + v[1].toString().trimmed();
                   if (!s.isEmpty())
                       notify += (notify.isEmpty() ? QString() : QStringLiteral(", ")) + s;
               });
        if (notify.isEmpty() && (val("MESSAGE_DATE").isValid() || val("MESSAGE_NUMBER").isValid())) {
            if (val("MESSAGE_DATE").isValid())
                notify = DateText(val("MESSAGE_DATE")) + QStringLiteral("  ");
            if (val("MESSAGE_NUMBER").isValid())
                notify += val("MESSAGE_NUMBER").toString().trimmed();
        }
        return {int(_md.Rows().size()),
                QString::number(_md.Rows().size() + 1),
                category,
                txt("ZVNAZVA"),
                JoinFullName(txt("PRIZVISCHE"), txt("IMYA"), txt("POBATKOVI")),
                val("NARODG_DATE").isValid() ? QVariant(val("NARODG_DATE").toDate()) : QVariant(),
                QStringLiteral(" ") + txt("VIN"),
                txt("IDENT_KOD"),
                txt("VOS"),
                doc,
                passport,
                Address(database, txt("PROPISKA"), val("PROP_DIC_OBLAST_ID"), val("PROP_DIC_RAYON_USTAN_ID"),
                        val("PROP_DIC_NAS_PUNKT_ID")),
                txt("VKNAZVA"),
                delay,
                txt("RESERVATIONTERM"),
                txt("PASSERVICE"),
                mp,
                post,
                notify,
                val("DIC_OBLAST_ID"),
                val("GRUPPA"),
                val("TERRITORIY"),
                val("NOM_USTAN"),
                val("REG_KADR_PD_ID")};
    }

    // The registered address with its region, settlement and district in front when it does not
    // name them.
    QString Address(db::Database& database, QString address, const QVariant& region, const QVariant& district,
                    const QVariant& settlement)
    {
        if (!region.isValid() || !district.isValid() || !settlement.isValid())
            return address;
        Select(database,
               QStringLiteral("select obl.dic_oblast_id, obl.nazva onazva, ru.priznak, ru.nazva rnazva, np.nazva nnazva "
                              "from dic_nas_punkt np left join dic_rayon_ustan ru on (np.dic_oblast_id = ru.dic_oblast_id and "
                              "np.dic_rayon_ustan_id = ru.dic_rayon_ustan_id) left join dic_oblast obl on (obl.dic_oblast_id = "
                              "np.dic_oblast_id) where np.dic_oblast_id = :ar and np.dic_rayon_ustan_id = :ad and "
                              "np.dic_nas_punkt_id = :an"),
               {{QStringLiteral("ar"), region}, {QStringLiteral("ad"), district}, {QStringLiteral("an"), settlement}},
               [&](const QVariantList& v, const QStringList&) {
                   const QString rnazva = v[3].toString().trimmed();
                   const QString nnazva = v[4].toString().trimmed();
                   if (!rnazva.isEmpty() && !address.contains(rnazva, Qt::CaseInsensitive))
                       address = (v[2].toInt() == 0 ? DistrictWithSign(rnazva, tr(" р-н")) : rnazva) + QStringLiteral(", ") + address;
                   if (!nnazva.isEmpty() && !address.contains(nnazva, Qt::CaseInsensitive))
                       address = nnazva + QLatin1Char(' ') + address;
                   if (v[0].isValid() && v[0].toInt() <= 25)
                       address = v[1].toString().trimmed() + tr(" обл., ") + address;
               });
        return address;
    }
};

// ---- the workers at the end of the year

class TWorkerByYearReport : public TCommonReport {
    Q_DECLARE_TR_FUNCTIONS(TWorkerByYearReport)
public:
    explicit TWorkerByYearReport(TMemoryTable& md) : TCommonReport(md, formWorkerByYear) { Init(); }
    QString GetName() const override { return tr("Перелік працівників на кінець року"); }

protected:
    QList<TStatField> CreateFields() override
    {
        return QList<TStatField>{Hidden(Int("RecId")),
                Str("RegionName", tr("Область"), 72),
                Str("edrpou", tr("Код ЄДРПОУ"), 42),
                Str("fullname", tr("Повна назва"), 128),
                Str("typeustan", tr("Тип закладу (повний)"), 72),
                Str("address", tr("Адреса реєстрації (повна)"), 128),
                Str("districtname", tr("Район  (фактична адр.)"), 72),
                Str("sexname", tr("Стать"), 54),
                Dat("birthday", tr("Дата народження"), 54),
                Str("statename", tr("Статус працівника"), 72),
                Str("worktype", tr("Вид працевлаштування"), 72),
                Str("mainpost", tr("Основна посада"), 54),
                TStatField{QStringLiteral("rate"), TFieldType::ftFloat, tr("Розмір ставки"), 54, false},
                Str("subdivision", tr("Підрозділ"), 128),
                Str("postname", tr("Посада в штатному розп."), 128),
                Str("specname", tr("Спеціальність основна"), 128),
                Str("medtype", tr("Тип мед. персоналу"), 72),
                Str("fio", tr("Працівник"), 255),
                Dat("bdate", tr("Дата прийому на посаду"), 72),
                Dat("edate", tr("Дата звільнення з посади"), 72)} +
               PersonKeyFields();
    }
    void Fill(db::Database& database) override
    {
        const QString sql = QStringLiteral(
            "select r.nazva_org fullname, r.nazva_podr subdivision, r.nazva_pos_shtat postname, r.nazva_spec specname, "
            "r.nazva_med_prac medtype, r.priyiom_date_on bdate, r.priyiom_date_off edate, p.PRIZVISCHE, p.IMYA, p.POBATKOVI, "
            "r.noviy mainpost, r.stavka rate, sumis.nazva worktype, p.sex sexname, p.narodg_date, case "
            "sumis.dic_tip_sumis_id when 1 then 'зовнішній сумісник' else 'основний працівник' end statename, u.kod_edrpou "
            "edrpou, z.nazva typeustan, u.adres address, ru.nazva districtname, o.nazva regionname, p.dic_oblast_id, p.gruppa, "
            "p.territoriy, p.nom_ustan, p.reg_kadr_pd_id from reg_kadr_pd p left join reg_kadr_rabota r on (p.dic_oblast_id = "
            "r.dic_oblast_id and p.gruppa = r.gruppa and p.territoriy = r.territoriy and p.nom_ustan = r.nom_ustan and "
            "p.reg_kadr_pd_id = r.reg_kadr_pd_id) left join dic_tip_sumis sumis on (r.dic_tip_sumis_id = "
            "sumis.dic_tip_sumis_id) left join reg_ustan u on (p.dic_oblast_id = u.dic_oblast_id and p.gruppa = u.gruppa and "
            "p.territoriy = u.territoriy and p.nom_ustan = u.nom_ustan) left join dic_tip_zakladu z on (u.dic_tip_zakladu_id "
            "= z.dic_tip_zakladu_id) left join dic_rayon_ustan ru on (u.dic_oblast_nas_id = ru.dic_oblast_id and "
            "u.dic_rayon_ustan_id = ru.dic_rayon_ustan_id) left join dic_oblast o on (o.dic_oblast_id = u.dic_oblast_nas_id) "
            "left join dic_med_prac mp on (mp.nazva = r.nazva_med_prac) ") +
                            _condition +
                            QStringLiteral(" order by p.prizvische, p.imya, p.pobatkovi, r.reg_kadr_rabota_id");
        try {
            Select(database, sql, {}, [&](const QVariantList& v, const QStringList&) {
                const auto t = [&](int i) { return v[i].isValid() ? QVariant(v[i].toString().trimmed()) : QVariant(); };
                const auto d = [&](int i) { return v[i].isValid() ? QVariant(v[i].toDate()) : QVariant(); };
                _md.Append({int(_md.Rows().size()) + 1, t(20), t(16), t(0), t(17), t(18), t(19), t(13), d(14), t(15), t(12),
                            t(10), v[11].isValid() ? QVariant(v[11].toDouble()) : QVariant(), t(1), t(2), t(3), t(4),
                            JoinFullName(v[7].toString(), v[8].toString(), v[9].toString()), d(5), d(6), v[21], v[22], v[23],
                            v[24], v[25]});
            });
        } catch (const std::exception& e) {
            Fail(tr("усі"), tr("усі"), e);
        }
    }
};


// ---- the qualification-requirement and attestation lists

// The post records with the worker's education, the post's attestation and its category.
const char* const kQualFrom =
    "case r.reg_kadr_rabota_id when p.reg_kadr_rabota_id then 0 else 1 end mainpoststate from reg_kadr_pd p "
    "left join reg_kadr_rabota r on (p.dic_oblast_id = r.dic_oblast_id and p.gruppa = r.gruppa and p.territoriy = "
    "r.territoriy and p.nom_ustan = r.nom_ustan and p.reg_kadr_pd_id = r.reg_kadr_pd_id and r.stan_zapisi <> 2%1) "
    "left join reg_shtat s on (r.org_dic_oblast_id = s.dic_oblast_id and r.org_gruppa = s.gruppa and r.org_territoriy = "
    "s.territoriy and r.org_nom_ustan = s.nom_ustan and r.reg_shtat_id = s.reg_shtat_id) "
    "left join DIC_PODRAZD sd on (s.dic_oblast_id = sd.dic_oblast_id and s.gruppa = sd.gruppa and s.territoriy = "
    "sd.territoriy and s.nom_ustan = sd.nom_ustan and s.dic_podrazd_id = sd.dic_podrazd_id) "
    "left join reg_kadr_obraz o on (p.dic_oblast_id = o.dic_oblast_id and p.gruppa = o.gruppa and p.territoriy = "
    "o.territoriy and p.nom_ustan = o.nom_ustan and p.reg_kadr_pd_id = o.reg_kadr_pd_id and p.reg_kadr_obraz_id = "
    "o.reg_kadr_obraz_id) "
    "left join reg_kadr_attest a on (r.attest_dic_oblast_id = a.dic_oblast_id and r.attest_gruppa = a.gruppa and "
    "r.attest_territoriy = a.territoriy and r.attest_nom_ustan = a.nom_ustan and r.attest_reg_kadr_pd_id = "
    "a.reg_kadr_pd_id and r.reg_kadr_attest_id = a.reg_kadr_attest_id) "
    "left join DIC_KATEG k on (a.dic_kateg_id = k.dic_kateg_id) "
    "left join DIC_A_ORGAN ao on (a.dic_a_organ_id = ao.dic_a_organ_id) ";
// The worker's specialist certificate of the attestation's speciality.
const char* const kCertificateJoin =
    "left join reg_kadr_attest a2 on (r.attest_dic_oblast_id = a2.dic_oblast_id and r.attest_gruppa = a2.gruppa and "
    "r.attest_territoriy = a2.territoriy and r.attest_nom_ustan = a2.nom_ustan and r.attest_reg_kadr_pd_id = "
    "a2.reg_kadr_pd_id and a2.dic_spec_id = a.dic_spec_id and a2.dic_kateg_id = 1 and a2.kategoriya_tip = 'присвоєна') "
    "left join DIC_A_ORGAN ao2 on (a2.dic_a_organ_id = ao2.dic_a_organ_id) ";

class TQualListReport : public TCommonReport {
    Q_DECLARE_TR_FUNCTIONS(TQualListReport)
public:
    TQualListReport(TMemoryTable& md, TReportType kind) : TCommonReport(md, kind), m_kind(kind) { Init(); }
    QString GetName() const override
    {
        switch (m_kind) {
        case formQualReqDoc: return tr("Відомості про відповідність освітнім та кваліфікаційним вимогам лікарів");
        case formQualReqNurse: return tr("Відомості про відповідність освітнім та кваліфікаційним вимогам молодших спеціалістів");
        default: return tr("Відомості по атестації робітників");
        }
    }

protected:
    QList<TStatField> CreateFields() override
    {
        const QString name = tr("Прізвище, власне ім’я та по батькові (за наявності)");
        const QString post = tr("Найменування посади (зокрема посади, на яку буде зараховано)");
        QList<TStatField> f{Hidden(Int("RecId")), Str("RecNumber", tr("Порядковий номер"), 54), Str("Name", name, 255)};
        if (m_kind == formAttestReport) {
            f << Str("PostName", post, 255) << Str("MainPost", tr("Основна робота або за сумісництвом"), 128)
              << Str("Podrozd", tr("Підрозділ"), 255) << Int("reg_kadr_pd_id", tr("Код"), 54) << Hidden(Int("dic_oblast_id"))
              << Hidden(Int("gruppa")) << Hidden(Int("territoriy")) << Hidden(Int("nom_ustan"))
              << Str("Speciality", tr("Спеціальність"), 255) << Str("Serial", tr("Серія"), 80) << Str("Number", tr("Номер"), 80)
              << Dat("DateCreate", tr("Дата видачі"), 80) << Dat("DateEnd", tr("Дата закінчення"), 80)
              << Str("OrganCreate", tr("Ким виданий"), 355) << Str("Categ", tr("Категорія(за наявності)"), 128);
            return f;
        }
        f << Str("PostName", post, 72) << Str("MainPost", tr("Основна робота або за сумісництвом"), 128)
          << Str("Diplom", tr("Диплом (спеціальність, серія, номер, дата видачі, ким виданий)"), 128)
          << Str("Sertificate",
                 m_kind == formQualReqDoc
                     ? tr("Серифікат спеціаліста (спеціальність, серія, номер, дата видачі, ким виданий)")
                     : tr("Свідоцтво про проходження підвищення кваліфікації (спеціальність, серія, номер, дата видачі, ким виданий)"),
                 128)
          << Str("Document", tr("Посвідчення про присвоєння (підтвердження) кваліфікаційної категорії (спеціальність, серія, "
                                "номер, дата видачі, ким виданий, категорія)(за наявності)"),
                 128);
        return f;
    }
    void Fill(db::Database& database) override
    {
        QString sql = QStringLiteral("select p.*, r.*, o.*, a.*, a.NAZVA_SPEC ASPECNAME, k.NAZVA KATEGNAME, ao.NAZVA AONAME, ");
        QString from = QString::fromUtf8(kQualFrom)
                           .arg(m_kind == formAttestReport ? QStringLiteral(" and p.reg_kadr_rabota_id = r.reg_kadr_rabota_id") : QString());
        const QString order = QStringLiteral(" order by PRIZVISCHE, IMYA, POBATKOVI, mainpoststate");
        switch (m_kind) {
        case formQualReqDoc:
            sql += QStringLiteral("a2.CERTIFICATE_NUM_A CERTIFICATE_NUM_A2, a2.ATTEST_NAKAZ_DATE ATTEST_NAKAZ_DATE2, "
                                  "a2.reg_kadr_attest_id areg_kadr_attest_id2, a2.NAZVA_SPEC ASPECNAME2, ao2.NAZVA AONAME2, ") +
                   from + QString::fromUtf8(kCertificateJoin) + _condition +
                   QStringLiteral(" and (p.dic_med_prac_id = 1 or (p.dic_med_prac_id is null and p.dic_med_prac_id2 = 1))") + order;
            break;
        case formQualReqNurse:
            sql += QStringLiteral("kv.CERTIFICATE_NUM_K CERTIFICATE_NUM_A2, kv.PROHOD_DATE_TO ATTEST_NAKAZ_DATE2, kv.nazva_spec "
                                  "ASPECNAME2, kv.nazva_prohodg AONAME2, ") +
                   from +
                   QStringLiteral(
                       "left join reg_kadr_kval kv on (p.dic_oblast_id = kv.dic_oblast_id and p.gruppa = kv.gruppa and "
                       "p.territoriy = kv.territoriy and p.nom_ustan = kv.nom_ustan and p.reg_kadr_pd_id = kv.reg_kadr_pd_id and "
                       "kv.dic_spec_id = s.dic_spec_id and kv.reg_kadr_kval_id in (select first 1 kv2.reg_kadr_kval_id from "
                       "reg_kadr_kval kv2 where p.dic_oblast_id = kv2.dic_oblast_id and p.gruppa = kv2.gruppa and p.territoriy = "
                       "kv2.territoriy and p.nom_ustan = kv2.nom_ustan and p.reg_kadr_pd_id = kv2.reg_kadr_pd_id and "
                       "kv2.dic_spec_id = s.dic_spec_id order by kv2.prohod_date_from desc)) ") +
                   _condition +
                   QStringLiteral(" and (p.dic_med_prac_id in (2,4,5) or (p.dic_med_prac_id is null and p.dic_med_prac_id2 in (2,4,5)))") +
                   order;
            break;
        default:
            sql += QStringLiteral("a2.CERTIFICATE_NUM_A CERTIFICATE_NUM_A2, a2.ATTEST_NAKAZ_DATE ATTEST_NAKAZ_DATE2, sd.NAZVA PODROZD, "
                                  "a2.reg_kadr_attest_id areg_kadr_attest_id2, a.termin_date_to, a2.NAZVA_SPEC ASPECNAME2, ao2.NAZVA AONAME2, ") +
                   from + QString::fromUtf8(kCertificateJoin) + _condition +
                   QStringLiteral(" and a.termin_date_to = (select max(ds3.termin_date_to) from reg_kadr_attest ds3 where "
                                  "ds3.dic_oblast_id = a.dic_oblast_id and ds3.gruppa = a.gruppa and ds3.territoriy = a.territoriy "
                                  "and ds3.nom_ustan = a.nom_ustan and ds3.reg_kadr_pd_id = a.reg_kadr_pd_id and ds3.dic_spec_id = "
                                  "a.dic_spec_id) and a.termin_date_to > :termin_date_to and CHAR_LENGTH(a.NAZVA_SPEC) > 0") +
                   order;
            break;
        }
        const TSelected records = SelectAllOrFail(database, sql, tr("усі"));
        for (const QVariantList& rec : records.rows)
            _md.Append(Row(rec, records.names));
    }

private:
    QVariantList Row(const QVariantList& rec, const QStringList& names) const
    {
        const auto val = [&](const char* n) { return rec.value(names.indexOf(QString::fromLatin1(n))); };
        const auto txt = [&](const char* n) {
            const QVariant v = val(n);
            if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
                return DateText(v);
            return v.toString().trimmed();
        };
        const int n = int(_md.Rows().size()) + 1;
        const bool mainPost = (!val("DIC_TIP_SUMIS_ID").isValid() || val("DIC_TIP_SUMIS_ID").toInt() == 0) && txt("NOVIY") == u"так";
        QVariantList row{n, QString::number(n), JoinFullName(txt("PRIZVISCHE"), txt("IMYA"), txt("POBATKOVI")), txt("NAZVA_POS_SHTAT"),
                         mainPost ? tr("основна робота") : tr("за сумісництвом")};
        if (m_kind == formAttestReport) {
            row << txt("PODROZD") << val("REG_KADR_PD_ID") << val("DIC_OBLAST_ID") << val("GRUPPA") << val("TERRITORIY")
                << val("NOM_USTAN");
            if (!txt("ASPECNAME").isEmpty())
                row << txt("ASPECNAME") << txt("DIPLOM_SER") << txt("CERTIFICATE_NUM_A")
                    << (val("ATTEST_NAKAZ_DATE").isValid() ? QVariant(val("ATTEST_NAKAZ_DATE").toDate()) : QVariant())
                    << (val("TERMIN_DATE_TO").isValid() ? QVariant(val("TERMIN_DATE_TO").toDate()) : QVariant()) << txt("AONAME")
                    << txt("KATEGNAME");
            return row;
        }
        QString diplom;
        if (!txt("NAZVA_SPEC_DIPL").isEmpty())
            diplom = txt("NAZVA_SPEC_DIPL") + tr(", серія: %1").arg(txt("DIPLOM_SER")) + tr(" №%1").arg(txt("DIPLOM_NOM")) +
                     tr(", від %1").arg(txt("DIPLOM_VID_DATE")) + tr(", виданий: %1").arg(txt("NAZVA_INSTITUT"));
        QString certificate;
        if (!txt("ASPECNAME2").isEmpty()) {
            certificate = txt("ASPECNAME2") + QStringLiteral(", ") + txt("CERTIFICATE_NUM_A2") + tr(" від ") + txt("ATTEST_NAKAZ_DATE2");
            if (m_kind == formQualReqDoc || !txt("AONAME2").isEmpty())
                certificate += tr(", виданий: ") + txt("AONAME2");
        }
        QString document;
        const bool sameRecord = val("AREG_KADR_ATTEST_ID2") == val("REG_KADR_ATTEST_ID") ||
                                (!val("AREG_KADR_ATTEST_ID2").isValid() && !val("REG_KADR_ATTEST_ID").isValid());
        if (!(m_kind == formQualReqDoc && sameRecord) && !txt("ASPECNAME").isEmpty()) {
            document = txt("ASPECNAME") + QStringLiteral(", ") + txt("CERTIFICATE_NUM_A") + tr(" від ") + txt("ATTEST_NAKAZ_DATE") +
                       tr(", виданий: ") + txt("AONAME");
            if (val("KATEGNAME").isValid())
                document += tr(", категорія: ") + txt("KATEGNAME");
        }
        return row << diplom << certificate << document;
    }

    TReportType m_kind;
};

} // namespace

namespace {
std::map<int, TStatReportFactory>& registeredReports()
{
    static std::map<int, TStatReportFactory> reports;
    return reports;
}
} // namespace

void RegisterStatReport(int kind, TStatReportFactory make)
{
    registeredReports()[kind] = std::move(make);
}

bool HasStatReport(int kind)
{
    return registeredReports().count(kind) > 0 || (kind >= form6pv && kind <= formAttestReport);
}

std::unique_ptr<TCommonReport> TCommonReport::GetReport(TReportType id, TMemoryTable& md)
{
    const auto registered = registeredReports().find(int(id));
    if (registered != registeredReports().end())
        return registered->second(md);
    switch (id) {
    case form6pv: return MakeForm6PV(md);
    case form6b: return std::make_unique<TReport6B>(md);
    case form6bt2: return std::make_unique<TReport6BT2>(md);
    case form10poi: return std::make_unique<TReport10POI>(md);
    case formMilitaryRecord: return std::make_unique<TReportPersonMilitaryRecord>(md);
    case formWorkerByYear: return std::make_unique<TWorkerByYearReport>(md);
    case formQualReqDoc:
    case formQualReqNurse:
    case formAttestReport: return std::make_unique<TQualListReport>(md, id);
    default: return nullptr;
    }
}

} // namespace vc::stat

#include "moc_StatReport.cpp"
