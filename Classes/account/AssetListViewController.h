#pragma once

#include <memory>
#include <vector>

#include "Classes/common/SessionScreens.h"
#include "Classes/net/RequestScope.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableViewController.h"

class Reply;

// An asset summary ("资产总览", storyboard scene "AssetListViewController"): a static table of
// the user's total assets with the accumulated income, the balance and what is frozen, the
// claim and fund holdings and the 鲸鲸宝 amount, asked once per screen from
// "asset/assetInfo.htm" and shown as the server wrote them. The right button "交易记录" pushes
// the trade records.
//
// Contracts:
// - The labels stay as they are until a good answer fills them (blank values; the income line
//   reads "累计收益  "); a field the answer lacks shows blank.
// - A refusal shows the server's `msg` in an error toast (no mask) and changes nothing; a
//   failure shows the road's "系统忙，请稍后再试". No spinner.
class AssetListViewController : public platform::TableViewController, public LoginRequiredScreen {
public:
    static constexpr const char* kPath = "asset/assetInfo.htm";
    static constexpr const char* kIncomePrefix = "累计收益  ";

    AssetListViewController();

    void viewDidLoad() override;

    void recordAction();
    void updateData();

    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int64_t section) override;

private:
    void requestData();
    void didAnswer(const Reply& reply);
    void buildCells();

    platform::Value assetInfo = platform::Value::object();
    std::vector<std::shared_ptr<platform::TableViewCell>> cells_;
    std::shared_ptr<platform::Label> totalAssetLB, totalIncomeLB, remainingLB, freezeLB, dueCapitalLB,
        dueIncomeLB, JJBMoneyLB;
    RequestScope asset_;
};
