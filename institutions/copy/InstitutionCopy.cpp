#include "institutions/copy/InstitutionCopy.h"

#include "core/data/SqlText.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/keys/KeyParams.h"
#include "core/log/Log.h"
#include "core/metadata/SysTable.h"
#include "core/rules/DictionaryCodes.h"

#include <QCoreApplication>
#include <QSet>

namespace vc {

namespace {

using Row = QHash<QString, QVariant>;

const QString kCondition = QStringLiteral(
    "DIC_OBLAST_ID = :DIC_OBLAST_ID and GRUPPA = :GRUPPA and TERRITORIY = :TERRITORIY and NOM_USTAN = :NOM_USTAN");

// The institution's key into the columns <prefix>DIC_OBLAST_ID, <prefix>GRUPPA,
// <prefix>TERRITORIY and <prefix>NOM_USTAN of a row.
void putKey(Row& row, const QString& prefix, const TInstitutionKey& key) {
    row[prefix + QStringLiteral("DIC_OBLAST_ID")] = key.Region;
    row[prefix + QStringLiteral("GRUPPA")] = key.Group;
    row[prefix + QStringLiteral("TERRITORIY")] = key.Territory;
    row[prefix + QStringLiteral("NOM_USTAN")] = key.Institution;
}

bool sameKey(const TInstitutionKey& a, const TInstitutionKey& b) {
    return a.Region == b.Region && a.Group == b.Group && a.Territory == b.Territory && a.Institution == b.Institution;
}


QString nextAfter(const QString& code) {
    return code.left(code.size() - 3) + PriorityToStorage(QString::number(code.right(3).toInt() + 1));
}

// The tables of a card with an identifier of their own numbered per worker (<TABLE>_ID).
const QStringList& cardTables() {
    static const QStringList t{
        QStringLiteral("REG_KADR_ATTEST"), QStringLiteral("REG_KADR_DERG"),   QStringLiteral("REG_KADR_GOL"),
        QStringLiteral("REG_KADR_KATEG"),  QStringLiteral("REG_KADR_KVAL"),   QStringLiteral("REG_KADR_LICENS"),
        QStringLiteral("REG_KADR_MOVA"),   QStringLiteral("REG_KADR_NAGOROD"), QStringLiteral("REG_KADR_NEPRAC"),
        QStringLiteral("REG_KADR_OBRAZ"),  QStringLiteral("REG_KADR_OPL"),    QStringLiteral("REG_KADR_PRIZV"),
        QStringLiteral("REG_KADR_RABOTA"), QStringLiteral("REG_KADR_TRUD"),   QStringLiteral("REG_KADR_VCHEN"),
        QStringLiteral("REG_KADR_VIBIR"),  QStringLiteral("REG_KADR_VIDP"),   QStringLiteral("REG_KADR_VIYSK"),
        QStringLiteral("REG_RODYNA")};
    return t;
}

// Source statements of a subtree copy (the rows that hang on the subdivisions whose code begins
// with :prioritet).
const QString kSubtreeJoins = QStringLiteral(
    "   left join reg_shtat s on r.org_dic_oblast_id = s.dic_oblast_id and r.org_gruppa = s.gruppa and "
    "r.org_territoriy = s.territoriy and r.org_nom_ustan = s.nom_ustan and r.reg_shtat_id = s.reg_shtat_id "
    "  left join dic_podrazd p on s.dic_oblast_id = p.dic_oblast_id and s.gruppa = p.gruppa and "
    "s.territoriy = p.territoriy and s.nom_ustan = p.nom_ustan and s.dic_podrazd_id = p.dic_podrazd_id ");

QString subtreeSource(const QString& table) {
    if (table == QLatin1String("DIC_PODRAZD"))
        return QStringLiteral(
            "select distinct p.* from dic_podrazd p where p.DIC_OBLAST_ID = :DIC_OBLAST_ID and p.gruppa = :gruppa "
            "and p.territoriy = :territoriy and p.nom_ustan = :nom_ustan and p.prioritet like :prioritet "
            " order by p.prioritet");
    if (table == QLatin1String("REG_SHTAT"))
        return QStringLiteral(
            "select distinct s.*, p.nazva as podrazd_nazva from reg_shtat s   right join dic_podrazd p on "
            "s.dic_oblast_id = p.dic_oblast_id and s.gruppa = p.gruppa and s.territoriy = p.territoriy and "
            "s.nom_ustan = p.nom_ustan and s.dic_podrazd_id = p.dic_podrazd_id where s.DIC_OBLAST_ID = "
            ":DIC_OBLAST_ID and s.gruppa = :gruppa and s.territoriy = :territoriy and s.nom_ustan = :nom_ustan "
            "and p.prioritet like :prioritet and s.dic_oblast_id is not null ");
    if (table == QLatin1String("REG_KADR_PD"))
        return QStringLiteral(
                   "select distinct pd.* from reg_kadr_pd pd   left join reg_kadr_rabota r on pd.dic_oblast_id = "
                   "r.dic_oblast_id and pd.gruppa = r.gruppa and pd.territoriy = r.territoriy and pd.nom_ustan = "
                   "r.nom_ustan and pd.reg_kadr_pd_id = r.reg_kadr_pd_id ") +
               kSubtreeJoins +
               QStringLiteral("where pd.DIC_OBLAST_ID = :DIC_OBLAST_ID and pd.gruppa = :gruppa and pd.territoriy = "
                              ":territoriy and pd.nom_ustan = :nom_ustan and p.prioritet like :prioritet and "
                              "pd.dic_oblast_id is not null ");
    if (table == QLatin1String("REG_KADR_RABOTA"))
        return QStringLiteral("select distinct r.* from reg_kadr_rabota r ") + kSubtreeJoins +
               QStringLiteral("where r.DIC_OBLAST_ID = :DIC_OBLAST_ID and r.gruppa = :gruppa and r.territoriy = "
                              ":territoriy and r.nom_ustan = :nom_ustan and p.prioritet like :prioritet and "
                              "r.dic_oblast_id is not null ");
    return QStringLiteral("select distinct a.* from ") + table +
           QStringLiteral(" a   left join reg_kadr_pd pd on a.dic_oblast_id = pd.dic_oblast_id and a.gruppa = "
                          "pd.gruppa and a.territoriy = pd.territoriy and a.nom_ustan = pd.nom_ustan and "
                          "a.reg_kadr_pd_id = pd.reg_kadr_pd_id   left join reg_kadr_rabota r on pd.dic_oblast_id = "
                          "r.dic_oblast_id and pd.gruppa = r.gruppa and pd.territoriy = r.territoriy and "
                          "pd.nom_ustan = r.nom_ustan and pd.reg_kadr_pd_id = r.reg_kadr_pd_id ") +
           kSubtreeJoins +
           QStringLiteral("where a.DIC_OBLAST_ID = :DIC_OBLAST_ID and a.gruppa = :gruppa and a.territoriy = "
                          ":territoriy and a.nom_ustan = :nom_ustan and p.prioritet like :prioritet and "
                          "a.dic_oblast_id is not null ");
}

} // namespace

// --- helpers

QString NextChildPriority(db::Database& database, db::Transaction& tr, const TInstitutionKey& key,
                          const QString& parent) {
    if (parent.isEmpty())
        return NextPriorityAfterLast(database, tr, key);
    tr.startIfNeeded();
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select first 1 prioritet from dic_podrazd where ") + kCondition +
              QStringLiteral(" and prioritet like :prioritet and CHARACTER_LENGTH(prioritet) = :prt_len "
                             "order by prioritet desc"));
    BindInstitutionColumns(q, key);
    q.setParam(QStringLiteral("prioritet"), parent + QStringLiteral(".%"));
    q.setParam(QStringLiteral("prt_len"), int(parent.size()) + 4);
    q.execute();
    if (!q.next())
        return parent + QStringLiteral(".001");
    const QString code = q.asString(QStringLiteral("PRIORITET"));
    const int n = code.mid(code.lastIndexOf(QLatin1Char('.')) + 1).toInt() + 1;
    return parent + QLatin1Char('.') + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

QString NextPriorityAfterLast(db::Database& database, db::Transaction& tr, const TInstitutionKey& key) {
    tr.startIfNeeded();
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select first 1 prioritet from dic_podrazd where ") + kCondition +
              QStringLiteral(" order by prioritet desc"));
    BindInstitutionColumns(q, key);
    q.execute();
    if (!q.next())
        return {};
    const QString code = q.asString(QStringLiteral("PRIORITET"));
    if (code.isEmpty())
        return QStringLiteral("001");
    return nextAfter(code);
}

