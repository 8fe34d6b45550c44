#include "personnel/posts/TempDiscardRecords.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "personnel/objects/WorkerSql.h"

namespace vc::personnel {

namespace {
const QStringList kColumns{"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN", "REG_KADR_PD_ID", "REG_KADR_RABOTA_TEMP_ID",
                           "DISCARD_DATE", "DISCARD_NAKAZ_NOM", "DISCARD_NAKAZ_DATE", "RECOVER_DATE", "RECOVER_NAKAZ_NOM",
                           "RECOVER_NAKAZ_DATE", "STATE", "NAZVA_PODR", "NAZVA_POS"};

bool set(const QVariantMap& row, const char* c) {
    const QVariant v = row.value(QString::fromLatin1(c));
    return v.isValid() && !v.isNull() && !v.toString().trimmed().isEmpty();
}

} // namespace

QVariantMap NewTempDiscardRow(db::Database& database, const TWorkerKey& w, const QDate& date) {
    const int id = ReadValue(database,
                             QStringLiteral("select coalesce(max(reg_kadr_rabota_temp_id), 0) + 1 from reg_kadr_rabota_temp where ") +
                                 WorkerWhere(),
                             WorkerParams(w))
                       .toInt();
    return {{"DIC_OBLAST_ID", w.Institution.Region}, {"GRUPPA", w.Institution.Group}, {"TERRITORIY", w.Institution.Territory},
            {"NOM_USTAN", w.Institution.Institution}, {"REG_KADR_PD_ID", w.Worker}, {"REG_KADR_RABOTA_TEMP_ID", id},
            {"STATE", 0}, {"DISCARD_DATE", DateOrNull(date)}};
}

void CorrectTempDiscardState(QVariantMap& row) {
    const bool restored = set(row, "RECOVER_DATE") || set(row, "RECOVER_NAKAZ_NOM") || set(row, "RECOVER_NAKAZ_DATE");
    row.insert(QStringLiteral("STATE"), restored ? 1 : 0);
}

void StoreTempDiscardRow(db::Database& database, QVariantMap row, bool inserting) {
    CorrectTempDiscardState(row);
    db::RunInTransaction(database, [&](db::Transaction& tr) {
        QString sql;
        if (inserting) {
            QStringList params;
            for (const QString& c : kColumns)
                params << QStringLiteral(":") + c;
            sql = QStringLiteral("insert into reg_kadr_rabota_temp (%1) values (%2)").arg(kColumns.join(", "), params.join(", "));
        } else {
            QStringList sets;
            for (const QString& c : kColumns.mid(6))
                sets << c + QStringLiteral(" = :") + c;
            sql = QStringLiteral("update reg_kadr_rabota_temp set %1 where ").arg(sets.join(", ")) + WorkerWhere() +
                  QStringLiteral(" and reg_kadr_rabota_temp_id = :REG_KADR_RABOTA_TEMP_ID");
        }
        db::Query q(database, tr);
        q.prepare(sql);
        for (const QString& c : kColumns) {
            const QVariant v = row.value(c);
            const bool blank = !v.isValid() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty());
            q.setParam(c, blank ? QVariant() : v);
        }
        q.setParam(QStringLiteral("dic_oblast_id"), row.value("DIC_OBLAST_ID"));
        q.execute();
    });
}

void RemoveTempDiscardRow(db::Database& database, const TWorkerKey& w, int id) {
    db::RunInTransaction(database, [&](db::Transaction& tr) {
        db::Query q(database, tr);
        q.prepare(QStringLiteral("delete from reg_kadr_rabota_temp where ") + WorkerWhere() +
                  QStringLiteral(" and reg_kadr_rabota_temp_id = :id"));
        BindWorker(q, w);
        q.setParam(QStringLiteral("id"), id);
        q.execute();
    });
}

} // namespace vc::personnel
