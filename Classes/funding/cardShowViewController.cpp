#include "Classes/funding/cardShowViewController.h"

#include "Classes/common/BankTable.h"
#include "Classes/funding/BankCardRow.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/model/BankCard.h"
#include "Classes/net/APISDK.h"
#include "Classes/ui/Metrics.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/ProgressHUD.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

namespace {

constexpr double kMargin = 15;
constexpr double kFaceHeight = 120;
// How far the masked groups may shrink: in full-em dots they need about 0.4 of their size.
constexpr double kMaskedDigitsMinimumScale = 0.3;

}  // namespace

double cardShowViewController::maskedDigitsFontSize(double screenHeight) {
    if (screenHeight >= 736) return 55;
    if (screenHeight >= 667) return 50;
    return 39;
}

void cardShowViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("我的银行卡");
    view()->setBackgroundColor(Palette::kBackgroundCool);
    cards_.start([](auto done) { APISDK::getBankMessageCallback(done); },
                 [this](const Reply& result) { didGetCards(result); },
                 Spinner{"请稍后...", HUDMaskType::Black});
}

void cardShowViewController::didGetCards(const Reply& result) {
    // A failed request: the road has shown its toast over the spinner; a card of a session that
    // ended is the login's to show.
    if (answeredLoggedOut(result) || result.failed()) return;
    if (result.isError())
        return ProgressHUD::showErrorWithStatus(result.error().errorInfo, HUDMaskType::Black);
    const ValueRef card = BankCard::entryInUse(result.dictionary()["msg"]);
    if (!card.isMissing()) bankInfoDic = card.copy();
    draw(bankInfoDic ? ValueRef(*bankInfoDic) : ValueRef());
}

void cardShowViewController::draw(ValueRef card) {
    const Size screen = Screen::main().bounds().size;
    const double width = screen.width - 2 * kMargin;
    const BankEntry* bank = BankTable::named(card["bankName"].text());

    backView = std::make_shared<View>(Rect{kMargin, kMargin, width, kFaceHeight});
    backView->setCornerRadius(Metrics::kCornerRadius);
    backView->setBackgroundColor(BankTable::unknownFace());
    if (bank) backView->setBackgroundColor(bank->faceColor);
    view()->addSubview(backView);

    iconImg = std::make_shared<ImageView>(Rect{15, 15, 30, 30});
    if (bank) iconImg->setImage(Image::named(std::string(bank->logo)));
    backView->addSubview(iconImg);
    nameLB = std::make_shared<Label>(Rect{55, 12, width - 70, 20});
    nameLB->setText(card["bankName"].text());
    nameLB->setTextColor(Color::white());
    nameLB->setFont(Font::systemFont(16));
    backView->addSubview(nameLB);
    styleLB = std::make_shared<Label>(Rect{55, 34, width - 70, 16});
    styleLB->setText(card.isDictionary() ? cardKind(card) : std::string());
    styleLB->setTextColor(Color::white());
    styleLB->setFont(Font::systemFont(14));
    backView->addSubview(styleLB);

    const double digitsSize = maskedDigitsFontSize(screen.height);
    auto masked = std::make_shared<Label>(Rect{15, 55, width - 100, digitsSize + 5});
    masked->setText(kMaskedDigits);
    masked->setFont(Font::boldSystemFont(digitsSize));
    masked->setTextColor(Palette::kCardDigits);
    // Where the font draws each dot a full em wide, as the app's CJK font does, the groups at
    // this size are wider than the face: they shrink to fit it, all three of them, rather than
    // lose the last ones to an ellipsis.
    masked->setAdjustsFontSizeToFitWidth(true);
    masked->setMinimumScaleFactor(kMaskedDigitsMinimumScale);
    backView->addSubview(masked);
    numLB = std::make_shared<Label>(Rect{width - 85, 70, 70, 30});
    numLB->setText(card.isDictionary() ? cardTail(card) : std::string());
    numLB->setTextAlignment(TextAlignment::Right);
    numLB->setTextColor(Color::white());
    numLB->setFont(Font::systemFont(20));
    backView->addSubview(numLB);

    const double below = kMargin + kFaceHeight + 20;
    auto insurer = std::make_shared<ImageView>(Image::named("taipingyanganquan"));
    const Size insurerSize = insurer->frame().size;
    insurer->setFrame({(screen.width - insurerSize.width) / 2, below, insurerSize.width, insurerSize.height});
    view()->addSubview(insurer);
    auto insured = std::make_shared<Label>(Rect{0, below + insurerSize.height + 8, screen.width, 20});
    insured->setText(kInsured);
    insured->setFont(Font::systemFont(14));
    insured->setTextColor(Color::gray());
    insured->setTextAlignment(TextAlignment::Center);
    view()->addSubview(insured);
}
