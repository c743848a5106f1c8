#pragma once

#include <memory>

#include "Classes/ui/PagedTabController.h"

// The contract agreements (合同协议): the registration agreement, the lending agreement and
// the privacy policy side by side under three tabs; a tap on a tab or a swipe that settles
// on a page selects it.
class AgreementViewController : public PagedTabController {
public:
    static constexpr double kTabHeight = 40;
    static constexpr double kMarkerHeight = 2;

    void viewDidLoad() override;

protected:
    std::shared_ptr<platform::ViewController> makePage(size_t index) override;
};
