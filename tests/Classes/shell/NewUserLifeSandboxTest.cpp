// A new user's life with the client, end to end, as one walk against the local Sandbox over
// HTTPS (the real libcurl client, certificate checks on) through the real screens: registration
// with the SMS code; identity and card on the payment service's web cashier; the trade password
// and a gesture; a recharge; a first transfer into 鲸鲸宝, which earns the first red packet; a
// claim paid from the balance and by card on the cashier, with that red packet; a transfer out
// of 鲸鲸宝; two fund purchases and the redemption of one; a withdrawal. Then 我的, the asset
// overview, the trade records, the P2P holdings and the fund account each show what happened,
// to the cent, worked out here from the amounts the walk used. Last, the user logs out and in
// again, and the gesture lock asks for the pattern after an absence past its threshold.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/account/AccountViewController.h"
#include "Classes/account/MyAccountController.h"
#include "Classes/account/MyP2pAmountController.h"
#include "Classes/account/PersonalViewController.h"
#include "Classes/account/TradRecordController.h"
#include "Classes/claim/ProductDetailController.h"
#include "Classes/common/StoryboardNames.h"
#include "Classes/fund/BuySuccessController.h"
#include "Classes/fund/FoundationAccountController.h"
#include "Classes/fund/FoundationBuyViewController.h"
#include "Classes/fund/FoundationDetailController.h"
#include "Classes/fund/RansomController.h"
#include "Classes/fund/RansomRecordController.h"
#include "Classes/fund/RansomSuccessController.h"
#include "Classes/funding/ChargeReturnViewController.h"
#include "Classes/funding/ChargeViewController.h"
#include "Classes/funding/CityTableViewController.h"
#include "Classes/funding/SetTradViewController.h"
#include "Classes/funding/TiXianViewController.h"
#include "Classes/funding/TradePasswordFormViews.h"
#include "Classes/funding/TradePwdView.h"
#include "Classes/funding/WAPRechargeViewController.h"
#include "Classes/funding/cardListTableViewController.h"
#include "Classes/funding/realBindCardViewController.h"
#include "Classes/lock/GestureGuideViewController.h"
#include "Classes/lock/GestureViewController.h"
#include "Classes/lock/SetGestureController.h"
#include "Classes/login/LoginProViewController.h"
#include "Classes/login/RegisterProViewController.h"
#include "Classes/products/ProductListController.h"
#include "Classes/purchase/BuyReturnController.h"
#include "Classes/purchase/BuyTradePwdView.h"
#include "Classes/purchase/PayView.h"
#include "Classes/purchase/PaymentControllerViewController.h"
#include "Classes/session/GestureStore.h"
#include "Classes/session/Session.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/AppDelegate.h"
#include "Classes/shell/MainNavigationController.h"
#include "Classes/shell/MainTabBarController.h"
#include "Classes/wealth/JJBInViewController.h"
#include "Classes/wealth/JJBResultViewController.h"
#include "Classes/wealth/WealthRoutes.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Decimal.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/Storyboard.h"
#include "Platform/UIKit/Switch.h"
#include "Platform/UIKit/TableView.h"
#include "Platform/UIKit/ViewSearch.h"
#include "support/AppStart.h"
#include "support/LiveSandbox.h"
#include "support/PaySheetReading.h"
#include "support/ShellTestSupport.h"
#include "tests/Classes/claim/DetailTestSupport.h"
#include "tests/Classes/lock/GestureTestSupport.h"
#include "tests/Classes/login/SessionTestSupport.h"

using platform::Decimal;
using platform::Value;
using platform::testing::ScreenDriver;
using namespace std::chrono_literals;

namespace {

constexpr const char* kNewUserMobile = "13800000777";
constexpr const char* kLoginPassword = "whale-life-1";
constexpr const char* kTradePassword = "258036";
constexpr const char* kPattern = "14789";
constexpr const char* kName = "周小鲸";
constexpr const char* kNewUserIdNumber = "11010519491231002X";
constexpr const char* kNewUserCardNo = "6201020000007788";  // 中国工商银行
// 旺财鲸·90天: 10.5 % a year and a reward of 0.5 %, repaid at maturity, at most 5000 a user.
constexpr const char* kNewUserClaimSn = "JJ20261201002";
constexpr int64_t kClaimDays = 90;
constexpr const char* kClaimRate = "10.5";
constexpr const char* kClaimRewardRate = "0.5";
constexpr const char* kFundProduct = "101";
// In its second raise, in which a holder may redeem: the demo's seven-day period 005.
constexpr const char* kFundPeriod = "005";

// The amounts of the walk, in yuan as the user types them.
constexpr const char* kFirstRecharge = "7000";
constexpr const char* kJjbIn = "3000";
constexpr const char* kBid = "5000";
constexpr const char* kFirstPacket = "10";  // the first investment's red packet
constexpr const char* kJjbOut = "2800";
constexpr const char* kFundKept = "1000";
constexpr const char* kFundRedeemed = "1200";
constexpr const char* kWithdraw = "300";
// What the first card binding takes from the card into the balance.
constexpr const char* kBindingCheck = "1.00";

Decimal yuan(const char* text) {
    return *Decimal::parse(text);
}
std::string grouped(const Decimal& amount) {
    return amount.formattedWithGrouping(2);
}

// A label in the view tree (showing or not) whose text is exactly `text`.
std::shared_ptr<platform::Label> labelIn(const platform::View& root, const std::string& text) {
    for (const auto& view : root.subviews()) {
        if (auto label = std::dynamic_pointer_cast<platform::Label>(view); label && label->text() == text)
            return label;
        if (auto found = labelIn(*view, text)) return found;
    }
    return nullptr;
}

class NewUserLifeSandboxTest : public ::testing::Test {
protected:
    static bool pumpUntil(const std::function<bool()>& done) {
        return testsupport::LiveSandbox::pumpUntil(done);
    }
    static std::string hud() { return sessiontest::hud(); }
    std::string shownTexts() { return sessiontest::shownTexts(*app); }

