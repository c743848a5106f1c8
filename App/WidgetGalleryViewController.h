#pragma once

#include <memory>

#include "Platform/UIKit/ScrollView.h"
#include "Platform/UIKit/ViewController.h"

// A debug screen that shows every widget of the app in a scroll view (see WidgetGallery), for
// the tour's snapshots. Not part of the shipped client.
class WidgetGalleryViewController : public platform::ViewController {
public:
    static constexpr const char* kStoryboard = "Gallery";
    static constexpr const char* kIdentifier = "WidgetGallery";

    // Registers the screen as the scene "WidgetGallery" of the storyboard "Gallery", where the
    // tour opens it; called by the tour before it starts the client.
    static void registerScene();

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    const std::shared_ptr<platform::ScrollView>& galleryView() const { return galleryView_; }

private:
    std::shared_ptr<platform::ScrollView> galleryView_;
};
