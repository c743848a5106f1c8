#pragma once

#include <optional>
#include <string>

#include "Platform/Foundation/Decimal.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/Utf16.h"

// What the wealth tool's transfer pages show and decide from the server's answers and the
// user's typing: pure functions, tested on their own.

// A field of an answer as a format's %@ prints it, except that a missing or null field is the
// empty text (a value the server did not give shows blank).
std::string jjbText(platform::ValueRef value);

// --- Transfer in -----------------------------------------------------------------------

// The title of a transfer in whose outcome is not known yet: the money may have been taken.
inline constexpr const char* kJJBInCheckingTitle = "转入结果确认中";

// The product figures of "jjb/into.htm" as the transfer-in page shows them.
struct JJBInFigures {
    std::string rate;      // "%@％"
    std::string people;    // "%@人"
    std::string invested;  // "%@元"
    std::string minimum;   // "起购金额%@元"
    std::string step;      // "递增金额%@元"
};
JJBInFigures jjbInFigures(platform::ValueRef product);

// "每日收益%@元，%@开始计算收益（每日计息）".
std::string jjbIncomeLine(platform::ValueRef interest, const std::string& calcDate);

// The minimum and step rule of a transfer in, in decimals, on the amount that is sent.
enum class JJBInRule {
    passes,
    belowMinimum,  // "金额应不小于起投金额!"
    offStep,       // "金额应为递增金额的倍数!"
    noProduct,     // no minimum known, or no step above 0: nothing can be judged
};
JJBInRule checkTransferInRule(const platform::Decimal& amount, platform::ValueRef product);
// The toast of a rule that does not pass ("" for passes and noProduct).
std::string jjbInRuleText(JJBInRule rule);

// --- Transfer out ----------------------------------------------------------------------

// The amount filter of the transfer-out page: the toast refusing a typed change of `before`
// (`range` replaced by `replacement`), or nothing when the change is taken. Deletions are
// always taken; otherwise the whole resulting text must be digits with at most one point, not
// first, and at most two decimals.
std::optional<std::string> jjbOutAmountRefusal(const std::string& before, platform::TextRange range,
                                               const std::string& replacement);

// The available amount of "jjb/product/redirectToredeem.htm": `amountCanOut` when it is above 0.
std::optional<platform::Decimal> jjbAvailable(platform::ValueRef amountCanOut);

// The local checks of 确认转出: a plain amount no greater than the available amount (0 when
// none is known), and a trade password of 6 to 18 characters.
bool jjbOutPasses(const std::string& amountText, const std::optional<platform::Decimal>& available,
                  const std::string& password);

// --- Transfer results ------------------------------------------------------------------

// One step of a result's three-step timeline.
struct JJBResultStep {
    std::string icon;
    std::string title;
    std::string time;
    bool titleGreen = false;
    bool lineBelowGreen = false;  // the connector to the next step (none after the third)
};

// A result view: the state image, its two lines and the timeline (empty for failures).
struct JJBResultView {
    std::string stateImage;
    std::string firstLine;
    std::string secondLine;
    std::optional<JJBResultStep> steps[3];
};

// Which view an answer of "jjb/payReturn.htm" or "jjb/outRecord.htm" draws.
enum class JJBResultKind { inPending, inSuccess, inError, outSuccess, outError };
JJBResultKind jjbInResultKind(platform::ValueRef msg);
JJBResultKind jjbOutResultKind(platform::ValueRef msg);

JJBResultView jjbInSuccessView(platform::ValueRef msg);
JJBResultView jjbOutSuccessView(platform::ValueRef msg);
// Whether a transfer-in success earns the first red-packet pop-up: `isFirstBidRedCashPacket`
// is the text "true" (the boolean true prints as 1 and does not count).
bool jjbShowsFirstRedPacket(platform::ValueRef msg);
