/*
 * Builds and drives the account page. requestUserData cancels what loads_ still has on its way and
 * asks for the base information. A good answer stores infoModel and chains the account summary,
 * and a good answer to that stores accountModel and redraws the table. cellForRowAtIndexPath
 * builds one cell per section, fills it from whichever records have arrived, and wires its buttons
 * to the tap handlers. Most of these handlers open a screen through push, which checks the login
 * first. The fund account's question runs in its own request scope, apart from the two loads.
 */
#include "Classes/account/MyTableController.h"

#include <utility>

#include "Classes/account/AccountRoutes.h"
#include "Classes/account/MyP2pTexts.h"
#include "Classes/account/MyTableFourCell.h"
#include "Classes/account/MyTableMetrics.h"
#include "Classes/account/MyTableOneCell.h"
#include "Classes/account/MyTableThreeCell.h"
#include "Classes/account/MyTableTwoCell.h"
#include "Classes/common/ViewControllerAdditions.h"
#include "Classes/fund/FundRoutes.h"
#include "Classes/funding/FundingRoutes.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/net/ServerPost.h"
#include "Classes/promo/PromoRoutes.h"
#include "Classes/session/Session.h"
#include "Classes/ui/DarkNavigationBar.h"
#include "Classes/ui/Hotline.h"
#include "Classes/wealth/WealthRoutes.h"
#include "Platform/Foundation/Config.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UIKit/Color.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/NavigationItem.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/RefreshHeader.h"

using namespace platform;

namespace {

// Indexed by section, so each of the four sections reuses only its own class of cell;
// kMyTableSections must stay equal to this array's length.
constexpr const char* kCellIdentifiers[] = {"cell1", "cell2", "cell3", "cell4"};
constexpr int64_t kMyTableSections = 4;
constexpr const char* kNoFundAccount = "您尚无基金账户";
constexpr const char* kNoCard = "您尚未实名绑卡，无可提现金额";
// The configuration's address of the charity section's shop, on an outside shopping site.
constexpr const char* kCharityShopSetting = "charityShopURL";

// A flag of the server's records, read as the platform reads an integer out of a text.
int64_t flag(const std::string& text) {
    // The text is wrapped in a Value so that a record field such as "1" reads as the integer 1.
    return ValueRef(Value(text)).integerValue();
}

// With no base information yet (not loaded, or its load failed) the card counts as unbound. Only a
// flag of exactly 1 counts as bound.
bool cardBound(const std::optional<BaseInfoModel>& info) {
    return info && flag(info->isBindCard) == 1;
}

// The page's two loads and the fund account's question, signed over token, channel and
// version 1.0. The page says every failure itself.
ServerPost signedPost(const char* path) {
    ServerPost post{path};
    post.sign = Sign::v1_0;
    // Toasts are off because each did* handler shows its own HUD, or hands over to the login, for
    // every failure.
    post.toasts = RequestRoad::Toasts::none;
    return post;
}

// Only the path and the envelope's `success`: the answers hold personal data.
void logEnding(const char* path, const Reply& reply) {
    // stringValue of the envelope's `success`; the answer's `msg` is never logged.
    Log::info(std::string(path) + " success " + reply.envelope()["success"].stringValue());
}

}  // namespace

MyTableController::MyTableController() : TableViewController(TableViewStyle::Grouped) {}

void MyTableController::viewDidLoad() {
    TableViewController::viewDidLoad();
    const auto table = tableView();
    table->setSeparatorStyle(TableViewCellSeparatorStyle::None);
    table->setShowsVerticalScrollIndicator(false);
    table->setBackgroundColor(Color::groupTableViewBackground());
    // A page with no navigation controller keeps the default bar.
    if (auto navigation = navigationController()) styleDarkNavigationBar(navigation->navigationBar());
}

