/*
 * Builds the featured-product page: a paging banner strip, a ring with the sold share and the
 * yield rate in digit labels, and the product's name, offer, issue size, term and buyer count.
 * viewDidLoad lays out the views, starts the banner and product requests through requests_, and
 * refetches the product on refRecNotfiy. Each product answer passes through didReceiveClaim into
 * setData. setData saves the answer to a caches file, splits the rate, fills the labels and, after
 * a delay, shows the ring's lines. The banner advances on a repeating timer that dragging stops
 * and restarts, and timers and taps hold the page weakly.
 */
#include "Classes/home/RecommViewController.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "Classes/claim/ClaimRoutes.h"
#include "Classes/common/AppNotifications.h"
#include "Classes/common/AppVersion.h"
#include "Classes/common/StoryboardNames.h"
#include "Classes/common/Tools.h"
#include "Classes/net/APISDK.h"
#include "Classes/promo/PromoRoutes.h"
#include "Classes/ui/LabelContentSize.h"
#include "Classes/ui/Palette.h"
#include "Platform/Foundation/Decimal.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/PropertyList.h"
#include "Platform/Foundation/Sandbox.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/AttributedString.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/ScreenObserver.h"
#include "Platform/UIKit/Storyboard.h"
#include "Platform/UIKit/TapGestureRecognizer.h"
#include "Platform/UIKit/Utf16.h"

using namespace platform;

namespace {

// Shown in place of a figure the answer lacks.
constexpr std::string_view kNoFigure = "—";

// Converts fractional seconds to the run loop's Duration; duration_cast truncates to its tick.
Duration seconds(double value) {
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(value));
}

// A value as "%@" would show it; blank when the answer does not give it.
std::string shown(ValueRef value) {
    return value.isNil() ? "" : value.stringValue();
}

// Makes a centred label in the given system-font size, with black text unless another colour is
// given.
std::shared_ptr<Label> makeLabel(const Rect& frame, double fontSize, const Color& color = Color::black()) {
    auto label = std::make_shared<Label>(frame);
    label->setFont(Font::systemFont(fontSize));
    label->setTextColor(color);
    label->setTextAlignment(TextAlignment::Center);
    return label;
}

// A separator line drawn as a label's background, hidden until showLine reveals it.
std::shared_ptr<Label> makeLine(const Rect& frame) {
    auto line = std::make_shared<Label>(frame);
    line->setBackgroundColor(Palette::kSeparator);
    line->setHidden(true);
    return line;
}

// The sold share in whole percent (truncated), from exact amounts. Nothing is sold of an issue
// of 0, and amounts too large for any real issue read as nothing sold rather than ending the
// app.
int32_t soldPercent(ValueRef issuePrice, ValueRef residueValue) {
    // Anything in the conversion that throws overflow_error makes the result 0%.
    try {
        // A missing or unreadable amount counts as 0 cents.
        const __int128 issued = Decimal::fromValue(issuePrice).value_or(Decimal()).cents();
        const __int128 left = Decimal::fromValue(residueValue).value_or(Decimal()).cents();
        // A zero issue would divide by zero; an untouched issue returns 0 at once.
        if (issued == 0 || issued == left) return 0;
        // Integer division truncates. An issue of 100000.00 with 33333.33 left gives 6666667 × 100
        // / 10000000 = 66.
        const __int128 percent = (issued - left) * 100 / issued;
        // The result is clamped to the int32 range, so a huge ratio saturates instead of wrapping.
        return int32_t(std::clamp<__int128>(percent, std::numeric_limits<int32_t>::min(),
                                            std::numeric_limits<int32_t>::max()));
    } catch (const std::overflow_error&) {
        return 0;
    }
}

}  // namespace

// The file lives in Library/Caches in the app sandbox under kAreaFileName, and setData rewrites it
// on every product answer.
std::filesystem::path RecommViewController::areaFilePath() {
    return Sandbox::libraryDirectory() / "Caches" / kAreaFileName;
}

