#include "service/exchange/RegisterExport.h"

#include "core/db/Cp1251.h"
#include "core/db/Database.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/SelectRows.h"
#include "core/db/Transaction.h"
#include "core/log/Log.h"
#include "core/rules/WaitWindow.h"
#include "service/database/Archive.h"
#include "service/exchange/BatchFile.h"
#include "service/exchange/ExchangeArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

namespace vc::service {

namespace {

QString xmlEscaped(const QString& text)
{
    QString out = text.toHtmlEscaped();
    return out.replace(QLatin1Char('\''), QLatin1String("&apos;"));
}

const QStringList kRegNakazTables{QStringLiteral("REG_KADR_RABOTA"), QStringLiteral("REG_KADR_VIDP"), QStringLiteral("REG_KADR_ATTEST"),
                                  QStringLiteral("REG_KADR_PRIZV"), QStringLiteral("REG_KADR_TRUD")};
const QStringList kTrgTables{QStringLiteral("REG_KADR_RABOTA"), QStringLiteral("REG_SHTAT"), QStringLiteral("REG_SHTAT_ZAM")};

// The default text as a value of the column's type; invalid when it is not one.
QVariant defaultValue(const TBatchColumn& c, const QString& text, bool* ok)
{
    *ok = true;
    const QString t = text.trimmed();
    switch (c.baseType()) {
    case btDate: case btTimestamp: {
        QDate d = QDate::fromString(t, QStringLiteral("dd.MM.yyyy"));
        if (!d.isValid())
            d = QDate::fromString(t, Qt::ISODate);
        *ok = d.isValid();
        return c.baseType() == btDate ? QVariant(d) : QVariant(QDateTime(d, QTime(0, 0)));
    }
    case btShort: case btLong: case btInt64: {
        if (c.scale < 0) {
            const db::Decimal v = db::Decimal::fromString(QString(t).replace(u',', u'.'), ok);
            return QVariant::fromValue(v);
        }
        const qlonglong v = t.toLongLong(ok);
        return QVariant(v);
    }
    case btFloat: case btDouble: {
        const double v = QString(t).replace(u',', u'.').toDouble(ok);
        return QVariant(v);
    }
    case btBoolean:
        return QVariant(t == QLatin1String("1"));
    default:
        return QVariant(text);
    }
}

} // namespace

QByteArray RegisterTemplateBytes(const QList<TRegExportTable>& tables)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n<root>\r\n");
    for (const TRegExportTable& t : tables) {
        xml += QStringLiteral("  <table name=\"%1\">\r\n").arg(xmlEscaped(t.name));
        for (const TRegExportField& f : t.fields)
            xml += QStringLiteral("    <field name=\"%1\" expr=\"%2\" defv=\"%3\"/>\r\n")
                       .arg(xmlEscaped(f.name), f.expr ? QStringLiteral("1") : QStringLiteral("0"), xmlEscaped(f.defv));
        xml += QStringLiteral("  </table>\r\n");
    }
    xml += QStringLiteral("</root>\r\n");
    return db::toCp1251(xml);
}

bool ParseRegisterTemplate(const QByteArray& bytes, QList<TRegExportTable>* tables, QString* error)
{
    tables->clear();
    QXmlStreamReader x(bytes);
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        const QString name = x.attributes().value(QStringLiteral("name")).toString().trimmed().toUpper();
        if (x.name() == QLatin1String("table")) {
            if (!IsExchangeTableName(name)) {
                *error = QCoreApplication::translate("vc::service::TGdbExport", "Неприпустима назва таблиці в шаблоні: %1").arg(name);
                return false;
            }
            tables->append({name, {}});
        } else if (x.name() == QLatin1String("field")) {
            if (tables->isEmpty() || !IsExchangeTableName(name)) {
                *error = QCoreApplication::translate("vc::service::TGdbExport", "Неприпустима назва поля в шаблоні: %1").arg(name);
                return false;
            }
            tables->last().fields.append({name, x.attributes().value(QStringLiteral("expr")) != QLatin1String("0"),
                                          x.attributes().value(QStringLiteral("defv")).toString()});
        }
    }
    if (x.hasError()) {
        *error = QCoreApplication::translate("vc::service::TGdbExport", "Файл шаблону пошкоджений: %1").arg(x.errorString());
        return false;
    }
    return true;
}

TGdbExport::TGdbExport(db::Database& database) : m_db(database)
{
    db::Transaction tr(m_db, db::TransactionParams::readOnly());
    for (const QVariantList& row :
         db::SelectRows(tr, QStringLiteral("select trim(d.rdb$relation_name), trim(m.rdb$relation_name) from rdb$relation_constraints d "
                                           "join rdb$ref_constraints r on r.rdb$constraint_name = d.rdb$constraint_name "
                                           "join rdb$relation_constraints m on m.rdb$constraint_name = r.rdb$const_name_uq "
                                           "where d.rdb$constraint_type = 'FOREIGN KEY'")))
        if (row.at(0) != row.at(1) && !m_masters[row.at(0).toString()].contains(row.at(1).toString()))
            m_masters[row.at(0).toString()] << row.at(1).toString();
    tr.commit();
}

