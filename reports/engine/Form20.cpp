#include "reports/engine/Form20.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/StoredSelect.h"
#include "core/db/Transaction.h"
#include "core/rules/Formatting.h"
#include "office/office/GridData.h"
#include "reports/output/FormPrint.h"
#include "reports/output/ListTable.h"

#include <QHash>
#include <QMap>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace vc::form20 {

using reports::TConditionRecord;
using reports::TRowDefinition;
using reports::TSqlPart;

// ---- the tables' parameters

const TForm20TableInfo& Form20TableInfo(TForm20Table table)
{
    const auto t = [](const char* text) { return QCoreApplication::translate("TForm20Report", text); };
    static const TForm20TableInfo info[] = {
        {1, t(QT_TRANSLATE_NOOP("TForm20Report", "Форма 20. Звіт лікувально-проф. закладу. Табл.1100. Штати закладу на кінець звітного року")),
         QStringLiteral("F201100"), QStringLiteral("f20_t1100.xlt"), QStringLiteral("Таблиця 1100")},
        {2, t(QT_TRANSLATE_NOOP("TForm20Report", "Форма 20. Звіт лікувально-проф. закладу. Табл.1101. Кількість фізичних осіб спеціалістів з вищою немедичною освітою")),
         QStringLiteral("F201101"), QStringLiteral("f20_t1101.xlt"), QStringLiteral("Таблиця 1101")},
        {3, t(QT_TRANSLATE_NOOP("TForm20Report", "Форма 20. Звіт лікувально-проф. закладу. Табл.1103. Пункти охорони здоров'я")),
         QStringLiteral("F201103"), QStringLiteral("f20_t1103.xlt"), QStringLiteral("Таблиця 1103")},
        {4, t(QT_TRANSLATE_NOOP("TForm20Report", "Форма 20. Звіт лікувально-проф. закладу. Табл.1104. Штати відділень на госпрозрахунку та спецкоштах")),
         QStringLiteral("F201104"), QStringLiteral("f20_t1104.xlt"), QStringLiteral("Таблиця 1104")},
        {39, t(QT_TRANSLATE_NOOP("TForm20Report", "Форма 20. Звіт лікувально-проф. закладу. Табл.1104. Штати відділень на госпрозрахунку та спецкоштах")),
         QStringLiteral("F201104"), QStringLiteral("f20_t1104.xlt"), QStringLiteral("Таблиця 1104")},
        {5, t(QT_TRANSLATE_NOOP("TForm20Report", "Форма 20. Звіт лікувально-проф. закладу. Табл.1105. Кількість посад лікарів у госпрозрахункових наркологічних кабінетах")),
         QStringLiteral("F201105-"), QStringLiteral("f20_t1105.xlt"), QStringLiteral("Таблиця 1105")},
        // the emergency care table: 1106 in the menu and the template, 1105 in its caption and code
        {6, t(QT_TRANSLATE_NOOP("TForm20Report", "Форма 20. Звіт лікувально-проф. закладу. Табл.1105. Діяльність пункту (відділення) невідкладної медичної допомоги. Штати (кількість)")),
         QStringLiteral("F201105"), QStringLiteral("f20_t1106.xlt"), QStringLiteral("Таблиця 1106")},
    };
    return info[int(table)];
}

QList<int> Form20ReliedRows(TForm20Table table)
{
    switch (table) {
    case TForm20Table::t1100: {
        // 1 and 47, 48, 93 the dental transfers; 106, 107 the pharmacists; 92, 109 and 112..133
        // the posts without the base education; 2, 27, 74, 77, 78, 84, 88, 110 the deductions of
        // table 1101's persons; 90 the interns and 91 the reception doctors' exception
        QList<int> rows{1, 2, 27, 47, 48, 74, 77, 78, 84, 88, 90, 91, 92, 93, 106, 107, 109, 110};
        for (int n = 112; n <= 133; ++n)
            rows << n;
        return rows;
    }
    case TForm20Table::t1101:
        return {1, 2, 3, 4}; // the table's four columns, one row each
    case TForm20Table::t1106:
        return {1, 2, 3}; // staff posts, occupied posts, persons
    default:
        return {};
    }
}

std::optional<TForm20Table> Form20TableOfProcedure(const QString& procedure, bool extended)
{
    static const QHash<QString, TForm20Table> tables = {
        {QStringLiteral("BuildForm20Table1100"), TForm20Table::t1100}, {QStringLiteral("BuildForm20Table1101"), TForm20Table::t1101},
        {QStringLiteral("BuildForm20Table1103"), TForm20Table::t1103}, {QStringLiteral("BuildForm20Table1104"), TForm20Table::t1104},
        {QStringLiteral("BuildForm20Table1105"), TForm20Table::t1105}, {QStringLiteral("BuildForm20Table1106"), TForm20Table::t1106}};
    const auto it = tables.constFind(procedure);
    if (it == tables.cend())
        return std::nullopt;
    if (*it == TForm20Table::t1104 && extended)
        return TForm20Table::t1104e;
    return *it;
}

QList<TRowNumberItem> SplitRowNumbers(const QString& text)
{
    QList<TRowNumberItem> items;
    if (text.trimmed().isEmpty())
        return items;
    for (const QString& item : text.split(QLatin1Char(','))) {
        const QString t = item.trimmed();
        bool ok = !t.isEmpty();
        for (const QChar ch : t)
            ok = ok && ch.isDigit() && ch.unicode() < 128;
        const int v = ok ? t.toInt(&ok) : 0;
        items << TRowNumberItem{item, ok ? std::optional<int>(v) : std::nullopt};
    }
    return items;
}

QList<int> ParseForm20RowList(const QString& text)
{
    QList<int> rows;
    for (const TRowNumberItem& item : SplitRowNumbers(text)) {
        if (!item.number || *item.number <= 0)
            throw TForm20Error(TForm20Report::tr("Невірний номер рядка: \"%1\". Номери рядків пишуть цілими числами через кому.")
                                   .arg(item.text));
        if (!rows.contains(*item.number))
            rows << *item.number;
    }
    return rows;
}

