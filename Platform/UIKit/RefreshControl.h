#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Platform/UIKit/ActivityIndicator.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/ScrollView.h"

namespace platform {

enum class RefreshState {
    Idle,        // at rest, or pulled less than the control's height
    Pulling,     // pulled far enough: letting go starts refreshing
    Refreshing,  // the action ran; the control stays in view until refreshing ends
    NoMoreData,  // (load-more only) the list is complete: pulls do nothing
};

// The common part of the pull-to-refresh header and the load-more footer: a band at one edge
// of a scroll view's content, shown when the user pulls the content past that edge. Pulled
// past the band's height and let go (or told to in code), it starts refreshing: it keeps
// itself in view (by adding its height to the scroll view's content inset) and runs its
// action at once. Ending the refreshing gives the room back, animated. Tests and the renderer
// read the state and the title; a spinner turns while refreshing.
class RefreshControl : public View, public ScrollViewObserver {
public:
    using Action = std::function<void()>;

    RefreshState state() const { return state_; }
    bool isRefreshing() const { return state_ == RefreshState::Refreshing; }
    // Runs when refreshing begins (by a pull or in code).
    void setAction(Action action) { action_ = std::move(action); }

    void beginRefreshing();
    void endRefreshing();

    // The title shown now, and the titles of each state.
    const std::string& title() const { return titleLabel_->text(); }
    void setTitle(const std::string& title, RefreshState state);
    const std::shared_ptr<Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ActivityIndicator>& activityIndicator() const { return indicator_; }

    double height() const { return height_; }

    void layoutSubviews() override;
    void didMoveToSuperview() override;
    void willMoveToSuperview(View* newSuperview) override;
    void scrollViewDidScroll(ScrollView& scrollView) override;
    void scrollViewDidChangeGeometry(ScrollView& scrollView) override;
    void scrollViewWillEndDragging(ScrollView& scrollView) override;

protected:
    explicit RefreshControl(double height);

    ScrollView* scrollView() const;
    void setState(RefreshState state);

    // How far the content is pulled past this control's edge (negative: not past it).
    virtual double pullDistance(const ScrollView& scrollView) const = 0;
    // Where the control sits in the content.
    virtual Rect placement(const ScrollView& scrollView) const = 0;
    // Adds the control's height to the inset on its edge (and shows it unless the finger is
    // still on the content), or takes it away.
    virtual void open(ScrollView& scrollView) = 0;
    virtual void close(ScrollView& scrollView) = 0;
    virtual bool acceptsPulls() const { return true; }

    // Whether the control's height is in the scroll view's inset now.
    bool isOpen() const { return open_; }
    void closeIfOpen();

private:
    double height_;
    RefreshState state_ = RefreshState::Idle;
    Action action_;
    bool open_ = false;
    std::map<RefreshState, std::string> titles_;
    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<ActivityIndicator> indicator_;
};

}  // namespace platform
