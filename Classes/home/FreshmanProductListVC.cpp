/*
 * Loads the hot-recommendation list. getData posts a signed form to the hot-list path and hands
 * the reply to didGetAnswer. didGetAnswer keeps only the newest request's answer, and only when
 * its success is 1; it stores that answer in respon and reloads the table. The data-source and
 * selection methods read respon's msg: section 0 shows its jjb entry, and each later section shows
 * one entry of msg's claims.
 */
#include "Classes/home/FreshmanProductListVC.h"

#include <string>

#include "Classes/common/Tools.h"
#include "Classes/home/ProductDetailController.h"
#include "Classes/home/ProductListParts.h"
#include "Classes/net/NetConnection.h"
#include "Classes/net/RequestParameters.h"
#include "Classes/wealth/JJBDetailViewController.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/UIKit/NavigationController.h"

using namespace platform;

void FreshmanProductListVC::getData(int32_t) {
    // Posted directly, signed over the common fields.
    Value params = RequestParameters::complete(kHotListPath, Value::object(),
                                               RequestParameters::Version::alwaysOnePointZero);
    // The signature is computed over the completed parameters and then added to them, so it must
    // be the last field set.
    params["sign"] = Tools::signPara(params);
    // Each call bumps generation_, and the callback carries the number its request started with.
    const uint64_t generation = ++generation_;
    HttpClient::shared().post(
        RequestParameters::address(kHotListPath), RequestParameters::formFields(params),
        NetConnection::kPostTimeout,
        [self = weakSelf<FreshmanProductListVC>(), generation](const HttpResponse& response) {
            auto list = self.lock();
            if (!list) return;
            if (!response.answered()) {
                Log::info("热门推荐 request failed");
                // A request that got no answer still reaches didGetAnswer, with no value, so the
                // refresh header is ended.
                return list->didGetAnswer(generation, std::nullopt);
            }
            list->didGetAnswer(generation, parseJsonContainer(response.body));
        });
}

void FreshmanProductListVC::didGetAnswer(uint64_t generation, const std::optional<Value>& answer) {
    if (generation != generation_) return;  // a newer refresh is on its way
    // A missing answer, or a success other than 1, only ends the header's refreshing; the previous
    // respon stays shown.
    if (!answer || ValueRef(*answer)["success"].integerValue() != 1) return endHeaderRefreshing();
    respon = *answer;
    productTableView->reloadData();
}

int64_t FreshmanProductListVC::numberOfSectionsInTableView(TableView&) {
    const ValueRef msg = ValueRef(respon)["msg"];
    // With no msg there are no content sections; otherwise there is one for jjb plus one per
    // claim, so three claims give 4.
    return sectionsShowingEmptyPicture(msg.size() == 0 ? 0 : int64_t(msg["claims"].size()) + 1);
}

std::shared_ptr<TableViewCell> FreshmanProductListVC::cellForRowAtIndexPath(TableView& tableView,
                                                                            const IndexPath& path) {
    auto cell = dequeueProductListCell(tableView, sharedSelf<Responder>());
    const ValueRef msg = ValueRef(respon)["msg"];
    // Before any good answer has arrived, the cell is returned unfilled.
    if (msg.size() == 0) return cell;
    if (path.section == 0) {
        cell->setHotData(msg["jjb"]);
    } else {
        cell->setDataPro(msg["claims"][size_t(path.section - 1)]);
    }
    return cell;
}

void FreshmanProductListVC::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& path) {
    tableView.deselectRowAtIndexPath(path, true);
    auto navigation = navigationController();
    if (!navigation) return;
    if (path.section == 0) {
        navigation->pushViewController(std::make_shared<JJBDetailViewController>(), true);
        return;
    }
    // Section n shows claim n − 1, the same mapping cellForRowAtIndexPath uses.
    const ValueRef claim = ValueRef(respon)["msg"]["claims"][size_t(path.section - 1)];
    navigation->pushViewController(
        makeClaimDetail("NewerProductDetailController",
                        claim["id"].isNil() ? std::string() : claim["id"].stringValue(), "newClaimVC"),
        true);
}