namespace detail {

enum TValueKind { vkFloat, vkInt };
struct TValueColumn {
    const char* field;
    const char* caption;
    TValueKind kind;
};

QList<TValueColumn> ValueColumns(TForm20Table t)
{
    switch (t) {
    case TForm20Table::t1100:
        return {{"STAVKA", QT_TRANSLATE_NOOP("TForm20Report", "Всього: шт-х"), vkFloat},
                {"STAVKA_ZAN", QT_TRANSLATE_NOOP("TForm20Report", "Зайнятих"), vkFloat},
                {"STAVKA2", QT_TRANSLATE_NOOP("TForm20Report", "Полікл.: шт-х"), vkFloat},
                {"STAVKA_ZAN2", QT_TRANSLATE_NOOP("TForm20Report", "Зайнятих"), vkFloat},
                {"STAVKA_FIZ", QT_TRANSLATE_NOOP("TForm20Report", "Штатних прац."), vkInt}};
    case TForm20Table::t1101:
        return {{"STAVKA_FIZ", QT_TRANSLATE_NOOP("TForm20Report", "Лікарі-лаборанти"), vkInt},
                {"STAVKA_FIZ2", QT_TRANSLATE_NOOP("TForm20Report", "Лікарі-статистики"), vkInt},
                {"STAVKA_FIZ3", QT_TRANSLATE_NOOP("TForm20Report", "Лікарі з лікувальної фізкультури"), vkInt},
                {"STAVKA_FIZ4", QT_TRANSLATE_NOOP("TForm20Report", "Психологи"), vkInt}};
    case TForm20Table::t1103:
        return {{"NumberOfPoints", QT_TRANSLATE_NOOP("TForm20Report", "Кільк. пунктів"), vkInt},
                {"Doctors", QT_TRANSLATE_NOOP("TForm20Report", "Лікарі"), vkFloat},
                {"Dentists", QT_TRANSLATE_NOOP("TForm20Report", "Зубні"), vkFloat},
                {"Nurses", QT_TRANSLATE_NOOP("TForm20Report", "Середній мед.перс."), vkFloat}};
    case TForm20Table::t1104:
    case TForm20Table::t1104e:
        return {{"STAVKA", QT_TRANSLATE_NOOP("TForm20Report", "Штатних"), vkFloat},
                {"STAVKA_ZAN", QT_TRANSLATE_NOOP("TForm20Report", "Зайнятих"), vkFloat},
                {"STAVKA_FIZ", QT_TRANSLATE_NOOP("TForm20Report", "Штатних прац."), vkInt}};
    case TForm20Table::t1105:
        return {{"STAVKA", QT_TRANSLATE_NOOP("TForm20Report", "Штатних"), vkFloat},
                {"STAVKA_ZAN", QT_TRANSLATE_NOOP("TForm20Report", "Зайнятих"), vkFloat}};
    case TForm20Table::t1106:
        return {{"All", QT_TRANSLATE_NOOP("TForm20Report", "Усього"), vkFloat},
                {"Doctors", QT_TRANSLATE_NOOP("TForm20Report", "Лікарі"), vkFloat},
                {"Nurses", QT_TRANSLATE_NOOP("TForm20Report", "Середній мед.перс."), vkFloat}};
    }
    return {};
}

double R2(double v) { return RoundToDecimals(v, 2); }

// "a.k = b.k and ..." over the institution key (and more columns).
QString KeyJoin(const QString& a, const QString& b, const QStringList& extra = {}, const QStringList& aCols = {})
{
    QStringList cols = {QStringLiteral("dic_oblast_id"), QStringLiteral("gruppa"), QStringLiteral("territoriy"),
                        QStringLiteral("nom_ustan")};
    cols += extra;
    QStringList parts;
    for (int i = 0; i < cols.size(); ++i)
        parts << a + QLatin1Char('.') + (aCols.isEmpty() ? cols[i] : aCols[i]) + QStringLiteral(" = ") + b + QLatin1Char('.') + cols[i];
    return parts.join(QStringLiteral(" and "));
}

// The default statement of the staff tables: the staff posts with their institution, its names,
// the subdivision and the institution type; `where` ends it.
QString StaffSelect(const QString& where)
{
    return QStringLiteral("select shtat.*, ustan.povna_nazva povna_nazva, podr.*, \r\n"
                          "ustan.nazva_obl oblast_nazva, ustan.nazva_grp gruppa_nazva, ustan.nazva_ter ter_nazva \r\n"
                          "from reg_shtat shtat \r\n"
                          "inner join reg_ustan ustan on %1 \r\n"
                          "inner join dic_podrazd podr on %2 \r\n"
                          "inner join dic_tip_zakladu tip_zakladu on ustan.dic_tip_zakladu_id = tip_zakladu.dic_tip_zakladu_id \r\n")
               .arg(KeyJoin(QStringLiteral("shtat"), QStringLiteral("ustan")),
                    KeyJoin(QStringLiteral("shtat"), QStringLiteral("podr"), {QStringLiteral("dic_podrazd_id")})) +
           where + QStringLiteral(" \r\n");
}

QString DefaultStatement(TForm20Table t)
{
    switch (t) {
    case TForm20Table::t1100:
        return StaffSelect(QStringLiteral("where ustan.f20 = 'так' \r\n  and podr.f20 = 'так'"));
    case TForm20Table::t1103:
        return StaffSelect(QStringLiteral("where shtat.k_sklad <> 'керівник'"));
    case TForm20Table::t1104:
    case TForm20Table::t1104e:
        return StaffSelect(QStringLiteral("where shtat.shtat_bud_hoz = 'госпрозрахунок' \r\n  and ustan.f20 = 'так'"));
    case TForm20Table::t1105:
        return StaffSelect(QStringLiteral("where shtat.shtat_bud_hoz = 'госпрозрахунок' \r\n  and podr.dic_tip_podrazd_id = 102"));
    case TForm20Table::t1106:
        return StaffSelect(QStringLiteral("where podr.dic_tip_podrazd_id = 2"));
    case TForm20Table::t1101:
        break;
    }
    // table 1101: the persons with a higher non-medical main education on their current main post
    return QStringLiteral(
               "select pd.dic_oblast_id, pd.gruppa, pd.territoriy, pd.nom_ustan, pd.reg_kadr_pd_id, pd.fio, \r\n"
               "ustan.povna_nazva povna_nazva, ustan.nazva_obl oblast_nazva, ustan.nazva_grp gruppa_nazva, ustan.nazva_ter ter_nazva \r\n"
               "from reg_kadr_pd pd \r\n"
               "inner join reg_ustan ustan on %1 \r\n"
               "inner join reg_kadr_rabota rabota on %2 \r\n"
               "inner join reg_kadr_obraz obraz on %3 \r\n"
               "inner join reg_shtat shtat on %4 \r\n"
               "inner join dic_podrazd podr on %5 \r\n"
               "where rabota.dic_tip_sumis_id = 0 \r\n"
               "  and rabota.NOVIY = 'так' \r\n"
               "  and not ((rabota.postiyno = 'тимчасово') and (rabota.za_osn = 'так')) \r\n"
               "  and rabota.stan_zapisi <> '2' and rabota.stan_zapisi <> '4' \r\n"
               "  and obraz.DIC_RIVEN_OSVIT_ID = 1 \r\n"
               "  and obraz.med_not = 'немедична' \r\n"
               "  and ustan.f20 = 'так' \r\n"
               "  and podr.f20 = 'так' \r\n")
        .arg(KeyJoin(QStringLiteral("pd"), QStringLiteral("ustan")),
             KeyJoin(QStringLiteral("pd"), QStringLiteral("rabota"), {QStringLiteral("reg_kadr_pd_id"), QStringLiteral("reg_kadr_rabota_id")}),
             KeyJoin(QStringLiteral("pd"), QStringLiteral("obraz"), {QStringLiteral("reg_kadr_pd_id"), QStringLiteral("reg_kadr_obraz_id")}),
             KeyJoin(QStringLiteral("rabota"), QStringLiteral("shtat"), {QStringLiteral("reg_shtat_id")},
                     {QStringLiteral("org_dic_oblast_id"), QStringLiteral("org_gruppa"), QStringLiteral("org_territoriy"),
                      QStringLiteral("org_nom_ustan"), QStringLiteral("reg_shtat_id")}),
             KeyJoin(QStringLiteral("shtat"), QStringLiteral("podr"), {QStringLiteral("dic_podrazd_id")}));
}

// A row definition of DIC_ZVIT as the tables read it.
struct TDefinition {
    int stored = 0; // NOM_STR as stored (the row number times 100)
    QString name;
    TRowDefinition def;
    int number() const { return stored / 100; }
};

// The fetched rows of a statement, read by column name.
struct TRows {
    QHash<QString, int> index;
    QList<QVariantList> rows;
    QVariant value(int row, const char* field) const
    {
        const auto it = index.constFind(QString::fromLatin1(field));
        return it == index.cend() ? QVariant() : rows[row].value(*it);
    }
    bool has(const char* field) const { return index.contains(QString::fromLatin1(field)); }
    int count() const { return int(rows.size()); }
};

// The work records of the staff posts of a run, summed per post for the corrections of table
// 1100: occupied rates by tip2 (all, and of the polyclinic subdivisions) and main workers, each
// in all and by the worker's own staff type and education.
enum TMeasureKind { mkAll = 0, mkStaffType1, mkStaffType2, mkStaffType5, mkNoBaseEducation, mkCount };
struct TPostMeasure {
    double occupied[2][mkCount] = {};
    double occupiedPolyclinic[2][mkCount] = {};
    int persons[mkCount] = {};
    QStringList unknownStaffType;  // main workers without their own staff type
    QStringList unknownEducation;  // main workers without any education record
};
struct TPostKey {
    int k[5] = {};
    bool operator==(const TPostKey& o) const { return std::equal(k, k + 5, o.k); }
};
size_t qHash(const TPostKey& key, size_t seed = 0) { return qHashRange(key.k, key.k + 5, seed); }

} // namespace detail
using namespace detail;

