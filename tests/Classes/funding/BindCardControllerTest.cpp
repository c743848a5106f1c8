// Recharge with the first card binding, driven as a user drives it on the fake HTTP client.
#include "Classes/funding/BindCardController.h"

#include <gtest/gtest.h>

#include <chrono>

#include "Classes/common/StoryboardNames.h"
#include "Classes/funding/RZViewController.h"
#include "Classes/funding/WAPRechargeViewController.h"
#include "Classes/funding/lianlianAgreementShow.h"
#include "FundingTestSupport.h"

using namespace std::chrono_literals;
using fundingtest::hud;
using platform::FakeHttpClient;
using platform::Value;

namespace {

// Answered in BindCardPage before the screen is created; its isCert decides whether the
// verification alert appears.
constexpr const char* kUserInfo = "account/userInfo.htm";
constexpr const char* kCardBin = "pay/queryCardBin.htm";
// The text fields are found by these placeholders, so the strings must match the screen's
// placeholders exactly.
constexpr const char* kCardPlaceholder = "请输入银行卡号";
constexpr const char* kAmountPlaceholder = "请输入充值金额";

Value userInfo(bool isCert) {
    return Value{{"success", 1}, {"msg", {{"isCert", isCert}, {"name", "李四"}}}};
}

// A paySingle of −1 shows as no limit: supported(−1, 50000) gives "单笔限额：无限额,单日限额50000元.", and
// supported(5000, 50000) gives "单笔限额5000元,单日限额50000元.".
Value supported(const Value& paySingle, const Value& payOneDay) {
    return Value{{"success", 1}, {"msg", {{"paySingle", paySingle}, {"payOneDay", payOneDay}}}};
}

// The refusal answer, also used by tests that need lookups to finish but do not care about the
// bank.
const Value kUnsupported{{"success", 0}, {"msg", "暂不支持该银行卡，请更换其他银行卡"}};

// The comma expression registers the userInfo answer before the scene is built. card and amount
// are found after pushed, because members are built in declaration order and the fields exist only
// once the screen is shown.
struct BindCardPage {
    explicit BindCardPage(shelltest::ShellScope& scope, bool isCert = true)
        : http(scope.platform.http()),
          screen((http.respond(kUserInfo, fundingtest::answer(userInfo(isCert))),
                  fundingtest::scene<BindCardController>(kMainStoryboard, BindCardController::kIdentifier))),
          pushed(scope, screen),
          card(app().findTextField(kCardPlaceholder)),
          amount(app().findTextField(kAmountPlaceholder)) {}

    platform::testing::ScreenDriver& app() { return pushed.app; }
    // Types digit by digit, as the keyboard does.
    void type(const std::string& text) {
        app().type(*card, text);
        app().runUntilIdle();
    }
    // A paste of the whole text at the end of the field.
    bool paste(const std::string& text) {
        // A range of length 0 at the field's UTF-16 length inserts at the end; the field measures
        // ranges in UTF-16 units, not bytes. It returns whether the field took the text.
        const bool taken = card->replace({platform::utf16Length(card->text()), 0}, text);
        app().runUntilIdle();
        return taken;
    }
    // Lists each lookup's cardNo in request order; "?" marks a request that had no cardNo.
    std::vector<std::string> lookedUp() const {
        std::vector<std::string> numbers;
        for (const auto& request : http.requestsTo(kCardBin))
            numbers.push_back(request.field("cardNo").value_or("?"));
        return numbers;
    }
    int64_t rows(int64_t section) { return screen->tableView()->numberOfRowsInSection(section); }

    FakeHttpClient& http;
    std::shared_ptr<BindCardController> screen;
    fundingtest::Pushed pushed;
    std::shared_ptr<platform::TextField> card;
    std::shared_ptr<platform::TextField> amount;
};

}  // namespace

