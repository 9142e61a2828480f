#pragma once
// Inside the sound module only: the device, its real voices and the buffers they play. This is the one
// place that sees the sound library; the public headers speak of clips and voices.

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio.h"

namespace tov {

/// One real voice of the device, lent to a game voice while it is among the loudest.
struct Slot {
    ALuint source = 0;
    Voice* owner = nullptr;
    /// Held while the slot plays it, fading included, so that its buffer outlives the game's last use.
    AudioClipPtr clip;
    // A long clip (music) or one with loop points is fed through a short queue of buffers, so that
    // starting it never copies minutes of samples at once and its loop can start after an intro.
    bool streaming = false;
    std::array<ALuint, 4> buffers{};
    std::vector<ALuint> idle;
    int64_t cursor = 0;  ///< next frame of the clip to queue
    /// Frames queued since the stream started: its first few are ramped up from silence, because music
    /// taken up mid-wave (a loop's start, a seek) would otherwise begin with a click.
    int64_t started = 0;
    /// Updates left before a voice let go of is stopped. Until then it sounds at gain 0, so that the
    /// mixer ramps it down instead of cutting a wave in the middle (a click).
    int fading = 0;
    bool free() const { return owner == nullptr && fading == 0; }
};

/// A clip uploaded whole, kept while the clip lives.
struct ClipBuffer {
    std::weak_ptr<const AudioClip> clip;
    ALuint buffer = 0;
};

struct Audio::Backend {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    int rate = 44100;
    bool floatBuffers = false;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    std::vector<Slot> slots;
    std::unordered_map<uint64_t, ClipBuffer> clipBuffers;
    std::vector<char> scratch;

    /// A device and its voices, or null (with the reason in `why`).
    static std::unique_ptr<Backend> open(const AudioDeviceOptions& options, std::string& why);
    ~Backend();
    /// Makes this device's context the current one: several engines may live in one test program.
    void use();
    /// False once the device has gone away.
    bool connected() const;

    /// Starts `voice` on `slot` at its play head.
    void bind(Slot& slot, Voice& voice);
    /// Lets go of the slot's voice: silenced now, stopped a few updates later.
    void fadeOut(Slot& slot);
    /// Stops at once: for closing the device.
    void unbind(Slot& slot);
    /// Stops the voices whose fade is over.
    void finishFades();
    /// Sets gain, pitch and direction (listener-relative, the library's axes) for this frame.
    void refresh(Slot& slot, const Voice& voice, float gain, Vec3 direction);
    /// Keeps a streaming voice's queue full.
    void pump(Slot& slot, const Voice& voice);
    /// Frees buffers whose clips no longer exist.
    void sweepBuffers();
    /// Logs an error for any call the library refused since the last check: always a fault of ours.
    static void checkErrors();

    static bool streams(const AudioClip& clip);

private:
    ALuint bufferFor(const AudioClipPtr& clip);
    bool fill(Slot& slot, const Voice& voice, ALuint buffer);
    /// Samples [from, from + frames) of the clip in a layout the device takes, appended to `scratch`.
    void appendSamples(const AudioClip& clip, int64_t from, int64_t frames);
    ALenum formatOf(const AudioClip& clip) const;
};

}  // namespace tov
