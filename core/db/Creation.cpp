#include "core/db/Creation.h"
#include "core/db/DbError.h"
#include "core/db/Script.h"
#include "core/db/Transaction.h"

#include <QDir>
#include <QFileInfo>

namespace vc::db {

QStringList creationScripts(const QString& updateFolder) {
    QDir dir(QDir(updateFolder).filePath(QStringLiteral("create")));
    QStringList out;
    const QStringList names = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString& n : names)
        out.append(dir.filePath(n));
    return out;
}

void createDatabase(const ConnectParams& params, const QString& updateFolder,
                    const std::function<void(const QString&)>& progress) {
    const QStringList scripts = creationScripts(updateFolder);
    if (scripts.isEmpty())
        throw DbError(QStringLiteral("Не знайдено скриптів створення бази в %1").arg(updateFolder));
    Database db(params);
    db.create();
    try {
        Transaction tr(db, TransactionParams::write());
        for (const QString& path : scripts) {
            if (progress)
                progress(path);
            Script script(db, tr);
            script.loadFile(path);
            try {
                script.execute();
            } catch (const DbError& e) {
                DbError named(QFileInfo(path).fileName() + QStringLiteral(": ") + e.text(), e.gdsCodes(),
                              e.sqlCode(), e.sqlState());
                named.setLine(e.line());
                throw named;
            }
        }
    } catch (...) {
        try {
            db.drop();
        } catch (...) {
            db.detach();
        }
        throw;
    }
    db.detach();
}

} // namespace vc::db
