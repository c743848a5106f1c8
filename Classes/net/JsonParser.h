#pragma once

#include <string_view>

#include "Classes/net/Reply.h"

// Turns the bytes of an answer that the transport let through into what a screen reads: the
// envelope dictionary, records, a page of records, or an ErrorInfo. Each API operation uses
// one of these. Nothing here shows anything; the screen shows the ErrorInfo's text.
//
// "Not JSON" below means the bytes are not a JSON object or array. Rows of a list that the
// record mapper refuses (a value of the wrong type) are left out and logged; the other rows
// stay in the server's order. Real numbers are read as the road reads them, rounded to the
// decimals a figure keeps (AnswerFigures::parse).
class JsonParser {
public:
    JsonParser() = delete;

    // The text of an answer that could not be read at all.
    static constexpr std::string_view kUnknownError = "未知错误！";

    // The envelope dictionary when the server accepted the request (`success` true, any other
    // non-zero number, or no `success` at all); an ErrorInfo with `msg` when `success` is 4 or
    // reads false; an ErrorInfo "未知错误！" for no bytes; nil when not JSON.
    static Reply parseToDic(std::string_view bytes);
    static Reply parseToDicPro(std::string_view bytes) { return parseToDic(bytes); }
    // An ErrorInfo with the answer's `msg` (when that is a text that is not blank, else
    // "系统忙，请稍后再试"); "未知错误！" when there are no bytes or they are not JSON.
    static ErrorInfo parseToErrorCode(std::string_view bytes);
    // The parsed answer unchanged, whatever its `success`; nil for no bytes or not JSON.
    static Reply parseToBuyDic(std::string_view bytes);
    // The parsed answer unchanged; "未知错误！" for no bytes; nil when not JSON.
    static Reply parseToQueryDic(std::string_view bytes);

    // An AssetDetail from the whole answer; an ErrorInfo for no bytes or not JSON.
    static Reply parseToAssetDetail(std::string_view bytes);
    // An AssetDetail from the whole answer when `success` reads as the integer 1, else an
    // ErrorInfo.
    static Reply parseToAssetDetailPro(std::string_view bytes);
    // A ClaimDetail from the whole answer; an ErrorInfo when not JSON; nil for no bytes.
    static Reply parseToProductDetail(std::string_view bytes);

    // Lists from the answer's top-level `data` array: nil for no bytes; an ErrorInfo with the
    // server's `msg` when there is no `data` (every refusal) or the bytes are not JSON; nil when
    // `data` is not an array. `success` is not looked at.
    static Reply parseToTradeLogList(std::string_view bytes);
    static Reply parseToClaimBidLogList(std::string_view bytes);
    static Reply parseToReceiveList(std::string_view bytes);
    static Reply parseToBidLogList(std::string_view bytes);
    // Claims, each with its clock offset `timeCha` from the answer's `sysDate`.
    static Reply parseToProductList(std::string_view bytes);
    // A page of claims as parseToProductList, with `totalPage` from `page` (0 when the answer
    // gives none).
    static Reply parseToProductList_withTotalPage(std::string_view bytes);
    // A page of coupons from `msg` then `data`, with `totalPage` from `msg` then `page` (0 when
    // the answer gives none).
    static Reply parseToCouponList(std::string_view bytes);
};
