/*
 * Builds and runs the transfer-in page. creatView lays out the figures band, the minimum and step
 * labels, the amount row, the income preview, the agreement link, 立即转入 and a hidden agreement
 * cover; setData loads the product into listDic. Each edit asks for an income preview through
 * interest_. 立即转入 runs GoBtnClick, then renzheng (the pay question through pay_), then didPrepay,
 * which checks identity, card, trade password, login and the rule before pushBuyVC hands
 * checkedAmount_ and cashBalance to the payment page. isSetTradePwd picks which not-ready overlay
 * shows and where its button leads.
 */
#include "Classes/wealth/JJBInViewController.h"

#include <algorithm>
#include <cmath>

#include "Classes/common/ViewControllerAdditions.h"
#include "Classes/funding/FundingRoutes.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/net/SystemBusy.h"
#include "Classes/purchase/PurchaseRoutes.h"
#include "Classes/ui/AmountLabel.h"
#include "Classes/ui/LabelContentSize.h"
#include "Classes/ui/Metrics.h"
#include "Classes/ui/NotReadyOverlay.h"
#include "Classes/ui/Palette.h"
#include "Classes/wealth/JJBAgreement.h"
#include "Classes/wealth/JJBFormat.h"
#include "Classes/wealth/WealthPost.h"
#include "Platform/Foundation/Decimal.h"
#include "Platform/UIKit/Color.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/TapGestureRecognizer.h"
#include "Platform/UIKit/TextView.h"

using namespace platform;

namespace {

// The daily-income line's height, one line of it; the agreement line's, and its margin.
constexpr double kIncomeLineHeight = 20;
// Height of the consent line and the link line when the link wraps under the words.
constexpr double kAgreementLine = 20;
// Space kept between the link and each side of the screen.
constexpr double kAgreementMargin = 10;

std::shared_ptr<Label> label(const Rect& frame, const std::string& text, double size, const Color& color,
                             TextAlignment alignment = TextAlignment::Left) {
    auto made = std::make_shared<Label>(frame);
    made->setText(text);
    made->setFont(Font::systemFont(size));
    made->setTextColor(color);
    made->setTextAlignment(alignment);
    return made;
}

// A one-point separator in the page's background colour.
std::shared_ptr<View> line(const Rect& frame) {
    auto made = std::make_shared<View>(frame);
    made->setBackgroundColor(Color::groupTableViewBackground());
    return made;
}

std::shared_ptr<Button> orangeButton(const Rect& frame, const std::string& title) {
    auto button = Button::withType(ButtonType::Custom);
    button->setFrame(frame);
    button->setTitle(title);
    button->setTitleColor(Color::white());
    button->setBackgroundColor(Color::orange());
    button->setCornerRadius(Metrics::kCornerRadius);
    return button;
}

}  // namespace

void JJBInViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    setTitleForNavigation(*this, "鲸鲸宝");
    view()->setBackgroundColor(Color::groupTableViewBackground());
    auto tap =
        std::make_shared<TapGestureRecognizer>([weak = weakSelf<JJBInViewController>()](GestureRecognizer&) {
            if (const auto screen = weak.lock()) screen->hideKeyboard();
        });
    // Taps still reach the field and the buttons; the tap only hides the keyboard as well.
    tap->setCancelsTouchesInView(false);
    view()->addGestureRecognizer(tap);
    // The labels that didLoadProduct fills are made by creatView, the next call.
    setData();
    creatView();
}

StatusBarStyle JJBInViewController::preferredStatusBarStyle() const {
    return StatusBarStyle::LightContent;
}

void JJBInViewController::viewDidAppear(bool animated) {
    ViewController::viewDidAppear(animated);
    // A pre-pay answer that came while the page was covered shows its overlay now.
    backView.screenDidAppear(*this);
}

void JJBInViewController::viewWillDisappear(bool animated) {
    ViewController::viewWillDisappear(animated);
    // Takes the overlay off the window so it does not lie over the next screen; viewDidAppear puts
    // it back.
    backView.hide();
}

// --- Views ------------------------------------------------------------------------------

