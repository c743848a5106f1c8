// The withdraw page's static table: its cells, the section headers with the limits, the
// withdrawable amount and the fee, and the submit button below.
#include "Classes/funding/ChargeFormat.h"
#include "Classes/funding/ChargeViewController.h"
#include "Classes/net/APISDK.h"
#include "Classes/ui/Metrics.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/AttributedString.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

// Builds the withdraw page's cells once, keeps weak handles to the images, labels, fields and
// buttons inside them for the controller's other code to fill, and hands the same cells to the
// table by section and row. The section headers, by contrast, are built anew on each request: the
// province section's header gets the bank's limits when a reply arrives, the amount header redraws
// the withdrawable amount from `totalAssetText_`, and the arrival header shows `feeText_`. Until
// `buildCells` has run, `cellForRowAtIndexPath` hands out null cells.
constexpr double kHeaderHeight = 30;
constexpr double kChargeRowHeight = 50;
constexpr double kChargeCardRowHeight = 70;
constexpr double kCaptionWidth = 90;
constexpr double kHeaderFontSize = 13;

// Frames take the screen width at the moment they are made and are not laid out again when it
// changes.
double screenWidth() {
    return Screen::main().bounds().width();
}

std::shared_ptr<Label> makeLabel(const Rect& frame, double size, const Color& colour,
                                 const std::string& text = "") {
    auto label = std::make_shared<Label>(frame);
    label->setFont(Font::systemFont(size));
    label->setTextColor(colour);
    label->setText(text);
    return label;
}

// The caption sits at x 15 and is 90 wide, so values and fields start at x 105, just to its right.
std::shared_ptr<TableViewCell> makeCell(const std::string& caption = "") {
    auto cell = std::make_shared<TableViewCell>();
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    cell->setBackgroundColor(Color::white());
    if (!caption.empty()) {
        cell->contentView()->addSubview(
            makeLabel({15, 15, kCaptionWidth, 20}, 15, Color::darkGray(), caption));
    }
    return cell;
}

std::shared_ptr<TextField> makeField(const char* placeholder) {
    // On a 375-wide screen the field runs from 105 to 105 + (375 - 90 - 30) = 360, which leaves
    // the same 15-point margin on the right as on the left.
    auto field =
        std::make_shared<TextField>(Rect{15 + kCaptionWidth, 5, screenWidth() - kCaptionWidth - 30, 40});
    field->setPlaceholder(placeholder);
    field->setFont(Font::systemFont(15));
    field->setClearButtonMode(TextFieldViewMode::WhileEditing);
    return field;
}

std::shared_ptr<Label> makeValue() {
    return makeLabel({15 + kCaptionWidth, 15, screenWidth() - kCaptionWidth - 30, 20}, 15, Color::black());
}

}  // namespace

void ChargeViewController::buildCells() {
    const double width = screenWidth();
    const auto delegate = weakSelf<TextFieldDelegate>();

    cardCell_ = makeCell();
    auto logo = std::make_shared<ImageView>(Rect{15, 15, 40, 40});
    cardCell_->contentView()->addSubview(logo);
    // The name and number stop at width - 115, 10 points short of the bind button at width - 105.
    auto name = makeLabel({65, 14, width - 180, 20}, 16, Color::black());
    cardCell_->contentView()->addSubview(name);
    auto number = makeLabel({65, 38, width - 180, 18}, 13, Color::gray());
    cardCell_->contentView()->addSubview(number);
    auto bind = Button::withType(ButtonType::Custom);
    bind->setFrame({width - 105, 20, 90, 30});
    bind->setTitle(kBindCardTitle);
    bind->setTitleColor(Color::white());
    bind->setBackgroundColor(Palette::kBrandOrange);
    bind->setCornerRadius(4);
    // The bind button stays hidden until the page finds no card to show.
    bind->setHidden(true);
    bind->addTarget(sharedSelf<ChargeViewController>(), &ChargeViewController::goBindCardAct,
                    ControlEvent::TouchUpInside);
    cardCell_->contentView()->addSubview(bind);
    // The cells own their subviews, so the controller holds only weak handles and reaches the
    // views through them.
    bankLogo = logo;
    bankName = name;
    bankCardNoLB = number;
    goBindCardBtn = bind;

    placeCell_ = makeCell("开户省市");
    placeCell_->setAccessoryType(TableViewCellAccessoryType::DisclosureIndicator);
    // This is the only cell that shows a selection highlight; the table's row selection handles
    // the tap.
    placeCell_->setSelectionStyle(TableViewCellSelectionStyle::Default);
    auto place = makeValue();
    // The placeholder text stays until a province and city have been chosen.
    place->setText(ChargeFormat::kNoPlace);
    placeCell_->contentView()->addSubview(place);
    opneBankAddLB = place;

    branchCell_ = makeCell("开户支行");
    auto branch = makeField(kBranchPlaceholder);
    branch->setDelegate(delegate);
    branchCell_->contentView()->addSubview(branch);
    zhihangTX = branch;

    amountCell_ = makeCell("提现金额");
    auto amount = makeField(kAmountPlaceholder);
    amount->setKeyboardType(KeyboardType::DecimalPad);
    amount->setDelegate(delegate);
    amountCell_->contentView()->addSubview(amount);
    amoutTX = amount;

    arriveCell_ = makeCell("到账金额");
    auto arrive = makeValue();
    arriveCell_->contentView()->addSubview(arrive);
    arriveMoneyLB = arrive;
    dayCell_ = makeCell("到账日期");
    auto day = makeValue();
    dayCell_->contentView()->addSubview(day);
    timeLB = day;

    auto footer = std::make_shared<View>(Rect{0, 0, width, 90});
    auto done = Button::withType(ButtonType::Custom);
    done->setFrame({15, 25, width - 30, 44});
    done->setTitle(kSubmitTitle);
    done->setTitleColor(Color::white());
    done->setBackgroundColor(Palette::kBrandOrange);
    done->setCornerRadius(Metrics::kCornerRadius);
    // The button starts disabled; nothing in this file enables it.
    done->setEnabled(false);
    done->addTarget(sharedSelf<ChargeViewController>(), &ChargeViewController::chargeAction,
                    ControlEvent::TouchUpInside);
    footer->addSubview(done);
    tableView()->setTableFooterView(footer);
    doneBtn = done;
}

