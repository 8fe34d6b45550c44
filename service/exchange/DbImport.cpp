#include "service/exchange/DbImport.h"
#include "service/exchange/DbImportPrivate.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/DbErrorText.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/files/WorkFolder.h"
#include "core/log/Log.h"
#include "core/metadata/DatabaseStruct.h"
#include "core/metadata/DictionaryData.h"
#include "core/rules/StaffTypeRules.h"
#include "service/exchange/BatchFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamWriter>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <functional>

namespace vc::service {

namespace {

const QStringList kGeneratorTables{QStringLiteral("REG_SCHEDULE"), QStringLiteral("REG_SCHEDULE_DETAILS"), QStringLiteral("REG_VACATION"),
                                   QStringLiteral("REG_VACATION_DETAILS"), QStringLiteral("REG_SUBDIVISION_ACCESS"), QStringLiteral("REG_ROLE")};
const QStringList kNotCompared{QStringLiteral("C_USER"), QStringLiteral("P_USER"), QStringLiteral("C_DATE"), QStringLiteral("P_DATE"),
                               QStringLiteral("PHOTO"),  QStringLiteral("TRG"),    QStringLiteral("LOG1"),   QStringLiteral("LOG2"),
                               QStringLiteral("LOG3")};
} // namespace

const QStringList dbimport::kInstitutionKey{QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("GRUPPA"), QStringLiteral("TERRITORIY"), QStringLiteral("NOM_USTAN")};

using namespace dbimport;

QString ComparisonText(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    if (v.metaType() == QMetaType::fromType<db::Decimal>())
        return v.value<db::Decimal>().toString();
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss.zzz"));
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("HH:mm:ss.zzz"));
    case QMetaType::QByteArray:
        return QString::fromLatin1(v.toByteArray().toHex());
    case QMetaType::Double:
        return QString::number(v.toDouble(), 'g', 15);
    default:
        return v.toString();
    }
}



