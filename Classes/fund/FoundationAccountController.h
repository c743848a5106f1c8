#pragma once

#include <memory>
#include <string>

#include "Classes/common/SessionScreens.h"
#include "Classes/ui/PagedTabController.h"

class MyFoundationController;
class BuyFoundationController;
class RansomFoundationController;

// "基金账户": the fund account's two totals, as the opener passed them (this page asks the
// server nothing and never refreshes them), over three tabs of the user's fund orders:
// 我持有的, 申购纪录 and 赎回纪录. Each list is made on its tab's first visit and then only
// refreshes by its own pull-down; coming back to this page reloads nothing.
class FoundationAccountController : public PagedTabController, public LoginRequiredScreen {
public:
    void viewDidLoad() override;

    void setTotalAmount(std::string amount) { totalAmount = std::move(amount); }
    void setAccumulativeInterest(std::string interest) { accumulativeInterest = std::move(interest); }

    std::string totalAmount;
    std::string accumulativeInterest;

protected:
    std::shared_ptr<platform::ViewController> makePage(size_t index) override;

private:
    std::shared_ptr<MyFoundationController> myVC;
    std::shared_ptr<BuyFoundationController> BuyVC;
    std::shared_ptr<RansomFoundationController> ranVC;

    void addHeader(double width);
    void addColumnHeadings(double width);
};
