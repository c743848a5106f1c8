#pragma once

// Registers the app shell's storyboard scenes.
void registerShellScenes();
