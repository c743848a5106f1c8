/*
 * Scripts the server answers and stored session state the withdraw page needs, then opens that
 * page for a test. answerWithdrawals registers one fixed or request-dependent answer per endpoint
 * constant on the fake HTTP client. WithdrawScope builds on a shell scope: it installs a hotline
 * in the configuration, stores a login token and a trade-password flag under the session keys, and
 * registers those answers. ChargePage takes that scope, builds the withdraw controller from the
 * main storyboard, pushes it over an opener and runs until idle, so a test builds the scope first.
 */
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "Classes/funding/ChargeViewController.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/StoryboardScenes.h"
#include "FundingTestSupport.h"
#include "Platform/Foundation/Config.h"
#include "Platform/Foundation/UserDefaults.h"

// The withdraw page and its neighbours against scripted answers.
namespace withdrawtest {

using platform::Value;

// Request paths the fake client matches; each one gets exactly one scripted answer in
// answerWithdrawals.
inline constexpr const char* kCards = "bank/getBankMessage.htm";
inline constexpr const char* kAsset = "asset/assetInfo.htm";
inline constexpr const char* kLimits = "pay/queryPayLimit.htm";
inline constexpr const char* kProvinces = "common/province/list.htm";
inline constexpr const char* kCities = "common/city/list.htm";
inline constexpr const char* kBranches = "pay/QuerySubbranch.htm";
inline constexpr const char* kPreview = "pay/withDraw/getWithDrawMessage.htm";
inline constexpr const char* kWithdraw = "pay/withdrawToLianLian.htm";
inline constexpr const char* kPoll = "pay/withdrawResult.htm";
inline constexpr const char* kStatus = "user/withdrawStatus.htm";

// Puts a payload into the success envelope, success 1 with the payload under msg; the poll answer
// below builds its own envelope with success 2 instead.
inline Value ok(Value msg) {
    return Value{{"success", 1}, {"msg", std::move(msg)}};
}

// The card in use: the bank's eight-digit code, a branch on record or not.
inline Value card(const std::string& provinceCode = "33", const std::string& cityCode = "3301",
                  int status = 0, const std::string& bankAddr = "") {
    // The default province 33 and city 3301 are the first entries of the scripted province and
    // city lists, so the default card's region is found in both.
    return Value{{"id", 9001},
                 {"cardNo", "6203080000001234"},
                 {"bankCode", "03080000"},
                 {"bankName", "招商银行"},
                 {"cardType", 2},
                 {"unbindStatus", 0},
                 {"bankAddr", bankAddr},
                 {"proviceCode", provinceCode},
                 {"cityCode", cityCode},
                 {"status", status}};
}

// Province 44 gets its one city, 4401; any other id, an empty one included, gets the two cities of
// province 33.
inline Value cityList(const std::string& provinceId) {
    if (provinceId == "44") return Value::array({Value{{"cityId", "4401"}, {"city", "广州市"}}});
    return Value::array(
        {Value{{"cityId", "3301"}, {"city", "杭州市"}}, Value{{"cityId", "3302"}, {"city", "宁波市"}}});
}

// A hotline in the configuration, as the Sandbox writes it.
inline void configureHotline() {
    // Reads the installed configuration as JSON, sets one key and installs a new Config built from
    // it, rather than changing the installed object.
    Value json = platform::Config::current().json();
    json["hotline"] = "400-000-0000";
    platform::Config::install(std::make_shared<platform::Config>(platform::Config::fromJson(json)));
}

// The answers of the withdraw page and its result for a user with `cards` and 500.50 yuan
// withdrawable: a withdrawal goes through as 1001 and its outcome stays pending.
inline void answerWithdrawals(platform::FakeHttpClient& http, const Value& cards = Value::array({card()})) {
    http.respond(kCards, fundingtest::answer(ok(cards)));
    http.respond(kAsset, fundingtest::answer(ok(Value{{"remaining", "500.50"}, {"remainingF", "500.50"}})));
    http.respond(kLimits, fundingtest::answer(ok(Value{{"withdrawSingle", -1}, {"withdrawOneDay", 50000}})));
    http.respond(kProvinces, fundingtest::answer(
                                 ok(Value::array({Value{{"provinceID", "33"}, {"province", "浙江省"}},
                                                  Value{{"provinceID", "44"}, {"province", "广东省"}}}))));
    // The city answer follows the request's provinceID field; a request without that field reads
    // as empty and gets the province 33 list.
    http.respond(kCities, [](const platform::HttpRequest& request) {
        return fundingtest::answer(ok(cityList(request.field("provinceID").value_or(""))));
    });
    http.respond(kBranches, [](const platform::HttpRequest& request) {
        // cityCode 4401 names the city of province 44 in both branches; any other code names the
        // first city of province 33.
        const std::string city = request.field("cityCode").value_or("") == "4401" ? "广州市" : "杭州市";
        const Value list{
            {"card_list", Value::array({Value{{"brabank_name", "招商银行" + city + "滨江支行"}},
                                        Value{{"brabank_name", "招商银行" + city + "西湖支行"}}})}};
        // Unlike the other answers, the branch list goes into msg as a JSON string produced by
        // dump(), not as a nested object.
        return fundingtest::answer(ok(list.dump()));
    });
    http.respond(kPreview,
                 fundingtest::answer(ok(Value{{"withDrawFee", "2.00"}, {"nextWorkDay", "2026-12-14"}})));
    http.respond(kWithdraw, fundingtest::answer(ok(Value{{"exchangeId", 1001}})));
    // success 2 with a processing message, so every poll of the withdrawal's outcome reads as
    // still pending.
    http.respond(kPoll, fundingtest::answer(Value{{"success", 2}, {"msg", "处理中"}}));
}

// Answers for a user with `cards`, 500.50 yuan withdrawable, and a trade password.
struct WithdrawScope : shelltest::ShellScope {
    explicit WithdrawScope(const Value& cards = Value::array({card()})) {
        configureHotline();
        auto& defaults = platform.defaults();
        defaults.setObject(Value("login-token"), SessionKey::loginToken);
        defaults.setObject(Value(1), SessionKey::TradePassword);
        answerWithdrawals(platform.http(), cards);
    }
};

// The withdraw page pushed over an opener, loaded.
struct ChargePage {
    // screen is declared before pushed, so it is built first and Pushed receives the loaded
    // controller; swapping the two members would hand Pushed an empty pointer.
    explicit ChargePage(WithdrawScope& scope)
        : screen(
              fundingtest::scene<ChargeViewController>(kMainStoryboard, ChargeViewController::kIdentifier)),
          pushed(scope, screen) {
        // Lets the page's start-up requests be answered before a test inspects it.
        app().runUntilIdle();
    }
    platform::testing::ScreenDriver& app() { return pushed.app; }
    std::shared_ptr<platform::TextField> amount() {
        return app().findTextField(ChargeViewController::kAmountPlaceholder);
    }
    std::shared_ptr<platform::TextField> branch() {
        return app().findTextField(ChargeViewController::kBranchPlaceholder);
    }
    std::shared_ptr<platform::Button> submit() {
        // Finds the view by the submit title and casts it; a match that is not a Button gives
        // null.
        return std::dynamic_pointer_cast<platform::Button>(app().find(ChargeViewController::kSubmitTitle));
    }
    // Types the amount and lets the preview's wait pass.
    void typeAmount(const std::string& text) {
        app().typeInto(ChargeViewController::kAmountPlaceholder, text);
        // Advancing by the controller's own kPreviewDelay rather than a fixed time keeps this in
        // step if the delay changes.
        app().advance(ChargeViewController::kPreviewDelay);
    }

    std::shared_ptr<ChargeViewController> screen;
    fundingtest::Pushed pushed;
};

}  // namespace withdrawtest
