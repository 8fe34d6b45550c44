#pragma once
// The list of the worker picker of the order windows ("Персонал"): the workers of one
// institution on their main posts, narrowed by birth dates, surname, personnel number, sex,
// subdivision and post. A typed text matches the beginning of its column without regard to
// letter case; "%" and "_" typed stand for themselves. Every value is a bound parameter.

#include "core/db/Forward.h"
#include "core/keys/Keys.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace vc::orders {

struct TPersonnelSelectFilter {
    QDate BirthFrom, BirthTo;
    QString LastName, TabNom, Sex, Subdivision, Post;
};

struct TPersonnelSelectRow {
    int Worker = 0;
    QString TabNom, LastName, FirstName, MiddleName, Sex;
    QDate Birth;
    QString Post, Subdivision, Fio;
};

// The sort columns of the list, in the order of its columns.
enum class TPersonnelSort { TabNom, LastName, FirstName, MiddleName, Sex, Birth, Post, Subdivision };

// A typed text as a like pattern that matches the values beginning with it: the escape
// character "\", "%" and "_" are escaped, "%" is appended.
QString LikePrefixPattern(const QString& typed);

// The workers of the institution (one row per main post, one without post data for a worker
// without a main post), by the sort column; personnel numbers sort as numbers.
QList<TPersonnelSelectRow> LoadPersonnelForSelect(db::Database& db, const TInstitutionKey& institution,
                                                  const TPersonnelSelectFilter& filter,
                                                  TPersonnelSort sort = TPersonnelSort::LastName, bool descending = false);

// The names of the institution's subdivisions, by name.
QStringList LoadSubdivisionNames(db::Database& db, const TInstitutionKey& institution);

} // namespace vc::orders
