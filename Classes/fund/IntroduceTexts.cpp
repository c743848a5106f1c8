/*
 * Builds the plan introduction's section titles and texts, filling in the period's server values
 * where the answer gave them and a placeholder elsewhere. fromAnswer reads the answer once into
 * optional fields. sectionTexts renders all eight text sections from those fields on every call,
 * so rendering again after new fields gives updated texts.
 */
#include "Classes/fund/IntroduceTexts.h"

#include "Classes/fund/FundPlanNames.h"

using platform::ValueRef;

namespace {

std::optional<std::string> shownValue(ValueRef value) {
    // A value of any other kind yields no text, so the field stays unset and shows the
    // placeholder.
    if (value.isNumber() || platform::isTrueString(value)) return value.stringValue();
    return std::nullopt;
}

const std::string& orUnset(const std::optional<std::string>& value) {
    // The returned reference points either into the optional or at this static, so it must not
    // outlive the optional passed in.
    static const std::string unset = introduce::kUnset;
    return value ? *value : unset;
}

}  // namespace

IntroducePeriodFields IntroducePeriodFields::fromAnswer(ValueRef msg) {
    // The braces fill the fields in declaration order, so these six keys must stay in the order
    // the struct declares them.
    return {shownValue(msg["minBidAmount"]), shownValue(msg["mjStart"]), shownValue(msg["mjEnd"]),
            shownValue(msg["fbStart"]),      shownValue(msg["fbEnd"]),   shownValue(msg["period"])};
}

namespace introduce {

const std::array<std::string, kSections>& sectionTitles() {
    // The titles are built once, on the first call, and shared afterwards.
    static const std::array<std::string, kSections> titles = {
        std::string(FundPlanNames::partner) + "公司简介",
        "计划介绍",
        "投资范围",
        "投资期限",
        "加入条件",
        "回款方式",
        "计息规则",
        "费率",
        "协议"};
    return titles;
}

// With no answer, every filled-in value shows kUnset; for example, section 4 reads "—元起购，投资无上限。".
std::array<std::string, kTextSections> sectionTexts(const IntroducePeriodFields& f) {
    const std::string partner = FundPlanNames::partner;
    return {
        // 0: the partner's profile
        std::string(FundPlanNames::partnerCompany) +
            "成立于2009年，注册资本人民币2亿元，由汐岸信托股份有限公司、澄屿投资控股有限公司和青汀资产管理"
            "有限公司共同发起设立，持有公募基金管理业务资格。公司秉承“稳健、透明、长期”的投资理念，管理货币市"
            "场"
            "基金、债券基金及专项资产管理计划等多类产品，为个人与机构投资者提供现金管理和稳健理财服务。",
        // 1: the plan
        "日日丰理财计划是鲸鲸客与" + partner +
            "联合推出的7天理财计划，风险低、期限短、流动性高。募集期内资金享有" + partner +
            "货币市场基金收益，封闭期内享有" + partner + "7天理财计划收益，封闭期结束后本金及收益自动返还。",
        // 2: where the money goes
        "募集期资金投资于" + partner + "货币市场基金，封闭期资金投资于" + partner + orUnset(f.period) +
            "天专项资产管理计划。",
        // 3: the term
        "募集期+" + orUnset(f.period) + "天封闭期\n募集期：" + orUnset(f.mjStart) + "-" + orUnset(f.mjEnd) +
            "\n封闭期：" + orUnset(f.fbStart) + "-" + orUnset(f.fbEnd) +
            "\n若募集期资金未募满，将自动生成第二个募集期。在第二个募集期内投资者可选择赎回资金，若不进行任何"
            "操作则"
            "默认为继续等待资金募满。",
        // 4: who may join
        orUnset(f.minBidAmount) + "元起购，投资无上限。",
        // 5
        "封闭期结束后鲸鲸客自动返还本金及利息，次日到账。",
        // 6
        "募集期：\nT日12:00前买入的资金T+1日进行份额确认，T+1日开始计息，收益T+2日到账。T日12:"
        "00后买入的资金会"
        "顺延1个工作日，即T+"
        "2日份额确认。双休日及国家法定节假日，基金公司不进行份额确认。\n封闭期：\n享有7天理财"
        "计划固定收益。\n举例：\n鲸小薪周一上午12:"
        "00前买入该产品，周二开始计息，周三收益到账。\n鲸小薪周一下午12:"
        "00后至周二上午12:00前买入该产品，周三开始计息，周四收益到账。\n鲸小薪周四中午12:"
        "00后买入该产品，下周一开"
        "始计息，下周二收益到账。",
        // 7
        "无任何费用"};
}

}  // namespace introduce
