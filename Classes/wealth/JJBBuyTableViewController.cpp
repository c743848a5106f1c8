/*
 * Runs the older transfer-in page as a four-section table that is rebuilt from split_ on every
 * reloadData: the amount row, the balance toggle, the card toggle and the pay button. Loading
 * parses the opener's amounts into split_ and starts the card lookup. Each toggle tap updates
 * split_ and reloads the table. Paying opens the password pop-up, whose confirm sends one transfer
 * through confirm_. didConfirm then either keeps the pop-up for a retry, closes it, covers the
 * page with the checking view, or moves on to the web cashier or the result page.
 */
#include "Classes/wealth/JJBBuyTableViewController.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/net/SystemBusy.h"
#include "Classes/ui/AmountLabel.h"
#include "Classes/ui/Metrics.h"
#include "Classes/ui/OutcomeCheckView.h"

#include "Classes/common/Tools.h"
#include "Classes/common/ViewControllerAdditions.h"
#include "Classes/funding/CashierQuery.h"
#include "Classes/funding/FundingRoutes.h"
#include "Classes/funding/WAPRechargeViewController.h"
#include "Classes/model/BankCard.h"
#include "Classes/purchase/BuyTradePwdView.h"
#include "Classes/session/Session.h"
#include "Classes/wealth/JJBFormat.h"
#include "Classes/wealth/JJBResultViewController.h"
#include "Classes/wealth/WealthPost.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/TapGestureRecognizer.h"

using namespace platform;

namespace {

constexpr const char* kChoose = "请选择支付方式";

std::shared_ptr<Label> plainLabel(const Rect& frame, const std::string& text) {
    auto view = std::make_shared<Label>(frame);
    view->setText(text);
    return view;
}

// "%.2f元".
std::string yuan(const Decimal& value) {
    // Rounds to cents before formatting, so 12.5 shows as "12.50元".
    return value.rounded(2).formatted(2) + "元";
}

std::shared_ptr<TableViewCell> plainCell() {
    auto cell = std::make_shared<TableViewCell>();
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    return cell;
}

void push(ViewController& page, std::shared_ptr<ViewController> screen) {
    // Does nothing when the page has no navigation controller or there is no screen to push.
    if (const auto navigation = page.navigationController(); navigation && screen)
        navigation->pushViewController(std::move(screen), true);
}

}  // namespace
bool JJBBuyTableViewController::holdsMoneyOutcome() const {
    // Nothing in this file clears checking_, so once the page is covered this stays true.
    return checking_ || confirm_.inFlight();
}

JJBBuyTableViewController::JJBBuyTableViewController() : TableViewController(TableViewStyle::Plain) {}

void JJBBuyTableViewController::viewDidLoad() {
    TableViewController::viewDidLoad();
    hasBank = false;
    hasSet = false;
    // getData runs before split_ is loaded. When no card is bound it reloads the table at once
    // with a default split; the reload below then shows the loaded values.
    getData();
    Tools::setExtraCellLineHidden(*tableView());
    setTitleForNavigation(*this, "投资");
    // Amounts in whole cents, as they are shown and sent.
    const Decimal a = Decimal::parse(amount).value_or(Decimal()).rounded(2);
    const Decimal balance = Decimal::parse(cashBalance).value_or(Decimal()).rounded(2);
    split_ = JJBBuySplit::load(a, balance);
    split_.initialChoice();
    hasSet = true;
    tableView()->reloadData();
    auto tap = std::make_shared<TapGestureRecognizer>(
        [weak = weakSelf<JJBBuyTableViewController>()](GestureRecognizer&) {
            if (const auto screen = weak.lock()) screen->hideKeyboard();
        });
    // Taps still reach the rows and buttons underneath; the tap only closes the keyboard.
    tap->setCancelsTouchesInView(false);
    view()->addGestureRecognizer(tap);
}

void JJBBuyTableViewController::getData() {
    // With no bound card there is no lookup, and the card row keeps its typed-number field.
    if (!isBankCardBind) {
        hasBank = false;
        if (isViewLoaded()) tableView()->reloadData();
        return;
    }
    hasBank = true;
    ServerPost post{kCardsPath};
    post.toasts = RequestRoad::Toasts::none;  // no card found: the page offers the card field
    ServerPost::send(cards_, std::move(post), [this](const Reply& reply) { didLookUpCards(reply); });
}

