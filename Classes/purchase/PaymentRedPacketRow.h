#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Classes/purchase/PaymentFormat.h"
#include "Classes/purchase/PaymentSection.h"
#include "Platform/Foundation/Decimal.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Foundation/Value.h"

// The red-packet row (现金红包) of the order-confirm page and the red packet in use: a packet is in
// use while its box is selected, and its amount, shown in the row's button, comes off the amount
// to pay. The server's best usable packet is taken on open (not on the newcomer line); the user
// drops it or chooses another in the red-packet chooser. A packet that would leave nothing, or
// less than nothing, to pay is not taken.
class PaymentRedPacketRow : public PaymentSection {
public:
    static constexpr int64_t kBoxTag = 2702;

    struct Purchase {
        bool isJJB = false;  // the wealth tool takes no red packet: the row ignores touches
        paymentformat::ProductLine line = paymentformat::ProductLine::ordinary;
        std::string amount;  // as typed on the opener
    };
    struct Handlers {
        // Opens the red-packet chooser, whose choice comes back to redPacketChosenHandler.
        std::function<void()> openChooser;
        // The packet's amount in use changed.
        std::function<void()> amountChanged;
    };

    // Lays the row into `pageView` a gap below `above` (the bottom of the row above).
    PaymentRedPacketRow(std::weak_ptr<const void> page, platform::View& pageView, double above,
                        Purchase purchase, Handlers handlers);
    double bottom() const { return cashView->frame().maxY(); }

    // The check box and the amount button.
    void clickCashBtn();
    void jumpAddCash();
    // A packet from the chooser: its amount text (none: dropped) and id.
    void redPacketChosenHandler(const std::optional<std::string>& money, const std::string& packetId);
    // The server's best usable packet, from the `msg` of its answer.
    void showBestPacket(platform::ValueRef msg);
    // Box empty, no amount in the button: nothing comes off the amount to pay.
    void dropRedPacket();
    // Both buttons of the row take touches, or ignore them.
    void setEnabled(bool enabled);
    // No packet on this purchase: the box empty and the row ignoring touches.
    void lock();

    bool inUse() const { return cashBtn->isSelected(); }
    // The packet in use; "0" once an order went without one.
    const std::string& hongbaoId() const { return hongbaoId_; }
    // The order goes without a packet: the row forgets the one it had.
    void forgetUnused();
    // The amount that comes off the amount to pay; none while no packet is in use.
    const std::optional<platform::Decimal>& packetAmount() const { return packetAmount_; }

private:
    Purchase purchase_;
    Handlers handlers_;
    std::string amountCash;  // the best usable packet's amount as the server gave it
    std::string hongbaoId_;
    std::optional<platform::Decimal> packetAmount_;
    std::shared_ptr<platform::View> cashView;
    std::shared_ptr<platform::Button> cashBtn;    // the check box
    std::shared_ptr<platform::Button> chooseBtn;  // the packet's amount, over the row's right part
    platform::ScopedTimer refusalToast_;
};
