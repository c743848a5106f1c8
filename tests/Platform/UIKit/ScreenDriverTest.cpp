/*
 * Tests a screen driver that reads what the window shows and acts on it as a user would. It finds
 * views by text, class and tag, taps and types through the window, scrolls, and reports the
 * visible controller, the navigation stack, the presented controllers and the progress HUD. Form
 * is a login screen whose confirm button raises a black-masked error HUD unless the field holds 11
 * characters; one of its buttons lies under a clear panel and another is hidden. ClaimList is a
 * 30-row table controller that pushes a page on each row tap.
 */
#include <gtest/gtest.h>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/TabBarController.h"
#include "Platform/UIKit/TableViewController.h"
#include "Platform/UIKit/TextField.h"

using namespace std::chrono_literals;

namespace {

// A small login form: a number field that takes at most 11 digits, a button that checks it.
class Form : public platform::ViewController, public platform::TextFieldDelegate {
public:
    std::shared_ptr<platform::TextField> phone;
    std::shared_ptr<platform::Button> go;
    std::shared_ptr<platform::Button> covered;
    std::shared_ptr<platform::Button> hidden;
    // Titles of the buttons whose action ran, in order, so a tap that reached a button can be told
    // from one that was refused.
    std::vector<std::string> done;

    void viewDidLoad() override {
        setTitle("登录");
        phone = std::make_shared<platform::TextField>(platform::Rect{60, 165, 300, 30});
        phone->setPlaceholder("手机号");
        // The form is its own field delegate, so typing passes through
        // shouldChangeCharactersInRange below.
        phone->setDelegate(weakSelf<TextFieldDelegate>());
        // Each button is added to the view as it is made, so the order of these calls sets their
        // stacking.
        go = button("确认", {20, 300, 335, 50});
        covered = button("忘记密码？", {20, 370, 100, 30});
        hidden = button("注册账户", {255, 370, 100, 30});
        hidden->setHidden(true);
        // Added after the buttons, so it stacks over them; at 0,360,200,60 it fully covers the
        // second button at 20,370,100,30 but not the hidden one at x 255.
        auto cover = std::make_shared<platform::View>(
            platform::Rect{0, 360, 200, 60});  // a clear panel over the first
        // The tag that findByTag and findByTagIn look for.
        cover->setTag(11111);
        view()->addSubview(phone);
        view()->addSubview(cover);
        auto title = std::make_shared<platform::Label>(platform::Rect{0, 100, 375, 20});
        title->setText("欢迎");
        view()->addSubview(title);
    }

    bool shouldChangeCharactersInRange(platform::TextField& field, platform::TextRange,
                                       const std::string& replacement) override {
        // Counts the bytes of the current text plus the replacement and ignores the range being
        // replaced, so with one-byte digits the field stops at 11.
        return field.text().size() + replacement.size() <= 11;
    }

private:
    std::shared_ptr<platform::Button> button(const std::string& title, platform::Rect frame) {
        auto b = std::make_shared<platform::Button>(frame);
        b->setTitle(title);
        // The title is copied into the action; it is how the one action body tells the buttons
        // apart.
        b->addAction(platform::ControlEvent::TouchUpInside, [this, title](platform::Control&) {
            done.push_back(title);
            // Only the confirm button checks the field; any length other than 11 shows an error
            // toast whose black mask takes all touches.
            if (title == "确认" && phone->text().size() != 11) {
                platform::ProgressHUD::showErrorWithStatus("用户名有误！", platform::HUDMaskType::Black);
            }
        });
        view()->addSubview(b);
        return b;
    }
};

}  // namespace

