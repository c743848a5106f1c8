/*
 * Builds the widget gallery as one scroll view. make creates the scroll view and wraps it in a
 * Column, and each add* function then appends a headed section of sample widgets, some of them
 * animated or running. Column keeps one running top offset that all sections share, so the calls
 * in make must run in order. The content size is set from the final offset only after the last
 * section. Dialog, cover and share-sheet samples sit inside tinted or clipping boxes so that
 * widgets sized for a full screen fit inside one row.
 */
#include "App/WidgetGallery.h"

#include <string>
#include <vector>

#include "Classes/ui/AmountRing.h"
#include "Classes/ui/BlurView.h"
#include "Classes/ui/JJKAlertView.h"
#include "Classes/ui/JJKField.h"
#include "Classes/ui/JJKTipView.h"
#include "Classes/ui/JYCountDownView.h"
#include "Classes/ui/PiechartDetchView.h"
#include "Classes/ui/PiechartView.h"
#include "Classes/ui/ProgressBarView.h"
#include "Classes/ui/SharePanel.h"
#include "Classes/ui/popWindowView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

// The margin at the left and right of each row and the space after each row; it is also Column's
// starting offset.
constexpr double kGalleryGap = 16;

// Places the widgets one section under the other.
class Column {
public:
    // Holds a reference to the scroll view, which must outlive the Column. y_ is the next free
    // top: it starts at 16, a heading moves it to 46, and a 100-high row then moves it to 46 + 100
    // + 16 = 162.
    Column(ScrollView& scroll, double width) : scroll_(scroll), width_(width) {}

    void heading(const std::string& text) {
        // The label is 24 high but the offset advances by 30, leaving 6 points before the next
        // row.
        auto label = std::make_shared<Label>(Rect{kGalleryGap, y_, width_ - 2 * kGalleryGap, 24});
        label->setText(text);
        label->setFont(Font::boldSystemFont(15));
        label->setTextColor(Color::rgb255(51, 51, 51));
        scroll_.addSubview(label);
        y_ += 30;
    }
    // A row `height` high; `place` adds views at the given top.
    template <class Place>
    void row(double height, Place place) {
        // place gets the row's top before y_ advances, so its views use the scroll view's own
        // coordinates.
        place(y_);
        y_ += height + kGalleryGap;
    }
    double width() const { return width_; }
    double height() const { return y_; }
    ScrollView& scroll() { return scroll_; }

private:
    ScrollView& scroll_;
    double width_;
    double y_ = kGalleryGap;
};

// A grey page-like box that a dialog sits in, as the payment page's cover.
std::shared_ptr<View> dialogCover(Column& column, double top, double height) {
    // The cover spans the column's full width at the row's top and goes straight into the scroll
    // view; callers place their dialog inside it in the cover's coordinates.
    auto cover = std::make_shared<View>(Rect{0, top, column.width(), height});
    cover->setBackgroundColor(Color::rgba(0, 0, 0, 0.4));
    column.scroll().addSubview(cover);
    return cover;
}

void addRings(Column& column) {
    column.heading("进度环");
    column.row(100, [&](double top) {
        const int32_t percents[] = {0, 45, 100};
        for (int i = 0; i < 3; ++i) {
            // Three 100-wide rings 115 apart, with left edges at 16, 131 and 246.
            auto ring = std::make_shared<AmountRing>(Rect{kGalleryGap + i * 115.0, top, 100, 100});
            ring->setBackgroundColor(Color::clear());
            ring->setType(0);
            ring->setPercent(percents[i], Value(std::to_string(percents[i]) + "%"), true);
            column.scroll().addSubview(ring);
        }
    });
    column.row(80, [&](double top) {
        auto bar = std::make_shared<ProgressBarView>(Rect{kGalleryGap, top, 80, 80});
        bar->setBackgroundColor(Color::white());
        bar->setProgressBarColor(Color::orange());
        bar->setProgressBarArcWidth(3.0);
        bar->setWrapperArcWidth(3.0);
        bar->setWrapperColor(Color::lightGray());
        bar->setDuration(1.0);
        column.scroll().addSubview(bar);
        // The bar is started only after it has been added to the scroll view.
        bar->run(0.6);
    });
}

void addCharts(Column& column) {
    column.heading("饼图");
    column.row(200, [&](double top) {
        // Four segments whose value strings add up to 1.0 (0.2 + 0.6 + 0.1 + 0.1).
        const std::vector<PiechartModel> models = {{Color::rgb255(236, 106, 0), "0.2"},
                                                   {Color::rgb255(0, 163, 242), "0.6"},
                                                   {Color::rgb255(105, 200, 2), "0.1"},
                                                   {Color::rgb255(255, 68, 79), "0.1"}};
        auto chart = std::make_shared<PiechartDetchView>(Rect{kGalleryGap, top, 200, 200}, 15, Color::red(),
                                                         models, false);
        // The caption uses the chart's own coordinates: 90 to 110 of its 200-point height, so it
        // sits centred in the ring.
        auto caption = std::make_shared<Label>(Rect{0, 90, 200, 20});
        caption->setText("投资组合");
        caption->setTextColor(Color::gray());
        caption->setTextAlignment(TextAlignment::Center);
        chart->addSubview(caption);
        column.scroll().addSubview(chart);
        // The second chart is 120 square, 215 to the right of the first and 40 down, so it is
        // vertically centred in the 200-high row (40 + 120 + 40).
        column.scroll().addSubview(std::make_shared<PiechartView>(
            Rect{kGalleryGap + 215, top + 40, 120, 120}, 10, Color::rgb255(236, 106, 0), 0.7, false));
    });
}

