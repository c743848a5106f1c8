/*
 * Drives ProductDetailController through the detail fixture: each test queues canned answers for
 * the claim, account and income paths, opens the page (optionally naming the opener, the layout
 * and the screen size), then types, taps or moves the simulated clock forward and checks labels,
 * button states, the HUD, the controllers pushed and the requests recorded. Answers must be queued
 * before open(), because the page asks for the claim and the account as it appears. In these tests
 * a respondOnce answer is used up before the standing answer for its path, in the order it was
 * queued.
 */
#include "Classes/claim/ProductDetailController.h"

#include <gtest/gtest.h>

#include "Classes/claim/ClaimIntrdouceController.h"
#include "Classes/claim/ProductDetailFormat.h"
#include "Classes/common/Tools.h"
#include "Classes/promo/WapActiveViewController.h"
#include "Classes/purchase/BuyReturnController.h"
#include "Classes/purchase/PaymentControllerViewController.h"
#include "DetailTestSupport.h"
#include "Platform/UIKit/NavigationItem.h"

using namespace std::chrono_literals;

namespace {

// Returns the label at the given index among the navigation title view's subviews. It returns null
// when there is no title view, when there are too few subviews, or when that subview is not a
// Label. Index 0 holds the claim's name and index 1 its bracketed serial.
const platform::Label* titleLine(ProductDetailController& page, size_t index) {
    const auto view = page.navigationItem().titleView();
    if (!view || view->subviews().size() <= index) return nullptr;
    return dynamic_cast<const platform::Label*>(view->subviews()[index].get());
}

// Every request recorded to the income path so far, in the order sent. The tests read front() for
// the first amount asked for and back() for the latest one.
std::vector<platform::HttpRequest> incomeRequests(detailtest::DetailFixture& f) {
    return f.scope.http().requestsTo(detailtest::kIncomePath);
}

}  // namespace

TEST(ProductDetailControllerTest, ShowsTheClaimItLoadsOnAppearing) {
    detailtest::DetailFixture f;
    f.answerClaim(detailtest::claimMsg());
    f.answerAccount(detailtest::verifiedAccount());
    f.open();
    ProductDetailController& page = *f.page;

    // One appearance means exactly one detail load. A second request here would mean the page
    // reloads on its own. The id and version fields are the ones the fixture's claim is asked for
    // by.
    const auto detailRequests = f.scope.http().requestsTo(detailtest::kDetailPath);
    ASSERT_EQ(detailRequests.size(), 1u);
    EXPECT_EQ(detailRequests[0].field("id"), "1003");
    EXPECT_EQ(detailRequests[0].field("version"), "1.1");
    EXPECT_EQ(f.scope.http().requestsTo(detailtest::kAccountPath).size(), 1u);

    // Each value taken from the claim must sit in some label: rate, term and unit, amount, count,
    // the calculation and guarantee texts Tools gives for codes 1 and 2, the repayment text and a
    // lone blank. The streamed text names whichever one is missing.
    for (const std::string& text :
         {std::string("12%"), std::string("6"), std::string("个月"), std::string("3,000,000.00"),
          std::string("871"), Tools::getCalcInterestMethod(1), Tools::getGuaranteeMethod(2),
          std::string("按月付息，到期还本"), std::string(" ")}) {
        EXPECT_NE(detailtest::labelShowing(*f.app, text), nullptr) << text;
    }
    ASSERT_NE(f.amount(), nullptr);
    EXPECT_EQ(f.amount()->placeholder(), "100.00 起投");
    EXPECT_TRUE(f.app->shows("34%")) << "the sold share in the ring";
    EXPECT_TRUE(f.app->shows("剩余可投  50,000.00"));
    EXPECT_TRUE(f.app->shows("递增金额  100.00"));
    // Before any amount is typed the income line already reads 0, so the buy section's header is
    // never blank.
    EXPECT_TRUE(f.app->shows("预计收益：0 元"));
    EXPECT_EQ(page.tableView()->numberOfRowsInSection(ProductDetailController::kInformation), 2)
        << "a claim guaranteed by a guarantor shows the guarantee row";

    ASSERT_NE(titleLine(page, 0), nullptr) << "the title view comes 0.4 s after the claim";
    EXPECT_EQ(titleLine(page, 0)->text(), "聚财鲸·6个月");
    EXPECT_LE(titleLine(page, 0)->sizeThatFits({}).width, titleLine(page, 0)->frame().width())
        << "the name is whole while the title view has room";
    EXPECT_EQ(titleLine(page, 1)->text(), "( JJ20261201003 )");

    // The account answer is the one the checks judge, and a claim without a code asks for
    // none: a logged-in buy goes straight to the order page.
    f.logIn();
    f.typeAmount("100");
    f.tapBuy();
    // The fixture's claim does not require a code, so the buy skips the invitation dialog and goes
    // straight to the order page.
    EXPECT_EQ(detailtest::invitationField(*f.app), nullptr);
    EXPECT_NE(f.app->visible<PaymentControllerViewController>(), nullptr);
}