void MyTableController::viewWillAppear(bool animated) {
    TableViewController::viewWillAppear(animated);
    // Both bar buttons and the refresh header are set again on every appearance.
    navigationItem().setLeftBarButtonItem(barButton("My_setting", &MyTableController::settingClick));
    navigationItem().setRightBarButtonItem(barButton("My_msg", &MyTableController::msgClick));
    // The header holds the page only weakly, so a pull after the page is gone does nothing.
    RefreshHeader::install(*tableView(), [weak = weakSelf<MyTableController>()] {
        if (const auto page = weak.lock()) page->headerRereshing();
    });
    // Every appearance reloads, so data changed on a pushed screen shows when the user comes back.
    requestUserData();
}

StatusBarStyle MyTableController::preferredStatusBarStyle() const {
    return StatusBarStyle::LightContent;  // on the black bar
}

std::shared_ptr<BarButtonItem> MyTableController::barButton(const std::string& image,
                                                            void (MyTableController::*action)()) {
    auto button = std::make_shared<Button>(Rect{0, 0, 20, 20});
    button->setImage(Image::named(image));
    button->addTarget(sharedSelf<MyTableController>(), action, ControlEvent::TouchUpInside);
    return std::make_shared<BarButtonItem>(button);
}

// --- Loading ---

void MyTableController::requestUserData() {
    // What an older load still has on its way would only overwrite this load's answers.
    loads_.cancel();
    // The base information's answer goes to didGetUserData, which alone starts the account
    // summary's load.
    ServerPost::send(loads_, signedPost(kBaseInfoPath),
                     [this](const Reply& reply) { didGetUserData(reply); });
}

void MyTableController::didGetUserData(const Reply& reply) {
    logEnding(kBaseInfoPath, reply);
    // A load the ended session failed: the login screen, rather than a message over a page of
    // blanks.
    if (answeredLoggedOut(reply)) return;
    // A failure stops the chain here: the account summary is not asked for, both old records stay,
    // and the table is not redrawn.
    if (!reply.succeeded()) return ProgressHUD::showErrorWithStatus(loadFailureText(reply));
    infoModel = recordWithKeyValues<BaseInfoModel>(reply.msg());
    requestAccountData();
}

void MyTableController::requestAccountData() {
    // No cancel here: this request joins the same scope, so a newer requestUserData also drops
    // this one if it is still on its way.
    ServerPost::send(loads_, signedPost(kAccountPath),
                     [this](const Reply& reply) { didGetAccountData(reply); });
}

void MyTableController::didGetAccountData(const Reply& reply) {
    logEnding(kAccountPath, reply);
    if (answeredLoggedOut(reply)) return;
    if (!reply.succeeded()) return ProgressHUD::showErrorWithStatus(loadFailureText(reply));
    accountModel = recordWithKeyValues<MyAccountModel>(reply.msg());
    // The only redraw: new base information shows only once the account summary that follows it
    // has arrived.
    tableView()->reloadData();
}

void MyTableController::headerRereshing() {
    requestUserData();
    // The control closes as soon as the load is sent, without waiting for the answers.
    if (const auto header = RefreshHeader::of(*tableView())) header->endRefreshing();
}

// --- Table ---

int64_t MyTableController::numberOfSectionsInTableView(TableView&) {
    return kMyTableSections;
}

int64_t MyTableController::numberOfRowsInSection(TableView&, int64_t) {
    return 1;
}

std::optional<double> MyTableController::heightForRowAtIndexPath(TableView&, const IndexPath& path) {
    // A section outside 0 to 3 gets a height of 0 rather than a read past the metrics arrays.
    return path.section >= 0 && path.section < kMyTableSections ? MyTableMetrics::kRowHeights[path.section]
                                                                : 0;
}

std::optional<double> MyTableController::heightForHeaderInSection(TableView&, int64_t section) {
    return section >= 0 && section < kMyTableSections ? MyTableMetrics::kHeaderHeights[section] : 0;
}