    // A screen on its own navigation stack in a fresh window, as the user opens it (the screens
    // that end by presenting a new tab shell leave the last window behind).
    ScreenDriver& open(std::shared_ptr<platform::ViewController> screen) {
        app.reset();
        stack = std::make_shared<MainNavigationController>(std::move(screen));
        app.emplace(scope.platform, stack);
        app->runUntilIdle();
        return *app;
    }
    // The 我的 tab, once its two loads have shown the user's figures.
    ScreenDriver& openMine() {
        mine = platform::Storyboard::named(kMainStoryboard)
                   ->instantiate<PersonalViewController>("PersonalViewController");
        auto& shown = open(mine);
        EXPECT_TRUE(pumpUntil([&] { return shown.shows(kMaskedMobile) && hudIdle(); })) << hud();
        return shown;
    }
    static bool hudIdle() { return sessiontest::hudIdle(); }
    // Taps a quarter or row of the 我的 tab by its title (the quarter takes the tap, not its label).
    bool tapMine(const std::string& title) {
        const auto view = app->find(title);
        if (!view) return false;
        const platform::Rect b = view->bounds();
        app->tapAt(view->convertPointToView({b.midX(), b.midY()}, nullptr));
        app->runUntilIdle();
        return true;
    }
    // Types the code the payment service sent for this cashier page and confirms.
    void confirmOnCashier(const std::string& button) {
        ASSERT_TRUE(pumpUntil([&] { return app->shows(button) && app->findTextField("短信验证码"); }))
            << shownTexts();
        ASSERT_TRUE(app->typeInto("短信验证码", live.server().lastSmsCode(kNewUserMobile)));
        ASSERT_TRUE(app->tap(button));
    }
    // The account centre, as the 我的 tab's settings button opens it.
    ScreenDriver& openAccountCentre() {
        auto& shown = openMine();
        const auto settings = mine->navigationItem().leftBarButtonItem();
        EXPECT_TRUE(settings && shown.tap(*settings->view()));
        EXPECT_TRUE(pumpUntil([&] {
            centre = shown.visible<AccountViewController>();
            return centre && shown.shows("138****0777") && hudIdle();
        })) << hud();
        return shown;
    }
    platform::Switch* gestureSwitch() {
        for (const auto& view : platform::showingViews(*centre->view()))
            if (auto found = std::dynamic_pointer_cast<platform::Switch>(view)) return found.get();
        return nullptr;
    }

public:
    // The steps of the walk, in order.
    void registerWithTheSmsCode();
    void verifyIdentityAndBindTheCard();
    void setTheTradePasswordAndAGesture();
    void recharge();
    void transferIntoTheWealthTool();
    void buyTheClaimWithBalanceCardAndRedPacket();
    void transferOutOfTheWealthTool();
    void buyAFundPlan(const char* amount);
    void redeemAFundOrder(const char* amount);
    void withdraw();
    void mineShowsTheFigures();
    void theAssetOverviewShowsTheFigures();
    void theTradeRecordsShowEachMovement();
    void theP2pHoldingsShowTheClaim();
    void theFundAccountShowsTheKeptAndTheRedeemedOrder();
    void logOutAndInAgain();
    void theGestureLockAsksAfterTheThreshold();

protected:
    static constexpr const char* kMaskedMobile = "138****0777";

    shelltest::ShellScope scope;
    testsupport::LiveSandbox live;
    std::shared_ptr<MainNavigationController> stack;
    std::optional<ScreenDriver> app;
    std::shared_ptr<PersonalViewController> mine;
    std::shared_ptr<AccountViewController> centre;

