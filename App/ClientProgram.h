#pragma once

#include <memory>

#include "App/ProgramArguments.h"

namespace platform {
class Window;
}
namespace render {
class FrameRenderer;
}
class CountingHttpClient;

// What both programs do around the client: before the start, the configuration, the sandbox
// home folder, the phone's screen (its size and scale), the log's info lines (written only with --verbose),
// the real text metrics, the app's images (their sizes registered) and the HTTP client (counted, for the
// tour's waits); outside addresses the app asks to open are shown in a banner instead. Then the client's
// application delegate starts.
class ClientProgram {
public:
    // Throws platform::ConfigError, std::filesystem::filesystem_error.
    ClientProgram(const ProgramArguments& arguments, int argc, const char* const* argv);
    ~ClientProgram();

    // Gives the application the client's delegate and launches it.
    void launch();
    // Ends the app in order before the process ends: the delegate hears of the end, the
    // app's windows and screens (with their timers) go, and the background queue's thread is
    // joined while everything it may touch is still there.
    void shutdown();
    // The window the app shows: the key window, else the first one, else the delegate's.
    std::shared_ptr<platform::Window> shownWindow() const;

    render::FrameRenderer& renderer() { return *renderer_; }
    CountingHttpClient& http() { return *http_; }

private:
    std::shared_ptr<render::FrameRenderer> renderer_;
    std::shared_ptr<CountingHttpClient> http_;
};