// The scene: banner strip, the amount earned, the ring with the rate and the buy button, the
// product name, the offer line, the issue size and term, and the buyers.
void RecommViewController::buildScene() {
    // Frames are fixed points laid out against the screen width; the ring area barView is 320 wide
    // and centred.
    const double width = Screen::main().bounds().width();
    const auto root = view();

    bannerScroller = std::make_shared<ScrollView>(Rect{0, 0, width, 120});
    root->addSubview(bannerScroller);
    bannerPage = std::make_shared<PageControl>(Rect{0, 100, width, 20});
    bannerPage->setHidesForSinglePage(true);
    root->addSubview(bannerPage);
    activeBtn = Button::withType(ButtonType::Custom);
    activeBtn->setFrame({width - 80, 8, 72, 24});
    activeBtn->setTitle("活动中心");
    activeBtn->titleLabel()->setFont(Font::systemFont(13));
    activeBtn->setBackgroundColor(Color::black().withAlpha(0.3));
    activeBtn->setCornerRadius(12);
    activeBtn->addTarget(sharedSelf<RecommViewController>(), &RecommViewController::pushActive,
                         ControlEvent::TouchUpInside);
    root->addSubview(activeBtn);

    contLB = makeLabel({0, 128, width, 20}, 13, Palette::kTextGrey);
    root->addSubview(contLB);

    barView = std::make_shared<View>(Rect{width / 2 - 160, 152, 320, 220});
    root->addSubview(barView);
    // These positions are in barView's coordinates, around the rate digits that createPrecentView
    // places later.
    line1 = makeLine({113, 118, 60, 1});
    line2 = makeLine({178, 118, 60, 1});
    line3 = makeLine({40, 110, 50, 1});
    line4 = makeLine({230, 110, 50, 1});
    // Tags are taken from kLineTags in order, line1 first.
    size_t index = 0;
    for (const auto& line : {line1, line2, line3, line4}) {
        line->setTag(kLineTags[index++]);
        barView->addSubview(line);
    }
    buyBtn = Button::withType(ButtonType::Custom);
    buyBtn->setFrame({100, 140, 120, 36});
    buyBtn->setTitle("投 资");
    buyBtn->setTitleColor(Color::white());
    buyBtn->setBackgroundColor(Palette::kBrandOrange);
    buyBtn->setCornerRadius(18);
    // Disabled until setData has a claim to open.
    buyBtn->setEnabled(false);
    buyBtn->addTarget(sharedSelf<RecommViewController>(), &RecommViewController::buyAction,
                      ControlEvent::TouchUpInside);
    barView->addSubview(buyBtn);

    contentView = std::make_shared<View>(Rect{0, 380, width, 40});
    root->addSubview(contentView);
    productNameLB = makeLabel({width / 2 - 100, 5, 200, 30}, 18);
    productNameLB->setTag(kNameLabelTag);
    contentView->addSubview(productNameLB);
    // A newcomer badge, hidden until disposeProductLB_X places it to the left of the name.
    newerOnlyLB = makeLabel({width / 2 - 140, 10, 36, 20}, 12, Color::white());
    newerOnlyLB->setText("新手");
    newerOnlyLB->setHidden(true);
    contentView->addSubview(newerOnlyLB);

    safeLB = makeLabel({0, 425, width, 24}, 14, Palette::kTextGrey);
    safeLB->setTag(kOfferTag);
    root->addSubview(safeLB);
    issuePriceLB = makeLabel({0, 460, width / 2, 30}, 20);
    issuePriceLB->setTag(kIssuePriceTag);
    root->addSubview(issuePriceLB);
    expires = makeLabel({width / 2, 460, width / 4, 30}, 20);
    expires->setTag(kExpiresTag);
    expires->setTextAlignment(TextAlignment::Right);
    root->addSubview(expires);
    expireUnitLB = makeLabel({width * 3 / 4 + 2, 460, width / 4 - 2, 30}, 14);
    expireUnitLB->setTag(kExpireUnitTag);
    expireUnitLB->setTextAlignment(TextAlignment::Left);
    root->addSubview(expireUnitLB);
    buyContLB = makeLabel({0, 500, width, 40}, 14, Palette::kTextGrey);
    root->addSubview(buyContLB);
}

void RecommViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    buildScene();
    view()->setBackgroundColor(Color::white());
    // Each refRecNotfiy fetches the featured product again.
    observeAsScreen<RecommViewController>(
        sharedSelf<RecommViewController>(), std::string(AppNotification::refRecNotfiy),
        [](RecommViewController& page, const Notification&) { page.getData(); });
    // The tip belongs to the running app: without its delegate (a bare test host) none shows.
    if (Application::shared().delegate() && checkFirstLaunchOfVersion()) createTiShiView();

    // The banner and product requests both run under requests_, and their replies call back into
    // this page.
    requests_.start([](auto done) { APISDK::cmsBannerCallback(done); },
                    [this](const Reply& result) { didReceiveBanners(result); });
    getData();

    if (const auto navigation = navigationController())
        navigation->navigationBar().setBarTintColor(Palette::kRecommendBar);
    firstGoalBar =
        std::make_shared<AmountRing>(Rect{0, 0, barView->bounds().width(), barView->bounds().height()});
    firstGoalBar->setBackgroundColor(Color::clear());
    firstGoalBar->setType(0);
    firstGoalBar->setPercent(0, Value(), true);
    barView->addSubview(firstGoalBar);
    // The ring was added after buyBtn and would cover it, so the button is raised to stay
    // tappable.
    barView->bringSubviewToFront(*buyBtn);
}

void RecommViewController::didReceiveBanners(const Reply& result) {
    // A failed or error reply keeps any banners already shown.
    if (result.failed() || result.isError()) return;
    // The whole reply is kept so that pushActive can hand it to the activity centre.
    activeDic = result.dictionary().copy();
    const ValueRef msg = ValueRef(activeDic)["msg"];
    // A reply with no msg key still builds the strip from the previous activeList. A msg that is
    // not an array counts as empty and shows no banners.
    if (!msg.isMissing()) {
        activeList = msg.isArray() ? msg.copy() : Value::array();
        if (activeList.empty()) return;
    }
    initScroller();
}

void RecommViewController::initScroller() {
    // Each banner is a button with an image view of the same frame added after it, one strip width
    // apart. With width 375, banner 2 starts at x 750.
    const double w = bannerScroller->bounds().width();
    const double h = bannerScroller->bounds().height();
    const size_t count = activeList.size();
    bannerPage->setNumberOfPages(int(count));
    for (size_t i = 0; i < count; ++i) {
        const Rect frame{w * double(i), 0, w, h};
        auto button = std::make_shared<Button>(frame);
        button->addTarget(sharedSelf<RecommViewController>(), &RecommViewController::bannerClick,
                          ControlEvent::TouchUpInside);
        bannerScroller->addSubview(button);
        auto image = std::make_shared<ImageView>(frame);
        image->setImageUrl(ValueRef(activeList)[i]["bannerImg"]["url"].text());
        bannerScroller->addSubview(image);
    }
    bannerScroller->setShowsHorizontalScrollIndicator(false);
    bannerScroller->setContentSize({w * double(count), h});
    bannerScroller->setPagingEnabled(true);
    bannerScroller->setDelegate(weakSelf<ScrollViewDelegate>());
    // Starts the auto-advance once the strip has its pages.
    addTimer();
}

void RecommViewController::addTimer() {
    // Repeats every kBannerInterval seconds. The callback holds the page weakly, so advancing
    // stops once the page is gone.
    timer = RunLoop::main().scheduleTimer(seconds(kBannerInterval), true,
                                          [weak = weakSelf<RecommViewController>()] {
                                              if (const auto self = weak.lock()) self->nextImage();
                                          });
}

void RecommViewController::removeTimer() {
    timer.invalidate();
}

void RecommViewController::nextImage() {
    const int count = int(activeList.size());
    if (count == 0) return;
    // The current page is read from the dot control, which scrollViewDidScroll keeps in step with
    // the offset.
    const int page = bannerPage->currentPage();
    // Wraps from the last banner to the first: with 3 banners, page 2 goes to 0. The jump is not
    // animated.
    const int next = page == count - 1 ? 0 : page + 1;
    bannerScroller->setContentOffset({double(next) * bannerScroller->bounds().width(), 0}, false);
}

