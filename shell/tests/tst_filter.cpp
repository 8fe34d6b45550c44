// The client-side filter: the conditions the search controls give, the expression language the
// data set evaluates, and the filter applied to a real data set.
#include "core/tests/support/TestMain.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/tests/support/TestDatabase.h"
#include "shell/tests/ScratchTableTest.h"
#include "shell/filter/Filter.h"
#include "shell/filter/FilterExpression.h"
#include "shell/widgets/DateEdit.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

using namespace vc;

Q_DECLARE_METATYPE(vc::TFilterItemType)

class TstFilter : public QObject, protected test::ScratchTableTest {
    Q_OBJECT

    std::unique_ptr<db::DataSet> workers() { return openRows(QStringLiteral("select * from kadr order by id")); }
    static QStringList surnames(db::DataSet& ds) {
        QStringList out;
        for (ds.first(); !ds.eof(); ds.next())
            out << ds.asString(QStringLiteral("prizvische"));
        return out;
    }

private slots:
    void initTestCase() {
        createScratch(QStringLiteral(
            "create table kadr (id integer not null primary key, tab_nom varchar(10), prizvische varchar(60), "
            "sex varchar(10), narodg_date date, tarif integer, salary numeric(15,2), category char(4), "
            "dic_stan_zapisi_id integer)"));
        struct Row {
            int id;
            const char* tab;
            const char* name;
            const char* sex;
            QDate born;
            int tarif;
            const char* salary;
            const char* cat;
            int status;
        } rows[] = {
            {1, "12", "Іваненко", "чоловіча", QDate(1980, 5, 1), 12, "1500.00", "A", 0},
            {2, "120", "Івасюк", "жіноча", QDate(1975, 2, 3), 10, "1000.50", "A_1", 4},
            {3, "7", "Кам'янська", "жіноча", QDate(1990, 10, 10), 12, "2500.00", "B", 9},
            {4, "8", "O'Neil", "чоловіча", QDate(), 5, nullptr, "A", 1},
            {5, "9", "ІВАНІВ", "чоловіча", QDate(1985, 12, 31), 14, "900.00", "C", 0},
        };
        db::Query q(*m_db, *m_tr);
        q.prepare(QStringLiteral("insert into kadr values (:id, :tab, :name, :sex, :born, :tarif, :salary, :cat, :st)"));
        for (const Row& r : rows) {
            q.setParam(QStringLiteral("id"), r.id);
            q.setParam(QStringLiteral("tab"), QString::fromUtf8(r.tab));
            q.setParam(QStringLiteral("name"), QString::fromUtf8(r.name));
            q.setParam(QStringLiteral("sex"), QString::fromUtf8(r.sex));
            q.setParam(QStringLiteral("born"), r.born.isValid() ? QVariant(r.born) : QVariant());
            q.setParam(QStringLiteral("tarif"), r.tarif);
            q.setParam(QStringLiteral("salary"), r.salary ? QVariant(QString::fromUtf8(r.salary)) : QVariant());
            q.setParam(QStringLiteral("cat"), QString::fromUtf8(r.cat));
            q.setParam(QStringLiteral("st"), r.status);
            q.execute();
        }
        m_tr->commit();
    }
    void cleanupTestCase() {
        m_tr.reset();
        m_db.reset();
    }

