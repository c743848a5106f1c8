#include "Classes/funding/ChargeViewController.h"

#include <utility>

#include "Classes/common/StoryboardNames.h"
#include "Classes/common/Tools.h"
#include "Classes/common/ViewControllerAdditions.h"
#include "Classes/funding/ChargeFormat.h"
#include "Classes/funding/ChargeReturnViewController.h"
#include "Classes/funding/CityTableViewController.h"
#include "Classes/funding/FundingRoutes.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/model/BankCard.h"
#include "Classes/net/APISDK.h"
#include "Classes/net/ServerPost.h"
#include "Classes/net/SystemBusy.h"
#include "Classes/session/Session.h"
#include "Classes/ui/OutcomeCheckView.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/Speaker.h"
#include "Platform/UIKit/Storyboard.h"
#include "Platform/UIKit/TapGestureRecognizer.h"
#include "Platform/UIKit/Utf16.h"

using namespace platform;
using ChargeFormat::AmountVerdict;

namespace {

constexpr Duration kPopDelay = std::chrono::milliseconds(1200);
constexpr size_t kShortestTradePassword = 5;

void showError(const std::string& text) {
    ProgressHUD::showErrorWithStatus(text);
}

// The name of the first row of a province or city list whose id reads as `id`.
std::optional<std::string> nameOfRow(const Reply& result, const char* idKey, const char* nameKey,
                                     const std::string& id) {
    if (!result.isDictionary()) return std::nullopt;
    const ValueRef rows = result.dictionary()["msg"];
    for (size_t index = 0; index < rows.size() && rows.isArray(); ++index) {
        if (ChargeFormat::codeText(rows[index][idKey]) == id) return rows[index][nameKey].stringValue();
    }
    return std::nullopt;
}

// The withdrawable amount: "asset/assetInfo.htm" signed over the common fields at version 1.1.
ServerPost withdrawablePost() {
    ServerPost post{"asset/assetInfo.htm", Value{{"version", "1.1"}}};
    post.sign = Sign::v1_1;
    return post;
}

}  // namespace
bool ChargeViewController::holdsMoneyOutcome() const {
    return checking_ || withdraw_.inFlight() || outcome_.inFlight();
}

ChargeViewController::ChargeViewController() : TableViewController(TableViewStyle::Grouped) {}

void ChargeViewController::viewDidLoad() {
    TableViewController::viewDidLoad();
    setTitleForNavigation(*this, "提现");
    buildCells();
    const auto table = tableView();
    auto tap = std::make_shared<TapGestureRecognizer>([weak = weakSelf<ChargeViewController>()](auto&) {
        if (const auto self = weak.lock()) self->hideKeyboard();
    });
    tap->setCancelsTouchesInView(false);
    table->addGestureRecognizer(tap);
    autoCompleter = SuggestionList::attach(zhihangTX.lock(), *table);
    cards_.start([](auto done) { APISDK::getBankMessageCallback(done); },
                 [this](const Reply& result) { didGetCards(result); }, Spinner{"请稍后..."});
}

void ChargeViewController::viewWillAppear(bool animated) {
    TableViewController::viewWillAppear(animated);
    // Back from a withdrawal: the figure shown before it is no longer what may go out.
    if (!withdrawableStale_ || !hasCard()) return;
    withdrawableStale_ = false;
    zhuanchuAmount.reset();
    askForWithdrawable();
}

void ChargeViewController::didGetCards(const Reply& result) {
    if (result.failed()) {
        // A session that ended says nothing here: the page's next action leads to the login.
        if (!result.toastShown() && !result.sessionGone()) showError(kSystemBusy);
        return;
    }
    if (result.isError()) {
        showError(result.error().errorInfo);
        popTimer_ = RunLoop::main().postAfter(kPopDelay, [weak = weakSelf<ChargeViewController>()] {
            if (const auto self = weak.lock()) self->pop();
        });
        return;
    }
    const ValueRef card = BankCard::entryInUse(result.dictionary()["msg"]);
    if (!card.isMissing()) bankInfoDic = card.copy();
    tableView()->reloadData();
    setData();
}

void ChargeViewController::setData() {
    if (!hasCard()) {
        if (const auto label = bankCardNoLB.lock()) label->setHidden(true);
        if (const auto button = goBindCardBtn.lock()) button->setHidden(false);
        return;
    }
    const ValueRef card(*bankInfoDic);
    const auto branch = zhihangTX.lock();
    if (isTrueString(card["bankAddr"]) && branch) branch->setText(card["bankAddr"].text());

    provinceName.clear();
    if (const std::string province = ChargeFormat::codeText(card["proviceCode"]); !province.empty()) {
        pId = province;
        lookUpPlaceNames(province, ChargeFormat::codeText(card["cityCode"]));
    }
    if (const auto label = bankName.lock()) label->setText(card["bankName"].stringValue());
    if (const auto label = bankCardNoLB.lock()) label->setText(ChargeFormat::cardText(card));
    if (const auto logo = bankLogo.lock()) {
        const std::string image = Tools::getImageName(ChargeFormat::logoCode(card["bankCode"].text()));
        logo->setImage(image.empty() ? Image() : Image::named(image));
    }
    askForWithdrawable();
    if (branchIsFixed() && branch) branch->setEnabled(false);
}

