#pragma once
// The check of staff rows ("Перевірка" of the staff-schedule register): the same coded checks of
// staff rows as the register check runs over a whole institution (the rates and the posts on
// them, the row's speciality and type against the dictionaries, the report settings, a name used
// twice in a subdivision, the required fields), with its repairs: the counters of the rows whose
// posts fit are recounted, the flags of temporary posts, the staff rows' values from the post
// dictionary and the flags of the staff-change statements set right. Each institution of the
// rows is checked in one transaction (committed, or rolled back and raised on a database error)
// with the register check's own audit entry. The findings colour the register's rows and make
// its protocol.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "verification/VerifyInstitution.h"

#include <QList>
#include <QMap>
#include <QString>

namespace vc::staff {

// One line of the protocol: the row as the register shows it and one finding.
struct TStaffCheckLine {
    TStaffKey row;
    QString institution, subdivision, number, post, speciality;
    TVerifyMessage message;
};

class TVerifyShtat {
public:
    explicit TVerifyShtat(db::Database& database) : m_db(database) {}

    // Checks every row of the data set (its current row only without `full`), in one transaction
    // of its own that also stores the recounted counters: committed when the run ends, rolled
    // back and raised on a database error. Earlier findings are forgotten. True when errors were
    // found. The data set's current row is kept.
    bool Verify(db::DataSet& ds, bool full);
    bool Failed() const;
    bool HasResults() const { return !m_messages.isEmpty(); }
    // 1 when the row has errors, 2 when it has warnings only and they are shown, else 0.
    int ColorOf(const TStaffKey& row) const;
    // Warnings take part in the findings, the colours and `Failed` (off until set).
    void SetShowWarning(bool show) { m_showWarning = show; }
    QList<TVerifyMessage> Messages(const TStaffKey& row) const { return m_messages.value(row); }
    // The findings of the data set's rows in the data set's order.
    QList<TStaffCheckLine> Protocol(const db::DataSet& ds) const;
    void Clear() { m_messages.clear(); }

private:
    db::Database& m_db;
    bool m_showWarning = false;
    QMap<TStaffKey, QList<TVerifyMessage>> m_messages;
};

// The key of a row of a staff-row data set; false when it stands on none.
bool StaffRowKeyAt(const db::DataSet& ds, int row, TStaffKey* key);

} // namespace vc::staff
