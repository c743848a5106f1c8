/*
 * Builds the buy screen for tests. claim and coupon make model values from JSON number text, and
 * Account describes what the fake server holds. BuyPage registers answers for each route the page
 * calls, stores a login token and an optional trade-password flag, takes BuyViewController from
 * the Main storyboard, sets its inputs, pushes it and runs until idle. The answers and defaults
 * are set before the push, so the page's first requests and reads already find them. The remaining
 * helpers read and drive the screen through the ScreenDriver.
 */
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "Classes/model/ClaimDetail.h"
#include "Classes/model/PayCoupon.h"
#include "Classes/purchase/BuyViewController.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainNavigationController.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/Storyboard.h"
#include "tests/Classes/login/SessionTestSupport.h"

namespace buytest {

using platform::Value;

// Route fragments that the fake HTTP answers are registered under.
inline constexpr const char* kPayDetail = "claim/payDetail.htm";
inline constexpr const char* kBankMessage = "bank/getBankMessage.htm";
inline constexpr const char* kNewerCoupon = "pay/coupon/forNewer.htm";
inline constexpr const char* kIncome = "claim/getReceivableIncludeAct.htm";
inline constexpr const char* kUserInfo = "account/userInfo.htm";
inline constexpr const char* kPayCommit = "claim/payCommit.htm";
// The card number returned by the bank-message answer.
inline constexpr const char* kCardNo = "6225880212345678";

// A claim of a product line ("" an ordinary one), with its minimum, step and remaining amount.
inline ClaimDetail claim(const std::string& line = "", const char* minimum = "100", const char* step = "100",
                         const char* remaining = "100000") {
    // Amounts are parsed as JSON numbers, and the formatted copies append ".00" to the raw text
    // (step "100" becomes stepAmountF "100.00"). claimSn is always the same.
    ClaimDetail detail;
    detail.claimSn = "JJ20261201003";
    detail.titleName = line;
    detail.minBidAmount = JsonNumber::fromJson(Value::parse(minimum));
    detail.stepAmount = JsonNumber::fromJson(Value::parse(step));
    detail.stepAmountF = std::string(step) + ".00";
    detail.residueValue = JsonNumber::fromJson(Value::parse(remaining));
    detail.residueValueF = std::string(remaining) + ".00";
    return detail;
}

// The amount is parsed from JSON text, like the claim amounts. The id is wrapped directly.
inline PayCoupon coupon(int64_t id, const char* amount, const std::string& type) {
    PayCoupon c;
    c.cId = JsonNumber(id);
    c.amount = JsonNumber::fromJson(Value::parse(amount));
    c.type = type;
    return c;
}

// What the server holds for the user.
struct Account {
    // The same text feeds cashBalance, parsed as a JSON number, and cashBalanceF, as given.
    // cardBound becomes isBankCardBind, and tradePassword decides whether TradePassword is stored
    // as 1.
    const char* balance = "2000";
    bool cardBound = true;
    bool tradePassword = true;
    // How long the balance takes to arrive.
    std::chrono::seconds balanceDelay{0};
};

// The page opened from its scene with its inputs set, pushed over an opener, for a logged-in
// user whose balance, card and newcomer coupon the fake server gives.
struct BuyPage {
    // The defaults give a bound card, a set trade password, a balance of 2000 arriving at once, no
    // preset coupon and no invitation code.
    BuyPage(const ClaimDetail& detail, const std::string& amount, const Account& account = {},
            std::optional<PayCoupon> preset = std::nullopt, const std::string& invitationCode = "") {
        auto& http = scope.platform.http();
        // Only this answer is delayed, by account.balanceDelay.
        http.respond(kPayDetail, shelltest::envelope(Value{{"success", 1},
                                                           {"msg", ""},
                                                           {"cashBalance", Value::parse(account.balance)},
                                                           {"cashBalanceF", account.balance},
                                                           {"isBankCardBind", account.cardBound}})
                                     .after(account.balanceDelay));
        http.respond(kBankMessage, shelltest::envelope(sessiontest::accepted(
                                       Value::array({Value{{"cardNo", kCardNo}, {"unbindStatus", 0}}}))));
        // The newcomer coupon always has id 77 and amount 1999.
        http.respond(kNewerCoupon,
                     shelltest::envelope(sessiontest::accepted(Value{{"id", 77}, {"amount", 1999}})));
        http.respond(kIncome,
                     shelltest::envelope(sessiontest::accepted(Value{{"formattedRawInterest", "23.29"}})));
        http.respond(kUserInfo, shelltest::envelope(sessiontest::accepted(Value{{"isCert", true}})));
        auto& defaults = scope.platform.defaults();
        defaults.setObject(Value("token-1"), SessionKey::loginToken);
        if (account.tradePassword) defaults.setObject(Value(1), SessionKey::TradePassword);

        // The page comes from the Main storyboard scene, and its inputs are set before it is
        // pushed.
        page = platform::Storyboard::named("Main")->instantiate<BuyViewController>(
            BuyViewController::kIdentifier);
        page->claimInfo = detail;
        page->amount = amount;
        page->payModel = preset;
        page->invitationCode = invitationCode;
        stack = std::make_shared<MainNavigationController>(std::make_shared<platform::ViewController>());
        // app is optional so the driver can be built only after stack exists.
        app.emplace(scope.platform, stack);
        stack->pushViewController(page, false);
        app->runUntilIdle();
    }

    platform::testing::ScreenDriver& driver() { return *app; }
    // Null when no view has the tag or the view is not a Button. boxOn is then false.
    std::shared_ptr<platform::Button> box(int64_t tag) {
        return std::dynamic_pointer_cast<platform::Button>(app->findByTag(tag));
    }
    bool boxOn(int64_t tag) {
        const auto button = box(tag);
        return button && button->isSelected();
    }
    // The amount field is the page's first text field.
    std::string amountText() {
        // Empty when the page has no text field.
        const auto field = app->findFirst<platform::TextField>();
        return field ? field->text() : "";
    }
    // Returns the first visible text that starts with prefix (rfind at 0 matches only a prefix),
    // or "" when none does.
    std::string labelText(const std::string& prefix) {
        for (const auto& text : app->visibleTexts()) {
            if (text.rfind(prefix, 0) == 0) return text;
        }
        return "";
    }
    std::shared_ptr<platform::Button> doneButton() {
        return std::dynamic_pointer_cast<platform::Button>(app->find("确认投资"));
    }
    // Confirms on the page and in the pop-up with `password`.
    void pay(const std::string& password = "123456") {
        // A failed ASSERT here ends only pay itself, not the calling test, so the caller goes on
        // unless it checks for a fatal failure.
        ASSERT_TRUE(app->tap("确认投资"));
        ASSERT_TRUE(app->shows("忘记密码？")) << "no pop-up";
        app->findTextField("请输入交易密码")->setText(password);
        ASSERT_TRUE(app->tap("确定"));
    }

    // Declared first, because the driver and the answers use its platform.
    shelltest::ShellScope scope;
    std::shared_ptr<BuyViewController> page;
    std::shared_ptr<MainNavigationController> stack;
    std::optional<platform::testing::ScreenDriver> app;
};

}  // namespace buytest
