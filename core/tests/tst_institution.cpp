#include "core/tests/support/TestMain.h"
#include "core/data/VellData.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/files/WorkFolder.h"
#include "core/hooks/InstitutionPicker.h"
#include "core/objects/CommonDataUtil.h"
#include "core/objects/Institution.h"
#include "core/state/RegisterState.h"
#include "core/tests/support/TestDatabase.h"
#include "core/tests/support/SchemaCopyTest.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace vc;

Q_DECLARE_METATYPE(vc::TInstitutionKey)

namespace {

const TInstitutionKey kHospitalInstitution{3, 1, 2, 10};
const TInstitutionKey kClinicInstitution{3, 1, 2, 0}; // institution number 0 is a real institution
const TInstitutionKey kSingle{5, 1, 1, 1};

} // namespace

namespace QTest {
template <> inline char* toString(const vc::TInstitutionKey& k) {
    return qstrdup(qPrintable(vc::keyText(k)));
}
} // namespace QTest

class TstInstitution : public test::SchemaCopyTest {
    Q_OBJECT

    std::unique_ptr<TCommonDataUtil> m_pool;

    void writePosition(const QString& text) {
        QFile f(workFilePath(QStringLiteral("position.ini")));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }
    std::unique_ptr<db::DataSet> dataSet(const QString& sql) {
        auto ds = std::make_unique<db::DataSet>(m_data->pFIBDatabase(), m_data->pFIBTransaction1());
        ds->setSelectSql(sql);
        return ds;
    }

private slots:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        attachSchemaCopy();
        m_pool = std::make_unique<TCommonDataUtil>();
        db::Database& d = m_data->pFIBDatabase();
        db::Transaction tr(d);
        for (
            const char* sql : {
                "insert into dic_gruppa (dic_oblast_id, dic_gruppa_id, nazva) values (3, 1, 'Міста')",
                "insert into dic_territoriy (dic_oblast_id, dic_gruppa_id, dic_territoriy_id, nazva) "
                "values (3, 1, 2, 'Кам''янець-Подільський')",
                "insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, povna_nazva, "
                "nazva_obl, "
                "nazva_grp, nazva_ter, nazva_tip_ustan, nazva_tip_zakladu, kod_edrpou, nam_gl_vrach, "
                "dic_nach_id, "
                "nach_dic_oblast_id, nach_gruppa, nach_territoriy, nach_nom_ustan, nach_reg_shtat_id) values "
                "(3, 1, 2, 10, 'Лікарня №1', 'Кам''янець-Подільська міська лікарня №1', 'Луганська', "
                "'Міста', "
                "'Кам''янець-Подільський', 'ЛПЗ', 'лікарня', '01234567', 'Коваль  Мар''яна Іванівна', 1, "
                "3, 1, 2, 10, 1)",
                "insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, nam_gl_vrach) "
                "values "
                "(3, 1, 2, 0, 'Амбулаторія', 'олена')",
                "insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, nam_gl_vrach, "
                "dic_nach_id) values (5, 1, 1, 1, 'Диспансер', 'ivanov petro', 2)",
                "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id) "
                "values (3, 1, 2, 10, 1)",
                "insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio) "
                "values (3, 1, 2, 10, 1, 'Коваль Мар''яна Іванівна')",
                "insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, fio) "
                "values (3, 1, 2, 10, 2, 'Звільнений Петро')",
                "insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                "reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, "
                "reg_shtat_id, "
                "stan_zapisi, noviy) values (3, 1, 2, 10, 1, 1, 3, 1, 2, 10, 1, '1', 'так')",
                "insert into reg_kadr_rabota (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                "reg_kadr_rabota_id, org_dic_oblast_id, org_gruppa, org_territoriy, org_nom_ustan, "
                "reg_shtat_id, "
                "stan_zapisi, noviy) values (3, 1, 2, 10, 2, 1, 3, 1, 2, 10, 1, '1', 'ні')",
            })
            d.executeImmediate(tr, QString::fromUtf8(sql));
        tr.commit();
    }
    void cleanupTestCase() {
        m_pool.reset();
        m_data.reset();
    }
    void init() {
        RegisterState::instance().Reset();
        RegisterState::instance().CurrentInstitution = TInstitutionUtil::EmptyInstitutionKey();
        QFile::remove(workFilePath(QStringLiteral("position.ini")));
    }
    void cleanup() { SetInstitutionPicker({}); }

    // ---- conditions and keys

    void getCondition_data() {
        QTest::addColumn<TInstitutionKey>("key");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("postfix");
        QTest::addColumn<bool>("partial");
        QTest::addColumn<QString>("condition");
        QTest::newRow("partial stops at the territory")
            << TInstitutionKey{5, 2, -1, 7} << "u."
            << "" << true << "u.dic_oblast_id = 5 and u.gruppa = 2";
        QTest::newRow("full keeps every term")
            << TInstitutionKey{5, 2, -1, 7} << "u."
            << "" << false
            << "u.dic_oblast_id = 5 and u.gruppa = 2 and u.territoriy = -1 and u.nom_ustan = 7";
        QTest::newRow("postfix before the sign")
            << TInstitutionKey{1, 2, 3, 4} << ""
            << "_old" << false
            << "dic_oblast_id_old = 1 and gruppa_old = 2 and territoriy_old = 3 and nom_ustan_old = 4";
        QTest::newRow("partial, no region") << TInstitutionKey{-1, 2, 3, 4} << ""
                                            << "" << true << "";
        QTest::newRow("partial, institution 0")
            << TInstitutionKey{1, 2, 3, 0} << ""
            << "" << true << "dic_oblast_id = 1 and gruppa = 2 and territoriy = 3 and nom_ustan = 0";
        QTest::newRow("partial, no institution")
            << TInstitutionKey{1, 2, 3, -1} << ""
            << "" << true << "dic_oblast_id = 1 and gruppa = 2 and territoriy = 3";
    }
    void getCondition() {
        QFETCH(TInstitutionKey, key);
        QFETCH(QString, prefix);
        QFETCH(QString, postfix);
        QFETCH(bool, partial);
        QFETCH(QString, condition);
        QCOMPARE(TInstitutionUtil::GetCondition(key, prefix, postfix, partial), condition);
        // The bound form has the same terms.
        const SqlCondition c = TInstitutionUtil::GetParamCondition(key, prefix, postfix, partial);
        QCOMPARE(c.params.size(), condition.isEmpty() ? 0 : int(condition.count(QStringLiteral(" = "))));
        QCOMPARE(c.text.count(QStringLiteral(" = :")), c.params.size());
    }

    void emptyInstitution_data() {
        QTest::addColumn<TInstitutionKey>("key");
        QTest::addColumn<bool>("empty");
        QTest::newRow("institution 0") << TInstitutionKey{1, 1, 1, 0} << false;
        QTest::newRow("group 0") << TInstitutionKey{1, 0, 1, 5} << true;
        QTest::newRow("region 0") << TInstitutionKey{0, 1, 1, 5} << true;
        QTest::newRow("territory 0") << TInstitutionKey{1, 1, 0, 5} << true;
        QTest::newRow("institution -1") << TInstitutionKey{1, 1, 1, -1} << true;
        QTest::newRow("the empty key") << TInstitutionUtil::EmptyInstitutionKey() << true;
        QTest::newRow("a hospital") << kHospitalInstitution << false;
    }
    void emptyInstitution() {
        QFETCH(TInstitutionKey, key);
        QFETCH(bool, empty);
        QCOMPARE(TInstitutionUtil::EmptyInstitution(key), empty);
    }

    void keyReadersNeverRaise() {
        auto ds = dataSet(
            QStringLiteral("select dic_oblast_id, gruppa, nazva from reg_ustan where nom_ustan = 10"));
        QCOMPARE(TInstitutionUtil::GetInstitutionKey(ds.get()), (TInstitutionKey{0, 0, 0, 0})); // closed
        ds->open();
        // Read in order until the missing territory column.
        QCOMPARE(TInstitutionUtil::GetInstitutionKey(ds.get()), (TInstitutionKey{3, 1, 0, 0}));
        QCOMPARE(TInstitution::GetInstitutionKey(ds.get()), TInstitutionUtil::EmptyInstitutionKey());
        QCOMPARE(TInstitutionUtil::GetInstitutionKey(nullptr), (TInstitutionKey{0, 0, 0, 0}));
        TInstitutionKey k{9, 9, 9, 9};
        QVERIFY(!TInstitution::GetKey(ds.get(), &k));
        QVERIFY(!TInstitution::GetKey(nullptr, &k));

        db::Query q(m_data->pFIBDatabase(), m_data->pFIBTransaction1());
        QCOMPARE(TInstitutionUtil::GetInstitutionKeyFromQuery(nullptr), (TInstitutionKey{0, 0, 0, 0}));
        q.setSql(QStringLiteral("select * from reg_ustan where nom_ustan = 10"));
        q.execute();
        QCOMPARE(TInstitutionUtil::GetInstitutionKeyFromQuery(&q),
                 (TInstitutionKey{0, 0, 0, 0})); // not on a row
        QVERIFY(q.next());
        QCOMPARE(TInstitutionUtil::GetInstitutionKeyFromQuery(&q), kHospitalInstitution);
        q.close();

        q.setSql(QStringLiteral(
            "select * from reg_ustan where dic_oblast_id = :dic_oblast_id and gruppa = :gruppa"));
        QVERIFY(!TInstitutionUtil::SetKeyParams(q, kHospitalInstitution));
        auto keyed = dataSet(QStringLiteral("select * from reg_ustan where dic_oblast_id = :dic_oblast_id"));
        QVERIFY(!TInstitutionUtil::SetKeyParams(*keyed, kHospitalInstitution));
    }

    // ---- the object

    void loadByKey() {
        TInstitution inst;
        QVERIFY(inst.Load(kHospitalInstitution));
        QCOMPARE(inst.State(), TObjectState::soLoaded);
        QCOMPARE(inst.Institution(), kHospitalInstitution);
        QCOMPARE(inst.Name(), QStringLiteral("Лікарня №1"));
        QCOMPARE(inst.FullName(), QStringLiteral("Кам'янець-Подільська міська лікарня №1"));
        QCOMPARE(inst.RegionName(), QStringLiteral("Луганська"));
        QCOMPARE(inst.GroupName(), QStringLiteral("Міста"));
        QCOMPARE(inst.TerritoryName(), QStringLiteral("Кам'янець-Подільський"));
        QCOMPARE(inst.TypeNameShort(), QStringLiteral("ЛПЗ"));
        QCOMPARE(inst.TypeNameFull(), QStringLiteral("лікарня"));
        QCOMPARE(
            inst.SQLCondition(QStringLiteral("u.")),
            QStringLiteral("u.dic_oblast_id = 3 and u.gruppa = 1 and u.territoriy = 2 and u.nom_ustan = 10"));

        // No such row: false, the object as it was.
        QVERIFY(!inst.Load(TInstitutionKey{3, 1, 2, 99}));
        QCOMPARE(inst.Institution(), kHospitalInstitution);
        QCOMPARE(inst.Name(), QStringLiteral("Лікарня №1"));
        // A key of another kind loads nothing.
        QVERIFY(!inst.Load(KeyRef(TWorkerKey{kHospitalInstitution, 1})));

        const auto missing = TInstitution::GetInstitution(3, 1, 2, 99);
        QVERIFY(missing);
        QCOMPARE(missing->State(), TObjectState::soNone);
        QCOMPARE(TInstitutionUtil::GetInstitution(5, 1, 1, 1)->Name(), QStringLiteral("Диспансер"));
        QVERIFY(!TInstitutionUtil::GetInstitution(nullptr, 5, 1, 1, 1));
    }

    void loadDataAndAssign() {
        auto ds = dataSet(QStringLiteral("select * from reg_ustan where nom_ustan = 10"));
        TInstitution inst;
        QVERIFY(!inst.LoadData(ds.get())); // not open
        QVERIFY(!inst.LoadData(nullptr));
        ds->open();
        QVERIFY(inst.LoadData(ds.get()));
        QCOMPARE(inst.State(), TObjectState::soLoadData);
        QCOMPARE(inst.Institution(), kHospitalInstitution);
        QCOMPARE(inst.TerritoryName(), QStringLiteral("Кам'янець-Подільський"));
        QVERIFY(inst.TypeNameShort().isEmpty()); // type names are not read from a row

        TInstitution loaded;
        QVERIFY(loaded.Load(kHospitalInstitution));
        TInstitution copy;
        copy.Assign(loaded);
        QCOMPARE(copy.Institution(), kHospitalInstitution);
        QCOMPARE(copy.FullName(), loaded.FullName());
        QVERIFY(copy.TypeNameFull().isEmpty());
        QCOMPARE(copy.State(), TObjectState::soNone);
    }

    void setDataSet() {
        TInstitution inst;
        QVERIFY(inst.Load(kSingle));
        auto ds = dataSet(
            QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan, nazva from reg_ustan "
                           "where 1 = 0"));
        ds->open();
        ds->append();
        QVERIFY(inst.SetDataSet(ds.get()));
        QCOMPARE(ds->asInt("dic_oblast_id"), 5);
        QCOMPARE(ds->asInt("nom_ustan"), 1);
        QCOMPARE(ds->asString("nazva"), QStringLiteral("Диспансер"));
        ds->cancel();

        // Not being edited: reopened on the institution first; an institution that is not there fails.
        TInstitution ghost;
        QVERIFY(!ghost.Load(TInstitutionKey{7, 7, 7, 7}));
        auto browse = dataSet(QStringLiteral("select * from reg_ustan"));
        browse->open();
        QVERIFY(!ghost.SetDataSet(browse.get()));
        QVERIFY(!inst.SetDataSet(nullptr));
    }

    void chief_data() {
        QTest::addColumn<TInstitutionKey>("key");
        QTest::addColumn<QString>("chief");
        QTest::newRow("current worker on the head's post") << kHospitalInstitution << "Коваль Мар'яна Іванівна";
        QTest::newRow("no head's post") << kSingle << "";
    }
    void chief() {
        QFETCH(TInstitutionKey, key);
        QFETCH(QString, chief);
        TInstitution inst;
        QVERIFY(inst.Load(key));
        QCOMPARE(inst.Chief(), chief);
    }

    void institutionIntoDataSet() {
        auto ds = dataSet(QStringLiteral("select 1 from rdb$database"));
        ds->open();
        QVERIFY(TInstitutionUtil::GetInstitution(ds.get(), kHospitalInstitution));
        QCOMPARE(ds->asString("oblname"), QStringLiteral("Луганська"));
        QCOMPARE(ds->asString("groupname"), QStringLiteral("Міста"));
        QCOMPARE(ds->asString("tername"), QStringLiteral("Кам'янець-Подільський"));
        QVERIFY(!TInstitutionUtil::GetInstitution(ds.get(), TInstitutionKey{3, 1, 2, 99}));
        QVERIFY(ds->isOpen());
        QVERIFY(!TInstitutionUtil::GetInstitution(static_cast<db::DataSet*>(nullptr), kHospitalInstitution));
    }

    // ---- lookups

    void headName_data() {
        QTest::addColumn<TInstitutionKey>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("post");
        QTest::newRow("two spaces after the surname") << kHospitalInstitution << "Коваль М."
                                                      << "головний лікар";
        QTest::newRow("Latin letters upper-cased") << kSingle << "IVANOV P."
                                                   << "директор";
        QTest::newRow("no space, Cyrillic case kept") << kClinicInstitution << "олена"
                                                      << "";
        QTest::newRow("no institution: post unchanged") << TInstitutionKey{3, 1, 2, 99} << ""
                                                        << "(як було)";
    }
    void headName() {
        QFETCH(TInstitutionKey, key);
        QFETCH(QString, name);
        QFETCH(QString, post);
        QString got = QStringLiteral("(як було)");
        QCOMPARE(TInstitutionUtil::GetHeadName(key, got), name);
        QCOMPARE(got, post);
    }

    void singleInstitutionKey_data() {
        QTest::addColumn<TInstitutionKey>("key");
        QTest::addColumn<TInstitutionKey>("result");
        QTest::newRow("the only one of its region") << TInstitutionKey{5, -1, -1, -1} << kSingle;
        QTest::newRow("two in the region")
            << TInstitutionKey{3, -1, -1, -1} << TInstitutionKey{3, -1, -1, -1};
        QTest::newRow("-2 is not filled") << TInstitutionKey{5, -2, -1, -1} << TInstitutionKey{5, -2, 1, 1};
        QTest::newRow("no match") << TInstitutionKey{9, -1, -1, -1} << TInstitutionKey{9, -1, -1, -1};
        QTest::newRow("no region: all of them")
            << TInstitutionKey{-1, -1, -1, -1} << TInstitutionKey{-1, -1, -1, -1};
        QTest::newRow("complete key") << kClinicInstitution << kClinicInstitution;
    }
    void singleInstitutionKey() {
        QFETCH(TInstitutionKey, key);
        QFETCH(TInstitutionKey, result);
        QCOMPARE(TInstitutionUtil::GetSingleInstitutionKey(key), result);
    }

    void nameAndEdrpou() {
        QCOMPARE(TInstitutionUtil::GetInstitutionName(kHospitalInstitution), QStringLiteral("Лікарня №1"));
        QCOMPARE(TInstitutionUtil::GetInstitutionName(TInstitutionKey{5, -1, -1, -1}),
                 QStringLiteral("Диспансер"));
        QCOMPARE(TInstitutionUtil::GetInstitutionName(TInstitutionKey{3, 1, 2, 99}), QString());
        // No region: no condition at all, so no institution (not the first one of the register).
        QCOMPARE(TInstitutionUtil::GetInstitutionName(TInstitutionKey{-1, 1, 2, 10}), QString());

        QString code = QStringLiteral("як було");
        QVERIFY(TInstitutionUtil::GetInstitutionEDRPOU(kHospitalInstitution, code));
        QCOMPARE(code, QStringLiteral("01234567")); // a text: the leading zero stays
        code = QStringLiteral("як було");
        QVERIFY(!TInstitutionUtil::GetInstitutionEDRPOU(kSingle, code)); // none stored
        QVERIFY(!TInstitutionUtil::GetInstitutionEDRPOU(TInstitutionKey{-1, -1, -1, -1}, code));
        QCOMPARE(code, QStringLiteral("як було"));
    }

    // ---- default and last institution

    void defaultInstitution_data() {
        QTest::addColumn<TInstitutionKey>("current");
        QTest::addColumn<QString>("position");
        QTest::addColumn<bool>("found");
        QTest::addColumn<TInstitutionKey>("loaded");
        QTest::newRow("the current institution first")
            << kSingle << "[LastUstan]\nobl_u=3\ngrp_u=1\nter_u=2\nnom_u=10\n"
            << true << kSingle;
        QTest::newRow("else the last used one")
            << TInstitutionKey{-1, 0, 0, 0} << "[LastUstan]\nobl_u=3\ngrp_u=1\nter_u=2\nnom_u=0\n"
            << true << kClinicInstitution;
        QTest::newRow("missing position.ini")
            << TInstitutionKey{-1, 0, 0, 0} << "" << false << TInstitutionKey{-1, -1, -1, -1};
        QTest::newRow("last used one is gone")
            << TInstitutionKey{-1, 0, 0, 0} << "[LastUstan]\nobl_u=3\ngrp_u=1\nter_u=2\nnom_u=77\n"
            << false << TInstitutionKey{-1, -1, -1, -1};
    }
    void defaultInstitution() {
        QFETCH(TInstitutionKey, current);
        QFETCH(QString, position);
        QFETCH(bool, found);
        QFETCH(TInstitutionKey, loaded);
        RegisterState::instance().CurrentInstitution = current;
        if (!position.isEmpty())
            writePosition(position);
        TInstitution inst;
        QCOMPARE(TInstitutionUtil::GetDefaultInstitution(&inst), found);
        QCOMPARE(inst.Institution(), loaded);
        QCOMPARE(TInstitutionUtil::GetDefaultInstitution()->State(),
                 found ? TObjectState::soLoaded : TObjectState::soNone);
        QVERIFY(!TInstitutionUtil::GetDefaultInstitution(nullptr));
    }

    void defaultInstitutionRaisesOnBadText() {
        writePosition(QStringLiteral("[LastUstan]\nobl_u=три\ngrp_u=1\nter_u=2\nnom_u=10\n"));
        TInstitution inst;
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, TInstitutionUtil::GetDefaultInstitution(&inst));
    }

    void defaultInstitutionKey_data() {
        QTest::addColumn<QString>("position");
        QTest::addColumn<TInstitutionKey>("key");
        QTest::newRow("missing file") << "" << TInstitutionUtil::EmptyInstitutionKey();
        QTest::newRow("existing") << "[LastUstan]\nobl_u=3\ngrp_u=1\nter_u=2\nnom_u=10\n" << kHospitalInstitution;
        QTest::newRow("institution 0") << "[LastUstan]\nobl_u=3\ngrp_u=1\nter_u=2\nnom_u=0\n" << kClinicInstitution;
        QTest::newRow("not in the register") << "[LastUstan]\nobl_u=3\ngrp_u=1\nter_u=2\nnom_u=77\n"
                                             << TInstitutionUtil::EmptyInstitutionKey();
        QTest::newRow("not a number") << "[LastUstan]\nobl_u=3\ngrp_u=x\nter_u=2\nnom_u=10\n"
                                      << TInstitutionUtil::EmptyInstitutionKey();
    }
    void defaultInstitutionKey() {
        QFETCH(QString, position);
        QFETCH(TInstitutionKey, key);
        if (!position.isEmpty())
            writePosition(position);
        QCOMPARE(TInstitutionUtil::GetDefaultInstitutionKey(), key);
    }

    // ---- selection through the register

    void selectObject_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void selectObject() {
        QFETCH(bool, ok);
        int shown = 0;
        SetInstitutionPicker([&](const TInstitutionKey* position) {
            ++shown;
            if (position)
                return false;
            RegisterState::instance().CurrentInstitution = kSingle; // the user's choice
            RegisterState::instance().SelectedRecordId = 42;
            return ok;
        });
        TInstitution inst;
        QVERIFY(inst.Load(kHospitalInstitution));
        QCOMPARE(TInstitutionUtil::Select(&inst), ok);
        QCOMPARE(shown, 1);
        QCOMPARE(inst.Institution(), ok ? kSingle : kHospitalInstitution);
        QCOMPARE(RegisterState::instance().SelectedRecordId, -1);
    }

    void selectKey_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void selectKey() {
        QFETCH(bool, ok);
        TInstitutionKey seenPosition{0, 0, 0, 0};
        TInstitutionKey seenCurrent{0, 0, 0, 0};
        int seenRecordId = 0;
        SetInstitutionPicker([&](const TInstitutionKey* position) {
            if (position)
                seenPosition = *position;
            seenCurrent = RegisterState::instance().CurrentInstitution;
            seenRecordId = RegisterState::instance().SelectedRecordId;
            RegisterState::instance().CurrentInstitution = kClinicInstitution;
            return ok;
        });
        TInstitutionKey key = kHospitalInstitution;
        QCOMPARE(TInstitutionUtil::Select(key), ok);
        QCOMPARE(seenPosition, kHospitalInstitution);
        QCOMPARE(seenCurrent, kHospitalInstitution);
        QCOMPARE(seenRecordId, -200);
        QCOMPARE(key, ok ? kClinicInstitution : kHospitalInstitution);
    }

    void selectWithoutRegister() {
        TInstitution inst;
        TInstitutionKey key = kHospitalInstitution;
        QVERIFY(!TInstitutionUtil::Select(&inst));
        QVERIFY(!TInstitutionUtil::Select(key));
        QCOMPARE(key, kHospitalInstitution);
    }
};

VC_TEST_GUILESS_MAIN(TstInstitution)
#include "tst_institution.moc"
