/*
 * Builds one fixed set of subviews for a product row, plus the helpers subclasses fill them with.
 * placeColumns sets frames from the width, anchoring the right-hand status side to the right edge
 * and ending the left texts short of it. A fill starts with resetFill, which restores every
 * default and removes what the last fill added; checkStart must then run before a showStatus
 * method, since it sets isFuater, which picks count-down over ring. The count-down lives in
 * timerExample11 and ticks only while the cell is in a window.
 */
#include "Classes/products/ProductCellBase.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Classes/ui/AmountLabel.h"
#include "Classes/ui/AmountRing.h"
#include "Classes/ui/LabelContentSize.h"
#include "Classes/ui/Metrics.h"
#include "Classes/ui/Palette.h"
#include "Classes/ui/TextRoom.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Decimal.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/Utf16.h"

using namespace platform;

namespace {

// The interface file's texts and looks.
const char* const kLogoPlaceholder = "jingjingkeLogo";
// resetFill restores this image, so it is the stamp a sold-out row or an unlisted nonzero claim
// status shows.
const char* const kStampImage = "yimane";  // the stamp the interface file shows
constexpr double kInvestWayFontSize = 12;
// resetFill puts the logo back in this frame on every fill.
const Rect kLogoFrame{73, 18, 60, 22};
// The left column's texts from the server, as the interface file places them.
const Rect kTitleFrame{15, 44, 240, 22};
const Rect kClaimSnFrame{15, 68, 240, 16};
const Rect kExpiresFrame{130, 92, 110, 22};
const Rect kRateFrame{15, 88, 100, 28};
// Where the right-hand side (count-down, ring, stamp) starts, from the right edge.
constexpr double kRightSideWidth = 110;

std::shared_ptr<Label> makeLabel(const Rect& frame, const Font& font, const Color& color) {
    auto label = std::make_shared<Label>(frame);
    label->setFont(font);
    label->setTextColor(color);
    return label;
}

std::shared_ptr<ImageView> makeImage(const Rect& frame, const std::string& name) {
    auto image = std::make_shared<ImageView>(frame);
    image->setImage(Image::named(name));
    return image;
}

}  // namespace

ProductCellBase::ProductCellBase()
    : TableViewCell(TableViewCellStyle::Default, std::string(kReuseIdentifier)) {
    buildInterface();
}

// Views are added in this order, so later ones draw above earlier ones and the stamp lies over the
// ring's bar. Frames left empty here are set by placeColumns from the screen's width, since a row
// is filled before its first layout; resetFill then sets the hidden states.
void ProductCellBase::buildInterface() {
    setSelectionStyle(TableViewCellSelectionStyle::None);
    auto& content = *contentView();
    assetSource = makeLabel({15, 18, 56, 22}, Font::systemFont(12), Palette::kTextLight);
    assetSource->setText("资产来源");
    assetSourceLogoImgV = makeImage(kLogoFrame, kLogoPlaceholder);
    danbaoLogoView = makeImage({150, 18, 50, 22}, "danbao");
    newerJuan = makeImage({205, 18, 52, 22}, "zhaocj");
    newerJuan->setContentMode(ContentMode::ScaleAspectFit);
    titleLB = makeLabel(kTitleFrame, Font::boldSystemFont(16), Palette::kTextDark);
    claimSn = makeLabel(kClaimSnFrame, Font::systemFont(12), Palette::kTextLight);
    // The claim's number shrinks before it is cut short of the right-hand side on a narrow
    // screen (the 鲸鲸宝 row's slogan wraps instead: wrapClaimSnLine).
    keepNameWhole(*claimSn);
    yieldRateLB = makeLabel(kRateFrame, Font::systemFont(24), Palette::kRateOrange);
    expiresLB = makeLabel(kExpiresFrame, Font::systemFont(16), Palette::kTextDark);
    keepFigureWhole(*yieldRateLB);
    investWay = makeLabel({15, 118, 250, 16}, Font::systemFont(kInvestWayFontSize), Palette::kTextLight);
    awardImageV = makeImage({}, "productCell_award");
    barView = std::make_shared<View>();
    barView->setBackgroundColor(Color::clear());
    completImage = makeImage({}, kStampImage);
    completImage->setContentMode(ContentMode::Center);
    daojishiImage = makeImage({}, "daojishi");
    fabuLb = makeLabel({}, Font::systemFont(12), Palette::kTextLight);
    fabuLb->setText("距离开售");
    timeLB = makeLabel({}, Font::boldSystemFont(18), Palette::kRateOrange);
    timeLB->setTextAlignment(TextAlignment::Center);
    for (const auto& view : std::vector<std::shared_ptr<View>>{
             assetSource, assetSourceLogoImgV, danbaoLogoView, newerJuan, titleLB, claimSn, yieldRateLB,
             expiresLB, investWay, awardImageV, barView, completImage, daojishiImage, fabuLb, timeLB}) {
        content.addSubview(view);
    }
    placeColumns(Screen::main().bounds().size.width);
    resetFill();
}

void ProductCellBase::layoutSubviews() {
    TableViewCell::layoutSubviews();
    placeColumns(contentView()->bounds().size.width);
}

