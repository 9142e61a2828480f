#pragma once
// What clips drive under one animated root: its bones and animated numbers ("channels"), with the
// values they had when first bound, and poses over those channels that layers and fades blend.

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/scene/object.h"

namespace tov {

/// Which parts of a bone's transform some clip keys.
enum ChannelPart : unsigned char { kPartPosition = 1, kPartRotation = 2, kPartScale = 4 };

/// Local transforms of the bone channels and values of the number channels of one rig.
struct Pose {
    std::vector<Vec3> position;
    std::vector<Quat> rotation;
    std::vector<Vec3> scale;
    std::vector<float> value;
    /// Per bone, the parts the clips sampled into this pose keyed (ChannelPart bits); per number, 0 or 1.
    std::vector<unsigned char> keyed, valueKeyed;
};

class Rig {
public:
    struct Bone {
        std::string path;
        Ref<Object> target;  ///< empty when no object has the path: the channel is skipped
        Vec3 restPosition{0};
        Quat restRotation{1, 0, 0, 0};
        Vec3 restScale{1};
    };
    struct Value {
        std::string path;
        std::string property;  ///< empty for a track's own setter
        Ref<Object> target;
        PropertySetter setter;  ///< null when the property is unknown
        float rest = 0;
    };
    /// For one clip, the channel of each of its tracks.
    struct ClipMap {
        std::vector<int> bones, values;
    };

    /// Forgets every channel; later binds resolve paths under `root`.
    void reset(Object* root);
    Object* root() const { return root_.get(); }
    /// The channels of a clip's tracks, adding channels (and capturing their rest) on first sight.
    /// The rig keeps the clip alive.
    const ClipMap& bind(const ClipRef& clip);
    /// Marks in `parts` and `values` (grown to the channel count) the channels `clip` keys.
    void mark(const ClipRef& clip, std::vector<unsigned char>& parts, std::vector<unsigned char>& values);
    const std::vector<Bone>& bones() const { return bones_; }
    const std::vector<Value>& values() const { return values_; }

    /// Fills `pose` with the rest values (or, for additive poses, with no change at all).
    void restPose(Pose& pose, bool additive = false) const;
    /// Samples `clip` at `seconds` into `pose` over the channels it keys.
    void sample(const ClipRef& clip, float seconds, Pose& pose);
    /// Writes to the objects the bone parts and numbers marked in `parts` and `values`.
    void apply(const Pose& pose, const std::vector<unsigned char>& parts,
               const std::vector<unsigned char>& values) const;
    /// Sets `driver` as the pose driver of the bones marked in `parts`, or (off) clears it where it is
    /// still `driver`.
    void drive(const void* driver, bool on, const std::vector<unsigned char>& parts) const;
    /// The current local transforms of the bound objects, as a pose.
    void capture(Pose& pose) const;

private:
    int boneChannel(const std::string& path);
    int valueChannel(const FloatTrack& track);
    Object* resolve(const std::string& path) const;

    Ref<Object> root_;
    std::vector<Bone> bones_;
    std::vector<Value> values_;
    struct Bound {
        ClipRef clip;  // held so that no other clip takes its address
        ClipMap map;
    };
    std::unordered_map<const Clip*, Bound> maps_;
};

/// Blends `b` into `a` by `t` (0: a, 1: b), channel by channel. With weights per bone (a layer's
/// mask), each channel blends by t times its weight.
void blendPose(Pose& a, const Pose& b, float t, const std::vector<float>* boneWeights = nullptr,
               const std::vector<float>* valueWeights = nullptr);
/// Adds the change `delta` (an additive pose) onto `a` by `t`.
void addPose(Pose& a, const Pose& delta, float t, const std::vector<float>* boneWeights = nullptr,
             const std::vector<float>* valueWeights = nullptr);
/// Turns `sampled` into its change from `reference`, for additive layers.
void makeDelta(Pose& sampled, const Pose& reference);

}  // namespace tov
