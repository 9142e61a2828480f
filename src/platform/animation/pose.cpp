/*
 * Gives each animated bone path and number a channel index, and works on poses whose arrays use
 * the same indexes. Binding a clip maps its tracks to channels; sampling then writes the keyed
 * channels into a pose, the free functions blend or add poses, and apply writes the marked
 * channels to the objects. Channels are only appended until reset, so indexes in earlier maps stay
 * valid. A bind can leave existing poses and mark arrays shorter than the channel list, which is
 * why the loops check sizes. Poses that are combined must come from the same rig.
 */
#include "platform/animation/pose.h"

#include "platform/animation/properties.h"
#include "platform/scene/scene.h"

namespace tov {

void Rig::reset(Object* root) {
    root_ = root;
    bones_.clear();
    values_.clear();
    maps_.clear();
}

Object* Rig::resolve(const std::string& path) const {
    Object* root = root_.get();
    if (!root || path.empty()) return root;
    return root->find(path);
}

void Rig::refresh() {
    for (auto& b : bones_) {
        Object* o = resolve(b.path);
        // Rest is read only when an object turns up for a channel that had none. A bone that
        // already had a target keeps its rest, because its transform by now may be one that a clip
        // wrote.
        if (o && !b.target) {
            b.restPosition = o->localPosition();
            b.restRotation = o->localRotation();
            b.restScale = o->localScale();
        }
        b.target = o;
    }
    for (auto& v : values_) v.target = resolve(v.path);
}

int Rig::boneChannel(const std::string& path) {
    for (size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].path == path) return int(i);
    // A path with no object still gets a channel, so every track has an index and refresh can fill
    // in the target later.
    Bone b{path, resolve(path)};
    if (Object* o = b.target.get()) {
        b.restPosition = o->localPosition();
        b.restRotation = o->localRotation();
        b.restScale = o->localScale();
    }
    bones_.push_back(std::move(b));
    return int(bones_.size()) - 1;
}

int Rig::valueChannel(const FloatTrack& track) {
    // Tracks naming the same property of the same object share a channel; a setter of a track's own
    // cannot be compared, so it gets a channel of its own.
    if (!track.setter)
        for (size_t i = 0; i < values_.size(); ++i)
            if (!values_[i].property.empty() && values_[i].path == track.path &&
                values_[i].property == track.property)
                return int(i);
    // The property is left blank for a track with its own setter, which keeps the search above
    // from ever matching that channel.
    Value v{track.path, track.setter ? "" : track.property, resolve(track.path), track.setter, track.rest};
    // An unknown property leaves the setter null and apply passes over it. The channel remains, so
    // later tracks with the same path and property reuse it without another lookup.
    if (!v.setter && root_) {
        auto& props = root_->scene().engine().service<AnimatedProperties>();
        if (const PropertySetter* s = props.find(track.property)) v.setter = *s;
    }
    values_.push_back(std::move(v));
    return int(values_.size()) - 1;
}

const Rig::ClipMap& Rig::bind(const ClipRef& clip) {
    auto it = maps_.find(clip.get());
    if (it != maps_.end()) return it->second.map;
    Bound bound{clip};
    for (auto& t : clip->bones()) bound.map.bones.push_back(boneChannel(t.path));
    for (auto& t : clip->curves()) bound.map.values.push_back(valueChannel(t));
    // The returned reference stays good while more clips are bound, since an unordered_map does
    // not move its elements when it grows. Only reset ends it.
    return maps_.emplace(clip.get(), std::move(bound)).first->second.map;
}

void Rig::mark(const ClipRef& clip, std::vector<unsigned char>& parts, std::vector<unsigned char>& values) {
    // Binding comes first because it may add channels, and the sizes below must include them.
    const ClipMap& map = bind(clip);
    parts.resize(bones_.size(), 0);
    values.resize(values_.size(), 0);
    for (size_t i = 0; i < map.bones.size(); ++i) {
        const BoneTrack& t = clip->bones()[i];
        unsigned char p = (t.position.empty() ? 0 : kPartPosition) |
                          (t.rotation.empty() ? 0 : kPartRotation) | (t.scale.empty() ? 0 : kPartScale);
        // Marks are merged, so calling this for several clips on the same arrays gathers
        // everything they key between them.
        parts[size_t(map.bones[i])] |= p;
    }
    for (size_t i = 0; i < map.values.size(); ++i) values[size_t(map.values[i])] = 1;
}

