/*
 * Drives the claim result page. viewDidLoad asks for the order's state through getDate,
 * BuyReturnAnswer reads the answer, and didGetOrderState adds one result view on top of the page.
 * Each result view covers the whole page with an icon line and a button to the trade records; the
 * waiting kinds also add a refresh that calls getDate again, so the next outcome stacks above. A
 * paid order may add the first-investment pop-up or the cash-packet invitation, shared through
 * `share_`, whose callback loads the share texts. `checkingOnTop_` stops repeated failures from
 * piling up checking views.
 */
#include "Classes/purchase/BuyReturnController.h"

#include "Classes/common/Localization.h"
#include "Classes/common/StoryboardNames.h"
#include "Classes/common/Tools.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/net/ServerPost.h"
#include "Classes/promo/PromoRoutes.h"
#include "Classes/purchase/PurchaseOrigin.h"
#include "Classes/ui/AmountLabel.h"
#include "Classes/ui/Metrics.h"
#include "Classes/ui/Palette.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Net/FormEncoding.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/Storyboard.h"

using namespace platform;

namespace {

// Makes a custom-type button with a title and title colour; the callers set its frame, background
// and targets.
std::shared_ptr<Button> makeButton(const std::string& title, const Color& titleColor) {
    auto button = Button::withType(ButtonType::Custom);
    button->setTitle(title);
    button->setTitleColor(titleColor);
    return button;
}

// The first-investment picture's size on this screen.
Size firstPacketSize() {
    // Chooses the size from the screen height in points. For example, a height of 667 gives 280 by
    // 240, and any height under 667 falls to 240 by 205.
    const double height = Screen::main().bounds().height();
    if (height >= 736) return {310, 265};
    if (height >= 667) return {280, 240};
    return {240, 205};
}

// The share invitation's picture on this screen.
std::string invitationPicture() {
    // Uses the same height steps as the picture size plus a 568 step, so anything under 568 gets
    // "cash-4".
    const double height = Screen::main().bounds().height();
    if (height >= 736) return "cash-6p";
    if (height >= 667) return "cash-6";
    if (height >= 568) return "cash-5";
    return "cash-4";
}

}  // namespace

// share_ is given a callback into getShareURL, so the share texts are requested with this page's
// own post and RequestScope.
BuyReturnController::BuyReturnController() : share_([this] { getShareURL(); }) {}

void BuyReturnController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("结果详细");
    view()->setBackgroundColor(Color::groupTableViewBackground());
    // The order-state request starts before the back button is built; its answer comes later
    // through the callback and draws into view().
    getDate();

    auto back = Button::withType(ButtonType::System);
    back->setFrame({0, 0, 43, 20});
    back->setImage(Image::named(localizedString("back", kLocalizationTable)));
    back->setImageEdgeInsets({0, -10, 0, 0});
    back->addTarget(sharedSelf<BuyReturnController>(), &BuyReturnController::doClickBackAction,
                    ControlEvent::TouchUpInside);
    // The system back button is hidden and replaced by one that runs doClickBackAction, so back
    // returns to the purchase's claim page and not to the previous screen.
    navigationItem().setHidesBackButton(true);
    navigationItem().setLeftBarButtonItem(std::make_shared<BarButtonItem>(back));
}

void BuyReturnController::getDate() {
    ServerPost post{kOrderStatePath, Value{{"orderId", orderId}}};
    post.sign = Sign::v1_0;
    // Only orderId is listed as signed, under the v1_0 scheme.
    post.signedKeys = {"orderId"};
    ServerPost::send(
        orderState_, std::move(post),
        [this](const Reply& reply) {
            // The order's state did not come: the payment may well have gone through, so the page
            // never says that it waits for one.
            if (reply.failed()) return showChecking();
            // A copy of msg is kept in dic. The outcome is read from the whole envelope because
            // `success` lies beside msg, not inside it.
            dic = reply.msg().copy();
            didGetOrderState(BuyReturnAnswer::read(reply.envelope()));
        },
        Spinner{});
}

