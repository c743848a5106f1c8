// The home page against the local Sandbox over HTTPS (the real libcurl client, certificate
// checks on): filled from the server, then, with the server gone, from its cache.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Classes/claim/ClaimScenes.h"
#include "Classes/home/HomeListController.h"
#include "Classes/home/HomeScenes.h"
#include "Classes/products/ProductListScenes.h"
#include "Classes/promo/PromoScenes.h"
#include "Classes/session/SessionKeys.h"
#include "HomeTestSupport.h"
#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/NavigationController.h"
#include "Sandbox/src/TestServer.h"
#include "support/LiveSandbox.h"

using namespace std::chrono_literals;
using platform::testing::PlatformTestScope;
using platform::testing::ScreenDriver;

namespace {

class HomeListSandboxTest : public ::testing::Test {
protected:
    HomeListSandboxTest() {
        registerHomeScenes();
        registerProductListScenes();
        registerClaimScenes();
        registerPromoScenes();
    }

    PlatformTestScope scope;
    testsupport::LiveSandbox live;
    sandbox::TestServer& server = live.server();
};

}  // namespace

TEST_F(HomeListSandboxTest, FilledFromTheServerThenFromTheCacheWhenTheServerIsGone) {
    ASSERT_TRUE(live.fetchDefaultToken());

    const std::vector<std::string> demoFloors = {"新手专享", "活期理财", "精选债权", "公募基金"};
    {
        auto home = std::make_shared<HomeListController>();
        ScreenDriver app(scope, std::make_shared<platform::NavigationController>(home));
        ASSERT_TRUE(live.pumpUntil([&] {
            const auto carousel = app.findFirst<platform::CycleScrollView>();
            return hometest::floorCount(app) == 4 && carousel && carousel->imageURLStringsGroup().size() == 3;
        }));
        EXPECT_EQ(hometest::floorNames(app), demoFloors);
        EXPECT_TRUE(app.shows("新手专享"));
        EXPECT_EQ(platform::ProgressHUD::current(), nullptr);
        const auto stored = scope.defaults().objectForKey(SessionKey::homeListBanner);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->size(), 3u);
        const auto requests = server.requests("appFloor/list.htm");
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].param("channel"), "ios");
    }
    const auto cached = platform::readFileBytes(HomeListController::cacheFilePath());
    ASSERT_TRUE(cached);

    live.stopServer();

    auto home = std::make_shared<HomeListController>();
    ScreenDriver app(scope, std::make_shared<platform::NavigationController>(home));
    EXPECT_EQ(hometest::floorNames(app), demoFloors) << "shown from the cache before any answer";
    EXPECT_TRUE(app.shows("新手专享"));
    EXPECT_EQ(app.findFirst<platform::CycleScrollView>()->imageURLStringsGroup().size(), 3u)
        << "the stored banner images";

    // The requests fail without an answer: the floors stay, and the floor request shows
    // nothing of its own (the banner request's transport shows its busy toast).
    platform::RunLoop::main().runFor(1500ms);
    EXPECT_EQ(hometest::floorNames(app), demoFloors);
    for (const auto& shown : platform::ProgressHUD::history())
        EXPECT_NE(shown.status, HomeListController::kLoadFailed);
    EXPECT_EQ(platform::readFileBytes(HomeListController::cacheFilePath()), cached);
}
