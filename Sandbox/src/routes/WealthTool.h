#pragma once

#include "Sandbox/src/Context.h"
#include "Sandbox/src/State.h"

namespace sandbox {

// The wealth tool (鲸鲸宝) of the demo users: what each holds, the transfers in (paid orders
// of type "4") and out. The holding lives in the user's records ("jjbIns", "jjbOuts"); a demo
// user without them starts from data/demo/jjb.json.

// Adds a paid transfer-in order to the user's holding (once per order).
void creditWealthTool(Context& context, User& user, const Order& order);

// What the user holds in the wealth tool now: the transfers in less the transfers out.
Fen wealthToolHolding(Context& context, User& user);

// What the user's holding has earned so far: the daily income of the demo holding, all days.
Fen wealthToolIncome(Context& context, User& user);

}  // namespace sandbox
