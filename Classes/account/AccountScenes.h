#pragma once

// Registers the account, assets and records storyboard scenes.
void registerAccountScenes();
