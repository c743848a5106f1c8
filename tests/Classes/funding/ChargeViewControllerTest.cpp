// The withdraw page driven as a user drives it, against scripted answers.
#include <gtest/gtest.h>

#include <chrono>

#include "Classes/account/TradRecordController.h"
#include "Classes/funding/BindCardController.h"
#include "Classes/funding/ChargeReturnViewController.h"
#include "Classes/funding/CityTableViewController.h"
#include "Classes/funding/MobileNumberVerificationVC.h"
#include "Classes/funding/SetTradViewController.h"
#include "Classes/funding/TradePwdView.h"
#include "Classes/ui/OutcomeCheckView.h"
#include "Platform/Foundation/Log.h"
#include "Platform/UIKit/TableView.h"
#include "WithdrawTestSupport.h"

using namespace std::chrono_literals;
using fundingtest::hud;

namespace {

// A page with no submit button counts as disabled: the && stops before isEnabled is called on a
// null pointer.
bool enabled(withdrawtest::ChargePage& page) {
    return page.submit() && page.submit()->isEnabled();
}

// Taps the province / city row.
bool tapPlaceRow(withdrawtest::ChargePage& page) {
    auto table = page.screen->tableView();
    // The place row is row 0 of the kPlace section. The result is tapCell's, so false means the
    // tap did not land.
    return page.app().tapCell(*table, {ChargeViewController::kPlace, 0});
}

// Picks 广东省 → 广州市 from the place row's city list.
void pickGuangzhou(withdrawtest::ChargePage& page) {
    auto& app = page.app();
    // A failed ASSERT inside a void helper only leaves the helper. Callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE so that a failed step also stops the test.
    ASSERT_TRUE(tapPlaceRow(page));
    // The city list is pushed when the row is tapped, so the run loop has to settle before the
    // visible<> check can see it.
    app.runUntilIdle();
    ASSERT_TRUE(app.visible<CityTableViewController>());
    ASSERT_TRUE(app.tap("广东省"));
    ASSERT_TRUE(app.tap("广州市"));
}

// Fills what the submit checks before the amount, and opens the pop-up for `amount`.
std::shared_ptr<TradePwdView> openPopUp(withdrawtest::ChargePage& page, const std::string& amount = "100") {
    // The branch is filled only when it is empty, so a branch the test or the card already set is
    // kept.
    if (page.branch()->text().empty()) page.branch()->setText("招商银行杭州市滨江支行");
    page.typeAmount(amount);
    // Null means the submit button could not be tapped. Otherwise the result is whatever pop-up
    // exists, which is null when a check of the submit refused.
    if (!page.app().tap(ChargeViewController::kSubmitTitle)) return nullptr;
    return page.app().findFirst<TradePwdView>();
}

}  // namespace

TEST(ChargeViewControllerTest, ShowsTheFirstCardInUseItsPlaceLimitsAndWithdrawableAmount) {
    // The first card is marked unbindStatus 1 and carries another number. The page must skip it
    // and show the second card, with its 尾号1234, its place 浙江省 杭州市 and its recorded branch.
    withdrawtest::Value unbound = withdrawtest::card("44", "4401");
    unbound["unbindStatus"] = 1;
    unbound["cardNo"] = "6201020000009999";
    withdrawtest::WithdrawScope scope(
        withdrawtest::Value::array({unbound, withdrawtest::card("33", "3301", 0, "招商银行杭州市西湖支行")}));
    withdrawtest::ChargePage page(scope);
    auto& app = page.app();
    EXPECT_TRUE(app.shows("提现"));
    EXPECT_EQ(hud(), "");
    EXPECT_TRUE(app.shows("招商银行"));
    EXPECT_TRUE(app.shows("尾号1234储蓄卡"));
    EXPECT_TRUE(app.shows("浙江省 杭州市"));
    EXPECT_EQ(page.branch()->text(), "招商银行杭州市西湖支行");
    EXPECT_TRUE(app.shows("500.50"));
    EXPECT_TRUE(app.shows("单笔限额：无限额，单日限额50000元。"));
    // The limits request carries the shown card's bankCode, not the skipped card's.
    EXPECT_EQ(scope.platform.http().requestsTo(withdrawtest::kLimits).back().field("bankCode"), "03080000");
    EXPECT_FALSE(app.shows(ChargeViewController::kBindCardTitle));
    // No amount has been typed yet, so the submit stays off.
    EXPECT_FALSE(enabled(page));
}