// The province's name, then the city's in that province; the row shows both once both are
// known. A place the user picks meanwhile wins (the look-up is dropped then).
void ChargeViewController::lookUpPlaceNames(const std::string& provinceId, const std::string& cityId) {
    places_.start([](auto done) { APISDK::getProvinceCallback(done); },
                  [this, provinceId, cityId](const Reply& result) {
                      const auto province = nameOfRow(result, "provinceID", "province", provinceId);
                      if (!province) return;
                      provinceName = *province;
                      if (cityId.empty()) return;
                      cId = cityId;
                      places_.start([&](auto done) { APISDK::getCityWithPid(provinceId, done); },
                                    [this, cityId](const Reply& cities) {
                                        const auto city = nameOfRow(cities, "cityId", "city", cityId);
                                        if (!city) return;
                                        if (const auto label = opneBankAddLB.lock()) {
                                            label->setText(provinceName + " " + *city);
                                        }
                                    });
                  });
}

void ChargeViewController::askForWithdrawable() {
    ServerPost::send(withdrawable_, withdrawablePost(),
                     [this](const Reply& reply) { didGetWithdrawable(reply); });
}

void ChargeViewController::didGetWithdrawable(const Reply& reply) {
    if (reply.refused()) return showError(reply.refusalText());
    if (!reply.succeeded()) return;  // the road has said what a failure needs said
    const ValueRef msg = reply.msg();
    totalAssetText_ = ChargeFormat::codeText(msg["remainingF"]);
    totalAssetAnswered_ = true;
    showTotalAsset();
    zhuanchuAmount = Decimal::fromValue(msg["remaining"]);
}

void ChargeViewController::didSelectRowAtIndexPath(TableView& table, const IndexPath& path) {
    table.deselectRowAtIndexPath(path, true);
    if (path.section == kPlace && path.row == 0 && !branchIsFixed()) openCityPicker();
}

void ChargeViewController::openCityPicker() {
    const auto board = storyboard() ? storyboard() : Storyboard::named(kMainStoryboard);
    auto picker = board->instantiate<CityTableViewController>(CityTableViewController::kIdentifier);
    picker->cityBlock = [weak = weakSelf<ChargeViewController>()](
                            const std::string& province, const std::string& city,
                            const std::string& provinceId, const std::string& cityId) {
        // The picker calls it as it closes: what follows is this form's, not the picker's.
        if (const auto self = weak.lock())
            speakAs(*self, [&] { self->didChoosePlace(province, city, provinceId, cityId); });
    };
    push(picker, true);
}

void ChargeViewController::didChoosePlace(const std::string& province, const std::string& city,
                                          const std::string& provinceId, const std::string& cityId) {
    places_.cancel();  // the recorded place's names no longer count
    if (const auto label = opneBankAddLB.lock()) label->setText(province + " " + city);
    pId = provinceId;
    cId = cityId;
    querySubbrach();
}

void ChargeViewController::querySubbrach() {
    const ValueRef card = hasCard() ? ValueRef(*bankInfoDic) : ValueRef();
    const std::string bankCode = isTrueString(card["bankCode"]) ? card["bankCode"].text() : std::string();
    const std::string recordedCity = ChargeFormat::codeText(card["cityCode"]);
    const std::string cityCode = recordedCity.empty() ? cId : recordedCity;
    branches_.start([&](auto done) { APISDK::querySubbranch_bankCode(bankCode, cityCode, done); },
                    [this](const Reply& result) {
                        if (result.isError()) return showError(result.error().errorInfo);
                        if (!result.isDictionary()) return;
                        autoCompleter->setSuggestions(ChargeFormat::branchNames(result.dictionary()["msg"]));
                    });
}

bool ChargeViewController::shouldChangeCharactersInRange(TextField& field, TextRange,
                                                         const std::string& replacement) {
    if (&field != amoutTX.lock().get()) return true;
    // A lone decimal point does not restart the wait: "3" then "." previews "3." once.
    if (replacement == ".") return true;
    clearPreview();
    previewTimer_ = RunLoop::main().postAfter(kPreviewDelay, [weak = weakSelf<ChargeViewController>()] {
        // The form's, wherever the user went once typing paused.
        if (const auto self = weak.lock()) speakAs(*self, [&] { self->draw(); });
    });
    return true;
}

