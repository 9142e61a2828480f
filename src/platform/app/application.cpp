/*
 * Answers what the program is running as, and turns requests to quit or to open a web address into
 * engine and SDL calls. The device and editor answers are read from the engine's configuration on
 * each call. Both ways of quitting, the direct call and the termination flag polled at the start
 * of a frame, end in the same engine request. An address must pass the check in the unnamed
 * namespace before it is remembered or handed to SDL.
 */
#include "platform/app/application.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "platform/app/termination.h"
#include "platform/build_info.h"
#include "platform/log/log.h"

namespace tov {
namespace {

// Only `text` is lowered, so `prefix` must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char t) { return std::tolower((unsigned char)t) == p; });
}

// A web address with something after the scheme, and no control characters or spaces that a shell or
// browser could read as a second argument.
bool isWebAddress(std::string_view url) {
    size_t after = startsWithNoCase(url, "https://") ? 8 : startsWithNoCase(url, "http://") ? 7 : 0;
    if (after == 0 || url.size() == after) return false;
    return std::none_of(url.begin(), url.end(), [](char c) { return (unsigned char)c <= ' ' || c == 127; });
}

}  // namespace

Application::Application(Engine& engine) : engine_(engine) {}

const char* Application::version() { return build::version; }
bool Application::isPhone() const { return engine_.config().touch; }
bool Application::isDevEditor() const { return engine_.config().dev; }
std::string Application::platformName() { return SDL_GetPlatform(); }

void Application::quit() { engine_.requestQuit(); }

bool Application::openUrl(std::string_view url) {
    if (!isWebAddress(url)) {
        log::warn("refused to open '{}': only http and https addresses are opened", url);
        return false;
    }
    // Stored before the attempt, so the address stays remembered even when SDL fails; the copy
    // also supplies the terminating null that a string_view lacks.
    lastUrl_ = std::string(url);
    if (engine_.config().headless) {
        log::info("headless: not opening {}", url);
        return true;
    }
    if (SDL_OpenURL(lastUrl_.c_str()) == 0) return true;
    log::warn("could not open {}: {}", url, SDL_GetError());
    return false;
}

void Application::frameStart() {
    // The flag is never lowered, so the second test keeps the message and request from repeating
    // each frame.
    if (terminationRequested() && !engine_.quitRequested()) {
        log::info("asked to terminate: saving and quitting");
        engine_.requestQuit();
    }
}

Application& Component::app() const { return engine().service<Application>(); }

}  // namespace tov
