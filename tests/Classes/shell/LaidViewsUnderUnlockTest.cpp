// Every view a screen lays on the window shows only while that screen is in front: the unlock on
// return covers it, one right pattern lets the user in, and the view is then back as it was (or
// gone, where its screen closes it as it disappears); a new tab shell presented over the screen
// leaves none of it over the shell. Through the app delegate, on a fake server.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "Classes/account/AccountViewController.h"
#include "Classes/claim/ClaimImageBrowser.h"
#include "Classes/claim/ClaimInfoPageController.h"
#include "Classes/claim/ClaimIntrdouceController.h"
#include "Classes/claim/ProductDetailController.h"
#include "Classes/common/MainScreenRoutes.h"
#include "Classes/common/TabShellPresentation.h"
#include "Classes/funding/BindView.h"
#include "Classes/lock/GestureViewController.h"
#include "Classes/lock/LockRoutes.h"
#include "Classes/lock/TipsView.h"
#include "Classes/session/GestureStore.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainTabBarController.h"
#include "Classes/wealth/JJBInViewController.h"
#include "Classes/wealth/MyJjbController.h"
#include "LockedAppTestSupport.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Storyboard.h"
#include "Platform/UIKit/TableView.h"
#include "Platform/UIKit/TextField.h"
#include "Platform/UIKit/ViewSearch.h"
#include "tests/Classes/claim/DetailTestSupport.h"
#include "tests/Classes/lock/GestureTestSupport.h"
#include "tests/Classes/wealth/WealthTestSupport.h"

using namespace std::chrono_literals;
using platform::Value;
using platform::ViewController;
using platform::testing::ScreenDriver;

// A namespace of its own: the test files are compiled together.
namespace laidviews {

constexpr const char* kPattern = "2589";
constexpr const char* kAccountHint = "请通过绑定银行卡来完成实名认证操作";
constexpr const char* kNoCard = "您尚未实名绑卡，需完成实名绑卡后才能进行投资交易";
constexpr const char* kRealNameHint = "找回交易密码需要先进行实名认证!";

// The running app past the launch unlock, the screen a row opened and the view it laid.
struct App {
    shelltest::AppScope& scope;
    ScreenDriver& driver;
    std::shared_ptr<ViewController> screen;
    std::shared_ptr<platform::View> laid;
    size_t index = 0;  // the picture the browser showed

