// The pool of real voices: each frame the loudest voices where the listener stands get one.

#include "platform/audio/audio.h"

#include <algorithm>
#include <unordered_set>

#include "platform/audio/backend.h"

namespace tov {

namespace {

struct Heard {
    Voice* voice;
    float gain;
    Vec3 direction;  // listener-relative, in the library's right-handed axes
};

// How loud a voice arrives and from where. In between 2D and 3D the direction swings from straight
// ahead toward the source and the distance fades in.
Heard hear(Voice& v, const ListenerPose& listener) {
    Vec3 local = glm::inverse(listener.rotation) * (v.position - listener.position);
    float metres = length(local);
    Vec3 toward = metres > 1e-4f ? local / metres : kForward;
    float blend = clamp01(v.spatialBlend);
    Vec3 dir = normalized(lerp(kForward, toward, blend));
    if (length(dir) < 0.5f) dir = kForward;
    float gain = v.volume * lerp(1.0f, distanceGain(metres, v.minDistance, v.maxDistance), blend);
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

}  // namespace

void Audio::setVolume(float volume) { volume_ = clamp01(volume); }

void Audio::update(const std::vector<Voice*>& voices, const ListenerPose& listener) {
    std::vector<Heard> heard;
    heard.reserve(voices.size());
    for (Voice* v : voices) heard.push_back(hear(*v, listener));
    if (!backend_) {
        for (Voice* v : voices) v->slot = -1;
        return;
    }
    backend_->use();
    backend_->finishFades();
    alListenerf(AL_GAIN, volume_);
    for (Voice* v : voices)  // a slot number left from before a reopen, or from another device
        if (v->slot >= 0 &&
            (size_t(v->slot) >= backend_->slots.size() || backend_->slots[size_t(v->slot)].owner != v))
            v->slot = -1;
    std::sort(heard.begin(), heard.end(), louder);
    size_t winners = 0;
    while (winners < heard.size() && winners < backend_->slots.size() && heard[winners].gain > kInaudible)
        ++winners;

    // Free the real voices of those that lost theirs, or that are gone without saying so.
    std::unordered_set<const Voice*> present(voices.begin(), voices.end()), keep;
    for (size_t i = 0; i < winners; ++i) keep.insert(heard[i].voice);
    for (size_t i = 0; i < backend_->slots.size(); ++i) {
        Slot& s = backend_->slots[i];
        if (!s.owner) continue;
        bool holds = present.count(s.owner) && s.owner->slot == int(i);
        if (holds && keep.count(s.owner)) continue;
        if (holds) s.owner->slot = -1;
        backend_->fadeOut(s);
    }
    for (size_t i = 0; i < winners; ++i) {
        Voice& v = *heard[i].voice;
        if (v.slot < 0) {
            auto free = std::find_if(backend_->slots.begin(), backend_->slots.end(),
                                     [](const Slot& s) { return s.free(); });
            if (free == backend_->slots.end()) continue;  // one is still fading: next frame
            v.slot = int(free - backend_->slots.begin());
            backend_->bind(*free, v);
        }
        Slot& s = backend_->slots[size_t(v.slot)];
        backend_->refresh(s, v, heard[i].gain, heard[i].direction);
        if (s.streaming) backend_->pump(s, v);
    }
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
    if (!backend_) return;
    backend_->use();
    backend_->sweepBuffers();
    Backend::checkErrors();
}

}  // namespace tov