TEST(ScreenDriverTest, FindsWhatShowsByTextClassAndTag) {
    platform::testing::PlatformTestScope scope;
    auto form = std::make_shared<Form>();
    platform::testing::ScreenDriver app(scope, std::make_shared<platform::NavigationController>(form));
    EXPECT_EQ(app.find("确认"), form->go);
    EXPECT_EQ(app.find("手机号"), form->phone);         // a placeholder counts
    EXPECT_EQ(app.findAllWithText("登录").size(), 1u);  // the navigation bar's title
    EXPECT_FALSE(app.shows("注册账户"));                // hidden
    // Two, because the hidden button is left out.
    EXPECT_EQ(app.findAll<platform::Button>().size(), 2u);
    EXPECT_NE(app.findByTag(11111), nullptr);
    EXPECT_EQ(app.visibleViewController(), form);
    // The form is the only controller on the stack.
    EXPECT_EQ(app.navigationStack().size(), 1u);
    // The covered button's title still counts, since only a clear panel is over it, while the
    // hidden one's does not.
    EXPECT_EQ(app.visibleTexts(),
              (std::vector<std::string>{"确认", "忘记密码？", "手机号", "欢迎", "登录"}));  // back to front
}

TEST(ScreenDriverTest, FindsByClassInsideAContainer) {
    platform::testing::PlatformTestScope scope;
    auto form = std::make_shared<Form>();
    platform::testing::ScreenDriver app(scope, std::make_shared<platform::NavigationController>(form));
    // findFirstIn and findAllIn search only the given view's subtree.
    EXPECT_EQ(app.findFirstIn<platform::Button>(*form->view()), form->go);
    EXPECT_EQ(app.findAllIn<platform::Button>(*form->view()).size(), 2u);  // the hidden one aside
    EXPECT_TRUE(app.findAllIn<platform::Button>(*form->phone).empty());
    // The button's own title label, of all the labels that show.
    const auto labels = app.findAllIn<platform::Label>(*form->go);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels.front()->text(), "确认");
    EXPECT_GT(app.findAll<platform::Label>().size(), 1u);
    // A hidden view yields nothing, not even its title label.
    EXPECT_EQ(app.findFirstIn<platform::Label>(*form->hidden), nullptr);
    // By tag inside the container, of the class asked for.
    EXPECT_NE(app.findByTagIn(*form->view(), 11111), nullptr);
    // The tagged view is a plain View, so asking for a Button with that tag gives null.
    EXPECT_EQ(app.findByTagIn<platform::Button>(*form->view(), 11111), nullptr);
    EXPECT_EQ(app.findByTagIn(*form->go, 11111), nullptr);
}

TEST(ScreenDriverTest, TapsGoThroughTheWindowSoCoveredHiddenAndMaskedButtonsAreNotTapped) {
    platform::testing::PlatformTestScope scope;
    auto form = std::make_shared<Form>();
    // Here the form is the window's root with no navigation controller.
    platform::testing::ScreenDriver app(scope, form);
    EXPECT_FALSE(app.tap("忘记密码？"));  // under the panel
    // The hidden button is not tapped either, and neither action ran.
    EXPECT_FALSE(app.tap(*form->hidden));
    EXPECT_TRUE(form->done.empty());

    EXPECT_TRUE(app.tap("确认"));
    ASSERT_NE(app.hud(), nullptr);
    EXPECT_EQ(app.hud()->status, "用户名有误！");
    EXPECT_FALSE(app.tap("确认"));  // the black mask takes every touch while the toast shows
    // After the toast's own duration the HUD is gone and taps reach the button again.
    app.advance(platform::ProgressHUD::toastDuration("用户名有误！"));
    EXPECT_EQ(app.hud(), nullptr);
    EXPECT_TRUE(app.tap("确认"));
    // Only the two taps that reached the button ran its action.
    EXPECT_EQ(form->done, (std::vector<std::string>{"确认", "确认"}));
}

TEST(ScreenDriverTest, TypingGoesThroughTheFieldsDelegate) {
    platform::testing::PlatformTestScope scope;
    auto form = std::make_shared<Form>();
    platform::testing::ScreenDriver app(scope, form);
    // Twelve digits: the delegate refuses the last one, so typeInto reports false and the field
    // keeps the first 11.
    EXPECT_FALSE(app.typeInto("手机号", "138001380001"));  // the twelfth digit is refused
    EXPECT_EQ(form->phone->text(), "13800138000");
    EXPECT_TRUE(form->phone->isFirstResponder());
    // Eleven characters pass the check, so no error HUD shows.
    EXPECT_TRUE(app.tap("确认"));
    EXPECT_EQ(app.hud(), nullptr);
}

