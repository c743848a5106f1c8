/*
 * Shows the result of a transfer into or out of the wealth tool. viewDidLoad asks for the order
 * (iszhuanru) or the record (iszhuanchu) by orderId, and the answer picks the view. Success draws
 * the header through creatBack and a timeline of up to three steps, and a qualifying transfer in
 * also gets the red-packet pop-up. A pending transfer in gets a hold view with a refresh button,
 * and a failure gets an error header with a button to the tab shell. Outside record mode the back
 * button pops past the transfer pages.
 */
#include "Classes/wealth/JJBResultViewController.h"

#include "Classes/common/Localization.h"
#include "Classes/common/TabShellPresentation.h"
#include "Classes/common/ViewControllerAdditions.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/net/SystemBusy.h"
#include "Classes/promo/PromoRoutes.h"
#include "Classes/ui/LabelContentSize.h"
#include "Classes/ui/Metrics.h"
#include "Classes/ui/OutcomeCheckView.h"
#include "Classes/ui/Palette.h"
#include "Classes/wealth/JJBFormat.h"
#include "Classes/wealth/JJBInViewController.h"
#include "Classes/wealth/JJBOutViewController.h"
#include "Classes/wealth/WealthPost.h"
#include "Platform/UIKit/Color.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/NavigationItem.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

// Every label on this page is built here, with its size, colour and alignment set together.
std::shared_ptr<Label> resultLabel(const Rect& frame, const std::string& text, double size,
                                   const Color& color, TextAlignment alignment) {
    auto made = std::make_shared<Label>(frame);
    made->setText(text);
    made->setFont(Font::systemFont(size));
    made->setTextColor(color);
    made->setTextAlignment(alignment);
    return made;
}

std::shared_ptr<View> filled(const Rect& frame, const Color& color) {
    auto made = std::make_shared<View>(frame);
    made->setBackgroundColor(color);
    return made;
}

// The red-packet picture, its close button's left edge, the action button and its top below
// the picture's top, by screen height.
struct PopupSizes {
    Size picture;
    double closeFromRight;
    Size action;
    double actionTop;
};

// Three sets by screen height: 568 and below get the small one, 667 the middle one, 736 and above
// the large one.
PopupSizes popupSizes(double screenHeight) {
    if (screenHeight <= 568) return {{240, 205}, 60, {160, 35}, 150};
    if (screenHeight < 736) return {{280, 240}, 67.5, {180, 40}, 175};
    return {{310, 265}, 72, {190, 47.5}, 195};
}

}  // namespace

void JJBResultViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    setTitleForNavigation(*this, "结果详情");
    view()->setBackgroundColor(Color::groupTableViewBackground());
    // Outside record mode the left button goes through doClickBackAction instead of a plain pop.
    if (!isRecord) {
        auto back = Button::withType(ButtonType::System);
        back->setFrame({0, 0, 43, 20});
        back->setImage(Image::named(localizedString("back", kLocalizationTable)));
        back->setImageEdgeInsets({0, -10, 0, 0});
        back->addTarget(sharedSelf<JJBResultViewController>(), &JJBResultViewController::doClickBackAction,
                        ControlEvent::TouchUpInside);
        navigationItem().setLeftBarButtonItem(std::make_shared<BarButtonItem>(back));
    }
    // iszhuanru is checked first, so with both flags only the transfer in is asked for; with
    // neither the page stays empty.
    if (iszhuanru) {
        setInData();
    } else if (iszhuanchu) {
        setoutData();
    }
}

StatusBarStyle JJBResultViewController::preferredStatusBarStyle() const {
    return StatusBarStyle::LightContent;
}

void JJBResultViewController::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    // Only what this page showed: the screen that replaces it may already show its own.
    ProgressHUD::dismissShownBy(*this);
}

// --- Requests ---------------------------------------------------------------------------

void JJBResultViewController::setInData() {
    // The transfer in is looked up by orderId.
    ServerPost::send(requests_, wealthPost(kInPath, Value{{"orderId", orderId}}),
                     [this](const Reply& reply) { didAnswerIn(reply); });
}

void JJBResultViewController::setoutData() {
    // The transfer out sends the same orderId, under the field recordId.
    ServerPost::send(requests_, wealthPost(kOutPath, Value{{"recordId", orderId}}),
                     [this](const Reply& reply) { didAnswerOut(reply); });
}

void JJBResultViewController::refreshBtnClick() {
    // Only the hold view has this button, so the re-ask is always for the transfer in.
    if (!requireLogin(*this)) return;
    setInData();
}

