// The pool of real voices: each frame the loudest voices where the listener stands get one.

#include "platform/audio/audio.h"

#include <algorithm>
#include <unordered_set>

#include "platform/audio/backend.h"
#include "platform/audio/source.h"

namespace tov {

namespace {

struct Heard {
    Voice* voice;
    float gain;
    Vec3 direction;  // listener-relative, in the library's right-handed axes
};

// How loud a voice arrives and from where. In between 2D and 3D the direction swings from straight
// ahead toward the source and the distance fades in.
Heard hear(Voice& v, const ListenerPose& listener, float groupVolume) {
    Vec3 local = glm::inverse(listener.rotation) * (v.position - listener.position);
    float metres = length(local);
    Vec3 toward = metres > 1e-4f ? local / metres : kForward;
    float blend = clamp01(v.spatialBlend);
    Vec3 dir = normalized(lerp(kForward, toward, blend));
    if (length(dir) < 0.5f) dir = kForward;
    float gain =
        groupVolume * v.volume * lerp(1.0f, distanceGain(metres, v.minDistance, v.maxDistance), blend);
    v.audibility = v.audible() ? std::max(gain, 0.0f) : 0.0f;
    return {&v, v.audibility, {dir.x, dir.y, -dir.z}};
}

// Loudest first; a voice already sounding wins a tie, then the older one.
bool louder(const Heard& a, const Heard& b) {
    if (a.gain != b.gain) return a.gain > b.gain;
    if ((a.voice->slot >= 0) != (b.voice->slot >= 0)) return a.voice->slot >= 0;
    return a.voice->order < b.voice->order;
}

constexpr float kInaudible = 1e-4f;

// A voice's slot number may be left from before a reopen: it counts only if the slot agrees.
void forgetStaleSlots(Audio::Backend& b, const std::vector<Voice*>& voices) {
    for (Voice* v : voices)
        if (v->slot >= 0 && (size_t(v->slot) >= b.slots.size() || b.slots[size_t(v->slot)].owner != v))
            v->slot = -1;
}

// Sorts loudest first and says how many get a real voice.
size_t rank(std::vector<Heard>& heard, size_t slots) {
    std::sort(heard.begin(), heard.end(), louder);
    size_t winners = 0;
    while (winners < heard.size() && winners < slots && heard[winners].gain > kInaudible) ++winners;
    return winners;
}

// Fades out the real voices of those that lost theirs, or that are gone without saying so.
void freeLosers(Audio::Backend& b, const std::vector<Voice*>& voices, const std::vector<Heard>& heard,
                size_t winners) {
    std::unordered_set<const Voice*> present(voices.begin(), voices.end()), keep;
    for (size_t i = 0; i < winners; ++i) keep.insert(heard[i].voice);
    for (size_t i = 0; i < b.slots.size(); ++i) {
        Slot& s = b.slots[i];
        if (!s.owner) continue;
        bool holds = present.count(s.owner) && s.owner->slot == int(i);
        if (holds && keep.count(s.owner)) continue;
        if (holds) s.owner->slot = -1;
        b.fadeOut(s);
    }
}

// Gives a winner a real voice if it has none (when one is free: a fading one frees up in a frame or
// two), then brings what the device plays up to date.
void sound(Audio::Backend& b, const Heard& h) {
    Voice& v = *h.voice;
    if (v.slot < 0) {
        auto free = std::find_if(b.slots.begin(), b.slots.end(), [](const Slot& s) { return s.free(); });
        if (free == b.slots.end()) return;
        v.slot = int(free - b.slots.begin());
        b.bind(*free, v);
    }
    Slot& s = b.slots[size_t(v.slot)];
    b.refresh(s, v, h.gain, h.direction);
    if (s.streaming) b.pump(s, v);
}

}  // namespace

void Audio::setVolume(float volume) { volume_ = clamp01(volume); }
void Audio::setGroupVolume(SoundGroup group, float volume) { groups_[size_t(group)] = clamp01(volume); }

void Audio::update(const std::vector<Voice*>& voices, const ListenerPose& listener) {
    std::vector<Heard> heard;
    heard.reserve(voices.size());
    for (Voice* v : voices) heard.push_back(hear(*v, listener, groups_[size_t(v->group)]));
    if (!backend_) {
        for (Voice* v : voices) v->slot = -1;
        return;
    }
    backend_->use();
    backend_->finishFades();
    alListenerf(AL_GAIN, volume_);
    forgetStaleSlots(*backend_, voices);
    size_t winners = rank(heard, backend_->slots.size());
    freeLosers(*backend_, voices, heard, winners);
    for (size_t i = 0; i < winners; ++i) sound(*backend_, heard[i]);
    Backend::checkErrors();
}

void Audio::release(Voice& voice) {
    if (voice.slot < 0) return;
    if (backend_ && size_t(voice.slot) < backend_->slots.size()) {
        Slot& s = backend_->slots[size_t(voice.slot)];
        if (s.owner == &voice) {
            backend_->use();
            backend_->fadeOut(s);
        }
    }
    voice.slot = -1;
}

void Audio::releaseAll() {
    if (!backend_) return;
    backend_->use();
    for (Slot& s : backend_->slots)
        if (s.owner || s.fading) backend_->unbind(s);
}

void Audio::frameEnd() {
    watchDevice();
    if (Scene* scene = engine_.scene())
        if (auto* sounds = scene->findSystem<AudioScene>()) sounds->hear();
    if (!backend_) return;
    backend_->use();
    backend_->sweepBuffers();
    Backend::checkErrors();
}

}  // namespace tov
