#pragma once

#include "Platform/UIKit/Label.h"

// A label that shows an amount or a rate never cuts its figure: one too wide for the label is
// drawn in a smaller font, down to half its size, and only then takes the free room beside
// the label (platform::fitText). A figure cut to its first digits reads as another figure.
void keepFigureWhole(platform::Label& label);
