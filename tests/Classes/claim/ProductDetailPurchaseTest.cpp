// The buy button's checks, in their order, and where each obstacle leads.
#include <gtest/gtest.h>

#include <functional>

#include "Classes/common/Tools.h"
#include "Classes/funding/SetTradViewController.h"
#include "Classes/funding/realBindCardViewController.h"
#include "Classes/login/LoginProViewController.h"
#include "Classes/purchase/PaymentControllerViewController.h"
#include "DetailTestSupport.h"
#include "Platform/UIKit/ReadingCheck.h"
#include "Platform/UIKit/ViewSearch.h"

using namespace std::chrono_literals;

namespace {

// These are the toasts the buy gives for canBid 2 and 3, for the amount checks and for the
// wangcaijing cap, plus the button titles of the two obstacle dialogs. kBelowMinimum names 100,
// the fixture claim's minimum.
constexpr const char* kCanBidTwo = "此活动标每位新用户仅限购1次，很遗憾，您的体验机会已经用完了!";
constexpr const char* kCanBidThree =
    "此活动标仅限于新用户体验，您已经是资深投资用户，请选择非新手专区的产品进行投资!";
constexpr const char* kBelowMinimum = "未达到起投量,100元起投";
constexpr const char* kNotAnAmount = "请输入正确的金额";
constexpr const char* kAboveRemaining = "不能超过剩余金额！";
constexpr const char* kCap = "对不起,限购 5000 元！";
constexpr const char* kBindCard = "去绑卡";
constexpr const char* kSetPassword = "去设置";

// Where a buy ends.
enum class Outcome { Toast, Login, BindCardDialog, TradePasswordDialog, OrderPage };

// One buy scenario. change edits the fixture's claim and account before they are queued. amount
// goes straight into the field. outcome and toast are what expectOutcome checks.
// Brace-initialising change with {} leaves it empty, which buy() tests for before calling it.
struct Purchase {
    std::string name;
    std::function<void(platform::Value& claim, platform::Value& account)> change = [](platform::Value&,
                                                                                      platform::Value&) {};
    std::string amount = "1000";
    bool loggedIn = true;
    Outcome outcome = Outcome::OrderPage;
    std::string toast = {};
};

// Opens the page for the claim and account as changed, puts the amount in the field (as
// all-in or a paste would, without editing) and taps the buy button.
void buy(detailtest::DetailFixture& f, const Purchase& p) {
    platform::Value claim = detailtest::claimMsg();
    // A remaining amount of 10000 lets the cases probe just under and just over it.
    claim["residueValue"] = 10000;
    platform::Value account = detailtest::verifiedAccount();
    if (p.change) p.change(claim, account);
    f.answerClaim(claim);
    f.answerAccount(account);
    if (p.loggedIn) f.logIn();
    f.open();
    // The load's HUD is dismissed so that expectOutcome sees only what the buy itself raised.
    platform::ProgressHUD::dismiss();
    f.amount()->setText(p.amount);
    f.tapBuy();
}

void expectOutcome(detailtest::DetailFixture& f, const Purchase& p) {
    // Only an error HUD counts as the toast. Every destination is checked both ways, so exactly
    // the expected one shows and no other. Toasts here carry no mask.
    const bool toast = f.app->hud() && f.app->hud()->kind == platform::ProgressHUD::Kind::Error;
    EXPECT_EQ(toast, p.outcome == Outcome::Toast);
    if (toast) {
        EXPECT_EQ(f.app->hud()->status, p.toast);
        EXPECT_EQ(f.app->hud()->mask, platform::HUDMaskType::None);
    }
    EXPECT_EQ(f.app->visible<LoginProViewController>() != nullptr, p.outcome == Outcome::Login);
    EXPECT_EQ(f.app->visible<PaymentControllerViewController>() != nullptr, p.outcome == Outcome::OrderPage);
    EXPECT_EQ(f.app->shows(kBindCard), p.outcome == Outcome::BindCardDialog);
    EXPECT_EQ(f.app->shows(kSetPassword), p.outcome == Outcome::TradePasswordDialog);
}

// A verified, logged-in user on the page of a claim that needs an invitation code.
void openClaimNeedingACode(detailtest::DetailFixture& f, platform::Size screen = {375, 667}) {
    platform::Value claim = detailtest::claimMsg();
    claim["hasInvitationCode"] = "1";
    f.answerClaim(claim);
    f.answerAccount(detailtest::verifiedAccount());
    f.logIn();
    f.open("oldClaimVC", "ProductDetailController", screen);
}

}  // namespace

