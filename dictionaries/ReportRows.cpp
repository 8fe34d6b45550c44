#include "dictionaries/ReportRows.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"

namespace vc::dictionaries {

QList<TReportRowDef> ReportRowsOf(db::Database& db, int reportId) {
    db::Transaction tr(db, db::TransactionParams::readOnly());
    tr.start();
    db::Query q(db, tr);
    q.prepare(QStringLiteral("select dic_zvit_id, kod_str, nom_str, nazva, u_kod_z, kod_z, u_kod_po, kod_po, u_dic_spec_id, "
                             "dic_spec_id, u_dic_med_prac_id, dic_med_prac_id, prim from dic_zvit where dic_zvit_id = :id "
                             "order by nom_str, kod_str"));
    q.setParam(QStringLiteral("id"), reportId);
    q.execute();
    QList<TReportRowDef> out;
    while (q.next()) {
        TReportRowDef r;
        r.reportId = q.value(0).toInt();
        r.rowCode = q.value(1).toInt();
        r.rowNumber = q.value(2).toInt();
        r.name = q.value(3).toString();
        r.opFrom = q.value(4).toString();
        r.codeFrom = q.value(5).toString();
        r.opTo = q.value(6).toString();
        r.codeTo = q.value(7).toString();
        r.opSpeciality = q.value(8).toString();
        r.speciality = q.value(9);
        r.opMedStaffType = q.value(10).toString();
        r.medStaffType = q.value(11);
        r.ownSelect = q.value(12).toString();
        out << r;
    }
    tr.commit();
    return out;
}

QList<QVariantList> RunReportRowSql(db::Database& db, const QString& sql, const QVariantMap& params) {
    db::Transaction tr(db, db::TransactionParams::readOnly());
    tr.start();
    db::Query q(db, tr);
    q.prepare(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        if (q.hasParam(it.key()))
            q.setParam(it.key(), it.value());
    q.execute();
    QList<QVariantList> rows;
    if (q.isSelect())
        while (q.next())
            rows << q.row();
    tr.rollback(); // nothing to keep: the transaction only reads
    return rows;
}

} // namespace vc::dictionaries
