#include "personnel/posts/WorkerOperations.h"
#include "personnel/posts/PostRules.h"

#include "core/db/Database.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/StoredRow.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/keys/KeyRows.h"
#include "personnel/objects/PersonnelRights.h"
#include "personnel/objects/WorkerNames.h"
#include "personnel/objects/WorkerSql.h"
#include "personnel/posts/PostStore.h"
#include "personnel/workhistory/WorkBookEntries.h"
#include "verification/VerifyWorkers.h"
#include "staff/PersonnelFacing.h"
#include "staff/ReplacementChains.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace vc::personnel {

namespace {


TOperationResult refuse(const QString& message) {
    ShowError(message);
    return {false, message, {}, {}};
}

// Runs `work` in a transaction of its own: commit when it answers true, roll back when it answers
// false or raises (the error is raised again).
template <class F>
TOperationResult inTransaction(db::Database& database, F&& work) {
    db::Transaction tr(database);
    tr.start();
    TOperationResult r = work(tr);
    if (r.done)
        tr.commit();
    else
        tr.rollback();
    return r;
}

// A change of the worker on `date`: the right to change workers, the date given (`noDate` told
// without it), the worker found; then `work` with the worker in one transaction.
template <class F>
TOperationResult workerOnDate(db::Database& database, const TWorkerKey& workerKey, const QDate& date, const char* noDate,
                              F&& work) {
    if (!MayChangeWorkers())
        return {false, NoRightsMessage(), {}, {}};
    if (!date.isValid())
        return refuse(QCoreApplication::translate("TWorkerUtil", noDate));
    return inTransaction(database, [&](db::Transaction& tr) -> TOperationResult {
        TWorker worker;
        if (!worker.Load(database, tr, workerKey))
            return refuse(QCoreApplication::translate("TWorkerUtil", "Працівника не знайдено."));
        return work(tr, worker);
    });
}

QVariantMap postParams(const TPostKey& p) {
    QVariantMap m = WorkerParams(p.Worker);
    m.insert("reg_kadr_rabota_id", p.Post);
    return m;
}

// The post as the shared stored-row checks name it.
db::StoredRowKey storedPost(const TPostKey& p) {
    return PostRowKey(QStringLiteral("REG_KADR_RABOTA"), p);
}

// The post the user chose, locked for the operation and read as it is now. It is refused in the
// words every editor uses when another user deleted it, or changed one of the columns of
// `asRead` (the post as the user's window read it) or left it since: the operation acts on the
// post as the user saw it, or not at all.
QVariantMap chosenPost(db::Database& database, db::Transaction& tr, const TPostKey& post, const QVariantMap& asRead) {
    db::CheckStoredRow(database, tr, storedPost(post), asRead);
    QVariantMap row = ReadPostRow(database, tr, post);
    if (row.value("STAN_ZAPISI").toString().trimmed() == PostLeft)
        throw db::StoredRowRefusal(database, storedPost(post), false);
    return row;
}



// Posts of the worker not left, with their staff rows and states.
struct LivePost {
    TPostKey key;
    int type = 0;
    QString state;
    TStaffKey staff;
};
QList<LivePost> livePosts(db::Database& database, db::Transaction& tr, const TWorkerKey& w, const QString& stateCondition) {
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select reg_kadr_rabota_id, dic_tip_sumis_id, stan_zapisi, org_dic_oblast_id, org_gruppa, "
                             "org_territoriy, org_nom_ustan, reg_shtat_id from reg_kadr_rabota where ") +
              WorkerWhere() + QStringLiteral(" and ") + stateCondition + QStringLiteral(" order by reg_kadr_rabota_id"));
    BindWorker(q, w);
    q.execute();
    QList<LivePost> posts;
    while (q.next())
        posts << LivePost{{w, q.value(0).toInt()}, q.value(1).toInt(), q.value(2).toString(),
                          {{q.value(3).toInt(), q.value(4).toInt(), q.value(5).toInt(), q.value(6).toInt()}, q.value(7).toInt()}};
    q.close();
    return posts;
}


// "Дата звільнення менша за дату прийому …" for the first of the worker's posts (those matching
// `stateCondition`) taken after `date`; empty when every one of them may be left on `date`.
QString leftBeforeTaken(db::Database& database, db::Transaction& tr, const TWorkerKey& w, const QString& stateCondition,
                        const QDate& date) {
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select max(priyiom_date_on) from reg_kadr_rabota where ") + WorkerWhere() +
              QStringLiteral(" and ") + stateCondition + QStringLiteral(" and priyiom_date_on > :d"));
    BindWorker(q, w);
    q.setParam(QStringLiteral("d"), date);
    const QDate taken = q.scalar().toDate();
    if (!taken.isValid())
        return {};
    return QCoreApplication::translate("TWorkerUtil", "Дата звільнення менша за") + QStringLiteral("\n") +
           QCoreApplication::translate("TWorkerUtil", "дату прийому ") + taken.toString(QStringLiteral("dd.MM.yyyy"));
}

void closePay(db::Database& database, db::Transaction& tr, const TPostKey& post, const QDate& date, const TOrderRef& order) {
    QVariantMap p = WorkerParams(post.Worker);
    p.insert("opl_to", date);
    p.insert("nakaz_nom0", TextOrNull(order.number));
    p.insert("nakaz_data0", DateOrNull(order.date));
    p.insert("reg_kadr_rabota_id", post.Post);
    ExecNamed(database, tr,
         QStringLiteral("update REG_KADR_OPL set OPL_TO = :opl_to, NAKAZ_NOM0 = :nakaz_nom0, NAKAZ_DATA0 = :nakaz_data0 where ") +
             PayOwnerWhere() + QStringLiteral(" and REG_KADR_RABOTA_ID = :reg_kadr_rabota_id and OPL_TO is null"),
         p);
}

void movePay(db::Database& database, db::Transaction& tr, const TPostKey& from, const TPostKey& to) {
    QVariantMap p = WorkerParams(from.Worker);
    p.insert("reg_kadr_rabota_id", from.Post);
    p.insert("new_w", to.Worker.Worker);
    p.insert("new_p", to.Post);
    ExecNamed(database, tr,
         QStringLiteral("update REG_KADR_OPL set ORG_REG_KADR_PD_ID = :new_w, REG_KADR_RABOTA_ID = :new_p where ") + PayOwnerWhere() +
             QStringLiteral(" and REG_KADR_RABOTA_ID = :reg_kadr_rabota_id and OPL_TO is null"),
         p);
}

