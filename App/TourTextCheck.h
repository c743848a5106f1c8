#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "App/TourScript.h"

namespace platform {
class Window;
}

// The tour's check of every text on every snapshot (platform::readingFaultsOnScreen). Each
// finding is printed and written at once to the findings file, grouped by snapshot, so a tour
// that stops part way still leaves what it found; a finding the tour accepts is written with
// its reason and counts no further. With the tour's "textCheck": "fail", finish() fails the
// tour on the findings left; with "report", the tour only reports them.
class TourTextCheck {
public:
    static constexpr const char* kFileName = "text-findings.txt";

    // Starts the findings file afresh.
    TourTextCheck(const TourScript& script, const std::filesystem::path& file);

    void check(platform::Window& window, const std::string& snapshot);

    // After the last step: writes the summary (and the acceptances that matched nothing) and
    // prints it. Throws std::runtime_error naming every finding not accepted when the tour
    // fails on them.
    void finish();

    // "<snapshot>: <finding>", for every finding not accepted, in the order found.
    const std::vector<std::string>& findings() const { return findings_; }

private:
    const AcceptedTextFinding* acceptance(const std::string& snapshot, const std::string& text) const;

    TourScript::TextCheck mode_;
    std::vector<AcceptedTextFinding> accepted_;
    std::vector<bool> acceptedUsed_;
    std::filesystem::path path_;
    std::ofstream file_;
    std::vector<std::string> findings_;
    size_t snapshots_ = 0;
    size_t snapshotsWithFindings_ = 0;
    size_t acceptedCount_ = 0;
    std::chrono::steady_clock::duration spent_{};
};
