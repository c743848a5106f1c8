/*
 * Tests of the product list cells: ProductListCell, plus the NewProductCell and
 * Product_For4Inch_Cell variants. Rows from liststest go through JsonParser's list parser, as a
 * server answer would, to become Claims. Those are handed to a cell laid out inside a window, and
 * the tests then inspect its labels, images, ring and timers. Reused cells are checked to drop
 * what an earlier product or the 鲸鲸宝 row left behind. Count-down timers are counted on the fake
 * run loop to show that they stop on reuse, at zero and off screen. A final test lays the cell out
 * on every phone size and reports reading faults.
 */
#include <gtest/gtest.h>

#include "Classes/model/Claim.h"
#include "Classes/net/JsonParser.h"
#include "Classes/products/NewProductCell.h"
#include "Classes/products/ProductListCell.h"
#include "Classes/products/Product_For4Inch_Cell.h"
#include "Classes/ui/AmountRing.h"
#include "Platform/UIKit/ReadingCheck.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/Window.h"
#include "ProductListTestSupport.h"

using namespace std::chrono_literals;

namespace {

// A claim as the list's parser makes it from a row (its clock offset set from the device clock).
Claim parsedClaim(const platform::Value& row) {
    // The row is wrapped in a one-page success answer and dumped to text, so it takes the same
    // parse path as a real response. Anything other than exactly one claim records a failure and
    // returns a default Claim, so the test carries on.
    const auto result = JsonParser::parseToProductList_withTotalPage(platform::Value{
        {"success", 1},
        {"data", platform::Value::array({row})},
        {"page", {{"totalPage", 1}}}}.dump());
    const auto* claims = result.records<Claim>();
    EXPECT_TRUE(claims && claims->size() == 1);
    return claims && !claims->empty() ? claims->front() : Claim{};
}

// A claim whose sale opens in an hour, so that its cell counts down.
Claim claimOpeningInAnHour(int id) {
    platform::Value row = liststest::claimRow(id);
    // The start is 3,600,000 ms after the device's now.
    row["effectiveTime"] = liststest::nowMs() + 3600 * 1000;
    return parsedClaim(row);
}

// A cell shown in a window, as a list shows it.
template <class Cell>
struct ShownCell {
    // The window is 375 × 667. The cell's width follows the main screen, so a test that resizes
    // the screen must do it before building this. The cell goes into the window before layout
    // because count-down timers run only while the cell is in a window.
    std::shared_ptr<platform::Window> window =
        std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667});
    std::shared_ptr<Cell> cell = std::make_shared<Cell>();
    ShownCell() {
        cell->setFrame({0, 0, platform::Screen::main().bounds().size.width, ProductCellBase::kRowHeight});
        window->addSubview(cell);
        cell->layoutIfNeeded();
    }
};

std::shared_ptr<AmountRing> ringIn(const platform::View& barView) {
    // Only direct subviews are searched. The ring is laid out before it is returned so that its
    // frame and label are current, and null stands for "no ring".
    for (const auto& view : barView.subviews()) {
        if (auto ring = std::dynamic_pointer_cast<AmountRing>(view)) {
            ring->layoutIfNeeded();
            return ring;
        }
    }
    return nullptr;
}

bool hasImageNamed(const platform::View& parent, const std::string& name) {
    // Depth-first over the whole subtree, so an image nested at any depth counts.
    for (const auto& view : parent.subviews()) {
        auto image = std::dynamic_pointer_cast<platform::ImageView>(view);
        if (image && image->image().name() == name) return true;
        if (hasImageNamed(*view, name)) return true;
    }
    return false;
}

bool hasLabel(const platform::View& parent, const std::string& text) {
    // Depth-first like hasImageNamed, matching the label text exactly.
    for (const auto& view : parent.subviews()) {
        auto label = std::dynamic_pointer_cast<platform::Label>(view);
        if (label && label->text() == text) return true;
        if (hasLabel(*view, text)) return true;
    }
    return false;
}

