/*
 * Records update checks: shared() gives the current set's checker, and checkUpdate adds a prompt
 * only when a test has set an available update.
 */
#include "Platform/Services/UpdateChecker.h"

#include <utility>

#include "Platform/Services/ServiceClients.h"

namespace platform::services {

UpdateChecker& UpdateChecker::shared() {
    return ServiceClients::current().updateChecker;
}

void UpdateChecker::start(std::string appKey, std::string channel) {
    record("start");
    started_ = true;
    appKey_ = std::move(appKey);
    channel_ = std::move(channel);
}

void UpdateChecker::checkUpdate(UpdatePromptTexts texts, std::string appKey, std::string channel) {
    record("checkUpdate");
    if (available_) {
        // texts is copied here because it is moved into the UpdateCheck just below; the prompt's
        // message is the release note.
        prompts_.push_back(UpdatePrompt{texts.title, available_->releaseNote, texts.cancelButtonTitle,
                                        texts.otherButtonTitle, available_->version});
    }
    checks_.push_back(UpdateCheck{std::move(texts), std::move(appKey), std::move(channel)});
}

}  // namespace platform::services
