#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/tests/support/TestDatabase.h"
#include "scripts/demo/DemoCodes.h"
#include "scripts/demo/DemoData.h"

#include <QCryptographicHash>
#include <QTest>
#include <memory>

using namespace vc;
using namespace vc::db;

namespace {

demo::DemoOptions smallDemo(quint32 seed = 7) {
    demo::DemoOptions o;
    o.workers = 40;
    o.seed = seed;
    o.historyYears = 12;
    o.referenceDate = QDate(2026, 6, 30);
    o.commitRows = 500; // several commits even in a small fill
    return o;
}

// A filled copy of the schema database, attached.
struct Filled {
    test::SchemaDatabase file;
    Database db;
    demo::DemoStats stats;
    explicit Filled(const demo::DemoOptions& o) : db(file.params()) {
        db.attach();
        stats = demo::fillDemo(db, o);
    }
};

QVariant scalar(Database& db, const QString& sql, const QList<QPair<QString, QVariant>>& params = {}) {
    Transaction tr(db, TransactionParams::readOnly());
    Query q(db, tr);
    q.prepare(sql);
    for (const auto& p : params)
        q.setParam(p.first, p.second);
    return q.scalar();
}

qint64 count(Database& db, const QString& sql) {
    return scalar(db, sql).toLongLong();
}

// A digest of the rows of a few tables, in key order, without the audit columns (the time of
// writing differs from fill to fill).
QByteArray digest(Database& db) {
    static const QStringList queries = {
        QStringLiteral("select * from reg_ustan order by 1, 2, 3, 4"),
        QStringLiteral("select * from dic_podrazd order by 1, 2, 3, 4, 5"),
        QStringLiteral("select * from reg_shtat order by 1, 2, 3, 4, 5"),
        QStringLiteral("select * from reg_kadr_pd order by 1, 2, 3, 4, 5"),
        QStringLiteral("select * from reg_kadr_rabota order by 1, 2, 3, 4, 5, 6"),
        QStringLiteral("select * from reg_kadr_vidp order by 1, 2, 3, 4, 5, 6"),
        QStringLiteral("select * from reg_kadr_attest order by 1, 2, 3, 4, 5, 6"),
        QStringLiteral("select * from reg_nakaz_txt_p order by 1, 2, 3, 4, 5, 6, 7, 8"),
        QStringLiteral("select * from reg_rodyna order by 1, 2, 3, 4, 5, 6"),
        QStringLiteral("select * from reg_kadr_kateg order by 1, 2, 3, 4, 5, 6"),
        QStringLiteral("select * from reg_kadr_mova order by 1, 2, 3, 4, 5, 6"),
        QStringLiteral("select * from dic_dolgnost order by 1"),
    };
    QCryptographicHash h(QCryptographicHash::Sha256);
    Transaction tr(db, TransactionParams::readOnly());
    for (const QString& sql : queries) {
        Query q(db, tr);
        q.prepare(sql);
        q.execute();
        while (q.next())
            for (int i = 0; i < q.fieldCount(); ++i) {
                const QString name = q.field(i).name;
                if (name == u"C_DATE" || name == u"P_DATE" || name == u"C_USER" || name == u"P_USER")
                    continue;
                h.addData(q.value(i).toString().toUtf8());
                h.addData("|");
            }
    }
    return h.result();
}

} // namespace

class TestDemo : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void sameSeedSameRows();
    void namesAreFoundByTheRegisterFilter_data();
    void namesAreFoundByTheRegisterFilter();
    void everyWorkerHasAMainPostOnItsOwnStaff();
    void staffRowsCountTheirPosts();
    void orderLinksLeadToOrderItems_data();
    void orderLinksLeadToOrderItems();
    void datesFollowTheCareer();
    void surnameChangesKeepTheFormerSurname();
    void familyFollowsTheWorker();
    void cardRecordsFollowTheCareer();
    void institutionRecordsAreCurrent();
    void staffOrdersGrantVacationsWithoutAnOrder();
    void identityCodesAndOrderNumbers();
    void auditLogIsOffWhileFillingAndComesBack();
    void aSecondFillAddsNewInstitutions();
    void everyProcedureRunsOnTheDemoData();
    void schedulesOfEachInstitution();

private:
    std::unique_ptr<Filled> m_demo;
};

void TestDemo::initTestCase() {
    m_demo = std::make_unique<Filled>(smallDemo());
}

