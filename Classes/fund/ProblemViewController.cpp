/*
 * Shows the plan's four fixed questions as a table with one row per section, whose frames and row
 * height come from rowLayout. heightForRowAtIndexPath and cellForRowAtIndexPath both call
 * rowLayout with the main screen's width, so the height the table reserves and the labels placed
 * in the row agree. A section outside the four gets height 0 and a bare cell, so an out-of-range
 * index never reads past the array.
 */
#include "Classes/fund/ProblemViewController.h"

#include <algorithm>

#include "Classes/common/Tools.h"
#include "Classes/fund/FundPlanNames.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/TableViewCell.h"

using namespace platform;

namespace {

bool isSection(int64_t section) {
    return section >= 0 && section < ProblemViewController::kSections;
}

}  // namespace

ProblemViewController::ProblemViewController() : TableViewController(TableViewStyle::Plain) {}

const std::array<ProblemViewController::Question, ProblemViewController::kSections>&
ProblemViewController::questions() {
    // The plan name is read on each call, but the array is built only on the first call, so the
    // texts are fixed from then on.
    const std::string plan = FundPlanNames::plan;
    static const std::array<Question, kSections> all = {
        Question{160, 10, 30, false, 50, 100, "Q：如何计算收益？",
                 "A：募集期：\nT日12:00前买入的资金T+1日进行份额确认，T+1日开始计息，收益T+2日到账。T日12:"
                 "00后买入的"
                 "资金会顺延1个工作日，即T+"
                 "2日份额确认。双休日及国家法定节假日，基金公司不进行份额确认。\n封闭期：\n享有7"
                 "天理财计划固定收益。\n举例：\n鲸小新周一上午12:"
                 "00前买入该产品，周二开始计息，周三收益到账。\n鲸小薪周"
                 "一下午12:00后至周二上午12:00前买入该产品，周三开始计息，周四收益到账。\n鲸小薪周四中午12:"
                 "00后买入该产"
                 "品，下周一开始计息，下周二收益到账。"},
        Question{200, 10, 50, true, 70, 120, "Q：" + plan + "募集期产生的利息会复投吗？",
                 "A：会。" + plan +
                     "在募集期内每日复投。例如：10000元本金按当日七日年化收益率产生1元收益，次日起以"
                     "10001元作为本金继续计算收益，依此类推，每日本金为前一日本金加当日收益。" +
                     plan + "的复投无需任何操作，" + plan + "的收益每日可在账户中查看。"},
        Question{140, 10, 50, true, 70, 60, "Q：" + plan + "封闭期产生的利息也会复投吗？",
                 "A：不会，封闭期开始时直接将募集期产生的本金和利息作为封闭期的本金进入7天的定期理财。"},
        Question{140, 10, 30, false, 50, 80, "Q：在资金募集期可以申请赎回吗？",
                 "A：不可以。如果资金在募集期内没有募满，可以申请赎回，或继续等待募满。"},
    };
    return all;
}

void ProblemViewController::viewDidLoad() {
    TableViewController::viewDidLoad();
    view()->setBackgroundColor(Color::groupTableViewBackground());
    tableView()->setShowsVerticalScrollIndicator(false);
    Tools::setExtraCellLineHidden(*tableView());
}

int64_t ProblemViewController::numberOfSectionsInTableView(TableView&) {
    return kSections;
}

int64_t ProblemViewController::numberOfRowsInSection(TableView&, int64_t) {
    return 1;
}

Font ProblemViewController::questionFont() {
    return Font::boldSystemFont(18);
}

Font ProblemViewController::answerFont() {
    return Font::systemFont(13);
}

ProblemViewController::RowLayout ProblemViewController::rowLayout(const Question& entry, double screenWidth) {
    // The labels span the screen less both side margins; for example, 375 − 2 × 10 = 355.
    const double width = screenWidth - 2 * kSideMargin;
    const auto neededHeight = [width](const std::string& text, const Font& font) {
        // A throwaway label with unlimited lines measures each text at that width. A new one is
        // made on every call, and rows are measured again on every height and cell request.
        Label measuring;
        measuring.setFont(font);
        measuring.setNumberOfLines(0);
        measuring.setText(text);
        return measuring.sizeThatFits({width, 0}).height;
    };
    RowLayout layout;
    double questionHeight = entry.questionHeight;
    // A non-wrapping question keeps its designed height, so only wrapping questions can grow.
    if (entry.questionWraps)
        questionHeight = std::max(questionHeight, neededHeight(entry.question, questionFont()));
    const double questionGrowth = questionHeight - entry.questionHeight;
    // Heights only grow, because the designed height is the floor.
    const double answerHeight = std::max(entry.answerHeight, neededHeight(entry.answer, answerFont()));
    const double answerGrowth = answerHeight - entry.answerHeight;
    layout.question = {kSideMargin, entry.questionY, width, questionHeight};
    layout.answer = {kSideMargin, entry.answerY + questionGrowth, width, answerHeight};
    // Take the second question, whose row is 200 high, question 50, answer at y 70. If at a width
    // of 355 its question needs 60 and its answer 150, the growths of 10 and 30 move the answer to
    // y 80 and make the row 200 + 10 + 30 = 240.
    layout.rowHeight = entry.rowHeight + questionGrowth + answerGrowth;
    return layout;
}

std::optional<double> ProblemViewController::heightForRowAtIndexPath(TableView&, const IndexPath& path) {
    if (!isSection(path.section)) return 0;
    return rowLayout(questions()[size_t(path.section)], Screen::main().bounds().width()).rowHeight;
}

std::optional<double> ProblemViewController::heightForHeaderInSection(TableView&, int64_t) {
    return 0;
}

std::shared_ptr<TableViewCell> ProblemViewController::cellForRowAtIndexPath(TableView&,
                                                                            const IndexPath& path) {
    auto cell = std::make_shared<TableViewCell>();
    // Rows show no highlight when tapped.
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    if (!isSection(path.section)) return cell;
    const Question& entry = questions()[size_t(path.section)];
    const RowLayout layout = rowLayout(entry, Screen::main().bounds().width());

    auto question = std::make_shared<Label>(layout.question);
    question->setFont(questionFont());
    // These settings match rowLayout: only a wrapping question gets unlimited lines, so its taller
    // measured frame is filled with text.
    if (entry.questionWraps) {
        question->setNumberOfLines(0);
        question->setLineBreakMode(LineBreakMode::WordWrapping);
    }
    question->setText(entry.question);
    cell->contentView()->addSubview(question);

    auto answer = std::make_shared<Label>(layout.answer);
    answer->setFont(answerFont());
    answer->setTextColor(Color::gray());
    answer->setNumberOfLines(0);
    answer->setLineBreakMode(LineBreakMode::WordWrapping);
    answer->setText(entry.answer);
    cell->contentView()->addSubview(answer);
    return cell;
}
