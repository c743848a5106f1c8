/*
 * Runs the fund purchase page for one plan period: it loads the account and the bound bank card,
 * then the period's cash balance, and from these FundSplit works out how much of the amount the
 * balance pays and how much the card pays. The pay button opens a trade-password pop-up, and its
 * confirm posts the order with the split it shows, keeping a copy of that split in `sent_`. An
 * answer that comes back leads to the web cashier when the card must pay, to the result page, or
 * to a retry. A lost answer is checked against the balance and the purchase records before
 * anything else happens. `confirm_`, `outcome_` and `checking_` together keep a second order from
 * being sent.
 */
#include "Classes/fund/FoundationBuyViewController.h"

#include "Classes/common/RecordLookup.h"
#include "Classes/common/StoryboardNames.h"
#include "Classes/common/Tools.h"
#include "Classes/fund/BuyFoundationController.h"
#include "Classes/fund/BuySuccessController.h"
#include "Classes/funding/CashierQuery.h"
#include "Classes/funding/FundingRoutes.h"
#include "Classes/funding/WAPRechargeViewController.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/model/BankCard.h"
#include "Classes/net/APISDK.h"
#include "Classes/net/ServerPost.h"
#include "Classes/net/SystemBusy.h"
#include "Classes/purchase/BuyTradePwdView.h"
#include "Classes/session/Session.h"
#include "Classes/ui/Metrics.h"
#include "Classes/ui/OutcomeCheckView.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/TapGestureRecognizer.h"

using namespace platform;

namespace {

std::shared_ptr<Label> buyLabel(const Rect& frame, const std::string& text, bool gray,
                                TextAlignment alignment = TextAlignment::Left) {
    auto made = std::make_shared<Label>(frame);
    made->setText(text);
    made->setTextAlignment(alignment);
    if (gray) made->setTextColor(Color::gray());
    return made;
}

std::shared_ptr<TableViewCell> nonSelectableCell() {
    auto cell = std::make_shared<TableViewCell>();
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    return cell;
}

std::shared_ptr<Button> checkButton(bool selected) {
    auto button = Button::withType(ButtonType::Custom);
    button->setFrame({10, 15, 20, 20});
    button->setImage(Image::named("fukuangou"), ControlState::Normal);
    button->setImage(Image::named("fukuangouh"), ControlState::Selected);
    button->setSelected(selected);
    return button;
}

std::string yuan(const Decimal& amount) {
    return amount.formatted(2) + "元";
}

// An id or type of the answer written as text; empty when it is none.
Value textOf(ValueRef value) {
    return value.isNil() ? Value() : Value(value.stringValue());
}

}  // namespace
// True from the moment a confirm is sent until the page has learned its outcome; it stays true
// while the checking cover stands.
bool FoundationBuyViewController::holdsMoneyOutcome() const {
    return checking_ || confirm_.inFlight() || outcome_.inFlight();
}

// bankTF is made here, but it appears only when cardCell finds no bound card. Both loads start at
// once, and each reloads the table when it lands.
void FoundationBuyViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("投资");
    table_ = std::make_shared<TableView>(view()->bounds(), TableViewStyle::Plain);
    table_->setBackgroundColor(Color::groupTableViewBackground());
    table_->setDataSource(weakSelf<TableViewDataSource>());
    table_->setDelegate(weakSelf<TableViewDelegate>());
    Tools::setExtraCellLineHidden(*table_);
    auto tap = std::make_shared<TapGestureRecognizer>(
        [weak = weakSelf<FoundationBuyViewController>()](GestureRecognizer&) {
            // The page is held weakly, so once it is gone a tap does nothing.
            if (const auto self = weak.lock(); self && self->bankTF) self->bankTF->resignFirstResponder();
        });
    // The tap ends the keyboard but lets the touch through, so the check buttons and the pay
    // button in the cells still work.
    tap->setCancelsTouchesInView(false);
    table_->addGestureRecognizer(tap);
    view()->addSubview(table_);

    bankTF = std::make_shared<TextField>(Rect{160, 10, 150, 30});
    bankTF->setCornerRadius(Metrics::kCornerRadius);
    bankTF->setBorderWidth(1);
    bankTF->setBorderColor(Color::groupTableViewBackground());
    bankTF->setFont(Font::systemFont(12));
    bankTF->setPlaceholder("请输入银行卡号");
    bankTF->setKeyboardType(KeyboardType::NumbersAndPunctuation);
    bankTF->setReturnKeyType(ReturnKeyType::Done);
    bankTF->setDelegate(weakSelf<TextFieldDelegate>());

    loadAccount();
    loadOrderInfo();
}

void FoundationBuyViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // The view is laid out below the navigation bar after it loaded: the list follows it.
    table_->setFrame(view()->bounds());
}

// --- Loads ------------------------------------------------------------------------------

void FoundationBuyViewController::loadAccount() {
    loads_.start([](auto done) { APISDK::accountUserInfoCallback(done); },
                 [this](const Reply& result) { didLoadAccount(result); });
}

void FoundationBuyViewController::didLoadAccount(const Reply& result) {
    // A failed or unusable answer leaves `dicInfo` and `hasBank` as they were and does not reload
    // the table.
    if (result.failed() || result.isError() || !result.isDictionary()) return;
    const ValueRef msg = result.dictionary()["msg"];
    dicInfo = msg.isDictionary() ? msg.copy() : Value::object();
    hasBank = Tools::isTrueString(ValueRef(dicInfo)["bankMsg"]);
    // With a bank the reload waits for the card list, so the card row is drawn once with its final
    // form.
    if (hasBank) return loadBankCards();
    table_->reloadData();
}

void FoundationBuyViewController::loadBankCards() {
    loads_.start([](auto done) { APISDK::getBankMessageCallback(done); },
                 [this](const Reply& result) {
                     // If this load fails, `_cardNo` stays unset and the card row keeps asking for
                     // a number.
                     if (result.failed() || !result.isDictionary()) return;
                     const ValueRef cards = result.dictionary()["msg"];
                     if (!cards.isArray()) return;
                     // The last card still bound is the one in use; one without a number is
                     // none (the page asks for the number instead).
                     const auto card = BankCard::inUse(cards, BankCard::Pick::last);
                     if (card && Tools::isTrueString(card->cardNo)) _cardNo = card->cardNo;
                     table_->reloadData();
                 });
}

// The order information of the period (the cash balance), quiet: the page says what it lacks
// when it needs it.
ServerPost FoundationBuyViewController::orderInfoPost() const {
    const ValueRef record(foundationDic);
    ServerPost post{kOrderInfoPath, Value{{"productId", record["id"].stringValue()},
                                          {"periodNo", record["periodNo"].stringValue()},
                                          {"version", "1.0"}}};
    // No toast: a refusal is kept in `orderInfoProblem_` and shown when the user taps pay.
    post.toasts = RequestRoad::Toasts::none;
    return post;
}

void FoundationBuyViewController::loadOrderInfo() {
    // 确认付款 says what went wrong, when the user asks for it.
    ServerPost::send(orderInfo_, orderInfoPost(), [this](const Reply& reply) { didLoadOrderInfo(reply); });
}

void FoundationBuyViewController::didLoadOrderInfo(const Reply& reply) {
    if (!reply.succeeded()) {
        // `orderInfoArrived_` stays false, so payBtnClick shows this text and asks again.
        orderInfoProblem_ = reply.failed() ? kSystemBusy : reply.refusalText();
        return;
    }
    // A missing or unreadable balance counts as zero, and so does an amount that does not parse.
    const Decimal balance = Decimal::fromValue(reply.msg()["cashBalance"]).value_or(Decimal());
    const Decimal total = Decimal::parseUserAmount(amount).value_or(Decimal());
    split_ = FundSplit::initial(total, balance);
    orderInfoArrived_ = true;
    table_->reloadData();
}

// --- Split ------------------------------------------------------------------------------

void FoundationBuyViewController::yueBtnClick() {
    // The cells are rebuilt on each reload, so the shown parts follow the toggle.
    split_.toggleBalance();
    table_->reloadData();
}

void FoundationBuyViewController::bankBtnClick() {
    split_.toggleCard();
    table_->reloadData();
}

// --- Confirmation -----------------------------------------------------------------------

void FoundationBuyViewController::payBtnClick() {
    // Checks run in order: a send or check on its way, the login, the order info, then the card
    // number. The number is needed only when there is no bound card and the card pays a nonzero
    // part; a balance that covers everything asks for none.
    if (checking_ || outcome_.inFlight()) return;
    if (!requireLogin(*this)) return;
    // Nothing is paid on amounts the page does not know yet.
    if (!orderInfoArrived_) {
        ProgressHUD::showErrorWithStatus(orderInfoProblem_.empty() ? kSystemBusy : orderInfoProblem_);
        // A load already on its way is left alone, so repeated taps never stack requests.
        if (!orderInfo_.inFlight()) loadOrderInfo();
        return;
    }
    if (!_cardNo && !split_.cardPart().isZero() && Tools::isBlankString(bankTF->text()))
        return ProgressHUD::showErrorWithStatus("请输入银行卡号");
    // Each tap opens a fresh, empty pop-up.
    if (tradeView) tradeView->hide();
    tradeView = BuyTradePwdView::showIn(*view(), weakSelf<BuyTradePwdViewDelegate>());
}

