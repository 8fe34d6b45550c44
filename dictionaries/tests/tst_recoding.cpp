// Dictionary recoding: a record replaced by another in every table that refers to it through
// one-, two- and three-column keys; the keyed details moved; the old record gone; a provoked
// failure leaving everything as it was; the protocol replayed on a copy giving the same data;
// the recode-file grammar.
#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "core/db/Transaction.h"
#include "core/rules/RecordRights.h"
#include "core/tests/support/TestDatabase.h"
#include "dictionaries/Recoding.h"
#include "dictionaries/tests/DictFixture.h"

#include <QRegularExpression>
#include <QTest>

using namespace vc;
using namespace vc::dictionaries;
using vc::test::dumpOn;
using vc::test::execOn;
using vc::test::scalarOn;

namespace {

const qint64 kLocalSpec = 345450001;
const qint64 kLocalDistrict = 345450001;

// The same starting data on any schema database.
void seed(db::Database& db) {
    execOn(db, "update prg_tuning set pa_obl = 3, pa_nom_u = 45");
    execOn(db, "create table TST_SPEC_USE (ID integer not null primary key, SPEC1 integer, SPEC2 integer, "
               "constraint FK_TST_SPEC_1 foreign key (SPEC1) references DIC_SPEC (DIC_SPEC_ID), "
               "constraint FK_TST_SPEC_2 foreign key (SPEC2) references DIC_SPEC (DIC_SPEC_ID))");
    execOn(db, "create table TST_PLACE_USE (ID integer not null primary key, O integer, R integer, N integer, "
               "constraint FK_TST_PLACE foreign key (O, R, N) references DIC_NAS_PUNKT (DIC_OBLAST_ID, "
               "DIC_RAYON_USTAN_ID, DIC_NAS_PUNKT_ID))");
    execOn(db, "create table TST_DISTRICT_USE (ID integer not null primary key, O integer, R integer, "
               "constraint FK_TST_DISTRICT foreign key (O, R) references DIC_RAYON_USTAN (DIC_OBLAST_ID, DIC_RAYON_USTAN_ID))");
    execOn(db, "insert into dic_spec (dic_spec_id, nazva) values (905, 'Терапія')");
    execOn(db, "insert into dic_spec (dic_spec_id, nazva) values (:id, 'Терапія (місцева)')", {{"id", kLocalSpec}});
    execOn(db, "insert into dic_dolgnost (k4_prof, nazva, dic_spec_id) values (345450010, 'Лікар-терапевт', :s)", {{"s", kLocalSpec}});
    execOn(db, "insert into tst_spec_use values (1, :s, :s)", {{"s", kLocalSpec}});
    execOn(db, "insert into tst_spec_use values (2, 905, :s)", {{"s", kLocalSpec}});
    execOn(db, "insert into dic_rayon_ustan (dic_oblast_id, dic_rayon_ustan_id, nazva) values (1, 901, 'Барський')");
    execOn(db, "insert into dic_rayon_ustan (dic_oblast_id, dic_rayon_ustan_id, nazva) values (1, :r, 'Барський район')",
           {{"r", kLocalDistrict}});
    execOn(db, "insert into dic_nas_punkt (dic_oblast_id, dic_rayon_ustan_id, dic_nas_punkt_id, nazva) values (1, 901, 555550001, 'Бар')");
    execOn(db, "insert into dic_nas_punkt (dic_oblast_id, dic_rayon_ustan_id, dic_nas_punkt_id, nazva) values (1, :r, 1, 'Мар''янівка')",
           {{"r", kLocalDistrict}});
    execOn(db, "insert into dic_nas_punkt (dic_oblast_id, dic_rayon_ustan_id, dic_nas_punkt_id, nazva) values (1, :r, 2, 'Кам''янка')",
           {{"r", kLocalDistrict}});
    execOn(db, "insert into dic_nas_punkt (dic_oblast_id, dic_rayon_ustan_id, dic_nas_punkt_id, nazva) values (1, 901, 345450003, 'Бар ')");
    execOn(db, "insert into tst_place_use values (1, 1, :r, 2)", {{"r", kLocalDistrict}});
    execOn(db, "insert into tst_place_use values (2, 1, 901, 345450003)");
    execOn(db, "insert into tst_district_use values (1, 1, :r)", {{"r", kLocalDistrict}});
}

QStringList snapshot(db::Database& db) {
    return dumpOn(db, "select 'S', dic_spec_id, nazva from dic_spec where dic_spec_id in (905, 345450001)") +
           dumpOn(db, "select 'D', k4_prof, dic_spec_id from dic_dolgnost where k4_prof = 345450010") +
           dumpOn(db, "select 'U', id, spec1, spec2 from tst_spec_use order by id") +
           dumpOn(db, "select 'R', dic_oblast_id, dic_rayon_ustan_id, nazva from dic_rayon_ustan where dic_oblast_id = 1 "
                      "order by dic_rayon_ustan_id") +
           dumpOn(db, "select 'N', dic_oblast_id, dic_rayon_ustan_id, dic_nas_punkt_id, nazva from dic_nas_punkt "
                      "where dic_oblast_id = 1 order by 2, 3, 4") +
           dumpOn(db, "select 'P', id, o, r, n from tst_place_use order by id") +
           dumpOn(db, "select 'T', id, o, r from tst_district_use order by id");
}

} // namespace

