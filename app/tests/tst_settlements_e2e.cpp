// The settlement dictionary of the menu ("Довідники" - "Населений пункт") on a demo database
// vc-makedb made, as SYSDBA: with the records of additional codes allowed in the settings window
// (its code given when the window asks for it), "Новий" opens the settlement editor on the row's
// region and district; its "Область" button opens the region list and the row picked there fills
// the region and empties the district; its "Район" button opens the districts of that region and
// the row picked there fills the district. The settlement saved is stored under the picked region
// and district.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/CommandReach.h"
#include "app/tests/support/ModalWindows.h"
#include "app/tests/support/DemoDatabase.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/ToolSkips.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/tests/support/TestPaths.h"
#include "core/ui/GridRoutines.h"
#include "institutions/dictionaries/Settlements.h"
#include "institutions/dictionaries/TerritoryLists.h"
#include "shell/settingsui/PrgTuning.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace vc;

namespace {

const QString kSettlementsAdminPassword = QStringLiteral("Поселення-SYSDBA 2024");
// The code the settings window asks (of a user who is not an administrator) before it allows
// records of additional codes: the installation's default.
const QString kPrefixedCodesAccess = QStringLiteral("9846");
const QString kNewSettlement = QStringLiteral("Мар'янівка Друга");

db::Database& settlementsDatabase() { return requireVellData().pFIBDatabase(); }

// Clicks the row of `grid` whose cell in the column of `field` reads `text` (scrolled into view):
// false when no row does.
bool clickSettlementsRow(QTableView* grid, const QString& field, const QString& text)
{
    const int column = FindColumnByField(grid, field);
    if (column < 0)
        return false;
    for (int r = 0; r < grid->model()->rowCount(); ++r) {
        const QModelIndex cell = grid->model()->index(r, column);
        if (cell.data().toString().trimmed() != text)
            continue;
        grid->scrollTo(cell);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
        return grid->currentIndex().row() == r;
    }
    return false;
}

// While it lives, answers the code dialog of the settings window (a password line) with the
// installation's code, as a user who knows it types it; counts the dialogs it answered.
class TCodeAnswerer {
public:
    TCodeAnswerer()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* asked = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!asked || asked == m_last || asked->textEchoMode() != QLineEdit::Password)
                return;
            m_last = asked;
            ++m_answered;
            asked->setTextValue(kPrefixedCodesAccess);
            asked->accept();
        });
        m_timer.start();
    }
    int answered() const { return m_answered; }

private:
    QTimer m_timer;
    QPointer<QInputDialog> m_last;
    int m_answered = 0;
};

} // namespace

class TstSettlementsE2E : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<apptest::TProgramRun> m_run;

