/*
 * Drives the red-packet list. viewDidLoad builds the table and adds the result mode's back button.
 * Only when a mode is set does it create the counted pager, with the request from listRequest, and
 * the pull and load-more controls; it then asks for the first page. The pager keeps the rows and
 * reloads the table when a page arrives. The data source reads those rows, one packet per section,
 * turns each into texts with hongBaoRowTexts and picks the cell kind from its status. Selection
 * hands a usable packet back through returnMoney and pops, guarded by returned_ so that it happens
 * once.
 */
#include "Classes/promo/HongBaoController.h"

#include <memory>

#include "Classes/common/Localization.h"
#include "Classes/common/TabShellPresentation.h"
#include "Classes/login/LoginRoutes.h"
#include "Classes/promo/HongBaoListCell.h"
#include "Classes/promo/HongBaoRowTexts.h"
#include "Classes/promo/OldHongBaoListCell.h"
#include "Classes/ui/Palette.h"
#include "Platform/UIKit/Button.h"
#include "Platform/UIKit/Image.h"
#include "Platform/UIKit/NavigationController.h"
#include "Platform/UIKit/NavigationItem.h"
#include "Platform/UIKit/RefreshFooter.h"
#include "Platform/UIKit/RefreshHeader.h"

using namespace platform;

// Choose mode posts to the choose path with the bid's claimSn and bidAmount and signs those
// together with the paging keys. The other modes sign only pageNum and pageSize. Only the two bid
// fields are set here.
ServerPost HongBaoController::listRequest() const {
    ServerPost post{isFromProduct ? kChoosePath : kListPath};
    if (isFromProduct) {
        post.fields["claimSn"] = claimSn;
        post.fields["bidAmount"] = bidAmount;
        post.signedKeys = {"claimSn", "bidAmount", "pageNum", "pageSize"};
    } else {
        post.signedKeys = {"pageNum", "pageSize"};
    }
    post.sign = Sign::v1_0;
    // The list says nothing of a page that does not come: the rows shown stay.
    post.toasts = RequestRoad::Toasts::none;
    return post;
}

void HongBaoController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setTitleForNavigation("现金红包");
    tableView_ = std::make_shared<TableView>(view()->bounds(), TableViewStyle::Plain);
    tableView_->setBackgroundColor(Palette::kBackgroundCool);
    tableView_->setSeparatorStyle(TableViewCellSeparatorStyle::None);
    tableView_->setDataSource(weakSelf<TableViewDataSource>());
    tableView_->setDelegate(weakSelf<TableViewDelegate>());
    view()->addSubview(tableView_);

    if (isFromResult) {
        auto back = Button::withType(ButtonType::System);
        back->setFrame({0, 0, 43, 20});
        back->setImage(Image::named(localizedString("back", kLocalizationTable)));
        back->setImageEdgeInsets({0, -10, 0, 0});
        back->addTarget(sharedSelf<HongBaoController>(), &HongBaoController::doClickBackAction,
                        ControlEvent::TouchUpInside);
        navigationItem().setHidesBackButton(true);
        navigationItem().setLeftBarButtonItem(std::make_shared<BarButtonItem>(back));
    }

    // With no mode, no pager exists: the refresh calls below do nothing, the table has zero
    // sections, and the empty-list picture shows.
    if (hasMode()) {
        pager_.emplace(listRequest(), [this] { tableView_->reloadData(); });
        // The controls hold the controller weakly, so a refresh that fires after the screen is
        // gone does nothing.
        RefreshHeader::install(*tableView_, [weak = weakSelf<HongBaoController>()] {
            if (const auto self = weak.lock()) self->headerRereshing();
        });
        RefreshFooter::install(*tableView_, [weak = weakSelf<HongBaoController>()] {
            if (const auto self = weak.lock()) self->footerRereshing();
        });
    }
    // This direct call asks for the first page. Without a pager it only ends the header's
    // indicator, if there is one.
    headerRereshing();
}

void HongBaoController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    // The view is laid out below the navigation bar after it loaded: the list follows it.
    tableView_->setFrame(view()->bounds());
}

void HongBaoController::headerRereshing() {
    if (pager_) pager_->refresh();
    // The indicator does not wait for the answer.
    if (const auto header = RefreshHeader::of(*tableView_)) header->endRefreshing();
}

void HongBaoController::footerRereshing() {
    if (pager_) pager_->loadMore();
    if (const auto footer = RefreshFooter::of(*tableView_)) footer->endRefreshing();
}

void HongBaoController::doBtnClick() {
    MainScreenArrival arrival;
    arrival.isPushSecond = true;
    presentTabShell(*this, arrival);
}

