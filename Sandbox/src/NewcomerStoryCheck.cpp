/*
 * Checks the sentences a user reads against the newcomer offer. newcomerStatementFaults always
 * checks every stated payment and experience amount, whatever the sentence speaks of. Only when
 * speaksOfTheProduct accepts the sentence does it also report each "N元起投".
 * newcomerCouponTextFaults runs each coupon's string title and description through it, judged by
 * their words, and prefixes every fault with the coupon's id and the field.
 */
#include "Sandbox/src/NewcomerStoryCheck.h"

#include <regex>

#include "Sandbox/src/StoryFaults.h"

namespace sandbox {

namespace {

bool speaksOfTheProduct(const NewcomerOffer& offer, const std::string& sentence, NewcomerSubject subject) {
    switch (subject) {
        case NewcomerSubject::theProduct:
            return true;
        case NewcomerSubject::anotherProduct:
            return false;
        case NewcomerSubject::judgedBySentence:
            break;
    }
    for (const char* word : {"新手", "新用户", "体验金"}) {
        if (sentence.find(word) != std::string::npos) return true;
    }
    // Without a product name the check stops here, because an empty name would be found in every
    // sentence.
    return !offer.productName.empty() && sentence.find(offer.productName) != std::string::npos;
}

// "投资1元享2000元收益", from the catalogue.
std::string whatTheProductIs(const NewcomerOffer& offer) {
    // yuanText drops zero decimals, so the 100 fen payment reads "1" and 200000 fen reads "2000".
    return "投资" + yuanText(kNewcomerPayment) + "元享" + yuanText(offer.experienceMoney) + "元收益";
}

// "投资1元享2000元收益" / "1元体验2000元本金": what is paid and what earns.
void paidAndEarningFaults(const NewcomerOffer& offer, const std::string& sentence,
                          std::vector<std::string>& faults) {
    static const std::regex kInvestToEarn(
        R"(投资\s*(\d+(?:\.\d+)?)\s*元\s*享\s*(\d+(?:\.\d+)?)\s*元\s*收益)");
    static const std::regex kExperience(R"((?:(\d+(?:\.\d+)?)\s*元\s*)?体验\s*(\d+(?:\.\d+)?)\s*元\s*本金)");
    for (const std::regex* pattern : {&kInvestToEarn, &kExperience}) {
        for (std::sregex_iterator it(sentence.begin(), sentence.end(), *pattern), end; it != end; ++it) {
            // The experience pattern's payment group is optional, so "体验2000元本金" states no payment
            // and cannot disagree on it. An amount that parseYuan refuses, such as "1.005", counts
            // as disagreeing.
            const bool paidAgrees = !(*it)[1].matched || parseYuan((*it)[1].str()) == kNewcomerPayment;
            const bool earningAgrees = parseYuan((*it)[2].str()) == offer.experienceMoney;
            if (!paidAgrees || !earningAgrees)
                faults.push_back("「" + sentence + "」 states " + it->str() +
                                 ", but the newcomer product is " + whatTheProductIs(offer));
        }
    }
}

}  // namespace

std::vector<std::string> newcomerStatementFaults(const NewcomerOffer& offer, const std::string& sentence,
                                                 NewcomerSubject subject) {
    static const std::regex kMinimum(R"((\d+(?:\.\d+)?)\s*元\s*起投)");
    std::vector<std::string> faults;
    paidAndEarningFaults(offer, sentence, faults);
    // Wrong payment or experience figures are faults even in a sentence about another product;
    // only the minimum check depends on the subject.
    if (!speaksOfTheProduct(offer, sentence, subject)) return faults;
    for (std::sregex_iterator it(sentence.begin(), sentence.end(), kMinimum), end; it != end; ++it) {
        faults.push_back("「" + sentence + "」 states " + it->str() +
                         ", but the newcomer product has no minimum: it is " + whatTheProductIs(offer) +
                         ", with " + yuanText(offer.experienceMoney) + "元体验金");
    }
    return faults;
}

std::vector<std::string> newcomerCouponTextFaults(const NewcomerOffer& offer, const Ledger& ledger) {
    std::vector<std::string> faults;
    for (const auto& coupon : ledger.coupons) {
        const std::string id = textOf(coupon.value("id", platform::Value()));
        for (const char* key : {"title", "desc"}) {
            const platform::Value text = coupon.value(key, platform::Value());
            // Missing or non-string titles and descriptions are skipped.
            if (!text.is_string()) continue;
            for (auto& fault :
                 newcomerStatementFaults(offer, text.get<std::string>(), NewcomerSubject::judgedBySentence))
                faults.push_back("coupon " + id + "'s " + key + " " + fault);
        }
    }
    return faults;
}

}  // namespace sandbox
