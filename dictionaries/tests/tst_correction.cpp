// Dictionary correction: blanks, dashes and case cleaned, two duplicates merged into their twin
// through the recoding, an unused local record removed; the protocol lists each change, names
// as written (no apostrophe before "="); a removal that fails is listed as failed, never as done.
#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "core/tests/support/TestDatabase.h"
#include "dictionaries/Correction.h"
#include "dictionaries/tests/DictFixture.h"

#include <QTest>

using namespace vc;
using namespace vc::dictionaries;
using vc::test::execOn;
using vc::test::scalarOn;

namespace {

struct Db {
    test::SchemaDatabase schema;
    db::Database db;
    explicit Db(bool admin) {
        if (admin) {
            test::attachAsAdministrator(db, schema.params());
        } else {
            db.setParams(schema.params());
            db.attach();
        }
        const QList<std::pair<qint64, QString>> specialities = {
            {905, "Кардіологія"},           {345450001, "  Кардіологія  "}, {345450002, "Дитяча  хірургія"},
            {345450003, "--Неврологія"},     {345450004, "кардіологія"},     {345450005, "=Формула"},
            {345450006, "Загальна Практика"}};
        for (const auto& [id, name] : specialities)
            execOn(db, "insert into dic_spec (dic_spec_id, nazva) values (:i, :n)", {{"i", id}, {"n", name}});
        // Posts refer to every local speciality but 345450005.
        int post = 345450100;
        for (qint64 id : {345450001LL, 345450002LL, 345450003LL, 345450004LL, 345450006LL})
            execOn(db, "insert into dic_dolgnost (k4_prof, nazva, dic_spec_id) values (:p, 'Посада', :s)", {{"p", post++}, {"s", id}});
    }
};

const TCorrectionRow* rowOf(const TCorrectionSheet& sheet, qint64 code) {
    for (const TCorrectionRow& r : sheet.rows)
        if (r.key.value(0) == code)
            return &r;
    return nullptr;
}

} // namespace

class TstCorrection : public QObject {
    Q_OBJECT
    QTemporaryDir home;

private slots:
    void initTestCase() { qputenv("VELLUMCARE_HOME", QFile::encodeName(home.path())); }

    void cleansMergesRemovesAndListsEachChange() {
        Db a(true);
        TCorrectionOptions o;
        o.leadingDash = true;
        o.removeUnused = true;
        o.lowerCase = true;
        o.caseEveryDictionary = true;
        TDicCorrector c(a.db, o);
        const TCorrectionSheet sheet = c.Correct("dic_spec");
        QCOMPARE(sheet.failures(), 0);
        // Each change, as the protocol's five marks.
        const QList<std::pair<qint64, QStringList>> expected = {
            {345450001, {"+", "", "", "+", ""}}, // trimmed, then merged into its twin
            {345450002, {"", "+", "", "", ""}},
            {345450003, {"", "", "+", "", ""}},
            {345450004, {"", "", "", "+", ""}}, // a duplicate in another case
            {345450005, {"", "", "", "+", ""}}, // unused
            {345450006, {"", "", "", "", "+"}}};
        for (const auto& [code, marks] : expected) {
            const TCorrectionRow* r = rowOf(sheet, code);
            QVERIFY2(r, qPrintable(QString::number(code)));
            QCOMPARE(r->marks(), marks);
        }
        QVERIFY(!rowOf(sheet, 905));
        QCOMPARE(rowOf(sheet, 345450001)->mergedInto, QStringLiteral("905"));
        QCOMPARE(rowOf(sheet, 345450004)->mergedInto, QStringLiteral("905"));
        // The data: both duplicates gone, their posts moved to the twin; the texts cleaned.
        QCOMPARE(scalarOn(a.db, "select count(*) from dic_spec where dic_spec_id in (345450001, 345450004, 345450005)").toInt(), 0);
        QCOMPARE(scalarOn(a.db, "select count(*) from dic_dolgnost where dic_spec_id = 905").toInt(), 2);
        QCOMPARE(scalarOn(a.db, "select nazva from dic_spec where dic_spec_id = 345450002").toString(), QStringLiteral("Дитяча хірургія"));
        QCOMPARE(scalarOn(a.db, "select nazva from dic_spec where dic_spec_id = 345450003").toString(), QStringLiteral("Неврологія"));
        QCOMPARE(scalarOn(a.db, "select nazva from dic_spec where dic_spec_id = 345450006").toString(), QStringLiteral("Загальна практика"));
        // The protocol sheet: a name beginning with "=" is written as it stands.
        const THeadedTable table = CorrectionProtocolTable(sheet);
        QCOMPARE(table.rows.size(), sheet.rows.size());
        bool found = false;
        for (const QStringList& cells : table.rows)
            found = found || cells.last() == QStringLiteral("=Формула");
        QVERIFY(found);
        QCOMPARE(table.header.first().children.size(), 2);
        QCOMPARE(table.header.first().children.at(0).children.size(), 5);
    }

