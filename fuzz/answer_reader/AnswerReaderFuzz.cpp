// The bytes of a server's answer through every reader of answers: the request road's judging
// (envelope, figures), the response parser's operations, the record mappers, and the pure
// functions that compute with an answer's figures on the screens. Whatever the road lets
// through must never make a reader or a computation throw, overflow or crash.
#include <array>
#include <string>

#include "Classes/account/MyAccountFigures.h"
#include "Classes/account/MyP2pTexts.h"
#include "Classes/claim/ProductDetailFormat.h"
#include "Classes/fund/FoundationDetailTexts.h"
#include "Classes/fund/FoundationRowTexts.h"
#include "Classes/fund/FundAmountCheck.h"
#include "Classes/funding/BalanceLogFormat.h"
#include "Classes/funding/ChargeFormat.h"
#include "Classes/funding/TiXianDetailFormat.h"
#include "Classes/model/AssetDetail.h"
#include "Classes/model/HomeListModel.h"
#include "Classes/model/MyAccountModel.h"
#include "Classes/model/MyP2pRecord.h"
#include "Classes/net/JsonParser.h"
#include "Classes/net/RequestRoad.h"
#include "Classes/purchase/PaymentFormat.h"
#include "Classes/wealth/JJBFormat.h"
#include "Classes/wealth/JJBRecordFormat.h"
#include "Classes/wealth/MyJjbFormat.h"
#include "fuzz/support/FuzzSupport.h"

using platform::Decimal;
using platform::ValueRef;

namespace {

// Amounts as a user may type them: the smallest, an ordinary one and the largest.
constexpr std::array<const char*, 3> kTypedAmounts = {"0.01", "1000", "999999999999999.99"};

void readWithTheParser(std::string_view bytes) {
    JsonParser::parseToDic(bytes);
    JsonParser::parseToErrorCode(bytes);
    JsonParser::parseToBuyDic(bytes);
    JsonParser::parseToQueryDic(bytes);
    JsonParser::parseToAssetDetail(bytes);
    JsonParser::parseToAssetDetailPro(bytes);
    JsonParser::parseToProductDetail(bytes);
    JsonParser::parseToTradeLogList(bytes);
    JsonParser::parseToClaimBidLogList(bytes);
    JsonParser::parseToReceiveList(bytes);
    JsonParser::parseToBidLogList(bytes);
    JsonParser::parseToProductList(bytes);
    JsonParser::parseToProductList_withTotalPage(bytes);
    JsonParser::parseToCouponList(bytes);
}

// What the screens work out from an answer the road let through; the fuzzer's finding is
// anything that throws or crashes here.
void computeAsTheScreensDo(ValueRef msg) {
    myAccountShares(myAccountTexts(msg));
    recordWithKeyValues<MyAccountModel>(msg);
    recordWithKeyValues<BaseInfoModel>(msg);
    recordWithKeyValues<HomeListModel>(msg);
    receivableCellTexts(recordWithKeyValues<MyP2pReceivable>(msg));
    finishCellTexts(recordWithKeyValues<MyP2pFinish>(msg));
    recordCellTexts(recordWithKeyValues<MyP2pRecord>(msg));
    receiptPlanCellTexts(msg);
    myP2pHeaderTexts(msg);

    for (const char* typed : kTypedAmounts) {
        const Decimal amount = *Decimal::parseUserAmount(typed);
        checkTransferInRule(amount, msg);
        checkFundAmount(typed, msg);
        jjbOutPasses(typed, jjbAvailable(msg["amountCanOut"]), "123456");
        ChargeFormat::judgeAmount(typed, Decimal::fromValue(msg["remaining"]));
        ChargeFormat::arrivalText(typed, msg["withDrawFee"]);
        paymentformat::packetFits(Decimal::fromValue(msg["amount"]), typed);
        const auto minimum = Decimal::fromValue(msg["minBidAmount"]);
        detailformat::isWholeSteps(amount, minimum.value_or(Decimal()),
                                   Decimal::fromValue(msg["stepAmount"]));
    }
    jjbInFigures(msg);
    jjbInSuccessView(msg);
    jjbOutSuccessView(msg);
    jjbRecordRow(msg);
    myJjbChartValues(myJjbFigures(msg).valueArr);
    foundationDetailTexts(msg);
    foundationRowTexts(msg);
    balanceLogRowTexts(msg);
    ChargeFormat::limitsText(msg);
    ChargeFormat::branchNames(msg);
    TiXianDetailFormat::displayFor(msg["status"]);
    paymentformat::expectedEarningsText(msg);
    paymentformat::payLimitText(msg["paySingle"], msg["payOneDay"]);
    paymentformat::positiveFormat(Decimal::fromValue(msg["amount"]));
    detailformat::decimalOfDisplayText(msg["residueValueCN"].stringValue());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = fuzzsupport::silenceLog();
    (void)quiet;
    const std::string_view bytes = fuzzsupport::bytesOf(data, size);
    readWithTheParser(bytes);
    const Reply reply = RequestRoad::read(platform::HttpResponse::answer(200, std::string(bytes)));
    if (reply.failed()) return 0;
    computeAsTheScreensDo(reply.msg());
    // Lists hold one record per row.
    const ValueRef rows = reply.msg().isArray() ? reply.msg() : reply.msg()["data"];
    for (size_t row = 0; row < rows.size() && row < 64; ++row) computeAsTheScreensDo(rows[row]);
    return 0;
}
