/*
 * Shows the coupons as cards and, in choose mode, hands one back to the opener. viewDidLoad builds
 * the table, asks for the invitation link and creates the counted pager, whose page operation
 * depends on the mode. The pager's success callback rebuilds couponList from all rows held so far,
 * and its failure callback acts only for a first page. Each coupon is its own section with one
 * row, so the section header makes the gap between cards. A card tap goes through
 * AwardCellBuyDidClick to choose, and a share panel index goes through didClickOnShareButtonIndex
 * to a share target using the held link's content.
 */
#include "Classes/promo/AwardViewController.h"

#include "Classes/login/LoginRoutes.h"
#include "Classes/model/KeyPathMapper.h"
#include "Classes/net/APISDK.h"
#include "Platform/UIKit/AlertView.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/RefreshFooter.h"
#include "Platform/UIKit/RefreshHeader.h"
#include "Platform/UIKit/Speaker.h"

using namespace platform;

namespace {

// This is the section header height, which is the space above each card.
constexpr double kGapHeight = 10;

// The coupon site of the invitation: WeChat chat, Weibo and QQ title it "鲸鲸客", the moments
// show the text itself.
ShareSite couponSite(const std::string& title, const std::string& content) {
    // "shareIcon" is the picture named for every target.
    return {title, content, "shareIcon"};
}

// The chooser's page: the usable (status 2) coupons of types 0 and 101.
void usableCouponsPage(const std::string& pageNum, const std::string& pageSize, ReplyCallback done) {
    // Status "2" and types "0,101" are passed as text to the list request.
    APISDK::getCouponListByStatus("2", "0,101", pageNum, pageSize, std::move(done));
}

void allCouponsPage(const std::string& pageNum, const std::string& pageSize, ReplyCallback done) {
    APISDK::getCouponListPageNum(pageNum, pageSize, std::move(done));
}

}  // namespace

void AwardViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("鲸鲸券");
    setRightButtonForNavigation("有奖邀请", &AwardViewController::returnAction);
    couponTableView = std::make_shared<TableView>(view()->bounds(), TableViewStyle::Plain);
    couponTableView->setBackgroundColor(Color::groupTableViewBackground());
    couponTableView->setSeparatorStyle(TableViewCellSeparatorStyle::None);
    couponTableView->setDataSource(weakSelf<TableViewDataSource>());
    couponTableView->setDelegate(weakSelf<TableViewDelegate>());
    couponTableView->registerCellFactory(AwardCell::kReuseIdentifier,
                                         [](const std::string&) { return std::make_shared<AwardCell>(); });
    view()->addSubview(couponTableView);

    getShareURL();

    // The mode is fixed here, so `type` must be set before the view loads. The pager must exist
    // before the pull handlers or refresh use it.
    pager_.emplace(
        choosing() ? CountedPager::PageOperation(usableCouponsPage)
                   : CountedPager::PageOperation(allCouponsPage),
        [this] {
            firstPagePending_ = false;
            // couponList is replaced, not appended to, with every row the pager holds across its
            // pages, and then the table reloads.
            couponList = mapRecords<PayCoupon>(ValueRef(Value(pager_->rows()))).records;
            couponTableView->reloadData();
        },
        [this](const Reply& reply) {
            if (!firstPagePending_) return;  // a later page: asked again by the next pull
            firstPagePending_ = false;
            firstPageFailed(reply);
        });
    pager_->setRowsRequired(true);
    // The pull handlers capture the controller weakly, so the header and footer do not keep it
    // alive.
    RefreshHeader::install(*couponTableView, [weak = weakSelf<AwardViewController>()] {
        if (const auto self = weak.lock()) self->headerRereshing();
    });
    RefreshFooter::install(*couponTableView, [weak = weakSelf<AwardViewController>()] {
        if (const auto self = weak.lock()) self->footerRereshing();
    });
    // The flag is raised before each first-page request so that only that request's failure leads
    // to firstPageFailed.
    firstPagePending_ = true;
    pager_->refresh();
}

void AwardViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // The view is laid out below the navigation bar after it loaded: the list follows it.
    couponTableView->setFrame(view()->bounds());
}

void AwardViewController::headerRereshing() {
    // After the one-second delay, the header is told to end as soon as the refresh is asked for,
    // not when its answer comes.
    refreshTimer_ = platform::postAfterSpeaking(kPullDelay, [this] {
        firstPagePending_ = true;
        pager_->refresh();
        if (const auto header = RefreshHeader::of(*couponTableView)) header->endRefreshing();
    });
}

void AwardViewController::footerRereshing() {
    // The footer ends at once, and the next page is asked for a second later.
    if (const auto footer = RefreshFooter::of(*couponTableView)) footer->endRefreshing();
    moreTimer_ = platform::postAfterSpeaking(kPullDelay, [this] { pager_->loadMore(); });
}

