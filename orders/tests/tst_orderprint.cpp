// Printing: a hiring order of a worker written to ODT and DOCX from the template nakaz and read
// back (number, date, the worker's name in the accusative, post and rate as stored, the
// paragraph heading, the basis); a vacation order with its own heading and numbering; the
// forms P-1 and P-4 with their token values.
#include "core/tests/support/TestMain.h"
#include "OrdersFixture.h"

#include "orders/LinkedOrderItem.h"
#include "orders/Order.h"
#include "orders/print/OrderDocument.h"
#include "office/engine/OfficeService.h"
#include "office/tests/OfficeFixture.h"
#include "core/files/IniFile.h"
#include "shell/settingsui/PrgTuningData.h"

#include <QTest>

using namespace vc;
using namespace vc::orders;

namespace {
// The paragraphs and the table cells of a stored document.
QString allText(const test::StoredText& doc) {
    QString text = doc.plain;
    for (const auto& table : doc.tables)
        for (const QStringList& row : table)
            text += QLatin1Char('\n') + row.join(QLatin1Char('|'));
    return text;
}
} // namespace

class TstOrderPrint : public QObject {
    Q_OBJECT
    test::OrdersFixture f;
    test::OfficeTestEnv env;
    TOrder hiring;
    TOrder vacation;

    QString print(TOrder& order, int suite, TOrderPrintSettings settings = {}) {
        const QString before = output::lastStoredDocument();
        TOrderDocument doc(order, settings);
        if (!doc.Print(suite))
            return QStringLiteral("NOT PRINTED");
        const QString stored = output::lastStoredDocument();
        if (stored == before)
            return QStringLiteral("NOT STORED");
        return allText(suite == 1 ? test::readOdt(stored) : test::readDocx(stored));
    }

private slots:
    void initTestCase() {
        env.init();
        f.open();
        f.addWorker(1, QStringLiteral("Кам'янська"), QStringLiteral("Мар'яна"), QStringLiteral("Іванівна"), true);
        f.addPost(1, 1, QStringLiteral("лікар-терапевт"), QStringLiteral("Терапевтичне відділення"), 0.75, QDate(2024, 3, 5));
        hiring = TOrder(*f.db, f.inst);
        QVERIFY(hiring.NewOrder(1));
        hiring.SetOrderDate(QDate(2024, 3, 4));
        hiring.SetNote(QStringLiteral("Про особовий склад"));
        QVERIFY(hiring.Save());
        TOrderItem item(hiring);
        QVERIFY(item.DicOrderItem().Load(1, 1, 1));
        QVERIFY(item.SaveText(QStringLiteral("-")));
        f.linkPosts(item.Key(), QStringLiteral("reg_kadr_pd_id = 1"));
        QVERIFY(item.SaveText());

        vacation = TOrder(*f.db, f.inst);
        QVERIFY(vacation.NewOrder(2));
        vacation.SetOrderDate(QDate(2024, 6, 3));
        QVERIFY(vacation.Save());
        TOrderItem v(vacation);
        QVERIFY(v.DicOrderItem().Load(2, 1, 1));
        QVERIFY(v.SaveText(QStringLiteral("-")));
        f.exec("insert into reg_kadr_vidp (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_vidp_id, "
               "nazva_dolgn, nazva_podr, vidp_date_from, vidp_date_to, vikor_dni, period_date_from, period_date_to, "
               "dic_gr_nakaz_id, reg_nakaz_id, reg_nakaz_txt_id, reg_nakaz_txt_p_id) values (3, 1, 2, 1, 1, 1, 'лікар-терапевт', "
               "'Терапевтичне відділення', '2024-06-10', '2024-06-30', 21, '2024-03-05', '2025-03-04', 2, :o, :p, :i)",
               {{"o", v.Order()}, {"p", v.Paragraph()}, {"i", v.Item()}});
        QVERIFY(v.SaveText());
    }
    void cleanupTestCase() { env.cleanup(); }

    // Texts an editor holds (not stored) are printed in place of the stored ones.
    void editedTextsPrinted() {
        const QList<TOrderItemRow> items = hiring.LoadItems();
        QVERIFY(!items.isEmpty());
        TOrderDocument doc(hiring, TOrderPrintSettings{});
        doc.SetEditedTexts({{{items.first().Paragraph, items.first().Item},
                             {QStringLiteral("КАМ'ЯНСЬКУ Мар'яну Іванівну — текст, ще не збережений"), QStringLiteral("заява від 01.03.2024р.")}}});
        const QString before = output::lastStoredDocument();
        QVERIFY(doc.Print(1));
        const QString stored = output::lastStoredDocument();
        QVERIFY(stored != before);
        const QString text = allText(test::readOdt(stored));
        QVERIFY2(text.contains(QStringLiteral("текст, ще не збережений")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("заява від 01.03.2024р.")));
        QVERIFY(!hiring.LoadItems().first().Text.contains(QStringLiteral("ще не збережений")));
    }

