#pragma once

// Registers the wealth tool's pages that are created in code under the storyboard "Gallery",
// so that the tour can open them.
void registerWealthScenes();