// The pop-up's confirm. `bankCardNo` is sent only without a bound card. `sent_` keeps the split as
// sent, so a check after a lost answer compares against what was really asked for, even if the
// user toggles afterwards.
void FoundationBuyViewController::ModfiyNameView(BuyTradePwdView& popUp, Control&) {
    // One order per confirm: a tap while it is on its way, or being checked, changes nothing.
    if (confirm_.inFlight() || outcome_.inFlight() || checking_) return;
    if (!Session::isLoggedIn()) return leaveForLogin();
    const ValueRef record(foundationDic);
    const Decimal cardPart = split_.cardPart();
    const std::string cardNo = _cardNo ? std::string() : bankTF->text();
    Value fields{{"productId", record["id"].stringValue()},
                 {"periodNo", record["periodNo"].stringValue()},
                 {"amount", split_.amount.formatted(2)},
                 {"bankcardValue", cardPart.formatted(2)},
                 {"accountValue", split_.balancePart().formatted(2)},
                 {"password", popUp.tradePassword()},
                 {"version", "1.0"}};
    if (!_cardNo) fields["bankCardNo"] = cardNo;
    ServerPost post{kConfirmPath, std::move(fields)};
    post.movesMoney = true;
    sent_ = split_;
    ServerPost::send(
        confirm_, std::move(post),
        [this, cardNo, cardPart](const Reply& reply) { didConfirm(reply, cardNo, cardPart); },
        Spinner::inWindow("请稍后"));
}

void FoundationBuyViewController::didConfirm(const Reply& reply, const std::string& cardNo,
                                             const Decimal& cardPart) {
    // The server may have taken the money: what it shows now decides, never a second tap.
    if (reply.outcomeUnknown()) return checkPurchase();
    // The session has ended: the pop-up and its password go; the login is on its way.
    if (answeredLoggedOut(reply)) return closePopUp();
    // A failure has had the road's toast (never sent again on its own); the pop-up stays.
    if (reply.failed()) {
        // A toast appears only when the road has shown none, so the user sees exactly one message.
        if (!reply.toastShown()) ProgressHUD::showErrorWithStatus(kSystemBusy);
        return;
    }
    const ValueRef msg = reply.msg();
    if (!reply.succeeded()) {
        // A text refusal keeps the pop-up and clears its password for another try. A dictionary
        // refusal shows `errMsg`, or kSystemBusy when `errMsg` is empty, and closes the pop-up.
        if (!msg.isDictionary()) {
            // Said as text (a wrong password): the pop-up stays for another try.
            ProgressHUD::showErrorWithStatus(reply.refusalText());
            if (tradeView) tradeView->clearTradePasswordForRetry();
            return;
        }
        const ValueRef errMsg = msg["errMsg"];
        ProgressHUD::showErrorWithStatus(Tools::isTrueString(errMsg) ? errMsg.text() : kSystemBusy);
        if (tradeView) tradeView->clearTradePasswords();
        if (tradeView) tradeView->hide();
        tradeView.reset();
        return;
    }
    // The pop-up and the password typed into it go.
    if (tradeView) tradeView->hide();
    tradeView.reset();
    // When the answer asks for the web cashier, the card part is paid there; otherwise the result
    // page opens. A missing `fpOrderId` passes an empty id, which BuySuccessController shows as
    // processing without asking the server.
    if (msg["toLianLian"].boolValue()) return rechangeWAP(cardNo, cardPart, msg);
    showResult(msg["fpOrderId"].isNil() ? std::string() : msg["fpOrderId"].stringValue());
}

void FoundationBuyViewController::closePopUp() {
    if (tradeView) tradeView->hide();
    tradeView.reset();
}

// No login: the pop-up and the password typed into it go, and the stack gives way to the
// login.
void FoundationBuyViewController::leaveForLogin() {
    closePopUp();
    requireLogin(*this);
}

void FoundationBuyViewController::showResult(const std::string& orderId) {
    auto result = std::make_shared<BuySuccessController>();
    result->orderId = orderId;
    if (const auto navigation = navigationController()) navigation->pushViewController(result, true);
}

