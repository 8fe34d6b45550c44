// The coded check of a worker against his posts: the status the posts imply, the main-post and
// rate rules, the post rows; the corrections it writes (status, main post) inside the caller's
// transaction only; a stored card taking the status its posts imply in the same store.
#include "core/tests/support/TestMain.h"
#include "PersonnelFixture.h"

#include "personnel/card/CardData.h"
#include "verification/WorkerVerifier.h"

#include <QTest>
#include <functional>

using namespace vc;
using namespace vc::test;

namespace {
QString codesText(const QList<int>& codes) {
    QStringList out;
    for (int c : codes)
        out << QString::number(c);
    return out.join(QLatin1Char(' '));
}
using Setup = std::function<TWorkerKey(PersonnelFixture&)>;

// One post of a case: its id, staff row, rate, kind of employment, state and the columns it sets
// besides (PersonnelFixture::addPost).
struct PostRow {
    int id;
    int staff;
    double rate;
    int type = 0;
    QString state = QStringLiteral("1");
    QVariantMap extra = {};
};

// Worker 1 of that name and status with these posts.
Setup workerWith(const char* fio, int status, const QList<PostRow>& posts) {
    return [=](PersonnelFixture& f) {
        const TWorkerKey w = f.addWorker(1, QString::fromUtf8(fio), status);
        for (const PostRow& p : posts)
            f.addPost(w, p.id, p.staff, p.rate, p.type, p.state, p.extra);
        return w;
    };
}
}
Q_DECLARE_METATYPE(Setup)

class TstWorkerVerifier : public QObject {
    Q_OBJECT

    PersonnelFixture f;
    int m_next = 100;

    // The posts carry the order of their appointment, which the field dictionary recommends (a
    // post without it is code 28's warning), unless a case set a part of it.
    void ordered() {
        f.exec("update reg_kadr_rabota set nakaz_nom = '1', nakaz_data = '2010-01-10' where nakaz_nom is null and "
               "nakaz_data is null");
    }

    // The worker's messages after a full check (and the status the posts imply).
    QList<int> verify(const TWorkerKey& w, int* derived = nullptr, const QDate& today = QDate::currentDate()) {
        ordered();
        db::Transaction tr(*f.db);
        TNVerifyWorker v(*f.db, tr);
        v.today = today;
        [&] { QVERIFY(v.Prepare(w)); }();
        v.Verify();
        if (derived)
            *derived = v.DerivedStatus();
        return v.Messages().Codes();
    }

    // A higher medical education on record.
    void educate(const TWorkerKey& w) {
        f.exec("insert into reg_kadr_obraz (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_obraz_id, "
               "med_not, dic_riven_osvit_id) values (3, 1, 2, 1, :w, 1, 'медична', 1)",
               {{"w", w.Worker}});
    }

private slots:
    void initTestCase() { f.open(); }

    void init() {
        f.exec("delete from reg_kadr_obraz");
        f.exec("delete from reg_kadr_rabota");
        f.exec("delete from reg_kadr_pd");
    }

