/*
 * Places the placeholder from 35% of the field's width, 2 points below the top of the bounds.
 */
#include "Classes/ui/JJKField.h"

using namespace platform;

Rect JJKField::placeholderRectForBounds(const Rect& bounds) const {
    return {0.35 * bounds.width(), bounds.y() + 2, bounds.width() - 10, bounds.height()};
}
