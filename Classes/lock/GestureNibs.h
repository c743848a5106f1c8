#pragma once

// Registers the gesture lock's interface files (built in code): the views "LockView" and
// "TipsView", and the scene "GestureGuideViewController" of the storyboard "Main".
void registerGestureNibs();
