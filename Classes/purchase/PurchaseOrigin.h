#pragma once

// Marks the screen a purchase starts from (the claim detail page): the result page's 返回 pops
// back to the first such screen of its navigation stack.
class PurchaseOrigin {
public:
    virtual ~PurchaseOrigin() = default;
};