TDbImport::TDbImport(db::Database& database) : m_db(database)
{
    // one institution in the database: the students of no institution go to it
    try {
        db::Transaction tr(m_db, db::TransactionParams::readOnly());
        db::Query q(m_db, tr);
        q.prepare(QStringLiteral("select first 2 dic_oblast_id, gruppa, territoriy, nom_ustan from reg_ustan"));
        q.execute();
        if (q.next()) {
            const TInstitutionKey k{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
            if (!q.next())
                SelectedInstitution = k;
        }
        q.close();
        tr.commit();
    } catch (const std::exception& e) {
        WriteLog(QString::fromUtf8(e.what()));
    }
}
TDbImport::~TDbImport() = default;

bool TDbImport::fail(int code, const QString& text)
{
    m_errorCode = code;
    m_error = text;
    m_fileName.clear();
    m_tables.clear();
    return false;
}

bool TDbImport::Assign(const QString& fileName, const QString& password)
{
    m_errorCode = 0;
    m_error.clear();
    m_tables.clear();
    m_fileName.clear();
    m_reader = std::make_unique<TExchangeArchiveReader>();
    m_reader->maxMember = maxMember;
    m_reader->freeSpace = freeSpace;
    m_reader->diskReserve = diskReserve;
    if (fileName.trimmed().isEmpty() || !QFileInfo(fileName).isFile())
        return fail(4, QCoreApplication::translate("vc::service::TDbImport", "Не вказане ім'я файлу"));
    if (!m_reader->Open(fileName, password))
        return fail(1, m_reader->Error());
    return readTables(fileName);
}

bool TDbImport::AssignExtracted(const QString& folder)
{
    m_errorCode = 0;
    m_error.clear();
    m_tables.clear();
    m_fileName.clear();
    m_reader = std::make_unique<TExchangeArchiveReader>();
    m_reader->maxMember = maxMember;
    m_reader->freeSpace = freeSpace;
    m_reader->diskReserve = diskReserve;
    if (!m_reader->OpenExtracted(folder))
        return fail(1, m_reader->Error());
    return readTables(folder);
}

bool TDbImport::readTables(const QString& fileName)
{
    // versions: before anything is read into the database
    QString local;
    try {
        db::Transaction tr(m_db, db::TransactionParams::readOnly());
        db::Query q(m_db, tr);
        local = q.firstValue(QStringLiteral("select first 1 gdb_ver from prg_tuning")).value_or(QVariant()).toString().trimmed();
        tr.commit();
    } catch (const std::exception& e) {
        WriteLog(QString::fromUtf8(e.what()));
    }
    const int cmp = CompareExchangeVersion(m_reader->Version(), local);
    if (cmp == 3)
        return fail(3, QCoreApplication::translate("vc::service::TDbImport", "Пакет імпорту занадто старий, імпортування можливе лише з версій не нижче 2.12"));
    if (cmp == 5)
        return fail(5, QCoreApplication::translate("vc::service::TDbImport", "Версія бази в пакеті імпорту новіша за поточну версію бази"));
    // the table list: rc.ini's tables, then those the archive carries a row file for besides
    QStringList names;
    QMap<QString, qint64> counts;
    for (const auto& p : m_reader->RcIni().recCount) {
        names << p.first;
        counts.insert(p.first, p.second);
    }
    for (const QString& n : m_reader->TableNames())
        if (!names.contains(n))
            names << n;
    try {
        db::Transaction tr(m_db, db::TransactionParams::readOnly());
        db::Query dic(m_db, tr), rel(m_db, tr);
        dic.setKeepPrepared(true);
        rel.setKeepPrepared(true);
        static const QRegularExpression re(QStringLiteral("Дов(і|i)дник\\s+\"(.+)\""));
        for (const QString& name : std::as_const(names)) {
            TDbImportTable t;
            t.name = name;
            t.recordCount = counts.value(name, -1);
            t.newVersion = m_reader->RcIni().version(name);
            dic.prepare(QStringLiteral("select first 1 dic_tables_id, nazva_rus, isdic, version from dic_tables where upper(trim(nazva)) = :n"));
            dic.setParam(QStringLiteral("n"), name);
            dic.execute();
            const bool listed = dic.next();
            if (listed) {
                t.id = dic.value(0).toInt();
                t.fullDescription = dic.value(1).toString().trimmed();
                const QRegularExpressionMatch m = re.match(t.fullDescription);
                t.description = m.hasMatch() ? m.captured(2) : t.fullDescription.isEmpty() ? name : t.fullDescription;
                t.isDirectory = dic.value(2).toInt() == 1;
                t.version = dic.value(3).toLongLong();
            } else {
                t.description = name;
            }
            dic.close();
            rel.prepare(QStringLiteral("select count(*) from rdb$relations where rdb$relation_name = :n and rdb$view_blr is null "
                                       "and coalesce(rdb$system_flag, 0) = 0"));
            rel.setParam(QStringLiteral("n"), name);
            const bool exists = rel.scalar().toInt() > 0;
            rel.close();
            t.isNeedImport = listed && exists;
            m_tables.append(t);
        }
        // the references between the database's tables: masters are imported first
        m_masters.clear();
        db::Query fk(m_db, tr);
        fk.prepare(QStringLiteral("select trim(d.rdb$relation_name), trim(m.rdb$relation_name) from rdb$relation_constraints d "
                                  "join rdb$ref_constraints r on r.rdb$constraint_name = d.rdb$constraint_name "
                                  "join rdb$relation_constraints m on m.rdb$constraint_name = r.rdb$const_name_uq "
                                  "where d.rdb$constraint_type = 'FOREIGN KEY'"));
        fk.execute();
        while (fk.next())
            if (fk.value(0) != fk.value(1) && !m_masters[fk.value(0).toString()].contains(fk.value(1).toString()))
                m_masters[fk.value(0).toString()] << fk.value(1).toString();
        tr.commit();
    } catch (const std::exception& e) {
        WriteLog(QString::fromUtf8(e.what()));
        return fail(2, QCoreApplication::translate("vc::service::TDbImport", "Помилка під час отримання інформації про таблиці"));
    }
    m_fileName = fileName;
    return true;
}

QList<TDbImportTable*> TDbImport::View(TDbTableViewMode mode)
{
    QList<TDbImportTable*> out;
    for (TDbImportTable& t : m_tables)
        if (t.isNeedImport && (mode == TDbTableViewMode::tvmAll || (mode == TDbTableViewMode::tvmDirectory) == t.isDirectory))
            out << &t;
    return out;
}

void TDbImport::SelectAll(bool on)
{
    for (TDbImportTable& t : m_tables)
        t.isSelect = on && t.isNeedImport;
}

bool TDbImport::Select(const QString& table, bool on)
{
    for (TDbImportTable& t : m_tables)
        if (t.name.compare(table, Qt::CaseInsensitive) == 0 && t.isNeedImport) {
            t.isSelect = on;
            return true;
        }
    return false;
}

int TDbImport::SelectedCount() const
{
    int n = 0;
    for (const TDbImportTable& t : m_tables)
        n += t.isSelect;
    return n;
}

void TDbImport::ClearProtocol()
{
    m_protocol.clear();
    m_issues.clear();
    m_institutions.clear();
}

bool TDbImport::readColumns(const QString& table, Columns* out, QString* error)
{
    *out = Columns();
    try {
        db::Transaction tr(m_db, db::TransactionParams::readOnly());
        db::Query q(m_db, tr);
        q.prepare(QStringLiteral("select trim(rf.rdb$field_name), f.rdb$field_type, coalesce(f.rdb$character_length, f.rdb$field_length) "
                                 "from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
                                 "where rf.rdb$relation_name = :t and f.rdb$computed_blr is null order by rf.rdb$field_position"));
        q.setParam(QStringLiteral("t"), table);
        q.execute();
        while (q.next()) {
            const QString name = q.value(0).toString();
            out->names << name;
            const int type = q.value(1).toInt();
            if (type == 14 || type == 37) // CHAR, VARCHAR
                out->charLength.insert(name, q.value(2).toInt());
            if (type == 261)
                out->blobs.insert(name);
        }
        q.close();
        q.prepare(QStringLiteral("select trim(s.rdb$field_name) from rdb$relation_constraints c join rdb$index_segments s on "
                                 "s.rdb$index_name = c.rdb$index_name where c.rdb$relation_name = :t and "
                                 "c.rdb$constraint_type = 'PRIMARY KEY' order by s.rdb$field_position"));
        q.setParam(QStringLiteral("t"), table);
        q.execute();
        while (q.next())
            out->key << q.value(0).toString();
        tr.commit();
    } catch (const std::exception& e) {
        *error = QString::fromUtf8(e.what());
        return false;
    }
    if (out->names.isEmpty()) {
        *error = QCoreApplication::translate("vc::service::TDbImport", "Таблиця відсутня в базі");
        return false;
    }
    out->keyless = out->key.isEmpty();
    if (out->keyless) {
        // a table without a primary key: a row is the same row when every value but a BLOB is
        for (const QString& c : std::as_const(out->names))
            if (!out->blobs.contains(c))
                out->key << c;
    }
    return true;
}

QStringList TDbImport::importOrder()
{
    QStringList order, visiting;
    std::function<void(const QString&)> collect = [&](const QString& name) {
        if (order.contains(name) || visiting.contains(name))
            return;
        const TDbImportTable* t = nullptr;
        for (const TDbImportTable& x : std::as_const(m_tables))
            if (x.name == name)
                t = &x;
        if (!t || !t->isNeedImport || !m_reader->HasTable(name))
            return;
        visiting << name;
        for (const QString& m : m_masters.value(name))
            collect(m);
        visiting.removeLast();
        order << name;
    };
    for (const TDbImportTable& t : std::as_const(m_tables))
        if (t.isSelect)
            collect(t.name);
    return order;
}

namespace dbimport {


bool matchColumns(const QList<TBatchColumn>& fileColumns, const QStringList& local, QStringList& key, bool keyless, Matched* m, QString* error)
{
    QSet<QString> seen;
    for (int i = 0; i < fileColumns.size(); ++i) {
        // a column the export left out (a bare NULL in every row) is not the archive's value:
        // the database keeps its own
        if (fileColumns.at(i).baseType() == btNull)
            continue;
        const QString name = fileColumns.at(i).name.toUpper();
        const int at = local.indexOf(name);
        if (at >= 0 && !seen.contains(name)) {
            seen.insert(name);
            m->used << local.at(at);
            m->usedFile << i;
        }
    }
    for (const QString& k : key) {
        const int at = m->used.indexOf(k);
        if (at < 0 && keyless) {
            continue;
        }
        if (at < 0) {
            *error = QCoreApplication::translate("vc::service::TDbImport", "у файлі немає поля ключа %1").arg(k);
            return false;
        }
        m->keyFile << m->usedFile.at(at);
    }
    if (keyless) // only the columns the file carries identify its rows
        key.removeIf([&](const QString& k) { return !m->used.contains(k); });
    return !key.isEmpty() || (*error = QCoreApplication::translate("vc::service::TDbImport", "у файлі немає полів таблиці"), false);
}

QString keyText(const QStringList& key, const QList<int>& keyFile, const QList<QVariant>& row)
{
    QStringList parts;
    for (int i = 0; i < key.size(); ++i)
        parts << key.at(i) + u'=' + ComparisonText(row.value(keyFile.at(i)));
    return parts.join(QStringLiteral(", "));
}

// Why the database refused a row, in the user's words. A reference to a record the database
// lacks names the dictionary (its title in the table dictionary) and the values referred to.
QString refusalText(db::Database& d, const db::DbError& e)
{
    if (e.isForeignKeyViolation()) {
        static const QRegularExpression constraint(QStringLiteral("FOREIGN KEY constraint \"([^\"]+)\""));
        static const QRegularExpression value(QStringLiteral("Problematic key value is \\((.*)\\)"));
        const QString name = constraint.match(e.text()).captured(1);
        QString master, title;
        try {
            db::Transaction tr(d, db::TransactionParams::readOnly());
            db::Query q(d, tr);
            master = q.firstValue(QStringLiteral("select trim(m.rdb$relation_name) from rdb$ref_constraints r join rdb$relation_constraints m on "
                                                 "m.rdb$constraint_name = r.rdb$const_name_uq where r.rdb$constraint_name = :c"),
                                  {{QStringLiteral("c"), name}})
                         .value_or(QVariant())
                         .toString();
            if (!master.isEmpty())
                title = q.firstValue(QStringLiteral("select first 1 trim(nazva_rus) from dic_tables where upper(trim(nazva)) = :n"),
                                     {{QStringLiteral("n"), master}})
                            .value_or(QVariant())
                            .toString();
            tr.commit();
        } catch (const std::exception&) {
        }
        if (!master.isEmpty()) {
            QString values = value.match(e.text()).captured(1);
            values.replace(u'"', QString());
            return QCoreApplication::translate("vc::service::TDbImport", "запис посилається на запис, якого немає ні в базі, ні в архіві: "
                                                                         "таблиця \"%1\" (%2), значення %3")
                .arg(title.isEmpty() ? master : title, master, values.isEmpty() ? QStringLiteral("?") : values);
        }
    }
    const QString known = db::DbErrorUserText(e);
    return known.isEmpty() ? e.text().section(u'\n', 0, 1) : known;
}


} // namespace dbimport


bool TDbImport::Execute()
{
    m_error.clear();
    m_order.clear();
    m_countMismatches.clear();
    if (!IsAssigned()) {
        m_error = QCoreApplication::translate("vc::service::TDbImport", "Не вказане ім'я файлу");
        return false;
    }
    for (TDbImportTable& t : m_tables) {
        t.isProcessed = false;
        t.appendCount = t.updateCount = t.appendErrorCount = t.updateErrorCount = 0;
    }
    const int issuesBefore = int(m_issues.size());
    const QStringList order = importOrder();
    m_reader->Prefer(order);
    m_internPostsRemoved = m_internRefused = false;
    loadArchiveInstitutions();
    WriteLog(QStringLiteral("Import start: ") + QFileInfo(m_fileName).fileName());
    bool ok = true;
    TDbImportRun run(m_db);
    QList<std::pair<QString, qint64>> tops; // the id generators to move, and where to
    try {
        run.tr.start();
        // the audit triggers leave this attachment's own rows alone while it imports
        suspendAuditLog(run.tr, true);
        for (const QString& name : order) {
            for (TDbImportTable& t : m_tables)
                if (t.name == name) {
                    importTable(t, run);
                    break;
                }
            if (run.broken)
                break;
            m_order << name;
        }
        if (!run.broken && int(m_issues.size()) == issuesBefore)
            checkInstitutionRows(run);
        ok = !run.broken && int(m_issues.size()) == issuesBefore;
        if (ok) {
            db::Query v(m_db, run.tr);
            v.prepare(QStringLiteral("update dic_tables set version = :version where upper(trim(nazva)) = :nazva"));
            for (const TDbImportTable& t : std::as_const(m_tables))
                if (t.isProcessed && t.newVersion > 0 && t.newVersion != t.version) {
                    v.setParam(QStringLiteral("version"), t.newVersion);
                    v.setParam(QStringLiteral("nazva"), t.name);
                    v.execute();
                }
            const QList<std::pair<QString, qint64>> found = generatorTops(run.tr);
            run.tr.commit();
            tops = found;
        } else {
            run.tr.rollback();
        }
    } catch (const std::exception& e) {
        if (run.tr.isActive())
            run.tr.rollback();
        const auto* dbError = dynamic_cast<const db::DbError*>(&e);
        m_issues.append({QString(), QString(), dbError ? refusalText(m_db, *dbError) : QString::fromUtf8(e.what()).section(u'\n', 0, 1)});
        ok = false;
    }
    // the suspension was the transaction's session state: ended in every case
    try {
        db::Transaction tr(m_db, db::TransactionParams::write());
        tr.start();
        suspendAuditLog(tr, false);
        tr.commit();
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("Import: the audit log not resumed: ") + QString::fromUtf8(e.what()));
    }
    // the id generators of the tables whose ids the program draws itself follow the imported rows
    for (const auto& [gen, top] : std::as_const(tops)) {
        try {
            db::Transaction tr(m_db, db::TransactionParams::write());
            tr.start();
            m_db.executeImmediate(tr, QStringLiteral("alter sequence ") + QuotedIdentifier(gen) + QStringLiteral(" restart with ") + QString::number(top));
            tr.commit();
        } catch (const std::exception& e) {
            WriteLog(QStringLiteral("Import: generator ") + gen + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        }
    }
    // the protocol
    if (IsMultiImport) {
        TDbImportProtocolRow h;
        h.description = h.file = QFileInfo(m_fileName).fileName();
        h.style = 1;
        m_protocol.append(h);
    }
    for (const TDbImportTable& t : std::as_const(m_tables)) {
        if (!t.isProcessed && t.isNeedImport && !(t.isSelect || order.contains(t.name)))
            continue;
        TDbImportProtocolRow p;
        p.description = t.description.isEmpty() ? t.name : t.description;
        p.tableType = t.isDirectory ? QCoreApplication::translate("vc::service::TDbImport", "Довідник") : QCoreApplication::translate("vc::service::TDbImport", "Реєстр");
        p.appendCount = ok ? t.appendCount : 0;
        p.updateCount = ok ? t.updateCount : 0;
        p.appendErrorCount = t.appendErrorCount;
        p.updateErrorCount = t.updateErrorCount;
        p.file = QFileInfo(m_fileName).fileName();
        if (!t.isNeedImport) {
            p.isError = true;
            p.errorMsg = QCoreApplication::translate("vc::service::TDbImport", "Таблиця відсутня в базі");
        } else if (t.appendErrorCount || t.updateErrorCount) {
            p.isError = true;
            p.errorMsg = QCoreApplication::translate("vc::service::TDbImport", "Не додано: %1, не оновлено: %2").arg(t.appendErrorCount).arg(t.updateErrorCount);
        } else if (!ok && order.contains(t.name)) {
            p.isError = true;
            p.errorMsg = QCoreApplication::translate("vc::service::TDbImport", "Не імпортовано");
        }
        m_protocol.append(p);
    }
    if (!ok) {
        m_error = QCoreApplication::translate("vc::service::TDbImport", "Імпорт не виконано, база даних залишилась без змін. Причини:") + u'\n';
        QStringList lines;
        for (int i = issuesBefore; i < m_issues.size() && lines.size() < 20; ++i) {
            const TDbImportIssue& is = m_issues.at(i);
            lines << (is.table.isEmpty() ? QString() : is.table + (is.key.isEmpty() ? QString() : QStringLiteral(" (") + is.key + u')') +
                                                           QStringLiteral(": ")) +
                         is.text;
        }
        m_error += lines.join(u'\n');
        m_order.clear();
    }
    WriteLog(ok ? QStringLiteral("Import complete") : QStringLiteral("Import failed, rolled back"));
    // the import log of the work folder: one line per run
    WriteLogFile(m_fileName + QStringLiteral(" - ") + (ok ? QStringLiteral("Успішно") : QStringLiteral("З помилками")),
                 workFilePath(QStringLiteral("VellImport.log")));
    return ok;
}

// Every row of an institution the archive carries is in the database under that institution
// when the import ends: a table of an institution holding fewer rows of it than the archive (rows
// taken for another institution's, or removed with the institution after they were written) is
// named and nothing is kept.
void TDbImport::checkInstitutionRows(TDbImportRun& run)
{
    for (auto table = run.institutionRows.cbegin(); table != run.institutionRows.cend(); ++table) {
        if (table->isEmpty())
            continue;
        db::Query q(m_db, run.tr);
        q.prepare(QStringLiteral("select count(*) from ") + QuotedIdentifier(table.key()) +
                  QStringLiteral(" where DIC_OBLAST_ID is not distinct from ? and GRUPPA is not distinct from ? and "
                                 "TERRITORIY is not distinct from ? and NOM_USTAN is not distinct from ?"));
        const TDbImportTable* t = nullptr;
        for (const TDbImportTable& x : std::as_const(m_tables))
            if (x.name == table.key())
                t = &x;
        for (const auto& inst : *table) {
            for (int i = 0; i < 4; ++i)
                q.setParam(i, inst.key.value(i));
            const qint64 here = q.scalar().toLongLong();
            q.close();
            if (here >= inst.rows)
                continue;
            QStringList key;
            for (const QVariant& v : inst.key)
                key << ComparisonText(v);
            m_issues.append({table.key(), QString(),
                             QCoreApplication::translate("vc::service::TDbImport",
                                                         "після імпорту в таблиці \"%1\" записів закладу %2 лишилось %3, а в архіві їх %4")
                                 .arg(t && !t->description.isEmpty() ? t->description : table.key(), key.join(u'/'))
                                 .arg(here)
                                 .arg(inst.rows)});
            WriteLog(QStringLiteral("Import: ") + table.key() + QStringLiteral(" of ") + key.join(u'/') +
                     QStringLiteral(": %1 rows in the database, %2 in the archive").arg(here).arg(inst.rows));
        }
    }
}

// The highest id of each table whose ids the program draws itself, when the run imported one of
// them: read by the run's own transaction before it ends, where the rows it replaced are not yet
// old versions to be cleared away by the reading.
QList<std::pair<QString, qint64>> TDbImport::generatorTops(db::Transaction& tr)
{
    QList<std::pair<QString, qint64>> out;
    if (std::none_of(m_order.begin(), m_order.end(), [](const QString& n) { return kGeneratorTables.contains(n); }))
        return out;
    for (const QString& n : kGeneratorTables) {
        const QString gen = QStringLiteral("GEN_") + n + QStringLiteral("_ID");
        try {
            db::Query q(m_db, tr);
            if (q.firstValue(QStringLiteral("select count(*) from rdb$generators where rdb$generator_name = :g"), {{QStringLiteral("g"), gen}})
                    .value_or(QVariant())
                    .toInt() == 0)
                continue;
            out.append({gen, q.firstValue(QStringLiteral("select coalesce(max(") + QuotedIdentifier(n + QStringLiteral("_ID")) +
                                          QStringLiteral("), 1) from ") + QuotedIdentifier(n))
                                 .value_or(QVariant())
                                 .toLongLong()});
        } catch (const db::DbError& e) {
            WriteLog(QStringLiteral("Import: generator of ") + n + QStringLiteral(": ") + e.text());
        }
    }
    return out;
}

void TDbImport::suspendAuditLog(db::Transaction& tr, bool on)
{
    db::Query q(m_db, tr);
    q.prepare(QStringLiteral("select rdb$set_context('USER_SESSION', 'VC_REG_LOG_SUSPENDED', :state) from rdb$database"));
    q.setParam(QStringLiteral("state"), on ? QVariant(QStringLiteral("1")) : QVariant());
    q.execute();
    q.next();
    q.close();
}

void TDbImport::loadArchiveInstitutions()
{
    m_haveArchiveInstitutions = false;
    m_archiveGroups.clear();
    m_archiveTerritories.clear();
    const std::unique_ptr<TExchangeTableStream> file = m_reader ? m_reader->OpenTable(QStringLiteral("REG_USTAN")) : nullptr;
    if (!file)
        return;
    TBatchFileReader r;
    if (!r.Open(file->Device(), file->Name(), file->Size()))
        return;
    int at[3] = {-1, -1, -1};
    for (int i = 0; i < r.Columns().size(); ++i)
        for (int k = 0; k < 3; ++k)
            if (r.Columns().at(i).name.compare(kInstitutionKey.at(k), Qt::CaseInsensitive) == 0)
                at[k] = i;
    if (at[0] < 0 || at[1] < 0 || at[2] < 0)
        return;
    QList<QVariant> row;
    while (r.ReadRow(&row)) {
        const QString g = ComparisonText(row.value(at[0])) + u'/' + ComparisonText(row.value(at[1]));
        m_archiveGroups.insert(g);
        m_archiveTerritories.insert(g + u'/' + ComparisonText(row.value(at[2])));
    }
    // a file that cannot be read whole filters nothing (the import itself then refuses it)
    m_haveArchiveInstitutions = r.Error().isEmpty() && file->Finish();
}

bool TDbImport::Compare(QList<TComparisonRow>* out, bool caseSensitive, bool missingInDb, bool differences, bool missingInFile)
{
    out->clear();
    m_error.clear();
    if (!IsAssigned()) {
        m_error = QCoreApplication::translate("vc::service::TDbImport", "Не вказане ім'я файлу");
        return false;
    }
    try {
        db::Transaction tr(m_db, db::TransactionParams{{QStringLiteral("read"), QStringLiteral("nowait"), QStringLiteral("concurrency")}});
        tr.start();
        for (const TDbImportTable& t : std::as_const(m_tables)) {
            if (!t.isSelect || !t.isNeedImport || t.name == QLatin1String("DIC_NAS_PUNKT") || t.name == QLatin1String("DICTIONARYALTER"))
                continue;
            if (!m_reader->HasTable(t.name))
                continue;
            const std::unique_ptr<TExchangeTableStream> file = m_reader->OpenTable(t.name);
            if (!file) {
                m_error = m_reader->Error();
                return false;
            }
            Columns cols;
            QString error;
            if (!readColumns(t.name, &cols, &error)) {
                m_error = t.name + QStringLiteral(": ") + error;
                return false;
            }
            TBatchFileReader reader;
            Matched m;
            if (!reader.Open(file->Device(), file->Name(), file->Size()) ||
                !matchColumns(reader.Columns(), cols.names, cols.key, cols.keyless, &m, &error)) {
                m_error = file->Failed() ? file->Error() : reader.Error().isEmpty() ? t.name + QStringLiteral(": ") + error : reader.Error();
                return false;
            }
            QStringList compared;
            QList<int> comparedFile;
            for (int i = 0; i < m.used.size(); ++i)
                if (!kNotCompared.contains(m.used.at(i))) {
                    compared << m.used.at(i);
                    comparedFile << m.usedFile.at(i);
                }
            const QString T = QuotedIdentifier(t.name);
            QStringList keyCond, selectCols;
            for (const QString& k : cols.key)
                keyCond << QuotedIdentifier(k) + QStringLiteral(" is not distinct from ?");
            for (const QString& c : compared)
                selectCols << QuotedIdentifier(c);
            db::Query lookup(m_db, tr);
            lookup.prepare(QStringLiteral("select ") + selectCols.join(QStringLiteral(", ")) + QStringLiteral(" from ") + T +
                           QStringLiteral(" where ") + keyCond.join(QStringLiteral(" and ")));
            QSet<QString> fileKeys;
            QSet<QString> institutions;
            QList<QList<QVariant>> institutionKeys;
            const bool byInstitution = !(t.name.startsWith(QLatin1String("DIC_")) && t.name != QLatin1String("DIC_PODRAZD")) &&
                                       t.name != QLatin1String("REG_USTAN") && t.name != QLatin1String("REG_USER") &&
                                       std::all_of(kInstitutionKey.begin(), kInstitutionKey.end(), [&](const QString& c) { return m.used.contains(c); });
            QList<QVariant> row;
            while (reader.ReadRow(&row)) {
                QList<QVariant> keyValues;
                for (int k : m.keyFile)
                    keyValues << row.at(k);
                const QString key = keyText(cols.key, m.keyFile, row);
                fileKeys.insert(key);
                if (byInstitution) {
                    QList<QVariant> inst;
                    QString text;
                    for (const QString& c : kInstitutionKey) {
                        const QVariant v = row.at(m.usedFile.at(m.used.indexOf(c)));
                        inst << v;
                        text += ComparisonText(v) + u'/';
                    }
                    if (!institutions.contains(text)) {
                        institutions.insert(text);
                        institutionKeys << inst;
                    }
                }
                for (int i = 0; i < keyValues.size(); ++i)
                    lookup.setParam(i, keyValues.at(i));
                lookup.execute();
                const bool found = lookup.next();
                QList<QVariant> fileValues;
                for (int f : comparedFile)
                    fileValues << row.at(f);
                if (!found) {
                    if (missingInDb)
                        out->append({TComparisonRow::MissingInDatabase, t.name, compared, {}, fileValues, {}, key});
                } else if (differences) {
                    QList<int> differing;
                    for (int i = 0; i < compared.size(); ++i) {
                        QString a = ComparisonText(lookup.value(i)).trimmed(), b = ComparisonText(fileValues.at(i)).trimmed();
                        if (caseSensitive ? a != b : a.toUpper() != b.toUpper())
                            differing << i;
                    }
                    if (!differing.isEmpty())
                        out->append({TComparisonRow::Differs, t.name, compared, lookup.row(), fileValues, differing, key});
                }
                lookup.close();
            }
            if (!reader.Error().isEmpty() || !file->Finish()) {
                m_error = file->Failed() || reader.Error().isEmpty() ? file->Error() : reader.Error();
                return false;
            }
            if (!missingInFile)
                continue;
            // the database's rows the file lacks: the whole table, or within the file's institutions
            QStringList keyCols;
            for (const QString& k : cols.key)
                keyCols << QuotedIdentifier(k);
            const QString select = QStringLiteral("select ") + keyCols.join(QStringLiteral(", ")) + QStringLiteral(", ") +
                                   selectCols.join(QStringLiteral(", ")) + QStringLiteral(" from ") + T;
            QList<QList<QVariant>> scopes = byInstitution ? institutionKeys : QList<QList<QVariant>>{QList<QVariant>()};
            for (const QList<QVariant>& scope : scopes) {
                db::Query q(m_db, tr);
                q.prepare(select + (scope.isEmpty() ? QString()
                                                    : QStringLiteral(" where DIC_OBLAST_ID = ? and GRUPPA = ? and TERRITORIY = ? and NOM_USTAN = ?")));
                for (int i = 0; i < scope.size(); ++i)
                    q.setParam(i, scope.at(i));
                q.execute();
                while (q.next()) {
                    QStringList parts;
                    for (int i = 0; i < cols.key.size(); ++i)
                        parts << cols.key.at(i) + u'=' + ComparisonText(q.value(i));
                    const QString key = parts.join(QStringLiteral(", "));
                    if (fileKeys.contains(key))
                        continue;
                    QList<QVariant> values = q.row().mid(cols.key.size());
                    out->append({TComparisonRow::MissingInFile, t.name, compared, values, {}, {}, key});
                }
            }
        }
        tr.commit();
    } catch (const std::exception& e) {
        m_error = QString::fromUtf8(e.what()).section(u'\n', 0, 1);
        return false;
    }
    return true;
}

bool WriteComparisonSpreadsheet(const QList<TComparisonRow>& rows, const QString& path, QString* error)
{
    QByteArray doc;
    QXmlStreamWriter x(&doc);
    x.setAutoFormatting(false);
    x.writeStartDocument();
    const QString office = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
    const QString table = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
    const QString text = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
    const QString style = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
    const QString fo = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
    x.writeNamespace(office, QStringLiteral("office"));
    x.writeNamespace(table, QStringLiteral("table"));
    x.writeNamespace(text, QStringLiteral("text"));
    x.writeNamespace(style, QStringLiteral("style"));
    x.writeNamespace(fo, QStringLiteral("fo"));
    x.writeStartElement(office, QStringLiteral("document"));
    x.writeAttribute(office, QStringLiteral("version"), QStringLiteral("1.2"));
    x.writeAttribute(office, QStringLiteral("mimetype"), QStringLiteral("application/vnd.oasis.opendocument.spreadsheet"));
    x.writeStartElement(office, QStringLiteral("automatic-styles"));
    const struct {
        const char* name;
        const char* color;
        bool bold;
    } styles[] = {{"red", "#ff0000", false}, {"green", "#007f00", false}, {"blue", "#0000ff", false}, {"head", "#000000", true}};
    for (const auto& s : styles) {
        x.writeStartElement(style, QStringLiteral("style"));
        x.writeAttribute(style, QStringLiteral("name"), QLatin1String(s.name));
        x.writeAttribute(style, QStringLiteral("family"), QStringLiteral("table-cell"));
        x.writeEmptyElement(style, QStringLiteral("text-properties"));
        x.writeAttribute(fo, QStringLiteral("color"), QLatin1String(s.color));
        if (s.bold)
            x.writeAttribute(fo, QStringLiteral("font-weight"), QStringLiteral("bold"));
        x.writeEndElement();
    }
    x.writeEndElement();
    x.writeStartElement(office, QStringLiteral("body"));
    x.writeStartElement(office, QStringLiteral("spreadsheet"));
    const auto cell = [&](const QString& value, const QString& styleName) {
        x.writeStartElement(table, QStringLiteral("table-cell"));
        if (!styleName.isEmpty())
            x.writeAttribute(table, QStringLiteral("style-name"), styleName);
        x.writeAttribute(office, QStringLiteral("value-type"), QStringLiteral("string"));
        x.writeTextElement(text, QStringLiteral("p"), value);
        x.writeEndElement();
    };
    QStringList tables;
    for (const TComparisonRow& r : rows)
        if (!tables.contains(r.table))
            tables << r.table;
    if (tables.isEmpty()) {
        x.writeStartElement(table, QStringLiteral("table"));
        x.writeAttribute(table, QStringLiteral("name"), QCoreApplication::translate("vc::service::TDbImport", "Порівняння"));
        x.writeStartElement(table, QStringLiteral("table-row"));
        cell(QCoreApplication::translate("vc::service::TDbImport", "Розбіжності відсутні"), {});
        x.writeEndElement();
        x.writeEndElement();
    }
    for (const QString& name : std::as_const(tables)) {
        x.writeStartElement(table, QStringLiteral("table"));
        x.writeAttribute(table, QStringLiteral("name"), name);
        QStringList columns;
        for (const TComparisonRow& r : rows)
            if (r.table == name) {
                columns = r.columns;
                break;
            }
        // the legend, then the header: per column its name over "В базі" and "В файлі"
        const struct {
            const char* text;
            const char* style;
        } legend[] = {{QT_TRANSLATE_NOOP("vc::service::TDbImport", "Поля, що мають різні значення у файлі імпорту та базі"), "red"},
                      {QT_TRANSLATE_NOOP("vc::service::TDbImport", "Записи, відсутні в базі"), "green"},
                      {QT_TRANSLATE_NOOP("vc::service::TDbImport", "Записи, відсутні у файлі імпорту"), "blue"}};
        for (const auto& l : legend) {
            x.writeStartElement(table, QStringLiteral("table-row"));
            cell(QCoreApplication::translate("vc::service::TDbImport", l.text), QLatin1String(l.style));
            x.writeEndElement();
        }
        x.writeStartElement(table, QStringLiteral("table-row"));
        cell(QCoreApplication::translate("vc::service::TDbImport", "Ключ"), QStringLiteral("head"));
        for (const QString& c : std::as_const(columns)) {
            cell(c, QStringLiteral("head"));
            cell(c, QStringLiteral("head"));
        }
        x.writeEndElement();
        x.writeStartElement(table, QStringLiteral("table-row"));
        cell(QString(), QStringLiteral("head"));
        for (int i = 0; i < columns.size(); ++i) {
            cell(QCoreApplication::translate("vc::service::TDbImport", "В базі"), QStringLiteral("head"));
            cell(QCoreApplication::translate("vc::service::TDbImport", "В файлі"), QStringLiteral("head"));
        }
        x.writeEndElement();
        for (const TComparisonRow& r : rows) {
            if (r.table != name)
                continue;
            const QString rowStyle = r.kind == TComparisonRow::MissingInDatabase ? QStringLiteral("green")
                                     : r.kind == TComparisonRow::MissingInFile   ? QStringLiteral("blue")
                                                                                  : QString();
            x.writeStartElement(table, QStringLiteral("table-row"));
            cell(r.key, rowStyle);
            for (int i = 0; i < columns.size(); ++i) {
                const QString s = r.differing.contains(i) ? QStringLiteral("red") : rowStyle;
                cell(ComparisonText(r.database.value(i)), s);
                cell(ComparisonText(r.file.value(i)), s);
            }
            x.writeEndElement();
        }
        x.writeEndElement();
    }
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndDocument();
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(doc) != doc.size() || !f.flush()) {
        *error = f.errorString();
        return false;
    }
    f.close();
    return f.error() == QFileDevice::NoError;
}

} // namespace vc::service
