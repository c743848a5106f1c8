#pragma once

#include <optional>
#include <string_view>

#include "Platform/Foundation/Value.h"

// The figures of a server's answer as the client reads them.
//
// A figure is read with at most 6 decimals: a real number with more (a server's binary-float
// tail, 0.30000000000000004) is rounded to 6 as the answer is read (parse), so that what a
// screen shows or works out from it is the figure the server meant (0.3); a text with more is
// rounded where it is read as a figure (Decimal::fromValue) and otherwise shown as it came, as
// the server wrote it. More decimals are never a reason to refuse an answer.
//
// A figure of a magnitude beyond what the client computes with makes the answer malformed
// (withinRange), so that no later computation on a figure kept from it can overflow: the request
// road ends it as unreadable (the standard toast), and a cached answer that fails is not shown.
namespace AnswerFigures {

// The JSON container of an answer's bytes with its real numbers rounded to 6 decimals; nothing
// when the bytes are no JSON container.
std::optional<platform::Value> parse(std::string_view bytes);

// Whether every figure of an answer lies within Decimal's figure bounds: at most 12 digits
// before the point, once rounded to 6 decimals. Judged are the real numbers and the texts
// written as a decimal number with a point ("1234.56", "-0.5", "1,234,567.891"). Whole numbers
// and texts without a point (ids, card and order numbers, timestamps, counts) are not judged
// here; where one is read as a figure, Decimal::fromValue refuses it beyond the same bounds.
// A whole number written as a real (1797129000000.0, 1.797129e12, within the range of the
// integers an answer holds) or as a text with a point ("1797129000000.0") is an integer
// written another way, and is not judged either: a time in milliseconds has 13 digits in
// whichever form the server writes it.
bool withinRange(const platform::Value& answer);

}  // namespace AnswerFigures
