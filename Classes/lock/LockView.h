#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/View.h"

class LockView;

// Hears what the user does on the gesture grid. Every member is optional.
class LockViewDelegate {
public:
    virtual ~LockViewDelegate() = default;
    // A stroke ended (`pwd` holds the touched points' digits in touch order, possibly none),
    // or the redraw button asked for a new start (`pwd` is "-1", which no stroke gives).
    virtual void LockViewDidClick(LockView& view, const std::string& pwd) { (void)view, (void)pwd; }
    // The forgot-gesture button.
    virtual void LockViewResetDidClick(LockView& view) { (void)view; }
    // The button for logging in with another account.
    virtual void LockViewLoginDidClick(LockView& view) { (void)view; }
};

// The 3-by-3 gesture grid on which the user draws a pattern with one finger, with the labels
// and buttons the gesture screens show or hide around it (title line, masked mobile number,
// avatar, forgot-gesture, other-account and redraw buttons, and a small preview of the last
// pattern). It comes from the interface file "LockView" (Nib::loadLast<LockView>).
//
// A stroke collects the grid points the finger passes, each once, and draws a line through
// them to the finger; when the finger lifts, the points' tags make the pattern text handed to
// the delegate, and the grid clears. A stroke the system cancels (a call coming in) reports
// nothing and leaves nothing behind for the next one.
class LockView : public platform::View {
public:
    static constexpr int kGridSize = 9;
    static constexpr double kLineWidth = 10;

    // The interface file's contents, laid out and connected (see LockViewNib.cpp).
    static std::shared_ptr<LockView> makeFromNib();

    std::weak_ptr<LockViewDelegate> delegate;
    // A background picture for whoever sets one; the view neither shows nor reads it.
    std::shared_ptr<platform::ImageView> bgView;

    // The outlets.
    std::shared_ptr<platform::Button> gBtn(int index) const;  // grid point 0 ... 8
    std::shared_ptr<platform::Button> btn(int index) const;   // preview point 0 ... 8
    std::shared_ptr<platform::Label> titleLB() const { return titleLB_.lock(); }
    std::shared_ptr<platform::View> traceView() const { return traceView_.lock(); }
    std::shared_ptr<platform::Button> forgetBtn() const { return forgetBtn_.lock(); }
    std::shared_ptr<platform::Button> otherLoginBtn() const { return otherLoginBtn_.lock(); }
    std::shared_ptr<platform::Button> resetBtn() const { return resetBtn_.lock(); }
    std::shared_ptr<platform::Label> phoneLB() const { return phoneLB_.lock(); }
    std::shared_ptr<platform::ImageView> faceView() const { return faceView_.lock(); }

    // The grid points in hit-testing order, and the preview points.
    const std::vector<std::shared_ptr<platform::Button>>& btns();
    const std::vector<std::shared_ptr<platform::Button>>& titleBtns() const { return titleBtns_; }
    // The points of the stroke in progress, in touch order.
    const std::vector<std::shared_ptr<platform::Button>>& buttons() const { return buttons_; }
    platform::Point currentPoint() const { return currentPoint_; }
    // The first stroke of four or more points since the view was made or last reset by the
    // redraw button; empty until there is one. Nothing depends on it.
    const std::string& firstPwd() const { return firstPwd_; }

    void awakeFromNib();

    void touchesBegan(const platform::Touches& touches) override;
    void touchesMoved(const platform::Touches& touches) override;
    void touchesEnded(const platform::Touches& touches) override;
    void touchesCancelled(const platform::Touches& touches) override;
    void drawRect(platform::GraphicsContext& context, const platform::Rect& rect) override;
    // Places the parts for the view's size (LockViewLayout).
    void layoutSubviews() override;

    // The buttons' actions.
    void resetGestureAction();
    void otherLoginAction();
    void resetPWD(platform::Control& sender);

    platform::Point getCurrentPoint(const platform::Touches& touches) const;
    std::shared_ptr<platform::Button> getCurrentBtnWithPoint(platform::Point point);

private:
    void trackTouch(platform::Point point);
    void showInPreview();
    void endStroke();

    std::weak_ptr<platform::Button> gBtns_[kGridSize];
    std::weak_ptr<platform::Button> previewBtns_[kGridSize];
    std::weak_ptr<platform::Label> titleLB_;
    std::weak_ptr<platform::View> traceView_;
    std::weak_ptr<platform::Button> forgetBtn_;
    std::weak_ptr<platform::Button> otherLoginBtn_;
    std::weak_ptr<platform::Button> resetBtn_;
    std::weak_ptr<platform::Label> phoneLB_;
    std::weak_ptr<platform::ImageView> faceView_;

    std::vector<std::shared_ptr<platform::Button>> btns_;
    std::vector<std::shared_ptr<platform::Button>> titleBtns_;
    std::vector<std::shared_ptr<platform::Button>> buttons_;
    platform::Point currentPoint_;
    std::string firstPwd_;
};
