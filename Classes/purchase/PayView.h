#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Classes/purchase/PayModel.h"
#include "Classes/purchase/PaySplit.h"
#include "Classes/ui/JYCountDownView.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Decimal.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/View.h"

// The pay sheet of the order-confirm page: the amount due, the available balance and the bound
// card with its limits, the split between the two (PaySplit), and the countdown of the time
// left to pay the order. It reports the user's confirm and close taps and the end of the
// countdown through its blocks (each run only when set) and makes no requests.
//
// The page creates it once (payView), calls choosePay for every order it creates, starts the
// countdown 300 s ahead and stops it (stopCountdown) whenever the sheet goes down. The
// countdown runs on a dispatch timer off the main run loop; every display update and the
// expiry reach the sheet on the main run loop, and a stopped countdown neither ticks nor
// expires afterwards.
class PayView : public platform::View {
    struct Private {};

public:
    static constexpr double kHeight = 460;

    static std::shared_ptr<PayView> payView();
    explicit PayView(Private);

    // Shows the payment state's balance B and amount to pay P and chooses the split the sheet
    // opens with; every split goes into the payment state's balance and card parts.
    void choosePay();
    void choosePay(const platform::Decimal& balance, const platform::Decimal& payMoney);
    // Taps on the balance and card rows (a locked row ignores them).
    void switchBalance();
    void switchCard();
    // The confirm and close buttons.
    void clickPay();
    void exitButtonClicked();
    // Shows the logo and the name of `bankName`'s bank (the last row of the bank table for a
    // name it does not hold).
    void bankIcon();

    // The countdown. The count starts at the whole seconds left after the current one, so an
    // end date 300 s ahead shows 04:59 at once, 00:01 after 298 s and expires 299 s after the
    // start; an end date less than a second ahead, or past, expires at once. A new end date
    // replaces a running count.
    void countDownViewWithEndData(platform::WallTime endDate);
    // The same to midnight starting the day "yyyy-MM-dd"; another text starts nothing.
    void countDownViewWithEndString(const std::string& endString);
    // Counts down `seconds` truncated toward zero; 0 or less expires at once.
    void fireWithTimeIntervar(double seconds);
    // Stops the countdown: no later tick, no expiry.
    void stopCountdown();
    bool isCounting() const { return countDown_->isCounting(); }

    // ",###.00;" of an amount text: grouped, two decimals, no zero before the point (".50");
    // missing, unreadable or zero gives "0.00".
    static std::string positiveFormat(const std::string& amountText);

    void layoutSubviews() override;

    // The shared payment state (taken at the first choosePay() when unset).
    std::shared_ptr<PayModel> payModel;
    std::string bankName;
    std::function<void()> exitBtnClicked;
    std::function<void()> payButtonClicked;
    std::function<void()> TimerStopComplete;

    // The split chosen now (the balance and card parts to pay).
    const PaySplit& split() const { return split_; }

    // What the sheet shows; the page fills cardNum and limitLable.
    const std::shared_ptr<platform::Button>& close() const { return close_; }
    const std::shared_ptr<platform::Button>& confirmPay() const { return confirmPay_; }
    const std::shared_ptr<platform::Label>& sumLable() const { return sumLable_; }
    const std::shared_ptr<platform::Label>& balanceCount() const { return balanceCount_; }
    const std::shared_ptr<platform::Button>& balanceBtn() const { return balanceBtn_; }
    const std::shared_ptr<platform::Label>& accountLable() const { return accountLable_; }
    const std::shared_ptr<platform::Button>& cardBtn() const { return cardBtn_; }
    const std::shared_ptr<platform::Label>& cardLable() const { return cardLable_; }
    const std::shared_ptr<platform::ImageView>& cardIcon() const { return cardIcon_; }
    const std::shared_ptr<platform::Label>& bankLable() const { return bankLable_; }
    const std::shared_ptr<platform::Label>& cardNum() const { return cardNum_; }
    const std::shared_ptr<platform::Label>& limitLable() const { return limitLable_; }
    std::shared_ptr<platform::Label> minute() const { return countDown_->minuteLabel(); }
    std::shared_ptr<platform::Label> second() const { return countDown_->secondLabel(); }

private:
    void build();
    void connect();
    void showSplit(PaySplit split);
    void countdownEnded();

    PaySplit split_;
    std::shared_ptr<platform::Label> title_;
    std::shared_ptr<platform::Button> close_;
    std::shared_ptr<platform::Label> timeTitle_;
    std::shared_ptr<JYCountDownView> countDown_;
    std::shared_ptr<platform::Label> sumTitle_;
    std::shared_ptr<platform::Label> sumLable_;
    std::shared_ptr<platform::View> balanceRow_;
    std::shared_ptr<platform::ImageView> balanceIcon_;
    std::shared_ptr<platform::Label> balanceCount_;
    std::shared_ptr<platform::Label> accountLable_;
    std::shared_ptr<platform::Button> balanceBtn_;
    std::shared_ptr<platform::View> cardRow_;
    std::shared_ptr<platform::ImageView> cardIcon_;
    std::shared_ptr<platform::Label> bankLable_;
    std::shared_ptr<platform::Label> cardNum_;
    std::shared_ptr<platform::Label> limitLable_;
    std::shared_ptr<platform::Label> cardLable_;
    std::shared_ptr<platform::Button> cardBtn_;
    std::shared_ptr<platform::Button> confirmPay_;
};
