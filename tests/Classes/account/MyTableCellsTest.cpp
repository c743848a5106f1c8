// The four rows of the 我的 tab as the page shows them: what they show with and without the
// server's records, and which button takes a tap where.
#include <gtest/gtest.h>

#include "Classes/account/MyTableFourCell.h"
#include "Classes/account/MyTableOneCell.h"
#include "Classes/account/MyTableThreeCell.h"
#include "Classes/account/MyTableTwoCell.h"
#include "MyTableTestSupport.h"
#include "Platform/UIKit/ImageView.h"

using platform::Point;

TEST(MyTableCellsTest, TheRowsShowTheirCaptionsAlwaysAndTheServersTextsOnceAnswered) {
    const char* captions[] = {"充值",     "提现",     "总资产", "账户安全险保障中", "可用余额", "鲸鲸宝账户",
                              "债权资产", "基金账户", "体验金", "加息券",           "现金红包", "电子券"};
    // As the server sends them: no unit, sign or rounding added, the mobile number unmasked.
    const char* values[] = {"林海燕",    "138****0001", "87,380.50", "52,380.50", "5,000.00", "10,000.00",
                            "20,000.00", "0",           "2",         "3",         "4"};
    for (const bool answered : {false, true}) {
        SCOPED_TRACE(answered ? "answered" : "before any answer");
        mytabletest::Tab tab;
        if (answered) {
            tab.openFilled();
        } else {
            tab.http.respond(mytabletest::kBase,
                             platform::FakeHttpClient::Answer::failure(platform::HttpError::Timeout));
            tab.open();
        }
        for (const char* caption : captions) EXPECT_TRUE(tab.app->shows(caption)) << caption;
        for (const char* value : values) EXPECT_EQ(tab.app->shows(value), answered) << value;
        bool avatarLoaded = false, placeholder = false;
        for (const auto& image : tab.app->findAll<platform::ImageView>()) {
            avatarLoaded |= image->imageUrl() == "https://img.test/avatar.png";
            placeholder |= image->currentImage().name() == MyTableOneCell::kAvatarPlaceholder;
        }
        EXPECT_EQ(avatarLoaded, answered);
        EXPECT_TRUE(placeholder);  // until the remote image arrives, or for good
        ASSERT_TRUE(tab.cell<MyTableFourCell>(3));
        EXPECT_TRUE(tab.app->shows("400 000 0000"));
    }
}

TEST(MyTableCellsTest, EachPartOfARowGoesToItsButtonOnNarrowAndWideScreens) {
    for (const double W : {320.0, 375.0}) {
        SCOPED_TRACE(W);
        mytabletest::Tab tab;
        tab.openFilled({W, W == 320 ? 568.0 : 667.0});
        const auto one = tab.cell<MyTableOneCell>(0);
        const auto two = tab.cell<MyTableTwoCell>(1);
        const auto three = tab.cell<MyTableThreeCell>(2);
        const auto four = tab.cell<MyTableFourCell>(3);
        ASSERT_TRUE(one && two && three && four);
        using Two = MyTableTwoCell;
        using Three = MyTableThreeCell;
        const struct {
            int64_t section;
            Point at;  // in the row
            std::shared_ptr<platform::Button> button;
        } cases[] = {
            // The header: the upper 110 points, avatar and labels included, then the two halves.
            {0, {5, 5}, one->accountButton()},
            {0, {40, 55}, one->accountButton()},  // on the avatar
            {0, {W - 40, 40}, one->accountButton()},
            {0, {W / 2, 109}, one->accountButton()},
            {0, {5, 111}, one->withdrawButton()},
            {0, {W / 2 - 1, 159}, one->withdrawButton()},
            {0, {W / 2 + 1, 111}, one->rechargeButton()},
            {0, {W - 1, 159}, one->rechargeButton()},
            // The assets: the band's upper 72 points, then the grid's quarters.
            {1, {5, 5}, two->totalButton()},
            {1, {W - 5, 71}, two->totalButton()},
            {1, {40, 95}, two->quarterButton(Two::kBalance)},
            {1, {W - 5, 120}, two->quarterButton(Two::kJjb)},
            {1, {40, 160}, two->quarterButton(Two::kP2p)},
            {1, {W / 2 + 40, 200}, two->quarterButton(Two::kFund)},
            // The coupons' quarters.
            {2, {5, 5}, three->quarterButton(Three::kExperience)},
            {2, {W - 5, 60}, three->quarterButton(Three::kInterest)},
            {2, {40, 90}, three->quarterButton(Three::kRedPacket)},
            {2, {W / 2 + 40, 129}, three->quarterButton(Three::kECoupon)},
            // The services: the banner, then the band, its icon and number included.
            {3, {W / 2, 25}, four->charityButton()},
            {3, {W / 2 - 60, 80}, four->hotlineButton()},
            {3, {W / 2 + 20, 80}, four->hotlineButton()},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "row " << c.section << " at " << c.at.x << "," << c.at.y);
            const auto row = tab.cell<platform::TableViewCell>(c.section);
            const auto hit = tab.app->tapAt(row->convertPointToView(c.at, nullptr));
            EXPECT_TRUE(hit == c.button);
            tab.stack->popToRootViewController(false);
            tab.app->runUntilIdle();
            // What the tap opened goes: a pushed screen, an alert, a toast's mask.
            if (tab.app->alert()) tab.app->tapAlertButton("取消");
            platform::ProgressHUD::dismiss();
        }
    }
}
