// The notices of a change of military registration data: saving a notice with and without
// copying its number and date into the worker's registration records as table cases (an existing
// notice opens with the copy cleared, a new one with it ticked); a failure while copying leaves no
// notice; a notice added through the tab's dialog is listed, texts with apostrophes kept; deleting
// asks and removes; the worker's deletion takes the notices along; the printed notice's bookmarks
// for a worker without and with a registration record.
#include "core/tests/support/TestMain.h"
#include "core/objects/CommonDataUtil.h"
#include "personnel/cardtabs/MilitaryNotice.h"
#include "personnel/cardtabs/ui/MilitaryTabForm.h"
#include "personnel/cardtabs/ui/PracticeTabForms.h"
#include "personnel/tests/CardTabTestSupport.h"
#include "shell/forms/WorkingDate.h"
#include "shell/tests/ShellTestSupport.h"
#include "office/engine/OfficeService.h"
#include "office/tests/OfficeFixture.h"
#include "shell/widgets/DateEdit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>

using namespace vc;
using namespace vc::cardtabs;

namespace {
const TWorkerKey kWorker{{3, 1, 2, 10}, 1};
QString registration(int id) {
    return QStringLiteral("insert into reg_kadr_viysk (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                          "reg_kadr_viysk_id, vidnoshennya, message_number, message_date) values (3, 1, 2, 10, 1, %1, 2, "
                          "'old', '2020-01-01')").arg(id);
}
QStringList bookmarksOf(const QList<TBookmarkFill>& fills) {
    QStringList out;
    for (const TBookmarkFill& b : fills)
        out << b.bookmark + QLatin1Char('=') + b.text;
    return out;
}
} // namespace

class TstCardTabMilitaryNotice : public QObject {
    Q_OBJECT

    test::CardTabFixture f;
    std::unique_ptr<TCommonDataUtil> pool; // the head's name is read through the shared queries
    test::OfficeTestEnv env;

    std::unique_ptr<TFormReg_Kadr_Viysk> openTab() {
        auto tab = f.openTab(QStringLiteral("TFormReg_Kadr_Viysk"));
        return std::unique_ptr<TFormReg_Kadr_Viysk>(qobject_cast<TFormReg_Kadr_Viysk*>(tab.release()));
    }
    QStringList notices() {
        return f.rows(QStringLiteral("select reg_kadr_viysk_change_id, messagenum, messagedate, changedata, changedoc "
                                     "from reg_kadr_viysk_change order by 1"));
    }
    QStringList registrations() {
        return f.rows(QStringLiteral("select reg_kadr_viysk_id, message_number, cast(message_date as date) "
                                     "from reg_kadr_viysk order by 1"));
    }

private slots:
    void initTestCase() {
        f.create();
        pool = std::make_unique<TCommonDataUtil>();
        env.init();
        f.exec(QStringLiteral("create exception E_NOTICE_TEST 'provoked'"));
        SetWorkingDateSource([] { return QDate(2024, 3, 20); });
    }
    void cleanupTestCase() {
        env.cleanup();
        pool.reset();
        f.destroy();
    }
    void init() {
        f.exec(QStringLiteral("delete from reg_kadr_viysk_change"));
        f.exec(QStringLiteral("delete from reg_kadr_viysk"));
        f.exec(registration(1));
        f.exec(registration(2));
    }

    // A new notice takes the worker's next number; the copy writes its number and date into every
    // registration record of the worker, and only when asked.
    void save_data() {
        QTest::addColumn<int>("existing");
        QTest::addColumn<bool>("copy");
        QTest::addColumn<QStringList>("expectedNotices");
        QTest::addColumn<QStringList>("expectedRegistrations");
        const QStringList untouched{QStringLiteral("1|old|01.01.2020"), QStringLiteral("2|old|01.01.2020")};
        const QStringList copied{QStringLiteral("1|15/3|14.03.2024"), QStringLiteral("2|15/3|14.03.2024")};
        QTest::newRow("new, copied") << 0 << true << QStringList{QStringLiteral("1|15/3|14.03.2024|Прізвище|Заява")} << copied;
        QTest::newRow("new, not copied") << 0 << false << QStringList{QStringLiteral("1|15/3|14.03.2024|Прізвище|Заява")}
                                         << untouched;
        QTest::newRow("existing, changed in place") << 1 << false
                                                    << QStringList{QStringLiteral("1|15/3|14.03.2024|Прізвище|Заява")}
                                                    << untouched;
        QTest::newRow("a second notice takes the next number")
            << -1 << true
            << QStringList{QStringLiteral("1|1|01.02.2024|||"), QStringLiteral("2|15/3|14.03.2024|Прізвище|Заява")} << copied;
    }
    void save() {
        QFETCH(int, existing);
        QFETCH(bool, copy);
        QFETCH(QStringList, expectedNotices);
        QFETCH(QStringList, expectedRegistrations);
        if (existing != 0)
            SaveMilitaryNotice(*f.db, kWorker, TMilitaryNotice{0, QStringLiteral("1"), QDate(2024, 2, 1), {}, {}}, false);
        const TMilitaryNotice n{existing > 0 ? existing : 0, QStringLiteral("15/3"), QDate(2024, 3, 14),
                                QStringLiteral("Прізвище"), QStringLiteral("Заява")};
        SaveMilitaryNotice(*f.db, kWorker, n, copy);
        QCOMPARE(notices().replaceInStrings(QStringLiteral("|1|01.02.2024||"), QStringLiteral("|1|01.02.2024|||")),
                 expectedNotices);
        QCOMPARE(registrations(), expectedRegistrations);
    }

