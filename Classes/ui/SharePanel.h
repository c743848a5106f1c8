#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/View.h"

// What the screen under a SharePanel is told. Every member is optional.
class SharePanelDelegate {
public:
    virtual ~SharePanelDelegate() = default;
    // The list form: any button, by its position (the destructive button first, the cancel
    // button last).
    virtual void didClickOnButtonIndex(int64_t index) { (void)index; }
    // The icon form with four icons: the icon's position 0 to 3 in the caller's list.
    virtual void didClickOnShareButtonIndex(int64_t index) { (void)index; }
    // The icon form with two icons: the icon's position 0 or 1 in the caller's list.
    virtual void didClickOnGZButtonIndex(int64_t index) { (void)index; }
    // The list form's destructive and cancel buttons.
    virtual void didClickOnDestructiveButton() {}
    virtual void didClickOnCancelButton() {}
};

// The app's bottom sheet for sharing and following: a dimmed full-screen cover with a light
// panel that slides up from the bottom, with a title, a row of two or four icons and a cancel
// button. A tap on an icon closes the sheet and then tells the delegate (held weakly) which
// icon it was; the delegate does the sharing or following itself. Any other tap only closes
// the sheet. The sheet removes itself when it has closed.
//
//   auto panel = SharePanel::initWithTitle("分享到", weakSelf<SharePanelDelegate>(), "取消",
//                                          {"weixin", "weixinpengyouquan", "QQ", "qqkongjian"});
//   panel->showInView(*view());
//
// The list form (title, destructive button, other buttons, cancel button) reports every button
// through didClickOnButtonIndex.
class SharePanel : public platform::View {
    struct Private {};

public:
    static constexpr double kAnimationDuration = 0.25;

    // The icon form: item images by name (four, or two; any other count shows no icons).
    static std::shared_ptr<SharePanel> initWithTitle(std::optional<std::string> title,
                                                     std::weak_ptr<SharePanelDelegate> delegate,
                                                     const std::string& cancelButtonTitle,
                                                     const std::vector<std::string>& itemButtonTitles);
    // The list form.
    static std::shared_ptr<SharePanel> initWithTitle(std::optional<std::string> title,
                                                     std::weak_ptr<SharePanelDelegate> delegate,
                                                     std::optional<std::string> cancelButtonTitle,
                                                     std::optional<std::string> destructiveButtonTitle,
                                                     const std::vector<std::string>& otherButtonTitles);

    explicit SharePanel(Private);

    // Shows the sheet over the application's main window (the view of its root screen, or of
    // the screen presented on top of it), whatever view is passed; without such a window, over
    // the window `view` is in.
    void showInView(platform::View& view);
    // Closes the sheet: the panel slides down and the cover fades (0.25 s), then the sheet
    // leaves its superview.
    void tappedCancel();

    std::shared_ptr<SharePanelDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<SharePanelDelegate> delegate) { delegate_ = std::move(delegate); }
    const std::shared_ptr<platform::View>& backGroundView() const { return backGroundView_; }
    const std::string& actionTitle() const { return actionTitle_; }
    void setActionTitle(std::string title) { actionTitle_ = std::move(title); }
    int64_t postionIndexNumber() const { return postionIndexNumber_; }
    bool isHadTitle() const { return isHadTitle_; }
    bool isHadDestructionButton() const { return isHadDestructionButton_; }
    bool isHadOtherButton() const { return isHadOtherButton_; }
    bool isHadCancelButton() const { return isHadCancelButton_; }
    double SharePanelHeight() const { return SharePanelHeight_; }

    // What the panel holds, for screens and tests: the title label (if any), the icons in the
    // caller's order, the cancel button (if any) and the list form's buttons by tag.
    const std::shared_ptr<platform::Label>& titleLabel() const { return titleLabel_; }
    const std::vector<std::shared_ptr<platform::ImageView>>& itemViews() const { return itemViews_; }
    const std::shared_ptr<platform::Button>& cancelButton() const { return cancelButton_; }
    const std::vector<std::shared_ptr<platform::Button>>& listButtons() const { return listButtons_; }

    // The gap between icons: wider on larger phones.
    static double itemGap();

private:
    void buildCover();
    void buildPanel();
    void creatButtonsWithTitle(const std::optional<std::string>& title, const std::string& cancelButtonTitle,
                               const std::vector<std::string>& itemButtonTitles);
    void creatButtonsWithTitle(const std::optional<std::string>& title,
                               const std::optional<std::string>& cancelButtonTitle,
                               const std::optional<std::string>& destructionButtonTitle,
                               const std::vector<std::string>& otherButtonTitles);
    void creatShareTitleLabelWith(const std::string& title);
    void creatTitleLabelWith(const std::string& title);
    std::shared_ptr<platform::Button> creatListButton(const std::string& title,
                                                      const platform::Color& background,
                                                      const platform::Color& titleColor);
    void slideUp();
    void tapImageView(int64_t tag);
    void tapGZImageView(int64_t tag);
    void clickOnButtonWith(int64_t tag);

    std::shared_ptr<platform::View> backGroundView_;
    std::string actionTitle_;
    int64_t postionIndexNumber_ = 0;
    bool isHadTitle_ = false;
    bool isHadDestructionButton_ = false;
    bool isHadOtherButton_ = false;
    bool isHadCancelButton_ = false;
    double SharePanelHeight_ = 0;
    std::weak_ptr<SharePanelDelegate> delegate_;

    std::shared_ptr<platform::Label> titleLabel_;
    std::vector<std::shared_ptr<platform::ImageView>> itemViews_;
    std::shared_ptr<platform::Button> cancelButton_;
    std::vector<std::shared_ptr<platform::Button>> listButtons_;
};
