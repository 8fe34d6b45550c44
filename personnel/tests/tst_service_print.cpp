// The length-of-service prints stored as ODS and XLSX and read back: the protocol of a worker
// (the entries the computation used, the deducted one marked, the one after the date left out)
// and the report's list with its titles and the kind column by suite.
#include "core/tests/support/TestMain.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/settings/Settings.h"
#include "institutions/tests/UstanFixture.h"
#include "personnel/tests/RowInserts.h"
#include "personnel/workhistory/ExperiencePrint.h"
#include "personnel/workhistory/ui/ReportExperiencies.h"
#include "shell/widgets/DateEdit.h"
#include "office/tests/OfficeFixture.h"

using namespace vc;
using namespace vc::personnel;

namespace {
const TWorkerKey kWorker{{3, 1, 2, 10}, 5};
void preferSuite(int item) { TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, item); }
} // namespace

class TstServicePrint : public QObject {
    Q_OBJECT
    test::OfficeTestEnv env;
    test::UstanFixture f;
    QStringList messages;

    TExperienceSource src() { return {*f.db, *f.tr}; }

    void addBook(int id, const QDate& from, const QVariant& to, const QString& text, const QVariant& subtract) {
        QVariantMap row = WorkerParams(kWorker);
        row.insert({{"reg_kadr_trud_id", id},
                    {"trud_date_from", from},
                    {"trud_date_to", to},
                    {"experiencies", QStringLiteral("загальний, медичний")},
                    {"substract", subtract},
                    {"nazva_vidom_rob", text}});
        f.exec(test::InsertStatement("reg_kadr_trud", row), row);
    }

private slots:
    void initTestCase() {
        env.init();
        f.create();
        SetMessageHandler([this](const MessageRequest& r) {
            messages << r.text;
            return int(mrYes);
        });
        f.exec("update prg_tuning set syst_date = '2024-06-15'");
        QVariantMap p = WorkerParams(kWorker);
        f.exec("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, prizvische, "
               "imya, pobatkovi) values (:dic_oblast_id, :gruppa, :territoriy, :nom_ustan, :reg_kadr_pd_id, "
               "'Дем''яненко', 'Мар''яна', 'Іванівна')",
               p);
        f.exec("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
               "reg_kadr_rabota_id, noviy, stan_zapisi, nazva_podr, nazva_pos_shtat) values (:dic_oblast_id, :gruppa, "
               ":territoriy, :nom_ustan, :reg_kadr_pd_id, 1, 'так', '1', 'Терапевтичне відділення', 'лікар-терапевт')",
               p);
        f.exec("insert into reg_kadr_experience (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
               "reg_kadr_experience_id, dic_experience_type_id, years, months, days, accededate, mark) values "
               "(:dic_oblast_id, :gruppa, :territoriy, :nom_ustan, :reg_kadr_pd_id, 1, 2, 10, 2, 5, '2015-03-01', 0)",
               p);
        addBook(1, QDate(2015, 3, 1), QVariant(), "Прийнята на посаду лікаря-терапевта", QVariant());
        addBook(2, QDate(2020, 1, 1), QDate(2020, 1, 31), "Відпустка без збереження", "1");
        addBook(3, QDate(2025, 1, 1), QVariant(), "Пізніший запис", "0");
    }
    void cleanupTestCase() {
        SetMessageHandler({});
        env.cleanup();
    }

    void protocolData() {
        const TExperienceProtocol p = BuildExperienceProtocol(src(), kWorker, 2, QDate(2024, 3, 1));
        f.tr->commit();
        QCOMPARE(p.rows.size(), size_t(2)); // the entry after the date is not listed
        QCOMPARE(p.rows[0].length, (TExperienceAmount{9, 0, 0}));
        QVERIFY(p.rows[1].deducted);
        QCOMPARE(p.resultText, QStringLiteral("років: 19  місяців: 1  днів: 7"));
        QCOMPARE(p.storedText, QStringLiteral("років: 10  місяців: 2  днів: 5"));
        // no date: the working date, not the clock
        QCOMPARE(BuildExperienceProtocol(src(), kWorker, 2, QDate()).date, QDate(2024, 6, 15));
        f.tr->commit();
    }

