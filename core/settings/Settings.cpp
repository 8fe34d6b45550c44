#include "core/settings/Settings.h"

#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"
#include "core/log/Log.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QMutexLocker>

#include <cmath>
#include <limits>
#include <optional>

namespace vc {

namespace {

// Decimal with an optional sign, or hexadecimal as "$1F" / "0x1F"; 32 bits.
std::optional<int> toInteger(const QString &text) {
    QString t = text.trimmed();
    bool negative = false;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        negative = t.startsWith(QLatin1Char('-'));
        t.remove(0, 1);
    }
    int base = 10;
    if (t.startsWith(QLatin1Char('$'))) {
        base = 16;
        t.remove(0, 1);
    } else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        t.remove(0, 2);
    }
    if (t.isEmpty() || t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')))
        return std::nullopt;
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok, base);
    if (!ok)
        return std::nullopt;
    const qlonglong signedValue = negative ? -v : v;
    if (base == 16 && !negative && v <= 0xFFFFFFFFLL && v > std::numeric_limits<int>::max())
        return int(quint32(v)); // "$FFFFFFFF" is -1, as the classic readers take it
    if (signedValue < std::numeric_limits<int>::min() || signedValue > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(signedValue);
}

// A number with the point as the decimal separator (no thousands separators).
std::optional<double> toNumber(const QString &text) {
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = c.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

QString numberText(double v) {
    return QLocale::c().toString(v, 'g', QLocale::FloatingPointShortest);
}

// A value the stored text cannot hold: a line break ends an INI value.
const QString kMissing = QStringLiteral("\n");

// The debug log asks the setting each time it writes, so a change in the settings window counts
// at once.
const bool kDebugSwitchGiven = [] {
    SetDebugLogSwitch([] { return TSettings::GetInstance()->boolValue(TIniSetting::isDebugMode); });
    return true;
}();

} // namespace

QVariant parseSettingText(TSettingType type, const std::optional<QString> &text,
                          const QString &defaultText, bool *ok) {
    if (ok)
        *ok = true;
    const QString t = text ? *text : defaultText;
    switch (type) {
    case TSettingType::dtBoolean:
        return t.trimmed() == QLatin1String("1");
    case TSettingType::dtTrueBoolean:
        return t.trimmed().toUpper() == QLatin1String("TRUE");
    case TSettingType::dtNotBoolean:
        return t.trimmed() == QLatin1String("0");
    case TSettingType::dtInteger:
        if (const auto v = toInteger(t))
            return *v;
        if (const auto v = toInteger(defaultText))
            return *v;
        break;
    case TSettingType::dtDouble:
        if (const auto v = toNumber(t))
            return *v;
        if (const auto v = toNumber(defaultText))
            return *v;
        break;
    case TSettingType::dtString:
        return t;
    }
    if (ok)
        *ok = false;
    return {};
}

QString settingTextFor(TSettingType type, const QVariant &value) {
    if (!value.isValid() || value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::Bool: {
        const bool b = value.toBool();
        switch (type) {
        case TSettingType::dtBoolean:
        case TSettingType::dtInteger:
        case TSettingType::dtDouble:
            return b ? QStringLiteral("1") : QStringLiteral("0");
        case TSettingType::dtNotBoolean:
            return b ? QStringLiteral("0") : QStringLiteral("1");
        case TSettingType::dtTrueBoolean:
        case TSettingType::dtString:
            return b ? QStringLiteral("True") : QStringLiteral("False");
        }
        break;
    }
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        if (type == TSettingType::dtTrueBoolean)
            return value.toLongLong() != 0 ? QStringLiteral("True") : QStringLiteral("False");
        return value.toString();
    case QMetaType::Double:
    case QMetaType::Float: {
        const double v = value.toDouble();
        if (type == TSettingType::dtTrueBoolean)
            return v != 0 ? QStringLiteral("True") : QStringLiteral("False");
        if (type == TSettingType::dtInteger && std::isfinite(v) && v == std::trunc(v)
            && std::fabs(v) <= double(std::numeric_limits<int>::max()))
            return QString::number(qint64(v));
        return numberText(v);
    }
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    default:
        break;
    }
    return value.toString();
}

// The instance --------------------------------------------------------------------------

TSettings::TSettings() { m_values.fill(QVariant(0)); }

TSettings::~TSettings() = default;

QString TSettings::FilePath(TIniSetting setting) {
    return workFilePath(QString::fromLatin1(settingDef(setting).file));
}

IniFile &TSettings::iniFile(const QString &path) {
    if (!m_ini || m_ini->fileName() != path)
        m_ini = std::make_unique<IniFile>(path);
    return *m_ini;
}

bool TSettings::readSetting(int index) {
    const TSettingDef &def = settingTable()[size_t(index)];
    const QString section = QString::fromLatin1(def.section);
    const QString key = QString::fromLatin1(def.key);
    IniFile &ini = iniFile(FilePath(def.setting));
    std::optional<QString> text = ini.readString(section, key, kMissing);
    if (*text == kMissing)
        text.reset(); // missing: the default stands in
    bool ok = false;
    const QVariant value = parseSettingText(def.type, text, QString::fromLatin1(def.defaultText), &ok);
    if (!ok)
        return false; // stays unread; the next GetValue tries again
    m_values[size_t(index)] = value;
    m_assigned[size_t(index)] = true;
    return true;
}

QVariant TSettings::GetValue(TIniSetting setting) {
    const int index = static_cast<int>(setting);
    QMutexLocker lock(&m_mutex);
    if (!m_assigned.at(size_t(index)))
        readSetting(index);
    return m_values[size_t(index)];
}

bool TSettings::SetValue(TIniSetting setting, const QVariant &value) {
    const int index = static_cast<int>(setting);
    const TSettingDef &def = settingDef(setting);
    const QString text = settingTextFor(def.type, value);
    QMutexLocker lock(&m_mutex);
    // The cache holds what the file will give back (the file trims the blanks around values).
    bool ok = false;
    const QVariant stored =
        parseSettingText(def.type, text.trimmed(), QString::fromLatin1(def.defaultText), &ok);
    m_values[size_t(index)] = ok ? stored : value;
    m_assigned[size_t(index)] = true; // the cache now knows better than the file
    IniFile &ini = iniFile(FilePath(setting));
    if (ini.writeString(QString::fromLatin1(def.section), QString::fromLatin1(def.key), text))
        return true;
    const QString error = ini.errorString();
    lock.unlock();
    WriteLog(QStringLiteral("Setting %1 not saved: %2").arg(QString::fromLatin1(def.name), error));
    return false;
}

bool TSettings::ClearValue(TIniSetting setting) { return SetValue(setting, QStringLiteral("")); }

void TSettings::ReAssign(TIniSetting setting) {
    QMutexLocker lock(&m_mutex);
    readSetting(static_cast<int>(setting));
}

bool TSettings::IsAssigned(TIniSetting setting) const {
    QMutexLocker lock(&m_mutex);
    return m_assigned.at(size_t(setting));
}

int GetWorkstationRangeIndex() {
    const int id = TSettings::GetInstance()->intValue(TIniSetting::isWorkstationId);
    return id >= 2 ? id - 1 : 0;
}

} // namespace vc