// ---- one run

class TForm20Report::TRun {
public:
    TRun(TForm20Report& report, db::Database& database, const TForm20Options& options)
        : m_report(report), m_db(database), m_tr(database, db::TransactionParams::readOnly()), m_options(options),
          m_table(report.m_table), m_columns(ValueColumns(report.m_table))
    {
        m_tr.start();
    }

    QList<TWorkRow> Compute();

private:
    QString Where(int row) const
    {
        return row > 0 ? tr("%1, рядок %2").arg(m_report.Info().heading).arg(row) : m_report.Info().heading;
    }

    TRows Select(const QString& sql, const QVariantMap& params, int row)
    {
        m_report.m_statements << TForm20Statement{sql, params};
        TRows out;
        try {
            db::Query q(m_db, m_tr);
            // kept prepared on the connection for the next forming (preparing the joins took
            // most of one institution's time)
            q.setKeepPrepared(true);
            if (QString why; !db::PrepareStoredSelect(q, sql, &why)) {
                if (!why.isEmpty())
                    throw TForm20Error(tr("%1: %2").arg(Where(row), why));
                throw TForm20Error(tr("%1: запит рядка не є одним запитом SELECT; його не виконано, звіт зупинено.").arg(Where(row)));
            }
            q.setParams(params);
            q.execute();
            for (int i = 0; i < q.fieldCount(); ++i) {
                const QString name = q.field(i).name.toUpper();
                if (!out.index.contains(name))
                    out.index.insert(name, i);
            }
            while (q.next())
                out.rows << q.takeRow();
            q.close();
        } catch (const TForm20Error&) {
            throw;
        } catch (const std::exception& e) {
            throw TForm20Error(tr("%1: запит рядка не виконано, звіт зупинено.\n%2").arg(Where(row), QString::fromUtf8(e.what())));
        }
        return out;
    }

