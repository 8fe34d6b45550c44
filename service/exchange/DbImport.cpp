#include "service/exchange/DbImport.h"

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
const QStringList kInstitutionKey{QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("GRUPPA"), QStringLiteral("TERRITORIY"), QStringLiteral("NOM_USTAN")};


} // namespace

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

// The local table as the import sees it.
struct TDbImport::Columns {
    QStringList names;            // stored columns, position order
    QMap<QString, int> charLength; // text columns: characters they hold
    QStringList key;              // primary key columns, in order
    QSet<QString> blobs;
    bool keyless = false; // no primary key: the row's values are its key
};

// State of one Execute.
class TDbImportRun {
public:
    explicit TDbImportRun(db::Database& d) : tr(d, params()) {}
    // a load of many rows: a refused run is undone by the transaction's end, without an undo
    // log of every row kept by the way
    static db::TransactionParams params()
    {
        db::TransactionParams p = db::TransactionParams::write();
        p.words << QStringLiteral("no_auto_undo");
        return p;
    }
    db::Transaction tr;
    bool broken = false; // a table could not be read whole: nothing is kept
    // per table that carries the institution key: the archive's rows of each institution
    // ("region/group/territory/number" -> its key and rows), checked against the database after
    // the last table
    struct InstitutionRows {
        QList<QVariant> key;
        qint64 rows = 0;
    };
    QMap<QString, QHash<QString, InstitutionRows>> institutionRows;
    // the dictionary recoding of the run, reading through the run's own transaction so that
    // the rows written before count; it ends with the run
    std::unique_ptr<TDatabaseStruct> structure;
    std::unique_ptr<TDictionaryDataSets> dictionaries;
    TDictionaryDataSets& Dictionaries()
    {
        if (!dictionaries) {
            structure = std::make_unique<TDatabaseStruct>(&tr);
            dictionaries = std::make_unique<TDictionaryDataSets>(&tr, structure.get());
        }
        return *dictionaries;
    }
};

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

namespace {

// The file's columns matched to the table's own; -1 for a file column the table lacks.
struct Matched {
    QList<int> fileToLocal;
    QStringList used;     // local names, in file order, of the matched columns
    QList<int> usedFile;  // their file column indexes
    QList<int> keyFile;   // file column index of each key column
};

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

// Rows of one table written several at a time: one EXECUTE BLOCK per group, its values copied
// from the file's bytes into the statement's message (the file holds them as the engine does).
// Only columns whose file type, size, scale and character set are the statement's own are
// copied; a table with any other column is not taken. A failing block changes nothing: its rows
// then go the ordinary way one by one, so that each gets its own outcome and message.
class TDbImportBulk {
public:
    using Present = std::function<void(const TBatchRawRow&)>;

    static std::unique_ptr<TDbImportBulk> Make(db::Database& d, db::Transaction& tr, const QString& table, const QList<TBatchColumn>& file,
                                               const Matched& m, const QStringList& key, const QList<int>& usedLength, bool updating,
                                               int ordinaryWhenSet = -1)
    {
        std::unique_ptr<TDbImportBulk> b(new TDbImportBulk(d, tr));
        b->m_file = file;
        b->m_m = m;
        b->m_usedLength = usedLength;
        b->m_updating = updating;
        b->m_ordinaryWhenSet = ordinaryWhenSet;
        for (const QString& k : key)
            b->m_keyUsed << m.used.indexOf(k);
        if (b->m_keyUsed.contains(-1))
            return {};
        try {
            // one row first: its description tells whether the values can be copied and how many
            // rows a message of a sensible size holds
            b->m_block.prepare(b->blockSql(table, 1));
            std::vector<db::Query::InputSlot> one = b->m_block.inputLayout();
            if (int(one.size()) != m.used.size())
                return {};
            for (int i = 0; i < m.used.size(); ++i) {
                if (!b->copyable(file.at(m.usedFile.at(i)), one[size_t(i)]))
                    return {};
                // a short BLOB goes as a text of the BLOB's own character set (bytes for a binary one)
                if (one[size_t(i)].type == unsigned(btBlob))
                    b->m_shortBlobs.append({i, one[size_t(i)].subType != 1 ? QStringLiteral("OCTETS")
                                                   : one[size_t(i)].charSet == 52 ? QStringLiteral("WIN1251")
                                                                                 : QStringLiteral("NONE")});
            }
            const int perRowParams = int(m.used.size() + b->m_shortBlobs.size());
            if (!b->m_shortBlobs.isEmpty()) {
                b->m_block.prepare(b->blockSql(table, 1));
                one = b->m_block.inputLayout();
                if (int(one.size()) != perRowParams || !b->slotsCopyable(one, 1))
                    return {};
            }
            const int perRow = int(std::max(1u, b->m_block.inputLength()));
            const int rows = std::min({64, 32000 / perRow, 1000 / perRowParams});
            if (rows < 2)
                return {};
            b->m_block.prepare(b->blockSql(table, rows));
            b->m_layout = b->m_block.inputLayout();
            if (int(b->m_layout.size()) != rows * perRowParams || !b->slotsCopyable(b->m_layout, rows))
                return {};
            b->m_rows = rows;
            b->m_message.assign(b->m_block.inputLength(), 0);
            if (updating) {
                db::Query reset(d, tr);
                reset.prepare(QStringLiteral("select rdb$set_context('USER_TRANSACTION', 'VC_IMPORT_UPDATED', null) from rdb$database"));
                reset.execute();
                reset.next();
                reset.close();
            }
        } catch (const db::DbError& e) {
            // a table this cannot take (a type the block cannot declare, a message too long)
            WriteLog(QStringLiteral("Import: ") + table + QStringLiteral(" row by row: ") + e.text().section(u'\n', 0, 0));
            return {};
        }
        return b;
    }

