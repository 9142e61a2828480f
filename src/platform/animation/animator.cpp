/*
 * Keeps what an animator is playing: its own copy of the controller's parameter values and one Run
 * per layer. Game code changes these through the setters, play and crossFade, and the next
 * evaluate acts on them, so setting a parameter poses nothing by itself. A layer number indexes
 * both runs_ and the controller's layers. A new controller or a rebind clears bound_; evaluate
 * then works out the driven bones again, and solveLookAt waits until it has.
 */
#include "platform/animation/animator.h"

#include "platform/animation/animation_system.h"
#include "platform/log/log.h"
#include "platform/scene/random.h"
#include "platform/scene/scene.h"

namespace tov {

namespace {
const char* kindOf(ParamType t) {
    switch (t) {
        case ParamType::Float:
            return "float";
        case ParamType::Int:
            return "int";
        case ParamType::Bool:
            return "bool";
        case ParamType::Trigger:
            return "trigger";
    }
    return "?";
}
}  // namespace

void Animator::onCreate() { scene().system<AnimationSystem>(); }

void Animator::onEnable() {
    // The first enable has nothing to start over, as only a disable sets wasDisabled_.
    if (!wasDisabled_ || keepStateOnDisable) return;
    std::vector<float> weights;
    // restart puts the weights back to the controller's own, so those set by the game are carried
    // across it.
    for (auto& r : runs_) weights.push_back(r.weight);
    restart();
    for (size_t i = 0; i < runs_.size() && i < weights.size(); ++i) runs_[i].weight = weights[i];
}

void Animator::onDisable() {
    // The pose stays as it is; the bones are free for a ragdoll or a clip player.
    wasDisabled_ = true;
    // bound_ stays true, so the next evaluate claims the same bones again without a new bind.
    if (bound_) rig_.drive(this, false, writeParts_);
}

void Animator::setController(ControllerRef controller) {
    // The bones must be let go while writeParts_ still lists those of the old controller; the next
    // bind overwrites it.
    if (bound_) rig_.drive(this, false, writeParts_);
    std::vector<Parameter> old = std::move(values_);
    controller_ = std::move(controller);
    values_.clear();
    if (controller_) {
        controller_->prepare();
        values_ = controller_->parameters();
        // The whole parameter is copied, so a trigger that was set and not yet used stays set
        // under the new controller.
        for (auto& v : values_)
            for (auto& o : old)
                if (o.name == v.name && o.type == v.type) v = o;
    }
    bound_ = false;
    restart();
}

void Animator::restart() {
    runs_.clear();
    if (!controller_) return;
    for (int i = 0; i < controller_->layerCount(); ++i) {
        Run r;
        r.state = controller_->layer(i).entryIndex();
        r.weight = i == 0 ? 1 : controller_->layer(i).options.weight;
        // Time counts in clip lengths, so this starts figures that share a controller out of step
        // with each other.
        if (controller_->layer(i).options.randomStart) r.time = double(random().value());
        runs_.push_back(r);
    }
}

// ---- parameters ------------------------------------------------------------------------------

int Animator::findParameter(const std::string& name, ParamType type, const char* use) const {
    // Gives the index in values_, or -1 after logging. The search ends at the first parameter of
    // that name, even when its type is wrong.
    for (size_t i = 0; i < values_.size(); ++i) {
        if (values_[i].name != name) continue;
        if (values_[i].type == type) return int(i);
        log::error("animator on '{}': '{}' is a {} parameter, not a {} ({})", object().name(), name,
                   kindOf(values_[i].type), kindOf(type), use);
        return -1;
    }
    log::error("animator on '{}': no parameter is called '{}' ({})", object().name(), name, use);
    return -1;
}

void Animator::setBool(const std::string& name, bool value) {
    if (int i = findParameter(name, ParamType::Bool, "setBool"); i >= 0) values_[size_t(i)].b = value;
}
void Animator::setInt(const std::string& name, int value) {
    if (int i = findParameter(name, ParamType::Int, "setInt"); i >= 0) values_[size_t(i)].i = value;
}
void Animator::setFloat(const std::string& name, float value) {
    if (int i = findParameter(name, ParamType::Float, "setFloat"); i >= 0) values_[size_t(i)].f = value;
}
// Stays set until a transition that tests it is taken or resetTrigger clears it; setting it twice
// before then counts once.
void Animator::setTrigger(const std::string& name) {
    if (int i = findParameter(name, ParamType::Trigger, "setTrigger"); i >= 0) values_[size_t(i)].b = true;
}
void Animator::resetTrigger(const std::string& name) {
    if (int i = findParameter(name, ParamType::Trigger, "resetTrigger"); i >= 0) values_[size_t(i)].b = false;
}
bool Animator::getBool(const std::string& name) const {
    int i = findParameter(name, ParamType::Bool, "getBool");
    return i >= 0 && values_[size_t(i)].b;
}
int Animator::getInt(const std::string& name) const {
    int i = findParameter(name, ParamType::Int, "getInt");
    return i >= 0 ? values_[size_t(i)].i : 0;
}
float Animator::getFloat(const std::string& name) const {
    int i = findParameter(name, ParamType::Float, "getFloat");
    return i >= 0 ? values_[size_t(i)].f : 0.0f;
}
// Compares names alone and logs nothing, so it can be asked before a setter that would log an
// unknown name.
bool Animator::hasParameter(const std::string& name) const {
    for (auto& v : values_)
        if (v.name == name) return true;
    return false;
}

// ---- layers and states -----------------------------------------------------------------------

float Animator::layerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) {
        log::error("animator on '{}': no layer {}", object().name(), layer);
        return 0;
    }
    return runs_[size_t(layer)].weight;
}

