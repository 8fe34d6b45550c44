// The licence and certificate windows, offscreen: new, copy, edit and delete through the list
// and its editor; the editor refuses missing values and wrong dates and leaves no unsaved row.
#include "core/tests/support/TestMain.h"
#include "core/db/DataSet.h"
#include "core/db/Query.h"
#include "core/hooks/MessageDialog.h"
#include "institutions/tests/UstanFixture.h"
#include "institutions/ustan/UstanRecords.h"
#include "shell/widgets/DateEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

using namespace vc;
using namespace vc::ustan;


class TstLicenceWindow : public QObject {
    Q_OBJECT
    test::UstanFixture f;
    QStringList m_messages;
    int m_answer = mrYes;

private slots:
    void initTestCase() {
        f.create();
        test::KeepMessages(m_messages, [this](const MessageRequest& r) {
            return r.buttons.contains(TMsgDlgBtn::mbYes) ? m_answer : int(mrOk);
        });
    }
    void init() {
        m_messages.clear();
        m_answer = mrYes;
    }
    void cleanupTestCase() { SetMessageHandler({}); }

    void licenceNewCopyEditDelete() {
        TUstanRecordList list(TUstanRecordKind::Licence, *f.db, *f.tr, test::kFixtureHospital);
        QCOMPARE(list.objectName(), QStringLiteral("TFormReg_Ustan_License"));
        list.runEditor = [this](TUstanRecordEditor& e) {
            QCOMPARE(e.objectName(), QStringLiteral("TFormReg_Ustan_LicenseEd"));
            e.show();
            // The working date is preset; a missing number is refused with the field focused.
            QVERIFY(!static_cast<TDateEdit*>(e.ControlOf("ISSUED_DATE"))->isEmpty());
            QVERIFY(!e.Save());
            QCOMPARE(m_messages.value(0), QStringLiteral("Заповніть поле \"Серія та номер ліцензії\"."));
            e.SetText("LICENSE_NUMBER", "АВ 583921");
            e.SetText("ISSUED_BY", "МОЗ України");
            e.SetText("WHAT_LICENSED", "Медична практика");
            e.SetText("ORDER_NO", "12");
            QVERIFY(e.Save());
            e.accept();
        };
        list.NewRecord();
        QCOMPARE(list.d_s().recordCount(), 1);
        QCOMPARE(f.scalar("select license_number from reg_ustan_license where reg_ustan_license_id = 1").toString(),
                 QStringLiteral("АВ 583921"));

        list.runEditor = [](TUstanRecordEditor& e) {
            QCOMPARE(qobject_cast<QLineEdit*>(e.ControlOf("ISSUED_BY"))->text(), QStringLiteral("МОЗ України"));
            QVERIFY(e.Save());
            e.accept();
        };
        list.CopyRecord();
        QCOMPARE(f.count("reg_ustan_license"), 2);
        QCOMPARE(f.scalar("select max(reg_ustan_license_id) from reg_ustan_license").toInt(), 2);

        list.runEditor = [](TUstanRecordEditor& e) {
            e.SetText("ORDER_NO", "12-К");
            QVERIFY(e.Save());
            e.accept();
        };
        list.EditRecord();
        QCOMPARE(f.scalar("select count(*) from reg_ustan_license where order_no = '12-К'").toInt(), 1);

        // Cancelling a new licence leaves nothing behind.
        list.runEditor = [](TUstanRecordEditor& e) { e.reject(); };
        list.NewRecord();
        QCOMPARE(list.d_s().recordCount(), 2);
        QCOMPARE(f.count("reg_ustan_license"), 2);

        list.DeleteRecord();
        QCOMPARE(m_messages.last(), QStringLiteral("Ви дійсно бажаєте вилучити цей запис?"));
        QCOMPARE(f.count("reg_ustan_license"), 1);
        QCOMPARE(list.d_s().recordCount(), 1);
        m_answer = mrNo;
        list.DeleteRecord();
        QCOMPARE(f.count("reg_ustan_license"), 1);
    }