    void Require(const TRows& rows, const QList<const char*>& fields, int row) const
    {
        if (rows.count() == 0)
            return;
        for (const char* f : fields)
            if (!rows.has(f))
                throw TForm20Error(tr("%1: у запиті рядка немає стовпця %2; звіт зупинено.").arg(Where(row), QLatin1String(f)));
    }

    QList<TDefinition> Definitions(int reportId, const QList<int>& numbers, bool ascending)
    {
        QString sql = QStringLiteral("select nom_str, nazva, u_kod_z, kod_z, u_kod_po, kod_po, u_dic_spec_id, dic_spec_id, "
                                     "u_dic_med_prac_id, dic_med_prac_id, prim from dic_zvit where dic_zvit_id = :report");
        QVariantMap params{{QStringLiteral("report"), reportId}};
        if (!numbers.isEmpty()) {
            QStringList terms;
            for (int i = 0; i < numbers.size(); ++i) {
                const QString p = QStringLiteral("row%1").arg(i);
                terms << QStringLiteral("(nom_str >= :%1 and nom_str < :%1 + 100)").arg(p);
                params.insert(p, numbers[i] * 100);
            }
            sql += QStringLiteral(" and (") + terms.join(QStringLiteral(" or ")) + QLatin1Char(')');
        }
        sql += ascending ? QStringLiteral(" order by nom_str, kod_str") : QStringLiteral(" order by nom_str desc, kod_str");
        const TRows r = Select(sql, params, 0);
        QList<TDefinition> out;
        for (int i = 0; i < r.count(); ++i) {
            TDefinition d;
            d.stored = r.rows[i].value(0).toInt();
            d.name = r.rows[i].value(1).toString();
            d.def.opFrom = r.rows[i].value(2).toString().trimmed();
            d.def.codeFrom = r.rows[i].value(3).toString();
            d.def.opTo = r.rows[i].value(4).toString().trimmed();
            d.def.codeTo = r.rows[i].value(5).toString();
            d.def.opSpeciality = r.rows[i].value(6).toString().trimmed();
            if (r.rows[i].value(7).isValid())
                d.def.speciality = r.rows[i].value(7).toInt();
            d.def.opStaffType = r.rows[i].value(8).toString().trimmed();
            if (r.rows[i].value(9).isValid())
                d.def.staffType = r.rows[i].value(9).toInt();
            d.def.ownSelect = r.rows[i].value(10).toString();
            if (d.def.opFrom.isEmpty())
                d.def.opFrom = QStringLiteral(">=");
            if (d.def.opTo.isEmpty())
                d.def.opTo = QStringLiteral("<=");
            out << d;
        }
        return out;
    }

    // The staff statement of a definition: its own text or the default, the financing, the row's
    // conditions, `extra` and the subdivision conditions.
    TSqlPart StaffStatement(const TDefinition& d, const QString& extra, bool financing)
    {
        int from = -1, to = -1;
        try {
            ParseCodeBounds(from, to, d.def.codeFrom, d.def.codeTo);
        } catch (const std::exception& e) {
            throw TForm20Error(tr("%1: невірна межа коду посади.\n%2").arg(Where(d.number()), QString::fromUtf8(e.what())));
        }
        TSqlPart s;
        s.sql = d.def.ownSelect.trimmed().isEmpty() ? DefaultStatement(m_table) : d.def.ownSelect;
        if (!s.sql.endsWith(QLatin1Char('\n')))
            s.sql += QStringLiteral(" \r\n");
        if (financing && !m_conditions.financing.isEmpty()) {
            s.sql += QStringLiteral(" and shtat.SHTAT_BUD_HOZ = :financing \r\n");
            s.params.insert(QStringLiteral("financing"), m_conditions.financing);
        }
        try {
            s += reports::GetRowStaffCondition(d.def, from, to, m_conditions);
        } catch (const std::exception& e) {
            throw TForm20Error(tr("%1: %2").arg(Where(d.number()), QString::fromUtf8(e.what())));
        }
        s.sql += extra;
        s += reports::GetSubdivisionCondition(m_conditions, QStringLiteral("podr"), true, true);
        return s;
    }

    TWorkRow Row(const TRows& posts, int i, const QString& name, int number) const
    {
        TWorkRow w;
        w.institutionName = posts.value(i, "POVNA_NAZVA").toString();
        w.key = {posts.value(i, "DIC_OBLAST_ID").toInt(), posts.value(i, "GRUPPA").toInt(), posts.value(i, "TERRITORIY").toInt(),
                 posts.value(i, "NOM_USTAN").toInt()};
        w.names = {posts.value(i, "OBLAST_NAZVA").toString(), posts.value(i, "GRUPPA_NAZVA").toString(),
                   posts.value(i, "TER_NAZVA").toString()};
        w.name = name;
        w.number = number;
        w.values = QList<double>(m_columns.size(), 0.0);
        return w;
    }
    TWorkRow EmptyRow(const QString& name, int number) const
    {
        TWorkRow w;
        w.name = name;
        w.number = number;
        w.values = QList<double>(m_columns.size(), 0.0);
        return w;
    }
    bool AnyLevel() const { return std::any_of(m_options.levels.begin(), m_options.levels.end(), [](bool b) { return b; }); }

    void Table1100(QList<TWorkRow>& work);
    void Table1101(QList<TWorkRow>& work);
    void Table1103(QList<TWorkRow>& work);
    void Tables1104to1106(QList<TWorkRow>& work);
    void Deductions1101(QList<TWorkRow>& work, int stored, const QString& name);
    QHash<TPostKey, TPostMeasure> Measures();

    TForm20Report& m_report;
    db::Database& m_db;
    db::Transaction m_tr;
    const TForm20Options& m_options;
    TConditionRecord m_conditions = m_options.conditions;
    TForm20Table m_table;
    QList<TValueColumn> m_columns;
};

