#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Classes/net/Reply.h"
#include "Classes/products/ProductCellListController.h"
#include "Platform/Foundation/Value.h"

// The hot recommendations (热门推荐, storyboard "Main", scene "FreshmanProductListVC"): the
// wealth tool's row, then a short list of claims, from one request; pull to refresh. The first
// row opens the wealth tool's page, the others the claim's detail page.
//
// The last good answer stays shown when a refresh fails; an answer is dropped when a newer
// refresh was asked for after it.
class FreshmanProductListVC : public ProductCellListController {
public:
    static constexpr const char* kHotListPath = "product/hotRecommend.htm";

    // Asks for the hot list (the number is not used).
    void getData(int32_t unused) override;

    // TableViewDataSource
    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    // TableViewDelegate
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& path) override;

    // The last answer whose success was 1, whole.
    platform::Value respon = platform::Value::object();

private:
    void didGetAnswer(const Reply& reply);
};