    platform::FakeHttpClient& http() { return scope.platform.http(); }
    void push(std::shared_ptr<ViewController> page) {
        screen = page;
        driver.visibleViewController()->navigationController()->pushViewController(std::move(page), true);
        driver.advance(1s);
    }
    // Keeps the view laid on the window that holds the view showing `text`.
    void keepLaidViewShowing(const std::string& text) {
        laid = driver.find(text);
        while (laid && laid->superview() && laid->superview().get() != &driver.window())
            laid = laid->superview();
    }
    bool hits(const platform::View& view) {
        const auto centre = view.convertPointToView({view.bounds().midX(), view.bounds().midY()}, nullptr);
        const auto hit = driver.window().hitTest(centre);
        return hit && hit->isDescendantOf(view);
    }
};

struct Row {
    const char* name;
    // Opens the screen and has it lay its view (kept in App::laid).
    std::function<void(App&)> open;
    // What shows once the unlock has gone, as EXPECTs.
    std::function<void(App&)> after;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// --- The rows -------------------------------------------------------------------------------

// 账户中心 → 实名认证 for a user not verified: the card-binding hint over the bars.
void openAccountHint(App& app) {
    app.http().respond("account/userInfo.htm",
                       shelltest::envelope(Value{{"success", 1}, {"msg", {{"isCert", 0}}}}));
    app.push(std::make_shared<AccountViewController>());
    ASSERT_TRUE(app.driver.tap("实名认证"));
    app.keepLaidViewShowing(kAccountHint);
    ASSERT_TRUE(app.laid);
}

void hintBack(App& app) {
    EXPECT_TRUE(app.driver.shows(kAccountHint));
    EXPECT_TRUE(app.hits(*app.laid)) << "the hint is the front-most";
    ASSERT_TRUE(app.driver.tap("去绑卡"));
    app.driver.advance(1s);
    EXPECT_FALSE(app.driver.shows(kAccountHint));
    EXPECT_NE(app.driver.visibleViewController(), app.screen) << "its button leads on";
}

// After a login (a new tab shell over the first), 账户中心 → 找回交易密码 for a user not verified:
// the real-name hint.
void openRealNameHint(App& app) {
    MainScreenArrival arrival;
    arrival.isLogin = true;
    presentTabShell(*app.scope.root(), arrival);
    app.driver.advance(1s);
    ASSERT_TRUE(app.driver.tap("我的"));
    app.driver.advance(1s);
    app.http().respond(
        "account/userInfo.htm",
        shelltest::envelope(Value{{"success", 1}, {"msg", {{"isCert", 0}, {"hasTradePwd", 1}}}}));
    app.push(std::make_shared<AccountViewController>());
    ASSERT_TRUE(app.driver.tapCell(*std::static_pointer_cast<AccountViewController>(app.screen)->tableView(),
                                   {3, 2}));  // 找回交易密码
    ASSERT_TRUE(app.driver.shows(kRealNameHint));
    app.laid = app.driver.findFirst<BindView>();
    ASSERT_TRUE(app.laid);
}

void realNameHintBack(App& app) {
    EXPECT_EQ(app.driver.findFirst<BindView>(), app.laid);
    EXPECT_TRUE(app.driver.shows(kRealNameHint));
    const auto go = app.driver.find("去实名认证");
    ASSERT_TRUE(go);
    EXPECT_TRUE(app.hits(*go));
}

// A claim's 项目背景 → an attachment full screen, swiped to the second picture.
void openPictureBrowser(App& app) {
    Value attachments = Value::array();
    for (int i = 0; i < 3; ++i)
        attachments.push_back({{"url", "https://img.test/a" + std::to_string(i) + ".png"}});
    app.http().respond(
        "claim/viewClaimBackground.htm",
        platform::FakeHttpClient::Answer::ok(Value{{"success", 1}, {"attachments", attachments}}.dump()));
    auto pager = platform::Storyboard::named("Main")->instantiate<ClaimIntrdouceController>(
        "ClaimIntrdouceController");
    pager->claimSn = "JJ20261201003";
    app.push(pager);
    ASSERT_TRUE(app.driver.tap("项目背景"));
    app.driver.advance(1s);
    const auto holder = app.driver.findByTag(ClaimInfoPageController::kAttachmentsTag);
    ASSERT_TRUE(holder);
    const auto pictures = app.driver.findAllIn<platform::ImageView>(*holder);
    ASSERT_FALSE(pictures.empty());
    ASSERT_TRUE(app.driver.tap(*pictures.front()));
    const auto browser = app.driver.findFirst<ClaimImageBrowser>();
    ASSERT_TRUE(browser);
    app.driver.drag({300, 300}, {50, 300});
    ASSERT_EQ(browser->currentIndex(), 1u);
    app.laid = browser;
    app.index = 1;
}

void browserBack(App& app) {
    const auto browser = app.driver.findFirst<ClaimImageBrowser>();
    EXPECT_EQ(browser, app.laid);
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->currentIndex(), app.index) << "on the same picture";
    EXPECT_TRUE(app.hits(*browser));
}

// 鲸鲸宝 转入 for a user without a card: the not-ready overlay.
void openTransferInOverlay(App& app) {
    app.http().respond(JJBInViewController::kProductPath, wealthtest::answer(wealthtest::product()));
    app.http().respond(JJBInViewController::kPayPath, wealthtest::answer(wealthtest::prepay(1, 0, 1)));
    app.push(std::make_shared<JJBInViewController>());
    ASSERT_TRUE(app.driver.typeInto("建议转入100元以上", "100"));
    ASSERT_TRUE(app.driver.tap("立即转入"));
    app.driver.runUntilIdle();
    ASSERT_EQ(app.driver.findAllWithText(kNoCard).size(), 1u);
    app.keepLaidViewShowing(kNoCard);
    ASSERT_TRUE(app.laid);
}

void overlayBack(App& app) {
    EXPECT_EQ(app.driver.findAllWithText(kNoCard).size(), 1u);
    EXPECT_TRUE(app.hits(*app.laid)) << "the same overlay, in front";
}

// The claim page's buy for a user without a card: the obstacle dialog, which the page closes as
// it disappears.
// A claim's detail page, for a user with `account`.
void pushClaimPage(App& app, const Value& account) {
    app.http().respond(detailtest::kDetailPath,
                       platform::FakeHttpClient::Answer::ok(detailtest::ok(detailtest::claimMsg())));
    app.http().respond(detailtest::kAccountPath,
                       platform::FakeHttpClient::Answer::ok(detailtest::ok(account)));
    auto page =
        platform::Storyboard::named("Main")->instantiate<ProductDetailController>("ProductDetailController");
    page->Fid = "1003";
    app.push(page);
}

void openBuyObstacle(App& app) {
    Value account = detailtest::verifiedAccount();
    account["bankMsg"] = "";
    pushClaimPage(app, account);
    detailtest::amountField(app.driver)->setText("200");
    ASSERT_TRUE(app.driver.tap(*detailtest::buyButton(app.driver)));
    app.driver.runUntilIdle();
    ASSERT_TRUE(app.driver.shows(kNoCard));
}

void obstacleClosed(App& app) {
    EXPECT_FALSE(app.driver.shows(kNoCard)) << "closed as the page disappeared";
    // The page the dialog held still scrolls again.
    const auto table = std::static_pointer_cast<ProductDetailController>(app.screen)->tableView();
    EXPECT_TRUE(table->isScrollEnabled());
    const double before = table->contentOffset().y;
    app.driver.scroll(*table, {0, 60});
    EXPECT_GT(table->contentOffset().y, before) << "a drag scrolls the page";
    ASSERT_TRUE(app.driver.tap(*detailtest::buyButton(app.driver)));
    app.driver.runUntilIdle();
    EXPECT_TRUE(app.driver.shows(kNoCard)) << "the buy button asks again";
}

// The claim page's amount being typed: the keyboard's 完成, which the page takes away as it
// disappears and lays again for a keyboard that shows.
void openKeyboardDone(App& app) {
    pushClaimPage(app, detailtest::verifiedAccount());
    ASSERT_TRUE(app.driver.type(*detailtest::amountField(app.driver), "200"));
    ASSERT_TRUE(app.driver.shows("完成"));
}

void doneOnlyWithTheKeyboard(App& app) {
    const auto field = detailtest::amountField(app.driver);
    ASSERT_TRUE(field);
    EXPECT_EQ(app.driver.shows("完成"), field->isEditing());
    ASSERT_TRUE(app.driver.type(*field, "0"));
    EXPECT_TRUE(app.driver.shows("完成"));
}

// 鲸鲸宝 assets: the transfer buttons along the bottom.
void openTransferButtons(App& app) {
    app.http().respond(MyJjbController::kPath, wealthtest::answer(wealthtest::good(Value::object())));
    app.push(std::make_shared<MyJjbController>());
    app.laid = app.driver.find("转入");
    ASSERT_TRUE(app.laid);
}

void buttonsBack(App& app) {
    const auto in = app.driver.find("转入");
    ASSERT_TRUE(in);
    EXPECT_TRUE(app.hits(*in));
    EXPECT_TRUE(app.driver.shows("转出"));
}

// 账户中心 → 修改手势密码 → 忘记手势密码: the lock's own question.
void openLockTips(App& app) {
    app.push(makeVerfiyGestureController(1));
    ASSERT_TRUE(app.driver.tap("忘记手势密码"));
    app.laid = app.driver.findFirst<TipsView>();
    ASSERT_TRUE(app.laid);
}

void tipsBack(App& app) {
    EXPECT_EQ(app.driver.findFirst<TipsView>(), app.laid);
    EXPECT_TRUE(app.hits(*std::static_pointer_cast<TipsView>(app.laid)->contentView()));
    ASSERT_TRUE(app.driver.tap("取消"));
    app.driver.advance(1s);
    EXPECT_EQ(app.driver.findFirst<TipsView>(), nullptr);
}

const Row kRows[] = {
    {"AccountCentreHint", openAccountHint, hintBack},
    {"AccountCentreRealNameHintAfterALogin", openRealNameHint, realNameHintBack},
    {"ClaimPictureBrowser", openPictureBrowser, browserBack},
    {"TransferInNotReadyOverlay", openTransferInOverlay, overlayBack},
    {"ClaimBuyObstacleDialog", openBuyObstacle, obstacleClosed},
    {"ClaimKeyboardDoneButton", openKeyboardDone, doneOnlyWithTheKeyboard},
    {"WealthTransferButtons", openTransferButtons, buttonsBack},
    {"LockTips", openLockTips, tipsBack},
};

// --- The tests ------------------------------------------------------------------------------

class LaidViewsUnderUnlockTest : public ::testing::TestWithParam<Row>, protected shelltest::LockedAppFixture {
protected:
    LaidViewsUnderUnlockTest() {
        auto& defaults = scope.platform.defaults();
        defaults.setObject(Value("login-1"), SessionKey::loginToken);
        defaults.setObject(Value("13800000001"), SessionKey::kUserMobile);
        EXPECT_TRUE(GestureStore::setCurrentPattern(kPattern));
        defaults.setInteger(1, SessionKey::setGesture);
        scope.launch();
        driver = std::make_unique<ScreenDriver>(scope.platform, scope.delegate->window());
        gesturetest::drawOnShownGrid(*driver, kPattern);
    }

