// Courses from the register of certificates: the number check, the question, the strict reading
// of the register's texts, the values a found certificate gives (speciality, kind, place, dates,
// points), "Пошук" in the course editor through the register interface, and the import of new
// certificates (each stored in its own transaction; an unreadable one ends the import and keeps
// those before it).
#include "core/tests/support/TestMain.h"
#include "personnel/cardtabs/Certificates.h"
#include "personnel/cardtabs/ui/CourseTabForm.h"
#include "personnel/cardtabs/ui/PracticeTabForms.h"
#include "personnel/tests/CardTabTestSupport.h"
#include "shell/forms/WorkingDate.h"
#include "shell/tests/ShellTestSupport.h"
#include "personnel/cardtabs/CertificateRegister.h"

#include <QLineEdit>
#include <QTest>

using namespace vc;
using namespace vc::cardtabs;

namespace {
TFoundCertificate certificate(const QString& number, const QString& speciality, const QString& kind, const QString& points,
                              const QString& created = QStringLiteral("15.03.2024")) {
    TFoundCertificate c;
    c.lastName = QStringLiteral("Кам'янська");
    c.firstName = QStringLiteral("Мар'яна");
    c.middleName = QStringLiteral("Іванівна");
    c.typeCourse = kind;
    c.courseName = QStringLiteral("Невідкладні стани в кардіології");
    c.timeCreated = created;
    c.pointsBpr = points;
    c.speciality = speciality;
    c.number = number;
    return c;
}
} // namespace

class TstCertificates : public QObject {
    Q_OBJECT

    test::CardTabFixture f;

private slots:
    void initTestCase() {
        f.create();
        f.exec(QStringLiteral("update or insert into dic_spec (dic_spec_id, nazva, dic_med_prac_id) values (901, 'Кардіологія', 1) matching (dic_spec_id)"));
        f.exec(QStringLiteral("update or insert into dic_prohodg (dic_prohodg_id, nazva, code) values (901, 'Кам''янецька академія', '0012') matching (dic_prohodg_id)"));
        f.exec(QStringLiteral("update or insert into dic_vid_pidg (dic_vid_pidg_id, nazva, dic_med_prac_id) values (901, 'Симуляційний тренінг', 1) matching (dic_vid_pidg_id)"));
        f.exec(QStringLiteral("update reg_kadr_pd set dic_med_prac_id2 = 1, imya = 'Мар''яна', pobatkovi = 'Іванівна' where reg_kadr_pd_id = 1"));
        SetWorkingDateSource([] { return QDate(2024, 3, 20); });
    }
    void cleanupTestCase() {
        cardtabs::certificateRegister() = {};
        f.destroy();
    }
    void init() { f.exec(QStringLiteral("delete from reg_kadr_kval")); }