TEST(ChargeViewControllerTest, WithoutACardInUseOffersBindingAndAsksNoAmount) {
    withdrawtest::Value unbound = withdrawtest::card();
    // With unbindStatus 2 on the only card, no card is in use. The page offers binding instead and
    // never asks for the withdrawable amount.
    unbound["unbindStatus"] = 2;
    withdrawtest::WithdrawScope scope(withdrawtest::Value::array({unbound}));
    withdrawtest::ChargePage page(scope);
    EXPECT_TRUE(page.app().shows(ChargeViewController::kBindCardTitle));
    EXPECT_FALSE(page.app().shows("尾号1234储蓄卡"));
    EXPECT_TRUE(scope.platform.http().requestsTo(withdrawtest::kAsset).empty());
    ASSERT_TRUE(page.app().tap(ChargeViewController::kBindCardTitle));
    page.app().runUntilIdle();
    EXPECT_TRUE(page.app().visible<BindCardController>());
}

TEST(ChargeViewControllerTest, ARefusedCardListIsToldAndThePageLeaves) {
    withdrawtest::WithdrawScope scope;
    scope.platform.http().respond(withdrawtest::kCards,
                                  fundingtest::answer(fundingtest::refusal("请先登录后再操作")));
    withdrawtest::ChargePage page(scope);
    // The refusal's message is shown as an error toast.
    EXPECT_EQ(hud(), "error:请先登录后再操作");
    EXPECT_EQ(page.app().visibleViewController(), page.screen);
    // Right after the toast the page is still on top, and 1200 ms later it has popped back to its
    // opener.
    page.app().advance(1200ms);
    EXPECT_EQ(page.app().visibleViewController(), page.pushed.opener);
}

