#include "webservices/ehealth/EHealth.h"

#include "core/log/Log.h"
#include "core/objects/Institution.h"
#include "webservices/ehealth/EHealthConfig.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QTimer>
#include <QUrl>

namespace vc::webservices {

namespace {

QJsonObject parseObject(const QByteArray& body, bool* ok = nullptr)
{
    QJsonParseError e;
    const QJsonDocument d = QJsonDocument::fromJson(body, &e);
    if (ok)
        *ok = e.error == QJsonParseError::NoError && d.isObject();
    return d.isObject() ? d.object() : QJsonObject();
}

QString api(const QString& path) { return EHealthConfig().apiUrl + path; }

THttpRequest authed(THttpMethod method, const QString& url, const QString& token)
{
    THttpRequest r;
    r.method = method;
    r.url = url;
    r.json = true;
    r.headers.append({"Authorization", "Bearer " + token.toUtf8()});
    r.headers.append({"API-key", EHealthConfig().apiKey.toUtf8()});
    return r;
}

// The error text of an answer that is not a success.
QString answerError(const THttpAnswer& a)
{
    if (!a.answered)
        return a.transportError;
    bool ok = false;
    const QJsonObject o = parseObject(a.body, &ok);
    if (!ok)
        return QCoreApplication::translate("vc::webservices", "Сервер eHealth дав відповідь, яку неможливо прочитати (HTTP %1).").arg(a.status);
    QString text;
    EHealthGetErrorText(o, text);
    if (text.isEmpty())
        text = QCoreApplication::translate("vc::webservices", "Сервер eHealth відмовив (HTTP %1).").arg(a.status);
    return text;
}

bool metaSuccess(const THttpAnswer& a, QJsonObject& o)
{
    if (!a.answered)
        return false;
    bool ok = false;
    o = parseObject(a.body, &ok);
    if (!ok)
        return false;
    const int code = EHealthGetMetaCode(o);
    return code == 200 || code == 201;
}

} // namespace

QJsonObject THttpAnswer::json() const { return parseObject(body); }
bool THttpAnswer::isJsonObject() const
{
    bool ok = false;
    parseObject(body, &ok);
    return ok;
}

THttpAnswer EHealthHttp(const THttpRequest& request)
{
    THttpAnswer answer;
    QString why;
    if (!IsAllowedAddress(request.url, &why)) {
        answer.transportError = why;
        return answer;
    }
    const TEHealthConfig config = EHealthConfig();
    QNetworkAccessManager manager;
    manager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    QNetworkRequest r{QUrl(request.url)};
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!config.caFile.isEmpty())
        ssl.addCaCertificates(QSslCertificate::fromPath(config.caFile, QSsl::Pem));
    r.setSslConfiguration(ssl);
    r.setTransferTimeout(config.timeoutMs);
    if (request.json)
        r.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    for (const auto& h : request.headers)
        r.setRawHeader(h.first, h.second);
    QNetworkReply* reply = nullptr;
    switch (request.method) {
    case THttpMethod::Get: reply = manager.get(r); break;
    case THttpMethod::Post: reply = manager.post(r, request.body); break;
    case THttpMethod::Patch: reply = manager.sendCustomRequest(r, "PATCH", request.body); break;
    }
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A whole-answer limit besides the transfer's: a server trickling bytes does not hold the
    // window forever.
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, reply, &QNetworkReply::abort);
    limit.start(config.timeoutMs * 2);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && reply->error() != QNetworkReply::OperationCanceledError &&
        reply->error() != QNetworkReply::TimeoutError) {
        answer.answered = true;
        answer.status = status.toInt();
        answer.body = reply->readAll();
    } else if (reply->error() == QNetworkReply::OperationCanceledError || reply->error() == QNetworkReply::TimeoutError) {
        answer.transportError = QCoreApplication::translate("vc::webservices", "Сервер eHealth не відповів за %1 с.").arg(config.timeoutMs / 1000.0);
    } else if (reply->error() == QNetworkReply::SslHandshakeFailedError) {
        answer.transportError = QCoreApplication::translate("vc::webservices", "Не вдалося перевірити сертифікат сервера eHealth: %1").arg(reply->errorString());
    } else {
        answer.transportError = QCoreApplication::translate("vc::webservices", "Помилка з'єднання з сервером eHealth: %1").arg(reply->errorString());
    }
    if (!answer.answered)
        WriteLog(QStringLiteral("EHealthHttp: ") + QUrl(request.url).adjusted(QUrl::RemoveQuery).toString() +
                 QStringLiteral(": ") + reply->errorString());
    delete reply;
    return answer;
}