    // What the walk expects to hold at the end.
    Decimal balance() const {
        return yuan(kBindingCheck) + yuan(kFirstRecharge) - yuan(kJjbIn) -
               (yuan(kBid) - yuan(kFirstPacket) - cardPart()) + yuan(kJjbOut) - yuan(kFundKept) -
               yuan(kFundRedeemed) - yuan(kWithdraw);
    }
    // The claim's balance part is all the balance there was; the card pays the rest.
    Decimal cardPart() const {
        return yuan(kBid) - yuan(kFirstPacket) - (yuan(kBindingCheck) + yuan(kFirstRecharge) - yuan(kJjbIn));
    }
    Decimal wealthTool() const { return yuan(kJjbIn) - yuan(kJjbOut); }
    Decimal claims() const { return yuan(kBid); }
    // The kept order, and the redeemed one whose money is on its way to the balance.
    Decimal funds() const { return yuan(kFundKept) + yuan(kFundRedeemed); }
    Decimal total() const { return balance() + wealthTool() + claims() + funds(); }
    // The claim's interest for its days at a yearly rate, to the fen, half up.
    static Decimal claimInterest(const char* rate) {
        return *(yuan(kBid) * yuan(rate) * Decimal(kClaimDays)).dividedBy(Decimal(36500), 2);
    }
};

void NewUserLifeSandboxTest::registerWithTheSmsCode() {
    ASSERT_TRUE(live.fetchDefaultToken());
    auto& shown = open(std::make_shared<RegisterProViewController>());
    ASSERT_TRUE(shown.typeInto("手机号", kNewUserMobile));
    ASSERT_TRUE(shown.tap("点击获取"));
    ASSERT_TRUE(pumpUntil(hudIdle));
    ASSERT_EQ(hud(), "success:验证码已发，请注意查收！/mask");
    const std::string code = live.server().lastSmsCode(kNewUserMobile);
    ASSERT_EQ(code.size(), 6u);
    platform::ProgressHUD::dismiss();
    ASSERT_TRUE(shown.type(*shown.findTextField("手机验证码"), code));
    ASSERT_TRUE(shown.typeInto("设置登录密码", kLoginPassword));
    ASSERT_TRUE(shown.tap("同意协议并注册"));
    ASSERT_TRUE(pumpUntil([&] {
        return !shown.presentedControllers().empty() || hud().starts_with("error");
    })) << hud();
    ASSERT_FALSE(shown.presentedControllers().empty()) << hud();
    EXPECT_TRUE(Session::isLoggedIn());
    EXPECT_EQ(scope.platform.defaults().stringForKey(SessionKey::kUserMobile), kNewUserMobile);
    platform::ProgressHUD::dismiss();
}

// 我的 → 充值: a user without a card verifies the identity and binds the card on the cashier.
void NewUserLifeSandboxTest::verifyIdentityAndBindTheCard() {
    openMine();
    ASSERT_TRUE(app->tap("充值"));
    ASSERT_TRUE(pumpUntil([&] { return app->visible<realBindCardViewController>() != nullptr; })) << hud();
    ASSERT_TRUE(app->typeInto("请输入姓名", kName));
    ASSERT_TRUE(app->typeInto("请输入身份证号", kNewUserIdNumber));
    ASSERT_TRUE(app->tap("选择银行卡"));
    const auto picker = app->visible<cardListTableViewController>();
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return picker->tableView()->numberOfRowsInSection(0) > 0; }));
    ASSERT_TRUE(app->tapCell(*picker->tableView(), {0, 0}));
    app->runUntilIdle();
    ASSERT_TRUE(app->shows("中国工商银行"));
    ASSERT_TRUE(app->typeInto("请输入银行卡号", kNewUserCardNo));
    ASSERT_TRUE(app->tap(realBindCardViewController::kGoTitle));
    ASSERT_TRUE(pumpUntil([&] { return app->shows(std::string("姓名：") + kName); })) << hud();
    confirmOnCashier("确认绑卡");
    ASSERT_TRUE(pumpUntil([&] { return !app->presentedControllers().empty(); })) << hud();
    const auto shell = std::dynamic_pointer_cast<MainTabBarController>(app->presentedControllers().back());
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->selectedIndex(), 2) << "back on 我的";
}

// The account centre: 交易密码设置 with its SMS code, then the gesture switch.
void NewUserLifeSandboxTest::setTheTradePasswordAndAGesture() {
    openAccountCentre();
    EXPECT_TRUE(app->shows("交易密码设置"));
    ASSERT_TRUE(app->tap("交易密码设置"));
    ASSERT_TRUE(pumpUntil([&] { return app->visible<SetTradViewController>() != nullptr; }));
    platform::ProgressHUD::dismiss();
    ASSERT_TRUE(app->tap("获取验证码"));
    ASSERT_TRUE(pumpUntil([&] { return !hud().empty(); }));
    ASSERT_EQ(hud(), "success:验证码已发，请注意查收！");
    platform::ProgressHUD::dismiss();
    ASSERT_TRUE(
        app->typeInto(TradePasswordForm::kCodePlaceholder, live.server().lastSmsCode(kNewUserMobile)));
    ASSERT_TRUE(app->typeInto(TradePasswordForm::kNewPlaceholder, kTradePassword));
    ASSERT_TRUE(app->typeInto(TradePasswordForm::kConfirmPlaceholder, kTradePassword));
    ASSERT_TRUE(app->tap("确定"));
    ASSERT_TRUE(pumpUntil([&] { return app->visibleViewController() == centre; })) << hud();
    EXPECT_TRUE(scope.platform.defaults().boolForKey(SessionKey::TradePassword));
    platform::ProgressHUD::dismiss();

    ASSERT_TRUE(pumpUntil([&] { return gestureSwitch() != nullptr; }));
    ASSERT_TRUE(app->tap(*gestureSwitch()));
    ASSERT_NE(app->visible<GestureGuideViewController>(), nullptr);
    ASSERT_TRUE(app->tap("创建手势密码"));
    ASSERT_TRUE(pumpUntil([&] { return app->visible<SetGestureController>() != nullptr; }));
    for (int drawing = 0; drawing < 2; ++drawing) {
        ASSERT_NE(app->visible<SetGestureController>(), nullptr);
        const auto lock = gesturetest::shownLock(*app);
        ASSERT_TRUE(lock);
        gesturetest::drawPattern(*app, *lock, kPattern);
    }
    ASSERT_TRUE(pumpUntil([&] { return app->visibleViewController() == centre; })) << hud();
    EXPECT_TRUE(GestureStore::matchesCurrentPattern(kPattern));
    EXPECT_TRUE(gestureSwitch() && gestureSwitch()->isOn());
    platform::ProgressHUD::dismiss();
}

