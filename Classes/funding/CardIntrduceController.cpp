/*
 * Shows the supported banks as a static table, with one row per entry of the bank table. Each row
 * shows the bank's logo, its name and the limit text at the same index of kLimits, under a header
 * that carries kNote. Cells are built anew for every row rather than reused. Rows are 54 high and
 * the footer is 20, and a selected row is only deselected with animation.
 */
#include "Classes/funding/CardIntrduceController.h"

#include <array>
#include <string_view>

#include "Classes/common/BankTable.h"
#include "Classes/common/ViewControllerAdditions.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/TableViewCell.h"

using namespace platform;

namespace {

constexpr double kCardIntroduceRowHeight = 54;

// The limits the page lists, in the bank table's order: per payment and per day.
constexpr std::array<std::string_view, 14> kLimits = {
    "单笔5万元，单日5万元",  "单笔2万元，单日5万元", "单笔5万元，单日50万元", "单笔5万元，单日10万元",
    "单笔5万元，单日10万元", "单笔5万元，单日5万元", "单笔5万元，单日5万元",  "单笔1万元，单日1万元",
    "单笔5千元，单日5千元",  "单笔5万元，单日5万元", "单笔1万元，单日5万元",  "单笔5千元，单日2万元",
    "单笔5万元，单日5万元",  "单笔5万元，单日5万元",
};

}  // namespace

void CardIntrduceController::viewDidLoad() {
    TableViewController::viewDidLoad();
    setTitleForNavigation(*this, "银行卡列表");
    const double width = Screen::main().bounds().width();
    const auto table = tableView();
    table->setSeparatorInset({0, 0, 0, 0});
    // The header is 50 high and spans the screen; the two-line note starts 40 in and stops 10
    // short of the right edge.
    auto header = std::make_shared<View>(Rect{0, 0, width, 50});
    header->setBackgroundColor(Color::groupTableViewBackground());
    auto note = std::make_shared<Label>(Rect{40, 0, width - 50, 50});
    note->setText(kNote);
    note->setNumberOfLines(2);
    note->setTextColor(Color::darkGray());
    note->setFont(Font::systemFont(15));
    header->addSubview(note);
    table->setTableHeaderView(header);
}

int64_t CardIntrduceController::numberOfSectionsInTableView(TableView&) {
    return 1;
}

int64_t CardIntrduceController::numberOfRowsInSection(TableView&, int64_t) {
    return int64_t(BankTable::banks().size());
}

std::shared_ptr<TableViewCell> CardIntrduceController::cellForRowAtIndexPath(TableView&,
                                                                             const IndexPath& path) {
    auto cell = std::make_shared<TableViewCell>();
    cell->setSeparatorInset({0, 0, 0, 0});
    const auto banks = BankTable::banks();
    // A row outside the bank table gets an empty cell rather than an out-of-range read.
    if (path.row < 0 || size_t(path.row) >= banks.size()) return cell;
    const double width = Screen::main().bounds().width();
    const BankEntry& bank = banks[size_t(path.row)];
    // Within the 54-high row, the 30-point logo sits 12 down. The name spans 8 to 28 and the
    // limits 30 to 46, and both start 55 in.
    auto logo = std::make_shared<ImageView>(Rect{15, 12, 30, 30});
    logo->setImage(Image::named(std::string(bank.logo)));
    cell->contentView()->addSubview(logo);
    auto name = std::make_shared<Label>(Rect{55, 8, width - 70, 20});
    name->setText(std::string(bank.bankName));
    name->setFont(Font::systemFont(15));
    cell->contentView()->addSubview(name);
    auto limits = std::make_shared<Label>(Rect{55, 30, width - 70, 16});
    limits->setText(std::string(kLimits[size_t(path.row)]));
    limits->setFont(Font::systemFont(12));
    limits->setTextColor(Color::gray());
    cell->contentView()->addSubview(limits);
    return cell;
}

std::optional<double> CardIntrduceController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return kCardIntroduceRowHeight;
}

std::optional<double> CardIntrduceController::heightForFooterInSection(TableView&, int64_t) {
    return 20;
}

void CardIntrduceController::didSelectRowAtIndexPath(TableView& table, const IndexPath& path) {
    table.deselectRowAtIndexPath(path, true);
}
