#pragma once

#include <memory>

#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/View.h"

// The payment service's card-payment agreement over a dimmed screen. A tap on the dimmed part
// or on the panel's button takes it away; a tap on the panel only puts the keyboard away.
class lianlianAgreementShow : public platform::View {
public:
    static constexpr const char* kTitle = "连连银通银行卡支付服务协议";
    static constexpr const char* kKnownTitle = "我知道了";

    // A new overlay of the given size (the screen's), built as its interface file lays it out.
    static std::shared_ptr<lianlianAgreementShow> load(platform::Size size);

    void tappedCancel();
    void knownAction();

    const std::shared_ptr<platform::View>& contentView() const { return contentView_; }

private:
    void awakeFromNib();

    std::shared_ptr<platform::View> contentView_;
};
