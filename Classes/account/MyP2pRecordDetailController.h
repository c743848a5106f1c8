#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Classes/common/BaseViewController.h"
#include "Classes/common/SessionScreens.h"
#include "Classes/net/CountedPager.h"
#include "Platform/UIKit/TableView.h"

// "债权资产详情": the receipt plan of one P2P holding, ten periods a page, signed over every
// field, under the headings 期数/日期, 金额 and 状态. Each period shows its number, its date
// line, its amount with 预收 or 实收, and the server's status text. Every appearance asks for
// page 0 again, as a pull-down does, and replaces the plan with it (the unlock's going away
// keeps the plan as it was, pages pulled up included); a pull-up appends the next
// page while the first page's `totalPage` allows. A page that does not arrive leaves the plan
// as it was, says why (the server's `msg`, or "系统忙，请稍后再试" over a black mask) and is asked
// again by the next pull-up; a refresh drops a load-more still on its way. A page that found the
// session ended says nothing: the stack gives way to the login.
class MyP2pRecordDetailController : public BaseViewController,
                                    public platform::TableViewDataSource,
                                    public platform::TableViewDelegate,
                                    public LoginRequiredScreen {
public:
    static constexpr const char* kPath = "user/receipt/detail.htm";

    MyP2pRecordDetailController();

    // The holding's detail id, set by the opener before the page shows.
    void setDetailId(std::string detailId);
    const std::string& detailId() const { return detailId_; }

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillAppear(bool animated) override;

    // Asks for page 0 (the argument is not used).
    void setData(int32_t unused = 0);
    void headerRereshing();
    void footerRereshing();

    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;

private:
    void creatView();
    void didFail(const Reply& reply);

    std::string detailId_;
    std::shared_ptr<platform::TableView> RedeemDetailTableView;
    CountedPager buylist;
};