TEST(ProductDetailPurchaseTest, ChecksInTheirOrderEachStoppingTheRest) {
    // Builds a change that sets one claim key and leaves the account alone.
    const auto set = [](const char* key, platform::Value value) {
        return [key, value](platform::Value& claim, platform::Value&) { claim[key] = value; };
    };
    // Order pinned: canBid 2 or 3 stops before the amount is parsed ("abc" never reaches its
    // check). Next, the amount must be plain ASCII digits with at most two decimals and no sign,
    // blank or exponent. Then: the exact minimum (99.99 fails, 100 passes, empty counts as below
    // it), the remaining amount, the 5000 cap, login, card and verification, and finally the trade
    // password.
    const Purchase cases[] = {
        {"canBid 2 before any amount check", set("canBid", 2), "abc", true, Outcome::Toast, kCanBidTwo},
        {"canBid 3", set("canBid", 3), "99999", true, Outcome::Toast, kCanBidThree},
        {"canBid 0 passes", set("canBid", 0), "1000"},
        {"canBid missing passes", [](platform::Value& c, platform::Value&) { c.erase("canBid"); }, "1000"},
        {"below the minimum, exactly", {}, "99.99", true, Outcome::Toast, kBelowMinimum},
        {"an exponent is not an amount", {}, "1e5", true, Outcome::Toast, kNotAnAmount},
        {"three decimals are not an amount", {}, "1000.999", true, Outcome::Toast, kNotAnAmount},
        {"a leading blank is not an amount", {}, " 1000", true, Outcome::Toast, kNotAnAmount},
        {"full-width digits are not an amount", {}, "１０００", true, Outcome::Toast, kNotAnAmount},
        {"twenty digits are not an amount", {}, "10000000000000000000", true, Outcome::Toast, kNotAnAmount},
        {"a sign is not an amount", {}, "-1000", true, Outcome::Toast, kNotAnAmount},
        {"empty", {}, "", true, Outcome::Toast, kBelowMinimum},
        {"nothing is bought for nothing, whatever the minimum",
         [](platform::Value& c, platform::Value&) {
             // A minimum of 0 and a step of 0.01 let 0.00 pass the step rule. It still stops, and
             // the toast names 0 as the minimum.
             c["minBidAmount"] = 0;
             c["stepAmount"] = 0.01;
         },
         "0.00", true, Outcome::Toast, "未达到起投量,0元起投"},
        {"the minimum itself", {}, "100"},
        {"a fraction above the remaining amount", {}, "10000.01", true, Outcome::Toast, kAboveRemaining},
        {"the remaining amount itself", {}, "10000"},
        {"above the cap by a fraction", set("titleName", "wangcaijing"), "5000.5", true, Outcome::Toast,
         kCap},
        {"the cap itself", set("titleName", "wangcaijing"), "5000"},
        {"the remaining amount comes before the cap",
         [](platform::Value& c, platform::Value&) {
             // Remaining 3000 sits under the 5000 cap, and 4000 exceeds both. The remaining-amount
             // toast wins, so that check runs before the cap.
             c["titleName"] = "wangcaijing";
             c["residueValue"] = 3000;
         },
         "4000", true, Outcome::Toast, kAboveRemaining},
        {"no cap on other lines", set("titleName", "jucaijing"), "9000"},
        {"no login token: login, even when verified", {}, "1000", false, Outcome::Login},
        {"verified without a card", [](platform::Value&, platform::Value& a) { a["bankMsg"] = "招"; }, "1000",
         true, Outcome::BindCardDialog},
        {"not verified", [](platform::Value&, platform::Value& a) { a["isCert"] = 0; }, "1000", true,
         Outcome::BindCardDialog},
        {"no account answer counts as not verified",
         [](platform::Value&, platform::Value& a) { a = platform::Value::object(); }, "1000", true,
         Outcome::BindCardDialog},
        {"no trade password", [](platform::Value&, platform::Value& a) { a["hasTradePwd"] = 0; }, "1000",
         true, Outcome::TradePasswordDialog},
    };
    for (const Purchase& p : cases) {
        SCOPED_TRACE(p.name);
        // Each case gets a fresh fixture, so no login, answer or HUD carries over.
        detailtest::DetailFixture f;
        buy(f, p);
        expectOutcome(f, p);
    }
}

TEST(ProductDetailPurchaseTest, AllChecksPassedHandsTheCheckedAmountToTheOrderPage) {
    detailtest::DetailFixture f;
    PayCoupon coupon;
    // Coupon id 77 makes the coupon recognisable when it reaches the order page as payModel.
    coupon.cId = JsonNumber(77);
    Purchase p{"fractions", {}, "1000.50"};
    platform::Value claim = detailtest::claimMsg();
    claim["minBidAmount"] = 0.5;  // 1000.50 is the minimum and whole steps of 100
    f.answerClaim(claim);
    f.answerAccount(detailtest::verifiedAccount());
    f.logIn();
    f.open();
    f.page->payCoupon = coupon;
    f.amount()->setText(p.amount);
    f.tapBuy();
    const auto order = f.app->visible<PaymentControllerViewController>();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->amount, "1000.50") << "the amount that was checked, exactly as typed";
    ASSERT_TRUE(order->claimInfo);
    EXPECT_EQ(order->claimInfo->claimSn, "JJ20261201003");
    EXPECT_EQ(order->payModel, coupon);
    EXPECT_EQ(order->invitationCode, "") << "no code for a claim that needs none";
    EXPECT_FALSE(order->isJJB);
    // The order page shows the amount grouped with a comma, even though it was handed over
    // unformatted.
    EXPECT_TRUE(f.app->shows("1,000.50"));
}

