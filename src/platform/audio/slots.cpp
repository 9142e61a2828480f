// The real voices: starting a game voice on one at its play head, keeping it in step each frame, and
// feeding long clips through a queue of buffers.

#include <cmath>
#include <cstring>

#include "platform/audio/backend.h"
#include "platform/log/log.h"

namespace tov {

namespace {
constexpr int64_t kStreamFrames = 8192;  // about 0.19 s at 44.1 kHz; four of them ride out a slow frame
constexpr double kStreamAfterSeconds = 10;
constexpr int kFadeUpdates = 3;  // at 60 frames a second, 50 ms: longer than the mixer's period
constexpr int64_t kRampFrames =
    661;  // 15 ms at 44.1 kHz: too short to hear as a fade, long enough not to click

// Scales the start of a stream's first buffers, held in `bytes` as floats or 16-bit samples, from silence
// up to full over its first kRampFrames frames; `done` counts the frames of the stream already queued.
void rampIn(char* bytes, bool isFloat, int channels, int64_t frames, int64_t done) {
    for (int64_t f = 0; f < frames && done + f < kRampFrames; ++f) {
        float gain = float(done + f) / float(kRampFrames);
        for (int c = 0; c < channels; ++c) {
            size_t i = size_t(f * channels + c);
            if (isFloat) {
                float v;
                std::memcpy(&v, bytes + i * 4, 4);
                v *= gain;
                std::memcpy(bytes + i * 4, &v, 4);
            } else {
                int16_t v;
                std::memcpy(&v, bytes + i * 2, 2);
                v = int16_t(std::lround(float(v) * gain));
                std::memcpy(bytes + i * 2, &v, 2);
            }
        }
    }
}
}  // namespace

bool Audio::Backend::streams(const AudioClip& clip) {
    return clip.streamsFromFile() || clip.length() > kStreamAfterSeconds || clip.hasLoopPoints();
}

ALenum Audio::Backend::formatOf(const AudioClip& clip) const {
    bool stereo = clip.channels() == 2;
    if (clip.format() == SampleFormat::Float32 && floatBuffers)
        return stereo ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32;
    return stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

void Audio::Backend::appendSamples(const AudioClip& clip, int64_t from, int64_t frames) {
    size_t at = scratch.size();
    scratch.resize(at + size_t(frames) * clip.bytesPerFrame());
    char* bytes = scratch.data() + at;
    clip.read(from, frames, bytes);
    if (clip.format() != SampleFormat::Float32 || floatBuffers) return;
    // The device takes no floats: rewrite them as 16-bit in place (each result lands at or before
    // the float it came from, so nothing is overwritten before it is read).
    size_t count = size_t(frames) * size_t(clip.channels());
    for (size_t i = 0; i < count; ++i) {
        float v;
        std::memcpy(&v, bytes + i * 4, 4);
        auto s = int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767));
        std::memcpy(bytes + i * 2, &s, 2);
    }
    scratch.resize(at + count * 2);
}

ALuint Audio::Backend::bufferFor(const AudioClipPtr& clip) {
    auto it = clipBuffers.find(clip->id());
    if (it != clipBuffers.end()) return it->second.buffer;
    ClipBuffer cb{clip, 0};
    alGenBuffers(1, &cb.buffer);
    scratch.clear();
    appendSamples(*clip, 0, clip->frames());
    alBufferData(cb.buffer, formatOf(*clip), scratch.data(), ALsizei(scratch.size()), clip->sampleRate());
    clipBuffers[clip->id()] = cb;
    return cb.buffer;
}

