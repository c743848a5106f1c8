#include "Classes/fund/XieYiViewController.h"

#include <algorithm>

#include "Classes/ui/LabelContentSize.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

void XieYiViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    // The bar's own title: this page is not one of the common base screens.
    setTitle(kTitle);
    const Rect screen = Screen::main().bounds();
    const double W = screen.width();
    scrollView_ = std::make_shared<ScrollView>(Rect{0, 0, W, screen.height()});
    scrollView_->setContentSize({W, kContentHeight});
    scrollView_->setBackgroundColor(Color::groupTableViewBackground());
    view()->addSubview(scrollView_);

    textLabel_ = std::make_shared<Label>(Rect{20, 10, W - 40, kTextHeight});
    textLabel_->setLineBreakMode(LineBreakMode::WordWrapping);
    textLabel_->setNumberOfLines(0);
    textLabel_->setTextColor(Color::gray());
    textLabel_->setFont(Font::systemFont(14));
    textLabel_->setText(agreementText());
    scrollView_->addSubview(textLabel_);
    // On a narrow screen the text needs more than its height in the app's font: the label grows
    // downward and the content with it, as far below it as it reaches.
    growToHoldText(*textLabel_);
    const double below = kContentHeight - kTextHeight - textLabel_->frame().y();
    scrollView_->setContentSize({W, std::max(kContentHeight, textLabel_->frame().maxY() + below)});
}

void XieYiViewController::viewDidLayoutSubviews() {
    ViewController::viewDidLayoutSubviews();
    if (scrollView_) scrollView_->setFrame(view()->bounds());
}
