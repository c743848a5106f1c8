/*
 * Checks how a window delivers touches. A view that handles touches gets began, moved, ended and
 * cancelled in its own coordinates, even once the finger leaves its bounds, and a view that does
 * not handle them passes them up to its superview. Tap recognizers fire on the nearest view first
 * and cancel the view's touches. A wandering or late second tap does not count. Controls change
 * value on a user tap but not on a change made in code. Image views show a placeholder until a
 * remote load for their latest address lands.
 */
#include "Platform/UIKit/Window.h"

#include <gtest/gtest.h>

#include "Platform/Net/FakeHttpClient.h"

#include "Platform/Testing/PlatformTestScope.h"
#include "Platform/UIKit/ImageCatalog.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/PageControl.h"
#include "Platform/UIKit/SegmentedControl.h"
#include "Platform/UIKit/Switch.h"
#include "Platform/UIKit/TapGestureRecognizer.h"

using namespace std::chrono_literals;
using platform::testing::PlatformTestScope;

namespace {

// Records its touches in its own coordinates, like a pattern grid.
class TraceView : public platform::View {
public:
    using View::View;
    // Each entry is the phase, then the point cut to whole numbers, for example "began 10,10".
    std::vector<std::string> log;

    void touchesBegan(const platform::Touches& t) override { record("began", t); }
    void touchesMoved(const platform::Touches& t) override { record("moved", t); }
    void touchesEnded(const platform::Touches& t) override { record("ended", t); }
    void touchesCancelled(const platform::Touches& t) override { record("cancelled", t); }

private:
    void record(const char* phase, const platform::Touches& touches) {
        // locationInView converts the window point into this view's coordinates. The window point
        // 30,110 on a frame at origin 20,100 gives 10,10.
        const platform::Point p = touches.at(0).locationInView(this);
        log.push_back(std::string(phase) + " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
    }
};

}  // namespace

TEST(TouchDeliveryTest, ACustomViewGetsTheWholeSequenceInItsOwnCoordinates) {
    PlatformTestScope scope;
    auto window = std::make_shared<platform::Window>();
    auto grid = std::make_shared<TraceView>(platform::Rect{20, 100, 300, 300});
    window->addSubview(grid);
    window->touchDown({30, 110});
    window->touchMove({130, 210});
    // The touch stays with the view it began in: 500,500 minus the origin 20,100 gives 480,400,
    // outside the 300-point bounds.
    window->touchMove({500, 500});  // outside: still this view's touch
    window->touchUp({500, 500});
    EXPECT_EQ(grid->log,
              (std::vector<std::string>{"began 10,10", "moved 110,110", "moved 480,400", "ended 480,400"}));
    window->touchDown({30, 110});
    // No move came after touchDown, so the cancel reports the down point, 10,10.
    window->touchCancel();
    EXPECT_EQ(grid->log.back(), "cancelled 10,10");
}

TEST(TouchDeliveryTest, UnhandledTouchesGoUpTheResponderChain) {
    PlatformTestScope scope;
    auto window = std::make_shared<platform::Window>();
    auto background = std::make_shared<TraceView>(platform::Rect{0, 0, 375, 667});
    auto plain = std::make_shared<platform::View>(platform::Rect{100, 100, 50, 50});
    window->addSubview(background);
    background->addSubview(plain);
    // tap returns the hit view, plain. Plain does not handle touches, so background logs them. Its
    // origin is 0,0, so its coordinates equal the window's.
    EXPECT_EQ(window->tap({110, 120}), plain);
    EXPECT_EQ(background->log, (std::vector<std::string>{"began 110,120", "ended 110,120"}));
}

TEST(TouchDeliveryTest, TapRecognizersNearestFirstCancelTheViewsTouchesAndCountTaps) {
    PlatformTestScope scope;
    auto window = std::make_shared<platform::Window>();
    auto cover = std::make_shared<TraceView>(platform::Rect{0, 0, 375, 667});
    auto icon = std::make_shared<platform::ImageView>(platform::Rect{27, 65, 60, 78});
    icon->setUserInteractionEnabled(true);
    icon->setTag(3);
    window->addSubview(cover);
    cover->addSubview(icon);
    std::vector<std::string> fired;
    cover->addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>(
        [&](platform::GestureRecognizer&) { fired.push_back("cover"); }));
    icon->addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>(
        [&](platform::GestureRecognizer& r) { fired.push_back("icon " + std::to_string(r.view()->tag())); }));

    // 30,70 lies inside the icon (x 27 to 87, y 65 to 143). Only the icon's recognizer fires, with
    // its view's tag 3, and the cover's does not.
    window->tap({30, 70});
    // 200,400 is outside the icon, so the cover's recognizer fires.
    window->tap({200, 400});
    EXPECT_EQ(fired, (std::vector<std::string>{"icon 3", "cover"}));
    // The icon passes its touches up to the cover; the recognisers cancel them both times.
    EXPECT_EQ(cover->log, (std::vector<std::string>{"began 30,70", "cancelled 30,70", "began 200,400",
                                                    "cancelled 200,400"}));

    // A finger that wanders is no tap.
    window->touchDown({200, 400});
    // A 60-point move is too far for a tap. The touch ends normally and nothing is cancelled.
    window->touchMove({260, 400});
    window->touchUp({260, 400});
    EXPECT_EQ(fired.size(), 2u);
    EXPECT_EQ(cover->log.back(), "ended 260,400");
    // So is one lifted far away with no move reported on the way.
    window->touchDown({200, 400});
    // Lifting 120 points from the down point also fails, even with no move event between.
    window->touchUp({320, 400});
    EXPECT_EQ(fired.size(), 2u);
    EXPECT_EQ(cover->log.back(), "ended 320,400");

    // Double taps: the second tap must come soon after the first.
    auto twice = std::make_shared<platform::TapGestureRecognizer>(
        [&](platform::GestureRecognizer&) { fired.push_back("double"); });
    twice->setNumberOfTapsRequired(2);
    twice->setCancelsTouchesInView(false);
    // Removes the single-tap recognizer, so only the double-tap one can fire from here on.
    cover->removeGestureRecognizer(*cover->gestureRecognizers().front());
    cover->addGestureRecognizer(twice);
    window->tap({200, 400});
    scope.advance(500ms);
    // This tap comes 500 ms after the first, which is too late to pair with it; nothing fires.
    window->tap({200, 400});
    EXPECT_EQ(fired.size(), 2u);
    scope.advance(200ms);
    // This tap comes 200 ms after the previous one, which is soon enough to make a double tap.
    window->tap({200, 400});
    EXPECT_EQ(fired.back(), "double");
    EXPECT_EQ(cover->log.back(), "ended 200,400");
}

