#pragma once
// The test programs of one folder are one executable: each test file registers its test class
// under the file's name, and CTest runs the executable with that name as the first argument.
//
//   VC_TEST_MAIN(TstX)             a QApplication (widgets), as QTEST_MAIN
//   VC_TEST_GUILESS_MAIN(TstX)     a QCoreApplication, as QTEST_GUILESS_MAIN
//   VC_TEST_APPLESS_MAIN(TstX)     no application object, as QTEST_APPLESS_MAIN
//   VC_TEST_RUNNER(TstX, runner)   runner<TstX>(argc, argv) makes the application and runs it
#include <QTest>

namespace vc::test {

using TestEntry = int (*)(int argc, char** argv);

// Registers the test of the source file `file` (its base name is the key). Returns true.
bool RegisterTest(const char* file, TestEntry entry);

// The executable's main: runs the test named by argv[1] with the remaining arguments, under the
// application name `<prefix><name>` (what the test's own executable was called).
int RunRegisteredTest(int argc, char** argv, const char* prefix);

} // namespace vc::test

#define VC_TEST_CAT2(a, b) a##b
#define VC_TEST_CAT(a, b) VC_TEST_CAT2(a, b)

#define VC_TEST_WITH_APP(TestObject, ...)                                                          \
    static int VC_TEST_CAT(vcTestRun_, TestObject)(int argc, char** argv)                          \
    {                                                                                              \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                         \
        __VA_ARGS__                                                                                \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }                                                                                              \
    static const bool VC_TEST_CAT(vcTestRegistered_, TestObject) =                                 \
        vc::test::RegisterTest(__FILE__, VC_TEST_CAT(vcTestRun_, TestObject));

#define VC_TEST_MAIN(TestObject) VC_TEST_WITH_APP(TestObject, QTEST_MAIN_SETUP())
#define VC_TEST_GUILESS_MAIN(TestObject) VC_TEST_WITH_APP(TestObject, QTEST_QAPP_SETUP(QCoreApplication))
#define VC_TEST_APPLESS_MAIN(TestObject) VC_TEST_WITH_APP(TestObject)
#define VC_TEST_RUNNER(TestObject, runner)                                                         \
    static int VC_TEST_CAT(vcTestRun_, TestObject)(int argc, char** argv)                          \
    {                                                                                              \
        return runner<TestObject>(argc, argv);                                                     \
    }                                                                                              \
    static const bool VC_TEST_CAT(vcTestRegistered_, TestObject) =                                 \
        vc::test::RegisterTest(__FILE__, VC_TEST_CAT(vcTestRun_, TestObject));
