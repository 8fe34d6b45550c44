#pragma once
// The subdivisions a user with the scheduler role may see (table REG_SUBDIVISION_ACCESS, one row
// per login and subdivision). The one list of the program run holds the logged-on user's keys;
// the user-rights window edits a user's list through the subdivision register and stores it.
#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QList>
#include <QString>

namespace vc {

class TSubdivisionAccess {
public:
    // The program's one list.
    static TSubdivisionAccess& GetInstance();

    // Clears the list and reads the rows of the login (upper-cased); false on a database error.
    bool Load(db::Database& database, const QString& user);
    // Replaces the login's rows by the list, in one transaction (rolled back and raised on error).
    void Store(db::Database& database, const QString& user) const;

    int IndexOf(const TSubdivisionKey& key) const { return int(m_keys.indexOf(key)); }
    int Add(const TSubdivisionKey& key);
    void Delete(int index) { m_keys.removeAt(index); }
    void Clear() { m_keys.clear(); }
    int Count() const { return int(m_keys.size()); }
    const QList<TSubdivisionKey>& Keys() const { return m_keys; }

    // " and ((cond1) or (cond2) ...)" over the keys with the alias prefix ("podr."); for an
    // empty list " and (0 = 1) " for the scheduler role, else empty. The prefix must be a plain
    // SQL name; the keys are numbers.
    QString GetCondition(const QString& aprefix, const QString& apostfix, bool schedulerRole) const;

private:
    QList<TSubdivisionKey> m_keys;
};

// The scheduler role's restriction for the rest of the program: the start-up loads the logged-on
// scheduler's list over the main connection, and the worker picker gets the list's condition
// (no restriction for other roles with an empty list).
void RegisterSubdivisionAccessHooks();
// The worker picker's condition over `database`'s role.
QString SubdivisionAccessConditionFor(const db::Database& database, const QString& prefix);

} // namespace vc
