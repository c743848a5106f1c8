#include "Classes/promo/PromoRoutes.h"

#include "Classes/common/StoryboardNames.h"
#include "Classes/promo/ActiveController.h"
#include "Classes/promo/HongBaoActivityViewController.h"
#include "Classes/promo/RuleWebViewController.h"
#include "Classes/promo/WapActiveViewController.h"
#include "Classes/promo/YaoqingWebViewController.h"
#include "Classes/promo/ZhuanpanWebViewController.h"
#include "Platform/UIKit/Storyboard.h"

std::shared_ptr<platform::ViewController> makeWapActiveViewController(const std::string& urlStr,
                                                                      const std::string& titles) {
    auto page = std::make_shared<WapActiveViewController>();
    page->urlStr = urlStr;
    page->titles = titles;
    return page;
}

std::shared_ptr<platform::ViewController> makeActiveController(const platform::Value& activeDic) {
    auto active =
        platform::Storyboard::named(kMainStoryboard)->instantiate<ActiveController>("ActiveController");
    active->activeDic = activeDic;
    return active;
}

std::shared_ptr<platform::ViewController> makeRuleWebViewController() {
    return std::make_shared<RuleWebViewController>();
}

std::shared_ptr<platform::ViewController> makeHongBaoActivityViewController() {
    return std::make_shared<HongBaoActivityViewController>();
}

std::shared_ptr<platform::ViewController> makeYaoqingWebViewController() {
    return std::make_shared<YaoqingWebViewController>();
}

std::shared_ptr<platform::ViewController> makeZhuanpanWebViewController() {
    return std::make_shared<ZhuanpanWebViewController>();
}