void Rig::restPose(Pose& pose, bool additive) const {
    size_t n = bones_.size(), m = values_.size();
    pose.position.resize(n);
    pose.rotation.resize(n);
    pose.scale.resize(n);
    pose.keyed.assign(n, 0);
    pose.value.resize(m);
    pose.valueKeyed.assign(m, 0);
    for (size_t i = 0; i < n; ++i) {
        pose.position[i] = additive ? Vec3{0} : bones_[i].restPosition;
        pose.rotation[i] = additive ? kIdentity : bones_[i].restRotation;
        pose.scale[i] = additive ? Vec3{1} : bones_[i].restScale;
    }
    for (size_t i = 0; i < m; ++i) pose.value[i] = additive ? 0 : values_[i].rest;
}

void Rig::sample(const ClipRef& clip, float seconds, Pose& pose) {
    const ClipMap& map = bind(clip);
    // A pose that is too short is refilled entirely with rest values, losing what was sampled into
    // it before. One of full size keeps its contents in the channels this clip does not key, so
    // call restPose first for a fresh start.
    if (pose.position.size() < bones_.size() || pose.value.size() < values_.size()) restPose(pose);
    for (size_t i = 0; i < map.bones.size(); ++i) {
        const BoneTrack& t = clip->bones()[i];
        size_t c = size_t(map.bones[i]);
        if (!t.position.empty()) pose.position[c] = tov::sample(t.position, seconds);
        if (!t.rotation.empty()) pose.rotation[c] = tov::sample(t.rotation, seconds);
        if (!t.scale.empty()) pose.scale[c] = tov::sample(t.scale, seconds, Vec3{1});
        pose.keyed[c] |= (t.position.empty() ? 0 : kPartPosition) | (t.rotation.empty() ? 0 : kPartRotation) |
                         (t.scale.empty() ? 0 : kPartScale);
    }
    for (size_t i = 0; i < map.values.size(); ++i) {
        const FloatTrack& t = clip->curves()[i];
        size_t c = size_t(map.values[i]);
        pose.value[c] = tov::sample(t.keys, seconds, t.rest);
        pose.valueKeyed[c] = 1;
    }
}

void Rig::apply(const Pose& pose, const std::vector<unsigned char>& parts,
                const std::vector<unsigned char>& values) const {
    // Stops at the shortest array: a channel added after the pose or marks were made is not
    // written until they have grown too.
    for (size_t i = 0; i < bones_.size() && i < parts.size() && i < pose.position.size(); ++i) {
        Object* o = bones_[i].target.get();
        if (!o || !parts[i]) continue;
        // A part is set only when it differs from the object's current value. Numbers below have
        // no getter to compare with, so their setter runs on every call.
        if ((parts[i] & kPartPosition) && o->localPosition() != pose.position[i])
            o->setLocalPosition(pose.position[i]);
        if ((parts[i] & kPartRotation) && o->localRotation() != pose.rotation[i])
            o->setLocalRotation(pose.rotation[i]);
        if ((parts[i] & kPartScale) && o->localScale() != pose.scale[i]) o->setLocalScale(pose.scale[i]);
    }
    for (size_t i = 0; i < values_.size() && i < values.size() && i < pose.value.size(); ++i) {
        Object* o = values_[i].target.get();
        if (o && values[i] && values_[i].setter) values_[i].setter(*o, pose.value[i]);
    }
}

void Rig::drive(const void* driver, bool on, const std::vector<unsigned char>& parts) const {
    for (size_t i = 0; i < bones_.size() && i < parts.size(); ++i) {
        Object* o = bones_[i].target.get();
        if (!o || !parts[i]) continue;
        if (on)
            o->setPoseDriver(driver);
        else if (o->poseDriver() == driver)
            o->setPoseDriver(nullptr);
    }
}

