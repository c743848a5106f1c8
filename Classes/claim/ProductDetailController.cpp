#include "Classes/claim/ProductDetailController.h"

#include <chrono>

#include "Classes/claim/ProductDetailFormat.h"
#include "Classes/common/Tools.h"
#include "Classes/net/APISDK.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/TapGestureRecognizer.h"

using namespace platform;

namespace {

Duration seconds(double value) {
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(value));
}

bool isTrue(const std::string& flag) {
    return ValueRef(Value(flag)).boolValue();
}

}  // namespace

ProductDetailController::ProductDetailController(Layout layout)
    : TableViewController(TableViewStyle::Grouped), layout_(layout) {}

void ProductDetailController::viewDidLoad() {
    TableViewController::viewDidLoad();
    const auto table = tableView();
    table->setBackgroundColor(Color::groupTableViewBackground());
    table->setTableHeaderView(std::make_shared<View>(Rect{}));
    table->setSeparatorInset({0, 0, 0, 0});
    auto tap = std::make_shared<TapGestureRecognizer>(
        [weak = weakSelf<ProductDetailController>()](GestureRecognizer&) {
            if (const auto self = weak.lock()) self->hideKeyboard();
        });
    tap->setCancelsTouchesInView(false);
    table->addGestureRecognizer(tap);
    buildCells();
    touziTX->setDelegate(weakSelf<TextFieldDelegate>());

    percentLB = std::make_shared<Label>(Rect{5, 3, 50, 12});
    percentLB->setTextColor(Color::rgb255(254, 168, 54));
    percentLB->setFont(Font::systemFont(14));
    awardImageV->addSubview(percentLB);
}

