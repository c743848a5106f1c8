#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/SegmentedControl.h"
#include "Platform/UIKit/ViewController.h"

// A container of child screens under a segmented control: one segment per child, the chosen
// child's view shown below the control. It also chooses the investment tab's children (the
// hot list, the claim list and, when the server enables it, the fund list) and asks the server
// for the product counts shown in the first two segments' titles.
//
// The counts are asked without blocking: the segments show at once with their bare titles
// and take their counts (and the fund segment is added) when the answer arrives. A count the
// answer does not give is not shown.
class TabPagesController : public platform::ViewController {
public:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    // Does nothing.
    void viewWillAppear(bool animated) override;
    // White status-bar text over the black bar.
    platform::StatusBarStyle preferredStatusBarStyle() const override;

    // Builds the control, asks for the counts and builds the children. Runs once.
    void buildTagPage();
    // The children: the hot list and the claim list, and the fund list when showFpList.
    void getDoubleVC();
    // While the control has no segments: one segment per child, titled as the investment tab
    // titles them, then the first one chosen.
    void setViewControllers(const std::vector<std::shared_ptr<platform::ViewController>>& controllers);
    // The same with the titles given.
    void setViewControllers(const std::vector<std::shared_ptr<platform::ViewController>>& controllers,
                            const std::vector<std::string>& titles);
    // Adds a segment at the end and the child behind it.
    void pushViewController(std::shared_ptr<platform::ViewController> controller, const std::string& title);
    void pushViewController(std::shared_ptr<platform::ViewController> controller);
    // The control's value-changed action.
    void segmentedControlSelected(platform::SegmentedControl& sender);
    // Shows the child at `index`.
    void setSelectedViewControllerIndex(int64_t index);

    const std::shared_ptr<platform::SegmentedControl>& segmentedControl() const { return segmentedControl_; }
    void setSegmentedControl(std::shared_ptr<platform::SegmentedControl> control) {
        segmentedControl_ = std::move(control);
    }
    const std::shared_ptr<platform::ViewController>& selectedViewController() const {
        return selectedViewController_;
    }
    void setSelectedViewController(std::shared_ptr<platform::ViewController> controller) {
        selectedViewController_ = std::move(controller);
    }
    int64_t selectedViewControllerIndex() const { return selectedViewControllerIndex_; }

    // The count answer's `showFpList` is 1: the fund list is the third child.
    bool showFpList = false;
    // The answer's `hotCount` and `count`, once an answer gave them.
    std::optional<int32_t> newProductCount;
    std::optional<int32_t> oldProductCount;
    std::shared_ptr<platform::ViewController> FoundationVC;  // the fund list, when shown

    // The titles of the first two segments.
    static std::string hotTitle(const std::optional<int32_t>& count);
    static std::string claimTitle(const std::optional<int32_t>& count);
    static constexpr const char* kFundTitle = "公募基金";

protected:
    // Where a child's view goes: below the control, down to the bottom of the container.
    platform::Rect childFrame();

private:
    void didGetCounts(const std::optional<platform::Value>& answer);
    std::string titleForChild(size_t index, const platform::ViewController& child) const;
    void placeControl();

    std::shared_ptr<platform::SegmentedControl> segmentedControl_;
    std::shared_ptr<platform::ViewController> selectedViewController_;
    int64_t selectedViewControllerIndex_ = 0;
};
