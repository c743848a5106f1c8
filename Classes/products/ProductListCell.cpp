/*
 * Fills the shared product cell from three sources: a Claim of the claim list, a claim dictionary
 * of the hot list, and the wealth tool's row. The two claim fills reset the cell, convert their
 * input to a ProductCellRecord, work out the count-down with checkStart, set the title and logo,
 * and end in fillCommon, which writes the claim number, the rate, the term in days and the status
 * by claim status. The wealth tool's row skips the record and builds its picture, corner badge and
 * current-account term from views added with addFilledView, which the next fill removes.
 */
#include "Classes/products/ProductListCell.h"

#include "Classes/model/Claim.h"
#include "Platform/UIKit/Font.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

void ProductListCell::setData(const Claim* claim) {
    resetFill();
    if (!claim) return;
    const ProductCellRecord record = ProductCellRecord::fromClaim(*claim);
    // checkStart runs before fillCommon because the length it returns is what chooses the
    // count-down over the ring.
    const int64_t countDown = checkStart(record);
    // Only the value 1 adds the invitation-code badge; it is an added view, so the next reset
    // drops it.
    if (record.hasInvitationCode == 1) addCornerBadge("yaoqingmazhuanxaing");
    titleLB->setText(record.titleDisName);
    loadLogo(record.asMobileLogoUrl);
    // Half the width of the picture it holds now; a downloaded picture whose size is not known
    // yet keeps the interface file's width.
    const double logoWidth = assetSourceLogoImgV->image().size().width;
    // A picture 160 points wide gives a frame 80 points wide at x 73.
    if (logoWidth > 0) assetSourceLogoImgV->setFrame({73, 18, logoWidth / 2, 22});
    // Only newcomer claims show the product-line text and badge; for the others both are hidden
    // here.
    if (record.isNewComerTag == 1) {
        showInvestWay(record.titleName);
    } else {
        newerJuan->setHidden(true);
        investWay->setHidden(true);
    }
    fillCommon(record, countDown);
}

void ProductListCell::setDataPro(ValueRef claim) {
    resetFill();
    if (claim.isNil()) return;
    const ProductCellRecord record = ProductCellRecord::fromHotClaim(claim);
    const int64_t countDown = checkStart(record);
    titleLB->setText(record.titleDisName);
    loadLogo(record.asMobileLogoUrl);
    // Every hot-list claim shows the product-line text, whereas setData shows it only for newcomer
    // claims.
    showInvestWay(record.titleName);
    fillCommon(record, countDown);
}

void ProductListCell::setHotData(ValueRef jjb) {
    // Passing true hides the award badge, since no checkStart runs for this row to decide it.
    resetFill(true);
    auto picture = std::make_shared<ImageView>(Rect{0, 0, 85, 85});
    picture->setImage(Image::named("qiang"));
    picture->setContentMode(ContentMode::ScaleAspectFit);
    addFilledView(barView, picture);
    if (jjb.isNil()) return;
    titleLB->setText("鲸鲸宝");
    loadLogo(jjb["asMobileLogoUrl"].text());
    newerJuan->setHidden(true);
    addCornerBadge("hot");
    investWay->setHidden(true);
    claimSn->setText("收益相当于银行活期的23倍，余额宝的2.5倍");
    // The slogan is set first, so the wrap measures this text.
    wrapClaimSnLine();
    yieldRateLB->setText(
        rateText(jjb["yieldRate"].isNil() ? std::nullopt : std::optional(jjb["yieldRate"].stringValue())));
    // The term label gets a space instead of a term; the icon and the 活期 label are added inside it
    // at negative x, so they sit left of its text.
    expiresLB->setText(" ");
    auto currentIcon = std::make_shared<ImageView>(Rect{-35, 0, 24, 24});
    currentIcon->setImage(Image::named("huoqi"));
    addFilledView(expiresLB, currentIcon);
    auto current = std::make_shared<Label>(Rect{-20, 0, 60, 24});
    current->setText("活期");
    current->setTextColor(Color::orange());
    current->setTextAlignment(TextAlignment::Center);
    addFilledView(expiresLB, current);
}

void ProductListCell::fillCommon(const ProductCellRecord& record, int64_t countDown) {
    claimSn->setText(record.claimSn);
    yieldRateLB->setText(rateText(record.yieldRate));
    // With termUnit 1 and term "90" this reads 90天; unit 0 gives 6个月 whatever the term.
    expiresLB->setText(termText(record.term, record.termUnit, "天"));
    showStatusByClaimStatus(record, countDown);
}

void ProductListCell::showInvestWay(const std::string& titleName) {
    const bool small = isSmallScreen();
    // Any product line other than the two named ones gets the 100-yuan text.
    if (titleName == "zhaocaijing") {
        newerJuan->setHidden(false);
        investWay->setText(small ? "投资1元享2000元收益(限购一次)" : "投资 1 元享 2000 元收益 (限购一次)");
    } else if (titleName == "jucaijing") {
        newerJuan->setHidden(true);
        investWay->setText("新、老用户均可投资（无限额）");
    } else {
        newerJuan->setHidden(true);
        investWay->setText(small ? "100元起投限购5000元(限购一次)" : "100 元起投 限购 5000 元(限购一次)");
    }
    // On a 320-point screen the texts drop their spaces and use an 11-point font to fit.
    if (small) investWay->setFont(Font::systemFont(11));
    investWay->setHidden(false);
}

void ProductListCell::addCornerBadge(const std::string& imageName) {
    // Placed from the screen's width, not the cell's: a 60-point square at the right edge, x 315
    // on a 375-point screen.
    auto badge = std::make_shared<ImageView>(Rect{Screen::main().bounds().size.width - 60, 0, 60, 60});
    badge->setImage(Image::named(imageName));
    badge->setContentMode(ContentMode::ScaleAspectFit);
    // Added to the cell itself through addFilledView, so the next fill removes it.
    addFilledView(sharedSelf<View>(), badge);
}
