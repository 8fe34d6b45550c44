// The work-book tab and its editors as the user works them: a hiring entry picked from a post
// with its template, a dismissal entry with its article, a transfer typed by hand (names with
// apostrophes found by the duplicate check), a kind whose stored record starts after the entry
// refusing the save with nothing written, cancel storing nothing, the kind filter by whole items,
// and a surname change rewriting the worker row (the question first; Скасувати stores nothing).
#include "core/tests/support/TestMain.h"
#include "core/tests/support/ShownWindows.h"
#include "CardTabTestSupport.h"

#include "core/hooks/MessageDialog.h"
#include "personnel/workhistory/ui/WorkHistoryTabs.h"
#include "shell/widgets/DateEdit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableView>

using namespace vc;
using namespace vc::personnel;

namespace {

const TWorkerKey kWorkerWorkhistTabs{{3, 1, 2, 10}, 1};

// Runs `action` on the next modal window of type W once it is active.
template <class W>
void OnNextModal(std::function<void(W*)> action) {
    auto* timer = new QTimer();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!w || !w->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action(w);
    });
    timer->start();
}

} // namespace

class TstWorkhistTabs : public QObject {
    Q_OBJECT
    test::CardTabFixture f;
    QStringList messages;
    int answer = mrYes;

    int count(const QString& sql) { return f.rows(sql).value(0).toInt(); }
    std::unique_ptr<TFormReg_Kadr_Trud> bookTab() {
        auto tab = f.show(std::make_unique<TFormReg_Kadr_Trud>());
        return tab;
    }

private slots:
    void initTestCase() {
        f.create();
        f.exec("update reg_kadr_pd set imya = 'Мар''яна', pobatkovi = 'Іванівна' where reg_kadr_pd_id = 1");
        f.exec("update prg_tuning set syst_date = '2024-06-15'");
        // an active post and a dismissed one
        f.exec("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
               "reg_kadr_rabota_id, noviy, stan_zapisi, priyiom_date_on, nazva_podr, nazva_pos_shtat, nazva_spec, "
               "nakaz_nom, nakaz_data, dic_gr_nakaz_id, dic_gr_pitan_id, dic_tip_dogov_id) values (3, 1, 2, 10, 1, 1, "
               "'так', '1', '2020-02-01', 'Кардіологічне відділення', 'лікар-кардіолог', 'кардіологія', '12-к', "
               "'2020-01-30', 1, 1, 1)");
        f.exec("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
               "reg_kadr_rabota_id, noviy, stan_zapisi, priyiom_date_on, priyiom_date_off, nazva_podr, nazva_pos_shtat, "
               "nazva_spec, nakaz_nom, nakaz_data, nakaz_nom0, nakaz_data0, dic_gr_nakaz_id0, dic_gr_pitan_id0, "
               "dic_tip_dogov_id0) values (3, 1, 2, 10, 1, 2, 'так', '2', '2015-09-01', '2019-05-31', "
               "'Приймальне відділення', 'медична сестра', 'сестринська справа', '5-к', '2015-08-28', '40-к', "
               "'2019-05-30', 1, 3, 3)");
        f.exec("insert into dic_experience_type (dic_experience_type_id, name, shortname, mark) values "
               "(7, 'стаж у медичних закладах', 'мед', 0)");
        SetMessageHandler([this](const MessageRequest& r) {
            messages << r.text;
            return r.buttons.size() > 1 ? answer : int(mrOk);
        });
    }
    void cleanupTestCase() {
        SetMessageHandler({});
        test::OnShown<TFormReg_Kadr_TrudEd>({});
        test::OnShown<TFormReg_Kadr_PrizvEd>({});
        f.destroy();
    }
    void init() {
        messages.clear();
        answer = mrYes;
    }

