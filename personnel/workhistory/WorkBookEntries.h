#pragma once
// The work-record book entries that hiring and dismissal make for a post. The worker operations
// call this interface inside their own transaction; the work history registers its
// implementation at start-up. Until then the built-in body makes no entry (the book is kept by
// hand in the work-history editor).

#include "core/keys/Keys.h"

#include <memory>

namespace vc::db {
class Database;
class Transaction;
} // namespace vc::db

namespace vc::personnel {

class IWorkBookEntries {
public:
    virtual ~IWorkBookEntries() = default;
    // The entry of a hiring onto the post (kind "прийом"), written in `tr`, not committed.
    virtual void AccedeEntry(db::Database& database, db::Transaction& tr, const TPostKey& post) = 0;
    // The entry of a dismissal from the post (kind "звільнення"; fromWork: dismissal from work,
    // "звільнення з роботи"), written in `tr`, not committed.
    virtual void DiscardEntry(db::Database& database, db::Transaction& tr, const TPostKey& post, bool fromWork) = 0;
};

class TNoWorkBookEntries final : public IWorkBookEntries {
public:
    void AccedeEntry(db::Database&, db::Transaction&, const TPostKey&) override {}
    void DiscardEntry(db::Database&, db::Transaction&, const TPostKey&, bool) override {}
};

inline std::unique_ptr<IWorkBookEntries>& workBookEntriesSlot() {
    static std::unique_ptr<IWorkBookEntries> slot = std::make_unique<TNoWorkBookEntries>();
    return slot;
}
inline IWorkBookEntries& workBookEntries() { return *workBookEntriesSlot(); }
inline void setWorkBookEntries(std::unique_ptr<IWorkBookEntries> entries) {
    workBookEntriesSlot() = entries ? std::move(entries) : std::make_unique<TNoWorkBookEntries>();
}

} // namespace vc::personnel
