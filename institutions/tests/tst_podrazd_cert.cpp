// The attestation certificates of a subdivision: the list filters by bound values (apostrophes
// match, injections find nothing), the editor refuses missing values, wrong dates and a wrong
// date order with the field focused, new/copy/edit/delete store what they should with
// identifiers counted per subdivision, and the subdivision editor's "Атестація" page hosts the
// list whose newest certificate the register then shows.
#include "core/tests/support/TestMain.h"
#include "../../shell/tests/ShellTestSupport.h"

#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/DataSetModel.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/Dates.h"
#include "core/state/RegisterState.h"
#include "core/tests/support/TestDatabase.h"
#include "institutions/podrazd/SubdivisionCertificateData.h"
#include "institutions/podrazd/SubdivisionCertificates.h"
#include "institutions/podrazd/SubdivisionRegister.h"
#include "shell/forms/FormStorage.h"
#include "shell/framework/ShellHooks.h"
#include "shell/widgets/DateEdit.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include "shell/widgets/TypingPause.h"
#include "institutions/tests/InstitutionDatabase.h"
#include "institutions/tests/InstitutionSql.h"

#include <QTest>

using namespace vc;
using namespace vc::podrazd;

class TstPodrazdCert : public QObject, protected test::InstitutionDatabase {
    Q_OBJECT

    std::unique_ptr<db::Transaction> m_tr;
    int m_region = 0;

    TSubdivisionKey sub(int id) const { return {{m_region, 1, 1, 1}, id}; }

    void exec(const QString& sql, const QVariantMap& params = {}) { test::ExecNamed(*m_db, sql, params); }
    QVariant scalar(const QString& sql, const QVariantMap& params = {}) {
        db::Transaction tr(*m_db, db::TransactionParams::readOnly());
        tr.start();
        db::Query q(*m_db, tr);
        q.prepare(sql);
        for (const QString& name : q.paramNames())
            q.setParam(name, params.value(name.toLower()));
        q.execute();
        const QVariant v = q.next() ? q.value(0) : QVariant();
        q.close();
        tr.commit();
        return v;
    }
    // "id number body" of the stored certificates of a subdivision, by identifier.
    QStringList stored(int subdivision) {
        db::Transaction tr(*m_db, db::TransactionParams::readOnly());
        tr.start();
        db::Query q(*m_db, tr);
        q.prepare("select reg_podrazd_sert_id, sert_nom, akred_nazva, sert_ser, sert_date_from, sert_date_to from "
                  "reg_podrazd_sert where dic_oblast_id = :r and dic_podrazd_id = :s order by reg_podrazd_sert_id");
        q.setParam("r", m_region);
        q.setParam("s", subdivision);
        q.execute();
        QStringList out;
        while (q.next())
            out << QStringLiteral("%1 %2 %3 %4 %5-%6")
                       .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                            q.value(4).toDate().toString("yyyyMMdd"), q.value(5).toDate().toString("yyyyMMdd"));
        q.close();
        tr.commit();
        return out;
    }
    static void fill(TFormReg_Podrazd_SertEd& e, const QString& issued, const QString& to, const QString& series,
                     const QString& number, const QString& body) {
        e.SetText("SERT_DATE_FROM", issued);
        e.SetText("SERT_DATE_TO", to);
        e.SetText("SERT_SER", series);
        e.SetText("SERT_NOM", number);
        e.SetText("AKRED_NAZVA", body);
    }

