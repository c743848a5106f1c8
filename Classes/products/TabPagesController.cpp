/*
 * Runs the investment tab's segmented container. On load it builds the control, sends the count
 * request without waiting for it, and fills the control with the hot and claim lists, choosing the
 * first. Segment i stands for child i, because pushViewController appends a segment and its child
 * together and a selection indexes the children by the segment number. Choosing a segment goes
 * through segmentedControlSelected to setSelectedViewControllerIndex, which shows that child's
 * view below the control. When the counts arrive, didGetCounts retitles the first two segments and
 * may append the fund list.
 */
#include "Classes/products/TabPagesController.h"

#include "Classes/common/StoryboardNames.h"
#include "Classes/fund/FundRoutes.h"
#include "Classes/net/APISDK.h"
#include "Classes/products/FreshmanProductListVC.h"
#include "Classes/products/ProductListController.h"
#include "Classes/ui/DarkNavigationBar.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/Storyboard.h"

using namespace platform;

namespace {

constexpr double kControlTop = 10;
constexpr double kControlHeight = 44;
// The children's views start under the control.
constexpr double kChildTop = 64;

// An empty count gives the bare title. A count of 12 gives "热门推荐(12)".
std::string withCount(const char* title, const std::optional<int32_t>& count) {
    if (!count) return title;
    return std::string(title) + "(" + std::to_string(*count) + ")";
}

}  // namespace

std::string TabPagesController::hotTitle(const std::optional<int32_t>& count) {
    return withCount("热门推荐", count);
}

std::string TabPagesController::claimTitle(const std::optional<int32_t>& count) {
    return withCount("债权产品", count);
}

void TabPagesController::viewDidLoad() {
    ViewController::viewDidLoad();
    // Cleared before buildTagPage, so the children built on load are the hot and claim lists; the
    // fund list comes from the count answer.
    showFpList = false;
    useDarkNavigationBar(*this);
    buildTagPage();
}

void TabPagesController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    // The container is laid out below the bars after the first child was shown: the child
    // follows, so that its list ends where the container does.
    if (selectedViewController_ && selectedViewController_->isViewLoaded() &&
        selectedViewController_->view()->superview() == view())
        selectedViewController_->view()->setFrame(childFrame());
}

void TabPagesController::viewWillAppear(bool animated) {
    (void)animated;
}

StatusBarStyle TabPagesController::preferredStatusBarStyle() const {
    return StatusBarStyle::LightContent;
}

void TabPagesController::buildTagPage() {
    // A second call finds the control and returns, so the request and the children are made once
    // per controller.
    if (segmentedControl_) return;
    segmentedControl_ = std::make_shared<SegmentedControl>();
    segmentedControl_->setTintColor(Palette::kBrandBlue);
    placeControl();
    segmentedControl_->setSelectedSegmentIndex(0);
    TextAttributes selected;
    selected.foregroundColor = Color::white();
    selected.font = Font::named("Helvetica", 16);
    segmentedControl_->setTitleTextAttributes(selected, ControlState::Selected);
    TextAttributes normal;
    normal.foregroundColor = Palette::kBrandBlue;
    normal.font = Font::named("Helvetica", 16);
    segmentedControl_->setTitleTextAttributes(normal, ControlState::Normal);
    view()->addSubview(segmentedControl_);

    // The segments show at once; the counts come into their titles when the server answers.
    APISDK::getRecommendProductCount(
        [self = weakSelf<TabPagesController>()](const std::optional<Value>& answer) {
            // The screen is held weakly, so an answer that arrives after the screen is gone is
            // dropped.
            if (auto screen = self.lock()) screen->didGetCounts(answer);
        });
    getDoubleVC();

    segmentedControl_->addAction(
        ControlEvent::ValueChanged,
        [self = weakSelf<TabPagesController>()](Control& sender) {
            // A sender that is not a SegmentedControl, or a screen already released, is ignored.
            auto screen = self.lock();
            auto* control = dynamic_cast<SegmentedControl*>(&sender);
            if (screen && control) screen->segmentedControlSelected(*control);
        },
        ActionKey{this, "segments"});
}

void TabPagesController::didGetCounts(const std::optional<Value>& answer) {
    if (!answer) return;  // the transport has shown what went wrong; the titles stay bare
    const ValueRef counts(*answer);
    // A missing key keeps the count already held instead of clearing it.
    if (!counts["hotCount"].isNil()) newProductCount = counts["hotCount"].intValue();
    if (!counts["count"].isNil()) oldProductCount = counts["count"].intValue();
    // Unlike the counts, the flag is rewritten on every answer, whether or not the key is present.
    showFpList = counts["showFpList"].integerValue() == 1;
    // Retitling needs both list segments. Segments made before the answer were titled from the
    // counts known at that time.
    if (segmentedControl_->numberOfSegments() >= 2) {
        segmentedControl_->setTitle(hotTitle(newProductCount), 0);
        segmentedControl_->setTitle(claimTitle(oldProductCount), 1);
    }
    // The FoundationVC check keeps the fund list from being added twice.
    if (showFpList && !FoundationVC) {
        FoundationVC = makeFoundationViewController();
        pushViewController(FoundationVC, kFundTitle);
    }
}