void TGdbExport::AddTable(const QString& table, const QString& select, const QVariantMap& params)
{
    const QString name = table.trimmed().toUpper();
    for (Table& t : m_tables)
        if (t.name == name) {
            t.sql = select;
            t.params = params;
            return;
        }
    m_tables.append({name, select, params, {}, false, {}});
}

void TGdbExport::ApplyTemplate(const QList<TRegExportTable>& tables)
{
    for (const TRegExportTable& t : tables) {
        AddTable(t.name);
        for (Table& x : m_tables)
            if (x.name == t.name) {
                x.templated = true;
                for (const TRegExportField& f : t.fields)
                    if (!f.expr && f.empty)
                        x.empties.insert(f.name.toUpper());
                    else if (!f.expr)
                        x.defaults.insert(f.name, f.defv);
            }
    }
}

void TGdbExport::SetTableSelect(const QString& table, const QString& select, const QVariantMap& params)
{
    m_selects.insert(table.trimmed().toUpper(), {select, params});
}

void TGdbExport::collect(const QString& table, QStringList* order, QStringList* visiting)
{
    if (order->contains(table) || visiting->contains(table))
        return;
    visiting->append(table);
    for (const QString& m : m_masters.value(table)) {
        if (table == QLatin1String("DIC_ZVIT") && (m == QLatin1String("DIC_DOLGNOST") || m == QLatin1String("DIC_SPEC")))
            continue;
        collect(m, order, visiting);
    }
    visiting->removeLast();
    order->append(table);
}

