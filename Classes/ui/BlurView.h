#pragma once

#include <memory>
#include <optional>

#include "Classes/ui/Palette.h"
#include "Classes/ui/ScreenSnapshot.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/View.h"

// The cover laid over the window while the app is in the background: a blurred picture of
// what the window showed last. Where no picture can be had (no renderer, headless) or the blur
// fails, it is a translucent cover of the same place instead, so the window is always covered.
//
//   auto cover = std::make_shared<BlurView>(window->frame());
//   cover->setTag(11111);
//   window->addSubview(cover);
class BlurView : public platform::View {
public:
    explicit BlurView(const platform::Rect& frame);

    // The window's last painted frame, if a renderer provides one.
    static std::optional<ScreenSnapshot> getCurrentImage();
    // A box blur of the image, opaque: the box is `level` × 100 points wide (50 for a level
    // outside 0...1), made odd, and extends the edge pixels beyond the border. Nothing when
    // the image is not usable or no buffer can be had (logged).
    static std::optional<ScreenSnapshot> blurryImage(const ScreenSnapshot& image, double level);
    static int boxSizeForLevel(double level);

    // The colour of the cover when there is no blurred picture.
    static platform::Color translucentCoverColor() { return Palette::kTranslucentCover; }

    const std::shared_ptr<platform::ImageView>& imageView() const { return imageView_; }
    bool isBlurred() const { return static_cast<bool>(imageView_->image()); }

private:
    std::shared_ptr<platform::ImageView> imageView_;
};
