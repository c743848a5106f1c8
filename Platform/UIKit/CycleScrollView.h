#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Foundation/RunLoop.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/PageControl.h"
#include "Platform/UIKit/ScrollView.h"
#include "Platform/UIKit/View.h"

namespace platform {

class CycleScrollView;

// Hears of taps on a banner carousel's images.
class CycleScrollViewDelegate {
public:
    virtual ~CycleScrollViewDelegate() = default;
    // The image at `index` of the address list was tapped.
    virtual void cycleScrollViewDidSelectItemAtIndex(CycleScrollView& view, int64_t index) {
        (void)view, (void)index;
    }
};

enum class PageControlAlignment { Center, Right };

// A banner carousel: remote images side by side in a paging scroll view, a page indicator over
// their bottom edge, and an automatic advance to the next image every few seconds (from the last
// image back to the first). Until addresses are given, the placeholder image fills the view; each
// image shows the placeholder until it has loaded.
//
//   auto banners = std::make_shared<CycleScrollView>(Rect{0, 0, 375, 160},
//   weakSelf<CycleScrollViewDelegate>(),
//                                                    Image::named("placeholderNew.jpg"));
//   banners->setPageControlAliment(PageControlAlignment::Right);
//   banners->setImageURLStringsGroup({"https://.../1.png", "https://.../2.png"});
//
// The advance runs while the carousel is in a window, shows more than one image and is not
// being dragged; it stops when the carousel leaves its window or dies.
class CycleScrollView : public View {
public:
    static constexpr double kDefaultAutoScrollTimeInterval = 2.0;

    explicit CycleScrollView(const Rect& frame, std::weak_ptr<CycleScrollViewDelegate> delegate = {},
                             Image placeholderImage = {});
    ~CycleScrollView() override;

    std::shared_ptr<CycleScrollViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<CycleScrollViewDelegate> delegate) { delegate_ = std::move(delegate); }

    // The image addresses, in order. A new list starts again at its first image.
    const std::vector<std::string>& imageURLStringsGroup() const { return urls_; }
    void setImageURLStringsGroup(std::vector<std::string> urls);
    const Image& placeholderImage() const { return placeholder_; }
    void setPlaceholderImage(const Image& image);
    ContentMode bannerImageViewContentMode() const { return imageContentMode_; }
    void setBannerImageViewContentMode(ContentMode mode);

    bool autoScroll() const { return autoScroll_; }
    void setAutoScroll(bool autoScroll);
    double autoScrollTimeInterval() const { return interval_; }
    void setAutoScrollTimeInterval(double seconds);
    // Whether the advance timer is running now.
    bool isAutoScrolling() const { return timer_.isValid(); }

    PageControlAlignment pageControlAliment() const { return alignment_; }
    void setPageControlAliment(PageControlAlignment alignment);
    void setCurrentPageDotColor(const Color& color) { pageControl_->setCurrentPageIndicatorTintColor(color); }
    void setPageDotColor(const Color& color) { pageControl_->setPageIndicatorTintColor(color); }

    // The image showing now (0 when there is none).
    int64_t currentIndex() const;
    void scrollToIndex(int64_t index, bool animated);

    const std::shared_ptr<ScrollView>& scrollView() const { return scrollView_; }
    const std::shared_ptr<PageControl>& pageControl() const { return pageControl_; }
    // One image view per address, or the placeholder's alone while there are none.
    const std::vector<std::shared_ptr<ImageView>>& imageViews() const { return imageViews_; }

    void layoutSubviews() override;
    void didMoveToWindow() override;

private:
    class Pager;
    friend class Pager;

    void rebuildImages();
    void restartTimer();
    void advance();
    void followScrolling();
    void imageTapped();

    std::weak_ptr<CycleScrollViewDelegate> delegate_;
    std::vector<std::string> urls_;
    Image placeholder_;
    ContentMode imageContentMode_ = ContentMode::ScaleToFill;
    bool autoScroll_ = true;
    double interval_ = kDefaultAutoScrollTimeInterval;
    PageControlAlignment alignment_ = PageControlAlignment::Center;
    std::shared_ptr<Pager> pager_;
    std::shared_ptr<ScrollView> scrollView_;
    std::shared_ptr<PageControl> pageControl_;
    std::vector<std::shared_ptr<ImageView>> imageViews_;
    ScopedTimer timer_;
};

}  // namespace platform
