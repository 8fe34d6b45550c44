#include "core/settings/SettingsFiles.h"

#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"
#include "core/hooks/MessageDialog.h"
#include "core/log/Log.h"
#include "core/settings/Settings.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QHostInfo>
#include <QRegularExpression>

#include <memory>

namespace vc {

namespace {

const QString kKeyReg = QStringLiteral("KeyReg.ini");
const QString kLayouts = QStringLiteral("VellumCare.ini");
const QString kPosition = QStringLiteral("position.ini");
const QString kIniFname = QStringLiteral("ini-fname");
const QString kIniFiles = QStringLiteral("ini-files");
const QString kConnect = QStringLiteral("Connect_par");
const QString kDatabaseName = QStringLiteral("database_name");

QString iniPath(const QString &stem) { return workFilePath(stem + QStringLiteral(".ini")); }

void check(bool ok, const IniFile &ini) {
    if (!ok)
        throw SettingsFileError(ini.errorString());
}

QAtomicInt g_conterminal{0};

} // namespace

// Start-up preparation ------------------------------------------------------------------

const QList<LayoutSectionRename> &layoutSectionRenames() {
    static const QList<LayoutSectionRename> list{
        {"TDicOrderItemsFormDicItemsGrid", "TDicOrderItemsForm\\TDicOrderItemsFormDicItemsGrid"},
        {"TFormReg_Kadr_PDEdRxDBGrid_Kadr_Trud", "TFormReg_Kadr_PDEd\\TFormReg_Kadr_PDEdRxDBGrid_Kadr_Trud"},
        {"TFormReg_Shtat_ZamRxDBGrid1", "TFormReg_Shtat_Zam\\TFormReg_Shtat_ZamRxDBGrid1"},
        {"TFormReg_Shtat_Zam_NRxDBGrid1", "TFormReg_Shtat_Zam_N\\TFormReg_Shtat_Zam_NRxDBGrid1"},
        {"TOrderFormItemsGrid", "TOrderForm\\TOrderFormItemsGrid"},
        {"TOrderFormRegistryGrid", "TOrderForm\\TOrderFormRegistryGrid"},
        {"TOrderFormOrdersGrid", "TOrderForm\\TOrderFormOrdersGrid"},
        {"TZvitTuningRxDBGrid1", "TZvitTuning\\TZvitTuningRxDBGrid1"},
        {"TZvitTuningRxDBGrid3", "TZvitTuning\\TZvitTuningRxDBGrid3"},
        {"TZvitTuningRxDBGrid4", "TZvitTuning\\TZvitTuningRxDBGrid4"},
        {"TZvitTuningRxDBGrid5", "TZvitTuning\\TZvitTuningRxDBGrid5"},
        {"TFormRegExportRxDBGrid1", "TFormRegExport\\TFormRegExportRxDBGrid1"},
        {"TFormRegExportRxDBGrid2", "TFormRegExport\\TFormRegExportRxDBGrid2"},
        {"TGdbImportRxDBGrid1", "TGdbImport\\TGdbImportRxDBGrid1"},
        {"TFormUstan2PodrazdRxDBGrid1", "TFormUstan2Podrazd\\TFormUstan2PodrazdRxDBGrid1"},
        {"TFormPodrazd2UstanRxDBGrid1", "TFormPodrazd2Ustan\\TFormPodrazd2UstanRxDBGrid1"},
        {"TFormReg_ShtatRxDBGrid1", "TFormReg_Shtat\\TFormReg_ShtatRxDBGrid1"},
        {"TFormReg_ShtatRxDBGridKadr", "TFormReg_Shtat\\TFormReg_ShtatRxDBGridKadr"},
        {"TFormReg_ShtatRxDBGridUstan", "TFormReg_Shtat\\TFormReg_ShtatRxDBGridUstan"},
        {"TFormReg_ShtatRxDBGridPodr", "TFormReg_Shtat\\TFormReg_ShtatRxDBGridPodr"},
        {"TFormReg_UstanRxDBGrid1", "TFormReg_Ustan\\TFormReg_UstanRxDBGrid1"},
        {"TFormDic_PodrazdRxDBGrid2", "TFormDic_Podrazd\\TFormDic_PodrazdRxDBGrid2"},
        {"TFormDic_PodrazdRxDBGrid1", "TFormDic_Podrazd\\TFormDic_PodrazdRxDBGrid1"},
        {"TFormReg_Kadr_PDRxDBGrid1", "TFormReg_Kadr_PD\\TFormReg_Kadr_PDRxDBGrid1"},
        {"TFormReg_Kadr_PDRxDBGrid3", "TFormReg_Kadr_PD\\TFormReg_Kadr_PDRxDBGrid3"},
        {"TFormReg_Kadr_PDRxDBGrid2", "TFormReg_Kadr_PD\\TFormReg_Kadr_PDRxDBGrid2"},
        {"TFormReg_Kadr_PDRxDBGrid_Rabota", "TFormReg_Kadr_PD\\TFormReg_Kadr_PDRxDBGrid_Rabota"},
        {"TFormReg_Kadr_PDDekretRxDBGrid", "TFormReg_Kadr_PD\\TFormReg_Kadr_PDDekretRxDBGrid"},
        {"TFormReg_Kadr_PD.ComboBox2_Items", "TFormReg_Kadr_PD\\ComboBox2_Items"},
    };
    return list;
}

void InitSettingsFiles() {
    const QString keyRegPath = workFilePath(kKeyReg);
    if (!QFileInfo(keyRegPath).isFile()) {
        IniFile keyReg(keyRegPath);
        check(keyReg.writeString(kConnect, kDatabaseName, QStringLiteral("vellumcare.gdb")), keyReg);
    }

    IniFile layouts(workFilePath(kLayouts));
    const QString general = QStringLiteral("General");
    const QString version = QStringLiteral("Version");
    if (layouts.readInteger(general, version, 0) != 0)
        return;
    for (const LayoutSectionRename &rename : layoutSectionRenames()) {
        const QString oldName = QString::fromLatin1(rename.oldName);
        if (!layouts.sectionExists(oldName))
            continue;
        check(layouts.writeSectionValues(QString::fromLatin1(rename.newName), layouts.readSectionValues(oldName)),
              layouts);
        check(layouts.eraseSection(oldName), layouts);
    }
    check(layouts.writeInteger(general, version, 1), layouts);
}

bool SplitLayoutIniFiles(LayoutSplitProgress *progress) {
    IniFile keyReg(workFilePath(kKeyReg));
    IniFile layouts(workFilePath(kLayouts));

    QStringList files = keyReg.readSection(kIniFname);
    if (!keyReg.sectionExists(kIniFname)) {
        files = {QStringLiteral("VellumCare"), QStringLiteral("VellDic1"), QStringLiteral("VellDic2")};
        keyReg.writeSectionValues(kIniFname, {{files[0], QStringLiteral("0")},
                                              {files[1], QStringLiteral("1")},
                                              {files[2], QStringLiteral("2")}});
    }
    if (keyReg.sectionExists(kIniFiles))
        return true;

    const QStringList sections = layouts.readSections();
    if (progress)
        progress->begin(
            QCoreApplication::translate("vc::SettingsFiles", "Проводиться зміна настройок програми."),
            int(sections.size()));

    int index = 1;
    auto targetName = [&](int i) {
        while (files.size() <= i) {
            const QString stem = QStringLiteral("VellDic%1").arg(files.size());
            keyReg.writeInteger(kIniFname, stem, int(files.size()));
            files.append(stem);
        }
        return iniPath(files[i]);
    };
    auto target = std::make_unique<IniFile>(targetName(index));

    bool done = true;
    for (const QString &section : sections) {
        const bool dictionary = section.startsWith(QLatin1String("TFormDic_"), Qt::CaseInsensitive)
                                && !section.startsWith(QLatin1String("TFormDic_Podrazd"), Qt::CaseInsensitive);
        if (dictionary) {
            const QList<IniFile::KeyValue> values = layouts.readSectionValues(section);
            bool copied = target->writeSectionValues(section, values);
            while (!copied) {
                // This file takes no more: go on with the next one. A file that was empty and
                // still refuses means the folder cannot be written at all.
                const bool wasEmpty = target->readSections().isEmpty();
                target->eraseSection(section);
                if (wasEmpty)
                    break;
                target = std::make_unique<IniFile>(targetName(++index));
                copied = target->writeSectionValues(section, values);
            }
            if (!copied || !keyReg.writeInteger(kIniFiles, section, index)) {
                if (copied)
                    target->eraseSection(section);
                WriteLog(QStringLiteral("Layout section [%1] not moved: %2")
                             .arg(section, copied ? keyReg.errorString() : target->errorString()));
                done = false;
                break;
            }
            WriteLog(QStringLiteral("Write [%1] into %2").arg(section, target->fileName()));
            layouts.eraseSection(section);
        } else if (!keyReg.writeInteger(kIniFiles, section, 0)) {
            WriteLog(QStringLiteral("Layout section [%1] not recorded: %2").arg(section, keyReg.errorString()));
            done = false;
            break;
        }
        if (progress)
            progress->step();
    }
    if (progress)
        progress->end();
    return done;
}

QStringList GetReadOnlyCheckFiles() {
    const IniFile keyReg(workFilePath(kKeyReg));
    return keyReg
        .readString(QStringLiteral("TPrgTuning"), QStringLiteral("FReadOnly"),
                    QStringLiteral("VellumCare.ini#VELLUMCARE.GDB#KeyReg.ini#user.ini"))
        .split(QLatin1Char('#'), Qt::SkipEmptyParts);
}

void ResetStartupStructureCheck() {
    TSettings::GetInstance()->SetValue(TIniSetting::isStartShowBaseDiscrepancy, 0);
}

QString ReadPositionIni(const QString &section, const QString &key) {
    return IniFile(workFilePath(kPosition)).readString(section, key, QString());
}

bool WritePositionIni(const QString &section, const QString &key, const QString &value) {
    IniFile position(workFilePath(kPosition));
    if (position.writeString(section, key, value))
        return true;
    WriteLog(QStringLiteral("position.ini not written: %1").arg(position.errorString()));
    return false;
}

// Folders -------------------------------------------------------------------------------

QString GetArchiveDir(bool exportDir) {
    const QString configured = TSettings::GetInstance()->stringValue(
        exportDir ? TIniSetting::isExportDir : TIniSetting::isBackupDir);
    QString folder;
    if (configured.trimmed().isEmpty())
        folder = workFolder();
    else if (QDir::isRelativePath(configured))
        folder = QDir::cleanPath(QDir(workFolder()).filePath(configured));
    else
        folder = QDir::cleanPath(configured);
    if (QFileInfo(folder).isDir())
        return folder;

    const QString archive = archiveFolder();
    QDir().mkpath(archive);
    if (folder != archive) {
        ShowInfo(QCoreApplication::translate("vc::SettingsFiles",
                                             "Папка \"%1\" не існує, її буде замінено на \"%2\"")
                     .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(archive)));
    }
    return archive;
}