// With W 375 the award sits at x 225, the ring and stamp at 270, the count-down's icon and time at
// 265 and its caption at 287.
void ProductCellBase::placeColumns(double W) {
    // The right-hand side keeps to the right edge whatever the screen's width. A row is filled
    // before it is first laid out, so this runs when the cell is made too.
    awardImageV->setFrame({W - 150, 14, 24, 24});
    barView->setFrame({W - 105, 35, 85, 85});
    completImage->setFrame({W - 105, 35, 85, 85});
    daojishiImage->setFrame({W - kRightSideWidth, 50, 18, 18});
    fabuLb->setFrame({W - 88, 50, 80, 18});
    timeLB->setFrame({W - kRightSideWidth, 74, 100, 24});

    // The title, the claim number and the term end short of the right-hand side: on a 320-point
    // screen the designed 240 points reached under the count-down and the ring's figure, so that
    // a long title or number there ends in "…" instead. The older cells' title takes 0.6 of the
    // row there, as wide as the row is when it is laid out.
    const double leftEnd = W - kRightSideWidth - Metrics::kTextGap;
    // Each left label keeps its designed x and gets the width widthUpTo allows before leftEnd.
    const auto placeLeft = [leftEnd](Label& label, Rect frame) {
        frame.size.width = widthUpTo(frame.x(), leftEnd, frame.width());
        label.setFrame(frame);
    };
    Rect title = kTitleFrame;
    // The narrowed title uses the cell's current bounds, 192 points on a 320-point row, before
    // placeLeft caps it.
    if (narrowTitle_) title.size.width = 0.6 * bounds().size.width;
    placeLeft(*titleLB, title);
    placeLeft(*claimSn, kClaimSnFrame);
    // Set back to one line on every pass, so a wrap from an earlier fill does not stay once
    // wrapsClaimSn_ is cleared, and the width check below starts from one line.
    claimSn->setNumberOfLines(1);
    double lower = 0;  // how far the rate's line moves down under a wrapped claim-number line
    if (wrapsClaimSn_ && claimSn->intrinsicContentSize().width > claimSn->frame().width()) {
        claimSn->setNumberOfLines(0);
        growToHoldText(*claimSn);
        // A grown label 32 high gives lower 16, and the rate and term lines both move down 16.
        lower = claimSn->frame().height() - kClaimSnFrame.height();
    }
    yieldRateLB->setFrame(kRateFrame.offsetBy(0, lower));
    placeLeft(*expiresLB, kExpiresFrame.offsetBy(0, lower));
}

// resetFill clears the flag, so a fill that wants the wrapped line calls this after its reset.
void ProductCellBase::wrapClaimSnLine() {
    wrapsClaimSn_ = true;
    setNeedsLayout();
}

void ProductCellBase::resetFill(bool hideAward) {
    // Only views added through addFilledView are removed; those built in buildInterface stay.
    for (const auto& weak : filledViews_) {
        if (auto view = weak.lock()) view->removeFromSuperview();
    }
    filledViews_.clear();
    timerExample11.reset();  // its ticking ends with it

    titleLB->setText("");
    narrowTitle_ = false;
    wrapsClaimSn_ = false;
    // Layout runs again so the title and claim number lose any narrowing or wrapping of the
    // previous fill.
    setNeedsLayout();
    claimSn->setText("");
    yieldRateLB->setText("");
    expiresLB->setText("");
    investWay->setText("");
    investWay->setFont(Font::systemFont(kInvestWayFontSize));
    investWay->setHidden(true);
    newerJuan->setHidden(true);
    assetSource->setHidden(false);
    assetSourceLogoImgV->setImage(Image::named(kLogoPlaceholder));
    assetSourceLogoImgV->setFrame(kLogoFrame);
    assetSourceLogoImgV->setHidden(false);
    danbaoLogoView->setImage(Image::named("danbao"));
    danbaoLogoView->setFrame({150, 18, 50, 22});
    danbaoLogoView->setHidden(true);
    completImage->setImage(Image::named(kStampImage));
    timeLB->setText("");

    daojishiImage->setHidden(true);
    completImage->setHidden(true);
    fabuLb->setHidden(true);
    timeLB->setHidden(true);
    awardImageV->setHidden(hideAward);
    isFuater = false;
}

// A start at or before the server time returns 0 and leaves isFuater false. Otherwise the seconds
// left are the start in seconds plus timeCha minus the local clock: a start of 5,000,000 ms,
// timeCha 0 and a clock at 4,000 s give 1,000.
int64_t ProductCellBase::checkStart(const ProductCellRecord& record) {
    if (record.isValidX == "0") awardImageV->setHidden(true);
    if (record.effectiveTime <= record.sysDate) return 0;
    isFuater = true;
    return record.effectiveTime / 1000 + record.timeCha - Clock::nowSeconds();
}

