// The filter panel's own buttons as a user presses them, on the demo database: "авто" on when the
// register opens; with it off, a changed condition waits for "Фiльтр (F12)", and "Скасувати фільтр
// (F9)" lists everything again. The students' register and the change statements' register.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/WindowActions.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/state/RegisterState.h"
#include "personnel/interns/ui/FormRegIntern.h"
#include "shell/widgets/TypingPause.h"
#include "staff/ui/ChangeStatementRegister.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace vc;

namespace {

// The students of the demo, counted from its rows: 11 in the two institutions, 8 of them
// distributed to their own institution (5 of the 6 in region 11, 3 of the 5 in region 5) and 3
// waiting for a distribution.
constexpr int kStudents = 11;
constexpr int kDistributedStudents = 8;

// Each demo institution has two change statements: the new year's changes and a
// reorganisation ("Зміни у зв'язку з реорганізацією відділень").
constexpr int kStatements = 2;

} // namespace

class TstFilterButtonsE2E : public apptest::TDemoProgramTest {
    Q_OBJECT

    db::Database& database() { return m_program->Program().DataModule().pFIBDatabase(); }

    // "авто" on at first; switched off by a click, as a user does.
    static void switchAutoOff(QWidget* window)
    {
        auto* autoFilter = apptest::Find<QCheckBox>(window, QStringLiteral("AutoCheck"));
        QVERIFY(autoFilter);
        QVERIFY(autoFilter->isChecked());
        QTest::mouseClick(autoFilter, Qt::LeftButton, {}, QPoint(4, autoFilter->height() / 2));
        QVERIFY(!autoFilter->isChecked());
    }

private slots:
    void studentsRegister()
    {
        QCOMPARE(apptest::Scalar(database(), "select count(*) from reg_intern").toInt(), kStudents);
        QVERIFY2(m_program->RunMenuPath({QStringLiteral("Реєстр"), QStringLiteral("Студенти")}, [&](QWidget* w) {
            auto* reg = qobject_cast<personnel::TFormRegIntern*>(w);
            QVERIFY(reg);
            QCOMPARE(reg->DataSet().recordCount(), kDistributedStudents); // "Розподілені" starts on "так"
            switchAutoOff(reg);
            apptest::ClickButton(reg, "CancelFilterButton");
            QCOMPARE(reg->DataSet().recordCount(), kStudents);
            auto* distributedBox = apptest::Find<QComboBox>(reg, QStringLiteral("JvComboBox1"));
            QVERIFY(distributedBox);
            QCOMPARE(distributedBox->currentIndex(), 0);
            distributedBox->setCurrentIndex(1); // "так"
            TTypingPause::FlushAll();
            QCOMPARE(reg->DataSet().recordCount(), kStudents);
            apptest::ClickButton(reg, "FilterButton");
            QCOMPARE(reg->DataSet().recordCount(), kDistributedStudents);
        }), qPrintable(m_program->LastFailure()));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
    }

    void changeStatementsRegister()
    {
        db::Database& d = database();
        const QStringList p = apptest::Scalar(d, "select first 1 dic_oblast_id || '.' || gruppa || '.' || territoriy || '.' || nom_ustan "
                                                 "from reg_shtat_zam_n")
                                  .toString()
                                  .split(u'.');
        QCOMPARE(p.size(), 4);
        const TInstitutionKey institution{p[0].toInt(), p[1].toInt(), p[2].toInt(), p[3].toInt()};
        TRegisterState::instance().CurrentInstitution = institution;
        QVERIFY2(m_program->RunMenuPath({QStringLiteral("Реєстр"), QStringLiteral("Відомість замін штатного розпису")}, [&](QWidget* w) {
            auto* reg = qobject_cast<staff::TFormReg_Shtat_Zam_N*>(w);
            QVERIFY(reg);
            QCOMPARE(reg->DataSet().recordCount(), kStatements);
            switchAutoOff(reg);
            auto* note = apptest::Find<QLineEdit>(reg, QStringLiteral("NoteEdit"));
            QVERIFY(note);
            note->setText(QStringLiteral("зміни у зв'"));
            Q_EMIT note->textEdited(note->text());
            TTypingPause::FlushAll();
            QCOMPARE(reg->DataSet().recordCount(), kStatements);
            apptest::ClickButton(reg, "FilterButton");
            QCOMPARE(reg->DataSet().recordCount(), 1);
            apptest::ClickButton(reg, "CancelFilterButton");
            QVERIFY(note->text().isEmpty());
            QCOMPARE(reg->DataSet().recordCount(), kStatements);
            // "Номер … по" alone: the statements are numbered 1 and 2
            auto* numberTo = apptest::Find<QSpinBox>(reg, QStringLiteral("NumberTo"));
            QVERIFY(numberTo);
            numberTo->setValue(1);
            apptest::ClickButton(reg, "FilterButton");
            QCOMPARE(reg->DataSet().recordCount(), 1);
            apptest::ClickButton(reg, "CancelFilterButton");
            QCOMPARE(numberTo->value(), 999999999);
            QCOMPARE(reg->DataSet().recordCount(), kStatements);
        }), qPrintable(m_program->LastFailure()));
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
    }
};

VC_TEST_MAIN(TstFilterButtonsE2E)
#include "tst_filterbuttons_e2e.moc"
