#pragma once

#include "Classes/shell/BaseViewController.h"

// The home page, root of the 首页 tab. Minimal form: an empty screen of the class, so that the
// tab shell has its first tab; the home page issue replaces it.
class HomeListController : public BaseViewController {};
