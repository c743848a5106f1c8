#pragma once

#include "Classes/products/TabPagesController.h"

// The 理财 tab's root (storyboard "Main", scene "MasterViewController"): the product lists
// under their segments.
class MasterViewController : public TabPagesController {
public:
    // Builds the segments and shows the hot list; with isPushTwo, then the claim list.
    void viewDidLoad() override;
    // Does nothing.
    void viewWillAppear(bool animated) override;

    // Start on the second segment (the claim list); set before the view loads.
    bool isPushTwo() const { return isPushTwo_; }
    void setIsPushTwo(bool pushTwo) { isPushTwo_ = pushTwo; }

private:
    bool isPushTwo_ = false;
};