class TstRecoding : public QObject {
    Q_OBJECT
    QTemporaryDir home;

    struct Db {
        test::SchemaDatabase schema;
        db::Database db;
        Db() {
            db.setParams(schema.params());
            db.attach();
            seed(db);
        }
    };

private slots:
    void initTestCase() { qputenv("VELLUMCARE_HOME", QFile::encodeName(home.path())); }

    void everyReferenceMovesAndTheReplayedProtocolGivesTheSameData() {
        Db a, b;
        QCOMPARE(snapshot(a.db), snapshot(b.db));
        TDicRecoder r(a.db);
        // One column: the speciality referred to by the posts and twice by one table.
        r.SetTable("DIC_SPEC");
        QCOMPARE(r.KeySize(), 1);
        QVERIFY2(r.Recode({kLocalSpec}, {905}, {"Терапія (місцева)"}, {"Терапія"}), qPrintable(r.LastError()));
        QCOMPARE(scalarOn(a.db, "select count(*) from dic_spec where dic_spec_id = :s", {{"s", kLocalSpec}}).toInt(), 0);
        QCOMPARE(scalarOn(a.db, "select dic_spec_id from dic_dolgnost where k4_prof = 345450010").toInt(), 905);
        QCOMPARE(dumpOn(a.db, "select id, spec1, spec2 from tst_spec_use order by id"), QStringList({"1|905|905", "2|905|905"}));
        // Two columns: the district; its settlements move under the new one with new codes.
        r.SetTable("DIC_RAYON_USTAN");
        QCOMPARE(r.KeySize(), 2);
        QVERIFY2(r.Recode({1, kLocalDistrict}, {1, 901}, {"", "Барський район"}, {"", "Барський"}, "34545"), qPrintable(r.LastError()));
        QCOMPARE(dumpOn(a.db, "select dic_rayon_ustan_id, dic_nas_punkt_id, nazva from dic_nas_punkt where dic_oblast_id = 1 order by 1, 2"),
                 QStringList({"901|345450003|Бар ", "901|555550001|Бар", "901|555550002|Мар'янівка", "901|555550003|Кам'янка"}));
        QCOMPARE(dumpOn(a.db, "select o, r, n from tst_place_use where id = 1"), QStringList({"1|901|555550003"}));
        QCOMPARE(dumpOn(a.db, "select o, r from tst_district_use"), QStringList({"1|901"}));
        QCOMPARE(scalarOn(a.db, "select count(*) from dic_rayon_ustan where dic_rayon_ustan_id = :r", {{"r", kLocalDistrict}}).toInt(), 0);
        // Three columns: a settlement.
        r.SetTable("DIC_NAS_PUNKT");
        QCOMPARE(r.KeySize(), 3);
        QVERIFY2(r.Recode({1, 901, 345450003}, {1, 901, 555550001}, {"", "Барський", "Бар "}, {"", "Барський", "Бар"}),
                 qPrintable(r.LastError()));
        QCOMPARE(dumpOn(a.db, "select o, r, n from tst_place_use where id = 2"), QStringList({"1|901|555550001"}));

        // The protocol, written to a file and read back, does the same on the copy.
        const QStringList protocol = r.Protocol();
        QCOMPARE(protocol.size(), 3);
        const QString file = home.filePath("recode.dic");
        QVERIFY(r.SaveProtocol(file, false));
        QVERIFY(r.Protocol().isEmpty());
        TDicRecoder replay(b.db);
        for (const char* table : {"DIC_SPEC", "DIC_RAYON_USTAN", "DIC_NAS_PUNKT"}) {
            replay.SetTable(table);
            QVERIFY2(replay.RecodeFromFile(file), qPrintable(replay.LastError()));
        }
        QCOMPARE(snapshot(b.db), snapshot(a.db));
        // The replay writes each line it carried out with its mark.
        QCOMPARE(replay.Protocol().size(), 3);
        for (const QString& line : replay.Protocol())
            QVERIFY2(line.startsWith("[+]"), qPrintable(line));
    }

