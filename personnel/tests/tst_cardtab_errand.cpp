// The business-trip certificate: the length of the trip and the order date as the form writes
// them, the post with and without its subdivision, and the worker read with the main post that is
// still held, as table cases; printed from the absences tab on a trip row and on a sick leave (the
// blank form), stored as ODT and as DOCX and read back with every marker filled.
#include "core/tests/support/TestMain.h"
#include "personnel/cardtabs/ErrandCertificate.h"
#include "personnel/cardtabs/ui/AbsenceTabForm.h"
#include "personnel/cardtabs/ui/PracticeTabForms.h"
#include "personnel/tests/CardTabTestSupport.h"
#include "office/engine/OfficeService.h"
#include "office/tests/OfficeFixture.h"
#include "shell/forms/WorkingDate.h"
#include "shell/tests/ShellTestSupport.h"

#include <QRegularExpression>
#include <QTest>

using namespace vc;
using namespace vc::cardtabs;

namespace {
const TWorkerKey kWorker{{3, 1, 2, 10}, 1};
QString markerText(const QList<TErrandMarker>& markers, const QString& marker) {
    for (const TErrandMarker& m : markers)
        if (m.marker == marker)
            return m.text;
    return QStringLiteral("<missing>");
}
} // namespace

class TstCardTabErrand : public QObject {
    Q_OBJECT

    test::CardTabFixture f;
    test::OfficeTestEnv env;

    std::unique_ptr<TFormReg_Kadr_Neprac> openTab() {
        auto tab = f.openTab(QStringLiteral("TFormReg_Kadr_Neprac"));
        return std::unique_ptr<TFormReg_Kadr_Neprac>(qobject_cast<TFormReg_Kadr_Neprac*>(tab.release()));
    }
    static QString post(int id, const char* state, const char* main, const char* name, const char* subdivision) {
        return QStringLiteral("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                              "reg_kadr_rabota_id, stan_zapisi, noviy, nazva_pos_shtat, nazva_podr) values "
                              "(3, 1, 2, 10, 1, %1, '%2', '%3', %4, %5)")
            .arg(id).arg(QLatin1String(state), QString::fromUtf8(main), QString::fromUtf8(name), QString::fromUtf8(subdivision));
    }
    static QString absence(int id, int kind, const char* days, const char* orderDate) {
        return QStringLiteral("insert into reg_kadr_neprac (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                              "reg_kadr_neprac_id, dic_vidsutnist_id, neprac_date_from, neprac_date_to, neprac_dni, locality, "
                              "destination, reason, nakaz_nom, nakaz_data) values (3, 1, 2, 10, 1, %1, %2, '2024-03-04', "
                              "'2024-03-08', %3, 'Кам''янець-Подільський', 'ТОВ \"Мар''їн дім\"', 'Навчання', '15-в', %4)")
            .arg(id).arg(kind).arg(QLatin1String(days), QLatin1String(orderDate));
    }