void JJBBuyTableViewController::didLookUpCards(const Reply& reply) {
    // A failed lookup leaves _cardNo empty, so the page goes on as if no card were bound.
    if (!reply.succeeded()) return;
    // The last card still bound wins.
    if (const auto card = BankCard::inUse(reply.msg(), BankCard::Pick::last)) {
        // Once _cardNo is set, cardKnown() turns true. The card row then shows C instead of the
        // field, and the toggles and pays use C rather than A − B.
        _cardNo = card->cardNo;
        tableView()->reloadData();
    }
}

void JJBBuyTableViewController::closePopUp() {
    // Dropping the reference as well as hiding means later answers see no pop-up.
    if (tradeView) tradeView->hide();
    tradeView.reset();
}

// No login: the pop-up and the password typed into it go, and the stack gives way to the
// login.
void JJBBuyTableViewController::leaveForLogin() {
    closePopUp();
    requireLogin(*this);
}

void JJBBuyTableViewController::hideKeyboard() {
    if (bankTF) bankTF->resignFirstResponder();
}

// --- Table ------------------------------------------------------------------------------

int64_t JJBBuyTableViewController::numberOfSectionsInTableView(TableView&) {
    // The layout is fixed: four sections of one row each, picked by section in
    // cellForRowAtIndexPath.
    return 4;
}

int64_t JJBBuyTableViewController::numberOfRowsInSection(TableView&, int64_t) {
    return 1;
}

std::optional<double> JJBBuyTableViewController::heightForRowAtIndexPath(TableView&, const IndexPath& path) {
    switch (path.section) {
        case 0:
            return 90;
        case 3:
            // The pay section is tall so its grey background fills the rest of the screen under
            // the button.
            return 450;
        default:
            return 50;
    }
}

std::optional<double> JJBBuyTableViewController::heightForHeaderInSection(TableView&, int64_t) {
    return 10;
}

std::shared_ptr<TableViewCell> JJBBuyTableViewController::cellForRowAtIndexPath(TableView&,
                                                                                const IndexPath& path) {
    switch (path.section) {
        case 0:
            return amountCell();
        case 1:
            return toggleCell(true);
        case 2:
            return toggleCell(false);
        default:
            return payCell();
    }
}

std::shared_ptr<TableViewCell> JJBBuyTableViewController::amountCell() {
    const double w = Screen::main().bounds().width();
    auto cell = plainCell();
    // Rebuilt on each reload; shows A to two decimals.
    amountLB = plainLabel({10, 20, w - 20, 40}, split_.A.formatted(2));
    keepFigureWhole(*amountLB);
    amountLB->setBorderWidth(1);
    amountLB->setBorderColor(Color::lightGray());
    amountLB->setTextAlignment(TextAlignment::Center);
    cell->contentView()->addSubview(amountLB);
    auto income = plainLabel({20, 60, w - 40, 20}, "每日收益：" + shouyi + "元");
    income->setTextColor(Color::orange());
    income->setTextAlignment(TextAlignment::Left);
    cell->contentView()->addSubview(income);
    return cell;
}

