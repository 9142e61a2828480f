/*
 * Reads every JSON file of string tables in one folder when the service is constructed, then
 * answers lookups from memory. Loading goes from loadAll through loadLocale to readJson and
 * loadTable, filling locales_ and order_, which do not change afterwards. Lookups go through find,
 * first with the chosen locale and then with English, so setLocale only has to change a code.
 * Because the tables stay put, the references that get returns remain valid as long as the service
 * lives, whichever locale is chosen later.
 */
#include "platform/text/localization.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/build_info.h"
#include "platform/log/log.h"

namespace tov {
namespace {

std::string folderFor(const EngineConfig& config) { return Localization::assetDir(config) + "/strings"; }

// Where a code stands in the game's order; codes outside it come after, by name.
size_t rank(const std::string& code) {
    // "es" gives 2; a code outside the list gives 6, the length of the list, and so sorts behind
    // all the listed ones.
    auto& order = Localization::kLocaleOrder;
    return size_t(std::find(std::begin(order), std::end(order), code) - std::begin(order));
}

// A table's texts; anything that is not a text is a mistake in the content.
void loadTable(const std::string& where, const nlohmann::json& entries,
               std::map<std::string, std::string, std::less<>>& table) {
    for (auto& [key, text] : entries.items()) {
        if (text.is_string())
            table[key] = text.get<std::string>();
        else
            log::error("{}/{} is not a string", where, key);
    }
}

std::optional<nlohmann::json> readJson(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto doc = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    // With exceptions off, a syntax error or an empty file gives a discarded value instead of a
    // throw, and a file that could not be opened leaves `in` failed. A valid document whose top
    // level is not an object is turned away too.
    if (!in || doc.is_discarded() || !doc.is_object()) return std::nullopt;
    return doc;
}

}  // namespace

Localization::Localization(Engine& engine) { loadAll(folderFor(engine.config())); }

std::string Localization::assetDir(const EngineConfig& config) {
    if (!config.assetDir.empty()) return config.assetDir;
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("TOVRIN_ASSETS"); env && *env) return env;
    return build::assetDir;
}

void Localization::loadAll(const std::string& folder) {
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty iteration instead of an
    // exception; no locale loads then, and ready_ ends up false.
    for (auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        auto path = entry.path();
        // Only a file that loaded enters order_, so the codes offered are the ones setLocale
        // accepts. The code is the file name without its extension: "pt-BR.json" gives "pt-BR".
        if (path.extension() == ".json" && loadLocale(path.stem().string(), path.string()))
            order_.push_back(path.stem().string());
    }
    // Directory order is unspecified, hence the sort by rank and then by name: it, ja, en, cs
    // become en (0), it (5), cs (6), ja (6).
    std::sort(order_.begin(), order_.end(),
              [](auto& a, auto& b) { return std::pair(rank(a), a) < std::pair(rank(b), b); });
    ready_ = locales_.count(kEnglish) > 0;
    if (!ready_) log::error("no English texts in {}", folder);
}

bool Localization::loadLocale(const std::string& code, const std::string& path) {
    auto doc = readJson(path);
    if (!doc) {
        log::error("{} is not an object of string tables", path);
        return false;
    }
    // The entry is created only after the file was read, so a broken file leaves no empty locale
    // behind. A bad table or text inside a good file is logged and skipped, and the rest still
    // loads.
    Locale& locale = locales_[code];
    for (auto& [tableName, entries] : doc->items()) {
        if (entries.is_object())
            loadTable(path + ": " + tableName, entries, locale[tableName]);
        else
            log::error("{}: table '{}' is not an object", path, tableName);
    }
    return true;
}

bool Localization::setLocale(std::string_view code) {
    if (!locales_.count(code)) {
        log::error("no locale is called '{}'", code);
        return false;
    }
    locale_ = std::string(code);
    return true;
}

std::string Localization::systemLocale() const {
    SDL_Locale* preferred = SDL_GetPreferredLocales();
    std::string best = kEnglish;
    // SDL ends the list with an entry whose language is null, and may return null instead of a
    // list.
    for (SDL_Locale* l = preferred; l && l->language; ++l) {
        std::string full = std::string(l->language) + (l->country ? std::string("-") + l->country : "");
        auto match = std::find_if(order_.begin(), order_.end(), [&](const std::string& code) {
            // Matches the exact code, the bare language, or the same language with another region:
            // a system set to "pt-PT" gets "pt-BR" through the prefix "pt-". The system's
            // languages are tried in their order of preference, and the first with a match wins.
            return code == full || code == l->language || code.rfind(std::string(l->language) + "-", 0) == 0;
        });
        if (match != order_.end()) {
            best = *match;
            break;
        }
    }
    SDL_free(preferred);
    return best;
}

const std::string* Localization::find(std::string_view code, std::string_view table,
                                      std::string_view key) const {
    // The result points into the maps, null if the locale, the table or the key is absent. No
    // fallback happens here; callers choose the next locale.
    auto locale = locales_.find(code);
    if (locale == locales_.end()) return nullptr;
    auto t = locale->second.find(table);
    if (t == locale->second.end()) return nullptr;
    auto text = t->second.find(key);
    return text == t->second.end() ? nullptr : &text->second;
}

const std::string& Localization::get(std::string_view table, std::string_view key) const {
    if (const std::string* text = find(locale_, table, key)) return *text;
    if (const std::string* text = find(kEnglish, table, key)) return *text;
    std::string name = std::string(table) + "/" + std::string(key);
    auto known = missing_.find(name);
    if (known != missing_.end()) return known->second;
    log::error("no text '{}' in the string tables", name);
    // The caller gets a reference, so the key needs an owner that outlives this call; map nodes do
    // not move when more are added, so earlier references hold.
    return missing_.emplace(name, std::string(key)).first->second;
}

bool Localization::has(std::string_view table, std::string_view key) const {
    return find(locale_, table, key) || find(kEnglish, table, key);
}

std::string Localization::displayName(std::string_view code) const {
    // Uses find rather than get, because the fallback would label a nameless locale with the
    // English one's name.
    const std::string* name = find(code, "Language", "Name");
    return name ? *name : std::string(code);
}

Localization& Component::strings() const { return engine().service<Localization>(); }

}  // namespace tov
