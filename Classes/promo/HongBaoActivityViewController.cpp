/*
 * Runs the red-packet sharing page. viewDidLoad asks for the user's record. On success,
 * didGetRecord keeps the remaining amount and the code, requests the share texts, and builds
 * either the giving page (fahongbao) or the nothing-to-give page (check), both placed by
 * layoutFor. The share link carries the code. DoneNowClick opens the share panel, and its delegate
 * call shares the kept texts to WeChat chat or Moments.
 */
#include "Classes/promo/HongBaoActivityViewController.h"

#include "Classes/login/LoginRoutes.h"
#include "Classes/net/ServerPost.h"
#include "Classes/net/SystemBusy.h"
#include "Classes/promo/HongBaoDetailWebViewController.h"
#include "Classes/ui/AmountLabel.h"
#include "Classes/ui/Metrics.h"
#include "Classes/ui/Palette.h"
#include "Platform/Net/FormEncoding.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

// Where the parts sit on a screen of this height (the 667-point layout serves the heights in
// between, the 736-point one the taller ones).
struct Layout {
    // The background picture's name for this height.
    std::string picture;
    double titleY;
    Rect text;
    Rect button;
};

// With h = 667 and w = 375 this gives "cashback-6", a title at y 160.08, text {75, 286.81, 225,
// 150} and a button {75, 433.55, 225, 50}. With h = 480 and w = 320 it gives "cashback-4", a title
// at 76.8, and text {54, 172.8, 212, 150}.
Layout layoutFor(const Size& screen) {
    const double w = screen.width, h = screen.height;
    if (h <= 480)
        return {"cashback-4",
                0.16 * h,
                {w / 5 - 10, 0.36 * h, 3 * w / 5 + 20, 150},
                {w / 5, 0.64 * h, 3 * w / 5, 50}};
    if (h <= 568)
        return {"cashback-5",
                0.22 * h,
                {w / 5 - 10, 0.38 * h, 3 * w / 5 + 20, 150},
                {w / 5, 0.63 * h, 3 * w / 5, 50}};
    // Heights from 569 up to 735 use "cashback-6", and heights of 736 and above use "cashback-6p".
    return {h < 736 ? "cashback-6" : "cashback-6p",
            0.24 * h,
            {w / 5, 0.43 * h, 3 * w / 5, 150},
            {w / 5, 0.65 * h, 3 * w / 5, 50}};
}

// Zero lines with word wrapping lets the text run to as many lines as it needs without breaking
// words.
std::shared_ptr<Label> whiteText(const Rect& frame, const std::string& text) {
    auto label = std::make_shared<Label>(frame);
    label->setText(text);
    label->setTextColor(Color::white());
    label->setTextAlignment(TextAlignment::Left);
    label->setNumberOfLines(0);
    label->setLineBreakMode(LineBreakMode::WordWrapping);
    return label;
}

}  // namespace

void HongBaoActivityViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    ServerPost post{kRecordPath};
    post.sign = Sign::v1_0;
    // A record refused for want of a login shows the empty view, not the road's toast.
    post.toasts = RequestRoad::Toasts::none;
    // The reply is tied to record_, the scope this request runs in.
    ServerPost::send(record_, std::move(post), [this](const Reply& reply) { didGetRecord(reply); });
    setTitleForNavigation("发红包");
    view()->setBackgroundColor(Color::groupTableViewBackground());
}

void HongBaoActivityViewController::didGetRecord(const Reply& reply) {
    if (reply.succeeded()) {
        const ValueRef msg = reply.msg();
        // A remainAmount that does not parse gives a default Decimal. Compared against one yuan
        // below, 0.99 leads to check() and 1.00 to fahongbao().
        _remainAmount = Decimal::fromValue(msg["remainAmount"]).value_or(Decimal());
        // The code is kept only when it is a string or a number; otherwise it is empty, and the
        // share link then carries an empty code.
        _code = msg["code"].isString() || msg["code"].isNumber() ? msg["code"].stringValue() : std::string();
        // The share texts are requested before either page is built, whichever page follows.
        getShareData();
        // Less than one whole yuan counts as nothing to give.
        if (*_remainAmount >= Decimal(1))
            fahongbao();
        else
            check();
        return;
    }
    // A present envelope whose success is 0 or 6 shows the nothing-to-give page instead of an
    // error.
    const int64_t success = reply.envelope()["success"].integerValue();
    if (!reply.envelope().isMissing() && !reply.envelope().isNull() && (success == 0 || success == 6))
        return check();
    // A refusal or a server fault shows the server's refusal text; any other failure, such as no
    // answer, shows the system-busy text.
    const bool answered = reply.refused() || reply.failure().reason == RequestFailure::Reason::serverFault;
    ProgressHUD::showErrorWithStatus(answered ? reply.refusalText() : kSystemBusy, HUDMaskType::Black);
}

void HongBaoActivityViewController::getShareData() {
    ServerPost post{kSharePath};
    post.sign = Sign::v1_0;
    post.toasts = RequestRoad::Toasts::none;
    ServerPost::send(
        shareData_, std::move(post),
        [this](const Reply& reply) {
            // Only a dictionary msg is kept. A success with any other msg falls through and counts
            // as answered below.
            if (reply.succeeded() && reply.msg().isDictionary()) {
                shareDic = reply.msg().copy();
                // The code is added to targetUrl as the "code" query parameter.
                share_.setLink(appendQuery(ValueRef(shareDic)["targetUrl"].text(), {{"code", _code}}));
                return;
            }
            // The share texts were the ended session's: its stack gives way to the login on its own.
            if (answeredLoggedOut(reply)) return;
            const bool answered = reply.refused() || reply.succeeded() ||
                                  reply.failure().reason == RequestFailure::Reason::serverFault;
            ProgressHUD::showErrorWithStatus(answered ? reply.refusalText() : kSystemBusy,
                                             HUDMaskType::Black);
        },
        Spinner::of(*this, "加载中"));
}

