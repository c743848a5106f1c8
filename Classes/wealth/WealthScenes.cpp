/*
 * Registers three wealth pages under one storyboard name, each with a factory that builds a fresh
 * controller for every request.
 */
#include "Classes/wealth/WealthScenes.h"

#include <memory>

#include "Classes/wealth/JJBAcountDetailViewController.h"
#include "Classes/wealth/MyJjbController.h"
#include "Classes/wealth/MyJjbRecordController.h"
#include "Platform/UIKit/Storyboard.h"

using platform::Storyboard;

namespace {

constexpr const char* kGalleryStoryboard = "Gallery";

}  // namespace

// The scene names are the class names written as text, so renaming a class does not change them.
// Callers must keep using these strings.
void registerWealthScenes() {
    Storyboard::registerScene(kGalleryStoryboard, "MyJjbController",
                              [] { return std::make_shared<MyJjbController>(); });
    Storyboard::registerScene(kGalleryStoryboard, "MyJjbRecordController",
                              [] { return std::make_shared<MyJjbRecordController>(); });
    Storyboard::registerScene(kGalleryStoryboard, "JJBAcountDetailViewController",
                              [] { return std::make_shared<JJBAcountDetailViewController>(); });
}