TEST(ProductListCellTest, ASaleStartingLaterCountsDownInServerTime) {
    struct Case {
        int64_t startsInSeconds;
        int64_t deviceAheadSeconds;  // device clock minus server clock
        const char* shown;
    };
    const Case cases[] = {
        {2 * 3600, 0, "02:00:00"},
        {30 * 3600, 0, "30:00:00"},
        {2 * 3600, 90, "02:00:00"},   // the device is ahead: the start is still two hours away
        {2 * 3600, -45, "02:00:00"},  // behind
    };
    for (const auto& c : cases) {
        liststest::ListScope scope;
        // serverNow is the device's now minus how far the device runs ahead. With 90 s ahead,
        // sysDate is now − 90,000 and the start is sysDate + 7,200,000, and the cell still shows
        // 02:00:00. That holds only if the cell measures from sysDate rather than from the device
        // clock.
        const int64_t serverNow = liststest::nowMs() - c.deviceAheadSeconds * 1000;
        platform::Value row = liststest::claimRow(7);
        row["sysDate"] = std::to_string(serverNow);
        row["effectiveTime"] = serverNow + c.startsInSeconds * 1000;
        ShownCell<ProductListCell> shown;
        const Claim claim = parsedClaim(row);
        shown.cell->setData(&claim);
        EXPECT_TRUE(shown.cell->isFuater);
        EXPECT_FALSE(shown.cell->timeLB->isHidden());
        EXPECT_FALSE(shown.cell->daojishiImage->isHidden());
        EXPECT_FALSE(shown.cell->fabuLb->isHidden());
        EXPECT_EQ(shown.cell->timeLB->text(), c.shown) << c.deviceAheadSeconds;
        EXPECT_FALSE(ringIn(*shown.cell->barView));
        scope.platform.advance(1s);
        // A changed text after one second shows that the timer ticks. Thirty hours show as
        // 30:00:00, so the hours do not wrap at 24.
        EXPECT_NE(shown.cell->timeLB->text(), c.shown);
    }
}

TEST(ProductListCellTest, TheCountDownEndsAtZeroAndStaysThere) {
    liststest::ListScope scope;
    platform::Value row = liststest::claimRow(7);
    row["effectiveTime"] = liststest::nowMs() + 2000;
    ShownCell<ProductListCell> shown;
    const Claim claim = parsedClaim(row);
    shown.cell->setData(&claim);
    EXPECT_EQ(shown.cell->timeLB->text(), "00:00:02");
    scope.platform.advance(5s);
    EXPECT_EQ(shown.cell->timeLB->text(), "00:00:00");
    // After five seconds the text stays at zero instead of going negative, and no timer is left
    // running.
    EXPECT_EQ(scope.platform.runLoop().activeTimerCount(), 0u);
}

TEST(ProductListCellTest, AnOpenSaleShowsTheSoldShareInARing) {
    liststest::ListScope scope;
    ShownCell<ProductListCell> shown;
    const Claim claim = parsedClaim(liststest::claimRow(7));  // on sale since an hour, 45% sold
    shown.cell->setData(&claim);
    const auto ring = ringIn(*shown.cell->barView);
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->percentLabel()->text(), "45%");
    EXPECT_EQ(ring->frame(), (platform::Rect{0, 0, 85, 85}));
    EXPECT_TRUE(shown.cell->timeLB->isHidden());
    EXPECT_TRUE(shown.cell->completImage->isHidden());
    // No count-down timer is made for a sale already open.
    EXPECT_FALSE(shown.cell->timerExample11);

    // A list fills a new cell before it is first laid out: the ring still takes its full place.
    auto fresh = std::make_shared<ProductListCell>();
    fresh->setData(&claim);
    ASSERT_TRUE(ringIn(*fresh->barView));
    // A cell filled before its first layout still gets the ring at its full 85 × 85.
    EXPECT_EQ(ringIn(*fresh->barView)->frame(), (platform::Rect{0, 0, 85, 85}));
}

TEST(ProductListCellTest, StatusStampsInsteadOfRingOrCountDown) {
    // Statuses 1 to 4 each have their own stamp, and 9 shares 3's. Any of these wins over a ring
    // or a count-down, even when the start is an hour away.
    const std::pair<int, const char*> cases[] = {
        {1, "haikuanzhong"}, {2, "yihaikuan"}, {3, "yimane"}, {4, "yiliubiao"}, {9, "yimane"}};
    for (const auto& [status, stamp] : cases) {
        liststest::ListScope scope;
        ShownCell<ProductListCell> shown;
        // A cell that showed another stamp before.
        platform::Value earlier = liststest::claimRow(1);
        earlier["claimStatus"] = 2;
        const Claim before = parsedClaim(earlier);
        // The cell first shows status 2's stamp, so each case also proves the stamp is replaced,
        // not added.
        shown.cell->setData(&before);
        platform::Value row = liststest::claimRow(7);
        row["claimStatus"] = status;
        row["effectiveTime"] = liststest::nowMs() + 3600 * 1000;  // even a later start shows the stamp
        const Claim claim = parsedClaim(row);
        shown.cell->setData(&claim);
        EXPECT_FALSE(shown.cell->completImage->isHidden()) << status;
        EXPECT_EQ(shown.cell->completImage->image().name(), stamp) << status;
        EXPECT_FALSE(ringIn(*shown.cell->barView));
        EXPECT_TRUE(shown.cell->timeLB->isHidden());
        EXPECT_FALSE(shown.cell->timerExample11);
    }
}