    // The order's head and signature texts are read where the settings window writes them (the
    // layout file, section "Nakaz", several lines as one value), and reach the document.
    void settingsOfTheSettingsWindow() {
        {
            IniFile ini(settingsui::LayoutIniPath());
            ini.writeString(QStringLiteral("Nakaz"), QStringLiteral("HeadContent"), QStringLiteral("1"));
            ini.writeString(QStringLiteral("Nakaz"), QStringLiteral("HeadText"),
                            settingsui::EncodeLines(QStringLiteral("Комунальне підприємство\nКам'янець-Подільська лікарня")));
            ini.writeString(QStringLiteral("Nakaz"), QStringLiteral("SignBox"), QStringLiteral("1"));
        }
        const TOrderPrintSettings read = TOrderPrintSettings::Read();
        {
            IniFile ini(settingsui::LayoutIniPath());
            ini.writeString(QStringLiteral("Nakaz"), QStringLiteral("HeadContent"), QStringLiteral("0"));
            ini.writeString(QStringLiteral("Nakaz"), QStringLiteral("SignBox"), QStringLiteral("0"));
        }
        QCOMPARE(read.head, 1);
        QCOMPARE(read.headText, QStringLiteral("Комунальне підприємство\nКам'янець-Подільська лікарня"));
        QVERIFY(read.signBox);
        TOrderDocument doc(hiring, read);
        const QString before = output::lastStoredDocument();
        QVERIFY(doc.Print(1));
        const QString stored = output::lastStoredDocument();
        QVERIFY(stored != before);
        QVERIFY(allText(test::readOdt(stored)).contains(QStringLiteral("Кам'янець-Подільська лікарня")));
    }

