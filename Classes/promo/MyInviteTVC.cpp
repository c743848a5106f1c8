/*
 * Runs the rewards page: a header of three figures and a lottery button, above a plain table of
 * invited friends. The friends come from pager_, which calls didChangeRows whenever its rows
 * change; that callback fills the header totals and reloads the table. The lottery count is asked
 * on each viewWillAppear and, when a usable answer arrives, sets the chances label and enables or
 * dims the button. Pull-to-refresh and load-more wait kPullDelay, then ask pager_ for the first or
 * next page.
 */
#include "Classes/promo/MyInviteTVC.h"

#include <algorithm>

#include "Classes/login/LoginRoutes.h"
#include "Classes/net/APISDK.h"
#include "Classes/promo/MyInviteCell.h"
#include "Classes/promo/MyInviteRowTexts.h"
#include "Classes/promo/PromoRoutes.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/RefreshFooter.h"
#include "Platform/UIKit/RefreshHeader.h"
#include "Platform/UIKit/Speaker.h"

using namespace platform;

namespace {

// The header view is kHeaderHeight - 10 = 100 tall and the table starts at 110, so a 10 strip of
// the grouped background shows between them.
constexpr double kHeaderHeight = 110;

// Adapts the API call to the fetch signature the pager takes.
void invitedFriendsPage(const std::string& pageNum, const std::string& pageSize, ReplyCallback done) {
    APISDK::getMyInvite_PageNum(pageNum, pageSize, std::move(done));
}

// One of the header's three figures: the number over its caption.
std::shared_ptr<Label> addFigure(View& header, double x, double width, const std::string& caption) {
    // The value sits at y 14 (30 tall) and its caption directly below at y 44.
    auto value = std::make_shared<Label>(Rect{x, 14, width, 30});
    value->setFont(Font::boldSystemFont(20));
    value->setTextColor(Palette::kBrandBlue);
    value->setTextAlignment(TextAlignment::Center);
    header.addSubview(value);
    auto name = std::make_shared<Label>(Rect{x, 44, width, 20});
    name->setText(caption);
    name->setFont(Font::systemFont(13));
    name->setTextColor(Color::gray());
    name->setTextAlignment(TextAlignment::Center);
    header.addSubview(name);
    return value;
}

}  // namespace

// The pager's change callback captures this, so pager_ must not outlive the controller.
MyInviteTVC::MyInviteTVC() : pager_(invitedFriendsPage, [this] { didChangeRows(); }) {
    pager_.setLayout(CountedPager::PageLayout::listData);
}

void MyInviteTVC::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("我的奖励");
    view()->setBackgroundColor(Color::groupTableViewBackground());
    // The header is built first; the table is then placed under it, at y kHeaderHeight.
    buildHeader();
    const Rect bounds = view()->bounds();
    myInviteTabV = std::make_shared<TableView>(
        Rect{0, kHeaderHeight, bounds.width(), bounds.height() - kHeaderHeight}, TableViewStyle::Plain);
    myInviteTabV->setDataSource(weakSelf<TableViewDataSource>());
    myInviteTabV->setDelegate(weakSelf<TableViewDelegate>());
    myInviteTabV->registerCellFactory(MyInviteCell::kReuseIdentifier,
                                      [](const std::string&) { return std::make_shared<MyInviteCell>(); });
    view()->addSubview(myInviteTabV);
    // The first page is asked before the pull controls exist; its rows arrive through
    // didChangeRows.
    pager_.refresh();
    // The handlers hold the controller weakly, so the table's pull controls do not keep it alive.
    RefreshHeader::install(*myInviteTabV, [weak = weakSelf<MyInviteTVC>()] {
        if (const auto self = weak.lock()) self->headerRereshing();
    });
    RefreshFooter::install(*myInviteTabV, [weak = weakSelf<MyInviteTVC>()] {
        if (const auto self = weak.lock()) self->footerRereshing();
    });
}

void MyInviteTVC::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // Laid out below the navigation bar after it loaded: the list ends at the view's bottom.
    const Rect bounds = view()->bounds();
    myInviteTabV->setFrame(
        {0, kHeaderHeight, bounds.width(), std::max(0.0, bounds.height() - kHeaderHeight)});
}

