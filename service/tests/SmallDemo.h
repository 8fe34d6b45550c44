#pragma once
// A small demo database (the creation scripts' database filled by the demo maker: one region,
// a few dozen workers), made once per test process and copied for each case.
#include "core/db/Database.h"
#include "core/tests/support/TestDatabase.h"
#include "scripts/demo/DemoData.h"

#include <QFile>

namespace vc::test {

inline bool MakeSmallDemo(const QString& path)
{
    QFile::remove(path);
    if (!QFile::copy(SchemaDatabase::templatePath(), path))
        return false;
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    db::Database d(embeddedParams(path));
    d.attach();
    demo::DemoOptions o;
    o.workers = 40;
    o.regions = 1;
    o.historyYears = 1;
    o.referenceDate = QDate(2024, 6, 3);
    demo::fillDemo(d, o);
    d.detach();
    return true;
}

// A copy of `demo` at `path`, writable by this user.
inline bool CopyDatabase(const QString& demo, const QString& path)
{
    QFile::remove(path);
    if (!QFile::copy(demo, path))
        return false;
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace vc::test