// One rule for the preview, the end of editing and the submit, on exact decimals against
// 500.50 withdrawable.
TEST(ChargeViewControllerTest, TheAmountRuleHoldsForThePreviewTheEndOfEditingAndTheSubmit) {
    // Each row gives the typed text, whether exactly one preview goes out carrying that text, the
    // toast after typing, the toast after Return, and whether the submit is allowed. For example,
    // "1.99" sends no preview and is refused at once, while "500.51" passes the typing silently
    // and is refused only at Return.
    const struct {
        const char* typed;
        bool previewed;
        const char* previewToast;
        const char* endToast;
        bool allowed;
    } cases[] = {
        {"2", true, "", "", true},
        {"1.99", false, "error:最低提现金额为2元!", "", false},
        {"1", false, "error:最低提现金额为2元!", "", false},
        {"500.50", true, "", "", true},
        {"500.51", false, "", "error:超出最大提现金额", false},
        {"3.", true, "", "", true},
        {"1.2.3", false, "error:请输入正确的提现金额", "", false},
        {"2.555", false, "error:请输入正确的提现金额", "", false},
        {"20.05", true, "", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case gets a fresh scope and page, so no requests or toasts from an earlier row leak
        // into the checks.
        withdrawtest::WithdrawScope scope;
        withdrawtest::ChargePage page(scope);
        // The branch is filled so that the submit's branch check, which comes first, cannot hide
        // the amount's outcome.
        page.branch()->setText("招商银行杭州市滨江支行");
        page.typeAmount(c.typed);
        const auto previews = scope.platform.http().requestsTo(withdrawtest::kPreview);
        // ASSERT rather than EXPECT, so previews[0] is only read when one request exists.
        ASSERT_EQ(previews.size(), c.previewed ? 1u : 0u);
        if (c.previewed) {
            EXPECT_EQ(previews[0].field("amount"), c.typed);
        }
        EXPECT_EQ(hud(), c.previewToast);
        EXPECT_EQ(enabled(page), c.allowed);

        // The toast is cleared before Return so that hud() shows only what the end of editing
        // says.
        platform::ProgressHUD::dismiss();
        ASSERT_TRUE(page.app().pressReturn());
        EXPECT_EQ(hud(), c.endToast);
        EXPECT_EQ(enabled(page), c.allowed);

        // The submit judges the amount itself, whatever the button said.
        platform::ProgressHUD::dismiss();
        // chargeAction is called directly, so a disabled button cannot spare the submit its own
        // check.
        page.screen->chargeAction();
        EXPECT_EQ(page.app().findFirst<TradePwdView>() != nullptr, c.allowed);
        if (!c.allowed) {
            // Every refused row has exactly one non-empty toast, so the concatenation is just that
            // message. For "500.51" it is "" + "error:超出最大提现金额".
            EXPECT_EQ(hud(), std::string(c.previewToast) + c.endToast);
        }
    }
}

TEST(ChargeViewControllerTest, AnAmountLeftBelowTheMinimumIsNeverSent) {
    withdrawtest::WithdrawScope scope;
    withdrawtest::ChargePage page(scope);
    page.branch()->setText("招商银行杭州市滨江支行");
    page.typeAmount("5");
    ASSERT_TRUE(enabled(page));
    // "5" becomes "1" and the button is tapped before the preview's wait is over.
    page.app().typeInto(ChargeViewController::kAmountPlaceholder, "");
    ASSERT_TRUE(page.amount()->deleteBackward());
    ASSERT_TRUE(page.amount()->insertText("1"));
    // The submit runs before the preview's wait ends. It must still judge "1" and refuse it.
    page.screen->chargeAction();
    EXPECT_EQ(hud(), "error:最低提现金额为2元!");
    EXPECT_EQ(page.app().findFirst<TradePwdView>(), nullptr);
    EXPECT_FALSE(enabled(page));
    // Five seconds let any pending timer fire, and still no withdrawal request has been made.
    page.app().advance(5s);
    EXPECT_TRUE(scope.platform.http().requestsTo(withdrawtest::kWithdraw).empty());
}

TEST(ChargeViewControllerTest, ThePreviewWaitsForTheLastChangeButNotForALonePoint) {
    withdrawtest::WithdrawScope scope;
    withdrawtest::ChargePage page(scope);
    auto& app = page.app();
    app.typeInto(ChargeViewController::kAmountPlaceholder, "3");
    app.advance(1s);
    page.amount()->insertText(".");
    // Only one preview goes out, 600 ms after the point, and it carries "3.". The "3" typed a
    // second earlier never got its own request.
    app.advance(600ms);
    auto previews = scope.platform.http().requestsTo(withdrawtest::kPreview);
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews[0].field("amount"), "3.");
    EXPECT_TRUE(app.shows("2.00 元"));
    // 1.00元 is the typed 3 minus the 2.00 fee.
    EXPECT_TRUE(app.shows("1.00元"));
    EXPECT_TRUE(app.shows("2026-12-14"));
    app.advance(5s);
    // With no further change, five more seconds bring no new preview.
    EXPECT_EQ(scope.platform.http().requestsTo(withdrawtest::kPreview).size(), 1u);

    // A change clears the preview at once; a rebuilt header keeps the amounts it showed.
    page.amount()->insertText("5");
    EXPECT_FALSE(app.shows("2.00 元"));
    EXPECT_FALSE(app.shows("1.00元"));
    // By now the wait for "3.5" is over. Reloading the table rebuilds the header, which must still
    // show the fee and the withdrawable 500.50.
    app.advance(1500ms);
    page.screen->tableView()->reloadData();
    EXPECT_TRUE(app.shows("2.00 元"));
    EXPECT_TRUE(app.shows("500.50"));
}

