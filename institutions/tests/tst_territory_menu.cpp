// The main menu's place entries once the institution dictionaries have lent their windows:
// "Населений пункт" and the territory chains are enabled, and "Населений пункт" opens the
// settlement window for maintenance over every region.
#include "core/tests/support/TestMain.h"
#include "../../shell/tests/ShellTestSupport.h"
#include "PlacesFixture.h"

#include "core/state/RegisterState.h"
#include "institutions/dictionaries/TerritoryLists.h"
#include "institutions/dictionaries/Settlements.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/mainwindow/DrillDown.h"
#include "shell/mainwindow/MainWindow.h"

#include <QAction>

using namespace vc;

class TstTerritoryMenu : public QObject {
    Q_OBJECT
    test::PlacesFixture f;

private slots:
    void initTestCase() {
        f.create();
        TCommandDispatcher::instance().Clear();
    }
    void cleanupTestCase() {
        ClearListWindows();
        TCommandDispatcher::instance().Clear();
        f.destroy();
    }

    void placeEntriesEnabledOnceRegistered() {
        TFMain w;
        const QStringList entries{"N57z", "N56z", "N9z", "N62z"};
        for (const QString& name : entries) {
            QVERIFY2(w.Action(name), qPrintable(name));
            if (name != "N56z") // a described dictionary is there before
                QVERIFY2(!w.Action(name)->isEnabled(), qPrintable(name));
        }
        RegisterInstitutionDictionaries();
        w.RefreshCommands();
        for (const QString& name : entries)
            QVERIFY2(w.Action(name)->isEnabled(), qPrintable(name));

        // "Населений пункт": the settlement window, not a picker, over every region.
        RegisterState& s = RegisterState::instance();
        s.SelectedRegionId = 1;
        s.SelectedPlaceRegionName = "Вінницька";
        s.SelectedParentName = "Барський";
        QString opened;
        bool picker = true;
        int region = 0;
        test::OnNextModal([&](QWidget* modal) {
            opened = modal->objectName();
            if (auto* settlements = qobject_cast<TFormDic_Nas_Punkt*>(modal))
                picker = settlements->IsPickerMode();
            region = s.SelectedRegionId;
            modal->close();
        });
        w.Action("N57z")->trigger();
        QCOMPARE(opened, QString("TFormDic_Nas_Punkt"));
        QVERIFY(!picker);
        QCOMPARE(region, -1);
        QVERIFY(s.SelectedPlaceRegionName.isEmpty());
        QVERIFY(s.SelectedParentName.isEmpty());
    }
};

VC_TEST_MAIN(TstTerritoryMenu)
#include "tst_territory_menu.moc"