int EHealthGetMetaCode(const QJsonObject& answer)
{
    const QJsonValue meta = answer.value(QStringLiteral("meta"));
    if (!meta.isObject())
        return 0;
    const QJsonValue code = meta.toObject().value(QStringLiteral("code"));
    if (code.isDouble()) {
        const double d = code.toDouble();
        return d == double(int(d)) ? int(d) : 0;
    }
    if (code.isString()) {
        bool ok = false;
        const int n = code.toString().trimmed().toInt(&ok);
        return ok ? n : 0;
    }
    return 0;
}

void EHealthGetErrorText(const QJsonObject& answer, QString& text)
{
    text.clear();
    if (!answer.contains(QStringLiteral("error")))
        return;
    const QJsonObject error = answer.value(QStringLiteral("error")).toObject();
    if (error.value(QStringLiteral("message")).isString())
        text = error.value(QStringLiteral("message")).toString();
    for (const QJsonValue& v : error.value(QStringLiteral("invalid")).toArray()) {
        const QJsonObject inv = v.toObject();
        const QJsonArray rules = inv.value(QStringLiteral("rules")).toArray();
        if (!inv.contains(QStringLiteral("entry")) || rules.isEmpty() ||
            !rules.first().toObject().contains(QStringLiteral("description")))
            continue;
        if (inv.value(QStringLiteral("entry")).isString())
            text += inv.value(QStringLiteral("entry")).toString() + QStringLiteral("\r\n");
        const QJsonValue d = rules.first().toObject().value(QStringLiteral("description"));
        if (d.isString())
            text += d.toString() + QStringLiteral("\r\n");
    }
}

void EHealthGetDataId(const QJsonObject& answer, QString& id)
{
    const QJsonValue v = answer.value(QStringLiteral("data")).toObject().value(QStringLiteral("id"));
    id = v.isString() ? v.toString() : QString();
}

QString EHealthTranslateError(const QString& text)
{
    static const struct {
        const char* fragment;
        const char* text;
    } table[] = {
        {"Your scope does not allow to access this resource.", QT_TRANSLATE_NOOP("vc::webservices", "У вас відсутні права на виконання даної операції")},
        {"$.employee_request.party.phones expected a minimum of 1 items but got 0", QT_TRANSLATE_NOOP("vc::webservices", "Потрібно додати хоча б один телефон")},
        {"to be an email address", QT_TRANSLATE_NOOP("vc::webservices", "Некоректна адреса електронної пошти")},
        {"invalid tax_id value", QT_TRANSLATE_NOOP("vc::webservices", "Невірний ІПН")},
    };
    for (const auto& row : table)
        if (text.contains(QString::fromUtf8(row.fragment)))
            return QCoreApplication::translate("vc::webservices", row.text);
    return QString();
}

QString EHealthErrorForUser(const QString& text)
{
    const QString t = EHealthTranslateError(text);
    return t.isEmpty() ? text.trimmed() : t;
}

void EHealthNormalizePhone(const QString& text, QString& phone)
{
    QString digits;
    for (QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    if (digits.size() == 10)
        phone = QStringLiteral("+38") + digits;
    else if (digits.size() == 12)
        phone = QStringLiteral("+") + digits;
    else
        phone.clear();
}

QString EHealthNormalizePhone(const QString& text)
{
    QString p;
    EHealthNormalizePhone(text, p);
    return p;
}

void EHealthNormalizeCity(QString& region, QString& district, QString& settlement)
{
    const QString r = region.trimmed();
    if (r == QStringLiteral("м. Київ")) {
        region = QStringLiteral("м.Київ");
        district.clear();
        settlement = QStringLiteral("Київ");
    } else if (r == QStringLiteral("м. Севастополь")) {
        region = QStringLiteral("м.Севастополь");
        district.clear();
        settlement = QStringLiteral("Севастополь");
    }
}

QString EHealthEncode(const QString& text)
{
    QString out;
    for (unsigned char b : text.toUtf8()) {
        if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') ||
            QByteArray("*@._-$!'()").contains(char(b)))
            out += QLatin1Char(char(b));
        else if (b == ' ')
            out += QLatin1Char('+');
        else
            out += QStringLiteral("%%1").arg(int(b), 2, 16, QLatin1Char('0'));
    }
    return out;
}

