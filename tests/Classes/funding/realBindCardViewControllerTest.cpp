// The real-name card binding form, its bank picker and the prompt before it.
#include "Classes/funding/realBindCardViewController.h"

#include <gtest/gtest.h>

#include "Classes/funding/BindView.h"
#include "Classes/funding/FundingRoutes.h"
#include "Classes/funding/WAPRechargeViewController.h"
#include "Classes/funding/cardListTableViewController.h"
#include "FundingTestSupport.h"
#include "Platform/Foundation/Log.h"

using fundingtest::hud;

namespace {

// Builds the binding controller with an optional id number and name and pushes it over an opener;
// screen precedes pushed so it exists when Pushed is built.
struct RealBindCardPage {
    RealBindCardPage(shelltest::ShellScope& scope, const std::string& idNum = "",
                     const std::string& name = "")
        : screen(makeRealBindCardViewController(idNum, name)), pushed(scope, screen) {}

    platform::testing::ScreenDriver& app() { return pushed.app; }
    std::shared_ptr<platform::TextField> field(const std::string& placeholder) {
        return app().findTextField(placeholder);
    }
    // Chooses a bank through the picker, as a user does.
    void choose(int64_t index) {
        // These ASSERTs return from choose only, not from the test, so the caller goes on after a
        // failed pick and fails on its own checks.
        ASSERT_TRUE(app().tap("选择银行卡"));
        const auto picker = app().visible<cardListTableViewController>();
        ASSERT_NE(picker, nullptr);
        // The picker has one bank per section, so index picks the section and the row is always 0.
        ASSERT_TRUE(app().tapCell(*picker->tableView(), {index, 0}));
        // Lets the picker close and hand its chosen name back before the next step.
        app().runUntilIdle();
    }

    std::shared_ptr<platform::ViewController> screen;
    fundingtest::Pushed pushed;
};

}  // namespace

TEST(realBindCardViewControllerTest, BlankFieldsAreRefusedInOrderAndNothingIsSent) {
    // Each case makes one field invalid and keeps the others valid; a name or card of only spaces
    // is refused like an empty one.
    const struct {
        std::string name, id, card;
        bool bank;
        std::string toast;
    } cases[] = {
        {"   ", "440301199203150021", "6203080000001234", true, "error:请输入正确的姓名/mask"},
        {"李四", "", "6203080000001234", true, "error:请输入合法的身份证号码/mask"},
        {"李四", "440301199203150021", "6203080000001234", false, "error:请选择银行卡/mask"},
        {"李四", "440301199203150021", " ", true, "error:请输入合法的银行卡号码/mask"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toast);
        // A new scope for each case so nothing from the previous page carries over.
        shelltest::ShellScope scope;
        RealBindCardPage page(scope);
        if (c.bank) page.choose(2);
        page.field("请输入姓名")->setText(c.name);
        page.field("请输入身份证号")->setText(c.id);
        page.field("请输入银行卡号")->setText(c.card);
        ASSERT_TRUE(page.app().tap(realBindCardViewController::kGoTitle));
        EXPECT_EQ(hud(), c.toast);
        // The form stays on top, so a refusal pushes no cashier.
        EXPECT_EQ(page.app().visibleViewController(), page.screen);
    }
}

TEST(realBindCardViewControllerTest, AGivenIdentityIsLockedAndTheCashierGetsTheFieldsAsTyped) {
    shelltest::ShellScope scope;
    // Debug logging widens the output the later scan covers, so the check is not passed merely
    // because little is written.
    platform::Log::setDebugEnabled(true);  // requests and loads are written out too
    RealBindCardPage page(scope, "440301199203150021", "林海燕");
    EXPECT_FALSE(page.field("请输入姓名")->isEnabled());
    EXPECT_FALSE(page.field("请输入身份证号")->isEnabled());
    // With an identity given, both fields are disabled and typing into them is refused.
    EXPECT_FALSE(page.app().type(*page.field("请输入姓名"), "x"));
    page.choose(0);
    EXPECT_TRUE(page.app().shows("中国工商银行"));
    page.choose(7);  // choosing again replaces the bank
    EXPECT_TRUE(page.app().shows("中信银行"));
    EXPECT_FALSE(page.app().shows("中国工商银行"));
    page.field("请输入银行卡号")->setText("6203080000001234");
    ASSERT_TRUE(page.app().tap(realBindCardViewController::kGoTitle));
    const auto cashier = page.app().visible<WAPRechargeViewController>();
    ASSERT_NE(cashier, nullptr);
    EXPECT_TRUE(cashier->isrenzheng);
    EXPECT_EQ(cashier->urlStr, std::string(shelltest::kApiBase) + "pay/recharge/bindcard.htm");
    // rfind at position 0 checks that queryStr starts with this prefix; the token's value after it
    // is not compared.
    EXPECT_EQ(cashier->queryStr.rfind("?idNumber=440301199203150021&name=%E6%9E%97%E6%B5%B7%E7%87%95"
                                      "&card_no=6203080000001234&token=",
                                      0),
              0u);
    // Names, identity and card numbers never reach the log.
    page.app().runUntilIdle();
    // The scan runs after idle, so writes made by deferred work are included.
    for (const auto& line : scope.platform.logLines()) {
        EXPECT_EQ(line.find("440301199203150021"), std::string::npos) << line;
        EXPECT_EQ(line.find("6203080000001234"), std::string::npos) << line;
        EXPECT_EQ(line.find("林海燕"), std::string::npos) << line;
        EXPECT_EQ(line.find("%E6%9E%97"), std::string::npos) << line;
    }
}

