#include "personnel/attachments/Attachments.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/StoredRow.h"
#include "core/db/Transaction.h"
#include "core/files/AtomicWrite.h"
#include "core/files/RunnableFiles.h"
#include "core/files/WorkFolder.h"
#include "core/rules/DictionaryCodes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

namespace vc::personnel {

const QList<TLinkTable>& LinkTables()
{
    static const QList<TLinkTable> tables = {
        {"REG_KADR_TRUD", QT_TRANSLATE_NOOP("vc::personnel::TAttachments", "Трудова книжка")},
        {"REG_KADR_VIDP", QT_TRANSLATE_NOOP("vc::personnel::TAttachments", "Відпустки")},
        {"REG_KADR_RABOTA", QT_TRANSLATE_NOOP("vc::personnel::TAttachments", "Посади")},
        {"REG_KADR_OBRAZ", QT_TRANSLATE_NOOP("vc::personnel::TAttachments", "Освіта")},
        {"REG_KADR_ATTEST", QT_TRANSLATE_NOOP("vc::personnel::TAttachments", "Атестація")},
    };
    return tables;
}

QString LinkTableCaption(const QString& table)
{
    for (const TLinkTable& t : LinkTables())
        if (table.compare(QLatin1String(t.table), Qt::CaseInsensitive) == 0)
            return QCoreApplication::translate("vc::personnel::TAttachments", t.caption);
    return {};
}

int AttachmentTypeOf(const QString& fileName)
{
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext == QLatin1String("pdf"))
        return atPdf;
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg") || ext == QLatin1String("bmp"))
        return atPicture;
    return atOther;
}

QList<TAttachment> ListAttachments(db::Database& images, const TWorkerKey& worker, const QString& table, int dataId)
{
    QString sql = QStringLiteral("select imageid, imagename, imagetext, linktablename, data_id, imagetype, imagedate"
                                 " from reg_images where dic_oblast_id = :r and gruppa = :g and territoriy = :t"
                                 " and nom_ustan = :i and reg_kadr_pd_id = :w");
    if (!table.isEmpty())
        sql += QStringLiteral(" and linktablename = :tbl");
    if (dataId > 0)
        sql += QStringLiteral(" and data_id = :id");
    sql += QStringLiteral(" order by imagedate, imagename");
    db::Transaction tr(images, db::TransactionParams::readOnly());
    tr.start();
    db::Query q(images, tr);
    q.prepare(sql);
    q.setParam(QStringLiteral("r"), worker.Institution.Region);
    q.setParam(QStringLiteral("g"), worker.Institution.Group);
    q.setParam(QStringLiteral("t"), worker.Institution.Territory);
    q.setParam(QStringLiteral("i"), worker.Institution.Institution);
    q.setParam(QStringLiteral("w"), worker.Worker);
    if (!table.isEmpty())
        q.setParam(QStringLiteral("tbl"), table);
    if (dataId > 0)
        q.setParam(QStringLiteral("id"), dataId);
    q.execute();
    QList<TAttachment> out;
    while (q.next()) {
        TAttachment a;
        a.Id = q.value(0).toString();
        a.Name = q.value(1).toString();
        a.Text = q.value(2).toString();
        a.LinkTable = q.value(3).toString();
        a.DataId = q.value(4).toInt();
        a.Type = q.value(5).toInt();
        a.Date = q.value(6).toDate();
        out.append(a);
    }
    tr.commit();
    return out;
}

QString AddAttachment(db::Database& images, const TWorkerKey& worker, const QString& table, int dataId,
                      const QString& filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        throw db::DbError(QCoreApplication::translate("vc::personnel::TAttachments", "Не вдалося прочитати файл \"%1\": %2").arg(QDir::toNativeSeparators(filePath), file.errorString()));
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw db::DbError(QCoreApplication::translate("vc::personnel::TAttachments", "Не вдалося прочитати файл \"%1\": %2").arg(QDir::toNativeSeparators(filePath), file.errorString()));
    const QString name = QFileInfo(filePath).fileName().left(200);
    const QString id = GetNewGuidText();
    db::RunInTransaction(images, [&](db::Transaction& tr) {
        db::Query q(images, tr);
        q.prepare(QStringLiteral("insert into reg_images (imageid, imagename, dic_oblast_id, gruppa, territoriy, nom_ustan,"
                                 " reg_kadr_pd_id, linktablename, data_id, imagetype, fullimage)"
                                 " values (:id, :name, :r, :g, :t, :i, :w, :tbl, :dataid, :type, :content)"));
        q.setParam(QStringLiteral("id"), id);
        q.setParam(QStringLiteral("name"), name);
        const bool hasWorker = !worker.Institution.IsEmpty() && worker.Worker > 0;
        q.setParam(QStringLiteral("r"), hasWorker ? QVariant(worker.Institution.Region) : QVariant());
        q.setParam(QStringLiteral("g"), hasWorker ? QVariant(worker.Institution.Group) : QVariant());
        q.setParam(QStringLiteral("t"), hasWorker ? QVariant(worker.Institution.Territory) : QVariant());
        q.setParam(QStringLiteral("i"), hasWorker ? QVariant(worker.Institution.Institution) : QVariant());
        q.setParam(QStringLiteral("w"), hasWorker ? QVariant(worker.Worker) : QVariant());
        q.setParam(QStringLiteral("tbl"), table);
        q.setParam(QStringLiteral("dataid"), dataId > 0 ? QVariant(dataId) : QVariant());
        q.setParam(QStringLiteral("type"), AttachmentTypeOf(name));
        q.setParam(QStringLiteral("content"), content);
        q.execute();
    });
    return id;
}

