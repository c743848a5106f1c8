#pragma once

#include <memory>

namespace platform {
class ViewController;
}

// The account pages, for the folders and screens that open them. Each is created plain, with
// nothing set on it.

// The account centre menu ("账户中心"), opened from the 我的 tab's account header.
std::shared_ptr<platform::ViewController> makeMyAccountCenterController();

// The asset overview ("账户资产"), opened from the 我的 tab's total assets.
std::shared_ptr<platform::ViewController> makeMyAccountController();

// The P2P assets page ("债权资产"), opened from the 我的 tab's claim assets.
std::shared_ptr<platform::ViewController> makeMyP2pAmountController();
