#include "personnel/posts/PostStore.h"
#include "personnel/posts/PostRules.h"

#include "core/db/Database.h"
#include "core/db/Decimal.h"
#include "core/db/Query.h"
#include "core/db/StoredRow.h"
#include "core/db/Transaction.h"
#include "core/hooks/MessageDialog.h"
#include "core/keys/KeyRows.h"
#include "core/settings/Settings.h"
#include "personnel/objects/Attestation.h"
#include "personnel/objects/PersonnelRights.h"
#include "personnel/objects/WorkerSql.h"
#include "personnel/workhistory/WorkBookEntries.h"
#include "staff/PersonnelFacing.h"

#include <QCoreApplication>
#include <QSet>

namespace vc::personnel {

namespace {






const QStringList& keyColumns() {
    static const QStringList k{"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN", "REG_KADR_PD_ID", "REG_KADR_RABOTA_ID"};
    return k;
}

} // namespace

QStringList PostTableColumns(db::Database& database, db::Transaction& tr) {
    static QStringList columns;
    if (columns.isEmpty()) {
        db::Query q(database, tr);
        q.prepare(QStringLiteral("select trim(rdb$field_name) from rdb$relation_fields where rdb$relation_name = 'REG_KADR_RABOTA' "
                                 "order by rdb$field_position"));
        q.execute();
        while (q.next())
            columns << q.value(0).toString().trimmed().toUpper();
        q.close();
    }
    return columns;
}

namespace {

// Writes the row (insert, or update of the row with the same key): only the table's own columns.
// An update writes the columns changed since `original` was read, while they hold its values.
void writeRow(db::Database& database, db::Transaction& tr, const QVariantMap& row, bool inserting,
              const QVariantMap& original) {
    const QStringList columns = PostTableColumns(database, tr);
    QVariantMap params;
    for (const QString& c : columns)
        if (row.contains(c))
            params.insert(c, row.value(c));
    if (inserting) {
        InsertRow(database, tr, QStringLiteral("REG_KADR_RABOTA"), params);
        return;
    }
    db::StoredRowKey key{QStringLiteral("REG_KADR_RABOTA"), {}};
    QVariantMap edited;
    for (auto it = params.begin(); it != params.end(); ++it) {
        if (keyColumns().contains(it.key()))
            key.key.insert(it.key(), it.value());
        else
            edited.insert(it.key(), it.value());
    }
    db::UpdateStoredRow(database, tr, key, original, edited);
}

// The substitutes of a left post: posts on the same staff row that stand in for its worker. When
// the left post itself stood in for somebody, they stand in for that worker now; otherwise their
// posts become permanent.
void relinkSubstitutes(db::Database& database, db::Transaction& tr, const QVariantMap& row) {
    const TPostKey post = PostKeyOfRow(row);
    QVariantMap p = WorkerParams(post.Worker);
    p.insert("reg_shtat_id", row.value("REG_SHTAT_ID"));
    const QString tail = QStringLiteral(" where dic_oblast_id = :dic_oblast_id and gruppa = :gruppa and territoriy = :territoriy and "
                                        "nom_ustan = :nom_ustan and reg_kadr_pd_id_v = :reg_kadr_pd_id and reg_shtat_id = :reg_shtat_id "
                                        "and stan_zapisi <> '2'");
    const int mainWorker = row.value("REG_KADR_PD_ID_V").toInt();
    if (row.value("ZA_OSN").toString().trimmed() == Yes && mainWorker > 0 && mainWorker != post.Worker.Worker) {
        p.insert("v", mainWorker);
        ExecNamed(database, tr, QStringLiteral("update reg_kadr_rabota set trg = '1', reg_kadr_pd_id_v = :v") + tail, p);
    } else {
        ExecNamed(database, tr,
             QStringLiteral("update reg_kadr_rabota set trg = '1', reg_kadr_pd_id_v = null, v_dic_oblast_id = null, v_gruppa = null, "
                            "v_territoriy = null, v_nom_ustan = null, postiyno = 'постійно', za_osn = 'ні'") + tail,
             p);
    }
}

int closePay(db::Database& database, db::Transaction& tr, const QVariantMap& row) {
    const TPostKey post = PostKeyOfRow(row);
    QVariantMap p = WorkerParams(post.Worker);
    p.insert("opl_to", row.value("PRIYIOM_DATE_OFF"));
    p.insert("nakaz_nom0", TextOrNull(row.value("NAKAZ_NOM0").toString()));
    p.insert("nakaz_data0", row.value("NAKAZ_DATA0").toDate().isValid() ? row.value("NAKAZ_DATA0") : QVariant());
    p.insert("reg_kadr_rabota_id", post.Post);
    return ExecNamed(database, tr,
                QStringLiteral("update REG_KADR_OPL set OPL_TO = :opl_to, NAKAZ_NOM0 = :nakaz_nom0, NAKAZ_DATA0 = :nakaz_data0 where ") +
                    PayOwnerWhere() + QStringLiteral(" and REG_KADR_RABOTA_ID = :reg_kadr_rabota_id and OPL_TO is null"),
                p);
}


} // namespace

void LockStaffRows(db::Database& database, db::Transaction& tr, const QList<TStaffKey>& rows) {
    QSet<TStaffKey> done;
    for (const TStaffKey& s : rows) {
        if (s.Staff <= 0 || done.contains(s))
            continue;
        done.insert(s);
        db::LockStoredRow(database, tr, StaffRowKey(QStringLiteral("REG_SHTAT"), s));
    }
}

QVariantMap ReadPostRow(db::Database& database, db::Transaction& tr, const TPostKey& post) {
    tr.startIfNeeded();
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select * from reg_kadr_rabota where ") + PostWhere());
    BindPost(q, post);
    q.execute();
    QVariantMap row;
    if (q.next())
        for (int i = 0; i < q.fieldCount(); ++i)
            row.insert(q.field(i).name.toUpper(), q.value(i));
    q.close();
    return row;
}

void RecountStaffRows(db::Database& database, db::Transaction& tr, const QList<TStaffKey>& rows) {
    QSet<TStaffKey> done;
    for (const TStaffKey& s : rows) {
        if (s.Staff <= 0 || done.contains(s))
            continue;
        done.insert(s);
        personnelFacing().recountStaffRow(database, tr, s);
    }
}

QVariantMap ReadPostRow(db::Database& database, const TPostKey& post) {
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    QVariantMap row = ReadPostRow(database, tr, post);
    tr.commit();
    return row;
}

QVariantMap StaffPostColumns(db::Database& database, db::Transaction& tr, const TStaffKey& staff) {
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select s.nazva, s.k_sklad, s.dic_shkidl_id, podr.nazva, d.nazva, sp.nazva, tp.nazva, mp.nazva "
                             "from reg_shtat s left join dic_podrazd podr on (podr.dic_oblast_id = s.dic_oblast_id and "
                             "podr.gruppa = s.gruppa and podr.territoriy = s.territoriy and podr.nom_ustan = s.nom_ustan and "
                             "podr.dic_podrazd_id = s.dic_podrazd_id) left join dic_dolgnost d on (d.k4_prof = s.k4_prof) "
                             "left join dic_spec sp on (sp.dic_spec_id = s.dic_spec_id) left join dic_tip_prac tp on "
                             "(tp.dic_tip_prac_id = s.dic_tip_prac_id) left join dic_med_prac mp on "
                             "(mp.dic_med_prac_id = s.dic_med_prac_id) where s.dic_oblast_id = :dic_oblast_id and "
                             "s.gruppa = :gruppa and s.territoriy = :territoriy and s.nom_ustan = :nom_ustan and "
                             "s.reg_shtat_id = :reg_shtat_id"));
    BindInstitution(q, staff.Institution);
    q.setParam(QStringLiteral("reg_shtat_id"), staff.Staff);
    q.execute();
    QVariantMap row;
    if (q.next()) {
        row.insert("ORG_DIC_OBLAST_ID", staff.Institution.Region);
        row.insert("ORG_GRUPPA", staff.Institution.Group);
        row.insert("ORG_TERRITORIY", staff.Institution.Territory);
        row.insert("ORG_NOM_USTAN", staff.Institution.Institution);
        row.insert("REG_SHTAT_ID", staff.Staff);
        row.insert("NAZVA_POS_SHTAT", q.value(0));
        row.insert("K_SKLAD", q.value(1));
        row.insert("DIC_SHKIDL_ID", q.value(2));
        row.insert("NAZVA_PODR", q.value(3));
        row.insert("NAZVA_POS", q.value(4).isValid() ? q.value(4) : q.value(0));
        row.insert("NAZVA_SPEC", q.value(5));
        row.insert("NAZVA_TIP_PRAC", q.value(6));
        row.insert("NAZVA_MED_PRAC", q.value(7));
    }
    q.close();
    return row;
}