void TabPagesController::getDoubleVC() {
    // A controller not made from a storyboard falls back to Main for the two list scenes.
    auto storyboard = this->storyboard() ? this->storyboard() : Storyboard::named(kMainStoryboard);
    std::vector<std::shared_ptr<ViewController>> children{
        storyboard->instantiate<FreshmanProductListVC>("FreshmanProductListVC"),
        storyboard->instantiate<ProductListController>("ProductListController"),
    };
    // On load this is false, because viewDidLoad cleared it just before.
    if (showFpList) {
        FoundationVC = makeFoundationViewController();
        children.push_back(FoundationVC);
    }
    setViewControllers(children);
}

// Titles go by position: 0 and 1 carry the current counts, 2 is the fund title, and any later
// child uses its own title.
std::string TabPagesController::titleForChild(size_t index, const ViewController& child) const {
    switch (index) {
        case 0:
            return hotTitle(newProductCount);
        case 1:
            return claimTitle(oldProductCount);
        case 2:
            return kFundTitle;
        default:
            return child.title();
    }
}

void TabPagesController::setViewControllers(const std::vector<std::shared_ptr<ViewController>>& controllers) {
    std::vector<std::string> titles;
    for (size_t i = 0; i < controllers.size(); ++i) titles.push_back(titleForChild(i, *controllers[i]));
    setViewControllers(controllers, titles);
}

void TabPagesController::setViewControllers(const std::vector<std::shared_ptr<ViewController>>& controllers,
                                            const std::vector<std::string>& titles) {
    // Only an empty control is filled. A second call, or a call after segments were pushed,
    // changes nothing, and so does a call with no control.
    if (!segmentedControl_ || segmentedControl_->numberOfSegments() > 0) return;
    for (size_t i = 0; i < controllers.size(); ++i) {
        // A missing title falls back to the child's own title.
        pushViewController(controllers[i], i < titles.size() ? titles[i] : controllers[i]->title());
    }
    // With no children nothing is selected, and index 0 would be rejected anyway.
    if (controllers.empty()) return;
    segmentedControl_->setSelectedSegmentIndex(0);
    setSelectedViewControllerIndex(0);
}

void TabPagesController::pushViewController(std::shared_ptr<ViewController> controller,
                                            const std::string& title) {
    if (!controller || !segmentedControl_) return;
    // The new segment goes at the end, so its index matches the child's place as long as children
    // are added only here.
    segmentedControl_->insertSegment(title, segmentedControl_->numberOfSegments());
    addChildViewController(std::move(controller));
    // The control is re-placed after each insert; its frame depends only on the screen width.
    placeControl();
}

void TabPagesController::pushViewController(std::shared_ptr<ViewController> controller) {
    if (!controller) return;
    const std::string title = controller->title();
    pushViewController(std::move(controller), title);
}

void TabPagesController::segmentedControlSelected(SegmentedControl& sender) {
    setSelectedViewControllerIndex(sender.selectedSegmentIndex());
}

void TabPagesController::setSelectedViewControllerIndex(int64_t index) {
    const auto& children = childViewControllers();
    // A negative index, or one at or past the number of children, leaves the shown child
    // unchanged.
    if (index < 0 || size_t(index) >= children.size()) return;
    const auto child = children[size_t(index)];
    // The first choice has nothing to swap from, so the child's view is added directly and the
    // stored index keeps its initial 0.
    if (!selectedViewController_) {
        selectedViewController_ = child;
        child->view()->setFrame(childFrame());
        view()->addSubview(child->view());
        child->didMoveToParentViewController(this);
    } else if (child != selectedViewController_) {
        const auto from = selectedViewController_;
        // The choice counts at once, so that a second choice before the swap has run its
        // course swaps from the right child.
        selectedViewController_ = child;
        selectedViewControllerIndex_ = index;
        child->view()->setFrame(childFrame());
        transitionFromViewController(from, child, 0, {},
                                     [self = weakSelf<TabPagesController>(), child](bool) {
                                         auto screen = self.lock();
                                         // After the swap the frame is set again, in case the
                                         // container was laid out meanwhile. A swap overtaken by a
                                         // later choice leaves the newer child alone.
                                         if (screen && screen->selectedViewController_ == child)
                                             child->view()->setFrame(screen->childFrame());
                                     });
    }
    placeControl();
}

Rect TabPagesController::childFrame() {
    // A container 320 by 568 gives {0, 64, 320, 504}. One shorter than 64 gives height 0 rather
    // than a negative one.
    const Rect frame = view()->frame();
    // Below the control, and no taller than what is left of the container, so the last rows
    // of a list can be scrolled into view.
    return {0, kChildTop, frame.size.width, std::max(0.0, frame.size.height - kChildTop)};
}

void TabPagesController::placeControl() {
    if (!segmentedControl_) return;
    // This uses the screen's width, not the container's. On a screen 375 wide the control sits at
    // x 15 and is 345 wide.
    const double width = Screen::main().bounds().size.width;
    segmentedControl_->setFrame({15, kControlTop, width - 30, kControlHeight});
}
