#pragma once

// Registers the claim pages' storyboard scenes: the detail page (under two layouts) and the
// claim's information pages.
void registerClaimScenes();