// Queues the next stretch of the clip, jumping back to the loop start at the loop's end. False when
// a clip that does not loop has nothing left.
bool Audio::Backend::fill(Slot& slot, const Voice& voice, ALuint buffer) {
    const AudioClip& clip = *voice.clip;
    int64_t end = voice.loop ? clip.loopEnd() : clip.frames();
    int64_t queued = 0;
    scratch.clear();
    while (queued < kStreamFrames) {
        if (slot.cursor >= end) {
            if (!voice.loop) break;
            slot.cursor = clip.loopStart();
        }
        int64_t take = std::min(kStreamFrames - queued, end - slot.cursor);
        appendSamples(clip, slot.cursor, take);
        slot.cursor += take;
        queued += take;
    }
    if (queued == 0) return false;
    bool isFloat = clip.format() == SampleFormat::Float32 && floatBuffers;
    if (slot.started < kRampFrames) rampIn(scratch.data(), isFloat, clip.channels(), queued, slot.started);
    slot.started += queued;
    alBufferData(buffer, formatOf(clip), scratch.data(), ALsizei(scratch.size()), clip.sampleRate());
    alSourceQueueBuffers(slot.source, 1, &buffer);
    return true;
}

void Audio::Backend::bind(Slot& slot, Voice& voice) {
    slot.owner = &voice;
    slot.clip = voice.clip;
    const AudioClip& clip = *voice.clip;
    int64_t frame = std::clamp<int64_t>(int64_t(voice.playhead * clip.sampleRate()), 0, clip.frames() - 1);
    slot.streaming = streams(clip);
    alSourcei(slot.source, AL_BUFFER, 0);
    if (slot.streaming) {
        alSourcei(slot.source, AL_LOOPING, AL_FALSE);
        slot.cursor = frame;
        slot.started = 0;
        slot.idle.assign(slot.buffers.begin(), slot.buffers.end());
        pump(slot, voice);
    } else {
        alSourcei(slot.source, AL_BUFFER, ALint(bufferFor(voice.clip)));
        alSourcei(slot.source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
        alSourcei(slot.source, AL_SAMPLE_OFFSET, ALint(frame));
    }
    alSourcePlay(slot.source);
}

void Audio::Backend::fadeOut(Slot& slot) {
    slot.owner = nullptr;  // the owner's own slot number is for the caller to clear
    slot.fading = kFadeUpdates;
    alSourcef(slot.source, AL_GAIN, 0);
}

void Audio::Backend::finishFades() {
    for (Slot& s : slots)
        if (s.fading > 0 && --s.fading == 0) unbind(s);
}

void Audio::Backend::unbind(Slot& slot) {
    slot.fading = 0;
    slot.owner = nullptr;  // the owner's own slot number is for the caller to clear
    alSourceStop(slot.source);
    alSourcei(slot.source, AL_BUFFER, 0);  // also empties a stream's queue
    slot.idle.assign(slot.buffers.begin(), slot.buffers.end());
    slot.clip.reset();
}

void Audio::Backend::refresh(Slot& slot, const Voice& voice, float gain, Vec3 direction) {
    alSourcef(slot.source, AL_GAIN, gain);
    alSourcef(slot.source, AL_PITCH, voice.effectivePitch());
    alSource3f(slot.source, AL_POSITION, direction.x, direction.y, direction.z);
    if (!slot.streaming) alSourcei(slot.source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
}

void Audio::Backend::pump(Slot& slot, const Voice& voice) {
    ALint processed = 0;
    alGetSourcei(slot.source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
        ALuint done = 0;
        alSourceUnqueueBuffers(slot.source, 1, &done);
        slot.idle.push_back(done);
    }
    while (!slot.idle.empty() && fill(slot, voice, slot.idle.back())) slot.idle.pop_back();
    // A frame long enough to drain the queue stops the voice; the game's clock says it goes on.
    ALint state = 0, queued = 0;
    alGetSourcei(slot.source, AL_SOURCE_STATE, &state);
    alGetSourcei(slot.source, AL_BUFFERS_QUEUED, &queued);
    if (state == AL_STOPPED && queued > 0) alSourcePlay(slot.source);
}

void Audio::Backend::checkErrors() {
    if (ALenum e = alGetError(); e != AL_NO_ERROR)
        log::error("the sound device refused a call: {}", alGetString(e));
}

void Audio::Backend::sweepBuffers() {
    for (auto it = clipBuffers.begin(); it != clipBuffers.end();) {
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.buffer);
            it = clipBuffers.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace tov
