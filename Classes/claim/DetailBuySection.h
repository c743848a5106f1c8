#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Classes/claim/ProductDetailSection.h"
#include "Platform/UIKit/Button.h"

// The buy part of the claim detail page: the expected income of the amount typed (in the
// section's header, laid over the top of its row), the product line's note and the buy button.
class DetailBuySection : public ProductDetailSection {
public:
    static constexpr const char* kBuyTitle = "立即投资";
    // The income line before an amount's income is known.
    static constexpr const char* kNoIncomeLine = "预计收益：0 元";

    // `buy` runs on a tap on the buy button.
    explicit DetailBuySection(std::function<void()> buy);

    std::shared_ptr<platform::TableViewCell> cell(int64_t row) const override;
    double rowHeight() const override { return 140; }
    // A new income label at kNoIncomeLine, which the income calls below write to from then on
    // (the page writes into it at once the income it knows for the amount typed).
    std::shared_ptr<platform::View> makeHeader() override;

    // The note of the claim's product line (short on a screen 320 points wide); other lines keep
    // the note they have.
    void showProductLineNote(const std::string& titleName);
    // A claim that is no longer open: the button takes no taps and says why, for the states that
    // have a title.
    void close(int64_t claimStatus);
    void setBuyEnabled(bool enabled) { doneBtn->setEnabled(enabled); }

    // The income line, while its header is there.
    void showIncome(const std::string& text);
    void hideIncome();

private:
    std::shared_ptr<platform::TableViewCell> cell_;
    std::shared_ptr<platform::Label> onlyOneLB;
    std::shared_ptr<platform::Button> doneBtn;
    std::shared_ptr<platform::Label> shouYiLB;  // made anew with the header
};