namespace {

template <class Cell>
std::shared_ptr<Cell> reusedCell(TableView& table, int64_t section) {
    const char* identifier = kCellIdentifiers[section];
    // A dequeued cell of another class fails the cast and is replaced by a new cell of the right
    // class.
    auto cell = std::dynamic_pointer_cast<Cell>(table.dequeueReusableCellWithIdentifier(identifier));
    if (!cell) cell = std::make_shared<Cell>(identifier);
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    return cell;
}

}  // namespace

std::shared_ptr<TableViewCell> MyTableController::cellForRowAtIndexPath(TableView& table,
                                                                        const IndexPath& path) {
    const auto self = sharedSelf<MyTableController>();
    constexpr auto touch = ControlEvent::TouchUpInside;
    // A record not loaded yet reaches the cell as a null pointer, and that cell's setData must
    // take null.
    const BaseInfoModel* info = infoModel ? &*infoModel : nullptr;
    const MyAccountModel* account = accountModel ? &*accountModel : nullptr;
    switch (path.section) {
        case 0: {
            auto cell = reusedCell<MyTableOneCell>(table, 0);
            // Targets are added on every pass, to new and reused cells alike.
            cell->accountButton()->addTarget(self, &MyTableController::myBtnClick, touch);
            cell->rechargeButton()->addTarget(self, &MyTableController::rechargeBtnClick, touch);
            cell->withdrawButton()->addTarget(self, &MyTableController::withdrawBtnClick, touch);
            cell->setData(info);
            return cell;
        }
        case 1: {
            auto cell = reusedCell<MyTableTwoCell>(table, 1);
            cell->totalButton()->addTarget(self, &MyTableController::totalAmountClick, touch);
            cell->quarterButton(MyTableTwoCell::kBalance)
                ->addTarget(self, &MyTableController::kyyeClick, touch);
            cell->quarterButton(MyTableTwoCell::kJjb)->addTarget(self, &MyTableController::jjbClick, touch);
            cell->quarterButton(MyTableTwoCell::kP2p)->addTarget(self, &MyTableController::zqzcClick, touch);
            cell->quarterButton(MyTableTwoCell::kFund)->addTarget(self, &MyTableController::jjClick, touch);
            cell->setData(account);
            return cell;
        }
        case 2: {
            auto cell = reusedCell<MyTableThreeCell>(table, 2);
            using Three = MyTableThreeCell;
            cell->quarterButton(Three::kExperience)->addTarget(self, &MyTableController::tyjClick, touch);
            cell->quarterButton(Three::kInterest)->addTarget(self, &MyTableController::jxqClick, touch);
            cell->quarterButton(Three::kRedPacket)->addTarget(self, &MyTableController::xjhbClick, touch);
            cell->quarterButton(Three::kECoupon)->addTarget(self, &MyTableController::dzqClick, touch);
            cell->setData(account);
            return cell;
        }
        case 3: {
            auto cell = reusedCell<MyTableFourCell>(table, 3);
            cell->charityButton()->addTarget(self, &MyTableController::taobaoBtnClick, touch);
            cell->hotlineButton()->addTarget(self, &MyTableController::phoneBtnClick, touch);
            // The services row shows no account data, so it takes no setData.
            return cell;
        }
        // Only reached for a section number above 3, since the table has four sections.
        default:
            return nullptr;
    }
}

// --- Taps ---

// Every page the rows open is the user's own: once the session has ended, the login instead.
void MyTableController::push(std::shared_ptr<ViewController> screen) {
    // Without a login, requireLogin leads to the login and nothing is pushed. A null screen, or a
    // page with no navigation controller, pushes nothing.
    if (!requireLogin(*this)) return;
    if (auto navigation = navigationController(); navigation && screen)
        navigation->pushViewController(std::move(screen), true);
}

void MyTableController::myBtnClick() {
    Log::info("myBtnClick");
    push(makeMyAccountCenterController());
}

