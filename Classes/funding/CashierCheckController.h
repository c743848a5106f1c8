#pragma once

#include <memory>
#include <string>

#include "Classes/common/BaseViewController.h"
#include "Classes/common/SessionScreens.h"
#include "Classes/ui/OutcomeCheckView.h"

// Where a web cashier flow ends when what it sent has an unknown outcome and the flow has no
// result page of its own that looks for it: a plain page in the "being checked" state, with the
// way to where the outcome will show (the account centre for a card binding, the trade records
// for a payment). The cashier puts it in place of itself and of the form that opened it, so
// that going back never leads to a form ready to pay or bind again.
class CashierCheckController : public BaseViewController, public LoginRequiredScreen {
public:
    enum class Way { accountCentre, tradeRecords };

    static constexpr const char* kBindingTitle = "绑卡结果确认中";
    static constexpr const char* kBindingDetail =
        "暂未收到本次绑卡的结果，请勿重复提交。绑卡结果以账户中心为准，请稍后查看。";
    static constexpr const char* kAccountCentreTitle = "前往账户中心";
    static constexpr const char* kPaymentTitle = "支付结果确认中";

    CashierCheckController(Way way, std::string navigationTitle);

    void viewDidLoad() override;

    Way way() const { return way_; }

private:
    void openAccountCentre();

    Way way_;
    std::string navigationTitle_;
    std::shared_ptr<OutcomeCheckView> checking_;
};