    void aFailedRemovalIsListedAsFailed() {
        Db a(true);
        execOn(a.db, "create exception TST_NO 'kept'");
        execOn(a.db, "create trigger TST_KEEP for DIC_SPEC before delete as begin if (old.dic_spec_id = 345450005) then exception TST_NO; end");
        TCorrectionOptions o;
        o.removeUnused = true;
        o.duplicates = false;
        const TCorrectionSheet sheet = TDicCorrector(a.db, o).Correct("DIC_SPEC");
        const TCorrectionRow* r = rowOf(sheet, 345450005);
        QVERIFY(r);
        QVERIFY(!r->removed);
        QVERIFY(!r->failure.isEmpty());
        QCOMPARE(r->marks().at(3), QString());
        QCOMPARE(scalarOn(a.db, "select count(*) from dic_spec where dic_spec_id = 345450005").toInt(), 1);
    }

    // The case of a dictionary's names is lowered only where the dictionary list marks it for
    // that, or with every dictionary chosen; "Корегувати помилкові записи" off lists the lowering
    // without writing it.
    void caseLoweredWhereChosen_data() {
        QTest::addColumn<bool>("marked");
        QTest::addColumn<bool>("every");
        QTest::addColumn<bool>("correct");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("listed");
        const QString lower = QStringLiteral("Загальна практика");
        const QString upper = QStringLiteral("Загальна Практика");
        QTest::newRow("not marked") << false << false << true << upper << false;
        QTest::newRow("marked in the list") << true << false << true << lower << true;
        QTest::newRow("every dictionary") << false << true << true << lower << true;
        QTest::newRow("found, not corrected") << true << false << false << upper << true;
    }
    void caseLoweredWhereChosen() {
        QFETCH(bool, marked);
        QFETCH(bool, every);
        QFETCH(bool, correct);
        QFETCH(QString, stored);
        QFETCH(bool, listed);
        Db a(true);
        execOn(a.db, "update dic_tables set iscaserecode = :m where nazva = 'DIC_SPEC'", {{"m", marked ? 1 : 0}});
        TCorrectionOptions o;
        o.duplicates = false;
        o.lowerCase = true;
        o.caseEveryDictionary = every;
        o.correctCase = correct;
        const TCorrectionSheet sheet = TDicCorrector(a.db, o).Correct("DIC_SPEC");
        QCOMPARE(scalarOn(a.db, "select nazva from dic_spec where dic_spec_id = 345450006").toString(), stored);
        const TCorrectionRow* r = rowOf(sheet, 345450006);
        QCOMPARE(r != nullptr, listed);
        if (r) {
            QCOMPARE(r->lowered, stored != QStringLiteral("Загальна Практика"));
            QCOMPARE(r->caseSuggested, !r->lowered);
        }
    }

