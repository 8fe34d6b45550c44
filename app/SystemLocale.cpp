#include "app/SystemLocale.h"
#include "shell/startup/Appearance.h"

#include <QByteArray>
#include <QLocale>

#include <clocale>

namespace vc::app {

namespace {

struct TSavedVariable {
    const char* name;
    bool set = false;
    QByteArray value;
};

TSavedVariable g_saved[] = {{"LC_ALL"}, {"LC_TIME"}, {"LC_MESSAGES"}, {"LANG"}};

} // namespace

void PrepareSystemLocale()
{
    for (TSavedVariable& v : g_saved) {
        v.set = qEnvironmentVariableIsSet(v.name);
        v.value = qgetenv(v.name);
    }
    UseInterfaceLocaleForSystemTexts();
}

void RestoreLibraryLocale()
{
    (void)QLocale::system(); // read while the environment names the interface's locale
    for (const TSavedVariable& v : g_saved)
        if (v.set)
            qputenv(v.name, v.value);
        else
            qunsetenv(v.name);
    std::setlocale(LC_ALL, "");
}

} // namespace vc::app