void JJBResultViewController::didAnswerIn(const Reply& reply) {
    const ValueRef answer = reply.msg();
    // The session has ended: the money may have been taken, and only a login can tell; the page
    // says that it is being checked, never that the order waits for a payment. A record knows
    // nothing of it: it only stops.
    if (answeredLoggedOut(reply)) {
        if (isRecord) return;
        checking_ = OutcomeCheckView::cover(*this, kJJBInCheckingTitle);
        return;
    }
    // An answer that is not a dictionary is treated as a failure, since every view reads fields
    // from it.
    if (!reply.succeeded() || !answer.isDictionary()) return showWealthFailure(reply, kSystemBusy);
    switch (jjbInResultKind(answer)) {
        case JJBResultKind::inSuccess:
            // Copied into resultList because setInSuccess reads it from there, not from the reply.
            resultList = answer.copy();
            setInSuccess();
            // The pop-up is added after the success view, so it lies above it.
            if (jjbShowsFirstRedPacket(answer)) creatFirsthongbao();
            return;
        case JJBResultKind::inPending:
            return setInHold();
        default:
            return setInError();
    }
}

void JJBResultViewController::didAnswerOut(const Reply& reply) {
    const ValueRef answer = reply.msg();
    // The session has ended: the transfer out was taken, and only a login can tell the rest. A
    // record knows nothing of it: it only stops.
    if (answeredLoggedOut(reply)) {
        if (isRecord) return;
        creatBack("duigou", "转出申请提交成功", "");
        return;
    }
    if (!reply.succeeded() || !answer.isDictionary()) {
        // A refusal shows the server's text; any other failure shows kSystemBusy.
        return showWealthFailure(reply, reply.refused() ? reply.refusalText() : kSystemBusy);
    }
    if (jjbOutResultKind(answer) == JJBResultKind::outSuccess) {
        resultList = answer.copy();
        return setOutSuccess();
    }
    setOutError();
}

// --- Views ------------------------------------------------------------------------------

void JJBResultViewController::addBottomButton(View& onto, const std::string& title) {
    const Rect screen = Screen::main().bounds();
    auto button = Button::withType(ButtonType::Custom);
    // Like the transfer-out confirm button: 50 high, with its top 70 above the content's bottom.
    button->setFrame({10, screen.height() - Metrics::kBarsHeight - 70, screen.width() - 20, 50});
    button->setTitle(title);
    button->setTitleColor(Color::white());
    button->setBackgroundColor(Color::orange());
    button->setCornerRadius(Metrics::kCornerRadius);
    button->addTarget(sharedSelf<JJBResultViewController>(), &JJBResultViewController::GoBtnClick,
                      ControlEvent::TouchUpInside);
    onto.addSubview(button);
}

void JJBResultViewController::setInHold() {
    const Rect screen = Screen::main().bounds();
    const double W = screen.width();
    // Each answer draws over the view before it.
    if (holdView) holdView->removeFromSuperview();
    // The hold view fills the screen below the bars and hides whatever lies under it.
    holdView = filled({0, 0, W, screen.height() - Metrics::kBarsHeight}, Color::groupTableViewBackground());
    auto band = filled({0, 0, W, 100}, Color::white());
    auto image = std::make_shared<ImageView>(Rect{20, 30, 40, 40});
    image->setImage(Image::named("20151110006"));
    band->addSubview(image);
    band->addSubview(
        resultLabel({70, 40, W - 90, 20}, "订单提交成功，等待付款", 14, Color::gray(), TextAlignment::Left));
    holdView->addSubview(band);
    auto refresh = Button::withType(ButtonType::Custom);
    // On a 375-point screen the refresh button spans 127.5 to 247.5, 20 points below the 100-point
    // white band.
    refresh->setFrame({W / 2 - 60, 120, 120, 30});
    refresh->setTitle("刷新订单状态");
    refresh->setTitleColor(Color::systemTint());
    refresh->addTarget(sharedSelf<JJBResultViewController>(), &JJBResultViewController::refreshBtnClick,
                       ControlEvent::TouchUpInside);
    holdView->addSubview(refresh);
    addBottomButton(*holdView, "进入我的账户");
    view()->addSubview(holdView);
}

