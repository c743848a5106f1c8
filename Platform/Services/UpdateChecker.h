#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Services/RecordedCalls.h"

namespace platform::services {

// The texts the app gives for the update prompt.
struct UpdatePromptTexts {
    std::string title;
    std::string cancelButtonTitle;
    std::string otherButtonTitle;
};

// A newer version, as the update service would report it.
struct AvailableUpdate {
    std::string version;
    std::string releaseNote;
};

// The prompt the client shows when a check finds a newer version; the other button would take
// the user to the store page.
struct UpdatePrompt {
    std::string title;
    std::string message;
    std::string cancelButtonTitle;
    std::string otherButtonTitle;
    std::string version;
};

// One update check the app asked for.
struct UpdateCheck {
    UpdatePromptTexts texts;
    std::string appKey;
    std::string channel;
};

// Stand-in for the update-check client. No update is available unless a test (or the desktop
// program) says so; a check then records the prompt it would show.
class UpdateChecker : public RecordedCalls {
public:
    static UpdateChecker& shared();

    // Starts the client; it checks nothing by itself.
    void start(std::string appKey, std::string channel);
    void checkUpdate(UpdatePromptTexts texts, std::string appKey, std::string channel);

    void setAvailableUpdate(std::optional<AvailableUpdate> update) { available_ = std::move(update); }

    bool isStarted() const { return started_; }
    const std::string& appKey() const { return appKey_; }
    const std::string& channel() const { return channel_; }
    const std::vector<UpdateCheck>& checks() const { return checks_; }
    const std::vector<UpdatePrompt>& prompts() const { return prompts_; }

private:
    bool started_ = false;
    std::string appKey_;
    std::string channel_;
    std::optional<AvailableUpdate> available_;
    std::vector<UpdateCheck> checks_;
    std::vector<UpdatePrompt> prompts_;
};

}  // namespace platform::services
