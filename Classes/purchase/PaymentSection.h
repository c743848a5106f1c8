#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Platform/Foundation/Clock.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Color.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/View.h"

// One part of the order-confirm page (PaymentControllerViewController): the views it lays into
// the page's view and the state only it decides. A part's buttons and blocks act only while the
// page lives (a timer or a tap may come after it went), and what concerns the page or another
// part goes to the page through the handlers the part was given.
class PaymentSection {
public:
    virtual ~PaymentSection() = default;
    PaymentSection(const PaymentSection&) = delete;
    PaymentSection& operator=(const PaymentSection&) = delete;

protected:
    // `page`: anything that lives exactly as long as the page.
    explicit PaymentSection(std::weak_ptr<const void> page) : page_(std::move(page)) {}

    // `action`, run (with whatever it is called with) only while the page lives; the page is held
    // while it runs, so an action that ends the page does not pull it from under itself.
    template <class Action>
    auto whilePageLives(Action action) const {
        return [page = page_, action = std::move(action)](auto&&... arguments) {
            if (const auto alive = page.lock()) action(std::forward<decltype(arguments)>(arguments)...);
        };
    }
    // The same for a control's action.
    template <class Action>
    void onTap(platform::Control& control, Action action) const {
        control.addAction(platform::ControlEvent::TouchUpInside,
                          [run = whilePageLives(std::move(action))](platform::Control&) { run(); });
    }

    // A refusal of a choice is said this long after the chooser has gone, which takes its own
    // messages along.
    static constexpr platform::Duration kRefusalToastDelay = std::chrono::milliseconds(300);

    // The page's rows: white, the screen's width, 60 points high, with a title in 17 points, a
    // check box on their left and an arrow on their right.
    static constexpr double kRowHeight = 60;
    static constexpr double kRowGap = 15;
    static constexpr double kRowButtonLeft = 70;  // the row's arrow button covers the row from here
    static constexpr double kArrowWidth = 8, kArrowRight = 20;
    static platform::Color orange();
    static std::shared_ptr<platform::View> whiteRow(double top, double width);
    static std::shared_ptr<platform::Label> rowTitle(const std::string& text);
    static std::shared_ptr<platform::Button> checkBox(int64_t tag);
    static std::shared_ptr<platform::View> arrow(double rowWidth);

private:
    std::weak_ptr<const void> page_;
};