TEST(ProductDetailControllerTest, RateAndLiquidityTexts) {
    using detailformat::liquidityText;
    using detailformat::rateText;
    // Whole numbers show bare and one decimal shows as one, yet 12.5 is expected with two places.
    // Any change to rateText must keep all of these forms, not just one fixed-place format.
    EXPECT_EQ(rateText(JsonNumber(8)), "8%");
    EXPECT_EQ(rateText(JsonNumber(8.5)), "8.5%");
    EXPECT_EQ(rateText(JsonNumber(12.5)), "12.50%");
    EXPECT_EQ(rateText(JsonNumber(10.456)), "10.46%");
    EXPECT_EQ(rateText(JsonNumber(10.455)), "10.46%") << "rounded half up on the exact decimal";
    EXPECT_EQ(rateText(JsonNumber()), "") << "no rate given shows blank, not 0.00%";

    // A default ClaimDetail has neither the redeem flag nor the transfer flag, so only the prefix
    // is left.
    ClaimDetail claim;
    EXPECT_EQ(liquidityText(claim), "投标后");
    claim.isRepurchasable = JsonNumber(1);
    claim.reperchaseFreq = JsonNumber(30);
    EXPECT_EQ(liquidityText(claim), "投标后30个月可赎回") << "no unit at all counts in months";
    claim.repurchaseFreqUnit = JsonNumber(0);
    EXPECT_EQ(liquidityText(claim), "投标后30日可赎回") << "any unit, 0 included, counts in days";
    // isTransferable is a string "1", while isRepurchasable is a JsonNumber. The transfer part is
    // appended after the redeem part, and each part keeps its own unit rule.
    claim.isTransferable = "1";
    claim.transferFreq = JsonNumber(90);
    claim.transferFreqUnit = JsonNumber(1);
    EXPECT_EQ(liquidityText(claim), "投标后30日可赎回90日可转让");
    // The two unit fields read differently. For redeem, any unit at all (0 included) means days.
    // For transfer, 1 gives days (the 90 above) and 0 gives months (the 90 here).
    claim.transferFreqUnit = JsonNumber(0);
    claim.isRepurchasable = JsonNumber(0);
    EXPECT_EQ(liquidityText(claim), "投标后90个月可转让");
}

TEST(ProductDetailControllerTest, InformationRowsFollowThePageAndTheClaim) {
    struct Case {
        const char* from;
        const char* transferable;
        int guarantor;
        int64_t rows;
    };
    // From oldClaimVC, a transferable claim without a guarantor gives 3 information rows, a
    // guaranteed one that is not transferable gives 2, and one with neither gives 1. An empty
    // opener or newClaimVC gives 1 whatever the flags.
    const Case cases[] = {{"oldClaimVC", "1", 0, 3},
                          {"oldClaimVC", "0", 1, 2},
                          {"oldClaimVC", "0", 0, 1},
                          {"", "1", 1, 1},
                          {"newClaimVC", "1", 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " transferable " + c.transferable);
        detailtest::DetailFixture f;
        platform::Value msg = detailtest::claimMsg();
        // A transfer frequency of 30 with unit 1 renders in days. That gives the newcomer branch
        // an exact text it must not show.
        msg["isTransferable"] = c.transferable;
        msg["transferFreq"] = 30;
        msg["transferFreqUnit"] = 1;
        msg["isGuaranteedByGuarantor"] = c.guarantor;
        f.answerClaim(msg);
        f.open(c.from);
        EXPECT_EQ(f.page->tableView()->numberOfRowsInSection(ProductDetailController::kInformation), c.rows);
        if (std::string(c.from) == "newClaimVC") {
            EXPECT_EQ(f.badge(), nullptr) << "a newcomer page never shows the reward badge";
            EXPECT_FALSE(f.app->shows("投标后30日可转让")) << "and leaves the liquidity text alone";
        } else {
            EXPECT_NE(f.badge(), nullptr);
        }
    }
}

