#pragma once

#include <memory>

#include "Classes/products/ProductListCell.h"
#include "Platform/UIKit/ImageView.h"
#include "Platform/UIKit/Responder.h"
#include "Platform/UIKit/TableView.h"

// What the two product lists share.

// The interface file of the lists' cell.
inline constexpr const char* kProductListCellNib = "ProductListCell";

// A cell from the table's pool, else a new one from the cell's interface file (with the list
// as the file's owner).
std::shared_ptr<ProductListCell> dequeueProductListCell(platform::TableView& tableView,
                                                        const std::shared_ptr<platform::Responder>& owner);

// The picture an empty list shows, placed from the screen's width.
std::shared_ptr<platform::ImageView> makeEmptyListPicture();

// Registers the cell's interface file.
void registerProductListCellNib();
