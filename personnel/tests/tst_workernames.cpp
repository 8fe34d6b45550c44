// The worker's key as text, names, the one-line address, intern speciality pairs, the lookups about
// one worker, and the attestation link a post row takes.
#include "core/tests/support/TestMain.h"
#include "core/db/DataSet.h"
#include "personnel/objects/Attestation.h"
#include "personnel/objects/WorkerNames.h"
#include "personnel/tests/PersonnelFixture.h"

#include <QTest>

using namespace vc;
using namespace vc::personnel;

class TstWorkerNames : public QObject {
    Q_OBJECT
    test::PersonnelFixture f;

    template <class F>
    auto inTr(F&& work) {
        db::Transaction tr(*f.db);
        tr.start();
        auto r = work(tr);
        tr.commit();
        return r;
    }

private slots:
    void initTestCase() { f.open(); }

    void conditionAndNames() {
        QCOMPARE(GetWorkerCondition({{26, 1, 2, 305}, 17}, "p."),
                 QString("p.dic_oblast_id = 26 and p.gruppa = 1 and p.territoriy = 2 and p.nom_ustan = 305 and p.reg_kadr_pd_id = 17"));
        QVERIFY(EmptyWorker({{0, 1, 2, 3}, 1}));
        QVERIFY(EmptyWorker({{26, 1, 2, 3}, -1}));
        QVERIFY(!EmptyWorker({{26, 1, 2, 0}, 0}));
        QCOMPARE(GetFullName("", "Мар'яна", "Олегівна"), QString(" Мар'яна Олегівна"));
        QCOMPARE(GetFullName(" Кам'янська ", "Мар'яна", ""), QString("Кам'янська Мар'яна"));
        QCOMPARE(GetShortName("кам'янська", "мар'яна", "олегівна"), QString("Мар'яна КАМ'ЯНСЬКА"));
    }

    void fio_data() {
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("fio");
        QTest::newRow("three words") << "Кам'янська мар'яна олегівна" << "Кам'янськаМ.О.";
        QTest::newRow("one word") << "  Кам'янська " << "Кам'янська";
        QTest::newRow("four words") << "Огли Кемал Ахмед Огли" << "ОглиК.А.";
    }
    void fio() {
        QFETCH(QString, full);
        QTEST(Fio(full), "fio");
    }

    void internPairs_data() {
        QTest::addColumn<int>("speciality");
        QTest::addColumn<QString>("condition");
        QTest::newRow("4") << 4 << "s.dic_spec_id = 180";
        QTest::newRow("180") << 180 << "s.dic_spec_id = 4";
        QTest::newRow("122") << 122 << "s.dic_spec_id = 184";
        QTest::newRow("none") << 5 << "";
    }
    void internPairs() {
        QFETCH(int, speciality);
        QTEST(AddInternSpeciality(speciality, "s."), "condition");
    }

