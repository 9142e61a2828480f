#pragma once
// The window's event pump: takes SDL's events and feeds them to the engine's Input, opens and closes
// gamepads as they come and go, and tells the engine of focus, size and quitting. Call it once before
// each frame; scripted play without a window feeds Input directly instead.

#include "platform/scene/engine.h"

namespace tov {

/// Handles every event waiting. False once the player has asked to quit.
bool pumpEvents(Engine& engine);

}  // namespace tov
