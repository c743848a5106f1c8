// The claim detail page's buy button: the purchase checks in their order, the invitation-code
// overlay with its server check, the dialog that leads to card binding or to the trade
// password, and the hand-over to the order-confirm page.
#include "Classes/claim/ProductDetailController.h"
#include "Classes/claim/ProductDetailFormat.h"
#include "Classes/common/StoryboardNames.h"
#include "Classes/common/Tools.h"
#include "Classes/funding/FundingRoutes.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/net/NetConnection.h"
#include "Classes/net/ServerPost.h"
#include "Classes/purchase/PurchaseRoutes.h"
#include "Classes/session/Session.h"
#include "Classes/ui/NotReadyOverlay.h"
#include "Platform/Foundation/Config.h"
#include "Platform/Foundation/Decimal.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/Storyboard.h"
#include "Platform/UIKit/Utf16.h"
#include "Platform/UIKit/Window.h"

using namespace platform;
using detailformat::decimalOf;

namespace {

const char* const kInvitationPath = "claim/checkInvitationCode.htm";
const Decimal kCappedLineLimit(5000);
const Color kBuyActionOrange = Color::rgb255(236, 106, 0);

bool needsInvitationCode(const ClaimDetail& detail) {
    return ValueRef(Value(detail.hasInvitationCode)).integerValue() == 1;
}

std::shared_ptr<Label> makeHint(const Rect& frame, const std::string& text) {
    auto label = std::make_shared<Label>(frame);
    label->setTextAlignment(TextAlignment::Center);
    label->setFont(Font::systemFont(12));
    label->setTextColor(Color::rgba(0.63, 0.63, 0.63));
    label->setText(text);
    return label;
}

}  // namespace

void ProductDetailController::donAction() {
    // Ending the amount's editing applies the step rule; an amount that fails it is not bought.
    touziTX->resignFirstResponder();
    if (!amountPassesStepRule_) return;
    // Nothing is concluded from answers that have not arrived or failed.
    if (!answersArrived()) return waitForAnswers();

    if (!CanDoInvitation) return getInvitationCode();

    const ClaimDetail detail = claimInfo.value_or(ClaimDetail{});
    const int64_t canBid = detail.canBid.integerValue();
    if (canBid == 2)
        return ProgressHUD::showErrorWithStatus(
            "此活动标每位新用户仅限购1次，很遗憾，您的体验机会已经用完了!");
    if (canBid == 3)
        return ProgressHUD::showErrorWithStatus(
            "此活动标仅限于新用户体验，您已经是资深投资用户，请选择非新手专区的产品进行投资!");

    // The amount is checked exactly as typed, and exactly that text is what the order gets. A
    // text that is no plain amount is said to be one, not taken for nothing; an empty field is
    // below any minimum.
    const std::string typed = touziTX->text();
    const std::optional<Decimal> amount = Decimal::parseUserAmount(typed);
    if (!typed.empty() && !amount) return ProgressHUD::showErrorWithStatus(kNotAnAmountMessage);
    const Decimal minimum = decimalOf(detail.minBidAmount).value_or(Decimal());
    if (!amount || amount->isZero() || *amount < minimum)
        return ProgressHUD::showErrorWithStatus("未达到起投量," + detail.minBidAmount.decimalText() +
                                                "元起投");
    if (*amount > decimalOf(detail.residueValue).value_or(Decimal()))
        return ProgressHUD::showErrorWithStatus("不能超过剩余金额！");
    if (detail.titleName == detailformat::kCappedLine && *amount > kCappedLineLimit)
        return ProgressHUD::showErrorWithStatus("对不起,限购 5000 元！");
    // The step rule once more on the amount this buy sends, however its editing ended (all-in's
    // remainder excepted): one that fails it is not bought.
    if (!isAllIn && !stepRuleHolds()) return ProgressHUD::showErrorWithStatus(kStepMessage);

    if (!Session::isLoggedIn()) return push(makeLoginProViewController(), false);

    const ValueRef account(dicInfo);
    if (account["isCert"].boolValue() && utf16Length(account["bankMsg"].text()) > 1) {
        if (account["hasTradePwd"].boolValue()) return pushBuyVC();
        isSetPwd = false;
        return notBindBankAlert();
    }
    isSetPwd = true;
    notBindBankAlert();
}

