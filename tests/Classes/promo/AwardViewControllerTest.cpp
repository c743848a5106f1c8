// The branded coupons (鲸鲸券): the card of each coupon, the choice rule, the pages and the
// invitation share, driven through the screen on the fake HTTP client and the manual clock.
#include "Classes/promo/AwardViewController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Classes/promo/AwardCellLook.h"
#include "Classes/promo/PromoRoutes.h"
#include "Platform/Services/ServiceClients.h"
#include "Platform/UIKit/AlertView.h"
#include "PromoTestSupport.h"

using namespace std::chrono_literals;
using platform::Decimal;
using platform::Value;
using platform::services::ServiceClients;

namespace {

// The coupon list used when choosing a coupon for a purchase.
constexpr const char* kAwardChoose = "pay/pagecoupon/listByStatusAndType.htm";
// The coupon list used for plain listing.
constexpr const char* kAwardList = "pay/pagecoupon/list.htm";
// The address that returns the invitation link and the share text.
constexpr const char* kAwardLinkPath = "prom/recommend_url.htm";

// Every coupon gets the same id, code and times, so the cards differ only by type, amount and
// status. Every case expects these times to read as the range checked in the loop below.
PayCoupon awardCoupon(const std::string& type, JsonNumber amount, int64_t status = 2) {
    PayCoupon c;
    c.cId = JsonNumber(int64_t(7000));
    c.type = type;
    c.amount = amount;
    c.status = JsonNumber(status);
    c.code = "JJQ7000";
    c.effectiveTime = JsonNumber(int64_t(1793462400000));
    c.expireTime = JsonNumber(int64_t(1814284800000));
    return c;
}

// One coupon in the server's JSON shape. The code is "JJQ" plus the id, so each case's card has
// its own text to tap. The amount is a Value, so an integer 100 and a double 100.00 can both be
// sent.
Value couponRow(int64_t id, const std::string& type, const Value& amount) {
    return Value{{"id", id},
                 {"type", type},
                 {"amount", amount},
                 {"status", 2},
                 {"code", "JJQ" + std::to_string(id)},
                 {"desc", "投资满1000元可用"},
                 {"effectiveTime", int64_t(1793462400000)},
                 {"expireTime", int64_t(1814284800000)}};
}

Value rowsOf(std::initializer_list<Value> rows) {
    Value array = Value::array();
    for (const auto& row : rows) array.push_back(row);
    return array;
}

// left() is true once the opener is visible again, which means the coupon screen has taken itself
// off the stack.
struct Chooser {
    Chooser(shelltest::ShellScope& scope, std::shared_ptr<platform::ViewController> screen)
        : screen(std::dynamic_pointer_cast<AwardViewController>(screen)), pushed(scope, screen) {}

    std::shared_ptr<AwardViewController> screen;
    promotest::Pushed pushed;
    platform::testing::ScreenDriver& app() { return pushed.app; }
    bool left() { return app().visibleViewController() == pushed.opener; }
};

}  // namespace

