/*
 * Builds and drives the pay sheet for a created order: the PayView sheet, the CommitPayView
 * password panel beside it, the cancel alert and the tip dialog, both shown inside the grey
 * backdrop. All of them are built once in the constructor, parked below the screen. popPayView
 * raises the sheet and wires its callbacks. The sheet and the panel then trade places horizontally
 * through toPasswordPanel and backToSheet. takeDown, confirmCancel and closeOnExpiry all end in
 * takeSheetDown. isPop_ and isInput_ track which stage is showing, and the page's actions go out
 * only through handlers_.
 */
#include "Classes/purchase/PaymentPaySheet.h"

#include <chrono>

#include "Classes/purchase/CommitPayView.h"
#include "Classes/purchase/PayView.h"
#include "Classes/purchase/PaymentFormat.h"
#include "Classes/ui/JJKAlertView.h"
#include "Classes/ui/JJKTipView.h"
#include "Classes/ui/Palette.h"
#include "Platform/Foundation/Dates.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UIKit/AttributedString.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/Utf16.h"

using namespace platform;

namespace {

// Both dialogs share this frame, centred horizontally: on a 320-wide screen x is (320 - 260) / 2 =
// 30.
constexpr double kDialogWidth = 260, kDialogHeight = 180, kDialogTop = 150;
// Durations given to View::animate: kSlide for sliding up and sideways, kDrop for going down.
constexpr double kSlide = 0.4, kDrop = 0.5;
// The time an order may be paid in.
constexpr auto kPayWindow = std::chrono::seconds(300);

// The cancel question, with the first "3" in orange.
AttributedString cancelQuestion() {
    const std::string text = "您当日取消支付订单次数超过3次后,当日不能再次提交订单，是否取消？";
    AttributedString detail(text);
    // Attribute ranges count UTF-16 units while find gives a UTF-8 byte offset, so the prefix is
    // measured again. The 13 characters before "3" take 39 bytes, which gives index 13.
    const size_t three = utf16Length(std::string_view(text).substr(0, text.find('3')));
    detail.addAttributes({three, 1}, TextAttributes{.foregroundColor = Palette::kPayResultOrange});
    return detail;
}

}  // namespace

PaymentPaySheet::PaymentPaySheet(std::weak_ptr<const void> page, const std::shared_ptr<View>& pageView,
                                 std::shared_ptr<PayModel> model, Handlers handlers)
    : PaymentSection(std::move(page)), pageView_(pageView), handlers_(std::move(handlers)) {
    // Screen bounds place the views before layout; later moves use the page's own bounds through
    // sheetBottom and pageWidth.
    const double W = Screen::main().bounds().width();
    const double H = Screen::main().bounds().height();

    payView = PayView::payView();
    payView->payModel = std::move(model);
    // The sheet starts a full sheet height below the bottom of the screen, out of sight until
    // popPayView.
    payView->setFrame({0, H + PayView::kHeight, W, PayView::kHeight});
    pageView->addSubview(payView);

    // The panel waits one screen width to the right, at the same height as the sheet, so slides
    // keep the two side by side.
    comView = CommitPayView::initWithFrame({W, H + PayView::kHeight, W, PayView::kHeight});
    comView->paySuccese = whilePageLives([this](const std::string& password) { handlers_.pay(password); });
    comView->forgetPassWord = whilePageLives([this] { handlers_.forgetPassword(); });
    pageView->addSubview(comView);

    alert = JJKAlertView::alertView();
    alert->setFrame({(W - kDialogWidth) / 2, kDialogTop, kDialogWidth, kDialogHeight});
    AttributedString question = cancelQuestion();
    alert->setTitleText("提示", question);

    tipView = JJKTipView::tipView();
    tipView->setFrame({(W - kDialogWidth) / 2, kDialogTop, kDialogWidth, kDialogHeight});
    tipView->dismissBlock = whilePageLives([this] {
        tipView->dismiss();
        grayBCView->removeFromSuperview();
    });

    // The backdrop is not added here; showCancelQuestion and showTip put it on the page, and the
    // dismiss blocks take it off.
    grayBCView = std::make_shared<View>(Rect{0, 0, W, H});
    grayBCView->setBackgroundColor(Palette::kPayDialogCover);
}

PaymentPaySheet::~PaymentPaySheet() = default;

double PaymentPaySheet::sheetBottom() const {
    const auto page = pageView_.lock();
    // Both helpers return 0 once the page view is gone, so late animations move views to 0-based
    // frames rather than failing.
    return page ? page->bounds().height() : 0;
}

double PaymentPaySheet::pageWidth() const {
    const auto page = pageView_.lock();
    return page ? page->bounds().width() : 0;
}