    // What the user sees of the whole window lies in the view of `front`.
    bool onlyShows(const ViewController& front) {
        const auto content = front.viewIfLoaded();
        if (!content) return false;
        for (const auto& view : platform::showingViews(driver->window())) {
            if (view.get() != &driver->window() && view != content && !view->isDescendantOf(*content))
                return false;
        }
        return true;
    }

    std::unique_ptr<ScreenDriver> driver;
};

TEST_P(LaidViewsUnderUnlockTest, TheUnlockCoversTheViewOnePatternLetsInAndTheViewIsBackAsItWas) {
    App app{scope, *driver, nullptr, nullptr};
    GetParam().open(app);
    if (HasFatalFailure()) return;

    awayFor(*driver, 11s);
    const auto unlock =
        std::dynamic_pointer_cast<GestureViewController>(driver->window().frontViewController());
    ASSERT_TRUE(unlock) << "locked on return";
    EXPECT_TRUE(onlyShows(*unlock)) << "nothing lies over the unlock";
    gesturetest::drawOnShownGrid(*driver, kPattern);
    ASSERT_FALSE(driver->visible<GestureViewController>()) << "one right pattern lets the user in";
    EXPECT_EQ(driver->visibleViewController(), app.screen);
    GetParam().after(app);
}

TEST_P(LaidViewsUnderUnlockTest, ANewTabShellPresentedOverTheScreenLeavesNoneOfTheViewOverIt) {
    App app{scope, *driver, nullptr, nullptr};
    GetParam().open(app);
    if (HasFatalFailure()) return;

    // As the trade records' back button does after a card was bound.
    MainScreenArrival arrival;
    arrival.isPushThird = true;
    presentTabShell(*app.screen, arrival);
    driver->advance(1s);
    const auto shell = std::dynamic_pointer_cast<MainTabBarController>(scope.top());
    ASSERT_TRUE(shell);
    EXPECT_TRUE(onlyShows(*shell));
}

INSTANTIATE_TEST_SUITE_P(Views, LaidViewsUnderUnlockTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace laidviews
