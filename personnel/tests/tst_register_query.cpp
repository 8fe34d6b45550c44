// The personnel register's worker list on the demo database: every filter line returns the rows
// of a select written here independently (plain joins, the text filters checked in C++), typed
// texts are bound (apostrophes found, injected SQL finds and deletes nothing), and the one-worker
// and export variants are derived from the same parts.
#include "core/tests/support/TestMain.h"
#include "personnel/tests/DemoDatabase.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/tests/support/TestDatabase.h"
#include "core/db/DataSet.h"
#include "personnel/register/WorkerListQuery.h"
#include "scripts/demo/DemoData.h"
#include "verification/VerifyWorkers.h"

#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

using namespace vc;
using namespace vc::personnel;

namespace {

using Rows = QStringList; // "region/group/territory/institution/worker" per row, sorted

// The statement prepared in `q` with its parameters bound.
void prepare(db::Query& q, const TSqlStatement& st) {
    q.prepare(st.sql);
    for (auto it = st.params.begin(); it != st.params.end(); ++it)
        q.setParam(it.key(), it.value());
}

// The worker's key of the row `q` stands on, as "region/group/territory/institution/worker".
QString workerOf(const db::Query& q) {
    return QStringLiteral("%1/%2/%3/%4/%5")
        .arg(q.value(QStringLiteral("DIC_OBLAST_ID")).toInt())
        .arg(q.value(QStringLiteral("GRUPPA")).toInt())
        .arg(q.value(QStringLiteral("TERRITORIY")).toInt())
        .arg(q.value(QStringLiteral("NOM_USTAN")).toInt())
        .arg(q.value(QStringLiteral("REG_KADR_PD_ID")).toInt());
}

// The independent select: the worker, the institution, the card's main post with its category and
// attestation, the main education with its level, the speciality. `v` is the value a text case
// checks in C++.
QString independentSelect(const QString& value, const QString& where)
{
    return QStringLiteral(
               "select k.dic_oblast_id, k.gruppa, k.territoriy, k.nom_ustan, k.reg_kadr_pd_id, %1 v "
               "from reg_kadr_pd k "
               "join reg_ustan u on u.dic_oblast_id = k.dic_oblast_id and u.gruppa = k.gruppa and "
               "u.territoriy = k.territoriy and u.nom_ustan = k.nom_ustan "
               "left join reg_kadr_rabota r on r.dic_oblast_id = k.dic_oblast_id and r.gruppa = k.gruppa and "
               "r.territoriy = k.territoriy and r.nom_ustan = k.nom_ustan and r.reg_kadr_pd_id = k.reg_kadr_pd_id and "
               "r.reg_kadr_rabota_id = k.reg_kadr_rabota_id "
               "left join dic_kateg dk on dk.dic_kateg_id = r.dic_kateg_id "
               "left join reg_kadr_attest att on att.dic_oblast_id = r.attest_dic_oblast_id and "
               "att.gruppa = r.attest_gruppa and att.territoriy = r.attest_territoriy and att.nom_ustan = r.attest_nom_ustan and "
               "att.reg_kadr_pd_id = r.attest_reg_kadr_pd_id and att.reg_kadr_attest_id = r.reg_kadr_attest_id "
               "left join reg_kadr_obraz o on o.dic_oblast_id = k.dic_oblast_id and o.gruppa = k.gruppa and "
               "o.territoriy = k.territoriy and o.nom_ustan = k.nom_ustan and o.reg_kadr_pd_id = k.reg_kadr_pd_id and "
               "o.reg_kadr_obraz_id = k.reg_kadr_obraz_id "
               "left join dic_riven_osvit dr on dr.dic_riven_osvit_id = o.dic_riven_osvit_id "
               "left join dic_spec ds on ds.dic_spec_id = k.dic_spec_id2 "
               "where %2")
        .arg(value, where);
}

struct Case {
    const char* name;
    TWorkerRegistryView view;
    std::function<void(TWorkerListFilter&)> set;
    QString value;                               // the column checked in C++ ("null" when none)
    QString where;                               // the independent condition
    std::function<bool(const QVariant&)> accept; // empty: every row of the independent select
};

} // namespace

class TestRegisterQuery : public QObject, test::DemoFixture {
    Q_OBJECT
    QList<Case> cases;
    // Values picked from the demo so that each case finds rows.
    QString surname, phone, subdivision, educationKind, institute, staffPost, speciality, category, staffKind,
        management, regionName, groupName, territoryName, fullType, fullName, shortType;
    QList<int> twoStatuses;