void leavePost(db::Database& database, db::Transaction& tr, const TPostKey& post, const QDate& date, const TOrderRef& order) {
    QVariantMap p = postParams(post);
    p.insert("d", date);
    p.insert("nom", TextOrNull(order.number));
    p.insert("dat", DateOrNull(order.date));
    ExecNamed(database, tr,
         QStringLiteral("update reg_kadr_rabota set trg = '1', stan_zapisi = '2', priyiom_date_off = :d, nakaz_nom0 = :nom, "
                        "nakaz_data0 = :dat where ") + PostWhere(),
         p);
}

void setMainPost(db::Database& database, db::Transaction& tr, const TPostKey& post) {
    QVariantMap p = postParams(post);
    ExecNamed(database, tr,
         QStringLiteral("update reg_kadr_rabota set trg = '1', noviy = trim(case when reg_kadr_rabota_id = :reg_kadr_rabota_id "
                        "then 'так' else 'ні' end) where ") + WorkerWhere() + QStringLiteral(" and stan_zapisi <> '2'"),
         p);
    ExecNamed(database, tr, QStringLiteral("update reg_kadr_pd set reg_kadr_rabota_id = :reg_kadr_rabota_id where ") + WorkerWhere(), p);
}

void setStatus(db::Database& database, db::Transaction& tr, const TWorkerKey& w, int status) {
    QVariantMap p = WorkerParams(w);
    p.insert("st", status);
    ExecNamed(database, tr, QStringLiteral("update reg_kadr_pd set dic_stan_zapisi_id = :st where ") + WorkerWhere(), p);
}

// Temporary-dismissal records of a post.
void setTempDiscard(db::Database& database, db::Transaction& tr, const TPostKey& post, const QDate& date, const TOrderRef& order) {
    const QVariantMap row = ReadPostRow(database, tr, post);
    db::Query id(database, tr);
    id.prepare(QStringLiteral("select coalesce(max(reg_kadr_rabota_temp_id), 0) + 1 from reg_kadr_rabota_temp where ") + WorkerWhere());
    BindWorker(id, post.Worker);
    const int next = id.scalar().toInt();
    QVariantMap p = WorkerParams(post.Worker);
    p.insert("id", next);
    p.insert("d", DateOrNull(date));
    p.insert("podr", row.value("NAZVA_PODR"));
    p.insert("pos", row.value("NAZVA_POS"));
    p.insert("nom", TextOrNull(order.number));
    p.insert("dat", DateOrNull(order.date));
    ExecNamed(database, tr,
         QStringLiteral("insert into reg_kadr_rabota_temp (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                        "reg_kadr_rabota_temp_id, discard_date, state, nazva_podr, nazva_pos, discard_nakaz_date, discard_nakaz_nom) "
                        "values (:dic_oblast_id, :gruppa, :territoriy, :nom_ustan, :reg_kadr_pd_id, :id, :d, 0, :podr, :pos, :dat, :nom)"),
         p);
}

void setTempRecovery(db::Database& database, db::Transaction& tr, const TPostKey& post, const QDate& date, const TOrderRef& order) {
    const QVariantMap row = ReadPostRow(database, tr, post);
    QVariantMap p = WorkerParams(post.Worker);
    p.insert("podr", row.value("NAZVA_PODR"));
    p.insert("pos", row.value("NAZVA_POS"));
    const QString cond = QStringLiteral(" where ") + WorkerWhere() +
                         QStringLiteral(" and state = 0 and nazva_podr is not distinct from :podr and nazva_pos is not distinct from :pos");
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select first 1 reg_kadr_rabota_temp_id from reg_kadr_rabota_temp") + cond);
    BindNamed(q, p);
    if (!q.scalar().isValid())
        setTempDiscard(database, tr, post, {}, {});
    p.insert("d", DateOrNull(date));
    p.insert("nom", TextOrNull(order.number));
    p.insert("dat", DateOrNull(order.date));
    ExecNamed(database, tr,
         QStringLiteral("update reg_kadr_rabota_temp set state = 1, recover_date = :d, recover_nakaz_date = :dat, "
                        "recover_nakaz_nom = :nom") + cond,
         p);
}

// Substitutes of the worker's posts become permanent (the worker leaves for good).
void freeWorkerLink(db::Database& database, db::Transaction& tr, const TWorkerKey& w) {
    QVariantMap p = WorkerParams(w);
    ExecNamed(database, tr,
         QStringLiteral("update reg_kadr_rabota set trg = '1', postiyno = 'постійно', za_osn = 'ні', reg_kadr_pd_id_v = null, "
                        "v_dic_oblast_id = null, v_gruppa = null, v_territoriy = null, v_nom_ustan = null where "
                        "dic_oblast_id = :dic_oblast_id and gruppa = :gruppa and territoriy = :territoriy and nom_ustan = :nom_ustan "
                        "and reg_kadr_pd_id_v = :reg_kadr_pd_id and za_osn = 'так' and stan_zapisi <> '2'"),
         p);
}

QString workerNames(db::Database& database, db::Transaction& tr, const QList<TPostKey>& posts) {
    QStringList names;
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select fio from reg_kadr_pd where ") + WorkerWhere());
    for (const TPostKey& p : posts) {
        BindWorker(q, p.Worker);
        const QString fio = q.scalar().toString();
        if (!names.contains(fio))
            names << fio;
    }
    return names.join(QStringLiteral(", "));
}


// The posts of the substitutes down the chain of one of the worker's posts (the post itself left
// out); without keepAll only occupied substitute posts count.
QList<TPostKey> substituteChain(db::Database& database, db::Transaction& tr, const LivePost& lp, bool keepAll) {
    const TInstitutionKey& i = lp.key.Worker.Institution;
    QString chain = staff::GetSubstituteChainCondition(lp.key.Worker.Worker, i.Region, i.Group, i.Territory, i.Institution,
                                                       lp.key.Post, lp.staff.Staff, staff::ReplacementChainDepth, keepAll,
                                                       QString(), &tr);
    const QString own = staff::ReplacementPairTerm(lp.key.Worker.Worker, lp.key.Post, QString());
    if (chain == own)
        chain.clear();
    else if (chain.contains(own + QStringLiteral(" or ")))
        chain.remove(own + QStringLiteral(" or "));
    else if (chain.contains(QStringLiteral(" or ") + own))
        chain.remove(QStringLiteral(" or ") + own);
    QList<TPostKey> posts;
    if (chain.trimmed().isEmpty())
        return posts;
    // The chain condition is made of numbers read from the database.
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select reg_kadr_pd_id, reg_kadr_rabota_id, stan_zapisi from reg_kadr_rabota where "
                             "dic_oblast_id = :dic_oblast_id and gruppa = :gruppa and territoriy = :territoriy and "
                             "nom_ustan = :nom_ustan and stan_zapisi <> '2' and (") + chain + QStringLiteral(")"));
    BindInstitution(q, i);
    q.execute();
    while (q.next())
        if (keepAll || q.value(2).toString() == PostOccupied)
            posts << TPostKey{{i, q.value(0).toInt()}, q.value(1).toInt()};
    q.close();
    return posts;
}

