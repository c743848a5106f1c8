#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Classes/common/SessionScreens.h"
#include "Classes/funding/TradePwdView.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Platform/Foundation/Decimal.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/SuggestionList.h"
#include "Platform/UIKit/TableViewController.h"
#include "Platform/UIKit/TextField.h"

// The withdraw page ("提现", storyboard "Main", scene "ChargeViewController"): money of the
// account balance goes to the bound card in use. It shows the card, the province and city of
// its branch and the branch (with suggestions of the bank's branches in the chosen city), the
// bank's withdraw limits, the withdrawable amount and, 1.5 s after the amount was last
// changed, the fee, the amount that arrives and the arrival day. The trade password is asked
// for in a pop-up (TradePwdView); an accepted withdrawal opens the result page, which polls
// for its outcome, and leaves this page beneath it with the amount cleared.
//
// One amount rule (ChargeFormat::judgeAmount) serves the preview, the end of editing and the
// submit, on exact decimals: what is sent passed it. A fee preview counts only while its
// amount is still in the field, and the withdrawal goes only once the fee of the amount in the
// field has been shown. The withdrawal goes once per confirmation and never while one is on its
// way. The card and names load once, with the page; the withdrawable amount loads with the
// page and again when the user comes back after a withdrawal.
//
// A withdrawal whose answer was lost (its outcome unknown) is looked for in the withdrawable
// amount: when it went down by the amount sent, the withdrawal went through and the result page
// opens (without the lost `exchangeId` it cannot poll; it says the withdrawal was taken and
// leads to the trade records); otherwise the page turns into the "being checked" state
// (OutcomeCheckView), from which nothing can be sent again.
//
// Once the session has ended (a load or the withdrawal found it gone, it ended under a page
// opened from here, or elsewhere), the page's actions and its return into view lead to the login
// screen; a load that failed so says nothing.
class ChargeViewController : public platform::TableViewController,
                             public platform::TextFieldDelegate,
                             public TradePwdViewDelegate,
                             public MoneyOutcomeScreen {
public:
    // A withdrawal on its way, or the page being checked.
    bool holdsMoneyOutcome() const override;

    static constexpr const char* kIdentifier = "ChargeViewController";
    static constexpr const char* kSubmitTitle = "确认提现";
    static constexpr const char* kBindCardTitle = "去绑卡";
    static constexpr const char* kBranchPlaceholder = "请输入开户支行名称";
    static constexpr const char* kAmountPlaceholder = "请输入提现金额";
    // The "being checked" state's title.
    static constexpr const char* kCheckingTitle = "提现结果确认中";
    // How long the amount must rest before its fee is asked for.
    static constexpr platform::Duration kPreviewDelay = std::chrono::milliseconds(1500);

    // The table's sections.
    enum Section : int64_t { kCard, kPlace, kAmount, kArrival, kSectionCount };

    ChargeViewController();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Shows the card in use (or the bind-card button) and asks for the withdrawable amount.
    void setData();
    // The branch suggestions of the bank in the card's recorded city, else the chosen one.
    void querySubbrach();
    // The fee preview of the amount in the field.
    void draw();
    // The submit button.
    void chargeAction();
    void goBindCardAct();
    // Back to the opener.
    void pop();
    void hideKeyboard();
    void touchesBegan(const platform::Touches& touches) override;

    // TextFieldDelegate: the amount field.
    bool shouldChangeCharactersInRange(platform::TextField& field, platform::TextRange range,
                                       const std::string& replacement) override;
    void textFieldDidEndEditing(platform::TextField& field) override;
    bool textFieldShouldReturn(platform::TextField& field) override;

    // TradePwdViewDelegate
    void ModfiyNameView(TradePwdView& view, platform::Button& confirmAction) override;
    void forgetPwd_withBuyTradePwdView(TradePwdView& view, platform::Button& actionSender) override;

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
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& path) override;

private:
    // ChargeViewTable.cpp
    void buildCells();
    std::shared_ptr<platform::View> makeHeader() const;
    void askForLimits(const std::shared_ptr<platform::View>& header);
    void showTotalAsset();
    // ChargeViewController.cpp
    void didGetCards(const Reply& result);
    void askForWithdrawable();
    void didGetWithdrawable(const Reply& reply);
    void lookUpPlaceNames(const std::string& provinceId, const std::string& cityId);
    void didChoosePlace(const std::string& province, const std::string& city, const std::string& provinceId,
                        const std::string& cityId);
    void didGetPreview(const std::string& amount, const Reply& result);
    void didWithdraw(const Reply& result);
    void showWithdrawn(const std::string& exchangeId);
    void checkWithdrawal();
    void didCheckWithdrawal(const Reply& reply);
    bool previewShownFor(const std::string& amount) const;
    void openCityPicker();
    void setCommitAllowed(bool allowed);
    void clearPreview();
    void removePopUp();
    void push(std::shared_ptr<platform::ViewController> screen, bool animated);
    bool hasCard() const { return bankInfoDic.has_value(); }
    bool branchIsFixed() const;

    // The card in use, if any.
    std::optional<platform::Value> bankInfoDic;
    // The withdrawable amount, once the server said it.
    std::optional<platform::Decimal> zhuanchuAmount;
    std::string pId, cId;
    std::string provinceName;
    bool commit_isLetGo = false;
    // What the headers show, kept over rebuilt headers.
    std::string totalAssetText_ = "0 元";
    bool totalAssetAnswered_ = false;
    std::string feeText_ = "0 元";
    // The amount whose fee the preview shows; none while the preview is blank.
    std::optional<std::string> previewedAmount_;
    // The withdrawal on its way: the amount sent and the withdrawable amount it left from.
    struct Sent {
        platform::Decimal amount;
        platform::Decimal withdrawableBefore;
    };
    std::optional<Sent> sent_;
    // A withdrawal went: the withdrawable amount is asked for again when the page shows again.
    bool withdrawableStale_ = false;

    std::shared_ptr<TradePwdView> subView;
    std::shared_ptr<platform::View> checking_;
    std::shared_ptr<platform::SuggestionList> autoCompleter;
    std::shared_ptr<platform::Label> shouXLB;
    std::shared_ptr<platform::Label> totalAssetLB;

    // Views of the static table.
    std::weak_ptr<platform::ImageView> bankLogo;
    std::weak_ptr<platform::Label> bankName;
    std::weak_ptr<platform::Label> bankCardNoLB;
    std::weak_ptr<platform::Label> opneBankAddLB;
    std::weak_ptr<platform::TextField> zhihangTX;
    std::weak_ptr<platform::TextField> amoutTX;
    std::weak_ptr<platform::Label> arriveMoneyLB;
    std::weak_ptr<platform::Label> timeLB;
    std::weak_ptr<platform::Button> goBindCardBtn;
    std::weak_ptr<platform::Button> doneBtn;
    std::shared_ptr<platform::TableViewCell> cardCell_, placeCell_, branchCell_, amountCell_, arriveCell_,
        dayCell_;

    platform::ScopedTimer previewTimer_;
    platform::ScopedTimer popTimer_;
    RequestScope cards_;
    RequestScope withdrawable_{RequestScope::Policy::oneAtATime};
    RequestScope places_{RequestScope::Policy::newestWins};
    RequestScope limits_{RequestScope::Policy::newestWins};
    RequestScope branches_{RequestScope::Policy::newestWins};
    RequestScope preview_{RequestScope::Policy::newestWins};
    RequestScope withdraw_{RequestScope::Policy::oneAtATime};
    RequestScope outcome_{RequestScope::Policy::oneAtATime};
};
