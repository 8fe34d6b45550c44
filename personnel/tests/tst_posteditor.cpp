// The post editor: its field groups by action and state, the type, term and main-worker handlers,
// the staff-row picker with its free-rate question, a refused check focusing its field, and the
// store of an edited post in one transaction (the dismissal by a typed date, substitutes, pay
// records, staff rows), broken half-way leaving the database as before; the post commands.
#include "core/tests/support/TestMain.h"
#include "personnel/objects/PersonnelRights.h"
#include "personnel/posts/PostStore.h"
#include "personnel/posts/ui/PostEditor.h"
#include "personnel/tests/PersonnelFixture.h"
#include "shell/widgets/DateEdit.h"
#include "staff/ui/StaffRowPicker.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTest>

using namespace vc;
using namespace vc::personnel;

class TstPostEditor : public QObject {
    Q_OBJECT
    test::PersonnelFixture f;

    QString post(int worker, int post, const QString& column) {
        return f.scalar(QString("select %1 from reg_kadr_rabota where reg_kadr_pd_id = :w and reg_kadr_rabota_id = :p").arg(column),
                        {{"w", worker}, {"p", post}}).toString().trimmed();
    }
    void failNextWrite(bool on) {
        f.exec(QString("execute block as declare x int; begin x = rdb$set_context('USER_SESSION', 'VC_FAIL', '%1'); end").arg(on ? 1 : 0));
    }
    static void click(QWidget* w, const char* name) { QTest::mouseClick(w->findChild<QPushButton*>(name), Qt::LeftButton); }

private slots:
    void initTestCase() {
        f.open();
        f.exec("alter table reg_shtat add constraint vc_test_fail check (rdb$get_context('USER_SESSION', 'VC_FAIL') is distinct from '1')");
    }

    // Which groups are on: 1 conditions, 2 hiring, 3 dismissal, 4 post.
    void groupsFollowActionAndState_data() {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("inserting");
        QTest::addColumn<QString>("groups");
        QTest::addColumn<bool>("staffButton");
        QTest::newRow("hiring a new post") << int(TFPostAction::paAccede) << "1" << true << "124" << true;
        QTest::newRow("correcting an occupied post") << int(TFPostAction::paEdit) << "1" << false << "124" << true;
        QTest::newRow("correcting a left post") << int(TFPostAction::paEdit) << "2" << false << "3" << false;
        QTest::newRow("correcting a temporarily free post") << int(TFPostAction::paEdit) << "3" << false << "3" << true;
        QTest::newRow("dismissal") << int(TFPostAction::paDiscard) << "1" << false << "3" << true;
        QTest::newRow("transfer detail of the new post") << int(TFPostAction::paAccedeEdit) << "1" << true << "124" << true;
    }
    void groupsFollowActionAndState() {
        QFETCH(int, action);
        QFETCH(QString, state);
        QFETCH(bool, inserting);
        static int next = 100;
        const TWorkerKey w = f.addWorker(++next, "Кам'янська Мар'яна Олегівна");
        QVariantMap row = inserting ? NewPostTemplate(*f.db, w, QDate(2024, 1, 10)) : QVariantMap();
        if (!inserting) {
            f.addPost(w, 1, 1, 1.0, 0, state);
            row = ReadPostRow(*f.db, {w, 1});
        }
        TFormPost editor(*f.db, row, TFPostAction(action), inserting);
        QString groups;
        for (int g = 1; g <= 4; ++g)
            if (editor.GroupEnabled(g))
                groups += QString::number(g);
        QTEST(groups, "groups");
        QTEST(editor.findChild<QPushButton*>("StaffButton")->isEnabled(), "staffButton");
        QVERIFY(!editor.findChild<QComboBox*>("STAN_ZAPISI")->isEnabled());
    }

