#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Platform/UIKit/Control.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"

namespace platform {

enum class ButtonType { Custom, System, DetailDisclosure, InfoLight, InfoDark, ContactAdd };

// A push button: per-state title, title colour, image and background image over the view's
// background colour. Its title label and image view are subviews that the button keeps up to
// date with its state and lays out with its insets; screens may style them (the title
// label's font, say) but set the texts and images through the button.
class Button : public Control {
public:
    Button();
    explicit Button(const Rect& frame);
    explicit Button(ButtonType type);
    static std::shared_ptr<Button> withType(ButtonType type) { return std::make_shared<Button>(type); }

    ButtonType buttonType() const { return type_; }

    // A value for a state; the state's own value, else the Normal one.
    void setTitle(const std::string& title, ControlState state = ControlState::Normal);
    std::string title(ControlState state = ControlState::Normal) const;
    std::string currentTitle() const { return title(state()); }
    void setTitleColor(const Color& color, ControlState state = ControlState::Normal);
    Color titleColor(ControlState state = ControlState::Normal) const;
    Color currentTitleColor() const { return titleColor(state()); }
    void setImage(const Image& image, ControlState state = ControlState::Normal);
    Image image(ControlState state = ControlState::Normal) const;
    Image currentImage() const { return image(state()); }
    void setBackgroundImage(const Image& image, ControlState state = ControlState::Normal);
    Image backgroundImage(ControlState state = ControlState::Normal) const;
    Image currentBackgroundImage() const { return backgroundImage(state()); }
    // Whether a title colour, image or background image was set for exactly `state` (rather
    // than falling back to the Normal one): a disabled button with such a look shows it; one
    // without is drawn dimmed.
    bool hasOwnLook(ControlState state) const;

    const EdgeInsets& contentEdgeInsets() const { return contentInsets_; }
    void setContentEdgeInsets(const EdgeInsets& insets);
    const EdgeInsets& titleEdgeInsets() const { return titleInsets_; }
    void setTitleEdgeInsets(const EdgeInsets& insets);
    const EdgeInsets& imageEdgeInsets() const { return imageInsets_; }
    void setImageEdgeInsets(const EdgeInsets& insets);

    std::shared_ptr<Label> titleLabel();
    std::shared_ptr<ImageView> imageView();
    std::shared_ptr<ImageView> backgroundImageView();

    void layoutSubviews() override;
    Size sizeThatFits(Size size) const override;
    Size intrinsicContentSize() const override;

protected:
    void stateDidChange() override;

private:
    template <class T>
    static std::optional<T> lookup(const std::map<unsigned, T>& values, ControlState state);
    void refresh();
    Size contentSize() const;

    ButtonType type_ = ButtonType::Custom;
    std::map<unsigned, std::string> titles_;
    std::map<unsigned, Color> titleColors_;
    std::map<unsigned, Image> images_;
    std::map<unsigned, Image> backgroundImages_;
    EdgeInsets contentInsets_;
    EdgeInsets titleInsets_;
    EdgeInsets imageInsets_;
    std::shared_ptr<ImageView> backgroundImageView_;
    std::shared_ptr<ImageView> imageView_;
    std::shared_ptr<Label> titleLabel_;
};

}  // namespace platform
