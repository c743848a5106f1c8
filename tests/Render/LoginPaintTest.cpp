/*
 * Builds a login screen from plain platform views and checks the painted frame pixel by pixel.
 * SetUp lays out a logo, a white panel with two text fields, a blue button and two coloured
 * labels, and keeps pointers to the parts the tests measure. Each test paints the window at scale
 * 2. Texts are picked out by colour with inkBox and compared with their view frames and with
 * widths from the current text measurer. One test checks text content and placement, one the
 * secure field and the caret, one the PNG written to disk.
 */
#include <gtest/gtest.h>

#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TextField.h"
#include "RenderTestSupport.h"

namespace {

using render::testing::RenderScope;

// A login form as the login screen lays it out: logo, a white panel with the two fields and
// their icons, the blue login button and the links under it.
class LoginPaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        const double W = 375;
        auto root = std::make_shared<platform::View>(platform::Rect{0, 0, W, 667});
        root->setBackgroundColor(platform::Color::groupTableViewBackground());
        scope.window->addSubview(root);

        logo = std::make_shared<platform::ImageView>(platform::Rect{W / 2 - 90, 45, 180, 60});
        logo->setImage(platform::Image::named("logo"));
        root->addSubview(logo);

        // The panel's three hairlines sit at its top, between the fields and at its bottom; the
        // middle one starts at x 60, where the fields start, leaving the icons' column open.
        auto panel = std::make_shared<platform::View>(platform::Rect{0, 150, W, 120});
        panel->setBackgroundColor(platform::Color::white());
        root->addSubview(panel);
        for (platform::Rect line :
             {platform::Rect{0, 0, W, 1}, platform::Rect{60, 60, W - 60, 1}, platform::Rect{0, 120, W, 1}}) {
            auto v = std::make_shared<platform::View>(line);
            v->setBackgroundColor(platform::Color::withWhite(0.93));
            panel->addSubview(v);
        }
        auto phoneIcon = std::make_shared<platform::ImageView>(platform::Rect{20, 17.5, 20, 25});
        phoneIcon->setImage(platform::Image::named("shouji"));
        panel->addSubview(phoneIcon);
        phone = std::make_shared<platform::TextField>(platform::Rect{60, 15, W - 50, 30});
        phone->setPlaceholder("手机号");
        panel->addSubview(phone);
        password = std::make_shared<platform::TextField>(platform::Rect{60, 75, W - 50, 30});
        password->setPlaceholder("登录密码");
        // Secure entry makes the password draw one dot per character instead of its letters, which
        // the second test measures.
        password->setSecureTextEntry(true);
        panel->addSubview(password);

        go = std::make_shared<platform::Button>(platform::Rect{20, 300, W - 40, 50});
        go->setTitle("登录");
        go->setTitleColor(platform::Color::white());
        // This blue is what the bluish test picks out at the button's inset corner.
        go->setBackgroundColor(platform::Color::rgba(0.19, 0.49, 0.79));
        go->setCornerRadius(5);
        root->addSubview(go);

        forgot = std::make_shared<platform::Label>(platform::Rect{20, 370, 100, 30});
        forgot->setText("忘记密码？");
        forgot->setTextColor(platform::Color::rgb255(220, 0, 0));
        root->addSubview(forgot);

        hint = std::make_shared<platform::Label>(platform::Rect{20, 420, W - 40, 20});
        hint->setText("还没有账号？立即注册");
        hint->setTextColor(platform::Color::rgb255(0, 160, 0));
        hint->setTextAlignment(platform::TextAlignment::Center);
        root->addSubview(hint);
    }

    RenderScope scope;
    std::shared_ptr<platform::ImageView> logo;
    std::shared_ptr<platform::TextField> phone, password;
    std::shared_ptr<platform::Button> go;
    std::shared_ptr<platform::Label> forgot, hint;
};

// `ink` lies inside `frame` (within a point) and covers a good part of `textWidth`.
void expectInkWithin(const std::optional<QRectF>& ink, const QRectF& frame, double textWidth) {
    ASSERT_TRUE(ink.has_value()) << "no text painted";
    EXPECT_GE(ink->left(), frame.left() - 1);
    EXPECT_LE(ink->right(), frame.right() + 1);
    EXPECT_GE(ink->top(), frame.top() - 1);
    EXPECT_LE(ink->bottom(), frame.bottom() + 1);
    EXPECT_GT(ink->width(), textWidth * 0.7);
}