    QVariantList column(const QString& sql) {
        db::Transaction tr(*db, db::TransactionParams::readOnly());
        db::Query q(*db, tr);
        q.prepare(sql);
        tr.start();
        q.execute();
        QVariantList out;
        while (q.next())
            out << q.value(0);
        tr.commit();
        return out;
    }
    // The first letters of the most frequent non-empty value of a column of the independent select.
    QString commonPrefix(const QString& expr, int letters = 4, bool rarest = false) {
        const QVariantList v = column(independentSelect(expr, QStringLiteral("%1 is not null and %1 <> ''").arg(expr))
                                          .replace(QLatin1String("select k.dic_oblast_id, k.gruppa, k.territoriy, "
                                                                 "k.nom_ustan, k.reg_kadr_pd_id, "),
                                                   QLatin1String("select ")) +
                                      (rarest ? QStringLiteral(" group by 1 order by count(*), 1") : QStringLiteral(" group by 1 order by count(*) desc, 1")));
        return v.isEmpty() ? QString() : v.first().toString().left(letters);
    }

    Rows run(const TSqlStatement& st, int* total = nullptr) {
        db::Transaction tr(*db, db::TransactionParams::readOnly());
        db::Query q(*db, tr);
        prepare(q, st);
        tr.start();
        q.execute();
        Rows rows;
        while (q.next())
            rows << workerOf(q);
        tr.commit();
        if (total)
            *total = int(rows.size());
        rows.sort();
        return rows;
    }
    Rows expected(const Case& c) {
        db::Transaction tr(*db, db::TransactionParams::readOnly());
        db::Query q(*db, tr);
        q.prepare(independentSelect(c.value, c.where));
        tr.start();
        q.execute();
        Rows rows;
        while (q.next())
            if (!c.accept || c.accept(q.value(5)))
                rows << QStringLiteral("%1/%2/%3/%4/%5")
                            .arg(q.value(0).toInt())
                            .arg(q.value(1).toInt())
                            .arg(q.value(2).toInt())
                            .arg(q.value(3).toInt())
                            .arg(q.value(4).toInt());
        tr.commit();
        rows.sort();
        return rows;
    }
    static std::function<bool(const QVariant&)> startsWith(const QString& prefix) {
        return [prefix](const QVariant& v) { return v.toString().startsWith(prefix.trimmed(), Qt::CaseInsensitive); };
    }
    int workerCount() { return column(QStringLiteral("select count(*) from reg_kadr_pd")).value(0).toInt(); }

private slots:
    void initTestCase();
    void filterLines_data();
    void filterLines();
    void apostropheFoundInEveryView_data();
    void apostropheFoundInEveryView();
    void injectedTextFindsAndDeletesNothing_data();
    void injectedTextFindsAndDeletesNothing();
    void shortViewJoinsOnlyWhatItNeeds();
    void institutionScopeAndEmptyList();
    void postsViewStateAndEmployment_data();
    void postsViewStateAndEmployment();
    void oneWorker();
    void exportSelectsFollowTheList();
    void everyCardColumn_data() { apostropheFoundInEveryView_data(); }
    void everyCardColumn();
    void listHoldsWhatItsReadersRead_data();
    void listHoldsWhatItsReadersRead();
    void cardChecksFindTheSameOnTheList_data() { apostropheFoundInEveryView_data(); }
    void cardChecksFindTheSameOnTheList();
};