    // An intern position without rate is paid by persons: the term is a contract and stays so.
    void internPaidByPersons() {
        const TWorkerKey w = f.addWorker(205, "Інтерн Мар'ян");
        f.addPost(w, 1, 2, 0.0, 0, "4", {{"postiyno", "контракт"}});
        TFormPost editor(*f.db, ReadPostRow(*f.db, {w, 1}), TFPostAction::paEdit, false);
        auto* intern = editor.findChild<QCheckBox*>("cbIntern");
        QVERIFY(!intern->isHidden());
        QVERIFY(intern->isChecked());
        auto* term = editor.findChild<QComboBox*>("POSTIYNO");
        QVERIFY(!term->isEnabled());
        intern->setChecked(false);
        QVERIFY(term->isEnabled());
        term->setCurrentIndex(term->findData("постійно"));
        editor.findChild<QComboBox*>("STAVKA")->setEditText("1");
        intern->setChecked(true);
        QCOMPARE(editor.Row().value("POSTIYNO").toString(), QString("контракт"));
        QCOMPARE(editor.Row().value("STAVKA").toDouble(), 0.0);
        QCOMPARE(editor.Row().value("STAN_ZAPISI").toString(), QString("4"));
        // a doctor's position offers nothing of the kind
        f.addPost(w, 2, 1, 0.5, 2);
        TFormPost doctor(*f.db, ReadPostRow(*f.db, {w, 2}), TFPostAction::paEdit, false);
        QVERIFY(doctor.findChild<QCheckBox*>("cbIntern")->isHidden());
    }

    // The hiring order's kind fixes fields: a value locks its field, a value ending in "+" is only
    // proposed. A temporarily free post corrected in the dismissal mode does not take the
    // dismissal kind's "stan_zapisi=2" (it would be left without a dismissal).
    void orderKindFixesFields() {
        f.exec("insert into dic_tip_dogov (dic_gr_nakaz_id, dic_gr_pitan_id, dic_tip_dogov_id, nazva, forms, parameters) "
               "values (1, 1, 9, 'Прийняття за контрактом', 'Посада', 'POSTIYNO = \"контракт\"; STAVKA=0.5+; nonsense; NO_SUCH=1')");
        const TWorkerKey w = f.addWorker(206, "Контрактник Мар'ян");
        QVariantMap row = NewPostTemplate(*f.db, w, QDate(2024, 1, 10));
        row.insert("DIC_GR_NAKAZ_ID", 1);
        row.insert("DIC_GR_PITAN_ID", 1);
        row.insert("DIC_TIP_DOGOV_ID", 9);
        TFormPost editor(*f.db, row, TFPostAction::paAccede, true);
        QCOMPARE(editor.findChild<QLineEdit*>("AccedeOrderKind")->text(), QString("Прийняття за контрактом"));
        auto* term = editor.findChild<QComboBox*>("POSTIYNO");
        auto* rate = editor.findChild<QComboBox*>("STAVKA");
        QCOMPARE(term->currentData().toString(), QString("контракт"));
        QVERIFY(!term->isEnabled());
        QCOMPARE(rate->currentText(), QString("0.5"));
        QVERIFY(rate->isEnabled());
        // the handlers of the other fields leave the fixed one off
        editor.findChild<QComboBox*>("DIC_TIP_SUMIS_ID")->setCurrentIndex(1);
        editor.TermChanged();
        QVERIFY(!term->isEnabled());
        QCOMPARE(editor.Row().value("POSTIYNO").toString(), QString("контракт"));
        QCOMPARE(editor.Row().value("STAVKA").toDouble(), 0.5);

        f.addPost(w, 1, 1, 1.0, 0, "3");
        TFormPost absent(*f.db, ReadPostRow(*f.db, {w, 1}), TFPostAction::paEdit, false);
        QVERIFY(absent.GroupEnabled(3));
        QCOMPARE(absent.Row().value("STAN_ZAPISI").toString(), QString("3"));
        f.exec("delete from dic_tip_dogov where dic_gr_nakaz_id = 1 and dic_gr_pitan_id = 1 and dic_tip_dogov_id = 9");
    }