void RecommViewController::scrollViewDidScroll(ScrollView& scrollView) {
    const double width = scrollView.bounds().width();
    // A zero width before layout would divide by zero.
    if (width <= 0) return;
    // Rounds to the nearest page, so the dot moves once the strip is past half a page. With width
    // 375 and offset 200, floor(387.5 / 375) gives 1.
    bannerPage->setCurrentPage(int(std::floor((scrollView.contentOffset().x + width * 0.5) / width)));
}

void RecommViewController::scrollViewWillBeginDragging(ScrollView&) {
    // A drag stops the auto-advance so the timer never moves the strip under the finger.
    removeTimer();
}

void RecommViewController::scrollViewDidEndDragging(ScrollView&, bool) {
    // The auto-advance restarts when the finger lifts.
    addTimer();
}

void RecommViewController::bannerClick() {
    // The banner opened is the one the dot shows; an entry that is not a dictionary does nothing.
    const ValueRef banner = ValueRef(activeList)[size_t(bannerPage->currentPage())];
    if (!banner.isDictionary()) return;
    if (const auto navigation = navigationController())
        navigation->pushViewController(
            makeWapActiveViewController(banner["url"].text(), banner["name"].text()), true);
}

void RecommViewController::pushActive() {
    // Opens the activity centre with the whole banner reply.
    if (const auto navigation = navigationController())
        navigation->pushViewController(makeActiveController(activeDic), true);
}

void RecommViewController::buyAction() {
    // There is nothing to open until a product answer has arrived.
    if (!claim) return;
    ProductDetailRoute route;
    route.newer = isForNewer;
    route.claim = claim;
    if (const auto navigation = navigationController())
        navigation->pushViewController(makeProductDetailController(route), true);
}

void RecommViewController::createTiShiView() {
    // A full-screen tip image over the page; a tap anywhere on it removes it.
    tishiView_ = std::make_shared<ImageView>(Screen::main().bounds());
    std::static_pointer_cast<ImageView>(tishiView_)->setImage(Image::named("tishixinxi"));
    tishiView_->setUserInteractionEnabled(true);
    tishiView_->addGestureRecognizer(std::make_shared<TapGestureRecognizer>(
        [weak = weakSelf<RecommViewController>()](GestureRecognizer& tap) {
            if (const auto self = weak.lock()) self->hidenTishiView(tap);
        }));
    view()->addSubview(tishiView_);
}

void RecommViewController::hidenTishiView(GestureRecognizer& tap) {
    // Removes the view the tap was attached to, then drops the page's reference to it.
    if (View* tip = tap.view()) tip->removeFromSuperview();
    tishiView_.reset();
}

void RecommViewController::getData() {
    requests_.start([](auto done) { APISDK::getFeaturedProductcallback(done); },
                    [this](const Reply& result) { didReceiveClaim(result); });
}

void RecommViewController::didReceiveClaim(const Reply& result) {
    // Only a dictionary answer is shown; anything else keeps the previous product on screen.
    if (result.failed() || result.isError() || !result.isDictionary()) return;
    claimDic = result.dictionary().copy();
    const ValueRef newer = ValueRef(claimDic)["isForNewer"];
    // The product counts as newcomer-only when Tools::isTrueObj accepts the value and its integer
    // value is non-zero.
    isForNewer = Tools::isTrueObj(newer) && newer.integerValue() != 0;
    setData(claimDic);
}

void RecommViewController::splitRate(ValueRef yieldRate) {
    // Both halves are cleared first, so an answer without a rate leaves the digits empty.
    leftStr.clear();
    rightStr.clear();
    const std::optional<Decimal> rate = Decimal::fromValue(yieldRate);
    if (!rate) return;  // no rate given: no digits rather than an invented 0
    // Short texts ("12", "8.5") show as they are; longer ones with two decimals, rounded
    // exactly ("12.3" is 12.30, "12.345" is 12.35).
    const std::string given = yieldRate.stringValue();
    const std::string text = utf16Length(given) < 4 ? given : rate->formatted(2);
    const size_t point = text.find('.');
    // "12.35" splits into "12" and "35". "12" has no point, so it gets "00" as its decimals.
    if (point == std::string::npos) {
        leftStr = text;
        rightStr = "00";
    } else {
        leftStr = text.substr(0, point);
        rightStr = text.substr(point + 1);
    }
}

