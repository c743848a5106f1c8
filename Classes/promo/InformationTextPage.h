#pragma once

#include <memory>
#include <string>

#include "Platform/UIKit/ScrollView.h"
#include "Platform/UIKit/ViewController.h"

// A page of plain text that scrolls when it is longer than the page: a heading over its
// paragraphs (the special statement, each of the contract agreements).
class InformationTextPage : public platform::ViewController {
public:
    InformationTextPage(std::string heading, std::string body);

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    std::string heading_, body_;
    std::shared_ptr<platform::ScrollView> scroll_;
    std::shared_ptr<platform::Label> headingLB_, bodyLB_;
};

// The texts.
namespace InformationTexts {
extern const char* const kSpecialStatement;
extern const char* const kRegistrationAgreement;
extern const char* const kLendingAgreement;
extern const char* const kPrivacyPolicy;
}  // namespace InformationTexts