TEST(ProductDetailPurchaseTest, AnAmountFailingTheStepRuleIsNotBought) {
    detailtest::DetailFixture f;
    f.answerClaim(detailtest::claimMsg());
    f.answerAccount(detailtest::verifiedAccount());
    f.logIn();
    f.open();
    // type leaves the field editing. donAction ends the editing on its way, and the step rule then
    // fails 150 and stops the purchase.
    f.app->type(*f.amount(), "150");
    ASSERT_TRUE(f.amount()->isEditing());
    f.page->donAction();  // the buy button while the amount is being typed
    f.app->runUntilIdle();
    ASSERT_NE(f.app->hud(), nullptr);
    EXPECT_EQ(f.app->hud()->status, ProductDetailController::kStepMessage);
    EXPECT_FALSE(f.buy()->isEnabled());
    EXPECT_EQ(f.app->visibleViewController(), f.page) << "the purchase stops";

    // Once 200 has passed the rule, the same page buys normally.
    f.typeAmount("200");
    EXPECT_TRUE(f.buy()->isEnabled());
    f.tapBuy();
    EXPECT_NE(f.app->visible<PaymentControllerViewController>(), nullptr);
}

TEST(ProductDetailPurchaseTest, LeavingTheFieldWithNoPlainAmountSaysSoAndHoldsTheBuy) {
    detailtest::DetailFixture f;
    f.answerClaim(detailtest::claimMsg());
    f.answerAccount(detailtest::verifiedAccount());
    f.logIn();
    f.open();
    // typeAmount ends editing. Three decimals are not an amount, so the toast appears, buy is
    // disabled and no income is asked for.
    f.typeAmount("1000.999");
    ASSERT_NE(f.app->hud(), nullptr);
    EXPECT_EQ(f.app->hud()->status, kNotAnAmount);
    EXPECT_FALSE(f.buy()->isEnabled());
    EXPECT_TRUE(f.scope.http().requestsTo(detailtest::kIncomePath).empty()) << "no income for no amount";

    f.typeAmount("1000");
    EXPECT_TRUE(f.buy()->isEnabled());
    f.tapBuy();
    EXPECT_NE(f.app->visible<PaymentControllerViewController>(), nullptr);
}

TEST(ProductDetailPurchaseTest, InvitationCodeFirstThenTheOtherChecks) {
    detailtest::DetailFixture f;
    openClaimNeedingACode(f);
    f.amount()->setText("50");  // too little: not checked before the code
    f.tapBuy();
    // The dialog opens with no HUD. 50 is below the minimum, but the amount is not judged until
    // the code is accepted.
    ASSERT_TRUE(f.app->shows("请输入产品的抢购邀请码"));
    EXPECT_TRUE(f.app->shows("提示：本标的仅限对有邀请码的客户认投。"));
    EXPECT_EQ(f.app->hud(), nullptr);

    // Confirming with no code fails locally with a black-masked toast and sends nothing.
    ASSERT_TRUE(f.app->tap("确认"));
    ASSERT_NE(f.app->hud(), nullptr);
    EXPECT_EQ(f.app->hud()->status, "请输入正确的邀请码");
    EXPECT_EQ(f.app->hud()->mask, platform::HUDMaskType::Black);
    EXPECT_TRUE(f.scope.http().requestsTo(detailtest::kInvitationPath).empty());
    f.app->advance(5s);

    // Refused: the server's reason, the overlay stays.
    f.scope.http().respondOnce(detailtest::kInvitationPath,
                               detailtest::Answer::ok(R"({"success":0,"msg":"邀请码错误，请重新输入"})"));
    f.app->typeInto("请输入产品的抢购邀请码", "JJ2025");
    f.app->tap("确认");
    f.app->runUntilIdle();
    EXPECT_EQ(f.app->hud()->status, "邀请码错误，请重新输入");
    EXPECT_EQ(f.app->hud()->mask, platform::HUDMaskType::Black);
    EXPECT_TRUE(f.app->shows("请输入产品的抢购邀请码"));
    f.app->advance(5s);  // the toast's mask takes every tap until it goes

    // No answer: the busy message, the overlay stays.
    f.scope.http().respondOnce(detailtest::kInvitationPath,
                               detailtest::Answer::failure(platform::HttpError::Timeout));
    f.app->tap("确认");
    f.app->runUntilIdle();
    EXPECT_EQ(f.app->hud()->status, "系统忙，请稍后再试");
    EXPECT_NE(detailtest::invitationField(*f.app), nullptr) << "the code is still asked for";
    f.app->advance(5s);

    // Accepted: the remaining checks follow at once.
    f.scope.http().respond(detailtest::kInvitationPath,
                           detailtest::Answer::ok(R"({"success":1,"msg":"邀请码验证通过"})").after(1s));
    detailtest::invitationField(*f.app)->setText("JJ2026");
    f.app->tap("确认");
    f.app->tap("确认");  // again while the server checks: ignored
    EXPECT_EQ(f.app->hud()->kind, platform::ProgressHUD::Kind::Spinner);
    EXPECT_EQ(f.app->hud()->status, "请稍候");
    f.app->advance(1s);
    const auto requests = f.scope.http().requestsTo(detailtest::kInvitationPath);
    ASSERT_EQ(requests.size(), 3u);
    const platform::HttpRequest& check = requests.back();
    EXPECT_EQ(check.field("claimSn"), "JJ20261201003");
    EXPECT_EQ(check.field("invitationCode"), "JJ2026");
    EXPECT_EQ(check.field("token"), "login-token");
    EXPECT_EQ(check.field("channel"), "ios");
    EXPECT_EQ(check.field("version"), "1.0");
    EXPECT_EQ(check.field("sign"), Tools::signPara(platform::Value::object()))
        << "signed over the common fields only";
    EXPECT_EQ(detailtest::invitationField(*f.app), nullptr) << "the code is accepted";
    ASSERT_NE(f.app->hud(), nullptr);
    // After acceptance the remaining checks run at once, and 50 stops at the minimum.
    EXPECT_EQ(f.app->hud()->status, kBelowMinimum) << "the amount is checked once the code is accepted";
    EXPECT_FALSE(f.app->shows("请输入产品的抢购邀请码"));

    // The accepted code holds within this load. The next buy skips the dialog and carries the code
    // to the order page.
    f.amount()->setText("500");
    f.tapBuy();
    const auto order = f.app->visible<PaymentControllerViewController>();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->invitationCode, "JJ2026");
}

