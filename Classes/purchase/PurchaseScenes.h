#pragma once

// Registers the storyboard scenes of the purchase pages.
void registerPurchaseScenes();
