#include "webservices/NhsuStaff.h"

#include "core/files/IniFile.h"
#include "core/log/Log.h"
#include "webservices/WebHttp.h"
#include "webservices/ehealth/OrderedJson.h"

#include <QCollator>
#include <QSet>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>

namespace vc::webservices {

namespace {

std::optional<TNhsuConfig>& nhsuOverridden()
{
    static std::optional<TNhsuConfig> c;
    return c;
}

QString& nhsuLastTransport()
{
    static QString s;
    return s;
}

QString& nhsuVocabularyError()
{
    static QString s;
    return s;
}

// The vocabulary of this run, in the order of the answer; absent until loaded.
std::optional<QList<QPair<QString, QString>>>& nhsuCache()
{
    static std::optional<QList<QPair<QString, QString>>> c;
    return c;
}

TWebAnswer nhsuSend(const QByteArray& method, const QString& path, const QByteArray& body, bool withKey)
{
    const TNhsuConfig c = NhsuConfig();
    TWebRequest r;
    r.method = method;
    r.url = c.apiUrl + path;
    r.contentType = "application/json";
    r.body = body;
    r.timeoutMs = c.timeoutMs;
    r.caFile = c.caFile;
    if (withKey)
        r.headers.append({"API-key", c.apiKey.toUtf8()});
    const TWebAnswer a = WebSend(r);
    nhsuLastTransport() = a.answered ? QString() : a.transportError;
    return a;
}

QString nhsuAnswerText(const QByteArray& body)
{
    if (body.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(body.mid(3));
    return QString::fromUtf8(body);
}

// The member names of the vocabulary's "data" object as the text writes them (the JSON reader
// keeps only the last of two equal names, so a repeated identifier is found here). The text is
// valid JSON (the reader accepted it); the last top-level "data" is the one the reader keeps.
class TNhsuKeyScan {
public:
    explicit TNhsuKeyScan(const QByteArray& text) : m_t(text) {}

    QStringList dataKeys()
    {
        QStringList keys;
        ws();
        if (peek() != '{')
            return keys;
        ++m_i;
        for (;;) {
            ws();
            if (peek() == '}' || atEnd())
                break;
            const QString name = string();
            ws();
            ++m_i; // ':'
            ws();
            if (name == QLatin1String("data") && peek() == '{')
                keys = object(true);
            else
                value();
            ws();
            if (peek() == ',')
                ++m_i;
        }
        return keys;
    }

private:
    bool atEnd() const { return m_i >= m_t.size(); }
    char peek() const { return atEnd() ? '\0' : m_t.at(m_i); }
    void ws()
    {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++m_i;
    }
    // a string at the cursor, decoded by the reader itself
    QString string()
    {
        const qsizetype from = m_i;
        ++m_i;
        while (!atEnd() && peek() != '"') {
            if (peek() == '\\')
                ++m_i;
            ++m_i;
        }
        ++m_i;
        const QByteArray raw = "[" + m_t.mid(from, m_i - from) + "]";
        return QJsonDocument::fromJson(raw).array().at(0).toString();
    }
    QStringList object(bool names)
    {
        QStringList keys;
        ++m_i; // '{'
        for (;;) {
            ws();
            if (peek() == '}' || atEnd()) {
                ++m_i;
                return keys;
            }
            const QString name = string();
            if (names)
                keys << name;
            ws();
            ++m_i; // ':'
            value();
            ws();
            if (peek() == ',')
                ++m_i;
        }
    }
    void value()
    {
        ws();
        const char c = peek();
        if (c == '{') {
            object(false);
        } else if (c == '[') {
            ++m_i;
            for (;;) {
                ws();
                if (peek() == ']' || atEnd()) {
                    ++m_i;
                    return;
                }
                value();
                ws();
                if (peek() == ',')
                    ++m_i;
            }
        } else if (c == '"') {
            string();
        } else {
            while (!atEnd() && peek() != ',' && peek() != '}' && peek() != ']' && peek() != ' ' && peek() != '\n' &&
                   peek() != '\r' && peek() != '\t')
                ++m_i;
        }
    }

    const QByteArray& m_t;
    qsizetype m_i = 0;
};

bool nhsuLoad()
{
    QString text;
    if (!TStaffNSZUService::GetPositions(text)) {
        nhsuVocabularyError() = TStaffNSZUService::LastTransportError();
        if (nhsuVocabularyError().isEmpty())
            nhsuVocabularyError() = QCoreApplication::translate("vc::webservices", "Сервер НСЗУ не надав класифікатор посад.");
        return false;
    }
    QJsonParseError e;
    const QJsonDocument d = QJsonDocument::fromJson(text.toUtf8(), &e);
    if (e.error != QJsonParseError::NoError || !d.isObject() || !d.object().value(QStringLiteral("data")).isObject()) {
        nhsuVocabularyError() = QCoreApplication::translate("vc::webservices", "Сервер НСЗУ надіслав класифікатор посад, який неможливо прочитати.");
        WriteLog(QStringLiteral("TStaffPositionsService: the vocabulary answer is not an object with \"data\""));
        return false;
    }
    // an identifier given twice: which name is meant cannot be told, so nothing is kept
    {
        const QByteArray utf8 = text.toUtf8();
        QSet<QString> seen;
        for (const QString& id : TNhsuKeyScan(utf8).dataKeys()) {
            if (seen.contains(id)) {
                nhsuVocabularyError() =
                    QCoreApplication::translate("vc::webservices", "Класифікатор посад НСЗУ містить повторений ідентифікатор посади \"%1\".").arg(id);
                WriteLog(QStringLiteral("TStaffPositionsService: the vocabulary repeats the identifier ") + id);
                return false;
            }
            seen.insert(id);
        }
    }
    // QJsonObject keeps its members sorted; the order of the text carries no meaning here.
    const QJsonObject data = d.object().value(QStringLiteral("data")).toObject();
    QList<QPair<QString, QString>> items;
    for (auto it = data.begin(); it != data.end(); ++it) {
        const QJsonValue v = it.value();
        QString name;
        if (v.isString())
            name = v.toString();
        else if (v.isDouble())
            name = QString::number(v.toDouble(), 'g', 15);
        else if (v.isBool())
            name = v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        else if (v.isNull())
            name = QStringLiteral("null");
        else
            name = QString::fromUtf8(QJsonDocument(v.isArray() ? QJsonDocument(v.toArray()) : QJsonDocument(v.toObject())).toJson(QJsonDocument::Compact));
        items.append({it.key(), name});
    }
    nhsuCache() = items;
    nhsuVocabularyError().clear();
    return true;
}

bool nhsuEnsure()
{
    return nhsuCache().has_value() || nhsuLoad();
}

QList<QPair<QString, QString>> nhsuSorted()
{
    QList<QPair<QString, QString>> items = *nhsuCache();
    QCollator coll{QLocale()}; // the interface language's order
    coll.setCaseSensitivity(Qt::CaseSensitive);
    std::stable_sort(items.begin(), items.end(), [&](const auto& a, const auto& b) {
        const int c = coll.compare(a.second, b.second);
        if (c != 0)
            return c < 0;
        return coll.compare(a.first, b.first) < 0;
    });
    return items;
}

} // namespace

TNhsuConfig NhsuConfig()
{
    if (nhsuOverridden())
        return *nhsuOverridden();
    const IniFile ini(WebServiceSettingsFile(QStringLiteral("nhsu.ini")));
    const QString s = QStringLiteral("NHSU");
    TNhsuConfig c;
    c.apiUrl = ini.readString(s, QStringLiteral("ApiUrl")).trimmed();
    while (c.apiUrl.endsWith(QLatin1Char('/')))
        c.apiUrl.chop(1);
    c.apiKey = ini.readString(s, QStringLiteral("ApiKey")).trimmed();
    c.timeoutMs = qMax(1000, ini.readInteger(s, QStringLiteral("TimeoutSeconds"), 30) * 1000);
    c.caFile = ini.readString(s, QStringLiteral("CaFile")).trimmed();
    return c;
}

void SetNhsuConfig(const TNhsuConfig& config) { nhsuOverridden() = config; }
void ResetNhsuConfig() { nhsuOverridden().reset(); }

bool TStaffNSZUService::CreateStaff(const QString& fileName, const QString& refresh_token, const QString& client_id,
                                    const QString& edrpou, const QString& staffDate, QString& error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QCoreApplication::translate("vc::webservices", "Не вдалося прочитати файл %1: %2").arg(fileName, file.errorString());
        return false;
    }
    const QByteArray data = file.readAll().toBase64();
    TOrderedJson body = TOrderedJson::object();
    body.set(QStringLiteral("refresh_token"), refresh_token)
        .set(QStringLiteral("client_id"), client_id)
        .set(QStringLiteral("edrpou"), edrpou)
        .set(QStringLiteral("date"), staffDate)
        .set(QStringLiteral("data"), QString::fromLatin1(data));
    const TWebAnswer a = nhsuSend("POST", QStringLiteral("/api/staff/upload"), body.toUtf8(false), true);
    if (!a.answered) {
        error = a.transportError;
        return false;
    }
    if (a.status == 200)
        return true;
    error = nhsuAnswerText(a.body);
    return false;
}

bool TStaffNSZUService::GetStaff(const QString& refresh_token, const QString& client_id, const QString& staffDate,
                                 QString& staffResponse)
{
    TOrderedJson body = TOrderedJson::object();
    body.set(QStringLiteral("refresh_token"), refresh_token)
        .set(QStringLiteral("client_id"), client_id)
        .set(QStringLiteral("date"), staffDate);
    const TWebAnswer a = nhsuSend("GET", QStringLiteral("/api/staff/upload"), body.toUtf8(false), true);
    if (!a.answered)
        return false;
    staffResponse = nhsuAnswerText(a.body);
    return a.status == 200;
}

bool TStaffNSZUService::GetPositions(QString& positions)
{
    const TWebAnswer a = nhsuSend("GET", QStringLiteral("/api/staff/vocabulary"), QByteArray(), false);
    if (!a.answered || a.status != 200) {
        if (a.answered)
            nhsuLastTransport() = QCoreApplication::translate("vc::webservices", "Сервер НСЗУ відмовив (HTTP %1).").arg(a.status);
        return false;
    }
    positions = nhsuAnswerText(a.body);
    return true;
}

QString TStaffNSZUService::LastTransportError() { return nhsuLastTransport(); }

void TStaffPositionsService::GetPositionList(QStringList& alist)
{
    if (!nhsuEnsure())
        return;
    alist.clear();
    for (const auto& p : nhsuSorted()) {
        const QString prefix = p.first + QLatin1Char('=');
        const auto it = std::find_if(alist.begin(), alist.end(), [&](const QString& l) { return l.startsWith(prefix); });
        if (p.second.isEmpty()) {
            if (it != alist.end())
                alist.erase(it);
            continue;
        }
        if (it != alist.end())
            *it = prefix + p.second;
        else
            alist.append(prefix + p.second);
    }
}

QString TStaffPositionsService::GetValueById(const QString& id)
{
    if (!nhsuEnsure())
        return QString();
    for (const auto& p : *nhsuCache())
        if (p.first == id)
            return p.second;
    return QString();
}

QString TStaffPositionsService::GetIdByValue(const QString& value)
{
    if (!nhsuEnsure())
        return QString();
    for (const auto& p : *nhsuCache())
        if (p.second == value)
            return p.first;
    return QString();
}

void TStaffPositionsService::FillCombobox(QStringList& items)
{
    if (!nhsuEnsure())
        return;
    for (const auto& p : nhsuSorted())
        items.append(p.second);
}

QString TStaffPositionsService::LastError() { return nhsuVocabularyError(); }
void TStaffPositionsService::Reset() { nhsuCache().reset(); }

} // namespace vc::webservices
