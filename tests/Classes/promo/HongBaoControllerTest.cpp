// The red-packet list in its three modes, driven through the screen on the fake HTTP client.
#include "Classes/promo/HongBaoController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Classes/promo/HongBaoListCell.h"
#include "Classes/promo/OldHongBaoListCell.h"
#include "Classes/promo/PromoRoutes.h"
#include "Classes/shell/MainTabBarController.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/NavigationItem.h"
#include "PromoTestSupport.h"

using platform::Value;

namespace {

// The account and result modes ask the list path, and the chooser asks the choose path.
constexpr const char* kHongBaoList = HongBaoController::kListPath;
constexpr const char* kHongBaoChoose = HongBaoController::kChoosePath;

// Records one call of the chooser's callback. The amount is optional because the callback's
// parameter is.
struct Handed {
    std::optional<std::string> amount;
    std::string id;
};

// Casts the screen before pushing it, so list is null if the screen is not a HongBaoController.
// list is declared before pushed and is set first.
struct HongBaoList {
    HongBaoList(shelltest::ShellScope& scope, std::shared_ptr<platform::ViewController> screen)
        : list(std::dynamic_pointer_cast<HongBaoController>(screen)), pushed(scope, screen) {}

    // Dereferences the first table found, so a table must be showing.
    platform::TableView& table() { return *pushed.app.findFirst<platform::TableView>(); }
    // Each packet is its own section with a single row 0. The row is scrolled to first so that a
    // row below the screen has a cell to return.
    std::shared_ptr<HongBaoCell> cell(int64_t section) {
        table().scrollToRowAtIndexPath({section, 0}, platform::TableViewScrollPosition::Top, false);
        pushed.app.runUntilIdle();
        return std::dynamic_pointer_cast<HongBaoCell>(table().cellForRowAtIndexPath({section, 0}));
    }
    // The empty view is recognised by its picture, named "wujilu", among the image views.
    bool showsEmptyPicture() {
        for (const auto& view : pushed.app.findAll<platform::ImageView>())
            if (view->image().name() == "wujilu") return true;
        return false;
    }
    // Calls the list's footer-refresh hook by its name as it stands, then drains the queue so the
    // next page's answer is handled.
    void more() {
        list->footerRereshing();
        pushed.app.runUntilIdle();
    }

    std::shared_ptr<HongBaoController> list;
    promotest::Pushed pushed;
};

Value packets(std::initializer_list<Value> rows) {
    Value array = Value::array();
    for (const auto& row : rows) array.push_back(row);
    return array;
}

// The tab shell is presented rather than pushed. Returns nullptr if it is not among the presented
// controllers.
std::shared_ptr<MainTabBarController> presentedShell(platform::testing::ScreenDriver& app) {
    for (const auto& screen : app.presentedControllers())
        if (auto shell = std::dynamic_pointer_cast<MainTabBarController>(screen)) return shell;
    return nullptr;
}

}  // namespace