TEST(ProductListCellTest, ProductLinesShowTheirTextAndBadge) {
    struct Case {
        const char* titleName;
        int newcomer;
        double screenWidth;
        const char* text;  // nullptr: hidden
        bool badge;
    };
    const Case cases[] = {
        {"zhaocaijing", 1, 375, "投资 1 元享 2000 元收益 (限购一次)", true},
        {"zhaocaijing", 1, 320, "投资1元享2000元收益(限购一次)", true},
        {"wangcaijing", 1, 375, "100 元起投 限购 5000 元(限购一次)", false},
        {"wangcaijing", 1, 320, "100元起投限购5000元(限购一次)", false},
        {"jucaijing", 1, 320, "新、老用户均可投资（无限额）", false},
        {"wenying", 1, 375, "100 元起投 限购 5000 元(限购一次)", false},
        {"zhaocaijing", 0, 375, nullptr, false},
        {"wenying", 0, 320, nullptr, false},
    };
    for (const auto& c : cases) {
        liststest::ListScope scope;
        // The screen is resized before ShownCell, so the cell takes the narrow width.
        scope.platform.screen().setSize({c.screenWidth, 568});
        ShownCell<ProductListCell> shown;
        platform::Value row = liststest::claimRow(7);
        row["titleName"] = c.titleName;
        row["isNewComerTag"] = c.newcomer;
        const Claim claim = parsedClaim(row);
        shown.cell->setData(&claim);
        const auto& cell = *shown.cell;
        SCOPED_TRACE(std::string(c.titleName) + " " + std::to_string(c.newcomer) + " " +
                     std::to_string(int(c.screenWidth)));
        EXPECT_EQ(!cell.investWay->isHidden(), c.text != nullptr);
        if (c.text) {
            EXPECT_EQ(cell.investWay->text(), c.text);
        }
        // The font is 11 only for a shown line on a 320-wide screen, whose text also drops its
        // spaces. Hidden lines keep 12.
        EXPECT_EQ(cell.investWay->font().pointSize(), c.text && c.screenWidth == 320 ? 11 : 12);
        EXPECT_EQ(!cell.newerJuan->isHidden(), c.badge);
    }
}

TEST(ProductListCellTest, TheHotListShowsEveryLineWithoutTheNewcomerTest) {
    liststest::ListScope scope;
    ShownCell<ProductListCell> shown;
    // setDataPro takes the raw row instead of a parsed Claim. The line shows with no isNewComerTag
    // at all, which is what separates it from setData.
    shown.cell->setDataPro(platform::Value{{"id", 1003},
                                           {"titleName", "jucaijing"},
                                           {"titleDisName", "聚财鲸·6个月"},
                                           {"claimSn", "JJ1003"},
                                           {"yieldRate", 12},
                                           {"duration", 30},
                                           {"durationUnit", 1},
                                           {"claimStatus", 0},
                                           {"bidPercentage", 65},
                                           {"effectiveTime", liststest::nowMs() - 1000},
                                           {"sysDate", liststest::nowMs()},
                                           {"isValidX", "0"}});
    const auto& cell = *shown.cell;
    EXPECT_EQ(cell.titleLB->text(), "聚财鲸·6个月");
    EXPECT_EQ(cell.investWay->text(), "新、老用户均可投资（无限额）");
    EXPECT_EQ(cell.yieldRateLB->text(), "12");
    EXPECT_EQ(cell.expiresLB->text(), "30天");
    EXPECT_EQ(cell.claimSn->text(), "JJ1003");
    EXPECT_TRUE(cell.awardImageV->isHidden());
    ASSERT_TRUE(ringIn(*cell.barView));
    EXPECT_EQ(ringIn(*cell.barView)->percentLabel()->text(), "65%");
}

