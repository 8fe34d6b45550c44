// Two repairs of the register check on a small demo database: the vacation check of every worker
// checked (lent by the vacations subsystem, in the run's one transaction) and the card's reference
// to the post flagged main. A writing run repairs the planted fault and lists it with its old and
// new value, a check-only run lists the same and changes nothing, a failing run leaves everything
// as it was, a run of one institution leaves another's vacations alone, and a run without the
// vacations subsystem goes on without the vacation check.
#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/tests/support/TestDatabase.h"
#include "verification/tests/DemoCopy.h"
#include "scripts/demo/DemoData.h"
#include "vacations/VacationBatch.h"
#include "verification/RegisterVerification.h"
#include "verification/VerificationHooks.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace vc;

namespace {

const QDate kRepairsToday(2024, 6, 3);




QVariantMap workerParams(const TInstitutionKey& k, int worker, int id = 0) {
    return {{QStringLiteral("r"), k.Region}, {QStringLiteral("g"), k.Group},       {QStringLiteral("t"), k.Territory},
            {QStringLiteral("n"), k.Institution}, {QStringLiteral("w"), worker}, {QStringLiteral("id"), id}};
}

const QString kOfWorker =
    QStringLiteral(" where dic_oblast_id = :r and gruppa = :g and territoriy = :t and nom_ustan = :n and reg_kadr_pd_id = :w");

// A vacation record of the main kind with a post and a working year, of the institution.
struct Record {
    TInstitutionKey institution;
    int worker = 0, id = 0;
};

// The values listed for one column of one row.
QList<TVerifyChange> listed(const TRegisterVerification& v, const QString& table, const QString& record, const QString& column) {
    QList<TVerifyChange> out;
    for (const TVerifyChange& c : v.Changes())
        if (c.table == table && c.record == record && c.column == column)
            out.append(c);
    return out;
}

QString vacationRecord(const Record& r) {
    return TVerifyResult::MessageKey(r.institution.Region, r.institution.Group, r.institution.Territory,
                                     r.institution.Institution, r.worker, r.id);
}

int countVacationChanges(const TRegisterVerification& v) {
    int n = 0;
    for (const TVerifyChange& c : v.Changes())
        n += c.table == QStringLiteral("REG_KADR_VIDP") || c.table == QStringLiteral("REG_VACATION_REST") ? 1 : 0;
    return n;
}

} // namespace

class TestWorkerRepairs : public QObject, test::DemoCopyFixture {
    Q_OBJECT

    TRegisterVerification run(bool checkOnly, std::optional<TInstitutionKey> only = std::nullopt) {
        TRegisterVerifyOptions o = test::VerifyOptions(kRepairsToday, checkOnly, only);
        o.staff = false;
        return test::RunWith(*d, o);
    }

    // A record of the main kind, with a post and a working year, of the institution (the recount
    // of its year gives each record's days from the year's due days and the days used, so a
    // wrong value in one record changes nothing else); `skip` records passed over.
    Record mainRecord(const TInstitutionKey& k, int skip = 0) {
        const auto found = test::SelectRows(
            *d,
            QStringLiteral("select v.reg_kadr_pd_id, v.reg_kadr_vidp_id from reg_kadr_vidp v where v.dic_oblast_id = :r and "
                           "v.gruppa = :g and v.territoriy = :t and v.nom_ustan = :n and v.dic_vidpustka_vid_id = 1 and "
                           "v.reg_kadr_rabota_id is not null and v.period_date_from is not null and v.vidp_date_from is not "
                           "null order by 1, 2"),
            workerParams(k, 0));
        if (found.size() <= skip)
            return {};
        return {k, found[skip][0].toInt(), found[skip][1].toInt()};
    }

    QVariant recordValue(const Record& r, const char* column) {
        return test::SelectValue(*d, QStringLiteral("select %1 from reg_kadr_vidp").arg(QLatin1String(column)) + kOfWorker +
                                   QStringLiteral(" and reg_kadr_vidp_id = :id"),
                           workerParams(r.institution, r.worker, r.id));
    }

