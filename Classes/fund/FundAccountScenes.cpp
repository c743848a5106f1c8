#include "Classes/fund/FundAccountScenes.h"

#include "Classes/fund/FundRoutes.h"
#include "Platform/UIKit/Storyboard.h"

void registerFundAccountScenes() {
    // The totals come from the opener's fund account answer; the gallery has none to pass.
    platform::Storyboard::registerScene("Gallery", "FundAccount",
                                        [] { return makeFoundationAccountController("", ""); });
}
