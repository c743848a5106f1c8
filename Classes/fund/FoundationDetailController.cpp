/*
 * Shows one fund plan period and starts its purchase. The period's detail is fetched without the
 * session token, and once it arrives it drives the summary cell, the amount field, the
 * amount-section header, the delayed title view and the invest button. When logged in, the account
 * data is also loaded, and `account_` records whether it is awaited, arrived or failed. Tapping
 * the invest button passes through login, real-name verification (the account's `isCert`,
 * remembered in `verified_` once passed) and the amount check against the detail. Only then is
 * FoundationBuyViewController pushed with the amount as typed and the detail record.
 */
#include "Classes/fund/FoundationDetailController.h"

#include <chrono>

#include "Classes/common/Tools.h"
#include "Classes/fund/FoundationBuyViewController.h"
#include "Classes/fund/FoundationDetailTexts.h"
#include "Classes/fund/FundAmountCheck.h"
#include "Classes/fund/FundRoutes.h"
#include "Classes/fund/StoredFundPeriod.h"
#include "Classes/funding/FundingRoutes.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/net/APISDK.h"
#include "Classes/net/ServerPost.h"
#include "Classes/net/SystemBusy.h"
#include "Classes/session/Session.h"
#include "Classes/ui/AmountRing.h"
#include "Classes/ui/Metrics.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/Speaker.h"
#include "Platform/UIKit/TapGestureRecognizer.h"

using namespace platform;

namespace {

// The pause between the detail's arrival and building the navigation title view from it.
constexpr auto kTitleDelay = std::chrono::milliseconds(400);

// Gray only when asked; otherwise the label keeps its default colour, and callers such as the
// title view set white afterwards.
std::shared_ptr<Label> label(const Rect& frame, const std::string& text, double size, bool gray,
                             TextAlignment alignment = TextAlignment::Left) {
    auto made = std::make_shared<Label>(frame);
    made->setText(text);
    made->setFont(Font::systemFont(size));
    made->setTextAlignment(alignment);
    if (gray) made->setTextColor(Color::gray());
    return made;
}

// Each call makes a new cell: the table's rows are rebuilt on every request rather than dequeued
// and reused.
std::shared_ptr<TableViewCell> plainCell() {
    auto cell = std::make_shared<TableViewCell>();
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    return cell;
}

double screenWidth() {
    return Screen::main().bounds().width();
}

}  // namespace

// The detail is always asked for; the account only when logged in. A later login is covered by
// viewWillAppear.
void FoundationDetailController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(Color::groupTableViewBackground());
    table_ = std::make_shared<TableView>(view()->bounds(), TableViewStyle::Plain);
    table_->setBackgroundColor(Color::groupTableViewBackground());
    table_->setDataSource(weakSelf<TableViewDataSource>());
    table_->setDelegate(weakSelf<TableViewDelegate>());
    view()->addSubview(table_);
    loadDetail();
    if (Session::isLoggedIn()) loadAccount();
}

void FoundationDetailController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // The view is laid out below the navigation bar after it loaded: the list follows it.
    table_->setFrame(view()->bounds());
}

void FoundationDetailController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    if (const auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
    // Back from the login page: the account data of the user now logged in.
    if (Session::isLoggedIn() && (account_ == Answer::none || account_ == Answer::failed)) loadAccount();
}

// --- Requests ---------------------------------------------------------------------------

void FoundationDetailController::loadDetail() {
    // The period is named by productId and periodNo, with the request version fixed at "1.0".
    ServerPost post{kPath, Value{{"productId", productId}, {"periodNo", periodNo}, {"version", "1.0"}}};
    // The catalogue is public: asked without the session's token.
    post.withToken = false;
    ServerPost::send(detail_, std::move(post), [this](const Reply& reply) { didLoadDetail(reply); });
}

