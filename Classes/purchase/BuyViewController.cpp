/*
 * Runs the older one-step purchase page. It loads the balance (with whether a card is bound), then
 * the bound card, the expected earnings for the amount and, on the newcomer line, the newcomer
 * coupon. The amount changes only through the step buttons or the label's text; the coupon row
 * sets `payModel` and `isDiYongQuan`. Every change feeds these inputs into `split_`, which works
 * out the balance and card parts, and showSplit then copies its result onto the controls. Nothing
 * is split until the balance answer has set `balanceLoaded`, and that answer is also what starts
 * the bank-card request.
 */
#include "Classes/purchase/BuyViewController.h"

#include "Classes/funding/CardNumberEntry.h"
#include "Classes/model/BankCard.h"
#include "Classes/net/APISDK.h"
#include "Classes/promo/PromoRoutes.h"
#include "Classes/purchase/BuyTradePwdView.h"
#include "Classes/purchase/PaymentFormat.h"
#include "Platform/UIKit/AlertView.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

// The purchase cap of the two lines without coupons.
constexpr int64_t kCap = 5000;

// The coupon label shows this text whenever no coupon is applied.
constexpr const char* kChooseCoupon = "选择鲸鲸券";
// Coupon types are compared as text: an interest ticket is the only type that is not deducted from
// the amount, and the newcomer type is refused off the newcomer line.
constexpr const char* kInterestTicket = "101";
constexpr const char* kNewcomerCoupon = "1";
// The refusal toast waits this long after a coupon comes back from the chooser.
constexpr auto kRefusalDelay = std::chrono::milliseconds(300);

// The card row moves what lies below it by this much when it hides.
constexpr double kCardRowShift = 20;
constexpr double kCardRowDuration = 0.8;
// While the card number is being edited, the whole page sits 80 points up, then settles back to
// its resting frame.
constexpr double kLiftedY = -80;
constexpr double kLiftDuration = 0.6;
constexpr double kSettleDuration = 0.3;

// The server's decimal text is used as sent, without rounding: "50" becomes "50元".
std::string yuanText(const JsonNumber& number) {
    return number.decimalText() + "元";
}

}  // namespace

BuyViewController::BuyViewController() = default;
BuyViewController::~BuyViewController() = default;

// Without a claim, the line is worked out from an empty title.
paymentformat::ProductLine BuyViewController::line() const {
    return paymentformat::productLineOf(claimInfo ? claimInfo->titleName : std::string());
}

Decimal BuyViewController::claimNumber(const JsonNumber& number) const {
    return Decimal::parse(number.decimalText()).value_or(Decimal());
}

// An amount text that does not parse counts as 0.
Decimal BuyViewController::amountValue() const {
    return Decimal::parse(amount).value_or(Decimal());
}

void BuyViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    buildViews();
    // The card number and the card part wait for the split; the amount changes in steps only.
    cardNumTX->setHidden(true);
    cardAmountLB->setHidden(true);
    // The starting offset is the one used while the card row shows; moveCardRow takes 20 off it
    // while the row is hidden.
    orignY = top;
    amountLB->setEnabled(false);
    // The smaller phones fit the earnings line in a smaller font.
    if (Screen::main().bounds().height() <= 568) shouYiLB->setFont(Font::systemFont(12));
    setTitleForNavigation("投资");
    const ClaimDetail claim = claimInfo.value_or(ClaimDetail{});
    minBidAmount = claimNumber(claim.minBidAmount);
    amountLB->setPlaceholder(claim.minBidAmount.decimalText() + "起投");
    amountLB->setText(amount);
    // The split's amount text is kept equal to `amount` at every place that changes it.
    split_.amountText = amount;
    shyuAmountLB->setText(std::string("剩余可投  ") + claim.residueValueF);
    if (line() == paymentformat::ProductLine::newcomer) {
        stepAmountLB->setHidden(true);
        amountLB->setEnabled(false);
        newerCoupon_.start([](auto done) { APISDK::getCouponForNewer_callBack(done); },
                           [this](const Reply& result) { didGetNewerCoupon(result); });
    } else {
        stepAmountLB->setText(std::string("递增金额  ") + claim.stepAmountF);
    }
    // The balance switch starts on, and the split state it leads is shown at the end of this
    // method.
    split_.balanceOn = true;
    getYuJiSY();
    getYUE();
    // A coupon the opener chose: its kind follows its type.
    if (payModel) {
        // For example, a 50 coupon against an amount text of "30" brings up the alert, which also
        // turns the confirm button off; the coupon is then not applied.
        if (claimNumber(payModel->amount) > Decimal::parse(amountLB->text()).value_or(Decimal())) {
            showAlert("购买金额不得小余鲸鲸券金额！");
        } else {
            isDiYongQuan = payModel->type != kInterestTicket;
            setCouponOn(true);
            showCouponAmount(*payModel);
            // Before the balance arrives this refresh returns at once, so the showSplit below
            // shows the split's starting state.
            updateViews();
        }
    }
    showSplit();
}

void BuyViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // The balance is asked for again each time the page appears, for example on return from the
    // coupon chooser.
    getYUE();
    userInfo_.start([](auto done) { APISDK::accountUserInfoCallback(done); },
                    [this](const Reply& result) {
                        // Only a dictionary answer replaces `dicInfo`; any other answer keeps what
                        // was there.
                        if (result.isDictionary()) dicInfo = result.dictionary()["msg"].copy();
                    });
}

// --- Loads ---

void BuyViewController::getYUE() {
    // Without a claim, no balance is asked for, so `balanceLoaded` stays false and the split is
    // never refreshed.
    if (!claimInfo) return;
    balance_.start([&](auto done) { APISDK::payDetailWithSN(claimInfo->claimSn, done); },
                   [this](const Reply& result) { didGetBalance(result); });
}

void BuyViewController::didGetBalance(const Reply& result) {
    if (!result.isDictionary()) return;
    const ValueRef answer = result.dictionary();
    // The balance stands beside `success`, not inside `msg`.
    cashBalance = Decimal::fromValue(answer["cashBalance"]).value_or(Decimal()).rounded(2);
    cashBalanceF = answer["cashBalanceF"].stringValue();
    isBankCardBind = answer["isBankCardBind"].boolValue();
    // This is set before updateViews below, which would otherwise return without splitting.
    balanceLoaded = true;
    getBankInfo();
    updateViews();
}

void BuyViewController::getBankInfo() {
    // With no card bound, no card is asked for and the card-number field keeps its text.
    if (!isBankCardBind) return;
    bankInfo_.start([](auto done) { APISDK::getBankMessageCallback(done); },
                    [this](const Reply& result) { didGetBankInfo(result); }, Spinner::of(*this, "请稍后..."));
}

void BuyViewController::didGetBankInfo(const Reply& result) {
    // A failure's toast has replaced the spinner already.
    if (result.failed()) return;
    if (!result.isDictionary()) return;
    const ValueRef cards = result.dictionary()["msg"];
    // The card in use is the last one not unbound; none such keeps the earlier choice.
    if (const auto index = BankCard::indexInUse(cards, BankCard::Pick::last)) num = int64_t(*index);
    // If `num` points past the list, the missing entry leaves the field as it is.
    const ValueRef card = cards[size_t(num)];
    if (!card.isMissing()) cardNumTX->setText(BankCard::from(card).cardNo);
}

