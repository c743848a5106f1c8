// The expected income line sits in a section header, which the table makes anew whenever it lays
// the header out again (after each reload: every appearance loads the claim again). The line the
// user reads holds the income of the amount in the field, whichever comes first, the income's
// answer or that layout; an answer for another amount never stands beside it.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>

#include "Classes/claim/ClaimIntrdouceController.h"
#include "DetailTestSupport.h"
#include "Platform/UIKit/NavigationBar.h"
#include "Platform/UIKit/TableView.h"

using namespace std::chrono_literals;

namespace {

constexpr const char* kNoIncome = "预计收益：0 元";
constexpr const char* kIncomeOf1000 = "预计收益：60.00 元,奖励收益：5.00 元 (+1.0%)";

platform::Value incomeOf1000() {
    return {{"formattedRawInterest", "60.00"}, {"formattedCashBonus", "5.00"}, {"formattedBonusRate", "1.0"}};
}

// The income line as the user reads it: the label in the buy section's header that the table
// holds now, not one in a header it has replaced; empty when the line is hidden.
std::string shownIncomeLine(detailtest::DetailFixture& f) {
    f.app->runUntilIdle();
    const auto header = f.page->tableView()->headerViewForSection(ProductDetailController::kBuy);
    if (!header) return "(no header in view)";
    const auto labels = f.app->findAllIn<platform::Label>(*header);
    return labels.empty() ? "" : labels.front()->text();
}

// 项目详情, then the bar's back: the page shows again and loads the claim anew.
void toTheInformationPagesAndBack(detailtest::DetailFixture& f) {
    ASSERT_TRUE(f.app->tap("项目详情"));
    f.app->advance(1s);
    ASSERT_NE(f.app->visible<ClaimIntrdouceController>(), nullptr);
    const auto item = f.navigation->topViewController()->navigationItem().leftBarButtonItem();
    const auto back = item ? item->view() : f.navigation->navigationBar().backButton();
    ASSERT_TRUE(back && f.app->tap(*back));
    f.app->advance(1s);
    ASSERT_EQ(f.app->visibleViewController(), f.page);
}

struct Return {
    const char* name;
    platform::Size screen;
    // How long the server takes over the income: no time lands its answer before the table lays
    // out the sections the claim's answer reloaded; a little lands it after.
    std::chrono::milliseconds incomeTime;
    platform::Value income = incomeOf1000();
    std::string line = kIncomeOf1000;
    std::string bonusRate = "+1.0%";  // on the reward badge; empty: the plain badge
};

void PrintTo(const Return& row, std::ostream* out) {
    *out << row.name;
}

const Return kReturns[] = {
    {"AnswerBeforeTheLayout_320x568", {320, 568}, 0ms},
    {"AnswerBeforeTheLayout_375x667", {375, 667}, 0ms},
    {"AnswerBeforeTheLayout_414x736", {414, 736}, 0ms},
    {"AnswerAfterTheLayout_320x568", {320, 568}, 10ms},
    {"AnswerAfterTheLayout_375x667", {375, 667}, 10ms},
    {"AnswerAfterTheLayout_414x736", {414, 736}, 10ms},
    // An answer without interest hides the line; the page showing again does not bring back a 0.
    {"AnswerWithoutInterest",
     {375, 667},
     0ms,
     {{"formattedCashBonus", "5.00"}, {"formattedBonusRate", "1.0"}},
     "",
     ""},
};

class ProductDetailIncomeLineTest : public ::testing::TestWithParam<Return> {};

}  // namespace

TEST_P(ProductDetailIncomeLineTest, AfterAReturnTheLineShowsTheIncomeOfTheAmountTyped) {
    const Return& row = GetParam();
    detailtest::DetailFixture f;
    f.answerClaim(detailtest::claimMsg());
    f.scope.http().respond(detailtest::kIncomePath,
                           detailtest::Answer::ok(detailtest::ok(row.income)).after(row.incomeTime));
    f.open("oldClaimVC", "ProductDetailController", row.screen);
    f.typeAmount("1000");
    f.app->advance(1s);
    ASSERT_EQ(shownIncomeLine(f), row.line);

    const size_t asked = f.scope.http().requestsTo(detailtest::kIncomePath).size();
    toTheInformationPagesAndBack(f);
    if (HasFatalFailure()) return;
    EXPECT_EQ(f.scope.http().requestsTo(detailtest::kIncomePath).size(), asked + 1)
        << "asked again on the return";
    EXPECT_EQ(f.amount()->text(), "1000");
    EXPECT_EQ(shownIncomeLine(f), row.line);
    const auto rate = detailtest::badgeRateLabel(*f.app);
    EXPECT_EQ(rate ? rate->text() : "", row.bonusRate);
}

INSTANTIATE_TEST_SUITE_P(Returns, ProductDetailIncomeLineTest, ::testing::ValuesIn(kReturns),
                         [](const ::testing::TestParamInfo<Return>& info) {
                             return std::string(info.param.name);
                         });

// An answer counts for the amount it was asked for: while a new amount's answer is on its way the
// line reads 0, not the figure of the amount before; an answer whose amount the field no longer
// holds is not shown, and a reload then shows 0 beside the amount without an answer.
TEST(ProductDetailIncomeLineKeysTest, AnAnswerShowsOnlyBesideTheAmountItWasAskedFor) {
    detailtest::DetailFixture f;
    f.answerClaim(detailtest::claimMsg());
    f.answerIncome(incomeOf1000());
    f.open();
    f.typeAmount("1000");
    ASSERT_EQ(shownIncomeLine(f), kIncomeOf1000);

    f.scope.http().respond(
        detailtest::kIncomePath,
        detailtest::Answer::ok(detailtest::ok({{"formattedRawInterest", "120.00"}})).after(2s));
    f.typeAmount("2000");
    EXPECT_EQ(shownIncomeLine(f), kNoIncome) << "the income of 1000 beside 2000";
    f.app->advance(3s);
    EXPECT_EQ(shownIncomeLine(f), "预计收益：120.00 元");

    // The field changes while the answer for 3000 is on its way: that answer waits for its amount.
    f.typeAmount("3000");
    ASSERT_TRUE(f.app->type(*f.amount(), "0"));
    f.app->advance(3s);
    EXPECT_EQ(f.amount()->text(), "30000");
    EXPECT_EQ(shownIncomeLine(f), kNoIncome);
    f.page->tableView()->reloadData();
    EXPECT_EQ(shownIncomeLine(f), kNoIncome) << "a reload shows no answer beside an amount without one";
}

// An answer without interest hides the line; the next amount's line, 0 while it is asked and its
// income once it comes, shows again.
TEST(ProductDetailIncomeLineKeysTest, ALineHiddenForAnAnswerWithoutInterestShowsForTheNextAmount) {
    detailtest::DetailFixture f;
    f.answerClaim(detailtest::claimMsg());
    f.answerIncome({{"formattedCashBonus", "5.00"}, {"formattedBonusRate", "1.0"}});
    f.open();
    f.typeAmount("1000");
    ASSERT_FALSE(f.app->shows(kNoIncome));

    f.scope.http().respond(
        detailtest::kIncomePath,
        detailtest::Answer::ok(detailtest::ok({{"formattedRawInterest", "120.00"}})).after(2s));
    f.typeAmount("2000");
    EXPECT_TRUE(f.app->shows(kNoIncome)) << ::testing::PrintToString(f.app->visibleTexts());
    f.app->advance(3s);
    EXPECT_TRUE(f.app->shows("预计收益：120.00 元")) << ::testing::PrintToString(f.app->visibleTexts());
}
