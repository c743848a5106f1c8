// A screen's failure and refusal toasts show only while it is in front and never in the place of
// another request's spinner; a money form's refusal heard while it was covered is said once on its
// return. A request's spinner turns while its screen is in front and comes back with it, as it
// was, until the request lets it go.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/HeldSpinner.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Speaker.h"
#include "Platform/UIKit/TabBarController.h"
#include "Platform/UIKit/TextHUD.h"
#include "Platform/UIKit/Window.h"

namespace screenwords {

using namespace std::chrono_literals;
using platform::HeldSpinner;
using platform::HUDMaskType;
using platform::NavigationController;
using platform::ProgressHUD;
using platform::Speaker;
using platform::Speaking;
using platform::TabBarController;
using platform::TextHUD;
using platform::ViewController;
using platform::testing::PlatformTestScope;
using platform::testing::ScreenDriver;
using Shown = std::vector<std::string>;

constexpr const char* kBusy = "系统忙，请稍后再试";

// Where the user's screen is when its words come.
enum class Away {
    no,         // in front
    pushed,     // a page pushed over it on its stack
    presented,  // a page presented over the whole shell (the unlock is one)
    otherTab,   // the other tab chosen
    gone,       // popped and let go
};

// The user's screen on the first tab's stack of a tab shell, and the page that may cover it.
struct Shell {
    PlatformTestScope scope;
    std::shared_ptr<ViewController> screen = std::make_shared<ViewController>();
    std::shared_ptr<NavigationController> stack =
        std::make_shared<NavigationController>(std::make_shared<ViewController>());
    std::shared_ptr<TabBarController> tabs = [this] {
        auto shell = std::make_shared<TabBarController>();
        shell->setViewControllers({stack, std::make_shared<ViewController>()});
        return shell;
    }();
    ScreenDriver app{scope, tabs};
    std::shared_ptr<ViewController> cover = std::make_shared<ViewController>();

    Shell() {
        stack->pushViewController(screen, false);
        app.runUntilIdle();
    }

    // The words of `request` (0: none) of the user's screen.
    Speaker speaker(uint64_t request, bool movesMoney = false) const {
        Speaker speaker = Speaker::of(*screen);
        speaker.request = request;
        speaker.movesMoney = movesMoney;
        return speaker;
    }

    void leave(Away away) {
        switch (away) {
            case Away::no:
                return;
            case Away::pushed:
                stack->pushViewController(cover, true);
                break;
            case Away::presented:
                tabs->presentViewController(cover, true);
                break;
            case Away::otherTab:
                tabs->setSelectedIndex(1);
                break;
            case Away::gone: {
                const std::weak_ptr<ViewController> left = screen;
                stack->popViewController(false);
                screen.reset();
                app.runUntilIdle();
                ASSERT_TRUE(left.expired());
                return;
            }
        }
        app.advance(1s);
        ASSERT_NE(app.visibleViewController(), screen);
    }

    void comeBack(Away away) {
        switch (away) {
            case Away::no:
            case Away::gone:
                return;
            case Away::pushed:
                stack->popViewController(true);
                break;
            case Away::presented:
                tabs->dismissViewController(true);
                break;
            case Away::otherTab:
                tabs->setSelectedIndex(0);
                break;
        }
        app.advance(1s);
        ASSERT_EQ(app.visibleViewController(), screen);
    }