    // Новий, the post picked in the post-record picker (its hiring), "Шаблон", Зберегти.
    void hireEntryFromPost() {
        auto tab = bookTab();
        QVERIFY(tab);
        bool picked = false;
        test::OnShown<TFormReg_Kadr_TrudEd>([&](TFormReg_Kadr_TrudEd* ed) {
            OnNextModal<TFormTrud_Rabota>([&](TFormTrud_Rabota* p) {
                // the active post is listed; the ended one only under "всі рядки"
                QCOMPARE(p->Posts().recordCount(), 1);
                QVERIFY(!p->DiscardButton()->isEnabled());
                picked = p->PickAccede();
            });
            ed->PickPostRecord();
            QCOMPARE(ed->Subdivision()->text(), QStringLiteral("Кардіологічне відділення"));
            QVERIFY(ed->Text()->toPlainText().isEmpty()); // the template fills it
            ed->ApplyTemplate();
            ed->Save();
            if (ed->isVisible())
                ed->reject();
        });
        QVERIFY(tab->NewRecord());
        QVERIFY(picked);
        const QStringList row = f.rows("select number, trud_date_from, nazva_podr, nazva_pos, nazva_spec, nakaz_nom, "
                                       "nazva_kzot, experiencies, in_p2 from reg_kadr_trud where reg_kadr_pd_id = 1");
        QCOMPARE(row.size(), 1);
        QCOMPARE(row.first(), QStringLiteral("1|01.02.2020|Кардіологічне відділення|лікар-кардіолог|кардіологія|12-к|"
                                             "ст. 24 КЗпП України|загальний|так"));
        const QString text = f.rows("select nazva_vidom_rob from reg_kadr_trud where reg_kadr_pd_id = 1").value(0);
        QVERIFY2(text.startsWith(QStringLiteral("Прийнято на посаду")) && !text.contains(QStringLiteral("[REG")),
                 qPrintable(text));
        // the ticked kind without a stored record got one from the entry's date
        QCOMPARE(f.rows("select dic_experience_type_id, accededate from reg_kadr_experience where reg_kadr_pd_id = 1"),
                 QStringList{QStringLiteral("1|01.02.2020")});
        QVERIFY(tab->Modified());
        QCOMPARE(tab->d_s().recordCount(), 1);
    }

    // The post-record picker lists each post with its number, employment kind, the hiring order's
    // kind, probation, staff type and whether the order is signed, in the columns the user knows.
    void pickerColumns() {
        f.exec("update reg_kadr_rabota set dic_tip_sumis_id = 0, stavka = 1, viprobuv = '3', nazva_tip_prac = 'лікарі', "
               "auto_hand = '2' where reg_kadr_rabota_id = 1");
        auto tab = bookTab();
        QVERIFY(tab);
        QStringList headers, row;
        test::OnShown<TFormReg_Kadr_TrudEd>([&](TFormReg_Kadr_TrudEd* ed) {
            OnNextModal<TFormTrud_Rabota>([&](TFormTrud_Rabota* p) {
                QAbstractItemModel* m = p->Grid()->model();
                for (int c = 0; c < m->columnCount(); ++c) {
                    headers << m->headerData(c, Qt::Horizontal).toString();
                    row << m->index(0, c).data().toString();
                }
                p->reject();
            });
            ed->PickPostRecord();
            ed->reject();
        });
        tab->NewRecord();
        QCOMPARE(headers, (QStringList{QStringLiteral("№ п/п"), QStringLiteral("Вид працевлаштування"), QStringLiteral("Ставка"),
                                       QStringLiteral("Осн. пос."), QStringLiteral("Тип наказу прийому на посаду"),
                                       QStringLiteral("З якого часу "), QStringLiteral("По який час"), QStringLiteral("Випробув."),
                                       QStringLiteral("Назва закладу"), QStringLiteral("Назва підрозділу"),
                                       QStringLiteral("Тип персоналу"), QStringLiteral("Назва посади в штатному розписі"),
                                       QStringLiteral("Спеціальність"), QStringLiteral("№ наказу"), QStringLiteral("Підписаний"),
                                       QStringLiteral("Дата наказу"), QStringLiteral("Статус посади")}));
        QCOMPARE(row.size(), headers.size());
        QCOMPARE(row[0], QStringLiteral("1"));
        QCOMPARE(row[1], QStringLiteral("основне місце роботи"));
        QCOMPARE(row[4], QStringLiteral("Прийняття на роботу"));
        QCOMPARE(row[5], QStringLiteral("01.02.2020"));
        QCOMPARE(row[7], QStringLiteral("3"));
        QCOMPARE(row[10], QStringLiteral("лікарі"));
        QCOMPARE(row[14], QStringLiteral("так"));
        QCOMPARE(row[16], QStringLiteral("діюча"));
    }

