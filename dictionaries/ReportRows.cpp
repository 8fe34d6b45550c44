#include "dictionaries/ReportRows.h"

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/Transaction.h"

namespace vc::dictionaries {

QVariant ReportRowOperator(const QVariant& op, const QVariant& value) {
    const auto blank = [](const QVariant& v) { return !v.isValid() || v.isNull() || v.toString().trimmed().isEmpty(); };
    if (blank(value))
        return QVariant();
    if (blank(op))
        return QStringLiteral("=");
    return op.toString().trimmed();
}

const QList<std::pair<QString, QString>>& ReportRowConditionColumns() {
    static const QList<std::pair<QString, QString>> columns = {
        {QStringLiteral("KOD_Z"), QStringLiteral("U_KOD_Z")},
        {QStringLiteral("KOD_PO"), QStringLiteral("U_KOD_PO")},
        {QStringLiteral("DIC_SPEC_ID"), QStringLiteral("U_DIC_SPEC_ID")},
        {QStringLiteral("DIC_MED_PRAC_ID"), QStringLiteral("U_DIC_MED_PRAC_ID")}};
    return columns;
}

QVariant NextReportRowNumber(db::Database& db, int reportId) {
    db::Transaction tr(db, db::TransactionParams::readOnly());
    tr.start();
    db::Query q(db, tr);
    q.prepare(QStringLiteral("select max(nom_str) from dic_zvit where dic_zvit_id = :id"));
    q.setParam(QStringLiteral("id"), reportId);
    const QVariant last = q.scalar();
    tr.commit();
    return last.isNull() || !last.isValid() ? QVariant() : QVariant(last.toInt() + 100);
}

int NextReportRowCode(db::Database& db, int reportId) {
    db::Transaction tr(db, db::TransactionParams::readOnly());
    tr.start();
    db::Query q(db, tr);
    q.prepare(QStringLiteral("select coalesce(max(kod_str), 0) + 1 from dic_zvit where dic_zvit_id = :id"));
    q.setParam(QStringLiteral("id"), reportId);
    const int code = q.scalar().toInt();
    tr.commit();
    return code;
}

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
