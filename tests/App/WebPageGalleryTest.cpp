/*
 * Checks that the Gallery storyboard's WebPage scene, once registered, loads its page from the
 * configured web pages base and shows it: the title comes from the page's own title element and
 * the body text appears on screen.
 */
#include "App/WebPageGalleryViewController.h"

#include <gtest/gtest.h>

#include "Platform/Foundation/Config.h"
#include "Platform/Net/FakeHttpClient.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Storyboard.h"

using platform::testing::PlatformTestScope;
using platform::testing::ScreenDriver;

TEST(WebPageGalleryTest, TheTourOpensTheNewcomerPageTitledByThePage) {
    PlatformTestScope scope;
    platform::Config::install(std::make_shared<platform::Config>(
        platform::Config::fromJson(platform::Value{{"apiBaseURL", "https://127.0.0.1:1/api/"},
                                                   {"webSiteURL", "https://127.0.0.1:1/"},
                                                   {"webPagesBaseURL", "https://127.0.0.1:1/m/"},
                                                   {"signingSalt", "salt"}})));
    // The fake answers the path relative to webPagesBaseURL, so the request resolves to the full
    // URL checked below.
    scope.http().respond("m/prom/register.htm",
                         platform::FakeHttpClient::Answer::ok(
                             "<title>新手攻略</title><h1>新手专享</h1><a href=\"#isGoRegist\">立即注册</a>"));
    // Registration comes before the storyboard lookup so the WebPage identifier can be
    // instantiated.
    WebPageGalleryViewController::registerScene();
    const auto scene =
        platform::Storyboard::named("Gallery")->instantiateViewControllerWithIdentifier("WebPage");
    ASSERT_TRUE(std::dynamic_pointer_cast<WebPageGalleryViewController>(scene));

    ScreenDriver app(scope, std::make_shared<platform::NavigationController>(scene));
    // Lets the fetch and rendering finish before anything is checked.
    app.runUntilIdle();
    EXPECT_EQ(scope.http().lastRequest().url, "https://127.0.0.1:1/m/prom/register.htm");
    // The title comes from the page's title element, not its h1 heading.
    EXPECT_EQ(scene->title(), "新手攻略");
    EXPECT_TRUE(app.shows("新手专享"));
    EXPECT_TRUE(app.shows("立即注册"));
}
