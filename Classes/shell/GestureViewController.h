#pragma once

#include "Classes/shell/BaseViewController.h"

// The gesture unlock screen. Minimal form: an empty screen of the class, so that the app's
// start-up and re-lock can show it; the gesture issue replaces it.
class GestureViewController : public BaseViewController {};
