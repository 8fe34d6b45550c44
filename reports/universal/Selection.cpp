#include "reports/universal/Selection.h"

#include "core/data/SqlText.h"
#include "core/db/Decimal.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

namespace vc::universal {

namespace {

const char* const kInstKeys[] = {"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN"};
const char* const kWorkerKeys[] = {"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN", "REG_KADR_PD_ID"};

bool isWorkerTab(int tab) { return (tab >= 4 && tab <= 22) || (tab >= 24 && tab <= 27); }
bool isRegisterTab(int tab) { return (tab >= 5 && tab <= 22) || (tab >= 24 && tab <= 27); }

QStringList keyEqualities(const QString& left, const QString& right, bool worker)
{
    QStringList r;
    if (worker)
        for (const char* k : kWorkerKeys)
            r << QStringLiteral("%1.%2=%3.%2").arg(left, QLatin1String(k), right);
    else
        for (const char* k : kInstKeys)
            r << QStringLiteral("%1.%2=%3.%2").arg(left, QLatin1String(k), right);
    return r;
}

// The register of a tab with a last-record rule: its table, the alias of its join, the alias
// inside the last-record subquery, the column ordering its records and, for the three kinds of
// academic records, their type.
struct Register {
    int tab;
    const char* table;
    const char* alias;
    const char* inner;
    const char* order;
    const char* vchenType;
};

const Register kRegisters[] = {
    {5, "REG_RODYNA", "REG_RODYNAm", "REG_RODYNAm", "REG_RODYNA_ID", nullptr},
    {6, "REG_KADR_OBRAZ", "REG_KADR_OBRAZm", "REG_KADR_OBRAZm", "DIPLOM_VID_DATE", nullptr},
    {7, "REG_KADR_VCHEN", "REG_KADR_VCHEN1", "REG_KADR_VCHEN3m", "DIPLOM_VID_DATE", "ступінь"},
    {8, "REG_KADR_KVAL", "REG_KADR_KVALm", "REG_KADR_KVALm", "PROHOD_DATE_FROM", nullptr},
    {9, "REG_KADR_ATTEST", "REG_KADR_ATTESTm", "REG_KADR_ATTESTm", "ATTEST_NAKAZ_DATE", nullptr},
    {10, "REG_KADR_DERG", "REG_KADR_DERGm", "REG_KADR_DERGm", "RANG_DATE_FROM", nullptr},
    {11, "REG_KADR_RABOTA", "REG_KADR_RABOTAm", "REG_KADR_RABOTAm", "PRIYIOM_DATE_ON", nullptr},
    {12, "REG_KADR_GOL", "REG_KADR_GOLm", "REG_KADR_GOLm", "GOL_DATE_FROM", nullptr},
    {13, "REG_KADR_NEPRAC", "REG_KADR_NEPRACm", "REG_KADR_NEPRACm", "NEPRAC_DATE_FROM", nullptr},
    {14, "REG_KADR_VIDP", "REG_KADR_VIDPm", "REG_KADR_VIDPm", "VIDP_DATE_FROM", nullptr},
    {15, "REG_KADR_VIYSK", "REG_KADR_VIYSKm", "REG_KADR_VIYSKm", "REG_KADR_VIYSK_ID", nullptr},
    {16, "REG_KADR_KATEG", "REG_KADR_KATEGm", "REG_KADR_KATEGm", "INVAL_DATE_FROM", nullptr},
    {17, "REG_KADR_NAGOROD", "REG_KADR_NAGORODm", "REG_KADR_NAGORODm", "NAGOROD_DATE_FROM", nullptr},
    {18, "REG_KADR_VIBIR", "REG_KADR_VIBIRm", "REG_KADR_VIBIRm", "VIBIR_DATE_FROM", nullptr},
    {19, "REG_KADR_TRUD", "REG_KADR_TRUDm", "REG_KADR_TRUDm", "TRUD_DATE_FROM", nullptr},
    {20, "REG_KADR_PRIZV", "REG_KADR_PRIZVm", "REG_KADR_PRIZVm", "NAKAZ_DATE", nullptr},
    {21, "REG_KADR_MOVA", "REG_KADR_MOVAm", "REG_KADR_MOVAm", "REG_KADR_MOVA_ID", nullptr},
    {22, "REG_KADR_LICENS", "REG_KADR_LICENSm", "REG_KADR_LICENSm", "SROK_DATE_FROM", nullptr},
    {23, "REG_USTAN_SERT", "REG_USTAN_SERTm", "REG_USTAN_SERT3m", "SERT_DATE_FROM", nullptr},
    {25, "REG_KADR_OPL", "REG_KADR_OPLm", "REG_KADR_OPLm", "REG_KADR_OPL_ID", nullptr},
    {26, "REG_KADR_VCHEN", "REG_KADR_VCHEN2", "REG_KADR_VCHEN4m", "DIPLOM_VID_DATE", "звання"},
    {27, "REG_KADR_VCHEN", "REG_KADR_VCHEN3", "REG_KADR_VCHEN5m", "DIPLOM_VID_DATE", "звання в наукових організаціях"},
    {29, "REG_USTAN_LICENSE", "REG_USTAN_LICENSEm", "REG_USTAN_LICENSE3m", "ACTIVE_FROM_DATE", nullptr},
};

const Register* registerOf(int tab)
{
    for (const Register& r : kRegisters)
        if (r.tab == tab)
            return &r;
    return nullptr;
}

// The base join of a data tab (tabs 3, 4, 23, 28, 29 and the worker registers).
SqlJoin baseJoin(int tab, const QString& kind)
{
    const auto inst = [&](const char* table, const char* alias) {
        return SqlJoin{kind, QLatin1String(table), QLatin1String(alias),
                       keyEqualities(QLatin1String(alias), QStringLiteral("REG_USTANm"), false)};
    };
    switch (tab) {
    case 3:
        return inst("REG_SHTAT", "REG_SHTATm");
    case 4:
        return inst("REG_KADR_PD", "REG_KADR_PD0");
    case 23:
        return inst("REG_USTAN_SERT", "REG_USTAN_SERTm");
    case 28:
        return inst("DIC_PODRAZD", "DIC_PODRAZD0m");
    case 29:
        return inst("REG_USTAN_LICENSE", "REG_USTAN_LICENSEm");
    default:
        break;
    }
    const Register* r = registerOf(tab);
    SqlJoin j{kind, QLatin1String(r->table), QLatin1String(r->alias),
              keyEqualities(QLatin1String(r->alias), QStringLiteral("REG_KADR_PD0"), true)};
    if (r->vchenType)
        j.on << QStringLiteral("%1.TIP_VCHEN='%2'").arg(j.alias, QString::fromUtf8(r->vchenType));
    return j;
}

SqlJoin staffSubdivisionJoin()
{
    SqlJoin j{QStringLiteral("inner"), QStringLiteral("DIC_PODRAZD"), QStringLiteral("DIC_PODRAZD0m"),
              keyEqualities(QStringLiteral("DIC_PODRAZD0m"), QStringLiteral("REG_USTANm"), false)};
    j.on << keyEqualities(QStringLiteral("DIC_PODRAZD0m"), QStringLiteral("REG_SHTATm"), false);
    j.on << QStringLiteral("DIC_PODRAZD0m.DIC_PODRAZD_ID=REG_SHTATm.DIC_PODRAZD_ID");
    return j;
}

SqlJoin staffPostsJoin()
{
    SqlJoin j{QStringLiteral("inner"), QStringLiteral("REG_KADR_RABOTA"), QStringLiteral("REG_KADR_RABOTAm"), {}};
    for (const char* k : kInstKeys)
        j.on << QStringLiteral("REG_KADR_RABOTAm.ORG_%1=REG_SHTATm.%1").arg(QLatin1String(k));
    j.on << QStringLiteral("REG_KADR_RABOTAm.REG_SHTAT_ID=REG_SHTATm.REG_SHTAT_ID");
    j.on << keyEqualities(QStringLiteral("REG_KADR_RABOTAm"), QStringLiteral("REG_KADR_PD0"), true);
    return j;
}

QList<SqlJoin> dictionaryJoins(int tab, int field, const QString& kind)
{
    QList<SqlJoin> r;
    for (const JoinRow* row : JoinsOf(tab, field)) {
        SqlJoin j{kind, QLatin1String(row->table), QLatin1String(row->alias), {}};
        const QString keysOf = QLatin1String(row->keysOf);
        for (const QString& pair : QString::fromLatin1(row->pairs).split(QLatin1Char(','))) {
            const QStringList p = pair.split(QLatin1Char('='));
            if (row->joinedLeft)
                j.on << QStringLiteral("%1.%2=%3.%4").arg(j.alias, p[1], keysOf, p[0]);
            else
                j.on << QStringLiteral("%1.%2=%3.%4").arg(keysOf, p[0], j.alias, p[1]);
        }
        r << j;
    }
    return r;
}

QString joinText(const SqlJoin& j)
{
    return QStringLiteral(" %1 join %2 %3 on %4").arg(j.kind, j.table, j.alias, j.on.join(QStringLiteral(" and\r\n        ")));
}

QString textMatch(const QString& e)
{
    // the column as text in the Ukrainian collation, so that letter case and the letters of
    // every kind of column compare alike
    return QStringLiteral(" (upper(cast(%1 as varchar(4000) character set WIN1251) collate WIN1251_UA) like "
                          "upper(cast(? as varchar(4000) character set WIN1251) collate WIN1251_UA))")
        .arg(e);
}

QDate parseDate(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty() || t.remove(QLatin1Char('.')).trimmed().isEmpty())
        return {};
    QDate d = QDate::fromString(text.trimmed(), QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid())
        d = QDate::fromString(text.trimmed(), Qt::ISODate);
    return d;
}

} // namespace

