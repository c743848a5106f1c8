#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "Classes/purchase/PaymentControllerViewController.h"
#include "Classes/purchase/PurchaseRoutes.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainNavigationController.h"
#include "Platform/Foundation/Value.h"
#include "Platform/Net/FakeHttpClient.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Button.h"
#include "support/PaySheetReading.h"
#include "tests/support/ShellTestSupport.h"

namespace paymenttest {

using Answer = platform::FakeHttpClient::Answer;
using platform::Value;

inline constexpr const char* kIncomePath = "claim/getReceivableIncludeAct.htm";
inline constexpr const char* kBalancePath = "claim/payDetail.htm";
inline constexpr const char* kNewcomerPath = "pay/coupon/forNewer.htm";
inline constexpr const char* kPacketPath = "pay/coupon/usableMaxCashredNew.htm";
inline constexpr const char* kCardsPath = "bank/getBankMessage.htm";
inline constexpr const char* kLimitPath = "pay/queryPayLimit.htm";
inline constexpr const char* kTicketPath = "claims/bid/getIncInterset.htm";
inline constexpr const char* kOrderPath = "claim/bidCommit.htm";
inline constexpr const char* kJJBOrderPath = "jjb/orderConfirm.htm";
inline const std::vector<std::string> kLoadPaths = {kIncomePath, kBalancePath, kNewcomerPath,
                                                    kPacketPath, kCardsPath,   kLimitPath,
                                                    kTicketPath, kOrderPath,   kJJBOrderPath};

inline Answer ok(const Value& msg) {
    return Answer::ok(Value{{"success", 1}, {"msg", msg}}.dump());
}
inline Answer answer(const Value& body) {
    return Answer::ok(body.dump());
}

// A claim of the product line `titleName`.
inline ClaimDetail claim(const std::string& titleName, const std::string& claimSn = "JJ20261201005") {
    ClaimDetail detail;
    detail.claimSn = claimSn;
    detail.titleName = titleName;
    return detail;
}

// The Sandbox's demo user's answers: a balance, the newcomer coupon, a best red packet of 5, one
// bound card with its limits, and the earnings.
inline void answerTheLoads(platform::FakeHttpClient& http) {
    http.respond(kIncomePath, ok({{"formattedRawInterest", "60.00"}}));
    http.respond(kBalancePath, answer({{"success", 1}, {"msg", ""}, {"cashBalance", 52380.5}}));
    http.respond(kNewcomerPath, ok({{"id", 7003}, {"amount", 2000}}));
    http.respond(kPacketPath, ok({{"id", 8001}, {"amount", 5}}));
    http.respond(kCardsPath, ok(Value::array({Value{{"id", "9001"},
                                                    {"cardNo", "6203080000001234"},
                                                    {"bankCode", "308"},
                                                    {"bankName", "招商银行"},
                                                    {"unbindStatus", 0}}})));
    http.respond(kLimitPath, ok({{"paySingle", 50000}, {"payOneDay", 200000}}));
    http.respond(kTicketPath, ok({{"incInterset", "12.50"}}));
}

// The order-confirm page pushed over an opener on a tab's stack, in a window of a phone's size.
struct PaymentPage {
    explicit PaymentPage(shelltest::ShellScope& scope, platform::Size screen = {375, 667})
        : http(scope.platform.http()),
          opener(std::make_shared<platform::ViewController>()),
          stack(std::make_shared<MainNavigationController>(opener)),
          app(scope.platform, stack, screen) {
        scope.platform.defaults().setObject(Value("login-token"), SessionKey::loginToken);
    }

    // Opens a claim purchase of `amount`, letting the answers arrive.
    void openClaim(const ClaimDetail& claimInfo, const std::string& amount,
                   const std::string& invitationCode = "",
                   std::chrono::milliseconds wait = std::chrono::seconds(1)) {
        open(makePaymentControllerViewController(claimInfo, std::nullopt, amount, invitationCode), wait);
    }
    void openJJB(const std::string& amount, const platform::Decimal& cashBalance) {
        open(makeJJBPaymentControllerViewController(amount, cashBalance), std::chrono::seconds(1));
    }
    void open(std::shared_ptr<platform::ViewController> screen, std::chrono::milliseconds wait) {
        page = std::dynamic_pointer_cast<PaymentControllerViewController>(screen);
        stack->pushViewController(std::move(screen), false);
        app.advance(wait);
    }

    std::shared_ptr<platform::Button> button(int64_t tag) {
        return std::dynamic_pointer_cast<platform::Button>(app.findByTag(tag));
    }
    bool awardSelected() { return selected(PaymentControllerViewController::kAwardBtnTag); }
    bool cashSelected() { return selected(PaymentControllerViewController::kCashBtnTag); }
    bool selected(int64_t tag) {
        const auto box = button(tag);
        EXPECT_NE(box, nullptr) << "the page does not show";
        return box && box->isSelected();
    }
    std::string payTitle() {
        const auto pay = button(PaymentControllerViewController::kPayBtnTag);
        EXPECT_NE(pay, nullptr) << "the page does not show";
        return pay ? pay->currentTitle() : std::string();
    }
    // Taps a check box through the window; false when the box ignores touches.
    bool tapBox(int64_t tag) {
        const auto box = button(tag);
        if (!box) return false;
        const platform::Rect bounds = box->bounds();
        return app.tapAt(box->convertPointToView({bounds.midX(), bounds.midY()}, nullptr)) == box;
    }
    bool tapPay() {
        const auto pay = button(PaymentControllerViewController::kPayBtnTag);
        return pay && app.tap(*pay);
    }
    // The claim order the pay button asks for now. It never leaves (its connection is refused):
    // the page stays as it was, once the failure's toast has gone.
    std::optional<platform::HttpRequest> orderAskedNow() {
        http.respondOnce(kOrderPath, Answer::unsent(platform::HttpError::Connection));
        const size_t before = http.requestsTo(kOrderPath).size();
        EXPECT_TRUE(tapPay());
        app.advance(std::chrono::seconds(5));
        const auto sent = http.requestsTo(kOrderPath);
        if (sent.size() != before + 1) return std::nullopt;
        return sent.back();
    }

    // The paths asked for, in order, of the page's own requests.
    std::vector<std::string> loadsMade() const {
        std::vector<std::string> made;
        for (const auto& request : http.requests()) {
            for (const auto& path : kLoadPaths) {
                if (request.url.ends_with("/" + path)) made.push_back(path);
            }
        }
        return made;
    }

    platform::FakeHttpClient& http;
    std::shared_ptr<platform::ViewController> opener;
    std::shared_ptr<MainNavigationController> stack;
    platform::testing::ScreenDriver app;
    std::shared_ptr<PaymentControllerViewController> page;
};

}  // namespace paymenttest
