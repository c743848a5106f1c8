#pragma once

// Registers the investment tab's scenes (the product lists), the lists' cell interface file
// and the older home container. Part of the home scenes.
void registerProductListScenes();