void BuyViewController::didGetNewerCoupon(const Reply& result) {
    if (!result.isDictionary()) return;
    const ValueRef msg = result.dictionary()["msg"];
    newerCouponDic = msg.copy();
    awardLB->setText(msg["amount"].stringValue() + "元");
    const Decimal serverAmount = Decimal::fromValue(msg["amount"]).value_or(Decimal());
    // For example, balance 100, amount 150 and server amount 50 give 100 − 100 = 0, which is not
    // below zero, so the card switch goes off.
    if (cashBalance - (amountValue() - serverAmount) >= Decimal()) split_.cardOn = false;
    // The newcomer coupon counts as its fixed value, whatever the server's amount.
    PayCoupon coupon;
    coupon.amount = JsonNumber(int64_t(1999));
    coupon.cId = JsonNumber::fromJson(msg["id"].copy());
    // This replaces any coupon chosen earlier; its type is left at the default, and the label
    // shows the server's amount rather than the fixed one.
    payModel = coupon;
    isDiYongQuan = true;
    setCouponOn(true);
    updateViews();
}

void BuyViewController::getYuJiSY() {
    if (!claimInfo) return;
    income_.start([&](auto done) { APISDK::getReceivableIncludeAct(claimInfo->claimSn, amount, done); },
                  [this](const Reply& result) { didGetIncome(result); });
}

void BuyViewController::didGetIncome(const Reply& result) {
    if (!result.isDictionary()) return;
    const ValueRef msg = result.dictionary()["msg"];
    const ValueRef interest = msg["formattedRawInterest"];
    const ValueRef bonus = msg["formattedCashBonus"];
    const ValueRef rate = msg["formattedBonusRate"];
    if (interest.isNil()) {
        shouYiLB->setHidden(true);
        shouYiLB->setText("");
        return;
    }
    // A later answer with earnings shows the line again.
    shouYiLB->setHidden(false);
    if (bonus.isNil()) return shouYiLB->setText(interest.stringValue() + " 元");
    shouYiLB->setText(interest.stringValue() + " 元" + ",奖励收益：" + bonus.stringValue() + " 元" + " (+" +
                      rate.stringValue() + "%)");
}

// --- Amount steps ---

void BuyViewController::setAmount(const Decimal& value) {
    // The amount becomes two-decimal text in the label and the split alike, and the earnings are
    // asked for again for the new amount.
    amount = value.formatted(2);
    amountLB->setText(amount);
    split_.amountText = amount;
    getYuJiSY();
}

void BuyViewController::addAction() {
    // On the newcomer line the amount is fixed; the step buttons do nothing.
    if (line() == paymentformat::ProductLine::newcomer) return;
    const ClaimDetail claim = claimInfo.value_or(ClaimDetail{});
    const Decimal next = amountValue() + claimNumber(claim.stepAmount);
    if (next > claimNumber(claim.residueValue))
        return ProgressHUD::showErrorWithStatus("不能超过剩余可投金额！");
    // The cap applies only to the no-coupon line: 4900 plus a step of 200 gives 5100, which is
    // refused, while landing exactly on 5000 passes.
    if (line() == paymentformat::ProductLine::noCoupons && next > Decimal(kCap))
        return ProgressHUD::showErrorWithStatus("对不起,限购 5000 元！");
    setAmount(next);
    updateViews();
}

void BuyViewController::jianAcion() {
    if (line() == paymentformat::ProductLine::newcomer) return;
    const ClaimDetail claim = claimInfo.value_or(ClaimDetail{});
    const Decimal next = amountValue() - claimNumber(claim.stepAmount);
    // The result must stay above zero, as on the other invest page.
    if (next <= Decimal()) return ProgressHUD::showErrorWithStatus("投资金额必须大于0 ！");
    setAmount(next);
    // A coupon larger than the amount no longer fits it.
    if (split_.couponOn && payModel && next < claimNumber(payModel->amount)) {
        awardLB->setText(kChooseCoupon);
        setCouponOn(false);
    }
    updateViews();
}