TEST(ProductDetailControllerTest, RewardBadgeHiddenByTheClaimOrTheOpener) {
    // The badge shows only when the claim's isValidX and the opener's isValidX_fromSuper are both
    // "1". A "0" on either side hides it.
    for (const auto& [claimFlag, openerFlag, hidden] :
         std::vector<std::tuple<std::string, std::string, bool>>{
             {"0", "1", true}, {"1", "0", true}, {"1", "1", false}}) {
        detailtest::DetailFixture f;
        platform::Value msg = detailtest::claimMsg();
        msg["isValidX"] = claimFlag;
        f.answerClaim(msg);
        f.isValidX_fromSuper = openerFlag;
        f.open();
        EXPECT_EQ(f.badge() == nullptr, hidden) << claimFlag << openerFlag;
    }
}

TEST(ProductDetailControllerTest, ProductLinesAndTransferredClaims) {
    {
        detailtest::DetailFixture f;
        platform::Value msg = detailtest::claimMsg();
        msg["titleName"] = "zhaocaijing";
        msg["minBidAmount"] = 2000;
        msg["stepAmount"] = 2000;
        f.answerClaim(msg);
        // Opened from newClaimVC with the Newer layout and titleName zhaocaijing, this is the
        // trial product. The field is fixed at the 2000 minimum and disabled, and its income is
        // asked for without any typing.
        f.open("newClaimVC", "NewerProductDetailController");
        EXPECT_EQ(f.page->layout(), ProductDetailController::Layout::Newer);
        EXPECT_TRUE(f.app->shows("新手专享"));
        ASSERT_NE(f.amount(), nullptr);
        EXPECT_EQ(f.amount()->text(), "2000");
        EXPECT_FALSE(f.amount()->isEnabled());
        EXPECT_NE(detailtest::labelShowing(*f.app, "*投资1元享2000元收益(限购一次)"), nullptr);
        const auto income = incomeRequests(f);
        ASSERT_FALSE(income.empty()) << "the trial's income is asked for at once";
        EXPECT_EQ(income.back().field("bidAmount"), "2000");
        EXPECT_TRUE(f.app->shows("剩余可投  50,000.00"));
        EXPECT_FALSE(f.app->shows("递增金额  100.00")) << "no step for the trial";
    }
    // At 375 points the cap hint keeps its bracketed suffix, and at 320 the suffix is dropped.
    // type 2 switches the term and amount captions to the transfer ones.
    for (const double width : {375.0, 320.0}) {
        detailtest::DetailFixture f;
        platform::Value msg = detailtest::claimMsg();
        msg["titleName"] = "wangcaijing";
        msg["type"] = 2;
        f.answerClaim(msg);
        f.open("oldClaimVC", "ProductDetailController", {width, 568});
        EXPECT_NE(detailtest::labelShowing(
                      *f.app, width > 320 ? "*100元起投限购5000元(限购一次)" : "*100元起投限购5000元"),
                  nullptr);
        EXPECT_TRUE(f.app->shows("转让期限"));
        EXPECT_FALSE(f.app->shows("投资期限"));
        EXPECT_TRUE(f.app->shows("转让债权"));
        EXPECT_FALSE(f.app->shows("借款金额"));
    }
}

TEST(ProductDetailControllerTest, ClosedClaimsDisableBuying) {
    // claimStatus 1 to 4 each have their own closed title. Statuses 5 and 0 both keep kBuyTitle,
    // but only 0 enables anything, so 5 shows the buy title on a disabled button.
    const std::pair<int, const char*> cases[] = {{1, "还款进行中"},
                                                 {2, "还款已结束"},
                                                 {3, "已满额"},
                                                 {4, "已流标"},
                                                 {5, ProductDetailController::kBuyTitle},
                                                 {0, ProductDetailController::kBuyTitle}};
    for (const auto& [status, title] : cases) {
        SCOPED_TRACE(status);
        detailtest::DetailFixture f;
        platform::Value msg = detailtest::claimMsg();
        msg["claimStatus"] = status;
        f.answerClaim(msg);
        f.open();
        ASSERT_NE(f.buy(), nullptr);
        EXPECT_EQ(f.buy()->title(), title);
        EXPECT_EQ(f.buy()->isEnabled(), status == 0);
        EXPECT_EQ(f.amount()->isEnabled(), status == 0);
        EXPECT_EQ(f.allIn()->isEnabled(), status == 0);
    }
}

