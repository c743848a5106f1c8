/*
 * Runs the withdrawal result page. viewDidLoad builds the bottom notice and a ring with a
 * ten-second countdown, then a repeating timer calls requestData, which posts one poll through
 * poll_. didPoll ignores pending answers; on the first final or logged-out answer it sets
 * finished_, stops the timer and the ring, and swaps in the success, taken or error view.
 * animationDidStop steps the countdown from the ring's progress. The button each result view sets
 * up leads to the trade records, back to the form, or to the hotline.
 */
#include "Classes/funding/ChargeReturnViewController.h"

#include <cmath>
#include <utility>

#include "Classes/common/StoryboardNames.h"
#include "Classes/funding/CashierRoutes.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/net/ServerPost.h"
#include "Classes/ui/Hotline.h"
#include "Classes/ui/LabelContentSize.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/Storyboard.h"
#include "Platform/UIKit/TextMeasurer.h"

using namespace platform;

namespace {

constexpr const char* kPollPath = "pay/withdrawResult.htm";
constexpr const char* kNotice =
    "工作日当日15:30之前申请提现，当日24:00之前到账；15:30之后申请，次日到账，如果是节假日申请提现操作，"
    "将自动顺延至工作日处理。如有提现不到账等相关问题，请联系我们的客服";

// The frames of the waiting and result views on a screen of the given height.
struct Frames {
    Rect ring, sign, desc, action;
};

Frames framesFor(const Rect& screen) {
    const double width = screen.width();
    const bool small = screen.height() < 600;  // 480 and 568 point screens
    const double ring = small ? 100 : 120;
    const double top = small ? 50 : 80;
    // Each view is centred horizontally: on a 320-point screen the 100-point compact ring starts
    // at x 110.
    return Frames{{(width - ring) / 2, top, ring, ring},
                  {(width - 100) / 2, small ? 170.0 : 240.0, 100, 30},
                  {(width - 220) / 2, small ? 200.0 : 290.0, 220, 50},
                  {(width - 120) / 2, small ? 250.0 : 350.0, 120, 20}};
}

constexpr Size kHotlineSize{100, 20};
// Between the notice's last word and the hotline after it.
constexpr double kHotlineGap = 4;

// Where the hotline button sits after the end of the notice: at the place the layout gives for
// the screen's height where that stands on the notice's last line past its end; else, in the
// app's fonts, right after that end, or at the start of the line below when the end leaves no
// room for it.
Point hotlineOrigin(const Rect& screen, const Label& notice) {
    // The fixed spot for each height band. It is used as is when the text cannot be measured, or
    // when it already sits past the last line's end on that line.
    const Point given = screen.height() < 600   ? Point{80, 100}
                        : screen.height() > 700 ? Point{55, 95}
                                                : Point{200, 95};
    TextLayoutOptions options;
    options.maxWidth = notice.frame().width();
    options.lineBreakMode = notice.lineBreakMode();
    const TextLayout layout = TextMeasurer::current().layout(notice.attributedText(), notice.font(), options);
    // The measurement must give a width and a height for every line; otherwise the fixed spot is
    // used.
    if (layout.lines.empty() || layout.lineWidths.size() != layout.lines.size() ||
        layout.lineHeights.size() != layout.lines.size())
        return given;
    const Rect frame = notice.frame();
    // The lines stand in the middle of the label's height.
    const double lastHeight = layout.lineHeights.back();
    // With midY 80, a 60-point text block and a 15-point last line, the last line's top is 80 + 30
    // - 15 = 95.
    const double lastTop = frame.midY() + layout.size.height / 2 - lastHeight;
    const double lastEnd = frame.x() + layout.lineWidths.back();
    const double givenMiddle = given.y + kHotlineSize.height / 2;
    // The fixed spot stands only if its x is past the line's end and its vertical middle falls
    // within the last line.
    if (given.x >= lastEnd && givenMiddle >= lastTop && givenMiddle <= lastTop + lastHeight) return given;
    const double middle = lastTop + lastHeight / 2;
    if (lastEnd + kHotlineGap + kHotlineSize.width <= frame.maxX())
        return {lastEnd + kHotlineGap, middle - kHotlineSize.height / 2};
    // The button's top sits at the last line's bottom, at the frame's left edge.
    return {frame.x(), middle + lastHeight / 2};
}

}  // namespace

void ChargeReturnViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(Color::white());
    creatBottomView();
    initProcessBarView();
    // With no id the page is final at once and no timer starts; finished_ also makes any later
    // animation step or poll answer do nothing.
    if (recordId.empty()) {
        finished_ = true;
        progressBarView->pause();
        return creatTakenView();
    }
    // The timer holds the page weakly, so a tick after the page is gone does nothing.
    processTimer =
        RunLoop::main().scheduleTimer(kPollInterval, true, [weak = weakSelf<ChargeReturnViewController>()] {
            if (const auto self = weak.lock()) self->requestData();
        });
}

void ChargeReturnViewController::initProcessBarView() {
    const Frames frames = framesFor(Screen::main().bounds());
    progressBarView = std::make_shared<ProgressBarView>(frames.ring);
    progressBarView->setBackgroundColor(Color::white());
    progressBarView->setDelegate(weakSelf<AnimationDelegate>());
    progressBarView->setProgressBarColor(Color::orange());
    progressBarView->setProgressBarShadowOpacity(0.1);
    progressBarView->setProgressBarArcWidth(3);
    progressBarView->setWrapperArcWidth(3);
    progressBarView->setWrapperColor(Palette::kChargeWrapper);
    // The first run(0) uses a one-second duration; right after, it is set to 0.1 for the steps
    // that animationDidStop starts.
    progressBarView->setDuration(1.0);
    view()->addSubview(progressBarView);
    progressBarView->run(0);
    progressBarView->setDuration(0.1);

    const double ring = frames.ring.width();
    // Centred in the ring's own coordinates: a 120-point ring puts the 50-point label at 35,35.
    processLabel = std::make_shared<Label>(Rect{(ring - 50) / 2, (ring - 50) / 2, 50, 50});
    processLabel->setText("10S");
    processLabel->setNumberOfLines(1);
    processLabel->setTextAlignment(TextAlignment::Center);
    processLabel->setFont(Font::systemFont(28));
    processLabel->setTextColor(Palette::kChargeCountdown);
    progressBarView->addSubview(processLabel);

    resultImg = std::make_shared<ImageView>(frames.ring);
    view()->addSubview(resultImg);
    signLB = std::make_shared<Label>(frames.sign);
    signLB->setText("Waiting!");
    signLB->setTextAlignment(TextAlignment::Center);
    signLB->setFont(Font::boldSystemFont(20));
    view()->addSubview(signLB);
    descLB = std::make_shared<Label>(frames.desc);
    descLB->setText(kWaitingText);
    descLB->setTextAlignment(TextAlignment::Center);
    descLB->setLineBreakMode(LineBreakMode::WordWrapping);
    descLB->setNumberOfLines(0);
    descLB->setFont(Font::systemFont(14));
    view()->addSubview(descLB);
    actionBtn = Button::withType(ButtonType::Custom);
    actionBtn->setFrame(frames.action);
    actionBtn->setTitleColor(Color::systemTint());
    view()->addSubview(actionBtn);
}

void ChargeReturnViewController::animationDidStop(const std::string&, bool) {
    // Once an answer is final, the count stops stepping.
    if (finished_ || !progressBarView) return;
    const double progress = progressBarView->currentProgress();
    // At full progress the ring pauses without writing a new count.
    if (progress >= 1) return progressBarView->pause();
    // The count is ten less the progress in tenths, rounded: progress 0.34 rounds to 3 and shows
    // "7S".
    const long step = std::lround(progress * 10);
    processLabel->setText(std::to_string(10 - step) + "S");
    progressBarView->run(progress);
}

void ChargeReturnViewController::requestData() {
    if (finished_) return;
    // Only exchangeId is sent and signed, at signature version 1.0.
    ServerPost post{kPollPath, Value{{"exchangeId", recordId}}};
    post.sign = Sign::v1_0;
    post.signedKeys = {"exchangeId"};
    // A lost poll is asked again on the next tick, without a word.
    post.toasts = RequestRoad::Toasts::none;
    ServerPost::send(poll_, std::move(post), [this](const Reply& reply) { didPoll(reply); });
}

void ChargeReturnViewController::didPoll(const Reply& reply) {
    // Answers that arrive after a final one are dropped.
    if (finished_) return;
    // The session has ended: nothing more can be asked of this withdrawal, which the server has
    // taken. The page says so while the user reads it; the records show the rest after a login.
    if (answeredLoggedOut(reply)) {
        finished_ = true;
        processTimer.invalidate();
        progressBarView->pause();
        return creatTakenView();
    }
    const WithdrawOutcome::Outcome outcome = WithdrawOutcome::of(reply);
    // A pending answer leaves the timer running, so the next tick asks again.
    if (outcome.kind == WithdrawOutcome::Kind::pending) return;
    finished_ = true;
    processTimer.invalidate();
    progressBarView->pause();
    if (outcome.kind == WithdrawOutcome::Kind::succeeded) return creatSuccessView();
    // creatErrorView reads the failure's type and message from this.
    dataDic = outcome;
    creatErrorView();
}

