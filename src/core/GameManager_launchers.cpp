// Launchers of shared panels that scene operations start and whose panels come
// later; each logs what it was asked for until its panel exists.
#include "core/GameManager.h"
#include "platform/engine/Log.h"

void GameManager::showCLP(const std::string& clpName) {
    engine::Log::Warning("GameManager::showCLP(" + clpName + "): the clue-card panel is not in this build yet");
}