    void protocol_data() {
        QTest::addColumn<int>("preference");
        QTest::newRow("ods") << 1;
        QTest::newRow("xlsx") << 0;
    }
    void protocol() {
        QFETCH(int, preference);
        preferSuite(preference);
        QVERIFY(PrintExperienceProtocol(src(), kWorker, 2, QDate(2024, 3, 1)));
        f.tr->commit();
        const QString file = output::lastStoredDocument();
        QVERIFY(file.endsWith(preference == 1 ? ".ods" : ".xlsx"));
        const test::StoredSheet s = preference == 1 ? test::readOds(file) : test::readXlsx(file);
        QCOMPARE(s.text(3, 4), QStringLiteral("Дем'яненко Мар'яна Іванівна"));
        QCOMPARE(s.text(3, 5), QStringLiteral("лікар-терапевт"));
        QCOMPARE(s.text(3, 7), QStringLiteral("01.03.2015"));
        QCOMPARE(s.text(3, 10), QStringLiteral("років: 19  місяців: 1  днів: 7"));
        QCOMPARE(s.text(0, 12), QStringLiteral("№ п/п")); // the template's header
        QCOMPARE(s.text(1, 14), QStringLiteral("01.03.2015"));
        QCOMPARE(s.text(6, 14), QStringLiteral("9"));
        QCOMPARE(s.text(3, 15), QStringLiteral("(вираховується) Відпустка без збереження"));
        QCOMPARE(s.text(3, 16), QString());
    }

    void report_data() {
        QTest::addColumn<int>("preference");
        QTest::addColumn<int>("kind");
        QTest::newRow("ods, all kinds") << 1 << 0;
        QTest::newRow("ods, one kind") << 1 << 2;
        QTest::newRow("xlsx, all kinds") << 0 << 0;
        QTest::newRow("xlsx, one kind") << 0 << 2;
    }
    void report() {
        QFETCH(int, preference);
        QFETCH(int, kind);
        preferSuite(preference);
        TExperienceReportConditions c;
        c.p = QDate(2024, 3, 1);
        c.kind = kind;
        c.institution = {3, 1, 2, 10};
        const TExperienceReportResult r = TExperienceReport::Build(src(), c);
        QCOMPARE(r.listed, 1); // a worker without a status is listed
        QVERIFY(PrintExperienceReport(src(), r.rows, c.institution, kind, c.p, QDate(), 1));
        f.tr->commit();
        const QString file = output::lastStoredDocument();
        const test::StoredSheet s = preference == 1 ? test::readOds(file) : test::readXlsx(file);
        QCOMPARE(s.text(0, 0), QStringLiteral("Міська лікарня №1"));
        QCOMPARE(s.text(0, 1), QStringLiteral("Дата друку: 15.06.2024"));
        QCOMPARE(s.text(0, 2), kind ? QStringLiteral("Звіт по стажу: стаж для надбавки за вислугу років (медичний)")
                                    : QStringLiteral("Звіт по стажам"));
        const bool withKind = preference == 1 || kind == 0;
        QCOMPARE(s.text(withKind ? 5 : 4, 4), QStringLiteral("Стаж на дату: 01.03.2024"));
        QCOMPARE(s.text(1, 6), QStringLiteral("    Пiдpоздiл: ")); // no staff row behind the post
        QCOMPARE(s.text(1, 7), QStringLiteral("Дем'яненко Мар'яна Іванівна"));
        QCOMPARE(s.text(withKind ? 5 : 4, 7), QStringLiteral("19"));
        QCOMPARE(s.text(withKind ? 7 : 6, 7), QStringLiteral("7"));
        if (withKind)
            QCOMPARE(s.text(4, 7), QStringLiteral("стаж для надбавки за вислугу років (медичний)"));
    }

    // "Друк таблиці (F11)" of the report window: the list as its grid shows it.
    void reportTable_data() {
        QTest::addColumn<int>("preference");
        QTest::newRow("ods") << 1;
        QTest::newRow("xlsx") << 0;
    }
    void reportTable() {
        QFETCH(int, preference);
        preferSuite(preference);
        TReportExperienciesForm w(src());
        w.SetInstitution({3, 1, 2, 10});
        w.findChild<TDateEdit*>(QStringLiteral("ExperienceDateEdit"))->setDate(QDate(2024, 3, 1));
        w.ExecuteButtonClick();
        QVERIFY(w.PrintTable());
        f.tr->commit();
        const QString file = output::lastStoredDocument();
        QVERIFY(file.endsWith(preference == 1 ? ".ods" : ".xlsx"));
        const test::StoredSheet s = preference == 1 ? test::readOds(file) : test::readXlsx(file);
        int nameRow = -1;
        for (int r = 0; r <= s.rowCount() && nameRow < 0; ++r)
            if (s.text(1, r) == QStringLiteral("Дем'яненко Мар'яна Іванівна"))
                nameRow = r;
        QVERIFY(nameRow > 0);
        // the grid's visible columns: no subdivision and no change date in mode 1
        QStringList titles;
        for (int c = 0; c < 8; ++c)
            titles << s.text(c, 0);
        QCOMPARE(titles, (QStringList{"№ п/п", "ПІБ", "Таб.№", "Посада", "Вид стажу", "Років", "Місяців", "Днів"}));
        QCOMPARE(s.text(5, nameRow), QStringLiteral("19"));
        QCOMPARE(s.text(7, nameRow), QStringLiteral("7"));
    }
};

VC_TEST_MAIN(TstServicePrint)
#include "tst_service_print.moc"
