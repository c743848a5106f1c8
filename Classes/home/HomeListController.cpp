/*
 * Runs the home page: a table with one section per product floor, a banner carousel laid over the
 * table header, three entry buttons in that header and a band under the status bar. viewDidLoad
 * builds the views; each appearance calls firstrequestData, which shows the stored banner
 * addresses and the cached floor answer, then asks for banners and, right after, for floors. An
 * accepted floor answer is written to the cache and handed to showFloors, which rebuilds array,
 * dicts, _dictArray and _arrayModels together so that section i of the table matches entry i of
 * each. Taps on floors, banners and buttons go through push.
 */
#include "Classes/home/HomeListController.h"

#include <utility>

#include "Classes/claim/ClaimRoutes.h"
#include "Classes/common/AppNotifications.h"
#include "Classes/common/StoryboardNames.h"
#include "Classes/home/HomeListCell.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/net/APISDK.h"
#include "Classes/net/AnswerFigures.h"
#include "Classes/net/ServerPost.h"
#include "Classes/promo/PromoRoutes.h"
#include "Classes/session/Session.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/ui/Palette.h"
#include "Classes/wealth/WealthRoutes.h"
#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Foundation/Config.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/Sandbox.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Platform/Net/FormEncoding.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/RefreshHeader.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/ScreenObserver.h"
#include "Platform/UIKit/StatusBar.h"
#include "Platform/UIKit/Storyboard.h"

using namespace platform;

namespace {

// The floor rows of an answer's `msg`: the dictionaries of its `data`, in order (anything else
// in the list is skipped, so that rows, descriptions and records stay side by side).
Value floorRows(ValueRef msg) {
    Value rows = Value::array();
    const ValueRef data = msg["data"];
    for (size_t i = 0; i < data.size(); ++i) {
        // Each kept row is copied into the owned list, since msg only refers into an answer that
        // may not outlive this call.
        if (data[i].isDictionary()) rows.push_back(data[i].copy());
    }
    return rows;
}

}  // namespace

HomeListController::HomeListController() = default;

// Recomputed on each call: the sandbox's Documents directory joined with "cache.txt".
std::filesystem::path HomeListController::cacheFilePath() {
    return Sandbox::documentsDirectory() / kCacheFileName;
}

// A screen of 640×960 pixels or 568 points high gets 135; one 667 points high gets 160; any other
// height, 736 for example, gets 175.
double HomeListController::bannerHeight() {
    const Screen& screen = Screen::main();
    const double height = screen.bounds().height();
    if (screen.pixelSize() == Size{640, 960} || height == 568) return 135;
    if (height == 667) return 160;
    return 175;
}

// One height serves every floor row: a 736-point-high screen gives 160, every other height gives
// 140.
double HomeListController::floorRowHeight() {
    return Screen::main().bounds().height() == 736 ? 160 : 140;
}

void HomeListController::viewDidLoad() {
    TableViewController::viewDidLoad();
    // Both start empty, so nothing from an earlier load stays before the cache or server answer
    // arrives.
    array = Value::array();
    dicts = Value::object();

    // Screens pushed from here show a back arrow without text.
    navigationItem().setBackBarButtonItem(std::make_shared<BarButtonItem>(""));
    // The bar is styled only when the page sits in a navigation controller: black bar, white tint
    // and white title text.
    if (const auto navigation = navigationController()) {
        NavigationBar& bar = navigation->navigationBar();
        bar.setBarTintColor(Color::black());
        bar.setTintColor(Color::white());
        TextAttributes title = bar.titleTextAttributes();
        title.foregroundColor = Color::white();
        bar.setTitleTextAttributes(title);
    }

    const auto table = tableView();
    table->setBackgroundColor(Palette::kBackgroundGrey);
    table->setSeparatorStyle(TableViewCellSeparatorStyle::None);
    table->setShowsVerticalScrollIndicator(false);

    _headerView = HomeHeaderView::headerView();
    // addButtons reads the header's height to place the buttons, so it runs after the header is
    // made and before the header goes into the table.
    addButtons();
    table->setTableHeaderView(_headerView);

    // The carousel is as wide as the screen and bannerHeight() tall, shows the placeholder until
    // addresses arrive, and reports taps through the weak delegate to
    // cycleScrollViewDidSelectItemAtIndex.
    _cycleScrollView = std::make_shared<CycleScrollView>(
        Rect{0, 0, Screen::main().bounds().width(), bannerHeight()}, weakSelf<CycleScrollViewDelegate>(),
        Image::named("placeholderNew.jpg"));
    _cycleScrollView->setPageControlAliment(PageControlAlignment::Right);
    _cycleScrollView->setCurrentPageDotColor(Color::white());
    _cycleScrollView->setBannerImageViewContentMode(ContentMode::ScaleAspectFill);
    // Added to the table itself at its origin, so it lies over the top of the header and scrolls
    // away with the content.
    table->addSubview(_cycleScrollView);

    _footerView = HomeFooterView::footerView();
    table->setTableFooterView(_footerView);

    // The band stays hidden until updateStatusBand finds the table scrolled under the status bar.
    statusBand_ = std::make_shared<View>(Rect{0, 0, Screen::main().bounds().width(), kStatusBarHeight});
    statusBand_->setBackgroundColor(Color::white());
    statusBand_->setHidden(true);
    table->addSubview(statusBand_);

    // Both notifications only push a screen; the register page and the rule page come in without
    // animation.
    const auto self = sharedSelf<HomeListController>();
    observeAsScreen<HomeListController>(
        self, std::string(AppNotification::goRegisterBtnClick),
        [](HomeListController& home, const Notification&) { home.goRegisterBtnClick(); });
    observeAsScreen<HomeListController>(
        self, std::string(AppNotification::ruleBtnClick),
        [](HomeListController& home, const Notification&) { home.ruleBtnClick(); });
}