    // What the user sees of the HUDs: the progress HUD ("error:", "info:", "success:",
    // "spinner:" and its text) and the window's spinners ("window:" and their text).
    Shown shows() {
        Shown seen;
        if (const ProgressHUD::Item* item = app.hud()) {
            static const char* const kinds[] = {"spinner:", "success:", "error:", "info:"};
            seen.push_back(kinds[static_cast<int>(item->kind)] + item->status);
        }
        for (const auto& hud : app.textHUDs()) {
            if (hud->mode() == TextHUD::Mode::Indeterminate)
                seen.push_back("window:" + hud->detailsLabelText());
        }
        return seen;
    }
};

// --- Toasts ---

enum class Said { error, info, success };

// What turns for the screen before it speaks.
enum class Held {
    nothing,
    itsOwn,          // the spinner of the very request that speaks
    anothers,        // another request's, on the progress HUD
    anothersWindow,  // another request's, in the window
    aWait,           // a wait of the screen's own, for no request
};

// Whose code says it.
enum class By {
    tap,      // no speaker, as a tap or typing says it
    request,  // a request's ending
    screen,   // the screen's own code, for no request (its appearance, a notification, typing)
};

struct ToastRow {
    const char* name;
    Said said;
    By by;
    Held held;
    Away away;
    bool movesMoney;
    // What shows as it is said, once the screen is back, once every toast had its time, and once
    // the spinner held is let go.
    Shown now, back, later, released;
};

void PrintTo(const ToastRow& row, std::ostream* out) {
    *out << row.name;
}

const Shown kNothing;
const Shown kError{std::string("error:") + kBusy};
const Shown kInfo{"info:交易密码错误"};
const Shown kSuccess{"success:提交成功"};
const Shown kSpinning{"spinner:请稍后"};
const Shown kWindow{"window:加载中"};

const ToastRow kToastRows[] = {
    // Said by the user's own tap: at once, over any spinner, which turns again afterwards.
    {"ATapsToastOverARequestsSpinner", Said::error, By::tap, Held::anothers, Away::no, false, kError, kError,
     kSpinning, kNothing},
    // So is the screen's own code's, which is no request's outcome.
    {"TheScreensOwnToastOverARequestsSpinner", Said::error, By::screen, Held::anothers, Away::no, false,
     kError, kError, kSpinning, kNothing},
    {"TheScreensOwnToastUnderAPushedPage", Said::error, By::screen, Held::nothing, Away::pushed, false,
     kNothing, kNothing, kNothing, kNothing},
    // The screen in front.
    {"InFront", Said::error, By::request, Held::nothing, Away::no, false, kError, kError, kNothing, kNothing},
    {"InFrontInPlaceOfItsOwnSpinner", Said::error, By::request, Held::itsOwn, Away::no, false, kError, kError,
     kSpinning, kNothing},
    {"InFrontOverAWaitOfTheScreen", Said::error, By::request, Held::aWait, Away::no, false, kError, kError,
     kSpinning, kNothing},
    {"InFrontOverAnotherRequestsSpinner", Said::error, By::request, Held::anothers, Away::no, false,
     kSpinning, kSpinning, kSpinning, kNothing},
    {"InFrontOverAnotherRequestsWindowSpinner", Said::error, By::request, Held::anothersWindow, Away::no,
     false, kWindow, kWindow, kWindow, kNothing},
    {"MoneyOverAnotherRequestsSpinnerIsNotKept", Said::info, By::request, Held::anothers, Away::no, true,
     kSpinning, kSpinning, kSpinning, kNothing},
    // Not in front: nothing, then or later.
    {"UnderAPushedPage", Said::error, By::request, Held::nothing, Away::pushed, false, kNothing, kNothing,
     kNothing, kNothing},
    {"UnderAPresentedPage", Said::info, By::request, Held::nothing, Away::presented, false, kNothing,
     kNothing, kNothing, kNothing},
    {"OnAnotherTab", Said::error, By::request, Held::nothing, Away::otherTab, false, kNothing, kNothing,
     kNothing, kNothing},
    {"GoneForGood", Said::error, By::request, Held::nothing, Away::gone, false, kNothing, kNothing, kNothing,
     kNothing},
    // A money request's refusal waits for the screen's return.
    {"MoneyUnderAPushedPage", Said::error, By::request, Held::nothing, Away::pushed, true, kNothing, kError,
     kNothing, kNothing},
    {"MoneyUnderAPresentedPage", Said::info, By::request, Held::nothing, Away::presented, true, kNothing,
     kInfo, kNothing, kNothing},
    {"MoneyOnAnotherTab", Said::info, By::request, Held::nothing, Away::otherTab, true, kNothing, kInfo,
     kNothing, kNothing},
    {"MoneyGoneForGood", Said::info, By::request, Held::nothing, Away::gone, true, kNothing, kNothing,
     kNothing, kNothing},
    // Said before the spinner of a request still out comes back.
    {"MoneyUnderAPushedPageBeforeItsSpinner", Said::info, By::request, Held::itsOwn, Away::pushed, true,
     kNothing, kInfo, kSpinning, kNothing},
    // A success is said for the page in front, wherever its code runs.
    {"SuccessUnderAPushedPage", Said::success, By::request, Held::nothing, Away::pushed, false, kSuccess,
     kSuccess, kNothing, kNothing},
    {"SuccessOverAnotherRequestsSpinner", Said::success, By::request, Held::anothers, Away::no, false,
     kSuccess, kSuccess, kSpinning, kNothing},
};

class ScreenToastTest : public ::testing::TestWithParam<ToastRow> {};

TEST_P(ScreenToastTest, ShowsOnlyWhereAndWhenItsScreenMaySpeak) {
    const ToastRow& row = GetParam();
    Shell f;
    const Speaker speaker = f.speaker(row.by == By::screen ? 0 : 1, row.movesMoney);
    std::unique_ptr<HeldSpinner> held;
    switch (row.held) {
        case Held::nothing:
            break;
        case Held::itsOwn:
            held = std::make_unique<HeldSpinner>(HeldSpinner::Look{"请稍后"}, speaker);
            break;
        case Held::anothers:
            held = std::make_unique<HeldSpinner>(HeldSpinner::Look{"请稍后"}, f.speaker(2));
            break;
        case Held::anothersWindow:
            held = std::make_unique<HeldSpinner>(
                HeldSpinner::Look{"加载中", HUDMaskType::None, HeldSpinner::Place::window}, f.speaker(2));
            break;
        case Held::aWait:
            held = std::make_unique<HeldSpinner>(HeldSpinner::Look{"请稍后"}, f.speaker(0));
            break;
    }
    ASSERT_NO_FATAL_FAILURE(f.leave(row.away));
    {
        std::unique_ptr<Speaking> speaking;
        if (row.by != By::tap) speaking = std::make_unique<Speaking>(speaker);
        switch (row.said) {
            case Said::error:
                ProgressHUD::showErrorWithStatus(kBusy);
                break;
            case Said::info:
                ProgressHUD::showInfoWithStatus("交易密码错误");
                break;
            case Said::success:
                ProgressHUD::showSuccessWithStatus("提交成功");
                break;
        }
    }
    EXPECT_EQ(f.shows(), row.now) << "as it is said";
    ASSERT_NO_FATAL_FAILURE(f.comeBack(row.away));
    EXPECT_EQ(f.shows(), row.back) << "back on the screen";
    f.app.advance(6s);
    EXPECT_EQ(f.shows(), row.later) << "every toast had its time";
    held.reset();
    f.app.runUntilIdle();
    EXPECT_EQ(f.shows(), row.released) << "the spinner let go";
    // Said once only: a later return says nothing again.
    if (row.away != Away::no && row.away != Away::gone) {
        ASSERT_NO_FATAL_FAILURE(f.leave(row.away));
        ASSERT_NO_FATAL_FAILURE(f.comeBack(row.away));
        EXPECT_EQ(f.shows(), kNothing) << "a second return";
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ScreenToastTest, ::testing::ValuesIn(kToastRows),
                         [](const ::testing::TestParamInfo<ToastRow>& info) {
                             return std::string(info.param.name);
                         });

// Of the refusals heard while the form was covered, the user hears the latest, once.
TEST(ScreenMoneyRefusalTest, OnlyTheLatestIsSaidAndATappedToastHasItsTimeFirst) {
    Shell f;
    f.leave(Away::pushed);
    {
        const Speaking first(f.speaker(1, true));
        ProgressHUD::showInfoWithStatus("交易密码错误");
    }
    {
        const Speaking second(f.speaker(2, true));
        ProgressHUD::showErrorWithStatus("余额不足");
    }
    EXPECT_EQ(f.shows(), kNothing);
    // The page over the form says a success as it pops itself: it has its time, then the
    // refusal is said.
    ProgressHUD::showSuccessWithStatus("提交成功");
    f.comeBack(Away::pushed);
    EXPECT_EQ(f.shows(), kSuccess);
    f.app.advance(ProgressHUD::toastDuration("提交成功"));
    EXPECT_EQ(f.shows(), Shown{"error:余额不足"});
    f.app.advance(6s);
    EXPECT_EQ(f.shows(), kNothing);
    for (const auto& item : ProgressHUD::history()) EXPECT_NE(item.status, "交易密码错误");
}

// --- Spinners ---

struct SpinnerRow {
    const char* name;
    Away away;
    HeldSpinner::Place place;
    bool heldWhileAway;      // else held while the screen is in front, before it leaves
    bool releasedWhileAway;  // the request ends while the screen is away
};

void PrintTo(const SpinnerRow& row, std::ostream* out) {
    *out << row.name;
}

const SpinnerRow kSpinnerRows[] = {
    {"UnderAPushedPage", Away::pushed, HeldSpinner::Place::progressHUD, false, false},
    {"UnderAPresentedPage", Away::presented, HeldSpinner::Place::progressHUD, false, false},
    {"OnAnotherTab", Away::otherTab, HeldSpinner::Place::progressHUD, false, false},
    {"InTheWindowUnderAPushedPage", Away::pushed, HeldSpinner::Place::window, false, false},
    {"InTheWindowUnderAPresentedPage", Away::presented, HeldSpinner::Place::window, false, false},
    {"InTheWindowOnAnotherTab", Away::otherTab, HeldSpinner::Place::window, false, false},
    {"HeldUnderAPushedPage", Away::pushed, HeldSpinner::Place::progressHUD, true, false},
    {"HeldInTheWindowUnderAPresentedPage", Away::presented, HeldSpinner::Place::window, true, false},
    {"ReleasedOnAnotherTab", Away::otherTab, HeldSpinner::Place::progressHUD, false, true},
    {"ReleasedInTheWindowUnderAPushedPage", Away::pushed, HeldSpinner::Place::window, false, true},
};

class HeldSpinnerComebackTest : public ::testing::TestWithParam<SpinnerRow> {};

TEST_P(HeldSpinnerComebackTest, TurnsOnlyWhileItsScreenIsInFrontAndComesBackAsItWas) {
    const SpinnerRow& row = GetParam();
    Shell f;
    const bool inWindow = row.place == HeldSpinner::Place::window;
    const Shown turning = inWindow ? Shown{"window:正在确认结果"} : Shown{"spinner:正在确认结果"};
    const HeldSpinner::Look look{"正在确认结果", HUDMaskType::Black, row.place};
    std::unique_ptr<HeldSpinner> held;
    if (!row.heldWhileAway) {
        held = std::make_unique<HeldSpinner>(look, f.speaker(1));
        ASSERT_EQ(f.shows(), turning);
    }
    ASSERT_NO_FATAL_FAILURE(f.leave(row.away));
    if (row.heldWhileAway) held = std::make_unique<HeldSpinner>(look, f.speaker(1));
    EXPECT_EQ(f.shows(), kNothing) << "away";
    // The page in front shows and takes down a spinner of its own: the screen's stays away.
    ProgressHUD::showWithStatus("加载中");
    ProgressHUD::dismiss();
    EXPECT_EQ(f.shows(), kNothing) << "the front page's HUD gone";
    if (row.releasedWhileAway) held.reset();

    ASSERT_NO_FATAL_FAILURE(f.comeBack(row.away));
    if (row.releasedWhileAway) {
        EXPECT_EQ(f.shows(), kNothing);
        return;
    }
    ASSERT_EQ(f.shows(), turning) << "back";
    if (inWindow) {
        ASSERT_EQ(f.app.textHUDs().size(), 1u);
        EXPECT_EQ(f.app.textHUDs()[0]->superview().get(), &f.app.window());
    } else {
        EXPECT_EQ(f.app.hud()->mask, HUDMaskType::Black);
    }
    held.reset();
    f.app.advance(1s);
    EXPECT_EQ(f.shows(), kNothing) << "released";
}

INSTANTIATE_TEST_SUITE_P(Rows, HeldSpinnerComebackTest, ::testing::ValuesIn(kSpinnerRows),
                         [](const ::testing::TestParamInfo<SpinnerRow>& info) {
                             return std::string(info.param.name);
                         });

// Of the spinners held for one screen the newest turns; one let go gives way to the one before.
TEST(HeldSpinnerOrderTest, TheNewestTurnsAndTheOneBeforeOnceItIsLetGo) {
    Shell f;
    auto first = std::make_unique<HeldSpinner>(HeldSpinner::Look{"正在提交"}, f.speaker(1));
    auto second = std::make_unique<HeldSpinner>(HeldSpinner::Look{"请稍后"}, f.speaker(2));
    auto third = std::make_unique<HeldSpinner>(HeldSpinner::Look{"正在确认结果"}, f.speaker(3));
    EXPECT_EQ(f.shows(), Shown{"spinner:正在确认结果"});
    f.leave(Away::pushed);
    f.comeBack(Away::pushed);
    EXPECT_EQ(f.shows(), Shown{"spinner:正在确认结果"});
    second.reset();
    EXPECT_EQ(f.shows(), Shown{"spinner:正在确认结果"}) << "an older one let go";
    // The screen's own spinner over it, then taken down.
    ProgressHUD::showWithStatus("加载中");
    ProgressHUD::dismiss();
    EXPECT_EQ(f.shows(), Shown{"spinner:正在确认结果"});
    third.reset();
    // The one before turns at the loop's next turn, once the ending that let go has spoken.
    EXPECT_EQ(f.shows(), kNothing);
    f.app.runUntilIdle();
    EXPECT_EQ(f.shows(), Shown{"spinner:正在提交"});
    first.reset();
    f.app.runUntilIdle();
    EXPECT_EQ(f.shows(), kNothing);
}

// Only a request's spinner comes back: a page's own loading HUDs (a web page's, whose load may
// end with no call) stay down once the screen has left the front.
TEST(HeldSpinnerOrderTest, APagesOwnSpinnersDoNotComeBack) {
    Shell f;
    ProgressHUD::showWithStatus("加载中");
    TextHUD::showSpinnerAddedTo(f.app.window(), "请稍候");
    ASSERT_EQ(f.shows(), (Shown{"spinner:加载中", "window:请稍候"}));
    for (const Away away : {Away::pushed, Away::presented, Away::otherTab}) {
        f.leave(away);
        f.comeBack(away);
        EXPECT_EQ(f.shows(), kNothing);
    }
}

}  // namespace screenwords
