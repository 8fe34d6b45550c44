#include "service/exchange/DbExport.h"

#include "core/db/Database.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/files/AtomicWrite.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QBuffer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace vc::service {

namespace {

const char* const kRoot = "VellumCareExchange";

// The card's photo columns.
bool isPhotoColumn(const QString& table, const QString& column)
{
    return table.compare(QLatin1String("REG_KADR_PD"), Qt::CaseInsensitive) == 0 &&
           column.startsWith(QLatin1String("PHOTO"), Qt::CaseInsensitive);
}

// A value as the file holds it: dates and times in ISO form, exact decimals with their scale,
// bytes in base64 (with the attribute enc="base64").
QString valueText(const QVariant& v, bool* binary)
{
    *binary = false;
    switch (v.metaType().id()) {
    case QMetaType::QDate:
        return v.toDate().toString(Qt::ISODate);
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("HH:mm:ss.zzz"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    case QMetaType::QByteArray:
        *binary = true;
        return QString::fromLatin1(v.toByteArray().toBase64());
    default:
        break;
    }
    if (v.canConvert<db::Decimal>() && v.metaType() == QMetaType::fromType<db::Decimal>())
        return v.value<db::Decimal>().toString();
    return v.toString();
}

} // namespace

bool IsOrderRegistryTable(const QString& table)
{
    return table.startsWith(QLatin1String("REG_NAKAZ"), Qt::CaseInsensitive);
}

void TDbExport::CheckAll(TTableKind kind, bool checked)
{
    if (kind == TTableKind::ttRegistry)
        m_registryChecked = checked;
}

bool TDbExport::IsChecked(const QString& table) const
{
    Q_UNUSED(table);
    return m_registryChecked;
}

void TDbExport::SetSQLString(const QString& table, const QString& select, const QString& alias, const QVariantMap& params)
{
    for (TableSelect& t : m_selects)
        if (t.table.compare(table, Qt::CaseInsensitive) == 0) {
            t = {table.toUpper(), alias, select, params};
            return;
        }
    m_selects.append({table.toUpper(), alias, select, params});
}

bool TDbExport::DoExport()
{
    m_error.clear();
    m_written.clear();
    if (filePath.trimmed().isEmpty()) {
        m_error = QCoreApplication::translate("vc::service::TDbExport", "Не вказано файл експорту.");
        return false;
    }
    // The document is made in memory and takes the file's name only when complete and on the
    // disk (a full disk leaves the old file as it was and is told).
    QByteArray document;
    QBuffer file(&document);
    file.open(QIODevice::WriteOnly);
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QLatin1String(kRoot));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1"));
    xml.writeAttribute(QStringLiteral("created"), QDateTime::currentDateTime().toString(Qt::ISODate));
    // One snapshot for every table: the rows of a table agree with those of the others.
    db::Transaction tr(m_db, db::TransactionParams::readOnly());
    tr.start();
    try {
        for (const TableSelect& t : m_selects) {
            if (!IsChecked(t.table) || (!isExportOrderRegistry && IsOrderRegistryTable(t.table)))
                continue;
            db::Query q(m_db, tr);
            q.prepare(t.sql);
            q.setParams(t.params);
            q.execute();
            xml.writeStartElement(QStringLiteral("table"));
            xml.writeAttribute(QStringLiteral("name"), t.table);
            int rows = 0;
            while (q.next()) {
                xml.writeStartElement(QStringLiteral("row"));
                for (int i = 0; i < q.fieldCount(); ++i) {
                    const QString column = q.field(i).name.toUpper();
                    const QVariant v = q.value(i);
                    if (!v.isValid() || v.isNull() || (!isExportPersonnelPhoto && isPhotoColumn(t.table, column)))
                        continue;
                    bool binary = false;
                    const QString text = valueText(v, &binary);
                    xml.writeStartElement(QStringLiteral("f"));
                    xml.writeAttribute(QStringLiteral("n"), column);
                    if (binary)
                        xml.writeAttribute(QStringLiteral("enc"), QStringLiteral("base64"));
                    xml.writeCharacters(text);
                    xml.writeEndElement();
                }
                xml.writeEndElement();
                ++rows;
            }
            xml.writeEndElement();
            m_written[t.table] += rows;
        }
        tr.commit();
    } catch (const std::exception& e) {
        if (tr.isActive())
            tr.rollback();
        m_written.clear();
        m_error = QString::fromUtf8(e.what());
        return false;
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    file.close();
    if (xml.hasError() || !WriteFileAtomically(filePath, document, &m_error)) {
        m_written.clear();
        if (m_error.isEmpty())
            m_error = file.errorString();
        return false;
    }
    return true;
}

QList<TExchangeTable> ReadExchangeFile(const QString& path, QString* error)
{
    QList<TExchangeTable> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return out;
    }
    QXmlStreamReader xml(&file);
    QVariantMap row;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("row") && !out.isEmpty()) {
            out.last().rows.append(row);
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("table")) {
            out.append({xml.attributes().value(QStringLiteral("name")).toString(), {}});
        } else if (xml.name() == QLatin1String("row")) {
            row.clear();
        } else if (xml.name() == QLatin1String("f")) {
            const QString column = xml.attributes().value(QStringLiteral("n")).toString();
            const bool binary = xml.attributes().value(QStringLiteral("enc")) == QLatin1String("base64");
            const QString text = xml.readElementText();
            row.insert(column, binary ? QVariant(QByteArray::fromBase64(text.toLatin1())) : QVariant(text));
        }
    }
    if (xml.hasError() && error)
        *error = xml.errorString();
    return out;
}

} // namespace vc::service
