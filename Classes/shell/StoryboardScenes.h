#pragma once

#include "Classes/common/StoryboardNames.h"

// Registers every storyboard scene and interface file of the app (each subsystem's
// register...Scenes()). Called once at start, before any scene is instantiated; a test that
// opens scenes calls it after setting up its scope (every test starts with an empty registry).
void registerStoryboardScenes();