// ---------------------------------------------------------------------------------------------

QString WorkerStatusDefault()
{
    return QStringLiteral("основні працівники, зовнішні сумісники, тимч. відсутні працівники, працюючі декретниці, кандидати");
}

QString PostStatusAutomatic()
{
    return QStringLiteral("зайнята, вільна тимчасово (декрет, навчання, тощо), без ставки");
}

void Matrix::Reset()
{
    for (int t = 0; t <= kLastTab; ++t) {
        for (int f = 0; f < kFields; ++f) {
            Cell& c = cells[t][f];
            c.checked = false;
            c.value1.clear();
            c.value2.clear();
        }
        lastRecord[t] = true;
    }
    Cell& status = cells[4][35];
    status.checked = true;
    status.kind = QStringLiteral("ComboBox");
    status.caption = QCoreApplication::translate("TUnivers_Sel", "Стан запису");
    status.value1 = WorkerStatusDefault();
    addPercent = true;
    onlyWithData = false;
    isSubordinateDepartment = isMainDepartment = isGroupStavka = false;
}

bool Matrix::TabUsed(int tab) const
{
    for (int f = 0; f < kFields; ++f)
        if (cells[tab][f].checked)
            return true;
    return false;
}

bool Matrix::AnyWorkerTabUsed() const
{
    for (int t = 4; t <= kLastTab; ++t)
        if (isWorkerTab(t) && TabUsed(t))
            return true;
    return false;
}