int validate(db::Database& database, db::Transaction& tr, QVariantMap& row, const TWorkerKey& worker, TFPostAction action,
             QString* shown) {
    // The free rate decides the write: the staff row stays locked until this transaction ends.
    LockStaffRows(database, tr, {StaffOfPostRow(row)});
    TPostCheck check;
    check.row = row;
    check.worker.Load(database, tr, worker);
    check.action = action;
    check.workerInfo = true;
    const int code = ValidatePost(database, tr, check, shown);
    row = check.row;
    return code;
}

// What reinstating the worker meets on his temporarily free posts: the substitutes still working
// there (the worker cannot come back before they leave), and every substitute post not left, which
// goes without a rate, with the lines of both for the messages.
struct RecoveryLists {
    QString working;
    QString withoutRate;
    QList<TPostKey> substitutes;
};
RecoveryLists recoveryLists(db::Database& database, db::Transaction& tr, const QList<LivePost>& posts) {
    RecoveryLists out;
    for (const LivePost& lp : posts) {
        const QList<TPostKey> strict = substituteChain(database, tr, lp, false);
        const QList<TPostKey> all = substituteChain(database, tr, lp, true);
        if (strict.isEmpty() && all.isEmpty())
            continue;
        const QString staffPost = ReadPostRow(database, tr, lp.key).value("NAZVA_POS_SHTAT").toString().trimmed();
        // one line of a list: the names (after the word for one or several workers) and the rest
        const auto addLine = [&](QString& list, const QList<TPostKey>& chain, const QString& several, const QString& one,
                                 const QString& rest) {
            if (chain.isEmpty())
                return;
            const QString names = workerNames(database, tr, chain);
            if (!list.isEmpty())
                list += QStringLiteral("\r\n");
            list += (names.contains(QStringLiteral(",")) ? several : one) + names + rest;
        };
        addLine(out.working, strict, QCoreApplication::translate("TWorkerUtil", "працівників "),
                QCoreApplication::translate("TWorkerUtil", "працівника "),
                QCoreApplication::translate("TWorkerUtil", " з посади ") + QStringLiteral("\"") + staffPost + QStringLiteral("\"\r\n"));
        addLine(out.withoutRate, all, QCoreApplication::translate("TWorkerUtil", "у працівників "),
                QCoreApplication::translate("TWorkerUtil", "у працівника "),
                QCoreApplication::translate("TWorkerUtil", " буде  встановлено статус посади ") + QStringLiteral("\"") + staffPost +
                    QStringLiteral("\" \"") + QCoreApplication::translate("TWorkerUtil", "без ставки") + QStringLiteral("\"\r\n"));
        out.substitutes << all;
    }
    return out;
}

QString recoveryRefusal(const QString& working, const QString& fio) {
    return QCoreApplication::translate("TWorkerUtil", "Для відновлення працівника необхідно спочатку звільнити \r\n") + working +
           QCoreApplication::translate("TWorkerUtil", "Після звільнення повторіть відновлення ") + fio;
}

} // namespace

int NextPostId(db::Database& database, db::Transaction& tr, const TWorkerKey& worker) {
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select coalesce(max(reg_kadr_rabota_id), 0) + 1 from reg_kadr_rabota where ") + WorkerWhere());
    BindWorker(q, worker);
    return q.scalar().toInt();
}

QVariantMap NewPostRow(db::Database& database, db::Transaction& tr, const TAccedeInput& in, int postId) {
    const auto& w = in.worker.Institution;
    const auto& s = in.staff.Institution;
    QVariantMap row{{"DIC_OBLAST_ID", w.Region}, {"GRUPPA", w.Group}, {"TERRITORIY", w.Territory}, {"NOM_USTAN", w.Institution},
                    {"REG_KADR_PD_ID", in.worker.Worker}, {"REG_KADR_RABOTA_ID", postId},
                    {"ORG_DIC_OBLAST_ID", s.Region}, {"ORG_GRUPPA", s.Group}, {"ORG_TERRITORIY", s.Territory},
                    {"ORG_NOM_USTAN", s.Institution}, {"REG_SHTAT_ID", in.staff.Staff}, {"STAVKA", in.rate},
                    {"DIC_TIP_SUMIS_ID", in.type}, {"STAN_ZAPISI", PostOccupied}, {"NOVIY", No}, {"POSTIYNO", in.term},
                    {"ZA_OSN", in.mainWorker > 0 ? Yes : No}, {"REG_KADR_PD_ID_V", IdOrNull(in.mainWorker)},
                    {"TEMP_DATE", DateOrNull(in.tempDate)}, {"PRIYIOM_DATE_ON", DateOrNull(in.accede)},
                    {"NAKAZ_NOM", TextOrNull(in.order.number)}, {"NAKAZ_DATA", DateOrNull(in.order.date)},
                    {"IN_P2", Yes}, {"IN_TRUD", Yes}, {"TRG", "1"}};
    const QVariantMap names = StaffPostColumns(database, tr, in.staff);
    for (auto it = names.begin(); it != names.end(); ++it)
        row.insert(it.key(), it.value());
    static const QStringList own{"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN", "REG_KADR_PD_ID", "REG_KADR_RABOTA_ID",
                                 "ORG_DIC_OBLAST_ID", "ORG_GRUPPA", "ORG_TERRITORIY", "ORG_NOM_USTAN", "REG_SHTAT_ID",
                                 "STAN_ZAPISI", "PRIYIOM_DATE_OFF", "TRG"};
    const QStringList columns = in.extra.isEmpty() ? QStringList() : PostTableColumns(database, tr);
    for (auto it = in.extra.begin(); it != in.extra.end(); ++it)
        if (!own.contains(it.key().toUpper()) && !names.contains(it.key().toUpper()) && columns.contains(it.key().toUpper()))
            row.insert(it.key().toUpper(), it.value());
    return row;
}

