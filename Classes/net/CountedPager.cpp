/*
 * Drives the paged list described in its header. refresh and loadMore choose a page number, and
 * requestPage starts it in one of two RequestScopes. didReceive then folds the answer into the
 * rows, page count and last msg before calling changed. Posts with no APISDK operation are wrapped
 * by posting into the same PageOperation shape, so either constructor ends in one path.
 */
#include "Classes/net/CountedPager.h"

#include <string>
#include <utility>

using platform::Value;
using platform::ValueRef;

CountedPager::CountedPager(PageOperation operation, std::function<void()> changed,
                           std::function<void(const Reply&)> failed)
    : operation_(std::move(operation)), changed_(std::move(changed)), failed_(std::move(failed)) {}

CountedPager::CountedPager(ServerPost request, std::function<void()> changed,
                           std::function<void(const Reply&)> failed)
    : CountedPager(posting(std::move(request)), std::move(changed), std::move(failed)) {}

CountedPager::PageOperation CountedPager::posting(ServerPost request) {
    return [request = std::move(request)](const std::string& pageNum, const std::string& pageSize,
                                          ReplyCallback done) {
        // Copied for each page so the captured request never gains page fields, and the next page
        // starts from the same base post.
        ServerPost post = request;
        post.fields["pageNum"] = pageNum;
        post.fields["pageSize"] = pageSize;
        ServerPost::send(std::move(post), std::move(done));
    };
}

void CountedPager::refresh() {
    more_.cancel();
    requestPage(0);
}

bool CountedPager::loadMore() {
    // totalPage_ starts at 0, so loadMore asks nothing until a first page has set the count; with
    // totalPage 3, pages 1, 2 and 3 are asked after page 0.
    if (refresh_.inFlight() || more_.inFlight() || pageNum_ >= totalPage_) return false;
    requestPage(pageNum_ + 1);
    return true;
}

void CountedPager::requestPage(int32_t page) {
    (page == 0 ? refresh_ : more_)
        .start([&](ReplyCallback done) { operation_(std::to_string(page), kPageSize, std::move(done)); },
               [this, page](const Reply& reply) { didReceive(page, reply); });
}

void CountedPager::didReceive(int32_t page, const Reply& reply) {
    const bool listData = layout_ == PageLayout::listData;
    const ValueRef msg = listData ? reply.envelope() : reply.msg();
    const ValueRef data = msg[listData ? "listData" : "data"];
    // Checked before rows_ is touched, so a refused page leaves the rows and page number as they
    // were.
    if (!reply.succeeded() || (rowsRequired_ && !data.isArray())) {
        if (failed_) failed_(reply);
        return;
    }
    if (page == 0) {
        totalPage_ = msg[listData ? "pageInfo" : "page"]["totalPage"].integerValue();
        rows_.clear();
    } else if (page != pageNum_ + 1) {
        return;  // not the page after the list's last: its rows would repeat or leave a gap
    }
    if (data.isArray()) {
        for (size_t index = 0; index < data.size(); ++index) rows_.push_back(data[index].copy());
    }
    pageNum_ = page;
    lastMsg_ = msg.copy();
    if (changed_) changed_();
}