void TestDemo::sameSeedSameRows() {
    Filled again(smallDemo());
    Filled other(smallDemo(8));
    QCOMPARE(again.stats.totalRows, m_demo->stats.totalRows);
    QCOMPARE(digest(again.db), digest(m_demo->db));
    QVERIFY(digest(other.db) != digest(m_demo->db));
    QCOMPARE(m_demo->stats.workers, 40);
    QCOMPARE(m_demo->stats.regions, 2);
    QCOMPARE(count(m_demo->db, QStringLiteral("select count(distinct dic_oblast_id) from reg_ustan")), 2);
}

void TestDemo::namesAreFoundByTheRegisterFilter_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("apostrophe in a surname") << "fio"
                                             << "%солов'їв%";
    QTest::newRow("apostrophe in a first name") << "imya"
                                                << "мар'яна";
    QTest::newRow("apostrophe in a patronymic") << "pobatkovi"
                                                << "в'ячеславівна";
    QTest::newRow("feminine surname") << "prizvische"
                                      << "кам'янська";
    QTest::newRow("Ґ") << "fio"
                       << "ґалаґан%";
    QTest::newRow("Є") << "prizvische"
                       << "єременко";
    QTest::newRow("Ї") << "fio"
                       << "їжакевич%";
}

void TestDemo::namesAreFoundByTheRegisterFilter() {
    QFETCH(QString, column);
    QFETCH(QString, pattern);
    // the register's text filter: upper-cased values compared with like under WIN1251_UA
    const qint64 n =
        scalar(m_demo->db,
               QStringLiteral("select count(*) from reg_kadr_pd where upper(%1 collate WIN1251_UA) "
                              "like upper(:p)")
                   .arg(column),
               {{QStringLiteral("p"), pattern}})
            .toLongLong();
    QVERIFY2(n > 0, qPrintable(pattern));
}

void TestDemo::everyWorkerHasAMainPostOnItsOwnStaff() {
    Database& db = m_demo->db;
    // the card's main post exists, is the worker's one main post and sits on a staff row of the
    // worker's own institution
    QCOMPARE(
        count(db,
              QStringLiteral(
                  "select count(*) from reg_kadr_pd p where not exists ("
                  " select 1 from reg_kadr_rabota r join reg_shtat s on s.dic_oblast_id = r.org_dic_oblast_id"
                  "  and s.gruppa = r.org_gruppa and s.territoriy = r.org_territoriy"
                  "  and s.nom_ustan = r.org_nom_ustan and s.reg_shtat_id = r.reg_shtat_id"
                  " where r.dic_oblast_id = p.dic_oblast_id and r.gruppa = p.gruppa"
                  "  and r.territoriy = p.territoriy and r.nom_ustan = p.nom_ustan"
                  "  and r.reg_kadr_pd_id = p.reg_kadr_pd_id and r.reg_kadr_rabota_id = p.reg_kadr_rabota_id"
                  "  and r.noviy = 'так' and r.dic_tip_sumis_id in (0, 1)"
                  "  and s.dic_oblast_id = p.dic_oblast_id and s.gruppa = p.gruppa"
                  "  and s.territoriy = p.territoriy and s.nom_ustan = p.nom_ustan"
                  "  and s.k4_prof = p.k4_prof)")),
        0);
    QCOMPARE(
        count(db, QStringLiteral("select count(*) from (select 1 x from reg_kadr_rabota where noviy = 'так' "
                                 "group by dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id "
                                 "having count(*) > 1)")),
        0);
    // working workers have their main post occupied (or held for them while away); the dismissed have
    // every post closed
    QCOMPARE(
        count(db, QStringLiteral(
                      "select count(*) from reg_kadr_pd p join reg_kadr_rabota r"
                      " on r.dic_oblast_id = p.dic_oblast_id and r.gruppa = p.gruppa"
                      " and r.territoriy = p.territoriy and r.nom_ustan = p.nom_ustan"
                      " and r.reg_kadr_pd_id = p.reg_kadr_pd_id"
                      " where (p.dic_stan_zapisi_id = 9 and r.stan_zapisi <> '2')"
                      " or (p.dic_stan_zapisi_id in (0, 1, 6) and r.noviy = 'так' and r.stan_zapisi <> '1')"
                      " or (p.dic_stan_zapisi_id = 4 and r.noviy = 'так' and r.stan_zapisi <> '3')")),
        0);
    QVERIFY(count(db, QStringLiteral("select count(*) from reg_kadr_pd where dic_stan_zapisi_id = 9")) > 0);
    QVERIFY(count(db, QStringLiteral("select count(*) from reg_kadr_rabota where dic_tip_sumis_id <> 0")) >
            0);
}

