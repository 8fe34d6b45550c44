#include "shell/settingsui/PrgTuningData.h"

#include "core/connection/DBProperties.h"
#include "core/connection/MainConnection.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/StoredRow.h"
#include "core/db/Transaction.h"
#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"
#include "core/settings/Settings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <functional>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace vc::settingsui {

QString KeyRegPath() { return TSettings::FilePath(TIniSetting::isGbakPeriod); }
QString LayoutIniPath() { return workFilePath(u"VellumCare.ini"_s); }
QString ProgramIniPath() {
    QString base = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    if (base.isEmpty())
        base = u"vellumcare"_s;
    return workFilePath(base + u".INI"_s);
}

QString EncodeLines(const QString& text) {
    QString normal = text;
    normal.replace(u"\r\n"_s, u"\n"_s);
    normal.replace(u'\r', u'\n');
    QStringList lines = normal.split(u'\n');
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    if (lines.size() <= 1)
        return lines.value(0);
    for (QString& line : lines) {
        if (line.contains(u' ') || line.contains(u'"') || line.isEmpty()) {
            QString quoted = line;
            quoted.replace(u"\""_s, u"\"\""_s);
            line = u'"' + quoted + u'"';
        }
    }
    return lines.join(u'\t');
}

QString DecodeLines(const QString& value) {
    if (!value.contains(u'\t'))
        return value;
    QStringList lines = value.split(u'\t');
    for (QString& line : lines) {
        if (line.size() >= 2 && line.startsWith(u'"') && line.endsWith(u'"')) {
            line = line.mid(1, line.size() - 2);
            line.replace(u"\"\""_s, u"\""_s);
        }
    }
    return lines.join(u'\n');
}

PercentCheck CheckPercent(const QString& text, QChar decimalPoint) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return PercentCheck::Invalid;
    // Only digits and the program's decimal separator, at most once.
    int points = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c == decimalPoint)
            ++points;
        else if (!c.isDigit() && !(i == 0 && c == u'-'))
            return PercentCheck::Invalid;
    }
    if (points > 1)
        return PercentCheck::Invalid;
    QString plain = t;
    plain.replace(decimalPoint, u'.');
    bool ok = false;
    const double v = plain.toDouble(&ok);
    if (!ok)
        return PercentCheck::Invalid;
    return v > 100 ? PercentCheck::TooBig : PercentCheck::Ok;
}

void ClearDefaultValues() {
    IniFile ini(KeyRegPath());
    const QString s = QString::fromLatin1(kTuningSection);
    if (ini.readString(s, u"eCategoryBonus2_Text"_s, u"10"_s) != u"10"_s
        || ini.readString(s, u"eCategoryBonus1_Text"_s, u"20"_s) != u"20"_s
        || ini.readString(s, u"eCategoryBonusH_Text"_s, u"30"_s) != u"30"_s)
        return;
    const std::pair<const char16_t*, const char16_t*> values[] = {
        {u"eCategoryBonus2_Text", u"24.1"},          {u"eCategoryBonus1_Text", u"31.9"},
        {u"eCategoryBonusH_Text", u"44.9"},          {u"eCategoryBonus1MainNurse_Text", u"18.4"},
        {u"eCategoryBonus2MainNurse_Text", u"8.7"},  {u"eCategoryBonusHMainNurse_Text", u"28.3"},
        {u"eMinMidleSalary_Text", u"13000"},         {u"eMinDoctorSalary_Text", u"20000"},
    };
    for (const auto& [key, value] : values)
        ini.writeString(s, QString::fromUtf16(key), QString::fromUtf16(value));
    TSettings::Destroy();
}

DatabaseTuning ReadDatabaseTuning(db::Database& database) {
    DatabaseTuning t;
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    q.setSql(u"select first 1 SYST_DATE, PA_OBL, PA_NOM_U, GDB_VER, PRG_TUNING_ID from PRG_TUNING order by PRG_TUNING_ID"_s);
    q.execute();
    if (q.next()) {
        t.systemDate = q.value(0).toDate();
        t.paObl = q.value(1);
        t.paNomU = q.value(2);
        t.gdbVersion = q.value(3).toString();
        t.tuningId = q.value(4);
    }
    q.close();
    q.setSql(u"select first 1 GBAK_LAST, IS_REG_LOG, REG_LOG_MAX_COUNT, ORGANIZATION, PIB, KOMENTAR, PRG_TUNING2_ID "
             u"from PRG_TUNING2 order by PRG_TUNING2_ID"_s);
    q.execute();
    if (q.next()) {
        t.tuning2Id = q.value(6);
        t.gbakLast = q.value(0);
        t.regLog = q.value(1).toInt() == 1;
        t.regLogMaxCount = q.value(2);
        t.organization = q.value(3).toString();
        t.pib = q.value(4).toString();
        t.komentar = q.value(5).toString();
    }
    q.close();
    tr.commit();
    return t;
}

