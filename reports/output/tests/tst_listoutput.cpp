// The shared parts of the internal lists without a database: the staff-row statement and its
// bound values, the order of the levels, the staff group names, the grouping with subdivision
// totals, the header cells and the fonts of the printed lines.

#include "core/tests/support/TestMain.h"
#include "reports/output/ListPrint.h"
#include "reports/output/ListQuery.h"
#include "reports/output/ListTable.h"

#include <QTest>

using namespace vc;
using namespace vc::reports;

namespace {

class Names : public TListNames {
public:
    QString Region(int r) override { return QStringLiteral("Область %1").arg(r); }
    QString Group(int, int g) override { return QStringLiteral("Група %1").arg(g); }
    QString Territory(int, int, int t) override { return QStringLiteral("Територія %1").arg(t); }
    QString Institution(const TInstitutionKey& k) override { return QStringLiteral("Заклад %1").arg(k.Institution); }
    QString Subdivision(const TInstitutionKey&, int s) override
    {
        return s == 99 ? QString() : QStringLiteral("%1  Відділення %1").arg(s);
    }
    QString StaffType(int id) override { return QStringLiteral("Тип %1").arg(id); }
    QString Post(int k) override { return k == 2 ? QStringLiteral("Лікар") : QStringLiteral("Сестра"); }
    QString Speciality(int id) override { return QStringLiteral("Спеціальність %1").arg(id); }
};

TWorkRow row(int institution, int subdivision, const QString& code, int post, double rates, double persons)
{
    TWorkRow r;
    r.sortId = 1;
    r.institution = {1, 1, 1, institution};
    r.subdivision = subdivision;
    r.prioritet = code;
    r.staffType = 1;
    r.post = post;
    r.counts = {rates, persons, 0};
    return r;
}

} // namespace

