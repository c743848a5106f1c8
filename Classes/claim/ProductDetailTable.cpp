// The claim detail page's static table: its cells, headers and row taps.
#include "Classes/claim/ClaimIntrdouceController.h"
#include "Classes/claim/ClaimPageLayout.h"
#include "Classes/claim/ProductDetailController.h"
#include "Classes/claim/ProductDetailFormat.h"
#include "Classes/common/StoryboardNames.h"
#include "Classes/promo/PromoRoutes.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/Storyboard.h"

using namespace platform;
using claimpage::makeLabel;

namespace {

// Fixed RGB colours for this table, set here apart from the palette colours that
// ProductDetailSection uses.
const Color kDetailOrange = Color::rgb255(236, 106, 0);
const Color kGrey = Color::rgb255(118, 118, 118);

// Row heights by section; heightForRowAtIndexPath gives kInformationHeight to the information rows
// and to any section not named there.
constexpr double kSummaryHeight = 200;
constexpr double kInformationHeight = 44;
constexpr double kAmountHeight = 60;
constexpr double kBuyHeight = 140;
constexpr double kMethodsHeight = 88;

double screenWidth() {
    return Screen::main().bounds().width();
}

std::shared_ptr<TableViewCell> makeCell() {
    auto cell = std::make_shared<TableViewCell>();
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    cell->setBackgroundColor(Color::white());
    return cell;
}

// A row with a title on the left and its value on the right.
std::shared_ptr<TableViewCell> makeValueRow(const std::string& title, std::shared_ptr<Label>& value,
                                            double top = 0) {
    auto cell = makeCell();
    const double width = screenWidth();
    cell->contentView()->addSubview(
        makeLabel({15, top + 12, 100, 20}, 14, kGrey, TextAlignment::Left, title));
    // The value label is handed back through `value` so the caller keeps it and can fill it later;
    // `top` moves both labels down together from their usual y of 12.
    value = makeLabel({110, top + 12, width - 125, 20}, 14, Color::black(), TextAlignment::Right);
    cell->contentView()->addSubview(value);
    return cell;
}

}  // namespace

// cellForRowAtIndexPath only hands back the cell members built here, so this must run before the
// table first asks for cells.
void ProductDetailController::buildCells() {
    buildSummaryCell();
    buildInformationCells();
    buildAmountCell();
    buildBuyCell();
    buildMethodsCell();
}

// The rate with the reward badge, the sold-share ring, and the term, amount and investors.
void ProductDetailController::buildSummaryCell() {
    summaryCell_ = makeCell();
    const auto content = summaryCell_->contentView();
    const double width = screenWidth();

    // The rate label takes x 15 to 145, and the reward picture starts at x 145 right beside it.
    yieldRateLB = makeLabel({15, 22, 130, 44}, 36, kDetailOrange);
    content->addSubview(yieldRateLB);
    awardImageV = std::make_shared<ImageView>(Rect{145, 26, 60, 18});
    awardImageV->setImage(Image::named("productCell_jiang"));
    content->addSubview(awardImageV);
    content->addSubview(makeLabel({15, 70, 160, 18}, 13, kGrey, TextAlignment::Left, "预期年化收益率"));
    // The new-user badge exists only in the Newer layout, so newerBadge_ is not set in other
    // layouts.
    if (layout_ == Layout::Newer) {
        newerBadge_ = makeLabel({15, 94, 64, 18}, 12, Color::white(), TextAlignment::Center, "新手专享");
        newerBadge_->setBackgroundColor(kDetailOrange);
        newerBadge_->setCornerRadius(3);
        content->addSubview(newerBadge_);
    }
    // An empty 100×100 square at the top right, 15 points from the edge; nothing is drawn into it
    // here.
    barView = std::make_shared<View>(Rect{width - 115, 15, 100, 100});
    content->addSubview(barView);

    // Three equal columns for term, amount and investors; on a 375-wide screen each is 125,
    // starting at x 0, 125 and 250.
    const double column = width / 3;
    auto line = std::make_shared<View>(Rect{15, 128, width - 30, 0.5});
    line->setBackgroundColor(Color::rgb255(220, 220, 220));
    content->addSubview(line);
    expiresTitleLB = makeLabel({0, 140, column, 18}, 13, kGrey, TextAlignment::Center, "投资期限");
    content->addSubview(expiresTitleLB);
    // The term's number is right-aligned in the column's left half plus 6, and its unit starts 2
    // points later: with a 125 column the number spans 0 to 68.5 and the unit 70.5 to 125.
    expires = makeLabel({0, 164, column / 2 + 6, 24}, 17, Color::black(), TextAlignment::Right);
    content->addSubview(expires);
    expireUnit = makeLabel({column / 2 + 8, 164, column / 2 - 8, 24}, 13, Color::black());
    content->addSubview(expireUnit);
    jiekuanAmountTitleLB = makeLabel({column, 140, column, 18}, 13, kGrey, TextAlignment::Center, "借款金额");
    content->addSubview(jiekuanAmountTitleLB);
    jiekuanAmountLB = makeLabel({column, 164, column, 24}, 17, Color::black(), TextAlignment::Center);
    content->addSubview(jiekuanAmountLB);
    content->addSubview(
        makeLabel({2 * column, 140, column, 18}, 13, kGrey, TextAlignment::Center, "投资人数"));
    investorNum = makeLabel({2 * column, 164, column, 24}, 17, Color::black(), TextAlignment::Center);
    content->addSubview(investorNum);
}

