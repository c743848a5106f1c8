#include "Classes/net/RequestSpinner.h"

using platform::ProgressHUD;

ShownSpinner::ShownSpinner(const Spinner& spinner) {
    ProgressHUD::showWithStatus(spinner.status, spinner.mask);
    if (const ProgressHUD::Item* showing = ProgressHUD::current()) number_ = showing->number;
}

void ShownSpinner::takeDown() {
    if (number_ == 0) return;
    const ProgressHUD::Item* showing = ProgressHUD::current();
    if (showing && showing->number == number_) ProgressHUD::dismiss();
    number_ = 0;
}
