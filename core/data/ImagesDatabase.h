#pragma once
// The attachments database "images.gdb" beside the main one: its name and its connection. The
// personnel card keeps a worker's attached files there, and the users' window gives the office's
// users their rights on it, so both reach it through here.

#include "core/db/Forward.h"

#include <QString>

namespace vc {

// The attachments database beside the main one: the main name's folder (with its "host:" prefix)
// and "images.gdb".
QString ImagesDatabaseName(const QString& mainDatabaseName);

// Attaches `images` to the attachments database of the main connection `main` (its user,
// password, role and client library); a missing file is created with its table. True when
// attached; another failure gives false without a message (the callers then leave the
// attachments out).
bool ConnectImagesDatabase(db::Database& images, const db::ConnectParams& main);

} // namespace vc