int FindExistingWorker(db::Database& database, const TInstitutionKey& key, const QVariant& identKod,
                       const QVariant& prizvische, const QVariant& imya, const QVariant& pobatkovi,
                       const QVariant& narodgDate) {
    try {
        db::Transaction tr(database, db::TransactionParams::readOnly());
        tr.start();
        db::Query q(database, tr);
        q.prepare(QStringLiteral("select reg_kadr_pd_id from reg_kadr_pd where dic_oblast_id = :dic_oblast_id and "
                                 "gruppa = :gruppa and territoriy = :territoriy and nom_ustan = :nom_ustan \r\n and "
                                 "ident_kod = :ident_kod and prizvische = :prizvische and imya = :imya and pobatkovi = "
                                 ":pobatkovi and narodg_date = :narodg_date "));
        BindInstitutionColumns(q, key);
        q.setParam(QStringLiteral("ident_kod"), identKod);
        q.setParam(QStringLiteral("prizvische"), prizvische);
        q.setParam(QStringLiteral("imya"), imya);
        q.setParam(QStringLiteral("pobatkovi"), pobatkovi);
        q.setParam(QStringLiteral("narodg_date"), narodgDate.isValid() ? QVariant(narodgDate.toDate()) : QVariant());
        q.execute();
        int result = -1;
        if (q.next() && !q.isNull(QStringLiteral("REG_KADR_PD_ID")))
            result = q.asInt(QStringLiteral("REG_KADR_PD_ID"));
        q.close();
        tr.commit();
        return result;
    } catch (const db::DbError& e) {
        WriteLog(QStringLiteral("FindExistingWorker: ") + e.text());
        return -1;
    }
}