// The code's pop-up on every phone: its texts read whole and its buttons take their taps. On the
// 320-point phone the first hint wraps and the second hint, the buttons and the box's bottom edge
// move down with it; on the others the box is the design's 220 points.
TEST(ProductDetailPurchaseTest, TheInvitationCodePopUpReadsWholeOnEveryPhone) {
    const struct {
        platform::Size screen;
        bool hintWraps;
    } phones[] = {{{320, 568}, true}, {{375, 667}, false}, {{414, 736}, false}};
    for (const auto& phone : phones) {
        SCOPED_TRACE(phone.screen.width);
        detailtest::DetailFixture f;
        openClaimNeedingACode(f, phone.screen);
        f.amount()->setText("500");
        // The buy button lies below a short screen: the user scrolls the page to its end first.
        const auto table = f.page->tableView();
        f.app->scroll(*table, {0, table->contentSize().height});
        f.tapBuy();
        const auto field = detailtest::invitationField(*f.app);
        ASSERT_NE(field, nullptr);
        for (const auto& fault : platform::readingFaultsOnScreen(f.app->window()))
            ADD_FAILURE() << fault.message;

        const auto box = field->superview();
        // The box is inset 40 points on each side, with its top 110 above the centre. On 375×667
        // that is origin (40, 223.5) and width 295, which centres a 220-high box.
        const double W = phone.screen.width, H = phone.screen.height;
        EXPECT_EQ(box->frame().origin, (platform::Point{40, H / 2 - 110}));
        EXPECT_EQ(box->frame().width(), W - 80);
        if (phone.hintWraps) {
            EXPECT_GT(box->frame().height(), 220);
        } else {
            EXPECT_EQ(box->frame().height(), 220);
        }
        // A box grown by the wrapped hint must still end on screen.
        EXPECT_LE(box->convertRectToView(box->bounds(), nullptr).maxY(), H);
        const auto buttonTitled = [&](const std::string& title) {
            for (const auto& button : f.app->findAllIn<platform::Button>(*box)) {
                if (button->currentTitle() == title) return button;
            }
            return std::shared_ptr<platform::Button>();
        };
        const auto confirm = buttonTitled("确认"), back = buttonTitled("返回");
        ASSERT_TRUE(confirm && back);
        // Each button lies wholly inside the box, so taps on it land.
        for (const auto& button : {confirm, back}) {
            EXPECT_TRUE(box->bounds().contains(button->frame())) << button->currentTitle() << " in the box";
        }

        // 确认 with no code typed, then 返回.
        ASSERT_TRUE(f.app->tap(*confirm));
        ASSERT_NE(f.app->hud(), nullptr);
        EXPECT_EQ(f.app->hud()->status, "请输入正确的邀请码");
        // The toast's mask takes every tap, so the clock moves past it before 返回 is tapped.
        f.app->advance(5s);
        ASSERT_TRUE(f.app->tap(*back));
        EXPECT_EQ(detailtest::invitationField(*f.app), nullptr);
    }
}

