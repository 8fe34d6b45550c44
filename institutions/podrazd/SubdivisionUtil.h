#pragma once
// Small operations on a subdivision key: its condition and parameters, reading it from a row,
// locating it, the subdivision's name, its owner through the priority codes, and choosing one
// in the subdivision list (SubdivisionSelect.cpp, over the register's list window).
#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace vc {

class TSubdivisionUtil {
public:
    TSubdivisionUtil() = delete;

    // The institution condition followed by " and <prefix>dic_podrazd_id<postfix> = <n>"; with
    // aexistsvalue and a negative subdivision number, the institution condition alone.
    static QString GetCondition(const TSubdivisionKey& akey, const QString& aprefix = QString(),
                                const QString& apostfix = QString(), bool aexistsvalue = false);
    // The institution parameters and dic_podrazd_id; false when the statement lacks one of them.
    static bool SetKeyParams(db::Query& aquery, const TSubdivisionKey& akey);
    static TSubdivisionKey SubdivisionKey(int aregion, int agroup, int aterritory, int ainstitution, int asubdivision) {
        return {{aregion, agroup, aterritory, ainstitution}, asubdivision};
    }
    // The key of the current row (parts 0 where a column is missing or the data set closed).
    static TSubdivisionKey GetSubdivisionKey(const db::DataSet* ads);
    // Moves the data set to the row of the key; true when found.
    static bool Locate(db::DataSet& ads, const TSubdivisionKey& akey);
    // The subdivision's name; empty when there is none.
    static QString GetName(db::Database& database, const TSubdivisionKey& akey);
    // The outermost subdivision whose code is a proper prefix of this one's (with aseparated,
    // among those marked separate); empty when there is none.
    static QString GetOwnerSubdivision(db::Database& database, const TSubdivisionKey& akey, bool aseparated);
    // Lets the user choose a subdivision of akey's institution; true and akey replaced on OK.
    static bool Select(TSubdivisionKey& akey, QWidget* parent = nullptr);
    // Lets the user tick several subdivisions in the subdivision list (only ainstitution's when
    // it names an institution, else every institution's), starting with the keys of achosen
    // ticked and standing on acurrent's subdivision when given. True on OK: achosen then holds
    // the ticked keys in the order they were ticked and acurrent (when given) the row the list
    // was left on.
    static bool SelectSeveral(const TInstitutionKey& ainstitution, QList<TSubdivisionKey>& achosen,
                              QWidget* parent = nullptr, TSubdivisionKey* acurrent = nullptr);

private:
    // " where " and the institution of the subdivision rows aliased p, as SetKeyParams binds it.
    static const QString& keyWhere();
};

// The owner rule over rows in code order: the first code that is a proper prefix of `own`.
// Returns its index, -1 when none.
int FindOwnerIndex(const QStringList& codesInOrder, const QString& own);

} // namespace vc
