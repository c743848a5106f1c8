/*
 * report logs where and what escaped, then shows the standard busy toast; installOn gives a run
 * loop a handler that reports every escaped exception under one fixed place name.
 */
#include "Classes/net/UnexpectedFailure.h"

#include <string>

#include "Classes/net/SystemBusy.h"
#include "Platform/Foundation/Log.h"
#include "Platform/UIKit/ProgressHUD.h"

namespace UnexpectedFailure {

void report(std::string_view where, std::string_view what) {
    platform::Log::error(std::string(where) + " ended by an exception: " + std::string(what));
    platform::ProgressHUD::showErrorWithStatus(std::string(kSystemBusy));
}

void installOn(platform::RunLoop& loop) {
    loop.setExceptionHandler([](std::string_view what) { report("a task of the main run loop", what); });
}

}  // namespace UnexpectedFailure
