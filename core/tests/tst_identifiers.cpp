#include "core/tests/support/TestMain.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/files/WorkFolder.h"
#include "core/rules/DictionaryCodes.h"
#include "core/rules/RecordRights.h"
#include "core/settings/Settings.h"
#include "core/tests/support/FileBytes.h"
#include "core/tests/support/RulesFixture.h"
#include "core/keys/KeyParams.h"

#include <QRegularExpression>
#include <QTest>
#include <memory>

using namespace vc;

namespace {

const TInstitutionKey kHospital{3, 1, 2, 10};
const TInstitutionKey kClinic{3, 1, 2, 11};
const char* const kNoPrefix = "Неможливо створити запис. Відсутні параметри для створення коду!";

} // namespace

class TstIdentifiers : public QObject {
    Q_OBJECT

    std::unique_ptr<test::RulesFixture> f;

    void setRemote(bool on, int workstation) {
        QVERIFY(TSettings::GetInstance()->SetValue(TIniSetting::isEnableRemoteDepartment, on));
        QVERIFY(TSettings::GetInstance()->SetValue(TIniSetting::isWorkstationId, workstation));
    }
    QString readLog() { return QString::fromUtf8(test::FileBytes(logFilePath())); }
    void insertEducation(db::Transaction& tr, const TInstitutionKey& k, int worker, int id) {
        db::Query q(f->database(), tr);
        q.setSql(QStringLiteral("insert into reg_kadr_obraz (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                "reg_kadr_pd_id, reg_kadr_obraz_id, nazva_institut) values (:r, :g, :t, :n, :w, :id, :s)"));
        BindInstitutionKey(q, k, "r", "g", "t", "n");
        q.setParam(QStringLiteral("w"), worker);
        q.setParam(QStringLiteral("id"), id);
        q.setParam(QStringLiteral("s"), QStringLiteral("Кам'янець-Подільський медичний коледж %1").arg(id));
        q.execute();
    }

private slots:
    void initTestCase() {
        f = std::make_unique<test::RulesFixture>();
        f->setPrefix(3, 45);
        f->exec({"insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) values (3, 1, 2, 10, 'Лікарня')",
                 "insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) values (3, 1, 2, 11, 'Поліклініка')",
                 "insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio) "
                 "values (3, 1, 2, 10, 1, 'Коваль Мар''яна Іванівна')",
                 "insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio) "
                 "values (3, 1, 2, 10, 2, 'Бондар Петро Іванович')"});
    }
    void cleanupTestCase() { f.reset(); }
    void init() {
        f->shown.clear();
        AllowSystemCodes = false;
        AllowPrefixedCodes = false;
        setRemote(false, 1);
    }
    void cleanup() { f->exec({"delete from reg_shtat", "delete from dic_podrazd"}); }

    // ---- the installation prefix

    void prefixRule_data() {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("institution");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("one-digit region gets 9") << "3" << "45" << "93045";
        QTest::newRow("two-digit region, number padded") << "12" << "7" << "12007";
        QTest::newRow("blanks trimmed") << " 3 " << " 45 " << "93045";
        QTest::newRow("three-digit number") << "26" << "512" << "26512";
        QTest::newRow("empty number") << "12" << "" << "";
        QTest::newRow("empty region") << "" << "5" << "";
        QTest::newRow("region too long") << "123" << "45" << "";
        QTest::newRow("number too long") << "3" << "1234" << "";
        QTest::newRow("not digits") << "-1" << "45" << "";
    }
    void prefixRule() {
        QFETCH(QString, region);
        QFETCH(QString, institution);
        QFETCH(QString, prefix);
        QCOMPARE(MakeInstallationCodePrefix(region, institution), prefix);
    }

    void prefixFromDatabase_data() {
        QTest::addColumn<QVariant>("region");
        QTest::addColumn<QVariant>("institution");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("set") << QVariant(12) << QVariant(7) << "12007";
        QTest::newRow("number empty") << QVariant(3) << QVariant() << "";
        QTest::newRow("no row") << QVariant() << QVariant() << "";
    }
    void prefixFromDatabase() {
        QFETCH(QVariant, region);
        QFETCH(QVariant, institution);
        QFETCH(QString, prefix);
        f->setPrefix(region, institution);
        QCOMPARE(GetInstallationCodePrefix(), prefix);
        QCOMPARE(f->texts(), prefix.isEmpty() ? QStringList{QString::fromUtf8(kNoPrefix)} : QStringList());
        QCOMPARE(f->shown.isEmpty() ? TMsgDlgType::mtError : f->shown.first().kind, TMsgDlgType::mtError);
        f->setPrefix(3, 45);
    }

    // ---- dictionary codes

    void newDictionaryCode_data() {
        QTest::addColumn<bool>("systemCodes");
        QTest::addColumn<bool>("prefixedCodes");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QVariantList>("parent");
        QTest::addColumn<QStringList>("existing"); // inserted in the same, uncommitted transaction
        QTest::addColumn<QString>("code");

        const QStringList akred{"DIC_AKRED_ID"};
        const QStringList group{"DIC_OBLAST_ID", "DIC_GRUPPA_ID"};
        QTest::newRow("first local code of an empty dictionary")
            << false << false << "DIC_GRUPPA" << group << QVariantList{7} << QStringList() << "930450001";
        QTest::newRow("next local code; other prefixes and system codes ignored")
            << false << false << "dic_akred" << akred << QVariantList()
            << QStringList{"insert into dic_akred (dic_akred_id, nazva) values (930450004, 'A')",
                           "insert into dic_akred (dic_akred_id, nazva) values (120070009, 'B')",
                           "insert into dic_akred (dic_akred_id, nazva) values (9000, 'C')"}
            << "930450005";
        QTest::newRow("only the parent's codes count")
            << false << false << "DIC_GRUPPA" << group << QVariantList{7}
            << QStringList{"insert into dic_gruppa (dic_oblast_id, dic_gruppa_id, nazva) values (7, 930450003, 'Міста')",
                           "insert into dic_gruppa (dic_oblast_id, dic_gruppa_id, nazva) values (8, 930450009, 'Села')"}
            << "930450004";
        QTest::newRow("system code with system-code editing")
            << true << false << "DIC_AKRED" << akred << QVariantList()
            << QStringList{"insert into dic_akred (dic_akred_id, nazva) values (9000, 'C')",
                           "insert into dic_akred (dic_akred_id, nazva) values (930450004, 'A')"}
            << "9001";
        QTest::newRow("first system code of a group with prefixed-code editing")
            << false << true << "DIC_GRUPPA" << group << QVariantList{8} << QStringList() << "1";
        QTest::newRow("prefixed-code editing elsewhere still makes local codes")
            << false << true << "DIC_AKRED" << akred << QVariantList() << QStringList() << "930450001";
    }
    void newDictionaryCode() {
        QFETCH(bool, systemCodes);
        QFETCH(bool, prefixedCodes);
        QFETCH(QString, table);
        QFETCH(QStringList, keys);
        QFETCH(QVariantList, parent);
        QFETCH(QStringList, existing);
        QFETCH(QString, code);
        AllowSystemCodes = systemCodes;
        AllowPrefixedCodes = prefixedCodes;
        db::Transaction tr(f->database());
        tr.start();
        for (const QString& sql : existing)
            f->database().executeImmediate(tr, sql);
        QCOMPARE(GetNewDictionaryCode(table, keys, parent, int(keys.size()), &tr), code);
        QVERIFY(f->shown.isEmpty());
        tr.rollback();
    }

    void noPrefixNoCode() {
        f->setPrefix(3, QVariant());
        AllowSystemCodes = true; // not even system codes are made without a prefix
        QCOMPARE(GetNewDictionaryCode("DIC_AKRED", {"DIC_AKRED_ID"}, {}, 1), QString());
        QCOMPARE(f->texts(), QStringList{QString::fromUtf8(kNoPrefix)});
        f->setPrefix(3, 45);
    }

    void namesMustBePlain() {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 GetNewDictionaryCode("dic_akred where 1=1 --", {"DIC_AKRED_ID"}, {}, 1));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 GetNextRecordId("REG_KADR_OBRAZ' or '1'='1", kHospital, 1));
    }

    // ---- record identifiers

    void twoInsertsInOneBlockNeverCollide_data() {
        QTest::addColumn<bool>("remote");
        QTest::addColumn<int>("workstation");
        QTest::addColumn<int>("first");
        QTest::newRow("remote workstation 3") << true << 3 << 200001;
        QTest::newRow("no remote mode") << false << 3 << 200001; // the start does not depend on the mode
        QTest::newRow("remote workstation 1") << true << 1 << 1;
    }
    void twoInsertsInOneBlockNeverCollide() {
        QFETCH(bool, remote);
        QFETCH(int, workstation);
        QFETCH(int, first);
        setRemote(remote, workstation);
        db::Transaction tr(f->database());
        tr.start();
        const int a = GetNextRecordId(tr, "reg_kadr_obraz", kHospital, 1);
        QCOMPARE(a, first);
        insertEducation(tr, kHospital, 1, a);
        const int b = GetNextRecordId(tr, "reg_kadr_obraz", kHospital, 1);
        QCOMPARE(b, a + 1);
        insertEducation(tr, kHospital, 1, b); // would raise on a duplicate key
        tr.rollback();
    }

    void identifiersFollowTheirOwner() {
        db::Transaction tr(f->database());
        tr.start();
        insertEducation(tr, kHospital, 1, 7);
        insertEducation(tr, kHospital, 2, 40); // another worker
        setRemote(true, 3);
        insertEducation(tr, kHospital, 1, 200005);
        insertEducation(tr, kHospital, 1, 300002); // another workstation's block
        QCOMPARE(GetNextRecordId(tr, "REG_KADR_OBRAZ", kHospital, 1), 200006);
        setRemote(false, 3);
        QCOMPARE(GetNextRecordId(tr, "REG_KADR_OBRAZ", kHospital, 1), 300003);
        QCOMPARE(GetNextRecordId(tr, "REG_KADR_OBRAZ", kHospital, 2), 41);
        QCOMPARE(GetNextRecordId(tr, "REG_KADR_OBRAZ", kClinic, 1), 200001);
        // workers are numbered within the institution, whatever worker is named
        QCOMPARE(GetNextRecordId(tr, "REG_KADR_PD", kHospital, 99), 3);
        tr.rollback();
    }

    void failedReadIsRaisedNotGuessed() {
        QFile::remove(logFilePath());
        db::Transaction tr(f->database());
        QVERIFY_THROWS_EXCEPTION(db::DbError, GetNextRecordId(tr, "NO_SUCH_TABLE", kHospital, 1));
        QVERIFY(readLog().contains("GetNextRecordId"));
    }

    void nextKeyValue_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("useBlock");
        QTest::addColumn<bool>("remote");
        QTest::addColumn<int>("value");
        const QString max = "select max(dic_mova_id) from dic_mova";
        QTest::newRow("max + 1") << max << false << true << 6;
        QTest::newRow("raised to the block") << max << true << true << 200000;
        QTest::newRow("block only in remote mode") << max << true << false << 6;
        QTest::newRow("null counts as 0") << "select max(dic_mova_id) from dic_mova where 1 = 0" << false << false << 1;
        QTest::newRow("no row") << "select dic_mova_id from dic_mova where 1 = 0" << false << false << 0;
    }
    void nextKeyValue() {
        QFETCH(QString, sql);
        QFETCH(bool, useBlock);
        QFETCH(bool, remote);
        QFETCH(int, value);
        setRemote(remote, 3);
        QCOMPARE(GetNextKeyValue(sql, useBlock), value);
    }

    // ---- copies of a worker's card rows

    void copyEducationKeepsMainEducation() {
        db::Transaction tr(f->database());
        tr.start();
        // the target worker, as copied from the source worker (main education 2)
        f->database().executeImmediate(tr, "update reg_kadr_pd set reg_kadr_obraz_id = 2 where nom_ustan = 10 and reg_kadr_pd_id = 1");
        f->database().executeImmediate(tr, "insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                           "reg_kadr_pd_id, fio, reg_kadr_obraz_id) values (3, 1, 2, 11, 5, 'Коваль Мар''яна Іванівна', 2)");
        for (int id : {1, 2, 3})
            insertEducation(tr, kHospital, 1, id);
        insertEducation(tr, kClinic, 5, 1); // the target already has a row: copies are numbered 2, 3, 4

        CopyWorkerRecordsByKeys(tr, "reg_kadr_obraz", TWorkerKey{kHospital, 1}, TWorkerKey{kClinic, 5});

        db::Query q(f->database(), tr);
        q.setSql("select reg_kadr_obraz_id, nazva_institut from reg_kadr_obraz where nom_ustan = 11 and reg_kadr_pd_id = 5 "
                 "order by reg_kadr_obraz_id");
        q.execute();
        QStringList rows;
        while (q.next())
            rows << QStringLiteral("%1 %2").arg(q.asInt("reg_kadr_obraz_id")).arg(q.asString("nazva_institut"));
        QCOMPARE(rows, QStringList({"1 Кам'янець-Подільський медичний коледж 1", "2 Кам'янець-Подільський медичний коледж 1",
                                    "3 Кам'янець-Подільський медичний коледж 2", "4 Кам'янець-Подільський медичний коледж 3"}));
        q.setSql("select reg_kadr_obraz_id from reg_kadr_pd where nom_ustan = 11 and reg_kadr_pd_id = 5");
        QCOMPARE(q.scalar().toInt(), 3); // the copy of the source's main education
        tr.rollback();
    }

    void failedCopyLeavesNothing() {
        QFile::remove(logFilePath());
        db::Transaction tr(f->database());
        tr.start();
        insertEducation(tr, kHospital, 1, 1);
        insertEducation(tr, kHospital, 1, 2);
        // the caller's own work in the transaction before the copy
        f->database().executeImmediate(tr, "update reg_kadr_pd set tab_nom = '17' where nom_ustan = 10 and reg_kadr_pd_id = 2");
        // worker 9 does not exist at the clinic: the copy is refused
        QVERIFY_THROWS_EXCEPTION(db::DbError,
                                 CopyWorkerRecords(tr, "REG_KADR_OBRAZ", kHospital, 9, 1, kClinic));
        db::Query q(f->database(), tr);
        q.setSql("select count(*) from reg_kadr_obraz where nom_ustan = 11");
        QCOMPARE(q.scalar().toInt(), 0);
        q.setSql("select tab_nom from reg_kadr_pd where nom_ustan = 10 and reg_kadr_pd_id = 2");
        QCOMPARE(q.scalar().toString(), QStringLiteral("17"));
        QVERIFY(readLog().contains("CopyWorkerRecords (REG_KADR_OBRAZ)"));
        tr.rollback();
    }

    // ---- workstation blocks

    void prepareMovesRowsIntoTheBlock() {
        f->exec({"insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, nazva) values (3, 1, 2, 10, 1, 'Терапія')",
                 "insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, nazva) values (3, 1, 2, 10, 2, 'Хірургія')",
                 "insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, nazva) values (3, 1, 2, 11, 1, 'Терапія')",
                 "insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, nazva) values (3, 1, 2, 11, 200010, 'Лабораторія')",
                 "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, nazva) values (3, 1, 2, 10, 5, 2, 'Лікар')"});
        QVERIFY(PrepareTablesForWorkstation({"dic_podrazd", "reg_shtat"}, 3));
        QCOMPARE(f->value("select list(nom_ustan || ':' || dic_podrazd_id, ' ') from (select nom_ustan, dic_podrazd_id "
                          "from dic_podrazd order by dic_podrazd_id, nom_ustan)").toString(),
                 QStringLiteral("11:200010 10:200011 11:200012 10:200013"));
        // the staff row follows its subdivision and moves into the block itself
        QCOMPARE(f->value("select dic_podrazd_id || ':' || reg_shtat_id from reg_shtat").toString(),
                 QStringLiteral("200013:200000"));
        QVERIFY(readLog().contains("dic_podrazd: 1 -> 200011"));

        // already inside: nothing changes
        QVERIFY(PrepareTableForWorkstation("dic_podrazd", 3));
        QCOMPARE(f->value("select count(*) from dic_podrazd where dic_podrazd_id >= 200010 and dic_podrazd_id < 200014").toInt(), 4);
    }

    void prepareIsAllOrNothing() {
        QFile::remove(logFilePath());
        f->exec({"insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, nazva) values (3, 1, 2, 10, 1, 'Терапія')",
                 // the staff block is full: its last number is taken
                 "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, nazva) values (3, 1, 2, 10, 299999, 'Лікар')",
                 "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, nazva) values (3, 1, 2, 10, 4, 'Медсестра')"});
        QVERIFY(!PrepareTablesForWorkstation(WorkstationTables(), 3));
        QCOMPARE(f->value("select dic_podrazd_id from dic_podrazd").toInt(), 1); // the first table is not left moved
        QVERIFY(readLog().contains("PrepareTableForWorkstation (reg_shtat): Перевищення діапазону кодів для віддаленого підрозділу"));
    }

    void guidText() {
        const QString a = GetNewGuidText();
        QVERIFY(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$").match(a).hasMatch());
        QVERIFY(a != GetNewGuidText());
    }
};

VC_TEST_GUILESS_MAIN(TstIdentifiers)
#include "tst_identifiers.moc"