void ChargeViewController::clearPreview() {
    previewedAmount_.reset();
    feeText_.clear();
    if (shouXLB) shouXLB->setText(feeText_);
    if (const auto label = timeLB.lock()) label->setText("");
    if (const auto label = arriveMoneyLB.lock()) label->setText("");
}

void ChargeViewController::draw() {
    const auto field = amoutTX.lock();
    const std::string amount = field ? field->text() : std::string();
    const AmountVerdict verdict = ChargeFormat::judgeAmount(amount, zhuanchuAmount);
    if (verdict == AmountVerdict::ok) {
        preview_.start([&](auto done) { APISDK::getWithDrawMessageWithAmount(amount, done); },
                       [this, amount](const Reply& result) { didGetPreview(amount, result); });
    } else if (const std::string message = ChargeFormat::messageFor(verdict);
               !message.empty() && verdict != AmountVerdict::aboveMaximum) {
        // Above the maximum is said when editing ends, not while the user types.
        showError(message);
    }
    setCommitAllowed(verdict == AmountVerdict::ok);
}

void ChargeViewController::didGetPreview(const std::string& amount, const Reply& result) {
    if (!result.isDictionary()) return;
    // An answer for an amount no longer in the field says nothing about the one there.
    const auto field = amoutTX.lock();
    if (!field || field->text() != amount) return;
    const ValueRef msg = result.dictionary()["msg"];
    feeText_ = ChargeFormat::feeText(msg["withDrawFee"]);
    if (shouXLB) shouXLB->setText(feeText_);
    if (const auto label = arriveMoneyLB.lock()) {
        label->setText(ChargeFormat::arrivalText(amount, msg["withDrawFee"]));
    }
    if (const auto label = timeLB.lock()) label->setText(msg["nextWorkDay"].text());
    previewedAmount_ = amount;
}

bool ChargeViewController::previewShownFor(const std::string& amount) const {
    return previewedAmount_ == amount;
}

void ChargeViewController::textFieldDidEndEditing(TextField& field) {
    if (&field != amoutTX.lock().get()) return;
    const AmountVerdict verdict = ChargeFormat::judgeAmount(field.text(), zhuanchuAmount);
    if (verdict == AmountVerdict::aboveMaximum) showError(ChargeFormat::kMaximumMessage);
    if (verdict == AmountVerdict::withdrawableUnknown) {
        // Unknown because the session ended: the login, not a message.
        if (!requireLogin(*this)) return;
        showError(kSystemBusy);
        askForWithdrawable();
    }
    // Below the minimum or no amount: the preview that follows every change says so.
    setCommitAllowed(verdict == AmountVerdict::ok);
}

bool ChargeViewController::textFieldShouldReturn(TextField& field) {
    field.resignFirstResponder();
    return true;
}

void ChargeViewController::setCommitAllowed(bool allowed) {
    commit_isLetGo = allowed;
    if (const auto button = doneBtn.lock()) button->setEnabled(commit_isLetGo);
}

void ChargeViewController::chargeAction() {
    // While one is on its way or being checked, nothing more goes from this page.
    if (withdraw_.inFlight() || outcome_.inFlight() || checking_) return;
    if (!requireLogin(*this)) return;
    view()->endEditing(true);
    const auto branch = zhihangTX.lock();
    const auto amountField = amoutTX.lock();
    const auto place = opneBankAddLB.lock();
    if (!branch || isBlankString(branch->text())) return showError("请输入支行信息");
    if (!amountField || amountField->text().empty()) return showError("请输入提现金额");
    if (!place || place->text() == ChargeFormat::kNoPlace || pId.empty() || cId.empty()) {
        return showError("请输入省市信息");
    }
    const AmountVerdict verdict = ChargeFormat::judgeAmount(amountField->text(), zhuanchuAmount);
    if (verdict == AmountVerdict::withdrawableUnknown) {
        showError(kSystemBusy);
        return askForWithdrawable();
    }
    if (verdict != AmountVerdict::ok) {
        setCommitAllowed(false);
        return showError(ChargeFormat::messageFor(verdict));
    }
    // The user confirms a fee they have seen: before the preview of this amount came (or after
    // it failed) it is asked for now, and the withdrawal waits for it.
    if (!previewShownFor(amountField->text())) {
        previewTimer_.invalidate();
        draw();
        return showError(kSystemBusy);
    }
    if (!Session::hasTradePassword()) {
        return push(makeSetTradViewController(), true);
    }
    removePopUp();
    subView = Nib::loadLast<TradePwdView>(TradePwdView::kNibName, sharedSelf<ChargeViewController>());
    const auto table = tableView();
    const Rect screen = Screen::main().bounds();
    // The table scrolls: the pop-up covers what shows of it now.
    subView->setFrame({0, table->bounds().y(), screen.width(), screen.height()});
    subView->delegate = weakSelf<TradePwdViewDelegate>();
    table->addSubview(subView);
}

