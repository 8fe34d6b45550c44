#include "core/tests/support/TestMain.h"
#include "core/data/TmpQuery.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/rules/Lookups.h"
#include "core/rules/PayServices.h"
#include "core/rules/StaffTypeRules.h"
#include "core/settings/Settings.h"
#include "core/tests/support/DataModuleTest.h"
#include "core/tests/support/TestDatabase.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace vc;

namespace {

const TInstitutionKey kInstitution{3, 1, 2, 10};

TWorkerKey worker(int id) { return {kInstitution, id}; }

} // namespace

class TstStaffType : public test::DataModuleTest {
    Q_OBJECT

    void addStaffRow(int id, int postCode, int speciality, int staffType) {
        exec(QStringLiteral("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, k4_prof, "
                            "dic_spec_id, dic_med_prac_id, stavka) values (3, 1, 2, 10, %1, %2, %3, %4, 1)")
                 .arg(id)
                 .arg(postCode)
                 .arg(speciality)
                 .arg(staffType));
    }
    void addWorker(int id, int staffType2 = 1) {
        exec(QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio, "
                            "dic_med_prac_id2) values (3, 1, 2, 10, %1, 'Дем''яненко Олег', %2)")
                 .arg(id)
                 .arg(staffType2));
    }
    // a post of the worker on a staff row of the same institution
    void addPost(int workerId, int postId, int staffRow, int kind, const char* current, const char* state,
                 const QString& category = QStringLiteral("null"), const QString& attestation = QStringLiteral("null")) {
        exec(QStringLiteral("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, "
                            "reg_shtat_id, dic_tip_sumis_id, noviy, stan_zapisi, dic_kateg_id, reg_kadr_attest_id) "
                            "values (3, 1, 2, 10, %1, %2, 3, 1, 2, 10, %3, %4, '%5', '%6', %7, %8)")
                 .arg(workerId)
                 .arg(postId)
                 .arg(staffRow)
                 .arg(kind)
                 .arg(QString::fromUtf8(current), QLatin1String(state), category, attestation));
    }
    void addAttestation(int workerId, int id, int category, const QString& speciality, const char* orderDate) {
        exec(QStringLiteral("insert into reg_kadr_attest (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "reg_kadr_attest_id, dic_kateg_id, dic_spec_id, attest_nakaz_date, termin_date_to) values "
                            "(3, 1, 2, 10, %1, %2, %3, %4, '%5', '2030-01-01')")
                 .arg(workerId)
                 .arg(id)
                 .arg(category)
                 .arg(speciality, QLatin1String(orderDate)));
    }
    // category and attestation of a post, as texts ("null" for an empty value)
    QString postState(int workerId, int postId) {
        OpenTmpQuery(QStringLiteral("select dic_kateg_id, reg_kadr_attest_id from reg_kadr_rabota where "
                                    "reg_kadr_pd_id = :w and reg_kadr_rabota_id = :p"),
                     {{QStringLiteral("w"), workerId}, {QStringLiteral("p"), postId}});
        const db::Query& q = m_data->TmpQuery();
        auto text = [&](int i) { return q.value(i).isValid() ? q.value(i).toString() : QStringLiteral("null"); };
        return text(0) + u'/' + text(1);
    }

