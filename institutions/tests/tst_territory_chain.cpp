// The main menu's drill-down chains over the real territory lists: the region list as a picker,
// the groups or districts of the chosen region, their territories or settlements, each level
// coming back positioned on the last choice; and the picker rules of the lists themselves.
#include "core/tests/support/TestMain.h"
#include "../../shell/tests/ShellTestSupport.h"
#include "PlacesFixture.h"

#include "core/db/DataSet.h"
#include "core/rules/RecordRights.h"
#include "core/state/RegisterState.h"
#include "institutions/dictionaries/InstitutionDictionaries.h"
#include "institutions/dictionaries/TerritoryLists.h"
#include "shell/mainwindow/Dispatcher.h"
#include "shell/mainwindow/DrillDown.h"

#include <QAction>
#include <QStyledItemDelegate>
#include <QTableView>

using namespace vc;

namespace {

// Acts on the modal windows of a chain one after the other, by their names.
class ChainScript {
public:
    using Step = std::function<void(TTableListForm*)>;
    void add(const QString& window, Step step) { m_steps.append({window, std::move(step)}); }
    void start() {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_timer.start();
    }
    QStringList seen;
    bool done() const { return m_steps.isEmpty(); }

private:
    void tick() {
        auto* modal = qobject_cast<TTableListForm*>(QApplication::activeModalWidget());
        if (!modal || !modal->isVisible() || modal == m_last || m_steps.isEmpty())
            return;
        m_last = modal;
        seen << modal->objectName();
        const auto [name, step] = m_steps.takeFirst();
        if (modal->objectName() != name) {
            modal->reject();
            return;
        }
        step(modal);
        if (m_steps.isEmpty())
            m_timer.stop();
    }
    QList<std::pair<QString, Step>> m_steps;
    QTimer m_timer;
    QPointer<QWidget> m_last;
};

QStringList names(TTableListForm* list) {
    QStringList out;
    db::DataSet& ds = list->d_s();
    for (int r = 0; r < ds.recordCount(); ++r)
        out << ds.valueAt(r, ds.fieldIndex(QStringLiteral("NAZVA"))).toString();
    return out;
}

void choose(TTableListForm* list, const QString& field, int code) {
    QVERIFY(list->IsPickerMode());
    QVERIFY(list->d_s().locate(QStringList{field}, QVariantList{code}));
    QTest::keyClick(list->RxDBGrid1(), Qt::Key_Return);
}

void close(TTableListForm* list) { QTest::keyClick(list, Qt::Key_Escape); }

} // namespace

class TstTerritoryChain : public QObject {
    Q_OBJECT
    test::PlacesFixture f;
    RegisterState& s() { return RegisterState::instance(); }

private slots:
    void initTestCase() {
        f.create();
        TCommandDispatcher::instance().Clear();
        RegisterDrillDownCommands();
        RegisterInstitutionDictionaries();
    }
    void cleanupTestCase() {
        ClearListWindows();
        f.destroy();
    }
    void init() {
        s().Reset();
        AllowSystemCodes = false;
        AllowPrefixedCodes = false;
        SetUniversalReportWindowQuery({});
    }

    // The commands of the main menu are available once the lists are lent.
    void chainsAvailable() {
        for (const char* item : {"N9z", "N62z"})
            QVERIFY2(TCommandDispatcher::instance().IsAvailable(QString::fromLatin1(item)), item);
        QVERIFY(TCommandDispatcher::instance().HasTarget(QStringLiteral("TFormDic_Nas_Punkt"))); // "Населений пункт"
    }

