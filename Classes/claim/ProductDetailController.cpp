#include "Classes/claim/ProductDetailController.h"

#include <chrono>

#include "Classes/claim/BuyObstacleDialog.h"
#include "Classes/claim/ClaimIntrdouceController.h"
#include "Classes/claim/DetailAmountSection.h"
#include "Classes/claim/DetailInformationSection.h"
#include "Classes/claim/DetailMethodsSection.h"
#include "Classes/claim/DetailSummarySection.h"
#include "Classes/claim/InvitationCodeOverlay.h"
#include "Classes/common/StoryboardNames.h"
#include "Classes/common/Tools.h"
#include "Classes/funding/FundingRoutes.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/net/APISDK.h"
#include "Classes/net/ServerPost.h"
#include "Classes/net/SystemBusy.h"
#include "Classes/promo/PromoRoutes.h"
#include "Classes/purchase/PurchaseRoutes.h"
#include "Classes/session/Session.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Storyboard.h"
#include "Platform/UIKit/TapGestureRecognizer.h"
#include "Platform/UIKit/Utf16.h"
#include "Platform/UIKit/Window.h"

using namespace platform;

namespace {

const char* const kInvitationPath = "claim/checkInvitationCode.htm";

Duration seconds(double value) {
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(value));
}

bool needsInvitationCode(const ClaimDetail& detail) {
    return ValueRef(Value(detail.hasInvitationCode)).integerValue() == 1;
}

}  // namespace

ProductDetailController::ProductDetailController(Layout layout)
    : TableViewController(TableViewStyle::Grouped), layout_(layout) {}

// Here, where the sections are whole types. A code check still on its way takes its spinner
// with the page (see checkInvitationCode).
ProductDetailController::~ProductDetailController() = default;

void ProductDetailController::viewDidLoad() {
    TableViewController::viewDidLoad();
    const auto table = tableView();
    table->setBackgroundColor(Color::groupTableViewBackground());
    table->setTableHeaderView(std::make_shared<View>(Rect{}));
    table->setSeparatorInset({0, 0, 0, 0});
    auto tap = std::make_shared<TapGestureRecognizer>(
        [weak = weakSelf<ProductDetailController>()](GestureRecognizer&) {
            if (const auto self = weak.lock()) self->hideKeyboard();
        });
    tap->setCancelsTouchesInView(false);
    table->addGestureRecognizer(tap);
    makeSections();
}

void ProductDetailController::makeSections() {
    // The sections' buttons reach the page while it lives.
    const auto call = [weak =
                           weakSelf<ProductDetailController>()](void (ProductDetailController::*action)()) {
        return [weak, action] {
            if (const auto self = weak.lock()) (self.get()->*action)();
        };
    };
    summary_ = std::make_unique<DetailSummarySection>(layout_ == Layout::Newer);
    information_ = std::make_unique<DetailInformationSection>(fromPageVCName == kOldClaimPage);
    amount_ = std::make_unique<DetailAmountSection>(weakSelf<TextFieldDelegate>(),
                                                    call(&ProductDetailController::AllInAct));
    buy_ = std::make_unique<DetailBuySection>(call(&ProductDetailController::donAction));
    methods_ = std::make_unique<DetailMethodsSection>();
    invitation_ = std::make_unique<InvitationCodeOverlay>(
        weakSelf<TextFieldDelegate>(), call(&ProductDetailController::InvitationDoneBtnClick),
        call(&ProductDetailController::InvitationCancelBtnClick));
    obstacle_ = std::make_unique<BuyObstacleDialog>(call(&ProductDetailController::backBtnClick),
                                                    call(&ProductDetailController::goBtnClick1),
                                                    call(&ProductDetailController::goBtnClick2));
    keyboard_ = std::make_unique<DetailKeyboard>(call(&ProductDetailController::finishAction));
}

