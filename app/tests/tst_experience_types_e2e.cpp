// The service kinds dictionary through the program's own start-up on a demo database: the main
// menu's "Вид стажу" opens the list over every kind the database holds.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ProgramFixture.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "personnel/cardtabs/ui/ExperienceTypes.h"
#include "shell/framework/TableEditForm.h"

#include <QLineEdit>

#include <QTest>

using namespace vc;

class TstExperienceTypesE2E : public apptest::TDemoProgramTest {
    Q_OBJECT

    int kinds() {
        db::Database& d = m_program->Program().DataModule().pFIBDatabase();
        db::Transaction tr(d, db::TransactionParams::readOnly());
        tr.start();
        db::Query q(d, tr);
        q.prepare(QStringLiteral("select count(*) from dic_experience_type"));
        q.execute();
        const int n = q.next() ? q.value(0).toInt() : -1;
        tr.commit();
        return n;
    }

private slots:
    void initTestCase() {
        QVERIFY(StartProgram());
    }

    void fromTheMainMenu() {
        int listed = -1;
        QString kind;
        QVERIFY(m_program->RunMenuCommand(QStringLiteral("ExperienceTypeAction"), [&](QWidget* w) {
            auto* list = qobject_cast<cardtabs::TFormDic_ExperienceType*>(w);
            QVERIFY(list);
            QVERIFY(list->d_s().isOpen());
            listed = list->d_s().recordCount();
            kind = list->d_s().value(QStringLiteral("NAME")).toString();
        }));
        QVERIFY(listed > 0);
        QCOMPARE(listed, kinds());
        QVERIFY(!kind.isEmpty());
        QVERIFY2(m_program->Errors().isEmpty(), qPrintable(m_program->Errors().join(QLatin1Char('\n'))));
    }

    // The work-book records keep their kinds as short names joined by commas: a short name with a
    // comma is refused with a message, the editor keeps what was typed and nothing is stored.
    void shortNameWithACommaRefused() {
        const int before = kinds();
        bool edited = false;
        QVERIFY2(m_program->RunMenuPath({QStringLiteral("Довідники"), QStringLiteral("Трудова діяльність"), QStringLiteral("Вид стажу")}, [&](QWidget* w) {
            QVERIFY(apptest::WithNextWindow([w] { QVERIFY(apptest::TriggerCommand(w, {QStringLiteral("Новий")})); }, [&](QWidget* e) {
                auto* editor = qobject_cast<TTableEditForm*>(e);
                QVERIFY(editor);
                qobject_cast<QLineEdit*>(editor->Editor(QStringLiteral("NAME")))->setText(QStringLiteral("Безперервний, медичний"));
                auto* shortName = qobject_cast<QLineEdit*>(editor->Editor(QStringLiteral("SHORTNAME")));
                shortName->setText(QStringLiteral("безп., мед."));
                m_program->ClearMessages();
                apptest::PressKey(editor, Qt::Key_F2); // "Зберегти"
                QVERIFY(editor->isVisible());
                QCOMPARE(m_program->Errors().size(), 1);
                QVERIFY2(m_program->Errors().first().contains(QStringLiteral("кому")), qPrintable(m_program->Errors().first()));
                QCOMPARE(shortName->text(), QStringLiteral("безп., мед."));
                edited = true;
            }));
        }), qPrintable(m_program->LastFailure()));
        QVERIFY(edited);
        QCOMPARE(kinds(), before);
    }
};

VC_TEST_MAIN(TstExperienceTypesE2E)
#include "tst_experience_types_e2e.moc"