void TestDemo::staffRowsCountTheirPosts() {
    // the occupied rates and persons of every staff row are those of the posts on it
    QCOMPARE(count(m_demo->db,
                   QStringLiteral(
                       "select count(*) from reg_shtat s where"
                       " s.stavka_zan <> (select coalesce(sum(r.stavka * t.koef), 0) from reg_kadr_rabota r"
                       "   join dic_tip_sumis t on t.dic_tip_sumis_id = r.dic_tip_sumis_id"
                       "   where r.org_dic_oblast_id = s.dic_oblast_id and r.org_gruppa = s.gruppa"
                       "   and r.org_territoriy = s.territoriy and r.org_nom_ustan = s.nom_ustan"
                       "   and r.reg_shtat_id = s.reg_shtat_id and r.stan_zapisi = '1')"
                       " or s.stavka_fiz <> (select count(*) from reg_kadr_rabota r"
                       "   where r.org_dic_oblast_id = s.dic_oblast_id and r.org_gruppa = s.gruppa"
                       "   and r.org_territoriy = s.territoriy and r.org_nom_ustan = s.nom_ustan"
                       "   and r.reg_shtat_id = s.reg_shtat_id and r.stan_zapisi = '1'"
                       "   and r.noviy = 'так' and r.dic_tip_sumis_id = 0)"
                       " or s.stavka_svob <> s.stavka - s.stavka_zan or s.stavka_svob < 0"
                       " or s.oklad_shtat is null or s.oklad_shtat <= 0")),
             0);
}

void TestDemo::orderLinksLeadToOrderItems_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("group");
    QTest::newRow("posts, hiring") << "reg_kadr_rabota"
                                   << ""
                                   << "x.dic_gr_nakaz_id";
    QTest::newRow("posts, leaving") << "reg_kadr_rabota"
                                    << "0"
                                    << "x.dic_gr_nakaz_id0";
    QTest::newRow("vacations") << "reg_kadr_vidp"
                               << ""
                               << "x.dic_gr_nakaz_id";
    QTest::newRow("attestations") << "reg_kadr_attest"
                                  << ""
                                  << "x.dic_gr_nakaz_id";
    QTest::newRow("courses") << "reg_kadr_kval"
                             << ""
                             << "x.dic_gr_nakaz_id";
    QTest::newRow("work-record book") << "reg_kadr_trud"
                                      << ""
                                      << "x.dic_gr_nakaz_id";
}

void TestDemo::orderLinksLeadToOrderItems() {
    QFETCH(QString, table);
    QFETCH(QString, suffix);
    QFETCH(QString, group);
    Database& db = m_demo->db;
    const QString linked = QStringLiteral("from %1 x where x.reg_nakaz_id%2 is not null").arg(table, suffix);
    QVERIFY2(count(db, QStringLiteral("select count(*) ") + linked) > 0, qPrintable(table + suffix));
    // every link names an item of an existing order of the same institution, dated as the
    // record says
    const QString dateColumn = table == u"reg_kadr_attest" ? QStringLiteral("x.attest_nakaz_date")
                               : table == u"reg_kadr_trud" ? QStringLiteral("x.nakaz_date")
                               : suffix.isEmpty()          ? QStringLiteral("x.nakaz_data")
                                                           : QStringLiteral("x.nakaz_data0");
    QCOMPARE(
        count(db, QStringLiteral("select count(*) ") + linked +
                      QStringLiteral(
                          " and not exists (select 1 from reg_nakaz_txt_p p join reg_nakaz n"
                          " on n.dic_oblast_id = p.dic_oblast_id and n.gruppa = p.gruppa"
                          " and n.territoriy = p.territoriy and n.nom_ustan = p.nom_ustan"
                          " and n.dic_gr_nakaz_id = p.dic_gr_nakaz_id and n.reg_nakaz_id = p.reg_nakaz_id"
                          " where p.dic_oblast_id = x.dic_oblast_id and p.gruppa = x.gruppa"
                          " and p.territoriy = x.territoriy and p.nom_ustan = x.nom_ustan"
                          " and p.dic_gr_nakaz_id = %1 and p.reg_nakaz_id = x.reg_nakaz_id%2"
                          " and p.reg_nakaz_txt_id = x.reg_nakaz_txt_id%2"
                          " and p.reg_nakaz_txt_p_id = x.reg_nakaz_txt_p_id%2"
                          " and n.nakaz_date = %3)")
                          .arg(group, suffix, dateColumn)),
        0);
    // and every item has its text
    QCOMPARE(count(db, QStringLiteral("select count(*) from reg_nakaz_txt_p p where p.txt_punkt is null")),
             0);
}

