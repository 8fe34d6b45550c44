// Accreditation certificates of an institution: add, edit, delete, identifiers, date checks.
#include "core/tests/support/TestMain.h"
#include "core/db/DataSet.h"
#include "core/rules/Dates.h"
#include "institutions/tests/UstanFixture.h"
#include "institutions/ustan/UstanData.h"

using namespace vc;
using namespace vc::ustan;

class TstCert : public QObject {
    Q_OBJECT
    test::UstanFixture f;

    std::unique_ptr<db::DataSet> certificates(const TInstitutionKey& k, const QString& name = {},
                                              const QString& category = {}) {
        auto ds = std::make_unique<db::DataSet>(*f.db, *f.tr);
        SetupCertificateDataSet(*ds, k, name, category);
        f.tr->startIfNeeded();
        ds->open();
        return ds;
    }
    void fill(db::DataSet& ds, const TInstitutionKey& k, const QDate& from, const QDate& to, const QString& kateg) {
        ds.setValue("dic_oblast_id", k.Region);
        ds.setValue("gruppa", k.Group);
        ds.setValue("territoriy", k.Territory);
        ds.setValue("nom_ustan", k.Institution);
        ds.setValue("sert_date_from", from);
        ds.setValue("sert_date_from1", from);
        ds.setValue("sert_date_to", to);
        ds.setValue("sert_nom", "123/24");
        ds.setValue("sert_blank_ser", "АА");
        ds.setValue("sert_blank_nom", "000123");
        ds.setValue("dic_akred_id", 2);
        ds.setValue("protocol_date", from.addDays(-10));
        ds.setValue("protocol_nom", "7");
        ds.setValue("kateg", kateg);
    }
    void add(const TInstitutionKey& k, const QDate& from, const QString& kateg) {
        auto ds = certificates(k);
        ds->append();
        fill(*ds, k, from, DefaultCertificateEnd(from), kateg);
        QVERIFY(!CheckCertificate(*ds, {}));
        ds->setValue("reg_ustan_sert_id", NextCertificateId(*f.db, *f.tr, k));
        test::SaveCachedRow(*ds);
    }

private slots:
    void initTestCase() { f.create(); }

    void defaultEndIsThreeYears() {
        QCOMPARE(DefaultCertificateEnd(QDate(2024, 2, 1)), QDate(2027, 2, 1));
        QVERIFY(!DefaultCertificateEnd(QDate()).isValid());
    }

    void addEditDelete() {
        QCOMPARE(NextCertificateId(*f.db, *f.tr, test::kFixtureHospital), 1);
        add(test::kFixtureHospital, QDate(2020, 3, 1), "перша");
        add(test::kFixtureHospital, QDate(2023, 3, 1), "вища");
        add(test::kFixtureClinic, QDate(2022, 5, 1), "друга");
        QCOMPARE(NextCertificateId(*f.db, *f.tr, test::kFixtureHospital), 3);
        QCOMPARE(NextCertificateId(*f.db, *f.tr, test::kFixtureClinic), 2);
        auto ds = certificates(test::kFixtureHospital);
        QCOMPARE(ds->recordCount(), 2);
        QCOMPARE(ds->asDate("sert_date_from"), QDate(2020, 3, 1)); // ordered by issue date
        QCOMPARE(ds->asString("nazva"), QStringLiteral("Акредитаційна комісія обласної державної адміністрації"));
        ds->edit();
        ds->setValue("sert_nom", "124/24");
        QVERIFY(!CheckCertificate(*ds, {}));
        test::SaveCachedRow(*ds);
        QCOMPARE(f.scalar("select sert_nom from reg_ustan_sert where reg_ustan_sert_id = 1 and nom_ustan = 10").toString(),
                 QStringLiteral("124/24"));
        ds->remove();
        test::SaveCachedRow(*ds);
        QCOMPARE(f.scalar("select count(*) from reg_ustan_sert where nom_ustan = 10").toInt(), 1);
    }

