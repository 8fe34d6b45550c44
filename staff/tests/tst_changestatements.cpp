// Change statements of the staff schedule without windows: numbering (in the workstation's block
// in remote mode), the register's filters with every typed value bound, the rows' salary change
// and totals, the printed tables, the statements of one staff row, and deletion of a statement or
// a row as one transaction that either removes everything or leaves everything as it was.

#include "core/tests/support/TestMain.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/rules/Money.h"
#include "core/settings/Settings.h"
#include "core/tests/support/RulesFixture.h"
#include "staff/ChangeStatements.h"
#include "staff/tests/StaffTestSupport.h"

#include <QTest>
#include <memory>

using namespace vc;
using namespace vc::staff;

namespace {
const QString kOf = QStringLiteral(" dic_oblast_id = 3 and gruppa = 1 and territoriy = 2 and nom_ustan = 10");

db::Decimal dec(const char* text) { return db::Decimal::fromString(QString::fromLatin1(text)); }
} // namespace

class TstChangeStatements : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RulesFixture> m_f;

    // the values of `column` of every row the statement lists, in its order
    QStringList column(const TChangeSql& st, const QString& name)
    {
        QStringList out;
        db::Transaction tr(m_f->database(), db::TransactionParams::readOnly());
        tr.start();
        db::Query q(m_f->database(), tr);
        q.prepare(st.sql);
        q.setParams(st.params);
        q.execute();
        while (q.next()) {
            const QVariant v = q.value(name);
            out << (v.metaType() == QMetaType::fromType<db::Decimal>() ? v.value<db::Decimal>().toString()
                                                                      : v.toString().trimmed());
        }
        q.close();
        tr.commit();
        return out;
    }
    int statement(int number, const QDate& date, const QString& note)
    {
        TChangeStatement s{kTestHospital, 0, number > 0 ? QVariant(number) : QVariant(), date, note};
        return StoreChangeStatement(m_f->database(), s);
    }
    int row(int statementId, int staff, const char* rates, const QDate& date = QDate(2024, 3, 1))
    {
        TChangeRow r{kTestHospital, statementId, 0, staff, dec(rates), date};
        return StoreChangeRow(m_f->database(), r);
    }
    void clear() { m_f->exec(QStringLiteral("delete from reg_shtat_zam_n where") + kOf); }
    int count(const QString& table, const QString& where = QString())
    {
        return m_f->value(QStringLiteral("select count(*) from ") + table + QStringLiteral(" where") + kOf + where).toInt();
    }

