// A holding's receipt detail, driven through the screen on the fake HTTP client and the manual
// clock.
#include "Classes/account/RedeemDetailController.h"

#include <gtest/gtest.h>

#include <chrono>

#include "AccountTestSupport.h"
#include "Classes/account/RecordTexts.h"
#include "Classes/account/RedeemDetailCell.h"
#include "Classes/promo/WAPAgreementController.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/ui/AmountRing.h"
#include "Platform/UIKit/NavigationItem.h"
#include "Platform/UIKit/ViewSearch.h"

using platform::Value;
using namespace std::chrono_literals;

namespace {

// The path the fake HTTP client answers for every receipt-detail request in these tests.
constexpr const char* kReceiveInfoPath = "inverstment/receiveInfo.htm";

// Builds one receipt row for a period. For example, period 3 gives amount "300.00" and due date
// "2027-03-28", with an empty income date and the status as given.
Value receiptRow(int period, const Value& status) {
    return Value{{"periodNo", period},
                 {"amountF", std::to_string(period) + "00.00"},
                 {"expireDate", "2027-0" + std::to_string(period) + "-28"},
                 {"incomeDate", ""},
                 {"status", status}};
}

// Builds a successful detail answer: a six-month term at 12%, 50% progress, and two receipt rows
// (period 1 with status 2, period 2 with status 1), with claim status 6 and type 1. Each key in
// fields overwrites or adds to msg, so a test changes only what it checks.
Value detail(Value fields) {
    Value msg{{"duration", 6},
              {"durationUnit", false},
              {"rate", "12"},
              {"inverstmentAmountF", "10,000.00"},
              {"anticipatedIncomeF", "600.00"},
              {"progressBar", 50},
              {"receiveLogs", Value::array({receiptRow(1, 2), receiptRow(2, 1)})},
              {"claimStatus", 6},
              {"claimType", 1}};
    for (const auto& [key, value] : fields.items()) msg[key] = value;
    return Value{{"success", 1}, {"msg", msg}};
}

// Loads the screen from the Main storyboard and gives it a claim number and detail id 5001, which
// the screen sends as receiveId.
std::shared_ptr<RedeemDetailController> redeemDetailOf(const std::string& claimSn) {
    auto screen = fundingtest::scene<RedeemDetailController>("Main", "RedeemDetailController");
    screen->recevie.claimSn = claimSn;
    screen->recevie.detailId = JsonNumber(5001);
    return screen;
}

// Collects the non-empty texts of every showing view in the cell, so a label left over from the
// row shown before would appear in the list.
std::vector<std::string> cellTexts(const platform::View& cell) {
    std::vector<std::string> texts;
    for (const auto& view : platform::showingViews(cell)) {
        for (auto& text : platform::shownTexts(*view))
            if (!text.empty()) texts.push_back(std::move(text));
    }
    return texts;
}

// Returns the first AmountRing on the screen, or null when none is shown.
std::shared_ptr<AmountRing> ring(platform::testing::ScreenDriver& app) {
    return app.findFirst<AmountRing>();
}

}  // namespace

// The request carries the detail id as receiveId and version 1.1. The ring's percent is
// progressBar 50 read as 0.5, and the ring shows no amount.
TEST(RedeemDetailControllerTest, TheHeaderThePlanAndTheRingFollowTheAnswer) {
    shelltest::ShellScope scope;
    scope.platform.http().respond(kReceiveInfoPath, accounttest::answer(detail(Value::object())));
    accounttest::Pushed pushed(scope, redeemDetailOf("JJ20261201003"));
    auto& app = pushed.app;
    const auto sent = scope.platform.http().requestsTo(kReceiveInfoPath).at(0);
    EXPECT_EQ(sent.field("receiveId"), "5001");
    EXPECT_EQ(sent.field("version"), "1.1");
    for (const char* text : {"收款明细", "(JJ20261201003)", "6", "个月", "12%", "10,000.00", "600.00", "50%",
                             "第1期", "100.00", "2027-01-28", "正常已收", "第2期", "正常待收"})
        EXPECT_TRUE(app.shows(text)) << text;
    ASSERT_TRUE(ring(app));
    EXPECT_DOUBLE_EQ(ring(app)->percentLayer()->percent(), 0.5);
    EXPECT_EQ(ring(app)->amount(), "");
}