TEST(BindCardControllerTest, TheNumberIsGroupedByFourAndHoldsAtMostTwentyDigits) {
    const struct {
        std::string typed;
        std::string pasted;
        std::string shown;
    } cases[] = {
        {"6222020200001234567", "", "6222 0202 0000 1234 567"},
        {"62220202000012345678", "", "6222 0202 0000 1234 5678"},
        {"622202020000123456789", "", "6222 0202 0000 1234 5678"},  // the 21st digit is refused
        {"", "6222 02020 000", "6222 0202 0000"},                   // a paste is regrouped
        {"6222", "0202a", "6222"},                                  // a letter refuses the whole paste
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed + "|" + c.pasted);
        shelltest::ShellScope scope;
        // Lookups start from the 11th digit, so a refusal is answered to let them finish.
        scope.platform.http().respond(kCardBin, fundingtest::answer(kUnsupported));
        BindCardPage page(scope);
        page.type(c.typed);
        if (!c.pasted.empty()) page.paste(c.pasted);
        EXPECT_EQ(page.card->text(), c.shown);
        EXPECT_TRUE(page.app().shows(c.shown));  // the second row repeats it
        EXPECT_EQ(page.rows(0), 2);
    }
}

TEST(BindCardControllerTest, TheBankIsLookedUpFromTheEleventhDigitForEachFurtherDigit) {
    shelltest::ShellScope scope;
    scope.platform.http().respond(kCardBin, fundingtest::answer(supported(-1, 50000)));
    BindCardPage page(scope);
    // 10 digits: no lookup yet, and section 1 has no limit row.
    page.type("6222020200");
    EXPECT_TRUE(page.lookedUp().empty());
    EXPECT_EQ(page.rows(1), 1);
    // "12" makes 11 and then 12 digits, one lookup each, sent without the spaces.
    page.type("12");
    EXPECT_EQ(page.lookedUp(), (std::vector<std::string>{"62220202001", "622202020012"}));
    EXPECT_EQ(page.http.requestsTo(kCardBin).at(0).field("sign")->size(), 32u);
    EXPECT_TRUE(page.app().shows("单笔限额：无限额,单日限额50000元."));
    EXPECT_EQ(page.rows(1), 2);
    EXPECT_TRUE(page.card->isFirstResponder());

    // Deleting down to a few digits leaves the row; deleting everything hides it.
    for (int i = 0; i < 8; ++i) page.card->deleteBackward();
    page.app().runUntilIdle();
    EXPECT_EQ(page.card->text(), "6222");
    EXPECT_EQ(page.rows(1), 2);
    while (!page.card->text().empty()) page.card->deleteBackward();
    page.app().runUntilIdle();
    EXPECT_EQ(page.rows(0), 1);
    EXPECT_EQ(page.rows(1), 1);
}

TEST(BindCardControllerTest, AnAnswerForANumberTheFieldNoLongerHoldsIsIgnored) {
    shelltest::ShellScope scope;
    // The 11-digit lookup is answered 2 s late with a refusal; the 12-digit one is answered at
    // once with limits.
    scope.platform.http().respond(kCardBin, [](const platform::HttpRequest& request) {
        // The 11-digit number's answer comes late and says the card is not supported.
        if (request.field("cardNo") == "62220202001") return fundingtest::answer(kUnsupported).after(2s);
        return fundingtest::answer(supported(5000, 50000));
    });
    BindCardPage page(scope);
    page.type("622202020012");
    // Past the late refusal, which is ignored because the field by then holds 12 digits.
    page.app().advance(3s);
    EXPECT_TRUE(page.app().shows("单笔限额5000元,单日限额50000元."));
    EXPECT_FALSE(page.app().shows("暂不支持此银行卡!"));

    // The same late answer for the number the field still holds does count.
    shelltest::ShellScope scope2;
    scope2.platform.http().respond(kCardBin, fundingtest::answer(kUnsupported).after(2s));
    BindCardPage page2(scope2);
    page2.type("62220202001");
    // Before the late answer arrives, section 1 still has no limit row.
    EXPECT_EQ(page2.rows(1), 1);
    page2.app().advance(3s);
    EXPECT_TRUE(page2.app().shows("暂不支持此银行卡!"));
}

