/*
 * The account home: a static grouped table built once in buildRows, whose label members are filled
 * by four loads that fetchData starts on every appearance, on the refresh notification and after a
 * pull. The asset summary and fund account go through ServerPost with their own stored requests,
 * the account information and lottery count through stored starts; each answer writes only its own
 * labels and fields. dicInfo, jjbArr and jijinArr keep the latest answers for the row taps and the
 * recharge and withdraw buttons, and each push goes through push, which sends a logged-out user to
 * the login instead.
 */
#include "Classes/account/tablTableViewController.h"

#include <chrono>
#include <utility>

#include "Classes/account/AccountRoutes.h"
#include "Classes/account/AccountScenes.h"
#include "Classes/account/AccountTableTexts.h"
#include "Classes/common/AppNotifications.h"
#include "Classes/common/Tools.h"
#include "Classes/fund/FundRoutes.h"
#include "Classes/funding/CashierRoutes.h"
#include "Classes/funding/FundingRoutes.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/net/APISDK.h"
#include "Classes/net/ServerPost.h"
#include "Classes/net/SystemBusy.h"
#include "Classes/promo/PromoRoutes.h"
#include "Classes/session/Session.h"
#include "Classes/ui/Palette.h"
#include "Classes/wealth/WealthRoutes.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/RefreshHeader.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/ScreenObserver.h"
#include "Platform/UIKit/Speaker.h"

using namespace platform;

namespace {

// The static table: (section, row) of the rows the screen handles.
enum PageSection : int64_t { kHeaderSection, kAssetSection, kRecordSection, kPromoSection };
// Must match the four sections buildRows assigns into rows_.
constexpr int64_t kPageSections = 4;
constexpr int64_t kNameRow = 0;
constexpr int64_t kP2pRow = 0, kOverviewRow = 1, kJjbRow = 2, kFundRow = 3;
constexpr int64_t kTradeRecordRow = 0, kRepaymentRow = 1;
constexpr int64_t kRedPacketRow = 0, kCouponRow = 1, kECouponRow = 2, kInviteRow = 3;
constexpr double kPageRowHeight = 44;
// The three header rows by row: greeting 70, figures 90, buttons 50; the buttons and the middle
// line are sized from the last.
constexpr double kHeaderRowHeights[] = {70, 90, 50};
constexpr double kSectionGap = 10;
constexpr auto kPullWait = std::chrono::seconds(1);

std::shared_ptr<Label> styledLabel(const Rect& frame, double size, const Color& colour,
                                   TextAlignment alignment = TextAlignment::Left) {
    auto label = std::make_shared<Label>(frame);
    label->setFont(Font::systemFont(size));
    label->setTextColor(colour);
    label->setTextAlignment(alignment);
    return label;
}

// A row with its caption on the left, a disclosure indicator and, when asked, a grey value
// on the right.
std::shared_ptr<TableViewCell> disclosureRow(const std::string& caption,
                                             std::shared_ptr<Label>* value = nullptr) {
    auto cell = std::make_shared<TableViewCell>();
    cell->textLabel()->setText(caption);
    cell->textLabel()->setFont(Font::systemFont(15));
    cell->setAccessoryType(TableViewCellAccessoryType::DisclosureIndicator);
    // The value label runs from x 110 to 40 points short of the right edge, leaving room for the
    // indicator: at width 375 it is 225 wide.
    if (value) {
        *value = styledLabel({110, 0, Screen::main().bounds().width() - 110 - 40, kPageRowHeight}, 14,
                             Color::gray(), TextAlignment::Right);
        cell->contentView()->addSubview(*value);
    }
    return cell;
}

// The asset summary is signed with version 1.1, the fund account with 1.0; this screen says
// their failures itself.
ServerPost versionedSignedPost(const char* path, Sign sign) {
    ServerPost post{path};
    // Only 1.1 adds a version field; a 1.0 post carries none.
    if (sign == Sign::v1_1) post.fields["version"] = "1.1";
    post.sign = sign;
    // With the road's toasts off, a refused asset summary is shown by didGetAssetInfo and the
    // other failures of these two posts stay silent.
    post.toasts = RequestRoad::Toasts::none;
    return post;
}

// Only the path and how it ended: the answers hold the user's figures.
void logLoadEnding(const char* path, const Reply& reply) {
    // A failed reply logs " failed"; otherwise the envelope's success field is appended as text.
    Log::info(std::string(path) +
              (reply.failed() ? " failed" : " success " + reply.envelope()["success"].stringValue()));
}

}  // namespace