// Amount 100 gets 01beijing in orange and 99 gets 02beijing in cyan. Type 101 shows a percentage.
// Status 3 (used) and 4 (expired) get the grey 03beijing, a seal and a disabled button. Type "1"
// is disabled even at status 2.
TEST(AwardViewControllerTest, EachCouponsCardFollowsItsAmountTypeAndStatus) {
    const struct {
        const char* name;
        PayCoupon coupon;
        const char* background;
        const char* amount;
        platform::Color colour;
        const char* button;
        bool enabled;
        const char* seal;
    } cases[] = {
        {"voucher of 100", awardCoupon("0", JsonNumber(int64_t(100))), "01beijing@3x", "100",
         platform::Color::rgb255(254, 168, 54), "体验金", true, ""},
        {"voucher of 99", awardCoupon("0", JsonNumber(int64_t(99))), "02beijing@3x", "99",
         platform::Color::rgb255(0, 205, 205), "体验金", true, ""},
        {"ticket of 1.5", awardCoupon("101", JsonNumber(1.5)), "04beijing@3x", "1.5%",
         platform::Color::rgb255(253, 134, 94), "加息券", true, ""},
        {"used ticket", awardCoupon("101", JsonNumber(1.5), 3), "03beijing@3x", "1.5%",
         platform::Color::rgb255(253, 134, 94), "加息券", false, "yishiyong"},
        {"expired voucher", awardCoupon("0", JsonNumber(int64_t(20)), 4), "03beijing@3x", "20",
         platform::Color::rgb255(0, 205, 205), "体验金", false, "yiguoqi"},
        {"newcomer coupon", awardCoupon("1", JsonNumber(int64_t(50))), "02beijing@3x", "50",
         platform::Color::rgb255(0, 205, 205), "体验金", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AwardCellLook look = awardCellLook(c.coupon);
        EXPECT_EQ(look.background, c.background);
        EXPECT_EQ(look.amount, c.amount);
        EXPECT_EQ(look.amountColor, c.colour);
        EXPECT_EQ(look.buttonTitle, c.button);
        EXPECT_EQ(look.buttonEnabled, c.enabled);
        EXPECT_EQ(look.seal, c.seal);
        EXPECT_EQ(look.time, "2026-11-01 至 2027-06-30");
    }
    // Clearing effectiveTime leaves the part before 至 empty instead of showing a date from 1970.
    PayCoupon undated = awardCoupon("0", JsonNumber(int64_t(5)));
    undated.effectiveTime = {};
    EXPECT_EQ(awardCellLook(undated).time, " 至 2027-06-30") << "a missing day stays blank, not 1970";
}

// Type 101 is chosen whatever the purchase, even with no amount given. A type 0 voucher is chosen
// only when the purchase is at least its amount, compared exactly: 100.00 against 99.99 is
// refused, and 100 against 100 is taken.
TEST(AwardViewControllerTest, TheChoiceRuleComparesExactAmountsAndAlwaysTakesAnInterestTicket) {
    const struct {
        const char* name;
        Value row;
        std::optional<Decimal> buyAmount;  // none: the opener hands over no amount
        bool chosen;
    } cases[] = {
        {"ticket without amount", couponRow(1, "101", 5), std::nullopt, true},
        {"ticket above the purchase", couponRow(2, "101", 2), Decimal(1), true},
        {"100 for 5000", couponRow(3, "0", 100), Decimal(5000), true},
        {"100 for 50", couponRow(4, "0", 100), Decimal(50), false},
        {"100.00 for 99.99", couponRow(5, "0", 100.00), Decimal::parse("99.99"), false},
        {"100 for 100", couponRow(6, "0", 100), Decimal(100), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scope for each case starts the request log empty, so at(0) is the first page
        // request, made when the screen is pushed.
        shelltest::ShellScope scope;
        scope.platform.http().respond(kAwardChoose, promotest::answer(promotest::page(rowsOf({c.row}), 1)));
        std::vector<PayCoupon> chosen;
        const auto keep = [&](const PayCoupon& picked) { chosen.push_back(picked); };
        Chooser f(scope, c.buyAmount ? makeCouponChooser(*c.buyAmount, keep) : makeCouponChooser(keep));
        const auto sent = scope.platform.http().requestsTo(kAwardChoose).at(0);
        // The request asks for status 2 of types 0 and 101, page 0.
        EXPECT_EQ(sent.field("status"), "2");
        EXPECT_EQ(sent.field("type"), "0,101");
        EXPECT_EQ(sent.field("pageNum"), "0");

        const std::string code = c.row["code"].get<std::string>();
        ASSERT_TRUE(f.app().tap(code));  // anywhere on the card
        // This second tap lands while the screen is leaving. The count check below shows it must
        // not deliver the coupon a second time.
        f.app().tap(code);               // a second tap while it leaves
        f.app().runUntilIdle();
        EXPECT_EQ(chosen.size(), c.chosen ? 1u : 0u);
        EXPECT_EQ(f.left(), c.chosen);
        // A refused choice shows the alert. Dismissing it keeps the screen open.
        if (!c.chosen) {
            const auto alert = f.app().alert();
            ASSERT_TRUE(alert);
            EXPECT_EQ(alert->message(), "购买金额不得小余鲸鲸券金额！");
            ASSERT_TRUE(f.app().tapAlertButton("知道了"));
            EXPECT_FALSE(f.left());
        } else {
            EXPECT_EQ(chosen[0].code, code);
        }
    }
}

// Traced in both modes: the push asks for page 0. A footer pull asks for page 1 after a second,
// giving 2 sections and 2 requests. A further footer pull asks for nothing, because the count of 1
// is reached. A header pull shows page 0 on its own again.
TEST(AwardViewControllerTest, PagesAppendAfterAPullAndStopAtTheCount) {
    for (const bool choosing : {true, false}) {
        SCOPED_TRACE(choosing ? "choose" : "list");
        shelltest::ShellScope scope;
        const char* path = choosing ? kAwardChoose : kAwardList;
        scope.platform.http().respond(path, [](const platform::HttpRequest& request) {
            // A request without a pageNum is answered as page 0. Each page holds one row whose id
            // is its page number.
            const int number = std::stoi(request.field("pageNum").value_or("0"));
            return promotest::answer(promotest::page(rowsOf({couponRow(number, "101", 1)}), 1));
        });
        auto screen = std::make_shared<AwardViewController>();
        // kChooseType makes the screen use the choosing list's address instead of the plain
        // list's.
        if (choosing) screen->type = AwardViewController::kChooseType;
        Chooser f(scope, screen);
        auto& table = *f.app().findFirst<platform::TableView>();
        f.screen->footerRereshing();
        f.app().advance(900ms);
        EXPECT_EQ(scope.platform.http().requestsTo(path).size(), 1u) << "a pull acts a second later";
        f.app().advance(100ms);
        EXPECT_EQ(table.numberOfSections(), 2) << "page 1 is appended";
        f.screen->footerRereshing();
        f.app().advance(1s);
        EXPECT_EQ(scope.platform.http().requestsTo(path).size(), 2u) << "nothing past the count";
        f.screen->headerRereshing();
        f.app().advance(1s);
        EXPECT_EQ(table.numberOfSections(), 1) << "a refresh shows page 0 alone";
    }
}

// In choosing mode, a refusal alerts and OK leaves the screen. In listing mode, a success whose
// msg holds no list also alerts, but the screen stays. An empty list with a count of 0 shows no
// alert.
TEST(AwardViewControllerTest, AFirstPageWithoutAListSaysThereAreNoCoupons) {
    const struct {
        const char* name;
        Value body;
        bool choosing;
        bool alert;
        bool leaves;
    } cases[] = {
        {"refused, choosing", Value{{"success", 0}, {"msg", "请先登录"}}, true, true, true},
        {"no list, listing", Value{{"success", 1}, {"msg", Value::object()}}, false, true, false},
        {"empty list", promotest::page(Value::array(), 0), true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shelltest::ShellScope scope;
        scope.platform.http().respond(c.choosing ? kAwardChoose : kAwardList, promotest::answer(c.body));
        auto screen = std::make_shared<AwardViewController>();
        if (c.choosing) screen->type = AwardViewController::kChooseType;
        Chooser f(scope, screen);
        // The alert appears from the first page, fetched when the screen is pushed, with no pull
        // needed.
        ASSERT_EQ(f.app().alert() != nullptr, c.alert);
        if (!c.alert) continue;
        EXPECT_EQ(f.app().alert()->title(), "提示");
        EXPECT_EQ(f.app().alert()->message(), "您还没有鲸鲸券！");
        ASSERT_TRUE(f.app().tapAlertButton("确定"));
        f.app().runUntilIdle();
        EXPECT_EQ(f.left(), c.leaves);
    }
}

TEST(AwardViewControllerTest, EveryShareTargetAsksForTheLinkWhileNoneIsHeld) {
    shelltest::ShellScope scope;
    auto& clients = ServiceClients::current();
    clients.weChat.registerApp("wx1");
    clients.qq.registerApp("1101");
    clients.weibo.registerApp("3001");
    auto& http = scope.platform.http();
    http.respond(kAwardList, promotest::answer(promotest::page(Value::array(), 0)));
    // This timeout is queued before the screen is pushed, so any link request made before the loop
    // fails as well.
    http.respondOnce(kAwardLinkPath, platform::FakeHttpClient::Answer::failure(platform::HttpError::Timeout));
    Chooser f(scope, std::make_shared<AwardViewController>());

    // Adds up the messages sent by all three clients. Zero means no share target sent anything.
    const auto sent = [&] {
        return clients.weChat.sentMessages().size() + clients.qq.sentMessages().size() +
               clients.weibo.sentMessages().size();
    };
    // Each pass queues a new timeout, so every target is tried while no link is held.
    for (const char* item : {"weixin", "weixinpengyouquan", "xinlangweibo", "QQ"}) {
        SCOPED_TRACE(item);
        http.respondOnce(kAwardLinkPath,
                         platform::FakeHttpClient::Answer::failure(platform::HttpError::Timeout));
        const size_t asked = http.requestsTo(kAwardLinkPath).size();
        ASSERT_TRUE(f.app().tap("有奖邀请"));
        const auto panel = f.app().findFirst<SharePanel>();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->titleLabel()->text(), "邀请好友得惊喜好礼");
        f.app().runUntilIdle();
        std::shared_ptr<platform::ImageView> icon;
        // The target's icon is found by its image name, which matches the loop's item.
        for (const auto& view : panel->itemViews())
            if (view->image().name() == item) icon = view;
        ASSERT_TRUE(icon);
        ASSERT_TRUE(f.app().tap(*icon));
        f.app().advance(1s);
        EXPECT_EQ(sent(), 0u);
        // Tapping a target with no link held sends nothing and asks for the link once more.
        EXPECT_EQ(http.requestsTo(kAwardLinkPath).size(), asked + 1) << "the link is asked for again";
    }

    // With the link held each target sends its message.
    http.respond(kAwardLinkPath,
                 promotest::answer(Value{{"success", 1},
                                         {"msg",
                                          {{"finalUrl", "https://m.test/invite/share.htm?code=JJ8K2M"},
                                           {"content", "注册鲸鲸客，领188元红包"}}}}));
    // The link address now answers successfully. Fetching it directly, and then letting it land,
    // gives the screen a link to hold.
    f.screen->getShareURL();
    f.app().runUntilIdle();
    // The four indices give two WeChat messages (chat session first, then timeline), one Weibo
    // message and one QQ message.
    for (int64_t index = 0; index < 4; ++index) f.screen->didClickOnShareButtonIndex(index);
    ASSERT_EQ(clients.weChat.sentMessages().size(), 2u);
    const auto& chat = clients.weChat.sentMessages()[0];
    EXPECT_EQ(chat.scene, platform::services::WeChatScene::Session);
    // A chat message uses the app name as its title and the content as its description. The
    // timeline message instead uses the content as its title.
    EXPECT_EQ(chat.message.title, "鲸鲸客");
    EXPECT_EQ(chat.message.description, "注册鲸鲸客，领188元红包");
    EXPECT_EQ(chat.message.thumbnailImageName, "shareIcon");
    EXPECT_EQ(chat.message.link, "https://m.test/invite/share.htm?code=JJ8K2M");
    EXPECT_EQ(clients.weChat.sentMessages()[1].scene, platform::services::WeChatScene::Timeline);
    EXPECT_EQ(clients.weChat.sentMessages()[1].message.title, "注册鲸鲸客，领188元红包");
    ASSERT_EQ(clients.weibo.sentMessages().size(), 1u);
    EXPECT_EQ(clients.weibo.sentMessages()[0].message.text, "注册鲸鲸客，领188元红包");
    EXPECT_EQ(clients.weibo.sentMessages()[0].message.title, "鲸鲸客");
    ASSERT_EQ(clients.qq.sentMessages().size(), 1u);
    EXPECT_EQ(clients.qq.sentMessages()[0].message.title, "鲸鲸客");
}
