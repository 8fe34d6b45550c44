// The care tools over a small demo database: the cards with one identification code.
#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "service/care/AuditLog.h"
#include "service/care/CleanUp.h"
#include "service/care/DataCorrect.h"
#include "service/care/RecodeSettlements.h"
#include "service/care/ProlongAttestation.h"
#include "service/tests/Fingerprints.h"
#include "service/care/DuplicateIdCodes.h"
#include "service/tests/SmallDemo.h"
#include "core/rules/WaitWindow.h"
#include "core/tests/support/TestWaitWindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QThread>
#include <QTemporaryDir>
#include <QTest>

using namespace vc;

// What the correction shows in the wait window: each caption with the gauge range it set and
// the steps the gauge made under it.
class TCareRecordingWait : public test::TestWaitWindow {
public:
    struct Stage {
        QString caption;
        int max = -1;
        int steps = 0;
        bool closed = false;
    };
    QList<Stage> stages;
    void setProgressParams(int, int, int max) override
    {
        if (!stages.isEmpty())
            stages.last().max = max;
    }
    void incProgress(int, int value) override
    {
        if (!stages.isEmpty())
            stages.last().steps += value;
    }
    void setCaption(const QString& caption) override
    {
        if (!caption.isEmpty())
            stages.append({caption});
    }
    void close() override
    {
        showing = false;
        if (!stages.isEmpty())
            stages.last().closed = true;
    }
};

