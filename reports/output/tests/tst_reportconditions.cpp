// The condition texts of a report and the pieces of its statement: the texts name what the
// statement selects, every typed or picked value is bound (names with an apostrophe, "%" and
// "_" select exactly what they spell), and the pieces run on a small institution.

#include "core/tests/support/TestMain.h"
#include "core/tests/support/RulesFixture.h"
#include "reports/output/ReportConditions.h"

#include <QTest>

#include <memory>
#include <stdexcept>

using namespace vc;
using namespace vc::reports;

Q_DECLARE_METATYPE(vc::reports::TConditionRecord)

namespace {

QString typeName(int id) { return id == 2 ? QStringLiteral("Стаціонар") : QString(); }

TConditionRecord institution()
{
    TConditionRecord c;
    c.region = 5, c.group = 1, c.territory = 1, c.institution = 3;
    return c;
}

} // namespace

class TstReportConditions : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RulesFixture> m_f;

    void sql(const QString& s, const QVariantMap& p = {}) { m_f->exec(s, p); }

    // the subdivisions of the institution the piece selects
    QList<int> subdivisions(const TSqlPart& part)
    {
        db::Transaction tr(m_f->database(), db::TransactionParams::readOnly());
        db::Query q(m_f->database(), tr);
        q.prepare(QStringLiteral("select p.dic_podrazd_id from dic_podrazd p where p.dic_oblast_id = 5 and p.gruppa = 1 "
                                 "and p.territoriy = 1 and p.nom_ustan = 3 ") +
                  part.sql + QStringLiteral(" order by 1"));
        for (auto it = part.params.cbegin(); it != part.params.cend(); ++it)
            q.setParam(it.key(), it.value());
        q.execute();
        QList<int> ids;
        while (q.next())
            ids << q.value(0).toInt();
        return ids;
    }
    qint64 count(const QString& from, const TSqlPart& part)
    {
        db::Transaction tr(m_f->database(), db::TransactionParams::readOnly());
        db::Query q(m_f->database(), tr);
        q.prepare(QStringLiteral("select count(*) ") + from + QStringLiteral(" where 1 = 1 ") + part.sql);
        for (auto it = part.params.cbegin(); it != part.params.cend(); ++it)
            q.setParam(it.key(), it.value());
        q.execute();
        return q.next() ? q.value(0).toLongLong() : -1;
    }

