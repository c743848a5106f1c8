#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/UIKit/ViewController.h"

namespace platform::testing {

// A screen that writes its life-cycle calls into a shared log ("A.willAppear").
class LoggingController : public ViewController {
public:
    LoggingController(std::string name, std::shared_ptr<std::vector<std::string>> log)
        : name_(std::move(name)), log_(std::move(log)) {}

    void viewDidLoad() override { note("load"); }
    void viewWillAppear(bool) override { note("willAppear"); }
    void viewDidAppear(bool) override { note("didAppear"); }
    void viewWillDisappear(bool) override { note("willDisappear"); }
    void viewDidDisappear(bool) override { note("didDisappear"); }

    const std::string& name() const { return name_; }

private:
    void note(const char* what) { log_->push_back(name_ + "." + what); }

    std::string name_;
    std::shared_ptr<std::vector<std::string>> log_;
};

using CallLog = std::vector<std::string>;

// Takes the log's lines so far, leaving it empty.
inline CallLog take(const std::shared_ptr<CallLog>& log) {
    CallLog lines = std::move(*log);
    log->clear();
    return lines;
}

}  // namespace platform::testing