void FoundationDetailController::didLoadDetail(const Reply& reply) {
    // A failure has had the road's toast; a refusal says its own text.
    if (reply.failed()) return;
    if (!reply.succeeded() || !reply.msg().isDictionary())
        return ProgressHUD::showErrorWithStatus(reply.refusalText());
    // The detail is kept as a copy of `msg`, and `hasDetail_` lets the summary cell, the amount
    // header and the invest button act on it.
    productDetail = reply.msg().copy();
    hasDetail_ = true;
    // The field is made anew, empty, with every reload of the page.
    touziTF = std::make_shared<TextField>(Rect{110, 10, 200, 30});
    // The placeholder comes from the same detail texts that the summary shows.
    touziTF->setPlaceholder(foundationDetailTexts(ValueRef(productDetail)).placeholder);
    touziTF->setKeyboardType(KeyboardType::NumbersAndPunctuation);
    touziTF->setReturnKeyType(ReturnKeyType::Done);
    touziTF->setDelegate(weakSelf<TextFieldDelegate>());
    // The reload follows the field's creation, so that amountCell finds the new field and adds it.
    table_->reloadData();
    // The timer is held in `titleTimer_`, and only a weak reference is captured, so a page already
    // gone builds no title.
    titleTimer_ = RunLoop::main().postAfter(kTitleDelay, [weak = weakSelf<FoundationDetailController>()] {
        if (const auto self = weak.lock()) self->buildTitleView();
    });
    table_->setShowsVerticalScrollIndicator(false);
    Tools::setExtraCellLineHidden(*table_);
    // A tap anywhere on the table closes the amount keyboard. Since it doesn't cancel touches, the
    // rows still get their taps, such as the introduction row's.
    auto tap = std::make_shared<TapGestureRecognizer>(
        [weak = weakSelf<FoundationDetailController>()](GestureRecognizer&) {
            if (const auto self = weak.lock(); self && self->touziTF) self->touziTF->resignFirstResponder();
        });
    tap->setCancelsTouchesInView(false);
    table_->addGestureRecognizer(tap);
    // The button is rebuilt with each arriving detail, so its enabled state follows the newest
    // `canInvest`.
    buildInvestButton();
}

void FoundationDetailController::loadAccount() {
    // `start` reports whether a request began. If one could not start, `account_` keeps its value,
    // so a request already awaited stays awaited.
    const bool started = accountRequest_.start([](auto done) { APISDK::accountUserInfoCallback(done); },
                                               [this](const Reply& result) { didLoadAccount(result); });
    if (started) account_ = Answer::awaited;
}

void FoundationDetailController::didLoadAccount(const Reply& result) {
    // A transport failure, an error answer or a non-dictionary answer all leave `account_` failed,
    // and viewWillAppear or the invest button asks again.
    if (result.failed() || result.isError() || !result.isDictionary()) {
        account_ = Answer::failed;
        return;
    }
    // A missing or non-dictionary `msg` becomes an empty object, whose `isCert` then reads false
    // and sends the user to verification.
    dicInfo = result.dictionary()["msg"].isDictionary() ? result.dictionary()["msg"].copy() : Value::object();
    account_ = Answer::arrived;
}

// --- Title and button -------------------------------------------------------------------

void FoundationDetailController::buildTitleView() {
    const FoundationDetailTexts texts = foundationDetailTexts(ValueRef(productDetail));
    auto title = std::make_shared<View>(Rect{0, 0, 200, 40});
    auto name = label({0, 0, 200, 25}, texts.title, 17, false, TextAlignment::Center);
    name->setTextColor(Color::white());
    auto code = label({25, 25, 150, 15}, texts.code, 12, false, TextAlignment::Center);
    code->setTextColor(Color::white());
    title->addSubview(name);
    title->addSubview(code);
    navigationItem().setTitleView(title);
}

void FoundationDetailController::buildInvestButton() {
    // The previous button is removed first, so that a second detail does not leave two buttons on
    // the table.
    if (touziBtn) touziBtn->removeFromSuperview();
    touziBtn = Button::withType(ButtonType::Custom);
    // The button sits at a fixed y of 420 in the table's content, 10 points in from each side.
    touziBtn->setFrame({10, 420, screenWidth() - 20, 50});
    touziBtn->setTitle(kInvestTitle);
    touziBtn->setTitleColor(Color::white());
    touziBtn->titleLabel()->setFont(Font::systemFont(20));
    touziBtn->setCornerRadius(Metrics::kCornerRadius);
    const bool canInvest = foundationDetailTexts(ValueRef(productDetail)).canInvest;
    touziBtn->setEnabled(canInvest);
    touziBtn->setBackgroundColor(canInvest ? Color::orange() : Palette::kFundBuyDisabled);
    touziBtn->addTarget(sharedSelf<FoundationDetailController>(), &FoundationDetailController::touziBtnClick,
                        ControlEvent::TouchUpInside);
    // On the table itself, so that it scrolls with the page.
    table_->addSubview(touziBtn);
}

// --- Purchase checks --------------------------------------------------------------------

