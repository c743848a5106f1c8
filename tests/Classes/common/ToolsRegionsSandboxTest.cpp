// The province and city names against the local Sandbox over HTTPS, for every region of its
// demo data (unknown ids and refusals are tried with the scripted client): the real libcurl
// client with certificate checks on.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Classes/common/Tools.h"
#include "Classes/session/SessionKeys.h"
#include "Platform/Testing/PlatformTestScope.h"
#include "support/LiveSandbox.h"

using platform::Value;

namespace {

class ToolsRegionsSandboxTest : public ::testing::Test {
protected:
    static Value demoRegions() {
        std::ifstream file(std::string(JJ_SANDBOX_DATA_DIR) + "/demo/regions.json");
        return Value::parse(file);
    }

    platform::testing::PlatformTestScope scope;
    testsupport::LiveSandbox live;
};

}  // namespace

TEST_F(ToolsRegionsSandboxTest, EveryDemoProvinceAndCityIsShownByItsName) {
    ASSERT_TRUE(live.fetchDefaultToken());
    ASSERT_TRUE(scope.defaults().objectForKey(SessionKey::defauleToken));

    const Value regions = demoRegions();
    ASSERT_TRUE(regions["provinces"].is_array());
    ASSERT_GE(regions["provinces"].size(), 31u);  // every province of the mainland

    // One lookup at a time, as the withdraw screen makes them.
    const auto lookUp = [](const std::function<void(std::function<void(const std::string&)>)>& lookup) {
        std::vector<std::string> names;
        bool answered = false;
        lookup([&](const std::string& name) {
            names.push_back(name);
            answered = true;
        });
        EXPECT_TRUE(testsupport::LiveSandbox::pumpUntil([&] { return answered; }));
        return names;
    };

    std::set<std::string> provinceIds;
    for (const auto& province : regions["provinces"]) {
        const std::string id = province["provinceID"];
        // The ids are those that begin identity numbers, each once; city ids extend them.
        EXPECT_TRUE(Tools::areaCode(id)) << id;
        EXPECT_TRUE(provinceIds.insert(id).second) << id;
        EXPECT_EQ(lookUp([&](auto found) { Tools::getProvinceNameById(id, found); }),
                  std::vector<std::string>{province["province"].get<std::string>()});
        ASSERT_FALSE(province["cities"].empty()) << id;
        std::set<std::string> cityIds;
        for (const auto& city : province["cities"]) {
            const std::string cityId = city["cityId"];
            EXPECT_EQ(cityId.size(), 4u) << cityId;
            EXPECT_EQ(cityId.substr(0, 2), id) << cityId;
            EXPECT_TRUE(cityIds.insert(cityId).second) << cityId;
            EXPECT_EQ(lookUp([&](auto found) { Tools::getCityNameByCityId(cityId, id, found); }),
                      std::vector<std::string>{city["city"].get<std::string>()});
        }
    }
}