void RemoveAttachment(db::Database& images, const QString& id)
{
    db::RunInTransaction(images, [&](db::Transaction& tr) {
        db::Query q(images, tr);
        q.prepare(QStringLiteral("delete from reg_images where imageid = :id"));
        q.setParam(QStringLiteral("id"), id);
        q.execute();
    });
}

QByteArray AttachmentContent(db::Database& images, const QString& id)
{
    db::Transaction tr(images, db::TransactionParams::readOnly());
    tr.start();
    db::Query q(images, tr);
    q.prepare(QStringLiteral("select fullimage from reg_images where imageid = :id"));
    q.setParam(QStringLiteral("id"), id);
    q.execute();
    const QByteArray content = q.next() ? q.value(0).toByteArray() : QByteArray();
    q.close();
    tr.commit();
    return content;
}

void UpdateAttachmentTexts(db::Database& images, const QString& id, const QString& name, const QString& text,
                           const QString& linkTable, const TAttachment* original)
{
    if (original) {
        db::RunInTransaction(images, [&](db::Transaction& tr) {
            db::UpdateStoredRow(images, tr, {QStringLiteral("REG_IMAGES"), {{QStringLiteral("IMAGEID"), id}}},
                                {{QStringLiteral("IMAGENAME"), original->Name},
                                 {QStringLiteral("IMAGETEXT"), original->Text},
                                 {QStringLiteral("LINKTABLENAME"), original->LinkTable}},
                                {{QStringLiteral("IMAGENAME"), name},
                                 {QStringLiteral("IMAGETEXT"), text},
                                 {QStringLiteral("LINKTABLENAME"), linkTable}});
        });
        return;
    }
    db::RunInTransaction(images, [&](db::Transaction& tr) {
        db::Query q(images, tr);
        q.prepare(QStringLiteral("update reg_images set imagename = :name, imagetext = :text, linktablename = :tbl"
                                 " where imageid = :id"));
        q.setParam(QStringLiteral("name"), name);
        q.setParam(QStringLiteral("text"), text);
        q.setParam(QStringLiteral("tbl"), linkTable);
        q.setParam(QStringLiteral("id"), id);
        q.execute();
    });
}

QString SafeAttachmentName(const QString& storedName)
{
    QString name = storedName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1);
    static const QRegularExpression bad(QStringLiteral("[\\x00-\\x1f:*?\"<>|]"));
    name.remove(bad);
    while (name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char(' ')) || name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    name = name.trimmed();
    return name.isEmpty() ? QStringLiteral("file") : name;
}

bool IsRunnableAttachment(const QString& name, const QByteArray& content)
{
    return IsRunnableFile(name, content);
}

QString WriteAttachmentForViewing(const QString& storedName, const QByteArray& content, QString* error)
{
    const QString name = SafeAttachmentName(storedName);
    // One private folder per program run, removed when the program ends.
    static std::unique_ptr<QTemporaryDir> folder;
    if (!folder || !folder->isValid()) {
        QDir().mkpath(tmpFolder());
        folder = std::make_unique<QTemporaryDir>(tmpFolder() + QStringLiteral("/attachments-XXXXXX"));
        if (!folder->isValid()) {
            if (error)
                *error = QCoreApplication::translate("vc::personnel::TAttachments", "Не вдалося створити тимчасову папку: %1").arg(folder->errorString());
            return {};
        }
        QFile::setPermissions(folder->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QString path = folder->filePath(name);
    QString writeError;
    if (!WriteFileAtomically(path, content, &writeError)) {
        if (error)
            *error = writeError;
        return {};
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}

} // namespace vc::personnel
