#pragma once

#include <array>
#include <memory>
#include <string>

#include "Platform/UIKit/TableViewController.h"

// 常见问题, the third page of a fund plan's introduction: four fixed questions with their
// answers, one row each, in fixed row heights and label frames (no label sizes itself to its
// text) on every screen width. It asks nothing and reads nothing stored.
class ProblemViewController : public platform::TableViewController {
public:
    struct Question {
        double rowHeight;
        // Both labels span the screen width less the side margins, at these fixed y and heights.
        double questionY, questionHeight;
        bool questionWraps;
        double answerY, answerHeight;
        std::string question;
        std::string answer;
    };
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
