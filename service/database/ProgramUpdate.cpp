#include "service/database/ProgramUpdate.h"

#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"
#include "core/log/AppVersion.h"
#include "core/log/Log.h"
#include "core/rules/WaitWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>

namespace vc::service {

namespace {

// "?param=" and the moment as a day count with its fraction, so that no cache answers.
QString freshSuffix(const char* key)
{
    const QDateTime base(QDate(1899, 12, 30), QTime(0, 0));
    const double days = double(base.msecsTo(QDateTime::currentDateTime())) / 86400000.0;
    return QStringLiteral("?%1=%2").arg(QLatin1String(key), QString::number(days, 'f', 8));
}

// The attribute of the first element `link` inside the first element `section` with that index
// (an absent index counts "0"), among the root's children; also the root's attribute `directory`.
struct SiteDocument {
    QString linkTarget;
    QString directory;
    QString version;
    QString date;
    bool ok = false;
};

SiteDocument readDocument(const QByteArray& xml, const QString& sectionIndex)
{
    SiteDocument out;
    QXmlStreamReader r(xml);
    int depth = 0;
    bool inSection = false;
    int sectionDepth = 0;
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::StartElement) {
            ++depth;
            const QString name = r.name().toString();
            if (depth == 1) {
                out.directory = r.attributes().value(QStringLiteral("directory")).toString();
            } else if (depth == 2 && name == QLatin1String("product")) {
                out.version = r.attributes().hasAttribute(QStringLiteral("version")) ? r.attributes().value(QStringLiteral("version")).toString()
                                                                                      : QStringLiteral("0.0.0");
                out.date = r.attributes().hasAttribute(QStringLiteral("date")) ? r.attributes().value(QStringLiteral("date")).toString()
                                                                                : QStringLiteral("01.01.2000");
            } else if (depth == 2 && name == QLatin1String("section") && out.linkTarget.isEmpty()) {
                const QString index = r.attributes().hasAttribute(QStringLiteral("index")) ? r.attributes().value(QStringLiteral("index")).toString()
                                                                                           : QStringLiteral("0");
                inSection = index == sectionIndex;
                sectionDepth = depth;
            } else if (inSection && name == QLatin1String("link") && out.linkTarget.isEmpty()) {
                out.linkTarget = r.attributes().value(QStringLiteral("target")).toString();
            }
        } else if (t == QXmlStreamReader::EndElement) {
            if (inSection && depth == sectionDepth)
                inSection = false;
            --depth;
        }
    }
    out.ok = !r.hasError();
    return out;
}

int part(const QString& version, int n) { return GetVersionNumberPart(version, n); }

} // namespace

TUpgrade& TUpgrade::GetInstance()
{
    static TUpgrade instance;
    return instance;
}

TUpgrade::TUpgrade()
{
    AppVersion = AppVersionText().isEmpty() ? BuiltAppVersionText() : AppVersionText();
    AppDate = QFileInfo(QCoreApplication::applicationFilePath()).lastModified();
    SiteAddress = ConfiguredSiteAddress();
}

QString TUpgrade::ConfiguredSiteAddress()
{
    const IniFile ini(workFilePath(QStringLiteral("KeyReg.ini")));
    QString address = ini.readString(QStringLiteral("Update"), QStringLiteral("SiteAddress"), QStringLiteral("https://vellumcare.org.ua/")).trimmed();
    if (!address.endsWith(QLatin1Char('/')))
        address += QLatin1Char('/');
    return address;
}

bool TUpgrade::get(const QString& url, QByteArray& body)
{
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/xml"));
    request.setTransferTimeout(TimeoutMs);
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::downloadProgress, [](qint64 received, qint64 total) {
        if (IWaitWindow* w = WaitWindow(); w && w->isShowing() && total > 0)
            w->setProgress(1, int(received * 100 / total));
    });
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    const bool ok = reply->error() == QNetworkReply::NoError &&
                    reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() / 100 == 2;
    if (ok) {
        body = reply->readAll();
    } else if (reply->error() == QNetworkReply::OperationCanceledError || reply->error() == QNetworkReply::TimeoutError) {
        Error = QCoreApplication::translate("vc::service::TUpgrade", "Сайт програми не відповів за %1 с (%2).")
                    .arg(TimeoutMs / 1000.0)
                    .arg(QUrl(url).adjusted(QUrl::RemoveQuery).toString());
    } else {
        Error = QCoreApplication::translate("vc::service::TUpgrade", "Помилка з'єднання з сайтом програми: %1 (%2).")
                    .arg(reply->errorString(), QUrl(url).adjusted(QUrl::RemoveQuery).toString());
    }
    reply->deleteLater();
    if (!ok)
        WriteLog(QStringLiteral("TUpgrade.GetSiteVersion: ") + reply->errorString());
    return ok;
}