int Matrix::CheckedCount() const
{
    int n = 0;
    for (int t = kFirstTab; t <= kLastTab; ++t)
        for (int f = 0; f < kFields; ++f)
            n += cells[t][f].checked ? 1 : 0;
    return n;
}

void Matrix::Tick(int tab, int field, const QString& value1, const QString& value2)
{
    Cell& c = cells[tab][field];
    c.checked = true;
    const CriterionRow* row = FindCriterion(tab, field);
    if (row) {
        switch (row->control) {
        case Control::Edit: c.kind = QStringLiteral("Edit"); break;
        case Control::ComboBox: c.kind = QStringLiteral("ComboBox"); break;
        case Control::DateEdit: c.kind = QStringLiteral("DateEdit"); break;
        case Control::RxSpinEdit:
            c.kind = value1.isEmpty() && value2.isEmpty() ? QStringLiteral("RxSpinEdit_Null") : QStringLiteral("RxSpinEdit");
            break;
        case Control::None: break;
        }
        c.caption = QCoreApplication::translate("UniversalCriteria", row->caption);
    }
    c.value1 = value1;
    c.value2 = value2;
}

bool Matrix::ApplyPostStatusRule(int hiddenTab)
{
    bool workers = false;
    for (int t = 4; t <= 27; ++t)
        if (t != 23 && TabUsed(t))
            workers = true;
    bool test = false;
    if (hiddenTab == 28 || hiddenTab == 3)
        test = TabUsed(hiddenTab) && workers;
    else
        test = TabUsed(28) && (workers || TabUsed(3));
    if (!test || cells[11][34].checked)
        return false;
    lastRecord[11] = true;
    Cell& c = cells[11][34];
    c.checked = true;
    c.kind = QStringLiteral("ComboBox");
    c.value1 = PostStatusAutomatic();
    c.caption = QCoreApplication::translate("TUnivers_Sel", "Статус посади");
    return true;
}

// ---------------------------------------------------------------------------------------------

bool SelectionQuery::HasJoin(const QString& alias) const
{
    return std::any_of(joins.begin(), joins.end(), [&](const SqlJoin& j) { return j.alias.compare(alias, Qt::CaseInsensitive) == 0; });
}

void SelectionQuery::AddJoin(const SqlJoin& join)
{
    for (const SqlJoin& j : joins) {
        if (j.alias.compare(join.alias, Qt::CaseInsensitive) != 0)
            continue;
        if (j.table != join.table || j.on != join.on)
            throw JoinConflict("the alias " + join.alias.toStdString() + " stands for two joins");
        return;
    }
    joins << join;
}

QString SelectionQuery::Sql() const
{
    QStringList cols;
    for (const SqlPart& c : columns)
        cols << c.text;
    QString s = QStringLiteral("select ") + (distinct ? QStringLiteral("distinct ") : QString()) +
                cols.join(QStringLiteral(",\r\n  ")) + QStringLiteral("\r\nfrom ") + fromTable + u' ' + fromAlias;
    for (const SqlJoin& j : joins)
        s += QStringLiteral("\r\n") + joinText(j);
    s += QStringLiteral("\r\nwhere 1 = 1");
    for (const SqlPart& w : where)
        s += QStringLiteral("\r\n and ") + w.text;
    if (!groupBy.isEmpty()) {
        QStringList g;
        for (int p : groupBy)
            g << QString::number(p);
        g += groupByColumns;
        s += QStringLiteral("\r\ngroup by ") + g.join(QStringLiteral(", "));
        if (!having.text.isEmpty())
            s += QStringLiteral("\r\nhaving ") + having.text;
    }
    return s;
}

QVariantList SelectionQuery::Params() const
{
    QVariantList p;
    for (const SqlPart& c : columns)
        p += c.params;
    for (const SqlPart& w : where)
        p += w.params;
    if (!groupBy.isEmpty())
        p += having.params;
    return p;
}

QString Selection::Sql() const
{
    QStringList b;
    for (const SelectionQuery& q : branches)
        b << q.Sql();
    QString s = b.join(QStringLiteral("\r\nunion\r\n"));
    if (!orderBy.isEmpty()) {
        QStringList o;
        for (int p : orderBy)
            o << QString::number(p);
        s += QStringLiteral("\r\norder by ") + o.join(QStringLiteral(", "));
    }
    return s;
}

QVariantList Selection::Params() const
{
    QVariantList p;
    for (const SelectionQuery& q : branches)
        p += q.Params();
    return p;
}