// 我的 → 充值 with the bound card, paid on the cashier; it ends on the trade records.
void NewUserLifeSandboxTest::recharge() {
    openMine();
    ASSERT_TRUE(app->tap("充值"));
    ASSERT_TRUE(pumpUntil([&] {
        return app->visible<TiXianViewController>() && app->shows("尾号7788储蓄卡");
    })) << shownTexts();
    ASSERT_TRUE(app->typeInto("请输入充值金额", kFirstRecharge));
    ASSERT_TRUE(app->tap(TiXianViewController::kDoneTitle));
    ASSERT_TRUE(pumpUntil([&] {
        return app->shows("充值金额：" + yuan(kFirstRecharge).formatted(2) + " 元");
    })) << shownTexts();
    confirmOnCashier("确认支付");
    ASSERT_TRUE(pumpUntil([&] { return app->visible<TradRecordController>() != nullptr; })) << hud();
}

// 鲸鲸宝 → 转入, paid from the balance on the order page; the result offers the first red packet.
void NewUserLifeSandboxTest::transferIntoTheWealthTool() {
    open(makeJJBDetailViewController());
    ASSERT_TRUE(pumpUntil([&] { return app->shows("转入") && hudIdle(); }));
    ASSERT_TRUE(app->tap("转入"));
    ASSERT_TRUE(pumpUntil([&] { return app->visible<JJBInViewController>() && app->shows("4.85％"); }))
        << hud();
    ASSERT_TRUE(app->typeInto("建议转入100元以上", kJjbIn));
    ASSERT_TRUE(app->tap("立即转入"));
    ASSERT_TRUE(pumpUntil([&] { return app->visible<PaymentControllerViewController>() != nullptr; }))
        << hud();
    const auto page = app->visible<PaymentControllerViewController>();
    const auto payBtn = std::dynamic_pointer_cast<platform::Button>(
        app->findByTag(PaymentControllerViewController::kPayBtnTag));
    ASSERT_NE(payBtn, nullptr);
    ASSERT_TRUE(pumpUntil([&] {
        return payBtn->currentTitle() == "实付:" + grouped(yuan(kJjbIn)) + "元" &&
               !testsupport::payLimitsShown(*app).empty();
    })) << payBtn->currentTitle();
    ASSERT_TRUE(app->tap(*payBtn));
    const auto sheet = app->findFirst<PayView>();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !payBtn->isEnabled(); }))
        << "the order is made " << hud() << shownTexts();
    EXPECT_EQ(sheet->accountLable()->text(), "支付：" + yuan(kJjbIn).formatted(2) + "元");
    ASSERT_TRUE(app->tap("确认支付"));
    ASSERT_TRUE(app->typeInto("请输入密码", kTradePassword));
    ASSERT_TRUE(app->tap("确认"));
    ASSERT_TRUE(pumpUntil([&] { return app->visible<JJBResultViewController>() && app->shows("转入成功"); }))
        << hud();
    EXPECT_TRUE(app->shows("成功转入" + grouped(yuan(kJjbIn)) + "元至鲸鲸宝账户"));
    EXPECT_TRUE(app->shows("马上查看")) << "the first investment's red packet";
}