void PaymentPaySheet::popPayView() {
    const auto page = pageView_.lock();
    if (!page) return;
    const double W = page->bounds().width();
    const double H = sheetBottom();
    payView->choosePay();
    isPop_ = true;
    // The cover goes below the sheet, so it dims the page but not the sheet, and it is made again
    // on every pop.
    coverView = std::make_shared<View>(Rect{0, 0, W, H});
    coverView->setBackgroundColor(Palette::kPaySheetCover);
    page->insertSubviewBelow(coverView, *payView);
    handlers_.setPayButtonEnabled(false);
    // The panel keeps its x, one width off to the right, and only rises. With H = 600, both tops
    // land at 600 - PayView::kHeight.
    View::animate(kSlide, [this, H] {
        payView->setFrame({0, H - PayView::kHeight, payView->frame().width(), PayView::kHeight});
        comView->setFrame(
            {comView->frame().x(), H - PayView::kHeight, comView->frame().width(), PayView::kHeight});
    });

    // The callbacks are set again on every pop, replacing those of any earlier order.
    payView->exitBtnClicked = whilePageLives([this] { showCancelQuestion(); });
    alert->dismissBlock = whilePageLives([this] {
        grayBCView->removeFromSuperview();
        alert->dismiss();
    });
    alert->cancleClicked = whilePageLives([this] { confirmCancel(); });
    // The countdown ends 300 seconds from now, and TimerStopComplete then runs closeOnExpiry.
    payView->countDownViewWithEndData(dates::now() + kPayWindow);
    payView->TimerStopComplete = whilePageLives([this] { closeOnExpiry(); });
    payView->payButtonClicked = whilePageLives([this] { toPasswordPanel(); });
    comView->backBlocks = whilePageLives([this] { backToSheet(); });
}

void PaymentPaySheet::toPasswordPanel() {
    const double W = pageWidth();
    View::animate(kSlide, [this, W] {
        // The sheet leaves one width to the left while the panel comes in from the right;
        // backToSheet reverses this, and isInput_ records which of the two shows.
        payView->setFrame({-W, payView->frame().y(), W, PayView::kHeight});
        comView->setFrame({0, comView->frame().y(), W, PayView::kHeight});
    });
    NotificationCenter::defaultCenter().post(CommitPayView::kKeyboardShowNotification);
    isInput_ = true;
}

void PaymentPaySheet::backToSheet() {
    const double W = pageWidth();
    View::animate(kSlide, [this, W] {
        payView->setFrame({0, payView->frame().y(), W, PayView::kHeight});
        comView->setFrame({W, comView->frame().y(), W, PayView::kHeight});
    });
    isInput_ = false;
}

void PaymentPaySheet::showCancelQuestion() {
    const auto page = pageView_.lock();
    if (!page) return;
    page->addSubview(grayBCView);
    grayBCView->addSubview(alert);
    alert->show();
}

// Cancels the order and takes the sheet down; the page stays with its choices.
void PaymentPaySheet::confirmCancel() {
    handlers_.cancelOrder();
    // The cancel handler runs before the sheet goes down. The alert and its backdrop go only after
    // both.
    takeDown();
    alert->dismiss();
    grayBCView->removeFromSuperview();
}

void PaymentPaySheet::takeDown() {
    // takeSheetDown leaves isPop_ alone, so each caller clears it itself.
    isPop_ = false;
    takeSheetDown();
}

void PaymentPaySheet::takeSheetDown() {
    const double W = pageWidth();
    const double H = sheetBottom();
    payView->stopCountdown();
    // Stopping the countdown keeps an old timer from firing closeOnExpiry after the sheet is down.
    comView->clearPassword();
    View::animate(kDrop, [this, W, H] {
        payView->setFrame({0, H + PayView::kHeight, W, PayView::kHeight});
        // The panel goes back to x = W, so on the next pop the sheet, not the panel, faces the
        // user.
        comView->setFrame({W, H + PayView::kHeight, W, PayView::kHeight});
    });
    // The cover leaves at once and does not wait for the drop animation to finish.
    if (coverView) coverView->removeFromSuperview();
    coverView.reset();
    isInput_ = false;
    handlers_.setPayButtonEnabled(true);
}

// The order's five minutes are over: the sheet goes down (the panel slides back to it first);
// the order is left to the server.
void PaymentPaySheet::closeOnExpiry() {
    isPop_ = false;
    // With the sheet showing, it drops at once. With the panel showing, the keyboard is closed,
    // the panel slides back, and the drop waits for that slide's completion.
    if (!isInput_) return takeSheetDown();
    comView->endEditing(true);
    const double W = pageWidth();
    View::animate(
        kSlide,
        [this, W] {
            payView->setFrame({0, payView->frame().y(), W, PayView::kHeight});
            comView->setFrame({W, comView->frame().y(), W, PayView::kHeight});
        },
        whilePageLives([this](bool) { takeSheetDown(); }));
    // Cleared now rather than in the completion, so isInput() is false while the slide runs.
    isInput_ = false;
}

void PaymentPaySheet::showTip(const std::string& text) {
    const auto page = pageView_.lock();
    if (!page) return;
    tipView->setTitleText("提示", text);
    // Removing the tip first keeps a repeated refusal from adding it twice; the backdrop goes on
    // the page after the tip is inside it.
    tipView->removeFromSuperview();
    grayBCView->addSubview(tipView);
    page->addSubview(grayBCView);
    tipView->show();
}

void PaymentPaySheet::showCard(const std::string& bankName, const std::string& cardNumber) {
    payView->bankName = bankName;
    payView->bankIcon();
    // The card number's last four digits: the label says it shows the tail.
    const std::string tail = cardNumber.size() > 4 ? cardNumber.substr(cardNumber.size() - 4) : cardNumber;
    payView->cardNum()->setText("（尾号" + tail + "）");
}

void PaymentPaySheet::showLimits(const std::string& paySingle, const std::string& payOneDay) {
    payView->limitLable()->setText(paymentformat::payLimitText(Value(paySingle), Value(payOneDay)));
}

void PaymentPaySheet::clearPassword() {
    comView->clearPassword();
}
