#include "Classes/home/FreshmanProductListVC.h"

#include <string>

#include "Classes/common/Tools.h"
#include "Classes/home/ProductDetailController.h"
#include "Classes/home/ProductListParts.h"
#include "Classes/net/NetConnection.h"
#include "Classes/net/RequestParameters.h"
#include "Classes/shell/SessionKeys.h"
#include "Classes/shell/StoryboardScenes.h"
#include "Classes/wealth/JJBDetailViewController.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/RefreshHeader.h"
#include "Platform/UIKit/Storyboard.h"

using namespace platform;

void FreshmanProductListVC::viewDidLoad() {
    BaseViewController::viewDidLoad();
    productTableView = std::make_shared<TableView>(view()->bounds(), TableViewStyle::Grouped);
    productTableView->setBackgroundColor(Color::groupTableViewBackground());
    productTableView->setDataSource(weakSelf<TableViewDataSource>());
    productTableView->setDelegate(weakSelf<TableViewDelegate>());
    view()->addSubview(productTableView);

    NotificationCenter::defaultCenter().addObserver<FreshmanProductListVC>(
        sharedSelf<FreshmanProductListVC>(), std::string(SessionNotification::refListNotfiy),
        [](FreshmanProductListVC& list, const Notification&) { list.refresh(); });
    view()->setBackgroundColor(Color::groupTableViewBackground());
    getData(0);
    setupRefresh();
    Tools::setExtraCellLineHidden(*productTableView);
}

void FreshmanProductListVC::viewWillLayoutSubviews() {
    BaseViewController::viewWillLayoutSubviews();
    if (productTableView) productTableView->setFrame(view()->bounds());
}

void FreshmanProductListVC::getData(int32_t) {
    // Posted directly, signed over the common fields.
    Value params = RequestParameters::complete(kHotListPath, Value::object(),
                                               RequestParameters::Version::alwaysOnePointZero);
    params["sign"] = Tools::signPara(params);
    const uint64_t generation = ++generation_;
    HttpClient::shared().post(
        RequestParameters::address(kHotListPath), RequestParameters::formFields(params),
        NetConnection::kPostTimeout,
        [self = weakSelf<FreshmanProductListVC>(), generation](const HttpResponse& response) {
            auto list = self.lock();
            if (!list) return;
            if (!response.answered()) {
                Log::info("热门推荐 request failed");
                return list->didGetAnswer(generation, std::nullopt);
            }
            list->didGetAnswer(generation, parseJsonContainer(response.body));
        });
}

void FreshmanProductListVC::didGetAnswer(uint64_t generation, const std::optional<Value>& answer) {
    if (generation != generation_) return;  // a newer refresh is on its way
    if (!answer || ValueRef(*answer)["success"].integerValue() != 1) return endHeaderRefreshing();
    respon = *answer;
    productTableView->reloadData();
}

void FreshmanProductListVC::endHeaderRefreshing() {
    if (auto header = RefreshHeader::of(*productTableView)) header->endRefreshing();
}

void FreshmanProductListVC::setupRefresh() {
    RefreshHeader::install(*productTableView, [self = weakSelf<FreshmanProductListVC>()] {
        if (auto list = self.lock()) list->pullToRefresh();
    });
}

void FreshmanProductListVC::pullToRefresh() {
    refreshDelay_ =
        RunLoop::main().postAfter(std::chrono::seconds(1), [self = weakSelf<FreshmanProductListVC>()] {
            auto list = self.lock();
            if (!list) return;
            list->getData(0);
            list->productTableView->reloadData();
            list->endHeaderRefreshing();
        });
}

void FreshmanProductListVC::refresh() {}

void FreshmanProductListVC::noData() {
    if (!grayCatImgV) grayCatImgV = makeEmptyListPicture();
    productTableView->addSubview(grayCatImgV);
}

int64_t FreshmanProductListVC::numberOfSectionsInTableView(TableView&) {
    const ValueRef msg = ValueRef(respon)["msg"];
    if (msg.size() == 0) {
        noData();
        return 0;
    }
    if (grayCatImgV) grayCatImgV->removeFromSuperview();
    return int64_t(msg["claims"].size()) + 1;
}

int64_t FreshmanProductListVC::numberOfRowsInSection(TableView&, int64_t) {
    return 1;
}

std::shared_ptr<TableViewCell> FreshmanProductListVC::cellForRowAtIndexPath(TableView& tableView,
                                                                            const IndexPath& path) {
    auto cell = dequeueProductListCell(tableView, sharedSelf<Responder>());
    const ValueRef msg = ValueRef(respon)["msg"];
    if (msg.size() == 0) return cell;
    if (path.section == 0) {
        cell->setHotData(msg["jjb"]);
    } else {
        cell->setDataPro(msg["claims"][size_t(path.section - 1)]);
    }
    return cell;
}

std::optional<double> FreshmanProductListVC::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return ProductCellBase::kRowHeight;
}

std::optional<double> FreshmanProductListVC::heightForHeaderInSection(TableView&, int64_t section) {
    return section == 0 ? 0.0 : 10.0;
}

std::optional<double> FreshmanProductListVC::heightForFooterInSection(TableView&, int64_t) {
    return 0.0;
}

void FreshmanProductListVC::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& path) {
    tableView.deselectRowAtIndexPath(path, true);
    auto navigation = navigationController();
    if (!navigation) return;
    if (path.section == 0) {
        navigation->pushViewController(std::make_shared<JJBDetailViewController>(), true);
        return;
    }
    const ValueRef claim = ValueRef(respon)["msg"]["claims"][size_t(path.section - 1)];
    auto storyboard = this->storyboard() ? this->storyboard() : Storyboard::named(kMainStoryboard);
    auto detail = storyboard->instantiate<ProductDetailController>("NewerProductDetailController");
    detail->Fid = claim["id"].isNil() ? std::string() : claim["id"].stringValue();
    detail->payCoupon = payCoupon;
    detail->fromPageVCName = "newClaimVC";
    navigation->pushViewController(detail, true);
}