bool EHealthGetLegalEntityInfo(const QString& edrpou, QString& error, QString& clientId, QString& clientSecret)
{
    THttpRequest r;
    r.url = EHealthConfig().legalEntityUrl + QStringLiteral("api/v1/legal-entity-info/") + EHealthEncode(edrpou.trimmed());
    r.json = true;
    const THttpAnswer a = EHealthHttp(r);
    if (!a.answered || (a.status != 200 && a.status != 201)) {
        error = answerError(a);
        return false;
    }
    const QJsonObject security = a.json().value(QStringLiteral("urgent")).toObject().value(QStringLiteral("security")).toObject();
    clientId = security.value(QStringLiteral("client_id")).toString();
    clientSecret = security.value(QStringLiteral("client_secret")).toString();
    if (clientId.trimmed().isEmpty() || clientSecret.trimmed().isEmpty()) {
        error = QCoreApplication::translate("vc::webservices", "Служба даних закладів не дала облікових даних eHealth для коду ЄДРПОУ %1.").arg(edrpou.trimmed());
        return false;
    }
    return true;
}

bool EHealthGetEmployeeId(const QString& requestId, const QString& token, QString& error, QString& employeeId,
                          int* httpStatus)
{
    const THttpAnswer a = EHealthHttp(authed(THttpMethod::Get, api(QStringLiteral("api/employee_requests/")) + EHealthEncode(requestId), token));
    if (httpStatus)
        *httpStatus = a.answered ? a.status : 0;
    QJsonObject o;
    if (!metaSuccess(a, o)) {
        error = answerError(a);
        return false;
    }
    const QJsonValue v = o.value(QStringLiteral("data")).toObject().value(QStringLiteral("employee_id"));
    if (v.isString())
        employeeId = v.toString();
    return true;
}

bool EHealthSendDivision(const TOrderedJson& division, const QString& token, QString& error, QString& divisionId,
                         int* httpStatus)
{
    const QString id = divisionId.trimmed();
    THttpRequest r = id.isEmpty() ? authed(THttpMethod::Post, api(QStringLiteral("api/divisions")), token)
                                  : authed(THttpMethod::Patch, api(QStringLiteral("api/divisions/")) + EHealthEncode(id), token);
    r.body = division.toUtf8();
    const THttpAnswer a = EHealthHttp(r);
    if (httpStatus)
        *httpStatus = a.answered ? a.status : 0;
    QJsonObject o;
    if (!metaSuccess(a, o)) {
        error = answerError(a);
        WriteLog(QStringLiteral("EHealthSendDivision: ") + QString::fromUtf8(a.body));
        return false;
    }
    QString returned;
    EHealthGetDataId(o, returned);
    if (returned.trimmed().isEmpty()) {
        error = QCoreApplication::translate("vc::webservices", "Сервер eHealth прийняв дані, але не повернув ідентифікатор.");
        WriteLog(QStringLiteral("EHealthSendDivision: ") + QString::fromUtf8(a.body));
        return false;
    }
    divisionId = returned;
    return true;
}

bool EHealthCreateEmployeeRequest(const TOrderedJson& request, const QString& token, QString& error, QString& requestId,
                                  int* httpStatus)
{
    THttpRequest r = authed(THttpMethod::Post, api(QStringLiteral("api/employee_requests")), token);
    r.body = TOrderedJson::object().set(QStringLiteral("employee_request"), request).toUtf8();
    const THttpAnswer a = EHealthHttp(r);
    if (httpStatus)
        *httpStatus = a.answered ? a.status : 0;
    QJsonObject o;
    if (!metaSuccess(a, o)) {
        error = answerError(a);
        WriteLog(QStringLiteral("EHealthCreateEmployeeRequest: ") + QString::fromUtf8(a.body));
        return false;
    }
    QString returned;
    EHealthGetDataId(o, returned);
    if (returned.trimmed().isEmpty()) {
        error = QCoreApplication::translate("vc::webservices", "Сервер eHealth прийняв дані, але не повернув ідентифікатор.");
        WriteLog(QStringLiteral("EHealthCreateEmployeeRequest: ") + QString::fromUtf8(a.body));
        return false;
    }
    requestId = returned;
    return true;
}