TEST(ChargeViewControllerTest, APreviewOfAnAmountNoLongerInTheFieldIsDropped) {
    withdrawtest::WithdrawScope scope;
    scope.platform.http().respond(withdrawtest::kPreview, [](const platform::HttpRequest& request) {
        const std::string amount = request.field("amount").value_or("");
        const withdrawtest::Value fee =
            amount == "5" ? withdrawtest::Value("4.00") : withdrawtest::Value("2.00");
        return fundingtest::answer(
                   withdrawtest::ok(withdrawtest::Value{{"withDrawFee", fee}, {"nextWorkDay", "2026-12-14"}}))
            .after(amount == "5" ? 900ms : 0ms);
    });
    withdrawtest::ChargePage page(scope);
    auto& app = page.app();
    page.typeAmount("5");
    page.amount()->insertText("0");  // "50" while the fee of "5" is on its way
    app.advance(1s);                 // that fee arrives
    // Neither the stale fee of "5" nor its net 1.00 (5 − 4.00) may appear, because the field now
    // holds "50".
    EXPECT_FALSE(app.shows("4.00 元"));
    EXPECT_FALSE(app.shows("1.00元"));
    app.advance(1s);
    EXPECT_TRUE(app.shows("2.00 元"));
    // 48.00元 is 50 minus the 2.00 fee of the amount actually in the field.
    EXPECT_TRUE(app.shows("48.00元"));
}

// The branch suggestions come from the card's recorded city when it has one; the withdrawal
// sends the city the user picked.
TEST(ChargeViewControllerTest, TheBranchLookupUsesTheRecordedCityElseThePickedOne) {
    // The card's province is 33. With recorded city 3301 the lookup uses 3301; with none it uses
    // 4401, the city picked in the list.
    const struct {
        const char* recordedCity;
        const char* lookedUp;
        const char* suggestion;
    } cases[] = {
        {"3301", "3301", "招商银行杭州市滨江支行"},
        {"", "4401", "招商银行广州市滨江支行"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recordedCity);
        withdrawtest::WithdrawScope scope(
            withdrawtest::Value::array({withdrawtest::card("33", c.recordedCity)}));
        withdrawtest::ChargePage page(scope);
        auto& app = page.app();
        ASSERT_NO_FATAL_FAILURE(pickGuangzhou(page));
        // The city list has to close and hand its pick back before the branch lookup can be
        // counted.
        app.runUntilIdle();
        ASSERT_EQ(app.visibleViewController(), page.screen);
        EXPECT_TRUE(app.shows("广东省 广州市"));
        const auto lookups = scope.platform.http().requestsTo(withdrawtest::kBranches);
        ASSERT_EQ(lookups.size(), 1u);
        EXPECT_EQ(lookups[0].field("cityCode"), c.lookedUp);
        EXPECT_EQ(lookups[0].field("bankCode"), "03080000");

        // Typing shows the suggestions that contain the text; a tap on one fills the field.
        ASSERT_TRUE(app.typeInto(ChargeViewController::kBranchPlaceholder, "滨江"));
        // Typing 滨江 filters the suggestions to those containing it.
        EXPECT_TRUE(app.shows(c.suggestion));
        ASSERT_TRUE(app.tap(c.suggestion));
        EXPECT_EQ(page.branch()->text(), c.suggestion);

        const auto popUp = openPopUp(page);
        ASSERT_TRUE(popUp);
        // The password goes into the pop-up's nickName field.
        popUp->nickName()->setText("123456");
        ASSERT_TRUE(app.tap(TradePwdView::kConfirmTitle));
        const auto sent = scope.platform.http().requestsTo(withdrawtest::kWithdraw);
        ASSERT_EQ(sent.size(), 1u);
        // Whatever city the lookup used, the withdrawal sends the picked place, 44/4401, and the
        // branch tapped from the suggestions.
        EXPECT_EQ(sent[0].field("proviceCode"), "44");
        EXPECT_EQ(sent[0].field("cityCode"), "4401");
        EXPECT_EQ(sent[0].field("bankAddr"), c.suggestion);
    }
}

// The city list hands the picked place back as it closes: the branch look-up that follows is the
// form's, and its refusal is said on the form, where the user now is.
TEST(ChargeViewControllerTest, TheRefusedBranchLookupOfAPickedCityIsSaidOnTheForm) {
    withdrawtest::WithdrawScope scope;
    scope.platform.http().respond(withdrawtest::kBranches,
                                  fundingtest::answer(fundingtest::refusal("该城市暂无支行信息")));
    withdrawtest::ChargePage page(scope);
    auto& app = page.app();
    ASSERT_NO_FATAL_FAILURE(pickGuangzhou(page));
    // The lookup's refusal arrives after the list has closed, so the toast is checked on the form.
    app.advance(1s);
    ASSERT_EQ(app.visibleViewController(), page.screen);
    ASSERT_EQ(scope.platform.http().requestsTo(withdrawtest::kBranches).size(), 1u);
    EXPECT_EQ(hud(), "error:该城市暂无支行信息");
}