TEST(BindCardControllerTest, PayChecksConsentThenNumberThenAmountAndSendsWhatItChecked) {
    const struct {
        bool agree;
        std::string digits;
        std::string amount;
        std::string toast;  // "" for none
        bool opens;
    } cases[] = {
        {false, "6222020200001234", "100", "error:请同意连连银通银行卡支付服务协议!", false},
        {true, "622202020000", "100", "", false},  // 12 digits
        {true, "6222020200001", "", "", false},
        {true, "6222020200001", "12abc", "", false},
        {true, "6222020200001", "10.005", "", false},
        {true, "6222020200001", "0.00", "", false},  // nothing is recharged for nothing
        {true, "6222020200001", "0.5", "", true},    // no minimum here
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.digits + "|" + c.amount);
        shelltest::ShellScope scope;
        scope.platform.http().respond(kCardBin, fundingtest::answer(kUnsupported));
        BindCardPage page(scope);
        page.type(c.digits);
        page.amount->setText(c.amount);
        if (!c.agree) {
            // The first button is the consent toggle; one tap withdraws the default "1".
            ASSERT_TRUE(page.app().tap(*page.app().findAll<platform::Button>().at(0)));
            EXPECT_EQ(page.screen->isAgree(), "0");
        }
        ASSERT_TRUE(page.app().tap(BindCardController::kPayTitle));
        EXPECT_EQ(hud(), c.toast);
        const auto cashier = page.app().visible<WAPRechargeViewController>();
        ASSERT_EQ(cashier != nullptr, c.opens);
        if (!cashier) continue;
        EXPECT_EQ(cashier->urlStr, std::string(shelltest::kApiBase) + "pay/recharge.htm");
        EXPECT_TRUE(cashier->isBind);
        // The query carries the digits without spaces and the amount as typed, followed by a sign.
        EXPECT_NE(cashier->queryStr.find("?card_no=6222020200001&money_order=0.5&sign="), std::string::npos);
    }
}

TEST(BindCardControllerTest, ConsentTogglesAndTheAgreementShowsUntilTappedAway) {
    shelltest::ShellScope scope;
    BindCardPage page(scope);
    // Consent starts at "1", so the first tap gives "0" and the second restores it.
    const auto consent = page.app().findAll<platform::Button>().at(0);
    page.app().tap(*consent);
    EXPECT_EQ(page.screen->isAgree(), "0");
    page.app().tap(*consent);
    EXPECT_EQ(page.screen->isAgree(), "1");

    ASSERT_TRUE(page.app().tap(BindCardController::kAgreementLink));
    EXPECT_TRUE(page.app().shows(lianlianAgreementShow::kTitle));
    // The agreement stays until its own button is tapped, not just because time passes.
    ASSERT_TRUE(page.app().tap(lianlianAgreementShow::kKnownTitle));
    EXPECT_FALSE(page.app().shows(lianlianAgreementShow::kTitle));
}

TEST(BindCardControllerTest, AnUnverifiedUserIsOfferedTheVerificationOrLeaves) {
    {
        shelltest::ShellScope scope;
        BindCardPage page(scope, false);
        ASSERT_NE(page.app().alert(), nullptr);
        EXPECT_EQ(page.app().alert()->message(), "你还没有实名认证！");
        ASSERT_TRUE(page.app().tapAlertButton("认证"));
        EXPECT_NE(page.app().visible<RZViewController>(), nullptr);
    }
    {
        shelltest::ShellScope scope;
        BindCardPage page(scope, false);
        ASSERT_TRUE(page.app().tapAlertButton("下次吧"));
        // Declining pops the screen back to the controller that pushed it.
        EXPECT_EQ(page.app().visibleViewController(), page.pushed.opener);
    }
    {
        shelltest::ShellScope scope;
        BindCardPage page(scope, true);
        EXPECT_EQ(page.app().alert(), nullptr);
    }
    {
        // An answer that comes after the user went on to the cashier shows nothing there.
        shelltest::ShellScope scope;
        scope.platform.http().respond(kCardBin, fundingtest::answer(kUnsupported));
        BindCardPage page(scope, true);
        // Registered after the first, prompt check, so only the re-push below meets the late
        // unverified answer.
        scope.platform.http().respond(kUserInfo, fundingtest::answer(userInfo(false)).after(2s));
        page.type("6222020200001");
        page.amount->setText("100");
        // Pop and push again, so the screen checks the user again, while the late answer is still
        // pending.
        page.pushed.stack->popViewController(false);
        page.pushed.stack->pushViewController(page.screen, false);
        page.app().runUntilIdle();
        ASSERT_TRUE(page.app().tap(BindCardController::kPayTitle));
        // By then the cashier is on top, and the unverified answer must raise no alert over it.
        page.app().advance(3s);
        EXPECT_NE(page.app().visible<WAPRechargeViewController>(), nullptr);
        EXPECT_EQ(page.app().alert(), nullptr);
    }
}