void MyInviteTVC::buildHeader() {
    const double w = view()->bounds().width();
    auto header = std::make_shared<View>(Rect{0, 0, w, kHeaderHeight - 10});
    header->setBackgroundColor(Color::white());
    // Four equal columns: at width 320 each is 80, so the figures sit at x 0, 80 and 160, and the
    // button at x 248, 64 wide.
    const double column = w / 4;
    inviteCountLB = addFigure(*header, 0, column, "邀请好友");
    inviteSucLB = addFigure(*header, column, column, "投资好友");
    chouJiangLB = addFigure(*header, 2 * column, column, "抽奖机会");
    chouJiangBtn = std::make_shared<Button>(Rect{3 * column + 8, 28, column - 16, 32});
    chouJiangBtn->setTitle("去抽奖");
    chouJiangBtn->setTitleColor(Color::white());
    chouJiangBtn->setBackgroundColor(Color::orange());
    chouJiangBtn->setCornerRadius(2);
    chouJiangBtn->setClipsToBounds(true);
    chouJiangBtn->addTarget(sharedSelf<MyInviteTVC>(), &MyInviteTVC::chouJiangAct,
                            ControlEvent::TouchUpInside);
    header->addSubview(chouJiangBtn);
    view()->addSubview(header);
}

void MyInviteTVC::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Asked anew on every appearance, so the chances reflect draws made on the invitation page
    // since the last visit.
    count_.start([](auto done) { APISDK::getMyInvite_Lottery_activityCode(kActivityCode, done); },
                 [this](const Reply& result) { didGetCount(result); });
}

void MyInviteTVC::didGetCount(const Reply& result) {
    // The draws were the ended session's: its stack gives way to the login on its own.
    if (answeredLoggedOut(result) || result.failed() || result.isError()) return;
    const ValueRef answer = result.dictionary();
    // A non-dictionary or empty answer leaves the previous count, label and button state as they
    // were.
    if (!answer.isDictionary() || answer.size() == 0) return;
    // The chances count comes from the "msg" key, read as an integer.
    chouJiangCount = answer["msg"].integerValue();
    chouJiangLB->setText(chancesText(chouJiangCount));
    // The button follows each count: usable again once a later count is above 0.
    const bool usable = chouJiangCount > 0;
    chouJiangBtn->setUserInteractionEnabled(usable);
    chouJiangBtn->setAlpha(usable ? 1.0 : kDimmedAlpha);
}

void MyInviteTVC::didChangeRows() {
    // The totals are written only while the pager reports page 0, so the header takes them from
    // the first page's message.
    if (pager_.pageNum() == 0) {
        const ValueRef answer = ValueRef(pager_.lastMsg());
        inviteCountLB->setText(peopleText(answer["recommNumTotal"]));
        inviteSucLB->setText(peopleText(answer["recommNumTotalInvested"]));
    }
    myInviteTabV->reloadData();
}

void MyInviteTVC::headerRereshing() {
    // After the one-second delay, the first page is asked again and the spinner is stopped at
    // once, without waiting for the reply; the new rows reload through didChangeRows when they
    // arrive.
    refreshTimer_ = platform::postAfterSpeaking(kPullDelay, [this] {
        pager_.refresh();
        if (const auto header = RefreshHeader::of(*myInviteTabV)) header->endRefreshing();
        myInviteTabV->reloadData();
    });
}

void MyInviteTVC::footerRereshing() {
    moreTimer_ = platform::postAfterSpeaking(kPullDelay, [this] {
        // Same as the pull-to-refresh path, but for the next page.
        pager_.loadMore();
        if (const auto footer = RefreshFooter::of(*myInviteTabV)) footer->endRefreshing();
        myInviteTabV->reloadData();
    });
}

void MyInviteTVC::chouJiangAct() {
    // Checked again here, so a tap is ignored while the last count is 0 or below, even if the
    // button still took it.
    if (chouJiangCount <= 0) return;
    if (const auto navigation = navigationController())
        navigation->pushViewController(makeYaoqingWebViewController(), true);
}

int64_t MyInviteTVC::numberOfRowsInSection(TableView&, int64_t) {
    return int64_t(pager_.rows().size());
}

std::shared_ptr<TableViewCell> MyInviteTVC::cellForRowAtIndexPath(TableView& tableView,
                                                                  const IndexPath& path) {
    auto cell = std::dynamic_pointer_cast<MyInviteCell>(
        tableView.dequeueReusableCellWithIdentifier(MyInviteCell::kReuseIdentifier));
    // A new cell is made when the table has none to reuse or hands back another type.
    if (!cell) cell = std::make_shared<MyInviteCell>();
    const size_t index = size_t(path.row);
    // A row index past the pager's rows reads an empty object, which gives a blank phone and date
    // and "未投资".
    const Value none = Value::object();
    cell->setTexts(
        myInviteRowTexts(index < pager_.rows().size() ? ValueRef(pager_.rows()[index]) : ValueRef(none)));
    return cell;
}

std::optional<double> MyInviteTVC::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return MyInviteCell::kRowHeight;
}

std::optional<double> MyInviteTVC::heightForHeaderInSection(TableView&, int64_t) {
    // The table has no section header; the figures live in the separate header view above it.
    return 0.0;
}