void JJBInViewController::creatView() {
    const double W = Screen::main().bounds().width();
    // H leaves out the bars, so the bottom rows (H - 100, H - 70) are measured within the content
    // area.
    const double H = Screen::main().bounds().height() - Metrics::kBarsHeight;
    buildHeader(W);

    // The minimum sits on the left half and the step sits right-aligned on the right half, under
    // the band, which is 100 high.
    qigouLB = label({15, 110, W / 2 - 15, 20}, "", 13, Color::gray());
    dizengLB = label({W / 2, 110, W / 2 - 15, 20}, "", 13, Color::gray(), TextAlignment::Right);
    view()->addSubview(qigouLB);
    view()->addSubview(dizengLB);

    auto row = std::make_shared<View>(Rect{0, 140, W, 50});
    row->setBackgroundColor(Color::white());
    row->addSubview(label({15, 0, 80, 50}, "转入金额", 15, Color::black()));
    // The field spans from 95 to W - 45, leaving room for the unit label at W - 40.
    moneyTF = std::make_shared<TextField>(Rect{95, 5, W - 140, 40});
    moneyTF->setPlaceholder("建议转入100元以上");
    moneyTF->setKeyboardType(KeyboardType::DecimalPad);
    moneyTF->setReturnKeyType(ReturnKeyType::Done);
    moneyTF->setDelegate(weakSelf<TextFieldDelegate>());
    // Fires on every edit, so each keystroke asks for a new preview.
    moneyTF->addTarget(sharedSelf<JJBInViewController>(), &JJBInViewController::textFieldDidChange,
                       ControlEvent::EditingChanged);
    row->addSubview(moneyTF);
    row->addSubview(label({W - 40, 0, 25, 50}, "元", 15, Color::black()));
    view()->addSubview(row);

    yujiLB = label({15, 195, W - 30, kIncomeLineHeight}, "", 13, Color::gray());
    // Unlimited lines let the text wrap; showIncomeLine sets the height.
    yujiLB->setNumberOfLines(0);
    view()->addSubview(yujiLB);

    auto consent = label({10, H - 100, 170, 20}, "点击立即转入即表示您同意并签署", 11, Color::gray());
    view()->addSubview(consent);
    xieyiBtn = Button::withType(ButtonType::Custom);
    xieyiBtn->setFrame({180, H - 100, 170, 20});
    xieyiBtn->setTitle(JJBAgreement::kLinkTitle);
    xieyiBtn->setTitleColor(Palette::kJjbBlue);
    xieyiBtn->titleLabel()->setFont(Font::systemFont(11));
    xieyiBtn->addTarget(sharedSelf<JJBInViewController>(), &JJBInViewController::xieyiBtnClick,
                        ControlEvent::TouchUpInside);
    view()->addSubview(xieyiBtn);
    // A screen too narrow for the words and the link side by side has the link on the line
    // under the words, as wide as its title, so that it shows whole with its "》".
    if (xieyiBtn->frame().maxX() > W - kAgreementMargin) {
        consent->setFrame({10, H - 100 - kAgreementLine, 170, kAgreementLine});
        // Rounded up so a fractional width does not cut off the last character; the width is also
        // capped at W - 20.
        const double link = std::ceil(xieyiBtn->titleLabel()->intrinsicContentSize().width);
        xieyiBtn->setFrame({10, H - 100, std::min(link, W - 2 * kAgreementMargin), kAgreementLine});
    }

    GoBtn = orangeButton({10, H - 70, W - 20, 50}, "立即转入");
    GoBtn->addTarget(sharedSelf<JJBInViewController>(), &JJBInViewController::GoBtnClick,
                     ControlEvent::TouchUpInside);
    view()->addSubview(GoBtn);

    // Built last so the cover is added after every other view and lies above them all.
    buildAgreement(W, H);
}

void JJBInViewController::buildHeader(double W) {
    auto band = std::make_shared<View>(Rect{0, 0, W, 100});
    band->setBackgroundColor(Color::white());
    // Three equal columns, with separators at one third and two thirds of the width.
    const double column = W / 3;
    const char* titles[] = {"预期年化收益率", "已加入人数", "累计投资金额"};
    RateLB = label({0, 45, column, 35}, "", 25, Color::orange(), TextAlignment::Center);
    numLB = label({column, 45, column, 35}, "", 15, Color::gray(), TextAlignment::Center);
    moneyLB = label({2 * column, 45, column, 35}, "", 15, Color::gray(), TextAlignment::Center);
    keepFigureWhole(*RateLB);
    keepFigureWhole(*numLB);
    keepFigureWhole(*moneyLB);
    for (int index = 0; index < 3; ++index)
        band->addSubview(
            label({index * column, 15, column, 20}, titles[index], 13, Color::gray(), TextAlignment::Center));
    band->addSubview(RateLB);
    band->addSubview(numLB);
    band->addSubview(moneyLB);
    band->addSubview(line({column, 0, 1, 100}));
    band->addSubview(line({2 * column, 0, 1, 100}));
    view()->addSubview(band);
}