void FoundationDetailController::touziBtnClick() {
    // Before the detail and its field exist, the tap does nothing.
    if (!hasDetail_ || !touziTF) return;
    const auto navigation = navigationController();
    if (!Session::isLoggedIn()) {
        // After the login page returns, viewWillAppear loads the new user's account data.
        if (navigation) navigation->pushViewController(makeLoginProViewController(), false);
        return;
    }
    // Once `verified_` is set by didVerifyRealName, the account data is no longer consulted for
    // the rest of this page's life.
    if (!verified_) {
        // Whether the user is verified is the account data's to say: without it nothing is
        // concluded.
        if (account_ != Answer::arrived) {
            // A request already awaited is not started again. Either way the user sees the busy
            // text and has to tap again.
            if (account_ != Answer::awaited) loadAccount();
            return ProgressHUD::showErrorWithStatus(std::string(kSystemBusy));
        }
        // An `isCert` that is false or absent opens the verification page instead of the amount
        // check.
        if (!ValueRef(dicInfo)["isCert"].boolValue()) {
            auto verification =
                makeRZViewController([weak = weakSelf<FoundationDetailController>()](bool done) {
                    // Called as the verification closes: what follows is this page's.
                    if (const auto self = weak.lock(); self && done)
                        speakAs(*self, [&] { self->didVerifyRealName(); });
                });
            if (navigation && verification) navigation->pushViewController(verification, true);
            return;
        }
    }
    // The amount is checked as typed, untrimmed.
    checkAmountAndBuy(touziTF->text());
}

// A completed verification goes straight on to the amount check with the field's current text,
// with no second tap needed.
void FoundationDetailController::didVerifyRealName() {
    verified_ = true;
    if (touziTF) checkAmountAndBuy(touziTF->text());
}

void FoundationDetailController::checkAmountAndBuy(const std::string& amount) {
    // Any result other than `passes` shows its own text, and nothing is pushed.
    const FundAmountCheck check = checkFundAmount(amount, ValueRef(productDetail));
    if (check != FundAmountCheck::passes) return ProgressHUD::showErrorWithStatus(fundAmountCheckText(check));
    pushPurchase(amount);
}

void FoundationDetailController::pushPurchase(const std::string& amount) {
    const auto navigation = navigationController();
    if (!navigation) return;
    // Each tap that passes pushes a fresh purchase page, which receives the amount string exactly
    // as checked and the detail as its `foundationDic`.
    auto purchase = std::make_shared<FoundationBuyViewController>();
    purchase->amount = amount;
    purchase->foundationDic = productDetail;
    navigation->pushViewController(purchase, true);
}

void FoundationDetailController::openIntroduction() {
    StoredFundPeriod{productId, periodNo}.store();
    if (const auto navigation = navigationController())
        navigation->pushViewController(makeFoundationintrodouceController(), true);
}

// --- Table ------------------------------------------------------------------------------

int64_t FoundationDetailController::numberOfSectionsInTableView(TableView&) {
    return kSectionCount;
}

int64_t FoundationDetailController::numberOfRowsInSection(TableView&, int64_t) {
    return 1;
}

std::shared_ptr<TableViewCell> FoundationDetailController::cellForRowAtIndexPath(TableView&,
                                                                                 const IndexPath& path) {
    // Any section other than these three gets a blank cell in the background colour. With the
    // sections ordered summary, introduction, amount, the space above it is 210 + 20 + 50 + 50 +
    // 50 = 380 points, so the button at y 420 lies inside this 300-point row.
    switch (path.section) {
        case kSummary:
            // Before the detail arrives, the summary is an empty cell of the same height.
            return hasDetail_ ? summaryCell() : plainCell();
        case kIntroduction:
            return introductionCell();
        case kAmount:
            return amountCell();
        default: {
            auto cell = plainCell();
            cell->setBackgroundColor(Color::groupTableViewBackground());
            cell->contentView()->setBackgroundColor(Color::groupTableViewBackground());
            return cell;
        }
    }
}

