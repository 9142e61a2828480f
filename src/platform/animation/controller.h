#pragma once
// An animator controller: the state machine a figure's Animator runs, built once in code and
// shared by every figure that moves the same way.
//
//     auto c = std::make_shared<AnimatorController>("Student");
//     c->addFloat("Speed");
//     c->addTrigger("Wave");
//     Layer& base = c->addLayer("Base");
//     base.addState("Idle", idle);
//     base.addBlendState("Move", "Speed", {{walk, 1.0f}, {run, 4.0f}});
//     base.addTransition("Idle", "Move", 0.2f).when("Speed", Check::Greater, 0.1f);
//     base.addTransition("Move", "Idle", 0.2f).when("Speed", Check::Less, 0.1f);
//     Layer& arms = c->addLayer("Arms", {.mask = {"Hips/Spine/Chest"}});
//     arms.addState("Empty", nullptr);
//     arms.addAnyTransition("WaveHand", 0.1f).when("Wave");
//
// Names are checked when an animator first uses the controller: unknown ones log an error.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/clip.h"

namespace tov {

enum class ParamType { Float, Int, Bool, Trigger };

struct Parameter {
    std::string name;
    ParamType type = ParamType::Float;
    float f = 0;  ///< the default of a Float
    int i = 0;    ///< the default of an Int
    bool b = false;
};

/// What a condition asks of its parameter. A trigger is consumed by the transition it fires.
enum class Check { True, False, Greater, Less, Equals, NotEquals, Trigger };

struct Condition {
    std::string parameter;
    Check test = Check::True;
    float value = 0;      ///< compared with Float and Int parameters
    int paramIndex = -1;  ///< filled in when the controller is checked
};

struct Transition {
    std::string from;  ///< empty: from any state
    std::string to;
    /// All must hold. None: the transition waits only for its exit time (or goes at once).
    std::vector<Condition> conditions;
    float duration = 0.25f;  ///< seconds of cross-fade
    /// Normalized time of the source state before which the transition may not start. In a looping
    /// state a time below 1 is met once in each pass, as the state passes it.
    std::optional<float> exitTime;
    /// For transitions from any state: whether it may restart the state it leads to.
    bool canTransitionToSelf = false;

    /// Adds a condition. With only a name, a Bool must be true or a Trigger set.
    Transition& when(const std::string& parameter, Check test = Check::True, float value = 0);
    Transition& exitAt(float normalizedTime);
    Transition& toSelf(bool allowed = true);

    int fromIndex = -1, toIndex = -1;  ///< filled in when the controller is checked
};

/// One clip of a 1D blend, played where the blend parameter equals its threshold.
struct BlendChild {
    ClipRef clip;
    float threshold = 0;
};

struct State {
    std::string name;
    ClipRef clip;  ///< a single clip; null with an empty blend holds the pose below this layer
    /// A 1D blend tree over a float parameter, thresholds rising. Used when not empty.
    std::string blendParameter;
    std::vector<BlendChild> blend;
    float speed = 1;
    /// A float parameter that multiplies the speed; empty for none.
    std::string speedParameter;

    State& withSpeed(float s, const std::string& multiplier = "");

    int blendParam = -1, speedParam = -1;  ///< filled in when the controller is checked
    /// Every clip this state plays.
    std::vector<ClipRef> clips() const;
};

enum class LayerBlending { Override, Additive };

struct LayerOptions {
    float weight = 1;
    LayerBlending blending = LayerBlending::Override;
    /// Bone subtrees this layer moves, as paths from the root ("Hips/Spine/Chest"); empty: all.
    std::vector<std::string> mask;
    /// Each animator starts the entry state at its own random point (from the engine's random
    /// numbers), so that a crowd sharing one controller never breathes or steps in unison.
    bool randomStart = false;
};

class AnimatorController;

class Layer {
public:
    std::string name;
    LayerOptions options;
    /// The state the layer starts in; the first state added when empty.
    std::string entry;

    State& addState(const std::string& name, ClipRef clip);
    State& addBlendState(const std::string& name, const std::string& parameter,
                         std::vector<BlendChild> children);
    Transition& addTransition(const std::string& from, const std::string& to, float duration = 0.25f);
    Transition& addAnyTransition(const std::string& to, float duration = 0.25f);

    const std::deque<State>& states() const { return states_; }
    const std::deque<Transition>& transitions() const { return transitions_; }
    /// Index of a state, or -1.
    int stateIndex(const std::string& name) const;
    int entryIndex() const { return entryIndex_; }
    /// Whether the mask lets this layer move the bone at `path`.
    bool moves(const std::string& path) const;

private:
    friend class AnimatorController;
    AnimatorController* owner_ = nullptr;
    std::deque<State> states_;
    std::deque<Transition> transitions_;
    int entryIndex_ = -1;
};

class AnimatorController {
public:
    explicit AnimatorController(std::string name);
    AnimatorController(const AnimatorController&) = delete;
    AnimatorController& operator=(const AnimatorController&) = delete;

    const std::string& name() const { return name_; }

    void addFloat(const std::string& name, float value = 0);
    void addInt(const std::string& name, int value = 0);
    void addBool(const std::string& name, bool value = false);
    void addTrigger(const std::string& name);
    const std::vector<Parameter>& parameters() const { return parameters_; }
    /// Index of a parameter, or -1.
    int parameterIndex(const std::string& name) const;

    Layer& addLayer(const std::string& name, LayerOptions options = {});
    int layerCount() const { return int(layers_.size()); }
    const Layer& layer(int index) const { return layers_[size_t(index)]; }
    Layer& layer(int index) { return layers_[size_t(index)]; }

    /// Resolves every name once after the last change, logging an error for each unknown one.
    void prepare();
    /// Every clip any state plays, each once.
    std::vector<ClipRef> clips() const;

private:
    friend class Layer;
    void changed() { prepared_ = false; }
    void addParameter(Parameter p);
    void prepareLayer(Layer& layer);
    void prepareTransition(Layer& layer, Transition& t);
    void prepareCondition(const Transition& t, Condition& c);

    std::string name_;
    std::vector<Parameter> parameters_;
    std::deque<Layer> layers_;
    bool prepared_ = false;
};

using ControllerRef = std::shared_ptr<AnimatorController>;

}  // namespace tov
