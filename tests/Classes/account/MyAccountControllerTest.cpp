// The asset overview on the fake HTTP client: the figures and the ring of "user/assetInfo.htm",
// its refusals and failures, and what repeated appearances leave on the page.
#include "Classes/account/MyAccountController.h"

#include <gtest/gtest.h>

#include <chrono>

#include "Classes/account/MyAcountView.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/ui/PiechartDetchView.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/ScrollView.h"
#include "tests/Classes/account/AccountTestSupport.h"

using namespace std::chrono_literals;
using accounttest::answer;
using accounttest::hud;
using platform::Rect;
using platform::Value;

namespace {

// The request path is used both to script the fake client's answers and to count the requests the
// page sends.
constexpr const char* kMyAccountPath = MyAccountController::kPath;

// Builds a success answer. Only the 鲸鲸宝 figure and the total vary, so tests can tell which answer
// the page shows; the other holdings stay at 10,000, 30,000 and 8,000.
Value overview(const char* jjb = "5,000.00", const char* total = "105,380.50") {
    return Value{{"success", 1},
                 {"msg",
                  {{"totalIncomeF", "82.12"},
                   {"totalAmountF", total},
                   {"balanceF", "52,380.50"},
                   {"jjbAmountF", jjb},
                   {"p2pAmountF", "10,000.00"},
                   {"fpAmountF", "30,000.00"},
                   {"claimsTransferAmountF", "8,000.00"}}}};
}

// The overview pushed over an opener, on a screen of the given size.
struct Overview {
    // The default screen is 375 by 667 points; layout tests pass other sizes.
    explicit Overview(shelltest::ShellScope& scope, platform::Size screen = {375, 667})
        : opener(std::make_shared<platform::ViewController>()),
          stack(std::make_shared<MainNavigationController>(opener)),
          app(scope.platform, stack, screen) {
        // The token is stored before the push, so the request sent on the first appearance already
        // carries it.
        scope.platform.defaults().setObject(Value("login-token"), SessionKey::loginToken);
        stack->pushViewController(std::make_shared<MyAccountController>(), false);
        app.runUntilIdle();
    }
    // Away to a pushed screen and back: one more appearance.
    void appearAgain() {
        stack->pushViewController(std::make_shared<platform::ViewController>(), false);
        app.runUntilIdle();
        stack->popViewController(false);
        app.runUntilIdle();
    }
    // Every chart view in the screen's view tree; the tests expect one, or none after a failure.
    std::vector<std::shared_ptr<PiechartDetchView>> charts() { return app.findAll<PiechartDetchView>(); }

    std::shared_ptr<platform::ViewController> opener;
    std::shared_ptr<MainNavigationController> stack;
    platform::testing::ScreenDriver app;
};

// Where each arc of the chart starts and ends, as fractions of the ring.
std::vector<std::pair<double, double>> arcs(const PiechartDetchView& chart) {
    // Reads each arc layer's stroke start and end, in the chart's own layer order.
    std::vector<std::pair<double, double>> out;
    for (const auto& layer : chart.layerArray()) out.emplace_back(layer->strokeStart(), layer->strokeEnd());
    return out;
}

}  // namespace

TEST(MyAccountControllerTest, TheAnswerFillsTheFiguresAndTheRingOfTheHoldings) {
    shelltest::ShellScope scope;
    scope.platform.http().respond(kMyAccountPath, answer(overview()));
    Overview page(scope);
    auto& app = page.app;
    EXPECT_TRUE(app.shows("账户资产"));
    const auto sent = scope.platform.http().requestsTo(kMyAccountPath).at(0);
    EXPECT_EQ(sent.field("token"), "login-token");
    EXPECT_EQ(sent.field("version"), "1.0");
    // The signature field is expected to be 32 characters long.
    EXPECT_EQ(sent.field("sign")->size(), 32u);
    for (const char* text : {"总收益", "82.12", "总资产（元）", "105,380.50", "账户安全险保障中", "理财分析",
                             "可用余额：", "52,380.50", "鲸鲸宝账户", "5,000.00", "债权资产", "10,000.00",
                             "基金资产", "30,000.00", "债权转让", "8,000.00", "投资组合"}) {
        EXPECT_TRUE(app.shows(text)) << text;
    }
    EXPECT_EQ(hud(), "") << "no spinner, no toast";

    const auto charts = page.charts();
    ASSERT_EQ(charts.size(), 1u);
    EXPECT_EQ(charts[0]->strokeWidth(), MyAccountController::kStrokeWidth);
    const auto drawn = arcs(*charts[0]);
    ASSERT_EQ(drawn.size(), 4u);
    // 5,000 + 10,000 + 30,000 + 8,000 = 53,000, laid end to end from the top.
    const double ends[] = {5.0 / 53, 15.0 / 53, 45.0 / 53, 1.0};
    // start carries the previous arc's end, so each arc must begin where the one before it
    // stopped. For example, the second arc must run from 5/53 ≈ 0.0943 to 15/53 ≈ 0.2830.
    double start = 0;
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(drawn[i].first, start, 1e-6) << i;
        EXPECT_NEAR(drawn[i].second, ends[i], 1e-6) << i;
        start = drawn[i].second;
    }
}

