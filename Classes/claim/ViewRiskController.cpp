/*
 * Builds and fills a claim's risk page, a table of four sections: the borrower's personal data as
 * a two-column grid, the risk description, the review steps and the attachment pictures.
 * buildCells makes the cells and labels and lays out the still-empty grid. viewDidLoad resets the
 * other three row heights and asks for the risk by claimSn. didReceiveRisk fills every section,
 * recomputes each height and reloads the table. rowHeight reads those heights back from
 * personalRow, descriptionRow, statusRow and attachRow, so each has to be set before reloadData.
 */
#include "Classes/claim/ViewRiskController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Classes/claim/ClaimPageLayout.h"
#include "Classes/common/Tools.h"
#include "Classes/net/APISDK.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

// The personal data's grid: its first row's top, a line's height, the pitch of its rows, and
// where the last of its six rows ends when none wraps (the row then has its 194 points).
constexpr double kGridTop = 34;
constexpr double kGridLine = 20;
constexpr double kGridPitch = 26;
// With 34, 20 and 26 this is 34 + 130 + 20 = 184, which leaves 10 points under the grid in the
// 194-point row.
constexpr double kGridBottom = kGridTop + 5 * kGridPitch + kGridLine;
// The header above the personal data, which a company borrower's cover hides with it.
constexpr double kSectionHeader = 10;

// A text from a table by a number the answer gives; nothing for another number.
const char* lookup(ValueRef value, std::initializer_list<const char*> texts) {
    // The value is read before the type check but only used once isNumber holds; a negative index,
    // one past the table's end, or a non-number such as a string gives null.
    const int64_t index = value.integerValue();
    if (!value.isNumber() || index < 0 || index >= int64_t(texts.size())) return nullptr;
    return *(texts.begin() + index);
}

void setYesNo(Label& label, ValueRef value, const char* yes, const char* no) {
    // A missing value leaves the label untouched; any other value picks the yes or the no text by
    // its truth.
    if (!value.isNil()) label.setText(value.boolValue() ? yes : no);
}

void setText(Label& label, ValueRef value) {
    // Strings are shown as they are; other values, such as a number for the age, are shown in
    // their string form.
    if (!value.isNil()) label.setText(value.isString() ? value.text() : value.stringValue());
}

}  // namespace

ViewRiskController::ViewRiskController() = default;

void ViewRiskController::buildCells() {
    // Every row is laid out to the main screen's width, and each of the personal data's two
    // columns takes half of it.
    const double width = Screen::main().bounds().width();
    const double half = width / 2;

    auto personal = claimpage::makeSectionCell("借款人信息");
    struct Field {
        const char* caption;
        std::shared_ptr<Label>* label;
    };
    const Field fields[] = {{"姓名", &nameLB},          {"性别", &sexLB},         {"年龄", &ageLB},
                            {"学历", &educationLB},     {"公司", &companyNameLB}, {"职位", &jobLB},
                            {"工作类型", &jobTypeLB},   {"房产", &ifOwnHouseLB},  {"婚姻", &ifMarriedLB},
                            {"月收入", &monthlyIncome}, {"居住地", &homeAddrLB},  {"车产", &ifOwnCarLB}};
    // Cleared first so a second build does not keep pairs of labels that have been replaced.
    personalFields_.clear();
    for (size_t i = 0; i < std::size(fields); ++i) {
        // Even indexes fill the left column at x 15 and odd ones the right column at half + 5. On
        // a 375-point screen the value labels start at 77 and 254.5 and are 105.5 wide, so the
        // right one ends 15 points from the edge.
        const double x = i % 2 == 0 ? 15 : half + 5;
        auto caption = claimpage::makeLabel({x, 0, 60, kGridLine}, 13, Color::gray(), TextAlignment::Left,
                                            fields[i].caption);
        personal->contentView()->addSubview(caption);
        *fields[i].label = claimpage::makeLabel({x + 62, 0, half - 82, kGridLine}, 13, Color::black());
        (*fields[i].label)->setNumberOfLines(0);
        personal->contentView()->addSubview(*fields[i].label);
        // The pairs keep the fields' order, so personalFields_ holds two to a grid row, as
        // layOutPersonalGrid expects.
        personalFields_.emplace_back(caption, *fields[i].label);
    }
    cells_[0] = personal;
    // Laid out now with empty values, so the section starts at 194 points before any data arrives.
    layOutPersonalGrid();

    cells_[1] = claimpage::makeSectionCell("风险描述");
    // Starts 30 high; didReceiveRisk later sizes it to the description.
    descriptionTX = claimpage::makeTextView({10, 32, width - 20, 30});
    descriptionTX->setTag(kDescriptionTag);
    cells_[1]->contentView()->addSubview(descriptionTX);

    cells_[2] = claimpage::makeSectionCell("审核状态");
    statusView = std::make_shared<View>(Rect{0, 0, width, kInitialRowHeight});
    statusView->setTag(kReviewStepsTag);
    cells_[2]->contentView()->addSubview(statusView);

    cells_[3] = claimpage::makeSectionCell("相关附件");
    attachView = std::make_shared<View>(Rect{0, 0, width, kInitialRowHeight});
    attachView->setTag(kAttachmentsTag);
    cells_[3]->contentView()->addSubview(attachView);
}