    void numbers_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("full 2023") << QStringLiteral("2023-0012-1234567-123456") << true;
        QTest::newRow("short 2023") << QStringLiteral("2023-X") << true;
        QTest::newRow("2025 one digit short") << QStringLiteral("2025-0012-1234567-12345") << false;
        QTest::newRow("2025 full, blanks after") << QStringLiteral("2025-0012-1234567-123456  ") << true;
        QTest::newRow("leading blank") << QStringLiteral(" 2023-0012-1234567-123456") << false;
        QTest::newRow("no dash") << QStringLiteral("2023") << false;
        QTest::newRow("2019") << QStringLiteral("2019-0012-1234567-123456") << false;
        QTest::newRow("hostile") << QStringLiteral("2023-'; delete from reg_kadr_kval; --") << true;
    }
    void numbers() {
        QFETCH(QString, number);
        QFETCH(bool, accepted);
        QCOMPARE(IsCertificateNumberAccepted(number), accepted);
    }

    void question() {
        const QString q = FoundCertificateQuestion(certificate(QStringLiteral("2023-0012-1234567-123456"), {}, {}, QString()));
        QVERIFY(q.contains(QStringLiteral("ПІП: Кам'янська Мар'яна Іванівна\r\n")));
        QVERIFY(q.contains(QStringLiteral("Балів БПР: 0\r\n\r\n")));
        QVERIFY(!q.contains(QStringLiteral("Вид підготовки")));
        QVERIFY(q.endsWith(QStringLiteral("Записати знайдені дані?")));
    }

    // The register's texts are read strictly.
    void strictTexts() {
        QCOMPARE(ParseCertificatePoints(QStringLiteral(" 15 ")).toInt(), 15);
        QVERIFY(!ParseCertificatePoints(QStringLiteral("  ")).isValid());
        QVERIFY_THROWS_EXCEPTION(TCertificateTextError, ParseCertificatePoints(QStringLiteral("15; drop")));
        QCOMPARE(ParseRegisterDate(QStringLiteral("2024-03-04T10:00:00")), QDate(2024, 3, 4));
        QVERIFY_THROWS_EXCEPTION(TCertificateTextError, ParseRegisterDate(QStringLiteral("2024-02-30")));
        QCOMPARE(ParseCertificateDate(QStringLiteral("15.03.2024")), QDate(2024, 3, 15));
        QVERIFY_THROWS_EXCEPTION(TCertificateTextError, ParseCertificateDate(QStringLiteral("2024-03-15")));
    }

    // What a certificate gives: a speciality found by part of its name brings the place of the
    // number's code; one not found leaves speciality and place; a kind not in the dictionary is
    // asked of `addKind` for the speciality's staff type; a quote is only a character.
    void fill_data() {
        QTest::addColumn<QString>("speciality");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("specialityId");
        QTest::addColumn<QVariant>("placeId");
        QTest::addColumn<QVariant>("kindId");
        QTest::newRow("found") << QStringLiteral("кардіолог") << QStringLiteral("симуляційний") << QVariant(901) << QVariant(901) << QVariant(901);
        QTest::newRow("not found") << QStringLiteral("Ортодонтія') or ('1'='1") << QStringLiteral("Новий вид") << QVariant() << QVariant()
                                   << QVariant(777);
    }
    void fill() {
        QFETCH(QString, speciality);
        QFETCH(QString, kind);
        QFETCH(QVariant, specialityId);
        QFETCH(QVariant, placeId);
        QFETCH(QVariant, kindId);
        QString askedKind;
        int askedType = -1;
        db::Transaction rt(*f.db, db::TransactionParams::readOnly());
        TFoundCertificate c = certificate(QStringLiteral("2023-0012-1234567-123456"), speciality, kind, QStringLiteral("12"));
        c.startDate = QStringLiteral("2024-03-01");
        c.endDate = QStringLiteral("2024-03-14");
        const TCertificateFill got = FillFromCertificate(rt, c, 2, [&](const QString& k, int t) {
            askedKind = k;
            askedType = t;
            return QVariant(777);
        });
        rt.commit();
        QCOMPARE(got.specialityId.isValid(), specialityId.isValid());
        if (specialityId.isValid())
            QCOMPARE(got.specialityId.toInt(), specialityId.toInt());
        QCOMPARE(got.placeId.isValid() && !got.placeId.isNull(), placeId.isValid());
        if (placeId.isValid())
            QCOMPARE(got.placeId.toInt(), placeId.toInt());
        QCOMPARE(got.kindId.toInt(), kindId.toInt());
        if (kindId.toInt() == 777) {
            QCOMPARE(askedKind, kind);
            QCOMPARE(askedType, 2); // no speciality found: the worker's staff type
        }
        QCOMPARE(got.points.toInt(), 12);
        QCOMPARE(got.from, QDate(2024, 3, 1));
        QCOMPARE(got.to, QDate(2024, 3, 14));
    }

    // "Пошук" in the course editor through the register: a refused number asks nothing; a found
    // certificate fills the course when the user agrees, and Зберегти stores it.
    void searchInTheEditor() {
        QStringList asked;
        cardtabs::certificateRegister().findByNumber = [&asked](const QString& number) {
            asked << number;
            cardtabs::TCertificateLookup r;
            r.ok = true;
            r.certificates << certificate(number, QStringLiteral("Кардіологія"), QStringLiteral("Симуляційний тренінг"),
                                          QStringLiteral("20"));
            return r;
        };
        test::MessageRecorder messages;
        auto tab = f.openTab(QStringLiteral("TFormReg_Kadr_Kval"));
        QVERIFY(tab);
        auto* courses = qobject_cast<TFormReg_Kadr_Kval*>(tab.get());
        QVERIFY(courses);
        QVERIFY(test::edit(*tab, Qt::Key_F7, [&](TTableEditForm* ed) {
            auto* number = qobject_cast<QLineEdit*>(ed->Editor(QStringLiteral("CERTIFICATE_NUM_K")));
            number->setText(QStringLiteral("2025-0012-1234567-12345"));
            courses->LookUpCertificate(ed);
            QVERIFY(messages.saw(QStringLiteral("202X-XXXX-XXXXXXX-XXXXXX")));
            QVERIFY(asked.isEmpty());
            number->setText(QStringLiteral("2023-0012-1234567-123456"));
            courses->LookUpCertificate(ed);
            QCOMPARE(asked, QStringList{QStringLiteral("2023-0012-1234567-123456")});
            QVERIFY(messages.saw(QStringLiteral("Записати знайдені дані?")));
        }));
        QCOMPARE(f.rows(QStringLiteral("select dic_spec_id, nazva_spec, dic_vid_pidg_id, dic_prohodg_id, points, prohod_date_from, "
                                       "certificate_num_k from reg_kadr_kval")),
                 QStringList{QStringLiteral("901|Кардіологія|901|901|20|15.03.2024|2023-0012-1234567-123456")});
    }

    // The import stores the certificates the worker lacks, each on its own; the defaults for a
    // worker without a second speciality and without a place code; an unreadable certificate
    // ends the import and keeps those before it.
    void import() {
        f.exec(QStringLiteral("update reg_kadr_pd set dic_spec_id2 = null where reg_kadr_pd_id = 1"));
        const TCertificateImportWorker w{{{3, 1, 2, 10}, 1}, QStringLiteral("Кам'янська Мар'яна Іванівна"), 1, QVariant()};
        QList<TImportedCertificate> rows = {
            {certificate(QStringLiteral("2023-0012-1234567-000001"), {}, {}, QStringLiteral("5")), true},
            {certificate(QStringLiteral("2023-0012-1234567-000002"), {}, {}, QStringLiteral("10")), false},
            {certificate(QStringLiteral("2023-7777-1234567-000003"), {}, {}, QString()), false},
            {certificate(QStringLiteral("2023-0012-1234567-000004"), {}, {}, QStringLiteral("5"), QStringLiteral("31.02.2024")), false},
            {certificate(QStringLiteral("2023-0012-1234567-000005"), {}, {}, QStringLiteral("5")), false}};
        QStringList imported;
        QVERIFY_THROWS_EXCEPTION(TCertificateTextError, ImportCertificates(*f.db, w, rows, imported));
        QCOMPARE(imported, (QStringList{QStringLiteral("2023-0012-1234567-000002"), QStringLiteral("2023-7777-1234567-000003")}));
        QCOMPARE(f.rows(QStringLiteral("select certificate_num_k, dic_spec_id, dic_vid_pidg_id, dic_prohodg_id, points, prohod_date_to "
                                       "from reg_kadr_kval order by certificate_num_k")),
                 (QStringList{QStringLiteral("2023-0012-1234567-000002|505|10|901|10|15.03.2024"),
                              QStringLiteral("2023-7777-1234567-000003|505|10|90||15.03.2024")}));
        QCOMPARE(CertificateImportSummary(w.fio, imported),
                 QStringLiteral("Імпортовано 2 сертифікати (2023-0012-1234567-000002, 2023-7777-1234567-000003),\r\n"
                                "перевірте коректність заповнених даних: Спеціальність, Місце проходження, Вид підготовки, та інші."));
        QCOMPARE(CertificateImportSummary(w.fio, {}),
                 QStringLiteral("Нових сертифікатів для Кам'янська Мар'яна Іванівна при імпорті не знайдено."));
    }

    // "Імпорт" of the tab through the register's import window: the worker's names and known
    // numbers go to the window, the new certificate is listed after it.
    void importAction() {
        f.exec(QStringLiteral("insert into reg_kadr_kval (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_kval_id, "
                              "certificate_num_k) values (3, 1, 2, 10, 1, 1, '2023-0012-1234567-000001')"));
        cardtabs::TCertificateWorker seen;
        // the window offers a speciality: the new course is stored under it, by id and name
        const QString offered = f.rows(QStringLiteral("select first 1 dic_spec_id from dic_spec order by dic_spec_id desc")).value(0);
        QVERIFY(!offered.isEmpty());
        cardtabs::certificateRegister().importWindow = [&seen, &offered](const cardtabs::TCertificateWorker& w, QWidget*) {
            seen = w;
            TImportedCertificate fresh{certificate(QStringLiteral("2023-0012-1234567-000009"), {}, {}, QStringLiteral("7")), false};
            fresh.specialityId = offered.toInt();
            fresh.specialityName = QStringLiteral("Спеціальність з вікна");
            return std::optional<QList<TImportedCertificate>>(
                {{certificate(QStringLiteral("2023-0012-1234567-000001"), {}, {}, {}), true}, fresh});
        };
        test::MessageRecorder messages;
        auto tab = f.openTab(QStringLiteral("TFormReg_Kadr_Kval"));
        QVERIFY(tab);
        qobject_cast<TFormReg_Kadr_Kval*>(tab.get())->ImportCertificates();
        QCOMPARE(seen.lastName, QStringLiteral("Кам'янська"));
        QCOMPARE(seen.firstName, QStringLiteral("Мар'яна"));
        QCOMPARE(seen.knownNumbers, QStringList{QStringLiteral("2023-0012-1234567-000001")});
        QCOMPARE(tab->d_s().recordCount(), 2);
        QVERIFY(messages.saw(QStringLiteral("Імпортовано 1 сертифікат (2023-0012-1234567-000009)")));
        QCOMPARE(f.rows(QStringLiteral("select dic_spec_id, nazva_spec from reg_kadr_kval where certificate_num_k = "
                                       "'2023-0012-1234567-000009'")),
                 QStringList{offered + QStringLiteral("|Спеціальність з вікна")});
    }
};

VC_TEST_MAIN(TstCertificates)
#include "tst_certificates.moc"
