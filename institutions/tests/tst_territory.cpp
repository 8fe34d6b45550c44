// The institution, subdivision and place dictionaries: every list opens offscreen and filters
// by name (apostrophes as typed), and the lists under a parent show that parent's rows, carry
// its name in their caption and give new rows its key.
#include "core/tests/support/TestMain.h"
#include "../../shell/tests/ShellTestSupport.h"

#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/RecordRights.h"
#include "core/state/RegisterState.h"
#include "core/tests/support/TestDatabase.h"
#include "institutions/dictionaries/InstitutionDictionaries.h"
#include "shell/forms/FormStorage.h"
#include "shell/framework/ShellHooks.h"
#include "shell/framework/TableEditForm.h"
#include "institutions/tests/InstitutionDatabase.h"

#include <QAction>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace vc;

Q_DECLARE_METATYPE(const vc::TTableDef*)

class TstTerritory : public QObject, protected test::InstitutionDatabase {
    Q_OBJECT

    int m_region = 0;

    void exec(const QString& sql, const QVariantMap& params = {}) { test::ExecuteCommitted(*m_db, sql, params); }
    static QStringList column(TTableListForm& list, const QString& field) {
        QStringList out;
        db::DataSet& ds = list.d_s();
        for (int r = 0; r < ds.recordCount(); ++r) {
            ds.setCurrentRow(r);
            out << ds.asString(field);
        }
        return out;
    }
    void showList(TTableListForm& list) {
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
    }

private slots:
    void initTestCase() {
        QVERIFY(openDatabase());
        m_region = test::FirstRegion(*m_db);
        exec("update prg_tuning set pa_obl = 3, pa_nom_u = 45");
        exec("insert into dic_gruppa (dic_oblast_id, dic_gruppa_id, nazva) values (:r, 1, 'Міські заклади')", {{"r", m_region}});
        exec("insert into dic_gruppa (dic_oblast_id, dic_gruppa_id, nazva) values (:r, 2, 'Сільські заклади')", {{"r", m_region}});
        const QList<std::tuple<int, int, QString>> territories = {
            {1, 1, "Кам'янець-Подільський"}, {1, 2, "Хмельницький"}, {2, 1, "Деражня"}};
        for (const auto& [g, id, name] : territories)
            exec("insert into dic_territoriy (dic_oblast_id, dic_gruppa_id, dic_territoriy_id, nazva) values (:r,:g,:id,:n)",
                 {{"r", m_region}, {"g", g}, {"id", id}, {"n", name}});
        exec("insert into dic_rayon_ustan (dic_oblast_id, dic_rayon_ustan_id, nazva, nazva_old, priznak) "
             "values (:r, 1, 'Кам''янець-Подільський', 'Старокостянтинівський', 0)",
             {{"r", m_region}});
        exec("insert into dic_rayon_ustan (dic_oblast_id, dic_rayon_ustan_id, nazva, priznak) values (:r, 2, 'Нетішин', 1)",
             {{"r", m_region}});
        exec("insert into dic_nas_punkt (dic_oblast_id, dic_rayon_ustan_id, dic_nas_punkt_id, nazva, nazva_old, priznak) "
             "values (:r, 1, 1, 'Кам''янець-Подільський', null, 'місто')",
             {{"r", m_region}});
        exec("insert into dic_nas_punkt (dic_oblast_id, dic_rayon_ustan_id, dic_nas_punkt_id, nazva, nazva_old, priznak) "
             "values (:r, 1, 2, 'Мар''янівка', 'Іванівка', 'село')",
             {{"r", m_region}});
        InstallShellHooks();
    }
    void cleanupTestCase() {
        RemoveShellHooks();
        m_data.reset();
    }
    void init() {
        AllowSystemCodes = false;
        AllowPrefixedCodes = false;
        RegisterState& s = RegisterState::instance();
        s.SelectedRegionId = m_region;
        s.SelectedGroupId = 1;
        s.SelectedDistrictId = 1;
        SelectedDistrictKind() = 0;
        s.SelectedRegionName = "Хмельницька";
        s.SelectedParentName = "Міські заклади";
    }

    // Every one-level list opens on its seeded rows; a name that matches nothing empties it and
    // an apostrophe is only text.
    void listsOpenAndFilter_data() {
        QTest::addColumn<const TTableDef*>("def");
        for (const TTableDef* d : {&FormDic_Akred(), &FormDic_Nach(), &FormDic_Subordinate(), &FormDic_LegalForm(),
                                   &FormDic_Tip_Podrazd(), &FormDic_Tip_Podrazd20(), &FormDic_Tip_Zakladu(),
                                   &FormDic_Tip_Ustan(), &FormDic_Oblast(), &FormDic_Tip_Nas_Punkt()})
            QTest::newRow(qPrintable(d->name)) << d;
    }
    void listsOpenAndFilter() {
        QFETCH(const TTableDef*, def);
        test::MessageRecorder messages;
        TTableListForm list(*def);
        showList(list);
        const int all = list.d_s().recordCount();
        QVERIFY2(all > 0, qPrintable(def->name));
        const QString first = column(list, "NAZVA").first();
        list.NameEdit()->setText(first.left(3));
        list.ApplyFilter();
        QVERIFY(list.d_s().recordCount() >= 1);
        for (const QString& n : column(list, "NAZVA"))
            QVERIFY2(n.toUpper().startsWith(first.left(3).toUpper()), qPrintable(n));
        list.NameEdit()->setText("'; delete from " + def->table + "; --");
        list.ApplyFilter();
        QCOMPARE(list.d_s().recordCount(), 0);
        list.CancelFilter();
        QCOMPARE(list.d_s().recordCount(), all);
        QVERIFY(messages.requests.isEmpty());
    }

