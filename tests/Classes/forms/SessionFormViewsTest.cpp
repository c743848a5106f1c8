// The session forms' rows on a narrow screen.
#include <gtest/gtest.h>

#include "Classes/forms/SessionFormViews.h"
#include "Classes/ui/Metrics.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/TextMeasurer.h"

namespace {

double placeholderWidth(const platform::TextField& field) {
    platform::TextLayoutOptions oneLine;
    oneLine.numberOfLines = 1;
    const auto layout =
        platform::TextMeasurer::current().layout(field.attributedPlaceholder(), field.font(), oneLine);
    return layout.lineWidths.empty() ? 0 : layout.lineWidths.front();
}

// A code row leaves its field the room beside "获取验证码": on a 320-point screen too little for
// "请输入短信验证码" at the field's font, which is then drawn smaller to show whole; on a
// wider screen, and for a placeholder that fits, the field's own font stays.
TEST(SessionFormViewsTest, APlaceholderTooWideForItsRowIsDrawnSmallerNotCut) {
    platform::testing::PlatformTestScope scope;
    for (const double width : {320.0, 375.0, 414.0}) {
        SCOPED_TRACE(width);
        auto panel = SessionForm::rowsPanel(20, width, 2);
        auto phone = SessionForm::field({}, "请输入手机号", platform::KeyboardType::NumberPad, {});
        auto code = SessionForm::field({}, "请输入短信验证码", platform::KeyboardType::NumberPad, {});
        SessionForm::addRow(*panel, 0, "手机号", phone, 15);
        SessionForm::addRow(*panel, 1, "验证码", code, 115);
        for (const auto& field : {phone, code}) {
            const double room = field->placeholderRectForBounds(field->bounds()).width();
            EXPECT_LE(placeholderWidth(*field), room) << field->placeholder();
        }
        const auto font = code->attributedPlaceholder().attributesAt(0).font;
        EXPECT_EQ(font.has_value(), width == 320);
        if (font) {
            EXPECT_GE(font->pointSize(), Metrics::kNameFontFloor);
        }
        EXPECT_FALSE(phone->attributedPlaceholder().attributesAt(0).font.has_value());
    }
}

}  // namespace
