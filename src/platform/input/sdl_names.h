#pragma once
// SDL's names for keys and the cursor calls, kept apart so the rest of the layer needs no SDL.

#include <string>

#include "platform/input/input.h"

namespace tov::input {

/// The lower-case SDL name a key is stored under, or empty for a name SDL does not know.
/// "Page Up" is taken for "PageUp", and any case will do.
std::string keyId(const std::string& keyName);

/// Puts the cursor lock and visibility into effect. False when there is no window to take them yet.
bool applyCursor(CursorLock lock, bool visible);

}  // namespace tov::input
