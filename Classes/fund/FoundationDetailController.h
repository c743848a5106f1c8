#pragma once

#include <string>

#include "Classes/common/BaseViewController.h"

// The detail of one fund plan period, for the pair product id and period number.
// Minimal form: it keeps the period's key; the fund products issue builds the page.
class FoundationDetailController : public BaseViewController {
public:
    std::string productId;
    std::string periodNo;
};