// The entry to the information pages, the guarantee, and the liquidity terms.
void ProductDetailController::buildInformationCells() {
    // Unlike the cells makeCell gives, this row shows selection and a disclosure arrow, because
    // didSelectRowAtIndexPath acts on row 0 of this section.
    auto entry = makeCell();
    entry->textLabel()->setText("项目详情");
    entry->textLabel()->setFont(Font::systemFont(15));
    entry->setAccessoryType(TableViewCellAccessoryType::DisclosureIndicator);
    entry->setSelectionStyle(TableViewCellSelectionStyle::Default);
    informationCells_[0] = entry;
    // All three rows are always built; numberOfRowsInSection decides how many of them the table
    // shows.
    informationCells_[1] = makeValueRow("保障方式", guaranteeMethod);
    informationCells_[2] = makeValueRow("流动性", liuDongLB);
}

// The amount field and the all-in button.
void ProductDetailController::buildAmountCell() {
    amountCell_ = makeCell();
    const double width = screenWidth();
    // The field stops 110 points from the right edge, leaving a 10-point gap before the 85-wide
    // all-in button, which itself ends 15 points from the edge.
    touziTX = std::make_shared<TextField>(Rect{15, 10, width - 125, 40});
    touziTX->setBorderStyle(TextBorderStyle::RoundedRect);
    touziTX->setKeyboardType(KeyboardType::DecimalPad);
    touziTX->setFont(Font::systemFont(15));
    amountCell_->contentView()->addSubview(touziTX);
    AllInBtn = Button::withType(ButtonType::Custom);
    AllInBtn->setFrame({width - 100, 10, 85, 40});
    AllInBtn->setImage(Image::named("quanbaole_0"));
    AllInBtn->setTitle("全投");
    AllInBtn->setTitleColor(kDetailOrange);
    AllInBtn->addTarget(sharedSelf<ProductDetailController>(), &ProductDetailController::AllInAct,
                        ControlEvent::TouchUpInside);
    amountCell_->contentView()->addSubview(AllInBtn);
}

// The product line's note and the buy button, below the expected income that the section's
// header lays over the top of the row.
void ProductDetailController::buildBuyCell() {
    buyCell_ = makeCell();
    // With both backgrounds clear, the income label that viewForHeaderInSection places at y 20 to
    // 60 of a header only 20 high can show over the top of this row; the note therefore starts at
    // y 42 and the button at y 72.
    buyCell_->setBackgroundColor(Color::clear());
    buyCell_->contentView()->setBackgroundColor(Color::clear());
    const double width = screenWidth();
    onlyOneLB = makeLabel({10, 42, width - 20, 20}, 12, kGrey);
    buyCell_->contentView()->addSubview(onlyOneLB);
    doneBtn = Button::withType(ButtonType::Custom);
    doneBtn->setFrame({15, 72, width - 30, 44});
    doneBtn->setTitle(kBuyTitle);
    doneBtn->setTitleColor(Color::white());
    doneBtn->setBackgroundColor(kDetailOrange);
    doneBtn->setCornerRadius(5);
    doneBtn->addTarget(sharedSelf<ProductDetailController>(), &ProductDetailController::donAction,
                       ControlEvent::TouchUpInside);
    buyCell_->contentView()->addSubview(doneBtn);
}

void ProductDetailController::buildMethodsCell() {
    // Two value rows stacked 44 points apart (titles at y 12 and y 56), which is why
    // kMethodsHeight is 88.
    methodsCell_ = makeValueRow("计息方式", calcInterestMethod);
    const double width = screenWidth();
    methodsCell_->contentView()->addSubview(
        makeLabel({15, 56, 100, 20}, 14, kGrey, TextAlignment::Left, "还款方式"));
    repaymentMethod = makeLabel({110, 56, width - 125, 20}, 14, Color::black(), TextAlignment::Right);
    methodsCell_->contentView()->addSubview(repaymentMethod);
}

int64_t ProductDetailController::numberOfSectionsInTableView(TableView&) {
    return kSectionCount;
}