void ProductCellBase::showStatusByClaimStatus(const ProductCellRecord& record, int64_t countDown) {
    // Indexed by status: 1 to 4 pick a stamp image and index 0 is never read. Any other nonzero
    // status shows whatever stamp the cell holds, after a reset the default one.
    static const char* const kStamps[] = {nullptr, "haikuanzhong", "yihaikuan", "yimane", "yiliubiao"};
    const int32_t status = record.claimStatus;
    if (status != 0) {
        if (status >= 1 && status <= 4) completImage->setImage(Image::named(kStamps[status]));
        completImage->setHidden(false);
        return;
    }
    if (isFuater) return startCountDown(countDown);
    showRing(record.percent);
}

void ProductCellBase::showStatusByResidue(const ProductCellRecord& record, int64_t countDown) {
    // Only an exact 0 left counts as sold out; any other amount goes on to the count-down or the
    // ring.
    if (record.residueValue == 0) {
        completImage->setHidden(false);
        return;
    }
    if (isFuater) return startCountDown(countDown);
    showRing(record.percent);
}

// The ring fills barView's bounds and is added as a filled view, so the next reset removes it. A
// missing percent draws 0 with an empty caption; 45 draws 45 with "45%".
void ProductCellBase::showRing(const std::optional<int32_t>& percent) {
    const Rect bounds = barView->bounds();
    auto ring = std::make_shared<AmountRing>(Rect{0, 0, bounds.size.width, bounds.size.height});
    ring->setBackgroundColor(Color::clear());
    ring->setType(0);
    ring->setPercent(percent.value_or(0), Value(percent ? std::to_string(*percent) + "%" : ""), true);
    addFilledView(barView, ring);
}

void ProductCellBase::startCountDown(int64_t seconds) {
    daojishiImage->setHidden(false);
    timeLB->setHidden(false);
    fabuLb->setHidden(false);
    // The new label replaces any from an earlier fill; the weak delegate lets this cell supply its
    // text.
    timerExample11 = std::make_shared<CountDownLabel>(timeLB);
    timerExample11->setDelegate(weakSelf<CountDownLabelDelegate>());
    timerExample11->setCountDownTime(double(seconds));
    timerExample11->start();
    if (!window()) timerExample11->stop();  // ticks once the row shows
}

void ProductCellBase::loadLogo(const std::string& url) {
    assetSourceLogoImgV->setHidden(false);
    assetSourceLogoImgV->setImageUrl(url, Image::named(kLogoPlaceholder));
}

void ProductCellBase::addFilledView(const std::shared_ptr<View>& parent, std::shared_ptr<View> view) {
    // Only a weak reference is kept, so the parent view owns what is added.
    filledViews_.push_back(view);
    parent->addSubview(std::move(view));
}

void ProductCellBase::narrowTitleOnSmallScreen() {
    // resetFill clears this, so it is called after the reset of each fill; only a screen exactly
    // 320 points wide counts as small.
    narrowTitle_ = isSmallScreen();
    setNeedsLayout();
}

bool ProductCellBase::isSmallScreen() {
    return Screen::main().bounds().size.width == 320;
}

std::optional<std::string> ProductCellBase::textForCountDownLabel(CountDownLabel& label, double remaining) {
    // Answers only for the current timer; any other label, such as one replaced by a later fill,
    // gets nullopt.
    if (&label != timerExample11.get()) return std::nullopt;
    return countDownText(remaining);
}

void ProductCellBase::prepareForReuse() {
    TableViewCell::prepareForReuse();
    // Reuse only drops the timer; the rest stays until the next fill calls resetFill.
    timerExample11.reset();
}

void ProductCellBase::didMoveToWindow() {
    // A count-down that started off screen begins ticking when the row enters a window and pauses
    // when it leaves.
    TableViewCell::didMoveToWindow();
    if (!timerExample11) return;
    if (window()) {
        timerExample11->start();
    } else {
        timerExample11->stop();
    }
}

std::string ProductCellBase::rateText(const std::optional<std::string>& rate) {
    // A rate under four UTF-16 units is shown as sent, so "8.5" stays "8.5"; a longer one goes
    // through Decimal::formatted(2), and through "%.2f" of its double only when it does not parse.
    if (!rate) return "";
    if (utf16Length(*rate) < 4) return *rate;
    if (const auto exact = Decimal::parse(*rate)) return exact->formatted(2);
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", ValueRef(Value(*rate)).doubleValue());
    return text;
}

std::string ProductCellBase::termText(const std::optional<std::string>& term, int64_t unit,
                                      std::string_view dayWord) {
    if (!term) return "";
    // Unit 0 means months, anything else the given day word: "12" with 0 gives "12个月", "30" with 1
    // and "日" gives "30日".
    return *term + (unit == 0 ? std::string("个月") : std::string(dayWord));
}

std::string ProductCellBase::countDownText(double remaining) {
    // Fractions are dropped, a negative time reads 0, and hours are not capped at 24. 3725.9
    // seconds gives 3725: 1 hour, 62 % 60 = 2 minutes and 5 seconds, "01:02:05".
    const auto whole = static_cast<int64_t>(remaining > 0 ? std::trunc(remaining) : 0);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(whole / 3600),
                  static_cast<long long>((whole / 60) % 60), static_cast<long long>(whole % 60));
    return text;
}
