#pragma once

#include <string>

#include "Platform/Foundation/Value.h"

namespace sandbox {

// The platform's answer envelope: `success` and `msg`, with the codes the client judges.
namespace envelope {

// success 1 with the payload under `msg`.
platform::Value ok(platform::Value msg = "");
// success 0 with a text the client shows as it is.
platform::Value refused(const std::string& text);
// success 6: not logged in. `logined` 0 tells the client its session is gone (it clears it
// silently); 1 makes it say "您还未登录".
platform::Value notLoggedIn(int logined);
// A server fault (5, 7 or 8) or any other bare code.
platform::Value code(int successCode, const std::string& text);

// Paged lists of the product and record paths: rows under the top-level `data`, the page
// count under the top-level `page`.`totalPage`.
platform::Value topLevelPage(platform::Value rows, int64_t totalPage);
// The coupon lists keep both inside `msg`.
platform::Value msgPage(platform::Value rows, int64_t totalPage);

}  // namespace envelope

// One page of `rows` (pages counted from `firstPage`), and the number of pages.
struct PageSlice {
    platform::Value rows = platform::Value::array();
    int64_t totalPage = 0;
};
PageSlice slicePage(const platform::Value& allRows, const std::string& pageNum, const std::string& pageSize,
                    int64_t firstPage = 0);

}  // namespace sandbox
