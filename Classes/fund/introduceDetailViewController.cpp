/*
 * Fills the fund introduction table with one row per section, each under a drawn header: text rows
 * built from the section texts and `fields`, and a last row that holds the agreement link.
 * viewDidLoad calls setdata, which reads the stored period, sets the header titles and posts the
 * request. A good reply is copied into introduceDic, turned into `fields` by setTabelData, and the
 * table is reloaded, so every label and row height is measured again from the new texts. Row
 * heights and cells both come from sectionLabel, so each row is measured with the same label it
 * shows.
 */
#include "Classes/fund/introduceDetailViewController.h"

#include <array>

#include "Classes/common/Tools.h"
#include "Classes/fund/StoredFundPeriod.h"
#include "Classes/fund/XieYiViewController.h"
#include "Classes/net/ServerPost.h"
#include "Classes/ui/LabelContentSize.h"
#include "Classes/ui/Palette.h"
#include "Platform/Foundation/Log.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/TableViewCell.h"

using namespace platform;

namespace {

// The given label heights of the text sections; each row is 20 points taller (its label stands
// 10 in from its top and bottom, 20 from its sides). The last section's row holds the link.
constexpr std::array<double, introduce::kTextSections> kLabelHeights = {180, 100, 40, 100, 20, 20, 230, 20};
// The last section's row, which holds only the agreement link.
constexpr double kLinkRowHeight = 40;
constexpr double kLabelSideInset = 20;
constexpr double kLabelEndInset = 10;
constexpr double kTextFontSize = 13;
// The link stands 20 in and 10 down, the same insets the text labels use.
constexpr Rect kLinkFrame{20, 10, 200, 20};

// Guards the header's lookup into titleArr against a section outside the table.
bool isIntroduceSection(int64_t section) {
    return section >= 0 && section < introduce::kSections;
}

// Guards every index into kLabelHeights and the section texts; other sections get no label and no
// measured height.
bool isTextSection(int64_t section) {
    return section >= 0 && section < introduce::kTextSections;
}

// A text section's label: at its place in the row with the section's given height, taller where
// its text needs more at the row's width.
std::shared_ptr<Label> sectionLabel(int64_t section, const std::string& text) {
    auto label = std::make_shared<Label>();
    label->setFont(Font::systemFont(kTextFontSize));
    label->setTextColor(Color::gray());
    label->setNumberOfLines(0);
    label->setLineBreakMode(LineBreakMode::WordWrapping);
    label->setText(text);
    // The label spans the screen less 20 on each side; on a 375-point screen it is 335 wide.
    const double width = Screen::main().bounds().width() - 2 * kLabelSideInset;
    label->setFrame({kLabelSideInset, kLabelEndInset, width, kLabelHeights[size_t(section)]});
    growToHoldText(*label);
    return label;
}

}  // namespace

introduceDetailViewController::introduceDetailViewController() : TableViewController(TableViewStyle::Plain) {}

// Builds a throwaway label only to read its frame, by the same path cellForRowAtIndexPath uses, so
// the measured height and the drawn label agree.
Rect introduceDetailViewController::labelFrame(int64_t section) const {
    if (!isTextSection(section)) return {};
    return sectionLabel(section, introduce::sectionTexts(fields)[size_t(section)])->frame();
}

double introduceDetailViewController::rowHeight(int64_t section) const {
    // Section 0 with a given height of 180 whose text fits: maxY is 10 + 180 = 190, so the row is
    // 200; if the text needs 220, maxY is 230 and the row is 240.
    if (isTextSection(section)) return labelFrame(section).maxY() + kLabelEndInset;
    // The link section gets 40; any section outside the table gets 0.
    return section == introduce::kSections - 1 ? kLinkRowHeight : 0;
}

void introduceDetailViewController::viewDidLoad() {
    TableViewController::viewDidLoad();
    view()->setBackgroundColor(Color::groupTableViewBackground());
    tableView()->setShowsVerticalScrollIndicator(false);
    Tools::setExtraCellLineHidden(*tableView());
    // The request goes out once per load; until it answers, the rows are built from the default
    // `fields`.
    setdata();
}