TEST(ProductDetailControllerTest, InvitationNeedFollowsEachLoadAndErrorsKeepThePage) {
    detailtest::DetailFixture f;
    platform::Value msg = detailtest::claimMsg();
    msg["hasInvitationCode"] = "1";
    // The first detail and account requests get failure answers. Later requests fall through to
    // the answers set by answerClaim and answerAccount, so the page recovers on its next load.
    f.scope.http().respondOnce(detailtest::kDetailPath,
                               detailtest::Answer::ok(R"({"success":0,"msg":"该产品不存在"})"));
    f.scope.http().respondOnce(detailtest::kAccountPath,
                               detailtest::Answer::ok(R"({"success":0,"msg":"请先登录"})"));
    f.answerClaim(msg);
    f.answerAccount(detailtest::verifiedAccount());
    f.open();
    ASSERT_NE(f.app->hud(), nullptr);
    EXPECT_EQ(f.app->hud()->status, "该产品不存在");
    EXPECT_EQ(f.app->hud()->kind, platform::ProgressHUD::Kind::Error);
    EXPECT_FALSE(f.app->shows("100.00 起投")) << "no claim shown";
    EXPECT_FALSE(f.app->shows("12%"));
    EXPECT_EQ(detailtest::invitationField(*f.app), nullptr) << "nothing known about the claim yet";

    // Covered and shown again: both are asked again.
    f.navigation->pushViewController(std::make_shared<platform::ViewController>(), false);
    f.app->runUntilIdle();
    f.navigation->popViewController(false);
    f.app->advance(1s);
    EXPECT_EQ(f.scope.http().requestsTo(detailtest::kDetailPath).size(), 2u);
    ASSERT_TRUE(f.app->shows("100.00 起投")) << "the claim is shown";
    f.app->advance(5s);  // the error toast's mask takes every tap until it goes

    // A logged-in buy asks for the code, and with it reaches the order page: the account
    // answer judged is the verified one, the refused one changed nothing.
    f.logIn();
    f.typeAmount("500");
    f.tapBuy();
    ASSERT_NE(detailtest::invitationField(*f.app), nullptr) << "a claim that needs a code asks for it";
    // This uses respond rather than respondOnce, so every code check from here on is accepted.
    f.scope.http().respond(detailtest::kInvitationPath,
                           detailtest::Answer::ok(R"({"success":1,"msg":"邀请码验证通过"})"));
    ASSERT_TRUE(f.app->typeInto(detailtest::kInvitationPlaceholder, "JJ2026"));
    ASSERT_TRUE(f.app->tap("确认"));
    f.app->runUntilIdle();
    ASSERT_NE(f.app->visible<PaymentControllerViewController>(), nullptr);

    // Back from the order page the claim is loaded again, and the code is asked for again.
    f.navigation->popViewController(false);
    f.app->advance(1s);
    // Coming back from the order page makes a third load. The code accepted before counts only for
    // the load it was checked under.
    EXPECT_EQ(f.scope.http().requestsTo(detailtest::kDetailPath).size(), 3u);
    f.tapBuy();
    EXPECT_NE(detailtest::invitationField(*f.app), nullptr)
        << "a claim that needs a code needs it again after each load";
}

