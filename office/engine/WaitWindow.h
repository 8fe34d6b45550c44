#pragma once
// The program's wait window (the core's one, which the shell registers at start-up) as the
// office exports use it: shown for the life of an ExportProgress with a text line, one gauge
// and the cancel button (also Shift+F10). While it shows, every call into the office keeps the
// windows painting, and a cancel stops the export at its next office call (OfficeCancelled):
// nothing is stored and no error is shown. Without a registered window (tests of the data
// parts, tools) nothing shows and nothing is ever cancelled.

#include "office/engine/OfficeError.h"

#include <QString>

#include <functional>

namespace vc::output {

// The export was cancelled by the user.
class OfficeCancelled : public OfficeError {
public:
    OfficeCancelled() : OfficeError("експорт скасовано") {}
};

class ExportProgress {
public:
    // The window's tag in the core's show/hide protocol.
    static constexpr int kTag = 41;

    explicit ExportProgress(const QString& caption = {}, int maximum = 0);
    ~ExportProgress();
    ExportProgress(const ExportProgress&) = delete;
    ExportProgress& operator=(const ExportProgress&) = delete;

    // The gauge from 0 to maximum, at 0.
    void setMaximum(int maximum);
    void setCaption(const QString& caption);
    void step(int n = 1);
    // The user cancelled this export.
    bool cancelled() const;
    // Raises OfficeCancelled when the running export was cancelled.
    static void throwIfCancelled();

private:
    bool m_outer = false; // the outermost export shows and hides the window
};

// Tells the user of a failure of the office layer (a Ukrainian message box) and writes it to
// the log.
void TellUser(const QString& text);
// Failures told so far (to tell a failure once).
int FailuresTold();

// Runs an export; false when it failed or was cancelled. A failure that was not told to the
// user already is told as "Експорт не виконано: <reason>."; a cancel is not a failure.
bool RunExport(const std::function<bool()>& body);

// Runs a print into a document: a print that made nothing is told as `failure` (an error box)
// unless the office layer has told its failure already; a cancel is no failure. True when the
// document was made.
bool PrintOrTell(const std::function<bool()>& print, const QString& failure);

} // namespace vc::output