int CheckCopyParams(const TInstitutionKey& oldInstitution, const TInstitutionKey& newInstitution, int subdivision,
                    const QString& subdivisionPrioritet) {
    if (oldInstitution.Institution < 0)
        return 1;
    if (newInstitution.Institution < 0)
        return 2;
    if (sameKey(oldInstitution, newInstitution))
        return 3;
    if (subdivision < 0)
        return 4;
    if (subdivisionPrioritet.isEmpty())
        return 5;
    return 0;
}

QString GetCopyCheckMessage(int code) {
    switch (code) {
    case 1: return QCoreApplication::translate("InstitutionCopy", "Вкажіть старий медичний заклад");
    case 2: return QCoreApplication::translate("InstitutionCopy", "Вкажіть новий медичний заклад");
    case 3: return QCoreApplication::translate("InstitutionCopy", "Старий і новий медичний заклад повинні бути різними");
    case 4: return QCoreApplication::translate("InstitutionCopy", "Вкажіть назву підрозділу");
    case 5: return QCoreApplication::translate("InstitutionCopy", "Вибраний підрозділ не має номеру");
    default: return {};
    }
}

QStringList InstitutionToSubdivisionTables() {
    return QStringList{QStringLiteral("REG_USTAN_SERT"), QStringLiteral("DIC_PODRAZD"),
                       QStringLiteral("REG_PODRAZD_SERT"), QStringLiteral("REG_SHTAT"),
                       QStringLiteral("REG_KADR_PD")} +
           cardTables();
}

QStringList SubdivisionToInstitutionTables() {
    return QStringList{QStringLiteral("DIC_PODRAZD"), QStringLiteral("REG_SHTAT"), QStringLiteral("REG_KADR_PD")} +
           cardTables();
}

// --- the copy

struct TInstitutionCopier::Run {
    bool toInstitution = false; // a subtree into an institution
    TInstitutionKey oldKey, newKey;
    int subdivision = -1;
    QString prioritet;
    bool createNewCards = true;
    TClearOptions clear;
    std::unique_ptr<db::Transaction> tr;
    TCopyResult result;
    QHash<int, int> parentOf; // old subdivision -> its old parent (-1: top of the copied tree)
    // (old worker, old post) -> (new worker, new post), for the links to posts that follow them.
    QHash<QPair<int, int>, QPair<int, int>> posts;
    // Cards inserted by the run: old worker -> its links to its own rows (main post, attestation),
    // still holding the old identifiers.
    QHash<int, QPair<QVariant, QVariant>> cardLinks;
    QHash<QString, QStringList> insertColumns;
};

