// The check for a newer program version against a site on this computer: a newer, the same and
// an older release are told apart (the same numbers dated after the program file count as
// newer, an older release dated later never does); a site that does not answer ends in a
// time-out that is told; the release file is saved into the chosen folder, not executable.
#include "core/tests/support/TestMain.h"
#include "service/database/ProgramUpdate.h"
#include "service/tests/LocalSite.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace vc;
using namespace vc::service;

namespace {

QByteArray productXml(const QString& version, const QString& date)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n"
                          "<download directory=\"files/vellumcare\">\n"
                          "  <product version=\"%1\" date=\"%2\"/>\n"
                          "  <section index=\"1\"><link target=\"wrong.deb\"/></section>\n"
                          "  <section index=\"2\"><link target=\"vellumcare_%1_amd64.deb\"/></section>\n"
                          "</download>\n")
        .arg(version, date)
        .toUtf8();
}

const QByteArray kRoot = "<?xml version=\"1.0\"?>\n<site><section><link target=\"none.xml\"/></section>"
                         "<section index=\"1\"><link target=\"vellumcare/product.xml\"/></section></site>\n";

} // namespace

class TstProgramUpdate : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

private slots:
    void initTestCase() { qputenv("VELLUMCARE_HOME", QFile::encodeName(m_home.path())); }

    void answers_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("answer");
        // the program is 4.5.5, its file dated 10.05.2025
        QTest::newRow("newer release") << "4.5.6" << "01.05.2025" << int(TUpgrade::NewerVersion);
        QTest::newRow("newer major") << "5.0.0" << "01.01.2025" << int(TUpgrade::NewerVersion);
        QTest::newRow("newer minor, lower release") << "4.6.0" << "01.01.2025" << int(TUpgrade::NewerVersion);
        QTest::newRow("same") << "4.5.5" << "01.05.2025" << int(TUpgrade::SameVersion);
        QTest::newRow("same, built again later") << "4.5.5" << "20.05.2025" << int(TUpgrade::NewerVersion);
        QTest::newRow("older") << "4.5.4" << "01.05.2025" << int(TUpgrade::NothingNewer);
        QTest::newRow("older, dated later") << "4.5.4" << "20.06.2025" << int(TUpgrade::NothingNewer);
        QTest::newRow("older major") << "3.9.9" << "20.06.2025" << int(TUpgrade::NothingNewer);
    }
    void answers()
    {
        QFETCH(QString, site);
        QFETCH(QString, date);
        QFETCH(int, answer);
        test::LocalSite http;
        QVERIFY(http.ok());
        http.serve(QStringLiteral("/vellumcare/vellumcare.xml"), kRoot);
        http.serve(QStringLiteral("/vellumcare/product.xml"), productXml(site, date));
        TUpgrade u;
        u.AppVersion = QStringLiteral("4.5.5.198");
        u.AppDate = QDateTime(QDate(2025, 5, 10), QTime(12, 0));
        u.SiteAddress = http.address();
        QCOMPARE(u.IsExistNewVersion(), answer);
        QCOMPARE(u.Error, QString());
        QCOMPARE(u.SiteVersion, site);
        QCOMPARE(u.SiteDate, QDate::fromString(date, QStringLiteral("dd.MM.yyyy")));
        QCOMPARE(u.UpdatePackageURL, http.address() + QStringLiteral("files/vellumcare/vellumcare_%1_amd64.deb").arg(site));
        QCOMPARE(http.Requested, (QStringList{QStringLiteral("/vellumcare/vellumcare.xml"), QStringLiteral("/vellumcare/product.xml")}));
    }

    // A site that takes the connection and never answers: the wait ends and says why.
    void unreachableTimesOut()
    {
        test::LocalSite http;
        QVERIFY(http.ok());
        http.Silent = true;
        TUpgrade u;
        u.AppVersion = QStringLiteral("4.5.5.198");
        u.SiteAddress = http.address();
        u.TimeoutMs = 300;
        QCOMPARE(u.IsExistNewVersion(), int(TUpgrade::NothingNewer));
        QVERIFY2(u.Error.startsWith(QStringLiteral("Сайт програми не відповів за 0.3 с")), qPrintable(u.Error));
        QCOMPARE(u.SiteVersion, QString());
    }

    // No site at all (nothing listens) and a site without the description: told, nothing offered.
    void noSiteOrNoDescription()
    {
        TUpgrade u;
        u.AppVersion = QStringLiteral("4.5.5.198");
        {
            test::LocalSite gone;
            u.SiteAddress = gone.address();
        }
        QCOMPARE(u.IsExistNewVersion(), int(TUpgrade::NothingNewer));
        QVERIFY2(u.Error.startsWith(QStringLiteral("Помилка з'єднання з сайтом програми")), qPrintable(u.Error));
        test::LocalSite http;
        http.serve(QStringLiteral("/vellumcare/vellumcare.xml"), "<site><section index=\"2\"/></site>");
        u.SiteAddress = http.address();
        QCOMPARE(u.IsExistNewVersion(), int(TUpgrade::NothingNewer));
        QCOMPARE(u.Error, QStringLiteral("Сайт програми не містить опису нової версії."));
    }

    // The release file goes into the folder under its own name, whole and not executable.
    void downloadSavesTheFile()
    {
        test::LocalSite http;
        const QByteArray package(70000, 'x');
        http.serve(QStringLiteral("/vellumcare/vellumcare.xml"), kRoot);
        http.serve(QStringLiteral("/vellumcare/product.xml"), productXml(QStringLiteral("4.5.6"), QStringLiteral("01.05.2025")));
        http.serve(QStringLiteral("/files/vellumcare/vellumcare_4.5.6_amd64.deb"), package);
        TUpgrade u;
        u.AppVersion = QStringLiteral("4.5.5.198");
        u.SiteAddress = http.address();
        QCOMPARE(u.IsExistNewVersion(), int(TUpgrade::NewerVersion));
        QTemporaryDir folder;
        const QString saved = u.DownloadFile(folder.path());
        QCOMPARE(saved, QDir(folder.path()).filePath(QStringLiteral("vellumcare_4.5.6_amd64.deb")));
        QFile f(saved);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), package);
        QVERIFY(!(QFileInfo(saved).permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther)));
        // a release file the site no longer has: told, nothing left in the folder
        u.UpdatePackageURL = http.address() + QStringLiteral("files/gone.deb");
        QCOMPARE(u.DownloadFile(folder.path()), QString());
        QVERIFY2(u.Error.startsWith(QStringLiteral("Не вдалося загрузити файл: ")), qPrintable(u.Error));
        QVERIFY(!QFileInfo::exists(QDir(folder.path()).filePath(QStringLiteral("gone.deb"))));
    }
};

VC_TEST_GUILESS_MAIN(TstProgramUpdate)
#include "tst_programupdate.moc"
