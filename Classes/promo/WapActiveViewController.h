#pragma once

#include <memory>
#include <string>

#include "Classes/common/BaseViewController.h"
#include "Platform/UIKit/Label.h"

// The activity web page: the opener sets the page's address and title before pushing it.
// Minimal form: it shows the address as given, under the title; its own issue builds the web
// view (and decides which addresses get the signed query).
class WapActiveViewController : public BaseViewController {
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    std::string urlStr;
    std::string titles;
    bool isRegister = false;

    std::shared_ptr<platform::Label> addressLabel;
};
