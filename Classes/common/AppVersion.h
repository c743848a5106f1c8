#pragma once

#include <string>

// The app version the bundle reports: the "appVersion" setting, else the built-in one.
std::string appShortVersion();

// True for the first caller after an install or an update: the version is then noted under
// `k_version`, so every later caller of the same version hears false.
bool checkFirstLaunchOfVersion();
