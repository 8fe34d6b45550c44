#pragma once
// "Довідка про склад військовозобов'язаних": the workers on the military register on a date, by
// staff category (doctors and pharmacists, men and women apart; middle medical staff; other
// staff; each among those liable for service), and the conscripts; per category the persons,
// those of limited fitness, officers and privates; a total line ends the table.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QList>
#include <QString>

namespace vc::lists {

struct TMilitaryPersonsRow {
    QString category;
    int quantity = 0;
    int reserved = 0; // of limited fitness
    int officers = 0;
    int soldiers = 0;
};

// The scope of a report over institutions: a part of -1 takes every value; a key whose region
// is not set (0 or less) is the whole database.
struct TInstitutionScope {
    int Region = -1;
    int Group = -1;
    int Territory = -1;
    int Institution = -1;
    static TInstitutionScope Of(const TInstitutionKey& key);
    bool Whole() const { return Region == -1 && Group == -1 && Territory == -1 && Institution == -1; }
    bool Complete() const { return Region != -1 && Group != -1 && Territory != -1 && Institution != -1; }
};

// The condition on the institution columns of the table `alias` for the parts of the scope that
// are set (" and alias.dic_oblast_id = :scope_r" ...), its values put into `params`.
QString ScopeCondition(const TInstitutionScope& scope, const QString& alias, QVariantMap& params);

// The names of the scope's region, group, territory and institution, each empty when its part
// is not set (or no institution matches); one read-only transaction.
void ScopeNames(db::Database& database, const TInstitutionScope& scope, QString names[4]);

// The register rows counted on `dateOn` (those on the register, without a register status, or
// removed from it after that date; workers whose record status is 8 or 9 never), the five
// category lines and "ВСЬОГО". One read-only transaction; a database error is thrown.
QList<TMilitaryPersonsRow> CountMilitaryPersons(db::Database& database, const TInstitutionScope& scope,
                                                const QDate& dateOn);

} // namespace vc::lists
