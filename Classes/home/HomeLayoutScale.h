#pragma once

// The home floor cell and the home footer band scale their distances with the screen: the
// smaller of the main screen's width and height, divided by 320 (1 on a 320-point-wide phone,
// 1.171875 on a 375-point one).
double homeLayoutScale();