void HomeListController::viewWillAppear(bool animated) {
    // The home page shows without a navigation bar; viewWillDisappear brings the bar back for the
    // screens pushed from here.
    if (const auto navigation = navigationController()) navigation->setNavigationBarHidden(true, false);
    TableViewController::viewWillAppear(animated);
    // The refresh header is installed again on each appearance; its closure holds the controller
    // weakly, so a pull after the page is gone does nothing.
    RefreshHeader::install(*tableView(), [weak = weakSelf<HomeListController>()] {
        if (const auto self = weak.lock()) self->headerRereshing();
    });
    firstrequestData();
}

void HomeListController::viewWillDisappear(bool animated) {
    TableViewController::viewWillDisappear(animated);
    if (const auto navigation = navigationController()) navigation->setNavigationBarHidden(false, false);
}

void HomeListController::scrollViewDidScroll(ScrollView&) {
    updateStatusBand();
}

// The band covers what of the table lies under the status bar, once the table has moved up from
// its top; it stays where the status bar is while the table scrolls.
void HomeListController::updateStatusBand() {
    const auto table = tableView();
    if (!statusBand_ || !table) return;
    const double offset = table->contentOffset().y;
    // The table's top in window coordinates; covered is how much of the status bar lies over the
    // table. A table whose top is at 0 gets a band as tall as the status bar; a table starting at
    // or below the bar's height gets none.
    const double top = table->convertRectToView(table->bounds(), nullptr).minY();
    const double covered = kStatusBarHeight - top;
    // At rest or pulled down (offset 0 or less) the band hides, so the banner shows under the
    // clock.
    statusBand_->setHidden(offset <= 0 || covered <= 0);
    if (statusBand_->isHidden()) return;
    // Its y is the content offset, so in the table's own coordinates the band sits at the visible
    // top edge while the content moves under it.
    statusBand_->setFrame({0, offset, table->bounds().width(), covered});
    // Brought forward on each update so cells placed later do not draw over it.
    table->bringSubviewToFront(*statusBand_);
}

void HomeListController::headerRereshing() {
    // requestData only sends the request, so the header ends straight away; the floors come later
    // through didReceiveFloors.
    requestData();
    if (const auto header = RefreshHeader::of(*tableView())) header->endRefreshing();
}

void HomeListController::firstrequestData() {
    std::vector<std::string> stored;
    // The stored addresses are read as text; with nothing stored the carousel gets an empty list.
    if (const auto banners = UserDefaults::standard().objectForKey(SessionKey::homeListBanner)) {
        const ValueRef list(*banners);
        for (size_t i = 0; i < list.size(); ++i) stored.push_back(list[i].text());
    }
    _cycleScrollView->setImageURLStringsGroup(std::move(stored));

    // With no cache file the table keeps what it shows; a file that does not parse or is out of
    // range goes to showFloors as an empty answer, which empties the table.
    if (const auto cached = readFileBytes(cacheFilePath())) {
        // A cache the road would not have let through (written by an older version, or damaged)
        // shows nothing.
        std::optional<Value> answer = AnswerFigures::parse(*cached);
        if (answer && !AnswerFigures::withinRange(*answer)) answer.reset();
        showFloors(answer ? ValueRef(*answer) : ValueRef());
    }
    // This sends the banner request and then the floor request.
    requserBannerData();
}