bool EHealthDeactivateEmployee(const QString& employeeId, const QString& token, QString& error, int* httpStatus)
{
    const THttpAnswer a = EHealthHttp(authed(
        THttpMethod::Patch, api(QStringLiteral("api/employees/%1/actions/deactivate").arg(EHealthEncode(employeeId))), token));
    if (httpStatus)
        *httpStatus = a.answered ? a.status : 0;
    QJsonObject o;
    if (!metaSuccess(a, o)) {
        error = answerError(a);
        return false;
    }
    return true;
}

bool GetAuthToken(const QString& clientId, const QString& clientSecret, QString& token, QString& refreshToken)
{
    TOrderedJson inner = TOrderedJson::object();
    inner.set(QStringLiteral("client_id"), clientId)
        .set(QStringLiteral("client_secret"), clientSecret)
        .set(QStringLiteral("refresh_token"), refreshToken)
        .set(QStringLiteral("grant_type"), "refresh_token");
    THttpRequest r;
    r.method = THttpMethod::Post;
    r.url = api(QStringLiteral("oauth/tokens"));
    r.json = true;
    r.body = TOrderedJson::object().set(QStringLiteral("token"), inner).toUtf8();
    const THttpAnswer a = EHealthHttp(r);
    if (!a.answered)
        return false;
    const QJsonObject o = a.json();
    const int code = EHealthGetMetaCode(o);
    if (code != 201) {
        WriteLog(QStringLiteral("GetAuthToken Error code: ") + QString::number(code));
        return false;
    }
    const QJsonObject data = o.value(QStringLiteral("data")).toObject();
    bool changed = false;
    if (data.value(QStringLiteral("value")).isString()) {
        token = data.value(QStringLiteral("value")).toString();
        changed = true;
    }
    const QJsonValue rt = data.value(QStringLiteral("details")).toObject().value(QStringLiteral("refresh_token"));
    if (rt.isString())
        refreshToken = rt.toString();
    return changed;
}

namespace {

// The common judging of the address lookups; `data` the "data" list on success.
bool lookup(const QString& routine, const QString& path, QJsonArray& data)
{
    THttpRequest r;
    r.url = api(path);
    const THttpAnswer a = EHealthHttp(r);
    if (!a.answered)
        return false;
    bool ok = false;
    const QJsonObject o = parseObject(a.body, &ok);
    if (!ok)
        return false;
    if (o.contains(QStringLiteral("error"))) {
        const QJsonValue d = o.value(QStringLiteral("errors")).toObject().value(QStringLiteral("detail"));
        if (!d.isUndefined())
            WriteLog(routine + QStringLiteral(": ") + d.toVariant().toString());
        return false;
    }
    const QJsonValue meta = o.value(QStringLiteral("meta"));
    if (!meta.isObject() || !meta.toObject().contains(QStringLiteral("code")) || !o.value(QStringLiteral("data")).isArray())
        return false;
    const int code = EHealthGetMetaCode(o);
    if (code != 200) {
        WriteLog(routine + QStringLiteral(" Error code: ") + QString::number(code));
        return false;
    }
    data = o.value(QStringLiteral("data")).toArray();
    return true;
}

bool single(const QString& routine, const QString& path, const QString& name, QString& id)
{
    QJsonArray data;
    if (!lookup(routine, path, data))
        return false;
    if (data.size() != 1) {
        WriteLog(routine + QStringLiteral(" Error: has %1 equation for \"%2\"").arg(data.size()).arg(name));
        return false;
    }
    id = data.first().toObject().value(QStringLiteral("id")).toVariant().toString();
    return true;
}

} // namespace

bool EHealthGetRegionId(const QString& name, QString& id)
{
    QString n = name;
    if (n.trimmed() == QStringLiteral("м. Київ"))
        n = QStringLiteral("м.Київ");
    else if (n.trimmed() == QStringLiteral("м. Севастополь"))
        n = QStringLiteral("м.Севастополь");
    return single(QStringLiteral("EHealthGetRegionId"), QStringLiteral("api/uaddresses/regions?name=") + EHealthEncode(n), n, id);
}

bool EHealthGetDistrictId(const QString& regionId, const QString& name, QString& id)
{
    return single(QStringLiteral("EHealthGetDistrictId"),
                  QStringLiteral("api/uaddresses/details/region/%1/districts?name=%2").arg(EHealthEncode(regionId), EHealthEncode(name)),
                  name, id);
}

