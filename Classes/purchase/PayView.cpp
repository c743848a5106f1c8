/*
 * Builds and drives the pay sheet. The constructor creates every subview, payView then wires the
 * taps and the countdown's expiry and fills the bank row, and layoutSubviews places everything by
 * fixed offsets from the sheet's width. choosePay turns B and P into an opening PaySplit, and
 * every later tap goes through PaySplit's switch methods. showSplit is the single place that
 * copies a split onto the check buttons, the two row texts and, when one is set, the shared
 * PayModel. The countdown methods only compute seconds and pass them to the embedded
 * JYCountDownView.
 */
#include "Classes/purchase/PayView.h"

#include <chrono>
#include <cmath>

#include "Classes/common/BankTable.h"
#include "Classes/ui/AmountLabel.h"
#include "Classes/ui/Metrics.h"
#include "Classes/ui/Palette.h"
#include "Classes/ui/TextRoom.h"
#include "Platform/Foundation/Dates.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

// Rows stack with a 5-point gap: the card row starts at 205, which is the balance row's bottom
// (140 + 60) plus 5.
constexpr double kBalanceRowTop = 140;
constexpr double kBalanceRowHeight = 60;
constexpr double kCardRowTop = 205;
constexpr double kCardRowHeight = 80;

std::shared_ptr<Label> makeLabel(double size, const Color& color, const std::string& text = "") {
    auto label = std::make_shared<Label>();
    label->setFont(Font::systemFont(size));
    label->setTextColor(color);
    label->setText(text);
    return label;
}

// A check button over a whole row: its image sits at the row's right edge, by a negative right
// inset that depends on the screen's height.
std::shared_ptr<Button> makeCheckButton(double rightInset) {
    // Only the selected states get the check image, so an unselected row shows none. The button is
    // later framed over its whole row, so a tap anywhere on the row toggles it.
    auto button = Button::withType(ButtonType::Custom);
    button->setImage(Image::named("confirm"), ControlState::Selected);
    button->setImage(Image::named("confirm"), ControlState::Selected | ControlState::Highlighted);
    button->setImageEdgeInsets({0, 0, 0, rightInset});
    return button;
}

struct CheckInsets {
    double balance;
    double card;
};

// Only screens exactly 736 or 667 high get their own insets, and every other height falls to the
// last pair. In each pair the card's inset is 20 further negative than the balance's.
CheckInsets checkInsets() {
    const double height = Screen::main().bounds().height();
    if (height == 736) return {-330, -350};
    if (height == 667) return {-300, -320};
    return {-260, -280};
}

}  // namespace

std::shared_ptr<PayView> PayView::payView() {
    // connect and bankIcon run after make_shared, once the sheet is owned by a shared_ptr, because
    // connect hands sharedSelf and weakSelf of it to the controls.
    auto sheet = std::make_shared<PayView>(Private{});
    sheet->connect();
    // No bankName has been set at this point; calling bankIcon again after bankName is set
    // refreshes the logo and the name.
    sheet->bankIcon();
    return sheet;
}

PayView::PayView(Private) {
    setBackgroundColor(Color::white());
    build();
}