TEST(HongBaoControllerTest, EachModeAsksItsListAndLeavesItsOwnWay) {
    enum class Mode { account, result, choose };
    const struct {
        Mode mode;
        const char* path;
        // Whether the mode puts its own button as the left bar item.
        bool ownBack;
        // Whether the row shows its "立即使用" button.
        bool useButton;
    } cases[] = {
        {Mode::account, kHongBaoList, false, true},
        {Mode::result, kHongBaoList, true, true},
        {Mode::choose, kHongBaoChoose, false, false},
    };
    for (const auto& c : cases) {
        // The account and result modes share a path, so " result" tells them apart in the trace.
        SCOPED_TRACE(c.path + std::string(c.ownBack ? " result" : ""));
        shelltest::ShellScope scope;
        scope.platform.http().respond(
            c.path, promotest::answer(promotest::page(packets({promotest::packet(8001, 50, 2)}), 1)));
        std::vector<Handed> handed;
        // Only the chooser takes the claim number and bid amount. They go out as claimSn and
        // bidAmount.
        std::shared_ptr<platform::ViewController> screen =
            c.mode == Mode::account ? makeHongBaoController()
            : c.mode == Mode::result
                ? makeResultRedPacketList()
                : makeRedPacketChooser("JJ20261201005", "1000",
                                       [&](const std::optional<std::string>& amount, const std::string& id) {
                                           handed.push_back({amount, id});
                                       });
        HongBaoList f(scope, screen);
        auto& app = f.pushed.app;
        EXPECT_TRUE(app.shows("现金红包"));

        const auto sent = scope.platform.http().requestsTo(c.path);
        ASSERT_EQ(sent.size(), 1u);
        // The first page is number 0 with 10 rows to a page, in every mode.
        EXPECT_EQ(sent[0].field("pageNum"), "0");
        EXPECT_EQ(sent[0].field("pageSize"), "10");
        EXPECT_EQ(sent[0].field("version"), "1.0");
        EXPECT_TRUE(sent[0].field("sign").has_value());
        // claimSn and bidAmount are sent only in choose mode and are absent otherwise.
        EXPECT_EQ(sent[0].field("claimSn"),
                  c.mode == Mode::choose ? std::optional<std::string>("JJ20261201005") : std::nullopt);
        EXPECT_EQ(sent[0].field("bidAmount"),
                  c.mode == Mode::choose ? std::optional<std::string>("1000") : std::nullopt);

        // Back: the result mode's own button opens the tab shell on 我的.
        const auto left = f.list->navigationItem().leftBarButtonItem();
        // Only the result mode has a custom left item.
        ASSERT_EQ(left != nullptr, c.ownBack);
        if (c.ownBack) {
            ASSERT_TRUE(app.tap(*left->customView()));
            const auto shell = presentedShell(app);
            ASSERT_TRUE(shell);
            EXPECT_TRUE(shell->isPushThird());
            // Once the result mode's back has presented the shell, its rows are not checked
            // further.
            continue;
        }

        // "立即使用" opens the tab shell on 理财; in choose mode the row has no button.
        const auto cell = f.cell(0);
        ASSERT_TRUE(std::dynamic_pointer_cast<HongBaoListCell>(cell));
        EXPECT_EQ(!cell->doBtn()->isHidden(), c.useButton);
        if (c.useButton) {
            ASSERT_TRUE(app.tap("立即使用"));
            const auto shell = presentedShell(app);
            ASSERT_TRUE(shell);
            // "立即使用" opens the shell on its second tab, not its third.
            EXPECT_TRUE(shell->isPushSecond());
            EXPECT_FALSE(shell->isPushThird());
            // Dismissed so the list is visible again for the row tap below.
            shell->dismissViewController(false);
            app.runUntilIdle();
        } else {
            // With the button hidden, the chooser places its money and 元 labels at these frames.
            EXPECT_EQ(cell->moneyLB()->frame(), (platform::Rect{50, 50, 50, 50}));
            EXPECT_EQ(cell->yangLB()->frame(), (platform::Rect{25, 50, 30, 30}));
        }

        // A usable row leaves the list in every mode.
        ASSERT_TRUE(app.tapCell(f.table(), {0, 0}));
        app.runUntilIdle();
        EXPECT_EQ(app.visibleViewController(), f.pushed.opener);
        // The chooser hands back the amount and id as texts taken from the packet: "50" and
        // "8001".
        if (c.mode == Mode::choose) {
            ASSERT_EQ(handed.size(), 1u);
            EXPECT_EQ(handed[0].amount, "50");
            EXPECT_EQ(handed[0].id, "8001");
        }
    }
}

