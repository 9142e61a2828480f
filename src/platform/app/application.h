#pragma once
// The game as a program: its version, the kind of device it runs on, quitting, and opening a web
// address in the player's browser (the store page, the community page).

#include <string>
#include <string_view>

#include "platform/scene/engine.h"

namespace tov {

class Application : public Service {
public:
    explicit Application(Engine& engine);

    /// The game's version, "0.1.0".
    static const char* version();
    /// Played by touch, as on a phone: the interface shows touch controls and larger buttons.
    bool isPhone() const;
    /// The development editor, with its own data folder and switches.
    bool isDevEditor() const;
    /// "Linux", "Windows", "Android"...
    static std::string platformName();

    /// Ends the game after this frame; changed preferences are saved on the way out.
    void quit();
    /// Opens an http or https address in the browser. Other schemes are refused with a warning, since an
    /// address from a setting or a server could otherwise start any program. A headless game (tests,
    /// scripted play) opens nothing and only remembers the address.
    bool openUrl(std::string_view url);
    /// The last address accepted by openUrl.
    const std::string& lastOpenedUrl() const { return lastUrl_; }

    /// Turns a termination signal into a quit.
    void frameStart() override;

private:
    Engine& engine_;
    std::string lastUrl_;
};

}  // namespace tov
