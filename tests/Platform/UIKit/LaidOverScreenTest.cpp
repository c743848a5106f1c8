// A view laid on the window for a screen shows only while that screen's presentation is the one
// on top: what is presented later covers it, and it is back as it was once that goes; what was
// added to the window on its own (a cover, an alert) stays in front of every screen.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ViewController.h"
#include "Platform/UIKit/ViewSearch.h"
#include "Platform/UIKit/Window.h"

using platform::View;
using platform::ViewController;
using Views = std::vector<std::shared_ptr<View>>;

namespace {

struct LaidOverScreen {
    platform::testing::PlatformTestScope scope;
    std::shared_ptr<ViewController> page = std::make_shared<ViewController>();
    platform::testing::ScreenDriver app{scope, std::make_shared<platform::NavigationController>(page)};
    std::shared_ptr<View> hint = std::make_shared<View>(app.window().bounds());

    bool shows(const View& view) {
        for (const auto& shown : platform::showingViews(app.window())) {
            if (shown.get() == &view) return true;
        }
        return false;
    }
};

}  // namespace

TEST(LaidOverScreenTest, APresentationCoversTheViewUntilItIsDismissedAndAddedViewsStayInFront) {
    LaidOverScreen f;
    auto& window = f.app.window();
    auto cover = std::make_shared<View>(platform::Rect{0, 0, 375, 20});  // an alert's, a cover's place
    window.addSubview(cover);
    window.layOverScreen(f.hint, *f.page);
    const auto root = window.rootViewController();
    EXPECT_EQ(window.subviews(), (Views{root->view(), f.hint, cover}))
        << "in front of the screen, behind the cover";
    EXPECT_TRUE(f.shows(*f.hint));

    const auto lock = std::make_shared<ViewController>();
    root->presentViewController(lock, false);
    EXPECT_FALSE(f.shows(*f.hint)) << "covered by what was presented";
    EXPECT_EQ(window.hitTest({187, 300}).get(), lock->view().get());
    EXPECT_EQ(window.subviews(), (Views{lock->view(), f.hint, cover})) << "the cover stays in front";
    // The screen hides and shows it in the meantime: it stays out of sight.
    f.hint->setHidden(true);
    f.hint->setHidden(false);
    EXPECT_FALSE(f.shows(*f.hint));

    lock->dismissViewController(false);
    EXPECT_TRUE(f.shows(*f.hint)) << "back as it was";
    EXPECT_EQ(window.hitTest({187, 300}).get(), f.hint.get());

    // The screen's own choice is kept: hidden by it before a presentation, hidden after.
    f.hint->setHidden(true);
    root->presentViewController(lock, false);
    lock->dismissViewController(false);
    EXPECT_TRUE(f.hint->isHidden());
}

TEST(LaidOverScreenTest, TheViewLeavesWithItsScreenAndWithARootChange) {
    LaidOverScreen f;
    auto& window = f.app.window();
    const auto root = window.rootViewController();

    // A screen presented, with its view laid; its dismissal takes the view away.
    const auto sheet = std::make_shared<ViewController>();
    root->presentViewController(sheet, false);
    auto picture = std::make_shared<View>(window.bounds());
    window.layOverScreen(picture, *sheet);
    EXPECT_TRUE(f.shows(*picture));
    sheet->dismissViewController(false);
    EXPECT_EQ(picture->superview(), nullptr);

    // A view laid for a screen beneath the top waits out of sight; a root change drops it.
    const auto lock = std::make_shared<ViewController>();
    root->presentViewController(lock, false);
    window.layOverScreen(f.hint, *f.page);
    EXPECT_FALSE(f.shows(*f.hint));
    window.setRootViewController(std::make_shared<ViewController>());
    EXPECT_EQ(f.hint->superview(), nullptr);
    EXPECT_FALSE(f.hint->isHidden()) << "free of the window's hold";
}
