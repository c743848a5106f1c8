#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "Classes/model/Claim.h"
#include "Classes/model/ClaimClockOffset.h"
#include "Platform/Testing/PlatformTestScope.h"

using namespace std::chrono_literals;

namespace {

constexpr int64_t kServerSecond = 1796090400;  // a whole second S of server time

}  // namespace

TEST(ClaimClockOffsetTest, BothSidesDropTheirFractionsBeforeSubtracting) {
    struct Case {
        std::chrono::milliseconds deviceAfterS;  // device clock relative to S
        std::string sysDate;
        int64_t timeCha;
    };
    const std::string sMillis999 = std::to_string(kServerSecond * 1000 + 999);
    const Case cases[] = {
        {10700ms, sMillis999, 10},  // S + 10.7 s against S + 0.999 s
        {999ms, sMillis999, 0},
        {0ms, std::to_string(kServerSecond * 1000), 0},
        {-5200ms, std::to_string(kServerSecond * 1000), -6},  // device behind: S - 5.2 s reads S - 6
        {3600000ms, " " + std::to_string(kServerSecond * 1000) + "x", 3600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sysDate);
        platform::testing::PlatformTestScope scope;
        scope.clock().setWallTime(platform::WallTime(std::chrono::seconds(kServerSecond)) + c.deviceAfterS);
        EXPECT_EQ(claimTimeCha(c.sysDate), c.timeCha);
    }
}

TEST(ClaimClockOffsetTest, IsReadAnewFromTheDeviceClockForEachClaim) {
    platform::testing::PlatformTestScope scope;
    scope.clock().setWallTime(platform::WallTime(std::chrono::seconds(kServerSecond)));
    Claim claim;
    claim.sysDate = std::to_string((kServerSecond - 30) * 1000);
    setClaimTimeCha(claim);
    EXPECT_EQ(claim.timeCha, 30);
    scope.advance(2s);
    setClaimTimeCha(claim);
    EXPECT_EQ(claim.timeCha, 32);
}

// Without a server time the offset is unknown: the device clock is taken as right instead of
// an offset of the whole time since 1970.
TEST(ClaimClockOffsetTest, AMissingServerTimeGivesNoOffset) {
    platform::testing::PlatformTestScope scope;
    for (const char* sysDate : {"", "abc", "  ", "99999999999999999999999"}) {
        EXPECT_EQ(claimTimeCha(sysDate), 0) << sysDate;
    }
}