TOperationResult AccedeWorker(db::Database& database, const TAccedeInput& input) {
    const char* const noDate = QT_TRANSLATE_NOOP("TWorkerUtil", "Необхідно заповнити дату прийому.");
    return workerOnDate(database, input.worker, input.accede, noDate, [&](db::Transaction& tr, TWorker& worker) -> TOperationResult {
        const TPostKey post{input.worker, NextPostId(database, tr, input.worker)};
        QVariantMap row = NewPostRow(database, tr, input, post.Post);
        QString shown;
        if (validate(database, tr, row, input.worker, TFPostAction::paAccede, &shown) != 0)
            return {false, shown, {}, {}};
        // The staff row is locked now: its free rate is what the other workstations left. A
        // substitute takes the absent worker's rate, not a free one.
        if (input.mainWorker <= 0) {
            const double free = StaffFreeRate(database, tr, input.staff);
            if (std::lround(input.rate * 100.0) > std::lround(free * 100.0))
                return refuse(QCoreApplication::translate("TWorkerUtil", "На посаді штатного розпису немає вільних ставок: вільно ") +
                              QString::number(std::max(0.0, free), 'f', 2) + QStringLiteral("."));
        }
        InsertRow(database, tr, QStringLiteral("REG_KADR_RABOTA"), row);
        const bool candidate = worker.Status == wsCandidate || worker.Status == wsDismissed;
        if (input.type == etMain && (candidate || worker.MainPost <= 0 ||
                                     livePosts(database, tr, input.worker, QStringLiteral("noviy = 'так' and stan_zapisi <> '2'")).isEmpty()))
            setMainPost(database, tr, post);
        if (candidate)
            MarkWorkerHired(database, tr, input.worker, input.type == etExternal ? wsExternal : wsMain, input.accede,
                            TextOrNull(input.order.number), DateOrNull(input.order.date));
        workBookEntries().AccedeEntry(database, tr, post);
        RecountStaffRows(database, tr, {input.staff});
        return {true, {}, post, {}};
    });
}

namespace {

// "працівнику Н." or, for several, "працівникам Н., М.".
QString substituteNames(db::Database& database, db::Transaction& tr, const QString& where, const QVariantMap& params) {
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select distinct p.fio from reg_kadr_rabota r join reg_kadr_pd p on p.dic_oblast_id = r.dic_oblast_id "
                             "and p.gruppa = r.gruppa and p.territoriy = r.territoriy and p.nom_ustan = r.nom_ustan and "
                             "p.reg_kadr_pd_id = r.reg_kadr_pd_id where ") + where + QStringLiteral(" order by 1"));
    BindNamed(q, params);
    q.execute();
    QStringList names;
    while (q.next())
        names << q.value(0).toString().trimmed();
    if (names.isEmpty())
        return {};
    return (names.size() == 1 ? QCoreApplication::translate("TWorkerUtil", "працівнику ")
                              : QCoreApplication::translate("TWorkerUtil", "працівникам ")) +
           names.join(QStringLiteral(", "));
}

} // namespace

TRecoverySubstitutes RecoverySubstitutes(db::Database& database, const TWorkerKey& worker) {
    TRecoverySubstitutes out;
    db::RunInTransaction(database, [&](db::Transaction& tr) {
        const RecoveryLists lists = recoveryLists(database, tr, livePosts(database, tr, worker, QStringLiteral("stan_zapisi = '3'")));
        if (!lists.working.isEmpty())
            out.refusal = recoveryRefusal(lists.working, WorkerFio(database, tr, worker));
        out.withoutRate = lists.withoutRate;
    }, db::TransactionParams::readOnly());
    return out;
}

QString WorkerSubstitutesText(db::Database& database, const TWorkerKey& worker) {
    QString text;
    db::RunInTransaction(database, [&](db::Transaction& tr) {
        const QString names = substituteNames(
            database, tr,
            QStringLiteral("r.v_dic_oblast_id = :dic_oblast_id and r.v_gruppa = :gruppa and r.v_territoriy = :territoriy and "
                           "r.v_nom_ustan = :nom_ustan and r.reg_kadr_pd_id_v = :reg_kadr_pd_id and r.za_osn = 'так' and "
                           "r.stan_zapisi <> '2'"),
            WorkerParams(worker));
        if (!names.isEmpty())
            text = names + QCoreApplication::translate("TWorkerUtil", " буде встановлено постійний термін працевлаштування");
    }, db::TransactionParams::readOnly());
    return text;
}

QString PostSubstitutesText(db::Database& database, const QVariantMap& row) {
    const TWorkerKey worker{{row.value("DIC_OBLAST_ID").toInt(), row.value("GRUPPA").toInt(), row.value("TERRITORIY").toInt(),
                             row.value("NOM_USTAN").toInt()},
                            row.value("REG_KADR_PD_ID").toInt()};
    QString text;
    db::RunInTransaction(database, [&](db::Transaction& tr) {
        QVariantMap p = WorkerParams(worker);
        p.insert(QStringLiteral("reg_shtat_id"), row.value("REG_SHTAT_ID"));
        const QString names = substituteNames(
            database, tr,
            QStringLiteral("r.dic_oblast_id = :dic_oblast_id and r.gruppa = :gruppa and r.territoriy = :territoriy and "
                           "r.nom_ustan = :nom_ustan and r.reg_kadr_pd_id_v = :reg_kadr_pd_id and r.reg_shtat_id = :reg_shtat_id "
                           "and r.stan_zapisi <> '2'"),
            p);
        if (names.isEmpty())
            return;
        const int mainWorker = row.value("REG_KADR_PD_ID_V").toInt();
        if (row.value("ZA_OSN").toString().trimmed() == QStringLiteral("так") && mainWorker > 0 && mainWorker != worker.Worker)
            text = names + QCoreApplication::translate("TWorkerUtil", " буде встановлено основний працівник: ") +
                   WorkerFio(database, tr, TWorkerKey{worker.Institution, mainWorker});
        else
            text = names + QCoreApplication::translate("TWorkerUtil", " буде встановлено постійний термін працевлаштування");
    }, db::TransactionParams::readOnly());
    return text;
}

