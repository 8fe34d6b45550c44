// The printouts of the institution register: the panel split into titled blocks, the address
// and certificate lines the panel prints, the overview with the register counts, and what the
// register window hands to the spreadsheet output ("Поточний заклад", "Всі заклади", the list of
// institutions deleted as empty); without an office registered the output refuses.
#include "core/tests/support/TestMain.h"
#include "core/tests/support/ShownWindows.h"
#include "core/db/DataSet.h"
#include "core/hooks/MessageDialog.h"
#include "core/state/RegisterState.h"
#include "institutions/tests/RecordingSpreadsheet.h"
#include "institutions/tests/UstanFixture.h"
#include "institutions/ustan/UstanData.h"
#include "institutions/ustan/UstanInfo.h"
#include "institutions/ustan/UstanPrint.h"
#include "institutions/ustan/UstanRegister.h"
#include "institutions/ustan/UstanTree.h"

#include <QAction>
#include <QTableWidget>
#include <QTreeView>

using namespace vc;
using namespace vc::ustan;

Q_DECLARE_METATYPE(QList<vc::ustan::TInfoLine>)

class TstUstanPrint : public QObject {
    Q_OBJECT
    test::UstanFixture f;
    QStringList m_messages;

    std::unique_ptr<db::DataSet> registerRows() {
        auto ds = std::make_unique<db::DataSet>(*f.db, *f.tr);
        ApplyRegisterQuery(*ds, RegisterConditions({}), RegisterOrderBy());
        f.tr->startIfNeeded();
        ds->open();
        return ds;
    }
    QList<TInfoLine> panelOf(const TInstitutionKey& k) {
        auto ds = registerRows();
        ds->locate(QStringList{"dic_oblast_id", "gruppa", "territoriy", "nom_ustan"},
                   QVariantList{k.Region, k.Group, k.Territory, k.Institution});
        return InstitutionInfo(*f.db, *f.tr, *ds);
    }
    static QString valueOf(const QList<TInfoLine>& lines, const QString& key) {
        for (const TInfoLine& l : lines)
            if (l.first == key)
                return l.second;
        return QStringLiteral("<none>");
    }
    static QStringList titles(const QList<TSheetBlock>& blocks) {
        QStringList t;
        for (const TSheetBlock& b : blocks)
            t << b.title;
        return t;
    }

private slots:
    void initTestCase() {
        f.create();
        f.exec("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, nazva) "
               "values (3, 1, 2, 10, 1, 'Терапія')");
        f.exec("insert into dic_rayon_ustan (dic_oblast_id, dic_rayon_ustan_id, nazva) values (1, 901, 'Барський')");
        f.exec("insert into dic_nas_punkt (dic_oblast_id, dic_rayon_ustan_id, dic_nas_punkt_id, nazva, "
               "dic_tip_nas_punkt_id) values (1, 901, 1, 'Бар', 1)");
        f.exec("insert into dic_nas_punkt (dic_oblast_id, dic_rayon_ustan_id, dic_nas_punkt_id, nazva, "
               "dic_tip_nas_punkt_id) values (1, 901, 2, 'Кам''янець-Подільський', 1)");
        f.exec("insert into dic_nas_punkt (dic_oblast_id, dic_rayon_ustan_id, dic_nas_punkt_id, nazva, "
               "dic_tip_nas_punkt_id) values (1, 901, 3, 'Мар''янівка', 2)");
        test::KeepMessages(m_messages, test::AnswerYesOrOk);
    }
    void init() { m_messages.clear(); }
    void cleanupTestCase() {
        SetMessageHandler({});
        test::AnswerTextBoxes({});
    }

