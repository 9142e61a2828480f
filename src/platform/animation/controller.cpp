/*
 * Builds a state machine out of names, then turns those names into indexes. Adding a state,
 * transition, parameter or layer clears the prepared flag, and the next prepare() resolves
 * everything again, logging what it cannot find and leaving -1 in its place. The chained setters
 * on states and transitions do not clear the flag, so finish a chain before prepare() runs.
 */
#include "platform/animation/controller.h"

#include <algorithm>

#include "platform/log/log.h"

namespace tov {

Transition& Transition::when(const std::string& parameter, Check test, float value) {
    // The parameter is kept by name, so it may be added to the controller after the transition;
    // prepareCondition() looks it up.
    conditions.push_back(Condition{parameter, test, value});
    return *this;
}

Transition& Transition::exitAt(float normalizedTime) {
    exitTime = normalizedTime;
    return *this;
}

Transition& Transition::toSelf(bool allowed) {
    canTransitionToSelf = allowed;
    return *this;
}

State& State::withSpeed(float s, const std::string& multiplier) {
    speed = s;
    speedParameter = multiplier;
    return *this;
}

// May list a clip twice when two blend children share it; AnimatorController::clips() removes
// repeats.
std::vector<ClipRef> State::clips() const {
    std::vector<ClipRef> out;
    if (clip) out.push_back(clip);
    for (auto& c : blend)
        if (c.clip) out.push_back(c.clip);
    return out;
}

// ---- Layer -----------------------------------------------------------------------------------

State& Layer::addState(const std::string& stateName, ClipRef clip) {
    if (owner_) owner_->changed();
    // A duplicate is logged but still added, and lookups by name keep finding the first one.
    if (stateIndex(stateName) >= 0) log::error("layer '{}' has two states called '{}'", name, stateName);
    states_.push_back(State{stateName, std::move(clip)});
    // The deque only grows at its end, so references handed out earlier stay valid as more states
    // are added.
    return states_.back();
}

State& Layer::addBlendState(const std::string& stateName, const std::string& parameter,
                            std::vector<BlendChild> children) {
    State& s = addState(stateName, nullptr);
    s.blendParameter = parameter;
    // Puts thresholds in rising order whatever order the caller used: 4, 1 becomes 1, 4. Children
    // with equal thresholds keep their given order.
    std::stable_sort(children.begin(), children.end(),
                     [](const BlendChild& a, const BlendChild& b) { return a.threshold < b.threshold; });
    s.blend = std::move(children);
    return s;
}

Transition& Layer::addTransition(const std::string& from, const std::string& to, float duration) {
    if (owner_) owner_->changed();
    // The transition is added even so, and with an empty source it counts as one from any state.
    if (from.empty()) log::error("layer '{}': a transition to '{}' names no state to leave", name, to);
    Transition t;
    t.from = from;
    t.to = to;
    t.duration = duration;
    transitions_.push_back(std::move(t));
    return transitions_.back();
}

Transition& Layer::addAnyTransition(const std::string& to, float duration) {
    if (owner_) owner_->changed();
    // Leaving the source name empty is what marks a transition from any state.
    Transition t;
    t.to = to;
    t.duration = duration;
    transitions_.push_back(std::move(t));
    return transitions_.back();
}

int Layer::stateIndex(const std::string& stateName) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == stateName) return int(i);
    return -1;
}

bool Layer::moves(const std::string& path) const {
    if (options.mask.empty()) return true;
    for (auto& m : options.mask) {
        // An empty mask entry is the path of the root, so it lets every bone through.
        if (m.empty() || path == m) return true;
        // The slash test keeps a match on whole names: a mask of "Hips/Spine" covers
        // "Hips/Spine/Chest" but not "Hips/Spine2".
        if (path.size() > m.size() && path.compare(0, m.size(), m) == 0 && path[m.size()] == '/') return true;
    }
    return false;
}

// ---- AnimatorController ----------------------------------------------------------------------

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {}

void AnimatorController::addParameter(Parameter p) {
    changed();
    // Unlike a duplicate state, a duplicate parameter is dropped, so the first type and default
    // stand.
    if (parameterIndex(p.name) >= 0) {
        log::error("controller '{}' has two parameters called '{}'", name_, p.name);
        return;
    }
    parameters_.push_back(std::move(p));
}

void AnimatorController::addFloat(const std::string& n, float v) { addParameter({n, ParamType::Float, v}); }
// Values fill Parameter's fields in order, so the 0 stands in for the unused float default.
void AnimatorController::addInt(const std::string& n, int v) { addParameter({n, ParamType::Int, 0, v}); }
void AnimatorController::addBool(const std::string& n, bool v) {
    addParameter({n, ParamType::Bool, 0, 0, v});
}
void AnimatorController::addTrigger(const std::string& n) { addParameter({n, ParamType::Trigger}); }

