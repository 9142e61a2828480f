/*
 * Answers preference reads from a JSON object in memory and sends its whole text to a background
 * writer once it has changed. Setters and deletes call changed() only on a real difference; the
 * frame, scene and focus hooks then call save(), which clears the mark and posts a snapshot. The
 * file is read once, in the constructor, before the writer exists. Without a data folder there is
 * no writer, and the same calls work on memory alone.
 */
#include "platform/storage/preferences.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/app/termination.h"
#include "platform/log/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preference_load.h"
#include "platform/storage/preference_writer.h"

namespace tov {

using nlohmann::json;

struct Preferences::Impl {
    std::string folder;
    json store = json::object();
    mutable std::set<std::string, std::less<>> warned;  // keys whose wrong type was already reported
    std::unique_ptr<PreferenceWriter> writer;           // none without a data folder

    const json* find(std::string_view key) const {
        auto it = store.find(key);
        return it == store.end() ? nullptr : &*it;
    }
    // A value of the wrong type reads as missing; the first time, the log says so.
    void wrongType(std::string_view key, const json& value, const char* wanted) const {
        if (warned.count(key)) return;
        warned.emplace(key);
        log::warn("preference '{}' holds {} {} where {} was asked; the default is used", key,
                  value.is_string() ? "the string" : "the number", value.dump(), wanted);
    }
    // Stores `make()` unless the key already holds that value; true when something changed. Nothing is
    // allocated for an unchanged value.
    template <class Same, class Make>
    bool put(std::string_view key, Same same, Make make) {
        // same() tests the type as well as the value, so setInt(key, 3) over a stored 3.0 replaces
        // the float with an integer.
        auto it = store.find(key);
        if (it != store.end() && same(*it)) return false;
        if (it != store.end())
            *it = make();
        else
            store.emplace(std::string(key), make());
        return true;
    }
};

namespace {

// The float as a double with the fewest digits that still reads back as the same float, so the file
// says 0.1 and not 0.10000000149011612.
double tidy(float value) {
    double shortest = std::strtod(fmt::format("{}", value).c_str(), nullptr);
    // strtod follows the C locale: where the decimal mark is a comma, "0.1" reads as 0. The
    // comparison catches that and falls back to the plain widened value.
    return float(shortest) == value ? shortest : double(value);
}

// is_number_integer() is also true for unsigned values, so those are tested first, at full width:
// 3000000000 gives nothing instead of wrapping to a negative int. A float counts only when it is
// whole: 5.0 gives 5, while 5.5 gives nothing and getInt() falls back.
std::optional<int> asInt(const json& v) {
    if (v.is_number_unsigned()) {
        auto u = v.get<uint64_t>();
        return u <= uint64_t(INT_MAX) ? std::optional<int>(int(u)) : std::nullopt;
    }
    if (v.is_number_integer()) {
        auto i = v.get<int64_t>();
        return i >= INT_MIN && i <= INT_MAX ? std::optional<int>(int(i)) : std::nullopt;
    }
    if (!v.is_number_float()) return std::nullopt;
    double d = v.get<double>();
    // The range is part of the test because casting a double outside the range of int is
    // undefined.
    bool whole = std::floor(d) == d && d >= double(INT_MIN) && d <= double(INT_MAX);
    return whole ? std::optional<int>(int(d)) : std::nullopt;
}

}  // namespace

Preferences::Preferences(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {
    impl_->folder = engine.service<DataFolder>().path();
    lastSaveAt_ = engine.time().realNow;
    if (impl_->folder.empty()) return;
    impl_->store = loadPreferences(impl_->folder, kFileName);
    impl_->writer = std::make_unique<PreferenceWriter>(impl_->folder, kFileName);
    log::info("{} preferences read from {}", impl_->store.size(), filePath());
}

Preferences::~Preferences() { flush(); }

int Preferences::getInt(std::string_view key, int fallback) const {
    const json* v = impl_->find(key);
    if (!v) return fallback;
    if (auto i = asInt(*v)) return *i;
    impl_->wrongType(key, *v, "an integer");
    return fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    const json* v = impl_->find(key);
    if (!v) return fallback;
    if (v->is_number()) return float(v->get<double>());
    impl_->wrongType(key, *v, "a float");
    return fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const json* v = impl_->find(key);
    if (!v) return std::string(fallback);
    if (v->is_string()) return v->get<std::string>();
    impl_->wrongType(key, *v, "a string");
    return std::string(fallback);
}

void Preferences::setInt(std::string_view key, int value) {
    auto same = [&](const json& v) { return v.is_number_integer() && v.get<int64_t>() == value; };
    if (impl_->put(key, same, [&] { return json(int64_t(value)); })) changed();
}

void Preferences::setFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        log::error("preference '{}' cannot keep {}", key, value);
        return;
    }
    // Compared as floats, since the store holds the tidied double: 0.1 differs from the widened
    // 0.10000000149011612, and comparing doubles would mark the store changed on every write of
    // 0.1f.
    auto same = [&](const json& v) { return v.is_number_float() && float(v.get<double>()) == value; };
    if (impl_->put(key, same, [&] { return json(tidy(value)); })) changed();
}

