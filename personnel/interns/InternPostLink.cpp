#include "personnel/interns/InternPostLink.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/files/IniFile.h"
#include "core/files/WorkFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace vc::personnel {

namespace {

// The columns of a record, in the file's order.
const char* const kColumns[] = {"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN", "REG_KADR_PD_ID", "PRIZVISCHE",
                                "IMYA", "POBATKOVI", "SEX", "NARODG_DATE", "REG_KADR_RABOTA_ID", "NAZVA_POS",
                                "REG_SHTAT_ID", "INTERN_DIC_OBLAST_ID", "INTERN_GRUPPA", "INTERN_TERRITORIY",
                                "INTERN_NOM_USTAN", "INTERN_REG_SHTAT_ID"};
const char* const kIntColumns[] = {"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN", "REG_KADR_PD_ID", "REG_KADR_RABOTA_ID",
                                   "REG_SHTAT_ID", "INTERN_DIC_OBLAST_ID", "INTERN_GRUPPA", "INTERN_TERRITORIY",
                                   "INTERN_NOM_USTAN", "INTERN_REG_SHTAT_ID"};

// The default every installation shares until an administrator sets another.
const char* kDefaultPassword = "VellumCare-Intern-7z";

struct TRun {
    bool Ok = false;
    QString Output;
};

// Runs the archive program with `args`, the password (when given) on its standard input.
TRun RunArchiver(const QStringList& args, const QString& password, const QString& workDir = {})
{
    TRun r;
    QProcess p;
    p.setProgram(ArchiveProgram());
    p.setArguments(args);
    if (!workDir.isEmpty())
        p.setWorkingDirectory(workDir);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start();
    if (!p.waitForStarted(30000)) {
        r.Output = p.errorString();
        return r;
    }
    if (!password.isNull())
        p.write(password.toUtf8() + '\n');
    p.closeWriteChannel();
    p.waitForFinished(-1);
    r.Output = QString::fromLocal8Bit(p.readAll());
    r.Ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return r;
}

// Why the archive program refused, in the user's words: a wrong password and a file that is
// damaged or no archive at all are told apart (its own last line says "Can't open as archive"
// for both); anything else keeps the program's own words.
QString ArchiverReason(const QString& output)
{
    // the encrypted names cannot be read: a wrong password, or (the program cannot tell) damage
    if (output.contains(QLatin1String("Wrong password"), Qt::CaseInsensitive))
        return QCoreApplication::translate("vc::personnel::TInternPostLink", "невірний пароль архіву або архів пошкоджений");
    for (const char* damaged : {"Is not archive", "Cannot open the file as", "Headers Error", "Data Error", "CRC Failed",
                                "Unexpected end of archive", "Can't open as archive"})
        if (output.contains(QLatin1String(damaged), Qt::CaseInsensitive))
            return QCoreApplication::translate("vc::personnel::TInternPostLink", "файл пошкоджений або не є архівом 7-Zip");
    if (output.contains(QLatin1String("No files to process"), Qt::CaseInsensitive) ||
        output.contains(QLatin1String("cannot find the file"), Qt::CaseInsensitive))
        return QCoreApplication::translate("vc::personnel::TInternPostLink", "файл не знайдено");
    const QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.last().trimmed();
}

} // namespace

QString InternPostLinkPassword()
{
    const IniFile ini(workFilePath(QStringLiteral("KeyReg.ini")));
    return ini.readString(QStringLiteral("InternPostLink"), QStringLiteral("ArchivePassword"), QString::fromLatin1(kDefaultPassword));
}

void SetInternPostLinkPassword(const QString& password)
{
    IniFile ini(workFilePath(QStringLiteral("KeyReg.ini")));
    ini.writeString(QStringLiteral("InternPostLink"), QStringLiteral("ArchivePassword"), password);
}

QString ArchiveProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("7zz"));
}