tablTableViewController::tablTableViewController() : TableViewController(TableViewStyle::Grouped) {}

void tablTableViewController::viewDidLoad() {
    TableViewController::viewDidLoad();
    // Must run first: the lines below use jijinLB and timeLB, which buildRows creates.
    buildRows();
    Tools::setExtraCellLineHidden(*tableView());
    observeAsScreen<tablTableViewController>(
        sharedSelf<tablTableViewController>(), std::string(AppNotification::refPerNotfiy),
        [](tablTableViewController& screen, const Notification&) { screen.fetchData(); });
    observeBindCard();
    setupRefresh();
    jijinLB->setTextAlignment(TextAlignment::Right);
    // The greeting is set once when the view loads, not on each appearance.
    timeLB->setText(Tools::getPmOrAm());
}

void tablTableViewController::observeBindCard() {
    observeAsScreen<tablTableViewController>(
        sharedSelf<tablTableViewController>(), std::string(AppNotification::bindCardNotfiy),
        [](tablTableViewController& screen, const Notification&) { screen.pushBindCard(); });
}

void tablTableViewController::pushBindCard() {
    // Observed afresh: the observer added while the notification is delivered hears the next one.
    NotificationCenter::defaultCenter().removeObserver(weakSelf<tablTableViewController>(),
                                                       AppNotification::bindCardNotfiy);
    // Added again after the removal so the screen keeps hearing later binding notifications.
    observeBindCard();
    // Empty id number and name: the binding page opened by the notification starts blank.
    push(makeRealBindCardViewController("", ""));
}

