#include "core/tests/support/TestMain.h"
#include "core/keys/KeyRef.h"
#include "core/keys/Keys.h"
#include "core/keys/SelectionLists.h"
#include "core/rules/SqlNames.h"

#include <QSet>
#include <QTest>
#include <unordered_set>

using namespace vc;

using InstitutionKeys = QList<TInstitutionKey>;
using SubdivisionKeys = QList<TSubdivisionKey>;
using ViyskomatKeys = QList<TViyskomatKey>;
Q_DECLARE_METATYPE(InstitutionKeys)
Q_DECLARE_METATYPE(SubdivisionKeys)
Q_DECLARE_METATYPE(ViyskomatKeys)

namespace QTest {
template <>
inline char* toString(const TInstitutionKey& k) {
    return qstrdup(keyText(k).toUtf8().constData());
}
template <>
inline char* toString(const TSubdivisionKey& k) {
    return qstrdup(keyText(k).toUtf8().constData());
}
} // namespace QTest

class TstKeys : public QObject {
    Q_OBJECT

private slots:
    // Keys compare field by field in their declared order, nested keys first.
    void comparison_data() {
        QTest::addColumn<TSubdivisionKey>("a");
        QTest::addColumn<TSubdivisionKey>("b");
        QTest::addColumn<int>("order"); // -1 a < b, 0 equal, 1 a > b
        QTest::newRow("equal") << TSubdivisionKey{{7, 1, 2, 10}, 3} << TSubdivisionKey{{7, 1, 2, 10}, 3} << 0;
        QTest::newRow("own part") << TSubdivisionKey{{7, 1, 2, 10}, 3} << TSubdivisionKey{{7, 1, 2, 10}, 5} << -1;
        QTest::newRow("institution before own part")
            << TSubdivisionKey{{7, 1, 2, 11}, 1} << TSubdivisionKey{{7, 1, 2, 10}, 99} << 1;
        QTest::newRow("region first") << TSubdivisionKey{{6, 9, 9, 99}, 9} << TSubdivisionKey{{7, 0, 0, 0}, 0} << -1;
        QTest::newRow("group over territory")
            << TSubdivisionKey{{7, 2, 0, 0}, 0} << TSubdivisionKey{{7, 1, 9, 9}, 9} << 1;
        QTest::newRow("negative parts") << TSubdivisionKey{{-1, -1, -1, -1}, -1} << TSubdivisionKey{} << -1;
    }
    void comparison() {
        QFETCH(TSubdivisionKey, a);
        QFETCH(TSubdivisionKey, b);
        QFETCH(int, order);
        QCOMPARE(a == b, order == 0);
        QCOMPARE(a != b, order != 0);
        QCOMPARE(a < b, order < 0);
        QCOMPARE(a > b, order > 0);
        if (order == 0)
            QCOMPARE(qHash(a, 17), qHash(b, 17));
    }

    void hashingAndAssign() {
        // Keys differing in one part only are told apart by hashed containers.
        QSet<TWorkerKey> set{{{1, 2, 3, 4}, 5}, {{1, 2, 3, 4}, 6}, {{1, 2, 3, 4}, 5}};
        QCOMPARE(set.size(), 2);
        std::unordered_set<TOrderItemKey> items{{{{1, 2, 3, 4}, 10, 20}, 1, 1}, {{{1, 2, 3, 4}, 10, 20}, 1, 2}};
        QCOMPARE(items.size(), size_t(2));
        QVERIFY(items.contains(TOrderItemKey{{{1, 2, 3, 4}, 10, 20}, 1, 2}));

        TInstitutionKey i;
        i.Assign({5, 6, 7, 0});
        QCOMPARE(i, (TInstitutionKey{5, 6, 7, 0}));
        TWorkerKey w;
        w.Assign({{5, 6, 7, 0}, 42});
        QCOMPARE(w.Institution, i);
        QCOMPARE(w.Worker, 42);

        TOrderDescribe d{QStringLiteral("12-к"), QDateTime(QDate(2024, 3, 1), QTime(0, 0))};
        QCOMPARE(d, (TOrderDescribe{QStringLiteral("12-к"), QDateTime(QDate(2024, 3, 1), QTime(0, 0))}));
    }

    void keyRef() {
        const TInstitutionKey inst{1, 2, 3, 4};
        const KeyRef r(inst);
        QVERIFY(!r.isNull());
        QCOMPARE(r.as<TInstitutionKey>(), &inst);
        QCOMPARE(r.as<TWorkerKey>(), nullptr); // another kind of key is not taken for this one
        QVERIFY(KeyRef().isNull());
        QVERIFY(KeyRef(static_cast<const TWorkerKey*>(nullptr)).isNull());
        QCOMPARE(KeyRef(nullptr).as<TInstitutionKey>(), nullptr);
    }