TEST(ProductListCellTest, RateAndTermTexts) {
    // "12.5" gains a second decimal while "9.6" keeps one, three decimals round to two, and a
    // missing rate gives empty text.
    const std::pair<std::optional<std::string>, const char*> rates[] = {
        {"8", "8"},         {"9.6", "9.6"},      {"12.5", "12.50"},
        {"10.25", "10.25"}, {"12.345", "12.35"}, {std::nullopt, ""}};
    for (const auto& [rate, shown] : rates) EXPECT_EQ(ProductCellBase::rateText(rate), shown);
    // Unit 0 always reads as months whatever suffix is passed; unit 1 uses the given suffix.
    EXPECT_EQ(ProductCellBase::termText("6", 0, "天"), "6个月");
    EXPECT_EQ(ProductCellBase::termText("90", 1, "天"), "90天");
    EXPECT_EQ(ProductCellBase::termText("90", 1, "日"), "90日");
    EXPECT_EQ(ProductCellBase::termText(std::nullopt, 1, "天"), "");
}

TEST(ProductListCellTest, AClaimWithoutRateShowsItBlank) {
    liststest::ListScope scope;
    ShownCell<ProductListCell> shown;
    platform::Value row = liststest::claimRow(7);
    row.erase("yieldRate");
    const Claim claim = parsedClaim(row);
    shown.cell->setData(&claim);
    EXPECT_EQ(shown.cell->yieldRateLB->text(), "");
    // The term still comes from claimRow's own fields when the rate is gone.
    EXPECT_EQ(shown.cell->expiresLB->text(), "12个月");
}

TEST(ProductListCellTest, TheLogoTakesHalfTheWidthOfItsPictureWhenKnown) {
    liststest::ListScope scope;
    // With the placeholder registered at 100 × 44, the logo frame takes half of it: 50 × 22.
    scope.platform.images().registerImage("jingjingkeLogo", {100, 44});
    ShownCell<ProductListCell> shown;
    const Claim claim = parsedClaim(liststest::claimRow(7));  // no logo address: the placeholder
    shown.cell->setData(&claim);
    EXPECT_FALSE(shown.cell->assetSourceLogoImgV->isHidden());
    EXPECT_EQ(shown.cell->assetSourceLogoImgV->frame(), (platform::Rect{73, 18, 50, 22}));

    // A picture already downloaded, whose size is not known until it is painted, keeps the
    // interface file's width instead of shrinking to nothing.
    scope.platform.images().setRemoteFetcher([](const std::string& url, platform::ImageCatalog::Done done) {
        // The image data comes with an empty size, so its real size is unknown. The frame keeps a
        // width of 60 instead of half of nothing.
        done(platform::Image::fromData(std::make_shared<std::string>("png"), {}, url));
    });
    platform::Value row = liststest::claimRow(8);
    row["asMobileLogoUrl"] = "https://img.test/source.png";
    const Claim withLogo = parsedClaim(row);
    shown.cell->setData(&withLogo);
    EXPECT_EQ(shown.cell->assetSourceLogoImgV->image().sourceUrl(), "https://img.test/source.png");
    EXPECT_EQ(shown.cell->assetSourceLogoImgV->frame(), (platform::Rect{73, 18, 60, 22}));
}

TEST(ProductListCellTest, AnInvitationOnlyClaimCarriesTheCornerBadge) {
    liststest::ListScope scope;
    ShownCell<ProductListCell> shown;
    platform::Value row = liststest::claimRow(7);
    row["hasInvitationCode"] = "1";
    const Claim claim = parsedClaim(row);
    shown.cell->setData(&claim);
    EXPECT_TRUE(hasImageNamed(*shown.cell, "yaoqingmazhuanxaing"));
    const Claim plain = parsedClaim(liststest::claimRow(8));
    // Reusing the cell for a claim without the flag must remove the corner image, not just skip
    // adding one.
    shown.cell->setData(&plain);  // reused for a claim without
    EXPECT_FALSE(hasImageNamed(*shown.cell, "yaoqingmazhuanxaing"));
}