QList<int> NamedIds(const QList<QPair<int, QString>>& names, const QString& text)
{
    QString t = text;
    QList<QPair<int, QString>> sorted = names;
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second.size() > b.second.size(); });
    QList<int> ids;
    for (const auto& [id, name] : sorted) {
        if (name.isEmpty())
            continue;
        const int at = t.indexOf(name);
        if (at >= 0) {
            ids << id;
            t.replace(at, name.size(), QString(name.size(), QLatin1Char('\x01')));
        }
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

QStringList PostStates(const QString& text)
{
    if (text.trimmed() == QStringLiteral("всі"))
        return {};
    // "вiльна" (free) is written with a Latin i, so that it is never found inside "вільна
    // тимчасово"
    const QList<QPair<int, QString>> names = {{1, QStringLiteral("зайнята")},
                                              {2, QStringLiteral("вiльна")},
                                              {3, QStringLiteral("вільна тимчасово (декрет, навчання, тощо)")},
                                              {4, QStringLiteral("без ставки")}};
    QStringList r;
    for (const auto& [id, name] : names)
        if (text.contains(name))
            r << QString::number(id);
    return r;
}

// ---------------------------------------------------------------------------------------------

namespace {

QString placeholders(int n)
{
    QStringList q;
    for (int i = 0; i < n; ++i)
        q << QStringLiteral("?");
    return q.join(QStringLiteral(", "));
}

struct Hidden {
    int count = 0;
    int order = 0; // 1-based positions, 0: none
    int hired = 0;
};

struct Builder {
    Matrix& m;
    const SelectionLookups& lookups;
    QDate workingDate;
    QString joinKind;

    // The condition of a ticked criterion; empty text: none. `exprOverride` stands for the
    // column a phone branch reads.
    SqlPart condition(int tab, int field, const CriterionRow& row, const QString& exprOverride = {}) const
    {
        const Cell& c = m.at(tab, field);
        const QString e = exprOverride.isEmpty() ? ConditionExpression(row) : exprOverride;
        const QString pct = m.addPercent ? QStringLiteral("%") : QString();
        if (row.format == Format::None || row.format == Format::Always)
            return {};
        if (c.kind == QLatin1String("Edit") || c.kind == QLatin1String("ComboBox")) {
            const QString v = c.value1;
            switch (row.special) {
            case Special::WorkerStatus: {
                if (v.trimmed().isEmpty())
                    return {};
                const QList<int> ids = NamedIds(lookups.workerStatuses, v);
                if (ids.isEmpty() || v.contains(QStringLiteral("всі кадри")))
                    return {};
                SqlPart p{QStringLiteral(" REG_KADR_PD0.DIC_STAN_ZAPISI_ID in (%1)").arg(placeholders(int(ids.size()))), {}};
                for (int id : ids)
                    p.params << id;
                return p;
            }
            case Special::MedPrac: {
                if (v.trimmed().isEmpty())
                    return {};
                const QList<int> ids = NamedIds(lookups.medPrac, v);
                if (ids.isEmpty() || v.trimmed() == QStringLiteral("всі"))
                    return {};
                const QString col = tab == 3 ? QStringLiteral("REG_SHTATm.DIC_MED_PRAC_ID") : QStringLiteral("REG_KADR_PD0.DIC_MED_PRAC_ID2");
                SqlPart p{QStringLiteral(" %1 in (%2)").arg(col, placeholders(int(ids.size()))), {}};
                for (int id : ids)
                    p.params << id;
                return p;
            }
            case Special::PostStatus: {
                const QStringList states = PostStates(v);
                if (states.isEmpty())
                    return {};
                SqlPart p{QStringLiteral(" REG_KADR_RABOTAm.STAN_ZAPISI in (%1)").arg(placeholders(int(states.size()))), {}};
                for (const QString& s : states)
                    p.params << s;
                return p;
            }
            case Special::Coded: {
                if (v.isEmpty() || !v.at(0).isDigit())
                    return {};
                const qint64 n = v.at(0).digitValue();
                return {QStringLiteral(" (%1>=? and %1<=?)").arg(e), {n, n}};
            }
            case Special::OrList: {
                if (v.isEmpty())
                    return {};
                SqlPart p;
                QStringList parts;
                for (const QString& part : v.split(QLatin1Char(';'))) {
                    parts << textMatch(e);
                    p.params << part + pct;
                }
                p.text = QStringLiteral(" (") + parts.join(QStringLiteral(" or ")) + QStringLiteral(")");
                return p;
            }
            case Special::SubdivisionNumber: {
                if (v.trimmed().isEmpty())
                    return {};
                const bool subordinate = m.isSubordinateDepartment && tab == 3;
                const QString alias = e.section(QLatin1Char('.'), 0, 0);
                QStringList codes;
                const bool list = v.contains(QLatin1Char(','));
                for (const QString& code : v.split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts))
                    codes << PriorityToStorage(code);
                SqlPart p;
                QStringList parts;
                for (const QString& code : codes) {
                    QString one = textMatch(e);
                    p.params << (list ? code : code + pct);
                    if (subordinate) {
                        one = QStringLiteral(" (%1 or (%2.PRIORITET like ?))").arg(one, alias);
                        p.params << code + QStringLiteral(".%");
                    }
                    parts << one;
                }
                p.text = parts.size() == 1 ? parts.first() : QStringLiteral(" (") + parts.join(QStringLiteral(" or ")) + QStringLiteral(")");
                return p;
            }
            case Special::AlwaysBuilt:
                return {textMatch(e), {v + pct}};
            case Special::Plain:
                break;
            }
            if (v.isEmpty())
                return {};
            if (c.kind == QLatin1String("ComboBox") && lookups.inDictionary) {
                // an exact entry of the criterion's dictionary is matched as it stands
                const QString expr = ColumnExpression(row).trimmed();
                const QString alias = expr.section(QLatin1Char('.'), 0, 0);
                for (const JoinRow* j : JoinsOf(tab, field))
                    if (QLatin1String(j->alias) == alias &&
                        lookups.inDictionary(QLatin1String(j->table), expr.section(QLatin1Char('.'), 1), v))
                        return {textMatch(e), {v}};
            }
            if (row.format == Format::Text)
                return {textMatch(e), {v + pct}};
            return {};
        }
        if (c.kind == QLatin1String("RxSpinEdit")) {
            if (row.format == Format::Int) {
                const qint64 a = qint64(c.value1.toDouble()), b = qint64(c.value2.toDouble());
                return {QStringLiteral(" (%1>=? and %1<=?)").arg(e), {a, b}};
            }
            if (row.format == Format::Decimal) {
                const db::Decimal a = db::Decimal::fromString(c.value1).rescaled(2), b = db::Decimal::fromString(c.value2).rescaled(2);
                return {QStringLiteral(" (%1>=? and %1<=?)").arg(e), {QVariant::fromValue(a), QVariant::fromValue(b)}};
            }
            return {};
        }
        if (c.kind == QLatin1String("DateEdit")) {
            if (row.format != Format::Date)
                return {};
            QDate from = parseDate(c.value1), to = parseDate(c.value2);
            if (!from.isValid() && !to.isValid())
                return {};
            if (!from.isValid())
                from = QDate(1, 1, 1);
            if (!to.isValid())
                to = QDate(3798, 12, 28);
            return {QStringLiteral(" (%1>=? and %1<=?)").arg(e), {from, to}};
        }
        return {};
    }

    SelectionQuery build(const QString& phoneColumn, Hidden& hidden, QStringList& captions, bool& serviceAsOf)
    {
        SelectionQuery q;
        q.distinct = m.isDistinct;
        q.fromTable = QStringLiteral("REG_USTAN");
        q.fromAlias = QStringLiteral("REG_USTANm");
        const bool workers = m.AnyWorkerTabUsed();
        for (const char* k : kInstKeys)
            q.columns << SqlPart{QStringLiteral("REG_USTANm.") + QLatin1String(k), {}};
        q.columns << SqlPart{workers ? QStringLiteral("REG_KADR_PD0.REG_KADR_PD_ID") : QStringLiteral("REG_USTANm.NOM_USTAN"), {}};
        captions.clear();
        serviceAsOf = false;

        // the select list
        for (int t = kFirstTab; t <= kLastTab; ++t)
            for (int f = 0; f < kFields; ++f) {
                const CriterionRow* row = FindCriterion(t, f);
                if (!m.at(t, f).checked || !row || !*row->expr)
                    continue;
                if (t == 11 && f == 17 && m.isGroupStavka)
                    continue;
                if (t == 19 && f == 24) {
                    serviceAsOf = true;
                    QDate d = parseDate(m.at(t, f).value1);
                    if (!d.isValid()) {
                        d = workingDate;
                        m.at(t, f).value1 = d.toString(QStringLiteral("dd.MM.yyyy"));
                    }
                    q.columns << SqlPart{QStringLiteral("cast(? as date) STAG_DATE_NA"), {d}};
                } else if (t == 4 && f == 33 && !phoneColumn.isEmpty()) {
                    q.columns << SqlPart{phoneColumn + QStringLiteral(" TEL_ALL"), {}};
                } else {
                    q.columns << SqlPart{ColumnExpression(*row).trimmed(), {}};
                }
                captions << m.at(t, f).caption;
            }
        if (m.isGroupStavka) {
            q.columns << SqlPart{QStringLiteral("sum(REG_KADR_RABOTAm.STAVKA)"), {}};
            captions << QCoreApplication::translate("TUnivers_Sel", "Сума ставок");
        }

        // the joins
        bool used[kLastTab + 1] = {};
        for (int t = kFirstTab; t <= kLastTab; ++t)
            used[t] = m.TabUsed(t);
        bool anyWorker = false;
        for (int t = 4; t <= kLastTab; ++t)
            anyWorker = anyWorker || (isWorkerTab(t) && used[t]);
        if (used[23])
            q.AddJoin(baseJoin(23, joinKind));
        if (used[29])
            q.AddJoin(baseJoin(29, joinKind));
        if (used[28]) {
            if (used[3] || anyWorker) {
                used[3] = true;
                q.AddJoin(baseJoin(3, joinKind));
                q.AddJoin(staffSubdivisionJoin());
            } else {
                q.AddJoin(baseJoin(28, joinKind));
            }
        }
        if (used[3])
            q.AddJoin(baseJoin(3, joinKind));
        if (used[4])
            q.AddJoin(baseJoin(4, joinKind));
        bool posts = false;
        if (used[3] && anyWorker) {
            q.AddJoin(baseJoin(4, joinKind));
            q.AddJoin(staffPostsJoin());
            posts = true;
        }
        const bool mainEducation = m.mainEducationOnly && used[6];
        for (int t = 5; t <= 27; ++t) {
            if (t == 23 || !used[t])
                continue;
            q.AddJoin(baseJoin(4, joinKind));
            if (t == 24 || (t == 11 && posts))
                continue;
            SqlJoin j = baseJoin(t, joinKind);
            if (t == 6 && mainEducation)
                j.on << QStringLiteral("REG_KADR_OBRAZm.REG_KADR_OBRAZ_ID=REG_KADR_PD0.REG_KADR_OBRAZ_ID");
            q.AddJoin(j);
        }
        for (int t = kFirstTab; t <= kLastTab; ++t)
            for (int f = 0; f < kFields; ++f)
                if (m.at(t, f).checked)
                    for (const SqlJoin& j : dictionaryJoins(t, f, joinKind))
                        q.AddJoin(j);

        // the conditions, and the last-record rule of each register tab
        QList<SqlPart> tabConditions[kLastTab + 1];
        for (int t = kFirstTab; t <= kLastTab; ++t)
            for (int f = 0; f < kFields; ++f) {
                const CriterionRow* row = FindCriterion(t, f);
                if (!m.at(t, f).checked || !row)
                    continue;
                SqlPart c = condition(t, f, *row, t == 4 && f == 33 ? phoneColumn : QString());
                if (c.text.isEmpty())
                    continue;
                if (t == 11 && f == 17 && m.isGroupStavka) {
                    c.text.replace(QStringLiteral("REG_KADR_RABOTAm.STAVKA"), QStringLiteral("sum(REG_KADR_RABOTAm.STAVKA)"));
                    q.having = c;
                    continue;
                }
                q.where << c;
                tabConditions[t] << c;
            }
        for (int t = kFirstTab; t <= kLastTab; ++t) {
            const Register* r = registerOf(t);
            if (!r || !used[t] || !m.lastRecord[t])
                continue;
            const QString T = QLatin1String(r->table), A = QLatin1String(r->alias), I = QLatin1String(r->inner);
            const QString K = T + QStringLiteral("_ID");
            const bool institution = t == 23 || t == 29;
            QStringList keys = keyEqualities(I, institution ? QStringLiteral("REG_USTANm") : QStringLiteral("REG_KADR_PD0"), !institution);
            if (r->vchenType)
                keys << QStringLiteral("%1.TIP_VCHEN='%2'").arg(I, QString::fromUtf8(r->vchenType));
            if (t == 6 && mainEducation)
                keys << QStringLiteral("REG_KADR_OBRAZm.REG_KADR_OBRAZ_ID=REG_KADR_PD0.REG_KADR_OBRAZ_ID");
            QString sub = QStringLiteral("(%1.%2 is null or %1.%2 = (select first 1 %3.%2 from %4 %3").arg(A, K, I, T);
            for (int f = 0; f < kFields; ++f)
                if (m.at(t, f).checked)
                    for (const SqlJoin& j : dictionaryJoins(t, f, joinKind))
                        sub += QStringLiteral("\r\n  ") + joinText(j);
            sub += QStringLiteral("\r\n  where ") + keys.join(QStringLiteral(" and "));
            SqlPart p;
            for (const SqlPart& c : tabConditions[t]) {
                sub += QStringLiteral(" and ") + c.text;
                p.params += c.params;
            }
            sub += QStringLiteral("\r\n  order by %1.%2 desc))").arg(I, QLatin1String(r->order));
            p.text = sub;
            q.where << p;
        }

        // columns that only order the rows or feed the length of service, after those shown
        QString orderColumn;
        if (q.HasJoin(QStringLiteral("DIC_PODRAZDm")))
            orderColumn = QStringLiteral("DIC_PODRAZDm.PRIORITET");
        else if (q.HasJoin(QStringLiteral("DIC_PODRAZD1")))
            orderColumn = QStringLiteral("DIC_PODRAZD1.PRIORITET");
        const int shown = int(q.columns.size());
        hidden = {};
        if (!orderColumn.isEmpty()) {
            q.columns << SqlPart{orderColumn + QStringLiteral(" ORDER_PRIORITET"), {}};
            hidden.order = int(q.columns.size());
        }
        if (serviceAsOf) {
            q.AddJoin(baseJoin(4, joinKind));
            hidden.hired = int(q.columns.size());
            q.columns << SqlPart{QStringLiteral("REG_KADR_PD0.PRIN_DATE SERVICE_PRIN_DATE"), {}}
                      << SqlPart{QStringLiteral("REG_KADR_PD0.STAG_YEAR SERVICE_STAG_YEAR"), {}}
                      << SqlPart{QStringLiteral("REG_KADR_PD0.STAG_MONTH SERVICE_STAG_MONTH"), {}}
                      << SqlPart{QStringLiteral("REG_KADR_PD0.STAG_DAY SERVICE_STAG_DAY"), {}};
        }
        hidden.count = int(q.columns.size()) - shown;
        if (m.isGroupStavka)
            for (int i = 1; i <= q.columns.size(); ++i)
                if (i != shown) // the rate sum, the last column shown
                    q.groupBy << i;
        if (m.isGroupStavka) {
            // a count of relatives is a subquery over the outer row's keys: those keys are grouped
            // on too, or the engine refuses the select list
            static const QRegularExpression outer(QStringLiteral("\\b([A-Z][A-Z_]*(?:m|\\d+)\\.[A-Za-z_]+)\\b"));
            for (const SqlPart& c : q.columns) {
                if (!c.text.contains(QLatin1String("(select"), Qt::CaseInsensitive))
                    continue;
                for (auto it = outer.globalMatch(c.text); it.hasNext();) {
                    const QString column = it.next().captured(1);
                    if (!q.groupByColumns.contains(column, Qt::CaseInsensitive))
                        q.groupByColumns << column;
                }
            }
        }
        return q;
    }
};

} // namespace

