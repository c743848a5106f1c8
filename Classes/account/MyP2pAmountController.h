#pragma once

#include <memory>

#include "Classes/common/SessionScreens.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/net/RequestScope.h"
#include "Classes/ui/PagedTabController.h"

class MyP2pAmountView;
class MyP2pCollectioningController;
class MyP2pCollectionedController;
class MyP2pRecordController;
class Reply;

// "债权资产": the user's P2P holdings. The header shows the principal, interest and extra
// interest still to come, asked once per visit and shown as the server formats them (a
// value the answer lacks shows "—"; a refusal or failure says why and leaves them empty).
// Below it three tabs, 收款中, 已收完 and 订单记录, each over its column headings and its
// list; a list is made and loaded on its tab's first visit by tap or settled swipe and then
// reloads only by its own pull-down.
//
// A session that ended under the page (its own load, a list's or a holding's plan found it
// gone) gives its stack way to the login, with nothing said of the failure.
class MyP2pAmountController : public PagedTabController, public LoginRequiredScreen {
public:
    static constexpr const char* kAssetsPath = "user/claimsAsset.htm";

    void viewDidLoad() override;

    // The assets request.
    void setData();

protected:
    std::shared_ptr<platform::ViewController> makePage(size_t index) override;

private:
    void setbackview();
    void didGetAssets(const Reply& reply);

    std::shared_ptr<MyP2pAmountView> p2pView;
    std::shared_ptr<MyP2pCollectioningController> collectioningVC;
    std::shared_ptr<MyP2pCollectionedController> collectionedVC;
    std::shared_ptr<MyP2pRecordController> recordVC;
    RequestScope assets_{RequestScope::Policy::oneAtATime};
};
