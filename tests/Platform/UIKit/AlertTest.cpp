/*
 * Tests the alert and action-sheet widgets through a ScreenDriver over LogoutScreen, whose single
 * button counts taps so each test can check whether an alert's cover blocks the screen beneath it.
 * Listener implements both delegate interfaces and appends one string per callback to heard, so
 * tests can compare the exact order of click and dismiss notifications. Alerts are shown with
 * show() and then found and tapped through the driver. The tests cover button numbering, a second
 * alert queued behind the first, text input, the order of sheet buttons, and an alert shown before
 * any window exists.
 */
#include <gtest/gtest.h>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/ActionSheet.h"
#include "Platform/UIKit/AlertView.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/TextField.h"

namespace {

// Records delegate callbacks as strings in arrival order; the alert click entry carries the
// alert's tag so a test can tell which alert fired, and the sheet entry turns the index back into
// its title with buttonTitleAtIndex.
struct Listener : platform::AlertViewDelegate, platform::ActionSheetDelegate {
    // The sheet's dismissal keeps its default; only the alert's is heard.
    using ActionSheetDelegate::didDismissWithButtonIndex;
    std::vector<std::string> heard;
    void clickedButtonAtIndex(platform::AlertView& alert, int index) override {
        heard.push_back("clicked " + std::to_string(alert.tag()) + ":" + std::to_string(index));
    }
    void didDismissWithButtonIndex(platform::AlertView&, int index) override {
        heard.push_back("dismissed " + std::to_string(index));
    }
    void clickedButtonAtIndex(platform::ActionSheet& sheet, int index) override {
        heard.push_back("sheet " + sheet.buttonTitleAtIndex(index));
    }
};

// A screen with a button behind which the alerts show.
class LogoutScreen : public platform::ViewController {
public:
    // Incremented by the button's TouchUpInside action; it stays 0 while a masked alert takes the
    // taps.
    int taps = 0;
    void viewDidLoad() override {
        auto button = std::make_shared<platform::Button>(platform::Rect{20, 300, 335, 50});
        button->setTitle("退出登录");
        button->addAction(platform::ControlEvent::TouchUpInside, [this](platform::Control&) { ++taps; });
        view()->addSubview(button);
    }
};

}  // namespace

// The cancel button takes index 0 and other titles follow, so tapping the single other button
// reports index 1 to clickedButtonAtIndex and then to didDismissWithButtonIndex, with tag 887 in
// the click entry.
TEST(AlertTest, TheSystemAlertNumbersItsButtonsFromTheCancelButtonAndTellsItsDelegate) {
    platform::testing::PlatformTestScope scope;
    auto screen = std::make_shared<LogoutScreen>();
    platform::testing::ScreenDriver app(scope, screen);
    auto listener = std::make_shared<Listener>();
    auto alert = std::make_shared<platform::AlertView>("安全退出", "是否确认退出账号!", listener, "取消",
                                                       std::vector<std::string>{"确定"});
    alert->setTag(887);
    alert->show();

    ASSERT_EQ(app.alert(), alert);
    EXPECT_EQ(alert->cancelButtonIndex(), 0);
    EXPECT_TRUE(app.shows("是否确认退出账号!"));
    EXPECT_TRUE(alert->isMasked());
    EXPECT_FALSE(app.tap("退出登录"));  // the dimmed cover takes the tap
    EXPECT_EQ(screen->taps, 0);

    EXPECT_TRUE(app.tapAlertButton("确定"));
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"clicked 887:1", "dismissed 1"}));
    EXPECT_EQ(app.alert(), nullptr);
    // Once the alert is dismissed its cover goes with it, so the same tap now reaches the button.
    EXPECT_TRUE(app.tap("退出登录"));
}