    void wrongDateRefused() {
        TUstanRecordList list(TUstanRecordKind::Licence, *f.db, *f.tr, test::kFixtureHospital);
        list.runEditor = [this](TUstanRecordEditor& e) {
            e.show();
            QVERIFY(QTest::qWaitForWindowActive(&e));
            static_cast<TDateEdit*>(e.ControlOf("EXPIRY_DATE"))->setText("31.02.2024");
            QVERIFY(!e.Save());
            QCOMPARE(QApplication::focusWidget(), e.ControlOf("EXPIRY_DATE"));
            QVERIFY(!m_messages.isEmpty());
            e.reject();
        };
        list.NewRecord();
        QCOMPARE(f.count("reg_ustan_license"), 1);
    }

    void certificateEndFollowsStartAndYearQuestion() {
        TUstanRecordList list(TUstanRecordKind::Certificate, *f.db, *f.tr, test::kFixtureHospital);
        QCOMPARE(list.objectName(), QStringLiteral("TFormReg_Ustan_Sert"));
        list.runEditor = [this](TUstanRecordEditor& e) {
            auto* from = static_cast<TDateEdit*>(e.ControlOf("SERT_DATE_FROM1"));
            auto* to = static_cast<TDateEdit*>(e.ControlOf("SERT_DATE_TO"));
            static_cast<TDateEdit*>(e.ControlOf("SERT_DATE_FROM"))->setDate(QDate(2024, 1, 20));
            from->setDate(QDate(2024, 2, 1));
            emit from->editingFinished();
            QCOMPARE(to->date(), QDate(2027, 2, 1));
            e.SetText("SERT_NOM", "77/24");
            e.SetText("KATEG", "вища");
            auto* akred = qobject_cast<QComboBox*>(e.ControlOf("DIC_AKRED_ID"));
            akred->setCurrentIndex(akred->findData(2));
            // Less than a year: asked; "No" keeps the editor open.
            to->setDate(QDate(2025, 1, 30));
            m_answer = mrNo;
            QVERIFY(!e.Save());
            QCOMPARE(m_messages.last(), QStringLiteral("Термін дії сертифіката менше ніж рік. Продовжити?"));
            m_answer = mrYes;
            QVERIFY(e.Save());
            e.accept();
        };
        list.NewRecord();
        QCOMPARE(list.d_s().recordCount(), 1);
        QCOMPARE(list.d_s().asString("nazva"), QStringLiteral("Акредитаційна комісія обласної державної адміністрації"));
        QCOMPARE(f.scalar("select reg_ustan_sert_id from reg_ustan_sert").toInt(), 1);
    }

    // A certificate whose category the list spells otherwise and whose number ends in a blank:
    // opened and saved without a change, every column stays as stored.
    void storedValuesKeptWhenSavedUnchanged() {
        f.exec("delete from reg_ustan_sert");
        f.exec("insert into reg_ustan_sert (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_ustan_sert_id, "
               "sert_date_from, sert_date_from1, sert_date_to, sert_nom, dic_akred_id, kateg) values "
               "(3, 1, 2, 10, 5, '2023-01-10', '2023-02-01', '2026-02-01', ' 77/23 ', 2, 'Вища')");
        const QString select = QStringLiteral(
            "select sert_date_from, sert_date_from1, sert_date_to, sert_nom, sert_blank_ser, sert_blank_nom, "
            "dic_akred_id, protocol_date, protocol_nom, kateg, p_date from reg_ustan_sert where reg_ustan_sert_id = 5");
        auto row = [&] {
            QStringList out;
            db::Query q(*f.db, *f.tr);
            q.prepare(select);
            f.tr->startIfNeeded();
            q.execute();
            if (q.next())
                for (int i = 0; i < q.fieldCount(); ++i)
                    out << (q.value(i).isValid() ? q.value(i).toString() : QStringLiteral("<null>"));
            q.close();
            f.tr->commit();
            return out;
        };
        const QStringList before = row();
        QVERIFY(!before.isEmpty());
        TUstanRecordList list(TUstanRecordKind::Certificate, *f.db, *f.tr, test::kFixtureHospital);
        bool saved = false;
        list.runEditor = [&](TUstanRecordEditor& e) {
            QCOMPARE(qobject_cast<QComboBox*>(e.ControlOf("KATEG"))->currentText(), QStringLiteral("Вища"));
            saved = e.Save();
            e.accept();
        };
        list.EditRecord();
        QVERIFY2(saved, qPrintable(m_messages.join(" | ")));
        QCOMPARE(row(), before);
        f.exec("delete from reg_ustan_sert");
    }
};

VC_TEST_MAIN(TstLicenceWindow)
#include "tst_licence_window.moc"
