#include "Classes/home/HomeListCell.h"

#include <algorithm>
#include <utility>

#include "Classes/home/HomeLayoutScale.h"
#include "Classes/ui/AmountLabel.h"
#include "Classes/ui/Metrics.h"
#include "Classes/ui/Palette.h"
#include "Classes/ui/TextRoom.h"
#include "Platform/UIKit/Color.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Image.h"

using namespace platform;

namespace {

// The least room kept between the cell's left edge and the product name.
constexpr double kNameEdge = 8;

// The placeholder of a floor's product image, by floor type; none for the other types.
const char* placeholderForFloorType(int64_t floorType) {
    switch (floorType) {
        case 1:
            return "zhaocj";
        case 2:
            return "yitongj";
        case 3:
            return "jingjb";
        default:
            return nullptr;
    }
}

// The tag's left end cap: its width, how far it reaches over the tag, and so how far it stands
// out of the tag.
constexpr double kCapWidth = 7;
constexpr double kCapOverlap = 1;
constexpr double kCapOutside = kCapWidth - kCapOverlap;

// Two texts that share a line of `room` points, each wanting its own width: both keep theirs
// when they fit; otherwise the one that needs less than half keeps its width and the other takes
// the rest, or both take half. A text given less than it needs ends in "…".
std::pair<double, double> shareLine(double room, double first, double second) {
    room = std::max(0.0, room);
    if (first + second <= room) return {first, second};
    const double half = room / 2;
    if (first <= half) return {first, room - first};
    if (second <= half) return {room - second, second};
    return {half, half};
}

}  // namespace

HomeListCell::HomeListCell(TableViewCellStyle style, const std::string& reuseIdentifier)
    : TableViewCell(style, reuseIdentifier),
      title(std::make_shared<Label>()),
      lineView(std::make_shared<View>()),
      shopView(std::make_shared<ImageView>()),
      shopName(std::make_shared<Label>()),
      earningsLable(std::make_shared<Label>()),
      earningsName(std::make_shared<Label>()),
      expiresLable(std::make_shared<Label>()),
      monthLable(std::make_shared<Label>()),
      percent(std::make_shared<Label>()),
      term(std::make_shared<Label>()),
      imgLable(Button::withType(ButtonType::Custom)),
      imgRight(std::make_shared<ImageView>()),
      imgLeft(std::make_shared<ImageView>()),
      huoqiLable(std::make_shared<Label>()) {
    lineView->setBackgroundColor(Color::gray());
    keepFigureWhole(*earningsLable);
    keepFigureWhole(*expiresLable);
    const std::shared_ptr<View> views[] = {title,        lineView,     shopView,   shopName,  earningsLable,
                                           earningsName, expiresLable, monthLable, percent,   term,
                                           imgLable,     imgRight,     imgLeft,    huoqiLable};
    for (const auto& view : views) contentView()->addSubview(view);
}

std::shared_ptr<HomeListCell> HomeListCell::listCellWithTableView(TableView& tableView) {
    if (auto cell = std::dynamic_pointer_cast<HomeListCell>(
            tableView.dequeueReusableCellWithIdentifier(kReuseIdentifier)))
        return cell;
    return std::make_shared<HomeListCell>(TableViewCellStyle::Default, kReuseIdentifier);
}

void HomeListCell::setData(const DataModel& model, const std::string& String) {
    title->setFont(Font::systemFont(16));
    title->setText(model.floorName);

    lineView->setBackgroundColor(Palette::kBackgroundGrey);
    shopView->setBackgroundColor(Color::clear());

    shopName->setFont(Font::systemFont(12));
    shopName->setText(model.productName);
    shopName->setTextColor(Palette::kTextGrey);

    earningsLable->setText(model.yieldRateCN);
    earningsLable->setTextAlignment(TextAlignment::Center);
    earningsLable->setFont(Font::named("Helvetica", 33));
    earningsLable->setTextColor(Palette::kPayOrange);

    earningsName->setText("年化收益率");
    earningsName->setTextColor(Palette::kTextGrey);
    earningsName->setFont(Font::systemFont(12));
    earningsName->setTextAlignment(TextAlignment::Center);

    percent->setText("%");
    percent->setTextColor(Palette::kPayOrange);
    percent->setFont(Font::systemFont(12));

    expiresLable->setFont(Font::systemFont(23));
    expiresLable->setText(std::to_string(model.duration));

    huoqiLable->setFont(Font::systemFont(25));
    huoqiLable->setTextColor(Palette::kHomeDemandOrange);

    if (const char* placeholder = placeholderForFloorType(model.floorType)) {
        shopView->setImageUrl(model.iconUrl, Image::named(placeholder));
    } else {
        // A reused cell must not keep the picture of the floor it showed before.
        shopView->setImage(Image());
    }

    monthLable->setText(model.durationUnit == 1 ? "天" : "个月");
    monthLable->setFont(Font::systemFont(12));

    const bool demand = model.duration == -1;
    huoqiLable->setText(demand ? "活期" : "");
    huoqiLable->setHidden(!demand);
    term->setText(demand ? "" : "期限");
    term->setHidden(demand);
    expiresLable->setHidden(demand);
    monthLable->setHidden(demand);

    term->setTextColor(Palette::kTextGrey);
    term->setFont(Font::systemFont(12));
    term->setTextAlignment(TextAlignment::Center);

    const bool tagged = !String.empty();
    imgLable->setHidden(!tagged);
    imgLeft->setHidden(!tagged);
    imgRight->setHidden(!tagged);
    if (tagged) {
        imgRight->setImage(Image::named("biaoqian_right"));
        imgLeft->setImage(Image::named("biaoqian_left"));
        imgLable->titleLabel()->setFont(Font::systemFont(12));
        imgLable->titleLabel()->setTextAlignment(TextAlignment::Center);
        imgLable->setContentMode(ContentMode::ScaleAspectFit);
        imgLable->setTitle(String);
        imgLable->setTitleColor(Palette::kHomeTagText);
        imgLable->setBackgroundImage(Image::named("biaoqian_center"));
    } else {
        imgLable->setTitle("");
    }

    setFRame();
}

