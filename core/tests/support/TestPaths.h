#pragma once
#include <QString>

namespace vc::test {

// The source tree (for update/, Dot/ and test data) and the build tree.
QString sourceDir();
QString binaryDir();

} // namespace vc::test
