#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Classes/products/ProductCellRecord.h"
#include "Platform/UIKit/CountDownLabel.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableViewCell.h"

// The one design the product list cells share: a product's title, annual rate, term, product
// line and status stamp, with either a ring of the sold share or, for a product whose sale has
// not started, a count-down to its start. The views are laid out as the cells' interface file
// has them (a row of 140 points); each cell class fills them in its own way.
//
// Every fill first puts the cell back as it came from its interface file (texts, images,
// what shows, the views an earlier fill added, a running count-down), so that a reused cell
// never shows anything of the product it showed before.
class ProductCellBase : public platform::TableViewCell, public platform::CountDownLabelDelegate {
public:
    static constexpr std::string_view kReuseIdentifier = "Cell";
    static constexpr double kRowHeight = 140;

    ProductCellBase();

    // The views (outlets of the interface file).
    std::shared_ptr<platform::View> barView;  // the ring, or the wealth tool's picture
    std::shared_ptr<platform::Label> titleLB;
    std::shared_ptr<platform::Label> yieldRateLB;
    std::shared_ptr<platform::Label> expiresLB;
    std::shared_ptr<platform::ImageView> completImage;  // status stamp
    std::shared_ptr<platform::ImageView> daojishiImage;
    std::shared_ptr<platform::Label> timeLB;
    std::shared_ptr<platform::Label> fabuLb;
    std::shared_ptr<platform::ImageView> awardImageV;
    std::shared_ptr<platform::ImageView> danbaoLogoView;
    std::shared_ptr<platform::Label> claimSn;
    std::shared_ptr<platform::Label> assetSource;
    std::shared_ptr<platform::ImageView> assetSourceLogoImgV;
    std::shared_ptr<platform::Label> investWay;
    std::shared_ptr<platform::ImageView> newerJuan;
    // The product's sale starts later than the server's time.
    bool isFuater = false;
    // The running count-down of this cell.
    std::shared_ptr<platform::CountDownLabel> timerExample11;

    // The rate as shown: the %@ text when it is shorter than four characters, else with two
    // decimals ("8", "9.6", "12.50"). No "%" is added. Blank when the answer gave no rate.
    static std::string rateText(const std::optional<std::string>& rate);
    // "6个月" for unit 0, else the term and `dayWord`; blank when the answer gave no term.
    static std::string termText(const std::optional<std::string>& term, int64_t unit,
                                std::string_view dayWord);
    // "HH:MM:SS" with the whole hours, not limited to a day ("30:00:00").
    static std::string countDownText(double remaining);

    // CountDownLabelDelegate: the text of this cell's own count-down only.
    std::optional<std::string> textForCountDownLabel(platform::CountDownLabel& label,
                                                     double remaining) override;

    void prepareForReuse() override;
    void layoutSubviews() override;
    // The count-down ticks only while the row is on screen; it shows the time left when it
    // comes back.
    void didMoveToWindow() override;

protected:
    // Puts the views back as the interface file has them (the guarantee badge hidden) and
    // drops what the last fill added; hides the award badge too when asked.
    void resetFill(bool hideAward = false);
    // Hides the award badge for the record's "0", and decides whether the sale is still to
    // start; gives the length of the count-down in seconds (0 when it has started).
    int64_t checkStart(const ProductCellRecord& record);
    // The status stamp by claim status, else the count-down or the ring.
    void showStatusByClaimStatus(const ProductCellRecord& record, int64_t countDown);
    // The status stamp when sold out, else the count-down or the ring.
    void showStatusByResidue(const ProductCellRecord& record, int64_t countDown);
    void showRing(const std::optional<int32_t>& percent);
    void startCountDown(int64_t seconds);
    // The logo of the asset source, shown, with the placeholder until it has loaded.
    void loadLogo(const std::string& url);
    // A view this fill adds on top of the interface file's; the next fill removes it.
    void addFilledView(const std::shared_ptr<platform::View>& parent, std::shared_ptr<platform::View> view);
    // The title made narrower on a 320-point screen, as the older cells do: 0.6 of the row's
    // width, whenever the row is laid out.
    void narrowTitleOnSmallScreen();
    // The claim-number line shows a sentence, not a number (the 鲸鲸宝 row's slogan): where it
    // does not fit on its line, it wraps onto a second one and the rate's line moves down under
    // it, instead of shrinking as a number does.
    void wrapClaimSnLine();

    static bool isSmallScreen();

private:
    void buildInterface();
    void placeColumns(double width);

    std::vector<std::weak_ptr<platform::View>> filledViews_;
    bool narrowTitle_ = false;
    bool wrapsClaimSn_ = false;
};