// The result image takes the ring's frame, so it appears where the ring and its count were.
void ChargeReturnViewController::showResult(const char* image, const char* sign) {
    progressBarView->setHidden(true);
    processLabel->setHidden(true);
    resultImg->setImage(Image::named(image));
    signLB->setText(sign);
}

void ChargeReturnViewController::creatSuccessView() {
    showSuccess("提现申请成功，请耐心等待银行卡资金到账");
}

void ChargeReturnViewController::creatTakenView() {
    showSuccess(kTakenText);
}

void ChargeReturnViewController::showSuccess(const char* description) {
    showResult("tixian_duigou", "Success!");
    descLB->setText(description);
    actionBtn->setTitle("查看交易记录");
    actionBtn->addTarget(sharedSelf<ChargeReturnViewController>(), &ChargeReturnViewController::successClick,
                         ControlEvent::TouchUpInside);
}

void ChargeReturnViewController::creatErrorView() {
    showResult("tixian_tishi", "Error!");
    const auto self = sharedSelf<ChargeReturnViewController>();
    // Type 3 carries the server's own message and leads back to the form; type 4 shows a fixed
    // text and offers the hotline.
    if (dataDic.type == 3) {
        descLB->setText(dataDic.message);
        actionBtn->setTitle("返回提现页面");
        actionBtn->addTarget(self, &ChargeReturnViewController::errorClick, ControlEvent::TouchUpInside);
    } else if (dataDic.type == 4) {
        descLB->setText("提现异常，请联系客服");
        actionBtn->setTitle(Hotline::hyphenated());
        actionBtn->addTarget(self, &ChargeReturnViewController::telAction, ControlEvent::TouchUpInside);
    }
}

void ChargeReturnViewController::creatBottomView() {
    const Rect screen = Screen::main().bounds();
    // The panel is 160 high and ends 64 points above the screen's bottom: on a 667-point screen it
    // spans 443 to 603.
    bottomView = std::make_shared<View>(Rect{0, screen.height() - 224, screen.width(), 160});
    bottomView->setBackgroundColor(Palette::kBackgroundPale);
    auto mark = std::make_shared<ImageView>(Rect{10, 22.5, 17.5, 17.5});
    mark->setImage(Image::named("gantanhao"));
    bottomView->addSubview(mark);
    auto title = std::make_shared<Label>(Rect{30, 20, 100, 20});
    title->setText("温馨提示：");
    title->setFont(Font::systemFont(18));
    title->setTextAlignment(TextAlignment::Left);
    bottomView->addSubview(title);
    auto notice = std::make_shared<Label>(Rect{30, 40, screen.width() - 60, 80});
    notice->setText(kNotice);
    notice->setFont(Font::systemFont(13));
    notice->setLineBreakMode(LineBreakMode::WordWrapping);
    notice->setNumberOfLines(0);
    // On a narrow screen the notice needs more lines than its place holds: it grows downward.
    growToHoldText(*notice);
    bottomView->addSubview(notice);
    auto hotline = Button::withType(ButtonType::Custom);
    // Placed after growToHoldText, so the hotline is measured against the grown frame.
    const Point origin = hotlineOrigin(screen, *notice);
    hotline->setFrame({origin.x, origin.y, kHotlineSize.width, kHotlineSize.height});
    hotline->setTitle(Hotline::hyphenated());
    hotline->titleLabel()->setFont(Font::systemFont(13));
    hotline->setTitleColor(Color::systemTint());
    hotline->addTarget(sharedSelf<ChargeReturnViewController>(), &ChargeReturnViewController::telAction,
                       ControlEvent::TouchUpInside);
    bottomView->addSubview(hotline);
    view()->addSubview(bottomView);
}

void ChargeReturnViewController::successClick() {
    // The records open only when requireLogin returns true.
    if (!requireLogin(*this)) return;
    const auto navigation = navigationController();
    // A page outside a navigation stack has nowhere to push the records.
    if (!navigation) return;
    navigation->pushViewController(
        Storyboard::named(kMainStoryboard)->instantiateViewControllerWithIdentifier(kTradRecordScene), true);
}

void ChargeReturnViewController::errorClick() {
    // Goes back to the page beneath, which is the withdraw form that pushed this one.
    if (const auto navigation = navigationController()) navigation->popViewController(true);
}

void ChargeReturnViewController::telAction() {
    Hotline::showCallAlert();
}
