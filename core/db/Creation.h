#pragma once
#include "core/db/Database.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace vc::db {

// The creation scripts of a brand-new database, in the order they run: update/create/*.sql.
QStringList creationScripts(const QString& updateFolder);

// Creates the database named by `params` (embedded file or host:path) and runs the creation
// scripts of `updateFolder` into it. On failure the half-made database is dropped and the error
// (naming the script and line) is raised.
void createDatabase(const ConnectParams& params, const QString& updateFolder,
                    const std::function<void(const QString& script)>& progress = {});

} // namespace vc::db
