#include "reports/engine/ReportEngine.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/StoredSelect.h"
#include "core/db/Transaction.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QSet>

namespace vc::reports {

namespace {


TFieldKind kindOf(int type)
{
    switch (type) {
    case rftSmallInt:
    case rftInteger:
    case 4: // word
    case 5: // boolean
        return TFieldKind::Integer;
    case rftFloat:
    case 7: // currency
    case 8: // BCD
        return TFieldKind::Float;
    case rftDate:
    case rftDateTime:
        return TFieldKind::Date;
    default:
        return TFieldKind::Text;
    }
}

// A value as the field of its kind holds it.
QVariant asKind(const QVariant& v, TFieldKind kind)
{
    if (!v.isValid() || v.isNull() || IsJsonNull(v))
        return {};
    switch (kind) {
    case TFieldKind::Integer:
        if (v.canConvert<db::Decimal>() && v.metaType() == QMetaType::fromType<db::Decimal>())
            return qlonglong(v.value<db::Decimal>().toDouble());
        return v.toLongLong();
    case TFieldKind::Float:
        if (v.metaType() == QMetaType::fromType<db::Decimal>())
            return v.value<db::Decimal>().toDouble();
        return v.toDouble();
    case TFieldKind::Date:
        if (v.metaType().id() == QMetaType::QDateTime)
            return v.toDateTime().date();
        if (v.metaType().id() == QMetaType::QString)
            return QDate::fromString(v.toString(), Qt::ISODate);
        return v.toDate();
    default:
        if (v.metaType() == QMetaType::fromType<db::Decimal>())
            return v.value<db::Decimal>().toString();
        return v.toString();
    }
}

// A count(*) and the like: numeric, declared not null, and 0.
bool isNotNullZero(const db::FieldInfo& f, const QVariant& v)
{
    using db::FieldType;
    if (f.nullable)
        return false;
    switch (f.type) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::BigInt:
    case FieldType::Numeric:
        return qlonglong(v.metaType() == QMetaType::fromType<db::Decimal>() ? v.value<db::Decimal>().toDouble() : v.toDouble()) == 0;
    case FieldType::Float:
    case FieldType::Double:
        return qlonglong(v.toDouble()) == 0;
    default:
        return false;
    }
}

} // namespace

