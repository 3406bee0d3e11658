// TEMP-LAUNCHERS: stand-ins until the shared launchers land.
#include "core/GameManager.h"
#include "platform/engine/Log.h"
void GameManager::showStore() { engine::Log::Info("showStore"); }
void GameManager::reqHelp() { engine::Log::Info("reqHelp"); }
void GameManager::moGame() { engine::Log::Info("moGame"); }
void GameManager::goToWB() { engine::Log::Info("goToWB"); }