TEST(TouchDeliveryTest, ControlsChangeTheirValueOnTapAndSendValueChanged) {
    PlatformTestScope scope;
    auto window = std::make_shared<platform::Window>();
    auto gesture = std::make_shared<platform::Switch>(platform::Rect{300, 20, 10, 10});
    auto segments = std::make_shared<platform::SegmentedControl>(
        std::vector<std::string>{"热门推荐", "债权产品", "公募基金"});
    // Three segments across 345 points are 115 wide each. x 250 is 235 into the control, so it
    // lands in segment 2 (230 to 345).
    segments->setFrame({15, 100, 345, 44});
    segments->setSelectedSegmentIndex(0);
    auto pages = std::make_shared<platform::PageControl>(platform::Rect{0, 200, 375, 37});
    // With four pages, a tap right of the centre advances one page and a tap left of it goes back.
    // On page 0 the left tap can go no lower, so it sends no event.
    pages->setNumberOfPages(4);
    for (const auto& v : std::vector<std::shared_ptr<platform::View>>{gesture, segments, pages})
        window->addSubview(v);
    std::string changes;
    gesture->addAction(platform::ControlEvent::ValueChanged,
                       [&](platform::Control&) { changes += "switch "; });
    segments->addAction(platform::ControlEvent::ValueChanged,
                        [&](platform::Control&) { changes += "segment "; });
    pages->addAction(platform::ControlEvent::ValueChanged, [&](platform::Control&) { changes += "page "; });

    // The switch ignores the 10x10 size it was given and takes 51x31, keeping the origin.
    EXPECT_EQ(gesture->frame(), (platform::Rect{300, 20, 51, 31}));
    window->tap({320, 30});
    EXPECT_TRUE(gesture->isOn());
    window->tap({250, 120});
    EXPECT_EQ(segments->selectedSegmentIndex(), 2);
    // Tapping the segment already selected changes nothing and sends no ValueChanged.
    window->tap({250, 120});  // the selected one again: no change
    window->tap({10, 210});   // left half on the first page: stays
    window->tap({300, 210});
    EXPECT_EQ(pages->currentPage(), 1);
    EXPECT_EQ(changes, "switch segment page ");

    // Value changes made in code send no ValueChanged event.
    gesture->setOn(false);  // in code: no event
    // An index past the three segments leaves no segment selected.
    segments->setSelectedSegmentIndex(7);
    EXPECT_EQ(segments->selectedSegmentIndex(), platform::SegmentedControl::kNoSegment);
    EXPECT_EQ(changes, "switch segment page ");
}

