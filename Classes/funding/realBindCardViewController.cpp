/*
 * Builds the real-name card-binding screen in code. viewDidLoad makes a plain table, has buildRows
 * make four fixed cells kept in rows_, has buildPanel lay a note and the confirm button over the
 * table, and adds a tap that ends editing. The data source hands back those same cells, one per
 * section. Picking the bank row opens the bank list, whose choice fills cardLB. goBtnClick checks
 * the four texts for blankness and pushes the web cashier with the identity number, the name and
 * the card number.
 */
#include "Classes/funding/realBindCardViewController.h"

#include <algorithm>

#include "Classes/common/Tools.h"
#include "Classes/funding/CashierQuery.h"
#include "Classes/funding/WAPRechargeViewController.h"
#include "Classes/funding/cardListTableViewController.h"
#include "Classes/ui/Metrics.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/TableViewCell.h"
#include "Platform/UIKit/TapGestureRecognizer.h"

using namespace platform;

namespace {

// Every validation failure in goBtnClick is shown through here, as an error over a black mask.
void showProblem(const char* text) {
    ProgressHUD::showErrorWithStatus(text, HUDMaskType::Black);
}

}  // namespace

void realBindCardViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("绑定银行卡");
    view()->setBackgroundColor(Palette::kBackgroundCool);
    // The table takes the view's bounds now, and again at each layout in viewDidLayoutSubviews.
    table_ = std::make_shared<TableView>(view()->bounds(), TableViewStyle::Plain);
    table_->setBackgroundColor(Palette::kBackgroundCool);
    table_->setSeparatorStyle(TableViewCellSeparatorStyle::None);
    table_->setDataSource(weakSelf<TableViewDataSource>());
    table_->setDelegate(weakSelf<TableViewDelegate>());
    view()->addSubview(table_);
    // buildPanel adds its panel to table_, so the table must exist before it runs.
    buildRows();
    buildPanel();
    auto tap = std::make_shared<TapGestureRecognizer>(
        [weak = weakSelf<realBindCardViewController>()](GestureRecognizer&) {
            if (const auto screen = weak.lock()) screen->hideKeyboard();
        });
    // With cancelsTouchesInView false, the tap still reaches the fields and the rows, so selecting
    // the bank row works while the keyboard goes away.
    tap->setCancelsTouchesInView(false);
    view()->addGestureRecognizer(tap);
}

void realBindCardViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    table_->setFrame(view()->bounds());
}

void realBindCardViewController::buildRows() {
    // Rows are sized to the main screen's width, not to the view's.
    const double width = Screen::main().bounds().width();
    const auto delegate = weakSelf<TextFieldDelegate>();
    auto row = [&](const std::string& caption, double captionWidth) {
        auto cell = std::make_shared<TableViewCell>();
        cell->setSelectionStyle(TableViewCellSelectionStyle::None);
        cell->setBackgroundColor(Palette::kBackgroundCool);
        cell->setFrame({0, 0, width, kRowHeight});
        auto label = std::make_shared<Label>(Rect{10, 10, captionWidth, 30});
        label->setText(caption);
        label->setFont(Font::systemFont(15));
        cell->contentView()->addSubview(label);
        auto line = std::make_shared<View>(Rect{0, kRowHeight - 1, width, 1});
        line->setBackgroundColor(Palette::kCardFormLine);
        cell->contentView()->addSubview(line);
        return cell;
    };
    // A non-empty given value (the opener's name or idNum) fills the field and disables it; an
    // empty one leaves the field editable with its placeholder.
    auto field = [&](double fieldWidth, const std::string& placeholder, const std::string& given) {
        auto textField = std::make_shared<TextField>(Rect{120, 10, fieldWidth, 30});
        textField->setPlaceholder(placeholder);
        textField->setFont(Font::systemFont(15));
        textField->setKeyboardType(KeyboardType::NumbersAndPunctuation);
        textField->setReturnKeyType(ReturnKeyType::Done);
        textField->setDelegate(delegate);
        if (!given.empty()) {
            textField->setText(given);
            textField->setEnabled(false);
        }
        return textField;
    };

    rows_[0] = row("真实姓名", 80);
    // name and idNum are read only here, during viewDidLoad, so the opener must set them before
    // the view loads; later changes are not shown.
    nameTF = field(150, "请输入姓名", name);
    rows_[0]->contentView()->addSubview(nameTF);

    rows_[1] = row("身份证号", 80);
    idTF = field(190, "请输入身份证号", idNum);
    rows_[1]->contentView()->addSubview(idTF);

    rows_[2] = row("选择银行卡", 100);
    rows_[2]->setAccessoryType(TableViewCellAccessoryType::DisclosureIndicator);
    // The bank label is right-aligned and ends 40 points short of the screen's edge (width − 240 +
    // 200), which leaves room for the disclosure indicator.
    cardLB = std::make_shared<Label>(Rect{width - 240, 10, 200, 30});
    cardLB->setTextAlignment(TextAlignment::Right);
    cardLB->setFont(Font::systemFont(15));
    rows_[2]->contentView()->addSubview(cardLB);

    rows_[3] = row("银行卡号", 80);
    cardNumTF = field(200, "请输入银行卡号", "");
    rows_[3]->contentView()->addSubview(cardNumTF);
}

