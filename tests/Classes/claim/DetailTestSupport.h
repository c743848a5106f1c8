#pragma once

#include <memory>
#include <string>

#include "Classes/claim/ClaimScenes.h"
#include "Classes/claim/ProductDetailFormat.h"
#include "Classes/claim/ProductDetailController.h"
#include "Classes/funding/FundingScenes.h"
#include "Classes/home/HomeScenes.h"
#include "Classes/products/ProductListScenes.h"
#include "Classes/promo/PromoScenes.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainNavigationController.h"
#include "Platform/Foundation/Value.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TextField.h"
#include "tests/Classes/home/HomeTestSupport.h"

namespace detailtest {

using Answer = platform::FakeHttpClient::Answer;

inline constexpr const char* kDetailPath = "claim/detail.htm";
inline constexpr const char* kAccountPath = "account/userInfo.htm";
inline constexpr const char* kIncomePath = "claim/getReceivableIncludeAct.htm";
inline constexpr const char* kInvitationPath = "claim/checkInvitationCode.htm";

// A claim's `msg` as the claim detail answer gives it: an open ordinary claim of 100 yuan
// minimum in steps of 100 with 50000 left. Tests change what they need.
inline platform::Value claimMsg() {
    return platform::Value{{"id", 1003},
                           {"isValidX", "1"},
                           {"title", "聚财鲸 2026120103"},
                           {"hasInvitationCode", "0"},
                           {"calcInterestMethod", 1},
                           {"guaranteeMethod", 2},
                           {"isGuaranteedByGuarantor", 1},
                           {"isRepurchasable", 0},
                           {"issuePrice", 3000000},
                           {"isTransferable", "0"},
                           {"repaymentMethod", 2},
                           {"repaymentMethodCN", "按月付息，到期还本"},
                           {"residueValue", 50000},
                           {"stepAmount", 100},
                           {"claimSn", "JJ20261201003"},
                           {"yieldRate", 12},
                           {"minBidAmount", 100},
                           {"duration", 6},
                           {"durationUnit", 0},
                           {"investRecords", 871},
                           {"type", 1},
                           {"percent", 34},
                           {"residueValueF", "50,000.00"},
                           {"stepAmountF", "100.00"},
                           {"issuePriceF", "3,000,000.00"},
                           {"minBidAmountF", "100.00"},
                           {"claimStatus", 0},
                           {"titleDisName", "聚财鲸·6个月"},
                           {"titleName", "jucaijing"},
                           {"canBid", 1},
                           {"detailUrl", "https://m.test/claim/1003.htm"}};
}

inline std::string ok(const platform::Value& msg) {
    return platform::Value{{"success", 1}, {"msg", msg}}.dump();
}

// The account `msg` of a verified user with a bound card and a trade password.
inline platform::Value verifiedAccount() {
    return platform::Value{{"name", "张三"},
                           {"idNumber", "110101199001011234"},
                           {"isCert", 1},
                           {"hasTradePwd", 1},
                           {"bankMsg", "招商银行 尾号1234"}};
}

inline constexpr const char* kInvitationPlaceholder = "请输入产品的抢购邀请码";

// The detail page's views as a user finds them on screen. Each is null while it is not shown.

// The amount field: the page's one field outside the invitation-code dialog.
inline std::shared_ptr<platform::TextField> amountField(platform::testing::ScreenDriver& app) {
    for (const auto& field : app.findAll<platform::TextField>()) {
        if (field->placeholder() != kInvitationPlaceholder) return field;
    }
    return nullptr;
}

// The invitation-code dialog's field.
inline std::shared_ptr<platform::TextField> invitationField(platform::testing::ScreenDriver& app) {
    return app.findTextField(kInvitationPlaceholder);
}

// The buy button, under whichever title it shows (to buy, or the state of a closed claim).
inline std::shared_ptr<platform::Button> buyButton(platform::testing::ScreenDriver& app) {
    for (const auto& button : app.findAll<platform::Button>()) {
        const std::string title = button->currentTitle();
        if (title == ProductDetailController::kBuyTitle) return button;
        for (int64_t status = 1; status <= 4; ++status) {
            const char* closed = detailformat::statusTitle(status);
            if (closed && title == closed) return button;
        }
    }
    return nullptr;
}

// The all-in button beside the amount field.
inline std::shared_ptr<platform::Button> allInButton(platform::testing::ScreenDriver& app) {
    for (const auto& button : app.findAll<platform::Button>()) {
        if (button->currentTitle() == "全投") return button;
    }
    return nullptr;
}

// The reward badge over the rate: the image of a badge, plain or with the bonus rate.
inline std::shared_ptr<platform::ImageView> rewardBadge(platform::testing::ScreenDriver& app) {
    for (const auto& image : app.findAll<platform::ImageView>()) {
        const std::string name = image->image().name();
        if (name == "productCell_jiang" || name == "productDetail_jiang") return image;
    }
    return nullptr;
}

// The bonus rate written on the reward badge.
inline std::shared_ptr<platform::Label> badgeRateLabel(platform::testing::ScreenDriver& app) {
    const auto badge = rewardBadge(app);
    if (!badge) return nullptr;
    for (const auto& label : app.findAll<platform::Label>()) {
        if (label->superview() == badge) return label;
    }
    return nullptr;
}

// The expected income line over the buy button.
inline std::shared_ptr<platform::Label> incomeLabel(platform::testing::ScreenDriver& app) {
    for (const auto& label : app.findAll<platform::Label>()) {
        if (label->text().rfind("预计收益", 0) == 0) return label;
    }
    return nullptr;
}

// The label that shows exactly `text` (a value the page wrote into one of its labels).
inline std::shared_ptr<platform::Label> labelShowing(platform::testing::ScreenDriver& app, const std::string& text) {
    for (const auto& label : app.findAll<platform::Label>()) {
        if (label->text() == text) return label;
    }
    return nullptr;
}

// One claim detail page on an opaque navigation stack, answered from scripted answers.
struct DetailFixture {
    platform::testing::PlatformTestScope scope;
    std::shared_ptr<ProductDetailController> page;
    std::shared_ptr<MainNavigationController> navigation;
    std::unique_ptr<platform::testing::ScreenDriver> app;
    std::string isValidX_fromSuper;  // handed to the page as the claim list does