struct TReport::Source {
    const std::vector<db::FieldInfo>* fields = nullptr;
    QList<QVariant> values;
    int index(const QString& name) const
    {
        for (size_t i = 0; i < fields->size(); ++i)
            if (QString::compare((*fields)[i].name, name, Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    }
};

// The conditions handed down the row tree: each "condition" row joins its own to those above.
struct TReport::Handed {
    std::vector<const TConditions*> chain;
    QString Sql(TSqlParams& params) const
    {
        QString acc;
        for (const TConditions* c : chain) {
            const QString t = c->Sql(params);
            if (t.isEmpty())
                continue;
            acc = acc.isEmpty() ? t : QLatin1Char('(') + acc + QStringLiteral(" and ") + t + QLatin1Char(')');
        }
        return acc;
    }
};

namespace {

QVariant bindable(const QVariant& v) { return IsJsonNull(v) ? QVariant() : v; }

} // namespace

TReport::TReport(std::unique_ptr<TReportConfiguration> conf)
    : m_conf(conf ? std::move(conf) : std::make_unique<TReportConfiguration>())
{
}

QString TReport::Title() const { return m_title.isEmpty() ? m_conf->Name : m_title; }

void TReport::Clear()
{
    m_table = TReportTable();
    m_rowNumbers.clear();
}

QString TReport::CreateSql(const QString& sql, const QString& condition)
{
    if (condition.isEmpty())
        return sql;
    // the configured texts end with their where clause, written in lower case
    if (sql.contains(QLatin1String("where")))
        return sql + QStringLiteral(" and ") + condition;
    return sql + QStringLiteral(" where ") + condition;
}

QString TReport::rowLabel(const TReportRow& row) const
{
    if (&row == &m_conf->MainRow())
        return QCoreApplication::translate("ReportEngine", "головний рядок");
    const QString name = row.Name();
    const QString n = QCoreApplication::translate("ReportEngine", "рядок %1").arg(m_conf->RowNumber(&row));
    return name.isEmpty() ? n : n + QStringLiteral(" «") + name + QStringLiteral("»");
}

namespace {

struct Context {
    db::Database& db;
    db::Transaction& tr;
    const TConditions& selection;
    QString report;
};

[[noreturn]] void refuse(const Context& c, const QString& where, const QString& why = {})
{
    if (!why.isEmpty())
        throw TReportError(QCoreApplication::translate("ReportEngine", "Звіт «%1», %2: %3 Звіт не сформовано.").arg(c.report, where, why));
    throw TReportError(QCoreApplication::translate("ReportEngine", "Звіт «%1», %2: текст SQL конфігурації не є одним запитом SELECT, його не виконано. "
                          "Звіт не сформовано.")
                           .arg(c.report, where));
}

std::unique_ptr<db::Query> openQuery(const Context& c, const QString& sql, const TSqlParams& params, const std::vector<db::FieldInfo>* srcFields,
                                     const QList<QVariant>* srcValues, const QString& where)
{
    auto q = std::make_unique<db::Query>(c.db, c.tr);
    q->setKeepPrepared(true);
    try {
        QString why;
        if (!db::PrepareStoredSelect(*q, sql, &why))
            refuse(c, where, why);
        q->setParams(params.Values());
        const QStringList names = q->paramNames();
        for (const QString& name : names)
            if (TConditionFieldItem* f = c.selection.GetParams(QLatin1Char(':') + name))
                q->setParam(name, bindable(f->Value()));
        if (srcFields)
            for (const QString& name : names)
                for (size_t i = 0; i < srcFields->size(); ++i)
                    if (QString::compare((*srcFields)[i].name, name, Qt::CaseInsensitive) == 0) {
                        q->setParam(name, srcValues->value(int(i)));
                        break;
                    }
        q->execute();
    } catch (const db::DbError& e) {
        throw TReportError(QCoreApplication::translate("ReportEngine", "Звіт «%1», %2: помилка запиту: %3. Звіт не сформовано.").arg(c.report, where, e.text()));
    }
    return q;
}

bool fetch(const Context& c, db::Query& q, const QString& where)
{
    try {
        return q.next();
    } catch (const db::DbError& e) {
        throw TReportError(QCoreApplication::translate("ReportEngine", "Звіт «%1», %2: помилка запиту: %3. Звіт не сформовано.").arg(c.report, where, e.text()));
    }
}

} // namespace

void TReport::Execute(db::Database& database)
{
    Clear();
    const auto& columns = m_conf->Columns();
    QSet<QString> names;
    for (size_t i = 0; i < columns.size(); ++i) {
        const QString name = columns[i].FieldName.trimmed();
        if (name.isEmpty() || names.contains(name.toUpper()) || name.compare(RowNoField(), Qt::CaseInsensitive) == 0)
            throw TReportError(QCoreApplication::translate("ReportEngine", "Звіт «%1»: графа %2 не має імені поля, або воно повторюється.").arg(Title()).arg(i + 1));
        names.insert(name.toUpper());
        m_table.fields << TListField{name, columns[i].Title, kindOf(columns[i].DataType), true};
    }
    m_table.fields << TListField{RowNoField(), QString(), TFieldKind::Integer, false};

    // one read-only snapshot for the whole report
    db::Transaction tr(database, db::TransactionParams{{QStringLiteral("read"), QStringLiteral("concurrency"),
                                                        QStringLiteral("nowait")}});
    tr.start();
    m_tr = &tr;
    try {
        processRow(database, m_conf->MainRow(), nullptr, Handed{}, nullptr);
    } catch (...) {
        m_tr = nullptr;
        Clear();
        throw;
    }
    m_tr = nullptr;
    tr.commit();
}

void TReport::processRow(db::Database& db, const TReportRow& row, const Source* source, const Handed& handed,
                         const Statement* handedSql)
{
    Context c{db, *m_tr, m_selection, Title()};
    switch (row.Kind()) {
    case TReportRowKind::rrkConst:
        return;
    case TReportRowKind::rrkSql: {
        const Statement sql = rowSql(row);
        for (const auto& child : row.Rows())
            processRow(db, *child, source, Handed{}, &sql);
        return;
    }
    case TReportRowKind::rrkQuery: {
        Statement st = rowSql(row);
        if (st.sql.isEmpty() && handedSql)
            st = *handedSql;
        if (st.sql.isEmpty())
            return;
        const QString where = rowLabel(row);
        auto q = openQuery(c, st.sql, st.params, source ? source->fields : nullptr, source ? &source->values : nullptr, where);
        while (fetch(c, *q, where)) {
            Source s{&q->fields(), q->row()};
            fillRecord(db, row, &s, handed);
        }
        q->close();
        return;
    }
    case TReportRowKind::rrkCondition: {
        fillRecord(db, row, source, handed);
        if (!row.Rows().empty()) {
            Handed h = handed;
            h.chain.push_back(&row.Conditions());
            for (const auto& child : row.Rows())
                processRow(db, *child, source, h, nullptr);
        }
        return;
    }
    }
}

TReport::Statement TReport::rowSql(const TReportRow& row) const
{
    QString sql;
    if (row.SqlIndex >= 0) {
        if (row.SqlIndex >= int(m_conf->Queries().size()))
            throw TReportError(QCoreApplication::translate("ReportEngine", "Звіт «%1», %2: немає тексту SQL №%3.").arg(Title(), rowLabel(row)).arg(row.SqlIndex));
        sql = m_conf->SqlAt(row.SqlIndex);
    } else {
        sql = row.SqlText;
    }
    Statement st;
    if (row.Ignore < 0 && !sql.isEmpty())
        sql = CreateSql(sql, m_selection.Sql(st.params));
    st.sql = sql;
    return st;
}

void TReport::fillRecord(db::Database& db, const TReportRow& row, const Source* source, const Handed& handed)
{
    Context c{db, *m_tr, m_selection, Title()};
    const auto& columns = m_conf->Columns();
    const int n = int(columns.size());
    QVariantList record;
    record.resize(n + 1);
    const int rowno = m_conf->RowNumber(&row);
    record[n] = rowno;
    m_rowNumbers << QString::number(rowno);
    for (int i = 0; i < n; ++i) {
        const TReportCell* cell = row.GetColumn(i);
        if (!cell)
            continue;
        const int target = cell->ColumnIndex;
        if (target < 0 || target >= n)
            continue;
        const TReportColumn& col = columns[size_t(target)];
        const TFieldKind kind = m_table.fields[target].kind;
        switch (cell->Kind) {
        case TReportCellKind::rckConst:
            record[target] = asKind(cell->Value, kind);
            break;
        case TReportCellKind::rckData: {
            if (!source)
                break;
            QString name = col.FieldName;
            if (!cell->FieldName.isEmpty() && cell->FieldName.compare(name, Qt::CaseInsensitive) != 0)
                name = cell->FieldName;
            const int idx = source->index(name);
            if (idx < 0)
                break;
            const QVariant v = source->values.value(idx);
            if (v.isValid() && !isNotNullZero((*source->fields)[size_t(idx)], v))
                record[target] = asKind(v, kind);
            break;
        }
        case TReportCellKind::rckQuery: {
            const QString where = rowLabel(row) + QCoreApplication::translate("ReportEngine", ", графа «%1»").arg(col.Title.isEmpty() ? col.FieldName : col.Title);
            QString sql;
            if (cell->SqlIndex >= 0) {
                if (cell->SqlIndex >= int(m_conf->Queries().size()))
                    throw TReportError(QCoreApplication::translate("ReportEngine", "Звіт «%1», %2: немає тексту SQL №%3.").arg(Title(), where).arg(cell->SqlIndex));
                sql = m_conf->SqlAt(cell->SqlIndex);
            } else {
                sql = cell->SqlText;
            }
            if (sql.isEmpty())
                break;
            Statement st;
            sql = CreateSql(sql, handed.Sql(st.params));
            if (cell->Ignore < 0) {
                m_selection.SetIgnore(cell->IgnoreCondition);
                const QString sel = m_selection.Sql(st.params);
                m_selection.SetIgnore(QString());
                sql = CreateSql(sql, sel);
            }
            sql = CreateSql(sql, row.Conditions().Sql(st.params));
            st.sql = sql;
            auto q = openQuery(c, st.sql, st.params, source ? source->fields : nullptr, source ? &source->values : nullptr, where);
            record[target] = QVariant();
            if (fetch(c, *q, where)) {
                const int idx = cell->FieldName.isEmpty() ? 0 : q->fieldIndex(cell->FieldName);
                if (idx >= 0 && idx < q->fieldCount()) {
                    const QVariant v = q->value(idx);
                    if (v.isValid() && !isNotNullZero(q->field(idx), v))
                        record[target] = asKind(v, kind);
                }
            }
            q->close();
            break;
        }
        }
    }
    m_table.rows << record;
}

TSqlPart TReport::DetailSql(int column, int rowNumber, bool second) const
{
    const auto& columns = m_conf->Columns();
    const TReportRow* row = m_conf->GetRow(rowNumber);
    if (column < 0 || column >= int(columns.size()) || !row)
        return {};
    const TReportColumn& col = columns[size_t(column)];
    const int index = second ? col.DetailSecondIndex : col.DetailIndex;
    if (index < 0)
        return {};
    const QString text = m_conf->SqlAt(index);
    if (text.isEmpty())
        return {};
    const int cut = text.indexOf(QStringLiteral(" order by "), 0, Qt::CaseInsensitive);
    QString sql = cut < 0 ? text : text.left(cut);
    const QString tail = cut < 0 ? QString() : text.mid(cut);
    TSqlParams p;
    auto& selection = const_cast<TConditions&>(m_selection);
    if (!second) {
        sql = CreateSql(sql, selection.Sql(p));
    } else if (col.Ignore < 0) {
        selection.SetIgnore(col.IgnoreCondition);
        const QString sel = selection.Sql(p);
        selection.SetIgnore(QString());
        sql = CreateSql(sql, sel);
    }
    sql = CreateSql(sql, row->ParentConditions(&p));
    sql = CreateSql(sql, row->Conditions().Sql(p));
    if (!tail.isEmpty())
        sql += QLatin1Char('\n') + tail;
    TSqlPart out{sql, p.Values()};
    // the selection's parameters (":date"), the row's own ones over them
    const QVariantMap sel = m_selection.ParamValues();
    for (auto it = sel.cbegin(); it != sel.cend(); ++it)
        out.params.insert(it.key(), bindable(it.value()));
    if (!second) {
        const QVariantMap own = row->Conditions().ParamValues();
        for (auto it = own.cbegin(); it != own.cend(); ++it)
            out.params.insert(it.key(), bindable(it.value()));
    }
    return out;
}

TSelectResult RunStoredSelect(db::Database& database, const TSqlPart& statement, const QString& refusal)
{
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    db::Query q(database, tr);
    QString why;
    if (!db::PrepareStoredSelect(q, statement.sql, &why))
        throw TReportError(why.isEmpty() ? refusal : why);
    q.setParams(statement.params);
    q.execute();
    TSelectResult out;
    for (int i = 0; i < q.fieldCount(); ++i)
        out.columns << q.field(i).name;
    while (q.next())
        out.rows << q.row();
    q.close();
    tr.commit();
    return out;
}

void FillSelectionConditions(TConditions& selection, int reportId, const TReportChoice& choice)
{
    const QString prefix = reportId == 5    ? QStringLiteral("reg_kadr_pd.")
                           : reportId == 10 ? QStringLiteral("pd.")
                                            : QStringLiteral("reg_shtat.");
    selection.Clear();
    const TInstitutionKey& k = choice.institution;
    const int parts[4] = {k.Region, k.Group, k.Territory, k.Institution};
    const char* const names[4] = {"dic_oblast_id", "GRUPPA", "TERRITORIY", "NOM_USTAN"};
    // one group of the four parts (and the subdivision) per ticked key, the groups joined by "or"
    const auto keyGroup = [&](TConditionItems* any, const TInstitutionKey& i, int subdivision) {
        TConditionItems* one = any->Append(TConditionRelation::crAnd);
        const int p[4] = {i.Region, i.Group, i.Territory, i.Institution};
        for (int n = 0; n < 4; ++n)
            one->Append(prefix + QLatin1String(names[n]), p[n]);
        if (subdivision >= 0)
            one->Append(prefix + QStringLiteral("dic_podrazd_id"), subdivision);
    };
    const bool subdivisions = reportId != 5 && reportId != 10 && !choice.subdivisions.isEmpty();
    bool whole = !subdivisions && choice.institutions.isEmpty();
    if (subdivisions) {
        TConditionItems* any = selection.Conditions().Append(TConditionRelation::crOr);
        for (const TSubdivisionKey& s : choice.subdivisions)
            keyGroup(any, s.Institution, s.Subdivision);
    } else if (!choice.institutions.isEmpty()) {
        TConditionItems* any = selection.Conditions().Append(TConditionRelation::crOr);
        for (const TInstitutionKey& i : choice.institutions)
            keyGroup(any, i, -1);
    }
    for (int i = 0; i < 4 && whole; ++i) {
        // each part only while every part before it was given
        if (parts[i] < 0) {
            whole = false;
            break;
        }
        selection.SetValue(prefix + QLatin1String(names[i]), parts[i]);
    }
    if (whole && reportId != 5 && reportId != 10 && choice.subdivision >= 0)
        selection.SetValue(prefix + QStringLiteral("dic_podrazd_id"), choice.subdivision);
    const QDate date = choice.date.isValid() ? choice.date : QDate::currentDate();
    if (reportId == 10) {
        const struct {
            const char* field;
            const char* op;
            QDate value;
        } periods[] = {{"pd.PRIN_DATE", ">=", choice.hiredFrom},
                       {"pd.PRIN_DATE", "<=", choice.hiredTo},
                       {"pd.ZVILN_DATA", ">=", choice.dismissedFrom},
                       {"pd.ZVILN_DATA", "<=", choice.dismissedTo}};
        for (const auto& p : periods)
            if (p.value.isValid())
                selection.Append(QString::fromLatin1(p.field), p.value)->SetRelationOperator(QString::fromLatin1(p.op));
        if (choice.sex.isEmpty()) {
            selection.SetValue(QStringLiteral(":default"), 1);
        } else {
            selection.Append(QStringLiteral("pd.SEX"), choice.sex)->SetRelationOperator(QStringLiteral("="));
            selection.SetValue(QStringLiteral(":default"), 0);
        }
        selection.SetValue(QStringLiteral(":YEARDATE"), QDate(date.year(), 1, 1));
        if (!choice.statusCondition.isEmpty())
            selection.SetValue(QStringLiteral("sql"), choice.statusCondition);
    }
    selection.SetValue(QStringLiteral(":date"), date);
}

QString ColumnTitle(const QString& title, const QDate& date)
{
    QString t = title;
    const QString year = date.isValid() ? QString::number(date.year()) + QStringLiteral("р.") : QString();
    t.replace(QStringLiteral("{YEAR}"), year, Qt::CaseInsensitive);
    return t;
}

TReportTable NonZeroRows(const TReportTable& table)
{
    TReportTable out;
    out.fields = table.fields;
    for (const QVariantList& row : table.rows) {
        bool zero = true;
        for (int i = 2; i < table.fields.size() && zero; ++i) {
            if (table.fields[i].name.compare(RowNoField(), Qt::CaseInsensitive) == 0)
                continue;
            const QVariant v = row.value(i);
            if (!v.isValid() || v.isNull())
                continue;
            const TFieldKind kind = table.fields[i].kind;
            if ((kind == TFieldKind::Integer || kind == TFieldKind::Float) && v.toDouble() == 0)
                continue;
            zero = false;
        }
        if (!zero)
            out.rows << row;
    }
    return out;
}

} // namespace vc::reports