bool EHealthGetSettlementId(const QString& region, const QString& districtId, const QString& name,
                            QString& settlementType, QString& id, int typeCode)
{
    const QString path =
        districtId.isEmpty()
            ? QStringLiteral("api/uaddresses/settlements?region=%1&name=%2").arg(EHealthEncode(region), EHealthEncode(name))
            : QStringLiteral("api/uaddresses/settlements?region_id=%1&distict_id=%2&name=%3")
                  .arg(EHealthEncode(region), EHealthEncode(districtId), EHealthEncode(name));
    QJsonArray data;
    if (!lookup(QStringLiteral("EHealthGetSettlementId"), path, data))
        return false;
    if (data.isEmpty()) {
        WriteLog(QStringLiteral("EHealthGetSettlementId Error: has %1 equation for \"%2\"").arg(0).arg(name));
        return false;
    }
    if (data.size() == 1) {
        const QJsonObject e = data.first().toObject();
        if (!e.contains(QStringLiteral("type")))
            return false;
        id = e.value(QStringLiteral("id")).toVariant().toString();
        settlementType = e.value(QStringLiteral("type")).toString();
        return true;
    }
    bool found = false;
    for (const QJsonValue& v : data) {
        const QJsonObject e = v.toObject();
        const QString type = e.value(QStringLiteral("type")).toString();
        const bool match = (typeCode == 1 && type == QLatin1String("CITY")) || (typeCode == 3 && type == QLatin1String("TOWNSHIP")) ||
                           (typeCode == 2 && (type == QLatin1String("VILLAGE") || type == QLatin1String("SETTLEMENT")));
        if (match) {
            id = e.value(QStringLiteral("id")).toVariant().toString();
            settlementType = type;
            found = true;
        }
    }
    return found;
}

bool EHealthSearchSettlements(const QString& region, const QString& name, QList<TEHealthSettlement>& table)
{
    QJsonArray data;
    if (!lookup(QStringLiteral("EHealthSearchSettlements"),
                QStringLiteral("api/uaddresses/settlements?region=%1&name=%2&page_size=100").arg(EHealthEncode(region), EHealthEncode(name)),
                data))
        return false;
    bool result = false;
    for (const QJsonValue& v : data) {
        const QJsonObject e = v.toObject();
        if (!e.contains(QStringLiteral("id")) || !e.contains(QStringLiteral("name")) || !e.contains(QStringLiteral("district")))
            continue;
        result = true;
        if (e.contains(QStringLiteral("type")) && e.contains(QStringLiteral("district_id")))
            table.append({e.value(QStringLiteral("id")).toVariant().toString(), e.value(QStringLiteral("name")).toString(),
                          e.value(QStringLiteral("district")).toString(), e.value(QStringLiteral("type")).toString(),
                          e.value(QStringLiteral("district_id")).toVariant().toString()});
    }
    return result;
}