TEST(ProductDetailControllerTest, StepRuleOnEndOfEditing) {
    struct Case {
        const char* amount;
        platform::Value minimum;
        platform::Value step;
        bool passes;
    };
    // The step is counted from the minimum. 150 with step 100 leaves 50, so it fails; 300 passes.
    // 50 is below the minimum and still raises the step toast. An empty field passes. A zero or
    // missing step fails every amount. 100.3 with step 0.1 passes because the check uses decimal
    // arithmetic. 1000.9 fails.
    const Case cases[] = {
        {"150", 100, 100, false},    {"300", 100, 100, true},     {"50", 100, 100, false},
        {"", 100, 100, true},        {"300", 100, 0, false},      {"300", 100, platform::Value(), false},
        {"100.3", 100, 0.1, true},  // exact: a binary float leaves a remainder here
        {"100.35", 100, 0.1, false}, {"1000.9", 100, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " step " + c.step.dump());
        detailtest::DetailFixture f;
        platform::Value msg = detailtest::claimMsg();
        msg["minBidAmount"] = c.minimum;
        // A null step means the key is erased, not sent as null, so the absent-step path is the
        // one tested.
        if (c.step.is_null()) {
            msg.erase("stepAmount");
        } else {
            msg["stepAmount"] = c.step;
        }
        f.answerClaim(msg);
        // An income answer is queued so that a passing amount has something to ask for. The check
        // below looks only at the request.
        f.answerIncome({{"formattedRawInterest", "1.00"}});
        f.open();
        // The requests and HUD left by the load are cleared, so the toast and income checks see
        // only what typing produced.
        f.scope.http().clearRequests();
        platform::ProgressHUD::dismiss();
        f.typeAmount(c.amount);
        EXPECT_EQ(f.buy()->isEnabled(), c.passes);
        const bool toast = f.app->hud() && f.app->hud()->status == ProductDetailController::kStepMessage;
        EXPECT_EQ(toast, !c.passes);
        // *c.amount is false for the empty string. An empty field passes the rule but asks for no
        // income.
        if (c.passes && *c.amount) {
            ASSERT_FALSE(incomeRequests(f).empty()) << "a passing amount asks for its income";
            EXPECT_EQ(incomeRequests(f).front().field("bidAmount"), c.amount);
        }
    }
}

TEST(ProductDetailControllerTest, ExpectedIncomePreview) {
    struct Case {
        platform::Value msg;
        bool shown;
        std::string income;
        std::string percent;
        std::string badge;
    };
    // The bonus part is added only when formattedBonusRate is not "0". The second case keeps the
    // plain line despite a cash bonus, yet its badge still reads +0%. A missing
    // formattedRawInterest hides the line and leaves the badge on productCell_jiang.
    const Case cases[] = {
        {{{"formattedRawInterest", "12.50"}, {"formattedCashBonus", "3.00"}, {"formattedBonusRate", "1.0"}},
         true,
         "预计收益：12.50 元,奖励收益：3.00 元 (+1.0%)",
         "+1.0%",
         "productDetail_jiang"},
        {{{"formattedRawInterest", "12.50"}, {"formattedCashBonus", "0.50"}, {"formattedBonusRate", "0"}},
         true,
         "预计收益：12.50 元",
         "+0%",
         "productDetail_jiang"},
        {{{"formattedRawInterest", "1,212.50"},
          {"formattedCashBonus", "1,003.00"},
          {"formattedBonusRate", "1.0"}},
         true,
         "预计收益：1,212.50 元,奖励收益：1,003.00 元 (+1.0%)",
         "+1.0%",
         "productDetail_jiang"},
        {{{"formattedCashBonus", "3.00"}}, false, "", "", "productCell_jiang"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.msg.dump());
        detailtest::DetailFixture f;
        f.answerClaim(detailtest::claimMsg());
        f.answerIncome(c.msg);
        f.open();
        f.typeAmount("1000");
        const auto income = f.income();
        EXPECT_EQ(income != nullptr, c.shown);
        EXPECT_EQ(income ? income->text() : "", c.income);
        if (c.shown) {
            const auto rate = detailtest::badgeRateLabel(*f.app);
            ASSERT_NE(rate, nullptr) << "the bonus rate shows on the badge";
            EXPECT_EQ(rate->text(), c.percent);
        }
        ASSERT_NE(f.badge(), nullptr);
        EXPECT_EQ(f.badge()->image().name(), c.badge);
    }
}