void RecommViewController::setData(const Value& answer) {
    const ValueRef data(answer);

    // The featured claim's public product data only; nothing else reads this file.
    writePropertyListFile(areaFilePath(), answer);

    splitRate(data["yieldRate"]);

    // A figure the answer does not give shows as a dash, never as an invented 0.
    const std::optional<Decimal> income = Decimal::fromValue(data["totalIncome"]);
    // The total is shown with two decimals; a missing total shows the dash.
    contLB->setText("累计为客户赚取" + (income ? income->formatted(2) : std::string(kNoFigure)) + "元");

    // The issue size is divided by 10000 with integer division, which truncates: 1500000 shows
    // 150.
    issuePriceLB->setText(
        data["issuePrice"].isNil() ? "" : std::to_string(data["issuePrice"].integerValue() / 10000));

    expires->setText(shown(data["expires"]));
    // A unit of 0 shows 个月; any other value shows 日.
    expireUnitLB->setText(data["expireUnit"].integerValue() == 0 ? "个月" : "日");

    // The plain name label is blanked, and the marquee laid over its frame shows the name instead.
    // The marquee is created once, on the first answer.
    productNameLB->setText("");
    if (!productNameView) {
        const double height = Screen::main().bounds().height();
        productNameView = std::make_shared<MarqueeLabel>(productNameLB->frame());
        productNameView->setBackgroundColor(Color::clear());
        productNameView->setTextAlignment(TextAlignment::Center);
        productNameView->setTextColor(Color::black());
        // The font size depends on screen height: 23 on heights 667 and 736, otherwise 18.
        productNameView->setFont(Font::systemFont(height == 667 || height == 736 ? 23 : 18));
        productNameView->setLabelSpacing(20);
        productNameView->setPauseInterval(0.6);
        productNameView->setScrollSpeed(30);
        productNameView->setFadeLength(12);
        contentView->addSubview(productNameView);
    }
    productNameView->setText(shown(data["titleDisName"]));

    // The newcomer offer is fixed text. Its two ranges enlarge "1" (offset 0, length 1) and "2000"
    // (offset 6, length 4).
    if (isForNewer) {
        AttributedString offer("1 元尽享 2000 元收益（ 限购一次 ）");
        const TextAttributes large{.font = Font::systemFont(20), .foregroundColor = Color::black()};
        offer.addAttributes({0, 1}, large);
        offer.addAttributes({6, 4}, large);
        safeLB->setAttributedText(offer);
    } else {
        const std::optional<Decimal> minimum = Decimal::fromValue(data["minBidAmount"]);
        // The minimum has no decimals; a missing minimum leaves an empty gap between the words.
        std::string text = "低门槛 " + (minimum ? minimum->formatted(0) : "") + " 元起投";
        const std::string guarantee = shown(data["guaranteeMethodCN"]);
        // The guarantee method, when given, follows after a comma.
        if (!guarantee.empty()) text += "," + guarantee;
        safeLB->setText(text);
    }

    firstGoalBar->setPercent(soldPercent(data["issuePrice"], data["residueValue"]), Value(), true);

    const ValueRef investors = data["investorNum"];
    // The count is shown as given. Its range starts at 5, after 已购买 and two spaces, and runs the
    // count's UTF-16 length.
    const std::string buyers = investors.isNil() ? std::string(kNoFigure) : shown(investors);
    AttributedString count("已购买  " + buyers + "  人");
    count.addAttributes({5, utf16Length(buyers)},
                        TextAttributes{.font = Font::systemFont(30), .foregroundColor = Palette::kBrandBlue});
    buyContLB->setAttributedText(count);

    // Refills the digit labels and schedules showLine.
    createPrecentView();

    // Only the title and id are taken from the answer; buyAction opens the detail with this claim.
    Claim featured;
    featured.title = shown(data["title"]);
    featured.cId = shown(data["id"]);
    claim = featured;
    buyBtn->setEnabled(true);

    // The badge and name are placed now that isForNewer and the name are known.
    disposeProductLB_X();
}