QList<TForm20Report::TWorkRow> TForm20Report::TRun::Compute()
{
    QList<TWorkRow> work;
    switch (m_table) {
    case TForm20Table::t1100:
        m_conditions.financing = QStringLiteral("бюджет"); // the form counts the budget posts only
        Table1100(work);
        break;
    case TForm20Table::t1101:
        Table1101(work);
        break;
    case TForm20Table::t1103:
        Table1103(work);
        break;
    default:
        Tables1104to1106(work);
        break;
    }
    auto typeName = reports::SubdivisionTypeNames(m_db, m_tr);
    m_report.m_conditionText = reports::GetStaffConditionText(m_conditions, typeName);
    m_tr.commit();
    return work;
}

// The work records of the posts in the institutions of the conditions, summed per post.
QHash<TPostKey, TPostMeasure> TForm20Report::TRun::Measures()
{
    TSqlPart s;
    s.sql = QStringLiteral(
                "select r.org_dic_oblast_id, r.org_gruppa, r.org_territoriy, r.org_nom_ustan, r.reg_shtat_id, r.stavka, tips.tip2, \r\n"
                "  r.stan_zapisi, r.dic_tip_sumis_id, r.noviy, k.dic_med_prac_id2, p.st_pol, k.fio, \r\n"
                "  (select count(*) from reg_kadr_obraz o inner join dic_riven_osvit ro on ro.dic_riven_osvit_id = o.dic_riven_osvit_id \r\n"
                "     where %1 and ro.riven_base = '1') base_education, \r\n"
                "  (select count(*) from reg_kadr_obraz o where %1) education \r\n"
                "from reg_kadr_rabota r \r\n"
                "inner join reg_kadr_pd k on %2 \r\n"
                "inner join reg_shtat s on %3 \r\n"
                "inner join dic_podrazd p on %4 \r\n"
                "inner join reg_ustan ustan on %5 \r\n"
                "left join dic_tip_sumis tips on tips.dic_tip_sumis_id = r.dic_tip_sumis_id \r\n"
                "where not ((r.postiyno = 'тимчасово') and (r.za_osn = 'так')) \r\n"
                "  and (r.stan_zapisi = '1' or (r.dic_tip_sumis_id = 0 and r.NOVIY = 'так' and r.stan_zapisi <> '2' and r.stan_zapisi <> '4')) \r\n")
                .arg(KeyJoin(QStringLiteral("o"), QStringLiteral("k"), {QStringLiteral("reg_kadr_pd_id")}),
                     KeyJoin(QStringLiteral("r"), QStringLiteral("k"), {QStringLiteral("reg_kadr_pd_id")}),
                     KeyJoin(QStringLiteral("r"), QStringLiteral("s"), {QStringLiteral("reg_shtat_id")},
                             {QStringLiteral("org_dic_oblast_id"), QStringLiteral("org_gruppa"), QStringLiteral("org_territoriy"),
                              QStringLiteral("org_nom_ustan"), QStringLiteral("reg_shtat_id")}),
                     KeyJoin(QStringLiteral("s"), QStringLiteral("p"), {QStringLiteral("dic_podrazd_id")}),
                     KeyJoin(QStringLiteral("s"), QStringLiteral("ustan")));
    s += reports::GetInstitutionCondition(m_conditions, m_conditions.onlyMarked, QStringLiteral("s"), QStringLiteral("minst"));
    const TRows r = Select(s.sql, s.params, 0);
    QHash<TPostKey, TPostMeasure> out;
    for (int i = 0; i < r.count(); ++i) {
        const QVariantList& v = r.rows[i];
        const TPostKey key{{v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt(), v[4].toInt()}};
        TPostMeasure& m = out[key];
        const int staffType = v[10].isValid() ? v[10].toInt() : -1;
        const bool noBase = v[14].toInt() > 0 && v[13].toInt() == 0;
        bool kinds[mkCount] = {true, staffType == 1, staffType == 2, staffType == 5, noBase};
        const QString tip2 = v[6].toString().trimmed();
        const bool polyclinic = v[11].toString().trimmed() == QLatin1String("1");
        if (v[7].toString().trimmed() == QLatin1String("1") && (tip2 == QLatin1String("0") || tip2 == QLatin1String("1"))) {
            const int t = tip2.toInt();
            for (int k = 0; k < mkCount; ++k)
                if (kinds[k]) {
                    m.occupied[t][k] += v[5].toDouble();
                    if (polyclinic)
                        m.occupiedPolyclinic[t][k] += v[5].toDouble();
                }
        }
        const QString state = v[7].toString().trimmed();
        if (v[8].isValid() && v[8].toInt() == 0 && v[9].toString().trimmed() == QStringLiteral("так") && state != QLatin1String("2") &&
            state != QLatin1String("4")) {
            for (int k = 0; k < mkCount; ++k)
                if (kinds[k])
                    ++m.persons[k];
            if (staffType < 0)
                m.unknownStaffType << v[12].toString();
            if (v[14].toInt() == 0)
                m.unknownEducation << v[12].toString();
        }
    }
    return out;
}

void TForm20Report::TRun::Deductions1101(QList<TWorkRow>& work, int stored, const QString& name)
{
    static const QSet<int> rows = {100, 2700, 7400, 7700, 7800, 8400, 8800, 11000};
    if (!rows.contains(stored))
        return;
    QList<int> numbers;
    if (stored == 100 || stored == 11000)
        numbers = {1, 2, 3};
    else if (stored == 2700)
        numbers = {3};
    else if (stored == 7400 || stored == 8800)
        numbers = {2};
    else
        numbers = {1};
    auto deduct = [&](const TDefinition& d1101, bool specialityFive) {
        TDefinition d = d1101;
        if (specialityFive) {
            if (d.def.speciality == 127)
                d.def.speciality = 5;
            d.def.ownSelect.replace(QStringLiteral("and shtat.dic_spec_id_z=127"), QStringLiteral("and shtat.dic_spec_id_z=5"));
        }
        QString extra;
        if (stored == 7800)
            extra = QStringLiteral(" and shtat.dic_spec_id_z = 9 \r\n");
        else if (stored == 7700)
            extra = QStringLiteral(" and podr.PRIYOM<>'так' \r\n");
        else if (stored == 8400)
            extra = QStringLiteral(" and podr.PRIYOM='так' \r\n");
        TDefinition own = d;
        const TSqlPart s = [&] {
            const TForm20Table keep = m_table;
            m_table = TForm20Table::t1101; // the persons statement of table 1101's rows
            TSqlPart p = StaffStatement(own, extra, true);
            m_table = keep;
            return p;
        }();
        const TRows persons = Select(s.sql, s.params, stored / 100);
        Require(persons, {"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN"}, stored / 100);
        QMap<std::array<int, 4>, int> rowOf;
        for (int i = 0; i < persons.count(); ++i) {
            TWorkRow w = Row(persons, i, name, stored / 100);
            auto it = rowOf.find(w.key);
            if (it == rowOf.end()) {
                it = rowOf.insert(w.key, int(work.size()));
                work << w;
            }
            work[*it].values[4] -= 1;
        }
    };
    for (const TDefinition& d : Definitions(2, numbers, true))
        deduct(d, stored == 7400);
    if (stored == 100 || stored == 11000)
        for (const TDefinition& d : Definitions(2, {2}, true))
            deduct(d, true);
}

