#include "Classes/fund/introduceDetailViewController.h"

#include <array>

#include "Classes/common/Tools.h"
#include "Classes/fund/StoredFundPeriod.h"
#include "Classes/fund/XieYiViewController.h"
#include "Classes/net/ServerPost.h"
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

// Row and label heights per section; the last section's link is a button of its own height.
constexpr std::array<double, introduce::kSections> kRowHeights = {200, 120, 60, 120, 40, 40, 250, 40, 40};
constexpr std::array<double, introduce::kSections> kLabelHeights = {180, 100, 40, 100, 20, 20, 230, 20, 20};
constexpr Rect kLinkFrame{20, 10, 200, 20};

bool isIntroduceSection(int64_t section) {
    return section >= 0 && section < introduce::kSections;
}

}  // namespace

introduceDetailViewController::introduceDetailViewController() : TableViewController(TableViewStyle::Plain) {}

double introduceDetailViewController::rowHeight(int64_t section) {
    return isIntroduceSection(section) ? kRowHeights[size_t(section)] : 0;
}

double introduceDetailViewController::labelHeight(int64_t section) {
    return isIntroduceSection(section) ? kLabelHeights[size_t(section)] : 0;
}

void introduceDetailViewController::viewDidLoad() {
    TableViewController::viewDidLoad();
    view()->setBackgroundColor(Color::groupTableViewBackground());
    tableView()->setShowsVerticalScrollIndicator(false);
    Tools::setExtraCellLineHidden(*tableView());
    setdata();
}

void introduceDetailViewController::setdata() {
    const StoredFundPeriod stored = StoredFundPeriod::read();
    productId = stored.productId;
    periodNo = stored.periodNo;
    const auto& titles = introduce::sectionTitles();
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
        introduceDic = reply.msg().copy();
        setTabelData();
        tableView()->reloadData();
    });
}

void introduceDetailViewController::setTabelData() {
    fields = IntroducePeriodFields::fromAnswer(ValueRef(introduceDic));
}

void introduceDetailViewController::btnClick() {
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
    const double W = Screen::main().bounds().width();
    auto header = std::make_shared<View>(Rect{0, 0, W, kHeaderHeight});
    header->setBackgroundColor(Color::groupTableViewBackground());
    auto band = std::make_shared<View>(Rect{0, 10, W, 39});
    band->setBackgroundColor(Color::white());
    header->addSubview(band);
    auto icon = std::make_shared<ImageView>(Rect{10, 20, 20, 20});
    icon->setImage(Image::named("productdetail-" + std::to_string(section + 1)));
    header->addSubview(icon);
    auto title = std::make_shared<Label>(Rect{40, 20, 200, 20});
    title->setFont(Font::systemFont(18));
    title->setTextAlignment(TextAlignment::Left);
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
    if (!isIntroduceSection(path.section)) return cell;
    const auto texts = introduce::sectionTexts(fields);
    auto label = std::make_shared<Label>(
        Rect{20, 10, Screen::main().bounds().width() - 40, labelHeight(path.section)});
    label->setFont(Font::systemFont(13));
    label->setTextColor(Color::gray());
    label->setNumberOfLines(0);
    label->setLineBreakMode(LineBreakMode::WordWrapping);
    label->setText(texts[size_t(path.section)]);
    cell->contentView()->addSubview(label);
    return cell;
}