TEST(ProductDetailPurchaseTest, ACancelledCodeCheckBuysNothingAndOnlyTheCheckedCodeIsKept) {
    detailtest::DetailFixture f;
    openClaimNeedingACode(f);
    f.amount()->setText("500");

    // A refusal without a reason reads as busy, not "(null)".
    f.scope.http().respondOnce(detailtest::kInvitationPath, detailtest::Answer::ok(R"({"success":0})"));
    f.tapBuy();
    f.app->typeInto("请输入产品的抢购邀请码", "ABC");
    f.app->tap("确认");
    f.app->runUntilIdle();
    EXPECT_EQ(f.app->hud()->status, "系统忙，请稍后再试");
    f.app->advance(5s);

    // The user goes back while the server checks: the spinner goes, the late yes buys nothing.
    f.scope.http().respond(detailtest::kInvitationPath,
                           detailtest::Answer::ok(R"({"success":1,"msg":"邀请码验证通过"})").after(1s));
    f.app->tap("确认");
    EXPECT_EQ(f.app->hud()->status, "请稍候");
    ASSERT_TRUE(f.app->tap("返回"));
    EXPECT_EQ(f.app->hud(), nullptr);
    f.app->advance(2s);
    EXPECT_EQ(f.app->visible<PaymentControllerViewController>(), nullptr);

    // A new dialog, and a code changed while the first is checked: the checked one is kept.
    f.tapBuy();
    ASSERT_NE(detailtest::invitationField(*f.app), nullptr) << "the late yes accepted no code";
    f.app->typeInto("请输入产品的抢购邀请码", "JJ2026");
    f.app->tap("确认");
    // The field is emptied after confirming. The order page must still get the code that was sent
    // for checking.
    detailtest::invitationField(*f.app)->setText("");
    f.app->advance(1s);
    const auto order = f.app->visible<PaymentControllerViewController>();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->invitationCode, "JJ2026");
}

TEST(ProductDetailPurchaseTest, ThePageGoingAwayDuringTheCodeCheckTakesItsSpinner) {
    detailtest::DetailFixture f;
    openClaimNeedingACode(f);
    f.amount()->setText("500");
    f.scope.http().respond(detailtest::kInvitationPath,
                           detailtest::Answer::ok(R"({"success":1,"msg":"邀请码验证通过"})").after(1s));
    f.tapBuy();
    f.app->typeInto("请输入产品的抢购邀请码", "JJ2026");
    f.app->tap("确认");
    ASSERT_NE(f.app->hud(), nullptr);
    // Another screen takes the window; nothing else holds the page.
    f.app->window().setRootViewController(std::make_shared<platform::ViewController>());
    f.navigation.reset();
    std::weak_ptr<ProductDetailController> gone = f.page;
    f.page.reset();
    f.app->runUntilIdle();
    ASSERT_TRUE(gone.expired());
    f.app->advance(2s);
    // Once the page is gone, its spinner goes too, and the late answer brings nothing back.
    EXPECT_EQ(f.app->hud(), nullptr);
}

// The code check answers while a screen presented over the page covers it (the unlock on
// return, say): the card dialog it leads to waits for the page, and shows once it is back.
TEST(ProductDetailPurchaseTest, ACodeCheckAnsweredUnderACoverShowsItsDialogOnlyOnceThePageShows) {
    detailtest::DetailFixture f;
    platform::Value claim = detailtest::claimMsg();
    claim["hasInvitationCode"] = "1";
    platform::Value account = detailtest::verifiedAccount();
    // An empty bankMsg makes the card dialog the obstacle that follows an accepted code.
    account["bankMsg"] = "";
    f.answerClaim(claim);
    f.answerAccount(account);
    f.logIn();
    f.open();
    f.amount()->setText("500");
    f.scope.http().respond(detailtest::kInvitationPath,
                           detailtest::Answer::ok(R"({"success":1,"msg":"邀请码验证通过"})").after(1s));
    f.tapBuy();
    ASSERT_TRUE(f.app->typeInto("请输入产品的抢购邀请码", "JJ2026"));
    ASSERT_TRUE(f.app->tap("确认"));

    auto cover = std::make_shared<platform::ViewController>();
    // A presented cover hides the page before the answer lands at 1 s. Only one check is sent, and
    // nothing appears over the cover.
    f.page->presentViewController(cover, false);
    f.app->advance(2s);
    EXPECT_EQ(f.scope.http().requestsTo(detailtest::kInvitationPath).size(), 1u);
    EXPECT_FALSE(f.app->shows(kBindCard)) << "nothing over the screen that covers the page";
    // Every view showing must be the window itself or belong to the cover.
    for (const auto& view : platform::showingViews(f.app->window()))
        EXPECT_TRUE(view.get() == &f.app->window() || view == cover->view() ||
                    view->isDescendantOf(*cover->view()));

    cover->dismissViewController(false);
    f.app->advance(1s);
    // After the cover leaves, the delayed dialog appears exactly once, not once per wait.
    EXPECT_EQ(f.app->findAllWithText("您尚未实名绑卡，需完成实名绑卡后才能进行投资交易").size(), 1u);
    ASSERT_TRUE(f.app->tap(kBindCard));
    f.app->runUntilIdle();
    EXPECT_NE(f.app->visible<realBindCardViewController>(), nullptr);
}