bool TUpgrade::GetSiteVersion()
{
    SiteVersion.clear();
    SiteDate = QDate(2000, 1, 1);
    UpdatePackageURL.clear();
    Error.clear();
    QByteArray root;
    if (!get(SiteAddress + QStringLiteral("vellumcare/vellumcare.xml") + freshSuffix("param"), root))
        return false;
    const SiteDocument description = readDocument(root, QStringLiteral("1"));
    if (!description.ok || description.linkTarget.isEmpty()) {
        Error = QCoreApplication::translate("vc::service::TUpgrade", "Сайт програми не містить опису нової версії.");
        return false;
    }
    QByteArray productXml;
    if (!get(SiteAddress + description.linkTarget + freshSuffix("param"), productXml))
        return false;
    const SiteDocument product = readDocument(productXml, QStringLiteral("2"));
    if (!product.ok || product.version.isEmpty()) {
        Error = QCoreApplication::translate("vc::service::TUpgrade", "Сайт програми не містить опису нової версії.");
        return false;
    }
    SiteVersion = product.version;
    const QDate date = QDate::fromString(product.date, QStringLiteral("d.M.yyyy"));
    SiteDate = date.isValid() ? date : QDate(2000, 1, 1);
    if (!product.linkTarget.isEmpty())
        UpdatePackageURL = SiteAddress + product.directory + QLatin1Char('/') + product.linkTarget;
    return !SiteVersion.isEmpty();
}

int TUpgrade::CompareVersions(const QString& appVersion, const QDateTime& appDate, const QString& siteVersion, const QDate& siteDate)
{
    if (siteVersion.isEmpty() || appVersion.isEmpty())
        return NothingNewer;
    const int s1 = part(siteVersion, 1), s2 = part(siteVersion, 2), s3 = part(siteVersion, 3);
    const int p1 = part(appVersion, 1), p2 = part(appVersion, 2), p3 = part(appVersion, 3);
    if (s1 != p1)
        return s1 > p1 ? NewerVersion : NothingNewer;
    if (s2 != p2)
        return s2 > p2 ? NewerVersion : NothingNewer;
    if (s3 != p3)
        return s3 > p3 ? NewerVersion : NothingNewer;
    // the same numbers: a release dated after this program file was built again
    return siteDate.isValid() && appDate.isValid() && siteDate > appDate.date() ? NewerVersion : SameVersion;
}

int TUpgrade::IsExistNewVersion()
{
    WriteLog(QStringLiteral("TUpgrade.IsExistNewVersion"));
    if (!GetSiteVersion())
        return NothingNewer;
    return CompareVersions(AppVersion, AppDate, SiteVersion, SiteDate);
}

QString TUpgrade::DownloadFile(const QString& folder)
{
    WriteLog(QStringLiteral("TUpgrade.Execute"));
    Error.clear();
    const QString name = QFileInfo(QUrl(UpdatePackageURL).path()).fileName();
    if (UpdatePackageURL.isEmpty() || name.isEmpty() || name.startsWith(QLatin1Char('.'))) {
        Error = QCoreApplication::translate("vc::service::TUpgrade", "Сайт програми не містить опису нової версії.");
        return {};
    }
    if (IWaitWindow* w = WaitWindow(); w && w->isShowing()) {
        w->setCaption(QCoreApplication::translate("vc::service::TUpgrade", "Скачування файлу поновлення."));
        w->setProgressCount(1);
        w->setProgressParams(1, 0, 100);
    }
    QByteArray bytes;
    if (!get(UpdatePackageURL + freshSuffix("fakevariable"), bytes)) {
        Error = QCoreApplication::translate("vc::service::TUpgrade", "Не вдалося загрузити файл: ") + UpdatePackageURL + QStringLiteral("\r\n") + Error;
        return {};
    }
    const QString target = QDir(folder).filePath(name);
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        Error = QCoreApplication::translate("vc::service::TUpgrade", "Не вдалося записати файл %1: %2").arg(target, out.errorString());
        return {};
    }
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return target;
}

} // namespace vc::service