namespace {
// A worker leaving his posts on `date` (for good or for a time): the right to change workers, the
// date given, the worker found and not leaving before he was taken; then `work` in one transaction.
template <class F>
TOperationResult leavingWorker(db::Database& database, const TWorkerKey& workerKey, const QDate& date, F&& work) {
    const char* const noDate = QT_TRANSLATE_NOOP("TWorkerUtil", "Необхідно заповнити дату звільнення.");
    return workerOnDate(database, workerKey, date, noDate, [&](db::Transaction& tr, TWorker& worker) -> TOperationResult {
        if (const QString early = leftBeforeTaken(database, tr, workerKey, QStringLiteral("stan_zapisi <> '2'"), date);
            !early.isEmpty())
            return refuse(early);
        return work(tr, worker);
    });
}
} // namespace

TOperationResult DiscardWorker(db::Database& database, const TWorkerKey& workerKey, const QDate& date, const TOrderRef& order,
                               const TDiscardBookEntry& bookEntry) {
    return leavingWorker(database, workerKey, date, [&](db::Transaction& tr, const TWorker& worker) -> TOperationResult {
        if (worker.Status == wsAbsent || worker.Status == wsAbsentExternal || worker.Status == wsWorkingOnLeave)
            freeWorkerLink(database, tr, workerKey);
        const QList<LivePost> posts = livePosts(database, tr, workerKey, QStringLiteral("stan_zapisi <> '2'"));
        // the entry written beforehand belongs to a post still to be left
        if (bookEntry.entry &&
            std::none_of(posts.cbegin(), posts.cend(), [&](const LivePost& lp) { return lp.key == bookEntry.post; }))
            return refuse(QCoreApplication::translate("TWorkerUtil", "Посаду, для якої зроблено запис у трудовій книжці, "
                                                                     "вже змінено.\nЗробіть запис ще раз."));
        QVariantMap p = WorkerParams(workerKey);
        p.insert("d", date);
        p.insert("nom", TextOrNull(order.number));
        p.insert("dat", DateOrNull(order.date));
        // the posts left carry the links of the order item they were left by
        QString links;
        QVariantMap postParams = p;
        static const QRegularExpression linkColumn(QStringLiteral("^(DIC_GR_NAKAZ_ID|DIC_GR_PITAN_ID|DIC_TIP_DOGOV_ID|REG_NAKAZ_ID|"
                                                                  "REG_NAKAZ_TXT_ID|REG_NAKAZ_TXT_P_ID)0$"));
        for (auto it = order.links.cbegin(); it != order.links.cend(); ++it) {
            if (!linkColumn.match(it.key()).hasMatch())
                continue;
            links += QStringLiteral(", ") + it.key() + QStringLiteral(" = :l_") + it.key();
            postParams.insert(QStringLiteral("l_") + it.key(), it.value());
        }
        ExecNamed(database, tr,
             QStringLiteral("update reg_kadr_rabota set trg = '1', stan_zapisi = '2', priyiom_date_off = :d, NAKAZ_DATA0 = :dat, "
                            "NAKAZ_NOM0 = :nom") + links + QStringLiteral(" where stan_zapisi <> '2' and ") + WorkerWhere(),
             postParams);
        ExecNamed(database, tr,
             QStringLiteral("update REG_KADR_OPL set OPL_TO = :d, NAKAZ_DATA0 = :dat, NAKAZ_NOM0 = :nom where OPL_TO is null and ") +
                 WorkerWhere(),
             p);
        ExecNamed(database, tr,
             QStringLiteral("update reg_kadr_pd set dic_stan_zapisi_id = 9, ZVILN_DATA = :d, ZVILN_NAKAZ_DATA = :dat, "
                            "ZVILN_NAKAZ_NOM = :nom where ") + WorkerWhere(),
             p);
        QList<TStaffKey> rows;
        for (const LivePost& lp : posts) {
            if (bookEntry.entry && lp.key == bookEntry.post)
                workBookEntries().EditedDiscardEntry(database, tr, lp.key, *bookEntry.entry);
            else
                workBookEntries().DiscardEntry(database, tr, lp.key, true);
            rows << lp.staff;
        }
        RecountStaffRows(database, tr, rows);
        return {true, {}, {}, {}};
    });
}

TOperationResult TemporarilyDiscardWorker(db::Database& database, const TWorkerKey& workerKey, const QDate& date,
                                          const TOrderRef& order, bool otherDiscard) {
    return leavingWorker(database, workerKey, date, [&](db::Transaction& tr, const TWorker& worker) -> TOperationResult {
        const QList<LivePost> posts = livePosts(database, tr, workerKey, QStringLiteral("stan_zapisi <> '2'"));
        QList<TStaffKey> rows;
        for (const LivePost& lp : posts) {
            rows << lp.staff;
            if (lp.type < etInternal || (lp.type == etInternal && !otherDiscard)) {
                QVariantMap p = postParams(lp.key);
                p.insert("d", date);
                ExecNamed(database, tr,
                     QStringLiteral("update reg_kadr_rabota set trg = '1', stan_zapisi = '3', priyiom_date_off = case "
                                    "dic_tip_sumis_id when 0 then priyiom_date_off when 1 then priyiom_date_off when 2 then "
                                    "priyiom_date_off else :d end where stan_zapisi <> '2' and ") + PostWhere(),
                     p);
                setTempDiscard(database, tr, lp.key, date, order);
                closePay(database, tr, lp.key, date, {});
            } else {
                leavePost(database, tr, lp.key, date, order);
                closePay(database, tr, lp.key, date, order);
            }
        }
        setStatus(database, tr, workerKey, worker.Status == wsExternal ? wsAbsentExternal : wsAbsent);
        RecountStaffRows(database, tr, rows);
        return {true, {}, {}, {}};
    });
}

namespace {
void bindLinks(QVariantMap& p, const QVariantMap& links) {
    p.insert("l1", links.value("DIC_GR_NAKAZ_ID"));
    p.insert("l2", links.value("REG_NAKAZ_ID"));
    p.insert("l3", links.value("REG_NAKAZ_TXT_ID"));
    p.insert("l4", links.value("REG_NAKAZ_TXT_P_ID"));
}
} // namespace

