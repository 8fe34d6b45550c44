// The code table and the result list of the register checks, and the field rules: conditions
// parsed (a bad one reported with its field, never run), required and recommended fields, the
// lists of failing fields.
#include "core/tests/support/TestMain.h"
#include "core/db/Database.h"
#include "core/db/Transaction.h"
#include "core/tests/support/TestDatabase.h"
#include "verification/CheckFields.h"
#include "verification/VerifyResult.h"

#include <QTest>

using namespace vc;

class TestVerifyResult : public QObject {
    Q_OBJECT

private slots:
    void codeTexts() {
        QCOMPARE(GetVerifyErrorText(28), QStringLiteral("Пусті посади"));
        QCOMPARE(GetVerifyErrorText(4), QStringLiteral("Сума ставок для \"основного місця роботи\" не може бути більша за 1!"));
        QCOMPARE(GetVerifyErrorText(97), QStringLiteral("Статус працівника було змінено на \"звільнений\".\n Не заповнена дата "
                                                        "звільнення з роботи"));
        QCOMPARE(GetVerifyErrorText(206), QStringLiteral("У закладці \"Кваліфікація\" початкова дата проходження підготовки "
                                                         "більша за системну (поточну дату)"));
        QVERIFY(GetVerifyErrorText(207).isEmpty());
        QVERIFY(GetVerifyErrorText(0).isEmpty());
        QVERIFY(GetVerifyErrorText(191).isEmpty()); // its text is the record's own
        QVERIFY(IsOwnTextCode(69) && IsOwnTextCode(15) && IsOwnTextCode(202) && !IsOwnTextCode(81) && !IsOwnTextCode(203));
    }

    void resultList() {
        TVerifyResult r;
        QVERIFY(!r.Failed());
        QVERIFY(!r.Failed(QStringLiteral("49")));
        r.Add(1, 2, 3, 4, 10, 5, QStringLiteral("a"));
        r.Add(1, 2, 3, 4, 10, 5, QStringLiteral("b"));
        r.Add(1, 2, 3, 4, 10, 7);
        QCOMPARE(r.CodesError(QStringLiteral("[1,2,3,4,10]")), (QList<int>{5, 7}));
        QCOMPARE(r.ErrorMessage(1, 2, 3, 4, 10, 5), QStringLiteral("a"));
        QVERIFY(r.Exists(1, 2, 3, 4, 10, 7) && !r.Exists(1, 2, 3, 4, 11) && r.Exists(QStringLiteral("[1,2,3,4,10]"), 5));
        QVERIFY(r.Failed());
        // own-text codes show their text after the table text; 70 only in the full list; a text
        // stored for an ordinary code is never shown
        r.Add(1, 2, 3, 4, 11, 69, QStringLiteral(": Прізвище"));
        r.Add(1, 2, 3, 4, 11, 81, QStringLiteral("ніколи"));
        r.Add(1, 2, 3, 4, 11, 70, QStringLiteral(": Категорія"));
        QCOMPARE(r.MessagesText(1, 2, 3, 4, 11, false),
                 (QStringList{QStringLiteral("Заповнені не всі необхідні поля: Прізвище"),
                              QStringLiteral("Для працюючого співробітника заповнена дата звільнення з роботи")}));
        QCOMPARE(r.MessagesText(1, 2, 3, 4, 11, true).size(), 3);
        QCOMPARE(r.ErrorCount(), 5);
        QCOMPARE(r.GetErrorCode(3), 81);
        QCOMPARE(r.ErrorCodeRange(QStringLiteral("[1,2,3,4,11]"), 70, 70), 1 | 2 | 4);
        // the ignore list: a record holding only an ignored code does not fail
        TVerifyResult only;
        only.Add(1, 1, 1, 1, 1, 49);
        QVERIFY(!only.Failed(QStringLiteral("49")));
        QVERIFY(!only.Failed(QStringLiteral(" 48, 49 ")));
        only.Add(1, 1, 1, 1, 1, 129);
        QVERIFY(only.Failed(QStringLiteral("49")));
        only.Delete(1, 1, 1, 1, 1);
        QVERIFY(!only.Failed());
    }

    void conditions_data() {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<bool>("good");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<bool>("dash");
        QTest::addColumn<bool>("zero");
        QTest::addColumn<QStringList>("refused");
        QTest::newRow("none") << "" << true << false << false << false << QStringList();
        QTest::newRow("all accepts") << "~;~-;~0;" << true << true << true << true << QStringList();
        QTest::newRow("refused values") << "~;!X;!Кам'янка;" << true << true << false << false
                                        << QStringList{QStringLiteral("X"), QStringLiteral("Кам'янка")};
        QTest::newRow("no closing mark") << "~;!X" << false << false << false << false << QStringList();
        QTest::newRow("unknown item") << "~;' or 1=1 --;" << false << false << false << false << QStringList();
        QTest::newRow("empty refusal") << "!;" << false << false << false << false << QStringList();
    }
    void conditions() {
        QFETCH(QString, condition);
        QFETCH(bool, good);
        TCheckCondition c;
        QString why;
        QCOMPARE(ParseCheckCondition(condition, &c, &why), good);
        QCOMPARE(why.isEmpty(), good);
        if (!good)
            return;
        QTEST(c.acceptEmpty, "empty");
        QTEST(c.acceptDash, "dash");
        QTEST(c.acceptZero, "zero");
        QTEST(c.refused, "refused");
    }