    void captions_data() {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("expected");
        QTest::newRow("region") << "Хмельницька" << "Територія.     Область: Хмельницька. Група: Міські заклади";
        QTest::newRow("city") << "м.Київ" << "Територія.     м.Київ. Група: Міські заклади";
    }
    void captions() {
        QFETCH(QString, region);
        QFETCH(QString, expected);
        RegisterState::instance().SelectedRegionName = region;
        TParentDictionaryForm list(FormDic_Territoriy());
        QCOMPARE(list.windowTitle(), expected);
    }

    // Territories of the region and group only; names with apostrophes found as typed.
    void territoriesOfGroup() {
        TParentDictionaryForm list(FormDic_Territoriy());
        showList(list);
        QCOMPARE(column(list, "NAZVA"), (QStringList{"Кам'янець-Подільський", "Хмельницький"}));
        list.NameEdit()->setText("кам'");
        list.ApplyFilter();
        QCOMPARE(column(list, "NAZVA"), QStringList{"Кам'янець-Подільський"});
        RegisterState::instance().SelectedGroupId = 2;
        TParentDictionaryForm other(FormDic_Territoriy());
        showList(other);
        QCOMPARE(column(other, "NAZVA"), QStringList{"Деражня"});
    }

    void groupsAndDistricts() {
        TParentDictionaryForm groups(FormDic_Gruppa());
        showList(groups);
        QCOMPARE(column(groups, "NAZVA"), (QStringList{"Міські заклади", "Сільські заклади"}));
        QCOMPARE(groups.windowTitle(), QString("Група.     Область: Хмельницька"));

        TParentDictionaryForm districts(FormDic_Rayon_Ustan());
        showList(districts);
        QCOMPARE(districts.d_s().recordCount(), 2);
        // The old name is searched as well.
        districts.NameEdit()->setText("старокост");
        districts.ApplyFilter();
        QCOMPARE(column(districts, "NAZVA"), QStringList{"Кам'янець-Подільський"});
    }

    void settlementsOfDistrict() {
        RegisterState::instance().SelectedRecordName = "Міські заклади"; // the district picker's choice
        TParentDictionaryForm list(FormDic_Nas_Punkt_S());
        showList(list);
        QCOMPARE(list.windowTitle(), QString("Населений пункт.     Область: Хмельницька.      Район: Міські заклади"));
        QCOMPARE(column(list, "NAZVA"), (QStringList{"Кам'янець-Подільський", "Мар'янівка"}));
        list.NameEdit()->setText("іванів");
        list.ApplyFilter();
        QCOMPARE(column(list, "NAZVA"), QStringList{"Мар'янівка"});
    }

    // Without a code switch nothing can be added; with one a new territory gets the region and
    // group of the list.
    void newTerritoryGetsParentKey() {
        test::MessageRecorder messages;
        TParentDictionaryForm list(FormDic_Territoriy());
        showList(list);
        QVERIFY(!list.NewRecord());
        QVERIFY(messages.saw("Відсутні права на додавання записів"));

        AllowPrefixedCodes = true;
        bool stayedOpen = false;
        test::OnNextModal([&](QWidget* w) {
            auto* ed = qobject_cast<TTableEditForm*>(w);
            if (!ed)
                return;
            auto* name = qobject_cast<QLineEdit*>(ed->Editor("NAZVA"));
            name->setFocus();
            test::TypeText(name, "Нова територія");
            QTest::keyClick(name, Qt::Key_F2);
            if (ed->isVisible()) {
                stayedOpen = true;
                ed->reject();
            }
        }, &list);
        messages.clear();
        const bool saved = list.NewRecord();
        QVERIFY2(!stayedOpen, qPrintable(messages.lastText()));
        QVERIFY(saved);
        db::Transaction tr(*m_db, db::TransactionParams::readOnly());
        db::Query q(*m_db, tr);
        q.prepare("select count(*) from dic_territoriy where dic_oblast_id = :r and dic_gruppa_id = 1 and nazva = :n");
        q.setParam("r", m_region);
        q.setParam("n", "Нова територія");
        QCOMPARE(q.scalar().toInt(), 1);
        tr.commit();
    }
};

VC_TEST_MAIN(TstTerritory)
#include "tst_territory.moc"
