#include "service/exchange/DbExport.h"

#include "core/files/AtomicWrite.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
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
#include <QHash>
#include <QSet>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <thread>

namespace vc::service {

namespace {

struct GroupDef {
    int group;
    const char* caption;
    QStringList tables;
};

const QList<GroupDef>& groups()
{
    static const QList<GroupDef> list{
        {1, QT_TRANSLATE_NOOP("vc::service::TDbExport", "Реєстр наказів"),
         {QStringLiteral("REG_NAKAZ"), QStringLiteral("REG_NAKAZ_TXT"), QStringLiteral("REG_NAKAZ_TXT_P")}},
        {2, QT_TRANSLATE_NOOP("vc::service::TDbExport", "Військовий облік"),
         {QStringLiteral("DIC_VIYSKOMAT"), QStringLiteral("DIC_VIYSK_ZVAN"), QStringLiteral("DIC_SKLAD"), QStringLiteral("DIC_RID_VIYSK"),
          QStringLiteral("REG_KADR_VIYSK")}},
        {3, QT_TRANSLATE_NOOP("vc::service::TDbExport", "Відпустки і тимчасова непрацездатність"),
         {QStringLiteral("REG_KADR_NEPRAC"), QStringLiteral("REG_KADR_VIDP")}},
        {4, QT_TRANSLATE_NOOP("vc::service::TDbExport", "Оплата праці"),
         {QStringLiteral("DIC_MINIMAL_SALARY"), QStringLiteral("DIC_VID_OPL"), QStringLiteral("DIC_OPL"), QStringLiteral("DIC_TIP_OPL"),
          QStringLiteral("DIC_TARIF"), QStringLiteral("REG_KADR_OPL"), QStringLiteral("REG_SHTAT_OPL"), QStringLiteral("DIC_HEAD_SALARY")}},
        {5, QT_TRANSLATE_NOOP("vc::service::TDbExport", "Довідники: «Відомості про роб.в тр.кн.», «Статті КЗпП»"),
         {QStringLiteral("DIC_VIDOM_ROB"), QStringLiteral("DIC_KZOT")}},
        {6, QT_TRANSLATE_NOOP("vc::service::TDbExport", "Графік роботи і відпусток"),
         {QStringLiteral("DIC_WORK_TYPE"), QStringLiteral("REG_SCHEDULE"), QStringLiteral("REG_SCHEDULE_DETAILS"), QStringLiteral("REG_VACATION"),
          QStringLiteral("REG_VACATION_DETAILS"), QStringLiteral("REG_SUBDIVISION_ACCESS")}},
    };
    return list;
}

const QStringList& additionalTables()
{
    static const QStringList list{QStringLiteral("REG_USERS"),  QStringLiteral("PRG_TUNING"),       QStringLiteral("PRG_TUNING2"),
                                  QStringLiteral("DIC_FIELDS"), QStringLiteral("DIC_TABLES"),       QStringLiteral("DIC_UNIVERS"),
                                  QStringLiteral("DIC_UNIVERS_COND"), QStringLiteral("PROCEDURE"), QStringLiteral("REG_LOG"),
                                  QStringLiteral("REG_ROLE")};
    return list;
}

QString describe(const QString& nazvaRus, const QString& name)
{
    static const QRegularExpression re(QStringLiteral("Дов(і|i)дник\\s+\"(.+)\""));
    const QString full = nazvaRus.trimmed();
    const QRegularExpressionMatch m = re.match(full);
    if (m.hasMatch())
        return m.captured(2);
    return full.isEmpty() ? name : full;
}

const QStringList kOrderLinkTables{QStringLiteral("REG_KADR_RABOTA"), QStringLiteral("REG_KADR_VIDP"), QStringLiteral("REG_KADR_ATTEST"),
                                   QStringLiteral("REG_KADR_PRIZV"), QStringLiteral("REG_KADR_TRUD")};
const QStringList kPersonalColumns{QStringLiteral("IDENT_KOD"), QStringLiteral("NARODG_MISCE"), QStringLiteral("PASPORT_SER"),
                                   QStringLiteral("PASPORT_NOM"), QStringLiteral("PASPORT_VID_DATE"), QStringLiteral("PASPORT_VID_KIM"),
                                   QStringLiteral("PROPISKA"), QStringLiteral("ADRES"), QStringLiteral("PASPORT_ZAP")};

} // namespace

bool IsOrderRegistryTable(const QString& table) { return ExportTableGroup(table) == 1; }

int ExportTableGroup(const QString& table)
{
    const QString t = table.trimmed().toUpper();
    for (const GroupDef& g : groups())
        if (g.tables.contains(t))
            return g.group;
    return 0;
}

QString ExportGroupCaption(int group)
{
    for (const GroupDef& g : groups())
        if (g.group == group)
            return QCoreApplication::translate("vc::service::TDbExport", g.caption);
    return {};
}

TDbExport::TDbExport(db::Database& database) : m_db(database)
{
    db::Transaction tr(m_db, db::TransactionParams::readOnly());
    db::Query q(m_db, tr);
    q.prepare(QStringLiteral("select dic_tables_id, nazva, nazva_rus, isdic from dic_tables order by nazva_rus, nazva"));
    q.execute();
    int counters[3] = {0, 0, 0};
    while (q.next()) {
        TExportTable t;
        t.id = q.value(0).toInt();
        t.name = q.value(1).toString().trimmed().toUpper();
        if (t.name.isEmpty() || !IsExchangeTableName(t.name))
            continue;
        t.description = describe(q.value(2).toString(), t.name);
        t.kind = additionalTables().contains(t.name) ? TTableKind::ttAdditional
                 : q.value(3).toInt() == 1          ? TTableKind::ttDictionary
                                                    : TTableKind::ttRegistry;
        t.index = counters[int(t.kind)]++;
        m_tables.append(t);
    }
    tr.commit();
}

TExportTable* TDbExport::find(const QString& name)
{
    for (TExportTable& t : m_tables)
        if (t.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

const TExportTable* TDbExport::find(const QString& name) const { return const_cast<TDbExport*>(this)->find(name); }

int TDbExport::ItemCount(TTableKind kind) const
{
    int n = 0;
    for (const TExportTable& t : m_tables)
        n += t.kind == kind;
    return n;
}

int TDbExport::CheckCount(TTableKind kind) const
{
    int n = 0;
    for (const TExportTable& t : m_tables)
        n += t.kind == kind && t.checked;
    return n;
}

int TDbExport::GetCheckedState(TTableKind kind) const
{
    const int checked = CheckCount(kind);
    return checked == 0 ? 0 : checked == ItemCount(kind) ? 1 : 2;
}

void TDbExport::setChecked(TExportTable& t, bool on)
{
    if (t.kind != TTableKind::ttAdditional)
        t.checked = on;
}

bool TDbExport::IsChecked(const QString& table) const
{
    const TExportTable* t = find(table);
    return t && t->checked;
}

void TDbExport::loadDependencies()
{
    if (m_dependenciesRead)
        return;
    m_dependenciesRead = true;
    db::Transaction tr(m_db, db::TransactionParams::readOnly());
    db::Query q(m_db, tr);
    m_references = ReadTableReferences(q);
    tr.commit();
}

TTableReferences ReadTableReferences(db::Query& q)
{
    TTableReferences out;
    q.prepare(QStringLiteral("select trim(d.rdb$relation_name), trim(m.rdb$relation_name) from rdb$relation_constraints d "
                             "join rdb$ref_constraints r on r.rdb$constraint_name = d.rdb$constraint_name "
                             "join rdb$relation_constraints m on m.rdb$constraint_name = r.rdb$const_name_uq "
                             "where d.rdb$constraint_type = 'FOREIGN KEY'"));
    q.execute();
    while (q.next()) {
        const QString detail = q.value(0).toString(), master = q.value(1).toString();
        if (detail == master)
            continue;
        if (!out.masters[detail].contains(master))
            out.masters[detail].append(master);
        if (!out.details[master].contains(detail))
            out.details[master].append(detail);
    }
    q.close();
    return out;
}

bool TDbExport::ChangeStatus(int index, TTableKind kind, QString* refusal)
{
    TExportTable* row = nullptr;
    for (TExportTable& t : m_tables)
        if (t.kind == kind && t.index == index)
            row = &t;
    if (!row)
        return false;
    if (const int g = ExportTableGroup(row->name)) {
        if (refusal)
            *refusal = QCoreApplication::translate("vc::service::TDbExport", "Для експорту таблиці відмітьте пункт \"%1\"").arg(ExportGroupCaption(g));
        return false;
    }
    const bool on = !row->checked;
    setChecked(*row, on);
    loadDependencies();
    QStringList cache{row->name};
    for (int i = 0; i < cache.size(); ++i)
        for (const QString& next : (on ? m_references.masters : m_references.details).value(cache.at(i)))
            if (!cache.contains(next))
                cache << next;
    for (TExportTable& t : m_tables)
        if (cache.contains(t.name) && t.checked != on)
            setChecked(t, on);
    return true;
}

void TDbExport::CheckAll(TTableKind kind, bool checked)
{
    for (TExportTable& t : m_tables) {
        if (ExportTableGroup(t.name))
            continue;
        bool affected = false;
        if (kind == TTableKind::ttRegistry)
            affected = checked || t.kind == TTableKind::ttRegistry;
        else if (kind == TTableKind::ttDictionary)
            affected = !checked || t.kind == TTableKind::ttDictionary;
        if (affected)
            setChecked(t, checked);
    }
}

void TDbExport::CheckManualTableGroup(int group, bool checked)
{
    for (TExportTable& t : m_tables)
        if (ExportTableGroup(t.name) == group)
            setChecked(t, checked);
}

bool* TDbExport::groupOption(int group)
{
    switch (group) {
    case 1: return &isExportOrderRegistry;
    case 2: return &isExportMilitary;
    case 3: return &isExportVacation;
    case 4: return &isExportPayment;
    case 5: return &isExportAdditionalDirectory;
    case 6: return &isExportSchedule;
    default: return nullptr;
    }
}

void TDbExport::SetSQLString(const QString& table, const QString& select, const QString& alias, const QVariantMap& params)
{
    m_selection = true;
    if (TExportTable* t = find(table)) {
        t->sql = select;
        t->alias = alias;
        t->params = params;
    }
}

void TDbExport::CheckLevel(const TExportInstitution& level) { CheckInstitution(level, {}); }

bool TDbExport::CheckInstitution(const TExportInstitution& level, const QList<TExportInstitution>& institutions)
{
    if (institutions.size() > 50)
        return false;
    // every value bound; the condition names only this engine's own columns
    QString where = QStringLiteral(" where 0 = 0");
    QVariantMap params;
    const auto part = [&](const char* column, const char* name, int value) {
        if (value) {
            where += QStringLiteral(" and %1 = :%2").arg(QLatin1String(column), QLatin1String(name));
            params.insert(QLatin1String(name), value);
        }
    };
    part("DIC_OBLAST_ID", "lr", level.region);
    if (level.region)
        part("GRUPPA", "lg", level.group);
    if (level.region && level.group)
        part("TERRITORIY", "lt", level.territory);
    if (institutions.isEmpty() && level.region && level.group && level.territory && level.institution >= 0) {
        where += QStringLiteral(" and NOM_USTAN = :lu");
        params.insert(QStringLiteral("lu"), level.institution);
    }
    QStringList any;
    for (int i = 0; i < institutions.size(); ++i) {
        const TExportInstitution& k = institutions.at(i);
        any << QStringLiteral("(dic_oblast_id = :r%1 and gruppa = :g%1 and territoriy = :t%1 and nom_ustan = :u%1)").arg(i);
        params.insert(QStringLiteral("r%1").arg(i), k.region);
        params.insert(QStringLiteral("g%1").arg(i), k.group);
        params.insert(QStringLiteral("t%1").arg(i), k.territory);
        params.insert(QStringLiteral("u%1").arg(i), k.institution);
    }
    if (!any.isEmpty())
        where += QStringLiteral(" and (") + any.join(QStringLiteral(" or ")) + u')';
    // the tables that carry the institution key: the others hold no institution's rows
    QSet<QString> keyed;
    try {
        db::Transaction tr(m_db, db::TransactionParams::readOnly());
        for (const QVariantList& row :
             db::SelectRows(tr, QStringLiteral("select trim(rdb$relation_name) from rdb$relation_fields where rdb$field_name in "
                                               "('DIC_OBLAST_ID', 'GRUPPA', 'TERRITORIY', 'NOM_USTAN') group by rdb$relation_name having count(*) = 4")))
            keyed.insert(row.at(0).toString());
        tr.commit();
    } catch (const std::exception& e) {
        WriteLog(QString::fromUtf8(e.what()));
        return false;
    }
    // every table that carries the institution key holds institutions' own rows, whatever its
    // kind (the subdivisions and the heads' salaries are dictionaries of their institution): only
    // the chosen institutions' rows leave
    for (TExportTable& t : m_tables) {
        if (t.kind == TTableKind::ttAdditional || (t.name == QLatin1String("REG_USTAN") && isExportAllInstitution))
            continue;
        if (!keyed.contains(t.name)) {
            if (t.kind == TTableKind::ttRegistry) {
                setChecked(t, false);
                t.sql.clear();
            }
            continue;
        }
        if (const int g = ExportTableGroup(t.name); g && *groupOption(g))
            setChecked(t, true);
        t.sql = QStringLiteral("select * from ") + QuotedIdentifier(t.name) + where;
        t.alias.clear();
        t.params = params;
    }
    return true;
}

bool TDbExport::PersonalDataUnprotected() const
{
    return password.isEmpty() && isExportPersonnelInfo && IsChecked(QStringLiteral("REG_KADR_PD"));
}

QString TDbExport::ConstantFor(const QString& table, const QString& c) const
{
    const QString T = table.toUpper();
    if (c == QLatin1String("TRG"))
        return QStringLiteral("'0'");
    if (!isExportOrderRegistry && kOrderLinkTables.contains(T) &&
        (c.startsWith(QLatin1String("REG_NAKAZ_ID")) || c.startsWith(QLatin1String("REG_NAKAZ_TXT_ID")) ||
         c.startsWith(QLatin1String("REG_NAKAZ_TXT_P_ID"))))
        return QStringLiteral("Null");
    if (!isExportSchedule && T == QLatin1String("REG_KADR_RABOTA") && c.startsWith(QLatin1String("DIC_WORK_TYPE_ID")))
        return QStringLiteral("Null");
    if (T == QLatin1String("REG_KADR_PD")) {
        if (!isExportPersonnelPhoto && (c == QLatin1String("PHOTO") || c == QLatin1String("PHOTO_EXT")))
            return QStringLiteral("Null");
        if (!isExportPersonnelInfo && kPersonalColumns.contains(c))
            return c == QLatin1String("IDENT_KOD")                                                ? QStringLiteral("'0'")
                   : c == QLatin1String("PASPORT_SER") || c == QLatin1String("PASPORT_VID_DATE") ? QStringLiteral("Null")
                                                                                                   : QStringLiteral("'-'");
    }
    return {};
}

QString TDbExport::ColumnList(const QString& table, const QStringList& columns, const QString& alias) const
{
    QStringList out;
    for (const QString& c : columns) {
        const QString constant = ConstantFor(table, c);
        if (!constant.isEmpty())
            out << constant + QStringLiteral(" as ") + QuotedIdentifier(c);
        else
            out << (alias.isEmpty() ? QString() : alias + u'.') + QuotedIdentifier(c);
    }
    return out.join(QStringLiteral(", "));
}

void TDbExport::collect(const QString& table, QStringList* out, QStringList* visiting)
{
    if (out->contains(table) || visiting->contains(table))
        return; // written already, or a cycle: the table follows where it was first met
    const TExportTable* t = find(table);
    if (!t || t->kind == TTableKind::ttAdditional)
        return;
    visiting->append(table);
    for (const QString& master : m_references.masters.value(table)) {
        if (master == QLatin1String("DIC_WORK_TYPE") && !isExportSchedule)
            continue;
        collect(master, out, visiting);
    }
    visiting->removeLast();
    out->append(table);
    if (const int g = ExportTableGroup(table))
        *groupOption(g) = true;
}

// An attachment of its own reading tables on a thread of its own, in its own snapshot.
struct TDbExport::TExportReader {
    explicit TExportReader(const db::ConnectParams& params)
        : db(params), tr(db, db::TransactionParams{{QStringLiteral("read"), QStringLiteral("nowait"), QStringLiteral("concurrency")}})
    {
    }
    db::Database db;
    db::Transaction tr;
};

// What reading one table into its member came to.
struct TDbExport::TTableOutcome {
    enum TKind { NotRead, Skipped, Written, Failed, ArchiveLost };
    TKind kind = NotRead;
    QString failure; // the reason, for the list of failed tables
    bool io = false; // the disk, not the data
    qint64 rows = 0;
};

std::vector<std::unique_ptr<TDbExport::TExportReader>> TDbExport::openReaders(db::Transaction& tr)
{
    std::vector<std::unique_ptr<TExportReader>> readers;
    const int wanted = readerCount > 0 ? readerCount : qBound(1, QThread::idealThreadCount() / 2, 4);
    if (wanted < 2)
        return readers;
    try {
        // the attachments first, so that the reservation below lasts no longer than the snapshots take to start
        for (int i = 0; i < wanted; ++i) {
            readers.push_back(std::make_unique<TExportReader>(m_db.params()));
            readers.back()->db.attach();
        }
        // Every table is reserved against writing while the snapshots are taken: the reservation
        // is refused while any other transaction holds changes, and while it lasts nothing can be
        // changed, so every snapshot sees exactly what the export's own does. It lasts as long as
        // starting them takes; a writer meanwhile waits or, without waiting, is refused.
        db::TransactionParams reserving{{QStringLiteral("read"), QStringLiteral("nowait"), QStringLiteral("read_committed"),
                                         QStringLiteral("rec_version")}};
        {
            db::Transaction look(m_db, db::TransactionParams::readOnly());
            for (const QVariantList& row :
                 db::SelectRows(look, QStringLiteral("select trim(rdb$relation_name) from rdb$relations where coalesce(rdb$system_flag, 0) = 0 "
                                                     "and coalesce(rdb$relation_type, 0) = 0 and rdb$view_blr is null")))
                reserving.words << QStringLiteral("protected_read=") + row.at(0).toString();
            look.commit();
        }
        db::Transaction reserved(m_db, reserving);
        try {
            reserved.start();
        } catch (const db::DbError&) {
            readers.clear(); // somebody is writing: one snapshot reads everything
            return readers;
        }
        tr.start();
        for (const auto& r : readers)
            r->tr.start();
        reserved.commit();
    } catch (const std::exception& e) {
        WriteLog(QStringLiteral("Export: the tables are read one by one: ") + QString::fromUtf8(e.what()));
        readers.clear();
    }
    return readers;
}

TDbExport::TTableOutcome TDbExport::exportTable(db::Database& db, db::Transaction& tr, const TExportTable& t, TArchive& arc) const
{
    TTableOutcome o;
    const QString& name = t.name;
    if (m_selection && t.kind == TTableKind::ttRegistry && t.sql.isEmpty()) {
        o.kind = TTableOutcome::Skipped; // a selection export carries only the rows its selects pick
        return o;
    }
    const auto failure = [&](TTableOutcome::TKind kind, const QString& reason, bool io) {
        WriteLog(QStringLiteral("Error: ") + name + QStringLiteral("->") + reason);
        o.kind = kind;
        o.failure = reason.section(u'\n', 0, 0);
        o.io = io;
        return o;
    };
    QIODevice* out = nullptr; // the table's member, while it is open in the archive
    try {
        const QStringList columns =
            db::SelectTexts(tr,
                            QStringLiteral("select trim(rf.rdb$field_name) from rdb$relation_fields rf join rdb$fields f on "
                                           "f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = :t and "
                                           "f.rdb$computed_blr is null order by rf.rdb$field_position"),
                            {{QStringLiteral("t"), name}});
        if (columns.isEmpty()) {
            WriteLog(QStringLiteral("Error: in get count records of ") + name);
            o.kind = TTableOutcome::Failed;
            o.failure = QCoreApplication::translate("vc::service::TDbExport", "таблиці немає в базі");
            return o;
        }
        const QString sql = t.sql.isEmpty()
                                ? QStringLiteral("select ") + ColumnList(name, columns, {}) + QStringLiteral(" from ") + QuotedIdentifier(name)
                                : QStringLiteral("select ") + ColumnList(name, columns, QStringLiteral("VC_ROWS")) +
                                      QStringLiteral(" from (") + t.sql + QStringLiteral(") VC_ROWS");
        const QString member = name + QStringLiteral(".dat");
        db::Query q(db, tr);
        q.prepare(sql);
        q.setParams(t.params);
        q.execute();
        QList<TBatchColumn> batch;
        for (const db::FieldInfo& f : q.fields()) {
            TBatchColumn c = TBatchColumn::of(f);
            // a column left out is marked as the bare NULL it is, so that an importer keeps its
            // own value instead of taking the NULL for one
            if (ConstantFor(name, f.name) == QLatin1String("Null")) {
                c.sqlType = qint16(btNull | 1);
                c.subType = c.scale = c.length = 0;
            }
            batch << c;
        }
        // the rows go straight into the archive, packed as they come (with the quick preset the
        // row files take)
        out = arc.AddArchiveStream(member, TMemberContent::Rows);
        if (!out)
            return failure(TTableOutcome::ArchiveLost, arc.GetError(), true);
        TBatchFileWriter w;
        bool ok = w.Open(out, member, batch);
        if (TBatchFileWriter::CanWriteRaw(batch, q)) {
            while (ok && q.nextRaw())
                ok = w.WriteRawRow(q);
        } else {
            while (ok && q.next())
                ok = w.WriteRow(q.row());
        }
        q.close();
        ok = w.Close() && ok;
        // a table without rows has no member
        if (!arc.CloseArchiveStream(std::exchange(out, nullptr), ok && w.Rows() > 0))
            return failure(TTableOutcome::ArchiveLost, arc.GetError(), true);
        if (!ok)
            return failure(TTableOutcome::Failed, w.Error(), true);
        o.kind = TTableOutcome::Written;
        o.rows = w.Rows();
    } catch (const std::exception& e) {
        if (out)
            arc.CloseArchiveStream(out, false);
        return failure(TTableOutcome::Failed, QString::fromUtf8(e.what()), false);
    }
    return o;
}

bool TDbExport::DoExport()
{
    m_error.clear();
    m_written.clear();
    m_order.clear();
    for (TExportTable& t : m_tables) {
        t.recordCount = 0;
        t.version = 0;
    }
    for (int g = 1; g <= 6; ++g)
        CheckManualTableGroup(g, *groupOption(g));
    if (CheckCount(TTableKind::ttRegistry) + CheckCount(TTableKind::ttDictionary) == 0) {
        m_error = QCoreApplication::translate("vc::service::TDbExport", "Оберіть таблиці для експорту");
        return false;
    }
    if (filePath.trimmed().isEmpty()) {
        m_error = QCoreApplication::translate("vc::service::TDbExport", "Вкажіть файл для експорту");
        return false;
    }
    if (!filePath.endsWith(QLatin1String(".7z"), Qt::CaseInsensitive)) {
        m_error = QCoreApplication::translate("vc::service::TDbExport", "Файл експорту має бути архівом 7-Zip (.7z)");
        return false;
    }
    WriteLog(QStringLiteral("Warning: Export start"));
    loadDependencies();
    QStringList order, visiting;
    for (const TExportTable& t : std::as_const(m_tables))
        if (t.checked)
            collect(t.name, &order, &visiting);

    TArchive arc(false);
    const QDir folder(arc.TempDirectory);
    // each table's file is packed on a thread of its own as soon as it is written
    arc.ArchiveName = filePath;
    arc.Password = password;
    arc.CompressionLevel = 5;
    if (!arc.BeginArchive()) {
        m_error = arc.GetError();
        return false;
    }
    QStringList failed;
    bool ioFailed = false; // a row file could not be written: the disk, not the data
    QString gdbVer;
    // one snapshot, read only, of the engine's own
    db::Transaction tr(m_db, db::TransactionParams{{QStringLiteral("read"), QStringLiteral("nowait"), QStringLiteral("concurrency")}});
    try {
        // more attachments read at once when their snapshots are sure to be this one's
        const std::vector<std::unique_ptr<TExportReader>> readers = openReaders(tr);
        m_readersUsed = readers.empty() ? 1 : int(readers.size());
        if (!tr.isActive())
            tr.start();
        if (readers.size() > 1)
            WriteLog(QStringLiteral("Export: %1 readers").arg(readers.size()));
        if (IWaitWindow* wait = WaitWindow()) {
            wait->setCaption(QCoreApplication::translate("vc::service::TDbExport", "Відбувається експорт інформації"));
            wait->setProgressCount(1);
            wait->setProgressParams(1, 0, int(order.size()));
        }
        std::vector<TTableOutcome> outcomes(size_t(order.size()));
        const auto showTable = [&](int index, int done) {
            if (IWaitWindow* wait = WaitWindow()) {
                wait->setCaption(QCoreApplication::translate("vc::service::TDbExport", "Відбувається експорт інформації: ") + find(order.at(index))->description);
                wait->setProgress(1, done);
            }
        };
        if (readers.empty()) {
            // the gauge moves when a table is through
            for (int i = 0; i < order.size(); ++i) {
                showTable(i, i);
                outcomes[size_t(i)] = exportTable(m_db, tr, *find(order.at(i)), arc);
                if (outcomes.at(size_t(i)).kind == TTableOutcome::ArchiveLost)
                    break; // the archive is lost: the other tables need not be read
            }
        } else {
            // the largest tables first, so that the longest packing starts soonest: a table's size
            // shows, roughly, in the pages that list its data pages
            QList<int> queue;
            for (int i = 0; i < order.size(); ++i)
                queue << i;
            try {
                QHash<QString, qint64> pages;
                db::Query q(m_db, tr);
                q.prepare(QStringLiteral("select trim(r.rdb$relation_name), count(*) from rdb$pages p join rdb$relations r on "
                                         "r.rdb$relation_id = p.rdb$relation_id where p.rdb$page_type = 4 group by 1"));
                q.execute();
                while (q.next())
                    pages.insert(q.value(0).toString(), q.value(1).toLongLong());
                std::stable_sort(queue.begin(), queue.end(),
                                 [&](int a, int b) { return pages.value(order.at(a)) > pages.value(order.at(b)); });
            } catch (const db::DbError&) {
                // in the order of the list, then
            }
            std::atomic<int> next{0}, done{0}, started{0};
            std::atomic<bool> stop{false};
            std::vector<std::thread> threads;
            for (const auto& r : readers)
                threads.emplace_back([&, reader = r.get()] {
                    for (int n = next++; n < queue.size() && !stop; n = next++) {
                        const int i = queue.at(n);
                        started = i;
                        outcomes[size_t(i)] = exportTable(reader->db, reader->tr, *find(order.at(i)), arc);
                        if (outcomes.at(size_t(i)).kind == TTableOutcome::ArchiveLost)
                            stop = true;
                        ++done;
                    }
                });
            while (done < order.size() && !stop) {
                showTable(qMin(int(started), int(order.size()) - 1), done);
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 100);
                QThread::msleep(50);
            }
            for (std::thread& t : threads)
                t.join();
            for (const auto& r : readers)
                r->tr.commit();
        }
        for (int i = 0; i < order.size(); ++i) {
            const QString& name = order.at(i);
            TExportTable& t = *find(name);
            const TTableOutcome& o = outcomes.at(size_t(i));
            if (o.kind == TTableOutcome::NotRead || o.kind == TTableOutcome::Skipped)
                continue;
            if (o.kind != TTableOutcome::Written) {
                failed << name + QStringLiteral(" (") + o.failure + u')';
                ioFailed = ioFailed || o.io;
                continue;
            }
            t.recordCount = o.rows;
            if (t.kind == TTableKind::ttDictionary) {
                db::Query v(m_db, tr);
                t.version = v.firstValue(QStringLiteral("select max(version) from dic_tables where trim(nazva) = :n"), {{QStringLiteral("n"), name}})
                                .value_or(QVariant())
                                .toLongLong();
            }
            m_written.insert(name, t.recordCount);
            m_order << name;
        }
        db::Query v(m_db, tr);
        gdbVer = v.firstValue(QStringLiteral("select first 1 gdb_ver from prg_tuning")).value_or(QVariant()).toString().trimmed();
        tr.commit();
    } catch (const std::exception& e) {
        if (tr.isActive())
            tr.rollback();
        m_error = QCoreApplication::translate("vc::service::TDbExport", "Помилка під час експорту даних") + u'\n' + QString::fromUtf8(e.what());
        WriteLog(QStringLiteral("Export completed with unknown error..."));
        m_written.clear();
        return false;
    }
    // a write refused for space (the disk full, the quota, the largest file the system allows):
    // told as such, with the older file of that name as it was
    const bool existed = QFileInfo::exists(filePath);
    const auto spaceRefused = [&](const QString& texts) {
        const int code = SpaceErrorOfText(texts + u'\n' + arc.ErrorDetail());
        if (!code)
            return false;
        m_error = QCoreApplication::translate("vc::service::TDbExport", "Експорт не виконано: не вдалося записати архів експорту, %1.")
                      .arg(FileErrorReason(code));
        if (existed)
            m_error += u'\n' + QCoreApplication::translate("vc::service::TDbExport", "Файл \"%1\", що був раніше, залишився без змін.")
                                   .arg(QDir::toNativeSeparators(filePath));
        WriteLog(QStringLiteral("Export completed with error: ") + texts + u' ' + arc.ErrorDetail());
        m_written.clear();
        return true;
    };
    if (!failed.isEmpty()) {
        if (ioFailed && spaceRefused(failed.join(u'\n')))
            return false;
        m_error = QCoreApplication::translate("vc::service::TDbExport", "Експорт не виконано: не вдалося записати таблиці:\n%1").arg(failed.join(u'\n'));
        if (ioFailed)
            m_error = QCoreApplication::translate("vc::service::TDbExport", "Помилка вводу/виводу\r\nБудь ласка вийдіть з програми і спробуйте ще раз") +
                      u'\n' + m_error;
        WriteLog(QStringLiteral("Export completed with error: ") + failed.join(QStringLiteral(", ")));
        m_written.clear();
        return false;
    }
    TRcIni rc;
    for (const TExportTable& t : std::as_const(m_tables)) {
        if (t.checked && t.recordCount > 0)
            rc.recCount.append({t.name, t.recordCount});
    }
    for (const TExportTable& t : std::as_const(m_tables)) {
        if (t.checked && t.version > 0)
            rc.dicVersion.append({t.name, t.version});
    }
    QString writeError;
    const auto writeFile = [&](const QString& name, const QByteArray& bytes) {
        QFile f(folder.filePath(name));
        const bool ok = f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush() &&
                        (f.close(), f.error() == QFileDevice::NoError);
        if (!ok)
            writeError = f.errorString();
        return ok;
    };
    if (!writeFile(QStringLiteral("version.xml"), VersionXmlBytes(gdbVer)) || !writeFile(QStringLiteral("rc.ini"), RcIniBytes(rc))) {
        if (spaceRefused(writeError))
            return false;
        m_error = QCoreApplication::translate("vc::service::TDbExport", "Помилка під час експорту даних");
        m_written.clear();
        return false;
    }
    if (IWaitWindow* wait = WaitWindow())
        wait->setCaption(QCoreApplication::translate("vc::service::TDbExport", "Зачекайте, будь ласка. Відбувається резервування"));
    if (!arc.AddArchiveFile(folder.filePath(QStringLiteral("version.xml"))) || !arc.AddArchiveFile(folder.filePath(QStringLiteral("rc.ini"))) ||
        !arc.FinishArchive()) {
        if (spaceRefused(QString()))
            return false;
        m_error = arc.GetError();
        m_written.clear();
        return false;
    }
    WriteLog(QStringLiteral("Export completed successfully"));
    return true;
}

QList<TExchangeTable> ReadExchangeFile(const QString& path, QString* error, const QString& password)
{
    QList<TExchangeTable> out;
    TExchangeArchiveReader reader;
    if (!reader.Open(path, password)) {
        if (error)
            *error = reader.Error();
        return out;
    }
    QStringList tables;
    for (const auto& entry : reader.RcIni().recCount)
        if (reader.HasTable(entry.first))
            tables << entry.first;
    // each row file read as the archive unpacks it (the next one begun meanwhile), nothing
    // written to the disk; its rows count once the member has come out whole
    reader.Prefer(tables);
    const auto failed = [&](const QString& why) {
        if (error)
            *error = why;
        return QList<TExchangeTable>();
    };
    for (const QString& name : std::as_const(tables)) {
        const std::unique_ptr<TExchangeTableStream> file = reader.OpenTable(name);
        if (!file)
            return failed(reader.Error());
        TBatchFileReader r;
        TExchangeTable table{name, {}};
        if (r.Open(file->Device(), file->Name(), file->Size())) {
            QList<QVariant> row;
            while (r.ReadRow(&row)) {
                QVariantMap m;
                for (int i = 0; i < row.size(); ++i)
                    if (row.at(i).isValid())
                        m.insert(r.Columns().at(i).name, row.at(i));
                table.rows.append(m);
            }
        }
        // a row file cut short because the unpacking failed is the archive's fault
        if (file->Failed())
            return failed(file->Error());
        if (!r.Error().isEmpty())
            return failed(r.Error());
        if (!file->Finish())
            return failed(file->Error());
        out.append(table);
    }
    return out;
}

} // namespace vc::service
