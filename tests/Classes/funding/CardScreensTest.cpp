// The card face, the card row and the list of supported banks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Classes/common/StoryboardNames.h"
#include "Classes/funding/BankTableViewController.h"
#include "Classes/funding/CardIntrduceController.h"
#include "Classes/funding/FundingRoutes.h"
#include "Classes/funding/cardShowViewController.h"
#include "FundingTestSupport.h"
#include "Platform/UIKit/ImageView.h"

using fundingtest::hud;
using platform::Value;

namespace {

// Every test in this file answers this path through the fake HTTP layer before it pushes the
// screen, so the screen's fetch finds a reply waiting.
constexpr const char* kCards = "bank/getBankMessage.htm";

// Builds a successful card answer with two entries. The first has unbindStatus 1 and a fixed name.
// The second has unbindStatus 0 and carries the bank name and code under test, ending in 4321,
// with cardType 2. The tests then expect the second entry's name and last four digits on screen.
Value cardList(const std::string& bankName, const std::string& bankCode) {
    return Value{
        {"success", 1},
        {"msg",
         Value::array({Value{{"unbindStatus", 1}, {"cardNo", "6222000000000000"}, {"bankName", "中国银行"}},
                       Value{{"unbindStatus", 0},
                             {"cardNo", "6200000000004321"},
                             {"bankName", bankName},
                             {"bankCode", bankCode},
                             {"cardType", 2}}})}};
}

// Collects the image name of every ImageView the driver finds, so the logo checks go by name and
// not by where an image sits.
std::vector<std::string> imageNames(platform::testing::ScreenDriver& app) {
    std::vector<std::string> names;
    for (const auto& image : app.findAll<platform::ImageView>()) names.push_back(image->image().name());
    return names;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// The same bank code is sent each time, so only the name varies. A shortened name gets no logo and
// the plain rgba(1,0,0) face. An empty logo in the table means only the shared insurance image is
// checked.
TEST(CardScreensTest, TheCardFaceGoesByTheExactBankName) {
    const struct {
        std::string bankName;
        std::string logo;  // "" for none
        platform::Color face;
    } cases[] = {
        {"平安银行", "zhongguopinganyinhang", platform::Color::rgba(0.87, 0.29, 0.33)},
        {"中国农业银行", "nongyeyinhang", platform::Color::rgba(0.09, 0.65, 0.61)},
        {"农业银行", "", platform::Color::rgba(1, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bankName);
        // A fresh scope per case keeps one case's HTTP reply and HUD state from leaking into the
        // next.
        shelltest::ShellScope scope;
        scope.platform.http().respond(kCards, fundingtest::answer(cardList(c.bankName, "0307")));
        fundingtest::Pushed pushed(scope, makeCardShowViewController());
        auto& app = pushed.app;
        EXPECT_EQ(hud(), "");
        EXPECT_TRUE(app.shows(c.bankName));
        EXPECT_TRUE(app.shows("储蓄卡"));
        EXPECT_TRUE(app.shows("4321"));
        EXPECT_TRUE(app.shows(cardShowViewController::kInsured));
        const auto names = imageNames(app);
        EXPECT_TRUE(contains(names, "taipingyanganquan"));
        if (!c.logo.empty()) {
            EXPECT_TRUE(contains(names, c.logo));
        }
        // The cast yields null if the masked-digits view is not a Label. The ASSERT then ends the
        // whole test, not just this case.
        const auto digits =
            std::dynamic_pointer_cast<platform::Label>(app.find(cardShowViewController::kMaskedDigits));
        ASSERT_NE(digits, nullptr);
        EXPECT_EQ(digits->font().pointSize(), 50);  // a 667-point screen
        EXPECT_EQ(digits->superview()->backgroundColor(), c.face);
        // All three groups show, drawn smaller where they are wider than the face at that size.
        EXPECT_THAT(app.readingFaults(cardShowViewController::kMaskedDigits), ::testing::IsEmpty());
    }
    // Together with the 50 at height 667 above, these pin three points of the size rule: 568 gives
    // 39, and 736 gives 55.
    EXPECT_EQ(cardShowViewController::maskedDigitsFontSize(568), 39);
    EXPECT_EQ(cardShowViewController::maskedDigitsFontSize(736), 55);
}

// A refused answer puts its message into an error HUD, written here as "error:<msg>/mask", and no
// masked digits are drawn.
TEST(CardScreensTest, ARefusedCardListDrawsNoFace) {
    shelltest::ShellScope scope;
    scope.platform.http().respond(kCards, fundingtest::answer(fundingtest::refusal("查询失败")));
    fundingtest::Pushed pushed(scope, makeCardShowViewController());
    EXPECT_EQ(hud(), "error:查询失败/mask");
    EXPECT_FALSE(pushed.app.shows(cardShowViewController::kMaskedDigits));
}

// The row picks its logo file, with a .png suffix, for name 平安银行 and code 0307. The label joins a
// prefix, the last four digits and the card-type text.
TEST(CardScreensTest, TheCardRowGoesByTheBankCode) {
    shelltest::ShellScope scope;
    scope.platform.http().respond(kCards, fundingtest::answer(cardList("平安银行", "0307")));
    fundingtest::Pushed pushed(scope, fundingtest::scene<BankTableViewController>(
                                          kMainStoryboard, BankTableViewController::kIdentifier));
    EXPECT_EQ(hud(), "");
    EXPECT_TRUE(pushed.app.shows("平安银行"));
    EXPECT_TRUE(pushed.app.shows("尾号4321储蓄卡"));
    EXPECT_TRUE(contains(imageNames(pushed.app), "pinganyinhang.png"));
}

// No HTTP reply is set up, so the fourteen rows and the note come from the controller itself.
TEST(CardScreensTest, TheSupportedBanksAreListed) {
    shelltest::ShellScope scope;
    auto list =
        fundingtest::scene<CardIntrduceController>(kMainStoryboard, CardIntrduceController::kIdentifier);
    fundingtest::Pushed pushed(scope, list);
    EXPECT_TRUE(pushed.app.shows("银行卡列表"));
    EXPECT_TRUE(pushed.app.shows(CardIntrduceController::kNote));
    EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 14);
    // After a tap the row is no longer selected, so the controller deselects it.
    ASSERT_TRUE(pushed.app.tapCell(*list->tableView(), {0, 0}));
    EXPECT_FALSE(list->tableView()->indexPathForSelectedRow());
}
