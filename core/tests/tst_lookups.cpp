#include "core/tests/support/TestMain.h"
#include "core/db/DbError.h"
#include "core/rules/Lookups.h"
#include "core/tests/support/RulesFixture.h"

#include <QTest>
#include <functional>
#include <memory>

using namespace vc;

namespace {
const TInstitutionKey kHospitalLookups{3, 1, 2, 10};
const TInstitutionKey kMissing{3, 1, 2, 99};
} // namespace

class TstLookups : public QObject {
    Q_OBJECT

    std::unique_ptr<test::RulesFixture> f;

private slots:
    void initTestCase() {
        f = std::make_unique<test::RulesFixture>();
        f->exec({"insert into dic_gruppa (dic_oblast_id, dic_gruppa_id, nazva) values (3, 1, 'Міста')",
                 "insert into dic_territoriy (dic_oblast_id, dic_gruppa_id, dic_territoriy_id, nazva) "
                 "values (3, 1, 2, 'Кам''янець-Подільський')",
                 "insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, povna_nazva, nach_fio, nam_gl_vrach) "
                 "values (3, 1, 2, 10, 'Лікарня', 'Кам''янець-Подільська міська лікарня №1', '  Коваль   Мар''яна  Іванівна ', 'Коваль М.І.')",
                 "insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, nach_fio, nam_gl_vrach) "
                 "values (3, 1, 2, 11, 'Поліклініка', '', 'Бондар П.І.')",
                 "insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, nazva, prioritet) "
                 "values (3, 1, 2, 10, 5, 'Терапія', '001.002.015')",
                 "insert into dic_kval_dipl (dic_kval_dipl_id, nazva) values (10, ' лікар ')",
                 "insert into dic_kval_dipl (dic_kval_dipl_id, nazva) values (11, 'провізор')",
                 "insert into dic_spec_dipl (dic_spec_dipl_id, nazva) values (7, 'Лікувальна справа')",
                 "insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio, dic_med_prac_id2) "
                 "values (3, 1, 2, 10, 1, 'Коваль Мар''яна Іванівна', 2)",
                 "insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio) "
                 "values (3, 1, 2, 10, 3, 'Шевчук Олена')"});
    }
    void cleanupTestCase() { f.reset(); }

