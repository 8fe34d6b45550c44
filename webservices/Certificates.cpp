#include "webservices/Certificates.h"

#include "core/files/IniFile.h"
#include "core/log/Log.h"
#include "webservices/ehealth/OrderedJson.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include <optional>

namespace vc::webservices {

namespace {

std::optional<TCpdConfig>& cpdOverridden()
{
    static std::optional<TCpdConfig> c;
    return c;
}

QString cpdRoot(QString s)
{
    s = s.trimmed();
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s;
}

using J = TOrderedJson;
J jnum(double n) { return J::number(n); }
J jobj(std::initializer_list<std::pair<const char*, J>> members)
{
    J o = J::object();
    for (const auto& m : members)
        o.set(QString::fromLatin1(m.first), m.second);
    return o;
}
J jstr(const QString& s) { return J::string(s); }
J jarr(std::initializer_list<J> items)
{
    J a = J::array();
    for (const J& i : items)
        a.append(i);
    return a;
}
J sourceRef(const char* source) { return jobj({{"SourceRef", jobj({{"Source", jstr(QString::fromLatin1(source))}})}}); }
J column(const char* source, const QString& property)
{
    return jobj({{"Column", jobj({{"Expression", sourceRef(source)}, {"Property", jstr(property)}})}});
}
J selectColumn(const char* source, const char* property, const char* name, const QString& native)
{
    return jobj({{"Column", jobj({{"Expression", sourceRef(source)}, {"Property", jstr(QString::fromLatin1(property))}})},
                 {"Name", jstr(QString::fromLatin1(name))},
                 {"NativeReferenceName", jstr(native)}});
}
// A condition "the column is one of the values".
J inCondition(const char* source, const QString& property, const QList<QString>& values)
{
    J list = J::array();
    for (const QString& v : values)
        list.append(jarr({jobj({{"Literal", jobj({{"Value", jstr(v)}})}})}));
    return jobj({{"Condition", jobj({{"In", jobj({{"Expressions", jarr({column(source, property)})}, {"Values", list}})}})}});
}
// A text literal of the report's query language: between single quotes, a quote doubled.
QString textLiteral(const QString& s)
{
    QString t = s;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

QString firstMatch(const QString& text, const QString& pattern)
{
    const QRegularExpression re(pattern, QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = re.match(text);
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace

TCpdConfig CpdConfig()
{
    if (cpdOverridden())
        return *cpdOverridden();
    const IniFile ini(WebServiceSettingsFile(QStringLiteral("cpd.ini")));
    const QString s = QStringLiteral("CPD");
    TCpdConfig c;
    c.reportUrl = cpdRoot(ini.readString(s, QStringLiteral("ReportUrl")));
    c.siteUrl = cpdRoot(ini.readString(s, QStringLiteral("RegisterSiteUrl")));
    c.ministryUrl = cpdRoot(ini.readString(s, QStringLiteral("MinistryUrl")));
    c.timeoutMs = qMax(1000, ini.readInteger(s, QStringLiteral("TimeoutSeconds"), 30) * 1000);
    c.caFile = ini.readString(s, QStringLiteral("CaFile")).trimmed();
    return c;
}
void SetCpdConfig(const TCpdConfig& config) { cpdOverridden() = config; }
void ResetCpdConfig() { cpdOverridden().reset(); }

TCertificate::TCertificate()
    : sDatasetId(QStringLiteral("74fcb54a-6d20-2a66-df1a-27e4d7383184")),
      sReportId(QStringLiteral("66a54d8a-3106-275d-b10c-4fd05a6671ea")),
      sWorkspaceId(QStringLiteral("3c0f1a2d-7e5b-4c9a-a1f0-6d2e9b7c4a58"))
{
}

void TCertificate::AddYearToFilter(const QString& year)
{
    if (!year.trimmed().isEmpty())
        aYears << year.trimmed();
}

void TCertificate::ClearError()
{
    bIsError = false;
    sErrorText.clear();
}

void TCertificate::setTransportError(const TWebAnswer& a)
{
    bIsError = true;
    if (a.answered) {
        sErrorText = QCoreApplication::translate("vc::webservices", "Помилка HTTP: ") + QString::number(a.status);
        return;
    }
    switch (QNetworkReply::NetworkError(a.networkError)) {
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        sErrorText = QCoreApplication::translate("vc::webservices", "Не вдалося підключитися до сервера (таймаут).");
        break;
    case QNetworkReply::ConnectionRefusedError:
        sErrorText = QCoreApplication::translate("vc::webservices", "Сервер відхилив з'єднання.");
        break;
    case QNetworkReply::HostNotFoundError:
        sErrorText = QCoreApplication::translate("vc::webservices", "Не вдалося визначити адресу сервера (DNS).");
        break;
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
        sErrorText = QCoreApplication::translate("vc::webservices", "Мережа недоступна.");
        break;
    default:
        sErrorText = a.transportError;
    }
}

QByteArray TCertificate::BuildQuery(const QString& FIO, const QString& Sert) const
{
    J from = jarr({jobj({{"Name", jstr("m")}, {"Entity", jstr("mdl_course")}, {"Type", jnum(0)}}),
                   jobj({{"Name", jstr("m1")}, {"Entity", jstr("mdl_customcert_issues")}, {"Type", jnum(0)}}),
                   jobj({{"Name", jstr("m2")}, {"Entity", jstr("mdl_users")}, {"Type", jnum(0)}}),
                   jobj({{"Name", jstr("c")}, {"Entity", jstr("Calendar")}, {"Type", jnum(0)}})});
    J select = jarr({selectColumn("m", "fullname", "mdl_course.fullname", QStringLiteral("Назва курсу")),
                     selectColumn("m1", "bpr_points_text", "mdl_customcert_issues.bpr_points_text", QStringLiteral("Балів БПР")),
                     selectColumn("m1", "code", "mdl_customcert_issues.code", QStringLiteral("Номер сертифікату")),
                     selectColumn("m1", "timecreated", "mdl_customcert_issues.timecreated", QStringLiteral("Дата/час створення сертифікату")),
                     selectColumn("m2", "lastname", "mdl_users.lastname", QStringLiteral("Прізвище користувача")),
                     selectColumn("m2", "firstname", "mdl_users.firstname", QStringLiteral("Імя користувача")),
                     selectColumn("m2", "user_middle_name", "mdl_users.user_middle_name", QStringLiteral("По-батькові користувача"))});
    J where = J::array();
    if (!aYears.isEmpty()) {
        QList<QString> years;
        for (const QString& y : aYears)
            years << y + QLatin1Char('L');
        where.append(inCondition("c", QStringLiteral("Рік"), years));
    }
    if (!FIO.isEmpty())
        where.append(inCondition("m2", QStringLiteral("user_full_name"), {textLiteral(FIO)}));
    if (!Sert.isEmpty())
        where.append(inCondition("m1", QStringLiteral("code"), {textLiteral(Sert)}));
    where.append(jobj({{"Condition",
                        jobj({{"Not", jobj({{"Expression",
                                             jobj({{"Comparison", jobj({{"ComparisonKind", jnum(0)},
                                                                        {"Left", column("m", QStringLiteral("id"))},
                                                                        {"Right", jobj({{"Literal", jobj({{"Value", jstr("null")}})}})}})}})}})}})}}));
    J query = jobj({{"Version", jnum(2)},
                    {"From", from},
                    {"Select", select},
                    {"Where", where},
                    {"OrderBy", jarr({jobj({{"Direction", jnum(1)}, {"Expression", column("m", QStringLiteral("fullname"))}})})}});
    J binding = jobj({{"Primary", jobj({{"Groupings", jarr({jobj({{"Projections", jarr({jnum(0), jnum(1), jnum(4), jnum(5), jnum(6), jnum(2), jnum(3)})},
                                                                {"Subtotal", jnum(1)}})})}})},
                      {"DataReduction", jobj({{"DataVolume", jnum(8)}, {"Primary", jobj({{"Window", jobj({{"Count", jnum(500)}})}})}})},
                      {"Version", jnum(1)}});
    J command = jobj({{"SemanticQueryDataShapeCommand", jobj({{"Query", query}, {"Binding", binding}, {"ExecutionMetricsKind", jnum(1)}})}});
    J q = jobj({{"Query", jobj({{"Commands", jarr({command})}})},
                {"QueryId", jstr(QString())},
                {"ApplicationContext",
                 jobj({{"DatasetId", jstr(sDatasetId)},
                       {"Sources", jarr({jobj({{"ReportId", jstr(sReportId)}, {"VisualId", jstr("6ef3b951d4a975e37e15")}})})}})}});
    J root = jobj({{"version", jstr("1.0.0")}, {"queries", jarr({q})}, {"cancelQueries", J::array()}, {"modelId", jnum(8341757)}});
    return root.toUtf8(false);
}

int TCertificate::LoadData(const QString& FIO, const QString& Sert)
{
    sCurrNumSert.clear();
    aRecDate.clear();
    m_haveRecords = false;
    bIsNHSULoad = false;
    if (FIO.isEmpty() && Sert.isEmpty()) {
        bIsError = true;
        sErrorText = QStringLiteral("Empty FIO");
        return 1;
    }
    sCurrNumSert = Sert;
    ClearError();
    sOutJson.clear();
    const TCpdConfig c = CpdConfig();
    TWebRequest r;
    r.method = "POST";
    r.url = c.reportUrl + QStringLiteral("/public/reports/querydata?synchronous=true");
    r.contentType = "application/json";
    r.headers.append(qMakePair(QByteArray("x-powerbi-resourcekey"), QByteArray(sWorkspaceId.toUtf8())));
    r.headers.append(qMakePair(QByteArray("Accept"), QByteArray("application/json;*/*")));
    r.body = BuildQuery(FIO, Sert);
    r.timeoutMs = c.timeoutMs;
    r.caFile = c.caFile;
    r.followRedirects = true;
    const TWebAnswer a = WebSend(r);
    if (!a.answered || a.status >= 400)
        setTransportError(a);
    if (a.answered)
        sOutJson = QString::fromUtf8(a.body);
    return 0;
}

TRecArray TCertificate::GetREcordArr()
{
    TRecArray records;
    if (sOutJson.isEmpty() || bIsError)
        return records;
    bIsNHSULoad = true;
    QJsonParseError e;
    const QJsonDocument d = QJsonDocument::fromJson(sOutJson.toUtf8(), &e);
    if (e.error != QJsonParseError::NoError || !d.isObject()) {
        bIsError = true;
        sErrorText = QStringLiteral("Empty answer");
        return records;
    }
    const QJsonObject ds = d.object()
                               .value(QStringLiteral("results")).toArray().at(0).toObject()
                               .value(QStringLiteral("result")).toObject()
                               .value(QStringLiteral("data")).toObject()
                               .value(QStringLiteral("dsr")).toObject()
                               .value(QStringLiteral("DS")).toArray().at(0).toObject();
    const QJsonObject dicts = ds.value(QStringLiteral("ValueDicts")).toObject();
    const auto fill = [&](const char* dict, QString RecDate::*field) {
        const QJsonArray values = dicts.value(QString::fromLatin1(dict)).toArray();
        for (int i = 0; i < values.size(); ++i) {
            if (i >= records.size())
                records.append(RecDate());
            const QJsonValue v = values.at(i);
            records[i].*field = v.isString() ? v.toString() : v.isDouble() ? QString::number(v.toDouble(), 'g', 15) : QString();
        }
    };
    fill("D0", &RecDate::CourseName);
    fill("D1", &RecDate::PointsBPR);
    fill("D2", &RecDate::Lastname);
    fill("D3", &RecDate::Firstname);
    fill("D4", &RecDate::Middlename);
    fill("D5", &RecDate::CustomCert);
    const QJsonArray rows = ds.value(QStringLiteral("PH")).toArray().at(0).toObject().value(QStringLiteral("DM0")).toArray();
    for (int i = 0; i < rows.size(); ++i) {
        const QJsonArray cells = rows.at(i).toObject().value(QStringLiteral("C")).toArray();
        if (cells.isEmpty())
            continue;
        const QJsonValue last = cells.last();
        bool ok = false;
        const qint64 ms = last.isDouble() ? qint64(last.toDouble()) : last.toString().toLongLong(&ok);
        if (!last.isDouble() && !ok)
            continue; // a value that is no time
        while (i >= records.size())
            records.append(RecDate());
        records[i].TimeCreated = QDateTime::fromSecsSinceEpoch(ms / 1000, Qt::UTC).date().toString(QStringLiteral("dd.MM.yyyy"));
    }
    return records;
}

QString TCertificate::CertificateNumberPart(const QString& number, int part)
{
    if (number.size() != 24)
        return QString();
    switch (part) {
    case 1: return number.mid(0, 4);
    case 2: return number.mid(5, 4);
    case 3: return number.mid(10, 7);
    case 4: return number.mid(18, 6);
    default: return QString();
    }
}

void TCertificate::SplitFullName(const QString& full, QString& last, QString& first, QString& middle)
{
    const QStringList parts = full.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    last.clear();
    first.clear();
    middle.clear();
    if (parts.size() == 3) {
        last = parts[0];
        first = parts[1];
        middle = parts[2];
    } else if (parts.size() == 2) {
        last = parts[0];
        first = parts[1];
    } else {
        last = full.trimmed();
    }
}

TRecArray TCertificate::LoadFromRegisterSite()
{
    TRecArray out;
    const TCpdConfig c = CpdConfig();
    TWebRequest get;
    get.url = c.siteUrl + QStringLiteral("/");
    get.timeoutMs = c.timeoutMs;
    get.caFile = c.caFile;
    get.followRedirects = true;
    const TWebAnswer page = WebSend(get);
    if (!page.answered || page.status >= 400) {
        bIsError = true;
        sErrorText = QCoreApplication::translate("vc::webservices", "Помилка GET-запиту (%1): ").arg(get.url) +
                     (page.answered ? QStringLiteral("HTTP %1").arg(page.status) : page.transportError);
        return out;
    }
    const QString token = firstMatch(QString::fromUtf8(page.body), QStringLiteral("<meta\\s+name=\"csrf-token\"\\s+content=\"([^\"]+)\""));
    QUrlQuery form;
    for (int i = 1; i <= 4; ++i)
        form.addQueryItem(QStringLiteral("part%1").arg(i), QString::fromLatin1(QUrl::toPercentEncoding(CertificateNumberPart(sCurrNumSert, i))));
    form.addQueryItem(QStringLiteral("fieldName"), QStringLiteral("part4"));
    TWebRequest post;
    post.method = "POST";
    post.url = c.siteUrl + QStringLiteral("/js/ajax/action.php");
    post.contentType = "application/x-www-form-urlencoded; charset=UTF-8";
    post.headers.append(qMakePair(QByteArray("X-CSRF-Token"), QByteArray(token.toUtf8())));
    post.body = form.toString(QUrl::FullyEncoded).toUtf8();
    post.timeoutMs = c.timeoutMs;
    post.caFile = c.caFile;
    const TWebAnswer answer = WebSend(post);
    if (!answer.answered || answer.status >= 400) {
        bIsError = true;
        sErrorText = QCoreApplication::translate("vc::webservices", "Помилка POST-запиту: ") +
                     (answer.answered ? QStringLiteral("HTTP %1").arg(answer.status) : answer.transportError);
        return out;
    }
    QString ministry;
    const QString group3 = CertificateNumberPart(sCurrNumSert, 3);
    if (!group3.isEmpty()) {
        QUrlQuery q;
        q.addQueryItem(QStringLiteral("isActual"), QString());
        q.addQueryItem(QStringLiteral("searchInput"), QString::fromLatin1(QUrl::toPercentEncoding(group3)));
        q.addQueryItem(QStringLiteral("page"), QStringLiteral("0"));
        q.addQueryItem(QStringLiteral("size"), QStringLiteral("50"));
        q.addQueryItem(QStringLiteral("sortingField"), QStringLiteral("title"));
        TWebRequest m;
        m.url = c.ministryUrl + QStringLiteral("/cdp-api/public/event-widgets/filter-all?") + q.toString(QUrl::FullyEncoded);
        m.timeoutMs = c.timeoutMs;
        m.caFile = c.caFile;
        const TWebAnswer ma = WebSend(m);
        if (!ma.answered || ma.status >= 400) {
            bIsError = true;
            sErrorText = QCoreApplication::translate("vc::webservices", "Помилка GET-запиту (%1): ").arg(c.ministryUrl) +
                         (ma.answered ? QStringLiteral("HTTP %1").arg(ma.status) : ma.transportError);
            return out;
        }
        ministry = QString::fromUtf8(ma.body);
    }
    const QString text = QString::fromUtf8(answer.body);
    if (text.isEmpty() || firstMatch(text, QStringLiteral("\"error\"\\s*:\\s*\"([^\"]*)\"")) != QLatin1String("0"))
        return out;
    bIsNHSULoad = false;
    RecDate r;
    r.CourseName = firstMatch(text, QStringLiteral("<p>[^:]*:\\s*([^<]+)")).remove(QLatin1Char('\\')).remove(QLatin1Char('"'));
    r.PointsBPR = firstMatch(text, QStringLiteral("Кількість балів:\\s*([^<]+)")).trimmed();
    r.CustomCert = sCurrNumSert;
    SplitFullName(firstMatch(text, QStringLiteral("виписано на:\\s*([^<]+)")), r.Lastname, r.Firstname, r.Middlename);
    r.SpecName = firstMatch(text, QStringLiteral("Спеціальності за якими проходило навчання:<br>(.*?)(?:,|<)"));
    r.typeCourse = firstMatch(text, QStringLiteral("<p>(.*?)(?=:|<\\\\?/p>|</p>)"));
    if (!ministry.isEmpty()) {
        r.startDate = firstMatch(ministry, QStringLiteral("\"startDate\":\"(.*?)(?:T|\")"));
        r.endDate = firstMatch(ministry, QStringLiteral("\"endDate\":\"(.*?)(?:T|\")"));
    }
    out.append(r);
    return out;
}

TRecArray TCertificate::GetDataSet()
{
    if (!m_haveRecords) {
        aRecDate = GetREcordArr();
        if (aRecDate.isEmpty() && !sCurrNumSert.isEmpty() && !bIsError)
            aRecDate = LoadFromRegisterSite();
        m_haveRecords = true;
    }
    TRecArray out = aRecDate;
    QString last, first, middle;
    for (RecDate& r : out) {
        if (r.Lastname.isEmpty())
            r.Lastname = last;
        else
            last = r.Lastname;
        if (r.Firstname.isEmpty())
            r.Firstname = first;
        else
            first = r.Firstname;
        if (r.Middlename.isEmpty())
            r.Middlename = middle;
        else
            middle = r.Middlename;
        r.CourseName = r.CourseName.left(150);
        r.PointsBPR = r.PointsBPR.left(2);
        r.CustomCert = r.CustomCert.left(25);
    }
    return out;
}

} // namespace vc::webservices