    void fieldRules_data() {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<int>("checkType");
        QTest::addColumn<int>("controlType");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("errors");
        QTest::addColumn<QString>("warnings");
        QTest::newRow("required, dash") << "" << 1 << 1 << QVariant(QStringLiteral("-")) << "Прізвище" << "";
        QTest::newRow("required, filled") << "" << 1 << 1 << QVariant(QStringLiteral("Мар'яна")) << "" << "";
        QTest::newRow("dash accepted") << "~-;" << 1 << 1 << QVariant(QStringLiteral("-")) << "" << "";
        QTest::newRow("dash accepted, empty") << "~-;" << 1 << 1 << QVariant(QString()) << "Прізвище" << "";
        QTest::newRow("dash accepted, zero") << "~-;" << 1 << 2 << QVariant(0) << "" << "Прізвище";
        QTest::newRow("zero accepted as decimal") << "~0;" << 1 << 1 << QVariant(0.0) << "" << "";
        QTest::newRow("refused word") << "!X;" << 0 << 2 << QVariant(QStringLiteral("X")) << "" << "Прізвище";
        QTest::newRow("refused word, empty passes") << "!X;" << 0 << 1 << QVariant() << "" << "";
    }
    void fieldRules() {
        QFETCH(QString, condition);
        QFETCH(int, checkType);
        QFETCH(int, controlType);
        QFETCH(QVariant, value);
        const TCheckFieldList rules{TCheckFields(QStringLiteral("prizvische"), QStringLiteral("Прізвище"), condition,
                                                 checkType, controlType)};
        QString errors, warnings;
        const bool passed = VerifyCheckFields(rules, errors, warnings, {{QStringLiteral("PRIZVISCHE"), value}});
        QTEST(errors, "errors");
        QTEST(warnings, "warnings");
        QCOMPARE(passed, errors.isEmpty() && warnings.isEmpty());
    }

    void fieldLists() {
        const TCheckFieldList rules{
            TCheckFields(QStringLiteral("A1"), QStringLiteral("A"), {}, 1, 1),
            TCheckFields(QStringLiteral("B1"), QString(), {}, 1, 1),          // no description: the column
            TCheckFields(QStringLiteral("C1"), QStringLiteral("C"), {}, 1, 3), // fails silently
            TCheckFields(QStringLiteral("D1"), QStringLiteral("D"), QStringLiteral("~;!"), 1, 1), // bad rule
            TCheckFields(QStringLiteral("E1"), QStringLiteral("E"), {}, 1, 1), // the row lacks it
        };
        QString errors, warnings;
        QVERIFY(!VerifyCheckFields(rules, errors, warnings,
                                   {{QStringLiteral("A1"), QVariant()}, {QStringLiteral("B1"), QString()},
                                    {QStringLiteral("D1"), QVariant()}}));
        QCOMPARE(errors, QStringLiteral("A, B1"));
        QVERIFY(warnings.isEmpty());
        QVERIFY(rules[3].Problem().size() > 0);
        QVERIFY(rules[3].ProblemMessage().contains(QStringLiteral("\"D\" (D1)")));
        // a single one-letter description stays "A, "
        errors.clear();
        VerifyCheckFields({rules[0]}, errors, warnings, {{QStringLiteral("A1"), QVariant()}});
        QCOMPARE(errors, QStringLiteral("A, "));
        errors.clear();
        QVERIFY(!VerifyCheckFields({rules[2]}, errors, warnings, {{QStringLiteral("C1"), QVariant()}}));
        QVERIFY(errors.isEmpty() && warnings.isEmpty());
        QString columns = QStringLiteral("k.a1");
        AddCheckFieldColumns(rules, columns, QStringLiteral("k"));
        QCOMPARE(columns, QStringLiteral("k.a1, k.B1, k.C1, k.E1"));
    }

    // The rules of the database's field dictionary by table; a rule with a name that is no
    // column name is kept as a bad rule and checks nothing.
    void rulesFromDictionary() {
        test::SchemaDatabase file;
        db::Database database(file.params());
        database.attach();
        db::Transaction tr(database);
        tr.start();
        TCheckFieldList rules = PrepareCheckField(database, tr, QStringLiteral("reg_kadr_pd"));
        QVERIFY(!rules.isEmpty());
        QCOMPARE(rules.front().Field(), QStringLiteral("PRIZVISCHE"));
        QCOMPARE(rules.front().FieldDesc(), QStringLiteral("Прізвище"));
        for (const TCheckFields& r : rules)
            QVERIFY2(r.Problem().isEmpty(), qPrintable(r.ProblemMessage()));
        const int before = int(rules.size());
        rules = PrepareCheckField(database, tr, QStringLiteral("REG_KADR_PD"), {QStringLiteral("prizvische")});
        QCOMPARE(int(rules.size()), before - 1);
        database.executeImmediate(tr, QStringLiteral("update dic_fields set check_condition = '~;'' or 1=1' where "
                                                     "dic_tables_id = 99 and nazva = 'IMYA'"));
        rules = PrepareCheckField(database, tr, QStringLiteral("REG_KADR_PD"));
        const auto bad = std::find_if(rules.begin(), rules.end(), [](const TCheckFields& r) { return !r.Problem().isEmpty(); });
        QVERIFY(bad != rules.end());
        QCOMPARE(bad->Field(), QStringLiteral("IMYA"));
        QVERIFY(bad->ProblemMessage().startsWith(QStringLiteral("Некоректне правило перевірки поля \"Ім'я\" (IMYA)")));
        QString errors, warnings;
        VerifyCheckFields(rules, errors, warnings, {{QStringLiteral("IMYA"), QVariant()}});
        QVERIFY(errors.isEmpty());
        tr.rollback();
    }
};

VC_TEST_GUILESS_MAIN(TestVerifyResult)
#include "tst_verify_result.moc"