void TForm20Report::TRun::Table1100(QList<TWorkRow>& work)
{
    // the chosen rows with their partners; with the dental instruction rows 1, 47 and 93 are
    // computed for the transfers and left out again unless chosen
    QList<int> chosen = m_options.rows;
    if (!chosen.isEmpty()) {
        const auto partner = [&](int a, int b) {
            if (chosen.contains(a) && !chosen.contains(b))
                chosen << b;
        };
        partner(109, 92);
        partner(47, 93);
        partner(93, 47);
        partner(107, 106);
    }
    QList<int> computed = chosen;
    if (!chosen.isEmpty() && m_options.dentalInstruction &&
        (chosen.contains(1) || chosen.contains(47) || chosen.contains(93)))
        for (int n : {1, 47, 93})
            if (!computed.contains(n))
                computed << n;

    // the names of the rows the corrections move to
    QHash<int, QString> names;
    for (const TDefinition& d : Definitions(1, {1, 47, 93, 107, 109}, true))
        if (!names.contains(d.stored))
            names.insert(d.stored, d.name);

    const QHash<TPostKey, TPostMeasure> measures = Measures();
    int previous = -1;
    for (const TDefinition& d : Definitions(1, computed, false)) {
        const int v = d.stored, n = d.number();
        if (v != previous)
            Deductions1101(work, v, d.name);
        QString extra;
        if ((v >= 300 && v <= 8300) || (v >= 8500 && v <= 8900) || v == 9100)
            extra += QStringLiteral("  and ((shtat.k4_prof_z<>1075) or (shtat.k4_prof_z is null)) \r\n"
                                    "  and (not (podr.PRIYOM='так' and shtat.dic_med_prac_id=1 \r\n"
                                    "       and ((shtat.k4_prof_z <> 1035) or (shtat.k4_prof_z is null)) )) \r\n");
        if (v != 100 && v != 200 && v != 9000 && v != 11000)
            extra += QStringLiteral("  and ((shtat.k4_prof_z <> 1035) or (shtat.k4_prof_z is null)) \r\n");
        const TSqlPart s = StaffStatement(d, extra, true);
        const TRows posts = Select(s.sql, s.params, n);
        Require(posts, {"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN", "REG_SHTAT_ID", "STAVKA", "STAVKA_ZAN", "STAVKA_ZAN_DEK",
                        "STAVKA_FIZ_20", "ST_POL"},
                n);
        for (int i = 0; i < posts.count(); ++i) {
            const double stavka = posts.value(i, "STAVKA").toDouble();
            const double zan = posts.value(i, "STAVKA_ZAN").toDouble() + posts.value(i, "STAVKA_ZAN_DEK").toDouble();
            const bool polyclinic = posts.value(i, "ST_POL").toString().trimmed() == QLatin1String("1");
            TWorkRow w = Row(posts, i, d.name, n);
            w.values = {R2(stavka), R2(zan), polyclinic ? R2(stavka) : 0.0, polyclinic ? R2(zan) : 0.0,
                        double(posts.value(i, "STAVKA_FIZ_20").toInt())};
            work << w;

            const TPostKey key{{w.key[0], w.key[1], w.key[2], w.key[3], posts.value(i, "REG_SHTAT_ID").toInt()}};
            const TPostMeasure m = measures.value(key);
            // moves the measure of `kind` (tip2 `t`) to the rows given: -1 at this row, +1 at others
            auto move = [&](int t, TMeasureKind kind, const QList<std::pair<int, int>>& to) {
                const double a = m.occupied[t][kind], b = m.occupiedPolyclinic[t][kind];
                const double c = t == 0 ? m.persons[kind] : 0;
                if (a == 0 && b == 0 && c == 0)
                    return;
                for (const auto& [number, sign] : to) {
                    TWorkRow r = Row(posts, i, number == n ? d.name : names.value(number * 100), number);
                    r.values = {0.0, R2(sign * a), 0.0, R2(sign * b), double(sign * c)};
                    work << r;
                }
            };
            auto unjudged = [&](const QStringList& persons, const QString& what) {
                for (const QString& p : persons)
                    m_report.m_protocol << tr("%1: %2 (%3, посада %4): %5")
                                               .arg(Where(n), p, w.institutionName, posts.value(i, "NAZVA").toString(), what);
            };
            if (m_options.dentalInstruction && (n == 47 || n == 48 || n == 93)) {
                unjudged(m.unknownStaffType, tr("не вказано тип персоналу працівника; не перенесено"));
                if (n == 47)
                    move(0, mkStaffType2, {{47, -1}, {1, -1}, {93, 1}});
                else if (n == 48)
                    move(0, mkStaffType2, {{48, -1}});
                else
                    move(0, mkStaffType1, {{93, -1}, {47, 1}, {1, 1}});
            }
            if (n == 106) {
                unjudged(m.unknownStaffType, tr("не вказано тип персоналу працівника; не перенесено"));
                move(0, mkStaffType5, {{106, -1}, {107, 1}});
            }
            if (n == 92 || (n >= 112 && n <= 133)) {
                unjudged(m.unknownEducation, tr("немає жодного запису про освіту; не перенесено"));
                if (n == 92)
                    move(0, mkNoBaseEducation, {{92, -1}, {109, 1}});
                else
                    move(0, mkNoBaseEducation, {{n, -1}});
            }
            move(1, mkAll, {{n, -1}});
        }
        if (posts.count() == 0 && !AnyLevel())
            work << EmptyRow(d.name, n);
        previous = v;
    }
    if (!chosen.isEmpty() && m_options.dentalInstruction)
        work.erase(std::remove_if(work.begin(), work.end(), [&](const TWorkRow& w) { return !chosen.contains(w.number); }),
                   work.end());
}

