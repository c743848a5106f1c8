// Every list row that shows a server's name, number or description, filled with texts far
// longer than any designed for, on the narrowest and a common phone: each such text ends in "…"
// in its own room, no two texts overlap, nothing runs off the screen, and the figures beside
// them show whole.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "Classes/account/MyP2pAmountCell.h"
#include "Classes/account/RecordRowCell.h"
#include "Classes/account/RedeemDetailCell.h"
#include "Classes/account/TradRecordCell.h"
#include "Classes/fund/FoundationCell.h"
#include "Classes/fund/FundOrderCell.h"
#include "Classes/fund/FundOrderTexts.h"
#include "Classes/fund/RansomRecordController.h"
#include "Classes/model/Claim.h"
#include "Classes/model/KeyPathMapper.h"
#include "Classes/model/PayCoupon.h"
#include "Classes/model/TradeLog.h"
#include "Classes/products/NewProductCell.h"
#include "Classes/products/ProductListCell.h"
#include "Classes/products/Product_For4Inch_Cell.h"
#include "Classes/promo/ActiveCell.h"
#include "Classes/promo/AwardCell.h"
#include "Classes/promo/EleTicketCell.h"
#include "Classes/promo/HongBaoCell.h"
#include "Classes/promo/PromoRoutes.h"
#include "Classes/shell/MainNavigationController.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/LabelFitting.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/NavigationItem.h"
#include "Platform/UIKit/ReadingCheck.h"
#include "tests/support/ShellTestSupport.h"