TEST(HongBaoControllerTest, TheStatusChoosesTheRowKind) {
    shelltest::ShellScope scope;
    Value rows =
        packets({promotest::packet(1, 5, 2), promotest::packet(2, 10, 3), promotest::packet(3, "12.5", 4),
                 promotest::packet(4, 8, 7), promotest::packet(5, 1, 2)});
    // Without an effectiveTime the date shows only its end, not a 1970 start.
    rows[4].erase("effectiveTime");
    scope.platform.http().respond(kHongBaoList, promotest::answer(promotest::page(rows, 1)));
    HongBaoList f(scope, makeHongBaoController());

    const struct {
        int64_t section;
        bool usable;
        const char* background;
        const char* button;  // nullptr: no button
        const char* money;
        const char* date;
    } cases[] = {
        {0, true, "hongbaobg", "立即使用", "5", "期限：2026-11-01至2027-06-30"},
        {1, false, "hongbaobg_ysy", "已使用", "10", "期限：2026-11-01至2027-06-30"},
        {2, false, "hongbaobg_ysy", "已过期", "12.5", "期限：2026-11-01至2027-06-30"},
        {3, false, "hongbaobg_ysy", nullptr, "8", "期限：2026-11-01至2027-06-30"},
        {4, true, "hongbaobg", "立即使用", "1", "期限：至2027-06-30"},  // no start: blank, not 1970
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        const auto cell = f.cell(c.section);
        ASSERT_TRUE(cell);
        // A usable packet (status 2) gets a HongBaoListCell, and any other status gets an
        // OldHongBaoListCell. Status 3 reads "已使用", 4 reads "已过期", and 7 shows no button.
        EXPECT_EQ(std::dynamic_pointer_cast<HongBaoListCell>(cell) != nullptr, c.usable);
        EXPECT_EQ(std::dynamic_pointer_cast<OldHongBaoListCell>(cell) != nullptr, !c.usable);
        EXPECT_EQ(cell->backImg()->image().name(), c.background);
        EXPECT_EQ(cell->doBtn()->isHidden(), c.button == nullptr);
        if (c.button) {
            EXPECT_EQ(cell->doBtn()->title(), c.button);
        }
        // A text amount is shown as given, "12.5", not padded to two decimals as on the activity
        // page.
        EXPECT_EQ(cell->moneyLB()->text(), c.money);
        EXPECT_EQ(cell->dateLB()->text(), c.date);
        EXPECT_EQ(cell->ruleLB()->text(), "使用规则：单笔投资满1000元可用");
    }

    // Used, expired and unknown packets stay where they are when tapped.
    for (int64_t section : {1, 2, 3}) {
        ASSERT_TRUE(f.pushed.app.tapCell(f.table(), {section, 0}));
        f.pushed.app.runUntilIdle();
        // An unusable row leaves the list where it is.
        EXPECT_EQ(f.pushed.app.visibleViewController(), f.list);
    }
}

TEST(HongBaoControllerTest, AChosenPacketIsHandedBackOnceAndTheListPops) {
    shelltest::ShellScope scope;
    scope.platform.http().respond(
        kHongBaoChoose, promotest::answer(promotest::page(packets({promotest::packet(8002, 50, 2)}), 1)));
    std::vector<Handed> handed;
    HongBaoList f(scope,
                  makeRedPacketChooser("JJ1", "5000",
                                       [&](const std::optional<std::string>& amount, const std::string& id) {
                                           handed.push_back({amount, id});
                                       }));
    auto& table = f.table();
    // Both taps reach the delegate before the queue is drained, so the second arrives while the
    // list is already leaving.
    f.list->didSelectRowAtIndexPath(table, {0, 0});
    f.list->didSelectRowAtIndexPath(table, {0, 0});  // a second tap while it leaves
    f.pushed.app.runUntilIdle();
    // Only the first tap hands back a packet.
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].amount, "50");
    EXPECT_EQ(handed[0].id, "8002");
    EXPECT_EQ(f.pushed.app.visibleViewController(), f.pushed.opener);
}

TEST(HongBaoControllerTest, TheEmptyPictureShowsWhileThereAreNoRows) {
    shelltest::ShellScope scope;
    auto& http = scope.platform.http();
    // The two queued answers are used in order: an empty page with count 0, then a page with one
    // row.
    http.respondOnce(kHongBaoList, promotest::answer(promotest::page(Value::array(), 0)));
    http.respondOnce(kHongBaoList,
                     promotest::answer(promotest::page(packets({promotest::packet(1, 5, 2)}), 1)));
    HongBaoList f(scope, makeHongBaoController());
    EXPECT_TRUE(f.showsEmptyPicture());
    // Rows are sections, so an empty page means no sections.
    EXPECT_EQ(f.table().numberOfSections(), 0);
    // The header refresh asks again from the top and gets the second queued answer.
    f.list->headerRereshing();
    f.pushed.app.runUntilIdle();
    EXPECT_EQ(f.table().numberOfSections(), 1);
    EXPECT_FALSE(f.showsEmptyPicture());

    // With no mode set there is nothing to ask.
    shelltest::ShellScope bare;
    // A plain controller has no mode, so it asks for nothing and shows the empty picture.
    HongBaoList none(bare, std::make_shared<HongBaoController>());
    EXPECT_EQ(bare.platform.http().requestCount(), 0u);
    EXPECT_TRUE(none.showsEmptyPicture());
}

