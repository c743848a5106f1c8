/*
 * Runs a two-stage picker in one table. The province list loads with the view, and a tapped
 * province fetches its cities, which replace the rows. A tapped city is handed to `cityBlock`, and
 * then the screen pops. `shownList()` picks a list by `isCity_`, so the row count, the cell text
 * and the tap handling all read the same list. Nothing in this file sets `isCity_` back to false,
 * so once cities have arrived every later tap is handled as a city tap.
 */
#include "Classes/funding/CityTableViewController.h"

#include "Classes/common/Tools.h"
#include "Classes/common/ViewControllerAdditions.h"
#include "Classes/funding/ChargeFormat.h"
#include "Classes/net/APISDK.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/ProgressHUD.h"

using namespace platform;

namespace {

// The `msg` list of an answer (an empty list when it holds none).
Value listOf(const Reply& result) {
    // An absent or non-array `msg` gives an empty array, so the table shows zero rows instead of
    // indexing something that is not a list.
    const ValueRef msg = result.dictionary()["msg"];
    return msg.isArray() ? msg.copy() : Value::array();
}

}  // namespace

void CityTableViewController::viewDidLoad() {
    TableViewController::viewDidLoad();
    setTitleForNavigation(*this, "省市选择");
    Tools::setExtraCellLineHidden(*tableView());
    provinces_.start([](auto done) { APISDK::getProvinceCallback(done); },
                     [this](const Reply& result) {
                         // A refused list leaves the table empty, without a word.
                         if (!result.isDictionary()) return;
                         provinceList = listOf(result);
                         tableView()->reloadData();
                     });
}

int64_t CityTableViewController::numberOfRowsInSection(TableView&, int64_t) {
    return int64_t(shownList().size());
}

std::shared_ptr<TableViewCell> CityTableViewController::cellForRowAtIndexPath(TableView& table,
                                                                              const IndexPath& path) {
    auto cell = table.dequeueReusableCellWithIdentifier(kCellIdentifier);
    if (!cell) cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, kCellIdentifier);
    cell->setAccessoryType(TableViewCellAccessoryType::DisclosureIndicator);
    // The row is in range because the row count comes from the same `shownList()`.
    const ValueRef entry = ValueRef(shownList())[size_t(path.row)];
    // The field read depends on the stage: "city" for city rows, "province" for province rows.
    cell->textLabel()->setText(entry[isCity_ ? "city" : "province"].text());
    return cell;
}

void CityTableViewController::didSelectRowAtIndexPath(TableView& table, const IndexPath& path) {
    table.deselectRowAtIndexPath(path, true);
    const ValueRef entry = ValueRef(shownList())[size_t(path.row)];
    // A malformed entry makes the tap do nothing, apart from the deselection above.
    if (!entry.isDictionary()) return;
    if (!isCity_) {
        provinceName = entry["province"].text();
        // `pId` and `provinceName` are kept so the later city tap can report them together with
        // the city.
        pId = ChargeFormat::codeText(entry["provinceID"]);
        const std::string provinceId = pId;
        // `cities_` uses the newestWins policy, so only the reply to the most recent province tap
        // reaches `didGetCities`.
        cities_.start([&](auto done) { APISDK::getCityWithPid(provinceId, done); },
                      [this](const Reply& result) { didGetCities(result); });
        return;
    }
    if (!cityBlock) return;
    const auto block = cityBlock;  // the page may go while the block runs
    block(provinceName, entry["city"].text(), pId, ChargeFormat::codeText(entry["cityId"]));
    if (const auto navigation = navigationController()) navigation->popViewController(true);
}

void CityTableViewController::didGetCities(const Reply& result) {
    // An error reply shows its text in a HUD. A non-dictionary reply is dropped silently. In both
    // cases the table stays on the provinces, because `isCity_` only flips on success.
    if (result.isError()) return ProgressHUD::showErrorWithStatus(result.error().errorInfo);
    if (!result.isDictionary()) return;
    cityList = listOf(result);
    isCity_ = true;
    tableView()->reloadData();
}
