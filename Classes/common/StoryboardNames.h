#pragma once

// The storyboard most scenes of the app live in.
inline constexpr const char* kMainStoryboard = "Main";

// The trade records (a page of the account folder): where the cashier, the result pages and the
// being-checked state of folders below the account folder lead, by this scene name.
inline constexpr const char* kTradRecordScene = "TradRecordController";
