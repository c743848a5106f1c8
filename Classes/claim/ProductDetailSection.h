#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/UIKit/Color.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableViewCell.h"

// One section of the claim detail page's static table (ProductDetailController): its cells, their
// height and its header. A section makes its views when it is made (the page makes its sections
// when its view loads), keeps them and the state only it decides, and hands what the user does
// to the page through the handlers it was given; the page answers the table from its sections.
class ProductDetailSection {
public:
    virtual ~ProductDetailSection() = default;
    ProductDetailSection(const ProductDetailSection&) = delete;
    ProductDetailSection& operator=(const ProductDetailSection&) = delete;

    virtual int64_t rowCount() const { return 1; }
    // The cell of `row`; null for a row the section does not have.
    virtual std::shared_ptr<platform::TableViewCell> cell(int64_t row) const = 0;
    virtual double rowHeight() const = 0;
    virtual double headerHeight() const { return 20; }
    // The header, made anew each time the table asks for it; null: none.
    virtual std::shared_ptr<platform::View> makeHeader() { return nullptr; }

protected:
    ProductDetailSection() = default;

    // The page's orange (rate, income, buy button) and the grey of its titles.
    static platform::Color orange();
    static platform::Color grey();
    static double screenWidth();
    // A white cell that does not show selection.
    static std::shared_ptr<platform::TableViewCell> makeCell();
    // A row with `title` on the left and `value`, made here, on the right.
    static std::shared_ptr<platform::TableViewCell> makeValueRow(const std::string& title,
                                                                 std::shared_ptr<platform::Label>& value);
};
