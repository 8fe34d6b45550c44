#include "staff/StaffRowCheck.h"

#include "core/db/DataSet.h"
#include "core/db/Database.h"
#include "core/db/Transaction.h"
#include "core/rules/Money.h"
#include "staff/StaffUtil.h"
#include "verification/RegisterVerification.h"
#include "verification/VerifyResult.h"

#include <QCoreApplication>

#include <algorithm>

namespace vc::staff {

namespace {

const char* const kKeyFields[] = {"DIC_OBLAST_ID", "GRUPPA", "TERRITORIY", "NOM_USTAN", "REG_SHTAT_ID"};

QString cell(const db::DataSet& ds, int row, const char* field)
{
    const int f = ds.fieldIndex(QLatin1String(field));
    return f < 0 ? QString() : ds.valueAt(row, f).toString().trimmed();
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
    // institution by institution, each in the register check's one transaction
    QMap<TInstitutionKey, QList<TStaffKey>> byInstitution;
    for (const TStaffKey& row : rows)
        byInstitution[row.Institution].append(row);
    try {
        for (auto it = byInstitution.constBegin(); it != byInstitution.constEnd(); ++it) {
            TRegisterVerification run(m_db);
            TRegisterVerifyOptions options;
            options.personnel = false;
            options.staff = true;
            options.institution = it.key();
            options.showWarnings = m_showWarning;
            run.Run(options);
            for (const TStaffKey& row : it.value()) {
                const QString record = TVerifyResult::RecordKey(row.Institution.Region, row.Institution.Group,
                                                                row.Institution.Territory, row.Institution.Institution, row.Staff);
                QList<TVerifyMessage> found;
                for (int code : run.StaffErrors.CodesError(record))
                    found << TVerifyMessage{run.StaffErrors.MessageLine(record, code), TVerifyKind::Error, code};
                if (m_showWarning)
                    for (int code : run.StaffWarnings.CodesError(record))
                        found << TVerifyMessage{run.StaffWarnings.MessageLine(record, code), TVerifyKind::Warning, code};
                if (!found.isEmpty())
                    m_messages.insert(row, found);
            }
        }
    } catch (...) {
        m_messages.clear();
        throw;
    }
    return std::any_of(m_messages.cbegin(), m_messages.cend(), [](const QList<TVerifyMessage>& list) {
        return std::any_of(list.begin(), list.end(), [](const TVerifyMessage& m) { return m.kind == TVerifyKind::Error; });
    });
}

bool TVerifyShtat::Failed() const
{
    // (warnings are kept only when shown)
    return !m_messages.isEmpty();
}

int TVerifyShtat::ColorOf(const TStaffKey& row) const
{
    const auto found = m_messages.constFind(row);
    if (found == m_messages.constEnd())
        return 0;
    return std::any_of(found->begin(), found->end(), [](const TVerifyMessage& m) { return m.kind == TVerifyKind::Error; }) ? 1 : 2;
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
