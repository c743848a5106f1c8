#pragma once

#include <memory>
#include <vector>

#include "Classes/common/SessionScreens.h"
#include "Platform/UIKit/TableViewController.h"

// The redemption step ("赎回操作", subtitle "(理财产品)"; storyboard scene
// "ReturnDetailController"), a page without data: a static table of three rows, 赎回金额,
// 手续费 and 预计到账, each with a blank ("--") amount. It asks nothing; a tap on a row only
// deselects it.
class ReturnDetailController : public platform::TableViewController, public LoginRequiredScreen {
public:
    static constexpr const char* kSubTitle = "(理财产品)";

    ReturnDetailController();

    void viewDidLoad() override;

    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& path) override;

private:
    std::vector<std::shared_ptr<platform::TableViewCell>> cells_;
};