// The answer with the order was lost. A purchase the balance took part in went through when the
// cash balance went down by that part; its order is the newest purchase of the amount in the
// fund records. A card part waits for the web cashier, whose address was in the lost answer.
void FoundationBuyViewController::checkPurchase() {
    if (tradeView) tradeView->hide();
    tradeView.reset();
    // Without a sent split, or with no balance part, the balance cannot prove anything, so the
    // cover goes up at once.
    if (!sent_ || sent_->balancePart().isZero()) return showChecking();
    ServerPost::send(
        outcome_, orderInfoPost(), [this](const Reply& reply) { didCheckBalance(reply); },
        Spinner::of(*this, OutcomeCheckView::kCheckingStatus));
}

void FoundationBuyViewController::didCheckBalance(const Reply& reply) {
    const auto balance = reply.succeeded() ? Decimal::fromValue(reply.msg()["cashBalance"]) : std::nullopt;
    // The purchase counts as taken only if the balance fell by at least the balance part: with a
    // balance of 500 and a part of 200, a new balance of 300 or less goes on to the records, while
    // 350 brings up the cover.
    if (!balance || *balance > sent_->balance - sent_->balancePart()) return showChecking();
    ServerPost post = FundOrderListController::firstPageRequest(BuyFoundationController::kPath);
    ServerPost::send(
        outcome_, std::move(post), [this](const Reply& records) { didCheckRecords(records); },
        Spinner::of(*this, OutcomeCheckView::kCheckingStatus));
}

void FoundationBuyViewController::didCheckRecords(const Reply& reply) {
    if (!reply.succeeded()) return showChecking();
    // The newest purchase row that lists the sent amount and has an order id is taken as this
    // purchase.
    const auto record = RecordLookup::newest(reply.msg()["data"], [&](ValueRef row) {
        return RecordLookup::listsAmount(row, sent_->amount) && !RecordLookup::textOf(row, "orderId").empty();
    });
    if (!record) return showChecking();
    showResult(RecordLookup::textOf(ValueRef(*record), "orderId"));
}

// Nothing shows the purchase yet, which is no proof that it failed.
void FoundationBuyViewController::showChecking() {
    // `checking_` stays set, so holdsMoneyOutcome remains true and further taps on pay or confirm
    // do nothing.
    checking_ = OutcomeCheckView::cover(*this, kCheckingTitle);
}

void FoundationBuyViewController::rechangeWAP(const std::string& cardNo, const Decimal& cardPart,
                                              ValueRef msg) {
    // A nil id or type becomes an empty Value; any other value becomes its text, so the cashier
    // query is always given text.
    const Value orderId = textOf(msg["fpOrderId"]);
    const Value orderType = textOf(msg["orderType"]);
    const auto navigation = navigationController();
    if (!navigation) return;
    navigation->pushViewController(WAPRechargeViewController::withQuery(CashierQuery::fundPurchase(
                                       cardNo, cardPart, ValueRef(orderId), ValueRef(orderType))),
                                   true);
}

void FoundationBuyViewController::forgetPwd_withBuyTradePwdView(BuyTradePwdView& popUp, Control&) {
    // The pop-up is taken off the view before the verification screen is pushed.
    popUp.removeFromSuperview();
    tradeView.reset();
    if (const auto navigation = navigationController()) {
        navigation->pushViewController(makeMobileNumberVerificationVC(), true);
    }
}

// --- Table ------------------------------------------------------------------------------

int64_t FoundationBuyViewController::numberOfSectionsInTableView(TableView&) {
    // Each of the kSectionCount sections has one row. Any section that is not amount, balance or
    // card draws the pay button.
    return kSectionCount;
}

int64_t FoundationBuyViewController::numberOfRowsInSection(TableView&, int64_t) {
    return 1;
}

std::shared_ptr<TableViewCell> FoundationBuyViewController::cellForRowAtIndexPath(TableView&,
                                                                                  const IndexPath& path) {
    switch (path.section) {
        case kAmount:
            return amountCell();
        case kBalance:
            return balanceCell();
        case kCard:
            return cardCell();
        default:
            return payCell();
    }
}