// Some women changed their surname here: the row keeps a former surname (not the current one)
// with the order's number and a date after the hiring, not in the future.
void TestDemo::surnameChangesKeepTheFormerSurname() {
    Database& db = m_demo->db;
    QVERIFY(count(db, QStringLiteral("select count(*) from reg_kadr_prizv")) > 0);
    QCOMPARE(count(db, QStringLiteral(
                           "select count(*) from reg_kadr_prizv z join reg_kadr_pd p on p.dic_oblast_id = z.dic_oblast_id "
                           "and p.gruppa = z.gruppa and p.territoriy = z.territoriy and p.nom_ustan = z.nom_ustan and "
                           "p.reg_kadr_pd_id = z.reg_kadr_pd_id where z.prizv = p.prizvische or z.nakaz_nom is null or "
                           "z.nakaz_date is null or z.nakaz_date < p.prin_date")),
             0);
    QVERIFY(scalar(db, QStringLiteral("select max(nakaz_date) from reg_kadr_prizv")).toDate() <= smallDemo().referenceDate);
}

// A married worker has one spouse, of the other sex; the unmarried none. Children and
// grandchildren are born when the worker is of age and by the reference date, a parent before
// the worker; the children of a man have his name in their patronymic and his surname.
void TestDemo::familyFollowsTheWorker() {
    Database& db = m_demo->db;
    const QString join = QStringLiteral(
        " from reg_rodyna f join reg_kadr_pd p on p.dic_oblast_id = f.dic_oblast_id and p.gruppa = f.gruppa"
        " and p.territoriy = f.territoriy and p.nom_ustan = f.nom_ustan and p.reg_kadr_pd_id = f.reg_kadr_pd_id");
    QVERIFY(count(db, QStringLiteral("select count(*) from reg_rodyna where dic_chlen_rod_id in (7, 8)")) > 0);
    QVERIFY(count(db, QStringLiteral("select count(*) from reg_rodyna where dic_chlen_rod_id in (1, 2)")) > 0);
    QVERIFY(count(db, QStringLiteral("select count(*) from reg_rodyna where imya containing '''' or "
                                     "pobatkovi containing '''' or prizvische containing ''''")) > 0);
    // marital status 1 and 5 are the married man and woman of the reference rows
    QCOMPARE(count(db, QStringLiteral("select count(*) from reg_kadr_pd p where (select count(*) from reg_rodyna f where "
                                      "f.dic_oblast_id = p.dic_oblast_id and f.gruppa = p.gruppa and f.territoriy = "
                                      "p.territoriy and f.nom_ustan = p.nom_ustan and f.reg_kadr_pd_id = p.reg_kadr_pd_id "
                                      "and f.dic_chlen_rod_id in (1, 2)) <> iif(p.dic_rod_stan_id in (1, 5), 1, 0)")),
             0);
    QCOMPARE(count(db, QStringLiteral("select count(*)") + join +
                           QStringLiteral(" where (f.dic_chlen_rod_id = 1 and p.sex <> 'жіноча')"
                                          " or (f.dic_chlen_rod_id = 2 and p.sex <> 'чоловіча')")),
             0);
    QCOMPARE(scalar(db, QStringLiteral("select count(*)") + join +
                            QStringLiteral(" where f.narodg_date is null or f.narodg_date > :today"
                                           " or (f.dic_chlen_rod_id between 7 and 10 and f.narodg_date < dateadd(18 year to p.narodg_date))"
                                           " or (f.dic_chlen_rod_id between 9 and 10 and f.narodg_date < dateadd(36 year to p.narodg_date))"
                                           " or (f.dic_chlen_rod_id in (3, 4) and f.narodg_date > dateadd(-16 year to p.narodg_date))"),
                    {{QStringLiteral("today"), smallDemo().referenceDate}})
                 .toLongLong(),
             qint64(0));
    QCOMPARE(count(db, QStringLiteral("select count(*)") + join +
                           QStringLiteral(" where p.sex = 'чоловіча' and f.dic_chlen_rod_id in (7, 8) and"
                                          " (f.pobatkovi not starting with substring(p.imya from 1 for 3)"
                                          " or substring(f.prizvische from 1 for 4) <> substring(p.prizvische from 1 for 4))")),
             0);
}

