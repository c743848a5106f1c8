// The home page's floors, product lists, counts, the hot list, the featured claim, the claim
// detail and its pages, investors, expected income and the balance shown before paying.
#include "Sandbox/src/Catalogue.h"
#include "Sandbox/src/routes/Records.h"
#include "Sandbox/src/routes/RouteHelpers.h"
#include "Sandbox/src/routes/Routes.h"

namespace sandbox {

using platform::Value;

namespace {

// The demo fixture "products" supplies the floors, the "jjb" figures, featuredClaimSn, totalIncome
// and showFpList read in this file.
const Value& products(const Call& call) {
    return call.context.fixtures().demo("products");
}

// The home page's floors, laid out as the catalogue's "floors" say. A floor of a claim
// (`productType` 0) or of 鲸鲸宝 (1) shows that product's own figures, so that its rate, term and
// progress are those of the product's pages; a floor of a product sold nowhere else yet keeps the
// figures written with it.
Value homeFloor(Call& call, const Value& layout) {
    // The layout is expanded first, so the fields set below replace whatever the layout wrote for
    // them.
    Value floor = call.context.expand(layout);
    const int64_t type = layout.value("productType", int64_t(-1));
    if (type == 0) {
        // productId is read as a number and looked up by its text, 0 when absent; a floor whose
        // claim is not found returns here, without the yieldRateCN and desciption copies below.
        const auto claim = findClaimById(call.context, std::to_string(layout.value("productId", int64_t(0))));
        if (!claim) return floor;
        const Value& entry = claim->entry();
        floor["productCode"] = claim->claimSn();
        floor["productName"] = entry.value("titleDisName", "");
        floor["yieldRate"] = entry.value("yieldRate", "0");
        floor["duration"] = entry.value("expires", int64_t(0));
        // expireUnit 1 stays 1; any other value, a missing one included, becomes 2.
        floor["durationUnit"] = entry.value("expireUnit", 0) == 1 ? 1 : 2;
        floor["progress"] = claim->percent();
    } else if (type == 1) {
        floor["yieldRate"] = products(call).value("jjb", Value::object()).value("yieldRate", "0");
        floor["duration"] = -1;
        floor["durationUnit"] = 1;
        floor["progress"] = 0;
    }
    // Every floor that gets here, of any type, has yieldRate copied to yieldRateCN and description
    // to desciption, "0" or empty when absent.
    floor["yieldRateCN"] = floor.value("yieldRate", "0");
    floor["desciption"] = floor.value("description", "");
    return floor;
}

Reply homeFloors(Call& call) {
    Value floors = Value::array();
    for (const auto& layout : products(call).value("floors", Value::array()))
        floors.push_back(homeFloor(call, layout));
    return ok(Value{{"passed", 0}, {"data", std::move(floors)}});
}

Reply claimList(Call& call) {
    Value rows = Value::array();
    // Every claim is listed, unfiltered, and the page parameters choose the slice.
    for (const auto& claim : allClaims(call.context)) rows.push_back(claim.listRow());
    const PageSlice slice = slicePage(rows, call.param("pageNum"), call.param("pageSize"));
    return Reply::json(envelope::topLevelPage(slice.rows, slice.totalPage));
}

int64_t hotCount(Context& context) {
    int64_t count = 0;
    // Counts the claims flagged "hot", the same test hotList uses, so hotCount matches the rows
    // the hot list returns.
    for (const auto& claim : allClaims(context)) count += claim.entry().value("hot", false) ? 1 : 0;
    return count;
}

Reply productCount(Call& call) {
    Value answer = envelope::ok("");
    answer["count"] = int64_t(allClaims(call.context).size());
    answer["hotCount"] = hotCount(call.context);
    answer["showFpList"] = products(call).value("showFpList", 0);
    return Reply::json(answer);
}

Reply hotList(Call& call) {
    Value claims = Value::array();
    for (const auto& claim : allClaims(call.context)) {
        if (claim.entry().value("hot", false)) claims.push_back(claim.hotRow());
    }
    // The jjb entry is expanded before reading, and its yieldRate text is sent as a decimal
    // number.
    const Value jjb = call.context.expand(products(call).value("jjb", Value::object()));
    return ok(Value{{"jjb", Value{{"asMobileLogoUrl", jjb.value("asMobileLogoUrl", "")},
                                  {"yieldRate", decimalNumber(jjb.value("yieldRate", "0"))}}},
                    {"claims", claims}});
}

// The featured page reads the claim's fields at the top level; they are under `msg` too.
Reply featured(Call& call) {
    const std::string featuredSn = products(call).value("featuredClaimSn", "");
    auto claim = findClaimBySn(call.context, featuredSn);
    // An empty or unknown featuredClaimSn gives a refusal rather than a claim.
    if (!claim) return refused("暂无推荐产品");
    Value fields = claim->featured();
    // The catalogue's totalIncome text is parsed to fen and sent back as a yuan number; text that
    // does not parse is 0.
    fields["totalIncome"] = yuanNumber(parseYuan(products(call).value("totalIncome", "0")).value_or(0));
    Value answer = envelope::ok(fields);
    // Copying to the top level replaces any envelope key of the same name.
    for (const auto& [key, value] : fields.items()) answer[key] = value;
    return Reply::json(answer);
}

// The newcomer line's `canBid` follows the user asking (anyone not logged in may look).
Reply claimDetail(Call& call) {
    auto claim = findClaimById(call.context, call.param("id"));
    if (!claim) return refused("该产品不存在");
    Value detail = claim->detail();
    if (isNewcomerLine(*claim) && call.user)
        detail["canBid"] = newcomerLineStanding(call.context, *call.user);
    return ok(detail);
}

Value attachments(const Call& call, const Value& colours) {
    Value list = Value::array();
    // Each colour string gives one 640x400 image under the origin's /img/; a missing or non-array
    // list gives no attachments.
    if (colours.is_array()) {
        for (const auto& colour : colours) {
            list.push_back(
                Value{{"url", call.context.origin() + "/img/" + colour.get<std::string>() + "/640x400.png"}});
        }
    }
    return list;
}

Reply claimBackground(Call& call) {
    auto claim = findClaimBySn(call.context, call.param("claimSn"));
    if (!claim) return refused("该产品不存在");
    // Every claim shares these texts; only the dates below follow the claim.
    const Value& pages = call.context.fixtures().demo("claim-pages")["background"];
    const int64_t start = claim->effectiveTimeMs();
    const auto [count, perYear] = claim->termOfYear();
    Value answer = envelope::ok("");
    answer["issueTime"] = start;
    answer["actualBidEndTime"] = start + 3 * kDayMs;
    // Bidding ends 3 days after issue; a perYear of 12 counts 30 days a period, any other 1 day: 3
    // periods at 12 a year mature 93 days after issue.
    answer["maturityTime"] = start + 3 * kDayMs + count * (perYear == 12 ? 30 : 1) * kDayMs;
    answer["purpose"] = pages.value("purpose", "");
    answer["others"] = pages.value("others", "");
    answer["attachments"] = attachments(call, pages.value("attachmentColors", Value::array()));
    return Reply::json(answer);
}

Reply claimRisk(Call& call) {
    if (!findClaimBySn(call.context, call.param("claimSn"))) return refused("该产品不存在");
    const Value& pages = call.context.fixtures().demo("claim-pages")["risk"];
    Value answer = envelope::ok("");
    answer["siteUserPersonal"] = pages.value("siteUserPersonal", Value::object());
    answer["userType"] = pages.value("userType", 0);
    answer["description"] = pages.value("description", "");
    Value items = Value::array();
    for (const auto& item : pages.value("riskItems", Value::array())) {
        items.push_back(
            Value{{"reviewItem", item.value("reviewItem", "")},
                  {"reviewTime", call.context.nowMs() + item.value("offsetDays", int64_t(0)) * kDayMs}});
    }
    answer["riskItems"] = items;
    answer["attachments"] = attachments(call, pages.value("attachmentColors", Value::array()));
    return Reply::json(answer);
}

// The investors of a claim: made-up bidders for the demo's earlier sales, newest first.
Reply claimBidLogs(Call& call) {
    auto claim = findClaimBySn(call.context, call.param("claimSn"));
    if (!claim) return refused("该产品不存在");
    const Value& mobiles = call.context.fixtures().demo("claim-pages")["bidderMobiles"];
    Value rows = Value::array();
    const int64_t count = std::min<int64_t>(claim->investorCount(), 45);
    // Bids between the claim's start and now, at most 37 minutes apart, the newest first.
    const int64_t now = call.context.nowMs() / (60 * 1000) * (60 * 1000);
    // The gap splits the time since the start into count + 1 parts, capped at 37 minutes, so the
    // oldest bid, count gaps back, stays after the start: 600 minutes and 45 bidders give about
    // 13.04 minutes; a start in the future gives 0 and puts every bid at now.
    const int64_t gap =
        std::min<int64_t>(37 * 60 * 1000, std::max<int64_t>(now - claim->effectiveTimeMs(), 0) / (count + 1));
    // No rows when the fixture has no mobiles; otherwise they are used in turn, wrapping round.
    for (int64_t i = 0; i < count && mobiles.is_array() && !mobiles.empty(); ++i) {
        const std::string mobile = mobiles[size_t(i) % mobiles.size()].get<std::string>();
        // (i * 7) % 20 spreads the amounts over 0 to 19 steps above minBid: bidder 0 bids minBid,
        // bidder 1 seven steps more, bidder 3 one step (21 % 20).
        const Fen amount = claim->minBid() + claim->step() * ((i * 7) % 20);
        // For an 11-digit mobile, substr(7) leaves its last four digits.
        rows.push_back(Value{{"userName", "jj" + mobile.substr(7)},
                             {"bidDate", now - (i + 1) * gap},
                             {"bidAmount", formatYuan(amount)},
                             {"mobilePhone", mobile}});
    }
    const PageSlice slice = slicePage(rows, call.param("pageNum"), call.param("pageSize"));
    return Reply::json(envelope::topLevelPage(slice.rows, slice.totalPage));
}

Reply expectedIncome(Call& call, bool withBonus) {
    auto claim = findClaimBySn(call.context, call.param("claimSn"));
    if (!claim) return refused("该产品不存在");
    auto amount = parseYuan(call.param("bidAmount"));
    if (!amount || *amount <= 0) return refused("请输入正确的投资金额");
    const auto [count, perYear] = claim->termOfYear();
    // The claim's own rate in ten-thousandths over its term; rawInterest is the number and
    // formattedRawInterest the text.
    const Fen interest = yearlyInterest(*amount, claim->rateTenThousandths(), count, perYear);
    Value msg{{"rawInterest", yuanNumber(interest)}, {"formattedRawInterest", formatYuan(interest)}};
    // A claim without a reward sends no reward figures.
    if (withBonus && claim->bonusRateTenThousandths() > 0) {
        // Computed like the interest but at the bonus rate; formattedBonusRate below is the
        // entry's own text, not derived from this number.
        const Fen bonus = yearlyInterest(*amount, claim->bonusRateTenThousandths(), count, perYear);
        msg["formattedCashBonus"] = formatYuan(bonus);
        msg["formattedBonusRate"] = claim->entry().value("bonusRate", "0");
    }
    return ok(msg);
}

Reply payDetail(Call& call) {
    const User& user = *call.user;
    Value answer = envelope::ok("");
    answer["cashBalance"] = yuanNumber(user.ledger.balance());
    answer["cashBalanceF"] = formatYuanGrouped(user.ledger.balance());
    answer["isBankCardBind"] = user.card.has_value();
    // The claim is read from `claimsSn`; when it is not found residueValue is left out and the
    // balance figures are still sent.
    if (auto claim = findClaimBySn(call.context, call.param("claimsSn"))) {
        answer["residueValue"] = yuanNumber(claim->remaining());
    }
    return Reply::json(answer);
}

Reply checkInvitationCode(Call& call) {
    auto claim = findClaimBySn(call.context, call.param("claimSn"));
    if (!claim) return refused("该产品不存在");
    const std::string expected = claim->entry().value("invitationCode", "");
    // Unlike bidCommit, which takes any code for a claim without one, a claim with no code refuses
    // every code here.
    if (expected.empty() || call.param("invitationCode") != expected)
        return refused("邀请码错误，请重新输入");
    return ok("邀请码验证通过");
}

}  // namespace

void addProductRoutes(Router& router) {
    router.add(api("appFloor/list.htm", Access::AnyToken), homeFloors);
    router.add(api("claims/info/investment.htm", Access::AnyToken), claimList);
    router.add(api("claims/product/count.htm", Access::AnyToken), productCount);
    router.add(api("product/hotRecommend.htm", Access::AnyToken, signCommonOnly()), hotList);
    router.add(api("claim/index.htm", Access::AnyToken), featured);
    router.add(api("claim/detail.htm", Access::AnyToken), claimDetail);
    router.add(api("claim/viewClaimBackground.htm", Access::AnyToken), claimBackground);
    router.add(api("claim/viewRisk.htm", Access::AnyToken), claimRisk);
    router.add(api("claim/bidLogs.htm", Access::AnyToken), claimBidLogs);
    // Both income routes share expectedIncome; only this one adds the reward figures.
    router.add(api("claim/getReceivableIncludeAct.htm", Access::AnyToken),
               [](Call& call) { return expectedIncome(call, true); });
    router.add(api("claim/getReceivable.htm", Access::AnyToken),
               [](Call& call) { return expectedIncome(call, false); });
    router.add(api("claim/payDetail.htm", Access::Login), payDetail);
    // Signed over the common fields only; the claim and the code are not covered.
    router.add(api("claim/checkInvitationCode.htm", Access::AnyToken, signCommonOnly()), checkInvitationCode);
}

}  // namespace sandbox