void PayView::build() {
    title_ = makeLabel(17, Palette::kTextDark, "付款详情");
    title_->setTextAlignment(TextAlignment::Center);
    addSubview(title_);
    close_ = Button::withType(ButtonType::Custom);
    close_->setTitle("X");
    close_->setTitleColor(Palette::kTextGrey);
    close_->titleLabel()->setFont(Font::named("Helvetica-Bold", 18));
    addSubview(close_);

    timeTitle_ = makeLabel(15, Palette::kTextGrey, "剩余支付时间");
    addSubview(timeTitle_);
    countDown_ = JYCountDownView::loadCountDownView();
    addSubview(countDown_);

    sumTitle_ = makeLabel(15, Palette::kTextGrey, "应付金额");
    addSubview(sumTitle_);
    sumLable_ = makeLabel(20, Palette::kPayOrange);
    sumLable_->setTextAlignment(TextAlignment::Right);
    addSubview(sumLable_);

    const CheckInsets insets = checkInsets();
    balanceRow_ = std::make_shared<View>();
    balanceRow_->setBackgroundColor(Palette::kPaySheetRow);
    balanceIcon_ = std::make_shared<ImageView>();
    balanceCount_ = makeLabel(14, Palette::kTextDark);
    // The balance and the card's limits are figures, and the card's tail tells the card: on a
    // narrow screen their fonts shrink before anything of them is cut.
    keepFigureWhole(*balanceCount_);
    accountLable_ = makeLabel(13, Palette::kTextGrey);
    balanceBtn_ = makeCheckButton(insets.balance);
    for (const auto& view : std::initializer_list<std::shared_ptr<View>>{balanceIcon_, balanceCount_,
                                                                         accountLable_, balanceBtn_})
        balanceRow_->addSubview(view);
    addSubview(balanceRow_);

    cardRow_ = std::make_shared<View>();
    cardRow_->setBackgroundColor(Palette::kPaySheetRow);
    cardIcon_ = std::make_shared<ImageView>();
    bankLable_ = makeLabel(14, Palette::kTextDark);
    cardNum_ = makeLabel(14, Palette::kTextDark);
    keepNameWhole(*cardNum_);
    limitLable_ = makeLabel(12, Palette::kTextGrey);
    keepFigureWhole(*limitLable_);
    cardLable_ = makeLabel(13, Palette::kTextGrey);
    cardBtn_ = makeCheckButton(insets.card);
    for (const auto& view : std::initializer_list<std::shared_ptr<View>>{cardIcon_, bankLable_, cardNum_,
                                                                         limitLable_, cardLable_, cardBtn_})
        cardRow_->addSubview(view);
    addSubview(cardRow_);

    confirmPay_ = Button::withType(ButtonType::Custom);
    confirmPay_->setTitle("确认支付");
    confirmPay_->setTitleColor(Color::white());
    confirmPay_->setBackgroundColor(Palette::kPayOrange);
    confirmPay_->setBackgroundImage(Image::named("buyBnt"));
    confirmPay_->setCornerRadius(Metrics::kCornerRadius);
    confirmPay_->setClipsToBounds(true);
    addSubview(confirmPay_);
}

void PayView::connect() {
    const auto self = sharedSelf<PayView>();
    close_->addTarget(self, &PayView::exitButtonClicked, ControlEvent::TouchUpInside);
    confirmPay_->addTarget(self, &PayView::clickPay, ControlEvent::TouchUpInside);
    balanceBtn_->addTarget(self, &PayView::switchBalance, ControlEvent::TouchUpInside);
    cardBtn_->addTarget(self, &PayView::switchCard, ControlEvent::TouchUpInside);
    // The expiry closure holds the sheet weakly: countDown_ is owned by the sheet, so a strong
    // capture would keep both alive in a cycle. Once the sheet is gone, the expiry does nothing.
    countDown_->setTimerStopComplete([weak = weakSelf<PayView>()] {
        if (const auto sheet = weak.lock()) sheet->countdownEnded();
    });
}

void PayView::layoutSubviews() {
    const double width = bounds().width();
    title_->setFrame({60, 0, width - 120, 50});
    close_->setFrame({width - 50, 5, 44, 40});
    timeTitle_->setFrame({15, 55, 150, 30});
    countDown_->setFrame({width - 110, 55, 100, 30});
    sumTitle_->setFrame({15, 95, 100, 30});
    sumLable_->setFrame({width - 215, 95, 200, 30});

    balanceRow_->setFrame({0, kBalanceRowTop, width, kBalanceRowHeight});
    balanceIcon_->setFrame({15, 18, 24, 24});
    balanceCount_->setFrame({50, 8, width - 110, 22});
    accountLable_->setFrame({50, 32, width - 110, 20});
    // Each check button is framed after its row, so it takes the row's new bounds and covers the
    // whole row.
    balanceBtn_->setFrame(balanceRow_->bounds());

    cardRow_->setFrame({0, kCardRowTop, width, kCardRowHeight});
    cardIcon_->setFrame({15, 28, 24, 24});
    bankLable_->setFrame({50, 6, 130, 22});
    cardNum_->setFrame({180, 6, width - 240, 22});
    limitLable_->setFrame({50, 30, width - 110, 20});
    cardLable_->setFrame({50, 52, width - 110, 20});
    cardBtn_->setFrame(cardRow_->bounds());

    confirmPay_->setFrame({15, 310, width - 30, 46});
}

