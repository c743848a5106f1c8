/*
 * Builds the page that shows what became of one fund purchase. viewDidLoad puts in a back button,
 * then either shows the processing page at once (no order id) or posts the order id through
 * `result_`, whose answer lands in didGetResult. didGetResult keeps the answer's `msg` in `dic`
 * and picks one of three pages from fundResultTexts. Each page is a white panel added to the
 * view's top with a bottom button. The back button and the bottom button both run backToDetail.
 */
#include "Classes/fund/BuySuccessController.h"

#include "Classes/common/Localization.h"
#include "Classes/fund/FoundationDetailController.h"
#include "Classes/fund/FundResultTexts.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/net/ServerPost.h"
#include "Classes/ui/LabelContentSize.h"
#include "Classes/ui/Metrics.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

// The bottom button sits this far above the screen's lower edge.
constexpr double kButtonFromBottom = 114;

// A single-line label centred in its frame, in the system font of the given size, gray when asked.
std::shared_ptr<Label> centred(const Rect& frame, const std::string& text, double size, bool gray) {
    auto label = std::make_shared<Label>(frame);
    label->setText(text);
    label->setFont(Font::systemFont(size));
    label->setTextAlignment(TextAlignment::Center);
    if (gray) label->setTextColor(Color::gray());
    return label;
}

std::shared_ptr<ImageView> picture(const Rect& frame, const std::string& name) {
    auto image = std::make_shared<ImageView>(Image::named(name));
    image->setFrame(frame);
    return image;
}

}  // namespace

// The system back button is hidden and replaced, so that leaving goes through backToDetail and
// never pops one screen back to the purchase page.
void BuySuccessController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("结果详细");
    view()->setBackgroundColor(Color::groupTableViewBackground());

    auto back = Button::withType(ButtonType::System);
    back->setFrame({0, 0, 43, 20});
    back->setImage(Image::named(localizedString("back", kLocalizationTable)));
    back->setImageEdgeInsets({0, -10, 0, 0});
    back->addTarget(sharedSelf<BuySuccessController>(), &BuySuccessController::backToDetail,
                    ControlEvent::TouchUpInside);
    navigationItem().setHidesBackButton(true);
    navigationItem().setLeftBarButtonItem(std::make_shared<BarButtonItem>(back));

    // Without an order there is nothing to ask about: the purchase went through, its state
    // is the server's to tell later.
    if (orderId.empty()) return showOutcome("20151110006", "后台处理中");
    // With an order id the server is asked once; no page is shown until its answer arrives.
    getResult();
}

void BuySuccessController::getResult() {
    ServerPost post{kPath, Value{{"orderId", orderId}, {"version", "1.0"}}};
    // The answer is handled in didGetResult; `result_` is the scope the request runs in.
    ServerPost::send(result_, std::move(post), [this](const Reply& reply) { didGetResult(reply); });
}

// The logged-out check comes before the failure checks, so an ended session still gets the
// processing page instead of an empty one.
void BuySuccessController::didGetResult(const Reply& reply) {
    // The session has ended: the purchase the server took is still its to tell, after a login.
    if (answeredLoggedOut(reply)) return showOutcome("20151110006", "后台处理中");
    // A failure has had the road's toast; a refusal says its own text.
    if (reply.failed()) return;
    if (!reply.succeeded()) return ProgressHUD::showErrorWithStatus(reply.refusalText());
    // A `msg` that is not a dictionary is kept as an empty object, so fundResultTexts and
    // showSuccess always read a dictionary.
    dic = reply.msg().isDictionary() ? reply.msg().copy() : Value::object();
    const FundResultTexts texts = fundResultTexts(ValueRef(dic));
    // Every case returns, so exactly one page is built for each accepted answer.
    switch (texts.page) {
        case FundResultTexts::Page::success:
            return showSuccess();
        case FundResultTexts::Page::processing:
            return showOutcome("20151110006", "后台处理中");
        case FundResultTexts::Page::failure:
            return showOutcome("20151110005", "购买失败");
    }
}

// The panel spans the screen's width at the view's top, with the height the caller gives: 360 for
// the timeline, 70 for a one-line outcome.
std::shared_ptr<View> BuySuccessController::panel(double height) {
    auto white = std::make_shared<View>(Rect{0, 0, Screen::main().bounds().width(), height});
    white->setBackgroundColor(Color::white());
    view()->addSubview(white);
    return white;
}

