// The order-text engine on a table of cases: every kind of section, conditional blocks, a
// worker with apostrophes in her names in every case the templates use, overrides of
// DICTIONARYALTER, several workers numbered in one item, several records of one worker, the
// join on the whole institution key, and placeholders the database does not know.
#include "core/tests/support/TestMain.h"
#include "OrdersFixture.h"

#include "orders/DicOrderItem.h"
#include "orders/LinkedOrderItem.h"
#include "orders/Order.h"
#include "orders/OrderText.h"

#include <QTest>

using namespace vc;
using namespace vc::orders;

namespace {
const QString kFio = QStringLiteral("[REG_KADR_PD.PRIZVISCHE<%1L%2>] [REG_KADR_PD.IMYA<%1N>] [REG_KADR_PD.POBATKOVI<%1N>]");
}

class TstOrderText : public QObject {
    Q_OBJECT
    test::OrdersFixture f;
    TOrder order;
    TOrderItem single; // Мар'яна Кам'янська
    TOrderItem pair;   // Кам'янська and Бабій
    TOrderItem vacations; // two vacations of Бабій

    TOrderItem makeItem(int type, int kind) {
        TOrderItem item(order);
        item.DicOrderItem().Load(1, type, kind);
        item.SaveText(QStringLiteral("-"));
        return item;
    }
    void linkPost(int worker, int post, const TOrderItem& item) {
        f.linkPosts(item.Key(), QStringLiteral("dic_oblast_id = 3 and reg_kadr_pd_id = :w and reg_kadr_rabota_id = :id"),
                    {{QStringLiteral("w"), worker}, {QStringLiteral("id"), post}});
    }
    QString render(TOrderItem& item, const QString& templ, bool merged = false) {
        item.DicOrderItem().SetTexts(QStringLiteral("тест"), templ);
        TOrderText engine(*f.db);
        engine.SetMergeItems(merged);
        const QString text = engine.GetText(item);
        if (!engine.LastError().isEmpty())
            return QStringLiteral("ERROR: ") + engine.LastError();
        return text;
    }

private slots:
    void initTestCase() {
        f.open();
        f.addDeclinedWorkers();
        f.addPost(1, 1, QStringLiteral("лікар-терапевт"), QStringLiteral("Терапевтичне відділення"), 1, QDate(2024, 3, 5));
        f.addPost(1, 2, QStringLiteral("медична сестра"), QStringLiteral("Приймальне відділення"), 0.5, QDate(2024, 4, 1));
        f.exec("update reg_kadr_rabota set noviy = 'ні', dic_tip_sumis_id = 2 where reg_kadr_pd_id = 1 and reg_kadr_rabota_id = 2");
        f.addPost(2, 1, QStringLiteral("лікар-хірург"), QStringLiteral("Хірургічне відділення"), 0.75, QDate(2024, 3, 5));
        // A worker of another region with the same group, territory, institution and worker id.
        f.exec("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) values (4, 1, 2, 1, 'Інша')");
        f.exec("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, prizvische, imya, "
               "pobatkovi, sex) values (4, 1, 2, 1, 1, 'Сторонній', 'Інший', 'Іванович', 'чоловіча')");

        order = TOrder(*f.db, f.inst);
        QVERIFY(order.NewOrder(1));
        order.SetOrderDate(QDate(2024, 3, 4));
        QVERIFY(order.Save());
        single = makeItem(1, 1);
        pair = makeItem(1, 1);
        linkPost(1, 1, single);
        linkPost(1, 2, pair);
        linkPost(2, 1, pair);

        TOrder vacationOrder(*f.db, f.inst);
        QVERIFY(vacationOrder.NewOrder(2));
        vacationOrder.SetOrderDate(QDate(2024, 6, 3));
        QVERIFY(vacationOrder.Save());
        vacations = TOrderItem(vacationOrder);
        vacations.DicOrderItem().Load(2, 1, 1);
        QVERIFY(vacations.SaveText(QStringLiteral("-")));
        for (int id : {1, 2})
            f.exec("insert into reg_kadr_vidp (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_vidp_id, "
                   "vidp_date_from, vidp_date_to, vikor_dni, dic_gr_nakaz_id, reg_nakaz_id, reg_nakaz_txt_id, reg_nakaz_txt_p_id) "
                   "values (3, 1, 2, 1, 2, :id, :df, :dt, 12, 2, :o, :p, :i)",
                   {{"id", id}, {"df", QDate(2024, 6, id == 1 ? 10 : 24)}, {"dt", QDate(2024, 6, id == 1 ? 21 : 28)},
                    {"o", vacations.Order()}, {"p", vacations.Paragraph()}, {"i", vacations.Item()}});
        // Overrides: the surname of Бабій, the staff post of the staff row.
        f.exec("insert into dictionaryalter (dic_oblast_id, gruppa, territoriy, nom_ustan, dictionaryid, dictionaryname, "
               "field, alterword) values (3, 1, 2, 1, 2, 'REG_KADR_PD', 'PRIZVISCHE', 'N=Бабій;G=Бабія (словник);D=Бабієві (словник)')");
        f.exec("insert into dictionaryalter (dic_oblast_id, gruppa, territoriy, nom_ustan, dictionaryid, dictionaryname, "
               "field, alterword) values (3, 1, 2, 1, 1, 'REG_SHTAT', 'NAZVA', 'N=лікар-терапевт;G=лікаря-терапевта (словник)')");
        f.exec("update reg_kadr_rabota set reg_shtat_id = 7 where reg_kadr_pd_id = 2");
    }