// 理财 → the claim's detail → the order page, which takes the first red packet; the balance pays
// what it can and the card the rest, on the cashier.
void NewUserLifeSandboxTest::buyTheClaimWithBalanceCardAndRedPacket() {
    const auto list = platform::Storyboard::named(kMainStoryboard)
                          ->instantiate<ProductListController>("ProductListController");
    open(list);
    ASSERT_TRUE(pumpUntil([&] { return !list->productList.empty(); }));
    size_t row = 0;
    while (row < list->productList.size() && list->productList[row].claimSn != kNewUserClaimSn) ++row;
    ASSERT_LT(row, list->productList.size());
    ASSERT_TRUE(app->tapCell(*app->findFirstIn<platform::TableView>(*list->view()),
                             platform::IndexPath{int64_t(row), 0}));
    const auto detail = app->visible<ProductDetailController>();
    ASSERT_NE(detail, nullptr);
    const auto amount = [&] { return detailtest::amountField(*app); };
    ASSERT_TRUE(pumpUntil([&] {
        return amount() && !amount()->placeholder().empty() && platform::ProgressHUD::current() == nullptr;
    }));
    ASSERT_TRUE(app->type(*amount(), kBid));
    amount()->resignFirstResponder();
    const auto buy = [&] { return detailtest::buyButton(*app); };
    ASSERT_TRUE(pumpUntil([&] { return buy()->isEnabled() && platform::ProgressHUD::current() == nullptr; }));
    detail->tableView()->scrollToRowAtIndexPath({ProductDetailController::kBuy, 0},
                                                platform::TableViewScrollPosition::Bottom, false);
    app->runUntilIdle();
    ASSERT_TRUE(app->tap(*buy()));
    ASSERT_TRUE(pumpUntil([&] { return app->visible<PaymentControllerViewController>() != nullptr; }))
        << hud() << (app->alert() ? "alert " + app->alert()->message() : "") << shownTexts();

    const auto page = app->visible<PaymentControllerViewController>();
    const auto payBtn = std::dynamic_pointer_cast<platform::Button>(
        app->findByTag(PaymentControllerViewController::kPayBtnTag));
    ASSERT_NE(payBtn, nullptr);
    const Decimal toPay = yuan(kBid) - yuan(kFirstPacket);
    ASSERT_TRUE(pumpUntil([&] {
        return payBtn->currentTitle() == "实付:" + grouped(toPay) + "元" &&
               !testsupport::payLimitsShown(*app).empty();
    })) << payBtn->currentTitle();
    EXPECT_TRUE(app->shows(std::string(kFirstPacket) + "元")) << "the first red packet, chosen as the best";
    ASSERT_TRUE(app->tap(*payBtn));
    const auto sheet = app->findFirst<PayView>();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !payBtn->isEnabled(); })) << "the order is made";
    EXPECT_EQ(sheet->accountLable()->text(), "支付：" + (toPay - cardPart()).formatted(2) + "元");
    EXPECT_EQ(sheet->cardLable()->text(), "支付：" + cardPart().formatted(2) + "元");
    ASSERT_TRUE(app->tap("确认支付"));
    ASSERT_TRUE(app->typeInto("请输入密码", kTradePassword));
    ASSERT_TRUE(app->tap("确认"));

    ASSERT_TRUE(pumpUntil([&] { return app->shows("银行卡支付：" + cardPart().formatted(2) + " 元"); }))
        << hud() << shownTexts();
    confirmOnCashier("确认支付");
    ASSERT_TRUE(pumpUntil([&] { return app->visible<BuyReturnController>() && app->shows("投标成功"); }))
        << hud();
    EXPECT_FALSE(app->shows("马上查看")) << "not the first investment";
}

// 鲸鲸宝 → 转出 of part of the holding, with the trade password.
void NewUserLifeSandboxTest::transferOutOfTheWealthTool() {
    open(makeJJBDetailViewController());
    ASSERT_TRUE(pumpUntil([&] { return app->shows("转出") && hudIdle(); }));
    ASSERT_TRUE(app->tap("转出"));
    const std::string held = grouped(yuan(kJjbIn));
    ASSERT_TRUE(pumpUntil([&] { return app->shows("可转出金额：" + held + "元（总额" + held + "元）"); }))
        << hud() << shownTexts();
    ASSERT_TRUE(app->typeInto("请输入转出金额", kJjbOut));
    ASSERT_TRUE(app->typeInto("请输入交易密码", kTradePassword));
    ASSERT_TRUE(app->tap("确认转出"));
    ASSERT_TRUE(pumpUntil([&] { return app->visible<JJBResultViewController>() && app->shows("转出成功"); }))
        << hud();
    EXPECT_TRUE(app->shows("本次转出金额" + yuan(kJjbOut).formatted(2) + "元")) << shownTexts();
}

// A plan period's detail → 立即投资 → paid from the balance with the trade password.
void NewUserLifeSandboxTest::buyAFundPlan(const char* amount) {
    const auto detail = std::make_shared<FoundationDetailController>();
    detail->productId = kFundProduct;
    detail->periodNo = kFundPeriod;
    open(detail);
    ASSERT_TRUE(pumpUntil([&] {
        return app->shows("鲸鲸七日盈第005期") && app->findTextField("￥1,000起投") &&
               !platform::ValueRef(detail->dicInfo)["isCert"].isNil();
    })) << hud();
    ASSERT_TRUE(app->typeInto("￥1,000起投", amount));
    ASSERT_TRUE(app->tap(FoundationDetailController::kInvestTitle));
    ASSERT_TRUE(pumpUntil([&] {
        return std::dynamic_pointer_cast<FoundationBuyViewController>(stack->topViewController()) != nullptr;
    })) << hud();
    const auto buy = std::dynamic_pointer_cast<FoundationBuyViewController>(stack->topViewController());
    ASSERT_TRUE(pumpUntil([&] {
        return buy->split().balancePart() == yuan(amount) && buy->_cardNo.has_value();
    })) << hud();
    ASSERT_TRUE(app->tap(FoundationBuyViewController::kPayTitle));
    ASSERT_TRUE(app->typeInto(BuyTradePwdView::kPasswordPlaceholder, kTradePassword));
    ASSERT_TRUE(app->tap("确定"));
    ASSERT_TRUE(pumpUntil([&] {
        return std::dynamic_pointer_cast<BuySuccessController>(stack->topViewController()) &&
               app->shows("购买成功");
    })) << hud();
}

