#pragma once

#include <memory>
#include <string>

#include "Classes/common/BaseViewController.h"
#include "Platform/UIKit/Label.h"

// The real-name and bank-card binding form. The opener may hand over the identity number and
// the name it already knows; a given one is shown and cannot be changed.
// Minimal form: its title and the two values as handed over; the card-binding issue builds the
// form and the web cashier hand-off.
class realBindCardViewController : public BaseViewController {
public:
    void viewDidLoad() override;

    std::string idNum;
    std::string name;

    std::shared_ptr<platform::Label> nameLabel;
    std::shared_ptr<platform::Label> idNumLabel;
};
