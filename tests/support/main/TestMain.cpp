#include "platform/events/Lifetime.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

/// Read by LeakSanitizer: system libraries that keep caches until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n"
           "leak:_dri.so\n"
           "leak:libGLX_mesa\n"
           "leak:libEGL_mesa\n"
           "leak:libLLVM\n"
           "leak:<unknown module>\n" // The GPU driver, which is unloaded before the check.
           "leak:libdbus-1\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

/// Without this the leak check can crash on the thread-local storage of a GPU driver that was unloaded.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

namespace {

class ClassWideStateReleaser : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { dozu::shutDownClassWideState(); }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<ClassWideStateReleaser>().release());
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
