#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/common/SessionScreens.h"
#include "Classes/net/CountedPager.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/Color.h"
#include "Platform/UIKit/TableViewController.h"

class Reply;
struct JJBRecordRow;

// The list of the user's movements in 鲸鲸宝 (transfers in, out and income) from
// "jjb/queryRecord.htm", in the server's date sections, ten records a page, with
// pull-to-refresh and load-more; a tap on a transfer opens its result page in record mode.
// The records page and the account page are this list with their own looks.
//
// Paging: the view's load and a refresh ask for page 0 and replace the sections; load-more asks
// for the page after the last one that arrived while that one is below the first page's
// `totalPage`, and appends. The page number moves only when a page arrives, so a failed page
// is asked again by the next pull; a refresh drops a load-more still on its way (its rows
// belong to the list being replaced), and no load-more starts while a refresh is on its way.
// Sections are never merged: a page that starts on the date the page before ended on shows
// that date's section again, with its header hidden from the third section on.
// Errors never clear the list: a refusal shows the server's `msg`, a failure
// "系统忙，请稍后再试" (error toasts without mask).
class JJBRecordListController : public platform::TableViewController, public LoginRequiredScreen {
public:
    static constexpr const char* kPath = "jjb/queryRecord.htm";
    static constexpr const char* kPageSize = "10";
    static constexpr double kRowHeight = 50;
    static constexpr double kHeaderHeight = 40;

    void viewDidLoad() override;

    // Asks for page 0 again (the argument is not used).
    void setData(int32_t unused = 0);
    void headerRereshing();
    void footerRereshing();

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

protected:
    // How a page differs from the records page.
    struct Look {
        std::string title;
        platform::Color background;
        platform::Color moneyColor;
        double cashOffset = 70;  // the balance column starts at 2w/3 less this
    };
    explicit JJBRecordListController(Look look);

    // The date header of a section, the full width and 40 points high.
    std::shared_ptr<platform::View> dateHeader(int64_t section, double y) const;
    // The balance of the last answer (`amountCN`), as display text.
    const std::string& acountCN() const { return acountCN_; }
    const std::vector<platform::Value>& sections() const { return listArr.rows(); }

private:
    void didChange();
    void didFail(const Reply& reply);
    void endRefreshing();
    platform::ValueRef record(const platform::IndexPath& path) const;

    Look look_;
    // The sections (listArr), the last page that arrived (pageNum) and the first page's
    // `totalPage`.
    CountedPager listArr;
    std::string acountCN_;
};
