/*
 * Sets the three label properties that make a figure too wide for its label shrink first, then
 * widen.
 */
#include "Classes/ui/AmountLabel.h"

#include "Classes/ui/Metrics.h"

void keepFigureWhole(platform::Label& label) {
    label.setAdjustsFontSizeToFitWidth(true);
    label.setMinimumScaleFactor(Metrics::kFigureMinimumScale);
    label.setWidensIntoFreeSpace(true);
}
