#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Classes/claim/DetailBuySection.h"
#include "Classes/claim/DetailKeyboard.h"
#include "Classes/claim/ProductDetailFormat.h"
#include "Classes/model/Claim.h"
#include "Classes/model/ClaimDetail.h"
#include "Classes/model/PayCoupon.h"
#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Classes/purchase/PurchaseOrigin.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/TableViewController.h"
#include "Platform/UIKit/TextField.h"

class BuyObstacleDialog;
class DetailAmountSection;
class DetailInformationSection;
class DetailMethodsSection;
class DetailSummarySection;
class InvitationCodeOverlay;
class ProductDetailSection;

// The detail page of one P2P claim and the place where a purchase starts (storyboard "Main",
// scenes "ProductDetailController" and "NewerProductDetailController": one class, two
// layouts). It shows the claim's rate, term, amounts, sold share, interest and repayment
// rules, liquidity terms and the expected income of the amount typed, and leads to the
// claim's information pages.
//
// Openers name the claim by its id `Fid` or hand over a `claim`, and say where they are
// (`fromPageVCName`: "newClaimVC", "oldClaimVC" or empty). Every appearance loads the user's
// account data and the claim again (a purchase result page pops back here).
//
// The page is a static table of sections, each an object with its own views (Detail*Section);
// the overlays over it are objects of their own (the invitation code, the obstacle dialog, the
// keyboard's "完成"). The page keeps what several of them share: the claim and the account data
// it loaded, the expected income's request, the step rule's verdict and the purchase checks.
//
// The buy button runs the purchase checks in their order: the invitation code, the purchase
// permission, the amount against the minimum, the remaining amount and the product line's cap,
// then login, real name with a bound card and the trade password; when all pass the
// order-confirm page gets the claim, the amount exactly as checked and the accepted invitation
// code. Amounts are compared as exact decimals. The checks judge only answers of the page's
// latest load that have arrived: a buy tapped before the claim (or, for a logged-in user, the
// account data) is known waits for it under a spinner and goes on when it lands, and one tapped
// after it failed asks for it again first.
class ProductDetailController : public platform::TableViewController,
                                public platform::TextFieldDelegate,
                                public PurchaseOrigin {
public:
    enum class Layout { Ordinary, Newer };

    // The sections of the page: the claim's summary, its information rows, the amount, the
    // buy button under the expected income, and the interest and repayment methods.
    enum Section : int64_t { kSummary, kInformation, kAmount, kBuy, kMethods, kSectionCount };

    static constexpr double kTitleDelay = 0.4;
    static constexpr double kShiftThreshold = DetailKeyboard::kShiftThreshold;
    static constexpr const char* kStepMessage = detailformat::kStepMessage;
    static constexpr const char* kNotAnAmountMessage = detailformat::kNotAnAmountMessage;
    static constexpr const char* kBuyTitle = DetailBuySection::kBuyTitle;
    static constexpr const char* kWaitStatus = "请稍候";

    explicit ProductDetailController(Layout layout = Layout::Ordinary);
    ~ProductDetailController() override;
    Layout layout() const { return layout_; }

    // --- Set by the opener ---
    std::string Fid;
    std::optional<Claim> claim;
    std::string fromPageVCName;
    // The two openers `fromPageVCName` tells apart.
    static constexpr const char* kNewClaimPage = "newClaimVC";
    static constexpr const char* kOldClaimPage = "oldClaimVC";
    std::string isValidX_fromSuper;
    // Handed on unchanged to the order-confirm page.
    std::optional<PayCoupon> payCoupon;

    // --- The page ---
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    // White status-bar text over the dark navigation bar, as on every screen of the app.
    platform::StatusBarStyle preferredStatusBarStyle() const override {
        return platform::StatusBarStyle::LightContent;
    }
    void setData(const ClaimDetail& detail);
    void setScrollTitle();

    // --- Amount, income and keyboard ---
    void getReceivableIncludeAct();
    void AllInAct();
    void hideKeyboard();
    void finishAction();
    void keywordboardShow();
    void keywordboardHide();

    // TextFieldDelegate: the amount field and the invitation code's.
    bool textFieldShouldBeginEditing(platform::TextField& field) override;
    bool textFieldShouldEndEditing(platform::TextField& field) override;
    void textFieldDidBeginEditing(platform::TextField& field) override;
    void textFieldDidEndEditing(platform::TextField& field) override;
    bool textFieldShouldReturn(platform::TextField& field) override;

    // --- Purchase checks ---
    void donAction();
    void getInvitationCode();
    void InvitationDoneBtnClick();
    void InvitationCancelBtnClick();
    void checkInvitationCode();
    void notBindBankAlert();
    void backBtnClick();
    void goBtnClick1();
    void goBtnClick2();
    void pushBuyVC();

    // --- Table: answered from the sections ---
    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int64_t section) override;
    std::optional<double> heightForFooterInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::View> viewForHeaderInSection(platform::TableView& tableView,
                                                           int64_t section) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& path) override;
    void willDisplayCell(platform::TableView& tableView, platform::TableViewCell& cell,
                         const platform::IndexPath& path) override;

