#include "core/db/FbClient.h"
#include "core/db/Cp1251.h"
#include "core/db/DbError.h"
#include "core/db/FbClientPrivate.h"

#include <QHash>
#include <QMutex>
#include <cstring>
#include <dlfcn.h>
#include <memory>

namespace vc::db {

QString FbClient::defaultPath() { return QStringLiteral("libfbclient.so.2"); }

FbClient& FbClient::load(const QString& path) {
    static QMutex mutex;
    static QHash<QString, FbClient*> loaded;
    const QString p = path.isEmpty() ? defaultPath() : path;
    QMutexLocker lock(&mutex);
    if (FbClient* c = loaded.value(p))
        return *c;
    void* h = dlopen(p.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!h)
        throw DbError(QStringLiteral("Не вдалося завантажити клієнтську бібліотеку Firebird %1: %2")
                          .arg(p, QString::fromLocal8Bit(dlerror())));
    using MasterFn = Firebird::IMaster* (*)();
    auto getMaster = reinterpret_cast<MasterFn>(dlsym(h, "fb_get_master_interface"));
    if (!getMaster) {
        dlclose(h);
        throw DbError(QStringLiteral("Бібліотека %1 не є клієнтом Firebird 3").arg(p));
    }
    auto c = std::unique_ptr<FbClient>(new FbClient);
    c->m_path = p;
    c->m_handle = h;
    c->m_master = getMaster();
    c->m_provider = c->m_master->getDispatcher();
    c->m_util = c->m_master->getUtilInterface();
    c->m_sqlcode = reinterpret_cast<int (*)(const intptr_t*)>(dlsym(h, "isc_sqlcode"));
    c->m_sqlstate = reinterpret_cast<void (*)(const intptr_t*, char*)>(dlsym(h, "fb_sqlstate"));
    FbClient* raw = c.release();
    loaded.insert(p, raw);
    return *raw;
}

void FbClient::check(Firebird::IStatus* status) const {
    if (status->getState() & Firebird::IStatus::STATE_ERRORS)
        raise(status->getErrors());
}

void FbClient::raise(const intptr_t* vector) const {
    QList<qint64> gds;
    int osError = 0;
    for (const intptr_t* v = vector; *v != isc_arg_end;) {
        const intptr_t kind = v[0];
        if (kind == isc_arg_gds)
            gds.append(v[1]);
        else if (kind == isc_arg_unix)
            osError = static_cast<int>(v[1]);
        if (kind == isc_arg_cstring)
            v += 3;
        else
            v += 2;
    }
    // The engine's text, all lines of the vector.
    QString text;
    {
        Firebird::IStatus* st = m_master->getStatus();
        st->setErrors(vector);
        char buf[2048];
        const unsigned n = m_util->formatStatus(buf, sizeof(buf) - 1, st);
        buf[n < sizeof(buf) ? n : sizeof(buf) - 1] = 0;
        st->dispose();
        // user texts (exception messages, values) come in the connection's Windows-1251
        text = fromCp1251(buf, qsizetype(std::strlen(buf))).trimmed();
    }
    int sqlCode = m_sqlcode ? m_sqlcode(vector) : 0;
    QString sqlState;
    if (m_sqlstate) {
        char state[8] = {0};
        m_sqlstate(vector, state);
        sqlState = QString::fromLatin1(state);
    }
    DbError e(text, gds, sqlCode, sqlState);
    e.setOsError(osError);
    throw e;
}

} // namespace vc::db