    void nameById_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("name");
        QTest::newRow("region") << 0 << "Луганська";
        QTest::newRow("group") << 1 << "Міста";
        QTest::newRow("territory") << 2 << "Кам'янець-Подільський";
        QTest::newRow("institution") << 3 << "Кам'янець-Подільська міська лікарня №1";
        QTest::newRow("subdivision priority") << 4 << "001.002.015";
        QTest::newRow("subdivision caption") << 5 << "1.2.15  Терапія";
        QTest::newRow("staff type") << 6 << "фармацевти";
        QTest::newRow("staff type, lower-case query") << 7 << "фармацевти";
        QTest::newRow("worker status") << 8 << "зовнішні сумісники";
        QTest::newRow("category") << 9 << "лікар-спец.";
        QTest::newRow("diploma speciality") << 10 << "Лікувальна справа";
        QTest::newRow("diploma qualification, as stored") << 11 << " лікар ";
        QTest::newRow("missing region") << 12 << "";
        QTest::newRow("missing institution") << 13 << "";
        QTest::newRow("missing subdivision") << 14 << "";
    }
    void nameById() {
        QFETCH(int, which);
        QFETCH(QString, name);
        const std::function<QString()> lookups[] = {
            [] { return GetRegionName(3); },
            [] { return GetGroupName(3, 1); },
            [] { return GetTerritoryName(3, 1, 2); },
            [] { return GetInstitutionFullName(kHospitalLookups); },
            [] { return GetSubdivisionPriority({kHospitalLookups, 5}); },
            [] { return GetSubdivisionCaption({kHospitalLookups, 5}); },
            [] { return GetStaffTypeName(4); },
            [] { return LookupStaffTypeName(4); },
            [] { return GetWorkerStatusName(1); },
            [] { return GetCategoryShortName(1); },
            [] { return GetDiplomaSpecialityName(7); },
            [] { return GetDiplomaQualificationName(10); },
            [] { return GetRegionName(999); },
            [] { return GetInstitutionFullName(kMissing); },
            [] { return GetSubdivisionCaption({kHospitalLookups, 6}); },
        };
        QCOMPARE(lookups[which](), name);
    }

    void qualificationNames_data() {
        QTest::addColumn<QString>("ids");
        QTest::addColumn<QString>("names");
        QTest::newRow("two") << "10, 11" << "лікар; провізор.";
        QTest::newRow("one") << "11" << "провізор.";
        QTest::newRow("blank") << "  " << "";
        QTest::newRow("no rows") << "999" << "";
        QTest::newRow("not integers") << "10, 11) or (1=1" << "";
    }
    void qualificationNames() {
        QFETCH(QString, ids);
        QFETCH(QString, names);
        QCOMPARE(GetDiplomaQualificationNames(ids), names);
    }

    void workerStaffType_data() {
        QTest::addColumn<int>("worker");
        QTest::addColumn<int>("type");
        QTest::newRow("set") << 1 << 2;
        QTest::newRow("empty") << 3 << -1;
        QTest::newRow("no such worker") << 9 << -1;
    }
    void workerStaffType() {
        QFETCH(int, worker);
        QFETCH(int, type);
        QCOMPARE(GetWorkerStaffType(TWorkerKey{kHospitalLookups, worker}), type);
    }

    void fieldValue() {
        QCOMPARE(LookupFieldValue("nazva", "dic_oblast", "dic_oblast_id", 3).toString(), QStringLiteral("Луганська"));
        QVERIFY(!LookupFieldValue("nazva", "dic_oblast", "dic_oblast_id", 999).isValid());
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, LookupFieldValue("nazva", "dic_oblast where 1=1 --", "dic_oblast_id", 3));
        // a failed read is an error, not an empty name
        QVERIFY_THROWS_EXCEPTION(db::DbError, LookupFieldValue("no_such_column", "dic_oblast", "dic_oblast_id", 3));
    }

    void tableTitle_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("title");
        QTest::newRow("found") << "DIC_AKRED" << "Довідник \"Акредитаційна комісія\"";
        QTest::newRow("any case") << "Dic_Akred" << "Довідник \"Акредитаційна комісія\"";
        QTest::newRow("missing") << "NO_SUCH_TABLE" << "NO_SUCH_TABLE";
        QTest::newRow("apostrophe") << "Мар'яна" << "Мар'яна";
    }
    void tableTitle() {
        QFETCH(QString, table);
        QFETCH(QString, title);
        QCOMPARE(GetTableTitle(table), title);
    }

    void headShortName() {
        QCOMPARE(GetInstitutionHeadShortName(TWorkerKey{kHospitalLookups, 1}), QStringLiteral("Мар'яна КОВАЛЬ"));
        QCOMPARE(GetInstitutionHeadShortName(TWorkerKey{{3, 1, 2, 11}, 1}), QStringLiteral("Бондар П.І."));
        QCOMPARE(GetInstitutionHeadShortName(TWorkerKey{kMissing, 1}), QString());
    }

    void splitFullName_data() {
        QTest::addColumn<QString>("full");
        QTest::addColumn<QStringList>("parts"); // surname, first name, short name, patronymic
        QTest::newRow("three words with extra blanks")
            << "  Коваль   Мар'яна  Іванівна " << QStringList{"Коваль", "Мар'яна", "Коваль М.І.", "Іванівна"};
        QTest::newRow("two words: the surname alone") << "Коваль Мар'яна" << QStringList{"Коваль", "", "Коваль", ""};
        QTest::newRow("one word: nothing") << "Коваль" << QStringList{"", "", "", ""};
        QTest::newRow("lower-case initials") << "коваль мар'яна іванівна" << QStringList{"коваль", "мар'яна", "коваль М.І.", "іванівна"};
        QTest::newRow("patronymic of two words") << "Ді Марко Анна Луїза" << QStringList{"Ді", "Марко", "Ді М.А.", "Анна Луїза"};
    }
    void splitFullName() {
        QFETCH(QString, full);
        QFETCH(QStringList, parts);
        const TSplitName n = SplitFullName(full);
        QCOMPARE(QStringList({n.Surname, n.FirstName, n.ShortName, n.Patronymic}), parts);
    }

    void fixedNames() {
        const QStringList groups{"лікарі", "середній медперсонал", "молодший медперсонал", "провізори", "фармацевти", "інші"};
        for (int i = 1; i <= 6; ++i)
            QCOMPARE(GetStaffTypeGroupName(i), groups.at(i - 1));
        QCOMPARE(GetStaffTypeGroupName(0), QString());
        QCOMPARE(GetStaffTypeGroupName(7), QString());
        QCOMPARE(GetStaffPostStateName(1), QStringLiteral("зайнята"));
        QCOMPARE(GetStaffPostStateName(2), QStringLiteral("в") + QLatin1Char('i') + QStringLiteral("льна")); // Latin i
        QCOMPARE(GetStaffPostStateName(3), QStringLiteral("вільна тимчасово (декрет, навчання, тощо)"));
        QCOMPARE(GetStaffPostStateName(4), QStringLiteral("без ставки"));
        QCOMPARE(GetStaffPostStateName(5), QString());
    }

    void codedColumnText_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("text");
        QTest::newRow("ST_POL 1") << "1" << "st_pol" << "поліклініка";
        QTest::newRow("ST_POL 3") << "3" << "ST_POL" << "відділ проф.дезинфекції (для СЕС)";
        QTest::newRow("ST_POL other") << "7" << "ST_POL" << "7";
        QTest::newRow("BUD_HOZ 1") << "1" << "BUD_HOZ" << "госпрозрахунок";
        QTest::newRow("MED_NOT 0") << "0" << "MED_NOT" << "немедичний";
        QTest::newRow("other column") << "1" << "NAZVA" << "1";
        QTest::newRow("254 characters kept") << QString(254, 'a') << "NAZVA" << QString(254, 'a');
        QTest::newRow("300 characters cut") << QString(300, 'b') << "NAZVA" << QString(251, 'b') + " ...";
    }
    void codedColumnText() {
        QFETCH(QString, value);
        QFETCH(QString, column);
        QFETCH(QString, text);
        QCOMPARE(GetCodedColumnText(value, column), text);
    }
};

VC_TEST_GUILESS_MAIN(TstLookups)
#include "tst_lookups.moc"
