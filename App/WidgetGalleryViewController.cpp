/*
 * Registers a storyboard factory for the gallery screen and, on load, fills the view with the
 * scroll view from WidgetGallery::make, sized to the view's bounds. Later layouts keep the width
 * the gallery was built with and follow only the view's height.
 */
#include "App/WidgetGalleryViewController.h"

#include "App/WidgetGallery.h"
#include "Platform/UIKit/Storyboard.h"

using namespace platform;

void WidgetGalleryViewController::registerScene() {
    Storyboard::registerScene(kStoryboard, kIdentifier,
                              [] { return std::make_shared<WidgetGalleryViewController>(); });
}

void WidgetGalleryViewController::viewDidLoad() {
    setTitle("控件");
    const Rect bounds = view()->bounds();
    galleryView_ = WidgetGallery::make({0, 0, bounds.width(), bounds.height()});
    view()->addSubview(galleryView_);
}

void WidgetGalleryViewController::viewDidLayoutSubviews() {
    // The content keeps its width; only the visible part follows the view.
    const Rect bounds = view()->bounds();
    galleryView_->setFrame({0, 0, galleryView_->frame().width(), bounds.height()});
}