int AnimatorController::parameterIndex(const std::string& n) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == n) return int(i);
    return -1;
}

Layer& AnimatorController::addLayer(const std::string& n, LayerOptions options) {
    changed();
    layers_.push_back(Layer{});
    Layer& l = layers_.back();
    l.name = n;
    l.options = std::move(options);
    // A plain pointer is enough because the controller can be neither copied nor moved, so its
    // address holds for its lifetime.
    l.owner_ = this;
    return l;
}

std::vector<ClipRef> AnimatorController::clips() const {
    std::vector<ClipRef> out;
    for (auto& l : layers_)
        for (auto& s : l.states())
            for (auto& c : s.clips())
                if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    return out;
}

void AnimatorController::prepare() {
    if (prepared_) return;
    // Set before the checks, so a faulty setup logs its errors once per change and not on each
    // call.
    prepared_ = true;
    if (layers_.empty()) log::error("controller '{}' has no layer", name_);
    for (auto& l : layers_) prepareLayer(l);
}

void AnimatorController::prepareLayer(Layer& l) {
    // Gives -1 both for an empty name, silently, and for a missing or non-float parameter, with an
    // error.
    auto floatParam = [&](const std::string& n, const State& s) {
        if (n.empty()) return -1;
        int i = parameterIndex(n);
        if (i < 0 || parameters_[size_t(i)].type != ParamType::Float)
            log::error("controller '{}': state '{}' needs a float parameter '{}'", name_, s.name, n);
        return i >= 0 && parameters_[size_t(i)].type == ParamType::Float ? i : -1;
    };
    for (auto& s : l.states_) {
        s.speedParam = floatParam(s.speedParameter, s);
        // A blend parameter is looked up only when there are clips to blend, so a single-clip
        // state logs nothing about it.
        s.blendParam = s.blend.empty() ? -1 : floatParam(s.blendParameter, s);
    }
    // With no entry named, the first state added is used; a layer without states gets -1.
    l.entryIndex_ = l.entry.empty() ? (l.states_.empty() ? -1 : 0) : l.stateIndex(l.entry);
    if (l.entryIndex_ < 0)
        log::error("controller '{}': layer '{}' has no entry state '{}'", name_, l.name, l.entry);
    for (auto& t : l.transitions_) prepareTransition(l, t);
}

void AnimatorController::prepareTransition(Layer& l, Transition& t) {
    // Here -1 means either any state or an unknown source name; only an empty source name tells
    // the two apart.
    t.fromIndex = t.from.empty() ? -1 : l.stateIndex(t.from);
    t.toIndex = l.stateIndex(t.to);
    if (!t.from.empty() && t.fromIndex < 0)
        log::error("controller '{}': layer '{}' has no state '{}'", name_, l.name, t.from);
    if (t.toIndex < 0) log::error("controller '{}': layer '{}' has no state '{}'", name_, l.name, t.to);
    for (auto& c : t.conditions) prepareCondition(t, c);
}

void AnimatorController::prepareCondition(const Transition& t, Condition& c) {
    c.paramIndex = parameterIndex(c.parameter);
    if (c.paramIndex < 0) {
        log::error("controller '{}': the transition to '{}' tests an unknown parameter '{}'", name_, t.to,
                   c.parameter);
        return;
    }
    ParamType type = parameters_[size_t(c.paramIndex)].type;
    bool ok = false;
    switch (c.test) {
        case Check::True:
            ok = type == ParamType::Bool || type == ParamType::Trigger;
            // Lets a condition given only a name work on a trigger. The rewritten test passes the
            // Trigger case below if the controller is prepared again.
            if (type == ParamType::Trigger) c.test = Check::Trigger;
            break;
        case Check::False:
            ok = type == ParamType::Bool;
            break;
        case Check::Trigger:
            ok = type == ParamType::Trigger;
            break;
        case Check::Greater:
        case Check::Less:
            ok = type == ParamType::Float || type == ParamType::Int;
            break;
        case Check::Equals:
        case Check::NotEquals:
            ok = type == ParamType::Int || type == ParamType::Float;
            break;
    }
    if (!ok) {
        log::error("controller '{}': the transition to '{}' tests '{}' in a way its type cannot be tested",
                   name_, t.to, c.parameter);
        // A test that does not suit the type ends up marked like an unknown parameter, so an index
        // of 0 or more means the pair was checked. For example, Greater on a Bool gives -1.
        c.paramIndex = -1;
    }
}

}  // namespace tov
