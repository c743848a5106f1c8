// The claim detail page's amount: the step rule, the expected income, all-in, and the
// keyboard with its "完成" button and the view shift that keeps a field above it.
#include "Classes/claim/ProductDetailController.h"
#include "Classes/claim/ProductDetailFormat.h"
#include "Classes/net/APISDK.h"
#include "Platform/Foundation/Decimal.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/Window.h"

using namespace platform;
using detailformat::decimalOf;
using detailformat::decimalOfDisplayText;

namespace {

// What the amount field holds as an amount; nothing for a text that is not a plain amount.
std::optional<Decimal> typedAmount(const TextField& field) {
    return Decimal::parseUserAmount(field.text());
}

}  // namespace

void ProductDetailController::getReceivableIncludeAct() {
    const std::optional<Decimal> amount = typedAmount(*touziTX);
    // No income for a text that is no amount: the line of an earlier amount must not stay.
    if (!amount || amount->isZero()) return clearExpectedIncome();
    if (!claimInfo) return;
    income_.start(
        [&](auto done) { APISDK::getReceivableIncludeAct(claimInfo->claimSn, touziTX->text(), done); },
        [this](const ApiResult& result) { didReceiveIncome(result); });
}

void ProductDetailController::didReceiveIncome(const ApiResult& result) {
    // (An answer for an amount the field no longer holds never comes: the newest request wins.)
    if (!result.isDictionary()) return;
    const ValueRef msg = result.dictionary()["msg"];
    const ValueRef bonus = msg["formattedCashBonus"];
    const ValueRef interest = msg["formattedRawInterest"];
    const ValueRef rate = msg["formattedBonusRate"];
    const std::string bonusRate = rate.isNil() ? "" : "+" + rate.stringValue() + "%";
    const std::optional<Decimal> bonusAmount = decimalOfDisplayText(bonus.isNil() ? "" : bonus.stringValue());
    const bool hasBonus = bonusAmount && *bonusAmount >= Decimal(1);
    if (interest.isNil()) {
        if (shouYiLB) {
            shouYiLB->setHidden(true);
            shouYiLB->setText("");
        }
        if (hasBonus) awardImageV->setImage(Image::named("productCell_jiang"));
        return;
    }
    std::string income = "预计收益：" + interest.stringValue() + " 元";
    if (hasBonus) income += ",奖励收益：" + bonus.stringValue() + " 元" + " (" + bonusRate + ")";
    if (shouYiLB) shouYiLB->setText(income);
    percentLB->setText(bonusRate);
    percentLB->setHidden(false);
    awardImageV->setImage(Image::named("productDetail_jiang"));
}

void ProductDetailController::clearExpectedIncome() {
    income_.cancel();
    if (shouYiLB) shouYiLB->setText("预计收益：0 元");
    percentLB->setHidden(true);
    awardImageV->setImage(Image::named("productCell_jiang"));
}

bool ProductDetailController::stepRuleHolds() const {
    const ClaimDetail detail = claimInfo.value_or(ClaimDetail{});
    // Text that is no amount counts as none here; the purchase checks refuse it.
    const Decimal amount = typedAmount(*touziTX).value_or(Decimal());
    const Decimal minimum = decimalOf(detail.minBidAmount).value_or(Decimal());
    return detailformat::isWholeSteps(amount, minimum, decimalOf(detail.stepAmount));
}

bool ProductDetailController::applyStepRule() {
    // Without the claim there is no minimum and step to judge by: nothing is said now, and the
    // buy, which waits for the claim, judges the amount it sends once the claim is known.
    if (claim_ != Answer::arrived) return amountPassesStepRule_ = true;
    // A text that is no plain amount has no steps to judge: it is said to be no amount.
    const bool notAnAmount = !touziTX->text().empty() && !typedAmount(*touziTX);
    amountPassesStepRule_ = !notAnAmount && stepRuleHolds();
    if (!amountPassesStepRule_) {
        // No amount has no income: the line of an earlier amount must not stay.
        if (notAnAmount) clearExpectedIncome();
        ProgressHUD::showErrorWithStatus(notAnAmount ? kNotAnAmountMessage : kStepMessage);
        doneBtn->setEnabled(false);
    } else {
        getReceivableIncludeAct();
        doneBtn->setEnabled(true);
    }
    return amountPassesStepRule_;
}