// A durationUnit of true or 1 reads as days, false or 0 as months, and null as blank.
TEST(RedeemDetailControllerTest, TheTermUnitAndAMissingValueShowAsTheAnswerSays) {
    const struct {
        Value unit;
        const char* shown;
    } cases[] = {{true, "日"}, {1, "日"}, {false, "个月"}, {0, "个月"}, {nullptr, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit.dump());
        Value msg{{"duration", 30}, {"durationUnit", c.unit}};
        // receiveHeaderTexts is called directly on the msg object, without any screen.
        EXPECT_EQ(receiveHeaderTexts(platform::ValueRef(msg)).deadlineUnit, c.shown);
    }
    // A value the answer lacks shows blank, never "(null)" or a bare "%".
    EXPECT_EQ(receiveHeaderTexts(platform::ValueRef(Value::object())), ReceiveHeaderTexts{});
}

// The first answer has a two-row plan and 50% progress. The refresh's answer changes the rate to
// 9.5 and progress to 90 but brings an empty plan. The header takes the new rate, while the ring,
// percentage and rows stay as the first answer set them.
TEST(RedeemDetailControllerTest, AnAnswerWithoutAPlanKeepsThePlanRingAndPercentageShownBefore) {
    shelltest::ShellScope scope;
    auto& http = scope.platform.http();
    http.respondOnce(kReceiveInfoPath, accounttest::answer(detail(Value::object())));
    http.respondOnce(kReceiveInfoPath,
                     accounttest::answer(detail(
                         Value{{"rate", "9.5"}, {"progressBar", 90}, {"receiveLogs", Value::array()}})));
    const auto screen = redeemDetailOf("JJ1");
    accounttest::Pushed pushed(scope, screen);
    auto& app = pushed.app;
    ASSERT_TRUE(app.shows("50%"));
    // Sends the second request; advancing the clock one second lets its answer arrive.
    screen->headerRereshing();
    app.advance(1s);
    EXPECT_TRUE(app.shows("9.5%")) << "the header follows the newer answer";
    EXPECT_TRUE(app.shows("50%"));
    EXPECT_FALSE(app.shows("90%"));
    EXPECT_TRUE(app.shows("第2期"));
    EXPECT_DOUBLE_EQ(ring(app)->percentLayer()->percent(), 0.5);
    // The refresh must not add a second ring on top of the first.
    EXPECT_EQ(app.findAll<AmountRing>().size(), 1u) << "one ring";
}

// With receiveLogs null in the first answer there is nothing to keep, so no ring, percentage or
// rows appear, while the header amount still does.
TEST(RedeemDetailControllerTest, AFirstAnswerWithoutAPlanShowsNoRingAndNoPercentage) {
    shelltest::ShellScope scope;
    scope.platform.http().respond(kReceiveInfoPath,
                                  accounttest::answer(detail(Value{{"receiveLogs", nullptr}})));
    accounttest::Pushed pushed(scope, redeemDetailOf("JJ1"));
    EXPECT_TRUE(pushed.app.shows("10,000.00"));
    EXPECT_FALSE(ring(pushed.app));
    EXPECT_FALSE(pushed.app.shows("50%"));
    EXPECT_FALSE(pushed.app.shows("第1期"));
}

// Statuses 1 and 3 read as pending and show orange; 2 and 4 read as received and show blue. The
// string "4" reads as 4. Statuses 0, 5 and null give neither text nor colour.
TEST(RedeemDetailControllerTest, AReusedReceiptCellShowsEachRowsStatusAndNothingOfTheRowBefore) {
    const platform::Color orange = platform::Color::rgb255(236, 106, 0);
    const platform::Color blue = platform::Color::rgb255(0, 144, 219);
    const struct {
        Value status;
        const char* text;
        std::optional<platform::Color> colour;
    } cases[] = {{1, "正常待收", orange}, {2, "正常已收", blue},      {3, "逾期待收", orange},
                 {4, "预期已收", blue},   {"4", "预期已收", blue},    {0, "", std::nullopt},
                 {5, "", std::nullopt},   {nullptr, "", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status.dump());
        EXPECT_EQ(receiptStatusText(platform::ValueRef(c.status)), (ReceiptStatusText{c.text, c.colour}));
    }
    // One cell shows an overdue row, then a row of an unknown status.
    RedeemDetailCell cell(375);
    // Row 3 with status 3 shows the overdue text and its due date "2027-03-28".
    cell.setData(platform::ValueRef(receiptRow(3, 3)));
    EXPECT_EQ(cellTexts(cell), (std::vector<std::string>{"第3期", "300.00", "逾期待收", "应收日期",
                                                         "实收日期", "2027-03-28"}));
    // Status 9 is unknown and the due date is removed, so the same cell must drop both the status
    // text and the date it showed for row 3, keeping only the period, the amount and the two
    // captions.
    Value unknown = receiptRow(4, 9);
    unknown.erase("expireDate");
    cell.setData(platform::ValueRef(unknown));
    EXPECT_EQ(cellTexts(cell), (std::vector<std::string>{"第4期", "400.00", "应收日期", "实收日期"}));
}

