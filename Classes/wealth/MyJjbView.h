#pragma once

#include <memory>
#include <string>

#include "Platform/UIKit/View.h"

namespace platform {
class Button;
class ImageView;
class Label;
}  // namespace platform

struct MyJjbFigures;

// The dark-blue summary at the top of the wealth tool's assets page: yesterday's income and
// the total amount in the upper block, whose top 160 points are a tap area (`accountBtn`)
// marked by an arrow, and the accumulated income in the strip below. 240 points high, the
// screen's width; it shows blanks until showFigures fills it.
class MyJjbView : public platform::View {
public:
    static constexpr double kHeight = 240;

    // A new summary, laid out (alloc/init, the frame, creatView).
    static std::shared_ptr<MyJjbView> initMyJjbView();
    void creatView();

    // The tap area the page targets.
    const std::shared_ptr<platform::Button>& accountButton() const { return accountBtn; }
    // The three figures of an answer, as the server wrote them.
    void showFigures(const MyJjbFigures& figures);

private:
    std::shared_ptr<platform::View> fView, sView;
    std::shared_ptr<platform::Label> yesterdayIncomeLB, yesterdayIncome;
    std::shared_ptr<platform::Label> totalAmountLB, totalAmount;
    std::shared_ptr<platform::Label> totalIncomeLB, totalIncome;
    std::shared_ptr<platform::Button> accountBtn;
    std::shared_ptr<platform::ImageView> jiantouImg;
};
