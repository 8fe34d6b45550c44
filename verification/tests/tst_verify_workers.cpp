// The worker card checker: each check of the card's values alone, and the run over a data set of
// cards with its colours, the dismissed left out unless asked, one card, and the protocol.
#include "core/tests/support/TestMain.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/tests/support/TestDatabase.h"
#include "verification/VerifyWorkers.h"

#include <QTest>

using namespace vc;

namespace {

// A card that passes every check; tests change one value.
QVariantMap goodCard()
{
    return {{"PRIZVISCHE", "Кам'янська"}, {"IMYA", "Мар'яна"}, {"NARODG_DATE", QDate(1980, 2, 29)}, {"SEX", "жіноча"},
            {"TAB_NOM", "17"}, {"IDENT_KOD", "2934512345"}, {"TEL", "(03849) 2-15-17"}, {"TEL_MOB", "-"}};
}

TRowValues valuesOf(const QVariantMap& m)
{
    return [m](const QString& column) { return m.value(column.toUpper()); };
}

} // namespace

class TestVerifyWorkers : public QObject {
    Q_OBJECT
    std::unique_ptr<test::SchemaDatabase> file;
    std::unique_ptr<db::Database> db;

private slots:
    void checks_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("message"); // empty: none
        QTest::addColumn<bool>("error");
        QTest::newRow("good card") << "" << QVariant() << "" << false;
        QTest::newRow("no surname") << "PRIZVISCHE" << QVariant(QStringLiteral("  ")) << "Не вказано прізвище" << true;
        QTest::newRow("no name") << "IMYA" << QVariant() << "Не вказано ім'я" << true;
        QTest::newRow("no birth date") << "NARODG_DATE" << QVariant() << "Не вказано дату народження" << true;
        QTest::newRow("birth after the check") << "NARODG_DATE" << QVariant(QDate(2031, 1, 1))
                                               << "Дата народження пізніша за дату перевірки" << true;
        QTest::newRow("no sex") << "SEX" << QVariant(QString()) << "Не вказано стать" << true;
        QTest::newRow("no tab number") << "TAB_NOM" << QVariant() << "Не вказано табельний номер" << false;
        QTest::newRow("short code") << "IDENT_KOD" << QVariant(QStringLiteral("12345")) << "Ідентифікаційний код має складатися з 10 цифр"
                                    << true;
        QTest::newRow("code with letters") << "IDENT_KOD" << QVariant(QStringLiteral("29345X2345"))
                                           << "Ідентифікаційний код має складатися з 10 цифр" << true;
        QTest::newRow("code not given") << "IDENT_KOD" << QVariant(QStringLiteral("-")) << "" << false;
        QTest::newRow("mobile with letters") << "TEL_MOB" << QVariant(QStringLiteral("067 abc 12 34")) << "Мобільний телефон: "
                                             << false;
    }
    void checks()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(QString, message);
        QFETCH(bool, error);
        QVariantMap card = goodCard();
        if (!column.isEmpty())
            card.insert(column, value);
        const QList<TVerifyMessage> found = CheckWorkerValues(valuesOf(card), QDate(2030, 6, 1));
        if (message.isEmpty()) {
            QVERIFY2(found.isEmpty(), qPrintable(found.value(0).text));
            return;
        }
        QCOMPARE(found.size(), 1);
        QVERIFY2(found[0].text.startsWith(message), qPrintable(found[0].text));
        QCOMPARE(found[0].kind == TVerifyKind::Error, error);
    }

    // Over a data set: the colours by worker, the dismissed left out unless asked, one card only,
    // the protocol in the data set's order; the current row is kept.
    void overADataSet()
    {
        db = test::AttachSchema(file);
        {
            db::Transaction tr(*db);
            tr.start();
            db::Query u(*db, tr);
            u.prepare(QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, povna_nazva) values (1, 1, 1, 1, 'Лікарня')"));
            u.execute();
            const struct {
                int id, status;
                const char* code;
                const char* tab;
            } cards[] = {{1, 0, "2934512345", "1"}, {2, 0, "12345", "2"}, {3, 0, "2934512345", ""}, {4, 9, "777", "4"}};
            for (const auto& c : cards) {
                db::Query q(*db, tr);
                q.prepare(QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                         "prizvische, imya, fio, narodg_date, sex, tab_nom, ident_kod, dic_stan_zapisi_id) values "
                                         "(1, 1, 1, 1, :id, 'Кам''янська', 'Мар''яна', 'Кам''янська М.', '1980-02-29', 'жіноча', :tab, "
                                         ":code, :s)"));
                q.setParam(QStringLiteral("id"), c.id);
                q.setParam(QStringLiteral("tab"), QString::fromLatin1(c.tab));
                q.setParam(QStringLiteral("code"), QString::fromLatin1(c.code));
                q.setParam(QStringLiteral("s"), c.status);
                q.execute();
            }
            tr.commit();
        }
        db::Transaction tr(*db, db::TransactionParams::readOnly());
        db::DataSet ds(*db, tr);
        ds.setSelectSql(QStringLiteral("select k.*, u.povna_nazva from reg_kadr_pd k join reg_ustan u on u.dic_oblast_id = k.dic_oblast_id "
                                       "and u.gruppa = k.gruppa and u.territoriy = k.territoriy and u.nom_ustan = k.nom_ustan "
                                       "order by k.reg_kadr_pd_id"));
        tr.start();
        ds.open();
        ds.setCurrentRow(2);
        const auto key = [](int id) { return TWorkerKey{{1, 1, 1, 1}, id}; };
        TVerify v;
        QVERIFY(!v.Verify(ds, false));
        QCOMPARE(ds.currentRow(), 2);
        QVERIFY(v.Failed());
        QCOMPARE(v.ColorOf(key(1)), 0);
        QCOMPARE(v.ColorOf(key(2)), 1);
        QCOMPARE(v.ColorOf(key(3)), 2);
        QCOMPARE(v.ColorOf(key(4)), 0); // dismissed: not checked
        QCOMPARE(v._getcolor(ds), 2);
        const QList<TWorkerProtocolLine> lines = v.Protocol(ds);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].worker, key(2));
        QCOMPARE(lines[0].institution, QStringLiteral("Лікарня"));
        QCOMPARE(lines[0].fio, QStringLiteral("Кам'янська М."));
        QCOMPARE(lines[1].worker, key(3));
        QCOMPARE(lines[1].message.kind, TVerifyKind::Warning);

        v.SetDismissed(true);
        v.Verify(ds, false);
        QCOMPARE(v.ColorOf(key(4)), 1);
        ds.setCurrentRow(0);
        QVERIFY(v.Verify(ds, true)); // the first card alone is good
        QVERIFY(!v.HasResults());
        tr.commit();
    }
};

VC_TEST_MAIN(TestVerifyWorkers)
#include "tst_verify_workers.moc"
