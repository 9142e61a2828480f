/*
 * Holds a clip's keys and events and answers two questions about normalized play time: which
 * second of the clip it shows, and which events lie between two such times. Keys and events may be
 * added in any order and are kept sorted by time; compact trims them once the clip is built. Play
 * time counts whole lengths, so a loop's third pass runs from 2 to 3.
 */
#include "platform/animation/clip.h"

#include <algorithm>
#include <cmath>

namespace tov {

namespace {
// upper_bound puts a key behind those of the same time, so equal times keep the order they were
// added in.
template <class K>
void insertSorted(std::vector<K>& keys, K key) {
    auto at =
        std::upper_bound(keys.begin(), keys.end(), key.time, [](float t, const K& k) { return t < k.time; });
    keys.insert(at, std::move(key));
}
}  // namespace

BoneTrack& BoneTrack::rotate(float time, Quat value, Ease ease) {
    insertSorted(rotation, QuatKey{time, glm::normalize(value), ease});
    return *this;
}

BoneTrack& BoneTrack::move(float time, Vec3 value, Ease ease) {
    insertSorted(position, VecKey{time, value, ease});
    return *this;
}

BoneTrack& BoneTrack::resize(float time, Vec3 value, Ease ease) {
    insertSorted(scale, VecKey{time, value, ease});
    return *this;
}

FloatTrack& FloatTrack::key(float time, float value, Ease ease) {
    insertSorted(keys, FloatKey{time, value, ease});
    return *this;
}

namespace {
// A key between two of the same value adds nothing, unless a spline bends through it: the
// stretch from the key before to the key after holds that value either way.
template <class K>
void dropHeldKeys(std::vector<K>& keys) {
    if (keys.size() > 2) {
        size_t kept = 1;
        for (size_t i = 1; i + 1 < keys.size(); ++i) {
            // The key before is the last one kept, not the last one read. Values 1, 1, 1, 2 become
            // 1, 1, 2: the third key stays because the change starts there.
            const K &before = keys[kept - 1], &key = keys[i], &after = keys[i + 1];
            bool held = before.value == key.value && key.value == after.value && before.ease != Ease::Cubic &&
                        key.ease != Ease::Cubic;
            if (!held) keys[kept++] = key;
        }
        keys[kept++] = keys.back();
        keys.resize(kept);
    }
    keys.shrink_to_fit();
}
}  // namespace

void Clip::compact() {
    for (BoneTrack& b : bones_) {
        dropHeldKeys(b.rotation);
        dropHeldKeys(b.position);
        dropHeldKeys(b.scale);
    }
    for (FloatTrack& c : curves_) dropHeldKeys(c.keys);
    // Shrinking can move the tracks, so a reference from bone or curve must not be used after it.
    bones_.shrink_to_fit();
    curves_.shrink_to_fit();
    events_.shrink_to_fit();
}

Clip::Clip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(std::max(length, 0.0f)), loop_(loop) {}

BoneTrack& Clip::bone(const std::string& path) {
    for (auto& b : bones_)
        if (b.path == path) return b;
    bones_.push_back(BoneTrack{path});
    return bones_.back();
}

FloatTrack& Clip::curve(const std::string& path, const std::string& property) {
    for (auto& c : curves_)
        if (c.path == path && c.property == property && !c.setter) return c;
    curves_.push_back(FloatTrack{path, property});
    return curves_.back();
}

FloatTrack& Clip::curve(const std::string& path, PropertySetter setter) {
    // Setters are not matched against earlier ones, so each call adds a track.
    curves_.push_back(FloatTrack{path, "", std::move(setter)});
    return curves_.back();
}

void Clip::event(float time, std::string name, EventArgs args) {
    insertSorted(events_, ClipEvent{time, std::move(name), args.i, args.f, std::move(args.s)});
}

float Clip::secondsAt(double normalized) const {
    if (loop_) {
        // floor wraps negative times too: -0.25 becomes 0.75. A time of exactly 1 shows second 0
        // again.
        double frac = normalized - std::floor(normalized);
        return float(frac) * length_;
    }
    return float(std::clamp(normalized, 0.0, 1.0)) * length_;
}

void Clip::eventsBetween(double from, double to, bool includeStart,
                         const std::function<void(const ClipEvent&)>& fire) const {
    if (events_.empty()) return;
    if (!loop_) {
        // Past the end both times clamp to 1, so a finished clip does not fire its last event
        // again.
        from = std::clamp(from, 0.0, 1.0);
        to = std::clamp(to, 0.0, 1.0);
    }
    if (from == to && !includeStart) return;
    bool forward = to >= from;
    double lo = forward ? from : to, hi = forward ? to : from;
    // The side play comes from is open and the side it reaches is closed, so an event on the
    // border of two steps fires once, in the earlier one.
    bool loClosed = forward ? includeStart : true;
    bool hiClosed = forward ? true : includeStart;
    // Each pass k of the loop holds each event once, at k + its fraction of the length.
    auto at = [&](const ClipEvent& e) { return length_ > 0 ? double(e.time) / length_ : 0.0; };
    // Starts one pass further back, as an event at the very end of pass 1 lies at 2.0, where pass
    // 2 begins.
    long long first = loop_ ? (long long)std::floor(lo) - 1 : 0;
    long long last = loop_ ? (long long)std::floor(hi) : 0;
    auto inside = [&](double x) { return (loClosed ? x >= lo : x > lo) && (hiClosed ? x <= hi : x < hi); };
    std::vector<const ClipEvent*> passed;
    // From 0.9 to 1.2, an event at a tenth of the length is found at 1.1, with k = 1.
    for (long long k = first; k <= last; ++k)
        for (const ClipEvent& e : events_)
            if (inside(double(k) + at(e))) passed.push_back(&e);
    // Played backwards, the later events are met first.
    if (!forward) std::reverse(passed.begin(), passed.end());
    for (const ClipEvent* e : passed) fire(*e);
}

}  // namespace tov