void Animator::setLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= layerCount()) {
        log::error("animator on '{}': no layer {}", object().name(), layer);
        return;
    }
    // Layer 0 keeps its weight of 1; a request to change it is dropped without an error.
    if (layer > 0) runs_[size_t(layer)].weight = clamp01(weight);
}

// During a cross-fade this is still the state being left. A bad layer number gives an empty result
// and, unlike layerWeight, no log entry.
StateInfo Animator::currentState(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const Run& r = runs_[size_t(layer)];
    if (r.state < 0) return {};
    const State& s = controller_->layer(layer).states()[size_t(r.state)];
    return {s.name, r.time, stateLength(s), stateLoops(s)};
}

StateInfo Animator::nextState(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const Run& r = runs_[size_t(layer)];
    if (r.next < 0) return {};
    const State& s = controller_->layer(layer).states()[size_t(r.next)];
    return {s.name, r.nextTime, stateLength(s), stateLoops(s)};
}

bool Animator::isInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && runs_[size_t(layer)].next >= 0;
}

// During a cross-fade it answers for the state being left, not for the one coming in.
bool Animator::isInState(const std::string& state, int layer) const {
    return currentState(layer).name == state;
}

int Animator::layerOf(const std::string& state, int layer) const {
    if (!controller_) {
        log::error("animator on '{}' has no controller to play '{}'", object().name(), state);
        return -1;
    }
    // With a negative layer the lowest one that has the state wins; otherwise just the given layer
    // is searched.
    for (int i = 0; i < layerCount(); ++i)
        if ((layer < 0 || layer == i) && controller_->layer(i).stateIndex(state) >= 0) return i;
    log::error("animator on '{}': no state is called '{}'", object().name(), state);
    return -1;
}

// Drops any cross-fade under way. Because the state is marked fresh, the next step also counts an
// event lying exactly at normalizedTime; without the flag a start event at 0 would be passed over.
void Animator::play(const std::string& state, int layer, float normalizedTime) {
    int l = layerOf(state, layer);
    if (l < 0) return;
    Run& r = runs_[size_t(l)];
    r.state = controller_->layer(l).stateIndex(state);
    r.time = normalizedTime;
    r.fresh = true;
    r.next = -1;
    r.frozen = false;
}

// The seconds are animation time, already scaled by speed, so an animator at speed 0 stays in its
// fade. Zero or less jumps at once.
void Animator::crossFade(const std::string& state, float seconds, int layer) {
    int l = layerOf(state, layer);
    if (l >= 0) startTransition(l, controller_->layer(l).stateIndex(state), seconds);
}

// Layers keep their states and times, since runs_ is not touched; the next evaluate marks the
// bones to drive afresh.
void Animator::rebind() {
    if (bound_) rig_.drive(this, false, writeParts_);
    rig_.refresh();
    lookAt.bind(object());
    bound_ = false;
}

void Animator::solveLookAt() {
    // Until evaluate has bound the bones there is nothing to turn, and a weight set by then is
    // kept rather than cleared.
    if (!bound_) return;
    if (!lookAt.bound()) lookAt.bind(object());
    lookAt.solve(lookTarget_, lookWeight_);
    lookWeight_ = 0;
}

}  // namespace tov
