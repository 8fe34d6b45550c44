#pragma once
// The length-of-service tests' demo: a DemoFixture with the transaction the computations read in
// and statements run and committed in it.
#include "core/db/Query.h"
#include "core/db/Transaction.h"
#include "personnel/tests/DemoDatabase.h"
#include "personnel/workhistory/Experience.h"

#include <memory>

namespace vc::test {

struct ExperienceDemoFixture : DemoFixture {
    std::unique_ptr<db::Transaction> m_tr;

    // The demo attached (see AttachDemo) and the transaction made on it.
    void attachReading(int workers, quint32 seed, const QDate& today) {
        attachDemo(workers, seed, today);
        m_tr = std::make_unique<db::Transaction>(*db);
    }
    personnel::TExperienceSource src() { return {*db, *m_tr}; }
    void exec(const QString& sql) {
        db::Query q(*db, *m_tr);
        q.prepare(sql);
        m_tr->startIfNeeded();
        q.execute();
        m_tr->commit();
    }
};

} // namespace vc::test
