#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Classes/model/PayCoupon.h"
#include "Platform/Foundation/Decimal.h"
#include "Platform/Foundation/Value.h"

namespace platform {
class ViewController;
}

// The promotion pages, for the folders that open them.

// A web page of an activity or banner (WapActiveViewController): `urlStr` under `titles`.
std::shared_ptr<platform::ViewController> makeWapActiveViewController(const std::string& urlStr,
                                                                      const std::string& titles);
// An outside web page (WapActiveViewController with `IsRegister`, such as the charity shop):
// `urlStr` loaded as it is, without the signed web-page query, under `titles`.
std::shared_ptr<platform::ViewController> makeOutsideWapActiveViewController(const std::string& urlStr,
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

// The discover page (storyboard "Main", scene "DiscoverTableViewController").
std::shared_ptr<platform::ViewController> makeDiscoverTableViewController();

// The message centre (MessageViewController).
std::shared_ptr<platform::ViewController> makeMessageViewController();

// The rewards list of the user's invitations (storyboard "SecondStoryboard", scene "MyInviteTVC").
std::shared_ptr<platform::ViewController> makeMyInviteTVC();

// The coupon chooser (storyboard "Main", scene "AwardViewController", choose mode): the chosen
// coupon goes to `didSelectBlock`. No purchase amount is handed over, so only interest tickets
// can be chosen.
std::shared_ptr<platform::ViewController> makeCouponChooser(
    std::function<void(const PayCoupon&)> didSelectBlock);
// The same for the older purchase page, which hands over its purchase amount: a voucher above
// `buyAmount` is refused in the chooser.
std::shared_ptr<platform::ViewController> makeCouponChooser(
    const platform::Decimal& buyAmount, std::function<void(const PayCoupon&)> didSelectBlock);

// The red packets usable for a bid of `bidAmount` on the claim `claimSn` (HongBaoController,
// choose mode): the tapped packet's amount text and id go to `returnMoney`.
std::shared_ptr<platform::ViewController> makeRedPacketChooser(
    const std::string& claimSn, const std::string& bidAmount,
    std::function<void(const std::optional<std::string>& amount, const std::string& packetId)> returnMoney);

// The user's cash red packets, opened from a purchase result (HongBaoController, result mode).
std::shared_ptr<platform::ViewController> makeResultRedPacketList();

// The user's cash red packets, opened from the account pages (HongBaoController, account mode).
std::shared_ptr<platform::ViewController> makeHongBaoController();

// The user's e-coupons (EleTicketViewController).
std::shared_ptr<platform::ViewController> makeEleTicketViewController();

// A contract page (WAPAgreementController, titled "合同协议"): the full address `urlStr`,
// query included, as the caller built it.
std::shared_ptr<platform::ViewController> makeWAPAgreementController(const std::string& urlStr,
                                                                     const std::string& title);