    void setRecord(const Record& r, const char* column, const QVariant& value) {
        QVariantMap p = workerParams(r.institution, r.worker, r.id);
        p.insert(QStringLiteral("v"), value);
        test::ExecuteCommitted(*d, QStringLiteral("update reg_kadr_vidp set %1 = :v").arg(QLatin1String(column)) + kOfWorker +
                        QStringLiteral(" and reg_kadr_vidp_id = :id"),
                p);
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        d = test::AttachDemoCopy(dir, test::TwoRegionDemo(40, kRepairsToday));
        QVERIFY(d);
        institutions = test::InstitutionsOf(*d);
        QVERIFY(institutions.size() >= 2);
        verificationHooks().vacationRecheck = &vacations::MakeVacationRecheck;
        // a first run brings the demo in line; then nothing is left for the vacation check
        run(false);
        const TRegisterVerification again = run(true);
        QCOMPARE(countVacationChanges(again), 0);
    }

    void cleanupTestCase() { verificationHooks().vacationRecheck = nullptr; }

    void init() { verificationHooks().vacationRecheck = &vacations::MakeVacationRecheck; }

    // Wrong days stored in a record: listed and left by a check-only run, repaired and listed by
    // a writing run, nothing left after it.
    void wrongStoredDays_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("planted");
        QTest::newRow("days left") << QStringLiteral("OSTAL_DNI") << 3;
        QTest::newRow("sick-leave days given back without a sick leave") << QStringLiteral("ADDDAYS") << 4;
        QTest::newRow("unpaid-leave days the year does not take off") << QStringLiteral("SUBDAYS") << 2;
    }
    void wrongStoredDays() {
        QFETCH(QString, column);
        QFETCH(int, planted);
        const Record r = mainRecord(institutions.front());
        QVERIFY2(r.id > 0, "the demo has vacations of the main kind");
        const QByteArray name = column.toLatin1();
        const QVariant right = recordValue(r, name.constData());
        const QVariant wrong = column == QStringLiteral("OSTAL_DNI") ? right.toInt() + planted : planted;
        QVERIFY(right.toInt() != wrong.toInt());
        setRecord(r, name.constData(), wrong);

        const TRegisterVerification check = run(true);
        auto found = listed(check, QStringLiteral("REG_KADR_VIDP"), vacationRecord(r), column);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].oldValue, wrong.toString());
        QCOMPARE(found[0].newValue, right.toString());
        QCOMPARE(recordValue(r, name.constData()).toInt(), wrong.toInt());

        const TRegisterVerification repair = run(false);
        found = listed(repair, QStringLiteral("REG_KADR_VIDP"), vacationRecord(r), column);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].oldValue, wrong.toString());
        QCOMPARE(found[0].newValue, right.toString());
        QCOMPARE(recordValue(r, name.constData()).toInt(), right.toInt());
        // (the other days of the record were right: only the planted column is listed for it)
        int others = 0;
        for (const TVerifyChange& c : repair.Changes())
            others += c.table == QStringLiteral("REG_KADR_VIDP") && c.record == vacationRecord(r) && c.column != column ? 1 : 0;
        QCOMPARE(others, 0);
        QCOMPARE(countVacationChanges(run(true)), 0);
    }

    // A record without its post, which the check's own link to the main post does not take (no
    // days left and a later vacation of its kind): the vacation check links it to the post of its
    // names whose hiring day and month start its working year.
    void recordWithoutPost() {
        const TInstitutionKey k = institutions.front();
        const auto found = test::SelectRows(
            *d,
            QStringLiteral(
                "select v.reg_kadr_pd_id, v.reg_kadr_vidp_id, v.reg_kadr_rabota_id from reg_kadr_vidp v join reg_kadr_rabota "
                "r on (r.dic_oblast_id = v.dic_oblast_id and r.gruppa = v.gruppa and r.territoriy = v.territoriy and "
                "r.nom_ustan = v.nom_ustan and r.reg_kadr_pd_id = v.reg_kadr_pd_id and r.reg_kadr_rabota_id = "
                "v.reg_kadr_rabota_id) where v.dic_oblast_id = :r and v.gruppa = :g and v.territoriy = :t and v.nom_ustan "
                "= :n and r.nazva_pos_shtat = v.nazva_dolgn and r.nazva_podr = v.nazva_podr and r.priyiom_date_on <= "
                "v.period_date_from and extract(day from r.priyiom_date_on) = extract(day from v.period_date_from) and "
                "extract(month from r.priyiom_date_on) = extract(month from v.period_date_from) and v.ostal_dni = 0 and "
                "exists (select 1 from reg_kadr_vidp l where l.dic_oblast_id = v.dic_oblast_id and l.gruppa = v.gruppa "
                "and l.territoriy = v.territoriy and l.nom_ustan = v.nom_ustan and l.reg_kadr_pd_id = v.reg_kadr_pd_id "
                "and l.dic_vidpustka_vid_id = v.dic_vidpustka_vid_id and l.vidp_date_from > v.vidp_date_from) and not "
                "exists (select 1 from reg_kadr_rabota o where o.dic_oblast_id = r.dic_oblast_id and o.gruppa = r.gruppa "
                "and o.territoriy = r.territoriy and o.nom_ustan = r.nom_ustan and o.reg_kadr_pd_id = r.reg_kadr_pd_id "
                "and o.reg_kadr_rabota_id <> r.reg_kadr_rabota_id and o.nazva_pos_shtat = r.nazva_pos_shtat and "
                "o.nazva_podr = r.nazva_podr) order by 1, 2"),
            workerParams(k, 0));
        QVERIFY2(!found.isEmpty(), "the demo has a used-up vacation followed by another of its kind");
        const Record r{k, found[0][0].toInt(), found[0][1].toInt()};
        const int post = found[0][2].toInt();
        setRecord(r, "REG_KADR_RABOTA_ID", QVariant());

        const TRegisterVerification check = run(true);
        auto links = listed(check, QStringLiteral("REG_KADR_VIDP"), vacationRecord(r), QStringLiteral("REG_KADR_RABOTA_ID"));
        QCOMPARE(links.size(), 1);
        QCOMPARE(links[0].oldValue, QString());
        QCOMPARE(links[0].newValue, QString::number(post));
        QVERIFY(recordValue(r, "REG_KADR_RABOTA_ID").isNull());

        const TRegisterVerification repair = run(false);
        links = listed(repair, QStringLiteral("REG_KADR_VIDP"), vacationRecord(r), QStringLiteral("REG_KADR_RABOTA_ID"));
        QCOMPARE(links.size(), 1);
        QCOMPARE(links[0].newValue, QString::number(post));
        QCOMPARE(recordValue(r, "REG_KADR_RABOTA_ID").toInt(), post);
        QCOMPARE(countVacationChanges(run(true)), 0);
    }

    // A cached rest that the records contradict is brought in line (or deleted when nothing is
    // left), listed with its old and new value; a check-only run leaves it.
    void cachedRestInLine() {
        const Record r = mainRecord(institutions.front(), 2);
        QVERIFY(r.id > 0);
        const auto rec = test::SelectRows(*d, QStringLiteral("select reg_kadr_rabota_id, period_date_from, period_date_to from reg_kadr_vidp") +
                                            kOfWorker + QStringLiteral(" and reg_kadr_vidp_id = :id"),
                                    workerParams(r.institution, r.worker, r.id));
        QCOMPARE(rec.size(), 1);
        const int post = rec[0][0].toInt();
        const QDate from = rec[0][1].toDate(), to = rec[0][2].toDate();
        QVariantMap p = workerParams(r.institution, r.worker);
        p.insert(QStringLiteral("post"), post);
        p.insert(QStringLiteral("b"), from);
        p.insert(QStringLiteral("e"), to);
        test::ExecuteCommitted(*d, QStringLiteral("update or insert into reg_vacation_rest (dic_oblast_id, gruppa, territoriy, nom_ustan, "
                                   "reg_kadr_pd_id, postname, podrname, vtype, bperiod, eperiod, rest, typename, postid) values "
                                   "(:r, :g, :t, :n, :w, 'x', 'x', 1, :b, :e, 99, 'x', :post) matching (dic_oblast_id, gruppa, "
                                   "territoriy, nom_ustan, reg_kadr_pd_id, vtype, bperiod, eperiod, postid)"),
                p);
        const QString cached = TVerifyResult::RecordKey(r.institution.Region, r.institution.Group, r.institution.Territory,
                                                        r.institution.Institution, r.worker) +
                               QStringLiteral("/%1/1/%2-%3").arg(post).arg(from.toString(QStringLiteral("dd.MM.yyyy")),
                                                                           to.toString(QStringLiteral("dd.MM.yyyy")));
        const QString rest = QStringLiteral("select rest from reg_vacation_rest") + kOfWorker +
                             QStringLiteral(" and vtype = 1 and postid = :post and bperiod = :b and eperiod = :e");
        const TRegisterVerification check = run(true);
        auto found = listed(check, QStringLiteral("REG_VACATION_REST"), cached, QStringLiteral("REST"));
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].oldValue, QStringLiteral("99"));
        QVERIFY(found[0].newValue != QStringLiteral("99"));
        QCOMPARE(test::SelectValue(*d, rest, p).toInt(), 99);
        const TRegisterVerification repair = run(false);
        found = listed(repair, QStringLiteral("REG_VACATION_REST"), cached, QStringLiteral("REST"));
        QCOMPARE(found.size(), 1);
        const QVariant now = test::SelectValue(*d, rest, p);
        if (found[0].newValue == RemovedValue())
            QVERIFY(!now.isValid() || now.isNull());
        else
            QCOMPARE(now.toString(), found[0].newValue);
        QVERIFY(listed(run(true), QStringLiteral("REG_VACATION_REST"), cached, QStringLiteral("REST")).isEmpty());
    }

    // A failure in the vacation check of a later worker rolls the whole run back: what it wrote
    // for an earlier worker and the earlier repairs are gone with it.
    void failureRollsBack() {
        const TInstitutionKey k = institutions.front();
        const Record first = mainRecord(k);
        QVERIFY(first.id > 0);
        Record later;
        for (int skip = 1; later.id == 0; ++skip) {
            const Record r = mainRecord(k, skip);
            QVERIFY2(r.id > 0, "the demo has vacations of two workers");
            if (r.worker != first.worker)
                later = r;
        }
        const int firstRight = recordValue(first, "OSTAL_DNI").toInt(), laterRight = recordValue(later, "OSTAL_DNI").toInt();
        setRecord(first, "OSTAL_DNI", firstRight + 2);
        setRecord(later, "OSTAL_DNI", laterRight + 2);
        // an earlier worker's status to correct
        const int worker =
            test::SelectValue(*d,
                        QStringLiteral("select min(k.reg_kadr_pd_id) from reg_kadr_pd k where k.dic_oblast_id = :r and "
                                       "k.gruppa = :g and k.territoriy = :t and k.nom_ustan = :n and k.dic_stan_zapisi_id = 0 "
                                       "and k.reg_kadr_pd_id < :w and exists (select 1 from reg_kadr_rabota p where "
                                       "p.dic_oblast_id = k.dic_oblast_id and p.gruppa = k.gruppa and p.territoriy = "
                                       "k.territoriy and p.nom_ustan = k.nom_ustan and p.reg_kadr_pd_id = k.reg_kadr_pd_id "
                                       "and p.stan_zapisi = '1')"),
                        workerParams(k, later.worker))
                .toInt();
        QVERIFY(worker > 0);
        test::ExecuteCommitted(*d, QStringLiteral("update reg_kadr_pd set dic_stan_zapisi_id = 8") + kOfWorker, workerParams(k, worker));
        // the later worker's record refused
        test::RefuseUpdates(
            *d, QStringLiteral("vacation"), QStringLiteral("reg_kadr_vidp"),
            QStringLiteral("new.reg_kadr_pd_id = %1 and new.reg_kadr_vidp_id = %2").arg(later.worker).arg(later.id));
        TRegisterVerification v(*d);
        TRegisterVerifyOptions o = test::VerifyOptions(kRepairsToday, false, k);
        o.staff = false;
        const bool thrown = test::RunRaises(v, o);
        test::DropRefusal(*d, QStringLiteral("vacation"));
        QVERIFY(thrown);
        QVERIFY(v.Changes().isEmpty());
        QCOMPARE(recordValue(first, "OSTAL_DNI").toInt(), firstRight + 2);
        QCOMPARE(recordValue(later, "OSTAL_DNI").toInt(), laterRight + 2);
        QCOMPARE(test::SelectValue(*d, QStringLiteral("select dic_stan_zapisi_id from reg_kadr_pd") + kOfWorker, workerParams(k, worker))
                     .toInt(),
                 8);
        // without the refusal the run repairs all three
        run(false);
        QCOMPARE(recordValue(first, "OSTAL_DNI").toInt(), firstRight);
        QCOMPARE(recordValue(later, "OSTAL_DNI").toInt(), laterRight);
        QVERIFY(test::SelectValue(*d, QStringLiteral("select dic_stan_zapisi_id from reg_kadr_pd") + kOfWorker, workerParams(k, worker))
                    .toInt() != 8);
    }

    // A run of one institution verifies its workers' vacations and leaves another's alone.
    void oneInstitutionOnly() {
        const Record home = mainRecord(institutions[0]);
        const Record other = mainRecord(institutions[1]);
        QVERIFY(home.id > 0 && other.id > 0);
        const int homeRight = recordValue(home, "OSTAL_DNI").toInt(), otherRight = recordValue(other, "OSTAL_DNI").toInt();
        setRecord(home, "OSTAL_DNI", homeRight + 1);
        setRecord(other, "OSTAL_DNI", otherRight + 1);
        const TRegisterVerification v = run(false, institutions[0]);
        QCOMPARE(listed(v, QStringLiteral("REG_KADR_VIDP"), vacationRecord(home), QStringLiteral("OSTAL_DNI")).size(), 1);
        QVERIFY(listed(v, QStringLiteral("REG_KADR_VIDP"), vacationRecord(other), QStringLiteral("OSTAL_DNI")).isEmpty());
        QCOMPARE(recordValue(home, "OSTAL_DNI").toInt(), homeRight);
        QCOMPARE(recordValue(other, "OSTAL_DNI").toInt(), otherRight + 1);
        run(false);
        QCOMPARE(recordValue(other, "OSTAL_DNI").toInt(), otherRight);
    }

    // Without the vacations subsystem the run checks the rest and leaves the vacations alone.
    void withoutVacationSubsystem() {
        const Record r = mainRecord(institutions.front(), 1);
        QVERIFY(r.id > 0);
        const int right = recordValue(r, "OSTAL_DNI").toInt();
        setRecord(r, "OSTAL_DNI", right + 4);
        verificationHooks().vacationRecheck = nullptr;
        const TRegisterVerification v = run(false);
        QVERIFY(v.WorkersChecked() > 0);
        QCOMPARE(countVacationChanges(v), 0);
        QCOMPARE(recordValue(r, "OSTAL_DNI").toInt(), right + 4);
        verificationHooks().vacationRecheck = &vacations::MakeVacationRecheck;
        run(false);
        QCOMPARE(recordValue(r, "OSTAL_DNI").toInt(), right);
    }

    // A post flagged main that the card does not name: the card is made to name it (as making a
    // post the main one does), listed; a check-only run lists the same and writes nothing; the
    // post's own change mark is not touched.
    void mainPostReference_data() {
        QTest::addColumn<bool>("dismissedPost");
        QTest::newRow("the card names a post that does not exist") << false;
        QTest::newRow("the card names a post the worker has left") << true;
    }
    void mainPostReference() {
        QFETCH(bool, dismissedPost);
        const TInstitutionKey k = institutions.front();
        // a working worker with one current post flagged main, named by the card, and (for the
        // second case) a post he has left
        const auto found = test::SelectRows(
            *d,
            QStringLiteral(
                "select k.reg_kadr_pd_id, r.reg_kadr_rabota_id, r.trg, (select max(o.reg_kadr_rabota_id) from "
                "reg_kadr_rabota o where o.dic_oblast_id = k.dic_oblast_id and o.gruppa = k.gruppa and o.territoriy = "
                "k.territoriy and o.nom_ustan = k.nom_ustan and o.reg_kadr_pd_id = k.reg_kadr_pd_id and o.stan_zapisi = "
                "'2') from reg_kadr_pd k join reg_kadr_rabota r on (r.dic_oblast_id = k.dic_oblast_id and r.gruppa = "
                "k.gruppa and r.territoriy = k.territoriy and r.nom_ustan = k.nom_ustan and r.reg_kadr_pd_id = "
                "k.reg_kadr_pd_id and r.reg_kadr_rabota_id = k.reg_kadr_rabota_id) where k.dic_oblast_id = :r and "
                "k.gruppa = :g and k.territoriy = :t and k.nom_ustan = :n and k.dic_stan_zapisi_id = 0 and r.noviy = "
                "'так' and r.stan_zapisi = '1' and r.dic_tip_sumis_id = 0 and 1 = (select count(*) from reg_kadr_rabota "
                "m where m.dic_oblast_id = k.dic_oblast_id and m.gruppa = k.gruppa and m.territoriy = k.territoriy and "
                "m.nom_ustan = k.nom_ustan and m.reg_kadr_pd_id = k.reg_kadr_pd_id and m.noviy = 'так' and "
                "m.stan_zapisi <> '2') order by 4 nulls last, 1"),
            workerParams(k, 0));
        QVERIFY(!found.isEmpty());
        const int worker = found[0][0].toInt(), main = found[0][1].toInt();
        const QVariant trg = found[0][2];
        const QVariant stale = dismissedPost ? found[0][3] : QVariant(main + 1000);
        QVERIFY2(!stale.isNull(), "the demo has a worker who has left a post");
        QVariantMap p = workerParams(k, worker);
        p.insert(QStringLiteral("v"), stale);
        test::ExecuteCommitted(*d, QStringLiteral("update reg_kadr_pd set reg_kadr_rabota_id = :v") + kOfWorker, p);
        const QString card = TVerifyResult::RecordKey(k.Region, k.Group, k.Territory, k.Institution, worker);
        auto reference = [&] {
            return test::SelectValue(*d, QStringLiteral("select reg_kadr_rabota_id from reg_kadr_pd") + kOfWorker, workerParams(k, worker));
        };

        const TRegisterVerification check = run(true, k);
        auto found2 = listed(check, QStringLiteral("REG_KADR_PD"), card, QStringLiteral("REG_KADR_RABOTA_ID"));
        QCOMPARE(found2.size(), 1);
        QCOMPARE(found2[0].oldValue, stale.toString());
        QCOMPARE(found2[0].newValue, QString::number(main));
        QCOMPARE(reference().toInt(), stale.toInt());

        const TRegisterVerification repair = run(false, k);
        found2 = listed(repair, QStringLiteral("REG_KADR_PD"), card, QStringLiteral("REG_KADR_RABOTA_ID"));
        QCOMPARE(found2.size(), 1);
        QCOMPARE(found2[0].newValue, QString::number(main));
        QCOMPARE(reference().toInt(), main);
        // one post flagged main, the one the card names, its change mark as it was
        QCOMPARE(test::SelectValue(*d, QStringLiteral("select count(*) from reg_kadr_rabota") + kOfWorker +
                                     QStringLiteral(" and noviy = 'так' and stan_zapisi <> '2'"),
                             workerParams(k, worker))
                     .toInt(),
                 1);
        QCOMPARE(test::SelectValue(*d, QStringLiteral("select trg from reg_kadr_rabota") + kOfWorker +
                                     QStringLiteral(" and reg_kadr_rabota_id = :id"),
                             workerParams(k, worker, main)),
                 trg);
        QVERIFY(listed(run(true, k), QStringLiteral("REG_KADR_PD"), card, QStringLiteral("REG_KADR_RABOTA_ID")).isEmpty());
    }
};

VC_TEST_GUILESS_MAIN(TestWorkerRepairs)
#include "tst_worker_repairs.moc"
