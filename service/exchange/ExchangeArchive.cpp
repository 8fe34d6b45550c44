#include "service/exchange/ExchangeArchive.h"

#include "core/db/Cp1251.h"
#include "core/db/Query.h"
#include "core/db/SelectRows.h"
#include "core/db/Transaction.h"
#include "core/log/AppVersion.h"
#include "core/log/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace vc::service {

QStringList KeyColumns(db::Transaction& tr, const QString& table)
{
    return db::SelectTexts(tr,
                           QStringLiteral("select trim(s.rdb$field_name) from rdb$relation_constraints c join rdb$index_segments s on "
                                          "s.rdb$index_name = c.rdb$index_name where c.rdb$relation_name = :t and "
                                          "c.rdb$constraint_type = 'PRIMARY KEY' order by s.rdb$field_position"),
                           {{QStringLiteral("t"), table}});
}

namespace {

const QRegularExpression& tableNameRe()
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_$]{1,63}$"));
    return re;
}

const QRegularExpression& versionRe()
{
    static const QRegularExpression re(QStringLiteral("^[0-9]+(\\.[0-9]+)*$"));
    return re;
}

QString sizeText(qint64 bytes) { return ArchiveSizeText(bytes); }

} // namespace

QString CheckExchangeListing(const QStringList& names, const QList<qint64>& sizes, qint64 maxMember)
{
    for (int i = 0; i < names.size(); ++i) {
        const QString& name = names.at(i);
        const qint64 size = sizes.value(i, -1);
        if (size < 0)
            return QCoreApplication::translate("vc::service::TExchangeArchive", "Архів не вказує розмір файлу \"%1\": це не архів обміну").arg(name);
        const qint64 ceiling = name.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive) ? maxMember : kMaxExchangeSmallMember;
        if (size > ceiling)
            return QCoreApplication::translate("vc::service::TExchangeArchive", "Файл \"%1\" архіву завеликий для архіву обміну: %2, найбільше %3")
                .arg(name, sizeText(size), sizeText(ceiling));
    }
    return {};
}

qint64 TRcIni::version(const QString& table) const
{
    for (const auto& p : dicVersion)
        if (p.first.compare(table, Qt::CaseInsensitive) == 0)
            return p.second;
    return 0;
}

QByteArray RcIniBytes(const TRcIni& rc)
{
    QByteArray out("[REC_COUNT]\r\n");
    for (const auto& p : rc.recCount)
        out += db::toCp1251(p.first) + '=' + QByteArray::number(p.second) + "\r\n";
    if (rc.withDicVersion) {
        out += "[DIC_VERSION]\r\n";
        for (const auto& p : rc.dicVersion)
            out += db::toCp1251(p.first) + '=' + QByteArray::number(p.second) + "\r\n";
    }
    return out;
}

bool ParseRcIni(const QByteArray& bytes, TRcIni* rc, QString* error)
{
    *rc = TRcIni();
    rc->withDicVersion = false;
    QList<QPair<QString, qint64>>* section = nullptr;
    int lineNo = 0;
    const auto bad = [&](const QString& why) {
        *error = QCoreApplication::translate("vc::service::TExchangeArchive", "Файл rc.ini пошкоджений (рядок %1): %2").arg(lineNo).arg(why);
        return false;
    };
    QStringList seen;
    for (QByteArray line : bytes.split('\n')) {
        ++lineNo;
        if (line.endsWith('\r'))
            line.chop(1);
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(';'))
            continue;
        if (line == "[REC_COUNT]") {
            section = &rc->recCount;
            seen.clear();
            continue;
        }
        if (line == "[DIC_VERSION]") {
            section = &rc->dicVersion;
            rc->withDicVersion = true;
            seen.clear();
            continue;
        }
        if (line.startsWith('['))
            return bad(QCoreApplication::translate("vc::service::TExchangeArchive", "невідомий розділ"));
        if (!section)
            return bad(QCoreApplication::translate("vc::service::TExchangeArchive", "рядок поза розділом"));
        const int eq = line.indexOf('=');
        const QString name = QString::fromLatin1(line.left(eq)).trimmed();
        bool ok = false;
        const qint64 value = eq > 0 ? line.mid(eq + 1).trimmed().toLongLong(&ok) : 0;
        if (eq <= 0 || !IsExchangeTableName(name))
            return bad(QCoreApplication::translate("vc::service::TExchangeArchive", "неприпустима назва таблиці"));
        if (!ok || value < 0)
            return bad(QCoreApplication::translate("vc::service::TExchangeArchive", "неприпустиме число"));
        if (seen.contains(name.toUpper()))
            return bad(QCoreApplication::translate("vc::service::TExchangeArchive", "таблицю названо двічі"));
        seen << name.toUpper();
        section->append({name.toUpper(), value});
    }
    return true;
}

