// The main of a folder's test executable (see core/tests/support/TestMain.h).
namespace vc::test {
int RunRegisteredTest(int argc, char** argv, const char* prefix);
}

int main(int argc, char** argv)
{
    return vc::test::RunRegisteredTest(argc, argv, VC_TEST_PREFIX);
}
