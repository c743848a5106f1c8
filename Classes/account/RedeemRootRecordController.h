#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "Classes/common/SessionScreens.h"
#include "Classes/ui/PagedTabController.h"

// The investment records ("投资记录", storyboard scene "RedeemRootRecordController"): four pages
// of the user's bids, one bid status each, under four tabs chosen by a tap or a swipe. The four
// pages are made, and ask for their first page, as the screen is built (so a refusal can show
// up to four toasts in a row); switching tabs asks nothing, each page pages on its own.
class RedeemRootRecordController : public PagedTabController, public LoginRequiredScreen {
public:
    // The bid status each tab's page sends, in tab order.
    static constexpr std::array<int64_t, 4> kRecordTypes = {2, 4, 3, 1};
    static constexpr double kTabHeight = 40;

    void viewDidLoad() override;

protected:
    std::shared_ptr<platform::ViewController> makePage(size_t index) override;
};
