#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/View.h"
#include "Platform/UIKit/ViewController.h"

// The "being checked" state of a screen whose money action has an unknown outcome: the request
// went out, the server may have acted, and nothing the screen could ask since shows that it did.
// The state covers the screen's form, so that nothing can be sent again from it; it says under
// the screen's own short title that the action is being checked and must not be repeated, and
// leads to the trade records, where the action shows once the server has it. A new action starts
// only from a new form: the user leaves the screen and comes back.
class OutcomeCheckView : public platform::View {
public:
    // The spinner's text while a screen asks the server how its action went.
    static constexpr const char* kCheckingStatus = "正在确认结果";
    static constexpr const char* kDetail =
        "暂未收到本次操作的结果，请勿重复提交。结果以交易记录为准，请稍后查看。";
    static constexpr const char* kRecordsTitle = "查看交易记录";
    static constexpr const char* kImage = "outcome_checking";

    // Where the outcome shows, when it is not the trade records: what the state says of it and
    // the button that goes there.
    struct Way {
        std::string detail;
        std::string buttonTitle;
        std::function<void()> open;
    };

    // Covers what `screen` shows (a scrolling view stops scrolling) with the state titled
    // `title` ("提现结果确认中"), on top of everything the screen shows.
    static std::shared_ptr<OutcomeCheckView> cover(platform::ViewController& screen,
                                                   const std::string& title);
    // The same, leading the way `way` instead of to the trade records.
    static std::shared_ptr<OutcomeCheckView> cover(platform::ViewController& screen, const std::string& title,
                                                   Way way);

    std::string title() const { return titleLabel_->text(); }
    std::string buttonTitle() const { return recordsButton_->currentTitle(); }
    // Pushes the trade records on the screen's navigation stack.
    void openRecords();

    void layoutSubviews() override;

private:
    OutcomeCheckView();

    std::weak_ptr<platform::ViewController> screen_;
    std::function<void()> openWay_;  // empty: the trade records
    double topInset_ = 0;            // the part of the page under a navigation bar
    std::shared_ptr<platform::ImageView> image_;
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::Label> detailLabel_;
    std::shared_ptr<platform::Button> recordsButton_;
};
