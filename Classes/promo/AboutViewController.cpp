/*
 * Builds the about page as a grouped table. Section 0 is a single tall cell holding the
 * introduction and the mission. Sections 1 to 3 each take one static row from sections_, built by
 * the shared static-row helpers. A tap on the hotline section offers a call, and a tap on the
 * web-site section opens the configured address; any other tap only deselects. kHotlineSection and
 * kWebSiteSection must match the order of sections_.
 */
#include "Classes/promo/AboutViewController.h"

#include "Classes/ui/Hotline.h"
#include "Classes/ui/Palette.h"
#include "Platform/Foundation/Config.h"
#include "Platform/UIKit/Application.h"
#include "Platform/UIKit/AttributedString.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

constexpr double kIntroductionHeight = 200;
constexpr double kRowHeight = 48;
constexpr double kSectionGap = 12;

const char* const kIntroduction =
    "     鲸鲸客是其运营公司旗下的独立理财品牌，于2015年2月正式上线，致力于为投资者打造一个高效、透明、"
    "安全、高收益的理财产品交易平台。";
const char* const kMission = "我们的使命：让理财变得更轻松、更快乐。";

// Only the given range gets the 17-point brand-blue style.
AttributedString highlighted(const std::string& text, TextRange range) {
    AttributedString styled(text);
    styled.addAttributes(
        range, TextAttributes{.font = Font::systemFont(17), .foregroundColor = Palette::kBrandBlue});
    return styled;
}

}  // namespace

void AboutViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("关于我们");
    view()->setBackgroundColor(Color::groupTableViewBackground());
    // Section 0's empty row only gives that section its one row; its cell comes from
    // introductionCell, not from the row.
    sections_ = {
        {{""}}, {{"客服热线", Hotline::hyphenated()}}, {{"微信公众号", "鲸鲸客", false}}, {{"官方网站"}}};
    tableView_ = std::make_shared<TableView>(view()->bounds(), TableViewStyle::Grouped);
    tableView_->setBackgroundColor(Color::groupTableViewBackground());
    tableView_->setSeparatorStyle(TableViewCellSeparatorStyle::None);
    tableView_->setDataSource(weakSelf<TableViewDataSource>());
    tableView_->setDelegate(weakSelf<TableViewDelegate>());
    view()->addSubview(tableView_);
}

void AboutViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // The view is laid out below the navigation bar after it loaded: the list follows it.
    tableView_->setFrame(view()->bounds());
}

std::shared_ptr<TableViewCell> AboutViewController::introductionCell() {
    auto cell = std::make_shared<TableViewCell>();
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    // Both labels span the screen width less 15 on each side.
    const double w = Screen::main().bounds().width() - 30;
    // Each call builds a new cell and points firstLB and sencondLB at its labels, so they always
    // refer to the most recent introduction cell.
    firstLB = std::make_shared<Label>(Rect{15, 12, w, 120});
    firstLB->setFont(Font::systemFont(14));
    firstLB->setTextColor(Color::darkGray());
    firstLB->setNumberOfLines(0);
    // The brand name after the five spaces.
    firstLB->setAttributedText(highlighted(kIntroduction, {5, 3}));
    cell->contentView()->addSubview(firstLB);
    // The mission sits at y 140, below the introduction, which is 120 high at y 12. It ends at
    // 184, inside the 200-high row.
    sencondLB = std::make_shared<Label>(Rect{15, 140, w, 44});
    sencondLB->setFont(Font::systemFont(14));
    sencondLB->setTextColor(Color::darkGray());
    sencondLB->setNumberOfLines(0);
    // "我们的使命".
    sencondLB->setAttributedText(highlighted(kMission, {0, 5}));
    cell->contentView()->addSubview(sencondLB);
    return cell;
}

int64_t AboutViewController::numberOfSectionsInTableView(TableView&) {
    return int64_t(sections_.size());
}

int64_t AboutViewController::numberOfRowsInSection(TableView&, int64_t section) {
    // A section outside sections_ has no rows, instead of being read past the end.
    return section >= 0 && size_t(section) < sections_.size() ? int64_t(sections_[size_t(section)].size())
                                                              : 0;
}

std::shared_ptr<TableViewCell> AboutViewController::cellForRowAtIndexPath(TableView&, const IndexPath& path) {
    if (path.section == 0) return introductionCell();
    // A row the helper cannot find gives a cell from a default row rather than no cell.
    const StaticTableRow* row = staticTableRow(sections_, path.section, path.row);
    return makeStaticTableCell(row ? *row : StaticTableRow{});
}

std::optional<double> AboutViewController::heightForRowAtIndexPath(TableView&, const IndexPath& path) {
    // The introduction row is 200 high; every static row is 48.
    return path.section == 0 ? kIntroductionHeight : kRowHeight;
}

std::optional<double> AboutViewController::heightForHeaderInSection(TableView&, int64_t) {
    return kSectionGap;
}

void AboutViewController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& path) {
    tableView.deselectRowAtIndexPath(path, true);
    // The hotline tap ends here, after the call alert is offered.
    if (path.section == kHotlineSection) return Hotline::showCallAlert();
    // Taps on the official-account section fall through with nothing but the deselection.
    if (path.section == kWebSiteSection) Application::shared().openURL(Config::current().webSiteURL());
}
