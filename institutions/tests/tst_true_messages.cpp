// What the user is told when a save of the institution editor cannot go through: each failure
// through its real path gives its own Ukrainian text (never the engine's English one), and
// nothing of the refused save is stored.
#include "core/tests/support/TestMain.h"
#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "institutions/tests/UstanFixture.h"
#include "institutions/ustan/UstanData.h"
#include "institutions/ustan/UstanEditor.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>

using namespace vc;
using namespace vc::ustan;

class TstTrueMessages : public QObject {
    Q_OBJECT
    test::UstanFixture f;
    QStringList m_messages;
    std::unique_ptr<db::DataSet> m_ds;

    void openOn(db::Database& database, db::Transaction& tr, const TInstitutionKey& k) {
        m_ds = std::make_unique<db::DataSet>(database, tr);
        ApplyRegisterQuery(*m_ds, {}, RegisterOrderBy());
        m_ds->setCachedUpdates(true);
        tr.startIfNeeded();
        m_ds->open();
        QVERIFY(m_ds->locate(QStringLiteral("dic_oblast_id;gruppa;territoriy;nom_ustan"),
                             QVariantList{k.Region, k.Group, k.Territory, k.Institution}));
        m_ds->edit();
    }

    // Types `text` into the name box of the editor on 3/1/2/10 and saves; the one message shown.
    QString saveName(db::Database& database, db::Transaction& tr, const QString& column, const QString& text,
                     db::Transaction* writeTr = nullptr) {
        m_messages.clear();
        openOn(database, tr, {3, 1, 2, 10});
        if (writeTr)
            m_ds->setUpdateTransaction(*writeTr);
        TFormReg_UstanEd w(*m_ds);
        w.show();
        QWidget* box = w.ControlOf(column);
        if (auto* e = qobject_cast<QLineEdit*>(box))
            e->setText(text);
        else if (auto* m = qobject_cast<QPlainTextEdit*>(box))
            m->setPlainText(text);
        const bool saved = w.Save();
        w.reject();
        m_ds.reset();
        if (tr.isActive())
            tr.rollback();
        if (saved)
            return QStringLiteral("<saved>");
        return m_messages.size() == 1 ? m_messages.first() : m_messages.join(QStringLiteral(" | "));
    }

private slots:
    void initTestCase() {
        f.create();
        f.placeHospital();
        test::KeepMessages(m_messages, test::AnswerYesOrOk);
    }
    void cleanupTestCase() { SetMessageHandler({}); }

    void refusedSave_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("lockedByOther");
        QTest::addColumn<QStringList>("said"); // every part must be in the message
        QTest::newRow("name too long") << "NAZVA" << QString(1001, QChar(0x0430)) << false
                                       << QStringList{"«Скорочена назва»", "не більше 1000 символів", "1001"};
        QTest::newRow("full name too long") << "POVNA_NAZVA" << QString(1200, QChar(0x0431)) << false
                                            << QStringList{"«Повна назва»", "1000"};
        QTest::newRow("emoji") << "NAZVA" << QString::fromUtf8("Лікарня \xF0\x9F\x98\x80 Мар'яни") << false
                               << QStringList{"«Скорочена назва»", QString::fromUtf8("«\xF0\x9F\x98\x80»")};
        QTest::newRow("Łódź") << "NAZVA" << QStringLiteral("Лікарня Łódź") << false
                              << QStringList{"«Скорочена назва»", "«Ł»", "«ó»", "«ź»"};
        QTest::newRow("row locked by another user") << "NAZVA" << QStringLiteral("Лікарня Мар'яни") << true
                                                    << QStringList{"змінює інший користувач", "«Міська лікарня №1»"};
    }
    void refusedSave() {
        QFETCH(QString, column);
        QFETCH(QString, text);
        QFETCH(bool, lockedByOther);
        QFETCH(QStringList, said);
        // Another attachment holds the row in an open transaction.
        db::Database other(f.schema->params());
        other.attach();
        db::Transaction holding(other);
        if (lockedByOther) {
            holding.start();
            other.executeImmediate(holding, QStringLiteral("update reg_ustan set adres = 'вул. Соборна' "
                                                           "where territoriy = 2 and nom_ustan = 10"));
        }
        const QString message = saveName(*f.db, *f.tr, column, text);
        if (holding.isActive())
            holding.rollback();
        for (const QString& part : said)
            QVERIFY2(message.contains(part), qPrintable(message));
        for (const char* english : {"lock conflict", "deadlock", "truncation", "expected length", "Exception", "vc::"})
            QVERIFY2(!message.contains(QLatin1String(english)), qPrintable(message));
        QCOMPARE(f.scalar("select nazva from reg_ustan where territoriy = 2 and nom_ustan = 10").toString(),
                 QStringLiteral("Міська лікарня №1"));
        QCOMPARE(f.scalar("select povna_nazva from reg_ustan where territoriy = 2 and nom_ustan = 10").toString(),
                 QStringLiteral("Міська лікарня №1"));
        // The refusal leaves the way open: a correct name saves.
        QCOMPARE(saveName(*f.db, *f.tr, column, QStringLiteral("Лікарня Мар'яни")), QStringLiteral("<saved>"));
        f.exec("update reg_ustan set nazva = 'Міська лікарня №1', povna_nazva = 'Міська лікарня №1' "
               "where territoriy = 2 and nom_ustan = 10");
    }

    // A database switched to read-only: the save is refused with a Ukrainian text, not stored.
    void readOnlyDatabase() {
        const QString gfix = QStandardPaths::findExecutable(QStringLiteral("gfix"));
        if (gfix.isEmpty())
            QSKIP("gfix is not installed");
        test::SchemaDatabase copy;
        {
            db::Database d(copy.params());
            d.attach();
            db::Transaction tr(d);
            for (const char* sql :
                 {"insert into dic_rayon_ustan (dic_oblast_id, dic_rayon_ustan_id, nazva) values (3, 1, 'Міськрада')",
                  "insert into dic_nas_punkt (dic_oblast_id, dic_rayon_ustan_id, dic_nas_punkt_id, nazva, "
                  "dic_tip_nas_punkt_id) values (3, 1, 1, 'Кам''янець-Подільський', 1)",
                  "insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva_obl, nazva_grp, nazva_ter, "
                  "nazva, povna_nazva, kod_edrpou, priznak, dic_tip_zakladu_id, dic_tip_ustan_id, dic_nach_id, "
                  "dic_oblast_nas_id, dic_rayon_ustan_id, dic_nas_punkt_id) values (3, 1, 2, 10, 'Луганська', 'Міста', "
                  "'Кам''янець-Подільський', 'Стара', 'Стара', '01234567', 'місто', 1, 1, 1, 3, 1, 1)"}) {
                tr.startIfNeeded();
                d.executeImmediate(tr, QString::fromUtf8(sql));
                tr.commit();
            }
        }
        QProcess p;
        p.start(gfix, {QStringLiteral("-user"), QStringLiteral("SYSDBA"), QStringLiteral("-mode"),
                       QStringLiteral("read_only"), copy.path()});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        db::Database d(copy.params());
        d.attach();
        db::Transaction read(d, db::TransactionParams::readOnly());
        db::Transaction write(d);
        const QString message = saveName(d, read, QStringLiteral("ADRES"), QStringLiteral("вул. Соборна"), &write);
        QVERIFY2(message.contains(QStringLiteral("лише для читання")), qPrintable(message));
        QVERIFY2(!message.contains(QStringLiteral("read-only")), qPrintable(message));
    }
};

VC_TEST_MAIN(TstTrueMessages)
#include "tst_true_messages.moc"