TEST(ScreenDriverTest, TheVisibleControllerIsTheTopOfTheChosenTabOrTheTopMostPresentedOne) {
    platform::testing::PlatformTestScope scope;
    auto home = std::make_shared<platform::ViewController>();
    auto mine = std::make_shared<Form>();
    auto shell = std::make_shared<platform::TabBarController>();
    shell->addChildViewController(std::make_shared<platform::NavigationController>(home));
    shell->addChildViewController(std::make_shared<platform::NavigationController>(mine));
    // The third argument sets the screen size, which is read back from the scope.
    platform::testing::ScreenDriver app(scope, shell, {320, 568});
    EXPECT_EQ(scope.screen().bounds().height(), 568);
    // With no tab chosen the first one shows, and the top of its stack is home.
    EXPECT_EQ(app.visibleViewController(), home);
    shell->setSelectedIndex(1);
    auto pushed = std::make_shared<platform::ViewController>();
    // Pushed onto the second tab's stack, so it becomes the visible controller and the stack is
    // two deep.
    mine->navigationController()->pushViewController(pushed, true);
    EXPECT_EQ(app.visibleViewController(), pushed);
    EXPECT_EQ(app.navigationStack().size(), 2u);

    auto cover = std::make_shared<platform::ViewController>();
    // A presented controller outranks the top of the tab's stack.
    pushed->presentViewController(cover, false);
    EXPECT_EQ(app.visibleViewController(), cover);
    EXPECT_EQ(app.presentedControllers(), (std::vector<std::shared_ptr<platform::ViewController>>{cover}));
}

namespace {

// A list of claims; a tap on a row pushes its detail.
class ClaimList : public platform::TableViewController {
public:
    std::vector<int64_t> tapped;
    // Always 30 rows, numbered 0 to 29.
    int64_t numberOfRowsInSection(platform::TableView&, int64_t) override { return 30; }
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& table,
                                                                   const platform::IndexPath& path) override {
        auto cell = table.dequeueReusableCellWithIdentifier("Reuse");
        if (!cell)
            cell = std::make_shared<platform::TableViewCell>(platform::TableViewCellStyle::Default, "Reuse");
        // The label text carries the row number, which the tests look for on screen.
        cell->textLabel()->setText("债权 " + std::to_string(path.row));
        return cell;
    }
    void didSelectRowAtIndexPath(platform::TableView&, const platform::IndexPath& path) override {
        tapped.push_back(path.row);
        // The push is unanimated, so the stack holds two controllers as soon as the tap returns.
        navigationController()->pushViewController(std::make_shared<ViewController>(), false);
    }
};

}  // namespace

TEST(ScreenDriverTest, CellsAreTappedInViewAndTheListClearsItsSelectionWhenShownAgain) {
    platform::testing::PlatformTestScope scope;
    auto list = std::make_shared<ClaimList>();
    auto stack = std::make_shared<platform::NavigationController>(list);
    platform::testing::ScreenDriver app(scope, stack);
    EXPECT_TRUE(app.shows("债权 0"));
    // Row 25 is off screen at first.
    EXPECT_FALSE(app.shows("债权 25"));

    // tapCell succeeds for row 25 even though it was off screen.
    EXPECT_TRUE(app.tapCell(*list->tableView(), platform::IndexPath::forRow(25, 0)));
    EXPECT_EQ(list->tapped, (std::vector<int64_t>{25}));
    EXPECT_EQ(stack->viewControllers().size(), 2u);
    // Row 30 is past the last row, so tapCell fails.
    EXPECT_FALSE(app.tapCell(*list->tableView(), platform::IndexPath::forRow(30, 0)));

    stack->popViewController(false);
    // After the pop the list shows again with no row selected.
    EXPECT_FALSE(list->tableView()->indexPathForSelectedRow().has_value());
    // Scrolls far past the top; after a second the offset rests at 0.
    app.scroll(*list->tableView(), {0, -2000});  // back to the top with a finger
    app.advance(1s);
    EXPECT_EQ(list->tableView()->contentOffset().y, 0);
    EXPECT_TRUE(app.shows("债权 0"));
}