// Nothing of the card's other records is dated after the reference date; a pension by age begins
// at 60 or later; a scientific degree comes after the career's start; a title after the degree.
void TestDemo::cardRecordsFollowTheCareer() {
    Database& db = m_demo->db;
    const QDate today = smallDemo().referenceDate;
    for (const QString& sql : {QStringLiteral("select max(inval_date_from) from reg_kadr_kateg"),
                               QStringLiteral("select max(nagorod_date_from) from reg_kadr_nagorod"),
                               QStringLiteral("select max(diplom_vid_date) from reg_kadr_vchen"),
                               QStringLiteral("select max(narodg_date) from reg_rodyna")})
        QVERIFY2(scalar(db, sql).toDate() <= today, qPrintable(sql));
    QVERIFY(count(db, QStringLiteral("select count(*) from reg_kadr_mova")) > 0);
    QVERIFY(count(db, QStringLiteral("select count(*) from reg_kadr_kateg")) > 0);
    const QString key = QStringLiteral(
        " join reg_kadr_pd p on p.dic_oblast_id = k.dic_oblast_id and p.gruppa = k.gruppa"
        " and p.territoriy = k.territoriy and p.nom_ustan = k.nom_ustan and p.reg_kadr_pd_id = k.reg_kadr_pd_id");
    QCOMPARE(count(db, QStringLiteral("select count(*) from reg_kadr_kateg k") + key +
                           QStringLiteral(" where k.dic_invalidnist_id = 1 and k.inval_date_from < dateadd(60 year to p.narodg_date)")),
             0);
    QCOMPARE(count(db, QStringLiteral("select count(*) from reg_kadr_vchen k") + key +
                           QStringLiteral(" where k.diplom_vid_date < dateadd(23 year to p.narodg_date)"
                                          " or k.tip_vchen not in ('ступінь', 'звання')"
                                          " or (k.tip_vchen = 'звання' and not exists (select 1 from reg_kadr_vchen d where"
                                          " d.dic_oblast_id = k.dic_oblast_id and d.gruppa = k.gruppa and d.territoriy = k.territoriy"
                                          " and d.nom_ustan = k.nom_ustan and d.reg_kadr_pd_id = k.reg_kadr_pd_id"
                                          " and d.tip_vchen = 'ступінь' and d.diplom_vid_date < k.diplom_vid_date))")),
             0);
}

// Each institution holds an accreditation valid on the reference date, its former one ending
// before it; a licence of medical practice; a trade-union committee with at most one chair; the
// attestation certificates are of laboratories and X-ray rooms only.
void TestDemo::institutionRecordsAreCurrent() {
    Database& db = m_demo->db;
    const QList<QPair<QString, QVariant>> today = {{QStringLiteral("today"), smallDemo().referenceDate}};
    const qint64 institutions = count(db, QStringLiteral("select count(*) from reg_ustan"));
    QVERIFY(institutions > 0);
    QCOMPARE(scalar(db, QStringLiteral("select count(*) from reg_ustan u where exists (select 1 from reg_ustan_sert c where "
                                       "c.dic_oblast_id = u.dic_oblast_id and c.gruppa = u.gruppa and c.territoriy = u.territoriy "
                                       "and c.nom_ustan = u.nom_ustan and c.sert_date_from <= :today and c.sert_date_to > :today)"),
                    today)
                 .toLongLong(),
             institutions);
    QCOMPARE(count(db, QStringLiteral("select count(*) from reg_ustan_sert a join reg_ustan_sert b on a.dic_oblast_id = "
                                      "b.dic_oblast_id and a.gruppa = b.gruppa and a.territoriy = b.territoriy and a.nom_ustan = "
                                      "b.nom_ustan and a.reg_ustan_sert_id < b.reg_ustan_sert_id where a.sert_date_to >= b.sert_date_from")),
             0);
    QCOMPARE(count(db, QStringLiteral("select count(distinct dic_oblast_id || '.' || gruppa || '.' || territoriy || '.' || nom_ustan) "
                                      "from reg_ustan_license where what_licensed = 'Медична практика'")),
             institutions);
    QCOMPARE(count(db, QStringLiteral("select count(*) from (select k.dic_oblast_id, k.nom_ustan from reg_kadr_vibir k join "
                                      "dic_vibir_posada p on p.dic_vibir_posada_id = k.dic_vibir_posada_id where p.nazva = "
                                      "'голова профспілкового комітету' group by 1, 2 having count(*) > 1)")),
             0);
    QCOMPARE(count(db, QStringLiteral("select count(*) from reg_podrazd_sert c join dic_podrazd d on d.dic_oblast_id = "
                                      "c.dic_oblast_id and d.gruppa = c.gruppa and d.territoriy = c.territoriy and d.nom_ustan = "
                                      "c.nom_ustan and d.dic_podrazd_id = c.dic_podrazd_id where d.nazva not containing 'абораторі' "
                                      "and d.nazva not containing 'ентген'")),
             0);
}