class TstCare : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // the child of the killed clean-up: deletes the first kind, then stops for good
        if (qEnvironmentVariableIsSet("VC_CLEANUP_CHILD")) {
            const QStringList a = qEnvironmentVariable("VC_CLEANUP_CHILD").split(u'\n');
            db::Database d(test::embeddedParams(a.value(0)));
            d.attach();
            care::TCleanScope scope;
            scope.dismissedByStatus = true;
            care::RunCleanUp(d, {care::TCleanKind::Dismissed, care::TCleanKind::PostsLeft, care::TCleanKind::Orders}, scope, {},
                             [&](care::TCleanKind, int deleted) {
                                 if (deleted <= 0)
                                     std::_Exit(5);
                                 QFile marker(a.value(1));
                                 marker.open(QIODevice::WriteOnly);
                                 marker.close();
                                 QThread::sleep(120); // killed here
                             });
            std::_Exit(4);
        }
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("care.fdb"));
        QVERIFY(test::MakeSmallDemo(m_path));
    }

    // Codes shared by: two working cards; a working and a dismissed card; a working card and an
    // external part-timer's; three cards; two cards with an empty code; two cards without one.
    void duplicateCodesEqualAnIndependentCount()
    {
        db::Database d(test::embeddedParams(m_path));
        d.attach();
        const QList<QVariantList> cards = test::SelectRows(
            d, QStringLiteral("select reg_kadr_pd_id from reg_kadr_pd order by reg_kadr_pd_id"));
        QVERIFY(cards.size() >= 12);
        const auto set = [&](int i, const QVariant& code, int status) {
            test::ExecuteCommitted(d, QStringLiteral("update reg_kadr_pd set ident_kod = :c, dic_stan_zapisi_id = :s "
                                                     "where reg_kadr_pd_id = :id"),
                                   {{QStringLiteral("c"), code}, {QStringLiteral("s"), status},
                                    {QStringLiteral("id"), cards[i][0]}});
        };
        // every other card gets a code of its own
        test::ExecuteCommitted(d, QStringLiteral("update reg_kadr_pd set ident_kod = lpad(reg_kadr_pd_id, 10, '7')"));
        set(0, QStringLiteral("1111111111"), 0);
        set(1, QStringLiteral("1111111111"), 0);
        set(2, QStringLiteral("2222222222"), 0);
        set(3, QStringLiteral("2222222222"), 9);
        set(4, QStringLiteral("3333333333"), 0);
        set(5, QStringLiteral("3333333333"), 1);
        set(6, QStringLiteral("4444444444"), 0);
        set(7, QStringLiteral("4444444444"), 0);
        set(8, QStringLiteral("4444444444"), 0);
        set(9, QString(""), 0);
        set(10, QString(""), 0);
        set(11, QVariant(), 0);
        set(12 < cards.size() ? 12 : 11, QVariant(), 0);

        struct Case {
            bool external, dismissed;
            const char* leftOut;
        };
        for (const Case& c : {Case{false, false, "(1, 9)"}, Case{true, false, "(9)"}, Case{false, true, "(1)"},
                              Case{true, true, "(-1)"}}) {
            // independent: the codes held by two participating cards or more, and how many cards
            const QList<QVariantList> groups = test::SelectRows(
                d, QStringLiteral("select ident_kod, count(*) from reg_kadr_pd where ident_kod is not null "
                                  "and coalesce(dic_stan_zapisi_id, 0) not in %1 group by ident_kod having count(*) > 1")
                       .arg(QString::fromLatin1(c.leftOut)));
            QMap<QString, int> expected;
            for (const QVariantList& g : groups)
                expected.insert(g[0].toString(), g[1].toInt());
            const QList<care::TDuplicateIdCode> found = care::FindDuplicateIdCodes(d, c.external, c.dismissed);
            QMap<QString, int> got;
            QString previous;
            for (const care::TDuplicateIdCode& r : found) {
                got[r.identCode] += 1;
                QVERIFY(r.identCode >= previous); // ordered by the code
                previous = r.identCode;
                QVERIFY(!r.institution.isEmpty());
            }
            QCOMPARE(got, expected);
            QCOMPARE(got.value(QStringLiteral("4444444444")), 3);
            QCOMPARE(got.contains(QStringLiteral("2222222222")), c.dismissed);
            QCOMPARE(got.contains(QStringLiteral("3333333333")), c.external);
            QVERIFY(got.contains(QString()));
        }
    }

    // The audit log's filters, each value bound; the deletion by SYSDBA only, logged itself.
    void auditLogFiltersAndDeletion()
    {
        db::Database d(test::embeddedParams(m_path));
        d.attach();
        test::ExecuteCommitted(d, QStringLiteral("delete from reg_log"));
        struct Row {
            const char* table;
            int operation;
            QString user;
            QDateTime time;
        };
        const QList<Row> rows{
            {"REG_KADR_PD", 0, QStringLiteral("O'NEIL"), QDateTime(QDate(2024, 12, 31), QTime(10, 0))},
            {"reg_kadr_pd", 2, QStringLiteral("ADMIN"), QDateTime(QDate(2025, 1, 1), QTime(0, 0))},
            {"REG_SHTAT", 1, QStringLiteral("ADMIN"), QDateTime(QDate(2025, 1, 1), QTime(0, 0, 1))},
            {"NOT_IN_DIC", 2, QStringLiteral("X"), QDateTime(QDate(2024, 6, 1), QTime(12, 0))},
        };
        QList<int> ids;
        for (const Row& r : rows) {
            test::ExecuteCommitted(d, QStringLiteral("insert into reg_log (table_name, operation, user_name, date_time, name) "
                                                     "values (:t, :o, :u, :d, 'x')"),
                                   {{QStringLiteral("t"), QString::fromLatin1(r.table)}, {QStringLiteral("o"), r.operation},
                                    {QStringLiteral("u"), r.user}, {QStringLiteral("d"), r.time}});
            ids << test::SelectValue(d, QStringLiteral("select max(id) from reg_log")).toInt();
        }
        const auto idsOf = [&](const care::TAuditFilter& f) {
            QList<int> out;
            for (const care::TAuditRow& r : care::SelectAuditLog(d, f))
                out << r.id;
            std::sort(out.begin(), out.end());
            return out;
        };
        care::TAuditFilter till;
        till.till = QDate(2024, 12, 31); // the whole day and the midnight after it
        QCOMPARE(idsOf(till), (QList<int>{ids[0], ids[1], ids[3]}));
        care::TAuditFilter from;
        from.from = QDate(2025, 1, 1);
        QCOMPARE(idsOf(from), (QList<int>{ids[1], ids[2]}));
        care::TAuditFilter deleted;
        deleted.operation = 2;
        QCOMPARE(idsOf(deleted), (QList<int>{ids[1], ids[3]}));
        for (const care::TAuditRow& r : care::SelectAuditLog(d, deleted))
            QCOMPARE(r.operation, QStringLiteral("вилучено"));
        care::TAuditFilter quote;
        quote.user = QStringLiteral("O'NEIL");
        QCOMPARE(idsOf(quote), (QList<int>{ids[0]}));
        care::TAuditFilter table;
        table.table = QStringLiteral("REG_KADR_PD");
        QCOMPARE(idsOf(table), (QList<int>{ids[0], ids[1]}));
        care::TAuditFilter raw;
        raw.table = QStringLiteral("NOT_IN_DIC");
        QCOMPARE(care::SelectAuditLog(d, raw).value(0).table, QStringLiteral("NOT_IN_DIC"));

        // Somebody other than SYSDBA deletes nothing.
        {
            db::ConnectParams p = test::embeddedParams(m_path);
            p.user = QStringLiteral("CLERK");
            db::Database clerk(p);
            clerk.attach();
            QVERIFY(!care::DeleteAuditRows(clerk, {}));
        }
        QCOMPARE(test::SelectValue(d, QStringLiteral("select count(*) from reg_log")).toInt(), 4);
        // SYSDBA deletes exactly the filtered rows, and the deletion is logged.
        care::TAuditFilter admin;
        admin.user = QStringLiteral("ADMIN");
        int n = 0;
        QVERIFY(care::DeleteAuditRows(d, admin, &n));
        QCOMPARE(n, 2);
        QCOMPARE(idsOf({}).mid(0, 2), (QList<int>{ids[0], ids[3]}));
        const QList<QVariantList> own = test::SelectRows(
            d, QStringLiteral("select trim(table_name), operation, trim(user_name), name from reg_log where id > :id"),
            {{QStringLiteral("id"), ids[3]}});
        QCOMPARE(own.size(), 1);
        QCOMPARE(own[0][0].toString(), QStringLiteral("REG_LOG"));
        QCOMPARE(own[0][1].toInt(), 2);
        QCOMPARE(own[0][2].toString(), QStringLiteral("SYSDBA"));
        QVERIFY(own[0][3].toString().endsWith(QStringLiteral(": 2")));
    }

    // The clean-up on a copy: counts equal independent selects; a failed backup deletes nothing;
    // the deletion takes exactly the counted rows (and what refers to them) in one go, with its
    // own audit entries and none of the triggers'.
    void cleanUpDeletesExactlyWhatItCounted()
    {
        const QString path = m_dir.filePath(QStringLiteral("clean.fdb"));
        QVERIFY(test::CopyDatabase(m_path, path));
        db::Database d(test::embeddedParams(path));
        d.attach();
        const QVariantList u = test::SelectRows(d, QStringLiteral("select first 1 dic_oblast_id, gruppa, territoriy, nom_ustan "
                                                                  "from reg_nakaz group by 1, 2, 3, 4 order by count(*) desc")).value(0);
        QVERIFY(!u.isEmpty());
        const TInstitutionKey inst{u[0].toInt(), u[1].toInt(), u[2].toInt(), u[3].toInt()};
        const QVariantMap key{{QStringLiteral("r"), inst.Region}, {QStringLiteral("g"), inst.Group},
                              {QStringLiteral("t"), inst.Territory}, {QStringLiteral("u"), inst.Institution}};
        const QString inInst = QStringLiteral(" dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u ");
        // a dismissed worker and a replacement-list row for sure
        test::ExecuteCommitted(d, QStringLiteral("update reg_kadr_pd set dic_stan_zapisi_id = 9 where reg_kadr_pd_id = "
                                                 "(select min(reg_kadr_pd_id) from reg_kadr_pd where") + inInst + QStringLiteral(")"), key);
        test::ExecuteCommitted(d, QStringLiteral("update prg_tuning2 set is_reg_log = 1"));

        care::TCleanScope scope;
        scope.institution = inst;
        scope.till = QDate(2024, 3, 31);
        scope.dismissedByStatus = true;
        QVariantMap dated = key;
        dated.insert(QStringLiteral("till"), QDate(2024, 3, 31));
        const int orders = test::SelectValue(d, QStringLiteral("select count(*) from reg_nakaz where nakaz_date <= :till and") + inInst, dated).toInt();
        const int changes = test::SelectValue(d, QStringLiteral("select count(*) from reg_shtat_zam_n where dokum_date_on <= :till and") + inInst, dated).toInt();
        const int dismissed = test::SelectValue(d, QStringLiteral("select count(*) from reg_kadr_pd where dic_stan_zapisi_id = 9 and") + inInst, key).toInt();
        QVERIFY(orders > 0 && dismissed > 0);
        QCOMPARE(care::CountCleanUp(d, care::TCleanKind::Orders, scope), orders);
        QCOMPARE(care::CountCleanUp(d, care::TCleanKind::ChangeList, scope), changes);
        QCOMPARE(care::CountCleanUp(d, care::TCleanKind::Dismissed, scope), dismissed);
        care::TCleanScope elsewhere = scope;
        elsewhere.institution = TInstitutionKey{inst.Region, inst.Group, inst.Territory, inst.Institution + 1000};
        QCOMPARE(care::CountCleanUp(d, care::TCleanKind::Orders, elsewhere), 0);

        const QList<care::TCleanKind> kinds{care::TCleanKind::Orders, care::TCleanKind::ChangeList, care::TCleanKind::Dismissed};

        // Kinds the database refuses (a table of another program keeps a dismissed worker and an
        // order): each is told by its own text with the reason, the kind between them would have
        // gone, and nothing at all is deleted; the audit log is not left suspended.
        {
            test::ExecuteCommitted(d, QStringLiteral(
                "create table care_hold (r integer, g integer, t integer, u integer, w integer, o integer, n integer, "
                "constraint fk_care_hold_w foreign key (r, g, t, u, w) references reg_kadr_pd (dic_oblast_id, gruppa, territoriy, "
                "nom_ustan, reg_kadr_pd_id), constraint fk_care_hold_n foreign key (r, g, t, u, o, n) references reg_nakaz "
                "(dic_oblast_id, gruppa, territoriy, nom_ustan, dic_gr_nakaz_id, reg_nakaz_id))"));
            test::ExecuteCommitted(d, QStringLiteral("insert into care_hold (r, g, t, u, w) select first 1 dic_oblast_id, gruppa, "
                                                     "territoriy, nom_ustan, reg_kadr_pd_id from reg_kadr_pd where dic_stan_zapisi_id = 9 and") +
                                          inInst, key);
            test::ExecuteCommitted(d, QStringLiteral("insert into care_hold (r, g, t, u, o, n) select first 1 dic_oblast_id, gruppa, "
                                                     "territoriy, nom_ustan, dic_gr_nakaz_id, reg_nakaz_id from reg_nakaz where "
                                                     "nakaz_date <= :till and") + inInst, dated);
            const auto held = test::TableFingerprints(d);
            const care::TCleanResult failed = care::RunCleanUp(d, kinds, scope, {});
            QVERIFY(!failed.ok);
            QVERIFY(failed.deleted.isEmpty());
            // in the order the kinds ran, each text on a line of its own before its reason
            const QString& e = failed.error;
            const qsizetype ordersAt = e.indexOf(QStringLiteral("Під час видалення наказів виникли помилки\n"));
            const qsizetype dismissedAt = e.indexOf(QStringLiteral("\nПід час видалення звільнених працівників виникли помилки\n"));
            QVERIFY2(ordersAt == 0 && dismissedAt > 0, qPrintable(e));
            QVERIFY2(e.left(dismissedAt).contains(QStringLiteral("FK_CARE_HOLD_N")), qPrintable(e));
            QVERIFY2(e.mid(dismissedAt).contains(QStringLiteral("FK_CARE_HOLD_W")), qPrintable(e));
            QVERIFY2(!e.contains(QStringLiteral("відомості замін")), qPrintable(e));
            QVERIFY2(e.endsWith(QStringLiteral("\nЖодного запису не вилучено.")), qPrintable(e));
            QCOMPARE(test::DifferingTables(held, test::TableFingerprints(d)), QStringList());
            QVERIFY(test::SelectValue(d, QStringLiteral("select rdb$get_context('USER_SESSION', 'VC_REG_LOG_SUSPENDED') "
                                                        "from rdb$database")).isNull());
            test::ExecuteCommitted(d, QStringLiteral("drop table care_hold"));
        }
        const auto before = test::TableFingerprints(d);
        // A backup that fails stops it.
        const care::TCleanResult refused = care::RunCleanUp(d, kinds, scope, [](QString* why) {
            *why = QStringLiteral("disk full");
            return false;
        });
        QVERIFY(!refused.ok);
        QVERIFY(refused.error.contains(QStringLiteral("disk full")));
        QCOMPARE(test::DifferingTables(before, test::TableFingerprints(d)), QStringList());

        const auto ids = [&](const QString& sql) {
            QSet<int> out;
            for (const QVariantList& r : test::SelectRows(d, sql, dated))
                out.insert(r[0].toInt());
            return out;
        };
        const QString allOrders = QStringLiteral("select reg_nakaz_id from reg_nakaz");
        const QSet<int> ordersGone = ids(QStringLiteral("select reg_nakaz_id from reg_nakaz where nakaz_date <= :till and") + inInst);
        const QSet<int> ordersBefore = ids(allOrders);
        const int logBefore = test::SelectValue(d, QStringLiteral("select count(*) from reg_log")).toInt();

        bool backedUp = false;
        const care::TCleanResult done = care::RunCleanUp(d, kinds, scope, [&](QString*) { return backedUp = true; });
        QVERIFY2(done.ok, qPrintable(done.error));
        QVERIFY(backedUp);
        QCOMPARE(done.deleted.value(care::TCleanKind::Orders), orders);
        QCOMPARE(done.deleted.value(care::TCleanKind::ChangeList), changes);
        QCOMPARE(done.deleted.value(care::TCleanKind::Dismissed), dismissed);
        QCOMPARE(ids(allOrders), ordersBefore - ordersGone);
        QCOMPARE(test::SelectValue(d, QStringLiteral("select count(*) from reg_kadr_pd where dic_stan_zapisi_id = 9 and") + inInst, key).toInt(), 0);
        // its own three entries and nothing from the triggers
        QCOMPARE(test::SelectValue(d, QStringLiteral("select count(*) from reg_log")).toInt(), logBefore + 3);

        // Only the cleaned tables, the tables that refer to them and the log changed.
        QSet<QString> allowed{QStringLiteral("REG_NAKAZ"), QStringLiteral("REG_SHTAT_ZAM_N"), QStringLiteral("REG_KADR_PD"),
                              QStringLiteral("REG_LOG")};
        for (int round = 0; round < 4; ++round)
            for (const QVariantList& r : test::SelectRows(d, QStringLiteral(
                     "select trim(c.rdb$relation_name), trim(p.rdb$relation_name) from rdb$ref_constraints rc "
                     "join rdb$relation_constraints c on c.rdb$constraint_name = rc.rdb$constraint_name "
                     "join rdb$relation_constraints p on p.rdb$constraint_name = rc.rdb$const_name_uq")))
                if (allowed.contains(r[1].toString()))
                    allowed.insert(r[0].toString());
        for (const QString& t : test::DifferingTables(before, test::TableFingerprints(d)))
            QVERIFY2(allowed.contains(t), qPrintable(t));
    }

    // Recoding checked card by card: the cards named below change as worked out by hand, every
    // other card keeps its addresses; the way back restores them.
    void recodingOfSettlementsCardByCard()
    {
        const QString path = m_dir.filePath(QStringLiteral("recode.fdb"));
        QVERIFY(test::CopyDatabase(m_path, path));
        db::Database d(test::embeddedParams(path));
        d.attach();
        // two districts of a region with places of their own
        const int region = test::SelectValue(d, QStringLiteral("select min(dic_oblast_id) from dic_oblast")).toInt();
        for (int district : {9001, 9002})
            test::ExecuteCommitted(d, QStringLiteral("insert into dic_rayon_ustan (dic_oblast_id, dic_rayon_ustan_id, nazva) "
                                                     "values (:r, :d, 'район')"),
                                   {{QStringLiteral("r"), region}, {QStringLiteral("d"), district}});
        using P = QVariantList;
        QList<P> made;
        for (const auto& [district, place] : QList<std::pair<int, int>>{{9001, 1}, {9002, 2}, {9001, 3}, {9001, 4}, {9002, 5}}) {
            test::ExecuteCommitted(d, QStringLiteral("insert into dic_nas_punkt (dic_oblast_id, dic_rayon_ustan_id, dic_nas_punkt_id, nazva) "
                                                     "values (:r, :d, :s, 'село')"),
                                   {{QStringLiteral("r"), region}, {QStringLiteral("d"), district}, {QStringLiteral("s"), place}});
            made << P{region, district, place};
        }
        const P o1 = made[0], n1 = made[1], o2 = made[2], n2 = made[3], x = made[4];
        test::ExecuteCommitted(d, QStringLiteral("update dic_nas_punkt set recordid = null, record2id = null"));
        const auto link = [&](const P& row, const P& old) {
            test::ExecuteCommitted(d, QStringLiteral("update dic_nas_punkt set recordid = :d, record2id = :s where "
                                                     "dic_oblast_id = :r and dic_rayon_ustan_id = :rd and dic_nas_punkt_id = :rs"),
                                   {{QStringLiteral("d"), old[1]}, {QStringLiteral("s"), old[2]}, {QStringLiteral("r"), row[0]},
                                    {QStringLiteral("rd"), row[1]}, {QStringLiteral("rs"), row[2]}});
        };
        link(n1, o1); // the new row of the old place o1
        link(n2, o2); // same district: never recoded
        const QList<QVariantList> ids = test::SelectRows(d, QStringLiteral("select reg_kadr_pd_id from reg_kadr_pd order by 1"));
        const auto setCard = [&](int i, const P& prop, const P& adres) {
            test::ExecuteCommitted(d, QStringLiteral("update reg_kadr_pd set prop_dic_oblast_id = :a, prop_dic_rayon_ustan_id = :b, "
                                                     "prop_dic_nas_punkt_id = :c, adres_dic_oblast_id = :e, adres_dic_rayon_ustan_id = :f, "
                                                     "adres_dic_nas_punkt_id = :g where reg_kadr_pd_id = :id"),
                                   {{QStringLiteral("a"), prop[0]}, {QStringLiteral("b"), prop[1]}, {QStringLiteral("c"), prop[2]},
                                    {QStringLiteral("e"), adres[0]}, {QStringLiteral("f"), adres[1]}, {QStringLiteral("g"), adres[2]},
                                    {QStringLiteral("id"), ids[i][0]}});
        };
        setCard(0, o1, o1);
        setCard(1, o1, o2);
        setCard(2, x, o1);
        setCard(3, o2, o2);
        const QString read = QStringLiteral("select reg_kadr_pd_id, prop_dic_oblast_id, prop_dic_rayon_ustan_id, prop_dic_nas_punkt_id, "
                                            "adres_dic_oblast_id, adres_dic_rayon_ustan_id, adres_dic_nas_punkt_id from reg_kadr_pd order by 1");
        const QList<QVariantList> before = test::SelectRows(d, read);
        const auto row = [&](int i, const P& prop, const P& adres) { return QVariantList{ids[i][0]} + prop + adres; };
        QList<QVariantList> expected = before;
        expected[0] = row(0, n1, n1);
        expected[1] = row(1, n1, o2);
        expected[2] = row(2, x, n1);

        const care::TRecodeResult r = care::RecodeSettlements(d, care::TRecodeDirection::ToNewKeys);
        QCOMPARE(r.cards, 3);
        QCOMPARE(r.addresses, 4);
        QCOMPARE(test::SelectRows(d, read), expected);
        // and back
        care::RecodeSettlements(d, care::TRecodeDirection::ToOldKeys);
        QCOMPARE(test::SelectRows(d, read), before);
    }

    // Prolongation checked row by row: only the attestation that ended on 24.02.2022 is offered
    // (not the one of the day before, not one ending on the chosen date); the run adds its copy
    // and nothing else; a second run adds nothing; a failure half-way keeps nothing.
    void prolongationRowByRow()
    {
        const QString path = m_dir.filePath(QStringLiteral("prolong.fdb"));
        QVERIFY(test::CopyDatabase(m_path, path));
        db::Database d(test::embeddedParams(path));
        d.attach();
        // the linked attestations of working posts of working workers with a kind of staff
        const QList<QVariantList> linked = test::SelectRows(d, QStringLiteral(
            "select r.dic_oblast_id, r.gruppa, r.territoriy, r.nom_ustan, r.reg_kadr_pd_id, a.reg_kadr_attest_id, "
            "p.dic_med_prac_id from reg_kadr_rabota r "
            "join reg_kadr_attest a on a.dic_oblast_id = r.attest_dic_oblast_id and a.gruppa = r.attest_gruppa "
            "and a.territoriy = r.attest_territoriy and a.nom_ustan = r.attest_nom_ustan "
            "and a.reg_kadr_pd_id = r.attest_reg_kadr_pd_id and a.reg_kadr_attest_id = r.reg_kadr_attest_id "
            "join reg_kadr_pd p on p.dic_oblast_id = r.dic_oblast_id and p.gruppa = r.gruppa and p.territoriy = r.territoriy "
            "and p.nom_ustan = r.nom_ustan and p.reg_kadr_pd_id = r.reg_kadr_pd_id "
            "where r.stan_zapisi <> '2' and p.dic_stan_zapisi_id not in (8, 9) and p.dic_med_prac_id is not null "
            "order by p.dic_med_prac_id, r.reg_kadr_pd_id"));
        QVERIFY(linked.size() >= 3);
        const int kind = linked[0][6].toInt();
        QList<QVariantList> same;
        QSet<int> workers;
        for (const QVariantList& l : linked)
            if (l[6].toInt() == kind && l[0] == linked[0][0] && l[3] == linked[0][3] && !workers.contains(l[4].toInt())) {
                same << l;
                workers.insert(l[4].toInt());
            }
        QVERIFY2(same.size() >= 3, "three workers of one kind with linked attestations");
        const TInstitutionKey inst{same[0][0].toInt(), same[0][1].toInt(), same[0][2].toInt(), same[0][3].toInt()};
        const auto setEnd = [&](const QVariantList& l, const QDate& end) {
            test::ExecuteCommitted(d, QStringLiteral("update reg_kadr_attest set termin_date_to = :e where reg_kadr_pd_id = :w "
                                                     "and reg_kadr_attest_id = :a"),
                                   {{QStringLiteral("e"), end}, {QStringLiteral("w"), l[4]}, {QStringLiteral("a"), l[5]}});
        };
        test::ExecuteCommitted(d, QStringLiteral("update reg_kadr_attest set termin_date_to = '2021-01-01'"));
        const QDate newEnd(2026, 6, 30);
        setEnd(same[0], QDate(2022, 2, 24));
        setEnd(same[1], QDate(2022, 2, 23));
        setEnd(same[2], newEnd);

        const QList<care::TProlongRow> offered = care::FindProlongation(d, inst, kind, newEnd);
        QCOMPARE(offered.size(), 1);
        QCOMPARE(offered[0].worker, same[0][4].toInt());
        QCOMPARE(offered[0].attestation, same[0][5].toInt());

        const QString all = QStringLiteral("select reg_kadr_pd_id, reg_kadr_attest_id, dic_kateg_id, kategoriya_tip, dic_spec_id, "
                                           "attest_date, termin_date_to, attest_nakaz_nom from reg_kadr_attest order by 1, 2");
        const QList<QVariantList> before = test::SelectRows(d, all);

        // a failure half-way: nothing kept
        test::ExecuteCommitted(d, QStringLiteral("create exception e_prolong_test 'refused'"));
        test::ExecuteCommitted(d, QStringLiteral("create trigger t_prolong_test for reg_kadr_rabota after update as "
                                                 "begin exception e_prolong_test; end"));
        QVERIFY_THROWS_EXCEPTION(std::exception, care::RunProlongation(d, inst, kind, newEnd));
        QCOMPARE(test::SelectRows(d, all), before);
        test::ExecuteCommitted(d, QStringLiteral("drop trigger t_prolong_test"));

        const QList<care::TProlongRow> made = care::RunProlongation(d, inst, kind, newEnd);
        QCOMPARE(made.size(), 1);
        const int maxId = test::SelectValue(d, QStringLiteral("select max(reg_kadr_attest_id) from reg_kadr_attest where "
                                                               "reg_kadr_pd_id = :w and reg_kadr_attest_id <> :n"),
                                            {{QStringLiteral("w"), same[0][4]}, {QStringLiteral("n"), made[0].attestation}}).toInt();
        QCOMPARE(made[0].attestation, maxId + 1);
        QList<QVariantList> expected = before;
        QVariantList copy;
        for (const QVariantList& r : before)
            if (r[0] == same[0][4] && r[1] == same[0][5])
                copy = r;
        copy[1] = made[0].attestation;
        copy[3] = QStringLiteral("подовжена");
        copy[6] = newEnd;
        expected << copy;
        std::sort(expected.begin(), expected.end(), [](const QVariantList& a, const QVariantList& b) {
            return std::pair(a[0].toInt(), a[1].toInt()) < std::pair(b[0].toInt(), b[1].toInt());
        });
        QCOMPARE(test::SelectRows(d, all), expected);
        // the worker's post now links the new attestation
        QCOMPARE(test::SelectValue(d, QStringLiteral("select count(*) from reg_kadr_rabota where reg_kadr_pd_id = :w "
                                                      "and reg_kadr_attest_id = :a"),
                                   {{QStringLiteral("w"), same[0][4]}, {QStringLiteral("a"), made[0].attestation}}).toInt() > 0,
                 true);
        // twice: nothing more
        QCOMPARE(care::RunProlongation(d, inst, kind, newEnd).size(), 0);
        QCOMPARE(test::SelectRows(d, all), expected);
    }

    // The status the posts give, worked out by hand; a candidate without posts stays one.
    void workerStatusRule()
    {
        using Posts = QList<std::pair<QString, int>>;
        struct Case {
            int current;
            bool dismissalDate;
            qint64 age;
            Posts posts;
            int expected;
        };
        const QList<Case> cases{
            {8, false, 400, {}, 8},                              // an old candidate stays a candidate
            {0, false, 2, {}, 9},                                // a worker whose posts are gone
            {0, false, 0, {}, 8},                                // made today
            {8, true, 0, {}, 9},                                 // a dismissal date
            {0, false, 0, {{"2", 0}, {"2", 1}}, 9},              // every post dismissed
            {0, false, 0, {{"1", 0}, {"3", 0}}, 6},              // active and discarded
            {0, false, 0, {{"3", 0}, {"2", 0}}, 4},              // only discarded
            {0, false, 0, {{"4", 1}}, 5},                        // absent external part-timer
            {0, false, 0, {{"1", 1}, {"2", 0}}, 1},              // only external part-time
            {1, false, 0, {{"1", 1}, {"1", 2}}, 0},              // part-time and another kind
        };
        for (const Case& c : cases)
            QCOMPARE(care::WorkerStatusFromPosts(c.current, c.dismissalDate, c.age, c.posts), c.expected);
    }

    // The correction on a copy: a staff row's occupancy worked out by hand from its posts, after
    // the staff pass has set the flag of the post held in place of a main worker from its term and
    // the replaced worker and cleared the old row number; the posts' states give the worker's
    // status. A run kept to the row's region leaves an institution moved to another region as it
    // was, and shows the two passes in the wait window in turn; a scope without its region covers
    // every region; a second run changes no status.
    void registerCorrection()
    {
        const QString path = m_dir.filePath(QStringLiteral("correct.fdb"));
        QVERIFY(test::CopyDatabase(m_path, path));
        db::Database d(test::embeddedParams(path));
        d.attach();
        const QVariantList row = test::SelectRows(d, QStringLiteral(
            "select r.org_dic_oblast_id, r.org_gruppa, r.org_territoriy, r.org_nom_ustan, r.reg_shtat_id from reg_kadr_rabota r "
            "where r.org_dic_oblast_id = r.dic_oblast_id and r.org_nom_ustan = r.nom_ustan "
            "group by 1, 2, 3, 4, 5 having count(distinct r.reg_kadr_pd_id) >= 2 order by 5")).value(0);
        QVERIFY(!row.isEmpty());
        const QVariantMap key{{QStringLiteral("r"), row[0]}, {QStringLiteral("g"), row[1]}, {QStringLiteral("t"), row[2]},
                              {QStringLiteral("u"), row[3]}, {QStringLiteral("s"), row[4]}};
        const QString onRow = QStringLiteral(" org_dic_oblast_id = :r and org_gruppa = :g and org_territoriy = :t "
                                             "and org_nom_ustan = :u and reg_shtat_id = :s");
        const QList<QVariantList> posts = test::SelectRows(
            d, QStringLiteral("select reg_kadr_rabota_id, reg_kadr_pd_id from reg_kadr_rabota where") + onRow +
                   QStringLiteral(" order by reg_kadr_pd_id, reg_kadr_rabota_id"), key);
        // every post of the row dismissed, then two set by hand
        test::ExecuteCommitted(d, QStringLiteral("update reg_kadr_rabota set stan_zapisi = '2' where") + onRow, key);
        const auto setPost = [&](const QVariantList& post, const char* state, int kind, double rate, const char* noviy) {
            QVariantMap p = key;
            p.insert({{QStringLiteral("st"), QString::fromLatin1(state)}, {QStringLiteral("k"), kind},
                      {QStringLiteral("rate"), rate}, {QStringLiteral("n"), QString::fromUtf8(noviy)},
                      {QStringLiteral("id"), post[0]}, {QStringLiteral("w"), post[1]}});
            test::ExecuteCommitted(d, QStringLiteral("update reg_kadr_rabota set stan_zapisi = :st, dic_tip_sumis_id = :k, stavka = :rate, "
                                                     "noviy = :n, za_osn = 'ні', postiyno = 'постійно' where reg_kadr_rabota_id = :id "
                                                     "and reg_kadr_pd_id = :w and") + onRow, p);
        };
        setPost(posts[0], "1", 0, 0.75, "так");
        setPost(posts[1], "3", 2, 0.5, "ні");
        QVariantMap staff = key;
        test::ExecuteCommitted(d, QStringLiteral("update reg_shtat set stavka = 2 where dic_oblast_id = :r and gruppa = :g "
                                                 "and territoriy = :t and nom_ustan = :u and reg_shtat_id = :s"), staff);
        // a worker whose posts are all dismissed: every post of the second post's worker
        const QVariant leaver = posts[1][1];
        const bool leaverElsewhere = test::SelectValue(d, QStringLiteral("select count(*) from reg_kadr_rabota where reg_kadr_pd_id = :w "
                                                                          "and stan_zapisi <> '2' and not (reg_kadr_rabota_id = :p and reg_shtat_id = :s)"),
                                                       {{QStringLiteral("w"), leaver}, {QStringLiteral("p"), posts[1][0]},
                                                        {QStringLiteral("s"), row[4]}}).toInt() > 0;
        if (!leaverElsewhere)
            setPost(posts[1], "2", 2, 0.5, "ні");
        // the active post held temporarily in place of the leaver but not flagged so; the other one
        // permanent, replacing nobody, yet flagged; the row with a number and a change flag
        const auto setTerm = [&](const QVariantList& post, const char* term, const QVariant& replaced, const char* flag, double rate) {
            QVariantMap p = key;
            p.insert({{QStringLiteral("term"), QString::fromUtf8(term)}, {QStringLiteral("v"), replaced},
                      {QStringLiteral("za"), QString::fromUtf8(flag)}, {QStringLiteral("rate"), rate},
                      {QStringLiteral("id"), post[0]}, {QStringLiteral("w"), post[1]}});
            test::ExecuteCommitted(d, QStringLiteral("update reg_kadr_rabota set postiyno = :term, reg_kadr_pd_id_v = :v, za_osn = :za, "
                                                     "stavka = :rate where reg_kadr_rabota_id = :id and reg_kadr_pd_id = :w and") + onRow, p);
        };
        setTerm(posts[0], "тимчасово", leaver, "ні", 0.75);
        setTerm(posts[1], "постійно", QVariant(), "так", 0.5);
        // and a third worker's post on the row: discarded, of the same kind, permanent, replacing nobody, yet flagged
        const QVariant third = test::SelectValue(d, QStringLiteral(
            "select first 1 p.reg_kadr_pd_id from reg_kadr_pd p where p.dic_oblast_id = :r and p.gruppa = :g and p.territoriy = :t "
            "and p.nom_ustan = :u and not exists (select 1 from reg_kadr_rabota r where r.dic_oblast_id = p.dic_oblast_id "
            "and r.gruppa = p.gruppa and r.territoriy = p.territoriy and r.nom_ustan = p.nom_ustan and r.reg_kadr_pd_id = p.reg_kadr_pd_id "
            "and r.org_dic_oblast_id = :r and r.org_gruppa = :g and r.org_territoriy = :t and r.org_nom_ustan = :u "
            "and r.reg_shtat_id = :s) order by 1"), key);
        QVERIFY(third.isValid());
        QVariantMap thirdPost = key;
        thirdPost.insert(QStringLiteral("w"), third);
        thirdPost.insert(QStringLiteral("id"), test::SelectValue(d, QStringLiteral(
            "select coalesce(max(reg_kadr_rabota_id), 0) + 1 from reg_kadr_rabota where dic_oblast_id = :r and gruppa = :g "
            "and territoriy = :t and nom_ustan = :u and reg_kadr_pd_id = :w"), thirdPost));
        test::ExecuteCommitted(d, QStringLiteral(
            "insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_rabota_id, "
            "org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id, stan_zapisi, dic_tip_sumis_id, stavka, "
            "noviy, za_osn, postiyno, priyiom_date_on, trg) values (:r, :g, :t, :u, :w, :id, :r, :g, :t, :u, :s, '3', 2, 1.5, "
            "'ні', 'так', 'постійно', '2020-01-01', '0')"), thirdPost);
        const QString onStaff = QStringLiteral(" where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u "
                                               "and reg_shtat_id = :s");
        test::ExecuteCommitted(d, QStringLiteral("update reg_shtat set nom_str = 7, trg = '1'") + onStaff, staff);
        // the weights of main and of the discarded post's kind of combination are whole
        QCOMPARE(test::SelectRows(d, QStringLiteral("select cast(koef as double precision) from dic_tip_sumis "
                                                    "where dic_tip_sumis_id in (0, 2) order by dic_tip_sumis_id")),
                 (QList<QVariantList>{{1.0}, {1.0}}));

        // the row's institution copied into a region of its own (with the same faults) and given more
        const QVariant away = test::SelectValue(d, QStringLiteral("select min(dic_oblast_id) from dic_oblast o where not exists "
                                                                  "(select 1 from reg_ustan u where u.dic_oblast_id = o.dic_oblast_id)"));
        QVERIFY(away.isValid());
        const QVariantMap inAway{{QStringLiteral("x"), away}};
        for (const char* table : {"REG_USTAN", "DIC_PODRAZD", "REG_SHTAT", "REG_KADR_PD", "REG_KADR_RABOTA"}) {
            QStringList columns, values;
            for (const QVariantList& c : test::SelectRows(d, QStringLiteral("select trim(rdb$field_name) from rdb$relation_fields "
                                                                            "where rdb$relation_name = :t order by rdb$field_position"),
                                                          {{QStringLiteral("t"), QString::fromLatin1(table)}})) {
                const QString column = c[0].toString();
                columns << column;
                values << (column == QLatin1String("DIC_OBLAST_ID") || column == QLatin1String("ORG_DIC_OBLAST_ID")
                               ? QStringLiteral("cast(:x as integer)") : column);
            }
            QVariantMap p = key;
            p.insert(QStringLiteral("x"), away);
            test::ExecuteCommitted(d, QStringLiteral("insert into %1 (%2) select %3 from %1 where dic_oblast_id = :r and gruppa = :g "
                                                     "and territoriy = :t and nom_ustan = :u")
                                          .arg(QString::fromLatin1(table), columns.join(u','), values.join(u',')), p);
        }
        test::ExecuteCommitted(d, QStringLiteral("update reg_shtat set nom_str = 5, trg = '1' where dic_oblast_id = :x"), inAway);
        test::ExecuteCommitted(d, QStringLiteral("update reg_kadr_rabota set za_osn = 'так' where dic_oblast_id = :x "
                                                 "and postiyno = 'постійно' and reg_kadr_pd_id_v is null"), inAway);
        const QStringList awayTables{QStringLiteral("reg_shtat"), QStringLiteral("reg_kadr_rabota"), QStringLiteral("reg_kadr_pd")};
        const auto awayRows = [&] {
            QList<QVariantList> out;
            for (const QString& table : awayTables)
                out += test::SelectRows(d, QStringLiteral("select * from %1 where dic_oblast_id = :x order by 1, 2, 3, 4, 5").arg(table), inAway);
            return out;
        };
        const QList<QVariantList> awayBefore = awayRows();
        QVERIFY(awayBefore.size() > 3);
        const QVariantMap region{{QStringLiteral("r"), row[0]}};
        const int cardsInRegion = test::SelectValue(d, QStringLiteral("select count(*) from reg_kadr_pd where dic_oblast_id = :r"), region).toInt();
        const int rowsInRegion = test::SelectValue(d, QStringLiteral("select count(*) from reg_shtat where dic_oblast_id = :r"), region).toInt();

        test::ExecuteCommitted(d, QStringLiteral("update prg_tuning2 set is_reg_log = 1"));
        const int logBefore = test::SelectValue(d, QStringLiteral("select count(*) from reg_log")).toInt();
        TCareRecordingWait wait;
        IWaitWindow* const previousWait = SetWaitWindow(&wait);
        care::TCorrectionScope inRegion;
        inRegion.region = row[0].toInt();
        care::CorrectRegisters(d, std::nullopt, inRegion);
        SetWaitWindow(previousWait);
        // each pass under its caption, its gauge over the region's rows, closed when it ends
        QCOMPARE(wait.stages.size(), 2);
        QCOMPARE(wait.stages[0].caption, QStringLiteral("Корегування реєстру кадрів"));
        QCOMPARE(wait.stages[1].caption, QStringLiteral("Корегування штатного розпису"));
        QCOMPARE((QList<int>{wait.stages[0].max, wait.stages[0].steps, wait.stages[1].max, wait.stages[1].steps}),
                 (QList<int>{cardsInRegion, cardsInRegion, rowsInRegion, rowsInRegion}));
        QVERIFY(wait.stages[0].closed && wait.stages[1].closed && !wait.showing);
        QCOMPARE(awayRows(), awayBefore);
        // the mass correction leaves no audit entries, and the log works again afterwards
        QCOMPARE(test::SelectValue(d, QStringLiteral("select count(*) from reg_log")).toInt(), logBefore);
        QCOMPARE(test::SelectValue(d, QStringLiteral("select rdb$get_context('USER_SESSION', 'VC_REG_LOG_SUSPENDED') "
                                                     "from rdb$database")), QVariant());
        const QVariantList got = test::SelectRows(d, QStringLiteral(
            "select cast(stavka_zan as double precision), cast(stavka_svob as double precision), cast(stavka_zan_dek as double precision), "
            "cast(stavka_zan_sum as double precision), cast(stavka_fiz as double precision), cast(stavka_fiz_20 as double precision), "
            "cast(stavka as double precision) from reg_shtat "
            "where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u and reg_shtat_id = :s"), staff).value(0);
        // occupied 0.75 (the active post), free 2 - 0.75; on leave the discarded posts now flagged as not in
        // place of a main worker, 1.5 (and 0.5 when the second one stayed), less the active post now flagged as
        // held in place of one, 0.75; by combination 0 (the active post is a main one); one person, none of
        // them counted for the staffing report (the only one holds the post temporarily in place of a main worker)
        const QList<double> expected{0.75, 1.25, leaverElsewhere ? 1.25 : 0.75, 0.0, 1, 0};
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(qAbs(got[i].toDouble() - expected[i]) < 1e-9, qPrintable(QStringLiteral("column %1: %2 of %3").arg(i).arg(got[i].toString(), test::SelectRows(d, QStringLiteral("select r.stan_zapisi, r.dic_tip_sumis_id, cast(r.stavka as double precision), r.noviy, r.dic_oblast_id, r.gruppa, r.territoriy, r.nom_ustan from reg_kadr_rabota r where r.") + onRow.trimmed().replace(QStringLiteral(" and "), QStringLiteral(" and r.")), key).isEmpty() ? QString() : QString::number(got.size()))));
        if (!leaverElsewhere)
            QCOMPARE(test::SelectValue(d, QStringLiteral("select dic_stan_zapisi_id from reg_kadr_pd where reg_kadr_pd_id = :w"),
                                       {{QStringLiteral("w"), leaver}}).toInt(), 9);
        const auto heldForMain = [&](const QVariantList& post) {
            QVariantMap p = key;
            p.insert({{QStringLiteral("id"), post[0]}, {QStringLiteral("w"), post[1]}});
            return test::SelectValue(d, QStringLiteral("select za_osn from reg_kadr_rabota where reg_kadr_rabota_id = :id "
                                                       "and reg_kadr_pd_id = :w and") + onRow, p);
        };
        QCOMPARE(heldForMain(posts[0]), QVariant(QStringLiteral("так")));
        QCOMPARE(heldForMain(posts[1]), QVariant(QStringLiteral("ні")));
        QCOMPARE(heldForMain({thirdPost.value(QStringLiteral("id")), third}), QVariant(QStringLiteral("ні")));
        QCOMPARE(test::SelectRows(d, QStringLiteral("select nom_str, trg from reg_shtat") + onStaff, staff).value(0),
                 (QVariantList{QVariant(), QStringLiteral("0")}));

        // a group, territory and institution without a region: every region
        care::TCorrectionScope noRegion;
        noRegion.group = row[1].toInt();
        noRegion.territory = row[2].toInt();
        noRegion.institution = row[3].toInt();
        care::CorrectRegisters(d, std::nullopt, noRegion);
        QCOMPARE(test::SelectValue(d, QStringLiteral("select count(*) from reg_shtat where dic_oblast_id = :x and "
                                                     "(not nom_str is null or trg <> '0')"), inAway).toInt(), 0);
        QCOMPARE(test::SelectValue(d, QStringLiteral("select count(*) from reg_kadr_rabota where dic_oblast_id = :x and "
                                                     "postiyno = 'постійно' and reg_kadr_pd_id_v is null and za_osn <> 'ні'"), inAway).toInt(), 0);
        QCOMPARE(care::CorrectRegisters(d).statuses, 0);
    }

    // The rest of the correction on a copy, each case worked out by hand: the main-post flags of a
    // worker on two main posts, of an external part-timer and of an absent worker; the speciality
    // and main-post link the repaired flag gives; a link to an attestation that is gone; names and
    // tab numbers trimmed; the work days of an absence; a grade range only with the average method.
    void registerCorrectionSteps()
    {
        const QString path = m_dir.filePath(QStringLiteral("steps.fdb"));
        QVERIFY(test::CopyDatabase(m_path, path));
        db::Database d(test::embeddedParams(path));
        d.attach();
        const QVariantList inst = test::SelectRows(d, QStringLiteral(
            "select dic_oblast_id, gruppa, territoriy, nom_ustan from reg_kadr_rabota where org_dic_oblast_id = dic_oblast_id "
            "and org_gruppa = gruppa and org_territoriy = territoriy and org_nom_ustan = nom_ustan "
            "group by 1, 2, 3, 4 order by count(*) desc")).value(0);
        QVERIFY(!inst.isEmpty());
        QVariantMap k{{QStringLiteral("r"), inst[0]}, {QStringLiteral("g"), inst[1]}, {QStringLiteral("t"), inst[2]},
                      {QStringLiteral("u"), inst[3]}};
        const QString in = QStringLiteral(" dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :u ");
        const QList<QVariantList> cards = test::SelectRows(d, QStringLiteral("select reg_kadr_pd_id from reg_kadr_pd where") + in +
                                                                  QStringLiteral("order by reg_kadr_pd_id"), k);
        QVERIFY(cards.size() >= 6);
        const QVariant a = cards[0][0], b = cards[1][0], c = cards[2][0];
        // their own posts dismissed; six posts of the institution moved to them
        QVariantMap abc = k;
        abc.insert({{QStringLiteral("a"), a}, {QStringLiteral("b"), b}, {QStringLiteral("c"), c}});
        test::ExecuteCommitted(d, QStringLiteral("update reg_kadr_rabota set stan_zapisi = '2' where") + in +
                                      QStringLiteral("and reg_kadr_pd_id in (:a, :b, :c)"), abc);
        const QList<QVariantList> moved = test::SelectRows(d, QStringLiteral(
            "select first 6 reg_kadr_pd_id, reg_kadr_rabota_id from reg_kadr_rabota where") + in + QStringLiteral(
            "and org_dic_oblast_id = dic_oblast_id and org_gruppa = gruppa and org_territoriy = territoriy "
            "and org_nom_ustan = nom_ustan order by reg_kadr_rabota_id"), abc);
        QCOMPARE(moved.size(), 6);
        struct Post {
            QVariant worker;
            const char* state;
            int kind;
            double rate;
            QDate hired;
            const char* flag;
        };
        const QList<Post> plan{
            {a, "1", 0, 0.5, QDate(2015, 1, 1), "так"}, {a, "1", 0, 1.0, QDate(2018, 1, 1), "так"}, // a: the larger rate
            {b, "1", 1, 0.5, QDate(2012, 1, 1), "так"}, {b, "1", 1, 0.5, QDate(2011, 1, 1), "ні"},  // b: the earlier one
            {c, "3", 0, 1.0, QDate(2010, 1, 1), "ні"}, {c, "4", 0, 0.5, QDate(2012, 1, 1), "ні"},   // c: none; the later state
        };
        for (int i = 0; i < plan.size(); ++i) {
            QVariantMap p = k;
            p.insert({{QStringLiteral("from"), moved[i][0]}, {QStringLiteral("id"), moved[i][1]}, {QStringLiteral("w"), plan[i].worker},
                      {QStringLiteral("st"), QString::fromLatin1(plan[i].state)}, {QStringLiteral("kind"), plan[i].kind},
                      {QStringLiteral("rate"), plan[i].rate}, {QStringLiteral("hired"), plan[i].hired},
                      {QStringLiteral("n"), QString::fromUtf8(plan[i].flag)}, {QStringLiteral("new"), 9001 + i}});
            test::ExecuteCommitted(d, QStringLiteral("update reg_kadr_rabota set reg_kadr_pd_id = :w, reg_kadr_rabota_id = :new, stan_zapisi = :st, "
                                                     "dic_tip_sumis_id = :kind, stavka = :rate, priyiom_date_on = :hired, noviy = :n, "
                                                     "za_osn = 'ні', postiyno = 'постійно', reg_kadr_pd_id_v = null where") + in +
                                          QStringLiteral("and reg_kadr_pd_id = :from and reg_kadr_rabota_id = :id"), p);
        }
        const auto postId = [](int i) { return 9001 + i; };
        // statuses as the posts give them; a's card without speciality or main-post link
        const QList<std::pair<QVariant, int>> statuses{{a, 0}, {b, 1}, {c, 4}};
        for (const auto& [w, st] : statuses)
            test::ExecuteCommitted(d, QStringLiteral("update reg_kadr_pd set dic_stan_zapisi_id = :s, zviln_data = null where") + in +
                                          QStringLiteral("and reg_kadr_pd_id = :w"), [&] { QVariantMap p = k; p.insert(QStringLiteral("w"), w); p.insert(QStringLiteral("s"), st); return p; }());
        QVariantMap pa = k;
        pa.insert(QStringLiteral("w"), a);
        pa.insert(QStringLiteral("id"), postId(1));
        test::ExecuteCommitted(d, QStringLiteral("update reg_kadr_pd set dic_spec_id2 = null, reg_kadr_rabota_id = null where") + in +
                                      QStringLiteral("and reg_kadr_pd_id = :w"), pa);
        const QVariant speciality = test::SelectValue(d, QStringLiteral("select first 1 dic_spec_id from dic_spec order by dic_spec_id desc"));
        QVERIFY(speciality.isValid());
        pa.insert(QStringLiteral("speciality"), speciality);
        test::ExecuteCommitted(d, QStringLiteral("update reg_shtat s set s.dic_spec_id = :speciality where exists (select 1 from reg_kadr_rabota r "
                                                 "where r.dic_oblast_id = :r and r.gruppa = :g and r.territoriy = :t and r.nom_ustan = :u "
                                                 "and r.reg_kadr_pd_id = :w and r.reg_kadr_rabota_id = :id and s.dic_oblast_id = r.org_dic_oblast_id "
                                                 "and s.gruppa = r.org_gruppa and s.territoriy = r.org_territoriy and s.nom_ustan = r.org_nom_ustan "
                                                 "and s.reg_shtat_id = r.reg_shtat_id)"), pa);
        // b: other staff without attestations, a post still linked to a removed one
        QVariantMap pb = k;
        pb.insert({{QStringLiteral("w"), b}, {QStringLiteral("id"), postId(2)}});
        test::ExecuteCommitted(d, QStringLiteral("delete from reg_kadr_attest where") + in + QStringLiteral("and reg_kadr_pd_id = :w"), pb);
        test::ExecuteCommitted(d, QStringLiteral("update reg_kadr_pd set dic_med_prac_id2 = 6 where") + in +
                                      QStringLiteral("and reg_kadr_pd_id = :w"), pb);
        test::ExecuteCommitted(d, QStringLiteral("update reg_kadr_rabota set reg_kadr_attest_id = 999999, attest_dic_oblast_id = :r, "
                                                 "attest_gruppa = :g, attest_territoriy = :t, attest_nom_ustan = :u, "
                                                 "attest_reg_kadr_pd_id = :w where") + in +
                                      QStringLiteral("and reg_kadr_pd_id = :w and reg_kadr_rabota_id = :id"), pb);
        // names, tab numbers, absences, a staff row of other staff without a grade range
        const QVariant subdivision = test::SelectValue(d, QStringLiteral("select first 1 dic_podrazd_id from dic_podrazd"));
        test::ExecuteCommitted(d, QStringLiteral("update dic_podrazd set nazva = '  Відділення О''Ніла ' where dic_podrazd_id = :id"),
                               {{QStringLiteral("id"), subdivision}});
        test::ExecuteCommitted(d, QStringLiteral("update reg_kadr_pd set tab_nom = ' 0042 ' where") + in + QStringLiteral("and reg_kadr_pd_id = :w"), pa);
        test::ExecuteCommitted(d, QStringLiteral("delete from dic_svyata"));
        test::ExecuteCommitted(d, QStringLiteral("delete from dic_day_transfer"));
        test::ExecuteCommitted(d, QStringLiteral("insert into dic_svyata (dic_svyata_id, svyata_date, nazva) values (1, '2000-06-05', 'Свято')"));
        test::ExecuteCommitted(d, QStringLiteral("insert into dic_day_transfer (dic_day_transfer_id, date_from, date_to) "
                                                 "values (1, '2024-06-07', '2024-06-15')"));
        test::ExecuteCommitted(d, QStringLiteral("delete from reg_kadr_neprac where") + in + QStringLiteral("and reg_kadr_pd_id = :w"), pa);
        const auto absence = [&](int id, const char* from, const char* to, QVariant days) {
            QVariantMap p = pa;
            p.insert({{QStringLiteral("n"), id}, {QStringLiteral("f"), QString::fromLatin1(from)},
                      {QStringLiteral("to"), to ? QVariant(QString::fromLatin1(to)) : QVariant()}, {QStringLiteral("d"), days}});
            test::ExecuteCommitted(d, QStringLiteral("insert into reg_kadr_neprac (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                                     "reg_kadr_pd_id, reg_kadr_neprac_id, neprac_date_from, neprac_date_to, work_days) "
                                                     "values (:r, :g, :t, :u, :w, :n, cast(:f as date), cast(:to as date), :d)"), p);
        };
        absence(1, "2024-06-03", "2024-06-16", 0);
        absence(2, "2024-06-03", "2024-06-16", 3);
        absence(3, "2024-06-03", nullptr, 0);
        const QVariantList staffRow = test::SelectRows(d, QStringLiteral(
            "select first 1 s.reg_shtat_id from reg_shtat s where") + in + QStringLiteral(
            "and not s.k4_prof in (6006, 6039, 6166, 6291, 6292, 6293, 6074) and not exists (select 1 from dic_dolgnost p "
            "where p.k4_prof = s.k4_prof and not p.dic_med_prac_id is null and p.dic_med_prac_id <> 6) order by 1"), k).value(0);
        QVERIFY(!staffRow.isEmpty());
        QVariantMap ps = k;
        ps.insert(QStringLiteral("s"), staffRow[0]);
        const QString onStaff = QStringLiteral(" where") + in + QStringLiteral("and reg_shtat_id = :s");
        test::ExecuteCommitted(d, QStringLiteral("update reg_shtat set dic_med_prac_id = 6, riven_base = null, is_percent_chief_salar1 = 0, "
                                                 "dic_tarif_id = 7, oklad_shtat_2 = 0, oklad_shtat_1 = 30, oklad_shtat_v = 5") + onStaff, ps);
        const QString grades = QStringLiteral("select cast(oklad_shtat_2 as integer), cast(oklad_shtat_1 as integer), "
                                              "cast(oklad_shtat_v as integer) from reg_shtat") + onStaff;

        care::CorrectRegisters(d, false);

        const auto flagged = [&](const QVariant& w) {
            QVariantMap p = k;
            p.insert(QStringLiteral("w"), w);
            QList<int> out;
            for (const QVariantList& r : test::SelectRows(d, QStringLiteral("select reg_kadr_rabota_id from reg_kadr_rabota where") + in +
                                                                 QStringLiteral("and reg_kadr_pd_id = :w and noviy = 'так' and stan_zapisi <> '2'"), p))
                out << r[0].toInt();
            return out;
        };
        QCOMPARE(flagged(a), QList<int>{postId(1)});
        QCOMPARE(flagged(b), QList<int>{postId(3)});
        QCOMPARE(flagged(c), QList<int>{postId(5)});
        const QVariantList cardA = test::SelectRows(d, QStringLiteral("select dic_spec_id2, reg_kadr_rabota_id, tab_nom from reg_kadr_pd where") + in +
                                                           QStringLiteral("and reg_kadr_pd_id = :w"), pa).value(0);
        QCOMPARE(cardA, (QVariantList{speciality, postId(1), QStringLiteral("0042")}));
        QCOMPARE(test::SelectRows(d, QStringLiteral("select reg_kadr_attest_id, dic_kateg_id from reg_kadr_rabota where") + in +
                                         QStringLiteral("and reg_kadr_pd_id = :w and reg_kadr_rabota_id = :id"), pb).value(0),
                 (QVariantList{QVariant(), QVariant()}));
        QCOMPARE(test::SelectValue(d, QStringLiteral("select nazva from dic_podrazd where dic_podrazd_id = :id"), {{QStringLiteral("id"), subdivision}}),
                 QVariant(QStringLiteral("Відділення О'Ніла")));
        // 3..14 June: ten weekdays, less the holiday on the 5th and the day off on the 7th, plus Saturday the 15th
        QCOMPARE(test::SelectRows(d, QStringLiteral("select work_days from reg_kadr_neprac where") + in +
                                         QStringLiteral("and reg_kadr_pd_id = :w order by reg_kadr_neprac_id"), pa),
                 (QList<QVariantList>{{9}, {3}, {0}}));
        QCOMPARE(test::SelectRows(d, grades, ps).value(0), (QVariantList{0, 30, 5}));
        care::CorrectRegisters(d, true);
        QCOMPARE(test::SelectRows(d, grades, ps).value(0), (QVariantList{7, 9, QVariant()}));
        QCOMPARE(flagged(a), QList<int>{postId(1)});
    }

    // A clean-up killed half-way (the process gone after the dismissed workers were deleted,
    // within the one transaction): every table is exactly as before it.
    void killedCleanUpLeavesTheDatabase()
    {
        const QString path = m_dir.filePath(QStringLiteral("killed.fdb"));
        QVERIFY(test::CopyDatabase(m_path, path));
        QMap<QString, QByteArray> before;
        {
            db::Database d(test::embeddedParams(path));
            d.attach();
            test::ExecuteCommitted(d, QStringLiteral("update reg_kadr_pd set dic_stan_zapisi_id = 9 where reg_kadr_pd_id in "
                                                     "(select first 3 reg_kadr_pd_id from reg_kadr_pd order by reg_kadr_pd_id desc)"));
            care::TCleanScope scope;
            scope.dismissedByStatus = true;
            QVERIFY(care::CountCleanUp(d, care::TCleanKind::Dismissed, scope) > 0);
            before = test::TableFingerprints(d);
        } // the child takes the file
        const QString marker = m_dir.filePath(QStringLiteral("cleanup.marker"));
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VC_CLEANUP_CHILD"), QStringList{path, marker}.join(u'\n'));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("tst_care"), QStringLiteral("killedCleanUpLeavesTheDatabase")});
        QVERIFY(child.waitForStarted());
        for (int i = 0; i < 1200 && !QFile::exists(marker) && child.state() == QProcess::Running; ++i)
            QThread::msleep(50);
        const bool reached = QFile::exists(marker);
        child.kill();
        child.waitForFinished();
        QVERIFY2(reached, qPrintable(QStringLiteral("child exit %1: ").arg(child.exitCode()) + QString::fromLocal8Bit(child.readAll())));
        db::Database d(test::embeddedParams(path));
        d.attach();
        QCOMPARE(test::DifferingTables(before, test::TableFingerprints(d)), QStringList());
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

VC_TEST_GUILESS_MAIN(TstCare)
#include "tst_care.moc"