void ChargeViewController::ModfiyNameView(TradePwdView& popUp, Button&) {
    if (withdraw_.inFlight() || outcome_.inFlight() || checking_) return;
    if (!Session::isLoggedIn()) {
        removePopUp();
        requireLogin(*this);
        return;
    }
    const auto field = popUp.nickName();
    const std::string password = field ? field->text() : std::string();
    if (utf16Length(password) < kShortestTradePassword) return showError("交易密码有误！");
    if (pId.empty() || cId.empty()) return showError("请输入省市信息");
    const ValueRef card = hasCard() ? ValueRef(*bankInfoDic) : ValueRef();
    const auto amountField = amoutTX.lock();
    const auto branch = zhihangTX.lock();
    const std::string amount = amountField ? amountField->text() : std::string();
    const std::string bankAddr = branch ? branch->text() : std::string();
    const auto typed = Decimal::parseUserAmount(amount);
    if (!typed || !zhuanchuAmount || !previewShownFor(amount)) return showError(kSystemBusy);
    sent_ = Sent{*typed, *zhuanchuAmount};
    withdraw_.start(
        [&](auto done) {
            APISDK::tiXianWithAmount(amount, card["bankCode"].text(), pId, cId, bankAddr,
                                     card["id"].stringValue(), password, done);
        },
        [this](const Reply& result) { didWithdraw(result); }, Spinner{"请稍后"});
}

void ChargeViewController::didWithdraw(const Reply& result) {
    // The server may have taken it: what it shows now decides, never a second tap.
    if (result.outcomeUnknown()) return checkWithdrawal();
    // A failure's toast is up already (nothing reached the server); the pop-up stays for another
    // try, unless the session has ended: the login is on its way.
    if (result.failed()) {
        if (answeredLoggedOut(result)) removePopUp();
        return;
    }
    if (result.isError()) return showError(result.error().errorInfo);
    showWithdrawn(result.dictionary()["msg"]["exchangeId"].stringValue());
}

// The withdrawal went through: its result page, with this page beneath it cleared.
void ChargeViewController::showWithdrawn(const std::string& exchangeId) {
    removePopUp();
    auto outcome = std::make_shared<ChargeReturnViewController>();
    outcome->recordId = exchangeId;
    push(outcome, false);
    if (const auto field = amoutTX.lock()) field->setText("");
    clearPreview();
    if (const auto button = doneBtn.lock()) button->setEnabled(false);
    withdrawableStale_ = true;
}

// The answer that carried the withdrawal's id was lost. The withdrawable amount shows whether it
// went through: down by the amount sent, it did.
void ChargeViewController::checkWithdrawal() {
    removePopUp();
    setCommitAllowed(false);
    ServerPost post = withdrawablePost();
    post.toasts = RequestRoad::Toasts::none;
    ServerPost::send(
        outcome_, std::move(post), [this](const Reply& reply) { didCheckWithdrawal(reply); },
        Spinner::of(*this, OutcomeCheckView::kCheckingStatus));
}

void ChargeViewController::didCheckWithdrawal(const Reply& reply) {
    const auto withdrawable = reply.succeeded() ? Decimal::fromValue(reply.msg()["remaining"]) : std::nullopt;
    if (withdrawable && sent_ && *withdrawable <= sent_->withdrawableBefore - sent_->amount) {
        return showWithdrawn("");
    }
    // Nothing shows it yet, which is no proof that it failed.
    checking_ = OutcomeCheckView::cover(*this, kCheckingTitle);
}

void ChargeViewController::forgetPwd_withBuyTradePwdView(TradePwdView&, Button&) {
    removePopUp();
    push(makeMobileNumberVerificationVC(), true);
}

void ChargeViewController::removePopUp() {
    if (subView) subView->removeFromSuperview();
    subView.reset();
}

void ChargeViewController::goBindCardAct() {
    if (!requireLogin(*this)) return;
    push(makeBindCardController(), true);
}

void ChargeViewController::pop() {
    // Its spinner, if any, goes as the page leaves; the toast that said why it goes stays its time.
    if (const auto navigation = navigationController()) navigation->popViewController(true);
}

void ChargeViewController::hideKeyboard() {
    view()->endEditing(true);
}

void ChargeViewController::touchesBegan(const Touches& touches) {
    TableViewController::touchesBegan(touches);
    hideKeyboard();
}

bool ChargeViewController::branchIsFixed() const {
    return hasCard() && ValueRef(*bankInfoDic)["status"].integerValue() == 1;
}

void ChargeViewController::push(std::shared_ptr<ViewController> screen, bool animated) {
    if (const auto navigation = navigationController())
        navigation->pushViewController(std::move(screen), animated);
}
