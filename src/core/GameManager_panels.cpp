#include "core/GameManager.h"

#include "platform/engine/Log.h"

// Until the message box panel exists the text only goes to the log.
void GameManager::showMessage(const std::string& tatil, const std::string& message, std::function<void()> cb) {
    (void)cb;
    engine::Log::Info("showMessage: " + tatil + " / " + message);
}
