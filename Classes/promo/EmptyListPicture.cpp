/*
 * Creates the empty-list picture the first time it is needed, centred on the main screen, and adds
 * it to or removes it from the table as the row count changes.
 */
#include "Classes/promo/EmptyListPicture.h"

#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/Screen.h"

using namespace platform;

void EmptyListPicture::update(TableView& table, bool empty) {
    if (!empty) {
        if (grayCatImgV) grayCatImgV->removeFromSuperview();
        return;
    }
    if (!grayCatImgV) {
        constexpr Size kSize{200, 148};
        const Rect screen = Screen::main().bounds();
        grayCatImgV = std::make_shared<ImageView>(Rect{(screen.width() - kSize.width) / 2,
                                                       (screen.height() - kSize.height) / 2, kSize.width,
                                                       kSize.height});
        grayCatImgV->setImage(Image::named(kImage));
    }
    // Adding happens only when the picture is not already in this table, so repeated count queries
    // do not add it again.
    if (grayCatImgV->superview().get() != &table) table.addSubview(grayCatImgV);
}
