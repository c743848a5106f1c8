#pragma once

#include <memory>
#include <optional>

#include "Classes/common/BaseViewController.h"
#include "Classes/common/SessionScreens.h"
#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"

// "我的银行卡": the user's card in use drawn as a card face, in its bank's colour with its logo
// (by the exact bank name, from the bank table), the kind of card and the last four digits.
// The card list is asked for once, when the view loads; a refusal shows why and draws nothing.
class cardShowViewController : public BaseViewController, public LoginRequiredScreen {
public:
    static constexpr const char* kMaskedDigits = "···· ···· ····";
    static constexpr const char* kInsured = "账户资金安全由太平洋保险承保";

    void viewDidLoad() override;

    // The size of the masked digits for a screen this many points high.
    static double maskedDigitsFontSize(double screenHeight);

private:
    void didGetCards(const Reply& result);
    void draw(platform::ValueRef card);

    std::optional<platform::Value> bankInfoDic;
    std::shared_ptr<platform::View> backView;
    std::shared_ptr<platform::ImageView> iconImg;
    std::shared_ptr<platform::Label> nameLB;
    std::shared_ptr<platform::Label> styleLB;
    std::shared_ptr<platform::Label> numLB;
    RequestScope cards_;
};