void BuyViewController::touchesBegan(const Touches& touches) {
    BaseViewController::touchesBegan(touches);
    view()->endEditing(true);
    const std::string text = amountLB->text();
    // `tmpStr` holds the last text handled here, so a touch with the text unchanged loads nothing.
    if (text == tmpStr) return;
    amount = text;
    split_.amountText = text;
    getYuJiSY();
    tmpStr = text;
    // This check runs whether or not the coupon box is on, and it drops the coupon if the amount
    // no longer reaches it.
    if (payModel && amountValue() < claimNumber(payModel->amount)) {
        setCouponOn(false);
        awardLB->setText(kChooseCoupon);
    }
    updateViews();
}

// --- The coupon row ---

void BuyViewController::setCouponOn(bool on) {
    split_.couponOn = on;
    // The box's state in the split and the button's selection change together; showSplit sets the
    // button again from the split.
    awardBtn->setSelected(on);
}

void BuyViewController::showCouponAmount(const PayCoupon& coupon) {
    // An interest ticket shows as styled text built from its amount; every other type shows as
    // "amount元".
    if (coupon.type == kInterestTicket) {
        awardLB->setAttributedText(paymentformat::interestTicketText(claimNumber(coupon.amount)));
    } else {
        awardLB->setText(yuanText(coupon.amount));
    }
}

void BuyViewController::awardBtnClik() {
    if (line() == paymentformat::ProductLine::newcomer) return setCouponOn(true);
    if (line() == paymentformat::ProductLine::noCoupons) return setCouponOn(false);
    // Turning the box off just resets the label. Turning it on with a stored voucher that the
    // amount still reaches applies that voucher again; otherwise the chooser opens and the box
    // stays off until didChooseCoupon turns it on.
    setCouponOn(!split_.couponOn);
    awardLB->setText(kChooseCoupon);
    if (split_.couponOn && payModel && amountValue() >= claimNumber(payModel->amount) && isDiYongQuan) {
        // The last voucher is taken again without the chooser.
        awardLB->setText(yuanText(payModel->amount));
    } else if (split_.couponOn) {
        awardAction();
        setCouponOn(false);
    }
    updateViews();
}

void BuyViewController::awardAction() {
    if (line() == paymentformat::ProductLine::newcomer) return setCouponOn(true);
    if (line() == paymentformat::ProductLine::noCoupons) return setCouponOn(false);
    // The chooser is given the current amount, and its callback holds the page weakly, so a closed
    // page ignores the choice.
    const auto chooser =
        makeCouponChooser(amountValue(), [weak = weakSelf<BuyViewController>()](const PayCoupon& coupon) {
            if (const auto self = weak.lock()) self->didChooseCoupon(coupon);
        });
    // With no chooser, or no navigation controller, nothing opens.
    if (chooser && navigationController()) navigationController()->pushViewController(chooser, true);
}

void BuyViewController::didChooseCoupon(const PayCoupon& coupon) {
    payModel = coupon;
    // A newcomer coupon off the newcomer line leaves the box off and the split unrefreshed; the
    // toast follows after the delay.
    if (coupon.type == kNewcomerCoupon && line() != paymentformat::ProductLine::newcomer) {
        setCouponOn(false);
        refusalToast_ = RunLoop::main().postAfter(kRefusalDelay, [this] { showSVP(); });
        return;
    }
    // Only an interest ticket is kept out of the deduction.
    isDiYongQuan = coupon.type != kInterestTicket;
    showCouponAmount(coupon);
    setCouponOn(true);
    updateViews();
}

void BuyViewController::showSVP() {
    ProgressHUD::showErrorWithStatus("对不起,此标不能使用新手劵!");
}

void BuyViewController::showAlert(const std::string& message) {
    // The button stays off through showSplit until a refresh of the split turns `doneEnabled` back
    // on; closing the alert changes nothing, since it has no delegate.
    split_.doneEnabled = false;
    doneBtn->setEnabled(false);
    auto alert = std::make_shared<AlertView>("提示", message, std::weak_ptr<AlertViewDelegate>(), "知道了");
    alert->show();
}

