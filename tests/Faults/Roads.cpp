// The table's roads, and the paths it leaves out with the reason.
#include "Faults/FaultRoads.h"

#include <utility>

namespace faults {

namespace {

// The screens whose call loads what they show, without a user action asking for it.
const std::set<std::string> kReads = {"ProductTab",
                                      "ClaimList",
                                      "ClaimDetail",
                                      "ClaimIncome",
                                      "ClaimBackground",
                                      "ClaimRisk",
                                      "ClaimInvestors",
                                      "OrderPage",
                                      "BuyPage",
                                      "BuyResult",
                                      "WithdrawalPage",
                                      "WithdrawalFee",
                                      "WithdrawalResult",
                                      "WithdrawalDetail",
                                      "RechargePage",
                                      "Cards",
                                      "BalanceLog",
                                      "ForgottenTradePassword",
                                      "MyTab",
                                      "AccountTable",
                                      "AccountCentre",
                                      "AssetOverview",
                                      "P2pHoldings",
                                      "P2pHoldingsTab",
                                      "P2pHoldingPlan",
                                      "TradeRecords",
                                      "Repayments",
                                      "RepaymentDetail",
                                      "InvestmentRecords",
                                      "WealthIn",
                                      "WealthInPreview",
                                      "WealthInResult",
                                      "WealthOut",
                                      "WealthOutResult",
                                      "WealthRecords",
                                      "WealthAssets",
                                      "FundList",
                                      "FundDetail",
                                      "FundIntroduction",
                                      "FundBuyers",
                                      "FundPurchasePage",
                                      "FundPurchaseResult",
                                      "FundAccount",
                                      "FundAccountTab",
                                      "FundHolding",
                                      "Home",
                                      "FeaturedProduct",
                                      "RedPackets",
                                      "RedPacketChooser",
                                      "Coupons",
                                      "CouponChooser",
                                      "ECoupons",
                                      "RedPacketActivity",
                                      "Invitations",
                                      "Discover"};

// The loads that keep what their screen shows, without a word, when they fail: each screen's code
// chose that (and says why beside its request).
struct Silent {
    const char* name;
    const char* path;
    std::set<Fault> faults;
};
const std::vector<Silent> kSilent = {
    // A failed refresh keeps the hot list as it is.
    {"ProductTab", "product/hotRecommend.htm", silentLoad()},
    // The order page's garnish: the pay button asks again for what did not come.
    {"OrderPage", "pay/coupon/usableMaxCashredNew.htm", silentLoad()},
    {"OrderPage", "bank/getBankMessage.htm", silentLoad()},
    // The lists keep the rows shown: they sit beside other pages whose messages a toast would cover.
    {"ECoupons", "prom/ecoupon/list.htm", silentLoad()},
    {"RedPackets", "pay/coupon/cashred.htm", silentLoad()},
    {"RedPacketChooser", "pay/coupon/usableCashredNew.htm", silentLoad()},
    {"RedPacketActivity", "prom/queryRedpacRecord.htm", silentLoad()},
    {"FundList", "fp/info/list.htm", silentLoad()},
    {"FundAccount", "fp/order/hold.htm", silentLoad()},
    {"FundAccountTab", "fp/order/record.htm", silentLoad()},
    {"FundAccountTab", "fp/order/repurchase.htm", silentLoad()},
    {"FundBuyers", "fp/order/list.htm", silentLoad()},
    {"FundIntroduction", "fp/info/introduction.htm", silentLoad()},
    {"FundHolding", "fp/interest/log.htm", silentLoad()},
    // 确认付款 says what went wrong with the purchase's figures, when the user asks for it.
    {"FundPurchasePage", "fp/bid/orderInfo.htm", silentLoad()},
    // A lost poll is asked again on the next tick.
    {"WithdrawalResult", "pay/withdrawResult.htm", silentLoad()},
    // No answer at all: the home page keeps its floors (an answer it cannot use is said).
    {"Home", "appFloor/list.htm", {Fault::dropped, Fault::delayed}},
};

// The public catalogue's calls: asked without the session's token, logged in or not.
const std::set<std::pair<std::string, std::string>> kWithoutSession = {
    {"FundList", "fp/info/list.htm"},
    {"FundDetail", "fp/info/detail.htm"},
    {"FundIntroduction", "fp/info/introduction.htm"},
    {"FundBuyers", "fp/order/list.htm"},
};

// An accepted answer changes the session with what the user gave.
const std::set<std::string> kChangesSession = {"Logout",       "Nickname",           "ChangeMobile",
                                               "Registration", "FirstTradePassword", "ChangePassword"};

}  // namespace

std::vector<Road> allRoads() {
    std::vector<Road> roads;
    for (auto group : {sessionRoads, productRoads, purchaseRoads, fundingRoads, accountRoads, wealthRoads,
                       fundRoads, promoRoads}) {
        for (auto& road : group()) roads.push_back(std::move(road));
    }
    for (auto& road : roads) {
        road.read = road.read || kReads.count(road.name);
        road.changesSession = road.changesSession || kChangesSession.count(road.name);
        road.carriesSession = road.carriesSession && !kWithoutSession.count({road.name, road.path});
        for (const auto& silent : kSilent) {
            if (road.name == silent.name && road.path == silent.path)
                road.quiet.insert(silent.faults.begin(), silent.faults.end());
        }
    }
    return roads;
}

const std::vector<Road>& roadTable() {
    static const std::vector<Road> roads = allRoads();
    return roads;
}

std::vector<PathLeftOut> pathsLeftOut() {
    using Kind = PathLeftOut::Kind;
    const std::string kept = "an API operation kept for the client's interface; no screen calls it";
    const std::string page = "a web page the web view loads (HTML, not an envelope)";
    const std::string cashier = "the payment service's web cashier, " + page;
    const std::string returnAddress = "a return address of the web cashier the client only recognises";
    return {
        {"claim/getReceivable.htm", Kind::api, kept},
        {"utils/versionInfo.htm", Kind::api, kept},
        {"mobileCode/ios/changelPwd.htm", Kind::api, kept},
        {"jjb/bid/bidConfirm.htm", Kind::api,
         "the older transfer-in page that posts it is opened by no screen"},
        {"pay/QuerySubbranch.htm", Kind::api,
         "the withdrawal page asks for branches once a city is picked, and only a card whose `status` is "
         "not 1 opens the city picker; every demo user's card has `status` 1 (its branch fixed)"},
        {"token/get.htm", Kind::api,
         "the default token, asked at start and by the transport itself (a GET, no screen); NetConnection's "
         "own tests play its failures"},
        {"version/check.htm", Kind::api, "the update check at start-up, before any screen; it says nothing"},
        {"lottery/addCount.htm", Kind::api,
         "asked after a WeChat share from the lucky wheel succeeds; not played"},
        {"prom/promRegister_url.htm", Kind::api,
         "asked when the invitation page's marker opens the share panel; not played"},
        {"pay/recharge.htm", Kind::page, cashier},
        {"pay/recharge/bindcard.htm", Kind::page, cashier},
        {"claims/contract/transfer.htm", Kind::page, page},
        {"com/toJjbDetailApp.htm", Kind::page, page},
        {"prom/lotteryDaily.htm", Kind::page, page},
        {"prom/recommend.htm", Kind::page, page},
        {"prom/redPacket.htm", Kind::page, page},
        {"prom/register.htm", Kind::page, page},
        {"dummy_url.htm", Kind::marker, returnAddress},
        {"pay/return_url.htm", Kind::marker, returnAddress},
        {"pay/toFundAccountReturn.htm", Kind::marker, returnAddress},
    };
}

}  // namespace faults
