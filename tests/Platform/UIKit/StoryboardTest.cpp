#include <gtest/gtest.h>

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Storyboard.h"

using namespace platform;
using platform::testing::PlatformTestScope;

namespace {

class ProductDetail : public ViewController {};
class TradeRecords : public ViewController {};

// A screen whose view comes from an interface file that connects an outlet on its owner.
class WebPage : public ViewController {
public:
    WebPage() : ViewController("WapActiveViewController") {}
    std::shared_ptr<Label> titleLabel;
};

std::string errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const StoryboardError& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace

TEST(StoryboardTest, ScenesAreBuiltByTheirFactoriesAndKnowTheirStoryboard) {
    PlatformTestScope scope;
    Storyboard::registerScene("Main", "ProductDetailController",
                              [] { return std::make_shared<ProductDetail>(); });
    Storyboard::registerScene("Main", "LaunchVC", [] {
        return std::make_shared<NavigationController>(std::make_shared<TradeRecords>());
    });
    StoryboardRegistry::shared().setInitialScene("Main", "LaunchVC");

    auto main = Storyboard::named("Main");
    auto detail = main->instantiate<ProductDetail>("ProductDetailController");
    EXPECT_NE(detail, main->instantiate<ProductDetail>("ProductDetailController"));  // a new one each time
    EXPECT_EQ(detail->storyboard()->name(), "Main");
    auto launch = std::dynamic_pointer_cast<NavigationController>(main->instantiateInitialViewController());
    ASSERT_NE(launch, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<TradeRecords>(launch->topViewController()), nullptr);
}

TEST(StoryboardTest, WhatIsNotRegisteredIsAClearErrorNamingIt) {
    PlatformTestScope scope;
    Storyboard::registerScene("Main", "ProductDetailController",
                              [] { return std::make_shared<ProductDetail>(); });

    EXPECT_EQ(errorOf([] {
                  Storyboard::named("Main")->instantiateViewControllerWithIdentifier("FindPwdViewController");
              }),
              "storyboard \"Main\" has no scene with identifier \"FindPwdViewController\"");
    EXPECT_EQ(errorOf([] { Storyboard::named("SecondStoryboard"); }),
              "no storyboard named \"SecondStoryboard\"");
    EXPECT_EQ(
        errorOf([] { Storyboard::named("Main")->instantiate<TradeRecords>("ProductDetailController"); }),
        "storyboard \"Main\": the scene \"ProductDetailController\" is not of the class the caller expects");
    EXPECT_EQ(errorOf([] { Nib::loadNibNamed("JJKAlertView"); }), "no interface file named \"JJKAlertView\"");
    EXPECT_EQ(errorOf([] { std::make_shared<WebPage>()->view(); }),
              "no interface file named \"WapActiveViewController\"");
}

TEST(StoryboardTest, NibsBuildViewsAndConnectTheOwnersOutlets) {
    PlatformTestScope scope;
    Nib::registerNib("WapActiveViewController", [](const std::shared_ptr<Responder>& owner) {
        auto view = std::make_shared<View>(Rect{0, 0, 375, 667});
        auto label = std::make_shared<Label>();
        view->addSubview(label);
        if (auto page = std::dynamic_pointer_cast<WebPage>(owner)) page->titleLabel = label;
        return std::vector<std::shared_ptr<View>>{view};
    });
    Nib::registerNib("JJKTipView", [](const std::shared_ptr<Responder>&) {
        return std::vector<std::shared_ptr<View>>{std::make_shared<View>(), std::make_shared<Label>()};
    });

    auto page = std::make_shared<WebPage>();
    ASSERT_NE(page->view(), nullptr);
    ASSERT_NE(page->titleLabel, nullptr);
    EXPECT_EQ(page->titleLabel->superview(), page->view());
    EXPECT_NE(Nib::loadLast<Label>("JJKTipView"), nullptr);  // the file's last object
}

TEST(StoryboardTest, EveryTestStartsWithAnEmptyRegistry) {
    {
        PlatformTestScope scope;
        Storyboard::registerScene("Main", "A", [] { return std::make_shared<ViewController>(); });
        EXPECT_TRUE(StoryboardRegistry::shared().hasScene("Main", "A"));
    }
    PlatformTestScope scope;
    EXPECT_FALSE(StoryboardRegistry::shared().hasScene("Main", "A"));
}