private slots:
    void initTestCase()
    {
        m_f = std::make_unique<test::RulesFixture>();
        sql(QStringLiteral("insert into dic_tip_ustan (dic_tip_ustan_id, nazva) values (9901, 'Лікарня ім. Кам''янецького')"));
        sql(QStringLiteral("insert into dic_tip_ustan (dic_tip_ustan_id, nazva) values (9902, 'Поліклініка')"));
        sql(QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, povna_nazva, "
                           "dic_tip_ustan_id, log1, med_level) values (5, 1, 1, 3, 'Лікарня', 'Лікарня', 9901, '1', 'Вторинний')"));
        sql(QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, povna_nazva, "
                           "dic_tip_ustan_id, log1, med_level) values (5, 1, 1, 4, 'Поліклініка', 'Поліклініка', 9902, '0', "
                           "'Первинний')"));
        const struct {
            int id;
            const char* code;
            const char* name;
            int type;
        } subs[] = {{1, "001", "Відділення охорони здоров'я", 2},
                    {2, "001.001", "Хірургія", 3},
                    {3, "002", "Здоров'я 100%_ дитяче", 3},
                    {4, "003", "Здоров'я 100ab дитяче", 2},
                    {5, "0011", "Відділення охорони здоров'я дитяче", 3}};
        for (const auto& s : subs)
            sql(QStringLiteral("insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, prioritet, "
                               "nazva, dic_tip_podrazd_id) values (5, 1, 1, 3, :id, :code, :name, :type)"),
                {{QStringLiteral("id"), s.id},
                 {QStringLiteral("code"), QString::fromUtf8(s.code)},
                 {QStringLiteral("name"), QString::fromUtf8(s.name)},
                 {QStringLiteral("type"), s.type}});
        // a staff row in subdivision 2 and a worker on it; the staff row's report post code 1075
        sql(QStringLiteral("insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, "
                           "k4_prof, k4_prof_z, dic_spec_id_z, dic_med_prac_id, stavka, shtat_bud_hoz) values "
                           "(5, 1, 1, 3, 10, 2, 1075, 1075, 7, 1, 1, 'бюджет')"));
        sql(QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, prizvische, "
                           "imya, fio, tab_nom, dic_stan_zapisi_id, reg_kadr_rabota_id) values "
                           "(5, 1, 1, 3, 1, 'Кам''янець', 'Мар''яна', 'Кам''янець Мар''яна', '1', 0, 1)"));
        sql(QStringLiteral("insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                           "reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, reg_shtat_id, "
                           "stan_zapisi, dic_tip_sumis_id, stavka, noviy, priyiom_date_on) values "
                           "(5, 1, 1, 3, 1, 1, 5, 1, 1, 3, 10, '1', 0, 1, 'так', '2020-01-01')"));
        sql(QStringLiteral("insert into dic_dolgnost (k4_prof, nazva) values (99075, 'Лікар кам''янецький')"));
    }
    void cleanupTestCase() { m_f.reset(); }

    // The texts name the conditions in their order; nothing set gives no text at all.
    void conditionTexts_data()
    {
        QTest::addColumn<TConditionRecord>("c");
        QTest::addColumn<QString>("staff");
        QTest::addColumn<QString>("workers");
        TConditionRecord none;
        QTest::newRow("nothing") << none << QString() << QString();
        TConditionRecord type;
        type.subdivisionType = 2;
        QTest::newRow("only a subdivision type") << type << QStringLiteral("(Тип підрозділу: Стаціонар)")
                                                 << QStringLiteral("(Тип підрозділу: Стаціонар)");
        TConditionRecord all;
        all.institutionTypeNames = QStringLiteral("лікарня;поліклініка");
        all.medLevel = QStringLiteral("Вторинний");
        all.financing = QStringLiteral("бюджет");
        all.subdivision = 1;
        all.subdivisionName = QStringLiteral("Відділення охорони здоров'я");
        QTest::newRow("types, level, financing, subdivision")
            << all
            << QStringLiteral("(Тип закладу (скор.): лікарня; поліклініка. Рівень надання мед. допомоги: Вторинний. Бюджет. "
                              "\nПідрозділ: Відділення охорони здоров'я)")
            << QStringLiteral("(Тип закладу (скор.): лікарня; поліклініка. Рівень надання мед. допомоги: Вторинний. "
                              "\nПідрозділ: Відділення охорони здоров'я)");
        TConditionRecord typed;
        typed.subdivisionName = QStringLiteral("Здоров'я 100%_");
        QTest::newRow("a typed beginning of a name") << typed << QStringLiteral("(Підрозділ: Здоров'я 100%_)")
                                                     << QStringLiteral("(Підрозділ: Здоров'я 100%_)");
    }
    void conditionTexts()
    {
        QFETCH(TConditionRecord, c);
        QFETCH(QString, staff);
        QFETCH(QString, workers);
        QCOMPARE(GetStaffConditionText(c, typeName), staff);
        QCOMPARE(GetWorkerConditionText(c, typeName), workers);
    }

    void shortTexts()
    {
        QCOMPARE(GetFinancingText(QStringLiteral("госпрозрахунок")), QStringLiteral("Госпрозрахунок. "));
        QCOMPARE(GetFinancingText(QStringLiteral("госпрозрахунокXYZ")), QStringLiteral("Госпрозрахунок. "));
        QCOMPARE(GetFinancingText(QString()), QString());
        QCOMPARE(GetMedStaffTypeText(QStringLiteral("лікарі")), QStringLiteral("Тип мед.персоналу: лікарі. "));
        QCOMPARE(GetSubdivisionText(QStringLiteral("Кам'янецьке")), QStringLiteral("Підрозділ: Кам'янецьке. "));
        QCOMPARE(GetMedLevelText(QString()), QString());
        TConditionRecord c;
        c.institutionKindNames = QStringLiteral("a;b");
        QCOMPARE(GetInstitutionTypeText(c), QStringLiteral("Тип закладу (повн.): a; b. "));
    }

    // The subdivision pieces select exactly the named subdivisions: typed names are letters,
    // a picked subdivision or list brings those below it, and the statement holds no value.
    void subdivisionPieces_data()
    {
        QTest::addColumn<TConditionRecord>("c");
        QTest::addColumn<bool>("byName");
        QTest::addColumn<QList<int>>("ids");
        TConditionRecord typed;
        typed.subdivisionName = QStringLiteral("Відділення охорони здоров'я");
        QTest::newRow("typed name with an apostrophe") << typed << true << QList<int>{1, 5};
        TConditionRecord wild;
        wild.subdivisionName = QStringLiteral("здоров'я 100%_");
        QTest::newRow("typed % and _ are letters, any case") << wild << true << QList<int>{3};
        QTest::newRow("typed name without byName") << wild << false << QList<int>{1, 2, 3, 4, 5};
        TConditionRecord list;
        list.subdivisionList = QStringLiteral("1,001;\"3\",\"002\"");
        list.subdivisionName = QStringLiteral("Відділення охорони здоров'я; Здоров'я 100%_ дитяче");
        QTest::newRow("picked list with those below, quotes ignored") << list << true << QList<int>{1, 2, 3};
        // each item with its institution: subdivision 4 of another institution is not this one's 4
        TConditionRecord keyed;
        keyed.subdivisionList = SubdivisionListItem(TSubdivisionKey{TInstitutionKey{5, 1, 1, 3}, 1}, QStringLiteral("001")) +
                                QLatin1Char(';') +
                                SubdivisionListItem(TSubdivisionKey{TInstitutionKey{5, 1, 1, 4}, 4}, QStringLiteral("003"));
        QTest::newRow("picked with institutions") << keyed << true << QList<int>{1, 2};
        TConditionRecord keyedHere = keyed;
        keyedHere.subdivisionList += QStringLiteral(";3,002,5,1,1,3");
        QTest::newRow("picked in two institutions") << keyedHere << true << QList<int>{1, 2, 3};
        TConditionRecord injected;
        injected.subdivisionList = QStringLiteral("4,003') or 1=1 or ('");
        QTest::newRow("a code is a value") << injected << true << QList<int>{4};
        TConditionRecord picked;
        picked.subdivision = 4;
        picked.subdivisionName = QStringLiteral("Здоров'я 100ab дитяче");
        QTest::newRow("one picked subdivision") << picked << true << QList<int>{4};
        TConditionRecord type;
        type.subdivisionType = 2;
        QTest::newRow("subdivision type") << type << true << QList<int>{1, 4};
    }
    void subdivisionPieces()
    {
        QFETCH(TConditionRecord, c);
        QFETCH(bool, byName);
        QFETCH(QList<int>, ids);
        const TSqlPart part = GetSubdivisionCondition(c, QStringLiteral("p"), true, byName);
        QVERIFY2(!part.sql.contains(QLatin1Char('\'')), qPrintable(part.sql));
        QCOMPARE(subdivisions(part), ids);
    }

    void subdivisionListText()
    {
        const TSqlPart p = GetSubdivisionListCondition(QStringLiteral("p"), QStringLiteral("12,03;15,07.02"));
        QCOMPARE(p.sql, QStringLiteral(" and ((p.prioritet starting with :sd_p0 or p.dic_podrazd_id = :sd_i0)  or "
                                       "(p.prioritet starting with :sd_p1 or p.dic_podrazd_id = :sd_i1) )"));
        QCOMPARE(p.params.value(QStringLiteral("sd_p1")).toString(), QStringLiteral("07.02."));
        QCOMPARE(p.params.value(QStringLiteral("sd_i0")).toInt(), 12);
        QVERIFY(GetSubdivisionListCondition(QStringLiteral("p"), QString()).isEmpty());
    }

    // The worker's post decides its subdivision; the institution pieces bind the type names.
    void workerAndInstitutionPieces()
    {
        const QString workers = QStringLiteral("from reg_kadr_pd pd");
        TConditionRecord c;
        c.subdivisionList = QStringLiteral("1,001");
        QCOMPARE(count(workers, GetWorkerSubdivisionCondition(c, QStringLiteral("pd"), true, false)), 1);
        c.subdivisionList = QStringLiteral("3,002");
        QCOMPARE(count(workers, GetWorkerSubdivisionCondition(c, QStringLiteral("pd"), true, false)), 0);
        QVERIFY(GetWorkerSubdivisionCondition(TConditionRecord{}, QStringLiteral("pd"), true, true).isEmpty());

        const QString institutions = QStringLiteral("from reg_ustan ustan");
        TConditionRecord i;
        QVERIFY(GetInstitutionCondition(i, false, QStringLiteral("ustan")).isEmpty());
        i.institutionTypeNames = QStringLiteral("Лікарня ім. Кам'янецького;Немає такого");
        QCOMPARE(count(institutions, GetInstitutionCondition(i, false, QStringLiteral("ustan"))), 1);
        i.institutionTypeNames = QStringLiteral("Поліклініка");
        QCOMPARE(count(institutions, GetInstitutionCondition(i, false, QStringLiteral("ustan"))), 1);
        QCOMPARE(count(institutions, GetInstitutionCondition(i, true, QStringLiteral("ustan"))), 0);
        // the marks are the user's own key list: the register's shared column is not read
        // (institution 4 carries '0' there, 3 carries '1')
        i.marked = {TInstitutionKey{5, 1, 1, 4}};
        QCOMPARE(count(institutions, GetInstitutionCondition(i, true, QStringLiteral("ustan"))), 1);
        i.marked = {TInstitutionKey{5, 1, 1, 3}};
        QCOMPARE(count(institutions, GetInstitutionCondition(i, true, QStringLiteral("ustan"))), 0);
        i.institutionTypeNames.clear();
        i.marked = {TInstitutionKey{5, 1, 1, 3}, TInstitutionKey{5, 1, 1, 4}, TInstitutionKey{5, 1, 2, 3}};
        QCOMPARE(count(institutions, GetInstitutionCondition(i, true, QStringLiteral("ustan"))), 2);
        QCOMPARE(count(institutions, GetInstitutionCondition(i, false, QStringLiteral("ustan"))), 2);
        i.marked.clear();
        TConditionRecord k = institution();
        const TSqlPart part = GetInstitutionCondition(k, false, QStringLiteral("ustan"));
        QCOMPARE(count(institutions, part), 1);
        QVERIFY(part.sql.contains(QStringLiteral("ustan.NOM_USTAN=:inst_nom_ustan")));
    }

    // The report row's conditions: bounds, their joiner, "<>" taking empty columns, an unknown
    // operator refused rather than pasted.
    void rowConditions()
    {
        TRowDefinition d;
        d.opFrom = QStringLiteral(">="), d.opTo = QStringLiteral("<=");
        TSqlPart p = GetRowStaffCondition(d, 1000, 1099, {});
        QCOMPARE(p.sql, QStringLiteral("  and (shtat.K4_PROF_Z>=:row_from and shtat.K4_PROF_Z<=:row_to) \n"));
        d.opFrom = d.opTo = QStringLiteral("=");
        p = GetRowStaffCondition(d, 1035, 4006, {});
        QCOMPARE(p.sql, QStringLiteral("  and (shtat.K4_PROF_Z=:row_from or shtat.K4_PROF_Z=:row_to) \n"));
        d.opFrom = QStringLiteral("<>");
        p = GetRowStaffCondition(d, 5000, -1, {});
        QCOMPARE(p.sql, QStringLiteral("  and (shtat.K4_PROF_Z<>:row_from or shtat.K4_PROF_Z is null) \n"));
        d.opFrom = QStringLiteral("= 1 or 1 =");
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, GetRowStaffCondition(d, 5000, -1, {}));

        // run on the staff rows: code 1075, speciality 7, the level of the institution
        const QString staff = QStringLiteral("from reg_shtat shtat left join reg_ustan ustan on shtat.dic_oblast_id = "
                                             "ustan.dic_oblast_id and shtat.gruppa = ustan.gruppa and shtat.territoriy = "
                                             "ustan.territoriy and shtat.nom_ustan = ustan.nom_ustan");
        TConditionRecord c = institution();
        c.medLevel = QStringLiteral("Вторинний");
        d.opFrom = QStringLiteral("="), d.opTo = QStringLiteral("=");
        d.opSpeciality = QStringLiteral("=");
        d.speciality = 7;
        QCOMPARE(count(staff, GetRowStaffCondition(d, 1075, -1, c)), 1);
        d.opSpeciality = QStringLiteral("<>");
        QCOMPARE(count(staff, GetRowStaffCondition(d, 1075, -1, c)), 0);
        d.speciality.reset();
        c.medLevel = QStringLiteral("Первинний");
        QCOMPARE(count(staff, GetRowStaffCondition(d, 1075, -1, c)), 0);

        // the persons behind a row: the financing and the subdivision bound after the base
        TConditionRecord persons = institution();
        persons.financing = QStringLiteral("бюджет");
        persons.subdivisionName = QStringLiteral("Хірургія");
        TRowDefinition row;
        row.opFrom = QStringLiteral("=");
        row.codeFrom = QStringLiteral("1075");
        const TSqlPart all = BuildRowPersonsSql(row, staff.mid(5).prepend(QStringLiteral("select shtat.reg_shtat_id from ")) +
                                                         QStringLiteral(" left join dic_podrazd podr on podr.dic_oblast_id = "
                                                                        "shtat.dic_oblast_id and podr.gruppa = shtat.gruppa and "
                                                                        "podr.territoriy = shtat.territoriy and podr.nom_ustan = "
                                                                        "shtat.nom_ustan and podr.dic_podrazd_id = shtat.dic_podrazd_id "
                                                                        "where 1 = 1"),
                                                persons);
        QVERIFY(!all.sql.contains(QStringLiteral("бюджет")));
        db::Transaction tr(m_f->database(), db::TransactionParams::readOnly());
        db::Query q(m_f->database(), tr);
        q.prepare(all.sql);
        for (auto it = all.params.cbegin(); it != all.params.cend(); ++it)
            q.setParam(it.key(), it.value());
        q.execute();
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 10);
        QVERIFY(!q.next());
    }

    // Names to codes: each name bound, a name no row has gives 0.
    void namesToCodes()
    {
        db::Transaction tr(m_f->database(), db::TransactionParams::readOnly());
        QCOMPARE(GetPostCodes(m_f->database(), tr, QStringLiteral("Лікар кам'янецький;Невідома посада")), QStringLiteral("99075,0"));
        QCOMPARE(GetTipUstanIds(m_f->database(), tr, QStringLiteral("Поліклініка;Лікарня ім. Кам'янецького")),
                 QStringLiteral("9902,9901"));
        QCOMPARE(GetPostCodes(m_f->database(), tr, QString()), QString());
        QCOMPARE(SubdivisionTypeNames(m_f->database(), tr)(-7), QString());
    }

    void lists()
    {
        QCOMPARE(SemicolonListToLines(QStringLiteral("a;b;c")), QStringLiteral("a\r\nb\r\nc"));
        QCOMPARE(SemicolonListToLines(QStringLiteral(" ;x")), QStringLiteral("x"));
        QCOMPARE(SemicolonListToLines(QStringLiteral("  ")), QString());
        QStringList l;
        SplitSemicolonList(&l, QStringLiteral("a;;b;"));
        QCOMPARE(l, (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b"), QString()}));
        SplitSemicolonList(nullptr, QStringLiteral("a"));
        SplitSemicolonList(&l, QStringLiteral("   "));
        QCOMPARE(l.size(), 4);
        QCOMPARE(JoinSubdivisionSql(QString(), QString()),
                 QStringLiteral("left join dic_podrazd on (reg_shtat.dic_oblast_id = dic_podrazd.dic_oblast_id and "
                                "reg_shtat.gruppa = dic_podrazd.gruppa and reg_shtat.territoriy = dic_podrazd.territoriy and "
                                "reg_shtat.nom_ustan = dic_podrazd.nom_ustan and reg_shtat.dic_podrazd_id = "
                                "dic_podrazd.dic_podrazd_id)"));
    }
};

VC_TEST_GUILESS_MAIN(TstReportConditions)
#include "tst_reportconditions.moc"