    // A recode-file line names the kept record's new name: with the overwrite switched on the kept
    // record takes it (one, two and three key columns), with it off, or with a line that names
    // none, the name stays.
    void fileLinesOverwriteTheKeptName() {
        struct Case {
            const char* table;
            const char* line;
            bool overwrite;
            const char* check;
            const char* name;
        };
        const Case cases[] = {
            {"DIC_SPEC", "[DIC_SPEC] 345450001 [Терапія (місцева)] -> 905 [Терапія загальна]", true,
             "select nazva from dic_spec where dic_spec_id = 905", "Терапія загальна"},
            {"DIC_SPEC", "[DIC_SPEC] 345450001 [Терапія (місцева)] -> 905 [Терапія загальна]", false,
             "select nazva from dic_spec where dic_spec_id = 905", "Терапія"},
            {"DIC_SPEC", "[DIC_SPEC] 345450001 -> 905", true, "select nazva from dic_spec where dic_spec_id = 905", "Терапія"},
            {"DIC_RAYON_USTAN", "[DIC_RAYON_USTAN] 1, 345450001 [Барський район] <34545> -> 1, 901 [Барський р-н]", true,
             "select nazva from dic_rayon_ustan where dic_oblast_id = 1 and dic_rayon_ustan_id = 901", "Барський р-н"},
            {"DIC_NAS_PUNKT", "[DIC_NAS_PUNKT] 1, 901 [Барський], 345450003 [Бар ] -> 1, 901 [Барський], 555550001 [Бар']", true,
             "select nazva from dic_nas_punkt where dic_oblast_id = 1 and dic_rayon_ustan_id = 901 and dic_nas_punkt_id = 555550001",
             "Бар'"},
        };
        for (const Case& c : cases) {
            Db a;
            TDicRecoder r(a.db);
            r.SetTable(QString::fromLatin1(c.table));
            r.SetOverwriteNames(c.overwrite);
            QVERIFY2(r.RecodeFromLines({QString::fromUtf8(c.line)}), qPrintable(QString::fromUtf8(c.line) + u'\n' + r.LastError()));
            QCOMPARE(scalarOn(a.db, c.check).toString().trimmed(), QString::fromUtf8(c.name));
        }
    }

