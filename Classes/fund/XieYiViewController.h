#pragma once

#include <memory>

#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/ScrollView.h"
#include "Platform/UIKit/ViewController.h"

// 公募基金理财服务协议: the fund plan's three-party service agreement as one long text in a
// scroll view of a fixed content height, unless the screen is so narrow that the text needs
// more: then the label and the content grow downward to hold it. The scroll view follows the
// view once it is laid out below the navigation bar, so the text's end scrolls into sight. It
// asks nothing and reads nothing stored; the stack's back button closes it.
class XieYiViewController : public platform::ViewController {
public:
    static constexpr const char* kTitle = "公募基金理财服务协议";
    static constexpr double kContentHeight = 3060;
    static constexpr double kTextHeight = 3040;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    // The whole agreement text.
    static const char* agreementText();

    std::shared_ptr<platform::ScrollView> scrollView() const { return scrollView_; }
    std::shared_ptr<platform::Label> textLabel() const { return textLabel_; }

private:
    std::shared_ptr<platform::ScrollView> scrollView_;
    std::shared_ptr<platform::Label> textLabel_;
};