void HomeListCell::setFRame() {
    const double s = homeLayoutScale();
    const Rect content = contentView()->bounds();
    const double line = 36 * s;

    // The title and the tag are the server's texts on one line: each ends in "…" short of the
    // other instead of running over it.
    const Size titleSize = title->sizeThatFits({});
    const bool tagged = !imgLable->isHidden();
    const Size tag = tagged ? imgLable->sizeThatFits({}) : Size{};
    const double titleX = 15 * s;
    const double tagMaxX = content.width() - 12 * s;
    const auto [titleWidth, tagWidth] =
        tagged ? shareLine(tagMaxX - titleX - Metrics::kTextGap - kCapOutside, titleSize.width, tag.width)
               : std::pair{widthUpTo(titleX, content.width() - titleX, titleSize.width), 0.0};
    title->setFrame({titleX, 10 * s, titleWidth, titleSize.height});
    lineView->setFrame({0, line, content.width(), 1});
    shopView->setFrame({20 * s, line + 15 * s, 40, 40});

    const Size caption = earningsName->sizeThatFits({});
    earningsName->setFrame({content.width() / 2 - caption.width / 2,
                            content.height() - 15 * s - caption.height, caption.width, caption.height});

    // Centred under the picture, but never pushed past the cell's left edge by a long name, and
    // ending in "…" short of the rate's caption beside it.
    const Size name = shopName->sizeThatFits({});
    const double nameMaxX = endBefore(*earningsName);
    const double nameWidth = widthUpTo(kNameEdge, nameMaxX, name.width);
    const double nameX = std::clamp(shopView->frame().midX() - nameWidth / 2, kNameEdge,
                                    std::max(kNameEdge, nameMaxX - nameWidth));
    shopName->setFrame({nameX, content.height() - 15 * s - name.height, nameWidth, name.height});

    const Size rate = earningsLable->sizeThatFits({});
    earningsLable->setFrame({content.width() / 2 - rate.width / 2, line + 18 * s, rate.width, rate.height});
    const Size sign = percent->sizeThatFits({});
    percent->setFrame(
        {earningsLable->frame().maxX() + 10 - sign.width, line + 32 * s, sign.width, sign.height});

    const Size unit = monthLable->sizeThatFits({});
    monthLable->setFrame({content.width() - 20 * s - unit.width, line + 30 * s, unit.width, unit.height});
    const Size number = expiresLable->sizeThatFits({});
    expiresLable->setFrame(
        {monthLable->frame().minX() - 1 - number.width, line + 22 * s, number.width, number.height});

    const Size termSize = term->sizeThatFits({});
    term->setFrame({content.width() - 20 * s - termSize.width, content.height() - 15 * s - termSize.height,
                    termSize.width, termSize.height});

    imgLable->setFrame({tagMaxX - tagWidth, 15 * s, tagWidth, tag.height});
    const double tagMiddle = imgLable->frame().midY();
    imgLeft->setFrame({imgLable->frame().minX() + kCapOverlap - kCapWidth, tagMiddle - 7.5, kCapWidth, 15});
    imgRight->setFrame({imgLable->frame().maxX(), tagMiddle - 7.5, 4, 15});

    const Size demand = huoqiLable->sizeThatFits({});
    huoqiLable->setFrame({content.width() - 15 * s - demand.width, earningsLable->frame().minY() + 5 * s,
                          demand.width, demand.height});
}

void HomeListCell::layoutSubviews() {
    TableViewCell::layoutSubviews();
    setFRame();
}
