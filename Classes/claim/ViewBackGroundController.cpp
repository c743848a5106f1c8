/*
 * Builds and fills the first information page of a claim. buildCells makes four section cells
 * holding empty views; viewDidLoad resets the row heights and starts one request for the claim's
 * background through requests_. didReceiveBackground fills the dates, timeline picture, texts and
 * attachment thumbnails, grows the row heights to fit and reloads the table, which reads them back
 * through rowHeight. A tap on a thumbnail reaches tapHandle, which opens the image browser at that
 * picture.
 */
#include "Classes/claim/ViewBackGroundController.h"

#include <algorithm>

#include "Classes/claim/ClaimImageBrowser.h"
#include "Classes/claim/ClaimPageLayout.h"
#include "Classes/common/Tools.h"
#include "Classes/net/APISDK.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/UIKit/Screen.h"
#include "Platform/UIKit/TapGestureRecognizer.h"

using namespace platform;

ViewBackGroundController::ViewBackGroundController() = default;

void ViewBackGroundController::buildCells() {
    const double width = Screen::main().bounds().width();
    // Three equal columns, one per date and caption.
    const double column = width / 3;

    auto progress = claimpage::makeSectionCell("项目进度");
    descriptionTX = claimpage::makeTextView({10, 32, width - 20, 40});
    descriptionTX->setHidden(true);  // the interface's text view, which this page does not fill
    progress->contentView()->addSubview(descriptionTX);
    progressImageV = std::make_shared<ImageView>(Rect{15, 40, width - 30, 40});
    progressImageV->setImage(Image::named("zhouqi_1"));
    // The timeline stays hidden until an answer arrives.
    progressImageV->setHidden(true);
    progressImageV->setTag(kTimelineTag);
    progress->contentView()->addSubview(progressImageV);
    const char* captions[] = {"发标日期", "满标日期", "还款日期"};
    std::shared_ptr<Label>* dates[] = {&startDateLB, &enddateLB, &returnMoneyDateLB};
    const int64_t dateTags[] = {kStartDateTag, kEndDateTag, kRepaymentDateTag};
    // Index i pairs a caption, the member to fill and its tag; the member is assigned through its
    // pointer.
    for (int i = 0; i < 3; ++i) {
        progress->contentView()->addSubview(claimpage::makeLabel(
            {column * i, 92, column, 18}, 12, Color::gray(), TextAlignment::Center, captions[i]));
        *dates[i] =
            claimpage::makeLabel({column * i, 114, column, 20}, 13, Color::black(), TextAlignment::Center);
        (*dates[i])->setTag(dateTags[i]);
        progress->contentView()->addSubview(*dates[i]);
    }
    cells_[0] = progress;

    cells_[1] = claimpage::makeSectionCell("借款用途");
    purposeTX = claimpage::makeTextView({10, 32, width - 20, 40});
    purposeTX->setTag(kPurposeTag);
    cells_[1]->contentView()->addSubview(purposeTX);

    cells_[2] = claimpage::makeSectionCell("还款保障");
    huankuanBaozheng = claimpage::makeTextView({10, 32, width - 20, 40});
    huankuanBaozheng->setTag(kSafeguardTag);
    cells_[2]->contentView()->addSubview(huankuanBaozheng);

    cells_[3] = claimpage::makeSectionCell("相关附件");
    attachView = std::make_shared<View>(Rect{0, 0, width, kInitialRowHeight});
    attachView->setTag(kAttachmentsTag);
    cells_[3]->contentView()->addSubview(attachView);
}

void ViewBackGroundController::viewDidLoad() {
    ClaimInfoPageController::viewDidLoad();
    // All rows start at the initial height, and only a successful answer grows them.
    descriptionRow = purposeRow = baozhengRow = attachRow = kInitialRowHeight;
    requests_.start([this](auto done) { APISDK::viewClaimBackgroundClaimSn(claimSn, done); },
                    [this](const Reply& result) { didReceiveBackground(result); });
}