// 我的 → 基金账户 → the holding of `amount` → 申请赎回.
void NewUserLifeSandboxTest::redeemAFundOrder(const char* amount) {
    openMine();
    ASSERT_TRUE(tapMine("基金账户"));
    ASSERT_TRUE(pumpUntil([&] { return app->visible<FoundationAccountController>() != nullptr; })) << hud();
    const auto account = app->visible<FoundationAccountController>();
    std::shared_ptr<platform::TableView> holdings;
    for (const auto& view : account->pageAt(0)->view()->subviews())
        if (auto table = std::dynamic_pointer_cast<platform::TableView>(view)) holdings = table;
    ASSERT_NE(holdings, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return holdings->numberOfSections() > 0 || !hud().empty(); })) << hud();
    // The holding whose cell shows the amount.
    std::optional<platform::IndexPath> found;
    const std::string shown = grouped(yuan(amount));
    for (int64_t section = 0; section < holdings->numberOfSections() && !found; ++section) {
        for (int64_t row = 0; row < holdings->numberOfRowsInSection(section) && !found; ++row) {
            holdings->scrollToRowAtIndexPath({section, row}, platform::TableViewScrollPosition::Top, false);
            app->runUntilIdle();
            const auto cell = holdings->cellForRowAtIndexPath({section, row});
            if (cell && (labelIn(*cell, shown) || labelIn(*cell, yuan(amount).formatted(2))))
                found = platform::IndexPath{section, row};
        }
    }
    ASSERT_TRUE(found) << "no holding shows " << shown;
    ASSERT_TRUE(app->tapCell(*holdings, *found));
    app->runUntilIdle();
    ASSERT_NE(app->visible<RansomRecordController>(), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return app->shows("申请赎回"); })) << hud();
    ASSERT_TRUE(app->tap("申请赎回"));
    app->runUntilIdle();
    ASSERT_NE(app->visible<RansomController>(), nullptr);
    ASSERT_TRUE(app->typeInto(RansomController::kPasswordPlaceholder, kTradePassword));
    ASSERT_TRUE(app->tap("确认赎回"));
    ASSERT_TRUE(pumpUntil([&] { return app->visible<RansomSuccessController>() != nullptr; })) << hud();
    app->runUntilIdle();
    EXPECT_TRUE(app->shows("赎回请求提交成功"));
}

// 我的 → 提现: the new card's branch is named (province, city, a suggested branch).
void NewUserLifeSandboxTest::withdraw() {
    openMine();
    ASSERT_TRUE(app->tap("提现"));
    ASSERT_TRUE(pumpUntil([&] {
        return app->visible<ChargeViewController>() && app->shows("尾号7788储蓄卡");
    })) << hud()
        << shownTexts();
    const auto page = app->visible<ChargeViewController>();
    ASSERT_TRUE(pumpUntil([&] { return app->shows(grouped(balance() + yuan(kWithdraw))); }))
        << "the withdrawable amount " << shownTexts();
    ASSERT_TRUE(app->tapCell(*page->tableView(), {ChargeViewController::kPlace, 0}));
    ASSERT_TRUE(pumpUntil([&] { return app->visible<CityTableViewController>() && app->shows("浙江省"); }))
        << hud() << shownTexts();
    ASSERT_TRUE(app->tap("浙江省"));
    ASSERT_TRUE(pumpUntil([&] { return app->shows("杭州市"); })) << shownTexts();
    ASSERT_TRUE(app->tap("杭州市"));
    ASSERT_TRUE(pumpUntil([&] {
        return app->visibleViewController() == page && app->shows("浙江省 杭州市");
    })) << shownTexts();
    // The user types before the branches of the city have come; they show once they do.
    ASSERT_TRUE(app->typeInto(ChargeViewController::kBranchPlaceholder, "滨江"));
    const std::string branch = "中国工商银行杭州市滨江支行";
    ASSERT_TRUE(pumpUntil([&] { return app->shows(branch); })) << shownTexts();
    ASSERT_TRUE(app->tap(branch));
    ASSERT_TRUE(app->typeInto(ChargeViewController::kAmountPlaceholder, kWithdraw));
    // The fee preview comes a moment after the amount rests; the withdrawal waits for it.
    ASSERT_TRUE(pumpUntil([&] {
        const auto submit =
            std::dynamic_pointer_cast<platform::Button>(app->find(ChargeViewController::kSubmitTitle));
        return submit && submit->isEnabled() && app->shows("2.00 元") && hudIdle();
    })) << hud()
        << shownTexts();
    ASSERT_TRUE(app->tap(ChargeViewController::kSubmitTitle)) << hud() << shownTexts();
    ASSERT_TRUE(app->findFirst<TradePwdView>()) << hud();
    ASSERT_TRUE(app->typeInto(TradePwdView::kPlaceholder, kTradePassword));
    ASSERT_TRUE(app->tap(TradePwdView::kConfirmTitle));
    ASSERT_TRUE(pumpUntil([&] { return app->visible<ChargeReturnViewController>() != nullptr; })) << hud();
    ASSERT_TRUE(pumpUntil([&] { return app->shows("Success!"); }));
    EXPECT_EQ(live.server().requests("pay/withdrawToLianLian.htm").size(), 1u);
}