private slots:
    void initTestCase()
    {
        m_f = std::make_unique<test::RulesFixture>();
        m_f->exec({"insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) values "
                   "(3, 1, 2, 10, 'Лікарня')",
                   "insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, nazva, "
                   "prioritet) values (3, 1, 2, 10, 1, 'Терапевтичне відділення', '1')",
                   "insert into dic_podrazd (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_podrazd_id, nazva, "
                   "prioritet) values (3, 1, 2, 10, 2, 'Кабінет зв''язку з громадськістю', '2')",
                   "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, "
                   "oklad_shtat, stavka, nazva) values (3, 1, 2, 10, 20, 1, 8000, 2, 'Сестра медична')",
                   "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, "
                   "oklad_shtat, stavka, nazva) values (3, 1, 2, 10, 30, 2, 6000, 1, 'Прес-секретар')",
                   "insert into reg_shtat (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_shtat_id, dic_podrazd_id, "
                   "oklad_shtat, stavka, nazva) values (3, 1, 2, 10, 40, 1, null, 1, 'Санітар')"});
    }
    void cleanupTestCase() { m_f.reset(); }

    // The first statement of an institution is 1 with number 1; in remote mode identifiers are
    // taken in the workstation's block while numbers keep counting over the institution; a
    // number the user typed is kept.
    void numbering()
    {
        clear();
        TChangeStatement first{kTestHospital, 0, {}, QDate(2024, 3, 1), {}};
        QCOMPARE(StoreChangeStatement(m_f->database(), first), 1);
        QCOMPARE(first.number.toInt(), 1);
        QCOMPARE(statement(0, QDate(2024, 3, 2), {}), 2);
        UseSettings({{TIniSetting::isEnableRemoteDepartment, true},
                     {TIniSetting::isWorkstationId, 3}});
        TChangeStatement remote{kTestHospital, 0, {}, QDate(2024, 3, 3), {}};
        QCOMPARE(StoreChangeStatement(m_f->database(), remote), 200000);
        QCOMPARE(remote.number.toInt(), 3);
        QCOMPARE(statement(0, QDate(2024, 3, 4), {}), 200001);
        TSettings::GetInstance()->SetValue(TIniSetting::isEnableRemoteDepartment, false);
        TChangeStatement typed{kTestHospital, 0, 77, QDate(2024, 3, 5), {}};
        QCOMPARE(StoreChangeStatement(m_f->database(), typed), 200002);
        QCOMPARE(m_f->value(QStringLiteral("select dokum_nom from reg_shtat_zam_n where reg_shtat_zam_n_id = 200002 and") + kOf)
                     .toInt(),
                 77);
    }

    // Each filter of the register against the statements it must list (numbers, in date order).
    void statementFilter_data()
    {
        QTest::addColumn<int>("numberFrom");
        QTest::addColumn<int>("numberTo");
        QTest::addColumn<QDate>("dateFrom");
        QTest::addColumn<QDate>("dateTo");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QStringList>("numbers");
        const QDate none;
        QTest::newRow("none") << 0 << 999999999 << none << none << "" << QStringList{"1", "2", "3", "4"};
        QTest::newRow("number range") << 2 << 3 << none << none << "" << QStringList{"2", "3"};
        QTest::newRow("up to a number") << 0 << 1 << none << none << "" << QStringList{"1"};
        QTest::newRow("from a number") << 3 << 999999999 << none << none << "" << QStringList{"3", "4"};
        QTest::newRow("5 to 3 is empty") << 5 << 3 << none << none << "" << QStringList{};
        QTest::newRow("from a date") << 0 << 999999999 << QDate(2024, 5, 10) << none << "" << QStringList{"2", "3", "4"};
        QTest::newRow("up to a date") << 0 << 999999999 << none << QDate(2024, 5, 10) << "" << QStringList{"1", "2"};
        QTest::newRow("lower case finds both cases") << 0 << 999999999 << none << none << "з" << QStringList{"1", "2"};
        QTest::newRow("apostrophe") << 0 << 999999999 << none << none << "Зміни в зв'язку" << QStringList{"1"};
        QTest::newRow("from the beginning only") << 0 << 999999999 << none << none << "наказом" << QStringList{};
        QTest::newRow("quote and statement text") << 0 << 999999999 << none << none << "Мар'яна'; delete from reg_shtat_zam_n --"
                                                 << QStringList{"4"};
    }
    void statementFilter()
    {
        QFETCH(int, numberFrom);
        QFETCH(int, numberTo);
        QFETCH(QDate, dateFrom);
        QFETCH(QDate, dateTo);
        QFETCH(QString, note);
        QFETCH(QStringList, numbers);
        clear();
        statement(1, QDate(2024, 3, 1), QStringLiteral("Зміни в зв'язку з реорганізацією"));
        statement(2, QDate(2024, 5, 10), QStringLiteral("зміни за наказом"));
        statement(3, QDate(2025, 1, 15), QStringLiteral("Скорочення"));
        statement(4, QDate(2025, 2, 1), QStringLiteral("Мар'яна'; delete from reg_shtat_zam_n -- перевірка"));
        const TChangeStatementFilter f{numberFrom, numberTo, dateFrom, dateTo, note};
        QCOMPARE(column(ChangeStatementListSql(kTestHospital, f), QStringLiteral("DOKUM_NOM")), numbers);
        QCOMPARE(count(QStringLiteral("reg_shtat_zam_n")), 4);
    }

    // +1.5 rates of a salary of 8000, −0.5 of 6000 and 0 of a row without salary: the salary
    // changes, the totals, and the two printed tables each numbered from 1.
    void rowsTotalsAndDocument()
    {
        clear();
        const int id = statement(1, QDate(2024, 3, 1), {});
        row(id, 20, "1.5");
        row(id, 30, "-0.5");
        row(id, 40, "0");
        const QList<TChangeLine> lines = ReadChangeLines(m_f->database(), kTestHospital, id);
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].fund == dec("12000"));
        QVERIFY(lines[1].fund == dec("-3000"));
        QVERIFY(lines[2].fund == dec("0"));
        const TChangeTotals t = SumChangeLines(lines);
        const QStringList got{NumberText(t.removedRates), NumberText(t.removedFund), NumberText(t.addedRates),
                              NumberText(t.addedFund),    NumberText(t.totalRates),  NumberText(t.totalFund)};
        QCOMPARE(got, (QStringList{"0.5", "3000", "1.5", "12000", "1", "9000"}));

        const TChangeStatementDocument d =
            BuildChangeStatementDocument(lines, QStringLiteral("1"), QStringLiteral("01.03.2024"), QStringLiteral("Директор"),
                                         QStringLiteral("Кам'янська Мар'яна"));
        QCOMPARE(d.added, (QList<QStringList>{{"1", "Терапевтичне відділення", "Сестра медична", "1.5", "12000"},
                                              {"2", "Терапевтичне відділення", "Санітар", "0", "0"}}));
        QCOMPARE(d.removed,
                 (QList<QStringList>{{"1", "Кабінет зв'язку з громадськістю", "Прес-секретар", "0.5", "3000"}}));
        QCOMPARE(d.addedTotal, (QStringList{"", "Всього:", "", "1.5", "12000"}));
        QCOMPARE(d.removedTotal, (QStringList{"", "Всього:", "", "0.5", "3000"}));
        QStringList markers;
        for (const auto& [marker, text] : d.markers)
            markers << marker + u'=' + text;
        QCOMPARE(markers, (QStringList{"<DOKUM_NOM>=1", "<DOKUM_DATE_ON>=01.03.2024", "<nach_nazva>= Директор",
                                       "<NAM_GL_VRACH>= Кам'янська Мар'яна", "<YEAR>=2024"}));

        // the content window's filters: a subdivision with an apostrophe, a post, dates
        TChangeRowFilter bySubdivision;
        bySubdivision.subdivision = QStringLiteral("кабінет зв'язку");
        QCOMPARE(column(ChangeRowListSql(kTestHospital, id, bySubdivision), QStringLiteral("NAZVA")), QStringList{"Прес-секретар"});
        TChangeRowFilter byPost;
        byPost.post = QStringLiteral("с");
        QCOMPARE(column(ChangeRowListSql(kTestHospital, id, byPost), QStringLiteral("NAZVA")),
                 (QStringList{"Сестра медична", "Санітар"}));
        QCOMPARE(column(ChangeRowListSql(kTestHospital, id, byPost), QStringLiteral("NOM_PP")), (QStringList{"1", "2"}));
        TChangeRowFilter later;
        later.dateFrom = QDate(2024, 3, 2);
        QCOMPARE(column(ChangeRowListSql(kTestHospital, id, later), QStringLiteral("NAZVA")), QStringList{});
    }

    // A row is stored with TRG '1'; a row without a staff row that still exists is not listed.
    void storedRowsAreFlagged()
    {
        clear();
        const int id = statement(1, QDate(2024, 3, 1), QStringLiteral("Мар'яна"));
        TChangeRow r{kTestHospital, id, 0, 20, dec("0.25"), QDate(2024, 4, 1)};
        QCOMPARE(StoreChangeRow(m_f->database(), r), 1);
        r.rates = dec("-1");
        QCOMPARE(StoreChangeRow(m_f->database(), r), 1);
        QCOMPARE(m_f->value(QStringLiteral("select trg || '|' || stavka from reg_shtat_zam where") + kOf).toString(),
                 QStringLiteral("1|-1.00"));
        QCOMPARE(m_f->value(QStringLiteral("select primitka from reg_shtat_zam_n where") + kOf).toString(),
                 QStringLiteral("Мар'яна"));
    }

    // Deleting a statement takes its rows in the same transaction; a failure anywhere leaves the
    // statement and its rows as they were (their flags included).
    void deleteStatement_data()
    {
        QTest::addColumn<bool>("provokeFailure");
        QTest::newRow("deleted") << false;
        QTest::newRow("failure leaves everything") << true;
    }
    void deleteStatement()
    {
        QFETCH(bool, provokeFailure);
        clear();
        const int id = statement(1, QDate(2024, 3, 1), QStringLiteral("до вилучення"));
        const int other = statement(2, QDate(2024, 3, 2), {});
        for (const char* rates : {"1", "-0.5", "0.25"})
            row(id, 20, rates);
        row(other, 30, "1");
        if (provokeFailure)
            m_f->exec({"create exception e_test_refused 'refused'",
                       "create trigger t_test_refuse for reg_shtat_zam_n before delete as begin "
                       "if (old.primitka = 'до вилучення') then exception e_test_refused; end"});
        bool raised = false;
        try {
            DeleteChangeStatement(m_f->database(), kTestHospital, id);
        } catch (const db::DbError&) {
            raised = true;
        }
        if (provokeFailure)
            m_f->exec({"drop trigger t_test_refuse", "drop exception e_test_refused"});
        QCOMPARE(raised, provokeFailure);
        const QString ofStatement = QStringLiteral(" and reg_shtat_zam_n_id = %1").arg(id);
        QCOMPARE(count(QStringLiteral("reg_shtat_zam_n"), ofStatement), provokeFailure ? 1 : 0);
        QCOMPARE(count(QStringLiteral("reg_shtat_zam"), ofStatement), provokeFailure ? 3 : 0);
        QCOMPARE(count(QStringLiteral("reg_shtat_zam"), ofStatement + QStringLiteral(" and trg = '2'")), 0);
        QCOMPARE(count(QStringLiteral("reg_shtat_zam"), QStringLiteral(" and reg_shtat_zam_n_id = %1").arg(other)), 1);
    }

    // Deleting one row: flagged and deleted together, or (on a failure) left with its flag.
    void deleteRow_data()
    {
        QTest::addColumn<bool>("provokeFailure");
        QTest::newRow("deleted") << false;
        QTest::newRow("failure leaves the row unflagged") << true;
    }
    void deleteRow()
    {
        QFETCH(bool, provokeFailure);
        clear();
        const int id = statement(1, QDate(2024, 3, 1), {});
        const int first = row(id, 20, "1");
        row(id, 30, "2");
        if (provokeFailure)
            m_f->exec({"create exception e_test_refused 'refused'",
                       "create trigger t_test_refuse for reg_shtat_zam before delete as begin "
                       "if (old.reg_shtat_id = 20) then exception e_test_refused; end"});
        bool raised = false;
        try {
            DeleteChangeRow(m_f->database(), kTestHospital, id, first);
        } catch (const db::DbError&) {
            raised = true;
        }
        if (provokeFailure)
            m_f->exec({"drop trigger t_test_refuse", "drop exception e_test_refused"});
        QCOMPARE(raised, provokeFailure);
        QCOMPARE(count(QStringLiteral("reg_shtat_zam"), QStringLiteral(" and reg_shtat_zam_id = %1").arg(first)),
                 provokeFailure ? 1 : 0);
        QCOMPARE(count(QStringLiteral("reg_shtat_zam"), QStringLiteral(" and trg = '2'")), 0);
        QCOMPARE(count(QStringLiteral("reg_shtat_zam")), provokeFailure ? 2 : 1);
    }

    // The statements of one staff row: two statements with two rows each, by statement and
    // row; by the row's key or by the subdivision and post names (an apostrophe among them);
    // a staff row without changes lists nothing; the title orders.
    void postStatements()
    {
        clear();
        const int a = statement(1, QDate(2024, 3, 1), {});
        const int b = statement(2, QDate(2024, 4, 1), {});
        row(a, 30, "1");
        row(a, 20, "0.5");
        row(a, 30, "-0.25");
        row(b, 30, "2");
        row(b, 30, "-1");
        const QString order = PostChangeStatementOrder({}, false);
        const TPostChangeRef byKey{{kTestHospital, 30}, {}, {}};
        QStringList pairs;
        const QStringList statements = column(PostChangeStatementsSql(byKey, order), QStringLiteral("REG_SHTAT_ZAM_N_ID"));
        const QStringList rows = column(PostChangeStatementsSql(byKey, order), QStringLiteral("REG_SHTAT_ZAM_ID"));
        for (int i = 0; i < statements.size(); ++i)
            pairs << statements[i] + u'.' + rows[i];
        QCOMPARE(pairs, (QStringList{"1.1", "1.3", "2.1", "2.2"}));
        const TPostChangeRef byNames{{kTestHospital, 0}, QStringLiteral("Кабінет зв'язку з громадськістю"), QStringLiteral("Прес-секретар")};
        QCOMPARE(column(PostChangeStatementsSql(byNames, order), QStringLiteral("STAVKA")),
                 (QStringList{"1.00", "-0.25", "2.00", "-1.00"}));
        const TPostChangeRef unchanged{{kTestHospital, 40}, {}, {}};
        QCOMPARE(column(PostChangeStatementsSql(unchanged, order), QStringLiteral("STAVKA")), QStringList{});
        QCOMPARE(column(PostChangeStatementsSql(byKey, PostChangeStatementOrder(QStringLiteral("stavka"), true)),
                        QStringLiteral("STAVKA")),
                 (QStringList{"2.00", "1.00", "-0.25", "-1.00"}));
        QCOMPARE(PostChangeStatementOrder(QStringLiteral("DOKUM_NOM"), true), QStringLiteral(" order by zam_n.DOKUM_NOM desc"));
        QCOMPARE(PostChangeStatementOrder(QStringLiteral("1; drop table reg_shtat"), false), order);
    }
};

VC_TEST_GUILESS_MAIN(TstChangeStatements)
#include "tst_changestatements.moc"