void ProductDetailController::viewWillAppear(bool animated) {
    TableViewController::viewWillAppear(animated);
    if (const auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
    loadData();
}

void ProductDetailController::viewDidAppear(bool animated) {
    TableViewController::viewDidAppear(animated);
    // An invitation check that answered while the page was covered shows its obstacle now.
    obstacle_->pageDidAppear(*this);
}

void ProductDetailController::viewWillDisappear(bool animated) {
    TableViewController::viewWillDisappear(animated);
    keyboard_->hideDoneButton();
    keyboard_->removeDoneButton();
    // The obstacle dialog closes as the page goes (the unlock that covers it too), and gives the
    // page its scrolling back with it.
    obstacle_->remove();
    invitation_->hide();
    dropWaitingBuy();
}

// --- Loads ------------------------------------------------------------------------------

void ProductDetailController::loadData() {
    loadAccount();
    loadClaim();
}

void ProductDetailController::loadAccount() {
    account_ = Answer::awaited;
    accountLoad_.start([](auto done) { APISDK::accountUserInfoCallback(done); },
                       [this](const Reply& result) { didReceiveAccount(result); });
}

void ProductDetailController::loadClaim() {
    claim_ = Answer::awaited;
    const std::string id = !Fid.empty() ? Fid : claim ? claim->cId : "";
    claimLoad_.start([&id](auto done) { APISDK::getProductByPid(id, done); },
                     [this](const Reply& result) { didReceiveClaim(result); });
}

void ProductDetailController::didReceiveAccount(const Reply& result) {
    // A failure or refusal leaves the last account data shown, but the checks do not judge it.
    const bool usable = !result.failed() && !result.isError();
    if (usable) dicInfo = result.dictionary()["msg"].copy();
    account_ = usable ? Answer::arrived : Answer::failed;
    failureSaid_ = failureSaid_ || result.toastShown();
    answerLanded();
}

void ProductDetailController::didReceiveClaim(const Reply& result) {
    if (result.failed()) {  // the road has shown its toast, if there was one to show
        claim_ = Answer::failed;
        failureSaid_ = failureSaid_ || result.toastShown();
        return answerLanded();
    }
    if (result.isError()) {
        claim_ = Answer::failed;
        failureSaid_ = true;
        ProgressHUD::showErrorWithStatus(result.error().errorInfo);
        return answerLanded();
    }
    const ClaimDetail* detail = result.record<ClaimDetail>();
    // An answer without a claim shows as a claim with every field missing, which nothing can
    // be bought from.
    claim_ = detail ? Answer::arrived : Answer::failed;
    claimInfo = detail ? *detail : ClaimDetail{};
    getReceivableIncludeAct();
    setData(*claimInfo);
    CanDoInvitation = !needsInvitationCode(*claimInfo);
    titleTimer_ =
        RunLoop::main().postAfter(seconds(kTitleDelay), [weak = weakSelf<ProductDetailController>()] {
            if (const auto self = weak.lock()) self->setScrollTitle();
        });
    answerLanded();
}

void ProductDetailController::setData(const ClaimDetail& detail) {
    const bool newClaimPage = fromPageVCName == kNewClaimPage;
    // No reward badge for a claim without a reward, on the newcomer pages, or when the opener
    // says the claim has none.
    if (detail.isValidX == "0" || newClaimPage || isValidX_fromSuper == "0") summary_->hideBadge();
    information_->showClaim(detail, newClaimPage);
    amount_->showClaim(detail);
    tableView()->reloadData();

    summary_->showClaim(detail);
    methods_->showClaim(detail);
    buy_->showProductLineNote(detail.titleName);
    // The trial line's amount is fixed: its income is asked for at once.
    if (detail.titleName == detailformat::kTrialLine) getReceivableIncludeAct();
    if (const int64_t status = detail.claimStatus.integerValue(); status != 0) {
        buy_->close(status);
        amount_->disable();
    }
    tableView()->reloadData();
}

void ProductDetailController::setScrollTitle() {
    if (!claimInfo) return;
    auto titleView = std::make_shared<View>(Rect{0, 0, 200, 40});
    // The name takes the title view's whole width: a narrower label cut short names such as
    // "聚财鲸·6个月" while the bar had room for them.
    auto name = std::make_shared<Label>(Rect{0, 0, 200, 25});
    name->setTextAlignment(TextAlignment::Center);
    name->setTextColor(Color::white());
    name->setText(claimInfo->titleDisName);
    titleView->addSubview(name);
    auto number = std::make_shared<Label>(Rect{25, 25, 150, 15});
    number->setTextAlignment(TextAlignment::Center);
    number->setTextColor(Color::white());
    number->setFont(Font::systemFont(12));
    number->setText(claimInfo->claimSn.empty() ? "" : "( " + claimInfo->claimSn + " )");
    titleView->addSubview(number);
    navigationItem().setTitleView(titleView);
}

// --- Amount and expected income -----------------------------------------------------------

void ProductDetailController::getReceivableIncludeAct() {
    const std::optional<Decimal> amount = amount_->typedAmount();
    // No income for a text that is no amount: the line of an earlier amount must not stay.
    if (!amount || amount->isZero()) return clearExpectedIncome();
    if (!claimInfo) return;
    const std::string typed = amount_->text();
    // The same amount asked again (the page showing again) keeps its line while it is asked.
    showIncomeOfTypedAmount();
    income_.start([&](auto done) { APISDK::getReceivableIncludeAct(claimInfo->claimSn, typed, done); },
                  [this, typed](const Reply& result) { didReceiveIncome(result, typed); });
}

void ProductDetailController::didReceiveIncome(const Reply& result, const std::string& amount) {
    if (!result.isDictionary()) return;
    keptIncome_ = KeptIncome{amount, detailformat::expectedIncome(result.dictionary()["msg"])};
    // Shown only while the field still holds that amount (it may have changed since the ask);
    // otherwise the line stays as it is.
    if (amount_->text() == amount) showIncome(keptIncome_->income);
}

void ProductDetailController::showIncomeOfTypedAmount() {
    if (keptIncome_ && keptIncome_->amount == amount_->text()) return showIncome(keptIncome_->income);
    buy_->showIncome(DetailBuySection::kNoIncomeLine);
}

void ProductDetailController::showIncome(const detailformat::ExpectedIncome& income) {
    if (!income.line) {
        buy_->hideIncome();
        if (income.hasBonus) summary_->showPlainBadge();
        return;
    }
    buy_->showIncome(*income.line);
    summary_->showBonusRate(income.bonusRate);
}

void ProductDetailController::clearExpectedIncome() {
    income_.cancel();
    buy_->showIncome(DetailBuySection::kNoIncomeLine);
    summary_->hideBonusRate();
}

bool ProductDetailController::applyStepRule() {
    // Without the claim there is no minimum and step to judge by: nothing is said now, and the
    // buy, which waits for the claim, judges the amount it sends once the claim is known.
    if (claim_ != Answer::arrived) return amountPassesStepRule_ = true;
    // A text that is no plain amount has no steps to judge: it is said to be no amount.
    const bool notAnAmount = !amount_->text().empty() && !amount_->typedAmount();
    amountPassesStepRule_ =
        !notAnAmount && detailformat::passesStepRule(claimInfo.value_or(ClaimDetail{}), amount_->text());
    if (!amountPassesStepRule_) {
        // No amount has no income: the line of an earlier amount must not stay.
        if (notAnAmount) clearExpectedIncome();
        ProgressHUD::showErrorWithStatus(notAnAmount ? kNotAnAmountMessage : kStepMessage);
        buy_->setBuyEnabled(false);
    } else {
        getReceivableIncludeAct();
        buy_->setBuyEnabled(true);
    }
    return amountPassesStepRule_;
}

void ProductDetailController::AllInAct() {
    amount_->toggleAllIn(claimInfo ? claimInfo->residueValue.decimalText() : "");
    if (amount_->isAllIn()) {
        getReceivableIncludeAct();
    } else {
        buy_->showIncome("预计收益: 0元");
        summary_->hideBonusRate();
    }
    amountPassesStepRule_ = true;
    buy_->setBuyEnabled(true);
}

// --- Keyboard ---------------------------------------------------------------------------

void ProductDetailController::hideKeyboard() {
    keyboard_->hideDoneButton();
    amount_->endEditing();
}

void ProductDetailController::finishAction() {
    keyboard_->hideDoneButton();
    if (const auto key = Application::shared().keyWindow()) key->endEditing(true);
}

// The keyboard shows while one of the page's fields is edited.
void ProductDetailController::keywordboardShow() {
    if (isOnScreen()) keyboard_->showDoneButton(*this);
}

void ProductDetailController::keywordboardHide() {
    keyboard_->removeDoneButton();
    const std::optional<Decimal> amount = amount_->typedAmount();
    if (isOnScreen() && amount && !amount->isZero()) getReceivableIncludeAct();
}

bool ProductDetailController::textFieldShouldBeginEditing(TextField&) {
    return true;
}

bool ProductDetailController::textFieldShouldEndEditing(TextField& field) {
    if (amount_->isAmountField(field)) {
        applyStepRule();
        stepRuleAppliedOnEnd_ = true;
    }
    return true;
}

void ProductDetailController::textFieldDidBeginEditing(TextField& field) {
    if (amount_->isAmountField(field)) stepRuleAppliedOnEnd_ = false;
    keyboard_->shiftViewForEditing(*view(), field);
    keywordboardShow();
}

void ProductDetailController::textFieldDidEndEditing(TextField& field) {
    // Editing ended without the page being asked (the keyboard's "完成"): the rule still applies.
    if (amount_->isAmountField(field) && !stepRuleAppliedOnEnd_) applyStepRule();
    keyboard_->restoreViewAfterEditing(*view());
    keywordboardHide();
}

bool ProductDetailController::textFieldShouldReturn(TextField& field) {
    field.resignFirstResponder();
    return true;
}

// --- Purchase checks --------------------------------------------------------------------

void ProductDetailController::donAction() {
    // Ending the amount's editing applies the step rule; an amount that fails it is not bought.
    amount_->endEditing();
    if (!amountPassesStepRule_) return;
    // Nothing is concluded from answers that have not arrived or failed.
    if (!answersArrived()) return waitForAnswers();

    if (!CanDoInvitation) return getInvitationCode();
    // The amount is checked exactly as typed, and exactly that text is what the order gets.
    if (const auto refusal = detailformat::purchaseRefusal(claimInfo.value_or(ClaimDetail{}), amount_->text(),
                                                           amount_->isAllIn()))
        return ProgressHUD::showErrorWithStatus(*refusal);

    if (!Session::isLoggedIn()) return push(makeLoginProViewController(), false);

    const ValueRef account(dicInfo);
    if (account["isCert"].boolValue() && utf16Length(account["bankMsg"].text()) > 1) {
        if (account["hasTradePwd"].boolValue()) return pushBuyVC();
        isSetPwd = false;
        return notBindBankAlert();
    }
    isSetPwd = true;
    notBindBankAlert();
}

bool ProductDetailController::answersArrived() const {
    return claim_ == Answer::arrived && (account_ == Answer::arrived || !Session::isLoggedIn());
}

void ProductDetailController::waitForAnswers() {
    // Only what failed is asked again: an answer still on its way is not asked for twice.
    if (claim_ == Answer::failed) loadClaim();
    if (account_ == Answer::failed && Session::isLoggedIn()) loadAccount();
    if (!buyWaits_) failureSaid_ = false;
    buyWaits_ = true;
    waiting_.emplace(Spinner{kWaitStatus});
}

void ProductDetailController::answerLanded() {
    if (!buyWaits_) return;
    if (claim_ == Answer::awaited || (Session::isLoggedIn() && account_ == Answer::awaited)) return;
    buyWaits_ = false;
    waiting_.reset();
    if (answersArrived()) return donAction();
    // A failure that ended without a word (a lost session, a claim the answer did not hold)
    // still tells the user the buy did not go on.
    if (!failureSaid_) ProgressHUD::showErrorWithStatus(std::string(kSystemBusy));
}

void ProductDetailController::dropWaitingBuy() {
    buyWaits_ = false;
    waiting_.reset();
}

void ProductDetailController::pushBuyVC() {
    const bool withCode = claimInfo && needsInvitationCode(*claimInfo);
    push(makePaymentControllerViewController(claimInfo, payCoupon, amount_->text(),
                                             withCode ? invitationCode : std::string()),
         true);
}

// --- Invitation code --------------------------------------------------------------------

void ProductDetailController::getInvitationCode() {
    // Over what the page shows now, wherever the table has scrolled to.
    invitation_->show(*view(), tableView()->contentOffset().y);
}

void ProductDetailController::InvitationDoneBtnClick() {
    if (Tools::isBlankString(invitation_->code()))
        return ProgressHUD::showErrorWithStatus("请输入正确的邀请码", HUDMaskType::Black);
    checkInvitationCode();
}

void ProductDetailController::InvitationCancelBtnClick() {
    invitation_->hide();
    // A check still on its way no longer counts: the user gave up on this purchase. Its spinner
    // goes with it.
    invitationCheck_.cancel();
}

void ProductDetailController::checkInvitationCode() {
    // A second tap while the server checks would run the purchase twice.
    if (invitationCheck_.inFlight()) return;
    const std::string code = invitation_->code();
    ServerPost post(kInvitationPath,
                    Value{{"claimSn", claimInfo ? claimInfo->claimSn : ""}, {"invitationCode", code}});
    post.sign = Sign::v1_0;                   // over the common fields only: the server checks it that way
    post.toasts = RequestRoad::Toasts::none;  // this page says it, over its black mask
    post.timeout = HttpRequest::kDefaultTimeout;
    // The page that goes while the server checks takes the spinner with it.
    ServerPost::send(
        invitationCheck_, std::move(post),
        [this, code](const Reply& reply) { didCheckInvitationCode(reply, code); }, Spinner{kWaitStatus});
}

void ProductDetailController::didCheckInvitationCode(const Reply& reply, const std::string& code) {
    // The server wants a login (a stored session it ended, which the road cleared): the login
    // screen, as the purchase checks open it without one, rather than a message about the code.
    // Back on this page, the next purchase asks for the code again.
    if (reply.failed() && reply.failure().reason == RequestFailure::Reason::sessionGone) {
        invitation_->hide();
        return push(makeLoginProViewController(), false);
    }
    // The server's reason when it gives one (a refusal, or its codes 5 to 8), else busy: an
    // HTTP 5xx is busy whatever its body says.
    if (!reply.succeeded()) {
        const bool serverSaid =
            !reply.failed() || reply.failure().reason == RequestFailure::Reason::serverFault;
        return ProgressHUD::showErrorWithStatus(serverSaid ? reply.refusalText() : std::string(kSystemBusy),
                                                HUDMaskType::Black);
    }
    // The code the server checked, whatever the field holds by now.
    invitationCode = code;
    invitation_->hide();
    CanDoInvitation = true;
    donAction();
}

// --- Obstacle dialog --------------------------------------------------------------------

// The page holds still under the dialog until it goes, by whichever road.
void ProductDetailController::notBindBankAlert() {
    obstacle_->show(*this, tableView(), isSetPwd);
}

void ProductDetailController::backBtnClick() {
    obstacle_->remove();
}

void ProductDetailController::goBtnClick1() {
    backBtnClick();
    const ValueRef account(dicInfo);
    const bool certified = account["isCert"].boolValue();
    push(makeRealBindCardViewController(certified ? account["idNumber"].text() : std::string(),
                                        certified ? account["name"].text() : std::string()),
         true);
}

void ProductDetailController::goBtnClick2() {
    backBtnClick();
    push(makeSetTradViewController(), true);
}

void ProductDetailController::push(std::shared_ptr<ViewController> screen, bool animated) {
    if (const auto navigation = navigationController())
        navigation->pushViewController(std::move(screen), animated);
}

// --- Table ------------------------------------------------------------------------------

ProductDetailSection* ProductDetailController::section(int64_t index) const {
    switch (index) {
        case kSummary:
            return summary_.get();
        case kInformation:
            return information_.get();
        case kAmount:
            return amount_.get();
        case kBuy:
            return buy_.get();
        case kMethods:
            return methods_.get();
        default:
            return nullptr;
    }
}

int64_t ProductDetailController::numberOfSectionsInTableView(TableView&) {
    return kSectionCount;
}

int64_t ProductDetailController::numberOfRowsInSection(TableView&, int64_t index) {
    const auto* shown = section(index);
    return shown ? shown->rowCount() : 1;
}

std::shared_ptr<TableViewCell> ProductDetailController::cellForRowAtIndexPath(TableView&,
                                                                              const IndexPath& path) {
    const auto* shown = section(path.section);
    return shown ? shown->cell(path.row) : nullptr;
}

std::optional<double> ProductDetailController::heightForRowAtIndexPath(TableView&, const IndexPath& path) {
    const auto* shown = section(path.section);
    return shown ? shown->rowHeight() : 44;
}

std::optional<double> ProductDetailController::heightForHeaderInSection(TableView&, int64_t index) {
    const auto* shown = section(index);
    return shown ? shown->headerHeight() : 20;
}

std::optional<double> ProductDetailController::heightForFooterInSection(TableView&, int64_t) {
    return 0.1;  // the headers alone separate the sections
}

std::shared_ptr<View> ProductDetailController::viewForHeaderInSection(TableView&, int64_t index) {
    auto* shown = section(index);
    if (!shown) return nullptr;
    auto header = shown->makeHeader();
    // The buy section's header brings a new income line, made at 0.
    if (index == kBuy) showIncomeOfTypedAmount();
    return header;
}

void ProductDetailController::didSelectRowAtIndexPath(TableView&, const IndexPath& path) {
    if (path.section != kInformation || path.row != 0) return;
    if (fromPageVCName == kNewClaimPage) {
        if (!claimInfo || claimInfo->detailUrl.empty()) return;
        push(makeWapActiveViewController(claimInfo->detailUrl, "活动介绍"), true);
        return;
    }
    const auto board = storyboard() ? storyboard() : Storyboard::named(kMainStoryboard);
    auto introduce = board->instantiate<ClaimIntrdouceController>("ClaimIntrdouceController");
    introduce->claimSn = claimInfo ? claimInfo->claimSn : "";
    push(introduce, true);
}

void ProductDetailController::willDisplayCell(TableView&, TableViewCell& cell, const IndexPath&) {
    cell.setSeparatorInset({0, 0, 0, 0});
}