void InsertTempDiscardVacation(db::Database& database, const TWorkerKey& workerKey, int kind, const QDate& from,
                               const QDate& to, const TOrderRef& order, const QVariantMap& links) {
    inTransaction(database, [&](db::Transaction& tr) -> TOperationResult {
        TWorker worker;
        QVariantMap post;
        if (worker.Load(database, tr, workerKey) && worker.MainPost > 0)
            post = ReadPostRow(database, tr, TPostKey{workerKey, worker.MainPost});
        db::Query id(database, tr);
        id.prepare(QStringLiteral("select coalesce(max(reg_kadr_vidp_id), 0) + 1 from reg_kadr_vidp where ") + WorkerWhere());
        BindWorker(id, workerKey);
        QVariantMap p = WorkerParams(workerKey);
        p.insert("id", id.scalar().toInt());
        p.insert("kind", kind);
        p.insert("dfrom", DateOrNull(from));
        p.insert("dto", DateOrNull(to));
        const QVariant days = from.isValid() && to.isValid() ? QVariant(int(from.daysTo(to) + 1)) : QVariant();
        p.insert("days", days);
        p.insert("days2", days);
        bindLinks(p, links);
        p.insert("podr", post.isEmpty() ? QVariant() : post.value("NAZVA_PODR"));
        p.insert("pos", post.isEmpty() ? QVariant() : post.value("NAZVA_POS"));
        p.insert("post", post.isEmpty() ? QVariant() : QVariant(worker.MainPost));
        p.insert("nom", TextOrNull(order.number));
        p.insert("dat", DateOrNull(order.date));
        ExecNamed(database, tr,
             QStringLiteral("insert into reg_kadr_vidp (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, reg_kadr_vidp_id, "
                            "dic_vidpustka_vid_id, vidp_date_from, vidp_date_to, vidp_kilk_dniv, vikor_dni, vikoristav, nazva_podr, "
                            "nazva_dolgn, nakaz_nom, nakaz_data, reg_kadr_rabota_id, dic_gr_nakaz_id, reg_nakaz_id, reg_nakaz_txt_id, "
                            "reg_nakaz_txt_p_id) values (:dic_oblast_id, :gruppa, :territoriy, "
                            ":nom_ustan, :reg_kadr_pd_id, :id, :kind, :dfrom, :dto, :days, :days2, 'надано', :podr, :pos, :nom, :dat, "
                            ":post, :l1, :l2, :l3, :l4)"),
             p);
        return {true, {}, {}, {}};
    });
}

void InsertTempDiscardAbsence(db::Database& database, const TWorkerKey& workerKey, const TAbsenceInput& a, const TOrderRef& order,
                              const QVariantMap& links) {
    inTransaction(database, [&](db::Transaction& tr) -> TOperationResult {
        db::Query id(database, tr);
        id.prepare(QStringLiteral("select coalesce(max(reg_kadr_neprac_id), 0) + 1 from reg_kadr_neprac where ") + WorkerWhere());
        BindWorker(id, workerKey);
        QVariantMap p = WorkerParams(workerKey);
        p.insert("id", id.scalar().toInt());
        p.insert("kind", a.kind);
        p.insert("dfrom", DateOrNull(a.from));
        p.insert("dto", DateOrNull(a.to));
        p.insert("days", a.from.isValid() && a.to.isValid() ? QVariant(int(a.from.daysTo(a.to) + 1)) : QVariant());
        p.insert("days2", p.value("days"));
        bindLinks(p, links);
        p.insert("locality", TextOrNull(a.locality));
        p.insert("destination", TextOrNull(a.destination));
        p.insert("reason", TextOrNull(a.reason));
        p.insert("nom", TextOrNull(order.number));
        p.insert("dat", DateOrNull(order.date));
        p.insert("docdate", a.docDate.isValid() ? QVariant(a.docDate.startOfDay()) : QVariant());
        p.insert("paid", a.paid ? QVariant(1) : QVariant());
        p.insert("docnumber", TextOrNull(a.docNumber));
        p.insert("category", a.diseaseCategory >= 1 ? QVariant(a.diseaseCategory) : QVariant());
        p.insert("edrpou", TextOrNull(a.diseaseEdrpou));
        p.insert("zaklad", TextOrNull(a.diseaseZaklad));
        ExecNamed(database, tr,
             QStringLiteral("insert into reg_kadr_neprac (dic_oblast_id, gruppa, territoriy, nom_ustan, reg_kadr_pd_id, "
                            "reg_kadr_neprac_id, neprac_date_from, neprac_date_to, neprac_dni, dic_vidsutnist_id, work_days, locality, "
                            "destination, reason, nakaz_data, nakaz_nom, docdate, is_paid, docnumber, diseasecategory, "
                            "diseaseedropu, diseasezaklad, dic_gr_nakaz_id, reg_nakaz_id, reg_nakaz_txt_id, reg_nakaz_txt_p_id) values (:dic_oblast_id, :gruppa, :territoriy, :nom_ustan, :reg_kadr_pd_id, "
                            ":id, :dfrom, :dto, :days, :kind, :days2, :locality, :destination, :reason, :dat, :nom, :docdate, :paid, "
                            ":docnumber, :category, :edrpou, :zaklad, :l1, :l2, :l3, :l4)"),
             p);
        return {true, {}, {}, {}};
    });
}

TOperationResult RecoverWorker(db::Database& database, const TWorkerKey& workerKey, const QDate& date, const TOrderRef& order) {
    const char* const noDate = QT_TRANSLATE_NOOP("TWorkerUtil", "Необхідно заповнити дату відновлення.");
    return workerOnDate(database, workerKey, date, noDate, [&](db::Transaction& tr, TWorker& worker) -> TOperationResult {
        {
            // Reinstatement comes after the temporary dismissal it ends.
            db::Query q(database, tr);
            q.prepare(QStringLiteral("select max(discard_date) from reg_kadr_rabota_temp where ") + WorkerWhere() +
                      QStringLiteral(" and state = 0"));
            BindWorker(q, workerKey);
            const QDate left = q.scalar().toDate();
            if (left.isValid() && date < left)
                return refuse(QCoreApplication::translate("TWorkerUtil",
                                                          "Дата відновлення не може бути меншою за дату тимчасового "
                                                          "звільнення %1.")
                                  .arg(left.toString(QStringLiteral("dd.MM.yyyy"))));
        }
        const QList<LivePost> posts = livePosts(database, tr, workerKey, QStringLiteral("stan_zapisi = '3'"));
        const RecoveryLists lists = recoveryLists(database, tr, posts);
        if (!lists.working.isEmpty()) {
            const QString message = recoveryRefusal(lists.working, worker.Fio);
            ShowInfo(message);
            return {false, message, {}, {}};
        }
        const QList<TPostKey>& substitutes = lists.substitutes;
        QList<TStaffKey> rows;
        for (const TPostKey& s : substitutes) {
            ExecNamed(database, tr, QStringLiteral("update reg_kadr_rabota set trg = '1', stan_zapisi = '4' where ") + PostWhere(),
                 postParams(s));
        }
        for (const LivePost& lp : posts) {
            setTempRecovery(database, tr, lp.key, date, order);
            rows << lp.staff;
        }
        ExecNamed(database, tr,
             QStringLiteral("update reg_kadr_rabota set trg = '1', stan_zapisi = '1' where stan_zapisi = '3' and ") + WorkerWhere(),
             WorkerParams(workerKey));
        // An external part-timer returns to status 1, everyone else to 0.
        if (worker.Status == wsAbsentExternal)
            setStatus(database, tr, workerKey, wsExternal);
        else if (worker.Status == wsAbsent)
            setStatus(database, tr, workerKey, wsMain);
        RecountStaffRows(database, tr, rows);
        return {true, {}, {}, {}};
    });
}

