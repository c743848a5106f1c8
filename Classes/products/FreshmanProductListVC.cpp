/*
 * Fetches the hot list through the refreshes_ scope and keeps the last successful envelope in
 * respon, which the table reads anew on every call. Section 0 shows msg.jjb and section n shows
 * claim n-1 of msg.claims. A tap opens the wealth tool's page or the claim's detail page built
 * from its id.
 */
#include "Classes/products/FreshmanProductListVC.h"

#include <string>
#include <utility>

#include "Classes/claim/ClaimRoutes.h"
#include "Classes/common/Tools.h"
#include "Classes/net/NetConnection.h"
#include "Classes/net/RequestParameters.h"
#include "Classes/net/ServerPost.h"
#include "Classes/products/ProductListParts.h"
#include "Classes/wealth/WealthRoutes.h"
#include "Platform/Foundation/Log.h"
#include "Platform/UIKit/NavigationController.h"

using namespace platform;

void FreshmanProductListVC::getData(int32_t) {
    ServerPost post(kHotListPath);
    post.sign = Sign::v1_0;                   // over the common fields
    post.toasts = RequestRoad::Toasts::none;  // a failed refresh keeps the list as it is, silently
    ServerPost::send(refreshes_, std::move(post), [this](const Reply& reply) { didGetAnswer(reply); });
}

// A refusal ends the pull-to-refresh quietly and a failure only adds a log line; either way respon
// keeps its earlier answer. On success the whole envelope is copied and the table reloaded.
void FreshmanProductListVC::didGetAnswer(const Reply& reply) {
    if (!reply.succeeded()) {
        if (reply.failed()) Log::info("热门推荐 request failed");
        return endHeaderRefreshing();
    }
    respon = reply.envelope().copy();
    productTableView->reloadData();
}

int64_t FreshmanProductListVC::numberOfSectionsInTableView(TableView&) {
    const ValueRef msg = ValueRef(respon)["msg"];
    // No msg, or an empty one, gives 0 sections; otherwise one for the jjb row plus one per claim,
    // so 3 claims give 4, before sectionsShowingEmptyPicture sees the count.
    return sectionsShowingEmptyPicture(msg.size() == 0 ? 0 : int64_t(msg["claims"].size()) + 1);
}

std::shared_ptr<TableViewCell> FreshmanProductListVC::cellForRowAtIndexPath(TableView& tableView,
                                                                            const IndexPath& path) {
    auto cell = dequeueProductListCell(tableView, sharedSelf<Responder>());
    const ValueRef msg = ValueRef(respon)["msg"];
    // With no answer yet the cell goes back unfilled.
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
        navigation->pushViewController(makeJJBDetailViewController(), true);
        return;
    }
    const ValueRef claim = ValueRef(respon)["msg"]["claims"][size_t(path.section - 1)];
    // A nil id becomes an empty text; the route is tagged "newClaimVC" and marked newer before the
    // detail controller is made from it.
    ProductDetailRoute route =
        claimDetailRoute(claim["id"].isNil() ? std::string() : claim["id"].stringValue(), "newClaimVC");
    route.newer = true;
    navigation->pushViewController(makeProductDetailController(route), true);
}