Selection BuildSelection(Matrix& m, const SelectionLookups& lookups, const QDate& workingDate)
{
    Selection s;
    // a lone worker-status criterion selects nothing of its own
    bool registers = false;
    for (int t = 5; t <= 27; ++t)
        registers = registers || (t != 23 && m.TabUsed(t));
    if (m.at(4, 35).checked && !registers) {
        bool other = false;
        for (int f = 0; f < kFields; ++f)
            other = other || (f != 35 && m.at(4, f).checked);
        if (!other)
            m.at(4, 35).checked = false;
    }
    if (m.CheckedCount() == 0)
        return s;
    Builder b{m, lookups, workingDate, QString()};
    b.joinKind = m.onlyWithData ? QStringLiteral("inner") : QStringLiteral("left outer");
    if ((m.TabUsed(3) || m.TabUsed(28)) && m.AnyWorkerTabUsed())
        b.joinKind = QStringLiteral("inner");
    QStringList phones;
    if (m.at(4, 33).checked)
        phones = {QStringLiteral("REG_KADR_PD0.TEL"), QStringLiteral("REG_KADR_PD0.TEL_MOB"), QStringLiteral("REG_KADR_PD0.TEL_RAB1"),
                  QStringLiteral("REG_KADR_PD0.TEL_RAB2")};
    else
        phones = {QString()};
    Hidden hidden;
    for (const QString& phone : phones)
        s.branches << b.build(phone, hidden, s.captions, s.serviceAsOf);
    s.hiddenTrailing = hidden.count;
    if (hidden.order)
        s.orderBy = {1, 2, 3, 4, hidden.order};
    s.hiredColumn = hidden.hired;
    return s;
}

} // namespace vc::universal