// Each staff order has one link, to a vacation of its worker that no personnel order granted,
// dated before the vacation; its own id is its template; numbers are unique per institution.
void TestDemo::staffOrdersGrantVacationsWithoutAnOrder() {
    Database& db = m_demo->db;
    QVERIFY(count(db, QStringLiteral("select count(*) from stafforders")) > 0);
    QCOMPARE(count(db, QStringLiteral("select count(*) from stafforders o where o.templateid <> o.id or char_length(o.id) <> 36 "
                                      "or (select count(*) from stafforderdepends d where d.orderid = o.id) <> 1")),
             0);
    QCOMPARE(count(db, QStringLiteral("select count(*) from stafforderdepends d where d.tablecode <> 2 or not exists (select 1 "
                                      "from reg_kadr_vidp v join stafforders o on o.id = d.orderid where v.dic_oblast_id = "
                                      "d.regionid and v.gruppa = d.groupid and v.territoriy = d.territoryid and v.nom_ustan = "
                                      "d.institutionid and v.reg_kadr_pd_id = d.workerid and v.reg_kadr_vidp_id = d.dataid and "
                                      "v.reg_nakaz_id is null and v.nakaz_nom = o.number and v.nakaz_data = o.orderdate and "
                                      "o.orderdate < v.vidp_date_from)")),
             0);
    QCOMPARE(count(db, QStringLiteral("select count(*) from (select d.regionid, d.groupid, d.territoryid, d.institutionid, o.number "
                                      "from stafforders o join stafforderdepends d on d.orderid = o.id group by 1, 2, 3, 4, 5 "
                                      "having count(*) > 1)")),
             0);
}

void TestDemo::datesFollowTheCareer() {
    Database& db = m_demo->db;
    const QDate today = smallDemo().referenceDate;
    // adults at hiring; posts begin before they end; nothing begins after the reference date
    QCOMPARE(count(db, QStringLiteral("select count(*) from reg_kadr_pd p join reg_kadr_rabota r"
                                      " on r.dic_oblast_id = p.dic_oblast_id and r.gruppa = p.gruppa"
                                      " and r.territoriy = p.territoriy and r.nom_ustan = p.nom_ustan"
                                      " and r.reg_kadr_pd_id = p.reg_kadr_pd_id"
                                      " where dateadd(18 year to p.narodg_date) > r.priyiom_date_on"
                                      " or r.priyiom_date_off < r.priyiom_date_on"
                                      " or dateadd(14 year to p.narodg_date) > p.pasport_vid_date")),
             0);
    for (const QString& sql : {QStringLiteral("select max(priyiom_date_on) from reg_kadr_rabota"),
                               QStringLiteral("select max(vidp_date_from) from reg_kadr_vidp"),
                               QStringLiteral("select max(nakaz_date) from reg_nakaz"),
                               QStringLiteral("select max(attest_date) from reg_kadr_attest")})
        QVERIFY2(scalar(db, sql).toDate() <= today, qPrintable(sql));
    // the vacations and orders lie within the history
    QVERIFY(scalar(db, QStringLiteral("select min(vidp_date_from) from reg_kadr_vidp")).toDate() >=
            today.addYears(-12));
    QVERIFY(scalar(db, QStringLiteral("select min(nakaz_date) from reg_nakaz")).toDate() >=
            today.addYears(-12));
    // a vacation is taken on a post the worker holds then, and within its working year
    QCOMPARE(
        count(db,
              QStringLiteral(
                  "select count(*) from reg_kadr_vidp v join reg_kadr_rabota r"
                  " on r.dic_oblast_id = v.dic_oblast_id and r.gruppa = v.gruppa"
                  " and r.territoriy = v.territoriy and r.nom_ustan = v.nom_ustan"
                  " and r.reg_kadr_pd_id = v.reg_kadr_pd_id and r.reg_kadr_rabota_id = v.reg_kadr_rabota_id"
                  " where v.vidp_date_from < r.priyiom_date_on"
                  " or (r.priyiom_date_off is not null and v.vidp_date_from > r.priyiom_date_off)"
                  " or v.vidp_date_to < v.vidp_date_from"
                  " or (v.dic_vidpustka_vid_id = 1 and (v.vidp_date_from < v.period_date_from"
                  "     or v.ostal_dni < 0 or v.vikor_dni > v.vidp_kilk_dniv))")),
        0);
    // a worker is on one vacation at a time
    QCOMPARE(
        count(db, QStringLiteral(
                      "select count(*) from reg_kadr_vidp a join reg_kadr_vidp b"
                      " on a.dic_oblast_id = b.dic_oblast_id and a.gruppa = b.gruppa"
                      " and a.territoriy = b.territoriy and a.nom_ustan = b.nom_ustan"
                      " and a.reg_kadr_pd_id = b.reg_kadr_pd_id and a.reg_kadr_vidp_id < b.reg_kadr_vidp_id"
                      " where a.vidp_date_from <= b.vidp_date_to and b.vidp_date_from <= a.vidp_date_to")),
        0);
    // an attestation lasts five years less a day from its order
    QCOMPARE(
        count(db, QStringLiteral(
                      "select count(*) from reg_kadr_attest"
                      " where termin_date_to <> dateadd(-1 day to dateadd(5 year to attest_nakaz_date))")),
        0);
}

