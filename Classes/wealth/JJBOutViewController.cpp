/*
 * Runs the transfer-out form. On load it builds the amount row, the password row and the confirm
 * button, then asks for the available amount, which fills the caption and kezhuan. A confirm tap
 * checks the login, the typed amount and the password, stores the amount and the prior available
 * amount in sent_, and posts the redemption through redeem_. A clear answer opens the result page.
 * A lost answer starts a check through outcome_: it rereads the available amount, then the newest
 * records, and either opens that transfer's result or covers the page in the checking state.
 */
#include "Classes/wealth/JJBOutViewController.h"

#include "Classes/common/ViewControllerAdditions.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/net/SystemBusy.h"
#include "Classes/ui/AmountLabel.h"
#include "Classes/ui/Metrics.h"
#include "Classes/ui/OutcomeCheckView.h"
#include "Classes/wealth/JJBFormat.h"
#include "Classes/wealth/JJBRecordFormat.h"
#include "Classes/wealth/JJBResultViewController.h"
#include "Classes/wealth/WealthPost.h"
#include "Platform/UIKit/Color.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/TapGestureRecognizer.h"

using namespace platform;

namespace {

// Shown for an amount that does not parse, or for a form that fails jjbOutPasses against kezhuan.
constexpr const char* kCheckFailed = "输入有误，请重新输入";

std::shared_ptr<Label> caption(const Rect& frame, const std::string& text) {
    auto label = std::make_shared<Label>(frame);
    label->setText(text);
    label->setFont(Font::systemFont(15));
    return label;
}

std::shared_ptr<TextField> field(const Rect& frame, const std::string& placeholder, KeyboardType keyboard) {
    auto made = std::make_shared<TextField>(frame);
    made->setPlaceholder(placeholder);
    made->setKeyboardType(keyboard);
    made->setReturnKeyType(ReturnKeyType::Done);
    return made;
}

}  // namespace

// True from the confirm tap until the redemption's answer is handled, and through each check
// request. Once the checking cover is set it stays true, since nothing here clears checking_.
bool JJBOutViewController::holdsMoneyOutcome() const {
    return checking_ || redeem_.inFlight() || outcome_.inFlight();
}

void JJBOutViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    setTitleForNavigation(*this, "转出到余额");
    view()->setBackgroundColor(Color::groupTableViewBackground());
    // The background tap holds the screen weakly, so the gesture keeps no screen alive, and it
    // does nothing once the screen is gone.
    auto tap =
        std::make_shared<TapGestureRecognizer>([weak = weakSelf<JJBOutViewController>()](GestureRecognizer&) {
            if (const auto screen = weak.lock()) screen->hideKeyboard();
        });
    // Touches still reach the buttons and fields under the tap, so a tap on 全部转出 or 确认转出 both
    // hides the keyboard and acts.
    tap->setCancelsTouchesInView(false);
    view()->addGestureRecognizer(tap);
    // The views must exist before setData, because didLoadAvailable writes into kezhuanLB.
    creatView();
    setData();
}

StatusBarStyle JJBOutViewController::preferredStatusBarStyle() const {
    return StatusBarStyle::LightContent;
}

void JJBOutViewController::creatView() {
    const double W = Screen::main().bounds().width();
    const double H = Screen::main().bounds().height() - Metrics::kBarsHeight;

    // The two white rows sit at y 40 and 91, each 50 high, so a 1-point strip of the grey
    // background shows between them.
    kezhuanLB = std::make_shared<Label>(Rect{15, 10, W - 30, 20});
    kezhuanLB->setFont(Font::systemFont(13));
    kezhuanLB->setTextColor(Color::gray());
    keepFigureWhole(*kezhuanLB);
    view()->addSubview(kezhuanLB);

    auto amountRow = std::make_shared<View>(Rect{0, 40, W, 50});
    amountRow->setBackgroundColor(Color::white());
    amountRow->addSubview(caption({15, 0, 80, 50}, "金额"));
    // On a 375-point screen the field spans 95 to 285 and the 全部转出 button spans 290 to 365, so
    // they never overlap.
    moneyTF = field({95, 5, W - 185, 40}, "请输入转出金额", KeyboardType::DecimalPad);
    moneyTF->setDelegate(weakSelf<TextFieldDelegate>());
    amountRow->addSubview(moneyTF);
    quanbaoBtn = Button::withType(ButtonType::Custom);
    quanbaoBtn->setFrame({W - 85, 10, 75, 30});
    quanbaoBtn->setTitle("全部转出");
    quanbaoBtn->setTitleColor(Color::orange());
    quanbaoBtn->titleLabel()->setFont(Font::systemFont(13));
    quanbaoBtn->setBackgroundImage(Image::named("quanbuzhuanselect"));
    quanbaoBtn->addTarget(sharedSelf<JJBOutViewController>(), &JJBOutViewController::AllInAct,
                          ControlEvent::TouchUpInside);
    amountRow->addSubview(quanbaoBtn);
    view()->addSubview(amountRow);

    auto passwordRow = std::make_shared<View>(Rect{0, 91, W, 50});
    passwordRow->setBackgroundColor(Color::white());
    passwordRow->addSubview(caption({15, 0, 80, 50}, "交易密码"));
    pwdTF = field({95, 5, W - 110, 40}, "请输入交易密码", KeyboardType::NumbersAndPunctuation);
    pwdTF->setSecureTextEntry(true);
    pwdTF->setDelegate(weakSelf<TextFieldDelegate>());
    passwordRow->addSubview(pwdTF);
    view()->addSubview(passwordRow);

    GoBtn = Button::withType(ButtonType::Custom);
    // H is the screen height less the bars, so the button's bottom sits 20 points above the
    // content's bottom.
    GoBtn->setFrame({10, H - 70, W - 20, 50});
    GoBtn->setTitle("确认转出");
    GoBtn->setTitleColor(Color::white());
    GoBtn->setBackgroundColor(Color::orange());
    GoBtn->setCornerRadius(Metrics::kCornerRadius);
    GoBtn->addTarget(sharedSelf<JJBOutViewController>(), &JJBOutViewController::GoBtnClick,
                     ControlEvent::TouchUpInside);
    view()->addSubview(GoBtn);
}