void ViewRiskController::viewDidLoad() {
    ClaimInfoPageController::viewDidLoad();
    // Reset before the request so the table shows 62-point rows until the answer comes, and keeps
    // them if the answer fails.
    descriptionRow = statusRow = attachRow = kInitialRowHeight;
    // The first closure sends the request for claimSn as it stands when the request is sent; the
    // answer reaches didReceiveRisk through requests_.
    requests_.start([this](auto done) { APISDK::viewRiskClaimSn(claimSn, done); },
                    [this](const Reply& result) { didReceiveRisk(result); });
}

void ViewRiskController::updatePersonInfo() {
    const ValueRef person(personInfoDic);
    setText(*nameLB, person["name"]);
    setYesNo(*sexLB, person["sex"], "男", "女");
    setText(*ageLB, person["age"]);
    // Education 0 maps to the empty text, which the check skips, so it leaves the label blank just
    // like a missing value.
    if (const char* education =
            lookup(person["education"], {"", "小学", "初中", "高中", "大学", "硕士", "博士"});
        education && *education)
        educationLB->setText(education);
    setText(*companyNameLB, person["companyName"]);
    setText(*jobLB, person["job"]);
    setText(*jobTypeLB, person["job"]);
    setYesNo(*ifOwnHouseLB, person["ifOwnHouse"], "有", "无");
    setYesNo(*ifMarriedLB, person["ifMarried"], "已婚", "未婚");
    // Incomes 0 to 5 pick a bracket; any other number, or a non-number, leaves the label as it is.
    if (const char* income = lookup(person["monthlyIncome"], {"0-2500", "2500-5000", "5000-8000",
                                                              "8000-15000", "15000-25000", "25000以上"}))
        monthlyIncome->setText(income);
    setText(*homeAddrLB, person["residentAddr"]);
    setYesNo(*ifOwnCarLB, person["ifOwnCar"], "有", "无");
}

// Two fields to a grid row, 26 points apart; a row whose value wraps grows by its extra lines,
// and the rows under it move down with the section's end.
void ViewRiskController::layOutPersonalGrid() {
    // y is the top of the current grid row; after the loop it sits 6 points below the last row.
    double y = kGridTop;
    for (size_t i = 0; i < personalFields_.size(); i += 2) {
        double height = kGridLine;
        for (size_t k = i; k < std::min(i + 2, personalFields_.size()); ++k) {
            auto& [caption, value] = personalFields_[k];
            // The height the value's text needs at its label's fixed width, rounded up to whole
            // points; anything under 20 still gets 20 on the next line.
            const double needed = std::ceil(value->sizeThatFits({value->bounds().width(), 0}).height);
            const double own = std::max(kGridLine, needed);
            caption->setFrame({caption->frame().x(), y, caption->frame().width(), kGridLine});
            value->setFrame({value->frame().x(), y, value->frame().width(), own});
            // The row takes its taller value, and the next row starts 6 points below it.
            height = std::max(height, own);
        }
        y += height + kGridPitch - kGridLine;
    }
    // Traced: with no wrap, y ends at 190, giving 190 - 6 + 10 = 194. If one value needs 36
    // points, its row adds 42 instead of 26, y ends at 206 and the row is 210. The max keeps the
    // row from dropping below 194.
    personalRow = std::max(kPersonalRow, y - (kGridPitch - kGridLine) + (kPersonalRow - kGridBottom));
}