TEST(ProductDetailPurchaseTest, CardDialogLeadsToCardBindingWithWhatIsKnown) {
    for (const bool verified : {true, false}) {
        SCOPED_TRACE(verified);
        detailtest::DetailFixture f;
        // The card is missing either way. Only a verified account hands its ID number and name on
        // to card binding.
        Purchase p{"no card", [verified](platform::Value&, platform::Value& a) {
                       a["bankMsg"] = "";
                       a["isCert"] = verified ? 1 : 0;
                   }};
        buy(f, p);
        ASSERT_TRUE(f.app->shows("您尚未实名绑卡，需完成实名绑卡后才能进行投资交易"));
        // The page stops scrolling while the dialog is up and scrolls again once it is dismissed
        // through 去绑卡.
        EXPECT_FALSE(f.page->tableView()->isScrollEnabled());
        ASSERT_TRUE(f.app->tap(kBindCard));
        f.app->runUntilIdle();
        EXPECT_FALSE(f.app->shows(kBindCard)) << "the dialog is gone";
        EXPECT_TRUE(f.page->tableView()->isScrollEnabled());
        const auto bind = f.app->visible<realBindCardViewController>();
        ASSERT_NE(bind, nullptr);
        EXPECT_EQ(bind->idNum, verified ? "110101199001011234" : "");
        EXPECT_EQ(bind->name, verified ? "张三" : "");
    }
}

TEST(ProductDetailPurchaseTest, TradePasswordDialogLeadsToSettingItAndCloses) {
    detailtest::DetailFixture f;
    // hasTradePwd given as a boolean false counts as no trade password, just as 0 does.
    buy(f, {"no trade password", [](platform::Value&, platform::Value& a) { a["hasTradePwd"] = false; }});
    ASSERT_TRUE(f.app->shows("您尚未设置交易密码，为了保障账户资金安全，请先设置交易密码"));
    // Closing with × leaves the page on top. Tapping buy again brings the dialog back.
    ASSERT_TRUE(f.app->tap("×"));
    EXPECT_FALSE(f.app->shows(kSetPassword));
    EXPECT_EQ(f.app->visibleViewController(), f.page);

    f.tapBuy();
    ASSERT_TRUE(f.app->tap(kSetPassword));
    f.app->runUntilIdle();
    EXPECT_NE(f.app->visible<SetTradViewController>(), nullptr);
}

