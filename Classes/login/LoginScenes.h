#pragma once

// Registers the login, registration and password screens' storyboard scenes, and the older
// home container's logged-out placeholder.
void registerLoginScenes();