void ProductDetailController::viewWillAppear(bool animated) {
    TableViewController::viewWillAppear(animated);
    if (const auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
    loadData();
}

void ProductDetailController::viewWillDisappear(bool animated) {
    TableViewController::viewWillDisappear(animated);
    if (const auto button = doneInKeyboardButton.lock()) {
        button->setHidden(true);
        button->removeFromSuperview();
    }
    if (backView) {
        backView->setHidden(true);
        backView->removeFromSuperview();
    }
    if (InvitationView) InvitationView->setHidden(true);
    dropWaitingBuy();
}

void ProductDetailController::loadData() {
    loadAccount();
    loadClaim();
}

void ProductDetailController::loadAccount() {
    account_ = Answer::awaited;
    accountLoad_.start([](auto done) { APISDK::accountUserInfoCallback(done); },
                       [this](const ApiResult& result) { didReceiveAccount(result); });
}

void ProductDetailController::loadClaim() {
    claim_ = Answer::awaited;
    const std::string id = !Fid.empty() ? Fid : claim ? claim->cId : "";
    claimLoad_.start([&id](auto done) { APISDK::getProductByPid(id, done); },
                     [this](const ApiResult& result) { didReceiveClaim(result); });
}

void ProductDetailController::didReceiveAccount(const ApiResult& result) {
    // A failure or refusal leaves the last account data shown, but the checks do not judge it.
    const bool usable = !result.failed() && !result.isError();
    if (usable) dicInfo = result.dictionary()["msg"].copy();
    account_ = usable ? Answer::arrived : Answer::failed;
    failureSaid_ = failureSaid_ || result.toastShown();
    answerLanded();
}

void ProductDetailController::didReceiveClaim(const ApiResult& result) {
    if (result.failed()) {  // the road has shown its toast, if there was one to show
        claim_ = Answer::failed;
        failureSaid_ = failureSaid_ || result.toastShown();
        return answerLanded();
    }
    if (result.isError()) {
        claim_ = Answer::failed;
        failureSaid_ = true;
        ProgressHUD::showErrorWithStatus(result.error().errorInfo);
        return answerLanded();
    }
    const ClaimDetail* detail = result.record<ClaimDetail>();
    // An answer without a claim shows as a claim with every field missing, which nothing can
    // be bought from.
    claim_ = detail ? Answer::arrived : Answer::failed;
    claimInfo = detail ? *detail : ClaimDetail{};
    getReceivableIncludeAct();
    setData(*claimInfo);
    CanDoInvitation = ValueRef(Value(claimInfo->hasInvitationCode)).integerValue() != 1;
    titleTimer_ =
        RunLoop::main().postAfter(seconds(kTitleDelay), [weak = weakSelf<ProductDetailController>()] {
            if (const auto self = weak.lock()) self->setScrollTitle();
        });
    answerLanded();
}

void ProductDetailController::setData(const ClaimDetail& detail) {
    using namespace detailformat;
    if (detail.isValidX == "0") awardImageV->setHidden(true);
    if (fromPageVCName == kNewClaimPage) {
        awardImageV->setHidden(true);
    } else {
        if (isValidX_fromSuper == "0") awardImageV->setHidden(true);
        if (isTrue(detail.isTransferable) || detail.isRepurchasable.integerValue() != 0)
            isTransferable = true;
        liuDongLB->setText(liquidityText(detail));
        if (detail.isGuaranteedByGuarantor.integerValue() != 0) isGuaranteedByGuarantor = true;
    }
    tableView()->reloadData();

    yieldRateLB->setText(rateText(detail.yieldRate));
    expireUnit->setText(detail.durationUnit.integerValue() != 0 ? "日" : "个月");
    expires->setText(detail.duration.decimalText());
    jiekuanAmountLB->setText(detail.issuePriceF);
    investorNum->setText(detail.investRecords.decimalText());
    calcInterestMethod->setText(
        Tools::getCalcInterestMethod(int32_t(detail.calcInterestMethod.integerValue())));
    repaymentMethod->setText(detail.repaymentMethodCN);
    guaranteeMethod->setText(Tools::getGuaranteeMethod(int32_t(detail.guaranteeMethod.integerValue())));
    if (detail.type.integerValue() == 2) {
        expiresTitleLB->setText("转让期限");
        jiekuanAmountTitleLB->setText("转让债权");
    }

    // A fresh ring for every claim received.
    if (progressRing) progressRing->removeFromSuperview();
    progressRing =
        std::make_shared<AmountRing>(Rect{0, 0, barView->bounds().width(), barView->bounds().height()});
    progressRing->setBackgroundColor(Color::clear());
    progressRing->setType(0);
    const int64_t percent = detail.percent.integerValue();
    progressRing->setPercent(int32_t(percent), Value(std::to_string(percent) + "%"), true);
    barView->addSubview(progressRing);

    touziTX->setPlaceholder(detail.minBidAmountF.empty() ? "" : detail.minBidAmountF + " 起投");

    const bool wide = Screen::main().bounds().width() > 320;
    if (detail.titleName == kTrialLine) {
        touziTX->setText("2000");
        touziTX->setEnabled(false);
        onlyOneLB->setText(wide ? "*投资1元享2000元收益(限购一次)" : "*投资1元享2000元收益");
        getReceivableIncludeAct();
    } else if (detail.titleName == kCappedLine) {
        onlyOneLB->setText(wide ? "*100元起投限购5000元(限购一次)" : "*100元起投限购5000元");
    } else if (detail.titleName == kOpenLine) {
        onlyOneLB->setText(" ");
    }

    if (const int64_t status = detail.claimStatus.integerValue(); status != 0) {
        doneBtn->setEnabled(false);
        touziTX->setEnabled(false);
        AllInBtn->setEnabled(false);
        if (const char* title = statusTitle(status)) doneBtn->setTitle(title);
    }
    tableView()->reloadData();
}

void ProductDetailController::setScrollTitle() {
    if (!claimInfo) return;
    auto titleView = std::make_shared<View>(Rect{0, 0, 200, 40});
    // The name takes the title view's whole width: a narrower label cut short names such as
    // "聚财鲸·6个月" while the bar had room for them.
    auto name = std::make_shared<Label>(Rect{0, 0, 200, 25});
    name->setTextAlignment(TextAlignment::Center);
    name->setTextColor(Color::white());
    name->setText(claimInfo->titleDisName);
    titleView->addSubview(name);
    auto number = std::make_shared<Label>(Rect{25, 25, 150, 15});
    number->setTextAlignment(TextAlignment::Center);
    number->setTextColor(Color::white());
    number->setFont(Font::systemFont(12));
    number->setText(claimInfo->claimSn.empty() ? "" : "( " + claimInfo->claimSn + " )");
    titleView->addSubview(number);
    navigationItem().setTitleView(titleView);
}

void ProductDetailController::push(std::shared_ptr<ViewController> screen, bool animated) {
    if (const auto navigation = navigationController())
        navigation->pushViewController(std::move(screen), animated);
}