TEST(ChargeViewControllerTest, AFixedBranchCannotBeChanged) {
    withdrawtest::WithdrawScope scope(
        withdrawtest::Value::array({withdrawtest::card("33", "3301", 1, "招商银行杭州市滨江支行")}));
    withdrawtest::ChargePage page(scope);
    // With this card the branch field is disabled.
    EXPECT_FALSE(page.branch()->isEnabled());
    // Tapping the place row opens no city list; the form stays on top.
    tapPlaceRow(page);
    page.app().runUntilIdle();
    EXPECT_EQ(page.app().visibleViewController(), page.screen);
}

TEST(ChargeViewControllerTest, TheSubmitChecksTheFormInOrderBeforeAnySpinner) {
    // Row one leaves both branch and amount empty and gets the branch message, so the branch is
    // checked before the amount. Row two shows that a branch of spaces counts as empty.
    const struct {
        const char* provinceCode;
        const char* branch;
        const char* amount;
        bool tradePassword;
        const char* shown;
    } cases[] = {
        {"33", "", "", false, "error:请输入支行信息"},
        {"33", "  ", "100", true, "error:请输入支行信息"},
        {"33", "滨江支行", "", false, "error:请输入提现金额"},
        {"", "滨江支行", "100", false, "error:请输入省市信息"},
        {"99", "滨江支行", "100", true, "error:请输入省市信息"},  // a code the server does not know
        {"33", "滨江支行", "1", false, "error:最低提现金额为2元!"},
        {"33", "滨江支行", "100", false, ""},
        {"33", "滨江支行", "100", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.branch) + "/" + c.amount + "/" + c.provinceCode);
        withdrawtest::WithdrawScope scope(
            withdrawtest::Value::array({withdrawtest::card(c.provinceCode, "3301")}));
        // The stored flag is 1 when a trade password is set and 0 when it is not, and it decides
        // where a passing submit leads.
        scope.platform.defaults().setObject(withdrawtest::Value(c.tradePassword ? 1 : 0),
                                            SessionKey::TradePassword);
        withdrawtest::ChargePage page(scope);
        page.branch()->setText(c.branch);
        page.typeAmount(c.amount);
        // The toast is cleared so that only the submit's own message is compared.
        platform::ProgressHUD::dismiss();
        page.screen->chargeAction();
        // The run loop is settled so that a pushed SetTradViewController is visible.
        page.app().runUntilIdle();
        EXPECT_EQ(hud(), c.shown);
        const bool checked = std::string(c.shown).empty();
        // When every check passes, a user without a trade password is sent to set one, and a user
        // with one gets the pop-up.
        EXPECT_EQ(page.app().visible<SetTradViewController>() != nullptr, checked && !c.tradePassword);
        EXPECT_EQ(page.app().findFirst<TradePwdView>() != nullptr, checked && c.tradePassword);
    }
}