void realBindCardViewController::buildPanel() {
    const double width = Screen::main().bounds().width();
    // The panel sits at y 280, just below the four sections (4 × (20 header + 50 row) = 280).
    // Because it is a subview of the table, it scrolls with the rows.
    auto panel = std::make_shared<View>(Rect{0, 280, width, 130});
    panel->setBackgroundColor(Palette::kBackgroundCool);
    auto note = std::make_shared<Label>(Rect{10, 10, width - 20, 40});
    note->setText(kNote);
    note->setFont(Font::systemFont(14));
    note->setTextColor(Palette::kCardNote);
    note->setNumberOfLines(0);
    note->setLineBreakMode(LineBreakMode::WordWrapping);
    panel->addSubview(note);
    // The button starts 80 points down the 130-point panel, so it ends at the panel's bottom (80 +
    // 50).
    goBtn = std::make_shared<Button>(Rect{10, 80, width - 20, 50});
    goBtn->setTitle(kGoTitle);
    goBtn->setTitleColor(Color::white());
    goBtn->setBackgroundColor(Color::orange());
    goBtn->setCornerRadius(Metrics::kCornerRadius);
    goBtn->addTarget(sharedSelf<realBindCardViewController>(), &realBindCardViewController::goBtnClick,
                     ControlEvent::TouchUpInside);
    panel->addSubview(goBtn);
    table_->addSubview(panel);
}

void realBindCardViewController::goBtnClick() {
    // The checks run in screen order and stop at the first blank text, so only one error shows at
    // a time.
    if (Tools::isBlankString(nameTF->text())) return showProblem("请输入正确的姓名");
    if (Tools::isBlankString(idTF->text())) return showProblem("请输入合法的身份证号码");
    if (Tools::isBlankString(cardLB->text())) return showProblem("请选择银行卡");
    if (Tools::isBlankString(cardNumTF->text())) return showProblem("请输入合法的银行卡号码");
    const auto navigation = navigationController();
    if (!navigation) return;
    // The cashier query takes the identity number, then the name, then the card number, in that
    // order.
    navigation->pushViewController(WAPRechargeViewController::withQuery(CashierQuery::realNameBinding(
                                       idTF->text(), nameTF->text(), cardNumTF->text())),
                                   true);
}

void realBindCardViewController::hideKeyboard() {
    // All three fields are asked to resign, whichever one is editing.
    for (const auto& field : {nameTF, idTF, cardNumTF}) field->resignFirstResponder();
}

// --- Table ----------------------------------------------------------------------------------

int64_t realBindCardViewController::numberOfSectionsInTableView(TableView&) {
    return 4;
}

int64_t realBindCardViewController::numberOfRowsInSection(TableView&, int64_t) {
    return 1;
}

std::shared_ptr<TableViewCell> realBindCardViewController::cellForRowAtIndexPath(TableView&,
                                                                                 const IndexPath& path) {
    // The section is clamped into 0…3, so any index maps to one of the four prebuilt cells.
    return rows_[std::clamp<int64_t>(path.section, 0, 3)];
}

std::optional<double> realBindCardViewController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return kRowHeight;
}

std::optional<double> realBindCardViewController::heightForHeaderInSection(TableView&, int64_t) {
    return kHeaderHeight;
}

void realBindCardViewController::didSelectRowAtIndexPath(TableView& table, const IndexPath& path) {
    // The row is deselected at once, without animation.
    table.deselectRowAtIndexPath(path, false);
    // Only section 2, the bank row, reacts; the other rows hold text fields.
    if (path.section != 2) return;
    const auto navigation = navigationController();
    if (!navigation) return;
    navigation->pushViewController(
        cardListTableViewController::initWithBlock(
            [weak = weakSelf<realBindCardViewController>()](const std::string& bankName) {
                if (const auto screen = weak.lock()) screen->cardLB->setText(bankName);
            }),
        true);
}
