/*
 * Builds the platform's success/msg answer objects and cuts a list into pages. The page number and
 * size arrive as text and fall back to defaults when they cannot be read.
 */
#include "Sandbox/src/Envelope.h"

#include <algorithm>
#include <charconv>

namespace sandbox {

using platform::Value;

namespace envelope {

Value ok(Value msg) {
    Value answer = Value::object();
    answer["success"] = 1;
    answer["msg"] = std::move(msg);
    return answer;
}

Value refused(const std::string& text) {
    return code(0, text);
}

Value notLoggedIn(int logined) {
    Value answer = Value::object();
    answer["success"] = 6;
    answer["msg"] = Value{{"logined", logined}, {"info", logined ? "您还未登录" : "登录已失效，请重新登录"}};
    return answer;
}

Value code(int successCode, const std::string& text) {
    Value answer = Value::object();
    answer["success"] = successCode;
    answer["msg"] = text;
    return answer;
}

Value topLevelPage(Value rows, int64_t totalPage) {
    // success 1 and an empty msg sit beside the top-level data and page.
    Value answer = ok("");
    answer["data"] = std::move(rows);
    answer["page"] = Value{{"totalPage", totalPage}};
    return answer;
}

Value msgPage(Value rows, int64_t totalPage) {
    return ok(Value{{"data", std::move(rows)}, {"page", Value{{"totalPage", totalPage}}}});
}

}  // namespace envelope

namespace {

int64_t readCount(const std::string& text, int64_t fallback) {
    int64_t value = fallback;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A parse failure or any trailing character gives the fallback: "3x" and "" both do.
    if (error != std::errc() || end != text.data() + text.size()) return fallback;
    return value;
}

}  // namespace

PageSlice slicePage(const Value& allRows, const std::string& pageNum, const std::string& pageSize,
                    int64_t firstPage) {
    PageSlice slice;
    const int64_t count = allRows.is_array() ? int64_t(allRows.size()) : 0;
    // The size defaults to 10 and is clamped to 1..100.
    const int64_t size = std::clamp<int64_t>(readCount(pageSize, 10), 1, 100);
    // Made zero-based: with firstPage 1, "1" gives page 0, and numbers below firstPage clamp to
    // page 0.
    const int64_t page = std::clamp<int64_t>(readCount(pageNum, firstPage) - firstPage, 0, 1'000'000);
    // Rounds up: 25 rows at size 10 give 3 pages, and no rows give 0. A page past the end gets no
    // rows.
    slice.totalPage = (count + size - 1) / size;
    for (int64_t i = page * size; i < count && i < (page + 1) * size; ++i)
        slice.rows.push_back(allRows[size_t(i)]);
    return slice;
}

}  // namespace sandbox