private slots:
    void initTestCase() {
        QVERIFY(openDatabase());
        m_tr = std::make_unique<db::Transaction>(*m_db);
        m_region = test::FirstRegion(*m_db);
        const QVariantMap k{{"r", m_region}};
        exec("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, povna_nazva) "
             "values (:r, 1, 1, 1, 'Б', 'Бориспільська лікарня')", k);
        for (int id : {1, 2, 3})
            exec("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, prioritet, "
                 "nazva, address_equal_ustan) values (:r, 1, 1, 1, :id, :code, :n, 0)",
                 {{"r", m_region}, {"id", id}, {"code", QString("00%1").arg(id)}, {"n", QString("Відділення %1").arg(id)}});
        const char* certs[][7] = {{"1", "1", "2020-01-10", "2025-01-10", "АБ", "17", "Обласна комісія м. Кам'янця"},
                                  {"1", "2", "2023-05-01", "2028-05-01", "ВГ", "170", "Міська комісія"},
                                  {"2", "1", "2023-05-01", "2028-05-01", "АБ", "17", "Обласна комісія м. Кам'янця"}};
        for (const auto& c : certs)
            exec("insert into reg_podrazd_sert (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, "
                 "reg_podrazd_sert_id, sert_date_from, sert_date_to, sert_ser, sert_nom, akred_nazva) values "
                 "(:r, 1, 1, 1, :s, :id, :f, :t, :ser, :nom, :body)",
                 {{"r", m_region}, {"s", c[0]}, {"id", c[1]}, {"f", c[2]}, {"t", c[3]}, {"ser", QString::fromUtf8(c[4])},
                  {"nom", c[5]}, {"body", QString::fromUtf8(c[6])}});
        InstallShellHooks();
        TRegisterState::instance().CurrentInstitution = sub(1).Institution;
    }
    void cleanupTestCase() {
        RemoveShellHooks();
        m_tr.reset();
        m_data.reset();
    }

    // Every filter box, typed with "авто" on; only the subdivision's own certificates are listed.
    void filters_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("nothing") << "" << "" << QStringList{"17", "170"};
        QTest::newRow("issue dates") << "dates" << "01.01.2023" << QStringList{"170"};
        QTest::newRow("one date only") << "eDateFrom" << "01.01.2023" << QStringList{"17", "170"};
        QTest::newRow("body") << "eAkredNazva" << "обласна" << QStringList{"17"};
        QTest::newRow("body with apostrophe") << "eAkredNazva" << "Обласна комісія м. Кам'я" << QStringList{"17"};
        QTest::newRow("injection") << "eAkredNazva" << "x' or '1'='1" << QStringList{};
        QTest::newRow("series") << "eSertSer" << "вг" << QStringList{"170"};
        QTest::newRow("number begins") << "eSertNom" << "17" << QStringList{"17", "170"};
        QTest::newRow("number") << "eSertNom" << "170" << QStringList{"170"};
    }
    void filters() {
        QFETCH(QString, box);
        QFETCH(QString, value);
        QFETCH(QStringList, numbers);
        TFormReg_Podrazd_Sert list(*m_db, *m_tr, sub(1));
        QCOMPARE(list.objectName(), QString("TFormReg_Podrazd_Sert"));
        QAbstractItemModelTester tester(list.Model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(list.AutoBox()->isChecked());
        if (box == "dates") {
            list.IssuedFromEdit()->setText(value);
            list.IssuedToEdit()->setText("31.12.2023");
        } else if (!box.isEmpty()) {
            list.findChild<QLineEdit*>(box)->setText(value);
        }
        TTypingPause::FlushAll(); // the typing has paused
        QStringList got;
        for (int r = 0; r < list.d_s().recordCount(); ++r)
            got << list.d_s().valueAt(r, list.d_s().fieldIndex("SERT_NOM")).toString();
        QCOMPARE(got, numbers);
        list.CancelFilter();
        QCOMPARE(list.d_s().recordCount(), 2);
    }

    // The editor refuses with the message and gives the focus to the field; nothing is stored.
    void editorRefuses_data() {
        QTest::addColumn<QString>("issued");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("message");
        QTest::newRow("no issue date") << "" << "01.05.2029" << "5" << "SERT_DATE_FROM" << "Заповніть дату видачі свідоцтва";
        QTest::newRow("no end") << "01.05.2024" << "" << "5" << "SERT_DATE_TO" << "Заповніть \"Термін дії свідоцтва до\"";
        QTest::newRow("no number") << "01.05.2024" << "01.05.2029" << " " << "SERT_NOM" << "Заповніть номер свідоцтва";
        QTest::newRow("issued after end") << "02.05.2029" << "01.05.2029" << "5" << "SERT_DATE_FROM"
                                          << DatesOrderMessage("Дата видачі свідоцтва", "Термін дії свідоцтва до");
        QTest::newRow("impossible date") << "01.05.2024" << "31.02.2029" << "5" << "SERT_DATE_TO" << "Некоректна дата";
    }
    void editorRefuses() {
        QFETCH(QString, issued);
        QFETCH(QString, to);
        QFETCH(QString, number);
        QFETCH(QString, field);
        QFETCH(QString, message);
        test::MessageRecorder messages;
        TFormReg_Podrazd_Sert list(*m_db, *m_tr, sub(3));
        bool refused = false;
        list.runEditor = [&](TFormReg_Podrazd_SertEd& e) {
            QCOMPARE(e.objectName(), QString("TFormReg_Podrazd_SertEd"));
            QCOMPARE(e.windowTitle(), QString("Свідоцтво про атестацію"));
            e.show();
            QVERIFY(QTest::qWaitForWindowActive(&e));
            fill(e, issued, to, "", number, "Комісія");
            QTest::keyClick(e.ControlOf("AKRED_NAZVA"), Qt::Key_F2);
            refused = e.isVisible();
            QVERIFY(messages.saw(message));
            QCOMPARE(QApplication::focusWidget(), e.ControlOf(field));
            e.reject();
        };
        list.NewRecord();
        QVERIFY(refused);
        QCOMPARE(list.d_s().recordCount(), 0);
        QCOMPARE(stored(3), QStringList{});
    }

    // Leaving a date box with an impossible date says so at once; a correct date passes quietly.
    void leavingWrongDateWarns() {
        test::MessageRecorder messages;
        TFormReg_Podrazd_Sert list(*m_db, *m_tr, sub(3));
        list.runEditor = [&](TFormReg_Podrazd_SertEd& e) {
            e.show();
            QVERIFY(QTest::qWaitForWindowActive(&e));
            QWidget* issued = e.ControlOf("SERT_DATE_FROM");
            issued->setFocus();
            e.SetText("SERT_DATE_FROM", "01.05.2024");
            e.ControlOf("SERT_NOM")->setFocus();
            QTest::qWait(20);
            QVERIFY(messages.requests.isEmpty());
            QWidget* to = e.ControlOf("SERT_DATE_TO");
            to->setFocus();
            e.SetText("SERT_DATE_TO", "31.02.2029");
            e.ControlOf("SERT_NOM")->setFocus();
            QTRY_VERIFY(messages.saw("Некоректна дата"));
            QCOMPARE(e.focusWidget(), to);
            messages.clear();
            e.reject();
            QVERIFY(messages.requests.isEmpty()); // closing checks nothing
        };
        list.NewRecord();
    }

    // The tool bar, filter panel and "авто" switches are kept for the next list.
    void switchesKept() {
        {
            TFormReg_Podrazd_Sert list(*m_db, *m_tr, sub(1));
            list.Action("VidFilterZ")->setChecked(false);
            list.AutoBox()->setChecked(false);
        }
        {
            TFormReg_Podrazd_Sert list(*m_db, *m_tr, sub(1));
            QVERIFY(!list.Action("VidFilterZ")->isChecked());
            QVERIFY(list.Action("VidPanelZ")->isChecked());
            QVERIFY(!list.AutoBox()->isChecked());
            QCOMPARE(list.d_s().recordCount(), 2);
            list.BodyEdit()->setText("міська"); // without "авто" typing does not filter
            QCOMPARE(list.d_s().recordCount(), 2);
            list.Action("FilterZ")->trigger();
            QCOMPARE(list.d_s().recordCount(), 1);
            list.Action("VidFilterZ")->setChecked(true);
            list.AutoBox()->setChecked(true);
        }
    }

    // New, copy, edit, cancel and delete through the list and its editor; identifiers are counted
    // per subdivision.
    void newCopyEditDelete() {
        test::MessageRecorder messages;
        TFormReg_Podrazd_Sert list(*m_db, *m_tr, sub(3));
        list.runEditor = [](TFormReg_Podrazd_SertEd& e) {
            QVERIFY(static_cast<TDateEdit*>(e.ControlOf("SERT_DATE_FROM"))->isEmpty()); // no preset dates
            fill(e, "01.03.2021", "01.03.2026", "АА", "5/21", "Комісія м. Кам'янець-Подільський");
            QVERIFY(e.Save());
            e.accept();
        };
        list.NewRecord();
        QCOMPARE(stored(3), QStringList{"1 5/21 Комісія м. Кам'янець-Подільський АА 20210301-20260301"});

        list.runEditor = [](TFormReg_Podrazd_SertEd& e) {
            QCOMPARE(qobject_cast<QLineEdit*>(e.ControlOf("AKRED_NAZVA"))->text(),
                     QString("Комісія м. Кам'янець-Подільський"));
            QCOMPARE(static_cast<TDateEdit*>(e.ControlOf("SERT_DATE_TO"))->date(), QDate(2026, 3, 1));
            e.SetText("SERT_NOM", "6/24");
            e.SetText("SERT_DATE_FROM", "01.03.2024");
            e.SetText("SERT_DATE_TO", "01.03.2029");
            QVERIFY(e.Save());
            e.accept();
        };
        list.CopyRecord();
        QCOMPARE(stored(3).value(1), QString("2 6/24 Комісія м. Кам'янець-Подільський АА 20240301-20290301"));
        QCOMPARE(list.d_s().asInt("REG_PODRAZD_SERT_ID"), 2); // positioned on the stored row

        list.runEditor = [](TFormReg_Podrazd_SertEd& e) {
            e.SetText("SERT_SER", "");
            QVERIFY(e.Save());
            e.accept();
        };
        list.EditRecord();
        QCOMPARE(stored(3).value(1), QString("2 6/24 Комісія м. Кам'янець-Подільський  20240301-20290301"));

        // Closing the editor keeps nothing of a new or changed row.
        list.runEditor = [](TFormReg_Podrazd_SertEd& e) {
            e.SetText("SERT_NOM", "999");
            e.reject();
        };
        list.NewRecord();
        list.EditRecord();
        QCOMPARE(list.d_s().recordCount(), 2);
        QCOMPARE(stored(3).size(), 2);
        QVERIFY(!stored(3).join(' ').contains("999"));

        // Subdivision 1 already has 1 and 2; subdivision 3 counts on its own.
        QCOMPARE(NextSubdivisionCertificateId(*m_db, *m_tr, sub(1)), 3);
        QCOMPARE(NextSubdivisionCertificateId(*m_db, *m_tr, sub(3)), 3);
        m_tr->commit();

        messages.answers = {int(mrNo)};
        list.DeleteRecord();
        QCOMPARE(messages.lastText(), QString("Ви дійсно бажаєте вилучити цей запис?"));
        QCOMPARE(stored(3).size(), 2);
        list.d_s().locate("REG_PODRAZD_SERT_ID", 1);
        list.DeleteRecord();
        QCOMPARE(stored(3), QStringList{"2 6/24 Комісія м. Кам'янець-Подільський  20240301-20290301"});
        QCOMPARE(list.d_s().recordCount(), 1);
        QCOMPARE(stored(1).size(), 2);
    }

    // The subdivision editor's "Атестація" page hosts the list; a certificate added there is the
    // one the register shows for the subdivision when it is the newest.
    void attestationPageAndRegister() {
        test::MessageRecorder messages;
        TFormDic_Podrazd w(sub(1).Institution);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.d_s().locate("DIC_PODRAZD_ID", 1));
        QCOMPARE(w.d_s().asDate("SERT_DATE_FROM"), QDate(2023, 5, 1)); // the newest of two
        int listed = -1;
        QString listName;
        test::OnNextModal([&](QWidget* modal) {
            auto* ed = qobject_cast<TFormDic_PodrazdEd*>(modal);
            if (!ed)
                return;
            ed->Tabs()->setCurrentIndex(1);
            TFormReg_Podrazd_Sert* list = ed->CertificateList();
            if (list) {
                listName = list->objectName();
                listed = list->d_s().recordCount();
                list->runEditor = [](TFormReg_Podrazd_SertEd& e) {
                    fill(e, "15.09.2024", "15.09.2029", "ДЕ", "88", "Комісія Мар'їнки");
                    QVERIFY(e.Save());
                    e.accept();
                };
                list->NewRecord();
            }
            ed->reject();
        }, &w);
        w.EditRecord();
        QVERIFY2(listed >= 0, qPrintable(messages.lastText()));
        QCOMPARE(listName, QString("TFormReg_Podrazd_Sert"));
        QCOMPARE(listed, 2);
        QCOMPARE(stored(1).last(), QString("3 88 Комісія Мар'їнки ДЕ 20240915-20290915"));
        QVERIFY(w.d_s().locate("DIC_PODRAZD_ID", 1));
        QCOMPARE(w.d_s().asDate("SERT_DATE_FROM"), QDate(2024, 9, 15));
        QCOMPARE(w.d_s().asString("AKRED_NAZVA"), QString("Комісія Мар'їнки"));
        QCOMPARE(w.d_s().asString("SVIDOCTVO"), QString("сер.ДЕ №88"));
        w.reject();
    }

    // A value its column cannot hold is told in Ukrainian naming the field, the editor stays
    // with what was typed and nothing is stored; the correction then saves.
    void refusedValueToldThenCorrected() {
        exec("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, prioritet, nazva, "
             "address_equal_ustan) values (:r, 1, 1, 1, 4, '004', 'Відділення 4', 0)",
             {{"r", m_region}});
        test::MessageRecorder messages;
        TFormReg_Podrazd_Sert list(*m_db, *m_tr, sub(4));
        bool refused = false;
        list.runEditor = [&](TFormReg_Podrazd_SertEd& e) {
            fill(e, "01.03.2021", "01.03.2026", "АА", "7/21", "Комісія Łódź");
            refused = !e.Save();
            QVERIFY2(messages.saw("«Орган з атестації»") && messages.saw("«Ł»"), qPrintable(messages.lastText()));
            QCOMPARE(qobject_cast<QLineEdit*>(e.ControlOf("AKRED_NAZVA"))->text(), QString("Комісія Łódź"));
            QVERIFY(stored(4).isEmpty());
            e.SetText("AKRED_NAZVA", "Комісія м. Львів");
            QVERIFY(e.Save());
            e.accept();
        };
        list.NewRecord();
        QVERIFY(refused);
        QCOMPARE(stored(4), QStringList{"1 7/21 Комісія м. Львів АА 20210301-20260301"});
        exec("delete from reg_podrazd_sert where dic_oblast_id = :r and dic_podrazd_id = 4", {{"r", m_region}});
        exec("delete from dic_podrazd where dic_oblast_id = :r and dic_podrazd_id = 4", {{"r", m_region}});
    }
};

VC_TEST_MAIN(TstPodrazdCert)
#include "tst_podrazd_cert.moc"