    // The dismissal of the ended post: its date, order and the article of its kind.
    void dismissalEntryWithArticle() {
        auto tab = bookTab();
        QVERIFY(tab);
        test::OnShown<TFormReg_Kadr_TrudEd>([&](TFormReg_Kadr_TrudEd* ed) {
            OnNextModal<TFormTrud_Rabota>([&](TFormTrud_Rabota* p) {
                p->ShowBox()->setCurrentIndex(1); // "рядки, які закінчили дію"
                QCOMPARE(p->Posts().recordCount(), 1);
                QVERIFY(p->DiscardButton()->isEnabled());
                p->PickDiscard();
            });
            ed->PickPostRecord();
            ed->ApplyTemplate();
            // the general kind's record starts in 2020: this 2019 entry counts for no kind
            ed->SetTickedKinds({});
            ed->Save();
            if (ed->isVisible())
                ed->reject();
        });
        QVERIFY(tab->NewRecord());
        QCOMPARE(f.rows("select trud_date_from, nakaz_nom, nakaz_date, nazva_kzot, nazva_vidom_rob from reg_kadr_trud "
                        "where reg_kadr_pd_id = 1 and nazva_podr = 'Приймальне відділення'"),
                 QStringList{QStringLiteral("31.05.2019|40-к|30.05.2019|ст. 38 КЗпП України|Звільнено за власним бажанням, "
                                            "ст. 38 КЗпП України.")});
    }

    // A transfer typed by hand; the same date and names again are refused by the duplicate
    // check (apostrophes in the names), a repeated number only asks.
    void transferAndDuplicate() {
        auto tab = bookTab();
        QVERIFY(tab);
        const auto fill = [](TFormReg_Kadr_TrudEd* ed) {
            ed->DateFrom()->setDate(QDate(2021, 3, 1));
            ed->Subdivision()->setText(QStringLiteral("Від'їзне відділення"));
            ed->Post()->setText(QStringLiteral("лікар-кардіолог"));
            ed->Speciality()->setText(QStringLiteral("кардіологія"));
            ed->Text()->setPlainText(QStringLiteral("Переведено на посаду лікаря-кардіолога в Від'їзне відділення."));
            ed->Article()->setText(QStringLiteral("ст. 32 КЗпП України"));
            ed->SetTickedKinds({});
        };
        test::OnShown<TFormReg_Kadr_TrudEd>([&](TFormReg_Kadr_TrudEd* ed) {
            fill(ed);
            ed->Save();
            if (ed->isVisible())
                ed->reject();
        });
        QVERIFY(tab->NewRecord());
        QCOMPARE(f.rows("select number, nazva_kzot, experiencies from reg_kadr_trud where nazva_podr = 'Від''їзне відділення'"),
                 QStringList{QStringLiteral("3|ст. 32 КЗпП України|")});

        bool refused = false;
        test::OnShown<TFormReg_Kadr_TrudEd>([&](TFormReg_Kadr_TrudEd* ed) {
            fill(ed);
            refused = !ed->Save();
            ed->reject();
        });
        QVERIFY(!tab->NewRecord());
        QVERIFY(refused);
        QVERIFY(messages.contains(QStringLiteral("Запис з такою датою, \r\nпідрозділом, посадою та спеціальність \r\nвже "
                                                 "існує в трудовій книзі!")));
        QCOMPARE(count("select count(*) from reg_kadr_trud where nazva_podr = 'Від''їзне відділення'"), 1);
    }