    void typeAndTermHandlers() {
        const TWorkerKey w = f.addWorker(200, "Обушко Ірина");
        QVariantMap row = NewPostTemplate(*f.db, w, QDate(2024, 1, 10));
        row.insert("STAVKA", 0.75);
        row.insert("POSTIYNO", "тимчасово");
        row.insert("TEMP_DATE", QDate(2024, 12, 31));
        TFormPost editor(*f.db, row, TFPostAction::paAccede, true);
        auto* type = editor.findChild<QComboBox*>("DIC_TIP_SUMIS_ID");
        type->setCurrentIndex(type->findData(etInternal));
        QCOMPARE(editor.Row().value("STAVKA").toDouble(), 0.5);
        QCOMPARE(editor.Row().value("NOVIY").toString(), QString("ні"));
        QVERIFY(editor.findChild<TDateEdit*>("TEMP_DATE")->isEnabled());
        auto* term = editor.findChild<QComboBox*>("POSTIYNO");
        term->setCurrentIndex(term->findData("постійно"));
        QVERIFY(!editor.Row().value("TEMP_DATE").isValid());
        QVERIFY(!editor.findChild<TDateEdit*>("TEMP_DATE")->isEnabled());
        QCOMPARE(editor.Row().value("ZA_OSN").toString(), QString("ні"));
    }