void JJBInViewController::buildAgreement(double W, double H) {
    // The cover fills the content area and stays hidden until the link is tapped.
    xieyiView = std::make_shared<View>(Rect{0, 0, W, H});
    xieyiView->setBackgroundColor(Palette::kDimmingCover);
    xieyiView->setHidden(true);

    auto heading = Button::withType(ButtonType::Custom);
    heading->setFrame({20, 45, W - 40, 45});
    heading->setTitle(JJBAgreement::kTitle);
    heading->setTitleColor(Palette::kSkyBlue);
    heading->setBackgroundImage(Image::named("zhucexieyi"));
    xieyiView->addSubview(heading);

    // The paper image and the text view share one frame, with the text on a clear background. The
    // frame ends at 90 + (H - 250) = H - 160, exactly where the 知道了 button starts.
    const Rect textFrame{20, 90, W - 40, H - 250};
    auto paper = std::make_shared<ImageView>(textFrame);
    paper->setImage(Image::named("wenzibeijing"));
    xieyiView->addSubview(paper);
    auto text = std::make_shared<TextView>(textFrame);
    text->setBackgroundColor(Color::clear());
    text->setEditable(false);
    text->setText(JJBAgreement::text());
    xieyiView->addSubview(text);

    auto known = Button::withType(ButtonType::Custom);
    known->setFrame({20, H - 160, W - 40, 45});
    known->setBackgroundImage(Image::named("zhucexieyi-xiamian"));
    known->setTitle("知道了");
    known->setTitleColor(Color::black());
    known->addTarget(sharedSelf<JJBInViewController>(), &JJBInViewController::knownAction,
                     ControlEvent::TouchUpInside);
    xieyiView->addSubview(known);
    view()->addSubview(xieyiView);
}

void JJBInViewController::xieyiBtnClick() {
    // The link toggles the cover; 知道了 only hides it.
    xieyiView->setHidden(!xieyiView->isHidden());
}

void JJBInViewController::knownAction() {
    xieyiView->setHidden(true);
}

void JJBInViewController::hideKeyboard() {
    // The field does not exist until creatView has run.
    if (moneyTF) moneyTF->resignFirstResponder();
}

// --- Product ----------------------------------------------------------------------------

void JJBInViewController::setData() {
    // The reply callback captures `this` and writes the labels made by creatView.
    ServerPost::send(product_, wealthPost(kProductPath),
                     [this](const Reply& reply) { didLoadProduct(reply); });
}

void JJBInViewController::didLoadProduct(const Reply& reply) {
    // A refusal leaves the page as it was, silently: no minimum or step known yet.
    if (reply.refused()) return;
    if (!reply.succeeded()) return showWealthFailure(reply, kSystemBusy);
    const ValueRef product = reply.msg();
    // A msg that is not a dictionary leaves listDic null, so a later rule check gives noProduct.
    if (!product.isDictionary()) return;
    // Copied so the product outlives the reply; didPrepay judges amounts by it.
    listDic = product.copy();
    // Kept for every later income line.
    yujiDate = jjbText(product["calcDate"]);
    const JJBInFigures figures = jjbInFigures(product);
    RateLB->setText(figures.rate);
    numLB->setText(figures.people);
    moneyLB->setText(figures.invested);
    qigouLB->setText(figures.minimum);
    dizengLB->setText(figures.step);
}

// --- Income preview ---------------------------------------------------------------------

void JJBInViewController::textFieldDidChange() {
    yujishouyi();
}

void JJBInViewController::yujishouyi() {
    const std::string amount = moneyTF->text();
    // Only a plain amount is previewed. Cancelling the pending request stops an older answer from
    // writing the line after it is cleared.
    if (!Decimal::parseUserAmount(amount)) {
        // Nothing to preview: the line must not keep an income of another amount.
        interest_.cancel();
        showIncomeLine("");
        return;
    }
    ServerPost::send(interest_, wealthPost(kInterestPath, Value{{"amount", amount}}),
                     [this, amount](const Reply& reply) {
                         // Example: the user types "10", then "100"; the answer for "10" arrives
                         // while the field holds "100" and is dropped.
                         if (moneyTF->text() != amount) return;  // the user has typed on
                         if (!reply.succeeded()) return showWealthFailure(reply, reply.refusalText());
                         showIncomeLine(jjbIncomeLine(reply.msg()["interest"], yujiDate));
                     });
}

// On a narrow screen the line wraps and grows downward from its place.
void JJBInViewController::showIncomeLine(const std::string& text) {
    yujiLB->setText(text);
    const Rect frame = yujiLB->frame();
    // The height goes back to one line before growing, so a shorter text shrinks the label again.
    yujiLB->setFrame({frame.x(), frame.y(), frame.width(), kIncomeLineHeight});
    growToHoldText(*yujiLB);
}

// --- 立即转入 ------------------------------------------------------------------------------

void JJBInViewController::GoBtnClick() {
    // Without a login nothing is asked: a session that ended (under this page or elsewhere)
    // leads to the login first, not to a question the server answers for nobody.
    if (!requireLogin(*this)) return;
    const auto amount = Decimal::parseUserAmount(moneyTF->text());
    // An amount of zero is refused here, before anything is sent.
    if (!amount || amount->isZero())
        return ProgressHUD::showErrorWithStatus("请输入正确的金额", HUDMaskType::Black);
    renzheng();
}

