/*
 * Runs the pay-wait page. viewDidLoad builds the reminder, the countdown and the two buttons, then
 * asks the server for the time left, and each answer restarts the countdown. viewDidLayoutSubviews
 * stacks these parts downward from the reminder's fitted height. The order's fields must be filled
 * through takeOrder before the view loads, since viewDidLoad reads moneyString and the request
 * reads orderId and isJJB. Both buttons first pass requireLogin and then move through the
 * navigation stack.
 */
#include "Classes/purchase/PayWaitController.h"

#include <algorithm>
#include <chrono>

#include "Classes/login/LoginRoutes.h"
#include "Classes/net/ServerPost.h"
#include "Classes/purchase/BuyReturnController.h"
#include "Classes/purchase/PayWaitMessage.h"
#include "Classes/ui/Metrics.h"
#include "Classes/ui/Palette.h"
#include "Platform/Foundation/Dates.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

constexpr double kButtonWidth = 100;
constexpr double kButtonHeight = 40;

// The button clips to its bounds, so its background colour follows the rounded corners.
std::shared_ptr<Button> makeFilledButton(const std::string& title, const Color& background) {
    auto button = Button::withType(ButtonType::Custom);
    button->setTitle(title);
    button->setTitleColor(Color::white());
    button->setBackgroundColor(background);
    button->setCornerRadius(Metrics::kCornerRadius);
    button->setClipsToBounds(true);
    return button;
}

}  // namespace

void PayWaitController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("投资");
    view()->setBackgroundColor(Palette::kPayWaitBackground);

    descLable = std::make_shared<Label>();
    descLable->setNumberOfLines(0);
    descLable->setFont(Font::systemFont(16));
    descLable->setTextColor(Palette::kTextDark);
    descLable->setAttributedText(payWaitMessage(moneyString));
    view()->addSubview(descLable);

    countDownView = JYCountDownView::loadCountDownView();
    countDownView->setBackgroundColor(Palette::kPayWaitBackground);
    // The expiry block is empty: reaching zero changes nothing else on the page, and both buttons
    // stay usable.
    countDownView->setTimerStopComplete([] {});
    view()->addSubview(countDownView);

    continuePay = makeFilledButton("继续付款", Palette::kPayContinue);
    continuePay->addTarget(sharedSelf<PayWaitController>(), &PayWaitController::continuePayMoney,
                           ControlEvent::TouchUpInside);
    view()->addSubview(continuePay);
    payDone = makeFilledButton("已完成付款", Palette::kPayResultOrange);
    payDone->addTarget(sharedSelf<PayWaitController>(), &PayWaitController::paySuccess,
                       ControlEvent::TouchUpInside);
    view()->addSubview(payDone);

    // The request goes out last, after countDownView exists, because its answer writes into it.
    requestRemainTime();
}

void PayWaitController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    const Rect bounds = view()->bounds();
    // The text gets the bounds' width minus 15 on the left and 10 on the right, and its fitted
    // height for that width sets where the countdown goes.
    const double width = bounds.width() - 15 - 10;
    const double height = descLable->sizeThatFits({width, 0}).height;
    descLable->setFrame({15, 30, width, height});
    const double countTop = 30 + height + 40;
    const Rect countFrame = countDownView->frame();
    countDownView->setFrame(
        {(bounds.width() - countFrame.width()) / 2, countTop, countFrame.width(), countFrame.height()});
    const Size screen = Screen::main().bounds().size;
    // Button centres sit 60 × f either side of the middle, where f is the screen's shorter side
    // over 320. A 375-wide screen gives f ≈ 1.17 and centres about 70 points out.
    const double f = std::min(screen.width, screen.height) / 320;
    const double buttonTop = countTop + countFrame.height() + 45;
    continuePay->setFrame(
        {bounds.midX() - 60 * f - kButtonWidth / 2, buttonTop, kButtonWidth, kButtonHeight});
    payDone->setFrame({bounds.midX() + 60 * f - kButtonWidth / 2, buttonTop, kButtonWidth, kButtonHeight});
}

// Asks the time left for this page's own order; each answer restarts the countdown.
void PayWaitController::requestRemainTime() {
    ServerPost post{kRemainPayTimePath,
                    Value{{"version", "1.1"}, {"orderId", orderId}, {"orderType", isJJB ? "4" : "1"}}};
    post.toasts = RequestRoad::Toasts::none;  // a missing time shows nothing
    ServerPost::send(remainTime_, std::move(post), [this](const Reply& reply) {
        // A refused answer or an empty msg returns early and leaves any running count as it is. An
        // accepted answer turns remainSeconds into an end date counted from now.
        if (!reply.succeeded() || reply.msg().isNil()) return;
        const int64_t seconds = reply.msg()["remainSeconds"].integerValue();
        countDownView->countDownViewWithEndData(dates::now() + std::chrono::seconds(seconds));
    });
}

void PayWaitController::continuePayMoney() {
    if (!requireLogin(*this)) return;
    if (const auto navigation = navigationController()) navigation->popViewController(true);
}

void PayWaitController::paySuccess() {
    if (!requireLogin(*this)) return;
    const auto navigation = navigationController();
    if (!navigation) return;
    // isP2P is checked first, so it wins if both flags are set; with neither flag set the tap
    // pushes nothing.
    if (isP2P) {
        auto result = std::make_shared<BuyReturnController>();
        result->orderId = orderId;
        navigation->pushViewController(result, true);
    } else if (isJJB) {
        CashierOrder order;
        order.orderId = orderId;
        order.isJJB = true;
        order.iszhuanru = true;
        navigation->pushViewController(makeCashierOrderScreen(kJJBResultScene, order), true);
    }
}
