#include "staff/StaffRowCheck.h"

#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Transaction.h"
#include "core/rules/Money.h"
#include "staff/StaffUtil.h"

#include <QCoreApplication>

namespace vc::staff {

namespace {

const char* const kKeyFields[] = {"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN", "REG_SHTAT_ID"};

QString cell(const db::DataSet& ds, int row, const char* field)
{
    const int f = ds.fieldIndex(QLatin1String(field));
    return f < 0 ? QString() : ds.valueAt(row, f).toString().trimmed();
}

// The findings on the rates of one row (posts counted in `tr`); the counters are recounted when
// the occupied rates fit into the row.
QList<TVerifyMessage> checkRates(const TStaffKey& key, db::Transaction& tr)
{
    QList<TVerifyMessage> found;
    const TStaffRates r = CountStaffRates(key, tr);
    const db::Decimal zero(0, 2);
    if (r.Rates.rescaled(2).units % 25 != 0)
        found << TVerifyMessage{QCoreApplication::translate("vc::staff::TVerifyShtat", "Кількість ставок повинна бути кратна 0.25")};
    if (r.Occupied > r.Rates)
        found << TVerifyMessage{QCoreApplication::translate("vc::staff::TVerifyShtat", "Кількість зайнятих ставок більше їх загальної кількості")};
    else if (DecimalSub(r.Rates, r.Occupied) < r.TemporarilyFree)
        found << TVerifyMessage{QCoreApplication::translate("vc::staff::TVerifyShtat", "Кількість тимчасово вільних ставок більше загальної кількості вільних ставок")};
    if (r.TemporarilyFree < zero)
        found << TVerifyMessage{QCoreApplication::translate("vc::staff::TVerifyShtat", "Кількість тимчасово вільних ставок менша за нуль")};
    if (r.Occupied <= r.Rates)
        RecountStaffRates(key, tr);
    return found;
}

} // namespace

bool StaffRowKeyAt(const db::DataSet& ds, int row, TStaffKey* key)
{
    if (!ds.isOpen() || row < 0 || row >= ds.recordCount())
        return false;
    int parts[5];
    for (int i = 0; i < 5; ++i) {
        const int f = ds.fieldIndex(QLatin1String(kKeyFields[i]));
        if (f < 0)
            return false;
        parts[i] = ds.valueAt(row, f).toInt();
    }
    *key = {{parts[0], parts[1], parts[2], parts[3]}, parts[4]};
    return true;
}

bool TVerifyShtat::Verify(db::DataSet& ds, bool full)
{
    m_messages.clear();
    QList<TStaffKey> rows;
    TStaffKey key;
    if (full) {
        for (int r = 0; ds.isOpen() && r < ds.recordCount(); ++r)
            if (StaffRowKeyAt(ds, r, &key))
                rows << key;
    } else if (StaffRowKeyAt(ds, ds.currentRow(), &key)) {
        rows << key;
    }
    db::Transaction tr(m_db);
    tr.start();
    try {
        for (const TStaffKey& row : rows)
            if (const QList<TVerifyMessage> found = checkRates(row, tr); !found.isEmpty())
                m_messages.insert(row, found);
        tr.commit();
    } catch (...) {
        if (tr.isActive())
            tr.rollback();
        m_messages.clear();
        throw;
    }
    return Failed();
}

QList<TStaffCheckLine> TVerifyShtat::Protocol(const db::DataSet& ds) const
{
    QList<TStaffCheckLine> out;
    TStaffKey key;
    for (int r = 0; ds.isOpen() && r < ds.recordCount(); ++r) {
        if (!StaffRowKeyAt(ds, r, &key) || !m_messages.contains(key))
            continue;
        for (const TVerifyMessage& m : m_messages.value(key))
            out << TStaffCheckLine{key,          cell(ds, r, "POVNA_NAZVA_USTAN"), cell(ds, r, "NAZVA1"), cell(ds, r, "PRIORITET"),
                                   cell(ds, r, "NAZVA"), cell(ds, r, "NAZVA7"), m};
    }
    return out;
}

} // namespace vc::staff