void introduceDetailViewController::setdata() {
    // The period the plan detail stored is read at each load, and its product and period numbers
    // are what the request sends.
    const StoredFundPeriod stored = StoredFundPeriod::read();
    productId = stored.productId;
    periodNo = stored.periodNo;
    const auto& titles = introduce::sectionTitles();
    // The titles are set before the request, so the headers have their titles on the first draw
    // whether or not an answer comes.
    titleArr.assign(titles.begin(), titles.end());

    ServerPost post{kPath, Value{{"productId", productId}, {"periodNo", periodNo}, {"version", "1.0"}}};
    post.withToken = false;
    // The page keeps its fixed texts when the period's values do not come; it says nothing.
    post.toasts = RequestRoad::Toasts::none;
    ServerPost::send(introduction_, std::move(post), [this](const Reply& reply) {
        if (!reply.succeeded()) {
            Log::info("fund introduction: the period's values did not come");
            return;
        }
        // The message is copied so that it outlives the reply it came in.
        introduceDic = reply.msg().copy();
        // `fields` must be rebuilt before the reload, because the reload re-measures the rows from
        // them.
        setTabelData();
        tableView()->reloadData();
    });
}

void introduceDetailViewController::setTabelData() {
    fields = IntroducePeriodFields::fromAnswer(ValueRef(introduceDic));
}

void introduceDetailViewController::btnClick() {
    // Without a navigation stack the tap does nothing.
    if (const auto stack = navigationController())
        stack->pushViewController(std::make_shared<XieYiViewController>(), true);
}

int64_t introduceDetailViewController::numberOfSectionsInTableView(TableView&) {
    return introduce::kSections;
}

int64_t introduceDetailViewController::numberOfRowsInSection(TableView&, int64_t) {
    return 1;
}

std::optional<double> introduceDetailViewController::heightForRowAtIndexPath(TableView&,
                                                                             const IndexPath& path) {
    return rowHeight(path.section);
}

std::optional<double> introduceDetailViewController::heightForHeaderInSection(TableView&, int64_t) {
    return kHeaderHeight;
}

std::shared_ptr<View> introduceDetailViewController::viewForHeaderInSection(TableView&, int64_t section) {
    // Each header is a 50-high grey view holding a white band 10 down and 39 high, an icon at (10,
    // 20) and a title at (40, 20).
    const double W = Screen::main().bounds().width();
    auto header = std::make_shared<View>(Rect{0, 0, W, kHeaderHeight});
    header->setBackgroundColor(Color::groupTableViewBackground());
    auto band = std::make_shared<View>(Rect{0, 10, W, 39});
    band->setBackgroundColor(Color::white());
    header->addSubview(band);
    auto icon = std::make_shared<ImageView>(Rect{10, 20, 20, 20});
    // Icon names count from one: section 0 uses "productdetail-1".
    icon->setImage(Image::named("productdetail-" + std::to_string(section + 1)));
    header->addSubview(icon);
    auto title = std::make_shared<Label>(Rect{40, 20, 200, 20});
    title->setFont(Font::systemFont(18));
    title->setTextAlignment(TextAlignment::Left);
    // A section without an entry in titleArr keeps an empty title.
    if (isIntroduceSection(section) && size_t(section) < titleArr.size())
        title->setText(titleArr[size_t(section)]);
    header->addSubview(title);
    return header;
}

std::shared_ptr<TableViewCell> introduceDetailViewController::cellForRowAtIndexPath(TableView&,
                                                                                    const IndexPath& path) {
    // Nine fixed rows: each is made afresh, none is reused.
    auto cell = std::make_shared<TableViewCell>();
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    // The link row: a button that pushes the agreement when tapped.
    if (path.section == introduce::kSections - 1) {
        auto link = Button::withType(ButtonType::Custom);
        link->setFrame(kLinkFrame);
        link->setTitle(kAgreementTitle);
        link->setTitleColor(Palette::kFundBlue);
        link->titleLabel()->setFont(Font::systemFont(13));
        link->addTarget(sharedSelf<introduceDetailViewController>(), &introduceDetailViewController::btnClick,
                        ControlEvent::TouchUpInside);
        cell->contentView()->addSubview(link);
        return cell;
    }
    // A section beyond the text sections gets an empty cell.
    if (!isTextSection(path.section)) return cell;
    cell->contentView()->addSubview(
        sectionLabel(path.section, introduce::sectionTexts(fields)[size_t(path.section)]));
    return cell;
}
