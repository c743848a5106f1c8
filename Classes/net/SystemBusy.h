#pragma once

// What the user reads when a request got no answer the client can use, or an answer that gives
// no reason of its own: the request road's toast after a failure, and the screens' own messages
// where they say it themselves. The one place the text is written.
inline constexpr const char* kSystemBusy = "系统忙，请稍后再试";
