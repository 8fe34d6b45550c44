// The institution register's data side: filters, the lazy tree, the current institution,
// the deletion code and bulk deletion.
#include "core/tests/support/TestMain.h"
#include "core/db/DataSet.h"
#include "core/settings/Settings.h"
#include "core/state/RegisterState.h"
#include "institutions/tests/UstanFixture.h"
#include "institutions/ustan/UstanData.h"
#include "institutions/ustan/UstanInfo.h"
#include "institutions/ustan/UstanTree.h"

#include <QAbstractItemModelTester>

using namespace vc;
using namespace vc::ustan;

Q_DECLARE_METATYPE(vc::ustan::TRegisterFilter)

class TstUstan : public QObject {
    Q_OBJECT
    test::UstanFixture f;

    std::unique_ptr<db::DataSet> registerSet(const TConditions& c = {}) {
        auto ds = std::make_unique<db::DataSet>(*f.db, *f.tr);
        ApplyRegisterQuery(*ds, c, RegisterOrderBy());
        ds->setCachedUpdates(true);
        f.tr->startIfNeeded();
        ds->open();
        return ds;
    }
    static QStringList childTexts(const QAbstractItemModel& m, const QModelIndex& parent) {
        QStringList out;
        for (int r = 0; r < m.rowCount(parent); ++r)
            out << m.index(r, 0, parent).data().toString();
        return out;
    }

private slots:
    void initTestCase() { f.create(); }

    void filterFindsRows_data() {
        QTest::addColumn<TRegisterFilter>("filter");
        QTest::addColumn<int>("rows");
        TRegisterFilter none;
        QTest::newRow("no filter") << none << 4;
        TRegisterFilter apostrophe;
        apostrophe.territory = QStringLiteral("кам'ян");
        QTest::newRow("apostrophe, any case, begins with") << apostrophe << 2;
        TRegisterFilter exact = apostrophe;
        exact.percent = false;
        QTest::newRow("without % the text must match whole") << exact << 0;
        TRegisterFilter exactWhole;
        exactWhole.territory = QStringLiteral("КАМ'ЯНЕЦЬ-ПОДІЛЬСЬКИЙ");
        exactWhole.percent = false;
        QTest::newRow("whole text, other case") << exactWhole << 2;
        TRegisterFilter number;
        number.number = QStringLiteral("1_");
        QTest::newRow("number with _") << number << 3;
        TRegisterFilter injection;
        injection.fullName = QStringLiteral("x') or 1=1 or ('a'='a");
        QTest::newRow("typed SQL stays text") << injection << 0;
        TRegisterFilter name;
        name.fullName = QStringLiteral("Поліклініка Мар'");
        name.region = QStringLiteral("луг");
        QTest::newRow("two fields") << name << 1;
    }
    void filterFindsRows() {
        QFETCH(TRegisterFilter, filter);
        QFETCH(int, rows);
        auto ds = registerSet(RegisterConditions(filter));
        QCOMPARE(ds->recordCount(), rows);
    }

    void boundUserSeesOnlyOwnInstitution() {
        const TConditions c = RegisterConditions({}, {3, 1, 2, 11});
        QCOMPARE(registerSet(c)->recordCount(), 1);
        TUstanTreeModel tree(*f.db, *f.tr);
        tree.Fill(c);
        QCOMPARE(tree.rowCount(), 1);
        const QModelIndex inst = tree.FindInstitution({3, 1, 2, 11});
        QCOMPARE(TUstanTreeModel::LevelOf(inst), 3);
        QCOMPARE(tree.rowCount(inst.parent()), 1);
        QCOMPARE(tree.rowCount(inst.parent().parent()), 1);
        QVERIFY(!IsBoundInstitution({-1, -1, -1, -1}));
    }