// --- Answers the checks read ----------------------------------------------------------

bool ProductDetailController::answersArrived() const {
    return claim_ == Answer::arrived && (account_ == Answer::arrived || !Session::isLoggedIn());
}

void ProductDetailController::waitForAnswers() {
    // Only what failed is asked again: an answer still on its way is not asked for twice.
    if (claim_ == Answer::failed) loadClaim();
    if (account_ == Answer::failed && Session::isLoggedIn()) loadAccount();
    if (!buyWaits_) failureSaid_ = false;
    buyWaits_ = true;
    ProgressHUD::showWithStatus(kWaitStatus);
}

void ProductDetailController::answerLanded() {
    if (!buyWaits_) return;
    if (claim_ == Answer::awaited || (Session::isLoggedIn() && account_ == Answer::awaited)) return;
    buyWaits_ = false;
    if (answersArrived()) {
        ProgressHUD::dismissSpinnerShownBy(*this);
        return donAction();
    }
    // A failure that ended without a word (a lost session, a claim the answer did not hold)
    // still tells the user the buy did not go on.
    if (!failureSaid_) ProgressHUD::showErrorWithStatus(std::string(NetConnection::kSystemBusy));
}

void ProductDetailController::dropWaitingBuy() {
    if (!buyWaits_) return;
    buyWaits_ = false;
    ProgressHUD::dismissSpinnerShownBy(*this);
}

void ProductDetailController::pushBuyVC() {
    const bool withCode = claimInfo && needsInvitationCode(*claimInfo);
    push(makePaymentControllerViewController(claimInfo, payCoupon, touziTX->text(),
                                             withCode ? invitationCode : std::string()),
         true);
}

// --- Invitation code --------------------------------------------------------------------

void ProductDetailController::getInvitationCode() {
    const Rect screen = Screen::main().bounds();
    const double W = screen.width(), H = screen.height();
    // Over what the page shows now, wherever the table has scrolled to.
    const double top = tableView()->contentOffset().y;
    // One dialog at a time: the one a cancel hid goes.
    if (InvitationView) InvitationView->removeFromSuperview();
    InvitationView = std::make_shared<View>(Rect{0, top, W, H});
    InvitationView->setBackgroundColor(Color::black().withAlpha(0.4));

    const double w = W - 80;
    auto box = std::make_shared<View>(Rect{40, H / 2 - 110, w, 220});
    box->setBackgroundColor(Color::white());
    box->setCornerRadius(5);
    InvitationView->addSubview(box);

    auto title = std::make_shared<Label>(Rect{0, 10, w, 20});
    title->setTextAlignment(TextAlignment::Center);
    title->setText("邀请码");
    box->addSubview(title);

    InvitationTF = std::make_shared<TextField>(Rect{20, 50, w - 40, 40});
    InvitationTF->setPlaceholder("请输入产品的抢购邀请码");
    InvitationTF->setBorderColor(Color::orange());
    InvitationTF->setBorderWidth(1);
    InvitationTF->setKeyboardType(KeyboardType::NumbersAndPunctuation);
    InvitationTF->setReturnKeyType(ReturnKeyType::Done);
    InvitationTF->setDelegate(weakSelf<TextFieldDelegate>());
    box->addSubview(InvitationTF);

    box->addSubview(makeHint({20, 110, w - 40, 20}, "提示：本标的仅限对有邀请码的客户认投。"));
    box->addSubview(makeHint({20, 130, w - 40, 20}, "邀请码可通过产品销售获取"));

    auto confirm = Button::withType(ButtonType::Custom);
    confirm->setFrame({20, 170, w / 2 - 30, 40});
    confirm->setTitle("确认");
    confirm->setTitleColor(Color::white());
    confirm->setBackgroundColor(Color::orange());
    confirm->setCornerRadius(5);
    confirm->addTarget(sharedSelf<ProductDetailController>(),
                       &ProductDetailController::InvitationDoneBtnClick, ControlEvent::TouchUpInside);
    box->addSubview(confirm);

    auto cancel = Button::withType(ButtonType::Custom);
    cancel->setFrame({w / 2 + 10, 170, w / 2 - 30, 40});
    cancel->setTitle("返回");
    cancel->setTitleColor(Color::withWhite(0.56));
    cancel->setBackgroundColor(Color::withWhite(0.88));
    cancel->setCornerRadius(5);
    cancel->addTarget(sharedSelf<ProductDetailController>(),
                      &ProductDetailController::InvitationCancelBtnClick, ControlEvent::TouchUpInside);
    box->addSubview(cancel);

    view()->addSubview(InvitationView);
}

