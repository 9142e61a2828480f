#pragma once
// The game's words in each language. Every locale is one file, assets/strings/<locale>.json, of named
// tables of keyed texts: {"Common": {"Continue": "Continue", ...}, ...}. Which locales exist is whatever
// files are there, listed in the game's order (kLocaleOrder, then any others by name). A text missing
// in the chosen locale falls back to English; one missing everywhere logs an error and shows its key.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/engine.h"

namespace tov {

class Localization : public Service {
public:
    static constexpr const char* kEnglish = "en";
    /// The order locales are offered in.
    static constexpr const char* kLocaleOrder[] = {"en", "pt-BR", "es", "fr", "de", "it"};

    explicit Localization(Engine& engine);

    /// Where assets are read from: the configuration's folder, else $TOVRIN_ASSETS, else the build's.
    static std::string assetDir(const EngineConfig& config);

    /// Whether the tables are loaded (English at least).
    bool ready() const { return ready_; }
    /// Codes of the locales whose files exist, in the order they are offered.
    const std::vector<std::string>& locales() const { return order_; }
    const std::string& locale() const { return locale_; }
    /// Chooses a locale by code; an unknown one logs an error and changes nothing.
    bool setLocale(std::string_view code);
    /// The available locale closest to the system's preferred languages, or English.
    std::string systemLocale() const;

    /// The text in the chosen locale, or in English, or (logging an error) the key itself.
    const std::string& get(std::string_view table, std::string_view key) const;
    /// Whether the chosen locale or English has the text; logs nothing.
    bool has(std::string_view table, std::string_view key) const;
    /// A locale's name for itself ("Français"), for a list of languages; its code when it has none.
    std::string displayName(std::string_view code) const;

private:
    using Table = std::map<std::string, std::string, std::less<>>;
    using Locale = std::map<std::string, Table, std::less<>>;

    void loadAll(const std::string& folder);
    bool loadLocale(const std::string& code, const std::string& path);
    const std::string* find(std::string_view code, std::string_view table, std::string_view key) const;

    std::map<std::string, Locale, std::less<>> locales_;
    std::vector<std::string> order_;
    std::string locale_ = kEnglish;
    bool ready_ = false;
    // Texts already reported missing, by "table/key": logged once, and the key returned lives here.
    mutable std::map<std::string, std::string, std::less<>> missing_;
};

}  // namespace tov
