#pragma once

#include <memory>

#include "Classes/common/BaseViewController.h"
#include "Classes/promo/InformationTextPage.h"

// The special statement (特别声明): the platform's statement on its products and their risks.
class SpecialStatementViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    std::shared_ptr<InformationTextPage> page_;
};