TInstitutionCopier::TInstitutionCopier(db::Database& database) : m_db(database) {}

TCopyResult TInstitutionCopier::CopyInstitutionToSubdivision(const TInstitutionKey& oldInstitution,
                                                             const TInstitutionKey& newInstitution, int subdivision,
                                                             const QString& subdivisionPrioritet,
                                                             bool createNewCards) {
    Run run;
    run.oldKey = oldInstitution;
    run.newKey = newInstitution;
    run.subdivision = subdivision;
    run.prioritet = subdivisionPrioritet;
    run.createNewCards = createNewCards;
    return runCopy(run);
}

TCopyResult TInstitutionCopier::CopySubdivisionToInstitution(const TInstitutionKey& oldInstitution,
                                                             const QString& subdivisionPrioritet,
                                                             const TInstitutionKey& newInstitution,
                                                             const TClearOptions& clear) {
    Run run;
    run.clear = clear;
    run.toInstitution = true;
    run.oldKey = oldInstitution;
    run.newKey = newInstitution;
    run.prioritet = subdivisionPrioritet;
    run.createNewCards = false;
    return runCopy(run);
}

TCopyResult TInstitutionCopier::runCopy(Run& run) {
    run.tr = std::make_unique<db::Transaction>(m_db);
    run.tr->start();
    const QStringList tables = run.toInstitution ? SubdivisionToInstitutionTables() : InstitutionToSubdivisionTables();
    bool ok = true;
    try {
        for (int i = 0; i < tables.size(); ++i) {
            if (!copyTable(run, i, tables.at(i)))
                ok = false;
            if (m_progress)
                m_progress(i + 1, 0, 0);
        }
        if (ok)
            relinkCopiedRows(run);
        if (ok && run.toInstitution && run.clear.any()) {
            // The old institution is cleared in the copy's own transaction: both or neither.
            TOldInstitutionClearing clearing(m_db, *run.tr, run.oldKey, run.newKey, run.prioritet);
            clearing.Run(run.clear, run.result.shtat, run.result.personnel);
            run.result.Cleared = true;
            run.result.HasProtocolLines = clearing.HasLines();
            run.result.ClearingProtocol = clearing.Protocol();
        }
        if (ok) {
            run.tr->commit();
        } else {
            run.tr->rollback();
            WriteLog(QStringLiteral("Copy rolled back: a table failed"));
            // Nothing stays copied: the protocol says so; the failed tables keep their mark.
            for (TCopyProtocolRow& line : run.result.Protocol)
                line.RCopied = 0;
        }
    } catch (...) {
        if (run.tr->isActive())
            run.tr->rollback();
        throw;
    }
    run.result.Succeeded = ok;
    return std::move(run.result);
}

