// Failures reach the user: a document that cannot be stored (a read-only documents folder, an
// office killed before the store) is told in one Ukrainian message naming the folder and the
// reason, nothing is left in the folder and the next document works; a stopped office is found
// out within seconds while the program goes on; a cancelled export stores nothing.

#include "core/tests/support/TestMain.h"
#include "office/engine/OfficeService.h"
#include "office/engine/WaitWindow.h"
#include "office/export/SuiteChoice.h"
#include "office/grid/GridToExcel.h"
#include "office/office/Excel.h"
#include "office/office/OpenOffice.h"
#include "office/office/Word.h"
#include "office/tests/OfficeFixture.h"

#include "core/hooks/MessageDialog.h"
#include "core/rules/WaitWindow.h"
#include "core/tests/support/TestWaitWindow.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace vc;
using namespace vc::test;

namespace {

output::OfficeService& office() { return output::OfficeService::instance(); }

// A folder this thread cannot write into, also when the tests run as root: the permission
// bits say so, and the capabilities that would override them are taken out of this thread's
// effective set for the life of the object (they stay permitted and come back after).
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path) : m_path(QFile::encodeName(path)) {
        ::chmod(m_path.constData(), 0555);
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_header.pid = 0;
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        const quint32 dac = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
        reduced[0].effective &= ~dac;
        m_dropped = ::syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~ReadOnlyFolder() {
        if (m_dropped)
            ::syscall(SYS_capset, &m_header, m_saved);
        ::chmod(m_path.constData(), 0755);
    }

private:
    QByteArray m_path;
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_saved[2]{};
    bool m_dropped = false;
};

// A wait window that the user cancels after a few steps of the gauge.
class CancellingWaitWindow : public test::TestWaitWindow {
public:
    int cancelAfter = 3;
    int steps = 0;
    void incProgress(int, int v) override { steps += v; }
    void show() override { showing = true, steps = 0; }
    bool isCancel() const override { return steps >= cancelAfter; }
};

std::unique_ptr<IOfficeSpreadSheetDocumentExport> sheetOf(const QString& kind) {
    if (kind == u"odf")
        return std::make_unique<TOpenOffice>();
    return std::make_unique<TExcel>();
}

} // namespace

class TestFailures : public QObject {
    Q_OBJECT
    OfficeTestEnv env;
    QStringList messages;

    QString folder() const { return output::documentsFolder(); }
    QStringList folderEntries() const {
        return QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    // A document of the kind made and filled; `make` returns its DocumentVisible.
    bool produce(const QString& kind, const QString& type, const std::function<void()>& beforeStore) {
        if (type == u"sheet") {
            auto doc = sheetOf(kind);
            if (!doc->CreateDocumentFromTemplate(officeData(QStringLiteral("sheet.xlt"))))
                return false;
            doc->InsertIntoCell(0, 0, QStringLiteral("Кам'янець-Подільський"));
            beforeStore();
            return doc->DocumentVisible();
        }
        std::unique_ptr<IOfficeTextDocumentExport> doc;
        if (kind == u"odf")
            doc = std::make_unique<TOpenOffice>();
        else
            doc = std::make_unique<TWord>();
        if (!doc->CreateDocumentFromTemplate(officeData(QStringLiteral("letter.dot"))))
            return false;
        doc->ReplaceText(QStringLiteral("<NAZVA>"), QStringLiteral("Лікарня"), 10, {});
        beforeStore();
        return doc->DocumentVisible();
    }

    static void cases() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("type");
        QTest::newRow("OpenOffice, spreadsheet") << "odf" << "sheet";
        QTest::newRow("MS Office, spreadsheet") << "ms" << "sheet";
        QTest::newRow("OpenOffice, text") << "odf" << "text";
        QTest::newRow("MS Office, text") << "ms" << "text";
    }

private slots:
    void initTestCase() {
        env.initTelling(messages, [](const MessageRequest&) { return int(mrOk); });
    }
    void cleanupTestCase() {
        env.cleanupTelling();
    }
    void init() {
        messages.clear();
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
    }

