#pragma once
// The program's own office: a headless LibreOffice that the program starts on first use, with
// a private profile in a temporary folder and a unique pipe, and ends when it ends. The user's
// own office session is never touched and never waited for.
//
// All talk with the office runs on one long-lived thread of this service. Each call is bounded
// (callTimeout()): a call that does not come back in time — the office hung or was stopped —
// ends our office and fails; the next document starts a new one.

#include "office/engine/OfficeError.h"

#include <QString>

#include <functional>

namespace vc::output {

enum class OfficeComponent { Writer, Calc };

class OfficeService {
public:
    static OfficeService& instance();

    // The office program: the environment variable VC_OFFICE_PROGRAM, else soffice.bin of
    // the system's LibreOffice. Tests point it elsewhere to play a machine without an office.
    static QString programPath();
    static void setProgramPath(const QString& path); // empty: back to the default

    // The office program and the component are installed (no office is started).
    static bool isInstalled(OfficeComponent component);
    static bool isInstalled();
    // The installed version ("7.4"), read from the office's own configuration files; empty
    // when unknown.
    static QString installedVersion();

    // Bound of one call into the office, milliseconds (default 120 000). It counts from the
    // moment the office begins the call, not the time the call waited for earlier ones.
    void setCallTimeout(int ms);
    int callTimeout() const;
    // A call that runs longer than this (milliseconds, default 1 500) is watched: about once a
    // second the office must answer a cheap liveness call within 2.5 s and its process must not
    // be stopped, or it counts as hung and is ended.
    void setWatchAfter(int ms);
    // Liveness checks the office passed (tests).
    int livenessChecksPassed() const;

    bool isRunning() const;
    qint64 pid() const;          // 0 when none
    QString pipeName() const;    // of the running office
    QString profileDir() const;  // of the running office
    int startCount() const;      // offices started by this process
    // Ends our office (terminate, then SIGTERM, SIGKILL) and removes its profile and pipe.
    // Runs by itself at program exit; the next call starts a new office.
    void shutdown();
    // Kills our office at once, as a crash would (tests of robustness).
    void killOffice(int signal);

    // Profiles and pipes left by earlier runs of this program that ended without cleaning up
    // (their process is gone). Done before each start.
    static void removeStaleLeftovers();
    // The prefix of our profile folders and pipe names.
    static QString leftoverPrefix();
    // The office's own single-instance pipe name for a profile folder ("SingleOfficeIPC_…").
    static QString ipcPipeName(const QString& profileDir);

private:
    OfficeService();
    ~OfficeService();
    friend struct OfficeServiceAccess;
    struct Private;
    Private* d;
};

// Where shown documents are stored: <work folder>/documents (created when missing).
QString documentsFolder();

// DocumentVisible stores the document in documentsFolder() and hands the file to the opener,
// which opens it with the desktop's default program. The default opener does so unless the
// environment variable VC_OFFICE_STORE_ONLY is set to a value other than "0" (the tests),
// in which case the file is only stored. When no desktop program takes the file, the user is
// told where it was stored ("Документ збережено у файлі:" and the path). Returns the previous
// opener.
using DocumentOpener = std::function<void(const QString& path)>;
DocumentOpener setDocumentOpener(DocumentOpener opener);
// The file most recently stored by DocumentVisible (empty before the first).
QString lastStoredDocument();

} // namespace vc::output