void FillWorkerCategory(db::Database& database, db::Transaction& tr, QVariantMap& row, const TWorkerKey& worker,
                        const TStaffKey& staff) {
    TSettings* settings = TSettings::GetInstance();
    FillPostAttestation(database, tr, row, worker, staff, settings && settings->boolValue(TIniSetting::isGetSpecForAttest));
}

double StaffFreeRate(db::Database& database, db::Transaction& tr, const TStaffKey& staff) {
    return rateOf(StaffRowColumn(database, tr, staff, QStringLiteral("stavka_svob")));
}

QList<QPair<int, QString>> MainWorkerCandidates(db::Database& database, db::Transaction& tr, const QVariantMap& row) {
    const QString staff = QStringLiteral("r.dic_oblast_id = :sr and r.gruppa = :sg and r.territoriy = :st and r.nom_ustan = :su and "
                                         "r.reg_shtat_id = :shtat");
    const QString sql =
        QStringLiteral("select k.reg_kadr_pd_id, k.fio from reg_kadr_pd k where k.dic_oblast_id = :dic_oblast_id and "
                       "k.gruppa = :gruppa and k.territoriy = :territoriy and k.nom_ustan = :nom_ustan and "
                       "k.reg_kadr_pd_id <> :self and ((coalesce((select sum(r.stavka) from reg_kadr_rabota r where "
                       "r.dic_oblast_id = k.dic_oblast_id and r.gruppa = k.gruppa and r.territoriy = k.territoriy and "
                       "r.nom_ustan = k.nom_ustan and r.reg_kadr_pd_id = k.reg_kadr_pd_id and ") + staff +
        QStringLiteral(" and r.stan_zapisi = '3'), 0) - coalesce((select sum(r.stavka) from reg_kadr_rabota r where ") + staff +
        QStringLiteral(" and r.v_dic_oblast_id = k.dic_oblast_id and r.v_gruppa = k.gruppa and r.v_territoriy = k.territoriy and "
                       "r.v_nom_ustan = k.nom_ustan and r.stan_zapisi <> '2' and r.reg_kadr_pd_id_v = k.reg_kadr_pd_id and "
                       "not (r.reg_kadr_pd_id = :self and r.reg_kadr_rabota_id = :post)), 0)) + 0.001 >= :stavka and "
                       "exists (select 1 from reg_kadr_rabota r where r.dic_oblast_id = k.dic_oblast_id and r.gruppa = k.gruppa and "
                       "r.territoriy = k.territoriy and r.nom_ustan = k.nom_ustan and r.reg_kadr_pd_id = k.reg_kadr_pd_id and ") +
        staff + QStringLiteral(" and r.stan_zapisi = '3') or k.reg_kadr_pd_id = :current) order by k.fio");
    db::Query q(database, tr);
    q.prepare(sql);
    q.setParam(QStringLiteral("dic_oblast_id"), row.value("DIC_OBLAST_ID"));
    q.setParam(QStringLiteral("gruppa"), row.value("GRUPPA"));
    q.setParam(QStringLiteral("territoriy"), row.value("TERRITORIY"));
    q.setParam(QStringLiteral("nom_ustan"), row.value("NOM_USTAN"));
    q.setParam(QStringLiteral("self"), row.value("REG_KADR_PD_ID").toInt());
    q.setParam(QStringLiteral("post"), row.value("REG_KADR_RABOTA_ID").toInt());
    q.setParam(QStringLiteral("sr"), row.value("ORG_DIC_OBLAST_ID").toInt());
    q.setParam(QStringLiteral("sg"), row.value("ORG_GRUPPA").toInt());
    q.setParam(QStringLiteral("st"), row.value("ORG_TERRITORIY").toInt());
    q.setParam(QStringLiteral("su"), row.value("ORG_NOM_USTAN").toInt());
    q.setParam(QStringLiteral("shtat"), row.value("REG_SHTAT_ID").toInt());
    q.setParam(QStringLiteral("stavka"), rateOf(row.value("STAVKA")));
    q.setParam(QStringLiteral("current"), row.value("REG_KADR_PD_ID_V").toInt());
    q.execute();
    QList<QPair<int, QString>> out;
    while (q.next())
        out << qMakePair(q.value(0).toInt(), q.value(1).toString().trimmed());
    q.close();
    return out;
}