class TstListOutput : public QObject {
    Q_OBJECT
private slots:
    // Typed and picked values reach the statement as parameters; the text names them.
    void staffListStatement_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("typed subdivision with an apostrophe") << 0;
        QTest::newRow("picked subdivision with those below") << 1;
        QTest::newRow("posts before specialities") << 2;
        QTest::newRow("interns left out, financing bound") << 3;
    }
    void staffListStatement()
    {
        QFETCH(int, kind);
        TListConditions c;
        c.region = 2;
        c.institution = 7;
        switch (kind) {
        case 0: c.subdivisionName = QStringLiteral("Відділення здоров'я 100%_"); break;
        case 1:
            c.subdivision = 5;
            c.prioritet = QStringLiteral("001.002");
            c.subdivisionName = QStringLiteral("Кам'янецьке");
            break;
        case 2:
            c.posts = {12, 14};
            c.postNames = {QStringLiteral("Лікар"), QStringLiteral("Сестра")};
            c.specialities = {3};
            c.specialityNames = {QStringLiteral("Хірургія")};
            break;
        case 3:
            c.considerInterns = false;
            c.financing = QStringLiteral("бюджет");
            break;
        }
        const TListSql s = BuildStaffListSql(c, false);
        QVERIFY(!s.sql.contains(u'\'') || !s.sql.contains(QStringLiteral("здоров")));
        QCOMPARE(s.params.value(QStringLiteral("dic_oblast_id")).toInt(), 2);
        QCOMPARE(s.params.value(QStringLiteral("nom_ustan")).toInt(), 7);
        QVERIFY(!s.params.contains(QStringLiteral("gruppa"))); // not chosen: not filtered
        switch (kind) {
        case 0:
            QCOMPARE(s.params.value(QStringLiteral("sub_name")).toString(), c.subdivisionName);
            QVERIFY(s.sql.contains(QStringLiteral("starting with")));
            QCOMPARE(s.conditionText, QStringLiteral("(Підрозділ: Відділення здоров'я 100%_)"));
            break;
        case 1:
            QCOMPARE(s.params.value(QStringLiteral("sub_i0")).toInt(), 5);
            QCOMPARE(s.params.value(QStringLiteral("sub_p0")).toString(), QStringLiteral("001.002."));
            QVERIFY(!s.sql.contains(QStringLiteral("Кам")));
            break;
        case 2:
            QVERIFY(s.sql.contains(QStringLiteral("shtat.k4_prof in (:post0, :post1)")));
            QVERIFY(!s.sql.contains(QStringLiteral("dic_spec_id in")));
            QCOMPARE(s.conditionText, QStringLiteral("(Посада: Лікар; Сестра)"));
            break;
        case 3:
            QVERIFY(s.sql.contains(QStringLiteral("shtat.k4_prof <> 1035")));
            QCOMPARE(s.params.value(QStringLiteral("financing")).toString(), QStringLiteral("бюджет"));
            break;
        }
    }

    void orderOfLevels_data()
    {
        QTest::addColumn<int>("ticked");
        QTest::addColumn<QString>("expected");
        QTest::newRow("region, group, post") << 0x1 + 0x2 + 0x40
                                             << "order by sort_id desc, shtat.dic_oblast_id desc, sort_id desc, "
                                                "shtat.dic_oblast_id desc, shtat.GRUPPA desc, dolgn.nazva desc ";
        QTest::newRow("staff type alone") << 0x20 << "order by shtat.dic_med_prac_id desc";
        QTest::newRow("nothing") << 0 << "";
        QTest::newRow("speciality") << 0x80 << "order by sp.nazva desc ";
    }
    void orderOfLevels()
    {
        QFETCH(int, ticked);
        QFETCH(QString, expected);
        TListLevels l;
        bool* flags[8] = {&l.region, &l.group, &l.territory, &l.institution, &l.subdivision, &l.staffType, &l.post,
                          &l.speciality};
        for (int i = 0; i < 8; ++i)
            *flags[i] = ticked & (1 << i);
        QCOMPARE(GetStaffOrderBy(l), expected);
    }

    void staffGroupNames()
    {
        TListConditions c;
        QCOMPARE(GetMedStaffGroupName(c, QStringLiteral("1, 4")), QStringLiteral("лікарі, провізори"));
        QCOMPARE(GetMedStaffGroupName(c, QStringLiteral("2, 5")), QStringLiteral("середній медперсонал, фармацевти"));
        QCOMPARE(GetMedStaffGroupName(c, QStringLiteral("6")), QStringLiteral("інші"));
        QCOMPARE(GetMedStaffTypeName(c), QStringLiteral("всі типи"));
        c.staffType = 2;
        c.staffTypeName = QStringLiteral("Середній");
        QCOMPARE(GetMedStaffGroupName(c, QStringLiteral("6")), QStringLiteral("Середній"));
        QCOMPARE(StaffTypeCodes(QStringLiteral("2, x, 5")), (QList<int>{2, 5}));
    }

    // Subdivision 001 holds 001.002; the institution holds both; the post lines of one post in
    // one subdivision are one line; a subdivision without a name gives no total and adds to none.
    void groupingWithSubdivisionTotals()
    {
        QList<TWorkRow> rows{row(3, 2, QStringLiteral("001.002"), 2, 1.5, 1), row(3, 1, QStringLiteral("001"), 2, 2, 2),
                             row(3, 1, QStringLiteral("001"), 2, 0.5, 1), row(3, 1, QStringLiteral("001"), 3, 1, 0),
                             row(3, 99, QStringLiteral("001.003"), 3, 4, 4), row(4, 7, QStringLiteral("001"), 3, 1, 1)};
        TGroupingRule rule;
        rule.levels.institution = rule.levels.subdivision = rule.levels.post = true;
        rule.prefixes = ListLevelPrefixes(false);
        Names names;
        const QList<TListLine> lines = GroupWorkRows(rows, rule, names);
        QStringList shown;
        for (const TListLine& l : lines)
            shown << (l.caption.isEmpty() ? QStringLiteral("- ") + l.name : l.caption.trimmed()) +
                         QStringLiteral(" %1/%2").arg(l.counts[0]).arg(l.counts[1]);
        QCOMPARE(shown, (QStringList{QStringLiteral("Заклад 3 9/8"), QStringLiteral("1  Відділення 1 5/4"),
                                      QStringLiteral("- Лікар 2.5/3"), QStringLiteral("- Сестра 1/0"),
                                      QStringLiteral("2  Відділення 2 1.5/1"), QStringLiteral("- Лікар 1.5/1"),
                                      QStringLiteral("- Сестра 4/4"), QStringLiteral("Заклад 4 1/1"),
                                      QStringLiteral("7  Відділення 7 1/1"), QStringLiteral("- Сестра 1/1")}));
        QCOMPARE(lines[0].caption, ListLevelPrefixes(false)[lvInstitution] + QStringLiteral("Заклад 3"));
    }

    // A share recomputed from the summed figures, never summed itself.
    void derivedFieldsFromSums()
    {
        QList<TWorkRow> rows{row(3, 1, QStringLiteral("001"), 2, 3, 2), row(3, 1, QStringLiteral("001"), 2, 5, 0)};
        TGroupingRule rule;
        rule.levels.subdivision = rule.levels.post = true;
        rule.derive = [](QVector<double>& v) { v[2] = v[0] != 0 ? std::round(v[1] / v[0] * 100) : 0; };
        Names names;
        const QList<TListLine> lines = GroupWorkRows(rows, rule, names);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].counts[2], 25.0); // 2 of 8
        QCOMPARE(lines[1].counts[2], 25.0);
    }

    void headerCells_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<double>("baseAge");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("text");
        QTest::newRow("pension bands") << "prac_pens.xlt" << 55.0 << "D12" << "чол. 55-59 жін. 50-54";
        QTest::newRow("last band") << "PRAC_PENS2.XLT" << 55.0 << "L12" << "чол. 70 і більше жін. 65 і більше";
        QTest::newRow("fractional age") << "prac_pens.xlt" << 57.5 << "H12" << "чол. 60-64 жін. 57,5-61,5";
        QTest::newRow("journal period in D1") << "grn_prin.xlt" << 0.0 << "D1" << "Період звіту: з 01.02.2026 по ...";
        QTest::newRow("other lists in C1") << "ukompl.xlt" << 0.0 << "C1" << "Період звіту: з 01.02.2026 по ...";
        QTest::newRow("post caption") << "ukompl.xlt" << 0.0 << "B10" << "Посада";
        QTest::newRow("conditions") << "ukompl.xlt" << 0.0 << "A9" << "(Підрозділ: здоров'я)";
    }
    void headerCells()
    {
        QFETCH(QString, templateName);
        QFETCH(double, baseAge);
        QFETCH(QString, cell);
        QFETCH(QString, text);
        TListPrintJob job;
        job.templateName = templateName;
        job.baseAge = baseAge;
        job.firstDataRow = 12;
        job.headerOffset = 2;
        job.post = true;
        job.periodShown = true;
        job.date1 = QDate(2026, 2, 1);
        job.conditionText = QStringLiteral("(Підрозділ: здоров'я)");
        job.printedAt = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7));
        const QMap<QString, QString> cells = ListHeaderCells(job);
        QCOMPARE(cells.value(cell), text);
        QCOMPARE(cells.value(QStringLiteral("A1")), QStringLiteral("Дата друку: 04.03.2026 (05:06:07)"));
        job.postCaption = false;
        QVERIFY(!ListHeaderCells(job).contains(QStringLiteral("B10")));
    }

    void lineFonts()
    {
        TListPrintJob job;
        job.prefixes = ListLevelPrefixes(false);
        job.levelFonts = {lfBold, lfItalic, lfUnderline, lfBold | lfItalic, lfItalic | lfUnderline, lfBold};
        QCOMPARE(ListLineFont(job, job.prefixes[lvSubdivision] + QStringLiteral("1  Хірургія")), lfItalic | lfUnderline);
        QCOMPARE(ListLineFont(job, job.prefixes[lvRegion] + QStringLiteral("Область")), int(lfBold));
        QCOMPARE(ListLineFont(job, job.prefixes[lvGroup] + QStringLiteral("Група")), int(lfItalic));
        QCOMPARE(ListLineFont(job, QString()), int(lfRegular));
        QCOMPARE(ListLineFont(job, QStringLiteral("Разом")), int(lfBold));
        QCOMPARE(LineFontOfLetters(QStringLiteral("жкп")), lfBold | lfItalic | lfUnderline);
        QCOMPARE(LineFontOfLetters(QStringLiteral("З")), int(lfRegular));
    }

    // Each run owns its tables: emptying one run's tables leaves another's rows.
    void runsOwnTheirTables()
    {
        TReportTables a, b;
        a.Table(QStringLiteral("jvMD3_2")).rows << QVariantList{1};
        b.Table(QStringLiteral("jvMD3_2")).rows << QVariantList{2};
        a.Clear();
        QVERIFY(a.Table(QStringLiteral("jvMD3_2")).rows.isEmpty());
        QCOMPARE(b.Table(QStringLiteral("jvMD3_2")).rows.size(), 1);
    }
};

VC_TEST_GUILESS_MAIN(TstListOutput)
#include "tst_listoutput.moc"