void TForm20Report::TRun::Table1101(QList<TWorkRow>& work)
{
    // one working line per institution: the counts of an institution never carry another's name
    const QString caption = tr("Кількість фізичних осіб");
    QMap<std::array<int, 4>, int> lineOf;
    for (const TDefinition& d : Definitions(2, m_options.rows, true)) {
        const TSqlPart s = StaffStatement(d, QString(), true);
        const TRows persons = Select(s.sql, s.params, d.number());
        Require(persons, {"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN"}, d.number());
        for (int i = 0; i < persons.count(); ++i) {
            TWorkRow w = Row(persons, i, caption, 1);
            auto it = lineOf.find(w.key);
            if (it == lineOf.end()) {
                it = lineOf.insert(w.key, int(work.size()));
                work << w;
            }
            if (d.number() >= 1 && d.number() <= 4)
                work[*it].values[d.number() - 1] += 1;
        }
    }
}

void TForm20Report::TRun::Table1103(QList<TWorkRow>& work)
{
    for (const TDefinition& d : Definitions(3, m_options.rows, false)) {
        const int n = d.number();
        TSqlPart s = StaffStatement(d, QString(), true);
        s.sql += QStringLiteral(" \r\norder by shtat.DIC_OBLAST_ID, shtat.GRUPPA, shtat.TERRITORIY, shtat.NOM_USTAN, shtat.dic_podrazd_id ");
        const TRows posts = Select(s.sql, s.params, n);
        Require(posts, {"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN", "DIC_PODRAZD_ID", "DIC_MED_PRAC_ID", "K4_PROF_Z",
                        "DIC_SPEC_ID_Z", "STAVKA_ZAN", "STAVKA_ZAN_DEK"},
                n);
        std::array<int, 5> prev{-1, -1, -1, -1, -1};
        for (int i = 0; i < posts.count(); ++i) {
            TWorkRow w = Row(posts, i, d.name, n);
            const std::array<int, 5> key{w.key[0], w.key[1], w.key[2], w.key[3], posts.value(i, "DIC_PODRAZD_ID").toInt()};
            const double zan = R2(posts.value(i, "STAVKA_ZAN").toDouble() + posts.value(i, "STAVKA_ZAN_DEK").toDouble());
            const int code = posts.value(i, "K4_PROF_Z").toInt();
            const int speciality = posts.value(i, "DIC_SPEC_ID_Z").toInt();
            if ((code == 40 || code == 301) && speciality == 0)
                m_report.m_protocol << tr("%1: посада \"%2\" (%3) без спеціальності: не відомо, чи вона стоматологічна; враховано як не стоматологічну")
                                           .arg(Where(n), posts.value(i, "NAZVA").toString(), w.institutionName);
            const bool dental = code == 2100 || ((code == 40 || code == 301) && speciality == 411);
            const int type = posts.value(i, "DIC_MED_PRAC_ID").toInt();
            w.values[0] = key != prev ? 1 : 0;
            if (type == 1)
                w.values[dental ? 2 : 1] = zan;
            else if (type == 2) {
                w.values[3] = zan;
                if (dental)
                    w.values[2] = zan;
            }
            work << w;
            prev = key;
        }
        if (posts.count() == 0 && !AnyLevel())
            work << EmptyRow(d.name, n);
    }
}

void TForm20Report::TRun::Tables1104to1106(QList<TWorkRow>& work)
{
    const bool emergency = m_table == TForm20Table::t1106;
    for (const TDefinition& d : Definitions(m_report.Info().reportId, m_options.rows, false)) {
        const int n = d.number();
        // the emergency table is the only one of these whose financing the user chooses
        const TSqlPart s = StaffStatement(d, QString(), emergency);
        const TRows posts = Select(s.sql, s.params, n);
        Require(posts, {"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN", "STAVKA", "STAVKA_ZAN", "STAVKA_ZAN_DEK", "STAVKA_FIZ_20",
                        "DIC_MED_PRAC_ID"},
                n);
        for (int i = 0; i < posts.count(); ++i) {
            TWorkRow w = Row(posts, i, d.name, n);
            const double stavka = R2(posts.value(i, "STAVKA").toDouble());
            const double zan = R2(posts.value(i, "STAVKA_ZAN").toDouble() + posts.value(i, "STAVKA_ZAN_DEK").toDouble());
            const int fiz = posts.value(i, "STAVKA_FIZ_20").toInt();
            if (m_table == TForm20Table::t1105) {
                w.values = {stavka, zan};
            } else if (emergency) {
                const double measure = d.stored == 100 ? stavka : d.stored == 200 ? zan : d.stored == 300 ? fiz : 0.0;
                const int type = posts.value(i, "DIC_MED_PRAC_ID").toInt();
                w.values = {measure, type == 1 ? measure : 0.0, type == 2 ? measure : 0.0};
            } else {
                w.values = {stavka, zan, double(fiz)};
            }
            work << w;
        }
        if (posts.count() == 0 && !AnyLevel())
            work << EmptyRow(d.name, n);
    }
}

// ---- the report