QString GetAppTmpDir() { return tmpFolder() + QLatin1Char('/'); }

bool AllowConterminalFeatures() { return g_conterminal.loadRelaxed() != 0; }

void SetAllowConterminalFeatures(bool on) { g_conterminal.storeRelaxed(on ? 1 : 0); }

QString GetProgramCaption() {
    return AllowConterminalFeatures() ? QStringLiteral("Учёт Веллумкер") : QStringLiteral("Облік Веллумкер України");
}

// Database location ---------------------------------------------------------------------

int DatabaseLocationOf(const QString &databaseName) {
    const QStringList parts = databaseName.trimmed().split(QLatin1Char(':'));
    if (parts.size() == 1)
        return 0;
    if (parts.size() == 2 && parts[0].size() == 1)
        return 0; // a drive letter
    // host:drive:path, or host:/path on a server with Unix paths
    const bool hostAndPath = (parts.size() == 3 && parts[1].size() == 1)
                             || (parts.size() == 2 && parts[1].startsWith(QLatin1Char('/')));
    if (!hostAndPath)
        return -1; // a server-side alias or another form
    QString host = parts[0];
    const qsizetype slash = host.indexOf(QLatin1Char('/')); // host/port
    if (slash >= 0)
        host.truncate(slash);
    return IsLocalHostName(host) ? 1 : -1;
}