    void treeLoadsLevelsLazily() {
        TUstanTreeModel tree(*f.db, *f.tr);
        QAbstractItemModelTester tester(&tree, QAbstractItemModelTester::FailureReportingMode::QtTest);
        tree.Fill({});
        QCOMPARE(childTexts(tree, {}), (QStringList{"Вінницька", "Луганська"}));
        const QModelIndex lugansk = tree.index(1, 0);
        QVERIFY(!tree.IsLoaded(lugansk));
        QCOMPARE(tree.rowCount(lugansk), 1); // the placeholder until expanded
        tree.Expand(lugansk);
        QVERIFY(tree.IsLoaded(lugansk));
        QCOMPARE(childTexts(tree, lugansk), QStringList{"Міста"});
        const QModelIndex group = tree.index(0, 0, lugansk);
        QVERIFY(!tree.IsLoaded(group));
        tree.Expand(group);
        QCOMPARE(childTexts(tree, group), (QStringList{"Алчевськ", "Кам'янець-Подільський"}));
        const QModelIndex territory = tree.index(1, 0, group);
        tree.Expand(territory);
        QCOMPARE(childTexts(tree, territory), (QStringList{"Міська лікарня №1", "Поліклініка Мар'яни"}));
        const QModelIndex inst = tree.index(1, 0, territory);
        QCOMPARE(tree.rowCount(inst), 0);
        QCOMPARE(TUstanTreeModel::KeyOf(inst), (TInstitutionKey{3, 1, 2, 11}));
        // Equal numbers in different territories are distinct nodes.
        const QModelIndex alchevsk = tree.FindInstitution({3, 1, 5, 10});
        QCOMPARE(alchevsk.data().toString(), QStringLiteral("Алчевська лікарня"));
    }

    void treeFollowsFilter() {
        TRegisterFilter filter;
        filter.fullName = QStringLiteral("Алчев");
        TUstanTreeModel tree(*f.db, *f.tr);
        tree.Fill(RegisterConditions(filter));
        QCOMPARE(childTexts(tree, {}), QStringList{"Луганська"});
        const QModelIndex inst = tree.FindInstitution({3, 1, 5, 10});
        QCOMPARE(TUstanTreeModel::LevelOf(inst), 3);
        QCOMPARE(tree.rowCount(inst.parent().parent()), 1); // the other territory is filtered out
        // A region whose institutions are all filtered out shows no node at all.
        filter.fullName = QStringLiteral("нема такого");
        tree.Fill(RegisterConditions(filter));
        QCOMPARE(tree.rowCount(), 0);
    }

    void findFallsBackToDeepestNode() {
        TUstanTreeModel tree(*f.db, *f.tr);
        tree.Fill({});
        const QModelIndex territory = tree.FindInstitution({3, 1, 2, 99});
        QCOMPARE(TUstanTreeModel::LevelOf(territory), 2);
        QCOMPARE(territory.data().toString(), QStringLiteral("Кам'янець-Подільський"));
        QCOMPARE(tree.FindInstitution({42, 1, 1, 1}), tree.index(0, 0));
    }

    void choosingNodeSetsCurrentInstitution() {
        TUstanTreeModel tree(*f.db, *f.tr);
        tree.Fill({});
        TRegisterState& state = TRegisterState::instance();
        state.CurrentInstitution = {-1, -1, -1, -1};
        TUstanTreeModel::ChooseNode(tree.FindInstitution({3, 1, 2, 11}));
        QCOMPARE(state.CurrentInstitution, (TInstitutionKey{3, 1, 2, 11}));
        // A region node sets the region only; the other parts keep their values.
        TUstanTreeModel::ChooseNode(tree.index(0, 0));
        QCOMPARE(state.CurrentInstitution, (TInstitutionKey{1, 1, 2, 11}));
    }

    void addAndDeleteKeepTreeInStep() {
        TUstanTreeModel tree(*f.db, *f.tr);
        tree.Fill({});
        tree.FindInstitution({1, 2, 1, 7}); // loads Вінницька → Райони → Бар
        tree.AddInstitution({1, 2, 1, 8}, "Вінницька", "Райони", "Бар", "Барська поліклініка");
        QCOMPARE(TUstanTreeModel::LevelOf(tree.FindInstitution({1, 2, 1, 8})), 3);
        tree.DeleteInstitution({1, 2, 1, 8});
        QCOMPARE(tree.rowCount(tree.FindInstitution({1, 2, 1, 7}).parent()), 1);
        // Deleting the last institution removes the emptied territory, group and region.
        tree.DeleteInstitution({1, 2, 1, 7});
        QCOMPARE(childTexts(tree, {}), QStringList{"Луганська"});
    }

