#include "core/metadata/StructureCheck.h"

#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/db/SelectRows.h"
#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"
#include "core/hooks/MessageDialog.h"
#include "core/log/AppVersion.h"
#include "core/log/Log.h"
#include "core/settings/SettingsFiles.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace vc {

namespace {

QString translatedText(const char* text) {
    return QCoreApplication::translate("vc::StructureCheck", text);
}

const QString kCrLf = QStringLiteral("\r\n");

// The 4th and 5th numbers of a version text; false when the text has fewer than five numbers.
bool structureNumbers(const QString &gdbVersion, int *major, int *minor) {
    static const QRegularExpression re(QStringLiteral("(\\d+)(\\.|$)"));
    QStringList numbers;
    auto it = re.globalMatch(gdbVersion.trimmed());
    while (it.hasNext())
        numbers << it.next().captured(1);
    if (numbers.size() < 5)
        return false;
    bool ok1 = false, ok2 = false;
    *major = numbers.at(3).toInt(&ok1);
    *minor = numbers.at(4).toInt(&ok2);
    return ok1 && ok2;
}

} // namespace

const QList<TStructureFingerprint> &KnownStructureFingerprints() {
    static const QList<TStructureFingerprint> known = {
        {QStringLiteral("196.7"), {102, 1329, 223605, 249, 154}},
        {QStringLiteral("196.8"), {102, 1327, 223570, 249, 153}},
        {QStringLiteral("196.9"), {102, 1327, 223570, 247, 154}},
        {QStringLiteral("196.18"), {112, 1512, 247488, 271, 192}},
        {QStringLiteral("196.25"), {118, 1677, 261125, 288, 200}},
        {QStringLiteral("196.26"), {119, 1701, 266327, 290, 201}},
    };
    return known;
}

QString StructureVersionOf(const QString &gdbVersion) {
    return GetVersionPartText(gdbVersion, 4) + QLatin1Char('.') + GetVersionPartText(gdbVersion, 5);
}

QString ReadGdbVersion(db::Transaction *atrans) {
    return db::SelectValue(MetadataTransaction(atrans), QStringLiteral("select gdb_ver from prg_tuning order by prg_tuning_id"))
        .toString();
}

TSupportContacts SupportContacts() {
    const IniFile keyReg(workFilePath(QStringLiteral("KeyReg.ini")));
    const QString section = QStringLiteral("Support");
    return {keyReg.readString(section, QStringLiteral("Phone")).trimmed(),
            keyReg.readString(section, QStringLiteral("EMail")).trimmed(),
            keyReg.readString(section, QStringLiteral("WebSite")).trimmed()};
}

TStructureDiscrepancy DescribeStructureDiscrepancy(const TDatabaseStatistics &actual,
                                                   const TDatabaseStatistics &expected,
                                                   const TSupportContacts &contacts) {
    struct Count {
        int actual, expected;
        const char *messageWords;
        const char *logWords;
    };
    const Count counts[] = {
        {actual.tables, expected.tables, QT_TRANSLATE_NOOP("vc::StructureCheck", "кількість таблиць, "),
         QT_TRANSLATE_NOOP("vc::StructureCheck", "кількість таблиць = ")},
        {actual.columns, expected.columns, QT_TRANSLATE_NOOP("vc::StructureCheck", "кількість полів, "),
         QT_TRANSLATE_NOOP("vc::StructureCheck", "кількість полів = ")},
        {actual.columnsLength, expected.columnsLength,
         QT_TRANSLATE_NOOP("vc::StructureCheck", "розмір полів, "),
         QT_TRANSLATE_NOOP("vc::StructureCheck", "розмір полів = ")},
        {actual.keys, expected.keys, QT_TRANSLATE_NOOP("vc::StructureCheck", "кількість ключів, "),
         QT_TRANSLATE_NOOP("vc::StructureCheck", "кількість ключів = ")},
        {actual.triggers, expected.triggers, QT_TRANSLATE_NOOP("vc::StructureCheck", "кількість тригерів, "),
         QT_TRANSLATE_NOOP("vc::StructureCheck", "кількість тригерів = ")},
    };
    const QString head =
        QCoreApplication::translate("vc::StructureCheck", "В базі даних знайдені деякі невідповідності:") +
        kCrLf;
    QString message = head;
    QString log = head;
    bool differs = false;
    for (const Count &c : counts) {
        if (c.actual == c.expected)
            continue;
        differs = true;
        message += translatedText(c.messageWords);
        log += translatedText(c.logWords) + QString::number(c.actual) + kCrLf;
    }
    if (!differs)
        return {};
    log.chop(2);
    log += QStringLiteral(". ");
    message.chop(2);
    message +=
        QStringLiteral(". ") + kCrLf +
        QCoreApplication::translate("vc::StructureCheck", "Будь ласка зв'яжіться з розробниками програми: ");
    for (const QString &contact : {contacts.phone, contacts.email, contacts.website}) {
        if (!contact.isEmpty())
            message += kCrLf + contact;
    }
    return {message, log};
}

TStructureCheckResult CheckDatabaseStructure(bool report, db::Transaction *atrans) {
    return CheckDatabaseStructure(report, KnownStructureFingerprints(), atrans);
}

TStructureCheckResult CheckDatabaseStructure(bool report, const QList<TStructureFingerprint> &known,
                                             db::Transaction *atrans) {
    QString version;
    try {
        version = StructureVersionOf(ReadGdbVersion(atrans));
    } catch (const std::exception &e) {
        WriteLog(QStringLiteral("CheckDatabaseStructure: %1").arg(QString::fromLocal8Bit(e.what())));
        return TStructureCheckResult::scFailed;
    }
    const TStructureFingerprint *expected = nullptr;
    for (const TStructureFingerprint &f : known) {
        if (f.version == version)
            expected = &f;
    }
    if (!expected)
        return TStructureCheckResult::scUnknownVersion;

    TDatabaseStatistics actual;
    // Counts that could not be read would show as a discrepancy that is not there.
    if (!GetDatabaseStatistics(actual, atrans))
        return TStructureCheckResult::scFailed;
    if (actual == expected->counts) {
        ResetStartupStructureCheck();
        return TStructureCheckResult::scMatches;
    }
    if (report) {
        const TStructureDiscrepancy d = DescribeStructureDiscrepancy(actual, expected->counts, SupportContacts());
        WriteLog(d.logText);
        ShowInfo(d.message);
    }
    return TStructureCheckResult::scDiffers;
}

bool VersionTextAtLeast(const QString &gdbVersion, int major, int minor) {
    int a = 0, b = 0;
    if (!structureNumbers(gdbVersion, &a, &b))
        return false;
    return a > major || (a == major && b >= minor);
}

bool GdbVersionAtLeast(int major, int minor, db::Transaction *atrans) {
    return VersionTextAtLeast(ReadGdbVersion(atrans), major, minor);
}

} // namespace vc