bool TGdbExport::DoExport(const QString& path)
{
    m_error.clear();
    m_written.clear();
    if (m_tables.isEmpty()) {
        m_error = QCoreApplication::translate("vc::service::TGdbExport", "Експорт неможливий!\r\nНе відмічена жодна таблиця!");
        return false;
    }
    if (!path.endsWith(QLatin1String(".7z"), Qt::CaseInsensitive)) {
        m_error = QCoreApplication::translate("vc::service::TGdbExport", "Файл експорту має бути архівом 7-Zip (.7z)");
        return false;
    }
    WriteLog(QStringLiteral("Warning: Export start"));
    QStringList order, visiting;
    for (const Table& t : std::as_const(m_tables))
        collect(t.name, &order, &visiting);
    TArchive arc(false);
    const QDir folder(arc.TempDirectory);
    // each table's file is packed on a thread of its own as soon as it is written
    arc.ArchiveName = path;
    if (!arc.BeginArchive()) {
        m_error = arc.GetError();
        return false;
    }
    QStringList failed;
    bool ioFailed = false; // a row file could not be written: the disk, not the data
    QString gdbVer;
    db::Transaction tr(m_db, db::TransactionParams{{QStringLiteral("read"), QStringLiteral("nowait"), QStringLiteral("concurrency")}});
    try {
        tr.start();
        if (IWaitWindow* wait = WaitWindow()) {
            wait->setCaption(QCoreApplication::translate("vc::service::TGdbExport", "Відбувається експорт інформації"));
            wait->setProgressCount(1);
            wait->setProgressParams(1, 0, int(order.size()));
        }
        int done = 0; // the gauge moves when a table is through
        for (const QString& name : std::as_const(order)) {
            if (IWaitWindow* wait = WaitWindow())
                wait->setProgress(1, done);
            ++done;
            const Table* own = nullptr;
            for (const Table& t : std::as_const(m_tables))
                if (t.name == name)
                    own = &t;
            // only tables of the database's own are read, each by its quoted name
            db::Query exists(m_db, tr);
            if (exists.firstValue(QStringLiteral("select count(*) from rdb$relations where rdb$relation_name = :n and rdb$view_blr is null"),
                                  {{QStringLiteral("n"), name}})
                    .value_or(QVariant())
                    .toInt() == 0) {
                failed << name + QStringLiteral(" (") + QCoreApplication::translate("vc::service::TGdbExport", "таблиці немає в базі") + u')';
                continue;
            }
            QString select;
            QVariantMap params;
            if (own && !own->sql.isEmpty()) {
                select = own->sql;
                params = own->params;
            } else if (m_selects.contains(name)) {
                select = m_selects.value(name).first;
                params = m_selects.value(name).second;
            }
            const QString sql = !select.isEmpty() ? QStringLiteral("select VC_ROWS.* from (") + select + QStringLiteral(") VC_ROWS")
                                                  : QStringLiteral("select * from ") + QuotedIdentifier(name);
            try {
                db::Query q(m_db, tr);
                q.prepare(sql);
                if (!params.isEmpty())
                    q.setParams(params);
                q.execute();
                QList<TBatchColumn> columns;
                QMap<int, QVariant> constants; // column -> the value every row carries
                for (int i = 0; i < q.fieldCount(); ++i) {
                    const db::FieldInfo& f = q.field(i);
                    const TBatchColumn c = TBatchColumn::of(f);
                    columns << c;
                    const QString col = f.name.toUpper();
                    if (col == QLatin1String("TRG") && kTrgTables.contains(name))
                        constants.insert(i, QStringLiteral("0"));
                    else if (kRegNakazTables.contains(name) && col.contains(QLatin1String("NAKAZ")) && !col.contains(QLatin1String("NAKAZ_DATE")) &&
                             !col.contains(QLatin1String("NAKAZ_NOM")) && !col.contains(QLatin1String("NAKAZ_DATA")))
                        constants.insert(i, QVariant());
                    else if (name == QLatin1String("REG_KADR_PD") && col == QLatin1String("PHOTO") && !isExportPhoto)
                        constants.insert(i, QVariant());
                    else if (own && own->empties.contains(col))
                        constants.insert(i, QVariant());
                    else if (own && own->defaults.contains(col)) {
                        bool ok = false;
                        const QVariant v = defaultValue(c, own->defaults.value(col), &ok);
                        if (!ok)
                            throw std::runtime_error(QCoreApplication::translate("vc::service::TGdbExport",
                                                                                 "значення за замовчуванням \"%1\" поля %2 не відповідає його типу")
                                                         .arg(own->defaults.value(col), col)
                                                         .toStdString());
                        constants.insert(i, v);
                    }
                }
                TBatchFileWriter w;
                const QString file = folder.filePath(name + QStringLiteral(".dat"));
                bool ok = w.Open(file, columns);
                while (ok && q.next()) {
                    QList<QVariant> row = q.takeRow();
                    for (auto it = constants.cbegin(); it != constants.cend(); ++it)
                        row[it.key()] = it.value();
                    ok = w.WriteRow(row);
                }
                q.close();
                ok = w.Close() && ok;
                if (!ok) {
                    ioFailed = true;
                    failed << name + QStringLiteral(" (") + w.Error() + u')';
                    continue;
                }
                if (w.Rows() == 0) {
                    QFile::remove(file);
                } else if (!arc.AddArchiveFile(file)) {
                    ioFailed = true;
                    failed << name + QStringLiteral(" (") + arc.GetError() + u')';
                    break; // the archive is lost: the other tables need not be read
                } else {
                    m_written.append({name, w.Rows()});
                }
            } catch (const std::exception& e) {
                WriteLog(QStringLiteral("Error: ") + name + QStringLiteral("->") + QString::fromUtf8(e.what()));
                failed << name + QStringLiteral(" (") + QString::fromUtf8(e.what()).section(u'\n', 0, 0) + u')';
            }
        }
        db::Query v(m_db, tr);
        gdbVer = v.firstValue(QStringLiteral("select first 1 gdb_ver from prg_tuning")).value_or(QVariant()).toString();
        tr.commit();
    } catch (const std::exception& e) {
        if (tr.isActive())
            tr.rollback();
        m_error = QCoreApplication::translate("vc::service::TGdbExport", "Помилка під час експорту даних") + u'\n' + QString::fromUtf8(e.what());
        return false;
    }
    if (!failed.isEmpty()) {
        m_error = QCoreApplication::translate("vc::service::TGdbExport", "Експорт не виконано: не вдалося записати таблиці:\n%1").arg(failed.join(u'\n'));
        if (ioFailed)
            m_error = QCoreApplication::translate("vc::service::TGdbExport", "Помилка вводу/виводу\r\nБудь ласка вийдіть з програми і спробуйте ще раз") +
                      u'\n' + m_error;
        m_written.clear();
        return false;
    }
    TRcIni rc;
    rc.withDicVersion = false;
    rc.recCount = m_written;
    const auto writeFile = [&](const QString& name, const QByteArray& bytes) {
        QFile f(folder.filePath(name));
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush() &&
               (f.close(), f.error() == QFileDevice::NoError);
    };
    if (!writeFile(QStringLiteral("version.xml"), VersionXmlBytes(gdbVer)) || !writeFile(QStringLiteral("rc.ini"), RcIniBytes(rc))) {
        m_error = QCoreApplication::translate("vc::service::TGdbExport", "Помилка під час експорту даних");
        return false;
    }
    if (!arc.AddArchiveFile(folder.filePath(QStringLiteral("version.xml"))) || !arc.AddArchiveFile(folder.filePath(QStringLiteral("rc.ini"))) ||
        !arc.FinishArchive()) {
        m_error = arc.GetError();
        return false;
    }
    WriteLog(QStringLiteral("Warning: Export completed"));
    return true;
}

} // namespace vc::service
