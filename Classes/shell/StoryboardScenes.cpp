/*
 * Calls each subsystem's registration in a fixed order, shell first, so that the registry holds
 * every scene before any scene is opened.
 */
#include "Classes/shell/StoryboardScenes.h"

#include "Classes/account/AccountScenes.h"
#include "Classes/claim/ClaimScenes.h"
#include "Classes/fund/FundAccountScenes.h"
#include "Classes/funding/FundingScenes.h"
#include "Classes/home/HomeScenes.h"
#include "Classes/lock/GestureNibs.h"
#include "Classes/login/LoginScenes.h"
#include "Classes/products/ProductListScenes.h"
#include "Classes/promo/PromoScenes.h"
#include "Classes/purchase/PurchaseScenes.h"
#include "Classes/shell/ShellScenes.h"
#include "Classes/wealth/WealthScenes.h"

void registerStoryboardScenes() {
    // The shell's scenes include the launch stack and the tab shell that the login screens lead
    // to.
    registerShellScenes();
    registerLoginScenes();
    registerGestureNibs();
    registerHomeScenes();
    registerProductListScenes();
    registerClaimScenes();
    registerAccountScenes();
    registerFundingScenes();
    registerFundAccountScenes();
    registerPromoScenes();
    registerPurchaseScenes();
    registerWealthScenes();
}
