/*
 * Runs the reading check on each snapshot of a tour and keeps the findings file current as it
 * goes. The constructor truncates the file and writes its header; check() runs once per snapshot,
 * timing the check and sorting each fault into accepted or found; finish() runs once after the
 * last step to list unmatched acceptances, write the summary and, in fail mode, throw. The file is
 * flushed after each write so a tour that stops early still leaves it.
 */
#include "App/TourTextCheck.h"

#include <iostream>
#include <sstream>
#include <stdexcept>

#include "Platform/UIKit/ReadingCheck.h"
#include "Platform/UIKit/Window.h"

namespace {

// A finding on one line of the file, whatever line feeds its text holds.
std::string oneLine(std::string text) {
    // Searching again from at + 2 skips the two characters just written, so a replaced line feed
    // is never found twice: "a\nb" ends as the four characters a, backslash, n, b.
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
        text.replace(at, 1, "\\n");
    return text;
}

}  // namespace

// acceptedUsed_ is sized from accepted_, which is declared before it in the class, so this
// initialization order depends on that declaration order.
TourTextCheck::TourTextCheck(const TourScript& script, const std::filesystem::path& file)
    : mode_(script.textCheck),
      accepted_(script.acceptedTextFindings),
      acceptedUsed_(accepted_.size(), false),
      path_(file),
      file_(file, std::ios::trunc) {
    file_ << "# Texts of the tour \"" << script.name
          << "\" that a user cannot read whole, by snapshot: characters not shown, texts over\n"
          << "# one another, texts under the status bar's clock or battery.\n";
    file_.flush();
}

const AcceptedTextFinding* TourTextCheck::acceptance(const std::string& snapshot,
                                                     const std::string& text) const {
    for (size_t i = 0; i < accepted_.size(); ++i) {
        // The first acceptance with the same snapshot and text wins, so a duplicate further down
        // the list is never marked used and finish() reports it as not seen.
        if (accepted_[i].snapshot == snapshot && accepted_[i].text == text) return &accepted_[i];
    }
    return nullptr;
}

void TourTextCheck::check(platform::Window& window, const std::string& snapshot) {
    // Only the reading check itself is timed; finish() reports the total.
    const auto start = std::chrono::steady_clock::now();
    const std::vector<platform::ReadingFault> faults = platform::readingFaultsOnScreen(window);
    spent_ += std::chrono::steady_clock::now() - start;
    // Every snapshot counts here, with faults or without, as the "of N snapshots" of the summary.
    ++snapshots_;
    if (faults.empty()) return;
    const size_t before = findings_.size();
    file_ << "\n" << snapshot << "\n";
    for (const auto& fault : faults) {
        const std::string message = oneLine(fault.message);
        if (const AcceptedTextFinding* accepted = acceptance(snapshot, fault.text)) {
            acceptedUsed_[size_t(accepted - accepted_.data())] = true;
            ++acceptedCount_;
            file_ << "  " << message << "  [accepted: " << accepted->reason << "]\n";
            continue;
        }
        file_ << "  " << message << "\n";
        findings_.push_back(snapshot + ": " + message);
        std::cerr << "tour: text finding on " << findings_.back() << "\n";
    }
    // A snapshot whose faults were all accepted still gets its heading in the file but is not
    // counted: two faults with one accepted add one finding and one acceptance and count the
    // snapshot once.
    if (findings_.size() > before) ++snapshotsWithFindings_;
    file_.flush();
}

void TourTextCheck::finish() {
    for (size_t i = 0; i < accepted_.size(); ++i) {
        if (acceptedUsed_[i]) continue;
        const std::string note =
            "accepted text finding not seen: \"" + accepted_[i].text + "\" on " + accepted_[i].snapshot;
        file_ << "\n" << note << "\n";
        std::cerr << "tour: " << note << "\n";
    }
    std::ostringstream summary;
    summary << findings_.size() << " text findings on " << snapshotsWithFindings_ << " of " << snapshots_
            << " snapshots (" << acceptedCount_ << " more accepted), checked in "
            << std::chrono::duration_cast<std::chrono::milliseconds>(spent_).count() << " ms";
    file_ << "\n" << summary.str() << "\n";
    file_.flush();
    std::cerr << "tour: " << summary.str() << ", in " << path_.string() << "\n";
    // The summary is already written and flushed, so the file keeps it even when the tour fails on
    // the throw below.
    if (mode_ != TourScript::TextCheck::Fail || findings_.empty()) return;
    std::string message =
        std::to_string(findings_.size()) + " texts cannot be read whole (" + path_.string() + "):";
    for (const auto& finding : findings_) message += "\n  " + finding;
    throw std::runtime_error(message);
}
