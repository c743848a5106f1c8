/*
 * Builds the withdrawal progress page in code inside a scroll view. When `recordId` is set, it
 * asks the server once for that withdrawal's state. The views are held only as weak pointers, so
 * each later update locks them and skips any that is gone. didGetStatus writes the three stage
 * times and passes `status` to TiXianDetailFormat::displayFor. Only the images, colours and texts
 * that the returned Display carries replace the laid-out page. viewDidAppear sets the content
 * size, and viewDidLayoutSubviews fits the scroll view to the view.
 */
#include "Classes/funding/TiXianDetailController.h"

#include <utility>

#include "Classes/common/StoryboardNames.h"
#include "Classes/funding/CashierRoutes.h"
#include "Classes/funding/TiXianDetailFormat.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/net/APISDK.h"
#include "Classes/ui/Hotline.h"
#include "Classes/ui/Metrics.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/NavigationBar.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/Storyboard.h"

using namespace platform;

namespace {

// The fixed scroll content height. The last block, the tips, starts at 340, and its records button
// ends at 340 + 120 + 44 = 504, so it fits with a margin.
constexpr double kContentHeight = 568;
// 36 is where the second highlighted stretch ends (31 + 5). It is the shortest text that can take
// both stretches.
constexpr size_t kTipHighlightEnd = 36;

// A multi-line, word-wrapped label added to `parent`. The caller may keep the returned pointer
// weakly, as the members do.
std::shared_ptr<Label> addLabel(View& parent, const Rect& frame, double size, const Color& colour,
                                const std::string& text = "") {
    auto label = std::make_shared<Label>(frame);
    label->setFont(Font::systemFont(size));
    label->setTextColor(colour);
    label->setText(text);
    label->setNumberOfLines(0);
    label->setLineBreakMode(LineBreakMode::WordWrapping);
    parent.addSubview(label);
    return label;
}

std::shared_ptr<ImageView> addImage(View& parent, const Rect& frame, const char* name) {
    auto image = std::make_shared<ImageView>(frame);
    image->setImage(Image::named(name));
    parent.addSubview(image);
    return image;
}

// Both helpers do nothing when the view is gone or the value is empty. This is how a Display field
// left unset keeps what the page already shows.
void setImage(const std::weak_ptr<ImageView>& view, const std::optional<std::string>& name) {
    if (const auto image = view.lock(); image && name) image->setImage(Image::named(*name));
}

void setText(const std::weak_ptr<Label>& view, const std::optional<std::string>& text) {
    if (const auto label = view.lock(); label && text) label->setText(*text);
}

}  // namespace

// The ranges are location and length: {15,5} covers offsets 15–19 and {31,5} covers offsets 31–35.
// A 35-long text is returned without attributes.
AttributedString TiXianDetailController::highlightedTip(const std::string& text) {
    AttributedString tip(text);
    if (tip.length() < kTipHighlightEnd) return tip;
    const TextAttributes highlight{.font = Font::systemFont(14), .foregroundColor = Palette::kBrandBlue};
    tip.addAttributes({15, 5}, highlight);
    tip.addAttributes({31, 5}, highlight);
    return tip;
}

void TiXianDetailController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("提现");
    buildContent();
    // The time labels are built showing "—" and are blanked here before any answer arrives. A
    // request that fails therefore leaves them empty.
    for (const auto* label : {&tiXianTimeLB, &sanTimeLB, &bankTimeLB}) {
        if (const auto shown = label->lock()) shown->setText("");
    }
    // The tip is re-set from its own current text, the kFirstTip it was built with, now with the
    // highlights.
    if (const auto tip = tiShiLB_one.lock()) tip->setAttributedText(highlightedTip(tip->text()));
    // An empty `recordId` sends nothing, so the page stays as laid out.
    if (!recordId.empty()) {
        status_.start([&](auto done) { APISDK::drawStatusWithId(recordId, done); },
                      [this](const Reply& result) { didGetStatus(result); });
    }
    // No line under the bar, for the whole stack.
    if (const auto navigation = navigationController()) {
        if (const auto hairline = navigation->navigationBar().hairlineView()) hairline->setHidden(true);
    }
}

