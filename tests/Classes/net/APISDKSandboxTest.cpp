// The API client against the local Sandbox over HTTPS: the real libcurl client with certificate
// checks on, trusting only the Sandbox's CA besides the system store.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "APISDKOperations.h"
#include "Classes/net/APISDK.h"
#include "Classes/session/SessionKeys.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "support/LiveSandbox.h"

using platform::Value;

namespace {

constexpr const char* kDemoMobile = "13800000001";
constexpr const char* kDemoPassword = "jj123456";

class APISDKSandboxTest : public ::testing::Test {
protected:
    // Runs an operation and waits for its callback; nothing when the transport dropped the
    // answer instead (it then shows an error toast).
    std::optional<Reply> await(const std::function<void(APISDK::Callback)>& operation) {
        platform::ProgressHUD::dismiss();
        std::optional<Reply> result;
        operation([&result](const Reply& r) { result = r; });
        live.pumpUntil([&] {
            const auto* hud = platform::ProgressHUD::current();
            return result || (hud && hud->kind == platform::ProgressHUD::Kind::Error);
        });
        return result;
    }

    void logIn() {
        auto login = await([](auto cb) { APISDK::loginWithMobile(kDemoMobile, kDemoPassword, cb); });
        ASSERT_TRUE(login && login->isDictionary());
        scope.defaults().setObject(login->dictionary()["msg"]["token"].copy(), SessionKey::loginToken);
    }

    platform::testing::PlatformTestScope scope;
    testsupport::LiveSandbox live;
};

TEST_F(APISDKSandboxTest, EachKindOfResultFromTheSandbox) {
    ASSERT_TRUE(live.fetchDefaultToken());
    ASSERT_TRUE(scope.defaults().objectForKey(SessionKey::defauleToken));

    // The answer or an error.
    auto refused = await([](auto cb) { APISDK::loginWithMobile(kDemoMobile, "wrong-password", cb); });
    ASSERT_TRUE(refused && refused->isError());
    EXPECT_EQ(refused->error().errorInfo, "用户名或密码错误");
    logIn();
    // Sent as 1.1, signed as 1.0: the server accepts it.
    auto userInfo = await([](auto cb) { APISDK::accountUserInfoCallback(cb); });
    ASSERT_TRUE(userInfo && userInfo->isDictionary());
    EXPECT_EQ(userInfo->dictionary()["msg"]["isCert"].intValue(), 1);

    // Records.
    auto logs = await([](auto cb) { APISDK::getTradeLogs("0", "10", cb); });
    ASSERT_TRUE(logs && logs->records<TradeLog>());
    ASSERT_FALSE(logs->records<TradeLog>()->empty());
    const std::string tradeNo = logs->records<TradeLog>()->front().tradeNo;
    EXPECT_TRUE(tradeNo.starts_with("T") && tradeNo.size() == 13) << tradeNo;
    auto receivables = await([](auto cb) { APISDK::getListReceive("0", "10", cb); });
    ASSERT_TRUE(receivables && receivables->records<Receive>());
    ASSERT_FALSE(receivables->records<Receive>()->empty());
    // Sent and signed as 1.1.
    const std::string detailId =
        std::to_string(receivables->records<Receive>()->front().detailId.integerValue());
    auto receivable = await([&](auto cb) { APISDK::getReceiveInfo(detailId, cb); });
    ASSERT_TRUE(receivable && receivable->isDictionary());

    // Pages.
    auto claims = await([](auto cb) { APISDK::getAllProductsPageNum("0", "10", cb); });
    ASSERT_TRUE(claims && claims->page<Claim>());
    EXPECT_FALSE(claims->page<Claim>()->productObjArr.empty());
    EXPECT_GE(claims->page<Claim>()->totalPage, 1);
    auto coupons = await([](auto cb) { APISDK::getCouponListPageNum("0", "10", cb); });
    ASSERT_TRUE(coupons && coupons->page<PayCoupon>());

    // A ClaimDetail.
    auto detail = await([](auto cb) { APISDK::getProductByPid("1003", cb); });
    ASSERT_TRUE(detail && detail->record<ClaimDetail>());
    EXPECT_EQ(detail->record<ClaimDetail>()->claimSn, "JJ20261201003");

    // The parsed answer.
    auto card = await([](auto cb) { APISDK::queryCardBin_cardNo("6201020000005678", cb); });
    ASSERT_TRUE(card && card->isDictionary());
    EXPECT_EQ(card->dictionary()["success"].intValue(), 1);

    // The asset summary: sent as 1.0, signed as 1.1.
    auto asset = await([](auto cb) { APISDK::getAssetInfo("", cb); });
    ASSERT_TRUE(asset && asset->record<AssetDetail>());
    EXPECT_FALSE(asset->record<AssetDetail>()->totalAsset.empty());

    // The web site's banners.
    auto banners = await([](auto cb) { APISDK::cmsBannerCallback(cb); });
    ASSERT_TRUE(banners && banners->isDictionary());
    EXPECT_EQ(banners->dictionary()["msg"].size(), 3u);

    // The blocking product counts.
    const std::optional<Value> counts = APISDK::getRecommendProductCount();
    ASSERT_TRUE(counts);
    EXPECT_EQ((*counts)["count"], 8);

    // The store look-up at the configured address.
    std::optional<std::string> lookup;
    bool failed = false;
    APISDK::checkVersion(
        "1", [&lookup](const std::optional<std::string>& bytes) { lookup = bytes.value_or("nil"); },
        [&failed](bool, const std::string&) { failed = true; });
    ASSERT_TRUE(live.pumpUntil([&] { return lookup.has_value(); }));
    EXPECT_FALSE(failed);
    EXPECT_NE(lookup->find("trackViewUrl"), std::string::npos);
}

// Every operation that calls back reaches a path the server serves and passes its signature
// check, whether the server goes on to accept or refuse the sample arguments.
TEST_F(APISDKSandboxTest, EveryOperationReachesItsPathAndPassesTheSignatureCheck) {
    ASSERT_TRUE(live.fetchDefaultToken());
    logIn();

    std::optional<apisdktest::OperationCase> logout;
    for (const apisdktest::OperationCase& op : apisdktest::operations()) {
        if (!op.callsBack) continue;
        if (op.name == "logoutCallback") {  // ends the session: last
            logout = op;
            continue;
        }
        SCOPED_TRACE(op.name);
        auto result = await(op.call);
        ASSERT_TRUE(result) << "no answer; the HUD shows "
                            << (platform::ProgressHUD::current() ? platform::ProgressHUD::current()->status
                                                                 : "");
        if (!result->isError()) continue;
        const std::string& text = result->error().errorInfo;
        EXPECT_EQ(text.find("接口不存在"), std::string::npos) << text;
        if (op.name == "getAllNewComerProductsPageNum") {
            // This older operation posts unsigned; the server asks for a signature on that path.
            EXPECT_EQ(text, "请求缺少签名(sign)，已拒绝");
            continue;
        }
        EXPECT_EQ(text.find("签名"), std::string::npos) << text;
    }

    ASSERT_TRUE(logout);
    auto loggedOut = await(logout->call);
    ASSERT_TRUE(loggedOut && loggedOut->isDictionary());
    EXPECT_EQ(loggedOut->dictionary()["success"].intValue(), 1);
}

}  // namespace
