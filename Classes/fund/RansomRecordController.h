#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Classes/common/BaseViewController.h"
#include "Classes/common/SessionScreens.h"
#include "Classes/fund/FundOrderTexts.h"
#include "Classes/net/CountedPager.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/TableView.h"

// One fund order (titled with its plan's name): its amount, yield and term, the purchase date
// and, for a redemption, the redemption date, over the order's income log, ten entries a page,
// signed. A held order the server marks redeemable (`canRepurchase` 1) offers "申请赎回", which
// opens the redemption. The header is built once from what the opener passed; the log grows by
// pull-up and is replaced by pull-down, and is not reloaded when the page shows again. Once the
// session has ended (a page of the log found it gone, or it ended elsewhere), its stack gives way
// to the login at once (SessionScreens.h).
class RansomRecordController : public BaseViewController,
                               public platform::TableViewDataSource,
                               public platform::TableViewDelegate,
                               public LoginRequiredScreen {
public:
    static constexpr const char* kPath = "fp/interest/log.htm";
    static constexpr double kRowHeight = 40;

    RansomRecordController();

    void setArguments(const FundOrderDetailArguments& arguments);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    void headerRereshing();
    void footerRereshing();
    // The redeem button: the redemption page for this order.
    void shuhuiClick();

    // TableViewDataSource / TableViewDelegate
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;

    std::string orderId;
    std::string productName;
    std::string amount;
    std::string yieldRate;
    std::string period;
    std::string startDate;
    std::string endDate;
    std::string canRepurchase;
    std::string isFrom;

private:
    void addHeader();

    std::shared_ptr<platform::TableView> myTable;
    std::optional<CountedPager> listArr;
};
