// The account pages that other screens open through the routes header.
#include "Classes/account/AccountRoutes.h"

#include <gtest/gtest.h>

#include <functional>

#include "Classes/shell/MainNavigationController.h"
#include "Platform/Testing/ScreenDriver.h"
#include "support/ShellTestSupport.h"

TEST(AccountRoutesTest, EachPageOpensUnderItsTitle) {
    // Pairs each route factory with the title its page must show.
    const struct {
        std::function<std::shared_ptr<platform::ViewController>()> make;
        const char* title;
    } pages[] = {
        {makeMyAccountCenterController, "账户中心"},
        {makeMyAccountController, "账户资产"},
        {makeMyP2pAmountController, "债权资产"},
    };
    // Each page gets its own ShellScope and navigation stack, so no state carries from one page to
    // the next; SCOPED_TRACE names the failing page by its title.
    for (const auto& page : pages) {
        SCOPED_TRACE(page.title);
        shelltest::ShellScope scope;
        platform::testing::ScreenDriver app(scope.platform,
                                            std::make_shared<MainNavigationController>(page.make()));
        EXPECT_TRUE(app.shows(page.title));
    }
}
