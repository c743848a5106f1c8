#pragma once

#include <memory>

#include "Platform/UIKit/View.h"

namespace platform {
class ImageView;
class Label;
}  // namespace platform

struct MyAccountTexts;

// The content of the asset overview: the dark header with 总收益 and 总资产（元）, the strip
// "账户安全险保障中", and the 理财分析 block with the available balance and the 鲸鲸宝, claim,
// fund and claim-transfer holdings in a two-column grid. The screen's size; the chart goes
// below the grid (its top at kChartTop). Its value labels are blank until showTexts fills them.
class MyAcountView : public platform::View {
public:
    static constexpr double kChartTop = 500;

    // A new view with the main screen's bounds, its content built.
    static std::shared_ptr<MyAcountView> initMyAcountView();
    void creatView();

    // The seven figures, as the server wrote them.
    void showTexts(const MyAccountTexts& texts);

private:
    void setFRame();

    std::shared_ptr<platform::Label> totalIncome, totalMoney, yue, jjbAccount, p2pAccount, foundationAccount,
        p2pAssign;
    std::shared_ptr<platform::Label> titleOne, titleTwo, titlethree, titleFour, titleFive, titleSix,
        titleSeven, titleEight, titleNine;
    std::shared_ptr<platform::ImageView> imageTwo, imageThree, imageFour, imageFive, imageSix, imageSeven;
    std::shared_ptr<platform::View> fView, sView, midBackView, lineOne, lineTwo, lineThree, lineFour;
};