    // Takes a row into the group (and runs the group when it is full); false when the row
    // cannot be copied as it is and must go the ordinary way.
    bool Add(const TBatchRawRow& row, const Present& present)
    {
        const int n = int(m_m.used.size());
        for (int i = 0; i < n; ++i) {
            const TBatchColumn& c = m_file.at(m_m.usedFile.at(i));
            const TBatchRawRow::Value& v = row.values[size_t(m_m.usedFile.at(i))];
            if (v.null)
                continue;
            if (i == m_ordinaryWhenSet)
                return false;
            const char* p = row.Bytes(m_m.usedFile.at(i));
            const int type = c.baseType();
            // a moment of a day the clocks are moved on: as the ordinary way takes it, local time
            if (type == btTimestamp && clocksMoved(qFromLittleEndian<qint32>(p)))
                return false;
            const bool text = type == btVarying || type == btText;
            if ((text && c.subType != 1) || (type == btBlob && c.subType == 1)) {
                const char* bytes = type == btVarying ? p + 2 : p;
                const qsizetype size = type == btVarying ? qFromLittleEndian<quint16>(p) : v.size;
                // a text too long to be held is listed, a byte no character has is refused: both
                // the ordinary way
                if (std::memchr(bytes, 0x98, size_t(size)) || (text && m_usedLength.at(i) >= 0 && size > m_usedLength.at(i)))
                    return false;
            }
        }
        const size_t base = size_t(m_pending) * size_t(n + m_shortBlobs.size());
        const auto setNull = [&](const db::Query::InputSlot& slot, bool isNull) {
            const short null = isNull ? -1 : 0;
            std::memcpy(m_message.data() + slot.nullOffset, &null, sizeof null);
        };
        for (qsizetype k = 0; k < m_shortBlobs.size(); ++k) {
            const int i = m_shortBlobs.at(k).first;
            const TBatchRawRow::Value& v = row.values[size_t(m_m.usedFile.at(i))];
            const db::Query::InputSlot& text = m_layout[base + size_t(n + k)];
            const bool isShort = !v.null && v.size <= kShortBlob;
            setNull(text, !isShort);
            if (isShort) {
                const quint16 size = quint16(v.size);
                char* to = m_message.data() + text.offset;
                std::memcpy(to, &size, sizeof size);
                std::memcpy(to + sizeof size, row.Bytes(m_m.usedFile.at(i)), size_t(v.size));
            }
        }
        for (int i = 0; i < n; ++i) {
            const db::Query::InputSlot& slot = m_layout[base + size_t(i)];
            const TBatchColumn& c = m_file.at(m_m.usedFile.at(i));
            const TBatchRawRow::Value& v = row.values[size_t(m_m.usedFile.at(i))];
            const bool shortBlob = c.baseType() == btBlob && v.size <= kShortBlob;
            setNull(slot, v.null || shortBlob);
            if (v.null || shortBlob)
                continue;
            char* to = m_message.data() + slot.offset;
            const char* p = row.Bytes(m_m.usedFile.at(i));
            switch (c.baseType()) {
            case btBlob:
                try {
                    m_block.writeBlob(p, v.size, to);
                } catch (const db::DbError&) {
                    return false;
                }
                break;
            case btTime: // kept to the millisecond, as every other way of this import keeps it
                putTime(p, to);
                break;
            case btTimestamp:
                std::memcpy(to, p, 4);
                putTime(p + 4, to + 4);
                break;
            case btBoolean:
                *to = *p != 0 ? 1 : 0;
                break;
            default: // numbers, dates and texts: the file's bytes are the message's
                std::memcpy(to, p, size_t(v.size));
                break;
            }
        }
        // the row's bytes, for going the ordinary way should the group fail
        TBatchRawRow saved = row;
        saved.data = nullptr;
        m_savedAt.push_back(m_saved.size());
        m_saved.insert(m_saved.end(), row.data, row.data + row.length);
        m_savedRows.push_back(std::move(saved));
        if (++m_pending == m_rows)
            Flush(present);
        return true;
    }

