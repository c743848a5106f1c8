// The bytes of the home page's floor cache (the last floor answer, kept in Documents) through
// the home page as it opens: the cache is read and its floors shown, laid out and drawn before
// any answer comes. Whatever the file holds, the page shows floors or none.
#include <algorithm>
#include <filesystem>
#include <memory>

#include "Classes/home/HomeListController.h"
#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/NavigationController.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::QuietPlatform platform;
    const auto cache = HomeListController::cacheFilePath();
    std::filesystem::create_directories(cache.parent_path());
    platform::writeFileAtomically(cache, fuzzsupport::bytesOf(data, size));

    auto home = std::make_shared<HomeListController>();
    platform::testing::ScreenDriver app(platform.scope,
                                        std::make_shared<platform::NavigationController>(home));
    app.runUntilIdle();
    // Every floor's cell is made, filled and laid out as the user scrolls through them.
    app.window().layoutAndDisplayIfNeeded();
    if (const auto table = home->tableView()) {
        for (int64_t section = 0; section < std::min<int64_t>(table->numberOfSections(), 64); ++section) {
            table->scrollToRowAtIndexPath({section, 0}, platform::TableViewScrollPosition::Top, false);
            app.window().layoutAndDisplayIfNeeded();
        }
    }
    return 0;
}
