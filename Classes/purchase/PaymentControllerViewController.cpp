#include "Classes/purchase/PaymentControllerViewController.h"

#include "Classes/common/ViewControllerAdditions.h"
#include "Classes/ui/JJKTipView.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/NavigationItem.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

// The page's sizes, in points.
constexpr double kPaymentRowHeight = 60;
constexpr double kRowGap = 15;
constexpr double kBoxSide = 25;
constexpr double kBoxLeft = 20;
constexpr double kRowTitleLeft = kBoxLeft + kBoxSide + 20;
constexpr double kRowButtonLeft = 70;  // the row's arrow button covers the row from here
constexpr double kArrowWidth = 8, kArrowHeight = 13, kArrowRight = 20;
constexpr double kSideMargin = 10;
constexpr double kEarningsTop = 20;  // below the red-packet row
constexpr double kEarningsHeight = 40;
constexpr double kTicketEarningsTop = 8;  // below the expected earnings
constexpr double kTicketEarningsHeight = 20;
constexpr double kPayButtonTop = 45;  // below the expected earnings
constexpr double kPayButtonHeight = 46;

Color orange() {
    return Color::rgb255(238, 115, 47);
}

std::shared_ptr<View> whiteRow(double top, double width) {
    auto row = std::make_shared<View>(Rect{0, top, width, kPaymentRowHeight});
    row->setBackgroundColor(Color::white());
    return row;
}

std::shared_ptr<Label> rowTitle(const std::string& text) {
    auto label = std::make_shared<Label>(Rect{kRowTitleLeft, 0, 80, kPaymentRowHeight});
    label->setText(text);
    label->setFont(Font::systemFont(17));
    return label;
}

std::shared_ptr<Button> paymentCheckBox(int64_t tag) {
    auto box =
        std::make_shared<Button>(Rect{kBoxLeft, (kPaymentRowHeight - kBoxSide) / 2, kBoxSide, kBoxSide});
    box->setTag(tag);
    box->setImage(Image::named("fukuangou"), ControlState::Normal);
    box->setImage(Image::named("fukuangou"), ControlState::Highlighted);
    box->setImage(Image::named("fukuangouh"), ControlState::Selected);
    box->setImage(Image::named("fukuangouh"), ControlState::Selected | ControlState::Highlighted);
    return box;
}

std::shared_ptr<ImageView> arrow(double rowWidth) {
    auto view =
        std::make_shared<ImageView>(Rect{rowWidth - kArrowRight - kArrowWidth,
                                         (kPaymentRowHeight - kArrowHeight) / 2, kArrowWidth, kArrowHeight});
    view->setImage(Image::named("jiantou.png"));
    return view;
}

}  // namespace

PaymentControllerViewController::~PaymentControllerViewController() {
    // An order request cancelled with the page never ends: its spinner goes with the page.
    const ProgressHUD::Item* hud = ProgressHUD::current();
    if (order_.inFlight() && hud && hud->kind == ProgressHUD::Kind::Spinner && hud->status == "正在生成订单")
        ProgressHUD::dismiss();
}

void PaymentControllerViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    view()->setBackgroundColor(Color::rgb255(242, 242, 242));
    setTitleForNavigation(*this, "投资");
    // The back button is the only way back (it asks first while an order is being paid).
    navigationItem().setHidesBackButton(true);
    navigationItem().setLeftBarButtonItem(
        std::make_shared<BarButtonItem>(Image::named("backImage"), BarButtonItem::Style::Plain,
                                        [weak = weakSelf<PaymentControllerViewController>()] {
                                            if (const auto self = weak.lock()) self->popTo();
                                        }));

    isPop = false;
    isInput = false;
    paymodel = PayModel::sharedPayModel();
    // A purchase starts from nothing: a balance answer that never comes leaves 0 (the card pays
    // all), never the previous purchase's balance.
    paymodel->balance = Decimal();
    paymodel->payMoney = Decimal();
    paymodel->balancePay = Decimal();
    paymodel->cardPay = Decimal();
    if (isJJB) {
        paymodel->balance = cashBalance;
        claimSn.clear();
        orderType = "4";
    } else {
        getYuJiSY();
        getYUE();
        requestHongBao();
        claimSn = claimInfo ? claimInfo->claimSn : std::string();
        orderType = "1";
    }
    addChildView();
    getBankInfo();
}

paymentformat::ProductLine PaymentControllerViewController::productLine() const {
    if (isJJB || !claimInfo) return paymentformat::ProductLine::ordinary;
    return paymentformat::productLineOf(claimInfo->titleName);
}

void PaymentControllerViewController::addChildView() {
    addTitleView();
    addAwardView();
    addCashView();
    addLableAndBtn();
    addPopViews();
    calculatePayNumbers();
}

void PaymentControllerViewController::addTitleView() {
    const double W = Screen::main().bounds().width();
    titleView = whiteRow(kRowGap, W);
    view()->addSubview(titleView);

    auto caption = std::make_shared<Label>(Rect{15, 0, 0, kPaymentRowHeight});
    caption->setText("投资金额：");
    caption->setFont(Font::systemFont(17));
    caption->sizeToFit();
    caption->setFrame({15, 0, caption->frame().width(), kPaymentRowHeight});
    titleView->addSubview(caption);

    sumLable = std::make_shared<Label>();
    sumLable->setFont(Font::systemFont(20));
    sumLable->setTextColor(orange());
    sumLable->setText(paymentformat::positiveFormat(amount));
    sumLable->sizeToFit();
    sumLable->setFrame({caption->frame().maxX(), 0, sumLable->frame().width(), kPaymentRowHeight});
    titleView->addSubview(sumLable);

    auto unit = std::make_shared<Label>();
    unit->setText("元");
    unit->setFont(Font::systemFont(17));
    unit->sizeToFit();
    unit->setFrame({sumLable->frame().maxX() + 2, 0, unit->frame().width(), kPaymentRowHeight});
    titleView->addSubview(unit);

    sumPay = Decimal::parse(amount).value_or(Decimal()).formatted(2);
}