// Named, not anonymous: the test programs are built in unity, one file after another.
namespace longtexts {

using platform::Value;
using platform::testing::PlatformTestScope;
using platform::testing::ScreenDriver;

// A mapped record of the server's answer.
template <class Record>
Record mapped(const Value& answer) {
    // When the answer does not map, the EXPECT records the failure with the answer's dump. A
    // default Record is returned so that the row still builds and the other cases still run.
    Mapped<Record> result = mapRecord<Record>(answer);
    EXPECT_TRUE(result.record()) << answer.dump();
    return result ? *result.record() : Record{};
}

// isServerText searches for kName and kNumber verbatim, so any label text built from them counts
// as a server text, even one with a prefix such as 有效期至：.
const std::string kName = "鲸选稳健·十二个月定期第二零二六一二期精选债权转让计划专享";
const std::string kNumber = "JJ20261201003000000000000000000000000000";
// Five copies of kName joined by punctuation, used where a row shows a description.
const std::string kText = kName + "，" + kName + "，" + kName + "。" + kName + "，" + kName + "。";

// what names the case in failure traces, height is the row's frame height, and make builds a
// filled cell for a screen width that some cells take and others ignore.
struct RowCase {
    const char* what;
    double height;
    std::function<std::shared_ptr<platform::TableViewCell>(double width)> make;
};

Value claimJson() {
    // Every name field and claimSn carry the long texts, while the rate, term and amount fields
    // hold ordinary values, so the figures beside the names must fit in full.
    return Value{{"id", 1003},         {"title", kName},   {"titleDisName", kName}, {"claimSn", kNumber},
                 {"yieldRate", 12.5},  {"expires", 6},     {"expireUnit", 0},       {"duration", 6},
                 {"durationUnit", 0},  {"percent", 34},    {"claimStatus", 0},      {"residueValue", "500"},
                 {"isNewComerTag", 1}, {"titleName", "x"}, {"assetSourceId", 1},    {"isValidX", "1"}};
}

template <class Cell>
std::shared_ptr<platform::TableViewCell> productCell(double) {
    auto cell = std::make_shared<Cell>();
    const Claim claim = mapped<Claim>(claimJson());
    cell->setData(&claim);
    return cell;
}

const RowCase kRows[] = {
    {"claim list", ProductCellBase::kRowHeight, productCell<ProductListCell>},
    {"claim list, hot claim", ProductCellBase::kRowHeight,
     [](double) {
         auto cell = std::make_shared<ProductListCell>();
         // The hot-claim path fills the cell from the raw answer through setDataPro, with no
         // mapped Claim.
         cell->setDataPro(claimJson());
         return cell;
     }},
    {"claim list, newer cell", ProductCellBase::kRowHeight, productCell<NewProductCell>},
    {"claim list, 4-inch cell", ProductCellBase::kRowHeight, productCell<Product_For4Inch_Cell>},
    {"fund plan list", FoundationCell::kRowHeight,
     [](double width) {
         auto cell = std::make_shared<FoundationCell>(width);
         cell->setTexts({kName, kNumber, "4.50", "7", "1000元", 40});
         return cell;
     }},
    {"fund orders", 70,
     [](double width) {
         return makeFundOrderCell(
             {kName, kNumber, "7天/4.50％", "1,000.00", "12.34", true, "持有中", "gou", true}, width);
     }},
    {"holdings, numbered", MyP2pAmountCell::kNumberedRowHeight,
     [](double) {
         auto cell = std::make_shared<MyP2pAmountCell>();
         // Fields given as nullopt leave those texts out; the two holdings cases differ in which
         // of the optional texts are set and in the last flag.
         cell->setTexts({kName, kNumber, "2026-12-01", std::nullopt, std::nullopt, "10,000.00", "123.45",
                         "收款中", std::nullopt, false});
         return cell;
     }},
    {"holdings, rate line", MyP2pAmountCell::kNumberedRowHeight,
     [](double) {
         auto cell = std::make_shared<MyP2pAmountCell>();
         cell->setTexts({kName, kNumber, std::nullopt, "12.00%", kName, "10,000.00", "123.45", std::nullopt,
                         std::nullopt, true});
         return cell;
     }},
    {"orders", MyP2pAmountCell::kRowHeight,
     [](double) {
         auto cell = std::make_shared<MyP2pAmountCell>();
         cell->setTexts({kName, std::nullopt, kName, std::nullopt, std::nullopt, "10,000.00", "2026-12-01",
                         "投标中", std::nullopt, false});
         return cell;
     }},
    {"record rows", RecordRowCell::kRowHeight,
     [](double width) {
         auto cell = std::make_shared<RecordRowCell>("Cell", width);
         cell->setTexts(kName, "2026-12-01 10:00:00", "+10,000.00");
         return cell;
     }},
    {"trade records", TradRecordCell::kRowHeight,
     [](double width) {
         auto cell = std::make_shared<TradRecordCell>(width);
         cell->setData(mapped<TradeLog>(Value{{"tradeTypeCn", kName},
                                              {"createTime", "2026-12-01 10:00:00"},
                                              {"amount", 10000},
                                              {"amountF", "10,000.00"},
                                              {"tradeType", 44}}));
         return cell;
     }},
    {"receipt plan", RedeemDetailCell::kRowHeight,
     [](double width) {
         auto cell = std::make_shared<RedeemDetailCell>(width);
         // kNumber fills the period and both dates, so each of these three labels is a server text
         // and may be cut, while the amount must not be.
         cell->setData(Value{{"periodNo", kNumber},
                             {"amountF", "1,000.00"},
                             {"expireDate", kNumber},
                             {"incomeDate", kNumber},
                             {"status", 2}});
         return cell;
     }},
    {"red packets", HongBaoCell::kRowHeight,
     [](double) {
         auto cell = std::make_shared<HongBaoCell>(
             "Cell", HongBaoCell::Look{"hb_bg", platform::Color::white(), platform::Color::gray(),
                                       platform::Color::white(), platform::Color::red()});
         // The description is kText, and the validity line still counts as a server text because
         // it contains kName.
         cell->setPacket("1.50", kText, "有效期至：" + kName, "立即使用", true, false, {});
         return cell;
     }},
    {"coupons", AwardCell::kRowHeight,
     [](double) {
         auto cell = std::make_shared<AwardCell>();
         cell->setData(mapped<PayCoupon>(
             Value{{"amount", 100}, {"code", kNumber}, {"desc", kText}, {"type", "0"}, {"status", 1}}));
         return cell;
     }},
    {"e-coupons", EleTicketCell::kRowHeight,
     [](double) {
         auto cell = std::make_shared<EleTicketCell>();
         cell->setCard({"huise", kName, "50", kNumber, "有效期至：" + kName, ""});
         return cell;
     }},
    {"activities", ActiveCell::kRowHeight,
     [](double) {
         auto cell = std::make_shared<ActiveCell>();
         cell->setActivity(kName, "");
         return cell;
     }},
};

// A substring match, so a label whose text only contains the name or the number still counts.
bool isServerText(const std::string& text) {
    return text.find(kName) != std::string::npos || text.find(kNumber) != std::string::npos;
}

TEST(LongServerTextsTest, ARowEndsEachLongTextInItsOwnRoomAndOverlapsNothing) {
    // The screens are 320 and 375 points wide, and every row is checked at each width.
    for (const platform::Size screen : {platform::Size{320, 568}, platform::Size{375, 667}}) {
        for (const RowCase& row : kRows) {
            SCOPED_TRACE(std::string(row.what) + " at " + std::to_string(int(screen.width)));
            // A fresh scope and page for each case keep state from passing from one row to the
            // next.
            PlatformTestScope scope;
            const auto page = std::make_shared<platform::ViewController>();
            ScreenDriver app(scope, page, screen);
            const auto cell = row.make(screen.width);
            // The cell fills the width at y 100, with the height its case gives.
            cell->setFrame({0, 100, screen.width, row.height});
            page->view()->addSubview(cell);
            // Layout has to run before the check, or the labels have no frames to measure.
            app.window().layoutAndDisplayIfNeeded();
            for (const auto& fault : platform::readingFaultsOnScreen(app.window())) {
                const bool cut = fault.message.find("is cut to its label's width") != std::string::npos;
                // Each fault must be a cut and must be on a server text. Any other fault fails the
                // case, and so does a cut figure such as "10,000.00".
                EXPECT_TRUE(cut && isServerText(fault.text)) << fault.message;
            }
        }
    }
}

// A server's name as a page's title, longer than the bar holds: a plan's name of 17 characters
// over its fund order, an activity's name of 23 over its page (from a banner, the featured page
// or the activity centre). The title keeps to the room beside 返回, ends in "…" and overlaps
// nothing, on the narrowest and a common phone.
TEST(LongServerTextsTest, APageTitledWithALongNameEndsItBesideTheBackButton) {
    // Each page takes the title it will show, so the same string is both given and checked.
    const struct {
        const char* what;
        std::string title;
        std::function<std::shared_ptr<platform::ViewController>(const std::string& title)> make;
    } pages[] = {
        {"fund order detail", "鲸鲸七日盈稳健增利计划第二零二六期",
         [](const std::string& title) {
             auto page = std::make_shared<RansomRecordController>();
             // The title is the second argument; the other values are those of an ordinary fund
             // order.
             page->setArguments(
                 {"9001", title, "1,000.00", "4.50", "7", "1796090400000", "", "1", kIsFromMy});
             return page;
         }},
        {"activity page", "鲸鲸新年理财节·投资满额送红包加息券活动专场页",
         [](const std::string& title) {
             return makeWapActiveViewController("https://m.test/activity.htm", title);
         }},
    };
    for (const platform::Size screen : {platform::Size{320, 568}, platform::Size{375, 667}}) {
        for (const auto& page : pages) {
            SCOPED_TRACE(std::string(page.what) + " at " + std::to_string(int(screen.width)));
            shelltest::ShellScope scope;
            // A plain root under the pushed page gives it a back button, 返回, to keep clear of.
            auto stack =
                std::make_shared<MainNavigationController>(std::make_shared<platform::ViewController>());
            ScreenDriver app(scope.platform, stack, screen);
            const auto shown = page.make(page.title);
            stack->pushViewController(shown, false);
            // Running until idle lets the push and the layout finish before any frame is read.
            app.runUntilIdle();

            const auto title =
                std::dynamic_pointer_cast<platform::Label>(shown->navigationItem().titleView());
            // The title view must be a Label; if it is not, the case stops here.
            ASSERT_TRUE(title);
            EXPECT_EQ(title->text(), page.title);
            const auto back = stack->navigationBar().backButton();
            ASSERT_TRUE(back);
            EXPECT_EQ(back->currentTitle(), "返回");
            const platform::Rect frame = title->frame();
            // Strictly greater: the title's left edge must lie right of the back button's right
            // edge.
            EXPECT_GT(frame.minX(), back->frame().maxX()) << "over 返回";
            EXPECT_LE(frame.maxX(), screen.width) << "off the screen";
            const auto lines = platform::fitText(*title).layout.lines;
            // The fitted title must be one line that ends in "…".
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_TRUE(lines[0].ends_with("…")) << lines[0];
            for (const auto& fault : platform::readingFaultsOnScreen(app.window())) {
                // Faults that do not name the title are not this test's concern; each one that
                // does must be the cut kind.
                if (fault.message.find(page.title) == std::string::npos) continue;
                EXPECT_NE(fault.message.find("is cut to its label's width"), std::string::npos)
                    << fault.message;
            }
        }
    }
}

}  // namespace longtexts