QByteArray VersionXmlBytes(const QString& gdbVer)
{
    QByteArray out;
    out += "<RecordSet tablename=\"PRG_TUNING\">\r\n";
    out += "  <Record>\r\n";
    out += "    <PRG_TUNING_ID PK_Index=\"1\" F_Type=\"LONG\">0</PRG_TUNING_ID>\r\n";
    out += "    <GDB_VER PK_Index=\"0\" F_Type=\"VARYING\">" + db::toCp1251(gdbVer) + "</GDB_VER>\r\n";
    out += "  </Record>\r\n";
    out += "</RecordSet>\r\n";
    return out;
}

bool ParseVersionXml(const QByteArray& bytes, QString* gdbVer, QString* error)
{
    gdbVer->clear();
    // the file has no declaration: its texts are Windows-1251, which the reader is told
    QXmlStreamReader xml(QByteArray("<?xml version=\"1.0\" encoding=\"windows-1251\"?>") + bytes);
    int depth = 0, recordDepth = -1, child = 0;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (recordDepth < 0 && xml.name() == QLatin1String("Record")) {
                recordDepth = depth;
            } else if (recordDepth > 0 && depth == recordDepth + 1 && ++child == 2) {
                *gdbVer = xml.readElementText().trimmed();
                --depth;
                break;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == recordDepth)
                break;
            --depth;
        }
    }
    if (xml.hasError() || !versionRe().match(*gdbVer).hasMatch()) {
        *error = QCoreApplication::translate("vc::service::TExchangeArchive", "Файл version.xml пошкоджений");
        gdbVer->clear();
        return false;
    }
    return true;
}

