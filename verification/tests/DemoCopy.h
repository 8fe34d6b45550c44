#pragma once
// The register check's tests run on a copy of the schema database filled with the demo.
#include "core/db/Database.h"
#include "core/keys/Keys.h"
#include "core/tests/support/TestDatabase.h"
#include "scripts/demo/DemoData.h"

#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <memory>

namespace vc::test {

// A copy of the schema database in `dir`, attached and filled with the demo `options` describe;
// none when the copy could not be made.
inline std::unique_ptr<db::Database> AttachDemoCopy(const QTemporaryDir& dir, const demo::DemoOptions& options) {
    const QString path = dir.filePath(QStringLiteral("DEMO.GDB"));
    if (!QFile::copy(SchemaDatabase::templatePath(), path))
        return nullptr;
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    auto d = std::make_unique<db::Database>(embeddedParams(path));
    d->attach();
    demo::fillDemo(*d, options);
    return d;
}

// The demo the register check's tests fill their copy with: `workers` workers in two regions, two
// years of history up to `referenceDate`.
inline demo::DemoOptions TwoRegionDemo(int workers, const QDate& referenceDate) {
    demo::DemoOptions options;
    options.workers = workers;
    options.regions = 2;
    options.historyYears = 2;
    options.referenceDate = referenceDate;
    return options;
}

// Every institution of the database, in the order of their keys.
inline QList<TInstitutionKey> InstitutionsOf(db::Database& d) {
    QList<TInstitutionKey> out;
    for (const auto& r : SelectRows(d, QStringLiteral("select dic_oblast_id, gruppa, territoriy, nom_ustan from reg_ustan "
                                                     "order by 1, 2, 3, 4")))
        out.append({r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt()});
    return out;
}

} // namespace vc::test