    // A ticked kind whose stored record starts after the entry: refused, nothing written (not
    // even the record of another ticked kind that had none).
    void kindStartingLaterRefuses() {
        f.exec("insert into reg_kadr_experience (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
               "reg_kadr_experience_id, dic_experience_type_id, accededate, years, months, days, mark) values "
               "(3, 1, 2, 10, 1, 50, 2, '2022-01-01', 0, 0, 0, 0)");
        const int entries = count("select count(*) from reg_kadr_trud");
        auto tab = bookTab();
        QVERIFY(tab);
        bool refused = false;
        test::OnShown<TFormReg_Kadr_TrudEd>([&](TFormReg_Kadr_TrudEd* ed) {
            ed->DateFrom()->setDate(QDate(2021, 6, 1));
            ed->Text()->setPlainText(QStringLiteral("Працює за сумісництвом."));
            ed->Article()->setText(QStringLiteral("ст. 102-1 КЗпП України"));
            ed->SetTickedKinds({QStringLiteral("стаж для надбавки за вислугу років (медичний)"), QStringLiteral("безперервний стаж")});
            refused = !ed->Save();
            ed->reject();
        });
        QVERIFY(!tab->NewRecord());
        QVERIFY(refused);
        QVERIFY(!messages.isEmpty() && messages.last().startsWith(QStringLiteral("Дата з якої введено запис (01.06.2021)")));
        QCOMPARE(count("select count(*) from reg_kadr_trud"), entries);
        QCOMPARE(count("select count(*) from reg_kadr_experience where dic_experience_type_id = 3"), 0);
    }

    // Typing and closing with Скасувати stores nothing, for a new entry, a copy and a change.
    void cancelStoresNothing_data() {
        QTest::addColumn<int>("action");
        QTest::newRow("new") << 0;
        QTest::newRow("copy") << 1;
        QTest::newRow("edit") << 2;
    }
    void cancelStoresNothing() {
        QFETCH(int, action);
        const QStringList before = f.rows("select reg_kadr_trud_id, nazva_vidom_rob, trud_date_from from reg_kadr_trud "
                                          "order by reg_kadr_trud_id");
        auto tab = bookTab();
        QVERIFY(tab);
        test::OnShown<TFormReg_Kadr_TrudEd>([&](TFormReg_Kadr_TrudEd* ed) {
            ed->Text()->setPlainText(QStringLiteral("Не збережено"));
            ed->DateFrom()->setDate(QDate(2023, 1, 2));
            ed->reject();
        });
        const bool saved = action == 0 ? tab->NewRecord() : action == 1 ? tab->CopyRecord() : tab->EditRecord();
        QVERIFY(!saved);
        QCOMPARE(f.rows("select reg_kadr_trud_id, nazva_vidom_rob, trud_date_from from reg_kadr_trud order by reg_kadr_trud_id"),
                 before);
        QCOMPARE(count("select count(*) from reg_kadr_experience where dic_experience_type_id = 3"), 0);
    }

    // The kind filter takes whole items: "мед" does not find "медичний".
    void kindFilterWholeItems() {
        f.exec("insert into reg_kadr_trud (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_trud_id, "
               "number, trud_date_from, nazva_vidom_rob, experiencies, substract) values (3, 1, 2, 10, 1, 90, 90, "
               "'2010-01-01', 'Медичний стаж', 'медичний', '0')");
        f.exec("insert into reg_kadr_trud (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_trud_id, "
               "number, trud_date_from, nazva_vidom_rob, experiencies, substract) values (3, 1, 2, 10, 1, 91, 91, "
               "'2011-01-01', 'Відпустка без збереження', 'мед, водій', '1')");
        auto tab = bookTab();
        QVERIFY(tab);
        tab->KindFilter()->setCurrentText(QStringLiteral("стаж у медичних закладах"));
        tab->ApplyFilter();
        QCOMPARE(tab->KindShortNameFilter(), QStringLiteral("мед"));
        QCOMPARE(tab->d_s().recordCount(), 1);
        QCOMPARE(tab->d_s().asInt(QStringLiteral("REG_KADR_TRUD_ID")), 91);
        tab->KindFilter()->setCurrentIndex(0);
        tab->ShowFilter()->setCurrentIndex(4); // "що вираховуються зі стажу"
        tab->ApplyFilter();
        QCOMPARE(tab->d_s().recordCount(), 1);
        tab->ShowFilter()->setCurrentIndex(3); // "що враховуються у стаж"
        tab->ApplyFilter();
        QCOMPARE(tab->d_s().recordCount(), 2); // the hiring and 90
        tab->CancelFilter();
        QCOMPARE(tab->ShowFilter()->currentIndex(), 0);
        QCOMPARE(tab->d_s().recordCount(), count("select count(*) from reg_kadr_trud where reg_kadr_pd_id = 1"));
    }

