// Tools' province and city names ask the server, so they are built with the network layer,
// which sits above Tools' folder (common): Tools.h declares them, this file defines them.
#include <optional>
#include <utility>

#include "Classes/common/Tools.h"
#include "Classes/net/APISDK.h"

namespace {

using NameCallback = std::function<void(const std::string& name)>;

// The id of a row as text: the server sends texts ("11"), but a number must match too, and a
// missing or null id never matches anything (not even the text "(null)").
std::optional<std::string> rowId(platform::ValueRef id) {
    if (id.isString()) return id.text();
    if (id.isNumber()) return id.stringValue();
    return std::nullopt;
}

// Hands `found` the name of every row of the answer's `msg` list whose `idKey` is `id`.
APISDK::Callback namesOfMatchingRows(std::string idKey, std::string nameKey, std::string id,
                                     NameCallback found) {
    return [idKey = std::move(idKey), nameKey = std::move(nameKey), id = std::move(id),
            found = std::move(found)](const Reply& result) {
        if (result.failed()) return;  // the road has shown its toast
        if (!result.isDictionary() || !found) return;
        const platform::ValueRef rows = result.dictionary()["msg"];
        if (!rows.isArray()) return;
        for (size_t i = 0; i < rows.size(); ++i) {
            const platform::ValueRef row = rows[i];
            if (rowId(row[idKey]) == id) found(row[nameKey].text());
        }
    };
}

}  // namespace

void Tools::getProvinceNameById(const std::string& provinceId, NameCallback Callback) {
    APISDK::getProvinceCallback(
        namesOfMatchingRows("provinceID", "province", provinceId, std::move(Callback)));
}

void Tools::getCityNameByCityId(const std::string& cityId, const std::string& provinceID,
                                NameCallback Callback) {
    APISDK::getCityWithPid(provinceID, namesOfMatchingRows("cityId", "city", cityId, std::move(Callback)));
}
