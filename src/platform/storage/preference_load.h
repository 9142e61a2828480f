#pragma once
// Reading the preferences file at start-up. Internal to the storage folder: the rest of the game reads
// preferences through Preferences, and never sees the JSON library. Whatever is on the disk,
// this gives a flat object to play with and never loses a byte: a damaged file is renamed aside
// (preferences.json.damaged-N) and the backup from the save before is used instead.

#include <nlohmann/json.hpp>
#include <string>

namespace tov {

/// The store found in `folder` (a flat object of integers, floats and strings), or an empty one.
nlohmann::json loadPreferences(const std::string& folder, const std::string& fileName);

/// Whether a value is one the store holds: an integer, a float or a string.
bool isPreferenceValue(const nlohmann::json& value);

}  // namespace tov
