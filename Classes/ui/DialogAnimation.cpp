/*
 * Pops dialogs in and out by alpha and scale. show sets the hidden state first, so the animation
 * always starts from a dot. dismiss removes the view once its animation ends.
 */
#include "Classes/ui/DialogAnimation.h"

#include <memory>

using namespace platform;

namespace DialogAnimation {

void show(View& dialog) {
    dialog.setAlpha(0);
    dialog.setTransform(AffineTransform::scale(kHiddenScale, kHiddenScale));
    View::animate(kShowDuration, [&dialog] {
        dialog.setAlpha(1);
        dialog.setTransform(AffineTransform::identity());
    });
}

void dismiss(View& dialog) {
    View::animate(
        kDismissDuration,
        [&dialog] {
            dialog.setAlpha(0);
            dialog.setTransform(AffineTransform::scale(kHiddenScale, kHiddenScale));
        },
        [weak = dialog.weakSelf<View>()](bool) {
            if (const auto view = weak.lock()) view->removeFromSuperview();
        });
}

}  // namespace DialogAnimation
