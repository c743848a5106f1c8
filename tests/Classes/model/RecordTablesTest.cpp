// Each record's key table, checked against the keys the server sends: one element carrying
// every key of the record (with a distinct value each, plus keys the record does not take)
// must give exactly the expected record.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Classes/model/AssetDetail.h"
#include "Classes/model/BidLog.h"
#include "Classes/model/Claim.h"
#include "Classes/model/ClaimDetail.h"
#include "Classes/model/HomeListModel.h"
#include "Classes/model/MyAccountModel.h"
#include "Classes/model/MyP2pRecord.h"
#include "Classes/model/PayCoupon.h"
#include "Classes/model/TradeLog.h"

using platform::Value;

namespace {

// Maps through the strict mapper. A failed mapping is reported with the mapper's own description,
// and a record that maps but compares unequal only with "the record differs". The AssertionResult
// lets EXPECT_TRUE print either message under the record name set by SCOPED_TRACE.
template <class Record>
::testing::AssertionResult mapsByKeyTable(const char* json, const Record& expected) {
    const Value element = Value::parse(json);
    const Mapped<Record> mapped = mapRecord<Record>(element);
    if (!mapped) return ::testing::AssertionFailure() << mapped.failure()->description();
    // The records are compared through == alone, so the message cannot say which field differs. A
    // failing case has to be narrowed down field by field.
    if (!(*mapped.record() == expected)) return ::testing::AssertionFailure() << "the record differs";
    return ::testing::AssertionSuccess();
}

// The lenient mapper cannot fail, so inequality is the only thing left to report.
template <class Record>
::testing::AssertionResult mapsByName(const char* json, const Record& expected) {
    if (!(recordWithKeyValues<Record>(Value::parse(json)) == expected)) {
        return ::testing::AssertionFailure() << "the record differs";
    }
    return ::testing::AssertionSuccess();
}

// record names the case in the trace. check wraps the whole mapping in a closure, so cases of
// different record types fit in one array.
struct TableCase {
    const char* record;
    std::function<::testing::AssertionResult()> check;
};

// Keeps the designated initializers short. As a template, it passes ints, doubles and large
// integer literals such as 1796090400000 to whichever JsonNumber constructor fits them.
template <class Number>
JsonNumber n(Number number) {
    return JsonNumber(number);
}

}  // namespace

