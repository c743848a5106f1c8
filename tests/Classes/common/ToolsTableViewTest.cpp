/*
 * Checks Tools::setExtraCellLineHidden on a three-row table placed in a window. Before the call,
 * the table draws fill commands of its own. After it, the table draws nothing itself and holds a
 * clear, zero-height footer with no subviews, while each cell still shows its separator.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Classes/common/Tools.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/GraphicsContext.h"
#include "Platform/UIKit/TableView.h"
#include "Platform/UIKit/TableViewCell.h"
#include "Platform/UIKit/Window.h"

namespace {

// Every section reports three rows, and each row is a default cell.
class ThreeRows : public platform::TableViewDataSource {
public:
    int64_t numberOfRowsInSection(platform::TableView&, int64_t) override { return 3; }
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView&,
                                                                   const platform::IndexPath&) override {
        return std::make_shared<platform::TableViewCell>();
    }
};

}  // namespace

TEST(ToolsTableViewTest, NoLinesBelowTheLastRowOnceTheFooterIsTrimmed) {
    platform::testing::PlatformTestScope scope;
    auto window = std::make_shared<platform::Window>();
    auto table = std::make_shared<platform::TableView>(platform::Rect{0, 64, 375, 440});
    auto rows = std::make_shared<ThreeRows>();
    window->addSubview(table);
    table->setDataSource(rows);
    table->layoutIfNeeded();
    // This precondition makes the later empty-drawing check meaningful: without the call, fills
    // are drawn.
    ASSERT_FALSE(table->drawing().commandsOfKind(platform::DrawCommand::Kind::Fill).empty());

    Tools::setExtraCellLineHidden(*table);
    table->layoutIfNeeded();
    EXPECT_TRUE(table->drawing().commands().empty());
    ASSERT_TRUE(table->tableFooterView());
    EXPECT_EQ(table->tableFooterView()->backgroundColor(), platform::Color::clear());
    EXPECT_EQ(table->tableFooterView()->frame().height(), 0);
    EXPECT_TRUE(table->tableFooterView()->subviews().empty());
    // The rows keep their own lines.
    EXPECT_TRUE(table->cellForRowAtIndexPath({0, 2})->showsSeparator());
}
