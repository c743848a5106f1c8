#pragma once

#include <memory>

#include "Classes/common/BaseViewController.h"

class introduceDetailViewController;

// 项目介绍 of a fund plan period: the plan's introduction for the period that the plan detail
// stored just before opening it (see StoredFundPeriod); it is given nothing else.
class FoundationintrodouceController : public BaseViewController {
public:
    static constexpr const char* kTitle = "项目介绍";

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    std::shared_ptr<introduceDetailViewController> introduceVC;
};