QVariantMap NewPostTemplate(db::Database& database, const TWorkerKey& workerKey, const QDate& date, QString* refused) {
    db::Transaction tr(database, db::TransactionParams::readOnly());
    tr.start();
    TWorker worker;
    if (!worker.Load(database, tr, workerKey)) {
        tr.commit();
        if (refused)
            *refused = QCoreApplication::translate("TPostUtil", "Працівника не знайдено.");
        return {};
    }
    const TNewPostDefaults d = GetNewPostDefaults(database, tr, workerKey, nullptr,
                                                  worker.Status == wsAbsent || worker.Status == wsAbsentExternal);
    if (!d.ok) {
        tr.commit();
        if (refused)
            *refused = d.message;
        return {};
    }
    db::Query id(database, tr);
    id.prepare(QStringLiteral("select coalesce(max(reg_kadr_rabota_id), 0) + 1 from reg_kadr_rabota where ") + WorkerWhere());
    BindWorker(id, workerKey);
    const int postId = id.scalar().toInt();
    tr.commit();
    const auto& w = workerKey.Institution;
    return {{"DIC_OBLAST_ID", w.Region}, {"GRUPPA", w.Group}, {"TERRITORIY", w.Territory}, {"NOM_USTAN", w.Institution},
            {"REG_KADR_PD_ID", workerKey.Worker}, {"REG_KADR_RABOTA_ID", postId}, {"STAVKA", d.rate},
            {"DIC_TIP_SUMIS_ID", d.type}, {"STAN_ZAPISI", PostOccupied}, {"NOVIY", No}, {"POSTIYNO", TermPermanent},
            {"ZA_OSN", No}, {"PRIYIOM_DATE_ON", DateOrNull(date)}, {"IN_P2", Yes}, {"IN_TRUD", Yes},
            {"NEPOLNIY", QStringLiteral("-")}, {"TAB_NOM", TextOrNull(worker.TabNum)}, {"TRG", "1"}};
}

