#pragma once
// The whole game as the engine sees it: every scene by name, and where a run begins.

#include <string>

#include "platform/scene/engine.h"

namespace tov::content {

/// Registers every scene of the game with the engine.
void addScenes(Engine& engine);
/// The scene a player's run opens first.
std::string firstScene();

}  // namespace tov::content