void TiXianDetailController::viewDidAppear(bool animated) {
    BaseViewController::viewDidAppear(animated);
    // The content is the screen's width by 568. The view scrolls only when the laid-out frame is
    // shorter than that.
    if (const auto scroll = myScroll.lock())
        scroll->setContentSize({Screen::main().bounds().width(), kContentHeight});
}

void TiXianDetailController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // Made with the whole screen's height, then laid out below the navigation bar: the scroll
    // view ends where the screen does, so that the end of its content (查看交易记录 and the
    // margin below it) scrolls into view where the screen is shorter than the content.
    if (const auto scroll = myScroll.lock()) scroll->setFrame(view()->bounds());
}

// The page as the interface file lays it out: stage 1 done, stages 2 and 3 waiting.
void TiXianDetailController::buildContent() {
    // The scroll view starts with the view's bounds. viewDidLayoutSubviews sets its frame again
    // once the view is laid out.
    const double width = Screen::main().bounds().width();
    auto scroll = std::make_shared<ScrollView>(view()->bounds());
    scroll->setDelegate(weakSelf<ScrollViewDelegate>());
    view()->addSubview(scroll);
    // Only a weak pointer is kept here, because the view's subviews hold the scroll view.
    myScroll = scroll;
    auto& content = *scroll;

    // The three blocks stack at 0–110, 120–330 and 340–530. The 10-point gaps between them show
    // the background.
    auto head = std::make_shared<View>(Rect{0, 0, width, 110});
    head->setBackgroundColor(Color::white());
    content.addSubview(head);
    statusImgV = addImage(*head, {20, 25, 60, 60}, "dengdai");
    statuLaber_one = addLabel(*head, {95, 30, width - 110, 22}, 16, Color::black(), "您的提现申请已提交,");
    statuLaber_two =
        addLabel(*head, {95, 58, width - 110, 22}, 14, Palette::kTextGrey, "请耐心等待处理结果!");

    auto stages = std::make_shared<View>(Rect{0, 120, width, 210});
    stages->setBackgroundColor(Color::white());
    content.addSubview(stages);
    // Timeline dots sit at 20, 90 and 160, each 16 high. The 50-high lines start at 38 and 108, so
    // each runs from below one dot to just above the next. Stage 1 starts done and green; stages 2
    // and 3 start waiting and grey.
    oneYuanImgV = addImage(*stages, {25, 20, 16, 16}, "yiwancheng");
    oneLineImgV = addImage(*stages, {32, 38, 2, 50}, "greenxian_trade");
    twoYuanImgV = addImage(*stages, {25, 90, 16, 16}, "weichuli");
    twoLineImgV = addImage(*stages, {32, 108, 2, 50}, "grayxian_trade");
    threeYuanImgV = addImage(*stages, {25, 160, 16, 16}, "weichuli");
    addLabel(*stages, {55, 17, 160, 22}, 15, Palette::kStageDone, "提现申请已提交");
    tiXianTimeLB = addLabel(*stages, {55, 40, width - 70, 18}, 12, Palette::kTextGrey, "—");
    sanFangLB = addLabel(*stages, {55, 87, width - 70, 22}, 15, Color::black(), "第三方支付处理中");
    sanTimeLB = addLabel(*stages, {55, 110, width - 70, 18}, 12, Palette::kTextGrey, "—");
    bankLB = addLabel(*stages, {55, 157, width - 70, 22}, 15, Color::black(), "银行处理中");
    bankTimeLB = addLabel(*stages, {55, 180, width - 70, 18}, 12, Palette::kTextGrey, "—");

    auto tips = std::make_shared<View>(Rect{0, 340, width, 190});
    content.addSubview(tips);
    addLabel(*tips, {15, 5, 100, 20}, 14, Color::black(), "温馨提示：");
    // This label starts with kFirstTip, which viewDidLoad then highlights. didGetStatus may
    // replace it with a plain text.
    tiShiLB_one = addLabel(*tips, {15, 30, width - 30, 40}, 13, Palette::kTextGrey, kFirstTip);
    tiShiLB_two = addLabel(*tips, {15, 75, 190, 20}, 13, Palette::kTextGrey, "2、如有疑问，请致电客服");
    auto hotline = Button::withType(ButtonType::Custom);
    hotline->setFrame({200, 75, 110, 20});
    hotline->setTitle(Hotline::hyphenated());
    hotline->titleLabel()->setFont(Font::systemFont(13));
    hotline->setTitleColor(Palette::kBrandBlue);
    // The button takes the controller as its target through sharedSelf. Tapping it asks before
    // calling.
    hotline->addTarget(sharedSelf<TiXianDetailController>(), &TiXianDetailController::phoneCallACT,
                       ControlEvent::TouchUpInside);
    tips->addSubview(hotline);
    auto records = Button::withType(ButtonType::Custom);
    records->setFrame({15, 120, width - 30, 44});
    records->setTitle("查看交易记录");
    records->setTitleColor(Color::white());
    records->setBackgroundColor(Palette::kBrandOrange);
    records->setCornerRadius(Metrics::kCornerRadius);
    records->addTarget(sharedSelf<TiXianDetailController>(), &TiXianDetailController::recordAction,
                       ControlEvent::TouchUpInside);
    tips->addSubview(records);
}

