// The statements of the staff-schedule register: whatever the user types reaches the database as
// a bound value, never as text of the statement, and each list carries the conditions of its tabs.
#include "core/tests/support/TestMain.h"
#include "staff/register/StaffListQuery.h"

#include <QTest>

using namespace vc;
using namespace vc::staff;

namespace {

const QString kHostile = QStringLiteral("Мар'яна' or 1=1 --");

// Every text member of the three filters set to the same hostile text.
struct Filters {
    TStaffRowFilter rows;
    TSubdivisionFilter subdivisions;
    TInstitutionFilter institutions;
};

Filters hostile()
{
    Filters f;
    for (QString* s : {&f.rows.post, &f.rows.staffPost, &f.rows.speciality, &f.rows.staffKind, &f.rows.subdivisionName,
                       &f.rows.managing, &f.rows.financing, &f.subdivisions.name, &f.subdivisions.type,
                       &f.institutions.region, &f.institutions.group, &f.institutions.territory, &f.institutions.fullName,
                       &f.institutions.fullType, &f.institutions.shortType, &f.institutions.number})
        *s = kHostile;
    f.subdivisions.number = QStringLiteral("1.2");
    return f;
}

TStaffScope region()
{
    TStaffScope s;
    s.region = 3; // several institutions: the institution tab applies
    s.mode = TSubdivisionMode::ByInstitutions;
    return s;
}

} // namespace

class TstStaffListQuery : public QObject {
    Q_OBJECT
private slots:
    void typedTextIsBound_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("texts"); // how many typed texts the list compares
        QTest::newRow("institutions") << 0 << 7;
        QTest::newRow("subdivisions") << 1 << 9;
        QTest::newRow("staff rows") << 2 << 16;
        QTest::newRow("totals") << 3 << 16;
        QTest::newRow("workers of the rows") << 4 << 16;
        QTest::newRow("workers of the institutions") << 5 << 7;
    }
    void typedTextIsBound()
    {
        QFETCH(int, list);
        QFETCH(int, texts);
        const Filters f = hostile();
        const TStaffScope scope = region();
        const TStaffListQuery rows = TStaffListQuery::StaffRows(f.rows, f.subdivisions, f.institutions, scope);
        TStaffStatement st;
        switch (list) {
        case 0: st = TStaffListQuery::Institutions(f.institutions).Select(); break;
        case 1: st = TStaffListQuery::Subdivisions(f.subdivisions, f.institutions, scope).Select(); break;
        case 2: st = rows.Select(); break;
        case 3: st = rows.Totals(); break;
        case 4: st = TStaffListQuery::WorkersOfRows(rows).Select(); break;
        default: st = TStaffListQuery::WorkersOfInstitutions(scope, f.institutions).Select(); break;
        }
        QVERIFY(!st.sql.contains(QStringLiteral("Мар")));
        QVERIFY(!st.sql.contains(QStringLiteral("1=1")));
        int bound = 0;
        for (const QVariant& v : st.params)
            if (v.toString().startsWith(kHostile))
                ++bound;
        QCOMPARE(bound, texts);
        // every name the statement uses is given, and every value given is used
        for (auto it = st.params.begin(); it != st.params.end(); ++it)
            QVERIFY2(st.sql.contains(QLatin1Char(':') + it.key() + QLatin1Char(' ')) ||
                         st.sql.contains(QLatin1Char(':') + it.key() + QLatin1Char(')')) ||
                         st.sql.contains(QLatin1Char(':') + it.key() + QLatin1Char(',')),
                     qPrintable(it.key()));
    }

    // Prefix texts are trimmed and compared as prefixes; the subdivision box's name whole; the
    // subdivision number in its stored form with its descendants.
    void valuesAsCompared()
    {
        TStaffRowFilter rows;
        rows.staffPost = QStringLiteral("  лікар ");
        rows.subdivisionName = QStringLiteral(" Кабінет довір'я ");
        TSubdivisionFilter subs;
        subs.number = QStringLiteral("1.2");
        const TStaffStatement st = TStaffListQuery::StaffRows(rows, subs, {}, region()).Select();
        const QVariantList values = st.params.values();
        QVERIFY(values.contains(QStringLiteral("лікар%")));
        QVERIFY(values.contains(QStringLiteral("Кабінет довір'я")));
        QVERIFY(values.contains(QStringLiteral("001.002%")));
    }

    // Nothing in view, or no current subdivision in by-subdivision mode: an empty list.
    void emptyScopesListNothing_data()
    {
        QTest::addColumn<bool>("noInstitutions");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("hasSubdivision");
        QTest::addColumn<bool>("empty");
        QTest::newRow("no institution") << true << int(TSubdivisionMode::ByInstitutions) << false << true;
        QTest::newRow("no subdivision") << false << int(TSubdivisionMode::BySubdivision) << false << true;
        QTest::newRow("a subdivision") << false << int(TSubdivisionMode::BySubdivision) << true << false;
        QTest::newRow("by institutions") << false << int(TSubdivisionMode::ByInstitutions) << false << false;
    }
    void emptyScopesListNothing()
    {
        QFETCH(bool, noInstitutions);
        QFETCH(int, mode);
        QFETCH(bool, hasSubdivision);
        QFETCH(bool, empty);
        TStaffScope s;
        s.noInstitutions = noInstitutions;
        s.mode = TSubdivisionMode(mode);
        s.hasSubdivision = hasSubdivision;
        s.subdivisionId = 4;
        const TStaffListQuery q = TStaffListQuery::StaffRows({}, {}, {}, s);
        QCOMPARE(q.Conditions().contains(QStringLiteral("0=1")), empty);
    }
};

VC_TEST_MAIN(TstStaffListQuery)
#include "tst_stafflistquery.moc"