TEST(ChargeViewControllerTest, ThePopUpChecksTheLengthSendsOnceAndKeepsTheFormAfterARefusal) {
    withdrawtest::WithdrawScope scope;
    auto& http = scope.platform.http();
    // With debug logging on, requests reach logLines, which the end of the test scans for the
    // passwords.
    platform::Log::setDebugEnabled(true);  // requests are logged, their secrets masked
    withdrawtest::ChargePage page(scope);
    auto& app = page.app();
    auto popUp = openPopUp(page);
    ASSERT_TRUE(popUp);
    EXPECT_TRUE(popUp->nickName()->isSecureTextEntry());

    // A four-digit password is refused in the pop-up and never sent.
    ASSERT_TRUE(app.typeInto(TradePwdView::kPlaceholder, "1234"));
    ASSERT_TRUE(app.tap(TradePwdView::kConfirmTitle));
    EXPECT_EQ(hud(), "error:交易密码有误！");
    EXPECT_TRUE(http.requestsTo(withdrawtest::kWithdraw).empty());

    http.respondOnce(withdrawtest::kWithdraw,
                     fundingtest::answer(fundingtest::refusal("交易密码错误")).after(1s));
    // The five-digit "65432" is sent; its refusal is held for 1 s.
    popUp->nickName()->setText("65432");
    ASSERT_TRUE(app.tap(TradePwdView::kConfirmTitle));
    EXPECT_EQ(hud(), "spinner:请稍后");
    // This second tap, made while the first request is on its way, sends nothing; the count below
    // stays at 1.
    ASSERT_TRUE(app.tap(TradePwdView::kConfirmTitle));  // ignored while on its way
    app.advance(1s);
    EXPECT_EQ(hud(), "error:交易密码错误");
    ASSERT_EQ(http.requestsTo(withdrawtest::kWithdraw).size(), 1u);
    EXPECT_TRUE(app.findFirst<TradePwdView>());
    // After the refusal the pop-up and the amount are kept for another try.
    EXPECT_EQ(page.amount()->text(), "100");

    // These handles are taken before the success so that the same field and button can be checked
    // after the result page is pushed.
    const auto amount = page.amount();
    const auto submit = page.submit();
    popUp->nickName()->setText("123456");
    ASSERT_TRUE(app.tap(TradePwdView::kConfirmTitle));
    app.runUntilIdle();
    const auto sent = http.requestsTo(withdrawtest::kWithdraw);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].field("amount"), "100");
    EXPECT_EQ(sent[1].field("bankCode"), "03080000");
    EXPECT_EQ(sent[1].field("siteUserBankId"), "9001");
    EXPECT_EQ(sent[1].field("tradePassword"), "123456");
    EXPECT_TRUE(sent[1].field("sign"));

    const auto result = app.visible<ChargeReturnViewController>();
    ASSERT_TRUE(result);
    // The result page gets the record id from the withdrawal's answer.
    EXPECT_EQ(result->recordId, "1001");
    // After a success the amount is cleared, which leaves the submit off.
    EXPECT_EQ(amount->text(), "");
    EXPECT_FALSE(submit->isEnabled());
    for (const auto& line : scope.platform.logLines()) {
        // No log line may contain either password that was typed.
        EXPECT_EQ(line.find("123456"), std::string::npos) << line;
        EXPECT_EQ(line.find("65432"), std::string::npos) << line;
    }
}

TEST(ChargeViewControllerTest, ForgottenPasswordLeavesThePopUpForTheRecovery) {
    withdrawtest::WithdrawScope scope;
    withdrawtest::ChargePage page(scope);
    ASSERT_TRUE(openPopUp(page));
    ASSERT_TRUE(page.app().tap(TradePwdView::kForgotTitle));
    page.app().runUntilIdle();
    EXPECT_TRUE(page.app().visible<MobileNumberVerificationVC>());
    // The stack now holds three controllers, with the recovery screen on top.
    EXPECT_EQ(page.app().navigationStack().size(), 3u);
    // Coming back from the recovery, the pop-up is gone and is not reopened.
    page.pushed.stack->popViewController(false);
    page.app().runUntilIdle();
    EXPECT_EQ(page.app().findFirst<TradePwdView>(), nullptr);
}

TEST(ChargeViewControllerTest, CancelAndATapOnTheCoverCloseThePopUp) {
    withdrawtest::WithdrawScope scope;
    withdrawtest::ChargePage page(scope);
    ASSERT_TRUE(openPopUp(page));
    ASSERT_TRUE(page.app().tap(TradePwdView::kCancelTitle));
    EXPECT_EQ(page.app().findFirst<TradePwdView>(), nullptr);
    page.screen->chargeAction();
    ASSERT_TRUE(page.app().findFirst<TradePwdView>());
    // A tap at (20, 600) lands on the cover around the pop-up and closes it without sending
    // anything.
    page.app().tapAt({20, 600});
    EXPECT_EQ(page.app().findFirst<TradePwdView>(), nullptr);
    EXPECT_TRUE(scope.platform.http().requestsTo(withdrawtest::kWithdraw).empty());
}