std::shared_ptr<View> JJBResultViewController::creatBack(const std::string& stateImage,
                                                         const std::string& firstLine,
                                                         const std::string& secondLine) {
    const Rect screen = Screen::main().bounds();
    const double W = screen.width();
    // noHoldView is replaced on each call; the error pages add their back button to the view this
    // returns.
    if (noHoldView) noHoldView->removeFromSuperview();
    noHoldView = filled({0, 0, W, screen.height() - Metrics::kBarsHeight}, Color::groupTableViewBackground());
    auto header = std::make_shared<ImageView>(Rect{0, 0, W, 130});
    header->setImage(Image::named("tradeDetail_beijing"));
    noHoldView->addSubview(header);
    auto state = std::make_shared<ImageView>(Rect{W / 2 - 15, 20, 30, 30});
    // The state's pictogram is drawn in white, as the texts beside it: its own colours (green,
    // red) vanish on the header's blue.
    state->setImage(Image::named(stateImage).withRenderingMode(ImageRenderingMode::AlwaysTemplate));
    state->setTintColor(Color::white());
    noHoldView->addSubview(state);
    noHoldView->addSubview(resultLabel({0, 60, W, 20}, firstLine, 17, Color::white(), TextAlignment::Center));
    // An empty secondLine adds no label.
    if (!secondLine.empty())
        noHoldView->addSubview(
            resultLabel({0, 90, W, 20}, secondLine, 14, Color::white(), TextAlignment::Center));
    view()->addSubview(noHoldView);
    return noHoldView;
}

void JJBResultViewController::drawTimeline(const JJBResultView& result) {
    const double W = Screen::main().bounds().width();
    const double centre = W / 2;
    // Step tops are 80 apart. Each icon is 30 high, and the 50-point line under it runs from
    // top+30 to top+80, reaching the next icon; for step 0 it runs from 180 to 230.
    const double tops[] = {150, 230, 310};
    for (int index = 0; index < 3; ++index) {
        // A missing step leaves its slot empty; the other steps keep their tops.
        if (!result.steps[index]) continue;
        const JJBResultStep& step = *result.steps[index];
        auto icon = std::make_shared<ImageView>(Rect{centre - 15, tops[index], 30, 30});
        icon->setImage(Image::named(step.icon));
        noHoldView->addSubview(icon);
        // Only the third step stands right of the centre, left-aligned; the first two end 35
        // points left of it, right-aligned.
        const bool right = index == 2;
        const Rect titleFrame =
            right ? Rect{centre + 25, tops[index], W / 2 - 35, 18} : Rect{10, tops[index], centre - 35, 18};
        const TextAlignment alignment = right ? TextAlignment::Left : TextAlignment::Right;
        auto title = resultLabel(titleFrame, step.title, right ? 13 : 15,
                                 step.titleGreen ? Palette::kJjbStepDone : Color::black(), alignment);
        // Half a narrow screen is too little for "转出金额到账户可用余额": the title wraps, and
        // its time stands under its last line.
        if (title->intrinsicContentSize().width > titleFrame.width()) {
            title->setNumberOfLines(0);
            growToHoldText(*title);
        }
        noHoldView->addSubview(title);
        Rect timeFrame = titleFrame;
        timeFrame.origin.y = title->frame().maxY();
        noHoldView->addSubview(resultLabel(timeFrame, step.time, 12, Color::gray(), alignment));
        // The third step has no line below it.
        if (index < 2)
            noHoldView->addSubview(filled({centre, tops[index] + 30, 1, 50}, step.lineBelowGreen
                                                                                 ? Palette::kJjbStepDone
                                                                                 : Palette::kJjbStepAhead));
    }
    // The bottom button leads through GoBtnClick, as on the hold view.
    addBottomButton(*noHoldView, "进入我的帐户");
}

void JJBResultViewController::setInSuccess() {
    const JJBResultView result = jjbInSuccessView(ValueRef(resultList));
    // creatBack must come first: drawTimeline adds to the noHoldView it creates.
    creatBack(result.stateImage, result.firstLine, result.secondLine);
    drawTimeline(result);
}

void JJBResultViewController::setOutSuccess() {
    const JJBResultView result = jjbOutSuccessView(ValueRef(resultList));
    creatBack(result.stateImage, result.firstLine, result.secondLine);
    drawTimeline(result);
}

void JJBResultViewController::setInError() {
    // The back button sits at y 150, where a success timeline's first step would start.
    auto base = creatBack("shibai", "转入失败", "");
    const double W = Screen::main().bounds().width();
    auto back = Button::withType(ButtonType::Custom);
    back->setFrame({W / 2 - 30, 150, 60, 40});
    back->setTitle("返回");
    back->setTitleColor(Palette::kJjbBlue);
    back->setBorderWidth(1);
    back->setBorderColor(Color::lightGray());
    back->setCornerRadius(Metrics::kCornerRadius);
    back->addTarget(sharedSelf<JJBResultViewController>(), &JJBResultViewController::backBtnClick,
                    ControlEvent::TouchUpInside);
    base->addSubview(back);
}