private slots:
    void initTestCase() {
        f.create();
        env.init();
        f.exec(QStringLiteral("update reg_kadr_pd set imya = 'Мар''яна', pobatkovi = 'Іванівна', pasport_ser = 'КМ', "
                              "pasport_nom = '654321' where reg_kadr_pd_id = 1"));
        SetWorkingDateSource([] { return QDate(2024, 3, 20); });
    }
    void cleanupTestCase() {
        env.cleanup();
        f.destroy();
    }
    void init() {
        f.exec(QStringLiteral("delete from reg_kadr_neprac"));
        f.exec(QStringLiteral("delete from reg_kadr_rabota"));
    }

    void days_data() {
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1") << QStringLiteral("1") << QStringLiteral(" 1 день");
        QTest::newRow("3") << QStringLiteral("3") << QStringLiteral("3 дні ");
        QTest::newRow("4") << QStringLiteral("4") << QStringLiteral("4 дні ");
        QTest::newRow("5") << QStringLiteral("5") << QStringLiteral("5 днів ");
        QTest::newRow("21") << QStringLiteral("21") << QStringLiteral("21 днів ");
        QTest::newRow("22") << QStringLiteral("22") << QStringLiteral("22 днів ");
        QTest::newRow("empty") << QString() << QStringLiteral(" днів ");
    }
    void days() {
        QFETCH(QString, days);
        QFETCH(QString, expected);
        QCOMPARE(ErrandDaysText(days), expected);
    }

    void markers_data() {
        QTest::addColumn<QString>("post");
        QTest::addColumn<QString>("subdivision");
        QTest::addColumn<QDate>("orderDate");
        QTest::addColumn<QStringList>("expected"); // <Посада>, <ДН>, <МН>, <РН>
        QTest::newRow("post and subdivision, dated")
            << QStringLiteral("Лікар") << QStringLiteral("Терапія") << QDate(2024, 3, 5)
            << QStringList{QStringLiteral("Лікар, Терапія"), QStringLiteral("5"), QStringLiteral("березня"), QStringLiteral("2024")};
        QTest::newRow("post alone, undated")
            << QStringLiteral("Лікар") << QString() << QDate()
            << QStringList{QStringLiteral("Лікар"), QStringLiteral("___"), QStringLiteral("__________"), QStringLiteral("20___ ")};
        QTest::newRow("subdivision alone") << QString() << QStringLiteral("Терапія") << QDate(2023, 12, 31)
                                           << QStringList{QStringLiteral("Терапія"), QStringLiteral("31"),
                                                          QStringLiteral("грудня"), QStringLiteral("2023")};
        QTest::newRow("neither") << QString() << QString() << QDate()
                                 << QStringList{QString(), QStringLiteral("___"), QStringLiteral("__________"),
                                                QStringLiteral("20___ ")};
    }
    void markers() {
        QFETCH(QString, post);
        QFETCH(QString, subdivision);
        QFETCH(QDate, orderDate);
        QFETCH(QStringList, expected);
        TErrandData d;
        d.post = post;
        d.subdivision = subdivision;
        d.orderDate = orderDate;
        const QList<TErrandMarker> m = ErrandMarkers(d);
        QCOMPARE((QStringList{markerText(m, QStringLiteral("<Посада>")), markerText(m, QStringLiteral("<ДН>")),
                              markerText(m, QStringLiteral("<МН>")), markerText(m, QStringLiteral("<РН>"))}),
                 expected);
        QCOMPARE(m.size(), 12);
    }

    // The worker's main post that is still held gives the post and subdivision; a dismissed one or
    // an additional post gives none; the blank key reads nothing.
    void readWorker_data() {
        QTest::addColumn<QStringList>("posts");
        QTest::addColumn<QString>("expected");
        QTest::newRow("main post held") << QStringList{post(1, "1", "так", "'Лікар-терапевт'", "'Терапевтичне відділення'")}
                                        << QStringLiteral("Лікар-терапевт|Терапевтичне відділення");
        QTest::newRow("main post without subdivision") << QStringList{post(1, "1", "так", "'Лікар-терапевт'", "null")}
                                                        << QStringLiteral("Лікар-терапевт|");
        QTest::newRow("main post dismissed") << QStringList{post(1, "2", "так", "'Лікар-терапевт'", "'Терапія'")}
                                             << QStringLiteral("|");
        QTest::newRow("additional post only") << QStringList{post(1, "1", "ні", "'Лікар-терапевт'", "'Терапія'")}
                                              << QStringLiteral("|");
    }
    void readWorker() {
        QFETCH(QStringList, posts);
        QFETCH(QString, expected);
        for (const QString& sql : posts)
            f.exec(sql);
        f.exec(absence(1, kBusinessTripKind, "5", "'2024-03-01'"));
        const TErrandData d = ReadErrand(*f.db, TErrandKey{kWorker, 1, false});
        QCOMPARE(d.post + QLatin1Char('|') + d.subdivision, expected);
        QCOMPARE(d.lastname + QLatin1Char(' ') + d.name, QStringLiteral("Кам'янська Мар'яна"));
        QCOMPARE(d.locality, QStringLiteral("Кам'янець-Подільський"));
        QCOMPARE(d.days, QStringLiteral("5"));
        const TErrandData blank = ReadErrand(*f.db, TErrandKey{});
        QVERIFY(blank.lastname.isEmpty() && blank.locality.isEmpty() && !blank.orderDate.isValid());
    }

    // Printed from the tab on the trip row and on a sick leave, in both suites: every marker is
    // replaced, the trip's values are there, the blank form carries only the underscores.
    void printed_data() {
        QTest::addColumn<int>("suite");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        const QStringList trip{QStringLiteral("Кам'янська Мар'яна Іванівна"), QStringLiteral("Лікар-терапевт, Терапевтичне відділення"),
                               QStringLiteral("Кам'янець-Подільський"), QStringLiteral("ТОВ \"Мар'їн дім\""),
                               QStringLiteral("5 днів"), QStringLiteral("Навчання"), QStringLiteral("«1» березня 2024"),
                               QStringLiteral("№ 15-в"), QStringLiteral("серія КМ № 654321")};
        const QStringList blank{QStringLiteral("«___» __________ 20___"), QStringLiteral("Строк відрядження: днів")};
        QTest::newRow("trip, ODT") << 1 << kBusinessTripKind << trip << blank;
        QTest::newRow("trip, DOCX") << 2 << kBusinessTripKind << trip << blank;
        QTest::newRow("sick leave, ODT") << 1 << 2 << blank << trip;
        QTest::newRow("sick leave, DOCX") << 2 << 2 << blank << trip;
    }
    void printed() {
        QFETCH(int, suite);
        QFETCH(int, kind);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        f.exec(post(1, "1", "так", "'Лікар-терапевт'", "'Терапевтичне відділення'"));
        f.exec(absence(1, kind, "5", "'2024-03-01'"));
        auto tab = openTab();
        QVERIFY(tab);
        QCOMPARE(tab->d_s().recordCount(), 1);
        const QString before = output::lastStoredDocument();
        QVERIFY(tab->PrintErrand(suite));
        const QString stored = output::lastStoredDocument();
        QVERIFY(stored != before);
        QVERIFY(stored.endsWith(suite == 1 ? QStringLiteral(".odt") : QStringLiteral(".docx")));
        const test::StoredText doc = suite == 1 ? test::readOdt(stored) : test::readDocx(stored);
        const QString text = doc.plain.simplified();
        QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("<[^>]+>"))), qPrintable(text));
        for (const QString& p : present)
            QVERIFY2(text.contains(p), qPrintable(p + QStringLiteral(" ~ ") + text));
        for (const QString& a : absent)
            QVERIFY2(!text.contains(a), qPrintable(a + QStringLiteral(" ~ ") + text));
    }
};

VC_TEST_MAIN(TstCardTabErrand)
#include "tst_cardtab_errand.moc"