void BuyReturnController::didGetOrderState(const BuyReturnAnswer& answer) {
    using Outcome = BuyReturnAnswer::Outcome;
    // Each case adds at most one view. Views are never removed, so every refresh stacks its
    // outcome above the earlier ones.
    switch (answer.outcome) {
        case Outcome::error:
            ProgressHUD::showErrorWithStatus(answer.errorText);
            return showChecking();
        case Outcome::none:
            // Paid but not confirmed as a success: the page keeps whatever it already shows.
            return;
        case Outcome::waiting:
            return setHoldBack();
        case Outcome::failed:
            return seterrorback();
        case Outcome::paid:
            break;
    }
    // The success view is added first, so a packet pop-up added after it lies above it.
    setBack();
    if (answer.firstBidPacket) return creatFirsthongbao();
    if (answer.sharePacket) {
        // The amount and code are stored before creatback, which shows redAmountCN, and before any
        // getShareURL answer, which puts code into the link.
        redAmountCN = answer.redAmountCN;
        code = answer.code;
        creatback();
    }
}

std::shared_ptr<View> BuyReturnController::resultView(const std::string& icon, const std::string& text,
                                                      double fontSize, const std::string& buttonTitle) {
    // The icon and text are centred together in a white 100-point band: left = (width - 30 - 8 -
    // textWidth) / 2. For example, width 375 and text 120 wide give left 108.5, with the label at
    // 146.5.
    const Rect bounds = view()->bounds();
    auto result = std::make_shared<View>(bounds);
    result->setBackgroundColor(Color::groupTableViewBackground());

    auto band = std::make_shared<View>(Rect{0, 0, bounds.width(), 100});
    band->setBackgroundColor(Color::white());
    auto label = std::make_shared<Label>();
    label->setFont(Font::systemFont(fontSize));
    label->setTextColor(Color::gray());
    label->setText(text);
    // The text is measured within the width less 60 and a height of 100; its measured height then
    // centres it vertically in the band.
    const Size textSize = label->sizeThatFits({bounds.width() - 60, 100});
    const double left = (bounds.width() - 30 - 8 - textSize.width) / 2;
    auto image = std::make_shared<ImageView>(Image::named(icon));
    image->setFrame({left, 35, 30, 30});
    label->setFrame({left + 38, (100 - textSize.height) / 2, textSize.width, textSize.height});
    band->addSubview(image);
    band->addSubview(label);
    result->addSubview(band);

    auto records = makeButton(buttonTitle, Color::white());
    records->setBackgroundColor(Palette::kPayResultOrange);
    records->setCornerRadius(Metrics::kCornerRadius);
    // The records button sits 144 points above the view's bottom and spans the width less 10 on
    // each side.
    records->setFrame({10, bounds.height() - 144, bounds.width() - 20, 50});
    records->addTarget(sharedSelf<BuyReturnController>(), &BuyReturnController::doBtnClick,
                       ControlEvent::TouchUpInside);
    result->addSubview(records);
    view()->addSubview(result);
    return result;
}

void BuyReturnController::setBack() {
    checkingOnTop_ = false;
    // noHoldView and holdView only point to the latest view of their kind; earlier views stay as
    // subviews.
    noHoldView = resultView("20151110004", "投标成功", 20, "去看交易记录");
}

std::shared_ptr<View> BuyReturnController::waitingView(const std::string& text) {
    auto waiting = resultView("20151110006", text, 14, "去看投标记录");
    auto refresh = makeButton("刷新订单状态", Color::systemTint());
    // The refresh button is centred horizontally at y 200, below the band.
    refresh->setFrame({(waiting->bounds().width() - 120) / 2, 200, 120, 40});
    refresh->addTarget(sharedSelf<BuyReturnController>(), &BuyReturnController::refreshBtnClick,
                       ControlEvent::TouchUpInside);
    waiting->addSubview(refresh);
    return waiting;
}

void BuyReturnController::setHoldBack() {
    // A real answer on top ends the checking state, so a later failed request may stack a new
    // checking view above it.
    checkingOnTop_ = false;
    holdView = waitingView(kWaitingText);
}

void BuyReturnController::showChecking() {
    // Repeated failed refreshes leave a single checking view on top instead of stacking copies.
    if (checkingOnTop_) return;
    checkingOnTop_ = true;
    holdView = waitingView(kCheckingText);
}

void BuyReturnController::seterrorback() {
    checkingOnTop_ = false;
    noHoldView = resultView("20151110005", "购买失败", 20, "去看投标记录");
}

