// The home page against the local Sandbox over HTTPS (the real libcurl client, certificate
// checks on): filled from the server, then, with the server gone, from its cache.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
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
#include "Platform/Net/HttpClient.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/NavigationController.h"
#include "Sandbox/src/TestServer.h"
#include "support/LiveSandbox.h"

using platform::testing::PlatformTestScope;
using platform::testing::ScreenDriver;

namespace {

// The real client, telling when every request sent through it has ended (its answer or its
// failure handed to the screen).
class EndingsClient final : public platform::HttpClient {
public:
    explicit EndingsClient(std::shared_ptr<platform::HttpClient> inner) : inner_(std::move(inner)) {}

    void send(platform::HttpRequest request, Completion completion) override {
        ++state_->running;
        std::string url = request.url;
        inner_->send(std::move(request),
                     [state = state_, url = std::move(url),
                      completion = std::move(completion)](const platform::HttpResponse& response) {
                         --state->running;
                         state->ended.push_back(url);
                         if (completion) completion(response);
                     });
    }
    platform::HttpResponse sendBlocking(const platform::HttpRequest& request) override {
        return inner_->sendBlocking(request);
    }

    // None is running, and one to `path` has ended. Main loop.
    bool allEndedWith(const std::string& path) const {
        return state_->running == 0 &&
               std::any_of(state_->ended.begin(), state_->ended.end(),
                           [&](const auto& url) { return url.find(path) != std::string::npos; });
    }

private:
    struct State {
        std::atomic<int> running{0};
        std::vector<std::string> ended;  // main loop only
    };
    std::shared_ptr<platform::HttpClient> inner_;
    // Shared with the completions, which may outlive this client in the main loop's queue.
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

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
    const auto client = std::make_shared<EndingsClient>(platform::HttpClient::sharedPtr());
    platform::HttpClient::install(client);

    auto home = std::make_shared<HomeListController>();
    ScreenDriver app(scope, std::make_shared<platform::NavigationController>(home));
    EXPECT_EQ(hometest::floorNames(app), demoFloors) << "shown from the cache before any answer";
    EXPECT_TRUE(app.shows("新手专享"));
    EXPECT_EQ(app.findFirst<platform::CycleScrollView>()->imageURLStringsGroup().size(), 3u)
        << "the stored banner images";

    // The requests fail without an answer: once they have, the floors stay, and the floor
    // request shows nothing of its own (the banner request's transport shows its busy toast).
    ASSERT_TRUE(live.pumpUntil([&] { return client->allEndedWith(HomeListController::kFloorPath); }));
    platform::RunLoop::main().runUntilIdle();
    EXPECT_EQ(hometest::floorNames(app), demoFloors);
    for (const auto& shown : platform::ProgressHUD::history())
        EXPECT_NE(shown.status, HomeListController::kLoadFailed);
    EXPECT_EQ(platform::readFileBytes(HomeListController::cacheFilePath()), cached);
}
