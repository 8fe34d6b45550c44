#include "personnel/card/CardCommands.h"

#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/SelectRows.h"
#include "core/db/Transaction.h"
#include "core/rules/DictionaryCodes.h"
#include "core/settings/Settings.h"
#include "personnel/objects/WorkerSql.h"

#include <QCoreApplication>
#include <algorithm>
#include <stdexcept>

namespace vc::personnel {

namespace {

bool remoteMode() { return TSettings::GetInstance()->boolValue(TIniSetting::isEnableRemoteDepartment); }

// The columns of a table from the database's metadata.
QStringList tableColumns(db::Database& database, db::Transaction& tr, const QString& table) {
    db::Query q(database, tr);
    q.prepare(QStringLiteral("select trim(rdb$field_name) from rdb$relation_fields where rdb$relation_name = :t "
                             "order by rdb$field_position"));
    q.setParam(QStringLiteral("t"), table.toUpper());
    q.execute();
    QStringList cols;
    while (q.next())
        cols << q.value(0).toString();
    q.close();
    return cols;
}

} // namespace

QStringList CardTabTables(TPersonnelCardTab tab) {
    using T = TPersonnelCardTab;
    switch (tab) {
    case T::pctFamily: return {"REG_RODYNA"};
    case T::pctAttestation: return {"REG_KADR_ATTEST"};
    case T::pctChiefSpecialist: return {"REG_KADR_GOL"};
    case T::pctCategory: return {"REG_KADR_KATEG"};
    case T::pctQualification: return {"REG_KADR_KVAL"};
    case T::pctLicence: return {"REG_KADR_LICENS"};
    case T::pctLanguage: return {"REG_KADR_MOVA"};
    case T::pctAward: return {"REG_KADR_NAGOROD"};
    case T::pctEducation: return {"REG_KADR_OBRAZ"};
    case T::pctSurname: return {"REG_KADR_PRIZV"};
    case T::pctDegree: return {"REG_KADR_VCHEN"};
    case T::pctElectedBody: return {"REG_KADR_VIBIR"};
    case T::pctMilitary: return {"REG_KADR_VIYSK"};
    case T::pctStateService: return {"REG_KADR_DERG"};
    case T::pctExperience: return {"REG_KADR_TRUD", "REG_KADR_EXPERIENCE"};
    case T::pctAbsence: return {"REG_KADR_NEPRAC"};
    case T::pctVacation: return {"REG_KADR_VIDP"};
    case T::pctPost: return {"REG_KADR_RABOTA"};
    case T::pctPayment: return {"REG_KADR_OPL"};
    }
    return {};
}

QList<TPersonnelCardTab> AllCardTabs() {
    QList<TPersonnelCardTab> all;
    for (int i = 0; i <= int(TPersonnelCardTab::pctPayment); ++i)
        all << TPersonnelCardTab(i);
    return all;
}

namespace {
// The largest value `sql` (a max over the institution's cards) selects; a remote subdivision's
// workstation `n` looks only within its own range of codes, which `range` (a condition on :low
// and :high) keeps to.
QVariant maxInRange(db::Database& database, db::Transaction& tr, const TInstitutionKey& inst, QString sql,
                    const QString& range, bool remote, qint64 n) {
    tr.startIfNeeded();
    db::Query q(database, tr);
    if (remote)
        sql += range;
    q.prepare(sql);
    BindInstitution(q, inst);
    if (remote) {
        q.setParam(QStringLiteral("low"), n * 100000);
        q.setParam(QStringLiteral("high"), (n + 1) * 100000);
    }
    return q.scalar();
}
} // namespace

int NextWorkerId(db::Database& database, db::Transaction& tr, const TInstitutionKey& inst) {
    const bool remote = remoteMode();
    const int n = remote ? GetWorkstationRangeIndex() : 0;
    int id = maxInRange(database, tr, inst,
                        QStringLiteral("select max(reg_kadr_pd_id) from reg_kadr_pd where dic_oblast_id = :dic_oblast_id and "
                                       "gruppa = :gruppa and territoriy = :territoriy and nom_ustan = :nom_ustan"),
                        QStringLiteral(" and reg_kadr_pd_id >= :low and reg_kadr_pd_id < :high"), remote, n)
                 .toInt() +
             1;
    if (remote) {
        if (id < n * 100000)
            id = n * 100000;
        if (id >= (n + 1) * 100000)
            throw std::runtime_error(
                QCoreApplication::translate("TWorkerUtil",
                                            "Перевищення діапазону кодів для віддаленого підрозділу")
                    .toStdString());
    }
    return id;
}

QString NextTabNumber(db::Database& database, db::Transaction& tr, const TWorkerKey& key) {
    const bool remote = remoteMode();
    const qint64 n = remote ? GetWorkstationRangeIndex() : 0;
    const QVariant max = maxInRange(database, tr, key.Institution,
                                    QStringLiteral("select max(s.intval) from reg_kadr_pd p cross join strtoint(p.tab_nom) s "
                                                   "where p.dic_oblast_id = :dic_oblast_id and p.gruppa = :gruppa and "
                                                   "p.territoriy = :territoriy and p.nom_ustan = :nom_ustan"),
                                    QStringLiteral(" and s.intval + 1 > :low and s.intval + 1 < :high"), remote, n);
    return QString::number(max.isValid() ? max.toLongLong() + 1 : n * 100000 + 1);
}

bool IsDoubleNumber(db::Database& database, db::Transaction& tr, const TInstitutionKey& inst, const QString& number,
                    int exceptWorker) {
    tr.startIfNeeded();
    db::Query q(database, tr);
    QString sql = QStringLiteral("select first 1 reg_kadr_pd_id from reg_kadr_pd where dic_stan_zapisi_id <> 9 and tab_nom = :tab_nom "
                                 "and dic_oblast_id = :dic_oblast_id and gruppa = :gruppa and territoriy = :territoriy and "
                                 "nom_ustan = :nom_ustan");
    if (exceptWorker >= 0)
        sql += QStringLiteral(" and reg_kadr_pd_id <> :w");
    q.prepare(sql);
    BindInstitution(q, inst);
    q.setParam(QStringLiteral("tab_nom"), number);
    if (exceptWorker >= 0)
        q.setParam(QStringLiteral("w"), exceptWorker);
    return q.scalar().isValid();
}

bool PersonExists(db::Database&, db::Transaction& tr, const TInstitutionKey& inst, const QString& surname,
                  const QString& name, const QDate& birth, const QString& sex, const QString& patronymic) {
    tr.startIfNeeded();
    QVariantMap p = InstitutionParams(inst);
    p.insert({{"par1", surname}, {"par2", name}, {"par3", patronymic}, {"par4", sex}, {"par5", DateOrNull(birth)}});
    return db::SelectValue(tr,
                           QStringLiteral("select first 1 reg_kadr_pd_id from reg_kadr_pd where dic_oblast_id = :dic_oblast_id "
                                          "and gruppa = :gruppa and territoriy = :territoriy and nom_ustan = :nom_ustan and "
                                          "PRIZVISCHE = :par1 and IMYA = :par2 and POBATKOVI = :par3 and SEX = :par4 and "
                                          "NARODG_DATE = :par5 and DIC_STAN_ZAPISI_ID <> 9"),
                           p)
        .isValid();
}

TWorkerKey NewWorkerCard(db::Database& database, const TInstitutionKey& inst, const QVariantMap& values) {
    int taken = 0; // a number another workstation's new card holds, not yet committed
    for (int attempt = 0;; ++attempt) {
        db::Transaction tr(database);
        tr.start();
        TWorkerKey key{inst, 0};
        try {
            key.Worker = std::max(NextWorkerId(database, tr, inst), taken + 1);
            QVariantMap row = values;
            row.insert("DIC_OBLAST_ID", inst.Region);
            row.insert("GRUPPA", inst.Group);
            row.insert("TERRITORIY", inst.Territory);
            row.insert("NOM_USTAN", inst.Institution);
            row.insert("REG_KADR_PD_ID", key.Worker);
            row.insert("DIC_STAN_ZAPISI_ID", wsCandidate);
            if (!row.contains("TAB_NOM"))
                row.insert("TAB_NOM", NextTabNumber(database, tr, key));
            InsertRow(database, tr, QStringLiteral("REG_KADR_PD"), row);
            tr.commit();
            return key;
        } catch (const db::DbError& e) {
            if (tr.isActive())
                tr.rollback();
            if (!e.isUniqueViolation() || attempt >= 50)
                throw;
            taken = std::max(taken, key.Worker);
        }
    }
}

TWorkerKey CopyWorkerCard(db::Database& database, const TWorkerKey& source, const TInstitutionKey& targetInst,
                          const TPersonnelCardTabs& tabs) {
    db::Transaction tr(database);
    tr.start();
    const TWorkerKey target{targetInst, NextWorkerId(database, tr, targetInst)};
    const bool sameInstitution = source.Institution == targetInst;
    // the card row
    const QStringList cols = tableColumns(database, tr, QStringLiteral("REG_KADR_PD"));
    static const QSet<QString> keyCols{"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN", "REG_KADR_PD_ID"};
    static const QSet<QString> cleared{"ZVILN_NAKAZ_NOM", "ZVILN_NAKAZ_DATA", "ZVILN_DATA", "T2_DATE", "C_USER",
                                       "C_DATE", "P_USER", "P_DATE"};
    QStringList selected;
    for (const QString& c : cols) {
        if (keyCols.contains(c))
            selected << QStringLiteral(":t_") + c;
        else if (cleared.contains(c))
            selected << QStringLiteral("null");
        else if (c == QStringLiteral("DIC_STAN_ZAPISI_ID"))
            selected << QString::number(wsCandidate);
        else if (c == QStringLiteral("TAB_NOM"))
            selected << QStringLiteral(":t_tab");
        else if (c == QStringLiteral("REG_KADR_RABOTA_ID") && (!tabs.contains(TPersonnelCardTab::pctPost) || !sameInstitution))
            selected << QStringLiteral("null");
        else if (c == QStringLiteral("REG_KADR_OBRAZ_ID") && !tabs.contains(TPersonnelCardTab::pctEducation))
            selected << QStringLiteral("null");
        else
            selected << c;
    }
    db::Query q(database, tr);
    q.prepare(QStringLiteral("insert into reg_kadr_pd (%1) select %2 from reg_kadr_pd where ").arg(cols.join(", "), selected.join(", ")) +
              WorkerWhere());
    BindWorker(q, source);
    q.setParam(QStringLiteral("t_DIC_OBLAST_ID"), targetInst.Region);
    q.setParam(QStringLiteral("t_GRUPPA"), targetInst.Group);
    q.setParam(QStringLiteral("t_TERRITORIY"), targetInst.Territory);
    q.setParam(QStringLiteral("t_NOM_USTAN"), targetInst.Institution);
    q.setParam(QStringLiteral("t_REG_KADR_PD_ID"), target.Worker);
    q.setParam(QStringLiteral("t_tab"), NextTabNumber(database, tr, target));
    q.execute();
    if (q.rowsAffected() != 1)
        throw std::runtime_error(
            QCoreApplication::translate("TWorkerUtil", "Картку працівника не знайдено.").toStdString());
    for (TPersonnelCardTab tab : AllCardTabs()) {
        if (!tabs.contains(tab))
            continue;
        if (!sameInstitution && (tab == TPersonnelCardTab::pctPost || tab == TPersonnelCardTab::pctPayment))
            continue;
        for (const QString& table : CardTabTables(tab))
            CopyWorkerRecordsByKeys(tr, table, source, target);
        if (tab == TPersonnelCardTab::pctPost) {
            // the copied posts have ids of their own: the card points at the copy of its main post
            db::Query link(database, tr);
            link.prepare(QStringLiteral("update reg_kadr_pd set reg_kadr_rabota_id = (select first 1 r.reg_kadr_rabota_id from "
                                        "reg_kadr_rabota r where r.dic_oblast_id = :dic_oblast_id and r.gruppa = :gruppa and "
                                        "r.territoriy = :territoriy and r.nom_ustan = :nom_ustan and r.reg_kadr_pd_id = "
                                        ":reg_kadr_pd_id and r.noviy = 'так' and r.stan_zapisi <> '2') where ") + WorkerWhere());
            BindWorker(link, target);
            link.execute();
        }
    }
    tr.commit();
    return target;
}

void RemoveWorkerCard(db::Database& database, const TWorkerKey& key) {
    db::RunInTransaction(database, [&](db::Transaction& tr) {
        for (const QString& sql : {QStringLiteral("update reg_kadr_rabota set trg = '1', stan_zapisi = '2' where stan_zapisi <> '2' and ") +
                                       WorkerWhere(),
                                   QStringLiteral("delete from reg_kadr_pd where ") + WorkerWhere()}) {
            db::Query q(database, tr);
            q.prepare(sql);
            BindWorker(q, key);
            q.execute();
        }
    });
}

} // namespace vc::personnel