// For each case, the failing answer and the HUD text expected after it. The timeout's toast has no
// mask suffix, unlike the two refusals.
TEST(MyAccountControllerTest, ARefusalOrAFailureLeavesTheFiguresBlankWithoutAChart) {
    const struct {
        platform::FakeHttpClient::Answer answer;
        const char* toast;
    } cases[] = {
        {answer(Value{{"success", 0}, {"msg", "账户异常"}}), "error:账户异常/mask"},
        {answer(Value{{"success", 4}, {"msg", nullptr}}), "error:系统忙，请稍后再试/mask"},
        {platform::FakeHttpClient::Answer::failure(platform::HttpError::Timeout), "error:系统忙，请稍后再试"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toast);
        shelltest::ShellScope scope;
        // A good first answer, then the failing one on the next appearance: nothing older stays.
        scope.platform.http().respondOnce(kMyAccountPath, answer(overview()));
        scope.platform.http().respond(kMyAccountPath, c.answer);
        Overview page(scope);
        // The good figures must be on screen first, so their absence later proves the failure
        // cleared them.
        ASSERT_TRUE(page.app.shows("105,380.50"));
        page.appearAgain();
        EXPECT_EQ(hud(), c.toast);
        // After a failure no chart remains, not even the one drawn from the first answer.
        EXPECT_TRUE(page.charts().empty());
        for (const char* figure : {"82.12", "105,380.50", "52,380.50", "5,000.00", "8,000.00"})
            EXPECT_FALSE(page.app.shows(figure)) << figure;
        // The captions stay; only the figures are blanked.
        EXPECT_TRUE(page.app.shows("理财分析")) << "the captions stay";
    }
}

// Two scripted answers. The second sums to 6,000 + 10,000 + 30,000 + 8,000 = 54,000, so its first
// arc ends at 6/54 ≈ 0.111, unlike 5/53 from the first.
TEST(MyAccountControllerTest, EveryAppearanceRefreshesOneAccountViewAndOneChart) {
    shelltest::ShellScope scope;
    auto& http = scope.platform.http();
    http.respondOnce(kMyAccountPath, answer(overview("5,000.00", "105,380.50")));
    http.respondOnce(kMyAccountPath, answer(overview("6,000.00", "106,380.50")));
    Overview page(scope);
    page.appearAgain();
    EXPECT_EQ(http.requestsTo(kMyAccountPath).size(), 2u);
    // Reappearing must replace the account view, not stack a second one over it.
    EXPECT_EQ(page.app.findAll<MyAcountView>().size(), 1u);
    const auto charts = page.charts();
    ASSERT_EQ(charts.size(), 1u);
    EXPECT_TRUE(page.app.shows("106,380.50"));
    EXPECT_FALSE(page.app.shows("105,380.50"));
    EXPECT_NEAR(arcs(*charts[0]).at(0).second, 6.0 / 54, 1e-6) << "the chart of the newer answer";
}

// The first answer is held back 5 seconds while the second comes at once. Advancing 6 seconds lets
// the late answer arrive after the newer one is already shown.
TEST(MyAccountControllerTest, OnlyTheNewestAppearancesAnswerCounts) {
    shelltest::ShellScope scope;
    auto& http = scope.platform.http();
    http.respondOnce(kMyAccountPath, answer(overview("5,000.00", "105,380.50")).after(5s));
    http.respondOnce(kMyAccountPath, answer(overview("6,000.00", "106,380.50")));
    Overview page(scope);
    page.appearAgain();
    ASSERT_TRUE(page.app.shows("106,380.50"));
    page.app.advance(6s);
    EXPECT_TRUE(page.app.shows("106,380.50"));
    EXPECT_FALSE(page.app.shows("105,380.50")) << "the older answer came late and was dropped";
    EXPECT_EQ(page.charts().size(), 1u);
}

