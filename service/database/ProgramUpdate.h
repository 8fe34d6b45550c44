#pragma once
// The check for a newer program version. The program is installed by the package manager, so it
// never installs or runs anything it downloads: it reads the description of the current release
// from the program's site (an installation setting), compares that version with its own, and can
// save the release's file into a folder the user picks.
//
// The site serves two XML documents: "vellumcare/vellumcare.xml", whose element section with
// index "1" names in its link's target the product description; the product description, whose
// element product carries the version and the date ("dd.mm.yyyy"), and whose section with index
// "2" names in its link's target the release file, in the folder the root's attribute directory
// gives.

#include <QDate>
#include <QDateTime>
#include <QString>

namespace vc::service {

class TUpgrade {
public:
    enum TAnswer { NothingNewer = 0, NewerVersion = 1, SameVersion = 2 };

    // The one instance: the program's own version and file time.
    static TUpgrade& GetInstance();
    TUpgrade();

    // The program's four-part version and its file's modification time.
    QString AppVersion;
    QDateTime AppDate;
    // The site address with a trailing "/" (KeyReg.ini [Update] SiteAddress; default the
    // program's web page).
    QString SiteAddress;
    // How long a request may go without an answer.
    int TimeoutMs = 30000;

    // Of the last reading of the site.
    QString SiteVersion;
    QDate SiteDate;
    QString UpdatePackageURL;
    // Why the site could not be read (in Ukrainian); empty after a successful reading.
    QString Error;

    static QString ConfiguredSiteAddress();

    // Reads the site's description; false (Error says why) when it could not.
    bool GetSiteVersion();
    // Reads the site and compares: NewerVersion, SameVersion, or NothingNewer (also when the
    // site could not be read; Error then says why).
    int IsExistNewVersion();
    // The comparison alone: a higher major or minor number, or the same major and minor with a
    // higher release, is newer; equal numbers are the same version unless the site's release is
    // dated after the program file (a rebuilt release: newer). A lower version is never offered.
    static int CompareVersions(const QString& appVersion, const QDateTime& appDate, const QString& siteVersion, const QDate& siteDate);

    // Saves the release file (UpdatePackageURL) into `folder` under its own name; the path
    // written, or empty (Error says why). The file is only saved, never made executable or run;
    // an older file of that name is replaced only by a whole download.
    QString DownloadFile(const QString& folder);

private:
    bool get(const QString& url, QByteArray& body);
};

} // namespace vc::service