    void deletionCodeIsASetting() {
        QCOMPARE(DeletionCode(), QStringLiteral("741"));
        QVERIFY(IsDeletionCode(QStringLiteral("741")));
        QVERIFY(!IsDeletionCode(QStringLiteral(" 741")));
        QVERIFY(!IsDeletionCode(QStringLiteral("741 ")));
        QVERIFY(!IsDeletionCode(QString()));
    }

    void edrpouDuplicateIsBoundText() {
        QVERIFY(IsEdrpouUsed(*f.db, *f.tr, QStringLiteral("01234567"), {3, 1, 2, 11}));
        // The institution itself is excluded.
        QVERIFY(!IsEdrpouUsed(*f.db, *f.tr, QStringLiteral("01234567"), {3, 1, 2, 10}));
        // Compared as text: leading zeros matter, no number conversion.
        QVERIFY(!IsEdrpouUsed(*f.db, *f.tr, QStringLiteral("1234567"), {3, 1, 2, 11}));
        QVERIFY(!IsEdrpouUsed(*f.db, *f.tr, QStringLiteral("1' or '1"), {3, 1, 2, 11}));
    }

    void kvedFormat_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("one") << "35.30" << true;
        QTest::newRow("two with blanks") << "86.10 ;  86.21" << true;
        QTest::newRow("one digit after point") << "86.1" << false;
        QTest::newRow("comma") << "86.10, 86.21" << false;
    }
    void kvedFormat() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(IsKvedListValid(text), valid);
    }

    void detailsPanel() {
        f.addHospitalSettlement();
        f.exec("update reg_ustan set zip_code = '32300', dic_oblast_nas_id = 3, dic_rayon_ustan_id = 1, dic_nas_punkt_id = 1, "
               "nazva_rayon_ustan = 'м. Кам''янець-Подільський', adres = 'Шевченка', building = '5', dic_tip_street_id = "
               "(select min(dic_tip_street_id) from dic_tip_street where nazva_short is not null) "
               "where territoriy = 2 and nom_ustan = 10");
        const QString street = f.scalar("select nazva_short from dic_tip_street where dic_tip_street_id = "
                                        "(select min(dic_tip_street_id) from dic_tip_street where nazva_short is not null)")
                                   .toString().trimmed();
        // A district name beginning with "м." gives no district part.
        QCOMPARE(ComposeAddress(*f.db, *f.tr, {3, 1, 2, 10}),
                 QStringLiteral("32300, Луганська обл., м. Кам'янець-Подільський, ") + street + QStringLiteral(" Шевченка, 5 "));
        // Without a settlement region: no address.
        QCOMPARE(ComposeAddress(*f.db, *f.tr, {3, 1, 2, 11}), QString());

        auto ds = registerSet();
        QVERIFY(ds->locate("dic_oblast_id;gruppa;territoriy;nom_ustan", QVariantList{3, 1, 2, 10}));
        QList<TInfoLine> lines = InstitutionInfo(*f.db, *f.tr, *ds);
        auto valueOf = [&](const QString& key) {
            for (const TInfoLine& l : lines)
                if (l.first == key)
                    return l.second;
            return QStringLiteral("<none>");
        };
        QCOMPARE(lines.first(), TInfoLine("Повна назва закладу", "Міська лікарня №1"));
        QCOMPARE(valueOf("Kод ЄДРПОУ"), QStringLiteral("01234567"));
        QCOMPARE(valueOf("Дані відсутні"), QString()); // no certificate yet
        QCOMPARE(valueOf("Кількість підрозділів"), QStringLiteral("0"));
        int headings = 0;
        for (const TInfoLine& l : lines)
            headings += l.first.startsWith("    ") && !l.first.trimmed().isEmpty();
        QCOMPARE(headings, 4);
        // The latest certificate.
        f.exec("insert into reg_ustan_sert (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_ustan_sert_id, sert_date_from, "
               "sert_date_to, sert_nom, sert_blank_ser, sert_blank_nom, dic_akred_id, protocol_date, protocol_nom, kateg) "
               "values (3, 1, 2, 10, 1, '2023-03-01', '2026-03-01', '77', 'АА', '123', 2, '2023-02-20', '5', 'вища')");
        lines = InstitutionInfo(*f.db, *f.tr, *ds);
        QCOMPARE(valueOf("Дані відсутні"), QStringLiteral("<none>"));
        QCOMPARE(valueOf("Сертифікат (Бланк)"), QStringLiteral("АА-123"));
        QCOMPARE(valueOf("Протокол МОЗ"), QStringLiteral("Дата 20.02.2023 № 5"));
        QCOMPARE(valueOf("Термін дії до"), QStringLiteral("01.03.2026"));
    }

    // Runs last among the register tests: it deletes rows.
    void deleteEmptyKeepsInstitutionsWithRecords() {
        // Under 3/1/2/10 a staff-schedule row, under 3/1/2/11 an order, under 3/1/5/10 a
        // subdivision; 1/2/1/7 has nothing and a new 1/2/1/9 has nothing.
        f.addInstitution({1, 2, 1, 9}, "Вінницька", "Райони", "Бар", "Порожній заклад", "44444444");
        f.exec("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id) values (3, 1, 2, 10, 1)");
        f.exec("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, nazva) "
               "values (3, 1, 5, 10, 1, 'Терапія')");
        const int group = f.scalar("select min(dic_gr_nakaz_id) from dic_gr_nakaz").toInt();
        f.exec("insert into reg_nakaz (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_gr_nakaz_id, reg_nakaz_id) "
               "values (3, 1, 2, 11, :g, 1)",
               {{"g", group}});
        QVERIFY(GetUstanInfo(*f.db, *f.tr, {3, 1, 2, 10}).found);
        QVERIFY(!GetUstanInfo(*f.db, *f.tr, {3, 1, 2, 10}).isEmpty());
        QVERIFY(GetUstanInfo(*f.db, *f.tr, {1, 2, 1, 7}).isEmpty());

        auto ds = registerSet();
        const QList<QStringList> deleted = DeleteEmptyInstitutions(*ds);
        QCOMPARE(deleted.size(), 2);
        QStringList names{deleted[0][5], deleted[1][5]};
        names.sort();
        QCOMPARE(names, (QStringList{"Барська ЦРЛ", "Порожній заклад"}));
        QCOMPARE(deleted[0].size(), 10);
        QCOMPARE(f.count("reg_ustan"), 3);
        QCOMPARE(f.scalar("select count(*) from reg_ustan where dic_oblast_id = 1").toInt(), 0);

        // Nothing empty left: nothing deleted.
        auto again = registerSet();
        QVERIFY(DeleteEmptyInstitutions(*again).isEmpty());
        QCOMPARE(f.count("reg_ustan"), 3);
    }

    void deleteAllDeletesListedRows() {
        TRegisterFilter filter;
        filter.territory = QStringLiteral("Кам'ян");
        auto ds = registerSet(RegisterConditions(filter));
        QCOMPARE(ds->recordCount(), 2);
        QList<int> steps;
        QCOMPARE(DeleteAllInstitutions(*ds, [&](int n) { steps << n; }), 2);
        QCOMPARE(steps, (QList<int>{1, 2}));
        QCOMPARE(f.count("reg_ustan"), 1);
        // Their dependent rows went with them.
        QCOMPARE(f.count("reg_shtat"), 0);
        QCOMPARE(f.count("reg_nakaz"), 0);
    }
};

VC_TEST_GUILESS_MAIN(TstUstan)
#include "tst_ustan.moc"
