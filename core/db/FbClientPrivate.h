#pragma once
// Private to core/db: the one place where the Firebird headers come in.
#include <firebird/Interface.h>
#include <ibase.h>

#include "core/db/FbClient.h"

namespace vc::db::detail {

// A status object of the client's master, disposed at scope end, that turns errors into DbError.
class Status {
public:
    explicit Status(const FbClient& c) : m_client(c), m_status(c.master()->getStatus()), m_wrap(m_status) {}
    ~Status() { m_status->dispose(); }
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;

    Firebird::CheckStatusWrapper* operator&() { return &m_wrap; }
    Firebird::CheckStatusWrapper* get() { return &m_wrap; }
    void check() {
        if (m_wrap.getState() & Firebird::IStatus::STATE_ERRORS) {
            const FbClient& c = m_client;
            // copy the vector first: raising formats it through another status
            c.check(&m_wrap);
        }
    }
    bool failed() const { return m_wrap.getState() & Firebird::IStatus::STATE_ERRORS; }

private:
    const FbClient& m_client;
    Firebird::IStatus* m_status;
    Firebird::CheckStatusWrapper m_wrap;
};

} // namespace vc::db::detail