std::shared_ptr<TableViewCell> FoundationDetailController::summaryCell() {
    const FoundationDetailTexts texts = foundationDetailTexts(ValueRef(productDetail));
    // The right-hand labels start at W − 90 (80 wide) and W − 110 (100 wide), so both end 10
    // points from the right edge, mirroring the left margin.
    const double W = screenWidth();
    auto cell = plainCell();
    const auto& content = cell->contentView();
    content->addSubview(label({10, 20, 80, 30}, texts.rate, 20, false));
    content->addSubview(label({10, 50, 100, 20}, "年化收益率", 15, true));
    content->addSubview(label({W - 90, 20, 80, 30}, texts.term, 20, false, TextAlignment::Right));
    content->addSubview(label({W - 110, 50, 100, 20}, "投资期限", 15, true, TextAlignment::Right));
    // Two short rules run under the rate and under the term, at the same widths as their figures.
    for (const double x : {10.0, W - 90}) {
        auto rule = std::make_shared<View>(Rect{x, 90, 80, 1});
        rule->setBackgroundColor(Color::groupTableViewBackground());
        content->addSubview(rule);
    }
    content->addSubview(label({10, 110, 150, 30}, texts.total, 20, false));
    content->addSubview(label({10, 140, 100, 20}, "融资总额", 15, true));
    content->addSubview(label({W - 90, 110, 80, 30}, texts.minimum, 20, false, TextAlignment::Right));
    content->addSubview(label({W - 110, 140, 100, 20}, "起投金额", 15, true, TextAlignment::Right));
    content->addSubview(label({10, 180, 150, 20}, "投标后次日计息", 15, true));
    content->addSubview(label({W - 160, 180, 150, 20}, "到期自动赎回", 15, true, TextAlignment::Right));
    // The ring is 100 points wide and starts at W / 2 − 50, so it is centred between the left and
    // right columns.
    auto ring = std::make_shared<AmountRing>(Rect{W / 2 - 50, 40, 100, 100});
    ring->setBackgroundColor(Color::clear());
    ring->setType(0);
    ring->setPercent(texts.soldPercent, Value(texts.soldText), true);
    content->addSubview(ring);
    return cell;
}

std::shared_ptr<TableViewCell> FoundationDetailController::introductionCell() {
    auto cell = plainCell();
    cell->setAccessoryType(TableViewCellAccessoryType::DisclosureIndicator);
    cell->contentView()->addSubview(label({10, 10, 100, 30}, "产品详情", 18, false));
    return cell;
}

std::shared_ptr<TableViewCell> FoundationDetailController::amountCell() {
    auto cell = plainCell();
    cell->contentView()->addSubview(label({10, 10, 100, 30}, "投资金额", 18, false));
    // Before the detail arrives there is no field, and the row shows only its label.
    if (touziTF) cell->contentView()->addSubview(touziTF);
    return cell;
}

// The summary's 210 points hold its lowest labels, which end at y 200.
std::optional<double> FoundationDetailController::heightForRowAtIndexPath(TableView&, const IndexPath& path) {
    switch (path.section) {
        case kSummary:
            return 210;
        case kIntroduction:
        case kAmount:
            return 50;
        default:
            return 300;
    }
}

// The introduction row gets a 20-point gap above it; the amount row gets a 50-point header with
// the remaining amount and step texts.
std::optional<double> FoundationDetailController::heightForHeaderInSection(TableView&, int64_t section) {
    if (section == kIntroduction) return 20;
    if (section == kAmount) return 50;
    return 0;
}

std::shared_ptr<View> FoundationDetailController::viewForHeaderInSection(TableView&, int64_t section) {
    // Only the amount section has a header view, and only once the detail is there. Before that,
    // its 50 points stay empty.
    if (section != kAmount || !hasDetail_) return nullptr;
    const FoundationDetailTexts texts = foundationDetailTexts(ValueRef(productDetail));
    const double W = screenWidth();
    auto header = std::make_shared<View>(Rect{0, 0, W, 30});
    header->setBackgroundColor(Color::groupTableViewBackground());
    // The step label ends at W − 157 + 150 = W − 7, matching the remaining label's 7-point left
    // margin.
    header->addSubview(label({7, 20, 150, 15}, texts.remaining, 13, true));
    header->addSubview(label({W - 157, 20, 150, 15}, texts.step, 13, true, TextAlignment::Right));
    return header;
}

void FoundationDetailController::didSelectRowAtIndexPath(TableView&, const IndexPath& path) {
    // The introduction row is the only one that reacts to selection.
    if (path.section == kIntroduction) openIntroduction();
}

// --- Amount field -----------------------------------------------------------------------

void FoundationDetailController::textFieldDidBeginEditing(TextField& field) {
    // `lift_` moves the page so the amount field stays above the keyboard, and restores it when
    // editing ends.
    lift_.textFieldDidBeginEditing(*view(), field);
}

void FoundationDetailController::textFieldDidEndEditing(TextField& field) {
    lift_.textFieldDidEndEditing(*view(), field);
}

// The Done key only closes the keyboard; the purchase still starts from the invest button.
bool FoundationDetailController::textFieldShouldReturn(TextField& field) {
    field.resignFirstResponder();
    return true;
}