bool TInstitutionCopier::copyTable(Run& run, int index, const QString& table) {
    db::Transaction& tr = *run.tr;
    TCopyProtocolRow line;
    line.Table = table;
    line.TableName = GetTableCaption(table, &tr);
    if (line.TableName.isEmpty())
        line.TableName = table;

    // The source rows, read whole before anything is inserted.
    QList<Row> rows;
    {
        db::Query q(m_db, tr);
        if (run.toInstitution) {
            q.prepare(subtreeSource(table));
            BindInstitutionColumns(q, run.oldKey);
            q.setParam(QStringLiteral("prioritet"), run.prioritet + QLatin1Char('%'));
        } else {
            QString sql = QStringLiteral("select * from ") + table + QStringLiteral(" where ") + kCondition;
            if (table == QLatin1String("DIC_PODRAZD"))
                sql += QStringLiteral(" order by PRIORITET");
            q.prepare(sql);
            BindInstitutionColumns(q, run.oldKey);
        }
        q.execute();
        while (q.next()) {
            Row r;
            for (int c = 0; c < q.fieldCount(); ++c)
                r.insert(q.field(c).name.toUpper(), q.value(c));
            rows << r;
        }
    }
    line.RCount = line.RCopied = int(rows.size());
    const int lineIndex = int(run.result.Protocol.size());
    run.result.Protocol << line;
    if (rows.isEmpty())
        return true;

    if (table == QLatin1String("DIC_PODRAZD")) {
        // The copied tree: each subdivision's parent among the rows (by code).
        QHash<QString, int> idOfCode;
        for (const Row& r : rows) {
            const QString code = r.value(QStringLiteral("PRIORITET")).toString();
            const int id = r.value(QStringLiteral("DIC_PODRAZD_ID")).toInt();
            const QString parentCode = code.size() > 4 ? code.left(code.size() - 4) : QString();
            run.parentOf.insert(id, code.contains(QLatin1Char('.')) ? idOfCode.value(parentCode, -1) : -1);
            idOfCode.insert(code, id);
        }
    }

    const QString target = table == QLatin1String("REG_USTAN_SERT") ? QStringLiteral("REG_PODRAZD_SERT") : table;
    if (!run.insertColumns.contains(target))
        run.insertColumns.insert(target, GetFieldNames(target, &tr));
    const QStringList columns = run.insertColumns.value(target);
    db::Query ins(m_db, tr);
    ins.prepare(BuildInsertSql(target, &tr));

    // Identifiers of a subtree copy come from a counter taken once.
    int counter = 0;
    if (run.toInstitution && (table == QLatin1String("DIC_PODRAZD") || table == QLatin1String("REG_SHTAT")))
        counter = NextInstitutionRowId(tr, table, run.newKey);

    bool ok = true;
    auto& protocol = run.result.Protocol[lineIndex];
    auto failRow = [&](const QString& why) {
        WriteLog(QStringLiteral("Error: ") + table + QStringLiteral(": ") + why);
        --protocol.RCopied;
        protocol.Err = true;
        ok = false;
    };
    const bool perWorker = cardTables().contains(table);

    for (int rowNo = 0; rowNo < rows.size(); ++rowNo) {
        const Row& src = rows.at(rowNo);
        Row out;
        for (const QString& c : columns)
            out.insert(c, src.value(c));
        putKey(out, QString(), run.newKey);
        bool insert = true;
        int newWorker = -1;

        if (table == QLatin1String("REG_USTAN_SERT")) {
            out[QStringLiteral("DIC_PODRAZD_ID")] = run.subdivision;
            out[QStringLiteral("REG_PODRAZD_SERT_ID")] = NextInstitutionRowId(tr, QStringLiteral("REG_PODRAZD_SERT"), run.newKey);
            out[QStringLiteral("SERT_DATE_FROM")] = src.value(QStringLiteral("SERT_DATE_FROM"));
            out[QStringLiteral("SERT_DATE_TO")] = src.value(QStringLiteral("SERT_DATE_TO"));
            out[QStringLiteral("SERT_NOM")] = src.value(QStringLiteral("SERT_NOM"));
            QVariant akred;
            if (src.value(QStringLiteral("DIC_AKRED_ID")).isValid()) {
                db::Query a(m_db, tr);
                a.prepare(QStringLiteral("select nazva from DIC_AKRED where DIC_AKRED_ID = :DIC_AKRED_ID"));
                a.setParam(QStringLiteral("DIC_AKRED_ID"), src.value(QStringLiteral("DIC_AKRED_ID")));
                a.execute();
                if (a.next())
                    akred = a.value(0);
            }
            out[QStringLiteral("AKRED_NAZVA")] = akred;
        } else if (table == QLatin1String("DIC_PODRAZD")) {
            const int oldId = src.value(QStringLiteral("DIC_PODRAZD_ID")).toInt();
            const int newId = run.toInstitution ? counter++ : NextInstitutionRowId(tr, table, run.newKey);
            out[QStringLiteral("DIC_PODRAZD_ID")] = newId;
            run.result.department.Add(oldId, newId);
            // The new code: under the copy of the parent, or at the top of what is copied.
            const int oldParent = run.parentOf.value(oldId, -1);
            QString code;
            if (oldParent < 0) {
                code = run.toInstitution ? NextPriorityAfterLast(m_db, tr, run.newKey)
                                         : NextChildPriority(m_db, tr, run.newKey, run.prioritet);
                if (code.isEmpty())
                    code = QStringLiteral("001"); // the first subdivision of the institution
            } else {
                db::Query p(m_db, tr);
                p.prepare(QStringLiteral("select PRIORITET from DIC_PODRAZD where ") + kCondition +
                          QStringLiteral(" and dic_podrazd_id = :dic_podrazd_id"));
                BindInstitutionColumns(p, run.newKey);
                p.setParam(QStringLiteral("dic_podrazd_id"), run.result.department.GetNew(oldParent));
                p.execute();
                const QString parentCode = p.next() ? p.asString(QStringLiteral("PRIORITET")) : QString();
                p.close();
                code = NextChildPriority(m_db, tr, run.newKey, parentCode.isEmpty() ? run.prioritet : parentCode);
            }
            out[QStringLiteral("PRIORITET")] = code;
        } else if (table == QLatin1String("REG_PODRAZD_SERT") || table == QLatin1String("REG_SHTAT")) {
            const int dep = run.result.department.GetNew(src.value(QStringLiteral("DIC_PODRAZD_ID")).toInt());
            if (dep < 0) {
                failRow(QStringLiteral("subdivision not copied"));
                continue;
            }
            out[QStringLiteral("DIC_PODRAZD_ID")] = dep;
            if (table == QLatin1String("REG_SHTAT")) {
                const int newId = run.toInstitution ? counter++ : NextInstitutionRowId(tr, table, run.newKey);
                out[QStringLiteral("REG_SHTAT_ID")] = newId;
                run.result.shtat.Add(src.value(QStringLiteral("REG_SHTAT_ID")).toInt(), newId);
            }
        } else if (table == QLatin1String("REG_KADR_PD")) {
            const int oldId = src.value(QStringLiteral("REG_KADR_PD_ID")).toInt();
            int existing = -1;
            if (!run.createNewCards)
                existing = FindExistingWorker(m_db, run.newKey, src.value(QStringLiteral("IDENT_KOD")),
                                              src.value(QStringLiteral("PRIZVISCHE")), src.value(QStringLiteral("IMYA")),
                                              src.value(QStringLiteral("POBATKOVI")),
                                              src.value(QStringLiteral("NARODG_DATE")));
            if (existing >= 0) {
                insert = false;
                run.result.personnel.Add(oldId, existing);
                TMergedWorker m;
                m.Institution = run.newKey;
                m.WorkerId = existing;
                m.FName = src.value(QStringLiteral("IMYA")).toString();
                m.LName = src.value(QStringLiteral("PRIZVISCHE")).toString();
                m.SName = src.value(QStringLiteral("POBATKOVI")).toString();
                m.BirthDate = src.value(QStringLiteral("NARODG_DATE")).toDate();
                run.result.Merged << m;
                // Merged: counted as not copied and marked, but not a failure of the table.
                --protocol.RCopied;
                protocol.Err = true;
            } else {
                const int newId = NextInstitutionRowId(tr, table, run.newKey);
                out[QStringLiteral("REG_KADR_PD_ID")] = newId;
                run.result.personnel.Add(oldId, newId);
                run.cardLinks.insert(oldId, {src.value(QStringLiteral("REG_KADR_RABOTA_ID")),
                                             src.value(QStringLiteral("REG_KADR_ATTEST_ID"))});
            }
        } else if (perWorker) {
            const int oldWorker = src.value(QStringLiteral("REG_KADR_PD_ID")).toInt();
            newWorker = run.result.personnel.GetNew(oldWorker);
            if (newWorker < 0) {
                failRow(QStringLiteral("card not copied"));
                continue;
            }
            out[QStringLiteral("REG_KADR_PD_ID")] = newWorker;
            const QString idColumn = table + QStringLiteral("_ID");
            const int newId = NextInstitutionRowId(tr, table, run.newKey, newWorker);
            out[idColumn] = newId;
            if (table == QLatin1String("REG_KADR_ATTEST"))
                run.result.attest.Add(src.value(idColumn).toInt(), newId, oldWorker, newWorker);
            if (table == QLatin1String("REG_KADR_VIDP")) {
                // A vacation is credited to a post of the same worker: it follows the post's copy;
                // a post that was not copied is no post of the new card.
                for (const QString& c : {QStringLiteral("REG_KADR_RABOTA_ID"), QStringLiteral("REG_KEY_RABOTA_ID")}) {
                    const QVariant post = src.value(c);
                    if (post.isNull() || post.toInt() <= 0)
                        continue;
                    const auto it = run.posts.constFind({oldWorker, post.toInt()});
                    out[c] = it != run.posts.constEnd() ? QVariant(it->second) : QVariant();
                }
            }
            if (table == QLatin1String("REG_KADR_RABOTA")) {
                run.posts.insert({oldWorker, src.value(idColumn).toInt()}, {newWorker, newId});
                const QVariant substituted = src.value(QStringLiteral("REG_KADR_PD_ID_V"));
                if (substituted.isValid() && run.result.personnel.GetNew(substituted.toInt()) >= 0) {
                    out[QStringLiteral("REG_KADR_PD_ID_V")] = run.result.personnel.GetNew(substituted.toInt());
                    putKey(out, QStringLiteral("V_"), run.newKey);
                }
                const QVariant attWorker = src.value(QStringLiteral("ATTEST_REG_KADR_PD_ID"));
                if (attWorker.isValid() && run.result.personnel.GetNew(attWorker.toInt()) >= 0) {
                    out[QStringLiteral("ATTEST_REG_KADR_PD_ID")] = run.result.personnel.GetNew(attWorker.toInt());
                    putKey(out, QStringLiteral("ATTEST_"), run.newKey);
                    const QVariant att = src.value(QStringLiteral("REG_KADR_ATTEST_ID"));
                    const int newAtt = att.isNull() ? -1 : run.result.attest.GetNew(att.toInt(), attWorker.toInt());
                    // An attestation that was not copied leaves the post without one (never -1).
                    out[QStringLiteral("REG_KADR_ATTEST_ID")] = newAtt >= 0 ? QVariant(newAtt) : QVariant();
                }
                const TInstitutionKey org{src.value(QStringLiteral("ORG_DIC_OBLAST_ID")).toInt(),
                                          src.value(QStringLiteral("ORG_GRUPPA")).toInt(),
                                          src.value(QStringLiteral("ORG_TERRITORIY")).toInt(),
                                          src.value(QStringLiteral("ORG_NOM_USTAN")).toInt()};
                if (src.value(QStringLiteral("ORG_NOM_USTAN")).isValid() && sameKey(org, run.oldKey)) {
                    putKey(out, QStringLiteral("ORG_"), run.newKey);
                    const QVariant oldStaff = src.value(QStringLiteral("REG_SHTAT_ID"));
                    const int newStaff = oldStaff.isNull() ? -1 : run.result.shtat.GetNew(oldStaff.toInt());
                    out[QStringLiteral("REG_SHTAT_ID")] = newStaff >= 0 ? QVariant(newStaff) : QVariant();
                }
            }
        }

        if (insert) {
            for (const QString& c : columns)
                ins.setParam(c, out.value(c));
            try {
                ins.execute();
            } catch (const db::DbError& e) {
                failRow(e.text());
            }
        }
        if (table == QLatin1String("REG_KADR_OBRAZ") && newWorker >= 0) {
            // A card whose main education is the copied row points at its copy.
            try {
                db::Query u(m_db, tr);
                u.prepare(QStringLiteral("update reg_kadr_pd set REG_KADR_OBRAZ_ID = :REG_KADR_OBRAZ_ID_NEW where ") +
                          kCondition +
                          QStringLiteral(" and REG_KADR_PD_ID = :REG_KADR_PD_ID and  REG_KADR_OBRAZ_ID = "
                                         ":REG_KADR_OBRAZ_ID_OLD"));
                BindInstitutionColumns(u, run.newKey);
                u.setParam(QStringLiteral("REG_KADR_PD_ID"), newWorker);
                u.setParam(QStringLiteral("REG_KADR_OBRAZ_ID_NEW"), out.value(QStringLiteral("REG_KADR_OBRAZ_ID")));
                u.setParam(QStringLiteral("REG_KADR_OBRAZ_ID_OLD"), src.value(QStringLiteral("REG_KADR_OBRAZ_ID")));
                u.execute();
            } catch (const db::DbError&) {
            }
        }
        if (m_progress)
            m_progress(index, rowNo + 1, int(rows.size()));
    }

    return ok;
}