    void regionGroupTerritory() {
        ChainScript script;
        QString groupCaption;
        QStringList groups, territories;
        int groupBack = 0, regionBack = 0;
        script.add("TFormDic_Oblast", [](TTableListForm* l) { choose(l, "DIC_OBLAST_ID", 1); });
        script.add("TFormDic_Gruppa", [&](TTableListForm* l) {
            groupCaption = l->windowTitle();
            groups = names(l);
            choose(l, "DIC_GRUPPA_ID", 2);
        });
        script.add("TFormDic_Territoriy", [&](TTableListForm* l) {
            territories = names(l);
            QVERIFY(!l->IsPickerMode());
            close(l);
        });
        script.add("TFormDic_Gruppa", [&](TTableListForm* l) {
            groupBack = l->d_s().asInt("DIC_GRUPPA_ID");
            close(l);
        });
        script.add("TFormDic_Oblast", [&](TTableListForm* l) {
            regionBack = l->d_s().asInt("DIC_OBLAST_ID");
            close(l);
        });
        script.start();
        QVERIFY(TCommandDispatcher::instance().Run(QStringLiteral("N62z")));
        QVERIFY2(script.done(), qPrintable(script.seen.join(", ")));
        QCOMPARE(groupCaption, QString("Група.     Область: Вінницька"));
        QCOMPARE(groups, (QStringList{"Міські заклади", "Сільські заклади"}));
        QCOMPARE(territories, QStringList{"Деражня"});
        QCOMPARE(groupBack, 2);
        QCOMPARE(regionBack, 1);
        QCOMPARE(s().SelectedRegionId, picker::NoRestriction);
        QCOMPARE(s().LocateRegionId, 1);
        QCOMPARE(s().SelectedGroupId, picker::NothingChosen);
        QCOMPARE(s().LocateGroupId, 2);
    }

    void regionDistrictSettlements() {
        ChainScript script;
        QString caption;
        QStringList settlements;
        int districtBack = 0;
        script.add("TFormDic_Oblast", [](TTableListForm* l) { choose(l, "DIC_OBLAST_ID", 1); });
        script.add("TFormDic_Rayon_Ustan", [](TTableListForm* l) { choose(l, "DIC_RAYON_USTAN_ID", 1); });
        script.add("TFormDic_Nas_Punkt_S", [&](TTableListForm* l) {
            caption = l->windowTitle();
            settlements = names(l);
            close(l);
        });
        script.add("TFormDic_Rayon_Ustan", [&](TTableListForm* l) {
            districtBack = l->d_s().asInt("DIC_RAYON_USTAN_ID");
            close(l);
        });
        script.add("TFormDic_Oblast", [](TTableListForm* l) { close(l); });
        script.start();
        QVERIFY(TCommandDispatcher::instance().Run(QStringLiteral("N9z")));
        QVERIFY2(script.done(), qPrintable(script.seen.join(", ")));
        QCOMPARE(caption, QString("Населений пункт.     Область: Вінницька.      Район: Барський"));
        QCOMPARE(settlements, (QStringList{"Бар", "Кам'янка", "м.Хмільник", "Мар'янівка"}));
        QCOMPARE(districtBack, 1);
        QCOMPARE(s().SelectedDistrictId, picker::NothingChosen);
        QCOMPARE(s().LocateDistrictId, 1);
        QCOMPARE(s().SelectedRegionId, picker::NoRestriction);
    }

    void closingRegionsEndsTheChain() {
        ChainScript script;
        script.add("TFormDic_Oblast", [](TTableListForm* l) { close(l); });
        script.start();
        QVERIFY(TCommandDispatcher::instance().Run(QStringLiteral("N9z")));
        QVERIFY(script.done());
        QCOMPARE(script.seen, QStringList{"TFormDic_Oblast"});
        QCOMPARE(s().SelectedRegionId, picker::NoRestriction);
    }

