/*
 * Lists the banks of the bank table as a picker, one bank per section with a single row each. The
 * bank names are copied into cardNameArr when the view loads, and that array sets the section
 * count. Each cell reads its logo and name straight from the bank table by section index. A tap
 * passes the chosen name to the block given at creation, then pops the picker.
 */
#include "Classes/funding/cardListTableViewController.h"

#include "Classes/common/BankTable.h"
#include "Classes/common/ViewControllerAdditions.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/TableViewCell.h"

using namespace platform;

// The block is kept as given and called only from a row tap; an empty block is allowed, and the
// picker still closes.
std::shared_ptr<cardListTableViewController> cardListTableViewController::initWithBlock(
    std::function<void(const std::string& bankName)> block) {
    auto picker = std::make_shared<cardListTableViewController>();
    picker->returnTextBlock = std::move(block);
    return picker;
}

void cardListTableViewController::viewDidLoad() {
    TableViewController::viewDidLoad();
    setTitleForNavigation(*this, "选择银行卡");
    tableView()->setBackgroundColor(Color::groupTableViewBackground());
    cardNameArr.clear();
    // The names are refilled on each load, so cardNameArr stays in the bank table's order and
    // section N always matches banks()[N].
    for (const BankEntry& bank : BankTable::banks()) cardNameArr.emplace_back(bank.bankName);
    tableView()->reloadData();
}

int64_t cardListTableViewController::numberOfSectionsInTableView(TableView&) {
    return int64_t(cardNameArr.size());
}

int64_t cardListTableViewController::numberOfRowsInSection(TableView&, int64_t) {
    return 1;
}

std::shared_ptr<TableViewCell> cardListTableViewController::cellForRowAtIndexPath(TableView&,
                                                                                  const IndexPath& path) {
    auto cell = std::make_shared<TableViewCell>();
    cell->setBackgroundColor(Color::white());
    const auto banks = BankTable::banks();
    // A section outside the table gets a plain white cell with no logo or name, not an
    // out-of-range read.
    if (path.section < 0 || size_t(path.section) >= banks.size()) return cell;
    const BankEntry& bank = banks[size_t(path.section)];
    auto cardImg = std::make_shared<ImageView>(Rect{10, 12.5, 25, 25});
    cardImg->setImage(Image::named(std::string(bank.logo)));
    cell->contentView()->addSubview(cardImg);
    auto cardNameLB = std::make_shared<Label>(Rect{50, 10, 180, 30});
    cardNameLB->setText(std::string(bank.bankName));
    cardNameLB->setTextAlignment(TextAlignment::Left);
    cell->contentView()->addSubview(cardNameLB);
    return cell;
}

std::optional<double> cardListTableViewController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return kRowHeight;
}

std::optional<double> cardListTableViewController::heightForHeaderInSection(TableView&, int64_t section) {
    // Only section 0 carries the 60-point note about supported cards; every later section gets a
    // 20-point gap with no header view.
    return section == 0 ? 60 : 20;
}

std::shared_ptr<View> cardListTableViewController::viewForHeaderInSection(TableView&, int64_t section) {
    if (section != 0) return nullptr;
    const double width = Screen::main().bounds().width();
    auto header = std::make_shared<View>(Rect{0, 0, width, 60});
    header->setBackgroundColor(Color::groupTableViewBackground());
    auto note = std::make_shared<Label>(Rect{10, 5, width - 20, 50});
    note->setText(kNote);
    note->setTextColor(Palette::kTextMedium);
    note->setFont(Font::systemFont(14));
    note->setNumberOfLines(0);
    note->setLineBreakMode(LineBreakMode::WordWrapping);
    header->addSubview(note);
    return header;
}

void cardListTableViewController::didSelectRowAtIndexPath(TableView& table, const IndexPath& path) {
    table.deselectRowAtIndexPath(path, true);
    if (path.section < 0 || size_t(path.section) >= cardNameArr.size()) return;
    // The name is copied out before the block runs. Section 2, for example, hands over the third
    // bank's name.
    const std::string name = cardNameArr[size_t(path.section)];
    // Holding a strong reference keeps the picker alive while the block runs and while the pop
    // drops the navigation stack's reference to it.
    const auto keepAlive = sharedSelf<cardListTableViewController>();
    if (returnTextBlock) returnTextBlock(name);
    if (const auto navigation = navigationController()) navigation->popViewController(true);
}