    void listAddRemoveExists() {
        TSelectedSubdivisionList list;
        QCOMPARE(list.Add({{7, 1, 2, 10}, 3}), 0);
        QCOMPARE(list.Add({{7, 1, 2, 10}, 5}), 1);
        QCOMPARE(list.Add({{7, 1, 2, 10}, 3}), -1); // a duplicate is refused
        QCOMPARE(list.Count(), 2);
        QVERIFY(list.Exists({{7, 1, 2, 10}, 5}));
        QVERIFY(!list.Exists({{7, 1, 2, 11}, 5}));
        QCOMPARE(list.Remove({{9, 9, 9, 9}, 9}), 2); // absent: count unchanged
        QCOMPARE(list.Remove({{7, 1, 2, 10}, 3}), 1);
        QCOMPARE(list[0], (TSubdivisionKey{{7, 1, 2, 10}, 5}));
        QCOMPARE(list.Add({{7, 1, 2, 10}, 3}), 1); // can be added again after removal
        list.Clear();
        QCOMPARE(list.Count(), 0);
    }

    void institutionCondition_data() {
        QTest::addColumn<InstitutionKeys>("keys");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QString>("condition");
        QTest::newRow("empty") << InstitutionKeys{} << QStringLiteral("u") << QString();
        QTest::newRow("one, no alias")
            << InstitutionKeys{{7, 1, 2, 10}} << QString()
            << QStringLiteral("(dic_oblast_id = 7 and gruppa = 1 and territoriy = 2 and nom_ustan = 10)");
        QTest::newRow("alias gets a point")
            << InstitutionKeys{{7, 1, 2, 0}} << QStringLiteral("u")
            << QStringLiteral("(u.dic_oblast_id = 7 and u.gruppa = 1 and u.territoriy = 2 and u.nom_ustan = 0)");
        QTest::newRow("alias with point unchanged")
            << InstitutionKeys{{7, 1, 2, 0}} << QStringLiteral("u.")
            << QStringLiteral("(u.dic_oblast_id = 7 and u.gruppa = 1 and u.territoriy = 2 and u.nom_ustan = 0)");
        QTest::newRow("two, wrapped once")
            << InstitutionKeys{{7, 1, 2, 10}, {-1, 3, 4, 5}} << QString()
            << QStringLiteral("((dic_oblast_id = 7 and gruppa = 1 and territoriy = 2 and nom_ustan = 10) or "
                              "(dic_oblast_id = -1 and gruppa = 3 and territoriy = 4 and nom_ustan = 5))");
    }
    void institutionCondition() {
        QFETCH(InstitutionKeys, keys);
        QFETCH(QString, alias);
        QFETCH(QString, condition);
        TSelectedInstitutionList list;
        for (const auto& k : keys)
            list.Add(k);
        QCOMPARE(list.GetCondition(alias), condition);
    }

    void subdivisionCondition_data() {
        QTest::addColumn<SubdivisionKeys>("keys");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<bool>("andLead");
        QTest::addColumn<QString>("condition");

        const QString one = QStringLiteral("(p.dic_oblast_id = 7 and p.gruppa = 1 and p.territoriy = 2 and "
                                           "p.nom_ustan = 10 and (p.dic_podrazd_id = 3 or p.dic_podrazd_id = 5))");
        QTest::newRow("empty, and") << SubdivisionKeys{} << QStringLiteral("p") << true << QString();
        QTest::newRow("empty, no and") << SubdivisionKeys{} << QString() << false << QString();
        QTest::newRow("one institution, and")
            << SubdivisionKeys{{{7, 1, 2, 10}, 5}, {{7, 1, 2, 10}, 3}} << QStringLiteral("p") << true
            << QStringLiteral(" and ") + one;
        QTest::newRow("one institution, no and")
            << SubdivisionKeys{{{7, 1, 2, 10}, 3}, {{7, 1, 2, 10}, 5}} << QStringLiteral("p") << false << one;
        QTest::newRow("no alias")
            << SubdivisionKeys{{{7, 1, 2, 10}, 3}} << QString() << false
            << QStringLiteral("(dic_oblast_id = 7 and gruppa = 1 and territoriy = 2 and nom_ustan = 10 and "
                              "(dic_podrazd_id = 3))");

        // Interleaved keys of two institutions make exactly two groups.
        const SubdivisionKeys two{{{7, 1, 2, 11}, 4}, {{7, 1, 2, 10}, 5}, {{7, 1, 2, 11}, 1}, {{7, 1, 2, 10}, 3}};
        const QString groups =
            QStringLiteral("(dic_oblast_id = 7 and gruppa = 1 and territoriy = 2 and nom_ustan = 10 and "
                           "(dic_podrazd_id = 3 or dic_podrazd_id = 5)) or "
                           "(dic_oblast_id = 7 and gruppa = 1 and territoriy = 2 and nom_ustan = 11 and "
                           "(dic_podrazd_id = 1 or dic_podrazd_id = 4))");
        QTest::newRow("two institutions, and") << two << QString() << true << QStringLiteral(" and (") + groups + ")";
        QTest::newRow("two institutions, no and") << two << QString() << false << QStringLiteral(" (") + groups + ")";
    }
    void subdivisionCondition() {
        QFETCH(SubdivisionKeys, keys);
        QFETCH(QString, alias);
        QFETCH(bool, andLead);
        QFETCH(QString, condition);
        TSelectedSubdivisionList list;
        for (const auto& k : keys)
            list.Add(k);
        QCOMPARE(list.GetCondition(alias, andLead), condition);
        // Reordered, never changed in content.
        QCOMPARE(list.Count(), keys.size());
        for (const auto& k : keys)
            QVERIFY(list.Exists(k));
    }