    void cases_data() {
        QTest::addColumn<int>("which"); // 0 single, 1 pair, 2 vacations
        QTest::addColumn<QString>("templ");
        QTest::addColumn<bool>("merged");
        QTest::addColumn<QString>("expected");
        const QString nakaz = QStringLiteral("[NAKAZ]%1[NAKAZEnd]");
        // Мар'яна Кам'янська in every case the templates use.
        QTest::newRow("називний") << 0 << nakaz.arg(kFio.arg("N", "")) << false << "Кам'янська Мар'яна Іванівна";
        QTest::newRow("родовий") << 0 << nakaz.arg(kFio.arg("G", "")) << false << "Кам'янської Мар'яни Іванівни";
        QTest::newRow("давальний") << 0 << nakaz.arg(kFio.arg("D", "")) << false << "Кам'янській Мар'яні Іванівні";
        QTest::newRow("знахідний, великими") << 0 << nakaz.arg(kFio.arg("Z", "U")) << false << "КАМ'ЯНСЬКУ Мар'яну Іванівну";
        QTest::newRow("орудний") << 0 << nakaz.arg(kFio.arg("A", "")) << false << "Кам'янською Мар'яною Іванівною";
        QTest::newRow("місцевий") << 0 << nakaz.arg(kFio.arg("L", "")) << false << "Кам'янській Мар'яні Іванівні";
        // The reference hiring template as it stands, with a date written out with M.
        QTest::newRow("прийняття")
            << 0
            << "[NAKAZ][REG_KADR_PD.PRIZVISCHE<ZLU>] [REG_KADR_PD.IMYA<ZN>] на посаду [REG_KADR_RABOTA.NAZVA_POS_SHTAT<GU>] "
               "[REG_KADR_RABOTA.NAZVA_PODR<GU>] з [REG_KADR_RABOTA.PRIYIOM_DATE_ON<NM>] на [REG_KADR_RABOTA.STAVKA] ставки.[NAKAZEnd]"
            << false
            << "КАМ'ЯНСЬКУ Мар'яну на посаду лікаря-терапевта (словник) Терапевтичного відділення з 5 березня 2024 на 1 ставки.";
        // No modifiers: the stored value; an empty modifier group: the same.
        QTest::newRow("без відмінка") << 0 << "[NAKAZ][REG_KADR_RABOTA.NAZVA_PODR] [REG_KADR_RABOTA.NAZVA_PODR<>][NAKAZEnd]" << false
                                      << "Терапевтичне відділення Терапевтичне відділення";
        // IF blocks, blanks around the operator, numbers compared as numbers.
        QTest::newRow("IF")
            << 0
            << "[NAKAZ][IF]('[REG_KADR_PD.SEX]' = 'жіноча')працівниці[IF]('[REG_KADR_PD.SEX]'='чоловіча')працівника[IFEnd] "
               "[REG_KADR_PD.PRIZVISCHE<DL>][IF]('5' > '10') a[IF](\"x\" = \"x\") б[IFEnd][NAKAZEnd]"
            << false << "працівниці Кам'янській б";
        // COMMON: the worker's current main post, not the item's.
        QTest::newRow("COMMON") << 1 << "[COMMON][REG_KADR_RABOTA.NAZVA_POS_SHTAT<GUU>][COMMONEnd]" << false
                                << "1. ЛІКАРЯ-ТЕРАПЕВТА (СЛОВНИК)\n2. ЛІКАРЯ-ХІРУРГА";
        // Several workers numbered with the item's numbers when there is a heading.
        QTest::newRow("кілька працівників")
            << 1 << "ПРИЙНЯТИ:[NAKAZ]" + kFio.arg("Z", "U") + "[NAKAZEnd]" << false
            << "ПРИЙНЯТИ:1.2.1. КАМ'ЯНСЬКУ Мар'яну Іванівну\n1.2.2. БАБІЯ Петра Івановича";
        // DICTIONARYALTER for the surname; the declension where no form is stored.
        QTest::newRow("перевизначення") << 1 << "[NAKAZ][REG_KADR_PD.PRIZVISCHE<GL>]/[REG_KADR_PD.PRIZVISCHE<AL>][NAKAZEnd]" << false
                                        << "1. Кам'янської/Кам'янською\n2. Бабія (словник)/Бабієм";
        // Two records of one worker in one section; merged items join with "та".
        QTest::newRow("два записи") << 2 << "[NAKAZ][REG_KADR_VIDP.VIDP_DATE_FROM<NM>][NAKAZEnd]" << false
                                    << "а) 10 червня 2024\n\tб) 24 червня 2024";
        QTest::newRow("два записи, об'єднано") << 2 << "[NAKAZ][REG_KADR_VIDP.VIDP_DATE_FROM<NM>][NAKAZEnd]" << true
                                               << "10 червня 2024 та 24 червня 2024";
        // Sections of a vacation: the dates of its records; a blank before the full stop goes.
        QTest::newRow("порожнє значення перед крапкою")
            << 0 << "[NAKAZ]" + kFio.arg("D", "") + " [REG_KADR_RABOTA.TEMP_DATE] .[NAKAZEnd]" << false
            << "Кам'янській Мар'яні Іванівні.";
        QTest::newRow("без полів") << 0 << "Просто текст" << false << "";
        // Placeholders the database does not know, or that are no names at all.
        QTest::newRow("невідоме поле") << 0 << "[NAKAZ][REG_KADR_PD.PRIZVISHE<GL>][NAKAZEnd]" << false
                                       << "ERROR: Поле шаблону [REG_KADR_PD.PRIZVISHE<GL>] у позиції 8: таблиця REG_KADR_PD не має поля PRIZVISHE";
        QTest::newRow("невідома таблиця") << 0 << "[NAKAZ]текст [REG_KADR_XX.NAZVA][NAKAZEnd]" << false
                                          << "ERROR: Поле шаблону [REG_KADR_XX.NAZVA] у позиції 14: таблиці REG_KADR_XX немає в базі даних";
        QTest::newRow("не ім'я")
            << 0 << "[NAKAZ][REG_KADR_PD.FIO from rdb$database; --.X][NAKAZEnd]" << false
            << "ERROR: Неправильне поле шаблону [REG_KADR_PD.FIO from rdb$database; --.X] у позиції 8: очікується "
               "[ТАБЛИЦЯ.ПОЛЕ<відмінок>]";
    }
    void cases() {
        QFETCH(int, which);
        QFETCH(QString, templ);
        QFETCH(bool, merged);
        QFETCH(QString, expected);
        TOrderItem& item = which == 0 ? single : (which == 1 ? pair : vacations);
        const QString actual = render(item, templ, merged);
        QVERIFY2(actual == expected, qPrintable(actual));
    }

