#include "core/connection/DatabaseEncryptActivator.h"
#include "core/connection/ConnectionSettings.h"
#include "core/db/Database.h"
#include "core/db/FbClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <climits>
#include <cstring>
#include <dlfcn.h>

namespace vc {

namespace {

TDatabaseEncryptActivator *g_instance = nullptr;

constexpr uint32_t kErrorBufferSize = 1024;

// Overwrites a secret held in a byte array before the array is freed.
void wipe(QByteArray &bytes) {
    if (!bytes.isEmpty())
        std::memset(bytes.data(), 0, size_t(bytes.size()));
}

} // namespace

QString TDatabaseEncryptActivator::LibraryFileName() { return QStringLiteral("libCiFbEnc.so"); }

TDatabaseEncryptActivator::TDatabaseEncryptActivator() = default;

TDatabaseEncryptActivator::~TDatabaseEncryptActivator() {
    Inactivate();
    UnloadLibrary();
}

TDatabaseEncryptActivator &TDatabaseEncryptActivator::Instance() {
    if (!g_instance)
        g_instance = new TDatabaseEncryptActivator;
    return *g_instance;
}

bool TDatabaseEncryptActivator::HasInstance() { return g_instance != nullptr; }

void TDatabaseEncryptActivator::FreeInstance() {
    TDatabaseEncryptActivator *instance = g_instance;
    g_instance = nullptr;
    delete instance;
}

QString TDatabaseEncryptActivator::ClientLibraryFolder(const QString &clientLibrary) {
    const QString name = clientLibrary.isEmpty() ? db::FbClient::defaultPath() : clientLibrary;
    if (name.contains(u'/'))
        return QFileInfo(name).absolutePath();

    // A bare name: the folder the dynamic linker loads it from.
    QString folder;
    const QByteArray file = QFile::encodeName(name);
    void *h = dlopen(file.constData(), RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD);
    if (!h)
        h = dlopen(file.constData(), RTLD_LAZY | RTLD_LOCAL);
    if (h) {
        char origin[PATH_MAX + 1] = {0};
        if (dlinfo(h, RTLD_DI_ORIGIN, origin) == 0 && origin[0])
            folder = QFile::decodeName(origin);
        dlclose(h);
    }
    return folder.isEmpty() ? QDir::currentPath() : folder;
}

bool TDatabaseEncryptActivator::Init(db::Database *adatabase) {
    const QString folder = ClientLibraryFolder(adatabase ? adatabase->params().clientLibrary : QString());
    const QString path = QDir(folder).filePath(LibraryFileName());

    if (m_handle && path != m_libraryPath) {
        Inactivate();
        UnloadLibrary();
    }
    m_libraryPath = path;
    if (!m_handle) {
        // The kit's own dependencies are found through the library's run path ($ORIGIN).
        m_handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (m_handle)
            m_createActivator =
                reinterpret_cast<TActivatorFunction>(dlsym(m_handle, CI_FB_ENC_FACTORY_NAME));
    }
    m_database = adatabase;
    return m_createActivator != nullptr;
}

void TDatabaseEncryptActivator::UnloadLibrary() {
    m_createActivator = nullptr;
    if (m_handle) {
        dlclose(m_handle);
        m_handle = nullptr;
    }
}

ICiFbEncActivator *TDatabaseEncryptActivator::Activator() {
    if (!m_activator && m_createActivator) {
        ICiFbEncActivator *made = nullptr;
        m_createActivator(&made);
        if (made && made->vtbl)
            m_activator = made;
    }
    return m_activator;
}

bool TDatabaseEncryptActivator::SetAccess() {
    if (m_accessSet)
        return true;
    ICiFbEncActivator *a = Activator();
    if (!a || !m_database)
        return false;

    const db::ConnectParams &p = m_database->params();
    QByteArray alias = QFile::encodeName(p.databaseName);
    QByteArray login;
    QByteArray password;
    if (db::Database::isRemote(p.databaseName)) {
        login = p.user.toUtf8();
        password = p.password.toUtf8();
    } else {
        login = QByteArrayLiteral("SYSDBA");
        password = sysdbaPassword().toUtf8();
    }
    const int32_t rc = a->vtbl->SetDBAccess(a, alias.constData(), login.constData(), password.constData());
    wipe(password);
    if (rc != 0) {
        ReportError();
        return false;
    }
    m_accessSet = true;
    return true;
}

bool TDatabaseEncryptActivator::Activate() {
    if (m_activated || !SetAccess())
        return m_activated;
    ICiFbEncActivator *a = m_activator;
    QByteArray key = encryptionKey();
    a->vtbl->SetKey(a, key.constData(), uint32_t(key.size()));
    wipe(key);
    if (a->vtbl->Activate(a) != 0)
        ReportError();
    else
        m_activated = true;
    return m_activated;
}

void TDatabaseEncryptActivator::ReportError() {
    if (!m_activator || !OnError)
        return;
    char buffer[kErrorBufferSize];
    std::memset(buffer, 0, sizeof buffer);
    uint32_t size = kErrorBufferSize;
    m_activator->vtbl->GetFBStat(m_activator, buffer, &size);
    // Up to the first zero byte, never past the buffer whatever the kit wrote.
    const QString text = QString::fromLocal8Bit(buffer, qsizetype(qstrnlen(buffer, sizeof buffer)));
    OnError(text);
}

bool TDatabaseEncryptActivator::ReadState(DBEncInf &inf) {
    inf = DBEncInf{};
    return m_activator && m_activator->vtbl->GetState(m_activator, &inf) == 0;
}

bool TDatabaseEncryptActivator::Encrypted() {
    DBEncInf inf{};
    return SetAccess() && Activate() && ReadState(inf) && inf.PagesCount != 0 && inf.isEncrypted != 0;
}

void TDatabaseEncryptActivator::Wait(int ms) {
    if (ms <= 0)
        return;
    QCoreApplication *app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread()) {
        // The interface keeps painting; the user's input waits until the kit has finished.
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    } else {
        QThread::msleep(static_cast<unsigned long>(ms));
    }
}