int64_t ChargeViewController::numberOfSectionsInTableView(TableView&) {
    return kSectionCount;
}

int64_t ChargeViewController::numberOfRowsInSection(TableView&, int64_t section) {
    // The place and arrival sections have two rows each (place then branch, arrival amount then
    // day); the card and amount sections have one.
    return section == kPlace || section == kArrival ? 2 : 1;
}

std::shared_ptr<TableViewCell> ChargeViewController::cellForRowAtIndexPath(TableView&,
                                                                           const IndexPath& path) {
    switch (path.section) {
        case kCard:
            return cardCell_;
        case kPlace:
            return path.row == 0 ? placeCell_ : branchCell_;
        case kAmount:
            return amountCell_;
        case kArrival:
            return path.row == 0 ? arriveCell_ : dayCell_;
        // Only the four sections below `kSectionCount` are reported, so this case is not reached
        // through the table.
        default:
            return nullptr;
    }
}

std::optional<double> ChargeViewController::heightForRowAtIndexPath(TableView&, const IndexPath& path) {
    // The card row is 70 high to fit the 40-point logo with the name and number lines; every other
    // row is 50.
    return path.section == kCard ? kChargeCardRowHeight : kChargeRowHeight;
}

std::optional<double> ChargeViewController::heightForHeaderInSection(TableView&, int64_t) {
    return kHeaderHeight;
}

std::shared_ptr<View> ChargeViewController::makeHeader() const {
    auto header = std::make_shared<View>(Rect{0, 0, screenWidth(), kHeaderHeight});
    header->setBackgroundColor(Color::groupTableViewBackground());
    return header;
}

// Built anew whenever the table asks; the amount and fee labels keep what they last showed.
std::shared_ptr<View> ChargeViewController::viewForHeaderInSection(TableView&, int64_t section) {
    auto header = makeHeader();
    if (section == kPlace) {
        // Each build of this header starts its own limits request.
        askForLimits(header);
    } else if (section == kAmount) {
        header->addSubview(makeLabel({20, 10, 80, 15}, kHeaderFontSize, Color::gray(), "可转出金额："));
        // The label is replaced on each build and redrawn from the stored text, so a rebuilt
        // header shows what was last known.
        totalAssetLB = makeLabel({110, 10, 200, 15}, kHeaderFontSize, Color::black());
        header->addSubview(totalAssetLB);
        showTotalAsset();
    } else if (section == kArrival) {
        header->addSubview(makeLabel({20, 10, 70, 15}, kHeaderFontSize, Color::gray(), "手续费："));
        // The fee label is likewise refilled from `feeText_`, which the preview code keeps up to
        // date.
        shouXLB = makeLabel({80, 10, 200, 15}, kHeaderFontSize, Color::gray(), feeText_);
        header->addSubview(shouXLB);
    }
    return header;
}

void ChargeViewController::showTotalAsset() {
    // Nothing is drawn before the amount header has been built; the stored text is used once it
    // is.
    if (!totalAssetLB) return;
    AttributedString text(totalAssetText_, {.font = Font::systemFont(kHeaderFontSize)});
    // Before the answer only the figure of "0 元" is coloured; the answer's text is all.
    text.addAttributes({0, totalAssetAnswered_ ? text.length() : 1},
                       {.foregroundColor = Palette::kBrandOrange});
    // For example, before any answer "0 元" colours only its first character, the "0"; after an
    // answer such as "1200.00 元" every character is coloured.
    totalAssetLB->setAttributedText(text);
}

// The limits of the card's bank go into the header being built; only the newest header's
// request counts.
void ChargeViewController::askForLimits(const std::shared_ptr<View>& header) {
    // With no card, or a card whose `bankCode` is not a true string, the header stays without a
    // limits line.
    if (!hasCard()) return;
    const ValueRef card(*bankInfoDic);
    if (!isTrueString(card["bankCode"])) return;
    const std::string bankCode = card["bankCode"].text();
    limits_.start([&](auto done) { APISDK::queryPayLimit_bankCode(bankCode, done); },
                  [weakHeader = std::weak_ptr<View>(header)](const Reply& result) {
                      const auto target = weakHeader.lock();
                      if (!target || !result.isDictionary()) return;
                      // The limits line takes the `msg` entry of the reply, formatted by
                      // `ChargeFormat::limitsText`.
                      target->addSubview(makeLabel({20, 10, 350, 15}, kHeaderFontSize, Color::gray(),
                                                   ChargeFormat::limitsText(result.dictionary()["msg"])));
                  });
}
