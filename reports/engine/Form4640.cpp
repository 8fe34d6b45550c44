#include "reports/engine/Form4640.h"
#include "reports/engine/Form20.h"

#include "core/db/Database.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/StoredSelect.h"
#include "core/db/Transaction.h"
#include "core/rules/Formatting.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace vc::reports {

namespace form4640_detail {

// The institution types of the two kinds of institutions the forms count.
constexpr int kMainFrom = 225, kMainTo = 229, kLabFrom = 230, kLabTo = 234;
// Kinds of training that never count as qualification improvement.
constexpr const char* kExcludedTraining = "(2, 3, 9, 35, 40, 50, 51, 52)";

// The staff posts of a line (Form 46): the post, its subdivision and its institution.
const char* const kStaffSelect =
    "select shtat.dic_oblast_id, shtat.gruppa, shtat.territoriy, shtat.nom_ustan, shtat.dic_podrazd_id, "
    "shtat.reg_shtat_id, shtat.stavka, shtat.stavka_zan, shtat.stavka_zan_dek, shtat.stavka_fiz, "
    "shtat.shtat_bud_hoz, podr.st_pol, podr.prioritet, podr.nazva podrazd_nazva, ustan.povna_nazva, "
    "ustan.dic_tip_zakladu_id, ustan.nazva_obl oblast_nazva, ustan.nazva_grp gruppa_nazva, ustan.nazva_ter ter_nazva "
    "from reg_shtat shtat "
    "join reg_ustan ustan on (ustan.dic_oblast_id = shtat.dic_oblast_id and ustan.gruppa = shtat.gruppa and "
    "ustan.territoriy = shtat.territoriy and ustan.nom_ustan = shtat.nom_ustan) "
    "join dic_podrazd podr on (podr.dic_oblast_id = shtat.dic_oblast_id and podr.gruppa = shtat.gruppa and "
    "podr.territoriy = shtat.territoriy and podr.nom_ustan = shtat.nom_ustan and "
    "podr.dic_podrazd_id = shtat.dic_podrazd_id) "
    "where 0 = 0 ";

// The workers of a line (Form 40) through their current main post (main employment, not
// dismissed from it) and the staff post it occupies; the worker's own key and the post's.
const char* const kWorkerSelect =
    "select pd.dic_oblast_id w_oblast, pd.gruppa w_gruppa, pd.territoriy w_territoriy, pd.nom_ustan w_nom_ustan, "
    "pd.reg_kadr_pd_id, pd.tab_nom, pd.fio, pd.dic_med_prac_id2, "
    "shtat.dic_oblast_id, shtat.gruppa, shtat.territoriy, shtat.nom_ustan, shtat.dic_podrazd_id, "
    "shtat.reg_shtat_id, shtat.dic_spec_id, podr.prioritet, podr.nazva podrazd_nazva, ustan.povna_nazva, "
    "ustan.dic_tip_zakladu_id, ustan.nazva_obl oblast_nazva, ustan.nazva_grp gruppa_nazva, ustan.nazva_ter ter_nazva "
    "from reg_kadr_pd pd "
    "join reg_ustan ustan on (ustan.dic_oblast_id = pd.dic_oblast_id and ustan.gruppa = pd.gruppa and "
    "ustan.territoriy = pd.territoriy and ustan.nom_ustan = pd.nom_ustan) "
    "join reg_kadr_rabota rabota on (rabota.dic_oblast_id = pd.dic_oblast_id and rabota.gruppa = pd.gruppa and "
    "rabota.territoriy = pd.territoriy and rabota.nom_ustan = pd.nom_ustan and "
    "rabota.reg_kadr_pd_id = pd.reg_kadr_pd_id and rabota.reg_kadr_rabota_id = pd.reg_kadr_rabota_id) "
    "join reg_shtat shtat on (shtat.dic_oblast_id = rabota.org_dic_oblast_id and shtat.gruppa = rabota.org_gruppa and "
    "shtat.territoriy = rabota.org_territoriy and shtat.nom_ustan = rabota.org_nom_ustan and "
    "shtat.reg_shtat_id = rabota.reg_shtat_id) "
    "left join dic_podrazd podr on (podr.dic_oblast_id = shtat.dic_oblast_id and podr.gruppa = shtat.gruppa and "
    "podr.territoriy = shtat.territoriy and podr.nom_ustan = shtat.nom_ustan and "
    "podr.dic_podrazd_id = shtat.dic_podrazd_id) "
    "where rabota.dic_tip_sumis_id = 0 and rabota.noviy = 'так' and rabota.stan_zapisi <> '2' ";

// Every subdivision of the chosen institutions (totals by subdivision).
const char* const kSubdivisionSelect =
    "select podr.dic_oblast_id, podr.gruppa, podr.territoriy, podr.nom_ustan, podr.dic_podrazd_id, podr.prioritet, "
    "podr.nazva podrazd_nazva, ustan.povna_nazva, ustan.dic_tip_zakladu_id, ustan.nazva_obl oblast_nazva, "
    "ustan.nazva_grp gruppa_nazva, ustan.nazva_ter ter_nazva "
    "from dic_podrazd podr "
    "join reg_ustan ustan on (ustan.dic_oblast_id = podr.dic_oblast_id and ustan.gruppa = podr.gruppa and "
    "ustan.territoriy = podr.territoriy and ustan.nom_ustan = podr.nom_ustan) "
    "where 0 = 0 ";

// Rates held on a staff post by active post records of a kind without working time.
const char* const kWithoutWorkingTime =
    "select sum(r.stavka) from reg_kadr_rabota r "
    "join reg_kadr_pd k on (k.dic_oblast_id = r.dic_oblast_id and k.gruppa = r.gruppa and "
    "k.territoriy = r.territoriy and k.nom_ustan = r.nom_ustan and k.reg_kadr_pd_id = r.reg_kadr_pd_id) "
    "join dic_tip_sumis tips on (tips.dic_tip_sumis_id = r.dic_tip_sumis_id) "
    "where r.stan_zapisi = '1' and tips.tip2 = '1' and r.org_dic_oblast_id = :o and r.org_gruppa = :g and "
    "r.org_territoriy = :t and r.org_nom_ustan = :n and r.reg_shtat_id = :s";

// The main workers of the institution on a staff post: all of them with higher non-medical
// current education, and those on a part-time working day.
const char* const kPostWorkers =
    "select sum(case when obraz.dic_riven_osvit_id = 1 and obraz.med_not = 'немедична' then 1 else 0 end), "
    "sum(case when rabota.nepolniy <> '-' then 1 else 0 end) "
    "from reg_kadr_rabota rabota "
    "join reg_kadr_pd pd on (pd.dic_oblast_id = rabota.dic_oblast_id and pd.gruppa = rabota.gruppa and "
    "pd.territoriy = rabota.territoriy and pd.nom_ustan = rabota.nom_ustan and pd.reg_kadr_pd_id = rabota.reg_kadr_pd_id) "
    "left join reg_kadr_obraz obraz on (obraz.dic_oblast_id = pd.dic_oblast_id and obraz.gruppa = pd.gruppa and "
    "obraz.territoriy = pd.territoriy and obraz.nom_ustan = pd.nom_ustan and obraz.reg_kadr_pd_id = pd.reg_kadr_pd_id and "
    "obraz.reg_kadr_obraz_id = pd.reg_kadr_obraz_id) "
    "where rabota.dic_tip_sumis_id = 0 and rabota.noviy = 'так' and rabota.stan_zapisi <> '2' and "
    "rabota.org_dic_oblast_id = :o and rabota.org_gruppa = :g and rabota.org_territoriy = :t and "
    "rabota.org_nom_ustan = :n and rabota.reg_shtat_id = :s and rabota.dic_oblast_id = :o and "
    "rabota.gruppa = :g and rabota.territoriy = :t and rabota.nom_ustan = :n";

const char* const kCourse =
    "select first 1 reg_kadr_kval_id from reg_kadr_kval where dic_oblast_id = :o and gruppa = :g and "
    "territoriy = :t and nom_ustan = :n and reg_kadr_pd_id = :id and dic_vid_pidg_id not in %1 and "
    "prohod_date_to >= :d1 and prohod_date_to <= :d2";

// The attestation that counts: category 1 to 4, valid on the date, the latest order first.
const char* const kAttestation =
    "select first 1 dic_kateg_id from reg_kadr_attest where dic_oblast_id = :o and gruppa = :g and "
    "territoriy = :t and nom_ustan = :n and reg_kadr_pd_id = :id and termin_date_to >= :d and "
    "dic_kateg_id in (1, 2, 3, 4) %1 order by attest_nakaz_date desc, termin_date_to desc";


struct TDetail {
    int key[5] = {0, 0, 0, 0, 0};  // region, group, territory, institution, subdivision
    QString institution, region, group, territory, priority, subdivision;
    QString nazva;
    int line = 0;
    QVector<double> m;
};

// One fetched statement: columns by upper-case name.
struct TRows {
    QHash<QString, int> column;
    QList<QVariantList> rows;
    QVariant at(int r, const char* name) const
    {
        const int i = column.value(QString::fromLatin1(name).toUpper(), -1);
        return i < 0 ? QVariant() : rows[r].value(i);
    }
};

double toDouble(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return 0.0;
    if (v.metaType() == QMetaType::fromType<db::Decimal>())
        return v.value<db::Decimal>().toDouble();
    return v.toDouble();
}
int toInt(const QVariant& v) { return int(std::llround(toDouble(v))); }

struct TRun {
    db::Database& db;
    db::Transaction& trans;
    const TSesForm& form;
    const TSesChoice& choice;
    QString tableName; // the form's table in messages
    QList<TSesProtocolLine> protocol;
    QSet<QString> protocolled; // workers already listed (one line each), by their key

