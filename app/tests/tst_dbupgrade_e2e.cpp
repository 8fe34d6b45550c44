// The program started through its composition root on a demo database of the previous release
// (197): the start-up's upgrade brings it to the program's release, with the restore point taken
// before the step and the script told in the update window; after the scripts the same start
// stamps today's date, offers the standardisation of the dictionaries and the periodic maintenance
// (both accepted here, both done, both told in the update window) and warns of the erroneous
// regions with the support contacts; then "Корегування бази" from the main menu runs the
// maintenance and reports success, and the data stay as they were.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ProgramFixture.h"
#include "app/tests/support/ToolSkips.h"
#include "core/data/VellData.h"
#include "core/db/Database.h"
#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"
#include "core/tests/support/TestDatabase.h"
#include "service/database/Archive.h"
#include "service/database/RestorePoint.h"
#include "shell/mainwindow/MainWindow.h"
#include "shell/widgets/UpdateProgress.h"

#include <QAction>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace vc;

class TstDbUpgradeE2E : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        VC_SKIP_WITHOUT_SEVEN_ZIP();
        m_home = std::make_unique<apptest::TDemoHome>();
        // the demo as the previous release left it: without the release-198 index and stamped 197
        db::Database d(test::embeddedParams(m_home->databasePath()));
        d.attach();
        test::ExecuteImmediateCommitted(d, QStringLiteral("drop index IDX_REG_LOG_DATE_TIME"));
        apptest::Exec(d, QStringLiteral("update prg_tuning set gdb_ver = '1.0.0.197.0', syst_date = '2001-02-03'"));
        // release 197 had the worker statuses before their reference script
        apptest::Exec(d, QStringLiteral("update dic_tables set version = 0 where nazva = 'DIC_STAN_ZAPISI'"));
        m_workers = apptest::Scalar(d, QStringLiteral("select count(*) from reg_kadr_pd")).toInt();
        m_installation = apptest::Rows(d, QStringLiteral("select pa_obl, pa_nom_u from prg_tuning"));
        // a region row of the erroneous extended codes
        apptest::Exec(d, QStringLiteral("insert into dic_oblast (dic_oblast_id, nazva) values (10003, :name)"),
                      {{"name", QStringLiteral("Кам'янець-Подільський")}});
        d.detach();
        // the periodic maintenance is due at every start (its period is below a day), and the
        // support contacts are known
        IniFile keyReg(QDir(m_home->path()).filePath(QStringLiteral("KeyReg.ini")));
        QVERIFY(keyReg.writeInteger(QStringLiteral("TPrgTuning"), QStringLiteral("GBAK_PERIOD_Text"), -1));
        QVERIFY(keyReg.writeString(QStringLiteral("Support"), QStringLiteral("Phone"), QStringLiteral("+380 44 000-00-00")));
        QVERIFY(keyReg.writeString(QStringLiteral("Support"), QStringLiteral("EMail"), QStringLiteral("support@example.org")));
        QVERIFY(keyReg.writeString(QStringLiteral("Support"), QStringLiteral("WebSite"), QStringLiteral("https://example.org")));
        m_program = std::make_unique<apptest::TTestProgram>(*m_home);
        // both offers after the scripts are accepted
        m_program->SetAnswerer([](const MessageRequest& r) {
            if (r.text.startsWith(QStringLiteral("Версії еталонних довідників були оновлені.")) ||
                r.text.startsWith(QStringLiteral("Для зменшення розміру і перевірки коректності даних")))
                return int(mrYes);
            return ModalResultOf(r.defaultButton);
        });
        if (!m_program->Start()) {
            // the maintenance's own reason is in the program's log, which goes with the work folder
            QFile log(QDir(m_home->path()).filePath(QStringLiteral("vellumcare.log")));
            const QString tail = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()).right(6000) : QString();
            QFAIL(qPrintable(m_program->Errors().join(QLatin1Char('\n')) + QStringLiteral("\n--- the program's log:\n") + tail));
        }
    }
    void cleanupTestCase()
    {
        m_program.reset();
        m_home.reset();
    }

    void startUpgradesTheDatabase()
    {
        db::Database& d = VellData()->pFIBDatabase();
        QCOMPARE(apptest::Scalar(d, QStringLiteral("select gdb_ver from prg_tuning")).toString().trimmed(),
                 QStringLiteral("1.0.0.198.2"));
        QCOMPARE(apptest::Scalar(d, QStringLiteral("select count(*) from rdb$indices where rdb$index_name = 'IDX_REG_LOG_DATE_TIME'")).toInt(), 1);
        QCOMPARE(apptest::Scalar(d, QStringLiteral("select count(*) from reg_kadr_pd")).toInt(), m_workers);
        service::TArchive point(true);
        point.ArchiveName = service::RestorePointPath();
        QVERIFY(point.IsFileExists(QStringLiteral("VELLUMCARE.GDB")));
        // the update window showed the script; the start is over, so it may be closed
        TFUpdateProgress* window = TFUpdateProgress::Existing();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY2(window->LogText().contains(QStringLiteral("Оновлення бази даних з файлу update198.sql")),
                 qPrintable(window->LogText()));
        QVERIFY(!window->IsAnimating());
        QVERIFY(window->bOk()->isEnabled());
        // the only warning is the regions check's
        QCOMPARE(m_program->Errors(),
                 QStringList{QStringLiteral("В довіднику областей виявлено помилкові записи (дублюючі записи з кодами  "
                                            "більше 10000). \r\nБазу даних необхідно відкорегувати. Зв'яжіться з "
                                            "розробниками програми: \r\n+380 44 000-00-00\r\nsupport@example.org\r\n"
                                            "https://example.org")});
    }

    // After the scripts: today's date stamped (the installation code kept), the dictionaries
    // brought to their reference scripts, the periodic maintenance run, in that order.
    void startOffersTheStepsAfterTheScripts()
    {
        db::Database& d = VellData()->pFIBDatabase();
        QCOMPARE(apptest::Scalar(d, QStringLiteral("select syst_date from prg_tuning")).toDate(), QDate::currentDate());
        QCOMPARE(apptest::Rows(d, QStringLiteral("select pa_obl, pa_nom_u from prg_tuning")), m_installation);

        QStringList texts;
        QList<int> answers;
        for (const auto& m : m_program->Messages()) {
            texts << m.text;
            answers << m.answer;
        }
        const QStringList expected{
            QStringLiteral("Версії еталонних довідників були оновлені. \r\nВиконати приведення довідників бази даних до "
                           "еталонного вигляду?"),
            QStringLiteral("Для зменшення розміру і перевірки коректності даних потрібно виконати корегування "
                           "бази.\r\nБажаєте виконати корегування зараз?"),
            QStringLiteral("Корегування виконано успішно!"),
        };
        int at = -1;
        for (const QString& text : expected) {
            const int next = int(texts.indexOf(text, at + 1));
            QVERIFY2(next > at, qPrintable(text + QStringLiteral("\n---\n") + texts.join(QLatin1Char('\n'))));
            at = next;
        }
        QCOMPARE(answers.at(int(texts.indexOf(expected.first()))), int(mrYes));
        // the dictionaries' result is a line of the update window, not a box
        QVERIFY2(!texts.contains(QStringLiteral("Приведення довідників до еталонного вигляду виконано успішно!")),
                 qPrintable(texts.join(QLatin1Char('\n'))));
        // the update window tells the script, the dictionaries' result and the maintenance, in order
        const QString log = TFUpdateProgress::Existing()->LogText();
        qsizetype from = 0;
        for (const QString& line : {QStringLiteral("Оновлення бази даних з файлу update198.sql"),
                                    QStringLiteral("Приведення довідників до еталонного вигляду виконано успішно!"),
                                    QStringLiteral("Корегування бази даних...")}) {
            const qsizetype found = log.indexOf(line, from);
            QVERIFY2(found >= 0, qPrintable(line + QStringLiteral("\n---\n") + log));
            from = found + line.size();
        }
        QVERIFY2(!log.contains(QStringLiteral("Під час корегування БД виникли помилки")), qPrintable(log));
        // the reference script of the worker statuses (version 1) is in the database
        QCOMPARE(apptest::Scalar(d, QStringLiteral("select nazva3 from dic_stan_zapisi where dic_stan_zapisi_id = 5")).toString(),
                 QStringLiteral("тимчасово відсутні без ставки"));
        QCOMPARE(apptest::Scalar(d, QStringLiteral("select version from dic_tables where nazva = 'DIC_STAN_ZAPISI'")).toInt(), 1);
        QCOMPARE(apptest::Scalar(d, QStringLiteral("select count(*) from reg_kadr_pd")).toInt(), m_workers);
    }

    void maintenanceFromTheMenu()
    {
        QAction* action = m_program->MainForm().Action(QStringLiteral("N33z"));
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        m_program->ClearMessages();
        action->trigger();
        QStringList texts;
        for (const auto& m : m_program->Messages())
            texts << m.text;
        QVERIFY2(texts.contains(QStringLiteral("Корегування виконано успішно!")), qPrintable(texts.join(QLatin1Char('\n'))));
        db::Database& d = VellData()->pFIBDatabase();
        QVERIFY(d.isAttached());
        QCOMPARE(apptest::Scalar(d, QStringLiteral("select count(*) from reg_kadr_pd")).toInt(), m_workers);
        QCOMPARE(apptest::Scalar(d, QStringLiteral("select cast(gbak_last as date) from prg_tuning2")).toDate(),
                 QDate::currentDate());
    }

private:
    std::unique_ptr<apptest::TDemoHome> m_home;
    std::unique_ptr<apptest::TTestProgram> m_program;
    int m_workers = 0;
    QList<QVariantList> m_installation;
};

VC_TEST_MAIN(TstDbUpgradeE2E)
#include "tst_dbupgrade_e2e.moc"