    // Each picker writes its shared values; an empty list warns and keeps the window.
    void pickersWriteSharedValues() {
        s().SelectedRegionId = 1;
        s().LocateDistrictId = 2;
        TFormDic_Rayon_Ustan districts;
        districts.SetPickerMode(true);
        districts.show();
        QVERIFY(QTest::qWaitForWindowExposed(&districts));
        QCOMPARE(districts.d_s().asInt("DIC_RAYON_USTAN_ID"), 2); // opened on LocateDistrictId
        // "Ознака" shows the kind's text.
        const QModelIndex kind = districts.RxDBGrid1()->model()->index(districts.d_s().currentRow(), 2);
        auto* delegate = qobject_cast<QStyledItemDelegate*>(districts.RxDBGrid1()->itemDelegateForColumn(2));
        QVERIFY(delegate);
        QCOMPARE(delegate->displayText(kind.data(), QLocale()), QString("Місто обласного підпорядкування"));
        QTest::keyClick(districts.RxDBGrid1(), Qt::Key_Return);
        QVERIFY(!districts.isVisible());
        QCOMPARE(s().SelectedDistrictId, 2);
        QCOMPARE(s().SelectedRecordId, 2);
        QCOMPARE(s().SelectedRecordName, QString("Вінниця"));
        QCOMPARE(SelectedDistrictKind(), 1);

        // A region without districts: nothing to choose.
        test::MessageRecorder messages;
        s().SelectedRegionId = 2;
        s().SelectedDistrictId = picker::NothingChosen;
        TFormDic_Rayon_Ustan none;
        none.SetPickerMode(true);
        none.show();
        QVERIFY(QTest::qWaitForWindowExposed(&none));
        QVERIFY(!none.SelectRecord());
        QVERIFY(messages.saw("Записи відсутні!"));
        QVERIFY(none.isVisible());
        QCOMPARE(s().SelectedDistrictId, picker::NothingChosen);
        none.reject();
    }

    void regionListRights_data() {
        QTest::addColumn<bool>("systemCodes");
        QTest::addColumn<bool>("prefixedCodes");
        QTest::addColumn<bool>("universal");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("no switch") << false << false << false << false;
        QTest::newRow("prefixed codes only") << false << true << false << false;
        QTest::newRow("system codes") << true << false << false << true;
        QTest::newRow("universal report open") << true << false << true << false;
    }
    void regionListRights() {
        QFETCH(bool, systemCodes);
        QFETCH(bool, prefixedCodes);
        QFETCH(bool, universal);
        QFETCH(bool, enabled);
        AllowSystemCodes = systemCodes;
        AllowPrefixedCodes = prefixedCodes;
        SetUniversalReportWindowQuery([universal] { return universal; });
        TFormDic_Oblast regions;
        regions.show();
        QVERIFY(QTest::qWaitForWindowExposed(&regions));
        for (const char* name : {"NewZ", "CopyZ", "EditZ", "DeleteZ"})
            QCOMPARE(regions.Action(name)->isEnabled(), enabled);
        QCOMPARE(regions.IsPickerMode(), universal);
    }

    // A region chosen with the switch set goes straight on to the settlements of that region.
    void regionPickOpensSettlements() {
        QString opened;
        TCommandDispatcher::instance().RegisterTarget(
            QStringLiteral("TFormDic_Nas_Punkt"), [&](QObject*, const QVariant& asPicker) {
                opened = QStringLiteral("%1 %2 %3").arg(asPicker.toBool()).arg(s().SelectedRegionId).arg(s().SelectedPlaceRegionName);
            });
        s().RegionPickOpensSettlements = true;
        s().LocateRegionId = 2;
        TFormDic_Oblast regions;
        regions.SetPickerMode(true);
        regions.show();
        QVERIFY(QTest::qWaitForWindowExposed(&regions));
        QCOMPARE(regions.d_s().asInt("DIC_OBLAST_ID"), 2);
        QTest::keyClick(regions.RxDBGrid1(), Qt::Key_Return);
        QCOMPARE(opened, QString("1 2 Волинська"));
        QCOMPARE(s().SelectedRegionName, QString("Волинська"));
        RegisterInstitutionDictionaries(); // the real settlement window again
    }
};

VC_TEST_MAIN(TstTerritoryChain)
#include "tst_territory_chain.moc"