void HomeListController::requserBannerData() {
    // The request lives in banners_, a member of this controller, and its answer goes to
    // didReceiveBanners.
    banners_.start([](auto done) { APISDK::cmsBannerCallback(done); },
                   [this](const Reply& result) { didReceiveBanners(result); });
    requestData();
}

void HomeListController::didReceiveBanners(const Reply& result) {
    // A failed or error answer leaves the carousel, _activeList and the stored addresses as they
    // were.
    if (result.failed() || result.isError()) return;
    const ValueRef answer = result.dictionary();
    _pictUrls.clear();
    const ValueRef msg = answer["msg"];
    // With no msg the previous _activeList is used again; a msg that is not a list counts as an
    // empty list.
    if (!msg.isMissing()) {
        _activeList = msg.isArray() ? msg.copy() : Value::array();
        if (_activeList.empty()) return;  // the carousel keeps the images it shows
    }
    // One address per banner, in list order, so the carousel's index i is banner i of _activeList.
    // Three banners with the second lacking bannerImg give addresses a, empty, c.
    for (size_t i = 0; i < _activeList.size(); ++i) {
        // A banner without an image keeps its place, so that taps still find their banner.
        _pictUrls.push_back(ValueRef(_activeList)[i]["bannerImg"]["url"].text());
    }
    // Stored only when there is at least one address, so the next appearance shows these at once.
    if (!_pictUrls.empty()) {
        Value urls = Value::array();
        for (const auto& url : _pictUrls) urls.push_back(url);
        UserDefaults::standard().setObject(urls, SessionKey::homeListBanner);
    }
    _cycleScrollView->setImageURLStringsGroup(_pictUrls);
}

void HomeListController::requestData() {
    // The older form of this endpoint: the common fields in the query, unsigned, the client's
    // default time-out.
    ServerPost post(kFloorPath);
    // floors_ keeps only the newest request's answer, so an overlapping refresh and appearance do
    // not both land. No toasts here: didReceiveFloors reports errors itself.
    post.commonFieldsInQuery = true;
    post.timeout = HttpRequest::kDefaultTimeout;
    post.toasts = RequestRoad::Toasts::none;
    ServerPost::send(floors_, std::move(post), [this](const Reply& reply) { didReceiveFloors(reply); });
}

void HomeListController::didReceiveFloors(const Reply& reply) {
    // No answer at all: the page keeps what it shows.
    if (reply.failed() && reply.failure().noAnswer()) return;
    if (!reply.succeeded()) {
        ProgressHUD::showErrorWithStatus(kLoadFailed, HUDMaskType::Black);
        return;
    }
    // Only an accepted answer becomes the cache: the last good floors survive any error.
    if (!writeFileAtomically(cacheFilePath(), reply.body())) Log::warning("home floors not cached");
    showFloors(reply.envelope());
}

void HomeListController::showFloors(ValueRef answer) {
    const ValueRef msg = answer["msg"];
    // A msg that is not a dictionary counts as empty, which gives zero rows and so zero sections.
    dicts = msg.isDictionary() ? msg.copy() : Value::object();
    // msg = {data: [A, "x", B]} keeps A and B: two sections, with two descriptions and two records
    // in the same order.
    array = floorRows(dicts);
    _dictArray.clear();
    for (const auto& row : array) _dictArray.push_back(ValueRef(row)["description"].text());
    // The rows are wrapped as {"data": rows} so the record parser reads them as the model's data
    // list.
    _arrayModels = recordWithKeyValues<HomeListModel>(Value{{"data", array}}).data;
    tableView()->reloadData();
    // The content height may have changed, so the band is placed again.
    updateStatusBand();
}