    DetailFixture() {
        hometest::installConfig();
        registerHomeScenes();
        registerProductListScenes();
        registerClaimScenes();
        registerFundingScenes();
        registerPromoScenes();
        scope.defaults().setObject(platform::Value("default-token"), SessionKey::defauleToken);
        // Every request the page makes has an answer unless a test gives its own.
        answerAccount(platform::Value::object());
        answerIncome({{"formattedRawInterest", "1.00"}});
        // The order page's balance, for the purchases that reach it.
        scope.http().respond("claim/payDetail.htm", Answer::ok(ok("")));
    }

    void logIn() { scope.defaults().setObject(platform::Value("login-token"), SessionKey::loginToken); }
    void answerClaim(const platform::Value& msg) { scope.http().respond(kDetailPath, Answer::ok(ok(msg))); }
    void answerAccount(const platform::Value& msg) {
        scope.http().respond(kAccountPath, Answer::ok(ok(msg)));
    }
    void answerIncome(const platform::Value& msg) { scope.http().respond(kIncomePath, Answer::ok(ok(msg))); }

    // Opens the page (the ordinary scene unless told), lets its requests come back and its
    // title appear.
    void open(const std::string& from = "oldClaimVC", const std::string& scene = "ProductDetailController",
              platform::Size screen = {375, 667}) {
        page = platform::Storyboard::named("Main")->instantiate<ProductDetailController>(scene);
        page->Fid = "1003";
        page->fromPageVCName = from;
        page->isValidX_fromSuper = isValidX_fromSuper;
        navigation = std::make_shared<MainNavigationController>(page);
        app = std::make_unique<platform::testing::ScreenDriver>(scope, navigation, screen);
        app->advance(std::chrono::seconds(1));
    }

    // Types into the amount field and ends its editing (the step rule runs).
    void typeAmount(const std::string& text) {
        const auto field = amount();
        field->setText("");
        app->type(*field, text);
        field->resignFirstResponder();
        app->runUntilIdle();
    }
    void tapBuy() {
        app->tap(*buy());
        app->runUntilIdle();
    }

    std::shared_ptr<platform::TextField> amount() { return amountField(*app); }
    std::shared_ptr<platform::Button> buy() { return buyButton(*app); }
    std::shared_ptr<platform::Button> allIn() { return allInButton(*app); }
    std::shared_ptr<platform::ImageView> badge() { return rewardBadge(*app); }
    std::shared_ptr<platform::Label> income() { return incomeLabel(*app); }
};

}  // namespace detailtest