void TestDemo::identityCodesAndOrderNumbers() {
    // the tax number encodes the birth date and the sex, and its check digit holds
    Transaction tr(m_demo->db, TransactionParams::readOnly());
    Query q(m_demo->db, tr);
    q.prepare(QStringLiteral("select ident_kod, narodg_date, sex from reg_kadr_pd"));
    q.execute();
    int rows = 0;
    while (q.next()) {
        ++rows;
        const QString code = q.value(0).toString();
        QCOMPARE(code.size(), 10);
        QCOMPARE(QDate(1899, 12, 31).addDays(code.left(5).toInt()), q.value(1).toDate());
        QCOMPARE(code.at(8).digitValue() % 2 == 1, q.value(2).toString() == u"чоловіча");
        QCOMPARE(demo::personalTaxCheckDigit(code.left(9)), code.at(9).digitValue());
    }
    QCOMPARE(rows, 40);
    QCOMPARE(demo::orderNumberText(15, QStringLiteral("к")), QStringLiteral("15-к"));
    QCOMPARE(demo::orderNumberText(7, QStringLiteral("/в")), QStringLiteral("7/в"));
    // orders are numbered from 1 each year within their group
    QCOMPARE(count(m_demo->db,
                   QStringLiteral("select count(*) from (select dic_oblast_id, gruppa, territoriy, nom_ustan,"
                                  " dic_gr_nakaz_id, extract(year from nakaz_date) y from reg_nakaz"
                                  " group by 1, 2, 3, 4, 5, 6 having min(number) <> 1"
                                  " or max(number) <> count(*))")),
             0);
}

void TestDemo::auditLogIsOffWhileFillingAndComesBack() {
    test::SchemaDatabase file;
    Database db(file.params());
    db.attach();
    {
        Transaction tr(db);
        Query q(db, tr);
        q.prepare(QStringLiteral("update prg_tuning2 set is_reg_log = 1 where prg_tuning2_id = 0"));
        q.execute();
        tr.commit();
    }
    demo::fillDemo(db, smallDemo());
    QCOMPARE(count(db, QStringLiteral("select count(*) from reg_log")), 0);
    QCOMPARE(
        scalar(db, QStringLiteral("select is_reg_log from prg_tuning2 where prg_tuning2_id = 0")).toInt(), 1);
}

void TestDemo::aSecondFillAddsNewInstitutions() {
    test::SchemaDatabase file;
    Database db(file.params());
    db.attach();
    demo::DemoOptions o = smallDemo();
    o.regions = 1;
    const demo::DemoStats first = demo::fillDemo(db, o);
    const qint64 posts = count(db, QStringLiteral("select count(*) from dic_dolgnost"));
    const demo::DemoStats second = demo::fillDemo(db, o);
    QCOMPARE(second.institutions, first.institutions);
    QCOMPARE(count(db, QStringLiteral("select count(*) from reg_ustan")),
             qint64(first.institutions + second.institutions));
    QCOMPARE(count(db, QStringLiteral("select count(*) from reg_kadr_pd")), 80);
    // the dictionary rows of the first fill are used again, not made twice
    QCOMPARE(count(db, QStringLiteral("select count(*) from dic_dolgnost")), posts);
    QCOMPARE(count(db, QStringLiteral("select count(*) from dic_gruppa")), 3);
    // "-" and the three elected posts of the demo
    QCOMPARE(count(db, QStringLiteral("select count(*) from dic_vibir_posada")), 4);
}

VC_TEST_GUILESS_MAIN(TestDemo)

