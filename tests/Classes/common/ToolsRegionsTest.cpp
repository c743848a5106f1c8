/*
 * Tests Tools' province and city name lookups against a fake HTTP client that replays scripted
 * list answers. Each helper starts a lookup, then advances the fake clock by one second so the
 * request can be answered and the callback can run. It returns every name the callback received,
 * in order, so an empty vector means the callback never fired. The cases fix how ids are compared,
 * the row order, blank names, how many requests go out, and what happens with refused or malformed
 * answers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/common/Tools.h"
#include "Classes/session/SessionKeys.h"
#include "Platform/Foundation/Config.h"
#include "Platform/Testing/PlatformTestScope.h"

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::HttpError;
using Answer = FakeHttpClient::Answer;

namespace {

// Answers are registered per path on the fake client, and requests are counted per path, so these
// two paths both script and inspect the lookups.
constexpr const char* kProvinces = "common/province/list.htm";
constexpr const char* kCities = "common/city/list.htm";

class ToolsRegionsTest : public ::testing::Test {
protected:
    // Each test gets a configuration with a signing salt and a token stored under
    // SessionKey::defauleToken before any lookup runs.
    void SetUp() override {
        platform::Config::install(std::make_shared<platform::Config>(
            platform::Config::fromJson(platform::Value{{"apiBaseURL", "https://api.test/app/"},
                                                       {"webSiteURL", "https://www.test/"},
                                                       {"webPagesBaseURL", "https://m.test/"},
                                                       {"signingSalt", "TestSalt0123456789"}})));
        scope.defaults().setObject("D-token", SessionKey::defauleToken);
    }

    // The one-second advance comes after the call, so anything delivered later than that is not
    // seen. A lookup that answers more than once yields several names.
    std::vector<std::string> provinceNames(const std::string& id) {
        std::vector<std::string> names;
        Tools::getProvinceNameById(id, [&names](const std::string& name) { names.push_back(name); });
        scope.advance(1s);
        return names;
    }

    // The province id goes along with the city id; CityListOfTheGivenProvinceIsAsked checks that
    // it is sent as the "provinceID" field.
    std::vector<std::string> cityNames(const std::string& cityId, const std::string& provinceId) {
        std::vector<std::string> names;
        Tools::getCityNameByCityId(cityId, provinceId,
                                   [&names](const std::string& name) { names.push_back(name); });
        scope.advance(1s);
        return names;
    }

    // The scope owns the fake HTTP client, the defaults and the clock for the lifetime of the
    // fixture.
    platform::testing::PlatformTestScope scope;
};

using Names = std::vector<std::string>;

}  // namespace

// Ids are compared as exact text. The numeric 44 matches "44", while the rows with a null or
// missing id never match anything.
TEST_F(ToolsRegionsTest, ProvinceIdsAreMatchedAsTextsInRowOrder) {
    scope.http().respond(kProvinces, Answer::ok(R"({"success":true,"msg":[
        {"provinceID":"11","province":"北京市"},
        {"provinceID":"33","province":"浙江省"},
        {"provinceID":44,"province":"广东省"},
        {"provinceID":"33","province":"浙江"},
        {"provinceID":null,"province":"无"},
        {"province":"缺"},
        {"provinceID":"ab","province":"小写"},
        {"provinceID":"51"}
    ]})"));
    EXPECT_EQ(provinceNames("11"), Names{"北京市"});
    EXPECT_EQ(provinceNames("33"), (Names{"浙江省", "浙江"}));  // every match, not only the first
    EXPECT_EQ(provinceNames("44"), Names{"广东省"});            // the server's number reads as its text
    EXPECT_EQ(provinceNames("51"), Names{""});                  // a row without a name shows blank
    EXPECT_EQ(provinceNames("ab"), Names{"小写"});
    // A leading zero, a space, another letter case, the empty text, null spelled as text and a
    // decimal form all miss.
    for (const char* unknown : {"12", "011", " 11", "AB", "", "(null)", "<null>", "44.0"}) {
        EXPECT_EQ(provinceNames(unknown), Names{}) << unknown;
    }
    // The 5 calls above plus the 8 in the loop make 13 requests, one per lookup.
    EXPECT_EQ(scope.http().requestsTo(kProvinces).size(), 13u);  // asked each time, never cached
}

// A city lookup asks only the city path, and only for the province it is given.
TEST_F(ToolsRegionsTest, CityListOfTheGivenProvinceIsAsked) {
    scope.http().respond(kCities, Answer::ok(R"({"success":true,"msg":[
        {"cityId":"3301","city":"杭州市"},{"cityId":3302,"city":"宁波市"}]})"));
    EXPECT_EQ(cityNames("3301", "33"), Names{"杭州市"});
    EXPECT_EQ(scope.http().lastRequest().field("provinceID"), "33");
    EXPECT_EQ(cityNames("3302", "33"), Names{"宁波市"});
    EXPECT_EQ(cityNames("3399", "33"), Names{});
    EXPECT_EQ(scope.http().requestsTo(kProvinces).size(), 0u);
}

// Each answer is queued once, so every iteration meets a fresh malformed reply. In none of these
// cases does the callback run.
TEST_F(ToolsRegionsTest, NoNameWithoutAUsableList) {
    const char* answers[] = {
        R"({"success":false,"msg":"参数错误"})",  // refused
        R"({"success":true,"msg":"11"})",         // no list
        R"({"success":true,"msg":{"provinceID":"11","province":"北京市"}})",
        R"({"success":true})",
        R"({"success":true,"msg":["11",null,[1]]})",  // rows that are no dictionaries
    };
    for (const char* answer : answers) {
        SCOPED_TRACE(answer);
        scope.http().respondOnce(kProvinces, Answer::ok(answer));
        EXPECT_EQ(provinceNames("11"), Names{});
    }
    // A transport failure and a non-JSON body give no name either, for provinces and for cities.
    scope.http().respondOnce(kProvinces, Answer::failure(HttpError::Timeout));
    EXPECT_EQ(provinceNames("11"), Names{});
    scope.http().respondOnce(kCities, Answer::ok("not json"));
    EXPECT_EQ(cityNames("1100", "11"), Names{});
}
