#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/UIKit/Speaker.h"

// The rows of a record list whose pages carry no page count (trade records, repayments,
// investment records): ten a page, pages counted from 0, asked until the user stops pulling.
//
//   - loadFirst() asks for page 0 at once; refresh() and loadMore() wait one second first,
//     then ask and call their `asked` (the screen ends its pull indicator there, before the
//     answer).
//   - A page that brings rows is kept and moves the page counter: a refresh's rows REPLACE
//     the list (the counter becomes 1), a load-more's are appended (the counter goes up by one).
//   - A page that brings no rows, a refusal or a failure changes neither rows nor counter, so
//     the next load-more asks for the same page again. There is no end of the list.
//   - A newer refresh drops an older one's answer, and drops the load-more on its way (its rows
//     belong to the list being replaced); a load-more whose page is no longer the one the list
//     waits for is dropped too, so no page is ever appended twice or out of order.
//   - One load-more at a time: a pull while one is on its way asks for nothing.
//
// The owner keeps the pager as a member: when it goes, pending waits and answers never run.
template <class Record>
class OpenEndedPager {
public:
    static constexpr const char* kPageSize = "10";
    static constexpr std::chrono::seconds kWait{1};

    // Sends one page: calls the API operation with the page number as decimal text and
    // kPageSize, and passes it `done`.
    using Fetch = std::function<void(const std::string& pageNum, ReplyCallback done)>;

    struct Hooks {
        // After every answer the list took in (rows or none); the screen reloads.
        std::function<void()> answered;
        // After a refusal (an ErrorInfo); none: the refusal shows nothing.
        std::function<void(const ErrorInfo&)> refused;
    };

    OpenEndedPager(Fetch fetch, Hooks hooks) : fetch_(std::move(fetch)), hooks_(std::move(hooks)) {}
    OpenEndedPager(const OpenEndedPager&) = delete;
    OpenEndedPager& operator=(const OpenEndedPager&) = delete;

    // The first load of a screen: page 0 at once, appended like a load-more.
    void loadFirst() { requestMore(); }

    void refresh(std::function<void()> asked = {}) {
        refreshWait_ = platform::postAfterSpeaking(kWait, [this, asked = std::move(asked)] {
            requestRefresh();
            if (asked) asked();
        });
    }

    void loadMore(std::function<void()> asked = {}) {
        moreWait_ = platform::postAfterSpeaking(kWait, [this, asked = std::move(asked)] {
            requestMore();
            if (asked) asked();
        });
    }

    const std::vector<Record>& rows() const { return rows_; }
    // The page the next load-more asks for.
    int32_t pageNum() const { return pageNum_; }
    // True once any answer came in (the no-records text waits for one).
    bool hasAnswered() const { return answered_; }
    // True once a load ended in something the screen showed: rows, none, a refusal's text or a
    // failure's toast over the list as it was. Not the session's end, which the road answers
    // with the login and nothing on the page. A paid web cashier that opened the list beneath
    // it is what the user last read until then (CashierOrderScreen::hasShownFirstAnswer); a
    // failure counts here, unlike for hasAnswered, since the user has read its toast instead.
    bool hasShownALoad() const { return shownALoad_; }

private:
    void requestRefresh() {
        more_.cancel();
        refresh_.start([this](ReplyCallback done) { fetch_("0", std::move(done)); },
                       [this](const Reply& result) { didReceive(result, std::nullopt); });
    }

    void requestMore() {
        const int32_t page = pageNum_;
        more_.start([this, page](ReplyCallback done) { fetch_(std::to_string(page), std::move(done)); },
                    [this, page](const Reply& result) { didReceive(result, page); });
    }

    // `page`: the load-more's page; none for a refresh.
    void didReceive(const Reply& result, std::optional<int32_t> page) {
        if (!result.sessionGone()) shownALoad_ = true;
        // A failure's toast is the road's, shown if one was due (none for a session the server
        // ended, which the road answers itself): the list stays as it was.
        if (result.failed()) return;
        if (result.isError()) {
            answered_ = true;
            if (hooks_.refused) hooks_.refused(result.error());
            if (hooks_.answered) hooks_.answered();
            return;
        }
        const std::vector<Record>* records = result.records<Record>();
        if (page && *page != pageNum_) return;  // a refresh moved the list on meanwhile
        answered_ = true;
        if (records && !records->empty()) {
            if (!page) {
                rows_ = *records;
                pageNum_ = 1;
            } else {
                rows_.insert(rows_.end(), records->begin(), records->end());
                ++pageNum_;
            }
        }
        if (hooks_.answered) hooks_.answered();
    }

    Fetch fetch_;
    Hooks hooks_;
    std::vector<Record> rows_;
    int32_t pageNum_ = 0;
    bool answered_ = false;
    bool shownALoad_ = false;
    RequestScope refresh_{RequestScope::Policy::newestWins};
    RequestScope more_{RequestScope::Policy::oneAtATime};
    platform::ScopedTimer refreshWait_;
    platform::ScopedTimer moreWait_;
};
