// The counted pager's rules, on the fake HTTP client: which page each refresh and load-more
// asks for, what the rows become, and when the page number moves.
#include "Classes/net/CountedPager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

#include "tests/Classes/fund/FundTestSupport.h"

using namespace std::chrono_literals;
using platform::FakeHttpClient;
using platform::Value;

namespace {

// The one path the pager posts to in these tests; the fake client answers only what is queued for
// it, and asked() counts only requests sent to it.
constexpr const char* kListPath = "fp/test/list.htm";

enum class Do { refresh, more };
// One scripted move in a table case; an answer is queued only when the step is expected to send a
// request, so a request sent with nothing queued would show up in asked().
struct Step {
    Do action;
    // The answer to the request the step sends; none when the step is to send nothing.
    std::optional<FakeHttpClient::Answer> answer;
};

// A successful page with the given number, row count and total page count as fundtest::page lays
// it out; the pager may load pages 0 to totalPage inclusive.
FakeHttpClient::Answer goodPage(int number, int rows, int64_t totalPage) {
    return fundtest::answer(fundtest::page(number, rows, totalPage));
}
// A well-formed refusal (success 0), in contrast to kTimeout, where no answer arrives at all; the
// pager must treat both as no page and ask for the same number again.
const FakeHttpClient::Answer kRefused = fundtest::answer(Value{{"success", 0}, {"msg", "查询失败"}});
const FakeHttpClient::Answer kTimeout = FakeHttpClient::Answer::failure(platform::HttpError::Timeout);

// Members are built in declaration order, so changes is already 0 when the pager's change
// callback, which captures this, can first run.
struct CountedPagerFixture {
    explicit CountedPagerFixture(shelltest::ShellScope& scope)
        : http(scope.platform.http()),
          pushed(scope, std::make_shared<platform::ViewController>()),
          pager(ServerPost{kListPath}, [this] { ++changes; }) {}

    // The pageNum of each request to the list path, in the order sent, with "?" for a request
    // without one, so a missing number fails the comparison instead of vanishing.
    std::vector<std::string> asked() const {
        std::vector<std::string> pages;
        for (const auto& request : http.requestsTo(kListPath))
            pages.push_back(request.field("pageNum").value_or("?"));
        return pages;
    }
    std::string firstRowName() const {
        return pager.rows().empty() ? "" : platform::ValueRef(pager.rows().front())["productName"].text();
    }

    FakeHttpClient& http;
    fundtest::Pushed pushed;
    int changes = 0;
    CountedPager pager;
};

}  // namespace