// In these cases the button reads 借款协议 for status 6 or 9 with type 1, and 债权转让协议 for status 8 or
// 10 with type 2. Status 7, type 3, status 5 or a null status give no button.
TEST(RedeemDetailControllerTest, TheAgreementButtonFollowsTheClaimsStateAndType) {
    const struct {
        Value claimStatus, claimType;
        std::optional<std::string> title;
    } cases[] = {{6, 1, "借款协议"},      {8, 2, "债权转让协议"},    {9, 1, "借款协议"},
                 {10, 2, "债权转让协议"}, {7, 1, std::nullopt},      {6, 3, std::nullopt},
                 {5, 2, std::nullopt},    {nullptr, 1, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.claimStatus.dump() + " " + c.claimType.dump());
        // Each case gets a fresh scope, so one case's answer and pushed screen do not carry into
        // the next.
        shelltest::ShellScope scope;
        scope.platform.http().respond(
            kReceiveInfoPath,
            accounttest::answer(detail(Value{{"claimStatus", c.claimStatus}, {"claimType", c.claimType}})));
        const auto screen = redeemDetailOf("JJ1");
        accounttest::Pushed pushed(scope, screen);
        const auto button = screen->navigationItem().rightBarButtonItem();
        EXPECT_EQ(button != nullptr, c.title.has_value());
        if (c.title) {
            EXPECT_TRUE(pushed.app.shows(*c.title));
        }
    }
}

// The first answer's claim status 7 gives no button. The refresh answers 6, which would give one,
// yet the button stays absent.
TEST(RedeemDetailControllerTest, OnlyTheFirstAnswerDecidesTheAgreementButton) {
    shelltest::ShellScope scope;
    auto& http = scope.platform.http();
    http.respondOnce(kReceiveInfoPath, accounttest::answer(detail(Value{{"claimStatus", 7}})));
    http.respond(kReceiveInfoPath, accounttest::answer(detail(Value{{"claimStatus", 6}})));
    const auto screen = redeemDetailOf("JJ1");
    accounttest::Pushed pushed(scope, screen);
    screen->headerRereshing();
    pushed.app.advance(1s);
    EXPECT_EQ(http.requestsTo(kReceiveInfoPath).size(), 2u);
    EXPECT_FALSE(screen->navigationItem().rightBarButtonItem());
    // Load more asks for nothing.
    screen->footerRereshing();
    pushed.app.advance(1s);
    // The count is still two: a load-more sends no request on this screen.
    EXPECT_EQ(http.requestsTo(kReceiveInfoPath).size(), 2u);
}

// The token and the claim number hold spaces, '&', '=', '+', '#' and '/'. Each is percent-encoded
// in the contract URL, for example a space as %20 and '&' as %26.
TEST(RedeemDetailControllerTest, TheAgreementOpensTheContractPageWithEachValueEncodedAndNothingLogged) {
    shelltest::ShellScope scope;
    auto& http = scope.platform.http();
    const std::string token = "tok en&=+#1";
    scope.platform.defaults().setObject(Value(token), SessionKey::loginToken);
    http.respond(kReceiveInfoPath, accounttest::answer(detail(Value::object())));
    http.respond("claims/contract/transfer.htm",
                 platform::FakeHttpClient::Answer::ok("<html><body><h2>借款协议</h2></body></html>"));
    accounttest::Pushed pushed(scope, redeemDetailOf("JJ/1&x=2#y"));
    ASSERT_TRUE(pushed.app.tap("借款协议"));
    pushed.app.advance(1s);
    const auto contract = pushed.app.visible<WAPAgreementController>();
    ASSERT_TRUE(contract);
    const std::string expected =
        std::string(shelltest::kApiBase) +
        "claims/contract/transfer.htm?channel=ios&version=1.0&token=tok%20en%26%3D%2B%231"
        "&claimSn=JJ%2F1%26x%3D2%23y";
    EXPECT_EQ(contract->urlStr, expected);
    // Asked once, by the page itself: no pre-flight that would trust the certificate as shown.
    const auto asked = http.requestsTo("claims/contract/transfer.htm");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].url, expected);
    EXPECT_TRUE(pushed.app.shows("合同协议"));
    // No log line may contain "tok", the start of the token, so the token never reaches the log.
    for (const auto& line : scope.platform.logLines()) EXPECT_EQ(line.find("tok"), std::string::npos) << line;
}