TPostStoreResult StorePostRow(db::Database& database, const QVariantMap& input, TFPostAction action, bool inserting,
                              TLevelValidation level, const QVariantMap& original, TPostBookWritten bookWritten) {
    TPostStoreResult result;
    result.row = input;
    const bool checkOnly = action == TFPostAction::paAccedeEdit || action == TFPostAction::paDiscardEdit;
    if (!checkOnly && !MayChangeWorkers()) {
        result.code = -1;
        result.message = NoRightsMessage();
        return result;
    }
    // A text the database cannot hold is told before any check or question.
    db::RefuseTextOutsideCp1251(input);
    const TPostKey post = PostKeyOfRow(input);
    db::Transaction tr(database);
    tr.start();
    TWorker worker;
    if (!worker.Load(database, tr, post.Worker)) {
        tr.rollback();
        result.code = -1;
        result.message = QCoreApplication::translate("TPostUtil", "Працівника не знайдено.");
        ShowError(result.message);
        return result;
    }
    const QVariantMap before = inserting ? QVariantMap() : ReadPostRow(database, tr, post);
    if (!inserting && before.isEmpty()) {
        // another user deleted the post meanwhile: told as every editor tells it
        db::StoredRowKey row{QStringLiteral("REG_KADR_RABOTA"), {}};
        for (const QString& c : keyColumns())
            row.key.insert(c, input.value(c));
        throw db::StoredRowRefusal(database, row, true);
    }
    if (!checkOnly)
        LockStaffRows(database, tr, {StaffOfPostRow(before), StaffOfPostRow(input)});
    const bool wasLeft = before.value("STAN_ZAPISI").toString().trimmed() == PostLeft;
    const bool dismissing = action == TFPostAction::paDiscard ||
                            (action == TFPostAction::paEdit && !inserting && !wasLeft &&
                             input.value("PRIYIOM_DATE_OFF").toDate().isValid());
    if (dismissing && !input.value("PRIYIOM_DATE_OFF").toDate().isValid()) {
        tr.rollback();
        result.code = 8;
        result.message = QCoreApplication::translate("TPostUtil", "Необхідно заповнити дату звільнення.");
        ShowError(result.message);
        return result;
    }
    TPostCheck check;
    check.row = input;
    check.worker = worker;
    check.action = action;
    check.level = level;
    if (dismissing)
        check.row.insert("STAN_ZAPISI", PostLeft);
    result.code = ValidatePost(database, tr, check, &result.message);
    result.row = check.row;
    if (result.code != 0 || checkOnly) {
        tr.rollback();
        return result;
    }
    QVariantMap row = check.row;
    row.insert("TRG", "1");
    if (dismissing && (worker.Status == wsAbsent || worker.Status == wsAbsentExternal || worker.Status == wsWorkingOnLeave))
        relinkSubstitutes(database, tr, row);
    writeRow(database, tr, row, inserting, original.isEmpty() ? before : original);
    if (dismissing) {
        result.payClosed = closePay(database, tr, row);
        if (!bookWritten.discard)
            workBookEntries().DiscardEntry(database, tr, post, false);
    }
    if (inserting) {
        const bool candidate = worker.Status == wsCandidate || worker.Status == wsDismissed;
        const int type = row.value("DIC_TIP_SUMIS_ID").toInt();
        if (candidate)
            MarkWorkerHired(database, tr, post.Worker, type == etExternal ? wsExternal : wsMain, row.value("PRIYIOM_DATE_ON"),
                            row.value("NAKAZ_NOM"), row.value("NAKAZ_DATA"));
        // A main-place post becomes the main one when marked so, for a worker taken on again,
        // and for a worker without a main post.
        bool hasMain = false;
        {
            db::Query m(database, tr);
            m.prepare(QStringLiteral("select first 1 reg_kadr_rabota_id from reg_kadr_rabota where noviy = 'так' and stan_zapisi <> '2' and "
                                     "reg_kadr_rabota_id <> :reg_kadr_rabota_id and ") + WorkerWhere());
            BindWorker(m, post.Worker);
            m.setParam(QStringLiteral("reg_kadr_rabota_id"), post.Post);
            hasMain = m.scalar().isValid();
        }
        if (type == etMain && (row.value("NOVIY").toString().trimmed() == Yes || candidate || !hasMain)) {
            QVariantMap p = WorkerParams(post.Worker);
            p.insert("reg_kadr_rabota_id", post.Post);
            ExecNamed(database, tr, QStringLiteral("update reg_kadr_rabota set noviy = 'так' where ") + PostWhere(), p);
            ExecNamed(database, tr,
                 QStringLiteral("update reg_kadr_rabota set trg = '1', noviy = 'ні' where ") + WorkerWhere() +
                     QStringLiteral(" and reg_kadr_rabota_id <> :reg_kadr_rabota_id and noviy = 'так' and stan_zapisi <> '2'"),
                 p);
            ExecNamed(database, tr, QStringLiteral("update reg_kadr_pd set reg_kadr_rabota_id = :reg_kadr_rabota_id where ") + WorkerWhere(), p);
        }
        if (!bookWritten.accede)
            workBookEntries().AccedeEntry(database, tr, post);
    }
    RecountStaffRows(database, tr, {StaffOfPostRow(before), StaffOfPostRow(row)});
    tr.commit();
    result.stored = true;
    return result;
}

