#pragma once

// Registers the gesture lock's interface files "LockView" and "TipsView" (built in code) with
// the storyboard registry.
void registerGestureNibs();
