#include "core/metadata/StructPatch.h"

#include <QCoreApplication>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/log/Log.h"
#include "core/objects/DefaultTransaction.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <algorithm>
#include <vector>

namespace vc {

namespace {

// The role that gets all rights on the tables the patch creates.
const QString kAdminRole = QStringLiteral("POWERADMIN");

struct Column {
    const char *name;
    const char *ddl;
};

// One value the database's metadata answers for a step's test, read in its own read-only
// transaction; the statement stays prepared, since the same test runs for every step.
QVariant metadataValue(db::Database &database, const QString &sql, const QVariantMap &params) {
    db::Transaction tr(database, db::TransactionParams::readOnly());
    db::Query q(database, tr);
    q.setKeepPrepared(true);
    q.setSql(sql);
    q.setParams(params);
    return q.scalar();
}

} // namespace

// One step of the patch:
// - a table step (columns empty) creates `table` when it is missing, running each group of
//   `transactions` in a transaction of its own;
// - a column step adds each of `columns` that `table` lacks, all in one transaction, and then,
//   when the column `followUpColumn` was among them, runs `followUp` (which fills it);
// - a widening step (widenTo > 0) widens the text column `columns[0]` to `widenTo` characters
//   when it is narrower.
struct TStructPatch::Step {
    const char *table;
    std::vector<std::vector<const char *>> transactions;
    std::vector<Column> columns;
    const char *followUpColumn = nullptr;
    const char *followUp = nullptr;
    int widenTo = 0;
};

namespace {

// The steps in the order they run. Every column is tested on its own: a column that exists
// never keeps the step from adding the others next to it.
const std::vector<TStructPatch::Step> &patchSteps() {
    static const std::vector<TStructPatch::Step> steps = {
        {"POSTTRANSFER",
         {{"CREATE TABLE POSTTRANSFER ( DIC_OBLAST_ID          KOD NOT NULL, GRUPPA                 INTEGER NOT NULL, "
           "TERRITORIY             INTEGER NOT NULL, NOM_USTAN              INTEGER NOT NULL, "
           "REG_KADR_PD_ID         KOD NOT NULL, REG_KADR_RABOTA_ID     KOD NOT NULL, "
           "TRANSFER_RABOTA_ID     KOD NOT NULL, TRANSFERDATE           TIMESTAMP, "
           "NAZVA_PODR             VARCHAR(1000) COLLATE WIN1251_UA, NAZVA_POS              VARCHAR(1000) COLLATE WIN1251_UA ) ",
           "ALTER TABLE POSTTRANSFER ADD CONSTRAINT PK_POSTTRANSFER PRIMARY KEY "
           "(DIC_OBLAST_ID,GRUPPA,TERRITORIY,NOM_USTAN,REG_KADR_PD_ID,REG_KADR_RABOTA_ID)"},
          {"GRANT ALL ON POSTTRANSFER TO POWERADMIN"}},
         {}},
        {"REG_VACATION_REST",
         {{"CREATE TABLE REG_VACATION_REST ( DIC_OBLAST_ID   KOD NOT NULL, GRUPPA          KOD NOT NULL, "
           "TERRITORIY      KOD NOT NULL, NOM_USTAN       KOD NOT NULL, REG_KADR_PD_ID  KOD NOT NULL, "
           "POSTNAME        VARCHAR(512), PODRNAME        VARCHAR(512), VTYPE           INTEGER, "
           "BPERIOD         DATE, EPERIOD         DATE, REST            INTEGER, TYPENAME        VARCHAR(512), "
           "POSTID          KOD)"},
          {"GRANT ALL ON REG_VACATION_REST TO POWERADMIN"}},
         {}},
        {"REPORTS",
         {{"CREATE TABLE REPORTS ( REPORTID       INTEGER NOT NULL, RECORDTYPE     INTEGER DEFAULT 0 NOT NULL, "
           "PART           INTEGER DEFAULT 0 NOT NULL, CONFIGURATION  VARCHAR(32762) COLLATE WIN1251_UA)"},
          {"GRANT ALL ON REPORTS TO POWERADMIN"}},
         {}},
        {"REG_KADR_VIDP", {}, {{"REG_KEY_RABOTA_ID", "ALTER TABLE REG_KADR_VIDP ADD REG_KEY_RABOTA_ID INTEGER"}}},
        {"REG_NAKAZ_TXT_P", {}, {{"MERGED_P_ID", "ALTER TABLE REG_NAKAZ_TXT_P ADD MERGED_P_ID KOD"}}},
        {"REG_KADR_VIDP", {}, {{"ADDDAYS", "ALTER TABLE REG_KADR_VIDP ADD ADDDAYS INTEGER"}}},
        {"REG_KADR_VIDP", {}, {{"SUBDAYS", "ALTER TABLE REG_KADR_VIDP ADD SUBDAYS INTEGER"}}},
        {"REG_USTAN", {}, {{"WEBSITE", "ALTER TABLE REG_USTAN ADD WEBSITE VARCHAR(1000)"}}},
        {"REG_KADR_VIYSK",
         {},
         {{"MESSAGE_DATE", "ALTER TABLE reg_kadr_viysk ADD MESSAGE_DATE TIMESTAMP"},
          {"MESSAGE_NUMBER", "ALTER TABLE reg_kadr_viysk ADD MESSAGE_NUMBER VARCHAR(128)"}}},
        {"REG_KADR_VIYSK",
         {},
         {{"DOCDATE", "ALTER TABLE REG_KADR_VIYSK ADD DOCDATE TIMESTAMP"},
          {"DOCISSUED", "ALTER TABLE REG_KADR_VIYSK ADD DOCISSUED VARCHAR(1024) CHARACTER SET WIN1251 COLLATE WIN1251_UA"},
          {"DELAYTERM", "ALTER TABLE REG_KADR_VIYSK ADD DELAYTERM VARCHAR(512) CHARACTER SET WIN1251 COLLATE WIN1251_UA"},
          {"DELAYREASON",
           "ALTER TABLE REG_KADR_VIYSK ADD DELAYREASON VARCHAR(512) CHARACTER SET WIN1251 COLLATE WIN1251_UA"},
          {"RESERVATIONTERM",
           "ALTER TABLE REG_KADR_VIYSK ADD RESERVATIONTERM VARCHAR(512) CHARACTER SET WIN1251 COLLATE WIN1251_UA"},
          {"MPDATE", "ALTER TABLE REG_KADR_VIYSK ADD MPDATE TIMESTAMP"},
          {"MPNUMBER", "ALTER TABLE REG_KADR_VIYSK ADD MPNUMBER VARCHAR(64) CHARACTER SET WIN1251 COLLATE WIN1251_UA"},
          {"PASSERVICE", "ALTER TABLE REG_KADR_VIYSK ADD PASSERVICE CHAR(3) CHARACTER SET WIN1251 COLLATE WIN1251_UA"}}},
        {"REG_KADR_VIYSK",
         {},
         {{"VODTIME", "ALTER TABLE REG_KADR_VIYSK ADD VODTIME TIME"},
          {"RESERVATION", "ALTER TABLE REG_KADR_VIYSK ADD RESERVATION SMALLINT DEFAULT 0 NOT NULL"}},
         "RESERVATION",
         "update reg_kadr_viysk set reg_kadr_viysk.reservation = 1 where not((reg_kadr_viysk.reservationterm is null) "
         "or (reg_kadr_viysk.reservationterm = ''))"},
        {"REG_KADR_KVAL", {}, {{"CERTIFICATE_NUM_K", nullptr}}, nullptr, nullptr, 32},
        {"REG_KADR_VIYSK", {}, {{"POSV_NOM", nullptr}}, nullptr, nullptr, 32},
        {"REG_KADR_VIYSK", {}, {{"VIDST_TERMIN", nullptr}}, nullptr, nullptr, 128},
        {"REG_KADR_VIYSK_CHANGE",
         {{"CREATE TABLE REG_KADR_VIYSK_CHANGE (DIC_OBLAST_ID          KOD NOT NULL, GRUPPA                 INTEGER NOT NULL, "
           "TERRITORIY             INTEGER NOT NULL, NOM_USTAN              INTEGER NOT NULL, "
           "REG_KADR_PD_ID         KOD NOT NULL, REG_KADR_VIYSK_CHANGE_ID  KOD NOT NULL, "
           "MESSAGENUM             VARCHAR(32) COLLATE WIN1251_UA, MESSAGEDATE            DATE, "
           "CHANGEDATA             VARCHAR(1024) COLLATE WIN1251_UA, CHANGEDOC              VARCHAR(1024) COLLATE WIN1251_UA)"},
          {"ALTER TABLE REG_KADR_VIYSK_CHANGE ADD CONSTRAINT PK_REG_KADR_VIYSK_CHANGE PRIMARY KEY "
           "(DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID, REG_KADR_VIYSK_CHANGE_ID)",
           "ALTER TABLE REG_KADR_VIYSK_CHANGE ADD CONSTRAINT FK_REG_KADR_VIYSK_CHANGE_1 FOREIGN KEY "
           "(DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) REFERENCES REG_KADR_PD "
           "(DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) ON DELETE CASCADE ON UPDATE CASCADE",
           "GRANT ALL ON REG_KADR_VIYSK_CHANGE TO POWERADMIN"}},
         {}},
        {"DIC_PODRAZD", {}, {{"MED_LEVEL", "ALTER TABLE DIC_PODRAZD ADD med_level VARCHAR(12)"}}},
        {"REG_KADR_PD", {}, {{"AFTEREDU", "ALTER TABLE REG_KADR_PD ADD AFTEREDU SMALLINT"}}},
        // The mapping rows go with the worker: its key columns cannot be set to null.
        {"REG_KADR_KVAL_MAPPING",
         {{"CREATE TABLE REG_KADR_KVAL_MAPPING (DIC_OBLAST_ID INTEGER NOT NULL,GRUPPA INTEGER NOT NULL,"
           "TERRITORIY INTEGER NOT NULL,NOM_USTAN INTEGER NOT NULL,REG_KADR_PD_ID INTEGER NOT NULL,"
           "FIO VARCHAR(1000),DATE_INST TIMESTAMP)",
           "ALTER TABLE REG_KADR_KVAL_MAPPING ADD CONSTRAINT FK_KADR_KVAL_MAPPING FOREIGN KEY "
           "(DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) REFERENCES REG_KADR_PD "
           "(DIC_OBLAST_ID, GRUPPA, TERRITORIY, NOM_USTAN, REG_KADR_PD_ID) ON UPDATE CASCADE ON DELETE CASCADE"},
          {"GRANT ALL ON REG_KADR_KVAL_MAPPING TO POWERADMIN"}},
         {}},
        {"DIC_PROHODG", {}, {{"CODE", "ALTER TABLE DIC_PROHODG ADD CODE VARCHAR(4) DEFAULT ''"}}},
        {"DIC_PODRAZD", {}, {{"SEPARATE", "ALTER TABLE DIC_PODRAZD ADD SEPARATE SMALLINT DEFAULT 0 NOT NULL"}}},
        {"REG_KADR_RABOTA",
         {},
         {{"NOTES", "ALTER TABLE REG_KADR_RABOTA ADD NOTES VARCHAR(512) CHARACTER SET WIN1251 COLLATE WIN1251_UA"}}},
        {"REG_KADR_VIDP",
         {},
         {{"NOTES", "ALTER TABLE REG_KADR_VIDP ADD NOTES VARCHAR(512) CHARACTER SET WIN1251 COLLATE WIN1251_UA"}}},
        {"USR$USERS",
         {{"CREATE TABLE USR$USERS ( LOGIN             VARCHAR(32) NOT NULL, NAME              VARCHAR(256), "
           "DIC_OBLAST_ID          KOD, GRUPPA                 KOD, TERRITORIY             KOD, "
           "NOM_USTAN              KOD ) ",
           "ALTER TABLE USR$USERS ADD CONSTRAINT PK_USR$USERS PRIMARY KEY (LOGIN)"},
          {"GRANT ALL ON USR$USERS TO POWERADMIN"}},
         {}},
    };
    return steps;
}
} // namespace

TStructPatch::TStructPatch(db::Database &db) : m_db(db) {}

void TStructPatch::noteChange(const QString &what) {
    m_changes << what;
    WriteLog(QStringLiteral("Структура бази даних: ") + what);
}

void TStructPatch::execute(const QStringList &statements) {
    db::Transaction tr(m_db);
    tr.start();
    for (const QString &sql : statements)
        m_db.executeImmediate(tr, sql);
    tr.commit(); // a failure leaves `tr` to roll back
    for (const QString &sql : statements)
        noteChange(sql.simplified());
}

bool TStructPatch::TableExists(const QString &table) {
    return metadataValue(m_db,
                         QStringLiteral("select rdb$relations.rdb$relation_id from rdb$relations "
                                        "where rdb$relations.rdb$relation_name = :name"),
                         {{QStringLiteral("name"), table.toUpper()}})
        .isValid();
}

bool TStructPatch::ColumnExists(const QString &table, const QString &column) {
    return metadataValue(m_db,
                         QStringLiteral("select rdb$field_name from RDB$RELATION_FIELDS "
                                        "where rdb$relation_name = :tablename and rdb$field_name = :fieldname"),
                         {{QStringLiteral("tablename"), table.toUpper()}, {QStringLiteral("fieldname"), column.toUpper()}})
        .isValid();
}

int TStructPatch::TextColumnLength(const QString &table, const QString &column) {
    const QVariant v = metadataValue(
        m_db,
        QStringLiteral("select RDB$FIELDS.rdb$field_length from RDB$RELATION_FIELDS left join RDB$FIELDS on "
                       "(RDB$FIELDS.rdb$field_name = RDB$RELATION_FIELDS.rdb$field_source) "
                       "where RDB$RELATION_FIELDS.RDB$RELATION_NAME = :table and "
                       "RDB$RELATION_FIELDS.RDB$FIELD_NAME = :field and RDB$FIELDS.RDB$FIELD_TYPE = 37"),
        {{QStringLiteral("table"), table.toUpper()}, {QStringLiteral("field"), column.toUpper()}});
    return v.isValid() ? v.toInt() : 0;
}

bool TStructPatch::HasAnyRight(const QString &user, const QString &table) {
    return metadataValue(m_db,
                         QStringLiteral("select first 1 rdb$privilege from rdb$user_privileges "
                                        "where rdb$user = :username and rdb$relation_name = :tablename"),
                         {{QStringLiteral("username"), user.toUpper()}, {QStringLiteral("tablename"), table.toUpper()}})
        .isValid();
}

void TStructPatch::grant(const QString &table) {
    execute({QStringLiteral("GRANT ALL ON %1 TO %2").arg(table.toUpper(), kAdminRole)});
}

bool TStructPatch::IsExistPostTransferTable() {
    const QString table = QStringLiteral("POSTTRANSFER");
    if (!TableExists(table))
        return false;
    if (!HasAnyRight(kAdminRole, table))
        grant(table);
    return true;
}

bool TStructPatch::IsExistUsersTable() { return TableExists(QStringLiteral("USR$USERS")); }

void TStructPatch::createTable(const Step &step) {
    const QString table = QLatin1String(step.table);
    const bool exists = table == u"POSTTRANSFER" ? IsExistPostTransferTable()
                        : table == u"USR$USERS"  ? IsExistUsersTable()
                                                 : TableExists(table);
    if (exists)
        return;
    for (const auto &group : step.transactions) {
        QStringList statements;
        for (const char *sql : group)
            statements << QString::fromUtf8(sql);
        execute(statements);
    }
}

void TStructPatch::addColumns(const Step &step) {
    const QString table = QLatin1String(step.table);
    QStringList statements;
    bool followUp = false;
    for (const Column &c : step.columns) {
        if (ColumnExists(table, QLatin1String(c.name)))
            continue;
        statements << QString::fromUtf8(c.ddl);
        if (step.followUpColumn && qstrcmp(step.followUpColumn, c.name) == 0)
            followUp = true;
    }
    if (statements.isEmpty())
        return;
    execute(statements);
    if (followUp) {
        db::Transaction tr(m_db);
        tr.start();
        db::Query q(m_db, tr);
        q.setSql(QString::fromUtf8(step.followUp));
        q.execute();
        const quint64 rows = q.rowsAffected();
        tr.commit();
        if (rows > 0)
            noteChange(QStringLiteral("%1 (%2)").arg(QString::fromUtf8(step.followUp).simplified()).arg(rows));
    }
}

void TStructPatch::widen(const QString &table, const QString &column, int length) {
    const int current = TextColumnLength(table, column);
    if (current < 1 || current >= length)
        return;
    const QString sql = QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE VARCHAR(%3)").arg(table, column).arg(length);
    try {
        execute({sql});
    } catch (const std::exception &e) {
        // The column keeps its width; the other steps go on.
        WriteLog(QStringLiteral("Структура бази даних: %1 не виконано: %2").arg(sql, QString::fromLocal8Bit(e.what())));
    }
}

void TStructPatch::runStep(const Step &step) {
    if (step.widenTo > 0)
        widen(QLatin1String(step.table), QLatin1String(step.columns.front().name), step.widenTo);
    else if (step.columns.empty())
        createTable(step);
    else
        addColumns(step);
}

// Indexes later program versions need on existing databases (a new database gets them from its
// creation scripts, under the same names): the posts on a staff row and the pay rows of a post,
// which the staff and tariff lists and the salary recalculation read row by row and post by post;
// the records of an order's items in the eight tables an order links, which the order texts and
// the order's deletion look up item by item; the vacations of a post, and those of no post, which
// the register check looks for.
const std::vector<TStructPatch::Index> &TStructPatch::Indexes() {
    static const std::vector<Index> indexes = [] {
        std::vector<Index> all = {
            {"IX_REG_KADR_RABOTA_SHTAT", "REG_KADR_RABOTA",
             {"ORG_DIC_OBLAST_ID", "ORG_GRUPPA", "ORG_TERRITORIY", "ORG_NOM_USTAN", "REG_SHTAT_ID"}},
            {"IX_REG_KADR_OPL_POST", "REG_KADR_OPL",
             {"ORG_DIC_OBLAST_ID", "ORG_GRUPPA", "ORG_TERRITORIY", "ORG_NOM_USTAN", "ORG_REG_KADR_PD_ID", "REG_KADR_RABOTA_ID"}},
            {"IX_REG_KADR_VIDP_POST", "REG_KADR_VIDP",
             {"REG_KADR_RABOTA_ID", "DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN", "REG_KADR_PD_ID"}},
            // the staff-type names of the posts, which the start's check walks name by name
            {"IX_REG_KADR_RABOTA_MED_PRAC", "REG_KADR_RABOTA", {"NAZVA_MED_PRAC"}},
        };
        // the order's link, and the ending order's link of posts and pay rows (suffix "0")
        const struct {
            const char *table;
            bool second;
        } linked[] = {{"REG_KADR_RABOTA", true}, {"REG_KADR_ATTEST", false}, {"REG_KADR_VIDP", false},
                      {"REG_KADR_PRIZV", false}, {"REG_KADR_TRUD", false},   {"REG_KADR_OPL", true},
                      {"REG_KADR_KVAL", false},  {"REG_KADR_NEPRAC", false}};
        for (const auto &t : linked)
            for (const QString &suffix : {QStringLiteral("0"), QString()}) {
                if (!suffix.isEmpty() && !t.second)
                    continue;
                // the order first: a read by the institution or the worker alone keeps to its own index
                QStringList columns{QStringLiteral("DIC_GR_NAKAZ_ID") + suffix, QStringLiteral("REG_NAKAZ_ID") + suffix,
                                    QStringLiteral("DIC_OBLAST_ID"), QStringLiteral("GRUPPA"), QStringLiteral("TERRITORIY"),
                                    QStringLiteral("NOM_USTAN"), QStringLiteral("REG_NAKAZ_TXT_ID") + suffix,
                                    QStringLiteral("REG_NAKAZ_TXT_P_ID") + suffix};
                all.push_back({QStringLiteral("IX_%1_ORDER%2").arg(QLatin1String(t.table), suffix), QLatin1String(t.table),
                               columns});
            }
        return all;
    }();
    return indexes;
}

// An index is there when one of its name exists, or one on the same columns in the same order
// under any name (made by hand, or a key's). A table or a column that is missing leaves its index
// out. A failure (the table in use by another connection, say) is logged and the run goes on: the
// next log-on tries again.
void TStructPatch::createMissingIndexes() {
    QSet<QString> names;
    QHash<QString, QList<QStringList>> onTable; // table -> the column lists of its indexes
    QHash<QString, QSet<QString>> columns;      // table -> its columns
    {
        db::Transaction tr(m_db, db::TransactionParams::readOnly());
        db::Query q(m_db, tr);
        q.setSql(QStringLiteral("select trim(i.rdb$relation_name), trim(i.rdb$index_name), trim(s.rdb$field_name) "
                                "from rdb$indices i join rdb$index_segments s on s.rdb$index_name = i.rdb$index_name "
                                "where i.rdb$expression_blr is null "
                                "order by i.rdb$relation_name, i.rdb$index_name, s.rdb$field_position"));
        q.execute();
        QString table, index;
        QStringList segments;
        auto flush = [&] {
            if (!index.isEmpty())
                onTable[table].append(segments);
        };
        while (q.next()) {
            const QString t = q.value(0).toString(), i = q.value(1).toString();
            if (t != table || i != index) {
                flush();
                table = t;
                index = i;
                segments.clear();
                names.insert(i);
            }
            segments << q.value(2).toString();
        }
        flush();
        q.close();
        q.setSql(QStringLiteral("select trim(rdb$relation_name), trim(rdb$field_name) from rdb$relation_fields "
                                "where rdb$relation_name starting with 'REG_KADR_'"));
        q.execute();
        while (q.next())
            columns[q.value(0).toString()].insert(q.value(1).toString());
    }
    for (const Index &ix : Indexes()) {
        if (names.contains(ix.name) || onTable.value(ix.table).contains(ix.columns))
            continue;
        const QSet<QString> &have = columns[ix.table];
        if (have.isEmpty() || std::any_of(ix.columns.begin(), ix.columns.end(), [&](const QString &c) { return !have.contains(c); }))
            continue;
        const QString sql = QStringLiteral("CREATE INDEX %1 ON %2 (%3)").arg(ix.name, ix.table, ix.columns.join(QStringLiteral(", ")));
        try {
            execute({sql});
        } catch (const std::exception &e) {
            const auto *dbe = dynamic_cast<const db::DbError *>(&e);
            WriteLog(QStringLiteral("Структура бази даних: %1 не виконано: %2")
                         .arg(sql, dbe ? dbe->text() : QString::fromLocal8Bit(e.what())));
        }
    }
}

void TStructPatch::renameStaffTypes() {
    struct Rename {
        int id;
        const char *from, *name, *shortName;
    };
    // The first frees the name that the second gives to type 4.
    static const Rename renames[] = {
        {5, "фармацевти", "фармацевти (середня освіта)", "фармацевти (сер.осв.)"},
        {4, "провізори", "фармацевти", "фармацевти"},
    };
    // Once renamed, the names are not found again: a read tells so without a write transaction.
    {
        db::Transaction tr(m_db, db::TransactionParams::readOnly());
        db::Query q(m_db, tr);
        q.setSql(QStringLiteral("select count(*) from dic_med_prac where (dic_med_prac_id = :id1 and nazva = :old1) or "
                                "(dic_med_prac_id = :id2 and nazva = :old2)"));
        q.setParam(QStringLiteral("id1"), renames[0].id);
        q.setParam(QStringLiteral("old1"), QString::fromUtf8(renames[0].from));
        q.setParam(QStringLiteral("id2"), renames[1].id);
        q.setParam(QStringLiteral("old2"), QString::fromUtf8(renames[1].from));
        if (q.scalar().toInt() == 0)
            return;
    }
    for (const Rename &r : renames) {
        db::Transaction tr(m_db);
        tr.start();
        db::Query q(m_db, tr);
        q.setSql(QStringLiteral("UPDATE DIC_MED_PRAC SET NAZVA = :nazva, NAZVA_SHORT = :nazva_short "
                                "WHERE (DIC_MED_PRAC_ID = :id) and NAZVA = :old_nazva"));
        q.setParam(QStringLiteral("nazva"), QString::fromUtf8(r.name));
        q.setParam(QStringLiteral("nazva_short"), QString::fromUtf8(r.shortName));
        q.setParam(QStringLiteral("id"), r.id);
        q.setParam(QStringLiteral("old_nazva"), QString::fromUtf8(r.from));
        q.execute();
        const quint64 rows = q.rowsAffected();
        tr.commit();
        if (rows > 0)
            noteChange(QStringLiteral("DIC_MED_PRAC %1: %2").arg(r.id).arg(QString::fromUtf8(r.name)));
    }
}

namespace {
// The engine's answer to a statement broken off by cancelOperation.
constexpr qint64 kCancelled = 335544794; // isc_cancelled

// The posts renamed between two writes of the pages they changed (see resyncPostStaffTypeNames):
// a few dozen pages, which the close writes in a few hundredths of a second. The writes make the
// resync itself longer (on the 50,000-worker demo, every post outdated: 7-8 s against 5-6 s,
// whether a step is 256 posts or 1024; 64 posts a step, 12 s), which no one waits for.
constexpr int kPostsBetweenPageWrites = 256;
} // namespace

void TStructPatch::stopIfAsked() const {
    if (m_stop && m_stop->load())
        throw db::DbError(QStringLiteral("Операцію перервано"), {kCancelled});
}

void TStructPatch::resyncPostStaffTypeNames() {
    struct Post {
        QVariant nazva, oblast, gruppa, territoriy, ustan, pd, rabota;
    };
    QList<Post> posts;
    {
        db::Transaction tr(m_db, db::TransactionParams::readOnly());
        db::Query q(m_db, tr);
        q.setSql(QStringLiteral(
            "select r.nazva_med_prac, m.nazva, r.stan_zapisi, r.dic_oblast_id, r.gruppa, r.territoriy, r.nom_ustan, "
            "r.reg_kadr_pd_id, r.reg_kadr_rabota_id from reg_kadr_rabota r left join reg_shtat s on "
            "(r.org_dic_oblast_id = s.dic_oblast_id and r.org_gruppa = s.gruppa and r.org_territoriy = s.territoriy "
            "and r.org_nom_ustan = s.nom_ustan and r.reg_shtat_id = s.reg_shtat_id) left join dic_med_prac m on "
            "(m.dic_med_prac_id = s.dic_med_prac_id) where r.nazva_med_prac <> m.nazva"));
        stopIfAsked();
        q.execute();
        while (q.next()) {
            stopIfAsked();
            posts.append({q.value(QStringLiteral("nazva")), q.value(QStringLiteral("dic_oblast_id")),
                          q.value(QStringLiteral("gruppa")), q.value(QStringLiteral("territoriy")),
                          q.value(QStringLiteral("nom_ustan")), q.value(QStringLiteral("reg_kadr_pd_id")),
                          q.value(QStringLiteral("reg_kadr_rabota_id"))});
        }
    }
    if (posts.isEmpty())
        return;
    // A post another user is saving at this moment is waited for a few seconds, and the writing
    // is run again once when that save made it conflict, instead of failing the whole resync (it
    // runs on a thread of its own; the program's end breaks the wait off).
    for (int attempt = 1;; ++attempt) {
        try {
            // without the undo log: a writing broken off (the program's end) is rolled back at
            // once, its record versions left to the garbage collection
            db::Transaction tr(m_db, {{QStringLiteral("write"), QStringLiteral("wait"),
                                       QStringLiteral("lock_timeout=5"), QStringLiteral("rec_version"),
                                       QStringLiteral("read_committed"), QStringLiteral("no_auto_undo")}});
            tr.start();
            db::Query q(m_db, tr);
            q.prepare(QStringLiteral(
                "update reg_kadr_rabota set nazva_med_prac = :nazva where dic_oblast_id = :dic_oblast_id "
                "and gruppa = :gruppa and territoriy = :territoriy and nom_ustan = :nom_ustan and "
                "reg_kadr_pd_id = :reg_kadr_pd_id and reg_kadr_rabota_id = :reg_kadr_rabota_id"));
            // The pages the renames change stay in the engine's cache until the commit, and a
            // writing broken off leaves them to the database's close, which writes them one by
            // one (forced writes) before the process can end: on a large database the whole
            // cache, over a second. Written every few hundred posts, the cache never holds more
            // than a step's of them; the transaction stays one, rolled back whole.
            int sinceWritten = 0;
            for (const Post &p : posts) {
                if (++sinceWritten > kPostsBetweenPageWrites) {
                    m_db.writeChangedPages();
                    sinceWritten = 1;
                }
                q.setParam(QStringLiteral("nazva"), p.nazva);
                q.setParam(QStringLiteral("dic_oblast_id"), p.oblast);
                q.setParam(QStringLiteral("gruppa"), p.gruppa);
                q.setParam(QStringLiteral("territoriy"), p.territoriy);
                q.setParam(QStringLiteral("nom_ustan"), p.ustan);
                q.setParam(QStringLiteral("reg_kadr_pd_id"), p.pd);
                q.setParam(QStringLiteral("reg_kadr_rabota_id"), p.rabota);
                stopIfAsked();
                q.execute();
            }
            stopIfAsked();
            tr.commit();
            break;
        } catch (const db::DbError &e) {
            if (attempt >= 2 || !e.isLockConflict())
                throw;
        }
    }
    noteChange(QStringLiteral("REG_KADR_RABOTA.NAZVA_MED_PRAC: %1").arg(posts.size()));
}

bool TStructPatch::Run(bool resyncPostNames) {
    m_changes.clear();
    m_error.clear();
    try {
        for (const Step &step : patchSteps())
            runStep(step);
        createMissingIndexes();
        renameStaffTypes();
        if (resyncPostNames)
            resyncPostStaffTypeNames();
    } catch (const db::DbError &e) {
        m_error = e.text();
    } catch (const std::exception &e) {
        m_error = QString::fromLocal8Bit(e.what());
    }
    if (m_error.isEmpty())
        return true;
    WriteLog(QStringLiteral("Структура бази даних: ") + m_error);
    ShowError(m_error);
    return false;
}

bool TStructPatch::PostStaffTypeNamesOutdated() {
    db::Transaction tr(m_db, db::TransactionParams::readOnly());
    tr.start();
    bool indexed = false;
    {
        db::Query q(m_db, tr);
        q.setSql(QStringLiteral("select count(*) from rdb$indices i join rdb$index_segments s on s.rdb$index_name = "
                                "i.rdb$index_name where i.rdb$relation_name = 'REG_KADR_RABOTA' and i.rdb$segment_count = 1 "
                                "and s.rdb$field_name = 'NAZVA_MED_PRAC' and coalesce(i.rdb$index_inactive, 0) = 0 and "
                                "coalesce(i.rdb$index_type, 0) = 0 and i.rdb$expression_blr is null"));
        indexed = q.scalar().toInt() > 0;
    }
    // The staff types are a handful of rows: their names, in the order the posts' column sorts
    // them.
    QStringList names;
    {
        db::Query d(m_db, tr);
        d.setSql(QStringLiteral("select distinct m.nazva from dic_med_prac m where m.nazva is not null order by "
                                "cast(m.nazva as type of column reg_kadr_rabota.nazva_med_prac)"));
        d.execute();
        while (d.next())
            names << d.value(0).toString();
        d.close();
    }
    constexpr int kListedNames = 1000;
    QString sql = QStringLiteral("select first 1 1 from reg_kadr_rabota r where ");
    if (names.isEmpty()) {
        sql += QStringLiteral("r.nazva_med_prac is not null");
    } else if (names.size() > kListedNames) {
        // a dictionary too long for a list is looked up post by post
        sql += QStringLiteral("r.nazva_med_prac is not null and not exists (select 1 from dic_med_prac m where m.nazva = "
                              "r.nazva_med_prac)");
    } else if (indexed) {
        // A name none of the names is lies before the first, between two of them or after the
        // last: ranges of the index on the posts' names, nearly all of them empty, so that only
        // the posts of an outdated name are read.
        QStringList ranges{QStringLiteral("r.nazva_med_prac < :n0")};
        for (int i = 1; i < names.size(); ++i)
            ranges << QStringLiteral("(r.nazva_med_prac > :n%1 and r.nazva_med_prac < :n%2)").arg(i - 1).arg(i);
        ranges << QStringLiteral("r.nazva_med_prac > :n%1").arg(names.size() - 1);
        sql += ranges.join(QStringLiteral(" or "));
    } else {
        // without the index (it could not be made): every post compared with the list in one pass
        QStringList params;
        for (int i = 0; i < names.size(); ++i)
            params << QStringLiteral(":n%1").arg(i);
        sql += QStringLiteral("r.nazva_med_prac is not null and r.nazva_med_prac not in (%1)")
                   .arg(params.join(QStringLiteral(", ")));
    }
    db::Query q(m_db, tr);
    q.prepare(sql);
    if (names.size() <= kListedNames)
        for (int i = 0; i < names.size(); ++i)
            q.setParam(QStringLiteral("n%1").arg(i), names.at(i));
    q.execute();
    const bool outdated = q.next();
    q.close();
    tr.commit();
    return outdated;
}

namespace {

std::thread &postResyncThread() {
    static std::thread t;
    return t;
}

// The attachment the resync runs on while it is attached (guarded by the mutex), so that the
// program's end can break off what it runs instead of waiting for it.
std::mutex &postResyncMutex() {
    static std::mutex m;
    return m;
}
db::Database *&postResyncAttachment() {
    static db::Database *d = nullptr;
    return d;
}
std::atomic<bool> &postResyncStopping() {
    static std::atomic<bool> stopping{false};
    return stopping;
}
// The thread has run to its end (it is joined then without waiting); told under the mutex.
std::atomic<bool> &postResyncEnded() {
    static std::atomic<bool> ended{true};
    return ended;
}
std::condition_variable &postResyncEndedSignal() {
    static std::condition_variable c;
    return c;
}
// How long the application's end gives a broken-off resync to end: it ends as soon as the engine
// has broken off its statement, rolled back its writing and written the few pages it changed
// since it last had them written; what takes longer is an attachment to a server that does not
// answer.
constexpr std::chrono::seconds kResyncEndWait{5};

void joinPostResync() {
    if (postResyncThread().joinable())
        postResyncThread().join();
}

// Breaks off the statement the resync runs (or the wait for a post another user holds); the
// statements it would run next are not run. Once: a second cancel would break off the rollback of
// the first.
void cancelPostResync() {
    if (postResyncStopping().exchange(true))
        return;
    const std::lock_guard<std::mutex> lock(postResyncMutex());
    if (db::Database *d = postResyncAttachment())
        d->cancelOperation();
}

// A database failure of the resync logged: one broken off at the program's end (its writing, one
// transaction, rolled back, done again at the next start) as such, any other while the program
// runs on with its text.
void logPostResyncFailure(const db::DbError &e) {
    if (postResyncStopping() && e.hasGds(kCancelled))
        WriteLog(QStringLiteral("Структура бази даних: звірку назв посад перервано виходом з програми, нічого не змінено; "
                                "її буде виконано під час наступного входу"));
    else if (!postResyncStopping())
        WriteLog(QStringLiteral("Структура бази даних: ") + e.text());
}

// At the QApplication's end, the last moment of the program's own code: a resync broken off at
// the program's close ends within moments and is joined, so that no thread of it runs on while the
// process ends (the engine's shutdown and the static objects it uses go). One that does not end
// (an attachment to a server that does not answer yet) is left to end by itself, its attachment
// ended by the engine's own shutdown as the process ends, its writing never committed.
void endPostResync() {
    cancelPostResync();
    if (!postResyncThread().joinable())
        return;
    {
        std::unique_lock<std::mutex> lock(postResyncMutex());
        postResyncEndedSignal().wait_for(lock, kResyncEndWait, [] { return postResyncEnded().load(); });
    }
    if (postResyncEnded()) {
        postResyncThread().join();
        return;
    }
    WriteLog(QStringLiteral("Структура бази даних: звірка назв посад ще не завершилась, вихід з програми її не чекає"));
    postResyncThread().detach();
}

} // namespace

void WaitPostStaffTypeResync() { joinPostResync(); }

void StopPostStaffTypeResync() { cancelPostResync(); }

void StartPostStaffTypeResync(const db::ConnectParams &params) {
    joinPostResync();
    static bool stoppedAtExit = false;
    if (!stoppedAtExit) {
        qAddPostRoutine(endPostResync);
        stoppedAtExit = true;
    }
    postResyncStopping() = false;
    postResyncEnded() = false;
    postResyncThread() = std::thread([params] {
        db::Database own(params);
        try {
            if (!postResyncStopping()) {
                own.attach();
                bool stopped = false;
                {
                    // registered once attached: a stop before this sees it in the flag
                    const std::lock_guard<std::mutex> lock(postResyncMutex());
                    stopped = postResyncStopping();
                    if (!stopped)
                        postResyncAttachment() = &own;
                }
                TStructPatch patch(own);
                patch.SetStopFlag(&postResyncStopping());
                if (!stopped && patch.PostStaffTypeNamesOutdated() && !postResyncStopping())
                    patch.ResyncPostStaffTypeNames();
            }
        } catch (const db::DbError &e) {
            logPostResyncFailure(e);
        } catch (const std::exception &e) {
            if (!postResyncStopping())
                WriteLog(QStringLiteral("Структура бази даних: ") + QString::fromLocal8Bit(e.what()));
        }
        {
            const std::lock_guard<std::mutex> lock(postResyncMutex());
            postResyncAttachment() = nullptr;
        }
        own.detach();
        {
            const std::lock_guard<std::mutex> lock(postResyncMutex());
            postResyncEnded() = true;
        }
        postResyncEndedSignal().notify_all();
    });
}

bool TStructPatch::ResyncPostStaffTypeNames() {
    try {
        resyncPostStaffTypeNames();
        return true;
    } catch (const db::DbError &e) {
        logPostResyncFailure(e);
    } catch (const std::exception &e) {
        WriteLog(QStringLiteral("Структура бази даних: ") + QString::fromLocal8Bit(e.what()));
    }
    return false;
}

bool IsStructPatchUser(const QString &userName) {
    return userName.trimmed().compare(QLatin1String("SYSDBA"), Qt::CaseInsensitive) == 0;
}

bool CheckStruct(db::Database &db, bool resyncPostNames) { return TStructPatch(db).Run(resyncPostNames); }

bool CheckStruct() { return CheckStruct(requireMainConnection()); }

bool CheckStructOnLogOn(db::Database &db, const QString &userName) {
    return !IsStructPatchUser(userName) || CheckStruct(db);
}

bool IsExistPostTransferTable(db::Database &db) { return TStructPatch(db).IsExistPostTransferTable(); }

bool IsExistUsersTable(db::Database &db) { return TStructPatch(db).IsExistUsersTable(); }

} // namespace vc
