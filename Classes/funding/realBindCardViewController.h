#pragma once

#include <memory>
#include <string>

#include "Classes/common/BaseViewController.h"
#include "Classes/common/SessionScreens.h"
#include "Classes/forms/LiftingTextFieldDelegate.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Label.h"
#include "Platform/UIKit/TableView.h"
#include "Platform/UIKit/TextField.h"

// Real-name verification with the card binding ("绑定银行卡"): the legal name, the identity
// number, the bank (from the bank picker) and the card number go through the web cashier to the
// payment service, which verifies the identity and binds the card. The opener may hand over the
// identity number and the name it already knows: a given one is shown and cannot be changed.
//
// Only blankness is checked here; the payment service judges the rest. The chosen bank is
// required but not sent. The page sends no request of its own.
class realBindCardViewController : public BaseViewController,
                                   public platform::TableViewDataSource,
                                   public platform::TableViewDelegate,
                                   public LiftingTextFieldDelegate,
                                   public LoginRequiredScreen {
public:
    static constexpr const char* kGoTitle = "确认绑定";
    static constexpr const char* kNote =
        "首次绑定银行卡，连连支付会代扣1.00元到您的可用余额，已确认绑定成功。";
    static constexpr double kRowHeight = 50;
    static constexpr double kHeaderHeight = 20;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    // The confirm button.
    void goBtnClick();
    // Ends the editing of the three fields.
    void hideKeyboard();

    std::string idNum;
    std::string name;

    // Table: four sections of one row.
    int64_t numberOfSectionsInTableView(platform::TableView& tableView) override;
    int64_t numberOfRowsInSection(platform::TableView& tableView, int64_t section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(platform::TableView& tableView,
                                                                   const platform::IndexPath& path) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& path) override;
    std::optional<double> heightForHeaderInSection(platform::TableView& tableView, int64_t section) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView, const platform::IndexPath& path) override;

protected:
    platform::View& liftedView() override { return *view(); }

private:
    void buildRows();
    void buildPanel();

    std::shared_ptr<platform::TableView> table_;
    std::shared_ptr<platform::TableViewCell> rows_[4];
    std::shared_ptr<platform::TextField> nameTF;
    std::shared_ptr<platform::TextField> idTF;
    std::shared_ptr<platform::Label> cardLB;
    std::shared_ptr<platform::TextField> cardNumTF;
    std::shared_ptr<platform::Button> goBtn;
};