    // "По запиту у користувача": each lowering is asked; No keeps the name, Yes writes it,
    // Cancel ends the walk at that record (later records untouched, nothing merged or removed).
    void caseAskedRecordByRecord() {
        Db a(true);
        execOn(a.db, "insert into dic_spec (dic_spec_id, nazva) values (345450007, 'Судова Медицина')");
        execOn(a.db, "insert into dic_spec (dic_spec_id, nazva) values (345450008, 'Спортивна Медицина')");
        execOn(a.db, "insert into dic_spec (dic_spec_id, nazva) values (345450009, '  Медична Статистика')");
        TCorrectionOptions o;
        o.removeUnused = true;
        o.lowerCase = true;
        o.caseEveryDictionary = true;
        QStringList asked;
        const QList<TCorrectionOptions::TCaseAnswer> answers = {TCorrectionOptions::TCaseAnswer::Keep,
                                                                TCorrectionOptions::TCaseAnswer::Replace,
                                                                TCorrectionOptions::TCaseAnswer::Cancel};
        o.askCase = [&](const QString& before, const QString& after) {
            asked << before + QStringLiteral(" -> ") + after;
            return answers.value(int(asked.size()) - 1, TCorrectionOptions::TCaseAnswer::Replace);
        };
        const TCorrectionSheet sheet = TDicCorrector(a.db, o).Correct("DIC_SPEC");
        QCOMPARE(asked, (QStringList{QStringLiteral("Загальна Практика -> Загальна практика"),
                                     QStringLiteral("Судова Медицина -> Судова медицина"),
                                     QStringLiteral("Спортивна Медицина -> Спортивна медицина")}));
        QVERIFY(sheet.cancelled);
        QCOMPARE(scalarOn(a.db, "select nazva from dic_spec where dic_spec_id = 345450006").toString(), QStringLiteral("Загальна Практика"));
        QCOMPARE(scalarOn(a.db, "select nazva from dic_spec where dic_spec_id = 345450007").toString(), QStringLiteral("Судова медицина"));
        QCOMPARE(scalarOn(a.db, "select nazva from dic_spec where dic_spec_id = 345450008").toString(), QStringLiteral("Спортивна Медицина"));
        // After the cancel: the next record keeps its blanks; nothing merged or removed.
        QCOMPARE(scalarOn(a.db, "select nazva from dic_spec where dic_spec_id = 345450009").toString(), QStringLiteral("  Медична Статистика"));
        QCOMPARE(scalarOn(a.db, "select count(*) from dic_spec where dic_spec_id in (345450001, 345450004, 345450005)").toInt(), 3);
        QVERIFY(rowOf(sheet, 345450006)->caseSuggested);
        QVERIFY(rowOf(sheet, 345450007)->lowered);
        QVERIFY(rowOf(sheet, 345450008)->caseSuggested);
        QVERIFY(!rowOf(sheet, 345450009));
    }

    // "Сформувати": the local records (own code above 10000) with their keys and names, the
    // system records left out; nothing is changed.
    void localRecordsListed() {
        Db a(false);
        execOn(a.db, "insert into dic_spec (dic_spec_id, nazva) values (10000, 'Системна')");
        const TLocalRecordsSheet sheet = TDicCorrector(a.db, {}).LocalRecords("dic_spec");
        QCOMPARE(sheet.keyCaptions, QStringList{QStringLiteral("Код")});
        QStringList listed;
        for (const auto& [key, name] : sheet.rows)
            listed << QString::number(key.last()) + QLatin1Char(' ') + name;
        QCOMPARE(listed, (QStringList{"345450001   Кардіологія  ", "345450002 Дитяча  хірургія", "345450003 --Неврологія",
                                      "345450004 кардіологія", "345450005 =Формула", "345450006 Загальна Практика"}));
        const THeadedTable table = LocalRecordsTable(sheet);
        QCOMPARE(table.header.size(), 1);
        QCOMPARE(table.header.first().children.size(), 2);
        QCOMPARE(table.rows.first(), (QStringList{"345450001", "  Кардіологія  "}));
        QCOMPARE(scalarOn(a.db, "select nazva from dic_spec where dic_spec_id = 345450001").toString(), QStringLiteral("  Кардіологія  "));
    }

    void withoutTheRoleOnlyTextsAreCleaned() {
        Db a(false);
        TCorrectionOptions o;
        o.removeUnused = true;
        const TCorrectionSheet sheet = TDicCorrector(a.db, o).Correct("DIC_SPEC");
        QCOMPARE(scalarOn(a.db, "select count(*) from dic_spec where dic_spec_id >= 345450001").toInt(), 6);
        QCOMPARE(rowOf(sheet, 345450001)->marks(), QStringList({"+", "", "", "", ""}));
    }
};

VC_TEST_GUILESS_MAIN(TstCorrection)
#include "tst_correction.moc"