TEST(ProductDetailControllerTest, IncomeIsAskedOnlyForAnAmountAndShowsTheNewestAmountsAnswer) {
    detailtest::DetailFixture f;
    f.answerClaim(detailtest::claimMsg());
    f.open();
    EXPECT_TRUE(incomeRequests(f).empty()) << "an empty field asks for nothing";
    // Neither 0 nor a non-number is an amount, so both ask for nothing.
    f.typeAmount("0");
    f.typeAmount("abc");
    EXPECT_TRUE(incomeRequests(f).empty());

    // The answer for 100 comes after the one for 1000.5: the field says 1000.5, so does the income.
    f.scope.http().respondOnce(
        detailtest::kIncomePath,
        detailtest::Answer::ok(detailtest::ok({{"formattedRawInterest", "1.00"}})).after(3s));
    f.scope.http().respondOnce(
        detailtest::kIncomePath,
        detailtest::Answer::ok(detailtest::ok({{"formattedRawInterest", "1.00"}})).after(3s));
    f.scope.http().respond(
        detailtest::kIncomePath,
        detailtest::Answer::ok(detailtest::ok({{"formattedRawInterest", "10.05"}})).after(1s));
    f.amount()->setText("100");
    // Calling getReceivableIncludeAct directly sends one income request for whatever text the
    // field holds at that moment.
    f.page->getReceivableIncludeAct();
    f.amount()->setText("1000.5");
    f.page->getReceivableIncludeAct();
    f.page->getReceivableIncludeAct();
    f.app->advance(5s);
    const auto requests = incomeRequests(f);
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].field("bidAmount"), "100");
    EXPECT_EQ(requests[2].field("bidAmount"), "1000.5") << "the amount is sent as typed";
    EXPECT_EQ(requests[2].field("claimSn"), "JJ20261201003");
    EXPECT_EQ(f.income()->text(), "预计收益：10.05 元");
}

TEST(ProductDetailControllerTest, AllInTakesTheRemainingAmountAndBack) {
    detailtest::DetailFixture f;
    platform::Value msg = detailtest::claimMsg();
    // The remaining amount has a fraction, to show that all-in copies it as 50000.5 without
    // rounding.
    msg["residueValue"] = 50000.5;
    f.answerClaim(msg);
    f.answerIncome({{"formattedRawInterest", "3000.03"}});
    f.open();
    // 150 fails the step rule, so buy is disabled. All-in must enable it again with the remaining
    // amount.
    f.typeAmount("150");
    EXPECT_FALSE(f.buy()->isEnabled());
    ASSERT_NE(f.allIn(), nullptr);
    EXPECT_EQ(f.allIn()->image().name(), "quanbaole_0") << "not all in yet";

    EXPECT_TRUE(f.app->tap("全投"));
    f.app->runUntilIdle();
    EXPECT_EQ(f.allIn()->image().name(), "quanbaole") << "the button shows the page is all in";
    EXPECT_EQ(f.amount()->text(), "50000.5");
    EXPECT_TRUE(f.buy()->isEnabled());
    EXPECT_EQ(incomeRequests(f).back().field("bidAmount"), "50000.5");
    EXPECT_EQ(f.income()->text(), "预计收益：3000.03 元");

    // A second tap undoes all-in. It clears the field and resets the income line to a form with an
    // ASCII colon and no spaces, unlike the one shown before typing. Both forms are pinned.
    EXPECT_TRUE(f.app->tap("全投"));
    f.app->runUntilIdle();
    EXPECT_EQ(f.allIn()->image().name(), "quanbaole_0") << "no longer all in";
    EXPECT_EQ(f.amount()->text(), "");
    EXPECT_EQ(f.income()->text(), "预计收益: 0元");
    EXPECT_EQ(detailtest::badgeRateLabel(*f.app), nullptr) << "the bonus rate is hidden";
    ASSERT_NE(f.badge(), nullptr);
    EXPECT_EQ(f.badge()->image().name(), "productCell_jiang");
}