namespace vc::universal {

void ServiceOn(const QDate& hired, const QDate& asOf, int years, int months, int days, int* y, int* mo, int* d)
{
    *y = years;
    *mo = months;
    *d = days;
    if (!hired.isValid() || !asOf.isValid() || asOf <= hired)
        return;
    // the service counted before hiring, added to the date asked for, measured from the hiring
    const QDate later = asOf.addYears(years).addMonths(months).addDays(days);
    int yy = later.year() - hired.year();
    int mm = later.month() - hired.month();
    int dd = later.day() - hired.day();
    if (dd < 0) {
        dd += hired.daysInMonth();
        --mm;
    }
    if (mm < 0) {
        mm += 12;
        --yy;
    }
    *y = yy;
    *mo = mm;
    *d = dd;
}

void ApplyServiceAsOf(const Selection& s, QList<QVariantList>& rows)
{
    if (!s.serviceAsOf || !s.hiredColumn || s.branches.isEmpty())
        return;
    // the shown columns of the date asked for and of its years, months and days
    int dateCol = -1, yearCol = -1, monthCol = -1, dayCol = -1;
    const QList<SqlPart>& cols = s.branches.first().columns;
    for (int i = 0; i < cols.size(); ++i) {
        const QString& t = cols[i].text;
        if (t.endsWith(QLatin1String(" STAG_DATE_NA")))
            dateCol = i;
        else if (t.endsWith(QLatin1String(" STAG_YEAR_NA")))
            yearCol = i;
        else if (t.endsWith(QLatin1String(" STAG_MONTH_NA")))
            monthCol = i;
        else if (t.endsWith(QLatin1String(" STAG_DAY_NA")))
            dayCol = i;
    }
    const int h = s.hiredColumn - 1;
    for (QVariantList& row : rows) {
        if (dateCol < 0 || row.size() < h + 4)
            continue;
        int y = 0, m = 0, d = 0;
        ServiceOn(row[h].toDate(), row[dateCol].toDate(), row[h + 1].toInt(), row[h + 2].toInt(), row[h + 3].toInt(), &y, &m, &d);
        if (yearCol >= 0)
            row[yearCol] = y;
        if (monthCol >= 0)
            row[monthCol] = m;
        if (dayCol >= 0)
            row[dayCol] = d;
    }
}

} // namespace vc::universal

