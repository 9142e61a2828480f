#include "platform/storage/preference_load.h"

#include "platform/log/log.h"
#include "platform/storage/files.h"

namespace tov {
namespace {

// About fifty keys and a few families built from data come to kilobytes; a file past this is not ours.
constexpr size_t kMaxStoreBytes = 8u << 20;

enum class Found { Missing, Good, Damaged };

struct Reading {
    Found found = Found::Missing;
    nlohmann::json store;
    std::string problem;
};

Reading readStore(const std::string& path) {
    Reading r;
    auto bytes = storage::readFile(path, kMaxStoreBytes, &r.problem);
    if (!bytes) {
        r.found = r.problem.empty() ? Found::Missing : Found::Damaged;
        return r;
    }
    r.store = nlohmann::json::parse(*bytes, nullptr, /*allow_exceptions=*/false);
    if (r.store.is_discarded())
        r.problem = bytes->empty() ? "it is empty" : "it is not valid JSON";
    else if (!r.store.is_object())
        r.problem = std::string("it holds a JSON ") + r.store.type_name();
    r.found = r.problem.empty() ? Found::Good : Found::Damaged;
    return r;
}

// Values the store cannot hold (null, true, lists, objects) are dropped; a copy of the file as it was
// is kept first, since the next save would otherwise overwrite them.
void dropForeignValues(nlohmann::json& store, const std::string& path) {
    int dropped = 0;
    for (auto it = store.begin(); it != store.end();) {
        if (isPreferenceValue(it.value())) {
            ++it;
        } else {
            log::warn("preference '{}' holds a {}, which is no preference; it is left out", it.key(),
                      it.value().type_name());
            it = store.erase(it);
            ++dropped;
        }
    }
    if (dropped == 0) return;
    std::string error, copy = storage::copyAside(path, "damaged", &error);
    if (copy.empty())
        log::warn("could not keep a copy of {}: {}", path, error);
    else
        log::warn("the file as it was is kept as {}", copy);
}

// Renames a damaged file out of the way, so that the next save cannot overwrite it.
void setAside(const std::string& path, const std::string& problem) {
    std::string error, moved = storage::setAside(path, "damaged", &error);
    if (moved.empty())
        log::warn("{} is damaged ({}) and could not be set aside: {}", path, problem, error);
    else
        log::warn("{} is damaged ({}); it is kept as {}", path, problem, moved);
}

}  // namespace

bool isPreferenceValue(const nlohmann::json& value) { return value.is_number() || value.is_string(); }

nlohmann::json loadPreferences(const std::string& folder, const std::string& fileName) {
    std::string path = folder + fileName, backup = path + ".bak";
    Reading main = readStore(path);
    if (main.found == Found::Damaged) setAside(path, main.problem);
    if (main.found == Found::Good) {
        dropForeignValues(main.store, path);
        return std::move(main.store);
    }
    Reading old = readStore(backup);
    if (old.found == Found::Damaged) setAside(backup, old.problem);
    if (old.found != Found::Good) return nlohmann::json::object();
    log::warn("preferences are read from the backup of the save before, {}", backup);
    dropForeignValues(old.store, backup);
    return std::move(old.store);
}

}  // namespace tov
