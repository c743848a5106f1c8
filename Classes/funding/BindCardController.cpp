/*
 * Runs the first-card recharge form. It is a grouped table of kept cells (the card number, its
 * large echo, the amount and the card-bin line) with a footer holding the consent box, the
 * agreement link and the pay button. Each card-number keystroke goes through
 * shouldChangeCharactersInRange, which writes the text itself and reloads the rows; once the
 * number is long enough, it looks up the card bin, and the answer fills the limits row. Each
 * appearance asks for the user's info and alerts when identity is not certified. payAction checks
 * consent, card length and amount, then pushes the cashier page.
 */
#include "Classes/funding/BindCardController.h"

#include "Classes/common/StoryboardNames.h"
#include "Classes/common/Tools.h"
#include "Classes/common/ViewControllerAdditions.h"
#include "Classes/funding/CardNumberEntry.h"
#include "Classes/funding/CashierQuery.h"
#include "Classes/funding/PayLimitText.h"
#include "Classes/funding/RZViewController.h"
#include "Classes/funding/WAPRechargeViewController.h"
#include "Classes/funding/lianlianAgreementShow.h"
#include "Classes/net/APISDK.h"
#include "Classes/ui/Metrics.h"
#include "Classes/ui/Palette.h"
#include "Platform/Foundation/Decimal.h"
#include "Platform/UIKit/AlertView.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/Storyboard.h"
#include "Platform/UIKit/TableViewCell.h"
#include "Platform/UIKit/TapGestureRecognizer.h"

using namespace platform;

namespace {

// Every row in both sections is this height.
constexpr double kBindCardRowHeight = 50;
// Holds the consent line at y 15 and the 45-high pay button at y 60.
constexpr double kFooterHeight = 160;

std::shared_ptr<TableViewCell> plainCell() {
    auto cell = std::make_shared<TableViewCell>();
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    cell->setFrame({0, 0, Screen::main().bounds().width(), kBindCardRowHeight});
    return cell;
}

std::shared_ptr<Label> caption(const std::string& text) {
    auto label = std::make_shared<Label>(Rect{15, 10, 70, 30});
    label->setText(text);
    label->setFont(Font::systemFont(15));
    return label;
}

// The field starts at x 90, after the 70-wide caption at x 15, and stops 15 from the right edge,
// hence a width of width - 105.
std::shared_ptr<TextField> entryField(const std::string& placeholder, KeyboardType keyboard) {
    const double width = Screen::main().bounds().width();
    auto field = std::make_shared<TextField>(Rect{90, 10, width - 105, 30});
    field->setPlaceholder(placeholder);
    field->setFont(Font::systemFont(15));
    field->setKeyboardType(keyboard);
    field->setReturnKeyType(ReturnKeyType::Done);
    return field;
}

}  // namespace

BindCardController::BindCardController() : TableViewController(TableViewStyle::Grouped) {}

void BindCardController::viewDidLoad() {
    TableViewController::viewDidLoad();
    setTitleForNavigation(*this, "充值绑定");
    const auto table = tableView();
    table->setBackgroundColor(Color::groupTableViewBackground());
    Tools::setExtraCellLineHidden(*table);
    // Starts agreed, matching the consent box that starts selected.
    isAgree_ = "1";
    buildCells();
    buildFooter();
    auto tap =
        std::make_shared<TapGestureRecognizer>([weak = weakSelf<BindCardController>()](GestureRecognizer&) {
            if (const auto screen = weak.lock()) screen->hideKeyboard();
        });
    // Taps still reach the fields and buttons; the recognizer only ends editing as well.
    tap->setCancelsTouchesInView(false);
    table->addGestureRecognizer(tap);
}

void BindCardController::buildCells() {
    const double width = Screen::main().bounds().width();
    const auto delegate = weakSelf<TextFieldDelegate>();

    cardCell_ = plainCell();
    cardCell_->contentView()->addSubview(caption("卡号"));
    bankCardTX = entryField("请输入银行卡号", KeyboardType::NumberPad);
    bankCardTX->setDelegate(delegate);
    cardCell_->contentView()->addSubview(bankCardTX);

    cardNumCell_ = plainCell();
    cardNumLB = std::make_shared<Label>(Rect{15, 10, width - 30, 30});
    cardNumLB->setFont(Font::boldSystemFont(20));
    cardNumLB->setTextColor(Color::darkGray());
    cardNumCell_->contentView()->addSubview(cardNumLB);

    amountCell_ = plainCell();
    amountCell_->contentView()->addSubview(caption("金额"));
    amoutTX = entryField("请输入充值金额", KeyboardType::DecimalPad);
    amoutTX->setDelegate(delegate);
    amountCell_->contentView()->addSubview(amoutTX);

    limitsCell_ = plainCell();
    cardBeingUseInfoLB = std::make_shared<Label>(Rect{15, 10, width - 30, 30});
    cardBeingUseInfoLB->setFont(Font::systemFont(13));
    cardBeingUseInfoLB->setTextColor(Color::gray());
    limitsCell_->contentView()->addSubview(cardBeingUseInfoLB);
}