void MarkWorkerHired(db::Database& database, db::Transaction& tr, const TWorkerKey& worker, int status, const QVariant& date,
                     const QVariant& orderNumber, const QVariant& orderDate) {
    const auto blank = [](const QVariant& v) {
        return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()) ||
               (v.typeId() == QMetaType::QDate && !v.toDate().isValid());
    };
    QVariantMap p = WorkerParams(worker);
    p.insert("st", status);
    p.insert("d", date);
    p.insert("nom", blank(orderNumber) ? QVariant() : QVariant(orderNumber.toString().trimmed()));
    p.insert("dat", blank(orderDate) ? QVariant() : orderDate);
    ExecNamed(database, tr,
         QStringLiteral("update reg_kadr_pd set dic_stan_zapisi_id = :st, prin_date = :d, prin_nakaz_nom = :nom, "
                        "prin_nakaz_data = :dat, zviln_data = null, zviln_nakaz_nom = null, zviln_nakaz_data = null where ") +
             WorkerWhere(),
         p);
}

bool PostHasPay(db::Database& database, const TPostKey& post, bool activeOnly) {
    QVariantMap p = WorkerParams(post.Worker);
    p.insert(QStringLiteral("reg_kadr_rabota_id"), post.Post);
    return ReadValue(database,
                     QStringLiteral("select first 1 reg_kadr_opl_id from reg_kadr_opl where ") + PayOwnerWhere() +
                         QStringLiteral(" and reg_kadr_rabota_id = :reg_kadr_rabota_id") +
                         (activeOnly ? QStringLiteral(" and opl_to is null") : QString()),
                     p)
        .isValid();
}

