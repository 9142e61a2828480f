#pragma once
// One sound being played: a clip and a play head kept by the game's own clock. Many voices share a few
// real ones of the sound device; a voice without one keeps its clock and is simply not heard.

#include <cstdint>

#include "platform/audio/clip.h"
#include "platform/math/math.h"

namespace tov {

/// Kinds of sound, each with its own volume in the settings.
enum class SoundGroup { Effects, Music, Voices, Interface };
inline constexpr int kSoundGroups = 4;

struct Voice {
    AudioClipPtr clip;
    /// Seconds into the clip (clip time: at pitch 2 it runs twice as fast as real time).
    double playhead = 0;
    bool playing = false;
    bool paused = false;
    bool loop = false;

    // Set each frame from the source that owns the voice.
    SoundGroup group = SoundGroup::Effects;
    float volume = 1;
    float pitch = 1;
    float spatialBlend = 0;  ///< 0: heard in the head, 1: placed in space
    float minDistance = 1;   ///< metres
    float maxDistance = 50;  ///< metres
    Vec3 position{0};

    /// What the device heard last frame: loudness 0..1 after distance, and the real voice held (-1: none).
    float audibility = 0;
    int slot = -1;
    /// Creation order, so that equal voices are ranked the same way on every run.
    uint64_t order = 0;

    /// Playback speed as the clock and the device use it.
    float effectivePitch() const { return std::clamp(pitch, kMinPitch, kMaxPitch); }
    bool audible() const { return playing && !paused && clip; }
    /// Moves the play head by `realSeconds`; loops or ends the voice at the clip's end.
    void advance(double realSeconds);

    static constexpr float kMinPitch = 0.01f, kMaxPitch = 8.0f;
};

/// Loudness 0..1 at `metres` from the listener: full inside `minDistance`, then falling gently (as
/// min/d) and faded smoothly to nothing at `maxDistance`.
float distanceGain(float metres, float minDistance, float maxDistance);

}  // namespace tov