// --- The split ---

void BuyViewController::updateViews() {
    // The split is worked out from the balance: before it arrives, a balance of 0 would turn
    // the balance switch off for good.
    if (!balanceLoaded) return;
    // The inputs are copied in fresh each time; the amount is taken from the label's text, not
    // from `amount`.
    split_.amountText = amountLB->text();
    split_.balance = cashBalance;
    split_.bankCardBound = isBankCardBind;
    split_.voucher = isDiYongQuan;
    // Without a coupon, the split gets a coupon amount of 0.
    split_.couponAmount = payModel ? claimNumber(payModel->amount) : Decimal();
    split_.updateViews();
    showSplit();
}

void BuyViewController::yueAction() {
    // Before the balance arrives, the switches do nothing and the controls keep their last state.
    if (!balanceLoaded) return;
    split_.yueAction();
    showSplit();
}

void BuyViewController::cardAction() {
    if (!balanceLoaded) return;
    split_.cardAction();
    showSplit();
}

void BuyViewController::showSplit() {
    // This is the only place the split's result reaches the controls, so every change to `split_`
    // has to be followed by this call.
    yueBtn->setSelected(split_.balanceOn);
    cardBtn->setSelected(split_.cardOn);
    awardBtn->setSelected(split_.couponOn);
    zhangHYELB->setText(split_.balancePart);
    cardAmountLB->setText(split_.cardPart);
    cardAmountLB->setHidden(!split_.cardPartShown);
    cardNumTX->setHidden(!split_.cardNumFieldShown);
    // The card-number label is shown or hidden together with the field.
    cardNumLB->setHidden(!split_.cardNumFieldShown);
    cardTitleLB->setText(split_.cardTitle);
    doneBtn->setEnabled(split_.doneEnabled);
    moveCardRow(split_.cardRowShown);
}

void BuyViewController::moveCardRow(bool shown) {
    cardView->setHidden(!shown);
    // For example, with `orignY` at 10, the row shown means 10 and hidden means −10; when the
    // offset does not change, nothing animates.
    const double wanted = shown ? orignY : orignY - kCardRowShift;
    if (wanted == top) return;
    top = wanted;
    View::animate(kCardRowDuration, [this] {
        Rect frame = belowCardView->frame();
        // The part below the card row is placed under the row's bottom edge, moved by the current
        // offset.
        frame.origin.y = cardView->frame().maxY() + top;
        belowCardView->setFrame(frame);
    });
}

// --- The card-number field ---

bool BuyViewController::textFieldShouldBeginEditing(TextField& field) {
    if (&field != cardNumTX.get()) return true;
    // The resting frame is saved only when none is held, so a second begin before an end never
    // records the lifted frame.
    if (!restingFrame_) restingFrame_ = view()->frame();
    const Rect screen = Screen::main().bounds();
    View::animate(kLiftDuration, [this, screen] {
        view()->setFrame({0, kLiftedY, screen.width(), screen.height()});
    });
    return true;
}

void BuyViewController::textFieldDidEndEditing(TextField& field) {
    // However editing ended (a forced end included), the page goes back in place.
    if (&field != cardNumTX.get() || !restingFrame_) return;
    View::animate(kSettleDuration, [this, frame = *restingFrame_] { view()->setFrame(frame); });
    // Clearing the frame lets the next edit save a fresh resting frame.
    restingFrame_.reset();
}

bool BuyViewController::shouldChangeCharactersInRange(TextField& field, TextRange range,
                                                      const std::string& replacement) {
    if (&field != cardNumTX.get()) return true;
    // The field shows the digits in groups of four; it never applies a change itself.
    if (const auto grouped = CardNumberEntry::afterChange(field.text(), range, replacement)) {
        cardNumTX->setText(*grouped);
        cardNumLB->setText(*grouped);
    }
    return false;
}
