#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Classes/common/BaseViewController.h"
#include "Classes/common/SessionScreens.h"
#include "Classes/net/RequestScope.h"
#include "Classes/promo/LinkShare.h"
#include "Classes/ui/SharePanel.h"
#include "Platform/Foundation/Decimal.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"

class Reply;

// The send-a-red-packet page (发红包): how much the user may still give away, and the link to
// WeChat that lets friends claim it.
//
// On load it asks for the user's record; a good record keeps the amount and the user's code,
// asks for the share texts, and shows the giving view when at least one whole yuan is left, or
// the empty view. A record refused with `success` 0 or 6 (no login) shows the empty view; any
// other refusal or failure says so in a toast and shows no view; share texts that found the
// session ended say nothing, and the stack gives way to the login. "立即发红包" offers WeChat chat
// and the moments; a tap while no share texts are held asks for them again and sends nothing.
// The link is the texts' `targetUrl` with the code added as a percent-encoded query field.
//
// The page is open to a logged-out user: it asks nothing about login itself, and a record
// refused for want of one leaves the empty view and its rules page in place. It needs the login
// only once it holds the user's own record (their amount and code): from then on the session's
// end gives way to the login, and a share tap with no login stored leads there.
class HongBaoActivityViewController : public BaseViewController,
                                      public SharePanelDelegate,
                                      public LoginRequiredScreen {
public:
    static constexpr const char* kRecordPath = "prom/queryRedpacRecord.htm";
    static constexpr const char* kSharePath = "prom/redpacket.htm";

    void viewDidLoad() override;

    // "立即发红包": the share panel with WeChat chat and the moments.
    void DoneNowClick();
    // "查看活动详情": the activity's rules page.
    void checkBtnClick();
    // SharePanelDelegate: 0 a WeChat chat, 1 the moments.
    void didClickOnGZButtonIndex(int64_t index) override;

    // What the record gave (nothing until a good record came).
    const std::optional<platform::Decimal>& remainAmount() const { return _remainAmount; }

    // LoginRequiredScreen: only while it shows the user's own record.
    bool needsLogin() const override { return _remainAmount.has_value(); }

private:
    void didGetRecord(const Reply& reply);
    void getShareData();
    void fahongbao();
    void check();
    void addBackground();

    std::optional<platform::Decimal> _remainAmount;
    std::string _code;
    platform::Value shareDic;
    std::shared_ptr<platform::Label> titleLB, moneyLB, contentLB;
    std::shared_ptr<platform::Button> DoneBtn;
    LinkShare share_{[this] { getShareData(); }};
    RequestScope record_{RequestScope::Policy::oneAtATime};
    RequestScope shareData_{RequestScope::Policy::oneAtATime};
};