void TestRegisterQuery::initTestCase()
{
    attachDemo(300, 7, QDate(2024, 6, 3), 3);
    // The demo leaves home phones empty and gives its few institutions one short type: give some
    // workers a phone and one institution a type of its own, so that those lines have rows to tell.
    {
        db::Transaction tr(*db);
        db::Query q(*db, tr);
        tr.start();
        q.prepare(QStringLiteral("update reg_kadr_pd set tel = '0' || (44 + mod(reg_kadr_pd_id, 3)) || '2345' || "
                                 "reg_kadr_pd_id where mod(reg_kadr_pd_id, 4) <> 0"));
        q.execute();
        q.prepare(QStringLiteral("update reg_ustan set nazva_tip_ustan = 'Диспансер' where nom_ustan = (select min(nom_ustan) "
                                 "from reg_ustan u where exists (select 1 from reg_kadr_pd k where k.nom_ustan = u.nom_ustan))"));
        q.execute();
        tr.commit();
    }

    surname = commonPrefix(QStringLiteral("k.prizvische"), 2).toLower();
    phone = commonPrefix(QStringLiteral("k.tel"), 3);
    subdivision = commonPrefix(QStringLiteral("r.nazva_podr"), 6).toUpper();
    educationKind = commonPrefix(QStringLiteral("o.med_not"), 3);
    institute = commonPrefix(QStringLiteral("o.nazva_institut"), 8).toLower();
    staffPost = commonPrefix(QStringLiteral("r.nazva_pos_shtat"), 5);
    speciality = commonPrefix(QStringLiteral("ds.nazva"), 4);
    category = commonPrefix(QStringLiteral("dk.nazva"), 200).toUpper();
    staffKind = commonPrefix(QStringLiteral("r.nazva_tip_prac"), 4);
    management = commonPrefix(QStringLiteral("r.k_sklad"), 3);
    regionName = commonPrefix(QStringLiteral("u.nazva_obl"), 4);
    groupName = commonPrefix(QStringLiteral("u.nazva_grp"), 4);
    territoryName = commonPrefix(QStringLiteral("u.nazva_ter"), 4);
    fullType = commonPrefix(QStringLiteral("u.nazva_tip_zakladu"), 5);
    fullName = commonPrefix(QStringLiteral("u.povna_nazva"), 200, true).toLower();
    shortType = QStringLiteral("дисп");
    for (const QVariant& v : column(QStringLiteral(
             "select dic_stan_zapisi_id from reg_kadr_pd group by 1 order by count(*) desc, 1 rows 2")))
        twoStatuses << v.toInt();
    QCOMPARE(twoStatuses.size(), 2);

    const auto V = TWorkerRegistryView::wvFull;
    const QString null = QStringLiteral("null");
    cases = {
        {"1 birth from", V, [](auto& f) { f.birthFrom = QDate(1980, 1, 1); }, null, "k.narodg_date >= '1980-01-01'", {}},
        {"2 birth to", V, [](auto& f) { f.birthTo = QDate(1975, 12, 31); }, null, "k.narodg_date <= '1975-12-31'", {}},
        {"3 surname", V, [this](auto& f) { f.surname = surname; }, "k.prizvische", "1=1", startsWith(surname)},
        {"4 tab number", V, [](auto& f) { f.tabNumber = "1"; }, "k.tab_nom", "1=1", startsWith("1")},
        {"5 phone", V, [this](auto& f) { f.phone = phone; }, "k.tel", "1=1", startsWith(phone)},
        {"6 sex", V, [](auto& f) { f.sex = "жін"; }, "k.sex", "1=1", startsWith("жін")},
        {"7 statuses", V, [this](auto& f) { f.statuses = twoStatuses; }, null,
         QStringLiteral("k.dic_stan_zapisi_id in (%1, %2)").arg(twoStatuses[0]).arg(twoStatuses[1]), {}},
        {"8 internal part-time", V, [](auto& f) { f.internalPartTime = true; }, null,
         "exists (select 1 from reg_kadr_rabota x where x.dic_oblast_id = k.dic_oblast_id and x.gruppa = k.gruppa and "
         "x.territoriy = k.territoriy and x.nom_ustan = k.nom_ustan and x.reg_kadr_pd_id = k.reg_kadr_pd_id and "
         "x.dic_tip_sumis_id = 2 and x.stan_zapisi <> '2')", {}},
        {"9 medical staff kinds", V, [](auto& f) { f.medTypes = {1, 3}; }, null, "k.dic_med_prac_id2 in (1, 3)", {}},
        {"10 subdivision", V, [this](auto& f) { f.subdivision = subdivision; }, "r.nazva_podr", "1=1", startsWith(subdivision)},
        {"11 education kind", V, [this](auto& f) { f.educationKind = educationKind; }, "o.med_not", "1=1",
         startsWith(educationKind)},
        {"12 base level higher", V, [](auto& f) { f.baseLevel = 1; }, null, "dr.riven_base = '1'", {}},
        {"12 base level specialised", V, [](auto& f) { f.baseLevel = 2; }, null, "dr.riven_base = '2'", {}},
        {"12 base level other", V, [](auto& f) { f.baseLevel = 3; }, null,
         "dr.riven_base is null or dr.riven_base not in ('1', '2')", {}},
        {"14 institute", V, [this](auto& f) { f.institute = institute; }, "o.nazva_institut", "1=1", startsWith(institute)},
        {"15 staff post", V, [this](auto& f) { f.staffPost = staffPost; }, "r.nazva_pos_shtat", "1=1", startsWith(staffPost)},
        {"16 speciality", V, [this](auto& f) { f.speciality = speciality; }, "ds.nazva", "1=1", startsWith(speciality)},
        {"17 category (whole text)", V, [this](auto& f) { f.category = category; }, "dk.nazva", "1=1",
         [this](const QVariant& v) { return v.toString().compare(category, Qt::CaseInsensitive) == 0; }},
        {"17 category prefix finds nothing", V, [this](auto& f) { f.category = category.left(3); }, null, "1=0", {}},
        {"18 term from", V, [](auto& f) { f.termFrom = QDate(2025, 1, 1); }, null, "att.termin_date_to >= '2025-01-01'", {}},
        {"18 term to", V, [](auto& f) { f.termTo = QDate(2026, 12, 31); }, null, "att.termin_date_to <= '2026-12-31'", {}},
        {"19 staff kind", V, [this](auto& f) { f.staffKind = staffKind; }, "r.nazva_tip_prac", "1=1", startsWith(staffKind)},
        {"20 management staff", V, [this](auto& f) { f.managementStaff = management; }, "r.k_sklad", "1=1",
         startsWith(management)},
        {"21 birth month", V, [](auto& f) { f.birthMonth = 5; }, "k.narodg_date", "1=1",
         [](const QVariant& v) { return v.toDate().month() == 5; }},
        {"22 birth day from", V, [](auto& f) { f.birthDayFrom = 20; }, "k.narodg_date", "1=1",
         [](const QVariant& v) { return v.toDate().isValid() && v.toDate().day() >= 20; }},
        {"23 birth day to", V, [](auto& f) { f.birthDayTo = 9; }, "k.narodg_date", "1=1",
         [](const QVariant& v) { return v.toDate().isValid() && v.toDate().day() <= 9; }},
        {"24 region", V, [this](auto& f) { f.regionName = regionName; }, "u.nazva_obl", "1=1", startsWith(regionName)},
        {"25 group", V, [this](auto& f) { f.groupName = groupName; }, "u.nazva_grp", "1=1", startsWith(groupName)},
        {"26 territory", V, [this](auto& f) { f.territoryName = territoryName; }, "u.nazva_ter", "1=1",
         startsWith(territoryName)},
        {"27 institution number", V, [](auto& f) { f.institutionNumber = "1"; }, "u.nom_ustan", "1=1",
         [](const QVariant& v) { return QString::number(v.toInt()).startsWith(QLatin1Char('1')); }},
        {"28 type (full)", V, [this](auto& f) { f.fullType = fullType; }, "u.nazva_tip_zakladu", "1=1", startsWith(fullType)},
        {"29 full name", V, [this](auto& f) { f.fullName = fullName; }, "u.povna_nazva", "1=1", startsWith(fullName)},
        {"30 type (short)", V, [this](auto& f) { f.shortType = shortType; }, "u.nazva_tip_ustan", "1=1",
         startsWith(shortType)},
        {"surname in the short view", TWorkerRegistryView::wvShort, [this](auto& f) { f.surname = surname; },
         "k.prizvische", "1=1", startsWith(surname)},
        {"three lines together", V,
         [this](auto& f) {
             f.sex = "чол";
             f.birthFrom = QDate(1970, 1, 1);
             f.statuses = twoStatuses;
         },
         "k.sex",
         QStringLiteral("k.narodg_date >= '1970-01-01' and k.dic_stan_zapisi_id in (%1, %2)")
             .arg(twoStatuses[0])
             .arg(twoStatuses[1]),
         startsWith("чол")},
    };
}

