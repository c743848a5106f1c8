#pragma once

#include "Classes/shell/BaseViewController.h"

// The older registration screen, opened only by the storyboard launch screen. Minimal form: an
// empty screen of the class; the registration issue replaces it.
class RegisterViewController : public BaseViewController {};
