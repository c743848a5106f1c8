// The investment tab against the local Sandbox: the real HTTP client over checked TLS.
#include <gtest/gtest.h>

#include <chrono>

#include "Classes/home/MasterViewController.h"
#include "Classes/home/ProductListController.h"
#include "Classes/net/NetConnection.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/shell/SessionKeys.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Net/CurlHttpClient.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Storyboard.h"
#include "Sandbox/src/TestServer.h"

using namespace std::chrono_literals;

namespace {

// Runs the real stack against a local sandbox server: a real clock, the server's configuration and
// a curl client that checks the server's certificate authority file.
class ProductListSandboxTest : public ::testing::Test {
protected:
    ProductListSandboxTest() {
        // Real transfers need real time: the main loop runs over the real clock, pumped until
        // what is awaited happened.
        platform::Clock::install(std::make_shared<platform::RealClock>());
        // The server starts before the configuration and the client are installed, since both take
        // their values from it.
        server = std::make_unique<sandbox::TestServer>();
        platform::Config::install(std::make_shared<platform::Config>(server->config()));
        platform::HttpClient::install(std::make_shared<platform::CurlHttpClient>(
            platform::CurlHttpClient::Options{server->caFile(), {}}));
        registerStoryboardScenes();
    }

    ~ProductListSandboxTest() override {
        platform::HttpClient::install(nullptr);  // its connections close before the server stops
        server.reset();
    }

    // Polls done, running the main loop in 10ms slices, and gives up after 20 seconds of
    // steady-clock time. False lets the ASSERT around it fail instead of hanging.
    template <class Done>
    bool pumpUntil(Done done) {
        const auto end = std::chrono::steady_clock::now() + 20s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            platform::RunLoop::main().runFor(10ms);
        }
        return true;
    }

    // Declared before server, so it is destroyed after the destructor has already reset the
    // server.
    platform::testing::PlatformTestScope scope;
    std::unique_ptr<sandbox::TestServer> server;
};

}  // namespace

TEST_F(ProductListSandboxTest, TheTabCountsTheProductsAndTheClaimListFillsOverHttps) {
    // Fetches the default token; the test waits until it is stored in the defaults before building
    // the page.
    NetConnection::getTokenCallback([](const ApiResult&) {});
    ASSERT_TRUE(
        pumpUntil([&] { return scope.defaults().objectForKey(SessionKey::defauleToken).has_value(); }));

    auto master = platform::Storyboard::named(kMainStoryboard)
                      ->instantiate<MasterViewController>("MasterViewController");
    platform::testing::ScreenDriver app(scope, std::make_shared<MainNavigationController>(master));
    // The counts arrive asynchronously, so the segment titles are read only after oldProductCount
    // is set.
    ASSERT_TRUE(pumpUntil([&] { return master->oldProductCount.has_value(); }));
    // Segment 1 shows the claim count, 8; segment 0 shows newProductCount, whatever the server
    // reports.
    EXPECT_EQ(master->segmentedControl()->titleForSegment(1), "债权产品(8)");
    EXPECT_EQ(master->segmentedControl()->titleForSegment(0),
              "热门推荐(" + std::to_string(*master->newProductCount) + ")");
    // The hot list's signed request was accepted.
    ASSERT_TRUE(pumpUntil([&] { return app.shows("鲸鲸宝"); }));

    // Choosing segment 1 loads the claim list, which the test awaits before counting the 8 entries
    // on one page.
    master->setSelectedViewControllerIndex(1);
    auto claims = std::dynamic_pointer_cast<ProductListController>(master->selectedViewController());
    ASSERT_TRUE(claims);
    ASSERT_TRUE(pumpUntil([&] { return !claims->productList.empty(); }));
    EXPECT_EQ(claims->productList.size(), 8u);
    EXPECT_EQ(claims->totalPage, 1);
    EXPECT_EQ(claims->productList.front().titleDisName, "招财鲸·新手体验");
    app.runUntilIdle();
    EXPECT_TRUE(app.shows("招财鲸·新手体验"));
    EXPECT_TRUE(app.shows("投资 1 元享 2000 元收益 (限购一次)"));
    // The first list request asks for page 0, so pages count from zero.
    EXPECT_EQ(server->requests("claims/info/investment.htm").front().param("pageNum"), "0");
}