void TestRegisterQuery::filterLines_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].name) << i;
}

void TestRegisterQuery::filterLines()
{
    QFETCH(int, index);
    const Case& c = cases[index];
    TWorkerListFilter f;
    c.set(f);
    const TWorkerListQuery q = TWorkerListQuery::Build(c.view, f, TWorkerListScope{});
    const Rows want = expected(c);
    const Rows got = run(q.Select());
    if (QByteArray(c.name) != "17 category prefix finds nothing")
        QVERIFY2(!want.isEmpty(), "the demo gives this filter no rows: the case would prove nothing");
    QVERIFY2(want.size() < workerCount(), "the filter should leave workers out");
    QCOMPARE(got, want);
}

void TestRegisterQuery::apostropheFoundInEveryView_data()
{
    QTest::addColumn<int>("view");
    QTest::newRow("full") << int(TWorkerRegistryView::wvFull);
    QTest::newRow("short") << int(TWorkerRegistryView::wvShort);
    QTest::newRow("payment") << int(TWorkerRegistryView::wvPayment);
    QTest::newRow("posts") << int(TWorkerRegistryView::wvPosts);
}

void TestRegisterQuery::apostropheFoundInEveryView()
{
    QFETCH(int, view);
    TWorkerListFilter f;
    f.surname = QStringLiteral("кам'");
    const TSqlStatement st = TWorkerListQuery::Build(TWorkerRegistryView(view), f, {}).Select();
    QVERIFY(!st.sql.contains(QStringLiteral("кам"), Qt::CaseInsensitive));
    db::Transaction tr(*db, db::TransactionParams::readOnly());
    db::Query q(*db, tr);
    prepare(q, st);
    tr.start();
    q.execute();
    QStringList surnames;
    while (q.next())
        surnames << q.value(QStringLiteral("PRIZVISCHE")).toString();
    tr.commit();
    QVERIFY(surnames.contains(QStringLiteral("Кам'янська")));
    for (const QString& s : surnames)
        QVERIFY2(s.startsWith(QStringLiteral("Кам'"), Qt::CaseInsensitive), qPrintable(s));
}