    // What one edit box gives, by its type and text.
    void editCondition_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<TFilterItemType>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("condition");
        QTest::newRow("prefix") << "prizvische" << TFilterItemType::fitDefault << "Ів" << "((prizvische = 'Ів*'))";
        QTest::newRow("percent") << "prizvische" << TFilterItemType::fitDefault << "Ів%" << "((prizvische like 'Ів%'))";
        QTest::newRow("underscore") << "prizvische" << TFilterItemType::fitDefault << "a_b" << "((prizvische like 'a_b%'))";
        QTest::newRow("apostrophe") << "prizvische" << TFilterItemType::fitDefault << "O'Neil"
                                    << "((prizvische = 'O''Neil*'))";
        QTest::newRow("integer") << "tarif" << TFilterItemType::fitInteger << "12" << "((tarif = 12))";
        QTest::newRow("not an integer") << "tarif" << TFilterItemType::fitInteger << "12a" << "((tarif = '12a*'))";
        QTest::newRow("empty") << "tarif" << TFilterItemType::fitInteger << "" << "";
    }
    void editCondition() {
        QFETCH(QString, field);
        QFETCH(TFilterItemType, type);
        QFETCH(QString, text);
        QFETCH(QString, condition);
        QLineEdit edit;
        edit.setText(text);
        TFilter f;
        f.Add(&edit, field, QString(), QString(), type);
        QCOMPARE(f.Condition(), condition);
    }

    void otherControls() {
        QSpinBox spin;
        QDoubleSpinBox dspin;
        dspin.setRange(-10, 100);
        TDateEdit from, to;
        QComboBox podr, cat, sex;
        podr.setEditable(true);
        cat.setEditable(true);
        sex.addItems({QString(), QStringLiteral("чоловіча"), QStringLiteral("жіноча")});
        TFilter f;
        f.Add(&spin, QStringLiteral("tarif"));
        f.Add(&dspin, QStringLiteral("salary"), QString(), QStringLiteral(">="));
        f.Add(&from, QStringLiteral("narodg_date"), QString(), QStringLiteral(">="));
        f.Add(&to, QStringLiteral("narodg_date"), QString(), QStringLiteral("<="));
        f.Add(&podr, QStringLiteral("nazva_podr"));
        f.Add(&cat, QStringLiteral("CATEGORY"), QString(), QString(), TFilterItemType::fitEqualString);
        f.Add(&sex, QString(), QStringLiteral(",sex='чоловіча',sex='жіноча'"));
        QVERIFY(f.Condition().isEmpty()); // zero spins, empty dates and boxes
        dspin.setValue(-3);
        QVERIFY(f.Condition().isEmpty()); // below zero: no value

        dspin.setValue(2.5); // a half goes to the even neighbour
        QCOMPARE(f.Condition(), QStringLiteral("((salary >= 2))"));
        dspin.setValue(0);
        from.setDate(QDate(1980, 1, 1));
        to.setDate(QDate(1989, 12, 31));
        QCOMPARE(f.Condition(), QStringLiteral("((narodg_date >= 01.01.1980)) and ((narodg_date <= 31.12.1989))"));
        from.clearDate();
        to.clearDate();
        podr.setEditText(QStringLiteral("хір"));
        QCOMPARE(f.Condition(), QStringLiteral("((nazva_podr like '%хір%'))"));
        podr.setEditText(QString());
        cat.setEditText(QStringLiteral("A"));
        QCOMPARE(f.Condition(), QStringLiteral("((CATEGORY = 'A'))"));
        cat.setEditText(QStringLiteral("A_1"));
        QCOMPARE(f.Condition(), QStringLiteral("((CATEGORY like 'A_1'))"));
        cat.setEditText(QString());
        sex.setCurrentIndex(0);
        QVERIFY(f.Condition().isEmpty()); // the blank first line
        sex.setCurrentIndex(2);
        QCOMPARE(f.Condition(), QStringLiteral("(sex='жіноча')")); // a list entry as it is
    }

    void listEntriesAndReset() {
        QComboBox box;
        box.addItems({QString(), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("всі")});
        QLineEdit stranger;
        TFilter f;
        f.Add(&box, QString(), QStringLiteral(",a=1,b=2"));
        f.Add(nullptr, QStringLiteral("id"), QStringLiteral("id in (1, 2)"), QString(), TFilterItemType::fitSql);
        box.setCurrentIndex(1);
        QCOMPARE(f.Condition(), QStringLiteral("(a=1) and (id in (1, 2))"));
        box.setCurrentIndex(3); // beyond the list: nothing
        QCOMPARE(f.Condition(), QStringLiteral("(id in (1, 2))"));

        f.Reset(&stranger, QStringLiteral("x"), QStringLiteral("x=1")); // never added: no change
        QCOMPARE(f.Items().size(), 2);
        QCOMPARE(f.Condition(), QStringLiteral("(id in (1, 2))"));
        f.Reset(&box, QString(), QStringLiteral(",a=1,b=2,\"c = 3 or c = 4\""));
        QCOMPARE(f.Condition(), QStringLiteral("(c = 3 or c = 4) and (id in (1, 2))"));
        f.Reset(nullptr, QStringLiteral("id"), QString(), QString(), TFilterItemType::fitSql);
        QCOMPARE(f.Condition(), QStringLiteral("(c = 3 or c = 4)"));
    }

    // The language on its own, over given values.
    void expression_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("prefix any case") << "((name = 'кам*'))" << true;
        QTest::newRow("prefix no") << "((name = 'Ів*'))" << false;
        QTest::newRow("equal ignores case") << "name = 'КАМ''ЯНСЬКА'" << true;
        QTest::newRow("like") << "name like '%ян%'" << true;
        QTest::newRow("like one char") << "name like 'Кам_янська'" << true;
        QTest::newRow("like whole") << "name like 'Кам'" << false;
        QTest::newRow("number") << "tarif >= 12 and tarif <= 12" << true;
        QTest::newRow("arith") << "(STATUS + 0 = 9 or STATUS + 0 = 4)" << true;
        QTest::newRow("in") << "status in (1, 9)" << true;
        QTest::newRow("date") << "born >= 01.01.1990 and born < 11.10.1990" << true;
        QTest::newRow("date no") << "born > 10.10.1990" << false;
        QTest::newRow("null never equal") << "missing = 0 or missing <> 0" << false;
        QTest::newRow("is null") << "missing is null and name is not null" << true;
        QTest::newRow("not") << "not (tarif = 5)" << true;
        QTest::newRow("char padding") << "cat = 'B'" << true;
    }
    void expression() {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        const QHash<QString, QVariant> row = {
            {QStringLiteral("NAME"), QStringLiteral("Кам'янська")}, {QStringLiteral("TARIF"), 12},
            {QStringLiteral("STATUS"), 9},        {QStringLiteral("BORN"), QDate(1990, 10, 10)},
            {QStringLiteral("MISSING"), QVariant()}, {QStringLiteral("CAT"), QStringLiteral("B   ")},
        };
        const auto e = FilterExpression::parse(text);
        QCOMPARE(e.matches([&](const QString& f) { return row.value(f.toUpper()); }), expected);
    }

    void syntaxErrors_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("unclosed quote") << "(name = 'a)";
        QTest::newRow("unclosed paren") << "((a = 1)";
        QTest::newRow("dangling and") << "a = 1 and";
        QTest::newRow("no operator") << "a 1";
        QTest::newRow("bad date") << "a = 31.02.2020";
    }
    void syntaxErrors() {
        QFETCH(QString, text);
        QVERIFY_THROWS_EXCEPTION(FilterSyntaxError, FilterExpression::parse(text));
    }

    // The filter applied to a data set of the database.
    void setFilterOnDataSet() {
        auto ds = workers();
        QLineEdit surname, tab;
        QSpinBox tarif;
        TDateEdit bornFrom;
        QComboBox status;
        status.addItems({QStringLiteral("основні"), QStringLiteral("звільнені"), QStringLiteral("всі кадри")});
        TFilter f;
        f.Add(&tab, QStringLiteral("tab_nom"));
        f.Add(&surname, QStringLiteral("prizvische"));
        f.Add(&tarif, QStringLiteral("tarif"), QString(), QStringLiteral(">="), TFilterItemType::fitInteger);
        f.Add(&bornFrom, QStringLiteral("narodg_date"), QString(), QStringLiteral(">="));
        f.Add(&status, QString(), QStringLiteral("dic_stan_zapisi_id + 0 = 0,dic_stan_zapisi_id=9"));
        status.setCurrentIndex(2); // beyond the list

        QVERIFY(f.SetFilter(*ds)); // nothing chosen: every row
        QCOMPARE(ds->recordCount(), 5);

        surname.setText(QStringLiteral("ів"));
        QVERIFY(f.SetFilter(*ds));
        QCOMPARE(surnames(*ds), QStringList({"Іваненко", "Івасюк", "ІВАНІВ"}));

        tarif.setValue(12);
        QVERIFY(f.SetFilter(*ds));
        QCOMPARE(surnames(*ds), QStringList({"Іваненко", "ІВАНІВ"}));

        surname.setText(QStringLiteral("%ян%"));
        tarif.setValue(0);
        QVERIFY(f.SetFilter(*ds));
        QCOMPARE(surnames(*ds), QStringList({"Кам'янська"}));

        surname.setText(QStringLiteral("O'N"));
        QVERIFY(f.SetFilter(*ds));
        QCOMPARE(surnames(*ds), QStringList({"O'Neil"}));

        surname.clear();
        tab.setText(QStringLiteral("12")); // "12*" matches 12 and 120
        QVERIFY(f.SetFilter(*ds));
        QCOMPARE(surnames(*ds), QStringList({"Іваненко", "Івасюк"}));
        tab.clear();

        bornFrom.setDate(QDate(1980, 1, 1));
        status.setCurrentIndex(0);
        QVERIFY(f.SetFilter(*ds));
        QCOMPARE(surnames(*ds), QStringList({"Іваненко", "ІВАНІВ"}));
        bornFrom.clearDate();
        status.setCurrentIndex(2);

        // A field the data set does not have: false, and nothing raised.
        TFilter bad;
        QLineEdit other;
        other.setText(QStringLiteral("x"));
        bad.Add(&other, QStringLiteral("no_such_field"));
        QVERIFY(!bad.SetFilter(*ds));
        QVERIFY(!ds->controlsDisabled());
        QCOMPARE(ds->recordCount(), 5);
    }
};

VC_TEST_MAIN(TstFilter)
#include "tst_filter.moc"