// The page holds still under the obstacle dialog and scrolls again once the dialog has gone, by
// whichever road it went: its "×", its button (and back from where it led), or the page's going
// (a page pushed over it, then back), which closes the dialog.
TEST(ProductDetailPurchaseTest, ThePageScrollsAgainHoweverTheObstacleDialogWent) {
    // An animated pop followed by a second is enough for the page to appear again.
    const auto back = [](detailtest::DetailFixture& f) {
        f.navigation->popViewController(true);
        f.app->advance(1s);
    };
    struct Road {
        const char* name;
        bool cardMissing;
        std::function<void(detailtest::DetailFixture&)> takeAway;
    };
    const Road roads[] = {
        {"the ×", true, [](detailtest::DetailFixture& f) { ASSERT_TRUE(f.app->tap("×")); }},
        {"去绑卡 and back", true,
         [&](detailtest::DetailFixture& f) {
             ASSERT_TRUE(f.app->tap(kBindCard));
             f.app->advance(1s);
             back(f);
         }},
        {"去设置 and back", false,
         [&](detailtest::DetailFixture& f) {
             ASSERT_TRUE(f.app->tap(kSetPassword));
             f.app->advance(1s);
             back(f);
         }},
        {"a page pushed over the page, and back", true,
         [&](detailtest::DetailFixture& f) {
             f.navigation->pushViewController(std::make_shared<platform::ViewController>(), true);
             f.app->advance(1s);
             back(f);
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        detailtest::DetailFixture f;
        // cardMissing picks the obstacle: an empty bankMsg gives the card dialog, and a zero
        // hasTradePwd gives the password dialog.
        buy(f, {"an obstacle", [&road](platform::Value&, platform::Value& a) {
                    if (road.cardMissing)
                        a["bankMsg"] = "";
                    else
                        a["hasTradePwd"] = 0;
                }});
        ASSERT_TRUE(f.app->shows(road.cardMissing ? kBindCard : kSetPassword));
        const auto table = f.page->tableView();
        EXPECT_FALSE(table->isScrollEnabled()) << "the page holds still under the dialog";

        road.takeAway(f);
        f.app->runUntilIdle();
        ASSERT_EQ(f.app->visibleViewController(), f.page);
        EXPECT_FALSE(f.app->shows(kBindCard) || f.app->shows(kSetPassword)) << "the dialog is gone";
        EXPECT_TRUE(table->isScrollEnabled());
        // A 60-point drag must move the offset, which shows that scrolling is back in practice and
        // not only by flag.
        const double before = table->contentOffset().y;
        f.app->scroll(*table, {0, 60});
        EXPECT_GT(table->contentOffset().y, before) << "a drag scrolls the page";
    }
}

// The step rule holds for the amount a buy sends, however its editing ended: the keyboard's
// 完成 ends it without asking the page, a return key asks it, a tap on the buy button ends it
// on the way. And an entry that is no amount after a valid one takes the old income line away.
TEST(ProductDetailPurchaseTest, TheBuyChecksTheStepRuleOnTheAmountItSendsHoweverEditingEnded) {
    enum class Ending { Done, Return, BuyTap };
    struct Case {
        std::string amount;
        Ending ending;
        Outcome outcome;
    };
    // 150 fails the step rule however editing ends. 200 passes with Done or Return. BuyTap with
    // 200 is left out because it would only repeat the plain buy.
    const Case cases[] = {
        {"150", Ending::Done, Outcome::Toast},       {"150", Ending::Return, Outcome::Toast},
        {"150", Ending::BuyTap, Outcome::Toast},     {"200", Ending::Done, Outcome::OrderPage},
        {"200", Ending::Return, Outcome::OrderPage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount + " ending " + std::to_string(int(c.ending)));
        detailtest::DetailFixture f;
        f.answerClaim(detailtest::claimMsg());
        f.answerAccount(detailtest::verifiedAccount());
        f.logIn();
        f.open();
        f.app->type(*f.amount(), c.amount);
        // Done taps the keyboard button, and Return resigns the field directly. BuyTap leaves the
        // field editing, so the buy tap itself has to end it.
        if (c.ending == Ending::Done) {
            ASSERT_TRUE(f.app->tap("完成"));
        } else if (c.ending == Ending::Return) {
            f.amount()->resignFirstResponder();
        }
        f.app->runUntilIdle();
        // A disabled button takes no tap, so donAction stands in for it and must stop the purchase
        // too.
        if (f.buy()->isEnabled()) {
            f.tapBuy();
        } else {
            f.page->donAction();  // however the buy is asked for, it stops
            f.app->runUntilIdle();
        }
        // The toast text matters only for the Toast outcome. expectOutcome ignores it otherwise.
        Purchase expected{"", {}, c.amount, true, c.outcome, ProductDetailController::kStepMessage};
        expectOutcome(f, expected);
        if (c.outcome == Outcome::OrderPage) {
            EXPECT_EQ(f.app->visible<PaymentControllerViewController>()->amount, c.amount);
        }
    }

    detailtest::DetailFixture f;
    f.answerClaim(detailtest::claimMsg());
    f.answerAccount(detailtest::verifiedAccount());
    f.answerIncome({{"formattedRawInterest", "6.00"}});
    f.open();
    f.typeAmount("200");
    ASSERT_EQ(f.income()->text(), "预计收益：6.00 元");
    // Each entry follows a valid 200: letters, three decimals and 0 are not amounts, and each must
    // take the 6.00 line back to 0.
    for (const char* entry : {"abc", "1.234", "0"}) {
        f.typeAmount("200");
        f.typeAmount(entry);
        EXPECT_EQ(f.income()->text(), "预计收益：0 元") << entry;
    }
}

// A buy judges only answers of the page's latest load that have arrived. Tapped before the
// claim or (for a logged-in user) the account data has arrived it waits under a spinner; tapped
// after one failed it asks for that one again, and goes on only with what then arrives. Never
// the invitation dialog for a claim not known, never the card dialog for account data not
// known, and nothing asked for twice.
TEST(ProductDetailPurchaseTest, ABuyWaitsForTheAnswersItJudgesAndAsksAgainForOnesThatFailed) {
    const detailtest::Answer dropped = detailtest::Answer::failure(platform::HttpError::Connection);
    const detailtest::Answer html = detailtest::Answer::ok("<html><body>502 Bad Gateway</body></html>");
    // The body is a valid claim, but the 503 status still makes the answer count as a failure.
    const detailtest::Answer serverError =
        detailtest::Answer::ok(detailtest::ok(detailtest::claimMsg()), 503);
    const detailtest::Answer refused = detailtest::Answer::ok(R"({"success":0,"msg":"该债权已下架"})");
    // success 1 with no claim in the answer: the buy shows the server's text.
    const detailtest::Answer noClaim =
        detailtest::Answer::ok(R"({"success":1,"msg":"没有"})");  // its text is what is said
    const detailtest::Answer claim = detailtest::Answer::ok(detailtest::ok(detailtest::claimMsg()));
    const detailtest::Answer account = detailtest::Answer::ok(detailtest::ok(detailtest::verifiedAccount()));
    const detailtest::Answer lateClaim =
        detailtest::Answer::ok(detailtest::ok(detailtest::claimMsg())).after(8s);
    const detailtest::Answer lateAccount =
        detailtest::Answer::ok(detailtest::ok(detailtest::verifiedAccount())).after(8s);
    constexpr const char* kBusy = "系统忙，请稍后再试";
    constexpr const char* kStep = ProductDetailController::kStepMessage;
    enum class Ending { Done, BuyTap };

    struct Case {
        std::string name;
        const char* path;                         // the request that misbehaves
        std::vector<detailtest::Answer> answers;  // its answers: at the load, then when asked again
        size_t sent;                              // requests to it in all
        Outcome outcome = Outcome::OrderPage;
        std::string toast = {};
        std::string amount = "1000";
        Ending ending = Ending::BuyTap;
        bool loggedIn = true;
        bool late = false;  // an answer still on its way at the tap
    };
    // Each path's listed answers are used first, and later requests get the normal answer. In
    // "claim dropped, an amount failing the step rule", Done cannot judge 150 without the claim.
    // The buy asks again, so two requests are sent, gets the claim, and the step toast follows.
    const Case cases[] = {
        {"claim dropped, then answered", detailtest::kDetailPath, {dropped, claim}, 2},
        {"claim dropped twice", detailtest::kDetailPath, {dropped, dropped}, 2, Outcome::Toast, kBusy},
        {"claim in HTML twice",
         detailtest::kDetailPath,
         {html, html},
         2,
         Outcome::Toast,
         kBusy,
         "1000",
         Ending::Done},
        {"claim with a 5xx, then answered",
         detailtest::kDetailPath,
         {serverError, claim},
         2,
         Outcome::OrderPage,
         "",
         "1000",
         Ending::Done},
        {"claim refused twice",
         detailtest::kDetailPath,
         {refused, refused},
         2,
         Outcome::Toast,
         "该债权已下架"},
        {"an answer without a claim twice",
         detailtest::kDetailPath,
         {noClaim, noClaim},
         2,
         Outcome::Toast,
         "没有"},
        {"claim still on its way",
         detailtest::kDetailPath,
         {lateClaim},
         1,
         Outcome::OrderPage,
         "",
         "1000",
         Ending::Done,
         true,
         true},
        {"claim dropped, an amount failing the step rule",
         detailtest::kDetailPath,
         {dropped},
         2,
         Outcome::Toast,
         kStep,
         "150",
         Ending::Done},
        {"account dropped, then answered", detailtest::kAccountPath, {dropped, account}, 2},
        {"account refused, then answered",
         detailtest::kAccountPath,
         {refused, account},
         2,
         Outcome::OrderPage,
         "",
         "1000",
         Ending::Done},
        {"account dropped twice", detailtest::kAccountPath, {dropped, dropped}, 2, Outcome::Toast, kBusy},
        {"account still on its way",
         detailtest::kAccountPath,
         {lateAccount},
         1,
         Outcome::OrderPage,
         "",
         "1000",
         Ending::BuyTap,
         true,
         true},
        {"logged out: the account is not waited for",
         detailtest::kAccountPath,
         {dropped},
         1,
         Outcome::Login,
         "",
         "1000",
         Ending::BuyTap,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        detailtest::DetailFixture f;
        f.answerClaim(detailtest::claimMsg());
        f.answerAccount(detailtest::verifiedAccount());
        // These answers are queued after the fixture's standing ones, so they are used first.
        for (const detailtest::Answer& answer : c.answers) f.scope.http().respondOnce(c.path, answer);
        if (c.loggedIn) f.logIn();
        f.open();            // a second passes: answers given without delay have landed
        f.app->advance(3s);  // what the load said has gone

        f.app->type(*f.amount(), c.amount);
        if (c.ending == Ending::Done) {
            ASSERT_TRUE(f.app->tap("完成"));
        }
        f.app->runUntilIdle();
        // Without the claim, ending the edit judges nothing. Only the step case may leave a toast
        // up by now.
        if (c.toast != kStep) {
            EXPECT_EQ(f.app->hud(), nullptr) << "no step rule judged without the claim";
        }
        f.page->donAction();  // the buy button
        f.app->runUntilIdle();
        EXPECT_FALSE(f.app->shows("请输入产品的抢购邀请码")) << "no code asked for a claim not known";
        EXPECT_FALSE(f.app->shows(kBindCard)) << "no conclusion from account data not known";
        // open's second plus 3 s makes 4 s, and the 5 s here reaches 9 s, past the 8 s late
        // answer. The buy then proceeds without a second request.
        if (c.late) {
            ASSERT_NE(f.app->hud(), nullptr);
            EXPECT_EQ(f.app->hud()->kind, platform::ProgressHUD::Kind::Spinner);
            EXPECT_EQ(f.app->visibleViewController(), f.page);
            f.page->donAction();  // tapped again while waiting: nothing more is sent
            f.app->advance(5s);
        }
        expectOutcome(f, Purchase{c.name, {}, c.amount, c.loggedIn, c.outcome, c.toast});
        // A late answer is waited for and never asked for again. A failed one is asked for once
        // more at the buy.
        EXPECT_EQ(f.scope.http().requestsTo(c.path).size(), c.sent) << "asked again only after a failure";
        if (f.app->hud()) {
            // Every road must end with its spinner gone, whether it reached a toast, login or the
            // order page.
            EXPECT_NE(f.app->hud()->kind, platform::ProgressHUD::Kind::Spinner) << "no spinner left up";
        }
    }
}