private slots:
    void initTestCase()
    {
        VC_SKIP_WITHOUT_MAKEDB();
        QVERIFY(m_dir.isValid());
        const QString file = m_dir.filePath(QStringLiteral("demo.gdb"));
        const QString failed = apptest::MakeDemoDatabase(file, 60, 2, kSettlementsAdminPassword);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        m_run = std::make_unique<apptest::TProgramRun>();
        QVERIFY(m_run->Start(file, kSettlementsAdminPassword));
    }

    // A window a failed check left open goes before the program and its attachment.
    void cleanupTestCase()
    {
        for (int i = 0; i < 10 && QApplication::activeModalWidget(); ++i)
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                d->reject();
            else
                QApplication::activeModalWidget()->close();
        m_run.reset();
    }

    void regionAndDistrictPickedInTheEditor()
    {
        apptest::TTestProgram& program = *m_run->program;
        // the demo's regions with districts: the new settlement starts in the one its list opens
        // on and is moved to the other one's district
        const auto regions = apptest::Rows(settlementsDatabase(),
                                           QStringLiteral("select o.dic_oblast_id, o.nazva from dic_oblast o where exists "
                                                          "(select 1 from dic_rayon_ustan r where r.dic_oblast_id = "
                                                          "o.dic_oblast_id) order by o.dic_oblast_id"));
        QVERIFY(regions.size() >= 2);

        // records of additional codes allowed (the code given when it is asked)
        QVERIFY2(program.RunMenuCommand(QStringLiteral("N74z"), [&](QWidget* w) {
                     auto* tuning = qobject_cast<TPrgTuning*>(w);
                     QVERIFY(tuning);
                     tuning->Pages()->setCurrentIndex(TPrgTuning::PageSystem);
                     auto* prefixed = tuning->findChild<QCheckBox*>(QStringLiteral("CBOblCode"));
                     QVERIFY(prefixed && !prefixed->isChecked());
                     TCodeAnswerer answerer;
                     prefixed->click();
                     QVERIFY(prefixed->isChecked());
                     tuning->findChild<QPushButton*>(QStringLiteral("bOk"))->click();
                 }),
                 qPrintable(program.LastFailure()));

        QVariant from, to, district; // the region the editor opens on, the one picked, the district picked
        QString toName, districtName, shownRegion, shownDistrict, districtAfterRegion, code;
        bool regionListPicker = false, listsOpened = false;
        QVERIFY2(program.RunMenuCommand(QStringLiteral("N57z"), [&](QWidget* w) {
                     auto* list = qobject_cast<TFormDic_Nas_Punkt*>(w);
                     QVERIFY(list);
                     QVERIFY(!list->d_s().isEmpty());
                     from = list->d_s().value(QStringLiteral("DIC_OBLAST_ID"));
                     // the other region, and the first of its districts by name
                     for (const QVariantList& r : regions)
                         if (r[0].toInt() != from.toInt() && !to.isValid()) {
                             to = r[0];
                             toName = r[1].toString().trimmed();
                         }
                     QVERIFY(to.isValid());
                     const auto districts = apptest::Rows(settlementsDatabase(),
                                                          QStringLiteral("select first 1 dic_rayon_ustan_id, nazva from "
                                                                         "dic_rayon_ustan where dic_oblast_id = :r "
                                                                         "order by nazva"),
                                                          {{QStringLiteral("r"), to}});
                     QCOMPARE(districts.size(), 1);
                     district = districts[0][0];
                     districtName = districts[0][1].toString().trimmed();
                     QVERIFY(apptest::WithNextWindow([&] { apptest::PressKey(list, Qt::Key_F7); }, [&](QWidget* e) {
                         auto* editor = qobject_cast<TFormDic_Nas_PunktEd*>(e);
                         QVERIFY(editor);
                         QVERIFY(editor->RegionButton()->isEnabled() && editor->DistrictButton()->isEnabled());
                         // "Область": the region list, the other region's row picked
                         QVERIFY(apptest::WithWindows([&] { editor->RegionButton()->click(); },
                                                      {[&](QWidget* l) {
                                                          auto* regionList = qobject_cast<TFormDic_Oblast*>(l);
                                                          QVERIFY(regionList);
                                                          regionListPicker = regionList->IsPickerMode();
                                                          QVERIFY(clickSettlementsRow(regionList->RxDBGrid1(), QStringLiteral("NAZVA"),
                                                                                      toName));
                                                          QString why;
                                                          QVERIFY2(apptest::TriggerAction(regionList, QStringLiteral("SelectZ"), &why),
                                                                   qPrintable(why));
                                                      }}));
                         shownRegion = editor->RegionName()->text();
                         districtAfterRegion = editor->DistrictName()->text();
                         // "Район": the districts of that region, the first by name picked
                         QVERIFY(apptest::WithWindows([&] { editor->DistrictButton()->click(); },
                                                      {[&](QWidget* l) {
                                                          auto* districtList = qobject_cast<TFormDic_Rayon_Ustan*>(l);
                                                          QVERIFY(districtList);
                                                          QVERIFY(clickSettlementsRow(districtList->RxDBGrid1(), QStringLiteral("NAZVA"),
                                                                                      districtName));
                                                          QString why;
                                                          QVERIFY2(apptest::TriggerAction(districtList, QStringLiteral("SelectZ"), &why),
                                                                   qPrintable(why));
                                                      }}));
                         listsOpened = true;
                         shownDistrict = editor->DistrictName()->text();
                         code = editor->EPrefixId()->text();
                         auto* name = qobject_cast<QLineEdit*>(editor->Editor(QStringLiteral("NAZVA")));
                         QVERIFY(name);
                         name->setText(kNewSettlement);
                         auto* kind = qobject_cast<QComboBox*>(editor->Editor(QStringLiteral("PRIZNAK")));
                         QVERIFY(kind);
                         kind->setCurrentIndex(kind->findText(QStringLiteral("село")));
                         apptest::PressKey(editor, Qt::Key_F2);
                         QVERIFY2(!editor->isVisible(), qPrintable(apptest::MessageTexts(program).join(u'\n')));
                     }));
                 }),
                 qPrintable(program.LastFailure()));
        QVERIFY(listsOpened);
        QVERIFY(regionListPicker);
        QCOMPARE(shownRegion, toName);
        QCOMPARE(districtAfterRegion, QString());
        QCOMPARE(shownDistrict, districtName);
        // stored under the picked region and district, with the code the editor showed
        const auto stored = apptest::Rows(settlementsDatabase(),
                                          QStringLiteral("select dic_oblast_id, dic_rayon_ustan_id, dic_nas_punkt_id, priznak "
                                                         "from dic_nas_punkt where nazva = :n"),
                                          {{QStringLiteral("n"), kNewSettlement}});
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0][0].toInt(), to.toInt());
        QCOMPARE(stored[0][1].toInt(), district.toInt());
        QCOMPARE(stored[0][2].toString(), code);
        QCOMPARE(stored[0][3].toString().trimmed(), QStringLiteral("село"));
    }
};

VC_TEST_MAIN(TstSettlementsE2E)
#include "tst_settlements_e2e.moc"
