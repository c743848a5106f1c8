#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Classes/purchase/PayModel.h"
#include "Classes/purchase/PaymentSection.h"
#include "Platform/Foundation/Value.h"

class CommitPayView;
class JJKAlertView;
class JJKTipView;
class PayView;

// What pays a created order on the order-confirm page: the pay sheet (PayView) that slides up
// over a grey cover with the split between balance and card and five minutes to pay, the
// trade-password panel (CommitPayView) that slides in beside it, the question whether to cancel
// the order when the user leaves the sheet, and the tip dialog of a refused order. The sheet and
// the panel wait below the page's view until an order comes up; the sheet's expiry takes them
// down and leaves the order to the server.
class PaymentPaySheet : public PaymentSection {
public:
    struct Handlers {
        // The panel's confirmed trade password.
        std::function<void(const std::string& password)> pay;
        // The panel's way to the forgotten trade password.
        std::function<void()> forgetPassword;
        // The user confirmed the cancel question.
        std::function<void()> cancelOrder;
        // The page's pay button takes taps while the sheet is down.
        std::function<void(bool enabled)> setPayButtonEnabled;
    };

    // Builds the sheet, the panel, the cancel question, the tip dialog and the grey backdrop
    // behind the dialogs into `pageView`; the sheet splits the shared payment state `model`.
    PaymentPaySheet(std::weak_ptr<const void> page, const std::shared_ptr<platform::View>& pageView,
                    std::shared_ptr<PayModel> model, Handlers handlers);
    ~PaymentPaySheet() override;

    // Brings the sheet up for a created order, its five minutes counting.
    void popPayView();
    // Asks whether to cancel the order.
    void showCancelQuestion();
    // The sheet and the panel go down out of sight: the countdown ends, the typed password is
    // forgotten and the pay button takes taps again. The order stays as it is on the server.
    void takeDown();
    // A refused order's reason, in the tip dialog titled "提示".
    void showTip(const std::string& text);
    // The card the sheet shows: its bank, and its number's last four digits.
    void showCard(const std::string& bankName, const std::string& cardNumber);
    void showLimits(const std::string& paySingle, const std::string& payOneDay);
    // The typed trade password goes (a screen went over the page, or the page went).
    void clearPassword();

    // The sheet is up, and the trade-password panel shows.
    bool isPop() const { return isPop_; }
    bool isInput() const { return isInput_; }

private:
    void toPasswordPanel();
    void backToSheet();
    void confirmCancel();
    void takeSheetDown();
    void closeOnExpiry();
    // The bottom edge the sheet rests on: the page's own (below the navigation bar).
    double sheetBottom() const;
    double pageWidth() const;

    std::weak_ptr<platform::View> pageView_;
    Handlers handlers_;
    bool isPop_ = false;
    bool isInput_ = false;
    std::shared_ptr<PayView> payView;
    std::shared_ptr<CommitPayView> comView;
    std::shared_ptr<JJKAlertView> alert;
    std::shared_ptr<JJKTipView> tipView;
    std::shared_ptr<platform::View> grayBCView;  // behind the dialogs; added while one shows
    std::shared_ptr<platform::View> coverView;   // under the sheet while it is up
};
