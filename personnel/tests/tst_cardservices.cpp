// The personnel card's services for record editors: enabling an editor's controls by the locked
// convention, and the check that a date lies after the birth date.
#include "core/tests/support/TestMain.h"
#include "core/hooks/MessageDialog.h"
#include "personnel/card/ui/CardServices.h"
#include "shell/widgets/DateEdit.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QTest>

using namespace vc;
using namespace vc::personnel;

class TstCardServices : public QObject {
    Q_OBJECT
    QStringList m_errors;

private slots:
    void initTestCase() {
        SetMessageHandler([this](const MessageRequest& r) {
            m_errors << r.text;
            return int(mrOk);
        });
    }
    void init() { m_errors.clear(); }

    // Labels, buttons and unlocked edits are enabled; a locked edit stays disabled and locked; a
    // combo box is enabled and unlocked whatever it was.
    void polyaOn() {
        QDialog form;
        auto* layout = new QVBoxLayout(&form);
        auto* label = new QLabel("Дата");
        auto* button = new QPushButton("OK");
        auto* edit = new QLineEdit;
        auto* locked = new QLineEdit;
        auto* combo = new QComboBox;
        auto* date = new TDateEdit;
        for (QWidget* w : QList<QWidget*>{label, button, edit, locked, combo, date}) {
            layout->addWidget(w);
            w->setEnabled(false);
        }
        SetLocked(locked, true);
        SetLocked(combo, true);
        Polya_On(&form);
        QVERIFY(label->isEnabled());
        QVERIFY(button->isEnabled());
        QVERIFY(edit->isEnabled());
        QVERIFY(date->isEnabled());
        QVERIFY(!locked->isEnabled());
        QVERIFY(IsLocked(locked));
        QVERIFY(combo->isEnabled());
        QVERIFY(!IsLocked(combo));
    }
    void polyaOnWithoutDataControls() {
        QDialog form;
        auto* layout = new QVBoxLayout(&form);
        auto* label = new QLabel("Текст");
        auto* button = new QPushButton("OK");
        label->setEnabled(false);
        button->setEnabled(false);
        layout->addWidget(label);
        layout->addWidget(button);
        Polya_On(&form);
        QVERIFY(label->isEnabled() && button->isEnabled());
    }

    void dateAfterBirth_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("message");
        QTest::newRow("later") << "13.05.1990" << false << "";
        QTest::newRow("the birth date itself") << "12.05.1990" << true << "Дата менша за\r\nдату народження (12.05.1990)";
        QTest::newRow("earlier") << "01.01.1980" << true << "Дата менша за\r\nдату народження (12.05.1990)";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("not a date") << "31.02.2001" << true << "Некоректна дата";
        QTest::newRow("before 1900") << "01.01.1899" << true << "Недопустимо мала дата";
    }
    void dateAfterBirth() {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        QFETCH(QString, message);
        TDateEdit edit;
        edit.setText(typed);
        QCOMPARE(isDateMinNarodg4PD(&edit, QDate(1990, 5, 12)), refused);
        QCOMPARE(m_errors.value(0), message);
    }

    // Without a card shown the picker opens on nothing chosen.
    void pickerInputsWithoutACard() {
        QVERIFY(!CurrentCard());
        const TSettlementPickerInputs in = GetVals4DicNasPunkt(QStringLiteral("PROP"));
        QCOMPARE(in.region, -1);
        QCOMPARE(in.settlement, -1);
    }
};

VC_TEST_MAIN(TstCardServices)
#include "tst_cardservices.moc"
