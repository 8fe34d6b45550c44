// The program: the application object, then the composition root puts the program together and
// runs it (app/Composition.h).
#include "app/Composition.h"
#include "shell/errors/ExceptionHandler.h"
#include "app/SystemLocale.h"

int main(int argc, char** argv)
{
    // the system's dialogs speak the interface's language, whatever LANG says
    vc::app::PrepareSystemLocale();
    vc::TGuardedApplication app(argc, argv);
    vc::app::RestoreLibraryLocale();
    return vc::app::RunProgram();
}