void HomeListController::addButtons() {
    // Each button is a third of the screen wide and 92 tall, its bottom 10 points above the
    // header's bottom; left grows by width + 1, leaving a one-point gap between buttons.
    const double width = Screen::main().bounds().width() / 3;
    const double top = _headerView->bounds().height() - 10 - 92;
    struct Entry {
        // A reference to the member, so the loop's assignment fills inviteBt, turntableBt and
        // shareBt.
        std::shared_ptr<Button>& button;
        const char* image;
        void (HomeListController::*action)();
        const char* text;
    };
    Entry entries[] = {{inviteBt, "yqyj", &HomeListController::jumpToInvite, "邀请有奖"},
                       {turntableBt, "dzp", &HomeListController::jumpToTurn, "大转盘"},
                       {shareBt, "hb", &HomeListController::jumpToShare, "分享红包"}};
    const auto self = sharedSelf<HomeListController>();
    double left = 0;
    for (Entry& entry : entries) {
        entry.button = Button::withType(ButtonType::Custom);
        entry.button->setBackgroundColor(Color::white());
        entry.button->setImage(Image::named(entry.image));
        // The image is lifted 25 points to make room for the label under it.
        entry.button->setImageEdgeInsets({-25, 0, 0, 0});
        entry.button->addTarget(self, entry.action, ControlEvent::TouchUpInside);
        entry.button->setFrame({left, top, width, 92});
        _headerView->addSubview(entry.button);

        auto label = std::make_shared<Label>();
        label->setText(entry.text);
        label->setFont(Font::systemFont(15));
        const Size size = label->sizeThatFits({});
        // The label is centred across the button, its bottom 10 points above the button's bottom.
        label->setFrame({width / 2 - size.width / 2, 92 - 10 - size.height, size.width, size.height});
        entry.button->addSubview(label);
        left += width + 1;
    }
}

int64_t HomeListController::numberOfSectionsInTableView(TableView&) {
    // One section per floor record, each with a single row.
    return int64_t(_arrayModels.size());
}

int64_t HomeListController::numberOfRowsInSection(TableView&, int64_t) {
    return 1;
}

std::optional<double> HomeListController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return floorRowHeight();
}

std::optional<double> HomeListController::heightForHeaderInSection(TableView&, int64_t section) {
    // No gap above the first floor, 10 points above each later one.
    return section == 0 ? 0 : 10;
}

std::shared_ptr<TableViewCell> HomeListController::cellForRowAtIndexPath(TableView& tableView,
                                                                         const IndexPath& path) {
    auto cell = HomeListCell::listCellWithTableView(tableView);
    const auto section = size_t(path.section);
    // The cell is set only for a section that has a record; the description falls back to "" when
    // _dictArray is shorter.
    if (section < _arrayModels.size()) {
        cell->setData(_arrayModels[section], section < _dictArray.size() ? _dictArray[section] : "");
    }
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    return cell;
}

void HomeListController::didSelectRowAtIndexPath(TableView&, const IndexPath& path) {
    // array lines up with _arrayModels, so the section picks the same floor; a section outside
    // array is not a dictionary and does nothing.
    const ValueRef row = ValueRef(array)[size_t(path.section)];
    if (!row.isDictionary()) return;
    // Type 0 opens the claim detail page, with floorType 1 or 2 naming the page it came from; type
    // 1 opens the 鲸鲸宝 page; type 2 shows the not-open HUD; other types do nothing.
    switch (row["productType"].integerValue()) {
        case 0: {
            ProductDetailRoute route;
            route.Fid = row["productId"].isNil() ? "" : row["productId"].stringValue();
            const int64_t floorType = row["floorType"].integerValue();
            if (floorType == 1) route.fromPageVCName = "newClaimVC";
            if (floorType == 2) route.fromPageVCName = "oldClaimVC";
            route.payCoupon = payCoupon;
            push(makeProductDetailController(route), true);
            break;
        }
        case 1:
            push(makeJJBDetailViewController(), true);
            break;
        case 2:
            ProgressHUD::showErrorWithStatus(kNotOpen, HUDMaskType::Black);
            break;
        default:
            break;
    }
}

void HomeListController::cycleScrollViewDidSelectItemAtIndex(CycleScrollView&, int64_t index) {
    // The carousel's index is the banner's place in _activeList, since the addresses were built
    // from that list in order.
    const ValueRef banner = ValueRef(_activeList)[size_t(index)];
    if (!banner.isDictionary()) return;
    push(makeWapActiveViewController(banner["url"].text(), banner["name"].text()), true);
}

void HomeListController::jumpToInvite() {
    push(makeYaoqingWebViewController(), true);
}

void HomeListController::jumpToTurn() {
    push(makeZhuanpanWebViewController(), true);
}

void HomeListController::jumpToShare() {
    push(makeHongBaoActivityViewController(), true);
}

// Reached from a notification and pushed without animation, as is the rule page below.
void HomeListController::goRegisterBtnClick() {
    push(makeRegisterProViewController(), false);
}

void HomeListController::ruleBtnClick() {
    push(makeRuleWebViewController(), false);
}

void HomeListController::push(std::shared_ptr<ViewController> screen, bool animated) {
    // Without a navigation controller nothing is pushed.
    if (const auto navigation = navigationController())
        navigation->pushViewController(std::move(screen), animated);
}
