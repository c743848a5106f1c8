/*
 * Maps a withdrawal's numeric `status` to a Display that changes only what differs from the
 * laid-out page. Fields left unset mean the page keeps what it shows. Statuses 4 and 5 share one
 * pair of failure lines.
 */
#include "Classes/funding/TiXianDetailFormat.h"

namespace TiXianDetailFormat {

namespace {

constexpr const char* kFailedLineOne = "提现申请处理失败,";
constexpr const char* kFailedLineTwo = "提现资金将返回到账户可用余额!";

}  // namespace

Display displayFor(platform::ValueRef status) {
    Display display;
    // `status` is read as a double, then converted with clampToInt64, so "3.7" gives 3.
    const int64_t stage = platform::clampToInt64(status.doubleValue());
    switch (stage) {
        case 2:
            display.stageTwoImage = "chuli";
            display.stageTwoDone = true;
            break;
        case 3:
            display.statusImage = "duigou";
            display.stageTwoImage = "chuli";
            display.lineTwoImage = "greenxian_trade";
            display.stageThreeImage = "chenggong";
            display.stageTwoDone = display.stageThreeDone = true;
            display.lineOne = "您的提现受理成功,";
            display.lineTwo = "请注意查询您的银行卡余额!";
            display.tip = "1、如果您没有收到银行到账短信,请通过网银客户端查询银行交易流水,核实您的提现金额。";
            display.bankCaption = "银行处理完成, 提现成功";
            break;
        // Status 4 marks stage two as reached, while stage three stays grey.
        case 4:
            display.statusImage = "shibai";
            display.stageTwoImage = "chuli";
            display.stageTwoDone = true;
            display.lineOne = kFailedLineOne;
            display.lineTwo = kFailedLineTwo;
            break;
        // Status 5 leaves the stage images and colours as laid out and changes only the overall
        // image and the lines.
        case 5:
            display.statusImage = "shibai";
            display.lineOne = kFailedLineOne;
            display.lineTwo = kFailedLineTwo;
            break;
        // Any other value, 1 for example, returns an empty Display, and the page is left
        // untouched.
        default:
            break;
    }
    return display;
}

}  // namespace TiXianDetailFormat