    // An item stores its generated text with the ending; one worker's text comes without numbers.
    void itemTexts() {
        TOrderItem item;
        QVERIFY(item.Load(*f.db, f.inst, 1, single.Order(), single.Paragraph(), single.Item()));
        QVERIFY(item.SaveText());
        QVERIFY2(item.StoredText().contains(QStringLiteral("словник")), qPrintable(item.StoredText()));
        QCOMPARE(item.StoredText(),
                 QStringLiteral("КАМ'ЯНСЬКУ Мар'яну Іванівну на посаду лікаря-терапевта (словник) Терапевтичного відділення з "
                                "05.03.2024 на 1 ставку."));
        TOrderText engine(*f.db);
        QVERIFY(pair.DicOrderItem().Load(1, 1, 1));
        const QString one = engine.GetText(pair, 2);
        QVERIFY2(one == QStringLiteral("БАБІЯ Петра Івановича на посаду лікаря-хірурга Хірургічного "
                                                         "відділення з 05.03.2024 на 0,75 ставки."), qPrintable(one));
        QVERIFY(engine.Check(QStringLiteral("[NAKAZ][REG_KADR_PD.FIO][NAKAZEnd]")).isEmpty());
        // the work-book entries: by the item's records, and of the hiring kind for the main post
        QVERIFY(single.DicOrderItem().Load(1, 1, 1));
        QCOMPARE(single.GetTrudText(1, true),
                 QStringLiteral("Прийнято на посаду лікаря-терапевта (словник) в Терапевтичне відділення."));
        QCOMPARE(TOrderItem::DefaultAccedeWorkText(*f.db, {f.inst, 1}),
                 QStringLiteral("Прийнято на посаду лікаря-терапевта (словник) в Терапевтичне відділення."));
        QVERIFY(!engine.Check(QStringLiteral("[NAKAZ][REG_KADR_PD.NOPE][NAKAZEnd]")).isEmpty());
    }

