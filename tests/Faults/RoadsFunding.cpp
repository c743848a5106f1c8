// The roads of the money screens: withdrawal, recharge, the cards and the balance log.
#include <gtest/gtest.h>

#include "Classes/common/StoryboardNames.h"
#include "Classes/funding/AuthenticationVC.h"
#include "Classes/funding/ChargeReturnViewController.h"
#include "Classes/funding/ChargeViewController.h"
#include "Classes/funding/ForgottenTradePwdFlow.h"
#include "Classes/funding/FundingRoutes.h"
#include "Classes/funding/MobileNumberVerificationVC.h"
#include "Classes/funding/ModTradViewController.h"
#include "Classes/funding/RZViewController.h"
#include "Classes/funding/SetTradViewController.h"
#include "Classes/funding/TiXianDetailController.h"
#include "Classes/funding/TradePasswordFormViews.h"
#include "Classes/funding/TradePwdView.h"
#include "Classes/funding/newTradePwdVC.h"
#include "Faults/FaultRoads.h"
#include "Platform/UIKit/Storyboard.h"

namespace faults {

namespace {

// Pushing the page is enough to start all five of the page's loads listed below.
void openWithdrawal(Harness& h) {
    h.push(makeChargeViewController());
}

// The withdrawal page with its card, place and withdrawable amount in.
void openWithdrawalShown(Harness& h) {
    // The province and city text shows only after the card's place has loaded. Settling afterwards
    // leaves no request in flight for the next step.
    openWithdrawal(h);
    ASSERT_TRUE(h.waitFor("广东省 深圳市"));
    ASSERT_TRUE(h.settle());
}

namespace Form = TradePasswordForm;

// Instantiates the scene from the named storyboard as the given screen type.
template <class Screen>
std::shared_ptr<Screen> fundingScene(const char* storyboard, const char* identifier) {
    return platform::Storyboard::named(storyboard)->instantiate<Screen>(identifier);
}

// Asks for the code on the screen showing the code button and types the one the Sandbox sent.
void typeSentCode(Harness& h, const std::string& mobile) {
    // The Sandbox records the code it sent for the mobile. Pumping until that record is non-empty
    // means the request answered before its code is typed.
    h.tap("获取验证码");
    ASSERT_TRUE(h.pumpUntil([&] { return !h.server().lastSmsCode(mobile).empty(); }));
    ASSERT_TRUE(h.settle());
    h.type(Form::kCodePlaceholder, h.server().lastSmsCode(mobile));
}

// The first step of the forgotten trade password lives in the second storyboard.
void openForgottenFlow(Harness& h) {
    h.push(
        fundingScene<MobileNumberVerificationVC>(kSecondStoryboard, MobileNumberVerificationVC::kIdentifier));
}

// The forgotten trade password's first step done: the identity page shows.
void toIdentityStep(Harness& h) {
    // Each step waits for the next screen before typing. The early return is needed because
    // typeSentCode's assertions return only from itself.
    openForgottenFlow(h);
    ASSERT_TRUE(h.settle());
    h.type(Form::kMobilePlaceholder, "13800000001");
    typeSentCode(h, "13800000001");
    if (::testing::Test::HasFatalFailure()) return;
    h.tap(Form::kNextTitle);
    ASSERT_TRUE(h.pumpUntil([&] { return h.app().visible<AuthenticationVC>() != nullptr; }));
    ASSERT_TRUE(h.settle());
    h.type(Form::kNamePlaceholder, "林海燕");
    h.type(Form::kIdNumberPlaceholder, "440301199203150021");
}

}  // namespace

// All five loads come from opening the withdrawal page, so each path gets a road with the same
// name and act.
std::vector<Road> fundingRoads() {
    std::vector<Road> roads;
    for (const char* path : {"bank/getBankMessage.htm", "common/province/list.htm", "common/city/list.htm",
                             "asset/assetInfo.htm", "pay/queryPayLimit.htm"}) {
        roads.push_back(Road{.path = path, .name = "WithdrawalPage", .act = openWithdrawal});
    }
    // Typing the amount is what asks for the fee, so it is the act, on a page already shown and
    // settled.
    roads.push_back(Road{
        .path = "pay/withDraw/getWithDrawMessage.htm",
        .name = "WithdrawalFee",
        .prepare = openWithdrawalShown,
        .act = [](Harness& h) { h.type(ChargeViewController::kAmountPlaceholder, "100"); },
    });
    // Prepare types 100 and waits for the amount after fees, so the fee request has answered. It
    // then submits and types the password, leaving only the confirm tap for act. The next road
    // copies this prepare through roads.back(), so nothing may be pushed between the two.
    roads.push_back(Road{
        .path = "pay/withdrawToLianLian.htm",
        .name = "Withdrawal",
        .money = true,
        .checksOutcome = true,
        .findsItsResult = true,
        .prepare =
            [](Harness& h) {
                openWithdrawalShown(h);
                if (::testing::Test::HasFatalFailure()) return;
                h.type(ChargeViewController::kAmountPlaceholder, "100");
                ASSERT_TRUE(h.waitFor("98.00元"));
                ASSERT_TRUE(h.settle());
                h.tap(ChargeViewController::kSubmitTitle);
                h.type(TradePwdView::kPlaceholder, "123456");
            },
        .act = [](Harness& h) { h.tap(TradePwdView::kConfirmTitle); },
        .showsSuccess = [](Harness& h) { return h.app().visible<ChargeReturnViewController>() != nullptr; },
    });
    // The withdrawal went through: its result page asks how it stands. What the server took it
    // may say (the application was made); only the poll's own answer may say it succeeded.
    roads.push_back(Road{
        .path = "pay/withdrawResult.htm",
        .name = "WithdrawalResult",
        .prepare = roads.back().prepare,  // the withdrawal's, to its password
        .act = [](Harness& h) { h.tap(TradePwdView::kConfirmTitle); },
        .showsSuccess = [](Harness& h) { return h.app().shows("提现申请成功，请耐心等待银行卡资金到账"); },
    });
    // The record id is set before the push, so the detail's load asks for that record.
    roads.push_back(
        Road{.path = "user/withdrawStatus.htm", .name = "WithdrawalDetail", .act = [](Harness& h) {
                 auto detail = std::make_shared<TiXianDetailController>();
                 detail->recordId = "1";
                 h.push(detail);
             }});
    // Same path as the first withdrawal-page load, but from the recharge screen; the name keeps
    // the two roads apart.
    roads.push_back(Road{.path = "bank/getBankMessage.htm", .name = "RechargePage", .act = [](Harness& h) {
                             h.push(makeTiXianViewController());
                         }});
    // A new user verifies the real name; a verified user without a card types one in.
    roads.push_back(Road{
        .path = "pay/idCardVerfiy.htm",
        .name = "RealName",
        .changesSession = true,
        .user = "13800000002",
        .prepare =
            [](Harness& h) {
                // The user given is the one without a verified real name. showsSuccess passes
                // leftForItsResult whether the form is still visible.
                h.push(makeRZViewController());
                h.type("请输入真实姓名", "王小明");
                h.type("请输入身份证号码", "11010519491231002X");
            },
        .act = [](Harness& h) { h.tap(RZViewController::kOkTitle); },
        .showsSuccess =
            [](Harness& h) { return leftForItsResult(h, h.app().visible<RZViewController>() != nullptr); },
    });
    // read is set here as well as by name: the name is not in kReads, and the call comes from
    // typing rather than from a load.
    roads.push_back(Road{.path = "pay/queryCardBin.htm",
                         .name = "CardNumber",
                         .read = true,
                         .user = "13800000003",
                         .prepare = [](Harness& h) { h.push(makeBindCardController()); },
                         .act =
                             [](Harness& h) {
                                 // The page writes the field itself, in groups of four: the driver
                                 // sees its keys refused.
                                 const auto field = h.app().findTextField("请输入银行卡号");
                                 ASSERT_NE(field, nullptr);
                                 h.app().type(*field, "6201020000005678");
                             }});
    // Setting the first trade password (a new user) and changing it.
    roads.push_back(Road{
        .path = "mobileCode/ios/changeTPwd.htm", .name = "TradePasswordCode", .act = [](Harness& h) {
            // There is no prepare: pushing the screen and tapping the code button are both the
            // act.
            h.push(fundingScene<ModTradViewController>(kMainStoryboard, ModTradViewController::kIdentifier));
            h.tap("获取验证码");
        }});
    roads.push_back(Road{
        .path = "pay/changeTradePwd.htm",
        .name = "FirstTradePassword",
        .user = "13800000002",
        .prepare =
            [](Harness& h) {
                // Uses the new user's number for the code, and types the same six digits into both
                // fields so the form's two entries match.
                h.push(
                    fundingScene<SetTradViewController>(kMainStoryboard, SetTradViewController::kIdentifier));
                typeSentCode(h, "13800000002");
                h.type(Form::kNewPlaceholder, "246810");
                h.type(Form::kConfirmPlaceholder, "246810");
            },
        .act = [](Harness& h) { h.tap("确定"); },
        .showsSuccess =
            [](Harness& h) {
                return leftForItsResult(h, h.app().visible<SetTradViewController>() != nullptr);
            },
    });
    // The forgotten trade password, step by step.
    roads.push_back(
        Road{.path = "user/forgetTradePwd.htm", .name = "ForgottenTradePassword", .act = openForgottenFlow});
    // Prepare types the mobile, so the code button's tap in act is what sends the path.
    roads.push_back(Road{.path = "user/getChangeTpwdPhoneCode.htm",
                         .name = "ForgottenTradePasswordCode",
                         .prepare =
                             [](Harness& h) {
                                 openForgottenFlow(h);
                                 ASSERT_TRUE(h.settle());
                                 h.type(Form::kMobilePlaceholder, "13800000001");
                             },
                         .act = [](Harness& h) { h.tap("获取验证码"); }});
    // The code is asked for and typed in prepare, so the only request act makes is the step-two
    // check behind 下一步.
    roads.push_back(Road{
        .path = "user/forgetTradePwd/step2.htm",
        .name = "ForgottenTradePasswordMobile",
        .prepare =
            [](Harness& h) {
                openForgottenFlow(h);
                ASSERT_TRUE(h.settle());
                h.type(Form::kMobilePlaceholder, "13800000001");
                typeSentCode(h, "13800000001");
            },
        .act = [](Harness& h) { h.tap(Form::kNextTitle); },
        .showsSuccess = [](Harness& h) { return h.app().visible<AuthenticationVC>() != nullptr; },
    });
    roads.push_back(Road{
        .path = "user/forgetTradePwd/step3.htm",
        .name = "ForgottenTradePasswordIdentity",
        .prepare = toIdentityStep,
        .act = [](Harness& h) { h.tap(Form::kNextTitle); },
        .showsSuccess = [](Harness& h) { return h.app().visible<newTradePwdVC>() != nullptr; },
    });
    // The identity step has to be passed first, waiting for the new-password screen, and both
    // new-password fields get the same value before act taps 确定.
    roads.push_back(Road{
        .path = "user/forgetTradePwd/step4.htm",
        .name = "ForgottenTradePasswordNew",
        .prepare =
            [](Harness& h) {
                toIdentityStep(h);
                if (::testing::Test::HasFatalFailure()) return;
                h.tap(Form::kNextTitle);
                ASSERT_TRUE(h.pumpUntil([&] { return h.app().visible<newTradePwdVC>() != nullptr; }));
                ASSERT_TRUE(h.settle());
                h.type(Form::kNewPlaceholder, "112233");
                h.type(Form::kConfirmPlaceholder, "112233");
            },
        .act = [](Harness& h) { h.tap("确定"); },
        .showsSuccess =
            [](Harness& h) { return leftForItsResult(h, h.app().visible<newTradePwdVC>() != nullptr); },
    });
    // The order here is kept: the WithdrawalResult road depends on the road pushed just before it.
    return roads;
}

}  // namespace faults
