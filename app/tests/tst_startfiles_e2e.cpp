// The program's start through its composition root on a half-copied database file: it is told as
// damaged, with the repair suggested, in Ukrainian (not as "used by another process"), and the
// file is left as it was. One program per test process: the other start cases have files of
// their own.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ProgramFixture.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTest>

using namespace vc;

namespace {

QByteArray digestOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    return h.result();
}

} // namespace

class TstStartFilesE2E : public QObject {
    Q_OBJECT
private slots:
    void damagedDatabaseTold()
    {
        apptest::TDemoHome home;
        {
            QFile f(home.databasePath());
            QVERIFY(f.resize(f.size() / 2));
        }
        const QByteArray before = digestOf(home.databasePath());
        apptest::TTestProgram program(home);
        QVERIFY(!program.Start());
        const QString said = program.Errors().join(QLatin1Char('\n'));
        for (const QString& part : {QStringLiteral("пошкоджено"), QStringLiteral("Відновлення бази даних"),
                                    QStringLiteral("VELLUMCARE.GDB")})
            QVERIFY2(said.contains(part, Qt::CaseInsensitive), qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("інший процес")), qPrintable(said));
        for (const char* english : {"I/O error", "corrupt", "unavailable", "Error while"})
            QVERIFY2(!said.contains(QLatin1String(english), Qt::CaseInsensitive), qPrintable(said));
        QCOMPARE(digestOf(home.databasePath()), before);
    }
};

VC_TEST_MAIN(TstStartFilesE2E)
#include "tst_startfiles_e2e.moc"
