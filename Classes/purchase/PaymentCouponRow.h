#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Classes/model/PayCoupon.h"
#include "Classes/net/RequestScope.h"
#include "Classes/purchase/PaymentFormat.h"
#include "Classes/purchase/PaymentSection.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Foundation/Value.h"

// The coupon row (鲸鲸券) of the order-confirm page and the coupon in use: a coupon is in use while
// its box is selected; a voucher (the newcomer coupon among them) or an interest ticket, whose
// extra earnings show in a line of their own below the expected earnings. The product line
// decides what may be chosen: the newcomer line's coupon is loaded and cannot be dropped, the
// lines without coupons take none, and the others choose in the coupon chooser. A voucher and
// a red packet exclude each other; a ticket combines with one.
class PaymentCouponRow : public PaymentSection {
public:
    static constexpr int64_t kBoxTag = 2701;

    struct Purchase {
        bool isJJB = false;  // the wealth tool takes no coupon: the row ignores touches
        paymentformat::ProductLine line = paymentformat::ProductLine::ordinary;
        std::string claimSn;
        std::string amount;               // as typed on the opener
        std::optional<PayCoupon> coupon;  // the opener's, not in use until the box is selected
    };
    // What a coupon decides for the red-packet row and the page's navigation.
    struct Handlers {
        // Opens the coupon chooser, whose choice comes back to couponChosenHandler.
        std::function<void()> openChooser;
        // The newcomer line takes no red packet: unselected, and the row ignores touches.
        std::function<void()> lockRedPacket;
        // A voucher drops the red packet.
        std::function<void()> dropRedPacket;
        // A ticket lets the red-packet row take touches again.
        std::function<void()> allowRedPacket;
    };

    // Lays the row into `pageView` a gap below `above` (the bottom of the row above).
    PaymentCouponRow(std::weak_ptr<const void> page, platform::View& pageView, double above,
                     Purchase purchase, Handlers handlers);
    double bottom() const { return awardView->frame().maxY(); }
    // Lays the ticket's earnings line into the page at `frame` (hidden until a ticket is in use).
    void placeTicketEarnings(platform::View& pageView, const platform::Rect& frame);

    // The check box and the arrow button.
    void clickAwardBtn();
    void jumpToAward();
    // A coupon from the chooser.
    void couponChosenHandler(const PayCoupon& coupon);
    // The ticket's extra earnings for a ticket of `ticketAmount` percent.
    void getInterest(const std::string& ticketAmount);
    void showSVP();
    // The newcomer line's coupon, from the `msg` of its answer: paid as 1999, shown as the server
    // gives its amount.
    void showNewcomerCoupon(platform::ValueRef msg);

    bool inUse() const { return awardBtn->isSelected(); }
    // The coupon in use while the box is selected; the one chosen last otherwise.
    const std::optional<PayCoupon>& payModel() const { return payModel_; }
    // The coupon is a voucher, not an interest ticket.
    bool isDiYongQuan() const { return isDiYongQuan_; }

private:
    void setEnabled(bool enabled);

    Purchase purchase_;
    Handlers handlers_;
    std::optional<PayCoupon> payModel_;
    bool isDiYongQuan_ = false;
    std::shared_ptr<platform::View> awardView;
    std::shared_ptr<platform::Button> awardBtn;  // the check box
    std::shared_ptr<platform::Button> juanBtn;   // the arrow button over the row's right part
    std::shared_ptr<platform::Label> cmmLable;
    std::shared_ptr<platform::Label> awardShouYi;  // the ticket's earnings
    // The ticket's earnings: a newer ticket's answer wins.
    RequestScope interest_{RequestScope::Policy::newestWins};
    platform::ScopedTimer refusalToast_;
};
