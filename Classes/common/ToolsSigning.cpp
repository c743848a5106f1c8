#include "Classes/common/Tools.h"

#include <algorithm>
#include <vector>

#include "Classes/session/Session.h"
#include "Platform/Foundation/Config.h"
#include "Platform/Foundation/Md5.h"

namespace {

// The text a value contributes to the signature: nothing for null or the empty text, the text
// itself, or (for the rare non-text value) what a form would carry for it.
std::string signedText(const platform::Value& value) {
    if (value.is_null()) return {};
    if (value.is_string()) return value.get<std::string>();
    return platform::ValueRef(value).stringValue();
}

std::string signWithVersion(const platform::Value& params, std::string_view version) {
    platform::Value copy = params.is_object() ? params : platform::Value::object();
    if (auto token = Session::token()) {
        copy["token"] = *token;
    } else {
        copy.erase("token");
    }
    copy["channel"] = "ios";
    copy["version"] = std::string(version);

    std::string text;
    const platform::Value sorted = Tools::sortDic(copy);
    for (const auto& value : sorted) {
        std::string part = signedText(value);
        if (part.empty()) continue;
        text += part;
        text += '|';
    }
    text += platform::Config::current().signingSalt();
    return Tools::md5(text);
}

}  // namespace

std::string Tools::signPara(const platform::Value& params) {
    return signWithVersion(params, "1.0");
}

std::string Tools::signParaPro(const platform::Value& params) {
    return signWithVersion(params, "1.1");
}

std::string Tools::md5(std::string_view text) {
    return platform::md5Hex(text);
}

platform::Value Tools::sortDic(const platform::Value& dic) {
    platform::Value sorted = platform::Value::object();
    if (!dic.is_object()) return sorted;
    std::vector<std::string> keys;
    keys.reserve(dic.size());
    for (const auto& item : dic.items()) keys.push_back(item.key());
    // std::string compares by unsigned byte, which is the character-code order the server uses.
    std::sort(keys.begin(), keys.end());
    for (const auto& key : keys) sorted[key] = dic.at(key);
    return sorted;
}
