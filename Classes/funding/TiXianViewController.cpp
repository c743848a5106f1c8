/*
 * A recharge page titled 充值, built as a grouped table of two fixed cells (the bank card row and an
 * amount field), with a confirm button in the table footer. On load it asks for the user's cards.
 * The card in use is kept in `bankInfoDic`, the table is reloaded and the card row is filled. Each
 * time the table asks for section 1's header while a card with a bank code is known, a limits
 * request starts; its answer adds a line to that header if the header is still in the table.
 * doneAction checks the amount and the card state, then pushes the WAP cashier with the card
 * number and the amount as typed.
 */
#include "Classes/funding/TiXianViewController.h"

#include "Classes/common/Tools.h"
#include "Classes/common/ViewControllerAdditions.h"
#include "Classes/funding/BankCardRow.h"
#include "Classes/funding/BankCardRowViews.h"
#include "Classes/funding/CashierQuery.h"
#include "Classes/funding/PayLimitText.h"
#include "Classes/funding/WAPRechargeViewController.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/model/BankCard.h"
#include "Classes/net/APISDK.h"
#include "Classes/net/SystemBusy.h"
#include "Classes/ui/Metrics.h"
#include "Classes/ui/Palette.h"
#include "Platform/Foundation/Decimal.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/TableViewCell.h"
#include "Platform/UIKit/TapGestureRecognizer.h"

using namespace platform;

namespace {

constexpr double kWithdrawCardRowHeight = 70;
constexpr double kAmountRowHeight = 50;
// A Decimal minimum keeps the comparison exact: 9.99 is below it, and 10 is not.
const Decimal kWithdrawMinimum{10};

}  // namespace

// Grouped style gives the two sections their separate boxes.
TiXianViewController::TiXianViewController() : TableViewController(TableViewStyle::Grouped) {}

void TiXianViewController::viewDidLoad() {
    TableViewController::viewDidLoad();
    setTitleForNavigation(*this, "充值");
    const auto table = tableView();
    table->setBackgroundColor(Color::groupTableViewBackground());
    buildCells();
    // A tap anywhere on the table ends editing. The weak capture keeps the recognizer from holding
    // the screen alive.
    auto tap =
        std::make_shared<TapGestureRecognizer>([weak = weakSelf<TiXianViewController>()](GestureRecognizer&) {
            if (const auto screen = weak.lock()) screen->hideKeyboard();
        });
    // Touches still reach the cells and the footer button after the tap ends editing.
    tap->setCancelsTouchesInView(false);
    table->addGestureRecognizer(tap);

    // The cards are asked for after buildCells, because didGetCards writes into `cardRow_` and
    // reloads the table.
    loadCards();
}

void TiXianViewController::loadCards() {
    // The state is set to `awaited` before the request starts, so a confirm tap while it runs ends
    // in the busy message.
    cards_ = Cards::awaited;
    cardList_.start([](auto done) { APISDK::getBankMessageCallback(done); },
                    [this](const Reply& result) { didGetCards(result); }, Spinner{"请稍后..."});
}

void TiXianViewController::buildCells() {
    const double width = Screen::main().bounds().width();
    cardCell_ = std::make_shared<TableViewCell>();
    cardCell_->setSelectionStyle(TableViewCellSelectionStyle::None);
    cardCell_->setFrame({0, 0, width, kWithdrawCardRowHeight});
    // `cardRow_` keeps the views placed in the card cell. didGetCards fills them through show().
    cardRow_ = BankCardRowViews::addTo(*cardCell_->contentView(), width);

    amountCell_ = std::make_shared<TableViewCell>();
    amountCell_->setSelectionStyle(TableViewCellSelectionStyle::None);
    amountCell_->setFrame({0, 0, width, kAmountRowHeight});
    auto caption = std::make_shared<Label>(Rect{15, 10, 80, 30});
    caption->setText("充值金额");
    caption->setFont(Font::systemFont(15));
    amountCell_->contentView()->addSubview(caption);
    amountTX = std::make_shared<TextField>(Rect{100, 10, width - 115, 30});
    amountTX->setPlaceholder("请输入充值金额");
    amountTX->setKeyboardType(KeyboardType::DecimalPad);
    amountTX->setFont(Font::systemFont(15));
    amountCell_->contentView()->addSubview(amountTX);

    auto footer = std::make_shared<View>(Rect{0, 0, width, 100});
    doneBtn = std::make_shared<Button>(Rect{15, 30, width - 30, 45});
    doneBtn->setTitle(kDoneTitle);
    doneBtn->setTitleColor(Color::white());
    doneBtn->setBackgroundColor(Palette::kActionOrange);
    doneBtn->setCornerRadius(Metrics::kCornerRadius);
    doneBtn->addTarget(sharedSelf<TiXianViewController>(), &TiXianViewController::doneAction,
                       ControlEvent::TouchUpInside);
    footer->addSubview(doneBtn);
    tableView()->setTableFooterView(footer);
}