TInternPostExport ExportInternPostLinks(db::Database& database, const QString& archivePath, const QString& password)
{
    TInternPostExport result;
    if (ArchiveProgram().isEmpty()) {
        result.Error = QCoreApplication::translate("vc::personnel::TInternPostLink", "Програму архівації 7-Zip (7zz) не знайдено");
        return result;
    }
    QJsonArray records;
    {
        db::Transaction tr(database, db::TransactionParams::readOnly());
        tr.start();
        db::Query q(database, tr);
        q.prepare(QStringLiteral(
            "select pd.dic_oblast_id, pd.gruppa, pd.territoriy, pd.nom_ustan, pd.reg_kadr_pd_id, pd.prizvische, pd.imya,"
            " pd.pobatkovi, pd.sex, pd.narodg_date, r.reg_kadr_rabota_id, r.nazva_pos, r.reg_shtat_id, r.intern_dic_oblast_id,"
            " r.intern_gruppa, r.intern_territoriy, r.intern_nom_ustan, r.intern_reg_shtat_id"
            " from reg_kadr_pd pd join reg_kadr_rabota r on (pd.dic_oblast_id = r.dic_oblast_id and pd.gruppa = r.gruppa"
            " and pd.territoriy = r.territoriy and pd.nom_ustan = r.nom_ustan and pd.reg_kadr_pd_id = r.reg_kadr_pd_id"
            " and pd.reg_kadr_rabota_id = r.reg_kadr_rabota_id) where r.intern_reg_shtat_id is not null"
            " order by 1, 2, 3, 4, 5"));
        q.execute();
        while (q.next()) {
            QJsonObject o;
            for (int i = 0; i < int(std::size(kColumns)); ++i) {
                const QVariant v = q.value(i);
                const QString c = QString::fromLatin1(kColumns[i]);
                if (!v.isValid() || v.isNull())
                    o.insert(c, QJsonValue::Null);
                else if (v.typeId() == QMetaType::QDate)
                    o.insert(c, v.toDate().toString(Qt::ISODate));
                else if (v.typeId() == QMetaType::QString)
                    o.insert(c, v.toString());
                else
                    o.insert(c, v.toLongLong());
            }
            records.append(o);
        }
        tr.commit();
    }
    QDir().mkpath(tmpFolder());
    QTemporaryDir work(tmpFolder() + QStringLiteral("/interns-XXXXXX"));
    if (!work.isValid()) {
        result.Error = QCoreApplication::translate("vc::personnel::TInternPostLink", "Не вдалося створити тимчасову папку");
        return result;
    }
    QFile data(work.filePath(InternPostFileName));
    QJsonObject doc{{QStringLiteral("format"), QStringLiteral("vellumcare-internpost")}, {QStringLiteral("version"), 1},
                    {QStringLiteral("records"), records}};
    if (!data.open(QIODevice::WriteOnly) || data.write(QJsonDocument(doc).toJson(QJsonDocument::Compact)) < 0 || !data.flush()) {
        result.Error = QCoreApplication::translate("vc::personnel::TInternPostLink", "Не вдалося записати файл \"%1\": %2").arg(data.fileName(), data.errorString());
        return result;
    }
    data.close();
    // Made beside the target under a temporary name, then put in its place.
    const QString partial = archivePath + QStringLiteral(".part");
    QFile::remove(partial);
    const TRun run = RunArchiver({QStringLiteral("a"), QStringLiteral("-t7z"), QStringLiteral("-p"), QStringLiteral("-mhe=on"),
                                  QStringLiteral("-y"), QStringLiteral("--"), partial, InternPostFileName},
                                 password, work.path());
    if (!run.Ok || !QFileInfo::exists(partial)) {
        QFile::remove(partial);
        result.Error = QCoreApplication::translate("vc::personnel::TInternPostLink", "Архів бази даних не був створений.\nРезервування було перерване користувачем або в результаті помилки.")
            + QStringLiteral("\n") + ArchiverReason(run.Output);
        return result;
    }
    if (QFileInfo::exists(archivePath) && !QFile::remove(archivePath)) {
        QFile::remove(partial);
        result.Error = QCoreApplication::translate("vc::personnel::TInternPostLink", "Не вдалося замінити файл \"%1\"").arg(QDir::toNativeSeparators(archivePath));
        return result;
    }
    if (!QFile::rename(partial, archivePath)) {
        QFile::remove(partial);
        result.Error = QCoreApplication::translate("vc::personnel::TInternPostLink", "Не вдалося замінити файл \"%1\"").arg(QDir::toNativeSeparators(archivePath));
        return result;
    }
    result.Ok = true;
    result.Records = int(records.size());
    return result;
}

