// The length of service read from the database: stored records and book entries of a worker,
// kinds matched as whole items, the working date for a record without a base date, new records
// and their removal with the clean-up of the book entries.
#include "core/tests/support/TestMain.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/PayServices.h"
#include "institutions/tests/UstanFixture.h"
#include "personnel/tests/RowInserts.h"
#include "personnel/workhistory/Experience.h"
#include "personnel/workhistory/WorkHistoryServices.h"

using namespace vc;
using namespace vc::personnel;

namespace {
const TWorkerKey kWorkerServiceRecords{{3, 1, 2, 10}, 5};
const TWorkerKey kOther{{3, 1, 2, 10}, 6};
} // namespace

class TstServiceRecords : public QObject {
    Q_OBJECT
    test::UstanFixture f;
    int m_bookId = 0;

    TExperienceSource src() { return {*f.db, *f.tr}; }

    void addWorker(const TWorkerKey& w, const QString& surname, const QVariant& hired) {
        QVariantMap row = WorkerParams(w);
        row.insert({{"prizvische", surname},
                    {"imya", QStringLiteral("Мар'яна")},
                    {"pobatkovi", QStringLiteral("Іванівна")},
                    {"prin_date", hired}});
        f.exec(test::InsertStatement("reg_kadr_pd", row), row);
    }
    void addBook(const TWorkerKey& w, const QDate& from, const QVariant& to, const QString& kinds,
                 const QString& subtract = QStringLiteral("0")) {
        QVariantMap row = WorkerParams(w);
        row.insert({{"reg_kadr_trud_id", ++m_bookId},
                    {"trud_date_from", from},
                    {"trud_date_to", to},
                    {"experiencies", kinds},
                    {"substract", subtract.isNull() ? QVariant() : QVariant(subtract)},
                    {"nazva_vidom_rob", QStringLiteral("Прийнята")}});
        f.exec(test::InsertStatement("reg_kadr_trud", row), row);
    }
    void addRecord(const TWorkerKey& w, int id, int kind, int y, int m, int d, const QVariant& base) {
        QVariantMap row = WorkerParams(w);
        row.insert({{"reg_kadr_experience_id", id},
                    {"dic_experience_type_id", kind},
                    {"years", y},
                    {"months", m},
                    {"days", d},
                    {"accededate", base},
                    {"mark", 0}});
        f.exec(test::InsertStatement("reg_kadr_experience", row), row);
    }
    QString text(const QDate& date, const TWorkerKey& w, int kind) {
        const QString t = TExperienceUtil::GetExperience(src(), date, w, kind, QString::fromUtf8(kExperienceFormat));
        f.tr->commit();
        return t;
    }

private slots:
    void initTestCase() {
        f.create();
        // a kind whose short name is a part of another's ("медичний")
        f.exec("insert into dic_experience_type (dic_experience_type_id, name, shortname, mark) "
               "values (7, 'стаж у медичних закладах області', 'мед', 0)");
        f.exec("update prg_tuning set syst_date = '2024-06-15'");
        addWorker(kWorkerServiceRecords, "Дем'яненко", QDate(2015, 3, 1));
        addWorker(kOther, "Кам'янська", QVariant());
        // stored medical service and the book from the hiring on
        addRecord(kWorkerServiceRecords, 1, 2, 10, 2, 5, QDate(2015, 3, 1));
        addBook(kWorkerServiceRecords, QDate(2015, 3, 1), QVariant(), "загальний, медичний");
        addBook(kWorkerServiceRecords, QDate(2020, 1, 1), QDate(2020, 1, 31), "медичний", "1"); // deducted
        addBook(kWorkerServiceRecords, QDate(2012, 1, 1), QDate(2012, 12, 31), "водій");
        addBook(kWorkerServiceRecords, QDate(2025, 1, 1), QVariant(), "медичний"); // after the dates below
    }

    void storedRecordAndBook() {
        // the worked case (19y 2m 6d) with January 2020 deducted: two pieces, each with both ends
        QCOMPARE(text(QDate(2024, 3, 1), kWorkerServiceRecords, 2), QStringLiteral("років: 19  місяців: 1  днів: 7"));
        // no stored record of the general kind: the book alone, both ends counted
        QCOMPARE(text(QDate(2016, 2, 29), kWorkerServiceRecords, 1), QStringLiteral("років: 0  місяців: 11  днів: 29"));
        // kinds by whole items: "мед" is part of "медичний" but no entry lists it
        QCOMPARE(text(QDate(2024, 3, 1), kWorkerServiceRecords, 7), QStringLiteral("років: 0  місяців: 0  днів: 0"));
        // the drivers' kind from its own entry; without a description the short text
        QCOMPARE(TExperienceUtil::GetExperience(src(), QDate(2024, 3, 1), kWorkerServiceRecords, 5, QString()),
                 QStringLiteral("років:1  міс:0  дн:1"));
        f.tr->commit();
        // before the base date
        QCOMPARE(text(QDate(2014, 3, 1), kWorkerServiceRecords, 2), QStringLiteral("Дата розрахунку менша за дату початку відліку"));
        // only time from a limit date
        QCOMPARE(TExperienceUtil::GetExperience(src(), QDate(2024, 1, 1), QDate(2024, 3, 1), kWorkerServiceRecords, 1, QString()),
                 QStringLiteral("років:0  міс:2  дн:1"));
        f.tr->commit();
    }

