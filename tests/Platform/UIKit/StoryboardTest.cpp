/*
 * Tests for the storyboard and nib registries. Scenes are registered per storyboard name with a
 * factory, then looked up by identifier or as the initial scene. Each failed lookup throws a
 * StoryboardError whose message names what was missing. Nibs are registered by name with a factory
 * that receives the owning responder, so it can fill the owner's outlets while it builds the
 * views. A view controller constructed with a nib name loads that nib the first time its view is
 * asked for. Every test opens a PlatformTestScope first, and the last test shows that
 * registrations made in one scope are gone in the next.
 */
#include <gtest/gtest.h>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Storyboard.h"

using platform::testing::PlatformTestScope;

namespace {

class ProductDetail : public platform::ViewController {};
class TradeRecords : public platform::ViewController {};

// A screen whose view comes from an interface file that connects an outlet on its owner.
class WebPage : public platform::ViewController {
public:
    // The name passed to the base constructor is the nib that view() loads; while no nib of that
    // name is registered, view() throws, as the second test expects.
    WebPage() : platform::ViewController("WapActiveViewController") {}
    // Stays null until the nib factory sees a WebPage as owner and assigns it the label it built.
    std::shared_ptr<platform::Label> titleLabel;
};

// Returns the StoryboardError message, or "no error" when the action does not throw; any other
// exception type propagates and fails the test.
std::string errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const platform::StoryboardError& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace

TEST(StoryboardTest, ScenesAreBuiltByTheirFactoriesAndKnowTheirStoryboard) {
    PlatformTestScope scope;
    // named("Main") succeeds below only because a scene was registered under that name, as the
    // error for the unregistered "SecondStoryboard" shows.
    platform::Storyboard::registerScene("Main", "ProductDetailController",
                                        [] { return std::make_shared<ProductDetail>(); });
    platform::Storyboard::registerScene("Main", "LaunchVC", [] {
        return std::make_shared<platform::NavigationController>(std::make_shared<TradeRecords>());
    });
    // The initial scene is set on the shared registry, not on a Storyboard object;
    // instantiateInitialViewController then builds whatever factory is registered under this
    // identifier.
    platform::StoryboardRegistry::shared().setInitialScene("Main", "LaunchVC");

    auto main = platform::Storyboard::named("Main");
    auto detail = main->instantiate<ProductDetail>("ProductDetailController");
    EXPECT_NE(detail, main->instantiate<ProductDetail>("ProductDetailController"));  // a new one each time
    // Instantiated controllers are given a reference back to the storyboard that built them.
    EXPECT_EQ(detail->storyboard()->name(), "Main");
    auto launch =
        std::dynamic_pointer_cast<platform::NavigationController>(main->instantiateInitialViewController());
    ASSERT_NE(launch, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<TradeRecords>(launch->topViewController()), nullptr);
}

TEST(StoryboardTest, WhatIsNotRegisteredIsAClearErrorNamingIt) {
    PlatformTestScope scope;
    platform::Storyboard::registerScene("Main", "ProductDetailController",
                                        [] { return std::make_shared<ProductDetail>(); });

    EXPECT_EQ(errorOf([] {
                  platform::Storyboard::named("Main")->instantiateViewControllerWithIdentifier(
                      "FindPwdViewController");
              }),
              "storyboard \"Main\" has no scene with identifier \"FindPwdViewController\"");
    EXPECT_EQ(errorOf([] { platform::Storyboard::named("SecondStoryboard"); }),
              "no storyboard named \"SecondStoryboard\"");
    EXPECT_EQ(
        errorOf([] {
            // The scene exists, but its factory makes a ProductDetail, so the typed
            // instantiate<TradeRecords> throws rather than returning null.
            platform::Storyboard::named("Main")->instantiate<TradeRecords>("ProductDetailController");
        }),
        "storyboard \"Main\": the scene \"ProductDetailController\" is not of the class the caller expects");
    EXPECT_EQ(errorOf([] { platform::Nib::loadNibNamed("JJKAlertView"); }),
              "no interface file named \"JJKAlertView\"");
    // view() on a WebPage throws the same missing-file error as loadNibNamed, naming the file from
    // its constructor.
    EXPECT_EQ(errorOf([] { std::make_shared<WebPage>()->view(); }),
              "no interface file named \"WapActiveViewController\"");
}

TEST(StoryboardTest, NibsBuildViewsAndConnectTheOwnersOutlets) {
    PlatformTestScope scope;
    platform::Nib::registerNib(
        "WapActiveViewController", [](const std::shared_ptr<platform::Responder>& owner) {
            auto view = std::make_shared<platform::View>(platform::Rect{0, 0, 375, 667});
            auto label = std::make_shared<platform::Label>();
            view->addSubview(label);
            // Only a WebPage owner gets its outlet filled; the label is added to the view whatever
            // the owner.
            if (auto page = std::dynamic_pointer_cast<WebPage>(owner)) page->titleLabel = label;
            return std::vector<std::shared_ptr<platform::View>>{view};
        });
    platform::Nib::registerNib("JJKTipView", [](const std::shared_ptr<platform::Responder>&) {
        return std::vector<std::shared_ptr<platform::View>>{std::make_shared<platform::View>(),
                                                            std::make_shared<platform::Label>()};
    });

    auto page = std::make_shared<WebPage>();
    // view() triggers the nib load, and the outlet is set during that same call, which is why
    // titleLabel is checked only after it.
    ASSERT_NE(page->view(), nullptr);
    ASSERT_NE(page->titleLabel, nullptr);
    EXPECT_EQ(page->titleLabel->superview(), page->view());
    // The file yields a View and then a Label, so loadLast<Label> succeeds only because the Label
    // is listed second.
    EXPECT_NE(platform::Nib::loadLast<platform::Label>("JJKTipView"), nullptr);  // the file's last object
}

TEST(StoryboardTest, EveryTestStartsWithAnEmptyRegistry) {
    {
        // The inner block destroys this scope before the second one opens, and scene "A"
        // registered here must not survive it.
        PlatformTestScope scope;
        platform::Storyboard::registerScene("Main", "A",
                                            [] { return std::make_shared<platform::ViewController>(); });
        EXPECT_TRUE(platform::StoryboardRegistry::shared().hasScene("Main", "A"));
    }
    PlatformTestScope scope;
    EXPECT_FALSE(platform::StoryboardRegistry::shared().hasScene("Main", "A"));
}