void JJBResultViewController::setOutError() {
    // Same layout as the transfer-in failure, with the transfer-out title.
    auto base = creatBack("shibai", "转出申请提交失败", "");
    const double W = Screen::main().bounds().width();
    auto back = Button::withType(ButtonType::Custom);
    back->setFrame({W / 2 - 30, 150, 60, 40});
    back->setTitle("返回");
    back->setTitleColor(Palette::kJjbBlue);
    back->setBorderWidth(1);
    back->setBorderColor(Color::lightGray());
    back->setCornerRadius(Metrics::kCornerRadius);
    back->addTarget(sharedSelf<JJBResultViewController>(), &JJBResultViewController::backBtnClick,
                    ControlEvent::TouchUpInside);
    base->addSubview(back);
}

// --- Red-packet pop-up ------------------------------------------------------------------

void JJBResultViewController::creatFirsthongbao() {
    const Rect screen = Screen::main().bounds();
    const double W = screen.width(), H = screen.height();
    const PopupSizes sizes = popupSizes(H);
    // A second pop-up replaces the first rather than stacking on it.
    if (firstHongbao) firstHongbao->removeFromSuperview();
    // The cover starts kBarsHeight above the view's origin and spans the full screen height.
    firstHongbao = filled({0, -Metrics::kBarsHeight, W, H}, Palette::kDimmingCover);
    // Centred: on a 375 by 667 screen the picture is 280 by 240 at (47.5, 213.5).
    const Rect picture{(W - sizes.picture.width) / 2, (H - sizes.picture.height) / 2, sizes.picture.width,
                       sizes.picture.height};
    auto image = std::make_shared<ImageView>(picture);
    image->setImage(Image::named("fHongbaoTanchuangbeijing"));
    firstHongbao->addSubview(image);

    auto close = Button::withType(ButtonType::Custom);
    // On a 375-point screen the close button sits at x 307.5, 5 points below the picture's top and
    // inside its right edge at 327.5.
    close->setFrame({W - sizes.closeFromRight, picture.y() + 5, 15, 15});
    close->setTitle("X");
    close->setTitleColor(Color::white());
    close->addTarget(sharedSelf<JJBResultViewController>(), &JJBResultViewController::fBackBtnClick,
                     ControlEvent::TouchUpInside);
    firstHongbao->addSubview(close);

    auto check = Button::withType(ButtonType::Custom);
    // Centred: on a 375 by 667 screen it is 180 by 40 at (97.5, 388.5).
    check->setFrame({(W - sizes.action.width) / 2, picture.y() + sizes.actionTop, sizes.action.width,
                     sizes.action.height});
    check->setTitle("马上查看");
    check->setTitleColor(Color::white());
    check->setBackgroundImage(Image::named("fHongbaoAnniu"));
    check->addTarget(sharedSelf<JJBResultViewController>(), &JJBResultViewController::fCheckBtnClick,
                     ControlEvent::TouchUpInside);
    firstHongbao->addSubview(check);
    view()->addSubview(firstHongbao);
}

void JJBResultViewController::fBackBtnClick() {
    // Hidden, not removed: the cover stays in the view until another pop-up replaces it.
    if (firstHongbao) firstHongbao->setHidden(true);
}

void JJBResultViewController::fCheckBtnClick() {
    // The pop-up stays where it was under the pushed list.
    if (const auto navigation = navigationController())
        navigation->pushViewController(makeResultRedPacketList(), true);
}

// --- Leaving ----------------------------------------------------------------------------

void JJBResultViewController::doClickBackAction() {
    const auto navigation = navigationController();
    if (!navigation) return;
    const auto stack = navigation->viewControllers();  // a copy: popping changes the stack
    // The transfer-in page nearest the bottom of the stack wins.
    for (const auto& screen : stack) {
        if (std::dynamic_pointer_cast<JJBInViewController>(screen)) {
            navigation->popToViewController(*screen, true);
            return;
        }
    }
    // After a transfer out there is no transfer-in page: back to where the transfer began.
    for (size_t index = 1; index < stack.size(); ++index) {
        // Starting at 1 guarantees a screen beneath: with [A, B, out, result] the pop lands on B.
        if (std::dynamic_pointer_cast<JJBOutViewController>(stack[index])) {
            const auto beneath = stack[index - 1];
            navigation->popToViewController(*beneath, true);
            return;
        }
    }
    // With neither transfer page in the stack, it goes one screen back.
    navigation->popViewController(true);
}

void JJBResultViewController::GoBtnClick() {
    // isPushThird is set only for the bottom buttons; backBtnClick presents the shell without an
    // arrival.
    MainScreenArrival arrival;
    arrival.isPushThird = true;
    presentTabShell(*this, arrival);
}

void JJBResultViewController::backBtnClick() {
    presentTabShell(*this);
}
