// The program's own office: an office killed or hung in the middle of a document makes the
// operation fail and the program go on; the next document starts a new office; what earlier
// runs left behind is removed; a machine without an office is told so.

#include "core/tests/support/TestMain.h"
#include "office/engine/OfficeService.h"
#include "office/export/SuiteChoice.h"
#include "office/office/Excel.h"
#include "office/office/OpenOffice.h"
#include "office/office/Word.h"
#include "office/tests/OfficeFixture.h"

#include "core/hooks/MessageDialog.h"
#include "core/settings/Settings.h"

#include <QElapsedTimer>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace vc;
using namespace vc::test;

namespace {

output::OfficeService& officeOfficeservice() { return output::OfficeService::instance(); }

// A process id that no process has (a child that has ended and been reaped).
qint64 deadPid() {
    const pid_t p = ::fork();
    if (p == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(p, &status, 0);
    return p;
}

} // namespace

class TestOfficeService : public QObject {
    Q_OBJECT
    OfficeTestEnv env;
    QStringList messages;

private slots:
    void initTestCase() {
        env.initTelling(messages, [](const MessageRequest& r) { return r.defaultButton == TMsgDlgBtn::mbYes ? int(mrYes) : int(mrOk); });
    }
    void cleanupTestCase() {
        env.cleanupTelling();
    }
    void init() { messages.clear(); }

    // The office started for the first document: our own process, pipe and profile.
    void startsItsOwnOffice() {
        TOpenOffice oo;
        QVERIFY(oo.CreateDocumentWriter());
        QVERIFY(officeOfficeservice().isRunning());
        QVERIFY(officeOfficeservice().pipeName().startsWith(QLatin1String("vellumcare_office_")));
        QVERIFY(QFileInfo(officeOfficeservice().profileDir()).isDir());
        QVERIFY(QFileInfo::exists(QStringLiteral("/tmp/OSL_PIPE_%1_%2").arg(::getuid()).arg(officeOfficeservice().pipeName())));
        QVERIFY(oo.CloseDocument());
        QVERIFY(oo.GetVerion() >= 7);
    }

    // A write to the pipe of an office that has just died comes back as an error of the write
    // (EPIPE), whatever SIGPIPE handler stood before the office started: a test harness or a
    // crash reporter puts its own there, and that one ends the program as the default does.
    void brokenPipeIsAnErrorNotTheEnd() {
        officeOfficeservice().shutdown();
        struct sigaction reporter {};
        reporter.sa_handler = [](int) { ::_exit(99); };
        sigemptyset(&reporter.sa_mask);
        struct sigaction before {};
        QCOMPARE(::sigaction(SIGPIPE, &reporter, &before), 0);
        TOpenOffice oo;
        QVERIFY(oo.CreateDocumentWriter());
        struct sigaction now {};
        QCOMPARE(::sigaction(SIGPIPE, nullptr, &now), 0);
        QVERIFY(now.sa_handler == SIG_IGN);
        int ends[2];
        QCOMPARE(::pipe(ends), 0);
        ::close(ends[0]);
        errno = 0;
        QCOMPARE(::write(ends[1], "x", 1), ssize_t(-1));
        QCOMPARE(errno, EPIPE);
        ::close(ends[1]);
        QVERIFY(oo.CloseDocument());
    }

