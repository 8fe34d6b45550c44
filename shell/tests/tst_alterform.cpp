// The declined-forms window: stored text built from the rows and read back, the source word and
// gender of a worker, and the rows written to DICTIONARYALTER.
#include "core/tests/support/TestMain.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/tests/support/TestDatabase.h"
#include "core/tests/support/SchemaCopyTest.h"
#include "shell/declension/AlterForm.h"
#include "shell/declension/AlterStore.h"
#include "shell/tests/ShellTestSupport.h"

#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace vc;
using namespace vc::declension;

class TstAlterForm : public test::SchemaCopyTest {
    Q_OBJECT
    const TInstitutionKey m_key{3, 1, 2, 10};

    void exec(const QString& sql, const QVariantMap& params = {}) { test::ExecuteCommitted(m_data->pFIBDatabase(), sql, params); }
    QVariant storedText(int id, const QString& table, const QString& field) {
        db::Database& database = m_data->pFIBDatabase();
        db::Transaction tr(database);
        db::Query q(database, tr);
        q.setSql(QStringLiteral("select alterword from dictionaryalter where dictionaryid = :id and "
                                "dictionaryname = :t and field = :f"));
        q.setParam(QStringLiteral("id"), id);
        q.setParam(QStringLiteral("t"), table);
        q.setParam(QStringLiteral("f"), field);
        q.execute();
        return q.next() ? QVariant(q.value(0).toString()) : QVariant();
    }
    // Opens the window on a word, lets `edit` change the rows, saves; returns the stored text.
    void openAndSave(const QString& table, int id, const QString& field,
                     const std::function<void(TAlterForm&)>& edit = {}) {
        TAlterForm form;
        form.SetTarget(m_key, id, table, field);
        form.LoadForms();
        if (edit)
            edit(form);
        QVERIFY(form.Save());
    }

private slots:
    void initTestCase() {
        attachSchemaCopy();
        exec(QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva) "
                            "values (3, 1, 2, 10, 'Лікарня')"));
        const QList<QVariantList> workers = {{1, "Шевченко", "Іван", "Іванович", "чоловіча"},
                                             {2, "Шевченко", "Мар'яна", "Іванівна", "жіноча"},
                                             {3, "Коваль", "Олена", "Петрівна", QVariant()}};
        for (const QVariantList& w : workers)
            exec(QStringLiteral("insert into reg_kadr_pd (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                                "prizvische, imya, pobatkovi, sex) values (3, 1, 2, 10, :id, :p, :i, :b, :s)"),
                 {{"id", w[0]}, {"p", w[1]}, {"i", w[2]}, {"b", w[3]}, {"s", w[4]}});
    }
    void cleanupTestCase() { m_data.reset(); }

    // Text ↔ rows without the database.
    void storedTextRoundTrip() {
        AlterSource source{QStringLiteral("Шевченко"), gMasculine, awLastName};
        QStringList rows = FormsFromStoredText(QString(), source);
        QCOMPARE(rows.at(cGenitive), QStringLiteral("Шевченка"));
        QCOMPARE(StoredTextFromForms(rows, source), QStringLiteral("N=Шевченко"));
        rows[cGenitive] = QStringLiteral("Шевченкa");
        rows[cVocative] = QString(); // an emptied row is left out
        const QString text = StoredTextFromForms(rows, source);
        QCOMPARE(text, QStringLiteral("N=Шевченко;G=Шевченкa"));
        const QStringList back = FormsFromStoredText(text, source);
        QCOMPARE(back.at(cGenitive), QStringLiteral("Шевченкa"));
        QCOMPARE(back.at(cVocative), QStringLiteral("Шевченку")); // missing entry: automatic form
        // Without an N entry the nominative is the word of the record.
        QCOMPARE(FormsFromStoredText(QStringLiteral("D=x"), source).at(cNominative), QStringLiteral("Шевченко"));
        // Nothing stored and no word: empty rows.
        QCOMPARE(FormsFromStoredText(QString(), AlterSource{}), QStringList(7));
    }

    void genderFromSex_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("genitive");
        QTest::newRow("чоловіча") << 1 << QStringLiteral("Шевченка");
        QTest::newRow("жіноча") << 2 << QStringLiteral("Шевченко");
        QTest::newRow("не вказана") << 3 << QStringLiteral("Коваль"); // feminine forms
    }
    void genderFromSex() {
        QFETCH(int, id);
        QFETCH(QString, genitive);
        TAlterForm form;
        form.SetTarget(m_key, id, QStringLiteral("reg_kadr_pd"), QStringLiteral("PRIZVISCHE"));
        form.LoadForms();
        QCOMPARE(form.Rows().at(cGenitive), genitive);
    }

    // Saving without changes stores N alone; a corrected genitive adds G; changing it back
    // to the automatic form leaves N alone again.
    void saveCorrections() {
        const QString t = QStringLiteral("REG_KADR_PD"), f = QStringLiteral("IMYA");
        openAndSave(QStringLiteral("reg_kadr_pd"), 2, f);
        QCOMPARE(storedText(2, t, f), QVariant(QStringLiteral("N=Мар'яна")));
        openAndSave(QStringLiteral("reg_kadr_pd"), 2, f, [](TAlterForm& form) {
            QCOMPARE(form.Rows().at(cGenitive), QStringLiteral("Мар'яни"));
            form.Editor()->item(cGenitive, 1)->setText(QStringLiteral("Мар'яночки"));
        });
        QCOMPARE(storedText(2, t, f), QVariant(QStringLiteral("N=Мар'яна;G=Мар'яночки")));
        {
            TAlterForm form;
            form.SetTarget(m_key, 2, QStringLiteral("reg_kadr_pd"), f);
            form.LoadForms();
            QCOMPARE(form.Rows().at(cGenitive), QStringLiteral("Мар'яночки"));
        }
        openAndSave(QStringLiteral("reg_kadr_pd"), 2, f, [](TAlterForm& form) {
            form.Editor()->item(cGenitive, 1)->setText(QStringLiteral("Мар'яни"));
        });
        QCOMPARE(storedText(2, t, f), QVariant(QStringLiteral("N=Мар'яна")));
    }

    // A correction for one institution changes its own row, never the shared row of region 100.
    void sharedRowStaysUnchanged() {
        const QVariantMap key{{"g", m_key.Group}, {"t", m_key.Territory}, {"n", m_key.Institution}};
        QVariantMap shared = key;
        shared.insert("o", 100);
        shared.insert("w", QStringLiteral("N=Шевченко;G=Шевченкові"));
        exec(QStringLiteral("insert into dictionaryalter (dic_oblast_id, gruppa, territoriy, nom_ustan, dictionaryid, "
                            "dictionaryname, field, alterword) values (:o, :g, :t, :n, 1, 'REG_KADR_PD', 'PRIZVISCHE', :w)"),
             shared);
        // Only the shared row exists: it is the one read and written.
        openAndSave(QStringLiteral("reg_kadr_pd"), 1, QStringLiteral("PRIZVISCHE"), [](TAlterForm& form) {
            QCOMPARE(form.Rows().at(cGenitive), QStringLiteral("Шевченкові"));
        });
        QVariantMap own = key;
        own.insert("o", m_key.Region);
        own.insert("w", QStringLiteral("N=Шевченко"));
        exec(QStringLiteral("insert into dictionaryalter (dic_oblast_id, gruppa, territoriy, nom_ustan, dictionaryid, "
                            "dictionaryname, field, alterword) values (:o, :g, :t, :n, 1, 'REG_KADR_PD', 'PRIZVISCHE', :w)"),
             own);
        openAndSave(QStringLiteral("reg_kadr_pd"), 1, QStringLiteral("PRIZVISCHE"), [](TAlterForm& form) {
            form.Editor()->item(cDative, 1)->setText(QStringLiteral("Шевченкові"));
        });
        db::Database& database = m_data->pFIBDatabase();
        db::Transaction tr(database);
        db::Query q(database, tr);
        q.setSql(QStringLiteral("select dic_oblast_id, alterword from dictionaryalter where dictionaryid = 1 and "
                                "field = 'PRIZVISCHE' order by dic_oblast_id"));
        q.execute();
        QVERIFY(q.next());
        QCOMPARE(q.value(1).toString(), QStringLiteral("N=Шевченко;D=Шевченкові"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 100);
        QCOMPARE(q.value(1).toString(), QStringLiteral("N=Шевченко;G=Шевченкові"));
    }

    // A record that does not exist and empty rows: nothing is written.
    void nothingToStore() {
        openAndSave(QStringLiteral("reg_kadr_pd"), 99, QStringLiteral("IMYA"));
        QVERIFY(!storedText(99, QStringLiteral("REG_KADR_PD"), QStringLiteral("IMYA")).isValid());
    }

    // Names that are not plain identifiers never reach the statement text.
    void unsafeNamesGiveNoWord() {
        db::Database& database = m_data->pFIBDatabase();
        db::Transaction tr(database);
        const AlterSource s = ReadAlterSource(database, tr, {m_key, 1, QStringLiteral("reg_kadr_pd"),
                                                             QStringLiteral("imya from rdb$database --")});
        QVERIFY(s.value.isEmpty());
        const AlterSource other = ReadAlterSource(database, tr, {m_key, 1, QStringLiteral("reg_nakaz"), QStringLiteral("nazva")});
        QVERIFY(other.value.isEmpty());
    }

    void windowSavesByF2() {
        TAlterForm form;
        form.SetTarget(m_key, 1, QStringLiteral("reg_kadr_pd"), QStringLiteral("POBATKOVI"));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.Rows().at(cDative), QStringLiteral("Івановичеві"));
        // F2 saves from inside the grid too, even while a cell is being edited: the grid does
        // not take the key for its own cell editing.
        form.Editor()->setFocus();
        form.Editor()->setCurrentCell(cDative, 1);
        form.Editor()->editItem(form.Editor()->item(cDative, 1));
        QTRY_VERIFY(form.Editor()->viewport()->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(storedText(1, QStringLiteral("REG_KADR_PD"), QStringLiteral("POBATKOVI")),
                 QVariant(QStringLiteral("N=Іванович")));
    }
};

VC_TEST_MAIN(TstAlterForm)
#include "tst_alterform.moc"