void Preferences::setString(std::string_view key, std::string_view value) {
    auto same = [&](const json& v) { return v.is_string() && v.get_ref<const std::string&>() == value; };
    if (impl_->put(key, same, [&] { return json(std::string(value)); })) changed();
}

bool Preferences::hasKey(std::string_view key) const { return impl_->find(key) != nullptr; }

void Preferences::deleteKey(std::string_view key) {
    auto it = impl_->store.find(key);
    if (it == impl_->store.end()) return;
    impl_->store.erase(it);
    changed();
}

void Preferences::deleteAll() {
    if (impl_->store.empty()) return;
    impl_->store = json::object();
    changed();
}

void Preferences::changed() { dirty_ = true; }

void Preferences::save() {
    if (!dirty_) return;
    dirty_ = false;
    lastSaveAt_ = engine_.time().realNow;
    if (!impl_->writer) return;  // no data folder: the store lasts for this run only
    // Counts hand-overs, not files: a snapshot replaced before the writer takes it is never
    // written, so three quick saves may give two writes.
    ++saves_;
    // Strings the game set are not checked for UTF-8 on every write; a bad byte is replaced here.
    impl_->writer->post(impl_->store.dump(2, ' ', false, json::error_handler_t::replace) + "\n");
}

void Preferences::flush() {
    // The order matters: the snapshot must be posted before the wait. The wait also happens when
    // nothing changed, because an earlier save may still be on its way to the disk.
    save();
    if (impl_->writer) impl_->writer->waitIdle();
}

int Preferences::writtenCount() const { return impl_->writer ? impl_->writer->written() : 0; }
int Preferences::failedCount() const { return impl_->writer ? impl_->writer->failed() : 0; }
// Joined without a separator, so the folder's path has to end in one; loadPreferences() and the
// writer join it the same way.
std::string Preferences::filePath() const { return impl_->folder.empty() ? "" : impl_->folder + kFileName; }

void Preferences::frameEnd() {
    bool ending = terminationRequested() || engine_.quitRequested();
    // The interval runs from the last real save, as a clean store leaves lastSaveAt_ alone. After
    // a save at 10 s, a change at 60 s is saved at the end of its frame, and another at 60.5 s
    // waits until 62 s. An ending run does not wait for the interval.
    if (ending || engine_.time().realNow - lastSaveAt_ >= kSaveInterval) save();
}

void Preferences::sceneChanging(const std::string&, const std::string&) { save(); }

void Preferences::focusChanged(bool focused) {
    if (!focused) save();
}

Preferences& Component::prefs() const { return engine().service<Preferences>(); }

}  // namespace tov