QString QuotedIdentifier(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

bool IsExchangeTableName(const QString& name) { return tableNameRe().match(name).hasMatch(); }

bool IsExchangeMemberName(const QString& name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_$]+\\.dat$"));
    return name.compare(QLatin1String("rc.ini"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("version.xml"), Qt::CaseInsensitive) == 0 ||
           (name.size() <= 67 && re.match(name).hasMatch());
}

int CompareExchangeVersion(const QString& archiveVersion, const QString& localVersion)
{
    bool ok = false;
    const int p4 = GetVersionPartText(archiveVersion, 4).toInt(&ok);
    if (!ok || p4 <= 195)
        return 3;
    if (localVersion.trimmed().isEmpty())
        return 5;
    bool lok = false;
    const int l4 = GetVersionPartText(localVersion, 4).toInt(&lok);
    if (lok && p4 > l4)
        return 5;
    if (lok && p4 < l4)
        return 0;
    bool pok5 = false, lok5 = false;
    const int p5 = GetVersionPartText(archiveVersion, 5).toInt(&pok5);
    const int l5 = GetVersionPartText(localVersion, 5).toInt(&lok5);
    return pok5 && lok5 && p5 > l5 ? 5 : 0;
}

bool TExchangeArchiveReader::Open(const QString& path, const QString& password)
{
    const auto refuse = [&](const QString& text) {
        m_error = text;
        return false;
    };
    m_error.clear();
    m_members.clear();
    m_folder.clear();
    m_rc = TRcIni();
    m_version.clear();
    if (path.trimmed().isEmpty() || !QFileInfo(path).isFile())
        return refuse(QCoreApplication::translate("vc::service::TExchangeArchive", "Не вказане ім'я файлу"));
    if (!path.endsWith(QLatin1String(".7z"), Qt::CaseInsensitive))
        return refuse(QCoreApplication::translate("vc::service::TExchangeArchive", "Невірний формат файлу"));
    m_arc = std::make_unique<TArchive>(true);
    m_arc->ArchiveName = path;
    m_arc->Password = password;
    m_arc->FileDirectory = m_arc->TempDirectorySecondary;
    // the disk as the tests give it: what is extracted to files is held to it (the members read
    // as streams take none of it)
    if (freeSpace >= 0)
        m_arc->ExtractBudget = freeSpace;
    if (diskReserve >= 0)
        m_arc->ExtractReserve = diskReserve;
    // a wrong password shows on the first member read: rc.ini is tested before anything else;
    // every other member is checked as it is read (the archive is not read twice)
    m_arc->TestMember = QStringLiteral("rc.ini");
    QString damaged = password.isEmpty()
                                ? QCoreApplication::translate("vc::service::TExchangeArchive",
                                                              "Архів пошкоджений або захищений паролем: вкажіть пароль архіву")
                                : QCoreApplication::translate("vc::service::TExchangeArchive", "Невірний пароль архіву або архів пошкоджений");
    if (!m_arc->SetArchiveParams())
        return refuse(damaged);
    if (!m_arc->ListArchive())
        return refuse(QCoreApplication::translate("vc::service::TExchangeArchive", "Невірний формат файлу"));
    // an archive that keeps its members in the clear cannot want a password: a member that does not
    // read is damaged, and the user is not sent looking for a password
    if (password.isEmpty() && !m_arc->Encrypted)
        damaged = QCoreApplication::translate("vc::service::TExchangeArchive", "Архів пошкоджений: його дані не вдається прочитати");
    QStringList lower;
    for (int i = 0; i < m_arc->FileList.size(); ++i) {
        const QString name = m_arc->FileList.at(i);
        if (!IsExchangeMemberName(name))
            return refuse(QCoreApplication::translate("vc::service::TExchangeArchive",
                                                      "Архів містить недопустимий файл \"%1\": це не архів обміну").arg(name));
        if (lower.contains(name.toLower()))
            return refuse(QCoreApplication::translate("vc::service::TExchangeArchive", "Архів містить файл \"%1\" двічі").arg(name));
        // a link in place of a file: not an exchange archive, whatever its password
        if (m_arc->FileLinks.value(i))
            return refuse(QCoreApplication::translate("vc::service::TExchangeArchive", "Архів містить посилання \"%1\" замість файлу: це не архів обміну").arg(name));
        lower << name.toLower();
    }
    if (!lower.contains(QLatin1String("rc.ini")) || !lower.contains(QLatin1String("version.xml")))
        return refuse(QCoreApplication::translate("vc::service::TExchangeArchive", "Невірний формат файлу"));
    // the sizes the listing claims, against the ceilings; the disk is not asked: every member is
    // read as the archive unpacks it and nothing of it is written there
    const QString why = CheckExchangeListing(m_arc->FileList, m_arc->FileSizes, maxMember);
    if (!why.isEmpty()) {
        WriteLog(QStringLiteral("Exchange import refused: ") + why);
        return refuse(why);
    }
    // every member is read as it is unpacked, when it is wanted; rc.ini and version.xml now
    m_damaged = damaged;
    m_members = m_arc->FileList;
    m_folder = m_arc->FileDirectory;
    QByteArray small[2];
    const QString smallNames[2] = {QStringLiteral("version.xml"), QStringLiteral("rc.ini")};
    for (int k = 0; k < 2; ++k) {
        QString name;
        for (const QString& m : std::as_const(m_members))
            if (m.compare(smallNames[k], Qt::CaseInsensitive) == 0)
                name = m;
        const std::unique_ptr<TExchangeTableStream> s = openMember(name);
        if (!s)
            return false;
        small[k].resize(qsizetype(s->Size()));
        qint64 got = 0;
        while (got < s->Size()) {
            const qint64 n = s->Device()->read(small[k].data() + got, s->Size() - got);
            if (n <= 0)
                break;
            got += n;
        }
        if (got < s->Size() || !s->Finish())
            return refuse(s->Error().isEmpty() ? damaged : s->Error());
    }
    return readSmallFiles(small[0], small[1]);
}

bool TExchangeArchiveReader::OpenExtracted(const QString& folder)
{
    m_error.clear();
    m_rc = TRcIni();
    m_version.clear();
    m_arc.reset();
    m_folder = folder;
    m_members.clear();
    QStringList lower;
    for (const QFileInfo& fi : QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (!IsExchangeMemberName(fi.fileName())) {
            m_error = QCoreApplication::translate("vc::service::TExchangeArchive", "Архів містить недопустимий файл \"%1\": це не архів обміну").arg(fi.fileName());
            return false;
        }
        m_members << fi.fileName();
        lower << fi.fileName().toLower();
    }
    if (!lower.contains(QLatin1String("rc.ini")) || !lower.contains(QLatin1String("version.xml"))) {
        m_error = QCoreApplication::translate("vc::service::TExchangeArchive", "Невірний формат файлу");
        return false;
    }
    return readExtracted(folder, lower);
}

bool TExchangeArchiveReader::readExtracted(const QString& folder, const QStringList& lower)
{
    const auto refuse = [&](const QString& text) {
        m_error = text;
        return false;
    };
    m_folder = folder;
    // a folder extracted elsewhere: plain files (no links) within the ceilings
    const QDir dir(folder);
    for (const QFileInfo& fi : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        const QString name = fi.fileName().toLower();
        if (fi.isSymLink() || !fi.isFile() || !lower.contains(name))
            return refuse(QCoreApplication::translate("vc::service::TExchangeArchive", "Невірний формат файлу"));
        if (fi.size() > (name.endsWith(QLatin1String(".dat")) ? maxMember : kMaxExchangeSmallMember))
            return refuse(QCoreApplication::translate("vc::service::TExchangeArchive", "Невірний формат файлу"));
    }
    const auto readMember = [&](const QString& name, QByteArray* out) {
        for (const QString& m : std::as_const(m_members))
            if (m.compare(name, Qt::CaseInsensitive) == 0) {
                QFile f(dir.filePath(m));
                if (!f.open(QIODevice::ReadOnly) || f.size() > 1024 * 1024)
                    return false;
                *out = f.readAll();
                return true;
            }
        return false;
    };
    QByteArray versionXml, rcIni;
    if (!readMember(QStringLiteral("version.xml"), &versionXml) || !readMember(QStringLiteral("rc.ini"), &rcIni))
        return refuse(QCoreApplication::translate("vc::service::TExchangeArchive", "Невірний формат файлу"));
    return readSmallFiles(versionXml, rcIni);
}

bool TExchangeArchiveReader::readSmallFiles(const QByteArray& versionXml, const QByteArray& rcIni)
{
    if (!ParseVersionXml(versionXml, &m_version, &m_error)) {
        m_error = QCoreApplication::translate("vc::service::TExchangeArchive", "Невірний формат файлу");
        return false;
    }
    return ParseRcIni(rcIni, &m_rc, &m_error);
}

TExchangeTableStream::~TExchangeTableStream() = default;

QIODevice* TExchangeTableStream::Device() const { return m_member ? static_cast<QIODevice*>(m_member.get()) : m_file.get(); }

bool TExchangeTableStream::Failed() const
{
    return m_member && m_member->Failure() != TArchiveMemberStream::None && m_member->Failure() != TArchiveMemberStream::Abandoned;
}

QString TExchangeTableStream::Error() const
{
    if (m_error.isEmpty() && Failed())
        m_error = m_reader->streamFailed(*m_member, m_name);
    return m_error;
}

bool TExchangeTableStream::Finish()
{
    if (!m_member)
        return m_file && m_file->error() == QFileDevice::NoError;
    if (m_member->Finish())
        return true;
    if (m_error.isEmpty())
        m_error = m_reader->streamFailed(*m_member, m_name);
    return false;
}

std::unique_ptr<TExchangeTableStream> TExchangeArchiveReader::openMember(const QString& name)
{
    std::unique_ptr<TExchangeTableStream> s(new TExchangeTableStream);
    s->m_reader = this;
    s->m_name = name;
    if (!m_arc) {
        // a folder extracted elsewhere
        s->m_file = std::make_unique<QFile>(QDir(m_folder).filePath(name));
        if (!s->m_file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            m_error = QCoreApplication::translate("vc::service::TExchangeArchive", "Не вдалося відкрити файл %1: %2").arg(name, s->m_file->errorString());
            return {};
        }
        s->m_size = s->m_file->size();
        return s;
    }
    // the member begun ahead, or begun now; then the one that follows it in the order given is
    // begun ahead, so that its program has started and filled its pipe by the time it is wanted
    if (m_ahead && m_aheadName == name)
        s->m_member = std::move(m_ahead);
    else
        s->m_member = m_arc->OpenMember(name);
    m_ahead.reset();
    m_aheadName.clear();
    if (s->m_member) {
        const qsizetype at = m_order.indexOf(name);
        if (at >= 0 && at + 1 < m_order.size()) {
            m_aheadName = m_order.at(at + 1);
            m_ahead = m_arc->OpenMember(m_aheadName);
        }
    }
    if (!s->m_member) {
        m_error = notRead();
        return {};
    }
    s->m_size = s->m_member->Size();
    return s;
}

QString TExchangeArchiveReader::streamFailed(const TArchiveMemberStream& stream, const QString& member)
{
    m_arc->NoteMemberFailure(stream);
    WriteLog(QStringLiteral("Exchange import: ") + member + QStringLiteral(" could not be read: ") + stream.Output().trimmed().section(u'\n', -1));
    return notRead();
}

std::unique_ptr<TExchangeTableStream> TExchangeArchiveReader::OpenTable(const QString& table)
{
    const QString m = member(table);
    return m.isEmpty() ? nullptr : openMember(m);
}

QString TExchangeArchiveReader::member(const QString& table) const
{
    if (m_folder.isEmpty() || !IsExchangeTableName(table))
        return {};
    const QString wanted = table + QLatin1String(".dat");
    for (const QString& m : m_members)
        if (m.compare(wanted, Qt::CaseInsensitive) == 0)
            return m;
    return {};
}

bool TExchangeArchiveReader::HasTable(const QString& table) const { return !member(table).isEmpty(); }

QString TExchangeArchiveReader::notRead() const
{
    // a member that came out larger than the archive lists it: read no further, nothing of it kept
    if (m_arc->ErrorCode == TArchive::errMemberSize)
        return QCoreApplication::translate("vc::service::TExchangeArchive", "Архів пошкоджений або це не архів обміну: %1").arg(m_arc->ErrorDetail());
    return m_damaged;
}

void TExchangeArchiveReader::Prefer(const QStringList& tables)
{
    QStringList members;
    for (const QString& t : tables)
        if (const QString m = member(t); !m.isEmpty())
            members << m;
    m_order = members;
}

QStringList TExchangeArchiveReader::TableNames() const
{
    QStringList out;
    for (const QString& m : m_members)
        if (m.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive))
            out << m.chopped(4).toUpper();
    return out;
}

QString TExchangeArchiveReader::Folder() const { return m_folder; }

} // namespace vc::service