TInternPostImport ImportInternPostLinks(db::Database& database, const QString& archivePath, const QString& password)
{
    TInternPostImport result;
    if (ArchiveProgram().isEmpty()) {
        result.Error = QCoreApplication::translate("vc::personnel::TInternPostLink", "Програму архівації 7-Zip (7zz) не знайдено");
        return result;
    }
    QDir().mkpath(tmpFolder());
    QTemporaryDir work(tmpFolder() + QStringLiteral("/interns-XXXXXX"));
    if (!work.isValid()) {
        result.Error = QCoreApplication::translate("vc::personnel::TInternPostLink", "Не вдалося створити тимчасову папку");
        return result;
    }
    // Only the one file is taken out, never a path the archive names.
    const TRun run = RunArchiver({QStringLiteral("e"), QStringLiteral("-y"), QStringLiteral("-o") + work.path(),
                                  QStringLiteral("--"), archivePath, InternPostFileName},
                                 password);
    const QString extracted = work.filePath(InternPostFileName);
    if (!run.Ok) {
        result.Error = QCoreApplication::translate("vc::personnel::TInternPostLink", "Не вдалося розпакувати архів \"%1\": %2")
                           .arg(QDir::toNativeSeparators(archivePath), ArchiverReason(run.Output));
        return result;
    }
    if (!QFileInfo::exists(extracted)) {
        result.Error = QCoreApplication::translate("vc::personnel::TInternPostLink", "В даному архіві відсутній файл %1.\nМожливо архів пошкоджений").arg(InternPostFileName);
        return result;
    }
    QFile file(extracted);
    if (!file.open(QIODevice::ReadOnly)) {
        result.Error = QCoreApplication::translate("vc::personnel::TInternPostLink", "Не вдалося прочитати файл \"%1\": %2").arg(InternPostFileName, file.errorString());
        return result;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    const QJsonArray records = doc.object().value(QStringLiteral("records")).toArray();
    // The whole file is checked before anything is written.
    bool wellFormed = parseError.error == QJsonParseError::NoError && doc.isObject()
        && doc.object().value(QStringLiteral("format")).toString() == QLatin1String("vellumcare-internpost")
        && doc.object().value(QStringLiteral("records")).isArray();
    for (const QJsonValue& v : records) {
        const QJsonObject o = v.toObject();
        for (const char* c : kIntColumns)
            if (!o.value(QString::fromLatin1(c)).isDouble())
                wellFormed = false;
    }
    if (!wellFormed) {
        result.Error = QCoreApplication::translate("vc::personnel::TInternPostLink", "Файл %1 архіву пошкоджений, призначення не імпортовано").arg(InternPostFileName);
        return result;
    }

    db::Transaction tr(database);
    tr.start();
    db::Query read(database, tr);
    read.prepare(QStringLiteral(
        "select pd.prizvische, pd.imya, pd.pobatkovi, pd.narodg_date, pd.sex, r.nazva_pos, r.intern_dic_oblast_id,"
        " r.intern_gruppa, r.intern_territoriy, r.intern_nom_ustan, r.intern_reg_shtat_id"
        " from reg_kadr_pd pd join reg_kadr_rabota r on (pd.dic_oblast_id = r.dic_oblast_id and pd.gruppa = r.gruppa"
        " and pd.territoriy = r.territoriy and pd.nom_ustan = r.nom_ustan and pd.reg_kadr_pd_id = r.reg_kadr_pd_id)"
        " where r.dic_oblast_id = :dic_oblast_id and r.gruppa = :gruppa and r.territoriy = :territoriy"
        " and r.nom_ustan = :nom_ustan and r.reg_kadr_pd_id = :reg_kadr_pd_id and r.reg_kadr_rabota_id = :reg_kadr_rabota_id"));
    db::Query staff(database, tr);
    staff.prepare(QStringLiteral("select reg_shtat_id from reg_shtat where dic_oblast_id = :r and gruppa = :g"
                                 " and territoriy = :t and nom_ustan = :i and reg_shtat_id = :s"));
    db::Query write(database, tr);
    write.prepare(QStringLiteral(
        "update reg_kadr_rabota set intern_dic_oblast_id = :ir, intern_gruppa = :ig, intern_territoriy = :it,"
        " intern_nom_ustan = :ii, intern_reg_shtat_id = :is where dic_oblast_id = :dic_oblast_id and gruppa = :gruppa"
        " and territoriy = :territoriy and nom_ustan = :nom_ustan and reg_kadr_pd_id = :reg_kadr_pd_id"
        " and reg_kadr_rabota_id = :reg_kadr_rabota_id"));
    for (const QJsonValue& v : records) {
        const QJsonObject o = v.toObject();
        const auto num = [&](const char* c) { return qint64(o.value(QString::fromLatin1(c)).toDouble()); };
        const auto text = [&](const char* c) { return o.value(QString::fromLatin1(c)).toString(); };
        const auto bindKey = [&](db::Query& q) {
            q.setParam(QStringLiteral("dic_oblast_id"), num("DIC_OBLAST_ID"));
            q.setParam(QStringLiteral("gruppa"), num("GRUPPA"));
            q.setParam(QStringLiteral("territoriy"), num("TERRITORIY"));
            q.setParam(QStringLiteral("nom_ustan"), num("NOM_USTAN"));
            q.setParam(QStringLiteral("reg_kadr_pd_id"), num("REG_KADR_PD_ID"));
            q.setParam(QStringLiteral("reg_kadr_rabota_id"), num("REG_KADR_RABOTA_ID"));
        };
        bindKey(read);
        read.execute();
        TInternPostRejection rejection;
        QString note;
        if (!read.next()) {
            rejection.Name = QStringList{text("PRIZVISCHE"), text("IMYA"), text("POBATKOVI")}.join(QLatin1Char(' ')).simplified();
            rejection.Birthday = QDate::fromString(text("NARODG_DATE"), Qt::ISODate);
            rejection.Post = text("NAZVA_POS");
            note = QCoreApplication::translate("vc::personnel::TInternPostLink", "Посаду працівника не знайдено");
        } else {
            rejection.Name = QStringList{read.value(0).toString(), read.value(1).toString(), read.value(2).toString()}
                                 .join(QLatin1Char(' ')).simplified();
            rejection.Birthday = read.value(3).toDate();
            rejection.Post = read.value(5).toString();
            const bool allSet = !read.isNull(QStringLiteral("INTERN_DIC_OBLAST_ID")) && !read.isNull(QStringLiteral("INTERN_GRUPPA"))
                && !read.isNull(QStringLiteral("INTERN_TERRITORIY")) && !read.isNull(QStringLiteral("INTERN_NOM_USTAN"))
                && !read.isNull(QStringLiteral("INTERN_REG_SHTAT_ID"));
            if (read.value(0).toString() != text("PRIZVISCHE") || read.value(1).toString() != text("IMYA")
                || read.value(2).toString() != text("POBATKOVI"))
                note = QCoreApplication::translate("vc::personnel::TInternPostLink", "Не вірне прізвище, ім'я або по-батькові");
            else if (read.value(3).toDate() != QDate::fromString(text("NARODG_DATE"), Qt::ISODate))
                note = QCoreApplication::translate("vc::personnel::TInternPostLink", "Не вірна дата народження");
            else if (read.value(4).toString() != text("SEX"))
                note = QCoreApplication::translate("vc::personnel::TInternPostLink", "Не вірна стать");
            else if (allSet)
                note = QCoreApplication::translate("vc::personnel::TInternPostLink", "Вже встановлено значення посади розподілення");
            else if (read.value(5).toString() != text("NAZVA_POS"))
                note = QCoreApplication::translate("vc::personnel::TInternPostLink", "Не вірна назва посади");
        }
        read.close();
        if (note.isEmpty()) {
            staff.setParam(QStringLiteral("r"), num("INTERN_DIC_OBLAST_ID"));
            staff.setParam(QStringLiteral("g"), num("INTERN_GRUPPA"));
            staff.setParam(QStringLiteral("t"), num("INTERN_TERRITORIY"));
            staff.setParam(QStringLiteral("i"), num("INTERN_NOM_USTAN"));
            staff.setParam(QStringLiteral("s"), num("INTERN_REG_SHTAT_ID"));
            staff.execute();
            if (!staff.next())
                note = QCoreApplication::translate("vc::personnel::TInternPostLink", "Розподіл на неіснуючу посаду");
            staff.close();
        }
        if (!note.isEmpty()) {
            rejection.Note = note;
            result.Rejected.append(rejection);
            continue;
        }
        bindKey(write);
        write.setParam(QStringLiteral("ir"), num("INTERN_DIC_OBLAST_ID"));
        write.setParam(QStringLiteral("ig"), num("INTERN_GRUPPA"));
        write.setParam(QStringLiteral("it"), num("INTERN_TERRITORIY"));
        write.setParam(QStringLiteral("ii"), num("INTERN_NOM_USTAN"));
        write.setParam(QStringLiteral("is"), num("INTERN_REG_SHTAT_ID"));
        write.execute();
        ++result.Applied;
    }
    tr.commit();
    result.Ok = true;
    return result;
}

} // namespace vc::personnel
