// The web view end to end: the real HTTP client against the Sandbox's cashier, from the signed
// recharge query to the return address, with every address put to the delegate in order.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Net/CurlHttpClient.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/WebView.h"
#include "Sandbox/src/TestServer.h"
#include "tests/Sandbox/SandboxClient.h"

namespace {

using namespace std::chrono_literals;
using Events = std::vector<std::string>;

class Recorder : public platform::WebViewDelegate {
public:
    Events events;

    bool shouldStartLoadWithRequest(platform::WebView&, const platform::HttpRequest& request,
                                    platform::WebNavigationType type) override {
        events.push_back(std::string("ask ") + webNavigationTypeName(type) +
                         (request.method == platform::HttpMethod::Post ? " POST " : " ") + request.url);
        return true;
    }
    void webViewDidStartLoad(platform::WebView&) override { events.push_back("start"); }
    void webViewDidFinishLoad(platform::WebView& web) override { events.push_back("finish " + web.title()); }
    void didFailLoadWithError(platform::WebView&, const platform::WebError& error) override {
        events.push_back(error.code == platform::WebError::Code::Tls ? "fail tls" : "fail " + error.text);
    }
    bool ended() const {
        return !events.empty() && (events.back().starts_with("finish") || events.back().starts_with("fail"));
    }
};

// Real transfers take real time: the main loop runs over the real clock until what is awaited
// has happened, with a cap far above any expected wait.
bool pumpUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + 30s;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        platform::RunLoop::main().runFor(10ms);
    }
    return true;
}

class WebViewCashierTest : public ::testing::Test {
protected:
    WebViewCashierTest() {
        web->setDelegate(recorder);
        screen->view()->addSubview(web);
    }
    ~WebViewCashierTest() override { platform::HttpClient::install(nullptr); }

    static void useClient(const std::filesystem::path& caFile) {
        platform::HttpClient::install(
            std::make_shared<platform::CurlHttpClient>(platform::CurlHttpClient::Options{caFile, {}}));
    }
    // Waits for the next finish or failure.
    bool waitForLoad() {
        recorder->events.push_back("…");
        return pumpUntil([this] { return recorder->ended(); });
    }
    Events take() {
        Events events = std::exchange(recorder->events, {});
        std::erase(events, "…");
        return events;
    }

    struct RealTime {
        RealTime() { platform::Clock::install(std::make_shared<platform::RealClock>()); }
    };

    platform::testing::PlatformTestScope scope;
    // The client's clock: its loads and their time-outs run on real time (the server keeps a
    // clock of its own).
    RealTime realTime;
    sandbox::TestServer server;
    std::shared_ptr<platform::ViewController> screen = std::make_shared<platform::ViewController>();
    platform::testing::ScreenDriver app{scope, screen};
    std::shared_ptr<platform::WebView> web =
        std::make_shared<platform::WebView>(platform::Rect{0, 0, 375, 667});
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

TEST_F(WebViewCashierTest, ASignedRechargeGoesThroughTheCashierToTheReturnAddress) {
    useClient(server.caFile());
    sandbox::testing::SandboxClient client(server);
    client.fetchDefaultToken();
    ASSERT_EQ(client.login("13800000001", "jj123456")["success"], 1);
    const std::string mobile = "13800000001";
    // The query as the recharge screen builds it: the values as they are, signed raw.
    const std::string sign =
        server.sign({{"card_no", "6203080000001234"}, {"money_order", "88.00"}}, client.token);
    const std::string address = server.apiBaseURL() +
                                "pay/recharge.htm?card_no=6203080000001234&money_order=88.00&sign=" + sign +
                                "&token=" + client.token + "&channel=ios&version=1.0";
    const std::string origin = server.origin();

    web->loadRequest(platform::HttpRequest::get(address));
    ASSERT_TRUE(waitForLoad());
    Events events = take();
    ASSERT_EQ(events.size(), 4u) << ::testing::PrintToString(events);
    EXPECT_EQ(events[0], "ask other " + address);
    EXPECT_EQ(events[1], "start");
    ASSERT_TRUE(events[2].starts_with("ask other " + origin + "/llpay/cashier.htm?ticket=")) << events[2];
    const std::string ticket = events[2].substr(events[2].find("ticket=") + 7);
    EXPECT_EQ(events[3], "finish 连连支付");
    EXPECT_TRUE(app.shows("充值金额：88.00 元"));

    ASSERT_TRUE(app.typeInto("短信验证码", server.lastSmsCode(mobile)));
    ASSERT_TRUE(app.tap("确认支付"));
    ASSERT_TRUE(waitForLoad());
    EXPECT_EQ(take(),
              (Events{"ask form POST " + origin + "/llpay/confirm.htm", "start",
                      "ask other " + origin + "/llpay/processing.htm?ticket=" + ticket, "finish 处理中"}));
    EXPECT_TRUE(app.shows("正在返回商户，请稍候…"));

    // The "处理中" page moves on by itself after its second.
    ASSERT_TRUE(waitForLoad());
    const std::string returned = origin + "/pay/return_url.htm?ticket=" + ticket;
    EXPECT_EQ(take(), (Events{"ask other " + returned, "start", "finish 支付成功"}));
    EXPECT_EQ(web->request().url, returned);
    EXPECT_TRUE(app.shows("支付成功"));
    const auto confirmed = server.requests("llpay/confirm.htm");
    ASSERT_EQ(confirmed.size(), 1u);  // the form was posted once
    EXPECT_EQ(confirmed[0].method, "POST");
}

TEST_F(WebViewCashierTest, APageFromAServerWithAnUntrustedCertificateFailsAsTls) {
    useClient({});  // the system store alone does not know the Sandbox's authority
    web->loadRequest(platform::HttpRequest::get(server.webPagesBaseURL() + "prom/register.htm"));
    ASSERT_TRUE(waitForLoad());
    EXPECT_EQ(take(),
              (Events{"ask other " + server.webPagesBaseURL() + "prom/register.htm", "start", "fail tls"}));
    EXPECT_EQ(web->document(), nullptr);
}

// An activity page from the Sandbox sets its bold figure inside its sentence; the same page
// answered with more than the web view shows is replaced by a plain message.
TEST_F(WebViewCashierTest, AnActivityPageKeepsItsFigureInItsLineAndAPageTooLargeShowsAMessage) {
    useClient(server.caFile());
    web->loadRequest(platform::HttpRequest::get(server.webPagesBaseURL() + "prom/redPacket.htm"));
    ASSERT_TRUE(waitForLoad());
    EXPECT_EQ(take().back(), "finish 活动详情");
    const auto text = app.find("单笔投资满 ");
    const auto figure = app.find("1000 元");
    const auto rest = app.find(" 即可获得可分享的现金红包。");
    ASSERT_TRUE(text && figure && rest);
    // Fixed metrics at 15 points: five wide characters and a space, then six narrow ones and 元.
    EXPECT_EQ(figure->frame().x(), text->frame().x() + 82.5);
    EXPECT_EQ(rest->frame().x(), figure->frame().x() + 52.5);
    for (const auto& view : {figure, rest}) EXPECT_EQ(view->frame().y(), text->frame().y());

    server.setNextAnswer("prom/redPacket.htm", sandbox::NextAnswer::withText(
                                                   std::string(platform::WebView::kMaxPageBytes + 1, ' ')));
    web->reload();
    ASSERT_TRUE(waitForLoad());
    EXPECT_EQ(take().back(), "finish ");
    EXPECT_TRUE(app.shows(platform::WebView::kPageTooLarge));
    EXPECT_FALSE(app.shows("1000 元"));
}

}  // namespace
