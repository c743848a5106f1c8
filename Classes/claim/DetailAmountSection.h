#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Classes/claim/ProductDetailSection.h"
#include "Classes/model/ClaimDetail.h"
#include "Platform/Foundation/Decimal.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/TextField.h"

// The amount on the claim detail page: the field the amount is typed into, the all-in button that
// fills in what is left of the claim, and above them what is left and the step it is bought in.
class DetailAmountSection : public ProductDetailSection {
public:
    // `delegate` edits the field; `allIn` runs on a tap on the all-in button.
    DetailAmountSection(std::weak_ptr<platform::TextFieldDelegate> delegate, std::function<void()> allIn);

    std::shared_ptr<platform::TableViewCell> cell(int64_t row) const override;
    double rowHeight() const override { return 60; }
    double headerHeight() const override { return 50; }
    // "剩余可投" and, but on the trial line, "递增金额" of the claim shown last.
    std::shared_ptr<platform::View> makeHeader() override;

    bool isAmountField(const platform::TextField& field) const { return &field == touziTX.get(); }
    // The text exactly as typed.
    std::string text() const { return touziTX->text(); }
    // The text as an amount; nothing for a text that is no plain amount.
    std::optional<platform::Decimal> typedAmount() const;
    void endEditing() { touziTX->resignFirstResponder(); }

    // The placeholder of the claim's minimum; the trial line's fixed amount.
    void showClaim(const ClaimDetail& detail);
    // A claim that is no longer open: neither the field nor the all-in button takes input.
    void disable();
    bool isAllIn() const { return isAllIn_; }
    // Flips all-in: on, the field holds `residue`; off, it is emptied.
    void toggleAllIn(const std::string& residue);

private:
    std::shared_ptr<platform::TableViewCell> cell_;
    std::shared_ptr<platform::TextField> touziTX;
    std::shared_ptr<platform::Button> AllInBtn;
    bool isAllIn_ = false;
    // What the header shows, from the claim shown last (none before the first).
    std::optional<ClaimDetail> claim_;
};
