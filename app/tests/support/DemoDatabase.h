#pragma once
// A demo database made by vc-makedb for a test of its own.

#include "app/tests/support/ProgramFixture.h"

namespace vc::apptest {

// vc-makedb making into `file` the demo of `workers` workers over `years` years, its administrator
// given `adminPassword` (MakeDatabase); empty when it ran through, else why not.
inline QString MakeDemoDatabase(const QString& file, int workers, int years, const QString& adminPassword)
{
    return MakeDatabase({QStringLiteral("--demo"), QStringLiteral("--workers"), QString::number(workers), QStringLiteral("--years"),
                         QString::number(years), file},
                        adminPassword);
}

} // namespace vc::apptest