    void hiringOrder_data() {
        QTest::addColumn<int>("suite");
        QTest::newRow("ODT") << 1;
        QTest::newRow("DOCX") << 2;
    }
    void hiringOrder() {
        QFETCH(int, suite);
        TOrderPrintSettings s;
        s.signBox = true;
        s.settlementText = QStringLiteral("м. Кам'янець-Подільський");
        s.preparedText = QStringLiteral("Підготувала:\tінспектор з кадрів");
        const QString text = print(hiring, suite, s);
        QVERIFY2(text.contains(QStringLiteral("№ ") + hiring.Number()), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("04.03.2024")));
        QVERIFY(text.contains(QStringLiteral("Про особовий склад")));
        QVERIFY(text.contains(QStringLiteral("Комунальне некомерційне підприємство «Кам'янець-Подільська міська лікарня»")));
        QVERIFY(text.contains(QStringLiteral("м. Кам'янець-Подільський")));
        QVERIFY(text.contains(QStringLiteral("1. ПРИЙНЯТИ:")));
        QVERIFY2(text.contains(QStringLiteral("1.1. КАМ'ЯНСЬКУ Мар'яну Іванівну на посаду лікаря-терапевта Терапевтичного відділення з "
                                              "05.03.2024 на 0,75 ставки.")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Підстава: заява працівника Кам'янської М.І. від 04.03.2024 р.")));
        QVERIFY(text.contains(QStringLiteral("Підготувала:")));
        QVERIFY(text.contains(QStringLiteral("інспектор з кадрів")));
        for (const char* token : {"<Текст наказу>", "<Формат пункту>", "<Формат параграфу>", "<Підстава>", "<Номер наказу>"})
            QVERIFY2(!text.contains(QString::fromUtf8(token)), token);
    }

    void vacationOrder() {
        const QString text = print(vacation, 1);
        QVERIFY2(text.contains(QStringLiteral("Про надання відпустки")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Мар'яна Кам'янська")));
        QVERIFY(text.contains(QStringLiteral("НАДАТИ:")));
        QVERIFY2(text.contains(QStringLiteral("1. КАМ'ЯНСЬКІЙ Мар'яні Іванівні, лікарю-терапевту Терапевтичного відділення, щорічну основну "
                                                 "відпустку")), qPrintable(text));
        // her acknowledgement in the feminine
        QVERIFY(text.contains(QStringLiteral("З наказом ознайомлена: _________________ Мар'яна КАМ'ЯНСЬКА")));
    }

    void formsP1AndP4() {
        f.exec("update reg_kadr_pd set prin_nakaz_nom = '12-к', prin_nakaz_data = '2024-03-04', prin_date = '2024-03-05' "
               "where reg_kadr_pd_id = 1");
        const auto tokens = TOrderTemplate::Tokens(*f.db, {f.inst, 1}, TOrderTemplateType::Accede);
        QMap<QString, QString> t;
        for (const auto& [k, v] : tokens)
            t.insert(k, v);
        QCOMPARE(tokens.first().first, QStringLiteral("<PRIZVISCHE>"));
        QCOMPARE(t.value("<3>"), QStringLiteral("\"05\" березня   2024"));
        QCOMPARE(t.value("<2>"), QStringLiteral("\"04\" березня 2024"));
        QCOMPARE(t.value("<4>"), QStringLiteral("\"__\" _________ 20__"));
        QCOMPARE(t.value("<20>"), QStringLiteral("___________"));
        QCOMPARE(t.value("<21>"), QString());
        QCOMPARE(t.value("<12>").size(), 74);
        QCOMPARE(t.value("<15>"), QStringLiteral("    ")); // main place of work (kind 0)
        QCOMPARE(t.value("<16>"), QStringLiteral("x"));
        f.exec("update reg_kadr_rabota set postiyno = 'контракт', temp_date = '2025-03-04', dic_tip_sumis_id = 1 "
               "where reg_kadr_pd_id = 1");
        const auto contract = TOrderTemplate::Tokens(*f.db, {f.inst, 1}, TOrderTemplateType::Accede);
        for (const auto& [k, v] : contract)
            t.insert(k, v);
        QCOMPARE(t.value("<20>"), QStringLiteral("04.03.2025"));
        QCOMPARE(t.value("<21>"), QStringLiteral("x"));
        QCOMPARE(t.value("<15>"), QStringLiteral("x   "));
        QCOMPARE(t.value("<16>"), QString());

        const QString before = output::lastStoredDocument();
        QVERIFY(TOrderTemplate::Print(*f.db, {f.inst, 1}, TOrderTemplateType::Accede, 1));
        const QString stored = output::lastStoredDocument();
        QVERIFY(stored != before);
        const QString p1 = allText(test::readOdt(stored));
        QVERIFY2(p1.contains(QStringLiteral("Кам'янська Мар'яна Іванівна")), qPrintable(p1));
        QVERIFY(p1.contains(QStringLiteral("12-к|\"04\" березня 2024")));
        QVERIFY(p1.contains(QStringLiteral("Типова форма № П-1")));
        QVERIFY(!p1.contains(QStringLiteral("<13>")));
        // P-4: the worker dismissed
        f.exec("update reg_kadr_rabota set stan_zapisi = '2' where reg_kadr_pd_id = 1");
        f.exec("update reg_kadr_pd set zviln_nakaz_nom = '40-к', zviln_nakaz_data = '2024-09-02', zviln_data = '2024-09-03' "
               "where reg_kadr_pd_id = 1");
        QVERIFY(TOrderTemplate::Print(*f.db, {f.inst, 1}, TOrderTemplateType::Discard, 2));
        const QString p4 = allText(test::readDocx(output::lastStoredDocument()));
        QVERIFY2(p4.contains(QStringLiteral("Типова форма № П-4")), qPrintable(p4));
        QVERIFY(p4.contains(QStringLiteral("40-к|\"02\" вересня 2024")));
        QVERIFY(p4.contains(QStringLiteral("Звільнити \"03\" вересня 2024")));
        QVERIFY(p4.contains(QStringLiteral("лікар-терапевт")));
    }

    // The blank P-1 with the worker's names alone: the surname after the spaces that bring the
    // three names to 71 characters, the other tokens left as they are; no form of other types.
    void blankHiringFormWithTheNames() {
        const auto tokens = TOrderTemplate::NameTokens(QStringLiteral("Кам'янська"), QStringLiteral("Мар'яна"), QStringLiteral("Іванівна"));
        QCOMPARE(tokens.size(), 3);
        QCOMPARE(tokens[0].second.size() + tokens[1].second.size() + tokens[2].second.size(), 71);
        QVERIFY(tokens[0].second.endsWith(QStringLiteral(" Кам'янська")));
        const QString longName(40, QChar(0x0416));
        QCOMPARE(TOrderTemplate::NameTokens(longName, QString(20, QChar(0x0418)), QString(10, QChar(0x041F)))[0].second, longName);
        QVERIFY(!TOrderTemplate::TemplateOrder(*f.db, {f.inst, 1}, TOrderTemplateType::Discard, 1));
        const QString before = output::lastStoredDocument();
        QVERIFY(TOrderTemplate::TemplateOrder(*f.db, {f.inst, 1}, TOrderTemplateType::Accede, 1));
        const QString stored = output::lastStoredDocument();
        QVERIFY(stored != before);
        const QString p1 = allText(test::readOdt(stored));
        QVERIFY2(p1.contains(QStringLiteral("Кам'янська")) && p1.contains(QStringLiteral("Мар'яна")), qPrintable(p1));
        QVERIFY(p1.contains(QStringLiteral("<13>")));
    }
};

VC_TEST_MAIN(TstOrderPrint)
#include "tst_orderprint.moc"
