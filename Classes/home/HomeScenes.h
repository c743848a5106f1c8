#pragma once

// Registers the home and product catalogue's storyboard scenes.
void registerHomeScenes();
