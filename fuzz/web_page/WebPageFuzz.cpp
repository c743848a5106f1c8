// A page and its address through the web view's engine: the first line of the input is the
// address the page is shown as coming from, the rest its HTML. The page is read, laid out and
// shown; its links and forms are resolved against the address and tapped, its meta refresh is
// let run. Nothing crashes; no page opens another app or a non-web address without a tap, and
// a link tapped is resolved to an address the view can ask about.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "Platform/Net/FakeHttpClient.h"
#include "Platform/Testing/ScreenDriver.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/HtmlDocument.h"
#include "Platform/UIKit/WebAddress.h"
#include "Platform/UIKit/WebView.h"
#include "fuzz/support/FuzzSupport.h"

using namespace std::chrono_literals;

namespace {

// Every address the page holds, taken apart and put together, resolved and escaped.
void handleAddresses(const std::string& base, const platform::HtmlDocument& page) {
    std::vector<std::string> references;
    if (page.refresh) references.push_back(page.refresh->url);
    for (const auto& form : page.forms) references.push_back(form.action);
    for (const auto& block : page.blocks) {
        for (const auto& item : block.items) {
            if (item.kind == platform::HtmlItem::Kind::Link) references.push_back(item.href);
        }
    }
    for (const auto& reference : references) {
        const std::string resolved = platform::resolveWebAddress(base, reference);
        const std::string escaped = platform::escapeWebAddress(resolved);
        // Escaping an escaped address changes nothing.
        if (platform::escapeWebAddress(escaped) != escaped) std::abort();
        platform::WebAddress::parse(escaped).toString();
        platform::WebAddress::parse(reference).withoutFragment();
        platform::isWebAddress(escaped);
        platform::webAddressScheme(reference);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto input = fuzzsupport::pieces(fuzzsupport::bytesOf(data, size), 2);
    const std::string base(input[0]);
    const std::string html(input[1]);
    handleAddresses(base, platform::HtmlDocument::parse(html));

    fuzzsupport::QuietPlatform platform;
    auto screen = std::make_shared<platform::ViewController>();
    platform::testing::ScreenDriver app(platform.scope, screen);
    auto web = std::make_shared<platform::WebView>(platform::Rect{0, 0, 375, 667});
    screen->view()->addSubview(web);
    // Every fetch answers with a plain page (the page itself again would refresh for ever).
    platform.scope.http().setDefaultAnswer(
        platform::FakeHttpClient::Answer::ok("<title>next</title><p>fetched</p><a href=\"sms:1\">tap</a>"));
    web->loadHTMLString(html, base);  // the app's own load, which may open what it is given
    app.runUntilIdle();
    const size_t openedByTheApp = platform::Application::shared().openedURLs().size();
    // The page's own refresh, with no tap: it may not open another app.
    app.advance(25h);
    if (platform::Application::shared().openedURLs().size() != openedByTheApp) std::abort();

    // A few taps on what the page shows as links and buttons.
    const auto buttons = app.findAll<platform::Button>();
    for (size_t i = 0; i < std::min<size_t>(buttons.size(), 4); ++i) {
        app.tap(*buttons[i]);
        app.advance(1s);
    }
    web->goBack();
    web->reload();
    app.advance(1s);
    return 0;
}