// Every stored procedure runs on filled registers: key parameters get the first demo
// institution's key, dates the reference date, other numbers 0 and texts an empty string;
// selectable procedures are read to the end. A procedure refusing its arguments with its own
// exception has run. Nothing is kept.
void TestDemo::everyProcedureRunsOnTheDemoData() {
    Database& db = m_demo->db;
    Transaction tr(db);
    Query inst(db, tr);
    inst.prepare(QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan from reg_ustan "
                                "order by nom_ustan"));
    inst.execute();
    QVERIFY(inst.next());
    QHash<QString, QVariant> keys;
    for (const char* k : {"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN"})
        keys.insert(QString::fromLatin1(k), inst.value(QString::fromLatin1(k)));
    inst.close();
    Query list(db, tr);
    list.prepare(QStringLiteral("select trim(rdb$procedure_name), coalesce(rdb$procedure_type, 1) from rdb$procedures "
                                "where coalesce(rdb$system_flag, 0) = 0 order by 1"));
    list.execute();
    QList<QPair<QString, int>> procs;
    while (list.next())
        procs.append({list.value(0).toString(), list.value(1).toInt()});
    list.close();
    QStringList failed;
    int rowsRead = 0;
    for (const auto& [name, type] : procs) {
        Query params(db, tr);
        params.prepare(QStringLiteral("select trim(pp.rdb$parameter_name), f.rdb$field_type from rdb$procedure_parameters pp "
                                      "join rdb$fields f on f.rdb$field_name = pp.rdb$field_source "
                                      "where pp.rdb$procedure_name = :p and pp.rdb$parameter_type = 0 "
                                      "order by pp.rdb$parameter_number"));
        params.setParam(QStringLiteral("p"), name);
        params.execute();
        QList<QVariant> args;
        while (params.next()) {
            const QString pname = params.value(0).toString().toUpper();
            const int t = params.value(1).toInt();
            QVariant key;
            for (auto it = keys.cbegin(); it != keys.cend(); ++it)
                if (pname.contains(it.key()))
                    key = it.value();
            if (key.isValid())
                args << key;
            else if (t == 12 || t == 35)
                args << QDate(2026, 6, 30);
            else if (t == 14 || t == 37 || t == 261)
                args << QString();
            else
                args << 0;
        }
        QStringList marks;
        for (int i = 0; i < args.size(); ++i)
            marks << QStringLiteral("?");
        const QString call = type == 1 ? QStringLiteral("select * from %1%2")
                                             .arg(name, args.isEmpty() ? QString() : u'(' + marks.join(u',') + u')')
                                       : QStringLiteral("execute procedure %1 %2").arg(name, marks.join(u','));
        try {
            Query q(db, tr);
            q.prepare(call);
            for (int i = 0; i < args.size(); ++i)
                q.setParam(i, args[i]);
            q.execute();
            while (q.next())
                ++rowsRead;
        } catch (const DbError& e) {
            if (!e.hasGds(DbError::UserException))
                failed << name + QStringLiteral(": ") + e.text();
        }
    }
    tr.rollback();
    QVERIFY2(failed.isEmpty(), qPrintable(failed.join(u'\n')));
    QVERIFY(rowsRead > 0); // the operational lists see the demo workers
}

// Each institution with open posts gets its two monthly work schedules and its vacation schedule
// of the coming year, for the same subdivision, with a row for each worker planned there.
void TestDemo::schedulesOfEachInstitution() {
    Database& db = m_demo->db;
    const int institutions = count(db, QStringLiteral("select count(*) from reg_ustan u where exists (select 1 from reg_kadr_rabota r"
                                                      " where r.dic_oblast_id = u.dic_oblast_id and r.gruppa = u.gruppa"
                                                      " and r.territoriy = u.territoriy and r.nom_ustan = u.nom_ustan"
                                                      " and r.stan_zapisi <> '2')"));
    QVERIFY(institutions > 0);
    QCOMPARE(count(db, QStringLiteral("select count(*) from reg_schedule")), 2 * institutions);
    QCOMPARE(count(db, QStringLiteral("select count(*) from reg_vacation")), institutions);
    QCOMPARE(count(db, QStringLiteral("select count(*) from reg_vacation v where not exists (select 1 from reg_schedule s"
                                      " where s.dic_oblast_id = v.dic_oblast_id and s.gruppa = v.gruppa and s.territoriy ="
                                      " v.territoriy and s.nom_ustan = v.nom_ustan and s.dic_podrazd_id = v.dic_podrazd_id)")),
             0);
    QCOMPARE(count(db, QStringLiteral("select count(*) from reg_vacation v where not exists (select 1 from reg_vacation_details d"
                                      " where d.dic_oblast_id = v.dic_oblast_id and d.gruppa = v.gruppa and d.territoriy ="
                                      " v.territoriy and d.nom_ustan = v.nom_ustan and d.reg_vacation_id = v.reg_vacation_id)")),
             0);
}

#include "tst_demo.moc"
