#pragma once
// A fund plan introduction opened the way the plan detail opens it: the period stored under
// the user-defaults keys, then the page pushed on a tab's stack.
#include <memory>
#include <string>

#include "Classes/fund/FoundationintrodouceController.h"
#include "Classes/fund/FundRoutes.h"
#include "Classes/fund/RecordViewController.h"
#include "Classes/fund/introduceDetailViewController.h"
#include "Classes/session/SessionKeys.h"
#include "FundTestSupport.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableView.h"
#include "Platform/UIKit/TableViewCell.h"

namespace introtest {

inline void storePeriod(shelltest::ShellScope& scope, const platform::Value& productId,
                        const platform::Value& periodNo) {
    scope.platform.defaults().setObject(productId, SessionKey::productId);
    scope.platform.defaults().setObject(periodNo, SessionKey::periodNo);
}

// The introduction (or `screen`) pushed over an opener, in a window of the screen's size.
struct Opened {
    explicit Opened(shelltest::ShellScope& scope, platform::Size size = {375, 667},
                    std::shared_ptr<platform::ViewController> screen = makeFoundationintrodouceController())
        : opener(std::make_shared<platform::ViewController>()),
          stack(std::make_shared<MainNavigationController>(opener)),
          app(scope.platform, stack, size),
          container(std::dynamic_pointer_cast<FoundationintrodouceController>(screen)) {
        stack->pushViewController(std::move(screen), false);
        app.runUntilIdle();
    }

    std::shared_ptr<platform::ViewController> opener;
    std::shared_ptr<MainNavigationController> stack;
    platform::testing::ScreenDriver app;
    std::shared_ptr<FoundationintrodouceController> container;

    // The container's pages, once made.
    std::shared_ptr<introduceDetailViewController> introduction() const {
        return std::dynamic_pointer_cast<introduceDetailViewController>(container->pageAt(0));
    }
    std::shared_ptr<RecordViewController> records() const {
        return std::dynamic_pointer_cast<RecordViewController>(container->pageAt(1));
    }
};

// The labels a page put in the row, as it shows after scrolling it into view.
inline std::vector<std::shared_ptr<platform::Label>> rowLabels(platform::testing::ScreenDriver& app,
                                                               platform::TableView& table, int64_t section) {
    table.scrollToRowAtIndexPath({section, 0}, platform::TableViewScrollPosition::Top, false);
    app.runUntilIdle();
    std::vector<std::shared_ptr<platform::Label>> labels;
    const auto cell = table.cellForRowAtIndexPath({section, 0});
    if (!cell) return labels;
    for (const auto& view : cell->contentView()->subviews()) {
        if (view == cell->textLabel() || view == cell->detailTextLabel()) continue;  // the cell's own
        if (auto label = std::dynamic_pointer_cast<platform::Label>(view)) labels.push_back(label);
    }
    return labels;
}

}  // namespace introtest