void RecommViewController::createPrecentView() {
    const Screen& screen = Screen::main();
    const double height = screen.bounds().height();
    const std::string& model = screen.deviceModel();
    double size = 50;
    // Digit size is 40 on the named iPhone 5 models, else 35 at height 568, 30 at height 480, and
    // 50 otherwise. The model check comes first, so those models get 40 even at height 568.
    if (model == "iPhone 5" || model == "iPhone 5C" || model == "iPhone 5S") {
        size = 40;
    } else if (height == 568) {
        size = 35;
    } else if (height == 480) {
        size = 30;
    }
    const Font font = Font::systemFont(size);
    const double characterWidth = height == 667 || height == 736 ? 30 : 20;
    // Each digit label starts zero wide at the given origin, with the font's line height.
    const auto makeDigits = [&](Point origin, double duration) {
        auto digits = std::make_shared<RollingDigitLabel>(Rect{origin.x, origin.y, 0, font.lineHeight()});
        digits->setFont(font);
        digits->setCharacterWidth(characterWidth);
        digits->setAnimationDuration(duration);
        digits->setTextColor(Palette::kBrandOrange);
        barView->addSubview(digits);
        return digits;
    };
    const double y = height == 568 ? 35 : height == 480 ? 43 : 53;
    // The labels are built once and reused by later answers. The integer part starts at x 113 on
    // most screens, 75 at height 568 and 78 at height 480.
    if (!leftLabel) leftLabel = makeDigits({height == 568 ? 75.0 : height == 480 ? 78.0 : 113.0, y}, 0.8);
    leftLabel->setText(leftStr);
    if (!rightLabel) rightLabel = makeDigits({height == 568 || height == 480 ? 126.0 : 178.0, y}, 0.9);
    rightLabel->setText(rightStr);

    // The lines appear kShowLineDelay seconds after the digits are set, and the callback holds the
    // page weakly.
    showLineTimer_ =
        RunLoop::main().postAfter(seconds(kShowLineDelay), [weak = weakSelf<RecommViewController>()] {
            if (const auto self = weak.lock()) self->showLine();
        });
}

void RecommViewController::showLine() {
    // The line by the integer digits shows only when they are at least two characters long: "8"
    // keeps it hidden, "12" shows it.
    line1->setHidden(utf16Length(leftStr) < 2);
    line2->setHidden(false);
    line3->setHidden(false);
    line4->setHidden(false);
}

void RecommViewController::disposeProductLB_X() {
    const double width = Screen::main().bounds().width();
    Rect name = productNameView->frame();
    if (isForNewer) {
        // The same views serve every answer, so each branch sets the button title and the badge's
        // visibility explicitly.
        buyBtn->setTitle("体验 1999");
        newerOnlyLB->setCornerRadius(2);
        newerOnlyLB->setClipsToBounds(true);
        newerOnlyLB->setBackgroundColor(Palette::kNewcomerBadge);
        newerOnlyLB->setHidden(false);

        // The name's width as the name label would show it, when it is short enough.
        productNameLB->setText(productNameView->text());
        const double measured = contentSize(*productNameLB).width;
        productNameLB->setText("");
        // A measured width of 200 or more keeps the marquee's current width.
        const double nameWidth = std::trunc(measured < 200 ? measured : name.width());

        Rect badge = newerOnlyLB->frame();
        // The badge and name are centred together, and the name starts 4 points after the badge.
        // With width 375, a name of 120 and a badge of 36, the badge goes to x 109 and the name to
        // x 149.
        badge.origin.x = std::trunc((width - nameWidth - badge.width()) * 0.5);
        newerOnlyLB->setFrame(badge);
        name.origin.x = std::trunc(badge.x() + badge.width() + 4);
        name.size.width = nameWidth;
    } else {
        buyBtn->setTitle("投 资");
        newerOnlyLB->setHidden(true);
        // Without a badge, the name is simply centred on the screen width.
        name.origin.x = std::trunc((width - name.width()) * 0.5);
    }
    productNameView->setFrame(name);
}