void TiXianViewController::didGetCards(const Reply& result) {
    // A failed request: the road has shown its toast over the spinner (a session that ended,
    // nothing: 确认充值 leads to the login).
    if (result.failed()) {
        // No toast here, because the request road has shown its own. doneAction will ask for the
        // list again.
        cards_ = Cards::failed;
        return;
    }
    if (result.isError()) {
        cards_ = Cards::failed;
        return ProgressHUD::showErrorWithStatus(result.error().errorInfo);
    }
    cards_ = Cards::arrived;
    const ValueRef card = BankCard::entryInUse(result.dictionary()["msg"]);
    // When no card is in use, `bankInfoDic` keeps any earlier value. The copy outlives the reply.
    if (!card.isMissing()) bankInfoDic = card.copy();
    // The reload rebuilds the headers, so section 1 can now start a limits request for the new
    // card.
    tableView()->reloadData();
    cardRow_.show(bankCardRow(card));
}

void TiXianViewController::didGetLimits(const std::weak_ptr<View>& header, const Reply& result) {
    const auto view = header.lock();
    // The table has dropped the header this answer was for.
    if (!view || !view->superview()) return;
    // Any failed, error or non-dictionary answer adds no line and shows nothing.
    if (result.failed() || result.isError() || !result.isDictionary()) return;
    const ValueRef answer = result.dictionary();
    if (answer["success"].integerValue() != 1) return;
    auto line = std::make_shared<Label>(Rect{20, 3, 350, 15});
    line->setFont(Font::systemFont(13));
    line->setTextColor(Color::gray());
    line->setText(PayLimitText::rechargeLine(answer["msg"]));
    view->addSubview(line);
}

void TiXianViewController::doneAction() {
    // When requireLogin returns false, nothing else happens.
    if (!requireLogin(*this)) return;
    const std::string text = amountTX->text();
    // Only a plain amount counts; the text sent is the text checked.
    const auto amount = Decimal::parseUserAmount(text);
    // A text that does not parse, or one that parses to zero such as "0.00", gets the prompt for
    // an amount.
    if (!amount || amount->isZero()) return ProgressHUD::showErrorWithStatus("请输入充值金额");
    if (*amount < kWithdrawMinimum) return ProgressHUD::showErrorWithStatus("对不起,最低充值金额10元起!");
    if (!bankInfoDic) {
        // Only a card list that came says the user has no card; else nothing is concluded.
        if (cards_ == Cards::arrived) return ProgressHUD::showErrorWithStatus("请先绑定银行卡");
        // A list that failed is asked for again; its ending says how it went.
        if (cards_ == Cards::failed) return loadCards();
        // The list is still on its way, so the user is told the system is busy.
        return ProgressHUD::showErrorWithStatus(std::string(kSystemBusy));
    }
    const ValueRef card = *bankInfoDic;
    // `cardNo` is used as text when it is a string, and as its string value otherwise, for example
    // when it is a number.
    const std::string cardNo =
        card["cardNo"].isString() ? card["cardNo"].text() : card["cardNo"].stringValue();
    const auto navigation = navigationController();
    if (!navigation) return;
    // The amount passes to the cashier as the user typed it, after the parsed value has been
    // checked.
    navigation->pushViewController(WAPRechargeViewController::withQuery(CashierQuery::recharge(cardNo, text)),
                                   true);
}

void TiXianViewController::hideKeyboard() {
    view()->endEditing(true);
}

// --- Table ----------------------------------------------------------------------------------

int64_t TiXianViewController::numberOfSectionsInTableView(TableView&) {
    // Section 0 holds the card cell and section 1 the amount cell, with one row each.
    return 2;
}

int64_t TiXianViewController::numberOfRowsInSection(TableView&, int64_t) {
    return 1;
}

std::shared_ptr<TableViewCell> TiXianViewController::cellForRowAtIndexPath(TableView&,
                                                                           const IndexPath& path) {
    return path.section == 0 ? cardCell_ : amountCell_;
}

std::optional<double> TiXianViewController::heightForRowAtIndexPath(TableView&, const IndexPath& path) {
    return path.section == 0 ? kWithdrawCardRowHeight : kAmountRowHeight;
}

std::optional<double> TiXianViewController::heightForHeaderInSection(TableView&, int64_t) {
    // Every section gets a header of the same height, section 0's included.
    return kHeaderHeight;
}

// Each call builds a new header view, so the header shown is the last one returned.
std::shared_ptr<View> TiXianViewController::viewForHeaderInSection(TableView&, int64_t section) {
    auto header = std::make_shared<View>(Rect{0, 0, Screen::main().bounds().width(), kHeaderHeight});
    header->setBackgroundColor(Color::groupTableViewBackground());
    // Section 0, or a page with no known card, gets a plain header and sends no request.
    if (section != 1 || !bankInfoDic) return header;
    const ValueRef code = ValueRef(*bankInfoDic)["bankCode"];
    // A `bankCode` that is neither text nor a number becomes empty, and isTrueString then refuses
    // it.
    const std::string bankCode = code.isString() ? code.text() : code.isNumber() ? code.stringValue() : "";
    if (!Tools::isTrueString(bankCode)) return header;
    const std::weak_ptr<View> weakHeader = header;
    // Each time the table asks for this header, a new limits request starts. The weak pointer lets
    // didGetLimits tell whether this header is still shown.
    limits_.start([&](auto done) { APISDK::queryPayLimit_bankCode(bankCode, done); },
                  [this, weakHeader](const Reply& result) { didGetLimits(weakHeader, result); });
    return header;
}
