#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Classes/common/BaseViewController.h"
#include "Classes/model/Claim.h"
#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Classes/ui/AmountRing.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/GestureRecognizer.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/MarqueeLabel.h"
#include "Platform/UIKit/PageControl.h"
#include "Platform/UIKit/RollingDigitLabel.h"
#include "Platform/UIKit/ScrollView.h"

// The older featured-product page: a banner strip that pages by itself every 2 seconds, one
// featured claim with its yield rate in large rolling digits over a ring of the sold share, the
// amount earned for customers, the issue size, the term, the minimum investment (or the
// newcomer offer), the number of buyers, and a buy button into the claim detail page. The
// notification "refRecNotfiy" loads the claim again.
class RecommViewController : public BaseViewController, public platform::ScrollViewDelegate {
public:
    static constexpr double kBannerInterval = 2.0;
    static constexpr double kShowLineDelay = 1.1;
    static constexpr const char* kAreaFileName = "area.plist";
    // Tags of the views that show a bare figure or mark: the figures of the issue size and the
    // term with its unit, the offer line, the name label the name is measured in, and the four
    // lines drawn beside the rate once its digits have rolled.
    static constexpr int64_t kIssuePriceTag = 3101;
    static constexpr int64_t kExpiresTag = 3102;
    static constexpr int64_t kExpireUnitTag = 3103;
    static constexpr int64_t kOfferTag = 3104;
    static constexpr int64_t kNameLabelTag = 3105;
    static constexpr int64_t kLineTags[4] = {3106, 3107, 3108, 3109};

    // Where each featured-claim answer is written.
    static std::filesystem::path areaFilePath();

    void viewDidLoad() override;

    void getData();
    void initScroller();
    void bannerClick();
    void nextImage();
    void addTimer();
    void removeTimer();
    void createTiShiView();
    void hidenTishiView(platform::GestureRecognizer& tap);
    void setData(const platform::Value& answer);
    void createPrecentView();
    void disposeProductLB_X();
    void showLine();
    void buyAction();
    void pushActive();

    // ScrollViewDelegate (the banner strip)
    void scrollViewDidScroll(platform::ScrollView& scrollView) override;
    void scrollViewWillBeginDragging(platform::ScrollView& scrollView) override;
    void scrollViewDidEndDragging(platform::ScrollView& scrollView, bool willDecelerate) override;

private:
    void buildScene();
    void didReceiveBanners(const Reply& result);
    void didReceiveClaim(const Reply& result);
    void splitRate(platform::ValueRef yieldRate);

    // The scene's views.
    std::shared_ptr<platform::ScrollView> bannerScroller;
    std::shared_ptr<platform::PageControl> bannerPage;
    std::shared_ptr<platform::View> barView;
    std::shared_ptr<platform::View> contentView;
    std::shared_ptr<platform::Button> buyBtn;
    std::shared_ptr<platform::Button> activeBtn;
    std::shared_ptr<platform::Label> contLB;
    std::shared_ptr<platform::Label> productNameLB;
    std::shared_ptr<platform::Label> newerOnlyLB;
    std::shared_ptr<platform::Label> safeLB;
    std::shared_ptr<platform::Label> issuePriceLB;
    std::shared_ptr<platform::Label> expires;
    std::shared_ptr<platform::Label> expireUnitLB;
    std::shared_ptr<platform::Label> buyContLB;
    std::shared_ptr<platform::Label> line1, line2, line3, line4;

    // State.
    platform::Value activeDic;
    platform::Value activeList = platform::Value::array();
    platform::Value claimDic;
    bool isForNewer = false;
    std::optional<Claim> claim;
    std::string leftStr, rightStr;
    std::shared_ptr<AmountRing> firstGoalBar;
    std::shared_ptr<platform::RollingDigitLabel> leftLabel, rightLabel;
    std::shared_ptr<platform::MarqueeLabel> productNameView;
    platform::ScopedTimer timer;

    std::shared_ptr<platform::View> tishiView_;
    platform::ScopedTimer showLineTimer_;

    // The page's requests: their answers never reach a page that has gone.
    RequestScope requests_;
};
