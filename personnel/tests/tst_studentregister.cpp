// The students' register: each filter of the list against an independent select, typed texts
// bound (apostrophes, hostile text), a new student numbered within its institution with the
// identification code stored, and a student without an owner institution refused.
#include "core/tests/support/TestMain.h"
#include "core/db/DataSet.h"
#include "personnel/interns/StudentRegister.h"
#include "personnel/tests/PersonnelFixture.h"

#include <QTest>

using namespace vc;
using namespace vc::personnel;

Q_DECLARE_METATYPE(TStudentFilter)

class TstStudentRegister : public QObject {
    Q_OBJECT
    test::PersonnelFixture f;

    QStringList listed(const TStudentFilter& filter)
    {
        const TStudentStatement st = StudentListStatement(filter);
        QStringList names;
        for (const QVariant& v : f.selectColumn(st.Sql, st.Params, QStringLiteral("PRIZVISCHE")))
            names << v.toString();
        names.sort();
        return names;
    }
    QStringList independent(const QString& where)
    {
        QStringList names;
        for (const QString& line : f.dump(QStringLiteral("select i.prizvische from reg_intern i left join reg_ustan u on "
                                                         "i.in_dic_oblast_id = u.dic_oblast_id and i.in_gruppa = u.gruppa and "
                                                         "i.in_territoriy = u.territoriy and i.in_nom_ustan = u.nom_ustan "
                                                         "left join dic_dolgnost d on d.k4_prof = i.k4_prof where ")
                                          + where))
            names << line.section('=', 1);
        names.sort();
        return names;
    }
    void student(int nomUstan, int id, const QString& name, const QString& sex, int year, QVariant k4, QVariant inUstan,
                 QVariant inNazva = {})
    {
        f.exec("insert into reg_intern (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_intern_id, prizvische, sex, outyear, "
               "k4_prof, in_dic_oblast_id, in_gruppa, in_territoriy, in_nom_ustan, in_nazva) values (3, 1, 2, :n, :id, :name, "
               ":sex, :y, :k4, 3, 1, 2, :inu, :innazva)",
               {{"n", nomUstan}, {"id", id}, {"name", name}, {"sex", sex}, {"y", year}, {"k4", k4}, {"inu", inUstan}, {"innazva", inNazva}});
    }

private slots:
    void initTestCase()
    {
        f.open();
        f.exec("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, povna_nazva) values "
               "(3, 1, 2, 2, 'Кам''янець-Подільська лікарня', 'Кам''янець-Подільська міська лікарня')");
        f.exec("update reg_ustan set povna_nazva = 'Обласна лікарня' where nom_ustan = 1");
        f.exec("update or insert into dic_dolgnost (k4_prof, nazva) values (2221, 'Лікар-інтерн') matching (k4_prof)");
        f.exec("update or insert into dic_dolgnost (k4_prof, nazva) values (3221, 'Сестра медична') matching (k4_prof)");
        student(1, 1, "Кам'янська Мар'яна Іванівна", "жіноча", 2024, 2221, 2);
        student(1, 2, "Петренко Іван Петрович", "чоловіча", 2023, 3221, 1);
        student(1, 3, "Дмитренко Ольга", "жіноча", 2024, 2221, QVariant(), "Лікарня іншої області");
        student(2, 1, "Коваль Тарас", "чоловіча", 2024, QVariant(), QVariant());
    }