int TEHealthDictionary::IndexOfId(const QString& id) const
{
    for (int i = 0; i < _items.size(); ++i)
        if (_items[i].id.compare(id, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

TEHealthDictionaries& TEHealthDictionaries::GetInstance()
{
    static TEHealthDictionaries d;
    return d;
}

const TEHealthDictionary* TEHealthDictionaries::Get(const QString& name)
{
    if (!m_loaded)
        load();
    const QString n = name.toUpper();
    for (const TEHealthDictionary& d : m_items)
        if (d._name == n)
            return &d;
    return nullptr;
}

int TEHealthDictionaries::Count()
{
    if (!m_loaded)
        load();
    return int(m_items.size());
}

void TEHealthDictionaries::Reset()
{
    m_loaded = false;
    m_items.clear();
}

void TEHealthDictionaries::load()
{
    m_loaded = true;
    m_items.clear();
    THttpRequest r;
    r.url = api(QStringLiteral("api/dictionaries"));
    const THttpAnswer a = EHealthHttp(r);
    if (!a.answered)
        return;
    bool ok = false;
    const QJsonObject o = parseObject(a.body, &ok);
    if (!ok)
        return;
    if (o.contains(QStringLiteral("error"))) {
        WriteLog(QStringLiteral("GetDictionaries: ") +
                 o.value(QStringLiteral("errors")).toObject().value(QStringLiteral("detail")).toVariant().toString());
        return;
    }
    const int code = EHealthGetMetaCode(o);
    if (code != 200) {
        WriteLog(QStringLiteral("GetDictionaries Error code: ") + QString::number(code));
        return;
    }
    const QJsonArray data = o.value(QStringLiteral("data")).toArray();
    if (data.isEmpty()) {
        WriteLog(QStringLiteral("GetDictionaries Error: empty data"));
        return;
    }
    // (a dictionary's records come in the order of their codes)
    for (const QJsonValue& v : data) {
        const QJsonObject e = v.toObject();
        if (!e.contains(QStringLiteral("name")))
            continue;
        TEHealthDictionary d;
        d._name = e.value(QStringLiteral("name")).toString();
        const QJsonObject values = e.value(QStringLiteral("values")).toObject();
        for (auto it = values.begin(); it != values.end(); ++it)
            d._items.append({it.key(), it.value().isNull() ? QString() : it.value().toVariant().toString()});
        m_items.append(d);
    }
}

TEHealthAuthTokens& TEHealthAuthTokens::GetInstance()
{
    static TEHealthAuthTokens t;
    return t;
}

TEHealthAuthToken* TEHealthAuthTokens::find(const TInstitutionKey& institution)
{
    for (TEHealthAuthToken& t : m_items)
        if (t.Institution == institution)
            return &t;
    return nullptr;
}

int TEHealthAuthTokens::Add(const TInstitutionKey& institution, const QString& token, const QString& refreshToken)
{
    if (TEHealthAuthToken* t = find(institution)) {
        t->token = token;
        t->refreshToken = refreshToken;
        t->issued = now();
        return int(t - m_items.data());
    }
    m_items.append({institution, token, refreshToken, now()});
    return int(m_items.size()) - 1;
}

bool TEHealthAuthTokens::refresh(TEHealthAuthToken& entry)
{
    QString clientId, clientSecret;
    if (!EHealthInstitutionCredentials(entry.Institution, clientId, clientSecret))
        return false;
    const bool changed = GetAuthToken(clientId, clientSecret, entry.token, entry.refreshToken);
    entry.issued = now();
    return changed;
}

bool TEHealthAuthTokens::GetToken(const TInstitutionKey& institution, QString& token)
{
    TEHealthAuthToken* t = find(institution);
    if (!t)
        return false;
    if (t->issued.secsTo(now()) / 60 > 55)
        refresh(*t);
    token = t->token;
    return !token.trimmed().isEmpty();
}

bool TEHealthAuthTokens::Refresh(const TInstitutionKey& institution, QString& token)
{
    TEHealthAuthToken* t = find(institution);
    if (!t || !refresh(*t))
        return false;
    token = t->token;
    return !token.trimmed().isEmpty();
}

void TEHealthAuthTokens::Remove(const TInstitutionKey& institution)
{
    m_items.removeIf([&](const TEHealthAuthToken& t) { return t.Institution == institution; });
}

void TEHealthAuthTokens::Clear() { m_items.clear(); }

namespace {
TEHealthSignIn& signInSlot()
{
    static TEHealthSignIn s;
    return s;
}
} // namespace

void SetEHealthSignIn(TEHealthSignIn signIn) { signInSlot() = std::move(signIn); }

namespace {
TEHealthEdrpouReader& edrpouReader()
{
    static TEHealthEdrpouReader r;
    return r;
}
} // namespace

void SetEHealthEdrpouReader(TEHealthEdrpouReader reader) { edrpouReader() = std::move(reader); }
bool HasEHealthEdrpouReader() { return bool(edrpouReader()); }

bool EHealthInstitutionCredentials(const TInstitutionKey& institution, QString& clientId, QString& clientSecret, QString* error)
{
    QString edrpou;
    const bool found = edrpouReader() && edrpouReader()(institution, edrpou);
    if (!found || edrpou.trimmed().isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("vc::webservices", "У закладу не вказано код ЄДРПОУ.");
        return false;
    }
    QString e;
    const bool ok = EHealthGetLegalEntityInfo(edrpou, e, clientId, clientSecret);
    if (!ok) {
        WriteLog(QStringLiteral("EHealthGetLegalEntityInfo: ") + e);
        if (error)
            *error = e;
    }
    return ok;
}

QString EHealthAcquireToken(const TInstitutionKey& institution)
{
    QString token, refreshToken;
    if (!TEHealthAuthTokens::GetInstance().GetToken(institution, token)) {
        QString clientId, clientSecret;
        if (EHealthInstitutionCredentials(institution, clientId, clientSecret) && signInSlot() &&
            signInSlot()(clientId, clientSecret, refreshToken, token) && !token.trimmed().isEmpty())
            TEHealthAuthTokens::GetInstance().Add(institution, token, refreshToken);
    }
    return token.trimmed();
}

} // namespace vc::webservices