void BuySuccessController::addBottomButton(const std::string& title) {
    const Rect screen = Screen::main().bounds();
    auto button = Button::withType(ButtonType::Custom);
    // The button is pinned from the bottom: on a 320 by 568 screen it stands at y 454, 300 wide,
    // with 10 points on each side.
    button->setFrame({10, screen.height() - kButtonFromBottom, screen.width() - 20, 40});
    button->setTitle(title);
    button->setTitleColor(Color::white());
    button->setBackgroundColor(Color::orange());
    button->setCornerRadius(Metrics::kCornerRadius);
    button->addTarget(sharedSelf<BuySuccessController>(), &BuySuccessController::backToDetail,
                      ControlEvent::TouchUpInside);
    view()->addSubview(button);
}

void BuySuccessController::showSuccess() {
    const FundResultTexts texts = fundResultTexts(ValueRef(dic));
    // Every frame is set off from the screen's centre `C`: on a 320-wide screen C is 160, so the
    // 120-wide date labels at C - 60 span 100 to 220.
    const double C = Screen::main().bounds().width() / 2;
    const auto page = panel(360);
    // A date in its 10-point line and a note in its two-line box would stand over the titles
    // beside them: each grows downwards to hold its text, from the top it is given.
    const auto grown = [](std::shared_ptr<Label> label) {
        growToHoldText(*label);
        return label;
    };
    page->addSubview(picture({C - 60, 20, 30, 30}, "20151110004"));
    page->addSubview(centred({C - 20, 25, 80, 20}, "购买成功", 20, true));
    page->addSubview(centred({C - 20, 70, 40, 20}, "转入", 20, false));
    page->addSubview(grown(centred({C - 60, 90, 120, 10}, texts.payDate, 13, true)));
    page->addSubview(picture({C - 10, 110, 20, 30}, "20151110001"));
    page->addSubview(centred({C - 80, 150, 160, 20}, "开始享受活期收益", 20, false));
    page->addSubview(grown(centred({C - 60, 170, 120, 10}, texts.incomeDate, 13, true)));
    page->addSubview(picture({C - 10, 190, 20, 30}, "20151110001"));
    page->addSubview(centred({C - 40, 230, 80, 20}, "募集期满", 20, false));
    page->addSubview(grown(centred({C - 60, 250, 120, 10}, texts.fullDate, 13, true)));
    page->addSubview(picture({C - 60, 270, 20, 30}, "20151110003"));
    page->addSubview(picture({C + 40, 270, 20, 30}, "20151110002"));
    page->addSubview(centred({C - 120, 280, 40, 20}, "成功", 20, false));
    page->addSubview(centred({C + 70, 280, 40, 20}, "失败", 20, false));
    // The two ways the raise can end are written under 成功 (left of centre) and 失败 (right of
    // centre), each wrapping within 100 points.
    for (const auto& [x, text] : {std::pair{C - 140, "开始享受固定收益到期自动赎回"},
                                  std::pair{C + 40, "自动进入下一募集期也可选择赎回"}}) {
        auto branch = centred({x, 300, 100, 40}, text, 13, true);
        branch->setNumberOfLines(0);
        branch->setLineBreakMode(LineBreakMode::WordWrapping);
        page->addSubview(grown(branch));
    }
    addBottomButton("确定");
}

void BuySuccessController::showOutcome(const std::string& pictureName, const std::string& text) {
    const double C = Screen::main().bounds().width() / 2;
    const auto page = panel(70);
    page->addSubview(picture({C - 60, 20, 30, 30}, pictureName));
    // "后台处理中" needs more than the 80 points "购买成功" has: it takes the room to its right.
    auto outcome = centred({C - 20, 25, 80, 20}, text, 20, true);
    // The label keeps its left edge at C - 20 and only gets wider.
    widenToHoldText(*outcome);
    page->addSubview(outcome);
    addBottomButton("返回");
}

void BuySuccessController::backToDetail() {
    // When requireLogin returns false, the page stays where it is.
    if (!requireLogin(*this)) return;
    const auto navigation = navigationController();
    if (!navigation) return;
    // The stack is scanned from its bottom, so the first fund detail found is the one popped to,
    // and any screens above it go with the pop.
    for (const auto& screen : navigation->viewControllers()) {
        if (std::dynamic_pointer_cast<FoundationDetailController>(screen)) {
            navigation->popToViewController(*screen, true);
            return;
        }
    }
}
