#pragma once

#include "Sandbox/src/Context.h"
#include "Sandbox/src/Router.h"

namespace sandbox {

// The route tables, one per subsystem of the platform.
void addSessionRoutes(Router& router);       // tokens, login, registration, SMS codes, passwords
void addProductRoutes(Router& router);       // home floors, product lists, claim detail and pages
void addAccountRoutes(Router& router);       // records, assets, receivables
void addFundingRoutes(Router& router);       // cards, limits, regions, withdrawals, older payment
void addPromoRoutes(Router& router);         // coupons
void addCashierRoutes(Router& router);       // web cashier pages and their return addresses
void addOrderRoutes(Router& router);         // red packet and interest ticket of a bid, orders
void addOrderPaymentRoutes(Router& router);  // paying, cancelling and the result of an order
void addWealthRoutes(Router& router);        // the wealth tool: product, transfers in and out
void addWebRoutes(Router& router);           // images, web pages
void addFundRoutes(Router& router);          // fund plans
// A fund plan period's introduction values and its buyers.
void addFundIntroductionRoutes(Router& router);
void addFundAccountRoutes(Router& router);   // fund orders, income logs, redemption
void addMyAccountRoutes(Router& router);     // the 我的 tab: base information, account, fund account
void addFundPurchaseRoutes(Router& router);  // buying a fund plan and the order's result
// The user's P2P holdings, their order records and a holding's receipt plan.
void addClaimHoldingRoutes(Router& router);
void addInvitationRoutes(Router& router);  // invitations, lottery chances, feedback
// The older GET paths (bank list, app version, about us, Q&A, project details, fund protection,
// featured products) and the outside column list.
void addLegacyRoutes(Router& router);
// Every fixture file whose path no table above handles.
void addFixtureRoutes(Router& router, const Fixtures& fixtures);

inline void addAllRoutes(Router& router, const Fixtures& fixtures) {
    addSessionRoutes(router);
    addProductRoutes(router);
    addAccountRoutes(router);
    addFundingRoutes(router);
    addPromoRoutes(router);
    addCashierRoutes(router);
    addOrderRoutes(router);
    addOrderPaymentRoutes(router);
    addWealthRoutes(router);
    addWebRoutes(router);
    addFundRoutes(router);
    addFundIntroductionRoutes(router);
    addFundAccountRoutes(router);
    addMyAccountRoutes(router);
    addFundPurchaseRoutes(router);
    addClaimHoldingRoutes(router);
    addInvitationRoutes(router);
    addLegacyRoutes(router);
    addFixtureRoutes(router, fixtures);
}

}  // namespace sandbox