int ActualPostCount(db::Database& database, const TWorkerKey& worker) {
    return ReadValue(database, QStringLiteral("select count(*) from reg_kadr_rabota where stan_zapisi <> '2' and ") + WorkerWhere(),
                     WorkerParams(worker))
        .toInt();
}

bool RemovePost(db::Database& database, const TPostKey& post) {
    if (!MayChangeWorkers())
        return false;
    db::Transaction tr(database);
    tr.start();
    const QVariantMap row = ReadPostRow(database, tr, post);
    if (row.isEmpty()) {
        tr.rollback();
        return false;
    }
    QVariantMap p = WorkerParams(post.Worker);
    p.insert("reg_kadr_rabota_id", post.Post);
    // trg '2' tells the removal trigger to delete the post's pay records and book entries.
    ExecNamed(database, tr, QStringLiteral("update reg_kadr_rabota set trg = '2' where ") + PostWhere(), p);
    ExecNamed(database, tr, QStringLiteral("delete from reg_kadr_rabota where ") + PostWhere(), p);
    ExecNamed(database, tr,
         QStringLiteral("update reg_kadr_pd set reg_kadr_rabota_id = null where ") + WorkerWhere() +
             QStringLiteral(" and reg_kadr_rabota_id = :reg_kadr_rabota_id"),
         p);
    RecountStaffRows(database, tr, {StaffOfPostRow(row)});
    tr.commit();
    return true;
}

bool PostCommandEnabled(int operation, int status, int posts, int postState) {
    if (status < 0)
        return false;
    switch (operation) {
    case 1:
        return true;
    case 2:
        return status != wsDismissed && !(status == wsWorkingOnLeave && postState == 3);
    case 3:
        return status != wsCandidate && status != wsDismissed && posts >= 2 && !(status == wsWorkingOnLeave && postState == 3) &&
               postState != 2;
    case 4:
        return status == wsMain || status == wsExternal || ((status == wsAbsent || status == wsAbsentExternal) && postState == 3);
    case 5:
        if (status == wsWorkingOnLeave || status == wsCandidate || status == wsDismissed)
            return status == wsWorkingOnLeave && postState == 1;
        return postState > -1 && postState != 2;
    case 6:
        if (status == wsAbsent || status == wsAbsentExternal || status == wsWorkingOnLeave || status == wsCandidate ||
            status == wsDismissed)
            return status == wsWorkingOnLeave && postState == 1;
        return postState > -1 && postState != 2;
    default:
        return false;
    }
}

} // namespace vc::personnel