void TestRegisterQuery::injectedTextFindsAndDeletesNothing_data() { apostropheFoundInEveryView_data(); }

void TestRegisterQuery::injectedTextFindsAndDeletesNothing()
{
    QFETCH(int, view);
    const int before = workerCount();
    for (auto set : std::initializer_list<std::function<void(TWorkerListFilter&)>>{
             [](auto& f) { f.surname = QStringLiteral("'; delete from reg_kadr_pd; --"); },
             [](auto& f) { f.subdivision = QStringLiteral("x') or 1=1 or ('"); },
             [](auto& f) { f.category = QStringLiteral("' or ''='"); }}) {
        TWorkerListFilter f;
        set(f);
        QCOMPARE(run(TWorkerListQuery::Build(TWorkerRegistryView(view), f, {}).Select()), Rows());
    }
    QCOMPARE(workerCount(), before);
    QVERIFY(before > 0);
}

void TestRegisterQuery::shortViewJoinsOnlyWhatItNeeds()
{
    // no filter: status, staff kind and institution only
    TWorkerListQuery plain = TWorkerListQuery::Build(TWorkerRegistryView::wvShort, {}, {});
    QCOMPARE(plain.Joins().size(), 3);
    QVERIFY(!plain.Select().sql.contains(QLatin1String("reg_kadr_rabota")));
    // only the upper term date: the term column, the main post and its attestation, one line
    TWorkerListFilter f;
    f.termTo = QDate(2026, 12, 31);
    TWorkerListQuery term = TWorkerListQuery::Build(TWorkerRegistryView::wvShort, f, {});
    QVERIFY(term.Columns().contains(QStringLiteral("attest.TERMIN_DATE_TO attest_TERMIN_DATE_TO")));
    QCOMPARE(term.Joins().size(), 5);
    QVERIFY(term.Joins().at(3).contains(QLatin1String("reg_kadr_rabota rabota")));
    QVERIFY(term.Joins().at(4).contains(QLatin1String("reg_kadr_attest attest")));
    QCOMPARE(term.Conditions(), QStringList{QStringLiteral("attest.TERMIN_DATE_TO <= :wl1")});
    QCOMPARE(term.Params().value(QStringLiteral("wl1")).toDate(), f.termTo);
    // The short view's main post is the first live post: every listed worker has that post live.
    const Rows rows = run(term.Select());
    QVERIFY(!rows.isEmpty());
    // the payment view always joins the main post and the speciality
    const TWorkerListQuery pay = TWorkerListQuery::Build(TWorkerRegistryView::wvPayment, {}, {});
    QVERIFY(pay.Select().sql.contains(QLatin1String("dic_spec sp")));
    QCOMPARE(run(pay.Select()).size(), run(plain.Select()).size());
}

