#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

// Every test program runs in China Standard Time with Qt headless, whether ctest or a developer
// starts it, so that dates and screenshots come out the same everywhere.
int main(int argc, char** argv) {
    ::setenv("TZ", "Asia/Shanghai", 1);
    ::tzset();
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("JJ_SOURCE_DIR", JJ_SOURCE_DIR, 0);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
