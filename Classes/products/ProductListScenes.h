#pragma once

// Registers the investment tab's scenes (its root and the product lists) and the lists' cell
// interface file.
void registerProductListScenes();
