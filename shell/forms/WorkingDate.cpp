#include "shell/forms/WorkingDate.h"

#include "core/connection/MainConnection.h"
#include "core/db/Database.h"
#include "core/log/Log.h"
#include "core/settings/ProgramTuning.h"

namespace vc {

namespace {

WorkingDateSource& source() {
    static WorkingDateSource s;
    return s;
}

} // namespace

QDate WorkingDate() {
    if (source())
        return source()();
    if (db::Database* database = mainConnection(); database && database->isAttached()) {
        try {
            const QDate d = GetSystemDate(*database);
            if (d.isValid())
                return d;
        } catch (const std::exception& e) {
            WriteLog(QStringLiteral("WorkingDate: ") + QString::fromUtf8(e.what()));
        }
    }
    return QDate::currentDate();
}

WorkingDateSource SetWorkingDateSource(WorkingDateSource s) {
    WorkingDateSource old = std::move(source());
    source() = std::move(s);
    return old;
}

} // namespace vc
