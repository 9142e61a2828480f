/*
 * Turns typed key names into the ids keys are stored under, and applies the cursor's lock and
 * visibility through SDL. Key lookups are remembered in an unguarded cache, so keyId() must not
 * run on two threads at once. applyCursor() depends on SDL's video being up and a window existing,
 * and reports false until then so that the caller can try again.
 */
#include "platform/input/sdl_names.h"

#include <SDL.h>

#include <algorithm>
#include <unordered_map>

#include "platform/input/mapping.h"
#include "platform/log/log.h"

namespace tov::input {

namespace {
bool known(const std::string& name) {
    if (name.empty()) return false;
    return SDL_GetScancodeFromName(name.c_str()) != SDL_SCANCODE_UNKNOWN ||
           SDL_GetKeyFromName(name.c_str()) != SDLK_UNKNOWN;
}

/// The window the cursor belongs to: the focused one, else any the game opened.
SDL_Window* gameWindow() {
    if (SDL_Window* w = SDL_GetKeyboardFocus()) return w;
    if (SDL_Window* w = SDL_GetMouseFocus()) return w;
    // SDL numbers windows from 1, so without any focus the low ids are tried in turn.
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
    return nullptr;
}
}  // namespace

std::string keyId(const std::string& keyName) {
    // Names are looked up every frame by the rules; SDL's answer never changes, so keep it.
    static std::unordered_map<std::string, std::string> cache;
    auto it = cache.find(keyName);
    if (it != cache.end()) return it->second;
    std::string id;
    std::string squeezed = keyName;
    squeezed.erase(std::remove(squeezed.begin(), squeezed.end(), ' '), squeezed.end());
    // The name as typed goes first, since "Left Shift" is a real name with a space. "Page Up"
    // fails that test, and its squeezed form gives "pageup".
    if (known(keyName))
        id = lower(keyName);
    else if (known(squeezed))
        id = lower(squeezed);
    // Unknown names are stored too, as empty, so they are not looked up again.
    cache[keyName] = id;
    return id;
}

bool applyCursor(CursorLock lock, bool visible) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    SDL_Window* window = gameWindow();
    if (!window) return false;
    // A refused lock is logged, but the grab and visibility below are still applied and the call
    // returns true.
    if (SDL_SetRelativeMouseMode(lock == CursorLock::Locked ? SDL_TRUE : SDL_FALSE) != 0 &&
        lock == CursorLock::Locked) {
        log::warn("the cursor cannot be locked here: {}", SDL_GetError());
    }
    SDL_SetWindowGrab(window, lock == CursorLock::Confined ? SDL_TRUE : SDL_FALSE);
    // A locked cursor is hidden whatever visible says.
    SDL_ShowCursor(visible && lock != CursorLock::Locked ? SDL_ENABLE : SDL_DISABLE);
    return true;
}

}  // namespace tov::input
