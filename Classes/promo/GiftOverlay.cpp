#include "Classes/promo/GiftOverlay.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Classes/net/ServerPost.h"
#include "Classes/ui/Palette.h"
#include "Platform/Foundation/Log.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

// Measures, from the main screen's: W wide, S the side of the square picture, Y0 the top of
// that square when centred.
struct Measures {
    double W, S, Y0;
    static Measures ofMainScreen() {
        const auto size = Screen::main().bounds().size;
        const double S = size.width - 40;
        return {size.width, S, (size.height - S) / 2};
    }
};
// The light card the picture draws across its lower part, a share of the picture's side in
// from each edge; the reward line after a registration wraps within it, a little further in.
constexpr double kCardInset = 0.06;
constexpr double kCardPadding = 8;
constexpr double kRewardLineHeight = 20;
constexpr double kCloseSide = 20;
constexpr double kButtonHeight = 40;
constexpr double kButtonRadius = 20;

// A value of the promotion as a format's %@ prints it; blank when the answer does not give it.
std::string shown(ValueRef value) {
    return value.isNil() ? std::string() : value.stringValue();
}

}  // namespace

bool GiftOverlay::fetchPromotion(RequestScope& scope,
                                 std::function<void(const std::optional<Value>& msg)> received) {
    ServerPost post(kPromotionPath);
    post.sign = Sign::v1_0;
    post.toasts = RequestRoad::Toasts::none;  // a promotion that does not come just shows nothing
    return ServerPost::send(scope, std::move(post), [received = std::move(received)](const Reply& reply) {
        if (reply.failed() && reply.failure().noAnswer()) {
            Log::info("首页弹窗Error: the promotion request failed");
        } else if (!reply.succeeded()) {
            Log::info("首页弹窗msg == (no promotion)");
            Log::debugAnswer(kPromotionPath, reply.envelope().copy());
        }
        if (!received) return;
        received(reply.succeeded() ? std::optional<Value>(reply.msg().copy()) : std::nullopt);
    });
}

GiftOverlay::GiftOverlay(const Rect& frame, Kind kind) : View(frame), kind_(kind) {}

std::shared_ptr<GiftOverlay> GiftOverlay::make(const Rect& frame, Kind kind, ValueRef promotion) {
    if (promotion["isOver"].integerValue() != 0) return nullptr;
    std::shared_ptr<GiftOverlay> overlay(new GiftOverlay(frame, kind));
    overlay->build();
    return overlay;
}

void GiftOverlay::build() {
    const Measures m = Measures::ofMainScreen();
    setBackgroundColor(Palette::kDimmingCover);

    auto picture = std::make_shared<ImageView>(Rect{20, m.Y0 - 64, m.S, m.S});
    picture->setImage(Image::named("sytc"));
    // The picture is a card that hides the page behind it edge to edge (on a small screen the
    // home page's rates lie right under its reward line); its colour under it says so.
    picture->setBackgroundColor(Color::red());
    addSubview(picture);

    close_ = std::make_shared<Button>(ButtonType::Custom);
    close_->setFrame({m.W - 50, m.Y0 - 84, kCloseSide, kCloseSide});
    close_->setBackgroundImage(Image::named("guanbi"));
    addSubview(close_);

    if (kind_ == Kind::launch) {
        rewardLabel_ = std::make_shared<Label>(Rect{0, m.Y0 + m.W - 154, m.W, 30});
        rewardLabel_->setTextAlignment(TextAlignment::Center);
        rewardLabel_->setTextColor(Color::red());
        addSubview(rewardLabel_);
    } else {
        auto done = std::make_shared<Label>(Rect{0, m.Y0 + m.W - 174, m.W, 20});
        done->setText("注册成功");
        done->setTextAlignment(TextAlignment::Center);
        done->setFont(Font::systemFont(18));
        done->setTextColor(Color::red());
        addSubview(done);

        // The line is wider than the card in its 13 points: it wraps within the card.
        const double inset = 20 + m.S * kCardInset + kCardPadding;
        rewardLabel_ =
            std::make_shared<Label>(Rect{inset, m.Y0 + m.W - 144, m.W - 2 * inset, kRewardLineHeight});
        rewardLabel_->setTextAlignment(TextAlignment::Center);
        rewardLabel_->setFont(Font::systemFont(13));
        rewardLabel_->setNumberOfLines(0);
        addSubview(rewardLabel_);
    }

    action_ = std::make_shared<Button>(ButtonType::Custom);
    action_->setFrame({40, m.Y0 + m.W - 84, m.W - 80, kButtonHeight});
    action_->setCornerRadius(kButtonRadius);
    action_->setBackgroundColor(Color::orange());
    action_->setTitle(kind_ == Kind::launch ? "注册领取" : "查看使用规则");
    action_->setTitleColor(Color::white());
    addSubview(action_);
}

std::string GiftOverlay::rewardText(Kind kind, ValueRef promotion) {
    const std::string money = shown(promotion["payCouponValue"]);
    const std::string interest = shown(promotion["incInterestValue"]);
    return kind == Kind::launch ? money + "元体验金＋" + interest + "％加息券"
                                : money + "元体验金和" + interest + "％加息券，已领取并放入您的账户中！";
}

void GiftOverlay::showPromotion(ValueRef promotion) {
    rewardLabel_->setText(rewardText(kind_, promotion));
    if (kind_ != Kind::registered) return;
    // Wrapped, the line grows about its middle, so that it stays on the card, under "注册成功".
    const Rect frame = rewardLabel_->frame();
    const double needed =
        std::max(kRewardLineHeight, std::ceil(rewardLabel_->sizeThatFits({frame.width(), 0}).height));
    const double middle = frame.y() + frame.height() / 2;
    rewardLabel_->setFrame({frame.x(), middle - needed / 2, frame.width(), needed});
}