void ViewRiskController::didReceiveRisk(const Reply& result) {
    // A failed or error reply changes nothing, so every row keeps its earlier height.
    if (result.failed() || result.isError()) return;
    const ValueRef answer = result.dictionary();
    const Rect screen = Screen::main().bounds();
    const double W = screen.width(), H = screen.height();

    if (answer["siteUserPersonal"].isDictionary()) {
        // Kept as a copy in the page, where updatePersonInfo reads it.
        personInfoDic = answer["siteUserPersonal"].copy();
        updatePersonInfo();
        // Laid out again after the labels are filled, because each row's height comes from its
        // values' text.
        layOutPersonalGrid();
    }
    if (answer["userType"].integerValue() == 1) {
        // A company borrower: the personal-data section (its row and header) moves out of sight.
        const double hidden = personalRow + kSectionHeader;
        auto cover = std::make_shared<View>(Rect{0, 0, W, hidden});
        cover->setBackgroundColor(Color::groupTableViewBackground());
        view()->addSubview(cover);
        view()->setFrame({W, -hidden, W, H + 90});
    }

    descriptionTX->setText(answer["description"].text());
    const double descriptionHeight = claimpage::textHeight(*descriptionTX);
    // The description row is the text's measured height plus 62.
    descriptionRow = descriptionHeight + kInitialRowHeight;
    claimpage::fitTextView(*descriptionTX, descriptionHeight);

    const ValueRef items = answer["riskItems"];
    const size_t steps = items.isArray() ? items.size() : 0;
    // 50 points a step on top of 62: three steps give 212, and step k's row sits at 42 + 50k, so
    // the last one ends at 192.
    statusRow = 50 * double(steps) + kInitialRowHeight;
    statusView->setFrame({0, 0, statusView->bounds().width(), statusRow});
    for (size_t k = 0; k < steps; ++k) {
        auto row = std::make_shared<View>(Rect{30, 42 + 50 * double(k), W - 30, 50});
        auto line = std::make_shared<ImageView>(Rect{0, 49, W - 30, 1});
        line->setImage(Image::named("hengxian"));
        row->addSubview(line);
        auto mark = std::make_shared<ImageView>(Rect{W - 80, 15, 20, 20});
        mark->setImage(Image::named("shenhezhuangtai"));
        row->addSubview(mark);
        row->addSubview(claimpage::makeLabel({0, 0, W - 50, 30}, 15, Color::black(), TextAlignment::Left,
                                             items[k]["reviewItem"].text()));
        const ValueRef time = items[k]["reviewTime"];
        const std::string date =
            time.isNumber()
                ? Tools::stringDayFromDate(Tools::getDateWithTimeInterval(time.integerValue() / 1000))
                : "";
        row->addSubview(
            claimpage::makeLabel({0, 20, W - 50, 30}, 15, Color::gray(), TextAlignment::Left, date));
        statusView->addSubview(row);
    }

    const ValueRef attachments = answer["attachments"];
    const size_t count = attachments.isArray() ? attachments.size() : 0;
    // The row height and each picture's frame come from the claimpage helpers by attachment count;
    // a missing or non-array value counts as none.
    attachRow = claimpage::attachmentRowHeight(kInitialRowHeight, count);
    attachView->setFrame({0, 0, attachView->bounds().width(), attachRow});
    for (size_t k = 0; k < count; ++k) {
        auto picture = std::make_shared<ImageView>(claimpage::attachmentFrame(*attachView, k));
        picture->setImageUrl(attachments[k]["url"].text());
        attachView->addSubview(picture);
    }
    // Makes the table call rowHeight again, now that all four heights are set.
    tableView()->reloadData();
}

double ViewRiskController::rowHeight(int64_t section) const {
    switch (section) {
        case 0:
            return personalRow;
        case 1:
            return descriptionRow;
        case 2:
            return statusRow;
        // Any section past 2 gets the attachment row's height.
        default:  // 3
            return attachRow;
    }
}
