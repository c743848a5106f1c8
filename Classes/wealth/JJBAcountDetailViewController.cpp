/*
 * Puts the wealth account page on top of the shared record list. The first section's header is a
 * blue band with the balance caption and amount, followed by the date header. The last section's
 * footer is an empty strip as tall as the transfer gate. The gate's buttons are built each time
 * the page is about to appear and hidden as it leaves. Their in and out taps pass the login check
 * before the gate loads its transfer data.
 */
#include "Classes/wealth/JJBAcountDetailViewController.h"

#include "Classes/ui/AmountLabel.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

// The band takes the top 100 of the 140-point header; the date header is placed at this offset, in
// the remaining 40.
constexpr double kBandHeight = 100;

}  // namespace

JJBAcountDetailViewController::JJBAcountDetailViewController()
    : JJBRecordListController(Look{"鲸鲸宝", Color::groupTableViewBackground(), Color::lightGray(), 60}) {}

void JJBAcountDetailViewController::viewWillAppear(bool animated) {
    JJBRecordListController::viewWillAppear(animated);
    // Runs after the base class's appearance work, and on every appearance, so the buttons are
    // rebuilt each time.
    gate.creatBtn(*this);
}

void JJBAcountDetailViewController::viewWillDisappear(bool animated) {
    JJBRecordListController::viewWillDisappear(animated);
    gate.hide();
}

void JJBAcountDetailViewController::enterBtnClick() {
    // Stops here when requireLogin reports no session; the gate is only reached when logged in.
    if (!requireLogin(*this)) return;
    gate.setInData(*this);
}

void JJBAcountDetailViewController::outBtnClick() {
    if (!requireLogin(*this)) return;
    gate.setOutData(*this);
}

std::optional<double> JJBAcountDetailViewController::heightForHeaderInSection(TableView& table,
                                                                              int64_t section) {
    if (section == 0) return kBandHeaderHeight;
    return JJBRecordListController::heightForHeaderInSection(table, section);
}

std::shared_ptr<View> JJBAcountDetailViewController::viewForHeaderInSection(TableView& table,
                                                                            int64_t section) {
    if (section != 0) return JJBRecordListController::viewForHeaderInSection(table, section);
    const double w = Screen::main().bounds().width();
    auto header = std::make_shared<View>(Rect{0, 0, w, kBandHeaderHeight});
    header->setBackgroundColor(Color::clear());
    auto band = std::make_shared<View>(Rect{0, 0, w, kBandHeight});
    band->setBackgroundColor(Palette::kJjbBlue);
    auto caption = std::make_shared<Label>(Rect{20, 10, 100, 30});
    caption->setText("余额（元）");
    caption->setTextColor(Color::white());
    caption->setFont(Font::systemFont(18));
    caption->setTextAlignment(TextAlignment::Left);
    band->addSubview(caption);
    // A new label is made each time the header is asked for, so acountLB always points at the
    // latest header's label, showing acountCN() as it was at that moment.
    acountLB = std::make_shared<Label>(Rect{0, 50, w, 40});
    acountLB->setText(acountCN());
    acountLB->setTextColor(Color::white());
    acountLB->setFont(Font::boldSystemFont(23));
    acountLB->setTextAlignment(TextAlignment::Center);
    keepFigureWhole(*acountLB);
    band->addSubview(acountLB);
    header->addSubview(band);
    header->addSubview(dateHeader(0, kBandHeight));
    return header;
}

std::optional<double> JJBAcountDetailViewController::heightForFooterInSection(TableView&, int64_t section) {
    // Only the last section gets a footer height; e.g. with 3 sections, section 2 gets kHeight and
    // sections 0 and 1 get 0.
    return section + 1 == int64_t(sections().size()) ? JJBTransferGate::kHeight : 0;
}

std::shared_ptr<View> JJBAcountDetailViewController::viewForFooterInSection(TableView&, int64_t section) {
    // Other sections get no view, which matches their zero height.
    if (section + 1 != int64_t(sections().size())) return nullptr;
    auto footer =
        std::make_shared<View>(Rect{0, 0, Screen::main().bounds().width(), JJBTransferGate::kHeight});
    footer->setBackgroundColor(Color::clear());
    return footer;
}
