#pragma once

#include "Classes/products/ProductCellBase.h"

struct Claim;

// An older product cell of the same design for four-inch screens that an interface file may
// name as a table's cell class: the asset source, the product line for newcomer products, and
// its status by the amount still open.
class Product_For4Inch_Cell : public ProductCellBase {
public:
    // Null only resets the cell.
    void setData(const Claim* claim);
};
