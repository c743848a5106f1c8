#pragma once

#include <memory>

#include "Classes/ui/PagedTabController.h"

class introduceDetailViewController;
class RecordViewController;
class ProblemViewController;

// 项目介绍 of a fund plan period, in three tabs: 产品详情 (the introduction), 投资记录 (the
// period's buyers) and 常见问题. It is given nothing: its pages read the period that the plan
// detail stored just before opening it (see StoredFundPeriod). The introduction is made at
// once; the other two pages are made, and ask the server, the first time their tab is chosen
// by a tap or a swipe, and are kept as long as the container.
class FoundationintrodouceController : public PagedTabController {
public:
    static constexpr const char* kTitle = "项目介绍";
    static constexpr double kTabHeight = 50;
    static constexpr double kMarkerHeight = 3;

    void viewDidLoad() override;

    // Lays out the tab buttons, the marker bar and the pager.
    void setbackview();

protected:
    std::shared_ptr<platform::ViewController> makePage(size_t index) override;

private:
    std::shared_ptr<platform::Button> btn1, btn2, btn3;

    std::shared_ptr<introduceDetailViewController> introduceVC;
    std::shared_ptr<RecordViewController> recordVC;
    std::shared_ptr<ProblemViewController> problemVC;
};
