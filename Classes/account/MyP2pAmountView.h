#pragma once

#include <memory>

#include "Classes/account/MyP2pTexts.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/View.h"

// The P2P assets page's header: on a dark blue panel the principal (本金（元）) large and
// centred, the interest (利息) at the left and the extra interest (加息) at the right below it.
// The values stay empty until setTexts.
class MyP2pAmountView : public platform::View {
public:
    static constexpr double kHeight = 180;

    // A header as wide as the main screen, its subviews built.
    static std::shared_ptr<MyP2pAmountView> initMyP2pView();

    void setTexts(const MyP2pHeaderTexts& texts);

private:
    void creatView();

    std::shared_ptr<platform::View> backView;
    std::shared_ptr<platform::Label> principalLB, principal, interestLB, interest, interestRateLB,
        interestRate;
};