void NewUserLifeSandboxTest::mineShowsTheFigures() {
    openMine();
    for (const Decimal& figure : {total(), balance(), wealthTool(), claims(), funds()})
        EXPECT_TRUE(app->shows(grouped(figure))) << grouped(figure) << " " << shownTexts();
    EXPECT_EQ(hud(), "");
}

// 我的 → 总资产: the totals and the four holdings; no income yet.
void NewUserLifeSandboxTest::theAssetOverviewShowsTheFigures() {
    openMine();
    ASSERT_TRUE(tapMine("总资产"));
    ASSERT_NE(app->visible<MyAccountController>(), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return app->shows(grouped(total())) || !hud().empty(); })) << hud();
    for (const Decimal& figure : {total(), balance(), wealthTool(), claims(), funds()})
        EXPECT_TRUE(app->shows(grouped(figure))) << grouped(figure) << " " << shownTexts();
    // The income, and the claims bought by transfer: none.
    EXPECT_EQ(app->findAllWithText("0.00").size(), 2u) << shownTexts();
}

// 我的 → 可用余额's log is the trade records: each movement, newest first, adding up to the balance.
void NewUserLifeSandboxTest::theTradeRecordsShowEachMovement() {
    const auto records = platform::Storyboard::named(kMainStoryboard)
                             ->instantiate<TradRecordController>("TradRecordController");
    open(records);
    const auto table = app->findFirst<platform::TableView>();
    ASSERT_NE(table, nullptr);
    // Newest first: the signed amount of each movement.
    const std::vector<Decimal> movements = {-yuan(kWithdraw),   -yuan(kFundRedeemed), -yuan(kFundKept),
                                            yuan(kJjbOut),      -yuan(kBid),          yuan(kFirstPacket),
                                            cardPart(),         -yuan(kJjbIn),        yuan(kFirstRecharge),
                                            yuan(kBindingCheck)};
    ASSERT_TRUE(pumpUntil([&] { return table->numberOfSections() > 0 || !hud().empty(); })) << hud();
    ASSERT_EQ(table->numberOfSections(), int64_t(movements.size()));
    Decimal sum;
    for (size_t i = 0; i < movements.size(); ++i) {
        table->scrollToRowAtIndexPath({int64_t(i), 0}, platform::TableViewScrollPosition::Top, false);
        app->runUntilIdle();
        const auto cell = table->cellForRowAtIndexPath({int64_t(i), 0});
        ASSERT_NE(cell, nullptr);
        const Decimal& amount = movements[i];
        const std::string text = (amount < Decimal() ? "" : "+") + grouped(amount);
        EXPECT_TRUE(labelIn(*cell, text) || labelIn(*cell, grouped(amount))) << i << ": " << text;
        sum += amount;
    }
    EXPECT_EQ(sum, balance());
}

// 我的 → 债权资产: the claim's principal and interest to come, and its row.
void NewUserLifeSandboxTest::theP2pHoldingsShowTheClaim() {
    openMine();
    ASSERT_TRUE(tapMine("债权资产"));
    const auto p2p = app->visible<MyP2pAmountController>();
    ASSERT_NE(p2p, nullptr);
    const Decimal interest = claimInterest(kClaimRate), reward = claimInterest(kClaimRewardRate);
    // The holdings' list answers on its own and may show the principal in its row before the
    // header's answer came: wait for the header's figures themselves.
    ASSERT_TRUE(pumpUntil([&] {
        return (labelIn(*p2p->view(), grouped(claims())) && labelIn(*p2p->view(), grouped(interest))) ||
               !hud().empty();
    })) << hud();
    EXPECT_NE(labelIn(*p2p->view(), grouped(interest)), nullptr) << grouped(interest);
    EXPECT_NE(labelIn(*p2p->view(), grouped(reward)), nullptr) << grouped(reward);
    ASSERT_TRUE(pumpUntil([&] { return app->shows(kNewUserClaimSn) || !hud().empty(); })) << hud();
    EXPECT_TRUE(app->shows(grouped(claims() + interest + reward)))
        << "paid back at maturity " << shownTexts();
}

// 我的 → 基金账户: the kept order and the redeemed one whose money is in transit, no income yet;
// the redeemed order waits for its money.
void NewUserLifeSandboxTest::theFundAccountShowsTheKeptAndTheRedeemedOrder() {
    openMine();
    ASSERT_TRUE(tapMine("基金账户"));
    ASSERT_TRUE(pumpUntil([&] { return app->visible<FoundationAccountController>() != nullptr; })) << hud();
    const auto account = app->visible<FoundationAccountController>();
    EXPECT_EQ(account->totalAmount, grouped(funds()));
    EXPECT_EQ(account->accumulativeInterest, "0.00");
    app->runUntilIdle();
    EXPECT_TRUE(app->shows(grouped(funds())));
    ASSERT_TRUE(app->tap("赎回纪录"));
    ASSERT_TRUE(pumpUntil([&] { return app->shows("待回款") || !hud().empty(); })) << hud();
    EXPECT_TRUE(app->shows(grouped(yuan(kFundRedeemed))) || app->shows(yuan(kFundRedeemed).formatted(2)))
        << shownTexts();
}

