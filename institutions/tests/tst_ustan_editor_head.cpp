// The institution editor's phone checks (under the setting that asks for them) and the head's
// post taken from the staff schedule.
#include "core/tests/support/TestMain.h"
#include "core/db/DataSet.h"
#include "core/hooks/MessageDialog.h"
#include "core/settings/Settings.h"
#include "core/state/RegisterState.h"
#include "institutions/tests/UstanFixture.h"
#include "institutions/ustan/UstanData.h"
#include "institutions/ustan/UstanEditor.h"
#include "verification/VerifyPhone.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

using namespace vc;
using namespace vc::ustan;

namespace {
struct MessageUstanEditorHead {
    QString text;
    TMsgDlgType kind;
};
const QString kGoodPhone = QStringLiteral("(0382)65-43-21");
} // namespace

class TstUstanEditorHead : public QObject {
    Q_OBJECT
    test::UstanFixture f;
    QList<MessageUstanEditorHead> m_messages;
    QList<int> m_answers; // answers to the questions in turn; No when none is left
    std::unique_ptr<db::DataSet> m_ds;

    void openOn(const TInstitutionKey& k) { QVERIFY(f.openForEdit(m_ds, k)); }
    static void setText(QWidget* w, const QString& text) { qobject_cast<QLineEdit*>(w)->setText(text); }
    QString stored(const char* column) {
        return f.scalar(QStringLiteral("select %1 from reg_ustan where territoriy = 2 and nom_ustan = 10")
                            .arg(QLatin1String(column)))
            .toString();
    }

private slots:
    void initTestCase() {
        f.create();
        f.placeHospital();
        // The staff schedule of 3/1/2/10: the head's post is held on a main post by Кам'янська.
        f.exec("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, nazva, prioritet) "
               "values (3, 1, 2, 10, 1, 'Головний лікар', 1)");
        f.exec("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, nazva, prioritet) "
               "values (3, 1, 2, 10, 2, 'Медичний директор', 2)");
        f.exec("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio) "
               "values (3, 1, 2, 10, 1, 'Кам''янська Мар''яна Іванівна')");
        f.exec("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio) "
               "values (3, 1, 2, 10, 2, 'Бондар Олег Петрович')");
        f.exec("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
               "reg_kadr_rabota_id, reg_shtat_id, noviy, stan_zapisi) values (3, 1, 2, 10, 2, 1, 2, 'ні', '1')");
        f.exec("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
               "reg_kadr_rabota_id, reg_shtat_id, noviy, stan_zapisi) values (3, 1, 2, 10, 1, 1, 2, 'так', '1')");
        SetMessageHandler([this](const MessageRequest& r) {
            m_messages.push_back({r.text, r.kind});
            if (!r.buttons.contains(TMsgDlgBtn::mbYes))
                return int(mrOk);
            return m_answers.isEmpty() ? int(mrNo) : m_answers.takeFirst();
        });
    }
    void init() {
        m_messages.clear();
        m_answers.clear();
        TSettings::GetInstance()->SetValue(TIniSetting::isVerifyPhone, false);
    }
    void cleanup() { SetHeadPostPicker({}); }
    void cleanupTestCase() { SetMessageHandler({}); }

    void phoneChecks_data() {
        QTest::addColumn<bool>("verify");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QString>("message"); // empty: saved without a word
        QTest::addColumn<bool>("question");
        const QString longFormat = TFVerifyPhone::GetErrorMessage(TVerifyPhoneError::vpeFormatLong);
        QTest::newRow("setting off: nothing tested") << false << "TEL_GL_VRACH" << "12" << QList<int>{} << "" << false;
        QTest::newRow("head's phone missing") << true << "TEL_GL_VRACH" << "-" << QList<int>{}
                                              << "Тел. керівника: Номер відсутній" << false;
        QTest::newRow("head's phone too short") << true << "TEL_GL_VRACH" << "65-43-21" << QList<int>{}
                                                << "Тел. керівника: " + longFormat << false;
        QTest::newRow("secretary missing, No") << true << "TEL_SEKR" << "" << QList<int>{int(mrNo)}
                                               << "Тел. секретаря: Номер відсутній\r\nПродовжити?" << true;
        QTest::newRow("fax with letters") << true << "FAX_SEKR" << "0382-ФАКС" << QList<int>{}
                                          << "Факс: " + longFormat << false;
        QTest::newRow("HR head missing, No") << true << "TEL_NACH_KADR" << "0" << QList<int>{int(mrNo)}
                                             << "Тел. нач. від. кадрів: Номер відсутній\r\nПродовжити?" << true;
        QTest::newRow("HR head missing, Yes") << true << "TEL_NACH_KADR" << "" << QList<int>{int(mrYes)} << "" << false;
    }
    void phoneChecks() {
        QFETCH(bool, verify);
        QFETCH(QString, column);
        QFETCH(QString, value);
        QFETCH(QList<int>, answers);
        QFETCH(QString, message);
        QFETCH(bool, question);
        TSettings::GetInstance()->SetValue(TIniSetting::isVerifyPhone, verify);
        m_answers = answers;
        openOn({3, 1, 2, 10});
        TFormReg_UstanEd w(*m_ds);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        for (const char* c : {"TEL_GL_VRACH", "TEL_SEKR", "FAX_SEKR", "TEL_NACH_KADR"})
            setText(w.ControlOf(c), kGoodPhone);
        setText(w.ControlOf(column), value);
        const bool saved = w.Save();
        if (message.isEmpty()) {
            QVERIFY(saved);
            QCOMPARE(m_messages.size(), answers.size()); // only the questions answered Yes
            QCOMPARE(stored(qPrintable(column)), value.trimmed().isEmpty() ? QString() : value);
        } else {
            QVERIFY(!saved);
            QCOMPARE(m_messages.size(), 1);
            QCOMPARE(m_messages[0].text, message);
            QCOMPARE(m_messages[0].kind, question ? TMsgDlgType::mtConfirmation : TMsgDlgType::mtError);
            QCOMPARE(QApplication::focusWidget(), w.ControlOf(column));
            QVERIFY(!w.WasSaved());
        }
        w.reject();
    }