void ProductDetailController::AllInAct() {
    isAllIn = !isAllIn;
    if (!isAllIn) {
        AllInBtn->setImage(Image::named("quanbaole_0"));
        touziTX->setText("");
        if (shouYiLB) shouYiLB->setText("预计收益: 0元");
        percentLB->setHidden(true);
        awardImageV->setImage(Image::named("productCell_jiang"));
    } else {
        AllInBtn->setImage(Image::named("quanbaole"));
        touziTX->setText(claimInfo ? claimInfo->residueValue.decimalText() : "");
        getReceivableIncludeAct();
    }
    amountPassesStepRule_ = true;
    doneBtn->setEnabled(true);
}

// --- Keyboard ---------------------------------------------------------------------------

void ProductDetailController::hideKeyboard() {
    if (const auto button = doneInKeyboardButton.lock()) button->setHidden(true);
    touziTX->resignFirstResponder();
}

void ProductDetailController::finishAction() {
    if (const auto button = doneInKeyboardButton.lock()) button->setHidden(true);
    if (const auto key = Application::shared().keyWindow()) key->endEditing(true);
}

// The keyboard shows while one of the page's fields is edited. The button sits over its
// lower-left corner, on the keyboard's window (the application's second window, else the
// page's own).
void ProductDetailController::keywordboardShow() {
    if (!isOnScreen()) return;
    const auto windows = Application::shared().windows();
    const std::shared_ptr<Window> window = windows.size() > 1 ? windows[1] : view()->window();
    if (!window) return;
    const Rect screen = Screen::main().bounds();
    auto button = Button::withType(ButtonType::Custom);
    button->setFrame({0, screen.height() - 63, screen.width() / 3, 73});
    button->setTitle("完成");
    button->setTitleColor(Color::black());
    button->addTarget(sharedSelf<ProductDetailController>(), &ProductDetailController::finishAction,
                      ControlEvent::TouchUpInside);
    if (const auto previous = doneInKeyboardButton.lock()) previous->removeFromSuperview();
    window->addSubview(button);
    doneInKeyboardButton = button;
}

void ProductDetailController::keywordboardHide() {
    if (const auto button = doneInKeyboardButton.lock()) button->removeFromSuperview();
    const std::optional<Decimal> amount = typedAmount(*touziTX);
    if (isOnScreen() && amount && !amount->isZero()) getReceivableIncludeAct();
}

// --- Text fields ------------------------------------------------------------------------

bool ProductDetailController::textFieldShouldBeginEditing(TextField&) {
    return true;
}

bool ProductDetailController::textFieldShouldEndEditing(TextField& field) {
    if (&field == touziTX.get()) {
        applyStepRule();
        stepRuleAppliedOnEnd_ = true;
    }
    return true;
}

void ProductDetailController::textFieldDidBeginEditing(TextField& field) {
    if (&field == touziTX.get()) stepRuleAppliedOnEnd_ = false;
    shiftViewForEditing(field);
    keywordboardShow();
}

void ProductDetailController::textFieldDidEndEditing(TextField& field) {
    // Editing ended without the page being asked (the keyboard's "完成"): the rule still applies.
    if (&field == touziTX.get() && !stepRuleAppliedOnEnd_) applyStepRule();
    restoreViewAfterEditing();
    keywordboardHide();
}

bool ProductDetailController::textFieldShouldReturn(TextField& field) {
    field.resignFirstResponder();
    return true;
}

// Moves the view up so that the field stays above the keyboard.
void ProductDetailController::shiftViewForEditing(TextField& field) {
    const auto root = view();
    const float bottom = float(field.convertRectToView(field.bounds(), nullptr).maxY());
    const float room = float(root->frame().height()) - bottom;
    if (room >= float(kShiftThreshold)) {
        prewTag = -1;
        return;
    }
    prewTag = 1;
    prewMoveY = float(kShiftThreshold) - room;
    View::animateNamed("ResizeView", 0.3, [&] {
        Rect frame = root->frame();
        frame.origin.y -= prewMoveY;
        frame.size.height += prewMoveY;
        root->setFrame(frame);
    });
}

void ProductDetailController::restoreViewAfterEditing() {
    if (prewTag != 1) return;
    const auto root = view();
    View::animateNamed("ResizeView", 0.3, [&] {
        Rect frame = root->frame();
        frame.origin.y += prewMoveY;
        frame.size.height -= prewMoveY;
        root->setFrame(frame);
    });
    prewTag = 0;
}