// Every holding is zero: the chart draws no arc layers, and its grey background ring stays
// visible.
TEST(MyAccountControllerTest, AllZeroHoldingsShowTheGreyRingAlone) {
    shelltest::ShellScope scope;
    Value zero = overview("0.00", "0.00");
    for (const char* key : {"p2pAmountF", "fpAmountF", "claimsTransferAmountF"}) zero["msg"][key] = "0.00";
    scope.platform.http().respond(kMyAccountPath, answer(zero));
    Overview page(scope);
    const auto charts = page.charts();
    ASSERT_EQ(charts.size(), 1u);
    EXPECT_TRUE(charts[0]->layerArray().empty());
    EXPECT_FALSE(charts[0]->bgCircleLayer()->isHidden());
    EXPECT_TRUE(page.app.shows("投资组合"));
}

// The chart is 200 points wide on a 320-point screen and scales with the width: 200 × 414 / 320 =
// 258.75. It stays centred: (320 − 200) / 2 = 60, and 207 − 258.75 / 2 = 77.625. It sits at y 500
// on both screens.
TEST(MyAccountControllerTest, TheChartGrowsWithTheScreenBelowTheGrid) {
    const struct {
        platform::Size screen;
        Rect frame;
    } cases[] = {
        {{320, 568}, {60, 500, 200, 200}},
        {{414, 736}, {207 - 129.375, 500, 258.75, 258.75}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen.width);
        shelltest::ShellScope scope;
        scope.platform.http().respond(kMyAccountPath, answer(overview()));
        Overview page(scope, c.screen);
        const auto charts = page.charts();
        ASSERT_EQ(charts.size(), 1u);
        const Rect frame = charts[0]->frame();
        EXPECT_NEAR(frame.x(), c.frame.x(), 1e-9);
        EXPECT_NEAR(frame.y(), c.frame.y(), 1e-9);
        EXPECT_NEAR(frame.width(), c.frame.width(), 1e-9);
        EXPECT_NEAR(frame.height(), c.frame.height(), 1e-9);
        // The grid's last line lies above the chart.
        const auto transfer = page.app.find("8,000.00");
        ASSERT_NE(transfer, nullptr);
        // The 债权转让 figure, the grid's last line, must end above the chart's top.
        EXPECT_LT(transfer->frame().maxY(), c.frame.y());
    }
}

// Laid out below the navigation bar, the page scrolls to the end of its content, which then
// ends at the screen's bottom, on a common and on the narrowest phone.
TEST(MyAccountControllerTest, ScrolledToItsEndTheContentEndsAtTheScreensBottom) {
    // Checked on a common phone and on the narrowest, 320 × 568.
    for (const platform::Size screen : {platform::Size{375, 667}, platform::Size{320, 568}}) {
        SCOPED_TRACE(screen.width);
        shelltest::ShellScope scope;
        scope.platform.http().respond(kMyAccountPath, answer(overview()));
        Overview page(scope, screen);
        const auto scroller = page.app.findFirst<platform::ScrollView>();
        ASSERT_NE(scroller, nullptr);
        // The scroller's frame in window coordinates starts 64 points down, below the navigation
        // bar, and fills the rest: on 375 × 667 that is 603 points tall.
        EXPECT_EQ(scroller->convertRectToView(scroller->bounds(), nullptr),
                  (Rect{0, 64, screen.width, screen.height - 64}));
        // Scrolls to the largest offset the content allows, then lets layout settle.
        scroller->setContentOffset(scroller->maximumContentOffset());
        page.app.runUntilIdle();
        // The content's last point, at kContentHeight, converted to window coordinates must land
        // exactly on the screen's bottom edge.
        const platform::Point end =
            scroller->convertPointToView({0, MyAccountController::kContentHeight}, nullptr);
        EXPECT_DOUBLE_EQ(end.y, screen.height);
    }
}
