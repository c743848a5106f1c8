#pragma once

#include "Platform/Foundation/Value.h"

// Whether every figure of an answer lies within what the client computes with, so that no
// later computation on a figure kept from it can overflow. An answer that fails is malformed:
// the request road ends it as unreadable (the standard toast), and a cached answer that fails
// is not shown.
//
// Judged are the real numbers and the texts written as a decimal number with a point
// ("1234.56", "-0.5", "1,234,567.891"): each must read as a figure within Decimal's figure
// bounds (at most 12 digits before the point, 6 significant ones after it). Whole numbers and
// texts without a point (ids, card and order numbers, timestamps, counts) are not judged here;
// where one is read as a figure, Decimal::fromValue refuses it beyond the same bounds.
namespace AnswerFigures {

bool withinRange(const platform::Value& answer);

}  // namespace AnswerFigures
