// The home page against the local Sandbox over HTTPS (the real libcurl client, certificate
// checks on): filled from the server, then, with the server gone, from its cache.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "Classes/home/HomeListController.h"
#include "Classes/home/HomeScenes.h"
#include "Classes/net/NetConnection.h"
#include "Classes/promo/PromoScenes.h"
#include "Classes/shell/SessionKeys.h"
#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Net/CurlHttpClient.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/NavigationController.h"
#include "Sandbox/src/TestServer.h"

using namespace std::chrono_literals;
using namespace platform;
using platform::testing::PlatformTestScope;
using platform::testing::ScreenDriver;

namespace {

class HomeListSandboxTest : public ::testing::Test {
protected:
    HomeListSandboxTest() {
        // Real transfers need real time: the main loop runs over the real clock here.
        Clock::install(std::make_shared<RealClock>());
        server = std::make_unique<sandbox::TestServer>();
        Config::install(std::make_shared<Config>(server->config()));
        HttpClient::install(std::make_shared<CurlHttpClient>(CurlHttpClient::Options{server->caFile(), {}}));
        registerHomeScenes();
        registerPromoScenes();
    }

    ~HomeListSandboxTest() override {
        HttpClient::install(nullptr);  // its connections close before the server stops
        server.reset();
    }

    // Runs the main loop until `done` (or 20 seconds have passed).
    template <class Done>
    bool pumpUntil(Done done) {
        const auto end = std::chrono::steady_clock::now() + 20s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            RunLoop::main().runFor(10ms);
        }
        return true;
    }

    static std::vector<std::string> floorNames(const HomeListController& home) {
        std::vector<std::string> names;
        for (const auto& model : home._arrayModels) names.push_back(model.floorName);
        return names;
    }

    PlatformTestScope scope;
    std::unique_ptr<sandbox::TestServer> server;
};

}  // namespace

TEST_F(HomeListSandboxTest, FilledFromTheServerThenFromTheCacheWhenTheServerIsGone) {
    bool haveToken = false;
    NetConnection::getTokenCallback([&haveToken](const ApiResult&) { haveToken = true; });
    ASSERT_TRUE(pumpUntil([&] { return haveToken; }));

    const std::vector<std::string> demoFloors = {"新手专享", "活期理财", "精选债权", "公募基金"};
    {
        auto home = std::make_shared<HomeListController>();
        ScreenDriver app(scope, std::make_shared<NavigationController>(home));
        ASSERT_TRUE(pumpUntil([&] {
            return home->_arrayModels.size() == 4 &&
                   home->_cycleScrollView->imageURLStringsGroup().size() == 3;
        }));
        EXPECT_EQ(floorNames(*home), demoFloors);
        EXPECT_TRUE(app.shows("新手专享"));
        EXPECT_EQ(ProgressHUD::current(), nullptr);
        const auto stored = scope.defaults().objectForKey(SessionKey::homeListBanner);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->size(), 3u);
        const auto requests = server->requests("appFloor/list.htm");
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].param("channel"), "ios");
    }
    const auto cached = readFileBytes(HomeListController::cacheFilePath());
    ASSERT_TRUE(cached);

    HttpClient::install(nullptr);
    server->stop();
    HttpClient::install(std::make_shared<CurlHttpClient>(CurlHttpClient::Options{server->caFile(), {}}));

    auto home = std::make_shared<HomeListController>();
    ScreenDriver app(scope, std::make_shared<NavigationController>(home));
    EXPECT_EQ(floorNames(*home), demoFloors) << "shown from the cache before any answer";
    EXPECT_TRUE(app.shows("新手专享"));
    EXPECT_EQ(home->_cycleScrollView->imageURLStringsGroup().size(), 3u) << "the stored banner images";

    // The requests fail without an answer: the floors stay, and the floor request shows
    // nothing of its own (the banner request's transport shows its busy toast).
    RunLoop::main().runFor(1500ms);
    EXPECT_EQ(floorNames(*home), demoFloors);
    for (const auto& shown : ProgressHUD::history()) EXPECT_NE(shown.status, HomeListController::kLoadFailed);
    EXPECT_EQ(readFileBytes(HomeListController::cacheFilePath()), cached);
}