const QStringList& TransferCarriedColumns() {
    static const QStringList columns{"DIC_TIP_SUMIS_ID", "NOVIY", "POSTIYNO", "ZA_OSN", "REG_KADR_PD_ID_V", "TEMP_DATE",
                                     "STAVKA", "VIPROBUV", "NEPOLNIY", "IN_P2", "IN_TRUD", "TAB_NOM", "DIC_WORK_TYPE_ID",
                                     "ORG_DIC_OBLAST_ID", "ORG_GRUPPA", "ORG_TERRITORIY", "ORG_NOM_USTAN", "REG_SHTAT_ID",
                                     "NAZVA_PODR", "NAZVA_POS", "NAZVA_POS_SHTAT", "NAZVA_SPEC", "NAZVA_TIP_PRAC",
                                     "NAZVA_MED_PRAC", "K_SKLAD", "DIC_SHKIDL_ID", "DIC_OBLAST_ID", "GRUPPA", "TERRITORIY",
                                     "NOM_USTAN", "REG_KADR_PD_ID", "NAZVA_ORG",
                                     // the qualification category and the attestation it rests on, until another
                                     // staff row is picked (its category is then taken from the attestations)
                                     "DIC_KATEG_ID", "REG_KADR_ATTEST_ID", "ATTEST_DIC_OBLAST_ID", "ATTEST_GRUPPA",
                                     "ATTEST_TERRITORIY", "ATTEST_NOM_USTAN", "ATTEST_REG_KADR_PD_ID"};
    return columns;
}

const QStringList& TransferComparedColumns() {
    // what the transfer writes on the old post, and every column the new post takes over from it:
    // a value another user changed meanwhile would otherwise come back on the new post as read
    static const QStringList columns = [] {
        QStringList c{"STAN_ZAPISI", "PRIYIOM_DATE_ON", "PRIYIOM_DATE_OFF"};
        for (const QString& carried : TransferCarriedColumns())
            if (!c.contains(carried))
                c << carried;
        return c;
    }();
    return columns;
}

namespace {

// The columns of a post as read that a transfer or a rotation compares with the post as it is now.
QVariantMap transferCompared(const QVariantMap& asRead) {
    QVariantMap compared;
    for (const QString& c : TransferComparedColumns())
        if (asRead.contains(c))
            compared.insert(c, asRead.value(c));
    return compared;
}

} // namespace

TOperationResult TransferPost(db::Database& database, const TPostKey& oldPost, const QDate& discardDate, const TAccedeInput& input,
                              const QVariantMap& discardOrder, const QVariantMap& asRead) {
    if (!MayChangeWorkers())
        return {false, NoRightsMessage(), {}, {}};
    if (!discardDate.isValid())
        return refuse(QCoreApplication::translate("TWorkerUtil", "Необхідно заповнити дату звільнення."));
    if (!input.accede.isValid() || input.accede <= discardDate)
        return refuse(QCoreApplication::translate(
            "TWorkerUtil", "Дата прийому не може бути менша або дорівнювати даті звільнення."));
    return inTransaction(database, [&](db::Transaction& tr) -> TOperationResult {
        // what the transfer writes on the old post and what the new one takes from it, as read
        const QVariantMap old = chosenPost(database, tr, oldPost, transferCompared(asRead));
        // A post cannot be left before it was taken.
        const QDate oldAccede = old.value("PRIYIOM_DATE_ON").toDate();
        if (oldAccede.isValid() && discardDate < oldAccede)
            return refuse(QCoreApplication::translate("TWorkerUtil", "Дата звільнення менша за") + QStringLiteral("\n") +
                          QCoreApplication::translate("TWorkerUtil", "дату прийому ") +
                          oldAccede.toString(QStringLiteral("dd.MM.yyyy")));
        leavePost(database, tr, oldPost, discardDate, input.order);
        if (!discardOrder.isEmpty()) {
            // column names only from the table's own columns
            const QStringList columns = PostTableColumns(database, tr);
            QStringList sets;
            QVariantMap p = postParams(oldPost);
            for (auto it = discardOrder.begin(); it != discardOrder.end(); ++it)
                if (it.key().endsWith(u'0') && columns.contains(it.key().toUpper())) {
                    sets << it.key().toUpper() + QStringLiteral(" = :o_") + it.key().toLower();
                    p.insert(QStringLiteral("o_") + it.key().toLower(), it.value());
                }
            if (!sets.isEmpty())
                ExecNamed(database, tr, QStringLiteral("update reg_kadr_rabota set ") + sets.join(QStringLiteral(", ")) +
                                       QStringLiteral(" where ") + PostWhere(), p);
        }
        // The rate the worker leaves is free again before the new post's rate is checked against
        // the staff row (a transfer on the same staff row keeps its rate).
        RecountStaffRows(database, tr, {StaffOfPostRow(old)});
        const TPostKey post{input.worker, NextPostId(database, tr, input.worker)};
        QVariantMap row = NewPostRow(database, tr, input, post.Post);
        QString shown;
        if (validate(database, tr, row, input.worker, TFPostAction::paAccede, &shown) != 0)
            return {false, shown, {}, {}};
        InsertRow(database, tr, QStringLiteral("REG_KADR_RABOTA"), row);
        if (old.value("NOVIY").toString() == Yes && input.type == etMain)
            setMainPost(database, tr, post);
        const TStaffKey oldStaff = StaffOfPostRow(old);
        if (oldStaff == input.staff)
            movePay(database, tr, oldPost, post);
        else
            closePay(database, tr, oldPost, discardDate, input.order);
        workBookEntries().DiscardEntry(database, tr, oldPost, false);
        workBookEntries().AccedeEntry(database, tr, post);
        RecountStaffRows(database, tr, {oldStaff, input.staff});
        // the new post continues the old one: its working year goes on across the transfer
        TVerify::SetTransferPosts(database, tr, input.worker);
        return {true, {}, post, {}};
    });
}

