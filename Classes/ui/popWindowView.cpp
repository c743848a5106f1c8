/*
 * Builds the pop-up box's fixed layout: a white rounded box 170 points tall, centred vertically in
 * the space above the bars, holding a wrapping centred text label, a small "×" button near its
 * top-right corner and a full-width orange action button below the text. Texts, the action
 * button's title and all actions are left to the caller.
 */
#include "Classes/ui/popWindowView.h"

#include "Classes/ui/ButtonContentSize.h"
#include "Classes/ui/Metrics.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

popWindowView::popWindowView(const Rect& frame) : View(frame) {
    const double H = Screen::main().bounds().height();
    const double W = Screen::main().bounds().width();

    // The box is 170 tall, so its top is half the space above the bars less 85; e.g. H 812 with 83
    // points of bars gives 729 × 0.5 − 85 = 279.5.
    contentView = std::make_shared<View>(Rect{30, (H - Metrics::kBarsHeight) * 0.5 - 85, W - 60, 170});
    contentView->setCornerRadius(Metrics::kCornerRadius);
    contentView->setBackgroundColor(Color::white());
    addSubview(contentView);
    const double contentWidth = contentView->frame().width();

    // Zero lines lets the text wrap as far as it needs to, but it only has the label's 50 points
    // of height to do so.
    textLB = std::make_shared<Label>(Rect{20, 30, contentWidth - 40, 50});
    textLB->setLineBreakMode(LineBreakMode::WordWrapping);
    textLB->setNumberOfLines(0);
    textLB->setTextAlignment(TextAlignment::Center);
    contentView->addSubview(textLB);

    backBtn = std::make_shared<Button>(Rect{contentWidth - 30, 10, 20, 20});
    backBtn->setTitle("×");
    backBtn->setTitleColor(Color::lightGray());
    backBtn->titleLabel()->setFont(Font::boldSystemFont(40));
    widenToHoldContent(*backBtn);
    contentView->addSubview(backBtn);

    goBtn = std::make_shared<Button>(Rect{20, 100, contentWidth - 40, 50});
    goBtn->setBackgroundColor(Color::orange());
    goBtn->setTitleColor(Color::white());
    goBtn->setCornerRadius(Metrics::kCornerRadius);
    contentView->addSubview(goBtn);
}
