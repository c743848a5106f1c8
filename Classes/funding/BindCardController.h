#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Classes/common/SessionScreens.h"
#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableViewController.h"
#include "Platform/UIKit/TextField.h"

class lianlianAgreementShow;

// Recharge with the first card binding ("充值绑定", storyboard "Main", scene
// "BindCardController"): a user whose identity is verified and who has no card types a card
// number and an amount and goes to the web cashier, where the payment service binds the card
// through this first recharge.
//
// The number shows in groups of four as it is typed; from the 11th digit on the card's bank
// is looked up and its limits (or "暂不支持此银行卡!") show under the amount. A lookup's
// answer counts only while its number is still the field's: a slow answer for a shorter
// number never overwrites what the newer one said. Every appearance asks whether the identity
// is verified and, when it is not, offers the verification page or leaves; the unlock going
// away asks only when no answer came yet.
class BindCardController : public platform::TableViewController,
                           public platform::TextFieldDelegate,
                           public LoginRequiredScreen {
public:
    static constexpr const char* kIdentifier = "BindCardController";
    static constexpr const char* kPayTitle = "立即充值";
    static constexpr const char* kAgreementLink = "《连连银通银行卡支付服务协议》";

    BindCardController();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // The pay button: consent, a card number of at least 13 digits and a plain amount, then
    // the cashier's recharge.
    void payAction();
    // The consent switch.
    void agreeAction(platform::Control& sender);
    // Shows the agreement over the page.
    void xieyiAction();
    // Looks up the bank of the card number (digits only).
    void bankIsCanUse_cardNo(const std::string& cardNo);
    // Puts the keyboard away.
    void hideKeyboard();

    // Consent: "1" on, "0" off.
    const std::string& isAgree() const { return isAgree_; }
    bool isShowCardBeingUseInfoCell() const { return isShowCardBeingUseInfoCell_; }

    // Table
    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;

    // TextFieldDelegate: the card-number field is written by the page itself.
    bool shouldChangeCharactersInRange(platform::TextField& field, platform::TextRange range,
                                       const std::string& replacement) override;
    bool textFieldShouldReturn(platform::TextField& field) override;

private:
    void buildCells();
    void buildFooter();
    void didGetUserInfo(const Reply& result);
    void showIdentityAlert();
    void didLookUpCardBin(const std::string& cardNo, const Reply& result);
    void reloadKeepingCardField();

    std::shared_ptr<platform::TextField> bankCardTX;
    std::shared_ptr<platform::Label> cardNumLB;
    std::shared_ptr<platform::TextField> amoutTX;
    std::shared_ptr<platform::Label> cardBeingUseInfoLB;
    std::shared_ptr<platform::Button> payBtn;
    std::shared_ptr<platform::Button> agreeBtn;
    std::shared_ptr<platform::TableViewCell> cardCell_, cardNumCell_, amountCell_, limitsCell_;
    std::shared_ptr<lianlianAgreementShow> tradeView;

    bool isShowCardBeingUseInfoCell_ = false;
    std::string isAgree_ = "1";
    // A readable answer about the identity has come.
    bool identityKnown_ = false;

    RequestScope userInfo_{RequestScope::Policy::newestWins};
    RequestScope cardBin_{RequestScope::Policy::together};
};
