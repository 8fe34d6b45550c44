// The program: the application object, then the composition root puts the program together and
// runs it (app/Composition.h).
#include "app/Composition.h"
#include "shell/errors/ExceptionHandler.h"

int main(int argc, char** argv)
{
    vc::TGuardedApplication app(argc, argv);
    return vc::app::RunProgram();
}
