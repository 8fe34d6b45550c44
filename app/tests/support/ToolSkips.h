#pragma once
// End-to-end tests that need a program from outside the program's own start skip where it is
// missing: the 7-Zip program the archives are packed with, the demo maker vc-makedb of the build.
// Each is a statement of a test function (QSKIP leaves the function).

#include "core/tests/support/TestPaths.h"
#include "service/database/Archive.h"

#include <QFileInfo>
#include <QTest>

#define VC_SKIP_WITHOUT_SEVEN_ZIP()                                                                \
    do {                                                                                           \
        if (vc::service::TArchive::SevenZipProgram().isEmpty())                                    \
            QSKIP("the 7-Zip program (7zz) is not installed");                                     \
    } while (false)

#define VC_SKIP_WITHOUT_MAKEDB()                                                                   \
    do {                                                                                           \
        if (!QFileInfo(vc::test::binaryDir() + QStringLiteral("/scripts/vc-makedb")).isExecutable()) \
            QSKIP("vc-makedb is not built");                                                       \
    } while (false)
