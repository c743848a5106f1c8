/*
 * Builds a page cover with an icon, a title, a detail text and one button, laid over a screen's
 * root view. cover fills the labels and wires the button to a given action, or when none is given
 * to openRecords. It then sizes the cover to the root's bounds, moves its contents below a visible
 * navigation bar and lays them out at once; layoutSubviews stacks the parts in a fixed column from
 * that top.
 */
#include "Classes/ui/OutcomeCheckView.h"

#include <algorithm>

#include "Classes/common/StoryboardNames.h"
#include "Classes/ui/DialogStyle.h"
#include "Classes/ui/Metrics.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ScrollView.h"
#include "Platform/UIKit/Storyboard.h"

using namespace platform;

namespace {

constexpr double kImageSide = 60;
// Between the top of what shows of the page and the icon.
constexpr double kTopMargin = 40;
constexpr double kMargin = 20;
constexpr double kButtonHeight = 44;

}  // namespace

OutcomeCheckView::OutcomeCheckView()
    : image_(std::make_shared<ImageView>()),
      titleLabel_(DialogStyle::makeTitleLabel()),
      detailLabel_(DialogStyle::makeDetailLabel()),
      recordsButton_(DialogStyle::makeButton(kRecordsTitle, true)) {
    setBackgroundColor(Color::groupTableViewBackground());
    image_->setImage(Image::named(kImage));
    detailLabel_->setText(kDetail);
    detailLabel_->setTextAlignment(TextAlignment::Center);
    recordsButton_->setCornerRadius(Metrics::kCornerRadius);
    for (const auto& part :
         std::initializer_list<std::shared_ptr<View>>{image_, titleLabel_, detailLabel_, recordsButton_})
        addSubview(part);
}

std::shared_ptr<OutcomeCheckView> OutcomeCheckView::cover(ViewController& screen, const std::string& title) {
    // No open action, so the button falls back to openRecords.
    return cover(screen, title, Way{kDetail, kRecordsTitle, nullptr});
}

std::shared_ptr<OutcomeCheckView> OutcomeCheckView::cover(ViewController& screen, const std::string& title,
                                                          Way way) {
    // Built with new since the constructor is private.
    std::shared_ptr<OutcomeCheckView> state(new OutcomeCheckView());
    state->screen_ = screen.sharedSelf<ViewController>();
    state->titleLabel_->setText(title);
    state->detailLabel_->setText(way.detail);
    state->recordsButton_->setTitle(way.buttonTitle);
    state->openWay_ = std::move(way.open);
    state->recordsButton_->addAction(ControlEvent::TouchUpInside,
                                     [weak = std::weak_ptr<OutcomeCheckView>(state)](Control&) {
                                         const auto self = weak.lock();
                                         if (!self) return;
                                         if (self->openWay_) return self->openWay_();
                                         self->openRecords();
                                     });
    const auto root = screen.view();
    // A scroll view's bounds start at its content offset, so the cover lies over the part in view.
    Rect frame = root->bounds();
    // A scrolling page (a table) is held where it shows now.
    if (const auto scroll = std::dynamic_pointer_cast<ScrollView>(root)) scroll->setScrollEnabled(false);
    // A page that lies under a navigation bar shows from the bar's bottom on.
    if (const auto navigation = screen.navigationController();
        navigation && !navigation->navigationBar().isHidden()) {
        const View& bar = navigation->navigationBar();
        // Both edges are converted with no target view into one space; a bar ending at 64 over a
        // page starting at 0 gives an inset of 64, and a page starting below the bar gives 0.
        const double barBottom = bar.convertRectToView(bar.bounds(), nullptr).maxY();
        const double pageTop = root->convertRectToView(root->bounds(), nullptr).y();
        state->topInset_ = std::max(0.0, barBottom - pageTop);
    }
    state->setFrame(frame);
    // Ends any editing so no keyboard stays over the cover.
    root->endEditing(true);
    root->addSubview(state);
    // Laid out now so the parts have frames before the cover first shows.
    state->layoutSubviews();
    return state;
}

void OutcomeCheckView::layoutSubviews() {
    View::layoutSubviews();
    const double width = bounds().width();
    // With bounds starting at 0 and an inset of 64, the icon sits at 104, the title at 180, the
    // detail at 212 and the button at 292.
    const double top = bounds().y() + topInset_ + kTopMargin;
    image_->setFrame({(width - kImageSide) / 2, top, kImageSide, kImageSide});
    titleLabel_->setFrame({kMargin, top + kImageSide + 16, width - 2 * kMargin, 24});
    detailLabel_->setFrame({kMargin * 1.5, top + kImageSide + 48, width - 3 * kMargin, 60});
    recordsButton_->setFrame({kMargin, top + kImageSide + 128, width - 2 * kMargin, kButtonHeight});
}

void OutcomeCheckView::openRecords() {
    const auto screen = screen_.lock();
    const auto navigation = screen ? screen->navigationController() : nullptr;
    // Without a live screen or a navigation controller nothing is pushed.
    if (!navigation) return;
    navigation->pushViewController(
        Storyboard::named(kMainStoryboard)->instantiateViewControllerWithIdentifier(kTradRecordScene), true);
}
