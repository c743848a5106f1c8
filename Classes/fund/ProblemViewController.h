#pragma once

#include <array>
#include <memory>
#include <string>

#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Geometry.h"
#include "Platform/UIKit/TableViewController.h"

// 常见问题, the third page of a fund plan's introduction: four fixed questions with their
// answers, one row each. It asks nothing and reads nothing stored.
class ProblemViewController : public platform::TableViewController {
public:
    struct Question {
        double rowHeight;
        // Both labels span the screen width less the side margins, at these y and heights
        // (taller where the text needs it, see rowLayout).
        double questionY, questionHeight;
        bool questionWraps;
        double answerY, answerHeight;
        std::string question;
        std::string answer;
    };
    // A row's label frames and height at a screen width. The designed heights suit short
    // answers only: a label whose text needs more lines grows, what lies below it moves down
    // and the row grows with it, so no answer is cut off or drawn over the next question.
    struct RowLayout {
        platform::Rect question;
        platform::Rect answer;
        double rowHeight = 0;
    };
    static RowLayout rowLayout(const Question& entry, double screenWidth);
    static platform::Font questionFont();
    static platform::Font answerFont();
    static constexpr int kSections = 4;
    static constexpr double kSideMargin = 10;

    ProblemViewController();

    void viewDidLoad() override;

    static const std::array<Question, kSections>& questions();

    // TableViewDataSource / TableViewDelegate
    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int64_t section) override;
};
