#pragma once
// A key bound to the named parameters of a statement: the four parts of an institution's key,
// each under its own name (":r, :g, :t, :u" unless the statement names them otherwise, or the
// names of its columns).
#include "core/keys/Keys.h"

#include <QString>

namespace vc {

// `Statement`: a query or a data set (their setParam by name).
template <class Statement>
void BindInstitutionKey(Statement& q, const TInstitutionKey& k, const char* region = "r", const char* group = "g",
                        const char* territory = "t", const char* institution = "u")
{
    q.setParam(QString::fromLatin1(region), k.Region);
    q.setParam(QString::fromLatin1(group), k.Group);
    q.setParam(QString::fromLatin1(territory), k.Territory);
    q.setParam(QString::fromLatin1(institution), k.Institution);
}

// The same under the names of the key's columns (":dic_oblast_id, :gruppa, :territoriy, :nom_ustan").
template <class Statement>
void BindInstitutionColumns(Statement& q, const TInstitutionKey& k)
{
    BindInstitutionKey(q, k, "dic_oblast_id", "gruppa", "territoriy", "nom_ustan");
}

} // namespace vc