void JJBOutViewController::hideKeyboard() {
    if (moneyTF) moneyTF->resignFirstResponder();
    if (pwdTF) pwdTF->resignFirstResponder();
}

void JJBOutViewController::setData() {
    // available_ holds this request; GoBtnClick checks it so it never asks twice at once.
    ServerPost::send(available_, wealthPost(kAvailablePath),
                     [this](const Reply& reply) { didLoadAvailable(reply); });
}

void JJBOutViewController::didLoadAvailable(const Reply& reply) {
    // On failure kezhuan and availableKnown_ stay as they were, so a later confirm tap asks again.
    if (!reply.succeeded()) return showWealthFailure(reply, kSystemBusy);
    const ValueRef answer = reply.msg();
    // Set before the amount is read, so an answer counts as known even when jjbAvailable gives no
    // amount.
    availableKnown_ = true;
    kezhuan = jjbAvailable(answer["amountCanOut"]);
    kezhuanLB->setText("可转出金额：" + jjbText(answer["amountCanOutCN"]) + "元（总额" +
                       jjbText(answer["amountTotalCN"]) + "元）");
}

void JJBOutViewController::AllInAct() {
    // Each tap flips the state. The first writes kezhuan's text into the field, or an empty text
    // when it is unknown; the second clears the field.
    isAllIn = !isAllIn;
    if (isAllIn) {
        quanbaoBtn->setBackgroundImage(Image::named("quanbuzhuan"));
        moneyTF->setText(kezhuan ? kezhuan->toString() : std::string());
    } else {
        quanbaoBtn->setBackgroundImage(Image::named("quanbuzhuanselect"));
        moneyTF->setText("");
    }
}

bool JJBOutViewController::shouldChangeCharactersInRange(TextField& field, TextRange range,
                                                         const std::string& replacement) {
    // Only the amount is filtered; the password field takes any change.
    if (&field != moneyTF.get()) return true;
    // The refusal is judged from the current text, the range and the replacement. When there is
    // one, its message shows and the edit is dropped.
    const auto refusal = jjbOutAmountRefusal(field.text(), range, replacement);
    if (refusal) ProgressHUD::showErrorWithStatus(*refusal);
    return !refusal;
}

void JJBOutViewController::GoBtnClick() {
    // One tap, one redemption; once one is being checked, none from this page.
    if (redeem_.inFlight() || outcome_.inFlight() || checking_) return;
    // Without a login the tap ends here and nothing is sent.
    if (!requireLogin(*this)) return;
    const std::string amount = moneyTF->text();
    const auto typed = Decimal::parseUserAmount(amount);
    // Before the available amount has come, the form is judged with the typed amount in kezhuan's
    // place. A form that passes this way is not called wrong; the available amount is asked for
    // instead, unless that request is already on its way.
    if (!availableKnown_ && jjbOutPasses(amount, typed, pwdTF->text())) {
        // Nothing is judged against an available amount that has not come: it is asked for again.
        ProgressHUD::showErrorWithStatus(kSystemBusy);
        if (!available_.inFlight()) setData();
        return;
    }
    // Both must agree: an amount that does not parse is refused even when the text check would let
    // it through.
    if (!typed || !jjbOutPasses(amount, kezhuan, pwdTF->text())) {
        return ProgressHUD::showErrorWithStatus(kCheckFailed);
    }
    // Kept before sending so a lost answer can be checked. With 100.00 available and 30.00 sent,
    // availableBefore is 100.00. An unknown available amount is kept as a default Decimal.
    sent_ = Sent{*typed, kezhuan.value_or(Decimal())};
    // The amount goes as the typed text, not as the parsed Decimal.
    ServerPost post = wealthPost(kRedeemPath, Value{{"amountOut", amount}, {"tradePassword", pwdTF->text()}});
    post.movesMoney = true;
    ServerPost::send(
        redeem_, std::move(post), [this](const Reply& reply) { didRedeem(reply); }, Spinner{});
}

