#pragma once
// What the lists' tests build on: a fresh schema database holding the institution 5.1.1.3
// ("Лікарня ім. Кам'янецького") whose staff, workers and posts each test writes, and the
// conditions that choose it.

#include "core/tests/support/RulesFixture.h"
#include "reports/output/ListQuery.h"

#include <memory>

namespace vc::lists::tests {

// The fixture made and the institution written.
inline std::unique_ptr<vc::test::RulesFixture> InstitutionFixture()
{
    auto f = std::make_unique<vc::test::RulesFixture>();
    f->exec(QStringLiteral("insert into reg_ustan (dic_oblast_id, gruppa, territoriy, nom_ustan, nazva, povna_nazva) values "
                           "(5, 1, 1, 3, 'Лікарня', 'Лікарня ім. Кам''янецького')"));
    return f;
}

// The conditions of a list of that institution alone.
inline reports::TListConditions InstitutionConditions()
{
    reports::TListConditions c;
    c.region = 5, c.group = 1, c.territory = 1, c.institution = 3;
    return c;
}

} // namespace vc::lists::tests
