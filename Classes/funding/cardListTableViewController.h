#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/common/SessionScreens.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableViewController.h"

// The bank picker of the card binding ("选择银行卡"): the supported banks, one a section, with
// their logos. Choosing one hands its name to the opener's block and closes the picker; going
// back calls nothing.
class cardListTableViewController : public platform::TableViewController, public LoginRequiredScreen {
public:
    static constexpr const char* kNote =
        "支持银行卡及限额(仅支持储蓄卡，暂不支持信用卡)具体金额以实际限额为准";
    static constexpr double kRowHeight = 50;

    // The picker with the block that receives the chosen bank's name.
    static std::shared_ptr<cardListTableViewController> initWithBlock(
        std::function<void(const std::string& bankName)> block);

    void viewDidLoad() override;

    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::View> viewForHeaderInSection(platform::TableView& tableView,
                                                           int64_t section) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& path) override;

private:
    std::vector<std::string> cardNameArr;
    std::function<void(const std::string&)> returnTextBlock;
};