    // An empty region or district name gives no bare " обл." or " район"; names already in the
    // street text are not repeated; apostrophes pass as they are.
    void address_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("address");
        QTest::newRow("no settlement chosen") << "none" << "29000, вул. Кам'янецька, 5";
        QTest::newRow("full") << "full" << "29000, Хмельницька обл., Кам'янець-Подільський район, м.Кам'янець-Подільський, вул. Кам'янецька, 5";
        QTest::newRow("settlement in the street") << "street" << "29000, Хмельницька обл., Кам'янець-Подільський, вул. Руська, 1";
    }
    void address() {
        QFETCH(QString, setup);
        static bool dictionaries = false;
        if (!dictionaries) {
            f.exec("update or insert into dic_oblast (dic_oblast_id, nazva) values (22, 'Хмельницька') matching (dic_oblast_id)");
            f.exec("update or insert into dic_rayon_ustan (dic_oblast_id, dic_rayon_ustan_id, nazva) values (22, 7, 'Кам''янець-Подільський') "
                   "matching (dic_oblast_id, dic_rayon_ustan_id)");
            f.exec("update or insert into dic_nas_punkt (dic_oblast_id, dic_rayon_ustan_id, dic_nas_punkt_id, nazva, dic_tip_nas_punkt_id) "
                   "values (22, 7, 1, 'Кам''янець-Подільський', 1) matching (dic_oblast_id, dic_rayon_ustan_id, dic_nas_punkt_id)");
            dictionaries = true;
        }
        static int next = 10;
        const TWorkerKey w = f.addWorker(++next, "Адреса Мар'яна");
        QVariantMap p{{"w", w.Worker}, {"street", setup == "street" ? "Кам'янець-Подільський, вул. Руська, 1" : "вул. Кам'янецька, 5"}};
        f.exec("update reg_kadr_pd set prop_ind = '29000', propiska = :street where reg_kadr_pd_id = :w", p);
        if (setup != "none")
            f.exec("update reg_kadr_pd set prop_dic_oblast_id = 22, prop_dic_rayon_ustan_id = 7, prop_dic_nas_punkt_id = 1 "
                   "where reg_kadr_pd_id = :w", {{"w", w.Worker}});
        QTEST(inTr([&](db::Transaction& tr) { return WorkerAddress(*f.db, tr, w, true); }), "address");
        QCOMPARE(inTr([&](db::Transaction& tr) { return WorkerAddress(*f.db, tr, w, false); }), QString());
    }

    void lookupsAboutOneWorker() {
        const TWorkerKey w = f.addWorker(30, "Пошук Ольга", 0, 1);
        f.exec("update reg_kadr_pd set dic_med_prac_id2 = null where reg_kadr_pd_id = 30");
        QCOMPARE(inTr([&](db::Transaction& tr) { return GetMedType(*f.db, tr, w); }), -1);
        f.exec("update reg_kadr_pd set dic_med_prac_id2 = 2 where reg_kadr_pd_id = 30");
        QCOMPARE(inTr([&](db::Transaction& tr) { return GetMedType(*f.db, tr, w); }), 2);
        QVERIFY(!inTr([&](db::Transaction& tr) { return ExistsAtoCategory(*f.db, tr, w, QDate(2024, 1, 1)); }));
        f.exec("insert into reg_kadr_kateg (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_kateg_id, "
               "dic_invalidnist_id, inval_date_from, inval_date_to) values (3, 1, 2, 1, 30, 1, 40, '2023-01-01', '2023-12-31')");
        QVERIFY(!inTr([&](db::Transaction& tr) { return ExistsAtoCategory(*f.db, tr, w, QDate(2024, 1, 1)); }));
        QVERIFY(inTr([&](db::Transaction& tr) { return ExistsAtoCategory(*f.db, tr, w, QDate(2023, 6, 1)); }));
        QVERIFY(inTr([&](db::Transaction& tr) { return ExistsAtoCategory(*f.db, tr, w, QDate()); }));
        // an intern on a post without rate
        f.addPost(w, 1, 2, 0.0);
        f.exec("update reg_kadr_pd set reg_kadr_rabota_id = 1 where reg_kadr_pd_id = 30");
        QVERIFY(inTr([&](db::Transaction& tr) { return IsInternContractWorker(*f.db, tr, w); }));
        QVERIFY(!inTr([&](db::Transaction& tr) { return ExistsMedEducation(*f.db, tr, w); }));
        QVERIFY(!inTr([&](db::Transaction& tr) { return GetGraduationDate(*f.db, tr, w); }).isValid());
    }

    // The attestation list names category 1 by the staff type and the board with its free text;
    // an education record tells its medical flag and base level.
    void attestationListAndEducation() {
        const TWorkerKey w = f.addWorker(60, "Провізорка Ганна", 0, 4);
        f.exec("update or insert into dic_a_organ (dic_a_organ_id, nazva) values (9, 'Комісія МОЗ') matching (dic_a_organ_id)");
        f.exec("insert into reg_kadr_attest (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_attest_id, "
               "dic_kateg_id, dic_a_organ_id, a_organ_txt) values (3, 1, 2, 1, 60, 1, 1, 9, 'обласна')");
        db::Transaction tr(*f.db, db::TransactionParams::readOnly());
        db::DataSet ds(*f.db, tr);
        QVERIFY(OpenAttestations(ds, w));
        QCOMPARE(ds.asString("NAZVA").trimmed(), QString("провізор-спеціаліст"));
        QCOMPARE(ds.asString("NAZVA2").trimmed(), QString("Комісія МОЗ - обласна"));
        ds.close();
        tr.commit();
        f.exec("update or insert into dic_riven_osvit (dic_riven_osvit_id, nazva, riven_base) values (77, 'магістр', '1') "
               "matching (dic_riven_osvit_id)");
        f.exec("insert into reg_kadr_obraz (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_obraz_id, "
               "dic_riven_osvit_id, med_not, diplom_vid_date) values (3, 1, 2, 1, 60, 1, 77, 'медична', '2005-06-30')");
        f.exec("update reg_kadr_pd set reg_kadr_obraz_id = 1 where reg_kadr_pd_id = 60");
        const TEducationInfo e = inTr([&](db::Transaction& t) { return LoadEducation(*f.db, t, w, 1); });
        QVERIFY(e.loaded);
        QCOMPARE(e.medical, QString("медична"));
        QCOMPARE(e.baseLevel, QString("вища"));
        QVERIFY(inTr([&](db::Transaction& t) { return ExistsMedEducation(*f.db, t, w); }));
        QCOMPARE(inTr([&](db::Transaction& t) { return GetGraduationDate(*f.db, t, w); }), QDate(2005, 6, 30));
    }

    // The latest attestation for the staff row's speciality (or its intern pair); none: category 6,
    // or none for staff types 3 and 6.
    void postAttestationLink_data() {
        QTest::addColumn<int>("medType");
        QTest::addColumn<int>("attestSpeciality");
        QTest::addColumn<bool>("anySpeciality");
        QTest::addColumn<QVariant>("category");
        QTest::addColumn<QVariant>("attestation");
        QTest::addColumn<int>("staff");
        QTest::newRow("same speciality") << 1 << 47 << false << QVariant(2) << QVariant(2) << 1;
        QTest::newRow("other speciality") << 1 << 84 << false << QVariant(6) << QVariant() << 1;
        QTest::newRow("other speciality, staff type 3") << 3 << 84 << false << QVariant() << QVariant() << 1;
        QTest::newRow("staff type 2 takes any") << 2 << 84 << false << QVariant(2) << QVariant(2) << 1;
        QTest::newRow("staff type 2 by setting") << 2 << 84 << true << QVariant(6) << QVariant() << 1;
        QTest::newRow("intern pair of the speciality") << 1 << 180 << false << QVariant(2) << QVariant(2) << 5;
    }
    void postAttestationLink() {
        QFETCH(int, medType);
        QFETCH(int, attestSpeciality);
        QFETCH(bool, anySpeciality);
        QFETCH(QVariant, category);
        QFETCH(QVariant, attestation);
        QFETCH(int, staff);
        static bool staffAdded = false;
        if (!staffAdded) {
            f.addStaff(5, 1100, 4, 1, 1);
            staffAdded = true;
        }
        static int next = 40;
        const TWorkerKey w = f.addWorker(++next, "Атестована Ірина", 0, medType);
        QCOMPARE(inTr([&](db::Transaction& tr) { return NextAttestationId(*f.db, tr, w); }), 1);
        for (int id : {1, 2})
            f.exec("insert into reg_kadr_attest (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_attest_id, "
                   "dic_kateg_id, dic_spec_id, attest_nakaz_date, termin_date_to) values (3, 1, 2, 1, :w, :id, :id, :speciality, :d, '2029-01-01')",
                   {{"w", w.Worker}, {"id", id}, {"speciality", attestSpeciality}, {"d", QDate(2019 + id, 1, 1)}});
        QCOMPARE(inTr([&](db::Transaction& tr) { return NextAttestationId(*f.db, tr, w); }), 3);
        QVariantMap row;
        inTr([&](db::Transaction& tr) {
            FillPostAttestation(*f.db, tr, row, w, {f.inst, staff}, anySpeciality);
            return 0;
        });
        auto number = [](const QVariant& v) { return v.isValid() ? QVariant(v.toInt()) : QVariant(); };
        QCOMPARE(number(row.value("DIC_KATEG_ID")), category);
        QCOMPARE(number(row.value("REG_KADR_ATTEST_ID")), attestation);
        QCOMPARE(number(row.value("ATTEST_REG_KADR_PD_ID")), attestation.isValid() ? QVariant(w.Worker) : QVariant());
    }
};

VC_TEST_MAIN(TstWorkerNames)
#include "tst_workernames.moc"
