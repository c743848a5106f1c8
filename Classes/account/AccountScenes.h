#pragma once

#include <memory>

namespace platform {
class ViewController;
}

// The storyboard scenes of the account, assets and records screens.
inline constexpr const char* kRedeemViewScene = "RedeemViewController";
inline constexpr const char* kRedeemDetailScene = "RedeemDetailController";
inline constexpr const char* kRedeemRootRecordScene = "RedeemRootRecordController";
inline constexpr const char* kRedeemRecordScene = "RedeemRecordController";

// Registers the account, assets and records storyboard scenes.
void registerAccountScenes();

// A new controller of the scene `identifier`, from the storyboard `opener` came from when it
// has the scene, else from "Main"; null when neither has it.
std::shared_ptr<platform::ViewController> instantiateAccountScene(const platform::ViewController& opener,
                                                                  const char* identifier);
