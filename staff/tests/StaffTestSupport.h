#pragma once
// The institution and the working date the staff-schedule tests build their rows on.

#include "core/keys/Keys.h"
#include "core/tests/support/RulesFixture.h"

#include <QDate>
#include <memory>

namespace vc::staff {

inline const TInstitutionKey kTestHospital{3, 1, 2, 10};
inline const QDate kTestDate(2026, 6, 1);

// A fresh rules fixture whose working date is kTestDate.
inline std::unique_ptr<test::RulesFixture> FixtureOnTestDate() {
    auto f = std::make_unique<test::RulesFixture>();
    f->exec(QStringLiteral("update prg_tuning set syst_date = '2026-06-01'"));
    return f;
}

} // namespace vc::staff