namespace {

QVariant dateOrNull(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

QVariantMap tuningRow(const DatabaseTuning& t) { return {{u"SYST_DATE"_s, dateOrNull(t.systemDate)}}; }

QVariantMap tuning2Row(const DatabaseTuning& t) {
    return {{u"IS_REG_LOG"_s, t.regLog ? 1 : 0},
            {u"REG_LOG_MAX_COUNT"_s, t.regLogMaxCount},
            {u"ORGANIZATION"_s, t.organization},
            {u"PIB"_s, t.pib},
            {u"KOMENTAR"_s, t.komentar}};
}

} // namespace

namespace {

// The one row of a settings table: `update` run, and `insert` when it changed no row; `bind`
// gives each statement its values.
void updateOrInsert(db::Query& q, const QString& update, const QString& insert, const std::function<void(db::Query&)>& bind) {
    q.setSql(update);
    bind(q);
    q.execute();
    if (q.rowsAffected() == 0) {
        q.setSql(insert);
        bind(q);
        q.execute();
    }
}

} // namespace

void WriteDatabaseTuning(db::Database& database, const DatabaseTuning& values, const DatabaseTuning* read) {
    db::Transaction tr(database, db::TransactionParams::write());
    db::Query q(database, tr);
    tr.start();
    // A row read is changed through the shared stored-row check; a row that was not there is made.
    if (read && !read->tuningId.isNull() && read->tuningId.isValid()) {
        db::UpdateStoredRow(database, tr, {u"PRG_TUNING"_s, {{u"PRG_TUNING_ID"_s, read->tuningId}}}, tuningRow(*read),
                            tuningRow(values));
    } else {
        updateOrInsert(q, u"update PRG_TUNING set SYST_DATE = :SYST_DATE"_s,
                       u"insert into PRG_TUNING (PRG_TUNING_ID, SYST_DATE) values (0, :SYST_DATE)"_s,
                       [&](db::Query& query) { query.setParam(u"SYST_DATE"_s, dateOrNull(values.systemDate)); });
    }
    if (read && !read->tuning2Id.isNull() && read->tuning2Id.isValid()) {
        db::UpdateStoredRow(database, tr, {u"PRG_TUNING2"_s, {{u"PRG_TUNING2_ID"_s, read->tuning2Id}}}, tuning2Row(*read),
                            tuning2Row(values));
    } else {
        updateOrInsert(q,
                       u"update PRG_TUNING2 set IS_REG_LOG = :IS_REG_LOG, REG_LOG_MAX_COUNT = :REG_LOG_MAX_COUNT, "
                       u"ORGANIZATION = :ORGANIZATION, PIB = :PIB, KOMENTAR = :KOMENTAR"_s,
                       u"insert into PRG_TUNING2 (PRG_TUNING2_ID, IS_REG_LOG, REG_LOG_MAX_COUNT, ORGANIZATION, PIB, KOMENTAR) "
                       u"values (0, :IS_REG_LOG, :REG_LOG_MAX_COUNT, :ORGANIZATION, :PIB, :KOMENTAR)"_s,
                       [&](db::Query& query) {
                           const QVariantMap row = tuning2Row(values);
                           for (auto it = row.cbegin(); it != row.cend(); ++it)
                               query.setParam(it.key(), it.value());
                       });
    }
    tr.commit();
}

namespace {
bool DefaultAdministratorCheck() {
    if (!mainConnection())
        return false;
    try {
        TDBProperties* p = TDBProperties::GetInstance();
        return p && (p->IsSysdba() || p->IsPowerAdmin());
    } catch (...) {
        return false;
    }
}
AdministratorCheck& administratorCheck() {
    static AdministratorCheck check;
    return check;
}
} // namespace

bool IsTuningAdministrator() {
    return administratorCheck() ? administratorCheck()() : DefaultAdministratorCheck();
}

AdministratorCheck SetTuningAdministratorCheck(AdministratorCheck check) {
    return std::exchange(administratorCheck(), std::move(check));
}

QString AccessCode(ProtectedSwitch which) {
    TIniSetting setting = TIniSetting::vlSystemCodesAccess;
    switch (which) {
    case ProtectedSwitch::SystemCodes: setting = TIniSetting::vlSystemCodesAccess; break;
    case ProtectedSwitch::PrefixedCodes: setting = TIniSetting::vlPrefixedCodesAccess; break;
    case ProtectedSwitch::MasterExport: setting = TIniSetting::vlMasterExportAccess; break;
    case ProtectedSwitch::RemoteDepartment: setting = TIniSetting::vlRemoteDepartmentAccess; break;
    }
    return TSettings::GetInstance()->stringValue(setting);
}

} // namespace vc::settingsui
