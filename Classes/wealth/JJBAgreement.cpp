/*
 * Keeps the agreement text in a function-local static, built on the first call and returned by
 * reference for the rest of the program.
 */
#include "Classes/wealth/JJBAgreement.h"

const std::string& JJBAgreement::text() {
    static const std::string kText =
        "鲸鲸宝委托理财服务协议\n\n"
        "甲方：投资人（鲸鲸平台注册用户）\n"
        "乙方：鲸鲸宝管理公司\n\n"
        "本协议的正式文本由平台运营方提供。在正式文本提供之前，此处仅作占位说明，"
        "不构成任何约定；甲乙双方的权利义务以平台公布的正式协议为准。\n\n"
        "一、风险提示\n理财有风险，投资需谨慎。过往收益不代表未来表现。\n\n"
        "二、定义\n转入：甲方将账户余额或银行卡资金转入鲸鲸宝。转出：甲方将鲸鲸宝资金转回账户可用余额。\n\n"
        "三、条款\n具体条款以正式协议为准。";
    return kText;
}
