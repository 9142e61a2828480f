#pragma once
// Sound in a scene: sources on objects, and the listener (on the camera) that hears them.
//
//     camera.add<AudioListener>();
//     auto& steps = kyoko.add<AudioSource>();
//     steps.spatialBlend = 1;
//     steps.playOneShot(synth::makeFootstep(synth::Surface::Wood, random().next()));
//
//     auto& music = menu.add<AudioSource>();
//     music.clip = streamWav(assets + "/music/menu.wav");
//     music.loop = music.playOnEnable = true;

#include <memory>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/clip.h"
#include "platform/audio/voice.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace tov {

/// Plays a clip from its object's position. Whether it plays, and how far it is, comes from the game's
/// own clock of real time: a clip that does not loop ends after length / pitch seconds, whether or not a
/// sound card is there, and the game's time scale does not slow it (set the pitch for that).
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    /// Which volume of the settings it answers to.
    SoundGroup group = SoundGroup::Effects;
    float volume = 1;  ///< 0..1
    /// Playback speed: 2 plays twice as fast, an octave higher; 0.5 a slow, lowered version.
    float pitch = 1;
    bool loop = false;
    /// Starts the clip whenever the component is enabled.
    bool playOnEnable = false;
    /// 0: heard in the head at full volume wherever it is (music, the interface); 1: placed in space.
    /// Only mono clips take a direction; stereo ones keep their own left and right, fading with distance.
    float spatialBlend = 0;
    float minDistance = 1;   ///< metres within which it is at full volume
    float maxDistance = 30;  ///< metres beyond which it is not heard

    /// Plays `clip` from the start. Does nothing without a clip or while the component is off.
    void play();
    /// Stops the clip and every one-shot of this source.
    void stop();
    void pause();
    void unpause();
    /// True from `play()` until the clip ends or is stopped; false while paused.
    bool isPlaying() const { return main_.playing && !main_.paused; }
    bool isPaused() const { return main_.playing && main_.paused; }
    /// Seconds into the clip (clip time: at pitch 2 it runs twice as fast as the wall clock).
    float time() const { return float(main_.playhead); }
    void setTime(float seconds);
    /// Plays `shot` once over whatever this source is playing, at `volume * volumeScale`. One-shots
    /// overlap one another and end by themselves.
    void playOneShot(AudioClipPtr shot, float volumeScale = 1);
    int oneShotsPlaying() const { return int(oneShots_.size()); }
    /// Whether the main clip is heard through one of the device's real voices now.
    bool hasRealVoice() const { return main_.slot >= 0; }

    /// For the scene's sound system: moves the clocks on, then lists the voices that exist.
    void advance(double realSeconds);
    void collectVoices(std::vector<Voice*>& out);

private:
    void onEnable() override;
    void onDisable() override;
    void syncVoice(Voice& v, float volumeScale) const;

    Voice main_;
    struct Shot {
        Voice voice;
        float volumeScale = 1;
    };
    std::vector<std::unique_ptr<Shot>> oneShots_;  // stable addresses: the device holds voice pointers
};

/// Where the game is heard from: put one on the camera. The first enabled one in the scene counts.
class AudioListener : public Component {};

/// The scene's side of sound: moves every source's clock at the start of a frame (so a clip started
/// during a frame counts from that frame's end), and at its end, once everything including the camera
/// has moved, hands the voices to the device.
class AudioScene : public SceneSystem {
public:
    explicit AudioScene(Scene& scene) : SceneSystem(scene) {}
    void update(SystemPhase phase, float dt) override;
    void unload() override;
    /// The end of a frame: where each voice is and how loud, to the device. `Audio` calls it.
    void hear();

    void add(AudioSource& source);
    void remove(AudioSource& source);
    /// The listener's pose this frame: the first enabled listener, else the origin facing +Z.
    ListenerPose listenerPose() const;

private:
    std::vector<AudioSource*> sources_;  // enabled ones, in the order they were enabled
    std::vector<Voice*> voices_;
};

}  // namespace tov
