#pragma once

#include "Classes/products/ProductCellBase.h"
#include "Platform/Foundation/Value.h"

struct Claim;

// The product cell of both product lists (interface file "ProductListCell"): a listed claim,
// a claim of the hot list, or the wealth tool's row at the top of the hot list.
class ProductListCell : public ProductCellBase {
public:
    // The claim list's row; null only resets the cell.
    void setData(const Claim* claim);
    // A claim dictionary of the hot list; nil only resets the cell.
    void setDataPro(platform::ValueRef claim);
    // The wealth tool's dictionary of the hot list; nil resets the cell and shows its picture.
    void setHotData(platform::ValueRef jjb);

private:
    // The product line's text under the title, with the newcomer badge for "zhaocaijing".
    void showInvestWay(const std::string& titleName);
    void fillCommon(const ProductCellRecord& record, int64_t countDown);
    // The badge in the top right corner of the row.
    void addCornerBadge(const std::string& imageName);
};
