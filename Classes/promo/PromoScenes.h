#pragma once

// Registers the promotion and information pages' storyboard scenes.
void registerPromoScenes();