// Of two alerts shown back to back, only the first is on screen; the second reports isWaiting and
// its message stays hidden until the first is dismissed.
TEST(AlertTest, ButtonsRunTheirOwnActionsAndASecondAlertWaitsForTheFirst) {
    platform::testing::PlatformTestScope scope;
    platform::testing::ScreenDriver app(scope, std::make_shared<LogoutScreen>());
    std::vector<std::string> ran;
    auto call = std::make_shared<platform::AlertView>("提示", "拨打 400 888 8888");
    call->addButton("取消", platform::AlertActionStyle::Cancel, [&] { ran.push_back("取消"); });
    call->addButton("拨打", platform::AlertActionStyle::Default,
                    [&] { platform::Application::shared().openURL("tel://4008888888"); });
    auto notice = std::make_shared<platform::AlertView>("提示", "您还没有鲸鲸券！");
    notice->addButton("确定", platform::AlertActionStyle::Default, [&] { ran.push_back("确定"); });
    call->show();
    notice->show();

    EXPECT_EQ(app.alert(), call);
    EXPECT_TRUE(notice->isWaiting());
    EXPECT_FALSE(app.shows("您还没有鲸鲸券！"));
    EXPECT_TRUE(app.tapAlertButton("拨打"));
    // The 拨打 action only calls openURL on the shared Application, so the URL appears in openedURLs
    // and nothing is added to ran.
    EXPECT_EQ(platform::Application::shared().openedURLs(), (std::vector<std::string>{"tel://4008888888"}));
    EXPECT_EQ(app.alert(), notice);            // the next one shows once the first is gone
    EXPECT_FALSE(app.tapAlertButton("取消"));  // not a button of this alert
    EXPECT_TRUE(app.tapAlertButton("确定"));
    // Only 确定 ran: 拨打 pushed nothing, and 取消 belonged to the alert that is already gone.
    EXPECT_EQ(ran, (std::vector<std::string>{"确定"}));
    EXPECT_EQ(app.alert(), nullptr);
}

// With PlainTextInput style the alert has exactly one text field, at index 0; index 1 gives null.
TEST(AlertTest, AnAlertWithATextFieldIsTypedIntoThroughTheField) {
    platform::testing::PlatformTestScope scope;
    platform::testing::ScreenDriver app(scope, std::make_shared<LogoutScreen>());
    std::string entered;
    auto alert = std::make_shared<platform::AlertView>("请输入邀请码", "");
    alert->setAlertViewStyle(platform::AlertViewStyle::PlainTextInput);
    alert->addButton("确定", platform::AlertActionStyle::Default,
                     [&] { entered = alert->textFieldAtIndex(0)->text(); });
    alert->show();
    ASSERT_NE(alert->textFieldAtIndex(0), nullptr);
    EXPECT_EQ(alert->textFieldAtIndex(1), nullptr);
    EXPECT_TRUE(app.type(*alert->textFieldAtIndex(0), "A8K2"));
    EXPECT_TRUE(app.tapAlertButton("确定"));
    EXPECT_EQ(entered, "A8K2");
}

// The destructive title goes first, the other titles next and cancel last, so with 微信 and QQ the
// cancel index is 1 + 2 = 3.
TEST(AlertTest, TheActionSheetPutsDestructiveFirstAndCancelLast) {
    platform::testing::PlatformTestScope scope;
    platform::testing::ScreenDriver app(scope, std::make_shared<LogoutScreen>());
    auto listener = std::make_shared<Listener>();
    auto sheet = std::make_shared<platform::ActionSheet>("分享到", listener, "取消", "删除",
                                                         std::vector<std::string>{"微信", "QQ"});
    sheet->showInView(*app.window().rootViewController()->view());
    EXPECT_EQ(sheet->buttonTitleAtIndex(0), "删除");
    EXPECT_EQ(sheet->cancelButtonIndex(), 3);
    EXPECT_TRUE(sheet->isVisible());
    // QQ sits at index 2 (删除 0, 微信 1); the tap reaches the sheet delegate, which Listener logs by
    // title, and the sheet hides.
    EXPECT_TRUE(app.tap("QQ"));
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"sheet QQ"}));
    EXPECT_FALSE(sheet->isVisible());
}

// The alert has an empty delegate and no window exists yet, but show() still makes it visible;
// once the driver creates a window the alert sits on it and its buttons can be tapped.
TEST(AlertTest, AnAlertShownBeforeAnyWindowAppearsOnTheKeyWindowWhenThereIsOne) {
    platform::testing::PlatformTestScope scope;
    auto alert = std::make_shared<platform::AlertView>("\"鲸鲸客\"想给您发送推送通知", "",
                                                       std::weak_ptr<platform::AlertViewDelegate>(), "不允许",
                                                       std::vector<std::string>{"好"});
    alert->show();
    EXPECT_TRUE(alert->isVisible());
    platform::testing::ScreenDriver app(scope, std::make_shared<LogoutScreen>());
    EXPECT_EQ(alert->window(), app.windowPtr());
    EXPECT_TRUE(app.tapAlertButton("好"));
}
