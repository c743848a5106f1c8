#pragma once

#include <string_view>

#include "Platform/Foundation/RunLoop.h"

// The last resort for an exception that escaped the code handling an answer, a tap or a timer
// (a computation no check foresaw): the log says what escaped where, the user sees the
// standard error toast "系统忙，请稍后再试" in place of any spinner, so what they asked for is
// plainly not done, and the client goes on. The request road hands it what a completion
// throws; the application hands it what the main run loop's tasks and the host's events throw.
namespace UnexpectedFailure {

void report(std::string_view where, std::string_view what);
// Makes `loop` hand every exception that a task, a timer or guarded work throws to report().
void installOn(platform::RunLoop& loop);

}  // namespace UnexpectedFailure
