#pragma once

#include <string>

#include "Platform/UIKit/Color.h"

// One segment of a PiechartDetchView: its colour and its share of the full circle as a decimal
// fraction in text ("0.2"). A text that does not read as a number counts as 0.
struct PiechartModel {
    platform::Color color;
    std::string perStr;
};
