// The program: the application object, then the composition root puts the program together and
// runs it (app/Composition.h).
#include "app/Composition.h"
#include "shell/errors/ExceptionHandler.h"
#include "shell/startup/Appearance.h"

int main(int argc, char** argv)
{
    // the system's dialogs speak the interface's language, whatever LANG says
    vc::UseInterfaceLocaleForSystemTexts();
    vc::TGuardedApplication app(argc, argv);
    return vc::app::RunProgram();
}
