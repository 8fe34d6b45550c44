#include "core/tests/support/TestMain.h"
#include "core/files/WorkFolder.h"

#include "core/tests/support/TestPaths.h"

#include <QTemporaryDir>
#include <QTest>

class TstWorkFolder : public QObject {
    Q_OBJECT

    QTemporaryDir *m_dir = nullptr;
    QByteArray m_savedHome, m_savedWork;
    bool m_hadWork = false;

    QString tmp(const QString &relative) const { return QDir::cleanPath(m_dir->filePath(relative)); }

private slots:
    void init() {
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
        m_savedHome = qgetenv("HOME");
        m_hadWork = qEnvironmentVariableIsSet("VELLUMCARE_HOME");
        m_savedWork = qgetenv("VELLUMCARE_HOME");
        // Never touch the real home folder.
        qputenv("HOME", QFile::encodeName(tmp("home")));
        qputenv("VELLUMCARE_HOME", QFile::encodeName(tmp("work")));
    }

    void cleanup() {
        qputenv("HOME", m_savedHome);
        if (m_hadWork)
            qputenv("VELLUMCARE_HOME", m_savedWork);
        else
            qunsetenv("VELLUMCARE_HOME");
        delete m_dir;
        m_dir = nullptr;
    }

    void workFolder_data() {
        QTest::addColumn<QByteArray>("variable"); // "<unset>" to remove it
        QTest::addColumn<QString>("expected");    // below the temporary folder
        QTest::newRow("VELLUMCARE_HOME") << QByteArray("work/Веллумкер") << "work/Веллумкер";
        QTest::newRow("unset") << QByteArray("<unset>") << "home/.local/share/vellumcare";
        QTest::newRow("empty") << QByteArray("") << "home/.local/share/vellumcare";
    }

    void workFolder() {
        QFETCH(QByteArray, variable);
        QFETCH(QString, expected);
        if (variable == "<unset>")
            qunsetenv("VELLUMCARE_HOME");
        else
            qputenv("VELLUMCARE_HOME", variable.isEmpty() ? variable : QFile::encodeName(tmp(QString::fromUtf8(variable))));
        const QString folder = tmp(expected);
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(vc::workFolder(), folder);
        QVERIFY(QFileInfo(folder).isDir()); // created on first use
        QCOMPARE(vc::workFilePath("KeyReg.ini"), folder + "/KeyReg.ini");
        QCOMPARE(vc::tmpFolder(), folder + "/tmp");
        QCOMPARE(vc::archiveFolder(), folder + "/Archiv");
        QCOMPARE(vc::logFilePath(), folder + "/vellumcare.log");
    }

    void createStandardFolders() {
        QVERIFY(vc::createStandardFolders());
        QVERIFY(QFileInfo(tmp("work/Archiv")).isDir());
        QVERIFY(QFileInfo(tmp("work/tmp")).isDir());
        QVERIFY(vc::createStandardFolders()); // again: nothing to do
        qputenv("VELLUMCARE_HOME", QFile::encodeName(tmp("blocker")));
        QFile blocker(tmp("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(!vc::createStandardFolders());
    }

    void rootsInOrder() {
        const QStringList roots = vc::dataFolderRoots();
        const QString exe = QCoreApplication::applicationDirPath();
        QCOMPARE(roots.value(0), tmp("work"));
        QCOMPARE(roots.value(1), QDir::cleanPath(exe));
        QCOMPARE(roots.value(2), QDir::cleanPath(exe + "/.."));
        QVERIFY(roots.contains(QDir::cleanPath(exe + "/../..")));
        const QString source = QDir::cleanPath(vc::test::sourceDir());
        QVERIFY(roots.indexOf(source) >= 3); // may coincide with a parent of the executable
        QCOMPARE(roots.last(), "/usr/share/vellumcare");
        QStringList unique = roots;
        QCOMPARE(unique.removeDuplicates(), 0);
    }

    void findDataFolder_data() {
        QTest::addColumn<QString>("layout"); // per root: d = holds the folder, f = a file of that name, 0 = nothing
        QTest::addColumn<int>("expected");   // index of the root found; -1: none
        QTest::newRow("all have it") << "dddd" << 0;
        QTest::newRow("first missing") << "0dd0" << 1;
        QTest::newRow("only the last") << "000d" << 3;
        QTest::newRow("a file is no folder") << "fd00" << 1;
        QTest::newRow("none") << "0f00" << -1;
    }

    void findDataFolder() {
        QFETCH(QString, layout);
        QFETCH(int, expected);
        QStringList roots;
        for (int i = 0; i < layout.size(); ++i) {
            const QString root = tmp(QStringLiteral("root%1").arg(i));
            QVERIFY(QDir().mkpath(root));
            if (layout[i] == u'd')
                QVERIFY(QDir(root).mkdir("Dot"));
            if (layout[i] == u'f') {
                QFile file(root + "/Dot");
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
            roots << root;
        }
        const QString found = vc::findDataFolder("Dot", roots);
        QCOMPARE(found, roots[expected < 0 ? 0 : expected] + "/Dot");
        QCOMPARE(QFileInfo(found).isDir(), expected >= 0);
    }

    void dataFolderPrefersWorkFolder() {
        // Without a copy in the work folder: found beside the executable or in the source tree.
        const QString shipped = vc::dataFolder("update");
        QVERIFY2(QFileInfo(shipped).isDir(), qPrintable(shipped));
        QVERIFY(shipped.endsWith("/update"));
        QVERIFY(!shipped.startsWith(tmp("work")));
        // A copy in the work folder wins; the name keeps its case.
        QVERIFY(QDir().mkpath(tmp("work/Dot")));
        QCOMPARE(vc::dataFolder("Dot"), tmp("work/Dot"));
        QVERIFY(vc::dataFolder("dot") != tmp("work/Dot"));
    }
};

VC_TEST_GUILESS_MAIN(TstWorkFolder)
#include "tst_workfolder.moc"