TForm20Report::TForm20Report(TForm20Table table) : m_table(table)
{
    QList<stat::TStatField> fields;
    fields << stat::TStatField{QStringLiteral("NAZVA"), TFieldType::ftString,
                               table == TForm20Table::t1100 || table == TForm20Table::t1101 || table == TForm20Table::t1104 ||
                                       table == TForm20Table::t1104e
                                   ? tr("Найменування посад")
                                   : tr("Найменування"),
                               320, false};
    fields << stat::TStatField{QStringLiteral("NOM_STR"), TFieldType::ftInteger, tr("№ рядка"), 60, false};
    for (const TValueColumn& c : ValueColumns(table))
        fields << stat::TStatField{QString::fromLatin1(c.field), c.kind == vkInt ? TFieldType::ftInteger : TFieldType::ftFloat,
                                   QCoreApplication::translate("TForm20Report", c.caption), 90, false};
    m_result.SetFields(fields);
}

void TForm20Report::Execute(db::Database& database, const TForm20Options& options)
{
    m_result.Clear();
    m_protocol.clear();
    m_statements.clear();
    m_conditionText.clear();
    if (std::any_of(options.levels.begin(), options.levels.end(), [](bool b) { return b; }) && options.rows.isEmpty())
        throw TForm20Error(tr("Треба вибрати хоча б один рядок!"));
    QList<TWorkRow> work;
    try {
        TRun run(*this, database, options);
        work = run.Compute();
    } catch (...) {
        m_result.Clear();
        throw;
    }
    BuildResult(work, options);
}

void TForm20Report::BuildResult(const QList<TWorkRow>& workIn, const TForm20Options& options)
{
    const QList<TValueColumn> columns = ValueColumns(m_table);
    const int nv = int(columns.size());
    QList<TWorkRow> work = workIn;
    auto allZero = [](const QList<double>& v) { return std::all_of(v.begin(), v.end(), [](double x) { return x == 0; }); };
    if (m_table != TForm20Table::t1100 && options.onlyNonZero)
        work.erase(std::remove_if(work.begin(), work.end(), [&](const TWorkRow& w) { return allZero(w.values); }), work.end());

    const std::array<QString, 6> prefixes = reports::ListLevelPrefixes(options.printGrouping);
    auto value = [&](const QList<double>& v, int i) {
        return columns[i].kind == vkInt ? QVariant(qlonglong(std::llround(v[i]))) : QVariant(R2(v[i]));
    };
    QList<QVariantList> out;
    auto append = [&](const QString& name, const QVariant& number, const QList<double>& v) {
        QVariantList row{name, number};
        for (int i = 0; i < nv; ++i)
            row << (v.isEmpty() ? QVariant(columns[i].kind == vkInt ? QVariant(qlonglong(0)) : QVariant(0.0)) : value(v, i));
        out << row;
    };
    auto add = [&](QList<double>& sum, const QList<double>& v) {
        for (int i = 0; i < nv; ++i)
            sum[i] += v[i];
    };

    std::map<int, QList<const TWorkRow*>> byNumber;
    for (const TWorkRow& w : work)
        byNumber[w.number] << &w;
    std::array<int, 4> depth{};
    int highest = -1;
    for (int l = 0; l < 4; ++l)
        if (options.levels[l]) {
            depth[l] = l + 1;
            if (highest < 0)
                highest = l;
        }
    for (const auto& [number, rows] : byNumber) {
        if (highest < 0) {
            QList<double> sum(nv, 0.0);
            for (const TWorkRow* w : rows)
                add(sum, w->values);
            append(rows.first()->name, number, sum);
            continue;
        }
        append(QString(), QVariant(), {});
        append(QStringLiteral("        ") + rows.first()->name, number, {});
        append(QString(), QVariant(), {});
        // the subtotals depth first: a level above the levels below it, the keys ascending
        std::map<std::array<int, 4>, std::pair<const TWorkRow*, QList<double>>> groups[4];
        for (const TWorkRow* w : rows)
            for (int l = 0; l < 4; ++l) {
                if (!options.levels[l])
                    continue;
                std::array<int, 4> key{};
                for (int k = 0; k <= l; ++k)
                    key[k] = w->key[k];
                auto& g = groups[l][key];
                if (!g.first)
                    g = {w, QList<double>(nv, 0.0)};
                add(g.second, w->values);
            }
        std::function<void(int, const std::array<int, 4>&)> emitLevel = [&](int level, const std::array<int, 4>& parent) {
            int l = level;
            while (l < 4 && !options.levels[l])
                ++l;
            if (l >= 4)
                return;
            for (const auto& [key, g] : groups[l]) {
                bool under = true;
                for (int k = 0; k < level; ++k)
                    under = under && key[k] == parent[k];
                if (!under)
                    continue;
                const TWorkRow* w = g.first;
                const QString name = l == f20Institution ? w->institutionName : w->names[l];
                append(prefixes[l] + name, number, g.second);
                emitLevel(l + 1, key);
            }
        };
        emitLevel(0, {});
    }

    if (m_table == TForm20Table::t1100) {
        auto num = [](const QVariant& v) { return v.toDouble(); };
        QList<QVariantList> kept;
        for (const QVariantList& r : out) {
            const double stavka = num(r[2]), zan = num(r[3]), fiz = num(r[6]);
            if (options.onlyFreeRates && zan >= stavka && !(stavka == 0 && zan > 0))
                continue;
            if (options.onlyNonZero && stavka == 0 && std::nearbyint(zan) == 0 && fiz == 0)
                continue;
            kept << r;
        }
        out = kept;
    }
    m_lastRows = options.rows;
    for (const QVariantList& r : out)
        m_result.Append(r);
}

bool TForm20Report::Print(const QString& institutionName, std::optional<int> suite)
{
    TMemoryGrid grid;
    for (const stat::TStatField& f : m_result.Fields())
        grid.addField(f.name, f.type, f.caption);
    grid.rows = m_result.Rows();
    reports::TFormPrintJob job;
    job.firstDataRow = 9;
    job.templatePath = Info().templateName;
    job.conditionRow = 4;
    job.conditionText = m_conditionText;
    job.institutionName = institutionName;
    job.centre = true;
    QStringList rows;
    for (int r : m_lastRows)
        rows << QString::number(r);
    job.rowList = rows.join(QLatin1Char(','));
    return reports::PrintFormReport(grid, job, suite);
}

} // namespace vc::form20