std::shared_ptr<TableViewCell> JJBBuyTableViewController::toggleCell(bool balanceRow) {
    auto cell = plainCell();
    View& content = *cell->contentView();
    const bool on = balanceRow ? split_.yuesel : split_.bansel;
    auto tick = std::make_shared<ImageView>(Rect{10, 15, 20, 20});
    // The tick image follows the toggle's state in split_ at the time the row is built.
    tick->setImage(Image::named(on ? "fukuangouh" : "fukuangou"));
    content.addSubview(tick);
    content.addSubview(
        plainLabel({40, 15, balanceRow ? 80.0 : 100.0, 20}, balanceRow ? "余额支付" : "银行卡支付"));
    // The row's tap area lies over its tick and title.
    auto button = Button::withType(ButtonType::Custom);
    // 100 points wide, it covers the tick and title but not the amount shown from x 160.
    button->setFrame({0, 0, 100, 50});
    button->setSelected(on);
    if (balanceRow) {
        button->addTarget(sharedSelf<JJBBuyTableViewController>(), &JJBBuyTableViewController::yueClick,
                          ControlEvent::TouchUpInside);
        yueBtn = button;
    } else {
        button->addTarget(sharedSelf<JJBBuyTableViewController>(), &JJBBuyTableViewController::bankClick,
                          ControlEvent::TouchUpInside);
        bankBtn = button;
    }
    content.addSubview(button);
    if (balanceRow) {
        // E.g. B 30 shows as "30.00元".
        yueAmountLB = plainLabel({160, 15, 160, 20}, yuan(split_.B));
        keepFigureWhole(*yueAmountLB);
        yueAmountLB->setTextColor(Color::gray());
        content.addSubview(yueAmountLB);
        return cell;
    }
    // With a known card the row shows C; without one it shows the card-number field.
    if (cardKnown()) {
        bankAmountLB = plainLabel({160, 15, 160, 20}, yuan(split_.C));
        keepFigureWhole(*bankAmountLB);
        bankAmountLB->setTextColor(Color::gray());
        content.addSubview(bankAmountLB);
        return cell;
    }
    // The field is made once and added again to each new cell, so a typed number survives every
    // reload.
    if (!bankTF) {
        bankTF = std::make_shared<TextField>(Rect{160, 10, 150, 30});
        bankTF->setCornerRadius(Metrics::kCornerRadius);
        bankTF->setBorderWidth(1);
        bankTF->setBorderColor(Color::groupTableViewBackground());
        bankTF->setFont(Font::systemFont(12));
        bankTF->setPlaceholder("请输入银行卡号");
        bankTF->setKeyboardType(KeyboardType::DecimalPad);
        bankTF->setReturnKeyType(ReturnKeyType::Done);
        bankTF->setDelegate(weakSelf<TextFieldDelegate>());
    }
    content.addSubview(bankTF);
    return cell;
}

std::shared_ptr<TableViewCell> JJBBuyTableViewController::payCell() {
    const double w = Screen::main().bounds().width();
    auto cell = plainCell();
    cell->contentView()->setBackgroundColor(Color::groupTableViewBackground());
    cell->setBackgroundColor(Color::groupTableViewBackground());
    payBtn = Button::withType(ButtonType::Custom);
    payBtn->setFrame({10, 20, w - 20, 40});
    payBtn->setBackgroundColor(Color::orange());
    payBtn->setTitle("确认付款");
    payBtn->setTitleColor(Color::white());
    payBtn->setCornerRadius(Metrics::kCornerRadius);
    payBtn->addTarget(sharedSelf<JJBBuyTableViewController>(), &JJBBuyTableViewController::payClick,
                      ControlEvent::TouchUpInside);
    cell->contentView()->addSubview(payBtn);
    return cell;
}

// --- Toggles and paying -----------------------------------------------------------------

void JJBBuyTableViewController::yueClick() {
    split_.yueClick(cardKnown());
    // The reload redraws both ticks and amounts, since one tap can change either toggle and both
    // parts.
    tableView()->reloadData();
}

void JJBBuyTableViewController::bankClick() {
    split_.bankClick(cardKnown());
    tableView()->reloadData();
}

void JJBBuyTableViewController::payClick() {
    // After an unknown outcome the page is covered, and no new payment may start.
    if (checking_) return;
    if (!requireLogin(*this)) return;
    // E.g. both toggles off, or a zero amount, fails here.
    if (!split_.pays(cardKnown())) return ProgressHUD::showErrorWithStatus(kChoose);
    // tradeView keeps the pop-up so didConfirm and closePopUp can reach it.
    tradeView = BuyTradePwdView::showIn(*view(), weakSelf<BuyTradePwdViewDelegate>());
}