// The fee the user confirms is the fee of the amount in the field: before its preview came, or
// after it failed, 确认提现 asks for it again and sends nothing.
TEST(ChargeViewControllerTest, TheWithdrawalGoesOnlyOnceTheFeeOfTheAmountInTheFieldIsShown) {
    withdrawtest::WithdrawScope scope;
    auto& http = scope.platform.http();
    // The first preview fails before it is sent. Only later previews get the default answer with
    // the 2.00 fee.
    http.respondOnce(withdrawtest::kPreview,
                     platform::FakeHttpClient::Answer::unsent(platform::HttpError::Connection));
    withdrawtest::ChargePage page(scope);
    page.branch()->setText("招商银行杭州市滨江支行");
    page.typeAmount("100");
    ASSERT_EQ(http.requestsTo(withdrawtest::kPreview).size(), 1u);
    platform::ProgressHUD::dismiss();

    ASSERT_TRUE(page.app().tap(ChargeViewController::kSubmitTitle));
    // With no fee for "100" shown, the submit refuses, opens no pop-up and asks for the preview
    // again.
    EXPECT_EQ(hud(), "error:系统忙，请稍后再试");
    EXPECT_FALSE(page.app().findFirst<TradePwdView>());
    page.app().runUntilIdle();
    EXPECT_EQ(http.requestsTo(withdrawtest::kPreview).size(), 2u) << "asked again at once";
    EXPECT_TRUE(page.app().shows("2.00 元"));

    // The fee is now shown, so the same tap opens the pop-up.
    ASSERT_TRUE(page.app().tap(ChargeViewController::kSubmitTitle));
    EXPECT_TRUE(page.app().findFirst<TradePwdView>());
}

// Back on the page after a withdrawal, what may still go out is asked for again: the figure shown
// before no longer holds, and no amount passes until the new one is in.
TEST(ChargeViewControllerTest, ComingBackAfterAWithdrawalAsksForTheWithdrawableAmountAgain) {
    withdrawtest::WithdrawScope scope;
    auto& http = scope.platform.http();
    withdrawtest::ChargePage page(scope);
    ASSERT_TRUE(openPopUp(page));
    ASSERT_TRUE(page.app().typeInto(TradePwdView::kPlaceholder, "123456"));
    ASSERT_TRUE(page.app().tap(TradePwdView::kConfirmTitle));
    page.app().runUntilIdle();
    ASSERT_TRUE(page.app().visible<ChargeReturnViewController>());
    // The page asked for the withdrawable amount once, when it loaded.
    ASSERT_EQ(http.requestsTo(withdrawtest::kAsset).size(), 1u);

    // From now on the figure is 400.50, the default 500.50 less the 100 just withdrawn.
    http.respond(withdrawtest::kAsset, fundingtest::answer(withdrawtest::ok(withdrawtest::Value{
                                           {"remaining", "400.50"}, {"remainingF", "400.50"}})));
    page.pushed.stack->popViewController(false);
    page.app().runUntilIdle();
    // Popping the result page back to the form asks for the figure again.
    EXPECT_EQ(http.requestsTo(withdrawtest::kAsset).size(), 2u);
    EXPECT_TRUE(page.app().shows("400.50"));
    page.typeAmount("400.51");
    ASSERT_TRUE(page.app().pressReturn());
    // 400.51 is 0.01 over the new figure, so Return refuses it; the old 500.50 no longer counts.
    EXPECT_EQ(hud(), "error:超出最大提现金额");
}