// A transport failure has shown its toast already; a refusal or an answer without a list says
// the user has no coupons. The coupons of a session that ended are the login's to show.
void AwardViewController::firstPageFailed(const Reply& reply) {
    // Only an answer that is neither a logged-out reply nor a failure reaches the no-coupons
    // alert.
    if (answeredLoggedOut(reply) || reply.failed()) return;
    auto alert = std::make_shared<AlertView>("提示", "您还没有鲸鲸券！");
    // In choose mode, "确定" pops the chooser, and does nothing if the controller has already gone.
    if (choosing()) {
        alert->addButton("确定", AlertActionStyle::Cancel, [weak = weakSelf<AwardViewController>()] {
            const auto self = weak.lock();
            if (!self) return;
            if (const auto navigation = self->navigationController()) navigation->popViewController(true);
        });
    } else {
        alert->addButton("确定", AlertActionStyle::Cancel);
    }
    alert->show();
}

// Nothing turns meanwhile: the answer has no HUD of this page to take down, and another
// screen's is not its to take.
void AwardViewController::getShareURL() {
    link_.start([](auto done) { APISDK::creatRecommendCallback(done); },
                [this](const Reply& result) {
                    // A non-dictionary answer keeps whatever link and content were held before.
                    if (!result.isDictionary()) return;
                    // The message is copied so that it outlives the reply.
                    shareDic = result.dictionary()["msg"].copy();
                    share_.setLink(ValueRef(shareDic)["finalUrl"].text());
                });
}

void AwardViewController::returnAction() {
    SharePanel::initWithTitle("邀请好友得惊喜好礼", weakSelf<SharePanelDelegate>(), "取消",
                              {"weixin", "weixinpengyouquan", "xinlangweibo", "QQ"})
        ->showInView(*view());
}

// The content is read at tap time; before any link answer it is empty.
void AwardViewController::didClickOnShareButtonIndex(int64_t index) {
    const std::string content = ValueRef(shareDic)["content"].text();
    switch (index) {
        case 0:
            share_.share(ShareTarget::WeChatChat, couponSite("鲸鲸客", content));
            break;
        case 1:
            // Moments show a single text, so the content serves as the title too.
            share_.share(ShareTarget::WeChatMoments, couponSite(content, content));
            break;
        case 2:
            share_.share(ShareTarget::Weibo, couponSite("鲸鲸客", content));
            break;
        case 3:
            share_.share(ShareTarget::QQ, couponSite("鲸鲸客", content));
            break;
        default:
            break;
    }
}

void AwardViewController::AwardCellBuyDidClick(AwardCell& cell) {
    // In list mode a card tap changes nothing.
    if (choosing()) choose(cell.model());
}

void AwardViewController::choose(const PayCoupon& coupon) {
    // After one coupon has been handed back, later taps are ignored.
    if (chosen_) return;
    const std::optional<Decimal> amount = Decimal::parse(coupon.amount.decimalText());
    // Interest tickets (type "101") skip the amount check. Any other coupon needs an amount that
    // parses and is no greater than buyAmount: with buyAmount 50, a 100 coupon shows the alert and
    // a 50 coupon is chosen.
    if (coupon.type != "101" && !(amount && buyAmount >= *amount)) {
        auto alert = std::make_shared<AlertView>("提示", "购买金额不得小余鲸鲸券金额！");
        AlertButton known{"知道了", AlertActionStyle::Cancel};
        known.backgroundImage = Image::named("logOut");
        known.highlightedBackgroundImage = Image::named("logOutHighLight");
        alert->addButton(std::move(known));
        alert->setTitleColor(Color::black());
        alert->setAlertCornerRadius(10);
        alert->setButtonFont(Font::boldSystemFont(15));
        alert->setTransitionStyle(AlertTransitionStyle::Bounce);
        alert->show();
        return;
    }
    // Once: a second tap while the chooser leaves hands nothing back again.
    chosen_ = true;
    if (didSelectBlock) didSelectBlock(coupon);
    if (const auto navigation = navigationController()) navigation->popViewController(true);
}

// One section per coupon, each with a single row.
int64_t AwardViewController::numberOfSectionsInTableView(TableView&) {
    return int64_t(couponList.size());
}

int64_t AwardViewController::numberOfRowsInSection(TableView&, int64_t) {
    return 1;
}

std::shared_ptr<TableViewCell> AwardViewController::cellForRowAtIndexPath(TableView& tableView,
                                                                          const IndexPath& path) {
    auto cell = std::dynamic_pointer_cast<AwardCell>(
        tableView.dequeueReusableCellWithIdentifier(AwardCell::kReuseIdentifier));
    // If no reusable cell is given back, a new one is made here.
    if (!cell) cell = std::make_shared<AwardCell>();
    // The delegate is set on every call because a reused cell may come from anywhere.
    cell->setDelegate(weakSelf<AwardCellDelegate>());
    const size_t index = size_t(path.section);
    // A section past the end of the list shows an empty coupon rather than reading out of range.
    cell->setData(index < couponList.size() ? couponList[index] : PayCoupon{});
    return cell;
}

std::optional<double> AwardViewController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return AwardCell::kRowHeight;
}

std::optional<double> AwardViewController::heightForHeaderInSection(TableView&, int64_t) {
    return kGapHeight;
}

void AwardViewController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& path) {
    tableView.deselectRowAtIndexPath(path, true);
}