    void blocks_data() {
        QTest::addColumn<QList<TInfoLine>>("panel");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QList<int>>("rows"); // rows of each block, the empty closing row included
        const TInfoLine a{"Повна назва закладу", "Лікарня"}, b{"Kод ЄДРПОУ", "01234567"};
        const TInfoLine cert{"    Акредитаційний сертифікат", ""}, extra{"    Додаткові відомості", ""};
        const TInfoLine none{"Дані відсутні", ""}, sep3{"   ", ""}, sep0{"", ""};
        QTest::newRow("sections") << QList<TInfoLine>{a, b, sep0, cert, none, sep3, extra, a}
                                  << QStringList{"", "Акредитаційний сертифікат", "Додаткові відомості"}
                                  << QList<int>{4, 3, 2};
        QTest::newRow("no heading") << QList<TInfoLine>{a, b} << QStringList{""} << QList<int>{3};
        // A heading right at the start: nothing before it, so no untitled block.
        QTest::newRow("heading first") << QList<TInfoLine>{cert, none} << QStringList{"Акредитаційний сертифікат"}
                                       << QList<int>{2};
        // A heading with no lines under it is not printed.
        QTest::newRow("empty section") << QList<TInfoLine>{a, cert, extra, b}
                                       << QStringList{"", "Додаткові відомості"} << QList<int>{2, 2};
        QTest::newRow("empty panel") << QList<TInfoLine>{} << QStringList{} << QList<int>{};
    }
    void blocks() {
        QFETCH(QList<TInfoLine>, panel);
        QFETCH(QStringList, titles);
        QFETCH(QList<int>, rows);
        const QList<TSheetBlock> blocks = InstitutionInfoBlocks(panel);
        QCOMPARE(TstUstanPrint::titles(blocks), titles);
        QList<int> counts;
        for (const TSheetBlock& blk : blocks) {
            counts << int(blk.rows.size());
            QCOMPARE(blk.rows.last(), (QStringList{QString(), QString()}));
            for (const QStringList& r : blk.rows)
                QCOMPARE(r.size(), 2);
        }
        QCOMPARE(counts, rows);
    }

    // The whole panel of an institution without a certificate: five blocks, the certificate
    // block saying "Дані відсутні", the counts block from the register.
    void panelBlocks() {
        const QList<TSheetBlock> blocks = InstitutionInfoBlocks(panelOf({3, 1, 2, 10}));
        QCOMPARE(titles(blocks), (QStringList{"", "Акредитаційний сертифікат", "Додаткові відомості",
                                               "Параметри для розрахунку форм", "Інформація про заклад в реєстрі"}));
        QCOMPARE(blocks[0].rows.first(), (QStringList{"Повна назва закладу", "Міська лікарня №1"}));
        QCOMPARE(blocks[1].rows, (TTextTable{{"Дані відсутні", ""}, {"   ", ""}, {"", ""}}));
        QCOMPARE(blocks[4].rows.first(), (QStringList{"Кількість підрозділів", "1"}));
    }

    void address_data() {
        QTest::addColumn<QString>("district");
        QTest::addColumn<int>("settlement");
        QTest::addColumn<QString>("apartment");
        QTest::addColumn<QString>("address");
        QTest::newRow("district") << "Барський" << 1 << ""
                                  << "23000, Вінницька обл., Барський р-н, м. Бар, вул. Соборна, 5 ";
        QTest::newRow("city district") << "м. Кам'янець-Подільський" << 2 << "12"
                                       << "23000, Вінницька обл., м. Кам'янець-Подільський, вул. Соборна, 5, 12";
        QTest::newRow("village") << "Барський" << 3 << ""
                                 << "23000, Вінницька обл., Барський р-н, с. Мар'янівка, вул. Соборна, 5 ";
        // the dictionary's name already says "район": named once
        QTest::newRow("district named a district") << "Барський район" << 1 << ""
                                                   << "23000, Вінницька обл., Барський район, м. Бар, вул. Соборна, 5 ";
    }
    void address() {
        QFETCH(QString, district);
        QFETCH(int, settlement);
        QFETCH(QString, apartment);
        QFETCH(QString, address);
        f.exec("update reg_ustan set zip_code = '23000', dic_oblast_nas_id = 1, dic_rayon_ustan_id = 901, "
               "dic_nas_punkt_id = :s, nazva_rayon_ustan = :d, dic_tip_street_id = 1, adres = 'Соборна', "
               "building = '5', apartment = :a where dic_oblast_id = 1 and gruppa = 2 and territoriy = 1 and "
               "nom_ustan = 7",
               {{"s", settlement}, {"d", district}, {"a", apartment}});
        const QList<TInfoLine> panel = panelOf({1, 2, 1, 7});
        QCOMPARE(valueOf(panel, "Адреса"), address);
        QCOMPARE(valueOf(panel, "Район, місто"), district);
    }

    void overview() {
        auto ds = registerRows();
        ds->setRecNo(2);
        const TTextTable rows = InstitutionOverviewRows(*f.db, *f.tr, *ds);
        QCOMPARE(ds->recNo(), 2);
        QCOMPARE(rows.size(), ds->recordCount());
        QStringList lugansk;
        for (const QStringList& r : rows) {
            QCOMPARE(r.size(), 15);
            if (r.mid(0, 4) == QStringList{"3", "1", "2", "10"})
                lugansk = r;
        }
        // The key numbers, not the names; then the counts of the register.
        QCOMPARE(lugansk.value(5), QString("Міська лікарня №1"));
        QCOMPARE(lugansk.value(6), QString("01234567"));
        QCOMPARE(lugansk.mid(10), (QStringList{"1", "0", "0", "0", "0"}));
    }