// The withdrawal went out and its answer was lost. The withdrawable amount decides: down by the
// amount sent, the withdrawal went through and the result page says so; unchanged, the page is
// being checked and nothing can be sent from it again. Nothing that never left is in doubt.
TEST(ChargeViewControllerTest, AWithdrawalWhoseAnswerWasLostIsLookedForNeverSentAgain) {
    using platform::FakeHttpClient;
    const struct {
        const char* name;
        // answer is how the withdrawal request ends. withdrawableAfter is what the check then
        // finds, and an empty value makes the check itself fail.
        FakeHttpClient::Answer answer;
        const char* withdrawableAfter;
        bool result;    // the result page opens
        bool checking;  // the page is being checked
    } cases[] = {
        {"HTTP 500, the amount went", FakeHttpClient::Answer::ok(R"({"success":1})", 500), "400.50", true,
         false},
        {"time-out, the amount went", FakeHttpClient::Answer::ok("{}").after(60s), "400.50", true, false},
        {"connection lost, nothing shows", FakeHttpClient::Answer::failure(platform::HttpError::Connection),
         "500.50", false, true},
        {"HTTP 502, the check fails too", FakeHttpClient::Answer::ok("<html></html>", 502), "", false, true},
        {"connection refused: never sent", FakeHttpClient::Answer::unsent(platform::HttpError::Connection),
         "400.50", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        withdrawtest::WithdrawScope scope;
        auto& http = scope.platform.http();
        withdrawtest::ChargePage page(scope);
        auto& app = page.app();
        ASSERT_TRUE(openPopUp(page));
        http.respondOnce(withdrawtest::kWithdraw, c.answer);
        // An empty figure answers HTTP 503 with no body, so the check cannot decide either.
        if (*c.withdrawableAfter) {
            http.respond(withdrawtest::kAsset,
                         fundingtest::answer(withdrawtest::ok(withdrawtest::Value{
                             {"remaining", c.withdrawableAfter}, {"remainingF", c.withdrawableAfter}})));
        } else {
            http.respond(withdrawtest::kAsset, FakeHttpClient::Answer::ok("", 503));
        }
        ASSERT_TRUE(app.typeInto(TradePwdView::kPlaceholder, "123456"));
        ASSERT_TRUE(app.tap(TradePwdView::kConfirmTitle));
        // The time-out's answer is held for 60 s, yet only 12 s pass, so the page must stop
        // waiting on its own within that time. The other cases need only 100 ms.
        app.advance(c.answer.delay >= 60s ? 12s : 100ms);

        const auto result = app.visible<ChargeReturnViewController>();
        EXPECT_EQ(result != nullptr, c.result);
        if (result) {
            EXPECT_TRUE(app.shows(ChargeReturnViewController::kTakenText));
            EXPECT_FALSE(result->isPolling()) << "the id was in the lost answer";
        }
        const auto checking = app.findFirst<OutcomeCheckView>();
        EXPECT_EQ(checking != nullptr, c.checking);
        if (c.result || c.checking) {
            EXPECT_FALSE(app.findFirst<TradePwdView>());
            EXPECT_NE(hud(), "error:系统忙，请稍后再试");
            // Two asset requests: the one made when the page loaded, and the one that decides the
            // outcome.
            EXPECT_EQ(http.requestsTo(withdrawtest::kAsset).size(), 2u) << "the figure was asked for";
        } else {
            EXPECT_EQ(hud(), "error:系统忙，请稍后再试");
            // A request that never left is not looked for: the user sees the busy toast and keeps
            // the pop-up.
            EXPECT_TRUE(app.findFirst<TradePwdView>()) << "nothing left: the user may try again";
        }
        if (checking) {
            EXPECT_TRUE(app.shows(ChargeViewController::kCheckingTitle));
            // Whatever the user taps, nothing more goes out.
            app.tap(ChargeViewController::kSubmitTitle);
            // Neither the button nor a direct chargeAction may reopen the pop-up while the page is
            // being checked.
            page.screen->chargeAction();
            EXPECT_FALSE(app.findFirst<TradePwdView>());
            EXPECT_EQ(http.requestsTo(withdrawtest::kWithdraw).size(), 1u);
            // The checking view's records link is the way left to the outcome.
            ASSERT_TRUE(app.tap(OutcomeCheckView::kRecordsTitle));
            app.runUntilIdle();
            EXPECT_TRUE(app.visible<TradRecordController>());
        }
        // In every case the withdrawal went out exactly once.
        EXPECT_EQ(http.requestsTo(withdrawtest::kWithdraw).size(), 1u);
    }
}
