#pragma once

#include <memory>
#include <string>

#include "Platform/Foundation/Value.h"

namespace platform {
class ViewController;
}

// The promotion pages, for the folders that open them.

// A web page of an activity or banner (WapActiveViewController): `urlStr` under `titles`.
std::shared_ptr<platform::ViewController> makeWapActiveViewController(const std::string& urlStr,
                                                                      const std::string& titles);

// The activity page (storyboard "Main", scene "ActiveController") of one activity.
std::shared_ptr<platform::ViewController> makeActiveController(const platform::Value& activeDic);

// The rules page (RuleWebViewController).
std::shared_ptr<platform::ViewController> makeRuleWebViewController();

// The red-envelope sharing page (HongBaoActivityViewController).
std::shared_ptr<platform::ViewController> makeHongBaoActivityViewController();

// The invitation page (YaoqingWebViewController).
std::shared_ptr<platform::ViewController> makeYaoqingWebViewController();

// The lucky-wheel page (ZhuanpanWebViewController).
std::shared_ptr<platform::ViewController> makeZhuanpanWebViewController();
