#pragma once

#include <memory>

#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/View.h"

// A small pop-up box in the middle of the screen with a text, a close button ("×") and an
// action button. The caller sets the texts and actions.
class popWindowView : public platform::View {
public:
    explicit popWindowView(const platform::Rect& frame);

    // Never set by the box itself.
    std::shared_ptr<platform::View> backgroundView;
    std::shared_ptr<platform::View> contentView;
    std::shared_ptr<platform::Button> backBtn;
    std::shared_ptr<platform::Label> textLB;
    std::shared_ptr<platform::Button> goBtn;
};
