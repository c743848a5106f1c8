// A text in a bordered box stands a few points in from the border, never on its line.
#include <gtest/gtest.h>

#include "Classes/fund/FoundationBuyViewController.h"
#include "Classes/session/SessionKeys.h"
#include "Classes/shell/MainNavigationController.h"
#include "Platform/Net/FakeHttpClient.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TextField.h"
#include "Platform/UIKit/ViewSearch.h"
#include "RenderTestSupport.h"

namespace {

using render::testing::darkInk;
using render::testing::inkBox;
using render::testing::installClientTestConfig;
using render::testing::RenderScope;

// Where the dark letters start inside `frame`, in points from its left edge (the border's own
// line, a point wide, left out).
double textStartIn(const QImage& image, const QRectF& frame) {
    const auto ink = inkBox(image, darkInk, frame.adjusted(1.5, 1.5, -1.5, -1.5));
    return ink ? ink->left() - frame.left() : -1;
}

TEST(BorderedTextPaintTest, AFieldKeepsItsTextOffEveryBorderItDraws) {
    const struct {
        const char* name;
        platform::TextBorderStyle style;
        double layerBorder;
    } cases[] = {
        {"line", platform::TextBorderStyle::Line, 0},
        {"bezel", platform::TextBorderStyle::Bezel, 0},
        {"rounded", platform::TextBorderStyle::RoundedRect, 0},
        {"layer border", platform::TextBorderStyle::None, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        RenderScope scope;
        auto field = std::make_shared<platform::TextField>(platform::Rect{20, 100, 200, 34});
        field->setBorderStyle(each.style);
        field->setBorderWidth(each.layerBorder);
        field->setBorderColor(platform::Color::lightGray());
        field->setText("1000.00");
        scope.window->addSubview(field);
        const QImage image = scope.paint();
        const QRectF frame = RenderScope::frameOf(*field);
        EXPECT_GE(textStartIn(image, frame), 3.0);
    }
}

// The fund purchase page's amount, a label in a box with the page's light-grey border.
TEST(BorderedTextPaintTest, TheFundPurchaseAmountStandsOffItsBorder) {
    RenderScope scope;
    installClientTestConfig();
    scope.platform.defaults().setObject(platform::Value("login-token"), SessionKey::loginToken);
    scope.platform.http().respond(
        FoundationBuyViewController::kOrderInfoPath,
        platform::FakeHttpClient::Answer::ok(R"({"success":1,"msg":{"cashBalance":"300.00"}})"));
    auto page = std::make_shared<FoundationBuyViewController>();
    page->amount = "1000";
    page->foundationDic =
        platform::Value{{"id", "101"},       {"periodNo", "002"},         {"minBidAmount", 1000},
                        {"stepAmount", 100}, {"bidResidueValue", 174000}, {"bidResidueValueCN", "174,000元"}};
    scope.window->setRootViewController(std::make_shared<MainNavigationController>(page));
    scope.platform.runUntilIdle();

    std::shared_ptr<platform::Label> amount;
    for (const auto& view : platform::showingViews(*scope.window)) {
        if (auto label = std::dynamic_pointer_cast<platform::Label>(view);
            label && label->text() == "1000.00")
            amount = label;
    }
    ASSERT_TRUE(amount);
    // The border is drawn by the amount's own view or by the box holding it.
    const platform::View& bordered = amount->borderWidth() > 0 ? *amount : *amount->superview();
    ASSERT_GT(bordered.borderWidth(), 0);
    EXPECT_GE(textStartIn(scope.paint(), RenderScope::frameOf(bordered)), 3.0);
}

}  // namespace
