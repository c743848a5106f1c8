// The open-ended pager on its own, with requests the test answers by hand in any order.
#include "Classes/account/OpenEndedPager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Platform/Testing/PlatformTestScope.h"

using namespace std::chrono_literals;

namespace {

struct Asked {
    std::string page;
    ReplyCallback done;
};

// Rows named "<tag>-<n>".
std::vector<BidLog> bidLogRows(const std::string& tag, int count) {
    std::vector<BidLog> rows;
    for (int n = 0; n < count; ++n) {
        BidLog row;
        row.claimSn = tag + "-" + std::to_string(n);
        rows.push_back(std::move(row));
    }
    return rows;
}

struct OpenEndedPagerFixture {
    OpenEndedPagerFixture()
        : pager(
              [this](const std::string& page, ReplyCallback done) {
                  asked.push_back({page, std::move(done)});
              },
              {[this] { ++answers; },
               [this](const ErrorInfo& error) { refusals.push_back(error.errorInfo); }}) {}

    std::vector<std::string> rowNames() const {
        std::vector<std::string> names;
        for (const auto& row : pager.rows()) names.push_back(row.claimSn);
        return names;
    }
    void wait() { scope.advance(1s); }

    platform::testing::PlatformTestScope scope;
    std::vector<Asked> asked;
    int answers = 0;
    std::vector<std::string> refusals;
    OpenEndedPager<BidLog> pager;
};

}  // namespace

TEST(OpenEndedPagerTest, ALoadMoreAnsweredAfterANewerRefreshIsDropped) {
    OpenEndedPagerFixture f;
    f.pager.loadFirst();
    f.asked[0].done(Reply(bidLogRows("p0", 10)));
    f.pager.loadMore();
    f.wait();
    f.pager.refresh();
    f.wait();
    ASSERT_EQ(f.asked.size(), 3u);
    EXPECT_EQ(f.asked[1].page, "1");
    EXPECT_EQ(f.asked[2].page, "0");
    f.asked[2].done(Reply(bidLogRows("new", 10)));
    f.asked[1].done(Reply(bidLogRows("p1", 10)));  // belongs to the list the refresh replaced
    EXPECT_EQ(f.pager.rows().size(), 10u);
    EXPECT_EQ(f.rowNames().front(), "new-0");
    EXPECT_EQ(f.pager.pageNum(), 1);
}

TEST(OpenEndedPagerTest, ALoadMoreSentWhileARefreshIsOnItsWayAppendsOnlyWhereTheListWaitsForIt) {
    OpenEndedPagerFixture f;
    f.pager.loadFirst();
    f.asked[0].done(Reply(bidLogRows("p0", 10)));
    f.pager.loadMore();
    f.wait();
    f.asked[1].done(Reply(bidLogRows("p1", 10)));  // pageNum 2
    f.pager.refresh();
    f.wait();
    f.pager.loadMore();  // asks page 2 of the old list
    f.wait();
    ASSERT_EQ(f.asked.size(), 4u);
    EXPECT_EQ(f.asked[3].page, "2");
    f.asked[2].done(Reply(bidLogRows("new", 10)));  // pageNum 1: page 2 would leave a gap
    f.asked[3].done(Reply(bidLogRows("p2", 10)));
    EXPECT_EQ(f.pager.rows().size(), 10u);
    f.pager.loadMore();
    f.wait();
    EXPECT_EQ(f.asked.back().page, "1");
}

TEST(OpenEndedPagerTest, OneLoadMoreAtATimeAndARefusalIsReportedWithoutChangingTheList) {
    OpenEndedPagerFixture f;
    f.pager.loadFirst();
    f.pager.loadMore();  // while page 0 is on its way
    f.wait();
    EXPECT_EQ(f.asked.size(), 1u);
    f.asked[0].done(Reply(ErrorInfo{"请先登录"}));
    EXPECT_EQ(f.refusals, std::vector<std::string>{"请先登录"});
    EXPECT_EQ(f.answers, 1);
    EXPECT_TRUE(f.pager.hasAnswered());
    f.pager.loadMore();
    f.wait();
    EXPECT_EQ(f.asked.back().page, "0");
    f.asked.back().done(Reply());                        // nothing usable
    f.asked.back().done(Reply(bidLogRows("twice", 3)));  // a second ending of one request is ignored
    EXPECT_TRUE(f.pager.rows().empty());
    EXPECT_EQ(f.pager.pageNum(), 0);
}

// A failure (its toast is the road's) changes neither the rows nor the page the next load-more
// asks for, and is no answer: the screen does not reload for it.
TEST(OpenEndedPagerTest, AFailureChangesNothing) {
    OpenEndedPagerFixture f;
    f.pager.loadFirst();
    f.asked[0].done(Reply(bidLogRows("first", 2)));
    f.pager.loadMore();
    f.wait();
    ASSERT_EQ(f.asked.size(), 2u);
    f.asked[1].done(Reply::ofFailure({RequestFailure::Reason::sessionGone, false}));
    EXPECT_EQ(f.answers, 1);
    EXPECT_TRUE(f.refusals.empty());
    EXPECT_EQ(f.pager.rows().size(), 2u);
    f.pager.loadMore();
    f.wait();
    EXPECT_EQ(f.asked.back().page, "1");
}

// Whether the screen has shown how a load ended, which a paid cashier beneath it waits for: rows,
// none, a refusal and a failure (the road's toast) all count; the end of the session, which the
// road answers with the login and nothing on the page, does not. The no-records text still waits
// for an answer.
TEST(OpenEndedPagerTest, TheFirstLoadCountsAsShownOnceItEndedUnlessTheSessionEnded) {
    const struct {
        const char* name;
        Reply ending;
        bool shown;
        bool answered;
    } cases[] = {
        {"rows", Reply(bidLogRows("p0", 3)), true, true},
        {"no rows", Reply(std::vector<BidLog>{}), true, true},
        {"a refusal", Reply(ErrorInfo{"系统维护"}), true, true},
        {"HTTP 500", Reply::ofFailure({RequestFailure::Reason::serverError, true}), true, false},
        {"a time-out", Reply::ofFailure({RequestFailure::Reason::timeout, true}), true, false},
        {"the session's end", Reply::ofFailure({RequestFailure::Reason::sessionGone, false}), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenEndedPagerFixture f;
        f.pager.loadFirst();
        EXPECT_FALSE(f.pager.hasShownALoad()) << "on its way";
        f.asked[0].done(c.ending);
        EXPECT_EQ(f.pager.hasShownALoad(), c.shown);
        EXPECT_EQ(f.pager.hasAnswered(), c.answered);
    }
}

// A pull while the first load is on its way drops it: the refresh's ending is the one shown.
TEST(OpenEndedPagerTest, ARefreshThatReplacedTheFirstLoadCountsAsShownWhenItFails) {
    OpenEndedPagerFixture f;
    f.pager.loadFirst();
    f.pager.refresh();
    f.wait();
    ASSERT_EQ(f.asked.size(), 2u);
    f.asked[1].done(Reply::ofFailure({RequestFailure::Reason::serverError, true}));
    EXPECT_TRUE(f.pager.hasShownALoad());
    EXPECT_FALSE(f.pager.hasAnswered());
}