void Rig::capture(Pose& pose) const {
    // Only bone transforms are read back. Numbers, the keyed flags and bones without an object
    // keep what the pose held, or the rest state if it was just refilled.
    if (pose.position.size() < bones_.size() || pose.value.size() < values_.size()) restPose(pose);
    for (size_t i = 0; i < bones_.size(); ++i) {
        Object* o = bones_[i].target.get();
        if (!o) continue;
        pose.position[i] = o->localPosition();
        pose.rotation[i] = o->localRotation();
        pose.scale[i] = o->localScale();
    }
}

// ---- blending --------------------------------------------------------------------------------

namespace {
float weightOf(const std::vector<float>* w, size_t i, float t) {
    // A channel beyond the end of the weight list counts as weight 0, so a mask made before a
    // channel was added leaves that channel alone. With t 0.5 and a weight of 0.5 the result is
    // 0.25.
    return w ? t * (i < w->size() ? (*w)[i] : 0) : t;
}
}  // namespace

void blendPose(Pose& a, const Pose& b, float t, const std::vector<float>* boneWeights,
               const std::vector<float>* valueWeights) {
    for (size_t i = 0; i < a.position.size() && i < b.position.size(); ++i) {
        float w = weightOf(boneWeights, i, t);
        // Skipping here also keeps b's keyed bits out of a when b has no influence on the bone.
        if (w <= 0) continue;
        a.position[i] = glm::mix(a.position[i], b.position[i], w);
        a.rotation[i] = glm::normalize(glm::slerp(a.rotation[i], b.rotation[i], w));
        a.scale[i] = glm::mix(a.scale[i], b.scale[i], w);
        a.keyed[i] |= b.keyed[i];
    }
    for (size_t i = 0; i < a.value.size() && i < b.value.size(); ++i) {
        float w = weightOf(valueWeights, i, t);
        if (w <= 0) continue;
        // Going from 2 to 6 by 0.25 gives 3.
        a.value[i] = a.value[i] + (b.value[i] - a.value[i]) * w;
        a.valueKeyed[i] |= b.valueKeyed[i];
    }
}

void addPose(Pose& a, const Pose& delta, float t, const std::vector<float>* boneWeights,
             const std::vector<float>* valueWeights) {
    for (size_t i = 0; i < a.position.size() && i < delta.position.size(); ++i) {
        float w = weightOf(boneWeights, i, t);
        if (w <= 0) continue;
        a.position[i] += delta.position[i] * w;
        // The delta multiplies on the right to match makeDelta, which takes the inverse of the
        // reference on the left: at full weight, reference times delta gives back the sampled
        // rotation.
        a.rotation[i] = glm::normalize(a.rotation[i] * glm::slerp(kIdentity, delta.rotation[i], w));
        // Scale changes are ratios, so they fade from 1 rather than 0: a delta of 2 at half weight
        // multiplies by 1.5.
        a.scale[i] *= glm::mix(Vec3{1}, delta.scale[i], w);
    }
    for (size_t i = 0; i < a.value.size() && i < delta.value.size(); ++i)
        a.value[i] += delta.value[i] * weightOf(valueWeights, i, t);
}

void makeDelta(Pose& s, const Pose& ref) {
    for (size_t i = 0; i < s.position.size() && i < ref.position.size(); ++i) {
        s.position[i] -= ref.position[i];
        s.rotation[i] = glm::normalize(glm::inverse(ref.rotation[i]) * s.rotation[i]);
        Vec3 r = ref.scale[i];
        // A scale of 3 over a reference of 2 becomes 1.5. An axis whose reference is 0 has no
        // ratio and gets 1, meaning no change.
        s.scale[i] = {r.x != 0 ? s.scale[i].x / r.x : 1, r.y != 0 ? s.scale[i].y / r.y : 1,
                      r.z != 0 ? s.scale[i].z / r.z : 1};
    }
    for (size_t i = 0; i < s.value.size() && i < ref.value.size(); ++i) s.value[i] -= ref.value[i];
}

}  // namespace tov