void MyTableController::rechargeBtnClick() {
    Log::info("rechargeBtnClick");
    // The login is checked before infoModel is read, so an ended session never opens the card form
    // with stale data.
    if (!requireLogin(*this)) return;
    // With a bound card this opens the TiXian screen; with an unbound card it falls through to the
    // card form.
    if (cardBound(infoModel)) return push(makeTiXianViewController());
    // A verified user's card form comes with the verified identity filled in.
    const bool verified = infoModel && flag(infoModel->isRealnameVerifiedLianlian) != 0;
    push(makeRealBindCardViewController(verified ? infoModel->idNumber : "",
                                        verified ? infoModel->showName : ""));
}

void MyTableController::withdrawBtnClick() {
    Log::info("withdrawBtnClick");
    if (!requireLogin(*this)) return;
    if (cardBound(infoModel)) return push(makeChargeViewController());
    // Withdrawing needs a bound card; without one the black-masked message is shown and nothing
    // opens.
    ProgressHUD::showErrorWithStatus(kNoCard, HUDMaskType::Black);
}

void MyTableController::totalAmountClick() {
    Log::info("totalAmountClick");
    push(makeMyAccountController());
}

void MyTableController::kyyeClick() {
    Log::info("kyyeClick");
    push(makeMyBalanceController());
}

void MyTableController::jjbClick() {
    Log::info("jjbClick");
    push(makeMyJjbController());
}

void MyTableController::zqzcClick() {
    Log::info("zqzcClick");
    push(makeMyP2pAmountController());
}

void MyTableController::jjClick() {
    Log::info("jjClick");
    if (!requireLogin(*this)) return;
    // Only an account the summary reported is asked for; its totals come from the fund
    // account's own answer.
    if (!accountModel || flag(accountModel->hasFpAccount) != 1)
        return ProgressHUD::showInfoWithStatus(kNoFundAccount, HUDMaskType::Black);
    // Under oneAtATime, a second tap while this question is on its way sends nothing.
    ServerPost::send(fundAccount_, signedPost(kFundAccountPath),
                     [this](const Reply& reply) { didGetFundAccount(reply); });
}

void MyTableController::didGetFundAccount(const Reply& reply) {
    logEnding(kFundAccountPath, reply);
    if (answeredLoggedOut(reply)) return;
    if (!reply.succeeded())
        return ProgressHUD::showErrorWithStatus(loadFailureText(reply), HUDMaskType::Black);
    const ValueRef msg = reply.msg();
    // The fund account's own answer is checked again, and it can still report no account even
    // though the summary reported one.
    if (msg["hasFpAccount"].integerValue() != 1)
        return ProgressHUD::showInfoWithStatus(kNoFundAccount, HUDMaskType::Black);
    // The totals go to the next screen as the server's formatted text.
    push(makeFoundationAccountController(msg["totalAmountCN"].stringValue(),
                                         msg["accumulativeInterestCN"].stringValue()));
}

void MyTableController::tyjClick() {
    // Logs the tap only; no screen opens.
    Log::info("tyjClick");
}

void MyTableController::jxqClick() {
    // Logs the tap only; no screen opens.
    Log::info("jxqClick");
}

void MyTableController::xjhbClick() {
    Log::info("xjhbClick");
    push(makeHongBaoController());
}

void MyTableController::dzqClick() {
    Log::info("dzqClick");
    push(makeEleTicketViewController());
}

void MyTableController::taobaoBtnClick() {
    Log::info("taobaoBtnClick");
    // An outside page: loaded as it is, without the signed web-page query.
    const auto config = Config::currentShared();
    push(makeOutsideWapActiveViewController(config ? config->string(kCharityShopSetting) : "", "鲸公益"));
}

void MyTableController::phoneBtnClick() {
    Log::info("phoneBtnClick");
    // The hotline band opens the call prompt directly, without a login check.
    Hotline::showCallAlert();
}

void MyTableController::settingClick() {
    // Logs the tap only; no screen opens.
    Log::info("settingClick");
}

void MyTableController::msgClick() {
    // Logs the tap only; no screen opens.
    Log::info("msgClick");
}
