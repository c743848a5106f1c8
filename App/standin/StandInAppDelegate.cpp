// STAND-IN, TO BE REPLACED: the client's application delegate lives in Classes/shell/. Once
// makeClientAppDelegate() is defined there, this file is no longer linked and can be deleted.
//
// It shows one plain screen, so that the programs have something to paint and to try the
// input on: the logo, a text field, a switch, a button that shows a toast and one that asks to
// call the hotline (an outside address, shown in a banner).

#include "App/ClientAppDelegate.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Switch.h"
#include "Platform/UIKit/TextField.h"
#include "Platform/UIKit/ViewController.h"
#include "Platform/UIKit/Window.h"

namespace {

using namespace platform;

class StandInScreen : public ViewController {
public:
    void viewDidLoad() override {
        ViewController::viewDidLoad();
        const double W = view()->bounds().width();
        view()->setBackgroundColor(Color::groupTableViewBackground());

        auto logo = std::make_shared<ImageView>(Rect{W / 2 - 90, 80, 180, 60});
        logo->setImage(Image::named("logo"));
        view()->addSubview(logo);

        auto note = std::make_shared<Label>(Rect{20, 160, W - 40, 40});
        note->setText("客户端界面正在建设中");
        note->setTextAlignment(TextAlignment::Center);
        note->setTextColor(Color::darkGray());
        view()->addSubview(note);

        auto field = std::make_shared<TextField>(Rect{20, 220, W - 40, 40});
        field->setBorderStyle(TextBorderStyle::RoundedRect);
        field->setPlaceholder("在这里输入文字");
        field->setClearButtonMode(TextFieldViewMode::WhileEditing);
        view()->addSubview(field);

        auto toggle = std::make_shared<Switch>(Rect{W - 71, 280, 0, 0});
        toggle->setOn(true);
        view()->addSubview(toggle);
        auto toggleLabel = std::make_shared<Label>(Rect{20, 280, W - 100, 31});
        toggleLabel->setText("手势密码");
        view()->addSubview(toggleLabel);

        auto toast = std::make_shared<Button>(Rect{20, 340, W - 40, 45});
        toast->setTitle("显示提示");
        toast->setBackgroundColor(Color::rgba(0.19, 0.49, 0.79));
        toast->setCornerRadius(5);
        toast->addAction(ControlEvent::TouchUpInside,
                         [](Control&) { ProgressHUD::showSuccessWithStatus("操作成功"); });
        view()->addSubview(toast);

        auto call = std::make_shared<Button>(Rect{20, 400, W - 40, 45});
        call->setTitle("拨打客服电话");
        call->setTitleColor(Color::rgba(0.19, 0.49, 0.79));
        call->setBorderColor(Color::rgba(0.19, 0.49, 0.79));
        call->setBorderWidth(1);
        call->setCornerRadius(5);
        call->addAction(ControlEvent::TouchUpInside,
                        [](Control&) { Application::shared().openURL("tel://4000000000"); });
        view()->addSubview(call);
    }
};

class StandInAppDelegate : public ApplicationDelegate {
public:
    std::shared_ptr<Window> window() const override { return window_; }

    bool didFinishLaunchingWithOptions(Application&, const Value&) override {
        window_ = std::make_shared<Window>();
        window_->setBackgroundColor(Color::white());
        window_->setRootViewController(std::make_shared<StandInScreen>());
        window_->makeKeyAndVisible();
        return true;
    }

private:
    std::shared_ptr<Window> window_;
};

}  // namespace

std::shared_ptr<ApplicationDelegate> makeClientAppDelegate() {
    return std::make_shared<StandInAppDelegate>();
}
