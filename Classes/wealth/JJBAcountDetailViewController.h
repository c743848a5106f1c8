#pragma once

#include <memory>

#include "Classes/login/LoginRoutes.h"
#include "Classes/wealth/JJBRecordListController.h"
#include "Classes/wealth/JJBTransferGate.h"

namespace platform {
class Label;
}

// The wealth-tool account page ("鲸鲸宝"): the record list with the balance of the last answer
// (`amountCN`) in a blue band on top of the first section, amounts in light grey, and the
// transfer gate's buttons in style B, rebuilt at every appearance and hidden when the page
// leaves the screen. The list is not reloaded on appearance. Takes nothing.
//
// The band is the first section's header, so it exists only while the list holds a section;
// the last section ends with 60 empty points, so its last row stands clear of the buttons.
// Once the session has ended, its stack gives way to the login at once
// (SessionScreens.h).
class JJBAcountDetailViewController : public JJBRecordListController {
public:
    static constexpr double kBandHeaderHeight = 140;

    JJBAcountDetailViewController();

    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void enterBtnClick();
    void outBtnClick();

    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::View> viewForHeaderInSection(platform::TableView& tableView,
                                                           int64_t section) override;
    std::optional<double> heightForFooterInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::View> viewForFooterInSection(platform::TableView& tableView,
                                                           int64_t section) override;

private:
    std::shared_ptr<platform::Label> acountLB;
    JJBTransferGate gate{JJBTransferGate::Style::B};  // enterBtn, outBtn, mDic
};
