// Licences of an institution: add, edit, copy, delete, identifiers and checks.
#include "core/tests/support/TestMain.h"
#include "core/db/DataSet.h"
#include "institutions/tests/UstanFixture.h"
#include "institutions/ustan/UstanData.h"

using namespace vc;
using namespace vc::ustan;

class TstLicence : public QObject {
    Q_OBJECT
    test::UstanFixture f;

    std::unique_ptr<db::DataSet> licences(const TInstitutionKey& k, const QString& filter = {}) {
        auto ds = std::make_unique<db::DataSet>(*f.db, *f.tr);
        SetupLicenceDataSet(*ds, k, filter);
        f.tr->startIfNeeded();
        ds->open();
        return ds;
    }
    // A new licence as the editor stores it: checked, numbered, applied and committed.
    void addLicence(db::DataSet& ds, const TInstitutionKey& k, const QString& type, const QDate& to = {}) {
        ds.append();
        ds.setValue("dic_oblast_id", k.Region);
        ds.setValue("gruppa", k.Group);
        ds.setValue("territoriy", k.Territory);
        ds.setValue("nom_ustan", k.Institution);
        ds.setValue("issued_date", QDate(2024, 1, 10));
        ds.setValue("active_from_date", QDate(2024, 1, 15));
        ds.setValue("expiry_date", to.isValid() ? QVariant(to) : QVariant());
        ds.setValue("license_number", "АВ 123456");
        ds.setValue("issued_by", "МОЗ України");
        ds.setValue("what_licensed", type);
        ds.setValue("order_no", "15-К");
        QVERIFY(!CheckLicence(ds));
        ds.setValue("reg_ustan_license_id", NextLicenceId(*f.db, *f.tr, k));
        test::SaveCachedRow(ds);
    }

private slots:
    void initTestCase() { f.create(); }

    void identifiersCountPerInstitution() {
        QCOMPARE(NextLicenceId(*f.db, *f.tr, test::kFixtureHospital), 1);
        auto ds = licences(test::kFixtureHospital);
        addLicence(*ds, test::kFixtureHospital, "Медична практика");
        addLicence(*ds, test::kFixtureHospital, "Лікарські засоби", QDate(2029, 1, 15));
        addLicence(*ds, test::kFixtureHospital, "Ліцензія на обіг прекурсорів");
        QCOMPARE(f.count("reg_ustan_license"), 3);
        QCOMPARE(NextLicenceId(*f.db, *f.tr, test::kFixtureClinic), 1);
        // Deleting licence 2 of 1, 2, 3: the next is 4.
        QVERIFY(ds->locate("reg_ustan_license_id", 2));
        ds->remove();
        test::SaveCachedRow(*ds);
        QCOMPARE(f.count("reg_ustan_license"), 2);
        QCOMPARE(NextLicenceId(*f.db, *f.tr, test::kFixtureHospital), 4);
        // A licence without a valid-to date was stored.
        QVERIFY(f.scalar("select expiry_date from reg_ustan_license where reg_ustan_license_id = 1").isNull());
    }

    void editAndCopy() {
        auto ds = licences(test::kFixtureHospital);
        QVERIFY(ds->locate("reg_ustan_license_id", 1));
        ds->edit();
        ds->setValue("issued_by", "Кам'янець-Подільська ОДА");
        QVERIFY(!CheckLicence(*ds));
        test::SaveCachedRow(*ds);
        QCOMPARE(f.scalar("select issued_by from reg_ustan_license where reg_ustan_license_id = 1").toString(),
                 QStringLiteral("Кам'янець-Подільська ОДА"));
        // Copy keeps every value and gets a new id.
        QVariantMap source;
        for (const char* c : {"issued_date", "expiry_date", "active_from_date", "license_number", "issued_by",
                              "what_licensed", "order_no"})
            source.insert(c, ds->value(c));
        ds->append();
        ds->setValue("dic_oblast_id", test::kFixtureHospital.Region);
        ds->setValue("gruppa", test::kFixtureHospital.Group);
        ds->setValue("territoriy", test::kFixtureHospital.Territory);
        ds->setValue("nom_ustan", test::kFixtureHospital.Institution);
        for (auto it = source.begin(); it != source.end(); ++it)
            ds->setValue(it.key(), it.value());
        ds->setValue("reg_ustan_license_id", NextLicenceId(*f.db, *f.tr, test::kFixtureHospital));
        test::SaveCachedRow(*ds);
        QCOMPARE(f.scalar("select count(*) from reg_ustan_license where issued_by = 'Кам''янець-Подільська ОДА'").toInt(), 2);
        // A cancelled new licence leaves no row.
        ds->append();
        ds->cancel();
        ds->cancelUpdates();
        QCOMPARE(f.count("reg_ustan_license"), 3);
    }

    void filterByType_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rows");
        QTest::newRow("begins with, any case") << "мед" << 2;
        QTest::newRow("upper case") << "ЛІЦ" << 1;
        QTest::newRow("apostrophe is text") << "лік'" << 0;
        QTest::newRow("empty: all") << "  " << 3;
    }
    void filterByType() {
        QFETCH(QString, text);
        QFETCH(int, rows);
        QCOMPARE(licences(test::kFixtureHospital, text)->recordCount(), rows);
    }

    void checksRefuseInOrder_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("message");
        QTest::newRow("number") << "license_number" << "Заповніть поле \"Серія та номер ліцензії\".";
        QTest::newRow("issued by") << "issued_by" << "Заповніть поле \"Ким видано\".";
        QTest::newRow("valid from") << "active_from_date" << "Заповніть дату початку дії ліцензії";
        QTest::newRow("type") << "what_licensed" << "Заповніть поле \"Тип ліцензії\".";
        QTest::newRow("order") << "order_no" << "Заповніть поле \"Номер наказу\".";
        QTest::newRow("issue date") << "issued_date" << "Заповніть дату видачі ліцензії";
    }
    void checksRefuseInOrder() {
        QFETCH(QString, column);
        QFETCH(QString, message);
        auto ds = licences(test::kFixtureHospital);
        QVERIFY(ds->locate("reg_ustan_license_id", 1));
        ds->edit();
        ds->setValue(column, QVariant());
        const auto failure = CheckLicence(*ds);
        QVERIFY(failure);
        QCOMPARE(failure->message, message);
        QCOMPARE(failure->field, column.toUpper());
        ds->cancel();
    }

    void validityEndBeforeStartRefused() {
        auto ds = licences(test::kFixtureHospital);
        QVERIFY(ds->locate("reg_ustan_license_id", 1));
        ds->edit();
        ds->setValue("expiry_date", QDate(2023, 12, 31));
        const auto failure = CheckLicence(*ds);
        QVERIFY(failure);
        QCOMPARE(failure->field, QStringLiteral("ACTIVE_FROM_DATE"));
        ds->setValue("expiry_date", QDate(2024, 1, 15));
        QVERIFY(!CheckLicence(*ds));
        ds->cancel();
    }

    void deletedWithInstitution() {
        f.exec("delete from reg_ustan where dic_oblast_id = 3 and gruppa = 1 and territoriy = 2 and nom_ustan = 10");
        QCOMPARE(f.count("reg_ustan_license"), 0);
    }
};

VC_TEST_GUILESS_MAIN(TstLicence)
#include "tst_licence.moc"
