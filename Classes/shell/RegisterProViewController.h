#pragma once

#include "Platform/UIKit/ViewController.h"

// The registration screen. Minimal form: only its navigation title, so that the screens that
// push it have their class; the registration issue replaces it.
class RegisterProViewController : public platform::ViewController {
public:
    void viewDidLoad() override;
};
