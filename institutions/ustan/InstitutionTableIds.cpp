#include "institutions/ustan/InstitutionTableIds.h"

#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "core/keys/KeyParams.h"
#include "core/settings/Settings.h"

#include <QRegularExpression>
#include <stdexcept>

namespace vc {

namespace {
const QString kInstitutionCondition = QStringLiteral(
    "DIC_OBLAST_ID = :DIC_OBLAST_ID and GRUPPA = :GRUPPA and TERRITORIY = :TERRITORIY and NOM_USTAN = :NOM_USTAN");
} // namespace

int NextTableId(db::Database& database, db::Transaction& tr, const TInstitutionKey& key, const QString& table,
                std::optional<int> workerId) {
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plainName.match(table).hasMatch())
        throw std::invalid_argument("NextTableId: not a table name");
    const bool remote = TSettings::GetInstance()->boolValue(TIniSetting::isEnableRemoteDepartment);
    const int block = GetWorkstationRangeIndex();
    QString sql = QStringLiteral("select max(%1_id) as maxid from %1 where ").arg(table) + kInstitutionCondition;
    if (remote)
        sql += QStringLiteral(" and %1_id > %2 and %1_id < %3").arg(table).arg(block * 100000).arg((block + 1) * 100000);
    if (workerId)
        sql += QStringLiteral(" and REG_KADR_PD_ID = :REG_KADR_PD_ID");
    tr.startIfNeeded();
    db::Query q(database, tr);
    q.prepare(sql);
    BindInstitutionColumns(q, key);
    if (workerId)
        q.setParam(QStringLiteral("REG_KADR_PD_ID"), *workerId);
    q.execute();
    if (!q.next() || q.isNull(QStringLiteral("MAXID")))
        return (remote ? block : 0) * 100000 + 1;
    return q.asInt(QStringLiteral("MAXID")) + 1;
}

} // namespace vc