    // One engine over the items of several orders, kind after kind, keeps its statements and
    // what it read between the texts: each text is the one a new engine makes for that item alone.
    void oneRunLikeNewEngines() {
        struct Kind {
            int group, type, kind;
        };
        const Kind kinds[] = {{1, 1, 1}, {1, 2, 1}, {1, 3, 3}, {1, 4, 1}, {1, 6, 1},
                              {1, 8, 1}, {2, 1, 1}, {2, 2, 1}, {1, 1, 1}};
        TOrderText run(*f.db);
        QStringList all;
        for (const Kind& k : kinds) {
            for (TOrderItem* item : {&single, &pair, &vacations, &single}) {
                const QString what = QStringLiteral("%1.%2.%3, item %4.%5")
                                         .arg(k.group)
                                         .arg(k.type)
                                         .arg(k.kind)
                                         .arg(item->Order())
                                         .arg(item->Paragraph());
                QVERIFY2(item->DicOrderItem().Load(k.group, k.type, k.kind), qPrintable(what));
                const QString inRun = run.GetText(*item);
                const QString runError = run.LastError();
                TOrderText fresh(*f.db);
                const QString alone = fresh.GetText(*item);
                QVERIFY2(inRun == alone, qPrintable(what + QStringLiteral(":\n") + inRun + QStringLiteral("\n") + alone));
                QVERIFY2(runError == fresh.LastError(), qPrintable(what + QStringLiteral(": ") + runError));
                QVERIFY2(runError.isEmpty(), qPrintable(what + QStringLiteral(": ") + runError));
                for (int worker : {1, 2}) {
                    TOrderText freshOne(*f.db);
                    QCOMPARE(run.GetText(*item, worker), freshOne.GetText(*item, worker));
                }
                all << inRun;
            }
        }
        // the texts do name the workers, with the overrides in force
        const QString joined = all.join(QLatin1Char('\n'));
        QVERIFY2(joined.contains(QStringLiteral("КАМ'ЯНСЬКУ Мар'яну")), qPrintable(joined));
        QVERIFY2(joined.contains(QStringLiteral("словник")), qPrintable(joined));
        QVERIFY2(joined.contains(QStringLiteral("БАБІЯ")) || joined.contains(QStringLiteral("Бабія")), qPrintable(joined));
    }

