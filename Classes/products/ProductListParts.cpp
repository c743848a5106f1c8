/*
 * Makes the pieces both product lists use: cells taken from the table's pool or loaded from the
 * interface file registered under kProductListCellNib, and the empty-list picture. Nib::loadLast
 * builds a new cell from what registerProductListCellNib registered.
 */
#include "Classes/products/ProductListParts.h"

#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/Storyboard.h"

using namespace platform;

std::shared_ptr<ProductListCell> dequeueProductListCell(TableView& tableView,
                                                        const std::shared_ptr<Responder>& owner) {
    // A pooled cell of another class fails the cast, and a new ProductListCell is loaded instead.
    auto reused = std::dynamic_pointer_cast<ProductListCell>(
        tableView.dequeueReusableCellWithIdentifier(std::string(ProductCellBase::kReuseIdentifier)));
    if (reused) return reused;
    return Nib::loadLast<ProductListCell>(kProductListCellNib, owner);
}

std::shared_ptr<ImageView> makeEmptyListPicture() {
    const double width = Screen::main().bounds().size.width;
    // Both measures come from the width, as on the phone.
    auto picture = std::make_shared<ImageView>(Rect{(width - 200) / 2, (width - 148) / 2, 200, 148});
    picture->setImage(Image::named("wuwangluo-touziliebiao"));
    return picture;
}

void registerProductListCellNib() {
    // The loader ignores the owner and returns a single new cell, the last view, which loadLast
    // takes.
    Nib::registerNib(kProductListCellNib, [](const std::shared_ptr<Responder>&) {
        return std::vector<std::shared_ptr<View>>{std::make_shared<ProductListCell>()};
    });
}