    // A surname change: the question comes first; Скасувати stores nothing and keeps the editor;
    // Так writes the row with its order and the worker's PRIZVISCHE and FIO.
    void surnameChange() {
        auto tab = f.show(std::make_unique<TFormReg_Kadr_Prizv>());
        QVERIFY(tab);
        bool cancelKeptOpen = false;
        test::OnShown<TFormReg_Kadr_PrizvEd>([&](TFormReg_Kadr_PrizvEd* ed) {
            QCOMPARE(ed->Previous()->text(), QStringLiteral("Кам'янська"));
            ed->LastNameEdit()->setText(QStringLiteral("Дем'яненко"));
            ed->OrderNumber()->setText(QStringLiteral("15-к"));
            ed->OrderDate()->setDate(QDate(2024, 3, 4));
            answer = mrCancel;
            cancelKeptOpen = !ed->Save() && ed->isVisible();
            QCOMPARE(count("select count(*) from reg_kadr_prizv"), 0);
            answer = mrYes;
            ed->Save();
            if (ed->isVisible())
                ed->reject();
        });
        QVERIFY(tab->NewRecord());
        QVERIFY(cancelKeptOpen);
        QVERIFY(messages.contains(QStringLiteral("Змінити прізвище у паспортній частині?")));
        QCOMPARE(f.rows("select prizvische, fio from reg_kadr_pd where reg_kadr_pd_id = 1"),
                 QStringList{QStringLiteral("Дем'яненко|Дем'яненко М.І.")});
        QCOMPARE(f.rows("select prizv, nakaz_nom, nakaz_date from reg_kadr_prizv where reg_kadr_pd_id = 1"),
                 QStringList{QStringLiteral("Кам'янська|15-к|04.03.2024")});
        QCOMPARE(tab->d_s().recordCount(), 1);

        // an empty new surname is refused; nothing more is stored
        test::OnShown<TFormReg_Kadr_PrizvEd>([&](TFormReg_Kadr_PrizvEd* ed) {
            ed->LastNameEdit()->clear();
            QVERIFY(!ed->Save());
            ed->reject();
        });
        QVERIFY(!tab->NewRecord());
        QCOMPARE(count("select count(*) from reg_kadr_prizv"), 1);
    }

    // The service tab: a stored record made in its editor shows the computed service; the
    // editor refuses 31 days.
    void serviceTab() {
        auto tab = std::make_unique<TFormReg_Kadr_Experience>(kWorkerWorkhistTabs);
        tab->show();
        QVERIFY(QTest::qWaitForWindowExposed(tab.get()));
        const int before = tab->Records()->rowCount();
        test::OnShown<TFormReg_Kadr_ExperienceEd>([&](TFormReg_Kadr_ExperienceEd* ed) {
            ed->KindBox()->setCurrentText(QStringLiteral("стаж роботи за спеціальністю"));
            ed->BaseDate()->setDate(QDate(2020, 2, 1));
            ed->Years()->setValue(3);
            ed->Days()->setValue(31);
            QVERIFY(!ed->Save());
            ed->Days()->setValue(30);
            ed->Save();
            if (ed->isVisible())
                ed->reject();
        });
        QVERIFY(tab->NewExperience());
        test::OnShown<TFormReg_Kadr_ExperienceEd>({});
        QVERIFY(messages.contains(QStringLiteral("Кількість днів повинна бути менша за 31.")));
        QCOMPARE(tab->Records()->rowCount(), before + 1);
        QCOMPARE(f.rows("select years, months, days, accededate from reg_kadr_experience where dic_experience_type_id = 6"),
                 QStringList{QStringLiteral("3|0|30|01.02.2020")});
        // the service shown is the computation's
        int row = -1;
        for (int r = 0; r < tab->Records()->rowCount(); ++r)
            if (tab->Records()->item(r, 0)->data(Qt::UserRole + 1).toInt() == 6)
                row = r;
        QVERIFY(row >= 0);
        db::Transaction tr(*f.db);
        const TExperienceSource src{*f.db, tr};
        QCOMPARE(tab->Records()->item(row, 3)->text(),
                 TExperienceUtil::GetExperience(src, tab->DateEdit()->date(), kWorkerWorkhistTabs, 6, QString::fromUtf8(kExperienceFormat)));
        tr.commit();

        // a copy of the hiring entry in the service-period editor: its text emptied is stored as a
        // blank, the article is the copy's, the post's names are not taken
        const int entries = count("select count(*) from reg_kadr_trud");
        tab->SetLowerActive(false);
        test::OnShown<TFormReg_Kadr_TrudEd>([&](TFormReg_Kadr_TrudEd* ed) {
            QCOMPARE(ed->objectName(), QStringLiteral("TFormReg_Kadr_TrudExEd"));
            ed->DateFrom()->setDate(QDate(2022, 2, 1));
            ed->Text()->clear();
            ed->SetTickedKinds({});
            ed->Save();
            if (ed->isVisible())
                ed->reject();
        });
        tab->Links().first();
        QVERIFY(tab->CopyEntry());
        test::OnShown<TFormReg_Kadr_TrudEd>({});
        QCOMPARE(count("select count(*) from reg_kadr_trud"), entries + 1);
        QCOMPARE(f.rows("select nazva_vidom_rob, nazva_kzot, nazva_podr from reg_kadr_trud where trud_date_from = '2022-02-01'"),
                 QStringList{QStringLiteral(" |ст. 24 КЗпП України|")});
    }