void BindCardController::buildFooter() {
    const double width = Screen::main().bounds().width();
    auto footer = std::make_shared<View>(Rect{0, 0, width, kFooterHeight});

    agreeBtn = std::make_shared<Button>(Rect{15, 15, 20, 20});
    agreeBtn->setImage(Image::named("denglu-dianxuankuang"));
    agreeBtn->setImage(Image::named("denglu-dianxuankuang02"), ControlState::Selected);
    // The selected image is the ticked state, and agreeAction keeps isAgree_ in step with it.
    agreeBtn->setSelected(true);
    agreeBtn->addTarget(sharedSelf<BindCardController>(), &BindCardController::agreeAction,
                        ControlEvent::TouchUpInside);
    footer->addSubview(agreeBtn);

    auto agreeLabel = std::make_shared<Label>(Rect{40, 15, 60, 20});
    agreeLabel->setText("我已阅读");
    agreeLabel->setFont(Font::systemFont(13));
    agreeLabel->setTextColor(Color::gray());
    footer->addSubview(agreeLabel);

    auto link = std::make_shared<Button>(Rect{95, 15, 200, 20});
    link->setTitle(kAgreementLink);
    link->setTitleColor(Palette::kCardFormBlue);
    link->titleLabel()->setFont(Font::systemFont(13));
    link->addTarget(sharedSelf<BindCardController>(), &BindCardController::xieyiAction,
                    ControlEvent::TouchUpInside);
    footer->addSubview(link);

    payBtn = std::make_shared<Button>(Rect{15, 60, width - 30, 45});
    payBtn->setTitle(kPayTitle);
    payBtn->setTitleColor(Color::white());
    payBtn->setBackgroundColor(Palette::kActionOrange);
    payBtn->setCornerRadius(Metrics::kCornerRadius);
    payBtn->addTarget(sharedSelf<BindCardController>(), &BindCardController::payAction,
                      ControlEvent::TouchUpInside);
    footer->addSubview(payBtn);

    tableView()->setTableFooterView(footer);
}

void BindCardController::viewWillAppear(bool animated) {
    TableViewController::viewWillAppear(animated);
    // The unlock going away shows the page as the user left it: the identity, once known, is not
    // asked again, so its alert does not come back. An answer the unlock cut off is asked again.
    if (isBeingRevealed() && identityKnown_) return;
    userInfo_.start([](auto done) { APISDK::accountUserInfoCallback(done); },
                    [this](const Reply& result) { didGetUserInfo(result); });
}

void BindCardController::viewWillDisappear(bool animated) {
    TableViewController::viewWillDisappear(animated);
    // The identity alert belongs to this page: an answer that comes once another screen
    // covers it is not shown over that screen (the next appearance asks again).
    userInfo_.cancel();
}

void BindCardController::didGetUserInfo(const Reply& result) {
    // Without a readable answer the page stays usable: the cashier refuses a user it cannot bind.
    if (result.failed() || result.isError() || !result.isDictionary()) return;
    // Set only for a readable answer, so a later reveal asks again when the first ask failed.
    identityKnown_ = true;
    // A certified user gets no alert.
    if (result.dictionary()["msg"]["isCert"].boolValue()) return;
    showIdentityAlert();
}

void BindCardController::showIdentityAlert() {
    auto alert = std::make_shared<AlertView>("提示", "你还没有实名认证！");
    const auto weak = weakSelf<BindCardController>();
    // "认证" pushes the certification screen; "下次吧" pops this page, since recharge needs
    // certification.
    alert->addButton("认证", AlertActionStyle::Cancel, [weak] {
        const auto screen = weak.lock();
        if (!screen) return;
        if (const auto navigation = screen->navigationController()) {
            navigation->pushViewController(Storyboard::named(kMainStoryboard)
                                               ->instantiate<RZViewController>(RZViewController::kIdentifier),
                                           true);
        }
    });
    alert->addButton("下次吧", AlertActionStyle::Default, [weak] {
        const auto screen = weak.lock();
        if (!screen) return;
        if (const auto navigation = screen->navigationController()) navigation->popViewController(true);
    });
    alert->show();
}

// --- The card number ------------------------------------------------------------------------

bool BindCardController::shouldChangeCharactersInRange(TextField& field, TextRange range,
                                                       const std::string& replacement) {
    // Only the card field is filtered; other fields take their edits as typed.
    if (&field != bankCardTX.get()) return true;
    const auto text = CardNumberEntry::afterChange(field.text(), range, replacement);
    // No text from afterChange means the edit is refused and the field keeps its text.
    if (!text) return false;
    cardNumLB->setText(*text);
    bankCardTX->setText(*text);
    // The reload lets section 0 gain or lose its echo row as the text becomes non-empty or empty.
    reloadKeepingCardField();
    // A lookup starts once the text reaches kLookupFromLength, and only the digits are sent.
    if (text->size() >= CardNumberEntry::kLookupFromLength) {
        bankIsCanUse_cardNo(CardNumberEntry::digitsOf(*text));
    } else if (text->empty()) {
        // Clearing the number also hides the limits row, which a second reload removes.
        isShowCardBeingUseInfoCell_ = false;
        reloadKeepingCardField();
    }
    // The page has written the field itself.
    return false;
}

