#include "Classes/funding/SetTradViewController.h"

#include "Classes/funding/TradePasswordChecks.h"
#include "Classes/shell/SessionKeys.h"
#include "Platform/Foundation/UserDefaults.h"

SetTradViewController::SetTradViewController()
    : TradPwdFormController({"交易密码设置", false, true, &TradePasswordCheck::setProblem}) {}

void SetTradViewController::didSetPassword() {
    platform::UserDefaults::standard().setObject(platform::Value(1), SessionKey::TradePassword);
}