void JJBBuyTableViewController::ModfiyNameView(BuyTradePwdView& popUp, Control&) {
    // One transfer per confirm; none once the page is being checked.
    if (confirm_.inFlight() || checking_) return;
    if (!Session::isLoggedIn()) return leaveForLogin();
    // The card part and number are taken now and captured, so the cashier later gets the same
    // values that were sent.
    const Decimal cardPart = split_.cardPart(cardKnown());
    const std::string cardNo = cardKnown() ? std::string() : bankTF->text();
    // Amounts go as two-decimal strings. The typed card number is added only when no card is
    // known.
    Value fields{{"bidAmount", split_.A.formatted(2)},
                 {"bankcardValue", cardPart.formatted(2)},
                 {"accountValue", split_.B.formatted(2)},
                 {"tradePassword", popUp.tradePassword()}};
    if (!cardKnown()) fields["bankCardNo"] = cardNo;
    ServerPost post{kConfirmPath, std::move(fields)};
    post.movesMoney = true;
    ServerPost::send(
        confirm_, std::move(post),
        [this, cardPart, cardNo](const Reply& reply) { didConfirm(reply, cardPart, cardNo); },
        Spinner::inWindow("请稍后"));
}

void JJBBuyTableViewController::didConfirm(const Reply& reply, const Decimal& cardPart,
                                           const std::string& cardNo) {
    // Taken at answer time; it is null if the pop-up was already closed.
    const auto popUp = tradeView;
    // The order it may have made was named in the lost answer: nothing here can find it, and
    // nothing is sent again.
    if (reply.outcomeUnknown()) {
        if (popUp) popUp->hide();
        // Setting checking_ makes payClick and ModfiyNameView refuse from now on, and
        // holdsMoneyOutcome return true.
        checking_ = OutcomeCheckView::cover(*this, kCheckingTitle);
        return;
    }
    // The session has ended: the pop-up and its password go; the login is on its way.
    if (answeredLoggedOut(reply)) return closePopUp();
    if (reply.failed()) {
        // The pop-up stays for another try.
        if (!reply.toastShown()) ProgressHUD::showErrorWithStatus(kSystemBusy);
        return;
    }
    const ValueRef msg = reply.msg();
    if (reply.refused()) {
        // A string answer is shown if it passes isTrueString, else the busy text is shown. The
        // pop-up stays with its code cleared.
        if (msg.isString()) {
            ProgressHUD::showErrorWithStatus(Tools::isTrueString(msg) ? msg.text() : kSystemBusy);
            if (popUp) popUp->clearVerifyCodeForRetry();
            return;
        }
        const std::string text = jjbText(msg["errMsg"]);
        ProgressHUD::showErrorWithStatus(Tools::isTrueString(text) ? text : kSystemBusy);
        if (!popUp) return;
        popUp->clearTradePasswords();
        // The nil check means a missing key ends in hiding the pop-up, not in the verify view.
        if (!msg["moreVerification"].isNil() && msg["moreVerification"].boolValue())
            return popUp->showVerfiyView();
        return popUp->hide();
    }
    if (popUp) {
        popUp->endEditing(true);
        popUp->hide();
    }
    // With toLianLian set, the card part goes on to the web cashier; otherwise the result page
    // opens for the returned order.
    if (msg["toLianLian"].boolValue()) return rechangeWAP(cardNo, cardPart, msg["orderId"], msg["orderType"]);
    auto result = std::make_shared<JJBResultViewController>();
    result->iszhuanru = true;
    result->orderId = jjbText(msg["orderId"]);
    push(*this, result);
}

void JJBBuyTableViewController::rechangeWAP(const std::string& cardNo, const Decimal& money, ValueRef orderId,
                                            ValueRef orderType) {
    push(*this, WAPRechargeViewController::withQuery(
                    CashierQuery::olderTransferIn(cardNo, money, orderId, orderType)));
}

void JJBBuyTableViewController::forgetPwd_withBuyTradePwdView(BuyTradePwdView& popUp, Control&) {
    // The pop-up is taken off the view before the phone-verification screen is pushed.
    popUp.removeFromSuperview();
    push(*this, makeMobileNumberVerificationVC());
}

// --- The card-number field --------------------------------------------------------------

void JJBBuyTableViewController::textFieldDidBeginEditing(TextField& field) {
    // Begin and end editing are both passed to lift together with the page's view.
    lift.textFieldDidBeginEditing(*view(), field);
}

void JJBBuyTableViewController::textFieldDidEndEditing(TextField& field) {
    lift.textFieldDidEndEditing(*view(), field);
}

bool JJBBuyTableViewController::textFieldShouldReturn(TextField& field) {
    // The Done key closes the keyboard.
    field.resignFirstResponder();
    return true;
}
