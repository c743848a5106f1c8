/*
 * Sets up the process-wide platform services the client needs, then starts the app. The
 * constructor installs, in order, the log level, the configuration, the sandbox home, the main
 * screen, the text measurer, the images and renderer, the counting HTTP client, a snapshot source
 * and a URL handler. launch then gives the application its delegate. shownWindow chooses the
 * window to draw, for both the snapshot source and outside callers. shutdown takes the installed
 * pieces down in a fixed order, and the destructor clears the snapshot source again because its
 * lambda captures this object.
 */
#include "App/ClientProgram.h"

#include <QImage>

#include "App/CountingHttpClient.h"
#include "Classes/shell/ClientAppDelegate.h"
#include "Classes/ui/ScreenSnapshot.h"
#include "Platform/Foundation/Config.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/Log.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Foundation/Sandbox.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/Banner.h"
#include "Platform/UIKit/ImageCatalog.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/TextMeasurer.h"
#include "Platform/UIKit/Window.h"
#include "Render/FrameRenderer.h"
#include "Render/ImageLibrary.h"
#include "Render/QtTextMeasurer.h"

ClientProgram::ClientProgram(const ProgramArguments& arguments, int argc, const char* const* argv) {
    // A run speaks of its requests only when asked to; what went wrong is always told.
    platform::Log::setInfoEnabled(arguments.verbose);
    platform::Config::loadAtStart(argc, argv);
    // An empty --home falls back to the sandbox's default home.
    platform::Sandbox::setHome(arguments.home.empty() ? platform::Sandbox::defaultHome() : arguments.home);
    // The phone it runs as: every screen lays itself out for its size from the start.
    platform::Screen::installMain(arguments.phoneScreen());

    platform::TextMeasurer::install(std::make_shared<render::QtTextMeasurer>());
    auto images = std::make_shared<render::ImageLibrary>(
        arguments.images.empty() ? render::ImageLibrary::defaultFolder() : arguments.images);
    images->registerSizes(platform::ImageCatalog::shared());
    renderer_ = std::make_shared<render::FrameRenderer>(images);

    // Wraps whichever HTTP client is installed at this moment and then replaces it, so every
    // request made after this line passes through the counter.
    http_ = std::make_shared<CountingHttpClient>(platform::HttpClient::sharedPtr());
    platform::HttpClient::install(http_);

    // What the window shows, for the screens that cover it with a blurred picture of itself.
    ScreenSnapshots::install([this]() -> std::optional<ScreenSnapshot> {
        const auto window = shownWindow();
        if (!window) return std::nullopt;
        const double scale = platform::Screen::main().scale();
        // Converting to ARGB32 makes each pixel one 32-bit word, which the row copy below relies
        // on; for example, a 375x667-point window at scale 2 gives 750x1334 pixels, or 1,000,500
        // words.
        const QImage frame = renderer_->render(*window, scale).convertToFormat(QImage::Format_ARGB32);
        ScreenSnapshot snapshot;
        snapshot.width = frame.width();
        snapshot.height = frame.height();
        snapshot.scale = scale;
        snapshot.pixels.reserve(size_t(frame.width()) * size_t(frame.height()));
        // Rows are copied one at a time through constScanLine, so the copy follows the image's own
        // row layout instead of treating the pixels as one block.
        for (int y = 0; y < frame.height(); ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(frame.constScanLine(y));
            snapshot.pixels.insert(snapshot.pixels.end(), row, row + frame.width());
        }
        return snapshot;
    });

    // Nothing leaves the program: a phone call or a web page the app asks for is shown.
    platform::Application::shared().setOpenURLHandler([](const std::string& url) {
        // Every URL is handled here: it appears in a banner, and the handler reports it as
        // handled, so nothing is opened outside the program.
        platform::Banner::show(platform::Banner::Style::Message, "外部链接（未打开）", url);
        return true;
    });
}

ClientProgram::~ClientProgram() {
    // Clearing the source means it can no longer be called once this object, which its lambda
    // captures, is gone.
    ScreenSnapshots::install({});
}

void ClientProgram::launch() {
    auto& application = platform::Application::shared();
    application.setDelegate(makeClientAppDelegate());
    application.launch();
}

void ClientProgram::shutdown() {
    platform::Application::shared().terminate();
    // Draining right after terminate lets the tasks queued by the end of the app run while the
    // application is still installed.
    platform::RunLoop::main().runUntilIdle();
    ScreenSnapshots::install({});
    platform::Application::install(nullptr);
    platform::RunLoop::main().runUntilIdle();
    platform::DispatchQueue::installGlobal(nullptr);
}

// Returns null when there is no key window, no window and no delegate window, as before launch;
// the caller then paints black or takes no snapshot.
std::shared_ptr<platform::Window> ClientProgram::shownWindow() const {
    auto& application = platform::Application::shared();
    if (auto key = application.keyWindow()) return key;
    if (auto first = application.firstWindow()) return first;
    if (auto delegate = application.delegate()) return delegate->window();
    return nullptr;
}
