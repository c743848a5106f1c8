#pragma once

// The storyboard most scenes of the app live in.
inline constexpr const char* kMainStoryboard = "Main";