void ProductDetailController::InvitationDoneBtnClick() {
    if (Tools::isBlankString(InvitationTF->text()))
        return ProgressHUD::showErrorWithStatus("请输入正确的邀请码", HUDMaskType::Black);
    checkInvitationCode();
}

void ProductDetailController::InvitationCancelBtnClick() {
    InvitationView->setHidden(true);
    // A check still on its way no longer counts: the user gave up on this purchase.
    if (invitationCheck_.inFlight()) {
        invitationCheck_.cancel();
        ProgressHUD::dismiss();
    }
}

ProductDetailController::~ProductDetailController() {
    // The page goes while the server checks a code: its spinner goes with it.
    if (invitationCheck_.inFlight()) {
        if (const auto* showing = ProgressHUD::current();
            showing && showing->kind == ProgressHUD::Kind::Spinner) {
            ProgressHUD::dismiss();
        }
    }
}

void ProductDetailController::checkInvitationCode() {
    // A second tap while the server checks would run the purchase twice.
    if (invitationCheck_.inFlight()) return;
    ServerPost post(kInvitationPath, Value{{"claimSn", claimInfo ? claimInfo->claimSn : ""},
                                           {"invitationCode", InvitationTF->text()}});
    post.sign = Sign::v1_0;                   // over the common fields only: the server checks it that way
    post.toasts = RequestRoad::Toasts::none;  // this page says it, over its black mask
    post.timeout = HttpRequest::kDefaultTimeout;
    ProgressHUD::showWithStatus("请稍候");
    ServerPost::send(
        invitationCheck_, std::move(post),
        [this, code = InvitationTF->text()](const Reply& reply) { didCheckInvitationCode(reply, code); });
}

void ProductDetailController::didCheckInvitationCode(const Reply& reply, const std::string& code) {
    // The server's reason when it gives one (a refusal, or its codes 5 to 8), else busy: an
    // HTTP 5xx is busy whatever its body says.
    if (!reply.succeeded()) {
        const bool serverSaid =
            !reply.failed() || reply.failure().reason == RequestFailure::Reason::serverFault;
        return ProgressHUD::showErrorWithStatus(
            serverSaid ? reply.refusalText() : std::string(NetConnection::kSystemBusy), HUDMaskType::Black);
    }
    ProgressHUD::dismiss();
    // The code the server checked, whatever the field holds by now.
    invitationCode = code;
    InvitationView->setHidden(true);
    CanDoInvitation = true;
    donAction();
}

// --- Obstacle dialog --------------------------------------------------------------------

void ProductDetailController::notBindBankAlert() {
    tableView()->setScrollEnabled(false);
    const auto delegate = Application::shared().delegate();
    const std::shared_ptr<Window> window =
        delegate && delegate->window() ? delegate->window() : view()->window();

    if (backView) backView->removeFromSuperview();
    // Over the navigation bar too, so it is laid over the whole window.
    NotReadyOverlay overlay = NotReadyOverlay::beforeBuying(isSetPwd, kBuyActionOrange);
    backView = overlay.show(
        window, sharedSelf<ProductDetailController>(), &ProductDetailController::backBtnClick,
        isSetPwd ? &ProductDetailController::goBtnClick1 : &ProductDetailController::goBtnClick2);
}

void ProductDetailController::backBtnClick() {
    tableView()->setScrollEnabled(true);
    if (backView) backView->removeFromSuperview();
}

void ProductDetailController::goBtnClick1() {
    backBtnClick();
    const ValueRef account(dicInfo);
    const bool certified = account["isCert"].boolValue();
    push(makeRealBindCardViewController(certified ? account["idNumber"].text() : std::string(),
                                        certified ? account["name"].text() : std::string()),
         true);
}

void ProductDetailController::goBtnClick2() {
    backBtnClick();
    push(makeSetTradViewController(), true);
}