    void helpers() {
        const QString vacation = QStringLiteral("На період відпустки [[FIO<GL>], виконання обов’язків [NAZVA_POS_SHTAT<GU>] "
                                                "[NAZVA_PODR<GU>]] [покласти на [NAZVA_POS_SHTAT<ZU>] [NAZVA_PODR<GU>] "
                                                "[PRIZVISCHE<ZL>] [IMYA<ZN>] [POBATKOVI<ZN>]]");
        QCOMPARE(TOrderText::GetChargeTemplate(vacation, 1),
                 QStringLiteral("На період відпустки [FIO<GL>], виконання обов’язків [NAZVA_POS_SHTAT<GU>] [NAZVA_PODR<GU>]"));
        QCOMPARE(TOrderText::GetChargeTemplate(vacation, 2),
                 QStringLiteral(" покласти на [NAZVA_POS_SHTAT<ZU>] [NAZVA_PODR<GU>] [PRIZVISCHE<ZL>] [IMYA<ZN>] [POBATKOVI<ZN>]"));
        QVERIFY(TOrderText::GetChargeTemplate(vacation, 3).isEmpty());
        QString table, field, mods;
        TOrderText::ParseAlterField(QStringLiteral("[REG_KADR_RABOTA.NAZVA_POS_SHTAT<ZU>]"), table, field, mods);
        QCOMPARE(QStringList({table, field, mods}), QStringList({"REG_KADR_RABOTA", "NAZVA_POS_SHTAT", "ZU"}));
        // an acting-duties half over a statement of the program
        TOrderText engine(*f.db);
        const QString part = engine.GetText(QStringLiteral("покласти на [PRIZVISCHE<ZL>] [IMYA<ZN>]"),
                                            QStringLiteral("select prizvische, imya from reg_kadr_pd where dic_oblast_id = 3 and "
                                                           "reg_kadr_pd_id = :w"),
                                            {{QStringLiteral("w"), 1}}, {f.inst, 1});
        QCOMPARE(part, QStringLiteral("покласти на Кам'янську Мар'яну"));
        // the full name as a surname declines in every word
        QCOMPARE(engine.GetText(QStringLiteral("[FIO<GL>], [FIO<DL>]"),
                                QStringLiteral("select fio from reg_kadr_pd where dic_oblast_id = 3 and reg_kadr_pd_id = :w"),
                                {{QStringLiteral("w"), 1}}, {f.inst, 1}),
                 QStringLiteral("Кам'янської Мар'яни Іванівни, Кам'янській Мар'яні Іванівні"));
        QCOMPARE(engine.GetTrudText(QStringLiteral("Прийнята на посаду [REG_KADR_RABOTA.NAZVA_POS_SHTAT<GU>] в "
                                                   "[REG_KADR_RABOTA.NAZVA_PODR<ZU>]."),
                                    {f.inst, 1}, QStringLiteral("приймальне відділення"), QStringLiteral("медична сестра")),
                 QStringLiteral("Прийнята на посаду медичної сестри в приймальне відділення."));
    }