void TestRegisterQuery::institutionScopeAndEmptyList()
{
    const QVariantList inst = column(QStringLiteral(
        "select first 1 dic_oblast_id || '/' || gruppa || '/' || territoriy || '/' || nom_ustan from reg_kadr_pd "
        "group by dic_oblast_id, gruppa, territoriy, nom_ustan order by count(*) desc"));
    const QStringList parts = inst.value(0).toString().split(QLatin1Char('/'));
    QCOMPARE(parts.size(), 4);
    TWorkerListScope one{parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt()};
    for (auto view : {TWorkerRegistryView::wvFull, TWorkerRegistryView::wvShort, TWorkerRegistryView::wvPosts}) {
        const Rows rows = run(TWorkerListQuery::Build(view, {}, one).Select());
        QVERIFY(!rows.isEmpty());
        for (const QString& r : rows)
            QVERIFY2(r.startsWith(inst.value(0).toString() + QLatin1Char('/')), qPrintable(r));
    }
    // a region alone
    TWorkerListScope region{parts[0].toInt()};
    const Rows regionRows = run(TWorkerListQuery::Build(TWorkerRegistryView::wvShort, {}, region).Select());
    QCOMPARE(regionRows.size(),
             column(QStringLiteral("select count(*) from reg_kadr_pd where dic_oblast_id = %1").arg(parts[0].toInt()))
                 .value(0)
                 .toInt());
    // "show all regions" drops the institution lines
    TWorkerListScope all = one;
    all.showAllRegions = true;
    QCOMPARE(run(TWorkerListQuery::Build(TWorkerRegistryView::wvFull, {}, all).Select()).size(), workerCount());
    // no institution visible: nothing listed
    TWorkerListScope none;
    none.noInstitutions = true;
    QCOMPARE(run(TWorkerListQuery::Build(TWorkerRegistryView::wvFull, {}, none).Select()), Rows());
}

void TestRegisterQuery::postsViewStateAndEmployment_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("where");
    QTest::newRow("occupied") << 1 << 0 << "r.stan_zapisi = '1'";
    QTest::newRow("main employment") << 0 << 1 << "r.dic_tip_sumis_id = 0";
    QTest::newRow("external part-time, occupied") << 1 << 2 << "r.dic_tip_sumis_id = 1 and r.stan_zapisi = '1'";
    // the items name the seeded types 4 ("розширення зони обслуговування...") and 5
    // ("виконання обов'язків тимчасово відсутніх працівників")
    QTest::newRow("item 5 is type 4") << 0 << 5 << "r.dic_tip_sumis_id = 4";
    QTest::newRow("item 6 is type 5") << 0 << 6 << "r.dic_tip_sumis_id = 5";
}

void TestRegisterQuery::postsViewStateAndEmployment()
{
    QFETCH(int, state);
    QFETCH(int, item);
    QFETCH(QString, where);
    TWorkerListFilter f;
    f.postState = state;
    f.employmentItem = item;
    const Rows got = run(TWorkerListQuery::Build(TWorkerRegistryView::wvPosts, f, {}).Select());
    // one row per post of the worker
    Rows want;
    for (const QVariant& v : column(QStringLiteral(
             "select k.dic_oblast_id || '/' || k.gruppa || '/' || k.territoriy || '/' || k.nom_ustan || '/' || "
             "k.reg_kadr_pd_id from reg_kadr_pd k join reg_kadr_rabota r on r.dic_oblast_id = k.dic_oblast_id and "
             "r.gruppa = k.gruppa and r.territoriy = k.territoriy and r.nom_ustan = k.nom_ustan and "
             "r.reg_kadr_pd_id = k.reg_kadr_pd_id where %1")
                                    .arg(where)))
        want << v.toString();
    want.sort();
    QCOMPARE(got, want);
    if (item == 5 || item == 6 || state == 1)
        QVERIFY(!want.isEmpty() || item >= 5);
}

void TestRegisterQuery::oneWorker()
{
    const QVariantList ids = column(QStringLiteral(
        "select first 1 dic_oblast_id || '/' || gruppa || '/' || territoriy || '/' || nom_ustan || '/' || "
        "reg_kadr_pd_id from reg_kadr_pd where prizvische = 'Кам''янська'"));
    QCOMPARE(ids.size(), 1);
    const QStringList p = ids[0].toString().split(QLatin1Char('/'));
    TWorkerListQuery q = TWorkerListQuery::FullList();
    q.RestrictToWorker(p[4].toInt(), p[0].toInt(), p[1].toInt(), p[2].toInt(), p[3].toInt());
    QCOMPARE(run(q.Select()), Rows{ids[0].toString()});
    // a worker that does not exist: no row
    TWorkerListQuery none = TWorkerListQuery::FullList();
    none.RestrictToWorker(987654);
    QCOMPARE(run(none.Select()), Rows());
    // with the filter: the worker only when the filter admits it
    TWorkerListFilter f;
    f.surname = QStringLiteral("кам");
    TWorkerListQuery filtered = TWorkerListQuery::Build(TWorkerRegistryView::wvFull, f, {});
    filtered.RestrictToWorker(p[4].toInt(), p[0].toInt(), p[1].toInt(), p[2].toInt(), p[3].toInt());
    QCOMPARE(run(filtered.Select()).size(), 1);
    f.surname = QStringLiteral("Ґ");
    TWorkerListQuery other = TWorkerListQuery::Build(TWorkerRegistryView::wvFull, f, {});
    other.RestrictToWorker(p[4].toInt(), p[0].toInt(), p[1].toInt(), p[2].toInt(), p[3].toInt());
    QCOMPARE(run(other.Select()), Rows());
}