// Worked case: with totalPage 1, refresh gets page 0 and one load-more gets page 1, giving 2 + 2 =
// 4 rows and pageNum 1; the next two load-mores return false and send nothing.
TEST(CountedPagerTest, PagesMoveOnlyWithAGoodAnswerAndStopAfterTheCount) {
    const struct {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> asked;
        size_t rows;
        int32_t pageNum;
    } cases[] = {
        {"no pages counted: only page 0", {{Do::refresh, goodPage(0, 2, 0)}, {Do::more, {}}}, {"0"}, 2, 0},
        {"pages 0 to the count inclusive, then nothing",
         {{Do::refresh, goodPage(0, 2, 1)}, {Do::more, goodPage(1, 2, 1)}, {Do::more, {}}, {Do::more, {}}},
         {"0", "1"},
         4,
         1},
        {"a refused and a failed page are asked again",
         {{Do::refresh, goodPage(0, 2, 3)},
          {Do::more, kRefused},
          {Do::more, kTimeout},
          {Do::more, goodPage(1, 1, 3)}},
         {"0", "1", "1", "1"},
         3,
         1},
        {"a refresh replaces the rows and load-more starts again at page 1",
         {{Do::refresh, goodPage(0, 2, 3)},
          {Do::more, goodPage(1, 2, 3)},
          {Do::refresh, goodPage(0, 1, 3)},
          {Do::more, goodPage(1, 2, 3)}},
         {"0", "1", "0", "1"},
         3,
         1},
        {"a failed refresh keeps the rows and the count",
         {{Do::refresh, goodPage(0, 2, 2)},
          {Do::refresh, kTimeout},
          {Do::refresh, kRefused},
          {Do::more, goodPage(1, 2, 2)}},
         {"0", "0", "0", "1"},
         4,
         1},
        {"nothing before the first page arrived",
         {{Do::more, {}}, {Do::refresh, kRefused}, {Do::more, {}}},
         {"0"},
         0,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scope and fixture for each case, so answers queued but never asked for cannot
        // leak into the next case.
        shelltest::ShellScope scope;
        CountedPagerFixture f(scope);
        for (const auto& step : c.steps) {
            if (step.answer) f.http.respondOnce(kListPath, *step.answer);
            if (step.action == Do::refresh) {
                f.pager.refresh();
            } else {
                // loadMore must return true exactly when it sends a request, which here is exactly
                // when the step queued an answer.
                EXPECT_EQ(f.pager.loadMore(), step.answer.has_value());
            }
            // Delivers the queued answer before the next step, so each step sees the pager's state
            // after the previous answer.
            f.pushed.app.runUntilIdle();
        }
        EXPECT_EQ(f.asked(), c.asked);
        EXPECT_EQ(f.pager.rows().size(), c.rows);
        EXPECT_EQ(f.pager.pageNum(), c.pageNum);
    }
}

TEST(CountedPagerTest, EveryPageAsksTenWithItsNumberOnTheCallersPost) {
    shelltest::ShellScope scope;
    CountedPagerFixture f(scope);
    f.http.respond(kListPath, goodPage(0, 1, 0));
    f.pager.refresh();
    f.pushed.app.runUntilIdle();
    const auto sent = f.http.requestsTo(kListPath).at(0);
    EXPECT_EQ(sent.field("pageNum"), "0");
    EXPECT_EQ(sent.field("pageSize"), "10");
    // One applied page gives exactly one change notification.
    EXPECT_EQ(f.changes, 1);
}

TEST(CountedPagerTest, ARefreshDropsALoadMoreOnItsWayAndANewerRefreshWins) {
    shelltest::ShellScope scope;
    CountedPagerFixture f(scope);
    f.http.respondOnce(kListPath, goodPage(0, 2, 3));
    f.pager.refresh();
    f.pushed.app.runUntilIdle();

    // respondOnce answers in queue order, so these go to the load-more and then the two refreshes;
    // the delays make the newest refresh land first and the two older requests land after it.
    f.http.respondOnce(kListPath, goodPage(1, 2, 3).after(5s));  // load-more, late
    f.http.respondOnce(kListPath, goodPage(0, 3, 3).after(4s));  // an older refresh, late
    f.http.respondOnce(kListPath, goodPage(0, 1, 3).after(1s));  // the newest refresh
    ASSERT_TRUE(f.pager.loadMore());
    EXPECT_FALSE(f.pager.loadMore());  // one at a time
    f.pager.refresh();
    EXPECT_FALSE(f.pager.loadMore());  // the list is about to be replaced
    f.pager.refresh();
    // After 6 s every answer has arrived; only the newest refresh's single row may remain, and
    // pageNum 0 shows that neither the late load-more nor the older refresh moved it.
    f.pushed.app.advance(6s);
    EXPECT_EQ(f.asked(), (std::vector<std::string>{"0", "1", "0", "0"}));
    ASSERT_EQ(f.pager.rows().size(), 1u);
    EXPECT_EQ(f.firstRowName(), "计划0-0");
    EXPECT_EQ(f.pager.pageNum(), 0);
}

TEST(CountedPagerTest, AnAnswerWithoutRowsOrCountIsAnEmptyPage) {
    shelltest::ShellScope scope;
    CountedPagerFixture f(scope);
    f.http.respondOnce(kListPath,
                       fundtest::answer(Value{{"success", 1}, {"msg", {{"data", "none"}, {"page", 7}}}}));
    f.pager.refresh();
    f.pushed.app.runUntilIdle();
    EXPECT_TRUE(f.pager.rows().empty());
    EXPECT_EQ(f.pager.totalPage(), 0);
    EXPECT_FALSE(f.pager.loadMore());
}
