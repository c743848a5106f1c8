#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Platform/Foundation/Value.h"
#include "Platform/UIKit/TableViewController.h"

// The province and city picker of the withdraw page's branch ("省市选择", storyboard "Main",
// scene "CityTableViewController"): the provinces first; a tapped province's cities then fill
// the same table; a tapped city goes to `cityBlock` with its province and the page pops.
//
// The cities shown are always those of the province tapped last: a slower list of an earlier
// tap is dropped. The back button leaves without a choice.
class CityTableViewController : public platform::TableViewController {
public:
    static constexpr const char* kIdentifier = "CityTableViewController";
    static constexpr const char* kCellIdentifier = "cityCell";

    // Province name, city name, province id, city id, as the server gives them.
    using CityBlock = std::function<void(const std::string& province, const std::string& city,
                                         const std::string& provinceId, const std::string& cityId)>;
    CityBlock cityBlock;

    void viewDidLoad() override;

    bool isCity() const { return isCity_; }

    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& path) override;

private:
    void didGetCities(const Reply& result);
    const platform::Value& shownList() const { return isCity_ ? cityList : provinceList; }

    platform::Value provinceList = platform::Value::array();
    platform::Value cityList = platform::Value::array();
    bool isCity_ = false;
    std::string provinceName;
    std::string pId;
    RequestScope provinces_;
    RequestScope cities_{RequestScope::Policy::newestWins};
};