// The links between the copied rows that are written before their targets get new identifiers:
// a new card's main post and attestation, and the pay components of the copied posts. Each link
// is rewritten once, from the old identifiers the source rows held.
void TInstitutionCopier::relinkCopiedRows(Run& run) {
    db::Transaction& tr = *run.tr;
    db::Query card(m_db, tr);
    card.prepare(QStringLiteral("update reg_kadr_pd set REG_KADR_RABOTA_ID = :REG_KADR_RABOTA_ID, "
                                "REG_KADR_ATTEST_ID = :REG_KADR_ATTEST_ID where ") +
                 kCondition + QStringLiteral(" and REG_KADR_PD_ID = :REG_KADR_PD_ID"));
    for (auto it = run.cardLinks.constBegin(); it != run.cardLinks.constEnd(); ++it) {
        const int oldWorker = it.key();
        const QVariant& post = it.value().first;
        const QVariant& attest = it.value().second;
        if (post.isNull() && attest.isNull())
            continue;
        QVariant newPost, newAttest;
        if (!post.isNull()) {
            const auto p = run.posts.constFind({oldWorker, post.toInt()});
            if (p != run.posts.constEnd())
                newPost = p->second;
        }
        if (!attest.isNull()) {
            const int a = run.result.attest.GetNew(attest.toInt(), oldWorker);
            if (a >= 0)
                newAttest = a;
        }
        BindInstitutionColumns(card, run.newKey);
        card.setParam(QStringLiteral("REG_KADR_PD_ID"), run.result.personnel.GetNew(oldWorker));
        card.setParam(QStringLiteral("REG_KADR_RABOTA_ID"), newPost);
        card.setParam(QStringLiteral("REG_KADR_ATTEST_ID"), newAttest);
        card.execute();
    }

    // Pay components belong to a post by the post's institution, worker and identifier.
    db::Query pay(m_db, tr);
    pay.prepare(QStringLiteral(
                    "update reg_kadr_opl set ORG_DIC_OBLAST_ID = :NEW_ORG_DIC_OBLAST_ID, ORG_GRUPPA = :NEW_ORG_GRUPPA, "
                    "ORG_TERRITORIY = :NEW_ORG_TERRITORIY, ORG_NOM_USTAN = :NEW_ORG_NOM_USTAN, "
                    "ORG_REG_KADR_PD_ID = :NEW_ORG_REG_KADR_PD_ID, REG_KADR_RABOTA_ID = :NEW_REG_KADR_RABOTA_ID where ") +
                kCondition +
                QStringLiteral(" and ORG_DIC_OBLAST_ID = :OLD_ORG_DIC_OBLAST_ID and ORG_GRUPPA = :OLD_ORG_GRUPPA and "
                               "ORG_TERRITORIY = :OLD_ORG_TERRITORIY and ORG_NOM_USTAN = :OLD_ORG_NOM_USTAN and "
                               "ORG_REG_KADR_PD_ID = :OLD_ORG_REG_KADR_PD_ID and "
                               "REG_KADR_RABOTA_ID = :OLD_REG_KADR_RABOTA_ID"));
    for (auto it = run.posts.constBegin(); it != run.posts.constEnd(); ++it) {
        BindInstitutionColumns(pay, run.newKey);
        pay.setParam(QStringLiteral("NEW_ORG_DIC_OBLAST_ID"), run.newKey.Region);
        pay.setParam(QStringLiteral("NEW_ORG_GRUPPA"), run.newKey.Group);
        pay.setParam(QStringLiteral("NEW_ORG_TERRITORIY"), run.newKey.Territory);
        pay.setParam(QStringLiteral("NEW_ORG_NOM_USTAN"), run.newKey.Institution);
        pay.setParam(QStringLiteral("NEW_ORG_REG_KADR_PD_ID"), it.value().first);
        pay.setParam(QStringLiteral("NEW_REG_KADR_RABOTA_ID"), it.value().second);
        pay.setParam(QStringLiteral("OLD_ORG_DIC_OBLAST_ID"), run.oldKey.Region);
        pay.setParam(QStringLiteral("OLD_ORG_GRUPPA"), run.oldKey.Group);
        pay.setParam(QStringLiteral("OLD_ORG_TERRITORIY"), run.oldKey.Territory);
        pay.setParam(QStringLiteral("OLD_ORG_NOM_USTAN"), run.oldKey.Institution);
        pay.setParam(QStringLiteral("OLD_ORG_REG_KADR_PD_ID"), it.key().first);
        pay.setParam(QStringLiteral("OLD_REG_KADR_RABOTA_ID"), it.key().second);
        pay.execute();
    }
}

} // namespace vc