    void printouts() {
        test::RecordingScope out;
        QVERIFY(PrintCurrentInstitution(panelOf({3, 1, 2, 10})));
        QCOMPARE(out->blockCalls.size(), 1);
        QCOMPARE(out->blockCalls[0].sheetName, QString("Інформація про ЛПЗ"));
        QCOMPARE(out->blockCalls[0].blocks.size(), 5);

        QVERIFY(!PrintCurrentInstitution({}));
        QCOMPARE(out->calls(), 1);
        QCOMPARE(m_messages, QStringList{"Відсутні записи для друку"});

        auto ds = registerRows();
        QVERIFY(PrintAllInstitutions(*f.db, *f.tr, *ds));
        const THeadedTable t = out->tableCalls.value(0);
        QCOMPARE(t.sheetName, QString("Інформація про ЛПЗ"));
        QCOMPARE(t.rows.size(), ds->recordCount());
        QCOMPARE(t.header.size(), 11);
        QCOMPARE(t.header[4].text, QString("Район"));
        QCOMPARE(t.header[4].width, 25.0);
        QCOMPARE(t.header[6].width, -1.0);
        QCOMPARE(t.header[10].text, QString("К-ть записів в реестрі"));
        QCOMPARE(t.header[10].children.size(), 5);
        for (const TSheetHeading& h : t.header[10].children)
            QVERIFY(h.angle == 90 && h.width == -1);
        QCOMPARE(t.msOrientation, 1);
        QVERIFY(t.ooLandscape);
        QCOMPARE(t.pagesWide, 1);
    }

    void refusedWithoutOffice() {
        const auto previous = SetSpreadsheetOutput(nullptr);
        QVERIFY(!PrintDeletedInstitutions({{"1", "2", "1", "9", "", "Лікарня", "", "", "", ""}}));
        SetSpreadsheetOutput(previous);
        QCOMPARE(m_messages.size(), 1);
        QVERIFY(m_messages[0].startsWith("Друк до електронної таблиці неможливий"));
    }

    // The window: "Поточний заклад" in the grid view prints what the hidden panel last showed;
    // "Всі заклади" prints every listed institution.
    void registerActions() {
        test::RecordingScope out;
        TFormReg_Ustan w(*f.db, *f.tr);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.Action("ACurLPZInfo")->isEnabled() && w.Action("LPZInfo")->isEnabled());
        w.TreeView1()->setCurrentIndex(w.TreeModel().FindInstitution({3, 1, 5, 10}));
        w.SetTreeView(false);
        w.Action("ACurLPZInfo")->trigger();
        QCOMPARE(out->blockCalls.size(), 1);
        QCOMPARE(out->blockCalls[0].blocks[0].rows[0], (QStringList{"Повна назва закладу", "Алчевська лікарня"}));
        w.Action("LPZInfo")->trigger();
        QCOMPARE(out->tableCalls.size(), 1);
        QCOMPARE(out->tableCalls[0].rows.size(), 4);
        w.reject();
    }

    // After deleting the empty institutions their list is printed, one line each.
    void deletedListPrinted() {
        test::RecordingScope out;
        test::ResetRegisterState();
        std::optional<QString> code = QStringLiteral("123");
        test::AnswerTextBoxes([&code] { return code; });
        TFormReg_Ustan w(*f.db, *f.tr);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.DeleteEmpty(); // a wrong code: nothing deleted, nothing printed
        QCOMPARE(out->calls(), 0);
        code = DeletionCode();
        w.DeleteEmpty();
        QCOMPARE(out->tableCalls.size(), 1);
        const THeadedTable t = out->tableCalls[0];
        QCOMPARE(t.sheetName, QString("Список вилучених закладів"));
        QCOMPARE(t.header.size(), 10);
        QCOMPARE(t.msOrientation, 2);
        QCOMPARE(t.rows.size(), 3);
        QStringList keys;
        for (const QStringList& r : t.rows)
            keys << r.mid(0, 4).join('/') + ' ' + r.value(5);
        keys.sort();
        QCOMPARE(keys, (QStringList{"1/2/1/7 Барська ЦРЛ", "3/1/2/11 Поліклініка Мар'яни", "3/1/5/10 Алчевська лікарня"}));
        QCOMPARE(f.count("reg_ustan"), 1);
        w.reject();
    }
};

VC_TEST_MAIN(TstUstanPrint)
#include "tst_ustan_print.moc"
