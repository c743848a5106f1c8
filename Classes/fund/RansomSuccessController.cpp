/*
 * Builds the redemption result page once, from accepted, createTime and expectedTime, which the
 * opener must set before the view loads. An accepted redemption gets a 200-point band with its two
 * dated steps; a refusal gets a 70-point band with only its headline. Both end with the same
 * orange button, whose tap pops back to the lowest fund account page on the stack.
 */
#include "Classes/fund/RansomSuccessController.h"

#include "Classes/fund/FoundationAccountController.h"
#include "Classes/fund/FundLabels.h"
#include "Classes/fund/FundOrderTexts.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/ui/LabelContentSize.h"
#include "Classes/ui/Metrics.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/TextMeasurer.h"

using namespace platform;

namespace {

// The button's top sits 114 points above the screen's bottom and it is 40 high, so on a 568-point
// screen it spans 454 to 494.
constexpr double kRansomButtonFromBottom = 114;

std::shared_ptr<ImageView> image(const Rect& frame, const char* name) {
    auto view = std::make_shared<ImageView>(frame);
    view->setImage(Image::named(name));
    return view;
}

std::shared_ptr<View> band(double width, double height) {
    auto view = std::make_shared<View>(Rect{0, 0, width, height});
    view->setBackgroundColor(Color::white());
    return view;
}

// The headline starts right of its icon and is as wide as its text.
std::shared_ptr<Label> headline(double W, const char* text) {
    // Measured in a 20-point system font, the size passed to the label, so the frame fits the
    // text. x = W/2 - 20 leaves 10 points after the icon, which ends at W/2 - 30.
    const Font font = Font::systemFont(20);
    const double width = TextMeasurer::current().measure(text, font, 0).width;
    return fundui::label({W / 2 - 20, 25, width, 20}, text, Color::gray(), TextAlignment::Center, 20);
}

}  // namespace

void RansomSuccessController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("结果详细");
    const double W = Screen::main().bounds().width();
    // An accepted redemption shows as accepted even when the server left out its dates.
    if (accepted) {
        buildSuccess(W);
    } else {
        buildFailure(W);
    }
}

void RansomSuccessController::buildSuccess(double W) {
    view()->addSubview(band(W, 200));
    view()->addSubview(image({W / 2 - 60, 20, 30, 30}, "20151110004"));
    view()->addSubview(headline(W, "赎回请求提交成功"));
    view()->addSubview(fundui::label({20, 70, W - 40, 20}, "提交赎回，当日停止计算收益", Color::black(),
                                     TextAlignment::Center, 20));
    // The dates' lines are 10 points high, less than their 13-point text needs: each grows
    // downwards from its top, so that it stands below the step it dates instead of over it.
    const auto created =
        fundui::label({20, 90, W - 40, 10}, fundDate(createTime), Color::gray(), TextAlignment::Center, 13);
    growToHoldText(*created);
    view()->addSubview(created);
    view()->addSubview(image({W / 2 - 10, 110, 20, 30}, "20151110001"));
    view()->addSubview(
        fundui::label({W / 2 - 80, 150, 160, 20}, "赎回金额到账", Color::black(), TextAlignment::Center, 20));
    // When fundDate yields an empty text, the line stays blank rather than showing "(前)" alone.
    const std::string arrival = fundDate(expectedTime);
    const auto arrives = fundui::label({20, 170, W - 40, 10}, arrival.empty() ? "" : arrival + "(前)",
                                       Color::gray(), TextAlignment::Center, 13);
    growToHoldText(*arrives);
    view()->addSubview(arrives);
    addButton("确定");
}

void RansomSuccessController::buildFailure(double W) {
    view()->addSubview(band(W, 70));
    view()->addSubview(image({W / 2 - 60, 20, 30, 30}, "20151110005"));
    view()->addSubview(headline(W, kFailureHeadline));
    addButton("返回");
}

void RansomSuccessController::addButton(const char* title) {
    const Rect screen = Screen::main().bounds();
    auto button = Button::withType(ButtonType::Custom);
    button->setFrame({10, screen.height() - kRansomButtonFromBottom, screen.width() - 20, 40});
    button->setBackgroundColor(Color::orange());
    button->setTitle(title);
    button->setTitleColor(Color::white());
    button->setCornerRadius(Metrics::kCornerRadius);
    button->addTarget(sharedSelf<RansomSuccessController>(), &RansomSuccessController::doBtnClick,
                      ControlEvent::TouchUpInside);
    view()->addSubview(button);
}

void RansomSuccessController::doBtnClick() {
    // Once the session has ended, the fund account is gone from the stack: the login instead.
    if (!requireLogin(*this)) return;
    // Outside a navigation stack the tap does nothing.
    const auto stack = navigationController();
    if (!stack) return;
    const auto screens = stack->viewControllers();
    // The stack lists pages from the root up, so the first match is the lowest fund account page.
    // The pages above it, such as the order detail and the redemption page, are popped together.
    for (const auto& screen : screens) {
        if (std::dynamic_pointer_cast<FoundationAccountController>(screen)) {
            stack->popToViewController(*screen, true);
            return;
        }
    }
}
