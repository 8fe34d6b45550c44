#include "app/tests/support/OfficeProgramTest.h"

#include "office/engine/OfficeService.h"

namespace vc::apptest {

void TOfficeProgramTest::cleanupTestCase()
{
    output::OfficeService::instance().shutdown();
    m_program.reset();
    m_home.reset();
}

} // namespace vc::apptest

#include "moc_OfficeProgramTest.cpp"
