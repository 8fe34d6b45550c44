#pragma once
// Orders a test stores behind the program's back, as another workstation would.

#include "app/tests/support/ProgramFixture.h"

#include <QDate>
#include <QVariantMap>

namespace vc::apptest {

// A new unsigned order of the group `group` dated `date` in the institution of `p` (:r, :g, :t,
// :u), numbered by its own key, which `p` is given as :o; that key.
inline int StoreNewOrder(db::Database& database, QVariantMap& p, int group, const QDate& date)
{
    const QVariantMap ofGroup{{QStringLiteral("r"), p[QStringLiteral("r")]}, {QStringLiteral("g"), p[QStringLiteral("g")]},
                              {QStringLiteral("t"), p[QStringLiteral("t")]}, {QStringLiteral("u"), p[QStringLiteral("u")]},
                              {QStringLiteral("n"), group}};
    const int id = Scalar(database, QStringLiteral("select coalesce(max(reg_nakaz_id), 0) + 1 from reg_nakaz where dic_oblast_id = :r "
                                                   "and gruppa = :g and territoriy = :t and nom_ustan = :u and dic_gr_nakaz_id = :n"),
                          ofGroup)
                       .toInt();
    p[QStringLiteral("o")] = id;
    QVariantMap row = p;
    row[QStringLiteral("n")] = group;
    row[QStringLiteral("d")] = date;
    Exec(database, QStringLiteral("insert into reg_nakaz (dic_oblast_id, gruppa, territoriy, nom_ustan, dic_gr_nakaz_id, reg_nakaz_id, "
                                  "nakaz_date, number, pidpis) values (:r, :g, :t, :u, :n, :o, :d, :o, '0')"),
         row);
    return id;
}

} // namespace vc::apptest
