#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Classes/common/BaseViewController.h"

// The user's cash red packets (现金红包): the packets usable for a bid, chosen on the
// order-confirm page (`isFromProduct`), or the user's list opened from a purchase result
// (`isFromResult`), whose back button leads to a new tab shell on 我的.
// Minimal form: its title, what an opener sets and the result mode's way back; the list comes
// with the promotions.
class HongBaoController : public BaseViewController {
public:
    void viewDidLoad() override;
    // The result mode's back button: a new tab shell on 我的, presented over this screen.
    void doClickBackAction();

    bool isFromPerson = false;
    bool isFromProduct = false;
    bool isFromResult = false;
    // Choose mode: the bid the packets are for.
    std::string claimSn;
    std::string bidAmount;
    // Choose mode: receives the tapped packet's amount as its row shows it and the packet's
    // id, just before the list pops itself; no amount drops the packet.
    std::function<void(const std::optional<std::string>& amount, const std::string& packetId)> returnMoney;
};
