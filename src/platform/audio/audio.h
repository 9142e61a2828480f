#pragma once
// The game's sound: one device for the whole run, a global volume, the listener's pose, and a pool of
// real voices shared by every playing `AudioSource` (the loudest where the listener stands get one).
//
// Without a sound card (or with `headless`) no device opens: everything still runs, silently, and
// sources keep their own clocks, so `isPlaying()` and `time()` are the same with and without sound.
// Opening a device takes a moment: make the service at start-up (`engine.service<Audio>()`) rather
// than let the first sound of a scene make it.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/voice.h"
#include "platform/math/math.h"
#include "platform/scene/engine.h"

namespace tov {

struct AudioDeviceOptions {
    /// A device by name; empty means the system's default.
    std::string device;
    /// Mix into memory instead of a sound card, read back with `Audio::render()`: for tests.
    bool loopback = false;
    int loopbackRate = 44100;
    /// Real voices to make at most; the device may give fewer.
    int maxVoices = 32;
};

/// Where the listener stands, in world space.
struct ListenerPose {
    Vec3 position{0};
    Quat rotation = kIdentity;
};

class Audio : public Service {
public:
    explicit Audio(Engine& engine);
    ~Audio() override;

    /// Closes the device and opens another. Voices playing are picked up again on the next frame.
    /// An explicit request opens a device even for a headless engine.
    void reopen(const AudioDeviceOptions& options);
    /// Whether a device is open (a sound card, a silent one, or a loopback mix).
    bool hasDevice() const;
    /// The device went away (headphones pulled out): the game goes on silently, and every few seconds
    /// the same device is tried again. Each frame's end notices this by itself.
    void deviceLost();
    bool isLoopback() const;

    /// The listener's volume, 0..1, over everything.
    void setVolume(float volume);
    float volume() const { return volume_; }
    /// The volume of one kind of sound, 0..1, under the listener's.
    void setGroupVolume(SoundGroup group, float volume);
    float groupVolume(SoundGroup group) const { return groups_[int(group)]; }

    /// Real voices the device gave, and how many are playing now.
    int realVoices() const;
    int realVoicesInUse() const;

    /// Loopback only: mixes `frames` frames of what is playing now, as interleaved stereo floats.
    /// Without a loopback device, silence of the same length.
    std::vector<float> render(int frames);
    /// The loopback mix's rate in frames a second.
    int renderRate() const;

    /// The scenes' sound system hands over every voice that exists, once a frame after the objects
    /// have moved; the pool gives real voices to the loudest and updates what the device plays.
    void update(const std::vector<Voice*>& voices, const ListenerPose& listener);
    /// A voice stops or goes away: its real voice, if any, is freed at once.
    void release(Voice& voice);
    /// Order numbers for new voices.
    uint64_t nextVoiceOrder() { return ++voiceOrder_; }

    void frameEnd() override;

    struct Backend;

private:
    void open(const AudioDeviceOptions& options);
    void releaseAll();
    void watchDevice();

    Engine& engine_;
    std::unique_ptr<Backend> backend_;
    AudioDeviceOptions options_;  // what was asked for, to ask again after a loss
    double retryAt_ = -1;         // real seconds; -1: not trying
    float volume_ = 1;
    std::array<float, kSoundGroups> groups_{1, 1, 1, 1};
    uint64_t voiceOrder_ = 0;
};

}  // namespace tov
