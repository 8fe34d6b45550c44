#pragma once
// The checker of worker cards: runs the checks of the card values of every worker of a data set
// (names, birth date, sex, tab number, identification code, phones) and keeps the errors and
// warnings per worker, for the colours of the personnel register's grid and the protocol of the
// check. The further checks of posts and records join here as they are written.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"
#include "verification/VerifyInstitution.h"
#include "verification/VerifyResult.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

namespace vc {

// The checks of one card's values (no database); `today` bounds the birth date.
QList<TVerifyMessage> CheckWorkerValues(const TRowValues& row, const QDate& today = QDate::currentDate());

// One line of the protocol: the worker, what he is and the message.
struct TWorkerProtocolLine {
    TWorkerKey worker;
    QString institution; // the institution's full name, when the data set has it
    QString tabNumber, fio, status, medType;
    TVerifyMessage message;
};

class TVerify {
public:
    // Runs the checks over the workers of the data set (only its current row with `oneRecord`);
    // dismissed workers (status 9) are left out unless SetDismissed(true). The current row is
    // kept. True when no checked worker has a message. Earlier results are forgotten.
    bool Verify(db::DataSet& ds, bool oneRecord);
    void SetDismissed(bool on) { m_dismissed = on; }
    // Errors were found by the last check.
    bool Failed() const;
    bool HasResults() const { return !m_messages.isEmpty(); }
    // The colour class of a worker: 1 errors, 2 only warnings, 0 none.
    int ColorOf(const TWorkerKey& worker) const;
    // The colour class of the data set's current row.
    int _getcolor(const db::DataSet& ds) const;
    // The messages of the data set's workers, in the data set's order.
    QList<TWorkerProtocolLine> Protocol(db::DataSet& ds) const;
    QList<TVerifyMessage> Messages(const TWorkerKey& worker) const { return m_messages.value(worker); }
    void Clear() { m_messages.clear(); }
    // Records the worker's transfers in POSTTRANSFER (update or insert), in the caller's
    // transaction: each post that starts the day after another post of the worker of the same
    // employment type ended is linked with that post (the one of the highest id when several
    // ended that day), with its date and the old post's subdivision and staff post names.
    static void SetTransferPosts(db::Database& database, db::Transaction& tr, const TWorkerKey& worker);
    // Takes the personnel findings of a coded run of the register check (keyed by the worker's
    // record key) in place of the earlier results, for the colours of the workers' rows.
    void TakeCodedResults(const TVerifyResult& errors, const TVerifyResult& warnings);

    QDate checkDate = QDate::currentDate();

private:
    QMap<TWorkerKey, QList<TVerifyMessage>> m_messages;
    bool m_dismissed = false;
};

// The captions of the protocol's columns.
QStringList WorkerProtocolTitles();

} // namespace vc
