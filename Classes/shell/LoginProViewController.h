#pragma once

#include "Platform/UIKit/ViewController.h"

// The login screen. Minimal form: only its navigation title, so that the tab shell and the
// screens that push it have their class; the login issue replaces it.
class LoginProViewController : public platform::ViewController {
public:
    void viewDidLoad() override;
};