private slots:
    void initTestCase() {
        QVERIFY(attachDataModule());
        exec(QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) "
                            "values (3, 1, 2, 10, 'Лікарня')"));
        addStaffRow(1, 6017, 4, 1);   // speciality 4
        addStaffRow(2, 1035, 180, 1); // its internship pair
        addStaffRow(3, 2006, 114, 2);
        addStaffRow(4, 201, 4, 3);
    }
    void cleanupTestCase() {
        m_data.reset();
        SetMessageHandler({});
        TSettings::Destroy();
    }
    void init() { m_messages.clear(); }

    // ---- fixed rules

    void doctorLike_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("post");
        QTest::addColumn<bool>("speciality");
        QTest::newRow("6006") << 6006 << true << false;
        QTest::newRow("6293") << 6293 << true << false;
        QTest::newRow("6007") << 6007 << false << false;
        QTest::newRow("800") << 800 << false << true;
        QTest::newRow("801") << 801 << false << false;
        QTest::newRow("805") << 805 << false << true;
        QTest::newRow("812") << 812 << false << true;
        QTest::newRow("813") << 813 << false << false;
    }
    void doctorLike() {
        QFETCH(int, code);
        QFETCH(bool, post);
        QFETCH(bool, speciality);
        QCOMPARE(IsDoctorLikePost(code), post);
        QCOMPARE(IsDoctorLikeSpeciality(code), speciality);
    }

    void internships() {
        QVERIFY(!IsInternshipSpeciality(179, true));
        QVERIFY(IsInternshipSpeciality(184, false));
        QVERIFY(m_messages.isEmpty());
        QVERIFY(IsInternshipSpeciality(180, true));
        QCOMPARE(m_messages, QStringList{InternshipSpecialityMessage(GetSpecialityName(180))});
        QVERIFY(m_messages.first().startsWith(QStringLiteral("Спеціальність \"")));
        QVERIFY(m_messages.first().endsWith(QStringLiteral("атестації для категорії \"лікар-спеціаліст\".")));
        QCOMPARE(InternshipPairedSpeciality(180), std::optional<int>(4));
        QCOMPARE(InternshipPairedSpeciality(4), std::optional<int>(180));
        QCOMPARE(InternshipPairedSpeciality(122), std::optional<int>(184));
        QCOMPARE(InternshipPairedSpeciality(5), std::optional<int>());
    }

    void categoryCondition_data() {
        QTest::addColumn<int>("staffType");
        QTest::addColumn<QList<int>>("narrow");
        QTest::addColumn<QList<int>>("wide");
        QTest::newRow("0") << 0 << QList<int>{6} << QList<int>{6};
        QTest::newRow("1 doctors") << 1 << QList<int>{1, 2, 3, 4} << QList<int>{2, 3, 4, 6};
        QTest::newRow("2 middle") << 2 << QList<int>{2, 3, 4} << QList<int>{2, 3, 4, 6};
        QTest::newRow("3 junior") << 3 << QList<int>{5} << QList<int>{5, 6};
        QTest::newRow("4 pharmacists") << 4 << QList<int>{1, 2, 3, 4} << QList<int>{2, 3, 4, 6};
        QTest::newRow("5") << 5 << QList<int>{2, 3, 4} << QList<int>{2, 3, 4, 6};
        QTest::newRow("6 others") << 6 << QList<int>{2, 3, 4, 7} << QList<int>{2, 3, 4, 6};
    }
    void categoryCondition() {
        QFETCH(int, staffType);
        QFETCH(QList<int>, narrow);
        QFETCH(QList<int>, wide);
        // the conditions run as they are against the category dictionary (ids 0 to 7)
        for (bool w : {false, true}) {
            const QString cond = GetCategoryCondition(staffType, w);
            QVERIFY(cond.startsWith(QStringLiteral(" and ")));
            QList<int> ids;
            OpenTmpDataSet(QStringLiteral("select dic_kateg_id from dic_kateg where 1 = 1") + cond +
                           QStringLiteral(" order by dic_kateg_id"));
            db::DataSet& ds = m_data->pFIBDataSetTmp();
            for (ds.first(); !ds.eof(); ds.next())
                ids << ds.asInt(QStringLiteral("dic_kateg_id"));
            QCOMPARE(ids, w ? wide : narrow);
        }
    }
    void categoryConditionOutsideTheTypes() {
        QVERIFY(GetCategoryCondition(7, false).isEmpty());
        QVERIFY(GetCategoryCondition(-1, true).isEmpty());
    }

    void categoryNameColumns_data() {
        QTest::addColumn<int>("staffType");
        QTest::addColumn<QString>("specialist");
        QTest::newRow("doctors") << 1 << "лікар-спеціаліст";
        QTest::newRow("pharmacists") << 4 << "провізор-спеціаліст";
        QTest::newRow("others") << 2 << "лікар (провізор)-спеціаліст";
    }
    void categoryNameColumns() {
        QFETCH(int, staffType);
        QFETCH(QString, specialist);
        QVERIFY(OpenTmpQuery(QStringLiteral("select") + GetCategoryNameColumns(staffType) +
                             QStringLiteral(" from dic_kateg where dic_kateg_id = 1")));
        QCOMPARE(m_data->TmpQuery().asString(QStringLiteral("nazva")), specialist);
    }

    void internPostCodes_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("mapped");
        QTest::newRow("1") << 1 << 1002;
        QTest::newRow("42 first pair wins") << 42 << 1012;
        QTest::newRow("41") << 41 << 1044;
        QTest::newRow("113 last") << 113 << 1117;
        QTest::newRow("200 not listed") << 200 << 200;
        QTest::newRow("1012 not listed") << 1012 << 1012;
    }
    void internPostCodes() {
        QFETCH(int, code);
        QFETCH(int, mapped);
        QCOMPARE(MapInternPostCode(code), mapped);
    }

    // ---- a worker's post and speciality

    void workerPostCode() {
        addWorker(10);
        addPost(10, 1, 1, 0, "так", "1");
        addWorker(11);
        addPost(11, 1, 1, 0, "так", "2"); // closed
        addPost(11, 2, 3, 2, "так", "1"); // a kind that does not count
        QCOMPARE(GetWorkerPostCodeByKey(worker(10)), 6017);
        QCOMPARE(GetWorkerPostCodeByKey(worker(11)), -1);
        QCOMPARE(GetWorkerPostCodeByKey(worker(99)), -1);
        QCOMPARE(GetWorkerPostCodeByKey({{-1, -1, -1, -1}, 10}), -1);

        db::DataSet ds(m_data->pFIBDatabase(), m_data->pFIBTransaction1());
        ds.setSelectSql(QStringLiteral("select * from reg_kadr_pd where reg_kadr_pd_id = 10"));
        ds.open();
        QCOMPARE(GetWorkerPostCode(&ds), 6017);
        QCOMPARE(GetWorkerPostCode(nullptr), -1);
    }

    void workerSpeciality() {
        // a worker whose only current post is a combination: the third attempt finds it
        addWorker(20, 2);
        addPost(20, 1, 3, 1, "ні", "1");
        db::DataSet ds(m_data->pFIBDatabase(), m_data->pFIBTransaction1());
        ds.setSelectSql(QStringLiteral("select * from reg_kadr_pd where reg_kadr_pd_id = 20"));
        ds.open();
        int speciality = -5;
        QString staffTypeName;
        QVERIFY(GetWorkerSpeciality(speciality, staffTypeName, &ds));
        QCOMPARE(speciality, 114);
        QCOMPARE(staffTypeName, GetStaffTypeName(2));

        // the main current appointment wins over an older main post
        addWorker(21);
        addPost(21, 1, 3, 0, "ні", "1");
        addPost(21, 2, 1, 0, "так", "1");
        ds.close();
        ds.setSelectSql(QStringLiteral("select * from reg_kadr_pd where reg_kadr_pd_id = 21"));
        ds.open();
        QVERIFY(GetWorkerSpeciality(speciality, staffTypeName, &ds));
        QCOMPARE(speciality, 4);

        // no current post: the caller's value stays; no data set: the personnel register's
        addWorker(22);
        ds.close();
        ds.setSelectSql(QStringLiteral("select * from reg_kadr_pd where reg_kadr_pd_id = 22"));
        ds.open();
        speciality = -5;
        QVERIFY(GetWorkerSpeciality(speciality, staffTypeName, &ds));
        QCOMPARE(speciality, -5);
        payServices().personnelRegisterDataSet = [&ds] { return &ds; };
        QVERIFY(GetWorkerSpeciality(speciality, staffTypeName));
        payServices().personnelRegisterDataSet = nullptr;
        QVERIFY(!GetWorkerSpeciality(speciality, staffTypeName));
    }

    void workerSpecialityIds() {
        addWorker(30);
        addPost(30, 1, 1, 0, "так", "1");
        addPost(30, 2, 3, 1, "так", "1");
        addPost(30, 3, 2, 1, "так", "2"); // closed: not counted
        const QStringList ids = GetWorkerSpecialityIdsByKey(worker(30)).split(u',');
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()), (QSet<QString>{QStringLiteral("4"), QStringLiteral("114")}));
        QCOMPARE(GetWorkerSpecialityIdsByKey(worker(98)), QStringLiteral("select dic_spec_id from dic_spec"));
        // the result always fits "in (...)"
        QVERIFY(OpenTmpQuery(QStringLiteral("select count(*) from dic_spec where dic_spec_id in (") +
                             GetWorkerSpecialityIdsByKey(worker(98)) + u')'));
    }

    // ---- attestations and the categories of posts

    void lastAttestation() {
        addWorker(40);
        addAttestation(40, 1, 2, QStringLiteral("4"), "2019-05-01");
        addAttestation(40, 2, 3, QStringLiteral("4"), "2022-05-01");
        addAttestation(40, 3, 4, QStringLiteral("114"), "2023-05-01");
        TLastAttestation last = GetLastAttestationCategory(worker(40), 4, 1);
        QCOMPARE(last.attestationId.toInt(), 2);
        QCOMPARE(last.categoryId.toInt(), 3);
        last = GetLastAttestationCategory(worker(40), 180, 1);
        QVERIFY(!last.attestationId.isValid());
        QCOMPARE(last.categoryId.toInt(), DefaultPostCategory);
        for (int junior : {3, 6}) {
            last = GetLastAttestationCategory(worker(40), 180, junior);
            QVERIFY(!last.attestationId.isValid());
            QVERIFY(!last.categoryId.isValid());
        }
        // middle staff: the speciality counts only with the setting
        TSettings::GetInstance()->SetValue(TIniSetting::isGetSpecForAttest, false);
        QCOMPARE(GetLastAttestationCategory(worker(40), 4, 2).attestationId.toInt(), 3);
        TSettings::GetInstance()->SetValue(TIniSetting::isGetSpecForAttest, true);
        QCOMPARE(GetLastAttestationCategory(worker(40), 4, 2).attestationId.toInt(), 2);
        TSettings::GetInstance()->SetValue(TIniSetting::isGetSpecForAttest, false);
    }

    void deletingTheOnlyAttestation_data() {
        QTest::addColumn<int>("staffType");
        QTest::addColumn<QString>("after");
        QTest::newRow("doctor") << 1 << "6/null";
        QTest::newRow("junior staff") << 3 << "null/null";
        QTest::newRow("others") << 6 << "null/null";
    }
    void deletingTheOnlyAttestation() {
        QFETCH(int, staffType);
        QFETCH(QString, after);
        const int w = 50 + staffType;
        addWorker(w, staffType);
        addAttestation(w, 1, 3, QStringLiteral("4"), "2022-05-01");
        addPost(w, 1, 1, 0, "так", "1", QStringLiteral("3"), QStringLiteral("1"));
        addPost(w, 2, 1, 0, "ні", "2", QStringLiteral("3"), QStringLiteral("1")); // closed posts keep theirs
        QVERIFY(!UpdatePostCategories(staffType, worker(w), 1, 4)); // nothing to do yet
        exec(QStringLiteral("delete from reg_kadr_attest where reg_kadr_pd_id = %1").arg(w));
        QVERIFY(UpdatePostCategories(staffType, worker(w), 1, 4));
        QCOMPARE(postState(w, 1), after);
        QCOMPARE(postState(w, 2), QStringLiteral("3/1"));
    }

    void internAttestationBindsThePair() {
        addWorker(60);
        addPost(60, 1, 1, 0, "так", "1");  // speciality 4
        addPost(60, 2, 2, 1, "так", "1");  // speciality 180
        addPost(60, 3, 3, 1, "так", "1");  // speciality 114
        addAttestation(60, 7, 1, QStringLiteral("180"), "2023-09-01");
        QVERIFY(UpdatePostCategories(1, worker(60), 7, 180));
        QCOMPARE(postState(60, 1), QStringLiteral("1/7"));
        QCOMPARE(postState(60, 2), QStringLiteral("1/7"));
        QCOMPARE(postState(60, 3), QStringLiteral("null/null"));
    }

    void updateInTheCallersTransaction() {
        addWorker(70);
        addPost(70, 1, 1, 0, "так", "1");
        addAttestation(70, 1, 4, QStringLiteral("4"), "2023-01-10");
        db::Transaction tr(m_data->pFIBDatabase());
        db::Query q(m_data->pFIBDatabase(), tr);
        QVERIFY(UpdatePostCategories(1, worker(70), 1, 4, &q));
        QCOMPARE(postState(70, 1), QStringLiteral("null/null")); // not committed yet
        tr.commit();
        QCOMPARE(postState(70, 1), QStringLiteral("4/1"));

        // the caller's pending deletion is what the update sees
        db::Transaction tr2(m_data->pFIBDatabase());
        db::Query q2(m_data->pFIBDatabase(), tr2);
        m_data->pFIBDatabase().executeImmediate(tr2, QStringLiteral("delete from reg_kadr_attest where reg_kadr_pd_id = 70"));
        QVERIFY(UpdatePostCategories(1, worker(70), 1, 4, &q2));
        tr2.rollback();
        QCOMPARE(postState(70, 1), QStringLiteral("4/1"));
    }

    // A failure in the caller's transaction after the release has run is raised, so the caller
    // rolls back and no post is left released without its new attestation.
    void failureInTheCallersTransactionRaised() {
        addWorker(80);
        addAttestation(80, 1, 3, QStringLiteral("4"), "2021-01-10");
        addPost(80, 1, 1, 0, "так", "1", QStringLiteral("3"), QStringLiteral("1"));
        addAttestation(80, 2, 4, QStringLiteral("4"), "2023-01-10");
        exec(QStringLiteral("create exception post_category_refused 'refused by the test'"));
        exec(QStringLiteral("create trigger post_category_refused for reg_kadr_rabota active before update position 0 as "
                            "begin if (new.reg_kadr_pd_id = 80 and new.reg_kadr_attest_id is not null) then "
                            "exception post_category_refused; end"));
        db::Transaction tr(m_data->pFIBDatabase());
        db::Query q(m_data->pFIBDatabase(), tr);
        bool raised = false;
        try {
            UpdatePostCategories(1, worker(80), 1, 4, &q);
        } catch (const std::exception&) {
            raised = true;
        }
        QVERIFY(raised);
        // The release did run in the caller's transaction; its rollback takes it back.
        QCOMPARE(q.transaction().isActive(), true);
        tr.rollback();
        exec(QStringLiteral("drop trigger post_category_refused"));
        exec(QStringLiteral("drop exception post_category_refused"));
        QCOMPARE(postState(80, 1), QStringLiteral("3/1"));
    }
};

VC_TEST_GUILESS_MAIN(TstStaffType)
#include "tst_stafftype.moc"