TEST(ProductListCellTest, TheWealthToolRowLeavesNothingBehindForAClaim) {
    liststest::ListScope scope;
    ShownCell<ProductListCell> shown;
    shown.cell->setHotData(platform::Value{{"asMobileLogoUrl", ""}, {"yieldRate", "4.2"}});
    const auto& cell = *shown.cell;
    EXPECT_EQ(cell.titleLB->text(), "鲸鲸宝");
    EXPECT_EQ(cell.claimSn->text(), "收益相当于银行活期的23倍，余额宝的2.5倍");
    EXPECT_EQ(cell.yieldRateLB->text(), "4.2");
    EXPECT_TRUE(hasImageNamed(*cell.barView, "qiang"));
    EXPECT_TRUE(hasImageNamed(cell, "hot"));
    EXPECT_TRUE(hasLabel(*cell.expiresLB, "活期"));
    EXPECT_TRUE(cell.awardImageV->isHidden());

    // Each mark of the 鲸鲸宝 row checked above must be gone once the same cell shows a claim, and
    // the claim's own award image, term and ring must come back.
    const Claim claim = parsedClaim(liststest::claimRow(7, "鲸选稳盈·12个月"));
    shown.cell->setData(&claim);
    EXPECT_FALSE(hasImageNamed(*cell.barView, "qiang"));
    EXPECT_FALSE(hasImageNamed(cell, "hot"));
    EXPECT_FALSE(hasLabel(*cell.expiresLB, "活期"));
    EXPECT_FALSE(hasImageNamed(*cell.expiresLB, "huoqi"));
    EXPECT_FALSE(cell.awardImageV->isHidden());
    EXPECT_EQ(cell.expiresLB->text(), "12个月");
    EXPECT_TRUE(ringIn(*cell.barView));
}

TEST(ProductListCellTest, AWealthToolRowWithoutDataShowsOnlyItsPicture) {
    liststest::ListScope scope;
    ShownCell<ProductListCell> shown;
    const Claim claim = parsedClaim(liststest::claimRow(7, "鲸选稳盈·12个月"));
    shown.cell->setData(&claim);
    // An empty ValueRef still switches the cell to the 鲸鲸宝 picture, and it clears the claim's
    // texts and ring instead of keeping them.
    shown.cell->setHotData(platform::ValueRef());
    EXPECT_TRUE(hasImageNamed(*shown.cell->barView, "qiang"));
    EXPECT_EQ(shown.cell->titleLB->text(), "");  // the interface file's, not the claim's
    EXPECT_EQ(shown.cell->claimSn->text(), "");
    EXPECT_EQ(shown.cell->yieldRateLB->text(), "");
    EXPECT_FALSE(ringIn(*shown.cell->barView));
}

TEST(ProductListCellTest, AReusedCellStopsTheCountDownOfItsEarlierProduct) {
    liststest::ListScope scope;
    ShownCell<ProductListCell> shown;
    const Claim counting = claimOpeningInAnHour(7);
    shown.cell->setData(&counting);
    // One timer for the counting claim, none after prepareForReuse.
    EXPECT_EQ(scope.platform.runLoop().activeTimerCount(), 1u);
    shown.cell->prepareForReuse();
    EXPECT_EQ(scope.platform.runLoop().activeTimerCount(), 0u);
    const Claim open = parsedClaim(liststest::claimRow(8));
    shown.cell->setData(&open);
    EXPECT_TRUE(shown.cell->timeLB->isHidden());
    EXPECT_TRUE(shown.cell->daojishiImage->isHidden());
    EXPECT_EQ(shown.cell->timeLB->text(), "");
    // Three seconds later the label is still empty, so no stale timer writes into the reused cell.
    scope.platform.advance(3s);
    EXPECT_EQ(shown.cell->timeLB->text(), "");
}

TEST(ProductListCellTest, TheCountDownRestsOffScreenAndShowsTheTimeLeftOnReturn) {
    liststest::ListScope scope;
    ShownCell<ProductListCell> shown;
    const Claim claim = claimOpeningInAnHour(7);
    shown.cell->setData(&claim);
    shown.cell->removeFromSuperview();
    // Leaving the window stops the timer.
    EXPECT_EQ(scope.platform.runLoop().activeTimerCount(), 0u);
    scope.platform.advance(10min);
    shown.window->addSubview(shown.cell);
    // Ten minutes away give 00:50:00 on return, so the time left is computed from the clock again,
    // not from ticks counted while off screen.
    EXPECT_EQ(shown.cell->timeLB->text(), "00:50:00");
    scope.platform.advance(1s);
    EXPECT_EQ(shown.cell->timeLB->text(), "00:49:59");
}

