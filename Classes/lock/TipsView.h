#pragma once

#include <memory>

#include "Platform/UIKit/View.h"

class TipsView;

class TipsViewDelegate {
public:
    virtual ~TipsViewDelegate() = default;
    // The user confirmed (the overlay is already gone).
    virtual void DoneBtnClick(TipsView& view) { (void)view; }
};

// The dimmed confirmation overlay of a forgotten gesture: a dialog box asking whether to log in
// again, with a cancel and a confirm button. Both remove the overlay; confirm then tells the
// delegate. It comes from the interface file "TipsView" (Nib::loadLast<TipsView>).
class TipsView : public platform::View {
public:
    // The interface file's contents, laid out and connected.
    static std::shared_ptr<TipsView> makeFromNib();

    std::weak_ptr<TipsViewDelegate> delegate;
    // The dialog box inside the overlay.
    std::shared_ptr<platform::View> contentView() const { return contentView_.lock(); }

    void awakeFromNib();
    // Keeps the dialog box in the middle of the overlay, whatever the screen's size.
    void layoutSubviews() override;

    // The buttons' actions.
    void cancelAction();
    void doneAction();
    // Removes the overlay (inside a 0.2 s animation).
    void tappedCancel();
    // A tap on the dialog box closes a keyboard.
    void tapped();

private:
    std::weak_ptr<platform::View> contentView_;
};
