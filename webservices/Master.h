#pragma once
// The exchange with the accounting system MASTER through its JSON web API: the log-in, the
// accounting objects, the personnel cards, passports and passport-issuing organisations read in
// pages; the institution's workers lined up with the cards of one accounting object; the workers
// sent in packages of 50, then the passports MASTER lacks, their issuing organisations first.
//
// The server path is typed by the user (kept in position.ini [Master] host with the user name;
// the password never); the time-out and further trusted certificates are installation settings
// ("master.ini" of the work folder, [Master] TimeoutSeconds, CaFile). Only HTTPS is used (plain
// HTTP only to this computer), the certificate checked. The password and the ticket live in
// memory only.
#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace vc::webservices {

class TOrderedJson;

// What the export does with a comparison row.
enum TMasterRecState { msNew = 0, msChanged = 1, msNotInDatabase = 2, msUnchanged = 3 };

// A worker: a card of MASTER, a row of the comparison list.
struct TMasterRow {
    int RECSTATE = msNew;
    QString MASTERID;
    QString storedMasterId; // REG_KADR_PD.MASTERID as read
    std::optional<TWorkerKey> worker; // the database worker (matched cards and database rows)
    QString IDENT_KOD, TAB_NOM, PRIZVISCHE, IMYA, POBATKOVI, SEX;
    QDate NARODG_DATE;
    QString NARODG_MISCE;
    QDate PRIN_DATE;
    QString PASPORT_SER, PASPORT_NOM;
    QDate PASPORT_VID_DATE;
    QString PASPORT_VID_KIM, ADRES, ADRES_IND, PROPISKA, PROP_IND, TEL_MOB, EMAIL, TEL_RAB1, TEL;
    QDate ZVILN_DATA;
    // the card's own columns
    QString ObjectCode, PersonalCardNumber, EmployeeId, OrganizationCode, PassportNumber, PassportIssuingOrganizationCode,
        HiringType, PensionerCategoryCode, Grade, InsuranceCertificateNumber, PensionCertificateSeries,
        PensionCertificateNumber, SkypeName, Status, UserId;
    QString CHANGES;
    // Matched with differences while updating is off: shown "без змін", never sent.
    bool heldBack = false;
};

struct TMasterResultRow {
    QString IDENT_KOD, TAB_NOM, PRIZVISCHE, IMYA, POBATKOVI, SEX;
    QDate NARODG_DATE, PRIN_DATE, ZVILN_DATA;
    QString CHANGES;
};

struct TMasterIssuedOrganization {
    QString ID;
    int CODE = 0;
    QString NAME;
};

struct TMasterPassport {
    QString ID, WORKERID, SERIES, NUMBER, ISSUECODE, ISSUENAME;
    QDate ISSUEDATE;
    QString PRIZVISCHE, IMYA, POBATKOVI;
};

struct TMasterShortWorker {
    QString WORKERID, ID;
};

struct TMasterConfig {
    int timeoutMs = 60000;
    QString caFile;
};
TMasterConfig MasterConfig();
void SetMasterConfig(const TMasterConfig& config); // tests
void ResetMasterConfig();

class TMasterImport {
public:
    TMasterImport();

    // The database of the comparison (read) and of the ids stored after an accepted package.
    std::function<db::Database*()> OnCreateQuery;
    std::function<void()> OnNextStep;

    QString Host;
    TInstitutionKey Institution;
    bool ChangedImport = true;
    bool DiscardImport = false;
    QDate DiscardDate; // invalid: no limit
    QString OrgCode = QStringLiteral("00001");

    int ErrorCode() const { return m_errorCode; }
    QString ErrorMessage() const { return m_errorMessage; }
    QString FailCode() const { return m_failCode; }
    QString FailReason() const { return m_failReason; }

    const QList<QPair<QString, QString>>& OrgObjects() const { return m_objects; } // name, code
    QList<TMasterRow>& MasterDataset() { return m_master; }
    QList<TMasterRow>& ExportDataset() { return m_export; }
    const QList<TMasterResultRow>& ResultData() const { return m_result; }
    const QList<TMasterIssuedOrganization>& IssuedOrganization() const { return m_issued; }
    const QList<TMasterPassport>& Passports() const { return m_passports; }

    bool Login(const QString& userName, const QString& password);
    bool LoadObjects();
    bool LoadPersonnel(const QDate& begin = {}, const QDate& end = {});
    bool LoadShortPersonnel();
    bool LoadPassport();
    bool LoadIssuedOrganization();
    bool StoreIssuedOrganization();
    bool StorePassportData();

    bool CreateExportData();
    bool PrepareExport() { return true; }
    bool ExportExecute();

    static QDate GetDateFromIso(const QString& text);
    static QString DateToIso(const QDate& date);
    static QString NewMasterId();
    static QStringList GetChanges(const TMasterRow& master, const TMasterRow& row);
    static TOrderedJson WorkerToJson(TMasterRow& row);

private:
    struct TAnswer;
    TAnswer send(const QString& path, const QByteArray& body);
    // each object of every page, in order, to `parse`
    bool pagedRead(const QString& path, const QString& isSuccess, const std::function<void(const QJsonObject&)>& parse,
                   const QString& message, bool organisations);
    bool exportPassports();
    bool postPackage(const QString& path, const TOrderedJson& package, bool& accepted);
    bool storeMasterIds(const QList<TMasterRow*>& rows);
    int findMasterWorker(const TMasterRow& row) const;
    void fail(int code, const QString& message);

    QString m_ticket;
    int m_errorCode = 0;
    QString m_errorMessage;
    QString m_failCode, m_failReason;
    QList<QPair<QString, QString>> m_objects;
    QList<TMasterRow> m_master, m_export;
    QList<TMasterResultRow> m_result;
    QList<TMasterIssuedOrganization> m_issued;
    QList<TMasterPassport> m_passports, m_passportExport;
    QList<TMasterShortWorker> m_short;
    QStringList m_organisationNames;
    bool m_passportExport_ok = false;
};

} // namespace vc::webservices
