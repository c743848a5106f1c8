/*
 * Runs the red-packet row: a check box and an amount button in a white row, laid out under the row
 * above it. A packet comes into use from the server's best packet (showBestPacket) or from the
 * chooser (redPacketChosenHandler). Each is taken only when paymentformat::packetFits allows it
 * against the purchase amount. A taken packet selects the box, shows its amount and sets
 * packetAmount_. dropRedPacket undoes all three. Every change of the amount in use reaches the
 * page through handlers_.amountChanged, and inUse simply reads the box.
 */
#include "Classes/purchase/PaymentRedPacketRow.h"

#include "Classes/net/SystemBusy.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

PaymentRedPacketRow::PaymentRedPacketRow(std::weak_ptr<const void> page, View& pageView, double above,
                                         Purchase purchase, Handlers handlers)
    : PaymentSection(std::move(page)), purchase_(std::move(purchase)), handlers_(std::move(handlers)) {
    const Rect screen = Screen::main().bounds();
    const double W = screen.width();
    cashView = whiteRow(above + kRowGap, W);
    pageView.addSubview(cashView);

    cashBtn = checkBox(kBoxTag);
    onTap(*cashBtn, [this] { clickCashBtn(); });
    cashView->addSubview(cashBtn);
    cashView->addSubview(rowTitle("现金红包"));
    cashView->addSubview(arrow(W));

    chooseBtn = std::make_shared<Button>(Rect{kRowButtonLeft, 0, W - kRowButtonLeft, kRowHeight});
    chooseBtn->titleLabel()->setFont(Font::systemFont(20));
    chooseBtn->setTitleColor(orange());
    // The amount stands right of the middle, clear of the arrow; further left on the smallest
    // phones.
    const bool smallest = screen.width() == 320 && screen.height() == 480;
    // On a 320×480 screen the title moves 190 points left instead of 80.
    chooseBtn->setTitleEdgeInsets({25, smallest ? -190.0 : -80.0, 25, 10});
    onTap(*chooseBtn, [this] { jumpAddCash(); });
    cashView->addSubview(chooseBtn);

    // A wealth-tool purchase keeps the row drawn but deaf to touches from the start.
    if (purchase_.isJJB) setEnabled(false);
}

void PaymentRedPacketRow::setEnabled(bool enabled) {
    cashBtn->setUserInteractionEnabled(enabled);
    chooseBtn->setUserInteractionEnabled(enabled);
}

void PaymentRedPacketRow::lock() {
    // Unlike dropRedPacket, lock leaves packetAmount_ as it is and does not call amountChanged.
    cashBtn->setSelected(false);
    setEnabled(false);
}

void PaymentRedPacketRow::clickCashBtn() {
    // Ticking an empty box opens the chooser but leaves the box empty. Unticking a selected box
    // drops the packet.
    cashBtn->setSelected(!cashBtn->isSelected());
    if (cashBtn->isSelected()) {
        // Selected again only when a packet comes back.
        jumpAddCash();
        cashBtn->setSelected(false);
        return;
    }
    dropRedPacket();
}

void PaymentRedPacketRow::jumpAddCash() {
    handlers_.openChooser();
}

void PaymentRedPacketRow::redPacketChosenHandler(const std::optional<std::string>& money,
                                                 const std::string& packetId) {
    if (!money) return dropRedPacket();
    // Only the leading amount of the text counts; the full text still goes into the button title.
    const auto packet = paymentformat::leadingAmount(*money);
    if (!paymentformat::packetFits(packet, purchase_.amount)) {
        dropRedPacket();
        // The refusal toast is posted after a delay and held in refusalToast_, while the drop
        // takes effect at once.
        refusalToast_ = RunLoop::main().postAfter(kRefusalToastDelay,
                                                  [] { ProgressHUD::showErrorWithStatus(kSystemBusy); });
        return;
    }
    hongbaoId_ = packetId;
    chooseBtn->setTitle(*money + "元");
    packetAmount_ = packet;
    cashBtn->setSelected(true);
    // amountChanged runs last, so the page reads the new id, amount and selection.
    handlers_.amountChanged();
}

void PaymentRedPacketRow::showBestPacket(ValueRef msg) {
    // A reply that is not a dictionary, or lacks amount or id, disables the row without dropping a
    // packet already in use.
    if (!msg.isDictionary() || msg["amount"].isNil() || msg["id"].isNil()) {
        // No usable packet: the row is of no use on this page.
        setEnabled(false);
        return;
    }
    amountCash = paymentformat::shown(msg["amount"]);
    // The id is kept even when the packet is refused or locked out; forgetUnused later turns it
    // into "0" while the box is empty.
    hongbaoId_ = paymentformat::shown(msg["id"]);
    if (purchase_.line == paymentformat::ProductLine::newcomer) {
        // The newcomer line takes no red packet.
        lock();
        chooseBtn->setTitle("");
        packetAmount_.reset();
        return;
    }
    const auto packet = Decimal::fromValue(msg["amount"]);
    if (!paymentformat::packetFits(packet, purchase_.amount)) {
        // A packet that would leave nothing, or less than nothing, to pay is not taken; the
        // user may still choose another.
        return ProgressHUD::showErrorWithStatus(kSystemBusy);
    }
    cashBtn->setSelected(true);
    chooseBtn->setTitle(amountCash + "元");
    packetAmount_ = packet;
    handlers_.amountChanged();
}

void PaymentRedPacketRow::dropRedPacket() {
    cashBtn->setSelected(false);
    chooseBtn->setTitle("");
    packetAmount_.reset();
    // Called even when no packet was in use, so the page recomputes either way.
    handlers_.amountChanged();
}

void PaymentRedPacketRow::forgetUnused() {
    // inUse reads only the box, so an id kept from a refused best packet is cleared here.
    if (!inUse()) hongbaoId_ = "0";
}