    // Runs the rows taken: a whole group as one block, a group not yet full the ordinary way.
    void Flush(const Present& present)
    {
        if (m_pending == 0)
            return;
        bool done = false;
        if (m_pending == m_rows) {
            try {
                m_block.executeMessage(m_message.data());
                done = true;
            } catch (const db::DbError&) {
                // some row of the group cannot go in: the block changed nothing
            }
        }
        if (done) {
            m_blockRows += m_pending;
        } else {
            for (size_t r = 0; r < m_savedRows.size(); ++r) {
                m_savedRows[r].data = m_saved.data() + m_savedAt[r];
                present(m_savedRows[r]);
            }
        }
        m_pending = 0;
        m_saved.clear();
        m_savedAt.clear();
        m_savedRows.clear();
    }

    // Adds the outcome of the blocks run: rows updated, and the rest appended.
    void Count(int* appended, int* updated)
    {
        qint64 changed = 0;
        if (m_updating && m_blockRows > 0) {
            db::Query q(m_db, m_tr);
            q.prepare(QStringLiteral("select rdb$get_context('USER_TRANSACTION', 'VC_IMPORT_UPDATED') from rdb$database"));
            changed = q.scalar().toLongLong();
            q.close();
        }
        *updated += int(changed);
        *appended += int(m_blockRows - changed);
    }

private:
    TDbImportBulk(db::Database& d, db::Transaction& tr) : m_db(d), m_tr(tr), m_block(d, tr) {}

    // Whether the local clocks are moved within the day (days since 17.11.1858).
    bool clocksMoved(qint32 day)
    {
        const auto known = m_clockDays.constFind(day);
        if (known != m_clockDays.constEnd())
            return *known;
        const QDate d = QDate::fromJulianDay(QDate(1858, 11, 17).toJulianDay() + day);
        const bool moved = QDateTime(d, QTime(0, 0)).offsetFromUtc() != QDateTime(d.addDays(1), QTime(0, 0)).offsetFromUtc();
        m_clockDays.insert(day, moved);
        return moved;
    }

    static void putTime(const char* from, char* to)
    {
        quint32 t = qFromLittleEndian<quint32>(from);
        t -= t % 10;
        std::memcpy(to, &t, 4);
    }

    // Whether the file's value is, byte for byte, what the statement's value takes.
    static bool copyable(const TBatchColumn& c, const db::Query::InputSlot& s)
    {
        const int type = c.baseType();
        if (unsigned(type) != s.type)
            return false;
        switch (type) {
        case btVarying:
        case btText:
            return unsigned(c.length) == s.length && unsigned(c.subType) == s.charSet;
        case btBlob:
            // a text BLOB's bytes are stored as they are in these character sets (NONE, WIN1251)
            return unsigned(c.subType) == s.subType && (c.subType != 1 || s.charSet == 0 || s.charSet == 52);
        case btShort:
        case btLong:
        case btInt64:
            return c.scale == s.scale && unsigned(c.length) == s.length;
        case btFloat:
        case btDouble:
        case btDate:
        case btTime:
        case btTimestamp:
        case btBoolean:
            return unsigned(c.length) == s.length;
        default:
            return false;
        }
    }

    // Whether a message of that many rows takes the file's bytes as they are: per row the
    // columns, then the short BLOBs' texts.
    bool slotsCopyable(const std::vector<db::Query::InputSlot>& layout, int rows) const
    {
        const int n = int(m_m.used.size());
        const size_t perRow = size_t(n + m_shortBlobs.size());
        for (size_t at = 0; at < size_t(rows) * perRow; ++at) {
            const int i = int(at % perRow);
            if (i < n) {
                if (!copyable(m_file.at(m_m.usedFile.at(i)), layout[at]))
                    return false;
            } else if (layout[at].type != unsigned(btVarying) || layout[at].length != unsigned(kShortBlob)) {
                return false;
            }
        }
        return true;
    }