void TiXianDetailController::didGetStatus(const Reply& result) {
    // The withdrawal's stages were the ended session's: its stack gives way to the login on its own.
    if (answeredLoggedOut(result) || result.failed()) return;
    // An error reply shows its `errorInfo` and leaves the page as it is.
    if (result.isError()) return ProgressHUD::showErrorWithStatus(result.error().errorInfo);
    // A reply that is not a dictionary is ignored silently.
    if (!result.isDictionary()) return;
    // Every field used here is read from under `msg`.
    const ValueRef msg = result.dictionary()["msg"];
    setText(tiXianTimeLB, msg["applyTime"].text());
    setText(sanTimeLB, msg["thirdpartTime"].text());
    setText(bankTimeLB, msg["bankTime"].text());

    // For example, `status` 3 sets every stage image and line, both done colours, the two lines,
    // the tip and the bank caption. An unknown status sets none of these.
    const TiXianDetailFormat::Display display = TiXianDetailFormat::displayFor(msg["status"]);
    setImage(statusImgV, display.statusImage);
    setImage(twoYuanImgV, display.stageTwoImage);
    setImage(twoLineImgV, display.lineTwoImage);
    setImage(threeYuanImgV, display.stageThreeImage);
    // The done colour is only ever applied here, never taken back, which matches a page that reads
    // its state once.
    if (const auto label = sanFangLB.lock(); label && display.stageTwoDone)
        label->setTextColor(Palette::kStageDone);
    if (const auto label = bankLB.lock(); label && display.stageThreeDone)
        label->setTextColor(Palette::kStageDone);
    setText(statuLaber_one, display.lineOne);
    setText(statuLaber_two, display.lineTwo);
    setText(tiShiLB_one, display.tip);
    // The bank caption is only given for a succeeded withdrawal.
    setText(bankLB, display.bankCaption);
}

void TiXianDetailController::phoneCallACT() {
    Hotline::showCallAlert();
}

// Without a navigation controller nothing happens. The records scene comes from this page's own
// storyboard, or from Main when the page has none, and is pushed animated.
void TiXianDetailController::recordAction() {
    const auto navigation = navigationController();
    if (!navigation) return;
    const auto board = storyboard() ? storyboard() : Storyboard::named(kMainStoryboard);
    navigation->pushViewController(board->instantiateViewControllerWithIdentifier(kTradRecordScene), true);
}