    // Deleting a stored record whose kind the book lists asks the book's question and takes the
    // kind out of the entries as a whole item.
    void serviceRecordDeletedFromTheBook() {
        f.exec("update reg_kadr_trud set experiencies = 'загальний, медичний, мед' where reg_kadr_trud_id = 91");
        auto tab = std::make_unique<TFormReg_Kadr_Experience>(kWorkerWorkhistTabs);
        tab->show();
        QVERIFY(QTest::qWaitForWindowExposed(tab.get()));
        int row = -1;
        for (int r = 0; r < tab->Records()->rowCount(); ++r)
            if (tab->Records()->item(r, 0)->data(Qt::UserRole + 1).toInt() == 2)
                row = r;
        QVERIFY(row >= 0);
        answer = mrNo;
        QVERIFY(!tab->DeleteExperience(row));
        QVERIFY(messages.contains(QStringLiteral("Вид стажу \"стаж для надбавки за вислугу років (медичний)\" відмічений у "
                                                 "записах трудової книжки\r\nБажаєте вилучити даний стаж?")));
        QCOMPARE(count("select count(*) from reg_kadr_experience where dic_experience_type_id = 2"), 1);
        answer = mrYes;
        QVERIFY(tab->DeleteExperience(row));
        QCOMPARE(count("select count(*) from reg_kadr_experience where dic_experience_type_id = 2"), 0);
        QCOMPARE(f.rows("select experiencies from reg_kadr_trud where reg_kadr_trud_id = 91"),
                 QStringList{QStringLiteral("загальний, мед")});
    }

    // Вилучити asks; Ні keeps the entry, Так deletes it.
    void deleteAsks() {
        auto tab = bookTab();
        QVERIFY(tab);
        QVERIFY(tab->d_s().locate(QStringList{QStringLiteral("REG_KADR_TRUD_ID")}, QVariantList{90}));
        answer = mrNo;
        QVERIFY(!tab->DeleteRecord());
        QCOMPARE(count("select count(*) from reg_kadr_trud where reg_kadr_trud_id = 90"), 1);
        answer = mrYes;
        QVERIFY(tab->DeleteRecord());
        QCOMPARE(count("select count(*) from reg_kadr_trud where reg_kadr_trud_id = 90"), 0);
    }

    // The three tabs of a worker in one window; Esc in a docked tab closes the window, not the tab.
    void tabsOfAWorker() {
        TFormWorkHistory window(kWorkerWorkhistTabs);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.BookTab() && window.ServiceTab() && window.SurnameTab());
        QCOMPARE(window.BookTab()->d_s().recordCount(), count("select count(*) from reg_kadr_trud where reg_kadr_pd_id = 1"));
        QTest::keyClick(window.BookTab()->RxDBGrid1(), Qt::Key_Escape);
        QVERIFY(window.BookTab()->isVisibleTo(&window));
        QVERIFY(!window.isVisible());
    }
};

VC_TEST_MAIN(TstWorkhistTabs)
#include "tst_workhist_tabs.moc"