    // The references the schema leaves without a foreign key, found by a scan of the schema: each
    // exists and has no foreign key; they include the staff rows' report codes, the vacations' and
    // the interns' posts and the report rows' speciality and post codes; a recoding moves each of
    // them, after which no column of any table (a scan of every numeric and text column) holds
    // the old post code; pressed again, the recoding says in Ukrainian that the old record is gone.
    void unconstrainedReferencesMove() {
        Db a;
        QList<TUnconstrainedReference> found;
        {
            db::Transaction tr(a.db, db::TransactionParams::readOnly());
            tr.start();
            found = UnconstrainedReferences(tr);
            tr.commit();
        }
        QStringList names;
        for (const TUnconstrainedReference& u : found) {
            names << u.table + QLatin1Char('.') + u.column + QLatin1Char('>') + u.dictionary;
            if (u.text)
                continue;
            const QVariantMap p{{"t", u.table}, {"c", u.column}};
            QCOMPARE(scalarOn(a.db, "select count(*) from rdb$relation_fields where rdb$relation_name = :t and "
                                    "rdb$field_name = :c", p).toInt(), 1);
            QCOMPARE(scalarOn(a.db, "select count(*) from rdb$relation_constraints rc join rdb$index_segments s on "
                                    "s.rdb$index_name = rc.rdb$index_name where rc.rdb$relation_name = :t and "
                                    "rc.rdb$constraint_type = 'FOREIGN KEY' and s.rdb$field_name = :c", p).toInt(), 0);
        }
        for (const char* expected : {"REG_SHTAT.DIC_SPEC_ID_Z>DIC_SPEC", "REG_SHTAT.K4_PROF_Z>DIC_DOLGNOST",
                                     "DIC_ZVIT.DIC_SPEC_ID>DIC_SPEC", "REG_KADR_VIDP.K4_PROF>DIC_DOLGNOST",
                                     "REG_INTERN.K4_PROF>DIC_DOLGNOST", "DIC_ZVIT.KOD_Z>DIC_DOLGNOST",
                                     "DIC_ZVIT.KOD_PO>DIC_DOLGNOST"})
            QVERIFY2(names.contains(QString::fromLatin1(expected)), qPrintable(names.join(u'\n')));
        execOn(a.db, "insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) values (3, 1, 2, 1, 'Лікарня')");
        execOn(a.db, "insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio) "
                     "values (3, 1, 2, 1, 1, 'Мар''яна')");
        execOn(a.db, "insert into dic_dolgnost (k4_prof, nazva) values (345450011, 'Лікар (місцевий)')");
        execOn(a.db, "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, k4_prof_z, "
                     "dic_spec_id_z) values (3, 1, 2, 1, 1, 345450011, :s)", {{"s", kLocalSpec}});
        execOn(a.db, "insert into reg_kadr_vidp (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                     "reg_kadr_vidp_id, k4_prof) values (3, 1, 2, 1, 1, 1, 345450011)");
        // two report rows of the test's own in place of those the database is created with
        execOn(a.db, "delete from dic_zvit");
        execOn(a.db, "insert into dic_zvit (dic_zvit_id, kod_str, dic_spec_id, u_kod_z, kod_z, u_kod_po, kod_po) "
                     "values (1, 1, :s, '=', '345450011', '=', '1035')", {{"s", kLocalSpec}});
        execOn(a.db, "insert into dic_zvit (dic_zvit_id, kod_str, u_kod_z, kod_z, u_kod_po, kod_po) "
                     "values (1, 2, '>=', '1000', '<=', ' 345450011')");
        TDicRecoder r(a.db);
        r.SetTable("DIC_SPEC");
        QVERIFY2(r.Recode({kLocalSpec}, {905}, {}, {}, {}, false), qPrintable(r.LastError()));
        r.SetTable("DIC_DOLGNOST");
        QVERIFY2(r.Recode({345450011}, {345450010}, {}, {}, {}, false), qPrintable(r.LastError()));
        QCOMPARE(dumpOn(a.db, "select k4_prof_z, dic_spec_id_z from reg_shtat"), QStringList({"345450010|905"}));
        QCOMPARE(dumpOn(a.db, "select k4_prof from reg_kadr_vidp"), QStringList({"345450010"}));
        QCOMPARE(dumpOn(a.db, "select dic_spec_id, kod_z, kod_po from dic_zvit order by kod_str"),
                 QStringList({"905|345450010|1035", "|1000|345450010"}));
        // no column of any table holds the old post code
        const QList<QVariantList> columns = test::SelectRows(
            a.db, "select trim(f.rdb$relation_name), trim(f.rdb$field_name), d.rdb$field_type from rdb$relation_fields f "
                  "join rdb$relations t on t.rdb$relation_name = f.rdb$relation_name join rdb$fields d on "
                  "d.rdb$field_name = f.rdb$field_source where coalesce(t.rdb$system_flag, 0) = 0 and t.rdb$view_blr is null "
                  "and d.rdb$field_type in (8, 16, 14, 37) and coalesce(d.rdb$field_sub_type, 0) = 0 and coalesce(d.rdb$field_scale, 0) = 0 "
                  "and (d.rdb$field_type in (8, 16) or d.rdb$field_length >= 9)");
        QVERIFY(columns.size() > 100);
        QStringList holding;
        for (const QVariantList& c : columns) {
            const bool text = c[2].toInt() == 14 || c[2].toInt() == 37;
            // (the post's old code alone: the speciality's shares its number with a district of the seed)
            for (const qint64 old : {qint64(345450011)}) {
                const QString sql = QStringLiteral("select count(*) from \"%1\" where ").arg(c[0].toString()) +
                                    (text ? QStringLiteral("trim(\"%1\") = :v").arg(c[1].toString())
                                          : QStringLiteral("\"%1\" = :v").arg(c[1].toString()));
                try {
                    if (scalarOn(a.db, sql, {{"v", text ? QVariant(QString::number(old)) : QVariant(old)}}).toInt() > 0)
                        holding << c[0].toString() + QLatin1Char('.') + c[1].toString() + QLatin1Char('=') + QString::number(old);
                } catch (const std::exception& e) {
                    QFAIL(qPrintable(c[0].toString() + QLatin1Char('.') + c[1].toString() + QStringLiteral(": ") +
                                     QString::fromLocal8Bit(e.what())));
                }
            }
        }
        QVERIFY2(holding.isEmpty(), qPrintable(holding.join(u'\n')));
        // the same recoding again: the old post is gone, and the user is told so
        QVERIFY(!r.Recode({345450011}, {345450010}, {}, {}, {}, false));
        QCOMPARE(r.LastError(), QStringLiteral("Запису зі старим кодом 345450011 у довіднику немає"));
    }

