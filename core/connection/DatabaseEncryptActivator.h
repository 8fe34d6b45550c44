#pragma once
#include "core/connection/ICiFbEncActivator.h"
#include "core/db/Forward.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace vc {

// An error text of the encryption kit.
using TActivatorErrorNotify = std::function<void(const QString &atext)>;
// A progress tick (aencode: encrypting), and the final tick with acomplete set.
using TActivatorProcessNotify = std::function<void(bool aencode, bool acomplete)>;
// The start or the end of encryption or decryption.
using TActivatorStateProcessNotify = std::function<void(bool aencode)>;

// The program's side of the database-encryption kit: the kit's server plug-ins encrypt the
// database pages, and this class hands the key to them for the program's own connection through
// the kit's activator library ("libCiFbEnc.so", looked for in the folder of the connection's
// client library). Without that library the program connects without handing over a key.
//
// Lifecycle: not initialised -> initialised (Init found the factory) -> access handed over ->
// activated; Inactivate returns to initialised; FreeInstance ends it. Main thread only.
class TDatabaseEncryptActivator {
public:
    // The activator library's file name.
    static QString LibraryFileName();
    // Pause between two state polls while the kit encrypts or decrypts.
    static constexpr int DefaultPollInterval = 1000;

    static TDatabaseEncryptActivator &Instance();
    static bool HasInstance();
    // Inactivates, unloads the activator library and forgets the instance. The program calls it
    // at shutdown while the connection still exists.
    static void FreeInstance();

    TDatabaseEncryptActivator(const TDatabaseEncryptActivator &) = delete;
    TDatabaseEncryptActivator &operator=(const TDatabaseEncryptActivator &) = delete;
    ~TDatabaseEncryptActivator();

    // Binds the connection and loads the activator library from the folder of the connection's
    // client library. True when the library's factory was found.
    bool Init(db::Database *adatabase);
    bool Initialized() const { return m_handle != nullptr && m_createActivator != nullptr; }

    // Hands over the access data and the key, and attaches the key. Returns Activated.
    bool Activate();
    bool Activated() const { return m_activated; }

    // Encrypt or decrypt the database and wait (the interface keeps painting) until the kit
    // reports the end. True when the database is in the requested state at the end.
    bool Encrypt();
    bool Decrypt();
    // True when the kit reports the database encrypted and it has pages.
    bool Encrypted();

    // Closes the connection, releases the client library and frees the activator object, before
    // the program works on the database file itself.
    void Inactivate();

    // The kit's object, made by the factory on first use; nullptr without the factory.
    ICiFbEncActivator *Activator();
    bool HasActivator() const { return m_activator != nullptr; }
    db::Database *Connection() const { return m_database; }
    // The library file Init loaded or tried to load.
    QString LibraryPath() const { return m_libraryPath; }

    TActivatorErrorNotify OnError;
    TActivatorProcessNotify OnProcess;
    TActivatorStateProcessNotify OnBeginProcess;
    TActivatorStateProcessNotify OnEndProcess;

    int PollInterval() const { return m_pollInterval; }
    void SetPollInterval(int ms) { m_pollInterval = ms; }

    // Step 2 of Inactivate: releases the connection's client library so that the engine lets go
    // of the database file. Our client library stays loaded for the life of the program, so the
    // default does nothing; a replacement that throws ends the teardown there.
    using ClientLibraryRelease = std::function<void(db::Database &)>;
    void SetClientLibraryRelease(ClientLibraryRelease release) { m_releaseClient = std::move(release); }

    // The folder where the activator library is looked for: the folder of the connection's client
    // library file; for a library given without a folder (the system's), the folder the dynamic
    // linker finds it in; the current folder when neither is known.
    static QString ClientLibraryFolder(const QString &clientLibrary);

private:
    TDatabaseEncryptActivator();
    bool SetAccess();
    void ReportError();
    bool ReadState(DBEncInf &inf);
    bool Process(bool aencode);
    void Wait(int ms);
    void UnloadLibrary();

    db::Database *m_database = nullptr;   // FDatabase
    void *m_handle = nullptr;             // FHandle
    TActivatorFunction m_createActivator = nullptr; // FCreateActivator
    ICiFbEncActivator *m_activator = nullptr;       // FActivator
    bool m_accessSet = false;             // FAccessSet
    bool m_activated = false;             // FActivated
    bool m_busy = false;                  // inside Encrypt or Decrypt
    int m_pollInterval = DefaultPollInterval;
    QString m_libraryPath;
    ClientLibraryRelease m_releaseClient;
};

} // namespace vc
