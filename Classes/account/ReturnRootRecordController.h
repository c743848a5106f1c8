#pragma once

#include <memory>

#include "Classes/common/SessionScreens.h"
#include "Classes/ui/PagedTabController.h"

// The redemption records ("赎回记录", storyboard scene "ReturnRootRecordController"): two tabs,
// 赎回中 and 已赎回, over two pages of ReturnRecordViewController, both made when the screen
// loads and kept as long as it; the pages hold no data, so both tabs show the same rows.
class ReturnRootRecordController : public PagedTabController, public LoginRequiredScreen {
public:
    static constexpr double kTabHeight = 44;
    static constexpr double kMarkerHeight = 2;

    void viewDidLoad() override;

protected:
    std::shared_ptr<platform::ViewController> makePage(size_t index) override;
};