// The account centre's 安全退出, then the login screen.
void NewUserLifeSandboxTest::logOutAndInAgain() {
    openAccountCentre();
    // The button sits below the last row.
    const auto table = centre->tableView();
    const int64_t last = table->numberOfSections() - 1;
    table->scrollToRowAtIndexPath({last, table->numberOfRowsInSection(last) - 1},
                                  platform::TableViewScrollPosition::Bottom, false);
    app->runUntilIdle();
    ASSERT_TRUE(app->tap("安全退出")) << shownTexts();
    ASSERT_TRUE(app->tapAlertButton("确定"));
    ASSERT_TRUE(pumpUntil([&] { return !app->presentedControllers().empty(); })) << hud();
    EXPECT_FALSE(Session::isLoggedIn());
    platform::ProgressHUD::dismiss();

    auto& shown = open(std::make_shared<LoginProViewController>());
    ASSERT_TRUE(shown.typeInto("手机号", kNewUserMobile));
    ASSERT_TRUE(shown.typeInto("登录密码", kLoginPassword));
    ASSERT_TRUE(shown.tap("登录"));
    ASSERT_TRUE(pumpUntil([&] {
        return !shown.presentedControllers().empty() || hud().starts_with("error");
    })) << hud();
    ASSERT_TRUE(Session::isLoggedIn()) << hud();
    EXPECT_TRUE(scope.platform.defaults().boolForKey(SessionKey::setGesture)) << "the user's gesture is back";
    app.reset();
}

// The app started with the lock on asks for the pattern; then an absence of five seconds does
// not lock it again, one past the threshold does.
void NewUserLifeSandboxTest::theGestureLockAsksAfterTheThreshold() {
    const auto delegate = testsupport::startApp();
    auto& application = platform::Application::shared();
    const auto window = delegate->window();
    const auto unlock = [&] {
        return std::dynamic_pointer_cast<GestureViewController>(window->topPresentedViewController()
                                                                    ? window->topPresentedViewController()
                                                                    : window->rootViewController());
    };
    ASSERT_TRUE(unlock());
    gesturetest::drawPattern(*window, kPattern);
    platform::RunLoop::main().runUntilIdle();
    ASSERT_TRUE(std::dynamic_pointer_cast<MainTabBarController>(window->rootViewController()));
    ASSERT_FALSE(unlock());

    // The absence is measured on a clock the test moves.
    auto clock = platform::ManualClock::continuing(platform::Clock::current());
    platform::Clock::install(clock);
    const auto leaveFor = [&](std::chrono::seconds away) {
        application.enterBackground();
        clock->advance(away);
        application.enterForeground();
        platform::RunLoop::main().runUntilIdle();
    };
    leaveFor(5s);
    EXPECT_FALSE(unlock());
    leaveFor(11s);
    ASSERT_TRUE(unlock()) << "the pattern is asked for";
    gesturetest::drawPattern(*window, kPattern);
    platform::RunLoop::main().runUntilIdle();
    EXPECT_FALSE(unlock());
}

}  // namespace

TEST_F(NewUserLifeSandboxTest, RegistersInvestsEverywhereAndEveryScreenAddsUpToTheCent) {
    registerWithTheSmsCode();
    if (HasFatalFailure()) return;
    for (auto step : {&NewUserLifeSandboxTest::verifyIdentityAndBindTheCard,
                      &NewUserLifeSandboxTest::setTheTradePasswordAndAGesture,
                      &NewUserLifeSandboxTest::recharge, &NewUserLifeSandboxTest::transferIntoTheWealthTool,
                      &NewUserLifeSandboxTest::buyTheClaimWithBalanceCardAndRedPacket,
                      &NewUserLifeSandboxTest::transferOutOfTheWealthTool}) {
        (this->*step)();
        if (HasFatalFailure()) return;
    }
    buyAFundPlan(kFundKept);
    if (HasFatalFailure()) return;
    buyAFundPlan(kFundRedeemed);
    if (HasFatalFailure()) return;
    redeemAFundOrder(kFundRedeemed);
    if (HasFatalFailure()) return;
    for (auto step : {&NewUserLifeSandboxTest::withdraw, &NewUserLifeSandboxTest::mineShowsTheFigures,
                      &NewUserLifeSandboxTest::theAssetOverviewShowsTheFigures,
                      &NewUserLifeSandboxTest::theTradeRecordsShowEachMovement,
                      &NewUserLifeSandboxTest::theP2pHoldingsShowTheClaim,
                      &NewUserLifeSandboxTest::theFundAccountShowsTheKeptAndTheRedeemedOrder,
                      &NewUserLifeSandboxTest::logOutAndInAgain,
                      &NewUserLifeSandboxTest::theGestureLockAsksAfterTheThreshold}) {
        (this->*step)();
        if (HasFatalFailure()) return;
    }
}