    void readOnlyFolder_data() { cases(); }
    void readOnlyFolder() {
        QFETCH(QString, kind);
        QFETCH(QString, type);
        bool shown = true;
        {
            ReadOnlyFolder readOnly(folder());
            shown = produce(kind, type, [] {});
        }
        QVERIFY(!shown);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(QStringLiteral("«%1»").arg(QDir::toNativeSeparators(folder()))), qPrintable(messages[0]));
        QVERIFY2(messages[0].contains(QStringLiteral("немає дозволу на запис")), qPrintable(messages[0]));
        QCOMPARE(folderEntries(), QStringList());
        // The next document works.
        QVERIFY(produce(kind, type, [] {}));
        QCOMPARE(folderEntries().size(), 1);
        QCOMPARE(messages.size(), 1);
    }

    void officeKilledBeforeStore_data() { cases(); }
    void officeKilledBeforeStore() {
        QFETCH(QString, kind);
        QFETCH(QString, type);
        const bool shown = produce(kind, type, [] { office().killOffice(SIGKILL); });
        QVERIFY(!shown);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(QStringLiteral("«%1»").arg(QDir::toNativeSeparators(folder()))), qPrintable(messages[0]));
        QVERIFY2(messages[0].contains(output::officeEndedReason()), qPrintable(messages[0]));
        QVERIFY(!messages[0].contains(QLatin1String("URP")));
        QCOMPARE(folderEntries(), QStringList());
        QVERIFY(produce(kind, type, [] {}));
        QCOMPARE(folderEntries().size(), 1);
    }

    // A stopped office is found out by the liveness check long before the call's bound; the
    // program's events go on meanwhile.
    void stoppedOfficeFoundOut_data() { officeKinds(); }
    void stoppedOfficeFoundOut() {
        QFETCH(QString, kind);
        QCOMPARE(office().callTimeout(), 120000);
        auto doc = sheetOf(kind);
        QVERIFY(doc->CreateDocumentFromTemplate(officeData(QStringLiteral("sheet.xlt"))));
        office().killOffice(SIGSTOP);
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, this, [&] { ++ticks; });
        timer.start(100);
        QElapsedTimer t;
        t.start();
        QVERIFY(!doc->InsertIntoCell(0, 0, QStringLiteral("x")));
        const qint64 elapsed = t.elapsed();
        timer.stop();
        QVERIFY2(elapsed < 10000, qPrintable(QString::number(elapsed)));
        QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks))); // the event loop ran during the wait
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(output::officeHungReason()), qPrintable(messages[0]));
        QVERIFY(!doc->DocumentVisible());
        QCOMPARE(messages.size(), 1);
        QVERIFY(produce(kind, QStringLiteral("sheet"), [] {}));
    }

    // The database-formation export into its template with the office hung: the user reads
    // one message (the office's failure, found by the layer), not that and the export's own.
    void templateExportFailureToldOnce() {
        MemGrid g;
        g.addField(QStringLiteral("TABLE_NAME"), TFieldType::ftString, QStringLiteral("Таблиця"));
        g.addField(QStringLiteral("RECORDS"), TFieldType::ftInteger, QStringLiteral("Записів"));
        g.rows << QVariantList{QStringLiteral("REG_KADR_PD"), 120};
        // A call that returns once every earlier task of the office thread is done: the office
        // hangs in the export's own call, not in a release left from before.
        TOpenOffice warm;
        QVERIFY(warm.CreateDocumentCalc());
        office().killOffice(SIGSTOP);
        QVERIFY(!ExportGridToCalcTemplate(12, g, QStringLiteral("suprovid.xlt"), QString(), QString(), QString(),
                                          QString(), QString(), QString()));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(output::officeHungReason()), qPrintable(messages[0]));
        QCOMPARE(folderEntries(), QStringList());
        // A template the office cannot read is the export's own failure: its message, once.
        messages.clear();
        QVERIFY(!ExportGridToCalcTemplate(12, g, QStringLiteral("no_such_template.xlt"), {}, {}, {}, {}, {}, {}));
        QCOMPARE(messages, QStringList{QStringLiteral("Помилка під час експорту звіту")});
        // The next export works.
        QVERIFY(ExportGridToCalcTemplate(12, g, QStringLiteral("suprovid.xlt"), QString(), QString(), QString(),
                                         QString(), QString(), QString()));
        QCOMPARE(messages.size(), 1);
    }

    // A document let go while its office hangs: the release posted for it hangs on the office
    // thread. The next document's call, queued behind it, watches that task, ends the stopped
    // office and runs on a new one; before, it waited for ever.
    void releaseOnAHungOfficeDoesNotHoldTheNextCall() {
        const qint64 oldPid = [] {
            TOpenOffice first;
            [&] { QVERIFY(first.CreateDocumentCalc()); }();
            office().killOffice(SIGSTOP);
            return office().pid();
        }(); // `first` posts the close of its document here
        TOpenOffice next;
        QVERIFY(next.CreateDocumentCalc());
        QVERIFY(office().pid() != oldPid);
        QVERIFY(next.InsertIntoCell(0, 0, QStringLiteral("після зупинки")));
        QVERIFY(next.DocumentVisible());
        QVERIFY(messages.isEmpty());
    }

    // A long call of a working office is not taken for a hang: watched early here, the office
    // answers the liveness calls while it works.
    void busyOfficeIsNotHung() {
        MemGrid g;
        for (int c = 0; c < 12; ++c)
            g.addField(QStringLiteral("F%1").arg(c), c % 2 ? TFieldType::ftString : TFieldType::ftFloat);
        for (int r = 0; r < 12000; ++r) {
            QVariantList row;
            for (int c = 0; c < 12; ++c)
                row << (c % 2 ? QVariant(QStringLiteral("Рядок %1").arg(r)) : QVariant(r * 0.5));
            g.rows << row;
        }
        TOpenOffice warm;
        QVERIFY(warm.CreateDocumentCalc());
        const int starts = office().startCount();
        const int passed = office().livenessChecksPassed();
        office().setWatchAfter(100);
        TOpenOffice oo;
        const bool ok = oo.GridToCalc(g, g.visibleFieldNames(), 0, QString(), opoPortrait, 1);
        office().setWatchAfter(0);
        QVERIFY(ok);
        QVERIFY(office().livenessChecksPassed() > passed);
        QCOMPARE(office().startCount(), starts);
        QVERIFY(messages.isEmpty());
    }

    // The user cancels an export in the wait window: nothing is stored, nothing is told.
    void cancelledExport_data() { officeKinds(); }
    void cancelledExport() {
        QFETCH(QString, kind);
        CancellingWaitWindow window;
        IWaitWindow* previous = SetWaitWindow(&window);
        MemGrid g;
        g.addField(QStringLiteral("NAME"), TFieldType::ftString, QStringLiteral("Прізвище"));
        for (int r = 0; r < 20; ++r)
            g.rows << QVariantList{QStringLiteral("Мар'яна %1").arg(r)};
        bool ok = true;
        if (kind == u"odf") {
            TOpenOffice oo;
            ok = oo.GridToCalc(g, g.visibleFieldNames(), 0, QString(), opoPortrait, 1);
        } else {
            ok = GridToExel(g, g.visibleFieldNames(), 0, QString());
        }
        SetWaitWindow(previous);
        QVERIFY(!ok);
        QVERIFY(window.steps >= 3);
        QVERIFY(!window.showing);
        QCOMPARE(messages, QStringList());
        QCOMPARE(folderEntries(), QStringList());
        QCOMPARE(g.disabled, 0);
    }
};

VC_TEST_GUILESS_MAIN(TestFailures)
#include "tst_failures.moc"
