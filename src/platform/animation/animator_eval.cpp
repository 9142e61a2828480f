// The Animator's frame: its state machine steps, then its layers are sampled and blended.

#include <cmath>

#include "platform/animation/animator.h"
#include "platform/scene/object.h"

namespace tov {

void Animator::ensureBound() {
    if (bound_ || !controller_) return;
    controller_->prepare();
    // Skipped once the rig has a root, so a new controller reuses the same rig.
    if (!rig_.root()) {
        rig_.reset(&object());
        lookAt.bind(object());  // from the pose the figure was built in
    }
    bindLayers();
    bound_ = true;
}

// Works out which bones and values each layer may move, as weights of 0 or 1 for the blend, and
// their union, which is what the rig drives and writes. Bones that no layer moves are left out of
// both.
void Animator::bindLayers() {
    int layers = controller_->layerCount();
    std::vector<std::vector<unsigned char>> parts(static_cast<size_t>(layers)),
        values(static_cast<size_t>(layers));
    for (int l = 0; l < layers; ++l)
        for (auto& s : controller_->layer(l).states())
            for (auto& c : s.clips()) rig_.mark(c, parts[size_t(l)], values[size_t(l)]);
    // Taken after the marking, which can still add bones and values to the rig.
    size_t bones = rig_.bones().size(), numbers = rig_.values().size();
    writeParts_.assign(bones, 0);
    writeValues_.assign(numbers, 0);
    layerBones_.assign(size_t(layers), std::vector<float>(bones, 0));
    layerValues_.assign(size_t(layers), std::vector<float>(numbers, 0));
    for (int l = 0; l < layers; ++l) {
        const Layer& layer = controller_->layer(l);
        auto& p = parts[size_t(l)];
        auto& v = values[size_t(l)];
        // A layer marked early can have a shorter list than the rig ended up with; the rest counts
        // as not moved.
        p.resize(bones, 0);
        v.resize(numbers, 0);
        for (size_t b = 0; b < bones; ++b) {
            if (!p[b] || !layer.moves(rig_.bones()[b].path)) continue;
            layerBones_[size_t(l)][b] = 1;
            // Parts are bit flags, so layers that move different parts of one bone add up here.
            writeParts_[b] |= p[b];
        }
        for (size_t n = 0; n < numbers; ++n) {
            if (!v[n] || !layer.moves(rig_.values()[n].path)) continue;
            layerValues_[size_t(l)][n] = 1;
            writeValues_[n] = 1;
        }
    }
}

// All layers step before any is sampled, so the pose shows this frame's states. Events go out
// last: a handler then finds the pose applied, and its calls to play or setController cannot
// change the layers while they are being stepped.
void Animator::evaluate(float seconds) {
    ensureBound();
    if (!bound_) return;
    for (int l = 0; l < layerCount(); ++l) stepLayer(l, seconds);
    poseLayers();
    rig_.drive(this, true, writeParts_);
    rig_.apply(pose_, writeParts_, writeValues_);
    events_.dispatch("animator on '" + object().name() + "'");
}

// ---- the state machine -----------------------------------------------------------------------

float Animator::stateLength(const State& s) const {
    if (s.clip) return s.clip->length();
    // With no clip, one length is one second, so normalized time counts seconds.
    if (s.blend.empty()) return 1;
    // A blend lasts as long as its clips, weighted: see sampleState for the weights.
    float x = s.blendParam >= 0 ? values_[size_t(s.blendParam)].f : 0;
    const auto& b = s.blend;
    if (x <= b.front().threshold) return b.front().clip ? b.front().clip->length() : 1;
    for (size_t i = 0; i + 1 < b.size(); ++i)
        if (x < b[i + 1].threshold) {
            // With thresholds 0 and 2, clips of 1 s and 3 s and x = 0.5, t is 0.25 and the length
            // 1.5 s.
            float t = inverseLerp(b[i].threshold, b[i + 1].threshold, x);
            float la = b[i].clip ? b[i].clip->length() : 1, lb = b[i + 1].clip ? b[i + 1].clip->length() : 1;
            return la + (lb - la) * t;
        }
    return b.back().clip ? b.back().clip->length() : 1;
}

bool Animator::stateLoops(const State& s) const {
    if (s.clip) return s.clip->loop();
    // The first child with a clip decides for the whole blend; a state without any clip loops.
    for (auto& c : s.blend)
        if (c.clip) return c.clip->loop();
    return true;
}

/// Moves a state's time on and queues the events its main clip passes. Returns the time before.
double Animator::advance(int layer, int state, double& time, bool& fresh, float seconds, float weight) {
    const State& s = controller_->layer(layer).states()[size_t(state)];
    float rate = s.speed * (s.speedParam >= 0 ? values_[size_t(s.speedParam)].f : 1.0f);
    double before = time;
    // Time counts lengths: 0.5 s at rate 1 in a 2 s clip adds 0.25. The lower bound keeps a clip
    // of length 0 from dividing by zero. A loop's time is not wrapped, as eventsBetween and
    // exitReached need it to tell the passes apart.
    time += double(seconds) * rate / std::max(stateLength(s), 1e-3f);
    // In a blend, the clip with the most weight speaks for it.
    ClipRef main = s.clip;
    if (!main && !s.blend.empty()) {
        float x = s.blendParam >= 0 ? values_[size_t(s.blendParam)].f : 0;
        // On a tie the earlier child stays, as only a smaller distance replaces it.
        float best = INFINITY;
        for (auto& c : s.blend)
            if (std::abs(c.threshold - x) < best) best = std::abs(c.threshold - x), main = c.clip;
    }
    // A state with no weight moves on without queuing events.
    if (main && weight > 0)
        main->eventsBetween(before, time, fresh, [&](const ClipEvent& e) { events_.queue(e, main->name()); });
    fresh = false;
    return before;
}

void Animator::stepLayer(int layer, float seconds) {
    Run& r = runs_[size_t(layer)];
    if (r.state < 0) return;
    // Taken before this step, so events are judged by the blend as it stood when the step began.
    float fadeWeight = r.next >= 0 && r.fadeLength > 0 ? clamp01(r.fade / r.fadeLength) : 0;
    double before = advance(layer, r.state, r.time, r.fresh, seconds, r.weight * (1 - fadeWeight));
    if (r.next >= 0) {
        advance(layer, r.next, r.nextTime, r.nextFresh, seconds, r.weight * fadeWeight);
        // The absolute value lets a fade finish even while the animator runs backwards.
        r.fade += std::abs(seconds);
        if (r.fade >= r.fadeLength) {
            // The target takes over at the time it has already reached, so its motion goes on
            // without a jump.
            r.state = r.next;
            r.time = r.nextTime;
            r.fresh = r.nextFresh;
            r.next = -1;
            before = r.time;  // the new state has no exit to pass yet this frame
        }
    }
    tryTransitions(layer, before);
}

bool Animator::exitReached(int layer, const Transition& t, double before) const {
    if (!t.exitTime) return true;
    const Run& r = runs_[size_t(layer)];
    double e = *t.exitTime;
    const State& s = controller_->layer(layer).states()[size_t(r.state)];
    // Here the total time counts, so the exit stays open once reached: in a loop, e = 2 means
    // after two full passes.
    if (!stateLoops(s) || e >= 1) return r.time >= e;
    // A loop meets an exit time below 1 once in each pass: when it goes past it.
    return std::floor(r.time - e) > std::floor(before - e);
}

// All conditions must hold together; a transition with none passes, leaving the choice to its exit
// time.
bool Animator::conditionsHold(const Transition& t) const {
    for (auto& c : t.conditions) {
        // A condition with no parameter behind it never holds, so its transition is not taken.
        if (c.paramIndex < 0) return false;
        const Parameter& p = values_[size_t(c.paramIndex)];
        float v = p.type == ParamType::Int ? float(p.i) : p.f;
        bool ok = false;
        switch (c.test) {
            case Check::True:
            case Check::Trigger:
                ok = p.b;
                break;
            case Check::False:
                ok = !p.b;
                break;
            case Check::Greater:
                ok = v > c.value;
                break;
            case Check::Less:
                ok = v < c.value;
                break;
            case Check::Equals:
                // Ints compare with the rounded value, so 2.9999 counts as 3.
                ok = p.type == ParamType::Int ? p.i == int(std::lround(c.value)) : v == c.value;
                break;
            case Check::NotEquals:
                ok = p.type == ParamType::Int ? p.i != int(std::lround(c.value)) : v != c.value;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::tryTransitions(int layer, double before) {
    Run& r = runs_[size_t(layer)];
    const Layer& l = controller_->layer(layer);
    // Transitions from any state come first, and may cut into a cross-fade.
    for (int pass = 0; pass < 2; ++pass)
        for (const Transition& t : l.transitions()) {
            // An index below 0 with a source name given is not an any-state transition, and it
            // matches no running state either.
            bool any = t.fromIndex < 0 && t.from.empty();
            if (any != (pass == 0) || t.toIndex < 0) continue;
            // Without this check, a condition that stays true would start the same state again
            // every frame.
            if (any && !t.canTransitionToSelf && (t.toIndex == r.state || t.toIndex == r.next)) continue;
            // Ordinary transitions wait until a running fade is over.
            if (!any && (r.next >= 0 || t.fromIndex != r.state)) continue;
            if (!conditionsHold(t) || !exitReached(layer, t, before)) continue;
            // Only the transition taken uses up its triggers, so one still waiting for its exit
            // time keeps them. Layers step in order, so a trigger used by a lower layer is gone
            // for those above it.
            for (auto& c : t.conditions)
                if (c.test == Check::Trigger) values_[size_t(c.paramIndex)].b = false;
            startTransition(layer, t.toIndex, t.duration);
            return true;
        }
    return false;
}

void Animator::startTransition(int layer, int to, float seconds) {
    Run& r = runs_[size_t(layer)];
    // At 0.3 s of a 0.5 s fade, past the half at 0.25, the incoming state becomes the one left; at
    // 0.2 s it is dropped and the old state stays.
    if (r.next >= 0 && r.fadeLength > 0 && r.fade >= r.fadeLength / 2) {
        // Cut into a fade: the state that shows more carries on as the one being left.
        r.state = r.next;
        r.time = r.nextTime;
        r.fresh = r.nextFresh;
    }
    // With no fade time or no state to fade from, the jump is made at once, and clearing next ends
    // any older fade.
    if (seconds <= 0 || r.state < 0) {
        r.state = to;
        r.time = 0;
        r.fresh = true;
        r.next = -1;
        return;
    }
    r.next = to;
    r.nextTime = 0;
    r.nextFresh = true;
    r.fade = 0;
    r.fadeLength = seconds;
}

}  // namespace tov
