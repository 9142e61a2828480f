#pragma once
// A clip: a stretch of motion for one figure or widget, shared by every object that plays it.
// Tracks are found by a path of object names from the animated root ("Hips/Spine/Chest/Neck/Head";
// "" is the root itself), so one clip fits every figure built on the same skeleton.
//
//     auto wave = std::make_shared<Clip>("Wave", 1.2f, false);
//     wave->bone("Hips/Spine/Chest/RightShoulder/RightUpperArm")
//         .rotate(0, euler(0, 0, -80), Ease::Anticipate)
//         .rotate(0.4f, euler(0, 0, -150), Ease::Overshoot);
//     wave->curve("Face", "blendShape.7").key(0.2f, 1, Ease::Smooth);  // a smile
//     wave->event(0.4f, "WaveSound");

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/curve.h"

namespace tov {

class Object;

/// Sets one animated number on an object: a blend-shape weight, a widget's alpha, anything.
using PropertySetter = std::function<void(Object&, float)>;

/// The local rotation, position and scale keys of one bone. Channels without keys are not driven.
struct BoneTrack {
    std::string path;
    std::vector<QuatKey> rotation;
    std::vector<VecKey> position;  ///< local, metres
    std::vector<VecKey> scale;

    // Adders that keep the keys sorted by time, for building clips in code.
    BoneTrack& rotate(float time, Quat value, Ease ease = Ease::Linear);
    BoneTrack& move(float time, Vec3 value, Ease ease = Ease::Linear);
    BoneTrack& resize(float time, Vec3 value, Ease ease = Ease::Linear);
};

/// A number over time, applied through a setter or through a property known by name (see
/// AnimatedProperties).
struct FloatTrack {
    std::string path;
    std::string property;  ///< a registered name; ignored when `setter` is given
    PropertySetter setter;
    std::vector<FloatKey> keys;
    /// The value while another clip that lacks this track is blended in.
    float rest = 0;

    FloatTrack& key(float time, float value, Ease ease = Ease::Linear);
};

/// Something that happens at a moment of a clip: a footstep, the instant a blow lands.
struct ClipEvent {
    float time = 0;  ///< seconds from the clip's start
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

/// The optional argument of an event.
struct EventArgs {
    int i = 0;
    float f = 0;
    std::string s;
};

class Clip {
public:
    Clip(std::string name, float length, bool loop = false);

    const std::string& name() const { return name_; }
    /// Seconds.
    float length() const { return length_; }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }

    /// The track of the bone at `path`, made on first use. A track reference lasts until the next
    /// track is added.
    BoneTrack& bone(const std::string& path);
    /// A number track applied through a registered property name.
    FloatTrack& curve(const std::string& path, const std::string& property);
    /// A number track applied through a setter of its own.
    FloatTrack& curve(const std::string& path, PropertySetter setter);
    void event(float time, std::string name, EventArgs args = {});

    const std::vector<BoneTrack>& bones() const { return bones_; }
    const std::vector<FloatTrack>& curves() const { return curves_; }
    /// Sorted by time.
    const std::vector<ClipEvent>& events() const { return events_; }

    /// Seconds into the clip at a normalized time (1 = one length): wrapped for a loop, held at the
    /// ends otherwise.
    float secondsAt(double normalized) const;

    /// Calls `fire` for each event the clip passes going from normalized time `from` to `to` (either
    /// way, any number of loops). The moment `from` itself counts only when `includeStart` is set,
    /// which it is for the first step of a play, so each pass fires each event exactly once.
    void eventsBetween(double from, double to, bool includeStart,
                       const std::function<void(const ClipEvent&)>& fire) const;

    /// Drops the keys a clip sampled from a table need not hold: one in the middle of a stretch
    /// where a channel keeps the same value (neither it nor the key before easing as a spline), and
    /// the room the lists grew into. It samples the same after as before.
    void compact();

private:
    std::string name_;
    float length_;
    bool loop_;
    std::vector<BoneTrack> bones_;
    std::vector<FloatTrack> curves_;
    std::vector<ClipEvent> events_;
};

using ClipRef = std::shared_ptr<const Clip>;

}  // namespace tov