    // The shipped templates of hiring, dismissal and acting duties for a woman whose surname is an
    // adjective: a whole rate in the accusative, a part of it in the genitive, the post after her
    // name in her name's case, the post and subdivision declined by the rules.
    void shippedTemplates() {
        f.addWorker(3, QStringLiteral("Чорна"), QStringLiteral("Ганна"), QStringLiteral("Петрівна"), true);
        f.addPost(3, 1, QStringLiteral("сестра медична операційна"), QStringLiteral("Клініко-діагностична лабораторія"), 1,
                  QDate(2024, 2, 1));
        f.addPost(3, 2, QStringLiteral("головна медична сестра"), QStringLiteral("Адміністрація"), 0.5, QDate(2024, 2, 1));
        // no staff row: the names stored on the posts are declined
        f.exec("update reg_kadr_rabota set reg_shtat_id = 99 where reg_kadr_pd_id = 3");
        TOrderItem hiring = makeItem(1, 1);
        linkPost(3, 1, hiring);
        TOrderItem halfRate = makeItem(1, 1);
        linkPost(3, 2, halfRate);
        TOrderItem dismissal = makeItem(3, 3);
        f.exec("update reg_kadr_rabota set priyiom_date_off = '2024-09-30', dic_gr_nakaz_id0 = 1, reg_nakaz_id0 = :o, "
               "reg_nakaz_txt_id0 = :p, reg_nakaz_txt_p_id0 = :i where reg_kadr_pd_id = 3 and reg_kadr_rabota_id = 1",
               {{"o", dismissal.Order()}, {"p", dismissal.Paragraph()}, {"i", dismissal.Item()}});
        TOrder duties(*f.db, f.inst);
        QVERIFY(duties.NewOrder(3));
        duties.SetOrderDate(QDate(2024, 3, 4));
        QVERIFY(duties.Save());
        TOrderItem acting(duties);
        acting.DicOrderItem().Load(3, 1, 1);
        QVERIFY(acting.SaveText(QStringLiteral("-")));
        TOrderText engine(*f.db);
        QCOMPARE(engine.GetText(hiring, 3),
                 QStringLiteral("ЧОРНУ Ганну Петрівну на посаду сестри медичної операційної Клініко-діагностичної лабораторії "
                                "з 01.02.2024 на 1 ставку."));
        QCOMPARE(engine.GetText(halfRate, 3),
                 QStringLiteral("ЧОРНУ Ганну Петрівну на посаду головної медичної сестри Адміністрації з 01.02.2024 на 0,5 ставки."));
        QCOMPARE(engine.GetText(dismissal, 3),
                 QStringLiteral("ЧОРНУ Ганну Петрівну, сестру медичну операційну Клініко-діагностичної лабораторії, 30.09.2024 "
                                "за власним бажанням, ст. 38 КЗпП України."));
        // (a kind of the register: the worker's main post)
        QCOMPARE(engine.GetText(acting, 3),
                 QStringLiteral("ЧОРНІЙ Ганні Петрівні, сестрі медичній операційній Клініко-діагностичної лабораторії, "
                                "виконання обов'язків тимчасово відсутнього працівника."));
    }

    // The days of a vacation agree with their number in the shipped vacation template.
    void vacationDays_data() {
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("words");
        QTest::newRow("24") << 24 << "тривалістю 24 календарні дні з";
        QTest::newRow("5") << 5 << "тривалістю 5 календарних днів з";
        QTest::newRow("21") << 21 << "тривалістю 21 календарний день з";
        QTest::newRow("12") << 12 << "тривалістю 12 календарних днів з";
        QTest::newRow("112") << 112 << "тривалістю 112 календарних днів з";
        QTest::newRow("123") << 123 << "тривалістю 123 календарні дні з";
    }
    void vacationDays() {
        QFETCH(int, days);
        QFETCH(QString, words);
        f.exec("update reg_kadr_vidp set vikor_dni = :d where reg_kadr_pd_id = 2 and reg_kadr_vidp_id = 1", {{"d", days}});
        TOrderText engine(*f.db);
        QVERIFY(vacations.DicOrderItem().Load(2, 1, 1));
        const QString text = engine.GetText(vacations, 2);
        f.exec("update reg_kadr_vidp set vikor_dni = 12 where reg_kadr_pd_id = 2 and reg_kadr_vidp_id = 1");
        QVERIFY2(text.contains(words), qPrintable(text));
    }

