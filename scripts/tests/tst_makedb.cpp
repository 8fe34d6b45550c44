// vc-makedb builds the database under a temporary name: a run killed half-way leaves nothing
// under the name the program opens, and the next run clears what the killed one left.
#include "core/tests/support/TestMain.h"
#include "core/tests/support/TestPaths.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TstMakeDb : public QObject {
    Q_OBJECT

    static QString program() { return vc::test::binaryDir() + QStringLiteral("/scripts/vc-makedb"); }
    static QStringList parts(const QTemporaryDir& dir) {
        return QDir(dir.path()).entryList({QStringLiteral("*.part-*")}, QDir::Files | QDir::Hidden);
    }

private slots:
    void killedRunLeavesNoDatabase() {
        if (!QFileInfo::exists(program()))
            QSKIP("vc-makedb is not built");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString target = dir.filePath(QStringLiteral("VELLUMCARE.GDB"));
        QProcess run;
        run.setProcessChannelMode(QProcess::SeparateChannels);
        run.start(program(), {QStringLiteral("--update"), vc::test::sourceDir() + QStringLiteral("/update"),
                              QStringLiteral("--demo"), target});
        QVERIFY(run.waitForStarted());
        // Killed while the scripts run: the database is half made.
        QByteArray err;
        while (err.count(".sql") < 3 && run.state() == QProcess::Running) {
            run.waitForReadyRead(1000);
            err += run.readAllStandardError();
        }
        QVERIFY2(err.contains(".sql"), err.constData());
        run.kill();
        QVERIFY(run.waitForFinished());
        QVERIFY(!QFileInfo::exists(target));
        QCOMPARE(parts(dir).size(), 1); // the half database, under its temporary name

        // The next run makes the database and removes what the killed one left.
        QProcess again;
        again.start(program(), {QStringLiteral("--update"), vc::test::sourceDir() + QStringLiteral("/update"), target});
        QVERIFY(again.waitForFinished(300000));
        QVERIFY2(again.exitCode() == 0, again.readAllStandardError().constData());
        QVERIFY(QFileInfo(target).size() > 0);
        QVERIFY(parts(dir).isEmpty());
        // An existing database is never replaced.
        QProcess third;
        third.start(program(), {QStringLiteral("--update"), vc::test::sourceDir() + QStringLiteral("/update"), target});
        QVERIFY(third.waitForFinished(60000));
        QCOMPARE(third.exitCode(), 1);
        QVERIFY(parts(dir).isEmpty());
    }
};

VC_TEST_GUILESS_MAIN(TstMakeDb)
#include "tst_makedb.moc"
