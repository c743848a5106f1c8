#pragma once

// The storyboard scenes of the asset summary and redemption screens.
inline constexpr const char* kAssetListScene = "AssetListViewController";
inline constexpr const char* kAssetViewScene = "AssetViewController";
inline constexpr const char* kReturnViewScene = "ReturnViewController";
inline constexpr const char* kReturnRootRecordScene = "ReturnRootRecordController";
inline constexpr const char* kReturnRecordScene = "ReturnRecordViewController";
inline constexpr const char* kReturnDetailScene = "ReturnDetailController";

// Registers them in "Main".
void registerAssetScenes();
