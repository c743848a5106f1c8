/*
 * Configures the shared trade-password form with a title, two flags and the change check.
 */
#include "Classes/funding/ModTradViewController.h"

#include "Classes/funding/TradePasswordChecks.h"

ModTradViewController::ModTradViewController()
    : TradPwdFormController({"修改交易密码", true, false, &TradePasswordCheck::changeProblem}) {}