    void filters_data()
    {
        QTest::addColumn<TStudentFilter>("filter");
        QTest::addColumn<QString>("where");
        auto f = [](auto&& set) { TStudentFilter x; set(x); return x; };
        QTest::newRow("none") << TStudentFilter{} << "1 = 1";
        QTest::newRow("region node") << f([](auto& x) { x.Region = 3; }) << "i.dic_oblast_id = 3";
        QTest::newRow("institution node") << f([](auto& x) { x.Region = 3; x.Group = 1; x.Territory = 2; x.Institution = 2; })
                                          << "i.nom_ustan = 2";
        QTest::newRow("name with apostrophe") << f([](auto& x) { x.Name = "кам'"; }) << "i.prizvische starting with 'Кам''янська'";
        QTest::newRow("hostile name") << f([](auto& x) { x.Name = "'; delete from reg_intern; --"; }) << "1 = 0";
        QTest::newRow("institution name") << f([](auto& x) { x.InstitutionName = "кам'янець"; }) << "u.nom_ustan = 2";
        QTest::newRow("post") << f([](auto& x) { x.PostName = "лікар"; }) << "d.k4_prof = 2221";
        QTest::newRow("sex") << f([](auto& x) { x.Sex = "чоловіча"; }) << "i.sex = 'чоловіча'";
        QTest::newRow("year") << f([](auto& x) { x.OutYear = " 2023 "; }) << "i.outyear = 2023";
        QTest::newRow("year as text ignored") << f([](auto& x) { x.OutYear = "дві тисячі"; }) << "1 = 1";
        QTest::newRow("distributed") << f([](auto& x) { x.Distribution = TStudentFilter::Yes; })
                                     << "(i.in_nazva is not null or u.povna_nazva is not null)";
        QTest::newRow("not distributed") << f([](auto& x) { x.Distribution = TStudentFilter::No; })
                                         << "(i.in_nazva is null and u.povna_nazva is null)";
        QTest::newRow("distributed in one institution")
            << f([](auto& x) { x.Region = 3; x.Group = 1; x.Territory = 2; x.Institution = 1; x.Distribution = TStudentFilter::Yes; })
            << "i.nom_ustan = 1 and (i.in_nazva is not null or u.povna_nazva is not null)";
    }
    void filters()
    {
        QFETCH(TStudentFilter, filter);
        QFETCH(QString, where);
        QCOMPARE(listed(filter), independent(where));
        QCOMPARE(f.scalar("select count(*) from reg_intern").toInt(), 4);
    }

    void storeAndDelete()
    {
        QVariantMap row{{"DIC_OBLAST_ID", 3}, {"GRUPPA", 1}, {"TERRITORIY", 2}, {"NOM_USTAN", 1},
                        {"PRIZVISCHE", "Солов'яненко Софія"}, {"SEX", "жіноча"}, {"NARODG_DATE", QDate(2000, 2, 29)},
                        {"OUTYEAR", 2025}, {"K4_PROF", 2221}, {"IDCODE", "3012345678"}};
        const int id = StoreStudent(*f.db, row, true);
        QCOMPARE(id, 4);
        QCOMPARE(f.scalar("select idcode from reg_intern where nom_ustan = 1 and reg_intern_id = 4").toString(), QStringLiteral("3012345678"));
        row["REG_INTERN_ID"] = id;
        row["IDCODE"] = "";
        row["IN_DIC_OBLAST_ID"] = 3; row["IN_GRUPPA"] = 1; row["IN_TERRITORIY"] = 2; row["IN_NOM_USTAN"] = 2;
        QCOMPARE(StoreStudent(*f.db, row, false), 4);
        QVERIFY(f.scalar("select idcode from reg_intern where nom_ustan = 1 and reg_intern_id = 4").isNull());
        QCOMPARE(f.scalar("select in_nom_ustan from reg_intern where nom_ustan = 1 and reg_intern_id = 4").toInt(), 2);
        DeleteStudent(*f.db, {3, 1, 2, 1}, 4);
        QCOMPARE(f.scalar("select count(*) from reg_intern").toInt(), 4);
    }

    void newStudentWithoutInstitutionRefused()
    {
        QVERIFY_THROWS_EXCEPTION(std::exception, StoreStudent(*f.db, {{"DIC_OBLAST_ID", 0}, {"GRUPPA", 0}, {"TERRITORIY", 0},
                                                                      {"NOM_USTAN", 0}, {"PRIZVISCHE", "Ніхто"}}, true));
        QCOMPARE(f.scalar("select count(*) from reg_intern").toInt(), 4);
    }
};

VC_TEST_GUILESS_MAIN(TstStudentRegister)
#include "tst_studentregister.moc"