void ViewBackGroundController::didReceiveBackground(const Reply& result) {
    // After a failed or error answer the dates stay blank, the timeline stays hidden and the rows
    // keep their initial height.
    if (result.failed() || result.isError()) return;
    const ValueRef answer = result.dictionary();
    // The progress row grows by 80 to show the timeline and dates: 82 + 80 = 162.
    descriptionRow = kInitialRowHeight + 80;

    startDateLB->setText(numberToDate(answer["issueTime"]));
    enddateLB->setText(numberToDate(answer["actualBidEndTime"]));
    returnMoneyDateLB->setText(numberToDate(answer["maturityTime"]));
    progressImageV->setHidden(false);
    // The furthest stage already past picks the picture, checked from maturity backwards; if none
    // has passed, the picture set in buildCells stays.
    if (timeIsEnd(answer["maturityTime"])) {
        progressImageV->setImage(Image::named("zhouqi_4"));
    } else if (timeIsEnd(answer["actualBidEndTime"])) {
        progressImageV->setImage(Image::named("zhouqi_3"));
    } else if (timeIsEnd(answer["issueTime"])) {
        progressImageV->setImage(Image::named("zhouqi_2"));
    }

    purposeTX->setText(answer["purpose"].text());
    // The row grows by the measured text: text 60 high gives 82 + 60 = 142.
    const double purposeHeight = claimpage::textHeight(*purposeTX);
    purposeRow = kInitialRowHeight + purposeHeight;
    claimpage::fitTextView(*purposeTX, purposeHeight);
    huankuanBaozheng->setText(answer["others"].text());
    const double safeguardHeight = claimpage::textHeight(*huankuanBaozheng);
    baozhengRow = kInitialRowHeight + safeguardHeight;
    claimpage::fitTextView(*huankuanBaozheng, safeguardHeight);

    // An answer whose attachments are not an array is treated as having none.
    attacArr = answer["attachments"].isArray() ? answer["attachments"].copy() : Value::array();
    const size_t count = attacArr.size();
    // Cleared so that tapHandle's index matches the pictures of this answer.
    imageViews.clear();
    attachRow = claimpage::attachmentRowHeight(kInitialRowHeight, count);
    attachView->setFrame({0, 0, attachView->bounds().width(), attachRow});
    for (size_t k = 0; k < count; ++k) {
        auto picture = std::make_shared<ImageView>(claimpage::attachmentFrame(*attachView, k));
        picture->setUserInteractionEnabled(true);
        // The handler holds the controller weakly, so a picture never keeps the page alive, and a
        // tap after the page is gone does nothing.
        picture->addGestureRecognizer(std::make_shared<TapGestureRecognizer>(
            [weak = weakSelf<ViewBackGroundController>()](GestureRecognizer& tap) {
                if (const auto self = weak.lock()) self->tapHandle(tap);
            }));
        picture->setImageUrl(ValueRef(attacArr)[k]["url"].text(), Image::named("placeholder.jpeg"));
        imageViews.push_back(picture);
        attachView->addSubview(picture);
    }
    tableView()->reloadData();
}

void ViewBackGroundController::tapHandle(GestureRecognizer& tap) {
    // The tapped picture is found by the identity of the tap's view; a tap from any view not in
    // the list is ignored.
    const auto found = std::find_if(imageViews.begin(), imageViews.end(),
                                    [&](const auto& picture) { return picture.get() == tap.view(); });
    if (found == imageViews.end()) return;
    ClaimImageBrowser::show(imageViews, size_t(found - imageViews.begin()), *this);
}

std::string ViewBackGroundController::numberToDate(ValueRef milliseconds) {
    return Tools::numberToDate(milliseconds);
}

bool ViewBackGroundController::timeIsEnd(ValueRef milliseconds) {
    // A missing or non-numeric instant counts as not passed; otherwise its milliseconds are
    // compared with the clock's now.
    if (!milliseconds.isNumber()) return false;
    return milliseconds.integerValue() < Clock::nowMilliseconds();
}

double ViewBackGroundController::rowHeight(int64_t section) const {
    switch (section) {
        case 0:
            return descriptionRow;
        case 1:
            return purposeRow;
        case 2:
            return baozhengRow;
        // Any section from 3 upward gets the attachment row's height.
        default:  // 3
            return attachRow;
    }
}
