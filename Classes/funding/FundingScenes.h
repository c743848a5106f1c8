#pragma once

// Registers the storyboard scenes of the funding and security screens.
void registerFundingScenes();