    // The copy failing rolls the notice back.
    void failedCopyStoresNothing() {
        f.exec(QStringLiteral("create trigger TR_NOTICE_TEST for reg_kadr_viysk before update as begin "
                              "exception E_NOTICE_TEST; end"));
        bool raised = false;
        try {
            SaveMilitaryNotice(*f.db, kWorker, TMilitaryNotice{0, QStringLiteral("7"), QDate(2024, 3, 1), {}, {}}, true);
        } catch (const std::exception&) {
            raised = true;
        }
        f.exec(QStringLiteral("drop trigger TR_NOTICE_TEST"));
        QVERIFY(raised);
        QCOMPARE(notices(), QStringList{});
        QCOMPARE(registrations(), (QStringList{QStringLiteral("1|old|01.01.2020"), QStringLiteral("2|old|01.01.2020")}));
    }

    // Through the tab: a new notice's dialog starts with the copy ticked; the saved notice is listed;
    // changing it starts with the copy cleared; deleting asks first.
    void throughTheTab() {
        test::MessageRecorder messages;
        auto tab = openTab();
        QVERIFY(tab);
        bool ticked = false;
        test::OnNextModal([&](QWidget* w) {
            auto* d = qobject_cast<TFormReg_Kadr_ViyskChange*>(w);
            QVERIFY(d);
            ticked = d->UpdateBox()->isChecked();
            d->NumberEdit()->setText(QStringLiteral("12"));
            d->DateEdit()->setDate(QDate(2024, 3, 18));
            d->ChangesEdit()->setPlainText(QStringLiteral("Місце проживання: Кам'янець-Подільський"));
            d->BasisEdit()->setPlainText(QStringLiteral("Заява від 15.03.2024"));
            d->accept();
        });
        QVERIFY(tab->NewNotice());
        QVERIFY(ticked);
        QCOMPARE(tab->NoticeGrid()->rowCount(), 1);
        QCOMPARE(tab->NoticeGrid()->item(0, 2)->text(), QStringLiteral("Місце проживання: Кам'янець-Подільський"));
        QCOMPARE(registrations(), (QStringList{QStringLiteral("1|12|18.03.2024"), QStringLiteral("2|12|18.03.2024")}));

        test::OnNextModal([&](QWidget* w) {
            auto* d = qobject_cast<TFormReg_Kadr_ViyskChange*>(w);
            QVERIFY(d);
            ticked = d->UpdateBox()->isChecked();
            d->NumberEdit()->setText(QStringLiteral("12-а"));
            d->accept();
        });
        QVERIFY(tab->EditNotice());
        QVERIFY(!ticked);
        QCOMPARE(notices(), QStringList{QStringLiteral("1|12-а|18.03.2024|Місце проживання: Кам'янець-Подільський|Заява від 15.03.2024")});
        QCOMPARE(registrations(), (QStringList{QStringLiteral("1|12|18.03.2024"), QStringLiteral("2|12|18.03.2024")}));

        messages.answers = {int(mrNo)};
        QVERIFY(!tab->DeleteNotice());
        QCOMPARE(notices().size(), 1);
        QVERIFY(tab->DeleteNotice());
        QCOMPARE(notices(), QStringList{});
        QCOMPARE(tab->NoticeGrid()->rowCount(), 0);
    }

