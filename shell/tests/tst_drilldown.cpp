// Dictionary drill-down chains: parents shown as pickers, children shown for the chosen parent,
// parents back positioned on the last choice, the shared values after the chain.
#include "core/tests/support/TestMain.h"
#include "MainWindowTestSupport.h"

#include "core/state/RegisterState.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/mainwindow/DrillDown.h"

#include <QTest>

using namespace vc;

class TstDrillDown : public QObject {
    Q_OBJECT
    QStringList log;
    QHash<QString, QList<std::function<void()>>> script; // per class: the step of each showing

    void lend(const QString& cls)
    {
        RegisterListWindow(cls, [this, cls](bool asPicker) {
            log << QStringLiteral("make %1%2").arg(cls, asPicker ? QStringLiteral(" picker") : QString());
            return test::makeScripted([this, cls] {
                log << QStringLiteral("show %1").arg(cls);
                auto& steps = script[cls];
                if (!steps.isEmpty())
                    steps.takeFirst()();
            });
        });
    }
    TRegisterState& s() { return RegisterState::instance(); }

private slots:
    void init()
    {
        TCommandDispatcher::instance().Clear();
        ClearListWindows();
        RegisterDrillDownCommands();
        s().Reset();
        log.clear();
        script.clear();
        for (const char* cls : {"TFormDic_Oblast", "TFormDic_Rayon_Ustan", "TFormDic_Nas_Punkt_S", "TFormDic_Gruppa",
                                "TFormDic_Territoriy", "TFormDic_Viyskomat", "TFormDic_Gr_Nakaz", "TFormDic_Gr_Pitan",
                                "TFormDic_Zvit_N", "TFormDic_Zvit", "TFormDic_Tables", "TFormDic_Fields"})
            lend(QString::fromLatin1(cls));
    }
    void cleanupTestCase() { ClearListWindows(); }

    void closingRegionsWithoutChoiceEndsAtOnce()
    {
        s().SelectedRegionId = 4;
        QVERIFY(TCommandDispatcher::instance().Run(QStringLiteral("N9z")));
        QCOMPARE(log, (QStringList{"make TFormDic_Oblast picker", "show TFormDic_Oblast"}));
        QCOMPARE(s().SelectedRegionId, -11);
    }

    void regionsDistrictsSettlements()
    {
        int districtParent = 0, settlementParent = 0;
        script["TFormDic_Oblast"] = {[this] { s().SelectedRegionId = 5; }, [] {}};
        script["TFormDic_Rayon_Ustan"] = {[&] {
                                               districtParent = s().SelectedRegionId;
                                               s().SelectedDistrictId = 7;
                                           },
                                           [&] { QCOMPARE(s().LocateDistrictId, 7); }};
        script["TFormDic_Nas_Punkt_S"] = {[&] { settlementParent = s().SelectedDistrictId; }};
        RunDrillDown(QStringLiteral("N9"));
        QCOMPARE(districtParent, 5);
        QCOMPARE(settlementParent, 7);
        QCOMPARE(log, (QStringList{"make TFormDic_Oblast picker", "show TFormDic_Oblast", "make TFormDic_Rayon_Ustan picker",
                                   "show TFormDic_Rayon_Ustan", "make TFormDic_Nas_Punkt_S", "show TFormDic_Nas_Punkt_S",
                                   "show TFormDic_Rayon_Ustan", "show TFormDic_Oblast"}));
        QCOMPARE(s().SelectedRegionId, -11); // the region part of the current institution
        QCOMPARE(s().LocateRegionId, 5);
        QCOMPARE(s().SelectedDistrictId, -1);
        QCOMPARE(s().LocateDistrictId, 7);
    }

    void regionBackPositionedAfterDistrictsClosed()
    {
        script["TFormDic_Oblast"] = {[this] { s().SelectedRegionId = 3; }, [this] { QCOMPARE(s().LocateRegionId, 3); }};
        RunDrillDown(QStringLiteral("N62"));
        QCOMPARE(log, (QStringList{"make TFormDic_Oblast picker", "show TFormDic_Oblast", "make TFormDic_Gruppa picker",
                                   "show TFormDic_Gruppa", "show TFormDic_Oblast"}));
    }

    void oneLevelChains_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("child");
        QTest::newRow("military offices") << "N43" << "TFormDic_Oblast" << "TFormDic_Viyskomat";
        QTest::newRow("reports") << "N93" << "TFormDic_Zvit_N" << "TFormDic_Zvit";
        QTest::newRow("fields") << "N112" << "TFormDic_Tables" << "TFormDic_Fields";
    }
    void oneLevelChains()
    {
        QFETCH(QString, item);
        QFETCH(QString, parent);
        QFETCH(QString, child);
        int* result = item == "N43" ? &s().SelectedRegionId : item == "N93" ? &s().CurrentReportId : &s().SelectedTableId;
        const int none = item == "N43" ? -11 : -1;
        script[parent] = {[=] { *result = 12; }, [=] { *result = 14; }, [] {}};
        RunDrillDown(item);
        QCOMPARE(log.count("show " + child), 2);
        QCOMPARE(log.count("show " + parent), 3);
        QCOMPARE(log.count("make " + parent + " picker"), 1); // the parent lives for the whole chain
        QCOMPARE(*result, none);
    }

    void orderTypes()
    {
        RunDrillDown(QStringLiteral("N86"));
        QCOMPARE(log, (QStringList{"make TFormDic_Gr_Nakaz picker", "show TFormDic_Gr_Nakaz"}));
        log.clear();
        script["TFormDic_Gr_Nakaz"] = {[this] { s().SelectedOrderGroupId = 2; }};
        RunDrillDown(QStringLiteral("N86"));
        QCOMPARE(log, (QStringList{"make TFormDic_Gr_Nakaz picker", "show TFormDic_Gr_Nakaz", "make TFormDic_Gr_Pitan",
                                   "show TFormDic_Gr_Pitan"}));
    }

    void unavailableWithoutItsLists()
    {
        RegisterListWindow(QStringLiteral("TFormDic_Nas_Punkt_S"), {});
        QVERIFY(!IsDrillDownAvailable(QStringLiteral("N9")));
        QVERIFY(!TCommandDispatcher::instance().IsAvailable(QStringLiteral("N9z")));
        QVERIFY(!RunDrillDown(QStringLiteral("N9")));
        QVERIFY(log.isEmpty());
        QVERIFY(IsDrillDownAvailable(QStringLiteral("N62")));
        QVERIFY(!IsDrillDownAvailable(QStringLiteral("N1")));
    }

    void lentListIsAlsoItsDictionaryCommand()
    {
        QVERIFY(TCommandDispatcher::instance().Run(QStringLiteral("N85z"))); // "Група наказів"
        QCOMPARE(log, (QStringList{"make TFormDic_Gr_Nakaz", "show TFormDic_Gr_Nakaz"}));
    }
};

VC_TEST_MAIN(TstDrillDown)
#include "tst_drilldown.moc"