    [[noreturn]] void fail(int line, const QString& what, const std::exception& e) const
    {
        throw TReportError(TSesFormBuilder::tr("%1, рядок %2: %3 не виконано.\n%4")
                               .arg(tableName, line >= 0 ? QString::number(line) : TSesFormBuilder::tr("(перелік рядків)"), what,
                                    QString::fromUtf8(e.what())));
    }

    // Runs a statement; `stored` texts run only as one SELECT.
    TRows select(const TSqlPart& part, bool stored, int line, const QString& what) const
    {
        TRows out;
        try {
            db::Query q(db, trans);
            if (stored) {
                if (QString why; !db::PrepareStoredSelect(q, part.sql, &why)) {
                    if (!why.isEmpty())
                        throw TReportError(TSesFormBuilder::tr("%1, рядок %2: %3 Звіт не сформовано.").arg(tableName).arg(line).arg(why));
                    throw TReportError(TSesFormBuilder::tr("%1, рядок %2: власний запит рядка не є одним запитом SELECT; звіт не "
                                          "сформовано.")
                                           .arg(tableName)
                                           .arg(line));
                }
            } else {
                q.prepare(part.sql);
            }
            q.setParams(part.params);
            q.execute();
            for (int i = 0; i < q.fieldCount(); ++i)
                out.column.insert(q.field(i).name.toUpper(), i);
            while (q.next())
                out.rows << q.row();
            q.close();
        } catch (const TReportError&) {
            throw;
        } catch (const std::exception& e) {
            fail(line, what, e);
        }
        return out;
    }
};

QList<TListField> measureFields(const TSesForm& f)
{
    const auto fl = [](const char* n, const QString& c) { return TListField{QString::fromLatin1(n), c, TFieldKind::Float}; };
    const auto in = [](const char* n, const QString& c) { return TListField{QString::fromLatin1(n), c, TFieldKind::Integer}; };
    switch (f.table) {
    case TSesTable::f46t1: {
        QList<TListField> m{fl("STAVKA", TSesFormBuilder::tr("Бюджет: шт.")), fl("STAVKA_ZAN", TSesFormBuilder::tr("Зайнятих")),
                            in("STAVKA_FIZ", TSesFormBuilder::tr("Фіз.осіб")), fl("STAVKA2", TSesFormBuilder::tr("Госпрозр.: шт.")),
                            fl("STAVKA_ZAN2", TSesFormBuilder::tr("Зайнятих"))};
        if (f.laboratory)
            m << fl("STAVKA3", TSesFormBuilder::tr("Від.дез.: шт.")) << fl("STAVKA_ZAN3", TSesFormBuilder::tr("Зайнятих"));
        m << in("STAVKA_FIZ2", TSesFormBuilder::tr("Госпрозр.: ф.ос."));
        return m;
    }
    case TSesTable::f46t2:
        return {fl("STAVKA", TSesFormBuilder::tr("Штатних")), fl("STAVKA_ZAN", TSesFormBuilder::tr("Зайнятих")), in("STAVKA_FIZ", TSesFormBuilder::tr("Фіз. осіб")),
                in("STAVKA_FIZ2", TSesFormBuilder::tr("З вищ.немед.осв.")), in("STAVKA_FIZ3", TSesFormBuilder::tr("Не повн.роб.день"))};
    case TSesTable::f40t7:
    case TSesTable::f40t7a: {
        const bool doctors = f.table == TSesTable::f40t7;
        return {in("STAVKA_FIZ", doctors ? TSesFormBuilder::tr("Всього лікарів (ГУ)") : TSesFormBuilder::tr("Всього середніх мед. працівників (ГУ)")),
                in("STAVKA_FIZ_LC", doctors ? TSesFormBuilder::tr("Всього лікарів (ЛЦ)") : TSesFormBuilder::tr("Всього середніх мед. працівників (ЛЦ)")),
                in("STAVKA_FIZ2", TSesFormBuilder::tr("Пройшли курси у звітному році (ГУ)")),
                in("STAVKA_FIZ2_LC", TSesFormBuilder::tr("Пройшли курси у звітному році (ЛЦ)")),
                in("STAVKA_FIZ3", TSesFormBuilder::tr("Пройшли курси за останні 5 років (ГУ)")),
                in("STAVKA_FIZ3_LC", TSesFormBuilder::tr("Пройшли курси за останні 5 років (ЛЦ)"))};
    }
    case TSesTable::f40t8:
    case TSesTable::f40t8a: {
        const bool doctors = f.table == TSesTable::f40t8;
        QList<TListField> m{
            in("STAVKA_FIZ", doctors ? TSesFormBuilder::tr("Всього лікарів (ГУ)") : TSesFormBuilder::tr("Всього фізичних осіб (ГУ)")),
            in("STAVKA_FIZ_LC", doctors ? TSesFormBuilder::tr("Всього лікарів (ЛЦ)") : TSesFormBuilder::tr("Всього фізичних осіб (ЛЦ)")),
            in("STAVKA_FIZ2", TSesFormBuilder::tr("З них мають кваліфікаційну категорію (ГУ)")),
            in("STAVKA_FIZ2_LC", TSesFormBuilder::tr("З них мають кваліфікаційну категорію (ЛЦ)")),
            in("STAVKA_FIZ3", TSesFormBuilder::tr("Вища (ГУ)")), in("STAVKA_FIZ3_LC", TSesFormBuilder::tr("Вища (ЛЦ)")),
            in("STAVKA_FIZ4", TSesFormBuilder::tr("I (ГУ)")), in("STAVKA_FIZ4_LC", TSesFormBuilder::tr("I (ЛЦ)")),
            in("STAVKA_FIZ5", TSesFormBuilder::tr("II (ГУ)")), in("STAVKA_FIZ5_LC", TSesFormBuilder::tr("II (ЛЦ)"))};
        if (doctors)
            m << in("STAVKA_FIZ6", TSesFormBuilder::tr("лік.спец. (ГУ)")) << in("STAVKA_FIZ6_LC", TSesFormBuilder::tr("лік.спец. (ЛЦ)"));
        return m;
    }
    }
    return {};
}

QString firstTitle(const TSesForm& f)
{
    switch (f.table) {
    case TSesTable::f46t1:
    case TSesTable::f46t2:
        return TSesFormBuilder::tr("Найменування посад");
    case TSesTable::f40t7:
        return TSesFormBuilder::tr("Посади лікарів");
    case TSesTable::f40t7a:
        return TSesFormBuilder::tr("Посади середніх медичних працівників");
    default:
        return TSesFormBuilder::tr("Спеціальність");
    }
}

// 0 main administration, 1 laboratory centre, -1 neither.
int sideOf(const QVariant& type)
{
    if (type.isNull())
        return -1;
    const int t = type.toInt();
    if (t >= kMainFrom && t <= kMainTo)
        return 0;
    if (t >= kLabFrom && t <= kLabTo)
        return 1;
    return -1;
}

void fillNames(TDetail& d, const TRows& rs, int r)
{
    d.institution = rs.at(r, "povna_nazva").toString();
    d.region = rs.at(r, "oblast_nazva").toString();
    d.group = rs.at(r, "gruppa_nazva").toString();
    d.territory = rs.at(r, "ter_nazva").toString();
    d.priority = rs.at(r, "prioritet").toString().trimmed();
    d.subdivision = rs.at(r, "podrazd_nazva").toString().trimmed();
}

// A detail row of line `line` from row r of a statement: its names, its institution key, its
// measures zero (the subdivision is the caller's: a post's may be none).
TDetail detailOf(const QString& caption, int line, int measures, const TRows& rs, int r)
{
    TDetail d;
    d.nazva = caption;
    d.line = line;
    d.m = QVector<double>(measures, 0.0);
    fillNames(d, rs, r);
    d.key[0] = toInt(rs.at(r, "dic_oblast_id"));
    d.key[1] = toInt(rs.at(r, "gruppa"));
    d.key[2] = toInt(rs.at(r, "territoriy"));
    d.key[3] = toInt(rs.at(r, "nom_ustan"));
    return d;
}

QVariantMap keyParams(int o, int g, int t, int n)
{
    return {{QStringLiteral("o"), o}, {QStringLiteral("g"), g}, {QStringLiteral("t"), t}, {QStringLiteral("n"), n}};
}

} // namespace form4640_detail

