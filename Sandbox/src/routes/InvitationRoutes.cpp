// The invitations and the lucky wheel: the user's invitation link, the friends the user
// invited (the demo user has twelve, over two pages), the lottery chances (3 for a user with
// invited friends, else 0, plus one for each extra chance earned by sharing) and the
// feedback box, which turns away one demo text.
#include <string>

#include "Sandbox/src/routes/RouteHelpers.h"
#include "Sandbox/src/routes/Routes.h"

namespace sandbox {

using platform::Value;

namespace {

constexpr const char* kDemoInviter = "13800000001";
// The feedback text the demo server turns away.
constexpr const char* kRefusedFeedback = "测试拒绝";

// The demo user's invited friends, newest first: every third one has not invested yet, and
// one registered too long ago for the server to know when.
Value invitedFriends(const Call& call) {
    Value rows = Value::array();
    if (call.user->mobile != kDemoInviter) return rows;
    for (int i = 0; i < 12; ++i) {
        const std::string tail = std::to_string(1000 + i * 37);
        Value row{{"mobilePhone", "13" + std::to_string(5 + i % 5) + "****" + tail},
                  {"invested", i % 3 == 2 ? 0 : 1}};
        if (i != 11) row["createTime"] = call.context.nowMs() - (i + 1) * 3 * kDayMs;
        rows.push_back(std::move(row));
    }
    return rows;
}

Reply invitedUsers(Call& call) {
    const Value all = invitedFriends(call);
    int64_t invested = 0;
    for (const auto& row : all) invested += row.value("invested", 0) != 0 ? 1 : 0;
    const PageSlice slice = slicePage(all, call.param("pageNum"), call.param("pageSize"));
    return Reply::json(Value{{"success", 1},
                             {"msg", ""},
                             {"listData", slice.rows},
                             {"pageInfo", {{"totalPage", slice.totalPage}}},
                             {"recommNumTotal", int64_t(all.size())},
                             {"recommNumTotalInvested", invested}});
}

Reply lotteryCount(Call& call) {
    const int64_t base = invitedFriends(call).empty() ? 0 : 3;
    return ok(base + int64_t(call.user->recordList("lotteryChancesAdded").size()));
}

// One extra chance per successful WeChat share of the lucky wheel.
Reply addLotteryCount(Call& call) {
    call.user->recordList("lotteryChancesAdded").push_back(call.context.nowMs());
    call.context.changed();
    return ok("");
}

Reply invitationLink(Call& call) {
    const std::string& mobile = call.user->mobile;
    const std::string code = "JJ" + (mobile.size() > 4 ? mobile.substr(mobile.size() - 4) : mobile);
    return ok(call.context.pagesBase() + "invite/share.htm?code=" + code);
}

Reply feedback(Call& call) {
    if (call.param("content") == kRefusedFeedback) return refused("反馈内容包含敏感词，请修改后再提交");
    return ok("感谢您的反馈，我们会尽快处理");
}

}  // namespace

void addInvitationRoutes(Router& router) {
    router.add(api("prom/promRegister_url.htm", Access::Login, signCommonOnly()), invitationLink);
    router.add(api("invited/userInfo.htm", Access::Login), invitedUsers);
    router.add(api("prom/getLotteryCount.htm", Access::Login), lotteryCount);
    router.add(api("lottery/addCount.htm", Access::Login, signCommonOnly()), addLotteryCount);
    router.add(api("utils/feedback.htm", Access::AnyToken), feedback);
}

}  // namespace sandbox