void tablTableViewController::buildRows() {
    const double W = Screen::main().bounds().width();
    const auto self = sharedSelf<tablTableViewController>();
    // Four empty sections first, so each can be assigned by its enum index below.
    rows_.assign(kPageSections, {});

    // The greeting and the name: the row leads to the account centre.
    auto nameRow = std::make_shared<TableViewCell>();
    nameRow->setAccessoryType(TableViewCellAccessoryType::DisclosureIndicator);
    timeLB = styledLabel({15, 12, 200, 20}, 14, Color::gray());
    nameRow->contentView()->addSubview(timeLB);
    phoneLB = styledLabel({15, 36, W - 80, 24}, 18, Color::black());
    nameRow->contentView()->addSubview(phoneLB);

    // The total assets beside the balance.
    auto figuresRow = std::make_shared<TableViewCell>();
    figuresRow->setSelectionStyle(TableViewCellSelectionStyle::None);
    const double half = W / 2;
    figuresRow->contentView()->addSubview([&] {
        auto caption = styledLabel({15, 15, half - 15, 20}, 13, Color::gray());
        caption->setText("总资产(元)");
        return caption;
    }());
    totalAssetLB = styledLabel({15, 42, half - 15, 30}, 22, Palette::kActionOrange);
    figuresRow->contentView()->addSubview(totalAssetLB);
    figuresRow->contentView()->addSubview([&] {
        auto caption = styledLabel({half + 15, 15, half - 30, 20}, 13, Color::gray());
        caption->setText("可用余额(元)");
        return caption;
    }());
    yueLB = styledLabel({half + 15, 42, half - 30, 30}, 22, Color::black());
    figuresRow->contentView()->addSubview(yueLB);

    // Recharge and withdraw, side by side.
    auto buttonsRow = std::make_shared<TableViewCell>();
    buttonsRow->setSelectionStyle(TableViewCellSelectionStyle::None);
    chongzhiBtn = std::make_shared<Button>(Rect{0, 0, half, kHeaderRowHeights[2]});
    chongzhiBtn->setTitle("充值");
    chongzhiBtn->setTitleColor(Palette::kActionOrange);
    chongzhiBtn->addTarget(self, &tablTableViewController::chongzhiBtnClick, ControlEvent::TouchUpInside);
    buttonsRow->contentView()->addSubview(chongzhiBtn);
    tixianBtn = std::make_shared<Button>(Rect{half, 0, half, kHeaderRowHeights[2]});
    tixianBtn->setTitle("提现");
    tixianBtn->setTitleColor(Palette::kActionOrange);
    tixianBtn->addTarget(self, &tablTableViewController::tixianBtnClick, ControlEvent::TouchUpInside);
    buttonsRow->contentView()->addSubview(tixianBtn);
    // A one-point line at half − 0.5 sits between the buttons, inset 12 points top and bottom: 26
    // high in the 50-point row.
    midLine = std::make_shared<View>(Rect{half - 0.5, 12, 1, kHeaderRowHeights[2] - 24});
    midLine->setBackgroundColor(Color::lightGray());
    buttonsRow->contentView()->addSubview(midLine);
    // This row order is what kNameRow and kHeaderRowHeights index.
    rows_[kHeaderSection] = {nameRow, figuresRow, buttonsRow};

    rows_[kAssetSection] = {disclosureRow("债权资产"), disclosureRow("资产总览"),
                            disclosureRow("鲸鲸宝", &JJBLB), disclosureRow("基金", &jijinLB)};
    rows_[kRecordSection] = {disclosureRow("交易记录"), disclosureRow("投资回款")};
    rows_[kPromoSection] = {disclosureRow("现金红包"), disclosureRow("鲸鲸券", &couponCountLB),
                            disclosureRow("电子券", &eleticLB), disclosureRow("邀请有奖", &chouJiangCountLB)};
}

void tablTableViewController::viewWillAppear(bool animated) {
    TableViewController::viewWillAppear(animated);
    // Reloads on every appearance, so figures changed on a pushed page show on return.
    fetchData();
}

void tablTableViewController::setupRefresh() {
    RefreshHeader::install(*tableView(), [weak = weakSelf<tablTableViewController>()] {
        const auto screen = weak.lock();
        if (!screen) return;
        // The pull waits a second before loading; the inner closure locks the weak reference
        // again, so a screen gone during the wait skips the loads.
        screen->pullWait_ = platform::postAfterSpeaking(kPullWait, [weak] {
            const auto page = weak.lock();
            if (!page) return;
            page->fetchData();
            // The name is redrawn from the session at once, ahead of the account answer, which
            // redraws it again.
            page->refreshUserInfo();
            if (const auto header = RefreshHeader::of(*page->tableView())) header->endRefreshing();
        });
    });
}

// --- Loading ---

void tablTableViewController::fetchData() {
    // Each load keeps its own stored request member, so the four run side by side and may answer
    // in any order.
    ServerPost::send(assetInfo_, versionedSignedPost(kAssetInfoPath, Sign::v1_1),
                     [this](const Reply& reply) { didGetAssetInfo(reply); });
    ServerPost::send(fundAccount_, versionedSignedPost(kFundAccountPath, Sign::v1_0),
                     [this](const Reply& reply) { didGetFundAccount(reply); });
    accountInfo_.start([](auto done) { APISDK::accountUserInfoCallback(done); },
                       [this](const Reply& result) { didGetAccountInfo(result); });
    lottery_.start([](auto done) { APISDK::getMyInvite_Lottery_activityCode("recommend", done); },
                   [this](const Reply& result) { didGetLotteryCount(result); });
}