TEST_F(LoginPaintTest, PaintsTheFormWithEveryTextInsideItsFrame) {
    const QImage image = scope.paint();
    // 375 x 667 points at scale 2 give 750 x 1334 pixels.
    ASSERT_EQ(image.size(), QSize(750, 1334));
    // More than 20 colours rules out a blank or flat frame.
    EXPECT_GT(render::testing::distinctColors(image), 20u);

    const auto& measurer = platform::TextMeasurer::current();
    // The red link, left-aligned in its frame.
    const QRectF forgotFrame = RenderScope::frameOf(*forgot);
    const auto forgotInk = render::testing::inkBox(image, render::testing::reddish);
    // The measured width is scaled by 0.8 here and by 0.7 inside expectInkWithin, so the red ink
    // must span about 56% of it.
    expectInkWithin(forgotInk, forgotFrame, measurer.measure("忘记密码？", forgot->font()).width * 0.8);
    // Ink starting within 3 points of the frame's left edge shows the text is left-aligned.
    EXPECT_LT(forgotInk->left(), forgotFrame.left() + 3);

    // The green hint, centred.
    const QRectF hintFrame = RenderScope::frameOf(*hint);
    const auto hintInk = render::testing::inkBox(image, render::testing::greenish);
    expectInkWithin(hintInk, hintFrame, measurer.measure(hint->text(), hint->font()).width);
    // The ink's centre within 3 points of the frame's centre shows the text is centred.
    EXPECT_NEAR(hintInk->center().x(), hintFrame.center().x(), 3);

    // The button's white title on its blue background.
    const QRectF buttonFrame = RenderScope::frameOf(*go);
    const QRectF titleFrame = RenderScope::frameOf(*go->titleLabel());
    // White is searched 6 points inside the button so the window's white around it and the rounded
    // corners are not counted.
    const auto titleInk = render::testing::inkBox(
        image, [](QColor c) { return c.red() > 245 && c.green() > 245 && c.blue() > 245; },
        buttonFrame.adjusted(6, 6, -6, -6));
    expectInkWithin(titleInk, titleFrame, measurer.measure("登录", go->titleLabel()->font()).width);
    // Point coordinates are multiplied by 2 to read the pixel at the inset corner, which must be
    // the button's blue.
    EXPECT_TRUE(render::testing::bluish(
        image.pixelColor(int(buttonFrame.left() + 6) * 2, int(buttonFrame.top() + 6) * 2)));

    // The placeholders in their fields' text areas, in the light placeholder grey.
    auto placeholderInk = [](QColor c) {
        // A mid grey with red and blue close together: lighter than the dark text and darker than
        // the white panel.
        return c.red() < 225 && c.red() > 120 && std::abs(c.red() - c.blue()) < 12;
    };
    const QRectF phoneFrame = RenderScope::frameOf(*phone);
    expectInkWithin(render::testing::inkBox(image, placeholderInk, phoneFrame), phoneFrame,
                    measurer.measure("手机号", phone->font()).width);

    // The logo: the brand blue inside its frame.
    const QRectF logoFrame = RenderScope::frameOf(*logo);
    const auto logoInk =
        render::testing::inkBox(image, render::testing::bluish, logoFrame.adjusted(-10, -10, 10, 10));
    ASSERT_TRUE(logoInk.has_value());
    EXPECT_TRUE(logoFrame.adjusted(-1, -1, 1, 1).contains(*logoInk));
}

TEST_F(LoginPaintTest, SecureTextShowsOneDotPerCharacterAndTheFocusedFieldItsCaret) {
    // Focusing the phone field leaves the password filled but not editing, so it shows dots and
    // the empty phone field shows the caret.
    password->setText("abc123");
    ASSERT_TRUE(phone->becomeFirstResponder());
    const QImage image = scope.paint();

    const QRectF passwordFrame = RenderScope::frameOf(*password);
    const auto dots = render::testing::inkBox(image, render::testing::darkInk, passwordFrame);
    ASSERT_TRUE(dots.has_value());
    const double dotsWidth = platform::TextMeasurer::current()
                                 .measure("\u2022\u2022\u2022\u2022\u2022\u2022", password->font())
                                 .width;
    // Six dots should match the measured width of six bullet characters within 25%.
    EXPECT_NEAR(dots->width(), dotsWidth, dotsWidth * 0.25);
    EXPECT_LT(dots->height(), 10);  // dots, not letters

    ASSERT_TRUE(phone->isEditing());
    const QRectF phoneFrame = RenderScope::frameOf(*phone);
    const auto caret = render::testing::inkBox(image, render::testing::bluish, phoneFrame);
    ASSERT_TRUE(caret.has_value());
    EXPECT_LT(caret->width(), 3);
    // With no text in the field, the caret stands at its left edge.
    EXPECT_NEAR(caret->left(), phoneFrame.left(), 2);  // empty field: the caret at the start
}

TEST_F(LoginPaintTest, WritesAPngThatReadsBackTheSame) {
    const QImage image = scope.paint();
    const auto path = scope.platform.home() / "shots" / "login.png";
    ASSERT_TRUE(render::savePng(image, path));
    const QImage read(QString::fromStdString(path.string()));
    ASSERT_EQ(read.size(), image.size());
    // Pixel (375, 660) is the point (187.5, 330), inside the login button's frame, so it checks a
    // painted, non-background pixel.
    EXPECT_EQ(read.pixel(375, 660), image.pixel(375, 660));
}

}  // namespace