namespace vc::universal {

namespace {

QString keyLink(const QString& x, const QString& to, bool worker)
{
    return keyEqualities(x, to, worker).join(QStringLiteral(" and "));
}

} // namespace

QList<ExportSelect> ExportSelects(const Selection& s)
{
    QList<ExportSelect> r;
    if (s.isEmpty())
        return r;
    const bool workers = s.branches.first().HasJoin(QStringLiteral("REG_KADR_PD0"));
    const bool staff = s.branches.first().HasJoin(QStringLiteral("REG_SHTATm"));
    // the staff rows the selection reaches: its own, else those of its workers' posts, else
    // those of its institutions
    const auto staffLink = [&](const QString& x) {
        if (staff)
            return keyLink(x, QStringLiteral("REG_SHTATm"), false) + QStringLiteral(" and %1.REG_SHTAT_ID=REG_SHTATm.REG_SHTAT_ID").arg(x);
        if (workers)
            return QStringLiteral("exists (select 1 from REG_KADR_RABOTA EXP_POST where EXP_POST.ORG_DIC_OBLAST_ID=%1.DIC_OBLAST_ID and "
                                  "EXP_POST.ORG_GRUPPA=%1.GRUPPA and EXP_POST.ORG_TERRITORIY=%1.TERRITORIY and "
                                  "EXP_POST.ORG_NOM_USTAN=%1.NOM_USTAN and EXP_POST.REG_SHTAT_ID=%1.REG_SHTAT_ID and %2)")
                .arg(x, keyLink(QStringLiteral("EXP_POST"), QStringLiteral("REG_KADR_PD0"), true));
        return keyLink(x, QStringLiteral("REG_USTANm"), false);
    };
    const auto subdivisionLink = [&](const QString& x) {
        return QStringLiteral("exists (select 1 from REG_SHTAT EXP_STAFF where %1 and EXP_STAFF.DIC_PODRAZD_ID=%2.DIC_PODRAZD_ID and %3)")
            .arg(keyLink(QStringLiteral("EXP_STAFF"), x, false), x, staffLink(QStringLiteral("EXP_STAFF")));
    };
    const auto add = [&](const QString& table, const std::function<QString(const QString&)>& link) {
        const QString x = QStringLiteral("EXP_") + table;
        SqlPart p{QStringLiteral("select %1.* from %2 %1 where ").arg(x, table), {}};
        QStringList exists;
        for (SelectionQuery b : s.branches) {
            if (!workers)
                b.AddJoin(baseJoin(4, QStringLiteral("left outer")));
            QString text = QStringLiteral("exists (select 1 from %1 %2").arg(b.fromTable, b.fromAlias);
            for (const SqlJoin& j : b.joins)
                text += QStringLiteral("\r\n") + joinText(j);
            text += QStringLiteral("\r\n where 1 = 1");
            for (const SqlPart& w : b.where) {
                text += QStringLiteral(" and ") + w.text;
                p.params += w.params;
            }
            text += QStringLiteral(" and ") + link(x) + QLatin1Char(')');
            exists << text;
        }
        p.text += exists.join(QStringLiteral("\r\n or "));
        r << ExportSelect{table, x, p};
    };
    const auto institution = [](const QString& x) { return keyLink(x, QStringLiteral("REG_USTANm"), false); };
    const auto worker = [](const QString& x) { return keyLink(x, QStringLiteral("REG_KADR_PD0"), true); };
    add(QStringLiteral("REG_USTAN"), institution);
    add(QStringLiteral("REG_USTAN_SERT"), institution);
    add(QStringLiteral("REG_USTAN_LICENSE"), institution);
    add(QStringLiteral("REG_SHTAT"), staffLink);
    add(QStringLiteral("DIC_PODRAZD"), subdivisionLink);
    add(QStringLiteral("REG_PODRAZD_SERT"), subdivisionLink);
    add(QStringLiteral("REG_KADR_PD"), worker);
    for (const char* t : {"REG_RODYNA", "REG_KADR_OBRAZ", "REG_KADR_VCHEN", "REG_KADR_KVAL", "REG_KADR_ATTEST", "REG_KADR_DERG",
                          "REG_KADR_RABOTA", "REG_KADR_NEPRAC", "REG_KADR_VIDP", "REG_KADR_VIYSK", "REG_KADR_KATEG",
                          "REG_KADR_NAGOROD", "REG_KADR_VIBIR", "REG_KADR_TRUD", "REG_KADR_PRIZV", "REG_KADR_MOVA",
                          "REG_KADR_LICENS", "REG_KADR_GOL", "REG_KADR_OPL"})
        add(QLatin1String(t), worker);
    return r;
}

} // namespace vc::universal

namespace vc::universal {

void PrefixMainSubdivisions(const Selection& s, QList<QVariantList>& rows, const SubdivisionName& nameOf)
{
    if (s.branches.isEmpty())
        return;
    int nameCol = -1, prioritetCol = -1;
    const QList<SqlPart>& cols = s.branches.first().columns;
    for (int i = 0; i < cols.size(); ++i) {
        if (cols[i].text.endsWith(QLatin1String(" DIC_PODRAZDm_NAZVA")))
            nameCol = i;
        else if (cols[i].text == QLatin1String("DIC_PODRAZDm.PRIORITET ORDER_PRIORITET"))
            prioritetCol = i;
    }
    if (nameCol < 0 || prioritetCol < 0)
        return;
    for (QVariantList& row : rows) {
        QString p = row.value(prioritetCol).toString().trimmed();
        QString name = row.value(nameCol).toString();
        for (p.chop(4); !p.isEmpty(); p.chop(4)) {
            const QString above = nameOf(row, p);
            if (!above.isEmpty())
                name = above + QStringLiteral(": ") + name;
        }
        row[nameCol] = name;
    }
}

} // namespace vc::universal