    // Each case: a worker and his posts, the status the posts imply and the codes of the check.
    void rules_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<int>("derived");
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<bool>("educated"); // a higher medical education is on record
        QTest::newRow("main worker on one post: nothing")
            << workerWith("Кам'янська Мар'яна", 0, {{1, 1, 1}})
            << 0 << QList<int>{} << true;
        QTest::newRow("no posts, a dismissal date: dismissed")
            << Setup([](PersonnelFixture& f) {
                   auto w = f.addWorker(1, "Коваль Іван");
                   f.exec("update reg_kadr_pd set zviln_data = '2020-01-31'");
                   return w;
               })
            << 9 << QList<int>{6} << true;
        QTest::newRow("every post closed: dismissed")
            << workerWith("Коваль Іван", 0, {{1, 1, 1, 0, "2", {{"priyiom_date_off", QDate(2020, 1, 31)}}}})
            << 9 << QList<int>{6} << true;
        QTest::newRow("occupied and temporarily free: working on leave")
            << workerWith("Коваль Олена", 0, {{1, 1, 1}, {2, 4, 0.5, 2, "3"}})
            << 6 << QList<int>{4} << true;
        QTest::newRow("only temporarily free, external: absent external part-timer")
            << workerWith("Коваль Олена", 1, {{1, 1, 1, 1, "3", {{"noviy", "так"}}}})
            << 5 << QList<int>{44} << true;
        QTest::newRow("only an external post: external part-timer")
            << workerWith("Бондар Петро", 1, {{1, 1, 0.5, 1, "1", {{"noviy", "так"}}}})
            << 1 << QList<int>{} << true;
        QTest::newRow("two main-place posts, none main: missing main post, ambiguous")
            << workerWith("Бондар Петро", 0, {{1, 1, 0.5, 0, "1", {{"noviy", "ні"}}}, {2, 4, 0.5, 0, "1", {{"noviy", "ні"}}}})
            << 0 << QList<int>{8, -1} << true;
        QTest::newRow("main flag on an external post of a main worker: 10 twice")
            << workerWith("Бондар Петро", 0, {{1, 1, 1, 0, "1", {{"noviy", "ні"}}}, {2, 4, 0.5, 1, "1", {{"noviy", "так"}}}})
            << 0 << QList<int>{10, 10} << true;
        QTest::newRow("rate sum of exactly one: nothing")
            << workerWith("Бондар Петро", 0, {{1, 1, 0.75}, {2, 4, 0.25, 0, "1", {{"noviy", "ні"}}}})
            << 0 << QList<int>{} << true;
        QTest::newRow("rate sum above one")
            << workerWith("Бондар Петро", 0, {{1, 1, 1}, {2, 4, 0.25, 0, "1", {{"noviy", "ні"}}}})
            << 0 << QList<int>{12} << true;
        QTest::newRow("dismissal not after accession, and a closed post without its date")
            << workerWith("Бондар Петро", 0,
                          {{1, 1, 1},
                           {2, 4, 1, 0, "2",
                            {{"noviy", "ні"}, {"priyiom_date_on", QDate(2015, 3, 1)}, {"priyiom_date_off", QDate(2015, 3, 1)}}},
                           {3, 4, 1, 0, "2", {{"noviy", "ні"}}}})
            << 0 << QList<int>{30, 21} << true;
        // the date the field dictionary recommends is missing too: code 28's warning follows 29
        QTest::newRow("an order number without its date")
            << workerWith("Бондар Петро", 0, {{1, 1, 1, 0, "1", {{"nakaz_nom", "15-к"}}}})
            << 0 << QList<int>{29, 28} << true;
        QTest::newRow("held for an absent worker not named")
            << workerWith("Бондар Петро", 0, {{1, 1, 1, 0, "1", {{"za_osn", "так"}, {"postiyno", "тимчасово"}}}})
            << 0 << QList<int>{24} << true;
        QTest::newRow("the same staff position twice")
            << workerWith("Бондар Петро", 0, {{1, 1, 0.5}, {2, 1, 0.25, 0, "1", {{"noviy", "ні"}}}})
            << 0 << QList<int>{42} << true;
        QTest::newRow("the main post's staff type is not the worker's")
            << workerWith("Бондар Петро", 0, {{1, 1, 1, 0, "1", {{"nazva_med_prac", "середній медперсонал"}}}})
            << 0 << QList<int>{16} << true;
        QTest::newRow("a doctor's post without any education on record")
            << workerWith("Бондар Петро", 0, {{1, 1, 1}})
            << 0 << QList<int>{37, 38} << false;
        QTest::newRow("a nurse's post needs secondary special or higher")
            << Setup([](PersonnelFixture& f) {
                   auto w = f.addWorker(1, "Бондар Олена");
                   f.addPost(w, 1, 3, 1);
                   f.exec("insert into reg_kadr_obraz (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                          "reg_kadr_obraz_id, med_not, dic_riven_osvit_id) values (3, 1, 2, 1, 1, 1, 'медична', 0)");
                   return w;
               })
            << 0 << QList<int>{38} << false;
        QTest::newRow("the same staff position twice, after another held once")
            << workerWith("Бондар Петро", 0,
                          {{1, 1, 0.5}, {2, 4, 0.25, 0, "1", {{"noviy", "ні"}}}, {3, 4, 0.25, 0, "1", {{"noviy", "ні"}}}})
            << 0 << QList<int>{42} << true;
    }
    void rules() {
        QFETCH(Setup, setup);
        QFETCH(int, derived);
        QFETCH(QList<int>, codes);
        QFETCH(bool, educated);
        const TWorkerKey w = setup(f);
        if (educated)
            educate(w);
        int implied = -1;
        QCOMPARE(codesText(verify(w, &implied)), codesText(codes));
        QCOMPARE(implied, derived);
    }

    // An occupied intern post without the post the intern is assigned to (43).
    void internLink() {
        const TWorkerKey w = f.addWorker(1, "Бондар Петро");
        f.addPost(w, 1, 1, 1);
        f.addPost(w, 2, 2, 0.25, 2, "1", {{"noviy", "ні"}});
        educate(w);
        QVERIFY(verify(w).contains(43));
        f.exec("update reg_kadr_rabota set intern_dic_oblast_id = 3, intern_gruppa = 1, intern_territoriy = 2, intern_nom_ustan = 1, "
               "intern_reg_shtat_id = 1 where reg_kadr_rabota_id = 2");
        QVERIFY(!verify(w).contains(43));
    }

    // A card without posts: a candidate stays a candidate however old his card; any other worker
    // left without posts counts as dismissed once a whole month has passed since the card was made.
    void candidateAfterAMonth() {
        const TWorkerKey w = f.addWorker(1, "Кандидат Ігор", 8);
        const QDate made = f.scalar("select c_date from reg_kadr_pd").toDateTime().date(); // kept by the database
        QVERIFY(made.isValid());
        int implied = -1;
        for (int days : {20, 40, 400}) {
            QCOMPARE(codesText(verify(w, &implied, made.addDays(days))), QString());
            QCOMPARE(implied, 8);
        }
        f.exec("update reg_kadr_pd set dic_stan_zapisi_id = 0");
        QCOMPARE(codesText(verify(w, &implied, made.addDays(20))), QString("5"));
        QCOMPARE(implied, 8);
        QCOMPARE(codesText(verify(w, &implied, made.addDays(40))), QString("6"));
        QCOMPARE(implied, 9);
    }

    // The corrections are written in the caller's transaction: rolled back they leave nothing,
    // committed they give the status and exactly one main post.
    void correctionsInTheCallersTransaction() {
        const TWorkerKey w = f.addWorker(1, "Бондар Петро", 4);
        f.addPost(w, 1, 1, 0.5, 0, "1", {{"noviy", "ні"}, {"priyiom_date_on", QDate(2012, 1, 1)}});
        f.addPost(w, 2, 4, 0.5, 0, "1", {{"noviy", "ні"}, {"priyiom_date_on", QDate(2016, 1, 1)}});
        educate(w);
        ordered();
        const QStringList before = f.snapshot();
        for (bool commit : {false, true}) {
            db::Transaction tr(*f.db);
            TNVerifyWorker v(*f.db, tr);
            QVERIFY(v.Prepare(w));
            QVERIFY(!v.Verify());
            QVERIFY(v.Messages().Exists(1));
            QVERIFY(v.Messages().Exists(8));
            v.NeedCorrectStatus = true;
            v.NeedCorrectMainPost = true;
            v.Correct();
            v.Messages().Clear();
            QVERIFY2(v.Verify(), qPrintable(v.Messages().Messages()));
            if (commit)
                tr.commit();
            else
                tr.rollback();
            if (!commit)
                QCOMPARE(f.snapshot(), before);
        }
        QCOMPARE(f.scalar("select dic_stan_zapisi_id from reg_kadr_pd").toInt(), 0);
        // equal rates: the newest accession wins
        QCOMPARE(f.scalar("select reg_kadr_rabota_id from reg_kadr_rabota where noviy = 'так'").toInt(), 2);
        QCOMPARE(f.scalar("select count(*) from reg_kadr_rabota where noviy = 'так'").toInt(), 1);
    }

    // With the status put right, the full check's other findings are written too: the staff type
    // of form 17 becomes the worker's, the speciality that of the main post's staff position.
    void correctionsOfTheFullCheck() {
        const TWorkerKey w = f.addWorker(1, "Бондар Петро", 4);
        f.exec("update reg_kadr_pd set dic_med_prac_id = 2, dic_spec_id2 = null");
        f.addPost(w, 1, 1, 1);
        educate(w);
        ordered();
        db::Transaction tr(*f.db);
        TNVerifyWorker v(*f.db, tr);
        QVERIFY(v.Prepare(w));
        QVERIFY(!v.Verify());
        QCOMPARE(codesText(v.Messages().Codes()), QString("1"));
        v.NeedCorrectStatus = true;
        v.Correct();
        tr.commit();
        QCOMPARE(f.scalar("select dic_stan_zapisi_id from reg_kadr_pd").toInt(), 0);
        QCOMPARE(f.scalar("select dic_med_prac_id from reg_kadr_pd").toInt(), 1);
        QCOMPARE(f.scalar("select dic_spec_id2 from reg_kadr_pd").toInt(), 47);
    }

    // The status correction after a change writes only when the status differs.
    void statusCorrection() {
        const TWorkerKey w = f.addWorker(1, "Бондар Петро");
        f.addPost(w, 1, 1, 1);
        {
            const QStringList before = f.snapshot();
            db::Transaction tr(*f.db);
            tr.start();
            QVERIFY(!TNVerifyWorker::WorkerStatusCorrection(*f.db, tr, w));
            tr.commit();
            QCOMPARE(f.snapshot(), before);
        }
        f.exec("update reg_kadr_rabota set stan_zapisi = '2', priyiom_date_off = '2024-01-31'");
        db::Transaction tr(*f.db);
        tr.start();
        QVERIFY(TNVerifyWorker::WorkerStatusCorrection(*f.db, tr, w));
        tr.commit();
        QCOMPARE(f.scalar("select dic_stan_zapisi_id from reg_kadr_pd").toInt(), 9);
    }

    // A stored card takes the status its posts imply, in the same store.
    void storedCardTakesTheImpliedStatus() {
        const TWorkerKey w = f.addWorker(1, "Бондар Петро", 0);
        f.addPost(w, 1, 1, 1, 0, "3");
        personnel::TCardRecord card = personnel::LoadCard(*f.db, w);
        card.set("TEL", QStringLiteral("0382-65-43-21"));
        QVERIFY(personnel::StoreCard(*f.db, card));
        QCOMPARE(f.scalar("select dic_stan_zapisi_id from reg_kadr_pd").toInt(), 4);
        QCOMPARE(card.value("DIC_STAN_ZAPISI_ID").toInt(), 4);
        QCOMPARE(f.scalar("select tel from reg_kadr_pd").toString(), QString("0382-65-43-21"));
    }

    // Texts: parameters in place of "%s", the marker without text, a list of messages.
    void messageTexts() {
        TVerifyMessages m;
        m.AddError(30, {"01.03.2015", "01.03.2015", "Лікар-терапевт"});
        m.AddError(-1);
        m.AddWarning(28, {"Дата наказу"});
        m.AddError(8);
        m.AddError(8);
        QVERIFY(m.Item(0).Text().startsWith(QStringLiteral("В закладці посади дата звільнення (01.03.2015) менша або рівна даті "
                                                           "прийому (01.03.2015) на посаду \"Лікар-терапевт\" \r(")));
        QCOMPARE(m.Item(1).Text(), QString("Error #-1"));
        QCOMPARE(m.WarningMessages(), QString("В закладці посади заповнені не всі необхідні поля: Дата наказу"));
        const TCodedMessage ten{17, TVerifyMessageType::vmtError, QStringList(10, QStringLiteral("x"))};
        QVERIFY(ten.Text().contains(QStringLiteral("\"%s\"")));
        m.DeleteMessage(8);
        QVERIFY(m.Exists(8));
        QCOMPARE(m.Codes(), (QList<int>{30, -1, 28, 8}));
        QVERIFY(m.Exists({5, 28}));
        QVERIFY(!m.Exists({5, 6}));
    }
};

VC_TEST_GUILESS_MAIN(TstWorkerVerifier)
#include "tst_workerverifier.moc"
