#pragma once
// The system locale around the application object (main() and the tests that start as it does).

namespace vc::app {

// Before the application object: the environment names the interface's locale for the dates
// and texts Qt takes from the system (UseInterfaceLocaleForSystemTexts), the user's own
// settings kept aside.
void PrepareSystemLocale();
// After the application object: Qt has read the interface's locale; the environment and the C
// library's locale are the user's again (the database client converts texts, the password among
// them, by that locale, and a locale the system lacks would leave it on plain ASCII).
void RestoreLibraryLocale();

} // namespace vc::app
