#pragma once

#include "Classes/products/ProductCellBase.h"

struct Claim;

// An older product cell of the same design that an interface file may name as a table's cell
// class: the claim's title, the guarantee badge, and its status by the amount still open.
class NewProductCell : public ProductCellBase {
public:
    // Null only resets the cell.
    void setData(const Claim* claim);
};
