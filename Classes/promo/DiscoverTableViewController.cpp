/*
 * Shows a grouped static table of five sections and opens what a row stands for. viewDidLoad fills
 * sections_ before building the table, then asks for the invitation link and writes the app
 * version into the last row. didSelectRowAtIndexPath maps a row's title to a page through pageOf,
 * except for the follow-us row, which opens a share panel. The panel's index then leads either to
 * the WeChat follow alert or to the Weibo page.
 */
#include "Classes/promo/DiscoverTableViewController.h"

#include "Classes/common/AppVersion.h"
#include "Classes/common/Tools.h"
#include "Classes/net/APISDK.h"
#include "Classes/promo/AboutViewController.h"
#include "Classes/promo/AgreementViewController.h"
#include "Classes/promo/FeedBackController.h"
#include "Classes/promo/MessageViewController.h"
#include "Classes/promo/SpecialStatementViewController.h"
#include "Classes/promo/WeiboGZViewController.h"
#include "Platform/Services/ServiceClients.h"
#include "Platform/UIKit/AlertView.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

constexpr double kDiscoverSectionGap = 12;

const char* const kFollowMessage =
    "您可以在微信-通讯录-添加朋友-查找公众好中搜索\"鲸鲸客\"，点击关注，可更快的获取我们的最新信息";

// What each row opens; the follow-us and version rows open nothing by themselves.
std::shared_ptr<ViewController> pageOf(const std::string& title) {
    if (title == "消息中心") return std::make_shared<MessageViewController>();
    if (title == "关于我们") return std::make_shared<AboutViewController>();
    if (title == "意见反馈") return std::make_shared<FeedBackController>();
    if (title == "特别声明") return std::make_shared<SpecialStatementViewController>();
    if (title == "合同协议") return std::make_shared<AgreementViewController>();
    return nullptr;
}

}  // namespace

void DiscoverTableViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("发现");
    // The version row is the only one built with `leads` false; cellForRowAtIndexPath uses that to
    // find the version label. checkVersion relies on it being the last row of the last section.
    sections_ = {{{"消息中心"}},
                 {{"关于我们"}, {"意见反馈"}},
                 {{"关注我们"}},
                 {{"特别声明"}, {"合同协议"}},
                 {{"当前版本", "", false}}};
    tableView_ = std::make_shared<TableView>(view()->bounds(), TableViewStyle::Grouped);
    tableView_->setBackgroundColor(Color::groupTableViewBackground());
    // Separators run the full width.
    tableView_->setSeparatorInset({0, 0, 0, 0});
    tableView_->setDataSource(weakSelf<TableViewDataSource>());
    tableView_->setDelegate(weakSelf<TableViewDelegate>());
    view()->addSubview(tableView_);
    getShareURL();
    checkVersion();
    Tools::setExtraCellLineHidden(*tableView_);
}

void DiscoverTableViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // The view is laid out below the navigation bar after it loaded: the list follows it.
    tableView_->setFrame(view()->bounds());
}

void DiscoverTableViewController::getShareURL() {
    link_.start([](auto done) { APISDK::creatRecommendCallback(done); },
                [this](const Reply& result) {
                    // A failed or error answer leaves urlStr_ as it was.
                    if (result.failed() || result.isError()) return;
                    const ValueRef msg = result.dictionary()["msg"];
                    // The message may be a dictionary carrying "finalUrl" or the link as plain
                    // text; both forms are accepted.
                    urlStr_ = msg.isDictionary() ? msg["finalUrl"].text() : msg.text();
                },
                Spinner{"准备数据"});
}

void DiscoverTableViewController::checkVersion() {
    // This writes into the row data and reloads, so it needs sections_ and tableView_ to exist
    // already, as viewDidLoad ensures.
    sections_.back().back().detail = appShortVersion();
    tableView_->reloadData();
}

int64_t DiscoverTableViewController::numberOfSectionsInTableView(TableView&) {
    return int64_t(sections_.size());
}

int64_t DiscoverTableViewController::numberOfRowsInSection(TableView&, int64_t section) {
    // A negative or out-of-range section has no rows.
    return section >= 0 && size_t(section) < sections_.size() ? int64_t(sections_[size_t(section)].size())
                                                              : 0;
}

std::shared_ptr<TableViewCell> DiscoverTableViewController::cellForRowAtIndexPath(TableView&,
                                                                                  const IndexPath& path) {
    const StaticTableRow* row = staticTableRow(sections_, path.section, path.row);
    // A path without a row still gets a cell, built from an empty row.
    auto cell = makeStaticTableCell(row ? *row : StaticTableRow{});
    cell->setSeparatorInset({0, 0, 0, 0});
    // versionLB points at the detail label of the last cell made for the version row.
    if (row && !row->leads) versionLB = cell->detailTextLabel();
    return cell;
}

std::optional<double> DiscoverTableViewController::heightForHeaderInSection(TableView&, int64_t) {
    return kDiscoverSectionGap;
}

void DiscoverTableViewController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& path) {
    tableView.deselectRowAtIndexPath(path, true);
    // The follow-us row is tested before pageOf, which returns nothing for its title.
    if (path.section == kFollowSection && path.row == 0) {
        const auto panel = SharePanel::initWithTitle("关注我们", weakSelf<SharePanelDelegate>(), "取消",
                                                     {"weixin", "xinlangweibo"});
        panel->showInView(*view());
        return;
    }
    const StaticTableRow* row = staticTableRow(sections_, path.section, path.row);
    if (!row) return;
    // Rows without a page, such as the version row, only lose their selection.
    if (auto page = pageOf(row->title)) {
        if (const auto navigation = navigationController()) navigation->pushViewController(page, true);
    }
}

void DiscoverTableViewController::didClickOnGZButtonIndex(int64_t index) {
    // Index 0 shows the WeChat alert, index 1 pushes the Weibo page, and any other index does
    // nothing.
    if (index == 0) return showFollowWeChatAlert();
    if (index == 1) {
        if (const auto navigation = navigationController())
            navigation->pushViewController(std::make_shared<WeiboGZViewController>(), true);
    }
}

void DiscoverTableViewController::showFollowWeChatAlert() {
    auto alert = std::make_shared<AlertView>("", kFollowMessage);
    // "取消" has no action and only closes the alert.
    alert->addButton("取消", AlertActionStyle::Default);
    AlertButton follow;
    follow.title = "去关注";
    follow.backgroundImage = Image::named("logOut");
    follow.highlightedBackgroundImage = Image::named("logOutHighLight");
    follow.titleColor = Color::white();
    // Without WeChat on the phone nothing shows.
    follow.action = [] { services::ServiceClients::current().weChat.openApp(); };
    alert->addButton(std::move(follow));
    alert->setTitleColor(Color::black());
    alert->setAlertCornerRadius(10);
    alert->setButtonFont(Font::boldSystemFont(15));
    alert->setTransitionStyle(AlertTransitionStyle::Bounce);
    alert->show();
}
