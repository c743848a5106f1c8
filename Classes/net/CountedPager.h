#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Classes/net/Reply.h"
#include "Classes/net/RequestScope.h"
#include "Classes/net/ServerPost.h"
#include "Platform/Foundation/Value.h"

// The rows of a counted list, ten a page, for the screens' paged lists (fund plans, red
// packets, coupons, invited friends). The server answers a page with `msg` = {"page":
// {"totalPage": N}, "data": [rows]} (PageLayout::msgPage), or, for the invited friends, with
// `listData` = [rows] and `pageInfo` = {"totalPage": N} beside `success` (PageLayout::listData);
// pages count from 0.
//
//   - refresh() asks for page 0; its answer sets the page count and REPLACES the rows.
//   - loadMore() asks for the page after the last one that arrived while that one is below the
//     page count (so pages 0 to N inclusive are asked), and appends its rows.
//   - The page number moves only when a page arrives: a failed or refused page is asked again
//     by the next loadMore().
//   - A refresh drops a load-more still on its way (its rows belong to the list being
//     replaced), and a newer refresh drops an older one's answer. While a refresh is on its
//     way loadMore() asks for nothing; one load-more at a time.
//   - A failure never clears the rows.
//
// The owner keeps the pager as a member: when it goes, pending completions never run.
class CountedPager {
public:
    static constexpr const char* kPageSize = "10";

    enum class PageLayout { msgPage, listData };

    // Asks the server for one page (an APISDK operation, usually): `done` hears how it ended.
    using PageOperation =
        std::function<void(const std::string& pageNum, const std::string& pageSize, ReplyCallback done)>;

    // `operation` asks for each page. `changed` runs after the rows changed; `failed` (optional)
    // after a page did not arrive, with how it ended.
    CountedPager(PageOperation operation, std::function<void()> changed,
                 std::function<void(const Reply&)> failed = {});
    // The same for a list the API client has no operation for: `request` is the post of every
    // page without its `pageNum` and `pageSize`, which the pager adds.
    CountedPager(ServerPost request, std::function<void()> changed,
                 std::function<void(const Reply&)> failed = {});
    CountedPager(const CountedPager&) = delete;
    CountedPager& operator=(const CountedPager&) = delete;

    // A page whose `msg` holds no `data` list then does not arrive: it goes to `failed` like a
    // refusal, for the lists that tell "no list" from an empty one.
    void setRowsRequired(bool required) { rowsRequired_ = required; }
    // Where a page's rows and count sit (msgPage unless set).
    void setLayout(PageLayout layout) { layout_ = layout; }

    void refresh();
    // Replaces the post of the pages asked from now on (a screen whose key is read afresh
    // for each first page); pages already on their way are not touched.
    void setRequest(ServerPost request) { operation_ = posting(std::move(request)); }
    // False when nothing was asked (the last page is in, or a refresh or load-more is on its way).
    bool loadMore();

    const std::vector<platform::Value>& rows() const { return rows_; }
    // The last page that arrived.
    int32_t pageNum() const { return pageNum_; }
    // Of the last good first page; 0 before one arrived.
    int64_t totalPage() const { return totalPage_; }
    // The whole `msg` of the last page that arrived (null before one), for lists whose pages
    // carry more than their rows; in the listData layout, the whole answer.
    const platform::Value& lastMsg() const { return lastMsg_; }

private:
    static PageOperation posting(ServerPost request);
    void requestPage(int32_t page);
    void didReceive(int32_t page, const Reply& reply);

    PageOperation operation_;
    std::function<void()> changed_;
    std::function<void(const Reply&)> failed_;
    std::vector<platform::Value> rows_;
    int32_t pageNum_ = 0;
    int64_t totalPage_ = 0;
    platform::Value lastMsg_;
    bool rowsRequired_ = false;
    PageLayout layout_ = PageLayout::msgPage;
    RequestScope refresh_{RequestScope::Policy::newestWins};
    RequestScope more_{RequestScope::Policy::oneAtATime};
};