    // Killed (a crash) or stopped (a hang, caught by the bound on each call) in the middle of a
    // document: the call fails, the program goes on, the next document gets a new office.
    void officeLostMidDocument_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("signal");
        QTest::newRow("OpenOffice, killed") << "odf" << int(SIGKILL);
        QTest::newRow("MS Office, killed") << "ms" << int(SIGKILL);
        QTest::newRow("OpenOffice, hung") << "odf" << int(SIGSTOP);
        QTest::newRow("MS Office, hung") << "ms" << int(SIGSTOP);
    }
    void officeLostMidDocument() {
        QFETCH(QString, kind);
        QFETCH(int, signal);
        std::unique_ptr<IOfficeSpreadSheetDocumentExport> doc;
        if (kind == u"odf")
            doc = std::make_unique<TOpenOffice>();
        else
            doc = std::make_unique<TExcel>();
        QVERIFY(doc->CreateDocumentFromTemplate(officeData(QStringLiteral("sheet.fods"))));
        QVERIFY(doc->InsertIntoCell(0, 0, QStringLiteral("до збою")));
        const qint64 oldPid = officeOfficeservice().pid();
        const QString oldProfile = officeOfficeservice().profileDir();
        const int starts = officeOfficeservice().startCount();
        officeOfficeservice().setCallTimeout(1500);
        officeOfficeservice().killOffice(signal);
        QElapsedTimer t;
        t.start();
        QVERIFY(!doc->InsertIntoCell(0, 1, QStringLiteral("після збою")));
        QVERIFY(t.elapsed() < 10000);
        officeOfficeservice().setCallTimeout(120000);
        QVERIFY(!doc->InsertIntoCell(0, 2, QStringLiteral("ще раз")));
        QVERIFY(!doc->DocumentVisible());
        // The user is told once, in Ukrainian, naming the document and the reason.
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(QStringLiteral("«sheet»")), qPrintable(messages[0]));
        QVERIFY2(messages[0].contains(signal == SIGKILL ? QStringLiteral("несподівано завершив роботу")
                                                        : QStringLiteral("не відповідає")),
                 qPrintable(messages[0]));
        QVERIFY(!messages[0].contains(QLatin1String("URP")));
        // The next document: a new office, the old one gone with its files.
        std::unique_ptr<IOfficeSpreadSheetDocumentExport> next;
        if (kind == u"odf")
            next = std::make_unique<TOpenOffice>();
        else
            next = std::make_unique<TExcel>();
        QVERIFY(next->CreateDocumentFromTemplate(officeData(QStringLiteral("sheet.fods"))));
        QVERIFY(next->InsertIntoCell(0, 0, QStringLiteral("новий офіс")));
        QVERIFY(next->DocumentVisible());
        QCOMPARE(officeOfficeservice().startCount(), starts + 1);
        QVERIFY(officeOfficeservice().pid() != oldPid);
        QVERIFY(::kill(pid_t(oldPid), 0) != 0);
        QVERIFY(!QFileInfo::exists(oldProfile));
        const StoredSheet s = kind == u"odf" ? readOds(output::lastStoredDocument()) : readXlsx(output::lastStoredDocument());
        QCOMPARE(s.text(0, 0), QStringLiteral("новий офіс"));
    }

    // A text document whose office died: Word lets the error reach the caller, OpenOffice
    // reports false.
    void textDocumentOfficeLost() {
        TOpenOffice oo;
        TWord word;
        QVERIFY(oo.CreateDocumentFromTemplate(officeData(QStringLiteral("letter.fodt"))));
        QVERIFY(word.CreateDocumentFromTemplate(officeData(QStringLiteral("letter.fodt"))));
        officeOfficeservice().killOffice(SIGKILL);
        // Both sides report the failure the same way: false, and the user told once per document.
        QVERIFY(!oo.ReplaceText(QStringLiteral("<NAZVA>"), QStringLiteral("x"), 10, {}));
        QVERIFY(!word.ReplaceText(QStringLiteral("<NAZVA>"), QStringLiteral("x"), 10, {}));
        QVERIFY(!oo.ReplaceText(QStringLiteral("<NAZVA>"), QStringLiteral("y"), 10, {}));
        QCOMPARE(messages.size(), 2);
        QVariant one = 1;
        QVERIFY(!word.FillTextTable(one, 0, {}, -1, {}, 1, true));
        QVERIFY(oo.CreateDocumentFromTemplate(officeData(QStringLiteral("letter.fodt"))));
        QVERIFY(oo.ReplaceText(QStringLiteral("<NAZVA>"), QStringLiteral("x"), 10, {}));
    }

    // Profiles and pipes of earlier runs whose process is gone are removed at the next start;
    // those of a live process are left alone.
    void removesLeftoversOfEarlierRuns() {
        officeOfficeservice().shutdown();
        const qint64 dead = deadPid();
        const QString staleProfile =
            QDir::tempPath() + QLatin1Char('/') + output::OfficeService::leftoverPrefix() + QString::number(dead) + QStringLiteral("-abcdef");
        QVERIFY(QDir().mkpath(staleProfile + QStringLiteral("/user")));
        const QString stalePipe = QStringLiteral("/tmp/OSL_PIPE_%1_vellumcare_office_%2_1_00000000").arg(::getuid()).arg(dead);
        QFile pipe(stalePipe);
        QVERIFY(pipe.open(QIODevice::WriteOnly));
        pipe.close();
        const QString liveProfile = QDir::tempPath() + QLatin1Char('/') + output::OfficeService::leftoverPrefix() +
                                    QString::number(::getppid()) + QStringLiteral("-keepme");
        QVERIFY(QDir().mkpath(liveProfile));
        TOpenOffice oo;
        QVERIFY(oo.CreateDocumentCalc());
        QVERIFY(!QFileInfo::exists(staleProfile));
        QVERIFY(!QFileInfo::exists(stalePipe));
        QVERIFY(QFileInfo::exists(liveProfile));
        QDir(liveProfile).removeRecursively();
    }

    // No office on the machine: the probes say so, the choice tells the user, a document cannot
    // be made (the error reaches the caller), nothing is started.
    void noOfficeInstalled() {
        officeOfficeservice().shutdown();
        output::OfficeService::setProgramPath(QStringLiteral("/nonexistent/soffice.bin"));
        struct Restore {
            ~Restore() { output::OfficeService::setProgramPath(QString()); }
        } restore;
        QVERIFY(!TOpenOffice::IsInstalled());
        QVERIFY(!TExcel::IsInstalled());
        TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, 1);
        QCOMPARE(ChooseExportApplication(), 0);
        TSettings::GetInstance()->SetValue(TIniSetting::isPrintApplication, 0);
        QCOMPARE(ChooseTextApplication(), 0);
        QCOMPARE(messages, (QStringList{QStringLiteral("OpenOffice.org Calc в системі не знайдено"),
                                        QStringLiteral("MS Word в системі не знайдено")}));
        TOpenOffice oo;
        QVERIFY(!oo.CreateDocumentCalc());
        QVERIFY(messages.last().startsWith(QStringLiteral("Не вдалося запустити офісний пакет")));
        TExcel x;
        QVERIFY(!x.CreateDocument());
        QVERIFY(env.logText().contains(QStringLiteral("TExcel.CreateDocument Error")));
        QCOMPARE(officeOfficeservice().pid(), 0);
    }
};

VC_TEST_GUILESS_MAIN(TestOfficeService)
#include "tst_officeservice.moc"
