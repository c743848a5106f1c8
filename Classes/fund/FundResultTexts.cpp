/*
 * Reads the purchase result's msg into the page to show and three dates: an orderStatus of 1 picks
 * success, 0 picks processing, and any other integer, such as 2, picks failure.
 */
#include "Classes/fund/FundResultTexts.h"

#include "Classes/common/Tools.h"

FundResultTexts fundResultTexts(platform::ValueRef msg) {
    FundResultTexts texts;
    const int64_t status = msg["orderStatus"].integerValue();
    texts.page = status == 1   ? FundResultTexts::Page::success
                 : status == 0 ? FundResultTexts::Page::processing
                               : FundResultTexts::Page::failure;
    texts.payDate = Tools::numberToDate(msg["payTime"]);
    texts.incomeDate = Tools::numberToDate(msg["incomeTime"]);
    texts.fullDate = Tools::numberToDate(msg["fullTime"]);
    return texts;
}