    // A refused check keeps the editor open, stores nothing and puts the focus on its field.
    void refusedCheckFocusesItsField_data() {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QDate>("accede");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no accede date") << "PRIYIOM_DATE_ON" << QDate() << "Необхідно заповнити дату прийому." << "PRIYIOM_DATE_ON";
        QTest::newRow("before birth") << "PRIYIOM_DATE_ON" << QDate(1970, 1, 1) << "Дата прийому менша за дату народження (01.05.1980)"
                                      << "PRIYIOM_DATE_ON";
    }
    void refusedCheckFocusesItsField() {
        QFETCH(QDate, accede);
        const TWorkerKey w = f.addWorker(210, "Гнатюк Ольга");
        QVariantMap row = NewPostTemplate(*f.db, w, accede);
        row.insert("STAVKA", 0.25);
        const QVariantMap staff = [&] {
            db::Transaction tr(*f.db);
            tr.start();
            QVariantMap m = StaffPostColumns(*f.db, tr, {f.inst, 1});
            tr.commit();
            return m;
        }();
        for (auto it = staff.begin(); it != staff.end(); ++it)
            row.insert(it.key(), it.value());
        const QStringList before = f.snapshot();
        TFormPost editor(*f.db, row, TFPostAction::paAccede, true);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        f.messages.clear();
        click(&editor, "bOk");
        QVERIFY(editor.isVisible());
        QTEST(f.messages.value(0), "message");
        QFETCH(QString, focus);
        QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focus);
        QCOMPARE(f.snapshot(), before);
        f.exec("delete from reg_kadr_pd where reg_kadr_pd_id = 210");
    }

    // A date that cannot stand is told when its field is left, and the focus stays there.
    void leftDatesAreChecked_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("message");
        QTest::newRow("hiring long before the P-2 date") << "PRIYIOM_DATE_ON" << QDate(2009, 11, 1)
                                                         << "Дата прийому значно менша за\nдату заповнення форми П-2 (10.01.2010)";
        QTest::newRow("order before the age of 12") << "NAKAZ_DATA" << QDate(1990, 1, 1)
                                                    << "Дата менша за\nдату народження + 12 років (01.05.1992)";
        QTest::newRow("a good date") << "NAKAZ_DATA" << QDate(2010, 1, 10) << "";
    }
    void leftDatesAreChecked() {
        QFETCH(QString, field);
        QFETCH(QDate, date);
        static int next = 180;
        const TWorkerKey w = f.addWorker(++next, "Датна Олена");
        TFormPost editor(*f.db, NewPostTemplate(*f.db, w, QDate(2010, 1, 10)), TFPostAction::paAccede, true);
        auto* edit = editor.findChild<TDateEdit*>(field);
        edit->setDate(date);
        f.messages.clear();
        QFETCH(QString, message);
        QCOMPARE(editor.CheckLeftDate(edit), message.isEmpty());
        QCOMPARE(f.messages.value(0), message);
        // the dismissal order is on exactly while a dismissal date is typed (hiring mode: never)
        QVERIFY(!editor.findChild<QLineEdit*>("NAKAZ_NOM0")->isEnabled());
    }

    // Hiring through the editor: the staff row picked, the free-rate question answered Yes.
    void hiringOntoPickedStaffRowWithFreeRateQuestion() {
        const TWorkerKey w = f.addWorker(220, "Петрук Мар'ян", 8);
        f.exec("update reg_shtat set stavka = 0.5, stavka_svob = 0.5, stavka_zan = 0 where reg_shtat_id = 4");
        staff::staffRowPicker() = [this](db::Database&, const staff::TStaffPickRequest&, TStaffKey& chosen, QWidget*) {
            chosen = {f.inst, 4};
            return true;
        };
        QVariantMap row = NewPostTemplate(*f.db, w, QDate(2024, 2, 1));
        TFormPost editor(*f.db, row, TFPostAction::paAccede, true);
        f.answer = mrYes;
        f.messages.clear();
        editor.PickStaff();
        QCOMPARE(f.messages.value(0), QString("Для вибранної посади немає 1 вільних ставок!!!\rВстановити розмір ставки 0.5?"));
        QCOMPARE(editor.findChild<QLineEdit*>("NAZVA_POS_SHTAT")->text(), QString("Посада 4"));
        QCOMPARE(editor.Row().value("STAVKA").toDouble(), 0.5);
        QVERIFY(editor.Save());
        QVERIFY(editor.Result().stored);
        QCOMPARE(post(220, 1, "stan_zapisi"), QString("1"));
        QCOMPARE(post(220, 1, "reg_shtat_id"), QString("4"));
        QCOMPARE(post(220, 1, "noviy"), QString("так")); // a candidate's main-place post is the main one
        QCOMPARE(post(220, 1, "cast(cast(stavka as numeric(5,2)) as varchar(10))"), QString("0.50"));
        QCOMPARE(f.scalar("select dic_stan_zapisi_id from reg_kadr_pd where reg_kadr_pd_id = 220").toInt(), 0);
        QCOMPARE(f.scalar("select reg_kadr_rabota_id from reg_kadr_pd where reg_kadr_pd_id = 220").toInt(), 1);
        QCOMPARE(f.scalar("select cast(cast(stavka_svob as numeric(5,2)) as varchar(10)) from reg_shtat where reg_shtat_id = 4").toString(), QString("0.00"));
        staff::staffRowPicker() = staff::PickStaffRowFromList;
        f.answer = mrNo;
        f.exec("update reg_shtat set stavka = 1, stavka_svob = 1, stavka_zan = 0 where reg_shtat_id = 4");
        f.exec("delete from reg_kadr_pd where reg_kadr_pd_id = 220");
    }

    // The dismissal closes the open pay records, and says so only after the commit and only
    // when some were closed; the main worker of a post standing in for somebody is kept.
    void dismissalClosesPayAndTellsAfterCommit_data() {
        QTest::addColumn<int>("payRecords");
        QTest::newRow("two pay records") << 2;
        QTest::newRow("no pay record") << 0;
    }
    void dismissalClosesPayAndTellsAfterCommit() {
        QFETCH(int, payRecords);
        const TWorkerKey absent = f.addWorker(230, "Відсутня Ганна", 4);
        f.addPost(absent, 1, 1, 1.0, 0, "3");
        const TWorkerKey w = f.addWorker(231, "Заміщук Петро");
        f.addPost(w, 1, 1, 1.0, 0, "1", {{"postiyno", "тимчасово"}, {"za_osn", "так"}, {"reg_kadr_pd_id_v", 230},
                                          {"v_dic_oblast_id", 3}, {"v_gruppa", 1}, {"v_territoriy", 2}, {"v_nom_ustan", 1}});
        f.addPost(w, 2, 3, 0.5, 2);
        for (int i = 1; i <= payRecords; ++i)
            f.addPay({w, 1}, i);
        QVariantMap row = ReadPostRow(*f.db, {w, 1});
        row.insert("PRIYIOM_DATE_OFF", QDate(2024, 5, 31));
        row.insert("NAKAZ_NOM0", "7-к");
        row.insert("NAKAZ_DATA0", QDate(2024, 5, 30));
        f.messages.clear();
        QTimer::singleShot(0, this, [] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* e = qobject_cast<TFormPost*>(top); e && e->isVisible())
                    QTest::mouseClick(e->findChild<QPushButton*>("bOk"), Qt::LeftButton);
        });
        QVERIFY(EditPostRow(*f.db, row, TFPostAction::paDiscard, false));
        QCOMPARE(post(231, 1, "stan_zapisi"), QString("2"));
        QCOMPARE(post(231, 1, "priyiom_date_off"), QString("2024-05-31"));
        QCOMPARE(post(231, 1, "reg_kadr_pd_id_v"), QString("230"));
        QCOMPARE(f.scalar("select count(*) from reg_kadr_opl where reg_kadr_pd_id = 231 and opl_to = '2024-05-31' and "
                          "nakaz_nom0 = '7-к'").toInt(), payRecords);
        const QString told = "Всі записи про оплату праці, що були внесені по даній посаді, були закриті.";
        QCOMPARE(f.messages.contains(told), payRecords > 0);
        f.exec("delete from reg_kadr_pd where reg_kadr_pd_id in (230, 231)");
    }

    // A dismissal date typed while correcting a post of an absent worker leaves the post and
    // makes the substitutes' posts permanent.
    void typedDismissalDateLeavesThePostAndRelinksSubstitutes() {
        const TWorkerKey absent = f.addWorker(240, "Декретна Олена", 4);
        f.addPost(absent, 1, 1, 1.0, 0, "3");
        const TWorkerKey sub = f.addWorker(241, "Замінна Ірина");
        f.addPost(sub, 1, 1, 1.0, 0, "1", {{"postiyno", "тимчасово"}, {"za_osn", "так"}, {"reg_kadr_pd_id_v", 240},
                                            {"v_dic_oblast_id", 3}, {"v_gruppa", 1}, {"v_territoriy", 2}, {"v_nom_ustan", 1}});
        QVariantMap row = ReadPostRow(*f.db, {absent, 1});
        TFormPost editor(*f.db, row, TFPostAction::paEdit, false);
        editor.findChild<TDateEdit*>("PRIYIOM_DATE_OFF")->setDate(QDate(2024, 6, 1));
        QVERIFY(editor.Save());
        QCOMPARE(post(240, 1, "stan_zapisi"), QString("2"));
        QCOMPARE(post(241, 1, "postiyno"), QString("постійно"));
        QCOMPARE(post(241, 1, "za_osn"), QString("ні"));
        QCOMPARE(post(241, 1, "reg_kadr_pd_id_v"), QString());
        f.exec("delete from reg_kadr_pd where reg_kadr_pd_id in (240, 241)");
    }

    // A dismissal date stored with a correction leaves the post and closes its pay records too: a
    // left post paid on would be a wrong result.
    void correctionWithDismissalDateClosesPay() {
        const TWorkerKey w = f.addWorker(245, "Коригована Ніна");
        f.addPost(w, 1, 1, 1.0);
        f.addPost(w, 2, 3, 0.5, 2);
        f.addPay({w, 2}, 1);
        QVariantMap row = ReadPostRow(*f.db, {w, 2});
        row.insert("PRIYIOM_DATE_OFF", QDate(2024, 7, 31));
        const TPostStoreResult r = StorePostRow(*f.db, row, TFPostAction::paEdit, false);
        QVERIFY(r.stored);
        QCOMPARE(r.payClosed, 1);
        QCOMPARE(post(245, 2, "stan_zapisi"), QString("2"));
        QCOMPARE(f.scalar("select opl_to from reg_kadr_opl where reg_kadr_pd_id = 245").toDate(), QDate(2024, 7, 31));
        f.exec("delete from reg_kadr_pd where reg_kadr_pd_id = 245");
    }

    void editorFitsTheScreen() {
        const TWorkerKey w = f.addWorker(246, "Екран Ліна");
        TFormPost editor(*f.db, NewPostTemplate(*f.db, w, QDate(2024, 1, 10)), TFPostAction::paAccede, true);
        QVERIFY(editor.sizeHint().width() <= 1366);
        QVERIFY(editor.sizeHint().height() <= 768);
        f.exec("delete from reg_kadr_pd where reg_kadr_pd_id = 246");
    }

    // Broken at the last write (the staff-row counters): the database stays exactly as before.
    void brokenHalfWayLeavesNothing_data() {
        QTest::addColumn<int>("action");
        QTest::newRow("dismissal") << int(TFPostAction::paDiscard);
        QTest::newRow("correction with a dismissal date") << int(TFPostAction::paEdit);
        QTest::newRow("removal") << -1;
    }
    void brokenHalfWayLeavesNothing() {
        QFETCH(int, action);
        const TWorkerKey w = f.addWorker(250, "Зламко Віра");
        f.addPost(w, 1, 1, 1.0);
        f.addPost(w, 2, 3, 0.5, 2);
        f.addPay({w, 1}, 1);
        const QStringList before = f.snapshot();
        failNextWrite(true);
        bool raised = false;
        try {
            if (action < 0) {
                RemovePost(*f.db, {w, 1});
            } else {
                QVariantMap row = ReadPostRow(*f.db, {w, 1});
                row.insert("PRIYIOM_DATE_OFF", QDate(2024, 5, 31));
                StorePostRow(*f.db, row, TFPostAction(action), false);
            }
        } catch (const std::exception&) {
            raised = true;
        }
        failNextWrite(false);
        QVERIFY(raised);
        QCOMPARE(f.snapshot(), before);
        f.exec("delete from reg_kadr_pd where reg_kadr_pd_id = 250");
    }

    void deleteAsksWhatGoesWithThePost_data() {
        QTest::addColumn<bool>("inBook");
        QTest::addColumn<bool>("paid");
        QTest::addColumn<QString>("question");
        const QString ask = "Ви дійсно бажаєте вилучити цей запис?";
        const QString warn = "Увага!!!\r\nПри вилучені даного запису буде вилучений відповідний запис ";
        QTest::newRow("book and pay") << true << true << warn + "із трудової книжки та оплати праці.\r\n" + ask;
        QTest::newRow("book only") << true << false << warn + "із трудової книжки.\r\n" + ask;
        QTest::newRow("pay only") << false << true << warn + "із оплати праці.\r\n" + ask;
        QTest::newRow("neither") << false << false << ask;
    }
    void deleteAsksWhatGoesWithThePost() {
        QFETCH(bool, inBook);
        QFETCH(bool, paid);
        const TWorkerKey w = f.addWorker(260, "Вилучко Марта");
        f.addPost(w, 1, 1, 1.0, 0, "1", {{"in_trud", inBook ? "так" : "ні"}});
        if (paid)
            f.addPay({w, 1}, 1);
        f.messages.clear();
        f.answer = mrNo;
        QVERIFY(!DeletePostCommand(*f.db, {w, 1}));
        QTEST(f.messages.value(0), "question");
        QCOMPARE(post(260, 1, "reg_kadr_rabota_id"), QString("1"));
        f.answer = mrYes;
        QVERIFY(DeletePostCommand(*f.db, {w, 1}));
        f.answer = mrNo;
        QCOMPARE(post(260, 1, "reg_kadr_rabota_id"), QString());
        QCOMPARE(f.scalar("select count(*) from reg_kadr_opl where reg_kadr_pd_id = 260").toInt(), 0);
        f.exec("delete from reg_kadr_pd where reg_kadr_pd_id = 260");
    }

    // The restricted view sees posts and changes none, whichever way a command is reached.
    void restrictedViewIsRefusedInsideTheCommands() {
        test::DeniedRole role("перегляд", TSecurityRoleAccess::raWorkers, TSecurityAccessAction::saView);
        currentRoleProvider() = [&role]() -> const ISecurityRole* { return &role; };
        const TWorkerKey w = f.addWorker(270, "Обмежена Люба");
        f.addPost(w, 1, 1, 1.0);
        const QStringList before = f.snapshot();
        f.messages.clear();
        QVERIFY(!EditPostCommand(*f.db, {w, 1}));
        QVERIFY(!DismissPostCommand(*f.db, {w, 1}));
        QVERIFY(!DeletePostCommand(*f.db, {w, 1}));
        QVERIFY(!NewPostCommand(*f.db, w, TFPostAction::paAccede));
        QVariantMap row = ReadPostRow(*f.db, {w, 1});
        row.insert("PRIYIOM_DATE_OFF", QDate(2024, 5, 31));
        QVERIFY(!StorePostRow(*f.db, row, TFPostAction::paDiscard, false).stored);
        QVERIFY(!RemovePost(*f.db, {w, 1}));
        currentRoleProvider() = {};
        QCOMPARE(f.messages.size(), 6);
        QCOMPARE(f.messages.last(), QString("У Вас відсутні права для виконання даної операції!"));
        QCOMPARE(f.snapshot(), before);
        f.exec("delete from reg_kadr_pd where reg_kadr_pd_id = 270");
    }
};

VC_TEST_MAIN(TstPostEditor)
#include "tst_posteditor.moc"