TEST(realBindCardViewControllerTest, TheViewMovesUpOnlyForAFieldCloseToItsBottom) {
    const struct {
        double clearance;  // from the field's bottom to the view's bottom
        double movedUp;
    } cases[] = {{300, 0}, {100, 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clearance);
        shelltest::ShellScope scope;
        RealBindCardPage page(scope);
        const auto field = page.field("请输入银行卡号");
        auto& view = *page.screen->view();
        // A null target converts to window coordinates, so maxY plus the clearance sets the view's
        // height in that same space.
        const platform::Rect inWindow = field->convertRectToView(field->bounds(), nullptr);
        platform::Rect frame = view.frame();
        frame.size.height = inWindow.maxY() + c.clearance;
        view.setFrame(frame);
        const double top = frame.y();
        page.app().tap(*field);
        EXPECT_DOUBLE_EQ(top - view.frame().y(), c.movedUp);
        EXPECT_DOUBLE_EQ(view.frame().height(), frame.height() + c.movedUp);
        // Ending the edit must restore both the original origin and the original height.
        field->resignFirstResponder();
        page.app().runUntilIdle();
        EXPECT_DOUBLE_EQ(view.frame().y(), top);
        EXPECT_DOUBLE_EQ(view.frame().height(), frame.height());
    }
}

TEST(realBindCardViewControllerTest, ThePickerListsTheBanksAndReturnsTheChosenName) {
    shelltest::ShellScope scope;
    std::vector<std::string> chosen;
    auto picker =
        cardListTableViewController::initWithBlock([&](const std::string& name) { chosen.push_back(name); });
    fundingtest::Pushed pushed(scope, picker);
    // Fourteen sections, one per bank the picker offers.
    EXPECT_EQ(picker->tableView()->numberOfSections(), 14);
    EXPECT_TRUE(pushed.app.shows(cardListTableViewController::kNote));
    ASSERT_TRUE(pushed.app.tapCell(*picker->tableView(), {7, 0}));
    pushed.app.runUntilIdle();
    EXPECT_EQ(chosen, std::vector<std::string>{"中信银行"});
    // After a choice the picker pops itself and the opener is on top again.
    EXPECT_EQ(pushed.app.visibleViewController(), pushed.opener);
}

TEST(realBindCardViewControllerTest, ThePromptHighlightsTheRechargeAndGoesOnATapOutside) {
    shelltest::ShellScope scope;
    fundingtest::Pushed pushed(scope, std::make_shared<platform::ViewController>());
    auto prompt = BindView::load({375, 667});
    pushed.app.window().addSubview(prompt);
    const auto& text = prompt->firstLB()->attributedText();
    EXPECT_EQ(text.string(), "通过完成充值绑定银行卡,");
    // Indices 4 and 5 are 充值; index 6 not being blue shows the highlight stops after them.
    EXPECT_EQ(text.attributesAt(4).font->pointSize(), 17);
    EXPECT_EQ(text.attributesAt(5).foregroundColor, platform::Color::rgb255(0, 144, 219));
    EXPECT_NE(text.attributesAt(6).foregroundColor, platform::Color::rgb255(0, 144, 219));
    // A tap 5 points inside the content's top edge lands in the content and keeps the prompt; the
    // tap at 10, 10 falls outside and removes it.
    pushed.app.tapAt({prompt->contentView()->frame().midX(), prompt->contentView()->frame().minY() + 5});
    EXPECT_NE(prompt->superview(), nullptr);
    pushed.app.tapAt({10, 10});
    EXPECT_EQ(prompt->superview(), nullptr);
}
