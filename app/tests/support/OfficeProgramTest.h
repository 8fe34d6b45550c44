#pragma once
// The test class of an end-to-end test that prints through the office: as TDemoProgramTest, the
// office service shut down after the last test, before the program and its work folder go.
#include "app/tests/support/ProgramFixture.h"

namespace vc::apptest {

class TOfficeProgramTest : public TDemoProgramTest {
    Q_OBJECT

private slots:
    void cleanupTestCase();
};

} // namespace vc::apptest
