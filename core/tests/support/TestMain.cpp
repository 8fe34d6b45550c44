#include "core/tests/support/TestMain.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace vc::test {

namespace {
std::map<std::string, TestEntry>& Registry()
{
    static std::map<std::string, TestEntry> tests;
    return tests;
}
} // namespace

bool RegisterTest(const char* file, TestEntry entry)
{
    std::string name(file);
    const auto slash = name.find_last_of("/\\");
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    const auto dot = name.find('.');
    if (dot != std::string::npos)
        name.erase(dot);
    Registry()[name] = entry;
    return true;
}

int RunRegisteredTest(int argc, char** argv, const char* prefix)
{
    const auto& tests = Registry();
    const auto found = argc > 1 ? tests.find(argv[1]) : tests.end();
    if (found == tests.end()) {
        std::fprintf(stderr, "usage: %s <test> [Qt Test options]\ntests:\n", argc > 0 ? argv[0] : "tests");
        for (const auto& t : tests)
            std::fprintf(stderr, "  %s\n", t.first.c_str());
        return 2;
    }
    // Settings and data folders stay per test, as when each test was its own executable.
    QCoreApplication::setApplicationName(QString::fromUtf8(prefix) + QString::fromUtf8(argv[1]));
    std::vector<char*> args;
    args.push_back(argv[0]);
    for (int i = 2; i < argc; ++i)
        args.push_back(argv[i]);
    args.push_back(nullptr);
    return found->second(static_cast<int>(args.size()) - 1, args.data());
}

} // namespace vc::test