void JJBOutViewController::didRedeem(const Reply& reply) {
    // The server may have moved the money: what it shows now decides, never a second tap.
    if (reply.outcomeUnknown()) return checkRedemption();
    if (answeredLoggedOut(reply)) return;  // the login is on its way
    const ValueRef answer = reply.msg();
    if (!reply.succeeded()) {
        // A refusal says why in `info`; without one the user still learns it failed.
        const std::string info = reply.refused() ? jjbText(answer["info"]) : std::string();
        return showWealthFailure(reply, info.empty() ? kSystemBusy : info);
    }
    // The server's recordId becomes the result page's orderId.
    showResult(jjbText(answer["recordId"]));
}

void JJBOutViewController::showResult(const std::string& recordId) {
    auto result = std::make_shared<JJBResultViewController>();
    // With iszhuanchu set and iszhuanru not, the result page asks for the transfer out under this
    // id.
    result->orderId = recordId;
    result->iszhuanchu = true;
    if (const auto navigation = navigationController()) navigation->pushViewController(result, true);
}

// The answer with the transfer's record was lost. The available amount shows whether the money
// went: down by the amount sent, it did, and the newest transfer out of that amount in the
// records is the one whose result opens.
void JJBOutViewController::checkRedemption() {
    // The keyboard goes down before the checking spinner covers the page.
    hideKeyboard();
    ServerPost post = wealthPost(kAvailablePath);
    // No error toasts: a failed check ends in the checking cover, not in a message.
    post.toasts = RequestRoad::Toasts::none;
    ServerPost::send(
        outcome_, std::move(post), [this](const Reply& reply) { didCheckAvailable(reply); },
        Spinner::of(*this, OutcomeCheckView::kCheckingStatus));
}

void JJBOutViewController::didCheckAvailable(const Reply& reply) {
    // A failed answer or an unparsable amountCanOut counts as no proof.
    const auto available = reply.succeeded() ? Decimal::fromValue(reply.msg()["amountCanOut"]) : std::nullopt;
    // The money went when the new amount is at most availableBefore less the amount. With 100.00
    // before and 30.00 sent, 70.00 now goes on to the records, while 100.00 now covers the page;
    // so does a missing sent_.
    if (!available || !sent_ || *available > sent_->availableBefore - sent_->amount) return showChecking();
    ServerPost post = jjbRecordsPost();
    // Page 0 of ten records: only the newest ten are searched for the transfer.
    post.fields = Value{{"pageNum", "0"}, {"pageSize", "10"}};
    post.toasts = RequestRoad::Toasts::none;
    ServerPost::send(
        outcome_, std::move(post), [this](const Reply& records) { didCheckRecords(records); },
        Spinner::of(*this, OutcomeCheckView::kCheckingStatus));
}

void JJBOutViewController::didCheckRecords(const Reply& reply) {
    const auto recordId =
        reply.succeeded() && sent_ ? jjbNewestTransferOut(reply.msg()["data"], sent_->amount) : std::nullopt;
    if (!recordId) return showChecking();
    showResult(*recordId);
}

// Nothing shows the transfer yet, which is no proof that it failed.
void JJBOutViewController::showChecking() {
    // Once checking_ is set, holdsMoneyOutcome is true and GoBtnClick ignores every tap, because
    // nothing here resets it.
    checking_ = OutcomeCheckView::cover(*this, kCheckingTitle);
}

void JJBOutViewController::textFieldDidBeginEditing(TextField& field) {
    // Begin and end go to the same lift with the same view, so the pair must stay matched.
    lift.textFieldDidBeginEditing(*view(), field);
}

void JJBOutViewController::textFieldDidEndEditing(TextField& field) {
    lift.textFieldDidEndEditing(*view(), field);
}

bool JJBOutViewController::textFieldShouldReturn(TextField& field) {
    // The Done key only dismisses the keyboard; it never submits the form.
    field.resignFirstResponder();
    return true;
}
