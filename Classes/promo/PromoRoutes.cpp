/*
 * Builds each promotion page ready to push, so callers need not include the pages' headers.
 * Storyboard-backed pages are instantiated through scenes that registerPromoScenes registers, so
 * that must run first. The other pages are made directly. Each factory sets the page's public
 * fields right after creation, before the page loads, so viewDidLoad sees them.
 */
#include "Classes/promo/PromoRoutes.h"

#include "Classes/common/StoryboardNames.h"
#include "Classes/promo/ActiveController.h"
#include "Classes/promo/AwardViewController.h"
#include "Classes/promo/DiscoverTableViewController.h"
#include "Classes/promo/EleTicketViewController.h"
#include "Classes/promo/HongBaoActivityViewController.h"
#include "Classes/promo/HongBaoController.h"
#include "Classes/promo/MessageViewController.h"
#include "Classes/promo/MyInviteTVC.h"
#include "Classes/promo/RuleWebViewController.h"
#include "Classes/promo/WAPAgreementController.h"
#include "Classes/promo/WapActiveViewController.h"
#include "Classes/promo/YaoqingWebViewController.h"
#include "Classes/promo/ZhuanpanWebViewController.h"
#include "Platform/UIKit/Storyboard.h"

std::shared_ptr<platform::ViewController> makeWapActiveViewController(const std::string& urlStr,
                                                                      const std::string& titles) {
    // The fields are set before the page is shown, so its load already uses the address and title.
    auto page = std::make_shared<WapActiveViewController>();
    page->urlStr = urlStr;
    page->titles = titles;
    return page;
}

std::shared_ptr<platform::ViewController> makeOutsideWapActiveViewController(const std::string& urlStr,
                                                                             const std::string& titles) {
    auto page = std::make_shared<WapActiveViewController>();
    page->urlStr = urlStr;
    page->titles = titles;
    // This is the only difference from makeWapActiveViewController.
    page->setIsRegister(true);
    return page;
}

std::shared_ptr<platform::ViewController> makeActiveController(const platform::Value& activeDic) {
    // Resolved through the storyboard registry, where registerPromoScenes maps "ActiveController"
    // to an ActiveController.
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

std::shared_ptr<platform::ViewController> makeDiscoverTableViewController() {
    return platform::Storyboard::named(kMainStoryboard)
        ->instantiate<DiscoverTableViewController>(DiscoverTableViewController::kIdentifier);
}

std::shared_ptr<platform::ViewController> makeMessageViewController() {
    return std::make_shared<MessageViewController>();
}

std::shared_ptr<platform::ViewController> makeMyInviteTVC() {
    // Looked up by the storyboard and identifier that registerPromoScenes registers for
    // MyInviteTVC.
    return platform::Storyboard::named(MyInviteTVC::kStoryboard)
        ->instantiate<MyInviteTVC>(MyInviteTVC::kIdentifier);
}

std::shared_ptr<platform::ViewController> makeCouponChooser(
    std::function<void(const PayCoupon&)> didSelectBlock) {
    auto chooser = platform::Storyboard::named(kMainStoryboard)
                       ->instantiate<AwardViewController>(AwardViewController::kIdentifier);
    // kChooseType puts the award page in choose mode; the callback receives the chosen coupon.
    chooser->type = AwardViewController::kChooseType;
    chooser->didSelectBlock = std::move(didSelectBlock);
    return chooser;
}

std::shared_ptr<platform::ViewController> makeCouponChooser(
    const platform::Decimal& buyAmount, std::function<void(const PayCoupon&)> didSelectBlock) {
    // Built by the overload above; the amount is set only if the result casts to
    // AwardViewController, otherwise it is dropped and the chooser is returned as is.
    auto chooser = makeCouponChooser(std::move(didSelectBlock));
    if (const auto award = std::dynamic_pointer_cast<AwardViewController>(chooser))
        award->buyAmount = buyAmount;
    return chooser;
}

std::shared_ptr<platform::ViewController> makeRedPacketChooser(
    const std::string& claimSn, const std::string& bidAmount,
    std::function<void(const std::optional<std::string>& amount, const std::string& packetId)> returnMoney) {
    // The three HongBaoController factories differ only in which single flag they set:
    // isFromProduct here, isFromResult and isFromPerson below.
    auto chooser = std::make_shared<HongBaoController>();
    // The claim and bid amount are stored on the chooser along with the callback that receives the
    // tapped packet.
    chooser->isFromProduct = true;
    chooser->returnMoney = std::move(returnMoney);
    chooser->bidAmount = bidAmount;
    chooser->claimSn = claimSn;
    return chooser;
}

std::shared_ptr<platform::ViewController> makeResultRedPacketList() {
    auto list = std::make_shared<HongBaoController>();
    list->isFromResult = true;
    return list;
}

std::shared_ptr<platform::ViewController> makeHongBaoController() {
    auto list = std::make_shared<HongBaoController>();
    list->isFromPerson = true;
    return list;
}

std::shared_ptr<platform::ViewController> makeEleTicketViewController() {
    return std::make_shared<EleTicketViewController>();
}

std::shared_ptr<platform::ViewController> makeWAPAgreementController(const std::string& urlStr,
                                                                     const std::string& title) {
    // Delegates to the page's own static factory.
    return WAPAgreementController::initWithUrlStr(urlStr, title);
}