    void aFailureLeavesEverythingAsItWas() {
        Db a;
        // A referring table that refuses the change: the whole recoding must stay undone.
        execOn(a.db, "create exception TST_NO 'refused'");
        execOn(a.db, "create trigger TST_REFUSE for TST_SPEC_USE before update as begin if (new.id = 2) then exception TST_NO; end");
        const QStringList before = snapshot(a.db);
        TDicRecoder r(a.db);
        r.SetTable("DIC_SPEC");
        QVERIFY(!r.Recode({kLocalSpec}, {905}));
        QVERIFY(!r.LastError().isEmpty());
        QVERIFY(r.Protocol().isEmpty());
        QCOMPARE(snapshot(a.db), before);
        // So does a new record that does not exist.
        QVERIFY(!r.Recode({kLocalSpec}, {777}));
        QCOMPARE(snapshot(a.db), before);
    }

    void systemCodesNeedTheirSwitch_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QList<qint64>>("oldKey");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("system speciality") << "DIC_SPEC" << QList<qint64>{905} << false;
        QTest::newRow("local speciality") << "DIC_SPEC" << QList<qint64>{kLocalSpec} << true;
        QTest::newRow("form 20 subdivision type from 100") << "DIC_TIP_PODRAZD20" << QList<qint64>{100} << true;
        QTest::newRow("form 20 subdivision type below 100") << "DIC_TIP_PODRAZD20" << QList<qint64>{99} << false;
        QTest::newRow("system district") << "DIC_RAYON_USTAN" << QList<qint64>{1, 901} << false;
    }
    void systemCodesNeedTheirSwitch() {
        QFETCH(QString, table);
        QFETCH(QList<qint64>, oldKey);
        QFETCH(bool, allowed);
        Db a;
        TDicRecoder r(a.db);
        r.SetTable(table);
        AllowSystemCodes = false;
        QCOMPARE(r.MayRecode(oldKey), allowed);
        AllowSystemCodes = true;
        QVERIFY(r.MayRecode(oldKey));
        AllowSystemCodes = false;
    }

    // A file line refused for the rights tells why in the recoder's last error (the user's
    // message), the dictionary named once; the lines that went through stay done.
    void refusedFileLinesTellWhy() {
        Db a;
        execOn(a.db, "update dic_tables set nazva_rus = 'Довідник \"Спеціальності\"' where upper(nazva) = 'DIC_SPEC'");
        TDicRecoder r(a.db);
        r.SetTable("DIC_SPEC");
        AllowSystemCodes = false;
        QVERIFY(!r.RecodeFromLines({QStringLiteral("[DIC_SPEC] 905 [Терапія] -> 345450001 [Терапія (місцева)]"),
                                    QStringLiteral("[DIC_SPEC] 345450001 -> 905")}));
        QCOMPARE(r.LastError(), QStringLiteral("Довідник \"Спеціальності\": Ви не маєте прав на заміну запису з кодом 905"));
        QCOMPARE(scalarOn(a.db, "select count(*) from dic_spec where dic_spec_id = :s", {{"s", kLocalSpec}}).toInt(), 0);
    }

    void grammar_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("keySize");
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("relevant");
        QTest::addColumn<bool>("keyLine");
        QTest::newRow("marked done") << "DIC_SPEC" << 1 << "[+][DIC_SPEC] 120 [Стара] -> 45 [Нова]" << true << true;
        QTest::newRow("marked failed") << "DIC_SPEC" << 1 << "[-][DIC_SPEC] 120 [Стара] -> 45 [Нова]" << true << true;
        QTest::newRow("unmarked, no names") << "DIC_SPEC" << 1 << "[DIC_SPEC]120->45" << true << true;
        QTest::newRow("digit first: this dictionary") << "DIC_SPEC" << 1 << "120 -> 45" << true << true;
        QTest::newRow("another dictionary") << "DIC_SPEC" << 1 << "[DIC_KATEG] 120 -> 45" << false << false;
        QTest::newRow("two columns") << "DIC_GRUPPA" << 2 << "[DIC_GRUPPA] 3, 12 [Група] <34545> -> 3, 14 [Інша] " << true << true;
        QTest::newRow("two columns, empty prefix") << "DIC_GRUPPA" << 2 << "[DIC_GRUPPA] 3, 12 [Група] <> -> 3, 14 [Інша]" << true << false;
        QTest::newRow("three columns") << "DIC_TERRITORIY" << 3 << "[DIC_TERRITORIY] 3, 1 [Група], 7 [Стара] -> 3, 1 [Група], 2 [Нова]"
                                       << true << true;
        // The name is matched as text: a dot or a bracket in it is no pattern.
        QTest::newRow("table name escaped") << "DIC_KATEG" << 1 << "[DIC.KATEG] 120 -> 45" << false << false;
    }
    void grammar() {
        QFETCH(QString, table);
        QFETCH(int, keySize);
        QFETCH(QString, line);
        QFETCH(bool, relevant);
        QFETCH(bool, keyLine);
        QCOMPARE(QRegularExpression(TDicRecoder::RelevancePattern(table)).match(line).hasMatch(), relevant);
        QCOMPARE(QRegularExpression(TDicRecoder::KeyPattern(table, keySize)).match(line).hasMatch(), keyLine);
    }

    void recordLinesInsertAndDeleteOneRowEach() {
        Db a;
        TDicRecoder r(a.db);
        r.SetTable("DIC_SPEC");
        QVERIFY(r.RecodeFromLines({"[R+][DIC_SPEC] [345450077], [Кам'янецька хірургія], [6], [x], [x], [x], [x]"}));
        QCOMPARE(scalarOn(a.db, "select nazva from dic_spec where dic_spec_id = 345450077").toString(),
                 QStringLiteral("Кам'янецька хірургія"));
        QVERIFY(r.RecodeFromLines({"[+][R-][DIC_SPEC] [345450077], [Кам'янецька хірургія]"}));
        QCOMPARE(scalarOn(a.db, "select count(*) from dic_spec where dic_spec_id = 345450077").toInt(), 0);
        // A line of no known form fails the file without touching anything.
        QVERIFY(!r.RecodeFromLines({"[DIC_SPEC] nonsense"}));
    }
};

VC_TEST_GUILESS_MAIN(TstRecoding)
#include "tst_recoding.moc"