void JJBInViewController::renzheng() {
    // The amount the server is asked about is the one checked and handed on, whatever the
    // field holds by the time the answer comes.
    const std::string amount = moneyTF->text();
    ServerPost::send(pay_, wealthPost(kPayPath, Value{{"bidAmount", amount}}),
                     [this, amount](const Reply& reply) {
                         checkedAmount_ = amount;
                         didPrepay(reply);
                     });
}

void JJBInViewController::didPrepay(const Reply& reply) {
    const ValueRef answer = reply.msg();
    // Returns when answeredLoggedOut reports a logged-out answer, before any field of the answer
    // is read.
    if (answeredLoggedOut(reply)) return;  // the login is on its way
    if (!reply.succeeded() || !answer.isDictionary()) return showWealthFailure(reply, kSystemBusy);
    // Kept before the checks, because pushBuyVC passes it to the payment page.
    cashBalance = answer["cashBalance"].copy();
    // A missing identity or card is checked first and picks the card-binding overlay
    // (isSetTradePwd true, goBtnClick1). Only then does a missing trade password pick the password
    // overlay (false, goBtnClick2).
    if (answer["isRealNameVerified"].integerValue() == 0 || answer["isBankCardBind"].integerValue() == 0) {
        isSetTradePwd = true;
        return notBindBankAlert();
    }
    if (answer["hasSetTradePwd"].integerValue() == 0) {
        isSetTradePwd = false;
        return notBindBankAlert();
    }
    // The login is checked again, since the session may have ended while the question was on its
    // way.
    if (!requireLogin(*this)) return;
    const auto amount = Decimal::parseUserAmount(checkedAmount_);
    // An amount that no longer parses is treated like an unknown product.
    const JJBInRule rule = amount ? checkTransferInRule(*amount, ValueRef(listDic)) : JJBInRule::noProduct;
    if (rule == JJBInRule::noProduct) {
        // No minimum or step to judge by: nothing is bought on a guess; the product is asked
        // for again.
        ProgressHUD::showErrorWithStatus(kSystemBusy);
        // Asks for the product again, so a later tap has a minimum and a step to judge by.
        return setData();
    }
    if (rule != JJBInRule::passes) return ProgressHUD::showErrorWithStatus(jjbInRuleText(rule));
    pushBuyVC();
}

void JJBInViewController::pushBuyVC() {
    const auto navigation = navigationController();
    if (!navigation) return;
    // A balance that is absent or unreadable is passed as a default Decimal.
    const Decimal balance = Decimal::fromValue(ValueRef(cashBalance)).value_or(Decimal());
    navigation->pushViewController(makeJJBPaymentControllerViewController(checkedAmount_, balance), true);
}

// --- Not-ready overlay ------------------------------------------------------------------

void JJBInViewController::notBindBankAlert() {
    // Laid over the whole window, so it covers the navigation bar too.
    NotReadyOverlay overlay = NotReadyOverlay::beforeBuying(isSetTradePwd, Color::orange());
    // Only the card-binding overlay gets the 15-point message font.
    if (isSetTradePwd) overlay.setMessageFont(Font::systemFont(15));
    // The overlay is held by backView; backBtnClick removes it, and the second button picks the
    // next screen by isSetTradePwd.
    overlay.show(backView, sharedSelf<JJBInViewController>(), &JJBInViewController::backBtnClick,
                 isSetTradePwd ? &JJBInViewController::goBtnClick1 : &JJBInViewController::goBtnClick2);
}

void JJBInViewController::backBtnClick() {
    backView.remove();
}

void JJBInViewController::goBtnClick1() {
    // The overlay comes off first so that it does not lie over the pushed screen, and the login is
    // checked again before pushing.
    backBtnClick();
    if (!requireLogin(*this)) return;
    if (const auto navigation = navigationController())
        navigation->pushViewController(makeRealBindCardViewController("", ""), true);
}

void JJBInViewController::goBtnClick2() {
    backBtnClick();
    if (!requireLogin(*this)) return;
    if (const auto navigation = navigationController())
        navigation->pushViewController(makeSetTradViewController(), true);
}

// --- Keyboard ---------------------------------------------------------------------------

void JJBInViewController::textFieldDidBeginEditing(TextField& field) {
    // The lift moves the page's view for the keyboard; the begin and end calls must come in pairs
    // for it to move back.
    lift.textFieldDidBeginEditing(*view(), field);
}

void JJBInViewController::textFieldDidEndEditing(TextField& field) {
    lift.textFieldDidEndEditing(*view(), field);
}

bool JJBInViewController::textFieldShouldReturn(TextField& field) {
    // The return key closes the keyboard.
    field.resignFirstResponder();
    return true;
}