using namespace form4640_detail;

const QList<TSesForm>& SesForms()
{
    static const QList<TSesForm> forms = [] {
        QList<TSesForm> f;
        f << TSesForm{30, TSesTable::f46t1, false, "actF46_2013_t1",
                      TSesFormBuilder::tr("Форма 46 (2013р). Звіт про штати СЕС. ГУ ДСЕС. Табл.1. Штати закладу на кінець звітного року."),
                      QStringLiteral("f46_2013_t1.xlt"), 9, QString()}
          << TSesForm{31, TSesTable::f46t2, false, "actF46_2013_t2",
                      TSesFormBuilder::tr("Форма 46 (2013р). Звіт про штати СЕС. ГУ ДСЕС. Табл.2. Посади на кінець звітного року."),
                      QStringLiteral("f46_2013_t2.xlt"), 9, QString()}
          << TSesForm{36, TSesTable::f46t1, true, "actF46_2013_LC_t1",
                      TSesFormBuilder::tr("Форма 46 (2013р). Звіт про штати СЕС. ЛЦ ДСЕС. Табл.1. Штати закладу на кінець звітного року."),
                      QStringLiteral("f46_2013_LC_t1.xlt"), 9, QString()}
          << TSesForm{37, TSesTable::f46t2, true, "actF46_2013_LC_t2",
                      TSesFormBuilder::tr("Форма 46 (2013р). Звіт про штати СЕС. ЛЦ ДСЕС. Табл.2. Посади на кінець звітного року."),
                      QStringLiteral("f46_2013_LC_t2.xlt"), 9, QString()}
          << TSesForm{32, TSesTable::f40t7, false, "actF40_2013_t7",
                      TSesFormBuilder::tr("Форма 40 (2013 р). Звіт про роботу СЕС. Табл.7. Кількість лікарів, які підвищили кваліфікацію."),
                      QStringLiteral("f40_2013_t7.xlt"), 9,
                      TSesFormBuilder::tr("Табл.7. Кількість лікарів, які підвищили кваліфікацію (версія 2013р.)")}
          << TSesForm{33, TSesTable::f40t7a, false, "actF40_2013_t7a",
                      TSesFormBuilder::tr("Форма 40 (2013р). Звіт про роботу СЕС. Табл.7а. Кількість середніх медичних працівників, які підвищили кваліфікацію."),
                      QStringLiteral("f40_2013_t7a.xlt"), 9,
                      TSesFormBuilder::tr("Табл.7а. Кількість середніх медичних працівників, які підвищили кваліфікацію (версія 2013р.)")}
          << TSesForm{34, TSesTable::f40t8, false, "actF40_2013_t8",
                      TSesFormBuilder::tr("Форма 40 (2013р). Звіт про роботу СЕС. Табл.8. Атестація лікарів-спеціалістів."),
                      QStringLiteral("f40_2013_t8.xlt"), 10,
                      TSesFormBuilder::tr("Табл.8. Атестація лікарів-спеціалістів (версія 2013р.)")}
          << TSesForm{35, TSesTable::f40t8a, false, "actF40_2013_t8a",
                      TSesFormBuilder::tr("Форма 40 (2013р). Звіт про роботу СЕС. Табл.8а. Атестація середніх медичних працівників."),
                      QStringLiteral("f40_2013_t8a.xlt"), 10,
                      TSesFormBuilder::tr("Табл.8а. Атестація середніх медичних працівників (версія 2013р.)")};
        return f;
    }();
    return forms;
}

