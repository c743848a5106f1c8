#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Classes/net/RequestScope.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/View.h"

// The newcomer gift overlay and its promotion request, shared by the screens that offer it
// (the tab shell and the older home screen): a dimmed cover over the screen with the gift
// picture, a close button, the reward line and one action button.
class GiftOverlay : public platform::View {
public:
    enum class Kind {
        launch,      // "注册领取": the rewards a registration brings
        registered,  // "注册成功" and "查看使用规则": the rewards just given
    };

    static constexpr const char* kPromotionPath = "prom/register.htm";

    // Asks the server for the promotion (signed over the common fields). `received` gets the
    // answer's `msg` when its `success` is 1, nothing otherwise (refused, failed: nothing is shown
    // for it). False when `scope` refused the start.
    static bool fetchPromotion(RequestScope& scope,
                               std::function<void(const std::optional<platform::Value>& msg)> received);

    // The cover of `kind` over `frame`, or nullptr when the promotion's `isOver` is not 0. The
    // reward line is left blank until showPromotion().
    static std::shared_ptr<GiftOverlay> make(const platform::Rect& frame, Kind kind,
                                             platform::ValueRef promotion);

    // The reward line for `promotion` (its amounts blank where it does not give them).
    static std::string rewardText(Kind kind, platform::ValueRef promotion);
    void showPromotion(platform::ValueRef promotion);

    Kind kind() const { return kind_; }
    const std::shared_ptr<platform::Label>& rewardLabel() const { return rewardLabel_; }
    platform::Button& closeButton() const { return *close_; }
    platform::Button& actionButton() const { return *action_; }

private:
    GiftOverlay(const platform::Rect& frame, Kind kind);
    void build();

    Kind kind_;
    std::shared_ptr<platform::Label> rewardLabel_;
    std::shared_ptr<platform::Button> close_;
    std::shared_ptr<platform::Button> action_;
};
