#pragma once
// Plays named clips on an object's bones without a state machine: scripted moments where two
// figures act together, and simple objects with a clip or two. While a clip plays the player is the
// pose driver of the bones it keys; when the clip ends or is stopped, the pose stays and the bones
// are let go. The game switches a figure's Animator off while a clip plays.

#include <string>
#include <vector>

#include "platform/animation/events.h"
#include "platform/animation/pose.h"
#include "platform/scene/component.h"

namespace tov {

class ClipPlayer : public Component {
public:
    /// Playback speed; 1 plays a clip at its own pace.
    float speed = 1;

    /// Adds a clip under `name` (its own name when empty).
    void add(ClipRef clip, const std::string& name = "");
    bool has(const std::string& name) const;

    /// Starts a clip from its beginning. An unknown name logs an error.
    void play(const std::string& name);
    /// Starts a clip from its beginning, blending over `seconds` from the pose the bones have now.
    void crossFade(const std::string& name, float seconds);
    /// Whether a clip is playing: a clip that does not loop stops at its end.
    bool isPlaying() const { return playing_; }
    bool isPlaying(const std::string& name) const;
    /// Stops where it is: the pose stays and the bones are let go.
    void stop();
    /// Name of the clip playing (or played last), and how far through it (1 = its end).
    const std::string& clipName() const;
    double normalizedTime() const { return time_; }

    template <class F>
    void bindEvent(const std::string& name, F handler) {
        events_.bind(name, std::move(handler));
    }
    void ignoreEvent(const std::string& name) { events_.ignore(name); }

    /// Advances by `seconds` and poses the bones. The animation system calls it.
    void evaluate(float seconds);

protected:
    void onCreate() override;
    void onDisable() override { stop(); }

private:
    struct Named {
        std::string name;
        ClipRef clip;
    };
    int indexOf(const std::string& name) const;
    void start(int index, float fadeSeconds);

    std::vector<Named> clips_;
    int current_ = -1;
    double time_ = 0;
    bool fresh_ = true;
    bool playing_ = false;
    float fade_ = 0, fadeLength_ = 0;  // seconds
    Rig rig_;
    std::vector<unsigned char> parts_, values_;
    Pose pose_, from_, blended_;
    EventRelay events_;
};

}  // namespace tov
