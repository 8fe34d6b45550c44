#pragma once
// What the program sets up around its windows at start: the icon theme, the catalogues of the
// interface language (Qt's own and the program's), and closing on the system's stop signals.
#include <QLocale>
#include <QString>
#include <functional>

namespace vc {

// The theme the program falls back on when the desktop names none.
QString FallbackIconTheme();
// Keeps the desktop's icon theme; when the desktop names none (or only the bare "hicolor"), the
// program's fallback theme is used when it is installed. Returns the theme in use.
QString ChooseIconTheme();

// The locale of the interface language ("uk", "ru"): Ukrainian, or Russian as written in Ukraine.
QLocale InterfaceLocale(const QString& language);
// Installs the catalogues of `language` ("uk", "ru") and makes its locale the default one: Qt's own (the texts of the file dialog and
// the standard buttons) and, for a language other than Ukrainian, the program's. Catalogues
// installed by an earlier call are removed first, so the call switches the language. Returns
// whether the program's catalogue was found (always true for Ukrainian).
bool InstallInterfaceLanguage(const QString& language);
// Before the application object is made: the system's dialogs speak the interface's language
// whatever the system's locale (LANG, LC_ALL). The dates, times and texts Qt takes from the
// system (the file dialog's "Дата зміни" column) follow Ukrainian (the Russian interface writes
// them the same way), the other categories keep the user's; the file dialogs are Qt's own, which
// take Qt's catalogue of the interface language rather than the desktop's.
void UseInterfaceLocaleForSystemTexts();
// The folder of Qt's own catalogues.
QString QtCatalogueFolder();

// SIGTERM and SIGINT run `onStop` in the main loop (the program closes as "Вихід" does); the
// signal handler itself only writes a byte to a pipe. A second signal while stopping ends the
// process at once.
void InstallStopSignals(std::function<void()> onStop);
// Puts the program's stop handlers back in place. The database engine installs handlers of its
// own for the same signals when it starts (they end its connections from another thread and then
// the process); the program's own close must win, so that it closes its windows and detaches
// itself. Called once the engine has started (after the log-on); nothing before InstallStopSignals.
void ReassertStopSignals();
// Closes the open modal windows, newest first, then runs `close` once their loops have ended.
void CloseModalWindowsThen(std::function<void()> close);

} // namespace vc