bool TDatabaseEncryptActivator::Process(bool aencode) {
    if (m_busy)
        return false;
    if (!aencode && !SetAccess())
        return false;
    if (!Activate())
        return false;

    ICiFbEncActivator *a = m_activator;
    const int32_t rc = aencode ? a->vtbl->Encrypt(a) : a->vtbl->Decrypt(a);
    if (rc != 0) {
        ReportError();
        return false;
    }

    struct Busy {
        bool &flag;
        explicit Busy(bool &f) : flag(f) { flag = true; }
        ~Busy() { flag = false; }
    } busy(m_busy);
    if (OnBeginProcess)
        OnBeginProcess(aencode);
    bool running = true;
    while (running) {
        Wait(m_pollInterval);
        if (OnProcess)
            OnProcess(aencode, false);
        if (!m_activator)
            break; // the kit was released meanwhile
        DBEncInf inf{};
        ReadState(inf);
        running = inf.inProcess != 0;
    }
    if (OnProcess)
        OnProcess(aencode, true);
    if (OnEndProcess)
        OnEndProcess(aencode);

    if (!m_activator)
        return false;
    if (aencode)
        return Encrypted();
    // Decrypted only when the kit could tell: a state it cannot read is no success.
    DBEncInf inf{};
    if (!ReadState(inf))
        return false;
    return !(inf.PagesCount != 0 && inf.isEncrypted != 0);
}

bool TDatabaseEncryptActivator::Encrypt() { return Process(true); }

bool TDatabaseEncryptActivator::Decrypt() { return Process(false); }

void TDatabaseEncryptActivator::Inactivate() {
    if (!m_activator)
        return;
    if (m_database) {
        if (m_database->isAttached())
            m_database->detach();
        if (m_releaseClient) {
            try {
                m_releaseClient(*m_database);
            } catch (...) {
                return; // the kit keeps its object and state
            }
        }
    }
    ICiFbEncActivator *a = m_activator;
    m_activator = nullptr;
    m_accessSet = false;
    m_activated = false;
    a->vtbl->Destroy(a);
}

} // namespace vc