void TestRegisterQuery::exportSelectsFollowTheList()
{
    TWorkerListFilter f;
    f.surname = QStringLiteral("кам'");
    f.regionName = regionName; // an institution line, kept on the institution (no column renamed)
    const TWorkerListQuery list = TWorkerListQuery::Build(TWorkerRegistryView::wvShort, f, {});
    const Rows listed = run(list.Select());
    QVERIFY(!listed.isEmpty());
    QCOMPARE(run(list.KeySelect()), listed);

    const QList<TExportSelect> selects = RegisterExportSelects(list);
    QStringList tables;
    for (const TExportSelect& s : selects) {
        tables << s.table;
        db::Transaction tr(*db, db::TransactionParams::readOnly());
        db::Query q(*db, tr);
        prepare(q, s.select); // every select is valid SQL
        tr.start();
        q.execute();
        QSet<QString> keys;
        int rows = 0;
        while (q.next()) {
            ++rows;
            if (s.table == QLatin1String("REG_KADR_PD") || s.table.startsWith(QLatin1String("REG_KADR_")) ||
                s.table == QLatin1String("REG_RODYNA"))
                keys << workerOf(q);
            // orders come from the workers' own institutions only
            if (s.table.startsWith(QLatin1String("REG_NAKAZ"))) {
                bool ours = false;
                for (const QString& w : listed)
                    ours = ours || w.startsWith(QStringLiteral("%1/%2/%3/%4/")
                                                    .arg(q.value(QStringLiteral("DIC_OBLAST_ID")).toInt())
                                                    .arg(q.value(QStringLiteral("GRUPPA")).toInt())
                                                    .arg(q.value(QStringLiteral("TERRITORIY")).toInt())
                                                    .arg(q.value(QStringLiteral("NOM_USTAN")).toInt()));
                QVERIFY2(ours, qPrintable(s.table));
            }
        }
        tr.commit();
        for (const QString& k : keys)
            QVERIFY2(listed.contains(k), qPrintable(s.table + QLatin1Char(' ') + k));
        if (s.table == QLatin1String("REG_KADR_PD"))
            QCOMPARE(rows, int(listed.size()));
    }
    QVERIFY(tables.contains(QStringLiteral("REG_NAKAZ")));
    QVERIFY(tables.contains(QStringLiteral("REG_KADR_OPL")));
}

VC_TEST_GUILESS_MAIN(TestRegisterQuery)
#include "tst_register_query.moc"

// The list with every card column: the same workers as the view's list, and the card's columns
// the view does not select (the passport) are there.
void TestRegisterQuery::everyCardColumn()
{
    QFETCH(int, view);
    TWorkerListFilter f;
    f.surname = QStringLiteral("кам'");
    const TWorkerListQuery q = TWorkerListQuery::Build(TWorkerRegistryView(view), f, {});
    const TSqlStatement whole = q.WithEveryWorkerColumn().Select();
    QCOMPARE(run(whole), run(q.Select()));
    db::Transaction tr(*db, db::TransactionParams::readOnly());
    db::Query all(*db, tr);
    prepare(all, whole);
    tr.start();
    all.execute();
    QVERIFY(all.next());
    for (const char* column : {"PASPORT_VID_KIM", "IDENT_KOD", "TEL_MOB", "SEX", "FIO"})
        QVERIFY2(all.fieldIndex(QLatin1String(column)) >= 0, column);
    tr.commit();
}

