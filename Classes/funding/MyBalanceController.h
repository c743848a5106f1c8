#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Classes/common/SessionScreens.h"
#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/TableViewController.h"

// The balance log ("鲸鲸宝记录"): the changes of the user's account balance in the server's
// order, ten a page, with pull-to-refresh and load-more. The account page pushes it as it is.
//
// Paging: a refresh asks for page 0 and replaces the rows; load-more asks for the page after
// the last one that arrived while that one is below the answer's `totalPage`, and appends.
// The page number moves only when a page arrives, so a failed load-more asks for the same
// page again; a refresh drops a load-more still on its way, whose rows belong to the list
// being replaced. Errors never clear the rows.
class MyBalanceController : public platform::TableViewController, public LoginRequiredScreen {
public:
    // Registered in the storyboard "Main" too, for the tour.
    static constexpr const char* kIdentifier = "MyBalanceController";
    static constexpr const char* kPageSize = "10";

    void viewDidLoad() override;

    // Asks for page 0 again (the argument is not used).
    void setData(int32_t unused = 0);
    // Pull-to-refresh.
    void headerRereshing();
    // Load more.
    void footerRereshing();

    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int64_t section) override;

private:
    enum class Load { Refresh, More };
    void requestPage(int32_t page, Load load);
    void didLoadPage(int32_t page, Load load, const Reply& reply);
    void endRefreshing(Load load);

    std::vector<platform::Value> listArr;
    int32_t pageNum = 0;    // the last page that arrived
    int64_t totalPage = 0;  // of the last good first page
    // Page 0: the newest refresh wins. The next page: one at a time, dropped by a refresh.
    RequestScope refresh_{RequestScope::Policy::newestWins};
    RequestScope more_{RequestScope::Policy::oneAtATime};
};