    // A worker's deletion takes the worker's notices along.
    void cascadeWithTheWorker() {
        f.exec(QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio) "
                              "values (3, 1, 2, 10, 2, 'Друга')"));
        SaveMilitaryNotice(*f.db, TWorkerKey{{3, 1, 2, 10}, 2}, TMilitaryNotice{0, QStringLiteral("1"), {}, {}, {}}, false);
        QCOMPARE(f.rows(QStringLiteral("select count(*) from reg_kadr_viysk_change where reg_kadr_pd_id = 2")),
                 QStringList{QStringLiteral("1")});
        f.exec(QStringLiteral("delete from reg_kadr_pd where reg_kadr_pd_id = 2"));
        QCOMPARE(f.rows(QStringLiteral("select count(*) from reg_kadr_viysk_change where reg_kadr_pd_id = 2")),
                 QStringList{QStringLiteral("0")});
    }

    void documentText_data() {
        QTest::addColumn<QDate>("issued");
        QTest::addColumn<QString>("expected");
        QTest::newRow("dated") << QDate(2019, 6, 4) << QStringLiteral("серія АБ № 123456, виданий 04.06.2019p.");
        QTest::newRow("no date") << QDate() << QStringLiteral("серія АБ № 123456, виданий 20__p.");
    }
    void documentText() {
        QFETCH(QDate, issued);
        QFETCH(QString, expected);
        QCOMPARE(MilitaryDocumentText(QStringLiteral("АБ"), QStringLiteral("123456"), issued), expected);
    }

    // Without a registration record only the name, the addresses and the birth date are filled.
    void noticeBookmarks() {
        const TMilitaryNotice n{1, QStringLiteral("5"), QDate(2024, 3, 1), QStringLiteral("Зміни"), QStringLiteral("Заява")};
        f.exec(QStringLiteral("delete from reg_kadr_viysk"));
        f.exec(QStringLiteral("update reg_kadr_pd set imya = 'Мар''яна', pobatkovi = 'Іванівна' where reg_kadr_pd_id = 1"));
        QStringList names;
        for (const TBookmarkFill& b : BuildMilitaryNotice(*f.db, kWorker, n))
            names << b.bookmark;
        QCOMPARE(names, (QStringList{QStringLiteral("PIB"), QStringLiteral("ADDRESS"), QStringLiteral("REGISTRATION"),
                                     QStringLiteral("BIRTHDAY")}));
        f.exec(QStringLiteral("insert into reg_kadr_viysk (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                              "reg_kadr_viysk_id, vos, posv_ser, posv_nom, docdate, vodtime, vin) values "
                              "(3, 1, 2, 10, 1, 1, '021101', 'АБ', '123456', '2019-06-04', '10:30', 'VIN-1')"));
        const QStringList all = bookmarksOf(BuildMilitaryNotice(*f.db, kWorker, n));
        for (const QString& expected : {QStringLiteral("BIRTHDAY=01.05.1980"), QStringLiteral("NUMSPEC=021101"),
                                        QStringLiteral("VOD=серія АБ № 123456, виданий 04.06.2019p."),
                                        QStringLiteral("CREATEDATE=04.06.2019 10:30"), QStringLiteral("NUMBER=VIN-1"),
                                        QStringLiteral("CHANGES=Зміни"), QStringLiteral("REASON=Заява")})
            QVERIFY2(all.contains(expected), qPrintable(all.join(QLatin1Char('\n'))));
        QVERIFY(all.first().startsWith(QStringLiteral("PIB=Кам'янська Мар'яна Іванівна")));
        QVERIFY(all.last().startsWith(QStringLiteral("HEAD=")));
    }

    // The printed notice, stored as ODT and as DOCX, carries the worker, the registration data and
    // the notice's texts where the template's bookmarks are.
    void printed_data() {
        QTest::addColumn<int>("suite");
        QTest::newRow("ODT") << 1;
        QTest::newRow("DOCX") << 2;
    }
    void printed() {
        QFETCH(int, suite);
        f.exec(QStringLiteral("update reg_kadr_pd set imya = 'Мар''яна', pobatkovi = 'Іванівна' where reg_kadr_pd_id = 1"));
        f.exec(QStringLiteral("update reg_kadr_viysk set vos = '021101', posv_ser = 'АБ', posv_nom = '123456' where reg_kadr_viysk_id = 1"));
        const TMilitaryNotice n{1, QStringLiteral("5"), QDate(2024, 3, 1), QStringLiteral("Нова адреса: Кам'янець-Подільський"),
                                QStringLiteral("Заява від 01.03.2024")};
        f.exec(QStringLiteral("update or insert into dic_nach (dic_nach_id, nazva) values (901, 'Головний лікар') matching (dic_nach_id)"));
        f.exec(QStringLiteral("update reg_ustan set dic_nach_id = 901, nam_gl_vrach = 'Коваленко Петро Іванович' where "
                              "dic_oblast_id = 3 and gruppa = 1 and territoriy = 2 and nom_ustan = 10"));
        const QString before = output::lastStoredDocument();
        QVERIFY(PrintMilitaryNotice(*f.db, kWorker, n, suite));
        const QString stored = output::lastStoredDocument();
        QVERIFY(stored != before);
        const test::StoredText doc = suite == 1 ? test::readOdt(stored) : test::readDocx(stored);
        for (const QString& part : {QStringLiteral("Кам'янська Мар'яна Іванівна"), QStringLiteral("01.05.1980"),
                                    QStringLiteral("021101"), QStringLiteral("серія АБ № 123456, виданий 20__p."),
                                    QStringLiteral("Нова адреса: Кам'янець-Подільський"), QStringLiteral("Заява від 01.03.2024")})
            QVERIFY2(doc.plain.contains(part), qPrintable(part + QStringLiteral(" ~ ") + doc.plain));
        // the signature line: the head's post, a blank, the line, a blank, the head's name
        const QString signature = QStringLiteral("Головний лікар ______________ Коваленко П.");
        QVERIFY2(doc.plain.split(u'\n').contains(signature), qPrintable(signature + QStringLiteral(" ~ ") + doc.plain));
    }
};

VC_TEST_MAIN(TstCardTabMilitaryNotice)
#include "tst_cardtab_military_notice.moc"
