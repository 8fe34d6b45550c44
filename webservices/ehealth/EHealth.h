#pragma once
// The program's client of the national eHealth register: divisions and employee requests sent,
// the status of a request asked, employees deactivated, the national address register and
// dictionaries looked up; the access tokens of the running program, one per institution.
//
// Every call blocks until the answer comes or the installation's time-out passes (the window
// that asked waits); only HTTPS addresses are used (plain HTTP only to this computer), with the
// server's certificate checked. Bodies are written by the ordered JSON writer.
#include "core/keys/Keys.h"
#include "webservices/ehealth/OrderedJson.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>

namespace vc::webservices {

// One answer of a server. `answered`: an HTTP answer came (`status` its code, `body` its text);
// otherwise `transportError` tells why in the user's words (time-out, connection, certificate).
struct THttpAnswer {
    bool answered = false;
    int status = 0;
    QByteArray body;
    QString transportError;
    QJsonObject json() const;  // empty when the body is not a JSON object
    bool isJsonObject() const;
};

enum class THttpMethod { Get, Post, Patch };
struct THttpRequest {
    THttpMethod method = THttpMethod::Get;
    QString url;
    QList<QPair<QByteArray, QByteArray>> headers;
    bool json = false; // content type "application/json"
    QByteArray body;
};
// Sends one request and waits for its answer (refused without sending when the address is not
// allowed: `transportError` says why).
THttpAnswer EHealthHttp(const THttpRequest& request);

// Reading the national API's answers.
int EHealthGetMetaCode(const QJsonObject& answer);
void EHealthGetErrorText(const QJsonObject& answer, QString& text);
void EHealthGetDataId(const QJsonObject& answer, QString& id);
// The Ukrainian text of a known English error fragment; empty when none.
QString EHealthTranslateError(const QString& text);
// The text a window shows after its heading: the translation, else the error's own text.
QString EHealthErrorForUser(const QString& text);

// "+38" and ten digits, "+" and twelve digits, else empty.
void EHealthNormalizePhone(const QString& text, QString& phone);
QString EHealthNormalizePhone(const QString& text);
void EHealthNormalizeCity(QString& region, QString& district, QString& settlement);
// Query encoding of the address lookups (UTF-8, form-URL-encoded, blank as "+").
QString EHealthEncode(const QString& text);

// The requests. Each: true on success; `error` the reason otherwise (the service's error text,
// or the transport's). `httpStatus`, when given, receives the HTTP status (0: no answer).
bool EHealthGetLegalEntityInfo(const QString& edrpou, QString& error, QString& clientId, QString& clientSecret);
bool EHealthGetEmployeeId(const QString& requestId, const QString& token, QString& error, QString& employeeId,
                          int* httpStatus = nullptr);
bool EHealthSendDivision(const TOrderedJson& division, const QString& token, QString& error, QString& divisionId,
                         int* httpStatus = nullptr);
bool EHealthCreateEmployeeRequest(const TOrderedJson& request, const QString& token, QString& error, QString& requestId,
                                  int* httpStatus = nullptr);
bool EHealthDeactivateEmployee(const QString& employeeId, const QString& token, QString& error, int* httpStatus = nullptr);
// The refresh exchange: token and refreshToken replaced on meta code 201. True when replaced.
bool GetAuthToken(const QString& clientId, const QString& clientSecret, QString& token, QString& refreshToken);

bool EHealthGetRegionId(const QString& name, QString& id);
bool EHealthGetDistrictId(const QString& regionId, const QString& name, QString& id);
bool EHealthGetSettlementId(const QString& region, const QString& districtId, const QString& name,
                            QString& settlementType, QString& id, int typeCode);
struct TEHealthSettlement {
    QString Id, Name, DistrictName, Type, DistrictId;
};
bool EHealthSearchSettlements(const QString& region, const QString& name, QList<TEHealthSettlement>& table);

// One national dictionary.
struct TEHealthDictionaryRecord {
    QString id;
    QString value;
};
struct TEHealthDictionary {
    QString _name;
    QList<TEHealthDictionaryRecord> _items;
    int Count() const { return int(_items.size()); }
    int IndexOfId(const QString& id) const; // ignoring case; -1 when none
};

// The national dictionaries, loaded once per run at the first use (an empty set when the load
// failed; it stays empty until the end of the run).
class TEHealthDictionaries {
public:
    static TEHealthDictionaries& GetInstance();
    const TEHealthDictionary* Get(const QString& name); // the name upper-cased
    int Count();
    void Reset(); // the next use loads again (tests, and a new installation setting)
private:
    void load();
    bool m_loaded = false;
    QList<TEHealthDictionary> m_items;
};

// The access tokens of this run, one per institution.
struct TEHealthAuthToken {
    TInstitutionKey Institution;
    QString token;
    QString refreshToken;
    QDateTime issued;
};
class TEHealthAuthTokens {
public:
    static TEHealthAuthTokens& GetInstance();
    int Add(const TInstitutionKey& institution, const QString& token, const QString& refreshToken);
    // The usable token, refreshed first when the last store is 56 minutes old or more.
    bool GetToken(const TInstitutionKey& institution, QString& token);
    // After a refusal of the token (HTTP 401): refreshes at once; true when a new token came.
    bool Refresh(const TInstitutionKey& institution, QString& token);
    void Remove(const TInstitutionKey& institution);
    void Clear();
    // The clock (tests).
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

private:
    TEHealthAuthToken* find(const TInstitutionKey& institution);
    bool refresh(TEHealthAuthToken& entry);
    QList<TEHealthAuthToken> m_items;
};

// The sign-in window, set by the windows' library: (client id, client secret, refresh token,
// token) → true when a code arrived.
using TEHealthSignIn = std::function<bool(const QString&, const QString&, QString&, QString&)>;
void SetEHealthSignIn(TEHealthSignIn signIn);
// The token sequence every sender runs first: the cached token, else the legal-entity
// credentials and a sign-in; empty when there is none.
QString EHealthAcquireToken(const TInstitutionKey& institution);
// How the institution's EDRPOU code is read: the program reads the institution register (tests
// without a database give their own); unset: no code.
using TEHealthEdrpouReader = std::function<bool(const TInstitutionKey&, QString&)>;
void SetEHealthEdrpouReader(TEHealthEdrpouReader reader);
bool HasEHealthEdrpouReader();
// The client credentials of an institution (its EDRPOU code and the legal-entity service).
bool EHealthInstitutionCredentials(const TInstitutionKey& institution, QString& clientId, QString& clientSecret,
                                   QString* error = nullptr);

} // namespace vc::webservices
