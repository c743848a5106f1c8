#pragma once

#include <memory>

namespace platform {
class ViewController;
}

// The wealth tool's pages, for the folders that open them.

// The wealth tool's detail page (JJBDetailViewController).
std::shared_ptr<platform::ViewController> makeJJBDetailViewController();

// The user's 鲸鲸宝 assets with the seven-day chart (MyJjbController), for the 我的 tab's
// 鲸鲸宝 row.
std::shared_ptr<platform::ViewController> makeMyJjbController();

// The wealth-tool account page (JJBAcountDetailViewController): the balance, the records and
// the transfer buttons, for a user who has a 鲸鲸宝 account.
std::shared_ptr<platform::ViewController> makeJJBAcountDetailViewController();

// The wealth tool's records (MyJjbRecordController).
std::shared_ptr<platform::ViewController> makeMyJjbRecordController();