void tablTableViewController::didGetAssetInfo(const Reply& reply) {
    logLoadEnding(kAssetInfoPath, reply);
    // A logged-out answer or a transport failure changes no label.
    if (answeredLoggedOut(reply) || reply.failed()) return;
    // A refusal shows its text and leaves the figures as they were.
    if (!reply.succeeded()) return ProgressHUD::showErrorWithStatus(reply.refusalText());
    const AssetInfoTexts texts = assetInfoTexts(reply.msg());
    eleticLB->setText(texts.eCoupons);
    totalAssetLB->setText(texts.totalAsset);
    yueLB->setText(texts.balance);
    // The coupon count changes only when the summary gives one; otherwise the label keeps its
    // value.
    if (texts.coupons) couponCountLB->setText(*texts.coupons);
}

void tablTableViewController::didGetFundAccount(const Reply& reply) {
    logLoadEnding(kFundAccountPath, reply);
    if (answeredLoggedOut(reply) || !reply.succeeded()) return;
    const ValueRef msg = reply.msg();
    // A row opens an account only while the latest answer reports it.
    jijinArr = msg["hasFpAccount"].integerValue() == 1 ? std::optional(msg.copy()) : std::nullopt;
    jijinLB->setText(fundAccountBalance(msg));
    // The same rule as the fund account: a row tap finds jjbArr empty unless the latest answer
    // reported the account.
    jjbArr = msg["hasJjbAccount"].integerValue() == 1 ? std::optional(msg.copy()) : std::nullopt;
    JJBLB->setText(jjbAccountBalance(msg));
}

void tablTableViewController::didGetAccountInfo(const Reply& result) {
    // Without a dictionary the old dicInfo stays, so the buttons keep using the last answer that
    // had one.
    if (answeredLoggedOut(result) || !result.isDictionary()) return;
    const ValueRef msg = result.dictionary()["msg"];
    // A msg that is not a dictionary stores an empty object, so bankMsg later reads empty.
    dicInfo = msg.isDictionary() ? msg.copy() : Value::object();
    // Only a name the answer gives (blank for a user not verified) replaces the stored one.
    const ValueRef name = msg["name"];
    if (!name.isNil()) Session::setRealName(Tools::isBlankString(name) ? std::string() : name.stringValue());
    refreshUserInfo();
}

void tablTableViewController::didGetLotteryCount(const Reply& result) {
    // An empty or non-dictionary answer keeps both the count and its label.
    if (!result.isDictionary() || result.dictionary().size() == 0) return;
    chouJiangCount = result.dictionary()["msg"].intValue();
    // When lotteryChancesText gives no text, the label keeps what it showed.
    if (const auto text = lotteryChancesText(chouJiangCount)) chouJiangCountLB->setText(*text);
}

void tablTableViewController::refreshUserInfo() {
    phoneLB->setText(accountTableName(Session::realName(), Session::loginName(), Session::mobile()));
}

// --- Table ---

int64_t tablTableViewController::numberOfSectionsInTableView(TableView&) {
    return int64_t(rows_.size());
}

int64_t tablTableViewController::numberOfRowsInSection(TableView&, int64_t section) {
    // Sections outside rows_ have no rows, which is what cellForRowAtIndexPath's bounds test
    // relies on.
    return section >= 0 && section < int64_t(rows_.size()) ? int64_t(rows_[size_t(section)].size()) : 0;
}

std::shared_ptr<TableViewCell> tablTableViewController::cellForRowAtIndexPath(TableView& table,
                                                                              const IndexPath& path) {
    // Going through numberOfRowsInSection also covers a bad section, since it gives 0 there and
    // every row fails.
    if (path.row < 0 || path.row >= numberOfRowsInSection(table, path.section)) return nullptr;
    return rows_[size_t(path.section)][size_t(path.row)];
}

std::optional<double> tablTableViewController::heightForRowAtIndexPath(TableView&, const IndexPath& path) {
    // Only header rows 0 to 2 have their own heights; every other row is 44.
    if (path.section == kHeaderSection && path.row >= 0 && path.row < 3) return kHeaderRowHeights[path.row];
    return kPageRowHeight;
}