    // Kinds: composed names, parameters, forms, deleting a type with its kinds.
    void kinds() {
        TDicOrderItem kind(*f.db, 1, 1, 1);
        QVERIFY(kind.Loaded());
        QCOMPARE(kind.Name(), QStringLiteral("Прийняття на роботу"));
        QCOMPARE(TDicOrderItem::DefaultAccedeKzot(*f.db), QStringLiteral("ст. 24 КЗпП України"));
        f.exec("insert into dic_gr_pitan (dic_gr_nakaz_id, dic_gr_pitan_id, nazva, nazva_2, parent) values "
               "(3, 50, 'ПОКЛАСТИ ОБОВ''ЯЗКИ:', 'Підтип', 1)");
        f.exec("insert into dic_tip_dogov (dic_gr_nakaz_id, dic_gr_pitan_id, dic_tip_dogov_id, nazva, forms, parameters) values "
               "(3, 50, 1, 'на час відпустки', 'Атестація, Відпустка\n\"Посада\"', 'stan_zapisi = 2 ;x=1')");
        TDicOrderItem sub(*f.db, 3, 50, 1);
        QCOMPARE(sub.Name(), QStringLiteral("ПОКЛАСТИ ОБОВ'ЯЗКИ: (на час відпустки)"));
        QCOMPARE(sub.ParametersValue(QStringLiteral("stan_zapisi")), QStringLiteral("2"));
        QCOMPARE(sub.ParametersValue(QStringLiteral("y")), QString());
        QCOMPARE(sub.FormsList(), (QStringList{"Атестація", "Відпустка", "Посада"}));
        TDicOrderParagraph type(*f.db);
        QVERIFY(type.Load(3, 50));
        QCOMPARE(type.Parent(), 1);
        QCOMPARE(type.FullName(), QStringLiteral("Підтип"));
        type.SetParent(-1);
        QVERIFY(type.Save());
        QVERIFY(f.scalar("select parent from dic_gr_pitan where dic_gr_nakaz_id = 3 and dic_gr_pitan_id = 50").isNull());
        QVERIFY(TDicOrderItem::Delete(*f.db, 3, 50, 0));
        QCOMPARE(f.scalar("select count(*) from dic_tip_dogov where dic_gr_nakaz_id = 3 and dic_gr_pitan_id = 50").toInt(), 0);
        QVERIFY(!TDicOrderItem::Delete(*f.db, 3, 0, 0));
        QCOMPARE(dictionaries::GroupAbbreviation(*f.db, 1), QStringLiteral("к"));
        QCOMPARE(dictionaries::BasisText(*f.db, 1), QStringLiteral("заява працівника"));
        QVERIFY(dictionaries::EndingTexts(*f.db, 1, 3).first().contains(QStringLiteral("остаточний")));
    }
    // A stored type given another code moves with what names it: its kinds, its sub-types, its
    // ending texts, the paragraphs and items of orders, the posts' and work-book entries' order kinds; an item of it
    // loads and renders as before. A code of another type is refused and nothing moves.
    void typeCodeChanged() {
        TOrderItem before;
        QVERIFY(before.Load(*f.db, f.inst, 2, vacations.Order(), vacations.Paragraph(), vacations.Item()));
        QCOMPARE(before.DicOrderItem().Paragraph(), 1);
        const QString text = TOrderText(*f.db).GetText(before);
        QVERIFY(!text.isEmpty());
        const int kinds = f.scalar("select count(*) from dic_tip_dogov where dic_gr_nakaz_id = 2 and dic_gr_pitan_id = 1").toInt();
        QVERIFY(kinds > 1);
        f.exec("insert into dic_gr_pitan (dic_gr_nakaz_id, dic_gr_pitan_id, nazva, nazva_2, parent) values "
               "(2, 51, 'НАДАТИ:', 'Підтип відпустки', 1)");
        f.exec("update reg_kadr_rabota set dic_gr_nakaz_id0 = 2, dic_gr_pitan_id0 = 1, dic_tip_dogov_id0 = 1 "
               "where reg_kadr_pd_id = 1 and reg_kadr_rabota_id = 2");
        f.exec("insert into reg_kadr_trud (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_trud_id, "
               "dic_gr_nakaz_id, dic_gr_pitan_id, dic_tip_dogov_id) values (3, 1, 2, 1, 2, 1, 2, 1, 1)");
        f.exec("insert into dic_txt_nakaz (dic_txt_nakaz_id, nazva, dic_gr_nakaz_id, dic_gr_pitan_id) values "
               "(9001, 'Відпустку надати за заявою Мар''яни', 2, 1)");
        // a type of another group with the same code stays
        const QString otherGroup = f.scalar("select nazva from dic_gr_pitan where dic_gr_nakaz_id = 1 and dic_gr_pitan_id = 1").toString();

        TDicOrderParagraph type(*f.db);
        QVERIFY(type.Load(2, 1));
        type.SetParagraph(2);
        QVERIFY(!type.CanSave());
        QVERIFY(!type.Save());
        QCOMPARE(f.scalar("select count(*) from dic_tip_dogov where dic_gr_nakaz_id = 2 and dic_gr_pitan_id = 1").toInt(), kinds);
        type.SetParagraph(90);
        QVERIFY(type.CanSave());
        QVERIFY(type.Save());

        QCOMPARE(f.scalar("select count(*) from dic_gr_pitan where dic_gr_nakaz_id = 2 and dic_gr_pitan_id = 1").toInt(), 0);
        QCOMPARE(f.scalar("select count(*) from dic_tip_dogov where dic_gr_nakaz_id = 2 and dic_gr_pitan_id = 90").toInt(), kinds);
        QCOMPARE(f.scalar("select parent from dic_gr_pitan where dic_gr_nakaz_id = 2 and dic_gr_pitan_id = 51").toInt(), 90);
        const QVariantMap o{{"o", vacations.Order()}, {"p", vacations.Paragraph()}};
        QCOMPARE(f.scalar("select dic_gr_pitan_id from reg_nakaz_txt where dic_gr_nakaz_id = 2 and reg_nakaz_id = :o and "
                          "reg_nakaz_txt_id = :p", o).toInt(), 90);
        QCOMPARE(f.scalar("select dic_gr_pitan_id from reg_nakaz_txt_p where dic_gr_nakaz_id = 2 and reg_nakaz_id = :o and "
                          "reg_nakaz_txt_id = :p", o).toInt(), 90);
        QCOMPARE(f.dump("select dic_gr_pitan_id0 from reg_kadr_rabota where reg_kadr_pd_id = 1 and reg_kadr_rabota_id = 2"),
                 QStringList{"90"});
        QCOMPARE(f.dump("select dic_gr_pitan_id from reg_kadr_trud where reg_kadr_pd_id = 2 and reg_kadr_trud_id = 1"), QStringList{"90"});
        QCOMPARE(f.dump("select dic_gr_pitan_id from dic_txt_nakaz where dic_txt_nakaz_id = 9001"), QStringList{"90"});
        QCOMPARE(f.scalar("select nazva from dic_gr_pitan where dic_gr_nakaz_id = 1 and dic_gr_pitan_id = 1").toString(), otherGroup);
        QCOMPARE(f.scalar("select count(*) from reg_nakaz_txt where dic_gr_nakaz_id = 1 and dic_gr_pitan_id = 1").toInt() > 0, true);

        TOrderItem after;
        QVERIFY(after.Load(*f.db, f.inst, 2, vacations.Order(), vacations.Paragraph(), vacations.Item()));
        QCOMPARE(after.DicOrderItem().Paragraph(), 90);
        QCOMPARE(TOrderText(*f.db).GetText(after), text);
        // and back: the stored code is the new one
        QVERIFY(type.Load(2, 90));
        type.SetParagraph(1);
        QVERIFY(type.Save());
        QCOMPARE(f.scalar("select count(*) from dic_tip_dogov where dic_gr_nakaz_id = 2 and dic_gr_pitan_id = 1").toInt(), kinds);
    }
};

VC_TEST_MAIN(TstOrderText)
#include "tst_ordertext.moc"
