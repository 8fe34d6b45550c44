// The emergency restore window lists what the work folder holds: the restore point (or its
// older RAR form) first, the newest maintenance backup by file time whatever its month, and
// always the chosen archive; with nothing kept only the last, chosen. The incompatible-version
// window names the program's and the database's versions, and "Вихід" answers that nothing was
// restored.
#include "core/tests/support/TestMain.h"
#include "core/files/WorkFolder.h"
#include "core/log/AppVersion.h"
#include "service/ui/EmergencyRepair.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace vc;
using namespace vc::service;

namespace {

void touch(const QString& name, const QDateTime& time)
{
    QFile f(workFilePath(name));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("x");
    QVERIFY(f.flush()); // the time is set after the last write
    QVERIFY(f.setFileTime(time, QFileDevice::FileModificationTime));
}

} // namespace

class TstEmergencyRepair : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

private slots:
    void initTestCase() { qputenv("VELLUMCARE_HOME", QFile::encodeName(m_home.path())); }
    void init()
    {
        QDir home(m_home.path());
        for (const QString& f : home.entryList(QDir::Files))
            home.remove(f);
    }

    void options_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("archive"); // the archive option's text, empty: none
        QTest::addColumn<QString>("backup");  // the backup file offered, empty: none
        QTest::newRow("nothing kept") << QStringList() << QString() << QString();
        QTest::newRow("only gdb_old.rar") << QStringList{"gdb_old.rar"} << "Відновити з архіву gdb_old.rar. Створений: " << QString();
        QTest::newRow("7z before rar") << QStringList{"gdb_old.rar", "gdb_old.7z"} << "Відновити з архіву gdb_old.7z. Створений: " << QString();
        // June's file was written before May's: the newer by time is offered
        QTest::newRow("May newer than June") << QStringList{"vellumcare6.gbk", "vellumcare5.gbk"} << QString() << "vellumcare5.gbk";
        QTest::newRow("all kept") << QStringList{"vellumcare5.gbk", "gdb_old.7z", "vellumcare6.gbk"}
                                  << "Відновити з архіву gdb_old.7z. Створений: " << "vellumcare6.gbk";
    }
    void options()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, archive);
        QFETCH(QString, backup);
        QDateTime time(QDate(2025, 5, 1), QTime(10, 0));
        for (const QString& f : files) {
            touch(f, time);
            time = time.addDays(1);
        }
        TFEmergencyRepair form;
        QCOMPARE(bool(form.ArchiveOption), !archive.isEmpty());
        if (form.ArchiveOption)
            QVERIFY2(form.ArchiveOption->text().startsWith(archive), qPrintable(form.ArchiveOption->text()));
        QCOMPARE(form.GBKFileName, backup);
        QCOMPARE(bool(form.BackupFileOption), !backup.isEmpty());
        if (form.BackupFileOption)
            QVERIFY(form.BackupFileOption->text().startsWith(QStringLiteral("Відновити з файлу корегування %1. Створений: ").arg(backup)));
        QCOMPARE(form.ChosenArchiveOption->text(), QStringLiteral("Відновити з вказаного архіву"));
        QRadioButton* first = form.ArchiveOption ? form.ArchiveOption : form.BackupFileOption ? form.BackupFileOption : form.ChosenArchiveOption;
        QVERIFY(first->isChecked());
        QVERIFY(form.CheckBox1->isChecked());
        QCOMPARE(form.CheckBox1->text(), QStringLiteral("Резервувати  поточну базу"));
    }

    void incompatibleVersionExit()
    {
        TFUpgrade form(QStringLiteral("7"));
        QCOMPARE(form.lSupportVersion->text(), QStringLiteral("підтримує бази даних версії %1").arg(GetAppBuild()));
        QCOMPARE(form.lCurrentVersion->text(), QStringLiteral("Версія вашої бази даних: 7"));
        QTimer::singleShot(0, &form, [&form] { form.bExit->click(); });
        form.exec();
        QCOMPARE(form.Result, TUpgradeResult::urCancel);
    }
};

VC_TEST_MAIN(TstEmergencyRepair)
#include "tst_emergencyrepair.moc"
