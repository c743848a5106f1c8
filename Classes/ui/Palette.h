#pragma once

#include "Platform/UIKit/Color.h"

// The app's colours, named by what they colour. Screens take their colours from here rather than
// writing them out, so that the brand's orange is one name wherever it shows. Colours that look
// alike but differ in value stay separate names: every screen keeps the exact colour it has
// always shown. A colour that is one of the platform's named colours (Color::red(),
// Color::gray(), Color::systemTint(), ...) is used by that name.
namespace Palette {

using Color = platform::Color;

// The brand.
inline constexpr Color kBrandOrange = Color::rgb255(236, 106, 0);  // figures, selected tabs, the main action
inline constexpr Color kBrandBlue = Color::rgb255(0, 144, 219);  // links, hotlines, tints, the second action

// Text on light backgrounds, darkest first.
inline constexpr Color kTextDark = Color::rgb255(51, 51, 51);       // titles and values
inline constexpr Color kTextMedium = Color::rgb255(102, 102, 102);  // a dialog's message, a list's note
inline constexpr Color kTextGrey = Color::rgb255(118, 118, 118);    // captions and second lines
inline constexpr Color kTextLight = Color::rgb255(153, 153, 153);   // small captions, unselected page titles
inline constexpr Color kTextHint = Color::rgba(0.63, 0.63, 0.63);   // the hints under the claim's buy field

// Backgrounds.
inline constexpr Color kBackgroundGrey = Color::rgb255(242, 242, 242);  // the home pages, the order page
inline constexpr Color kBackgroundPale = Color::withWhite(0.96);        // the 鲸鲸宝 and account pages
inline constexpr Color kBackgroundCool =
    Color::rgba(0.92, 0.92, 0.93);  // the card pages, the red-packet list
inline constexpr Color kTranslucentCover = Color::rgb255(248, 248, 248, 0.96);  // the blur view's cover

// Lines and borders.
inline constexpr Color kSeparator = Color::rgb255(220, 220, 220);     // between a page's blocks
inline constexpr Color kBorderGrey = Color::rgba(0.9, 0.91, 0.91);    // outlined buttons on white
inline constexpr Color kButtonBorder = Color::rgba(0.89, 0.89, 0.9);  // the 我的 tab's outlined buttons
inline constexpr Color kFormLine = Color::rgba(0.93, 0.93, 0.93);     // the session forms' lines
inline constexpr Color kCardFormLine = Color::withWhite(0.85);        // the bind-card form's lines

// What dims the page behind a dialog, overlay or sheet.
inline constexpr Color kDimmingCover = Color::rgba(0, 0, 0, 0.4);

// Buttons and accents beside the brand's.
inline constexpr Color kActionOrange = Color::rgb255(255, 126, 0);  // the account and card pages' buttons
inline constexpr Color kRateOrange = Color::rgb255(255, 102, 0);    // the product lists' rates and times
inline constexpr Color kSessionBlue =
    Color::rgba(0.19, 0.49, 0.79);                                   // the session pages, home's selected tab
inline constexpr Color kSkyBlue = Color::rgba(0.21, 0.73, 1);        // registration's links and heading
inline constexpr Color kCardFormBlue = Color::rgb255(48, 125, 201);  // the card and real-name forms' buttons

// The start pages.
inline constexpr Color kLaunchPurple = Color::rgba(0.35, 0.26, 0.62);        // the 注册 titles
inline constexpr Color kLaunchButtonPurple = Color::rgba(0.32, 0.24, 0.55);  // the 登录 button

// The home pages.
inline constexpr Color kHomeTagText = Color::rgb255(250, 118, 104);  // a list row's tag
// The 活期 figure of a list row, blue taken as 19/155 as the row has always drawn it.
inline constexpr Color kHomeDemandOrange = Color::rgba(253 / 255.0, 140 / 255.0, 19 / 155.0);
inline constexpr Color kRecommendBar = Color::rgb255(200, 55, 213);        // the featured page's bar
inline constexpr Color kNewcomerBadge = Color::rgb255(231, 68, 70, 0.95);  // 新手专享

// The asset pages' dark blue header blocks (我的资产, 鲸鲸宝, the asset list).
inline constexpr Color kAssetsBlock = Color::rgba(0.21, 0.32, 0.53);
inline constexpr Color kAssetsStrip = Color::rgba(0.18, 0.29, 0.47);
inline constexpr Color kAssetsCaption = Color::rgba(0.56, 0.61, 0.71);
inline constexpr Color kP2pAmountBlock = Color::rgba(0.21, 0.31, 0.53);
inline constexpr Color kP2pAmountButton = Color::rgba(0.48, 0.58, 0.75);
inline constexpr Color kP2pRepaying = Color::rgba(0.4, 0.74, 0.35);  // 还款中
inline constexpr Color kP2pExpected = Color::rgba(0.99, 0.4, 0.41);  // a plan's expected period
// The asset pie's shares: 鲸鲸宝, claims, fund plans, transferred claims.
inline constexpr Color kShareJjb = Color::rgba(0.56, 0.81, 0.64);
inline constexpr Color kShareClaims = Color::rgba(1.0, 0.58, 0.62);
inline constexpr Color kShareFunds = Color::rgba(0.6, 0.74, 0.89);
inline constexpr Color kShareTransfers = Color::rgba(0.98, 0.85, 0.55);

// The 鲸鲸宝 pages.
inline constexpr Color kJjbBlue = Color::rgba(0.06, 0.74, 0.94);       // the account's band, the links
inline constexpr Color kJjbStepDone = Color::rgba(0.41, 0.78, 0.01);   // a result's reached step
inline constexpr Color kJjbStepAhead = Color::rgba(0.79, 0.78, 0.78);  // a result's later step

// The fund plans.
inline constexpr Color kFundBlue = Color::rgba(0.15, 0.52, 0.78);  // accents, and the paged tabs' default
inline constexpr Color kFundProgress = Color::rgba(0, 0.56, 0.87);
inline constexpr Color kFundHeadingStrip = Color::rgba(0.88, 0.90, 0.90);
inline constexpr Color kFundBuyDisabled = Color::rgba(0.95, 0.74, 0.58);

// Recharge, withdrawal and the card.
inline constexpr Color kStageDone = Color::rgb255(105, 200, 2);  // a withdrawal's reached stage
inline constexpr Color kChargeWrapper = Color::withWhite(0.95);  // behind the recharge's progress
inline constexpr Color kChargeCountdown = Color::rgb255(25, 25, 25, 0.6);
inline constexpr Color kCardDigits = Color::rgba(0.98, 0.86, 0.87);  // the card face's masked digits
inline constexpr Color kCardNote = Color::withWhite(0.44);           // the bind-card form's note
inline constexpr Color kAgreementText = Color::withWhite(0.3);       // the payment service's agreement

// Ordering and paying.
inline constexpr Color kPayOrange = Color::rgb255(238, 115, 47);        // amounts to pay, home list's rates
inline constexpr Color kPayResultOrange = Color::rgb255(250, 114, 45);  // the wait and result pages
inline constexpr Color kPayContinue = Color::rgb255(79, 155, 4);        // 继续付款
inline constexpr Color kPayWaitBackground = Color::rgb255(223, 223, 223);
inline constexpr Color kPaySheetRow = Color::rgb255(247, 247, 247);  // the pay sheet's balance and card rows
inline constexpr Color kPasswordField = Color::rgb255(235, 235, 235);  // the pay dialog's password field
inline constexpr Color kPasswordPlaceholder = Color::rgb255(110, 110, 110);
inline constexpr Color kPasswordForgotten = Color::rgb255(74, 121, 194);    // 忘记密码?
inline constexpr Color kPayDialogCover = Color::rgb255(45, 45, 45, 0.7);    // behind the order page's dialogs
inline constexpr Color kPaySheetCover = Color::rgb255(118, 118, 118, 0.5);  // behind the pay sheet
inline constexpr Color kCancelGrey = Color::withWhite(0.88);                // a dialog's grey 返回 button
inline constexpr Color kCancelTitle = Color::withWhite(0.56);

// Red packets and coupons.
inline constexpr Color kPacketYellow = Color::rgba(1, 0.95, 0.53);   // amounts and the send button
inline constexpr Color kPacketRed = Color::rgba(0.93, 0.28, 0.28);   // the send button's title
inline constexpr Color kPacketDate = Color::rgba(1, 0.9, 0.42);      // a usable packet's dates
inline constexpr Color kPacketButton = Color::rgba(1, 0.99, 0.7);    // a usable packet's button
inline constexpr Color kPacketUsed = Color::rgba(0.76, 0.76, 0.76);  // a used packet's figures, button
inline constexpr Color kPacketUsedDate = Color::rgba(0.64, 0.64, 0.64);
inline constexpr Color kAwardAmber = Color::rgb255(254, 168, 54);  // a large coupon, the claim's extra rate
inline constexpr Color kCouponTeal = Color::rgb255(0, 205, 205);   // a small coupon's amount
inline constexpr Color kRateCoupon = Color::rgb255(253, 134, 94);  // a rate coupon's amount
// A friend who has invested (已投资): a green that reads on white (4.6:1), where the platform's
// pure green barely shows (1.4:1).
inline constexpr Color kInvitedInvested = Color::rgb255(0, 136, 0);

// The share sheet; opaque, so that no text of the page under it shows through across its own.
inline constexpr Color kShareSheet = Color::rgb255(252, 252, 252);
inline constexpr Color kShareCancel = Color::rgb255(0, 163, 242);
inline constexpr Color kShareDestructive = Color::rgb255(255, 68, 79);
inline constexpr Color kShareListCancel = Color::rgb255(186, 186, 186);
inline constexpr Color kShareButtonBorder = Color::rgba(0, 0, 0, 0.8);

// The gesture lock.
inline constexpr Color kLockBackground = Color::rgb255(26, 43, 72);
inline constexpr Color kLockPoint = Color::rgb255(122, 203, 241);

}  // namespace Palette