    void nullBaseDateTakesTheWorkingDate() {
        addRecord(kOther, 1, 1, 4, 0, 0, QVariant());
        QCOMPARE(text(QDate(2024, 6, 15), kOther, 1), QStringLiteral("років: 4  місяців: 0  днів: 0"));
        QCOMPARE(text(QDate(2024, 6, 1), kOther, 1), QStringLiteral("Дата розрахунку менша за дату початку відліку"));
    }

    void payServicesUseTheComputation() {
        // before registration the core knows no length of service
        payServices().experience = nullptr;
        QVERIFY(!GetExperience(kWorkerServiceRecords, 2, QDate(2024, 3, 1)));
        RegisterWorkHistoryServices();
        // without the program's data module there is nothing to read from
        QVERIFY(!GetExperience(kWorkerServiceRecords, 2, QDate(2024, 3, 1)));
    }

    void newRecordDefaults() {
        // the hiring date first
        personnel::TExperience e;
        e.New(src(), kWorkerServiceRecords);
        QCOMPARE(e.date, QDate(2015, 3, 1));
        QCOMPARE(e.id, 2);
        QCOMPARE(e.years + e.months + e.days, 0);
        f.tr->rollback();
        // no hiring date: the first book entry, else the working date
        const TWorkerKey third{{3, 1, 2, 10}, 7};
        addWorker(third, "Ковальчук", QVariant());
        QCOMPARE(personnel::TExperience::DefaultBaseDate(src(), third), QDate(2024, 6, 15));
        addBook(third, QDate(2010, 9, 1), QDate(2011, 8, 31), "загальний");
        QCOMPARE(personnel::TExperience::DefaultBaseDate(src(), third), QDate(2010, 9, 1));
        const int id = TExperienceUtil::NewExperience(src(), third, 3, QDate(2011, 9, 1));
        f.tr->commit();
        personnel::TExperience back;
        QVERIFY(back.Load(src(), third, id));
        QCOMPARE(back.type, 3);
        QCOMPARE(back.date, QDate(2011, 9, 1));
        QCOMPARE(TExperienceUtil::FindExperience(src(), third, 3), std::optional<int>(id));
        QCOMPARE(TExperienceUtil::FindExperience(src(), third, 4), std::optional<int>());
        back.specialityName = "Лікар-терапевт Кам'янець";
        back.years = 2;
        back.Save(src());
        f.tr->commit();
        QCOMPARE(TExperienceUtil::FindExperience(src(), third, 3, "кам'янець"), std::optional<int>(id));
        QCOMPARE(TExperienceUtil::FindExperience(src(), third, 3, "хірург"), std::optional<int>());
        f.tr->commit();
    }

    void kindLookups() {
        QCOMPARE(TExperienceUtil::GetDicId(src(), "медичний", true), 2);
        QCOMPARE(TExperienceUtil::GetDicId(src(), "загальний стаж", false), 1);
        QCOMPARE(TExperienceUtil::GetDicId(src(), "сім'я", true), 0);
        QCOMPARE(TExperienceUtil::GetDicShortName(src(), "безперервний стаж"), QStringLiteral("безперервний"));
        QCOMPARE(TExperienceUtil::KindNames(src()).size(), 7);
        f.tr->commit();
    }

    // Removing a record takes its kind out of the book entries as whole items, leaving the
    // other kinds intact, and deletes the record; all in the caller's transaction.
    void removeCleansTheBook() {
        const TWorkerKey w{{3, 1, 2, 10}, 8};
        addWorker(w, "Об'єднана", QDate(2020, 1, 1));
        addBook(w, QDate(2020, 1, 1), QVariant(), "загальний, медичний, мед");
        addBook(w, QDate(2021, 1, 1), QVariant(), "мед");
        addBook(w, QDate(2022, 1, 1), QVariant(), "медичний");
        addRecord(w, 1, 7, 1, 0, 0, QDate(2020, 1, 1));
        QVERIFY(TExperienceUtil::RemoveExperience(src(), w, 1));
        f.tr->rollback(); // cancelled: nothing changed
        QVERIFY(TExperienceUtil::FindExperience(src(), w, 7).has_value());
        QVERIFY(TExperienceUtil::RemoveExperience(src(), w, 1));
        f.tr->commit();
        QVERIFY(!TExperienceUtil::FindExperience(src(), w, 7).has_value());
        QVERIFY(!TExperienceUtil::RemoveExperience(src(), w, 1));
        db::Query q(*f.db, *f.tr);
        q.prepare("select experiencies from reg_kadr_trud where " + WorkerParamCondition() + " order by reg_kadr_trud_id");
        const QVariantMap params = WorkerParams(w);
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            q.setParam(it.key(), it.value());
        q.execute();
        QStringList lists;
        while (q.next())
            lists << (q.value(0).isValid() ? q.value(0).toString() : QStringLiteral("<null>"));
        q.close();
        f.tr->commit();
        QCOMPARE(lists, (QStringList{"загальний, медичний", "<null>", "медичний"}));
    }
};

VC_TEST_GUILESS_MAIN(TstServiceRecords)
#include "tst_service_records.moc"
