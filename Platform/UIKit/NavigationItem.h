#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/View.h"

namespace platform {

class Button;

// A button of a navigation bar: a title or an image that runs an action, or a custom view
// (a button the screen built) shown as it is.
class BarButtonItem {
public:
    using Action = std::function<void()>;
    enum class Style { Plain, Bordered, Done };

    BarButtonItem(std::string title, Style style = Style::Plain, Action action = {});
    BarButtonItem(Image image, Style style = Style::Plain, Action action = {});
    explicit BarButtonItem(std::shared_ptr<View> customView);

    const std::string& title() const { return title_; }
    const Image& image() const { return image_; }
    Style style() const { return style_; }
    const std::shared_ptr<View>& customView() const { return customView_; }
    void setAction(Action action) { *action_ = std::move(action); }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // What a navigation bar shows for the item: the custom view, else a button made once for
    // the title or image, whose tap runs the action.
    std::shared_ptr<View> view();

private:
    std::string title_;
    Image image_;
    Style style_ = Style::Plain;
    // Shared with the button made for the item, which may outlive the item in a view tree.
    std::shared_ptr<Action> action_;
    std::shared_ptr<View> customView_;
    std::shared_ptr<Button> button_;
    bool enabled_ = true;
};

// What a screen shows in the navigation bar while it is on top of a navigation stack: a
// title (or a title view in its place), bar button items on either side, and the back item
// that the screen above it shows as its back button.
class NavigationItem {
public:
    NavigationItem() = default;
    explicit NavigationItem(std::string title) : title_(std::move(title)) {}
    NavigationItem(const NavigationItem&) = delete;
    NavigationItem& operator=(const NavigationItem&) = delete;

    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    // Shown in place of the title when set.
    const std::shared_ptr<View>& titleView() const { return titleView_; }
    void setTitleView(std::shared_ptr<View> view);

    std::shared_ptr<BarButtonItem> leftBarButtonItem() const;
    void setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item, bool animated = false);
    const std::vector<std::shared_ptr<BarButtonItem>>& leftBarButtonItems() const { return left_; }
    void setLeftBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool animated = false);
    std::shared_ptr<BarButtonItem> rightBarButtonItem() const;
    void setRightBarButtonItem(std::shared_ptr<BarButtonItem> item, bool animated = false);
    const std::vector<std::shared_ptr<BarButtonItem>>& rightBarButtonItems() const { return right_; }
    void setRightBarButtonItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool animated = false);

    // The back button of the screens pushed above this one takes this item's title (an
    // empty title gives a bare arrow); without one it shows this item's title, or "返回".
    const std::shared_ptr<BarButtonItem>& backBarButtonItem() const { return back_; }
    void setBackBarButtonItem(std::shared_ptr<BarButtonItem> item);
    bool hidesBackButton() const { return hidesBackButton_; }
    void setHidesBackButton(bool hides, bool animated = false);

    // The navigation bar showing the item is told of every change.
    void setChangeHandler(std::function<void()> handler) { changed_ = std::move(handler); }

private:
    void changed() const;

    std::string title_;
    std::shared_ptr<View> titleView_;
    std::vector<std::shared_ptr<BarButtonItem>> left_;
    std::vector<std::shared_ptr<BarButtonItem>> right_;
    std::shared_ptr<BarButtonItem> back_;
    bool hidesBackButton_ = false;
    std::function<void()> changed_;
};

}  // namespace platform