// The amount is shown, not edited: a label in a bordered box, indented by the field border inset
// so that it lines up with a text field.
std::shared_ptr<TableViewCell> FoundationBuyViewController::amountCell() {
    const ValueRef record(foundationDic);
    const double W = Screen::main().bounds().width();
    auto cell = nonSelectableCell();
    const auto& content = cell->contentView();
    content->addSubview(
        buyLabel({10, 10, 200, 20}, "剩余可投￥" + record["bidResidueValueCN"].stringValue(), true));
    content->addSubview(buyLabel({W - 210, 10, 200, 20}, "递增金额￥" + record["stepAmount"].stringValue(),
                                 true, TextAlignment::Right));
    // The amount stands in a bordered box as in a field, a field's inset in from the border.
    auto amountBox = std::make_shared<View>(Rect{10, 40, W - 20, 40});
    amountBox->setBorderWidth(1);
    amountBox->setBorderColor(Color::lightGray());
    const double inset = TextField::kBorderInset;
    // Before the order info arrives, this shows the default split's amount.
    amountBox->addSubview(buyLabel({inset, 0, W - 20 - 2 * inset, 40}, split_.amount.formatted(2), false));
    content->addSubview(amountBox);
    return cell;
}

std::shared_ptr<TableViewCell> FoundationBuyViewController::balanceCell() {
    auto cell = nonSelectableCell();
    const auto& content = cell->contentView();
    auto yueBtn = checkButton(split_.balanceSelected);
    yueBtn->addTarget(sharedSelf<FoundationBuyViewController>(), &FoundationBuyViewController::yueBtnClick,
                      ControlEvent::TouchUpInside);
    content->addSubview(yueBtn);
    content->addSubview(buyLabel({40, 15, 80, 20}, "余额支付", false));
    // The part is shown with two decimals followed by 元.
    content->addSubview(buyLabel({160, 15, 160, 20}, yuan(split_.balancePart()), true));
    return cell;
}

std::shared_ptr<TableViewCell> FoundationBuyViewController::cardCell() {
    auto cell = nonSelectableCell();
    const auto& content = cell->contentView();
    auto bankBtn = checkButton(split_.cardSelected);
    bankBtn->addTarget(sharedSelf<FoundationBuyViewController>(), &FoundationBuyViewController::bankBtnClick,
                       ControlEvent::TouchUpInside);
    content->addSubview(bankBtn);
    content->addSubview(buyLabel({40, 15, 100, 20}, "银行卡支付", false));
    // With a bound card in use the card part shows; without one, a card number is typed.
    if (_cardNo) {
        content->addSubview(buyLabel({160, 15, 160, 20}, yuan(split_.cardPart()), true));
    } else {
        // The same bankTF moves into each new cell, so a number already typed survives every
        // reload.
        content->addSubview(bankTF);
    }
    return cell;
}

std::shared_ptr<TableViewCell> FoundationBuyViewController::payCell() {
    auto cell = nonSelectableCell();
    cell->setBackgroundColor(Color::groupTableViewBackground());
    cell->contentView()->setBackgroundColor(Color::groupTableViewBackground());
    auto payBtn = Button::withType(ButtonType::Custom);
    payBtn->setFrame({10, 20, Screen::main().bounds().width() - 20, 40});
    payBtn->setBackgroundColor(Color::orange());
    payBtn->setTitle(kPayTitle);
    payBtn->setTitleColor(Color::white());
    payBtn->setCornerRadius(Metrics::kCornerRadius);
    payBtn->addTarget(sharedSelf<FoundationBuyViewController>(), &FoundationBuyViewController::payBtnClick,
                      ControlEvent::TouchUpInside);
    cell->contentView()->addSubview(payBtn);
    return cell;
}

// The amount row is 90 tall to hold the box that runs from 40 to 80.
std::optional<double> FoundationBuyViewController::heightForRowAtIndexPath(TableView&,
                                                                           const IndexPath& path) {
    switch (path.section) {
        case kAmount:
            return 90;
        case kBalance:
        case kCard:
            return 50;
        default:
            return 450;
    }
}

std::optional<double> FoundationBuyViewController::heightForHeaderInSection(TableView&, int64_t) {
    return 10;
}

// --- Card-number field ------------------------------------------------------------------

void FoundationBuyViewController::textFieldDidBeginEditing(TextField& field) {
    // Editing of the card field is passed to `lift_` together with the page's view.
    lift_.textFieldDidBeginEditing(*view(), field);
}

void FoundationBuyViewController::textFieldDidEndEditing(TextField& field) {
    lift_.textFieldDidEndEditing(*view(), field);
}

bool FoundationBuyViewController::textFieldShouldReturn(TextField& field) {
    // The Done key only ends editing; it does not pay.
    field.resignFirstResponder();
    return true;
}