void PaymentControllerViewController::addAwardView() {
    const double W = Screen::main().bounds().width();
    awardView = whiteRow(titleView->frame().maxY() + kRowGap, W);
    view()->addSubview(awardView);

    awardBtn = paymentCheckBox(kAwardBtnTag);
    awardBtn->addTarget(sharedSelf<PaymentControllerViewController>(),
                        &PaymentControllerViewController::clickAwardBtn, ControlEvent::TouchUpInside);
    awardView->addSubview(awardBtn);
    awardView->addSubview(rowTitle("鲸鲸券"));

    cmmLable = std::make_shared<Label>(
        Rect{kRowButtonLeft, 0, W - kRowButtonLeft - kArrowRight - kArrowWidth - 8, kPaymentRowHeight});
    cmmLable->setFont(Font::systemFont(15));
    cmmLable->setTextColor(Color::rgb255(118, 118, 118));
    cmmLable->setTextAlignment(TextAlignment::Right);
    awardView->addSubview(cmmLable);
    awardView->addSubview(arrow(W));

    juanBtn = std::make_shared<Button>(Rect{kRowButtonLeft, 0, W - kRowButtonLeft, kPaymentRowHeight});
    juanBtn->addTarget(sharedSelf<PaymentControllerViewController>(),
                       &PaymentControllerViewController::jumpToAward, ControlEvent::TouchUpInside);
    awardView->addSubview(juanBtn);

    if (isJJB) {
        setAwardRowEnabled(false);
    } else {
        cmmLable->setText("选择鲸鲸券");
    }
}

void PaymentControllerViewController::addCashView() {
    const Rect screen = Screen::main().bounds();
    const double W = screen.width();
    cashView = whiteRow(awardView->frame().maxY() + kRowGap, W);
    view()->addSubview(cashView);

    cashBtn = paymentCheckBox(kCashBtnTag);
    cashBtn->addTarget(sharedSelf<PaymentControllerViewController>(),
                       &PaymentControllerViewController::clickCashBtn, ControlEvent::TouchUpInside);
    cashView->addSubview(cashBtn);
    cashView->addSubview(rowTitle("现金红包"));
    cashView->addSubview(arrow(W));

    chooseBtn = std::make_shared<Button>(Rect{kRowButtonLeft, 0, W - kRowButtonLeft, kPaymentRowHeight});
    chooseBtn->titleLabel()->setFont(Font::systemFont(20));
    chooseBtn->setTitleColor(orange());
    // The amount stands right of the middle, clear of the arrow; further left on the smallest
    // phones.
    const bool smallest = screen.width() == 320 && screen.height() == 480;
    chooseBtn->setTitleEdgeInsets({25, smallest ? -190.0 : -80.0, 25, 10});
    chooseBtn->addTarget(sharedSelf<PaymentControllerViewController>(),
                         &PaymentControllerViewController::jumpAddCash, ControlEvent::TouchUpInside);
    cashView->addSubview(chooseBtn);

    if (isJJB) setCashRowEnabled(false);
}

void PaymentControllerViewController::addLableAndBtn() {
    const double W = Screen::main().bounds().width();
    shouYiLB = std::make_shared<Label>(
        Rect{kSideMargin, cashView->frame().maxY() + kEarningsTop, W - 2 * kSideMargin, kEarningsHeight});
    shouYiLB->setNumberOfLines(0);
    shouYiLB->setFont(Font::systemFont(15));
    shouYiLB->setTextColor(orange());
    view()->addSubview(shouYiLB);

    awardShouYi = std::make_shared<Label>(Rect{kSideMargin, shouYiLB->frame().maxY() + kTicketEarningsTop,
                                               W - 2 * kSideMargin, kTicketEarningsHeight});
    awardShouYi->setFont(Font::systemFont(15));
    awardShouYi->setTextColor(orange());
    awardShouYi->setHidden(true);
    view()->addSubview(awardShouYi);

    payBtn = std::make_shared<Button>(
        Rect{kSideMargin, shouYiLB->frame().maxY() + kPayButtonTop, W - 2 * kSideMargin, kPayButtonHeight});
    payBtn->setTag(kPayBtnTag);
    payBtn->setBackgroundImage(Image::named("buyBnt.png"));
    payBtn->setTitleColor(Color::white());
    payBtn->setCornerRadius(5);
    payBtn->setClipsToBounds(true);
    payBtn->addTarget(sharedSelf<PaymentControllerViewController>(),
                      &PaymentControllerViewController::requestOrder, ControlEvent::TouchUpInside);
    view()->addSubview(payBtn);
}

void PaymentControllerViewController::setAwardRowEnabled(bool enabled) {
    awardBtn->setUserInteractionEnabled(enabled);
    juanBtn->setUserInteractionEnabled(enabled);
}

void PaymentControllerViewController::setCashRowEnabled(bool enabled) {
    cashBtn->setUserInteractionEnabled(enabled);
    chooseBtn->setUserInteractionEnabled(enabled);
}