TEST(RecordTablesTest, EveryKeyFillsItsFieldAndNothingElse) {
    const TableCase cases[] = {
        {"Claim",
         [] {
             // "id" fills cId and "description" fills descriptions, while the element's own
             // "descriptions" and "cId" keys fill nothing. "timeCha": 99 is not read, so the field
             // stays 0; ClaimClockOffsetTest shows it being worked out from sysDate instead.
             // yieldRate, expires and percent are numbers, while investorNum, issuePrice and
             // sysDate are texts.
             return mapsByKeyTable<Claim>(
                 R"({"id": "c1", "title": "t", "hasInvitationCode": "1", "yieldRate": 12.5,
                     "expires": 3, "expireUnit": 0, "investorNum": "17", "issuePrice": "100000.00",
                     "minBidAmount": "100.00", "residueValue": "2500.50", "claimSn": "SN1", "type": "2",
                     "description": "d", "percent": 45, "isGuaranteedByRiskFund": 1, "isGuarantable": 0,
                     "effectiveTime": 1796090400000, "sysDate": "1796090399000", "timeCha": 99,
                     "guaranteeMethod": 2, "isValidX": "0", "assetSourceId": 8, "titleDisName": "显示名",
                     "titleName": "wangcaijing", "isNewComerTag": 1, "claimStatus": 3,
                     "asMobileLogoUrl": "https://x/logo.png", "descriptions": "ignored", "cId": "ignored"})",
                 Claim{.cId = "c1",
                       .title = "t",
                       .hasInvitationCode = "1",
                       .yieldRate = n(12.5),
                       .expires = n(3),
                       .expireUnit = n(0),
                       .investorNum = "17",
                       .issuePrice = "100000.00",
                       .minBidAmount = "100.00",
                       .residueValue = "2500.50",
                       .claimSn = "SN1",
                       .type = "2",
                       .descriptions = "d",
                       .percent = n(45),
                       .isGuaranteedByRiskFund = n(1),
                       .isGuarantable = n(0),
                       .effectiveTime = n(1796090400000),
                       .sysDate = "1796090399000",
                       .timeCha = 0,
                       .guaranteeMethod = n(2),
                       .isValidX = "0",
                       .assetSourceId = n(8),
                       .titleDisName = "显示名",
                       .titleName = "wangcaijing",
                       .isNewComerTag = n(1),
                       .claimStatus = n(3),
                       .asMobileLogoUrl = "https://x/logo.png"});
         }},
        {"ClaimDetail",
         [] {
             // "id" fills cId and "cId" is ignored. The table's key is the spelling
             // "reperchaseFreq", which fills the field of the same name, so "repurchaseFreq": 99
             // reaches nothing. "isTransferable" stays the text "true". The amounts come both as
             // numbers and as formatted texts in their F fields.
             return mapsByKeyTable<ClaimDetail>(
                 R"({"id": "9", "isValidX": "1", "title": "t", "hasInvitationCode": "0",
                     "calcInterestMethod": 1, "guaranteeMethod": 2, "isGuaranteedByGuarantor": 3,
                     "isGuaranteedByInsuranceCompany": 4, "isGuaranteedByRiskFund": 5, "isRepurchasable": 6,
                     "issuePrice": 100000, "isTransferable": "true", "periodsDisplayMethod": "p",
                     "repaymentMethod": 7, "repaymentMethodCN": "到期还本付息", "residueValue": 2500.5,
                     "stepAmount": 100, "claimSn": "SN2", "yieldRate": 9.8, "expires": 12, "expireUnit": 1,
                     "minBidAmount": 1000, "duration": 30, "durationUnit": 1, "reperchaseFreq": 8,
                     "repurchaseFreqUnit": 9, "guarantorId": 10, "guarantorName": "g", "investRecords": 11,
                     "type": 2, "percent": 12, "transferFreq": 13, "transferFreqUnit": 0,
                     "residueValueF": "2,500.50", "stepAmountF": "100.00", "issuePriceF": "100,000.00",
                     "minBidAmountF": "1,000.00", "isEffective": 14, "claimStatus": 0, "titleDisName": "名",
                     "titleName": "jucaijing", "canBid": 2, "detailUrl": "https://x/d",
                     "repurchaseFreq": 99, "cId": "ignored"})",
                 ClaimDetail{.cId = "9",
                             .isValidX = "1",
                             .title = "t",
                             .hasInvitationCode = "0",
                             .calcInterestMethod = n(1),
                             .guaranteeMethod = n(2),
                             .isGuaranteedByGuarantor = n(3),
                             .isGuaranteedByInsuranceCompany = n(4),
                             .isGuaranteedByRiskFund = n(5),
                             .isRepurchasable = n(6),
                             .issuePrice = n(100000),
                             .isTransferable = "true",
                             .periodsDisplayMethod = "p",
                             .repaymentMethod = n(7),
                             .repaymentMethodCN = "到期还本付息",
                             .residueValue = n(2500.5),
                             .stepAmount = n(100),
                             .claimSn = "SN2",
                             .yieldRate = n(9.8),
                             .expires = n(12),
                             .expireUnit = n(1),
                             .minBidAmount = n(1000),
                             .duration = n(30),
                             .durationUnit = n(1),
                             .reperchaseFreq = n(8),
                             .repurchaseFreqUnit = n(9),
                             .guarantorId = n(10),
                             .guarantorName = "g",
                             .investRecords = n(11),
                             .type = n(2),
                             .percent = n(12),
                             .transferFreq = n(13),
                             .transferFreqUnit = n(0),
                             .residueValueF = "2,500.50",
                             .stepAmountF = "100.00",
                             .issuePriceF = "100,000.00",
                             .minBidAmountF = "1,000.00",
                             .isEffective = n(14),
                             .claimStatus = n(0),
                             .titleDisName = "名",
                             .titleName = "jucaijing",
                             .canBid = n(2),
                             .detailUrl = "https://x/d"});
         }},
        {"BidLog",
         [] {
             // "id" has no field in BidLog. bidDate is text here, unlike ClaimBidLog's.
             return mapsByKeyTable<BidLog>(
                 R"({"claimSn": "SN3", "amount": 500, "amountF": "500.00", "bidDate": "2026-11-30",
                     "status": 1, "title": "t", "id": 5})",
                 BidLog{.claimSn = "SN3",
                        .amount = n(500),
                        .amountF = "500.00",
                        .bidDate = "2026-11-30",
                        .status = n(1),
                        .title = "t"});
         }},
        {"ClaimBidLog",
         [] {
             // This bidDate is a number, and "amount" fills nothing.
             return mapsByKeyTable<ClaimBidLog>(
                 R"({"userName": "u", "bidDate": 1796090400000, "bidAmount": "1000.00",
                     "mobilePhone": "13800138000", "amount": 1})",
                 ClaimBidLog{.userName = "u",
                             .bidDate = n(1796090400000),
                             .bidAmount = "1000.00",
                             .mobilePhone = "13800138000"});
         }},
        {"TradeLog",
         [] {
             // Only the spelling "remaniing" fills remaniing; "remaining": 7 is sent as well and
             // must not reach any field.
             return mapsByKeyTable<TradeLog>(
                 R"({"amount": 88.8, "amountF": "88.80", "createTime": "2026-12-01 10:00",
                     "desc": "充值", "remaniing": 1000, "tradeNo": "T1", "tradeType": 44,
                     "tradeTypeCn": "投资", "remaining": 7})",
                 TradeLog{.amount = n(88.8),
                          .amountF = "88.80",
                          .createTime = "2026-12-01 10:00",
                          .desc = "充值",
                          .remaniing = n(1000),
                          .tradeNo = "T1",
                          .tradeType = n(44),
                          .tradeTypeCn = "投资"});
         }},
        {"Receive",
         [] {
             // detailId is a number in Receive, whereas MyP2pReceivable takes it as text.
             return mapsByKeyTable<Receive>(
                 R"({"claimSn": "SN4", "detailId": 77, "nextReceiptAmount": 12.34,
                     "nextReceiptAmountF": "12.34", "nextReceiptDate": "2026-12-31", "title": "t"})",
                 Receive{.claimSn = "SN4",
                         .detailId = n(77),
                         .nextReceiptAmount = n(12.34),
                         .nextReceiptAmountF = "12.34",
                         .nextReceiptDate = "2026-12-31",
                         .title = "t"});
         }},
        {"AssetDetail",
         [] {
             // "success" has no field. duePenalty, incCount, eCouponCount, couponCount and
             // fpAmount are sent with text values, yet the expected record leaves them empty,
             // because the table does not fill them. Every other field is text.
             return mapsByKeyTable<AssetDetail>(
                 R"({"success": 1, "dueCapital": "1", "dueIncome": "2", "duePenalty": "3", "freeze": "4",
                     "totalIncome": "5", "totalAsset": "6", "remaining": "7", "dueCapitalF": "1.00",
                     "dueIncomeF": "2.00", "freezeF": "4.00", "totalIncomeF": "5.00",
                     "totalAssetF": "6.00", "remainingF": "7.00", "incCount": "8", "eCouponCount": "9",
                     "totalCoupon": "10", "couponCount": "11", "fpAmount": "12", "totalCouponF": "10.00"})",
                 AssetDetail{.dueCapital = "1",
                             .dueIncome = "2",
                             .duePenalty = "",
                             .freeze = "4",
                             .totalIncome = "5",
                             .totalAsset = "6",
                             .remaining = "7",
                             .dueCapitalF = "1.00",
                             .dueIncomeF = "2.00",
                             .freezeF = "4.00",
                             .totalIncomeF = "5.00",
                             .totalAssetF = "6.00",
                             .remainingF = "7.00",
                             .incCount = "",
                             .eCouponCount = "",
                             .totalCoupon = "10",
                             .couponCount = "",
                             .fpAmount = "",
                             .totalCouponF = "10.00"});
         }},
        {"PayCoupon",
         [] {
             // "id" fills the number field cId, and "descriptions" fills descriptions while
             // "description" is ignored. "desc" and "descriptions" are two separate fields. type
             // is text, so the number 101 would fail, as KeyPathMapperTest shows.
             return mapsByKeyTable<PayCoupon>(
                 R"({"id": 42, "desc": "满1000可用", "userId": "u1", "amount": 1.5,
                     "effectiveTime": 1796000000000, "expireTime": 1797000000000, "code": "JJ01",
                     "status": 4, "reason": 2, "title": "t", "descriptions": "long", "createTime": 1,
                     "updateTime": 2, "activityId": 3, "usedBy": "bid", "type": "101", "description": "x"})",
                 PayCoupon{.cId = n(42),
                           .desc = "满1000可用",
                           .userId = "u1",
                           .amount = n(1.5),
                           .effectiveTime = n(1796000000000),
                           .expireTime = n(1797000000000),
                           .code = "JJ01",
                           .status = n(4),
                           .reason = n(2),
                           .title = "t",
                           .descriptions = "long",
                           .createTime = n(1),
                           .updateTime = n(2),
                           .activityId = n(3),
                           .usedBy = "bid",
                           .type = "101"});
         }},
        {"HomeListModel",
         [] {
             // This record is mapped by name through the lenient mapper. A floor row takes its
             // text from "desciption", so "description" is left out. yieldRate is text here,
             // unlike Claim's number. The second row sends only floorName: its texts come out
             // empty and its numbers keep their defaults.
             return mapsByName<HomeListModel>(
                 R"({"passed": 1, "data": [
                       {"desciption": "d", "duration": -1, "durationUnit": 1, "floorName": "新手专享",
                        "floorType": 2, "iconUrl": "https://x/i.png", "id": 7, "productCode": "P7",
                        "productId": 70, "productName": "鲸鲸宝", "productType": 1, "progress": 45,
                        "yieldRate": "8.5", "yieldRateCN": "8.50%", "description": "not this"},
                       {"floorName": "second"}]})",
                 HomeListModel{.data = {DataModel{.desc = "d",
                                                  .duration = -1,
                                                  .durationUnit = 1,
                                                  .floorName = "新手专享",
                                                  .floorType = 2,
                                                  .iconUrl = "https://x/i.png",
                                                  .ID = 7,
                                                  .productCode = "P7",
                                                  .productId = 70,
                                                  .productName = "鲸鲸宝",
                                                  .productType = 1,
                                                  .progress = 45,
                                                  .yieldRate = "8.5",
                                                  .yieldRateCN = "8.50%"},
                                        DataModel{.desc = "",
                                                  .floorName = "second",
                                                  .iconUrl = "",
                                                  .productCode = "",
                                                  .productName = "",
                                                  .yieldRate = "",
                                                  .yieldRateCN = ""}},
                               .passed = 1});
         }},
        {"MyAccountModel",
         [] {
             // Every field is taken as text, and "other" fills nothing.
             return mapsByName<MyAccountModel>(
                 R"({"balance": "1", "balanceF": "1.00", "totalAmountF": "2.00", "p2pAmountF": "3.00",
                     "fpAmountF": "4.00", "jjbAmountF": "5.00", "xjhbCount": "6", "tyjCount": "7",
                     "dzqCount": "8", "jxqCount": "9", "hasJjbAccount": "1", "hasFpAccount": "0",
                     "other": "x"})",
                 MyAccountModel{.balance = "1",
                                .balanceF = "1.00",
                                .totalAmountF = "2.00",
                                .p2pAmountF = "3.00",
                                .fpAmountF = "4.00",
                                .jjbAmountF = "5.00",
                                .xjhbCount = "6",
                                .tyjCount = "7",
                                .dzqCount = "8",
                                .jxqCount = "9",
                                .hasJjbAccount = "1",
                                .hasFpAccount = "0"});
         }},
        {"BaseInfoModel",
         [] {
             // "realName" fills nothing. idNumber and the flags such as isBindCard stay text.
             return mapsByName<BaseInfoModel>(
                 R"({"showName": "张三", "idNumber": "110101199001011234", "lastCardNo": "1234",
                     "mobilePhone": "13800138000", "isBindCard": "1", "bankName": "招商银行",
                     "isRealnameVerifiedLianlian": "1", "hasTradePwd": "1", "nickName": "n",
                     "picUrl": "https://x/p.png", "email": "a@b.c", "realName": "x"})",
                 BaseInfoModel{.showName = "张三",
                               .idNumber = "110101199001011234",
                               .lastCardNo = "1234",
                               .mobilePhone = "13800138000",
                               .isBindCard = "1",
                               .bankName = "招商银行",
                               .isRealnameVerifiedLianlian = "1",
                               .hasTradePwd = "1",
                               .nickName = "n",
                               .picUrl = "https://x/p.png",
                               .email = "a@b.c"});
         }},
        {"MyP2pRecord",
         [] {
             // "detailId" and "amount" are sent but have no place in the expected record, so they
             // must fill nothing.
             return mapsByName<MyP2pRecord>(
                 R"({"titleDisName": "t", "claimSn": "SN5", "yieldRateF": "9.00%", "durationF": "3个月",
                     "formattedAmount": "1,000.00", "createTimeF": "2026-12-01", "statusCN": "还款中",
                     "detailId": "x", "amount": 1000})",
                 MyP2pRecord{.titleDisName = "t",
                             .claimSn = "SN5",
                             .yieldRateF = "9.00%",
                             .durationF = "3个月",
                             .formattedAmount = "1,000.00",
                             .createTimeF = "2026-12-01",
                             .statusCN = "还款中"});
         }},
        {"MyP2pReceivable",
         [] {
             // "statusCN" is left out of the expected record, so the "x" sent under it must reach
             // no field.
             return mapsByName<MyP2pReceivable>(
                 R"({"detailId": "D1", "titleDisName": "t", "claimSn": "SN6", "formattedAmount": "1.00",
                     "formattedReceiveAmount": "1.05", "expectedTimeF": "2027-01-01", "statusCN": "x"})",
                 MyP2pReceivable{.detailId = "D1",
                                 .titleDisName = "t",
                                 .claimSn = "SN6",
                                 .formattedAmount = "1.00",
                                 .formattedReceiveAmount = "1.05",
                                 .expectedTimeF = "2027-01-01"});
         }},
        {"MyP2pFinish",
         [] {
             // "expectedTimeF" is left out likewise, so the "x" under it must fill nothing.
             return mapsByName<MyP2pFinish>(
                 R"({"detailId": "D2", "titleDisName": "t", "claimSn": "SN7", "createTimeF": "2026-01-01",
                     "formattedAmount": "2.00", "formattedSumInterest": "0.10", "expectedTimeF": "x"})",
                 MyP2pFinish{.detailId = "D2",
                             .titleDisName = "t",
                             .claimSn = "SN7",
                             .createTimeF = "2026-01-01",
                             .formattedAmount = "2.00",
                             .formattedSumInterest = "0.10"});
         }},
    };
    // Each table is checked with EXPECT_TRUE, so one wrong table does not stop the others.
    // SCOPED_TRACE names the table that failed.
    for (const TableCase& tableCase : cases) {
        SCOPED_TRACE(tableCase.record);
        EXPECT_TRUE(tableCase.check());
    }
}