    void filters_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("rows");
        QTest::newRow("commission begins with") << "акредитаційна" << "" << 1;
        QTest::newRow("category") << "" << "ВИЩА" << 1;
        QTest::newRow("other category") << "" << "перша" << 0;
        QTest::newRow("apostrophe") << "Центральна'" << "" << 0;
    }
    void filters() {
        QFETCH(QString, name);
        QFETCH(QString, category);
        QFETCH(int, rows);
        QCOMPARE(certificates(test::kFixtureHospital, name, category)->recordCount(), rows);
    }

    void checks_data() {
        QTest::addColumn<QDate>("issued");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("message");
        const QDate d(2024, 2, 1);
        QTest::newRow("no issue date") << QDate() << d << d.addYears(3) << "SERT_DATE_FROM"
                                       << "Заповніть дату видачі сертифіката";
        QTest::newRow("no start") << d << QDate() << d.addYears(3) << "SERT_DATE_FROM1"
                                  << "Заповніть \"Термін дії сертифіката з\"";
        QTest::newRow("no end") << d << d << QDate() << "SERT_DATE_TO" << "Заповніть \"Термін дії сертифіката по\"";
        QTest::newRow("issued after end") << d.addYears(4) << d << d.addYears(3) << "SERT_DATE_FROM"
                                          << DatesOrderMessageText("Дата видачі сертифіката");
        QTest::newRow("start after end") << d << d.addYears(4) << d.addYears(3) << "SERT_DATE_FROM1"
                                         << DatesOrderMessageText("Термін дії сертифіката з");
        QTest::newRow("364 days asks") << d << d << d.addDays(364) << "SERT_DATE_FROM1"
                                       << "Термін дії сертифіката менше ніж рік. Продовжити?";
    }
    void checks() {
        QFETCH(QDate, issued);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, field);
        QFETCH(QString, message);
        auto ds = certificates(test::kFixtureHospital);
        ds->append();
        fill(*ds, test::kFixtureHospital, from, to, "вища");
        ds->setValue("sert_date_from", issued.isValid() ? QVariant(issued) : QVariant());
        ds->setValue("sert_date_from1", from.isValid() ? QVariant(from) : QVariant());
        const auto failure = CheckCertificate(*ds, [](const TCheckFailure&) { return false; });
        QVERIFY(failure);
        QCOMPARE(failure->field, field);
        QCOMPARE(failure->message, message);
        ds->cancel();
    }

    void oneYearQuestion() {
        auto ds = certificates(test::kFixtureHospital);
        ds->append();
        const QDate d(2024, 2, 1);
        fill(*ds, test::kFixtureHospital, d, d.addDays(364), "вища");
        int asked = 0;
        QVERIFY(!CheckCertificate(*ds, [&](const TCheckFailure&) { ++asked; return true; }));
        QCOMPARE(asked, 1);
        ds->setValue("sert_date_to", d.addDays(365));
        QVERIFY(!CheckCertificate(*ds, [&](const TCheckFailure&) { ++asked; return false; }));
        QCOMPARE(asked, 1);
        for (const char* c : {"sert_nom", "kateg", "dic_akred_id"}) {
            ds->setValue(c, QVariant());
            const auto failure = CheckCertificate(*ds, {});
            QVERIFY(failure);
            QCOMPARE(failure->field, QString::fromLatin1(c).toUpper());
            ds->setValue(c, QString::fromLatin1(c) == QLatin1String("dic_akred_id") ? QVariant(1) : QVariant("x"));
        }
        ds->cancel();
    }

private:
    static QString DatesOrderMessageText(const char* first) {
        return DatesOrderMessage(QString::fromUtf8(first), QStringLiteral("Термін дії сертифіката по"));
    }
};

VC_TEST_GUILESS_MAIN(TstCert)
#include "tst_cert.moc"
