#pragma once

// Registers the home page's storyboard scenes (the older home container).
void registerHomeScenes();