void PayView::choosePay() {
    if (!payModel) payModel = PayModel::sharedPayModel();
    choosePay(payModel->balance, payModel->payMoney);
}

// Unlike the no-argument form, this overload does not fetch a model, so without payModel set the
// split is shown but written nowhere. For 0.5 due the sum reads ".50元". The colour is set again on
// each call.
void PayView::choosePay(const Decimal& balance, const Decimal& payMoney) {
    balanceCount_->setText("账户余额（可用余额:" + balance.formatted(2) + "元）");
    sumLable_->setText(positiveFormat(payMoney.formatted(2)) + "元");
    sumLable_->setTextColor(Palette::kPayOrange);
    showSplit(PaySplit::initial(balance, payMoney));
}

void PayView::switchBalance() {
    showSplit(split_.switchBalance());
}

void PayView::switchCard() {
    showSplit(split_.switchCard());
}

// For B = 30 and P = 50 the opening split selects both rows, locks the card row on and shows
// "支付：30.00元" and "支付：20.00元". A balance tap then leaves the card paying 50.00 and the balance row
// showing "支付：". Turning off interaction on locked rows keeps their taps from reaching PaySplit.
void PayView::showSplit(PaySplit split) {
    split_ = std::move(split);
    balanceBtn_->setSelected(split_.balanceSelected);
    balanceBtn_->setUserInteractionEnabled(!split_.balanceLocked);
    cardBtn_->setSelected(split_.cardSelected);
    cardBtn_->setUserInteractionEnabled(!split_.cardLocked);
    accountLable_->setText(split_.accountText());
    cardLable_->setText(split_.cardText());
    // Both parts are written together, so the model always holds the two halves of one split.
    if (payModel) {
        payModel->balancePay = split_.balancePay;
        payModel->cardPay = split_.cardPay;
    }
}

void PayView::clickPay() {
    if (payButtonClicked) payButtonClicked();
}

void PayView::exitButtonClicked() {
    if (exitBtnClicked) exitBtnClicked();
}

void PayView::bankIcon() {
    // A name the table does not hold falls back to the table's last entry, so the table must not
    // be empty.
    const BankEntry* bank = BankTable::named(bankName);
    if (!bank) bank = &BankTable::banks().back();
    cardIcon_->setImage(Image::named(std::string(bank->logo)));
    bankLable_->setText(std::string(bank->bankName));
}

void PayView::countDownViewWithEndData(WallTime endDate) {
    // A past date gives a negative count and a NaN difference counts as 0; both expire at once. An
    // end date 0.4 s ahead gives ceil(0.4) - 1 = 0 and also expires at once.
    const std::chrono::duration<double> left = endDate - dates::now();
    // The second now under way is not counted: 300.0 s ahead starts at 299, as 299.99 does.
    const double whole = std::isnan(left.count()) ? 0 : std::ceil(left.count()) - 1;
    fireWithTimeIntervar(whole);
}

void PayView::countDownViewWithEndString(const std::string& endString) {
    // A text that fails to parse leaves any running count untouched.
    if (const auto date = dates::parse(endString, "yyyy-MM-dd")) countDownViewWithEndData(*date);
}

void PayView::fireWithTimeIntervar(double seconds) {
    countDown_->fireWithTimeIntervar(seconds);
}

void PayView::stopCountdown() {
    countDown_->stop();
}

void PayView::countdownEnded() {
    if (TimerStopComplete) TimerStopComplete();
}

std::string PayView::positiveFormat(const std::string& amountText) {
    const auto amount = Decimal::parse(amountText);
    // A text that does not parse, and any zero such as "0.000", gives "0.00" before any grouping
    // is done.
    if (!amount || amount->isZero()) return "0.00";
    std::string text = amount->formattedWithGrouping(2);
    // No zero before the point: 0.50 shows ".50".
    if (text.starts_with("0.")) return text.substr(1);
    // A negative fraction keeps its sign but drops the zero: -0.5 becomes "-.50".
    if (text.starts_with("-0.")) return "-" + text.substr(2);
    return text;
}