void addCountdown(Column& column) {
    column.heading("倒计时");
    column.row(30, [&](double top) {
        auto countdown = JYCountDownView::loadCountDownView();
        countdown->setFrame({kGalleryGap, top, 100, 30});
        countdown->setBackgroundColor(Color::rgb255(223, 223, 223));
        column.scroll().addSubview(countdown);
        // 4 * 60 + 59 = 299 seconds to count down from.
        countdown->fireWithTimeIntervar(4 * 60 + 59);
    });
}

void addDialogs(Column& column) {
    column.heading("对话框");
    // Centres the 260-wide dialogs: for a 375-wide column, (375 − 260) / 2 = 57.5.
    const double dialogLeft = (column.width() - 260) / 2;
    column.row(220, [&](double top) {
        auto cover = dialogCover(column, top, 220);
        auto alert = JJKAlertView::alertView();
        // The frame is in the cover's coordinates: 20 below its top and 180 high, which leaves 20
        // below it inside the 220-high cover.
        alert->setFrame({dialogLeft, 20, 260, 180});
        AttributedString detail("您当日取消支付订单次数超过3次后,当日不能再次提交订单，是否取消？");
        TextAttributes orange;
        orange.foregroundColor = Color::orange();
        // Colours one character from offset 13, the digit 3 in the text.
        detail.addAttributes({13, 1}, orange);
        alert->setTitleText("提示", detail);
        cover->addSubview(alert);
    });
    column.row(220, [&](double top) {
        auto cover = dialogCover(column, top, 220);
        auto tip = JJKTipView::tipView();
        tip->setFrame({dialogLeft, 20, 260, 180});
        tip->setTitleText("提示", "单笔投资金额不能超过5000元");
        cover->addSubview(tip);
    });
    column.row(40, [&](double top) {
        auto field = std::make_shared<JJKField>(Rect{kGalleryGap, top, column.width() - 2 * kGalleryGap, 40});
        field->setBorderStyle(TextBorderStyle::RoundedRect);
        field->setPlaceholder("请输入密码");
        field->setSecureTextEntry(true);
        column.scroll().addSubview(field);
    });
}

void addCovers(Column& column) {
    column.heading("背景遮罩与弹框");
    column.row(80, [&](double top) {
        auto sample = std::make_shared<Label>(Rect{kGalleryGap, top, column.width() - 2 * kGalleryGap, 80});
        sample->setText("账户余额 12,345.67 元");
        sample->setFont(Font::boldSystemFont(20));
        sample->setTextAlignment(TextAlignment::Center);
        column.scroll().addSubview(sample);
        // The blur view takes the sample label's frame, so it covers exactly that text.
        column.scroll().addSubview(std::make_shared<BlurView>(sample->frame()));
    });
    // These rows scale with the main screen's height, not with the column.
    const double screenHeight = Screen::main().bounds().height();
    column.row(screenHeight * 0.6, [&](double top) {
        auto frame = std::make_shared<View>(Rect{0, top, column.width(), screenHeight * 0.6});
        frame->setClipsToBounds(true);
        frame->setBackgroundColor(Color::rgba(0, 0, 0, 0.4));
        auto box =
            std::make_shared<popWindowView>(Rect{0, -screenHeight * 0.2, column.width(), screenHeight});
        box->textLB->setText("恭喜您获得新手红包");
        box->goBtn->setTitle("立即查看");
        frame->addSubview(box);
        column.scroll().addSubview(frame);
    });
}

void addSharePanel(Column& column) {
    column.heading("分享面板");
    const double screenHeight = Screen::main().bounds().height();
    column.row(screenHeight, [&](double top) {
        // The clipping frame is one screen high, so the share panel lays out as it would on a full
        // screen without spilling into the rows around it.
        auto frame = std::make_shared<View>(Rect{0, top, column.width(), screenHeight});
        frame->setClipsToBounds(true);
        frame->addSubview(SharePanel::initWithTitle("分享到", {}, "取消",
                                                    {"weixin", "weixinpengyouquan", "QQ", "qqkongjian"}));
        column.scroll().addSubview(frame);
    });
}

}  // namespace

namespace WidgetGallery {

std::shared_ptr<ScrollView> make(const Rect& frame) {
    auto scroll = std::make_shared<ScrollView>(frame);
    scroll->setBackgroundColor(Color::groupTableViewBackground());
    Column column(*scroll, frame.width());
    addRings(column);
    addCharts(column);
    addCountdown(column);
    addDialogs(column);
    addCovers(column);
    addSharePanel(column);
    // The content height is the column's final offset, which already includes the gap after the
    // last row.
    scroll->setContentSize({frame.width(), column.height()});
    return scroll;
}

}  // namespace WidgetGallery