TEST(ProductListCellTest, OlderCellsDecideByTheAmountStillOpen) {
    liststest::ListScope scope;
    ShownCell<NewProductCell> newer;
    platform::Value row = liststest::claimRow(7);
    // guaranteeMethod 2 gives the benjindanbao logo. expireUnit 1 with expires 60 reads "60日" in
    // this cell, but "60天" in Product_For4Inch_Cell further down.
    row["guaranteeMethod"] = 2;
    row["expireUnit"] = 1;
    row["expires"] = 60;
    const Claim claim = parsedClaim(row);
    newer.cell->setData(&claim);
    EXPECT_EQ(newer.cell->titleLB->text(), "稳盈 7");
    EXPECT_EQ(newer.cell->expiresLB->text(), "60日");
    EXPECT_FALSE(newer.cell->danbaoLogoView->isHidden());
    EXPECT_EQ(newer.cell->danbaoLogoView->image().name(), "benjindanbao");
    EXPECT_TRUE(ringIn(*newer.cell->barView));

    // An open amount of "0.00" is sold out: the stamp shows instead of the ring, and
    // guaranteeMethod 0 hides the guarantee logo.
    row["residueValue"] = "0.00";
    row["guaranteeMethod"] = 0;
    const Claim soldOut = parsedClaim(row);
    newer.cell->setData(&soldOut);
    EXPECT_FALSE(newer.cell->completImage->isHidden());
    EXPECT_TRUE(newer.cell->danbaoLogoView->isHidden());
    EXPECT_FALSE(ringIn(*newer.cell->barView));

    ShownCell<Product_For4Inch_Cell> small;
    row["residueValue"] = "100.00";
    row["titleName"] = "zhaocaijing";
    row["isNewComerTag"] = 1;
    // The newcomer zhaocaijing claim hides the asset source and its logo and sets the guarantee
    // logo at x 76, even though assetSourceId is set.
    row["assetSourceId"] = 3;
    const Claim newcomer = parsedClaim(row);
    small.cell->setData(&newcomer);
    EXPECT_TRUE(small.cell->assetSource->isHidden());
    EXPECT_TRUE(small.cell->assetSourceLogoImgV->isHidden());
    EXPECT_EQ(small.cell->danbaoLogoView->frame().origin.x, 76);
    EXPECT_FALSE(small.cell->newerJuan->isHidden());
    EXPECT_EQ(small.cell->investWay->text(), "投资 1 元享 2000 元收益 (限购一次)");
    EXPECT_EQ(small.cell->expiresLB->text(), "60天");
}

}  // namespace

// On a narrow screen the 鲸鲸宝 row's slogan does not fit its line: it wraps onto a second line
// and the rate moves down under it, inside the row; on a wider one it keeps its one line. A
// claim's number that does not fit shrinks instead, as a name does, and reads whole.
TEST(ProductListCellTest, TheSloganWrapsAndAClaimNumberShrinksWhereTheRowIsNarrow) {
    // Each phone size gets a fresh scope, window and cell. The same cell shows the 鲸鲸宝 row first
    // and a claim after it.
    for (const auto& phone : platform::Screen::phones()) {
        const platform::Size size = phone->bounds().size;
        SCOPED_TRACE(size.width);
        liststest::ListScope scope;
        scope.platform.screen().setSize(size);
        const auto window = std::make_shared<platform::Window>(platform::Rect{{0, 0}, size});
        auto cell = std::make_shared<ProductListCell>();
        cell->setFrame({0, 0, size.width, ProductCellBase::kRowHeight});
        window->addSubview(cell);
        cell->setHotData(platform::Value{{"asMobileLogoUrl", ""}, {"yieldRate", "4.85"}});
        cell->layoutIfNeeded();
        for (const auto& fault : platform::readingFaultsOnScreen(*window)) ADD_FAILURE() << fault.message;
        EXPECT_GE(cell->yieldRateLB->frame().minY(), cell->claimSn->frame().maxY());
        EXPECT_LE(cell->yieldRateLB->frame().maxY(), ProductCellBase::kRowHeight);
        // The slogan wraps past one 16-point line only at width 320. The rate must sit under it
        // and still end inside kRowHeight.
        EXPECT_EQ(cell->claimSn->frame().height() > 16, size.width == 320);

        platform::Value row = liststest::claimRow(7, "鲸选稳盈·12个月");
        row["claimSn"] = "JJ20261201007123456789012345678901";
        const Claim claim = parsedClaim(row);
        cell->setData(&claim);
        cell->layoutIfNeeded();
        for (const auto& fault : platform::readingFaultsOnScreen(*window)) ADD_FAILURE() << fault.message;
        // A claim number far too long for the line stays one 16-point line high: it shrinks rather
        // than wrapping, and the reading-fault check above confirms it still reads whole.
        EXPECT_EQ(cell->claimSn->frame().height(), 16);
    }
}
