#pragma once
// A paged screen (PagedTabController) as the user finds it: its tab buttons by their titles, its
// marker bar and its pager, inside the screen's own view.
#include <memory>
#include <string>

#include "Classes/ui/PagedTabController.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/ScrollView.h"

namespace testsupport {

inline std::shared_ptr<platform::Button> pagedTab(platform::testing::ScreenDriver& app,
                                                  const platform::View& screen, const std::string& title) {
    for (const auto& button : app.findAllIn<platform::Button>(screen)) {
        if (button->currentTitle() == title) return button;
    }
    return nullptr;
}

inline std::shared_ptr<platform::Label> pagedMarker(platform::testing::ScreenDriver& app,
                                                    const platform::View& screen) {
    return app.findByTagIn<platform::Label>(screen, PagedTabController::kMarkerTag);
}

inline std::shared_ptr<platform::ScrollView> pagedPager(platform::testing::ScreenDriver& app,
                                                        const platform::View& screen) {
    return app.findByTagIn<platform::ScrollView>(screen, PagedTabController::kPagerTag);
}

}  // namespace testsupport