void BuyReturnController::refreshBtnClick() {
    // When requireLogin returns false, no order request is sent.
    if (!requireLogin(*this)) return;
    getDate();
}

void BuyReturnController::doBtnClick() {
    const auto navigation = navigationController();
    // Without a navigation controller the tap does nothing; otherwise the trade-record scene is
    // pushed from the main storyboard.
    if (!navigation) return;
    navigation->pushViewController(
        Storyboard::named(kMainStoryboard)->instantiateViewControllerWithIdentifier(kTradRecordScene), true);
}

void BuyReturnController::creatFirsthongbao() {
    const Rect screen = Screen::main().bounds();
    // The cover is screen-sized and starts Metrics::kBarsHeight above the view's origin.
    firstHongbao = std::make_shared<View>(Rect{0, -Metrics::kBarsHeight, screen.width(), screen.height()});
    firstHongbao->setBackgroundColor(Palette::kDimmingCover);
    const Size size = firstPacketSize();
    // The picture is centred on the screen. The check button takes the middle 60% of its width at
    // 72% of its height; for 280 by 240 that gives a button 168 by 38.4 at x+56, y+172.8.
    const Rect picture{(screen.width() - size.width) / 2, (screen.height() - size.height) / 2, size.width,
                       size.height};
    auto image = std::make_shared<ImageView>(Image::named("fHongbaoTanchuangbeijing"));
    image->setFrame(picture);
    firstHongbao->addSubview(image);

    auto close = makeButton("X", Color::white());
    close->setFrame({picture.maxX() - 30, picture.minY(), 30, 30});
    close->addTarget(sharedSelf<BuyReturnController>(), &BuyReturnController::fBackBtnClick,
                     ControlEvent::TouchUpInside);
    firstHongbao->addSubview(close);
    auto check = makeButton("马上查看", Color::white());
    check->setBackgroundImage(Image::named("fHongbaoAnniu"));
    check->setFrame({picture.minX() + size.width * 0.2, picture.minY() + size.height * 0.72, size.width * 0.6,
                     size.height * 0.16});
    check->addTarget(sharedSelf<BuyReturnController>(), &BuyReturnController::fCheckBtnClick,
                     ControlEvent::TouchUpInside);
    firstHongbao->addSubview(check);
    view()->addSubview(firstHongbao);
}

void BuyReturnController::fBackBtnClick() {
    // The pop-up is only hidden: it stays a subview and firstHongbao keeps it.
    if (firstHongbao) firstHongbao->setHidden(true);
}

// The user's cash red packets; the pop-up stays under them.
void BuyReturnController::fCheckBtnClick() {
    if (const auto navigation = navigationController())
        navigation->pushViewController(makeResultRedPacketList(), true);
}