std::optional<double> tablTableViewController::heightForHeaderInSection(TableView&, int64_t) {
    return kSectionGap;
}

// Every row opens one of the user's own pages: once the session has ended, the login instead.
void tablTableViewController::push(std::shared_ptr<ViewController> screen) {
    if (!requireLogin(*this)) return;
    // Nothing is pushed outside a navigation stack or when the screen was not made.
    if (auto navigation = navigationController(); navigation && screen)
        navigation->pushViewController(std::move(screen), true);
}

void tablTableViewController::didSelectRowAtIndexPath(TableView& table, const IndexPath& path) {
    // Deselecting first unhighlights the row whichever branch follows, early returns included.
    table.deselectRowAtIndexPath(path, true);
    switch (path.section) {
        case kHeaderSection:
            if (path.row == kNameRow) push(instantiateAccountScene(*this, "AccountViewController"));
            return;
        case kAssetSection:
            if (path.row == kP2pRow) return push(makeMyP2pAmountController());
            if (path.row == kOverviewRow) return push(makeMyAccountController());
            if (path.row == kJjbRow) {
                // Without the account from the latest fund answer the tap only shows a message.
                if (!jjbArr) return ProgressHUD::showErrorWithStatus("无鲸鲸宝账户");
                return push(makeJJBAcountDetailViewController());
            }
            if (path.row == kFundRow) {
                if (!jijinArr) return ProgressHUD::showErrorWithStatus("无基金账户");
                const ValueRef fund(*jijinArr);
                // The fund page gets the total and accumulated interest texts from the last fund
                // answer that reported the account.
                return push(makeFoundationAccountController(fund["totalAmountCN"].stringValue(),
                                                            fund["accumulativeInterestCN"].stringValue()));
            }
            return;
        case kRecordSection:
            if (path.row == kTradeRecordRow) return push(instantiateAccountScene(*this, kTradRecordScene));
            if (path.row == kRepaymentRow) return push(instantiateAccountScene(*this, kRedeemViewScene));
            return;
        case kPromoSection:
            if (path.row == kRedPacketRow) return push(makeHongBaoController());
            if (path.row == kCouponRow) return push(instantiateAccountScene(*this, "AwardViewController"));
            if (path.row == kECouponRow) return push(makeEleTicketViewController());
            if (path.row == kInviteRow) return push(makeMyInviteTVC());
            return;
        default:
            return;
    }
}

// --- Recharge and withdraw ---

void tablTableViewController::chongzhiBtnClick() {
    if (!requireLogin(*this)) return;
    // Whether the user has a card is known only from the account information: without it, it
    // is asked again rather than guessed.
    if (!accountInfoLoaded()) {
        ProgressHUD::showErrorWithStatus(std::string(kSystemBusy));
        // Loads again so a later tap has the account information to decide with.
        return fetchData();
    }
    const ValueRef info(dicInfo);
    // A non-empty bankMsg means a card is on file, so the page from makeTiXianViewController
    // opens; otherwise the binding page, prefilled with id number and name only when isCert is
    // true.
    if (!info["bankMsg"].text().empty()) return push(makeTiXianViewController());
    const bool certified = info["isCert"].boolValue();
    push(makeRealBindCardViewController(certified ? info["idNumber"].text() : "",
                                        certified ? info["name"].text() : ""));
}

void tablTableViewController::tixianBtnClick() {
    if (!requireLogin(*this)) return;
    if (!accountInfoLoaded()) {
        ProgressHUD::showErrorWithStatus(std::string(kSystemBusy));
        return fetchData();
    }
    // With a card the page from makeChargeViewController opens; without one only the black-masked
    // message shows.
    if (!ValueRef(dicInfo)["bankMsg"].text().empty()) return push(makeChargeViewController());
    ProgressHUD::showErrorWithStatus("您尚未实名绑卡，无可提现金额", HUDMaskType::Black);
}
