#pragma once

#include <string>
#include <string_view>

#include "Platform/Foundation/Value.h"

// The shared helpers of the client: class-level operations only, no instances. Each group of
// members is implemented in its own Tools<Group>.cpp.
class Tools {
public:
    Tools() = delete;

    // --- Request signature (ToolsSigning.cpp) ---------------------------------------------
    //
    // The server checks the form field `sign` on many operations: the MD5 of the parameter
    // values (with the current token, channel "ios" and the interface version forced in), in
    // ascending key order, empty texts and nulls skipped, each followed by "|", then the
    // signing salt of the configuration. The caller's dictionary is not changed.
    //
    //   params["sign"] = Tools::signPara(params);
    //
    // Values are texts (or null); a number or boolean is signed as the text a form would send
    // for it.

    // The signature for interface version "1.0".
    static std::string signPara(const platform::Value& params);
    // The signature for interface version "1.1" (the caller also sends `version` "1.1").
    static std::string signParaPro(const platform::Value& params);
    // MD5 of the text's UTF-8 bytes as 32 lower-case hexadecimal digits.
    static std::string md5(std::string_view text);
    // A new dictionary with the same pairs, inserted in ascending key order (byte order, so
    // digits before upper case before lower case, and a prefix before its extensions). A value
    // that is not a dictionary gives an empty dictionary.
    static platform::Value sortDic(const platform::Value& dic);
};