    QString blockSql(const QString& table, int rows) const
    {
        const QString T = QuotedIdentifier(table);
        const int n = int(m_m.used.size());
        const auto name = [](int r, int i) { return QStringLiteral("\"P%1_%2\"").arg(r).arg(i); };
        const auto textName = [](int r, int i) { return QStringLiteral("\"T%1_%2\"").arg(r).arg(i); };
        QStringList params, columns;
        for (int i = 0; i < n; ++i)
            columns << QuotedIdentifier(m_m.used.at(i));
        for (int r = 0; r < rows; ++r) {
            for (int i = 0; i < n; ++i)
                params << name(r, i) + QStringLiteral(" type of column ") + T + u'.' + columns.at(i) + QStringLiteral(" = ?");
            for (const auto& [i, charset] : m_shortBlobs)
                params << textName(r, i) + QStringLiteral(" varchar(%1) character set ").arg(kShortBlob) + charset + QStringLiteral(" = ?");
        }
        QString body;
        for (int r = 0; r < rows; ++r) {
            QStringList values;
            for (int i = 0; i < n; ++i)
                values << u':' + name(r, i);
            // a BLOB's value is in the one of its two that is set
            for (const auto& [i, charset] : m_shortBlobs)
                values[i] = QStringLiteral("coalesce(:") + name(r, i) + QStringLiteral(", :") + textName(r, i) + u')';
            const QString insert = QStringLiteral("insert into ") + T + QStringLiteral(" (") + columns.join(QStringLiteral(", ")) +
                                   QStringLiteral(") values (") + values.join(QStringLiteral(", ")) + QStringLiteral(");\n");
            if (!m_updating) {
                body += insert;
                continue;
            }
            QStringList set, where;
            for (int i = 0; i < n; ++i)
                if (!m_keyUsed.contains(i))
                    set << columns.at(i) + QStringLiteral(" = ") + values.at(i);
            for (int k : m_keyUsed)
                where << columns.at(k) + QStringLiteral(" is not distinct from :") + name(r, k);
            body += QStringLiteral("update ") + T + QStringLiteral(" set ") + set.join(QStringLiteral(", ")) + QStringLiteral(" where ") +
                    where.join(QStringLiteral(" and ")) + QStringLiteral(";\nif (row_count > 0) then u = u + 1; else ") + insert;
        }
        QString sql = QStringLiteral("execute block (") + params.join(QStringLiteral(", ")) + QStringLiteral(")\nas\n");
        if (!m_updating)
            return sql + QStringLiteral("begin\n") + body + QStringLiteral("end");
        return sql + QStringLiteral("declare u bigint;\ndeclare x integer;\nbegin\n"
                                    "u = coalesce(cast(rdb$get_context('USER_TRANSACTION', 'VC_IMPORT_UPDATED') as bigint), 0);\n") +
               body + QStringLiteral("x = rdb$set_context('USER_TRANSACTION', 'VC_IMPORT_UPDATED', u);\nend");
    }

    db::Database& m_db;
    db::Transaction& m_tr;
    db::Query m_block;
    QList<TBatchColumn> m_file;
    Matched m_m;
    QList<int> m_usedLength;
    QList<int> m_keyUsed; // per key column, its place among the used ones
    bool m_updating = false;
    int m_ordinaryWhenSet = -1; // a used column whose value, when there is one, sends the row the ordinary way
    // A BLOB this short goes in the message as a text, sparing the calls that make a BLOB of it;
    // a longer one is made a BLOB first. Per BLOB column: its place among the used ones and the
    // text's character set.
    static constexpr int kShortBlob = 512;
    QList<std::pair<int, QString>> m_shortBlobs;
    int m_rows = 0, m_pending = 0;
    qint64 m_blockRows = 0;
    std::vector<db::Query::InputSlot> m_layout;
    std::vector<char> m_message;
    std::vector<char> m_saved;
    std::vector<size_t> m_savedAt;
    std::vector<TBatchRawRow> m_savedRows;
    QHash<qint32, bool> m_clockDays;
};

} // namespace

