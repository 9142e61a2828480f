// The Animator's pose: each layer samples its state (and the one it fades into) and lies over
// the layers below it, wholly or as a change, on the bones its mask lets it move.

#include "platform/animation/animator.h"

namespace tov {

void Animator::sampleClip(const ClipRef& clip, double time, bool additive, Pose& out) {
    rig_.restPose(out);
    rig_.sample(clip, clip->secondsAt(time), out);
    if (!additive) return;
    // An additive clip moves the pose by how far it has come from its own first frame.
    Pose& reference = scratch_[2];
    rig_.restPose(reference);
    rig_.sample(clip, 0, reference);
    makeDelta(out, reference);
}

void Animator::sampleState(int layer, int state, double time, Pose& out, const Pose& below) {
    bool additive = controller_->layer(layer).options.blending == LayerBlending::Additive;
    const State& s = controller_->layer(layer).states()[size_t(state)];
    if (s.clip) return sampleClip(s.clip, time, additive, out);
    const auto& b = s.blend;
    if (b.empty()) {
        // An empty state holds the pose below: it lets a layer fade in and out of nothing.
        if (additive)
            rig_.restPose(out, true);
        else
            out = below;
        return;
    }
    float x = s.blendParam >= 0 ? values_[size_t(s.blendParam)].f : 0;
    size_t i = 0;
    while (i + 1 < b.size() && x >= b[i + 1].threshold) ++i;
    float t = i + 1 < b.size() ? inverseLerp(b[i].threshold, b[i + 1].threshold, x) : 0;
    auto sampleChild = [&](const BlendChild& c, Pose& into) {
        if (c.clip)
            sampleClip(c.clip, time, additive, into);
        else
            rig_.restPose(into, additive);
    };
    sampleChild(b[i], out);
    if (t <= 0) return;
    sampleChild(b[i + 1], scratch_[1]);
    blendPose(out, scratch_[1], t);
}

void Animator::poseLayers() {
    rig_.restPose(pose_);
    for (int l = 0; l < layerCount(); ++l) {
        const Run& r = runs_[size_t(l)];
        float weight = l == 0 ? 1 : r.weight;
        if (r.state < 0 || weight <= 0) continue;
        sampleState(l, r.state, r.time, layerPose_, pose_);
        if (r.next >= 0) {
            sampleState(l, r.next, r.nextTime, scratch_[0], pose_);
            blendPose(layerPose_, scratch_[0], r.fadeLength > 0 ? clamp01(r.fade / r.fadeLength) : 1);
        }
        if (controller_->layer(l).options.blending == LayerBlending::Additive)
            addPose(pose_, layerPose_, weight, &layerBones_[size_t(l)], &layerValues_[size_t(l)]);
        else
            blendPose(pose_, layerPose_, weight, &layerBones_[size_t(l)], &layerValues_[size_t(l)]);
    }
}

}  // namespace tov