void HongBaoController::doClickBackAction() {
    MainScreenArrival arrival;
    arrival.isPushThird = true;
    presentTabShell(*this, arrival);
}

// The section count is the row count, so this is also where each reload shows or hides the empty
// picture.
int64_t HongBaoController::numberOfSectionsInTableView(TableView& tableView) {
    const size_t count = pager_ ? pager_->rows().size() : 0;
    emptyPicture_.update(tableView, count == 0);
    return int64_t(count);
}

int64_t HongBaoController::numberOfRowsInSection(TableView&, int64_t) {
    return 1;
}

std::shared_ptr<TableViewCell> HongBaoController::cellForRowAtIndexPath(TableView& tableView,
                                                                        const IndexPath& path) {
    const Value none = Value::object();
    const size_t index = size_t(path.section);
    const bool present = pager_ && index < pager_->rows().size();
    // An index past the pager's rows reads an empty object instead of indexing out of range, and
    // that gives a row with blank texts.
    const HongBaoRowTexts texts = hongBaoRowTexts(present ? ValueRef(pager_->rows()[index]) : ValueRef(none));

    std::shared_ptr<HongBaoCell> cell;
    std::string buttonTitle;
    bool buttonShown = true;
    std::function<void()> use;
    switch (texts.kind) {
        case HongBaoRowTexts::Kind::usable:
            // A cell already built for this identifier's look is reused; a new one is made only
            // when none is free.
            cell = std::dynamic_pointer_cast<HongBaoCell>(
                tableView.dequeueReusableCellWithIdentifier(HongBaoListCell::kReuseIdentifier));
            if (!cell) cell = std::make_shared<HongBaoListCell>();
            buttonTitle = "立即使用";
            // In choose mode the button is hidden, because picking is done by tapping the row. The
            // choosing flag passed to setPacket moves the amount into the button's place.
            buttonShown = !isFromProduct;
            use = [weak = weakSelf<HongBaoController>()] {
                if (const auto self = weak.lock()) self->doBtnClick();
            };
            break;
        case HongBaoRowTexts::Kind::used:
        case HongBaoRowTexts::Kind::expired:
        case HongBaoRowTexts::Kind::other: {
            // Used and other rows share one reuse identifier and look; only expired rows get their
            // own.
            const std::string identifier = texts.kind == HongBaoRowTexts::Kind::expired
                                               ? OldHongBaoListCell::kExpiredIdentifier
                                               : OldHongBaoListCell::kUsedIdentifier;
            cell = std::dynamic_pointer_cast<HongBaoCell>(
                tableView.dequeueReusableCellWithIdentifier(identifier));
            if (!cell) cell = std::make_shared<OldHongBaoListCell>(identifier);
            buttonTitle = texts.kind == HongBaoRowTexts::Kind::used      ? "已使用"
                          : texts.kind == HongBaoRowTexts::Kind::expired ? "已过期"
                                                                         : "";
            // Rows with any other status get an empty title and no visible button.
            buttonShown = texts.kind != HongBaoRowTexts::Kind::other;
            break;
        }
    }
    cell->setSelectionStyle(TableViewCellSelectionStyle::None);
    cell->setBackgroundColor(Palette::kBackgroundCool);
    cell->setPacket(texts.money, texts.rule, texts.date, buttonTitle, buttonShown,
                    texts.kind == HongBaoRowTexts::Kind::usable && isFromProduct, std::move(use));
    return cell;
}

std::optional<double> HongBaoController::heightForRowAtIndexPath(TableView&, const IndexPath&) {
    return HongBaoCell::kRowHeight;
}

std::optional<double> HongBaoController::heightForHeaderInSection(TableView&, int64_t) {
    return 0.0;
}

void HongBaoController::didSelectRowAtIndexPath(TableView& tableView, const IndexPath& path) {
    tableView.deselectRowAtIndexPath(path, true);
    // Nothing happens without a pager, for an index past the rows, or once a packet has already
    // been handed back.
    if (!pager_ || size_t(path.section) >= pager_->rows().size() || returned_) return;
    const HongBaoRowTexts texts = hongBaoRowTexts(ValueRef(pager_->rows()[size_t(path.section)]));
    if (texts.kind != HongBaoRowTexts::Kind::usable) return;
    hongbaoId = texts.packetId;
    // Once: a second tap while the list leaves hands nothing back again.
    returned_ = true;
    if (returnMoney) returnMoney(texts.money, hongbaoId);
    // The pop comes after the callback, so the opener holds the amount and id before this screen
    // leaves.
    if (const auto navigation = navigationController()) navigation->popViewController(true);
}
