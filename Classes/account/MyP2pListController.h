#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Classes/account/MyP2pTexts.h"
#include "Classes/net/CountedPager.h"
#include "Platform/UIKit/TableViewController.h"

namespace platform {
class Control;
}

// One of the P2P assets page's three holding lists (收款中, 已收完, 订单记录): the user's
// holdings or orders from the list's path, ten a page, signed over every field, each entry a
// section of one MyP2pAmountCell row. It loads page 0 when its view loads and afterwards only
// on a pull-down (which replaces the entries) or a pull-up (which appends the next page's while
// the first page's `totalPage` allows). A page that does not arrive leaves the list as it was,
// says why (the server's `msg`, or "系统忙，请稍后再试" over a black mask) and is asked again by
// the next pull-up; a refresh drops a load-more still on its way. The holdings' "查看" opens the
// detail of the holding in the button's own row. Once the session has ended (a page found it
// gone, or it ended elsewhere), the stack gives way to the login instead.
class MyP2pListController : public platform::TableViewController {
public:
    void viewDidLoad() override;

    // Asks for page 0 again (the argument is not used).
    void setData(int32_t unused = 0);
    void headerRereshing();
    void footerRereshing();
    // "查看": the holding of the sender's row.
    void rightBtnClick(platform::Control& sender);

    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;

protected:
    // What one list reads and shows.
    struct Kind {
        const char* path;
        MyP2pCellTexts (*texts)(platform::ValueRef entry);
        // The holding's detail id, for the lists whose rows open a detail (else null).
        std::string (*detailId)(platform::ValueRef entry) = nullptr;
        // Whether each page's ending goes to the log (its path and `success`, never the answer).
        bool logsPages = false;
    };
    explicit MyP2pListController(Kind kind);

private:
    void didChange();
    void didFail(const Reply& reply);
    void logEnding(const std::string& success) const;
    platform::ValueRef entry(int64_t section) const;

    Kind kind_;
    CountedPager buylist;
};

// 收款中: the holdings being repaid.
class MyP2pCollectioningController : public MyP2pListController {
public:
    static constexpr const char* kPath = "user/claims/receivable.htm";
    MyP2pCollectioningController();
};

// 已收完: the holdings fully repaid.
class MyP2pCollectionedController : public MyP2pListController {
public:
    static constexpr const char* kPath = "user/claims/finish.htm";
    MyP2pCollectionedController();
};

// 订单记录: the orders, with their status; no detail.
class MyP2pRecordController : public MyP2pListController {
public:
    static constexpr const char* kPath = "user/claims/record.htm";
    MyP2pRecordController();
};