TOperationResult ExchangePosts(db::Database& database, const TPostKey& first, const TPostKey& second, const QDate& discardDate,
                               const QDate& accedeDate, const TOrderRef& order, const QVariantMap& firstAsRead,
                               const QVariantMap& secondAsRead) {
    if (!MayChangeWorkers())
        return {false, NoRightsMessage(), {}, {}};
    if (first.Worker == second.Worker)
        return refuse(QCoreApplication::translate("TWorkerUtil", "Необхідно вибрати посаду або людину"));
    if (!discardDate.isValid())
        return refuse(QCoreApplication::translate("TWorkerUtil", "Необхідно заповнити дату звільнення."));
    if (!accedeDate.isValid() || accedeDate <= discardDate)
        return refuse(QCoreApplication::translate(
            "TWorkerUtil", "Дата прийому не може бути менша або дорівнювати даті звільнення."));
    return inTransaction(database, [&](db::Transaction& tr) -> TOperationResult {
        // both posts as the window read them: what each worker leaves and what the other takes
        const QVariantMap a = chosenPost(database, tr, first, transferCompared(firstAsRead));
        const QVariantMap b = chosenPost(database, tr, second, transferCompared(secondAsRead));
        for (const QVariantMap* own : {&a, &b}) {
            const QDate taken = own->value("PRIYIOM_DATE_ON").toDate();
            if (taken.isValid() && discardDate < taken)
                return refuse(QCoreApplication::translate("TWorkerUtil", "Дата звільнення менша за") + QStringLiteral("\n") +
                              QCoreApplication::translate("TWorkerUtil", "дату прийому ") +
                              taken.toString(QStringLiteral("dd.MM.yyyy")));
        }
        auto rate = [](const QVariant& v) { return std::round(rateOf(v) * 100.0); };
        if (rate(a.value("STAVKA")) != rate(b.value("STAVKA")))
            return refuse(QCoreApplication::translate(
                "TWorkerUtil", "Ротацію необхідно проводити з посадами які мають однакові ставки"));
        leavePost(database, tr, first, discardDate, order);
        leavePost(database, tr, second, discardDate, order);
        closePay(database, tr, first, discardDate, order);
        closePay(database, tr, second, discardDate, order);
        // both rates are free again before each worker's new post is checked against its staff row
        RecountStaffRows(database, tr, {StaffOfPostRow(a), StaffOfPostRow(b)});
        // Each worker's new post is the other worker's post as it stood: its conditions, its work
        // schedule and the institution's name go with it. The worker keeps his own kind of
        // employment, main-post mark and tab number, and the category is his own, from his
        // attestations for the new staff row's speciality.
        auto takeOver = [&](const TPostKey& src, const QVariantMap& own, const QVariantMap& other) -> std::pair<int, TPostKey> {
            QVariantMap carried;
            for (const QString& c : TransferCarriedColumns())
                carried.insert(c, other.value(c));
            carried.insert("DIC_TIP_SUMIS_ID", own.value("DIC_TIP_SUMIS_ID"));
            FillWorkerCategory(database, tr, carried, src.Worker, StaffOfPostRow(other));
            TAccedeInput in;
            in.worker = src.Worker;
            in.staff = StaffOfPostRow(other);
            in.rate = rateOf(own.value("STAVKA"));
            in.type = own.value("DIC_TIP_SUMIS_ID").toInt();
            in.term = other.value("POSTIYNO").toString().trimmed().isEmpty() ? TermPermanent : other.value("POSTIYNO").toString().trimmed();
            in.tempDate = other.value("TEMP_DATE").toDate();
            in.mainWorker = other.value("ZA_OSN").toString().trimmed() == Yes ? other.value("REG_KADR_PD_ID_V").toInt() : 0;
            in.accede = accedeDate;
            in.order = order;
            in.extra = carried;
            const TPostKey post{src.Worker, NextPostId(database, tr, src.Worker)};
            QVariantMap row = NewPostRow(database, tr, in, post.Post);
            row.insert("NOVIY", own.value("NOVIY"));
            row.insert("TAB_NOM", own.value("TAB_NOM")); // the worker keeps the tab number on the other post
            if (const int code = validate(database, tr, row, src.Worker, TFPostAction::paEdit, nullptr))
                return {code, post};
            InsertRow(database, tr, QStringLiteral("REG_KADR_RABOTA"), row);
            if (own.value("NOVIY").toString() == Yes)
                setMainPost(database, tr, post);
            workBookEntries().DiscardEntry(database, tr, src, false);
            workBookEntries().AccedeEntry(database, tr, post);
            return {0, post};
        };
        const auto [codeA, postA] = takeOver(first, a, b);
        if (codeA != 0)
            return {false, {}, {}, {}};
        const auto [codeB, postB] = takeOver(second, b, a);
        if (codeB != 0)
            return {false, {}, {}, {}};
        RecountStaffRows(database, tr, {StaffOfPostRow(a), StaffOfPostRow(b)});
        // each worker's new post continues the post he left: the working year goes on across the
        // rotation
        TVerify::SetTransferPosts(database, tr, first.Worker);
        TVerify::SetTransferPosts(database, tr, second.Worker);
        return {true, {}, postA, postB};
    });
}

TOperationResult SetMainPost(db::Database& database, const TPostKey& post, const QVariantMap& asRead) {
    if (!MayChangeWorkers())
        return {false, NoRightsMessage(), {}, {}};
    return inTransaction(database, [&](db::Transaction& tr) -> TOperationResult {
        chosenPost(database, tr, post, asRead);
        setMainPost(database, tr, post);
        return {true, {}, post, {}};
    });
}

} // namespace vc::personnel
