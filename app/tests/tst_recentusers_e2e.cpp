// The program's log-on through its composition root keeps the recent-users file: one an older
// version wrote in Windows-1251 is read with its Cyrillic names, and rewritten with the user who
// logged on first and every older name kept.
#include "core/tests/support/TestMain.h"
#include "app/tests/support/ProgramFixture.h"
#include "core/db/Cp1251.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace vc;

class TstRecentUsersE2E : public QObject {
    Q_OBJECT
private slots:
    void windows1251NamesKept()
    {
        apptest::TDemoHome home;
        const QString path = home.path() + QStringLiteral("/user.ini");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(db::toCp1251(u"ІВАН:POWERUSER\r\nМАР'ЯНА:Табель і графік\r\n"));
        }
        apptest::TTestProgram program(home);
        QVERIFY2(program.Start(), qPrintable(program.Errors().join(QLatin1Char('\n'))));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        const QStringList lines = text.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
        QCOMPARE(lines.value(0).section(QLatin1Char(':'), 0, 0), apptest::TDemoHome::User());
        QVERIFY2(lines.contains(QStringLiteral("ІВАН:POWERUSER")), qPrintable(text));
        QVERIFY2(lines.contains(QStringLiteral("МАР'ЯНА:Табель і графік")), qPrintable(text));
    }
};

VC_TEST_MAIN(TstRecentUsersE2E)
#include "tst_recentusers_e2e.moc"