private:
    void makeSections();
    ProductDetailSection* section(int64_t index) const;
    void loadData();
    void loadAccount();
    void loadClaim();
    void didReceiveAccount(const Reply& result);
    void didReceiveClaim(const Reply& result);
    // The income answer for `amount`, the text the request was sent with.
    void didReceiveIncome(const Reply& result, const std::string& amount);
    void showIncome(const detailformat::ExpectedIncome& income);
    // The income line shows the answer kept for the amount in the field; without one, 0 until
    // that amount's own answer comes. An answer for another amount never stands beside it.
    void showIncomeOfTypedAmount();
    // Back to the income line shown before any amount, dropping an income still on its way.
    void clearExpectedIncome();
    // The step rule for the amount typed (detailformat::passesStepRule). A failure shows its
    // toast and disables the buy button. Not judged (true) while the page's latest claim answer
    // has not arrived.
    bool applyStepRule();
    // Whether the answers the checks judge have arrived: the claim, and the account data when
    // a user is logged in (without one the checks end at the login before reading it).
    bool answersArrived() const;
    // A buy tapped before they arrived: asks again for those that failed and waits.
    void waitForAnswers();
    // An answer the waiting buy needs has landed: the buy goes on once all are in, or ends with
    // a message when one failed.
    void answerLanded();
    // The waiting buy ends without going on; its spinner goes.
    void dropWaitingBuy();
    void didCheckInvitationCode(const Reply& reply, const std::string& code);
    void push(std::shared_ptr<platform::ViewController> screen, bool animated);

    Layout layout_;

    // --- Sections and overlays, made with the view ---
    std::unique_ptr<DetailSummarySection> summary_;
    std::unique_ptr<DetailInformationSection> information_;
    std::unique_ptr<DetailAmountSection> amount_;
    std::unique_ptr<DetailBuySection> buy_;
    std::unique_ptr<DetailMethodsSection> methods_;
    std::unique_ptr<InvitationCodeOverlay> invitation_;
    std::unique_ptr<BuyObstacleDialog> obstacle_;
    std::unique_ptr<DetailKeyboard> keyboard_;

    // --- Page state ---
    platform::Value dicInfo = platform::Value::object();  // `msg` of the last account answer
    std::optional<ClaimDetail> claimInfo;
    bool CanDoInvitation = false;
    std::string invitationCode;
    bool isSetPwd = false;  // the obstacle: true, real name with a card; false, the trade password
    // The latest income answer and the amount it was asked for. The table makes the income line
    // anew whenever it lays out its header (after a reload, as the page shows again, or a scroll),
    // at 0; an answer that landed before that would otherwise be lost with the line it went to.
    struct KeptIncome {
        std::string amount;
        detailformat::ExpectedIncome income;
    };
    std::optional<KeptIncome> keptIncome_;
    platform::ScopedTimer titleTimer_;
    // Whether the amount passed the step rule the last time it was applied (or was set by
    // all-in): a purchase never goes on with an amount that failed it.
    bool amountPassesStepRule_ = true;
    // Whether the rule was applied when the amount's editing last ended: the keyboard's "完成"
    // ends it without asking the page, which then applies the rule itself.
    bool stepRuleAppliedOnEnd_ = false;
    // How the latest request for each of the two answers the checks read has ended.
    enum class Answer { awaited, arrived, failed };
    Answer account_ = Answer::awaited;
    Answer claim_ = Answer::awaited;
    // A buy was tapped before the answers arrived: it goes on when they do, and its spinner
    // turns until then.
    bool buyWaits_ = false;
    std::optional<ShownSpinner> waiting_;
    // Whether a failed answer has shown why (the road's toast, the claim's refusal) since the
    // buy began to wait.
    bool failureSaid_ = false;
    // The page's requests, dropped when it goes. Only the newest of each kind counts (a new
    // appearance asks again), so the income shown is always that of the amount in the field;
    // one invitation-code check at a time.
    RequestScope accountLoad_{RequestScope::Policy::newestWins};
    RequestScope claimLoad_{RequestScope::Policy::newestWins};
    RequestScope income_{RequestScope::Policy::newestWins};
    RequestScope invitationCheck_{RequestScope::Policy::oneAtATime};
};