void HongBaoActivityViewController::addBackground() {
    const Size screen = Screen::main().bounds().size;
    // The picture is shifted up by the bars' height so it fills the whole screen behind them.
    auto picture = std::make_shared<ImageView>(Rect{0, -Metrics::kBarsHeight, screen.width, screen.height});
    picture->setImage(Image::named(layoutFor(screen).picture));
    view()->addSubview(picture);
}

void HongBaoActivityViewController::fahongbao() {
    const Size screen = Screen::main().bounds().size;
    const Layout layout = layoutFor(screen);
    addBackground();

    titleLB = std::make_shared<Label>(Rect{0, layout.titleY, screen.width, 20});
    // The run of spaces leaves room where moneyLB, placed at the same y, draws the amount.
    titleLB->setText("您有                元的现金红包！");
    titleLB->setTextColor(Color::white());
    titleLB->setTextAlignment(TextAlignment::Center);
    view()->addSubview(titleLB);

    moneyLB = std::make_shared<Label>(Rect{screen.width / 2 - 100, layout.titleY, 120, 20});
    // The amount is shown with two decimals, e.g. 12.5 as "12.50".
    moneyLB->setText(_remainAmount->formatted(2));
    moneyLB->setTextColor(Palette::kPacketYellow);
    moneyLB->setTextAlignment(TextAlignment::Center);
    keepFigureWhole(*moneyLB);
    moneyLB->setFont(Font::systemFont(18));
    view()->addSubview(moneyLB);

    contentLB = whiteText(layout.text,
                          "您可以将红包发给好友，新用户和自己均可领取。\n"
                          "TA领取并注册成功后，你就自动成为TA的理财师，享受额外的理财师投资收益。");
    view()->addSubview(contentLB);

    DoneBtn = std::make_shared<Button>(layout.button);
    DoneBtn->setTitle("立即发红包");
    DoneBtn->setTitleColor(Palette::kPacketRed);
    DoneBtn->setBackgroundColor(Palette::kPacketYellow);
    DoneBtn->setCornerRadius(Metrics::kCornerRadius);
    DoneBtn->addTarget(sharedSelf<HongBaoActivityViewController>(),
                       &HongBaoActivityViewController::DoneNowClick, ControlEvent::TouchUpInside);
    view()->addSubview(DoneBtn);

    // The details link sits at 80% of the screen height, below the layout's button.
    auto rules = std::make_shared<Button>(Rect{screen.width / 2 - 60, 0.8 * screen.height, 120, 30});
    rules->setTitle("查看活动详情");
    rules->setTitleColor(Color::red());
    rules->setBackgroundColor(Color::clear());
    rules->addTarget(sharedSelf<HongBaoActivityViewController>(),
                     &HongBaoActivityViewController::checkBtnClick, ControlEvent::TouchUpInside);
    view()->addSubview(rules);
}

void HongBaoActivityViewController::check() {
    const Layout layout = layoutFor(Screen::main().bounds().size);
    addBackground();
    // The "/n" is the page's own text, not a line break.
    contentLB = whiteText(layout.text,
                          "~~~~(>_<)~~~~哎呀，您还没有可分享的红包哦！投资满1000以上就可以获得分享红包，"
                          "快去投资吧~/n给小伙伴发红包萌萌哒~");
    view()->addSubview(contentLB);

    DoneBtn = std::make_shared<Button>(layout.button);
    DoneBtn->setTitle("查看活动详情");
    DoneBtn->setTitleColor(Palette::kPacketRed);
    DoneBtn->setBackgroundColor(Palette::kPacketYellow);
    DoneBtn->setCornerRadius(Metrics::kCornerRadius);
    DoneBtn->addTarget(sharedSelf<HongBaoActivityViewController>(),
                       &HongBaoActivityViewController::checkBtnClick, ControlEvent::TouchUpInside);
    view()->addSubview(DoneBtn);
}

void HongBaoActivityViewController::DoneNowClick() {
    // The link carries the user's own code: without a login stored it is no one's to send.
    if (!requireLogin(*this)) return;
    // The sites are listed in this order so that index 0 is WeChat chat and index 1 is Moments in
    // didClickOnGZButtonIndex.
    SharePanel::initWithTitle("分享到", weakSelf<SharePanelDelegate>(), "取消",
                              {"weixin", "weixinpengyouquan"})
        ->showInView(*view());
}

void HongBaoActivityViewController::didClickOnGZButtonIndex(int64_t index) {
    // Any other index, such as the cancel choice, does nothing.
    if (index != 0 && index != 1) return;
    // The login is checked again, since the panel can stay open while the session changes.
    if (!requireLogin(*this)) return;
    const ShareSite site{ValueRef(shareDic)["title"].text(), ValueRef(shareDic)["desc"].text(),
                         "icon_redenvel"};
    share_.share(index == 0 ? ShareTarget::WeChatChat : ShareTarget::WeChatMoments, site);
}

// Both "查看活动详情" buttons lead here and push the details page.
void HongBaoActivityViewController::checkBtnClick() {
    if (const auto navigation = navigationController())
        navigation->pushViewController(std::make_shared<HongBaoDetailWebViewController>(), true);
}
