#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Classes/common/SessionScreens.h"
#include "Classes/funding/BankCardRowViews.h"
#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableViewController.h"
#include "Platform/UIKit/TextField.h"

// The recharge page ("充值", storyboard "Main", scene "TiXianViewController") of a user with a
// bound card: the card in use, the payment service's limits for its bank, and the amount,
// which goes to the web cashier's recharge.
//
// The amount must be a plain amount (digits, at most two decimals) of at least 10 yuan; the
// text sent is the text checked. Without a usable card nothing is sent. The card list is asked
// for once, when the view loads; the limits each time the table builds the amount section's
// header, and an answer fills only the header it was asked for while the table still shows it.
//
// 确认充值 judges the card only from a card list that arrived: "请先绑定银行卡" when it holds no
// card in use; the standard toast while the list is on its way; after it failed, the list asked
// for again, under the spinner. Once the session has ended (the list found it gone, or it
// ended elsewhere), its stack gives way to the login instead.
class TiXianViewController : public platform::TableViewController, public LoginRequiredScreen {
public:
    static constexpr const char* kIdentifier = "TiXianViewController";
    static constexpr const char* kDoneTitle = "确认充值";
    static constexpr double kHeaderHeight = 30;

    TiXianViewController();

    void viewDidLoad() override;

    // The confirm button.
    void doneAction();
    // Puts the keyboard away.
    void hideKeyboard();

    // Table
    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::View> viewForHeaderInSection(platform::TableView& tableView,
                                                           int64_t section) override;

private:
    void buildCells();
    void didGetCards(const Reply& result);
    void didGetLimits(const std::weak_ptr<platform::View>& header, const Reply& result);

    enum class Cards { awaited, failed, arrived };
    void loadCards();

    std::optional<platform::Value> bankInfoDic;  // the card in use
    Cards cards_ = Cards::awaited;
    BankCardRowViews cardRow_;
    std::shared_ptr<platform::TextField> amountTX;
    std::shared_ptr<platform::Button> doneBtn;
    std::shared_ptr<platform::TableViewCell> cardCell_, amountCell_;

    RequestScope cardList_;
    RequestScope limits_{RequestScope::Policy::newestWins};
};