const TSesForm* FindSesForm(int reportId)
{
    for (const TSesForm& f : SesForms())
        if (f.reportId == reportId)
            return &f;
    return nullptr;
}

QList<TListField> TSesFormBuilder::ResultFields(const TSesForm& form)
{
    QList<TListField> fields{{QStringLiteral("NAZVA"), firstTitle(form), TFieldKind::Text},
                             {QStringLiteral("NOM_STR"), TSesFormBuilder::tr("№ рядка"), TFieldKind::Integer}};
    fields << measureFields(form);
    return fields;
}

QList<int> TSesFormBuilder::ParseRowList(const QString& list)
{
    QList<int> out;
    for (const form20::TRowNumberItem& item : form20::SplitRowNumbers(list)) {
        if (!item.number || *item.number > 9999999)
            throw TReportError(TSesFormBuilder::tr("Номер рядка \"%1\" не є числом. Введіть номери рядків через кому, наприклад: 1,2,3")
                                   .arg(item.text.trimmed()));
        out << *item.number;
    }
    return out;
}

TSesResult TSesFormBuilder::Build(db::Database& database, int reportId, const TSesChoice& choice)
{
    const TSesForm* formPtr = FindSesForm(reportId);
    if (!formPtr)
        throw TReportError(TSesFormBuilder::tr("Невідомий звіт: %1").arg(reportId));
    const TSesForm& form = *formPtr;
    const QList<int> chosen = ParseRowList(choice.rowList);
    const bool grouping = std::find(choice.levels.begin(), choice.levels.end(), true) != choice.levels.end();
    if (grouping && chosen.isEmpty())
        throw TReportError(TSesFormBuilder::tr("Треба вибрати хоча б один рядок!"));
    if (form.isForm40() && !choice.date.isValid())
        throw TReportError(form.table <= TSesTable::f40t7a ? TSesFormBuilder::tr("Вкажіть звітний рік.") : TSesFormBuilder::tr("Вкажіть дату звіту."));
    const bool bySubdivision = choice.levels[4];
    const TConditionRecord& c = choice.conditions;

    const QList<TListField> measures = measureFields(form);
    const int M = int(measures.size());
    const auto measure = [&](const char* name) {
        for (int i = 0; i < M; ++i)
            if (measures[i].name == QLatin1String(name))
                return i;
        return -1;
    };

    db::Transaction trans(database, db::TransactionParams::readOnly());
    trans.start();
    TRun run{database, trans, form, choice, {}, {}, {}};
    switch (form.table) {
    case TSesTable::f46t1: run.tableName = form.laboratory ? TSesFormBuilder::tr("Форма 46, ЛЦ, таблиця 1") : TSesFormBuilder::tr("Форма 46, ГУ, таблиця 1"); break;
    case TSesTable::f46t2: run.tableName = form.laboratory ? TSesFormBuilder::tr("Форма 46, ЛЦ, таблиця 2") : TSesFormBuilder::tr("Форма 46, ГУ, таблиця 2"); break;
    case TSesTable::f40t7: run.tableName = TSesFormBuilder::tr("Форма 40, таблиця 7"); break;
    case TSesTable::f40t7a: run.tableName = TSesFormBuilder::tr("Форма 40, таблиця 7а"); break;
    case TSesTable::f40t8: run.tableName = TSesFormBuilder::tr("Форма 40, таблиця 8"); break;
    case TSesTable::f40t8a: run.tableName = TSesFormBuilder::tr("Форма 40, таблиця 8а"); break;
    }

    // the form's lines, the highest number first
    TSqlPart linesSql;
    linesSql.sql = QStringLiteral("select nom_str, nazva, u_kod_z, kod_z, u_kod_po, kod_po, u_dic_spec_id, dic_spec_id, "
                                  "u_dic_med_prac_id, dic_med_prac_id, prim from dic_zvit where dic_zvit_id = :report");
    linesSql.params.insert(QStringLiteral("report"), reportId);
    if (!chosen.isEmpty()) {
        QStringList ors;
        for (int i = 0; i < chosen.size(); ++i) {
            ors << QStringLiteral("nom_str = :line%1").arg(i);
            linesSql.params.insert(QStringLiteral("line%1").arg(i), chosen[i] * 100);
        }
        linesSql.sql += QStringLiteral(" and (") + ors.join(QStringLiteral(" or ")) + QLatin1Char(')');
    }
    linesSql.sql += QStringLiteral(" order by nom_str desc");
    const TRows lines = run.select(linesSql, false, -1, TSesFormBuilder::tr("вибір рядків звіту"));

    // every subdivision of the chosen institutions, once per run
    TRows subdivisions;
    if (bySubdivision) {
        TSqlPart s{QString::fromUtf8(kSubdivisionSelect), {}};
        s += GetInstitutionCondition(c, c.onlyMarked, QStringLiteral("podr"));
        s += GetSubdivisionCondition(c, QStringLiteral("podr"), true, true);
        subdivisions = run.select(s, false, -1, TSesFormBuilder::tr("вибір підрозділів"));
    }

    std::vector<TDetail> details;
    int lastLine = -1;
    const int year = choice.date.year();
    for (int li = 0; li < lines.rows.size(); ++li) {
        const int line = toInt(lines.at(li, "nom_str")) / 100;
        TRowDefinition def;
        def.opFrom = lines.at(li, "u_kod_z").toString().trimmed();
        def.codeFrom = lines.at(li, "kod_z").toString().trimmed();
        def.opTo = lines.at(li, "u_kod_po").toString().trimmed();
        def.codeTo = lines.at(li, "kod_po").toString().trimmed();
        def.opSpeciality = lines.at(li, "u_dic_spec_id").toString().trimmed();
        def.opStaffType = lines.at(li, "u_dic_med_prac_id").toString().trimmed();
        if (!lines.at(li, "dic_spec_id").isNull())
            def.speciality = lines.at(li, "dic_spec_id").toInt();
        if (!lines.at(li, "dic_med_prac_id").isNull())
            def.staffType = lines.at(li, "dic_med_prac_id").toInt();
        def.ownSelect = lines.at(li, "prim").toString();
        const QString caption = lines.at(li, "nazva").toString();
        const bool own = !def.ownSelect.trimmed().isEmpty();

        TSqlPart q;
        try {
            int from = -1, to = -1;
            ParseCodeBounds(from, to, def.codeFrom, def.codeTo);
            if (form.isForm40()) {
                q.sql = own ? def.ownSelect : QString::fromUtf8(kWorkerSelect);
                q.sql += QLatin1Char('\n');
                if (form.table == TSesTable::f40t7 || form.table == TSesTable::f40t8)
                    q.sql += QStringLiteral(" and shtat.dic_med_prac_id = 1 ");
                q += GetRowStaffConditionFor(def, from, to, bySubdivision ? QStringLiteral("shtat") : QStringLiteral("pd"), c);
            } else {
                q.sql = own ? def.ownSelect : QString::fromUtf8(kStaffSelect);
                q.sql += QStringLiteral("\n and ustan.dic_tip_zakladu_id between :ses_type_from and :ses_type_to ");
                q.params.insert(QStringLiteral("ses_type_from"), form.laboratory ? kLabFrom : kMainFrom);
                q.params.insert(QStringLiteral("ses_type_to"), form.laboratory ? kLabTo : kMainTo);
                if (!c.financing.isEmpty()) {
                    q.sql += QStringLiteral(" and shtat.shtat_bud_hoz = :ses_financing ");
                    q.params.insert(QStringLiteral("ses_financing"), c.financing);
                }
                q += GetRowStaffCondition(def, from, to, c);
            }
            q += GetSubdivisionCondition(c, QStringLiteral("podr"), true, true);
        } catch (const std::invalid_argument& e) {
            run.fail(line, TSesFormBuilder::tr("умови рядка"), e);
        }
        const TRows data = run.select(q, own, line, own ? TSesFormBuilder::tr("власний запит рядка") : TSesFormBuilder::tr("запит рядка"));

        QSet<QString> reached; // subdivisions that a record of this line reached
        for (int r = 0; r < data.rows.size(); ++r) {
            TDetail d = detailOf(caption, line, M, data, r);
            d.key[4] = data.at(r, "dic_podrazd_id").isNull() ? -1 : data.at(r, "dic_podrazd_id").toInt();
            if (form.isForm40()) {
                // the worker's own institution (a line's own select without the worker's key
                // columns gives the post's), except when the posts' subdivisions are summed
                if (!bySubdivision && data.column.contains(QStringLiteral("W_OBLAST"))) {
                    d.key[0] = toInt(data.at(r, "w_oblast"));
                    d.key[1] = toInt(data.at(r, "w_gruppa"));
                    d.key[2] = toInt(data.at(r, "w_territoriy"));
                    d.key[3] = toInt(data.at(r, "w_nom_ustan"));
                }
                const int side = sideOf(data.at(r, "dic_tip_zakladu_id"));
                const QVariant worker = data.at(r, "reg_kadr_pd_id");
                if (side >= 0 && !worker.isNull()) {
                    const int off = side; // _LC columns follow their main-administration column
                    const bool workerKey = data.column.contains(QStringLiteral("W_OBLAST"));
                    QVariantMap p = workerKey ? keyParams(toInt(data.at(r, "w_oblast")), toInt(data.at(r, "w_gruppa")),
                                                    toInt(data.at(r, "w_territoriy")), toInt(data.at(r, "w_nom_ustan")))
                                        : keyParams(d.key[0], d.key[1], d.key[2], d.key[3]);
                    p.insert(QStringLiteral("id"), worker.toInt());
                    d.m[0 + off] = 1;
                    if (form.table <= TSesTable::f40t7a) {
                        const QString courseSql = QString::fromUtf8(kCourse).arg(QLatin1String(kExcludedTraining));
                        for (int k = 0; k < 2; ++k) {
                            QVariantMap cp = p;
                            cp.insert(QStringLiteral("d1"), QDate(k == 0 ? year : year - 4, 1, 1));
                            cp.insert(QStringLiteral("d2"), QDate(year, 12, 31));
                            const TRows found = run.select({courseSql, cp}, false, line, TSesFormBuilder::tr("пошук курсів працівника"));
                            if (!found.rows.isEmpty())
                                d.m[2 + 2 * k + off] = 1;
                        }
                    } else {
                        const bool middleAnySpeciality =
                            toInt(data.at(r, "dic_med_prac_id2")) == 2 && !choice.specialityForAttestation;
                        const QVariant speciality = data.at(r, "dic_spec_id");
                        QString specPart;
                        bool judge = true;
                        if (!middleAnySpeciality) {
                            if (speciality.isNull()) {
                                judge = false;
                                const QString id = QStringLiteral("%1/%2/%3/%4/%5")
                                                       .arg(p.value(QStringLiteral("o")).toInt())
                                                       .arg(p.value(QStringLiteral("g")).toInt())
                                                       .arg(p.value(QStringLiteral("t")).toInt())
                                                       .arg(p.value(QStringLiteral("n")).toInt())
                                                       .arg(worker.toInt());
                                if (!run.protocolled.contains(id)) {
                                    run.protocolled.insert(id);
                                    run.protocol << TSesProtocolLine{
                                        data.at(r, "tab_nom").toString().trimmed(), data.at(r, "fio").toString().trimmed(),
                                        TSesFormBuilder::tr("Посада без спеціальності: атестацію не визначено, враховано лише у "
                                           "загальній кількості (рядок %1)")
                                            .arg(line)};
                                }
                            } else {
                                specPart = QStringLiteral(" and dic_spec_id = :speciality");
                                p.insert(QStringLiteral("speciality"), speciality.toInt());
                            }
                        }
                        if (judge) {
                            p.insert(QStringLiteral("d"), choice.date);
                            const TRows found = run.select({QString::fromUtf8(kAttestation).arg(specPart), p}, false,
                                                           line, TSesFormBuilder::tr("пошук атестації працівника"));
                            if (!found.rows.isEmpty()) {
                                d.m[2 + off] = 1;
                                const int cat = toInt(found.rows[0].value(0));
                                const int col = cat == 4 ? 4 : cat == 3 ? 6 : cat == 2 ? 8 : (cat == 1 && form.table == TSesTable::f40t8) ? 10 : -1;
                                if (col >= 0)
                                    d.m[col + off] = 1;
                            }
                        }
                    }
                }
            } else if (!data.at(r, "reg_shtat_id").isNull()) {
                QVariantMap p = keyParams(d.key[0], d.key[1], d.key[2], d.key[3]);
                p.insert(QStringLiteral("s"), data.at(r, "reg_shtat_id").toInt());
                const TRows held = run.select({QString::fromUtf8(kWithoutWorkingTime), p}, false, line,
                                              TSesFormBuilder::tr("підрахунок ставок без відпрацювання робочого часу"));
                const double without = held.rows.isEmpty() ? 0.0 : toDouble(held.rows[0].value(0));
                const double rates = toDouble(data.at(r, "stavka"));
                const double occupied = toDouble(data.at(r, "stavka_zan")) + toDouble(data.at(r, "stavka_zan_dek")) - without;
                const int persons = toInt(data.at(r, "stavka_fiz"));
                if (form.table == TSesTable::f46t1) {
                    const QString source = data.at(r, "shtat_bud_hoz").toString().trimmed();
                    if (source == QStringLiteral("бюджет")) {
                        d.m[measure("STAVKA")] = rates;
                        d.m[measure("STAVKA_ZAN")] = occupied;
                        d.m[measure("STAVKA_FIZ")] = persons;
                    } else if (source == QStringLiteral("госпрозрахунок")) {
                        d.m[measure("STAVKA2")] = rates;
                        d.m[measure("STAVKA_ZAN2")] = occupied;
                        d.m[measure("STAVKA_FIZ2")] = persons;
                        if (form.laboratory && data.at(r, "st_pol").toString().trimmed() == QLatin1String("3")) {
                            d.m[measure("STAVKA3")] = rates;
                            d.m[measure("STAVKA_ZAN3")] = occupied;
                        }
                    }
                } else {
                    d.m[0] = rates;
                    d.m[1] = occupied;
                    d.m[2] = persons;
                    const TRows w = run.select({QString::fromUtf8(kPostWorkers), p}, false, line,
                                               TSesFormBuilder::tr("підрахунок працівників посади"));
                    if (!w.rows.isEmpty()) {
                        d.m[3] = toDouble(w.rows[0].value(0));
                        d.m[4] = toDouble(w.rows[0].value(1));
                    }
                }
            }
            for (int i = 0; i < M; ++i)
                if (measures[i].kind == TFieldKind::Float)
                    d.m[i] = RoundToDecimals(d.m[i], 2);
            if (d.key[4] >= 0)
                reached.insert(QStringLiteral("%1/%2/%3/%4/%5").arg(d.key[0]).arg(d.key[1]).arg(d.key[2]).arg(d.key[3]).arg(d.key[4]));
            details.push_back(d);
            lastLine = line;
        }
        // totals by subdivision list every subdivision, with zeros where nothing was reached
        if (bySubdivision) {
            for (int r = 0; r < subdivisions.rows.size(); ++r) {
                TDetail d = detailOf(caption, line, M, subdivisions, r);
                d.key[4] = toInt(subdivisions.at(r, "dic_podrazd_id"));
                if (reached.contains(QStringLiteral("%1/%2/%3/%4/%5").arg(d.key[0]).arg(d.key[1]).arg(d.key[2]).arg(d.key[3]).arg(d.key[4])))
                    continue;
                details.push_back(d);
                lastLine = line;
            }
        }
        if (data.rows.isEmpty() && !grouping) {
            TDetail d;
            d.nazva = caption;
            d.line = line;
            d.m = QVector<double>(M, 0.0);
            details.push_back(d);
            lastLine = line;
        }
    }
    TSesResult result;
    try {
        const TSubdivisionTypeName typeName = SubdivisionTypeNames(database, trans);
        result.conditionText = form.isForm40() ? GetWorkerConditionText(c, typeName) : GetStaffConditionText(c, typeName);
    } catch (const std::exception& e) {
        run.fail(-1, TSesFormBuilder::tr("опис умов звіту"), e);
    }
    trans.commit();
    result.table.fields = ResultFields(form);
    result.protocol = run.protocol;
    if (lastLine < 0)
        return result;

    // rows without figures go when asked
    if (choice.nonZeroOnly) {
        QList<int> zeroTest;
        if (form.table == TSesTable::f46t1) {
            zeroTest << measure("STAVKA") << measure("STAVKA2");
            if (form.laboratory)
                zeroTest << measure("STAVKA3");
        } else if (form.table == TSesTable::f46t2) {
            zeroTest << measure("STAVKA");
        } else {
            zeroTest << 0 << 1;
        }
        details.erase(std::remove_if(details.begin(), details.end(),
                                     [&](const TDetail& d) {
                                         for (int i : zeroTest)
                                             if (d.m[i] != 0.0)
                                                 return false;
                                         return true;
                                     }),
                      details.end());
    }

    // the walk meets the lines from the highest number down, inside an institution a
    // subdivision below another before that other one
    if (grouping) {
        std::stable_sort(details.begin(), details.end(), [](const TDetail& a, const TDetail& b) {
            if (a.line != b.line)
                return a.line > b.line;
            for (int i = 0; i < 4; ++i)
                if (a.key[i] != b.key[i])
                    return a.key[i] > b.key[i];
            if (a.priority != b.priority)
                return a.priority > b.priority;
            return a.key[4] > b.key[4];
        });
    }

    struct TTotal {
        QString text;
        int line = -1; // -1: none
        QVector<double> m;
    };
    std::vector<TTotal> totals;
    const std::array<QString, 6> prefix = ListLevelPrefixes(choice.printGrouping);
    // levels from the lowest: subdivision (4) up to region (0)
    int highest = -1;
    for (int l = 0; l < 5; ++l)
        if (choice.levels[l]) {
            highest = l;
            break;
        }
    const auto sameKey = [](const TDetail& a, const TDetail& b, int level) {
        if (a.line != b.line)
            return false;
        const int parts = level == 4 ? 5 : level + 1;
        for (int i = 0; i < parts; ++i)
            if (a.key[i] != b.key[i])
                return false;
        return true;
    };
    // the path totals of the subdivisions of one line: institution key + priority → sums
    std::map<QString, QVector<double>> path;
    const auto pathKey = [](const TDetail& d, const QString& priority) {
        return QStringLiteral("%1/%2/%3/%4/").arg(d.key[0]).arg(d.key[1]).arg(d.key[2]).arg(d.key[3]) + priority;
    };
    const auto totalRow = [&](const TDetail& p, int level, const QVector<double>& sums) {
        TTotal t;
        t.line = p.line;
        t.m = sums;
        switch (level) {
        case 0: t.text = prefix[0] + p.region; break;
        case 1: t.text = prefix[1] + p.group; break;
        case 2: t.text = prefix[2] + p.territory; break;
        case 3: t.text = prefix[3] + p.institution; break;
        case 4: {
            if (p.subdivision.isEmpty() || p.key[4] == -1)
                return;
            QString pth = p.priority;
            while (!pth.isEmpty()) {
                auto& acc = path[pathKey(p, pth)];
                if (acc.isEmpty())
                    acc = QVector<double>(sums.size(), 0.0);
                for (int i = 0; i < sums.size(); ++i)
                    acc[i] += sums[i];
                pth = DropLastChars(pth, 4);
            }
            t.text = prefix[4] + p.subdivision;
            auto it = path.find(pathKey(p, p.priority));
            t.m = it != path.end() ? it->second : sums;
            break;
        }
        }
        totals.push_back(t);
    };
    const auto headingBlock = [&](const TDetail& p) {
        totals.push_back(TTotal{QString(), -1, QVector<double>(M, 0.0)});
        totals.push_back(TTotal{QStringLiteral("        ") + p.nazva, p.line, QVector<double>(M, 0.0)});
        totals.push_back(TTotal{QString(), -1, QVector<double>(M, 0.0)});
    };
    if (!details.empty()) {
        if (!grouping) {
            for (const TDetail& d : details)
                totals.push_back(TTotal{d.nazva, d.line, d.m});
        } else {
            std::array<QVector<double>, 5> sums;
            for (auto& s : sums)
                s = QVector<double>(M, 0.0);
            const TDetail* prev = &details.front();
            for (const TDetail& r : details) {
                for (int l = 4; l >= 0; --l) {
                    if (!choice.levels[l])
                        continue;
                    if (&r == prev || sameKey(r, *prev, l)) {
                        for (int i = 0; i < M; ++i)
                            sums[l][i] += r.m[i];
                        continue;
                    }
                    totalRow(*prev, l, sums[l]);
                    if (l == 4 && prev->line != r.line)
                        path.clear();
                    if (l == highest && prev->line != r.line)
                        headingBlock(*prev);
                    sums[l] = r.m;
                }
                prev = &r;
            }
            for (int l = 4; l >= 0; --l)
                if (choice.levels[l])
                    totalRow(*prev, l, sums[l]);
            headingBlock(*prev);
        }
    }

    // merge: a line's copies into one row, adjacent total rows of equal text into one
    const auto prefixed = [&](const QString& text) {
        for (int l = 0; l < 5; ++l)
            if (!prefix[l].isEmpty() && text.startsWith(prefix[l]))
                return true;
        return false;
    };
    for (size_t i = 1; i < totals.size();) {
        const TTotal& row = totals[i];
        TTotal& before = totals[i - 1];
        const bool merge = prefixed(row.text) ? row.text == before.text
                                              : (row.line == before.line && row.line >= 0);
        if (merge) {
            for (int k = 0; k < M; ++k)
                before.m[k] += row.m[k];
            totals.erase(totals.begin() + long(i));
        } else {
            ++i;
        }
    }

    // reverse copy into the result
    for (auto it = totals.rbegin(); it != totals.rend(); ++it) {
        QVariantList row{it->text, it->line < 0 ? 0 : it->line};
        for (int i = 0; i < M; ++i)
            row << (measures[i].kind == TFieldKind::Float ? QVariant(RoundToDecimals(it->m[i], 2))
                                                          : QVariant(qlonglong(std::llround(it->m[i]))));
        result.table.rows << row;
    }
    return result;
}

} // namespace vc::reports