    void headFromStaffSchedule() {
        f.exec("update reg_ustan set nach_reg_shtat_id = null, nach_fio = null where territoriy = 2 and nom_ustan = 10");
        QList<int> starts;
        SetHeadPostPicker([&](db::Database&, db::Transaction&, const TInstitutionKey& k, int start) {
            starts << start;
            return std::optional<THeadPostChoice>(THeadPostChoice{k, 2});
        });
        openOn({3, 1, 2, 10});
        {
            TFormReg_UstanEd w(*m_ds);
            w.show();
            QVERIFY(w.findChild<QPushButton*>("sbNachShtat")->isEnabled());
            w.findChild<QPushButton*>("sbNachShtat")->click();
            QCOMPARE(starts, QList<int>{0});
            QCOMPARE(TRegisterState::instance().CurrentInstitution, (TInstitutionKey{3, 1, 2, 10}));
            QCOMPARE(m_ds->asInt("nach_reg_shtat_id"), 2);
            QCOMPARE(m_ds->asInt("nach_nom_ustan"), 10);
            // The worker on his main post, not the one who combines it.
            QCOMPARE(m_ds->asString("nach_fio"), QStringLiteral("Кам'янська Мар'яна Іванівна"));
            QCOMPARE(w.findChild<QLineEdit*>("eNachNazva")->text(), QStringLiteral("Медичний директор"));
            QCOMPARE(qobject_cast<QLineEdit*>(w.ControlOf("NACH_FIO"))->text(),
                     QStringLiteral("Кам'янська Мар'яна Іванівна"));
            QVERIFY2(w.Save(), qPrintable(m_messages.value(0).text));
            w.reject();
        }
        QCOMPARE(stored("nach_reg_shtat_id"), QStringLiteral("2"));
        QCOMPARE(stored("nach_fio"), QStringLiteral("Кам'янська Мар'яна Іванівна"));
        QCOMPARE(stored("nach_territoriy"), QStringLiteral("2"));

        // The next pick starts on the stored row; the reset empties all of it.
        openOn({3, 1, 2, 10});
        TFormReg_UstanEd w(*m_ds);
        w.show();
        w.PickHead();
        QCOMPARE(starts, (QList<int>{0, 2}));
        w.ResetHead();
        QVERIFY(m_ds->isNull("nach_reg_shtat_id"));
        QVERIFY(m_ds->isNull("nach_dic_oblast_id"));
        QVERIFY(w.findChild<QLineEdit*>("eNachNazva")->text().isEmpty());
        QVERIFY(w.Save());
        w.reject();
        QCOMPARE(stored("nach_reg_shtat_id"), QString());
    }

    void defaultPickerListsTheStaffRows() {
        openOn({3, 1, 2, 10});
        TFormReg_UstanEd w(*m_ds);
        w.show();
        bool seen = false;
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->objectName(), QStringLiteral("TFormReg_Shtat_Select"));
            auto* grid = dialog->findChild<QTableView*>("RxDBGridShtat");
            QCOMPARE(grid->model()->rowCount(), 2);
            QCOMPARE(grid->model()->index(0, 1).data().toString(), QStringLiteral("Головний лікар"));
            grid->setCurrentIndex(grid->model()->index(0, 1));
            seen = true;
            dialog->accept();
        });
        w.PickHead();
        QVERIFY(seen);
        QCOMPARE(m_ds->asInt("nach_reg_shtat_id"), 1);
        QVERIFY(m_ds->isNull("nach_fio")); // nobody on that post
        QCOMPARE(w.findChild<QLineEdit*>("eNachNazva")->text(), QStringLiteral("Головний лікар"));
        w.reject();
    }

    void newInstitutionHasNoHeadPicker() {
        openOn({3, 1, 2, 10});
        m_ds->cancel();
        m_ds->append();
        int calls = 0;
        SetHeadPostPicker([&](db::Database&, db::Transaction&, const TInstitutionKey&, int) {
            ++calls;
            return std::optional<THeadPostChoice>();
        });
        TFormReg_UstanEd w(*m_ds);
        w.show();
        QVERIFY(!w.findChild<QPushButton*>("sbNachShtat")->isEnabled());
        QVERIFY(!w.findChild<QPushButton*>("sbResetHead")->isEnabled());
        w.PickHead();
        QCOMPARE(calls, 0);
        w.reject();
    }
};

VC_TEST_MAIN(TstUstanEditorHead)
#include "tst_ustan_editor_head.moc"