QString DatabaseFilePathOf(const QString &databaseName) {
    static const QRegularExpression re(
        QStringLiteral("^(?:(?:\\d{1,3}(?:\\.\\d{1,3}){3}|[\\w.-]{2,})(?:/\\d+)?:)?(?<path>.+)$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = re.match(databaseName.trimmed());
    return m.hasMatch() ? m.captured(QStringLiteral("path")) : QString();
}

namespace {
QString configuredDatabaseName() {
    return IniFile(workFilePath(kKeyReg)).readString(kConnect, kDatabaseName, QStringLiteral("1"));
}
} // namespace

QString OpenedDatabaseName() {
    const QString defaultName = QStringLiteral("VELLUMCARE.GDB");
    auto &s = *TSettings::GetInstance();
    QString path = s.boolValue(TIniSetting::isDbInAppDir) ? defaultName : s.stringValue(TIniSetting::isDbPath).trimmed();
    if (path.isEmpty() || path.toUpper() == defaultName)
        path = workFilePath(defaultName);
    return path;
}

int GetDatabaseLocation() { return DatabaseLocationOf(configuredDatabaseName()); }

QString GetDatabaseFilePath() { return DatabaseFilePathOf(configuredDatabaseName()); }

bool IsLocalHostName(const QString &host) {
    const QString h = host.trimmed();
    if (h.isEmpty())
        return false;
    if (h == QLatin1String("127.0.0.1") || h.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QString name = GetLocalComputerName();
    if (!name.isEmpty() && h.compare(name, Qt::CaseInsensitive) == 0)
        return true;
    const QString address = GetLocalIpAddress();
    return !address.isEmpty() && h == address;
}

QString GetLocalComputerName() { return QHostInfo::localHostName(); }

QString GetLocalIpAddress() {
    const QString name = QHostInfo::localHostName();
    if (name.isEmpty())
        return QString();
    const QHostInfo info = QHostInfo::fromName(name);
    if (info.error() != QHostInfo::NoError)
        return QString();
    for (const QHostAddress &address : info.addresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toString();
    return QString();
}

} // namespace vc