TEST(ProductDetailControllerTest, KeyboardDoneButtonAndViewShift) {
    detailtest::DetailFixture f;
    f.answerClaim(detailtest::claimMsg());
    f.open();
    const platform::Rect before = f.page->view()->frame();
    const auto field = f.amount();
    f.app->type(*field, "200");
    f.app->runUntilIdle();
    const auto done = std::dynamic_pointer_cast<platform::Button>(f.app->find("完成"));
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->window(), f.app->windowPtr());
    // On the 375×667 window the done button sits at the bottom left: x 0, y 604, width 125, height
    // 73.
    EXPECT_EQ(done->frame(), (platform::Rect{0, 667 - 63, 375.0 / 3, 73}));
    // The view moved up by as much as leaves the keyboard's room below the field.
    const platform::Rect shifted = f.page->view()->frame();
    // The view moves up and grows by the same amount, so its bottom edge stays put. The field's
    // bottom then lies kShiftThreshold above the view's old height.
    const double moveY = before.y() - shifted.y();
    EXPECT_GT(moveY, 0);
    EXPECT_EQ(shifted.height(), before.height() + moveY);
    EXPECT_FLOAT_EQ(float(before.height() - field->convertRectToView(field->bounds(), nullptr).maxY()),
                    float(ProductDetailController::kShiftThreshold));
    // One ResizeView animation is expected for the shift and a second for the restore. Any extra
    // would mean a double shift.
    EXPECT_EQ(f.scope.animations().named("ResizeView").size(), 1u);

    EXPECT_TRUE(f.app->tap("完成"));
    f.app->runUntilIdle();
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(done->window(), nullptr) << "the button leaves with the keyboard";
    EXPECT_EQ(f.page->view()->frame(), before);
    EXPECT_EQ(f.scope.animations().named("ResizeView").size(), 2u);
}

TEST(ProductDetailControllerTest, TheFirstInformationRowOpensTheInformationPagesOrTheActivityPage) {
    {
        detailtest::DetailFixture f;
        f.answerClaim(detailtest::claimMsg());
        // From oldClaimVC the first row opens ClaimIntrdouceController for the claim's serial.
        // From newClaimVC it opens WapActiveViewController at the claim's detailUrl.
        f.open("oldClaimVC");
        ASSERT_TRUE(f.app->tap("项目详情"));
        f.app->runUntilIdle();
        const auto pages = f.app->visible<ClaimIntrdouceController>();
        ASSERT_NE(pages, nullptr);
        EXPECT_EQ(pages->claimSn, "JJ20261201003");
    }
    {
        detailtest::DetailFixture f;
        f.answerClaim(detailtest::claimMsg());
        f.open("newClaimVC");
        ASSERT_TRUE(f.app->tap("项目详情"));
        f.app->runUntilIdle();
        const auto web = f.app->visible<WapActiveViewController>();
        ASSERT_NE(web, nullptr);
        EXPECT_EQ(web->urlStr, "https://m.test/claim/1003.htm");
        EXPECT_EQ(web->titles, "活动介绍");
    }
    {
        detailtest::DetailFixture f;
        platform::Value msg = detailtest::claimMsg();
        // Without detailUrl, the newcomer page's row has nowhere to go, so the tap leaves the page
        // on top.
        msg.erase("detailUrl");
        f.answerClaim(msg);
        f.open("newClaimVC");
        f.app->tap("项目详情");
        f.app->runUntilIdle();
        EXPECT_EQ(f.app->visibleViewController(), f.page) << "no page to open";
    }
}

TEST(ProductDetailControllerTest, TheResultPageReturnsToTheDetailPageWhichLoadsAgain) {
    detailtest::DetailFixture f;
    f.logIn();  // the buyer's session, which the result's back needs
    f.answerClaim(detailtest::claimMsg());
    f.open();
    // Order and result pages are stacked over the detail page, as a finished purchase leaves them.
    f.navigation->pushViewController(std::make_shared<PaymentControllerViewController>(), false);
    auto result = std::make_shared<BuyReturnController>();
    f.navigation->pushViewController(result, false);
    f.app->runUntilIdle();
    // A sold-out claim is queued for the reload: status 3 and nothing remaining.
    platform::Value sold = detailtest::claimMsg();
    sold["residueValue"] = 0;
    sold["residueValueF"] = "0.00";
    sold["claimStatus"] = 3;
    f.answerClaim(sold);

    result->doClickBackAction();
    f.app->advance(1s);
    EXPECT_EQ(f.app->visibleViewController(), f.page);
    // Only the detail page is left, so back returned past the order page rather than one step.
    EXPECT_EQ(f.navigation->viewControllers().size(), 1u);
    EXPECT_EQ(f.scope.http().requestsTo(detailtest::kDetailPath).size(), 2u);
    EXPECT_EQ(f.buy()->title(), "已满额");
    EXPECT_TRUE(f.app->shows("剩余可投  0.00"));
}