void BuyReturnController::creatback() {
    const Rect bounds = view()->bounds();
    const Rect screen = Screen::main().bounds();
    backView = std::make_shared<View>(bounds);
    backView->setBackgroundColor(Palette::kDimmingCover);
    auto picture = std::make_shared<ImageView>(Image::named(invitationPicture()));
    picture->setFrame({0, -Metrics::kBarsHeight, screen.width(), screen.height()});
    backView->addSubview(picture);

    const double width = screen.width();
    // Screens 568 points high or less get 13-point text and others 15; the body text is one point
    // smaller.
    const double small = screen.height() <= 568 ? 13 : 15;
    titleLB = std::make_shared<Label>(Rect{20, screen.height() * 0.30, width - 40, 24});
    // The blanks in the title leave room for moneyLB, which lies over them, 80 wide and centred 8
    // points right of the middle.
    titleLB->setText("恭喜您获得                元的现金红包！");
    titleLB->setTextColor(Color::white());
    titleLB->setTextAlignment(TextAlignment::Center);
    titleLB->setFont(Font::systemFont(small));
    backView->addSubview(titleLB);
    moneyLB = std::make_shared<Label>(Rect{(width - 80) / 2 + 8, screen.height() * 0.30, 80, 24});
    moneyLB->setText(redAmountCN);
    moneyLB->setTextAlignment(TextAlignment::Center);
    moneyLB->setFont(Font::systemFont(18));
    keepFigureWhole(*moneyLB);
    moneyLB->setTextColor(Palette::kPacketYellow);
    backView->addSubview(moneyLB);
    contentLB = std::make_shared<Label>(Rect{40, screen.height() * 0.30 + 34, width - 80, 90});
    contentLB->setText(
        "您可以将红包发给好友，新用户和自己均可领取。\nTA领取并注册成功后，你就自动成为TA的理财师，享受额外的"
        "理财师投资收益"
        "。");
    contentLB->setTextColor(Color::white());
    contentLB->setTextAlignment(TextAlignment::Left);
    contentLB->setLineBreakMode(LineBreakMode::WordWrapping);
    contentLB->setNumberOfLines(0);
    contentLB->setFont(Font::systemFont(small - 1));
    backView->addSubview(contentLB);

    DoneBtn = makeButton("立即发红包", Palette::kPacketRed);
    DoneBtn->setBackgroundColor(Palette::kPacketYellow);
    DoneBtn->setCornerRadius(Metrics::kCornerRadius);
    // Below the title: the body starts 34 points under it and the button 140 under it, all at 30%
    // of the screen height.
    DoneBtn->setFrame({40, screen.height() * 0.30 + 140, width - 80, 44});
    DoneBtn->addTarget(sharedSelf<BuyReturnController>(), &BuyReturnController::DoneClick,
                       ControlEvent::TouchUpInside);
    backView->addSubview(DoneBtn);
    closeBtn = Button::withType(ButtonType::Custom);
    closeBtn->setBackgroundImage(Image::named("cashcha"));
    closeBtn->setFrame({width - 50, 20, 30, 30});
    closeBtn->addTarget(sharedSelf<BuyReturnController>(), &BuyReturnController::closeClick,
                        ControlEvent::TouchUpInside);
    backView->addSubview(closeBtn);
    view()->addSubview(backView);
}

void BuyReturnController::closeClick() {
    if (backView) backView->setHidden(true);
}

void BuyReturnController::DoneClick() {
    // The panel's two targets arrive as indexes 0 and 1 in didClickOnGZButtonIndex, and the panel
    // holds this page only weakly.
    SharePanel::initWithTitle("分享到", weakSelf<SharePanelDelegate>(), "取消",
                              {"weixin", "weixinpengyouquan"})
        ->showInView(*view());
}

void BuyReturnController::didClickOnGZButtonIndex(int64_t index) {
    // Any other index does nothing.
    if (index != 0 && index != 1) return;
    // The title and description come from shareDic, which getShareURL fills.
    const ShareSite site{ValueRef(shareDic)["title"].text(), ValueRef(shareDic)["desc"].text(),
                         "icon_redenvel"};
    share_.share(index == 0 ? ShareTarget::WeChatChat : ShareTarget::WeChatMoments, site);
}

// Loads the share texts once; the link is the page's `targetUrl` with the packet's code.
void BuyReturnController::getShareURL() {
    ServerPost post{kShareTextsPath};
    post.sign = Sign::v1_0;
    ServerPost::send(
        shareTexts_, std::move(post),
        [this](const Reply& reply) {
            // A failed reply ends here without a word. A reply that came but is not a success with
            // a dictionary msg is only logged, and the link stays unset.
            if (reply.failed()) return;
            if (!reply.succeeded() || !reply.msg().isDictionary()) {
                Log::info("分享内容未取到");
                return;
            }
            shareDic = reply.msg().copy();
            // The link is targetUrl with the packet's code added as a query parameter named code.
            share_.setLink(appendQuery(ValueRef(shareDic)["targetUrl"].text(), {{"code", code}}));
        },
        Spinner::of(*this, "加载中"));
}

void BuyReturnController::doClickBackAction() {
    // After the session ended the claim's detail lies beneath the login: going there would pass
    // it by.
    if (!requireLogin(*this)) return;
    const auto navigation = navigationController();
    if (!navigation) return;
    for (const auto& screen : navigation->viewControllers()) {
        // The scan starts at the bottom of the stack, so the lowest PurchaseOrigin is the target;
        // when there is none, back does nothing.
        if (std::dynamic_pointer_cast<PurchaseOrigin>(screen)) {
            navigation->popToViewController(*screen, true);
            return;
        }
    }
}