    void viyskomatCondition_data() {
        QTest::addColumn<ViyskomatKeys>("keys");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("condition");
        QTest::newRow("empty") << ViyskomatKeys{} << QStringLiteral("v.") << QString();
        QTest::newRow("one, no prefix") << ViyskomatKeys{{12, 3}} << QString()
                                        << QStringLiteral("(dic_oblast_id = 12 and DIC_VIYSKOMAT_ID = 3)");
        QTest::newRow("two, prefix")
            << ViyskomatKeys{{12, 3}, {5, 40}} << QStringLiteral("v.")
            << QStringLiteral("((v.dic_oblast_id = 12 and v.DIC_VIYSKOMAT_ID = 3) or "
                              "(v.dic_oblast_id = 5 and v.DIC_VIYSKOMAT_ID = 40))");
    }
    void viyskomatCondition() {
        QFETCH(ViyskomatKeys, keys);
        QFETCH(QString, prefix);
        QFETCH(QString, condition);
        TSelectedViyskomatList list;
        for (const auto& k : keys)
            list.Add(k);
        QCOMPARE(list.GetCondition(prefix), condition);
        QCOMPARE(list.GetCondition(prefix + "dic_oblast_id", prefix + "DIC_VIYSKOMAT_ID"), condition);
    }

    // Names that would carry SQL of their own are refused rather than pasted.
    void unsafeNamesRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("quote") << QStringLiteral("u' or '1'='1");
        QTest::newRow("space") << QStringLiteral("u or 1=1 --");
        QTest::newRow("bracket") << QStringLiteral("u)");
        QTest::newRow("semicolon") << QStringLiteral("u;drop");
    }
    void unsafeNamesRefused() {
        QFETCH(QString, name);
        TSelectedInstitutionList inst;
        inst.Add({1, 1, 1, 1});
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, inst.GetCondition(name));
        TSelectedSubdivisionList sub;
        sub.Add({{1, 1, 1, 1}, 1});
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, sub.GetCondition(name, true));
        TSelectedViyskomatList off;
        off.Add({1, 1});
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, off.GetCondition(name));
        QVERIFY(IsSqlNameOrPrefix(QStringLiteral("ustan.DIC_OBLAST_ID")));
    }

    void clearInstitution() {
        TSelectedSubdivisionList list;
        list.Add({{7, 1, 2, 10}, 3});
        list.Add({{7, 1, 2, 11}, 3});
        list.Add({{7, 1, 2, 10}, 5});
        list.ClearInstitution({9, 9, 9, 9}); // none of that institution: nothing changes
        QCOMPARE(list.Count(), 3);
        list.ClearInstitution({7, 1, 2, 10});
        QCOMPARE(list.Count(), 1);
        QCOMPARE(list[0], (TSubdivisionKey{{7, 1, 2, 11}, 3}));
    }

    void selectedInstitutions() {
        TSelectedSubdivisionList list;
        QCOMPARE(list.GetSelectedInstitutionList().Count(), 0);
        list.Add({{7, 1, 2, 11}, 1});
        list.Add({{7, 1, 2, 10}, 1});
        list.Add({{7, 1, 2, 11}, 2});
        list.Add({{3, 1, 1, 0}, 8});
        const TSelectedInstitutionList inst = list.GetSelectedInstitutionList();
        QCOMPARE(inst.items(), (InstitutionKeys{{7, 1, 2, 11}, {7, 1, 2, 10}, {3, 1, 1, 0}}));
    }
};

VC_TEST_APPLESS_MAIN(TstKeys)
#include "tst_keys.moc"