bool TDbImport::importTable(TDbImportTable& t, TDbImportRun& run)
{
    const auto issue = [&](const QString& key, const QString& text) { m_issues.append({t.name, key, text}); };
    Columns cols;
    QString error;
    if (!readColumns(t.name, &cols, &error)) {
        issue({}, error);
        run.broken = true;
        return false;
    }
    TBatchFileReader reader;
    const QString path = m_reader->TableFile(t.name);
    if (path.isEmpty()) { // its member could not be extracted
        issue({}, m_reader->Error());
        run.broken = true;
        return false;
    }
    if (!reader.Open(path)) {
        issue({}, reader.Error());
        run.broken = true;
        return false;
    }
    Matched m;
    if (!matchColumns(reader.Columns(), cols.names, cols.key, cols.keyless, &m, &error)) {
        issue({}, error);
        run.broken = true;
        return false;
    }
    // a table keyed by the institution holds that institution's own rows (its subdivisions, the
    // salaries of its heads): such a row is never taken for another institution's row of the same
    // content, whatever kind of table the table dictionary calls it
    const bool institutionOwned =
        std::all_of(kInstitutionKey.begin(), kInstitutionKey.end(), [&](const QString& c) { return cols.key.contains(c); });
    // the rows of each institution the file carries, counted as they are read
    int institutionAt[4] = {-1, -1, -1, -1};
    for (int i = 0; i < 4; ++i)
        if (const int at = int(m.used.indexOf(kInstitutionKey.at(i))); at >= 0)
            institutionAt[i] = m.usedFile.at(at);
    const bool countByInstitution = std::none_of(std::begin(institutionAt), std::end(institutionAt), [](int at) { return at < 0; });
    auto& institutionRows = run.institutionRows[t.name];
    const auto countInstitution = [&](const QList<QVariant>& key) {
        QString text;
        for (const QVariant& v : key)
            text += ComparisonText(v) + u'/';
        auto& entry = institutionRows[text];
        entry.key = key;
        ++entry.rows;
    };
    const auto countRow = [&](const QList<QVariant>& row) {
        if (countByInstitution)
            countInstitution({row.value(institutionAt[0]), row.value(institutionAt[1]), row.value(institutionAt[2]), row.value(institutionAt[3])});
    };
    // the same for a row as the file holds it: the key's integers read from their bytes
    const auto countRawRow = [&](const TBatchRawRow& raw) {
        if (!countByInstitution)
            return;
        QList<QVariant> key;
        for (int at : institutionAt) {
            const TBatchRawRow::Value& v = raw.values[size_t(at)];
            const TBatchColumn& c = reader.Columns().at(at);
            if (v.null) {
                key << QVariant();
                continue;
            }
            const char* p = raw.Bytes(at);
            if (c.scale != 0) {
                countRow(reader.DecodeRow(raw));
                return;
            }
            switch (c.baseType()) {
            case btShort:
                key << QVariant(int(qFromLittleEndian<qint16>(p)));
                break;
            case btLong:
                key << QVariant(int(qFromLittleEndian<qint32>(p)));
                break;
            case btInt64:
                key << QVariant(qlonglong(qFromLittleEndian<qint64>(p)));
                break;
            default:
                countRow(reader.DecodeRow(raw));
                return;
            }
        }
        countInstitution(key);
    };
    const QString T = QuotedIdentifier(t.name);
    QStringList keyCond, setList, insertCols, marks;
    for (const QString& k : cols.key)
        keyCond << QuotedIdentifier(k) + QStringLiteral(" is not distinct from ?");
    for (const QString& c : m.used) {
        insertCols << QuotedIdentifier(c);
        marks << QStringLiteral("?");
        if (!cols.key.contains(c))
            setList << QuotedIdentifier(c) + QStringLiteral(" = ?");
    }
    // named parameters (the recoding reads and writes the row through them) when every name is plain
    static const QRegularExpression plain(QStringLiteral("^[A-Z_][A-Z0-9_$]*$"));
    const bool named = std::all_of(m.used.begin(), m.used.end(), [](const QString& c) { return plain.match(c).hasMatch(); });
    if (named)
        for (int i = 0; i < m.used.size(); ++i)
            marks[i] = u':' + m.used.at(i);
    db::Query exists(m_db, run.tr), insert(m_db, run.tr), update(m_db, run.tr), clear(m_db, run.tr), internPost(m_db, run.tr);
    exists.prepare(QStringLiteral("select count(*) from ") + T + QStringLiteral(" where ") + keyCond.join(QStringLiteral(" and ")));
    insert.prepare(QStringLiteral("insert into ") + T + QStringLiteral(" (") + insertCols.join(QStringLiteral(", ")) +
                   QStringLiteral(") values (") + marks.join(QStringLiteral(", ")) + u')');
    const bool canUpdate = !setList.isEmpty();
    if (canUpdate)
        update.prepare(QStringLiteral("update ") + T + QStringLiteral(" set ") + setList.join(QStringLiteral(", ")) + QStringLiteral(" where ") +
                       keyCond.join(QStringLiteral(" and ")));
    const bool isUstan = t.name == QLatin1String("REG_USTAN");
    const bool clearing = isUstan && IsClearInstituttion && std::all_of(kInstitutionKey.begin(), kInstitutionKey.end(), [&](const QString& c) {
                              return m.used.contains(c);
                          });
    if (clearing)
        clear.prepare(QStringLiteral("delete from REG_USTAN where DIC_OBLAST_ID = ? and GRUPPA = ? and TERRITORIY = ? and NOM_USTAN = ?"));
    const auto fileValue = [&](const QList<QVariant>& row, const QString& column) {
        const int at = m.used.indexOf(column);
        return at < 0 ? QVariant() : row.value(m.usedFile.at(at));
    };
    const auto setFileValue = [&](QList<QVariant>& row, const QString& column, const QVariant& v) {
        const int at = m.used.indexOf(column);
        if (at >= 0)
            row[m.usedFile.at(at)] = v;
    };
    // group and territory rows no institution of the archive uses stay out unless asked for
    const bool groups = t.name == QLatin1String("DIC_GRUPPA"), territories = t.name == QLatin1String("DIC_TERRITORIY");
    const bool filtering = m_haveArchiveInstitutions && !EmptyTerritories && (groups || territories);
    // students of no institution (region 0) take the selected institution and the new post codes
    const bool isIntern = t.name == QLatin1String("REG_INTERN");
    // a post's intern post must be here (imported before or already present)
    static const QStringList internColumns{QStringLiteral("INTERN_DIC_OBLAST_ID"), QStringLiteral("INTERN_GRUPPA"), QStringLiteral("INTERN_TERRITORIY"),
                                           QStringLiteral("INTERN_NOM_USTAN"), QStringLiteral("INTERN_REG_SHTAT_ID")};
    const bool checkInternPost = t.name == QLatin1String("REG_KADR_RABOTA") && m.used.contains(internColumns.last());
    if (checkInternPost)
        internPost.prepare(QStringLiteral("select count(*) from reg_shtat where dic_oblast_id = ? and gruppa = ? and territoriy = ? "
                                          "and nom_ustan = ? and reg_shtat_id = ?"));
    TDictionaryData* dictionary = nullptr;
    if (RecodeDictionaries && named && !cols.keyless && t.name != QLatin1String("DIC_OBLAST") && !groups && !territories) {
        try {
            dictionary = &run.Dictionaries().GetDictionary(t.name);
        } catch (const std::exception& e) {
            issue({}, QString::fromUtf8(e.what()).section(u'\n', 0, 1));
            run.broken = true;
            return false;
        }
    }

    // a table empty before its rows come in takes them by inserting straight away: one statement
    // a row instead of a look-up (or an update that finds nothing) and then the insert
    bool startsEmpty = false;
    if (!clearing && !cols.keyless && !m.keyFile.isEmpty()) {
        db::Query any(m_db, run.tr);
        try {
            startsEmpty = !any.firstValue(QStringLiteral("select first 1 1 from ") + T).has_value();
        } catch (const db::DbError& e) {
            issue({}, refusalText(m_db, e));
            run.broken = true;
            return false;
        }
    }

    // per matched column, looked up once: the characters a text column holds (-1: not a text
    // column) and whether it belongs to the key
    QList<int> usedLength;
    QList<bool> usedIsKey;
    for (const QString& c : std::as_const(m.used)) {
        usedLength << cols.charLength.value(c, -1);
        usedIsKey << cols.key.contains(c);
    }

    bool rawCounted = false; // the rows were counted as the file gave them
    const auto presentRow = [&](QList<QVariant>& row) {
        if (filtering) {
            QString k = ComparisonText(fileValue(row, QStringLiteral("DIC_OBLAST_ID"))) + u'/' + ComparisonText(fileValue(row, QStringLiteral("DIC_GRUPPA_ID")));
            if (territories)
                k += u'/' + ComparisonText(fileValue(row, QStringLiteral("DIC_TERRITORIY_ID")));
            if (!(groups ? m_archiveGroups : m_archiveTerritories).contains(k))
                return;
        }
        if (isIntern && fileValue(row, QStringLiteral("DIC_OBLAST_ID")).isValid() && fileValue(row, QStringLiteral("DIC_OBLAST_ID")).toInt() == 0) {
            if (m_internRefused)
                return;
            if (SelectedInstitution.IsEmpty()) {
                TInstitutionKey chosen{0, 0, 0, 0};
                if (!chooseInstitution || !chooseInstitution(&chosen) || chosen.IsEmpty()) {
                    m_internRefused = true;
                    WriteLog(QStringLiteral("Import: the students of no institution are left out"));
                    return;
                }
                SelectedInstitution = chosen;
            }
            const int parts[] = {SelectedInstitution.Region, SelectedInstitution.Group, SelectedInstitution.Territory, SelectedInstitution.Institution};
            for (int i = 0; i < 4; ++i)
                if (fileValue(row, kInstitutionKey.at(i)).toInt() == 0)
                    setFileValue(row, kInstitutionKey.at(i), parts[i]);
            const QVariant post = fileValue(row, QStringLiteral("K4_PROF"));
            if (post.isValid() && !post.isNull() && post.toInt() > 0)
                setFileValue(row, QStringLiteral("K4_PROF"), MapInternPostCode(post.toInt()));
        }
        if (!rawCounted)
            countRow(row);
        // the row's key as the protocol names it: only a row with an issue needs it
        const QList<QVariant> readRow = row;
        const auto key = [&] { return keyText(cols.key, m.keyFile, readRow); };
        // a text the column cannot hold: listed, never cut
        bool tooLong = false;
        for (int i = 0; i < m.used.size(); ++i) {
            const int len = usedLength.at(i);
            const QVariant& v = row.at(m.usedFile.at(i));
            if (len >= 0 && v.isValid() && v.typeId() == QMetaType::QString && v.toString().size() > len) {
                issue(key(), QCoreApplication::translate("vc::service::TDbImport", "текст поля %1 довший за поле (%2 символів замість %3)").arg(m.used.at(i)).arg(v.toString().size()).arg(len));
                tooLong = true;
            }
        }
        if (isUstan)
            m_institutions.append({fileValue(row, QStringLiteral("NAZVA_OBL")).toString(), fileValue(row, QStringLiteral("NAZVA_GRP")).toString(),
                                   fileValue(row, QStringLiteral("NAZVA_TER")).toString(), fileValue(row, QStringLiteral("POVNA_NAZVA")).toString()});
        if (tooLong) {
            ++t.appendErrorCount;
            return;
        }
        try {
            if (clearing) {
                for (int i = 0; i < 4; ++i)
                    clear.setParam(i, fileValue(row, kInstitutionKey.at(i)));
                clear.execute();
            }
            if (dictionary) {
                for (int i = 0; i < m.used.size(); ++i)
                    insert.setParam(m.used.at(i), row.at(m.usedFile.at(i)));
                if (t.isDirectory && !institutionOwned) {
                    const bool replaced = dictionary->ExistsRecodedValues() && dictionary->ApplyRecode(insert);
                    std::unique_ptr<TRecordDifferences> d = dictionary->ExistsRecord(insert, true);
                    if (!d->FDifferencesType) { // here already, under its own key
                        ++t.appendCount;
                        return;
                    }
                    if (d->FDifferencesType.testFlag(dtKey)) { // here under another key: that key it is
                        dictionary->RecodeKey(insert, *d);
                        d->FDataKey->SetParams(insert);
                        if (!replaced) {
                            ++t.appendCount;
                            return;
                        }
                    } else { // new, or its key holds other data here: a fresh key
                        dictionary->AppendRecord(insert, *d);
                    }
                } else if (dictionary->ExistsRecodedValues()) {
                    dictionary->ApplyRecode(insert);
                }
                for (int i = 0; i < m.used.size(); ++i)
                    row[m.usedFile.at(i)] = insert.param(m.used.at(i));
            }
            if (checkInternPost && !fileValue(row, internColumns.last()).isNull() && fileValue(row, internColumns.last()).isValid()) {
                for (int i = 0; i < 5; ++i)
                    internPost.setParam(i, fileValue(row, internColumns.at(i)));
                const bool here = internPost.scalar().toInt() > 0;
                internPost.close();
                if (!here) { // imported without its intern post
                    for (const QString& c : internColumns)
                        setFileValue(row, c, QVariant());
                    m_internPostsRemoved = true;
                }
            }
            const auto rowExists = [&] {
                for (int i = 0; i < m.keyFile.size(); ++i)
                    exists.setParam(i, row.at(m.keyFile.at(i)));
                const bool here = exists.scalar().toInt() > 0;
                exists.close();
                return here;
            };
            const auto updateRow = [&] {
                int p = 0;
                for (int i = 0; i < m.used.size(); ++i)
                    if (!usedIsKey.at(i))
                        update.setParam(p++, row.at(m.usedFile.at(i)));
                for (int i = 0; i < m.keyFile.size(); ++i)
                    update.setParam(p++, row.at(m.keyFile.at(i)));
                update.execute();
            };
            const auto updateFailed = [&](const db::DbError& e) {
                WriteLog(QStringLiteral("Import-Update: ") + e.text());
                issue(key(), refusalText(m_db, e));
                ++t.updateErrorCount;
            };
            if (startsEmpty) {
                // a table with no rows before the import: a row is new, unless the file holds its
                // key twice; then it is a row that is here, as below
                for (int i = 0; i < m.used.size(); ++i)
                    insert.setParam(i, row.at(m.usedFile.at(i)));
                try {
                    insert.execute();
                    ++t.appendCount;
                    return;
                } catch (const db::DbError& e) {
                    bool handled = false;
                    if (e.isUniqueViolation()) {
                        if (ImportMode == TDbImportMode::imUpdate && canUpdate) {
                            try {
                                updateRow();
                                if (update.rowsAffected() > 0) {
                                    ++t.updateCount;
                                    handled = true;
                                }
                            } catch (const db::DbError& u) {
                                if (rowExists()) {
                                    updateFailed(u);
                                    handled = true;
                                }
                            }
                        } else {
                            handled = rowExists(); // appending: the row that is there stays
                        }
                    }
                    if (!handled) {
                        WriteLog(QStringLiteral("Import-Append: ") + e.text());
                        issue(key(), refusalText(m_db, e));
                        ++t.appendErrorCount;
                    }
                    return;
                }
            }
            bool found;
            if (ImportMode == TDbImportMode::imUpdate && canUpdate) {
                // updating: the update itself tells whether the row is here (a row-level statement
                // touches no row when none has the key), which saves a look-up per row; an update
                // that fails is told apart by the look-up as before
                try {
                    updateRow();
                    if (update.rowsAffected() > 0) {
                        ++t.updateCount;
                        return;
                    }
                    found = false;
                } catch (const db::DbError& e) {
                    found = rowExists();
                    if (found) {
                        updateFailed(e);
                        return;
                    }
                }
            } else {
                found = rowExists();
                if (found)
                    return; // appending: a row that is there stays as it is
            }
            if (!found) {
                for (int i = 0; i < m.used.size(); ++i)
                    insert.setParam(i, row.at(m.usedFile.at(i)));
                try {
                    insert.execute();
                    ++t.appendCount;
                } catch (const db::DbError& e) {
                    WriteLog(QStringLiteral("Import-Append: ") + e.text());
                    issue(key(), refusalText(m_db, e));
                    ++t.appendErrorCount;
                }
            }
        } catch (const db::DbError& e) {
            issue(key(), refusalText(m_db, e));
            ++t.appendErrorCount;
        }
    };

    // The plain rows go in several at a time, their values copied from the file into the
    // statement's message as they are; a row the copy cannot take as it is (a text to be listed
    // or refused) and every row of a group that fails go the way above, one by one.
    std::unique_ptr<TDbImportBulk> bulk;
    // A post that names an intern post goes the ordinary way, which checks that post is here.
    if (!filtering && !isIntern && !isUstan && !clearing && !dictionary && !cols.keyless && !m.keyFile.isEmpty() &&
        (startsEmpty || (ImportMode == TDbImportMode::imUpdate && canUpdate)))
        bulk = TDbImportBulk::Make(m_db, run.tr, t.name, reader.Columns(), m, cols.key, usedLength, !startsEmpty,
                                   checkInternPost ? int(m.used.indexOf(internColumns.last())) : -1);
    if (bulk) {
        rawCounted = true;
        TBatchRawRow raw;
        const auto present = [&](const TBatchRawRow& r) {
            QList<QVariant> row = reader.DecodeRow(r);
            presentRow(row);
        };
        try {
            while (reader.ReadRawRow(&raw)) {
                if (progress)
                    progress(t.name, reader.Rows());
                countRawRow(raw);
                if (!bulk->Add(raw, present)) {
                    bulk->Flush(present);
                    present(raw);
                }
            }
            bulk->Flush(present);
            bulk->Count(&t.appendCount, &t.updateCount);
        } catch (const db::DbError& e) {
            issue({}, refusalText(m_db, e));
            run.broken = true;
            return false;
        }
    } else {
        QList<QVariant> row;
        while (reader.ReadRow(&row)) {
            if (progress)
                progress(t.name, reader.Rows());
            presentRow(row);
        }
    }
    if (!reader.Error().isEmpty()) {
        issue({}, reader.Error());
        run.broken = true;
        return false;
    }
    if (t.recordCount >= 0 && reader.Rows() != t.recordCount)
        WriteLog(QStringLiteral("Import: ") + t.name + QStringLiteral(" rows %1, rc.ini %2").arg(reader.Rows()).arg(t.recordCount));
    t.isProcessed = true;
    return true;
}

bool TDbImport::Execute()
{
    m_error.clear();
    m_order.clear();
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
    const QString path = m_reader ? m_reader->TableFile(QStringLiteral("REG_USTAN")) : QString();
    if (path.isEmpty())
        return;
    TBatchFileReader r;
    if (!r.Open(path))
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
    m_haveArchiveInstitutions = r.Error().isEmpty();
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
            const QString path = m_reader->TableFile(t.name);
            if (path.isEmpty()) {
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
            if (!reader.Open(path) || !matchColumns(reader.Columns(), cols.names, cols.key, cols.keyless, &m, &error)) {
                m_error = reader.Error().isEmpty() ? t.name + QStringLiteral(": ") + error : reader.Error();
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
            if (!reader.Error().isEmpty()) {
                m_error = reader.Error();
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