TEST(HongBaoControllerTest, ChoosePagesCarryTheBidAppendAndStopAfterTheCount) {
    shelltest::ShellScope scope;
    auto& http = scope.platform.http();
    // Only the first request for page 1 times out; the requests after it succeed.
    int failures = 1;
    http.respond(kHongBaoChoose, [&](const platform::HttpRequest& request) {
        // A request without pageNum counts as page 0.
        const int number = std::stoi(request.field("pageNum").value_or("0"));
        if (number == 1 && failures-- > 0)
            return platform::FakeHttpClient::Answer::failure(platform::HttpError::Timeout);
        Value rows = Value::array();
        // Pages 0 and 1 have 10 rows each, and page 2 onward is empty. Every answer gives a count
        // of 2.
        for (int n = 0; n < (number < 2 ? 10 : 0); ++n)
            rows.push_back(promotest::packet(number * 100 + n, 5, 2));
        return promotest::answer(promotest::page(rows, 2));
    });
    // No row is picked here, so the chooser needs no callback.
    HongBaoList f(scope, makeRedPacketChooser("JJ7", "1000", nullptr));
    f.more();  // page 1 fails: nothing shown, asked again by the next pull
    // The 10 rows are page 0's, loaded on push. The failed page 1 added nothing.
    EXPECT_EQ(f.table().numberOfSections(), 10);
    // The failed pull leaves no HUD behind.
    EXPECT_FALSE(f.pushed.app.hud());
    // This pull asks page 1 again and succeeds: 10 + 10 = 20.
    f.more();
    EXPECT_EQ(f.table().numberOfSections(), 20);
    f.more();  // page 2 (the count) is empty
    f.more();  // past the count: nothing asked
    std::vector<std::string> pages;
    for (const auto& request : http.requestsTo(kHongBaoChoose)) {
        pages.push_back(*request.field("pageNum"));
        EXPECT_EQ(request.field("claimSn"), "JJ7");
        EXPECT_EQ(request.field("bidAmount"), "1000");
    }
    // The requests were page 0 on push, page 1 failed, page 1 again, then page 2. Nothing is asked
    // past the count.
    EXPECT_EQ(pages, (std::vector<std::string>{"0", "1", "1", "2"}));
    EXPECT_EQ(f.table().numberOfSections(), 20);
}

// A packet's amount shows whole in its 50-point label, in the chooser and in the list: "1.5" in
// bold 38 points is drawn smaller to fit, a long figure also takes the room beside the label
// (short of the rule text), and none is cut to its first digit.
TEST(HongBaoControllerTest, EveryAmountShowsWholeBesideTheRule) {
    // The same amounts are checked in the chooser and in the list.
    for (const bool choosing : {true, false}) {
        SCOPED_TRACE(choosing ? "choosing" : "the list");
        shelltest::ShellScope scope;
        scope.platform.http().respond(
            choosing ? kHongBaoChoose : kHongBaoList,
            promotest::answer(promotest::page(
                packets({promotest::packet(1, "1.5", 2), promotest::packet(2, 50, 2),
                         promotest::packet(3, "12345.67", 2), promotest::packet(4, "2.25", 3)}),
                1)));
        HongBaoList f(scope, choosing ? makeRedPacketChooser("JJ1", "5000", {}) : makeHongBaoController());
        for (const char* amount : {"1.5", "50", "12345.67", "2.25"}) {
            // readingFaults is expected to report nothing for each amount's text.
            EXPECT_EQ(f.pushed.app.readingFaults(amount), std::vector<std::string>{}) << amount;
        }
    }
}
