#pragma once

#include <memory>
#include <string>

#include "Classes/common/StoryboardNames.h"

// The screens the web cashier hands over to once the payment page names its result. They sit
// in folders above the cashier's, so it asks for them by storyboard scene and hands over the
// order through CashierOrderScreen; the shell registers the scenes. The trade records
// (kTradRecordScene, in StoryboardNames.h for the folders below the account folder) are among them.
inline constexpr const char* kPayWaitScene = "PayWaitController";
inline constexpr const char* kBuySuccessScene = "BuySuccessController";
inline constexpr const char* kJJBResultScene = "JJBResultViewController";
inline constexpr const char* kBuyReturnScene = "BuyReturnController";
// The account centre, where a card binding whose outcome is being checked leads (the account
// folder registers it).
inline constexpr const char* kAccountScene = "AccountViewController";

// What the cashier knows of the order it paid; each screen reads the parts it shows.
struct CashierOrder {
    std::string orderId;
    std::string moneyString;
    bool isP2P = false;
    bool isJJB = false;
    bool iszhuanru = false;
    bool isBind = false;
};

// A screen that takes the cashier's order before it loads.
class CashierOrderScreen {
public:
    virtual ~CashierOrderScreen() = default;
    virtual void takeOrder(const CashierOrder& order) = 0;
    // Whether it has shown how its first load ended: what it brought, or the toast of its
    // failure (the session's end excepted, which leaves nothing on it to read). Until then a
    // paid cashier's page of success, which this screen covered without a tap of the user, is
    // what the user last read.
    virtual bool hasShownFirstAnswer() const { return true; }
};

namespace platform {
class ViewController;
}
// The screen of `scene` in the main storyboard, holding `order` if it takes one.
std::shared_ptr<platform::ViewController> makeCashierOrderScreen(const char* scene,
                                                                 const CashierOrder& order);

// The account page: where a finished identity check returns to, if it is in the stack.
class CashierReturnPoint {
public:
    virtual ~CashierReturnPoint() = default;
};
