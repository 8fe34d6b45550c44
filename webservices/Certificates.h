#pragma once
// The certificates of continuing professional development of a worker, found in the public
// registers: the published report of the national register (its public query interface), by the
// holder's full name, the certificate number or both, optionally limited to years; and, for one
// certificate number the report does not know, the register's own site and the ministry's CPD
// interface.
//
// The services' addresses, the time-out and further trusted certificates are installation
// settings ("cpd.ini" of the work folder, section [CPD]: ReportUrl, RegisterSiteUrl, MinistryUrl,
// TimeoutSeconds, CaFile). The query is written by the JSON writer: a name or number with a quote
// stays a value.
#include "webservices/WebHttp.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vc::webservices {

struct TCpdConfig {
    QString reportUrl;   // root of the report service's public query interface
    QString siteUrl;     // root of the register's site
    QString ministryUrl; // root of the ministry's CPD interface
    int timeoutMs = 30000;
    QString caFile;
};
TCpdConfig CpdConfig();
void SetCpdConfig(const TCpdConfig& config); // tests
void ResetCpdConfig();

struct RecDate {
    QString CourseName, PointsBPR, CustomCert, TimeCreated, Firstname, Lastname, Middlename, SpecName, startDate, endDate,
        typeCourse;
};
using TRecArray = QList<RecDate>;

class TCertificate {
public:
    TCertificate();

    QString DatasetId() const { return sDatasetId; }
    QString ReportId() const { return sReportId; }
    QString WorkspaceId() const { return sWorkspaceId; }
    QString OutJson() const { return sOutJson; }
    bool IsError() const { return bIsError; }
    QString ErrorText() const { return sErrorText; }
    bool IsNHSULoad() const { return bIsNHSULoad; }

    void AddYearToFilter(const QString& year);
    void ClearYearFilter() { aYears.clear(); }
    // Queries the report: 0 after a query (failed or not: see IsError), 1 when both are empty.
    int LoadData(const QString& FIO, const QString& Sert);
    // The records of the last answer.
    TRecArray GetREcordArr();
    // The found certificates: the report's, else, for a number searched, the register site's;
    // the holder's names carried down to records without them.
    TRecArray GetDataSet();

    // The query's text (the report's data-shape query).
    QByteArray BuildQuery(const QString& FIO, const QString& Sert) const;
    // Group 1 to 4 of a 24-character number; empty otherwise.
    static QString CertificateNumberPart(const QString& number, int part);
    static void SplitFullName(const QString& full, QString& last, QString& first, QString& middle);

private:
    TRecArray LoadFromRegisterSite();
    void ClearError();
    void setTransportError(const TWebAnswer& a);

    QString sDatasetId, sReportId, sWorkspaceId;
    bool bIsError = false;
    QString sErrorText;
    QStringList aYears;
    TRecArray aRecDate;
    bool m_haveRecords = false;
    QString sOutJson;
    QString sCurrNumSert;
    bool bIsNHSULoad = false;
};

} // namespace vc::webservices
