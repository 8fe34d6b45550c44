#include "reports/lists/InternalLists.h"
#include "core/data/SqlDateRange.h"
#include "reports/lists/InternalListRows.h"

#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/keys/KeyParams.h"
#include "core/rules/Dates.h"
#include "personnel/objects/WorkerNames.h"
#include "reports/output/ReportQuery.h"

#include <QCoreApplication>
#include <QHash>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

// The hiring and dismissal journals.

namespace vc::lists {

using namespace vc::reports;
using namespace listrows;

// ---- journals

QString OrderText(const QVariant& number, const QVariant& date)
{
    QString text;
    const QString n = isNull(number) ? QString() : number.toString();
    if (!n.trimmed().isEmpty() && n.trimmed() != QLatin1String("0"))
        text = QStringLiteral("№") + n + QLatin1Char(' ');
    const QDate d = isNull(date) ? QDate() : date.userType() == QMetaType::QDateTime ? date.toDateTime().date() : date.toDate();
    if (d.isValid())
        text += QCoreApplication::translate("vc::lists::InternalLists", "від ") + d.toString(QStringLiteral("dd.MM.yyyy")) + QCoreApplication::translate("vc::lists::InternalLists", "р.");
    return text;
}

namespace {

struct JournalRow {
    QVariantList values; // the eight shown fields
    TInstitutionKey institution;
    int subdivision = -1;
};

QList<TListField> journalFields(bool hiring)
{
    return {{QStringLiteral("nom_pp"), QCoreApplication::translate("vc::lists::InternalLists", "№ п/п"), TFieldKind::Integer},
            {hiring ? QStringLiteral("PRIN_DATE") : QStringLiteral("ZVILN_DATA"),
             hiring ? QCoreApplication::translate("vc::lists::InternalLists", "Дата прийняття") : QCoreApplication::translate("vc::lists::InternalLists", "Дата звільнення"), TFieldKind::Text},
            {QStringLiteral("TAB_NOM"), QCoreApplication::translate("vc::lists::InternalLists", "Таб. №"), TFieldKind::Text},
            {QStringLiteral("fio"), QCoreApplication::translate("vc::lists::InternalLists", "П.І.Б."), TFieldKind::Text},
            {QStringLiteral("NAZVA_PODR"), QCoreApplication::translate("vc::lists::InternalLists", "Підрозділ"), TFieldKind::Text},
            {QStringLiteral("NAZVA_POS_SHTAT"), QCoreApplication::translate("vc::lists::InternalLists", "Посада"), TFieldKind::Text},
            {hiring ? QStringLiteral("PRIN_NAKAZ") : QStringLiteral("ZVILN_NAKAZ"), QCoreApplication::translate("vc::lists::InternalLists", "Наказ"), TFieldKind::Text},
            {QStringLiteral("prim"), QCoreApplication::translate("vc::lists::InternalLists", "Примітка"), TFieldKind::Text},
            {QStringLiteral("dic_oblast_id"), QString(), TFieldKind::Integer, false},
            {QStringLiteral("gruppa"), QString(), TFieldKind::Integer, false},
            {QStringLiteral("territoriy"), QString(), TFieldKind::Integer, false},
            {QStringLiteral("nom_ustan"), QString(), TFieldKind::Integer, false},
            {QStringLiteral("dic_podrazd_id"), QString(), TFieldKind::Integer, false}};
}

// the headings of the ticked levels before the rows of each unit, the numbering restarting
// after each; a unit is told by its whole key
void groupJournal(db::Database& database, QList<JournalRow> rows, const TListLevels& l, TReportTable& table)
{
    const bool grouped = l.region || l.group || l.territory || l.institution || l.subdivision;
    if (grouped)
        std::stable_sort(rows.begin(), rows.end(), [](const JournalRow& a, const JournalRow& b) {
            return std::tie(a.institution, a.subdivision) < std::tie(b.institution, b.subdivision);
        });
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    TListNames names(database, tr);
    auto heading = [&](const QString& text) {
        QVariantList v(table.fields.size());
        v[3] = text;
        table.rows << v;
    };
    int number = 0;
    TInstitutionKey previous{0, 0, 0, 0};
    int lastSubdivision = -1;
    bool first = true;
    for (const JournalRow& r : rows) {
        if (grouped) {
            const TInstitutionKey& k = r.institution;
            if (first || !(k == previous)) {
                const bool region = first || k.Region != previous.Region;
                const bool group = region || k.Group != previous.Group;
                const bool territory = group || k.Territory != previous.Territory;
                if (l.region && region)
                    heading(names.Region(k.Region)), number = 0;
                if (l.group && group)
                    heading(names.Group(k.Region, k.Group)), number = 0;
                if (l.territory && territory)
                    heading(names.Territory(k.Region, k.Group, k.Territory)), number = 0;
                if (l.institution)
                    heading(names.Institution(k)), number = 0;
                previous = k;
                lastSubdivision = -1;
                first = false;
            }
            if (l.subdivision && r.subdivision >= 0 && r.subdivision != lastSubdivision) {
                QString name = names.Subdivision(k, r.subdivision);
                name = name.section(QStringLiteral("  "), 1); // the name without its code
                heading(name);
                number = 0;
                lastSubdivision = r.subdivision;
            }
        }
        QVariantList v = r.values;
        v[0] = ++number;
        v << r.institution.Region << r.institution.Group << r.institution.Territory << r.institution.Institution
          << r.subdivision;
        table.rows << v;
    }
    tr.commit();
}

QString journalConditionText(const TListConditions& c)
{
    QString text;
    if (!c.financing.trimmed().isEmpty())
        text += QCoreApplication::translate("vc::lists::InternalLists", "Фінансування: ") + c.financing.trimmed() + QStringLiteral(". ");
    if (!c.medLevel.trimmed().isEmpty())
        text += QCoreApplication::translate("vc::lists::InternalLists", "Рівень медичної допомоги: ") + c.medLevel.trimmed() + QStringLiteral(". ");
    if (c.staffType != -1)
        text += QCoreApplication::translate("vc::lists::InternalLists", "Тип мед. персоналу: ") + c.staffTypeName + QStringLiteral(". ");
    if (c.subdivision != -1)
        text += QCoreApplication::translate("vc::lists::InternalLists", "Підрозділ: ") + c.subdivisionName.trimmed() + QStringLiteral(". ");
    return text.isEmpty() ? QString() : QLatin1Char('(') + text.left(text.size() - 2) + QLatin1Char(')');
}

struct FoundPost {
    bool found = false;
    QString subdivisionName = QStringLiteral(" "), post = QStringLiteral(" "), tabNom = QStringLiteral(" ");
    QString financing;
    int subdivision = -1;
    int staffType = -1;
    QString prioritet;
    int kind = -1; // dic_tip_sumis_id
};

FoundPost readPost(db::Query& q)
{
    FoundPost p;
    if (!q.next())
        return p;
    p.found = true;
    p.subdivisionName = q.value(0).toString();
    p.post = q.value(1).toString();
    p.financing = q.value(2).toString().trimmed();
    p.subdivision = isNull(q.value(3)) ? 0 : q.value(3).toInt();
    p.tabNom = q.value(4).toString();
    p.staffType = toInt(q.value(5));
    p.kind = toInt(q.value(6));
    p.prioritet = q.value(7).toString().trimmed();
    return p;
}

const QString kPostSelect = QStringLiteral(
    "select first 1 r.nazva_podr, r.nazva_pos_shtat, s.shtat_bud_hoz, s.dic_podrazd_id, r.tab_nom, s.dic_med_prac_id, "
    "r.dic_tip_sumis_id, p.prioritet from reg_kadr_rabota r left join reg_shtat s on r.org_dic_oblast_id = s.dic_oblast_id "
    "and r.org_gruppa = s.gruppa and r.org_territoriy = s.territoriy and r.org_nom_ustan = s.nom_ustan "
    "and r.reg_shtat_id = s.reg_shtat_id left join dic_podrazd p on p.dic_oblast_id = s.dic_oblast_id "
    "and p.gruppa = s.gruppa and p.territoriy = s.territoriy and p.nom_ustan = s.nom_ustan "
    "and p.dic_podrazd_id = s.dic_podrazd_id where r.dic_oblast_id = :r and r.gruppa = :g and r.territoriy = :t "
    "and r.nom_ustan = :u and r.reg_kadr_pd_id = :w and r.noviy = 'так' ");

void bindWorker(db::Query& q, const TInstitutionKey& k, int worker)
{
    BindInstitutionKey(q, k);
    q.setParam(QStringLiteral("w"), worker);
}

// The worker's post on `date`, read by `onDate` (which names it :d), else the one `otherwise`
// reads; `otherwiseFound` tells when it was that one. No post without a date.
FoundPost postOnDate(db::Query& onDate, db::Query& otherwise, const TInstitutionKey& k, int worker, const QDate& date,
                     bool& otherwiseFound)
{
    otherwiseFound = false;
    if (!date.isValid())
        return {};
    const auto read = [&](db::Query& q) {
        bindWorker(q, k, worker);
        q.execute();
        const FoundPost p = readPost(q);
        q.close();
        return p;
    };
    onDate.setParam(QStringLiteral("d"), date);
    FoundPost p = read(onDate);
    if (!p.found) {
        p = read(otherwise);
        otherwiseFound = p.found;
    }
    return p;
}

// the chosen subdivision with those below it
bool inChosenSubdivision(const TListConditions& c, const FoundPost& p)
{
    if (c.subdivision == -1)
        return true;
    if (p.subdivision < 0)
        return false;
    return p.subdivision == c.subdivision ||
           (!c.prioritet.trimmed().isEmpty() && p.prioritet.startsWith(c.prioritet.trimmed() + QLatin1Char('.')));
}

} // namespace

TReportTable BuildHiringJournal(db::Database& database, const TJournalOptions& o, QString* conditionText)
{
    const TListConditions& c = o.conditions;
    TReportTable table;
    table.fields = journalFields(true);
    if (conditionText)
        *conditionText = journalConditionText(c);
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    QVariantMap params;
    QString sql = QStringLiteral(
        "select pd.prin_date, pd.prin_nakaz_nom, pd.prin_nakaz_data, pd.dic_oblast_id, pd.gruppa, pd.territoriy, "
        "pd.nom_ustan, pd.reg_kadr_pd_id, pd.fio, pd.dic_stan_zapisi_id, s.nazva from reg_kadr_pd pd "
        "inner join reg_ustan ustan on pd.dic_oblast_id = ustan.dic_oblast_id and pd.gruppa = ustan.gruppa "
        "and pd.territoriy = ustan.territoriy and pd.nom_ustan = ustan.nom_ustan "
        "left join dic_stan_zapisi s on s.dic_stan_zapisi_id = pd.dic_stan_zapisi_id where 0 = 0");
    AddDateRange(sql, params, QStringLiteral("pd.prin_date"), o.from, QStringLiteral("dateFrom"), o.to, QStringLiteral("dateTo"));
    sql += keyFilter(c, QStringLiteral("pd."), params);
    reports::AddTextCondition(sql, params, QStringLiteral(" and ustan.med_level = :medLevel"), QStringLiteral("medLevel"),
                              c.medLevel);
    if (c.staffType != -1) {
        sql += QStringLiteral(" and pd.dic_med_prac_id2 = :staffType");
        params.insert(QStringLiteral("staffType"), c.staffType);
    }
    QStringList statuses;
    if (o.category[0])
        statuses << QStringLiteral("(pd.dic_stan_zapisi_id in (0, 4, 5, 6))");
    if (o.category[1])
        statuses << QStringLiteral("(pd.dic_stan_zapisi_id = 1)");
    if (o.category[2])
        statuses << QStringLiteral("(pd.dic_stan_zapisi_id = 9)");
    if (!statuses.isEmpty())
        sql += QStringLiteral(" and (") + statuses.join(QStringLiteral(" or ")) + QLatin1Char(')');
    sql += c.levels.staffType ? QStringLiteral(" order by pd.dic_med_prac_id desc, pd.prin_date, pd.fio")
                              : QStringLiteral(" order by pd.prin_date, pd.fio");
    db::Query q(database, tr);
    reports::RunSelect(q, sql, params);
    db::Query onDate(database, tr), current(database, tr);
    onDate.setSql(kPostSelect + QStringLiteral("and r.priyiom_date_on = :d order by r.nazva_podr, r.priyiom_date_off desc"));
    current.setSql(kPostSelect + QStringLiteral("and r.stan_zapisi <> '2' order by r.nazva_podr, r.priyiom_date_on"));
    QList<JournalRow> rows;
    while (q.next()) {
        const QDate hired = q.value(0).toDate();
        const TInstitutionKey k{q.value(3).toInt(), q.value(4).toInt(), q.value(5).toInt(), q.value(6).toInt()};
        const int worker = q.value(7).toInt();
        bool currentPost = false;
        const FoundPost p = postOnDate(onDate, current, k, worker, hired, currentPost);
        if (!inChosenSubdivision(c, p))
            continue;
        if (!c.financing.trimmed().isEmpty() && c.financing.trimmed() != p.financing)
            continue;
        QString note;
        if (toInt(q.value(9), 0) != 0)
            note += q.value(10).toString().trimmed() + QStringLiteral("; ");
        if (currentPost)
            note += QCoreApplication::translate("vc::lists::InternalLists", "поточна посада") + QStringLiteral("; ");
        note.chop(2);
        JournalRow r;
        r.institution = k;
        r.subdivision = p.subdivision;
        r.values = {QVariant(), hired.isValid() ? hired.toString(QStringLiteral("dd.MM.yyyy")) : QString(), p.tabNom,
                    q.value(8).toString().trimmed(), p.subdivisionName, p.post, OrderText(q.value(1), q.value(2)), note};
        rows << r;
    }
    tr.commit();
    groupJournal(database, rows, c.levels, table);
    return table;
}

TReportTable BuildDismissalJournal(db::Database& database, const TJournalOptions& o, QString* conditionText)
{
    const TListConditions& c = o.conditions;
    TReportTable table;
    table.fields = journalFields(false);
    if (conditionText)
        *conditionText = journalConditionText(c);
    const bool all = o.category[0] || (!o.category[1] && !o.category[2]);
    QString kind; // the kind of employment of the posts looked at
    if (!all && o.category[2] && !o.category[1])
        kind = QStringLiteral(" and r.dic_tip_sumis_id = 1 ");
    else if (!all && o.category[1] && !o.category[2])
        kind = QStringLiteral(" and r.dic_tip_sumis_id <> 1 ");
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    QVariantMap params;
    QString sql = QStringLiteral(
        "select pd.zviln_data, pd.zviln_nakaz_nom, pd.zviln_nakaz_data, pd.dic_oblast_id, pd.gruppa, pd.territoriy, "
        "pd.nom_ustan, pd.reg_kadr_pd_id, pd.prizvische, pd.imya, pd.pobatkovi from reg_kadr_pd pd "
        "inner join reg_ustan ustan on pd.dic_oblast_id = ustan.dic_oblast_id and pd.gruppa = ustan.gruppa "
        "and pd.territoriy = ustan.territoriy and pd.nom_ustan = ustan.nom_ustan ");
    if (all) {
        sql += QStringLiteral("where pd.dic_stan_zapisi_id = 9");
    } else {
        sql += QStringLiteral("inner join reg_kadr_rabota r on pd.dic_oblast_id = r.dic_oblast_id and pd.gruppa = r.gruppa "
                              "and pd.territoriy = r.territoriy and pd.nom_ustan = r.nom_ustan "
                              "and pd.reg_kadr_pd_id = r.reg_kadr_pd_id where pd.dic_stan_zapisi_id = 9 and r.noviy = 'так'") +
               kind;
        if (o.from.isValid())
            sql += QStringLiteral(" and r.priyiom_date_off >= :dateFrom");
        if (o.to.isValid())
            sql += QStringLiteral(" and r.priyiom_date_off <= :dateTo");
    }
    AddDateRange(sql, params, QStringLiteral("pd.zviln_data"), o.from, QStringLiteral("dateFrom"), o.to,
                 QStringLiteral("dateTo"));
    sql += keyFilter(c, QStringLiteral("pd."), params);
    reports::AddTextCondition(sql, params, QStringLiteral(" and ustan.med_level = :medLevel"), QStringLiteral("medLevel"),
                              c.medLevel);
    sql += QStringLiteral(" order by pd.zviln_data, pd.fio");
    db::Query q(database, tr);
    reports::RunSelect(q, sql, params);
    db::Query onDate(database, tr), last(database, tr);
    onDate.setSql(kPostSelect + QStringLiteral("and r.priyiom_date_off = :d ") + kind +
                  QStringLiteral(" order by r.priyiom_date_off desc"));
    last.setSql(kPostSelect + QStringLiteral("and r.stan_zapisi = '2' ") + kind +
                QStringLiteral(" order by r.priyiom_date_off desc"));
    QList<JournalRow> rows;
    while (q.next()) {
        const QDate left = q.value(0).toDate();
        const TInstitutionKey k{q.value(3).toInt(), q.value(4).toInt(), q.value(5).toInt(), q.value(6).toInt()};
        const int worker = q.value(7).toInt();
        bool lastPost = false;
        const FoundPost p = postOnDate(onDate, last, k, worker, left, lastPost);
        if (!inChosenSubdivision(c, p))
            continue;
        if (c.staffType != -1 && p.staffType != c.staffType)
            continue;
        if (!c.financing.trimmed().isEmpty() && c.financing.trimmed() != p.financing)
            continue;
        QString note = lastPost ? QCoreApplication::translate("vc::lists::InternalLists", "остання діюча посада") : QString();
        if (p.kind == 1)
            note = note.isEmpty() ? QCoreApplication::translate("vc::lists::InternalLists", "зовнішнє сумісництво") : note + QStringLiteral(", ") + QCoreApplication::translate("vc::lists::InternalLists", "зовнішнє сумісництво");
        const QString name = QStringList{q.value(8).toString().trimmed(), q.value(9).toString().trimmed(),
                                         q.value(10).toString().trimmed()}
                                 .join(QLatin1Char(' '))
                                 .simplified();
        JournalRow r;
        r.institution = k;
        r.subdivision = p.subdivision;
        r.values = {QVariant(), left.isValid() ? left.toString(QStringLiteral("dd.MM.yyyy")) : QString(), p.tabNom, name,
                    p.subdivisionName, p.post, OrderText(q.value(1), q.value(2)), note};
        rows << r;
    }
    tr.commit();
    groupJournal(database, rows, c.levels, table);
    return table;
}

TListLayout HiringJournalLayout() { return {QStringLiteral("grn_prin.xlt"), 15, 5, false, true, false}; }
TListLayout DismissalJournalLayout() { return {QStringLiteral("grn_zviln.xlt"), 15, 5, false, true, false}; }

} // namespace vc::lists
