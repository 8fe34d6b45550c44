#include "webservices/Master.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/keys/KeyParams.h"
#include "core/files/IniFile.h"
#include "core/log/Log.h"
#include "webservices/WebHttp.h"
#include "webservices/ehealth/OrderedJson.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>

#include <algorithm>

namespace vc::webservices {

namespace {

std::optional<TMasterConfig>& masterOverridden()
{
    static std::optional<TMasterConfig> c;
    return c;
}

const char* const kLoginPath = "/WS/api/LOGIN?call_in_async_mode=false";
const char* const kObjPath = "/ws/api/DT.EXPORT._A01_OBJ_.RECEIVE_PACKAGE_?call_in_async_mode=false";
const char* const kKdkPath = "/ws/api/DT.EXPORT._A01_KDK_.RECEIVE_PACKAGE_?call_in_async_mode=false";
const char* const kKdkdPath = "/ws/api/DT.EXPORT._A01_KDKD_.RECEIVE_PACKAGE_?call_in_async_mode=false";
const char* const kOpdPath = "/ws/api/DT.EXPORT._A01_OPD_.RECEIVE_PACKAGE_?call_in_async_mode=false";
const char* const kKdkImportPath = "/ws/api/DT.IMPORT._A01_I__KDK_?call_in_async_mode=false";
const char* const kKdkdImportPath = "/ws/api/DT.IMPORT._A01_I__KDKD_?call_in_async_mode=false";
const char* const kOpdImportPath = "/ws/api/DT.IMPORT._A01_I__OPD_?call_in_async_mode=false";
constexpr int kPackageSize = 50;

// A member by name, without regard to letter case.
QJsonValue masterMember(const QJsonObject& o, const QString& name)
{
    const auto exact = o.constFind(name);
    if (exact != o.constEnd())
        return *exact;
    for (auto it = o.constBegin(); it != o.constEnd(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    return QJsonValue();
}

// A member's text: strings as they are, numbers as their text; true, false and null as empty.
QString masterText(const QJsonObject& o, const QString& name)
{
    const QJsonValue v = masterMember(o, name);
    if (v.isString())
        return v.toString();
    if (v.isDouble()) {
        const double d = v.toDouble();
        return d == double(qint64(d)) ? QString::number(qint64(d)) : QString::number(d, 'g', 15);
    }
    return QString();
}

// Codes compared as MASTER compares them: as numbers when both are whole numbers ("00001" = 1).
bool masterSameCode(const QString& a, const QString& b)
{
    bool okA = false, okB = false;
    const qlonglong x = a.trimmed().toLongLong(&okA), y = b.trimmed().toLongLong(&okB);
    if (okA && okB)
        return x == y;
    return a == b;
}

QString cut(const QString& s, int width) { return s.left(width); }

QString shownDate(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString(); }

bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

TOrderedJson firstPageBody()
{
    TOrderedJson params = TOrderedJson::object();
    params.set(QStringLiteral("ReceivingStrategy"), QStringLiteral("All"));
    TOrderedJson body = TOrderedJson::object();
    body.set(QStringLiteral("ReceivingParams"), params);
    return body;
}

// The card's own columns (see TMasterRow), copied from one row to another.
QString TMasterRow::* const kCardColumns[] = {
    &TMasterRow::ObjectCode,
    &TMasterRow::PersonalCardNumber,
    &TMasterRow::OrganizationCode,
    &TMasterRow::PassportNumber,
    &TMasterRow::PassportIssuingOrganizationCode,
    &TMasterRow::HiringType,
    &TMasterRow::PensionerCategoryCode,
    &TMasterRow::Grade,
    &TMasterRow::InsuranceCertificateNumber,
    &TMasterRow::PensionCertificateSeries,
    &TMasterRow::PensionCertificateNumber,
    &TMasterRow::SkypeName,
    &TMasterRow::Status,
    &TMasterRow::UserId,
};

void copyCardColumns(TMasterRow& to, const TMasterRow& card)
{
    for (const auto field : kCardColumns)
        to.*field = card.*field;
    to.EmployeeId = card.PersonalCardNumber;
}

// The worker's columns read from the database into the members of the same name.
#define VC_MASTER_COLUMN(name) {&TMasterRow::name, #name}
const struct {
    QString TMasterRow::*field;
    const char* column;
} kWorkerTexts[] = {
    VC_MASTER_COLUMN(IDENT_KOD),
    VC_MASTER_COLUMN(TAB_NOM),
    VC_MASTER_COLUMN(PRIZVISCHE),
    VC_MASTER_COLUMN(IMYA),
    VC_MASTER_COLUMN(POBATKOVI),
    VC_MASTER_COLUMN(SEX),
    VC_MASTER_COLUMN(NARODG_MISCE),
    VC_MASTER_COLUMN(PASPORT_SER),
    VC_MASTER_COLUMN(PASPORT_NOM),
    VC_MASTER_COLUMN(PASPORT_VID_KIM),
    VC_MASTER_COLUMN(ADRES),
    VC_MASTER_COLUMN(ADRES_IND),
    VC_MASTER_COLUMN(PROPISKA),
    VC_MASTER_COLUMN(PROP_IND),
    VC_MASTER_COLUMN(TEL_MOB),
    VC_MASTER_COLUMN(TEL),
    VC_MASTER_COLUMN(TEL_RAB1),
    VC_MASTER_COLUMN(EMAIL),
};
const struct {
    QDate TMasterRow::*field;
    const char* column;
} kWorkerDates[] = {
    VC_MASTER_COLUMN(NARODG_DATE),
    VC_MASTER_COLUMN(PRIN_DATE),
    VC_MASTER_COLUMN(PASPORT_VID_DATE),
    VC_MASTER_COLUMN(ZVILN_DATA),
};
#undef VC_MASTER_COLUMN

TMasterRow readDatabaseWorker(const db::Query& q)
{
    TMasterRow r;
    r.worker = TWorkerKey{{q.asInt(QStringLiteral("DIC_OBLAST_ID")), q.asInt(QStringLiteral("GRUPPA")),
                           q.asInt(QStringLiteral("TERRITORIY")), q.asInt(QStringLiteral("NOM_USTAN"))},
                          q.asInt(QStringLiteral("REG_KADR_PD_ID"))};
    r.storedMasterId = q.asString(QStringLiteral("MASTERID")).trimmed();
    for (const auto& c : kWorkerTexts)
        r.*c.field = q.asString(QString::fromLatin1(c.column));
    for (const auto& c : kWorkerDates)
        r.*c.field = q.asDate(QString::fromLatin1(c.column));
    return r;
}

} // namespace

struct TMasterImport::TAnswer {
    bool answered = false;      // an HTTP answer of status 2xx came
    bool isObject = false;      // its body is a JSON object
    QJsonObject json;
    QString why;                // the transport's reason or the refusal
};

TMasterConfig MasterConfig()
{
    if (masterOverridden())
        return *masterOverridden();
    const IniFile ini(WebServiceSettingsFile(QStringLiteral("master.ini")));
    TMasterConfig c;
    c.timeoutMs = qMax(1000, ini.readInteger(QStringLiteral("Master"), QStringLiteral("TimeoutSeconds"), 60) * 1000);
    c.caFile = ini.readString(QStringLiteral("Master"), QStringLiteral("CaFile")).trimmed();
    return c;
}
void SetMasterConfig(const TMasterConfig& config) { masterOverridden() = config; }
void ResetMasterConfig() { masterOverridden().reset(); }

TMasterImport::TMasterImport() = default;

void TMasterImport::fail(int code, const QString& message)
{
    m_errorCode = code;
    if (!message.isEmpty())
        m_errorMessage = message;
}

TMasterImport::TAnswer TMasterImport::send(const QString& path, const QByteArray& body)
{
    const TMasterConfig c = MasterConfig();
    TWebRequest r;
    r.method = "POST";
    r.url = Host.trimmed() + path;
    r.contentType = "application/json";
    r.headers.append(qMakePair(QByteArray("Accept"), QByteArray("application/json")));
    if (!m_ticket.isEmpty())
        r.headers.append(qMakePair(QByteArray("Ticket"), m_ticket.toUtf8()));
    r.body = body;
    r.timeoutMs = c.timeoutMs;
    r.caFile = c.caFile;
    const TWebAnswer a = WebSend(r);
    TAnswer out;
    if (!a.answered) {
        out.why = a.transportError;
        return out;
    }
    if (a.status < 200 || a.status > 299) {
        out.why = QCoreApplication::translate("vc::webservices", "Сервер MASTER відповів помилкою HTTP %1.").arg(a.status);
        return out;
    }
    out.answered = true;
    QJsonParseError e;
    const QJsonDocument d = QJsonDocument::fromJson(a.body, &e);
    out.isObject = e.error == QJsonParseError::NoError && d.isObject();
    if (out.isObject)
        out.json = d.object();
    else
        out.why = QCoreApplication::translate("vc::webservices", "Сервер MASTER дав відповідь, яку неможливо прочитати.");
    return out;
}

bool TMasterImport::Login(const QString& userName, const QString& password)
{
    m_errorCode = 0;
    const QString message = QCoreApplication::translate(
        "vc::webservices", "Не вдалося з'єднатись з сервером.\r\nПеревірте шлях до системи, ім'я користувача та пароль.");
    TOrderedJson body = TOrderedJson::object();
    body.set(QStringLiteral("login"), userName).set(QStringLiteral("password"), password);
    const TAnswer a = send(QString::fromLatin1(kLoginPath), body.toUtf8(false));
    if (!a.answered || !a.isObject) {
        fail(1, message + (a.why.isEmpty() ? QString() : QStringLiteral("\r\n") + a.why));
        return false;
    }
    const QJsonValue success = masterMember(a.json, QStringLiteral("Success"));
    bool ok = false;
    if (success.isBool())
        ok = success.toBool();
    else if (success.isDouble())
        ok = success.toDouble() != 0;
    else if (success.isString()) {
        const QString t = success.toString().trimmed();
        bool isNumber = false;
        const double n = t.toDouble(&isNumber);
        ok = t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || (isNumber && n != 0);
    }
    const QString ticket = masterText(a.json, QStringLiteral("Ticket"));
    if (!ok || ticket.isEmpty()) {
        fail(2, message);
        return false;
    }
    m_ticket = ticket;
    return true;
}

bool TMasterImport::LoadObjects()
{
    m_errorCode = 0;
    m_objects.clear();
    const TAnswer a = send(QString::fromLatin1(kObjPath), firstPageBody().toUtf8(false));
    if (!a.answered || !a.isObject) {
        fail(1, QCoreApplication::translate(
                    "vc::webservices",
                    "Виникла помилка при зверненні до системи. Можливо у вас не встановлено функціональний додаток Master API."));
        return false;
    }
    for (const QJsonValue& v : masterMember(a.json, QStringLiteral("Data")).toArray()) {
        const QJsonObject o = v.toObject();
        const QString name = masterText(o, QStringLiteral("ObjectName"));
        const QString code = masterText(o, QStringLiteral("ObjectCode"));
        auto it = std::find_if(m_objects.begin(), m_objects.end(), [&](const auto& p) { return p.first == name; });
        if (code.isEmpty()) {
            if (it != m_objects.end())
                m_objects.erase(it);
        } else if (it != m_objects.end())
            it->second = code;
        else
            m_objects.append(qMakePair(name, code));
    }
    return true;
}

bool TMasterImport::pagedRead(const QString& path, const QString& isSuccess, const std::function<void(const QJsonObject&)>& parse,
                              const QString& message, bool organisations)
{
    m_errorCode = 0;
    QString token;
    QSet<QString> seen;
    for (int page = 0;; ++page) {
        TOrderedJson body = TOrderedJson::object();
        if (page == 0)
            body = firstPageBody();
        else
            body.set(QStringLiteral("Token"), token);
        const TAnswer a = send(path, body.toUtf8(false));
        const bool accepted = a.answered && a.isObject && masterText(a.json, QStringLiteral("IsSuccess")) == isSuccess;
        if (!accepted) {
            if (organisations && a.isObject) {
                m_failCode = masterText(a.json, QStringLiteral("FailCode"));
                m_failReason = masterText(a.json, QStringLiteral("FailReason"));
            }
            fail(1, message.isEmpty() ? QString() : message + (a.why.isEmpty() ? QString() : QStringLiteral("\r\n") + a.why));
            return false;
        }
        for (const QJsonValue& v : masterMember(a.json, QStringLiteral("Data")).toArray())
            parse(v.toObject());
        token = masterText(a.json, QStringLiteral("NextToken"));
        if (token.isEmpty())
            return true;
        // a server handing the same page again would hold the reading forever
        if (seen.contains(token)) {
            fail(1, message);
            return false;
        }
        seen.insert(token);
    }
}

// A worker's text members as the service names them, each cut to its column's length, and its
// dates.
const struct {
    QString TMasterRow::*field;
    const char* member;
    int length;
} kMasterTexts[] = {
    {&TMasterRow::MASTERID, "Id", 48},
    {&TMasterRow::ObjectCode, "ObjectCode", 32},
    {&TMasterRow::TAB_NOM, "OldCode", 20},
    {&TMasterRow::PRIZVISCHE, "LastName", 512},
    {&TMasterRow::IMYA, "FirstName", 512},
    {&TMasterRow::POBATKOVI, "MiddleName", 512},
    {&TMasterRow::NARODG_MISCE, "BirthPlace", 1000},
    {&TMasterRow::PassportNumber, "PassportNumber", 16},
    {&TMasterRow::PASPORT_SER, "PassportNumber", 6},
    {&TMasterRow::ADRES, "Address", 1000},
    {&TMasterRow::PROPISKA, "RegistrationAddress", 1000},
    {&TMasterRow::ADRES_IND, "PostalCode", 10},
    {&TMasterRow::PROP_IND, "RegistrationPostalCode", 10},
    {&TMasterRow::TEL_RAB1, "WorkPhone", 100},
    {&TMasterRow::TEL, "HomePhone", 100},
    {&TMasterRow::TEL_MOB, "MobilePhone", 100},
    {&TMasterRow::EMAIL, "Email", 100},
    {&TMasterRow::IDENT_KOD, "TaxNumber", 10},
    {&TMasterRow::OrganizationCode, "OrganizationCode", 16},
    {&TMasterRow::PersonalCardNumber, "PersonalCardNumber", 16},
    {&TMasterRow::EmployeeId, "PersonalCardNumber", 48},
    {&TMasterRow::HiringType, "HiringType", 16},
    {&TMasterRow::PensionerCategoryCode, "PensionerCategoryCode", 16},
    {&TMasterRow::Grade, "Grade", 16},
    {&TMasterRow::InsuranceCertificateNumber, "InsuranceCertificateNumber", 16},
    {&TMasterRow::PensionCertificateSeries, "PensionCertificateSeries", 16},
    {&TMasterRow::PensionCertificateNumber, "PensionCertificateNumber", 16},
    {&TMasterRow::Status, "Status", 16},
    {&TMasterRow::SkypeName, "SkypeName", 32},
    {&TMasterRow::UserId, "UserId", 48},
};
const struct {
    QDate TMasterRow::*field;
    const char* member;
} kMasterDates[] = {
    {&TMasterRow::NARODG_DATE, "BirthDate"},
    {&TMasterRow::PASPORT_VID_DATE, "PassportIssueDate"},
    {&TMasterRow::PRIN_DATE, "OrganizationWorkStartDate"},
    {&TMasterRow::ZVILN_DATA, "TerminationDate"},
};

bool TMasterImport::LoadPersonnel(const QDate&, const QDate&)
{
    m_master.clear();
    return pagedRead(QString::fromLatin1(kKdkPath), QStringLiteral("True"), [this](const QJsonObject& o) {
        if (!masterSameCode(masterText(o, QStringLiteral("ObjectCode")), OrgCode))
            return;
        TMasterRow r;
        const auto t = [&](const char* n) { return masterText(o, QString::fromLatin1(n)); };
        for (const auto& f : kMasterTexts)
            r.*f.field = cut(t(f.member), f.length);
        for (const auto& f : kMasterDates)
            r.*f.field = GetDateFromIso(t(f.member));
        r.SEX = t("Gender") == QLatin1String("1") ? QStringLiteral("чоловіча") : QStringLiteral("жіноча");
        m_master.append(r);
    }, QCoreApplication::translate("vc::webservices", "Не вдалося отримати працівників."), false);
}

bool TMasterImport::LoadShortPersonnel()
{
    m_short.clear();
    return pagedRead(QString::fromLatin1(kKdkPath), QStringLiteral("True"), [this](const QJsonObject& o) {
        if (masterSameCode(masterText(o, QStringLiteral("ObjectCode")), OrgCode))
            m_short.append({cut(masterText(o, QStringLiteral("EmployeeId")), 32), cut(masterText(o, QStringLiteral("Id")), 64)});
    }, QCoreApplication::translate("vc::webservices", "Не вдалося отримати працівників."), false);
}

bool TMasterImport::LoadPassport()
{
    m_passports.clear();
    return pagedRead(QString::fromLatin1(kKdkdPath), QStringLiteral("True"), [this](const QJsonObject& o) {
        if (masterText(o, QStringLiteral("KindAdditionalDocument")) != QLatin1String("IP"))
            return;
        TMasterPassport p;
        p.ID = cut(masterText(o, QStringLiteral("Identifier")), 64);
        p.WORKERID = cut(masterText(o, QStringLiteral("EmployeeId")), 64);
        p.SERIES = cut(masterText(o, QStringLiteral("Series")), 32);
        p.NUMBER = cut(masterText(o, QStringLiteral("Number")), 32);
        p.ISSUECODE = cut(masterText(o, QStringLiteral("CodeOrganizationThatIssuedDocument")), 32);
        p.ISSUEDATE = GetDateFromIso(masterText(o, QStringLiteral("DateIssue")));
        m_passports.append(p);
    }, QCoreApplication::translate(
           "vc::webservices",
           "Не вдалося отримати дані паспорту. Можливо у вас не встановлено функціональний додаток Master API Salary"), false);
}

bool TMasterImport::LoadIssuedOrganization()
{
    m_issued.clear();
    bool badCode = false;
    const bool ok = pagedRead(QString::fromLatin1(kOpdPath), QStringLiteral("true"), [this, &badCode](const QJsonObject& o) {
        bool isNumber = false;
        const int code = masterText(o, QStringLiteral("Code")).toInt(&isNumber);
        if (!isNumber) {
            badCode = true;
            return;
        }
        m_issued.append({cut(masterText(o, QStringLiteral("Id")), 64), code, cut(masterText(o, QStringLiteral("Name")), 1024)});
    }, QString(), true);
    if (ok && badCode) {
        // a code that is no number cannot give the next code
        fail(1, QCoreApplication::translate("vc::webservices", "Не вдалося експортувати видавника паспорту."));
        return false;
    }
    return ok;
}

QDate TMasterImport::GetDateFromIso(const QString& text)
{
    const int t = text.indexOf(QLatin1Char('T'));
    if (t < 0)
        return QDate();
    const QStringList parts = text.left(t).split(QLatin1Char('-'));
    const int year = parts.value(0).toInt(), month = parts.value(1).toInt(), day = parts.value(2).toInt();
    if (year <= 1)
        return QDate();
    const QDate d(year, month, day);
    return d.isValid() ? d : QDate();
}

QString TMasterImport::DateToIso(const QDate& date)
{
    if (!date.isValid())
        return QStringLiteral("0001-01-01T00:00:00");
    return QStringLiteral("%1-%2-%3T00:00:00")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QString TMasterImport::NewMasterId() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); }

QStringList TMasterImport::GetChanges(const TMasterRow& master, const TMasterRow& row)
{
    const struct {
        QString mine, theirs;
        const char* label;
    } fields[] = {
        {row.IDENT_KOD, master.IDENT_KOD, QT_TRANSLATE_NOOP("vc::webservices", "ІПН: ")},
        {row.PRIZVISCHE, master.PRIZVISCHE, QT_TRANSLATE_NOOP("vc::webservices", "Прізвище: ")},
        {row.IMYA, master.IMYA, QT_TRANSLATE_NOOP("vc::webservices", "Ім'я: ")},
        {row.POBATKOVI, master.POBATKOVI, QT_TRANSLATE_NOOP("vc::webservices", "По-батькові: ")},
        {row.SEX, master.SEX, QT_TRANSLATE_NOOP("vc::webservices", "Стать: ")},
        {shownDate(row.NARODG_DATE), shownDate(master.NARODG_DATE), QT_TRANSLATE_NOOP("vc::webservices", "Дата народження: ")},
        {shownDate(row.PRIN_DATE), shownDate(master.PRIN_DATE), QT_TRANSLATE_NOOP("vc::webservices", "Дата прийняття: ")},
        {row.TAB_NOM, master.TAB_NOM, QT_TRANSLATE_NOOP("vc::webservices", "Табельний номер: ")},
        {row.NARODG_MISCE, master.NARODG_MISCE, QT_TRANSLATE_NOOP("vc::webservices", "Місце народження: ")},
        {row.ADRES, master.ADRES, QT_TRANSLATE_NOOP("vc::webservices", "Адреса: ")},
        {row.PROPISKA, master.PROPISKA, QT_TRANSLATE_NOOP("vc::webservices", "Адреса реєстрації: ")},
        {row.TEL_MOB, master.TEL_MOB, QT_TRANSLATE_NOOP("vc::webservices", "Моб.тел.: ")},
        {row.EMAIL, master.EMAIL, QT_TRANSLATE_NOOP("vc::webservices", "Email: ")},
    };
    QStringList out;
    for (const auto& f : fields)
        if (f.mine != f.theirs)
            out << QCoreApplication::translate("vc::webservices", f.label) + f.theirs;
    return out;
}

int TMasterImport::findMasterWorker(const TMasterRow& row) const
{
    for (int i = 0; i < m_master.size(); ++i) {
        const TMasterRow& m = m_master[i];
        if (m.worker)
            continue;
        if (sameText(m.IDENT_KOD, row.IDENT_KOD) && sameText(m.SEX, row.SEX) && m.NARODG_DATE == row.NARODG_DATE &&
            sameText(m.PRIZVISCHE, row.PRIZVISCHE) && sameText(m.IMYA, row.IMYA) && sameText(m.POBATKOVI, row.POBATKOVI))
            return i;
    }
    return -1;
}

bool TMasterImport::CreateExportData()
{
    m_export.clear();
    db::Database* database = OnCreateQuery ? OnCreateQuery() : nullptr;
    if (!database) {
        fail(1, QCoreApplication::translate("vc::webservices", "Немає з'єднання з базою даних."));
        return false;
    }
    const QVariantMap key = InstitutionKeyMap(Institution);
    const QString condition = QStringLiteral(" and DIC_OBLAST_ID = :r and GRUPPA = :g and TERRITORIY = :t and NOM_USTAN = :u");

    const auto takeRow = [this](TMasterRow row) {
        if (!row.storedMasterId.isEmpty()) {
            row.RECSTATE = msUnchanged;
            row.MASTERID = row.storedMasterId;
        }
        const int found = findMasterWorker(row);
        if (found >= 0) {
            TMasterRow& card = m_master[found];
            card.worker = row.worker;
            const bool storedId = row.RECSTATE == msUnchanged;
            if (!storedId) {
                row.MASTERID = card.MASTERID;
                row.RECSTATE = msChanged;
            }
            copyCardColumns(row, card);
            const QStringList changes = GetChanges(card, row);
            if (changes.isEmpty()) {
                row.RECSTATE = msUnchanged;
            } else {
                row.CHANGES = cut(changes.join(QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral(". ")) +
                                      QStringLiteral(". "),
                                  2048);
                if (!ChangedImport) {
                    // shown as unchanged, and MASTER's data are not overwritten
                    row.RECSTATE = msUnchanged;
                    row.heldBack = true;
                } else {
                    row.RECSTATE = msChanged;
                }
            }
        } else {
            row.RECSTATE = msNew;
            row.ObjectCode = OrgCode;
        }
        m_export.append(row);
    };

    db::Transaction tr(*database, db::TransactionParams::readOnly());
    tr.start();
    {
        db::Query q(*database, tr);
        q.prepare(QStringLiteral("select * from reg_kadr_pd where dic_stan_zapisi_id <> 9") + condition);
        q.setParams(key);
        q.execute();
        while (q.next())
            takeRow(readDatabaseWorker(q));
    }
    if (DiscardImport) {
        db::Query q(*database, tr);
        QVariantMap params = key;
        QString sql = QStringLiteral("select * from reg_kadr_pd where dic_stan_zapisi_id = 9") + condition;
        if (DiscardDate.isValid()) {
            sql += QStringLiteral(" and ZVILN_DATA >= :ddate");
            params.insert(QStringLiteral("ddate"), DiscardDate);
        }
        q.prepare(sql);
        q.setParams(params);
        q.execute();
        while (q.next()) {
            const TMasterRow row = readDatabaseWorker(q);
            const bool present = std::any_of(m_export.cbegin(), m_export.cend(), [&](const TMasterRow& e) {
                return sameText(e.PRIZVISCHE, row.PRIZVISCHE) && sameText(e.IMYA, row.IMYA) && sameText(e.POBATKOVI, row.POBATKOVI) &&
                       e.NARODG_DATE == row.NARODG_DATE;
            });
            if (!present)
                takeRow(row);
        }
    }
    tr.commit();
    for (const TMasterRow& card : m_master)
        if (!card.worker) {
            TMasterRow r = card;
            r.RECSTATE = msNotInDatabase;
            r.MASTERID.clear();
            r.EmployeeId = card.PersonalCardNumber;
            m_export.append(r);
        }
    std::stable_sort(m_export.begin(), m_export.end(), [](const TMasterRow& a, const TMasterRow& b) {
        return a.PRIZVISCHE.compare(b.PRIZVISCHE, Qt::CaseInsensitive) < 0;
    });
    return true;
}

TOrderedJson TMasterImport::WorkerToJson(TMasterRow& row)
{
    if (row.MASTERID.isEmpty())
        row.MASTERID = NewMasterId();
    const QString gender = row.SEX == QStringLiteral("чоловіча") ? QStringLiteral("1")
                           : row.SEX == QStringLiteral("жіноча") ? QStringLiteral("2")
                                                                 : QStringLiteral("0");
    const QString passport = row.PASPORT_SER.isEmpty() ? row.PASPORT_NOM : row.PASPORT_SER + QLatin1Char(' ') + row.PASPORT_NOM;
    TOrderedJson o = TOrderedJson::object();
    o.set(QStringLiteral("Id"), row.MASTERID)
        .set(QStringLiteral("ObjectCode"), row.ObjectCode)
        .set(QStringLiteral("OldCode"), row.TAB_NOM)
        .set(QStringLiteral("LastName"), row.PRIZVISCHE)
        .set(QStringLiteral("FirstName"), row.IMYA)
        .set(QStringLiteral("MiddleName"), row.POBATKOVI)
        .set(QStringLiteral("Gender"), gender)
        .set(QStringLiteral("BirthDate"), DateToIso(row.NARODG_DATE))
        .set(QStringLiteral("BirthPlace"), row.NARODG_MISCE)
        .set(QStringLiteral("LastWorkPlace"), QString())
        .set(QStringLiteral("PassportNumber"), passport)
        .set(QStringLiteral("PassportIssueDate"), DateToIso(row.PASPORT_VID_DATE))
        .set(QStringLiteral("OrganizationWorkStartDate"), DateToIso(row.PRIN_DATE))
        .set(QStringLiteral("Address"), row.ADRES)
        .set(QStringLiteral("RegistrationAddress"), row.PROPISKA)
        .set(QStringLiteral("PostalCode"), row.ADRES_IND)
        .set(QStringLiteral("RegistrationPostalCode"), row.PROP_IND)
        .set(QStringLiteral("WorkPhone"), row.TEL_RAB1)
        .set(QStringLiteral("HomePhone"), row.TEL)
        .set(QStringLiteral("MobilePhone"), row.TEL_MOB)
        .set(QStringLiteral("Email"), row.EMAIL)
        .set(QStringLiteral("TerminationDate"), DateToIso(row.ZVILN_DATA))
        .set(QStringLiteral("TaxNumber"), row.IDENT_KOD)
        .set(QStringLiteral("OrganizationCode"), row.OrganizationCode)
        .set(QStringLiteral("PersonalCardNumber"), row.TAB_NOM)
        .set(QStringLiteral("EmployeeId"), row.EmployeeId)
        .set(QStringLiteral("HiringType"), row.HiringType)
        .set(QStringLiteral("PensionerCategoryCode"), row.PensionerCategoryCode)
        .set(QStringLiteral("Grade"), row.Grade)
        .set(QStringLiteral("InsuranceCertificateNumber"), row.InsuranceCertificateNumber)
        .set(QStringLiteral("PensionCertificateSeries"), row.PensionCertificateSeries)
        .set(QStringLiteral("PensionCertificateNumber"), row.PensionCertificateNumber)
        .set(QStringLiteral("Status"), row.Status)
        .set(QStringLiteral("SkypeName"), row.SkypeName)
        .set(QStringLiteral("UserId"), row.UserId)
        .set(QStringLiteral("PeriodRequisites"), TOrderedJson::array());
    return o;
}

bool TMasterImport::postPackage(const QString& path, const TOrderedJson& package, bool& accepted)
{
    const TAnswer a = send(path, package.toUtf8(false));
    accepted = a.answered && a.isObject && masterText(a.json, QStringLiteral("Status")) == QLatin1String("Success");
    if (!a.answered)
        WriteLog(QStringLiteral("TMasterImport: no answer to a package: ") + a.why);
    return a.answered && a.isObject;
}

bool TMasterImport::storeMasterIds(const QList<TMasterRow*>& rows)
{
    db::Database* database = OnCreateQuery ? OnCreateQuery() : nullptr;
    if (!database)
        return true;
    try {
        db::Transaction tr(*database);
        tr.start();
        db::Query q(*database, tr);
        q.prepare(QStringLiteral("update reg_kadr_pd set MASTERID = :id where DIC_OBLAST_ID = :r and GRUPPA = :g and TERRITORIY = :t "
                                 "and NOM_USTAN = :u and REG_KADR_PD_ID = :w"));
        for (TMasterRow* r : rows) {
            if (!r->worker || r->storedMasterId == r->MASTERID)
                continue;
            q.setParams(InstitutionKeyMap(r->worker->Institution,
                                          {{QStringLiteral("id"), r->MASTERID}, {QStringLiteral("w"), r->worker->Worker}}));
            q.execute();
        }
        tr.commit();
    } catch (const db::DbError& e) {
        fail(1, QCoreApplication::translate("vc::webservices",
                                            "Працівників передано до MASTER, але не вдалося зберегти їх ідентифікатори в базі: %1\r\n"
                                            "Ідентифікатори збережено до наступного експорту цього списку.")
                    .arg(e.text()));
        return false;
    }
    for (TMasterRow* r : rows)
        r->storedMasterId = r->MASTERID;
    return true;
}

bool TMasterImport::ExportExecute()
{
    m_errorCode = 0;
    m_result.clear();
    TOrderedJson data = TOrderedJson::array();
    QList<TMasterRow*> pending;
    const QString refused = QCoreApplication::translate("vc::webservices", "Помилка екпорту даних");
    const QString noAnswer = QCoreApplication::translate("vc::webservices", "Помилка екпорту даних. Сервер не відповідає.");
    const auto post = [&]() -> bool {
        TOrderedJson package = TOrderedJson::object();
        package.set(QStringLiteral("Data"), data);
        bool accepted = false;
        if (!postPackage(QString::fromLatin1(kKdkImportPath), package, accepted)) {
            fail(1, noAnswer);
            return false;
        }
        if (!accepted) {
            fail(1, refused);
            return false;
        }
        if (!storeMasterIds(pending))
            return false;
        data = TOrderedJson::array();
        pending.clear();
        return true;
    };
    for (TMasterRow& row : m_export) {
        if (m_errorCode == 0 && row.RECSTATE != msNotInDatabase) {
            TMasterResultRow res{row.IDENT_KOD, row.TAB_NOM, row.PRIZVISCHE, row.IMYA, row.POBATKOVI, row.SEX,
                                 row.NARODG_DATE, row.PRIN_DATE, row.ZVILN_DATA, row.CHANGES};
            if (row.heldBack) {
                res.CHANGES = QCoreApplication::translate("vc::webservices", "Не надіслано (оновлення даних вимкнено): ") + row.CHANGES;
            } else {
                if (row.RECSTATE == msNew)
                    res.CHANGES = QCoreApplication::translate("vc::webservices", "Експортовано");
                data.append(WorkerToJson(row));
                pending.append(&row);
            }
            m_result.append(res);
            if (pending.size() == kPackageSize)
                post();
        }
        if (OnNextStep)
            OnNextStep();
    }
    if (m_errorCode == 0 && !pending.isEmpty())
        post();
    if (m_errorCode == 0) {
        m_passportExport_ok = LoadPassport();
        if (m_passportExport_ok && LoadShortPersonnel())
            exportPassports();
    }
    return m_errorCode == 0;
}

bool TMasterImport::exportPassports()
{
    LoadIssuedOrganization();
    m_passportExport.clear();
    for (const TMasterShortWorker& w : m_short) {
        const auto row = std::find_if(m_export.cbegin(), m_export.cend(), [&](const TMasterRow& r) {
            return !r.MASTERID.isEmpty() && sameText(r.MASTERID, w.ID);
        });
        // a card without its employee id gives the document no owner
        if (row == m_export.cend() || w.WORKERID.trimmed().isEmpty())
            continue;
        const bool has = std::any_of(m_passports.cbegin(), m_passports.cend(), [&](const TMasterPassport& p) { return p.WORKERID == w.WORKERID; });
        // a worker without passport data has no document to send
        if (has || (row->PASPORT_SER.trimmed().isEmpty() && row->PASPORT_NOM.trimmed().isEmpty()))
            continue;
        TMasterPassport p;
        p.WORKERID = w.WORKERID;
        p.SERIES = row->PASPORT_SER;
        p.NUMBER = row->PASPORT_NOM;
        p.ISSUENAME = row->PASPORT_VID_KIM.left(512);
        p.ISSUEDATE = row->PASPORT_VID_DATE;
        p.PRIZVISCHE = row->PRIZVISCHE;
        p.IMYA = row->IMYA;
        p.POBATKOVI = row->POBATKOVI;
        m_passportExport.append(p);
    }
    if (!m_passportExport.isEmpty()) {
        for (const TMasterPassport& p : m_passportExport) {
            const QString name = p.ISSUENAME.trimmed();
            if (!name.isEmpty() && !std::any_of(m_organisationNames.cbegin(), m_organisationNames.cend(),
                                                [&](const QString& n) { return sameText(n, name); }))
                m_organisationNames.append(name);
        }
        m_errorCode = 0;
        if (StoreIssuedOrganization() && LoadIssuedOrganization())
            StorePassportData();
    }
    m_passportExport.clear();
    return m_errorCode == 0;
}

bool TMasterImport::StoreIssuedOrganization()
{
    m_errorCode = 0;
    int code = 1;
    for (const TMasterIssuedOrganization& o : m_issued)
        code = std::max(code, o.CODE + 1);
    const QString failed = QCoreApplication::translate("vc::webservices", "Не вдалося експортувати видавника паспорту.");
    TOrderedJson data = TOrderedJson::array();
    const auto post = [&]() -> bool {
        TOrderedJson package = TOrderedJson::object();
        package.set(QStringLiteral("Data"), data);
        bool accepted = false;
        const bool answered = postPackage(QString::fromLatin1(kOpdImportPath), package, accepted);
        // an answer that names its failure stops the passports, which would name no issuer
        if (!answered || !accepted) {
            fail(1, failed);
            return false;
        }
        data = TOrderedJson::array();
        return true;
    };
    for (const QString& name : m_organisationNames) {
        if (std::any_of(m_issued.cbegin(), m_issued.cend(), [&](const TMasterIssuedOrganization& o) { return sameText(o.NAME, name); }))
            continue;
        TOrderedJson o = TOrderedJson::object();
        o.set(QStringLiteral("Id"), NewMasterId())
            .set(QStringLiteral("Code"), QString::number(code))
            .set(QStringLiteral("Name"), name)
            .set(QStringLiteral("NameShort"), name.size() <= 9 ? name : QString());
        ++code;
        data.append(o);
        if (data.size() == kPackageSize && !post())
            return false;
    }
    if (data.size() > 0)
        post();
    return m_errorCode == 0;
}

bool TMasterImport::StorePassportData()
{
    m_errorCode = 0;
    const QString failed = QCoreApplication::translate("vc::webservices", "Не вдалося експортувати данні паспортів.");
    TOrderedJson data = TOrderedJson::array();
    bool stop = false;
    const auto post = [&] {
        TOrderedJson package = TOrderedJson::object();
        package.set(QStringLiteral("Data"), data);
        bool accepted = false;
        if (!postPackage(QString::fromLatin1(kKdkdImportPath), package, accepted)) {
            fail(1, failed);
            stop = true;
        } else if (!accepted) {
            fail(1, failed);
        }
        data = TOrderedJson::array();
    };
    for (const TMasterPassport& p : m_passportExport) {
        const auto org = std::find_if(m_issued.cbegin(), m_issued.cend(),
                                      [&](const TMasterIssuedOrganization& o) { return sameText(o.NAME, p.ISSUENAME.trimmed()); });
        if (org == m_issued.cend())
            continue;
        const QString zero = QStringLiteral("0"), empty;
        const QString never = QStringLiteral("0001-01-01T00:00:00");
        TOrderedJson o = TOrderedJson::object();
        o.set(QStringLiteral("Identifier"), p.ID.isEmpty() ? NewMasterId() : p.ID)
            .set(QStringLiteral("EmployeeId"), p.WORKERID)
            .set(QStringLiteral("KindAdditionalDocument"), QStringLiteral("IP"))
            .set(QStringLiteral("Series"), p.SERIES)
            .set(QStringLiteral("Number"), p.NUMBER)
            .set(QStringLiteral("DateIssue"), DateToIso(p.ISSUEDATE))
            .set(QStringLiteral("CodeOrganizationThatIssuedDocument"), QString::number(org->CODE))
            .set(QStringLiteral("CandidateNumber"), empty)
            .set(QStringLiteral("UniqueDocumentNumberOrder"), zero)
            .set(QStringLiteral("TypeAdditionalDocument"), empty)
            .set(QStringLiteral("DocumentValidUntil"), never)
            .set(QStringLiteral("ValidDate"), never)
            .set(QStringLiteral("OrganizationCode"), zero)
            .set(QStringLiteral("LastNameAnotherLanguage"), empty)
            .set(QStringLiteral("FirstNameAnotherLanguage"), empty)
            .set(QStringLiteral("PatronymicAnotherLanguage"), empty)
            .set(QStringLiteral("AdditionalSymbolicFeature"), empty)
            .set(QStringLiteral("AdditionalFeature1"), empty)
            .set(QStringLiteral("PassportType"), zero)
            .set(QStringLiteral("AdditionalFeature2"), empty)
            .set(QStringLiteral("AdditionalFeature3"), empty)
            .set(QStringLiteral("SpecialDocumentMarks"), empty)
            .set(QStringLiteral("EntryRegistryIdCards"), empty)
            .set(QStringLiteral("UniqueNumberAFamilyMemberRelative"), zero)
            .set(QStringLiteral("CategoriesADriverSLicense"), empty)
            .set(QStringLiteral("ActiveDocumentMark"), empty)
            .set(QStringLiteral("LastName"), p.PRIZVISCHE)
            .set(QStringLiteral("FirstName"), p.IMYA)
            .set(QStringLiteral("Patronymic"), p.POBATKOVI);
        data.append(o);
        if (data.size() == kPackageSize) {
            post();
            if (stop)
                return false;
        }
    }
    if (m_errorCode == 0 && data.size() > 0)
        post();
    return m_errorCode == 0;
}

} // namespace vc::webservices