int64_t ProductDetailController::numberOfRowsInSection(TableView&, int64_t section) {
    // Every section has one row except the information section on the old claim page: 3 rows when
    // transferable, otherwise 2 when a guarantor backs it and 1 when not. So a transferable claim
    // shows the guarantee row whether or not it has a guarantor.
    if (section != kInformation || fromPageVCName != kOldClaimPage) return 1;
    if (isTransferable) return 3;
    return isGuaranteedByGuarantor ? 2 : 1;
}

std::shared_ptr<TableViewCell> ProductDetailController::cellForRowAtIndexPath(TableView&,
                                                                              const IndexPath& path) {
    switch (path.section) {
        case kSummary:
            return summaryCell_;
        case kInformation:
            // Rows outside 0 to 2 get null rather than reading past the three stored cells.
            return path.row >= 0 && path.row < 3 ? informationCells_[path.row] : nullptr;
        case kAmount:
            return amountCell_;
        case kBuy:
            return buyCell_;
        case kMethods:
            return methodsCell_;
        default:
            return nullptr;
    }
}

// The default also covers kInformation, whose rows all share one height.
std::optional<double> ProductDetailController::heightForRowAtIndexPath(TableView&, const IndexPath& path) {
    switch (path.section) {
        case kSummary:
            return kSummaryHeight;
        case kAmount:
            return kAmountHeight;
        case kBuy:
            return kBuyHeight;
        case kMethods:
            return kMethodsHeight;
        default:
            return kInformationHeight;
    }
}

std::optional<double> ProductDetailController::heightForHeaderInSection(TableView&, int64_t section) {
    // A near-zero height keeps the summary flush with the top; the amount header needs 50 so its
    // labels at y 20 fit.
    if (section == kSummary) return 0.1;
    if (section == kAmount) return 50;
    return 20;
}

std::optional<double> ProductDetailController::heightForFooterInSection(TableView&, int64_t) {
    return 0.1;  // the headers alone separate the sections
}

std::shared_ptr<View> ProductDetailController::viewForHeaderInSection(TableView&, int64_t section) {
    const double width = screenWidth();
    if (section == kAmount) {
        // The view's frame is 30 high, but the table gives this header 50, and the labels sit at y
        // 20.
        auto header = std::make_shared<View>(Rect{0, 0, width, 30});
        header->setBackgroundColor(Color::groupTableViewBackground());
        // Without claimInfo both labels show only their captions.
        const std::string residue = claimInfo ? claimInfo->residueValueF : "";
        header->addSubview(
            makeLabel({7, 20, 150, 15}, 13, Color::gray(), TextAlignment::Left, "剩余可投  " + residue));
        // The step amount is left out only for trial-line products; it still shows when claimInfo
        // is missing.
        if (!claimInfo || claimInfo->titleName != detailformat::kTrialLine) {
            const std::string step = claimInfo ? claimInfo->stepAmountF : "";
            header->addSubview(makeLabel({width - 157, 20, 150, 15}, 13, Color::gray(), TextAlignment::Right,
                                         "递增金额  " + step));
        }
        return header;
    }
    if (section == kBuy) {
        auto header = std::make_shared<View>(Rect{0, 0, width, 30});
        header->setBackgroundColor(Color::groupTableViewBackground());
        // A new label is made each time the table asks for this header, and shouYiLB is repointed
        // to it, so the expected income must be written to the latest label; it reads zero until
        // then.
        shouYiLB =
            makeLabel({10, 20, width - 20, 40}, 13, kDetailOrange, TextAlignment::Left, "预计收益：0 元");
        shouYiLB->setNumberOfLines(0);
        shouYiLB->setLineBreakMode(LineBreakMode::WordWrapping);
        header->addSubview(shouYiLB);
        return header;
    }
    return nullptr;
}

void ProductDetailController::didSelectRowAtIndexPath(TableView&, const IndexPath& path) {
    // Only the first information row reacts to a tap.
    if (path.section != kInformation || path.row != 0) return;
    // On the new claim page the row opens the detail URL in a web page instead, and does nothing
    // when there is no URL.
    if (fromPageVCName == kNewClaimPage) {
        if (!claimInfo || claimInfo->detailUrl.empty()) return;
        push(makeWapActiveViewController(claimInfo->detailUrl, "活动介绍"), true);
        return;
    }
    // Uses this controller's own storyboard when it has one, otherwise the main storyboard.
    const auto board = storyboard() ? storyboard() : Storyboard::named(kMainStoryboard);
    auto introduce = board->instantiate<ClaimIntrdouceController>("ClaimIntrdouceController");
    // An empty serial number is passed when claimInfo is missing.
    introduce->claimSn = claimInfo ? claimInfo->claimSn : "";
    push(introduce, true);
}

void ProductDetailController::willDisplayCell(TableView&, TableViewCell& cell, const IndexPath&) {
    // A zero inset makes each separator run the full width of the cell.
    cell.setSeparatorInset({0, 0, 0, 0});
}
