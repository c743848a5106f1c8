#pragma once

#include "Classes/common/BaseViewController.h"

// The account page, root of the 我的 tab for a logged-in user (storyboard "Main", scene
// "PersonalViewController"). Minimal form: an empty screen of the class; the account issue
// replaces it.
class PersonalViewController : public BaseViewController {};
