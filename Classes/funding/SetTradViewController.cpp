/*
 * Configures the shared trade-password form for a first password, then records it in the session.
 */
#include "Classes/funding/SetTradViewController.h"

#include "Classes/funding/TradePasswordChecks.h"
#include "Classes/session/Session.h"

SetTradViewController::SetTradViewController()
    : TradPwdFormController({"交易密码设置", false, true, &TradePasswordCheck::setProblem}) {}

void SetTradViewController::didSetPassword() {
    Session::noteTradePasswordSet();
}
