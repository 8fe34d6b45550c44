#pragma once
// The register check's tests run on a copy of the schema database filled with the demo.
#include "core/db/Database.h"
#include "core/keys/Keys.h"
#include "core/tests/support/TestDatabase.h"
#include "scripts/demo/DemoData.h"
#include "verification/RegisterVerification.h"

#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <exception>
#include <memory>
#include <optional>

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

// What a test of the register check keeps: the folder of its copy, the copy attached and the
// copy's institutions in the order of their keys.
struct DemoCopyFixture {
    QTemporaryDir dir;
    std::unique_ptr<db::Database> d;
    QList<TInstitutionKey> institutions;
};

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

// The options of a run as of `workingDate`: check only or repairing, of `only` or of every
// institution.
inline TRegisterVerifyOptions VerifyOptions(const QDate& workingDate, bool checkOnly,
                                            std::optional<TInstitutionKey> only = std::nullopt) {
    TRegisterVerifyOptions o;
    o.checkOnly = checkOnly;
    o.workingDate = workingDate;
    o.institution = only;
    return o;
}

// One run with `o` on `d`: what it found and repaired.
inline TRegisterVerification RunWith(db::Database& d, const TRegisterVerifyOptions& o) {
    TRegisterVerification v(d);
    v.Run(o);
    return v;
}

// Runs `v` with `o`: whether the run raised.
inline bool RunRaises(TRegisterVerification& v, const TRegisterVerifyOptions& o) {
    try {
        v.Run(o);
    } catch (const std::exception&) {
        return true;
    }
    return false;
}

// Makes the database refuse an update of `table` for which `condition` (on new. and old.) holds,
// by the exception e_vc_<name> its trigger t_vc_<name> raises; DropRefusal takes the trigger away.
inline void RefuseUpdates(db::Database& d, const QString& name, const QString& table, const QString& condition) {
    ExecuteImmediateCommitted(d, QStringLiteral("create exception e_vc_%1 'refused by the test'").arg(name));
    ExecuteImmediateCommitted(d, QStringLiteral("create trigger t_vc_%1 for %2 before update as begin if (%3) then exception "
                                                "e_vc_%1; end")
                                     .arg(name, table, condition));
}
inline void DropRefusal(db::Database& d, const QString& name) {
    ExecuteImmediateCommitted(d, QStringLiteral("drop trigger t_vc_%1").arg(name));
}

} // namespace vc::test