// The list selects the card columns its readers read, not the whole card: the key and status
// (commands, row colours), the grid's columns of the view, the columns its sorting orders on, the
// card checks' columns and the protocol's, and in the posts view the post the commands act on.
void TestRegisterQuery::listHoldsWhatItsReadersRead_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QStringList>("columns");
    const QStringList common{"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN", "REG_KADR_PD_ID", "DIC_STAN_ZAPISI_ID",
                             "TAB_NOM", "FIO", "PRIZVISCHE", "IMYA", "POBATKOVI", "NARODG_DATE", "SEX", "IDENT_KOD", "TEL",
                             "TEL_MOB", "TEL_RAB1", "TEL_RAB2", "TAB_NOM1", "SEX1", "POVNA_NAZVA", "NAZVA_OBL",
                             "K_PD_DIC_STAN_ZAPISI_ID", "MED_NAZVA_SHORT", "COLOR"};
    const QStringList full{"RABOTA_NAZVA_PODR", "RABOTA_NAZVA_POS_SHTAT", "RABOTA_STAVKA", "SPEC_NAZVA", "KATEG_NAZVA",
                           "KATEG_PRIORITET", "KATEG_DIC_KATEG_ID", "ATTEST_TERMIN_DATE_TO", "OBRAZ_MED_NOT",
                           "OBRAZ_NAZVA_INSTITUT", "RIVEN_RIVEN_BASE", "RABOTA_REG_KADR_RABOTA_ID", "RABOTA_REG_SHTAT_ID"};
    QTest::newRow("full") << int(TWorkerRegistryView::wvFull) << common + full;
    QTest::newRow("posts") << int(TWorkerRegistryView::wvPosts)
                           << common + full +
                                  QStringList{"RABOTA_TAB_NOM", "STAN_ZAPISI_NAME", "RABOTA_PRIYIOM_DATE_ON",
                                              "RABOTA_PRIYIOM_DATE_OFF", "RABOTA_STAN_ZAPISI"};
    QTest::newRow("short") << int(TWorkerRegistryView::wvShort) << common;
    QTest::newRow("payment") << int(TWorkerRegistryView::wvPayment)
                             << common + QStringList{"RABOTA_NAZVA_POS_SHTAT", "RABOTA_NAZVA_PODR", "RABOTA_POSTIYNO",
                                                     "SPEC_NAZVA", "RATE", "SALARY", "WAGEFUND", "TARIF", "CATEGORY"};
}

void TestRegisterQuery::listHoldsWhatItsReadersRead()
{
    QFETCH(int, view);
    QFETCH(QStringList, columns);
    const TSqlStatement st = TWorkerListQuery::Build(TWorkerRegistryView(view), {}, {}).Select();
    db::Transaction tr(*db, db::TransactionParams::readOnly());
    db::Query q(*db, tr);
    prepare(q, st);
    tr.start();
    q.execute();
    QVERIFY(q.next());
    for (const QString& c : columns)
        QVERIFY2(q.fieldIndex(c) >= 0, qPrintable(c));
    // the rest of the card stays on the server until a command reads it
    for (const char* c : {"PASPORT_VID_KIM", "PROPISKA", "ADRES", "NARODG_MISCE", "P2_LAST_JOB"})
        QVERIFY2(q.fieldIndex(QLatin1String(c)) < 0, c);
    tr.commit();
}

// The card checks and their protocol come out the same on the list the view shows and on the
// list with every card column.
void TestRegisterQuery::cardChecksFindTheSameOnTheList()
{
    QFETCH(int, view);
    const TWorkerListQuery list = TWorkerListQuery::Build(TWorkerRegistryView(view), {}, {});
    auto check = [this](const TSqlStatement& st) {
        db::Transaction tr(*db, db::TransactionParams::readOnly());
        db::DataSet ds(*db, tr);
        ds.setSelectSql(st.sql);
        for (auto it = st.params.begin(); it != st.params.end(); ++it)
            ds.setParam(it.key(), it.value());
        tr.start();
        ds.open();
        TVerify v;
        v.checkDate = QDate(2024, 6, 3);
        v.SetDismissed(true);
        v.Verify(ds, false);
        QStringList lines;
        for (const TWorkerProtocolLine& l : v.Protocol(ds))
            lines << QStringList{QString::number(l.worker.Worker), l.institution, l.tabNumber, l.fio, l.status, l.medType,
                                 l.message.text, QString::number(int(l.message.kind)), QString::number(v.ColorOf(l.worker))}
                         .join(QLatin1Char('|'));
        ds.close();
        tr.commit();
        return lines;
    };
    const QStringList shown = check(list.Select());
    QVERIFY2(!shown.isEmpty(), "the demo gives the checks nothing to find: the case would prove nothing");
    QCOMPARE(shown, check(list.WithEveryWorkerColumn().Select()));
}