void BindCardController::reloadKeepingCardField() {
    const auto table = tableView();
    // Read before the reload, which can take the keyboard from the field.
    const bool editing = bankCardTX->isFirstResponder();
    table->reloadData();
    // The reload puts the rows back in place now, so the keyboard can stay on the card field.
    table->layoutIfNeeded();
    if (editing) bankCardTX->becomeFirstResponder();
}

void BindCardController::bankIsCanUse_cardNo(const std::string& cardNo) {
    // cardNo is copied into the completion so the answer can be matched against the field when it
    // arrives.
    cardBin_.start([&](auto done) { APISDK::queryCardBin_cardNo(cardNo, done); },
                   [this, cardNo](const Reply& result) { didLookUpCardBin(cardNo, result); });
}

void BindCardController::didLookUpCardBin(const std::string& cardNo, const Reply& result) {
    // An answer for a number the field no longer holds says nothing about the card typed now.
    if (cardNo != CardNumberEntry::digitsOf(bankCardTX->text())) return;
    if (result.failed() || !result.isDictionary()) return;
    const ValueRef answer = result.dictionary();
    // 1 means a supported card, with its limits in msg; 0 means unsupported; any other value only
    // clears the flag.
    switch (answer["success"].integerValue()) {
        case 1:
            cardBeingUseInfoLB->setText(PayLimitText::cardBinLine(answer["msg"]));
            isShowCardBeingUseInfoCell_ = true;
            reloadKeepingCardField();
            // Called again after the reload so the keyboard stays on the card field.
            bankCardTX->becomeFirstResponder();
            break;
        case 0:
            cardBeingUseInfoLB->setText("暂不支持此银行卡!");
            isShowCardBeingUseInfoCell_ = true;
            reloadKeepingCardField();
            bankCardTX->becomeFirstResponder();
            break;
        default:
            // The row goes at the next reload.
            isShowCardBeingUseInfoCell_ = false;
            break;
    }
}

bool BindCardController::textFieldShouldReturn(TextField& field) {
    field.resignFirstResponder();
    return true;
}

void BindCardController::hideKeyboard() {
    view()->endEditing(true);
}

// --- Consent and pay ------------------------------------------------------------------------

void BindCardController::agreeAction(Control& sender) {
    // Toggles the box, and isAgree_ follows its new state.
    sender.setSelected(!sender.isSelected());
    isAgree_ = sender.isSelected() ? "1" : "0";
}

void BindCardController::xieyiAction() {
    // The agreement view is screen-sized and laid over this page's view.
    tradeView = lianlianAgreementShow::load(Screen::main().bounds().size);
    view()->addSubview(tradeView);
}

void BindCardController::payAction() {
    // Consent is checked first and is the only refusal that shows a message.
    if (isAgree_ != "1") return ProgressHUD::showErrorWithStatus("请同意连连银通银行卡支付服务协议!");
    // A card number shorter than kMinPayLength is refused without a message.
    if (bankCardTX->text().size() < CardNumberEntry::kMinPayLength) return;
    // Only a plain amount is sent, exactly as it was checked.
    const std::string amount = amoutTX->text();
    // An amount that does not parse, or parses to zero, is refused without a message.
    const auto typed = Decimal::parseUserAmount(amount);
    if (!typed || typed->isZero()) return;
    const auto navigation = navigationController();
    if (!navigation) return;
    // The card text and the amount go into the cashier query exactly as typed.
    navigation->pushViewController(
        WAPRechargeViewController::withQuery(CashierQuery::rechargeWithFirstCard(bankCardTX->text(), amount)),
        true);
}

// --- Table ----------------------------------------------------------------------------------

int64_t BindCardController::numberOfSectionsInTableView(TableView&) {
    return 2;
}

int64_t BindCardController::numberOfRowsInSection(TableView&, int64_t section) {
    // Section 0 shows the card row, plus the echo once the field holds text; section 1 shows the
    // amount, plus the limits row while the flag is set.
    if (section == 0) return bankCardTX->text().empty() ? 1 : 2;
    if (section == 1) return isShowCardBeingUseInfoCell_ ? 2 : 1;
    return 1;
}

std::shared_ptr<TableViewCell> BindCardController::cellForRowAtIndexPath(TableView&, const IndexPath& path) {
    // Row 1 of each section exists only when the counts above allow it, so row 1 always maps to
    // the echo cell or the limits cell.
    if (path.section == 0) return path.row == 0 ? cardCell_ : cardNumCell_;
    return path.row == 0 ? amountCell_ : limitsCell_;
}

std::optional<double> BindCardController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return kBindCardRowHeight;
}