TEST(TouchDeliveryTest, RemoteImageShowsThePlaceholderAndOnlyTheLatestAddressLands) {
    PlatformTestScope scope;
    // Holds each load's completion by URL, so the test chooses when and how each load finishes.
    std::map<std::string, platform::ImageCatalog::Done> pending;
    scope.images().setRemoteFetcher(
        [&](const std::string& url, platform::ImageCatalog::Done done) { pending[url] = std::move(done); });
    auto cell = std::make_shared<platform::ImageView>(platform::Rect{20, 50, 40, 40});
    cell->setImageUrl("https://img/a.png", platform::Image::named("zhaocj"));
    EXPECT_EQ(cell->image().name(), "zhaocj");
    cell->setImageUrl("https://img/b.png", platform::Image::named("jingjb"));  // reused for another row

    auto bytes = std::make_shared<const std::string>("png");
    // a's load finishes after the cell moved on to b; only the latest address's result is applied.
    pending["https://img/a.png"](platform::Image::fromData(bytes, {40, 40}, "https://img/a.png"));
    EXPECT_EQ(cell->image().name(), "jingjb") << "the earlier row's image never lands";
    // A failed load (nullopt) leaves the placeholder in place.
    pending["https://img/b.png"](std::nullopt);
    EXPECT_EQ(cell->image().name(), "jingjb") << "a failed load keeps the placeholder";
    // Given no placeholder, and the load for c then sets the image and its source URL.
    cell->setImageUrl("https://img/c.png");
    pending["https://img/c.png"](platform::Image::fromData(bytes, {40, 40}, "https://img/c.png"));
    EXPECT_EQ(cell->image().sourceUrl(), "https://img/c.png");
    EXPECT_EQ(cell->imageUrl(), "https://img/c.png");
}

TEST(TouchDeliveryTest, RemoteImagesComeThroughTheNetworkImageLoaderByDefault) {
    PlatformTestScope scope;
    // The fake client answers after one second, so the placeholder shows until then.
    scope.http().respond("floor.png", platform::FakeHttpClient::Answer::ok("PNGDATA").after(1s));
    // A 404 answer counts as a failed load, so the other view keeps its placeholder.
    scope.http().respond("missing.png", platform::FakeHttpClient::Answer::ok("", 404));
    auto product = std::make_shared<platform::ImageView>(platform::Rect{20, 50, 40, 40});
    auto other = std::make_shared<platform::ImageView>(platform::Rect{20, 50, 40, 40});
    product->setImageUrl("https://cdn/floor.png", platform::Image::named("zhaocj"));
    other->setImageUrl("https://cdn/missing.png", platform::Image::named("yitongj"));
    EXPECT_EQ(product->image().name(), "zhaocj");
    // Advancing the clock lets the delayed answer arrive and replace the placeholder with the
    // fetched bytes.
    scope.advance(1s);
    ASSERT_TRUE(product->image().data());
    EXPECT_EQ(*product->image().data(), "PNGDATA");
    EXPECT_EQ(other->image().name(), "yitongj");
}
